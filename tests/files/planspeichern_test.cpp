// Saving a plan: the byte layout of the head (signature, sheet, pens,
// preview, freehand options, layers in the three save modes, unit, scale and
// dimension style), which entries the object section writes (live, undone,
// deleted, the emergency save, the export filters), the failure count and its
// warning, status and gauge, the printer name, a failed write that leaves the
// previous file whole, and the preview picture.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "files/planzeichnung.h"
#include "gemeinsam/dateigrenze.h"
#include "gemeinsam/zustandstest.h"
#include "files/plandatei.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/meldung.h"
#include "render/bildaufbau.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "styles/freihandoptionen.h"

namespace {

// Offsets of a file saved without preview (after the emergency save).
constexpr int kopf1ende = 17 + 8 * 24;    // the end mark after the pen widths
// Skips the three bytes of the end mark "{|}": 17 + 8 * 24 = 209, so head group 2 begins at 212.
// This holds just for files without preview, because the preview block would lie between the pen
// widths and that mark.
constexpr int kopf2anfang = kopf1ende + 3;
// Head group 2 is 21 bytes long: kind byte, two 32-bit whole numbers, a double, the acceleration
// byte and the end mark. Head group 3 therefore begins at 212 + 21 = 233. A new field in group 2
// has to be added to this sum, or the tests that jump here read shifted bytes.
constexpr int kopf3anfang = kopf2anfang + 1 + 4 + 4 + 8 + 1 + 3;

// One sub-layer of the list in head group 3. The defaulted comparison lets a whole layer list be
// checked with a single EXPECT_EQ.
struct Folieneintrag
{
    QString name;
    uint8_t sichtbar;
    bool operator==(const Folieneintrag &) const = default;
};
// One layer entry, with its members in the order they are read from the file. The tests fill it by
// position, so reordering members would silently mix up expected values such as anzeige and folie.
struct Planteileintrag
{
    QString name;
    uint8_t sichtbar;
    double massstab;
    uint8_t anzeige;
    uint8_t folie;
    std::vector<Folieneintrag> folien;
    bool operator==(const Planteileintrag &) const = default;
};
struct Kopf3
{
    uint8_t modus = 0;
    std::vector<Planteileintrag> planteile;
    uint8_t aktiverplanteil = 0, aktivefolie = 0;
};

// Reads head group 3 the way the file layout gives it.
Kopf3 kopf3lesen(Planleser &l)
{
    Kopf3 k;
    k.modus = l.u8();
    for (;;) {
        // A length byte of 0 stands where the next name would begin and ends the list. A layer
        // with an empty name can therefore not be an entry: it would cut the list off and shift
        // what follows.
        const uint8_t laenge = l.u8();
        if (laenge == 0)
            break;
        // The length byte was read only to look ahead. kurztext reads it again as part of the
        // name, so the position has to go back by one.
        l.positionsetzen(l.position() - 1);
        Planteileintrag p;
        p.name = l.kurztext();
        p.sichtbar = l.u8();
        p.massstab = l.f64();
        p.anzeige = l.u8();
        p.folie = l.u8();
        for (;;) {
            // The sub-layers are nested in the layer entry and end the same way, with their own 0
            // byte; after that the outer loop looks for the next layer.
            const uint8_t fl = l.u8();
            if (fl == 0)
                break;
            l.positionsetzen(l.position() - 1);
            Folieneintrag f;
            f.name = l.kurztext();
            f.sichtbar = l.u8();
            p.folien.push_back(f);
        }
        k.planteile.push_back(p);
    }
    // The two active numbers follow the 0 that closes the layer list. The end mark after them is
    // left unread, so that the caller can check it.
    k.aktiverplanteil = l.u8();
    k.aktivefolie = l.u8();
    return k;
}

class PlanspeichernTest : public Protokolltest
{
protected:
    Meldungsskript skript;
    QTemporaryDir ordner;

    // Sets up the smallest drawing the tests build on: one named layer with one sub-layer, both
    // active, and undo step 1, so that entries stamped 1 count as live. The base class has to run
    // first, as the values here are set on top of its state.
    void SetUp() override
    {
        Protokolltest::SetUp();
        systemkerninitialisieren();
        speicher.undoschritt = 1;
        global.zoomfaktor = 1.0;
        global.massstab = 100;
        global.einheit = 1;
        global.einheitenfaktor = 1.0;
        global.blattbreite = 297;
        global.blatthoehe = 210;
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
        planteilanlegen(1, {1});
        // A different width for each pen, so that a skipped or swapped width shows up when the
        // head is read back.
        for (int p = 1; p <= 24; ++p)
            global.stiftbreiten[p] = 0.1 * p;
    }
    void TearDown() override
    {
        Protokolltest::TearDown();
        // The hook is a global that outlives the test, while the lambdas set by the tests capture
        // local vectors by reference. Left in place, it would reach into a dead stack frame at the
        // next save.
        plaeintragschreibtest = nullptr;
    }

