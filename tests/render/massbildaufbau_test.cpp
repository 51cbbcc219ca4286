// Dimensions in the picture build-up: the layer's unit byte, the layer scale,
// the text position in pixels, culling, and the unit settings put back after
// each dimension.
#include <gtest/gtest.h>

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cmath>

#include "gemeinsam/vergleichsbild.h"
#include "gemeinsam/zustandstest.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/bemassung/laengeformat.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leinwandaufzeichnung.h"
#include "platform/leinwandbild.h"
#include "platform/zahlen.h"
#include "render/bildaufbau.h"
#include "render/massmaler.h"

namespace {

// Sends dimensions through the whole picture build-up and checks what reaches the canvas. A test
// sets the global unit, scale and layer values, stores dimensions with bemassungerzeugen and has
// bildaufbauen paint the records, mostly onto a recording canvas whose texts, lines and pens are
// read back. Settings and records are shared globals, so SetUp has to run before a dimension is
// created and the layer settings must stand before painting. At 1:100 the 100 mm of the standard
// dimension read 10,00 m.
class Massbildaufbau : public Zustandstest
{
protected:
    static constexpr int breite = 400;
    static constexpr int hoehe = 300;
    static constexpr double massstab = 0.25; // millimetres per pixel

    void SetUp() override
    {
        Zustandstest::SetUp();
        systemkerninitialisieren();
        speicher.undoschritt = 1;
        global.zoomfaktor = 1.0;
        global.massstab = 100;
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
        for (int p = 1; p <= planteilmaximum; ++p)
            global.planteilfolie[p] = 1;
        global.bemassungensichtbar = 1;
        global.einheit = 3;
        global.einheitenfaktor = 0.001;
        global.einheitenname = QStringLiteral("m");
        massvorgaben.massnachkommastellen = 2;
        massvorgaben.masseinheitanzeigen = 0;
        massvorgaben.masslinienende = 0;
    }

    // A dimension of 100 mm along x at y = 20 mm, measured 20 mm below.
    static int32_t mass(double tx = 0, double ty = 0)
    {
        bemassungerzeugen(2, 0x0000FF, 10, 20, 110, 20, 10, 40, 110, 40, tx, ty);
        // The new record is the last one, so objektanzahl is its index and has to be read before
        // another object is created.
        const int32_t p = speicher.objektanzahl;
        erstellschrittsetzen(p, 1);
        return p;
    }

