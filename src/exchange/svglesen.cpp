#include "exchange/svglesen.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr int tiefengrenze = 48;          // nested groups
constexpr qsizetype pfadgrenze = 2000000; // points of one path
constexpr int kurvenschritte = 16;

// A 2D affine transform a c e / b d f.
struct Affin
{
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    Affin mal(const Affin &n) const // this ∘ n (n applied first)
    {
        return {a * n.a + c * n.b, b * n.a + d * n.b, a * n.c + c * n.d, b * n.c + d * n.d, a * n.e + c * n.f + e,
                b * n.e + d * n.f + f};
    }
    void anwenden(double &x, double &y) const
    {
        const double nx = a * x + c * y + e, ny = b * x + d * y + f;
        x = nx;
        y = ny;
    }
};

bool endlich(double v) { return std::isfinite(v) && std::fabs(v) < 1e12; }

std::vector<double> zahlenliste(const QString &t)
{
    std::vector<double> w;
    static const QRegularExpression muster(QStringLiteral("[-+]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][-+]?\\d+)?"));
    auto it = muster.globalMatch(t);
    while (it.hasNext() && w.size() < size_t(pfadgrenze)) {
        const double v = it.next().captured().toDouble();
        w.push_back(endlich(v) ? v : 0.0);
    }
    return w;
}

Affin transformlesen(const QString &t)
{
    Affin m;
    static const QRegularExpression teil(QStringLiteral("(matrix|translate|scale|rotate|skewX|skewY)\\s*\\(([^)]*)\\)"));
    auto it = teil.globalMatch(t);
    while (it.hasNext()) {
        const auto treffer = it.next();
        const QString art = treffer.captured(1);
        const std::vector<double> w = zahlenliste(treffer.captured(2));
        Affin n;
        if (art == QLatin1String("matrix") && w.size() >= 6)
            n = {w[0], w[1], w[2], w[3], w[4], w[5]};
        else if (art == QLatin1String("translate") && !w.empty())
            n = {1, 0, 0, 1, w[0], w.size() > 1 ? w[1] : 0.0};
        else if (art == QLatin1String("scale") && !w.empty())
            n = {w[0], 0, 0, w.size() > 1 ? w[1] : w[0], 0, 0};
        else if (art == QLatin1String("rotate") && !w.empty()) {
            const double r = w[0] * pi / 180.0, c = std::cos(r), s = std::sin(r);
            n = {c, s, -s, c, 0, 0};
            if (w.size() >= 3) {
                const Affin hin{1, 0, 0, 1, w[1], w[2]}, zurueck{1, 0, 0, 1, -w[1], -w[2]};
                n = hin.mal(n).mal(zurueck);
            }
        } else if (art == QLatin1String("skewX") && !w.empty())
            n = {1, 0, std::tan(w[0] * pi / 180.0), 1, 0, 0};
        else if (art == QLatin1String("skewY") && !w.empty())
            n = {1, std::tan(w[0] * pi / 180.0), 0, 1, 0, 0};
        m = m.mal(n);
    }
    return m;
}

