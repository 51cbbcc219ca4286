// The command state of the main window: the 100 ms refresh (Timer6) of the
// undo counters, paste, layer deletion and the per-kind entries of the
// selection menus; the commands of a selection and of one picked object; the
// protection of the active layer and sub-layer; shortcuts while typing.
#include <QAbstractButton>
#include <QAction>
#include <QChildEvent>
#include <QMenu>
#include <QComboBox>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

#include "kernel/auswahl/artenbestand.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/linienstilposition.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/zwischenablage.h"
#include "shell/fenster/werkzeugbilder.h"
#include "shell/fenster/fenster.h"
#include "shell/fenster/menues.h"
#include "shell/fenster/shellzustand.h"
#include "tools/messzustand.h"

namespace {

// The rooms' parts of the refresh, registered since start-up.
std::vector<Auffrischung> &auffrischungen()
{
    static std::vector<Auffrischung> tabelle;
    return tabelle;
}

using Namen = std::initializer_list<const char *>;

// The ten arrow-tool buttons and two menu items enabled with a selection
// unless partly marked objects are moved.
constexpr Namen pfeilknoepfe = {"Toolbutton72",  "Toolbutton77",  "Toolbutton146",
                                "SpeedButton61", "Toolbutton144", "toolbutton124",
                                "Toolbutton134", "Toolbutton136", "Toolbutton137"};
constexpr Namen duplizierbefehle = {"DuplizierenaufalleEbenen1", "DuplizierenaufalleUnterebenen1"};
// Both ways of dissolving a group are enabled together.
constexpr Namen aufloesebefehle = {"Gruppeauflsen1", "GruppeauflseninklUntergruppen1"};
constexpr Namen aufhebenbefehle = {"Auswahlaufheben1", "Auswahlaufhebenfralle1", "Auswahlaufhebenauerfralle1"};
constexpr Namen bearbeitungsbefehle = {"Eigenschaftenersetzen1", "Ausschneiden1", "Kopieren1", "ToolButton138",
                                       "ToolButton139", "Duplizieren1", "Lschen1", "Aufreihen1",
                                       "Definieren1", "Fixieren1", "Ausrichten1", "Ordnen1"};
constexpr Namen drehknoepfe = {"SpeedButton16", "SpeedButton17", "SpeedButton18", "SpeedButton19"};
constexpr Namen detailknoepfe = {"SpeedButton40", "SpeedButton41", "SpeedButton42", "SpeedButton43"};
constexpr Namen einfuegepunktknoepfe = {"SpeedButton52", "SpeedButton53", "SpeedButton54", "SpeedButton55",
                                        "SpeedButton56"};
constexpr Namen auswahlpanels = {"Parameterpanel", "CheckBox18", "Pfeiltransparenzpanel", "CheckBox24", "hfpanel2",
                                 "panel28"};

// Whether k still is the component 'name' of the window: alive, under that
// name, inside the window.
bool komponentegilt(const QObject *k, const QString &name, const QObject *fenster)
{
    if (!k || k->objectName() != name)
        return false;
    const QObject *oben = k->parent();
    while (oben && oben != fenster)
        oben = oben->parent();
    return oben != nullptr;
}

// The kinds of an index entry.
constexpr uint8_t mitEintrag = 1, mitMenue = 2, mitElement = 4;

// Calls 'tun' for each menu item and control under 'eltern' that has a
// name, in the order a search by name meets them: at each level the
// children first, then the children's descendants, child by child.
template <typename F>
void benanntedurchgehen(const QObject &eltern, F &tun)
{
    const QObjectList &kinder = eltern.children();
    for (QObject *k : kinder) {
        if (!k->isWidgetType() && !qobject_cast<QAction *>(k))
            continue;
        const QString name = k->objectName();
        if (!name.isEmpty())
            tun(*k, name);
    }
    for (const QObject *k : kinder)
        benanntedurchgehen(*k, tun);
}

} // namespace

void auffrischunganmelden(Auffrischung auffrischen)
{
    auto &tabelle = auffrischungen();
    if (std::find(tabelle.begin(), tabelle.end(), auffrischen) == tabelle.end())
        tabelle.push_back(auffrischen);
}

