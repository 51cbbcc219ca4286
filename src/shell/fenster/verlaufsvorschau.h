// The gradient preview of the gradient panel: a strip painted line by line
// from the primary to the secondary colour, interpolated as the panel's
// "RGB" / "HLS" choice and colour-circle sense say.
#pragma once

#include <QWidget>
#include <cstdint>
#include <vector>

// The colours (red in the low byte) of the vertical lines of a preview
// breite pixels wide: one line per pixel, the first in farbe1, each next
// one a step of (farbe2 - farbe1) / breite further on.
std::vector<uint32_t> verlaufslinien(uint32_t farbe1, uint32_t farbe2, int breite, bool hls,
                                     bool gegenuhrzeigersinn);

// The preview box; it paints global.farbe to global.zweitfarbe with the
// panel's interpolation each time it is painted.
class TVerlaufsvorschau : public QWidget
{
public:
    explicit TVerlaufsvorschau(QWidget *eltern);

protected:
    void paintEvent(QPaintEvent *) override;
};

// Repaints the main window's preview box (after a colour or mode change).
void verlaufberechnen();