    // Names the layer and the listed sub-layers and makes them visible. Scale and display kind are
    // left as they are, so a test that needs others sets them after this call.
    static void planteilanlegen(int planteil, std::initializer_list<int> folien)
    {
        global.planteilnamen[planteil] = QStringLiteral("Ebene %1").arg(planteil);
        global.planteilsichtbar[planteil] = 1;
        // Sub-layer 1 becomes the layer's own even if the list does not hold it, as with {65}.
        // Tests that need another one overwrite it afterwards.
        global.planteilfolie[planteil] = 1;
        for (int f : folien) {
            global.folienamen[folienindex(planteil, f)] = QStringLiteral("Folie %1.%2").arg(planteil).arg(f);
            global.foliesichtbar[folienindex(planteil, f)] = 1;
        }
    }

    // A line entry created in the given undo step.
    static int32_t linie(int8_t schritt = 1, uint8_t planteil = 1, uint8_t folie = 1, double x1 = 0, double y1 = 0,
                         double x2 = 10, double y2 = 0)
    {
        const int32_t slot = freienplatzsuchen(Recordart::linie);
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and compile only
        // in void functions.
        EXPECT_TRUE(eintrageinfuegen(1, slot, false));
        // After the insertion objektanzahl is the position of the new entry. The stamp goes by
        // this position, the record by its slot; the two numbers must not be mixed up.
        erstellschrittsetzen(speicher.objektanzahl, schritt);
        tliniendaten &l = recordanlegen<tliniendaten>(slot);
        l.x1 = x1, l.y1 = y1, l.x2 = x2, l.y2 = y2;
        l.stift = 1;
        l.linienstil = 1;
        l.planteil = planteil;
        l.folie = folie;
        return speicher.objektanzahl;
    }
    // Opens a group on the given layer, with its sub-layer fixed at 1. The entries created next
    // belong to it until gruppenende is called, so the two calls have to be paired by the test.
    static int32_t gruppenanfang(uint8_t planteil)
    {
        const int32_t slot = freienplatzsuchen(Recordart::gruppe);
        EXPECT_TRUE(eintrageinfuegen(8, slot, false));
        erstellschrittsetzen(speicher.objektanzahl, 1);
        tgruppendaten &g = recordanlegen<tgruppendaten>(slot);
        g.planteil = planteil;
        g.folie = 1;
        g.name = QStringLiteral("Gruppe");
        return speicher.objektanzahl;
    }
    static int32_t gruppenende()
    {
        // The end of a group gets slot 0 and no record, so this helper gives it no layer or
        // sub-layer that an export filter could compare.
        EXPECT_TRUE(eintrageinfuegen(9, 0, false));
        erstellschrittsetzen(speicher.objektanzahl, 1);
        return speicher.objektanzahl;
    }

    // The positions whose records the save writes, in order.
    static std::vector<int32_t> geschriebenepositionen()
    {
        std::vector<int32_t> positionen;
        // The hook is called with the position of an entry as its record is written, so the vector
        // shows both the choice and the order without taking the bytes apart.
        plaeintragschreibtest = [&](int32_t p) { positionen.push_back(p); };
        pladateierzeugen();
        plaeintragschreibtest = nullptr;
        return positionen;
    }

    // A file without preview, so that head groups 2 to 4 sit at fixed offsets.
    static QByteArray ohnevorschau()
    {
        // The flag stays set after the call, so later saves in the same test have no preview
        // either. Together with undo step 0 it would also make the save write undone and deleted
        // entries; the fixture's step 1 prevents that.
        speicher.notsicherungerfolgt = 1;
        return pladateierzeugen();
    }

