/*
 * Fills a gradient figure with overlapping or adjoining bands, each a polygon or closed curve in
 * one colour. verlaufzeichnen picks the painter by type; the painter checks the point count before
 * touching the canvas, sets pen and brush, settles the number of bands and then repeats three
 * steps: take the colour, draw, advance colour and geometry. Farbschritte supplies the colours and
 * reads the flags in verlaufmaler when it is built, so these must be set beforehand. Several
 * painters move or overwrite the shared point buffer, so a caller that still needs the points must
 * keep a copy.
 */
#include "render/verlaufmaler.h"

#include <QPoint>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <span>
#include <vector>

#include "geometrie/punkt.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leihgabe.h"
#include "platform/leinwand.h"
#include "platform/runden.h"
#include "platform/systemfarben.h"
#include "platform/zustandsanmeldung.h"
#include "platform/hls.h"
#include "render/kurvenmaler.h"

TVerlaufmaler verlaufmaler;
static const Zustandsanmeldung verlaufmaleranmeldung(verlaufmaler);

namespace {

constexpr int32_t punktpuffergroesse = static_cast<int32_t>(decltype(speicher.punktex)::obergrenze());

// The colour of band after band: three channel accumulators in single
// precision that start at colour 1 and grow by (colour 2 - colour 1) / N per
// band, in RGB or in hue, lightness and saturation.
class Farbschritte
{
public:
    Farbschritte(uint32_t farbe1, uint32_t farbe2) : hls_(verlaufmaler.verlaufhls == 1)
    {
        const uint32_t a = farbeinrgb(farbe1) & 0xFFFFFFu;
        const uint32_t b = farbeinrgb(farbe2) & 0xFFFFFFu;
        const std::array<int32_t, 3> rgb1{int32_t(a & 0xFF), int32_t((a >> 8) & 0xFF), int32_t((a >> 16) & 0xFF)};
        const std::array<int32_t, 3> rgb2{int32_t(b & 0xFF), int32_t((b >> 8) & 0xFF), int32_t((b >> 16) & 0xFF)};
        // Kept in both modes, because rgbzahl counts RGB steps even when the colours run in HLS.
        for (int i = 0; i < 3; ++i)
            rgbunterschied_[i] = rgb2[i] - rgb1[i];
        if (!hls_) {
            for (int i = 0; i < 3; ++i) {
                anfang_[i] = float(rgb1[i]);
                unterschied_[i] = rgbunterschied_[i];
            }
            return;
        }
        uint16_t h1 = 0, h2 = 0;
        uint8_t l1 = 0, s1 = 0, l2 = 0, s2 = 0;
        hslberechnen(uint8_t(rgb1[0]), uint8_t(rgb1[1]), uint8_t(rgb1[2]), h1, l1, s1);
        hslberechnen(uint8_t(rgb2[0]), uint8_t(rgb2[1]), uint8_t(rgb2[2]), h2, l2, s2);
        // The hue starts where colour 1 lies; only the way round changes.
        anfang_ = {float(h1), float(l1), float(s1)};
        int32_t ha = h1, hb = h2;
        // Without the flag the hue goes straight from h1 to h2. With it, the 360 added to the
        // smaller one turns the direction: 300 to 60 becomes 300 to 420, +120 instead of -240, and
        // 60 to 300 becomes 420 to 300, -120 instead of +240. Equal hues give -360, a full turn.
        if (verlaufmaler.verlaufgegenuhrzeigersinn == 1) {
            if (hb < ha)
                hb += 360;
            else
                ha += 360;
        }
        unterschied_ = {hb - ha, int32_t(l2) - l1, int32_t(s2) - s1};
    }

    // At least 2, else the largest channel difference (hue, lightness,
    // saturation in HLS): one band per step of the largest channel.
    int32_t farbzahl() const { return std::max({2, std::abs(unterschied_[0]), std::abs(unterschied_[1]),
                                                std::abs(unterschied_[2])}); }
    // The same from the RGB channels, whatever the mode.
    int32_t rgbzahl() const { return std::max({2, std::abs(rgbunterschied_[0]), std::abs(rgbunterschied_[1]),
                                               std::abs(rgbunterschied_[2])}); }

    // Must run before the first farbe(), and its count must be the number of weiter() calls that
    // lead to colour 2. A channel going from 0 to 200 in 4 bands yields 0, 50, 100 and 150; 200 is
    // reached just after the fourth step.
    void beginnen(int32_t baender)
    {
        for (int i = 0; i < 3; ++i) {
            summe_[i] = anfang_[i];
            schritt_[i] = float(unterschied_[i]) / float(baender);
        }
    }

