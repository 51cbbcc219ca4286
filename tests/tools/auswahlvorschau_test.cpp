// The outline preview of the selection: the outlines lie where the kernel's
// rotate, mirror, scale and move put the objects; drawn twice they leave the
// screen image as it was; the frame preview shows the transformed box; the
// dry run paints nothing and gives up after its time; the figures of single
// objects (marker crosses, circles, short arcs, dimension arcs), the kinds
// without outline, auxiliary lines that stay, and stretched marked objects.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "gemeinsam/zeichnungsbau.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/bearbeitung/auswahlausrichten.h"
#include "kernel/bearbeitung/drehen.h"
#include "kernel/bearbeitung/skalieren.h"
#include "kernel/bearbeitung/verschieben.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/bildobjekte.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/zeichenhilfen.h"
#include "gemeinsam/rauschbild.h"
#include "platform/leinwandaufzeichnung.h"
#include "platform/leinwandbild.h"
#include "platform/uhr.h"
#include "tools/auswahlvorschau.h"

namespace auswahlvorschau_test {

// The drawing surface: a screen image of noise behind a recording canvas.
// beizugriff runs whenever a routine asks for the canvas (the tests move a
// scripted clock with it); the kernel's dry run reaches the real preview.
class Flaeche : public Zeichnungsanzeige
{
public:
    // The three members are built in this order and each takes the address of the one before, so
    // the order must stay and the object must not be copied. On noise, a pixel that is not
    // restored differs from its surroundings as well as from the saved copy.
    QImage bild;
    Leinwandbild bildleinwand{&bild};
    Leinwandaufzeichnung aufzeichnung{&bildleinwand};
    // Empty unless a test sets it, and run before the canvas is handed out.
    std::function<void()> beizugriff;

    Flaeche() : bild(rauschbild(800, 600)) {}

    Leinwand *flaechenleinwand() override
    {
        if (beizugriff)
            beizugriff();
        return &aufzeichnung;
    }
    // The leading colons pick the free function; without them the method would call itself without
    // end.
    void auswahlvorschauzeichnen(double dx, double dy) override { ::auswahlvorschauzeichnen(dx, dy); }
};

// A segment in pixels, from a to b in the direction drawn.
struct Strich
{
    QPoint a, b;
};

// The surface is registered as the place the kernel draws to, and tests judge the preview in two
// ways: by the recorded canvas calls, turned into segments by striche(), and by comparing the
// screen image before and after.
class Auswahlvorschau : public Zeichnungstest
{
protected:
    Flaeche flaeche;

    // The surface is registered after the base class has set up its state. Tests that reset
    // everything in a loop repeat these steps in the same order. Emptying the record keeps calls
    // made during setup out of the results.
    void SetUp() override
    {
        Zeichnungstest::SetUp();
        meldewege().zeichnung = &flaeche;
        flaeche.aufzeichnung.leeren();
    }

    // Returns the position it was given, so creating and selecting an object fits into one
    // expression.
    static int32_t ausgewaehlt(int32_t position)
    {
        auswahlsetzen(position, 1);
        return position;
    }

    // The segments drawn since the last leeren(), in order.
    std::vector<Strich> striche() const
    {
        std::vector<Strich> s;
        QPoint position;
        // Just moves, single lines and polylines are looked at. Ellipses leave no segment, so a
        // full circle can give an empty result although something was drawn.
        for (const Leinwandaufruf &a : flaeche.aufzeichnung.aufrufe()) {
            if (a.art == Aufrufart::bewegezu) {
                position = a.punkte[0];
            } else if (a.art == Aufrufart::liniezu) {
                // The recorded call holds both ends of the line, so the segment does not have to
                // be pieced together from the move before it.
                s.push_back({a.punkte[0], a.punkte[1]});
                position = a.punkte[1];
            } else if (a.art == Aufrufart::linienzug) {
                // A polyline of n points gives n - 1 segments.
                for (size_t i = 1; i < a.punkte.size(); ++i)
                    s.push_back({a.punkte[i - 1], a.punkte[i]});
            }
        }
        return s;
    }

