// The layer and sheet room's part of the main window's tables, registered by
// name: the commands of menu bar rows, forms of the start and the on-demand
// forms, parts of the command-state refresh and its steps in the making of the
// window (shell/fenster/menues.h, shell/fenster/formen.h, shell/fenster/raum.h).
#include "shell/ebenen/blaetter.h"
#include "shell/fenster/menues.h"

#include <QAction>

#include "kernel/speicher/meldewege.h"
#include "layers/zeichenhilfendialoge.h"
#include "layers/zeichnungsstatistik.h"
#include "shell/ebenen/ansichtenmanager.h"
#include "shell/ebenen/darstellung.h"
#include "shell/ebenen/ebenenbefehle.h"
#include "shell/ebenen/ebenendialoge.h"
#include "shell/ebenen/ebenenmanager.h"
#include "shell/ebenen/ebenennamendialog.h"
#include "shell/ebenen/folieneu.h"
#include "shell/ebenen/kleinedialoge.h"
#include "shell/ebenen/planteilaktivieren.h"
#include "shell/ebenen/planteilneu.h"
#include "shell/ebenen/sichtbareebenen.h"
#include "shell/ebenen/stueckliste.h"
#include "shell/ebenen/sysdebugger.h"
#include "shell/fenster/formen.h"
#include "shell/fenster/raum.h"
#include "shell/fenster/raumfenster.h"

namespace {

const Menuebefehle menuebefehle = {
    {"Ebenenmanager1", &ebenenmanagerumschalten},
    {"Zeichnungsstatistik1", &Zeichnungsstatistik1Click},
    {"Allesichtbar", &AllesichtbarClick},
    {"NeuerPlanteil1", &NeuerPlanteil1Click},
    {"SichtbarePlanteile1", &SichtbarePlanteile1Click},
    {"AktuellenPlanteillschen1", &AktuellenPlanteillschen1Click},
    {"AktuellenPlanteilverschieben1", &AktuellenPlanteilverschieben1Click},
    {"AktuellenPlanteilbearbeiten1", &AktuellenPlanteilbearbeiten1Click},
    {"NchsterPlanteil1", &NchsterPlanteil1Click},
    {"VorherigerPlanteil1", &VorherigerPlanteil1Click},
    {"Sichtbarkeitwechseln2", &Sichtbarkeitwechseln2Click},
    {"AktuelleEbeneschtzen1", &AktuelleEbeneschtzen1Click},
    {"NeueFolie1", &NeueFolie1Click},
    {"SichtbareFolien1", &SichtbareFolien1Click},
    {"AktuelleFolielschen1", &AktuelleFolielschen1Click},
    {"N52", &N52Click},
    {"AktuelleFoliebearbeiten1", &AktuelleFoliebearbeiten1Click},
    {"Sichtbarkeitwechseln1", &Sichtbarkeitwechseln1Click},
    {"AktuelleUnterebeneschtzen1", &AktuelleUnterebeneschtzen1Click},
};

// The forms of the start that live here (shell/fenster/formen.h).
const Startformanmeldung startformen[] = {
    {"TProjektmanager", &startformerzeugen<TProjektmanager>},
    {"TPlanteilaktivieren", &startformerzeugen<TPlanteilaktivieren>},
    {"Tplanteil_name", &startformerzeugen<Tplanteil_name>},
    {"TStueckliste", &startformerzeugen<TStueckliste>},
    {"Tsysdebugger", &startformerzeugen<Tsysdebugger>},
    {"TEbenenmanager", &ebenenmanagererzeugen},
    {"TVarnikdaten", &startformerzeugen<TVarnikdaten>},
};

// The dialogs made just before a command shows them, under their lower-case names.
const Bedarfsformanmeldung bedarfsformen[] = {
    {"planteilneu", &bedarfsformerzeugen<Tplanteilneu>},
    {"planteilneu1", &bedarfsformerzeugen<Tplanteilneu1>},
    {"folieneu", &bedarfsformerzeugen<Tfolieneu>},
    {"folieneu1", &bedarfsformerzeugen<Tfolieneu1>},
    {"planteile", &bedarfsformerzeugen<TPlanteile>},
    {"folien", &bedarfsformerzeugen<TFolien>},
    {"fangendialog", &bedarfsformerzeugen<TFangendialog>},
    {"rasterdialog", &bedarfsformerzeugen<TRasterdialog>},
    {"darstellung", &bedarfsformerzeugen<TDarstellung>},
    {"zeichnungsstatistik", &bedarfsformerzeugen<TZeichnungsstatistik>},
};

// The command-state refresh keeps the sheet panel in step with the state and
// the shown layer manager's scale label with the drawing's scale.
const bool auffrischungenangemeldet = [] {
    auffrischunganmelden(&blattpanelauffrischen);
    auffrischunganmelden(&ebenenmanagermassstabzeigen);
    return true;
}();

// The three visibility-mode buttons of the layer bar (modes 0, 1, 2) and of
// the sub-layer bar.
void modusknopfsetzen(const char *const (&knoepfe)[3], uint8_t modus)
{
    for (int i = 0; i < 3; ++i)
        raumfenster().komponentemarkieren(QString::fromLatin1(knoepfe[i]), i == modus);
}

// The window's lists and commands answer only while there is a window.
bool mitfenster() { return raumfenster().hauptfenster() != nullptr; }

// The registry's layer mode buttons, sheet menu and layer lists: the layer
// bar's buttons, the 64 entries of "Aktuelles Blatt", the layer and
// sub-layer lists, the views tab bar and the layer and view managers. It
// holds nothing of its own.
class Ebenenseite : public Ebenenmodusknoepfe, public Blattmenue, public Ebenenlisten
{
public:
    void planteilmodusknopfsetzen(uint8_t modus) override
    {
        static const char *const knoepfe[3] = {"SpeedButton74", "SpeedButton75", "SpeedButton76"};
        modusknopfsetzen(knoepfe, modus);
    }
    void foliemodusknopfsetzen(uint8_t modus) override
    {
        static const char *const knoepfe[3] = {"SpeedButton77", "SpeedButton78", "SpeedButton79"};
        modusknopfsetzen(knoepfe, modus);
    }
    void heftrandmenuesetzen(bool an) override
    {
        raumfenster().komponentemarkieren(QStringLiteral("Heftrand"), an);
    }
    void blattmenueeintragsetzen(int blatt, const QString &beschriftung, bool sichtbar) override
    {
        if (QAction *eintrag = blatteintrag(blatt)) {
            eintrag->setText(beschriftung);
            eintrag->setVisible(sichtbar);
        }
    }
    void blattmenuemarkieren(int blatt, bool markiert) override
    {
        if (QAction *eintrag = blatteintrag(blatt))
            eintrag->setChecked(markiert);
    }
    void blattbefehleaktivieren() override
    {
        if (mitfenster())
            blattbefehlesetzen(true);
    }

