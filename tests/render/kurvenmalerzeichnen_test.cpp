// The painting half of the curve painter: it paints exactly the polyline it
// computes (the same points a point-only caller reads), the dash walk runs on
// over the curve and ends at the end point, symbols stand along the polyline,
// the second colour lies under every style, filled curves go to the area
// filler with their closed outline, and the XOR rubber band restores the
// picture when drawn twice.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <vector>

#include "kernel/konstruktion/bspline.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leinwandaufzeichnung.h"
#include "platform/leinwandbild.h"
#include "platform/runden.h"
#include "platform/zustandsanmeldung.h"
#include "render/bildaufbau.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "render/kurvenmaler.h"
#include "styles/linienstile.h"
#include "malerleinwand.h"

namespace kurvenmalerzeichnen_test {
namespace {

class Kurvenmalen : public Malertest
{
protected:
    static void bezier(Leinwand *l, int16_t stil, int16_t stift = 0, uint32_t farbe = rot,
                       const QString &schraffur = QString())
    {
        bezierzeichnen(l, stift, 20.3, 300.7, 120, 20, 380, 20, 480.5, 300, stil, farbe, schraffur, 0, 0, 0);
    }
    // The polyline a point-only caller gets for the same curve and style.
    static std::vector<QPoint> berechnetepixel(int16_t stil)
    {
        global.kurvennurberechnen = 1;
        bezier(nullptr, stil);
        global.kurvennurberechnen = 0;
        std::vector<QPoint> p;
        for (int i = 1; i <= global.kurvenpunktanzahl; ++i)
            p.emplace_back(static_cast<int>(runden(global.kurvenpunktex[i])),
                           static_cast<int>(runden(global.kurvenpunktey[i])));
        return p;
    }
    static std::vector<QPoint> ziele(const Leinwandaufzeichnung &l)
    {
        std::vector<QPoint> z;
        for (const auto &a : l.aufrufe())
            if (a.art == Aufrufart::liniezu || a.art == Aufrufart::bewegezu)
                z.push_back(a.punkte.back());
        return z;
    }
};

// Styles 0 and 1 stroke through exactly the computed points: the move to
// point 1, a stroke to each point 1..M-1 and the stroke to the end point.
TEST_F(Kurvenmalen, MaltGenauDieBerechnetenPunkte)
{
    for (int16_t stil : {0, 1, 10, 41, 42}) {
        const auto soll = berechnetepixel(stil);
        ASSERT_GT(soll.size(), 20u);
        Leinwandaufzeichnung l;
        bezier(&l, stil);
        const auto ist = ziele(l);
        ASSERT_EQ(ist.size(), soll.size() + 1) << stil;
        EXPECT_EQ(l.aufrufe().front().art, Aufrufart::bewegezu);
        EXPECT_EQ(ist[0], soll[0]) << stil;
        for (size_t i = 1; i < ist.size(); ++i)
            EXPECT_EQ(ist[i], soll[i - 1]) << stil << " Punkt " << i;
        EXPECT_EQ(global.kurvenpunktanzahl, static_cast<int>(soll.size())) << stil;
    }
}

// A dash style flattens with 1024 steps and the walk visits every point of
// that polyline once (a stroke or a move), then strokes to the end point.
TEST_F(Kurvenmalen, StrichlaufBesuchtJedenPunkt)
{
    struct Fall
    {
        int16_t stil;
        int striche, luecken; // dash and gap length in pixels
    };
    bildaufbau.bildmassstab = 0.5;
    for (int i = 1; i <= 12; ++i)
        linienstile.strichlaengen[12][i] = i % 2 ? 5.0 : 2.5; // style 71 in millimetres
    linienstile.strichsummen[12][2] = 12;
    const Fall faelle[] = {{2, 8, 6}, {5, 12, 9}, {71, 10, 5}};
    for (const auto &f : faelle) {
        const auto soll = berechnetepixel(f.stil);
        Leinwandaufzeichnung l;
        bezier(&l, f.stil);
        const auto ist = ziele(l);
        ASSERT_EQ(ist.size(), soll.size() + 1) << f.stil;
        for (size_t i = 1; i < ist.size(); ++i)
            ASSERT_EQ(ist[i], soll[i - 1]) << f.stil << " Punkt " << i;
        // The last call strokes to the end point whatever the pattern's state.
        EXPECT_EQ(l.aufrufe().back().art, Aufrufart::liniezu);
        // Both strokes and moves occur, and the pattern starts with a dash.
        EXPECT_GT(l.anzahl(Aufrufart::bewegezu), 10) << f.stil;
        EXPECT_EQ(l.aufrufe()[1].art, Aufrufart::liniezu) << f.stil;
        // Drawn length against gap length follows the pattern.
        double unten = 0, oben = 0;
        for (size_t i = 1; i < l.aufrufe().size(); ++i) {
            const auto &a = l.aufrufe()[i];
            const QPoint d = a.punkte.back() - l.aufrufe()[i - 1].punkte.back();
            (a.art == Aufrufart::liniezu ? unten : oben) += std::hypot(d.x(), d.y());
        }
        const double verhaeltnis = unten / oben;
        EXPECT_NEAR(verhaeltnis, double(f.striche) / f.luecken, 0.25 * f.striche / f.luecken) << f.stil;
    }
}

TEST_F(Kurvenmalen, StrichlaufEndetImEndpunktAuchInDerLuecke)
{
    // A straight "curve" of 40 pixels with style 4 (dot, gap of 4): mostly gaps.
    speicher.punktex[1] = 10, speicher.punktey[1] = 10;
    speicher.punktex[2] = 30, speicher.punktey[2] = 10;
    speicher.punktex[3] = 50, speicher.punktey[3] = 10;
    Leinwandaufzeichnung l;
    kurvezeichnen(&l, 3, 3, 0, 4, rot, QString(), 0, 0, 0, 0);
    ASSERT_EQ(l.aufrufe().back().art, Aufrufart::liniezu);
    EXPECT_EQ(l.aufrufe().back().punkte[1], QPoint(50, 10));
}

TEST_F(Kurvenmalen, StiftbreiteUndStiftnummer)
{
    struct Fall
    {
        int16_t stift;
        uint8_t anzeigen;
        int32_t breite;
    };
    bildaufbau.stiftpixelbreiten[0] = 2;
    bildaufbau.stiftpixelbreiten[7] = 5;
    bildaufbau.stiftpixelbreiten[150] = 3;
    const Fall faelle[] = {{7, 1, 5}, {150, 1, 3}, {7, 0, 1}, {250, 1, 2}, {-4, 1, 2}, {60, 1, 1}};
    for (const auto &f : faelle) {
        global.stiftfarbenanzeigen = f.anzeigen;
        Leinwandaufzeichnung l;
        bezier(&l, 1, f.stift, blau);
        ASSERT_GT(l.anzahl(Aufrufart::liniezu), 0);
        EXPECT_EQ(l.letzter(Aufrufart::liniezu)->stift.breite, f.breite) << f.stift;
        EXPECT_EQ(l.letzter(Aufrufart::liniezu)->stift.farbe, blau) << f.stift;
    }
}

// Complex pattern 1 of ticks (code 4): a symbol at every stretch beyond 2m,
// m = 2w, no stroke joins them.
TEST_F(Kurvenmalen, SymbolschritteEntlangDerPolylinie)
{
    for (int k = 1; k <= 12; ++k)
        global.strichmuster[1][k] = 4;
    Leinwandaufzeichnung l;
    bezier(&l, 12);
    const int striche = l.anzahl(Aufrufart::liniezu);
    // Every tick is a move and a stroke; the polyline itself is not drawn.
    EXPECT_EQ(l.anzahl(Aufrufart::bewegezu), striche + 1);
    double laenge = 0;
    for (int i = 2; i <= global.kurvenpunktanzahl; ++i)
        laenge += std::hypot(global.kurvenpunktex[i] - global.kurvenpunktex[i - 1],
                             global.kurvenpunktey[i] - global.kurvenpunktey[i - 1]);
    // Each stretch first exceeds 4 pixels by less than one polyline step.
    EXPECT_LE(striche, laenge / 4.0);
    EXPECT_GE(striche, laenge / 4.6);
    // Each tick crosses the path: 2m = 4 pixels long, within rounding.
    for (const auto *a : l.alle(Aufrufart::liniezu)) {
        const QPoint d = a->punkte[1] - a->punkte[0];
        EXPECT_NEAR(std::hypot(d.x(), d.y()), 4.0, 1.5);
    }
}

// The end code of a symbol pattern is never drawn: pattern 95 (0002, 0018,
// 8000) alternates one-stroke and two-stroke steps.
TEST_F(Kurvenmalen, SymbolmusterUeberspringtDenEndcode)
{
    Leinwandaufzeichnung l;
    bezier(&l, 95);
    double laenge = 0;
    for (int i = 2; i <= global.kurvenpunktanzahl; ++i)
        laenge += std::hypot(global.kurvenpunktex[i] - global.kurvenpunktex[i - 1],
                             global.kurvenpunktey[i] - global.kurvenpunktey[i - 1]);
    // Code 0002 is one stroke, 0018 two; every stretch beyond 2m = 4 pixels
    // draws a step, none is spent on the end code: 3 strokes per 2 stretches.
    const double strecken = l.anzahl(Aufrufart::liniezu) * 2.0 / 3.0;
    EXPECT_LE(strecken, laenge / 4.0 + 1);
    EXPECT_GE(strecken, laenge / 4.6 - 1);
}

TEST_F(Kurvenmalen, ZweiteFarbeUnterJedemStil)
{
    for (int16_t stil : {1, 2, 12, 95, -1}) {
        objektfarben.ausgabezweifarbig = 1;
        objektfarben.ausgabezweitfarbe = blau;
        auto soll = berechnetepixel(stil);
        if (stil < 0) // the closed outline repeats point 1
            soll.pop_back();
        Leinwandaufzeichnung l;
        bezier(&l, stil, 0, rot);
        // First the move to point 1 and strokes through all points in blue.
        const auto &a = l.aufrufe();
        ASSERT_GT(a.size(), soll.size() + 1);
        EXPECT_EQ(a[0].art, Aufrufart::bewegezu);
        for (size_t i = 0; i < soll.size(); ++i) {
            ASSERT_EQ(a[i + 1].art, Aufrufart::liniezu) << stil;
            EXPECT_EQ(a[i + 1].punkte[1], soll[i]) << stil;
            EXPECT_EQ(a[i + 1].stift.farbe, blau) << stil;
        }
        for (size_t i = soll.size() + 1; i < a.size(); ++i)
            if (zeichenaufruf(a[i].art))
                EXPECT_EQ(a[i].stift.farbe, rot) << stil;
        EXPECT_EQ(objektfarben.ausgabezweifarbig, 0) << stil;
    }
}

// A filled curve leaves its closed outline in the point buffer and the area
// filler paints it; with painting off only the filler is left out.
TEST_F(Kurvenmalen, GefuellteKurve)
{
    // A hatch name without a pattern file is filled plain where hatches show.
    global.schraffurensichtbar = 1;
    Leinwandaufzeichnung l;
    bezier(&l, -2, 0, blau, QStringLiteral("ANSI31"));
    const int n = global.kurvenpunktanzahl;
    ASSERT_GT(n, 10);
    EXPECT_EQ(speicher.punktex[n], speicher.punktex[1]);
    EXPECT_EQ(speicher.punktey[n], speicher.punktey[1]);
    EXPECT_EQ(l.anzahl(Aufrufart::liniezu), 0);
    ASSERT_EQ(l.anzahl(Aufrufart::vieleck), 1);
    const auto &v = *l.letzter(Aufrufart::vieleck);
    ASSERT_EQ(static_cast<int>(v.punkte.size()), n);
    for (int i = 1; i <= n; ++i)
        EXPECT_EQ(v.punkte[static_cast<size_t>(i - 1)],
                  QPoint(static_cast<int>(runden(speicher.punktex[i])), static_cast<int>(runden(speicher.punktey[i]))));
    EXPECT_EQ(v.pinsel.farbe, blau);

    // Point-only call with style -1: the same outline, nothing painted.
    const std::vector<double> xs(speicher.punktex.data() + 1, speicher.punktex.data() + n + 1);
    global.kurvennurberechnen = 1;
    Leinwandaufzeichnung stumm;
    bezier(&stumm, -1);
    global.kurvennurberechnen = 0;
    EXPECT_TRUE(stumm.aufrufe().empty());
    ASSERT_EQ(global.kurvenpunktanzahl, n);
    for (int i = 1; i <= n; ++i)
        EXPECT_EQ(speicher.punktex[i], xs[static_cast<size_t>(i - 1)]) << i;
}

TEST_F(Kurvenmalen, StileOhneMuster)
{
    struct Fall
    {
        int16_t stil;
        bool zeichnet;
        Stiftstil stiftstil;
    };
    const Fall faelle[] = {{52, true, Stiftstil::strich}, {63, true, Stiftstil::punkt},
                           {35, false, {}},               {45, false, {}},
                           {130, false, {}},              {32000, false, {}}};
    for (const auto &f : faelle) {
        Leinwandaufzeichnung l;
        bezier(&l, f.stil);
        EXPECT_EQ(l.anzahl(Aufrufart::liniezu) > 0, f.zeichnet) << f.stil;
        EXPECT_GT(global.kurvenpunktanzahl, 2) << f.stil; // computed all the same
        if (f.zeichnet) {
            EXPECT_EQ(l.letzter(Aufrufart::liniezu)->stift.stil, f.stiftstil) << f.stil;
            EXPECT_EQ(l.stift().stil, Stiftstil::durchgezogen) << f.stil;
        }
    }
}

// In an XOR rubber band every style draws the plain polyline with the tool's
// pen (no fill); drawing twice restores the picture.
TEST_F(Kurvenmalen, GummibandZweimalGezeichnetStelltWiederHer)
{
    kurvenmaler.vorschaumodus = 1;
    for (int16_t stil : {0, 1, 2, 12, 95, -1, 52}) {
        QImage bild(500, 320, QImage::Format_RGB32);
        bild.fill(Qt::white);
        const QImage vorher = bild.copy();
        Leinwandbild l(&bild);
        Stift stift;
        stift.farbe = 0x00FF00;
        stift.modus = Stiftmodus::xoder;
        l.stiftsetzen(stift);
        bezier(&l, stil);
        EXPECT_NE(bild, vorher) << stil;
        EXPECT_EQ(bild.pixel(250, 250), vorher.pixel(250, 250)) << "nicht gefuellt " << stil;
        EXPECT_EQ(l.stift(), stift) << stil;
        bezier(&l, stil);
        EXPECT_EQ(bild, vorher) << stil;
    }
}

TEST_F(Kurvenmalen, KurveUnterEinemPixelMaltNichts)
{
    speicher.punktex[1] = 10, speicher.punktey[1] = 10;
    speicher.punktex[2] = 10.5, speicher.punktey[2] = 10.2;
    global.kurvenpunktanzahl = 77;
    Leinwandaufzeichnung l;
    kurvezeichnen(&l, 2, 3, 0, 1, rot, QString(), 0, 0, 0, 0);
    EXPECT_EQ(l.folge(), QStringList{});
    EXPECT_EQ(global.kurvenpunktanzahl, 77);
}

} // namespace

} // namespace kurvenmalerzeichnen_test
