/*
 * Carries out edit commands on the current selection. Context-menu delete, ordering, ungrouping,
 * nameless grouping and aligning follow one path: undo copy, change by the store routines, full
 * redraw through vollbild. While global.funktion is 606, menu delete and duplicate leave the
 * selection alone and edit the node arrays in griffpunkte. Tool, frame and redraw state is shared
 * through global, so flags must be set before the routine that reads them is called. The table at
 * the end binds menu rows to handlers, and its keys do not match the handler names: the row
 * Gruppieren1 runs Gruppieren2Click, while Gruppieren1Click belongs to the context menu.
 */
#include "shell/bearbeiten/bearbeitenbefehle.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>

#include "files/werkzeugeinstellungen.h"
#include "input/eingabezustand.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/bearbeitung/auswahlausrichten.h"
#include "kernel/bearbeitung/duplizieren.h"
#include "kernel/bearbeitung/gruppierung.h"
#include "kernel/speicher/entfernen.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "layers/gruppendialog.h"
#include "platform/formlauf.h"
#include "platform/meldung.h"
#include "platform/runden.h"
#include "shell/ansicht/auswahlrahmen.h"
#include "shell/ansicht/flaechendienste.h"
#include "shell/fenster/menues.h"
#include "shell/fenster/raumfenster.h"
#include "tools/pfeilfunktionen.h"

namespace {

constexpr uint16_t knotenbearbeitung = 606;

// Kinds whose nodes the node editing changes: polygon, spline, gradient.
bool knotenart(uint8_t art)
{
    return art == 3 || art == 5 || art == 6;
}

// Kind of the picked object, or 0 when its number lies outside 1..objektanzahl, so that no entry
// is read for a missing object. knotenart rejects 0, so the callers then change no node.
uint8_t gewaehlteart()
{
    const int32_t g = global.gewaehltesobjekt;
    return (g >= 1 && g <= speicher.objektanzahl) ? objekttyplesen(g) : 0;
}

// The node editing stays in its second step.
void knotenschrittbehalten()
{
    global.ersterpunkt = 0;
    global.zweiterpunkt = 1;
}

// The next redraw repaints only the selection box widened by 10 pixels.
void auswahlbereichsetzen()
{
    global.neuzeichenbereich = auswahlpixelbereich();
    global.teilbild = 1;
}

// The handles stand for the selection: their extents become the box.
void rahmeninauswahl()
{
    // Clearing rahmensichtbar makes a second call do nothing until the handles are shown again.
    if (global.rahmensichtbar == 1) {
        objektgrenzenermitteln();
        speicher.auswahlvorhanden = 1;
        global.rahmensichtbar = 0;
    }
}

void vollbild()
{
    // Cancels the partial redraw that auswahlbereichsetzen may have left switched on; otherwise
    // the repaint would stay limited to the old box.
    global.teilbild = 0;
    meldewege().zeichnung->figurzeichnen();
}

// Shared path of both order commands, with the store routine passed in. If teilauswahlpruefen
// reports something, anything but Yes returns before the undo copy, so a refusal leaves no empty
// undo step.
void ordnen(void (*verschieben)())
{
    if (teilauswahlpruefen() &&
        meldungzeigen(teilauswahlwarnung(), Meldungsart::Warnung, KnopfJa | KnopfNein) != KnopfJa)
        return;
    undokopieanlegen();
    verschieben();
    vollbild();
}

// Dissolves the selected groups in one undo step: only their outer brackets,
// or with the sub-groups every bracket level inside them too.
void ungruppiert(bool untergruppen = false)
{
    undokopieanlegen();
    auswahlauswerten();
    // Written on every call, so that a plain ungrouping does not inherit the setting of an earlier
    // one with sub-groups.
    global.untergruppenaufloesen = untergruppen ? 1 : 0;
    gruppeaufloesen();
    vollbild();
}

void ohnenamengruppieren()
{
    // auswahlgruppieren takes no argument; the fixed name is left in global before the call.
    global.neuergruppenname = QStringLiteral("unbenannte Gruppe");
    undokopieanlegen();
    auswahlgruppieren();
    auswahlaufheben();
    meldewege().zeichnung->rahmenloeschen();
    vollbild();
}

// Asks for the group's name in the group dialog, which groups the selection
// itself on OK; cancelled, nothing changes.
void mitnamengruppieren()
{
    meldewege().werkzeugstart->cursormodusbeenden();
    if (!raumfenster().formbereitstellen(QStringLiteral("gruppendialog")))
        return;
    auto *dialog = dynamic_cast<TGruppendialog *>(raumfenster().bedarfsform());
    if (!dialog)
        return;
    // Emptied before each run, so the name typed last time is not offered again.
    dialog->Edit1->clear();
    formausfuehren(*dialog);
    texteingabe.gruppendialogzu = 0;
}

void mitspiegeln(uint16_t werkzeug)
{
    // Visible marks mean that the extents are measured anew before the mirror tool starts.
    if (global.markensichtbar == 1)
        objektgrenzenermitteln();
    // startparameter takes no tool number, so funktion has to be set first.
    global.funktion = werkzeug;
    meldewege().werkzeugstart->startparameter();
}

// The menu table takes handlers without parameters; these six wrappers supply the mode.
void links() { ausrichtenbefehl(1); }
void oben() { ausrichtenbefehl(2); }
void rechts() { ausrichtenbefehl(3); }
void unten() { ausrichtenbefehl(4); }
void horizontal() { ausrichtenbefehl(5); }
void vertikal() { ausrichtenbefehl(6); }

} // namespace

