// Sheet border on printed and exported pages: the outer frame along the
// sheet's edge, the inner frame with the binding margin (20 mm on one side,
// 5 mm on the others) and the marks that show where a large sheet is folded
// down to A4. Drawn only with "Blatt&rand" on.
#pragma once

#include <cstdint>
#include <vector>

class Leinwand;

// Fold positions along one edge of s millimetres, from the left or top edge;
// empty when the edge falls into no size class (below 320, 430, 1330 and
// more). With nurkleineklassen the largest class (950 to 1329 mm) gives none.
std::vector<double> faltmarkenpositionen(int32_t s, bool nurkleineklassen = false);

// Whether the binding margin lies on the left (else at the top) of an area
// breite x hoehe for a sheet blattbreite x blatthoehe.
bool heftrandlinksliegt(int32_t breite, int32_t hoehe, int32_t blattbreite, int32_t blatthoehe, bool heftrandlinks);

// On the printer page being printed: frames and marks of the printed area
// (global.zeichnungsbreite x zeichnungshoehe) at the page's place within a
// tiled print, measured from the paper's physical edge (druckauftrag).
void druckfaltmarkenzeichnen(Leinwand &leinwand);

// On a PDF page of the current sheet at massstab millimetres per pixel:
// frames along the page edges and marks starting on the edge; only in the
// sheet view.
void pdffaltmarkenzeichnen(Leinwand &leinwand, double massstab);