    // Rounds to the nearest pixel, since a plain conversion to int would cut towards zero and
    // shift results by up to a pixel.
    static QPoint pixel(double x, double y)
    {
        return {int(std::lround(Zeichnungsbau::pixelx(x))), int(std::lround(Zeichnungsbau::pixely(y)))};
    }
};

// One pixel of difference per axis is allowed, because the preview and the kernel reach the point
// by separate calculations with their own rounding.
void nahe(QPoint ist, QPoint soll, const char *was)
{
    EXPECT_LE(std::abs(ist.x() - soll.x()), 1) << was << " x " << ist.x() << " statt " << soll.x();
    EXPECT_LE(std::abs(ist.y() - soll.y()), 1) << was << " y " << ist.y() << " statt " << soll.y();
}

// The pending transforms and the kernel routine that carries each out.
struct Transformfall
{
    const char *name;
    uint16_t funktion;
    double dx, dy; // pixel offset handed to the preview (the move)
    // Puts the pending values into the global state, where the preview looks for them.
    std::function<void()> setzen;
    // Passes the same values straight to the kernel and changes the objects, so it has to run
    // after the preview was recorded.
    std::function<void()> ausfuehren;
};

std::vector<Transformfall> transformfaelle()
{
    return {
        {"drehen", 600, 0, 0,
         [] {
             // The pending angle has the opposite sign of the one given to auswahldrehen(): -30
             // here matches 30 there.
             global.drehwinkel = -30.0f; // the typed 30 degrees
             global.drehpunktx = 200;
             global.drehpunkty = 180;
         },
         [] { auswahldrehen(false, 200, 180, 30); }},
        {"spiegeln", 610, 0, 0,
         [] {
             global.spiegelachsex1 = 50, global.spiegelachsey1 = 260;
             global.spiegelachsex2 = 350, global.spiegelachsey2 = 200;
         },
         [] { auswahlspiegeln(50, 260, 350, 200); }},
        {"spiegeln mit Kopie", 602, 0, 0,
         [] {
             global.spiegelachsex1 = 200, global.spiegelachsey1 = 50;
             global.spiegelachsex2 = 200, global.spiegelachsey2 = 300;
         },
         [] { auswahlspiegeln(200, 50, 200, 300); }},
        {"skalieren", 609, 0, 0,
         [] {
             global.skalierpunktx = 150, global.skalierpunkty = 140;
             global.skalierfaktorx = 1.5, global.skalierfaktory = 0.5;
         },
         [] {
             // auswahlskalieren() scales about the origin, so the fixed point is moved there first
             // and back afterwards. A point at (250, 240) goes to (100, 100), then (150, 50), and
             // ends at (300, 190).
             auswahlverschieben(-150, -140);
             auswahlskalieren(1.5, 0.5);
             auswahlverschieben(150, 140);
         }},
        // Zoom 0.5: 74 pixels are 37 drawing units.
        {"verschieben", 608, 74, -24, [] {}, [] { auswahlverschieben(37, -12); }},
    };
}

TEST_F(Auswahlvorschau, UmrisseLiegenWoDieTransformationDieObjekteHinlegt)
{
    for (const Transformfall &fall : transformfaelle()) {
        SCOPED_TRACE(fall.name);
        // The case before has really transformed its objects, so each case starts from an empty
        // state. This also drops the registered surface's setup, which is therefore repeated.
        Zustandstest::zuruecksetzen();
        Zeichnungstest::SetUp();
        meldewege().zeichnung = &flaeche;
        global.zoomfaktor = 0.5;
        // An origin other than zero makes a preview that leaves it out miss its target.
        speicher.ursprungx = 20;
        speicher.ursprungy = 10;
        // The order of creation is the drawing order, and the index arithmetic below depends on
        // it.
        const int32_t linie = ausgewaehlt(Zeichnungsbau::linie({100, 100}, {300, 160}));
        const int32_t vieleck = ausgewaehlt(Zeichnungsbau::polygon({{120, 200}, {260, 220}, {200, 280}}));
        const int32_t bogen = ausgewaehlt(Zeichnungsbau::bogen({220, 120}, 60, 40, 30, 120));
        QImage bildchen(4, 4, QImage::Format_RGB32);
        bildchen.fill(Qt::blue);
        // Three corners are given and the fourth follows from them: (330 - 250 + 245, 240 - 230 +
        // 280) = (325, 290).
        const int32_t bild = ausgewaehlt(bitmaperzeugen(bildchen, 250, 230, 330, 240, 245, 280, 0));
        // Evaluated once the selection is complete and before the preview is drawn.
        auswahlauswerten();
        global.funktion = fall.funktion;
        fall.setzen();
        flaeche.aufzeichnung.leeren();

        auswahlvorschauzeichnen(fall.dx, fall.dy);
        const std::vector<Strich> s = striche();
        // The last polyline has to be the polygon, which holds because the arc drawn after it
        // consists of single line calls.
        const auto *zug = flaeche.aufzeichnung.letzter(Aufrufart::linienzug);
        ASSERT_NE(zug, nullptr);
        const std::vector<QPoint> vieleckpunkte = zug->punkte;
        // One segment for the line, n - 1 for the polygon, at least one for the arc and four for
        // the picture make n + 5. For a closed triangle with n = 4 the polygon takes s[1] to s[3]
        // and the arc starts at s[4].
        ASSERT_GE(s.size(), vieleckpunkte.size() + 5);
        const Strich linienstrich = s.front();
        // In drawing order: the line, the polygon, the arc's polyline, the
        // picture's four edges.
        const QPoint bogenanfang = s[vieleckpunkte.size()].a, bogenende = s[s.size() - 5].b;
        // The picture, drawn last: the corners of its four edges.
        std::vector<QPoint> bildecken;
        for (size_t i = s.size() - 4; i < s.size(); ++i)
            bildecken.insert(bildecken.end(), {s[i].a, s[i].b});

        // Everything needed from the preview has been copied by now. From here on the objects are
        // read back in their new places.
        fall.ausfuehren();
        const Strecke l = Zeichnungsbau::strecke(linie);
        nahe(linienstrich.a, pixel(l.a.x, l.a.y), "Linienanfang");
        nahe(linienstrich.b, pixel(l.b.x, l.b.y), "Linienende");
        uint16_t n = 0;
        // Fills speicher.punktex and punktey, which count from 1, while the recorded points count
        // from 0.
        polygonpunktelesen(vieleck, n);
        ASSERT_EQ(size_t(n), vieleckpunkte.size());
        for (uint16_t i = 1; i <= n; ++i)
            nahe(vieleckpunkte[i - 1], pixel(speicher.punktex[i], speicher.punktey[i]), "Vieleckpunkt");
        double mx, my, rx, ry;
        float start, ende, achse;
        bogenlesen(bogen, mx, my, rx, ry, start, ende, achse);
        // A point of the ellipse at angle t, turned by the direction of its axis. The sine parts
        // are subtracted because y grows downwards: centre (220, 120), radii 60 and 40, axis 0 and
        // t = 30 give (272, 100).
        auto bogenpunkt = [&](float t) {
            const double a = achse * M_PI / 180.0, w = t * M_PI / 180.0;
            return pixel(mx + rx * std::cos(w) * std::cos(a) - ry * std::sin(w) * std::sin(a),
                         my - ry * std::sin(w) * std::cos(a) - rx * std::cos(w) * std::sin(a));
        };
        nahe(bogenanfang, bogenpunkt(start), "Bogenanfang");
        nahe(bogenende, bogenpunkt(ende), "Bogenende");
        double x1, y1, x2, y2, x3, y3;
        bitmappositionlesen(bild, x1, y1, x2, y2, x3, y3);
        // Each corner must occur exactly twice, as the end of one edge and the start of the next.
        // This leaves open at which corner and in which direction the picture's outline begins.
        for (const QPoint ecke : {pixel(x1, y1), pixel(x2, y2), pixel(x3, y3), pixel(x2 - x1 + x3, y2 - y1 + y3)})
            EXPECT_EQ(std::count_if(bildecken.begin(), bildecken.end(),
                                    [&](QPoint p) { return std::abs(p.x() - ecke.x()) <= 1 && std::abs(p.y() - ecke.y()) <= 1; }),
                      2)
                << "Bildecke " << ecke.x() << "," << ecke.y();
    }
}

// One object of every kind that has an outline, selected.
void allearten()
{
    Zeichnungsbau::linie({40, 40}, {300, 90});
    // New lines take their style from this global value, so it is set back right after the one
    // line that needs it.
    global.linienstil = 55; // an auxiliary line
    Zeichnungsbau::linie({60, 300}, {400, 320});
    global.linienstil = 0;
    // A line of length 0 that is shown as a marker through its arrow setting.
    const int32_t marke = Zeichnungsbau::linie({150, 150}, {150, 150});
    pfeilesetzen(marke, 23, 0);
    Zeichnungsbau::bogen({200, 200}, 50, 30, 20, 250, 15);
    Zeichnungsbau::kreis({400, 200}, 40);
    // Unlike the polygons of the other tests, this one repeats its first point at the end.
    Zeichnungsbau::polygon({{300, 300}, {380, 320}, {350, 400}, {300, 300}});
    Zeichnungsbau::spline({{100, 400}, {150, 350}, {220, 420}, {260, 380}}, 0);
    Zeichnungsbau::spline({{120, 450}, {170, 400}, {240, 470}, {280, 430}}, 1);
    Zeichnungsbau::bezier({450, 100}, {480, 40}, {540, 160}, {580, 90});
    // Text objects take their lines from these global fields, counted from 1, so they must be
    // filled before texterzeugen() is called.
    global.textzeilen[1] = QStringLiteral("Umriss");
    global.textformate[1] = QStringLiteral("0");
    texterzeugen(QStringLiteral("Arial"), 1, 450, 300, 40, 6.0f, 20.0f, 0, 0, 0xFFFFFF, 0, 0, 0, 0);
    bemassungerzeugen(2, 0, 450, 400, 550, 400, 450, 420, 550, 420, 0, 0);
    bemassungerzeugen(7, 0, 450, 450, 500, 450, 520, 470, 560, 470, 0, 0);
    bemassungerzeugen(10, 0, 600, 300, 650, 300, 600, 350, 20, 0, 620, 320);
    bemassungerzeugen(11, 0, 600, 400, 600, 380, 680, 420, 700, 420, 0, 0);
    bemassungerzeugen(12, 0, 650, 450, 650, 450, 650, 460, 690, 440, 0, 0);
    bemassungerzeugen(14, 0, 600, 500, 660, 500, 640, 460, 650, 520, 0, 0);
    QImage bild(8, 8, QImage::Format_RGB32);
    bild.fill(Qt::red);
    bitmaperzeugen(bild, 500, 200, 580, 220, 490, 260, 0);
    // Object positions run from 1 up to and including the number of objects.
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
        auswahlsetzen(i, 1);
    auswahlauswerten();
}

TEST_F(Auswahlvorschau, ZweimalGezeichnetBleibtDasBildUnveraendert)
{
    allearten();
    for (const Transformfall &fall : transformfaelle()) {
        SCOPED_TRACE(fall.name);
        // All cases run on the same objects, which is possible because the preview changes the
        // screen and leaves the drawing alone.
        global.funktion = fall.funktion;
        fall.setzen();
        const QImage vorher = flaeche.bild.copy();
        auswahlvorschauzeichnen(fall.dx, fall.dy);
        // Without this check a preview that draws nothing would pass the comparison that follows.
        EXPECT_NE(flaeche.bild, vorher);
        // Erasing means drawing the same again, so the offset has to be identical to the first
        // call.
        auswahlvorschauzeichnen(fall.dx, fall.dy);
        EXPECT_EQ(flaeche.bild, vorher);
        transformrahmenzeichnen();
        EXPECT_NE(flaeche.bild, vorher);
        // XOR with the same colour undoes itself: a pixel 0x123456 becomes 0xEDCBA9 with white and
        // 0x123456 again the second time.
        transformrahmenzeichnen();
        EXPECT_EQ(flaeche.bild, vorher);
    }
    // The crosshair's displaced outlines, in the caller's XOR pen.
    const QImage vorher = flaeche.bild.copy();
    // auswahlversatzzeichnen() draws with the pen it finds, so the test has to provide one that
    // can be undone.
    flaeche.aufzeichnung.stiftsetzen(Stift{0x00FF00, 1, Stiftstil::durchgezogen, Stiftmodus::xoder});
    auswahlversatzzeichnen(13, -7);
    EXPECT_NE(flaeche.bild, vorher);
    auswahlversatzzeichnen(13, -7);
    EXPECT_EQ(flaeche.bild, vorher);
}

TEST_F(Auswahlvorschau, RahmenvorschauZeigtDenTransformiertenKasten)
{
    ausgewaehlt(Zeichnungsbau::polygon({{100, 100}, {300, 100}, {200, 200}}));
    auswahlauswerten();
    // The expected corners below are worked out from the box (100, 100)-(300, 200), so there is no
    // point in going on with another one.
    ASSERT_EQ(global.auswahlxmin, 100);
    ASSERT_EQ(global.auswahlymax, 200);
    struct Fall
    {
        uint16_t funktion;
        std::function<void()> setzen;
        // Turning (300, 100) about (100, 100) takes the offset (200, 0) to (0, -200) and gives
        // (100, -100). Mirroring at y = 250 takes 100 to 400 and 200 to 300. Scaling takes x = 300
        // to 100 + 200 * 0.5 = 200 and y = 200 to 100 + 100 * 2 = 300.
        QPoint ecken[4]; // (xmin, ymin), (xmax, ymin), (xmax, ymax), (xmin, ymax) transformed
    } faelle[] = {
        {600, [] { global.drehwinkel = -90.0f; global.drehpunktx = 100; global.drehpunkty = 100; },
         {{100, 100}, {100, -100}, {200, -100}, {200, 100}}},
        {601, [] { global.spiegelachsex1 = 0; global.spiegelachsey1 = 250; global.spiegelachsex2 = 10; global.spiegelachsey2 = 250; },
         {{100, 400}, {300, 400}, {300, 300}, {100, 300}}},
        {609, [] { global.skalierpunktx = 100; global.skalierpunkty = 100; global.skalierfaktorx = 0.5; global.skalierfaktory = 2; },
         {{100, 100}, {200, 100}, {200, 300}, {100, 300}}},
        {608, [] { global.verschiebungx = 30; global.verschiebungy = -20; },
         {{130, 80}, {330, 80}, {330, 180}, {130, 180}}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.funktion);
        global.funktion = fall.funktion;
        fall.setzen();
        flaeche.aufzeichnung.leeren();
        // Takes no offset; for the move it reads the displacement from the global state. Corners
        // outside the image count too, since the calls are recorded whether or not they hit the
        // picture.
        transformrahmenzeichnen();
        const std::vector<Strich> s = striche();
        ASSERT_EQ(s.size(), 4u);
        // The edges go round the box, each starting where the one before ended, and the remainder
        // by 4 leads the last one back to the first corner.
        for (int i = 0; i < 4; ++i) {
            nahe(s[i].a, fall.ecken[i], "Kante Anfang");
            nahe(s[i].b, fall.ecken[(i + 1) % 4], "Kante Ende");
        }
        const auto *stift = flaeche.aufzeichnung.letzter(Aufrufart::liniezu);
        EXPECT_EQ(stift->stift.modus, Stiftmodus::xoder);
        EXPECT_EQ(stift->stift.farbe, 0xFFFFFFu);
    }
    // An empty drawing draws nothing; the pen is set all the same.
    Zustandstest::zuruecksetzen();
    Zeichnungstest::SetUp();
    meldewege().zeichnung = &flaeche;
    flaeche.aufzeichnung.leeren();
    // Another mode is set beforehand, so the XOR mode found at the end must come from the preview
    // routines.
    flaeche.aufzeichnung.stiftmodussetzen(Stiftmodus::kopieren);
    transformrahmenzeichnen();
    auswahlvorschauzeichnen(0, 0);
    EXPECT_TRUE(striche().empty());
    EXPECT_EQ(flaeche.aufzeichnung.stift().modus, Stiftmodus::xoder);
}

TEST_F(Auswahlvorschau, ProbelaufMaltNichtsUndGibtNach150msAuf)
{
    for (int i = 0; i < 10; ++i)
        ausgewaehlt(Zeichnungsbau::linie({10.0 + 20 * i, 10}, {10.0 + 20 * i, 100}));
    global.funktion = 100;
    // Replaces the clock for this test, so the elapsed time depends on the steps below and not on
    // the speed of the machine.
    Uhrskript uhr;
    // Every request for the canvas takes 40 ms: the start and one per line.
    flaeche.beizugriff = [&uhr] { uhr.vorstellen(40); };
    const QImage vorher = flaeche.bild.copy();
    const Stift band{0x00FF00, 1, Stiftstil::durchgezogen, Stiftmodus::xoder};
    flaeche.aufzeichnung.stiftsetzen(band);
    // Switches the preview to the dry run. The caller sets and clears it around the call.
    global.vorschauprobe = 1;
    auswahlvorschauzeichnen(0, 0);
    global.vorschauprobe = 0;
    EXPECT_EQ(flaeche.bild, vorher);
    // The dry run goes through the normal line calls with a pen that leaves no trace. That is why
    // the picture stays the same and the lines can still be counted.
    EXPECT_EQ(flaeche.aufzeichnung.letzter(Aufrufart::liniezu)->stift.modus, Stiftmodus::nichts);
    // The pen of whoever draws next is left as it was.
    EXPECT_EQ(flaeche.aufzeichnung.stift(), band);
    // The walk starts at 40 ms; after the fourth line 160 ms have passed.
    EXPECT_EQ(striche().size(), 4u);
    EXPECT_EQ(global.vorschauaktiv, 0);

    // The full preview has no time limit.
    flaeche.aufzeichnung.leeren();
    // The clock still advances by 40 ms per request, so the ten lines take 400 ms and are drawn
    // all the same.
    auswahlvorschauzeichnen(0, 0);
    EXPECT_EQ(striche().size(), 10u);
    // Removes the outlines again, as the image is compared with the first copy at the end of the
    // test.
    auswahlvorschauzeichnen(0, 0);

    // The selection evaluation times the dry run: slow, only the frame.
    auswahlauswertung.vorschauuhr = [] { return laufzeitms(); };
    // At 5 ms per request the ten lines need about 50 ms and stay within the limit; at 30 ms they
    // would need about 300 and the dry run gives up.
    struct Fall
    {
        int64_t schritt;
        uint8_t rahmen;
    } faelle[] = {{5, 0}, {30, 1}};
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.schritt);
        flaeche.beizugriff = [&uhr, &fall] { uhr.vorstellen(fall.schritt); };
        // Reaches the preview through the overridden method of the surface, so the real drawing
        // code is what gets timed.
        auswahlauswerten();
        EXPECT_EQ(global.rahmenvorschau, fall.rahmen);
        EXPECT_EQ(global.drehrahmenvorschau, fall.rahmen);
        EXPECT_EQ(global.spiegelrahmenvorschau, fall.rahmen);
    }
    EXPECT_EQ(flaeche.bild, vorher);
}

