// What the kernel and the other logic units tell the main window and the other
// forms, and the few things they ask of them. Logic never reaches into widgets:
// it goes through one of the small interfaces below, each owned by the concern
// that raises it. All of them sit in one registry (meldewege()) whose slots hold
// do-nothing instances by default; the shell installs the real ones at start-up,
// a test installs a fake only in the slot it watches.
#pragma once

#include "platform/drucker.h"

class Leinwand;
class QWidget;

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

// Where a long-lived window stands: its frame and whether it is shown.
struct Fensterplatz
{
    QRect rahmen;
    bool sichtbar = false;
};

// Long operations: the gauges, the message pump, the keys a long operation
// watches, and the status line.
class Fortschrittsanzeige
{
public:
    virtual ~Fortschrittsanzeige() = default;
    // Lets pending window messages run during a long operation.
    virtual void nachrichtenverarbeiten() {}
    // Repaints the window (the gauge, the status line) without taking user
    // input, for passes that read the drawing and must not see it changed.
    virtual void anzeigeauffrischen() {}
    // The main window's gauge of long operations: shown with a caption at
    // 0 %, set to a percentage, hidden. Its cancel button sets speicher.abbruch.
    virtual void fortschrittzeigen(const QString & /*titel*/) {}
    virtual void fortschrittsetzen(int32_t /*prozent*/) {}
    virtual void fortschrittverbergen() {}
    // Waits the given milliseconds by the tick count while pending window
    // messages run (0: returns at once).
    virtual void pause(int32_t /*millisekunden*/) {}
    // Wait cursor on / off.
    virtual void wartecursor(bool /*an*/) {}
    // Whether the Esc key is down now (asynchronous key state).
    virtual bool escgedrueckt() { return false; }
    // Whether the Ctrl key is held (a drag with Ctrl takes an undo step of its own).
    virtual bool strgtastegehalten() { return false; }
    // Rebuilds the status-line readout (coordinates, lengths, angles).
    virtual void statusanzeigesetzen() {}
    // The status field's caption (empty: cleared) and the object counter
    // label beside the gauge ("123 Objekte"); hiding the counter.
    virtual void statustextsetzen(const QString & /*text*/) {}
    // A hint the status line shows over its caption for a few seconds, so
    // that the readout the pointer's moves write does not take it away.
    virtual void statushinweiszeigen(const QString & /*text*/) {}
    virtual void objektzaehlersetzen(const QString & /*text*/) {}
    virtual void objektzaehlerverbergen() {}

    // The picture build-up's own gauge (the second progress bar beside the
    // status text): made visible and set to 0 at the first change of a
    // render, set to a percentage, and at the end the status text emptied and
    // the bar hidden and set to 0.
    virtual void fortschrittbeginnen() {}
    virtual void bildaufbaufortschrittsetzen(int32_t /*prozent*/) {}
    virtual void fortschrittbeenden() {}
    // The whole back buffer is copied to the drawing surface (the picture
    // shown while a long render goes on).
    virtual void rueckpufferzeigen() {}
    // While a long raster operation shows its progress form: the main
    // window's file and drawing tool bars and its eight main menus disabled
    // (true), and enabled again when the operation has ended.
    virtual void hauptbefehlesperren(bool /*gesperrt*/) {}
};

// The undo step controls, which the undo store switches with every step and
// a new or loaded drawing switches off.
class Undoschalter
{
public:
    virtual ~Undoschalter() = default;
    // Enables or disables the undo controls ("Schritt zurück", "&Undo") and
    // the redo controls ("Schritt vor", "&Redo").
    virtual void undoschalten(bool /*an*/) {}
    virtual void redoschalten(bool /*an*/) {}
};

