// Crosshair, reference cross and origin symbol: their figures on a recording
// canvas, their XOR colours, the macro's rubber bands, and the XOR on the
// real drawing surface and back buffer.
#include <QImage>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "files/zeichenhilfeneinstellungen.h"
#include "gemeinsam/zeichnungsbau.h"
#include "gemeinsam/zustandstest.h"
#include "input/makrowarten.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leinwandaufzeichnung.h"
#include "platform/leinwandbild.h"
#include "shell/ansicht/cursorhilfen.h"
#include "shell/fenster/fenster.h"
#include "shell/ansicht/flaechendienste.h"
#include "shell/fenster/shellzustand.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "shell/ansicht/flaechenzustand.h"
#include "startumgebung.h"

namespace cursorhilfen_test {

// Reads the same in either byte order, so it suits pixellesen, where red sits in the low byte.
constexpr uint32_t weiss = 0xFFFFFF;

// A white 200 x 150 image behind a recording canvas.
class Cursorleinwand : public Zustandstest
{
protected:
    // The three members form a chain: the recorder forwards to pixel, and pixel paints into bild.
    // Each takes the address of the one before it, so their order of declaration must stay.
    QImage bild{200, 150, QImage::Format_RGB32};
    Leinwandbild pixel{&bild};
    Leinwandaufzeichnung leinwand{&pixel};

