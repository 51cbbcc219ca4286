#include "platform/rasterung.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rasterung {

namespace {

using i128 = __int128;

i128 bodenteilen(i128 a, i128 b) // floor(a / b), b > 0
{
    i128 q = a / b;
    if ((a % b != 0) && (a < 0))
        --q;
    return q;
}

i128 deckenteilen(i128 a, i128 b) // ceil(a / b), b > 0
{
    return -bodenteilen(-a, b);
}

// The steps j >= 0 at which the coordinate anfang + schritt * j (schritt ±1)
// lies in lo..hi: von..bis, empty when von > bis; bis is not bounded by the
// length of the walk.
struct Schrittbereich
{
    int64_t von, bis;
};

Schrittbereich schrittbereich(int64_t anfang, int64_t schritt, int64_t lo, int64_t hi)
{
    Schrittbereich b =
        schritt > 0 ? Schrittbereich{lo - anfang, hi - anfang} : Schrittbereich{anfang - hi, anfang - lo};
    b.von = std::max<int64_t>(b.von, 0);
    return b;
}

} // namespace

bool linieschneiden(int32_t x0, int32_t y0, int32_t links, int32_t oben, int32_t rechts, int32_t unten,
                    Linienlauf &l)
{
    const int64_t haupt = l.anzahl;
    const int64_t neben = l.fehler2 / 2;

    // Major axis: coordinate m0 + s * j for j = 0..haupt-1.
    const int64_t m0 = l.xhaupt ? x0 : y0;
    const int64_t ms = l.xhaupt ? l.xschritt : l.yschritt;
    const Schrittbereich j = schrittbereich(m0, ms, l.xhaupt ? links : oben, l.xhaupt ? rechts : unten);
    int64_t jvon = j.von;
    int64_t jbis = std::min<int64_t>(j.bis, haupt - 1);
    if (jvon > jbis)
        return false;

    // Minor axis: coordinate n0 + t * k_j with k_j = ceil((2 neben j - haupt + bias) / (2 haupt)).
    const int64_t n0 = l.xhaupt ? y0 : x0;
    const int64_t ns = l.xhaupt ? l.yschritt : l.xschritt;
    const auto [kvon, kbis] = schrittbereich(n0, ns, l.xhaupt ? oben : links, l.xhaupt ? unten : rechts);
    if (kvon > kbis)
        return false;
    if (neben == 0) {
        if (kvon > 0) // k stays 0
            return false;
    } else {
        // k_j >= kvon  <=>  j > (2 haupt (kvon - 1) + haupt - bias) / (2 neben)
        const i128 jmin = bodenteilen(i128(2) * haupt * (kvon - 1) + haupt - l.bias, i128(2) * neben) + 1;
        // k_j <= kbis  <=>  j <= (2 haupt kbis + haupt - bias) / (2 neben)
        const i128 jmax = bodenteilen(i128(2) * haupt * kbis + haupt - l.bias, i128(2) * neben);
        if (jmin > jvon)
            jvon = jmin > jbis ? jbis + 1 : int64_t(jmin);
        if (jmax < jbis)
            jbis = jmax < jvon ? jvon - 1 : int64_t(jmax);
        if (jvon > jbis)
            return false;
    }

    const i128 k = deckenteilen(i128(2) * neben * jvon - haupt + l.bias, i128(2) * haupt);
    l.fehler = int64_t(i128(2) * neben - haupt + i128(2) * neben * jvon - i128(2) * haupt * k);
    l.anzahl = jbis - jvon + 1;
    l.uebersprungen = jvon;
    const int64_t m = m0 + ms * jvon;
    const int64_t n = n0 + ns * int64_t(k);
    l.x = int32_t(l.xhaupt ? m : n);
    l.y = int32_t(l.xhaupt ? n : m);
    return true;
}

