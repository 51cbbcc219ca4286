// The angle dimension with symbol: the value counter-clockwise from the first
// direction to the second, its text with decimals, separator and signs, the
// legs and the half-size arc of the symbol, where the figure stands and how
// it is turned (also along a horizontal second leg), its colour, and points
// that coincide.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>
#include <cmath>
#include <functional>

#include "kernel/auswahl/darstellbarkeit.h"
#include "gemeinsam/zeichnungsbau.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/objektfarben.h"
#include "platform/leinwandaufzeichnung.h"
#include "platform/leinwandbild.h"
#include "platform/zahlen.h"
#include "render/bildaufbau.h"
#include "render/massmaler.h"
#include "render/winkelmassmaler.h"
#include "malerleinwand.h"

namespace winkelmassmaler_test {
namespace {

constexpr double zoom = 0.5;
const QPointF scheitel(100, 100); // P1
const QPointF osten(150, 100), norden(100, 50), westen(50, 100), sueden(100, 150), nordosten(150, 50);
// 30 degrees and atan(20 / 30) = 33.690067... degrees from P1.
const QPointF dreissig(100 + 50 * std::sqrt(0.75), 75);
const QPointF schraeg(130, 80);

class Winkelmassmaler : public Malertest
{
protected:
    void SetUp() override
    {
        Malertest::SetUp();
        dezimaltrennersetzen(QLatin1Char(','));
        massstatus.schriftart = QStringLiteral("Arial");
        massstatus.texthoehe = 3.5f; // 10 pixels at the zoom
        massstatus.nachkommastellen = 2;
        massstatus.linienstil = 1;
        bildaufbau.zeichenziel = Zeichenziel::rueckpuffer;
    }

    // Paints the symbol at (200, 200) with legs of 40 pixels.
    static void malen(Leinwand &l, QPointF p2, QPointF p3, uint32_t farbe = rot, double x4 = 40,
                      QPoint symbol = QPoint(200, 200))
    {
        massstatus.textx = symbol.x();
        massstatus.texty = symbol.y();
        winkelsymbolbemassungzeichnen(l, 10, scheitel.x(), scheitel.y(), p2.x(), p2.y(), p3.x(), p3.y(), x4, 0, 0,
                                      farbe, 100, zoom);
    }

