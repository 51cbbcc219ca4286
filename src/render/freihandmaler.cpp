#include "render/freihandmaler.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <typeinfo>

#include "geometrie/winkel.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leihgabe.h"
#include "platform/leinwand.h"
#include "platform/runden.h"
#include "platform/uhr.h"
#include "platform/zustandsanmeldung.h"
#include "render/kurvenmaler.h"
#include "styles/freihandoptionen.h"

TFreihandzufall freihandzufall;
static const Zustandsanmeldung freihandzufallanmeldung(freihandzufall);

namespace {

// Entries of the point buffer a caller may be painting from, kept over a
// freehand segment.
constexpr int32_t gesichertepunkte = 32;
// Steps of an arc walk at most (a damaged angle must not run for ever).
constexpr int32_t bogenschrittemaximum = 100000;

// A generator seeded for one stroke.
std::minstd_rand zufallsquelle()
{
    if (freihandzufall.festersamen == 1)
        return std::minstd_rand(freihandzufall.samen);
    // Strokes within one millisecond still differ.
    static uint32_t zaehler = 0;
    return std::minstd_rand(static_cast<uint32_t>(laufzeitms()) ^ (++zaehler * 0x9E3779B9u));
}

// A random whole number 0..amplitude-1.
int32_t zufall(std::minstd_rand &quelle, int32_t amplitude)
{
    return static_cast<int32_t>(quelle() % static_cast<uint32_t>(amplitude));
}

// Amplitude of the deflections for a length (segment) or mean radius (arc).
int32_t amplitude(uint8_t stil, double laenge)
{
    int64_t a;
    if (stil == 41)
        a = runden(laenge / 100.0 * 3.0);
    else if (stil == 42)
        a = runden(laenge / 100.0 * 7.0);
    else
        a = runden(auslenkungsfaktorlesen() * laenge / 100.0);
    return static_cast<int32_t>(std::clamp<int64_t>(a, 1, INT32_MAX));
}

// Millimetres per output pixel; outside a render the window's zoom.
double ausgabemassstab()
{
    return darstellbarkeit.ausgabemassstab != 0 ? darstellbarkeit.ausgabemassstab : global.zoomfaktor;
}

double endlichoder0(double wert)
{
    return std::isfinite(wert) ? wert : 0.0;
}

// Unit vector from P1 to P2 on the screen; direction 0 for coinciding points.
void richtung(double x1, double y1, double x2, double y2, double &ux, double &uy)
{
    float winkel = 0.0f;
    if (x1 != x2 || y1 != y2)
        richtungswinkelberechnen(x1, y1, x2, y2, winkel);
    ux = sinusberechnen(winkel + 90.0f);
    uy = kosinusberechnen(winkel + 90.0f);
}

// The curve painter's resolution follows "Beschleunigte
// Bildschirmdarstellung" for one stroke.
struct Aufloesung
{
    Aufloesung() { kurvenmaler.kurvenaufloesung = freihandoptionen.freihandbeschleunigt != 0 ? 0 : 1; }
    ~Aufloesung() { kurvenmaler.kurvenaufloesung = 1; }
};

void punktsetzen(int32_t i, double x, double y)
{
    speicher.punktex[i] = x;
    speicher.punktey[i] = y;
}

// An arc with rounded centre and radii and its point at an angle.
struct Bogen
{
    double mittex, mittey, radiusx, radiusy;
    float drehwinkel;