// Nodes are numbered from 1 and the following ones move down by one. With three nodes or fewer
// nothing is removed. Example: with 5 nodes and knoten = 2, nodes 3, 4, 5 become 2, 3, 4 and the
// count falls to 4.
bool knotenloeschen(int32_t knoten)
{
    int32_t &n = global.griffpunktanzahl;
    if (n <= 3)
        return false;
    if (knoten >= 1 && knoten <= n) {
        // Negative means that no crosshair position is noted; MarkiertenBereich1Click tests for >=
        // 0.
        global.gummibandx = -1.0;
        global.gummibandy = -1.0;
        for (int32_t i = knoten; i < n; ++i) {
            griffpunkte.x[i] = griffpunkte.x[i + 1];
            griffpunkte.y[i] = griffpunkte.y[i + 1];
        }
        // The last node of a closed outline repeats the first one.
        if (knoten == n) {
            // With n = 5 and knoten = 5 the loop above moves nothing. Node 1 takes the place of
            // node 4, so after the count drops to 4 the first and last node coincide again.
            griffpunkte.x[1] = griffpunkte.x[n - 1];
            griffpunkte.y[1] = griffpunkte.y[n - 1];
        }
    }
    --n;
    // The store's point count moves together with the mark count, here and in knotenduplizieren.
    --speicher.punktanzahl;
    return true;
}

bool knotenduplizieren(int32_t knoten)
{
    int32_t &n = global.griffpunktanzahl;
    if (knoten < 1 || knoten > n)
        return false;
    // The loop below writes index n + 1, so n must still be below the upper bound of the array.
    if (n >= int32_t(decltype(griffpunkte.x)::obergrenze())) {
        meldungzeigen(QStringLiteral("Der Punkt kann nicht verdoppelt werden: Das Objekt hat bereits die größte "
                                     "mögliche Anzahl von %1 Punkten.")
                          .arg(n),
                      Meldungsart::Warnung);
        return false;
    }
    // Runs from the top down so that no node is overwritten before it is copied. With n = 4 and
    // knoten = 2, 4 goes to 5, 3 to 4 and 2 to 3; nodes 2 and 3 are then equal.
    for (int32_t i = n; i >= knoten; --i) {
        griffpunkte.x[i + 1] = griffpunkte.x[i];
        griffpunkte.y[i + 1] = griffpunkte.y[i];
    }
    ++n;
    ++speicher.punktanzahl;
    return true;
}

void MarkiertenBereich1Click()
{
    // Node editing ends here for every kind of object, so the selection is not deleted by mistake
    // when the picked object has no editable nodes.
    if (global.funktion == knotenbearbeitung) {
        if (knotenart(gewaehlteart())) {
            // The node being dragged is erased with its preview first.
            if (global.griffpunktanzahl > 3 && global.griffnummer >= 1 &&
                global.griffnummer <= global.griffpunktanzahl)
                pfeilvorschau2zeichnen();
            knotenloeschen(global.griffnummer);
        }
        knotenschrittbehalten();
        return;
    }
    if (speicher.dateioperation == 0) {
        if (global.gummibandx >= 0.0 || global.gummibandy >= 0.0) {
            fadenkreuzzeichnen(double(int32_t(global.gummibandx)), double(int32_t(global.gummibandy)));
            global.gummibandx = -1.0;
            global.gummibandy = -1.0;
        }
        rahmeninauswahl();
        // The box has to be taken while the selection still exists; after auswahlloeschen there
        // would be nothing left to measure.
        auswahlbereichsetzen();
        auswahlloeschen();
        auswahlleeren();
        meldewege().zeichnung->figurzeichnen();
    }
    // Back to the first step, the reverse of knotenschrittbehalten, even when a running
    // dateioperation kept the deletion from happening.
    global.ersterpunkt = 1;
    global.zweiterpunkt = 0;
}

void Lschen2Click()
{
    eingabe.kontextmenuoffen = 0;
    undokopieanlegen();
    auswahlauswerten();
    auswahlentfernen();
    vollbild();
}

void Nachvornebringen1Click()
{
    ordnen(&auswahlnachvornebringen);
}

void Nachhintenbringen1Click()
{
    ordnen(&auswahlnachhintenbringen);
}

void Fixieren1Click()
{
    if (global.rahmensichtbar == 1) {
        objektgrenzenermitteln();
        punktmarkenloeschen();
    }
    // Set before auswahlaufheben, since the redraw area is derived from the selection.
    auswahlbereichsetzen();
    auswahlfixieren();
    auswahlaufheben();
    global.rahmensichtbar = 0;
    global.markensichtbar = 0;
    meldewege().zeichnung->figurzeichnen();
}

