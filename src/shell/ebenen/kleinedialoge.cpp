#include "shell/ebenen/kleinedialoge.h"

#include <QDialog>

#include "layers/zeichenhilfendialoge.h"
#include "layers/zeichnungsstatistik.h"
#include "kernel/speicher/global.h"
#include "platform/formlauf.h"
#include "shell/anzeige/ansichtsschalter.h"
#include "shell/bearbeiten/auswahlbefehle.h"
#include "shell/ebenen/darstellung.h"
#include "shell/ebenen/stueckliste.h"
#include "shell/ebenen/sysdebugger.h"
#include "shell/fenster/fenster.h"
#include "shell/fenster/formen.h"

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
    ansichtsschalterzeigen(f);
}

void Raster2Click(TFenster &f)
{
    auto *dialog = bereitgestellt<TRasterdialog>(f, "rasterdialog");
    if (!dialog || formausfuehren(*dialog) != QDialog::Accepted)
        return;
    if (global.rastersichtbar)
        f.Figurzeichnen();
    ansichtsschalterzeigen(f);
}

void Auswahl2Click(TFenster &f)
{
    auto *dialog = dynamic_cast<TAuswahldialog *>(formsuchen(QStringLiteral("Auswahldialog")));
    if (!dialog || formausfuehren(*dialog) != QDialog::Accepted)
        return;
    auswahlknoepfezeigen(f);
}

void Darstellung1Click(TFenster &f)
{
    auto *dialog = bereitgestellt<TDarstellung>(f, "darstellung");
    if (!dialog || formausfuehren(*dialog) != QDialog::Accepted)
        return;
    f.Figurzeichnen();
}

void Zeichnungsstatistik1Click(TFenster &f)
{
    if (auto *dialog = bereitgestellt<TZeichnungsstatistik>(f, "zeichnungsstatistik"))
        formausfuehren(*dialog);
}

const std::vector<Menuezeile> &kleinedialogzeilen()
{
    using A = Menueart;
    static const std::vector<Menuezeile> zeilen = {
        {"Optionen1", "Darstellung1", "B&ildschirmdarstellung...", "", A::Befehl, 505, &Darstellung1Click},
        {"Optionen1", "Raster2", "&Raster...", "", A::Befehl, 527, &Raster2Click},
        {"Optionen1", "Fangen2", "&Fangen...", "", A::Befehl, 507, &Fangen2Click},
        {"Optionen1", "Auswahl2", "Aus&wahl...", "", A::Befehl, 539, &Auswahl2Click},
        {"Symbole1", "Stckliste1", "Stückliste...", "", A::Befehl, 540, &Stckliste1Click},
        {"Symbole1", "Stckliste11", "Stückliste 1", "Ctrl+1", A::Befehl, keinhilfethema, &stuecklistewahl<1>, true},
        {"Symbole1", "SL2", "SL2", "Ctrl+2", A::Befehl, keinhilfethema, &stuecklistewahl<2>, true},
        {"Symbole1", "SL3", "SL3", "Ctrl+3", A::Befehl, keinhilfethema, &stuecklistewahl<3>, true},
        {"Symbole1", "SL4", "SL4", "Ctrl+4", A::Befehl, keinhilfethema, &stuecklistewahl<4>, true},
        {"Symbole1", "SL5", "SL5", "Ctrl+5", A::Befehl, keinhilfethema, &stuecklistewahl<5>, true},
        {"Symbole1", "SL6", "SL6", "Ctrl+6", A::Befehl, keinhilfethema, &stuecklistewahl<6>, true},
        {"Symbole1", "SL7", "SL7", "Ctrl+7", A::Befehl, keinhilfethema, &stuecklistewahl<7>, true},
        {"Symbole1", "SL8", "SL8", "Ctrl+8", A::Befehl, keinhilfethema, &stuecklistewahl<8>, true},
        {"Symbole1", "SL9", "SL9", "Ctrl+9", A::Befehl, keinhilfethema, &stuecklistewahl<9>, true},
        {"Test1", "Debugger1", "Debugger", "Ctrl+Shift+F7", A::Befehl, keinhilfethema, &Debugger1Click},
    };
    return zeilen;
}