int64_t farbelesen(QString t, bool &keine)
{
    keine = false;
    t = t.trimmed().toLower();
    if (t.isEmpty() || t == QLatin1String("none") || t == QLatin1String("transparent") || t.startsWith(QLatin1String("url("))) {
        keine = true;
        return 0;
    }
    auto rgb = [](int r, int g, int b) { return int64_t(r) | int64_t(g) << 8 | int64_t(b) << 16; };
    if (t.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        const uint v = t.mid(1).toUInt(&ok, 16);
        if (!ok)
            return 0;
        if (t.size() == 4)
            return rgb(int((v >> 8) & 15) * 17, int((v >> 4) & 15) * 17, int(v & 15) * 17);
        return rgb(int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255));
    }
    if (t.startsWith(QLatin1String("rgb("))) {
        const std::vector<double> w = zahlenliste(t);
        if (w.size() >= 3) {
            const bool prozent = t.contains(QLatin1Char('%'));
            auto k = [&](double v) { return int(std::clamp(prozent ? v * 2.55 : v, 0.0, 255.0)); };
            return rgb(k(w[0]), k(w[1]), k(w[2]));
        }
        return 0;
    }
    struct Name
    {
        const char *name;
        int r, g, b;
    };
    static const Name namen[] = {{"black", 0, 0, 0},       {"white", 255, 255, 255}, {"red", 255, 0, 0},
                                 {"green", 0, 128, 0},     {"lime", 0, 255, 0},      {"blue", 0, 0, 255},
                                 {"yellow", 255, 255, 0},  {"cyan", 0, 255, 255},    {"aqua", 0, 255, 255},
                                 {"magenta", 255, 0, 255}, {"fuchsia", 255, 0, 255}, {"gray", 128, 128, 128},
                                 {"grey", 128, 128, 128},  {"silver", 192, 192, 192}, {"maroon", 128, 0, 0},
                                 {"navy", 0, 0, 128},      {"olive", 128, 128, 0},   {"purple", 128, 0, 128},
                                 {"teal", 0, 128, 128},    {"orange", 255, 165, 0},  {"brown", 165, 42, 42}};
    for (const Name &n : namen)
        if (t == QLatin1String(n.name))
            return rgb(n.r, n.g, n.b);
    return 0;
}

// A length with its unit in millimetres per user unit.
double laengelesen(const QString &t, double &einheit)
{
    static const QRegularExpression muster(QStringLiteral("^\\s*([-+]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][-+]?\\d+)?)\\s*([a-z%]*)"));
    const auto m = muster.match(t);
    einheit = 25.4 / 96.0;
    if (!m.hasMatch())
        return 0.0;
    const QString u = m.captured(2);
    if (u == QLatin1String("mm"))
        einheit = 1.0;
    else if (u == QLatin1String("cm"))
        einheit = 10.0;
    else if (u == QLatin1String("in"))
        einheit = 25.4;
    else if (u == QLatin1String("pt"))
        einheit = 25.4 / 72.0;
    else if (u == QLatin1String("pc"))
        einheit = 25.4 / 6.0;
    const double v = m.captured(1).toDouble();
    return endlich(v) ? v : 0.0;
}

struct Stil
{
    int64_t strich = 0;
    bool strichkeiner = true;
    int64_t fuellung = 0;
    bool fuellungkeine = false;
    double schrifthoehe = 16.0;
    QString schrift;
};

class Svg
{
public:
    Svg(CadZeichnung &zeichnung) : z(zeichnung) {}

    bool lesen(const QByteArray &daten, QString &fehler)
    {
        QXmlStreamReader xml(daten);
        xml.setEntityExpansionLimit(1024);
        xml.setNamespaceProcessing(true);
        bool wurzel = false;
        std::vector<Rahmen> stapel;
        int unbekannt = 0; // depth inside elements that draw nothing (defs, metadata)
        while (!xml.atEnd()) {
            const auto art = xml.readNext();
            if (art == QXmlStreamReader::StartElement) {
                const QString name = xml.name().toString();
                const auto att = xml.attributes();
                if (!wurzel) {
                    if (name != QLatin1String("svg")) {
                        fehler = QStringLiteral("Die Datei enthält keine SVG-Grafik.");
                        return false;
                    }
                    wurzel = true;
                    stapel.push_back(wurzelrahmen(att));
                    continue;
                }
                if (int(stapel.size()) > tiefengrenze + 4) {
                    fehler = QStringLiteral("Die Gruppen der SVG-Datei sind zu tief verschachtelt.");
                    return false;
                }
                Rahmen r = stapel.back();
                r.gruppe = false;
                stilanwenden(r.stil, att);
                if (att.hasAttribute(QLatin1String("transform")))
                    r.matrix = r.matrix.mal(transformlesen(att.value(QLatin1String("transform")).toString()));
                if (unbekannt > 0 || name == QLatin1String("defs") || name == QLatin1String("metadata") ||
                    name == QLatin1String("clipPath") || name == QLatin1String("mask") ||
                    name == QLatin1String("symbol") || name == QLatin1String("pattern") ||
                    name == QLatin1String("style") || name == QLatin1String("title") || name == QLatin1String("desc")) {
                    ++unbekannt;
                    stapel.push_back(r);
                    continue;
                }
                if (name == QLatin1String("g") || name == QLatin1String("a")) {
                    gruppebeginnen(r, att);
                } else if (name == QLatin1String("text")) {
                    textlesen(xml, r, att);
                    continue; // readElementText consumed the end element
                } else
                    formlesen(name, att, r);
                stapel.push_back(r);
            } else if (art == QXmlStreamReader::EndElement) {
                if (stapel.empty())
                    continue;
                if (unbekannt > 0)
                    --unbekannt;
                stapel.pop_back();
            }
        }
        if (xml.hasError()) {
            fehler = QStringLiteral("Die SVG-Datei ist defekt: %1").arg(xml.errorString());
            return false;
        }
        if (!wurzel || objekte == 0) {
            fehler = wurzel ? QStringLiteral("Die SVG-Datei enthält keine Zeichnungsobjekte.")
                            : QStringLiteral("Die Datei enthält keine SVG-Grafik.");
            return false;
        }
        return true;
    }

private:
    CadZeichnung &z;
    int64_t objekte = 0;
    int gruppen = 0;