    Bogen(double mx, double my, double rx, double ry, float dreh)
        : mittex(double(runden(mx))), mittey(double(runden(my))), radiusx(double(runden(rx))),
          radiusy(double(runden(ry))), drehwinkel(dreh)
    {
    }
    QPoint punkt(double winkel) const
    {
        const Punkt p = bogenpunkt({mittex, mittey}, radiusx, radiusy, drehwinkel, winkel);
        return {pixelrunden(p.x), pixelrunden(p.y)};
    }
    // Walks start + schritt, start + 2 schritt, ... and hands each point that
    // lies on another pixel than the one before (at first: the start point)
    // to neu; stops after the first angle not below ende - schritt.
    template <class Neu>
    void ablaufen(double start, double ende, double schritt, Neu &&neu) const
    {
        QPoint vorher = punkt(start);
        double t = start + schritt;
        for (int32_t i = 0; i < bogenschrittemaximum; ++i) {
            const QPoint p = punkt(t);
            if (p != vorher) {
                if (!neu(p))
                    return;
                vorher = p;
            }
            if (!(t < ende - schritt))
                return;
            t += schritt;
        }
    }
};

// Pattern brush and null pen for the stamps; put back at the end.
class Stempel
{
public:
    explicit Stempel(Leinwand &leinwand) : leinwand_(leinwand), stil_(leinwand.stift().stil),
                                           modus_(leinwand.stift().modus)
    {
        leinwand.pinselbildsetzen(strichmusterbild());
        leinwand.stiftstilsetzen(Stiftstil::keiner);
        leinwand.stiftmodussetzen(Stiftmodus::kopieren);
    }
    ~Stempel()
    {
        leinwand_.stiftstilsetzen(stil_);
        leinwand_.stiftmodussetzen(modus_);
        leinwand_.pinselbildsetzen(QImage());
    }
    // A round stamp of diameter d centred on the pixel.
    void setzen(QPoint mitte, int32_t d) const
    {
        const int32_t links = mitte.x() - d / 2, oben = mitte.y() - d / 2;
        leinwand_.ellipse(links, oben, links + d, oben + d);
    }

private:
    Leinwand &leinwand_;
    Stiftstil stil_;
    Stiftmodus modus_;
};

// The stamps i = i0..i1 of a line of stamps whose centres are p + i h u may
// reach the box widened by the diameter.
bool stempelbereich(double px, double py, double h, double ux, double uy, const Pixelrechteck &box, int32_t d,
                    int64_t &i0, int64_t &i1)
{
    double von = double(i0), bis = double(i1);
    const auto achse = [&](double p, double u, double unten, double oben) {
        if (std::fabs(u * h) < 1e-12)
            return p >= unten && p <= oben;
        double a = (unten - p) / (u * h), b = (oben - p) / (u * h);
        if (a > b)
            std::swap(a, b);
        von = std::max(von, std::floor(a));
        bis = std::min(bis, std::ceil(b));
        return von <= bis;
    };
    if (!achse(px, ux, double(box.links) - d, double(box.rechts) + d) ||
        !achse(py, uy, double(box.oben) - d, double(box.unten) + d))
        return false;
    i0 = int64_t(von);
    i1 = int64_t(bis);
    return true;
}

class Freihandstriche final : public Freihandmaler
{
public:
    void freihandstrichzeichnen(Leinwand &leinwand, int8_t stift, uint32_t farbe, int16_t stil, double x1,
                                double y1, double x2, double y2) override
    {
        freihandliniezeichnen(leinwand, stift, x1, y1, x2, y2, uint8_t(stil), farbe);
    }
    void punktreihezeichnen(Leinwand &leinwand, int32_t breite, double x1, double y1, double x2,
                            double y2) override
    {
        musterliniezeichnen(leinwand, breite, x1, y1, x2, y2);
    }
    void freihandbogenzeichnen(Leinwand &leinwand, int16_t stift, double mittex, double mittey, double radiusx,
                               double radiusy, float startwinkel, float endwinkel, float drehwinkel, int16_t stil,
                               uint32_t farbe) override
    {
        ::freihandbogenzeichnen(leinwand, stift, mittex, mittey, radiusx, radiusy, startwinkel, endwinkel,
                                drehwinkel, uint8_t(stil), farbe);
    }
    void punktreihenbogenzeichnen(Leinwand &leinwand, int32_t breite, double mittex, double mittey,
                                  double radiusx, double radiusy, float startwinkel, float endwinkel,
                                  float drehwinkel) override
    {
        musterbogenzeichnen(leinwand, breite, mittex, mittey, radiusx, radiusy, startwinkel, endwinkel,
                            drehwinkel);
    }
};

Freihandstriche freihandstriche;

} // namespace

