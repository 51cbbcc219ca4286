// Memory running out inside a user's command: std::bad_alloc from the record
// pools, the growth of the store, the undo snapshot or the command's own work
// takes that command back instead of ending the program. The steps the
// command opened are undone and discarded with what they made, the user is
// told, and the drawing lives on as it was before the command. Where the
// command cannot be taken back (the history no longer holds the state before
// it, or taking it back fails as well), the emergency save runs instead.
#pragma once

#include <functional>
#include <new>

#include "kernel/speicher/notsicherung.h"

// True while a command runs in a frame and no file is read or written: the
// growth of the store and the undo snapshot then pass std::bad_alloc on to
// the frame instead of running the emergency save themselves.
bool befehlsrahmenaktiv();

// Runs the command in a frame. True when it ran to its end; false when
// memory ran out in it and it was taken back (or, failing that, the
// emergency save ran). Other exceptions pass on unchanged.
bool befehlimrahmen(const std::function<void()> &befehl);

// Runs a step of the store or the history under the guard that ends in the
// emergency save: any exception out of arbeit runs notsicherungspeichern.
// With zuruecknehmbar, memory running out inside a command's frame goes on
// to the frame instead, which takes the command back.
template <class F> void notsicherunggeschuetzt(F &&arbeit, bool zuruecknehmbar)
{
    bool fehlgeschlagen = false;
    try {
        arbeit();
    } catch (const std::bad_alloc &) {
        if (zuruecknehmbar && befehlsrahmenaktiv())
            throw;
        fehlgeschlagen = true;
    } catch (...) {
        fehlgeschlagen = true;
    }
    if (fehlgeschlagen)
        notsicherungspeichern();
}