// The commands that act on the selection, a picture or one picked object,
// which the selection evaluation and the arrow tool switch.
class Auswahlfunktionen
{
public:
    virtual ~Auswahlfunktionen() = default;
    // Enables the commands that act on a selection (menus, buttons, panels),
    // from the selection evaluation's flags; and disables them again.
    virtual void bereichsfunktionenaktiv() {}
    virtual void bereichsfunktioneninaktiv() {}
    // Enables or disables the bitmap menu (exactly one picture selected).
    virtual void bitmapfunktionenaktiv() {}
    virtual void bitmapfunktioneninaktiv() {}
    // Enables the commands that act on one picked object (its grips are
    // shown); and disables them again.
    virtual void einzelelementfunktionenaktiv() {}
    virtual void einzelelementfunktioneninaktiv() {}
    // Gives the menu item "&Löschen" its shortcut back (the text of system
    // text 65000, "Entf").
    virtual void loeschenkurzbefehlsetzen() {}
};

// The visibility mode buttons of the layer bar, which follow the layer and
// sub-layer modes wherever they change.
class Ebenenmodusknoepfe
{
public:
    virtual ~Ebenenmodusknoepfe() = default;
    // Presses the layer / sub-layer visibility mode button of mode 0, 1 or 2.
    virtual void planteilmodusknopfsetzen(uint8_t /*modus*/) {}
    virtual void foliemodusknopfsetzen(uint8_t /*modus*/) {}
};

// The sheet menu, which the sheet code and the drawing's sheet settings fill.
class Blattmenue
{
public:
    virtual ~Blattmenue() = default;
    // Check mark of the menu item "Heftrand immer links".
    virtual void heftrandmenuesetzen(bool /*an*/) {}
    // Sheet menu entry 1..64: caption and visibility; its check mark; and
    // the three commands of the current sheet enabled.
    virtual void blattmenueeintragsetzen(int /*blatt*/, const QString & /*beschriftung*/, bool /*sichtbar*/) {}
    virtual void blattmenuemarkieren(int /*blatt*/, bool /*markiert*/) {}
    virtual void blattbefehleaktivieren() {}
};

// The view buttons that the recall of a stored view sets and asks.
class Ansichtsknoepfe
{
public:
    virtual ~Ansichtsknoepfe() = default;
    // Menu checks and tool buttons of the display switches follow the
    // globals (the shell reads them).
    virtual void ansichtsschalteranzeigen() {}
    // Whether the main window's "Bildauschnitt beibehalten" button is down.
    virtual bool bildausschnittbeibehalten() { return false; }
    // The main window's layout-view command (toggles the sheet view).
    virtual void layoutansichtumschalten() {}
    // Gives the whole-sheet shortcut to the item the sheet-view rule names.
    virtual void gesamtansichtkurzbefehlsetzen(const QString & /*kurzbefehl*/) {}
};

// The buttons of the property transfer and the zoom tool, whose clicks the
// arrow tool runs.
class Werkzeugknoepfe
{
public:
    virtual ~Werkzeugknoepfe() = default;
    // The property transfer button shows the full (a source was taken) or
    // the empty pipette.
    virtual void pipettezeigen(bool /*voll*/) {}
    // Releases the zoom tool's button.
    virtual void zoomknopfloesen() {}
    // The tool panels while a macro runs (an): the macro's own panel mode;
    // false gives the panels back to the tools.
    virtual void panelmodussetzen(bool /*an*/) {}
    // Shows the option controls the tool button of the name stands for and
    // hides the other option controls of its panel, as a click on the button
    // does, without starting its tool (a group button's start shows the
    // options of the tool it started this way).
    virtual void werkzeugoptionenzeigen(const QString & /*knopf*/) {}
};

// The main window's own commands that the logic and the forms below the
// shell run.
class Fensterbefehle
{
public:
    virtual ~Fensterbefehle() = default;
    // Closes the main window without questions (after an emergency save).
    virtual void hauptfensterschliessen() {}
    // Ends and restarts the program (the window's restart command).
    virtual void neustarten() {}
};

