// The object information dialogs' common protocol: how the arrow tool's
// information pick (tool 120) and the context menu's "Information..." reach
// the opener of an object kind, the steps every opener shares, the write-back
// frame of the dialogs' OK handlers, and the dialog helpers they share (the
// copies of the main window's pen, line-style, end-mark and sub-layer lists).
//
// The program-wide state lives in global (kernel/speicher/global.h):
// infodialogaktiv, infodaten, hilfsobjektinfo, radiermodus, aksystemlinie,
// dqsystemlinie; gewaehltesobjekt is the entry picked last. The group depth
// of the last pick is objektsuche.treffertiefe (gruppentiefe() below).
//
// Openers register themselves with a static Infoanmeldung in their own .cpp
// (shell/fenster/infoanmeldung.h); the list copies are the window's kit
// (shell/fenster/listenkopien.h).
#pragma once

#include <QString>
#include <cstdint>
#include <initializer_list>

#include "kernel/speicher/meldewege.h"
#include "shell/fenster/infoanmeldung.h"
#include "shell/fenster/listenkopien.h"

class QComboBox;
class QDialog;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

// --- Routing --------------------------------------------------------------------

// The one dispatch: runs the opener registered for the kind; nothing when
// none is registered.
void objektinfooeffnen(Objektinfo art);

// The context menu's routing of an entry: the pick's table except that kind
// 12 is not routed, markers are start codes 21..29 only, kind 2 always opens
// the plain arc dialog and comments (18) open nothing. False: nothing opens.
bool kontextinfoart(int32_t eintrag, Objektinfo &art);
// "Information..." of the context menu: routes gewaehltesobjekt (0: nothing).
void Information1Click();

// The group depth of the entry found by the last pick (0: in no group).
int32_t gruppentiefe();

// --- The opener's shared steps ------------------------------------------------

// Drops one pending mouse event meant for the main window, without handling it.
void mausnachrichtverwerfen();
// Steps 2 and 3: drops a pending mouse event and sets infodialogaktiv (and
// hilfsobjektinfo for the auxiliary openers).
void infoeroeffnen(bool hilfsobjekt = false);
// Step 6: releases the cursor clip, erases the selection frame when something
// is selected, clears teilbild, redraws the whole canvas, drops a pending
// mouse event.
void infoanzeigenvorbereiten();
// Step 8, after the modal show whatever its result: deselects all, redraws,
// sets mausstopp (unless the dialog's close handler does), clears
// infodialogaktiv and hilfsobjektinfo.
void infoabschliessen(bool mausstoppsetzen = true);

// --- The OK handler's write-back frame ---------------------------------------------

// The current attributes an OK handler remembers and puts back.
struct Infoattribute
{
    int8_t stift = 0;
    int16_t linienstil = 0;
    uint32_t farbe = 0;
    uint8_t aktivefolie = 0;
};

// Steps 2 to 4: remembers the current attributes, erases the entry from the
// canvas (radiermodus), selects it alone, takes the undo snapshot (one new
// step) and gives back the entry number as gewaehltesobjekt holds it.
Infoattribute infozurueckschreibenbeginnen(int32_t &eintrag);
// Steps 3 and 4 alone, for the dialogs that do not erase the object (the
// opener's full redraw afterwards shows the result): the entry alone selected
// and picked, the undo snapshot (one new step), the entry number taken back
// (the snapshot may purge entries before it).
void infoschrittanlegen(int32_t &eintrag);
// Step 7 without closing the dialog: deselects the entry, draws it, puts the
// remembered attributes back and clears teilbild.
void infozurueckschreibenbeenden(int32_t eintrag, const Infoattribute &gemerkt);

// --- Dialog helpers ----------------------------------------------------------------------

// The context-help topic through the main window's help service.
void infohilfezeigen(int thema);

// The common buttons of an information dialog in one row: the delete button
// (hint "Löschen", named 'loeschname') on the left, "&OK" (the default
// button, BitBtn1), "A&bbrechen" (BitBtn2) and "&Hilfe" (BitBtn3) on the
// right. The caller connects them.
struct Infoknoepfe
{
    QToolButton *loeschen;
    QPushButton *ok, *abbrechen, *hilfe;
    QHBoxLayout *zeile;
};
Infoknoepfe infoknoepfeanlegen(QDialog *dialog, const QString &loeschname);
// The delete button: closes the dialog and runs the main window's delete
// command on the selection (one undo step).
void infoloeschen(QDialog &dialog);
