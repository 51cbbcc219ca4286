#include "shell/ansicht/blattanzeige.h"

#include <algorithm>
#include <cmath>

#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leinwand.h"
#include "platform/runden.h"
#include "render/faltmarken.h"

namespace {

constexpr uint32_t blattgrau = 0xE8E8E8; // RGB 232, 232, 232

double pixelx(double x)
{
    return (x - speicher.ursprungx) / global.zoomfaktor;
}
double pixely(double y)
{
    return (y - speicher.ursprungy) / global.zoomfaktor;
}
int32_t px(double x)
{
    return pixelrunden(pixelx(x));
}
int32_t py(double y)
{
    return pixelrunden(pixely(y));
}

bool ansichtgueltig()
{
    return global.zoomfaktor > 0.0 && std::isfinite(global.zoomfaktor);
}

// A line between two drawing points.
void strich(Leinwand &l, double x1, double y1, double x2, double y2)
{
    l.bewegezu(px(x1), py(y1));
    l.liniezu(px(x2), py(y2));
}

} // namespace

void blatthintergrundzeichnen(Leinwand &l, int32_t breite, int32_t hoehe)
{
    l.pinselstilsetzen(Pinselstil::voll);
    l.stiftmodussetzen(Stiftmodus::kopieren);
    l.stiftstilsetzen(Stiftstil::durchgezogen);
    l.stiftbreitesetzen(1);
    if (ansichtgueltig()) {
        const double x = global.blattx, y = global.blatty;
        const double links = pixelx(x), oben = pixely(y);
        const double rechts = pixelx(x + global.blattbreite), unten = pixely(y + global.blatthoehe);
        const auto r = [](double v) { return pixelrunden(v); };

        l.stiftfarbesetzen(blattgrau);
        l.pinselfarbesetzen(blattgrau);
        if (oben > 0)
            l.rechteck(0, 0, breite, r(oben));
        if (links > 0)
            l.rechteck(0, 0, r(links), hoehe);
        if (unten < hoehe)
            l.rechteck(0, r(unten), breite, hoehe);
        if (rechts < breite)
            l.rechteck(r(rechts), 0, breite, hoehe);

        l.pinselfarbesetzen(0xFFFFFF);
        l.stiftfarbesetzen(0x000000);
        if (links < 0 && rechts > breite && oben < 0 && unten > hoehe) {
            l.rechteck(0, 0, breite, hoehe);
        } else {
            l.rechteck(r(links), r(oben), r(rechts), r(unten));
            // The shadow: bottom and right edge once more, and one pixel further out.
            for (const double d : {0.0, 1.0}) {
                l.bewegezu(r(links + d), r(unten + d));
                l.liniezu(r(rechts + d), r(unten + d));
                l.liniezu(r(rechts + d), r(oben + d));
            }
            l.bewegezu(r(links), r(oben));
            l.liniezu(r(links), r(unten));
            l.bewegezu(r(links), r(oben));
            l.liniezu(r(rechts), r(oben));
        }

        // The printer's non-printable margins as grey bands inside the sheet.
        if (global.druckrandoben == 0 && global.druckrandunten == 0 && global.druckrandlinks == 0 &&
            global.druckrandrechts == 0) {
            global.ohnedruckrand = 1;
        } else {
            const double w = global.blattbreite, h = global.blatthoehe;
            l.stiftstilsetzen(Stiftstil::keiner);
            l.pinselfarbesetzen(blattgrau);
            l.rechteck(r(links + 1), r(oben + 1), r(rechts), py(y + global.druckrandoben));
            l.rechteck(r(links + 1), r(oben + 1), px(x + global.druckrandlinks), r(unten));
            l.rechteck(r(links + 1), py(y + h - global.druckrandunten), r(rechts), r(unten));
            l.rechteck(px(x + w - global.druckrandrechts), py(y + 1), r(rechts), r(unten));
        }
    }
    // The surface's one-pixel black border.
    l.stiftstilsetzen(Stiftstil::durchgezogen);
    l.pinselstilsetzen(Pinselstil::leer);
    l.stiftbreitesetzen(1);
    l.stiftfarbesetzen(0x000000);
    l.rechteck(0, 0, breite, hoehe);
}

void blattrandzeichnen(Leinwand &l)
{
    if (!ansichtgueltig())
        return;
    l.stiftfarbesetzen(0x000000);
    l.stiftstilsetzen(Stiftstil::durchgezogen);
    l.stiftbreitesetzen(std::min(pixelrunden(0.25 / global.zoomfaktor), 10000));

    const double x = global.blattx, y = global.blatty;
    const double w = global.blattbreite, h = global.blatthoehe;
    const bool quer = w > h;

    // The frame, its filing margin on the left or at the top.
    const Rechteck r = blattrahmen().rahmen;
    l.bewegezu(px(r.xmin), py(r.ymin));
    l.liniezu(px(r.xmin), py(r.ymax));
    l.liniezu(px(r.xmax), py(r.ymax));
    l.liniezu(px(r.xmax), py(r.ymin));
    l.liniezu(px(r.xmin), py(r.ymin));

    // Ticks at the top and bottom edge at x positions, at the left and right
    // edge at y positions; the side of the filing margin gets 20 mm ticks.
    const auto senkrecht = [&](double mx, double oben) {
        strich(l, mx, y, mx, y + oben);
        strich(l, mx, y + h, mx, y + h - 5);
    };
    const auto waagerecht = [&](double my, double links) {
        strich(l, x, my, x + links, my);
        strich(l, x + w, my, x + w - 5, my);
    };
    // Every 297 mm upwards from the bottom edge, accumulated in single precision.
    const auto querfalten = [&] {
        if (h <= 300)
            return;
        float my = static_cast<float>(y + h);
        for (;;) {
            my -= 297.0f;
            if (!(my > y))
                break;
            waagerecht(my, 20);
        }
    };

    if (quer) {
        for (const double pos : faltmarkenpositionen(global.blattbreite))
            senkrecht(x + pos, 5);
        querfalten();
    } else if (w < h && global.heftrand == 0) {
        for (const double pos : faltmarkenpositionen(global.blatthoehe))
            waagerecht(y + pos, 5);
        if (w > 300) {
            float mx = static_cast<float>(x);
            for (;;) {
                mx += 297.0f;
                if (!(mx < x + w))
                    break;
                senkrecht(mx, 20);
            }
        }
    } else if (w < h) {
        // Upright with the filing margin on the left: marks across the width;
        // a width in no class gets none.
        for (const double pos : faltmarkenpositionen(global.blattbreite, true))
            senkrecht(x + pos, 5);
        querfalten();
    }
}
