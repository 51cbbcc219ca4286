// The tool room's part of the main window's tables, registered by name: the
// commands of menu bar rows, the registry's tool buttons and its steps in the
// making of the window (shell/fenster/menues.h, shell/fenster/raum.h).
#include "shell/fenster/menues.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>

#include "kernel/speicher/meldewege.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "shell/ansicht/zeichnungsansicht.h"
#include "shell/fenster/raum.h"
#include "shell/fenster/raumfenster.h"
#include "shell/fenster/werkzeugbilder.h"
#include "shell/werkzeuge/flaecheneingabe.h"
#include "shell/werkzeuge/koordinateneingabe.h"
#include "shell/werkzeuge/transformpanele.h"
#include "shell/werkzeuge/werkzeugknoepfe.h"
#include "shell/werkzeuge/werkzeugstart.h"

namespace {

// The registry's tool slot.
class Werkzeugstartdienste : public Werkzeugstart
{
public:
    // The leading :: is needed in these overrides: inside the class the bare name finds the member
    // itself, which would then call itself without end.
    void pfeilaktiv() override { ::pfeilaktiv(); }
    void clr() override { ::clr(); }
    void startparameter() override { ::startparameter(); }
    void cursormodusbeenden() override { toolboxcursor(); }
    void funktionsabbruch() override { ::funktionsabbruch(); }
    void drehungabbrechen() override { ::drehungabbrechen(); }
    void transformpanelabbrechen() override { ::transformpanelabbrechen(); }
};

Werkzeugstartdienste werkzeugstartdienste;

// The registry's coordinate-entry slot: the entry panel and the tools'
// option panels.
class Eingabeseite : public Eingabepanel
{
public:
    // The panels are reached through their phase and not by a direct call: the step table at the
    // end enters the free function werkzeugpanelsauffrischen under this phase with 100, which lies
    // between the 0 and 1000 given here.
    void werkzeugpanelsauffrischen() override { raumschritteausfuehren(Raumphase::werkzeugpanels, 0, 1000); }
    void werkzeugpanelsneumalen() override { refreshpanels(); }
    void eingabepanelbeschriften() override
    {
        // This test also covers a panel that does not exist, so the pointer can be used unchecked
        // on the next line.
        if (eingabepanelsichtbar())
            koordinateneingabe()->eingabepanelbeschriften();
    }
    bool eingabepanelsichtbar() override
    {
        const Koordinateneingabe *panel = koordinateneingabe();
        // isHidden() tells only the panel's own state: a panel that was not hidden itself but sits
        // in a hidden parent still counts as visible here.
        return panel && !panel->isHidden();
    }
    bool eingabefeldsichtbar(int schritt) override
    {
        if (!eingabepanelsichtbar())
            return false;
        const Koordinateneingabe *panel = koordinateneingabe();
        const QLineEdit *feld = panel->schrittfeld(schritt);
        // isVisibleTo() looks at the parents up to the panel as well, so a field in a hidden group
        // counts as not visible even though the field itself was never hidden.
        return feld && feld->isVisibleTo(panel) && feld->parentWidget()->isVisibleTo(panel);
    }
    void eingabefeldfokussieren(int schritt) override
    {
        // Only the panel is tested here: a field hidden inside a shown panel is not refused.
        // Whether the field itself shows is answered by eingabefeldsichtbar.
        if (!eingabepanelsichtbar())
            return;
        if (QLineEdit *feld = koordinateneingabe()->schrittfeld(schritt))
            feld->setFocus(Qt::OtherFocusReason);
    }
    bool ersterpunktfeldfokus() override
    {
        const Koordinateneingabe *panel = koordinateneingabe();
        return panel && (panel->x1eingabe->hasFocus() || panel->y1eingabe->hasFocus());
    }
    void letztesxfeldfokussieren() override
    {
        const Koordinateneingabe *panel = koordinateneingabe();
        if (!panel || panel->isHidden())
            return;
        const QWidget *fenster = panel->window();
        QLineEdit *ziel = nullptr;
        const std::pair<QLineEdit *, QGroupBox *> felder[] = {
            {panel->x1eingabe, panel->GroupBox1}, {panel->x2eingabe, panel->GroupBox2}, {panel->x3eingabe, panel->GroupBox3}};
        // The loop runs on after a hit, so the last usable field wins: with the first two groups
        // showing and GroupBox3 hidden, ziel ends as x2eingabe. When no field is usable, the focus
        // stays where it is.
        for (const auto &[feld, gruppe] : felder)
            if (feld->isEnabled() && feld->isVisibleTo(fenster) && gruppe->isVisibleTo(fenster))
                ziel = feld;
        if (ziel)
            ziel->setFocus(Qt::OtherFocusReason);
    }
};

Eingabeseite eingabeseite;

// The registry receives plain addresses; both objects have static storage, so these stay valid
// until the program ends.
void werkzeugstartanmelden()
{
    meldewege().werkzeugstart = &werkzeugstartdienste;
    meldewege().eingabepanel = &eingabeseite;
}

void werkzeugpanelsauffrischen()
{
    initabstandpanel();
    initabstandpanel2();
    initfasenpanel();
    initabrundenpanel();
}

// The canvas input of the window (installed in its surface at its making).
TFlaecheneingabe *fenstereingabe()
{
    // Null without a main window, and also when the canvas's receiver is not a TFlaecheneingabe;
    // both timer steps below then do nothing.
    if (!raumfenster().hauptfenster())
        return nullptr;
    return dynamic_cast<TFlaecheneingabe *>(raumfenster().ansicht().Zeichenflaeche->empfaenger);
}

// Only the arrow keys' timer is left running by this; the double-click and panning timers are
// stopped and wait for a mouse press to start them.
void eingabezeitgeberstarten()
{
    if (TFlaecheneingabe *e = fenstereingabe())
        e->zeitgeberstarten();
}

void eingabezeitgeberanhalten()
{
    if (TFlaecheneingabe *e = fenstereingabe())
        e->zeitgeberanhalten();
}

// No other line refers to this table and its name is local to the file, so it takes effect through
// its construction alone. Each name is tied to the handler beside it.
const Menuebefehle menuebefehle = {
    {"Drehen1", &Drehen1Click},
    {"Tastatur1", &Tastatur1Click},
};

// The registry's tool buttons: the property transfer's pipette, the zoom
// tool's button, the panels' macro mode and the options a tool button shows.
class Werkzeugknopfseite : public Werkzeugknoepfe
{
public:
    void pipettezeigen(bool voll) override
    {
        if (auto *k = raumfenster().komponente<QToolButton>(QStringLiteral("SpeedButton45"))) {
            k->setIcon(werkzeugbild(voll ? "p6,20,14,12 r13,4,7,9 l9,17,12,14 d10,16"
                                         : "p6,20,14,12 r13,4,7,9 l9,17,12,14"));
            // The state is kept on the button as well, since it cannot be read back from the icon.
            k->setProperty("pipettevoll", voll);
        }
    }

