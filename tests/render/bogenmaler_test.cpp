// The arc painter: the step angles of the walks and their clamps, arcs across
// 0°, short paths, sectors and whole ellipses (rotated too), the centre mark,
// the pen rules, the dash walk with its second colour, the symbol steps, the
// XOR rubber band and the pixels of a filled ellipse.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <string>
#include <cmath>
#include <numbers>
#include <vector>

#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leinwandaufzeichnung.h"
#include "platform/leinwandbild.h"
#include "platform/runden.h"
#include "platform/zustandsanmeldung.h"
#include "render/bildaufbau.h"
#include "render/bogenmaler.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "render/kurvenmaler.h"
#include "styles/linienstile.h"
#include "malerleinwand.h"

namespace bogenmaler_test {
namespace {

class Bogenmaler : public Malertest
{
protected:

    // Draws with the plain arguments of an unfilled figure.
    static void zeichnen(Leinwand &l, double cx, double cy, double rx, double ry, float start, float ende,
                         float dreh = 0, int16_t stil = 1, int16_t stift = 0, uint32_t farbe = rot)
    {
        bogenzeichnen(l, stift, cx, cy, rx, ry, start, ende, dreh, stil, farbe, QString(), 0, 0, 0);
    }
    static QPoint pixel(double cx, double cy, double rx, double ry, float dreh, double a)
    {
        const Punkt p = bogenpunkt({cx, cy}, rx, ry, dreh, a);
        return {static_cast<int>(runden(p.x)), static_cast<int>(runden(p.y))};
    }
    // Targets of the strokes in order.
    static std::vector<QPoint> strichziele(const Leinwandaufzeichnung &l)
    {
        std::vector<QPoint> ziele;
        for (const auto *a : l.alle(Aufrufart::liniezu))
            ziele.push_back(a->punkte[1]);
        return ziele;
    }
};

TEST_F(Bogenmaler, PunktDerFigur)
{
    struct Fall
    {
        const char *name;
        double rx, ry;
        float dreh;
        double winkel;
        double x, y; // relative to the centre (100, 100)
    };
    const Fall faelle[] = {
        {"0 Grad rechts", 30, 10, 0, 0, 30, 0},
        {"90 Grad oben (y waechst nach unten)", 30, 10, 0, 90, 0, -10},
        {"180 Grad links", 30, 10, 0, 180, -30, 0},
        {"270 Grad unten", 30, 10, 0, 270, 0, 10},
        {"um 90 Grad gedreht: die x-Achse zeigt nach oben", 30, 10, 90, 0, 0, -30},
        {"um 90 Grad gedreht, 90 Grad: nach links", 30, 10, 90, 90, -10, 0},
        {"um 30 Grad gedreht", 20, 10, 30, 0, 20 * std::cos(std::numbers::pi / 6), -10.0},
    };
    for (const auto &f : faelle) {
        const Punkt p = bogenpunkt({100, 100}, f.rx, f.ry, f.dreh, f.winkel);
        EXPECT_NEAR(p.x - 100, f.x, 1e-9) << f.name;
        EXPECT_NEAR(p.y - 100, f.y, 1e-9) << f.name;
    }
}

// The solid walk takes steps of about three pixels, clamped to 0.1°..20°
// (at least 1° in a macro paint block); the first stroke shows the step.
TEST_F(Bogenmaler, SchrittwinkelDesUmrisses)
{
    struct Fall
    {
        const char *name;
        double r;
        uint8_t makro;
        double schritt;  // degrees
        int striche;     // strokes of a whole circle 0..360
    };
    const Fall faelle[] = {
        {"drei Pixel pro Schritt", 50, 0, 1080.0 / (std::numbers::pi * 100), 105},
        {"kleiner Kreis: hoechstens 20 Grad", 5, 0, 20, 18},
        // All steps land on the same pixel: only the final stroke is left.
        {"Umfang unter einem Pixel", 0.1, 0, 20, 1},
        {"grosser Kreis: mindestens 0,1 Grad", 1.0e5, 0, 0.1, 3600},
        {"grosser Kreis im Makromalblock: mindestens 1 Grad", 1.0e5, 1, 1, 360},
    };
    for (const auto &f : faelle) {
        bildaufbau.objektzeichnenaus = f.makro;
        Leinwandaufzeichnung l;
        // Start at 0.5° so that the macro block's whole-circle shortcut does not apply.
        zeichnen(l, 500, 500, f.r, f.r, 0.5f, 360.5f);
        const auto ziele = strichziele(l);
        ASSERT_EQ(static_cast<int>(ziele.size()), f.striche) << f.name;
        ASSERT_EQ(l.alle(Aufrufart::bewegezu).size(), 1u) << f.name;
        EXPECT_EQ(l.alle(Aufrufart::bewegezu)[0]->punkte[0], pixel(500, 500, f.r, f.r, 0, 0.5)) << f.name;
        if (f.striche > 1)
            EXPECT_EQ(ziele[0], pixel(500, 500, f.r, f.r, 0, 0.5 + f.schritt)) << f.name;
        EXPECT_EQ(ziele.back(), pixel(500, 500, f.r, f.r, 0, 360.5)) << f.name;
    }
}

TEST_F(Bogenmaler, KurzeBoegenUndRichtung)
{
    struct Fall
    {
        const char *name;
        float start, ende;
        int striche;
    };
    const Fall faelle[] = {
        // |end - start| <= 1: one stroke from P(start) to P(end).
        {"ein Grad", 10, 11, 1},
        {"gleiche Winkel", 45, 45, 1},
        // Start above end: the short path, one step and the end.
        {"Start ueber Ende", 350, 10, 2},
    };
    for (const auto &f : faelle) {
        Leinwandaufzeichnung l;
        zeichnen(l, 200, 200, 100, 100, f.start, f.ende);
        const auto ziele = strichziele(l);
        ASSERT_EQ(static_cast<int>(ziele.size()), f.striche) << f.name;
        EXPECT_EQ(l.alle(Aufrufart::liniezu)[0]->punkte[0], pixel(200, 200, 100, 100, 0, f.start)) << f.name;
        EXPECT_EQ(ziele.back(), pixel(200, 200, 100, 100, 0, f.ende)) << f.name;
    }
}

// An arc across 0° comes with an end angle above 360 and stays on the right
// of the centre; the same angles without the turn would run the long way.
TEST_F(Bogenmaler, BogenUeberNullGrad)
{
    Leinwandaufzeichnung l;
    zeichnen(l, 200, 200, 100, 100, 330, 390);
    const auto ziele = strichziele(l);
    ASSERT_GT(ziele.size(), 10u);
    int oben = 0, unten = 0;
    for (QPoint p : ziele) {
        EXPECT_GE(p.x(), 200 + 86 - 1) << p.x() << "," << p.y();
        oben += p.y() < 200;
        unten += p.y() > 200;
    }
    EXPECT_GT(oben, 0);
    EXPECT_GT(unten, 0);
    EXPECT_EQ(ziele.back(), QPoint(287, 150)); // P(30)
    EXPECT_EQ(l.alle(Aufrufart::bewegezu)[0]->punkte[0], QPoint(287, 250)); // P(330)
}

// A whole rotated ellipse reaches the extents of the rotated figure.
// The solid walk's points are followed by a rotation from one sine/cosine
// pair to the next; each stroke must still end on the pixel that the figure's
// point at the step's angle gives, for small and huge radii, flat and turned
// ellipses, arcs across 0°, several turns and angles far from 0°, where single
// precision is coarse.
TEST_F(Bogenmaler, UmrissTrifftDiePixelDerEinzelnenPunkte)
{
    struct Figurfall
    {
        double cx, cy, rx, ry;
    };
    const Figurfall figuren[] = {
        {500.3, 400.7, 0.3, 0.3},   {500.3, 400.7, 2.5, 2.5},     {500.5, 400.5, 17, 17},
        {-12345.25, 98765.5, 333.3, 120.7}, {610.2, -80.9, 5.0e3, 4.0e3}, {0, 0, 1.0e6, 1.0e6},
        {123.4, 567.8, 1.0e7, 2.5e6},
    };
    const float winkel[][2] = {{0, 360}, {0.5f, 360.5f}, {30, 250}, {300, 420}, {-720, 720}, {99000, 99300}};
    const float drehungen[] = {0, 20, 137.5f};
    for (const auto &f : figuren) {
        for (const auto &w : winkel) {
            for (float dreh : drehungen) {
                // The walk as it was: a sine and a cosine per point.
                const auto punkt = [&](double a) {
                    const Punkt p = bogenpunkt({f.cx, f.cy}, f.rx, f.ry, dreh, a);
                    return QPoint(pixelrunden(p.x), pixelrunden(p.y));
                };
                const double umfang = std::numbers::pi * (f.rx + f.ry);
                const double delta = std::clamp(umfang < 1 ? 360.0 : 360.0 * 3.0 / umfang, 0.1, 20.0);
                std::vector<QPoint> erwartet;
                QPoint letzter = punkt(w[0]);
                double a = w[0];
                do {
                    a += delta;
                    const QPoint p = punkt(a);
                    if (p != letzter)
                        erwartet.push_back(letzter = p);
                } while (!(w[1] - delta <= a));
                erwartet.push_back(punkt(w[1]));

                Leinwandaufzeichnung l;
                zeichnen(l, f.cx, f.cy, f.rx, f.ry, w[0], w[1], dreh);
                const std::string name = "r " + std::to_string(f.rx) + " von " + std::to_string(w[0]) + " bis " +
                                         std::to_string(w[1]) + " gedreht " + std::to_string(dreh);
                ASSERT_EQ(l.anzahl(Aufrufart::bewegezu), 1) << name;
                EXPECT_EQ(l.alle(Aufrufart::bewegezu)[0]->punkte[0], punkt(w[0])) << name;
                EXPECT_EQ(strichziele(l), erwartet) << name;
            }
        }
    }
}

TEST_F(Bogenmaler, GedrehteEllipse)
{
    struct Fall
    {
        float dreh;
        double halbbreite, halbhoehe;
    };
    const double rx = 80, ry = 30;
    const double c = std::cos(std::numbers::pi / 6), s = std::sin(std::numbers::pi / 6);
    const Fall faelle[] = {
        {0, rx, ry},
        {90, ry, rx},
        {30, std::sqrt(rx * rx * c * c + ry * ry * s * s), std::sqrt(rx * rx * s * s + ry * ry * c * c)},
    };
    for (const auto &f : faelle) {
        Leinwandaufzeichnung l;
        zeichnen(l, 300, 300, rx, ry, 0, 360, f.dreh);
        int xmin = 1000, xmax = -1000, ymin = 1000, ymax = -1000;
        for (QPoint p : l.punkte(Aufrufart::liniezu)) {
            xmin = std::min(xmin, p.x()), xmax = std::max(xmax, p.x());
            ymin = std::min(ymin, p.y()), ymax = std::max(ymax, p.y());
        }
        EXPECT_NEAR(xmin, 300 - f.halbbreite, 1.5) << f.dreh;
        EXPECT_NEAR(xmax, 300 + f.halbbreite, 1.5) << f.dreh;
        EXPECT_NEAR(ymin, 300 - f.halbhoehe, 1.5) << f.dreh;
        EXPECT_NEAR(ymax, 300 + f.halbhoehe, 1.5) << f.dreh;
    }
}

TEST_F(Bogenmaler, GanzerKreisImMakromalblock)
{
    struct Fall
    {
        const char *name;
        float start, ende, dreh;
        int16_t stil;
        int32_t flaechenbreite;
        bool ellipse;
    };
    const Fall faelle[] = {
        {"ganzer Kreis", 0, 360, 0, 1, 800, true},
        {"90 bis 450", 90, 450, 0, 1, 800, false},
        {"gedreht", 0, 360, 10, 1, 800, false},
        {"Hilfslinie", 0, 360, 0, 51, 800, false},
        {"Zeichenflaeche zu breit", 0, 360, 0, 1, 16384, false},
    };
    for (const auto &f : faelle) {
        bildaufbau.objektzeichnenaus = 1;
        global.zeichenflaechenbreite = f.flaechenbreite;
        Leinwandaufzeichnung l;
        zeichnen(l, 100.2, 50, 20, 10, f.start, f.ende, f.dreh, f.stil);
        EXPECT_EQ(l.anzahl(Aufrufart::ellipse), f.ellipse ? 1 : 0) << f.name;
        EXPECT_EQ(l.anzahl(Aufrufart::liniezu) > 0, !f.ellipse) << f.name;
        if (f.ellipse) // box shifted by half a pixel
            EXPECT_EQ(l.letzter(Aufrufart::ellipse)->rechteck, (Pixelrechteck{81, 40, 121, 60})) << f.name;
    }
}

// The sector goes through the centre; a sweep of 360° has no centre point.
TEST_F(Bogenmaler, GefuellteFiguren)
{
    struct Fall
    {
        const char *name;
        float start, ende, dreh;
        bool mitte;
    };
    const Fall faelle[] = {
        {"Viertelkreis", 0, 90, 0, true},
        {"ueber 0 Grad", 300, 400, 0, true},
        {"ganz, ab 90 Grad", 90, 450, 0, false},
        {"ganz, gedreht", 0, 360, 25, false},
    };
    for (const auto &f : faelle) {
        Leinwandaufzeichnung l;
        zeichnen(l, 100, 100, 40, 20, f.start, f.ende, f.dreh, -1, 0, blau);
        ASSERT_EQ(l.anzahl(Aufrufart::vieleck), 1) << f.name;
        EXPECT_EQ(l.anzahl(Aufrufart::ellipse), 0) << f.name;
        const auto &v = *l.letzter(Aufrufart::vieleck);
        EXPECT_EQ(v.pinsel.farbe, blau) << f.name;
        EXPECT_EQ(v.pinsel.stil, Pinselstil::voll) << f.name;
        EXPECT_EQ(v.stift.farbe, blau) << f.name;
        EXPECT_EQ(v.stift.breite, 1) << f.name;
        const auto &p = v.punkte;
        const QPoint anfang = pixel(100, 100, 40, 20, f.dreh, f.start);
        const QPoint ende = pixel(100, 100, 40, 20, f.dreh, f.ende);
        if (f.mitte) {
            EXPECT_EQ(p.front(), QPoint(100, 100)) << f.name;
            EXPECT_EQ(p[1], anfang) << f.name;
            EXPECT_EQ(p[p.size() - 2], ende) << f.name;
            EXPECT_EQ(p.back(), QPoint(100, 100)) << f.name;
        } else {
            // Without the closing repetition of P(start).
            EXPECT_EQ(p.front(), anfang) << f.name;
            EXPECT_EQ(p.back(), ende) << f.name;
            for (QPoint q : p)
                EXPECT_NE(q, QPoint(100, 100)) << f.name;
        }
        // One point per pixel: U = 60 pi, steps of 360 / U degrees, 1 at least.
        const double schritt = std::max(1.0, 360.0 / (std::numbers::pi * 60));
        const double bogen = f.ende - f.start;
        EXPECT_NEAR(static_cast<double>(p.size()), bogen / schritt + (f.mitte ? 3 : 1), 1.5) << f.name;
    }
}

TEST_F(Bogenmaler, GanzeUngedrehteFuellungIstEineEllipse)
{
    Leinwandaufzeichnung l;
    zeichnen(l, 100.2, 50, 20, 10, 0, 360, 0, -3, 0, blau);
    ASSERT_EQ(l.anzahl(Aufrufart::ellipse), 1);
    EXPECT_EQ(l.anzahl(Aufrufart::vieleck), 0);
    // No half-pixel shift, unlike the outline shortcut.
    EXPECT_EQ(l.letzter(Aufrufart::ellipse)->rechteck, (Pixelrechteck{80, 40, 120, 60}));
}

// A hatch, border, transparency or texture hands the unrounded outline to the
// area filler through the shared point buffer.
TEST_F(Bogenmaler, FuellungUeberDenFlaechenfueller)
{
    struct Fall
    {
        const char *name;
        QString schraffur;
        uint8_t rand, transparenz;
        int16_t textur;
        float start, ende;
    };
    const Fall faelle[] = {
        {"Schraffur", QStringLiteral("ANSI31"), 0, 0, 0, 0, 90},
        {"Rand", QString(), 1, 0, 0, 0, 90},
        {"Transparenz", QString(), 0, 128, 0, 0, 90},
        {"Textur, ganze Ellipse", QString(), 0, 0, 7, 0, 360},
    };
    // A hatch name without a pattern file is filled plain where hatches show.
    global.schraffurensichtbar = 1;
    for (const auto &f : faelle) {
        speicher = TObjektspeicher{};
        bildaufbau.texturnummer = f.textur;
        Leinwandaufzeichnung l;
        bogenzeichnen(l, 0, 100.25, 100, 40, 20, f.start, f.ende, 0, -1, blau, f.schraffur, f.rand, rot,
                      f.transparenz);
        EXPECT_EQ(l.anzahl(Aufrufart::ellipse), 0) << f.name;
        ASSERT_EQ(l.anzahl(Aufrufart::vieleck), 1) << f.name;
        const int n = static_cast<int>(l.letzter(Aufrufart::vieleck)->punkte.size());
        if (f.ende - f.start == 360) {
            EXPECT_DOUBLE_EQ(speicher.punktex[1], 140.25) << f.name;
            EXPECT_DOUBLE_EQ(speicher.punktex[n], speicher.punktex[1]) << f.name;
            EXPECT_DOUBLE_EQ(speicher.punktey[n], speicher.punktey[1]) << f.name;
        } else {
            EXPECT_DOUBLE_EQ(speicher.punktex[1], 100.25) << f.name; // unrounded centre
            EXPECT_DOUBLE_EQ(speicher.punktex[2], 140.25) << f.name;
            EXPECT_DOUBLE_EQ(speicher.punktex[n], 100.25) << f.name;
        }
        bildaufbau.texturnummer = 0;
    }
}

TEST_F(Bogenmaler, Mittelpunktmarkierung)
{
    struct Fall
    {
        uint8_t art;
        std::vector<std::pair<QPoint, QPoint>> striche;
    };
    // Centre (10.5, 20): each coordinate rounded on its own, halves to even.
    const Fall faelle[] = {
        {1, {{{10, 20}, {12, 21}}}},
        {2, {{{8, 20}, {14, 20}}, {{10, 23}, {10, 16}}}},
        {3, {{{8, 17}, {14, 24}}, {{8, 23}, {14, 16}}}},
    };
    for (const auto &f : faelle) {
        bogenmaler.mittelpunktmarkierung = f.art;
        Leinwandaufzeichnung l;
        // Style 0 draws nothing but the mark.
        zeichnen(l, 10.5, 20, 5, 5, 0, 360, 0, 0, 3, blau);
        const auto striche = l.alle(Aufrufart::liniezu);
        ASSERT_EQ(striche.size(), f.striche.size()) << int(f.art);
        for (size_t i = 0; i < striche.size(); ++i) {
            EXPECT_EQ(striche[i]->punkte[0], f.striche[i].first) << int(f.art);
            EXPECT_EQ(striche[i]->punkte[1], f.striche[i].second) << int(f.art);
            EXPECT_EQ(striche[i]->stift.farbe, blau);
            EXPECT_EQ(striche[i]->stift.breite, 1);
        }
    }
}

TEST_F(Bogenmaler, MarkierungKommtZuerstAuchBeiFuellungen)
{
    bogenmaler.mittelpunktmarkierung = 2;
    Leinwandaufzeichnung l;
    zeichnen(l, 50, 50, 20, 20, 0, 90, 0, -1);
    EXPECT_EQ(l.folge(), (QStringList{"bewegezu", "liniezu", "bewegezu", "liniezu", "vieleck"}));
}

TEST_F(Bogenmaler, Stiftbreite)
{
    struct Fall
    {
        const char *name;
        int16_t stift, stil;
        uint8_t breitenanzeigen;
        int32_t breite;
    };
    bildaufbau.stiftpixelbreiten[0] = 2;
    bildaufbau.stiftpixelbreiten[5] = 4;
    bildaufbau.stiftpixelbreiten[33] = 6;
    bildaufbau.stiftpixelbreiten[40] = 9;
    bildaufbau.stiftpixelbreiten[99] = 9;
    const Fall faelle[] = {
        {"Stift 5", 5, 1, 1, 4},
        {"Stift 33", 33, 1, 1, 6},
        {"Stift 40 zeichnet wie Stift 0", 40, 1, 1, 2},
        {"Vorschaustift 99 wie Stift 0", 99, 1, 1, 2},
        {"negativer Stift wie Stift 0", -7, 1, 1, 2},
        {"Hilfslinie immer 1", 5, 52, 1, 1},
        {"Breiten aus", 5, 1, 0, 1},
    };
    for (const auto &f : faelle) {
        global.stiftfarbenanzeigen = f.breitenanzeigen;
        Leinwandaufzeichnung l;
        zeichnen(l, 100, 100, 50, 50, 0, 90, 0, f.stil, f.stift);
        ASSERT_GT(l.anzahl(Aufrufart::liniezu), 0) << f.name;
        EXPECT_EQ(l.alle(Aufrufart::liniezu)[0]->stift.breite, f.breite) << f.name;
    }
}

TEST_F(Bogenmaler, HilfslinienstileUndUnbekannteStile)
{
    struct Fall
    {
        int16_t stil;
        bool zeichnet;
        Stiftstil stiftstil;
    };
    const Fall faelle[] = {
        {51, true, Stiftstil::durchgezogen},   {52, true, Stiftstil::strich},
        {63, true, Stiftstil::punkt},          {54, true, Stiftstil::strichpunkt},
        {65, true, Stiftstil::strichpunktpunkt}, {0, false, {}},
        {35, false, {}},                       {45, false, {}},
        {125, false, {}},                      {32000, false, {}},
    };
    for (const auto &f : faelle) {
        Leinwandaufzeichnung l;
        l.stiftmodussetzen(Stiftmodus::xoder);
        zeichnen(l, 100, 100, 50, 50, 0, 180, 0, f.stil, 2);
        EXPECT_EQ(l.anzahl(Aufrufart::liniezu) > 0, f.zeichnet) << f.stil;
        if (!f.zeichnet)
            continue;
        const auto &strich = *l.alle(Aufrufart::liniezu)[0];
        EXPECT_EQ(strich.stift.stil, f.stiftstil) << f.stil;
        EXPECT_EQ(strich.stift.modus, Stiftmodus::kopieren) << f.stil;
        EXPECT_EQ(strich.pinsel.stil, Pinselstil::leer) << f.stil;
        // Afterwards brush and pen style are solid again.
        EXPECT_EQ(l.stift().stil, Stiftstil::durchgezogen) << f.stil;
        EXPECT_EQ(l.pinsel().stil, Pinselstil::voll) << f.stil;
    }
}

// Runs of strokes (pen down) and moves (pen up) of a dash walk, in order.
std::vector<std::pair<bool, int>> laeufe(const Leinwandaufzeichnung &l)
{
    std::vector<std::pair<bool, int>> ergebnis;
    bool erster = true;
    for (const auto &a : l.aufrufe()) {
        if (a.art != Aufrufart::liniezu && a.art != Aufrufart::bewegezu)
            continue;
        if (erster) { // the move to P(start)
            erster = false;
            continue;
        }
        const bool unten = a.art == Aufrufart::liniezu;
        if (!ergebnis.empty() && ergebnis.back().first == unten)
            ++ergebnis.back().second;
        else
            ergebnis.push_back({unten, 1});
    }
    return ergebnis;
}

// Style 2: dashes of 8 and gaps of 6 pen widths, one step per pen width.
TEST_F(Bogenmaler, StrichlaufInStiftbreiten)
{
    for (int32_t w : {1, 3}) {
        bildaufbau.stiftpixelbreiten[1] = w;
        global.stiftfarbenanzeigen = 1;
        Leinwandaufzeichnung l;
        zeichnen(l, 500, 500, 300, 300, 0, 360, 0, 2, 1);
        const auto l1 = laeufe(l);
        ASSERT_GT(l1.size(), 10u) << w;
        EXPECT_TRUE(l1.front().first) << "the pattern starts with a dash";
        // Each step is about w pixels long: a dash takes 8 or 9 steps (the
        // one that passes 8 w is still drawn), a gap 6 or 7.
        for (size_t i = 0; i + 2 < l1.size(); ++i) {
            const int soll = l1[i].first ? 8 : 6;
            EXPECT_TRUE(l1[i].second == soll || l1[i].second == soll + 1) << w << " Lauf " << i;
        }
        // The last stroke reaches P(end), also from inside a gap.
        EXPECT_EQ(l.letzter(Aufrufart::liniezu)->punkte[1], QPoint(800, 500));
    }
}

TEST_F(Bogenmaler, StrichlaufInMillimetern)
{
    // Simple pattern 1 (style 71, slot 12): 2 mm dash, 1 mm gap; 0.5 mm per pixel.
    for (int i = 1; i <= 12; ++i)
        linienstile.strichlaengen[12][i] = i % 2 ? 2.0 : 1.0;
    linienstile.strichsummen[12][1] = 18;
    linienstile.strichsummen[12][2] = 12;
    bildaufbau.bildmassstab = 0.5;
    Leinwandaufzeichnung l;
    zeichnen(l, 500, 500, 300, 300, 0, 180, 0, 71);
    const auto l1 = laeufe(l);
    ASSERT_GT(l1.size(), 10u);
    for (size_t i = 0; i + 2 < l1.size(); ++i) {
        const int soll = l1[i].first ? 4 : 2;
        EXPECT_TRUE(l1[i].second == soll || l1[i].second == soll + 1) << i;
    }
}

TEST_F(Bogenmaler, ZweiteFarbeUnterDenStrichen)
{
    objektfarben.ausgabezweifarbig = 1;
    objektfarben.ausgabezweitfarbe = blau;
    Leinwandaufzeichnung l;
    zeichnen(l, 200, 200, 100, 100, 0, 90, 0, 3, 0, rot);
    const auto striche = l.alle(Aufrufart::liniezu);
    ASSERT_FALSE(striche.empty());
    // The underlay in the second colour first, along the whole arc to P(end).
    size_t i = 0;
    while (i < striche.size() && striche[i]->stift.farbe == blau)
        ++i;
    ASSERT_GT(i, 0u);
    EXPECT_EQ(striche[i - 1]->punkte[1], QPoint(200, 100));
    for (; i < striche.size(); ++i)
        EXPECT_EQ(striche[i]->stift.farbe, rot);
    EXPECT_EQ(objektfarben.ausgabezweifarbig, 0);

    // A solid arc shows only the colour and leaves the flag.
    objektfarben.ausgabezweifarbig = 1;
    Leinwandaufzeichnung l2;
    zeichnen(l2, 200, 200, 100, 100, 0, 90, 0, 1, 0, rot);
    for (const auto *a : l2.alle(Aufrufart::liniezu))
        EXPECT_EQ(a->stift.farbe, rot);
    EXPECT_EQ(objektfarben.ausgabezweifarbig, 1);
}

// Complex pattern 1 of ticks across the path: one step per 2m of the arc,
// m = 2w; all 12 steps are drawn in turn, zero codes leave blank steps.
TEST_F(Bogenmaler, SymbolschritteKomplexesMuster)
{
    struct Fall
    {
        const char *name;
        std::array<uint8_t, 12> codes;
        int striche;
    };
    // r = 100: U = 200 pi, step angle 360 * 4 / U = 2.29°, passes while a < 360: 158.
    const Fall faelle[] = {
        {"jeder Schritt ein Strich", {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, 158},
        {"jeder zweite", {4, 0, 4, 0, 4, 0, 4, 0, 4, 0, 4, 0}, 79},
        {"leer", {}, 0},
    };
    for (const auto &f : faelle) {
        for (int k = 1; k <= 12; ++k)
            global.strichmuster[1][k] = f.codes[static_cast<size_t>(k - 1)];
        Leinwandaufzeichnung l;
        zeichnen(l, 300, 300, 100, 100, 0, 360, 0, 12);
        EXPECT_EQ(l.anzahl(Aufrufart::liniezu), f.striche) << f.name;
    }
}

TEST_F(Bogenmaler, SymbolschritteFesteAbschnittslaenge)
{
    // Fixed step of 4 mm at 0.5 mm per pixel: m = 4 px, step angle 360 * 8 / U.
    for (int k = 1; k <= 12; ++k)
        global.strichmuster[1][k] = 4;
    linienstile.abschnittfest[1] = 1;
    linienstile.abschnittlaenge[1] = 4.0f;
    darstellbarkeit.ausgabemassstab = 0.5;
    Leinwandaufzeichnung l;
    zeichnen(l, 300, 300, 100, 100, 0, 360, 0, 12);
    EXPECT_EQ(l.anzahl(Aufrufart::liniezu), 79); // ceil(360 / 4.58)
}

// Symbol pattern 95 (codes 0002, 0018, 8000): the end code restarts at step 1
// in the same place, so every pass that draws advances.
TEST_F(Bogenmaler, SymbolmusterBeginntNeu)
{
    Leinwandaufzeichnung l;
    zeichnen(l, 300, 300, 100, 100, 0, 360, 0, 95);
    // 158 drawn steps alternating 0002 (one stroke) and 0018 (two strokes).
    EXPECT_EQ(l.anzahl(Aufrufart::liniezu), 79 * 1 + 79 * 2);
}

// In an XOR rubber band every style draws the plain outline with the tool's
// pen, never a centre mark and never a fill; drawing twice restores the picture.
TEST_F(Bogenmaler, GummibandZweimalGezeichnetStelltWiederHer)
{
    bogenmaler.mittelpunktmarkierung = 3;
    kurvenmaler.vorschaumodus = 1;
    for (int16_t stil : {1, 2, 12, 95, -1, 0, 52}) {
        QImage bild(120, 120, QImage::Format_RGB32);
        bild.fill(Qt::white);
        bild.setPixel(60, 60, qRgb(10, 200, 30));
        const QImage vorher = bild.copy();
        Leinwandbild l(&bild);
        Stift stift;
        stift.farbe = 0x00FF00;
        stift.modus = Stiftmodus::xoder;
        l.stiftsetzen(stift);
        bogenzeichnen(l, 5, 60, 60, 40, 25, 0, 360, 20, stil, rot, QString(), 0, 0, 0);
        EXPECT_NE(bild, vorher) << stil;
        EXPECT_EQ(bild.pixel(60, 60), vorher.pixel(60, 60)) << "kein Mittelpunkt, keine Fuellung " << stil;
        EXPECT_EQ(l.stift(), stift) << stil;
        bogenzeichnen(l, 5, 60, 60, 40, 25, 0, 360, 20, stil, rot, QString(), 0, 0, 0);
        EXPECT_EQ(bild, vorher) << stil;
    }
}

// Pixels of a filled unrotated ellipse: the box's right and bottom edge stay
// outside, as the platform fills it.
TEST_F(Bogenmaler, GefuellteEllipsePixel)
{
    QImage bild(100, 80, QImage::Format_RGB32);
    bild.fill(Qt::white);
    Leinwandbild l(&bild);
    zeichnen(l, 50, 40, 20, 10, 0, 360, 0, -1, 0, blau);
    int xmin = 1000, xmax = -1, ymin = 1000, ymax = -1;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) != qRgb(255, 255, 255)) {
                EXPECT_EQ(bild.pixel(x, y), qRgb(0, 0, 255));
                xmin = std::min(xmin, x), xmax = std::max(xmax, x);
                ymin = std::min(ymin, y), ymax = std::max(ymax, y);
            }
    EXPECT_EQ(xmin, 30);
    EXPECT_EQ(xmax, 69);
    EXPECT_EQ(ymin, 30);
    EXPECT_EQ(ymax, 49);
}

// The walked outline of a circle stays on its radius.
TEST_F(Bogenmaler, KreisumrissPixel)
{
    QImage bild(100, 100, QImage::Format_RGB32);
    bild.fill(Qt::white);
    Leinwandbild l(&bild);
    zeichnen(l, 50, 50, 30, 30, 0, 360);
    int gezeichnet = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) != qRgb(255, 255, 255)) {
                ++gezeichnet;
                EXPECT_NEAR(std::hypot(x - 50.0, y - 50.0), 30.0, 1.0) << x << "," << y;
            }
    EXPECT_GT(gezeichnet, 150); // a closed ring of about 2 pi 30 pixels
}

