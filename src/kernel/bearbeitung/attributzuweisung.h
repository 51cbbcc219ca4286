// Gives every selected object one attribute: the current pen, line style,
// colour, hatch, sub-layer, text alignment, line spacing, the background of
// polygons, a second colour, an exchange of the two colours, and the
// transparency, gradient colours and texture of closed figures. Only live
// selected entries are touched. Each member takes the copy-on-write undo
// snapshot itself where its comment says so, and only when a selected entry
// of a kind it treats exists, so that a selection with nothing to act on
// leaves the history alone.
#pragma once

#include <QString>
#include <cstdint>

// The hatch dialog's values the hatch assignment reads.
struct TAttributzuweisung
{
    // Name of the dialog's pattern (its shared hatch pattern object).
    QString schraffurmuster;
    // Check box "Mit Schraffur": -1 hidden, 0 not ticked, 1 ticked, 2 undecided (grey).
    int8_t mitschraffur = -1;
};

extern TAttributzuweisung attributzuweisung;

// Tool number of the object-information dialogs while they apply their values.
constexpr uint16_t infodialogwerkzeug = 120;
// Tool number of the colour panel while it applies a picked colour.
constexpr uint16_t farbpanelwerkzeug = 901;

// global.stift to lines that are not auxiliary lines, and to arcs (not
// auxiliary), polygons, splines and Bézier curves whose pen is below 128.
// Snapshot unless infodialogaktiv; closing steps.
void stiftzuweisen();
// attributzuweisung.schraffurmuster to the closed figures as the check box
// says. Snapshot unless infodialogaktiv; closing steps and a full redraw.
void schraffurzuweisen();
// global.linienstil to lines (auxiliary lines only under tool 120) and closed
// figures; a filled figure stays filled outside tool 120. Snapshot unless
// infodialogaktiv; closing steps.
void linienstilzuweisen();
// The background flag of polygons (kind 3 only). Always a snapshot.
void hintergrundzuweisen(uint8_t flag);
// The background colour of polygons (kind 3 only). Always a snapshot.
void hintergrundfarbezuweisen(uint32_t farbe);
// global.farbe to lines, dimensions, texts, comments and closed figures;
// under tool 901 a filled figure takes it as its border colour. Snapshot
// unless infodialogaktiv; closing steps.
void farbezuweisen();
// A second colour: under tool 901 fill bitmaps are recoloured and filled
// figures take it as their colour, otherwise wall lines take it as their
// colour and closed figures as their second colour. Snapshot unless
// infodialogaktiv; closing steps.
void sekundaerfarbezuweisen(uint32_t farbe);
// The second colour of two-coloured lines (1, 12) and closed figures. No
// snapshot of its own; closing steps.
void zweitfarbezuweisen(uint32_t farbe);
// Exchanges the two colours of bordered filled figures, two-coloured figures
// and lines, and gradient polygons. Snapshot unless infodialogaktiv; closing steps.
void farbentauschen();
// global.textausrichtung to texts and comments. Always a snapshot.
void textausrichtungzuweisen();
// The line spacing in percent to texts and comments. Always a snapshot.
void zeilenabstandzuweisen(uint8_t prozent);
// global.aktivefolie to every selected entry with a record; the layer stays.
// Snapshot unless infodialogaktiv.
void foliezuweisen();

// The transparency of closed figures and gradient polygons (value 0..254).
// Always a snapshot; closing steps.
void transparenzzuweisen(uint8_t wert);
// Colour and second colour of gradient polygons and texts (not comments); a
// negative colour keeps that colour. Snapshot unless an information dialog
// runs (infodialogmodus) or an action that took its own snapshot runs
// (infodialogaktiv).
void verlauffarbenzuweisen(int32_t farbe1, int32_t farbe2);
// Texture number (stored when below 32768) and scale (stored when above 0) of
// closed figures; figures without a texture only with auchohnetextur = 1.
// Snapshot unless an information dialog runs (infodialogmodus or infodialogaktiv).
void texturzuweisen(uint16_t nummer, uint8_t skalierung, uint8_t auchohnetextur);