    // Rounding errors in the sums can leave a channel slightly outside its range; clamping before
    // the narrowing keeps -1 from turning into 255. Red ends up in the lowest byte.
    uint32_t farbe() const
    {
        const auto kanal = [&](int i, int64_t grenze) {
            return std::clamp<int64_t>(runden(double(summe_[i])), 0, grenze);
        };
        uint8_t r, g, b;
        if (hls_) {
            rgbberechnen(uint16_t(kanal(0, 360)), uint8_t(kanal(1, 255)), uint8_t(kanal(2, 255)), r, g, b);
        } else {
            r = uint8_t(kanal(0, 255));
            g = uint8_t(kanal(1, 255));
            b = uint8_t(kanal(2, 255));
        }
        return r + g * 256u + b * 65536u;
    }

    void weiter()
    {
        for (int i = 0; i < 3; ++i)
            summe_[i] += schritt_[i];
        // The hue goes round the circle.
        if (hls_) {
            // A sum past either end restarts at the opposite end: hue 2 with a step of -5 goes to
            // 360, and the band after that continues at 355.
            if (summe_[0] < 0)
                summe_[0] = 360;
            else if (summe_[0] > 360)
                summe_[0] = 0;
        }
    }

private:
    bool hls_;
    std::array<int32_t, 3> rgbunterschied_{};
    std::array<int32_t, 3> unterschied_{};
    std::array<float, 3> anfang_{};
    std::array<float, 3> summe_{};
    std::array<float, 3> schritt_{};
};

Punkt punkt(int32_t i)
{
    return {speicher.punktex[i], speicher.punktey[i]};
}

int32_t abstandgerundet(Punkt a, Punkt b)
{
    return static_cast<int32_t>(std::min<int64_t>(runden(std::hypot(b.x - a.x, b.y - a.y)), INT32_MAX));
}

QPoint pixel(double x, double y)
{
    return {pixelrunden(x), pixelrunden(y)};
}

// Brush solid, pen the thinnest.
void malvorbereiten(Leinwand &leinwand)
{
    if (!leinwand.pinsel().bild.isNull())
        leinwand.pinselbildsetzen(QImage());
    leinwand.pinselstilsetzen(Pinselstil::voll);
    if (leinwand.stift().breite != 0)
        leinwand.stiftbreitesetzen(0);
}

void bandfarbesetzen(Leinwand &leinwand, uint32_t farbe)
{
    verlaufmaler.malfarbe = farbe;
    leinwand.stiftfarbesetzen(farbe);
    leinwand.pinselfarbesetzen(farbe);
}

void bandmalen(Leinwand &leinwand, const Farbschritte &farben, std::span<const QPoint> figur)
{
    bandfarbesetzen(leinwand, farben.farbe());
    leinwand.vieleck(figur);
}

// Painters whose outline moves in place onto fixed targets: vertex i of
// 1..anzahl moves by (ziel(i) - P_i) / N per band, band k is the polygon of
// the moved vertices.
template <class Ziel>
void einwaertsmalen(Leinwand &leinwand, Farbschritte &farben, int32_t anzahl, int32_t baender, Ziel &&ziel)
{
    // The steps are fixed before the first move, as the buffer entries change with each band. A
    // coordinate going from 100 to 0 in 4 bands is drawn at 100, 75, 50 and 25. After the loop the
    // outline lies on its targets and farben stands at colour 2, which the two-polygon painter
    // uses for its closing band.
    std::vector<Punkt> schritte(static_cast<size_t>(anzahl));
    for (int32_t i = 1; i <= anzahl; ++i) {
        const Punkt p = punkt(i), z = ziel(i);
        schritte[size_t(i - 1)] = {(z.x - p.x) / baender, (z.y - p.y) / baender};
    }
    std::vector<QPoint> figur(static_cast<size_t>(anzahl));
    farben.beginnen(baender);
    for (int32_t k = 0; k < baender; ++k) {
        for (int32_t i = 1; i <= anzahl; ++i)
            figur[size_t(i - 1)] = pixel(speicher.punktex[i], speicher.punktey[i]);
        bandmalen(leinwand, farben, figur);
        farben.weiter();
        for (int32_t i = 1; i <= anzahl; ++i) {
            speicher.punktex[i] += schritte[size_t(i - 1)].x;
            speicher.punktey[i] += schritte[size_t(i - 1)].y;
        }
    }
}

// Band count of the outline-to-centre types: the rounded larger side of the
// outline's box, 2..255. The box starts as the original did (maxima at 0),
// so an outline wholly left of or above the origin measures from 0.
int32_t umrissbaender(int32_t umriss)
{
    // The number depends on size alone, not on the colours: an outline 50 wide and 30 high gets 50
    // bands. With x from -80 to -30 maxx stays 0 and the width counts as 80.
    double maxx = 0, maxy = 0, minx = 1000000, miny = 100000;
    for (int32_t i = 1; i <= umriss; ++i) {
        maxx = std::max(maxx, speicher.punktex[i]);
        maxy = std::max(maxy, speicher.punktey[i]);
        minx = std::min(minx, speicher.punktex[i]);
        miny = std::min(miny, speicher.punktey[i]);
    }
    return static_cast<int32_t>(std::clamp<int64_t>(runden(std::max(maxx - minx, maxy - miny)), 2, 255));
}

bool anzahlgueltig(int32_t anzahl, int32_t mindestens)
{
    // The upper limit keeps every index from 1 to anzahl inside the point buffer.
    return anzahl >= mindestens && anzahl <= punktpuffergroesse;
}

} // namespace

