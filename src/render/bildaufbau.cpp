#include "render/bildaufbau.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "kernel/auswahl/liniendarstellbarkeit.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/konstruktion/zuschneiden.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/bildobjekte.h"
#include "kernel/speicher/exportschalter.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/raumindex.h"
#include "kernel/speicher/vorholen.h"
#include "platform/leihgabe.h"
#include "platform/leinwand.h"
#include "platform/leinwandbild.h"
#include "platform/runden.h"
#include "render/bildmaler.h"
#include "render/bogenmaler.h"
#include "render/flaechenfueller.h"
#include "render/freihandmaler.h"
#include "render/kurvenmaler.h"
#include "render/leinwandstand.h"
#include "render/linienmaler.h"
#include "render/kotenmaler.h"
#include "render/massmaler.h"
#include "render/masspfeilmaler.h"
#include "render/winkelbogenmasse.h"
#include "render/bogenmassmaler.h"
#include "render/winkelmassmaler.h"
#include "render/transparenzverlauf.h"
#include "render/verlaufmaler.h"
#include "render/textmaler.h"
#include "render/metafilespieler.h"
#include "render/vortests.h"
#include "platform/zustandsanmeldung.h"

TBildaufbau bildaufbau;
static const Zustandsanmeldung bildaufbauanmeldung(bildaufbau);

namespace {

// A render in progress. The render state is global, so a render entered
// again from inside a painter (through pending window messages) is refused.
bool renderlaeuft = false;

// Plain lines collected before they are drawn together: enough for the
// canvas to draw a redraw's lines by bands of rows (which keeps the rows in
// the cache, see Leinwandbild), few enough to bound the buffer and the
// canvas's banded copy of it (1.3 MB each).
constexpr std::size_t streckenhoechstzahl = 65536;

// Pixel widths beyond this are treated as this (a damaged pen table or a
// tiny scale must not overflow the painters' integer coordinates).
constexpr double breitenhoechstwert = 100000.0;

// Everything one call needs along the walk.
struct Lauf
{
    Leinwand &leinwand;
    Zeichenziel ziel;
    bool bildschirm; // back buffer or drawing surface
    double ursprungx;
    double ursprungy;
    double massstab;
    double zeilenversatz; // rows of the whole picture above the canvas
    int32_t zielbreite;
    int32_t zielhoehe;
    int32_t links;
    int32_t oben;
    int32_t rechts;
    int32_t unten;
    uint8_t vorschaumodus; // as the caller left it
};

double pixelx(const Lauf &lauf, double wert)
{
    return (wert - lauf.ursprungx) / lauf.massstab;
}
double pixely(const Lauf &lauf, double wert)
{
    return (wert - lauf.ursprungy) / lauf.massstab - lauf.zeilenversatz;
}
bool endlich(double a, double b)
{
    return std::isfinite(a) && std::isfinite(b);
}

int32_t pixelbreite(double wert)
{
    if (!std::isfinite(wert) || wert <= 0)
        return 0;
    return static_cast<int32_t>(runden(std::min(wert, breitenhoechstwert)));
}

// The scratch picture for transparent fills, sized by canvas.
void transparenzbildanlegen(const Lauf &lauf)
{
    QSize groesse;
    switch (lauf.ziel) {
    case Zeichenziel::drucker:
        groesse = QSize(2, 2);
        // The scroll bars treat the drawing as free of transparency until it
        // is tested again.
        objektfarben.transparenzvorhanden = 0;
        break;
    case Zeichenziel::metafile: groesse = QSize(2, 2); break;
    case Zeichenziel::sonstiges: groesse = QSize(1, 1); break;
    default: groesse = lauf.leinwand.groesse(); break;
    }
    bildaufbau.transparenzbild = QImage(groesse.expandedTo(QSize(1, 1)), QImage::Format_BGR888);
}

// --- Style, colour and fill by canvas ---------------------------------------

int16_t stilholen(const Lauf &lauf, int32_t position)
{
    return lauf.bildschirm ? anzeigelinienstillesen(position) : linienstillesen(position);
}

uint32_t farbeholen(const Lauf &lauf, int32_t position)
{
    uint32_t farbe = 0;
    if (lauf.bildschirm)
        anzeigefarbeermitteln(position, farbe);
    else
        objektfarbelesen(position, farbe);
    return farbe;
}

bool markierungstoent()
{
    return global.markierungsfarbe >= 0 && global.markierungsfarbe <= 2;
}

struct Fuellung
{
    QString schraffurname;
    uint8_t rand = 0;
    uint32_t randfarbe = 0;
    uint8_t transparenz = 0;
};

// Hatch name, hatch rotation, border flag and border colour.
void fuellunglesen(int32_t position, Fuellung &fuellung)
{
    schraffurnamelesen(position, fuellung.schraffurname);
    schraffurwinkellesen(position, bildaufbau.schraffurwinkel);
    fuellung.rand = randlesen(position);
    randfarbeermitteln(position, fuellung.randfarbe);
}

// No transparency for a tinted selected object or with "Transparenz" off on
// the screen, never on the metafile canvas.
void transparenzregeln(const Lauf &lauf, int32_t position, uint8_t &transparenz)
{
    if (lauf.ziel == Zeichenziel::metafile)
        transparenz = 0;
    else if (lauf.bildschirm &&
             ((auswahllesen(position) == 1 && markierungstoent()) || global.transparenzanzeigen == 0))
        transparenz = 0;
}

void texturregeln(int32_t position)
{
    const bool getoent = markierungstoent() &&
                         (auswahllesen(position) == 1 ||
                          (markierunglesen(position) != 0 && bildaufbau.markierungsichtbar == 1));
    const bool ausnahme = bildaufbau.suchobjektanzeige == 1 || kurvenmaler.exportlaeuft == 1 ||
                          exportschalter.konverterexport == 1 || objektfarben.symbolvorschau == 1;
    if ((getoent && !ausnahme) || global.texturensichtbar == 0) {
        bildaufbau.texturnummer = 0;
        return;
    }
    uint16_t nummer = 0;
    int16_t drehung = 0;
    uint8_t faktor = 0;
    texturwertelesen(position, nummer, drehung, faktor);
    bildaufbau.texturnummer = static_cast<int16_t>(std::min<uint16_t>(nummer, 32767));
    bildaufbau.texturdrehung = drehung;
    bildaufbau.texturfaktor = faktor;
}

// The positive outline style of a filled figure.
int16_t randstil(int16_t stil)
{
    return static_cast<int16_t>(std::min(-static_cast<int32_t>(stil), 32767));
}

// Paints a figure under the filled-figure rules: the filling (border flag 0)
// when its switch allows it, then the border in the border colour; an
// unfilled figure once with its style and colour.
template <class Malen>
void figurmalen(int16_t stil, uint32_t farbe, const Fuellung &f, Malen &&malen)
{
    if (stil >= 0) {
        malen(stil, farbe, f.schraffurname, f.rand, f.randfarbe, f.transparenz, false);
        return;
    }
    bool gefuellt = false;
    if (fuellungsichtbarpruefen(stil, f.schraffurname)) {
        malen(stil, farbe, f.schraffurname, uint8_t(0), f.randfarbe, f.transparenz, false);
        gefuellt = true;
    }
    if (f.rand == 1)
        malen(randstil(stil), f.randfarbe, QString(), uint8_t(0), f.randfarbe, f.transparenz, gefuellt);
}

bool markerpunktmarke(uint8_t anfang)
{
    return anfang >= 20 && anfang <= 30;
}

// --- Kinds --------------------------------------------------------------------

// Kinds 1 (line) and 12 (wall outline): what the painter gets.
struct Linienauftrag
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // pixels
    int16_t stil = 1;
    int16_t stift = 1;
    uint32_t farbe = 0;
    uint8_t anfang = 0, ende = 0; // end symbols
};