// The tools' start, reset and cancel, which the logic, the forms and the
// other rooms of the main window run.
class Werkzeugstart
{
public:
    virtual ~Werkzeugstart() = default;
    // Activates the arrow tool (tool 100, step flags reset).
    virtual void pfeilaktiv() {}
    // Clears the transient tool state (rubber band, step flags).
    virtual void clr() {}
    // The common tool start of global.funktion (clears the tool state,
    // relabels the coordinate entry, checks the drawing's structure now and
    // then).
    virtual void startparameter() {}
    // Ends the cursor mode over the surface; leaving it cancels the
    // running construction.
    virtual void cursormodusbeenden() {}
    // Cancels the running construction: the family's finish routine runs
    // with abbruchlaeuft set, so that it creates nothing.
    virtual void funktionsabbruch() {}
    // Cancels the open rotate panel (before an undo step).
    virtual void drehungabbrechen() {}
    // Cancels an open rotate, move, scale or mirror panel through its cancel
    // button (the arrow panel's edit buttons run it before their command).
    virtual void transformpanelabbrechen() {}
};

// Which information dialog the information pick opens.
enum class Objektinfo : uint8_t {
    linie, marker, hilfslinie, bogen, hilfsbogen, bezier, polygon, verlauf,
    text, kommentar, vermassung, gruppe, metafile, bitmap,
};

// The information dialogs of the drawing's objects (the properties forms).
class Objektinfodialoge
{
public:
    virtual ~Objektinfodialoge() = default;
    // The information pick (tool 120) opens the dialog of the picked entry;
    // art says which one.
    virtual void objektinfozeigen(int32_t /*eintrag*/, Objektinfo /*art*/) {}
};

// The layer lists, the views tab bar and the layer and view managers.
class Ebenenlisten
{
public:
    virtual ~Ebenenlisten() = default;
    // Rebuilds the views tab bar from the stored view names; selects tab k
    // of it (0 "Freie Ansicht").
    virtual void ansichtsreiterfuellen() {}
    virtual void ansichtsreiterwaehlen(int /*reiter*/) {}
    // Refreshes the view manager's rows while it is visible; checks row n
    // (1..60) of it while it is visible.
    virtual void ansichtenmanageraktualisieren() {}
    virtual void ansichtenmanagerzeilewaehlen(int /*zeile*/) {}
    // The view manager shows the free view (no stored view) as current.
    virtual void freieansichtwaehlen() {}
    // Where the layer manager stands, once it was shown in this run, and the
    // view manager, once it exists (for the settings written at the close).
    virtual std::optional<Fensterplatz> ebenenmanagerplatz() { return {}; }
    virtual std::optional<Fensterplatz> ansichtenmanagerplatz() { return {}; }
    // Refills the main window's layer list (names, active layer, scale) and
    // the file name and scale rows of the drawing information.
    virtual void ebenenlistefuellen() {}
    // Refills the main window's sub-layer list of the active layer.
    virtual void unterebenenlistefuellen() {}
    // Refills the layer manager's grid while it is visible (its scale label
    // follows the drawing's scale by itself).
    virtual void ebenenmanageraktualisieren() {}
    // The main window's layer and sub-layer activation by a click.
    virtual void planteilaktivierenklick(uint8_t /*planteil*/) {}
    virtual void folieaktivierenklick(uint8_t /*folie*/) {}
};

// The style lists and boxes of the main window and its forms: pens, line
// styles, hatches, textures, the palette, the colour swatches and the
// dimension profiles.
class Stillisten
{
public:
    virtual ~Stillisten() = default;
    // Entry 1..24 of the main window's pen list gets a caption; then the
    // current pen is selected in it.
    virtual void stiftlisteeintragsetzen(int /*stift*/, const QString & /*text*/) {}
    virtual void stiftlisteauswaehlen() {}
    // The main window's four line-style boxes show the current line style.
    virtual void linienstillisteauswaehlen() {}
    // Refills the hatch dialog's pattern list from the hatch folder.
    virtual void schraffurlistefuellen() {}
    // A missing hatch was replaced: the missing-hatch form shows
    // musterlisten.fehlendeschraffuren again, and the hatch lists of the
    // main window and the hatch dialog drop the entries equal to the name or
    // containing it followed by "()".
    virtual void fehlendeschraffurentfernt(const QString & /*name*/) {}
    // A texture was added to the drawing's texture list (its picture goes
    // into the main window's texture image list).
    virtual void zeichnungstexturangemeldet(int32_t /*index*/) {}
    // Redraws the palette panel from global.farbpalette.
    virtual void palettezeichnen() {}
    // The colour swatches show global.farbe and global.zweitfarbe again.
    virtual void farbfelderzeigen() {}
    // The main window's dimension profile box takes these names and chooses
    // the item (-1 none), as the style dialog's own profile list has them.
    virtual void massprofillistesetzen(const QStringList & /*namen*/, int /*index*/) {}
    // Redraws the previews of the line-style form when it exists.
    virtual void linienstilvorschauenzeichnen() {}
    // The selection's transparency field shows no value of its own.
    virtual void auswahltransparenzleeren() {}
    // New lines take their ends from the line-end boxes.
    virtual void linienendenuebernehmen() {}
};