void linearverlaufzeichnen(Leinwand &leinwand, uint16_t anzahl, uint32_t farbe1, uint32_t farbe2)
{
    if (!anzahlgueltig(anzahl, 3))
        return;
    malvorbereiten(leinwand);
    Farbschritte farben(farbe1, farbe2);
    const Punkt p1 = punkt(1), p2 = punkt(2), p3 = punkt(3);
    // More bands than pixels along P1 to P2 would draw over each other, more than colour steps
    // would repeat colours. A channel difference of 180 gives 90 bands over 90 pixels and 180
    // bands over 400 pixels. The minimum of 2 also keeps the divisions below from dividing by
    // zero.
    int32_t baender = std::min(farben.farbzahl(), abstandgerundet(p1, p2));
    baender = std::max(baender, 2);
    const double dx = (p2.x - p1.x) / baender, dy = (p2.y - p1.y) / baender;
    const double ex = p3.x - p2.x, ey = p3.y - p2.y;
    double ax = p1.x, ay = p1.y;
    farben.beginnen(baender);
    for (int32_t k = 0; k < baender; ++k) {
        // The far edge is rounded from the same sum that becomes the next band's near edge, so
        // neighbouring bands meet without a gap.
        const QPoint figur[4] = {pixel(ax, ay), pixel(ax + dx, ay + dy), pixel(ax + dx + ex, ay + dy + ey),
                                 pixel(ax + ex, ay + ey)};
        bandmalen(leinwand, farben, figur);
        farben.weiter();
        ax += dx;
        ay += dy;
    }
}

void rechteckverlaufzeichnen(Leinwand &leinwand, uint16_t anzahl, uint32_t farbe1, uint32_t farbe2)
{
    if (!anzahlgueltig(anzahl, 8))
        return;
    malvorbereiten(leinwand);
    Farbschritte farben(farbe1, farbe2);
    std::array<Punkt, 4> ecke, schritt;
    int32_t laenge = 0;
    for (int32_t i = 0; i < 4; ++i) {
        ecke[size_t(i)] = punkt(i + 1);
        laenge = std::max(laenge, abstandgerundet(punkt(i + 1), punkt(i + 5)));
    }
    const int32_t baender = std::max(std::min(farben.farbzahl(), laenge), 2);
    for (int32_t i = 0; i < 4; ++i) {
        const Punkt innen = punkt(i + 5);
        schritt[size_t(i)] = {(innen.x - ecke[size_t(i)].x) / baender, (innen.y - ecke[size_t(i)].y) / baender};
    }
    farben.beginnen(baender);
    for (int32_t k = 0; k < baender; ++k) {
        QPoint figur[4];
        // Each corner moves right after its pixel is taken, in the local copies. From 0 to 90 in
        // 30 bands the last one is drawn at 87, and the area inside keeps its colour.
        for (size_t i = 0; i < 4; ++i) {
            figur[i] = pixel(ecke[i].x, ecke[i].y);
            ecke[i].x += schritt[i].x;
            ecke[i].y += schritt[i].y;
        }
        bandmalen(leinwand, farben, figur);
        farben.weiter();
    }
}