// Reads the line (an entry of kind 1 or 12) and its style, colour and pen as
// the canvas shows them; false when it is not a number or culled.
bool linielesen(const Lauf &lauf, int32_t position, const tliniendaten *record, Linienauftrag &l)
{
    // The record (nullptr for an empty slot) is read once for the points,
    // the style, the pen and the colour, as linienpunktelesen, the style
    // getters, stiftlesen and the colour getters read them.
    int16_t gespeichert = 1;
    uint8_t stiftbyte = 1;
    if (record) {
        l.x1 = record->x1;
        l.y1 = record->y1;
        l.x2 = record->x2;
        l.y2 = record->y2;
        global.pfeilanfang = record->pfeilanfang;
        global.pfeilende = record->pfeilende;
        gespeichert = record->linienstil;
        stiftbyte = record->stift;
    }
    l.anfang = global.pfeilanfang;
    l.ende = global.pfeilende;
    l.x1 = pixelx(lauf, l.x1);
    l.y1 = pixely(lauf, l.y1);
    l.x2 = pixelx(lauf, l.x2);
    l.y2 = pixely(lauf, l.y2);
    if (!endlich(l.x1, l.y1) || !endlich(l.x2, l.y2))
        return false;
    l.stil = anzeigelinienstil(gespeichert);
    const bool unendlich = l.stil >= 60 && l.stil <= 69;
    if (lauf.ziel != Zeichenziel::drucker && !unendlich &&
        !streckesichtbarpruefen(lauf.links, lauf.oben, l.x1, l.y1, l.x2, l.y2, lauf.rechts, lauf.unten))
        return false;
    if (lauf.bildschirm) {
        if (record)
            anzeigefarbeermitteln(position, *record, l.farbe);
        else
            anzeigefarbeermitteln(position, l.farbe);
        if (bildaufbau.blinkphase == 1)
            l.farbe = 0xFFFFFF;
    } else {
        l.stil = linienstilwert(gespeichert);
        objektfarbelesen(position, l.farbe);
    }
    l.stift = stiftwert(stiftbyte);
    return true;
}

bool endenzeichnen(const Linienauftrag &l)
{
    return (l.anfang != 0 || l.ende != 0) && !markerpunktmarke(l.anfang);
}

// The line as one segment for Leinwand::farbstrecken, when the painter would
// draw nothing else.
bool liniealsstrecke(const Linienauftrag &l, Duennstifte &stifte, Farbstrecke &strecke)
{
    if ((l.stil >= 60 && l.stil <= 69) || endenzeichnen(l) ||
        !einfachestrecke(l.stift, l.x1, l.y1, l.x2, l.y2, l.stil, l.anfang, stifte, strecke.a, strecke.b))
        return false;
    strecke.farbe = l.farbe;
    return true;
}

void liniezeichnen(const Lauf &lauf, const Linienauftrag &l)
{
    if (l.stil >= 60 && l.stil <= 69) {
        // Infinite construction line: cut to the target, pen 0.
        Punkt a{l.x1, l.y1}, b{l.x2, l.y2};
        const double oben = -lauf.zeilenversatz;
        geradezuschneiden(a, b, {0, oben, double(lauf.zielbreite), oben + lauf.zielhoehe});
        linieausgeben(lauf.leinwand, 0, a.x, a.y, b.x, b.y, l.stil, l.farbe);
        return;
    }
    linieausgeben(lauf.leinwand, l.stift, l.x1, l.y1, l.x2, l.y2, l.stil, l.farbe);
    if (endenzeichnen(l))
        linienendenzeichnen(lauf.leinwand, l.stift, l.x1, l.y1, l.x2, l.y2, l.anfang, l.ende, l.farbe);
}

// Kind 2 (arc, circle, ellipse). The radii and angles go through the shared
// arc variables; the radii hold pixels afterwards.
void bogenmalen(const Lauf &lauf, int32_t position)
{
    double mittex = 0, mittey = 0;
    bogenlesen(position, mittex, mittey, global.radiusx, global.radiusy, global.startwinkel, global.endwinkel,
               global.bogendrehwinkel);
    mittex = pixelx(lauf, mittex);
    mittey = pixely(lauf, mittey);
    global.radiusx /= lauf.massstab;
    global.radiusy /= lauf.massstab;
    if (!endlich(mittex, mittey) || !endlich(global.radiusx, global.radiusy))
        return;
    if (!bogensichtbarpruefen(lauf.links, lauf.oben, mittex, mittey, global.radiusx, global.radiusy, lauf.rechts,
                              lauf.unten))
        return;
    const int16_t stil = stilholen(lauf, position);
    const uint32_t farbe = farbeholen(lauf, position);
    const int16_t stift = stiftlesen(position);
    Fuellung fuellung;
    if (stil < 0) {
        fuellunglesen(position, fuellung);
        fuellung.transparenz = transparenzlesen(position);
        transparenzregeln(lauf, position, fuellung.transparenz);
        texturregeln(position);
    }
    const double rx = global.radiusx, ry = global.radiusy;
    const float s = global.startwinkel, e = global.endwinkel, d = global.bogendrehwinkel;
    figurmalen(stil, farbe, fuellung,
               [&](int16_t st, uint32_t fa, const QString &name, uint8_t rand, uint32_t randfarbe, uint8_t tr, bool) {
                   bogenzeichnen(lauf.leinwand, stift, mittex, mittey, rx, ry, s, e, d, st, fa, name, rand,
                                 randfarbe, tr);
               });
}