    static QSize groesse(const Leinwandaufruf &a)
    {
        Leinwandaufzeichnung mess;
        mess.schriftsetzen(a.schrift);
        return mess.textgroesse(a.text);
    }
};

TEST_F(Winkelmassmaler, MasszahlUndIhreZeichen)
{
    struct Fall
    {
        const char *name;
        QPointF p2, p3;
        int nachkomma;
        int keinenullen;
        int gradzeichen;
        int tilde;
        const char *vortext, *nachtext, *uebergeben;
        char trenner;
        const char *text;
    };
    const Fall faelle[] = {
        {"Osten nach Norden: 90", osten, norden, 2, 0, 0, 0, "", "", "", ',', "90,00 "},
        {"Norden nach Osten: immer gegen den Uhrzeigersinn", norden, osten, 2, 0, 0, 0, "", "", "", ',', "270,00 "},
        {"gleiche Richtung: 0", osten, osten, 2, 0, 0, 0, "", "", "", ',', "0,00 "},
        {"Punkt als Trenner", osten, nordosten, 2, 0, 0, 0, "", "", "", '.', "45.00 "},
        {"keine Nullen", osten, nordosten, 2, 1, 0, 0, "", "", "", ',', "45 "},
        {"Gradzeichen", osten, nordosten, 2, 0, 1, 0, "", "", "", ',', "45,00º "},
        {"ohne Nachkommastellen gerundet", osten, schraeg, 0, 0, 0, 0, "", "", "", ',', "34 "},
        {"drei Stellen ohne Nullen", osten, schraeg, 3, 1, 0, 0, "", "", "", ',', "33,69 "},
        {"Text davor, Tilde, Grad, Text danach", osten, nordosten, 1, 0, 1, 1, "ca.", "Neigung", "", ',',
         "ca. ~45,0º Neigung"},
        {"Zentimeterformat ohne Nullen: ungerundet", osten, schraeg, 5, 1, 0, 0, "", "", "", ',', "33,6901 "},
        {"Zentimeterformat mit Nullen: keine Zahl", osten, schraeg, 6, 0, 1, 0, "", "", "", ',', "º "},
        {"uebergebener Text bleibt wie er ist", osten, nordosten, 2, 1, 1, 1, "", "", "12.5", ',', "~12.5º "},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        dezimaltrennersetzen(QLatin1Char(f.trenner));
        massstatus.nachkommastellen = uint8_t(f.nachkomma);
        massstatus.keinenullen = uint8_t(f.keinenullen);
        massstatus.gradzeichen = uint8_t(f.gradzeichen);
        massstatus.zeichentilde = uint8_t(f.tilde);
        massstatus.vortext = QString::fromUtf8(f.vortext);
        massstatus.nachtext = QString::fromUtf8(f.nachtext);
        bemassung.masszahltext = QString::fromUtf8(f.uebergeben);
        Leinwandaufzeichnung l;
        malen(l, f.p2, f.p3);
        ASSERT_EQ(l.anzahl(Aufrufart::textausgeben), 1);
        EXPECT_EQ(l.letzter(Aufrufart::textausgeben)->text, QString::fromUtf8(f.text));
    }
}

// Legs of the full length from the symbol's position, the arc at half of it.
TEST_F(Winkelmassmaler, SchenkelUndBogenDesSymbols)
{
    QImage b(400, 400, QImage::Format_RGB32);
    b.fill(Qt::white);
    Leinwandbild bild(&b);
    Leinwandaufzeichnung l(&bild);
    massstatus.texthoehe = 0.1f; // a tiny figure out of the way
    malen(l, osten, norden, 0x000000);
    auto gesetzt = [&](int x, int y) { return (b.pixel(x, y) & 0xFFFFFF) == 0; };
    EXPECT_TRUE(gesetzt(220, 200)) << "first leg to the east";
    EXPECT_TRUE(gesetzt(238, 200)) << "first leg reaches 40 pixels";
    EXPECT_TRUE(gesetzt(200, 180)) << "second leg to the north";
    EXPECT_TRUE(gesetzt(200, 162)) << "second leg reaches 40 pixels";
    EXPECT_FALSE(gesetzt(200, 200 + 10)) << "no leg to the south";
    // The arc of radius 20 between the legs, not the one of 40.
    int aufbogen = 0, aufgrossembogen = 0;
    for (int w = 20; w <= 70; w += 10) {
        const double r = w * M_PI / 180;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                aufbogen += gesetzt(int(std::lround(200 + 20 * std::cos(r))) + dx,
                                    int(std::lround(200 - 20 * std::sin(r))) + dy);
                aufgrossembogen += gesetzt(int(std::lround(200 + 40 * std::cos(r))) + dx,
                                           int(std::lround(200 - 40 * std::sin(r))) + dy);
            }
    }
    EXPECT_GE(aufbogen, 6);
    EXPECT_EQ(aufgrossembogen, 0);
    EXPECT_FALSE(gesetzt(200 - 14, 200 + 14)) << "the arc does not run the other way round";
}

// Where the figure stands: from 0.6 of the leg length along the first leg, its
// body on the side that faces the second leg, turned so that it never reads
// upside down, and along a horizontal second leg when asked to.
TEST_F(Winkelmassmaler, LageUndDrehungDerMasszahl)
{
    using Lage = std::function<QPoint(QSize)>;
    struct Fall
    {
        const char *name;
        QPointF p2, p3;
        int waagerecht;
        int neigung;
        Lage lage;
    };
    // Legs of 40 pixels: the figure starts 24 pixels from (200, 200).
    const Fall faelle[] = {
        {"Osten nach Norden: ueber dem ersten Schenkel", osten, norden, 0, 0,
         [](QSize g) { return QPoint(224, 200 - g.height()); }},
        {"Westen nach Sueden: gewendet, vom Ende zurueck", westen, sueden, 0, 3600,
         [](QSize g) { return QPoint(176 - g.width(), 200); }},
        {"30 Grad nach Westen: entlang des ersten Schenkels", dreissig, westen, 0, 300,
         [](QSize g) {
             const QPoint q(std::lround(200 + 24 * std::cos(M_PI / 6)), std::lround(200 - 24 * std::sin(M_PI / 6)));
             return QPoint(std::lround(q.x() - g.height() * 0.5), std::lround(q.y() - g.height() * std::sqrt(0.75)));
         }},
        {"waagerecht: entlang des waagerechten zweiten Schenkels, darueber", dreissig, westen, 1, 3600,
         [](QSize g) { return QPoint(176 - g.width(), 200 - g.height()); }},
        {"waagerecht, aber der erste Schenkel liegt schon waagerecht", osten, westen, 1, 0,
         [](QSize g) { return QPoint(224, 200 - g.height()); }},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        massvorgaben.masszahlwaagerecht = uint8_t(f.waagerecht);
        Leinwandaufzeichnung l;
        malen(l, f.p2, f.p3);
        const Leinwandaufruf *text = l.letzter(Aufrufart::textausgeben);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->schrift.neigung, f.neigung);
        EXPECT_EQ(text->schrift.hoehe, -10) << "Round(1.38 x 3.5 / 0.5)";
        const QSize g = groesse(*text);
        EXPECT_EQ(text->punkte.at(0), f.lage(g)) << g.width() << " x " << g.height();
    }
}

