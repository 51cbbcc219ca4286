#include "exchange/cgmlesen.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/codepage.h"

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr int64_t elementgrenze = 50'000'000;
// Bounds of what one file may create: entries, and points over all entries.
constexpr int64_t objektgrenze = 10'000'000;
constexpr int64_t punktgrenze = 20'000'000;
// Points of one element (polyline, polygon, flattened curve).
constexpr size_t elementpunktgrenze = 4'000'000;
// A coordinate beyond this makes its element unusable; below it the squares
// and products of the arc construction stay finite.
constexpr double koordinatengrenze = 1e100;
// Characters of one text, appended parts included.
constexpr qsizetype textgrenze = 65536;
// Line width of the scaled mode's factor 1, millimetres.
constexpr double nennbreite = 0.25;
constexpr double breitengrenze = 100.0;
// Steps of one flattened Bézier segment.
constexpr int bezierschritte = 16;

class Cgm
{
public:
    Cgm(const QByteArray &d, CadZeichnung &z) : daten(d), z(z) {}

    bool lesen(QString &fehler)
    {
        try {
            return lesenintern(fehler);
        } catch (const Zuviel &) {
            fehler = QStringLiteral("Die CGM-Datei enthält zu viele Objekte.");
        } catch (const Ungueltig &) {
            fehler = QStringLiteral("Die CGM-Datei verwendet eine nicht unterstützte Zahlendarstellung.");
        }
        return false;
    }

private:
    // A short or unusable parameter list: the element is skipped.
    struct Zuende
    {
    };
    // More than the reader's bounds allow: the file is refused.
    struct Zuviel
    {
    };
    // A number format that cannot be decoded: every later number would be wrong.
    struct Ungueltig
    {
    };
    // A text whose last part is still to come (APPEND TEXT).
    struct Offenertext
    {
        bool offen = false;
        CadPunkt punkt;
        double hoehe = 0.0, winkel = 0.0;
        uint8_t ausrichtungh = 0, ausrichtungv = 0;
        uint32_t farbe = 0;
        QString text;
    };

    const QByteArray &daten;
    CadZeichnung &z;
    const QByteArray *p = nullptr;
    qsizetype lp = 0;
    int64_t objekte = 0;
    int64_t punktsumme = 0;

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
    uint32_t linienfarbe = 0, textfarbe = 0, fuellfarbe = 0, markerfarbe = 0;
    int32_t ebene = 0;

    // Lines: width mode (0 absolute, 1 scaled, 2 fractional, 3 millimetres),
    // the width in millimetres and the line type of the model.
    int breitenmodus = 1;
    double linienstaerke = cadstaerkevonebene;
    int32_t linientyp = cadtypvonebene;
    // The VDC extent as read (unscaled), for fractional widths.
    double vdclinks = 0.0, vdcunten = 0.0, vdcrechts = 32767.0, vdcoben = 32767.0;

    // Texts: height (0: none given), up and base vectors, path and alignment.
    double zeichenhoehe = 0.0;
    double obenx = 0.0, obeny = 1.0, basisx = 1.0, basisy = 0.0;
    int textpfad = 0;
    int ausrichtungh = 0, ausrichtungv = 0;
    double stetigh = 0.0, stetigv = 0.0;
    Offenertext offen;