// The point buffer 1..anzahl from drawing units to pixels; false when a
// point is not a finite number.
bool punktpufferumrechnen(const Lauf &lauf, int32_t anzahl)
{
    bool gut = true;
    for (int32_t i = 1; i <= anzahl; ++i) {
        speicher.punktex[i] = pixelx(lauf, speicher.punktex[i]);
        speicher.punktey[i] = pixely(lauf, speicher.punktey[i]);
        gut = gut && endlich(speicher.punktex[i], speicher.punktey[i]);
    }
    return gut;
}

// The segments of a polygon outline that are drawn: a segment is left out
// when the outline also runs along it in the opposite direction (the anchor
// lines joining holes to the outline; a zero-length segment is its own
// reverse). Exact comparison, found by sorting instead of pairwise.
std::vector<uint8_t> ankerliniensuchen(const std::vector<double> &x, const std::vector<double> &y)
{
    const size_t anzahl = x.size();
    std::vector<uint8_t> auslassen(anzahl, 0);
    if (anzahl < 2)
        return auslassen;
    using Schluessel = std::array<double, 4>;
    // -0.0 and 0.0 compare equal: both become 0.0.
    auto schluessel = [&](size_t a, size_t b) {
        return Schluessel{x[a] + 0.0, y[a] + 0.0, x[b] + 0.0, y[b] + 0.0};
    };
    auto gueltig = [](const Schluessel &s) {
        return std::isfinite(s[0]) && std::isfinite(s[1]) && std::isfinite(s[2]) && std::isfinite(s[3]);
    };
    std::vector<Schluessel> segmente;
    segmente.reserve(anzahl - 1);
    for (size_t k = 0; k + 1 < anzahl; ++k) {
        const Schluessel s = schluessel(k, k + 1);
        if (gueltig(s))
            segmente.push_back(s);
    }
    std::sort(segmente.begin(), segmente.end());
    for (size_t k = 0; k + 1 < anzahl; ++k) {
        const Schluessel umgekehrt = schluessel(k + 1, k);
        if (gueltig(umgekehrt) && std::binary_search(segmente.begin(), segmente.end(), umgekehrt))
            auslassen[k] = 1;
    }
    return auslassen;
}

// Kind 3 (polygon).
void polygonmalen(const Lauf &lauf, int32_t position)
{
    uint16_t anzahl = 0;
    polygonpunktelesen(position, anzahl);
    const uint8_t anfang = global.pfeilanfang;
    const uint8_t ende = global.pfeilende;
    if (anzahl == 0 || !punktpufferumrechnen(lauf, anzahl))
        return;
    if (bildaufbau.objektzeichnenaus != 1 &&
        !punktlistesichtbarpruefen(anzahl, lauf.links, lauf.oben, lauf.rechts, lauf.unten))
        return;
    const int16_t stil = stilholen(lauf, position);
    const uint32_t farbe = farbeholen(lauf, position);
    const int16_t stift = stiftlesen(position);
    Fuellung fuellung;
    fuellunglesen(position, fuellung);
    fuellung.transparenz = transparenzlesen(position);
    const bool ankerlinienzeigen = global.funktion == 144 && bildaufbau.ankerlinienanzeigen == 1;
    if (ankerlinienzeigen)
        fuellung.rand = 1;
    transparenzregeln(lauf, position, fuellung.transparenz);
    texturregeln(position);

    // The outline, kept apart from the point buffer, which the filler may use.
    const std::vector<double> x(speicher.punktex.data() + 1, speicher.punktex.data() + 1 + anzahl);
    const std::vector<double> y(speicher.punktey.data() + 1, speicher.punktey.data() + 1 + anzahl);
    const std::vector<uint8_t> auslassen =
        ankerlinienzeigen ? std::vector<uint8_t>(anzahl, 0) : ankerliniensuchen(x, y);

    if (stil >= 0) {
        for (size_t k = 0; k + 1 < x.size(); ++k) {
            if (auslassen[k])
                continue;
            // The line painter consumes the two-colour flag: every segment gets it.
            const Leihgabe zweifarbig(objektfarben.ausgabezweifarbig);
            linieausgeben(lauf.leinwand, stift, x[k], y[k], x[k + 1], y[k + 1], stil, farbe);
        }
        if ((anfang != 0 || ende != 0) && !markerpunktmarke(anfang) && x.size() >= 2) {
            const size_t l = x.size() - 1;
            linienendenzeichnen(lauf.leinwand, stift, x[0], y[0], x[1], y[1], anfang, 0, farbe);
            linienendenzeichnen(lauf.leinwand, stift, x[l - 1], y[l - 1], x[l], y[l], 0, ende, farbe);
        }
        objektfarben.ausgabezweifarbig = 0;
        return;
    }
    if (fuellungsichtbarpruefen(stil, fuellung.schraffurname))
        flaechefuellen(lauf.leinwand, anzahl, stift, stil, farbe, fuellung.schraffurname, 0, fuellung.randfarbe,
                       fuellung.transparenz);
    if (fuellung.rand == 1) {
        for (size_t k = 0; k + 1 < x.size(); ++k)
            if (!auslassen[k])
                linieausgeben(lauf.leinwand, stift, x[k], y[k], x[k + 1], y[k + 1], randstil(stil),
                              fuellung.randfarbe);
    }
}

// The line style, colour, pen and fill of a curve (spline, Bezier): fill and
// texture for the filled styles only, the transparency for every style.
struct Kurvenwerte
{
    int16_t stil;
    uint32_t farbe;
    int16_t stift;
    Fuellung fuellung;
};

