// Dimensions in the picture build-up: the layer's unit byte, the layer scale,
// the text position in pixels, culling, and the unit settings put back after
// each dimension.
#include <gtest/gtest.h>

#include <QSize>
#include <QString>
#include <QStringList>
#include <cmath>

#include "gemeinsam/zustandstest.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/bemassung/laengeformat.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leinwandaufzeichnung.h"
#include "platform/zahlen.h"
#include "render/bildaufbau.h"
#include "render/massmaler.h"

namespace {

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
        const int32_t p = speicher.objektanzahl;
        erstellschrittsetzen(p, 1);
        return p;
    }

    static QStringList texte(Leinwandaufzeichnung &l, Zeichenziel ziel = Zeichenziel::bildpuffer,
                             int32_t ursprungx = 0)
    {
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
    const QStringList t = texte(l);
    // Feet with no decimals, written as feet and inches.
    global.einheit = 6;
    massstatus.nachkommastellen = 0;
    EXPECT_EQ(t, QStringList{laengeformatieren(std::llround(100 * 0.0032786 * 100 * 10000))});
}

TEST_F(Massbildaufbau, ZweiEbenenNacheinander)
{
    mass();
    recordlesen<tmessdaten>(mass())->planteil = 2;
    global.planteilmodus = 1; // all layers shown
    global.planteileinheit[1] = 128 + 16 + 3;
    Leinwandaufzeichnung l(QSize(breite, hoehe));
    EXPECT_EQ(texte(l), (QStringList{"10,0", " m ", "10,00"}));
}

TEST_F(Massbildaufbau, PunkteUndTextpositionInPixeln)
{
    mass(50, 30);
    Leinwandaufzeichnung l(QSize(breite, hoehe));
    EXPECT_EQ(texte(l), QStringList{"10,00"});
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
    EXPECT_EQ(texte(l), QStringList{QStringLiteral("90,00º ")});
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
