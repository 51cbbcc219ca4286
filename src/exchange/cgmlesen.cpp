#include "exchange/cgmlesen.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/codepage.h"

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr int64_t elementgrenze = 50'000'000;

class Cgm
{
public:
    Cgm(const QByteArray &d, CadZeichnung &z) : daten(d), z(z) {}

    bool lesen(QString &fehler)
    {
        if (daten.size() < 4) {
            fehler = defekt();
            return false;
        }
        const QByteArray anfang = daten.left(16).trimmed().toUpper();
        if (anfang.startsWith("BEGMF") || anfang.startsWith("BEGIN")) {
            fehler = QStringLiteral("CGM-Dateien im Klartextformat werden nicht unterstützt; bitte die Grafik als "
                                    "binäre CGM-Datei speichern.");
            return false;
        }
        // The first element must be BEGIN METAFILE (class 0, id 1).
        if (((uchar(daten[0]) << 8 | uchar(daten[1])) >> 5) != 1) {
            fehler = defekt();
            return false;
        }
        farbtabelle.assign(256, 0);
        for (int k = 0; k < 8; ++k)
            farbtabelle[size_t(k)] = standardfarbe(k);
        qsizetype pos = 0;
        int64_t elemente = 0;
        bool ende = false;
        while (pos + 2 <= daten.size() && !ende) {
            if (++elemente > elementgrenze)
                break;
            const int kopf = uchar(daten[pos]) << 8 | uchar(daten[pos + 1]);
            pos += 2;
            const int klasse = kopf >> 12, id = (kopf >> 5) & 0x7F;
            int laenge = kopf & 0x1F;
            QByteArray parameter;
            if (laenge == 31) {
                // Long form, possibly split into partitions.
                bool weiter = true;
                while (weiter) {
                    if (pos + 2 > daten.size()) {
                        fehler = defekt();
                        return false;
                    }
                    const int l = uchar(daten[pos]) << 8 | uchar(daten[pos + 1]);
                    pos += 2;
                    weiter = (l & 0x8000) != 0;
                    const int n = l & 0x7FFF;
                    if (pos + n > daten.size()) {
                        fehler = defekt();
                        return false;
                    }
                    parameter += daten.mid(pos, n);
                    pos += n + (n & 1);
                }
            } else {
                if (pos + laenge > daten.size()) {
                    fehler = defekt();
                    return false;
                }
                parameter = daten.mid(pos, laenge);
                pos += laenge + (laenge & 1);
            }
            p = &parameter;
            lp = 0;
            try {
                element(klasse, id, ende);
            } catch (const Zuende &) {
                // A short parameter list: the element is skipped.
            }
        }
        if (objekte == 0) {
            fehler = ende ? QStringLiteral("Die CGM-Datei enthält keine Zeichnungsobjekte.") : defekt();
            return false;
        }
        return true;
    }

private:
    struct Zuende
    {
    };
    const QByteArray &daten;
    CadZeichnung &z;
    const QByteArray *p = nullptr;
    qsizetype lp = 0;
    int64_t objekte = 0;

    int vdctyp = 0;              // 0 integer, 1 real
    int ganzgenauigkeit = 16;
    int vdcganz = 16;
    int indexgenauigkeit = 16;
    int farbgenauigkeit = 8;
    int farbindexgenauigkeit = 8;
    bool realfest = true;        // fixed point (else floating)
    int realbits = 32;
    bool vdcrealfest = true;
    int vdcrealbits = 32;
    int farbwahl = 0;            // 0 indexed, 1 direct
    double massfaktor = 1.0;     // millimetres per VDC unit (metric scaling)
    std::vector<uint32_t> farbtabelle;
    uint32_t linienfarbe = 0, textfarbe = 0, fuellfarbe = 0;
    double zeichenhoehe = 0.0;
    int32_t ebene = 0;

    static QString defekt() { return QStringLiteral("Die CGM-Datei ist defekt oder keine binäre CGM-Datei."); }

    static uint32_t standardfarbe(int k)
    {
        static const uint32_t f[8] = {0xFFFFFF, 0x000000, 0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF, 0xFFFF00};
        return f[k & 7];
    }

