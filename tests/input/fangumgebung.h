// The fixture of the snap tests: an empty drawing at zoom 1 (window pixels
// are drawing units), snap radius 5, snapping on with every kind off, the
// user origin and the last click far from where the tests point.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "gemeinsam/zeichnungsbau.h"
#include "input/fangen.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/zeichenhilfen.h"

class Fangtest : public Zeichnungstest
{
protected:
    void SetUp() override
    {
        Zeichnungstest::SetUp();
        global.fangradius = 5;
        global.funktion = 1;
        global.liniensichtbar = 1;
        global.zeichenflaechenbreite = 800;
        global.zeichenflaechenhoehe = 600;
        global.nullpunktx = global.nullpunkty = -50000;
        global.cursorx = global.cursory = -50000;
    }

    static void einschalten(std::initializer_list<tfangart> arten)
    {
        for (const tfangart art : arten)
            zeichenhilfeneinstellungen.fangenbuttonsunten[art] = 1;
    }

    // The snapped point of the pointer at (x, y) window pixels.
    static Punkt fangen(int32_t x, int32_t y)
    {
        Punkt p;
        fangpunktsuchen(x, y, p.x, p.y);
        return p;
    }
};

// Points compared within a rounding margin.
inline ::testing::AssertionResult punktnahe(const Punkt &ist, const Punkt &soll, double toleranz = 1e-6)
{
    if (std::fabs(ist.x - soll.x) <= toleranz && std::fabs(ist.y - soll.y) <= toleranz)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << ist.x << ", " << ist.y << ") statt (" << soll.x << ", "
                                         << soll.y << ")";
}