    struct Rahmen
    {
        Affin matrix;        // local coordinates to the coordinates of 'liste'
        Stil stil;
        int32_t liste = -1;  // the block of the group (-1: the model)
        int32_t ebene = 0;
        bool gruppe = false;
    };

    std::vector<CadEintrag> &liste(int32_t block)
    {
        return block < 0 ? z.modell : z.bloecke[size_t(block)].eintraege;
    }

    Rahmen wurzelrahmen(const QXmlStreamAttributes &att)
    {
        Rahmen r;
        double ew = 25.4 / 96.0, eh = ew;
        const double breite = laengelesen(att.value(QLatin1String("width")).toString(), ew);
        const double hoehe = laengelesen(att.value(QLatin1String("height")).toString(), eh);
        const std::vector<double> vb = zahlenliste(att.value(QLatin1String("viewBox")).toString());
        // User units to millimetres, and y turned upward.
        double sx = ew, sy = eh, dx = 0, dy = 0;
        if (vb.size() >= 4 && vb[2] > 0 && vb[3] > 0) {
            if (breite > 0)
                sx = breite * ew / vb[2];
            if (hoehe > 0)
                sy = hoehe * eh / vb[3];
            if (breite <= 0)
                sx = ew;
            if (hoehe <= 0)
                sy = sx;
            dx = -vb[0];
            dy = -vb[1];
        }
        r.matrix = Affin{sx, 0, 0, -sy, 0, 0}.mal(Affin{1, 0, 0, 1, dx, dy});
        stilanwenden(r.stil, att);
        return r;
    }

    void stilanwenden(Stil &s, const QXmlStreamAttributes &att)
    {
        auto setzen = [&](const QString &schluessel, const QString &wert) {
            if (schluessel == QLatin1String("stroke")) {
                s.strich = farbelesen(wert, s.strichkeiner);
            } else if (schluessel == QLatin1String("fill")) {
                s.fuellung = farbelesen(wert, s.fuellungkeine);
            } else if (schluessel == QLatin1String("font-size")) {
                double e = 1;
                const double h = laengelesen(wert, e);
                if (h > 0)
                    s.schrifthoehe = h * (e / (25.4 / 96.0));
            } else if (schluessel == QLatin1String("font-family")) {
                s.schrift = wert.section(QLatin1Char(','), 0, 0).remove(QLatin1Char('\'')).remove(QLatin1Char('"')).trimmed();
            }
        };
        for (const char *n : {"stroke", "fill", "font-size", "font-family"})
            if (att.hasAttribute(QLatin1String(n)))
                setzen(QLatin1String(n), att.value(QLatin1String(n)).toString());
        const QString stil = att.value(QLatin1String("style")).toString();
        for (const QString &teil : stil.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const qsizetype p = teil.indexOf(QLatin1Char(':'));
            if (p > 0)
                setzen(teil.left(p).trimmed(), teil.mid(p + 1).trimmed());
        }
    }