Kurvenwerte kurvenwerteholen(const Lauf &lauf, int32_t position)
{
    const int16_t stil = stilholen(lauf, position);
    Kurvenwerte k{stil, farbeholen(lauf, position), stiftlesen(position), {}};
    Fuellung &fuellung = k.fuellung;
    if (stil < 0)
        fuellunglesen(position, fuellung);
    fuellung.transparenz = transparenzlesen(position);
    transparenzregeln(lauf, position, fuellung.transparenz);
    if (stil < 0)
        texturregeln(position);
    return k;
}

// Kind 5 (spline).
void splinemalen(const Lauf &lauf, int32_t position)
{
    uint16_t anzahl = 0;
    auto punktelesen = [&]() {
        polygonpunkteholen(position, anzahl);
        splineartlesen(position, global.splineart);
        return anzahl > 0 && punktpufferumrechnen(lauf, anzahl);
    };
    if (!punktelesen())
        return;
    if (!punktlistesichtbarpruefen(anzahl, lauf.links, lauf.oben, lauf.rechts, lauf.unten))
        return;
    const Kurvenwerte k = kurvenwerteholen(lauf, position);
    figurmalen(k.stil, k.farbe, k.fuellung,
               [&](int16_t st, uint32_t fa, const QString &name, uint8_t rand, uint32_t randfarbe, uint8_t tr,
                   bool nachfuellung) {
                   // The curve painter overwrote the point buffer with the filled outline.
                   if (nachfuellung && !punktelesen())
                       return;
                   kurvelistezeichnen(&lauf.leinwand, anzahl, 3, k.stift, st, fa, name, rand, randfarbe, tr,
                                      global.splineart);
               });
}

// Kind 4 (Bézier curve). The control points pass through the shared points.
void beziermalen(const Lauf &lauf, int32_t position)
{
    double x1 = 0, y1 = 0, x4 = 0, y4 = 0;
    bezierpunktelesen(position, x1, y1, global.fangpunktx, global.fangpunkty, global.punkt3x, global.punkt3y, x4,
                      y4);
    x1 = pixelx(lauf, x1);
    y1 = pixely(lauf, y1);
    global.fangpunktx = pixelx(lauf, global.fangpunktx);
    global.fangpunkty = pixely(lauf, global.fangpunkty);
    global.punkt3x = pixelx(lauf, global.punkt3x);
    global.punkt3y = pixely(lauf, global.punkt3y);
    x4 = pixelx(lauf, x4);
    y4 = pixely(lauf, y4);
    const double x2 = global.fangpunktx, y2 = global.fangpunkty, x3 = global.punkt3x, y3 = global.punkt3y;
    if (!endlich(x1, y1) || !endlich(x2, y2) || !endlich(x3, y3) || !endlich(x4, y4))
        return;
    if (!beziersichtbarpruefen(lauf.links, lauf.oben, x1, y1, x2, y2, x3, y3, x4, y4, lauf.rechts, lauf.unten))
        return;
    const Kurvenwerte k = kurvenwerteholen(lauf, position);
    figurmalen(k.stil, k.farbe, k.fuellung,
               [&](int16_t st, uint32_t fa, const QString &name, uint8_t rand, uint32_t randfarbe, uint8_t tr, bool) {
                   bezierzeichnen(&lauf.leinwand, k.stift, x1, y1, x2, y2, x3, y3, x4, y4, st, fa, name, rand,
                                  randfarbe, tr);
               });
}

// Kind 6 (gradient polygon): the painter of its type, or the transparent
// one, which mixes the gradient into the canvas.
void verlaufmalen(const Lauf &lauf, int32_t position)
{
    bildaufbau.texturnummer = 0;
    uint16_t anzahl = 0;
    polygonpunktelesen(position, anzahl);
    if (anzahl == 0 || !punktpufferumrechnen(lauf, anzahl))
        return;
    if (!punktlistesichtbarpruefen(anzahl, lauf.links, lauf.oben, lauf.rechts, lauf.unten))
        return;
    uint32_t farbe1 = 0, farbe2 = 0;
    if (lauf.bildschirm)
        verlauffarbenermitteln(position, farbe1, farbe2);
    else
        verlauffarbenlesen(position, farbe1, farbe2);
    uint8_t art = 0;
    verlaufartlesen(position, art, verlaufmaler.verlaufhls, verlaufmaler.verlaufgegenuhrzeigersinn);
    uint8_t transparenz = transparenzlesen(position);
    transparenzregeln(lauf, position, transparenz);
    uint16_t teilanzahl = 0;
    if (art == 7)
        teilpunktzahllesen(position, teilanzahl);
    if (transparenz == 0)
        verlaufzeichnen(lauf.leinwand, art, anzahl, teilanzahl, farbe1, farbe2);
    else
        transparenzverlaufzeichnen(lauf.leinwand, art, anzahl, teilanzahl, farbe1, farbe2, transparenz);
}

// The unit settings a dimension's layer may switch, put back afterwards.
struct Einheitstand
{
    Leihgabe<uint8_t> einheit{global.einheit};
    Leihgabe<QString> einheitenname{global.einheitenname};
    Leihgabe<double> einheitenfaktor{global.einheitenfaktor};
    Leihgabe<uint8_t> nachkommastellen{massstatus.nachkommastellen};
    Leihgabe<uint8_t> einheitanzeigen{massstatus.einheitanzeigen};
    ~Einheitstand() { bemassung.planteileinheitaktiv = 0; }
};