    bool lesenintern(QString &fehler)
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
            int klasse = 0, id = 0;
            QByteArray parameter;
            if (!elementtrennen(daten, pos, klasse, id, parameter)) {
                fehler = defekt();
                return false;
            }
            p = &parameter;
            lp = 0;
            try {
                // A text waiting for its appended parts ends at the next primitive.
                if (klasse == 4 && id != 6)
                    textabschliessen();
                element(klasse, id, ende);
            } catch (const Zuende &) {
                // A short parameter list: the element is skipped.
            }
        }
        textabschliessen();
        if (objekte == 0) {
            fehler = ende ? QStringLiteral("Die CGM-Datei enthält keine Zeichnungsobjekte.") : defekt();
            return false;
        }
        return true;
    }

    static QString defekt() { return QStringLiteral("Die CGM-Datei ist defekt oder keine binäre CGM-Datei."); }

    // The element at pos of 'quelle': class, id and parameters, pos behind
    // it; false when it runs past the end. A long form may come in
    // partitions; each moves on by its header at least, so the data bound
    // the loop.
    static bool elementtrennen(const QByteArray &quelle, qsizetype &pos, int &klasse, int &id, QByteArray &parameter)
    {
        if (pos + 2 > quelle.size())
            return false;
        const int kopf = uchar(quelle[pos]) << 8 | uchar(quelle[pos + 1]);
        pos += 2;
        klasse = kopf >> 12;
        id = (kopf >> 5) & 0x7F;
        const int laenge = kopf & 0x1F;
        parameter.clear();
        if (laenge < 31) {
            if (pos + laenge > quelle.size())
                return false;
            parameter = quelle.mid(pos, laenge);
            pos += laenge + (laenge & 1);
            return true;
        }
        bool weiter = true;
        while (weiter) {
            if (pos + 2 > quelle.size())
                return false;
            const int l = uchar(quelle[pos]) << 8 | uchar(quelle[pos + 1]);
            pos += 2;
            weiter = (l & 0x8000) != 0;
            const int n = l & 0x7FFF;
            if (pos + n > quelle.size())
                return false;
            parameter += quelle.mid(pos, n);
            pos += n + (n & 1);
        }
        return true;
    }

    // METAFILE DEFAULTS REPLACEMENT: elements of the picture descriptor,
    // control and attribute classes, encoded as in the file, that set the
    // defaults (precisions, extent, width mode, text settings among them).
    // Other classes, and a replacement inside it, are passed over.
    void standardwerte()
    {
        const QByteArray liste = p->mid(lp);
        const QByteArray *vorher = p;
        const qsizetype vorherlp = lp;
        qsizetype pos = 0;
        int klasse = 0, id = 0;
        QByteArray parameter;
        while (elementtrennen(liste, pos, klasse, id, parameter)) {
            if (klasse != 2 && klasse != 3 && klasse != 5)
                continue;
            p = &parameter;
            lp = 0;
            try {
                bool ende = false;
                element(klasse, id, ende);
            } catch (const Zuende &) {
                // A short parameter list: this default stays.
            }
        }
        p = vorher;
        lp = vorherlp + liste.size();
    }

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
    // An integer of 8 to 64 bits (whole bytes), big-endian.
    int64_t ganz(int bits, bool vorzeichen = true)
    {
        uint64_t v = 0;
        const int bytes = std::clamp(bits / 8, 1, 8);
        for (int k = 0; k < bytes; ++k)
            v = v << 8 | byte();
        if (vorzeichen && bytes < 8 && (v >> (bytes * 8 - 1)) & 1)
            return int64_t(v) - (int64_t(1) << (bytes * 8));
        return int64_t(v);
    }
    int64_t ganzzahl() { return ganz(ganzgenauigkeit); }
    int64_t index() { return ganz(indexgenauigkeit); }
    int aufzaehlung() { return int(ganz(16)); }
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
    double reell() { return reell(realfest, realbits); }
    double vdcroh() { return vdctyp == 0 ? double(ganz(vdcganz)) : reell(vdcrealfest, vdcrealbits); }
    double vdc()
    {
        const double v = vdcroh() * massfaktor;
        if (!(std::fabs(v) <= koordinatengrenze))
            throw Zuende{};
        return v;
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
    // A string: a count byte, or 255 and then parts of up to 32767 bytes,
    // each behind a word whose top bit says that another part follows. The
    // parameter list bounds every count.
    QString zeichenkette()
    {
        QByteArray t;
        int n = int(byte());
        if (n < 255) {
            for (int k = 0; k < n; ++k)
                t += char(byte());
            return cp1252zutext(t);
        }
        bool weiter = true;
        while (weiter) {
            const int l = int(ganz(16, false));
            weiter = (l & 0x8000) != 0;
            n = l & 0x7FFF;
            if (lp + n > p->size())
                throw Zuende{};
            t += p->mid(lp, n);
            lp += n;
        }
        return cp1252zutext(t);
    }

    // Number formats: only the sizes the binary encoding allows.
    int genauigkeit(int64_t bits, std::initializer_list<int> erlaubt)
    {
        for (int b : erlaubt)
            if (bits == b)
                return b;
        throw Ungueltig{};
    }
    void realgenauigkeit(bool &fest, int &bits)
    {
        const int form = aufzaehlung();
        const int64_t exponent = ganzzahl(), bruch = ganzzahl();
        if (form == 0 && exponent == 9 && bruch == 23)
            bits = 32;
        else if (form == 0 && exponent == 12 && bruch == 52)
            bits = 64;
        else if (form == 1 && exponent == 16 && bruch == 16)
            bits = 32;
        else if (form == 1 && exponent == 32 && bruch == 32)
            bits = 64;
        else
            throw Ungueltig{};
        fest = form == 1;
    }

    void punktezaehlen(size_t n)
    {
        punktsumme += int64_t(n);
        if (punktsumme > punktgrenze)
            throw Zuviel{};
    }
    CadEintrag &neu(CadArt art, uint32_t farbe)
    {
        if (++objekte > objektgrenze)
            throw Zuviel{};
        z.modell.emplace_back();
        CadEintrag &e = z.modell.back();
        e.art = art;
        e.ebene = ebene;
        e.farbe = farbe;
        e.linientyp = cadtypvonebene;
        return e;
    }
    // An entry drawn as a line: line colour, type and width.
    CadEintrag &neulinie(CadArt art)
    {
        CadEintrag &e = neu(art, linienfarbe);
        e.linientyp = linientyp;
        e.staerke = linienstaerke;
        return e;
    }
    void polylinie(std::vector<CadPunkt> punkte, bool geschlossen, bool alslinie, uint32_t farbe)
    {
        if (punkte.size() < 2)
            return;
        punktezaehlen(punkte.size());
        CadEintrag &e = alslinie ? neulinie(CadArt::Polylinie) : neu(CadArt::Polylinie, farbe);
        e.flags = geschlossen ? 1 : 0;
        e.z().woelbungen.assign(punkte.size(), 0.0);
        e.punkte = std::move(punkte);
    }
    std::vector<CadPunkt> punkteliste()
    {
        std::vector<CadPunkt> punkte;
        while (mehr() && punkte.size() < elementpunktgrenze)
            punkte.push_back(punkt());
        return punkte;
    }

    void element(int klasse, int id, bool &ende)
    {
        switch (klasse) {
        case 0:
            if (id == 2)
                ende = true;
            break;
        case 1: beschreibung(id); break;
        case 2: bildbeschreibung(id); break;
        case 3:
            if (id == 1)
                vdcganz = genauigkeit(ganzzahl(), {16, 24, 32});
            else if (id == 2)
                realgenauigkeit(vdcrealfest, vdcrealbits);
            break;
        case 4: grafik(id); break;
        case 5: attribut(id); break;
        default: break;
        }
    }

    void beschreibung(int id)
    {
        switch (id) {
        case 3: {
            const int typ = aufzaehlung();
            if (typ != 0 && typ != 1)
                throw Ungueltig{};
            vdctyp = typ;
            vdclinks = vdcunten = 0.0;
            vdcrechts = vdcoben = typ == 0 ? 32767.0 : 1.0;
            break;
        }
        case 4: ganzgenauigkeit = genauigkeit(ganzzahl(), {8, 16, 24, 32}); break;
        case 5: realgenauigkeit(realfest, realbits); break;
        case 6: indexgenauigkeit = genauigkeit(ganzzahl(), {8, 16, 24, 32}); break;
        case 7: farbgenauigkeit = genauigkeit(ganzzahl(), {8, 16, 24, 32}); break;
        case 8: farbindexgenauigkeit = genauigkeit(ganzzahl(), {8, 16, 24, 32}); break;
        case 12: standardwerte(); break;
        default: break;
        }
    }

    void bildbeschreibung(int id)
    {
        switch (id) {
        case 1: {
            // The metric factor is always floating point: of the real
            // precision's size when that is floating, else of 32 bits.
            const int modus = aufzaehlung();
            const double faktor = reell(false, realfest ? 32 : realbits);
            massfaktor = modus == 1 && faktor > 0 && faktor < 1e6 ? faktor : 1.0;
            break;
        }
        case 2: farbwahl = aufzaehlung(); break;
        case 3: {
            const int modus = aufzaehlung();
            if (modus >= 0 && modus <= 3)
                breitenmodus = modus;
            break;
        }
        case 6: { // VDC EXTENT
            const double x1 = vdcroh(), y1 = vdcroh(), x2 = vdcroh(), y2 = vdcroh();
            if (std::fabs(x1) <= koordinatengrenze && std::fabs(x2) <= koordinatengrenze &&
                std::fabs(y1) <= koordinatengrenze && std::fabs(y2) <= koordinatengrenze) {
                vdclinks = x1;
                vdcunten = y1;
                vdcrechts = x2;
                vdcoben = y2;
            }
            break;
        }
        default: break;
        }
    }

    void attribut(int id)
    {
        switch (id) {
        case 2: linientyp = linientypvon(index()); break;
        case 3: linienbreite(); break;
        case 4: linienfarbe = farbe(); break;
        case 8: markerfarbe = farbe(); break;
        case 14: textfarbe = farbe(); break;
        case 15: zeichenhoehe = std::fabs(vdc()); break;
        case 16: { // CHARACTER ORIENTATION
            const double ux = vdc(), uy = vdc(), bx = vdc(), by = vdc();
            obenx = ux;
            obeny = uy;
            basisx = bx;
            basisy = by;
            break;
        }
        case 17: {
            const int pfad = aufzaehlung();
            textpfad = pfad >= 0 && pfad <= 3 ? pfad : 0;
            break;
        }
        case 18: { // TEXT ALIGNMENT
            const int h = aufzaehlung(), v = aufzaehlung();
            ausrichtungh = h >= 0 && h <= 4 ? h : 0;
            ausrichtungv = v >= 0 && v <= 6 ? v : 0;
            stetigh = reell();
            stetigv = reell();
            break;
        }
        case 23: fuellfarbe = farbe(); break;
        case 34: {
            const int64_t anfang = ganz(farbindexgenauigkeit, false);
            for (int64_t i = anfang; mehr() && i < 256; ++i)
                farbtabelle[size_t(std::max<int64_t>(0, i))] = direktfarbe();
            break;
        }
        default: break;
        }
    }

    // LINE TYPE: the standard's five types as the line types whose names
    // the import maps to its own styles; private and later types are drawn
    // solid.
    int32_t linientypvon(int64_t art)
    {
        struct Typ
        {
            int64_t art;
            const char *name;
            std::vector<double> muster;
        };
        static const Typ typen[] = {
            {2, "gestrichelt", {4.0, -2.0}},
            {3, "punktiert", {0.0, -2.0}},
            {4, "strichpunktiert", {4.0, -2.0, 0.0, -2.0}},
            {5, "trennlinie", {4.0, -2.0, 0.0, -2.0, 0.0, -2.0}},
        };
        for (const Typ &t : typen) {
            if (t.art != art)
                continue;
            const QString name = QString::fromLatin1(t.name);
            int32_t i = z.linientypsuchen(name);
            if (i < 0) {
                z.linientypen.push_back(CadLinientyp{name, t.muster});
                i = int32_t(z.linientypen.size() - 1);
            }
            return i;
        }
        return cadtypvonebene;
    }

    // LINE WIDTH as millimetres, in the width mode the picture description set.
    void linienbreite()
    {
        double b = 0.0;
        switch (breitenmodus) {
        case 0: b = std::fabs(vdc()); break;
        case 1: b = reell() * nennbreite; break;
        case 2: b = reell() * std::fabs(vdcrechts - vdclinks) * massfaktor; break;
        default: b = reell(); break;
        }
        if (!(b >= 0.0))
            return;
        linienstaerke = std::min(b, breitengrenze);
    }

    void grafik(int id)
    {
        switch (id) {
        case 1: polylinie(punkteliste(), false, true, linienfarbe); break; // POLYLINE
        case 2: {                                                       // DISJOINT POLYLINE
            while (mehr()) {
                const CadPunkt a = punkt(), b = punkt();
                punktezaehlen(2);
                CadEintrag &e = neulinie(CadArt::Linie);
                e.punkte = {a, b};
            }
            break;
        }
        case 3: { // POLYMARKER: points, which the import takes only when asked
            while (mehr()) {
                const CadPunkt a = punkt();
                punktezaehlen(1);
                CadEintrag &e = neu(CadArt::Punkt, markerfarbe);
                e.punkte = {a};
            }
            break;
        }
        case 4: { // TEXT
            const CadPunkt a = punkt();
            const bool fertig = aufzaehlung() != 0;
            textbeginnen(a, zeichenhoehe, zeichenkette(), fertig);
            break;
        }
        case 5: { // RESTRICTED TEXT: the height fits the box
            const double breite = vdc(), hoehe = std::fabs(vdc());
            (void)breite;
            const CadPunkt a = punkt();
            const bool fertig = aufzaehlung() != 0;
            double h = zeichenhoehe;
            if (hoehe > 0.0)
                h = h > 0.0 ? std::min(h, hoehe) : hoehe;
            textbeginnen(a, h, zeichenkette(), fertig);
            break;
        }
        case 6: { // APPEND TEXT
            const bool fertig = aufzaehlung() != 0;
            const QString t = zeichenkette();
            if (!offen.offen)
                break;
            offen.text += t.left(std::max<qsizetype>(0, textgrenze - offen.text.size()));
            if (fertig)
                textabschliessen();
            break;
        }
        case 7: polylinie(punkteliste(), true, false, fuellfarbe); break; // POLYGON
        case 8: polygonsatz(); break;
        case 11: { // RECTANGLE
            const CadPunkt a = punkt(), b = punkt();
            polylinie({a, {b.x, a.y, 0}, b, {a.x, b.y, 0}}, true, false, fuellfarbe);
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
                CadEintrag &e = neulinie(CadArt::Bogen);
                e.punkte = {c};
                e.z().radius = r;
                e.z().winkel1 = std::atan2(sy, sx) * 180.0 / pi;
                e.z().winkel2 = std::atan2(ey, ex) * 180.0 / pi;
            }
            break;
        }
        case 17: { // ELLIPSE
            const CadPunkt c = punkt(), a = punkt(), b = punkt();
            ellipse(c, a, b, nullptr, -1);
            break;
        }
        case 18:   // ELLIPTICAL ARC
        case 19: { // ELLIPTICAL ARC CLOSE
            const CadPunkt c = punkt(), a = punkt(), b = punkt();
            const double sx = vdc(), sy = vdc(), ex = vdc(), ey = vdc();
            const int schluss = id == 19 ? aufzaehlung() : -1;
            const double strahlen[4] = {sx, sy, ex, ey};
            ellipse(c, a, b, strahlen, schluss);
            break;
        }
        case 26: polybezier(); break;
        default: break;
        }
    }

    // --- texts ----------------------------------------------------------------

    void textbeginnen(const CadPunkt &a, double hoehe, const QString &t, bool fertig)
    {
        textabschliessen();
        offen.offen = true;
        offen.punkt = a;
        offen.hoehe = hoehe > 0.0 ? hoehe : 2.5 * massfaktor;
        offen.farbe = textfarbe;
        offen.text = t.left(textgrenze);
        textlage(offen.winkel, offen.ausrichtungh, offen.ausrichtungv);
        if (fertig)
            textabschliessen();
    }

    void textabschliessen()
    {
        if (!offen.offen)
            return;
        offen.offen = false;
        if (offen.text.isEmpty())
            return;
        punktezaehlen(2);
        CadEintrag &e = neu(CadArt::Text, offen.farbe);
        e.punkte = {offen.punkt};
        if (offen.ausrichtungh != 0 || offen.ausrichtungv != 0)
            e.punkte.push_back(offen.punkt);
        CadZusatz &zu = e.z();
        zu.hoehe = offen.hoehe;
        zu.text = std::move(offen.text);
        zu.drehwinkel = offen.winkel;
        zu.ausrichtungh = offen.ausrichtungh;
        zu.ausrichtungv = offen.ausrichtungv;
        offen.text.clear();
    }

    // The text angle from CHARACTER ORIENTATION and the placement from TEXT
    // PATH and TEXT ALIGNMENT. A sheared orientation keeps its base line; a
    // mirrored one (up vector clockwise from the base vector) is read upright
    // along its up vector, and its text then runs from the other end.
    void textlage(double &winkel, uint8_t &ah, uint8_t &av) const
    {
        const double lo = std::hypot(obenx, obeny), lb = std::hypot(basisx, basisy);
        const double kreuz = basisx * obeny - basisy * obenx;
        bool gespiegelt = false;
        winkel = 0.0;
        if (lo > 0.0 && lb > 0.0 && std::isfinite(lo) && std::isfinite(lb)) {
            if (kreuz < 0.0) {
                gespiegelt = true;
                winkel = std::atan2(obeny, obenx) * 180.0 / pi - 90.0;
            } else
                winkel = std::atan2(basisy, basisx) * 180.0 / pi;
        }
        winkel = std::fmod(winkel, 360.0);
        if (winkel < 0.0)
            winkel += 360.0;
        if (!std::isfinite(winkel) || winkel >= 360.0)
            winkel = 0.0;

        // Across: 0 left, 1 centre, 2 right.
        int h = 0;
        switch (ausrichtungh) {
        case 0: h = textpfad == 1 ? 2 : textpfad >= 2 ? 1 : 0; break;
        case 1: h = 0; break;
        case 2: h = 1; break;
        case 3: h = 2; break;
        default: h = !(stetigh > 0.25) ? 0 : stetigh > 0.75 ? 2 : 1; break;
        }
        if (gespiegelt)
            h = 2 - h;
        // Up: 0 baseline, 1 bottom, 2 middle, 3 top.
        int v = 0;
        switch (ausrichtungv) {
        case 0: v = textpfad == 3 ? 3 : 0; break;
        case 1:
        case 2: v = 3; break;
        case 3: v = 2; break;
        case 4: v = 0; break;
        case 5: v = 1; break;
        default: v = !(stetigv > 0.25) ? 1 : stetigv > 0.75 ? 3 : 2; break;
        }
        ah = uint8_t(h);
        av = uint8_t(v);
    }

    // --- areas and curves -----------------------------------------------------

    // POLYGON SET: points with edge flags (0 invisible, 1 visible, 2 close
    // invisible, 3 close visible); a closing flag ends a part. A part whose
    // edges are all visible, or all invisible (the bare outline of a fill),
    // is a closed polyline; otherwise its visible edges are.
    void polygonsatz()
    {
        std::vector<CadPunkt> punkte;
        std::vector<int> sichtbar;
        size_t gelesen = 0;
        while (mehr() && gelesen < elementpunktgrenze) {
            const CadPunkt a = punkt();
            const int flag = aufzaehlung();
            ++gelesen;
            punkte.push_back(a);
            sichtbar.push_back(flag & 1);
            if (flag == 2 || flag == 3) {
                polygonteil(punkte, sichtbar);
                punkte.clear();
                sichtbar.clear();
            }
        }
        polygonteil(punkte, sichtbar);
    }

    void polygonteil(const std::vector<CadPunkt> &punkte, const std::vector<int> &sichtbar)
    {
        const size_t n = punkte.size();
        if (n < 2)
            return;
        const size_t anzahl = size_t(std::count(sichtbar.begin(), sichtbar.end(), 1));
        if (anzahl == n || anzahl == 0) {
            polylinie(punkte, n > 2, false, fuellfarbe);
            return;
        }
        // Start behind an invisible edge and collect the runs of visible edges.
        size_t start = 0;
        while (sichtbar[start])
            ++start;
        std::vector<CadPunkt> lauf;
        for (size_t k = 1; k <= n; ++k) {
            const size_t i = (start + k) % n;
            if (sichtbar[i]) {
                if (lauf.empty())
                    lauf.push_back(punkte[i]);
                lauf.push_back(punkte[(i + 1) % n]);
            } else if (!lauf.empty()) {
                polylinie(std::move(lauf), false, false, fuellfarbe);
                lauf.clear();
            }
        }
    }

    // ELLIPSE and the elliptical arcs: the centre and the ends of two
    // conjugate diameters, the points c + p·cos t + q·sin t. The arcs run
    // from the start ray to the end ray in the sense from p towards q;
    // 'strahlen' holds the two rays (start dx, dy, end dx, dy). Closed arcs
    // add their chord (schluss 1) or the two radii (0).
    void ellipse(const CadPunkt &c, const CadPunkt &a, const CadPunkt &b, const double *strahlen, int schluss)
    {
        const double px = a.x - c.x, py = a.y - c.y, qx = b.x - c.x, qy = b.y - c.y;
        const double det = px * qy - py * qx;
        if (!(std::fabs(det) > 0.0) || !std::isfinite(det))
            return;
        // The major axis at the parameter t0 where |p·cos t + q·sin t| is largest.
        const double pp = px * px + py * py, qq = qx * qx + qy * qy, pq = px * qx + py * qy;
        const double t0 = 0.5 * std::atan2(2.0 * pq, pp - qq);
        const double ax = px * std::cos(t0) + qx * std::sin(t0), ay = py * std::cos(t0) + qy * std::sin(t0);
        const double bx = -px * std::sin(t0) + qx * std::cos(t0), by = -py * std::sin(t0) + qy * std::cos(t0);
        const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
        if (!(la > 0.0) || !(lb > 0.0) || !std::isfinite(la) || !std::isfinite(lb))
            return;
        // The model's parameter u runs counter-clockwise from the major axis.
        const bool gegenlaeufig = det < 0.0;
        double w1 = 0.0, w2 = 2.0 * pi;
        if (strahlen) {
            auto parameter = [&](double dx, double dy, double &t) {
                const double u = (dx * qy - dy * qx) / det, v = (px * dy - py * dx) / det;
                if (!(u != 0.0 || v != 0.0) || !std::isfinite(u) || !std::isfinite(v))
                    return false;
                t = std::atan2(v, u);
                return true;
            };
            double ts = 0.0, te = 0.0;
            if (!parameter(strahlen[0], strahlen[1], ts) || !parameter(strahlen[2], strahlen[3], te))
                return;
            w1 = gegenlaeufig ? -(te - t0) : ts - t0;
            w2 = gegenlaeufig ? -(ts - t0) : te - t0;
            auto norm = [](double w) {
                w = std::fmod(w, 2.0 * pi);
                return w < 0.0 ? w + 2.0 * pi : w;
            };
            w1 = norm(w1);
            w2 = norm(w2);
            if (schluss >= 0) {
                const CadPunkt s{c.x + px * std::cos(ts) + qx * std::sin(ts), c.y + py * std::cos(ts) + qy * std::sin(ts), 0};
                const CadPunkt e{c.x + px * std::cos(te) + qx * std::sin(te), c.y + py * std::cos(te) + qy * std::sin(te), 0};
                ellipseneintrag(c, ax, ay, lb / la, w1, w2);
                if (schluss == 1)
                    polylinie({s, e}, false, false, linienfarbe);
                else
                    polylinie({s, c, e}, false, false, linienfarbe);
                return;
            }
        }
        // An elliptical arc is a line and takes the line's width and type.
        ellipseneintrag(c, ax, ay, lb / la, w1, w2, strahlen != nullptr);
    }

    void ellipseneintrag(const CadPunkt &c, double ax, double ay, double verhaeltnis, double w1, double w2,
                         bool alslinie = false)
    {
        CadEintrag &e = alslinie ? neulinie(CadArt::Ellipse) : neu(CadArt::Ellipse, linienfarbe);
        e.punkte = {c};
        e.z().achse = {ax, ay, 0.0};
        e.z().verhaeltnis = verhaeltnis;
        e.z().winkel1 = w1;
        e.z().winkel2 = w2;
    }

    // POLYBEZIER: continuity 1 gives curves of four points each, 2 a first
    // curve of four points and then three per curve from the last end. The
    // curves are flattened into polylines; a curve that does not start where
    // the last one ended starts a new polyline.
    void polybezier()
    {
        const int64_t stetigkeit = index();
        if (stetigkeit != 1 && stetigkeit != 2)
            return;
        std::vector<CadPunkt> zug;
        CadPunkt letzter;
        bool erster = true;
        while (mehr() && zug.size() + bezierschritte < elementpunktgrenze) {
            CadPunkt p0;
            if (stetigkeit == 1 || erster)
                p0 = punkt();
            else
                p0 = letzter;
            const CadPunkt p1 = punkt(), p2 = punkt(), p3 = punkt();
            if (!zug.empty() && (p0.x != zug.back().x || p0.y != zug.back().y)) {
                polylinie(std::move(zug), false, true, linienfarbe);
                zug.clear();
            }
            if (zug.empty())
                zug.push_back(p0);
            for (int k = 1; k <= bezierschritte; ++k) {
                const double t = double(k) / bezierschritte, s = 1.0 - t;
                const double a = s * s * s, b = 3 * s * s * t, cc = 3 * s * t * t, d = t * t * t;
                zug.push_back({a * p0.x + b * p1.x + cc * p2.x + d * p3.x, a * p0.y + b * p1.y + cc * p2.y + d * p3.y,
                               0.0});
            }
            letzter = p3;
            erster = false;
        }
        polylinie(std::move(zug), false, true, linienfarbe);
    }

    // CIRCULAR ARC 3 POINT. Three points on one line give no circle: with
    // the middle point between the ends the arc is the straight line from
    // start to end; otherwise (or with coinciding points) nothing.
    void dreipunktbogen(const CadPunkt &a, const CadPunkt &m, const CadPunkt &b)
    {
        const double ux = m.x - a.x, uy = m.y - a.y, vx = b.x - a.x, vy = b.y - a.y;
        const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
        const double kreuz = ux * vy - uy * vx;
        if (!(lv > 0.0) || !(lu > 0.0) || !(std::fabs(kreuz) > 1e-9 * lu * lv)) {
            const double anteil = lv > 0.0 ? (ux * vx + uy * vy) / (lv * lv) : -1.0;
            if (lv > 0.0 && anteil >= 0.0 && anteil <= 1.0) {
                punktezaehlen(2);
                CadEintrag &e = neulinie(CadArt::Linie);
                e.punkte = {a, b};
            }
            return;
        }
        // The centre relative to a, which keeps far-off coordinates exact.
        const double d = 2.0 * kreuz;
        const double cx = a.x + (vy * lu * lu - uy * lv * lv) / d;
        const double cy = a.y + (ux * lv * lv - vx * lu * lu) / d;
        const double r = std::hypot(a.x - cx, a.y - cy);
        if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(r) || !(r > 0.0))
            return;
        double wa = std::atan2(a.y - cy, a.x - cx) * 180 / pi, wm = std::atan2(m.y - cy, m.x - cx) * 180 / pi,
               wb = std::atan2(b.y - cy, b.x - cx) * 180 / pi;
        auto norm = [](double w) { return w < 0 ? w + 360 : w; };
        wa = norm(wa);
        wm = norm(wm);
        wb = norm(wb);
        // Counter-clockwise from a to b passes m, else the other way round.
        const double ab = norm(wb - wa), am = norm(wm - wa);
        CadEintrag &e = neulinie(CadArt::Bogen);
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