// The tools' option panels and the coordinate-entry panel.
class Eingabepanel
{
public:
    virtual ~Eingabepanel() = default;
    // The tool panels that show lengths in the active layer's unit (distance,
    // second distance, chamfer, fillet, the architecture panel's sizes) take
    // unit and values again.
    virtual void werkzeugpanelsauffrischen() {}
    // The visible option panels and the layer bar are painted afresh with
    // the drawing (queued: the redraw may run inside the surface's paint).
    virtual void werkzeugpanelsneumalen() {}
    // Refreshes the captions of the coordinate-entry panel when it is visible.
    virtual void eingabepanelbeschriften() {}
    // --- The coordinate-entry panel as the line tools' clicks see it ---
    // Whether the panel is shown; whether it is shown with the field of the
    // point of step n (1 "x1eingabe", 2 "x2eingabe", 3 "x3eingabe",
    // 4 "y3eingabe"); the focus into that field.
    virtual bool eingabepanelsichtbar() { return false; }
    virtual bool eingabefeldsichtbar(int /*schritt*/) { return false; }
    virtual void eingabefeldfokussieren(int /*schritt*/) {}
    // Whether the X or Y field of the first point has the focus: the typing
    // preview of the first point is then drawn wherever the pointer is.
    virtual bool ersterpunktfeldfokus() { return false; }
    // The focus leaves the window's hidden field: the panel's last usable x
    // field takes it, so that typed values go into the panel.
    virtual void letztesxfeldfokussieren() {}
};

// The text tool bar.
class Textleiste
{
public:
    virtual ~Textleiste() = default;
    // The text tool bar shows a picked text's font and height (in drawing
    // units), which become those of new texts.
    virtual void textschriftzeigen(const QString & /*schrift*/, double /*hoehe*/) {}
};

// The symbol catalogue's choice of how a symbol is placed, which the
// clipboard's paste follows as the catalogue's own drop does.
class Symbolplatzierung
{
public:
    virtual ~Symbolplatzierung() = default;
    // The insertion point the panel's buttons choose: 1 centre of the box
    // (also by default), 2 top left, 3 top right, 4 bottom right, 5 bottom left.
    virtual int einfuegepunkt() { return 1; }
};