    void SetUp() override
    {
        Zustandstest::SetUp();
        bild.fill(Qt::white);
        // The tests that need another zoom set it themselves, after this.
        global.zoomfaktor = 1.0;
    }
    // The lines drawn, as pairs of start and end point.
    std::vector<std::pair<QPoint, QPoint>> linien() const
    {
        std::vector<std::pair<QPoint, QPoint>> ergebnis;
        // A liniezu record holds the pen's position before the call and the target as its last
        // point, which together give the whole line.
        for (const Leinwandaufruf &a : leinwand.aufrufe())
            if (a.art == Aufrufart::liniezu)
                ergebnis.emplace_back(a.position, a.punkte.back());
        return ergebnis;
    }
};

// Direction of a line in degrees, 0 .. 180, counter-clockwise on the screen.
double richtung(QPoint a, QPoint b)
{
    // Screen y grows downward, so the difference is negated: from (0, 0) to (1, -1) gives 45
    // degrees, not -45.
    const double w = std::atan2(-(b.y() - a.y()), b.x() - a.x()) * 180.0 / std::numbers::pi;
    // Adding 360 makes negative angles positive before the remainder is taken. A line and its
    // reverse then agree: -150 becomes 210 and then 30.
    return std::fmod(w + 360.0, 180.0);
}

TEST_F(Cursorleinwand, XorFarbenZeigenAufWeissDieGenannteFarbe)
{
    // On white, XOR shows the complement of the pen, so stift and sichtbar always add up to
    // 0xFFFFFF: 0xFFFFFF xor 0xFFFF00 gives 0x0000FF.
    const struct
    {
        uint8_t einstellung;
        uint32_t stift, sichtbar;
    } faelle[] = {
        {0, 0xFFFF00, 0x0000FF}, // "Rot"
        {1, 0xFF00FF, 0x00FF00}, // "Grün"
        {2, 0x00FFFF, 0xFF0000}, // "Blau"
        {3, 0xFFFFFF, 0x000000}, // "Schwarz"
        {9, 0xFFFFFF, 0x000000}, // anything else counts as black
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(int(f.einstellung));
        // Each case needs fresh white. Drawn over the red cross of the case before, the pen
        // 0xFF00FF would leave 0xFF0000 instead of 0x00FF00.
        bild.fill(Qt::white);
        zeichenhilfeneinstellungen.fadenkreuzfarbe = f.einstellung;
        zeichenhilfeneinstellungen.fadenkreuzanzeigen = 1;
        EXPECT_EQ(xorstiftfarbe(f.einstellung), f.stift);
        fadenkreuzaufleinwand(leinwand, 50, 40, 200, 150);
        // One point on the horizontal line, one on the vertical, and one a pixel below the
        // horizontal, which must stay white because the cross is one pixel thick.
        EXPECT_EQ(pixel.pixellesen(10, 40), f.sichtbar);
        EXPECT_EQ(pixel.pixellesen(50, 100), f.sichtbar);
        EXPECT_EQ(pixel.pixellesen(10, 41), weiss);
    }
}

TEST_F(Cursorleinwand, VolleskreuzUndKleineskreuzOhneDrehung)
{
    zeichenhilfeneinstellungen.fadenkreuzanzeigen = 1;
    fadenkreuzaufleinwand(leinwand, 50, 40, 200, 150);
    EXPECT_EQ(linien(), (std::vector<std::pair<QPoint, QPoint>>{{{0, 40}, {200, 40}}, {{50, 0}, {50, 150}}}));

    // Empties the record so that linien() returns only the second figure.
    leinwand.leeren();
    zeichenhilfeneinstellungen.fadenkreuzanzeigen = 0;
    fadenkreuzaufleinwand(leinwand, 50, 40, 200, 150);
    // Each arm reaches 5 pixels: the end pixel is left out.
    EXPECT_EQ(linien(), (std::vector<std::pair<QPoint, QPoint>>{{{45, 40}, {56, 40}}, {{50, 35}, {50, 46}}}));
    // The pen left for the tools' rubber bands: preview colour, XOR, clear brush.
    EXPECT_EQ(leinwand.stift().farbe, xorstiftfarbe(zeichenhilfeneinstellungen.vorschaufarbe));
    EXPECT_EQ(leinwand.stift().modus, Stiftmodus::xoder);
    EXPECT_EQ(leinwand.pinsel().stil, Pinselstil::leer);
}

TEST_F(Cursorleinwand, GedrehtesKreuzFolgtDemAchsenwinkel)
{
    global.achsenwinkel = 30.0f;
    for (const uint8_t voll : {1, 0}) {
        SCOPED_TRACE(int(voll));
        leinwand.leeren();
        zeichenhilfeneinstellungen.fadenkreuzanzeigen = voll;
        fadenkreuzaufleinwand(leinwand, 80, 60, 200, 150);
        const auto l = linien();
        // An assertion rather than an expectation, because the lines below index both entries.
        ASSERT_EQ(l.size(), 2u);
        // In the turned cross the upright axis comes first, at 30 + 90 = 120 degrees, whereas the
        // unturned cross starts with the horizontal one.
        EXPECT_NEAR(richtung(l[0].first, l[0].second), 120.0, 1.0);
        // Ends fall on whole pixels, which bends a short line: (75, 63) to (85, 57) runs at about
        // 31 degrees. The small cross therefore gets the wider tolerance.
        EXPECT_NEAR(richtung(l[1].first, l[1].second), 30.0, voll ? 1.0 : 6.0);
        for (const auto &[a, b] : l)
            EXPECT_EQ(a + b, QPoint(160, 120)); // symmetric about the cursor
        if (voll) {
            // Full length: past every window edge.
            const QPoint a = l[1].first, b = l[1].second;
            EXPECT_LT(a.x(), 0);
            EXPECT_GT(a.y(), 150);
            EXPECT_GT(b.x(), 200);
            EXPECT_LT(b.y(), 0);
        } else {
            // 6 * cos 30° is about 5.2 and 6 * sin 30° is 3, so the end lies 5 right of and 3
            // above (80, 60).
            EXPECT_EQ(l[1].second, QPoint(85, 57)); // 6 pixels at 30°
        }
    }
}

TEST_F(Cursorleinwand, MakroGummibaenderZumAnkerpunkt)
{
    global.funktion = 39;
    global.zoomfaktor = 2.0;
    speicher.ursprungx = 100;
    speicher.ursprungy = 40;
    // The cursor is held in zoomed pixels and the origin in drawing units, so the window pixel is
    // cursor minus origin / zoom: 70 - 100 / 2 = 20 and 30 - 40 / 2 = 10.
    global.cursorx = 70; // anchor in window pixels: (20, 10)
    global.cursory = 30;
    zeichenhilfeneinstellungen.fadenkreuzanzeigen = 0;
    const auto nurgummiband = [this] {
        auto l = linien();
        // Relies on the crosshair being drawn first and always with two lines. With fewer recorded
        // lines the erase would run past the end.
        l.erase(l.begin(), l.begin() + 2); // the crosshair's two lines
        return l;
    };
    using Linien = std::vector<std::pair<QPoint, QPoint>>;

    makrowarten.makrofadenkreuzplus = 1;
    fadenkreuzaufleinwand(leinwand, 50, 40, 200, 150);
    EXPECT_EQ(nurgummiband(), (Linien{{{50, 40}, {20, 10}}}));

    leinwand.leeren();
    // Clears the previous switch, so that only the figure under test is added to the crosshair.
    makrowarten = TMakrowarten{};
    makrowarten.makrofadenkreuzbox = 1;
    fadenkreuzaufleinwand(leinwand, 50, 40, 200, 150);
    // The box has the cursor and the anchor as opposite corners. It starts at the cursor, goes
    // horizontally first and closes there again.
    EXPECT_EQ(nurgummiband(),
              (Linien{{{50, 40}, {20, 40}}, {{20, 40}, {20, 10}}, {{20, 10}, {50, 10}}, {{50, 10}, {50, 40}}}));

    // The fixed rectangle: drawing-unit offsets from the cursor.
    leinwand.leeren();
    makrowarten = TMakrowarten{};
    makrowarten.makrofadenkreuzrahmen = 1;
    // Divided by the zoom of 2 the offsets are -5, -10, 15 and 20, which puts the corners at (45,
    // 30) and (65, 60) for a cursor at (50, 40).
    makrowarten.makrorahmen = {-10.0, -20.0, 30.0, 40.0};
    fadenkreuzaufleinwand(leinwand, 50, 40, 200, 150);
    EXPECT_EQ(nurgummiband(),
              (Linien{{{45, 30}, {65, 30}}, {{65, 30}, {65, 60}}, {{65, 60}, {45, 60}}, {{45, 60}, {45, 30}}}));

    // Stopped mouse: no rubber band.
    leinwand.leeren();
    // The frame's switch is still set, so the stop alone has to suppress it. The crosshair's own
    // two lines are still expected.
    global.mausstopp = 1;
    fadenkreuzaufleinwand(leinwand, 50, 40, 200, 150);
    EXPECT_TRUE(nurgummiband().empty());
}

// The surface the selection's outlines go to: the crosshair's canvas.
struct Flaechenanzeige : Zeichnungsanzeige
{
    // Not owned. The test must set it before the display is asked for a canvas.
    Leinwand *leinwand = nullptr;
    Leinwand *flaechenleinwand() override { return leinwand; }
};

TEST_F(Cursorleinwand, VerschobeneAuswahlHaengtMitIhremAnkerAmCursor)
{
    systemkerninitialisieren();
    speicher.undoschritt = 1;
    global.aktiverplanteil = 1;
    global.aktivefolie = 1;
    Flaechenanzeige anzeige;
    anzeige.leinwand = &leinwand;
    meldewege().zeichnung = &anzeige;
    global.funktion = 39;
    global.zoomfaktor = 2.0;
    speicher.ursprungx = 100;
    speicher.ursprungy = 0;
    // The selected line is the selection box, in window pixels (10, 20) .. (30, 60); reference (40, 5).
    const int32_t linie = Zeichnungsbau::gestempelt(Zeichnungsbau::linie({120, 40}, {160, 120}));
    auswahlsetzen(linie, 1);
    speicher.auswahlvorhanden = 1;
    // The same corners as the line above, in drawing units. Window pixels follow as (value -
    // origin) / zoom, for example (120 - 100) / 2 = 10.
    global.auswahlxmin = 120, global.auswahlymin = 40, global.auswahlxmax = 160, global.auswahlymax = 120;
    makrowarten.makrosymbolverschieben = 1;
    makrowarten.makrosymbolbezugx = 180, makrowarten.makrosymbolbezugy = 10;
    // Indexed by the anchor mode: 0 is the middle of the box, 1 to 4 are its corners (upper left,
    // upper right, lower left, lower right), and 5 is the reference point.
    const QPoint anker[] = {{20, 40}, {10, 20}, {30, 20}, {10, 60}, {30, 60}, {40, 5}};
    for (uint16_t modus = 0; modus <= 5; ++modus) {
        SCOPED_TRACE(modus);
        makrowarten.makrosymbolanker = modus;
        leinwand.leeren();
        fadenkreuzaufleinwand(leinwand, 100, 80, 200, 150);
        // The line's outline, moved by the cross minus the anchor.
        const QPoint d = QPoint(100, 80) - anker[modus];
        const auto gezogen = linien();
        // Searched for rather than compared as a whole list, since the crosshair's lines are in
        // the same record.
        EXPECT_NE(std::find(gezogen.begin(), gezogen.end(), std::pair{QPoint(10, 20) + d, QPoint(30, 60) + d}),
                  gezogen.end());
    }
    // Without the switch the crosshair comes alone.
    makrowarten.makrosymbolverschieben = 0;
    leinwand.leeren();
    fadenkreuzaufleinwand(leinwand, 100, 80, 200, 150);
    const auto allein = linien();
    EXPECT_EQ(std::find(allein.begin(), allein.end(), std::pair{QPoint(90, 60), QPoint(110, 100)}), allein.end());
}

TEST_F(Cursorleinwand, ReferenzkreuzAmCursor)
{
    global.zoomfaktor = 2.0;
    speicher.ursprungx = 200;
    speicher.ursprungy = 100;
    // 150 - 200 / 2 = 50 and 80 - 100 / 2 = 30.
    global.cursorx = 150; // window pixel (50, 30)
    global.cursory = 80;
    zeichenhilfeneinstellungen.referenzpunktfarbe = 3;
    fangkreuzaufleinwand(leinwand);
    // The diagonals run from 4 pixels before the cursor to 5 past it, because the end pixel is not
    // drawn.
    EXPECT_EQ(linien(), (std::vector<std::pair<QPoint, QPoint>>{{{46, 26}, {55, 35}}, {{55, 26}, {46, 35}}}));
    EXPECT_EQ(pixel.pixellesen(48, 28), 0u);
    EXPECT_EQ(pixel.pixellesen(53, 28), 0u);
    // Lies between the two upper arms, so it shows that only the diagonals are painted.
    EXPECT_EQ(pixel.pixellesen(50, 28), weiss);
    // The reference cross has its own colour but must hand the canvas back with the preview pen.
    EXPECT_EQ(leinwand.stift().farbe, xorstiftfarbe(zeichenhilfeneinstellungen.vorschaufarbe));
}

TEST_F(Cursorleinwand, NullpunktpfeileDreissigPixelRechtsUndOben)
{
    global.zoomfaktor = 2.0;
    speicher.ursprungx = 100;
    speicher.ursprungy = 100;
    // Unlike the cursor, the origin point is in drawing units, so the zoom applies to the whole
    // difference: (300 - 100) / 2 = 100 and (220 - 100) / 2 = 60.
    global.nullpunktx = 300; // centre (100, 60)
    global.nullpunkty = 220;
    nullpunktaufleinwand(leinwand);
    const auto koepfe = leinwand.alle(Aufrufart::vieleck);
    ASSERT_EQ(koepfe.size(), 2u);
    // The tip comes first, 30 pixels from the centre. The base lies 10 pixels behind it and
    // reaches 5 to either side.
    EXPECT_EQ(koepfe[0]->punkte, (std::vector<QPoint>{{130, 60}, {120, 65}, {120, 55}}));
    EXPECT_EQ(koepfe[1]->punkte, (std::vector<QPoint>{{100, 30}, {105, 40}, {95, 40}}));
    EXPECT_EQ(pixel.pixellesen(125, 60), 0u); // inside the X arrowhead
    EXPECT_EQ(pixel.pixellesen(100, 35), 0u); // inside the Y arrowhead
    EXPECT_EQ(pixel.pixellesen(135, 60), weiss);
    EXPECT_EQ(pixel.pixellesen(100, 25), weiss);
    // Ten pixels left of the centre and outside the circle, whose box starts at 94, so only the
    // cross can have blackened it.
    EXPECT_EQ(pixel.pixellesen(90, 60), 0u); // the cross
    const auto *kreis = leinwand.letzter(Aufrufart::ellipse);
    ASSERT_NE(kreis, nullptr);
    EXPECT_EQ(kreis->punkte, (std::vector<QPoint>{{94, 54}, {107, 67}}));
    // The canvas is left for the XOR figures.
    EXPECT_EQ(leinwand.stift().modus, Stiftmodus::xoder);
    EXPECT_EQ(leinwand.pinsel().stil, Pinselstil::leer);
}

// --- On the main window's surface ----------------------------------------------

class Fensterkreuz : public Gemeinsamesfenster
{
protected:
    void SetUp() override
    {
        Gemeinsamesfenster::SetUp();
        fenster->show();
        global.zoomfaktor = 1.0;
        // Must follow show(), otherwise the stop would be set again and no crosshair would appear.
        global.mausstopp = 0; // the showing's activation stopped the previews
        speicher.ursprungx = 0;
        speicher.ursprungy = 0;
        ohnezeichenhilfen();
        // Repaints after all settings are in place, so that each test starts from a surface
        // without drawing aids.
        fenster->ansicht().Figurzeichnen();
    }
    // Returns the live surface, not a snapshot. A test that compares before and after has to take
    // a copy() first.
    QImage &bildschirm() { return fenster->ansicht().Zeichenflaeche->bildschirmbild; }
};

TEST_F(Fensterkreuz, ZweimalGezeichnetLaesstDasBildUnveraendert)
{
    const QImage vorher = bildschirm().copy();
    for (const uint8_t voll : {1, 0})
        for (const float winkel : {0.0f, 30.0f}) {
            zeichenhilfeneinstellungen.fadenkreuzanzeigen = voll;
            global.achsenwinkel = winkel;
            // The fractions make sure that both calls round to the same pixels; otherwise the
            // second would not erase the first.
            fadenkreuzzeichnen(60.4, 50.6);
            // Without this check, a call that draws nothing would also pass the comparison below.
            EXPECT_NE(bildschirm(), vorher);
            fadenkreuzzeichnen(60.4, 50.6);
            // The same XOR applied twice restores each pixel, which is how the crosshair is
            // removed without a repaint.
            EXPECT_EQ(bildschirm(), vorher) << int(voll) << " " << winkel;
        }
}

TEST_F(Fensterkreuz, SchwarzZeigtSchwarzAufWeiss)
{
    zeichenhilfeneinstellungen.fadenkreuzfarbe = 3;
    zeichenhilfeneinstellungen.fadenkreuzanzeigen = 1;
    fadenkreuzzeichnen(60.0, 50.0);
    EXPECT_EQ(bildschirm().pixel(10, 50), qRgb(0, 0, 0));
    EXPECT_EQ(bildschirm().pixel(60, 10), qRgb(0, 0, 0));
    EXPECT_EQ(bildschirm().pixel(10, 51), qRgb(255, 255, 255));
}

TEST_F(Fensterkreuz, MausstoppSetztNurDenGummibandpunktZurueck)
{
    const QImage vorher = bildschirm().copy();
    global.mausstopp = 1;
    // Any values other than -1 will do, so that the reset becomes visible.
    global.gummibandx = 12.0;
    global.gummibandy = 34.0;
    fadenkreuzzeichnen(60.0, 50.0);
    EXPECT_EQ(bildschirm(), vorher);
    EXPECT_EQ(global.gummibandx, -1.0);
    EXPECT_EQ(global.gummibandy, -1.0);
}

TEST_F(Fensterkreuz, ReferenzkreuzImRueckpufferUndNurWennEingeschaltet)
{
    // The checks below hold only for drawing by way of the back buffer, so the test ends here if
    // that mode is off.
    ASSERT_EQ(flaeche.schnellerrefresh, 1);
    global.cursorx = 40;
    global.cursory = 30;
    zeichenhilfeneinstellungen.referenzpunktfarbe = 3;
    const QImage puffervorher = fenster->ansicht().hintergrundbild.copy();

    zeichenhilfeneinstellungen.referenzpunktanzeigen = 0;
    fangkreuzzeichnen();
    EXPECT_EQ(fenster->ansicht().hintergrundbild, puffervorher);

    zeichenhilfeneinstellungen.referenzpunktanzeigen = 1;
    global.gummibandx = 5.0;
    fangkreuzzeichnen();
    // In the back buffer and copied to the surface; the copy covered any rubber band.
    EXPECT_EQ(fenster->ansicht().hintergrundbild.pixel(37, 27), qRgb(0, 0, 0));
    EXPECT_EQ(bildschirm().pixel(37, 27), qRgb(0, 0, 0));
    EXPECT_EQ(global.gummibandx, -1.0);
    // The second call takes the cross out again, first in the buffer and then, through the copy,
    // on the surface.
    fangkreuzzeichnen();
    EXPECT_EQ(fenster->ansicht().hintergrundbild, puffervorher);
    EXPECT_EQ(bildschirm().pixel(37, 27), qRgb(255, 255, 255));
}

TEST_F(Fensterkreuz, NullpunktOhneDoppelpufferAufDerFlaeche)
{
    flaeche.schnellerrefresh = 0;
    global.nullpunktx = 100;
    global.nullpunkty = 80;
    nullpunktzeichnen();
    // The tip is at (130, 80) and the base at x = 120, so this pixel is inside the X arrowhead. In
    // the buffer the same pixel must stay white, as this mode draws straight to the surface.
    EXPECT_EQ(bildschirm().pixel(125, 80), qRgb(0, 0, 0));
    EXPECT_EQ(fenster->ansicht().hintergrundbild.pixel(125, 80), qRgb(255, 255, 255));
}

} // namespace cursorhilfen_test
