// Builders that put objects into the drawing for a test, in two ways:
// - through the creators, as the drawing tools do: the object takes the
//   current attributes (layer, sub-layer, pen, line style) and is stamped with
//   the current undo step; coordinates are drawing units whatever the zoom and
//   scroll origin;
// - as a bare entry of the drawing order with a fresh record (eintrag), for
//   tests that set every field themselves.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "gemeinsam/punkt.h"
#include "gemeinsam/zustandstest.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"

struct Zeichnungsbau
{
    // Stamps a created entry as the tools do: made in the current undo step,
    // never swapped. Expects a created entry (position > 0).
    static int32_t gestempelt(int32_t position);

    // Window pixels of a point in drawing units, at the current zoom and origin.
    static double pixelx(double x) { return (x - speicher.ursprungx) / global.zoomfaktor; }
    static double pixely(double y) { return (y - speicher.ursprungy) / global.zoomfaktor; }

    static int32_t linie(Punkt a, Punkt b, uint32_t farbe = global.farbe);
    static int32_t linie(const Strecke &s, uint32_t farbe = global.farbe) { return linie(s.a, s.b, farbe); }
    // An arc (radius ry <= 0: a circle arc of radius rx); start = end gives the full outline.
    static int32_t bogen(Punkt mitte, double rx, double ry, float start, float ende, float dreh = 0.0f,
                         uint32_t farbe = global.farbe);
    static int32_t kreis(Punkt mitte, double r, uint32_t farbe = global.farbe)
    {
        return bogen(mitte, r, r, 0.0f, 0.0f, 0.0f, farbe);
    }
    // The points into the shared point buffer (drawing units), for the
    // creators that read it.
    static void puffern(const std::vector<Punkt> &punkte);
    static int32_t polygon(const std::vector<Punkt> &punkte, uint32_t farbe = global.farbe);
    static int32_t spline(const std::vector<Punkt> &punkte, uint8_t art, uint32_t farbe = global.farbe);
    static int32_t bezier(Punkt a, Punkt b, Punkt c, Punkt d, uint32_t farbe = global.farbe);

    // A bare entry of the kind appended to the drawing order, made in undo step
    // 'schritt', with a fresh record on layer 1, sub-layer 1 (group ends have
    // no record: use gruppenende()).
    template <class R> static R &eintrag(uint8_t typ, int8_t schritt = 1)
    {
        const int32_t slot = freienplatzsuchen(Recordtabelle<R>::art);
        EXPECT_TRUE(eintrageinfuegen(typ, slot, false));
        erstellschrittsetzen(speicher.objektanzahl, schritt);
        R &r = recordanlegen<R>(slot);
        r.planteil = 1;
        r.folie = 1;
        return r;
    }
    // The ends of a line entry.
    static Strecke strecke(int32_t position);
    // Every coordinate and angle an entry's kind stores, in a fixed order.
    static std::vector<double> koordinaten(int32_t position);
    // The live drawing in order, one text per entry: kind, coordinates, and a
    // picture's stream; for comparing a drawing before and after an edit, an
    // undo or a redo.
    static std::vector<std::string> zeichnung();

    // Position of the entry appended last; a group start and end in undo step 1.
    static int32_t letztes() { return speicher.objektanzahl; }
    static int32_t gruppenanfang(const QString &name);
    static int32_t gruppenende();
};

// Base of the tests that put objects into an empty drawing: the full reset,
// the store initialised in undo step 1, zoom 1 (window pixels are drawing
// units), layer 1 and sub-layer 1 active.
class Zeichnungstest : public Zustandstest
{
protected:
    void SetUp() override
    {
        Zustandstest::SetUp();
        systemkerninitialisieren();
        speicher.undoschritt = 1;
        global.zoomfaktor = 1.0;
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
    }
};
