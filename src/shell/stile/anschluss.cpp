// The style room's part of the main window's tables, registered by name: the
// commands of menu bar rows, forms of the start, an on-demand form, the
// registry's style choosers and its steps in the making of the window (shell/fenster/menues.h,
// shell/fenster/formen.h, shell/fenster/raum.h).
#include "shell/fenster/menues.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>
#include <QWidget>

#include "files/schraffurfehler.h"
#include "files/werkzeugeinstellungen.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/musterlisten.h"

#include "shell/fenster/formen.h"
#include "shell/fenster/raum.h"
#include "shell/fenster/raumfenster.h"
#include "shell/ansicht/zeichnungsansicht.h"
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
void Zeichenstifte1Click()
{
    raumfenster().formzeigen("stifte");
}

// "Lini&enstile...": the line-style offer dialog, shown without waiting for it.
void EigeneLinienstile1Click()
{
    // A start-up form, modeless.
    if (QWidget *form = formsuchen(QStringLiteral("linien_form")))
        nachvornholen(*form);
}

// "&Freihandlinien...": the freehand-line dialog, modal; then the drawing is
// repainted.
void Linienstilbearbeiten1Click()
{
    if (!freihanddialogzeigen())
        return;
    raumfenster().ansicht().Figurzeichnen(); // whatever the dialog returned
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

// Its on-demand form (shell/fenster/formen.h, shown by raumfenster().formzeigen).
const Bedarfsformanmeldung bedarfsform("stifte", &bedarfsformerzeugen<TStifte>);

// Whether an entry of a hatch list names the hatch: the name itself, or the
// name with the code of an installation behind "()".
bool nenntschraffur(const QString &eintrag, const QString &name)
{
    return eintrag == name || eintrag.contains(name + QStringLiteral("()"));
}

// The registry's settings store, style lists and style choosers: the current
// dimension settings into the settings file; the pen, line style, hatch,
// texture, palette, colour and dimension profile controls of the main window
// and the hatch forms; the hatch editor and the texture chooser shown for an
// information dialog. It holds nothing of its own.
class Stilseite : public Einstellungsspeicher, public Stillisten, public Stilwahl
{
public:
    void vermassungseinstellungenschreiben() override { vermassungspeichern(vermassungsdatenfuellen()); }

    void stiftlisteeintragsetzen(int stift, const QString &text) override
    {
        if (raumfenster().hauptfenster())
            ::stiftlisteeintragsetzen(stift, text);
    }
    void stiftlisteauswaehlen() override
    {
        // The other pen lists follow the main one, with its new widths.
        if (raumfenster().hauptfenster())
            stiftlistekopieren();
    }
    void linienstillisteauswaehlen() override
    {
        if (raumfenster().hauptfenster())
            linienstilzeigen();
    }
    void schraffurlistefuellen() override
    {
        if (Tschraffur_dlg *editor = schraffurdialog())
            ::schraffurlistefuellen(*editor);
        if (raumfenster().hauptfenster())
            ::schraffurlistefuellen();
    }
    void fehlendeschraffurentfernt(const QString &name) override
    {
        if (auto *form = qobject_cast<Tschraffurfehler *>(formsuchen(QStringLiteral("schraffurfehler")))) {
            form->ListBox1->clear();
            form->ListBox1->addItems(musterlisten.fehlendeschraffuren);
        }
        if (Tschraffur_dlg *editor = schraffurdialog()) {
            const QSignalBlocker sperre(editor->bezeichnung_combo);
            for (int i = editor->bezeichnung_combo->count() - 1; i >= 0; --i)
                if (nenntschraffur(editor->bezeichnung_combo->itemText(i), name))
                    editor->bezeichnung_combo->removeItem(i);
        }
        if (auto *liste = raumfenster().komponente<QListWidget>(QStringLiteral("schraffurlistbox"))) {
            const QSignalBlocker sperre(liste);
            for (int i = liste->count() - 1; i >= 0; --i)
                if (nenntschraffur(liste->item(i)->text(), name))
                    delete liste->takeItem(i);
        }
    }
    void zeichnungstexturangemeldet(int32_t index) override
    {
        if (raumfenster().hauptfenster())
            zeichnungstexturbildsetzen(index);
    }
    void palettezeichnen() override
    {
        if (raumfenster().hauptfenster())
            ::palettezeichnen();
    }
    void farbfelderzeigen() override
    {
        if (raumfenster().hauptfenster())
            ::farbfelderzeigen();
    }
    void massprofillistesetzen(const QStringList &namen, int index) override
    {
        if (raumfenster().hauptfenster())
            massprofilboxfuellen(namen, index);
    }

    void linienstilvorschauenzeichnen() override { linienstilbildererneuern(); }
    void auswahltransparenzleeren() override { ::auswahltransparenzleeren(); }
    void linienendenuebernehmen() override { linienendenberechnen(); }

    bool schraffurwaehlen() override { return raumfenster().hauptfenster() && schraffurdialogzeigen(); }
    bool texturwaehlen() override { return raumfenster().hauptfenster() && texturendialogzeigen(); }
};

Stilseite stilseite;

void stilseiteanmelden()
{
    meldewege().einstellungen = &stilseite;
    meldewege().stillisten = &stilseite;
    meldewege().stilwahl = &stilseite;
}

const Raumschritt raumschritte[] = {
    {Raumphase::anlegen, 110, &farbspalteanlegen},
    {Raumphase::anmelden, 340, &stilseiteanmelden},
    {Raumphase::werkzeugoptionen, 100, &flaechenfuellunganlegen},
    {Raumphase::werkzeugoptionen, 110, &stiftwahlanlegen},
    {Raumphase::werkzeugoptionen, 120, &linienendenberechnen},
    {Raumphase::bemassungsleiste, 100, &massprofilboxanlegen},
    {Raumphase::ersteinrichtung, 100, [] { schraffurbibliothekeinrichten(); }},
    {Raumphase::initialisierung, 510, &stiftwahlzeigen},
    {Raumphase::ersteanzeige, 100, &massprofileeinlesen},
    {Raumphase::ersteanzeige, 200, &schraffuren_init},
    {Raumphase::ersteaktivierung, 110, [] { linienstilangebotladen(); }},
    {Raumphase::schliessen, 100, &stiftmakrosbeimschliessen},
};

// The colour palette follows the current colours every 100 ms.
const bool paletteangemeldet = (auffrischunganmelden(&refreshpalette), true);

} // namespace