// The drawing surface and what is drawn over it.
class Zeichnungsanzeige
{
public:
    virtual ~Zeichnungsanzeige() = default;
    // Draws one entry through the renderer onto the canvas, after a tool has
    // created or changed it.
    virtual void objektzeichnen(int32_t /*position*/) {}
    // The full redraw of the drawing surface (only the area neuzeichenbereich
    // while global.teilbild is 1).
    virtual void figurzeichnen() {}
    // Draws the outlines of the selection displaced by (dx, dy) pixels for
    // the transform previews; during global.vorschauprobe with a pen that
    // paints nothing, giving up after 150 ms.
    virtual void auswahlvorschauzeichnen(double /*dx*/, double /*dy*/) {}
    // Erases the selection frame, erases the point marks, draws the frame
    // around the selection box.
    virtual void rahmenloeschen() {}
    virtual void punktmarkenloeschen() {}
    virtual void rahmenzeichnen() {}
    // Draws the point marks of the grips (global.griffpunktanzahl of them)
    // unless they are shown already; leaves the surface pen in XOR, width 1.
    virtual void punktmarkenzeichnen() {}
    // Shows the edit handles of the current object (global.gewaehltesobjekt).
    virtual void griffpunktezeigen() {}
    // Starts the blinking of the objects a tool picked (global.gewaehltesobjekt,
    // the trim list); it ends at the tick after global.blinkenbeenden is set.
    virtual void hervorhebungstarten() {}
    // Ends the blinking at once: the picked objects are drawn normally.
    virtual void hervorhebungbeenden() {}
    // The XOR crosshair at (x, y) pixels; drawn a second time at the same
    // place it disappears.
    virtual void fadenkreuzzeichnen(int32_t /*x*/, int32_t /*y*/) {}
    // The XOR reference cross at the snapped cursor (global.cursorx/y).
    virtual void fangkreuzzeichnen() {}
    // The canvas on the drawing surface's screen image, on which the tools
    // draw their XOR rubber bands (null while there is no surface). What is
    // drawn on it shows at the next flaecheanzeigen().
    virtual Leinwand *flaechenleinwand() { return nullptr; }
    virtual void flaecheanzeigen() {}
    // --- What the line tools' pointer tracking asks of the surface ---
    // The canvas cursor mode on or off (the surface keeps its screen
    // rectangle while it is on; switching it on twice changes nothing).
    virtual void cursorclip(bool /*an*/) {}
    // Whether the screen pointer lies strictly inside the cursor-mode
    // rectangle shrunk by one pixel at the right and bottom.
    virtual bool zeigerimcursorbereich() { return true; }
    // The small XOR point marker (a diagonal cross) at window pixel
    // (x / zoomfaktor, y / zoomfaktor); a second call erases it.
    virtual void marker(double /*x*/, double /*y*/) {}
    // Sets the scroll bars from the origin and zoom; redraws unless a view
    // is being applied.
    virtual void rollbalkensetzen() {}
    // Shows the whole sheet.
    virtual void vollbild() {}
    // Zooms in (hinein) or out by the factor about the surface pixel (x, y),
    // which keeps its drawing point.
    virtual void mauspunktzoomen(int32_t /*x*/, int32_t /*y*/, double /*faktor*/, bool /*hinein*/) {}
    // The rectangle (drawing units, corners in any order) fills the surface.
    virtual void ausschnitteinpassen(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/) {}
    // Width and height of the drawing surface in pixels (empty without one).
    virtual QSize flaechengroesse() { return {}; }
    // With double buffering the back buffer goes onto the surface, which
    // takes every XOR figure off, and the selection frame and the point
    // marks are drawn again.
    virtual void pufferbildzeigen() {}
    // The corner panel between the scroll bars: red with a hint after a defect
    // of the drawing's structure, else its normal colour without hint.
    virtual void eckpanelsetzen(bool /*defekt*/, const QString & /*hinweis*/) {}
};

// A value box: caption, label, unit, bounds and the proposed value.
struct Werteabfrage
{
    QString titel;
    QString beschriftung;
    QString einheit;
    double minimum = 0.0;
    double maximum = 0.0;
    double vorschlag = 0.0;
};

// Questions and reports to the user that need a form of their own (plain
// message boxes go through platform/meldung.h).
class Rueckfragen
{
public:
    virtual ~Rueckfragen() = default;
    // The question "Zeichnung öffnen abbrechen?" after Esc during a load:
    // 1 "Alles Folgende verwerfen", 2 "Weiterladen", 3 "Alles verwerfen".
    virtual int ladenabbruchfragen() { return 2; }
    // The form "Fehlende Schraffuren" with its caption line and the names.
    virtual void schraffurfehlerzeigen(const QString & /*beschriftung*/, const QStringList & /*namen*/) {}
    // The value box (the fixed distances of the construction tools, the
    // opening height of the measuring tools): true with the typed value
    // (an expression evaluated, held within the bounds) for "OK", false for
    // "Abbrechen", as by default.
    virtual bool werteabfragen(const Werteabfrage & /*frage*/, double & /*wert*/) { return false; }
};

