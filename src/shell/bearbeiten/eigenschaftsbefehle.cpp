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
#include "shell/fenster/fenster.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "shell/fenster/menues.h"

namespace {

// The canvas cursor of property picking.
constexpr Qt::CursorShape eigenschaftscursor = Qt::PointingHandCursor;

struct Duplikatsuche
{
    const char *titel;
    const char *ueberschrift;
    void (*suche)();
};

// The dialog "duplikate" for one kind of search; after OK the search asks
// and deletes in its own undo step.
void duplikatesuchen(TFenster &f, const Duplikatsuche &suche)
{
    if (!formularbereitstellen(f, QStringLiteral("duplikate")))
        return;
    auto *dialog = dynamic_cast<TDuplikate *>(f.bedarfsformular());
    if (!dialog)
        return;
    dialog->setWindowTitle(QString::fromUtf8(suche.titel));
    dialog->RadioGroup1->setTitle(QString::fromUtf8(suche.ueberschrift));
    if (formausfuehren(*dialog) != QDialog::Accepted)
        return;
    suche.suche();
    global.teilbild = 0;
    f.ansicht().Figurzeichnen();
}

} // namespace

void Eigenschaftsuchen1Click(TFenster &f)
{
    global.funktion = 0;
    eingabe.zeigerform = eigenschaftscursor;
    f.ansicht().Zeichenflaeche->setCursor(eigenschaftscursor);
    global.funktion = 131;
    meldewege().werkzeugstart->startparameter();
}

void DoppeltenLinien1Click(TFenster &f)
{
    duplikatesuchen(f, {"Doppelte Linien löschen", "Doppelte Linien suchen", &doppellinienloeschen});
}

void DoppeltenKreiseEllipsen1Click(TFenster &f)
{
    duplikatesuchen(f, {"Doppelte Kreise und Ellipsen löschen", "Doppelte Kreise und Ellipsen suchen",
                        &doppelkreiseloeschen});
}

void DoppeltenPolygone1Click(TFenster &f)
{
    duplikatesuchen(f, {"Doppelte Polygone löschen", "Doppelte Polygone suchen", &doppelpolygoneloeschen});
}

void Eigenschaftenersetzen1Click(TFenster &f)
{
    if (!formularbereitstellen(f, QStringLiteral("eigenschaftendialog")))
        return;
    auto *dialog = dynamic_cast<TEigenschaftendialog *>(f.bedarfsformular());
    if (!dialog)
        return;
    dialog->FormShow(f);
    formausfuehren(*dialog);
    if (!dialog->ersetzt())
        return;
    global.teilbild = 0;
    f.ansicht().Figurzeichnen();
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
