// The selection as a whole: deselecting, selecting all, inverting, locking,
// taking the whole group around an entry, remembering and restoring the
// selection, and selecting groups by name.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

#include "kernel/speicher/notsicherung.h"
#include "platform/feld.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/auswahl/waehlbarkeit.h"

// The point marks of the arrow tool (global.griffpunktanzahl of them are
// shown), drawing units / zoomfaktor. Kept out of TGlobal: 512 KB that only
// the selection, rotating and aligning touch.
struct TGriffpunkte
{
    Grossfeld<double, 32768> x;
    Grossfeld<double, 32768> y;

    // To the fresh state, keeping the buffers' memory.
    void zuruecksetzen() { *this = TGriffpunkte{}; }
    bool operator==(const TGriffpunkte &) const = default;
};
extern TGriffpunkte griffpunkte;

// The selection box in whole-drawing pixels (drawing units / zoomfaktor),
// widened by 10 pixels on every side: the usual partial-redraw area.
Pixelrechteck auswahlpixelbereich();

// Deselects everything, with the partial redraw of the old selection box and
// the menu update.
void auswahlaufheben();
// The same without redraw (keeps zweitesobjekt while tool 101 runs).
void auswahlleeren();
// Selects every live entry (while an import is placed: only the imported ones).
void allesauswaehlen();
// Inverts the selection of the selectable entries; a selectable group toggles as a whole.
void auswahlumkehren();
// Sets the selected byte of every live entry of the group that encloses the
// entry tiefe levels up (brackets included) to wert; anfang receives that
// group's start (unchanged when none is found). The entry itself is not changed.
void gruppeauswaehlen(int32_t position, int32_t tiefe, uint8_t wert, int32_t &anfang);
// Locks the selected entries; unlocks every stored entry.
void auswahlfixieren();
void fixierungaufheben();

// Remembered selection (objektmerker) and its restore.
void auswahlmerken();
void auswahlwiederherstellen();
// Selection by group name (names compared without surrounding blanks); the
// list forms take the groups of any of the names. The kind menus deselect
// or keep the groups of walls, windows, doors and insulation by their list.
void gruppennameauswaehlen(const QString &name);
void gruppennameauswaehlen(const QStringList &namen);
void gruppennameabwaehlen(const QStringList &namen);
void gruppennamebehalten(const QStringList &namen);
void symboleauswaehlen();
void letzteselementauswaehlen();

// State of the selection commands.
struct TAuswahlzustand
{
    // The group choice dialog ("&Gruppe...") sets it when it is confirmed with
    // OK and clears it otherwise: gruppennameauswaehlen selects only then (or
    // while a macro runs).
    uint8_t gruppenwahlbestaetigt = 0;
    // The name chosen in that dialog (empty: none) and its switch "only one
    // of several groups of the name": gruppennameauswaehlen then selects
    // the first such group alone.
    QString gruppenwahlname;
    uint8_t gruppenwahleinzeln = 0;
};

extern TAuswahlzustand auswahlzustand;

// Names of symbol groups (named after their symbol or detail file): the name,
// upper-cased, contains ".SYM", ".SY2", ".ZES" or ".DET".
bool symbolgruppenamepruefen(const QString &name);

// The walk over whole top-level groups: live group brackets count the depth;
// a live group start met at depth 0 that passes gruppepasst(start) and the
// selectability test opens a hit that lasts to its matching end (brackets
// included). behandeln(position, imtreffer) is called once for every entry
// 1..objektanzahl, dead ones too. A stray group end counts as closing the top
// level; a group left open at the end of the drawing order (or a stray end)
// runs the integrity check after the walk.
template <class Passt, class Behandeln> void oberstegruppenwandern(Passt gruppepasst, Behandeln behandeln)
{
    int32_t tiefe = 0;
    bool treffer = false;
    bool defekt = false;
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
        const uint8_t typ = speicher.objekttyp[i];
        if (typ == 8 && eintraglebt(i)) {
            if (tiefe == 0 && !treffer && gruppepasst(i) && waehlbarkeitpruefen(i, tiefe))
                treffer = true;
            behandeln(i, treffer);
            ++tiefe;
        } else if (typ == 9 && eintraglebt(i)) {
            behandeln(i, treffer);
            if (--tiefe <= 0) {
                defekt = defekt || tiefe < 0;
                tiefe = 0;
                treffer = false;
            }
        } else {
            behandeln(i, treffer);
        }
    }
    if (defekt || tiefe != 0)
        datenstrukturpruefen();
}
