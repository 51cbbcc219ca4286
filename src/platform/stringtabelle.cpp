/*
 * Finds a text by binary search in a constant table that is built into the program. The search
 * relies on ascending ids, which a compile-time check enforces, so a new entry has to go in at its
 * place by number. The ids have gaps, and an id that falls into one gives an empty string instead
 * of a neighbouring text.
 */
#include "platform/stringtabelle.h"

#include <algorithm>
#include <iterator>

namespace {

// Holds only a pointer to a string literal, which lives as long as the program, so the table can
// be constexpr and nothing has to be freed.
struct Stringeintrag
{
    int id;
    const char *text; // UTF-8
};

// Sorted by id. Leading and trailing blanks belong to the texts: prefixes are
// followed directly by a number, progress captions stand after an icon.
constexpr Stringeintrag tabelle[] = {
    {60000, "Wollen Sie die aktuelle Zeichnung jetzt speichern?"},
    {60001, "Sollen die markierten Objekte auf die neu gewählte Unterebene verschoben werden?"},
    {60003, "Zeravin wird jetzt "},
    {60004, " Seiten drucken. Wollen Sie das wirklich?"},
    {60007, "Wollen Sie "},
    {60008, "die aktuelle Unterebene"},
    {60009, "die aktuelle Ebene"},
    {60010, " wirklich löschen?"},
    {60011, "Soll die aktuelle Schraffur wirklich gelöscht werden?"},
    {60031, "Unterebene selektieren"},
    {60042, "Ebene "},
    {60043, "Unterebene "},
    {60044, "Stift"},
    {60045, "Haarlinie"},
    {60048, "Länge: "},
    {60049, "Winkel: "},
    {60050, "Breite: "},
    {60051, "Höhe: "},
    {60052, "Abstand: "},
    {60054, "Radius: "},
    {60055, "Anfangswinkel: "},
    {60056, "Endwinkel: "},
    {60057, " Objekte"},
    {60062, "Mehrfachkopie Rotation"},
    {60063, "Mehrfachkopie radial"},
    {60073, "  Mehrfachkopie Linear"},
    {60074, "  Mehrfachkopie Matrix"},
    {60075, "  Mehrfachkopie radial"},
    {60076, "  Mehrfachkopie Rotation"},
    {60077, "  Zeichnung öffnen... "},
    {60078, "  Zeichnung speichern... "},
    {60082, "  Importieren..."},
    {60083, "  Exportieren..."},
    {60084, " Bitmap umwandeln"},
    {60085, "Bild optimieren"},
    {60087, "Vektoren erzeugen"},
    {60090, "Konverter aktiv, bitte warten."},
    {60100, "Die gewählte Funktion kann bei parallel verlaufenden Linien nicht angewendet werden."},
    {60103, "Die gewählte Datei ist defekt und kann nicht verwendet werden."},
    {60104, "Die gewählte Austauschdatei ist fehlerhaft und kann nicht verwendet werden."},
    {60105, "Eine angegebene Datei existiert nicht oder ein Pfad ist fehlerhaft."},
    {60106, "Das Programm wird beendet!"},
    {64003, "Der Speicher reicht nicht zum Durchführen dieser Funktion. Bitte versuchen Sie es mit einer kleineren Bitmapgröße."},
    {64004, "Die gewählte Datei ist keine gültige Farbpalette."},
};

// An entry out of order stops the build. Two entries with the same id would pass, since neither is
// less than the other; the search would then return the first.
static_assert(std::is_sorted(std::begin(tabelle), std::end(tabelle),
                             [](const Stringeintrag &a, const Stringeintrag &b) { return a.id < b.id; }));

} // namespace

QString stringtabelletext(int id)
{
    // Yields the first entry whose id is not below the wanted one: 60002 lands on 60003, and 64005
    // runs past the end.
    const auto *eintrag = std::lower_bound(std::begin(tabelle), std::end(tabelle), id,
                                           [](const Stringeintrag &e, int gesucht) { return e.id < gesucht; });
    // The end must be tested first, as there is no entry to read there.
    if (eintrag == std::end(tabelle) || eintrag->id != id)
        return QString();
    return QString::fromUtf8(eintrag->text);
}