void Fixierunglsen1Click()
{
    fixierungaufheben();
}

void Fixierungtemporrdeaktivieren1Click()
{
    global.fixierungdeaktiviert = global.fixierungdeaktiviert == 1 ? 0 : 1;
    raumfenster().komponentemarkieren(QStringLiteral("Fixierungtemporrdeaktivieren1"), global.fixierungdeaktiviert == 1);
}

void Gruppieren2Click()
{
    // Shift turns the check box "Gruppen mit Namen" round.
    const bool namen = (werkzeugeinstellungen.gruppenmitnamen == 1) != (global.shifttaste == 1);
    // Box on without Shift gives true != false, so the dialog asks for a name; box on with Shift
    // gives true != true, so the fixed name is used.
    if (namen)
        mitnamengruppieren();
    else
        ohnenamengruppieren();
    // The menu versions end in the arrow tool; the context-menu twins leave the tool as it is.
    meldewege().werkzeugstart->pfeilaktiv();
}

void Gruppeauflsen2Click()
{
    ungruppiert();
    meldewege().werkzeugstart->pfeilaktiv();
}

void Gruppieren1Click()
{
    eingabe.kontextmenuoffen = 0;
    // Ctrl turns the check box "Gruppen mit Namen" round.
    const bool namen = (werkzeugeinstellungen.gruppenmitnamen == 1) != (global.strgtaste == 1);
    if (namen)
        mitnamengruppieren();
    else
        ohnenamengruppieren();
}

void Gruppeauflsen1Click()
{
    eingabe.kontextmenuoffen = 0;
    ungruppiert();
}

void GruppeauflsenUntergruppen2Click()
{
    ungruppiert(true);
}

void GruppeauflseninklUntergruppen1Click()
{
    eingabe.kontextmenuoffen = 0;
    ungruppiert(true);
}

void Duplizieren1Click()
{
    if (global.funktion == knotenbearbeitung) {
        if (knotenart(gewaehlteart()))
            knotenduplizieren(global.griffnummer);
        knotenschrittbehalten();
        return;
    }
    // An empty selection leaves no empty step behind.
    if (!auswahlduplizierbar())
        return;
    // The step is opened after the check for an empty selection and before the copy is made.
    undoschrittanlegen();
    auswahlduplizieren();
    auswahlauswerten();
}

void Duplizieren2Click()
{
    eingabe.kontextmenuoffen = 0;
    Duplizieren1Click();
}

void ausrichtenbefehl(uint8_t modus)
{
    undokopieanlegen();
    auswahlausrichten(modus);
    auswahlauswerten();
    vollbild();
}

void UmMittelpunktzentriert1Click()
{
    // One undo copy covers both directions; calling ausrichtenbefehl twice would take two. The
    // evaluation in between lets the vertical pass work on the positions the horizontal one has
    // produced.
    undokopieanlegen();
    auswahlausrichten(5);
    auswahlauswerten();
    auswahlausrichten(6);
    auswahlauswerten();
    vollbild();
}

void MitKopie1Click()
{
    mitspiegeln(602);
}

void OhneKopie1Click()
{
    mitspiegeln(601);
}

void SpiegelnmitKopie1Click()
{
    eingabe.kontextmenuoffen = 0;
    MitKopie1Click();
}

void SpiegelnohneKopie1Click()
{
    eingabe.kontextmenuoffen = 0;
    OhneKopie1Click();
}

void Drehen3Click()
{
    eingabe.kontextmenuoffen = 0;
    // Triggers the menu's own action, so both ways share one handler; without such an action
    // nothing happens.
    if (QAction *drehen = raumfenster().befehl(QStringLiteral("Drehen1")))
        drehen->trigger();
}

void Farbesuchen1Click()
{
    global.funktion = 130;
    meldewege().werkzeugstart->startparameter();
}

namespace {

// The commands of these rows of the menu bar (shell/fenster/menues.cpp).
const Menuebefehle menuebefehle = {
    {"Lschen1", &MarkiertenBereich1Click},
    {"Duplizieren1", &Duplizieren1Click},
    {"MitKopie1", &MitKopie1Click},
    {"OhneKopie1", &OhneKopie1Click},
    {"Fixieren1", &Fixieren1Click},
    {"Links1", &links},
    {"Oben1", &oben},
    {"Rechts1", &rechts},
    {"Unten1", &unten},
    {"horizontalzentriert1", &horizontal},
    {"vertikalzentriert1", &vertikal},
    {"UmMittelpunktzentriert1", &UmMittelpunktzentriert1Click},
    {"Nachvornebringen1", &Nachvornebringen1Click},
    {"Nachhintenbringen1", &Nachhintenbringen1Click},
    {"Gruppieren1", &Gruppieren2Click},
    {"Gruppeauflsen1", &Gruppeauflsen2Click},
    {"GruppeauflseninklUntergruppen1", &GruppeauflsenUntergruppen2Click},
    {"Fixierunglsen1", &Fixierunglsen1Click},
    {"Fixierungtemporrdeaktivieren1", &Fixierungtemporrdeaktivieren1Click},
    {"Farbesuchen1", &Farbesuchen1Click},
};

} // namespace
