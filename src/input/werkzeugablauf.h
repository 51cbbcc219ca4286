// What every tool family shares: the canvas input calls the click of step n,
// the pointer move while step n is expected, the finish and the clear routine
// of a family through the tool-family table (input/werkzeugfamilien.h), and
// each family is one object of a class derived from Werkzeugablauf. The base
// keeps the protocol that is the same for all of them: the step flags'
// transitions, the rubber band (its remembered point global.gummibandx/y,
// erasing the band of the current step by drawing it once more, following the
// pointer), the take-over click of the coordinate-entry panel, the check that
// the points give coordinates the store can hold, and the common tails of the
// finish and the clear routine. A family adds its figures and creations.
//
// The step flags (global.ersterpunkt ... fuenfterpunkt) and the band point are
// program-wide: the canvas input reads them to choose the entry, and only one
// family's tool runs at a time. x, y are window pixels of the canvas; the
// points of the steps are window pixels too.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "geometrie/punkt.h"

class Band;

class Werkzeugablauf
{
public:
    // schritte: the steps 1 .. schritte (at most 5) have a click and a move
    // (none for a family that is only finished and cleared).
    explicit Werkzeugablauf(int schritte);
    virtual ~Werkzeugablauf() = default;
    Werkzeugablauf(const Werkzeugablauf &) = delete;
    Werkzeugablauf &operator=(const Werkzeugablauf &) = delete;

    int schritte() const { return schritte_; }

    // --- The entries ------------------------------------------------------

    // The click of step n; the canvas input has put the snapped point into
    // the step's point (punkt1, punkt2, drittpunkt, viertpunkt).
    virtual void punktsetzen(int schritt, int32_t x, int32_t y) = 0;
    // The pointer move while step n is expected.
    virtual void schrittbewegen(int schritt, int32_t x, int32_t y) = 0;
    // The finish (right click, Esc; also the cancel, with global.abbruchlaeuft
    // set): the band erased, what the family collected made (not on the
    // cancel), then step 1 again with the cursor mode off and the
    // coordinate-entry panel relabelled.
    virtual void werkzeugbeenden();
    // The clear routine (the tool reset): the band of the current step erased
    // and forgotten; the step flags stay.
    virtual void vorschauloeschen();
    // The band of step n drawn once more for the remembered point, which
    // erases it; nothing when no band is shown. The band point stays.
    virtual void vorschauzeichnen(int schritt);

    // --- The step flags ---------------------------------------------------

    // Step n (1..5) alone: its flag 1, the other flags 0; nothing else.
    static void schrittsetzen(int schritt);
    // Step 1 again: ersterpunkt 1, the other flags 0.
    static void ersterschritt();
    // Step n (2..5) of a running construction: that flag alone, the canvas
    // pen in XOR with a clear brush, no band on the screen.
    static void naechsterschritt(int schritt);

    // The canvas pen for the bands (XOR, width 1, clear brush; white when
    // asked) or for drawing (copy).
    static void bandstiftsetzen(bool weiss);
    static void kopierstiftsetzen();

    // --- The band point ---------------------------------------------------

    // Whether a band is on the screen: the band point is not (-1, -1).
    static bool bandgezeigt();
    static Punkt bandpunkt();
    static void bandmerken(Punkt p);
    // No band on the screen any more: (-1, -1).
    static void bandvergessen();

    // --- The points of the steps (window pixels) --------------------------

    static Punkt punkt1();     // punkt1x/y
    static Punkt punkt2();     // punkt2x/y
    static Punkt drittpunkt(); // fangpunktx/y
    static Punkt viertpunkt(); // punkt3x/y

    // The take-over flag of step n (global.tastaturschritt1 .. 5).
    static uint8_t &tastaturschritt(int schritt);

    // The finish's tail: step 1, the band forgotten, the cursor mode off.
    static void zumanfang();
    // The take-over flags cleared and the coordinate-entry panel relabelled,
    // when it is shown.
    static void eingabepanelzuruecksetzen();

    // --- The coordinate-entry panel and the store -------------------------

    // The click of step n only hands its point to the coordinate-entry panel
    // when a point is not being typed and the panel shows the step's field:
    // the snap cross and cursorx/y move there, the step's take-over flag is
    // set and the panel relabelled. False (and the flag cleared) when the
    // click goes on as a real click.
    static bool uebernahmeklick(int schritt, const Punkt &punkt);
    // The body of the hand-over, for families with conditions of their own.
    static void punktuebergeben(int schritt, const Punkt &punkt);
    // Whether the points and the view give drawing coordinates the store can
    // hold (finite, within a thousand kilometres).
    static bool koordinatengueltig(std::initializer_list<Punkt> punkte);

protected:
    // The figure of step n's band beside the crosshair at p. neu: the move
    // draws it for a new point and may settle values for the click; else it
    // is drawn once more to erase it. Nothing by default: only the crosshair.
    virtual void bandfigur(int schritt, Band &band, Punkt p, bool neu);
    // Whether the band of step n starts with the crosshair (true by default).
    virtual bool mitfadenkreuz(int schritt) const;
    // The click of step n only hands its point to the coordinate-entry panel
    // (uebernahmeklick by default); a family may keep a step from it.
    virtual bool klickuebergeben(int schritt, const Punkt &punkt);
    // What the finish makes of the collected points (not on the cancel).
    virtual void konstruktionabschliessen();

    // The band of the current step erased (when one is shown) and forgotten.
    void bandloeschen();
    // A move of step n once its point p is settled: the old band goes, the
    // cursor mode follows the pointer (the band is drawn wherever it is), the
    // new band is drawn for p and remembered, the readout refreshed.
    void bandverfolgen(int schritt, Punkt p);
    // A move of step 1: the pointer (x, y) is snapped into punkt1 unless a
    // point is typed and the readout refreshed; the old band goes, the
    // cursor mode follows the pointer, and the crosshair with the step-1
    // figure is drawn at punkt1 and remembered. Off the canvas nothing is
    // drawn and the cursor mode is off, unless the first point is being typed.
    void fadenkreuzverfolgen(int32_t x, int32_t y);

    // Whether the points and the view give drawing coordinates the store can
    // hold; otherwise the family's clear routine runs (vorschauloeschen),
    // step 1 comes back and the arrow tool is taken.
    bool eingabegueltig(std::initializer_list<Punkt> punkte);
    // No cancel runs and the points are good.
    bool klickgueltig(std::initializer_list<Punkt> punkte);
    // The first click after the checks: the cursor mode off, the hand-over;
    // then the step-1 band erased and step 2 armed (the band pen white when
    // asked). False when the click only handed its point to the panel.
    bool ersterklick(const Punkt &p1, bool weiss);
    // The common frame of the clicks 2 .. n that finish or advance a figure:
    // the checks (a second point on the first is no click), the cursor mode
    // off, the hand-over, the band of the step erased, step 1 again and the
    // copy pen. False when the click ends in it.
    bool klickrahmen(int schritt, const Punkt &punkt);

private:
    int schritte_;
};
