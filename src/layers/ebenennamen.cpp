#include "layers/ebenennamen.h"

#include "kernel/speicher/global.h"

void ebenennamenloeschen()
{
    for (int planteil = 1; planteil <= planteilmaximum; ++planteil) {
        global.planteilnamen[planteil].clear();
        for (int folie = 1; folie <= folienmaximum; ++folie)
            global.folienamen[folienindex(planteil, folie)].clear();
    }
}
