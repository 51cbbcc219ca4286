// The frame of the plan file as the record readers share it: which layout the
// signature and sub-version give, the position after a record's tag, the end
// mark check and the stamp of new entries.
#include "files/plandatei.h"
#include "kernel/speicher/objektspeicher.h"

bool plagerahmtnachsignatur()
{
    return plaladen.plasignatur == QLatin1String(signaturmt100) || plaladen.plasignatur == QLatin1String(signaturzei01);
}

bool plazei01nachsignatur()
{
    return plaladen.plasignatur == QLatin1String(signaturzei01);
}

bool plaendmarkefehlt()
{
    plaladen.plalesefehler = 1;
    plaladen.strom.positionsetzen(plaladen.resyncposition);
    return false;
}

void plastempeln(int32_t position)
{
    if (position <= 0)
        return;
    erstellschrittsetzen(position, speicher.undoschritt);
    tauschschrittsetzen(position, 0);
}
