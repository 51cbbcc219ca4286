// Segments handed to the image canvas in one call (farbstrecken), each in its
// own colour, give the pixels and leave the pen that the single calls give:
// the colour where it differs, the width 1 where it differs, and the line,
// whatever pen style, mix mode, clip and pixel format are in force. The
// segments cross each other in different colours, so the drawing order
// shows; they lie inside the image, across its edges and far outside, and
// some have length 0. The recording canvas keeps them as the single calls.
#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "gemeinsam/rauschbild.h"
#include "gemeinsam/vergleichsbild.h"
#include "platform/leinwand.h"
#include "platform/leinwandaufzeichnung.h"
#include "platform/leinwandbild.h"

namespace farbstrecken_test {
namespace {

struct Fall
{
    const char *name;
    int32_t breite; // the pen's width before the segments
    Stiftstil stil;
    Stiftmodus modus;
    int clip; // 0 none, 1 a rectangle, 2 two rectangles (a mask)
    QImage::Format format;
};

const Fall faelle[] = {
    {"kopieren", 1, Stiftstil::durchgezogen, Stiftmodus::kopieren, 0, QImage::Format_RGB32},
    {"kopieren nach breitem Stift", 6, Stiftstil::durchgezogen, Stiftmodus::kopieren, 0, QImage::Format_RGB32},
    {"kopieren Breite 0 mit Clip", 0, Stiftstil::durchgezogen, Stiftmodus::kopieren, 1, QImage::Format_RGB32},
    {"xoder", 1, Stiftstil::durchgezogen, Stiftmodus::xoder, 0, QImage::Format_RGB32},
    {"nicht", 1, Stiftstil::durchgezogen, Stiftmodus::nicht, 1, QImage::Format_ARGB32},
    {"oder mit Maske", 1, Stiftstil::durchgezogen, Stiftmodus::oder, 2, QImage::Format_RGB32},
    {"nichtxoder", 3, Stiftstil::durchgezogen, Stiftmodus::nichtxoder, 0, QImage::Format_ARGB32_Premultiplied},
    {"gestrichelt", 1, Stiftstil::strichpunkt, Stiftmodus::kopieren, 0, QImage::Format_RGB32},
    {"24 Bit", 1, Stiftstil::durchgezogen, Stiftmodus::kopieren, 0, QImage::Format_BGR888},
    {"24 Bit xoder mit Maske", 1, Stiftstil::durchgezogen, Stiftmodus::xoder, 2, QImage::Format_RGB888},
    {"ohne Stift", 1, Stiftstil::keiner, Stiftmodus::kopieren, 0, QImage::Format_RGB32},
    {"nichts", 1, Stiftstil::durchgezogen, Stiftmodus::nichts, 0, QImage::Format_RGB32},
};

// Segments over a 200 x 150 image: short and long ones in every direction,
// runs of one colour and colours changing from segment to segment, repeats,
// lines of length 0, lines across the edges and far outside.
std::vector<Farbstrecke> strecken()
{
    std::vector<Farbstrecke> s;
    uint32_t z = 31337u;
    auto zufall = [&z](uint32_t bereich) {
        z = z * 1664525u + 1013904223u;
        return int((z >> 8) % bereich);
    };
    for (int k = 0; k < 600; ++k) {
        const QPoint a(zufall(260) - 30, zufall(210) - 30);
        const QPoint b = k % 17 == 0 ? a : a + QPoint(zufall(121) - 60, zufall(121) - 60);
        const uint32_t farbe = (k / 7) % 3 == 0 ? 0x123456u : uint32_t(k * 0x0B1D27 + 0x102030) & 0xFFFFFFu;
        s.push_back({a, b, farbe});
        if (k % 50 == 0)
            s.push_back(s.back());
    }
    s.push_back({QPoint(-900000000, 70), QPoint(900000000, 80), 0x00FF00});
    s.push_back({QPoint(-5000, -5000), QPoint(-4000, -10), 0xFF0000});
    s.push_back({QPoint(199, 149), QPoint(0, 0), 0x0000FF});
    return s;
}

class Farbstrecken : public ::testing::TestWithParam<int>
{
protected:
    static void vorbereiten(Leinwand &l, const Fall &f)
    {
        l.stiftsetzen(Stift{0x2040F0, f.breite, f.stil, f.modus});
        l.hintergrundfarbesetzen(0x10E0E0);
        l.hintergrundmodussetzen(Hintergrundmodus::deckend);
        if (f.clip == 1)
            l.clipregionsetzen(Leinwandregion::rechteck(12, 9, 181, 140));
        if (f.clip == 2)
            l.clipregionsetzen(Leinwandregion::verknuepfen(Leinwandregion::rechteck(3, 4, 90, 120),
                                                           Leinwandregion::rechteck(60, 30, 190, 145),
                                                           Regionverknuepfung::oder));
    }
    static QImage bild(const Fall &f) { return rauschbild(200, 150, 31337u, f.format); }
};

TEST_P(Farbstrecken, GebenPixelUndStiftDerEinzelnenAufrufe)
{
    const Fall &f = faelle[GetParam()];
    SCOPED_TRACE(f.name);
    const std::vector<Farbstrecke> s = strecken();
    QImage einzeln = bild(f), gebuendelt = bild(f);
    Stift einzelstift;
    {
        Leinwandbild l(&einzeln);
        vorbereiten(l, f);
        for (const Farbstrecke &st : s) {
            if (l.stift().farbe != st.farbe)
                l.stiftfarbesetzen(st.farbe);
            if (l.stift().breite != 1)
                l.stiftbreitesetzen(1);
            const QPoint linie[2] = {st.a, st.b};
            l.linienzug(linie);
        }
        einzelstift = l.stift();
    }
    {
        Leinwandbild l(&gebuendelt);
        vorbereiten(l, f);
        EXPECT_TRUE(l.farbstreckengebuendelt());
        const uint64_t vorher = l.zustandsnummer();
        // In two pieces: the second goes on with the pen the first left.
        const size_t mitte = s.size() / 3;
        l.farbstrecken(std::span<const Farbstrecke>(s.data(), mitte));
        l.farbstrecken(std::span<const Farbstrecke>(s.data() + mitte, s.size() - mitte));
        l.farbstrecken({}); // nothing
        EXPECT_EQ(l.stift(), einzelstift);
        EXPECT_GT(l.zustandsnummer(), vorher); // a state copy taken before no longer holds
        const Stift danach = l.stift();
        const uint64_t nummer = l.zustandsnummer();
        const Farbstrecke gleich[] = {{QPoint(1, 1), QPoint(1, 1), danach.farbe}}; // no pixel
        l.farbstrecken(gleich);
        EXPECT_EQ(l.zustandsnummer(), nummer); // the pen stayed as it was
    }
    pixelgleichpruefen(einzeln, gebuendelt);
    if (f.stil != Stiftstil::keiner && f.modus != Stiftmodus::nichts)
        EXPECT_NE(gebuendelt, bild(f)); // something was drawn
}

INSTANTIATE_TEST_SUITE_P(Stifte, Farbstrecken, ::testing::Range(0, int(std::size(faelle))));

// Many segments at once, as a redraw hands them over: long runs of one
// colour and runs of changing colours over a picture of many bands of rows
// and too large for the cache (as a window is), starting above, inside and
// below it and crossing bands. The canvas may draw
// the segments of a long run in another order where the order cannot show
// (one colour copied, or exclusive-or and inversion, which do not depend on
// the order); the pixels stay those of the single calls in order.
struct Massenfall
{
    const char *name;
    Stiftmodus modus;
    bool clip;
};

const Massenfall massenfaelle[] = {
    {"kopieren", Stiftmodus::kopieren, false},
    {"kopieren mit Clip", Stiftmodus::kopieren, true},
    {"xoder", Stiftmodus::xoder, false},
    {"nicht mit Clip", Stiftmodus::nicht, true},
    {"oder", Stiftmodus::oder, false},
};

std::vector<Farbstrecke> vielestrecken()
{
    std::vector<Farbstrecke> s;
    uint32_t z = 4711u;
    auto zufall = [&z](uint32_t bereich) {
        z = z * 1664525u + 1013904223u;
        return int((z >> 8) % bereich);
    };
    const auto strecke = [&](uint32_t farbe) {
        const QPoint a(zufall(1660) - 30, zufall(720) - 60);
        s.push_back({a, a + QPoint(zufall(161) - 80, zufall(161) - 80), farbe});
    };
    for (int k = 0; k < 6000; ++k) // one long run
        strecke(0x20A040);
    for (int k = 0; k < 3000; ++k) // colours changing
        strecke(k % 3 == 0 ? 0xC02020u : uint32_t(k * 0x051D07) & 0xFFFFFFu);
    for (int k = 0; k < 5000; ++k) // another long run, over the first
        strecke(0x2020C0);
    s.push_back({QPoint(5, -100), QPoint(1290, 700), 0x2020C0}); // through every band
    return s;
}

class Massenstrecken : public ::testing::TestWithParam<int>
{
};

TEST_P(Massenstrecken, GebenPixelDerEinzelnenAufrufeInIhrerFolge)
{
    const Massenfall &f = massenfaelle[GetParam()];
    SCOPED_TRACE(f.name);
    const std::vector<Farbstrecke> s = vielestrecken();
    const auto vorbereiten = [&f](Leinwand &l) {
        l.stiftsetzen(Stift{0x000000, 1, Stiftstil::durchgezogen, f.modus});
        if (f.clip)
            l.clipregionsetzen(Leinwandregion::rechteck(7, 50, 1583, 561));
    };
    QImage einzeln = rauschbild(1600, 600, 4711u, QImage::Format_RGB32);
    QImage gebuendelt = einzeln;
    {
        Leinwandbild l(&einzeln);
        vorbereiten(l);
        for (const Farbstrecke &st : s) {
            if (l.stift().farbe != st.farbe)
                l.stiftfarbesetzen(st.farbe);
            const QPoint linie[2] = {st.a, st.b};
            l.linienzug(linie);
        }
    }
    {
        Leinwandbild l(&gebuendelt);
        vorbereiten(l);
        l.farbstrecken(s);
        EXPECT_EQ(l.stift().farbe, s.back().farbe);
    }
    pixelgleichpruefen(einzeln, gebuendelt);
}

INSTANTIATE_TEST_SUITE_P(Arten, Massenstrecken, ::testing::Range(0, int(std::size(massenfaelle))));

// Thin segments on the 24-bit images (the raster bands of printing and PDF
// export are RGB888) leave the colours they leave on a 32-bit image, in
// every mix mode, clipped or not, singly and in bulk.
TEST(Farbstrecken24Bit, GebenDieBildpunkteDes32BitBildes)
{
    const std::vector<Farbstrecke> s = strecken();
    for (const Massenfall &f : massenfaelle) {
        SCOPED_TRACE(f.name);
        const auto zeichnen = [&](QImage::Format format, bool gebuendelt) {
            QImage bild = rauschbild(200, 150, 31337u, QImage::Format_RGB32).convertToFormat(format);
            Leinwandbild l(&bild);
            l.stiftsetzen(Stift{0x000000, 1, Stiftstil::durchgezogen, f.modus});
            if (f.clip)
                l.clipregionsetzen(Leinwandregion::rechteck(12, 9, 181, 140));
            if (gebuendelt) {
                l.farbstrecken(s);
            } else {
                for (const Farbstrecke &st : s) {
                    l.stiftfarbesetzen(st.farbe);
                    const QPoint linie[2] = {st.a, st.b};
                    l.linienzug(linie);
                }
            }
            return bild.convertToFormat(QImage::Format_RGB32);
        };
        const QImage soll = zeichnen(QImage::Format_RGB32, false);
        for (const QImage::Format format : {QImage::Format_RGB888, QImage::Format_BGR888})
            for (const bool gebuendelt : {false, true}) {
                SCOPED_TRACE(format == QImage::Format_RGB888 ? "RGB888" : "BGR888");
                SCOPED_TRACE(gebuendelt ? "gebuendelt" : "einzeln");
                pixelgleichpruefen(soll, zeichnen(format, gebuendelt));
            }
    }
}

TEST(FarbstreckenAufzeichnung, WerdenAlsEinzelneAufrufeAufgezeichnet)
{
    Leinwandaufzeichnung l;
    l.zustandaufzeichnen(true);
    EXPECT_FALSE(l.farbstreckengebuendelt());
    l.stiftsetzen(Stift{0x000010, 4, Stiftstil::durchgezogen, Stiftmodus::kopieren});
    l.leeren();
    const Farbstrecke s[] = {{{1, 2}, {5, 6}, 0x000010}, {{5, 6}, {5, 6}, 0x0000FF}, {{9, 1}, {3, 3}, 0x0000FF}};
    l.farbstrecken(s);
    std::vector<Aufrufart> arten;
    for (const Leinwandaufruf &a : l.aufrufe())
        arten.push_back(a.art);
    EXPECT_EQ(arten, (std::vector<Aufrufart>{Aufrufart::stiftbreite, Aufrufart::linienzug, Aufrufart::stiftfarbe,
                                              Aufrufart::linienzug, Aufrufart::linienzug}));
    const auto zuege = l.alle(Aufrufart::linienzug);
    ASSERT_EQ(zuege.size(), 3u);
    EXPECT_EQ(zuege[0]->punkte, (std::vector<QPoint>{{1, 2}, {5, 6}}));
    EXPECT_EQ(zuege[0]->stift.breite, 1);
    EXPECT_EQ(zuege[1]->stift.farbe, 0x0000FFu);
    EXPECT_EQ(zuege[2]->punkte, (std::vector<QPoint>{{9, 1}, {3, 3}}));
}

// A canvas without a bulk drawing of its own (the recording canvas passing
// the calls on) still gives the pixels of the image canvas.
TEST(FarbstreckenAufzeichnung, WeitergegebenGleicheBildpunkte)
{
    const std::vector<Farbstrecke> s = strecken();
    QImage direkt(200, 150, QImage::Format_RGB32), weiter(200, 150, QImage::Format_RGB32);
    direkt.fill(Qt::white);
    weiter.fill(Qt::white);
    Leinwandbild a(&direkt);
    a.farbstrecken(s);
    Leinwandbild b(&weiter);
    Leinwandaufzeichnung l(&b);
    l.farbstrecken(s);
    EXPECT_EQ(direkt, weiter);
    EXPECT_EQ(a.stift(), l.stift());
}

} // namespace
} // namespace farbstrecken_test