    void ansichtsreiterfuellen() override
    {
        if (mitfenster())
            ::ansichtsreiterfuellen();
    }
    void ansichtsreiterwaehlen(int reiter) override
    {
        if (mitfenster())
            ::ansichtsreiterwaehlen(reiter);
    }
    void ansichtenmanageraktualisieren() override
    {
        if (TProjektmanager *manager = projektmanager(); manager && manager->isVisible())
            manager->refresh();
    }
    std::optional<Fensterplatz> ebenenmanagerplatz() override
    {
        const TEbenenmanager *manager = ebenenmanager();
        if (!manager || !manager->gezeigt())
            return {};
        return Fensterplatz{manager->geometry(), manager->isVisible()};
    }
    std::optional<Fensterplatz> ansichtenmanagerplatz() override
    {
        const TProjektmanager *projekt = projektmanager();
        if (!projekt)
            return {};
        return Fensterplatz{QRect(projekt->x(), projekt->y(), projekt->width(), projekt->height()),
                            projekt->isVisible()};
    }
    void freieansichtwaehlen() override
    {
        if (TProjektmanager *manager = projektmanager())
            manager->freieansichtwaehlen();
    }
    void ansichtenmanagerzeilewaehlen(int zeile) override
    {
        if (TProjektmanager *manager = projektmanager(); manager && manager->isVisible())
            manager->zeilewaehlen(zeile);
    }
    void ebenenlistefuellen() override
    {
        if (mitfenster())
            ::ebenenlistefuellen();
    }
    void unterebenenlistefuellen() override
    {
        if (mitfenster())
            ::unterebenenlistefuellen();
    }
    void ebenenmanageraktualisieren() override { ebenenmanagerlesedaten(); }
    void planteilaktivierenklick(uint8_t planteil) override
    {
        if (mitfenster())
            Planteilaktivierenklick(planteil);
    }
    void folieaktivierenklick(uint8_t folie) override
    {
        if (mitfenster())
            folieaktivierenKlick(folie);
    }

private:
    static QAction *blatteintrag(int blatt)
    {
        return raumfenster().befehl(QStringLiteral("Blatt%1").arg(blatt));
    }
};

Ebenenseite ebenenseite;

void ebenenseiteanmelden()
{
    meldewege().ebenenmodus = &ebenenseite;
    meldewege().blattmenue = &ebenenseite;
    meldewege().ebenenlisten = &ebenenseite;
}

const Raumschritt raumschritte[] = {
    {Raumphase::anlegen, 310, &ebenenleisteanlegen},
    {Raumphase::anlegen, 320, &blaetteranlegen},
    {Raumphase::anmelden, 330, &ebenenseiteanmelden},
};

} // namespace