    uint32_t byte()
    {
        if (lp >= p->size())
            throw Zuende{};
        return uchar((*p)[lp++]);
    }
    int64_t ganz(int bits, bool vorzeichen = true)
    {
        uint64_t v = 0;
        const int bytes = std::max(1, bits / 8);
        for (int k = 0; k < bytes; ++k)
            v = v << 8 | byte();
        if (vorzeichen && bytes < 8 && (v >> (bytes * 8 - 1)) & 1)
            return int64_t(v) - (int64_t(1) << (bytes * 8));
        return int64_t(v);
    }
    double reell(bool fest, int bits)
    {
        if (fest) {
            if (bits == 64) {
                const int64_t ganzteil = ganz(32);
                const uint64_t bruch = uint64_t(ganz(32, false));
                return double(ganzteil) + double(bruch) / 4294967296.0;
            }
            const int64_t ganzteil = ganz(16);
            const uint64_t bruch = uint64_t(ganz(16, false));
            return double(ganzteil) + double(bruch) / 65536.0;
        }
        if (bits == 64) {
            uint64_t v = uint64_t(ganz(64, false));
            double d;
            std::memcpy(&d, &v, 8);
            return std::isfinite(d) ? d : 0.0;
        }
        const uint32_t v = uint32_t(ganz(32, false));
        float f;
        std::memcpy(&f, &v, 4);
        return std::isfinite(f) ? double(f) : 0.0;
    }
    double vdc()
    {
        const double v = vdctyp == 0 ? double(ganz(vdcganz)) : reell(vdcrealfest, vdcrealbits);
        return v * massfaktor;
    }
    CadPunkt punkt()
    {
        const double x = vdc();
        const double y = vdc();
        return {x, y, 0.0};
    }
    uint32_t farbe()
    {
        if (farbwahl == 0) {
            const int64_t i = ganz(farbindexgenauigkeit, false);
            return i >= 0 && size_t(i) < farbtabelle.size() ? farbtabelle[size_t(i)] : 0;
        }
        return direktfarbe();
    }
    uint32_t direktfarbe()
    {
        const uint32_t r = uint32_t(ganz(farbgenauigkeit, false)), g = uint32_t(ganz(farbgenauigkeit, false)),
                       b = uint32_t(ganz(farbgenauigkeit, false));
        const int schieben = std::max(0, farbgenauigkeit - 8);
        return (r >> schieben & 255) | (g >> schieben & 255) << 8 | (b >> schieben & 255) << 16;
    }
    bool mehr() const { return lp < p->size(); }
    QString zeichenkette()
    {
        int n = int(byte());
        if (n == 255) {
            n = int(ganz(16, false) & 0x7FFF);
        }
        QByteArray t;
        for (int k = 0; k < n; ++k)
            t += char(byte());
        return cp1252zutext(t);
    }

    CadEintrag &neu(CadArt art, uint32_t farbe)
    {
        z.modell.emplace_back();
        CadEintrag &e = z.modell.back();
        e.art = art;
        e.ebene = ebene;
        e.farbe = farbe;
        e.linientyp = cadtypvonebene;
        ++objekte;
        return e;
    }

    void linienzug(bool geschlossen, uint32_t farbe)
    {
        std::vector<CadPunkt> punkte;
        while (mehr() && punkte.size() < 4'000'000)
            punkte.push_back(punkt());
        if (punkte.size() < 2)
            return;
        CadEintrag &e = neu(CadArt::Polylinie, farbe);
        e.flags = geschlossen ? 1 : 0;
        e.punkte = std::move(punkte);
        e.z().woelbungen.assign(e.punkte.size(), 0.0);
    }

    void element(int klasse, int id, bool &ende)
    {
        switch (klasse) {
        case 0:
            if (id == 2)
                ende = true;
            break;
        case 1:
            if (id == 3)
                vdctyp = int(ganz(16));
            else if (id == 4)
                ganzgenauigkeit = std::clamp(int(ganz(16)), 8, 32);
            else if (id == 5) {
                const int form = int(ganz(16));
                realfest = form == 1;
                ganz(16);
                const int rest = int(ganz(16));
                realbits = realfest ? (rest >= 32 ? 64 : 32) : (rest > 23 ? 64 : 32);
            } else if (id == 6)
                indexgenauigkeit = std::clamp(int(ganz(16)), 8, 32);
            else if (id == 7)
                farbgenauigkeit = std::clamp(int(ganz(16)), 8, 32);
            else if (id == 8)
                farbindexgenauigkeit = std::clamp(int(ganz(16)), 8, 32);
            break;
        case 2:
            if (id == 1) {
                const int modus = int(ganz(16));
                const double faktor = reell(realfest, realbits);
                massfaktor = modus == 1 && faktor > 0 && faktor < 1e6 ? faktor : 1.0;
            } else if (id == 2)
                farbwahl = int(ganz(16));
            break;
        case 3:
            if (id == 1)
                vdcganz = std::clamp(int(ganz(16)), 16, 32);
            else if (id == 2) {
                const int form = int(ganz(16));
                vdcrealfest = form == 1;
                ganz(16);
                const int rest = int(ganz(16));
                vdcrealbits = vdcrealfest ? (rest >= 32 ? 64 : 32) : (rest > 23 ? 64 : 32);
            }
            break;
        case 4: grafik(id); break;
        case 5:
            if (id == 4)
                linienfarbe = farbe();
            else if (id == 14)
                textfarbe = farbe();
            else if (id == 15)
                zeichenhoehe = std::fabs(vdc());
            else if (id == 23)
                fuellfarbe = farbe();
            else if (id == 34) {
                const int64_t anfang = ganz(farbindexgenauigkeit, false);
                for (int64_t i = anfang; mehr() && i < 256; ++i)
                    farbtabelle[size_t(std::max<int64_t>(0, i))] = direktfarbe();
            }
            break;
        default: break;
        }
    }