// The questions the import of a foreign drawing asks the user, which the
// import commands answer with their own forms.
class Importfragen
{
public:
    virtual ~Importfragen() = default;
    // The sheet question of a CAD import whose drawing has more than one
    // sheet: the index of the chosen name (the first by default; a value out
    // of range takes the first too).
    virtual int blattwaehlen(const QStringList & /*namen*/) { return 0; }
};

// The drawing's file, which the file commands keep: the emergency copy of the
// store's fatal-error exit, the file's names, and the saves the other rooms
// of the main window start.
class Plandateidienste
{
public:
    virtual ~Plandateidienste() = default;
    // Writes the drawing to the given file and makes that the current
    // drawing's file name (nothing is written by default).
    virtual void notsicherungschreiben(const QString & /*dateiname*/) {}
    // The current drawing's file name (the name the save dialog holds);
    // empty: the drawing was never saved.
    virtual QString plandateinamelesen() { return {}; }
    // The file the drawing was opened from or saved to last (the open
    // dialog's name), which the drawing information shows; empty for a new
    // drawing.
    virtual QString oeffnendateinamelesen() { return {}; }
    // Writes a copy of the drawing in the program's own format under the
    // given name: the drawing's file name, caption, "Zeichnung &speichern",
    // the open dialog's name and filter and the modified flag stay as they
    // were. False when nothing was written (the writer reports why).
    virtual bool kopiespeichern(const QString & /*dateiname*/) { return false; }
    // Before the drawing is replaced: asks whether to save it while it is
    // modified and saves it on "Ja" (eltern: the parent of the dialogs).
    // False when the user cancelled or the save failed, so the caller keeps
    // the drawing; without the file commands nothing is asked (true).
    virtual bool speichernfragen(QWidget * /*eltern*/) { return true; }
    // The automatic save, at a tool start and after an input step of a tool;
    // it acts only when it is due (nothing by default).
    virtual void autosave() {}
};

// The settings file, which lies above the units that change its values.
class Einstellungsspeicher
{
public:
    virtual ~Einstellungsspeicher() = default;
    // Writes the current dimension settings (the dimension dialog's OK
    // without a selection); nothing is written by default.
    virtual void vermassungseinstellungenschreiben() {}
};

// The painters of the hand-drawn line styles (10, 41, 42) and of the row of
// textured dots (style 11), which the freehand unit provides; by default
// those styles draw nothing.
class Freihandmaler
{
public:
    virtual ~Freihandmaler() = default;
    virtual void freihandstrichzeichnen(Leinwand & /*leinwand*/, int8_t /*stift*/, uint32_t /*farbe*/,
                                        int16_t /*stil*/, double /*x1*/, double /*y1*/, double /*x2*/,
                                        double /*y2*/)
    {
    }
    virtual void punktreihezeichnen(Leinwand & /*leinwand*/, int32_t /*breite*/, double /*x1*/, double /*y1*/,
                                    double /*x2*/, double /*y2*/)
    {
    }
    virtual void freihandbogenzeichnen(Leinwand & /*leinwand*/, int16_t /*stift*/, double /*mittex*/,
                                       double /*mittey*/, double /*radiusx*/, double /*radiusy*/,
                                       float /*startwinkel*/, float /*endwinkel*/, float /*drehwinkel*/,
                                       int16_t /*stil*/, uint32_t /*farbe*/)
    {
    }
    virtual void punktreihenbogenzeichnen(Leinwand & /*leinwand*/, int32_t /*breite*/, double /*mittex*/,
                                          double /*mittey*/, double /*radiusx*/, double /*radiusy*/,
                                          float /*startwinkel*/, float /*endwinkel*/, float /*drehwinkel*/)
    {
    }
};

// The values of the drawing-information rows that texts show and that are
// worked out from the drawing's state when a text is drawn (file name,
// active layer, scales, date, the text's own layer and anchor). The files
// layer answers; by default every row shows its stored value.
class Textvariablen
{
public:
    virtual ~Textvariablen() = default;
    // The value of row 'zeile' (0..57) for a text on layer 'planteil' and
    // sub-layer 'folie' anchored at (x, y) drawing units.
    virtual QString textvariablenwert(int zeile, uint8_t planteil, uint8_t folie, double x, double y);
};

