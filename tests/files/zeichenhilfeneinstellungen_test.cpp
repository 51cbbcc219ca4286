// Settings groups of the drawing aids, display colours, grey display, guide
// lines, multi-line tool and clipboard mode: defaults without a file, round
// trips, damaged values and both decimal separators.
#include <gtest/gtest.h>

#include "einstellungstest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "files/einstellungsdatei.h"
#include "files/zeichenhilfeneinstellungen.h"
#include "kernel/speicher/global.h"
#include "platform/meldung.h"
#include "platform/ordner.h"
#include "platform/zahlen.h"

namespace {

// Adds nothing to Einstellungstest; it only gives the tests below a suite name of their own.
class Zeichenhilfeneinstellungen : public Einstellungstest
{
};

TEST_F(Zeichenhilfeneinstellungen, OhneDateiGeltenDieVorgaben)
{
    // Three fields start away from their defaults, so the comparison with a fresh record passes
    // only if loading overwrites what the caller had in them.
    tzeichenhilfen z;
    z.fangradius = 99;
    z.zweitfarbe = 1;
    z.a3 = 1;
    ASSERT_TRUE(zeichenhilfenladen(z));
    EXPECT_EQ(z, tzeichenhilfen{});

    // Applying the record spreads its fields over two places, global and
    // zeichenhilfeneinstellungen; the table below looks up each value where it ends up.
    zeichenhilfenuebernehmen(z);
    const struct
    {
        const char *name;
        // Copied when the table is built, so the table has to stand after
        // zeichenhilfenuebernehmen; a global changed further down would not show here.
        int ist;
        int soll;
    } faelle[] = {
        {"fangaktiv", zeichenhilfeneinstellungen.fangaktiv, 1},
        {"fangradius", global.fangradius, 5},
        {"fangenafap", zeichenhilfeneinstellungen.fangenafap, 1},
        {"fangensfap", zeichenhilfeneinstellungen.fangensfap, 1},
        {"fangensfsp", zeichenhilfeneinstellungen.fangensfsp, 1},
        {"a1 auswahlaktivefolie", global.auswahlaktivefolie, 1},
        {"a2 auswahlsichtbarefolien", global.auswahlsichtbarefolien, 1},
        {"a3 auswahlsichtbareplanteile", global.auswahlsichtbareplanteile, 0},
        {"a4 anklickenaktivieren", global.anklickenaktivieren, 1},
        {"a5 auswahlbereichfrei", global.auswahlbereichfrei, 0},
        {"a6 hilfsgeradennichtmarkieren", global.hilfsgeradennichtmarkieren, 0},
        {"koordinatenanzeige", zeichenhilfeneinstellungen.koordinatenanzeige, 1},
        {"winkelraster", zeichenhilfeneinstellungen.winkelraster, 0},
        {"blattrand", global.blattrandanzeigen, 1},
        {"heftrand", global.heftrand, 0},
        {"layoutansicht", global.layoutansicht, 1},
        {"editierte Bemaßung", global.editiertebemassunganzeigen, 1},
        {"symbolesichtbar", global.symbolesichtbar, 1},
        {"textvariablenersetzen", global.textvariablenersetzen, 0},
        {"updatesautomatisch", zeichenhilfeneinstellungen.updatesautomatisch, 1},
    };
    // EXPECT lets the loop go on after a wrong row, and f.name tells which one it was, since all
    // rows fail on the same source line.
    for (const auto &f : faelle)
        EXPECT_EQ(f.ist, f.soll) << f.name;
    // Kept out of the table because the step can carry a fraction (the round trip uses 7.5), which
    // the int column could not hold.
    EXPECT_EQ(zeichenhilfeneinstellungen.winkelschritt, 15.0f);
    EXPECT_EQ(global.zweitfarbe, 16581375u);

    // "Darstellung": red crosshair, red reference point, blue drawing, no tint.
    global.markierungsfarbe = 0;
    // Like the tint above, preset to 0 because its default is another number: the 2 and the 3
    // expected below can only come from darstellungladen.
    zeichenhilfeneinstellungen.vorschaufarbe = 0;
    ASSERT_TRUE(darstellungladen());
    EXPECT_EQ(zeichenhilfeneinstellungen.fadenkreuzfarbe, 0);
    EXPECT_EQ(zeichenhilfeneinstellungen.referenzpunktfarbe, 0);
    EXPECT_EQ(zeichenhilfeneinstellungen.vorschaufarbe, 2);
    EXPECT_EQ(global.markierungsfarbe, 3);
    EXPECT_EQ(zeichenhilfeneinstellungen.bildaufbauoptimiert, 0);

    uint8_t g[4] = {7, 7, 7, 7};
    ASSERT_TRUE(grauwerteladen(g[0], g[1], g[2], g[3]));
    // The bytes are added as int, so the sum cannot wrap; it is 0 only when all four sevens have
    // been replaced by 0.
    EXPECT_EQ(g[0] + g[1] + g[2] + g[3], 0);
    EXPECT_EQ(zeichenhilfeneinstellungen.hilfslinienabstand, 1.0);
    EXPECT_EQ(zeichenhilfeneinstellungen.konstruktionsabstand, 1.0);
    EXPECT_EQ(zeichenhilfeneinstellungen.konstruktionswinkel, 45.0);
    EXPECT_EQ(zeichenhilfeneinstellungen.konstruktionsteiler, 50.0);

    thilfslinien h{1, 0, 255, 1.0, 2.0};
    ASSERT_TRUE(hilfslinienladen(h));
    EXPECT_EQ(h, thilfslinien{});

    zeichenhilfeneinstellungen.clipboardexport = 2;
    ASSERT_TRUE(clipboardmodusladen());
    EXPECT_EQ(zeichenhilfeneinstellungen.clipboardexport, 0);

    // -1.0 is none of the defaults, so a slot that loading skips stands out in the comparison of
    // all six.
    zeichenhilfeneinstellungen.mehrfachlinienabstand.fill(-1.0);
    ASSERT_TRUE(mehrfachlinienladen());
    const std::array<double, 6> abstaende{0.0, 50.0, 100.0, 150.2, 250.0, 300.0};
    EXPECT_EQ(zeichenhilfeneinstellungen.mehrfachlinienabstand, abstaende);
    // A missing file counts as a normal first start and not as damage: every load returns true and
    // the fault flag stays down.
    EXPECT_FALSE(zeichenhilfeneinstellungen.ladefehler);
    EXPECT_FALSE(QFile::exists(inipfadermitteln())) << "loading must not create the file";
}

TEST_F(Zeichenhilfeneinstellungen, RundlaufBehaeltJedenWert)
{
    for (QChar t : {QLatin1Char(','), QLatin1Char('.')}) {
        SCOPED_TRACE(QString(t).toStdString());
        dezimaltrennersetzen(t);
        // Without this the second pass could read what the first one saved, and a save that writes
        // nothing would go unnoticed.
        QFile::remove(inipfadermitteln());
        zuruecksetzen();

        // The values are chosen away from the defaults, for example radius 12 against 5 and step
        // 7.5 against 15. A key that is not written, or not read back, then returns as its default
        // and breaks the comparison of the whole record.
        tzeichenhilfen z;
        z.koordinatenanzeige = 2;
        z.groessenangabenanzeigen = 0;
        z.fadenkreuzanzeigen = 0;
        z.nullpunktsichtbar = 0;
        z.blattrandanzeigen = 0;
        z.heftrandlinks = 1;
        z.layoutansicht = 0;
        z.rasterabstandx = 12.5;
        z.rasterabstandy = 0.125;
        z.rasterwinkel = 33.25;
        z.rasterabsolut = 1;
        z.winkelraster = 1;
        z.winkelschritt = 7.5;
        z.winkelrasterimmer = 1;
        z.laengenraster = 1;
        z.fangaktiv = 0;
        z.fangradius = 12;
        z.fangenafap = 0;
        z.fangensfap = 0;
        z.fangensfsp = 0;
        z.a1 = 0;
        z.a2 = 0;
        z.a3 = 1;
        z.a4 = 0;
        z.a5 = 1;
        z.a6 = 1;
        z.editiertebemassunganzeigen = 0;
        z.symbolesichtbar = 0;
        z.platzhalter = 1;
        z.farbe = 0x00FF8040u;
        z.zweitfarbe = 0x80000005u; // a system colour stays as it is
        z.referenzpunktanzeigen = 0;
        // Not a field of the record: zeichenhilfenspeichern takes it from the settings object, and
        // zeichenhilfenladen puts it back there, so it is checked apart from the record.
        zeichenhilfeneinstellungen.updatesautomatisch = 0;
        ASSERT_TRUE(zeichenhilfenspeichern(z));

        // Stands between saving and loading so that the values checked next come from the file and
        // are not left over in memory. The file has to survive this call, which is why the loop
        // removes it separately at its start.
        zuruecksetzen();
        tzeichenhilfen geladen;
        ASSERT_TRUE(zeichenhilfenladen(geladen));
        EXPECT_EQ(geladen, z);
        EXPECT_EQ(zeichenhilfeneinstellungen.updatesautomatisch, 0);

        // Record -> globals -> record gives the same record back.
        zeichenhilfenuebernehmen(geladen);
        EXPECT_EQ(zeichenhilfenerfassen(), z);

        zeichenhilfeneinstellungen.fadenkreuzfarbe = 3;
        zeichenhilfeneinstellungen.referenzpunktfarbe = 1;
        zeichenhilfeneinstellungen.vorschaufarbe = 0;
        zeichenhilfeneinstellungen.bildaufbauoptimiert = 1;
        global.markierungsfarbe = 1;
        ASSERT_TRUE(darstellungspeichern());
        ASSERT_TRUE(grauwertespeichern(1, 0, 1, 1));
        // These four are set after grauwertespeichern has run, so one of the saves that follow has
        // to carry them into the file. Keep them ahead of hilfslinienspeichern.
        zeichenhilfeneinstellungen.hilfslinienabstand = 2.5;
        zeichenhilfeneinstellungen.konstruktionsabstand = 0.75;
        zeichenhilfeneinstellungen.konstruktionswinkel = 30.5;
        // 33.3 has no exact binary form and is compared with EXPECT_EQ after the reload, so the
        // file text needs enough digits to give back the same double. Values such as 2.5 or 0.75
        // would pass with very few.
        zeichenhilfeneinstellungen.konstruktionsteiler = 33.3;
        const thilfslinien h{3, 0, 0x123456u, 12.5, 22.5};
        ASSERT_TRUE(hilfslinienspeichern(h));
        zeichenhilfeneinstellungen.clipboardexport = 1;
        ASSERT_TRUE(clipboardmodusspeichern());

        zuruecksetzen();
        ASSERT_TRUE(darstellungladen());
        EXPECT_EQ(zeichenhilfeneinstellungen.fadenkreuzfarbe, 3);
        EXPECT_EQ(zeichenhilfeneinstellungen.referenzpunktfarbe, 1);
        EXPECT_EQ(zeichenhilfeneinstellungen.vorschaufarbe, 0);
        EXPECT_EQ(zeichenhilfeneinstellungen.bildaufbauoptimiert, 1);
        EXPECT_EQ(global.markierungsfarbe, 1);
        thilfslinien hg;
        ASSERT_TRUE(hilfslinienladen(hg));
        EXPECT_EQ(hg, h);
        uint8_t g[4] = {};
        ASSERT_TRUE(grauwerteladen(g[0], g[1], g[2], g[3]));
        // The extra parentheses keep the commas inside the braces from being taken as separators
        // between macro arguments.
        EXPECT_EQ((std::array<uint8_t, 4>{g[0], g[1], g[2], g[3]}), (std::array<uint8_t, 4>{1, 0, 1, 1}));
        EXPECT_EQ(zeichenhilfeneinstellungen.hilfslinienabstand, 2.5);
        EXPECT_EQ(zeichenhilfeneinstellungen.konstruktionsabstand, 0.75);
        EXPECT_EQ(zeichenhilfeneinstellungen.konstruktionswinkel, 30.5);
        EXPECT_EQ(zeichenhilfeneinstellungen.konstruktionsteiler, 33.3);
        ASSERT_TRUE(clipboardmodusladen());
        EXPECT_EQ(zeichenhilfeneinstellungen.clipboardexport, 1);
    }
    // Keys with umlauts are stored in Windows-1252.
    const QByteArray datei = dateilesen();
    // The literal is split after \xDF because a hex escape takes in every hex digit that follows,
    // and the "e" of "enangaben" is one. "Prim\xE4rfarbe" needs no split, as "r" is not a hex
    // digit. Only the file of the last pass is looked at.
    EXPECT_TRUE(datei.contains("Gr\xF6\xDF" "enangaben=0")) << datei.constData();
    EXPECT_TRUE(datei.contains("Prim\xE4rfarbe=")) << datei.constData();
}

TEST_F(Zeichenhilfeneinstellungen, OrthogonalWirdAusgeschaltetGespeichert)
{
    // The switch is dropped at each of the three stages. Here it is on in the settings, yet the
    // captured record has it off.
    zeichenhilfeneinstellungen.orthogonal = 1;
    EXPECT_EQ(zeichenhilfenerfassen().orthogonal, 0);

    // Handing over a record with the switch on goes round the capture step, so the save itself has
    // to write the 0.
    tzeichenhilfen z;
    z.orthogonal = 1;
    ASSERT_TRUE(zeichenhilfenspeichern(z));
    EXPECT_TRUE(dateilesen().contains("Orthogonal=0\r\n"));
    tzeichenhilfen geladen;
    // Preset to 1 so that the 0 below must have been written by the load.
    geladen.orthogonal = 1;
    ASSERT_TRUE(zeichenhilfenladen(geladen));
    EXPECT_EQ(geladen.orthogonal, 0);
}

TEST_F(Zeichenhilfeneinstellungen, SpeicherreihenfolgeUndHilfslinienfarbeAlsRgb)
{
    ASSERT_TRUE(zeichenhilfenspeichern(tzeichenhilfen{}));
    const QByteArray d = dateilesen();
    // Gives the byte offset of the first hit in the raw file, so comparing two offsets compares
    // the order of keys, even across sections. Umlauts therefore have to be spelled as their
    // Windows-1252 bytes.
    const auto stelle = [&](const char *s) { return d.indexOf(s); };
    EXPECT_LT(stelle("Gruppen="), stelle("Projektdaten="));
    EXPECT_LT(stelle("Projektdaten="), stelle("Prim\xE4rfarbe="));
    EXPECT_LT(stelle("Sekund\xE4rfarbe="), stelle("[Updates]"));

    thilfslinien h;
    h.farbe = 0x80000005u; // system colour: stored as its RGB value
    ASSERT_TRUE(hilfslinienspeichern(h));
    thilfslinien geladen;
    ASSERT_TRUE(hilfslinienladen(geladen));
    // Only the top bit, the mark of a system colour, is tested, because the RGB value behind it
    // depends on the machine. The second colour of the drawing aids is treated differently and
    // keeps 0x80000005 in the round trip.
    EXPECT_EQ(geladen.farbe & 0x80000000u, 0u);
}

TEST_F(Zeichenhilfeneinstellungen, StillisteMitZweiEintraegenAendertNurZweiLinien)
{
    auto &m = zeichenhilfeneinstellungen;
    m.mehrfachlinienstil = {9, 9, 9, 9, 9, 9};
    m.mehrfachlinienfarbe = {7, 7, 7, 7, 7, 7};
    // A short list overwrites only as many slots as it has items: "2;2;" changes two styles and
    // leaves four nines, "255;" changes one colour. The closing semicolon does not start a
    // further, empty item.
    dateischreiben("[Mehrfachlinien]\r\nStil=2;2;\r\nFarbe=255;\r\ndarstellen=0;1;0;\r\n");
    ASSERT_TRUE(mehrfachlinienladen());
    EXPECT_EQ(m.mehrfachlinienstil, (std::array<uint8_t, 6>{2, 2, 9, 9, 9, 9}));
    EXPECT_EQ(m.mehrfachlinienfarbe, (std::array<uint32_t, 6>{255, 7, 7, 7, 7, 7}));
    EXPECT_EQ(m.mehrfachliniendarstellen, (std::array<uint8_t, 6>{0, 1, 0, 1, 1, 1}));
    // Neither a short list nor a key that is absent, such as Abstand here, counts as damage.
    EXPECT_FALSE(m.ladefehler);
}

// One value that does not convert takes its key's default; everything else
// is read and the start-up learns of the fault.
TEST_F(Zeichenhilfeneinstellungen, BeschaedigterWertFaelltAufSeineVorgabeZurueck)
{
    struct Fall
    {
        const char *name;
        QByteArray datei;
        QString schluessel;
    };
    // Follows the bad line in each case, so these three values arrive only if reading goes on
    // after the fault.
    const QByteArray rest = "Rasterabstand=7,5\r\na3=1\r\nPrim\xE4rfarbe=255\r\n";
    // Three ways to fail: a word, a fraction for a whole number, and a number with text behind it.
    // Read in part, "1,5" and "15 Grad" would give 1 and 15, the same as their defaults, so for
    // these two only the fault flag and the recorded key show that the value was refused.
    const Fall faelle[] = {
        {"Fangradius", "[Zeichenhilfen]\r\nFangradius=fuenf\r\n" + rest, "Zeichenhilfen/Fangradius"},
        {"Koordinaten", "[Zeichenhilfen]\r\nKoordinaten in=1,5\r\n" + rest, "Zeichenhilfen/Koordinaten in"},
        {"Schrittweite", "[Zeichenhilfen]\r\nSchrittweite=15 Grad\r\n" + rest, "Zeichenhilfen/Schrittweite"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        // The list of bad keys is compared with exactly one entry, so a key left from the case
        // before would fail the next one.
        zuruecksetzen();
        dateischreiben(f.datei);
        tzeichenhilfen z;
        // Zero is the default of none of these three, so 5, 1 and 15 must be written by the load,
        // both for the damaged key and for the two that are absent.
        z.fangradius = 0;
        z.koordinatenanzeige = 0;
        z.winkelschritt = 0;
        // A damaged value does not make the load return false; it is reported through ladefehler
        // and fehlerschluessel.
        ASSERT_TRUE(zeichenhilfenladen(z));
        EXPECT_EQ(z.fangradius, 5);
        EXPECT_EQ(z.koordinatenanzeige, 1);
        EXPECT_EQ(z.winkelschritt, 15.0);
        EXPECT_EQ(z.rasterabstandx, 7.5);
        EXPECT_EQ(z.a3, 1);
        EXPECT_EQ(z.farbe, 255u);
        EXPECT_EQ(z.fangaktiv, 1);
        EXPECT_TRUE(zeichenhilfeneinstellungen.ladefehler);
        EXPECT_EQ(zeichenhilfeneinstellungen.fehlerschluessel, QStringList{f.schluessel});
    }

    zuruecksetzen();
    dateischreiben("[Hilfslinien]\r\nArt=2\r\nFarbe=rot\r\nWinkel=30\r\n");
    thilfslinien h;
    h.farbe = 99;
    ASSERT_TRUE(hilfslinienladen(h));
    EXPECT_EQ(h.stil, 2);
    // The unreadable "rot" ends at the default 0 and does not leave the caller's 99 in place,
    // while the keys before and after it are read.
    EXPECT_EQ(h.farbe, 0u);
    EXPECT_EQ(h.winkel, 30.0);
    EXPECT_TRUE(zeichenhilfeneinstellungen.ladefehler);

    // A bad list item gives that list its default; the lists after it load.
    zuruecksetzen();
    dateischreiben("[Mehrfachlinien]\r\nAbstand=5;x;\r\nStift=4;4;\r\n");
    auto &m = zeichenhilfeneinstellungen;
    m.mehrfachlinienabstand.fill(-1.0);
    ASSERT_TRUE(mehrfachlinienladen());
    // The valid 5 in front of the "x" is lost too: one bad item discards the whole list, whereas a
    // list that is merely short keeps its items.
    EXPECT_EQ(m.mehrfachlinienabstand, (std::array<double, 6>{0.0, 50.0, 100.0, 150.2, 250.0, 300.0}));
    EXPECT_EQ(m.mehrfachlinienstift, (std::array<uint8_t, 6>{4, 4, 1, 1, 1, 1}));
    EXPECT_EQ(m.fehlerschluessel, QStringList{QStringLiteral("Mehrfachlinien/Abstand")});
}

TEST_F(Zeichenhilfeneinstellungen, KommaUndPunktLesenGleich)
{
    for (QChar t : {QLatin1Char(','), QLatin1Char('.')}) {
        dezimaltrennersetzen(t);
        for (const char *wert : {"2.5", "2,5"}) {
            SCOPED_TRACE(std::string(1, t.toLatin1()) + " " + wert);
            zuruecksetzen();
            // List items are split at semicolons only, so the comma in "150,200" is a decimal mark
            // and the second distance becomes 150.2, not two items and not 150200.
            dateischreiben(QByteArray("[Zeichenhilfen]\r\nRasterabstand=") + wert + "\r\nSchrittweite=" + wert +
                           "\r\n[Hilfslinien]\r\nTeilung=" + wert + "\r\nkwinkel=" + wert +
                           "\r\n[Mehrfachlinien]\r\nAbstand=" + wert + ";150,200;\r\n");
            tzeichenhilfen z;
            ASSERT_TRUE(zeichenhilfenladen(z));
            EXPECT_EQ(z.rasterabstandx, 2.5);
            EXPECT_EQ(z.winkelschritt, 2.5);
            thilfslinien h;
            ASSERT_TRUE(hilfslinienladen(h));
            EXPECT_EQ(h.teilung, 2.5);
            uint8_t g[4];
            ASSERT_TRUE(grauwerteladen(g[0], g[1], g[2], g[3]));
            // Checked only after both hilfslinienladen and grauwerteladen have run; the four grey
            // values themselves do not matter here.
            EXPECT_EQ(zeichenhilfeneinstellungen.konstruktionswinkel, 2.5);
            ASSERT_TRUE(mehrfachlinienladen());
            EXPECT_EQ(zeichenhilfeneinstellungen.mehrfachlinienabstand[0], 2.5);
            EXPECT_DOUBLE_EQ(zeichenhilfeneinstellungen.mehrfachlinienabstand[1], 150.2);
            EXPECT_FALSE(zeichenhilfeneinstellungen.ladefehler);
        }
    }
}

TEST_F(Zeichenhilfeneinstellungen, UnbrauchbareAuswahlwerteUndHilfslinienstil)
{
    // These are readable numbers outside the permitted choices: 9, -1 and 7 fall back to 0, 3 and
    // 0, while the permitted 1 for Objekte is kept.
    dateischreiben("[Darstellung]\r\nFadenkreuz=9\r\nMarkierung=-1\r\nObjekte=1\r\n"
                   "[Clipboard]\r\nClipboardexport=7\r\n[Hilfslinien]\r\nArt=40\r\n");
    ASSERT_TRUE(darstellungladen());
    EXPECT_EQ(zeichenhilfeneinstellungen.fadenkreuzfarbe, 0);
    EXPECT_EQ(global.markierungsfarbe, 3);
    EXPECT_EQ(zeichenhilfeneinstellungen.vorschaufarbe, 1);
    ASSERT_TRUE(clipboardmodusladen());
    EXPECT_EQ(zeichenhilfeneinstellungen.clipboardexport, 0);
    thilfslinien h;
    ASSERT_TRUE(hilfslinienladen(h));
    // The line style is checked after this step and not in the loaded record: the 40 from the file
    // has become 5 once it is in global.
    hilfslinienuebernehmen(h);
    EXPECT_EQ(global.hilfslinienstil, 5);
    EXPECT_EQ(zeichenhilfeneinstellungen.konstruktionswinkel, 45.0);
    EXPECT_EQ(zeichenhilfeneinstellungen.konstruktionsteiler, 50.0);
}

TEST_F(Zeichenhilfeneinstellungen, FehlgeschlagenesSpeichernWirdEinmalGemeldet)
{
    // A folder in place of the settings file: the file cannot be written.
    ASSERT_TRUE(QDir().mkpath(inipfadermitteln()));
    // Has to exist before the first save, because the messages shown from here on are counted
    // through it.
    Meldungsskript skript;
    EXPECT_FALSE(zeichenhilfenspeichern(tzeichenhilfen{}));
    EXPECT_FALSE(darstellungspeichern());
    EXPECT_FALSE(grauwertespeichern(0, 0, 0, 0));
    EXPECT_FALSE(hilfslinienspeichern(thilfslinien{}));
    EXPECT_FALSE(clipboardmodusspeichern());
    // Five saves fail and each returns false, but the user is told once. ASSERT stops the test
    // here if the list is empty, as front() needs an element.
    ASSERT_EQ(skript.texte().size(), 1);
    EXPECT_EQ(skript.texte().front(),
              QStringLiteral("Die Einstellungen konnten nicht gespeichert werden: ") + inipfadermitteln());
}

} // namespace
