// The line painter through the recording canvas: dash runs of the line
// styles, complex and symbol patterns, point symbols, scale-true pens, the
// nineteen end symbols, bad pen and style numbers, the bound of the dash
// buffer; and a few pixels on an image canvas.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektfarben.h"
#include "platform/leinwandaufzeichnung.h"
#include "platform/leinwandbild.h"
#include "platform/zustandsanmeldung.h"
#include "render/bildaufbau.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "render/linienmaler.h"
#include "styles/linienstile.h"
#include "malerleinwand.h"

namespace {

using Pixelstrecke = std::pair<QPoint, QPoint>;

// Fixture for the tests that call the painter directly. The painter takes pen widths, scale,
// marker bytes and display switches from shared values, so a test sets those first, paints on a
// recording canvas and then compares the calls. The two helpers cover the two ways strokes arrive:
// dashes collected in one poly-polyline call, or single move and stroke pairs.
class Linienmaler : public Malerleinwand
{
protected:
    void SetUp() override
    {
        // Runs first so that the two pen entries set below have the last word over whatever the
        // base fixture prepares.
        Malerleinwand::SetUp();
        // Pen 0 like pen 2; pen 101 a scale-true 6 px.
        global.stiftbreiten[0] = 0.25;
        bildaufbau.stiftpixelbreiten[101] = 6;
    }

    // The dashes of the poly-polyline call as pairs of points.
    static std::vector<Pixelstrecke> striche(const Leinwandaufzeichnung &l)
    {
        std::vector<Pixelstrecke> ergebnis;
        // Takes the last poly-polyline call and no other kind, so the solid underlay of a
        // two-coloured line does not show up among the dashes. Without such a call the result is
        // an empty list, which tests must rule out before they read an element.
        const Leinwandaufruf *a = l.letzter(Aufrufart::linienzuege);
        if (!a)
            return ergebnis;
        size_t i = 0;
        // The call keeps the points of all its dashes in one flat list and the length of each dash
        // in anzahlen, and i walks the flat list. With anzahlen {2, 2} and four points the pairs
        // are (0, 1) and (2, 3).
        for (int32_t n : a->anzahlen) {
            EXPECT_EQ(n, 2);
            ergebnis.emplace_back(a->punkte[i], a->punkte[i + 1]);
            i += size_t(n);
        }
        return ergebnis;
    }
    static std::vector<Pixelstrecke> einzelstriche(const Leinwandaufzeichnung &l)
    {
        std::vector<Pixelstrecke> ergebnis;
        // A recorded stroke carries its start as well as its end, so the moves between strokes can
        // be skipped without losing where a stroke began.
        for (const Leinwandaufruf *a : l.alle(Aufrufart::liniezu))
            ergebnis.emplace_back(a->punkte[0], a->punkte[1]);
        return ergebnis;
    }
};

// ---------------------------------------------------------------- dash engine

TEST_F(Linienmaler, StrichfolgenDerStile)
{
    struct Fall
    {
        const char *name;
        int16_t stil;
        int8_t stift;
        // Millimetres per pixel. Style 2 has dashes of 8 and gaps of 6 pen widths; with pen 1 of
        // 0.5 mm at 0.5 mm per pixel that gives 8 and 6 px, with pen 2 of 0.25 mm it gives 4 and 3
        // px.
        double bildmassstab;
        // With this set, pattern lengths count as pixels and the scale drops out: the case with a
        // scale of 40 still expects dashes of 8 px and gaps of 6 px.
        uint8_t schraffurvorschau;
        double x2; // segment (10, 100) - (x2, 100)
        // May hold fewer dashes than are painted; those listed are compared from the start of the
        // line, and anzahl checks the total.
        std::vector<Pixelstrecke> erste; // the first dashes
        size_t anzahl;              // number of dashes
    };
    // Style 2 with pen 1 repeats every 14 px, so its dashes start at 10, 24, 38 and 52, and a line
    // ending at 55 cuts the fourth to 3 px. Positions are rounded from an unrounded running
    // length: with pen 98 a dash is 8 / 0.33 = 24.24 px and a gap 18.18 px, so the second dash
    // runs from 52.42 to 76.67, drawn as 52 to 77 and thus one pixel longer than the first.
    const Fall faelle[] = {
        {"Stil 2: 8 und 6 Stiftbreiten", 2, 1, 0.5, 0, 60,
         {{{10, 100}, {18, 100}}, {{24, 100}, {32, 100}}, {{38, 100}, {46, 100}}, {{52, 100}, {60, 100}}}, 4},
        {"Stil 2: letzter Strich endet am Endpunkt", 2, 1, 0.5, 0, 55,
         {{{10, 100}, {18, 100}}, {{24, 100}, {32, 100}}, {{38, 100}, {46, 100}}, {{52, 100}, {55, 100}}}, 4},
        {"Stil 4: erster Punkt Länge 0, dann ein Pixel", 4, 1, 0.5, 0, 22,
         {{{10, 100}, {10, 100}}, {{14, 100}, {15, 100}}, {{18, 100}, {19, 100}}}, 3},
        {"Stil 6: Lücke endet genau am Ende, Strich der Länge 0 wird ein Pixel", 6, 1, 0.5, 0, 17,
         {{{10, 100}, {14, 100}}, {{17, 100}, {18, 100}}}, 2},
        {"Stil 6: Strich Punkt", 6, 1, 0.5, 0, 30, {{{10, 100}, {14, 100}}, {{17, 100}, {18, 100}}, {{21, 100}, {25, 100}}}, 4},
        {"Stil 71: einfaches Muster in Millimetern", 71, 1, 0.5, 0, 30,
         {{{10, 100}, {14, 100}}, {{18, 100}, {22, 100}}, {{26, 100}, {30, 100}}}, 3},
        {"Stil 71 hängt nicht von der Stiftbreite ab", 71, 2, 0.5, 0, 30,
         {{{10, 100}, {14, 100}}, {{18, 100}, {22, 100}}, {{26, 100}, {30, 100}}}, 3},
        {"Stil 2 mit Stift 2: Stiftbreite 0,25 mm", 2, 2, 0.5, 0, 50,
         {{{10, 100}, {14, 100}}, {{17, 100}, {21, 100}}}, 6},
        {"Vorschaustift 98: 1/0,33 Pixel je Einheit", 2, 98, 7.0, 0, 110,
         {{{10, 100}, {34, 100}}, {{52, 100}, {77, 100}}, {{95, 100}, {110, 100}}}, 3},
        {"Schraffurvorschau: Längen in Pixeln", 2, 1, 40.0, 1, 40,
         {{{10, 100}, {18, 100}}, {{24, 100}, {32, 100}}, {{38, 100}, {40, 100}}}, 3},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        // Scale and preview switch are shared values that the painter reads during the call, so
        // each case sets both before it paints; otherwise it would inherit those of the case
        // before.
        bildaufbau.bildmassstab = f.bildmassstab;
        linienmaler.schraffurvorschau = f.schraffurvorschau;
        Leinwandaufzeichnung l;
        linieausgeben(l, f.stift, 10, 100, f.x2, 100, f.stil, 0x0000FF);
        // One poly-polyline call and no plain polyline shows that the dash walk ran; a pattern too
        // fine to show would arrive as a plain polyline instead.
        EXPECT_EQ(l.anzahl(Aufrufart::linienzuege), 1);
        EXPECT_EQ(l.anzahl(Aufrufart::linienzug), 0);
        const auto s = striche(l);
        EXPECT_EQ(s.size(), f.anzahl);
        // The count above is checked without ending the test, so the loop is also bounded by the
        // dashes that really came.
        for (size_t i = 0; i < f.erste.size() && i < s.size(); ++i) {
            EXPECT_EQ(s[i].first, f.erste[i].first) << "Strich " << i;
            EXPECT_EQ(s[i].second, f.erste[i].second) << "Strich " << i;
        }
    }
}

// Records which freehand painter a line style reaches and what it gets.
struct Freihandprotokoll : Freihandmaler
{
    // One entry per call, in call order. The y coordinates are left out because the test line is
    // horizontal.
    QStringList aufrufe;
    void freihandstrichzeichnen(Leinwand &, int8_t stift, uint32_t, int16_t stil, double x1, double, double x2,
                                double) override
    {
        aufrufe << QStringLiteral("strich %1 %2 %3-%4").arg(stift).arg(stil).arg(x1).arg(x2);
    }
    void punktreihezeichnen(Leinwand &, int32_t breite, double x1, double, double x2, double) override
    {
        // This painter receives a width in pixels where the other one receives a pen number: pen 1
        // arrives here as 2.
        aufrufe << QStringLiteral("punkte %1 %2-%3").arg(breite).arg(x1).arg(x2);
    }
};

TEST_F(Linienmaler, FreihandstileGehenAnIhreMaler)
{
    Leinwandaufzeichnung l;
    // Without painters installed these styles draw nothing.
    for (int16_t stil : {10, 11, 41, 42})
        linieausgeben(l, 1, 10, 10, 300, 10, stil, 0);
    EXPECT_EQ(l.anzahl(Aufrufart::linienzug) + l.anzahl(Aufrufart::linienzuege), 0);

    Freihandprotokoll maler;
    // The registry keeps a pointer to this local object, so it has to be reset before maler goes
    // out of scope, or later tests would paint through a dangling pointer.
    meldewege().freihand = &maler;
    for (int16_t stil : {10, 11, 41, 42})
        linieausgeben(l, 1, 10, 10, 300, 10, stil, 0);
    meldewegezuruecksetzen();
    // Style 11 is the one that goes to the dot row painter; 10, 41 and 42 share the stroke painter
    // and are told apart by the style number passed along.
    EXPECT_EQ(maler.aufrufe, (QStringList{"strich 1 10 10-300", "punkte 2 10-300", "strich 1 41 10-300",
                                          "strich 1 42 10-300"}));
}

TEST_F(Linienmaler, ZuFeineStricheWerdenDurchgezogen)
{
    // 100 mm per pixel: 8 pen widths of 0.5 mm are 0.04 px.
    bildaufbau.bildmassstab = 100.0;
    Leinwandaufzeichnung l;
    linieausgeben(l, 1, 10, 10, 300, 10, 2, 0);
    // The painter gives up the pattern altogether here: the whole segment comes as one solid
    // polyline in the full pen width of 2 px.
    EXPECT_EQ(l.anzahl(Aufrufart::linienzuege), 0);
    ASSERT_EQ(l.anzahl(Aufrufart::linienzug), 1);
    EXPECT_EQ(l.letzter(Aufrufart::linienzug)->punkte, (std::vector<QPoint>{{10, 10}, {300, 10}}));
    EXPECT_EQ(l.letzter(Aufrufart::linienzug)->stift.breite, 2);
}

TEST_F(Linienmaler, BildmassstabNullFolgtDemZoom)
{
    // Zero stands for a scale not yet set. The painter then takes the zoom factor as millimetres
    // per pixel.
    bildaufbau.bildmassstab = 0.0;
    global.zoomfaktor = 0.25; // 8 pen widths of 0.5 mm = 16 px
    Leinwandaufzeichnung l;
    linieausgeben(l, 1, 0, 0, 100, 0, 2, 0);
    // The scale taken from the zoom is also written back to the shared value, so later calls find
    // it set and no longer follow the zoom.
    EXPECT_EQ(bildaufbau.bildmassstab, 0.25);
    const auto s = striche(l);
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s[0].second, QPoint(16, 0));
}