// The layer's packed unit byte: 128 shows the unit name, 64/32/16 give three,
// two or one decimals, the rest is the position in the unit list plus one.
void planteileinheitsetzen(uint8_t planteil)
{
    bemassung.planteileinheitaktiv = 0;
    if (planteil < 1 || planteil > planteilmaximum)
        return;
    unsigned u = global.planteileinheit[planteil];
    if (u == 0)
        return;
    bemassung.planteileinheitaktiv = 1;
    massstatus.einheitanzeigen = u > 128 ? 1 : 0;
    if (u > 128)
        u -= 128;
    if (u > 64) {
        massstatus.nachkommastellen = 3;
        u -= 64;
    } else if (u > 32) {
        massstatus.nachkommastellen = 2;
        u -= 32;
    } else if (u > 16) {
        massstatus.nachkommastellen = 1;
        u -= 16;
    } else {
        massstatus.nachkommastellen = 0;
    }
    struct Einheit
    {
        uint8_t code;
        double faktor;
        const char *name;
    };
    // In the order of the drawing options' unit list: feet after yard.
    static constexpr Einheit einheiten[] = {
        {1, 1.0, "mm"},        {2, 0.1, "cm"},        {3, 0.001, "m"},          {4, 1e-06, "km"},
        {5, 0.03937, "Inch"},  {7, 0.001094, "Yard"}, {6, 0.0032786, "Feet"}, {8, 5.399568e-07, "Miles"},
    };
    if (u >= 1 && u <= std::size(einheiten)) {
        const Einheit &e = einheiten[u - 1];
        global.einheit = e.code;
        global.einheitenfaktor = e.faktor;
        global.einheitenname = QString::fromLatin1(e.name);
    }
}

// Kind 7: loaded into the dimension style with the layer's unit, converted to
// pixels and handed to the painter of its type.
void bemassungmalen(const Lauf &lauf, int32_t position)
{
    const Einheitstand stand;
    planteileinheitsetzen(planteillesen(position));
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
    uint8_t typ = 255;
    bemassungberechnen(position, static_cast<int32_t>(lauf.ursprungx), static_cast<int32_t>(lauf.ursprungy), x1,
                       y1, x2, y2, x3, y3, x4, y4, typ);
    masshintergrundlesen(position, massmaler.hintergrundfarbe);
    bemassung.planteileinheitaktiv = 0;
    const double ebenenmassstab = bildaufbau.figurmassstab;
    const uint32_t farbe = farbeholen(lauf, position);
    const int16_t stift = stiftlesen(position);
    x1 = pixelx(lauf, x1), y1 = pixely(lauf, y1);
    x2 = pixelx(lauf, x2), y2 = pixely(lauf, y2);
    x3 = pixelx(lauf, x3), y3 = pixely(lauf, y3);
    if (typ == 10) {
        // The fourth value of the angle with symbol is a length.
        x4 /= lauf.massstab, y4 /= lauf.massstab;
    } else {
        x4 = pixelx(lauf, x4), y4 = pixely(lauf, y4);
    }
    massstatus.textx /= lauf.massstab;
    massstatus.texty /= lauf.massstab;
    // A text placed by hand sits where it does in the whole picture.
    if (massstatus.textx != 0 || massstatus.texty != 0)
        massstatus.texty -= lauf.zeilenversatz;
    if (!endlich(x1, y1) || !endlich(x2, y2) || !endlich(x3, y3) || !endlich(x4, y4) ||
        !endlich(massstatus.textx, massstatus.texty))
        return;
    if (lauf.ziel != Zeichenziel::drucker && bildaufbau.objektzeichnenaus == 0 &&
        !streckesichtbarpruefen(lauf.links, lauf.oben, x1, y1, x2, y2, lauf.rechts, lauf.unten) &&
        !streckesichtbarpruefen(lauf.links, lauf.oben, x3, y3, x3, y3, lauf.rechts, lauf.unten))
        return;
    // Every dimension painter takes the same values; other types are not painted.
    void (*maler)(Leinwand &, uint8_t, double, double, double, double, double, double, double, double, int16_t,
                  uint32_t, double, double) = nullptr;
    switch (typ) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
        maler = streckenbemassungzeichnen;
        break;
    case 7:
    case 8:
    case 9:
        maler = masspfeilzeichnen;
        break;
    case 12:
    case 13:
        kotenbezuglesen(position, massmaler.kotenbezug);
        maler = hoehenkotezeichnen;
        break;
    case 10:
        maler = winkelsymbolbemassungzeichnen;
        break;
    case 11:
        maler = bogenlaengenbemassungzeichnen;
        break;
    case 14:
        maler = winkelbogenbemassungzeichnen;
        break;
    default:
        return;
    }
    maler(lauf.leinwand, typ, x1, y1, x2, y2, x3, y3, x4, y4, stift, farbe, ebenenmassstab, lauf.massstab);
}

// Kinds 17 (text) and 18 (comment).
void textmalen(const Lauf &lauf, int32_t position)
{
    bildaufbau.textplanteil = planteillesen(position);
    bildaufbau.textfolie = folielesen(position);
    uint32_t farbe = 0, zweitfarbe = 0;
    if (lauf.bildschirm)
        verlauffarbenermitteln(position, farbe, zweitfarbe);
    else
        verlauffarbenlesen(position, farbe, zweitfarbe);
    QString schriftname;
    float hoehe = 0, breite = 0, winkel = 0;
    uint8_t ausrichtung = 0;
    textattributelesen(position, schriftname, hoehe, breite, winkel, ausrichtung, textmaler.textfarbverlauf,
                       textmaler.text3deffekt, textmaler.text3dtiefe, textmaler.textzeilenabstand);
    // A text without a face is a damaged record.
    if (schriftname.isEmpty())
        return;
    double x = 0, y = 0;
    uint8_t zeilenanzahl = 0;
    textzeilenlesen(position, x, y, zeilenanzahl);
    bildaufbau.textpositionx = x;
    bildaufbau.textpositiony = y;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    textumrisslesen(position, x1, y1, x2, y2, global.fangpunktx, global.fangpunkty, global.punkt3x,
                    global.punkt3y);
    x = pixelx(lauf, x);
    y = pixely(lauf, y);
    const std::array<double, 8> ecken = {pixelx(lauf, x1),           pixely(lauf, y1),
                                         pixelx(lauf, x2),           pixely(lauf, y2),
                                         pixelx(lauf, global.fangpunktx), pixely(lauf, global.fangpunkty),
                                         pixelx(lauf, global.punkt3x),    pixely(lauf, global.punkt3y)};
    for (int k = 0; k < 4; ++k) {
        speicher.punktex[k + 1] = ecken[2 * k];
        speicher.punktey[k + 1] = ecken[2 * k + 1];
    }
    const float pixelhoehe = static_cast<float>(hoehe / lauf.massstab);
    const double pixelbreite = breite / lauf.massstab;
    if (!endlich(x, y) || !std::all_of(ecken.begin(), ecken.end(), [](double w) { return std::isfinite(w); }))
        return;
    if (lauf.ziel != Zeichenziel::drucker && bildaufbau.objektzeichnenaus == 0 &&
        !punktlistesichtbarpruefen(4, lauf.links, lauf.oben, lauf.rechts, lauf.unten))
        return;
    DrawTextObject(lauf.leinwand, zeilenanzahl, x, y, ecken[0], ecken[1], ecken[2], ecken[3], ecken[4], ecken[5],
                   ecken[6], ecken[7], pixelbreite, ausrichtung, schriftname, pixelhoehe, winkel, farbe,
                   zweitfarbe, textmaler.textfarbverlauf, lauf.ziel);
}