int32_t freihandlinienpunkte(double x1, double y1, double x2, double y2, uint8_t stil)
{
    const double ax = double(runden(x1)), ay = double(runden(y1));
    const double bx = double(runden(x2)), by = double(runden(y2));
    double ux = 0, uy = 0;
    richtung(ax, ay, bx, by, ux, uy);
    const double laenge = double(runden(std::hypot(bx - ax, by - ay)));
    const int32_t a = amplitude(stil, laenge);
    const int32_t auslenkungen =
        stil == 10 ? static_cast<int32_t>(std::clamp<int64_t>(runden(auslenkungenlesen()), 0, 20)) : 10;
    const double abstand = laenge / (auslenkungen + 1);

    std::minstd_rand quelle = zufallsquelle();
    double ueberstand;
    if (stil == 41)
        ueberstand = 5.0 / ausgabemassstab();
    else if (stil == 42)
        ueberstand = 10.0 / ausgabemassstab();
    else if (ueberstandartpruefen())
        ueberstand = laenge / ueberstandlesen();
    else
        ueberstand = ueberstandlesen() / ausgabemassstab();
    ueberstand = endlichoder0(ueberstand);

    // Both ends reach beyond the line by the overhang and are shifted along
    // the diagonal; between them the line's points, each coordinate shifted
    // by up to half the amplitude either way.
    const auto ende = [&](int32_t i, double x, double y) {
        const int32_t r = zufall(quelle, a);
        punktsetzen(i, double(runden(x) + r), double(runden(y) - r));
    };
    ende(1, ax - ueberstand * ux, ay - ueberstand * uy);
    for (int32_t i = 0; i <= auslenkungen + 1; ++i) {
        const int64_t rx = runden(a / 2.0 - zufall(quelle, a));
        const int64_t ry = runden(a / 2.0 - zufall(quelle, a));
        punktsetzen(i + 2, double(runden(ax + i * abstand * ux) + rx), double(runden(ay + i * abstand * uy) + ry));
    }
    const int32_t anzahl = auslenkungen + 4;
    ende(anzahl, bx + ueberstand * ux, by + ueberstand * uy);
    return anzahl;
}

void freihandliniezeichnen(Leinwand &leinwand, int8_t stift, double x1, double y1, double x2, double y2,
                           uint8_t stil, uint32_t farbe)
{
    // A polygon being painted segment by segment out of the point buffer
    // keeps its points.
    struct Sicherung
    {
        Leihgabe<int32_t> anzahl{speicher.punktanzahl};
        int32_t gesichert = std::clamp(speicher.punktanzahl, 0, gesichertepunkte);
        std::array<double, gesichertepunkte + 1> x{}, y{};
        Sicherung()
        {
            for (int32_t i = 1; i <= gesichert; ++i) {
                x[size_t(i)] = speicher.punktex[i];
                y[size_t(i)] = speicher.punktey[i];
            }
        }
        ~Sicherung()
        {
            for (int32_t i = 1; i <= gesichert; ++i)
                punktsetzen(i, x[size_t(i)], y[size_t(i)]);
        }
    } sicherung;

    const int32_t anzahl = freihandlinienpunkte(x1, y1, x2, y2, stil);
    const Aufloesung aufloesung;
    kurvezeichnen(&leinwand, anzahl, anzahl, stift, 0, farbe, QString(), 0, 0, 0, 0);
}

int32_t freihandbogenpunkte(double mittex, double mittey, double radiusx, double radiusy, float startwinkel,
                            float endwinkel, float drehwinkel, uint8_t stil)
{
    std::minstd_rand quelle = zufallsquelle();
    const Bogen bogen(mittex, mittey, radiusx, radiusy, drehwinkel);
    const int32_t a = amplitude(stil, endlichoder0((bogen.radiusx + bogen.radiusy) / 2.0));

    int32_t anzahl = 0;
    const auto anhaengen = [&](QPoint p) {
        const int32_t r = zufall(quelle, a);
        ++anzahl;
        punktsetzen(anzahl, double(p.x() + r), double(p.y() - r));
        // Room for the end point; the curve painter takes no more.
        return anzahl < kurvenpunktzahlmaximum - 1;
    };
    bogen.ablaufen(startwinkel, endwinkel, 9.0, anhaengen);
    anhaengen(bogen.punkt(endwinkel));
    return anzahl;
}

