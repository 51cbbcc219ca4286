// Paint blocks: between BEGINPAINT and ENDPAINT the path and shape commands
// collect their objects (selected, not drawn on the canvas). ENDPAINT 0
// shows them in the drawing, a negative number leaves them as they are;
// rendering them into a paint box of a macro dialog needs the run-time
// dialogs, which this version refuses.
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "macro/makrobefehle.h"
#include "macro/makrostapel.h"
#include "macro/makrowerte.h"
#include "macro/makrozeichnung.h"

void malblockschliessen()
{
    TMakrozeichnung &z = makrozeichnung;
    const bool offen = z.objektzeichnenaus == 1 || z.malanfang != 0;
    if (!offen)
        return;
    z.malanfang = 0;
    z.objektzeichnenaus = 0;
    z.makrogruppeoffen = 0;
    global.teilbild = 0;
    meldewege().zeichnung->figurzeichnen();
}

namespace {

// A failed ENDPAINT closes the block and ends the collecting in any case.
void malblockabbrechen()
{
    malblockschliessen();
    makrozeichnung.makrogruppeoffen = 0;
}

void BEGINPAINT(Befehlsrahmen &)
{
    TMakrozeichnung &z = makrozeichnung;
    undoschrittanlegen();
    makrolauf.makroundoangelegt = 1;
    z.makrogruppeoffen = 1;
    z.malanfang = speicher.objektanzahl + 1;
    z.objektzeichnenaus = 1;
}

void ENDPAINT(Befehlsrahmen &r)
{
    TMakrozeichnung &z = makrozeichnung;
    if (makrolauf.stapelhoehe() < 1) {
        malblockabbrechen();
        psfehler(1, r.wort);
        return;
    }
    int32_t kasten = 0;
    try {
        kasten = makroganzzahl(operandnehmen());
    } catch (...) {
        malblockabbrechen();
        throw;
    }
    if (kasten > 0) {
        malblockabbrechen();
        psfehler(8, r.wort);
        return;
    }
    z.malende = speicher.objektanzahl;
    if (kasten == 0) {
        global.teilbild = 0;
        z.objektzeichnenaus = 0;
        meldewege().zeichnung->figurzeichnen();
    }
    z.objektzeichnenaus = 0;
    z.malanfang = 0;
}

const Befehlseintrag befehle[] = {
    {"BEGINPAINT", &BEGINPAINT},
    {"ENDPAINT", &ENDPAINT},
};

} // namespace

std::span<const Befehlseintrag> malbefehle()
{
    return befehle;
}
