#include "kernel/speicher/meldewege.h"

namespace {

Fortschrittsanzeige keinfortschritt;
Undoschalter keineundoschalter;
Auswahlfunktionen keineauswahlfunktionen;
Ebenenmodusknoepfe keineebenenmodusknoepfe;
Blattmenue keinblattmenue;
Ansichtsknoepfe keineansichtsknoepfe;
Werkzeugknoepfe keinewerkzeugknoepfe;
Fensterbefehle keinefensterbefehle;
Objektinfodialoge keineobjektinfo;
Listenanzeige keinelisten;
Zeichnungsanzeige keinezeichnung;
Rueckfragen keinerueckfragen;
Druckerwahl keindrucker;
Plandateidienste keineplandatei;
Einstellungsspeicher keineeinstellungen;
Freihandmaler keinfreihandmaler;
Makrodienste keinemakrodienste;

TMeldewege leerewege()
{
    return {.fortschritt = &keinfortschritt,
            .undo = &keineundoschalter,
            .auswahl = &keineauswahlfunktionen,
            .ebenenmodus = &keineebenenmodusknoepfe,
            .blattmenue = &keinblattmenue,
            .ansichtsknoepfe = &keineansichtsknoepfe,
            .werkzeugknoepfe = &keinewerkzeugknoepfe,
            .fenster = &keinefensterbefehle,
            .objektinfo = &keineobjektinfo,
            .listen = &keinelisten,
            .zeichnung = &keinezeichnung,
            .fragen = &keinerueckfragen,
            .drucker = &keindrucker,
            .plandatei = &keineplandatei,
            .einstellungen = &keineeinstellungen,
            .freihand = &keinfreihandmaler,
            .makro = &keinemakrodienste};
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