// What a running macro asks of the main window, the one layer above the
// macro language: the panel of the run, the resumption after a click, the
// window's undo and protection controls, the macro editor, and the two forms
// the window holds for it (the picture box over the window, the dimension
// dialog applying a profile). Everything else a macro command does it calls
// directly below it.
class Makrodienste
{
public:
    virtual ~Makrodienste() = default;
    // --- The run on the main window ---
    // A run starts: the panel "Makro läuft..." with its stop button is shown
    // (not for a built-in tool macro) and the window enters its panel mode;
    // at the end the panel mode is left and the panel and the hint panel are
    // hidden.
    virtual void makrolaufanzeigen(bool /*werkzeugmakro*/) {}
    virtual void makrolaufbeenden() {}
    // SHOWHINT and HIDEHINT: the hint panel shows the text, is hidden.
    virtual void hinweiszeigen(const QString & /*text*/) {}
    virtual void hinweisverbergen() {}
    // A click of tool 39 answered the waiting macro: the window resumes the
    // run shortly after (its one-shot timer calls makrofortsetzen()). By
    // default nothing resumes it.
    virtual void fortsetzen() {}
    // UNDO: the tool bar's "Schritt zurück".
    virtual void schrittzurueck() {}
    // The editing controls follow the active layer's protection.
    virtual void schutzstatussetzen() {}
    // The counts of the run changed (the balance check of the debug mode,
    // the run time, the dialog elements used): the editor's debug panel
    // shows them.
    virtual void makrozaehlerzeigen() {}
    // The editor's status line shows the progress of a compile (empty text:
    // it is emptied).
    virtual void quelltextfortschritt(const QString & /*text*/) {}
    // A run of the editor's own source moves the editor out of sight (5000
    // pixels to the left, its left edge kept), so that it covers neither the
    // drawing nor the dialogs of the macro; at the end of the run it comes
    // back to that edge.
    virtual void editorbeiseite() {}
    virtual void editorzurueck() {}
    // --- Forms of the window ---
    // INFOBOX: the picture box with the caption and the picture file.
    virtual void bildzeigen(const QString & /*titel*/, const QString & /*pfad*/) {}
    // SETMASPROFILE: the dimension dialog loads the profile file and makes
    // it the current dimension settings; false when it could not be applied.
    virtual bool massprofilanwenden(const QString & /*pfad*/) { return false; }
};

// The style choosers that an information dialog opens for its figure.
class Stilwahl
{
public:
    virtual ~Stilwahl() = default;
    // The hatch editor, modally; true when it closed with OK (the chosen
    // pattern is then the shared pattern, schraffurmuster).
    virtual bool schraffurwaehlen() { return false; }
    // The texture chooser, modally, with texturauswahl's number and factor;
    // true when it closed with OK.
    virtual bool texturwaehlen() { return false; }
};

// The registry. No slot is ever null.
struct TMeldewege
{
    Fortschrittsanzeige *fortschritt;
    Undoschalter *undo;
    Auswahlfunktionen *auswahl;
    Ebenenmodusknoepfe *ebenenmodus;
    Blattmenue *blattmenue;
    Ansichtsknoepfe *ansichtsknoepfe;
    Werkzeugknoepfe *werkzeugknoepfe;
    Fensterbefehle *fenster;
    Werkzeugstart *werkzeugstart;
    Objektinfodialoge *objektinfo;
    Ebenenlisten *ebenenlisten;
    Stillisten *stillisten;
    Eingabepanel *eingabepanel;
    Textleiste *textleiste;
    Symbolplatzierung *symbolplatzierung;
    Zeichnungsanzeige *zeichnung;
    Rueckfragen *fragen;
    Importfragen *importfragen;
    Druckerwahl *drucker;
    Plandateidienste *plandatei;
    Einstellungsspeicher *einstellungen;
    Freihandmaler *freihand;
    Makrodienste *makro;
    Textvariablen *textvariablen;
    Stilwahl *stilwahl;
};

TMeldewege &meldewege();
// Puts the do-nothing instance back into every slot.
void meldewegezuruecksetzen();
