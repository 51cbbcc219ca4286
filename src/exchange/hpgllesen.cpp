#include "exchange/hpgllesen.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "platform/codepage.h"

namespace {

constexpr double plottereinheit = 0.025; // millimetres per plotter unit
constexpr double grenze = 1e12;          // larger coordinates are damaged values
constexpr char esc = 27;
constexpr double pi = 3.14159265358979323846;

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

uint32_t stiftfarbe(int stift)
{
    // The usual pen colours of a plotter carousel.
    static const uint32_t farben[8] = {0xFFFFFF, 0x000000, 0x0000FF, 0x00FF00, 0x00FFFF,
                                       0xFF0000, 0xFF00FF, 0xFFFF00};
    if (stift >= 0 && stift < 8)
        return farben[stift];
    return 0;
}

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
                ++pos;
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
        return true;
    }

private:
    const QByteArray &daten;
    CadZeichnung &z;
    qsizetype pos = 0;
    bool imgl = true;
    bool unten = false, relativ = false;
    double x = 0, y = 0; // plotter units
    int stift = 1;
    int32_t ebene = 0;
    int32_t linientyp = -3;
    double schrifthoehe = 2.7; // mm
    double richtung = 0.0;     // degrees
    char endezeichen = 3;
    int64_t befehle = 0, objekte = 0;
    bool voll = false;    // the bound of entities is reached
    bool kaputt = false;  // a parameter of the command is damaged or out of range

    static bool buchstabe(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

    void zuruecksetzen()
    {
        unten = relativ = false;
        x = y = 0;
        stiftwaehlen(1);
        linientyp = -3;
        schrifthoehe = 2.7;
        richtung = 0.0;
        endezeichen = 3;
    }

    void stiftwaehlen(double s)
    {
        stift = ganzzahl(s, 0, 255);
        ebene = z.ebene(QStringLiteral("Stift %1").arg(stift));
        z.ebenen[size_t(ebene)].farbe = stiftfarbe(stift);
    }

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
        if (art < 33 || art > 47)
            return; // two-character sequence (ESC E and the like)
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
            // Data follow: raster rows, fonts, characters, transparent print.
            if ((art == '*' && (gruppe == 'b' || gruppe == 'v' || gruppe == 'c' || gruppe == 'm') && gross == 'W') ||
                ((art == '(' || art == ')') && gross == 'W') || (art == '&' && gruppe == 'p' && gross == 'X')) {
                const qint64 n = zahl.toLongLong();
                if (n > 0)
                    pos = qsizetype(std::min<qint64>(daten.size(), pos + n));
            }
            if (ende >= 'A' && ende <= 'Z')
                return;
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

    // The next parameter; a number out of range, or one that does not parse,
    // ends the parameters and marks the command damaged.
    bool zahllesen(double &wert)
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
            return false;
        bool ok = false;
        wert = daten.mid(anfang, pos - anfang).toDouble(&ok);
        if (!ok || !std::isfinite(wert) || std::fabs(wert) > grenze) {
            wert = 0.0;
            kaputt = true;
            return false;
        }
        return true;
    }

    std::vector<double> zahlen()
    {
        std::vector<double> w;
        double v = 0;
        while (w.size() < 1000000 && zahllesen(v))
            w.push_back(v);
        return w;
    }

    CadEintrag &neu(CadArt art)
    {
        // The number of entities is bounded; the reading stops there.
        if (objekte + 1 >= cadbesuchsgrenze)
            voll = true;
        std::vector<CadEintrag> &l = z.modell;
        l.emplace_back();
        CadEintrag &e = l.back();
        e.art = art;
        e.ebene = ebene;
        e.linientyp = linientyp >= 0 ? linientyp : cadtypvonebene;
        e.farbe = cadfarbevonebene;
        ++objekte;
        return e;
    }

    static CadPunkt mm(double px, double py) { return {px * plottereinheit, py * plottereinheit, 0.0}; }

    void gehe(double nx, double ny)
    {
        if (unten && (nx != x || ny != y)) {
            CadEintrag &e = neu(CadArt::Linie);
            e.punkte = {mm(x, y), mm(nx, ny)};
        }
        x = nx;
        y = ny;
    }

    void punkte(const std::vector<double> &w)
    {
        for (size_t k = 0; k + 1 < w.size(); k += 2) {
            if (relativ)
                gehe(x + w[k], y + w[k + 1]);
            else
                gehe(w[k], w[k + 1]);
        }
    }

    void bogen(double cx, double cy, double winkel)
    {
        const double r = std::hypot(x - cx, y - cy);
        if (!(r > 0.0) || !std::isfinite(winkel) || winkel == 0.0)
            return;
        const double start = std::atan2(y - cy, x - cx) * 180.0 / pi;
        const double ende = start + winkel;
        if (unten) {
            CadEintrag &e = neu(CadArt::Bogen);
            e.punkte = {mm(cx, cy)};
            e.z().radius = r * plottereinheit;
            e.z().winkel1 = winkel > 0 ? start : ende;
            e.z().winkel2 = winkel > 0 ? ende : start;
            if (std::fabs(winkel) >= 360.0) {
                e.art = CadArt::Kreis;
            }
        }
        x = cx + r * std::cos(ende * pi / 180.0);
        y = cy + r * std::sin(ende * pi / 180.0);
    }

    void linientypsetzen(const std::vector<double> &w)
    {
        if (w.empty()) {
            linientyp = -3;
            return;
        }
        if (!(std::fabs(w[0]) <= 8.0))
            return; // no line type of HP-GL/2: the command is ignored
        const int art = int(w[0]);
        if (art == 0) {
            linientyp = -3;
            return;
        }
        const QString name = QStringLiteral("HPGL_LT%1").arg(art);
        int32_t t = z.linientypsuchen(name);
        if (t < 0) {
            std::vector<double> muster;
            switch (std::abs(art)) {
            case 1: muster = {0.0, -1.0}; break;
            case 2: muster = {2.0, -2.0}; break;
            case 3: muster = {4.0, -2.0}; break;
            case 4: muster = {4.0, -1.0, 0.0, -1.0}; break;
            case 5: muster = {4.0, -1.0, 1.0, -1.0}; break;
            default: muster = {4.0, -1.0, 1.0, -1.0, 1.0, -1.0}; break;
            }
            z.linientypen.push_back(CadLinientyp{name, muster});
            t = int32_t(z.linientypen.size() - 1);
        }
        linientyp = t;
    }

    void beschriftung()
    {
        const qsizetype ende = daten.indexOf(endezeichen, pos);
        const qsizetype bis = ende < 0 ? daten.size() : ende;
        const QByteArray roh = daten.mid(pos, std::min<qsizetype>(bis - pos, 4096));
        pos = ende < 0 ? daten.size() : ende + 1;
        QString text = cp1252zutext(roh);
        text.remove(QLatin1Char('\r'));
        const QStringList zeilen = text.split(QLatin1Char('\n'));
        double c = std::cos(richtung * pi / 180.0), s = std::sin(richtung * pi / 180.0);
        for (qsizetype k = 0; k < zeilen.size(); ++k) {
            if (zeilen[k].isEmpty())
                continue;
            CadEintrag &e = neu(CadArt::Text);
            const double dy = -k * schrifthoehe * 2.0 / plottereinheit;
            e.punkte = {mm(x - s * dy, y + c * dy)};
            e.z().hoehe = schrifthoehe;
            e.z().drehwinkel = richtung;
            e.z().text = zeilen[k];
        }
    }

    // HP-GL/2 encoded polyline.
    void kodiertepolylinie()
    {
        bool siebenbit = false, naechsteroben = false, naechsterabsolut = false;
        int bruchbits = 0;
        // A number in digits of base 64 (32 in 7-bit mode), the lowest first
        // and the last marked; its lowest bit is the sign. Numbers beyond
        // the range of coordinates are damaged.
        auto zahl = [&](double &wert) -> bool {
            const double basis = siebenbit ? 32.0 : 64.0;
            double v = 0.0, faktor = 1.0;
            while (pos < daten.size()) {
                const int b = uchar(daten[pos]);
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
        while (pos < daten.size() && daten[pos] != ';' && daten[pos] != esc && !voll) {
            const char c = daten[pos];
            if (c == ':') {
                ++pos;
                double s = 0;
                if (zahl(s))
                    stiftwaehlen(s);
            } else if (c == '<') {
                ++pos;
                naechsteroben = true;
            } else if (c == '>') {
                ++pos;
                double f = 0;
                if (zahl(f))
                    bruchbits = ganzzahl(f, 0, 52);
            } else if (c == '=') {
                ++pos;
                naechsterabsolut = true;
            } else if (c == '7') {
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
                if (naechsterabsolut)
                    gehe(dx, dy);
                else
                    gehe(x + dx, y + dy);
                naechsteroben = naechsterabsolut = false;
            }
        }
        unten = warunten;
    }

    void befehl(char a, char b)
    {
        const int code = a * 256 + b;
        auto ist = [&](const char *n) { return code == n[0] * 256 + n[1]; };
        if (ist("LB")) {
            beschriftung();
            return;
        }
        if (ist("DT")) {
            if (pos < daten.size())
                endezeichen = daten[pos++];
            return;
        }
        if (ist("PE")) {
            kodiertepolylinie();
            return;
        }
        kaputt = false;
        const std::vector<double> w = zahlen();
        if (kaputt)
            return; // a damaged parameter: the command is ignored, as a plotter ignores it
        if (ist("IN") || ist("DF")) {
            zuruecksetzen();
        } else if (ist("PU")) {
            unten = false;
            punkte(w);
        } else if (ist("PD")) {
            unten = true;
            punkte(w);
        } else if (ist("PA")) {
            relativ = false;
            punkte(w);
        } else if (ist("PR")) {
            relativ = true;
            punkte(w);
        } else if (ist("SP")) {
            stiftwaehlen(w.empty() ? 0.0 : w[0]);
        } else if (ist("CI")) {
            if (!w.empty() && w[0] != 0.0) {
                CadEintrag &e = neu(CadArt::Kreis);
                e.punkte = {mm(x, y)};
                e.z().radius = std::fabs(w[0]) * plottereinheit;
            }
        } else if (ist("AA")) {
            if (w.size() >= 3)
                bogen(w[0], w[1], w[2]);
        } else if (ist("AR")) {
            if (w.size() >= 3)
                bogen(x + w[0], y + w[1], w[2]);
        } else if (ist("LT")) {
            linientypsetzen(w);
        } else if (ist("SI")) {
            if (w.size() >= 2 && w[1] > 0.0)
                schrifthoehe = w[1] * 10.0;
        } else if (ist("DI") || ist("DR")) {
            if (w.size() >= 2 && (w[0] != 0.0 || w[1] != 0.0))
                richtung = std::atan2(w[1], w[0]) * 180.0 / pi;
            else
                richtung = 0.0;
        } else if (ist("EA") || ist("RA") || ist("ER") || ist("RR")) {
            if (w.size() >= 2) {
                const bool rel = ist("ER") || ist("RR");
                const double x2 = rel ? x + w[0] : w[0], y2 = rel ? y + w[1] : w[1];
                CadEintrag &e = neu(CadArt::Polylinie);
                e.flags = 1;
                e.punkte = {mm(x, y), mm(x2, y), mm(x2, y2), mm(x, y2)};
            }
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
