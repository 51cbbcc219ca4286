// Sheet border on printed pages and PDF pages: the two frames with the
// binding margin and the fold marks, by sheet size and orientation.
#include <QPoint>
#include <algorithm>
#include <vector>

#include "gemeinsam/zustandstest.h"
#include "kernel/speicher/global.h"
#include "platform/leinwandaufzeichnung.h"
#include "render/druckauftrag.h"
#include "render/faltmarken.h"

namespace faltmarken_test {

// Equality compares a and b in order, so the same segment drawn from its other end counts as
// different. The expected lists therefore fix the drawing direction as well as the position.
struct Strich
{
    QPoint a, b;
    bool operator==(const Strich &) const = default;
};

// The segments drawn, in order: every liniezu from the current position.
std::vector<Strich> striche(const Leinwandaufzeichnung &l)
{
    // Only bewegezu and liniezu are followed; other recorded calls are skipped. Each liniezu
    // leaves the position at its end, so a chain gives joined segments: a move to (0, 0) and lines
    // to (5, 0) and (5, 5) give (0, 0)-(5, 0) and (5, 0)-(5, 5).
    std::vector<Strich> s;
    QPoint pos;
    for (const Leinwandaufruf &a : l.aufrufe()) {
        if (a.art == Aufrufart::bewegezu)
            pos = a.punkte.front();
        else if (a.art == Aufrufart::liniezu) {
            s.push_back({pos, a.punkte.back()});
            pos = a.punkte.back();
        }
    }
    return s;
}

class Faltmarken : public Zustandstest
{
protected:
    void SetUp() override
    {
        Zustandstest::SetUp();
        global.blattrandanzeigen = 1;
        // One millimetre per printer pixel, no margins: positions are millimetres.
        druckauftrag.druckmassstab = 1.0;
        druckauftrag.seitenzeilen = 2;
    }
    static void bereich(int32_t b, int32_t h)
    {
        // Drawing and sheet get the same size, so the print tests do not tell which of the two a
        // mark is measured from.
        global.zeichnungsbreite = global.blattbreite = b;
        global.zeichnungshoehe = global.blatthoehe = h;
    }
};

TEST_F(Faltmarken, DruckseiteJeBlattgroesseUndLage)
{
    struct Fall
    {
        const char *name;
        int32_t breite, hoehe;
        uint8_t heftrand;
        QPoint innen;                // first corner of the inner frame
        // The order counts, because the marks are compared in the order drawn: A1 expects 651
        // before 526.
        std::vector<int32_t> laengs; // fold marks along the long edge (rounded)
        // The values listed are the short side less steps of 297: 841 gives 544 and 247, and 301
        // gives 4.
        std::vector<int32_t> quer;   // marks of the second direction
        // In the rows with one page row, paper lower than the sheet is wide moves the second
        // direction: 800 mm under a width of 841 gives 800 - 297 = 503 and 206, while 1000 mm
        // leaves 544 and 247.
        int32_t papierhoehe = 0;     // printer paper height, mm (0: none known)
        int32_t seitenzeilen = 2;
    };
    // The rows at 429, 430 and 431 hold the boundary between two mark patterns: 125 and 230 below
    // it, no marks exactly on it, 210 and 402 above.
    const Fall faelle[] = {
        {"A4 hoch", 210, 297, 0, {20, 5}, {}, {}},
        {"A4 quer", 297, 210, 0, {5, 20}, {}, {}},
        {"A4 quer, Heftrand links", 297, 210, 1, {20, 5}, {}, {}},
        {"A3 quer", 420, 297, 0, {20, 5}, {125, 230}, {}},
        {"A3 hoch", 297, 420, 0, {5, 20}, {125, 230}, {}},
        {"A3 hoch, Heftrand links", 297, 420, 1, {5, 20}, {125, 230}, {}},
        {"A2 quer", 594, 420, 0, {20, 5}, {210, 402}, {123}},
        {"A1 quer", 841, 594, 0, {20, 5}, {210, 400, 651, 526}, {297}},
        {"A0 quer", 1189, 841, 0, {20, 5}, {210, 400, 590, 780, 999, 890}, {544, 247}},
        {"A0 hoch", 841, 1189, 0, {5, 20}, {210, 400, 590, 780, 999, 890}, {544, 247}},
        {"A0 hoch, eine Seite hoch, Papier 800 mm", 841, 1189, 0, {5, 20},
         {210, 400, 590, 780, 999, 890}, {503, 206}, 800, 1},
        {"A0 hoch, eine Seite hoch, Papier 1000 mm", 841, 1189, 0, {5, 20},
         {210, 400, 590, 780, 999, 890}, {544, 247}, 1000, 1},
        {"quadratisch 500", 500, 500, 0, {5, 20}, {}, {}},
        {"klein quadratisch", 250, 250, 0, {20, 5}, {}, {}},
        {"klein quadratisch, Heftrand links", 250, 250, 1, {5, 20}, {}, {}},
        {"klein hoch, Heftrand links", 200, 250, 1, {20, 5}, {}, {}},
        {"429 breit", 429, 300, 0, {20, 5}, {125, 230}, {}},
        {"430 breit", 430, 300, 0, {20, 5}, {}, {}},
        {"431 breit", 431, 300, 0, {20, 5}, {210, 402}, {}},
        {"319 breit", 319, 250, 0, {20, 5}, {}, {}},
        {"1330 breit", 1330, 301, 0, {20, 5}, {}, {4}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        bereich(f.breite, f.hoehe);
        global.heftrand = f.heftrand;
        druckauftrag.seitenzeilen = f.seitenzeilen;
        // 254 dots per inch are 10 pixels per millimetre, which is why the height is multiplied by
        // 10: 800 mm becomes 8000 pixels.
        druckauftrag.aufloesung = f.papierhoehe ? 254 : 0;
        druckauftrag.physhoehepixel = f.papierhoehe * 10;
        Leinwandaufzeichnung l;
        l.zustandaufzeichnen(true);
        druckfaltmarkenzeichnen(l);
        const std::vector<Strich> s = striche(l);
        const int32_t w = f.breite, h = f.hoehe;
        // Two frames of four lines come before the marks. The assertion ends the test here because
        // s[4] and the range from index 8 would otherwise read past the end.
        ASSERT_GE(s.size(), 8u);
        // Outer frame along the edge (half a pen of 0.25 px rounds away).
        EXPECT_EQ(s[0], (Strich{{0, 0}, {w, 0}}));
        EXPECT_EQ(s[2], (Strich{{w, h}, {0, h}}));
        EXPECT_EQ(s[4].a, f.innen);
        const bool quer = w > h;
        std::vector<Strich> erwartet;
        // Each position stands for two strokes of 5 mm, inward from opposite edges. For A3 quer,
        // 125 gives (125, 0)-(125, 5) and (125, 297)-(125, 292).
        for (const int32_t p : f.laengs) {
            if (quer) {
                erwartet.push_back({{p, 0}, {p, 5}});
                erwartet.push_back({{p, h}, {p, h - 5}});
            } else {
                erwartet.push_back({{0, p}, {5, p}});
                erwartet.push_back({{w, p}, {w - 5, p}});
            }
        }
        for (const int32_t p : f.quer) {
            if (quer) {
                erwartet.push_back({{0, p}, {5, p}});
                erwartet.push_back({{w, p}, {w - 5, p}});
            } else {
                erwartet.push_back({{p, 0}, {p, 5}});
                erwartet.push_back({{p, h}, {p, h - 5}});
            }
        }
        // The rest is compared to the end, so a surplus mark fails too; rows with empty lists
        // demand exactly eight segments.
        EXPECT_EQ(std::vector<Strich>(s.begin() + 8, s.end()), erwartet);
        // Black pen of 0.25 mm.
        const Leinwandaufruf *breite = l.letzter(Aufrufart::stiftbreite);
        ASSERT_NE(breite, nullptr);
        EXPECT_EQ(breite->stift.breite, 0);
        EXPECT_EQ(breite->stift.farbe, 0u);
    }
}

TEST_F(Faltmarken, DruckseiteFolgtDerKachelUndDemPapierrand)
{
    // 10 px per mm: pen 2.5 px -> 2 (halves to even), half pen 1.25 px.
    bereich(420, 297);
    druckauftrag.druckmassstab = 0.1;
    // The margins are in millimetres and become 40 and 30 pixels at this scale, while the page
    // offset below is already in pixels.
    druckauftrag.druckversatzx = 4.0;
    druckauftrag.druckversatzy = 3.0;
    druckauftrag.seitenversatzx = 2000;
    druckauftrag.seitenversatzy = 0;
    Leinwandaufzeichnung l;
    l.zustandaufzeichnen(true);
    druckfaltmarkenzeichnen(l);
    const std::vector<Strich> s = striche(l);
    ASSERT_GE(s.size(), 8u);
    // The outer frame's left edge lies 2000 px plus the 40 px margin to the left.
    EXPECT_EQ(s[0].a, QPoint(1 - 2000 - 40, 1 - 30));
    // Mark at 230 mm from the top edge: x 2300 on the area, 260 on this page.
    EXPECT_EQ(s.back(), (Strich{{2300 - 2040, 2970 - 1 - 30}, {2300 - 2040, 2920 - 1 - 30}}));
    EXPECT_EQ(l.letzter(Aufrufart::stiftbreite)->stift.breite, 2);
    // The offsets stay for the next sheet.
    EXPECT_EQ(druckauftrag.druckversatzx, 4.0);
}

TEST_F(Faltmarken, OhneBlattrandNichts)
{
    bereich(841, 594);
    global.blattrandanzeigen = 0;
    global.layoutansicht = 1;
    Leinwandaufzeichnung l;
    druckfaltmarkenzeichnen(l);
    pdffaltmarkenzeichnen(l, 1.0);
    EXPECT_TRUE(l.aufrufe().empty());
    // With the border on, the PDF function still draws nothing while layoutansicht is 0. The
    // recorder was empty just before, so it can be used again.
    global.blattrandanzeigen = 1;
    global.layoutansicht = 0;
    pdffaltmarkenzeichnen(l, 1.0);
    EXPECT_TRUE(l.aufrufe().empty());
}

TEST_F(Faltmarken, PdfSeiteAbKanteMitLangenMarkenAufDerHeftseite)
{
    global.layoutansicht = 1;
    struct Fall
    {
        const char *name;
        int32_t breite, hoehe;
        std::vector<Strich> erwartet; // inner frame first, outer frame, then marks
    };
    // Unlike the print page, the PDF page draws the inner frame first, and its first line runs
    // down the left side. A mark on the binding edge is 20 long and reaches the inner frame, the
    // one opposite only 5: (0, 123)-(20, 123) against (594, 123)-(589, 123).
    const Fall faelle[] = {
        {"A2 quer",
         594,
         420,
         {{{20, 5}, {20, 415}}, {{20, 415}, {589, 415}}, {{589, 415}, {589, 5}}, {{589, 5}, {20, 5}},
          {{0, 0}, {0, 420}}, {{0, 420}, {594, 420}}, {{594, 420}, {594, 0}}, {{594, 0}, {0, 0}},
          {{210, 0}, {210, 5}}, {{210, 420}, {210, 415}}, {{402, 0}, {402, 5}}, {{402, 420}, {402, 415}},
          {{0, 123}, {20, 123}}, {{594, 123}, {589, 123}}}},
        {"A3 hoch breiter als 300",
         301,
         420,
         {{{5, 20}, {5, 415}}, {{5, 415}, {296, 415}}, {{296, 415}, {296, 20}}, {{296, 20}, {5, 20}},
          {{0, 0}, {0, 420}}, {{0, 420}, {301, 420}}, {{301, 420}, {301, 0}}, {{301, 0}, {0, 0}},
          {{0, 125}, {5, 125}}, {{301, 125}, {296, 125}}, {{0, 230}, {5, 230}}, {{301, 230}, {296, 230}},
          {{4, 0}, {4, 20}}, {{4, 420}, {4, 415}}}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        global.blattbreite = f.breite;
        global.blatthoehe = f.hoehe;
        Leinwandaufzeichnung l;
        pdffaltmarkenzeichnen(l, 1.0);
        EXPECT_EQ(striche(l), f.erwartet);
    }
}

} // namespace faltmarken_test
