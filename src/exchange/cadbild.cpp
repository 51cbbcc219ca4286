#include "exchange/cadbild.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "exchange/cadmodell.h"
#include "geometrie/kurven.h"
#include "platform/metafileschreiber.h"
#include "platform/runden.h"

namespace {

// Sampling steps of a full circle and of a curve segment.
constexpr int kreisschritte = 72;
constexpr int kurvenschritte = 16;

struct Abbildung
{
    double links = 0, oben = 0, faktor = 1;
    QPointF operator()(const CadPunkt &p) const { return {(p.x - links) * faktor, (oben - p.y) * faktor}; }
};

QColor farbe(uint32_t rgb) { return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF)); }

// The points of an arc about c (radius r) from a1 to a2 (radians, counter-
// clockwise), in CAD units before the walk's transform.
void bogenpunkte(std::vector<CadPunkt> &ziel, const CadPunkt &c, double rx, double ry, double drehung, double a1,
                 double a2)
{
    while (a2 <= a1)
        a2 += 2 * std::numbers::pi;
    const int n = std::max(4, int(std::ceil((a2 - a1) / (2 * std::numbers::pi) * kreisschritte)));
    const double cs = std::cos(drehung), sn = std::sin(drehung);
    for (int i = 0; i <= n; ++i) {
        const double t = a1 + (a2 - a1) * i / n;
        const double x = rx * std::cos(t), y = ry * std::sin(t);
        ziel.push_back({c.x + x * cs - y * sn, c.y + x * sn + y * cs, c.z});
    }
}

// The arc of a polyline segment from a to b with the bulge w (tan of a
// quarter of the included angle; positive counter-clockwise).
void woelbungspunkte(std::vector<CadPunkt> &ziel, const CadPunkt &a, const CadPunkt &b, double w)
{
    const double dx = b.x - a.x, dy = b.y - a.y, sehne = std::hypot(dx, dy);
    if (w == 0.0 || !std::isfinite(w) || sehne == 0.0) {
        ziel.push_back(b);
        return;
    }
    const double winkel = 4.0 * std::atan(w);
    const double r = sehne / (2.0 * std::sin(winkel / 2.0));
    const double h = r * std::cos(winkel / 2.0); // centre's distance from the chord's middle
    const CadPunkt c{(a.x + b.x) / 2.0 - dy / sehne * h, (a.y + b.y) / 2.0 + dx / sehne * h, a.z};
    const double a1 = std::atan2(a.y - c.y, a.x - c.x);
    const int n = std::max(2, int(std::ceil(std::fabs(winkel) / (2 * std::numbers::pi) * kreisschritte)));
    const double ra = std::fabs(r);
    for (int i = 1; i <= n; ++i) {
        const double t = a1 + winkel * i / n;
        ziel.push_back({c.x + ra * std::cos(t), c.y + ra * std::sin(t), a.z});
    }
}

std::vector<CadPunkt> splinepunkte(const CadEintrag &e)
{
    const bool pass = e.z().passpunkte.size() > e.punkte.size();
    const std::vector<CadPunkt> &quelle = pass ? e.z().passpunkte : e.punkte;
    const int32_t n = int32_t(std::min<size_t>(quelle.size(), 100000));
    if (n < 3)
        return quelle;
    std::vector<double> px(size_t(n) + 1), py(size_t(n) + 1);
    for (int32_t i = 0; i < n; ++i) {
        px[size_t(i)] = quelle[size_t(i)].x;
        py[size_t(i)] = quelle[size_t(i)].y;
    }
    px[size_t(n)] = px[size_t(n) - 1];
    py[size_t(n)] = py[size_t(n) - 1];
    const int32_t kapazitaet = n * kurvenschritte + 2;
    std::vector<double> x(static_cast<size_t>(kapazitaet)), y(static_cast<size_t>(kapazitaet));
    Kurvenpolylinie linie{x.data(), y.data(), kapazitaet};
    if (pass)
        durchlaufkurve(linie, px.data(), py.data(), n, kurvenschritte);
    else {
        TBspline rechner;
        kontrollpunktkurve(linie, rechner, px.data(), py.data(), n + 1, n - 1, std::min<int32_t>(4, n),
                           n * kurvenschritte);
    }
    linie.endpunktsetzen(px[size_t(n) - 1], py[size_t(n) - 1]);
    std::vector<CadPunkt> punkte;
    punkte.reserve(size_t(linie.anzahl));
    for (int32_t i = 0; i < linie.anzahl; ++i)
        punkte.push_back({x[size_t(i)], y[size_t(i)], 0.0});
    return punkte;
}

class Cadmaler
{
public:
    Cadmaler(QPainter &maler, const Abbildung &abbildung) : maler_(maler), abbildung_(abbildung) {}