    void grafik(int id)
    {
        switch (id) {
        case 1: linienzug(false, linienfarbe); break; // POLYLINE
        case 2: {                                      // DISJOINT POLYLINE
            while (mehr()) {
                const CadPunkt a = punkt(), b = punkt();
                CadEintrag &e = neu(CadArt::Linie, linienfarbe);
                e.punkte = {a, b};
            }
            break;
        }
        case 4: { // TEXT
            const CadPunkt a = punkt();
            ganz(16); // final / not final
            const QString t = zeichenkette();
            if (t.isEmpty())
                break;
            CadEintrag &e = neu(CadArt::Text, textfarbe);
            e.punkte = {a};
            e.z().hoehe = zeichenhoehe > 0 ? zeichenhoehe : 2.5 * massfaktor;
            e.z().text = t;
            break;
        }
        case 7: linienzug(true, fuellfarbe); break; // POLYGON
        case 11: {                                  // RECTANGLE
            const CadPunkt a = punkt(), b = punkt();
            CadEintrag &e = neu(CadArt::Polylinie, fuellfarbe);
            e.flags = 1;
            e.punkte = {a, {b.x, a.y, 0}, b, {a.x, b.y, 0}};
            e.z().woelbungen.assign(4, 0.0);
            break;
        }
        case 12: { // CIRCLE
            const CadPunkt c = punkt();
            const double r = std::fabs(vdc());
            if (r > 0) {
                CadEintrag &e = neu(CadArt::Kreis, linienfarbe);
                e.punkte = {c};
                e.z().radius = r;
            }
            break;
        }
        case 13: { // CIRCULAR ARC 3 POINT
            const CadPunkt a = punkt(), m = punkt(), b = punkt();
            dreipunktbogen(a, m, b);
            break;
        }
        case 15: { // CIRCULAR ARC CENTRE
            const CadPunkt c = punkt();
            const double sx = vdc(), sy = vdc(), ex = vdc(), ey = vdc();
            const double r = std::fabs(vdc());
            if (r > 0) {
                CadEintrag &e = neu(CadArt::Bogen, linienfarbe);
                e.punkte = {c};
                e.z().radius = r;
                e.z().winkel1 = std::atan2(sy, sx) * 180.0 / pi;
                e.z().winkel2 = std::atan2(ey, ex) * 180.0 / pi;
            }
            break;
        }
        case 17: { // ELLIPSE
            const CadPunkt c = punkt(), a = punkt(), b = punkt();
            const CadPunkt ha{a.x - c.x, a.y - c.y, 0}, hb{b.x - c.x, b.y - c.y, 0};
            const double la = std::hypot(ha.x, ha.y), lb = std::hypot(hb.x, hb.y);
            if (la > 0 && lb > 0) {
                CadEintrag &e = neu(CadArt::Ellipse, linienfarbe);
                e.punkte = {c};
                e.z().achse = ha;
                e.z().verhaeltnis = lb / la;
                e.z().winkel1 = 0;
                e.z().winkel2 = 2 * pi;
            }
            break;
        }
        default: break;
        }
    }

    void dreipunktbogen(const CadPunkt &a, const CadPunkt &m, const CadPunkt &b)
    {
        const double d = 2 * (a.x * (m.y - b.y) + m.x * (b.y - a.y) + b.x * (a.y - m.y));
        if (d == 0 || !std::isfinite(d))
            return;
        const double a2 = a.x * a.x + a.y * a.y, m2 = m.x * m.x + m.y * m.y, b2 = b.x * b.x + b.y * b.y;
        const double cx = (a2 * (m.y - b.y) + m2 * (b.y - a.y) + b2 * (a.y - m.y)) / d;
        const double cy = (a2 * (b.x - m.x) + m2 * (a.x - b.x) + b2 * (m.x - a.x)) / d;
        const double r = std::hypot(a.x - cx, a.y - cy);
        double wa = std::atan2(a.y - cy, a.x - cx) * 180 / pi, wm = std::atan2(m.y - cy, m.x - cx) * 180 / pi,
               wb = std::atan2(b.y - cy, b.x - cx) * 180 / pi;
        auto norm = [](double w) { return w < 0 ? w + 360 : w; };
        wa = norm(wa);
        wm = norm(wm);
        wb = norm(wb);
        // Counter-clockwise from a to b passes m, else the other way round.
        const double ab = norm(wb - wa), am = norm(wm - wa);
        CadEintrag &e = neu(CadArt::Bogen, linienfarbe);
        e.punkte = {{cx, cy, 0}};
        e.z().radius = r;
        if (am <= ab) {
            e.z().winkel1 = wa;
            e.z().winkel2 = wb;
        } else {
            e.z().winkel1 = wb;
            e.z().winkel2 = wa;
        }
    }
};

} // namespace

bool cgmlesen(const QByteArray &daten, CadZeichnung &zeichnung, QString &fehler)
{
    zeichnung = CadZeichnung{};
    Cgm leser(daten, zeichnung);
    return leser.lesen(fehler);
}
