/*
 * Computes the colours of a gradient strip and paints them as vertical lines. verlaufslinien
 * depends on its arguments alone and interpolates either the three colour channels or hue,
 * lightness and saturation. The widget passes it the global colours and tool options at each
 * paint, so a change to them shows only once a repaint is due, which verlaufberechnen requests.
 */
#include "shell/fenster/verlaufsvorschau.h"

#include <QPainter>
#include <cmath>

#include "input/werkzeugoptionen.h"
#include "kernel/speicher/global.h"
#include "platform/hls.h"
#include "shell/fenster/raumfenster.h"

namespace {

uint8_t kanal(uint32_t farbe, int verschiebung) { return uint8_t((farbe >> verschiebung) & 0xFF); }

// Rounds halves to the even neighbour and keeps the value in 0..grenze.
int runden(double wert, int grenze)
{
    // Follows the current rounding mode, by default halves to even: 2.5 gives 2 and 3.5 gives 4.
    const double r = std::nearbyint(wert);
    return r < 0 ? 0 : (r > grenze ? grenze : int(r));
}

uint32_t farbwert(int rot, int gruen, int blau) { return uint32_t(rot) | uint32_t(gruen) << 8 | uint32_t(blau) << 16; }

} // namespace

std::vector<uint32_t> verlaufslinien(uint32_t farbe1, uint32_t farbe2, int breite, bool hls,
                                     bool gegenuhrzeigersinn)
{
    std::vector<uint32_t> linien;
    // Also guards the divisions by breite below.
    if (breite <= 0)
        return linien;
    // One line per pixel of the whole width.
    const int anzahl = breite;
    linien.reserve(size_t(anzahl));
    if (!hls) {
        double w[3], schritt[3];
        for (int k = 0; k < 3; ++k) {
            w[k] = kanal(farbe1, 8 * k);
            // The step divides by the width and not by width - 1, so the last line stops one step
            // short of farbe2: from 0 to 255 over 100 lines the step is 2.55 and the last value
            // 252.
            schritt[k] = (double(kanal(farbe2, 8 * k)) - w[k]) / breite;
        }
        for (int i = 0; i < anzahl; ++i) {
            linien.push_back(farbwert(runden(w[0], 255), runden(w[1], 255), runden(w[2], 255)));
            for (int k = 0; k < 3; ++k)
                w[k] += schritt[k];
        }
        return linien;
    }
    uint16_t h1 = 0, h2 = 0;
    uint8_t l1 = 0, s1 = 0, l2 = 0, s2 = 0;
    hslberechnen(kanal(farbe1, 0), kanal(farbe1, 8), kanal(farbe1, 16), h1, l1, s1);
    hslberechnen(kanal(farbe2, 0), kanal(farbe2, 8), kanal(farbe2, 16), h2, l2, s2);
    double farbton = h1, ziel = h2;
    // Counter-clockwise: the hue runs the other way round the circle.
    if (gegenuhrzeigersinn) {
        // One end is raised by a full turn so that the way leads across the 0/360 point. From 60
        // to 300 the start becomes 420 and the hue falls by 120; over 4 lines that shows 60, 30, 0
        // and 330. Two equal hues give a full turn.
        if (ziel >= farbton)
            farbton += 360;
        else
            ziel += 360;
    }
    double helligkeit = l1, saettigung = s1;
    // The hue stays on the circle 0..360; one that has run past either end
    // continues from the other by a full turn, so the strip shows no jump.
    auto aufkreis = [](double h) { return h > 360 ? h - 360 : (h < 0 ? h + 360 : h); };
    // Taken after the shift above, so the step covers the chosen way round; bringing the hue back
    // onto the circle later does not alter it.
    const double schrittton = (ziel - farbton) / breite;
    const double schritthell = (double(l2) - l1) / breite;
    const double schrittsatt = (double(s2) - s1) / breite;
    for (int i = 0; i < anzahl; ++i) {
        uint8_t r = 0, g = 0, b = 0;
        // The hue may start above 360 after the shift, so it is brought onto the circle here too
        // and not just after each step.
        rgbberechnen(uint16_t(runden(aufkreis(farbton), 360)), uint8_t(runden(helligkeit, 255)),
                     uint8_t(runden(saettigung, 255)), r, g, b);
        linien.push_back(farbwert(r, g, b));
        farbton += schrittton;
        helligkeit += schritthell;
        saettigung += schrittsatt;
        farbton = aufkreis(farbton);
    }
    return linien;
}

TVerlaufsvorschau::TVerlaufsvorschau(QWidget *eltern) : QWidget(eltern)
{
    // verlaufberechnen finds the box by this name, so the two must agree.
    setObjectName(QStringLiteral("verlaufpaintbox"));
    setToolTip(QStringLiteral("Verlaufsvorschau"));
}

void TVerlaufsvorschau::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Calculated for the current width, so a resized strip again runs through the whole gradient.
    const auto linien = verlaufslinien(global.farbe, global.zweitfarbe, width(), werkzeugoptionen.hlsverlauf == 1,
                                       werkzeugoptionen.gegenuhrzeigersinn == 1);
    for (size_t i = 0; i < linien.size(); ++i) {
        const uint32_t c = linien[i];
        p.setPen(QColor(kanal(c, 0), kanal(c, 8), kanal(c, 16)));
        p.drawLine(int(i), 0, int(i), height());
    }
}

void verlaufberechnen()
{
    // Does nothing while the window has no such box. update() merely schedules the painting, so
    // several calls in a row can end in one repaint.
    if (auto *box = raumfenster().komponente<TVerlaufsvorschau>(QStringLiteral("verlaufpaintbox")))
        box->update();
}
