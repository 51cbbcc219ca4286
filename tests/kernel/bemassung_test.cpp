// Dimension objects: the record accessors and their kind test, storing a
// typed value (and refusing one that is no number), creation from window
// positions with the current settings, loading a dimension with its
// architectural value, and applying the dimension dialog to the selection.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/meldung.h"
#include "platform/zahlen.h"
#include "platform/zustandsanmeldung.h"

namespace {

// What one load hands back.
struct Geladen
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
    uint8_t typ = 0;
};

class BemassungTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        zuruecksetzen();
        systemkerninitialisieren();
        global.zoomfaktor = 1.0;
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
        global.massstab = 1.0;
        global.einheit = 1;
        global.einheitenfaktor = 1.0;
        global.editiertebemassunganzeigen = 1;
    }
    void TearDown() override { zuruecksetzen(); }
    static void zuruecksetzen()
    {
        programmzustandzuruecksetzen();
        massstilpuffer = tmessdaten{};
        dezimaltrennersetzen(QLatin1Char(','));
    }
    // A stamped dimension as the tools make it; 0 when none was created.
    static int32_t mass(uint8_t typ, double x1, double y1, double x2, double y2, double x3, double y3,
                        double x4, double y4, double tx = 0, double ty = 0)
    {
        const int32_t vorher = speicher.objektanzahl;
        bemassungerzeugen(typ, 0x123456, x1, y1, x2, y2, x3, y3, x4, y4, tx, ty);
        if (speicher.objektanzahl == vorher)
            return 0;
        erstellschrittsetzen(speicher.objektanzahl, speicher.undoschritt);
        return speicher.objektanzahl;
    }
    // A distance dimension of the given length along x (measured points = ends).
    static int32_t strecke(double laenge) { return mass(2, 0, 0, laenge, 0, 0, 0, laenge, 0); }
    static tmessdaten &rec(int32_t p) { return *recordlesen<tmessdaten>(p); }
    static Geladen laden(int32_t p, int32_t ox = 0, int32_t oy = 0)
    {
        Geladen g;
        bemassungberechnen(p, ox, oy, g.x1, g.y1, g.x2, g.y2, g.x3, g.y3, g.x4, g.y4, g.typ);
        return g;
    }
};

// --- Accessors -------------------------------------------------------------

