/*
 * Holds the program-wide table of pointers through which callers reach services such as progress
 * display, undo or questions to the user. Every entry set here starts out pointing at a default
 * object in this file, so it can be used before anything else is installed. Callers change entries
 * through the reference from meldewege(), and meldewegezuruecksetzen() puts the defaults back.
 */
#include "kernel/speicher/meldewege.h"

#include "kernel/speicher/projektdatentabelle.h"

// Default lookup: the row selects the entry and column 1 of the project data table supplies its
// text; the other arguments have no influence.
QString Textvariablen::textvariablenwert(int zeile, uint8_t, uint8_t, double, double)
{
    return projektdatentabelle.zelle(zeile, 1);
}

namespace {

// These defaults have static storage duration, so their addresses in the table stay valid until
// the program ends.
Fortschrittsanzeige keinfortschritt;
Undoschalter keineundoschalter;
Auswahlfunktionen keineauswahlfunktionen;
Ebenenmodusknoepfe keineebenenmodusknoepfe;
Blattmenue keinblattmenue;
Ansichtsknoepfe keineansichtsknoepfe;
Werkzeugknoepfe keinewerkzeugknoepfe;
Fensterbefehle keinefensterbefehle;
Werkzeugstart keinwerkzeugstart;
Objektinfodialoge keineobjektinfo;
Ebenenlisten keineebenenlisten;
Stillisten keinestillisten;
Eingabepanel keineingabepanel;
Textleiste keinetextleiste;
Symbolplatzierung keinesymbolplatzierung;
Zeichnungsanzeige keinezeichnung;
Rueckfragen keinerueckfragen;
Importfragen keineimportfragen;
Druckerwahl keindrucker;
Plandateidienste keineplandatei;
Einstellungsspeicher keineeinstellungen;
Freihandmaler keinfreihandmaler;
Makrodienste keinemakrodienste;
Textvariablen gespeichertewerte;
Stilwahl keinestilwahl;

TMeldewege leerewege()
{
    // Designated initialisers must follow the member order of TMeldewege, so a new entry belongs
    // at the matching place here, together with its default object above.
    return {.fortschritt = &keinfortschritt,
            .undo = &keineundoschalter,
            .auswahl = &keineauswahlfunktionen,
            .ebenenmodus = &keineebenenmodusknoepfe,
            .blattmenue = &keinblattmenue,
            .ansichtsknoepfe = &keineansichtsknoepfe,
            .werkzeugknoepfe = &keinewerkzeugknoepfe,
            .fenster = &keinefensterbefehle,
            .werkzeugstart = &keinwerkzeugstart,
            .objektinfo = &keineobjektinfo,
            .ebenenlisten = &keineebenenlisten,
            .stillisten = &keinestillisten,
            .eingabepanel = &keineingabepanel,
            .textleiste = &keinetextleiste,
            .symbolplatzierung = &keinesymbolplatzierung,
            .zeichnung = &keinezeichnung,
            .fragen = &keinerueckfragen,
            .importfragen = &keineimportfragen,
            .drucker = &keindrucker,
            .plandatei = &keineplandatei,
            .einstellungen = &keineeinstellungen,
            .freihand = &keinfreihandmaler,
            .makro = &keinemakrodienste,
            .textvariablen = &gespeichertewerte,
            .stilwahl = &keinestilwahl};
}

// Filled during static initialisation; an initialiser in another source file may run earlier and
// must not rely on the entries.
TMeldewege wege = leerewege();

} // namespace

TMeldewege &meldewege()
{
    return wege;
}

void meldewegezuruecksetzen()
{
    // Assigns into the existing table, so references obtained from meldewege() stay valid and see
    // the defaults, whereas a pointer copied out of an entry earlier still leads to the replaced
    // object.
    wege = leerewege();
}