TEST_F(Auswahlvorschau, FigurenEinzelnerObjekte)
{
    struct Fall
    {
        const char *name;
        std::function<void()> anlegen;
        // Gets the surface as well as the segments, because circles and the cases without outline
        // have to be judged by the recorded calls.
        std::function<void(const Flaeche &, const std::vector<Strich> &)> pruefen;
    } faelle[] = {
        {"Markerpunkt als Kreuz",
         [] { pfeilesetzen(ausgewaehlt(Zeichnungsbau::linie({100, 80}, {100, 80})), 25, 0); },
         [](const Flaeche &, const std::vector<Strich> &s) {
             ASSERT_EQ(s.size(), 2u);
             // The arms reach 4 pixels from (100, 80) to each side, and each stroke ends one pixel
             // further: at 105 instead of 104, and at 95 instead of 96.
             EXPECT_EQ(s[0].a, QPoint(96, 76));
             EXPECT_EQ(s[0].b, QPoint(105, 85));
             EXPECT_EQ(s[1].a, QPoint(104, 76));
             EXPECT_EQ(s[1].b, QPoint(95, 85));
         }},
        {"Linie der Laenge 0 ohne Marke",
         [] { pfeilesetzen(ausgewaehlt(Zeichnungsbau::linie({100, 80}, {100, 80})), 3, 0); },
         [](const Flaeche &, const std::vector<Strich> &s) {
             // With another arrow setting the same line gets no cross, but one segment from the
             // point to itself.
             ASSERT_EQ(s.size(), 1u);
             EXPECT_EQ(s[0].a, s[0].b);
         }},
        {"voller Kreis als Ellipse",
         [] { ausgewaehlt(Zeichnungsbau::kreis({200, 150}, 40)); },
         [](const Flaeche &f, const std::vector<Strich> &s) {
             EXPECT_TRUE(s.empty());
             ASSERT_EQ(f.aufzeichnung.anzahl(Aufrufart::ellipse), 1);
             const auto *e = f.aufzeichnung.letzter(Aufrufart::ellipse);
             // The surrounding box is the centre (200, 150) less and plus the radius 40.
             EXPECT_EQ(e->punkte[0], QPoint(160, 110));
             EXPECT_EQ(e->punkte[1], QPoint(240, 190));
         }},
        {"gedrehte volle Ellipse in 72 Schritten",
         [] { ausgewaehlt(Zeichnungsbau::bogen({200, 150}, 40, 40, 0, 0, 30)); },
         [](const Flaeche &f, const std::vector<Strich> &s) {
             // The ellipse call takes an upright box and has no place for an angle, so a turned
             // ellipse is drawn in segments of 360 / 72 = 5 degrees, even with equal radii as
             // here.
             EXPECT_EQ(f.aufzeichnung.anzahl(Aufrufart::ellipse), 0);
             EXPECT_EQ(s.size(), 72u);
         }},
        {"Bogen bis 5 Grad als Sehne",
         [] { ausgewaehlt(Zeichnungsbau::bogen({200, 150}, 100, 100, 10, 14)); },
         [](const Flaeche &, const std::vector<Strich> &s) {
             ASSERT_EQ(s.size(), 1u);
             // At 10 degrees the point is (200 + 98.5, 150 - 17.4), at 14 degrees (200 + 97.0, 150
             // - 24.2), rounded to whole pixels.
             EXPECT_EQ(s[0].a, QPoint(298, 133));
             EXPECT_EQ(s[0].b, QPoint(297, 126));
         }},
        {"Waende, Kommentare und Gruppenklammern ohne Umriss",
         [] {
             ausgewaehlt(Zeichnungsbau::gruppenanfang(QStringLiteral("G")));
             // eintrag() hands back the object's data and not its position, so the object is
             // selected through the count, which is the position of the newest one.
             Zeichnungsbau::eintrag<tliniendaten>(11).x2 = 50;
             ausgewaehlt(speicher.objektanzahl);
             Zeichnungsbau::eintrag<tliniendaten>(12).x2 = 50;
             ausgewaehlt(speicher.objektanzahl);
             global.textzeilen[1] = QStringLiteral("Notiz");
             global.textformate[1] = QStringLiteral("0");
             ausgewaehlt(kommentarerzeugen(QStringLiteral("Arial"), 1, 20, 20, 30, 5, 0, 0, 0, 0, 0, 0, 0, 0));
             ausgewaehlt(Zeichnungsbau::gruppenende());
         },
         [](const Flaeche &f, const std::vector<Strich> &) {
             // Setting pens and the like is allowed; what must not occur is a call that
             // zeichenaufruf() counts as drawing, of whatever kind.
             for (const Leinwandaufruf &a : f.aufzeichnung.aufrufe())
                 EXPECT_FALSE(zeichenaufruf(a.art)) << aufrufname(a.art);
         }},
        {"Bogenlaengenmass ueber 4 Grad laeuft bis 10 Grad",
         [] {
             // Extension lines from the centre (100, 100) at 0 and 4 degrees.
             const double c = std::cos(4 * M_PI / 180), s = std::sin(4 * M_PI / 180);
             // The four points lie at radius 50 and 100 on each of the two rays. The sine is
             // subtracted as y grows downwards.
             bemassungerzeugen(11, 0, 150, 100, 200, 100, 100 + 50 * c, 100 - 50 * s, 100 + 100 * c, 100 - 100 * s,
                               0, 0);
             ausgewaehlt(speicher.objektanzahl);
         },
         [](const Flaeche &, const std::vector<Strich> &s) {
             ASSERT_EQ(s.size(), 4u);
             EXPECT_EQ(s[0].a, QPoint(200, 100)); // radius 100 at 0 degrees
             // With radius 100 the point at 10 degrees is (198.5, 82.6). The first stroke
             // overshoots the measured angle and the second returns to its end at 4 degrees.
             EXPECT_EQ(s[0].b, QPoint(198, 83));  // out to 10 degrees
             EXPECT_EQ(s[1].b, QPoint(200, 93));  // back to 4 degrees
         }},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        Zustandstest::zuruecksetzen();
        Zeichnungstest::SetUp();
        meldewege().zeichnung = &flaeche;
        global.funktion = 100;
        fall.anlegen();
        flaeche.aufzeichnung.leeren();
        auswahlvorschauzeichnen(0, 0);
        // Checked before the second drawing, which would double the recorded calls.
        fall.pruefen(flaeche, striche());
        // Takes the outline off the image again, since the image is kept from case to case while
        // the drawing is reset.
        auswahlvorschauzeichnen(0, 0);
    }
}