// The figure takes the edited colour where it applies, white in the off phase
// of blinking, the style's background when it asks for one; the canvas gets
// its font back.
TEST_F(Winkelmassmaler, FarbenUndHintergrund)
{
    struct Fall
    {
        const char *name;
        int editiert;
        Zeichenziel ziel;
        int blink;
        int hintergrund;
        uint32_t textfarbe;
        Hintergrundmodus modus;
    };
    const Fall faelle[] = {
        {"gemessen", 0, Zeichenziel::rueckpuffer, 0, 0, rot, Hintergrundmodus::transparent},
        {"editiert am Bildschirm", 1, Zeichenziel::rueckpuffer, 0, 0, blau, Hintergrundmodus::transparent},
        {"editiert auf dem Drucker", 1, Zeichenziel::drucker, 0, 0, rot, Hintergrundmodus::transparent},
        {"Blinkphase", 0, Zeichenziel::rueckpuffer, 1, 0, 0xFFFFFF, Hintergrundmodus::transparent},
        {"mit Hintergrund", 0, Zeichenziel::rueckpuffer, 0, 1, rot, Hintergrundmodus::deckend},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        bemassung.masszahleditiert = uint8_t(f.editiert);
        bemassung.masszahltext = f.editiert ? QStringLiteral("7") : QString();
        massvorgaben.editfarbe = blau;
        bildaufbau.zeichenziel = f.ziel;
        bildaufbau.blinkphase = uint8_t(f.blink);
        massstatus.textstil = f.hintergrund ? 16 : 0;
        massmaler.hintergrundfarbe = 0x00FFFF;
        Leinwandaufzeichnung l;
        const Leinwandschrift vorher = l.schrift();
        malen(l, osten, norden);
        const Leinwandaufruf *text = l.letzter(Aufrufart::textausgeben);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->textfarbe, f.textfarbe);
        EXPECT_EQ(text->hintergrundmodus, f.modus);
        if (f.hintergrund)
            EXPECT_EQ(text->hintergrundfarbe, 0x00FFFFu);
        EXPECT_EQ(l.schrift(), vorher);
        EXPECT_EQ(l.pinsel().stil, Pinselstil::voll);
    }
}