    void gruppebeginnen(Rahmen &r, const QXmlStreamAttributes &att)
    {
        QString name = att.value(QLatin1String("id")).toString();
        if (name.isEmpty())
            name = QStringLiteral("Gruppe%1").arg(++gruppen);
        else
            ++gruppen;
        if (z.blocksuchen(name) >= 0)
            name += QStringLiteral("_%1").arg(gruppen);
        const QString ebenenname = att.value(QLatin1String("http://www.inkscape.org/namespaces/inkscape"),
                                             QLatin1String("label")).toString();
        if (!ebenenname.isEmpty())
            r.ebene = z.ebene(ebenenname);
        // The group is a block; its insert carries the matrix so far.
        z.bloecke.push_back(CadBlock{name, {}, {}});
        const int32_t block = int32_t(z.bloecke.size() - 1);
        CadEintrag e;
        e.art = CadArt::Einfuegung;
        e.ebene = r.ebene;
        e.block = block;
        e.z().text = name;
        e.z().mitmatrix = true;
        e.z().einfuegematrix = matrix3d(r.matrix);
        e.punkte.push_back({});
        e.farbe = cadfarbevonebene;
        liste(r.liste).push_back(e);
        r.liste = block;
        r.matrix = Affin{};
        r.gruppe = true;
    }

    static CadMatrix matrix3d(const Affin &a)
    {
        CadMatrix m;
        m.m[0][0] = a.a;
        m.m[0][1] = a.b;
        m.m[1][0] = a.c;
        m.m[1][1] = a.d;
        m.m[3][0] = a.e;
        m.m[3][1] = a.f;
        return m;
    }

    CadEintrag &neu(const Rahmen &r, CadArt art)
    {
        std::vector<CadEintrag> &l = liste(r.liste);
        l.emplace_back();
        CadEintrag &e = l.back();
        e.art = art;
        e.ebene = r.ebene;
        e.linientyp = cadtypvonebene;
        e.farbe = !r.stil.strichkeiner ? r.stil.strich : !r.stil.fuellungkeine ? r.stil.fuellung : 0;
        ++objekte;
        return e;
    }

    CadPunkt punkt(const Rahmen &r, double x, double y)
    {
        r.matrix.anwenden(x, y);
        return {x, y, 0.0};
    }

    void linienzug(const Rahmen &r, const std::vector<std::pair<double, double>> &p, bool geschlossen)
    {
        if (p.size() < 2)
            return;
        CadEintrag &e = neu(r, CadArt::Polylinie);
        e.flags = geschlossen ? 1u : 0u;
        e.punkte.reserve(p.size());
        for (const auto &[x, y] : p)
            e.punkte.push_back(punkt(r, x, y));
        e.z().woelbungen.assign(e.punkte.size(), 0.0);
    }

    double zahl(const QXmlStreamAttributes &att, const char *name)
    {
        double e = 1;
        const QString t = att.value(QLatin1String(name)).toString();
        const double v = laengelesen(t, e);
        return v;
    }

