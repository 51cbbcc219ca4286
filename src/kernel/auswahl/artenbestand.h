// The kinds of objects the drawing shows on the drawing surface, which the
// per-kind entries of the selection menus follow: a kind counts while a live
// entry of it passes the surface's draw test (comments count hidden too,
// selected entries while the selection is shown), transparency while a drawn
// figure is transparent and transparency is shown. The main window's 100 ms
// refresh asks for them. The walk over the drawing behind them runs only when
// the store's change stamp or one of the settings the walk reads differs from
// the last walk, so a refresh with nothing changed does not touch the drawing.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "kernel/speicher/global.h"

// The flags, in the order of the main window's table of kinds.
enum Bestandsart : uint8_t {
    Transparenzen, Texturen, Waende, Tueren, Fensterart, Daemmungen, Bitmaps, Hoehenkoten, Fuellungen, Flaechen,
    Bemassungen, Metafiles, Freihandobjekte, Polygone, Verlaeufe, Schraffuren, Texte, Kommentare, Hilfslinien,
    Linien, Markerpunkte, Symbole, Kreise, Splines, Bestandsartenanzahl
};
using Artenbestand = std::array<bool, Bestandsartenanzahl>;

// Everything the walk reads besides the per-entry arrays and records: the
// store's stamp and counters, the layer and element display settings, the
// draw-test restrictions and the print and information-dialog switches.
struct Bestandseingaben
{
    uint64_t speicherstand = 0;
    int32_t objektanzahl = 0;
    int8_t undoschritt = 0;
    uint8_t auswahlvorhanden = 0;
    // Scalars of global, darstellbarkeit, objektfarben and attributzugriff.
    std::array<uint8_t, 30> schalter{};
    Feld<uint8_t, planteilmaximum> planteilsichtbar;
    Feld<uint8_t, planteilmaximum> planteilfolie;
    Feld<uint8_t, planteilmaximum> planteilanzeige;
    // The rows of foliesichtbar of the layers that show chosen sub-layers
    // (planteilanzeige 2), in ascending layer order: only those are read.
    std::vector<uint8_t> folienzeilen;
};

struct TArtenbestand
{
    bool gueltig = false;          // flaggen belong to eingaben
    Bestandseingaben eingaben;
    Artenbestand flaggen{};
    uint8_t transparenzvorhanden = 0; // what the walk left in objektfarben
    int64_t zaehlungen = 0;           // walks so far (tests, benchmarks)

    void zuruecksetzen() { *this = TArtenbestand{}; }
};

extern TArtenbestand artenbestandsstand;

// The flags from a walk over the whole drawing with the draw test of the
// drawing surface; sets objektfarben.transparenzvorhanden for the surface.
// The walk state of a render in progress is kept.
Artenbestand artenbestandzaehlen();

// The same flags: walks only when something the walk reads has changed since
// the last walk, otherwise gives that walk's flags and puts its transparency
// result back into objektfarben.transparenzvorhanden.
const Artenbestand &artenbestand();