void ellipsenzeilen(int32_t links, int32_t oben, int32_t rechts, int32_t unten, int32_t von, int32_t bis,
                    std::vector<Ellipsenzeile> &zeilen)
{
    von = std::max(von, oben);
    bis = std::min(bis, unten);
    zeilen.clear();
    if (bis < von || rechts < links)
        return;
    zeilen.resize(size_t(int64_t(bis) - von + 1));
    // Centre and half axes reaching to the outer pixel edges.
    const double cx = (double(links) + rechts) / 2.0;
    const double cy = (double(oben) + unten) / 2.0;
    const double ax = (double(rechts) - links) / 2.0 + 0.5;
    const double ay = (double(unten) - oben) / 2.0 + 0.5;
    const int64_t mittespalte = static_cast<int64_t>(std::floor(cx));

    // The first pixel of the chord through the ellipse along one axis (centre
    // c, half axis h) where the other coordinate lies at d half axes from the
    // centre; the middle pixel where the chord holds none.
    auto sehnenanfang = [](double d, double c, double h) {
        const double t = 1.0 - d * d;
        const double halb = t > 0 ? h * std::sqrt(t) : 0.0;
        int64_t anfang = static_cast<int64_t>(std::ceil(c - halb - 1e-9));
        if (anfang > static_cast<int64_t>(std::floor(c + halb + 1e-9)))
            anfang = static_cast<int64_t>(std::floor(c));
        return anfang;
    };
    // Top row reached by column x (left half), by the column's own test.
    auto spaltenoben = [&](int64_t x) { return sehnenanfang((double(x) - cx) / ax, cy, ay); };
    // Left end of row y: the row's own test, widened by the columns that
    // reach the row (so flat ellipses keep their ends and thin ones their top
    // and bottom). Rows below the middle mirror those above.
    auto linksende = [&](int64_t y) {
        const int64_t yo = std::min<int64_t>(y, int64_t(oben) + unten - y);
        int64_t xl = sehnenanfang((double(yo) - cy) / ay, cx, ax);
        // Leftmost column reaching the row: the columns' top rows fall
        // towards the middle column.
        if (spaltenoben(mittespalte) <= yo) {
            int64_t a = links, b = mittespalte;
            while (a < b) {
                const int64_t m = a + (b - a) / 2;
                if (spaltenoben(m) <= yo)
                    b = m;
                else
                    a = m + 1;
            }
            xl = std::min(xl, a);
        }
        return std::max<int64_t>(xl, links);
    };
    auto zeile = [&](int64_t y, int64_t &xl, int64_t &xr) {
        xl = linksende(y);
        xr = int64_t(links) + rechts - xl;
    };
    for (int64_t y = von; y <= bis; ++y) {
        Ellipsenzeile &z = zeilen[size_t(y - von)];
        int64_t xl, xr;
        zeile(y, xl, xr);
        z.xl = int32_t(xl);
        z.xr = int32_t(xr);
        // Interior: pixels whose four neighbours are all filled.
        if (y == oben || y == unten) {
            z.innenl = z.xr + 1;
            z.innenr = z.xr;
            continue;
        }
        int64_t al, ar, bl, br;
        zeile(y - 1, al, ar);
        zeile(y + 1, bl, br);
        const int64_t lende = std::max(xl, std::max(al, bl) - 1);
        const int64_t ranfang = std::min(xr, std::min(ar, br) + 1);
        if (lende + 1 > ranfang - 1) {
            z.innenl = z.xr + 1;
            z.innenr = z.xr;
        } else {
            z.innenl = int32_t(lende + 1);
            z.innenr = int32_t(ranfang - 1);
        }
    }
}

