// The property pipette: what is taken from each kind and what each kind
// takes, the rules of the setters (auxiliary lines, negative pens), values
// not carried by the source, and undo and redo of one transfer.
#include "auswahlzeichnung.h"

#include "kernel/bemassung/bemassung.h"
#include "kernel/bearbeitung/pipette.h"
#include "kernel/speicher/undo.h"
#include "platform/zustandsanmeldung.h"

namespace {

class PipetteTest : public Auswahlzeichnung
{
protected:
    void SetUp() override
    {
        Auswahlzeichnung::SetUp();
        global.undotiefe = 50;
        speicher.undomaximum = 1;
        global.funktion = 140; // the pipette tool
    }

    static tliniendaten &neuelinie(uint32_t farbe, uint8_t stift, int16_t stil)
    {
        tliniendaten &l = eintrag<tliniendaten>(1);
        l.x2 = 10;
        l.farbe = farbe, l.stift = stift, l.linienstil = stil;
        return l;
    }
    static Tpolygondaten &neuespolygon(uint8_t typ = 3)
    {
        Tpolygondaten &p = eintrag<Tpolygondaten>(typ);
        polygonpunktfelderanlegen(p, 3);
        p.xwerte = {0, 4, 4, 0};
        p.ywerte = {0, 0, 4, 0};
        p.linienstil = 1;
        p.stift = 1;
        return p;
    }
    static Tpolygondaten &gefuelltespolygon()
    {
        Tpolygondaten &p = neuespolygon();
        p.farbe = 255, p.stift = 5, p.linienstil = -1; // filled
        p.schraffurname = QStringLiteral("ANSI31");
        p.schraffurwinkel = 45;
        p.mitrand = 1;
        p.zweitfarbe = 0xFF00;
        p.texturnummer = 12, p.texturdrehung = 30, p.texturparameter = 80;
        p.transparenz = 128;
        return p;
    }
    static Tfliestextdaten &neuertext()
    {
        Tfliestextdaten &t = eintrag<Tfliestextdaten>(17);
        t.schriftart = QStringLiteral("Arial");
        t.hoehe = 5, t.breite = 20, t.drehwinkel = 30;
        t.ausrichtung = 2, t.textoption = 1, t.schattenrichtung = 3, t.schattenabstand = 4, t.zeilenabstand = 120;
        t.farbe = 0xFF0000, t.zweitfarbe = 0x00FFFF;
        return t;
    }
    static tmessdaten &neuebemassung(const QString &schrift, float texthoehe, uint8_t stellen)
    {
        tmessdaten &m = eintrag<tmessdaten>(7);
        m.schriftart = schrift, m.texthoehe = texthoehe, m.nachkommastellen = stellen;
        m.masslinienstift = 2;
        m.linienstil = 1;
        m.farbe = 0x123456;
        return m;
    }
    static void uebertragen(int32_t von, int32_t nach)
    {
        eigenschaftenkopieren(von);
        eigenschafteneinfuegen(nach);
    }
};

TEST_F(PipetteTest, SchraffiertesPolygonAufPolygonUebertraegtAlleFuellwerte)
{
    gefuelltespolygon();
    const int32_t quelle = letztes();
    Tpolygondaten &ziel = neuespolygon();
    uebertragen(quelle, letztes());
    EXPECT_EQ(ziel.farbe, 255u);
    EXPECT_EQ(ziel.stift, 5);
    EXPECT_EQ(ziel.linienstil, -1); // the pipette tool gives a filled style too
    EXPECT_EQ(ziel.schraffurname, QStringLiteral("ANSI31"));
    EXPECT_EQ(ziel.schraffurwinkel, 45.0f);
    EXPECT_EQ(ziel.mitrand, 1);
    EXPECT_EQ(ziel.zweitfarbe, 0xFF00u);
    EXPECT_EQ(ziel.texturnummer, 12);
    EXPECT_EQ(ziel.texturdrehung, 30);
    EXPECT_EQ(ziel.texturparameter, 80);
    EXPECT_EQ(ziel.transparenz, 128);
}

TEST_F(PipetteTest, WasJedeArtVomGefuelltenPolygonNimmt)
{
    gefuelltespolygon();
    const int32_t quelle = letztes();
    // A line takes colour, pen and style; the fill is not its own.
    tliniendaten &linie = neuelinie(0, 1, 1);
    uebertragen(quelle, letztes());
    EXPECT_EQ(linie.farbe, 255u);
    EXPECT_EQ(linie.stift, 5);
    EXPECT_EQ(linie.linienstil, 1); // a line never takes a negative style
    EXPECT_EQ(linie.zweifarbig, 0);
    // An auxiliary line keeps pen, colour and style.
    tliniendaten &hilfslinie = neuelinie(7, 1, 55);
    uebertragen(quelle, letztes());
    EXPECT_EQ(hilfslinie.farbe, 7u);
    EXPECT_EQ(hilfslinie.stift, 1);
    EXPECT_EQ(hilfslinie.linienstil, 55);
    // A figure with a negative pen keeps it.
    Tpolygondaten &negativ = neuespolygon();
    negativ.stift = uint8_t(-3);
    uebertragen(quelle, letztes());
    EXPECT_EQ(int8_t(negativ.stift), -3);
    EXPECT_EQ(negativ.schraffurname, QStringLiteral("ANSI31"));
    // An arc takes the fill attributes like a polygon.
    tbogendaten &bogen = eintrag<tbogendaten>(2);
    bogen.linienstil = 1;
    uebertragen(quelle, letztes());
    EXPECT_EQ(bogen.farbe, 255u);
    EXPECT_EQ(bogen.schraffurname, QStringLiteral("ANSI31"));
    EXPECT_EQ(bogen.transparenz, 128);
    EXPECT_EQ(bogen.texturnummer, 12);
    // A text takes only its colour.
    Tfliestextdaten &text = neuertext();
    uebertragen(quelle, letztes());
    EXPECT_EQ(text.farbe, 255u);
    EXPECT_EQ(text.zweitfarbe, 0x00FFFFu);
    EXPECT_EQ(text.schriftart, QStringLiteral("Arial"));
}

TEST_F(PipetteTest, TextAufLinieGibtNurFarbeUndStift)
{
    neuertext();
    const int32_t quelle = letztes();
    tliniendaten &linie = neuelinie(0, 4, 1);
    linie.pfeilanfang = 3;
    const tliniendaten vorher = linie;
    uebertragen(quelle, letztes());
    EXPECT_EQ(linie.farbe, 0xFF0000u);
    EXPECT_EQ(linie.stift, 1); // a text reads as pen 1
    EXPECT_EQ(linie.linienstil, vorher.linienstil);
    EXPECT_EQ(linie.pfeilanfang, 3);
    EXPECT_EQ(linie.zweifarbig, 0);
    EXPECT_EQ(linie.zweitfarbe, 0u);
}

TEST_F(PipetteTest, PfeilGehtVonLinieZuLinieUndNurVonLinien)
{
    tliniendaten &pfeil = neuelinie(0, 1, 1);
    pfeil.pfeilanfang = 2, pfeil.pfeilende = 5;
    const int32_t quelle = letztes();
    tliniendaten &ziel = neuelinie(0, 1, 1);
    const int32_t zielposition = letztes();
    uebertragen(quelle, zielposition);
    EXPECT_EQ(ziel.pfeilanfang, 2);
    EXPECT_EQ(ziel.pfeilende, 5);
    // A polygon takes no marks from a line.
    Tpolygondaten &polygon = neuespolygon();
    uebertragen(quelle, letztes());
    EXPECT_EQ(polygon.pfeilanfang, 0);
    // After a copy from a polygon, a line keeps its own marks: the marks of
    // the earlier copy are not handed on.
    const int32_t polygonposition = letztes();
    tliniendaten &andere = neuelinie(0, 1, 1);
    andere.pfeilende = 1;
    uebertragen(polygonposition, letztes());
    EXPECT_EQ(andere.pfeilanfang, 0);
    EXPECT_EQ(andere.pfeilende, 1);
}

TEST_F(PipetteTest, ZweifarbigeLinieGibtZweitfarbeWeiter)
{
    tliniendaten &quelle = neuelinie(9, 1, 1);
    quelle.zweifarbig = 1, quelle.zweitfarbe = 0xABCDEF;
    const int32_t q = letztes();
    tliniendaten &ziel = neuelinie(0, 1, 1);
    uebertragen(q, letztes());
    EXPECT_EQ(ziel.zweifarbig, 1);
    EXPECT_EQ(ziel.zweitfarbe, 0xABCDEFu);
}

TEST_F(PipetteTest, TextattributeUndVerlauffarben)
{
    neuertext();
    const int32_t quelle = letztes();
    Tfliestextdaten &ziel = eintrag<Tfliestextdaten>(17);
    ziel.schriftart = QStringLiteral("Courier");
    uebertragen(quelle, letztes());
    EXPECT_EQ(ziel.schriftart, QStringLiteral("Arial"));
    EXPECT_EQ(ziel.hoehe, 5.0f);
    EXPECT_EQ(ziel.breite, 20.0f);
    EXPECT_EQ(ziel.drehwinkel, 30.0f);
    EXPECT_EQ(ziel.ausrichtung, 2);
    EXPECT_EQ(ziel.textoption, 1);
    EXPECT_EQ(ziel.schattenrichtung, 3);
    EXPECT_EQ(ziel.schattenabstand, 4);
    EXPECT_EQ(ziel.zeilenabstand, 120);
    EXPECT_EQ(ziel.farbe, 0xFF0000u);
    EXPECT_EQ(ziel.zweitfarbe, 0x00FFFFu);

    // A gradient gives a text its two colours.
    Tpolygondaten &verlauf = neuespolygon(6);
    verlauf.farbe = 0x111111;
    verlauf.verlaufendfarbe = verlauf.zweitfarbe = 0x222222;
    const int32_t v = letztes();
    Tfliestextdaten &text2 = neuertext();
    uebertragen(v, letztes());
    EXPECT_EQ(text2.farbe, 0x111111u);
    EXPECT_EQ(text2.zweitfarbe, 0x222222u);
    EXPECT_EQ(text2.schriftart, QStringLiteral("Arial")); // a gradient has no text attributes

    // A line gives a text its colour; no gradient colour of an earlier copy
    // overwrites it.
    neuelinie(0x333333, 1, 1);
    const int32_t l = letztes();
    Tfliestextdaten &text3 = neuertext();
    uebertragen(l, letztes());
    EXPECT_EQ(text3.farbe, 0x333333u);
    EXPECT_EQ(text3.zweitfarbe, 0x00FFFFu);
}

TEST_F(PipetteTest, BemassungsstilNurZwischenBemassungen)
{
    neuebemassung(QStringLiteral("Arial"), 5.0f, 2);
    const int32_t quelle = letztes();
    tmessdaten &ziel = neuebemassung(QStringLiteral("Courier"), 3.5f, 0);
    ziel.x2 = 99; // geometry is not style
    uebertragen(quelle, letztes());
    EXPECT_EQ(ziel.schriftart, QStringLiteral("Arial"));
    EXPECT_EQ(ziel.texthoehe, 5.0f);
    EXPECT_EQ(ziel.nachkommastellen, 2);
    EXPECT_EQ(ziel.farbe, 0x123456u);
    EXPECT_EQ(ziel.x2, 99.0);

    // Onto a polygon: colour, pen and line style only.
    Tpolygondaten &polygon = neuespolygon();
    polygon.linienstil = 3;
    uebertragen(quelle, letztes());
    EXPECT_EQ(polygon.farbe, 0x123456u);
    EXPECT_EQ(polygon.stift, 2);
    EXPECT_EQ(polygon.linienstil, 1);
    EXPECT_TRUE(polygon.schraffurname.isEmpty());
    EXPECT_EQ(polygon.texturnummer, 0);
    EXPECT_EQ(polygon.transparenz, 0);
    EXPECT_EQ(polygon.mitrand, 0);

    // A copy from anything else forgets the dimension style.
    neuelinie(1, 1, 1);
    const int32_t linie = letztes();
    tmessdaten &dritte = neuebemassung(QStringLiteral("Courier"), 3.5f, 0);
    uebertragen(linie, letztes());
    EXPECT_EQ(dritte.schriftart, QStringLiteral("Courier"));
    EXPECT_EQ(dritte.texthoehe, 3.5f);
}

TEST_F(PipetteTest, EinUndoStelltHerEinRedoWiederholt)
{
    gefuelltespolygon();
    const int32_t quelle = letztes();
    neuespolygon().farbe = 77;
    const int32_t ziel = letztes();

    // The tool's sequence: select the object, snapshot, transfer.
    eigenschaftenkopieren(quelle);
    auswahlsetzen(ziel, 1);
    undokopieanlegen();
    eigenschafteneinfuegen(ziel);
    auswahlsetzen(ziel, 0);

    auto lebendefarben = [] {
        std::vector<uint32_t> farben;
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            if (speicher.objekttyp[i] == 3 && eintraglebt(i))
                farben.push_back(recordlesen<Tpolygondaten>(i)->farbe);
        return farben;
    };
    EXPECT_EQ(lebendefarben(), (std::vector<uint32_t>{255, 255}));
    undoausfuehren();
    EXPECT_EQ(lebendefarben(), (std::vector<uint32_t>{255, 77}));
    redoausfuehren();
    EXPECT_EQ(lebendefarben(), (std::vector<uint32_t>{255, 255}));
}

} // namespace
