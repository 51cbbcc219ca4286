/*
 * Opens the option and information dialogs behind several menu commands and applies what follows
 * from them. Most commands fetch their dialog through bereitgestellt(), run it with
 * formausfuehren() and stop unless it was accepted; only then are the drawing or the view buttons
 * refreshed. The dialogs change the settings themselves, so the commands carry no values. The
 * table at the end ties menu component names to these functions and to the parts list and debugger
 * commands.
 */
#include "shell/ebenen/kleinedialoge.h"

#include <QDialog>

#include "layers/zeichenhilfendialoge.h"
#include "layers/zeichnungsstatistik.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "platform/formlauf.h"
#include "shell/ansicht/zeichnungsansicht.h"
#include "shell/ebenen/darstellung.h"
#include "shell/ebenen/stueckliste.h"
#include "shell/ebenen/sysdebugger.h"
#include "shell/fenster/raumfenster.h"
#include "shell/fenster/formen.h"
#include "shell/fenster/menues.h"

namespace {

// Has the main window provide the named form and returns it as D. A failed request and a form of
// another type both give nullptr, so callers need a single test.
template <class D> D *bereitgestellt(const char *name)
{
    if (!raumfenster().formbereitstellen(QString::fromLatin1(name)))
        return nullptr;
    return dynamic_cast<D *>(raumfenster().bedarfsform());
}

// Binds the number at compile time, because the menu rows take functions without parameters: the
// row "SL4" points to stuecklistewahl<4>, which calls Stckliste11Click(4).
template <int N> void stuecklistewahl()
{
    Stckliste11Click(N);
}

} // namespace

void Fangen2Click()
{
    auto *dialog = bereitgestellt<TFangendialog>("fangendialog");
    if (!dialog || formausfuehren(*dialog) != QDialog::Accepted)
        return;
    // The snap buttons work only with snapping on and a scope ticked.
    meldewege().ansichtsknoepfe->ansichtsschalteranzeigen();
}

void Raster2Click()
{
    auto *dialog = bereitgestellt<TRasterdialog>("rasterdialog");
    if (!dialog || formausfuehren(*dialog) != QDialog::Accepted)
        return;
    if (global.rastersichtbar)
        raumfenster().ansicht().Figurzeichnen();
    meldewege().ansichtsknoepfe->ansichtsschalteranzeigen();
}

void Auswahl2Click()
{
    auto *dialog = dynamic_cast<TAuswahldialog *>(formsuchen(QStringLiteral("Auswahldialog")));
    // The scope buttons follow the switches at the command-state refresh.
    if (dialog)
        formausfuehren(*dialog);
}

void Darstellung1Click()
{
    auto *dialog = bereitgestellt<TDarstellung>("darstellung");
    if (!dialog || formausfuehren(*dialog) != QDialog::Accepted)
        return;
    raumfenster().ansicht().Figurzeichnen();
}

void Zeichnungsstatistik1Click()
{
    // The result of the run is ignored, since nothing is refreshed after the statistics.
    if (auto *dialog = bereitgestellt<TZeichnungsstatistik>("zeichnungsstatistik"))
        formausfuehren(*dialog);
}

namespace {

// The commands of these rows of the menu bar (shell/fenster/menues.cpp).
const Menuebefehle menuebefehle = {
    {"Stckliste1", &Stckliste1Click},
    {"Stckliste11", &stuecklistewahl<1>},
    {"SL2", &stuecklistewahl<2>},
    {"SL3", &stuecklistewahl<3>},
    {"SL4", &stuecklistewahl<4>},
    {"SL5", &stuecklistewahl<5>},
    {"SL6", &stuecklistewahl<6>},
    {"SL7", &stuecklistewahl<7>},
    {"SL8", &stuecklistewahl<8>},
    {"SL9", &stuecklistewahl<9>},
    {"Darstellung1", &Darstellung1Click},
    {"Raster2", &Raster2Click},
    {"Fangen2", &Fangen2Click},
    {"Auswahl2", &Auswahl2Click},
    {"Debugger1", &Debugger1Click},
};

} // namespace
