// The building elements' settings and the state the wall tools share.
//
// TArchitektur holds what the architecture panel edits and the settings file
// keeps: the wall thickness, door and window widths (millimetres of real
// size, section "Architektur" in centimetres), the texts the panel's three
// size boxes show (in the current unit, as typed), the fill choice, the
// element pens and line styles and the wall background (section "Stifte"),
// and the insulation width factor (section "Daemmung"). The panel writes it,
// the settings start-up and exit read and write it, the tools read it.
//
// TWandwerkzeug is the state of the tools 701 to 706 between their clicks:
// the sizes read from the panel, the picked wall, the reference side, the
// chain and the insulation run. Coordinates are window pixels unless noted.
#pragma once

#include <QString>
#include <cstdint>

#include "geometrie/punkt.h"

// Tool numbers of the architecture tools.
constexpr uint16_t werkzeugeinzelwand = 701;
constexpr uint16_t werkzeugwandzug = 702;
constexpr uint16_t werkzeugnische = 703;
constexpr uint16_t werkzeugtuer = 704;
constexpr uint16_t werkzeugfenster = 705;
constexpr uint16_t werkzeugdaemmung = 706;
inline bool architekturwerkzeug(uint16_t funktion) { return funktion >= 700 && funktion <= 706; }

// The defaults of the three sizes, millimetres.
constexpr double wandstaerkevorgabe = 365.0;
constexpr double tuerbreitevorgabe = 1010.0;
constexpr double fensterbreitevorgabe = 1260.0;

struct TArchitektur
{
    // --- Sizes, millimetres of real size ---
    double wandstaerke = wandstaerkevorgabe;
    double tuerbreite = tuerbreitevorgabe;
    double fensterbreite = fensterbreitevorgabe;
    // The texts of "Wandstärke in", "Türbreite in" and "Fensterbreite in"
    // (ComboBox14, 16, 17) as they stand, in the current unit.
    QString wandtext = QStringLiteral("36,5 ");
    QString tuertext = QStringLiteral("101");
    QString fenstertext = QStringLiteral("126");
    bool wandschraffiert = true; // "schraffiert" (RadioButton6); false: "gefüllt"

    // --- Pens and line styles of the elements ---
    uint8_t wandstift = 3;
    uint8_t nischenstift = 3;
    uint8_t tuerstift = 3;
    uint8_t fensterstift = 3;
    uint8_t daemmungstift = 3;
    uint8_t bruestungsstift = 3; // the parapet lines of windows
    uint8_t tuerbogenstift = 0;  // the swing arcs of doors
    int16_t wandstil = 1;
    int16_t nischenstil = 1;
    int16_t tuerstil = 1;
    int16_t fensterstil = 1;

    // --- Background of hatched walls ("Hintergrund", "Hintergrundfarbe") ---
    uint8_t mauerhintergrund = 0;
    uint32_t mauerhintergrundfarbe = 16776960;

    // --- Insulation: band width = wall thickness × this ("Breitenfaktor") ---
    double daemmungfaktor = 1.0;
};

extern TArchitektur architektur;

struct TWandwerkzeug
{
    // Reference side of walls: 0 "Mitte" (the clicked line is the axis),
    // 1 "Links", 2 "Rechts".
    uint8_t bezugsseite = 0;
    // Walls: half the thickness; niche, door, window: the picked wall's
    // thickness; window pixels.
    double wandmasspixel = 0.0;
    double wandstaerkemm = 0.0, tuerbreitemm = 0.0, fensterbreitemm = 0.0;
    double tuerbreitecm = 0.0, fensterbreitecm = 0.0;
    double tuerbreitepixel = 0.0, fensterbreitepixel = 0.0;
    // The picked wall: its thickness (drawing units), the outline under the
    // click and the one opposite (x1, y1, x2, y2 in drawing units), the
    // direction across it from gegenkante towards wandkante (radians).
    double gewaehltewandstaerke = 0.0;
    double wandkante[4] = {0, 0, 0, 0};
    double gegenkante[4] = {0, 0, 0, 0};
    float querwinkel = 0.0f;
    int32_t partnerobjekt = 0;  // the opposite outline (gewaehltesobjekt: the picked one)
    uint8_t tueranschlag = 0;   // 0 "Tür links angeschlagen", 1 "Tür rechts angeschlagen"
    // The running chain: its number of points and its first point.
    int32_t kettenpunktzahl = 0;
    Punkt kettenanfang;
    // The insulation run of the first two clicks.
    Punkt daemmunganfang, daemmungende;
};

extern TWandwerkzeug wandwerkzeug;