TEST_F(Linienmaler, ZweifarbigNurBeiStrichmustern)
{
    struct Fall
    {
        int16_t stil;
        // Whether the whole segment is first painted in the second colour, so that the gaps
        // between the dashes show it.
        bool unterlage;
    };
    // The dash patterns, in pen widths (2) or millimetres (71), get the underlay. Solid,
    // auxiliary, complex and symbol styles do not.
    for (const Fall f : {Fall{2, true}, Fall{71, true}, Fall{1, false}, Fall{51, false}, Fall{12, false}, Fall{95, false}}) {
        SCOPED_TRACE(f.stil);
        // Style 12 reads row 1 of the step patterns. The code gives it something to paint, so that
        // a missing second colour does not merely come from an empty pattern.
        global.strichmuster[1][1] = 3;
        // An underlay uses up this flag, so each case has to set it again.
        objektfarben.ausgabezweifarbig = 1;
        objektfarben.ausgabezweitfarbe = 0x00FF00;
        Leinwandaufzeichnung l;
        linieausgeben(l, 1, 10, 100, 200, 100, f.stil, 0x0000FF);
        bool zweitfarbe = false;
        for (const auto &a : l.aufrufe())
            if (zeichenaufruf(a.art) && a.stift.farbe == 0x00FF00)
                zweitfarbe = true;
        EXPECT_EQ(zweitfarbe, f.unterlage);
        if (f.unterlage) {
            // The underlay first, the whole segment; the dashes in the colour.
            EXPECT_EQ(l.aufrufe().front().art, Aufrufart::linienzug);
            EXPECT_EQ(l.aufrufe().front().punkte, (std::vector<QPoint>{{10, 100}, {200, 100}}));
            EXPECT_EQ(l.letzter(Aufrufart::linienzuege)->stift.farbe, 0x0000FFu);
            // The painter clears the flag once the underlay is painted, so the next line is not
            // two-coloured unless it asks for it. Styles without an underlay leave the flag
            // standing.
            EXPECT_EQ(objektfarben.ausgabezweifarbig, 0);
        } else {
            EXPECT_EQ(objektfarben.ausgabezweifarbig, 1);
        }
    }
}

