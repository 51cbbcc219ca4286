/*
 * Runs the menu commands that pick or replace object properties and delete duplicates. The three
 * duplicate commands differ only in two texts and a search function, which they pass to one shared
 * routine. That routine and the replace command each get their form from raumfenster(), run it
 * modally and finish with a redraw. Picking opens no dialog: it switches the global tool and
 * starts it.
 */
#include "shell/bearbeiten/eigenschaftsbefehle.h"

#include <QDialog>
#include <QGroupBox>

#include "input/eingabezustand.h"
#include "kernel/bearbeitung/doppelteentfernen.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "layers/duplikatdialog.h"
#include "platform/formlauf.h"
#include "shell/bearbeiten/eigenschaftendialog.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "shell/ansicht/zeichnungsansicht.h"
#include "shell/fenster/menues.h"
#include "shell/fenster/raumfenster.h"

namespace {

// The canvas cursor of property picking.
constexpr Qt::CursorShape eigenschaftscursor = Qt::PointingHandCursor;

struct Duplikatsuche
{
    const char *titel;
    const char *ueberschrift;
    // Returns nothing, so the caller cannot tell whether anything was deleted and redraws after
    // every accepted dialog.
    void (*suche)();
};

// The dialog "duplikate" for one kind of search; after OK the search asks
// and deletes in its own undo step.
void duplikatesuchen(const Duplikatsuche &suche)
{
    if (!raumfenster().formbereitstellen(QStringLiteral("duplikate")))
        return;
    // The cast gives null when the form is of another class; the command then ends before any
    // search.
    auto *dialog = dynamic_cast<TDuplikate *>(raumfenster().bedarfsform());
    if (!dialog)
        return;
    dialog->setWindowTitle(QString::fromUtf8(suche.titel));
    dialog->RadioGroup1->setTitle(QString::fromUtf8(suche.ueberschrift));
    if (formausfuehren(*dialog) != QDialog::Accepted)
        return;
    suche.suche();
    global.teilbild = 0;
    meldewege().zeichnung->figurzeichnen();
}

} // namespace

void Eigenschaftsuchen1Click()
{
    global.funktion = 0;
    eingabe.zeigerform = eigenschaftscursor;
    raumfenster().ansicht().Zeichenflaeche->setCursor(eigenschaftscursor);
    // Set before startparameter(), as that call carries no tool number.
    global.funktion = 131;
    meldewege().werkzeugstart->startparameter();
}

void DoppeltenLinien1Click()
{
    duplikatesuchen({"Doppelte Linien löschen", "Doppelte Linien suchen", &doppellinienloeschen});
}

void DoppeltenKreiseEllipsen1Click()
{
    duplikatesuchen({"Doppelte Kreise und Ellipsen löschen", "Doppelte Kreise und Ellipsen suchen",
                        &doppelkreiseloeschen});
}

// Its menu row is tied to it by the table in werkzeugleistenbefehle.cpp, not by the one below.
void DoppeltenPolygone1Click()
{
    duplikatesuchen({"Doppelte Polygone löschen", "Doppelte Polygone suchen", &doppelpolygoneloeschen});
}

void Eigenschaftenersetzen1Click()
{
    if (!raumfenster().formbereitstellen(QStringLiteral("eigenschaftendialog")))
        return;
    auto *dialog = dynamic_cast<TEigenschaftendialog *>(raumfenster().bedarfsform());
    if (!dialog)
        return;
    dialog->FormShow();
    // The result is ignored because ersetzt() decides: OK with all eight rows on "keinem Objekt"
    // closes the dialog without a redraw.
    formausfuehren(*dialog);
    if (!dialog->ersetzt())
        return;
    global.teilbild = 0;
    meldewege().zeichnung->figurzeichnen();
}

namespace {

// The commands of these rows of the menu bar (shell/fenster/menues.cpp).
const Menuebefehle menuebefehle = {
    {"DoppeltenLinien1", &DoppeltenLinien1Click},
    {"DoppeltenKreiseEllipsen1", &DoppeltenKreiseEllipsen1Click},
    {"Eigenschaftenersetzen1", &Eigenschaftenersetzen1Click},
    {"Eigenschaftsuchen1", &Eigenschaftsuchen1Click},
};

} // namespace