void Vieleckfueller::vorbereiten(std::span<const QPoint> punkte, std::span<const int32_t> anzahlen)
{
    kanten_.clear();
    aktiv_.clear();
    naechste_ = 0;
    letztezeile_ = INT32_MIN;
    ymin_ = INT32_MAX;
    ymax_ = INT32_MIN;
    size_t anfang = 0;
    for (int32_t anzahl : anzahlen) {
        if (anzahl <= 0)
            continue;
        const size_t n = std::min(size_t(anzahl), punkte.size() - std::min(anfang, punkte.size()));
        for (size_t i = 0; i < n; ++i) {
            const QPoint a = punkte[anfang + i];
            const QPoint b = punkte[anfang + (i + 1 == n ? 0 : i + 1)];
            if (a.y() == b.y())
                continue;
            Kante k;
            if (a.y() < b.y()) {
                k = {a.y(), b.y(), a.x(), int64_t(b.x()) - a.x(), int64_t(b.y()) - a.y(), 1};
            } else {
                k = {b.y(), a.y(), b.x(), int64_t(a.x()) - b.x(), int64_t(a.y()) - b.y(), -1};
            }
            kanten_.push_back(k);
            ymin_ = std::min(ymin_, k.y0);
            ymax_ = std::max(ymax_, k.y1);
        }
        anfang += size_t(anzahl);
    }
    if (kanten_.empty()) {
        ymin_ = ymax_ = 0;
        return;
    }
    std::sort(kanten_.begin(), kanten_.end(), [](const Kante &a, const Kante &b) { return a.y0 < b.y0; });
}

const std::vector<Spanne> &Vieleckfueller::zeile(int32_t y, bool umlaufend)
{
    spannen_.clear();
    if (y < letztezeile_) { // rows must ascend; start over for a smaller one
        aktiv_.clear();
        naechste_ = 0;
    }
    letztezeile_ = y;
    while (naechste_ < kanten_.size() && kanten_[naechste_].y0 <= y) {
        if (kanten_[naechste_].y1 > y)
            aktiv_.push_back(int32_t(naechste_));
        ++naechste_;
    }
    aktiv_.erase(std::remove_if(aktiv_.begin(), aktiv_.end(), [&](int32_t i) { return kanten_[size_t(i)].y1 <= y; }),
                 aktiv_.end());
    schnitte_.clear();
    for (int32_t i : aktiv_) {
        const Kante &k = kanten_[size_t(i)];
        const i128 zaehler = i128(k.x0) * k.dy + i128(y - k.y0) * k.dx;
        Schnitt s;
        s.x = double(k.x0) + double(y - k.y0) * double(k.dx) / double(k.dy);
        s.xganz = int64_t(deckenteilen(zaehler, k.dy));
        s.richtung = k.richtung;
        schnitte_.push_back(s);
    }
    std::sort(schnitte_.begin(), schnitte_.end(), [](const Schnitt &a, const Schnitt &b) {
        return a.xganz != b.xganz ? a.xganz < b.xganz : a.x < b.x;
    });
    auto ausgeben = [&](int64_t x1, int64_t x2) {
        if (x1 > x2)
            return;
        x1 = std::max<int64_t>(x1, INT32_MIN);
        x2 = std::min<int64_t>(x2, INT32_MAX);
        if (!spannen_.empty() && spannen_.back().x2 + int64_t(1) >= x1) {
            spannen_.back().x2 = int32_t(std::max<int64_t>(spannen_.back().x2, x2));
            return;
        }
        spannen_.push_back({int32_t(x1), int32_t(x2)});
    };
    if (!umlaufend) {
        for (size_t i = 0; i + 1 < schnitte_.size(); i += 2)
            ausgeben(schnitte_[i].xganz, schnitte_[i + 1].xganz - 1);
    } else {
        int32_t umlauf = 0;
        int64_t anfang = 0;
        for (const Schnitt &s : schnitte_) {
            const int32_t vorher = umlauf;
            umlauf += s.richtung;
            if (vorher == 0 && umlauf != 0)
                anfang = s.xganz;
            else if (vorher != 0 && umlauf == 0)
                ausgeben(anfang, s.xganz - 1);
        }
    }
    return spannen_;
}

double winkel(double cx, double cy, double x, double y)
{
    double w = std::atan2(-(y - cy), x - cx);
    if (w < 0)
        w += 2 * std::numbers::pi;
    return w;
}

bool winkelimbogen(double w, double start, double ende)
{
    const double voll = 2 * std::numbers::pi;
    auto normal = [&](double a) {
        a = std::fmod(a, voll);
        return a < 0 ? a + voll : a;
    };
    const double bogen = normal(ende - start);
    if (bogen == 0)
        return true;
    return normal(w - start) <= bogen;
}

} // namespace rasterung