    void zeichnen(const CadBesuch &b)
    {
        const CadEintrag &e = *b.eintrag;
        const QColor c = farbe(b.farbe);
        maler_.setPen(QPen(c, 0));
        maler_.setBrush(Qt::NoBrush);
        std::vector<CadPunkt> p;
        switch (e.art) {
        case CadArt::Punkt:
            if (!e.punkte.empty())
                maler_.drawPoint(punkt(b, e.punkte[0]));
            return;
        case CadArt::Linie:
        case CadArt::Leader:
            linie(b, e.punkte, false);
            return;
        case CadArt::Flaeche:
        case CadArt::Flaeche3d:
            if (e.punkte.size() >= 3) {
                // A solid's third and fourth corners lie crosswise.
                p = e.punkte;
                if (e.art == CadArt::Flaeche && p.size() >= 4)
                    std::swap(p[2], p[3]);
                if (e.art == CadArt::Flaeche)
                    maler_.setBrush(c);
                linie(b, p, true);
            }
            return;
        case CadArt::Kreis:
            if (!e.punkte.empty()) {
                bogenpunkte(p, e.punkte[0], e.z().radius, e.z().radius, 0, 0, 2 * std::numbers::pi);
                linie(b, p, true);
            }
            return;
        case CadArt::Bogen:
            if (!e.punkte.empty()) {
                bogenpunkte(p, e.punkte[0], e.z().radius, e.z().radius, 0, e.z().winkel1 * std::numbers::pi / 180,
                            e.z().winkel2 * std::numbers::pi / 180);
                linie(b, p, false);
            }
            return;
        case CadArt::Ellipse:
            if (!e.punkte.empty()) {
                const CadPunkt &a = e.z().achse;
                const double r = std::hypot(a.x, a.y);
                bogenpunkte(p, e.punkte[0], r, r * e.z().verhaeltnis, std::atan2(a.y, a.x), e.z().winkel1,
                            e.z().winkel2);
                linie(b, p, false);
            }
            return;
        case CadArt::Polylinie:
        case CadArt::Lwpolylinie: {
            if (e.punkte.empty())
                return;
            const bool zu = (e.flags & 1u) != 0;
            const std::vector<double> &w = e.z().woelbungen;
            p.push_back(e.punkte[0]);
            const size_t n = e.punkte.size();
            for (size_t i = 0; i + 1 < n + (zu ? 1 : 0); ++i)
                woelbungspunkte(p, e.punkte[i], e.punkte[(i + 1) % n], i < w.size() ? w[i] : 0.0);
            linie(b, p, false);
            return;
        }
        case CadArt::Flachpolylinie:
            for (const std::vector<CadPunkt> &teil : e.z().teile)
                linie(b, teil, false);
            return;
        case CadArt::Spline:
            linie(b, splinepunkte(e), false);
            return;
        case CadArt::Text:
        case CadArt::MText:
        case CadArt::Attrib:
            text(b);
            return;
        default:
            return;
        }
    }

private:
    QPointF punkt(const CadBesuch &b, const CadPunkt &p) const { return abbildung_(b.matrix.anwenden(p)); }

    void linie(const CadBesuch &b, const std::vector<CadPunkt> &punkte, bool geschlossen)
    {
        if (punkte.size() < 2)
            return;
        QPolygonF zug;
        zug.reserve(qsizetype(punkte.size()));
        for (const CadPunkt &p : punkte)
            zug.push_back(punkt(b, p));
        if (geschlossen)
            maler_.drawPolygon(zug);
        else
            maler_.drawPolyline(zug);
    }

    void text(const CadBesuch &b)
    {
        const CadEintrag &e = *b.eintrag;
        const QString t = e.z().text;
        if (e.punkte.empty() || t.isEmpty())
            return;
        const double hoehe = std::fabs(e.z().hoehe * b.matrix.skalierung()) * abbildung_.faktor;
        if (!std::isfinite(hoehe) || hoehe < 1.0)
            return;
        QFont schrift(QStringLiteral("Arial"));
        schrift.setPixelSize(std::clamp(int(hoehe), 1, cadbildrahmen));
        maler_.save();
        maler_.setFont(schrift);
        maler_.translate(punkt(b, e.punkte[0]));
        maler_.rotate(-(e.z().drehwinkel + b.matrix.drehung()));
        maler_.drawText(QPointF(0, 0), t.split(QLatin1Char('\n')).front());
        maler_.restore();
    }

    QPainter &maler_;
    const Abbildung &abbildung_;
};

} // namespace

std::optional<QByteArray> cadalsmetafile(const CadZeichnung &zeichnung, int32_t layout, QString &fehler)
{
    double links = 0, unten = 0, rechts = 0, oben = 0;
    try {
        if (!cadgrenzen(zeichnung, layout, links, unten, rechts, oben)) {
            fehler = QStringLiteral("Die Zeichnung enthält nichts, das als Bild importiert werden kann.");
            return std::nullopt;
        }
    } catch (const Cadfehler &f) {
        fehler = f.text;
        return std::nullopt;
    }
    const double breite = rechts - links, hoehe = oben - unten;
    if (!std::isfinite(breite) || !std::isfinite(hoehe) || (breite <= 0 && hoehe <= 0)) {
        fehler = QStringLiteral("Die Zeichnung enthält nichts, das als Bild importiert werden kann.");
        return std::nullopt;
    }
    // The longer side becomes the frame; the shorter one keeps the proportion.
    const double lang = std::max(breite, hoehe);
    Abbildung abbildung{links, oben, cadbildrahmen / lang};
    const int w = std::clamp(int(std::ceil(breite * abbildung.faktor)), 1, cadbildrahmen);
    const int h = std::clamp(int(std::ceil(hoehe * abbildung.faktor)), 1, cadbildrahmen);
    // 800000 pixels at 96 per inch on the longer side.
    const int einheitenjezoll = std::max(1, int(runden(cadbildrahmen / (800000.0 / 96.0))));
    Metafileschreiber schreiber(w, h, einheitenjezoll);
    QPainter maler(&schreiber);
    Cadmaler cadmaler(maler, abbildung);
    try {
        cadbegehen(zeichnung, layout, -1, [&cadmaler](const CadBesuch &b) {
            cadmaler.zeichnen(b);
            return true;
        });
    } catch (const Cadfehler &f) {
        maler.end();
        fehler = f.text;
        return std::nullopt;
    }
    maler.end();
    return schreiber.metafile();
}
