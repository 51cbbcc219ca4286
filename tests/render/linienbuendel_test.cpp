// The picture build-up hands the plain lines of a redraw to an image canvas
// together (Leinwand::farbstrecken). The picture and the state it leaves are
// those of the per-object path, the same render through a recording canvas
// that passes every single call on to an image canvas: pixel for pixel, on a
// drawing that mixes pens, colours and styles, marker points and end marks,
// lines of length 0, lines reaching out of the canvas and far beyond it,
// hidden layers and sub-layers, a hidden group, undone and selected entries
// and arcs and polygons between the lines; on the screen, a picture and the
// printer, with the canvas in other mix modes, pen styles, clips and pixel
// formats.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <limits>

#include "gemeinsam/rauschbild.h"
#include "gemeinsam/vergleichsbild.h"
#include "gemeinsam/zeichnungsbau.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leinwandaufzeichnung.h"
#include "platform/leinwandbild.h"
#include "platform/zustandsanmeldung.h"
#include "render/bildaufbau.h"
#include "render/freihandmaler.h"
#include "styles/linienstile.h"

namespace linienbuendel_test {
namespace {

constexpr int breite = 400;
constexpr int hoehe = 300;
constexpr double massstab = 0.25; // millimetres per pixel: 100 x 75 mm on the canvas

tliniendaten &linie(double x1, double y1, double x2, double y2, uint8_t stift, int16_t stil, uint32_t farbe,
                    uint8_t typ = 1)
{
    tliniendaten &l = Zeichnungsbau::eintrag<tliniendaten>(typ);
    l.x1 = x1;
    l.y1 = y1;
    l.x2 = x2;
    l.y2 = y2;
    l.stift = stift;
    l.linienstil = stil;
    l.farbe = farbe;
    return l;
}

void bogen(double mx, double my, double r, uint32_t farbe, int16_t stil)
{
    tbogendaten &b = Zeichnungsbau::eintrag<tbogendaten>(2);
    b.mittex = mx;
    b.mittey = my;
    b.radiusx = b.radiusy = r;
    b.endwinkel = 360;
    b.stift = 1;
    b.linienstil = stil;
    b.farbe = farbe;
}

// The varied drawing, in millimetres, a little larger than the 100 x 75 mm
// the canvas shows from (-5, -5).
void zeichnunganlegen()
{
    uint32_t z = 2024u;
    auto zufall = [&z](uint32_t bereich) {
        z = z * 1664525u + 1013904223u;
        return (z >> 8) % bereich;
    };
    const uint32_t farben[] = {0x000000, 0x0000FF, 0x00A000, 0xFF0000, 0x808080, 0x00FFFF};
    const uint8_t stifte[] = {1, 1, 1, 0, 2, 3, 101, 4};
    // Auxiliary and construction lines (50, 51, 60) set the canvas back to a
    // solid pen in copy mode: they come in the second half only, so that the
    // first half is drawn in the mix mode and pen style the canvas started with.
    const int16_t stile[] = {1, 1, 1, 1, 1, 2, 5, 12, 95, 10, 11, 75, 0, 50, 51, 60};
    for (int k = 0; k < 900; ++k) {
        const double x = double(zufall(1100)) / 10.0 - 10, y = double(zufall(850)) / 10.0 - 10;
        const double dx = double(zufall(400)) / 10.0 - 20, dy = double(zufall(400)) / 10.0 - 20;
        // Runs of one colour, then colours changing from line to line.
        const uint32_t farbe = (k / 40) % 2 == 0 ? farben[(k / 8) % 6] : farben[zufall(6)];
        const int16_t stil = k % 3 == 0 ? stile[zufall(k < 450 ? 13 : std::size(stile))] : int16_t(1);
        tliniendaten &l = linie(x, y, x + dx, y + dy, stifte[zufall(std::size(stifte))], stil, farbe,
                                k % 11 == 0 ? 12 : 1);
        switch (k % 23) {
        case 1: l.x2 = l.x1, l.y2 = l.y1; break;                               // length 0
        case 2: l.x2 = l.x1 + 0.1, l.y2 = l.y1 - 0.1; break;                   // rounds to length 0
        case 3: l.pfeilanfang = 22, l.pfeilende = 23, l.x2 = l.x1, l.y2 = l.y1; break; // marker point
        case 4: l.pfeilanfang = 3, l.pfeilende = 3; break;                     // end marks
        case 5: l.pfeilanfang = 25, l.pfeilende = 30; break;                   // marker byte on a line
        case 6: l.planteil = 2; break;                                         // hidden layer
        case 7: l.folie = 2; break;                                            // hidden sub-layer
        case 8: l.planteil = 3, l.folie = 2; break;                            // shown sub-layer
        case 9: speicher.objektmarkiert[speicher.objektanzahl] = 1; break;     // selected
        case 10: erstellschrittsetzen(speicher.objektanzahl, 2); break;        // undone
        case 11: l.x2 = l.x1 + 4.0e7, l.y2 = l.y1 + 1.0e7; break;             // far out, within the pixel box
        case 12: l.x1 = -3.0e12, l.y1 = 30, l.x2 = 3.0e12, l.y2 = 45; break;  // beyond the pixel box
        case 13: l.x2 = std::numeric_limits<double>::quiet_NaN(); break;
        case 14: l.zweifarbig = 1, l.zweitfarbe = 0xFFFF00; break;
        case 15: l.planteil = 4; break;                                        // inactive, greyed
        case 16: l.stift = 150; break;                                         // scale-true pen beyond the colour table
        default: break;
        }
        if (k % 19 == 0)
            bogen(double(zufall(100)), double(zufall(75)), 2 + double(zufall(8)), farben[zufall(6)],
                  k % 38 == 0 ? int16_t(-1) : int16_t(1));
        if (k % 41 == 0) {
            for (int e = 1; e <= 4; ++e) {
                speicher.punktex[e] = double(zufall(100));
                speicher.punktey[e] = double(zufall(75));
            }
            speicher.punktanzahl = 4;
            global.linienstil = 1;
            const int32_t p = polygonerzeugen(farben[zufall(6)], 0);
            erstellschrittsetzen(p, 1);
            recordlesen<Tpolygondaten>(p)->planteil = recordlesen<Tpolygondaten>(p)->folie = 1;
        }
        if (k == 450) {
            // A symbol group, hidden while symbols are.
            tgruppendaten &g = Zeichnungsbau::eintrag<tgruppendaten>(8);
            g.name = QStringLiteral("Tuer.sym");
            g.xmax = 100;
            g.ymax = 75;
            linie(10, 10, 90, 60, 1, 1, 0xFF00FF);
            linie(10, 60, 90, 10, 1, 1, 0xFF00FF);
            Zeichnungsbau::gruppenende();
        }
    }
}

struct Fall
{
    const char *name;
    Zeichenziel ziel;
    QImage::Format format;
    Stift stift; // the canvas's pen when the render starts
    int clip;    // 0 none, 1 a rectangle, 2 two rectangles (a mask)
    uint8_t stiftfarbenanzeigen;
    uint8_t linienstilanzeige;
    uint8_t blinkphase;
};

const Stift kopierstift{0x000000, 1, Stiftstil::durchgezogen, Stiftmodus::kopieren};

const Fall faelle[] = {
    {"Bildschirm, Stiftfarben", Zeichenziel::rueckpuffer, QImage::Format_RGB32, kopierstift, 0, 0, 1, 0},
    {"Bildschirm, eigene Farben und Breiten", Zeichenziel::rueckpuffer, QImage::Format_RGB32, kopierstift, 0, 1,
     1, 0},
    {"Bildschirm ohne Linienstile, blinkend", Zeichenziel::zeichenflaeche, QImage::Format_RGB32, kopierstift, 0, 1,
     0, 1},
    {"Bild", Zeichenziel::bildpuffer, QImage::Format_ARGB32_Premultiplied, kopierstift, 0, 1, 1, 0},
    {"Drucker", Zeichenziel::drucker, QImage::Format_RGB32, kopierstift, 0, 1, 1, 0},
    {"xoder", Zeichenziel::bildpuffer, QImage::Format_RGB32,
     Stift{0x000000, 1, Stiftstil::durchgezogen, Stiftmodus::xoder}, 0, 1, 1, 0},
    {"nicht, breiter Stift", Zeichenziel::rueckpuffer, QImage::Format_RGB32,
     Stift{0x000000, 5, Stiftstil::durchgezogen, Stiftmodus::nicht}, 1, 0, 1, 0},
    {"gestrichelter Stift", Zeichenziel::bildpuffer, QImage::Format_RGB32,
     Stift{0x000000, 0, Stiftstil::strich, Stiftmodus::kopieren}, 0, 1, 1, 0},
    {"Clip aus zwei Rechtecken", Zeichenziel::bildpuffer, QImage::Format_RGB32, kopierstift, 2, 1, 1, 0},
    {"24 Bit", Zeichenziel::bildpuffer, QImage::Format_BGR888, kopierstift, 1, 1, 1, 0},
};

// Counts what reaches the image canvas in bulk.
class Buendelzaehler : public Leinwandbild
{
public:
    using Leinwandbild::Leinwandbild;
    size_t strecken = 0;

protected:
    void farbstreckenzeichnen(std::span<const Farbstrecke> s) override
    {
        strecken += s.size();
        Leinwandbild::farbstreckenzeichnen(s);
    }
};

// What the render leaves in the shared values the painters read.
struct Nachstand
{
    uint8_t pfeilanfang, pfeilende, ausgabezweifarbig, hervorgehoben, ausgegraut;
    int16_t texturnummer;
    uint32_t ausgabezweitfarbe;
    double figurmassstab;
    bool operator==(const Nachstand &) const = default;
};
Nachstand nachstand()
{
    return {global.pfeilanfang,        global.pfeilende,       objektfarben.ausgabezweifarbig,
            objektfarben.hervorgehoben, objektfarben.ausgegraut, bildaufbau.texturnummer,
            objektfarben.ausgabezweitfarbe, bildaufbau.figurmassstab};
}

class Linienbuendel : public Zeichnungstest, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        Zeichnungstest::SetUp();
        global.massstab = 100;
        for (int p = 1; p <= planteilmaximum; ++p) {
            global.planteilfolie[p] = 1;
            global.planteilsichtbar[p] = p != 2;
        }
        global.planteilmodus = 2;
        global.planteilanzeige[3] = 1; // every sub-layer of layer 3 shown
        global.liniensichtbar = global.hilfsliniensichtbar = global.markerpunktesichtbar = 1;
        global.flaechensichtbar = global.schraffurensichtbar = 1;
        global.symbolesichtbar = 0;
        global.transparenzanzeigen = 1;
        global.markierungsfarbe = 0;
        objektfarben.grauplanteile = 1;
        for (int s = 1; s <= 24; ++s)
            global.stiftbreiten[s] = 0.1 * s; // pens 1 and 2 one pixel wide, from 3 on wider
        global.stiftbreiten[101] = 250; // 10 pixels at 1:100
        global.stiftbreiten[150] = 100;
        strichmusterruecksetzen();
        // The hand-drawn styles shake the same way in every render.
        freihandzufall.festersamen = 1;
        freihandzufall.samen = 4711;
        zeichnunganlegen();
        speicher.auswahlvorhanden = 1;
    }
    static void vorbereiten(Leinwand &l, const Fall &f)
    {
        l.stiftsetzen(f.stift);
        if (f.clip == 1)
            l.clipregionsetzen(Leinwandregion::rechteck(20, 15, 390, 280));
        if (f.clip == 2)
            l.clipregionsetzen(Leinwandregion::verknuepfen(Leinwandregion::rechteck(5, 5, 220, 200),
                                                           Leinwandregion::rechteck(150, 100, 395, 295),
                                                           Regionverknuepfung::oder));
    }
    static QImage bild(const Fall &f) { return rauschbild(breite, hoehe, 2024u, f.format); }
    static void rendern(Leinwand &l, const Fall &f)
    {
        global.stiftfarbenanzeigen = f.stiftfarbenanzeigen;
        global.linienstilanzeige = f.linienstilanzeige;
        bildaufbau.blinkphase = f.blinkphase;
        bildaufbauen(l, f.ziel, 1, speicher.objektanzahl, -5, -5, breite, hoehe, 0, 0, breite, hoehe, massstab,
                     global.massstab);
    }
};

