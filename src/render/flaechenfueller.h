// The area filler: paints the closed outline in points 1..anzahl of the
// shared point buffer (speicher.punktex/-y, pixels) as an outline, a solid
// fill, a semi-transparent fill blended into the target (opaque outside a
// render, which alone has the scratch picture), a texture fill or a hatch
// with background and border; a hatch whose pattern cannot be read is filled
// plain. Every filled figure of the drawing passes
// through it. It clips the outline to the target with a margin first and
// leaves the clipped outline in the point buffer.
//
// Reads the render state (bildaufbau: pen pixel widths, render scale, target
// class, the texture and hatch rotation of the figure, the printer texture
// limit texturgrenze, the export flag dateiexportlaeuft, transparenzbild),
// darstellbarkeit.bildbreite/-hoehe, the display switches
// schraffurensichtbar and randanzeigen, the polygon background of
// geometriezugriff and the drawing's textures global.texturbilder.
#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>

#include "styles/schraffurmuster.h"

class Leinwand;

struct TFlaechenfueller
{
    // The hatch pattern of the filler, made on first use and kept.
    std::optional<TMBSchraffur> fuellschraffur;
    // Whether the pattern held was read from the file of its name; a figure
    // whose pattern cannot be read is filled plain.
    bool fuellschraffurgelesen = false;
    // Set by the main window's full redraw: the next hatch reads its file again.
    uint8_t schraffurneuladen = 0;
    // What reading each name gave within one render: the pattern read (none
    // when the read did not reach it) and whether it was read whole. Figures
    // that alternate between patterns read each file once per render.
    struct Gelesen
    {
        std::optional<TMBSchraffur> muster;
        bool ganz = false;
    };
    QHash<QString, Gelesen> gelesenemuster;
};
extern TFlaechenfueller flaechenfueller;

// The named pattern as the filler hatches with it, each family turned by the
// figure's hatch rotation in whole degrees; nothing when the pattern cannot
// be read (the filler then fills the figure plain). For the exchange-file
// writers, which put the hatch lines into their files.
std::optional<TMBSchraffur> schraffurmusterholen(const QString &name, float drehung);

// Forgets the patterns read: the next hatch of each name reads its file
// again. Every render starts with it.
void schraffurenvergessen();

// Largest texture tile edge in pixels; on the printer with the texture limit
// (bildaufbau.texturgrenze) tiles stay near 64 KB.
constexpr int32_t texturkachelhoechstmass = 4096;
constexpr int32_t texturkacheldruckmass = 147;

void flaechefuellen(Leinwand &leinwand, int32_t anzahl, int16_t stift, int16_t stil, uint32_t farbe,
                    const QString &schraffurname, uint8_t rand, uint32_t randfarbe, uint8_t transparenz);

// Turns the picture a quarter turn clockwise on the screen: it becomes 32 bits
// per pixel, width and height change places, and the pixel (x, y) of the
// result is the pixel (y, H - 1 - x) of the picture before (H its height).
void bitmapvierteldrehen(QImage &bild);