    void zoomknopfloesen() override
    {
        auto *k = raumfenster().komponente<QToolButton>(QStringLiteral("ToolButton7"));
        if (!k)
            return;
        // In its exclusive group a button is released only with the group open.
        QButtonGroup *gruppe = k->group();
        // Remembered so that a group that was not exclusive is left that way. Closing the group
        // again checks no button, so the release of this one lasts.
        const bool exklusiv = gruppe && gruppe->exclusive();
        if (exklusiv)
            gruppe->setExclusive(false);
        k->setChecked(false);
        if (exklusiv)
            gruppe->setExclusive(true);
    }

    void panelmodussetzen(bool an) override
    {
        if (!raumfenster().hauptfenster())
            return;
        if (an)
            panelmodusein();
        else
            panelmodusaus();
    }

    void werkzeugoptionenzeigen(const QString &knopf) override { ::werkzeugoptionenzeigen(knopf); }
};

Werkzeugknopfseite werkzeugknopfseite;

void werkzeugknoepfeanmelden()
{
    meldewege().werkzeugknoepfe = &werkzeugknopfseite;
}

// Each row gives the phase, the rank within it and the routine. eingabeanschliessen has to run
// before eingabezeitgeberstarten: it installs the receiver whose timers are started, and without
// it the start passes silently and the arrow keys do not scroll. werkzeugfamilienanmelden empties
// the dispatch before it fills it, so a family entered by an earlier step would be lost.
const Raumschritt raumschritte[] = {
    {Raumphase::anlegen, 100, &werkzeugpaletteanlegen},
    {Raumphase::anlegen, 104, &werkzeugpaletteabschliessen},
    {Raumphase::anlegen, 400, &eingabeanschliessen},
    {Raumphase::anlegen, 410, &koordinateneingabeanlegen},
    {Raumphase::anmelden, 200, &werkzeugfamilienanmelden},
    {Raumphase::anmelden, 220, &werkzeugstartanmelden},
    {Raumphase::werkzeugpanels, 100, &werkzeugpanelsauffrischen},
    {Raumphase::anmelden, 230, &werkzeugknoepfeanmelden},
    {Raumphase::anmelden, 400, &eingabezeitgeberstarten},
    {Raumphase::abmelden, 400, &eingabezeitgeberanhalten},
    {Raumphase::initialisierung, 500, &linienstillistefuellen},
};

} // namespace
