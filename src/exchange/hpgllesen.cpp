#include "exchange/hpgllesen.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "geometrie/punkt.h"
#include "geometrie/winkel.h"
#include "geometrie/zuschneiden.h"
#include "platform/codepage.h"

namespace {

constexpr double plottereinheit = 0.025; // millimetres per plotter unit
constexpr double grenze = 1e12;          // larger parameters are damaged values
constexpr double abbildungsgrenze = 1e15; // bound of the factors of the unit transform
constexpr char esc = 27;
constexpr double pi = 3.14159265358979323846;
constexpr int kurvenschritte = 16;       // lines per Bézier curve
constexpr qsizetype textgrenze = 4096;   // bytes of one label that are kept
constexpr int seitengrenze = 1000;       // pages beyond it go to the last one
// The default page (A4 landscape) and character size: the stick font at 9
// characters per inch, 2.7 mm high.
constexpr double seitenlaenge = 297.0 / plottereinheit, seitenbreite = 210.0 / plottereinheit;
constexpr double vorgabehoehe = 2.7, vorgabebreite = 25.4 / 9.0 / 1.5;

uint32_t stiftfarbe(int stift)
{
    // The usual pen colours of a plotter carousel.
    static const uint32_t farben[8] = {0xFFFFFF, 0x000000, 0x0000FF, 0x00FF00, 0x00FFFF,
                                       0xFF0000, 0xFF00FF, 0xFFFF00};
    if (stift >= 0 && stift < 8)
        return farben[stift];
    return 0;
}

// A number of the file as an integer within [unten, oben] (held there, so the
// conversion is defined for every value).
int ganzzahl(double v, int unten, int oben)
{
    if (!(v >= unten))
        return unten;
    if (v > oben)
        return oben;
    return int(v);
}

double norm360(double g)
{
    g = std::fmod(g, 360.0);
    return g < 0.0 ? g + 360.0 : g;
}

bool endlich(Punkt p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// An affine map of the plane: (x, y) -> (a x + b y + e, c x + d y + f).
struct Affin
{
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    Punkt an(Punkt p) const { return {a * p.x + b * p.y + e, c * p.x + d * p.y + f}; }
    Punkt linear(Punkt p) const { return {a * p.x + b * p.y, c * p.x + d * p.y}; }
    // This map after 'innen'.
    Affin nach(const Affin &i) const
    {
        return {a * i.a + b * i.c, a * i.b + b * i.d, c * i.a + d * i.c,
                c * i.b + d * i.d, a * i.e + b * i.f + e, c * i.e + d * i.f + f};
    }
    double det() const { return a * d - b * c; }
    Affin invers() const
    {
        const double k = det();
        Affin r{d / k, -b / k, -c / k, a / k, 0, 0};
        r.e = -(r.a * e + r.b * f);
        r.f = -(r.c * e + r.d * f);
        return r;
    }
    bool brauchbar() const
    {
        for (double v : {a, b, c, d, e, f})
            if (!(std::fabs(v) <= abbildungsgrenze))
                return false;
        return det() != 0.0;
    }
};

class Hpgl
{
public:
    Hpgl(const QByteArray &d, CadZeichnung &z) : daten(d), z(z) {}

    bool lesen(QString &fehler)
    {
        // A PCL file starts with an escape; plain HP-GL does not, or with the
        // device-control escapes of a plotter driver (ESC . ...).
        imgl = !(daten.size() > 0 && daten[0] == esc && !(daten.size() > 1 && daten[1] == '.'));
        zuruecksetzen();
        while (pos < daten.size() && !voll) {
            const char c = daten[pos];
            if (c == esc) {
                ++pos;
                escapefolge();
                continue;
            }
            if (!imgl) {
                if (c == '\f')
                    seitenende();
                ++pos;
                continue;
            }
            if (c == '"') {
                // A quoted parameter (the name of BP, the message of MG):
                // its letters are no commands. A quote that no other closes
                // soon is a stray byte.
                const qsizetype ende = daten.indexOf('"', pos + 1);
                pos = ende >= 0 && ende - pos <= 1024 ? ende + 1 : pos + 1;
                continue;
            }
            if (!buchstabe(c)) {
                ++pos;
                continue;
            }
            if (pos + 1 >= daten.size())
                break;
            const char c2 = daten[pos + 1];
            if (!buchstabe(c2)) {
                ++pos;
                continue;
            }
            pos += 2;
            befehl(char(std::toupper(uchar(c))), char(std::toupper(uchar(c2))));
            ++befehle;
        }
        if (voll) {
            fehler = QStringLiteral("Die Plotdatei enthält zu viele Objekte.");
            return false;
        }
        if (befehle == 0 || objekte == 0) {
            fehler = befehle == 0 ? QStringLiteral("Die Datei enthält keine HPGL-Plotbefehle.")
                                  : QStringLiteral("Die Plotdatei enthält keine Zeichnungsobjekte.");
            return false;
        }
        if (z.layouts.size() > 1)
            for (size_t k = 0; k < z.layouts.size(); ++k)
                z.layouts[k].name = QStringLiteral("Seite %1").arg(k + 1);
        return true;
    }

private:
    const QByteArray &daten;
    CadZeichnung &z;
    qsizetype pos = 0;
    bool imgl = true;
    int64_t befehle = 0, objekte = 0;
    bool voll = false;
    // Pages: the first is the model, each further one a layout of its own;
    // a page is begun when something is drawn after the end of the last.
    size_t seite = 0;
    bool seiteoffen = false, seitebeendet = false;

    // Pen state. Positions are in plotter units of the page (after the
    // rotation), so they stay where they are when scaling or rotation change.
    bool unten = false, relativ = false;
    Punkt ort, zeilenanfang; // the pen and the carriage-return point of labels
    int stift = 1;
    int32_t ebene = 0;
    int32_t linientyp = -3, vorlinientyp = -3;
    std::array<double, 256> breiten{}; // pen widths in mm, below 0 not set
    bool breiterelativ = false;

    // Coordinate system: the page, the rotation, the scaling points P1 and
    // P2 (plotter units before the rotation), the scaling, the window.
    double laenge = seitenlaenge, breite = seitenbreite;
    int drehung = 0;
    Punkt p1, p2;
    int skalierungsart = -1; // -1 off, 0 anisotropic, 1 isotropic, 2 point factor
    double skalierung[6] = {};
    bool fensteran = false;
    Rechteck fensterlogisch, fenster; // before and after the rotation
    Affin abbildung, rueckbildung;   // user units -> plotter units of the page, and back

    // Labels.
    bool groesserelativ = false;
    double zeichenbreite = vorgabebreite, zeichenhoehe = vorgabehoehe; // mm, or percent of P2 - P1
    Punkt laufrichtung{1.0, 0.0};
    bool richtungrelativ = false;
    int ursprung = 1;
    char endezeichen = 3;

    static bool buchstabe(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

    void zuruecksetzen()
    {
        polygonmodus = polygonkante = false;
        unten = relativ = false;
        ort = zeilenanfang = {};
        stiftwaehlen(1);
        linientyp = vorlinientyp = -3;
        breiten.fill(-1.0);
        breiterelativ = false;
        drehung = 0;
        p1 = {};
        p2 = logischeseite();
        vorgaben();
    }

    // What IN and DF both set back.
    void vorgaben()
    {
        skalierungsart = -1;
        fensteran = false;
        groesserelativ = false;
        zeichenbreite = vorgabebreite;
        zeichenhoehe = vorgabehoehe;
        laufrichtung = {1.0, 0.0};
        richtungrelativ = false;
        ursprung = 1;
        endezeichen = 3;
        abbildungneu();
    }

    Punkt logischeseite() const
    {
        return drehung == 90 || drehung == 270 ? Punkt{breite, laenge} : Punkt{laenge, breite};
    }

    // Plotter units before the rotation -> plotter units of the page.
    Affin drehabbildung() const
    {
        switch (drehung) {
        case 90: return {0, -1, 1, 0, laenge, 0};
        case 180: return {-1, 0, 0, -1, laenge, breite};
        case 270: return {0, 1, -1, 0, 0, breite};
        default: return {};
        }
    }

    // The scaling of user units into plotter units, from SC and P1, P2.
    bool skalierungsabbildung(Affin &s) const
    {
        s = {};
        const double *w = skalierung;
        const double dx = p2.x - p1.x, dy = p2.y - p1.y;
        switch (skalierungsart) {
        case 0:
        case 1: {
            double sx = dx / (w[1] - w[0]), sy = dy / (w[3] - w[2]);
            double lx = 0, ly = 0;
            if (skalierungsart == 1) {
                // The same factor both ways; the space left over is shared
                // as the left and bottom percentages say.
                const double k = std::min(std::fabs(sx), std::fabs(sy));
                sx = std::copysign(k, sx);
                sy = std::copysign(k, sy);
                lx = (dx - (w[1] - w[0]) * sx) * w[4] / 100.0;
                ly = (dy - (w[3] - w[2]) * sy) * w[5] / 100.0;
            }
            s = {sx, 0, 0, sy, p1.x + lx - w[0] * sx, p1.y + ly - w[2] * sy};
            break;
        }
        case 2: s = {w[1], 0, 0, w[3], p1.x - w[0] * w[1], p1.y - w[2] * w[3]}; break;
        default: break;
        }
        return s.brauchbar();
    }

    // The transform of the current settings; false (and nothing changed)
    // when they make no usable one.
    bool abbildungneu()
    {
        Affin s;
        if (!skalierungsabbildung(s))
            return false;
        const Affin r = drehabbildung();
        const Affin m = r.nach(s);
        if (!m.brauchbar() || !m.invers().brauchbar())
            return false;
        abbildung = m;
        rueckbildung = m.invers();
        const Punkt a = r.an({fensterlogisch.xmin, fensterlogisch.ymin});
        const Punkt b = r.an({fensterlogisch.xmax, fensterlogisch.ymax});
        fenster = {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
        return true;
    }

    void stiftwaehlen(double s)
    {
        stift = ganzzahl(s, 0, 255);
        ebene = z.ebene(QStringLiteral("Stift %1").arg(stift));
        z.ebenen[size_t(ebene)].farbe = stiftfarbe(stift);
    }

    // --- escape sequences ---------------------------------------------------

    void escapefolge()
    {
        if (pos >= daten.size())
            return;
        if (daten[pos] == '.') {
            geraetesteuerung();
            return;
        }
        pclfolge();
    }

    // The plotter's device-control escapes (ESC . with a letter or a
    // bracket, some followed by parameters separated by ';' up to a ':').
    void geraetesteuerung()
    {
        pos += 2; // '.' and the letter
        const qsizetype bis = std::min<qsizetype>(daten.size(), pos + 256);
        qsizetype p = pos;
        while (p < bis && (std::isdigit(uchar(daten[p])) || daten[p] == ';' || daten[p] == '+' || daten[p] == '-' ||
                           daten[p] == '.' || daten[p] == ' '))
            ++p;
        if (p < daten.size() && daten[p] == ':')
            ++p;
        pos = std::min(p, daten.size());
    }

    // The PCL escape sequences: ESC%#B enters HP-GL/2, ESC%#A leaves it, the
    // universal exit ESC%-12345X leads to PJL lines that may enter HP-GL/2;
    // parameterised sequences with binary data are skipped with their data.
    void pclfolge()
    {
        const char art = daten[pos++];
        if (art == '%') {
            QByteArray zahl;
            while (pos < daten.size() && (daten[pos] == '-' || daten[pos] == '+' || std::isdigit(uchar(daten[pos]))))
                zahl += daten[pos++];
            if (pos >= daten.size())
                return;
            const char endung = daten[pos++];
            if (endung == 'B')
                imgl = true;
            else if (endung == 'A' || endung == 'X')
                imgl = false;
            if (endung == 'X')
                pjl();
            return;
        }
        if (art == 'E') {
            seitenende(); // the printer's reset ends the page
            return;
        }
        if (art < 33 || art > 47)
            return; // two-character sequence
        if (pos >= daten.size())
            return;
        const char gruppe = daten[pos++];
        while (pos < daten.size()) {
            QByteArray zahl;
            while (pos < daten.size() &&
                   (daten[pos] == '-' || daten[pos] == '+' || daten[pos] == '.' || std::isdigit(uchar(daten[pos]))))
                zahl += daten[pos++];
            if (pos >= daten.size())
                return;
            const char ende = daten[pos++];
            const char gross = char(std::toupper(uchar(ende)));
            // Data follow: raster rows, fonts, characters, patterns, palettes,
            // transparent print.
            if ((gross == 'W' && art != '&') || (art == '&' && (gruppe == 'p' || gruppe == 'n') &&
                                                 (gross == 'X' || gross == 'W'))) {
                const qint64 n = zahl.toLongLong();
                if (n > 0)
                    pos = qsizetype(std::min<qint64>(daten.size(), pos + n));
            }
            if (!(ende >= 'a' && ende <= 'z'))
                return;
        }
    }

    // Job-language lines after the universal exit; "ENTER LANGUAGE" chooses
    // HP-GL/2 or PCL for what follows.
    void pjl()
    {
        while (pos < daten.size()) {
            while (pos < daten.size() && (daten[pos] == '\r' || daten[pos] == '\n' || daten[pos] == ' '))
                ++pos;
            if (!daten.mid(pos, 4).toUpper().startsWith("@PJL"))
                return;
            qsizetype ende = daten.indexOf('\n', pos);
            if (ende < 0)
                ende = daten.size();
            const QByteArray zeile = daten.mid(pos, std::min<qsizetype>(ende - pos, 512)).toUpper();
            pos = ende;
            if (zeile.contains("ENTER") && zeile.contains("LANGUAGE")) {
                const QByteArray sprache = zeile.mid(zeile.indexOf('=') + 1).trimmed();
                imgl = sprache.startsWith("HPGL");
            }
        }
    }

    // --- parameters -----------------------------------------------------------

    enum class Zahl { Keine, Gut, Kaputt };

    // The next parameter. A number out of range, or none that parses, ends
    // the parameters of the command like a missing one.
    Zahl zahllesen(double &wert)
    {
        while (pos < daten.size() && (daten[pos] == ' ' || daten[pos] == ',' || daten[pos] == '\r' ||
                                      daten[pos] == '\n' || daten[pos] == '\t'))
            ++pos;
        const qsizetype anfang = pos;
        if (pos < daten.size() && (daten[pos] == '-' || daten[pos] == '+'))
            ++pos;
        while (pos < daten.size() && (std::isdigit(uchar(daten[pos])) || daten[pos] == '.'))
            ++pos;
        if (pos == anfang)
            return Zahl::Keine;
        const char *p = daten.constData() + anfang, *e = daten.constData() + pos;
        if (*p == '+')
            ++p;
        double v = 0.0;
        const auto [bis, fehler] = std::from_chars(p, e, v);
        if (fehler != std::errc{} || bis != e || !std::isfinite(v) || std::fabs(v) > grenze)
            return Zahl::Kaputt;
        wert = v;
        return Zahl::Gut;
    }

    // Up to n parameters into w: how many were read, -1 when one of them is
    // damaged or out of range (the command is then ignored, as a plotter
    // ignores it).
    int werte(double *w, int n)
    {
        int anzahl = 0;
        while (anzahl < n) {
            const Zahl ergebnis = zahllesen(w[anzahl]);
            if (ergebnis == Zahl::Kaputt)
                return -1;
            if (ergebnis == Zahl::Keine)
                break;
            ++anzahl;
        }
        return anzahl;
    }

    // --- drawing ------------------------------------------------------------------

    static CadPunkt mm(Punkt p) { return {p.x * plottereinheit, p.y * plottereinheit, 0.0}; }

    void seitenende()
    {
        if (seiteoffen)
            seitebeendet = true;
    }

    std::vector<CadEintrag> &liste() { return seite == 0 ? z.modell : z.layouts[seite].eintraege; }

    // Room for one more entity (the number of entities is bounded).
    bool platz()
    {
        if (objekte >= cadbesuchsgrenze) {
            voll = true;
            return false;
        }
        return true;
    }

    CadEintrag &neu(CadArt art)
    {
        if (seitebeendet && z.layouts.size() < size_t(seitengrenze)) {
            z.layouts.push_back(CadLayout{QString(), -1, {}});
            seite = z.layouts.size() - 1;
        }
        seitebeendet = false;
        seiteoffen = true;
        std::vector<CadEintrag> &l = liste();
        l.emplace_back();
        CadEintrag &e = l.back();
        e.art = art;
        e.ebene = ebene;
        e.linientyp = linientyp >= 0 ? linientyp : cadtypvonebene;
        e.farbe = cadfarbevonebene;
        if (breiten[size_t(stift)] >= 0.0)
            e.staerke = breiten[size_t(stift)];
        ++objekte;
        return e;
    }

    Punkt benutzer() const { return rueckbildung.an(ort); }

    // A stroke between two points of the page, cut to the window.
    void strich(Punkt a, Punkt b)
    {
        if (!endlich(a) || !endlich(b) || a == b)
            return;
        if (fensteran && !liniezuschneiden(a, b, fenster))
            return;
        if (!platz())
            return;
        neu(CadArt::Linie).punkte = {mm(a), mm(b)};
        if (polygonmodus && !polygonkante) {
            // The first edge drawn begins the subpolygon.
            polygonanfang = a;
            polygonkante = true;
        }
    }

    // Polygon mode (PM): the edges are drawn as they come; closing a
    // subpolygon (PM1, PM2) adds the edge back to its first point, which
    // EP draws and FP fills on a plotter.
    bool polygonmodus = false, polygonkante = false;
    Punkt polygonanfang;
    void polygonschliessen()
    {
        if (polygonkante && !(ort == polygonanfang)) {
            const Punkt hier = ort;
            strich(ort, polygonanfang);
            ort = hier;
        }
        polygonkante = false;
    }

    // The pen moves to a point of the page, drawing when it is down.
    void bewegen(Punkt ziel)
    {
        if (!endlich(ziel))
            return;
        if (unten)
            strich(ort, ziel);
        ort = zeilenanfang = ziel;
    }

    void punkte()
    {
        double x = 0, y = 0;
        while (zahllesen(x) == Zahl::Gut && zahllesen(y) == Zahl::Gut && !voll)
            bewegen(relativ ? ort + abbildung.linear({x, y}) : abbildung.an({x, y}));
    }

    bool imfenster(Punkt p) const
    {
        return p.x >= fenster.xmin && p.x <= fenster.xmax && p.y >= fenster.ymin && p.y <= fenster.ymax;
    }

    // An arc of the circle about c (user units) of radius r from the angle
    // w0 over the sweep s (degrees, counter-clockwise in user units), a whole
    // circle when |s| is 360 or more; cut to the window.
    void bogen(Punkt c, double r, double w0, double s)
    {
        r = std::fabs(r);
        if (!(r > 0.0) || !(std::fabs(s) > 1e-9) || !std::isfinite(w0))
            return;
        const bool ganz = std::fabs(s) >= 360.0;
        if (ganz)
            s = 360.0;
        else if (s < 0.0) {
            w0 += s;
            s = -s;
        }
        w0 = norm360(w0);
        if (!fensteran) {
            bogenausgeben(c, r, w0, s, ganz);
            return;
        }
        // The angles where the circle crosses the window's edges split the
        // sweep; the pieces whose middle lies inside are kept.
        const Punkt m = abbildung.an(c);
        const Punkt ex = abbildung.linear({r, 0}), ey = abbildung.linear({0, r});
        std::vector<double> teilung{0.0};
        auto schnitte = [&](double a, double b, double k) {
            const double h = std::hypot(a, b);
            if (!(h > 0.0) || std::fabs(k) > h)
                return;
            const double phi = std::atan2(b, a) * 180.0 / pi, delta = std::acos(k / h) * 180.0 / pi;
            for (double t : {phi + delta, phi - delta}) {
                const double u = norm360(t - w0);
                if (u > 1e-9 && u < s - 1e-9)
                    teilung.push_back(u);
            }
        };
        schnitte(ex.x, ey.x, fenster.xmin - m.x);
        schnitte(ex.x, ey.x, fenster.xmax - m.x);
        schnitte(ex.y, ey.y, fenster.ymin - m.y);
        schnitte(ex.y, ey.y, fenster.ymax - m.y);
        teilung.push_back(s);
        std::sort(teilung.begin(), teilung.end());
        auto punkt = [&](double w) {
            double cs = 1, sn = 0;
            kosinussinus(w, cs, sn);
            return m + (cs * ex + sn * ey);
        };
        if (teilung.size() == 2) {
            if (imfenster(punkt(w0 + s / 2)))
                bogenausgeben(c, r, w0, s, ganz);
            return;
        }
        for (size_t k = 0; k + 1 < teilung.size(); ++k) {
            const double von = teilung[k], bis = teilung[k + 1];
            if (bis - von > 1e-9 && imfenster(punkt(w0 + (von + bis) / 2)))
                bogenausgeben(c, r, w0 + von, bis - von, false);
        }
    }

    // The arc in the page: a circle or circular arc while both axes are
    // scaled alike, otherwise an ellipse or elliptical arc.
    void bogenausgeben(Punkt c, double r, double w0, double s, bool ganz)
    {
        const Punkt m = abbildung.an(c);
        const Punkt ex = abbildung.linear({r, 0}), ey = abbildung.linear({0, r});
        const double lx = std::hypot(ex.x, ex.y), ly = std::hypot(ey.x, ey.y);
        if (!endlich(m) || !(lx > 0.0) || !(ly > 0.0) || !std::isfinite(lx) || !std::isfinite(ly) || !platz())
            return;
        // A mirroring transform turns the sweep around.
        const bool gespiegelt = abbildung.det() < 0.0;
        auto bild = [&](double w) {
            double cs = 1, sn = 0;
            kosinussinus(w, cs, sn);
            return cs * ex + sn * ey;
        };
        const double anfang = gespiegelt ? w0 + s : w0;
        if (std::fabs(lx - ly) <= 1e-9 * std::max(lx, ly)) {
            CadEintrag &e = neu(ganz ? CadArt::Kreis : CadArt::Bogen);
            e.punkte = {mm(m)};
            e.z().radius = lx * plottereinheit;
            if (!ganz) {
                const Punkt a = bild(anfang);
                const double w1 = norm360(std::atan2(a.y, a.x) * 180.0 / pi);
                e.z().winkel1 = w1;
                e.z().winkel2 = norm360(w1 + s);
            }
            return;
        }
        const Punkt gross = lx >= ly ? ex : ey;
        const double lg = std::max(lx, ly), lk = std::min(lx, ly);
        const Punkt u{gross.x / lg, gross.y / lg}, v{-u.y, u.x};
        CadEintrag &e = neu(CadArt::Ellipse);
        e.punkte = {mm(m)};
        e.z().achse = mm(gross);
        e.z().verhaeltnis = lk / lg;
        if (ganz) {
            e.z().winkel1 = 0.0;
            e.z().winkel2 = 2.0 * pi;
            return;
        }
        const Punkt a = bild(anfang);
        double t1 = std::atan2((a.x * v.x + a.y * v.y) / lk, (a.x * u.x + a.y * u.y) / lg);
        if (t1 < 0.0)
            t1 += 2.0 * pi;
        double t2 = t1 + s * pi / 180.0;
        if (t2 >= 2.0 * pi)
            t2 -= 2.0 * pi;
        e.z().winkel1 = t1;
        e.z().winkel2 = t2;
    }

    // The arc about c (user units) from the pen over the sweep s: drawn
    // when the pen is down; the pen goes to its end.
    void bogenvomstift(Punkt c, double s)
    {
        const Punkt p = benutzer();
        const double r = std::hypot(p.x - c.x, p.y - c.y);
        if (!(r > 0.0) || !std::isfinite(s) || s == 0.0 || !endlich(c))
            return;
        const double w0 = std::atan2(p.y - c.y, p.x - c.x) * 180.0 / pi;
        if (unten)
            bogen(c, r, w0, s);
        double cs = 1, sn = 0;
        kosinussinus(w0 + s, cs, sn);
        const Punkt ende = abbildung.an({c.x + r * cs, c.y + r * sn});
        if (endlich(ende))
            ort = zeilenanfang = ende;
    }

    // The arc from the pen through i to e (user units).
    void dreipunktbogen(Punkt i, Punkt e)
    {
        const Punkt a = benutzer();
        if (!endlich(i) || !endlich(e))
            return;
        const double d = 2.0 * (a.x * (i.y - e.y) + i.x * (e.y - a.y) + e.x * (a.y - i.y));
        if (a == e && !(a == i)) {
            // Start and end alike: the circle whose diameter ends at a and i.
            if (unten)
                bogen(mitte(a, i), abstand(a, i) / 2.0, 0.0, 360.0);
            return;
        }
        const double skala = std::max({std::fabs(a.x), std::fabs(a.y), std::fabs(i.x), std::fabs(i.y),
                                       std::fabs(e.x), std::fabs(e.y), 1.0});
        if (!(std::fabs(d) > 1e-12 * skala * skala)) {
            bewegen(abbildung.an(e)); // on one line: a straight stroke
            return;
        }
        const double a2 = a.x * a.x + a.y * a.y, i2 = i.x * i.x + i.y * i.y, e2 = e.x * e.x + e.y * e.y;
        const Punkt c{(a2 * (i.y - e.y) + i2 * (e.y - a.y) + e2 * (a.y - i.y)) / d,
                      (a2 * (e.x - i.x) + i2 * (a.x - e.x) + e2 * (i.x - a.x)) / d};
        auto winkel = [&](Punkt p) { return std::atan2(p.y - c.y, p.x - c.x) * 180.0 / pi; };
        const double wa = winkel(a);
        const double zum = norm360(winkel(e) - wa), durch = norm360(winkel(i) - wa);
        const double s = durch < zum ? zum : zum - 360.0;
        if (unten)
            bogen(c, abstand(a, c), wa, s);
        const Punkt ende = abbildung.an(e);
        if (endlich(ende))
            ort = zeilenanfang = ende;
    }

    // Cubic Bézier curves from the pen; relative ones count from the start
    // of each curve.
    void bezier(bool rel)
    {
        double w[6];
        while (!voll && werte(w, 6) == 6) {
            const Punkt a = benutzer();
            Punkt kp[3] = {{w[0], w[1]}, {w[2], w[3]}, {w[4], w[5]}};
            if (rel)
                for (Punkt &p : kp)
                    p = a + p;
            if (!unten) {
                bewegen(abbildung.an(kp[2]));
                continue;
            }
            for (int n = 1; n <= kurvenschritte; ++n) {
                const double t = double(n) / kurvenschritte, u = 1.0 - t;
                bewegen(abbildung.an((u * u * u) * a + (3 * u * u * t) * kp[0] + (3 * u * t * t) * kp[1] +
                                     (t * t * t) * kp[2]));
            }
        }
    }

    // Wedge: two radii and the arc between them about the pen.
    void keil(const double *w)
    {
        double r = w[0], w0 = w[1];
        const double s = w[2];
        if (r < 0.0) {
            r = -r;
            w0 += 180.0;
        }
        const Punkt c = benutzer();
        if (!(r > 0.0) || s == 0.0)
            return;
        bogen(c, r, w0, s);
        if (std::fabs(s) >= 360.0)
            return;
        double cs = 1, sn = 0;
        kosinussinus(w0, cs, sn);
        strich(ort, abbildung.an({c.x + r * cs, c.y + r * sn}));
        kosinussinus(w0 + s, cs, sn);
        strich(abbildung.an({c.x + r * cs, c.y + r * sn}), ort);
    }

    void rechteck(Punkt ecke)
    {
        const Punkt a = benutzer();
        const Punkt p[4] = {abbildung.an(a), abbildung.an({ecke.x, a.y}), abbildung.an(ecke),
                            abbildung.an({a.x, ecke.y})};
        for (const Punkt &q : p)
            if (!endlich(q))
                return;
        if (fensteran && !(imfenster(p[0]) && imfenster(p[2]))) {
            for (int k = 0; k < 4; ++k)
                strich(p[k], p[(k + 1) % 4]);
            return;
        }
        if (!platz())
            return;
        CadEintrag &e = neu(CadArt::Polylinie);
        e.flags = 1;
        e.punkte = {mm(p[0]), mm(p[1]), mm(p[2]), mm(p[3])};
    }

    // --- line types and widths --------------------------------------------------

    void linientypsetzen()
    {
        double w[3];
        const int n = werte(w, 3);
        if (n < 0)
            return;
        if (n == 0) {
            if (linientyp >= 0)
                vorlinientyp = linientyp;
            linientyp = -3;
            return;
        }
        if (w[0] == 99.0) {
            // Back to the line type before the last switch to solid lines.
            if (linientyp < 0)
                linientyp = vorlinientyp;
            return;
        }
        if (!(std::fabs(w[0]) <= 8.0))
            return; // no line type of HP-GL/2: the command is ignored
        const int art = std::abs(int(w[0]));
        if (art == 0) {
            linientyp = -3;
            return;
        }
        // The names are those of the pen styles, so the import gives dotted,
        // dashed and dash-dotted lines; long and short dashes count as dash-dot.
        QString name;
        std::vector<double> muster;
        switch (art) {
        case 1: name = QStringLiteral("psDot"), muster = {0.0, -1.0}; break;
        case 2: name = QStringLiteral("psDash"), muster = {2.0, -2.0}; break;
        case 3: name = QStringLiteral("psDash"), muster = {4.0, -2.0}; break;
        default: name = QStringLiteral("psDashDot"), muster = {4.0, -1.0, 0.0, -1.0}; break;
        }
        int32_t t = z.linientypsuchen(name);
        if (t < 0) {
            z.linientypen.push_back(CadLinientyp{name, muster});
            t = int32_t(z.linientypen.size() - 1);
        }
        linientyp = t;
    }

    // PW width[,pen]: the width of one pen, or without a pen of all; in mm,
    // or after WU1 relative to the scaling points.
    void stiftbreite()
    {
        double w[2];
        const int n = werte(w, 2);
        if (n < 0)
            return;
        const double vorgabe = breiterelativ ? 0.1 : 0.35;
        const double b = n >= 1 ? w[0] : vorgabe;
        if (!(b >= 0.0 && b <= 1000.0))
            return;
        // Relative widths are percent of the diagonal from P1 to P2.
        const double millimeter =
            breiterelativ ? b / 100.0 * std::hypot(p2.x - p1.x, p2.y - p1.y) * plottereinheit : b;
        if (!std::isfinite(millimeter) || millimeter > 1000.0)
            return;
        if (n >= 2) {
            if (w[1] >= 0.0 && w[1] <= 255.0)
                breiten[size_t(w[1])] = millimeter;
            return;
        }
        breiten.fill(millimeter);
    }

    // --- labels -----------------------------------------------------------------

    Punkt richtungsvektor() const
    {
        Punkt d = laufrichtung;
        if (richtungrelativ)
            d = {d.x * (p2.x - p1.x), d.y * (p2.y - p1.y)};
        d = drehabbildung().linear(d);
        const double l = std::hypot(d.x, d.y);
        if (!(l > 0.0) || !std::isfinite(l))
            return {1.0, 0.0};
        return {d.x / l, d.y / l};
    }

    // Width and height of a character in plotter units.
    void zeichengroesse(double &b, double &h) const
    {
        if (groesserelativ) {
            b = std::fabs(zeichenbreite / 100.0 * (p2.x - p1.x));
            h = std::fabs(zeichenhoehe / 100.0 * (p2.y - p1.y));
        } else {
            b = zeichenbreite / plottereinheit;
            h = zeichenhoehe / plottereinheit;
        }
    }

    // One line of a label at the pen, placed as the label origin says; the
    // pen goes on to the next character origin after it.
    void zeile(const QString &text)
    {
        if (text.isEmpty())
            return;
        double b = 0, h = 0;
        zeichengroesse(b, h);
        const Punkt d = richtungsvektor(), o{-d.y, d.x};
        const double schritt = 1.5 * b, laenge = schritt * double(text.size());
        const bool versetzt = ursprung >= 11 && ursprung <= 19;
        const int stelle = versetzt ? ursprung - 10 : ursprung <= 9 ? ursprung : 1;
        const int quer = (stelle - 1) / 3, hoch = (stelle - 1) % 3; // left/centre/right, bottom/middle/top
        Punkt bezug = ort;
        if (versetzt)
            bezug = bezug + ((quer == 0 ? 0.5 : quer == 2 ? -0.5 : 0.0) * b) * d +
                    ((hoch == 0 ? 0.5 : hoch == 2 ? -0.5 : 0.0) * h) * o;
        const Punkt anfang = bezug - ((quer == 1 ? laenge / 2 : quer == 2 ? laenge : 0.0) * d) -
                             ((hoch == 1 ? h / 2 : hoch == 2 ? h : 0.0) * o);
        if (endlich(anfang) && (!fensteran || imfenster(bezug)) && platz()) {
            CadEintrag &e = neu(CadArt::Text);
            e.z().hoehe = h * plottereinheit;
            e.z().drehwinkel = std::atan2(d.y, d.x) * 180.0 / pi;
            e.z().text = text;
            e.punkte = {mm(anfang)};
            if (stelle != 1) {
                e.z().ausrichtungh = uint8_t(quer);
                e.z().ausrichtungv = uint8_t(hoch == 0 ? 0 : hoch == 1 ? 2 : 3);
                e.punkte.push_back(mm(bezug));
            }
        }
        ort = anfang + laenge * d;
    }

    void beschriftung()
    {
        const qsizetype ende = daten.indexOf(endezeichen, pos);
        const qsizetype bis = ende < 0 ? daten.size() : ende;
        const QByteArray roh = daten.mid(pos, std::min<qsizetype>(bis - pos, textgrenze));
        pos = ende < 0 ? daten.size() : ende + 1;
        const QString text = cp1252zutext(roh);
        double b = 0, h = 0;
        zeichengroesse(b, h);
        const Punkt d = richtungsvektor(), o{-d.y, d.x};
        QString lauf;
        for (const QChar c : text) {
            if (c.unicode() >= 32) {
                lauf += c;
                continue;
            }
            zeile(lauf);
            lauf.clear();
            switch (c.unicode()) {
            case '\r': ort = zeilenanfang; break;
            case '\n':
                ort = ort - (2.0 * h) * o;
                zeilenanfang = zeilenanfang - (2.0 * h) * o;
                break;
            case '\b': ort = ort - (1.5 * b) * d; break;
            default: break;
            }
        }
        zeile(lauf);
    }

    // Character plot: the pen moves by character cells.
    void zeichenschritt()
    {
        double w[2];
        double b = 0, h = 0;
        zeichengroesse(b, h);
        const Punkt d = richtungsvektor(), o{-d.y, d.x};
        const int n = werte(w, 2);
        if (n < 0 || n == 1)
            return;
        if (n == 0) {
            ort = zeilenanfang - (2.0 * h) * o;
            zeilenanfang = ort;
            return;
        }
        const Punkt ziel = ort + (w[0] * 1.5 * b) * d + (w[1] * 2.0 * h) * o;
        if (endlich(ziel))
            ort = zeilenanfang = ziel;
    }

    // HP-GL/2 encoded polyline.
    void kodiertepolylinie()
    {
        bool siebenbit = false, naechsteroben = false, naechsterabsolut = false, bewegt = false;
        int bruchbits = 0;
        // In 7-bit mode every eighth bit is dropped; spaces, control
        // characters, DEL, 128 to 160 and 255 are passed over anywhere.
        auto zeichen = [&](qsizetype p) {
            const int b = uchar(daten[p]);
            return siebenbit ? (b & 0x7F) : b;
        };
        auto ignoriert = [](int b) { return (b <= 32 && b != esc) || b == 127 || (b >= 128 && b <= 160) || b == 255; };
        // A number in digits of base 64 (32 in 7-bit mode), the lowest first
        // and the last marked; its lowest bit is the sign. Numbers beyond
        // the range of coordinates are damaged.
        auto zahl = [&](double &wert) -> bool {
            const double basis = siebenbit ? 32.0 : 64.0;
            double v = 0.0, faktor = 1.0;
            while (pos < daten.size()) {
                const int b = zeichen(pos);
                if (ignoriert(b)) {
                    ++pos;
                    continue;
                }
                const bool weiter = siebenbit ? (b >= 63 && b <= 94) : (b >= 63 && b <= 126);
                const bool letzte = siebenbit ? (b >= 95 && b <= 126) : (b >= 191 && b <= 254);
                if (!weiter && !letzte)
                    return false;
                ++pos;
                v += double(b - (letzte ? (siebenbit ? 95 : 191) : 63)) * faktor;
                faktor *= basis;
                if (!letzte)
                    continue;
                const double betrag = std::floor(v / 2.0);
                wert = std::fmod(v, 2.0) != 0.0 ? -betrag : betrag;
                wert = std::ldexp(wert, -bruchbits);
                return std::isfinite(wert) && std::fabs(wert) <= grenze;
            }
            return false;
        };
        const bool warunten = unten;
        zeilenanfang = ort;
        while (pos < daten.size() && daten[pos] != ';' && daten[pos] != esc && !voll) {
            const int b = zeichen(pos);
            // Flags are read without their eighth bit.
            const int flagge = b >= 128 && b < 191 ? b & 0x7F : b;
            if (ignoriert(b)) {
                ++pos;
            } else if (flagge == ':') {
                ++pos;
                double s = 0;
                if (zahl(s))
                    stiftwaehlen(s);
            } else if (flagge == '<') {
                ++pos;
                naechsteroben = true;
            } else if (flagge == '>') {
                ++pos;
                double f = 0;
                if (zahl(f))
                    bruchbits = ganzzahl(f, -26, 26);
            } else if (flagge == '=') {
                ++pos;
                naechsterabsolut = true;
            } else if (flagge == '7') {
                ++pos;
                siebenbit = true;
            } else {
                double dx = 0, dy = 0;
                const qsizetype vorher = pos;
                if (!zahl(dx) || !zahl(dy)) {
                    if (pos == vorher)
                        ++pos; // a byte that is no digit
                    continue;
                }
                unten = !naechsteroben;
                bewegen(naechsterabsolut ? abbildung.an({dx, dy}) : ort + abbildung.linear({dx, dy}));
                naechsteroben = naechsterabsolut = false;
                bewegt = true;
            }
        }
        // The pen stays as the last move left it.
        if (!bewegt)
            unten = warunten;
    }

    // --- commands -----------------------------------------------------------------

    static constexpr int k(const char (&n)[3]) { return n[0] * 256 + n[1]; }

    void befehl(char a, char b)
    {
        double w[8];
        switch (a * 256 + b) {
        case k("LB"): beschriftung(); return;
        case k("BL"): {
            // A label kept for later: read past it.
            const qsizetype ende = daten.indexOf(endezeichen, pos);
            pos = ende < 0 ? daten.size() : ende + 1;
            return;
        }
        case k("SM"):
            // Symbol mode takes the next character (none before a ';').
            if (pos < daten.size() && daten[pos] != ';')
                ++pos;
            return;
        case k("DT"):
            if (pos < daten.size()) {
                const char t = daten[pos];
                if (t == ';' || t == esc || t == 0 || t == '\n')
                    endezeichen = 3;
                else {
                    endezeichen = t;
                    ++pos;
                }
            }
            return;
        case k("PE"): kodiertepolylinie(); return;
        case k("IN"):
            zuruecksetzen();
            return;
        case k("DF"): vorgaben(); return;
        case k("PU"):
            unten = false;
            punkte();
            return;
        case k("PD"):
            unten = true;
            punkte();
            return;
        case k("PA"):
            relativ = false;
            punkte();
            return;
        case k("PR"):
            relativ = true;
            punkte();
            return;
        case k("SP"): {
            const int n = werte(w, 1);
            if (n >= 0)
                stiftwaehlen(n == 1 ? w[0] : 0.0);
            return;
        }
        case k("PW"): stiftbreite(); return;
        case k("WU"): {
            const int n = werte(w, 1);
            if (n >= 0)
                breiterelativ = n == 1 && w[0] == 1.0;
            return;
        }
        case k("LT"): linientypsetzen(); return;
        case k("PG"): seitenende(); return;
        case k("PS"): {
            const int n = werte(w, 2);
            if (n >= 1 && w[0] > 0.0 && (n < 2 || w[1] > 0.0)) {
                laenge = w[0];
                if (n >= 2)
                    breite = w[1];
                p1 = {};
                p2 = logischeseite();
                abbildungneu();
            }
            return;
        }
        case k("RO"): {
            const int n = werte(w, 1);
            const double g = n == 1 ? w[0] : n == 0 ? 0.0 : -1.0;
            if (g != 0.0 && g != 90.0 && g != 180.0 && g != 270.0)
                return;
            const int alt = drehung;
            drehung = int(g);
            if (!abbildungneu())
                drehung = alt;
            return;
        }
        case k("IP"):
        case k("IR"): {
            const int n = werte(w, 4);
            if (n < 0)
                return;
            const Punkt alt1 = p1, alt2 = p2, blatt = logischeseite();
            const double fx = a * 256 + b == k("IR") ? blatt.x / 100.0 : 1.0;
            const double fy = a * 256 + b == k("IR") ? blatt.y / 100.0 : 1.0;
            if (n == 0) {
                p1 = {};
                p2 = blatt;
            } else if (n >= 2) {
                const Punkt weite = p2 - p1;
                p1 = {w[0] * fx, w[1] * fy};
                p2 = n >= 4 ? Punkt{w[2] * fx, w[3] * fy} : p1 + weite;
            } else
                return;
            // P1 and P2 never coincide along an axis.
            if (p2.x == p1.x)
                p2.x += 1.0;
            if (p2.y == p1.y)
                p2.y += 1.0;
            if (!abbildungneu()) {
                p1 = alt1;
                p2 = alt2;
            }
            return;
        }
        case k("SC"): {
            const int n = werte(w, 7);
            if (n < 0)
                return;
            const int artalt = skalierungsart;
            double alt[6];
            std::copy(skalierung, skalierung + 6, alt);
            if (n == 0)
                skalierungsart = -1;
            else if (n < 4)
                return;
            else {
                const double art = n >= 5 ? w[4] : 0.0;
                if (art != 0.0 && art != 1.0 && art != 2.0)
                    return;
                skalierungsart = int(art);
                std::copy(w, w + 4, skalierung);
                skalierung[4] = n >= 6 ? std::clamp(w[5], 0.0, 100.0) : 50.0;
                skalierung[5] = n >= 7 ? std::clamp(w[6], 0.0, 100.0) : 50.0;
            }
            if (!abbildungneu()) {
                skalierungsart = artalt;
                std::copy(alt, alt + 6, skalierung);
            }
            return;
        }
        case k("IW"): {
            const int n = werte(w, 4);
            if (n == 0)
                fensteran = false;
            if (n < 4)
                return;
            // The window is given in current units and kept in plotter units.
            const Affin r = drehabbildung().invers();
            const Punkt e1 = r.an(abbildung.an({w[0], w[1]})), e2 = r.an(abbildung.an({w[2], w[3]}));
            if (!endlich(e1) || !endlich(e2))
                return;
            fensterlogisch = {std::min(e1.x, e2.x), std::min(e1.y, e2.y), std::max(e1.x, e2.x),
                              std::max(e1.y, e2.y)};
            fensteran = true;
            abbildungneu();
            return;
        }
        case k("CI"):
            if (werte(w, 2) >= 1)
                bogen(benutzer(), w[0], 0.0, 360.0);
            return;
        case k("AA"):
            if (werte(w, 4) >= 3)
                bogenvomstift({w[0], w[1]}, w[2]);
            return;
        case k("AR"):
            if (werte(w, 4) >= 3) {
                const Punkt p = benutzer();
                bogenvomstift({p.x + w[0], p.y + w[1]}, w[2]);
            }
            return;
        case k("AT"):
            if (werte(w, 5) >= 4)
                dreipunktbogen({w[0], w[1]}, {w[2], w[3]});
            return;
        case k("RT"):
            if (werte(w, 5) >= 4) {
                const Punkt p = benutzer();
                dreipunktbogen({p.x + w[0], p.y + w[1]}, {p.x + w[2], p.y + w[3]});
            }
            return;
        case k("BZ"): bezier(false); return;
        case k("BR"): bezier(true); return;
        case k("EW"):
        case k("WG"):
            if (werte(w, 4) >= 3)
                keil(w);
            return;
        case k("EA"):
        case k("RA"):
            if (werte(w, 2) == 2)
                rechteck({w[0], w[1]});
            return;
        case k("ER"):
        case k("RR"):
            if (werte(w, 2) == 2) {
                const Punkt p = benutzer();
                rechteck({p.x + w[0], p.y + w[1]});
            }
            return;
        case k("SI"): {
            const int n = werte(w, 2);
            if (n == 0) {
                groesserelativ = false;
                zeichenbreite = vorgabebreite;
                zeichenhoehe = vorgabehoehe;
            } else if (n == 2 && w[1] != 0.0 && std::fabs(w[0]) <= 1000.0 && std::fabs(w[1]) <= 1000.0) {
                groesserelativ = false;
                zeichenbreite = std::fabs(w[0]) * 10.0;
                zeichenhoehe = std::fabs(w[1]) * 10.0;
            }
            return;
        }
        case k("SR"): {
            const int n = werte(w, 2);
            if (n == 0 || (n == 2 && w[1] != 0.0 && std::fabs(w[0]) <= 1000.0 && std::fabs(w[1]) <= 1000.0)) {
                groesserelativ = true;
                zeichenbreite = n == 0 ? 0.75 : w[0];
                zeichenhoehe = n == 0 ? 1.5 : w[1];
            }
            return;
        }
        case k("DI"):
        case k("DR"): {
            const int n = werte(w, 2);
            if (n == 0) {
                laufrichtung = {1.0, 0.0};
                richtungrelativ = false;
            } else if (n == 2 && (w[0] != 0.0 || w[1] != 0.0)) {
                laufrichtung = {w[0], w[1]};
                richtungrelativ = a * 256 + b == k("DR");
            }
            return;
        }
        case k("LO"): {
            const int n = werte(w, 1);
            const double l = n == 1 ? w[0] : n == 0 ? 1.0 : -1.0;
            if ((l >= 1.0 && l <= 9.0) || (l >= 11.0 && l <= 19.0) || l == 21.0)
                ursprung = int(l);
            zeilenanfang = ort;
            return;
        }
        case k("CP"): zeichenschritt(); return;
        case k("PM"): {
            const int n = werte(w, 1);
            const double m = n == 1 ? w[0] : n == 0 ? 0.0 : -1.0;
            if (m == 0.0) {
                polygonmodus = true;
                polygonkante = false;
            } else if (polygonmodus && (m == 1.0 || m == 2.0)) {
                polygonschliessen();
                polygonmodus = m == 1.0;
            }
            return;
        }
        default: break;
        }
    }
};

} // namespace

bool hpgllesen(const QByteArray &daten, CadZeichnung &zeichnung, QString &fehler)
{
    zeichnung = CadZeichnung{};
    Hpgl leser(daten, zeichnung);
    return leser.lesen(fehler);
}