// --- Pictures and metafiles ---------------------------------------------------

// The three corners of a picture or metafile in pixels (and the fourth, c4 =
// c3 + c2 - c1); false when the parallelogram lies outside the clip
// rectangle or a corner is not a number.
struct Bildecken
{
    double x1, y1, x2, y2, x3, y3;
};
bool bildeckenholen(const Lauf &lauf, Bildecken &c)
{
    c.x1 = pixelx(lauf, c.x1);
    c.y1 = pixely(lauf, c.y1);
    c.x2 = pixelx(lauf, c.x2);
    c.y2 = pixely(lauf, c.y2);
    c.x3 = pixelx(lauf, c.x3);
    c.y3 = pixely(lauf, c.y3);
    if (!endlich(c.x1, c.y1) || !endlich(c.x2, c.y2) || !endlich(c.x3, c.y3))
        return false;
    return !bildausserhalbpruefen(lauf.links, lauf.oben, lauf.rechts, lauf.unten, c.x1, c.y1, c.x2, c.y2, c.x3,
                                  c.y3, c.x3 + c.x2 - c.x1, c.y3 + c.y2 - c.y1);
}

// Kinds 16 and 39. A picture that does not decode shows its frame.
void bildmalen(const Lauf &lauf, int32_t position)
{
    if (bildaufbau.bitmapsausblenden == 1)
        return;
    Bildecken c{};
    bitmappositionlesen(position, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3);
    if (!bildeckenholen(lauf, c))
        return;
    QImage bild;
    uint8_t transparent = 0;
    if (!bitmapbildlesen(position, bild, transparent) || bild.isNull()) {
        bildrahmenzeichnen(lauf.leinwand, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3);
        return;
    }
    DrawBitmapObject(lauf.leinwand, lauf.ziel, position, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, bild, transparent);
}

// Kind 38. An axis-parallel metafile is played into its rectangle (on the
// screen a selected one through a white picture of its visible part, tinted
// and drawn with the tinted white transparent); a turned or sheared one is
// played into a white picture of its side lengths, at most 3200 x 3200
// pixels, which the picture painter maps onto the parallelogram with white
// transparent. A metafile that does not decode shows its frame.
void metafilemalen(const Lauf &lauf, int32_t position)
{
    Bildecken c{};
    QByteArray daten;
    metafilelesen(position, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, daten);
    if (!bildeckenholen(lauf, c))
        return;
    if (!metafilekopflesen(daten)) {
        bildrahmenzeichnen(lauf.leinwand, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3);
        return;
    }
    constexpr uint32_t weiss = 0xFFFFFF;
    if (runden(c.y1) == runden(c.y2) && runden(c.x1) == runden(c.x3)) {
        const Pixelrechteck ziel{pixelrunden(c.x1), pixelrunden(c.y1), pixelrunden(c.x2), pixelrunden(c.y3)};
        const bool einfaerben = lauf.bildschirm && position <= speicher.objektanzahl &&
                                speicher.objektmarkiert[position] == 1 && global.markierungsfarbe >= 0 &&
                                global.markierungsfarbe < 3;
        if (!einfaerben) {
            metafileabspielen(lauf.leinwand, daten, ziel);
            return;
        }
        const Pixelrechteck sichtbar{std::max(std::min(ziel.links, ziel.rechts), 0),
                                     std::max(std::min(ziel.oben, ziel.unten), 0),
                                     std::min(std::max(ziel.links, ziel.rechts), lauf.leinwand.breite()),
                                     std::min(std::max(ziel.oben, ziel.unten), lauf.leinwand.hoehe())};
        if (sichtbar.leer())
            return;
        QImage stueck(int(sichtbar.breite()), int(sichtbar.hoehe()), QImage::Format_RGB32);
        QImage schluessel(1, 1, QImage::Format_RGB32);
        if (stueck.isNull())
            return;
        stueck.fill(Qt::white);
        schluessel.fill(Qt::white);
        {
            Leinwandbild stueckleinwand(&stueck);
            metafileabspielen(stueckleinwand, daten,
                              Pixelrechteck{ziel.links - sichtbar.links, ziel.oben - sichtbar.oben,
                                            ziel.rechts - sichtbar.links, ziel.unten - sichtbar.oben});
        }
        bildeinfaerben(stueck);
        bildeinfaerben(schluessel);
        lauf.leinwand.bildtransparentkopieren(sichtbar.links, sichtbar.oben, stueck.width(), stueck.height(), stueck,
                                              0, 0, stueck.width(), stueck.height(),
                                              qrgbinfarbe(schluessel.pixel(0, 0) & 0xFFFFFFu));
        return;
    }
    constexpr double hoechstens = 3200;
    const double breite = std::min(std::hypot(c.x2 - c.x1, c.y2 - c.y1), hoechstens);
    const double hoehe = std::min(std::hypot(c.x3 - c.x1, c.y3 - c.y1), hoechstens);
    const int b = int(std::max<int64_t>(runden(breite), 1)), h = int(std::max<int64_t>(runden(hoehe), 1));
    QImage bild(b, h, QImage::Format_RGB32);
    if (bild.isNull()) {
        bildrahmenzeichnen(lauf.leinwand, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3);
        return;
    }
    bild.fill(Qt::white);
    {
        Leinwandbild bildleinwand(&bild);
        metafileabspielen(bildleinwand, daten, Pixelrechteck{0, 0, b, h});
    }
    DrawBitmapObject(lauf.leinwand, lauf.ziel, position, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, bild, 1, weiss);
}

