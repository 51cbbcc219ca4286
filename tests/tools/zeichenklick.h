// The fixture of the line-tool click tests: the line tools driven through
// their click entries as the canvas calls them. The clicked points are set as
// the mouse-down sets them (window pixels), the entry of the step the flags
// name is called, and the records are read back in drawing units at two
// views (zoom 1 without offset, zoom 2.5 with a scroll origin).
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "gemeinsam/meldeprotokoll.h"
#include "gemeinsam/zeichnungsbau.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/zeichenhilfen.h"
#include "tools/zeichenfunktionen.h"
#include "tools/zeichengeometrie.h"

namespace zeichenklick {

struct Ansicht
{
    double zoom;
    int32_t ox, oy;
};
const Ansicht ansichten[] = {{1.0, 0, 0}, {2.5, 300, -120}};

constexpr uint32_t farbe = 0x112233;
constexpr uint32_t zweitfarbe = 0x445566;
constexpr uint32_t hilfsfarbe = 0x00AA00;

// The recorder, answering as a coordinate-entry panel that shows the field of
// one step (0: the panel is hidden), and keeping the cursor-mode switches.
class Panelprotokoll : public Meldeprotokoll
{
public:
    int sichtbaresfeld = 0;
    bool eingabepanelsichtbar() override { return sichtbaresfeld != 0; }
    bool eingabefeldsichtbar(int schritt) override { return schritt == sichtbaresfeld; }
    // The cursor mode switched on (1) or off (0), in order.
    std::vector<int> cursormodi;
    void cursorclip(bool an) override { cursormodi.push_back(an ? 1 : 0); }
};

class Zeichenklick : public Zeichnungstest
{
protected:
    Panelprotokoll protokoll;
    Ansicht ansicht = ansichten[0];

    void SetUp() override { neu(ansichten[0]); }

    // A fresh drawing at the view, with known current attributes.
    void neu(const Ansicht &v)
    {
        Zeichnungstest::SetUp();
        protokoll.aufrufe.clear();
        protokoll.sichtbaresfeld = 0;
        protokoll.cursormodi.clear();
        protokoll.anmelden();
        ansicht = v;
        global.zoomfaktor = v.zoom;
        speicher.ursprungx = v.ox;
        speicher.ursprungy = v.oy;
        global.massstab = 1.0;
        global.einheitenfaktor = 1.0;
        global.farbe = farbe;
        global.zweitfarbe = zweitfarbe;
        global.stift = 2;
        global.linienstil = 1;
        global.linienanfang = 3;
        global.linienende = 0x24;
        global.hilfslinienstil = 2;
        global.eckenanzahl = 6;
        zeichenhilfeneinstellungen.hilfslinienfarbe = hilfsfarbe;
    }

    // Drawing units of a window pixel at the current view.
    Punkt zu(const Punkt &p) const { return {p.x * ansicht.zoom + ansicht.ox, p.y * ansicht.zoom + ansicht.oy}; }
    double laenge(double pixel) const { return pixel * ansicht.zoom; }

    static void werkzeug(uint16_t f)
    {
        global.funktion = f;
        global.ersterpunkt = 1;
        global.gummibandx = -1.0;
        global.gummibandy = -1.0;
    }
    static int schritt()
    {
        if (global.ersterpunkt == 1)
            return 1;
        if (global.zweiterpunkt == 1)
            return 2;
        if (global.dritterpunkt == 1)
            return 3;
        return global.vierterpunkt == 1 ? 4 : 0;
    }
    // The click as the mouse-down makes it: the point into the step's
    // variable, then the step's click of the family.
    static void klick(const Punkt &p, Werkzeugablauf &familie = zeichenfamilie())
    {
        const int32_t x = int32_t(std::lround(p.x));
        const int32_t y = int32_t(std::lround(p.y));
        switch (schritt()) {
        case 1:
            global.punkt1x = p.x, global.punkt1y = p.y;
            break;
        case 2:
            global.punkt2x = p.x, global.punkt2y = p.y;
            break;
        case 3:
            global.fangpunktx = p.x, global.fangpunkty = p.y;
            break;
        case 4:
            global.punkt3x = p.x, global.punkt3y = p.y;
            break;
        default:
            FAIL() << "no step expected";
        }
        familie.punktsetzen(schritt(), x, y);
    }
    static void zeichnen(uint16_t f, const std::vector<Punkt> &punkte, Werkzeugablauf &familie = zeichenfamilie())
    {
        werkzeug(f);
        for (const Punkt &p : punkte)
            klick(p, familie);
    }

    static std::vector<int32_t> lebende()
    {
        std::vector<int32_t> p;
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            if (eintraglebt(i))
                p.push_back(i);
        return p;
    }
    static std::string arten()
    {
        std::string s;
        for (int32_t p : lebende())
            s += std::to_string(speicher.objekttyp[p]) + " ";
        return s;
    }
    static bool inschritt1()
    {
        return global.ersterpunkt == 1 && global.zweiterpunkt == 0 && global.dritterpunkt == 0 &&
               global.vierterpunkt == 0;
    }

    void erwartestrecke(int32_t position, const Punkt &a, const Punkt &b) const
    {
        const Strecke s = Zeichnungsbau::strecke(position);
        const Punkt pa = zu(a), pb = zu(b);
        EXPECT_NEAR(s.a.x, pa.x, 1e-6);
        EXPECT_NEAR(s.a.y, pa.y, 1e-6);
        EXPECT_NEAR(s.b.x, pb.x, 1e-6);
        EXPECT_NEAR(s.b.y, pb.y, 1e-6);
    }
    // The polygon's points in window pixels.
    std::vector<Punkt> polygonpunkte(int32_t position) const
    {
        const Tpolygondaten &q = *recordlesen<Tpolygondaten>(position);
        std::vector<Punkt> w;
        for (size_t k = 0; k < q.punktzahl; ++k)
            w.push_back({(q.xwerte[k] - ansicht.ox) / ansicht.zoom, (q.ywerte[k] - ansicht.oy) / ansicht.zoom});
        return w;
    }
};

} // namespace zeichenklick