void TFenster::komponentenverzeichnen() const
{
    komponenten_.clear();
    komponenten_.reserve(4096);
    komponentenneu_.clear();
    // The first of each kind under a name is the one a search finds.
    auto eintragen = [this](QObject &k, const QString &name) {
        Komponenteneintrag &e = komponenten_[name];
        if (!k.isWidgetType()) {
            if (!(e.arten & mitEintrag))
                e.eintrag = &k, e.arten |= mitEintrag;
            return;
        }
        if (!(e.arten & mitMenue) && qobject_cast<QMenu *>(&k))
            e.menue = &k, e.arten |= mitMenue;
        if (!(e.arten & mitElement))
            e.element = &k, e.arten |= mitElement;
    };
    benanntedurchgehen(*this, eintragen);
    komponentenveraltet_ = false;
}

bool TFenster::komponentennachziehen() const
{
    std::vector<QObject *> neu;
    neu.reserve(komponentenneu_.size());
    for (const QPointer<QObject> &k : komponentenneu_)
        if (k && std::find(neu.begin(), neu.end(), k.data()) == neu.end())
            neu.push_back(k.data());
    komponentenneu_.clear();
    // A search meets the window's children before anything deeper, in
    // their order: a child that came last, without children of its own,
    // comes after the other children and before all that lies deeper.
    const QObjectList &kinder = children();
    if (neu.size() > size_t(kinder.size()))
        return false;
    const qsizetype ab = kinder.size() - qsizetype(neu.size());
    for (size_t i = 0; i < neu.size(); ++i)
        if (kinder[ab + qsizetype(i)] != neu[i] || !neu[i]->children().isEmpty())
            return false;
    for (QObject *k : neu) {
        const bool element = k->isWidgetType();
        if (!element && !qobject_cast<QAction *>(k))
            continue;
        const QString name = k->objectName();
        if (name.isEmpty())
            continue;
        Komponenteneintrag &e = komponenten_[name];
        const auto frei = [&](const QPointer<QObject> &p, uint8_t art) {
            return !(e.arten & art) || !komponentegilt(p.data(), name, this) || p->parent() != this;
        };
        if (!element) {
            if (frei(e.eintrag, mitEintrag))
                e.eintrag = k, e.arten |= mitEintrag;
            continue;
        }
        if (qobject_cast<QMenu *>(k) && frei(e.menue, mitMenue))
            e.menue = k, e.arten |= mitMenue;
        if (frei(e.element, mitElement))
            e.element = k, e.arten |= mitElement;
    }
    return true;
}

void TFenster::komponentenachtragen(const QString &name, bool aktion, QObject *erstes) const
{
    if (!erstes)
        erstes = aktion ? static_cast<QObject *>(findChild<QAction *>(name)) : findChild<QWidget *>(name);
    if (!erstes)
        return;
    Komponenteneintrag &e = komponenten_[name];
    if (aktion)
        e.eintrag = erstes, e.arten |= mitEintrag;
    else
        e.element = erstes, e.arten |= mitElement;
}

QObject *TFenster::komponenteimverzeichnis(const QString &name, bool aktion, bool &gehalten) const
{
    if (komponentenveraltet_ || (!komponentenneu_.empty() && !komponentennachziehen()))
        komponentenverzeichnen();
    gehalten = false;
    const auto e = komponenten_.constFind(name);
    if (e == komponenten_.cend() || !(e->arten & (aktion ? mitEintrag : mitElement)))
        return nullptr;
    QObject *k = (aktion ? e->eintrag : e->element).data();
    gehalten = komponentegilt(k, name, this);
    return gehalten ? k : nullptr;
}