TEST_F(Auswahlvorschau, GespiegelterBogenLaeuftVonDenGespiegeltenWinkeln)
{
    struct Fall
    {
        double achse; // direction of the mirror axis through (200, 150)
        // Mirroring turns the arc's own rotation into twice the axis direction less the old
        // rotation: 2 * 45 - 10 = 80, and 0 stays 0.
        float drehwinkel, erwartet;
    } faelle[] = {{0, 0, 0}, {45, 10, 80}};
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.achse);
        Zustandstest::zuruecksetzen();
        Zeichnungstest::SetUp();
        meldewege().zeichnung = &flaeche;
        ausgewaehlt(Zeichnungsbau::bogen({200, 150}, 80, 80, 30, 120, fall.drehwinkel));
        global.funktion = 601;
        const double a = fall.achse * M_PI / 180;
        global.spiegelachsex1 = 200, global.spiegelachsey1 = 150;
        // A second point of the axis, 100 units from the first. The sine is subtracted because
        // angles count upwards and y downwards.
        global.spiegelachsex2 = 200 + 100 * std::cos(a), global.spiegelachsey2 = 150 - 100 * std::sin(a);
        flaeche.aufzeichnung.leeren();
        auswahlvorschauzeichnen(0, 0);
        // The preview leaves the rotation it worked out in this global value.
        EXPECT_FLOAT_EQ(global.bogendrehwinkel, fall.erwartet);
        const std::vector<Strich> s = striche();
        ASSERT_FALSE(s.empty());
        // The mirrored arc runs from the old end to the old start, 120 becoming 240 and 30
        // becoming 330. With radius 80 these are (200 - 40, 150 + 69.3) and (200 + 69.3, 150 +
        // 40).
        if (fall.achse == 0) {
            // 30..120 about the horizontal: from 240 to 330 degrees.
            EXPECT_EQ(s.front().a, QPoint(160, 219));
            EXPECT_EQ(s.back().b, QPoint(269, 190));
        }
        auswahlvorschauzeichnen(0, 0);
    }
}