TEST_F(Linienmaler, UeberlangeStrichfolgeEndetAmPuffer)
{
    // Dots 4 px apart over 1.9 million pixels of a canvas that wide: 475000
    // dashes would be needed; the buffer takes 16000.
    linienmaler.schraffurvorschau = 1;
    Leinwandaufzeichnung l(QSize(2000000, 10));
    linieausgeben(l, 1, 0, 5, 1900000, 5, 4, 0);
    const Leinwandaufruf *a = l.letzter(Aufrufart::linienzuege);
    ASSERT_NE(a, nullptr);
    // The buffer counts points and each dash takes two, so the number of dashes is half the buffer
    // size. The walk has to stop at that bound instead of writing on.
    EXPECT_EQ(a->punkte.size(), size_t(strichpuffergroesse));
    EXPECT_EQ(a->anzahlen.size(), size_t(strichpuffergroesse / 2));
}

// ---------------------------------------------------------------- bad numbers

TEST_F(Linienmaler, UngueltigeStileZeichnenNichts)
{
    for (int16_t stil : {0, -1, -71, 32, 40, 43, 49, 125, 500, 32767}) {
        SCOPED_TRACE(stil);
        Leinwandaufzeichnung l;
        linieausgeben(l, 1, 10, 10, 100, 100, stil, 0);
        // A scale-true pen paints its band without regard to the dash pattern, yet an invalid
        // style number still stops it.
        linieausgeben(l, 101, 10, 10, 100, 100, stil, 0);
        EXPECT_TRUE(l.folge().isEmpty()) << l.folge().join(",").toStdString();
    }
}

TEST_F(Linienmaler, UngueltigeKoordinatenZeichnenNichts)
{
    Leinwandaufzeichnung l;
    // One unusable coordinate is enough to drop the whole call, be it NaN or infinite, at the
    // start or the end, in a line or in its end symbols.
    linieausgeben(l, 1, std::nan(""), 10, 100, 100, 1, 0);
    linieausgeben(l, 1, 10, 10, std::numeric_limits<double>::infinity(), 100, 2, 0);
    linienendenzeichnen(l, 1, std::nan(""), 0, 10, 10, 1, 1, 0);
    EXPECT_TRUE(l.folge().isEmpty());
}

TEST_F(Linienmaler, RiesigeKoordinatenWerdenBegrenzt)
{
    Leinwandaufzeichnung l;
    // Finite values, however large, are not dropped like infinite ones: each coordinate is held at
    // plus or minus 1000000000, which still fits the integer points of the canvas, and the line is
    // painted.
    linieausgeben(l, 1, -1e15, 10, 1e15, 10, 1, 0);
    ASSERT_EQ(l.anzahl(Aufrufart::linienzug), 1);
    EXPECT_EQ(l.letzter(Aufrufart::linienzug)->punkte, (std::vector<QPoint>{{-1000000000, 10}, {1000000000, 10}}));
}

TEST_F(Linienmaler, StiftbreiteNachStiftUndStil)
{
    struct Fall
    {
        const char *name;
        int8_t stift;
        int16_t stil;
        uint8_t anzeigen, pixelfuellung;
        int32_t breite;
    };
    // The table width applies when widths are shown, otherwise 1 px. Exceptions: auxiliary styles
    // take 1 px with either pen, pen 98 keeps 3 px even with the display off, pen 99 drops to 1 px
    // for patterns 12 and 95 but not for 94, and an empty entry counts as 1 px. Pixel filling
    // raises the result to at least 2, auxiliary lines included.
    const Fall faelle[] = {
        {"Stift 1 mit Breitenanzeige", 1, 1, 1, 0, 2},
        {"Stift 1 ohne Breitenanzeige", 1, 1, 0, 0, 1},
        {"Hilfslinie immer 1", 1, 55, 1, 0, 1},
        {"Stift 99 Komplexmuster", 99, 12, 1, 0, 1},
        {"Stift 99 Symbolmuster 95", 99, 95, 1, 0, 1},
        {"Stift 99 Symbolmuster 94", 99, 94, 1, 0, 2},
        {"Stift 99 durchgezogen", 99, 1, 1, 0, 2},
        {"Stift 98", 98, 1, 0, 0, 3},
        {"Stift 50: ungefüllter Tabelleneintrag", 50, 1, 1, 0, 1},
        {"Negativer Stift wie Stift 0", -5, 1, 1, 0, 1},
        {"Pixelfüllung mindestens 2", 2, 1, 1, 1, 2},
        {"Pixelfüllung bei Hilfslinie", 2, 51, 1, 1, 2},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        global.stiftfarbenanzeigen = f.anzeigen;
        linienmaler.pixelfuellungaktiv = f.pixelfuellung;
        EXPECT_EQ(linienstiftbreite(f.stift, f.stil), f.breite);
        Leinwandaufzeichnung l;
        // A width none of the cases expects, so the check after the call proves that the painter
        // set the pen itself.
        l.stiftbreitesetzen(7);
        linieausgeben(l, f.stift, 0, 0, 50, 0, f.stil, 0);
        // The width on the canvas must agree with what linienstiftbreite returned, since both come
        // from the same pen and style.
        EXPECT_EQ(l.stift().breite, f.breite);
    }
}

// ---------------------------------------------------------------- solid and auxiliary lines

TEST_F(Linienmaler, HilfslinienStiftstilUndRueckstellung)
{
    struct Fall
    {
        int16_t stil;
        Stiftstil waehrend;
    };
    // Style 58 sets no pen style of its own, so the one the canvas had before is what it paints
    // with; the others replace it.
    const Fall faelle[] = {
        {51, Stiftstil::durchgezogen}, {52, Stiftstil::strich}, {53, Stiftstil::punkt},
        {64, Stiftstil::strichpunkt}, {65, Stiftstil::strichpunktpunkt}, {58, Stiftstil::innenrahmen},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.stil);
        Leinwandaufzeichnung l;
        l.stiftstilsetzen(Stiftstil::innenrahmen); // left alone by 58
        // Starts the canvas in XOR mode to show that auxiliary lines switch to copy mode for
        // themselves.
        l.stiftmodussetzen(Stiftmodus::xoder);
        linieausgeben(l, 1, 0, 0, 80, 40, f.stil, 0x123456);
        ASSERT_EQ(l.anzahl(Aufrufart::linienzug), 1);
        const Leinwandaufruf *a = l.letzter(Aufrufart::linienzug);
        EXPECT_EQ(a->stift.stil, f.waehrend);
        EXPECT_EQ(a->stift.modus, Stiftmodus::kopieren);
        EXPECT_EQ(a->stift.breite, 1);
        EXPECT_EQ(a->pinsel.stil, Pinselstil::leer);
        // Afterwards the pen is solid and the brush full, which is a fixed end state and not the
        // one found before: the canvas came in with another pen style. Code that paints on after
        // an auxiliary line has to reckon with that.
        EXPECT_EQ(l.stift().stil, Stiftstil::durchgezogen);
        EXPECT_EQ(l.pinsel().stil, Pinselstil::voll);
    }
}

