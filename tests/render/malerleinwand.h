// Shared fixtures of the painter tests. Malertest: a fresh program state in
// which pen 0 draws 1 px wide. Malerleinwand: besides, pen 1 draws 2 px wide
// and pen 2 1 px, pen colours are shown, and 0.5 mm per pixel at zoom 0.5, so
// the standard dashes of pen 1 come out in whole pixels. Pixelleinwand: an
// image canvas without row access.
#pragma once

#include <cstdint>

#include "gemeinsam/zustandstest.h"
#include "kernel/speicher/global.h"
#include "platform/leinwandbild.h"
#include "render/bildaufbau.h"

constexpr uint32_t rot = 0x0000FF;
constexpr uint32_t blau = 0xFF0000;

class Malertest : public Zustandstest
{
protected:
    void SetUp() override
    {
        Zustandstest::SetUp();
        bildaufbau.stiftpixelbreiten[0] = 1;
    }
};

class Malerleinwand : public Malertest
{
protected:
    void SetUp() override
    {
        Malertest::SetUp();
        global.stiftbreiten[1] = 0.5;
        global.stiftbreiten[2] = 0.25;
        bildaufbau.stiftpixelbreiten[1] = 2;
        bildaufbau.stiftpixelbreiten[2] = 1;
        global.stiftfarbenanzeigen = 1;
        global.zoomfaktor = 0.5;
        bildaufbau.bildmassstab = 0.5;
    }
};

// A canvas with pixels but without row access, as the printer or a window of
// another program would be: painters reach it pixel by pixel.
class Pixelleinwand : public Leinwandbild
{
public:
    using Leinwandbild::Leinwandbild;
    QImage *bild() override { return nullptr; }
};
