// The style room's part of the main window's tables, registered by name: the
// commands of menu bar rows, forms of the start, an on-demand form, the
// registry's style choosers and its steps in the making of the window (shell/fenster/menues.h,
// shell/fenster/formen.h, shell/fenster/fenster.h, shell/fenster/raum.h).
#include "shell/fenster/menues.h"

#include <QWidget>

#include "kernel/speicher/meldewege.h"
#include "shell/fenster/fenster.h"
#include "shell/fenster/formen.h"
#include "shell/fenster/raum.h"
#include "shell/stile/bemassungsbefehle.h"
#include "shell/stile/farbspalte.h"
#include "shell/stile/flaechenfuellung.h"
#include "shell/stile/freihanddialog.h"
#include "shell/stile/linienstildialog.h"
#include "shell/stile/schnellzugriff.h"
#include "shell/stile/schraffurdialog.h"
#include "shell/stile/stiftauswahl.h"
#include "shell/stile/stiftwahl.h"
#include "shell/stile/texturendialog.h"

namespace {

// Shows a long-lived window without waiting for it: shown when hidden, set
// back to normal size when minimised, brought to the front.
void nachvornholen(QWidget &form)
{
    if (form.isMinimized())
        form.showNormal();
    else
        form.show();
    form.raise();
    form.activateWindow();
}

// "&Stifte..." of "&Optionen": the pen table, modal.
void Zeichenstifte1Click(TFenster &fenster)
{
    bedarfsformzeigen(fenster, "stifte");
}

// "Lini&enstile...": the line-style offer dialog, shown without waiting for it.
void EigeneLinienstile1Click(TFenster &)
{
    // A start-up form, modeless.
    if (QWidget *form = formsuchen(QStringLiteral("linien_form")))
        nachvornholen(*form);
}

// "&Freihandlinien...": the freehand-line dialog, modal; then the drawing is
// repainted.
void Linienstilbearbeiten1Click(TFenster &fenster)
{
    if (!freihanddialogzeigen())
        return;
    fenster.Figurzeichnen(); // whatever the dialog returned
}

const Menuebefehle menuebefehle = {
    {"EigeneLinienstile1", &EigeneLinienstile1Click},
    {"Zeichenstifte1", &Zeichenstifte1Click},
    {"Linienstilbearbeiten1", &Linienstilbearbeiten1Click},
    {"Transparenz1", &Transparenz1Click},
    {"Schraffur1", &Schraffur1Click},
    {"Texturen1", &Texturen1Click},
    {"Vermaung2", &Vermaung2Click},
};

// The forms of the start that live here (shell/fenster/formen.h).
const Startformanmeldung startformen[] = {
    {"Tfreihand_form", &startformerzeugen<Tfreihand_form>},
    {"Tschraffur_dlg", &startformerzeugen<Tschraffur_dlg>},
    {"TTexturendialog", &startformerzeugen<TTexturendialog>},
    {"Tschraffur_name", &startformerzeugen<Tschraffur_name>},
    {"TSchnellzugriff", &startformerzeugen<TSchnellzugriff>},
    {"Tlinien_form", &startformerzeugen<Tlinien_form>},
};

// Its on-demand form (shell/fenster/fenster.h, bedarfsformzeigen).
const Bedarfsformanmeldung bedarfsform("stifte", &bedarfsformerzeugen<TStifte>);

// The registry's style choosers: the hatch editor and the texture chooser
// of this room, shown for an information dialog.
class Stilwahlseite : public Stilwahl
{
public:
    bool schraffurwaehlen() override { return Fenster && schraffurdialogzeigen(*Fenster); }
    bool texturwaehlen() override { return Fenster && texturendialogzeigen(*Fenster); }
};

Stilwahlseite stilwahlseite;

void stilwahlanmelden(TFenster &)
{
    meldewege().stilwahl = &stilwahlseite;
}

const Raumschritt raumschritte[] = {
    {Raumphase::anlegen, 110, &farbspalteanlegen},
    {Raumphase::anmelden, 350, &stilwahlanmelden},
    {Raumphase::werkzeugoptionen, 100, &flaechenfuellunganlegen},
    {Raumphase::werkzeugoptionen, 110, &stiftwahlanlegen},
    {Raumphase::werkzeugoptionen, 120, &linienendenberechnen},
};

} // namespace