TEST_F(Auswahlvorschau, HilfslinieBleibtBeimVerschiebenStehen)
{
    global.linienstil = 50;
    ausgewaehlt(Zeichnungsbau::linie({100, 100}, {200, 100}));
    global.linienstil = 0;
    global.funktion = 119;
    for (uint8_t verschiebbar : {0, 1}) {
        SCOPED_TRACE(int(verschiebbar));
        // The setting decides where the outline goes, not whether there is one: a single segment
        // is expected in both rounds.
        zeichenhilfeneinstellungen.hilfslinienverschiebbar = verschiebbar;
        flaeche.aufzeichnung.leeren();
        auswahlvorschauzeichnen(30, 40);
        const std::vector<Strich> s = striche();
        ASSERT_EQ(s.size(), 1u);
        // Moved by the offset (30, 40) when auxiliary lines may be moved, otherwise at its old
        // place.
        EXPECT_EQ(s[0].a, verschiebbar ? QPoint(130, 140) : QPoint(100, 100));
    }
}

TEST_F(Auswahlvorschau, MarkierteObjekteFolgenNurMitIhrenPunktenImRahmen)
{
    // Frame (50, 50)-(150, 150): (100, 100) inside, (150, 120) on its edge.
    const int32_t vieleck = Zeichnungsbau::polygon({{100, 100}, {150, 120}, {250, 250}});
    // Two of its points lie within the frame and the third outside, so a spline that followed
    // point by point would be torn here.
    const int32_t spline = Zeichnungsbau::spline({{60, 60}, {120, 90}, {200, 60}}, 1);
    // The line is the one selected object; the polygon and the spline are just marked.
    ausgewaehlt(Zeichnungsbau::linie({300, 300}, {350, 300}));
    markierungsetzen(vieleck, 1);
    markierungsetzen(spline, 1);
    speicher.streckrahmenxmin = 50, speicher.streckrahmenymin = 50;
    speicher.streckrahmenxmax = 150, speicher.streckrahmenymax = 150;
    // Marked objects take part when this option is on and the function is a kind of move. The case
    // 600, a rotation, shows that the option alone is not enough.
    global.teilmarkiertverschieben = 1;
    struct Fall
    {
        uint16_t funktion;
        bool markierte;
    } faelle[] = {{119, true}, {608, true}, {600, false}};
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.funktion);
        global.funktion = fall.funktion;
        // A full turn maps every point onto itself, so in case 600 the offset alone moves the line
        // and all cases can expect it at the same place.
        global.drehwinkel = 360.0f;
        flaeche.aufzeichnung.leeren();
        auswahlvorschauzeichnen(20, 10);
        const std::vector<Strich> s = striche();
        ASSERT_FALSE(s.empty());
        // The selected line moves whole.
        EXPECT_EQ(std::count_if(s.begin(), s.end(),
                                [](const Strich &t) { return t.a == QPoint(320, 310) && t.b == QPoint(370, 310); }),
                  1);
        const auto *zug = flaeche.aufzeichnung.letzter(Aufrufart::linienzug);
        if (!fall.markierte) {
            EXPECT_EQ(zug, nullptr);
            EXPECT_EQ(s.size(), 1u);
            // The image has to be restored on this path too, as the rest of the loop is skipped.
            auswahlvorschauzeichnen(20, 10);
            continue;
        }
        ASSERT_NE(zug, nullptr);
        // (100, 100) inside the frame follows, (150, 120) on its edge and
        // (250, 250) outside stay.
        EXPECT_EQ(zug->punkte, (std::vector<QPoint>{{120, 110}, {150, 120}, {250, 250}, {120, 110}}));
        // The spline follows whole: it starts at its first point moved.
        bool splineanfang = false;
        // The first point (60, 60) moved by (20, 10) is (80, 70). The outline of the spline begins
        // with a move to it, which striche() would not show.
        for (const Leinwandaufruf &a : flaeche.aufzeichnung.aufrufe())
            splineanfang |= a.art == Aufrufart::bewegezu && a.punkte[0] == QPoint(80, 70);
        EXPECT_TRUE(splineanfang);
        auswahlvorschauzeichnen(20, 10);
    }
    // Without the option only the selection shows.
    global.teilmarkiertverschieben = 0;
    // Function 119 showed the marked objects in the loop above, so their absence now is due to the
    // option.
    global.funktion = 119;
    flaeche.aufzeichnung.leeren();
    auswahlvorschauzeichnen(20, 10);
    ASSERT_EQ(striche().size(), 1u);
    EXPECT_EQ(striche()[0].b, QPoint(370, 310));
}

} // namespace auswahlvorschau_test