TEST_F(BemassungTest, ZugriffeSetzenUndLesenDieFelder)
{
    const int32_t p = strecke(100);
    bemassungpunktesetzen(p, 1, 2, 3, 4, 5, 6, 7, 8);
    masstextpositionsetzen(p, 11, 12);
    masszusatzsetzen(p, "ca.", "m", 1, 1);
    masshintergrundsetzen(p, 0xABCDEF);
    kotenbezugsetzen(p, 1);
    ausblendungsetzen(p, 1);
    masstextstilsetzen(p, 5);
    bezugsgroessesetzen(p, 2.5);
    kotengroessesetzen(p, 6.0);

    const tmessdaten &m = rec(p);
    EXPECT_EQ(std::vector<double>({m.x1, m.y1, m.x2, m.y2, m.x3, m.y3, m.x4, m.y4}),
              std::vector<double>({1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(m.textx, 11);
    EXPECT_EQ(m.texty, 12);
    EXPECT_EQ(m.vortext, "ca.");
    EXPECT_EQ(m.nachtext, "m");
    EXPECT_EQ(m.masslinieausblenden, 1);
    EXPECT_EQ(m.textstil, 5);
    EXPECT_EQ(m.bezugsgroesse, 2.5);
    EXPECT_EQ(m.kotengroesse, 6.0);
    uint32_t farbe = 0;
    uint8_t bezug = 0;
    masshintergrundlesen(p, farbe);
    kotenbezuglesen(p, bezug);
    EXPECT_EQ(farbe, 0xABCDEFu);
    EXPECT_EQ(bezug, 1);
    EXPECT_EQ(bemassungstyplesen(p), 2);

    // A flag of 0 clears the text even when one is given.
    masszusatzsetzen(p, "ca.", "m", 0, 1);
    EXPECT_EQ(m.vortext, "");
    EXPECT_EQ(m.nachtext, "m");
}

// On any other entry (and outside the drawing order) the accessors change
// nothing and leave their outputs alone.
TEST_F(BemassungTest, ZugriffeAufAndereEintraegeAendernNichts)
{
    const int32_t masseintrag = strecke(100);
    const int32_t linie = linieerzeugen(1, 0, 0, 0, 10, 0, 0);
    const tliniendaten vorher = *recordlesen<tliniendaten>(linie);
    const tmessdaten massvorher = rec(masseintrag);
    for (int32_t p : {linie, 0, speicher.eintraggesamt + 1}) {
        bemassungpunktesetzen(p, 1, 2, 3, 4, 5, 6, 7, 8);
        masstextpositionsetzen(p, 11, 12);
        masszusatzsetzen(p, "a", "b", 1, 1);
        masshintergrundsetzen(p, 5);
        kotenbezugsetzen(p, 1);
        ausblendungsetzen(p, 1);
        masstextstilsetzen(p, 5);
        bezugsgroessesetzen(p, 2.5);
        kotengroessesetzen(p, 6.0);
        massstileinfuegen(p);
        EXPECT_FALSE(masszahlsetzen(p));
        uint32_t farbe = 77;
        uint8_t bezug = 78;
        masshintergrundlesen(p, farbe);
        kotenbezuglesen(p, bezug);
        EXPECT_EQ(farbe, 77u);
        EXPECT_EQ(bezug, 78);
        EXPECT_EQ(bemassungstyplesen(p), 0);
    }
    const tliniendaten &nachher = *recordlesen<tliniendaten>(linie);
    EXPECT_EQ(std::vector<double>({nachher.x1, nachher.y1, nachher.x2, nachher.y2}),
              std::vector<double>({vorher.x1, vorher.y1, vorher.x2, vorher.y2}));
    EXPECT_EQ(rec(masseintrag).textx, massvorher.textx);
    EXPECT_EQ(rec(masseintrag).x1, massvorher.x1);
}

// --- Typed value -----------------------------------------------------------

struct Masszahlfall
{
    const char *eingabe;
    double einheitenfaktor;
    double ebenenmassstab; // 0: the drawing's scale applies
    double massstab;
    const char *masszahl;
};

class MasszahlTest : public BemassungTest, public ::testing::WithParamInterface<Masszahlfall>
{
};

TEST_P(MasszahlTest, SpeichertDieMasszahlInZeichnungseinheiten)
{
    const Masszahlfall &f = GetParam();
    const int32_t p = strecke(100);
    rec(p).masszahl = "123";
    global.einheitenfaktor = f.einheitenfaktor;
    global.planteilmassstab[1] = f.ebenenmassstab;
    global.massstab = f.massstab;
    massdialog.textx = 40;
    massdialog.texty = 50;
    massvorgaben.toleranzoben = "+0,1";
    massvorgaben.toleranzunten = "-0,2";
    bemassung.masszahlanzeige = f.eingabe;

    EXPECT_TRUE(masszahlsetzen(p));
    const tmessdaten &m = rec(p);
    EXPECT_EQ(m.masszahl, f.masszahl);
    EXPECT_EQ(m.textx, 40);
    EXPECT_EQ(m.texty, 50);
    EXPECT_EQ(m.toleranzoben, "+0,1");
    EXPECT_EQ(m.toleranzunten, "-0,2");
    EXPECT_EQ(global.massstab, f.massstab) << "the drawing scale is restored";
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, MasszahlTest,
    ::testing::Values(
        // 250 m on a layer at 1:50: 250 / 0.001 / 50.
        Masszahlfall{"250", 0.001, 50, 100, "5000"},
        // A layer without a scale of its own: the drawing's.
        Masszahlfall{"12,5", 1, 0, 2, "6,25"},
        Masszahlfall{"12.5", 1, 0, 2, "6,25"},
        // "0" and an empty field bring the measured value back.
        Masszahlfall{"0", 1, 0, 1, ""},
        Masszahlfall{"", 1, 0, 1, ""}));

// A value that is no number is refused with a message; the whole record
// (text position and tolerances included) and the scale stay as they were.
TEST_F(BemassungTest, MasszahlOhneZahlAendertNichts)
{
    const int32_t p = strecke(100);
    tmessdaten &m = rec(p);
    m.masszahl = "123";
    m.textx = 7;
    m.texty = 8;
    m.toleranzoben = "alt";
    global.planteilmassstab[1] = 50;
    global.massstab = 100;
    massdialog.textx = 40;
    massdialog.texty = 50;
    massvorgaben.toleranzoben = "neu";

    for (const char *eingabe : {"abc", "1,2,3", "1e999"}) {
        bemassung.masszahlanzeige = eingabe;
        Meldungsskript skript;
        EXPECT_FALSE(masszahlsetzen(p)) << eingabe;
        EXPECT_EQ(skript.texte(), QStringList{"Die eingegebene Maßzahl ist keine gültige Zahl."});
        EXPECT_EQ(m.masszahl, "123");
        EXPECT_EQ(m.textx, 7);
        EXPECT_EQ(m.texty, 8);
        EXPECT_EQ(m.toleranzoben, "alt");
        EXPECT_EQ(global.massstab, 100);
    }
}

// --- Creation --------------------------------------------------------------

TEST_F(BemassungTest, ErzeugenWandeltFensterkoordinatenUm)
{
    global.zoomfaktor = 2.0;
    speicher.ursprungx = 100;
    speicher.ursprungy = 200;
    global.aktiverplanteil = 5;
    global.aktivefolie = 4;
    bemassung.zusatzwertvorgabe = 3;
    const int32_t p = mass(3, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10);
    ASSERT_EQ(p, 1);
    EXPECT_EQ(objekttyplesen(p), 7);
    const tmessdaten &m = rec(p);
    EXPECT_EQ(std::vector<double>({m.x1, m.y1, m.x2, m.y2, m.x3, m.y3, m.x4, m.y4, m.textx, m.texty}),
              std::vector<double>({102, 204, 106, 208, 110, 212, 114, 216, 118, 220}));
    EXPECT_EQ(m.masstyp, 3);
    EXPECT_EQ(m.farbe, 0x123456u);
    EXPECT_EQ(m.planteil, 5);
    EXPECT_EQ(m.folie, 4);
    EXPECT_EQ(m.zusatzwert, 6) << "scaled for types other than 10 and 11";
    EXPECT_EQ(bemassung.zusatzwertvorgabe, 0);
    EXPECT_EQ(speicher.geaendert, 1);

    // Type 10: x4, y4 are the symbol size, only scaled; the extra value as given.
    bemassung.zusatzwertvorgabe = 3;
    const int32_t w = mass(10, 1, 2, 3, 4, 5, 6, 2.5 / global.zoomfaktor, 0);
    EXPECT_EQ(rec(w).x4, 2.5);
    EXPECT_EQ(rec(w).y4, 0);
    EXPECT_EQ(rec(w).zusatzwert, 3);

    // tx = 0 with ty set: automatic placement.
    const int32_t a = mass(2, 1, 2, 3, 4, 5, 6, 7, 8, 0, 10);
    EXPECT_EQ(rec(a).textx, 0);
    EXPECT_EQ(rec(a).texty, 0);
}

TEST_F(BemassungTest, ErzeugenKopiertDieMassvorgaben)
{
    TMassvorgaben &v = massvorgaben;
    v.masslinienende = 2;
    v.masstextlage = 1;
    v.massnachkommastellen = 3;
    v.massschriftart = "Liberation Sans";
    v.bemassungtexthoehe = 5;
    v.bemassungtoleranzhoehe = 3;
    v.masslinienstil = 4;
    v.masslinienstift = 5;
    v.hilfslinienstift = 6;
    v.begrenzungsstift = 7;
    v.begrenzungsgroesse = 2;
    v.masslinienueberstand = 1;
    v.hilfslinienueberstand = 0.5;
    v.hilfslinienlaenge = -1;
    v.massradiuszeichen = 1;
    v.massdurchmessersymbol = 1;
    v.masstildezeichen = 1;
    v.masskeinenullen = 1;
    v.platzmangelrechts = 1;
    v.masslinieausblenden = 1;
    v.masstextstil = 17;
    v.toleranzoben = "+1";
    v.toleranzunten = "-1";
    v.bezugsgroesse = 1000;
    v.kotengroesse = 6;
    v.masskotendarstellung = 1;
    bemassung.masszahltext = "2500";

    const tmessdaten &m = rec(strecke(100));
    EXPECT_EQ(m.begrenzungsart, 2);
    EXPECT_EQ(m.textlage, 1);
    EXPECT_EQ(m.nachkommastellen, 3);
    EXPECT_EQ(m.schriftart, "Liberation Sans");
    EXPECT_EQ(m.texthoehe, 5);
    EXPECT_EQ(m.toleranzhoehe, 3);
    EXPECT_EQ(m.linienstil, 4);
    EXPECT_EQ(m.masslinienstift, 5);
    EXPECT_EQ(m.hilfslinienstift, 6);
    EXPECT_EQ(m.begrenzungsstift, 7);
    EXPECT_EQ(m.begrenzungsgroesse, 2);
    EXPECT_EQ(m.masslinienueberstand, 1);
    EXPECT_EQ(m.hilfslinienueberstand, 0.5);
    EXPECT_EQ(m.hilfslinienlaenge, -1);
    EXPECT_EQ(m.zeichenr, 1);
    EXPECT_EQ(m.zeichendurchmesser, 1);
    EXPECT_EQ(m.zeichend, 0);
    EXPECT_EQ(m.zeichentilde, 1);
    EXPECT_EQ(m.keinenullen, 1);
    EXPECT_EQ(m.platzmangelrechts, 1);
    EXPECT_EQ(m.masslinieausblenden, 1);
    EXPECT_EQ(m.textstil, 17);
    EXPECT_EQ(m.toleranzoben, "+1");
    EXPECT_EQ(m.toleranzunten, "-1");
    EXPECT_EQ(m.masszahl, "2500");
    EXPECT_EQ(m.darstellungsart, 0) << "not a height mark, no fixed value";
    EXPECT_EQ(m.bezugsgroesse, 0);
    EXPECT_EQ(m.kotengroesse, 0);
    EXPECT_EQ(m.kotenbezug, 0);
    EXPECT_EQ(m.hintergrundfarbe, 0u);

    const tmessdaten &k = rec(mass(12, 0, 0, 0, 100, 0, 0, 0, 0));
    EXPECT_EQ(k.darstellungsart, 1);
    EXPECT_EQ(k.bezugsgroesse, 1000);
    EXPECT_EQ(k.kotengroesse, 6);

    bemassung.massfestwert = 1;
    EXPECT_EQ(rec(strecke(50)).darstellungsart, 1);
}

TEST_F(BemassungTest, EntarteteBemassungWirdNichtErzeugt)
{
    bemassung.zusatzwertvorgabe = 4;
    EXPECT_EQ(mass(2, 5, 5, 5, 5, 0, 0, 0, 0), 0);
    EXPECT_EQ(speicher.objektanzahl, 0);
    EXPECT_EQ(bemassung.zusatzwertvorgabe, 4) << "left as it was";
    EXPECT_EQ(mass(12, 5, 5, 5, 5, 0, 0, 5, 0), 0) << "height mark with x4 = x1";
    // A height mark with P1 = P2 but another x4 is made.
    EXPECT_EQ(mass(12, 5, 5, 5, 5, 0, 0, 6, 0), 1);
}

// Pen settings outside the pen list are repaired in the settings themselves.
TEST_F(BemassungTest, StiftvorgabenWerdenRepariert)
{
    massvorgaben.masslinienstift = int8_t(uint8_t(200));
    massvorgaben.hilfslinienstift = 25;
    massvorgaben.begrenzungsstift = 24;
    const tmessdaten &m = rec(strecke(100));
    EXPECT_EQ(m.masslinienstift, 3);
    EXPECT_EQ(m.hilfslinienstift, 3);
    EXPECT_EQ(m.begrenzungsstift, 24);
    EXPECT_EQ(massvorgaben.masslinienstift, 3);
    EXPECT_EQ(massvorgaben.hilfslinienstift, 3);
    EXPECT_EQ(massvorgaben.begrenzungsstift, 24);
}

// Each further dimension of a multiple dimension lies one spacing further out.
TEST_F(BemassungTest, MehrfachbemassungStaffeltDieHilfslinien)
{
    massvorgaben.masslinienabstand = 7;
    massvorgaben.hilfslinienlaenge = 3;
    global.funktion = 312;
    std::vector<float> laengen;
    for (int i = 0; i < 3; ++i)
        laengen.push_back(rec(strecke(100 + i)).hilfslinienlaenge);
    EXPECT_EQ(laengen, std::vector<float>({3, 10, 17}));
    EXPECT_EQ(bemassung.mehrfachzaehler, 3);

    global.funktion = 301;
    EXPECT_EQ(rec(strecke(200)).hilfslinienlaenge, 3);
    EXPECT_EQ(bemassung.mehrfachzaehler, 3);
}

// Entries behind the insertion point (a redo tail) move one place up with
// their kind, record, stamps and selection.
TEST_F(BemassungTest, ErzeugenAnDerEinfuegestelle)
{
    for (int i = 0; i < 3; ++i)
        erstellschrittsetzen(linieerzeugen(1, 0, i, 0, i + 1, 0, 0), 1);
    speicher.objektmarkiert[3] = 1;
    const int32_t slot2 = speicher.objektindex[2];
    const int32_t slot3 = speicher.objektindex[3];
    speicher.objektanzahl = 1;

    const int32_t p = mass(2, 0, 0, 10, 0, 0, 0, 10, 0);
    EXPECT_EQ(p, 2);
    EXPECT_EQ(speicher.objektanzahl, 2);
    EXPECT_EQ(speicher.eintraggesamt, 4);
    EXPECT_EQ(objekttyplesen(2), 7);
    EXPECT_EQ(bemassungstyplesen(2), 2);
    EXPECT_EQ(objekttyplesen(3), 1);
    EXPECT_EQ(objekttyplesen(4), 1);
    EXPECT_EQ(speicher.objektindex[3], slot2);
    EXPECT_EQ(speicher.objektindex[4], slot3);
    EXPECT_EQ(speicher.objektmarkiert[4], 1);
    EXPECT_EQ(speicher.objektmarkiert[3], 0);
}

// --- Loading and the architectural value ----------------------------------

struct Architektenfall
{
    uint8_t typ;
    double x1, y1, x2, y2; // for 0..6 the measured points are the same
    double bezugsgroesse;
    const char *text;
    const char *hochzahl;
};

class ArchitektenwertTest : public BemassungTest, public ::testing::WithParamInterface<Architektenfall>
{
};

TEST_P(ArchitektenwertTest, BildetDenWertMitHochgestellterFuenf)
{
    const Architektenfall &f = GetParam();
    massvorgaben.bezugsgroesse = f.bezugsgroesse;
    massvorgaben.bemassungtexthoehe = 4;
    const int32_t p = mass(f.typ, f.x1, f.y1, f.x2, f.y2, f.x1, f.y1, f.typ == 12 ? f.x1 + 1 : f.x2, f.y2);
    ASSERT_NE(p, 0);
    laden(p);
    EXPECT_EQ(bemassung.masszahltext, QString::fromUtf8(f.text));
    EXPECT_EQ(massstatus.toleranzoben, QString::fromUtf8(f.hochzahl));
    EXPECT_EQ(massstatus.toleranzhoehe, 3) << "three quarters of the text height";
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ArchitektenwertTest,
    ::testing::Values(
        Architektenfall{2, 0, 0, 2376, 0, 0, "2,37", "5"},
        Architektenfall{2, 0, 0, 2372, 0, 0, "2,37", ""},
        Architektenfall{2, 0, 0, 2378, 0, 0, "2,38", ""},
        Architektenfall{2, 0, 0, 1005, 0, 0, "1,00", "5"},
        Architektenfall{2, 0, 0, 876, 0, 0, "87", "5"},
        Architektenfall{2, 0, 0, 998, 0, 0, "100", ""},
        Architektenfall{2, 0, 0, 3000, 0, 0, "3,00", ""},
        Architektenfall{3, 0, 0, 12340, 0, 0, "12,34", ""},
        // Height marks: P2 below P1 (y grows downward), above, level.
        Architektenfall{12, 0, 0, 0, 1250, 0, "-1,25", ""},
        Architektenfall{12, 0, 0, 0, -1250, 0, "+1,25", ""},
        Architektenfall{12, 0, 0, 0, 0, 0, "+0,00", ""},
        Architektenfall{13, 0, 0, 0, -500, 10000, "+10,50", ""},
        // Below the reference the half centimetre and the rounding up
        // belong to the magnitude.
        Architektenfall{12, 0, 0, 0, 1256, 0, "-1,25", "5"},
        Architektenfall{12, 0, 0, 0, 1258, 0, "-1,26", ""},
        Architektenfall{12, 0, 0, 0, 1252, 0, "-1,25", ""}));

// Arc length: the centre is where P1-P2 and P3-P4 cross; a quarter circle of
// radius 1 m, and one of 0.5 m (below one metre: centimetres).
TEST_F(BemassungTest, ArchitektenwertDerBogenlaenge)
{
    laden(mass(11, 1000, 0, 2000, 0, 0, -1000, 0, -2000));
    EXPECT_EQ(bemassung.masszahltext, "1,57");
    EXPECT_EQ(massstatus.toleranzoben, "");
    // The load left its text in masszahltext; a tool clears it before it
    // creates a dimension that shows its measured value.
    bemassung.masszahltext.clear();
    laden(mass(11, 500, 0, 2000, 0, 0, -500, 0, -2000));
    EXPECT_EQ(bemassung.masszahltext, "78");
    EXPECT_EQ(massstatus.toleranzoben, "5");
}

TEST_F(BemassungTest, ArchitektenwertMitPunktUndMassstab)
{
    dezimaltrennersetzen(QLatin1Char('.'));
    const int32_t p = strecke(47.52);
    global.planteilmassstab[1] = 50;
    global.massstab = 100;
    laden(p);
    EXPECT_EQ(bemassung.masszahltext, "2.37");
    EXPECT_EQ(massstatus.toleranzoben, "5");
    EXPECT_EQ(global.massstab, 100) << "restored";

    // A typed value (drawing units) goes through the same format.
    global.planteilmassstab[1] = 0;
    global.massstab = 1;
    rec(p).masszahl = "3000";
    laden(p);
    EXPECT_EQ(bemassung.masszahltext, "3.00");
    EXPECT_EQ(bemassung.masszahleditiert, 1);
    EXPECT_EQ(bemassung.masszahlanzeige, "3000");
}

// Angles never take the architectural format: two decimals instead.
TEST_F(BemassungTest, WinkelbemassungZeigtZweiNachkommastellen)
{
    const int32_t p = mass(10, 0, 0, 100, 0, 0, 100, 20, 0);
    laden(p);
    EXPECT_EQ(massstatus.nachkommastellen, 2);
    EXPECT_EQ(bemassung.masszahltext, "");
}

// The menu switch "Editierte Bemaßung" off hides typed values, except the
// value a tool fixed on a type-2 dimension; writers keep the stored text.
TEST_F(BemassungTest, EditierteBemassungAnzeigen)
{
    massvorgaben.massnachkommastellen = 2;
    global.einheitenfaktor = 0.001;
    global.planteilmassstab[1] = 50;
    const int32_t p = strecke(100);
    rec(p).masszahl = "5000";

    struct Fall
    {
        uint8_t schalter, festwert, roh;
        const char *text;
        uint8_t vorhanden, editiert;
    };
    for (const Fall &f : {Fall{1, 0, 0, "250", 1, 1}, Fall{0, 0, 0, "", 0, 0}, Fall{0, 1, 0, "250", 1, 1},
                          Fall{0, 0, 1, "250", 1, 0}}) {
        global.editiertebemassunganzeigen = f.schalter;
        rec(p).darstellungsart = f.festwert;
        bemassung.massrohladen = f.roh;
        laden(p);
        SCOPED_TRACE(testing::Message() << int(f.schalter) << int(f.festwert) << int(f.roh));
        EXPECT_EQ(bemassung.masszahltext, f.text);
        EXPECT_EQ(bemassung.masszahlroh, "5000");
        EXPECT_EQ(bemassung.masszahlvorhanden, f.vorhanden);
        EXPECT_EQ(bemassung.masszahleditiert, f.editiert);
        EXPECT_EQ(bemassung.masszahlanzeige, f.vorhanden ? "250" : "");
        EXPECT_EQ(global.editiertebemassunganzeigen, f.schalter) << "restored";
    }
}

TEST_F(BemassungTest, LadenFuelltDenZustand)
{
    massvorgaben.masslinienstil = 0;
    massvorgaben.massnachkommastellen = 1;
    massvorgaben.masseinheitanzeigen = 1;
    massvorgaben.massschriftart = "Liberation Serif";
    const int32_t p = mass(4, 1, 2, 3, 4, 5, 6, 7, 8, 30, 40);
    bemassung.zusatzwertvorgabe = 9;
    const Geladen g = laden(p, 10, 20);
    EXPECT_EQ(std::vector<double>({g.x1, g.y1, g.x2, g.y2, g.x3, g.y3, g.x4, g.y4}),
              std::vector<double>({1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(g.typ, 4);
    EXPECT_EQ(bemassung.zusatzwertvorgabe, 0);
    EXPECT_EQ(massstatus.textx, 20) << "origin subtracted";
    EXPECT_EQ(massstatus.texty, 20);
    EXPECT_EQ(massstatus.linienstil, 1) << "loaded as at least 1";
    EXPECT_EQ(massstatus.nachkommastellen, 1);
    EXPECT_EQ(massstatus.einheitanzeigen, 1);
    EXPECT_EQ(massstatus.schriftart, "Liberation Serif");

    // The renderer has set decimals and unit from the layer: kept.
    bemassung.planteileinheitaktiv = 1;
    massstatus.nachkommastellen = 3;
    massstatus.einheitanzeigen = 0;
    laden(p);
    EXPECT_EQ(massstatus.nachkommastellen, 3);
    EXPECT_EQ(massstatus.einheitanzeigen, 0);

    // An automatic text position stays (0, 0) whatever the origin.
    masstextpositionsetzen(p, 0, 0);
    laden(p, 10, 20);
    EXPECT_EQ(massstatus.textx, 0);
    EXPECT_EQ(massstatus.texty, 0);
}

// A stored value text that is no number (a damaged file) neither throws
// nor is converted: it is shown as it is.
TEST_F(BemassungTest, GespeicherterTextOhneZahlWirdUnveraendertGezeigt)
{
    const int32_t p = strecke(100);
    rec(p).masszahl = "ca. 1 m";
    laden(p);
    EXPECT_EQ(bemassung.masszahltext, "ca. 1 m");
    massvorgaben.massnachkommastellen = 2;
    const int32_t q = strecke(100);
    rec(q).masszahl = "ca. 1 m";
    laden(q);
    EXPECT_EQ(bemassung.masszahltext, "ca. 1 m");
}

// --- Applying the dialog to the selection ---------------------------------

class MassstilTest : public BemassungTest
{
protected:
    void SetUp() override
    {
        BemassungTest::SetUp();
        a = strecke(100);
        b = strecke(200);
        k = mass(12, 0, 0, 0, 100, 0, 0, 0, 0);
        frei = strecke(300);
        for (int32_t p : {a, b, k})
            speicher.objektmarkiert[p] = 1;
    }
    int32_t a = 0, b = 0, k = 0, frei = 0;
};

TEST_F(MassstilTest, UnbestimmteEinstellungenBleiben)
{
    rec(a).masslinienstift = 4;
    rec(b).masslinienstift = 9;
    rec(a).nachkommastellen = 1;
    rec(a).begrenzungsart = 2;
    TMassvorgaben &v = massvorgaben;
    v.masslinienstift = 7;
    v.hilfslinienstift = 8;
    v.massradiuszeichen = 1;
    v.massgradzeichen = 1;
    v.platzmangelrechts = 1;
    v.massnachkommastellen = 3;
    v.masslinienende = 1;
    v.toleranzoben = "+2";
    massdialog.bestimmt.masslinienstift = false; // mixed pens: no choice in the list
    massdialog.bestimmt.gradzeichen = false;     // greyed box
    bemassungstilzuweisen(0, 0, 0);

    EXPECT_EQ(rec(a).masslinienstift, 4);
    EXPECT_EQ(rec(b).masslinienstift, 9);
    EXPECT_EQ(rec(a).hilfslinienstift, 8);
    EXPECT_EQ(rec(b).hilfslinienstift, 8);
    EXPECT_EQ(rec(a).zeichenr, 1);
    EXPECT_EQ(rec(a).gradzeichen, 0);
    EXPECT_EQ(rec(a).platzmangelrechts, 1);
    EXPECT_EQ(rec(a).toleranzoben, "+2");
    EXPECT_EQ(rec(a).nachkommastellen, 1) << "no item chosen in the format group";
    EXPECT_EQ(rec(a).begrenzungsart, 2);
    EXPECT_EQ(rec(frei).hilfslinienstift, 3) << "not selected";
    EXPECT_EQ(rec(frei).platzmangelrechts, 0);

    bemassungstilzuweisen(0, 1, 1);
    EXPECT_EQ(rec(a).nachkommastellen, 3);
    EXPECT_EQ(rec(a).begrenzungsart, 1);
}

// "auf der Maßlinie" returns a placed text to automatic placement, "manuell
// positioniert" keeps it; a dimension placed below keeps its placement
// unless the information dialog or the selection frame is shown.
TEST_F(MassstilTest, TextlageUndTextposition)
{
    struct Fall
    {
        uint8_t eigenelage, lage, manuell, infodialog, rahmen;
        uint8_t neuelage;
        double textx;
    };
    for (const Fall &f : {Fall{0, 1, 0, 0, 0, 1, 0}, Fall{0, 1, 1, 0, 0, 1, 55}, Fall{2, 1, 0, 0, 0, 2, 0},
                          Fall{2, 1, 0, 1, 0, 1, 0}, Fall{2, 0, 0, 0, 1, 0, 0}}) {
        rec(a).textlage = f.eigenelage;
        masstextpositionsetzen(a, 55, 66);
        massvorgaben.masstextlage = f.lage;
        massvorgaben.masstextmanuell = f.manuell;
        global.infodialogmodus = f.infodialog;
        global.rahmensichtbar = f.rahmen;
        bemassungstilzuweisen(1, 0, 0);
        SCOPED_TRACE(testing::Message() << int(f.eigenelage) << int(f.lage) << int(f.manuell)
                                        << int(f.infodialog) << int(f.rahmen));
        EXPECT_EQ(rec(a).textlage, f.neuelage);
        EXPECT_EQ(rec(a).textx, f.textx);
    }
    // Without a chosen placement nothing moves.
    masstextpositionsetzen(a, 55, 66);
    bemassungstilzuweisen(0, 0, 0);
    EXPECT_EQ(rec(a).textx, 55);
}

// The height-mark symbol only reaches height marks (on the other types the
// byte marks a value fixed by the tool); the arc value field only angles.
TEST_F(MassstilTest, DarstellungUndWinkelsymbolNachArt)
{
    const int32_t w = mass(10, 0, 0, 100, 0, 0, 100, 20, 0);
    speicher.objektmarkiert[w] = 1;
    rec(a).darstellungsart = 1;
    massvorgaben.masskotendarstellung = 0;
    rec(k).darstellungsart = 1;
    massvorgaben.winkelsymbolgroesse = 12;
    bemassungstilzuweisen(0, 0, 0);
    EXPECT_EQ(rec(a).darstellungsart, 1);
    EXPECT_EQ(rec(k).darstellungsart, 0);
    EXPECT_EQ(rec(w).x4, 12);
    EXPECT_EQ(rec(a).x4, 100);

    massdialog.bestimmt.winkelsymbolgroesse = false;
    massvorgaben.winkelsymbolgroesse = 15;
    bemassungstilzuweisen(0, 0, 0);
    EXPECT_EQ(rec(w).x4, 12);
}

TEST_F(MassstilTest, ZusatztexteZuweisen)
{
    for (int32_t p : {a, b, frei})
        masszusatzsetzen(p, "alt", "alt", 1, 1);
    massvorgaben.vortextflag = 0; // unchecked: emptied
    massvorgaben.vortext = "vor";
    massvorgaben.nachtextflag = 1;
    massvorgaben.nachtext = "nach";
    masszusatztextzuweisen();
    EXPECT_EQ(rec(a).vortext, "");
    EXPECT_EQ(rec(b).nachtext, "nach");
    EXPECT_EQ(rec(frei).vortext, "alt");

    // Greyed boxes leave the texts alone.
    massdialog.bestimmt.vortextflag = false;
    massdialog.bestimmt.nachtextflag = false;
    massvorgaben.vortextflag = 1;
    massvorgaben.nachtext = "anders";
    masszusatztextzuweisen();
    EXPECT_EQ(rec(a).vortext, "");
    EXPECT_EQ(rec(a).nachtext, "nach");
}

TEST_F(MassstilTest, TextstilBitweiseZuweisen)
{
    rec(a).textstil = 1 | 16;
    rec(b).textstil = 2 | 4;
    masshintergrundsetzen(a, 0x111111);
    massvorgaben.masstextstil = 2 | 4;
    massdialog.hintergrundfarbe = 0x00FF00;

    masstextstilzuweisen(0, 0, 0, 0);
    EXPECT_EQ(rec(a).textstil, 1 | 16) << "nothing to change, background bit included";
    EXPECT_EQ(rec(b).textstil, 2 | 4);
    uint32_t farbe = 0;
    masshintergrundlesen(a, farbe);
    EXPECT_EQ(farbe, 0x111111u);

    masstextstilzuweisen(1, 1, 0, 0);
    EXPECT_EQ(rec(a).textstil, 2 | 16);
    EXPECT_EQ(rec(b).textstil, 2 | 4);

    // The background argument sets the swatch colour even when the bit ends up clear.
    masstextstilzuweisen(0, 0, 0, 1);
    EXPECT_EQ(rec(a).textstil, 2);
    EXPECT_EQ(rec(a).hintergrundfarbe, 0x00FF00u);
    EXPECT_EQ(rec(frei).hintergrundfarbe, 0u);
}

// Only selected height marks take the reference value and symbol size; an
// entry whose selected byte is not exactly 1 is left alone.
TEST_F(MassstilTest, BezugUndKotengroesseNurFuerHoehenkoten)
{
    const int32_t k2 = mass(13, 0, 0, 0, 50, 0, 0, 0, 0);
    speicher.objektmarkiert[k2] = 2;
    massvorgaben.bezugsgroesse = 5000;
    massvorgaben.kotengroesse = 8;
    bezugsgroessezuweisen();
    kotengroessezuweisen();
    EXPECT_EQ(rec(k).bezugsgroesse, 5000);
    EXPECT_EQ(rec(k).kotengroesse, 8);
    EXPECT_EQ(rec(a).bezugsgroesse, 0);
    EXPECT_EQ(rec(a).kotengroesse, 0);
    EXPECT_EQ(rec(k2).bezugsgroesse, 0);
    EXPECT_EQ(rec(k2).kotengroesse, 4);
}

// The pipette carries the style fields, not the points, texts, value or
// the fields it does not hold.
TEST_F(MassstilTest, PipetteKopiertDenMassstil)
{
    tmessdaten &quelle = rec(a);
    quelle.schriftart = "Liberation Mono";
    quelle.texthoehe = 7;
    quelle.nachkommastellen = 1;
    quelle.zeichenr = 1;
    quelle.platzmangelrechts = 1;
    quelle.hilfslinienlaenge = -1;
    quelle.linienstil = 5;
    quelle.textstil = 4;
    quelle.vortext = "vor";
    quelle.masszahl = "77";
    massstilkopieren(a);
    const int32_t linie = linieerzeugen(1, 0, 0, 0, 1, 0, 0);
    massstilkopieren(linie); // not a dimension: the buffer stays
    massstileinfuegen(b);
    const tmessdaten &ziel = rec(b);
    EXPECT_EQ(ziel.schriftart, "Liberation Mono");
    EXPECT_EQ(ziel.texthoehe, 7);
    EXPECT_EQ(ziel.nachkommastellen, 1);
    EXPECT_EQ(ziel.zeichenr, 1);
    EXPECT_EQ(ziel.platzmangelrechts, 1);
    EXPECT_EQ(ziel.hilfslinienlaenge, -1);
    EXPECT_EQ(ziel.linienstil, 1);
    EXPECT_EQ(ziel.textstil, 0);
    EXPECT_EQ(ziel.vortext, "");
    EXPECT_EQ(ziel.masszahl, "");
    EXPECT_EQ(ziel.x2, 200);
}

} // namespace
