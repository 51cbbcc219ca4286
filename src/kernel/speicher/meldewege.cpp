#include "kernel/speicher/meldewege.h"

namespace {

Fortschrittsanzeige keinfortschritt;
Befehlszustand keinbefehlszustand;
Listenanzeige keinelisten;
Zeichnungsanzeige keinezeichnung;
Rueckfragen keinerueckfragen;
Druckerwahl keindrucker;
Plandateidienste keineplandatei;
Freihandmaler keinfreihandmaler;

TMeldewege leerewege()
{
    return {&keinfortschritt, &keinbefehlszustand, &keinelisten, &keinezeichnung, &keinerueckfragen, &keindrucker,
            &keineplandatei, &keinfreihandmaler};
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
