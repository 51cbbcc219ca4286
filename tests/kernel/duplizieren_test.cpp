/*
 * Builds small drawings entry by entry, selects some of them, duplicates the selection and checks
 * what was appended. Entries are numbered from 1 and copies follow the last one, so the expected
 * copy numbers can be worked out from the drawing. An entry's kind, selection and undo stamp are
 * read from the parallel arrays of speicher, its geometry and attributes through recordlesen. Most
 * tests go through the fixture's duplizieren, which opens an undo step before copying; the order
 * matters, because the copies carry the stamp of the current step. Tests that loop over cases call
 * SetUp and TearDown themselves to give each case a new drawing.
 */
#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "auswahlzeichnung.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/bearbeitung/duplizieren.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/zustandsanmeldung.h"

namespace {

// Adds the duplication sequence, a polygon builder and two range checks to the shared drawing
// fixture.
class DuplizierenTest : public Auswahlzeichnung
{
protected:
    // The caller's sequence: a new undo step, then the duplication.
    static void duplizieren()
    {
        // Must come first: the copies are stamped with the step current at that moment, so opening
        // it later would tie them to the step before and one undo would take back more than the
        // copies.
        undoschrittanlegen();
        auswahlduplizieren();
    }

    // Creates the entry, then has its point arrays laid out for the given count before writing to
    // them; the arrays are indexed from 0. The record is returned by reference so that a test can
    // set further attributes on it.
    static Tpolygondaten &vieleck(uint8_t typ, const std::vector<std::pair<double, double>> &punkte)
    {
        Tpolygondaten &p = eintrag<Tpolygondaten>(typ);
        polygonpunktfelderanlegen(p, uint16_t(punkte.size()));
        for (std::size_t k = 0; k < punkte.size(); ++k) {
            p.xwerte[k] = punkte[k].first;
            p.ywerte[k] = punkte[k].second;
        }
        return p;
    }
    // Both ends are included. It is not the opposite of tot: for a range with live and dead
    // entries both return false.
    static bool lebt(int32_t von, int32_t bis)
    {
        for (int32_t i = von; i <= bis; ++i)
            if (!eintraglebt(i))
                return false;
        return true;
    }
    static bool tot(int32_t von, int32_t bis)
    {
        for (int32_t i = von; i <= bis; ++i)
            if (eintraglebt(i))
                return false;
        return true;
    }
};

// A selected group of three members yields five new entries at the end,
// all selected and stamped; one undo removes them, one redo brings them back.
TEST_F(DuplizierenTest, GruppeWirdGanzKopiertUndRueckgaengig)
{
    // Entry 1 stays unselected. The group takes 2 to 6: its start, three lines and its end, so the
    // copies are expected at 7 to 11.
    linie();
    gruppenanfang(QStringLiteral("Treppe"));
    // Set by hand to 30 although the lines reach only x = 10; finding 30 in the copy shows that
    // the box is carried over and not worked out from the members.
    recordlesen<tgruppendaten>(letztes())->xmax = 30;
    linie(1, 0, 0, 10, 0);
    linie(1, 0, 5, 10, 5);
    linie(1, 0, 9, 10, 9);
    gruppenende();
    for (int32_t i = 2; i <= 6; ++i)
        speicher.objektmarkiert[i] = 1;

    duplizieren();

    ASSERT_EQ(speicher.objektanzahl, 11);
    // Kind 8 opens a group, 9 closes it and 1 is a line; the copies must keep this order for the
    // brackets to match.
    const std::vector<uint8_t> arten{8, 1, 1, 1, 9};
    for (int32_t k = 0; k < 5; ++k) {
        const int32_t kopie = 7 + k;
        EXPECT_EQ(speicher.objekttyp[kopie], arten[std::size_t(k)]);
        EXPECT_EQ(speicher.objektschritt[kopie], speicher.undoschritt);
        // The copies are new in this step, so they must have no older stamp; the sources' history
        // is not passed on.
        EXPECT_EQ(speicher.objektaltschritt[kopie], 0);
    }
    // The selection has moved: the sources 2 to 6 are no longer marked, the copies are.
    EXPECT_EQ(ausgewaehlt(), (std::vector<int32_t>{7, 8, 9, 10, 11}));
    EXPECT_EQ(recordlesen<tgruppendaten>(7)->name, QStringLiteral("Treppe"));
    EXPECT_EQ(recordlesen<tgruppendaten>(7)->xmax, 30);
    EXPECT_EQ(recordlesen<tliniendaten>(9)->y1, 5);
    // Entry 9 is the copy of entry 4. Different record indices mean that the two do not share one
    // record.
    EXPECT_NE(speicher.objektindex[9], speicher.objektindex[4]);

    undoausfuehren();
    EXPECT_TRUE(lebt(1, 6));
    EXPECT_TRUE(tot(7, 11));
    redoausfuehren();
    EXPECT_TRUE(lebt(1, 11));

    // Again: the copies are duplicated now.
    duplizieren();
    // 11 + 5 = 16: undo and redo left the copies selected, so a second call takes these five and
    // not the first group.
    EXPECT_EQ(speicher.objektanzahl, 16);
    EXPECT_EQ(ausgewaehlt(), (std::vector<int32_t>{12, 13, 14, 15, 16}));
}

// Every kind is copied into a record of its own: the copy equals the source,
// and changing the copy leaves the source as it was.
TEST_F(DuplizierenTest, JedeArtWirdUnabhaengigKopiert)
{
    struct Fall
    {
        const char *name;
        // Makes exactly one entry, since the loop below takes the last entry as the source and
        // expects a single copy.
        std::function<void()> anlegen;
        // Compares source and copy, then changes the copy.
        std::function<void(int32_t quelle, int32_t kopie)> pruefen;
    };
    const std::vector<Fall> faelle{
        {"Linie",
         [] {
             tliniendaten &l = eintrag<tliniendaten>(1);
             l.x1 = 1, l.y2 = 7, l.z2 = 3, l.farbe = 255, l.linienstil = 4, l.stift = 2, l.pfeilanfang = 3,
             l.zweifarbig = 1;
         },
         [](int32_t q, int32_t k) {
             // Both records are fetched after the duplication, so no reference from before new
             // entries were added is used.
             tliniendaten *a = recordlesen<tliniendaten>(q), *b = recordlesen<tliniendaten>(k);
             EXPECT_EQ(b->x1, 1);
             EXPECT_EQ(b->z2, 3);
             EXPECT_EQ(b->pfeilanfang, 3);
             EXPECT_EQ(b->zweifarbig, 1);
             b->x1 = 99;
             EXPECT_EQ(a->x1, 1);
         }},
        {"Wandseite", [] { eintrag<tliniendaten>(11).x2 = 40; },
         [](int32_t q, int32_t k) {
             // Walls share the record type of lines, so the kind must be checked separately; a
             // copy made as a plain line would still hold the right coordinates.
             EXPECT_EQ(speicher.objekttyp[k], 11);
             recordlesen<tliniendaten>(k)->x2 = 1;
             EXPECT_EQ(recordlesen<tliniendaten>(q)->x2, 40);
         }},
        {"Wandkante", [] { eintrag<tliniendaten>(12).y2 = 41; },
         [](int32_t, int32_t k) {
             EXPECT_EQ(speicher.objekttyp[k], 12);
             EXPECT_EQ(recordlesen<tliniendaten>(k)->y2, 41);
         }},
        {"Bogen",
         [] {
             tbogendaten &b = eintrag<tbogendaten>(2);
             b.mittex = 50, b.radiusx = 5, b.radiusy = 3, b.endwinkel = 90, b.schraffurname = QStringLiteral("ANSI31");
         },
         [](int32_t q, int32_t k) {
             tbogendaten *a = recordlesen<tbogendaten>(q), *b = recordlesen<tbogendaten>(k);
             EXPECT_EQ(b->radiusy, 3);
             EXPECT_EQ(b->schraffurname, QStringLiteral("ANSI31"));
             b->schraffurname = QStringLiteral("X");
             EXPECT_EQ(a->schraffurname, QStringLiteral("ANSI31"));
         }},
        {"Bezier",
         [] {
             Tbezierdaten &b = eintrag<Tbezierdaten>(4);
             b.x4 = 12, b.texturnummer = 4;
         },
         [](int32_t q, int32_t k) {
             EXPECT_EQ(recordlesen<Tbezierdaten>(k)->texturnummer, 4);
             recordlesen<Tbezierdaten>(k)->x4 = 0;
             EXPECT_EQ(recordlesen<Tbezierdaten>(q)->x4, 12);
         }},
        {"Bemassung",
         [] {
             tmessdaten &m = eintrag<tmessdaten>(7);
             m.x1 = 1, m.x2 = 1, m.masszahl = QStringLiteral("12,5"), m.vortext = QStringLiteral("ca.");
         },
         [](int32_t q, int32_t k) {
             tmessdaten *b = recordlesen<tmessdaten>(k);
             EXPECT_EQ(b->x2, 1); // a zero-length dimension is copied too
             EXPECT_EQ(b->masszahl, QStringLiteral("12,5"));
             b->vortext.clear();
             EXPECT_EQ(recordlesen<tmessdaten>(q)->vortext, QStringLiteral("ca."));
         }},
        {"Text",
         [] {
             Tfliestextdaten &t = eintrag<Tfliestextdaten>(17);
             // Text lines and their formats are indexed from 1, so the first line of the text is
             // in zeilen[1].
             t.zeilenanzahl = 1, t.zeilen[1] = QStringLiteral("Küche"), t.formate[1] = QStringLiteral("00000");
         },
         [](int32_t q, int32_t k) {
             EXPECT_EQ(speicher.objekttyp[k], 17);
             recordlesen<Tfliestextdaten>(k)->zeilen[1] = QStringLiteral("Bad");
             EXPECT_EQ(recordlesen<Tfliestextdaten>(q)->zeilen[1], QStringLiteral("Küche"));
         }},
        {"Kommentar", [] { eintrag<Tfliestextdaten>(18).zeilen[1] = QStringLiteral("Notiz"); },
         [](int32_t, int32_t k) {
             EXPECT_EQ(speicher.objekttyp[k], 18);
             EXPECT_EQ(recordlesen<Tfliestextdaten>(k)->zeilen[1], QStringLiteral("Notiz"));
         }},
        {"Bild",
         [] {
             tbilddaten &b = eintrag<tbilddaten>(16);
             // These bytes are no picture. They must arrive in the copy as they are, which a copy
             // made by decoding and encoding would not manage.
             b.x3 = 20, b.pngstrom = QByteArray("png"), b.transparent = 1;
         },
         [](int32_t q, int32_t k) {
             tbilddaten *b = recordlesen<tbilddaten>(k);
             EXPECT_EQ(b->pngstrom, QByteArray("png"));
             EXPECT_EQ(b->x3, 20);
             // Writing a single byte detaches the copy's QByteArray from data it may share with
             // the source, so the source must still read "png".
             b->pngstrom[0] = 'x';
             EXPECT_EQ(recordlesen<tbilddaten>(q)->pngstrom, QByteArray("png"));
         }},
        {"Fuellbild", [] { eintrag<tbilddaten>(39).maskenstrom = QByteArray("m"); },
         [](int32_t, int32_t k) {
             EXPECT_EQ(speicher.objekttyp[k], 39);
             EXPECT_EQ(recordlesen<tbilddaten>(k)->maskenstrom, QByteArray("m"));
         }},
        {"Metafile", [] { eintrag<tmetafiledaten>(38).metafilestrom = QByteArray("wmf"); },
         [](int32_t q, int32_t k) {
             recordlesen<tmetafiledaten>(k)->metafilestrom.clear();
             EXPECT_EQ(recordlesen<tmetafiledaten>(q)->metafilestrom, QByteArray("wmf"));
         }},
        {"Polygon",
         [] {
             Tpolygondaten &p = vieleck(3, {{0, 0}, {10, 0}, {10, 10}});
             // Every attribute gets a different number, so that two fields swapped in copying
             // would be noticed.
             p.farbe = 77, p.linienstil = 3, p.stift = 5, p.transparenz = 9, p.pfeilanfang = 2, p.pfeilende = 6;
             p.schraffurwinkel = 30, p.texturnummer = 8, p.texturdrehung = 15;
         },
         [](int32_t q, int32_t k) {
             Tpolygondaten *b = recordlesen<Tpolygondaten>(k);
             EXPECT_EQ(speicher.objekttyp[k], 3);
             // An ASSERT because the next lines read index 2; it leaves just this lambda if the
             // count is wrong.
             ASSERT_EQ(b->punktzahl, 3);
             EXPECT_DOUBLE_EQ(b->xwerte[2], 10);
             EXPECT_DOUBLE_EQ(b->ywerte[2], 10);
             EXPECT_EQ(b->farbe, 77u);
             EXPECT_EQ(b->linienstil, 3);
             EXPECT_EQ(b->stift, 5);
             EXPECT_EQ(b->folie, 1);
             EXPECT_EQ(b->transparenz, 9);
             EXPECT_EQ(b->pfeilanfang, 2);
             EXPECT_EQ(b->pfeilende, 6);
             EXPECT_EQ(b->schraffurwinkel, 30);
             EXPECT_EQ(b->texturnummer, 8);
             EXPECT_EQ(b->texturdrehung, 15);
             EXPECT_EQ(b->texturparameter, 100); // a stored 0 reads as 100
             // The point arrays must be separate as well; if the copy had taken over the source's
             // array, this 5 would appear there.
             b->xwerte[0] = 5;
             EXPECT_EQ(recordlesen<Tpolygondaten>(q)->xwerte[0], 0);
         }},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        // The framework has run SetUp already and calls TearDown once more after the loop, so both
        // must bear being run twice in succession.
        SetUp();
        linie(); // an unselected entry in front
        fall.anlegen();
        // Read after anlegen, when the entry under test is the last one; with the line in front it
        // is number 2 and its copy number 3.
        const int32_t quelle = letztes();
        speicher.objektmarkiert[quelle] = 1;
        duplizieren();
        // Stops here if no copy or more than one was made, as the checks below index the arrays at
        // quelle + 1.
        ASSERT_EQ(speicher.objektanzahl, quelle + 1);
        const int32_t kopie = quelle + 1;
        EXPECT_EQ(speicher.objekttyp[kopie], speicher.objekttyp[quelle]);
        EXPECT_EQ(speicher.objektmarkiert[quelle], 0);
        EXPECT_EQ(speicher.objektmarkiert[kopie], 1);
        EXPECT_EQ(speicher.objektschritt[kopie], speicher.undoschritt);
        // The entry in front keeps its kind and record.
        EXPECT_EQ(speicher.objekttyp[1], 1);
        // 10 is the end that linie() gives by default; a copy written to the wrong entry would
        // replace it or the kind.
        EXPECT_EQ(recordlesen<tliniendaten>(1)->x2, 10);
        fall.pruefen(quelle, kopie);
        TearDown();
    }
}

// An arc the arc creator would refuse (radius 0) still gets its own entry;
// its record never lands on the entry in front of it.
TEST_F(DuplizierenTest, BogenUeberschreibtKeinenAnderenEintrag)
{
    tbogendaten &vorher = eintrag<tbogendaten>(2);
    vorher.mittex = 7;
    vorher.radiusx = vorher.radiusy = 2;
    tbogendaten &null = eintrag<tbogendaten>(2);
    // The radii are left at 0, so this arc has a centre but no extent. 99 tells its record apart
    // from the 7 of entry 1.
    null.mittex = 99;
    speicher.objektmarkiert[2] = 1;
    duplizieren();
    ASSERT_EQ(speicher.objektanzahl, 3);
    EXPECT_EQ(recordlesen<tbogendaten>(1)->mittex, 7);
    EXPECT_EQ(recordlesen<tbogendaten>(1)->radiusx, 2);
    EXPECT_EQ(speicher.objekttyp[3], 2);
    EXPECT_EQ(recordlesen<tbogendaten>(3)->mittex, 99);
    EXPECT_EQ(recordlesen<tbogendaten>(3)->radiusx, 0);
    // The record must be new compared with both entries: neither the neighbour's, which would be
    // overwritten, nor the source's, which would then be shared.
    EXPECT_NE(speicher.objektindex[3], speicher.objektindex[1]);
    EXPECT_NE(speicher.objektindex[3], speicher.objektindex[2]);
}

// Splines keep their closed-figure attributes only when filled; two colours
// become one.
TEST_F(DuplizierenTest, SplineNachFuellung)
{
    // A negative line style stands for a filled figure, so -1 runs the filled case and 2 the
    // unfilled one.
    for (const int16_t stil : {int16_t(-1), int16_t(2)}) {
        SCOPED_TRACE(stil);
        SetUp();
        // First and last point are the same, so the curve is closed in both passes and the fill
        // alone decides the outcome.
        Tpolygondaten &s = vieleck(5, {{0, 0}, {10, 5}, {20, 0}, {0, 0}});
        s.linienstil = stil, s.splineart = 1, s.schraffurname = QStringLiteral("Ziegel"), s.schraffurwinkel = 45;
        s.mitrand = 1, s.zweitfarbe = 123, s.texturnummer = 3, s.zweifarbig = 1, s.mithintergrund = 1;
        s.hintergrundfarbe = 456;
        speicher.objektmarkiert[1] = 1;
        duplizieren();
        ASSERT_EQ(speicher.objektanzahl, 2);
        const Tpolygondaten *k = recordlesen<Tpolygondaten>(2);
        EXPECT_EQ(speicher.objekttyp[2], 5);
        EXPECT_EQ(k->splineart, 1);
        // Outside the branch below because it holds for both styles: the source's 1 becomes 0,
        // while the background flag and colour are kept.
        EXPECT_EQ(k->zweifarbig, 0);
        EXPECT_EQ(k->linienstil, stil);
        EXPECT_EQ(k->mithintergrund, 1);
        EXPECT_EQ(k->hintergrundfarbe, 456u);
        if (stil < 0) {
            EXPECT_EQ(k->schraffurname, QStringLiteral("Ziegel"));
            EXPECT_EQ(k->schraffurwinkel, 45);
            EXPECT_EQ(k->mitrand, 1);
            EXPECT_EQ(k->zweitfarbe, 123u);
            EXPECT_EQ(k->texturnummer, 3);
        } else {
            // Unfilled, the hatch, border, second colour and texture come out empty or 0 although
            // the source has them set.
            EXPECT_TRUE(k->schraffurname.isEmpty());
            EXPECT_EQ(k->schraffurwinkel, 0);
            EXPECT_EQ(k->mitrand, 0);
            EXPECT_EQ(k->zweitfarbe, 0u);
            EXPECT_EQ(k->texturnummer, 0);
        }
        TearDown();
    }
}

// A gradient across two polygons keeps the split between them.
TEST_F(DuplizierenTest, VerlaufUeberZweiPolygone)
{
    // Seven points in one list: with teilpunktzahl = 3 the points 0 to 2 form the first polygon
    // and 3 to 6 the second. Losing the 3 would merge the two outlines.
    Tpolygondaten &v = vieleck(6, {{0, 0}, {10, 0}, {10, 10}, {20, 20}, {30, 20}, {30, 30}, {25, 35}});
    v.teilpunktzahl = 3, v.verlaufart = 57, v.farbe = 1, v.verlaufendfarbe = 2, v.transparenz = 40;
    v.folie = 4, v.planteil = 1;
    speicher.objektmarkiert[1] = 1;
    // The active sub-layer differs from the entry's 4. With no target sub-layer set the copy must
    // stay on 4 and not move to 1.
    global.aktivefolie = 1;
    // Origin and zoom are moved away from neutral values so that a copy passing through view
    // coordinates would show; the last point has to remain exactly (25, 35).
    speicher.ursprungx = 100;
    speicher.ursprungy = -50;
    global.zoomfaktor = 0.5;
    duplizieren();
    ASSERT_EQ(speicher.objektanzahl, 2);
    const Tpolygondaten *k = recordlesen<Tpolygondaten>(2);
    EXPECT_EQ(speicher.objekttyp[2], 6);
    EXPECT_EQ(k->punktzahl, 7);
    EXPECT_EQ(k->teilpunktzahl, 3);
    EXPECT_EQ(k->verlaufart, 57);
    // The source is checked as well, since copying a gradient must not disturb its end colour.
    EXPECT_EQ(recordlesen<Tpolygondaten>(1)->verlaufendfarbe, 2u);
    EXPECT_EQ(k->farbe, 1u);
    EXPECT_EQ(k->verlaufendfarbe, 2u);
    EXPECT_EQ(k->transparenz, 40);
    EXPECT_EQ(k->folie, 4);
    EXPECT_DOUBLE_EQ(k->xwerte[6], 25);
    EXPECT_DOUBLE_EQ(k->ywerte[6], 35);
}

// With a target sub-layer the copies go to the active layer and that
// sub-layer; colour, line style and pen are the same afterwards.
TEST_F(DuplizierenTest, ZielfolieUndAttributeBleiben)
{
    // Entries 1 to 4 are group start, filled polygon, line and group end, so 5 to 8 are the
    // copies.
    gruppenanfang(QStringLiteral("G"));
    vieleck(3, {{0, 0}, {5, 5}}).linienstil = -1;
    linie();
    gruppenende();
    alleauswaehlen();
    // Values unlike those of the copied entries. If the copying sets the current attributes for
    // its own use, it has to put these back.
    global.farbe = 4711;
    global.linienstil = -3;
    global.stift = 7;
    // The layer comes from aktiverplanteil, the sub-layer from zielfolie, and the latter counts
    // because zielfolieaktiv is 1.
    global.aktiverplanteil = 6;
    global.zielfolieaktiv = 1;
    global.zielfolie = 9;
    duplizieren();
    ASSERT_EQ(speicher.objektanzahl, 8);
    for (int32_t kopie = 5; kopie <= 7; ++kopie) {
        EXPECT_EQ(planteillesen(kopie), 6);
        EXPECT_EQ(folielesen(kopie), 9);
    }
    // The move concerns the copies alone; the source polygon stays on layer 1.
    EXPECT_EQ(planteillesen(2), 1);
    EXPECT_EQ(global.farbe, 4711u);
    EXPECT_EQ(global.linienstil, -3);
    EXPECT_EQ(global.stift, 7);
}

// Nothing to act on: no entry is made, nothing changes; the caller's test
// lets it skip the undo step. A dead entry an undo left selected is not
// brought back.
TEST_F(DuplizierenTest, NichtsZuKopieren)
{
    linie();
    linie();
    // A step of -1 marks the entry as deleted, yet its selection byte is set. Entry 1 is alive but
    // not selected, so neither can be copied.
    speicher.objektschritt[2] = -1; // deleted
    speicher.objektmarkiert[2] = 1;
    EXPECT_FALSE(auswahlduplizierbar());
    const int8_t schritt = speicher.undoschritt;
    // The caller asks first because duplizieren would open an undo step even with nothing to copy,
    // leaving a step that undoes nothing.
    if (auswahlduplizierbar())
        duplizieren();
    // Called without the test in front, the function has to find out for itself that there is
    // nothing to do.
    auswahlduplizieren();
    EXPECT_EQ(speicher.objektanzahl, 2);
    EXPECT_EQ(speicher.undoschritt, schritt);
    EXPECT_EQ(speicher.objektmarkiert[2], 1);
    // One live selected entry is enough, and the dead one beside it does not stand in the way.
    speicher.objektmarkiert[1] = 1;
    EXPECT_TRUE(auswahlduplizierbar());
}

// A selection holding only part of a group's brackets never leaves the
// copies with unbalanced brackets.
TEST_F(DuplizierenTest, KlammernBleibenAusgeglichen)
{
    struct Fall
    {
        const char *name;
        std::vector<int32_t> auswahl;
        // Kinds expected after entry 4. A start without its end gets a closing bracket added, so
        // {1, 2} gives 8, 1, 9; an end without its start is dropped, so {2, 3, 4} gives the two
        // lines alone.
        std::vector<uint8_t> kopien;
    };
    // Drawing: 1 start, 2 line, 3 end, 4 line.
    const std::vector<Fall> faelle{
        {"Anfang ohne Ende", {1, 2}, {8, 1, 9}},
        {"Ende ohne Anfang", {2, 3, 4}, {1, 1}},
        {"Ganze Gruppe", {1, 2, 3}, {8, 1, 9}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        SetUp();
        gruppenanfang(QStringLiteral("G"));
        linie();
        gruppenende();
        linie();
        for (const int32_t i : fall.auswahl)
            speicher.objektmarkiert[i] = 1;
        duplizieren();
        std::vector<uint8_t> kopien;
        // Collects everything behind the four original entries, so a surplus bracket fails the
        // comparison just as a missing one does.
        for (int32_t i = 5; i <= speicher.objektanzahl; ++i) {
            kopien.push_back(speicher.objekttyp[i]);
            // This includes an added closing bracket: it must be selected with the rest, or the
            // new selection would itself hold half a pair.
            EXPECT_EQ(speicher.objektmarkiert[i], 1);
        }
        EXPECT_EQ(kopien, fall.kopien);
        TearDown();
    }
}

} // namespace
