// Bulk selection: everything on the active layer or sub-layer, every
// selectable object of a kind or with a property, and narrowing a selection
// by class (deselect a class, keep only a class).
#pragma once

#include <QString>
#include <cstdint>

// Every live entry on the sub-layer of the active layer (groups whose start
// lies there as a whole), replacing the selection.
void folieauswaehlen(uint8_t folie);
// Every live entry on the layer, added to the selection; with
// nursichtbarefolien only those on sub-layers the layer shows.
void planteilauswaehlen(uint8_t planteil, bool nursichtbarefolien);

// The comparison chosen in the value box ("kleiner", "gleich", "größer").
enum class Wertvergleich : uint8_t { kleiner, gleich, groesser };

// The values of the value box TEingabefenster, which the shell's handler
// shows and fills before it calls a value command.
struct TAuswahlnachart
{
    double eingabewert = 0.0;          // typed value; 0 = the box was cancelled
    // The limits the value box clamps the typed value to; its caller sets them.
    double eingabeminimum = 0.0, eingabemaximum = 0.0;
    Wertvergleich vergleich = Wertvergleich::gleich;
    // The last searched values, shown again when the box opens next.
    double auswahllaenge = 0.0;        // "Länge..."
    double auswahlwinkel = 0.0;        // "Winkel...", degrees; negative stored + 360
    double auswahldurchmesser = 1.0;   // "Durchmesser..."
    double auswahlschriftgroesse = 3.5; // "Schriftgröße..."
    QString auswahlschriftart = QStringLiteral("Arial"); // "Schriftart...", chosen from the font list
    int32_t auswahlschriftartindex = -1; // list entry chosen last; -1 = none
};

extern TAuswahlnachart auswahlnachart;

// --- Selection of every selectable object of a kind or with a property ---
// Each replaces the selection. The value commands (Länge, Winkel,
// Durchmesser, Schriftgröße, Schriftart) do nothing at all when eingabewert
// is 0; otherwise the numeric ones first remember eingabewert.
void hilfslinienauswaehlen();
void linienauswaehlen();
void markerpunkteauswaehlen();
void markertypauswaehlen();
void hilfsmarkertypauswaehlen();
void farbeauswaehlen();
void stiftauswaehlen();
void linienstilauswaehlen();
void laengeauswaehlen();
void winkelauswaehlen();
void durchmesserauswaehlen();
void schriftgroesseauswaehlen();
void schriftartauswaehlen();
void kreiseauswaehlen();
void splinesauswaehlen();
void polygoneauswaehlen();
void freihandauswaehlen();
void texteauswaehlen();
void kommentareauswaehlen();
void bemassungenauswaehlen();
void hoehenkotenauswaehlen();
void bitmapsauswaehlen();
void fuellungenauswaehlen();
void metafilesauswaehlen();
void verlaeufeauswaehlen();
void schraffurenauswaehlen();
void texturenauswaehlen();
void transparenzenauswaehlen();
void flaechenauswaehlen();

// --- Narrowing the selection by class ---
// Deselection: selectable entries of the class lose their selection.
// Keep-only: every entry outside the class loses it, whatever its state.
void hilfslinienabwaehlen();
void linienabwaehlen();
void markerpunkteabwaehlen();
void kreiseabwaehlen();
void polygoneabwaehlen();
void freihandabwaehlen();
void splinesabwaehlen();
void texteabwaehlen();
void kommentareabwaehlen();
void bemassungenabwaehlen();
void hoehenkotenabwaehlen();
void bitmapsabwaehlen();
void fuellungenabwaehlen();
void metafilesabwaehlen();
void verlaeufeabwaehlen();
void schraffurenabwaehlen();
void texturenabwaehlen();
void transparenzenabwaehlen();
void flaechenabwaehlen();
// Deselects every selectable top-level symbol group as a whole.
void symboleabwaehlen();

void hilfslinienbehalten();
void linienbehalten();
void markerpunktebehalten();
void kreisebehalten();
void polygonebehalten();
void freihandbehalten();
void splinesbehalten();
void textebehalten();
void kommentarebehalten();
void bemassungenbehalten();
void hoehenkotenbehalten();
void bitmapsbehalten();
void fuellungenbehalten();
void metafilesbehalten();
void verlaeufebehalten();
void schraffurenbehalten();
void texturenbehalten();
void transparenzenbehalten();
void flaechenbehalten();
