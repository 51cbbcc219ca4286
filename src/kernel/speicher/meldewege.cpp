#include "kernel/speicher/meldewege.h"

namespace {

Fortschrittsanzeige keinfortschritt;
Befehlszustand keinbefehlszustand;
Fensterbefehle keinefensterbefehle;
Objektinfodialoge keineobjektinfo;
Listenanzeige keinelisten;
Zeichnungsanzeige keinezeichnung;
Rueckfragen keinerueckfragen;
Druckerwahl keindrucker;
Plandateidienste keineplandatei;
Einstellungsspeicher keineeinstellungen;
Freihandmaler keinfreihandmaler;

TMeldewege leerewege()
{
    return {.fortschritt = &keinfortschritt,
            .befehle = &keinbefehlszustand,
            .fenster = &keinefensterbefehle,
            .objektinfo = &keineobjektinfo,
            .listen = &keinelisten,
            .zeichnung = &keinezeichnung,
            .fragen = &keinerueckfragen,
            .drucker = &keindrucker,
            .plandatei = &keineplandatei,
            .einstellungen = &keineeinstellungen,
            .freihand = &keinfreihandmaler};
}

TMeldewege wege = leerewege();

} // namespace

TMeldewege &meldewege()
{
    return wege;
}

void meldewegezuruecksetzen()
{
    wege = leerewege();
}
