// The layer and sheet room's part of the main window's tables, registered by
// name: the commands of menu bar rows, forms of the start and its steps in the
// making of the window (shell/fenster/menues.h, shell/fenster/formen.h,
// shell/fenster/raum.h).
#include "shell/ebenen/blaetter.h"
#include "shell/fenster/menues.h"

#include <QAction>

#include "kernel/speicher/meldewege.h"
#include "shell/ebenen/ansichtenmanager.h"
#include "shell/ebenen/ebenenbefehle.h"
#include "shell/ebenen/ebenendialoge.h"
#include "shell/ebenen/ebenenmanager.h"
#include "shell/ebenen/ebenennamendialog.h"
#include "shell/ebenen/kleinedialoge.h"
#include "shell/ebenen/planteilaktivieren.h"
#include "shell/ebenen/stueckliste.h"
#include "shell/ebenen/sysdebugger.h"
#include "shell/fenster/fenster.h"
#include "shell/fenster/formen.h"
#include "shell/fenster/raum.h"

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

// The three visibility-mode buttons of the layer bar (modes 0, 1, 2) and of
// the sub-layer bar.
void modusknopfsetzen(const char *const (&knoepfe)[3], uint8_t modus)
{
    if (!Fenster)
        return;
    for (int i = 0; i < 3; ++i)
        Fenster->komponentemarkieren(QString::fromLatin1(knoepfe[i]), i == modus);
}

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
        if (Fenster)
            Fenster->komponentemarkieren(QStringLiteral("Heftrand"), an);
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
        if (Fenster)
            blattbefehlesetzen(*Fenster, true);
    }

    void ansichtsreiterfuellen() override
    {
        if (Fenster)
            ::ansichtsreiterfuellen(*Fenster);
    }
    void ansichtsreiterwaehlen(int reiter) override
    {
        if (Fenster)
            ::ansichtsreiterwaehlen(*Fenster, reiter);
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
        if (Fenster)
            ::ebenenlistefuellen(*Fenster);
    }
    void unterebenenlistefuellen() override
    {
        if (Fenster)
            ::unterebenenlistefuellen(*Fenster);
    }
    void ebenenmanageraktualisieren() override { ebenenmanagerlesedaten(); }
    void planteilaktivierenklick(uint8_t planteil) override
    {
        if (Fenster)
            Planteilaktivierenklick(*Fenster, planteil);
    }
    void folieaktivierenklick(uint8_t folie) override
    {
        if (Fenster)
            folieaktivierenKlick(*Fenster, folie);
    }

private:
    static QAction *blatteintrag(int blatt)
    {
        return Fenster ? Fenster->befehl(QStringLiteral("Blatt%1").arg(blatt)) : nullptr;
    }
};

Ebenenseite ebenenseite;

void ebenenseiteanmelden(TFenster &)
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