void polygonverlaufzeichnen(Leinwand &leinwand, uint16_t anzahl, uint32_t farbe1, uint32_t farbe2)
{
    if (!anzahlgueltig(anzahl, 2))
        return;
    malvorbereiten(leinwand);
    Farbschritte farben(farbe1, farbe2);
    // The centre is the last point and no part of the outline. It is copied before the painting,
    // and the band count is taken from the outline in its starting position.
    const int32_t umriss = anzahl - 1;
    const Punkt mitte = punkt(anzahl);
    einwaertsmalen(leinwand, farben, umriss, umrissbaender(umriss), [&](int32_t) { return mitte; });
}

void splineverlaufzeichnen(Leinwand &leinwand, uint16_t anzahl, uint32_t farbe1, uint32_t farbe2)
{
    // The curve painter takes at most its own number of control points.
    if (!anzahlgueltig(anzahl, 2) || anzahl - 1 > kurvenpunktzahlmaximum)
        return;
    malvorbereiten(leinwand);
    Farbschritte farben(farbe1, farbe2);
    const int32_t umriss = anzahl - 1;
    const Punkt mitte = punkt(anzahl);
    const int32_t baender = umrissbaender(umriss);
    // The curve painter overwrites the point buffer: the outline is kept here.
    std::vector<Punkt> ecken(static_cast<size_t>(umriss)), schritte(static_cast<size_t>(umriss));
    for (int32_t i = 1; i <= umriss; ++i) {
        ecken[size_t(i - 1)] = punkt(i);
        schritte[size_t(i - 1)] = {(mitte.x - ecken[size_t(i - 1)].x) / baender,
                                   (mitte.y - ecken[size_t(i - 1)].y) / baender};
    }
    // A rubber-band mode would draw the curve unfilled.
    const Leihgabe vorschau(kurvenmaler.vorschaumodus, uint8_t(0));
    farben.beginnen(baender);
    for (int32_t k = 0; k < baender; ++k) {
        // The outline is written back before each curve, and the copy is moved one step on for the
        // next band.
        for (int32_t i = 1; i <= umriss; ++i) {
            speicher.punktex[i] = ecken[size_t(i - 1)].x;
            speicher.punktey[i] = ecken[size_t(i - 1)].y;
            ecken[size_t(i - 1)].x += schritte[size_t(i - 1)].x;
            ecken[size_t(i - 1)].y += schritte[size_t(i - 1)].y;
        }
        const uint32_t farbe = farben.farbe();
        bandfarbesetzen(leinwand, farbe);
        kurvezeichnen(&leinwand, umriss, 3, 0, -1, farbe, QString(), 0, 0, 0, 0);
        farben.weiter();
    }
}

void radialverlaufzeichnen(Leinwand &leinwand, uint16_t anzahl, uint32_t farbe1, uint32_t farbe2)
{
    // Both rings must be there; any count but 242 is the 36-vertex form.
    if (!anzahlgueltig(anzahl, 72))
        return;
    malvorbereiten(leinwand);
    Farbschritte farben(farbe1, farbe2);
    const int32_t ring = anzahl == 242 ? 121 : 36;
    int32_t baender = 0;
    // The larger form limits the bands by the RGB difference, even in HLS mode; the smaller one by
    // length alone. With 140 pixels between the rings and a difference of 60 they give 60 and 140
    // bands.
    if (ring == 121) {
        int32_t laenge = 0;
        for (int32_t i : {1, 30, 60, 90})
            laenge = std::max(laenge, abstandgerundet(punkt(i), punkt(i + ring)));
        baender = std::max(std::min(farben.rgbzahl(), laenge), 2);
    } else {
        // Four vertices a quarter turn apart.
        int32_t laenge = 0;
        for (int32_t i : {1, 10, 19, 28})
            laenge = std::max(laenge, abstandgerundet(punkt(i), punkt(i + ring)));
        baender = std::clamp(laenge, 2, 255);
    }
    // Only entries 1 to ring move, so the inner ring can be read from the buffer as the target.
    einwaertsmalen(leinwand, farben, ring, baender, [&](int32_t i) { return punkt(i + ring); });
}