    static QStringList texte(Leinwandaufzeichnung &l, Zeichenziel ziel = Zeichenziel::bildpuffer,
                             int32_t ursprungx = 0)
    {
        // Paints from record 1 to the last, so the texts come back in record order, a shown unit
        // following its value as a text of its own. The caller keeps the canvas for further
        // checks.
        bildaufbauen(l, ziel, 1, speicher.objektanzahl, ursprungx, 0, breite, hoehe, 0, 0, breite, hoehe, massstab,
                     global.massstab);
        QStringList t;
        for (const auto *a : l.alle(Aufrufart::textausgeben))
            t << a->text;
        return t;
    }
};

TEST_F(Massbildaufbau, EinheitDerEbene)
{
    struct Fall
    {
        const char *name;
        uint8_t byte;
        double ebenenmassstab;
        QStringList texte;
    };
    // The low bits of the byte pick the unit (1 mm, 2 cm, 3 m); 16, 32 and 64 stand for one, two
    // and three decimals, and 128 shows the unit. With 128 + 32 + 1 the 100 mm become 100 · 100 =
    // 10000 mm, written 10000,00. Byte 0 keeps the drawing's settings and a layer scale of 0 the
    // drawing's scale, while 50 halves the value. The unknown unit 9 keeps metres but has no
    // decimals.
    const Fall faelle[] = {
        {"Einheit der Zeichnung", 0, 0, {"10,00"}},
        {"Maßstab der Ebene", 0, 50, {"5,00"}},
        {"Millimeter, zwei Stellen, mit Einheit", 128 + 32 + 1, 0, {"10000,00", " mm "}},
        {"Zentimeter, drei Stellen", 64 + 2, 0, {"1000,000"}},
        {"Meter, eine Stelle, mit Einheit", 128 + 16 + 3, 0, {"10,0", " m "}},
        {"unbekannte Einheit: nur Stellen", 9, 0, {"10"}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        // SetUp has already run once for the test, so that state is torn down before the next case
        // builds its own.
        TearDown();
        SetUp();
        global.planteileinheit[1] = f.byte;
        global.planteilmassstab[1] = f.ebenenmassstab;
        mass();
        Leinwandaufzeichnung l(QSize(breite, hoehe));
        EXPECT_EQ(texte(l), f.texte);
        // The drawing's own unit settings are back for the next dimension.
        EXPECT_EQ(global.einheit, 3);
        EXPECT_EQ(global.einheitenfaktor, 0.001);
        EXPECT_EQ(global.einheitenname, QStringLiteral("m"));
        EXPECT_EQ(bemassung.planteileinheitaktiv, 0);
    }
}

TEST_F(Massbildaufbau, FeetStehenInDerListeNachYard)
{
    global.planteileinheit[1] = 7;
    mass();
    Leinwandaufzeichnung l(QSize(breite, hoehe));
    // The texts are taken before the unit is changed below, so the painting has to get feet from
    // the layer byte alone. The layer byte counts feet as 7, global.einheit as 6.
    const QStringList t = texte(l);
    // Feet with no decimals, written as feet and inches.
    global.einheit = 6;
    massstatus.nachkommastellen = 0;
    // 10000 mm · 0.0032786 are 32.786 feet, handed over in ten-thousandths as 327860.
    EXPECT_EQ(t, QStringList{laengeformatieren(std::llround(100 * 0.0032786 * 100 * 10000))});
}

TEST_F(Massbildaufbau, ZweiEbenenNacheinander)
{
    mass();
    recordlesen<tmessdaten>(mass())->planteil = 2;
    global.planteilmodus = 1; // all layers shown
    // Layer 1 alone gets a unit of its own. The record on layer 2 is painted second and must show
    // the drawing's two decimals, which fails if the first one's settings stay behind.
    global.planteileinheit[1] = 128 + 16 + 3;
    Leinwandaufzeichnung l(QSize(breite, hoehe));
    EXPECT_EQ(texte(l), (QStringList{"10,0", " m ", "10,00"}));
}

TEST_F(Massbildaufbau, PunkteUndTextpositionInPixeln)
{
    mass(50, 30);
    Leinwandaufzeichnung l(QSize(breite, hoehe));
    EXPECT_EQ(texte(l), QStringList{"10,00"});
    // 50 mm and 30 mm divided by 0.25 give 200 and 120.
    EXPECT_EQ(l.letzter(Aufrufart::textausgeben)->punkte[0], QPoint(200, 120));
    // The dimension line from 40 to 440 pixels at y 80, in the record's colour.
    bool linie = false;
    for (const auto *a : l.alle(Aufrufart::liniezu))
        linie |= a->punkte.front() == QPoint(40, 80) && a->punkte.back() == QPoint(440, 80) &&
                 a->stift.farbe == 0x0000FFu;
    EXPECT_TRUE(linie);
}

TEST_F(Massbildaufbau, AusserhalbNurAufDemDrucker)
{
    mass();
    Leinwandaufzeichnung weg(QSize(breite, hoehe));
    // An origin of 1000 lies beyond the dimension's right end at 440 pixels, so the screen buffer
    // skips it while the printer still gets it.
    EXPECT_TRUE(texte(weg, Zeichenziel::bildpuffer, 1000).isEmpty());
    EXPECT_EQ(weg.anzahl(Aufrufart::liniezu), 0);
    Leinwandaufzeichnung drucker(QSize(breite, hoehe));
    EXPECT_EQ(texte(drucker, Zeichenziel::drucker, 1000), QStringList{"10,00"});
}

TEST_F(Massbildaufbau, WinkelMitBogen)
{
    // Vertex (10, 20) mm, legs to the right and upwards, arc 20 mm out.
    massvorgaben.massgradzeichen = 1;
    bemassungerzeugen(14, 0x0000FF, 10, 20, 30, 20, 10, 0, 30, 20, 0, 0);
    erstellschrittsetzen(speicher.objektanzahl, 1);
    Leinwandaufzeichnung l(QSize(breite, hoehe));
    // The degree sign and the blank belong to the value's own text, unlike a unit of length, which
    // is drawn separately.
    EXPECT_EQ(texte(l), QStringList{QStringLiteral("90,00º ")});
}

// A plan with linear dimensions (text above, on the line with tolerances,
// below, outside for lack of room, vertical and slanted), a diameter, a
// radius with the text inside and outside, an architectural value with its
// raised digit, and two angles with arc.
TEST_F(Massbildaufbau, Vergleichsbild)
{
    global.einheit = 2;
    global.einheitenfaktor = 0.1;
    global.einheitenname = QStringLiteral("cm");
    global.massstab = 50;
    // The picture is painted once at the end, so a dimension has to carry the settings that stood
    // when it was created. Switches are therefore set before a call and taken back after it, or
    // they would change the dimensions that follow.
    TMassvorgaben &v = massvorgaben;
    v.masslinienende = 0;
    v.massbegrenzunggefuellt = 1;
    v.begrenzungsgroesse = 1.5f;
    v.masslinienstift = 0;
    v.hilfslinienstift = 0;
    v.begrenzungsstift = 0;
    v.bemassungtexthoehe = 3.0f;
    v.bemassungtoleranzhoehe = 2.0f;
    v.masslinienueberstand = 1.0f;
    v.hilfslinienueberstand = 1.5f;
    v.hilfslinienlaenge = -1.0f;
    v.massnachkommastellen = 1;
    // Works on the last record, so it has to be called straight after each bemassungerzeugen.
    auto stempeln = [] { erstellschrittsetzen(speicher.objektanzahl, 1); };
    // Window pixels equal millimetres here; the canvas shows 4 pixels per millimetre.
    bemassungerzeugen(2, 0x000000, 5, 10, 45, 10, 5, 20, 45, 20, 0, 0);
    stempeln();
    v.masstextlage = 1;
    v.toleranzoben = QStringLiteral("+0,5");
    v.toleranzunten = QStringLiteral("-0,2");
    bemassungerzeugen(2, 0x0000C0, 5, 30, 45, 30, 5, 40, 45, 40, 0, 0);
    stempeln();
    v.toleranzoben.clear();
    v.toleranzunten.clear();
    v.masstextlage = 2;
    v.masslinienende = 1;
    v.masseinheitanzeigen = 1;
    bemassungerzeugen(0, 0x008000, 5, 50, 45, 50, 5, 42, 45, 42, 0, 0);
    stempeln();
    v.masstextlage = 0;
    v.masslinienende = 0;
    v.masseinheitanzeigen = 0;
    v.platzmangelrechts = 1;
    bemassungerzeugen(2, 0x000000, 5, 62, 8, 62, 5, 68, 8, 68, 0, 0);
    stempeln();
    v.platzmangelrechts = 0;
    bemassungerzeugen(2, 0x000000, 55, 65, 55, 10, 62, 65, 62, 10, 0, 0);
    stempeln();
    v.massdurchmessersymbol = 1;
    bemassungerzeugen(5, 0x800000, 65, 20, 90, 35, 65, 20, 90, 35, 0, 0);
    stempeln();
    v.massradiuszeichen = 1;
    bemassungerzeugen(6, 0x000000, 75, 50, 95, 50, 75, 50, 95, 50, 0, 0);
    stempeln();
    v.platzmangelrechts = 1;
    bemassungerzeugen(6, 0x000000, 75, 62, 72, 66, 75, 62, 72, 66, 0, 0);
    stempeln();
    v.platzmangelrechts = 0;
    // 28.7 mm at 1:50 are 143.5 cm; the half centimetre supplies the raised digit of this format.
    v.massnachkommastellen = 4;
    bemassungerzeugen(2, 0x000000, 5, 72, 33.7, 72, 5, 72, 33.7, 72, 0, 0);
    stempeln();
    v.massnachkommastellen = 0;
    v.massgradzeichen = 1;
    bemassungerzeugen(14, 0x000000, 60, 72, 90, 72, 60, 52, 78, 72, 0, 0);
    stempeln();
    v.masstextlage = 1;
    bemassungerzeugen(14, 0x000000, 92, 16, 92, 2, 72, 16, 92, 3, 0, 0);
    stempeln();
    QImage b(breite, hoehe, QImage::Format_RGB32);
    b.fill(Qt::white);
    Leinwandbild l(&b);
    bildaufbauen(l, Zeichenziel::bildpuffer, 1, speicher.objektanzahl, 0, 0, breite, hoehe, 0, 0, breite, hoehe,
                 massstab, global.massstab);
    vergleichsbildpruefen(b, "strecken_und_winkelbogenmasse.png");
}

TEST_F(Massbildaufbau, UnbekannteTypenZeichnenNichts)
{
    const int32_t p = mass();
    recordlesen<tmessdaten>(p)->masstyp = 15;
    Leinwandaufzeichnung l(QSize(breite, hoehe));
    EXPECT_TRUE(texte(l).isEmpty());
    EXPECT_EQ(l.anzahl(Aufrufart::liniezu), 0);
}

} // namespace