// One entry by its kind; lines (1, 12) the walk reads itself.
void eintragmalen(const Lauf &lauf, int32_t position, uint8_t typ)
{
    switch (typ) {
    case 2: bogenmalen(lauf, position); break;
    case 7: bemassungmalen(lauf, position); break;
    case 3: polygonmalen(lauf, position); break;
    case 16:
    case 39: bildmalen(lauf, position); break;
    case 38: metafilemalen(lauf, position); break;
    case 6: verlaufmalen(lauf, position); break;
    case 5: splinemalen(lauf, position); break;
    case 4: beziermalen(lauf, position); break;
    case 17:
    case 18: textmalen(lauf, position); break;
    default:
        // Group brackets (8, 9), wall sides as placed (11) and unknown kinds
        // paint nothing.
        break;
    }
}

// The scale of the entry's layer, the drawing's where the layer has none. A
// layer byte outside 1..250 counts as layer 1. gelesen is the layer the draw
// test read, 0 when it read none.
double figurmassstabermitteln(int32_t position, uint8_t gelesen, double zeichnungsmassstab)
{
    uint8_t planteil = gelesen != 0 ? gelesen : planteillesen(position);
    if (planteil < 1 || planteil > planteilmaximum)
        planteil = 1;
    const double massstab = global.planteilmassstab[planteil];
    return massstab != 0.0 ? massstab : zeichnungsmassstab;
}

// The shared values a painter may have left half-changed.
void gemeinsamewertezuruecksetzen(const Lauf &lauf)
{
    objektfarben.ausgabezweifarbig = 0;
    global.kurvennurberechnen = 0;
    kurvenmaler.vorschaumodus = lauf.vorschaumodus;
    bildaufbau.texturnummer = 0;
}

} // namespace


void stiftpixelbreitenfuellen(double massstab)
{
    auto &b = bildaufbau.stiftpixelbreiten;
    const int32_t mindestens = bildaufbau.druckhochaufloesend == 1 ? 3 : 0;
    b[0] = bildaufbau.druckhochaufloesend == 1 ? 3 : 1;
    for (int stift = 1; stift <= 24; ++stift)
        b[stift] = std::max(mindestens, pixelbreite(global.stiftbreiten[stift] / massstab));
    for (int stift = 101; stift <= stiftpixelmaximum; ++stift)
        b[stift] = std::max(mindestens, pixelbreite(global.stiftbreiten[stift] / global.massstab / massstab));
}

