#include "exchange/cadbild.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <new>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "exchange/cadmodell.h"
#include "geometrie/kurven.h"
#include "platform/metafileschreiber.h"
#include "platform/runden.h"

namespace {

constexpr double volledrehung = 2 * std::numbers::pi;
// Sampling steps of a full turn and of a curve segment.
constexpr int kreisschritte = 72;
constexpr int32_t kurvenschritte = 16;
// Points one figure may give (a long polyline or spline takes fewer steps
// per segment), and all figures of the picture together: the file's angles
// and counts never size more than this.
constexpr size_t figurgrenze = size_t(1) << 20;
constexpr size_t bildgrenze = size_t(1) << 24;

QString nichtsmeldung() { return QStringLiteral("Die Zeichnung enthält nichts, das als Bild importiert werden kann."); }

struct Abbildung
{
    double links = 0, oben = 0, faktor = 1;
    QPointF operator()(const CadPunkt &p) const { return {(p.x - links) * faktor, (oben - p.y) * faktor}; }
};

QColor farbe(uint32_t rgb) { return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF)); }

// Only x and y are drawn (a z that is not finite has spoilt them in the transform).
bool endlich(const CadPunkt &p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// The image of a direction under the walk's transform (without the move).
CadPunkt richtung(const CadMatrix &m, const CadPunkt &v)
{
    return {v.x * m.m[0][0] + v.y * m.m[1][0] + v.z * m.m[2][0], v.x * m.m[0][1] + v.y * m.m[1][1] + v.z * m.m[2][1],
            v.x * m.m[0][2] + v.y * m.m[1][2] + v.z * m.m[2][2]};
}

// An angle brought into one turn [0, drehung); false for NaN and infinity.
bool eineumdrehung(double &winkel, double drehung)
{
    if (!std::isfinite(winkel))
        return false;
    winkel = std::fmod(winkel, drehung);
    if (winkel < 0)
        winkel += drehung;
    if (winkel >= drehung)
        winkel = 0;
    return true;
}

// The counter-clockwise sweep from a1 to a2 in (0, drehung]: equal angles
// (also whole turns apart) give the full turn. False for NaN and infinity.
bool bogenspanne(double &a1, double a2, double drehung, double &spanne)
{
    if (!eineumdrehung(a1, drehung) || !eineumdrehung(a2, drehung))
        return false;
    spanne = a2 - a1;
    if (spanne <= 0)
        spanne += drehung;
    return true;
}

// The extents of the picture's figures (CAD units after the walk's transform).
struct Grenzen
{
    double links = HUGE_VAL, unten = HUGE_VAL, rechts = -HUGE_VAL, oben = -HUGE_VAL;

    bool gefunden() const { return links <= rechts; }
    void nehmen(const CadPunkt &p)
    {
        links = std::min(links, p.x);
        rechts = std::max(rechts, p.x);
        unten = std::min(unten, p.y);
        oben = std::max(oben, p.y);
    }
    void nehmen(const Grenzen &g)
    {
        if (g.gefunden()) {
            nehmen(CadPunkt{g.links, g.unten, 0});
            nehmen(CadPunkt{g.rechts, g.oben, 0});
        }
    }
};

// An elliptical arc after the walk's transform: mitte + u·cos t + v·sin t for
// t from t0 over spanne (radians; negative runs clockwise). A circle's or an
// ellipse's u and v are the images of its axes, so inserts that scale
// unevenly, shear or mirror give the arc its true shape.
struct Bogen
{
    CadPunkt mitte, u, v;
    double t0 = 0, spanne = 0;

    CadPunkt bei(double t) const
    {
        const double c = std::cos(t), s = std::sin(t);
        return {mitte.x + u.x * c + v.x * s, mitte.y + u.y * c + v.y * s, mitte.z + u.z * c + v.z * s};
    }
    // Steps for the sweep: kreisschritte per turn, at least 'mindestens'.
    int schritte(int mindestens) const
    {
        return std::max(mindestens, int(std::ceil(std::min(std::fabs(spanne), volledrehung) / volledrehung *
                                                  kreisschritte)));
    }
    // Appends the points von .. bis of the sweep in n steps.
    void punkte(std::vector<CadPunkt> &ziel, int n, int von, int bis) const
    {
        for (int i = von; i <= bis; ++i)
            ziel.push_back(bei(t0 + spanne * i / n));
    }
    bool imbogen(double t) const
    {
        double d = spanne >= 0 ? t - t0 : t0 - t;
        if (!eineumdrehung(d, volledrehung))
            return false;
        return d <= std::fabs(spanne);
    }
    // The true extents: the end points and where x or y turn within the sweep.
    void grenzen(Grenzen &g) const
    {
        g.nehmen(bei(t0));
        g.nehmen(bei(t0 + spanne));
        for (const double t : {std::atan2(v.x, u.x), std::atan2(v.y, u.y)})
            for (const double k : {t, t + std::numbers::pi})
                if (imbogen(k))
                    g.nehmen(bei(k));
    }
};

// What one entity becomes in the picture: polylines or polygons (CAD units
// after the walk's transform) with their true extents.
struct Figur
{
    std::vector<std::vector<CadPunkt>> teile;
    bool geschlossen = false, gefuellt = false, punkt = false;
    Grenzen grenzen;
    // The points computed on the way, also those a figure then leaves out:
    // what the picture's bound counts.
    size_t arbeit = 0;

    size_t punktanzahl() const
    {
        size_t n = 0;
        for (const auto &t : teile)
            n += t.size();
        return n;
    }
    // The straight parts count with their points.
    void eckengrenzen()
    {
        for (const auto &t : teile)
            for (const CadPunkt &p : t)
                grenzen.nehmen(p);
    }
    // A figure with a point that is not finite is left out.
    bool pruefen()
    {
        for (const auto &t : teile)
            for (const CadPunkt &p : t)
                if (!endlich(p)) {
                    teile.clear();
                    return false;
                }
        if (grenzen.gefunden() && !(std::isfinite(grenzen.links) && std::isfinite(grenzen.rechts) &&
                                  std::isfinite(grenzen.unten) && std::isfinite(grenzen.oben))) {
            teile.clear();
            return false;
        }
        return !teile.empty();
    }
};

std::vector<CadPunkt> umgesetzt(const CadMatrix &m, const std::vector<CadPunkt> &punkte)
{
    std::vector<CadPunkt> r;
    r.reserve(punkte.size());
    for (const CadPunkt &p : punkte)
        r.push_back(m.anwenden(p));
    return r;
}

// An arc of a circle or ellipse about c (CAD units before the transform)
// with the axes a and b.
bool bogenfigur(Figur &f, const CadMatrix &m, const CadPunkt &c, const CadPunkt &a, const CadPunkt &b, double t0,
                double spanne, bool geschlossen)
{
    const Bogen bogen{m.anwenden(c), richtung(m, a), richtung(m, b), t0, spanne};
    if (!endlich(bogen.mitte) || !endlich(bogen.u) || !endlich(bogen.v))
        return false;
    const int n = bogen.schritte(4);
    f.teile.emplace_back();
    bogen.punkte(f.teile.back(), n, 0, n);
    f.geschlossen = geschlossen;
    bogen.grenzen(f.grenzen);
    return true;
}

// A polyline with its bulges (tan of a quarter of the included angle;
// positive counter-clockwise). The steps of an arc segment shrink when the
// polyline is long, so that the figure stays within its bound.
void polylinienfigur(Figur &f, const CadMatrix &m, const std::vector<CadPunkt> &ecken,
                     const std::vector<double> &woelbungen, bool zu)
{
    const size_t n = ecken.size();
    const size_t segmente = n - 1 + (zu ? 1 : 0);
    const int erlaubt = int(std::clamp<size_t>(figurgrenze / std::max<size_t>(segmente, 1), 1, kreisschritte));
    f.teile.emplace_back();
    std::vector<CadPunkt> &ziel = f.teile.back();
    ziel.push_back(m.anwenden(ecken[0]));
    f.grenzen.nehmen(ziel.back());
    for (size_t i = 0; i < segmente; ++i) {
        const CadPunkt &a = ecken[i], &b = ecken[(i + 1) % n];
        const double w = i < woelbungen.size() ? woelbungen[i] : 0.0;
        const CadPunkt ende = m.anwenden(b);
        const double dx = b.x - a.x, dy = b.y - a.y, sehne = std::hypot(dx, dy);
        if (w != 0.0 && std::isfinite(w) && sehne > 0.0 && std::isfinite(sehne)) {
            const double winkel = 4.0 * std::atan(w);
            const double r = sehne / (2.0 * std::sin(winkel / 2.0));
            const double h = r * std::cos(winkel / 2.0); // centre's distance from the chord's middle
            const CadPunkt c{(a.x + b.x) / 2.0 - dy / sehne * h, (a.y + b.y) / 2.0 + dx / sehne * h, a.z};
            const double ra = std::fabs(r);
            const Bogen bogen{m.anwenden(c), richtung(m, {ra, 0, 0}), richtung(m, {0, ra, 0}),
                              std::atan2(a.y - c.y, a.x - c.x), winkel};
            if (endlich(bogen.mitte) && endlich(bogen.u) && endlich(bogen.v) && std::isfinite(bogen.t0)) {
                // The points between the ends; the end itself follows exactly.
                const int schritte = std::min(bogen.schritte(2), erlaubt);
                bogen.punkte(ziel, schritte, 1, schritte - 1);
                bogen.grenzen(f.grenzen);
            }
        }
        ziel.push_back(ende);
        f.grenzen.nehmen(ende);
    }
}

std::vector<CadPunkt> splinepunkte(const CadEintrag &e, size_t &arbeit)
{
    const bool pass = e.z().passpunkte.size() > e.punkte.size();
    const std::vector<CadPunkt> &quelle = pass ? e.z().passpunkte : e.punkte;
    const int32_t n = int32_t(std::min<size_t>(quelle.size(), figurgrenze));
    if (n < 3)
        return quelle;
    std::vector<double> px(size_t(n) + 1), py(size_t(n) + 1);
    for (int32_t i = 0; i < n; ++i) {
        px[size_t(i)] = quelle[size_t(i)].x;
        py[size_t(i)] = quelle[size_t(i)].y;
    }
    px[size_t(n)] = px[size_t(n) - 1];
    py[size_t(n)] = py[size_t(n) - 1];
    // kurvenschritte per segment, fewer for a long spline.
    const int32_t schritte = int32_t(std::clamp<int64_t>(int64_t(n) * kurvenschritte, n, int64_t(figurgrenze)));
    const int32_t kapazitaet = schritte + 2;
    arbeit += size_t(kapazitaet) + size_t(n);
    std::vector<double> x(static_cast<size_t>(kapazitaet)), y(static_cast<size_t>(kapazitaet));
    Kurvenpolylinie linie{x.data(), y.data(), kapazitaet};
    if (pass)
        durchlaufkurve(linie, px.data(), py.data(), n, schritte);
    else {
        TBspline rechner;
        kontrollpunktkurve(linie, rechner, px.data(), py.data(), n + 1, n - 1, std::min<int32_t>(4, n), schritte);
    }
    linie.endpunktsetzen(px[size_t(n) - 1], py[size_t(n) - 1]);
    std::vector<CadPunkt> punkte;
    punkte.reserve(size_t(linie.anzahl));
    for (int32_t i = 0; i < linie.anzahl; ++i)
        punkte.push_back({x[size_t(i)], y[size_t(i)], 0.0});
    return punkte;
}

// The figure of an entity; false when it draws nothing (texts are drawn
// apart from the figures).
bool figurbilden(const CadBesuch &b, Figur &f)
{
    const CadEintrag &e = *b.eintrag;
    const CadMatrix &m = b.matrix;
    // An entity with more points than the whole picture may hold is not
    // copied: it only counts, so that the picture is refused.
    size_t anzahl = e.punkte.size() + e.z().passpunkte.size();
    if (anzahl > bildgrenze) {
        f.arbeit = anzahl;
        return false;
    }
    switch (e.art) {
    case CadArt::Punkt:
        if (e.punkte.empty())
            return false;
        f.teile.push_back({m.anwenden(e.punkte[0])});
        f.punkt = true;
        f.eckengrenzen();
        break;
    case CadArt::Linie:
    case CadArt::Leader:
        if (e.punkte.size() < 2)
            return false;
        f.teile.push_back(umgesetzt(m, e.punkte));
        f.eckengrenzen();
        break;
    case CadArt::Flaeche:
    case CadArt::Flaeche3d: {
        if (e.punkte.size() < 3)
            return false;
        // A solid's third and fourth corners lie crosswise.
        std::vector<CadPunkt> p = umgesetzt(m, e.punkte);
        if (e.art == CadArt::Flaeche && p.size() >= 4)
            std::swap(p[2], p[3]);
        f.teile.push_back(std::move(p));
        f.geschlossen = true;
        f.gefuellt = e.art == CadArt::Flaeche;
        f.eckengrenzen();
        break;
    }
    case CadArt::Kreis:
    case CadArt::Bogen: {
        const double r = e.z().radius;
        if (e.punkte.empty() || !(r > 0.0) || !std::isfinite(r))
            return false;
        double t0 = 0, spanne = volledrehung;
        if (e.art == CadArt::Bogen) {
            // Degrees from the file, brought into one turn before they become radians.
            t0 = e.z().winkel1;
            if (!bogenspanne(t0, e.z().winkel2, 360.0, spanne))
                return false;
            t0 *= std::numbers::pi / 180;
            spanne *= std::numbers::pi / 180;
        }
        if (!bogenfigur(f, m, e.punkte[0], {r, 0, 0}, {0, r, 0}, t0, spanne, e.art == CadArt::Kreis))
            return false;
        break;
    }
    case CadArt::Ellipse: {
        const CadPunkt &a = e.z().achse;
        const double q = e.z().verhaeltnis;
        double t0 = e.z().winkel1, spanne = 0;
        if (e.punkte.empty() || !std::isfinite(q) || !bogenspanne(t0, e.z().winkel2, volledrehung, spanne))
            return false;
        if (!bogenfigur(f, m, e.punkte[0], a, {-a.y * q, a.x * q, 0}, t0, spanne, false))
            return false;
        break;
    }
    case CadArt::Polylinie:
        if (e.punkte.empty())
            return false;
        polylinienfigur(f, m, e.punkte, e.z().woelbungen, (e.flags & 1u) != 0);
        break;
    case CadArt::Spline:
        f.teile.push_back(umgesetzt(m, splinepunkte(e, f.arbeit)));
        if (f.teile.back().size() < 2)
            return false;
        f.eckengrenzen();
        break;
    default:
        return false;
    }
    f.arbeit += f.punktanzahl();
    return f.pruefen();
}

bool isttext(CadArt art) { return art == CadArt::Text || art == CadArt::Attrib; }

class Cadmaler
{
public:
    Cadmaler(QPainter &maler, const Abbildung &abbildung) : maler_(maler), abbildung_(abbildung) {}

    void zeichnen(const CadBesuch &b)
    {
        const QColor c = farbe(b.farbe);
        maler_.setPen(QPen(c, 0));
        maler_.setBrush(Qt::NoBrush);
        if (isttext(b.eintrag->art)) {
            text(b);
            return;
        }
        Figur f;
        if (!figurbilden(b, f))
            return;
        if (f.punkt) {
            maler_.drawPoint(abbildung_(f.teile[0][0]));
            return;
        }
        if (f.gefuellt)
            maler_.setBrush(c);
        for (const std::vector<CadPunkt> &teil : f.teile) {
            if (teil.size() < 2)
                continue;
            QPolygonF zug;
            zug.reserve(qsizetype(teil.size()));
            for (const CadPunkt &p : teil)
                zug.push_back(abbildung_(p));
            if (f.geschlossen)
                maler_.drawPolygon(zug);
            else
                maler_.drawPolyline(zug);
        }
    }

private:
    void text(const CadBesuch &b)
    {
        const CadEintrag &e = *b.eintrag;
        const QString t = e.z().text;
        if (e.punkte.empty() || t.isEmpty())
            return;
        const CadPunkt ort = b.matrix.anwenden(e.punkte[0]);
        const double hoehe = std::fabs(e.z().hoehe * b.matrix.skalierung()) * abbildung_.faktor;
        double winkel = e.z().drehwinkel + b.matrix.drehung();
        if (!endlich(ort) || !std::isfinite(hoehe) || hoehe < 1.0 || !eineumdrehung(winkel, 360.0))
            return;
        QFont schrift(QStringLiteral("Arial"));
        schrift.setPixelSize(int(std::min(hoehe, double(cadbildrahmen))));
        maler_.save();
        maler_.setFont(schrift);
        maler_.translate(abbildung_(ort));
        maler_.rotate(-winkel);
        maler_.drawText(QPointF(0, 0), t.split(QLatin1Char('\n')).front());
        maler_.restore();
    }

    QPainter &maler_;
    const Abbildung &abbildung_;
};

std::optional<QByteArray> malen(const CadZeichnung &zeichnung, int32_t layout, QString &fehler)
{
    // First the extents and the number of points the figures give.
    Grenzen grenzen;
    size_t punkte = 0;
    cadbegehen(zeichnung, layout, -1, [&](const CadBesuch &b) {
        if (isttext(b.eintrag->art)) {
            // A text's record grows with its characters.
            punkte += 8 + size_t(b.eintrag->z().text.size());
            for (const CadPunkt &p : b.eintrag->punkte) {
                const CadPunkt q = b.matrix.anwenden(p);
                if (endlich(q))
                    grenzen.nehmen(q);
            }
            return punkte <= bildgrenze;
        }
        Figur f;
        if (figurbilden(b, f))
            grenzen.nehmen(f.grenzen);
        punkte += f.arbeit;
        return punkte <= bildgrenze;
    });
    if (punkte > bildgrenze) {
        fehler = QStringLiteral("Die Zeichnung ist zu groß, um als Bild importiert zu werden.");
        return std::nullopt;
    }
    const double breite = grenzen.rechts - grenzen.links, hoehe = grenzen.oben - grenzen.unten;
    const double lang = std::max(breite, hoehe);
    const double faktor = cadbildrahmen / lang;
    // A drawing without extent (or one so small or large that the scale to
    // the frame is not a number) gives no picture.
    if (!grenzen.gefunden() || !std::isfinite(breite) || !std::isfinite(hoehe) || !(lang > 0) ||
        !std::isfinite(faktor) || !(faktor > 0)) {
        fehler = nichtsmeldung();
        return std::nullopt;
    }
    // The longer side becomes the frame; the shorter one keeps the proportion.
    const Abbildung abbildung{grenzen.links, grenzen.oben, faktor};
    const auto seite = [](double laenge) {
        return int(std::clamp(std::ceil(laenge), 1.0, double(cadbildrahmen)));
    };
    const int w = seite(breite * faktor), h = seite(hoehe * faktor);
    // 800000 pixels at 96 per inch on the longer side.
    const int einheitenjezoll = std::max(1, int(runden(cadbildrahmen / (800000.0 / 96.0))));
    Metafileschreiber schreiber(w, h, einheitenjezoll);
    QPainter maler(&schreiber);
    Cadmaler cadmaler(maler, abbildung);
    cadbegehen(zeichnung, layout, -1, [&cadmaler](const CadBesuch &b) {
        cadmaler.zeichnen(b);
        return true;
    });
    maler.end();
    return schreiber.metafile();
}

} // namespace

std::optional<QByteArray> cadalsmetafile(const CadZeichnung &zeichnung, int32_t layout, QString &fehler)
{
    try {
        return malen(zeichnung, layout, fehler);
    } catch (const Cadfehler &f) {
        fehler = f.text;
    } catch (const std::bad_alloc &) {
        fehler = QStringLiteral("Für das Bild der Zeichnung reicht der Arbeitsspeicher nicht.");
    } catch (const std::length_error &) {
        fehler = QStringLiteral("Für das Bild der Zeichnung reicht der Arbeitsspeicher nicht.");
    }
    return std::nullopt;
}
