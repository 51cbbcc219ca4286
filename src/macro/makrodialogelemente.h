// What the elements of a run-time dialog keep and how their values are set
// and read: the per-element flags (changed, entered), the focus and key
// handlers that keep them, the value of each kind as the macro sees it,
// radio groups, string grids and paint boxes.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>

#include "macro/makrodialog.h"

class QLabel;
class QTableWidget;
class QWidget;

// Names of the properties the elements carry.
namespace elementeigenschaft {
inline constexpr char art[] = "makroart";            // Dialogelement of an edit-like or list element
inline constexpr char geaendert[] = "geaendert";     // changed flag of edits, spin and number edits
inline constexpr char betreten[] = "betreten";       // entered flag of combo and list boxes
inline constexpr char ausrichtung[] = "ausrichtung"; // string grid: 0 own, 1 centred, 2+ right
inline constexpr char festespalten[] = "festespalten";
inline constexpr char festezeilen[] = "festezeilen";
inline constexpr char minimum[] = "min";             // number edit
inline constexpr char maximum[] = "max";
inline constexpr char nachkomma[] = "nachkomma";
inline constexpr char knopf[] = "knopf";             // image list box: its button number
} // namespace elementeigenschaft

// The kind word of a kind ("label" ... "paintbox").
const char *elementartwort(Dialogelement art);

// The focus, key and click handlers of the elements, one per dialog (a
// child of the form).
class Dialogereignisse : public QObject
{
public:
    explicit Dialogereignisse(QObject *form) : QObject(form) { setObjectName(QStringLiteral("Dialogereignisse")); }

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;
};
// The handler object of the current dialog.
QObject *dialogereignisse();

// The radio button at position n (from 1) of a radio group checked, every
// other one unchecked; 0 checks none.
void radiogruppesetzen(QWidget *gruppe, int32_t n);
// Column and row counts with the grid's rule: a count below 1 counts as 1,
// fixed counts stay below the counts; fixed cells are headings.
void gitterdimensionieren(QTableWidget *gitter, int32_t spalten, int32_t zeilen, int32_t festespalten,
                          int32_t festezeilen);
// A paint box white all over.
void malkastenleeren(QLabel *malkasten);

// SETVALUE and SETDEFAULT: the element's value from a text (throws on a value
// that does not fit, or when there is no element).
void elementwertsetzen(Dialogelement art, QWidget *element, const QString &wert);