// Unlike the other dimension figures, the angle's is drawn at any height.
TEST_F(Winkelmassmaler, KleineSchriftWirdGezeichnet)
{
    massstatus.texthoehe = 0.5f; // Round(1.38 x 0.5 / 0.5) = 1 pixel
    Leinwandaufzeichnung l;
    malen(l, osten, norden);
    ASSERT_EQ(l.anzahl(Aufrufart::textausgeben), 1);
    EXPECT_EQ(l.letzter(Aufrufart::textausgeben)->schrift.hoehe, -1);
}

// Coinciding points and a symbol of no size draw a figure "0,00" and nothing
// that breaks.
TEST_F(Winkelmassmaler, ZusammenfallendePunkte)
{
    Leinwandaufzeichnung l;
    massstatus.textx = 0;
    massstatus.texty = 0;
    winkelsymbolbemassungzeichnen(l, 10, 5, 5, 5, 5, 5, 5, 0, 0, 0, rot, 100, zoom);
    ASSERT_EQ(l.anzahl(Aufrufart::textausgeben), 1);
    EXPECT_EQ(l.letzter(Aufrufart::textausgeben)->text, QStringLiteral("0,00 "));
    EXPECT_EQ(l.letzter(Aufrufart::textausgeben)->punkte.at(0).x(), 0);
}

// Through the picture build-up: the stored symbol size is a length on the
// sheet, so legs, arc and figure grow with the render scale; the
// architectural format is written with two decimals.
class WinkelmassBildaufbau : public Zeichnungstest
{
protected:
    void SetUp() override
    {
        Zeichnungstest::SetUp();
        dezimaltrennersetzen(QLatin1Char(','));
        global.massstab = 1;
        global.bemassungensichtbar = 1;
        for (int p = 1; p <= planteilmaximum; ++p)
            global.planteilfolie[p] = 1;
        massvorgaben.massnachkommastellen = 4;
        massvorgaben.bemassungtexthoehe = 3.5f;
    }
};

TEST_F(WinkelmassBildaufbau, SymbolgroesseFolgtDemMassstab)
{
    struct Fall
    {
        double massstab; // millimetres per pixel
        int schenkel, schrift;
    };
    const Fall faelle[] = {{1.0, 20, 5}, {0.5, 40, 10}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.massstab);
        SetUp();
        // Vertex (20, 20) with legs east and north, the symbol at (100, 100).
        bemassungerzeugen(10, rot, 20, 20, 60, 20, 20, -20, 20, 0, 100, 100);
        ASSERT_EQ(speicher.objektanzahl, 1);
        Zeichnungsbau::gestempelt(1);
        QImage b(500, 500, QImage::Format_RGB32);
        b.fill(Qt::white);
        Leinwandbild bild(&b);
        Leinwandaufzeichnung l(&bild);
        bildaufbauen(l, Zeichenziel::bildpuffer, 1, 1, 0, 0, 500, 500, 0, 0, 500, 500, f.massstab, global.massstab);
        const Leinwandaufruf *text = l.letzter(Aufrufart::textausgeben);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text, QStringLiteral("90,00 "));
        EXPECT_EQ(text->schrift.hoehe, -f.schrift);
        const int c = int(100 / f.massstab);
        Leinwandaufzeichnung mess;
        mess.schriftsetzen(text->schrift);
        const QSize g = mess.textgroesse(text->text);
        EXPECT_EQ(text->punkte.at(0), QPoint(c + int(std::lround(f.schenkel * 0.6)), c - g.height()));
        // The first leg ends at its length, not beyond.
        EXPECT_NE(b.pixel(c + f.schenkel - 2, c) & 0xFFFFFF, 0xFFFFFFu);
        EXPECT_EQ(b.pixel(c + f.schenkel + 2, c) & 0xFFFFFF, 0xFFFFFFu);
    }
}

} // namespace
} // namespace winkelmassmaler_test
