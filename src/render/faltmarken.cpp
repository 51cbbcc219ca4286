/*
 * Draws the sheet's two frames and its fold marks, once for a printer page and once for a PDF
 * page. Both painters take the fold positions along the longer edge from faltmarkenpositionen and
 * the side of the binding margin from heftrandlinksliegt, so the two outputs agree on these.
 * Across the shorter edge they step in 297 mm from the far side. The printer painter also shifts
 * everything by the page's place in a tiled print and by the unprintable margins; square areas get
 * frames but no marks.
 */
#include "render/faltmarken.h"

#include "kernel/speicher/global.h"
#include "platform/leinwand.h"
#include "platform/runden.h"
#include "render/druckauftrag.h"

// Positions are millimetres and not sorted: the last value of the two upper classes is the
// midpoint between its two predecessors. For s = 841 the result is 210, 400, 651 and 525.5; for s
// = 1189 it is 210, 400, 590, 780, 999 and 889.5.
std::vector<double> faltmarkenpositionen(int32_t s, bool nurkleineklassen)
{
    if (s >= 950 && s <= 1329 && !nurkleineklassen)
        return {210, 400, 590, 780, s - 190.0, (780 + (s - 190.0)) / 2};
    if (s >= 610 && s <= 949)
        return {210, 400, s - 190.0, (400 + (s - 190.0)) / 2};
    // An edge of exactly 430 mm lies between the A3 and the A2 class and
    // gets no marks, on the screen, the printer and in the PDF alike.
    if (s >= 431 && s <= 609)
        return {210, 402};
    if (s >= 320 && s <= 429)
        return {125, 230};
    return {};
}

bool heftrandlinksliegt(int32_t breite, int32_t hoehe, int32_t blattbreite, int32_t blatthoehe, bool heftrandlinks)
{
    const bool quer = breite > hoehe;
    const bool klein = blattbreite < 300 && blatthoehe < 300;
    const bool umgedreht = klein && blatthoehe <= blattbreite && heftrandlinks;
    // Each true condition flips the side. An area and sheet of 420 x 297 is only quer, so left;
    // 297 x 420 has none, so top; 210 x 297 is only klein, so left. At 297 x 210 quer and klein
    // cancel out, and heftrandlinks decides.
    return quer ^ klein ^ umgedreht;
}

void druckfaltmarkenzeichnen(Leinwand &l)
{
    if (global.blattrandanzeigen != 1)
        return;
    const TDruckauftrag &d = druckauftrag;
    // Millimetres per pixel, so dividing by s gives pixels; the negated test also stops a NaN.
    const double s = d.druckmassstab;
    if (!(s > 0.0))
        return;
    // The paper's edge lies before the printable origin, hence the minus: a 5 mm margin at 0.1 mm
    // per pixel puts it at pixel -50.
    const int32_t ox = pixelrunden(-d.druckversatzx / s);
    const int32_t oy = pixelrunden(-d.druckversatzy / s);
    l.stiftfarbesetzen(0x000000);
    l.stiftbreitesetzen(pixelrunden(0.25 / s));
    // Half the pen width, by which the lines are moved inwards so that the whole 0.25 mm stroke
    // lies within the area.
    const double hp = (0.25 / s) / 2;

    // Positions are pixel values measured from the paper's physical edge;
    // the page being printed shows its part of the area.
    const auto bx = [&](double p) { return pixelrunden(p) - d.seitenversatzx + ox; };
    const auto by = [&](double p) { return pixelrunden(p) - d.seitenversatzy + oy; };
    const auto strich = [&](double x1, double y1, double x2, double y2) {
        l.bewegezu(bx(x1), by(y1));
        l.liniezu(bx(x2), by(y2));
    };
    const auto rahmen = [&](double links, double oben, double rechts, double unten) {
        l.bewegezu(bx(links), by(oben));
        l.liniezu(bx(rechts), by(oben));
        l.liniezu(bx(rechts), by(unten));
        l.liniezu(bx(links), by(unten));
        l.liniezu(bx(links), by(oben));
    };

    const int32_t wmm = global.zeichnungsbreite, hmm = global.zeichnungshoehe;
    const double w = wmm / s, h = hmm / s, m5 = 5 / s, m20 = 20 / s;

    rahmen(hp, hp, w - hp, h - hp);
    if (heftrandlinksliegt(wmm, hmm, global.blattbreite, global.blatthoehe, global.heftrand == 1))
        rahmen(m20 + hp, m5 + hp, w - m5 - hp, h - m5 - hp);
    else
        rahmen(m5 + hp, m20 + hp, w - m5 - hp, h - m5 - hp);

    if (wmm > hmm) {
        for (const double pos : faltmarkenpositionen(wmm)) {
            strich(pos / s, hp, pos / s, m5 + hp);
            strich(pos / s, h - hp, pos / s, h - m5 - hp);
        }
        // Counted upwards from the bottom edge, so that the lowest panel is a full 297 mm: a
        // height of 841 gives marks at 544 and 247.
        if (hmm > 300)
            for (double y = hmm - 297.0; y > 0; y -= 297.0) {
                strich(hp, y / s, m5 + hp, y / s);
                strich(w - hp, y / s, w - m5 - hp, y / s);
            }
    } else if (wmm < hmm) {
        for (const double pos : faltmarkenpositionen(hmm)) {
            strich(hp, pos / s, m5 + hp, pos / s);
            strich(w - hp, pos / s, w - m5 - hp, pos / s);
        }
        if (wmm > 300) {
            // A print one page high that is shorter than the width plus an
            // allowance folds from the paper's height.
            double start = wmm;
            // Pixels divided by pixels per inch, times 25.4, give millimetres: 9921 at 600 is
            // about 420 mm. An unknown resolution of 0 would divide by zero, so the width then
            // stays the start.
            if (d.seitenzeilen == 1 && d.aufloesung > 0) {
                const double papierhoehe = static_cast<double>(d.physhoehepixel) / d.aufloesung * 25.4;
                if (wmm + 50 > papierhoehe)
                    start = papierhoehe;
            }
            for (double x = start - 297.0; x > 0; x -= 297.0) {
                strich(x / s, hp, x / s, m5 + hp);
                strich(x / s, h - hp, x / s, h - m5 - hp);
            }
        }
    }
}