void bildaufbauen(Leinwand &leinwand, Zeichenziel ziel, int32_t erster, int32_t letzter, int32_t ursprungx,
                  int32_t ursprungy, int32_t zielbreite, int32_t zielhoehe, int32_t cliplinks, int32_t clipoben,
                  int32_t cliprechts, int32_t clipunten, double massstab, double zeichnungsmassstab,
                  int32_t zeilenversatz)
{
    if (renderlaeuft)
        return;
    renderlaeuft = true;
    struct Laufende
    {
        ~Laufende()
        {
            renderlaeuft = false;
            darstellbarkeit.bildoben = 0;
        }
    } laufende;
    const Lauf lauf{leinwand,
                    ziel,
                    ziel == Zeichenziel::rueckpuffer || ziel == Zeichenziel::zeichenflaeche,
                    static_cast<double>(ursprungx),
                    static_cast<double>(ursprungy),
                    massstab,
                    static_cast<double>(zeilenversatz),
                    zielbreite,
                    zielhoehe,
                    cliplinks,
                    clipoben,
                    cliprechts,
                    clipunten,
                    kurvenmaler.vorschaumodus};

    // Set-up.
    freihandmalereinrichten();
    darstellbarkeit.ausgabemassstab = massstab;
    bildaufbau.zeichenziel = ziel;
    schraffurenvergessen();
    attributzugriff.zeichenlauf = 1;
    if (bildaufbau.bildaufbaustart > 1)
        erster = bildaufbau.bildaufbaustart;
    // The drawing order ends at objektanzahl; entry 0 is none.
    const int32_t anfang = std::max(erster, 1);
    const int32_t schluss = std::min(letzter, speicher.objektanzahl);
    const bool bereich = erster != letzter;
    const bool transparenzmoeglich =
        bereich || (anfang == schluss && transparenzlesen(anfang) != 0);
    if (transparenzmoeglich)
        transparenzbildanlegen(lauf);
    // A scale that is not a positive number gives no pixels: nothing is walked.
    const bool massstabgueltig = std::isfinite(massstab) && massstab > 0;
    if (massstabgueltig)
        stiftpixelbreitenfuellen(massstab);
    bildaufbau.bildmassstab = massstab;
    darstellbarkeit.bildbreite = zielbreite;
    darstellbarkeit.bildhoehe = zielhoehe;
    darstellbarkeit.bildoben = -zeilenversatz;
    darstellbarkeitzuruecksetzen();
    global.kurvennurberechnen = 0;
    const int64_t fortschrittschritt = runden((static_cast<double>(letzter) - erster) / 5.0);

    // Walk: every entry, or in the same order only the candidates of the
    // spatial index, which passes by the lines the clip test below would
    // reject (the rectangle widened by two pixels against rounding).
    static std::vector<int32_t> kandidaten;
    const bool mitindex =
        massstabgueltig && bereich && ziel != Zeichenziel::drucker &&
        raumindexkandidaten({ursprungx + (cliplinks - 2) * massstab,
                             ursprungy + (double(clipoben) + zeilenversatz - 2) * massstab,
                             ursprungx + (cliprechts + 2) * massstab,
                             ursprungy + (double(clipunten) + zeilenversatz + 2) * massstab},
                            anfang, schluss, kandidaten);
    const int32_t schritte = mitindex ? int32_t(kandidaten.size()) : schluss - anfang + 1;
    int64_t gezeichnet = 0;
    int64_t letzterprozent = 0;
    bool fortschrittsichtbar = false;
    // The percentage of entry i grows with i: the entry from which it
    // exceeds the last one reported is found by halving, so the walk asks
    // only that (the first at or after von; schluss + 1 when none).
    const bool fortschrittmelden = bereich && bildaufbau.objektzeichnenaus == 0;
    const auto prozentbei = [&](int64_t j) { return runden(static_cast<double>(j) / letzter * 100.0); };
    const auto prozentgrenze = [&](int64_t von) {
        int64_t bis = int64_t(schluss) + 1;
        while (von < bis) {
            const int64_t mitte = von + (bis - von) / 2;
            if (prozentbei(mitte) > letzterprozent)
                bis = mitte;
            else
                von = mitte + 1;
        }
        return von;
    };
    int64_t naechsterprozent = fortschrittmelden ? prozentgrenze(anfang) : 0;
    // The canvas state an entry found, for when its painter fails: taken
    // again only when the state has changed since (entries that are culled or
    // leave the state alone cost no copy).
    std::optional<Leinwandstand> stand;
    uint64_t standnummer = 0;
    // Lines that are one plain segment each are collected and drawn together
    // (Leinwand::farbstrecken) where the canvas draws them in bulk: before
    // any other entry paints and before the picture is shown, so the drawing
    // order holds. A batch is emptied also when its drawing fails.
    const bool sammeln = leinwand.farbstreckengebuendelt();
    // The draw test of plain lines and the pens that draw them one pixel
    // wide, with their answers kept from line to line until something else
    // runs.
    Liniendarstellbarkeit liniendarstellbarkeit;
    Duennstifte duennstifte;
    const auto vergessen = [&] {
        liniendarstellbarkeit.vergessen();
        duennstifte.vergessen();
    };
    // Its memory taken at once: growing by doubling would hold the old
    // buffer beside the new one.
    static std::vector<Farbstrecke> strecken;
    strecken.clear();
    if (sammeln)
        strecken.reserve(streckenhoechstzahl);
    const auto streckenzeichnen = [&] {
        if (strecken.empty())
            return;
        struct Leeren
        {
            std::vector<Farbstrecke> &v;
            ~Leeren() { v.clear(); }
        } leeren{strecken};
        leinwand.farbstrecken(strecken);
    };
    for (int32_t k = 0; massstabgueltig && k < schritte; ++k) {
        const int32_t i = mitindex ? kandidaten[std::size_t(k)] : anfang + k;
        if (mitindex) {
            // The candidates lie scattered: their data is fetched ahead.
            if (k + 12 < schritte)
                eintragvorholen(kandidaten[std::size_t(k + 12)]);
            if (k + 6 < schritte)
                recordzeigervorholen(kandidaten[std::size_t(k + 6)]);
            if (k + 3 < schritte)
                recordvorholen(kandidaten[std::size_t(k + 3)]);
        }
        bool gesichert = false; // stand holds the state this entry found
        try {
            if (fortschrittmelden && i >= naechsterprozent) {
                const int64_t prozent = prozentbei(i);
                // The progress bar does not read the picture: the lines
                // collected so far stay collected.
                if (!fortschrittsichtbar) {
                    meldewege().fortschritt->fortschrittbeginnen();
                    fortschrittsichtbar = true;
                }
                meldewege().fortschritt->bildaufbaufortschrittsetzen(static_cast<int32_t>(prozent));
                letzterprozent = prozent;
                naechsterprozent = prozentgrenze(int64_t(i) + 1);
                vergessen();
            }
            // A line's record is read once, for the draw test and the line.
            const uint8_t typ = speicher.objekttyp[i];
            const bool linie = typ == 1 || typ == 12;
            const tliniendaten *record = linie ? recordansehen<tliniendaten>(i) : nullptr;
            uint8_t planteil = 0;
            Liniendarstellbarkeit::Antwort antwort = Liniendarstellbarkeit::offen;
            if (linie)
                antwort = liniendarstellbarkeit.entscheiden(i, typ, record, ziel, planteil);
            if (antwort == Liniendarstellbarkeit::offen)
                antwort = darstellbarkeitpruefen(i, ziel, planteil) ? Liniendarstellbarkeit::ja
                                                                    : Liniendarstellbarkeit::nein;
            if (antwort == Liniendarstellbarkeit::nein)
                continue;
            ++gezeichnet;
            if (lauf.bildschirm)
                zeichenvermerksetzen(i, 1);
            bildaufbau.texturnummer = 0;
            bildaufbau.figurmassstab = figurmassstabermitteln(i, planteil, zeichnungsmassstab);
            Linienauftrag auftrag;
            Farbstrecke strecke;
            if (linie && !linielesen(lauf, i, record, auftrag)) {
                // culled
            } else if (linie && sammeln && liniealsstrecke(auftrag, duennstifte, strecke)) {
                strecken.push_back(strecke);
                if (strecken.size() >= streckenhoechstzahl)
                    streckenzeichnen();
            } else {
                streckenzeichnen();
                // The painter may change what the layer answers read.
                vergessen();
                if (!stand || standnummer != leinwand.zustandsnummer()) {
                    stand.emplace(leinwand);
                    standnummer = leinwand.zustandsnummer();
                }
                gesichert = true;
                if (linie)
                    liniezeichnen(lauf, auftrag);
                else
                    eintragmalen(lauf, i, typ);
            }
            if (bereich && gezeichnet > fortschrittschritt) {
                if (ziel == Zeichenziel::rueckpuffer) {
                    streckenzeichnen();
                    meldewege().fortschritt->rueckpufferzeigen();
                    vergessen();
                }
                gezeichnet = 0;
            }
        } catch (...) {
            // The entry stays as far as it got; the next one starts from the
            // state this one found.
            if (gesichert)
                stand->zurueckschreiben(leinwand);
            gemeinsamewertezuruecksetzen(lauf);
        }
    }
    try {
        streckenzeichnen();
    } catch (...) {
        gemeinsamewertezuruecksetzen(lauf);
    }

    // Finish.
    bildaufbau.transparenzbild = QImage();
    if (ziel == Zeichenziel::rueckpuffer) {
        leinwand.stiftsetzen(Stift{0, 1, Stiftstil::durchgezogen, Stiftmodus::kopieren});
        Pinsel pinsel;
        pinsel.farbe = 0xFFFFFF;
        pinsel.stil = Pinselstil::leer;
        leinwand.pinselsetzen(pinsel);
        leinwand.rechteck(0, 0, leinwand.breite(), leinwand.hoehe());
    }
    if (bereich)
        meldewege().fortschritt->fortschrittbeenden();
    attributzugriff.zeichenlauf = 0;
    darstellbarkeit.ausgabemassstab = 0;
    bildaufbau.zeichenziel = Zeichenziel::sonstiges;
}