QObject *TFenster::komponentesuchen(const QString &name) const
{
    if (komponentenveraltet_ || (!komponentenneu_.empty() && !komponentennachziehen()))
        komponentenverzeichnen();
    // The first kind the index holds answers, as long as it still is that
    // component; one that is gone or renamed leaves the answer to the
    // search below.
    const auto e = komponenten_.find(name);
    if (e != komponenten_.end()) {
        const QPointer<QObject> &k = (e->arten & mitEintrag) ? e->eintrag : (e->arten & mitMenue) ? e->menue : e->element;
        if (komponentegilt(k.data(), name, this))
            return k.data();
    }
    // A name the index does not hold (it may have come since) or an entry
    // that changed: the window is searched, and the index keeps what the
    // search found of each kind it looked for.
    Komponenteneintrag *eintrag = e != komponenten_.end() ? &*e : nullptr;
    const auto merken = [&](QPointer<QObject> Komponenteneintrag::*feld, uint8_t art, QObject *k) {
        if (!eintrag) {
            if (!k)
                return;
            eintrag = &komponenten_[name];
        }
        eintrag->*feld = k;
        eintrag->arten = k ? (eintrag->arten | art) : (eintrag->arten & ~art);
    };
    if (QObject *k = findChild<QAction *>(name); merken(&Komponenteneintrag::eintrag, mitEintrag, k), k)
        return k;
    if (QObject *k = findChild<QMenu *>(name); merken(&Komponenteneintrag::menue, mitMenue, k), k)
        return k;
    QObject *k = findChild<QWidget *>(name);
    merken(&Komponenteneintrag::element, mitElement, k);
    return k;
}

void TFenster::childEvent(QChildEvent *event)
{
    if (event->added() && !komponentenveraltet_)
        komponentenneu_.emplace_back(event->child());
    QMainWindow::childEvent(event);
}

QAction *TFenster::befehl(const QString &name) const
{
    return qobject_cast<QAction *>(komponentesuchen(name));
}

namespace {

// A component of either kind; a menu's own action stands for the menu.
template <typename F>
void komponenteanwenden(const TFenster &fenster, const QString &name, F &&tun)
{
    QObject *k = fenster.komponentesuchen(name);
    if (auto *eintrag = qobject_cast<QAction *>(k))
        tun(*eintrag);
    else if (auto *menue = qobject_cast<QMenu *>(k))
        tun(*menue->menuAction());
    else if (auto *element = qobject_cast<QWidget *>(k))
        tun(*element);
}

} // namespace

void TFenster::komponenteaktivieren(const QString &name, bool an)
{
    komponenteanwenden(*this, name, [an](auto &k) { k.setEnabled(an); });
}

void TFenster::komponentesichtbar(const QString &name, bool an)
{
    komponenteanwenden(*this, name, [an](auto &k) { k.setVisible(an); });
}

void TFenster::komponentemarkieren(const QString &name, bool an)
{
    komponenteanwenden(*this, name, [an](auto &k) {
        if constexpr (std::is_same_v<std::decay_t<decltype(k)>, QAction>)
            k.setChecked(an);
        else if (auto *knopf = qobject_cast<QAbstractButton *>(&k))
            knopf->setChecked(an);
    });
}

bool TFenster::komponenteaktiv(const QString &name) const
{
    bool aktiv = false;
    komponenteanwenden(*this, name, [&aktiv](auto &k) { aktiv = k.isEnabled(); });
    return aktiv;
}

namespace {

void alleaktivieren(TFenster &f, Namen namen, bool an)
{
    for (const char *name : namen)
        f.komponenteaktivieren(QString::fromLatin1(name), an);
}

void allesichtbar(TFenster &f, Namen namen, bool an)
{
    for (const char *name : namen)
        f.komponentesichtbar(QString::fromLatin1(name), an);
}

// Gives a group of components a state only when the first one differs, so
// that menus are not rebuilt ten times a second.
void gruppesetzen(TFenster &f, const std::vector<const char *> &namen, bool an)
{
    if (namen.empty() || f.komponenteaktiv(QString::fromLatin1(namen.front())) == an)
        return;
    for (const char *name : namen)
        f.komponenteaktivieren(QString::fromLatin1(name), an);
}

} // namespace

