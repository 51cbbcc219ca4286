// The painters' walks work only where the canvas can show them: a dash,
// pattern or symbol walk along a line, arc or curve that reaches far beyond
// the canvas sends about as many calls as one that just fills it, what can be
// seen stays exactly as the whole walk draws it (golden image made before the
// walks were bounded, and the visible calls of the whole walk), a path
// bracket still gets the whole walk, and the arc's symbol step has a lower bound.
#include <gtest/gtest.h>

#include "gemeinsam/vergleichsbild.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "kernel/speicher/global.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leinwandaufzeichnung.h"
#include "platform/leinwandbild.h"
#include "platform/zustandsanmeldung.h"
#include "render/bildaufbau.h"
#include "render/bogenmaler.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "render/kurvenmaler.h"
#include "render/linienmaler.h"
#include "styles/linienstile.h"
#include "malerleinwand.h"

namespace sichtbereich_test {
namespace {

constexpr int breite = 160;
constexpr int hoehe = 120;

class Sichtbereich : public Malerleinwand
{
protected:
    void SetUp() override
    {
        Malerleinwand::SetUp();
        // Complex pattern 1 (style 12): a tick, a blank step, a box.
        for (int k = 1; k <= 12; ++k)
            global.strichmuster[1][k] = k % 3 == 1 ? 0x04 : (k % 3 == 2 ? 0x00 : 0x20);
    }

    static void bogen(Leinwand &l, double cx, double cy, double rx, double ry, float start, float ende,
                      float dreh, int16_t stil, int16_t stift = 1)
    {
        bogenzeichnen(l, stift, cx, cy, rx, ry, start, ende, dreh, stil, 0x000000, QString(), 0, 0, 0);
    }
    static void bezier(Leinwand &l, std::array<double, 8> k, int16_t stil, int16_t stift = 1)
    {
        bezierzeichnen(&l, stift, k[0], k[1], k[2], k[3], k[4], k[5], k[6], k[7], stil, 0x000000, QString(), 0, 0, 0);
    }

    // Objects of moderate size that reach out of the 160 x 120 canvas on
    // every side, in every walk: dashes, complex patterns and symbol patterns
    // along arcs, rotated ellipses, curves and lines.
    static void teilweisesichtbar(Leinwand &l)
    {
        bogen(l, 150, 100, 120, 70, 0, 360, 20, 2);
        bogen(l, -30, 40, 90, 90, 0, 360, 0, 95);
        bogen(l, 80, 150, 60, 60, 10, 300, 0, 12);
        bogen(l, 40, -20, 150, 45, 200, 520, -35, 71, 2);
        bogen(l, 170, 20, 70, 40, 0, 360, 60, 120, 2);
        bezier(l, {-100, -50, 40, 200, 120, -120, 250, 200}, 2);
        bezier(l, {-80, 130, 60, 20, 100, 160, 260, 10}, 95, 2);
        linieausgeben(l, 1, -300, 10, 400, 110, 2, 0x000000);
        linieausgeben(l, 2, -200, 200, 300, -100, 95, 0x000000);
    }
};

// The bounding box of a drawing call (the box of ellipses and arcs).
QRect aufrufbox(const Leinwandaufruf &a)
{
    if (a.art == Aufrufart::ellipse || a.art == Aufrufart::bogen)
        return QRect(QPoint(a.rechteck.links, a.rechteck.oben), QPoint(a.rechteck.rechts, a.rechteck.unten));
    if (a.punkte.empty())
        return {};
    QRect box(a.punkte.front(), a.punkte.front());
    for (QPoint p : a.punkte)
        box |= QRect(p, p);
    return box;
}

// The drawing calls that reach the canvas (pen width aside), in order.
std::vector<Leinwandaufruf> sichtbareaufrufe(const Leinwandaufzeichnung &l)
{
    const QRect sicht(0, 0, l.breite(), l.hoehe());
    std::vector<Leinwandaufruf> ergebnis;
    for (const auto &a : l.aufrufe())
        if (zeichenaufruf(a.art) && a.art != Aufrufart::bewegezu && aufrufbox(a).intersects(sicht))
            ergebnis.push_back(a);
    return ergebnis;
}

int zeichenaufrufe(const Leinwandaufzeichnung &l)
{
    return static_cast<int>(std::count_if(l.aufrufe().begin(), l.aufrufe().end(),
                                          [](const Leinwandaufruf &a) { return zeichenaufruf(a.art); }));
}

// The points the drawing calls send (a dashed line sends all its dashes in one call).
int gesendetepunkte(const Leinwandaufzeichnung &l)
{
    int n = 0;
    for (const auto &a : l.aufrufe())
        if (zeichenaufruf(a.art))
            n += static_cast<int>(a.punkte.size());
    return n;
}

// What can be seen is what the painters drew before their walks were bounded:
// the picture is compared pixel for pixel with one made then.
TEST_F(Sichtbereich, SichtbarerTeilWieVorDerBegrenzung)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    Leinwandbild leinwand(&bild);
    teilweisesichtbar(leinwand);

