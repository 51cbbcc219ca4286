// Symbol and detail files: a piece of a drawing (the objects of a selection
// with their attributes and pictures, the pen widths and dash patterns they
// were drawn with, their scale and a 64 x 64 preview) in a little-endian
// record stream. The reader appends a file's objects to the drawing as the
// new selection; the writer stores the selection. The program's own
// clipboard transfer carries the same bytes in QMimeData.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <cstdint>
#include <optional>

class Planleser;
class QMimeData;

// MIME type of the program's own clipboard format.
inline constexpr const char *symbolmimetyp = "application/x-zeravin-symbol";
// Side of the stored preview in pixels.
constexpr int symbolvorschaugroesse = 64;

struct TSymboldatei
{
    // FileName of the shared symbol-open dialog ("Symbol laden") and of the
    // shared symbol-save dialog ("Symbol speichern").
    QString oeffnendateiname;
    QString speicherdateiname;
    // Results of a read for the callers that place the symbol.
    double symbolmassstab = 100.0; // scale denominator stored in the file
    uint8_t symbolunplatziert = 0; // 1 after a read; the caller clears it once placed
};
extern TSymboldatei symboldatei;

// Reads the file named by symboldatei.oeffnendateiname into the drawing.
// False (with a German message, nothing in the drawing changed) for a file
// that cannot be opened, of a wrong format or damaged.
bool symboldateilesen();
// The same for the bytes of a file; 'endung' is the extension with the dot
// (it decides the signature length). A file name given is named in the
// messages.
bool symboldatenlesen(const QByteArray &daten, const QString &endung, const QString &dateiname = QString());

// The scale denominator symbols are written and placed at: the active
// layer's, the drawing's where the layer has none.
double symbolzielmassstab();
// The symbol just read (the selection, its box evaluated) takes the active
// layer's scale: scaled by the file's scale over symbolzielmassstab() and
// evaluated again.
void symbolmassstabanpassen();
// Moves the selection so that its insertion point (1 centre of the box,
// 2 top left, 3 top right, 4 bottom right, 5 bottom left) lies on (px, py)
// in drawing units; then the symbol counts as placed, its box is redrawn,
// the frame drawn and the arrow tool takes over.
void symbolhinsetzen(int einfuegepunkt, double px, double py);

// What the start of a symbol or detail file gives the symbol catalogue.
enum class Symbolvorschauart {
    keinsymbol,   // none of the signatures that carry a preview: not listed
    vorschau,     // the preview in bild
    ohnevorschau, // a preview of length 0 (the writer could not make one)
    beschaedigt,  // a preview longer than the file or no readable bitmap
};
struct Symbolvorschau
{
    Symbolvorschauart art = Symbolvorschauart::keinsymbol;
    QImage bild; // at most symbolvorschaugroesse a side
};
// Reads the preview at the start of a symbol file: a signature of thirteen
// characters that carries a preview (the own ones and "krelia Detail"),
// then a 32-bit length N and N bytes of a Windows bitmap. N is checked
// against the bytes the file has left and the bitmap is decoded in memory
// (at most 1024 pixels a side, then fitted into the preview size).
Symbolvorschau symbolvorschaulesen(Planleser &strom);
Symbolvorschau symbolvorschaulesen(const QByteArray &daten);
// The same from a file, of which only the head is read; a file that cannot
// be opened counts as damaged.
Symbolvorschau symbolvorschaudateilesen(const QString &pfad);

// Writes the selection to symboldatei.speicherdateiname; unless it writes
// for the clipboard it first groups the selection under the upper-cased file
// name. False (with a German message) when the file could not be written.
bool symboldateischreiben();
// The bytes of a symbol file of the current selection (no grouping).
QByteArray symboldatenerzeugen();
// The 64 x 64 preview of the selection, rendered off screen with its own
// scale and origin; the objects are not touched.
QImage symbolvorschauzeichnen();

// Clipboard transfer in the own format: the selection's symbol bytes under
// symbolmimetyp. The selection and every object stay exactly as they were.
QMimeData *symbolmimedatenerzeugen();

// The metafile of a catalogue entry: the whole file, nothing when it cannot
// be read or is larger than any metafile the catalogue takes.
std::optional<QByteArray> katalogmetafilelesen(const QString &pfad);
// The size in millimetres that a metafile's placeable header gives; nothing
// for one without that header or with an empty frame.
std::optional<QSizeF> metafilemillimeter(const QByteArray &metafile);
