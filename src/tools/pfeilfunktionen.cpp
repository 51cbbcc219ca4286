#include "tools/pfeilfunktionen.h"

#include "input/werkzeugfamilien.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"

void pfeilpunkt1setzen(int32_t, int32_t) {}
void pfeilpunkt2setzen(int32_t, int32_t) {}
void pfeilschritt1bewegen(int32_t, int32_t) {}
void pfeilschritt2bewegen(int32_t, int32_t) {}
void pfeilvorschau1zeichnen() {}
void pfeilvorschau2zeichnen() {}
void pfeilwerkzeugbeenden() {}
void pfeilvorschauloeschen() {}

Kommentarautor kommentarautorermitteln(const QString &name)
{
    Kommentarautor autor;
    Befehlszustand &befehle = *meldewege().befehle;
    for (int zeile = 1; zeile <= 20; ++zeile)
        if (befehle.kommentarautorzelle(zeile, 0) == name) {
            autor.nummer = uint8_t(zeile);
            autor.kuerzel = befehle.kommentarautorzelle(zeile, 1);
        }
    if (autor.nummer == 0)
        for (int zeile = 1; zeile <= 20; ++zeile)
            if (befehle.kommentarautorzelle(zeile, 0).isEmpty()) {
                autor.nummer = uint8_t(zeile);
                break;
            }
    return autor;
}

void pfeilfunktionenanmelden()
{
    TFamilienroutinen &r = familienroutinen(Werkzeugfamilie::pfeil);
    r.punktsetzen = {nullptr, pfeilpunkt1setzen, pfeilpunkt2setzen, nullptr, nullptr, nullptr};
    r.schrittbewegen = {nullptr, pfeilschritt1bewegen, pfeilschritt2bewegen, nullptr, nullptr, nullptr};
    r.werkzeugbeenden = pfeilwerkzeugbeenden;
    r.vorschauloeschen = pfeilvorschauloeschen;
}