void TFenster::Timer6Timer()
{
    shell.oberflaecheaktuell = 0;
    if (speicher.dateioperation || global.makrolaeuft)
        return;
    Panel_undoanzeige->setText(
        QString::number(speicher.undomaximum > 1 ? speicher.undoschritt - 1 : speicher.undoschritt));
    Panel_redoanzeige->setText(QString::number(speicher.undomaximum - speicher.undoschritt));
    // The running total of the dimension-adding tool.
    auto *summe = komponente<QLabel>(QStringLiteral("Masanzeige"));
    if (summe && summe->text() != messzustand.masanzeige) {
        summe->setText(messzustand.masanzeige);
        summe->adjustSize();
    }
    Timer6->stop();

    const bool einfuegen = zwischenablageformatvorhanden(zwischenablagebitmap) ||
                           zwischenablageformatvorhanden(zwischenablagemetafile) ||
                           zwischenablageformatvorhanden(shell.clipformatobjekte) ||
                           zwischenablageformatvorhanden(shell.clipformatzeichnung) ||
                           zwischenablageformatvorhanden(shell.clipformatfremd);
    gruppesetzen(*this, {"Einfgen1", "Einfgen4", "ToolButton140"}, einfuegen);

    const int ebene = global.aktiverplanteil;
    if (ebene >= 1 && ebene <= planteilmaximum) {
        const bool ebenefrei = global.planteilgeschuetzt[ebene] == 0;
        gruppesetzen(*this, {"AktuellenPlanteillschen1", "SpeedButton48"},
                     !global.planteilnamen[2].isEmpty() && ebenefrei);
        const bool folienvorhanden =
            !global.planteilnamen[2].isEmpty() || !global.folienamen[folienindex(ebene, 2)].isEmpty();
        const bool foliefrei = global.foliegeschuetzt[folienindex(ebene, global.aktivefolie)] == 0;
        gruppesetzen(*this, {"AktuelleFolielschen1", "SpeedButton51"}, folienvorhanden && foliefrei);
    }
    fixstatus();

    // The kinds the drawing holds visibly (comments count hidden too); the
    // drawing is walked only when something the walk reads has changed.
    const Artenbestand &flagge = artenbestand();
    const auto &arten = auswahlartentabelle();
    for (std::size_t k = 0; k < arten.size(); ++k)
        gruppesetzen(*this, arten[k].namen, flagge[k]);

    if (ebene >= 1 && ebene <= planteilmaximum)
        gruppesetzen(*this, {"Schriftfeld1"}, global.schriftfeldebene[ebene] != 0);

    static constexpr uint16_t farbwerkzeuge[] = {9, 16, 17, 18, 19, 21, 30, 31, 34, 35, 37, 38};
    if (std::find(std::begin(farbwerkzeuge), std::end(farbwerkzeuge), global.funktion) != std::end(farbwerkzeuge)) {
        const bool auswahl = speicher.auswahlvorhanden || global.rahmensichtbar;
        komponentesichtbar(QStringLiteral("Primaerfarbe"), !auswahl || global.primaerfarbeanzeigen);
        komponentesichtbar(QStringLiteral("Sekundaerfarbe"), !auswahl || global.sekundaerfarbeanzeigen);
    }
    for (const Auffrischung auffrischen : auffrischungen())
        auffrischen();
    Timer6->start();
    shell.oberflaecheaktuell = 1;
}