void freihandbogenzeichnen(Leinwand &leinwand, int16_t stift, double mittex, double mittey, double radiusx,
                           double radiusy, float startwinkel, float endwinkel, float drehwinkel, uint8_t stil,
                           uint32_t farbe)
{
    int32_t anzahl = freihandbogenpunkte(mittex, mittey, radiusx, radiusy, startwinkel, endwinkel, drehwinkel, stil);
    if (anzahl < 3) {
        // Too short for a curve of its own (the first step may even lie
        // beyond the end): a plain stroke from the start to the end point.
        punktsetzen(2, speicher.punktex[anzahl], speicher.punktey[anzahl]);
        const QPoint s = Bogen(mittex, mittey, radiusx, radiusy, drehwinkel).punkt(startwinkel);
        punktsetzen(1, s.x(), s.y());
        anzahl = 2;
    }
    speicher.punktanzahl = anzahl;
    const Aufloesung aufloesung;
    kurvezeichnen(&leinwand, anzahl, anzahl - 1, stift, 0, farbe, QString(), 0, 0, 0, 0);
}

void musterliniezeichnen(Leinwand &leinwand, int32_t breite, double x1, double y1, double x2, double y2)
{
    const Stempel stempel(leinwand);
    const int32_t d = breite <= 2 ? 2 : breite;
    const double ax = double(runden(x1)), ay = double(runden(y1));
    const double bx = double(runden(x2)), by = double(runden(y2));
    double ux = 0, uy = 0;
    richtung(ax, ay, bx, by, ux, uy);
    const int64_t laenge = runden(std::hypot(bx - ax, by - ay));
    const double h = d / 2.0;
    int64_t i0 = 0, i1 = 2 * (laenge / d);
    // Stamps that cannot reach the canvas are not walked.
    if (!stempelbereich(ax, ay, h, ux, uy, leinwand.clipbox(), d, i0, i1))
        return;
    for (int64_t i = i0; i <= i1; ++i)
        stempel.setzen(QPoint(pixelrunden(ax + i * h * ux), pixelrunden(ay + i * h * uy)), d);
}

void musterbogenzeichnen(Leinwand &leinwand, int32_t breite, double mittex, double mittey, double radiusx,
                         double radiusy, float startwinkel, float endwinkel, float drehwinkel)
{
    const Stempel stempel(leinwand);
    const int32_t d = breite;
    const Bogen bogen(mittex, mittey, radiusx, radiusy, drehwinkel);
    bogen.ablaufen(startwinkel, endwinkel, musterbogenschritt(bogen.radiusx, bogen.radiusy), [&](QPoint p) {
        stempel.setzen(p, d);
        return true;
    });
    stempel.setzen(bogen.punkt(endwinkel), d);
}

double musterbogenschritt(double radiusx, double radiusy)
{
    const double umfang = std::numbers::pi * (std::fabs(radiusx) + std::fabs(radiusy));
    return std::clamp(umfang < 1.0 || !std::isfinite(umfang) ? 360.0 : 360.0 / umfang, 1.0, 20.0);
}

QImage strichmusterbild()
{
    // 0 white, 1 black, 2 and 3 dark olive, 4 blue-violet.
    static const uint8_t muster[8][8] = {
        {0, 2, 1, 0, 3, 0, 2, 1}, {3, 0, 0, 2, 1, 0, 0, 3}, {1, 0, 3, 0, 0, 2, 1, 0}, {0, 2, 0, 1, 0, 3, 0, 2},
        {2, 1, 0, 0, 4, 0, 1, 0}, {0, 3, 2, 0, 1, 0, 0, 2}, {1, 0, 0, 3, 0, 2, 3, 0}, {0, 2, 1, 0, 2, 0, 0, 1},
    };
    static const QRgb farben[5] = {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(32, 32, 0), qRgb(64, 64, 0),
                                   qRgb(96, 96, 255)};
    static const QImage bild = [] {
        QImage b(8, 8, QImage::Format_RGB32);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                b.setPixel(x, y, farben[muster[y][x]]);
        return b;
    }();
    return bild;
}

void freihandmalereinrichten()
{
    if (typeid(*meldewege().freihand) == typeid(Freihandmaler))
        meldewege().freihand = &freihandstriche;
}
