// A family whose entries are still free routines of its own unit: its object
// in the tool-family table calls the routine of the step. The family fills
// the routines itself when it registers; a step without a routine does
// nothing.
#pragma once

#include <array>
#include <cstdint>

#include "input/werkzeugablauf.h"

class Routinenablauf : public Werkzeugablauf
{
public:
    using Punktroutine = void (*)(int32_t x, int32_t y);
    using Routine = void (*)();
    struct Routinen
    {
        // Click and move of steps 1 .. 5 (index 0 is step 1).
        std::array<Punktroutine, 5> punktsetzen{};
        std::array<Punktroutine, 5> schrittbewegen{};
        Routine werkzeugbeenden = nullptr;
        Routine vorschauloeschen = nullptr;
    };

    Routinenablauf(int schritte, const Routinen &routinen) : Werkzeugablauf(schritte), routinen_(routinen) {}

    void punktsetzen(int schritt, int32_t x, int32_t y) override { aufrufen(routinen_.punktsetzen, schritt, x, y); }
    void schrittbewegen(int schritt, int32_t x, int32_t y) override
    {
        aufrufen(routinen_.schrittbewegen, schritt, x, y);
    }
    void werkzeugbeenden() override
    {
        if (routinen_.werkzeugbeenden)
            routinen_.werkzeugbeenden();
    }
    void vorschauloeschen() override
    {
        if (routinen_.vorschauloeschen)
            routinen_.vorschauloeschen();
    }

private:
    static void aufrufen(const std::array<Punktroutine, 5> &routinen, int schritt, int32_t x, int32_t y)
    {
        if (schritt >= 1 && schritt <= 5 && routinen[size_t(schritt - 1)])
            routinen[size_t(schritt - 1)](x, y);
    }
    Routinen routinen_;
};
