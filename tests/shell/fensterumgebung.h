// The main window as the program creates it, on the clean start of
// Startumgebung, for the tests of what it shows: the surface, rulers, grid
// and overview.
#pragma once

#include <memory>

#include "shell/fenster.h"
#include "shell/formen.h"
#include "shell/startumgebung.h"

class Fensterumgebung : public Startumgebung
{
protected:
    std::unique_ptr<TFenster> fenster;

    void SetUp() override
    {
        Startumgebung::SetUp();
        fenster.reset(static_cast<TFenster *>(formenerzeugen()));
        ASSERT_NE(fenster, nullptr);
        fenster->befehlszeile.clear(); // not the test program's own arguments
    }
    void TearDown() override
    {
        fenster.reset();
        Startumgebung::TearDown();
    }
};