TEST_F(Linienmaler, NullLangeStrecke)
{
    struct Fall
    {
        const char *name;
        int16_t stil;
        // Start byte of the marker pair. The first two cases use 0 and 30, which are no marker
        // sizes, so the segment stays a line. The other cases use the size 21 and still paint
        // nothing, because their styles take no point symbols.
        uint8_t anfang;
        int linienzuege; // linienzug calls
        bool gezeichnet;
    };
    const Fall faelle[] = {
        {"Stil 1 ohne Markerbyte: Linie der Länge 0", 1, 0, 1, true},
        {"Stil 51 ohne Markerbyte", 51, 30, 1, true},
        {"Stil 2 zeichnet nichts", 2, 21, 0, false},
        {"Stil 12 zeichnet nichts", 12, 21, 0, false},
        {"Stil 55 zeichnet nichts", 55, 21, 0, false},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        // Gives style 12 a step it could paint, so that the empty result comes from the length and
        // not from a blank pattern.
        global.strichmuster[1][1] = 3;
        global.pfeilanfang = f.anfang;
        global.pfeilende = 22;
        Leinwandaufzeichnung l;
        // The ends differ, but all four values round to 40. Length 0 is thus judged in pixels,
        // after rounding.
        linieausgeben(l, 1, 40.2, 40.4, 39.8, 39.6, f.stil, 0);
        EXPECT_EQ(l.anzahl(Aufrufart::linienzug), f.linienzuege);
        EXPECT_EQ(!l.folge().isEmpty(), f.gezeichnet);
    }
}

// ---------------------------------------------------------------- point symbols