void TFenster::bereichsfunktionen_aktiv()
{
    if (global.makrolaeuft)
        return;
    alleaktivieren(*this, {"Marker1", "Texteigenschaften1", "Farben1", "Auswahlumkehren1"}, true);
    alleaktivieren(*this, aufhebenbefehle, true);
    const bool teil = global.teilmarkiertverschieben != 0;
    if (global.ebeneverschieben) {
        bereichsfunktionen_inaktiv();
        alleaktivieren(*this, {"Ausschneiden1", "Kopieren1", "ToolButton138", "ToolButton139", "Lschen1"}, true);
    } else {
        komponenteaktivieren(QStringLiteral("Rahmenheraustrennen1"), global.rahmenaufgezogen != 0);
        const bool bearbeitbar = !teil || global.rahmensichtbar;
        alleaktivieren(*this, bearbeitungsbefehle, bearbeitbar);
        alleaktivieren(*this, aufloesebefehle,
                       bearbeitbar && global.auswahlgruppenanzahl == 1 && global.auswahlelementanzahl == 1);
        komponenteaktivieren(QStringLiteral("Gruppieren1"), bearbeitbar && global.auswahlelementanzahl > 1);
        allesichtbar(*this, detailknoepfe, true);
        allesichtbar(*this, einfuegepunktknoepfe, false);
        if (!global.markierungvorhanden && !teil) {
            alleaktivieren(*this, {"Drehen1", "Spiegeln1"}, true);
            alleaktivieren(*this, drehknoepfe, true);
        } else {
            komponenteaktivieren(QStringLiteral("Drehen1"), !teil);
            alleaktivieren(*this, drehknoepfe, false);
            alleaktivieren(*this, {"Spiegeln1", "ToolButton138", "ToolButton139"}, false);
        }
    }
    komponenteaktivieren(QStringLiteral("Toolbutton36"), true);
    if (!teil) {
        alleaktivieren(*this, pfeilknoepfe, true);
        alleaktivieren(*this, duplizierbefehle, true);
    }
    // The arrow bar has its laid-out width only now; the boxes stand right
    // of it, not where its width at creation put them.
    rechtsdaneben("Parameterpanel", "ToolBar_pfeil", 2);
    allesichtbar(*this, {"Parameterpanel", "CheckBox18"}, true);
    // The pen and style boxes show no stale choice, so picking the same
    // entry again acts.
    for (const char *name : {"ComboBox12", "ComboBox13"})
        if (auto *wahl = komponente<QComboBox>(QString::fromLatin1(name)))
            wahl->setCurrentIndex(-1);
    meldewege().stillisten->auswahltransparenzleeren();
    if (global.verlaufausgewaehlt || global.flaecheausgewaehlt) {
        rechtsdaneben("Pfeiltransparenzpanel", "Parameterpanel", 2);
        komponentesichtbar(QStringLiteral("Pfeiltransparenzpanel"), true);
    }
    alleaktivieren(*this, {"Texturen1", "Farben1"}, true);
    if (global.schraffurausgewaehlt) {
        rechtsdaneben("CheckBox24", "ToolBar_pfeil", 28);
        rechtsdaneben("hfpanel2", "CheckBox24", 28);
        allesichtbar(*this, {"CheckBox24", "hfpanel2"}, true);
    }
    komponentesichtbar(QStringLiteral("panel28"), true);
}

void TFenster::bereichsfunktionen_inaktiv()
{
    if (global.makrolaeuft)
        return;
    alleaktivieren(*this, {"Marker1", "Texteigenschaften1", "Drehen1", "Spiegeln1", "Rahmenheraustrennen1",
                           "Texturen1", "Gruppieren1", "Farben1", "Toolbutton36"},
                   false);
    alleaktivieren(*this, aufloesebefehle, false);
    alleaktivieren(*this, aufhebenbefehle, false);
    alleaktivieren(*this, bearbeitungsbefehle, false);
    alleaktivieren(*this, pfeilknoepfe, false);
    alleaktivieren(*this, duplizierbefehle, false);
    allesichtbar(*this, auswahlpanels, false);
    allesichtbar(*this, detailknoepfe, false);
    allesichtbar(*this, einfuegepunktknoepfe, true);
}