TEST_P(Linienbuendel, GibtDasBildDesWegsUeberEinzelneAufrufe)
{
    const Fall &f = faelle[GetParam()];
    SCOPED_TRACE(f.name);
    QImage einzeln = bild(f), gebuendelt = bild(f);
    Leinwandbild ziel(&einzeln);
    Leinwandaufzeichnung weiter(&ziel);
    vorbereiten(weiter, f);
    rendern(weiter, f);
    const Nachstand einzelstand = nachstand();

    Buendelzaehler l(&gebuendelt);
    vorbereiten(l, f);
    rendern(l, f);
    EXPECT_GT(l.strecken, 250u); // most plain lines went in bulk
    EXPECT_EQ(nachstand(), einzelstand);
    EXPECT_EQ(l.stift(), weiter.stift());
    EXPECT_TRUE(l.pinsel() == weiter.pinsel());

    pixelgleichpruefen(einzeln, gebuendelt);
    EXPECT_NE(gebuendelt, bild(f)); // something was drawn
}

INSTANTIATE_TEST_SUITE_P(Ziele, Linienbuendel, ::testing::Range(0, int(std::size(faelle))));

// Reading the lines for the bulk call leaves the store as it was: its
// change stamp stays.
class Linienbuendelstand : public Zeichnungstest
{
};
TEST_F(Linienbuendelstand, LesenAendertDenSpeicherNicht)
{
    global.liniensichtbar = 1;
    global.planteilfolie[1] = 1;
    for (int k = 0; k < 20; ++k)
        linie(k, 0, k + 3, 40, 1, 1, 0x0000FF);
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    Buendelzaehler l(&bild);
    const uint64_t vorher = speicher.aenderungsstand.wert;
    bildaufbauen(l, Zeichenziel::rueckpuffer, 1, speicher.objektanzahl, 0, 0, breite, hoehe, 0, 0, breite, hoehe,
                 massstab, global.massstab);
    EXPECT_EQ(l.strecken, 20u);
    EXPECT_EQ(speicher.aenderungsstand.wert, vorher);
}

// The shortcut of the line painter takes style 1 for the plain style: no
// other style may be one.
TEST(EinfacheStrecke, NurStil1IstDurchgehend)
{
    for (int stil = -32768; stil <= 32767; ++stil)
        ASSERT_EQ(linienstilart(int16_t(stil)) == Linienstilart::Durchgehend, stil == 1) << stil;
}

} // namespace
} // namespace linienbuendel_test
