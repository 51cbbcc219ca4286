// The frame of the plan file as the record readers share it: which layout the
// signature and sub-version give, the position after a record's tag, the end
// mark check and the stamp of new entries.
#include "files/plandatei.h"
#include "kernel/speicher/objektspeicher.h"

bool plagerahmt()
{
    if (plaladen.signaturentschieden)
        return plaladen.gerahmt != 0;
    return plaladen.plasignatur == QLatin1String(signaturmt100) || plaladen.plasignatur == QLatin1String(signaturzei01);
}

bool plazei01()
{
    if (plaladen.signaturentschieden)
        return plaladen.zei01 != 0;
    return plaladen.plasignatur == QLatin1String(signaturzei01);
}

bool plaunterversionueber3oderaltrahmen()
{
    return plaladen.plaunterversion > 3 || plaladen.altrahmen != 0;
}

void plarecordbeginn()
{
    plaladen.resyncposition = plaladen.strom.position();
}

bool plaendmarkeimmerpruefen()
{
    if (plaladen.strom.endmarkelesen())
        return true;
    plaladen.plalesefehler = 1;
    plaladen.strom.positionsetzen(plaladen.resyncposition);
    return false;
}

bool plaendmarkepruefen()
{
    if (!plagerahmt())
        return true;
    return plaendmarkeimmerpruefen();
}

void plastempeln(int32_t position)
{
    if (position <= 0)
        return;
    erstellschrittsetzen(position, speicher.undoschritt);
    tauschschrittsetzen(position, 0);
}