TEST_F(Linienmaler, Punktsymbole)
{
    struct Fall
    {
        const char *name;
        int16_t stil;
        int8_t stift;
        // For a segment of length 0 the start byte gives the size class and the end byte the
        // shape. With s = 2 the classes 21 to 25 reach 2, 3, 4, 6 and 8 px from the point, and 26
        // falls back to 21. The box of a circle ends one pixel further right and down: class 23
        // runs from 50 - 4 = 46 to 50 + 4 + 1 = 55.
        uint8_t groesse, form;
        // The diagonal cross shows why the pen matters here: at a width of 1 px its two strokes
        // are painted twice over, giving eight calls, while at 2 px four calls are enough.
        QStringList folge;
        std::vector<QPoint> punkte; // points of the first drawing call
    };
    // Pen 2: 1 px, s = 2; pen 1: 2 px, s = 4. Point at (50, 60).
    const Fall faelle[] = {
        {"Punkt", 1, 2, 21, 21, {"bewegezu", "liniezu"}, {{50, 60}, {50, 60}}},
        {"Quadrat", 1, 2, 21, 22, {"linienzug"}, {{48, 58}, {52, 58}, {52, 62}, {48, 62}, {48, 58}}},
        {"Quadrat Klasse 22", 1, 2, 22, 22, {"linienzug"}, {{47, 57}, {53, 57}, {53, 63}, {47, 63}, {47, 57}}},
        {"Kreis Klasse 23", 1, 2, 23, 23, {"ellipse"}, {{46, 56}, {55, 65}}},
        {"Kreis Klasse 24", 1, 2, 24, 23, {"ellipse"}, {{44, 54}, {57, 67}}},
        {"Kreis Klasse 25", 1, 2, 25, 23, {"ellipse"}, {{42, 52}, {59, 69}}},
        {"Klasse 26 wie 21", 1, 2, 26, 23, {"ellipse"}, {{48, 58}, {53, 63}}},
        {"Schrägkreuz doppelt bei Breite 1", 1, 2, 21, 24,
         {"bewegezu", "liniezu", "bewegezu", "liniezu", "bewegezu", "liniezu", "bewegezu", "liniezu"},
         {{48, 58}, {52, 62}}},
        {"Schrägkreuz einfach bei Breite 2", 1, 1, 21, 24, {"bewegezu", "liniezu", "bewegezu", "liniezu"},
         {{46, 56}, {54, 64}}},
        {"Gerades Kreuz", 1, 1, 21, 25, {"bewegezu", "liniezu", "bewegezu", "liniezu"}, {{50, 56}, {50, 64}}},
        {"Quadrat mit Schrägkreuz", 1, 1, 21, 26,
         {"linienzug", "bewegezu", "liniezu", "bewegezu", "liniezu"},
         {{46, 56}, {54, 56}, {54, 64}, {46, 64}, {46, 56}}},
        {"Kreis mit geradem Kreuz", 1, 1, 21, 29, {"ellipse", "bewegezu", "liniezu", "bewegezu", "liniezu"},
         {{46, 56}, {55, 65}}},
        {"Hilfsstil: Grundgröße 2 bei jedem Stift", 51, 1, 21, 22, {"linienzug"},
         {{48, 58}, {52, 58}, {52, 62}, {48, 62}, {48, 58}}},
        {"Unbekannte Form", 1, 1, 21, 36, {}, {}},
        {"Form 0", 1, 1, 21, 0, {}, {}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        global.pfeilanfang = f.groesse;
        global.pfeilende = f.form;
        Leinwandaufzeichnung l;
        linieausgeben(l, f.stift, 50, 60, 50, 60, f.stil, 0);
        EXPECT_EQ(l.folge(), f.folge) << l.folge().join(",").toStdString();
        // Skips the leading moves, so that the points of the first real stroke or shape are
        // compared. For shapes that paint nothing the loop finds no call, and the empty sequence
        // above is the whole check.
        for (const auto &a : l.aufrufe())
            if (zeichenaufruf(a.art) && a.art != Aufrufart::bewegezu) {
                EXPECT_EQ(a.punkte, f.punkte);
                break;
            }
    }
}

TEST_F(Linienmaler, PunktsymbolDickerPunktUndLager)
{
    global.pfeilanfang = 21;
    global.pfeilende = 21;
    Leinwandaufzeichnung l;
    linieausgeben(l, 2, 50, 60, 50, 60, 1, 0);
    // Pen 2 is 1 px wide, but the dot is painted with 2 px so that it stands out from a plain
    // pixel.
    EXPECT_EQ(l.letzter(Aufrufart::liniezu)->stift.breite, 2);

    // Bearings: hinge, three lines of the triangle and nine ticks; s = 2,
    // S = 4, t = 1, ticks every 1 px from X - S.
    struct Fall
    {
        uint8_t form;
        int striche;
        Pixelstrecke erster;
        Pixelstrecke letzter;
    };
    // Form 30 has three triangle lines and nine ticks from x = 46 to 54, so 12 strokes. Form 31
    // adds one line a pixel lower and hangs its ticks there, from y = 65 instead of 64. Forms 33
    // and 34 do the same with a single bar, 10 and 11 strokes. Forms 32 and 35 are 31 and 34
    // turned by a quarter, with the ticks on the right.
    const Fall faelle[] = {
        {30, 12, {{50, 60}, {46, 64}}, {{54, 64}, {53, 65}}},
        {31, 13, {{50, 60}, {46, 64}}, {{54, 65}, {53, 66}}},
        {32, 13, {{50, 60}, {54, 56}}, {{55, 56}, {56, 57}}},
        {33, 10, {{46, 60}, {54, 60}}, {{54, 60}, {53, 61}}},
        {34, 11, {{46, 60}, {54, 60}}, {{54, 61}, {53, 62}}},
        {35, 11, {{50, 56}, {50, 64}}, {{51, 56}, {52, 57}}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(int(f.form));
        global.pfeilende = f.form;
        Leinwandaufzeichnung b;
        // Style 51 gives the basic size of 2 with either pen, which keeps the expected strokes
        // independent of the pen width.
        linieausgeben(b, 2, 50, 60, 50, 60, 51, 0);
        ASSERT_EQ(b.anzahl(Aufrufart::ellipse), 1);
        EXPECT_EQ(b.letzter(Aufrufart::ellipse)->punkte, (std::vector<QPoint>{{50, 60}, {52, 62}}));
        // The first and last stroke are compared by position, so the order of painting counts: the
        // bearing's frame first, its ticks after it.
        const auto s = einzelstriche(b);
        ASSERT_EQ(int(s.size()), f.striche);
        EXPECT_EQ(s.front(), f.erster);
        EXPECT_EQ(s.back(), f.letzter);
    }
}

// ---------------------------------------------------------------- scale-true pens

TEST_F(Linienmaler, MassstaeblicheStifteAlsBand)
{
    struct Fall
    {
        const char *name;
        int32_t pixel;
        double x1, y1, x2, y2;
        std::vector<QPoint> umriss;
    };
    // The band is a closed outline of five points, half the width to each side of the axis: 6 px
    // around y = 50 gives 53 and 47. Below 2 px the half width becomes 0 and the outline runs
    // along the axis and back, which leaves a line.
    const Fall faelle[] = {
        {"waagerecht 6 px", 6, 10, 50, 110, 50, {{10, 53}, {110, 53}, {110, 47}, {10, 47}, {10, 53}}},
        {"senkrecht 6 px", 6, 20, 10, 20, 90, {{17, 10}, {17, 90}, {23, 90}, {23, 10}, {17, 10}}},
        {"schmaler als 2 px: Linie", 1, 10, 50, 110, 50, {{10, 50}, {110, 50}, {110, 50}, {10, 50}, {10, 50}}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        bildaufbau.stiftpixelbreiten[101] = f.pixel;
        // End bytes that would mean a marker on a segment of length 0. Together with the dash
        // style 2 passed below, they show that neither changes the band.
        global.pfeilanfang = 21;
        global.pfeilende = 22;
        Leinwandaufzeichnung l;
        linieausgeben(l, 101, f.x1, f.y1, f.x2, f.y2, 2, 0xFF);
        EXPECT_EQ(l.folge(), QStringList{"linienzug"});
        const Leinwandaufruf *a = l.letzter(Aufrufart::linienzug);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->punkte, f.umriss);
        // The breadth lies in the outline's geometry, so the pen that traces it stays at 1 px.
        EXPECT_EQ(a->stift.breite, 1);
        EXPECT_EQ(a->stift.farbe, 0xFFu);
    }
}

// ---------------------------------------------------------------- step engine

TEST_F(Linienmaler, KomplexeMusterSchritte)
{
    struct Fall
    {
        const char *name;
        // One code per step; 0 leaves the step blank but still uses up its length. Steps are 2m =
        // 8 px apart, so in the case {0, 1} the dot stands at 10 + 4 + 8 = 22. For shapes the
        // lowest bit asks for filling: 32 is the hollow square, 33 the filled one.
        std::vector<uint8_t> codes; // steps 1..
        QStringList folge;
        std::vector<QPoint> punkte; // of the last drawing call
        Pinselstil pinsel;
    };
    // Pen 1: w = 2, m = 4; u = (1, 0), v = (0, -1); first step at (14, 100).
    const Fall faelle[] = {
        {"Punkt", {1}, {"bewegezu", "liniezu"}, {{14, 100}, {15, 100}}, Pinselstil::voll},
        {"lange Linie", {2}, {"bewegezu", "liniezu"}, {{10, 100}, {18, 100}}, Pinselstil::voll},
        {"kurze Linie", {3}, {"bewegezu", "liniezu"}, {{16, 100}, {12, 100}}, Pinselstil::voll},
        {"senkrechte Linie", {4}, {"bewegezu", "liniezu"}, {{14, 96}, {14, 104}}, Pinselstil::voll},
        {"Quadrat hohl", {32}, {"vieleck"}, {{10, 96}, {18, 96}, {18, 104}, {10, 104}, {10, 96}}, Pinselstil::leer},
        {"Raute gefüllt", {65}, {"vieleck"}, {{14, 96}, {18, 100}, {14, 104}, {10, 100}, {14, 96}}, Pinselstil::voll},
        {"Kreis", {128}, {"ellipse"}, {{10, 96}, {18, 104}}, Pinselstil::leer},
        {"leer", {0}, {}, {}, Pinselstil::voll},
        {"Punkt im zweiten Schritt", {0, 1}, {"bewegezu", "liniezu"}, {{22, 100}, {23, 100}}, Pinselstil::voll},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        // Clears all twelve codes first, or the second code of an earlier case would go on
        // painting in this one.
        global.strichmuster[1] = Feld<uint8_t, 12>{};
        // Steps count from 1, while the list of codes starts at 0.
        for (size_t i = 0; i < f.codes.size(); ++i)
            global.strichmuster[1][long(i) + 1] = f.codes[i];
        Leinwandaufzeichnung l;
        // 40 px: steps at 4, 12, 20, 28, 36, only the first two codes are set.
        linieausgeben(l, 1, 10, 100, 50, 100, 12, 0x00FF00);
        EXPECT_EQ(l.folge(), f.folge) << l.folge().join(",").toStdString();
        if (!f.punkte.empty()) {
            // Each case paints one step, so the last recorded call is its stroke or shape.
            EXPECT_EQ(l.aufrufe().back().punkte, f.punkte);
            EXPECT_EQ(l.pinsel().stil, f.pinsel);
        }
    }
    // A filled shape takes the colour as brush.
    global.strichmuster[1] = Feld<uint8_t, 12>{};
    global.strichmuster[1][1] = 33;
    Leinwandaufzeichnung l;
    linieausgeben(l, 1, 10, 100, 50, 100, 12, 0x00FF00);
    ASSERT_EQ(l.anzahl(Aufrufart::vieleck), 1);
    EXPECT_EQ(l.letzter(Aufrufart::vieleck)->pinsel.farbe, 0x00FF00u);
}

TEST_F(Linienmaler, KomplexesMusterWiederholtZwoelfSchritte)
{
    // Style 13 reads row 2, as style 12 reads row 1. Codes in the first and last step mark where
    // the pattern wraps round; the ten blank steps between them keep their length.
    global.strichmuster[2][1] = 1;
    global.strichmuster[2][12] = 1;
    Leinwandaufzeichnung l;
    // m = 4: steps every 8 px from 4; step 1 at 4, step 12 at 92, step 1 at 100.
    linieausgeben(l, 1, 0, 0, 110, 0, 13, 0);
    std::vector<int> xs;
    for (const auto &[a, b] : einzelstriche(l))
        xs.push_back(a.x());
    EXPECT_EQ(xs, (std::vector<int>{4, 92, 100}));
}

TEST_F(Linienmaler, KomplexesMusterFesteAbschnittslaenge)
{
    linienstile.abschnittfest[1] = 1;
    linienstile.abschnittlaenge[1] = 3.0f;
    global.strichmuster[1][1] = 1;
    global.strichmuster[1][2] = 1;
    struct Fall
    {
        // A scale set for the render goes before the zoom. The zoom of 9.0 in the first case is
        // there to be ignored; it would give a step of about 0.17 px.
        double ausgabemassstab, zoomfaktor;
        std::vector<int> xs;
    };
    // m = 3 · 0.5 / scale: 0.25 → 6 px (steps at 6, 18); outside a render the zoom: 0.5 → 3 px.
    for (const Fall &f : {Fall{0.25, 9.0, {6, 18}}, Fall{0.0, 0.5, {3, 9}}}) {
        darstellbarkeit.ausgabemassstab = f.ausgabemassstab;
        global.zoomfaktor = f.zoomfaktor;
        Leinwandaufzeichnung l;
        // Steps stand at m, 3m, 5m and so on: with m = 6 at 6 and 18, with m = 3 at 3 and 9. In
        // the second case the line goes on to 24, but the codes after the second are blank.
        linieausgeben(l, 2, 0, 0, 24, 0, 12, 0);
        std::vector<int> xs;
        for (const auto &[a, b] : einzelstriche(l))
            xs.push_back(a.x());
        EXPECT_EQ(xs, f.xs);
    }
}

TEST_F(Linienmaler, SymbolmusterNeustartOhneLeerschritt)
{
    // Style 95: 0002 0018 8000 with pen 2 (w = 1, m = 2): a long line, a
    // cross, the line again, ... every 4 px without a blank step.
    Leinwandaufzeichnung l;
    linieausgeben(l, 2, 0, 0, 20, 0, 95, 0);
    const auto s = einzelstriche(l);
    // The end code takes up no length: after step 2 at p = 6 the walk is back at step 1 at p = 10.
    // This differs from the complex patterns, which run through all twelve steps even when most
    // are blank. The code 0018 combines two bits, hence two strokes at one position.
    const std::vector<Pixelstrecke> erwartet = {
        {{0, 0}, {4, 0}},                                         // p = 2
        {{8, -2}, {4, 2}},   {{4, -2}, {8, 2}},                   // p = 6 (0008, 0010)
        {{8, 0}, {12, 0}},                                        // p = 10
        {{16, -2}, {12, 2}}, {{12, -2}, {16, 2}},                 // p = 14
        {{16, 0}, {20, 0}},                                       // p = 18
    };
    EXPECT_EQ(s, erwartet);
}

TEST_F(Linienmaler, SymbolmusterGlyphenKuerzenNachbarlinien)
{
    // Style 117: 0002 0002 4100 0002 0002 8000, m = 2: the lines beside the
    // glyph are shortened by half a unit on its side.
    Leinwandaufzeichnung l;
    linieausgeben(l, 2, 0, 0, 20, 0, 117, 0);
    const auto s = einzelstriche(l);
    ASSERT_GE(s.size(), 5u);
    EXPECT_EQ(s[0], Pixelstrecke({0, 0}, {4, 0}));  // step 1 at 2
    // The step at 6 would reach from 4 to 8 with m = 2. The glyph follows, so its right end stops
    // half a unit past the step point, at 7.
    EXPECT_EQ(s[1], Pixelstrecke({4, 0}, {7, 0}));  // step 2 at 6: (-1, 0) to (½, 0)
    // Step 3 at 10: glyph 4100, the open box (½,1) (-½,1) (-½,-1) (½,-1) and its bar.
    EXPECT_EQ(s[2], Pixelstrecke({11, -2}, {9, -2}));
    // The lower side of the box. Its left side lies before it as s[3] and is not compared.
    EXPECT_EQ(s[4], Pixelstrecke({9, 2}, {11, 2}));
    EXPECT_EQ(s[5], Pixelstrecke({9, 0}, {11, 0}));
    // The mirrored case: the glyph lies before this step at 14, so the left end starts at 13
    // instead of 12 and the right end keeps its full reach to 16.
    EXPECT_EQ(s[6], Pixelstrecke({13, 0}, {16, 0})); // step 4 at 14: (-½, 0) to (1, 0)
}

TEST_F(Linienmaler, SymbolmusterUrsprungVerschoben)
{
    // Style 100 (0500 0104 8000): the origin moves to its step point (0, -1),
    // below the path on the screen; the preview pen 99 keeps it on the path.
    struct Fall
    {
        int8_t stift;
        QPoint ursprung; // end of the 0400 stroke of the first step
    };
    // With pen 2 the unit is 2, so the first step lies at x = 2 and its origin one unit below the
    // path, at 50 + 2 = 52. Pen 99 uses a unit of 5 for this style, so the step lies at x = 5, and
    // y stays at 50.
    for (const Fall f : {Fall{2, {2, 52}}, Fall{99, {5, 50}}}) {
        SCOPED_TRACE(int(f.stift));
        Leinwandaufzeichnung l;
        linieausgeben(l, f.stift, 0, 50, 40, 50, 100, 0);
        const auto s = einzelstriche(l);
        ASSERT_GE(s.size(), 2u);
        // The code 0500 holds two strokes, 0100 and then 0400; the second ends in the origin.
        EXPECT_EQ(s[1].second, f.ursprung);
    }
}

TEST_F(Linienmaler, MusterSchraegUndAufgeteilteSchritte)
{
    // The prepared offsets of a diagonal: (1, 1) at 45° + 45° is m·√2 straight up.
    Musterversatz v;
    // Fills the table of rounded pixel offsets once per direction, with y pointing down as on the
    // canvas. Index 2 stands for one unit and 0 for none: at 45 degrees a unit of 4 is 2.83 px on
    // each axis, rounded to 3.
    musterversatzberechnen(45.0f, 4.0f, 95, v);
    EXPECT_EQ(v(2, 2), QPoint(0, -6));
    EXPECT_EQ(v(2, 0), QPoint(3, -3));  // (1, 0): 4 along 45°
    EXPECT_EQ(v(0, 2), QPoint(-3, -3)); // (0, 1): 4 along 135°
    EXPECT_EQ(v(0, 0), QPoint(0, 0));
    // Codes for the arc and curve painters.
    global.strichmuster[3][5] = 77;
    // Style 14 reads row 3, so step 5 returns the code just stored. A symbol style gives its end
    // code 0x8000 when its list is over, while a step beyond twelve or a style without a step
    // pattern gives 0.
    EXPECT_EQ(musterschrittcode(14, 5), 77);
    EXPECT_EQ(musterschrittcode(91, 5), 0x8000);
    EXPECT_EQ(musterschrittcode(91, 13), 0);
    EXPECT_EQ(musterschrittcode(50, 1), 0);
    EXPECT_EQ(musterschritteinheit(99, 91, 1), 2.0f);
    EXPECT_EQ(musterschritteinheit(99, 100, 1), 5.0f);
}

TEST_F(Linienmaler, GlyphenDerStile120Und121)
{
    // The glyph styles use the extra points; every stroke stays near the path.
    for (int16_t stil : {120, 121, 122}) {
        SCOPED_TRACE(stil);
        Leinwandaufzeichnung l;
        linieausgeben(l, 1, 100, 100, 300, 100, stil, 0);
        // Also guards the loop below, which would pass without checking anything if no stroke
        // came.
        EXPECT_GT(l.anzahl(Aufrufart::liniezu), 10);
        for (const auto &[a, b] : einzelstriche(l))
            for (QPoint p : {a, b}) {
                // Pen 1 gives a unit of 4 px, so the strokes may reach up to three units to either
                // side of the path.
                EXPECT_GE(p.y(), 100 - 12);
                EXPECT_LE(p.y(), 100 + 12);
            }
    }
}

// ---------------------------------------------------------------- end symbols

TEST_F(Linienmaler, DieNeunzehnEndsymbole)
{
    struct Fall
    {
        // Types 1 to 5 reach from the tip into the line and 6 to 10 are the same shapes turned
        // outward, so x = 104 becomes 96. The slender ones are 2s = 8 px long, 17 to 19 are 4s =
        // 16 px. Types 20 and 31 lie outside the range and paint nothing.
        uint8_t typ;
        const char *art;
        std::vector<QPoint> punkte; // of the last drawing call, start symbol
        bool gefuellt;
    };
    // Pen 1: 2 px, s = 4. Line (100, 100) - (200, 100): t = (1, 0), n = (0, -1).
    const Fall faelle[] = {
        {1, "linienzug", {{104, 96}, {100, 100}, {104, 104}}, false},
        {2, "vieleck", {{104, 96}, {100, 100}, {104, 104}}, true},
        {3, "linienzug", {{108, 96}, {100, 100}, {108, 104}}, false},
        {4, "vieleck", {{108, 96}, {100, 100}, {108, 104}}, true},
        {5, "vieleck", {{108, 96}, {100, 100}, {108, 104}, {104, 100}}, true},
        {6, "linienzug", {{96, 96}, {100, 100}, {96, 104}}, false},
        {7, "vieleck", {{96, 96}, {100, 100}, {96, 104}}, true},
        {8, "linienzug", {{92, 96}, {100, 100}, {92, 104}}, false},
        {9, "vieleck", {{92, 96}, {100, 100}, {92, 104}}, true},
        {10, "vieleck", {{92, 96}, {100, 100}, {92, 104}, {96, 100}}, true},
        {11, "liniezu", {{100, 96}, {100, 104}}, false},
        {12, "liniezu", {{96, 104}, {104, 96}}, false},
        {13, "liniezu", {{104, 96}, {96, 104}}, false},
        {14, "vieleck", {{104, 96}, {96, 96}, {96, 104}, {104, 104}}, true},
        {15, "vieleck", {{100, 96}, {96, 100}, {100, 104}, {104, 100}}, true},
        {16, "ellipse", {{96, 96}, {104, 104}}, true},
        {17, "linienzug", {{116, 96}, {100, 100}, {116, 104}}, false},
        {18, "linienzug", {{116, 96}, {100, 100}, {116, 104}, {116, 96}}, false},
        {19, "vieleck", {{116, 96}, {100, 100}, {116, 104}}, true},
        {20, "", {}, false},
        {31, "", {}, false},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(int(f.typ));
        Leinwandaufzeichnung l;
        linienendenzeichnen(l, 1, 100, 100, 200, 100, f.typ, 0, 0x0000FF);
        if (f.punkte.empty()) {
            EXPECT_TRUE(l.folge().isEmpty());
            // Nothing was recorded for these types, so reading the last call below would fail.
            continue;
        }
        const Leinwandaufruf &a = l.aufrufe().back();
        EXPECT_STREQ(aufrufname(a.art), f.art);
        EXPECT_EQ(a.punkte, f.punkte);
        // The brush is emptied for open shapes, yet its colour is set to the line's colour in
        // either case.
        EXPECT_EQ(a.pinsel.stil, f.gefuellt ? Pinselstil::voll : Pinselstil::leer);
        EXPECT_EQ(a.pinsel.farbe, 0x0000FFu);
        EXPECT_EQ(a.stift.farbe, 0x0000FFu);
        EXPECT_EQ(a.stift.breite, 2);
    }
}

TEST_F(Linienmaler, EndsymbolAmEndeUndGroessenklassen)
{
    struct Fall
    {
        const char *name;
        // Each byte joins a size class in the upper bits and the type in the lower ones: 0x61 is
        // class 0x60 with type 1. With s = 4 the classes 80, 60, 40 and 20 give 8, 6, 3 and 2 px,
        // and no class gives 4 px. The start byte decides the class for both ends; that of the end
        // byte counts when there is no start symbol.
        uint8_t anfang, ende;
        // The start symbol is painted first. The one at the end is the same figure turned by 180
        // degrees, which reverses the vertical order: (104, 96) at the start corresponds to (196,
        // 104) at the end.
        std::vector<std::vector<QPoint>> zuege; // the linienzug calls in order
    };
    // s = 4 at P1 = (100, 100) and P2 = (200, 100), type 1.
    const Fall faelle[] = {
        {"nur Ende", 0, 1, {{{196, 104}, {200, 100}, {196, 96}}}},
        {"beide", 1, 1, {{{104, 96}, {100, 100}, {104, 104}}, {{196, 104}, {200, 100}, {196, 96}}}},
        {"Klasse 80 am Anfang gilt für beide", 0x81, 0x81,
         {{{108, 92}, {100, 100}, {108, 108}}, {{192, 108}, {200, 100}, {192, 92}}}},
        {"Klasse 60", 0x61, 0, {{{106, 94}, {100, 100}, {106, 106}}}},
        {"Klasse 40", 0x41, 0, {{{103, 97}, {100, 100}, {103, 103}}}},
        {"Klasse 20", 0x21, 0, {{{102, 98}, {100, 100}, {102, 102}}}},
        {"Klasse des Endes, wenn der Anfang 0 ist", 0, 0x81, {{{192, 108}, {200, 100}, {192, 92}}}},
        {"Ende ohne die Klasse des Anfangs behält seinen Typ", 0x81, 1,
         {{{108, 92}, {100, 100}, {108, 108}}, {{192, 108}, {200, 100}, {192, 92}}}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        Leinwandaufzeichnung l;
        linienendenzeichnen(l, 1, 100, 100, 200, 100, f.anfang, f.ende, 0);
        std::vector<std::vector<QPoint>> zuege;
        for (const Leinwandaufruf *a : l.alle(Aufrufart::linienzug))
            zuege.push_back(a->punkte);
        EXPECT_EQ(zuege, f.zuege);
    }
}

TEST_F(Linienmaler, EndsymbolOhneBreitenanzeigeBehaeltGroesse)
{
    global.stiftfarbenanzeigen = 0;
    Leinwandaufzeichnung l;
    linienendenzeichnen(l, 1, 100, 100, 200, 100, 1, 0, 0);
    const Leinwandaufruf *a = l.letzter(Aufrufart::linienzug);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->stift.breite, 1);
    // The symbol's size still follows the 2 px of pen 1, so s stays 4 although the strokes are
    // painted 1 px wide.
    EXPECT_EQ(a->punkte, (std::vector<QPoint>{{104, 96}, {100, 100}, {104, 104}}));
    // A negative pen counts as pen 0 (1 px: s = 2).
    Leinwandaufzeichnung n;
    linienendenzeichnen(n, -3, 100, 100, 200, 100, 1, 0, 0);
    EXPECT_EQ(n.letzter(Aufrufart::linienzug)->punkte, (std::vector<QPoint>{{102, 98}, {100, 100}, {102, 102}}));
}

// ---------------------------------------------------------------- pixels

class Linienmalerpixel : public Linienmaler
{
protected:
    QImage bild{60, 30, QImage::Format_RGB32};
    void SetUp() override
    {
        Linienmaler::SetUp();
        // A new QImage has undefined contents, so it must be filled before pixels are compared.
        bild.fill(Qt::white);
    }
    // Masks out the top byte, which is 0xFF in an opaque picture and would keep the value from
    // being 0.
    bool schwarz(int x, int y) const { return (bild.pixel(x, y) & 0xFFFFFF) == 0; }
};

TEST_F(Linienmalerpixel, StrichlinieAufDemBild)
{
    Leinwandbild l(&bild);
    linieausgeben(l, 2, 0, 10, 40, 10, 2, 0); // pen 2: 1 px, 0.25 mm: 4 px dash, 3 px gap
    // A dash from 0 to 4 covers the pixels 0 to 3, since the end pixel is not painted. With the
    // gap of 3 px the picture repeats every 7 pixels.
    for (int x = 0; x < 40; ++x)
        EXPECT_EQ(schwarz(x, 10), x % 7 < 4) << x;
    EXPECT_FALSE(schwarz(40, 10));
    EXPECT_FALSE(schwarz(5, 11));
}

TEST_F(Linienmalerpixel, MassstaeblicherStiftZeichnetUmriss)
{
    bildaufbau.stiftpixelbreiten[101] = 6;
    Leinwandbild l(&bild);
    linieausgeben(l, 101, 10, 15, 50, 15, 1, 0);
    // The long sides of the outline lie 3 px to each side of the axis at y = 15, half of the pen's
    // 6 px.
    EXPECT_TRUE(schwarz(30, 18));
    EXPECT_TRUE(schwarz(30, 12));
    EXPECT_FALSE(schwarz(30, 15)); // the band is not filled
    EXPECT_TRUE(schwarz(10, 15));
}

TEST_F(Linienmalerpixel, GefuellterPfeilUndPunktsymbol)
{
    Leinwandbild l(&bild);
    linienendenzeichnen(l, 1, 10, 15, 50, 15, 4, 0, 0); // filled slender arrowhead, s = 4: to x = 18
    // The head has its tip at (10, 15) and widens by half a pixel per pixel to y = 11 and 19 at x
    // = 18. At x = 16 it reaches 3 px up, so (16, 13) is inside; at x = 12 it reaches 1 px, so
    // (12, 11) is outside.
    EXPECT_TRUE(schwarz(14, 15));
    EXPECT_TRUE(schwarz(16, 13));
    EXPECT_FALSE(schwarz(12, 11));
    global.pfeilanfang = 21;
    global.pfeilende = 22; // square (X ± 2, Y ± 2) with pen 2
    linieausgeben(l, 2, 40, 15, 40, 15, 1, 0);
    EXPECT_TRUE(schwarz(38, 13));
    EXPECT_TRUE(schwarz(42, 16));
    // The middle of the square stays white: point symbols of this shape are outlines, unlike the
    // filled arrowhead painted before on the same canvas.
    EXPECT_FALSE(schwarz(40, 15));
}

} // namespace