TEST_F(Bogenmaler, UngueltigeWerteZeichnenNichts)
{
    struct Fall
    {
        const char *name;
        double cx, r;
        float start, ende;
    };
    const Fall faelle[] = {
        {"Mitte keine Zahl", NAN, 10, 0, 360},
        {"Radius unendlich", 10, INFINITY, 0, 360},
        {"Winkel keine Zahl", 10, 10, 0, NAN},
        {"Winkel jenseits jeder Drehung", 10, 10, 0, 1.0e30f},
    };
    for (const auto &f : faelle) {
        Leinwandaufzeichnung l;
        for (int16_t stil : {1, 2, 12, -1})
            zeichnen(l, f.cx, 50, f.r, f.r, f.start, f.ende, 0, stil);
        EXPECT_EQ(l.folge(), QStringList{}) << f.name;
    }
}

// Records which freehand painter a style reaches and the pixel width it gets.
struct Freihandprotokoll : Freihandmaler
{
    int freihand = 0, punktreihe = 0;
    int32_t breite = 0;
    void freihandbogenzeichnen(Leinwand &, int16_t, double, double, double, double, float, float, float, int16_t,
                               uint32_t) override
    {
        ++freihand;
    }
    void punktreihenbogenzeichnen(Leinwand &, int32_t w, double, double, double, double, float, float,
                                  float) override
    {
        ++punktreihe;
        breite = w;
    }
};

TEST_F(Bogenmaler, FreihandUndPunktreiheGehenAnIhreMaler)
{
    Freihandprotokoll maler;
    meldewege().freihand = &maler;
    bildaufbau.stiftpixelbreiten[4] = 3;
    global.stiftfarbenanzeigen = 1;
    Leinwandaufzeichnung l;
    for (int16_t stil : {10, 41, 42, 11})
        zeichnen(l, 50, 50, 20, 20, 0, 360, 0, stil, 4);
    meldewegezuruecksetzen();
    EXPECT_EQ(maler.freihand, 3);
    EXPECT_EQ(maler.punktreihe, 1);
    EXPECT_EQ(maler.breite, 3);
    EXPECT_EQ(l.anzahl(Aufrufart::liniezu), 0);
    // Without painters installed these styles draw nothing.
    zeichnen(l, 50, 50, 20, 20, 0, 360, 0, 10, 4);
    EXPECT_EQ(l.anzahl(Aufrufart::liniezu), 0);
}

} // namespace

} // namespace bogenmaler_test