    vergleichsbildpruefen(bild, QStringLiteral("malersicht_vorlage.png"), 0, 0);
}

// Inside a path bracket every outline counts, so the walks go whole; outside
// it the canvas gets the same calls where they can be seen, and fewer in all
// when some lie outside. Gives the number of visible calls.
size_t wieimganzenlauf(const std::function<void(Leinwand &)> &zeichnen, bool teilsaussen = true)
{
    Leinwandaufzeichnung ganz(QSize(breite, hoehe));
    ganz.pfadbeginnen();
    zeichnen(ganz);
    ganz.pfadverwerfen();

    Leinwandaufzeichnung begrenzt(QSize(breite, hoehe));
    zeichnen(begrenzt);

    const auto soll = sichtbareaufrufe(ganz);
    const auto ist = sichtbareaufrufe(begrenzt);
    EXPECT_EQ(ist.size(), soll.size());
    for (size_t i = 0; i < std::min(ist.size(), soll.size()); ++i) {
        EXPECT_EQ(ist[i].art, soll[i].art) << i;
        EXPECT_EQ(ist[i].punkte, soll[i].punkte) << i;
        EXPECT_EQ(ist[i].rechteck, soll[i].rechteck) << i;
        EXPECT_EQ(ist[i].stift, soll[i].stift) << i;
    }
    if (teilsaussen)
        EXPECT_LT(zeichenaufrufe(begrenzt), zeichenaufrufe(ganz));
    return soll.size();
}

TEST_F(Sichtbereich, SichtbareAufrufeWieImGanzenLauf)
{
    EXPECT_GT(wieimganzenlauf(teilweisesichtbar), 100u);
}

// Figures so large that each step of the walk is longer than any dash: the
// steps far off the canvas are passed over without their points, in one turn
// and in several, on circles and turned ellipses; what is seen stays the same.
TEST_F(Sichtbereich, GrosseFigurenSichtbarWieImGanzenLauf)
{
    struct Fall
    {
        const char *name;
        double cx, cy, rx, ry;
        float start, ende, dreh;
        int16_t stil;
        bool teilsaussen = true;
    };
    // Circles through (80, 60) at 90° or 270°.
    const Fall faelle[] = {
        {"Kreis gestrichelt", 80, 1.0e5 + 60, 1.0e5, 1.0e5, 45, 135, 0, 2},
        {"Kreis, zweimal durch das Bild", 80, 1.0e5 + 60, 1.0e5, 1.0e5, -300, 100, 0, 2},
        {"Kreis, Strichpunkt", 80, 60 - 3.0e5, 3.0e5, 3.0e5, 200, 340, 0, 5},
        // Through (80, 60) at 180°.
        {"gedrehte Ellipse gestrichelt", 271972, -126725, 3.0e5, 5.0e4, 150, 210, 25, 2},
        {"gedrehte Ellipse, Millimetermuster", 271972, -126725, 3.0e5, 5.0e4, 100, 250, 25, 71},
        {"Kreis, Symbolmuster", 80, 1.0e5 + 60, 1.0e5, 1.0e5, 45, 135, 0, 95},
        {"gedrehte Ellipse, Symbolmuster 120", -15241, -12796, 2.0e4, 3.0e3, -10, 350, -40, 120}, // 0°: (80, 60)
        // One step at the start, in view.
        {"Start ueber Ende", 80, 60, 50, 40, 300, 30, 0, 95, false},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        const auto zeichnen = [&](Leinwand &l) { bogen(l, f.cx, f.cy, f.rx, f.ry, f.start, f.ende, f.dreh, f.stil); };
        EXPECT_GT(wieimganzenlauf(zeichnen, f.teilsaussen), 0u);
    }
}

// An object far larger than the canvas sends about as much to it as one that
// just fills it, in every walk.
TEST_F(Sichtbereich, RiesigeObjekteWieFuellende)
{
    struct Fall
    {
        const char *name;
        std::function<void(Leinwand &)> riesig, fuellend;
    };
    const double r = 1.0e6;
    const Fall faelle[] = {
        {"Bogen gestrichelt", [&](Leinwand &l) { bogen(l, 80, r + 60, r, r, 0, 360, 0, 2); },
         [&](Leinwand &l) { bogen(l, 80, 60, 75, 55, 0, 360, 0, 2); }},
        {"Bogen, Millimetermuster", [&](Leinwand &l) { bogen(l, 80, r + 60, r, r, 0, 360, 0, 71); },
         [&](Leinwand &l) { bogen(l, 80, 60, 75, 55, 0, 360, 0, 71); }},
        {"Bogen, Symbolmuster", [&](Leinwand &l) { bogen(l, 80, r + 60, r, r, 0, 360, 0, 95); },
         [&](Leinwand &l) { bogen(l, 80, 60, 75, 55, 0, 360, 0, 95); }},
        {"Bogen, komplexes Muster", [&](Leinwand &l) { bogen(l, 80, r + 60, r, r, 0, 360, 0, 12); },
         [&](Leinwand &l) { bogen(l, 80, 60, 75, 55, 0, 360, 0, 12); }},
        {"gedrehte Ellipse, Symbolmuster",
         [&](Leinwand &l) { bogen(l, 80 + r, 60, r, 3.0e4, 0, 360, 0.1f, 120); },
         [&](Leinwand &l) { bogen(l, 80, 60, 75, 55, 0, 360, 0.1f, 120); }},
        {"Linie gestrichelt", [&](Leinwand &l) { linieausgeben(l, 1, -1e8, 0, 1e8, 120, 2, 0); },
         [&](Leinwand &l) { linieausgeben(l, 1, 0, 0, 160, 120, 2, 0); }},
        {"Linie, Symbolmuster", [&](Leinwand &l) { linieausgeben(l, 1, -1e8, 0, 1e8, 120, 95, 0); },
         [&](Leinwand &l) { linieausgeben(l, 1, 0, 0, 160, 120, 95, 0); }},
        {"Kurve gestrichelt", [&](Leinwand &l) { bezier(l, {-1e7, 60, -3e6, 50, 3e6, 70, 1e7, 60}, 2); },
         [&](Leinwand &l) { bezier(l, {0, 60, 50, 50, 110, 70, 160, 60}, 2); }},
        {"Kurve, Symbolmuster", [&](Leinwand &l) { bezier(l, {-1e7, 60, -3e6, 50, 3e6, 70, 1e7, 60}, 95); },
         [&](Leinwand &l) { bezier(l, {0, 60, 50, 50, 110, 70, 160, 60}, 95); }},
    };
    for (const auto &f : faelle) {
        Leinwandaufzeichnung riesig(QSize(breite, hoehe)), fuellend(QSize(breite, hoehe));
        f.riesig(riesig);
        f.fuellend(fuellend);
        ASSERT_GT(gesendetepunkte(fuellend), 20) << f.name;
        EXPECT_LE(gesendetepunkte(riesig), 2 * gesendetepunkte(fuellend) + 40) << f.name;
    }
}

// The strokes of the drawing calls (the dashes of a poly-polyline, the edges
// of a polyline or polygon, single strokes) that lie wholly within x of
// [links, rechts], moved by dx.
std::vector<std::pair<QPoint, QPoint>> streckenzwischen(const Leinwandaufzeichnung &l, int links, int rechts, int dx)
{
    std::vector<std::pair<QPoint, QPoint>> ergebnis;
    auto hinzu = [&](QPoint a, QPoint b) {
        if (std::min(a.x(), b.x()) >= links && std::max(a.x(), b.x()) <= rechts)
            ergebnis.emplace_back(a + QPoint(dx, 0), b + QPoint(dx, 0));
    };
    for (const auto &a : l.aufrufe()) {
        if (!zeichenaufruf(a.art) || a.art == Aufrufart::bewegezu || a.punkte.size() < 2)
            continue;
        std::vector<int32_t> anzahlen = a.anzahlen;
        if (anzahlen.empty())
            anzahlen.push_back(static_cast<int32_t>(a.punkte.size()));
        size_t anfang = 0;
        for (int32_t n : anzahlen) {
            for (size_t i = anfang + 1; i < anfang + size_t(n); ++i)
                hinzu(a.punkte[i - 1], a.punkte[i]);
            anfang += size_t(n);
        }
    }
    return ergebnis;
}

// A line that begins far before the canvas, or reaches beyond the coordinate
// bound of the painter (a billion pixels) and is cut there, keeps the phase of
// its whole walk in its dashes and symbols: moved by 3 pixels, the dashes in
// view move with it. And it sends about as much as a line that just fills the
// canvas. Where the line ends on the canvas, its last plain dash ends exactly
// there.
TEST_F(Sichtbereich, MusterphaseFolgtDerGanzenLinie)
{
    struct Fall
    {
        const char *name;
        double anfang, ende;
        bool endeimbild;
    };
    const Fall faelle[] = {{"weit vor der Leinwand", -140000, 100, true},
                           {"über die Koordinatengrenze", -1.0e12, 1.0e12, false}};
    for (const Fall &f : faelle) {
        for (int16_t stil : {int16_t(2), int16_t(95), int16_t(12)}) {
            SCOPED_TRACE(testing::Message() << f.name << ", Stil " << stil);
            Leinwandaufzeichnung ruhend(QSize(breite, hoehe)), verschoben(QSize(breite, hoehe));
            Leinwandaufzeichnung fuellend(QSize(breite, hoehe));
            linieausgeben(ruhend, 1, f.anfang, 50, f.ende, 50, stil, 0);
            linieausgeben(verschoben, 1, f.anfang + 3, 50, f.ende + 3, 50, stil, 0);
            linieausgeben(fuellend, 1, -10, 50, breite + 10, 50, stil, 0);
            const auto soll = streckenzwischen(ruhend, 20, 130, 0);
            const auto ist = streckenzwischen(verschoben, 23, 133, -3);
            ASSERT_GT(soll.size(), 5u);
            EXPECT_EQ(ist, soll);
            EXPECT_LE(gesendetepunkte(ruhend), 2 * gesendetepunkte(fuellend) + 40);
            if (f.endeimbild && stil == 2)
                EXPECT_EQ(soll.back().second, QPoint(int(f.ende), 50));
        }
    }
}

// The symbol step along an arc has a lower bound, as the dash step has: a
// quarter of a circle of a million pixels on a canvas that shows all of it
// takes no more than 9,000 steps (0.01° each) instead of one per four pixels.
TEST_F(Sichtbereich, SymbolschrittDesBogensHatEineUntergrenze)
{
    const double r = 1.0e6;
    for (int16_t stil : {int16_t(2), int16_t(95), int16_t(12)}) {
        Leinwandaufzeichnung l(QSize(4'000'000, 4'000'000));
        bogen(l, 2.0e6, 2.0e6, r, r, 0, 90, 0, stil, 0);
        const int n = zeichenaufrufe(l);
        EXPECT_GT(n, 2'500) << stil;
        EXPECT_LE(n, 3 * 9'001) << stil; // style 95 draws up to two strokes a step
    }
}

} // namespace

} // namespace sichtbereich_test