    void formlesen(const QString &name, const QXmlStreamAttributes &att, const Rahmen &r)
    {
        if (name == QLatin1String("line")) {
            CadEintrag &e = neu(r, CadArt::Linie);
            e.punkte = {punkt(r, zahl(att, "x1"), zahl(att, "y1")), punkt(r, zahl(att, "x2"), zahl(att, "y2"))};
        } else if (name == QLatin1String("rect")) {
            const double x = zahl(att, "x"), y = zahl(att, "y"), w = zahl(att, "width"), h = zahl(att, "height");
            if (w > 0 && h > 0)
                linienzug(r, {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, true);
        } else if (name == QLatin1String("circle") || name == QLatin1String("ellipse")) {
            const double cx = zahl(att, "cx"), cy = zahl(att, "cy");
            const double rx = name == QLatin1String("circle") ? zahl(att, "r") : zahl(att, "rx");
            const double ry = name == QLatin1String("circle") ? rx : zahl(att, "ry");
            if (rx > 0 && ry > 0) {
                CadEintrag &e = neu(r, CadArt::Ellipse);
                const CadPunkt c = punkt(r, cx, cy), a = punkt(r, cx + rx, cy), b = punkt(r, cx, cy + ry);
                e.punkte = {c};
                e.z().achse = {a.x - c.x, a.y - c.y, 0};
                const double la = std::hypot(e.z().achse.x, e.z().achse.y), lb = std::hypot(b.x - c.x, b.y - c.y);
                e.z().verhaeltnis = la > 0 ? lb / la : 1.0;
                e.z().winkel1 = 0;
                e.z().winkel2 = 2 * pi;
                if (std::fabs(la - lb) < 1e-9 * la && std::fabs(r.matrix.b * r.matrix.c - 0) < 1e-12 &&
                    r.matrix.b == 0 && r.matrix.c == 0) {
                    e.art = CadArt::Kreis;
                    e.z().radius = la;
                }
            }
        } else if (name == QLatin1String("polyline") || name == QLatin1String("polygon")) {
            const std::vector<double> w = zahlenliste(att.value(QLatin1String("points")).toString());
            std::vector<std::pair<double, double>> p;
            for (size_t k = 0; k + 1 < w.size(); k += 2)
                p.push_back({w[k], w[k + 1]});
            linienzug(r, p, name == QLatin1String("polygon"));
        } else if (name == QLatin1String("path")) {
            pfadlesen(att.value(QLatin1String("d")).toString(), r);
        }
    }

    void textlesen(QXmlStreamReader &xml, const Rahmen &r, const QXmlStreamAttributes &att)
    {
        const double x = zahlenliste(att.value(QLatin1String("x")).toString()).empty()
                             ? 0.0
                             : zahlenliste(att.value(QLatin1String("x")).toString()).front();
        const double y = zahlenliste(att.value(QLatin1String("y")).toString()).empty()
                             ? 0.0
                             : zahlenliste(att.value(QLatin1String("y")).toString()).front();
        const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
        if (text.isEmpty())
            return;
        CadEintrag &e = neu(r, CadArt::Text);
        const CadPunkt p = punkt(r, x, y);
        // Height and direction through the transform.
        const CadPunkt oben = punkt(r, x, y - r.stil.schrifthoehe);
        const CadPunkt rechts = punkt(r, x + 1.0, y);
        e.punkte = {p};
        e.z().hoehe = std::hypot(oben.x - p.x, oben.y - p.y);
        e.z().drehwinkel = std::atan2(rechts.y - p.y, rechts.x - p.x) * 180.0 / pi;
        e.z().text = text.left(4000);
        e.farbe = !r.stil.fuellungkeine ? r.stil.fuellung : !r.stil.strichkeiner ? r.stil.strich : 0;
        if (!r.stil.schrift.isEmpty()) {
            const QString stilname = QStringLiteral("SVG_") + r.stil.schrift;
            e.stil = z.textstil(stilname);
            z.textstile[size_t(e.stil)].schrift = r.stil.schrift;
        }
    }

    // The path data: every subpath a polyline, curves and arcs flattened.
    void pfadlesen(const QString &d, const Rahmen &r)
    {
        std::vector<std::pair<double, double>> p;
        double x = 0, y = 0, sx = 0, sy = 0, kx = 0, ky = 0; // current, subpath start, last control
        QChar befehl, voriger;
        qsizetype i = 0;
        const qsizetype n = d.size();
        auto leer = [&]() {
            while (i < n && (d[i].isSpace() || d[i] == QLatin1Char(',')))
                ++i;
        };
        auto zahl = [&](double &v) -> bool {
            leer();
            const qsizetype a = i;
            if (i < n && (d[i] == QLatin1Char('-') || d[i] == QLatin1Char('+')))
                ++i;
            bool punkt = false, ziffer = false;
            while (i < n && (d[i].isDigit() || (d[i] == QLatin1Char('.') && !punkt))) {
                if (d[i] == QLatin1Char('.'))
                    punkt = true;
                else
                    ziffer = true;
                ++i;
            }
            if (i < n && ziffer && (d[i] == QLatin1Char('e') || d[i] == QLatin1Char('E'))) {
                qsizetype j = i + 1;
                if (j < n && (d[j] == QLatin1Char('-') || d[j] == QLatin1Char('+')))
                    ++j;
                if (j < n && d[j].isDigit()) {
                    i = j;
                    while (i < n && d[i].isDigit())
                        ++i;
                }
            }
            if (!ziffer) {
                i = a;
                return false;
            }
            v = d.mid(a, i - a).toDouble();
            if (!endlich(v))
                v = 0;
            return true;
        };
        auto flagge = [&](double &v) -> bool {
            leer();
            if (i < n && (d[i] == QLatin1Char('0') || d[i] == QLatin1Char('1'))) {
                v = d[i] == QLatin1Char('1') ? 1 : 0;
                ++i;
                return true;
            }
            return false;
        };
        auto abschliessen = [&](bool zu) {
            if (p.size() >= 2)
                linienzug(r, p, zu);
            p.clear();
        };
        auto hinzu = [&](double nx, double ny) {
            if (qsizetype(p.size()) < pfadgrenze)
                p.push_back({nx, ny});
            x = nx;
            y = ny;
        };
        auto kubisch = [&](double x1, double y1, double x2, double y2, double x3, double y3) {
            const double x0 = x, y0 = y;
            for (int k = 1; k <= kurvenschritte; ++k) {
                const double t = double(k) / kurvenschritte, u = 1 - t;
                hinzu(u * u * u * x0 + 3 * u * u * t * x1 + 3 * u * t * t * x2 + t * t * t * x3,
                      u * u * u * y0 + 3 * u * u * t * y1 + 3 * u * t * t * y2 + t * t * t * y3);
            }
            kx = x2;
            ky = y2;
        };
        auto quadratisch = [&](double x1, double y1, double x2, double y2) {
            const double x0 = x, y0 = y;
            for (int k = 1; k <= kurvenschritte; ++k) {
                const double t = double(k) / kurvenschritte, u = 1 - t;
                hinzu(u * u * x0 + 2 * u * t * x1 + t * t * x2, u * u * y0 + 2 * u * t * y1 + t * t * y2);
            }
            kx = x1;
            ky = y1;
        };
        auto bogen = [&](double rx, double ry, double phi, bool gross, bool positiv, double x2, double y2) {
            const double x1 = x, y1 = y;
            rx = std::fabs(rx);
            ry = std::fabs(ry);
            if (rx == 0 || ry == 0 || (x1 == x2 && y1 == y2)) {
                hinzu(x2, y2);
                return;
            }
            const double c = std::cos(phi * pi / 180), s = std::sin(phi * pi / 180);
            const double dx = (x1 - x2) / 2, dy = (y1 - y2) / 2;
            const double x1s = c * dx + s * dy, y1s = -s * dx + c * dy;
            const double lambda = (x1s * x1s) / (rx * rx) + (y1s * y1s) / (ry * ry);
            if (lambda > 1) {
                rx *= std::sqrt(lambda);
                ry *= std::sqrt(lambda);
            }
            double zaehler = rx * rx * ry * ry - rx * rx * y1s * y1s - ry * ry * x1s * x1s;
            const double nenner = rx * rx * y1s * y1s + ry * ry * x1s * x1s;
            double f = nenner > 0 ? std::sqrt(std::max(0.0, zaehler / nenner)) : 0;
            if (gross == positiv)
                f = -f;
            const double cxs = f * rx * y1s / ry, cys = -f * ry * x1s / rx;
            const double cx = c * cxs - s * cys + (x1 + x2) / 2, cy = s * cxs + c * cys + (y1 + y2) / 2;
            auto winkel = [](double ux, double uy, double vx, double vy) {
                return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
            };
            const double t1 = winkel(1, 0, (x1s - cxs) / rx, (y1s - cys) / ry);
            double dt = winkel((x1s - cxs) / rx, (y1s - cys) / ry, (-x1s - cxs) / rx, (-y1s - cys) / ry);
            if (!positiv && dt > 0)
                dt -= 2 * pi;
            else if (positiv && dt < 0)
                dt += 2 * pi;
            const int schritte = std::max(4, int(std::fabs(dt) / (2 * pi) * 36));
            for (int k = 1; k <= schritte; ++k) {
                const double t = t1 + dt * k / schritte;
                hinzu(cx + rx * std::cos(t) * c - ry * std::sin(t) * s, cy + rx * std::cos(t) * s + ry * std::sin(t) * c);
            }
            x = x2;
            y = y2;
        };
        while (i < n) {
            leer();
            if (i >= n)
                break;
            if (d[i].isLetter()) {
                befehl = d[i++];
            } else if (befehl.isNull()) {
                break;
            }
            const QChar b = befehl.toUpper();
            const bool rel = befehl.isLower();
            double a1, a2, a3, a4, a5, a6, a7;
            if (b == QLatin1Char('Z')) {
                if (!p.empty()) {
                    x = sx;
                    y = sy;
                }
                abschliessen(true);
                befehl = QChar();
                voriger = b;
                continue;
            }
            bool gelesen = true;
            switch (b.unicode()) {
            case 'M':
                if ((gelesen = zahl(a1) && zahl(a2))) {
                    abschliessen(false);
                    if (rel) {
                        a1 += x;
                        a2 += y;
                    }
                    sx = a1;
                    sy = a2;
                    hinzu(a1, a2);
                    befehl = rel ? QLatin1Char('l') : QLatin1Char('L');
                }
                break;
            case 'L':
                if ((gelesen = zahl(a1) && zahl(a2)))
                    hinzu(rel ? x + a1 : a1, rel ? y + a2 : a2);
                break;
            case 'H':
                if ((gelesen = zahl(a1)))
                    hinzu(rel ? x + a1 : a1, y);
                break;
            case 'V':
                if ((gelesen = zahl(a1)))
                    hinzu(x, rel ? y + a1 : a1);
                break;
            case 'C':
                if ((gelesen = zahl(a1) && zahl(a2) && zahl(a3) && zahl(a4) && zahl(a5) && zahl(a6))) {
                    if (rel) {
                        a1 += x; a2 += y; a3 += x; a4 += y; a5 += x; a6 += y;
                    }
                    kubisch(a1, a2, a3, a4, a5, a6);
                }
                break;
            case 'S':
                if ((gelesen = zahl(a3) && zahl(a4) && zahl(a5) && zahl(a6))) {
                    if (rel) {
                        a3 += x; a4 += y; a5 += x; a6 += y;
                    }
                    const bool glatt = voriger == QLatin1Char('C') || voriger == QLatin1Char('S');
                    a1 = glatt ? 2 * x - kx : x;
                    a2 = glatt ? 2 * y - ky : y;
                    kubisch(a1, a2, a3, a4, a5, a6);
                }
                break;
            case 'Q':
                if ((gelesen = zahl(a1) && zahl(a2) && zahl(a3) && zahl(a4))) {
                    if (rel) {
                        a1 += x; a2 += y; a3 += x; a4 += y;
                    }
                    quadratisch(a1, a2, a3, a4);
                }
                break;
            case 'T':
                if ((gelesen = zahl(a3) && zahl(a4))) {
                    if (rel) {
                        a3 += x; a4 += y;
                    }
                    const bool glatt = voriger == QLatin1Char('Q') || voriger == QLatin1Char('T');
                    quadratisch(glatt ? 2 * x - kx : x, glatt ? 2 * y - ky : y, a3, a4);
                }
                break;
            case 'A':
                if ((gelesen = zahl(a1) && zahl(a2) && zahl(a3) && flagge(a4) && flagge(a5) && zahl(a6) && zahl(a7))) {
                    if (rel) {
                        a6 += x; a7 += y;
                    }
                    bogen(a1, a2, a3, a4 != 0, a5 != 0, a6, a7);
                }
                break;
            default:
                gelesen = false;
            }
            if (!gelesen) {
                // A broken path ends here; what it drew so far stays.
                break;
            }
            voriger = b;
        }
        abschliessen(false);
    }
};

} // namespace

bool svglesen(const QByteArray &daten, CadZeichnung &zeichnung, QString &fehler)
{
    zeichnung = CadZeichnung{};
    Svg leser(zeichnung);
    return leser.lesen(daten, fehler);
}
