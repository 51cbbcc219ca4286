// Tool, dimension and text settings in the user's settings file: defaults,
// round trips, the dimension bit sets and spacing copies, damaged values and
// failed saves.
#include <gtest/gtest.h>

#include "einstellungstest.h"

#include <QFile>
#include <QTemporaryDir>

#include "files/einstellungsdatei.h"
#include "files/werkzeugeinstellungen.h"
#include "input/werkzeugoptionen.h"
#include "kernel/konstruktion/abrunden.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/zeichenhilfen.h"
#include "platform/inidatei.h"
#include "platform/meldung.h"
#include "platform/ordner.h"
#include "platform/zahlen.h"
#include "tools/flaechenmessung.h"
#include "kernel/auswahl/darstellbarkeit.h"

namespace {

// Runs the dimension, tool and program-value loads and saves against one settings file and
// compares what arrives. Some values travel in the records tvermassungsdaten and twerkzeugdaten
// and reach the shared state only through the matching "uebernehmen" call; others, such as the
// prefix text or the plaster thickness, are written by the loaders straight into globals. Tests
// therefore first set those globals or write raw file bytes, then load, then compare. The order of
// the loads matters, because two of them write the same plaster thickness.
class Werkzeugeinstellungen : public Einstellungstest
{
protected:
    // The start-up order of the three loads of this group.
    static void allesladen(tvermassungsdaten &vermassung, twerkzeugdaten &werkzeug)
    {
        // The dimension load goes first and the program values last, since both write
        // flaechenoptionen.putzstaerke and the later one decides. A failed ASSERT_TRUE leaves only
        // this helper, so the calling test goes on with whatever has been loaded by then.
        ASSERT_TRUE(vermassungladen(vermassung));
        vermassungsdatenuebernehmen(vermassung);
        ASSERT_TRUE(werkzeugwerteladen(werkzeug));
        werkzeugdatenuebernehmen(werkzeug);
        ASSERT_TRUE(programmwerteladen(QStringLiteral("FangenButtons"), zeichenhilfeneinstellungen.fangenbuttonsunten));
    }
};

// A record whose every field differs from the built-in values, so that a
// field the loader forgets shows.
tvermassungsdaten fremdevermassung()
{
    // The fractions are all exact in binary (3.25, 2.75, 1.75 and so on), so a float field widened
    // to double still equals its literal. A value like 0.1 would not: 0.1f as a double is about
    // 0.1000000015, too far off for EXPECT_DOUBLE_EQ. Keep to such values when adding fields.
    tvermassungsdaten d;
    d.nachkommastellen = 2;
    d.textmanuell = 1;
    d.masslinienueberstand = 3.25f;
    d.masslinienstift = 7;
    d.hilfslinienstift = 8;
    d.masslinienstil = 5;
    d.hilfslinienlaenge = -1.0f;
    d.hilfslinienueberstand = 4.5f;
    d.begrenzungsgroesse = 2.75f;
    d.begrenzungsstift = 9;
    d.symbollaenge = 12.5;
    d.texthoehe = 5.25f;
    d.toleranzhoehe = 1.75f;
    d.schriftart = QStringLiteral("Liberation Sans Narrow");
    // Three different bytes, so a colour that comes back with its outer bytes swapped, 0x563412,
    // does not pass.
    d.editfarbe = 0x123456;
    d.editdrucken = 1;
    d.texthoeheabhaengig = 1;
    d.masslinienabstand = 7.5;
    d.textlage = 2;
    // 0xA5 sets bits 0, 2, 5 and 7, and tol = 5 sets bits 0 and 2. Set and clear bits are mixed,
    // so a lost or shifted bit changes the number.
    d.flags = 0xA5;
    d.tol = 5;
    // The tolerances are text, not numbers: the comma has to come back as it stands even when the
    // decimal separator changes between saving and loading. The "ä" in the lower one also takes a
    // non-ASCII character through the file.
    d.toleranzoben = QStringLiteral("+0,2");
    d.toleranzunten = QStringLiteral("-0,1 ä");
    // Has to equal masslinienabstand. The defaults hold a single spacing, and
    // vermassungsdatenfuellen() writes it into both fields, so two different numbers here could
    // not survive the way through massvorgaben and back.
    d.masslinienabstand2 = 7.5;
    d.begrenzungsart = 3;
    d.kotengroesse = 6.5;
    return d;
}

// Uses EXPECT throughout, so one run lists every differing field. Float fields are compared with
// float tolerance and double fields with double tolerance. A field added to the record needs a
// line here and a value in fremdevermassung(), otherwise its loss goes unnoticed.
void vermassunggleich(const tvermassungsdaten &a, const tvermassungsdaten &b)
{
    EXPECT_EQ(a.nachkommastellen, b.nachkommastellen);
    EXPECT_EQ(a.textmanuell, b.textmanuell);
    EXPECT_FLOAT_EQ(a.masslinienueberstand, b.masslinienueberstand);
    EXPECT_EQ(a.masslinienstift, b.masslinienstift);
    EXPECT_EQ(a.hilfslinienstift, b.hilfslinienstift);
    EXPECT_EQ(a.masslinienstil, b.masslinienstil);
    EXPECT_FLOAT_EQ(a.hilfslinienlaenge, b.hilfslinienlaenge);
    EXPECT_FLOAT_EQ(a.hilfslinienueberstand, b.hilfslinienueberstand);
    EXPECT_FLOAT_EQ(a.begrenzungsgroesse, b.begrenzungsgroesse);
    EXPECT_EQ(a.begrenzungsstift, b.begrenzungsstift);
    EXPECT_DOUBLE_EQ(a.symbollaenge, b.symbollaenge);
    EXPECT_FLOAT_EQ(a.texthoehe, b.texthoehe);
    EXPECT_FLOAT_EQ(a.toleranzhoehe, b.toleranzhoehe);
    EXPECT_EQ(a.schriftart, b.schriftart);
    EXPECT_EQ(a.editfarbe, b.editfarbe);
    EXPECT_EQ(a.editdrucken, b.editdrucken);
    EXPECT_EQ(a.texthoeheabhaengig, b.texthoeheabhaengig);
    EXPECT_DOUBLE_EQ(a.masslinienabstand, b.masslinienabstand);
    EXPECT_EQ(a.textlage, b.textlage);
    EXPECT_EQ(a.flags, b.flags);
    EXPECT_EQ(a.tol, b.tol);
    EXPECT_EQ(a.toleranzoben, b.toleranzoben);
    EXPECT_EQ(a.toleranzunten, b.toleranzunten);
    EXPECT_DOUBLE_EQ(a.masslinienabstand2, b.masslinienabstand2);
    EXPECT_EQ(a.begrenzungsart, b.begrenzungsart);
    EXPECT_DOUBLE_EQ(a.kotengroesse, b.kotengroesse);
}

// Shows that a load with missing keys overwrites its targets with the defaults instead of leaving
// the old contents in place. A setting that already held its default would pass even if the loader
// never touched it.
TEST_F(Werkzeugeinstellungen, OhneDateiGeltenAlleVorgaben)
{
    // Every setting starts away from its built-in value.
    tvermassungsdaten vermassung = fremdevermassung();
    // The order is abrundungsradius, fasenlaenge, blinkmodus, farbe, nuraktive. Each value differs
    // from the default expected in the table below, for example 255 against 65280 for the colour.
    twerkzeugdaten werkzeug{1.0, 2.0, 1, 255, 1};
    TWerkzeugeinstellungen &w = werkzeugeinstellungen;
    zeichenhilfeneinstellungen.fangenbuttonsunten.fill(1);
    w.deffontname = w.deftextheigth = w.zeilenbreite = w.zeilenabstand = w.absatzformat = QStringLiteral("x");
    w.editorzoom = 1;
    w.farbe1 = w.farbe2 = 9;
    flaechenoptionen.umfang = flaechenoptionen.putzabzug = true;
    flaechenoptionen.putzstaerke = 9;
    w.fensterhoehe = 9;
    w.symbolkatalogzeigen = 1;
    // For this switch and for mausradfaktor, 0 is the value away from the default (1 and 3),
    // unlike the switches around them that are set to 1.
    w.gruppenmitnamen = 0;
    w.mausradfaktor = 0;
    w.schutznichtzeichnen = 1;
    abrunden.eigenschaftenuebernehmen = 1;
    darstellbarkeit.keinehilfslinien = darstellbarkeit.keinemarker = 1;
    massvorgaben.auchbeimmessen = massvorgaben.vortextflag = massvorgaben.nachtextflag = 1;
    massvorgaben.vortext = massvorgaben.nachtext = QStringLiteral("x");
    massvorgaben.messtexthoehe = 30;

    // Nothing has been written to the file at this point. The loads still have to return true: a
    // missing file means defaults, not failure.
    allesladen(vermassung, werkzeug);

    // Compares with a default-constructed record, so the defaults in the loader and the initial
    // values in the struct must agree. Changing one without the other fails here.
    vermassunggleich(vermassung, tvermassungsdaten());
    const struct
    {
        // Integers, switches and fractions share one table by going through double, which holds
        // integers of this size exactly. Rows from massvorgaben such as kotengroesse arrive
        // through the dimension record; others, such as messtexthoehe, are not part of that
        // record.
        const char *name;
        double ist;
        double soll;
    } faelle[] = {
        {"Abrundungsradius", werkzeug.abrundungsradius, 5.0},
        {"Fasenlaenge", werkzeug.fasenlaenge, 5.0},
        {"Blinkmodus", double(werkzeug.blinkmodus), 0},
        {"Farbe", double(werkzeug.farbe), 65280},
        {"Nuraktive", double(werkzeug.nuraktive), 0},
        {"Uebernehmen", double(abrunden.eigenschaftenuebernehmen), 0},
        {"werkzeugfarbe", double(objektfarben.werkzeugfarbe), 65280},
        {"Editorzoom", double(w.editorzoom), 5},
        {"Farbe1", double(w.farbe1), 0},
        {"Farbe2", double(w.farbe2), 0},
        {"Umfang", double(flaechenoptionen.umfang), 0},
        {"Putzan", double(flaechenoptionen.putzabzug), 0},
        {"Putz", flaechenoptionen.putzstaerke, 2.0},
        {"Fensterhoehe", w.fensterhoehe, 1000.0},
        {"Symbolkatalog", double(w.symbolkatalogzeigen), 0},
        {"Gruppen mit Namen", double(w.gruppenmitnamen), 1},
        {"Keine Hilfslinien", double(darstellbarkeit.keinehilfslinien), 0},
        {"Keine Marker", double(darstellbarkeit.keinemarker), 0},
        {"Mausradfaktor", double(w.mausradfaktor), 3},
        {"Schutz", double(w.schutznichtzeichnen), 0},
        {"AuchbeimMessen", double(massvorgaben.auchbeimmessen), 0},
        {"messtexthoehe", double(massvorgaben.messtexthoehe), 16},
        {"Vortextflag", double(massvorgaben.vortextflag), 0},
        {"Nachtextflag", double(massvorgaben.nachtextflag), 0},
        {"masslinienabstand", massvorgaben.masslinienabstand, 10.0},
        {"kotengroesse", massvorgaben.kotengroesse, 4.0},
        {"editfarbe", double(massvorgaben.editfarbe), 16711871},
    };
    for (const auto &f : faelle)
        EXPECT_DOUBLE_EQ(f.ist, f.soll) << f.name;
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(zeichenhilfeneinstellungen.fangenbuttonsunten[i], 0) << "Button" << i;
    EXPECT_EQ(w.deffontname, QStringLiteral("Arial"));
    EXPECT_EQ(w.deftextheigth, QStringLiteral("3,5"));
    EXPECT_EQ(w.zeilenbreite, QStringLiteral("150"));
    EXPECT_EQ(w.zeilenabstand, QStringLiteral("100"));
    EXPECT_EQ(w.absatzformat, QStringLiteral("4"));
    EXPECT_TRUE(massvorgaben.vortext.isEmpty());
    EXPECT_TRUE(massvorgaben.nachtext.isEmpty());
    // Absent keys do not count as damaged, so nothing may be reported.
    EXPECT_TRUE(w.ladefehler.isEmpty());
}

TEST_F(Werkzeugeinstellungen, SpeichernUndLadenBehaltenJedenWert)
{
    // Saving happens with the point as separator and loading with the comma. Fractions such as
    // 7.25 or 2135.5 have to come back unchanged, so the stored form must be readable whichever
    // separator is set.
    dezimaltrennersetzen(QLatin1Char('.'));
    const tvermassungsdaten vermassung = fremdevermassung();
    // The last 1 is set on purpose: it has to come back as 0, which shows that nuraktive is not
    // carried over into the next start.
    const twerkzeugdaten werkzeug{7.25, 3.5, 1, 0x00FF00FF, 1};
    massvorgaben.auchbeimmessen = 1;
    massvorgaben.messtexthoehe = 24;
    massvorgaben.vortextflag = 1;
    massvorgaben.nachtextflag = 1;
    // The trailing blank here and the leading blank in nachtext belong to the value, because both
    // texts are joined to a dimension. A save or load that trims values would lose them.
    massvorgaben.vortext = QStringLiteral("ca. ");
    massvorgaben.nachtext = QStringLiteral(" (Rohbaumaß)");
    abrunden.eigenschaftenuebernehmen = 1;
    darstellbarkeit.keinehilfslinien = 1;
    darstellbarkeit.keinemarker = 1;
    TWerkzeugeinstellungen &w = werkzeugeinstellungen;
    // Not symmetric: read backwards the row would be 1,0,1,0,0,1,1,0,1, so a reversed or shifted
    // button order shows.
    zeichenhilfeneinstellungen.fangenbuttonsunten = {1, 0, 1, 1, 0, 0, 1, 0, 1};
    w.deffontname = QStringLiteral("DejaVu Sans");
    // Kept as text, so its comma stays although the separator is a point at this moment.
    w.deftextheigth = QStringLiteral("2,5");
    w.zeilenbreite = QStringLiteral("80");
    w.zeilenabstand = QStringLiteral("120");
    w.absatzformat = QStringLiteral("2");
    w.editorzoom = 7;
    w.farbe1 = 0x0000FF;
    w.farbe2 = 0xABCDEF;
    flaechenoptionen.umfang = true;
    flaechenoptionen.putzabzug = true;
    flaechenoptionen.putzstaerke = 1.5;
    w.fensterhoehe = 2135.5;
    w.symbolkatalogzeigen = 1;
    w.gruppenmitnamen = 0;
    w.mausradfaktor = 5;
    w.schutznichtzeichnen = 1;
    werkzeugoptionen.blattfix = 1;
    w.flaecheninhintergrund = 1;
    w.verlaeufeinhintergrund = 1;
    w.vieleckdefinition = 2;
    w.gefuelltesvieleckdefinition = 1;

    // The three saves write to the same file one after the other. Each has to keep what the
    // earlier ones stored, or the loads below would find defaults in their place.
    ASSERT_TRUE(vermassungspeichern(vermassung));
    ASSERT_TRUE(werkzeugwertespeichern(werkzeug));
    ASSERT_TRUE(programmwertespeichern(QStringLiteral("FangenButtons"), zeichenhilfeneinstellungen.fangenbuttonsunten));
    // A real copy is needed: w is a reference to the global that the load overwrites, so comparing
    // w with itself would prove nothing. The button array is copied for the same reason.
    const TWerkzeugeinstellungen vorher = w;
    const auto fangenvorher = zeichenhilfeneinstellungen.fangenbuttonsunten;

    // The file is read back with the other separator.
    zuruecksetzen();
    dezimaltrennersetzen(QLatin1Char(','));
    tvermassungsdaten geladen;
    twerkzeugdaten werkzeuggeladen;
    allesladen(geladen, werkzeuggeladen);

    vermassunggleich(geladen, vermassung);
    EXPECT_DOUBLE_EQ(werkzeuggeladen.abrundungsradius, 7.25);
    EXPECT_DOUBLE_EQ(werkzeuggeladen.fasenlaenge, 3.5);
    EXPECT_EQ(werkzeuggeladen.blinkmodus, 1);
    EXPECT_EQ(werkzeuggeladen.farbe, 0x00FF00FFu);
    EXPECT_EQ(werkzeuggeladen.nuraktive, 0); // always written as 0
    EXPECT_EQ(abrunden.eigenschaftenuebernehmen, 1);
    EXPECT_EQ(massvorgaben.auchbeimmessen, 1);
    EXPECT_EQ(massvorgaben.messtexthoehe, 24);
    EXPECT_EQ(massvorgaben.vortextflag, 1);
    EXPECT_EQ(massvorgaben.nachtextflag, 1);
    EXPECT_EQ(massvorgaben.vortext, QStringLiteral("ca. "));
    EXPECT_EQ(massvorgaben.nachtext, QStringLiteral(" (Rohbaumaß)"));
    EXPECT_EQ(darstellbarkeit.keinehilfslinien, 1);
    EXPECT_EQ(darstellbarkeit.keinemarker, 1);
    EXPECT_EQ(zeichenhilfeneinstellungen.fangenbuttonsunten, fangenvorher);
    EXPECT_EQ(w.deffontname, vorher.deffontname);
    EXPECT_EQ(w.deftextheigth, vorher.deftextheigth);
    EXPECT_EQ(w.zeilenbreite, vorher.zeilenbreite);
    EXPECT_EQ(w.zeilenabstand, vorher.zeilenabstand);
    EXPECT_EQ(w.absatzformat, vorher.absatzformat);
    EXPECT_EQ(w.editorzoom, 7);
    EXPECT_EQ(w.farbe1, 0x0000FFu);
    EXPECT_EQ(w.farbe2, 0xABCDEFu);
    EXPECT_TRUE(flaechenoptionen.umfang);
    EXPECT_TRUE(flaechenoptionen.putzabzug);
    EXPECT_DOUBLE_EQ(flaechenoptionen.putzstaerke, 1.5);
    EXPECT_DOUBLE_EQ(w.fensterhoehe, 2135.5);
    EXPECT_EQ(w.symbolkatalogzeigen, 1);
    EXPECT_EQ(w.gruppenmitnamen, 0);
    EXPECT_EQ(w.mausradfaktor, 5);
    EXPECT_EQ(w.schutznichtzeichnen, 1);
    EXPECT_TRUE(w.ladefehler.isEmpty());

    // The drawing-option keys are read by the drawing options' loader; here
    // their stored forms.
    const struct
    {
        // These literals are UTF-8 from the source, hence fromUtf8 for the lookup. The values are
        // compared as stored text, not as numbers.
        const char *schluessel;
        const char *wert;
    } projekt[] = {{"Blatt fix", "1"},
                   {"Flächen in Hintergrund", "1"},
                   {"Verläufe in Hintergrund", "1"},
                   {"Vieleck Definition", "2"},
                   {"Gefülltes Vieleck Definition", "1"}};
    for (const auto &p : projekt)
        EXPECT_EQ(gespeichert(QStringLiteral("Projektoptionen"), QString::fromUtf8(p.schluessel)),
                  QString::fromUtf8(p.wert))
            << p.schluessel;
}

// The literals are split after some escapes because a hex escape takes in every hex digit that
// follows. Unsplit, "\xDCbernehmen" would swallow the "be" and "\xDFe" the "e". "\xE4nge" needs no
// split, since "n" is no hex digit.
TEST_F(Werkzeugeinstellungen, UmlautschluesselStehenInWindows1252UndWerdenGelesen)
{
    // Keys with umlauts, colons and "&" as a hand-edited file holds them, one
    // value with a decimal point, one with a comma.
    dateischreiben(QByteArray("[Werkzeugeinstellungen]\r\n"
                              "Abrundungsradius:=7.5\r\n"
                              "Fasenl\xE4nge:=2,25\r\n"
                              "\xDC" "bernehmen=1\r\n"
                              "[Vermassung]\r\n"
                              "Ma\xDFlinien\xDC" "berstand:=0.75\r\n"
                              "Ma\xDFlinienbegrenzungenGr\xF6\xDF" "e:=2,5\r\n"
                              "&Ma\xDFtext automatisch positionieren=1\r\n"
                              "Symboll\xE4nge:=15\r\n"
                              "Texth\xF6he:=4,5\r\n"));
    tvermassungsdaten vermassung;
    twerkzeugdaten werkzeug;
    ASSERT_TRUE(werkzeugwerteladen(werkzeug));
    ASSERT_TRUE(vermassungladen(vermassung));
    EXPECT_DOUBLE_EQ(werkzeug.abrundungsradius, 7.5);
    EXPECT_DOUBLE_EQ(werkzeug.fasenlaenge, 2.25);
    // Goes straight from the load into abrunden; werkzeugdatenuebernehmen() has not been called
    // here.
    EXPECT_EQ(abrunden.eigenschaftenuebernehmen, 1);
    EXPECT_FLOAT_EQ(vermassung.masslinienueberstand, 0.75f);
    EXPECT_FLOAT_EQ(vermassung.begrenzungsgroesse, 2.5f);
    EXPECT_EQ(vermassung.textmanuell, 1);
    EXPECT_DOUBLE_EQ(vermassung.symbollaenge, 15.0);
    EXPECT_FLOAT_EQ(vermassung.texthoehe, 4.5f);

    // Written back, the keys carry the same bytes.
    ASSERT_TRUE(werkzeugwertespeichern(werkzeug));
    ASSERT_TRUE(vermassungspeichern(vermassung));
    // Read as raw bytes, without any decoding. A key written in UTF-8 would hold two bytes for "ä"
    // and not match the single \xE4. The list also names a key the hand-written file lacked,
    // "MaßlinienStift:", which the save adds with its default 3.
    QFile datei(inipfadermitteln());
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray inhalt = datei.readAll();
    for (const char *schluessel : {"Fasenl\xE4nge:=", "\xDC" "bernehmen=1", "Ma\xDFlinien\xDC" "berstand:=",
                                   "Ma\xDFlinienStift:=3", "Ma\xDFhilfslinienL\xE4nge:=",
                                   "Ma\xDFlinienbegrenzungenGr\xF6\xDF" "e:=", "Symboll\xE4nge:=15"})
        EXPECT_TRUE(inhalt.contains(schluessel)) << schluessel;
}

TEST_F(Werkzeugeinstellungen, JedesVermassungsfeldLandetInSeinerVorgabeUndZurueck)
{
    const tvermassungsdaten d = fremdevermassung();
    vermassungsdatenuebernehmen(d);
    const TMassvorgaben &m = massvorgaben;
    // Each field in its own default: a field paired with the wrong partner
    // shows here even when the way back pairs it the same way.
    const struct
    {
        // Some partners have other names, such as symbollaenge with winkelsymbolgroesse or
        // begrenzungsart with masslinienende. flags, tol and masslinienabstand2 have no row
        // because no single default of that name holds them; the comparison after the way back
        // covers them.
        const char *name;
        double ist;
        double soll;
    } faelle[] = {
        {"nachkommastellen", double(m.massnachkommastellen), 2},
        {"textmanuell", double(m.masstextmanuell), 1},
        {"masslinienueberstand", m.masslinienueberstand, 3.25},
        {"masslinienstift", double(m.masslinienstift), 7},
        {"hilfslinienstift", double(m.hilfslinienstift), 8},
        {"masslinienstil", double(m.masslinienstil), 5},
        {"hilfslinienlaenge", m.hilfslinienlaenge, -1.0},
        {"hilfslinienueberstand", m.hilfslinienueberstand, 4.5},
        {"begrenzungsgroesse", m.begrenzungsgroesse, 2.75},
        {"begrenzungsstift", double(m.begrenzungsstift), 9},
        {"symbollaenge", m.winkelsymbolgroesse, 12.5},
        {"texthoehe", m.bemassungtexthoehe, 5.25},
        {"toleranzhoehe", m.bemassungtoleranzhoehe, 1.75},
        {"editfarbe", double(m.editfarbe), 0x123456},
        {"editdrucken", double(m.editdrucken), 1},
        {"texthoeheabhaengig", double(m.mastexthoeheabhaengig), 1},
        {"masslinienabstand", m.masslinienabstand, 7.5},
        {"textlage", double(m.masstextlage), 2},
        {"begrenzungsart", double(m.masslinienende), 3},
        {"kotengroesse", m.kotengroesse, 6.5},
    };
    for (const auto &f : faelle)
        EXPECT_DOUBLE_EQ(f.ist, f.soll) << f.name;
    EXPECT_EQ(m.massschriftart, d.schriftart);
    EXPECT_EQ(m.toleranzoben, d.toleranzoben);
    EXPECT_EQ(m.toleranzunten, d.toleranzunten);
    vermassunggleich(vermassungsdatenfuellen(), d);
}

TEST_F(Werkzeugeinstellungen, BitmengenDerVermassung)
{
    massvorgaben.massradiuszeichen = 1;
    massvorgaben.massbegrenzunggefuellt = 1;
    massvorgaben.masstoleranznichthoch = 1;
    ASSERT_TRUE(vermassungspeichern(vermassungsdatenfuellen()));
    // 132 is 4 + 128: massradiuszeichen is bit 2 and massbegrenzunggefuellt bit 7. The 2 in tol is
    // bit 1, masstoleranznichthoch. Any further switch that was on would raise these sums.
    EXPECT_EQ(gespeichert(QStringLiteral("Vermassung"), QStringLiteral("flags")), QStringLiteral("132"));
    EXPECT_EQ(gespeichert(QStringLiteral("Vermassung"), QStringLiteral("tol")), QStringLiteral("2"));

    // Each bit comes back into its own switch and nowhere else.
    massvorgaben = TMassvorgaben();
    tvermassungsdaten d;
    ASSERT_TRUE(vermassungladen(d));
    vermassungsdatenuebernehmen(d);
    const TMassvorgaben &m = massvorgaben;
    // The array position is the bit number, and sollflags follows the same order: only positions 2
    // and 7 are expected to be set.
    const uint8_t flags[] = {m.masseinheitanzeigen, m.massdezimalenglisch, m.massradiuszeichen,
                             m.massdurchmesserzeichen, m.massdurchmessersymbol, m.massgradzeichen,
                             m.massmzeichen, m.massbegrenzunggefuellt};
    const uint8_t sollflags[] = {0, 0, 1, 0, 0, 0, 0, 1};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(flags[i], sollflags[i]) << "flags bit " << i;
    EXPECT_EQ(m.massplusminuszeichen, 0);
    EXPECT_EQ(m.masstoleranznichthoch, 1);
    EXPECT_EQ(m.masstildezeichen, 0);
}

TEST_F(Werkzeugeinstellungen, MasslinienabstandEntscheidetUeberMlabstand)
{
    massvorgaben.masslinienabstand = 12.5;
    ASSERT_TRUE(vermassungspeichern(vermassungsdatenfuellen()));
    EXPECT_EQ(gespeichert(QStringLiteral("Vermassung"), QStringLiteral("Masslinienabstand")), QStringLiteral("12,5"));
    EXPECT_EQ(gespeichert(QStringLiteral("Vermassung"), QStringLiteral("mlabstand")), QStringLiteral("12,5"));

    // A hand-edited file with differing copies.
    dateischreiben("[Vermassung]\r\nmlabstand=7\r\nMasslinienabstand=12\r\n");
    massvorgaben = TMassvorgaben();
    tvermassungsdaten d;
    ASSERT_TRUE(vermassungladen(d));
    // Loading keeps the two keys apart, 12 in masslinienabstand and 7 in masslinienabstand2. Only
    // the takeover decides, and it uses the first. A record filled from the defaults afterwards
    // carries 12 in both fields again.
    EXPECT_DOUBLE_EQ(d.masslinienabstand, 12.0);
    EXPECT_DOUBLE_EQ(d.masslinienabstand2, 7.0);
    vermassungsdatenuebernehmen(d);
    EXPECT_DOUBLE_EQ(massvorgaben.masslinienabstand, 12.0);
}

TEST_F(Werkzeugeinstellungen, BeschaedigterWertNimmtNurSeineVorgabe)
{
    dateischreiben("[Vermassung]\r\n"
                   "Ma\xDFlinien\xDC" "berstand:=2,0\r\n"
                   "Ma\xDFlinienStift:=dick\r\n"
                   "Ma\xDFlinienHilfslinienstift=6\r\n"
                   "Masslinienabstand=weit\r\n"
                   "kotengroesse=6\r\n"
                   "Vortext=ca.\r\n"
                   "Putz=3\r\n");
    tvermassungsdaten d;
    // Starts at 9 so that the 3 expected below proves the loader wrote the default. An untouched
    // new record would hold 3 anyway.
    d.masslinienstift = 9;
    // Damaged values do not make the load fail; they are reported through the error lists instead.
    ASSERT_TRUE(vermassungladen(d));
    EXPECT_FLOAT_EQ(d.masslinienueberstand, 2.0f); // before the damaged key
    EXPECT_EQ(d.masslinienstift, 3);               // its default only
    EXPECT_EQ(d.hilfslinienstift, 6);              // after it: still read
    EXPECT_DOUBLE_EQ(d.masslinienabstand, 10.0);   // guards itself, not reported
    EXPECT_DOUBLE_EQ(d.kotengroesse, 6.0);
    EXPECT_EQ(massvorgaben.vortext, QStringLiteral("ca."));
    EXPECT_DOUBLE_EQ(flaechenoptionen.putzstaerke, 3.0);
    // The colon belongs to the key, as the line splits at "=". This list holds the bare key, while
    // einstellungsdatei records it with its section in front and also raises a flag.
    EXPECT_EQ(werkzeugeinstellungen.ladefehler, QStringList{QStringLiteral("MaßlinienStift:")});
    EXPECT_TRUE(einstellungsdatei.ladefehler);
    EXPECT_EQ(einstellungsdatei.fehlerschluessel, QStringList{QStringLiteral("Vermassung/MaßlinienStift:")});

    // A later load of the start-up keeps the report for the start-up to show.
    twerkzeugdaten werkzeug;
    ASSERT_TRUE(werkzeugwerteladen(werkzeug));
    EXPECT_EQ(werkzeugeinstellungen.ladefehler, QStringList{QStringLiteral("MaßlinienStift:")});
}

TEST_F(Werkzeugeinstellungen, BeschaedigteProgrammwerte)
{
    dateischreiben("[Texteinstellungen]\r\n"
                   "DefTextHeigth=\r\n"
                   "DefFontName=\r\n"
                   "Editorzoom=gross\r\n"
                   "Farbe1=rot\r\n"
                   "Farbe2=255\r\n"
                   "[Zoom]\r\n"
                   "Mausradfaktor=stark\r\n"
                   "[Schutz]\r\n"
                   "nicht zeichnen=1\r\n"
                   "[Symbolkatalog]\r\n"
                   "zeigen=1\r\n");
    // Called alone, without the dimension and tool loads. Empty texts count like missing ones, so
    // "DefTextHeigth=" gives "3,5".
    ASSERT_TRUE(programmwerteladen(QStringLiteral("FangenButtons"), zeichenhilfeneinstellungen.fangenbuttonsunten));
    const TWerkzeugeinstellungen &w = werkzeugeinstellungen;
    EXPECT_EQ(w.deftextheigth, QStringLiteral("3,5"));
    EXPECT_EQ(w.deffontname, QStringLiteral("Arial"));
    EXPECT_EQ(w.editorzoom, 5);
    EXPECT_EQ(w.farbe1, 0u);
    EXPECT_EQ(w.farbe2, 255u); // the other colour keeps its value
    EXPECT_EQ(w.mausradfaktor, 3);
    EXPECT_EQ(w.schutznichtzeichnen, 1); // read after the damaged key
    EXPECT_EQ(w.symbolkatalogzeigen, 1);
    // The bad Editorzoom and Farbe1 fall back to their defaults silently; of the three unreadable
    // numbers only the wheel factor is reported.
    EXPECT_EQ(w.ladefehler, QStringList{QStringLiteral("Mausradfaktor")});
}

// Both loads supply a default for the same field: the dimension load leaves 5.0, then the program
// values replace it with 2.0. Turning the two calls round would change the starting value.
TEST_F(Werkzeugeinstellungen, PutzOhneSchluesselStartetMitZwei)
{
    tvermassungsdaten d;
    ASSERT_TRUE(vermassungladen(d));
    EXPECT_DOUBLE_EQ(flaechenoptionen.putzstaerke, 5.0);
    ASSERT_TRUE(programmwerteladen(QStringLiteral("FangenButtons"), zeichenhilfeneinstellungen.fangenbuttonsunten));
    EXPECT_DOUBLE_EQ(flaechenoptionen.putzstaerke, 2.0);
}

TEST_F(Werkzeugeinstellungen, FehlgeschlagenesSpeichernWirdEinmalGemeldet)
{
    // The settings folder lies below a plain file: nothing can be written.
    QFile sperre(ordner.filePath(QStringLiteral("datei")));
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.close();
    konfigurationsordnersetzen(ordner.filePath(QStringLiteral("datei/zeravin")));

    // Has to exist before the first save, since it collects the messages. All three saves return
    // false, but only one message appears, so a caller learns of the later failures from the
    // return value alone.
    Meldungsskript skript;
    EXPECT_FALSE(werkzeugwertespeichern(twerkzeugdaten()));
    EXPECT_FALSE(vermassungspeichern(tvermassungsdaten()));
    EXPECT_FALSE(programmwertespeichern(QStringLiteral("FangenButtons"), zeichenhilfeneinstellungen.fangenbuttonsunten));
    // Must be an ASSERT: with no message collected, the access to element 0 below would run past
    // the end.
    ASSERT_EQ(skript.meldungen().size(), 1u);
    EXPECT_EQ(skript.meldungen()[0].text,
              QStringLiteral("Die Einstellungen konnten nicht gespeichert werden: ") + inipfadermitteln());
}

} // namespace