void TFenster::einzelelementfunktionen_aktiv()
{
    alleaktivieren(*this, aufhebenbefehle, true);
    alleaktivieren(*this, {"Ausschneiden1", "ToolButton138", "ToolButton139", "Kopieren1", "Duplizieren1", "Lschen1",
                           "Aufreihen1", "Definieren1", "Fixieren1", "Ordnen1"},
                   true);
    alleaktivieren(*this, {"Auswahlumkehren1", "Ausrichten1"}, false);
    allesichtbar(*this, detailknoepfe, true);
    allesichtbar(*this, einfuegepunktknoepfe, false);
    alleaktivieren(*this, {"Drehen1", "Spiegeln1", "Ausschneiden1", "ToolButton138", "ToolButton139"},
                   !global.markierungvorhanden);
    komponenteaktivieren(QStringLiteral("Gruppieren1"), false);
    alleaktivieren(*this, aufloesebefehle, false);
    komponenteaktivieren(QStringLiteral("Toolbutton36"), true);
    alleaktivieren(*this, pfeilknoepfe, true);
    // "Linienstil ändern" shows the style of the picked object.
    if (auto *stilwahl = komponente<QComboBox>(QStringLiteral("ComboBox13")); stilwahl && global.gewaehltesobjekt > 0)
        stilwahl->setCurrentIndex(linienstilzulistenposition(linienstillesen(global.gewaehltesobjekt)));
    allesichtbar(*this, {"Parameterpanel", "CheckBox18", "panel28"}, true);
    meldewege().stillisten->auswahltransparenzleeren();
    if (global.verlaufausgewaehlt || global.flaecheausgewaehlt) {
        rechtsdaneben("Pfeiltransparenzpanel", "Parameterpanel", 2);
        komponentesichtbar(QStringLiteral("Pfeiltransparenzpanel"), true);
    }
    komponenteaktivieren(QStringLiteral("Texturen1"), true);
}

void TFenster::einzelelementfunktionen_inaktiv()
{
    alleaktivieren(*this, aufhebenbefehle, false);
    // The edit commands without "Eigenschaften ersetzen...", which does not
    // need a selection.
    for (const char *name : bearbeitungsbefehle)
        if (std::string_view(name) != "Eigenschaftenersetzen1")
            komponenteaktivieren(QString::fromLatin1(name), false);
    alleaktivieren(*this, {"Drehen1", "Spiegeln1", "Gruppieren1", "Texturen1", "Toolbutton36"}, false);
    alleaktivieren(*this, aufloesebefehle, false);
    alleaktivieren(*this, pfeilknoepfe, false);
    allesichtbar(*this, {"Parameterpanel", "CheckBox18", "Pfeiltransparenzpanel", "panel28"}, false);
    allesichtbar(*this, detailknoepfe, false);
    allesichtbar(*this, einfuegepunktknoepfe, true);
}

void TFenster::fixstatus()
{
    const int ebene = global.aktiverplanteil;
    if (ebene < 1 || ebene > planteilmaximum)
        return;
    const bool ebenefrei = global.planteilgeschuetzt[ebene] == 0;
    const bool foliefrei = ebenefrei && global.foliegeschuetzt[folienindex(ebene, global.aktivefolie)] == 0;
    alleaktivieren(*this, {"AktuellenPlanteilverschieben1", "AktiverPlanteil1", "SpeedButton46", "SpeedButton47"},
                   ebenefrei);
    alleaktivieren(*this, {"SpeedButton49", "SpeedButton50", "SpeedButton51", "AktuelleFolielschen1", "N52",
                           "AktiveEbene2"},
                   foliefrei);
}

namespace {

void kurzbefehlsetzen(TFenster &f, const char *name, const QString &kurzbefehl)
{
    if (QAction *eintrag = f.befehl(QString::fromLatin1(name)))
        eintrag->setShortcut(QKeySequence(kurzbefehl));
}

} // namespace

void TFenster::menuaus()
{
    for (const char *name : {"Lschen1", "Tastatur1", "GesamtesBlatt1", "GesamteZeichnung2"})
        kurzbefehlsetzen(*this, name, QString());
}

void TFenster::menuein()
{
    kurzbefehlsetzen(*this, "Tastatur1", tastaturkurzbefehl_);
    // The key of the whole sheet goes to the item the sheet-view rule gives it.
    meldewege().ansichtsknoepfe->gesamtansichtkurzbefehlsetzen(gesamtesblattkurzbefehl_);
    kurzbefehlsetzen(*this, "Lschen1", loeschenkurzbefehl_);
}

void TFenster::shortcutsaus()
{
    shell.shortcutsgesperrt = 1;
    kurzbefehlsetzen(*this, "Lschen1", QString());
}

void TFenster::shortcutsein()
{
    shell.shortcutsgesperrt = 0;
    kurzbefehlsetzen(*this, "Lschen1", loeschenkurzbefehl_);
    shell.feldeingabeaktiv = 0;
}