void zweipolygonverlaufzeichnen(Leinwand &leinwand, uint16_t anzahl, uint16_t teilanzahl, uint32_t farbe1,
                                uint32_t farbe2)
{
    const int32_t a = teilanzahl;
    const int32_t b = int32_t(anzahl) - a;
    // b includes the last stored point, which is not used, so b - 1 corners remain; at least one
    // is needed, as b - 1 divides the edges of the first polygon.
    if (a < 1 || b < 2 || !anzahlgueltig(anzahl, 3))
        return;
    // Both rings are resampled to m vertices and must fit the point buffer.
    const int64_t m = int64_t(a) * (b - 1) + 1;
    if (2 * m > punktpuffergroesse)
        return;
    // The input points are copied out, because the resampled rings overwrite the buffer from entry
    // 1. Index 0 stays unused.
    std::vector<Punkt> p(static_cast<size_t>(anzahl) + 1);
    for (int32_t i = 1; i <= anzahl; ++i)
        p[size_t(i)] = punkt(i);

    // Ring 1: each edge of the first polygon in b - 1 steps, the closing edge
    // up to and including P1. Ring 2: the second polygon without its last
    // stored point, each edge in a steps, the closing edge up to Q1.
    std::vector<Punkt> ring1, ring2;
    // The two rings must come out equally long. With a = 4 and b = 4, m is 13: ring 1 gets 3 × 3
    // points plus 4 for the closing edge, ring 2 gets 2 × 4 plus 5.
    ring1.reserve(size_t(m));
    ring2.reserve(size_t(m));
    // Adds schritte points from von onwards at intervals of 1/teile of the edge; the end point is
    // left to the next edge unless schritte is teile + 1.
    const auto kante = [](std::vector<Punkt> &ring, Punkt von, Punkt nach, int32_t teile, int32_t schritte) {
        for (int32_t s = 0; s < schritte; ++s)
            ring.push_back({von.x + s * (nach.x - von.x) / teile, von.y + s * (nach.y - von.y) / teile});
    };
    for (int32_t i = 1; i <= a - 1; ++i)
        kante(ring1, p[size_t(i)], p[size_t(i + 1)], b - 1, b - 1);
    kante(ring1, p[size_t(a)], p[1], b - 1, b);
    const auto q = [&](int32_t j) { return p[size_t(a + j)]; };
    for (int32_t j = 1; j <= b - 2; ++j)
        kante(ring2, q(j), q(j + 1), a, a);
    kante(ring2, q(b - 1), q(1), a, a + 1);

    int32_t laenge = 0;
    for (int64_t k = 0; k < m; ++k) {
        speicher.punktex[k + 1] = ring1[size_t(k)].x;
        speicher.punktey[k + 1] = ring1[size_t(k)].y;
        speicher.punktex[m + k + 1] = ring2[size_t(k)].x;
        speicher.punktey[m + k + 1] = ring2[size_t(k)].y;
        laenge = std::max(laenge, abstandgerundet(ring1[size_t(k)], ring2[size_t(k)]));
    }
    // As many bands as the widest vertex pair is pixels apart, within the limits and whatever the
    // colour difference.
    const int32_t baender = std::clamp(laenge, 2, 512);

    malvorbereiten(leinwand);
    leinwand.stiftstilsetzen(Stiftstil::durchgezogen);
    leinwand.stiftmodussetzen(Stiftmodus::kopieren);
    Farbschritte farben(farbe1, farbe2);
    // N + 1 bands: the last one is the second ring in colour 2.
    einwaertsmalen(leinwand, farben, int32_t(m), baender, [&](int32_t i) { return punkt(int32_t(m) + i); });
    // Must follow einwaertsmalen, which has left ring 1 on ring 2 and the colour at its end. The
    // temporary figure lives until the call is over.
    bandmalen(leinwand, farben, [&] {
        std::vector<QPoint> figur;
        figur.reserve(size_t(m));
        for (int32_t i = 1; i <= m; ++i)
            figur.push_back(pixel(speicher.punktex[i], speicher.punktey[i]));
        return figur;
    }());
}

void verlaufzeichnen(Leinwand &leinwand, uint8_t art, uint16_t anzahl, uint16_t teilanzahl, uint32_t farbe1,
                     uint32_t farbe2)
{
    switch (art) {
    case 1: linearverlaufzeichnen(leinwand, anzahl, farbe1, farbe2); break;
    case 2: rechteckverlaufzeichnen(leinwand, anzahl, farbe1, farbe2); break;
    case 3:
    case 5: polygonverlaufzeichnen(leinwand, anzahl, farbe1, farbe2); break;
    case 4: splineverlaufzeichnen(leinwand, anzahl, farbe1, farbe2); break;
    case 6: radialverlaufzeichnen(leinwand, anzahl, farbe1, farbe2); break;
    case 7: zweipolygonverlaufzeichnen(leinwand, anzahl, teilanzahl, farbe1, farbe2); break;
    default: break;
    }
}