    // A file that cannot be opened gives the same empty array as an empty file, so callers compare
    // with contents that are not empty.
    static QByteArray dateilesen(const QString &name)
    {
        QFile f(name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// --- Head --------------------------------------------------------------------

TEST_F(PlanspeichernTest, KopfgruppeEinsUndSignatur)
{
    global.layoutansicht = 1;
    global.blattbreite = 70000; // kept as its low 16 bits
    global.blatthoehe = 500;
    const QByteArray d = ohnevorschau();
    Planleser l(d);
    // The signature is a length byte followed by its six characters, and two filler bytes come
    // after it.
    EXPECT_EQ(l.u8(), 6);
    EXPECT_EQ(l.bytes(6), QByteArray("ZEI.01"));
    l.ueberspringen(2); // filler
    EXPECT_EQ(l.u16(), 11);
    EXPECT_EQ(l.u8(), 1);
    // 70000 - 65536 = 4464: the width is stored in 16 bits, and the excess is cut off rather than
    // limited to the maximum.
    EXPECT_EQ(l.u16(), 4464);
    EXPECT_EQ(l.u16(), 500);
    EXPECT_EQ(l.u8(), 24);
    for (int p = 1; p <= 24; ++p)
        EXPECT_DOUBLE_EQ(l.f64(), 0.1 * p) << p;
    // Sum of the fields read so far: 1 + 6 + 2 + 2 + 1 + 2 + 2 + 1 = 17, then 24 widths of 8
    // bytes, together 209. This ties the constant used by the other tests to the actual layout.
    EXPECT_EQ(l.position(), kopf1ende);
    // Without preview the end mark follows the pen widths at once.
    EXPECT_TRUE(l.endmarkelesen());
}

TEST_F(PlanspeichernTest, KopfgruppeZweiAusDenFreihandoptionen)
{
    // The inputs tell the kinds of rounding apart: 2.5 has to give 2, where rounding halves up
    // would give 3, and 7.5 has to give 8, where cutting off would give 7. The overhang is stored
    // as a double and keeps its 4.25.
    struct Fall
    {
        uint8_t relativ;
        double faktor, auslenkungen, ueberstand;
        int32_t faktorint, auslenkungenint;
    };
    // Whole numbers rounded with halves to even; the overhang of the chosen kind.
    for (const Fall &f : {Fall{1, 2.5, 7.5, 12.0, 2, 8}, Fall{0, 3.5, 6.4, 4.25, 4, 6}}) {
        freihandoptionen.relativ = f.relativ;
        freihandoptionen.auslenkungsfaktor = f.faktor;
        freihandoptionen.auslenkungen = f.auslenkungen;
        (f.relativ ? freihandoptionen.ueberstandrelativ : freihandoptionen.ueberstandabsolut) = f.ueberstand;
        freihandoptionen.freihandbeschleunigt = 0;
        Planleser l(ohnevorschau());
        l.positionsetzen(kopf2anfang);
        EXPECT_EQ(l.u8(), f.relativ);
        EXPECT_EQ(l.i32(), f.faktorint);
        EXPECT_EQ(l.i32(), f.auslenkungenint);
        EXPECT_DOUBLE_EQ(l.f64(), f.ueberstand);
        EXPECT_EQ(l.u8(), 0);
        EXPECT_TRUE(l.endmarkelesen());
        // Checks that group 2 really ends where kopf3anfang says, since the tests of the later
        // groups jump straight to that offset.
        EXPECT_EQ(l.position(), kopf3anfang);
    }
}

TEST_F(PlanspeichernTest, KopfgruppeDreiInDenDreiArten)
{
    planteilanlegen(2, {1, 2, 3});
    planteilanlegen(3, {1});
    global.planteilmodus = 2;
    global.planteilmassstab[2] = 50.0;
    global.planteilanzeige[2] = 2;
    // Differs on purpose from the active sub-layer 2 set below. The normal save and the layer
    // export have to write 3, the layer's own value, and the sub-layer export has to write 2; with
    // equal numbers the test could not tell the sources apart.
    global.planteilfolie[2] = 3;
    global.foliesichtbar[folienindex(2, 2)] = 0;
    global.aktiverplanteil = 2;
    global.aktivefolie = 2;

    // Scale 0.0 and display kind 0 are the values of a layer for which neither was set.
    const Planteileintrag e1{QStringLiteral("Ebene 1"), 1, 0.0, 0, 1, {{QStringLiteral("Folie 1.1"), 1}}};
    const Planteileintrag e2{QStringLiteral("Ebene 2"), 1, 50.0, 2, 3,
                             {{QStringLiteral("Folie 2.1"), 1}, {QStringLiteral("Folie 2.2"), 0},
                              {QStringLiteral("Folie 2.3"), 1}}};
    const Planteileintrag e3{QStringLiteral("Ebene 3"), 1, 0.0, 0, 1, {{QStringLiteral("Folie 3.1"), 1}}};
    // The sub-layer export writes the active sub-layer as the layer's own.
    const Planteileintrag e2folie{QStringLiteral("Ebene 2"), 1, 50.0, 2, 2, {{QStringLiteral("Folie 2.2"), 0}}};

    struct Fall
    {
        const char *name;
        uint8_t planteilexport, folieexport;
        std::vector<Planteileintrag> erwartet;
    };
    // The normal save lists the three named layers, the layer export just the active one with its
    // three sub-layers, and the sub-layer export the active one with a single sub-layer.
    for (const Fall &f : {Fall{"normal", 0, 0, {e1, e2, e3}}, Fall{"Ebene", 1, 0, {e2}},
                          Fall{"Unterebene", 0, 1, {e2folie}}}) {
        SCOPED_TRACE(f.name);
        darstellbarkeit.exportnurebene = f.planteilexport;
        darstellbarkeit.exportnurfolie = f.folieexport;
        Planleser l(ohnevorschau());
        l.positionsetzen(kopf3anfang);
        const Kopf3 k = kopf3lesen(l);
        EXPECT_EQ(k.modus, 2);
        EXPECT_EQ(k.planteile, f.erwartet);
        // The active numbers are the same in the three modes: they remain the drawing's own
        // numbers and are not renumbered to the place in the shortened list.
        EXPECT_EQ(k.aktiverplanteil, 2);
        EXPECT_EQ(k.aktivefolie, 2);
        EXPECT_TRUE(l.endmarkelesen());
    }
}

TEST_F(PlanspeichernTest, ExportOhneNamenDerAktivenEbeneBleibtLesbar)
{
    // An active layer without name writes no entry: the list stays well formed.
    global.aktiverplanteil = 7;
    // One pass for each export mode, with exactly one of the two flags set at a time.
    for (int art = 0; art < 2; ++art) {
        darstellbarkeit.exportnurebene = art == 0;
        darstellbarkeit.exportnurfolie = art == 1;
        Planleser l(ohnevorschau());
        l.positionsetzen(kopf3anfang);
        const Kopf3 k = kopf3lesen(l);
        // The list consists of its closing 0 alone, yet the active layer 7 still follows it. A
        // written entry with an empty name would have been taken for the end of the list, and its
        // remaining bytes for the active numbers.
        EXPECT_TRUE(k.planteile.empty());
        EXPECT_EQ(k.aktiverplanteil, 7);
        EXPECT_TRUE(l.endmarkelesen());
    }
}

TEST_F(PlanspeichernTest, AnsichtenvollNachEbenenUndUnterebenenUeber64)
{
    struct Fall
    {
        const char *name;
        int planteil, folie;
        uint8_t voll;
    };
    // The cases sit on both sides of the limit: 64 for layer and sub-layer leaves the flag at 0.
    // The other two exceed it in one number each, layer 3 with sub-layer 65 and layer 65 with
    // sub-layer 1, so each condition is tested by itself.
    for (const Fall &f : {Fall{"bis 64", 64, 64, 0}, Fall{"Unterebene 65", 3, 65, 1}, Fall{"Ebene 65", 65, 1, 1}}) {
        SCOPED_TRACE(f.name);
        // Clears the names of the previous case. Without this, sub-layer 65 of the second case
        // would still exist in the third and could set the flag in its place. It also wipes the
        // active numbers and layer 1, which is why they are set again.
        global = TGlobal{};
        global.aktiverplanteil = global.aktivefolie = 1;
        planteilanlegen(1, {1});
        planteilanlegen(f.planteil, {f.folie});
        pladateierzeugen();
        EXPECT_EQ(plaspeichern.ansichtenvoll, f.voll);
    }
}

TEST_F(PlanspeichernTest, KopfgruppeVierMitZehnBytesMassstab)
{
    global.einheit = 3;
    global.einheitenfaktor = 0.001;
    global.massstab = 50.0;
    // Just some of the switches are set to 1 and the rest stay 0, so that the row of single bytes
    // read below shows a swapped or missing switch.
    massvorgaben.massplusminuszeichen = 1;
    massvorgaben.masstildezeichen = 1;
    massvorgaben.masseinheitanzeigen = 1;
    massvorgaben.massgradzeichen = 1;
    massvorgaben.begrenzungsstift = 5;
    massvorgaben.masslinienueberstand = 2.0f;
    // A negative length shows that the field is written and read with its sign.
    massvorgaben.hilfslinienlaenge = -1.0f;
    massvorgaben.hilfslinienueberstand = 3.0f;
    massvorgaben.begrenzungsgroesse = 2.5f; // whole number, halves to even
    massvorgaben.winkelsymbolgroesse = 12.5;
    massvorgaben.masslinienstift = 6;
    massvorgaben.bemassungtexthoehe = 5.0f;
    massvorgaben.massschriftart = QStringLiteral("Liberation Sans");
    massvorgaben.masszahlwaagerecht = 1;
    Planleser l(ohnevorschau());
    l.positionsetzen(kopf3anfang);
    // Head group 3 has no fixed length because of its names, so it has to be read through to reach
    // the start of group 4.
    kopf3lesen(l);
    ASSERT_TRUE(l.endmarkelesen());
    EXPECT_EQ(l.u8(), 3);
    EXPECT_DOUBLE_EQ(l.f64(), 0.001);
    EXPECT_EQ(l.u8(), 1); // ±
    EXPECT_EQ(l.u8(), 0); // not raised
    EXPECT_EQ(l.u8(), 1); // ~
    // The scale takes ten bytes, though its value fills only the first eight as a double; the
    // other two are skipped. Reading just the double would shift the fields after it by two bytes.
    const int64_t massstabanfang = l.position();
    EXPECT_DOUBLE_EQ(l.f64(), 50.0);
    l.ueberspringen(2);
    EXPECT_EQ(l.position(), massstabanfang + 10);
    EXPECT_EQ(l.u8(), 1); // unit shown
    EXPECT_EQ(l.u8(), 0);
    EXPECT_EQ(l.u8(), 0);
    EXPECT_EQ(l.u8(), 0);
    EXPECT_EQ(l.u8(), 0);
    EXPECT_EQ(l.u8(), 1); // degree sign
    EXPECT_EQ(l.u8(), 5);
    EXPECT_EQ(l.i32(), 2);
    EXPECT_EQ(l.i32(), -1);
    EXPECT_EQ(l.i32(), 3);
    EXPECT_EQ(l.i32(), 2);
    EXPECT_DOUBLE_EQ(l.f64(), 12.5);
    EXPECT_EQ(l.u8(), 6);
    EXPECT_EQ(l.i32(), 5);
    EXPECT_EQ(l.kurztext(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(l.u8(), 1);
    EXPECT_TRUE(l.endmarkelesen());
}

// The state section starts right after head group 4; the exports leave out
// the drawing-wide records, so their first record is the line styles.
TEST_F(PlanspeichernTest, ExportLaesstDieZeichnungsweitenRecordsWeg)
{
    // Pass 0 is the normal save, 1 the layer export and 2 the sub-layer export.
    for (int art = 0; art < 3; ++art) {
        SCOPED_TRACE(art);
        darstellbarkeit.exportnurebene = art == 1;
        darstellbarkeit.exportnurfolie = art == 2;
        const QByteArray d = ohnevorschau();
        Planleser l(d);
        l.positionsetzen(kopf3anfang);
        kopf3lesen(l);
        ASSERT_TRUE(l.endmarkelesen());
        // Jumps over the fixed part of head group 4, 58 bytes: unit, factor, three switches, the
        // ten-byte scale, six switches, pen, four whole numbers, the angle symbol size, pen and
        // text height. The font name after it varies in length and is read, then one more switch
        // is left before the end mark.
        l.ueberspringen(1 + 8 + 3 + 10 + 6 + 1 + 4 * 4 + 8 + 1 + 4);
        l.kurztext();
        l.ueberspringen(1);
        ASSERT_TRUE(l.endmarkelesen());
        const uint8_t erster = l.u8();
        EXPECT_EQ(erster, art == 0 ? '&' : 'g');
        if (art != 0) {
            // Nothing of views, sheets, drawing information, protection, palette, origin.
            const QByteArray rest = d.mid(l.position() - 1);
            for (char tag : {'&', 'Q', '4', 'u', 'p', 'U', 'r', 'c', 'n'})
                EXPECT_FALSE(rest.startsWith(tag)) << tag;
        }
    }
}

// The head read back by the loader gives the drawing's values.
TEST_F(PlanspeichernTest, KopfKommtDurchDenLaderZurueck)
{
    // Sub-layers are stored by their place in the list, so they run without gaps.
    planteilanlegen(2, {1});
    // Sub-layer 1 comes from the call above, so the names run from 1 to 70. With a gap, the
    // sub-layers behind it would move up in the list and come back under other numbers.
    for (int f = 2; f <= 70; ++f)
        global.folienamen[folienindex(2, f)] = QStringLiteral("Folie 2.%1").arg(f);
    global.planteilmassstab[2] = 20.0;
    global.layoutansicht = 1;
    global.blattbreite = 420;
    global.blatthoehe = 297;
    global.einheit = 2;
    global.einheitenfaktor = 0.1;
    global.massstab = 250.0;
    global.stiftbreiten[7] = 0.7;
    massvorgaben.massschriftart = QStringLiteral("Liberation Serif");
    // The object lies on sub-layer 70, so the round trip also covers an object beyond number 64.
    linie(1, 2, 70, 1, 2, 3, 4);
    plandatei.speicherdateiname = ordner.filePath(QStringLiteral("kopf.zez"));
    ASSERT_TRUE(pladateischreiben());

    const TGlobal vorher = global;
    // The state has to be wiped before loading. Otherwise the checks below would find the values
    // set above, even if the loader read nothing.
    programmzustandzuruecksetzen();
    systemkerninitialisieren();
    global.zoomfaktor = 1.0;
    pladateilesen(ordner.filePath(QStringLiteral("kopf.zez")));
    EXPECT_EQ(plandatei.ladenverworfen, 0);
    EXPECT_TRUE(plaladen.fehlerpositionen.isEmpty());
    EXPECT_EQ(global.layoutansicht, 1);
    EXPECT_EQ(global.blattbreite, 420);
    EXPECT_EQ(global.blatthoehe, 297);
    EXPECT_EQ(global.einheit, 2);
    EXPECT_DOUBLE_EQ(global.massstab, 250.0);
    EXPECT_DOUBLE_EQ(global.stiftbreiten[7], 0.7);
    EXPECT_EQ(massvorgaben.massschriftart, QStringLiteral("Liberation Serif"));
    // Includes layer 3, which was never named: its name has to be as empty after the load as
    // before, so the loader may not carry the list too far.
    for (int p = 1; p <= 3; ++p)
        EXPECT_EQ(global.planteilnamen[p], vorher.planteilnamen[p]) << p;
    EXPECT_EQ(global.folienamen[folienindex(2, 70)], QStringLiteral("Folie 2.70"));
    EXPECT_DOUBLE_EQ(global.planteilmassstab[2], 20.0);
    ASSERT_EQ(speicher.objektanzahl, 1);
    EXPECT_EQ(planteillesen(1), 2);
    EXPECT_EQ(folielesen(1), 70);
    double x1, y1, x2, y2;
    linienpunktelesen(1, x1, y1, x2, y2);
    EXPECT_EQ((std::vector<double>{x1, y1, x2, y2}), (std::vector<double>{1, 2, 3, 4}));
}

// --- End record and printer ----------------------------------------------------

TEST_F(PlanspeichernTest, LeereZeichnungEndetMitZUndDemDrucker)
{
    // A drawing without objects: nothing of the object section, "Z" last.
    EXPECT_TRUE(geschriebenepositionen().empty());
    QByteArray d = pladateierzeugen();
    ASSERT_FALSE(d.isEmpty());
    EXPECT_EQ(d.back(), 'Z');

    protokoll.drucker = QStringLiteral("Büro-Drucker");
    d = pladateierzeugen();
    // The last 14 bytes are the "Z", the length 12 and the twelve characters of the name, with ü
    // as the single byte FC. The literal is split because a hex escape takes as many hex digits as
    // follow: the B would otherwise become part of \x0c.
    EXPECT_EQ(d.right(14), QByteArray("Z\x0c" "B\xFCro-Drucker"));
    EXPECT_TRUE(skript.texte().isEmpty());
}

// --- Object section --------------------------------------------------------------

TEST_F(PlanspeichernTest, NurLebendeEintraegeWerdenGeschrieben)
{
    speicher.undoschritt = 2;
    // An entry is live when its stamp lies between 1 and the current step. At step 2 the stamps 1
    // and 2 pass, while 3, -1 and 0 do not.
    const int32_t lebt1 = linie(1);
    linie(3);  // undone
    linie(-1); // deleted in step 1
    const int32_t lebt2 = linie(2);
    linie(0);  // never finished
    EXPECT_EQ(geschriebenepositionen(), (std::vector<int32_t>{lebt1, lebt2}));
}

TEST_F(PlanspeichernTest, NotsicherungMitSchrittNullSchreibtAlles)
{
    linie(1);
    linie(2);
    linie(-1);
    speicher.notsicherungerfolgt = 1;
    // At step 0 no stamp could lie between 1 and the current step, so the usual rule would write
    // an empty drawing. The emergency save then takes the three entries, even the deleted one.
    speicher.undoschritt = 0;
    EXPECT_EQ(geschriebenepositionen(), (std::vector<int32_t>{1, 2, 3}));
    // With a step left only the live entries count, as in any save.
    speicher.undoschritt = 1;
    // At step 1 the entry stamped 2 counts as undone and the one stamped -1 as deleted, which
    // leaves the first.
    EXPECT_EQ(geschriebenepositionen(), (std::vector<int32_t>{1}));
}

TEST_F(PlanspeichernTest, ExportFilterSchreibenNurDieEbeneUndAlleGruppenenden)
{
    planteilanlegen(2, {1, 2});
    global.aktiverplanteil = 2;
    global.aktivefolie = 2;
    // The entries cover the combinations of layer and sub-layer around the active pair 2/2. The
    // line on layer 1, sub-layer 2 further down matches in the sub-layer alone and must not get
    // into the sub-layer export.
    const int32_t a = linie(1, 1, 1);
    const int32_t g = gruppenanfang(2);
    const int32_t b = linie(1, 2, 1);
    const int32_t c = linie(1, 2, 2);
    const int32_t ende1 = gruppenende();
    gruppenanfang(1);
    linie(1, 1, 2);
    const int32_t ende2 = gruppenende();

    EXPECT_EQ(geschriebenepositionen().size(), 8u);
    darstellbarkeit.exportnurebene = 1;
    EXPECT_EQ(geschriebenepositionen(), (std::vector<int32_t>{g, b, c, ende1, ende2}));
    darstellbarkeit.exportnurebene = 0;
    darstellbarkeit.exportnurfolie = 1;
    // The group's start has sub-layer 1 and drops out here, whereas its end is still written. The
    // file can thus hold more group ends than group starts.
    EXPECT_EQ(geschriebenepositionen(), (std::vector<int32_t>{c, ende1, ende2}));
    (void)a;
}

TEST_F(PlanspeichernTest, FehlschlaegeWerdenGezaehltUndGemeldet)
{
    for (int i = 0; i < 5; ++i)
        linie(1);
    std::vector<int32_t> erreicht;
    // The position is noted before the exception is thrown, so erreicht also holds the entries
    // that fail. The hook stays set until TearDown removes it.
    plaeintragschreibtest = [&](int32_t p) {
        erreicht.push_back(p);
        EXPECT_EQ(speicher.dateioperation, 1);
        if (p == 2 || p == 4)
            throw std::runtime_error("Schreibfehler");
    };
    const QByteArray d = pladateierzeugen();
    // Every entry was tried; the file is still complete.
    EXPECT_EQ(erreicht, (std::vector<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(plaspeichern.fehlschlaege, 2);
    ASSERT_FALSE(d.isEmpty());
    EXPECT_EQ(d.back(), 'Z');
    // The mark that was 1 during the writing has to be cleared even though entries failed.
    EXPECT_EQ(speicher.dateioperation, 0);
    // Two failures lead to one message with the count, not to one message for each object.
    ASSERT_EQ(skript.meldungen().size(), 1u);
    EXPECT_EQ(skript.meldungen()[0].text,
              QStringLiteral("Speichern unvollständig: 2 Objekte konnten nicht gespeichert werden!\r\n\r\n"
                             "Eventuell ist der Datenträger voll oder es liegt ein anderes Problem vor.\r\n\r\n"
                             "Versuchen Sie die Zeichnung auf einem anderen Speichermedium zu sichern."));
    EXPECT_EQ(skript.meldungen()[0].art, Meldungsart::Warnung);
}

TEST_F(PlanspeichernTest, StatustextUndFortschritt)
{
    // With 1000 entries ten fall on each percent, so a gauge that is set for each entry would give
    // far more calls than the 103 expected below.
    for (int i = 0; i < 1000; ++i)
        linie(1);
    pladateierzeugen();
    EXPECT_EQ(protokoll.texte("statustextsetzen"), (QStringList{QStringLiteral("  Zeichnung speichern... "), QString()}));
    EXPECT_EQ(protokoll.anzahl("fortschrittzeigen"), 1);
    EXPECT_GE(protokoll.anzahl("fortschrittverbergen"), 1);
    // Once per percent: 0 when shown, 1..100 for the entries, 0 when hidden.
    std::vector<int> erwartet{0};
    for (int p = 0; p <= 100; ++p)
        erwartet.push_back(p);
    erwartet.push_back(0);
    EXPECT_EQ(protokoll.zahlen("fortschrittsetzen"), erwartet);

    // The exports show neither status text nor gauge.
    protokoll.aufrufe.clear();
    darstellbarkeit.exportnurebene = 1;
    pladateierzeugen();
    // The closing call that empties the status text is made in the exports too; just the text at
    // the start is missing.
    EXPECT_EQ(protokoll.texte("statustextsetzen"), QStringList{QString()});
    EXPECT_EQ(protokoll.anzahl("fortschrittzeigen"), 0);
}

// --- Writing the file --------------------------------------------------------------

TEST_F(PlanspeichernTest, SpeichernSchreibtDieDateiUndNotsicherungOhneVorschau)
{
    linie(1);
    plandatei.speicherdateiname = ordner.filePath(QStringLiteral("plan.zez"));
    ASSERT_TRUE(pladateischreiben());
    // Built in memory after the save, with the same state, so the comparison also requires that
    // two saves in a row give the same bytes.
    const QByteArray erwartet = pladateierzeugen();
    EXPECT_EQ(dateilesen(plandatei.speicherdateiname), erwartet);
    EXPECT_EQ(speicher.dateioperation, 0);

    speicher.notsicherungerfolgt = 1;
    const QString notname = ordner.filePath(QStringLiteral("Notsicherung.zez"));
    plannotsicherungschreiben(notname);
    // The emergency save makes its own name the current one, so the name set before it is gone
    // from plandatei.
    EXPECT_EQ(plandatei.speicherdateiname, notname);
    const QByteArray not_ = dateilesen(notname);
    ASSERT_GT(not_.size(), kopf1ende + 3);
    // With a preview, the size of the picture would stand at this offset; the end mark here proves
    // that the block is missing.
    EXPECT_EQ(not_.mid(kopf1ende, 3), QByteArray("{|}"));
    EXPECT_TRUE(skript.texte().isEmpty());
}

TEST_F(PlanspeichernTest, FehlgeschlagenesSpeichernLaesstDieAlteDateiStehen)
{
    linie(1);
    // The temporary file beside a name of 250 characters cannot be created;
    // the target itself exists and must stay as it was.
    const QString lang = ordner.filePath(QString(246, QLatin1Char('p')) + QStringLiteral(".zez"));
    const QByteArray alt("alte Zeichnung");
    {
        QFile f(lang);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(alt);
    }
    // A directory in the place of the file cannot be replaced either.
    const QString verzeichnis = ordner.filePath(QStringLiteral("ordner.zez"));
    // The inner directory keeps the target from being empty, and it shows afterwards that the
    // failed save has not cleared the directory away.
    ASSERT_TRUE(QDir().mkpath(verzeichnis + QStringLiteral("/innen")));

    for (const QString &name : {lang, verzeichnis}) {
        SCOPED_TRACE(name.toStdString());
        // A new script for each name, so that the list compared below holds the message of this
        // one save.
        Meldungsskript s;
        plandatei.speicherdateiname = name;
        EXPECT_FALSE(pladateischreiben());
        EXPECT_EQ(s.texte(), QStringList{QStringLiteral("Das Erstellen der Datei ") + name
                                         + QStringLiteral(" ist fehlgeschlagen!")});
        EXPECT_EQ(speicher.dateioperation, 0);
    }
    EXPECT_EQ(dateilesen(lang), alt);
    EXPECT_TRUE(QFileInfo(verzeichnis + QStringLiteral("/innen")).isDir());
    // Nothing half-written stays behind.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 1);
}

// A disk that fills while a small plan is written: the last buffered bytes
// do not reach the file, the save says so and the old file stays whole.
TEST_F(PlanspeichernTest, VolleFestplatteLaesstDieAlteDateiStehen)
{
    linie(1);
    const QString name = ordner.filePath(QStringLiteral("voll.zez"));
    const QByteArray alt("alte Zeichnung");
    {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(alt);
    }
    // The size the plan takes, then a disk that holds all but its last bytes.
    plandatei.speicherdateiname = ordner.filePath(QStringLiteral("probe.zez"));
    ASSERT_TRUE(pladateischreiben());
    // The size is measured with a trial save of the same drawing. Both saves have to give the same
    // length, or the limit below would not fall just before the end.
    const qint64 groesse = QFileInfo(plandatei.speicherdateiname).size();
    ASSERT_TRUE(QFile::remove(plandatei.speicherdateiname));
    plandatei.speicherdateiname = name;
    Meldungsskript s;
    // Starts as true, so that the false expected below can come only from the save itself.
    bool geschrieben = true;
    {
        // Five bytes are missing, so nearly the whole plan fits and the error appears only at the
        // end of the writing. The block ends the life of the limit object before the checks run.
        const Dateigrenze grenze(rlim_t(groesse - 5));
        geschrieben = pladateischreiben();
    }
    EXPECT_FALSE(geschrieben);
    EXPECT_EQ(s.texte(), QStringList{QStringLiteral("Das Erstellen der Datei ") + name
                                     + QStringLiteral(" ist fehlgeschlagen!")});
    EXPECT_EQ(dateilesen(name), alt);
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{QStringLiteral("voll.zez")});
}

// --- Preview ----------------------------------------------------------------------

class PlanvorschauTest : public PlanspeichernTest
{
protected:
    void SetUp() override
    {
        PlanspeichernTest::SetUp();
        for (int p = 1; p <= planteilmaximum; ++p)
            global.planteilfolie[p] = 1;
        global.planteilmodus = 1;
        // The kinds of object have to be switched on here so that the preview can draw them; the
        // tests judge the save by the pixels of a line.
        global.liniensichtbar = global.hilfsliniensichtbar = global.markerpunktesichtbar = 1;
        global.flaechensichtbar = global.schraffurensichtbar = global.bemassungensichtbar = 1;
        global.bitmapssichtbar = global.textesichtbar = global.verlaeufesichtbar = global.symbolesichtbar = 1;
        global.stiftbreiten[1] = 0.25;
    }
    // The BMP of the preview block (empty when the file has none).
    static QByteArray vorschaublock(const QByteArray &d)
    {
        Planleser l(d);
        l.positionsetzen(kopf1ende);
        // An end mark straight after the pen widths means there is no preview. The attempt to read
        // it may move the position, so it is set back before the size is read.
        if (l.endmarkelesen())
            return {};
        l.positionsetzen(kopf1ende);
        const int32_t groesse = l.i32();
        QByteArray bmp = l.bytes(groesse);
        EXPECT_TRUE(l.endmarkelesen());
        return bmp;
    }
    // The mask drops the alpha byte, so that just the three colour values are compared.
    static bool weiss(const QImage &b, int x, int y) { return (b.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF; }
};

TEST_F(PlanvorschauTest, GroesseUndZoomFolgenDerGroesserenBlattseite)
{
    struct Fall
    {
        const char *name;
        int32_t breite, hoehe;
        int endpixel; // where the line from the sheet's left edge to x = 1000 mm ends
    };
    // Zoom = the larger side / 168: 1000 mm of a 2000 mm sheet are 84 pixels.
    for (const Fall &f : {Fall{"hoch", 1000, 2000, 84}, Fall{"quer", 4000, 1000, 42}}) {
        SCOPED_TRACE(f.name);
        // Removes the line of the previous case, which would otherwise be drawn into this picture
        // too. The new store also loses its undo step, which therefore has to be set to 1 again
        // for the line to count as live.
        speicher = TObjektspeicher{};
        systemkerninitialisieren();
        speicher.undoschritt = 1;
        // The sheet does not begin at the origin, so the test also shows that its corner is
        // subtracted: x = 500 falls on the left edge, and y = 800 lies 500 mm below the top.
        global.blattx = 500;
        global.blatty = 300;
        global.blattbreite = f.breite;
        global.blatthoehe = f.hoehe;
        // A horizontal line 500 mm below the sheet's top edge.
        linie(1, 1, 1, 500, 800, 1500, 800);
        const QByteArray bmp = vorschaublock(pladateierzeugen());
        ASSERT_GT(bmp.size(), 54);
        EXPECT_EQ(bmp.left(2), QByteArray("BM"));
        EXPECT_EQ(static_cast<uint8_t>(bmp[28]), 24); // bits per pixel
        // A header of 54 bytes and 168 * 168 * 3 = 84672 bytes of pixels. A row has 504 bytes,
        // which divides by 4, so the BMP rows need no padding.
        EXPECT_EQ(bmp.size(), 54 + 168 * 168 * 3);
        const QImage bild = QImage::fromData(bmp, "BMP");
        ASSERT_FALSE(bild.isNull());
        EXPECT_EQ(bild.size(), QSize(168, 168));
        // 500 mm divided by the millimetres per pixel: near row 42 for a larger side of 2000, near
        // row 21 for 4000. The checks beside the line's end leave a few pixels of room for
        // rounding and line width.
        const int zeile = static_cast<int>(500.0 / (std::max(f.breite, f.hoehe) / 168.0));
        EXPECT_FALSE(weiss(bild, 2, zeile));
        EXPECT_FALSE(weiss(bild, f.endpixel - 2, zeile));
        EXPECT_TRUE(weiss(bild, f.endpixel + 3, zeile));
        EXPECT_TRUE(weiss(bild, 2, zeile + 10));
        // This corner lies outside the sheet in both cases, as the shorter side fills only part of
        // the square; it has to be white as well.
        EXPECT_TRUE(weiss(bild, 167, 167));
    }
}

TEST_F(PlanvorschauTest, EbenenexportZeigtNurDieAktiveEbene)
{
    planteilanlegen(2, {1});
    global.blattbreite = global.blatthoehe = 168; // one millimetre per pixel
    // The line is on layer 2 while layer 1 is active, so it has to show in the normal preview and
    // vanish in the one for the layer export.
    linie(1, 2, 1, 10, 50, 100, 50);
    global.planteilanzeige[1] = 1;

    QImage bild = QImage::fromData(vorschaublock(pladateierzeugen()), "BMP");
    ASSERT_FALSE(bild.isNull());
    EXPECT_FALSE(weiss(bild, 50, 50));

    darstellbarkeit.exportnurebene = 1;
    bild = QImage::fromData(vorschaublock(pladateierzeugen()), "BMP");
    ASSERT_FALSE(bild.isNull());
    EXPECT_TRUE(weiss(bild, 50, 50));
    // The display is put back.
    EXPECT_EQ(global.planteilmodus, 1);

    darstellbarkeit.exportnurebene = 0;
    darstellbarkeit.exportnurfolie = 1;
    pladateierzeugen();
    EXPECT_EQ(global.planteilmodus, 1);
    // The sub-layer export has to leave the display kind of the layer as it was, too, or saving an
    // export would change what the user sees.
    EXPECT_EQ(global.planteilanzeige[1], 1);
}

} // namespace