void pdffaltmarkenzeichnen(Leinwand &l, double massstab)
{
    if (global.layoutansicht == 0 || global.blattrandanzeigen != 1 || !(massstab > 0.0))
        return;
    const int32_t wmm = global.blattbreite, hmm = global.blatthoehe;
    const auto p = [&](double mm) { return pixelrunden(mm / massstab); };
    const auto strich = [&](double x1, double y1, double x2, double y2) {
        l.bewegezu(p(x1), p(y1));
        l.liniezu(p(x2), p(y2));
    };
    // Joins the points in order; a closed frame must therefore repeat its first point at the end.
    const auto zug = [&](std::initializer_list<std::pair<double, double>> punkte) {
        bool erster = true;
        for (const auto &[x, y] : punkte) {
            if (erster)
                l.bewegezu(p(x), p(y));
            else
                l.liniezu(p(x), p(y));
            erster = false;
        }
    };
    const double w = wmm, h = hmm;
    const int32_t breite = pixelrunden(0.25 / massstab);

    l.stiftfarbesetzen(0x000000);
    l.stiftbreitesetzen(breite);
    // The page is the sheet itself here, so the same size serves as area and as sheet.
    if (heftrandlinksliegt(wmm, hmm, wmm, hmm, global.heftrand == 1))
        zug({{20, 5}, {20, h - 5}, {w - 5, h - 5}, {w - 5, 5}, {20, 5}});
    else
        zug({{5, 20}, {5, h - 5}, {w - 5, h - 5}, {w - 5, 20}, {5, 20}});
    zug({{0, 0}, {0, h}, {w, h}, {w, 0}, {0, 0}});

    if (wmm > hmm) {
        for (const double x : faltmarkenpositionen(wmm)) {
            strich(x, 0, x, 5);
            strich(x, h, x, h - 5);
        }
        if (hmm > 300)
            for (double y = h - 297.0; y > 0; y -= 297.0) {
                strich(0, y, 20, y); // the binding side's marks are longer
                strich(w, y, w - 5, y);
            }
    } else if (wmm < hmm) {
        for (const double y : faltmarkenpositionen(hmm)) {
            strich(0, y, 5, y);
            strich(w, y, w - 5, y);
        }
        // Above 300 mm width a portrait sheet has its binding margin at the top, so the top marks
        // run the full 20 mm across it.
        if (wmm > 300)
            for (double x = w - 297.0; x > 0; x -= 297.0) {
                strich(x, 0, x, 20);
                strich(x, h, x, h - 5);
            }
    }
}
