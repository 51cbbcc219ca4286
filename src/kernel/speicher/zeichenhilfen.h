// Program-wide state of the drawing aids: grid, angle and length grid,
// snapping and its nine kinds, crosshair, guide lines and the multi-line
// tool, as the settings file stores them and the main window's buttons show
// them.
#pragma once

#include <QStringList>
#include <array>
#include <cstdint>

constexpr int mehrfachlinienanzahl = 6;

// The nine snap kinds, in the order of the snap bar's buttons.
enum tfangart : uint8_t {
    fangendpunkte = 0,
    fangmittelpunkte,
    fangquadranten,
    fanglinienschnitt,
    fanglinienkreisschnitt,
    fangkreisschnitt,
    fangkanten,
    fanglinienpolygonschnitt,
    fangpolygonschnitt,
};

// The drawing aids, display colours, guide-line and multi-line settings
// that have no other program-wide home. The settings file's loader and saver
// (files layer) fill and write them; the snap engine, the redraw and the
// tools read them.
struct TZeichenhilfeneinstellungen
{
    // Drawing aids
    uint8_t koordinatenanzeige = 1;
    uint8_t groessenangabenanzeigen = 1;
    uint8_t fadenkreuzanzeigen = 1;
    uint8_t referenzpunktanzeigen = 1;
    uint8_t nullpunktsichtbar = 1;
    double rasterabstandx = 10.0;
    double rasterabstandy = 10.0;
    uint8_t rasterabsolut = 0;           // grid depends on the scale
    uint8_t winkelraster = 0;            // also the Down state of "Winkelraster" (ToolButton185)
    float winkelschritt = 15.0f;
    uint8_t winkelrasterimmer = 0;
    uint8_t orthogonal = 0;
    uint8_t laengenraster = 0;
    uint8_t fangaktiv = 1;
    uint8_t fangenafap = 1;
    uint8_t fangensfap = 1;
    uint8_t fangensfsp = 1;
    // Down states of the nine snap buttons of the snap bar, indexed by
    // tfangart (section "FangenButtons", "Button0".."Button8").
    std::array<uint8_t, 9> fangenbuttonsunten{};
    uint8_t updatesautomatisch = 1;      // look for updates at start-up

    // Display dialog "Bildschirmdarstellung": item indices 0 "Rot", 1 "Grün",
    // 2 "Blau", 3 "Schwarz"
    uint8_t fadenkreuzfarbe = 0;
    uint8_t referenzpunktfarbe = 0;
    uint8_t vorschaufarbe = 2;           // objects being drawn
    uint8_t bildaufbauoptimiert = 0;     // "Optimierter Bildaufbau"

    // Grey display of inactive sub-layers and printing (inactive layers:
    // global.inaktivgrau)
    uint8_t inaktivunterebenengrau = 0;
    uint8_t inaktivgraudrucken = 0;
    uint8_t inaktivunterebenengraudrucken = 0;

    // Guide-line panel and construction panel
    uint8_t hilfslinienverschiebbar = 1; // "verschiebbare Hilfslinien"
    uint32_t hilfslinienfarbe = 0;
    float hilfslinienteiler = 50.0f;     // FSpinEdit2, percent
    float hilfslinienwinkel = 45.0f;     // FSpinEdit1, degrees
    double hilfslinienabstand = 1.0;     // FSpinEdit3
    double konstruktionsabstand = 1.0;   // FSpinEdit5
    double konstruktionswinkel = 45.0;   // FSpinEdit6
    double konstruktionsteiler = 50.0;   // FSpinEdit7, percent

    // The six lines of the multi-line tool, entries 0 to 5 in line order
    std::array<uint8_t, mehrfachlinienanzahl> mehrfachliniendarstellen{1, 1, 1, 1, 1, 1};
    std::array<double, mehrfachlinienanzahl> mehrfachlinienabstand{0.0, 50.0, 100.0, 150.2, 250.0, 300.0};
    std::array<uint8_t, mehrfachlinienanzahl> mehrfachlinienstift{1, 1, 1, 1, 1, 1};
    std::array<uint8_t, mehrfachlinienanzahl> mehrfachlinienstil{1, 1, 2, 3, 4, 5};
    std::array<uint32_t, mehrfachlinienanzahl> mehrfachlinienfarbe{0, 0, 0, 0, 0, 0};

    // 0 own format, 1 metafile, 2 bitmap
    uint8_t clipboardexport = 0;

    // A stored value could not be converted; it took its default and the
    // rest was read. The start-up shows its stage message for it.
    bool ladefehler = false;
    QStringList fehlerschluessel;        // "Section/Key" of each such value
    // The failed save has been reported in this run.
};

extern TZeichenhilfeneinstellungen zeichenhilfeneinstellungen;
