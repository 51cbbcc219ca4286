#include "shell/ebenen/kleinedialoge.h"

#include <QDialog>

#include "layers/zeichenhilfendialoge.h"
#include "layers/zeichnungsstatistik.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "platform/formlauf.h"
#include "shell/ebenen/darstellung.h"
#include "shell/ebenen/stueckliste.h"
#include "shell/ebenen/sysdebugger.h"
#include "shell/fenster/fenster.h"
#include "shell/fenster/formen.h"
#include "shell/fenster/menues.h"

namespace {

template <class F> QWidget *bedarfsdialog(QWidget *eltern)
{
    return new F(eltern);
}

// The on-demand forms of this unit, registered under their lower-case names.
struct Formanmeldung
{
    Formanmeldung()
    {
        bedarfsformanmelden("fangendialog", &bedarfsdialog<TFangendialog>);
        bedarfsformanmelden("rasterdialog", &bedarfsdialog<TRasterdialog>);
        bedarfsformanmelden("darstellung", &bedarfsdialog<TDarstellung>);
        bedarfsformanmelden("zeichnungsstatistik", &bedarfsdialog<TZeichnungsstatistik>);
    }
};
const Formanmeldung formanmeldung;

template <class D> D *bereitgestellt(TFenster &f, const char *name)
{
    if (!formularbereitstellen(f, QString::fromLatin1(name)))
        return nullptr;
    return dynamic_cast<D *>(f.bedarfsformular());
}

template <int N> void stuecklistewahl(TFenster &f)
{
    Stckliste11Click(f, N);
}

} // namespace

void Fangen2Click(TFenster &f)
{
    auto *dialog = bereitgestellt<TFangendialog>(f, "fangendialog");
    if (!dialog || formausfuehren(*dialog) != QDialog::Accepted)
        return;
    // The snap buttons work only with snapping on and a scope ticked.
    meldewege().ansichtsknoepfe->ansichtsschalteranzeigen();
}

void Raster2Click(TFenster &f)
{
    auto *dialog = bereitgestellt<TRasterdialog>(f, "rasterdialog");
    if (!dialog || formausfuehren(*dialog) != QDialog::Accepted)
        return;
    if (global.rastersichtbar)
        f.ansicht().Figurzeichnen();
    meldewege().ansichtsknoepfe->ansichtsschalteranzeigen();
}

void Auswahl2Click(TFenster &f)
{
    auto *dialog = dynamic_cast<TAuswahldialog *>(formsuchen(QStringLiteral("Auswahldialog")));
    // The scope buttons follow the switches at the command-state refresh.
    if (dialog)
        formausfuehren(*dialog);
}

void Darstellung1Click(TFenster &f)
{
    auto *dialog = bereitgestellt<TDarstellung>(f, "darstellung");
    if (!dialog || formausfuehren(*dialog) != QDialog::Accepted)
        return;
    f.ansicht().Figurzeichnen();
}

void Zeichnungsstatistik1Click(TFenster &f)
{
    if (auto *dialog = bereitgestellt<TZeichnungsstatistik>(f, "zeichnungsstatistik"))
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
