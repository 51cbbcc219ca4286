#include "shell/fenster/fensteroberflaeche.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include "files/plandatei.h"
#include "files/ladenabbruch.h"
#include "files/schraffurfehler.h"
#include "files/werkzeugeinstellungen.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/musterlisten.h"
#include "platform/formlauf.h"
#include "platform/anwendungsfilter.h"
#include "platform/drucker.h"
#include "platform/mauszeiger.h"
#include "shell/ansicht/auswahlrahmen.h"
#include "shell/bilder/bitmapbefehle.h"
#include "shell/ebenen/ebenenbefehle.h"
#include "shell/ansicht/flaechendienste.h"
#include "shell/anzeige/ansichtsschalter.h"
#include "shell/ebenen/ebenendialoge.h"
#include "shell/ebenen/ebenenmanager.h"
#include "shell/fenster/werkzeugbilder.h"
#include "shell/stile/bemassungsbefehle.h"
#include "shell/ebenen/blaetter.h"
#include "shell/ebenen/ansichtenmanager.h"
#include "shell/stile/farbspalte.h"
#include "shell/bauen/architekturpanel.h"
#include "shell/fenster/fenster.h"
#include "shell/stile/flaechenfuellung.h"
#include "shell/ansicht/flaechenzustand.h"
#include "shell/austausch/importbefehle.h"
#include "shell/fenster/konstrdienste.h"
#include "shell/werkzeuge/koordinateneingabe.h"
#include "shell/stile/linienstildialog.h"
#include "shell/fenster/formen.h"
#include "shell/fenster/menues.h"
#include "shell/stile/schraffurdialog.h"
#include "shell/fenster/shellzustand.h"
#include "shell/fenster/statuszeile.h"
#include "shell/stile/stiftwahl.h"
#include "shell/text/textwerkzeuge.h"
#include "shell/werkzeuge/werkzeugknoepfe.h"
#include "tools/pfeilgriffe.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "tools/auswahlvorschau.h"

void Fensteroberflaeche::nachrichtenverarbeiten()
{
    QCoreApplication::processEvents();
}

void Fensteroberflaeche::anzeigeauffrischen()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

Anzeigetakt &Fensteroberflaeche::takt(std::optional<Anzeigetakt> &t)
{
    if (!t)
        t.emplace(*fenster_);
    return *t;
}

namespace {

// A gauge's value, made at once at its ends.
void balkensetzen(Anzeigetakt &takt, QProgressBar *balken, int32_t prozent)
{
    prozent = std::clamp(prozent, 0, 100);
    takt.zeigen([balken, prozent] { balken->setValue(prozent); }, prozent == 0 || prozent == 100);
}

} // namespace

void Fensteroberflaeche::fortschrittzeigen(const QString &titel)
{
    fenster_->statusanzeige->setText(titel);
    takt(fortschrittstakt_).neubeginnen();
    fenster_->Fortschrittsanzeige->setValue(0);
    fenster_->Fortschrittsanzeige->show();
}

void Fensteroberflaeche::fortschrittsetzen(int32_t prozent)
{
    balkensetzen(takt(fortschrittstakt_), fenster_->Fortschrittsanzeige, prozent);
}

void Fensteroberflaeche::fortschrittverbergen()
{
    takt(fortschrittstakt_).verwerfen();
    fenster_->Fortschrittsanzeige->hide();
}

void Fensteroberflaeche::pause(int32_t millisekunden)
{
    fenster_->pause(millisekunden);
}

void Fensteroberflaeche::wartecursor(bool an)
{
    fenster_->wartecursor(an);
}

bool Fensteroberflaeche::escgedrueckt()
{
    return fenster_->anwendungsfilter_ && fenster_->anwendungsfilter_->escgedrueckt();
}

bool Fensteroberflaeche::strgtastegehalten()
{
    return fenster_->anwendungsfilter_ && fenster_->anwendungsfilter_->strggedrueckt();
}

void Fensteroberflaeche::statustextsetzen(const QString &text)
{
    fenster_->statusanzeige->setText(text);
}

void Fensteroberflaeche::statushinweiszeigen(const QString &text)
{
    constexpr int hinweisdauer = 5000; // milliseconds
    fenster_->statusBar()->showMessage(text, hinweisdauer);
}

void Fensteroberflaeche::objektzaehlersetzen(const QString &text)
{
    QLabel *zaehler = fenster_->Objektanzahl;
    takt(zaehlertakt_).zeigen([zaehler, text] {
        zaehler->setText(text);
        zaehler->show();
    });
}

void Fensteroberflaeche::objektzaehlerverbergen()
{
    takt(zaehlertakt_).neubeginnen();
    fenster_->Objektanzahl->hide();
}

void Fensteroberflaeche::fortschrittbeginnen()
{
    takt(bildaufbautakt_).neubeginnen();
    fenster_->Fortschrittsanzeige2->setValue(0);
    fenster_->Fortschrittsanzeige2->show();
}

void Fensteroberflaeche::bildaufbaufortschrittsetzen(int32_t prozent)
{
    balkensetzen(takt(bildaufbautakt_), fenster_->Fortschrittsanzeige2, prozent);
}

void Fensteroberflaeche::fortschrittbeenden()
{
    fenster_->statusanzeige->clear();
    takt(bildaufbautakt_).neubeginnen();
    fenster_->Fortschrittsanzeige2->hide();
    fenster_->Fortschrittsanzeige2->setValue(0);
}

void Fensteroberflaeche::undoschalten(bool an)
{
    for (const char *name : {"Undo1", "ToolButton21"})
        fenster_->komponenteaktivieren(QString::fromLatin1(name), an);
}

void Fensteroberflaeche::redoschalten(bool an)
{
    for (const char *name : {"Redo1", "ToolButton22"})
        fenster_->komponenteaktivieren(QString::fromLatin1(name), an);
}

void Fensteroberflaeche::bereichsfunktionenaktiv()
{
    fenster_->bereichsfunktionen_aktiv();
}

void Fensteroberflaeche::bereichsfunktioneninaktiv()
{
    fenster_->bereichsfunktionen_inaktiv();
}

void Fensteroberflaeche::bitmapfunktionenaktiv()
{
    bitmapfunktionen_aktiv(*fenster_);
}

void Fensteroberflaeche::bitmapfunktioneninaktiv()
{
    bitmapfunktionen_inaktiv(*fenster_);
}

void Fensteroberflaeche::einzelelementfunktionenaktiv()
{
    fenster_->einzelelementfunktionen_aktiv();
}

void Fensteroberflaeche::einzelelementfunktioneninaktiv()
{
    fenster_->einzelelementfunktionen_inaktiv();
}

void Fensteroberflaeche::loeschenkurzbefehlsetzen()
{
    if (QAction *loeschen = fenster_->befehl(QStringLiteral("Lschen1")))
        loeschen->setShortcut(QKeySequence(tabellenkurzbefehl(QStringLiteral("Lschen1"))));
}

namespace {

// The three visibility-mode buttons of the layer bar (modes 0, 1, 2) and of
// the sub-layer bar.
void modusknopfsetzen(TFenster &fenster, const char *const (&knoepfe)[3], uint8_t modus)
{
    for (int i = 0; i < 3; ++i)
        fenster.komponentemarkieren(QString::fromLatin1(knoepfe[i]), i == modus);
}

} // namespace

void Fensteroberflaeche::planteilmodusknopfsetzen(uint8_t modus)
{
    static const char *const knoepfe[3] = {"SpeedButton74", "SpeedButton75", "SpeedButton76"};
    modusknopfsetzen(*fenster_, knoepfe, modus);
}

void Fensteroberflaeche::foliemodusknopfsetzen(uint8_t modus)
{
    static const char *const knoepfe[3] = {"SpeedButton77", "SpeedButton78", "SpeedButton79"};
    modusknopfsetzen(*fenster_, knoepfe, modus);
}

void Fensteroberflaeche::planteilaktivierenklick(uint8_t planteil)
{
    Planteilaktivierenklick(*fenster_, planteil);
}

void Fensteroberflaeche::folieaktivierenklick(uint8_t folie)
{
    folieaktivierenKlick(*fenster_, folie);
}

void Fensteroberflaeche::ebenenlistefuellen()
{
    ::ebenenlistefuellen(*fenster_);
}

void Fensteroberflaeche::unterebenenlistefuellen()
{
    ::unterebenenlistefuellen(*fenster_);
}

void Fensteroberflaeche::heftrandmenuesetzen(bool an)
{
    fenster_->komponentemarkieren(QStringLiteral("Heftrand"), an);
}

void Fensteroberflaeche::blattmenueeintragsetzen(int blatt, const QString &beschriftung, bool sichtbar)
{
    if (QAction *eintrag = fenster_->befehl(QStringLiteral("Blatt%1").arg(blatt))) {
        eintrag->setText(beschriftung);
        eintrag->setVisible(sichtbar);
    }
}

void Fensteroberflaeche::blattmenuemarkieren(int blatt, bool markiert)
{
    if (QAction *eintrag = fenster_->befehl(QStringLiteral("Blatt%1").arg(blatt)))
        eintrag->setChecked(markiert);
}

void Fensteroberflaeche::blattbefehleaktivieren()
{
    blattbefehlesetzen(*fenster_, true);
}

bool Fensteroberflaeche::bildausschnittbeibehalten()
{
    return ::bildausschnittbeibehalten(*fenster_);
}

void Fensteroberflaeche::ansichtsreiterfuellen()
{
    ::ansichtsreiterfuellen(*fenster_);
}

void Fensteroberflaeche::ansichtsreiterwaehlen(int reiter)
{
    ::ansichtsreiterwaehlen(*fenster_, reiter);
}

void Fensteroberflaeche::ansichtenmanageraktualisieren()
{
    if (TProjektmanager *manager = projektmanager(); manager && manager->isVisible())
        manager->refresh();
}

void Fensteroberflaeche::ansichtenmanagerzeilewaehlen(int zeile)
{
    if (TProjektmanager *manager = projektmanager(); manager && manager->isVisible())
        manager->zeilewaehlen(zeile);
}

void Fensteroberflaeche::hauptfensterschliessen()
{
    fenster_->close();
}

void Fensteroberflaeche::stiftlisteeintragsetzen(int stift, const QString &text)
{
    ::stiftlisteeintragsetzen(*fenster_, stift, text);
}

void Fensteroberflaeche::stiftlisteauswaehlen()
{
    // The other pen lists follow the main one, with its new widths.
    stiftlistekopieren(*fenster_);
}

void Fensteroberflaeche::linienstillisteauswaehlen()
{
    linienstilzeigen(*fenster_);
}

void Fensteroberflaeche::schraffurlistefuellen()
{
    if (Tschraffur_dlg *editor = schraffurdialog())
        ::schraffurlistefuellen(*editor);
    ::schraffurlistefuellen(*fenster_);
}

namespace {

// Whether an entry of a hatch list names the hatch: the name itself, or the
// name with the code of an installation behind "()".
bool nenntschraffur(const QString &eintrag, const QString &name)
{
    return eintrag == name || eintrag.contains(name + QStringLiteral("()"));
}

} // namespace

void Fensteroberflaeche::fehlendeschraffurentfernt(const QString &name)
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
    if (auto *liste = fenster_->komponente<QListWidget>(QStringLiteral("schraffurlistbox"))) {
        const QSignalBlocker sperre(liste);
        for (int i = liste->count() - 1; i >= 0; --i)
            if (nenntschraffur(liste->item(i)->text(), name))
                delete liste->takeItem(i);
    }
}

void Fensteroberflaeche::zeichnungstexturangemeldet(int32_t index)
{
    zeichnungstexturbildsetzen(*fenster_, index);
}

// The tools' moves and clicks refresh the readout through here.
void Fensteroberflaeche::statusanzeigesetzen()
{
    ::statusanzeigesetzen();
}

void Fensteroberflaeche::massprofillistesetzen(const QStringList &namen, int index)
{
    if (fenster_)
        massprofilboxfuellen(*fenster_, namen, index);
}

void Fensteroberflaeche::ebenenmanageraktualisieren() { ebenenmanagerlesedaten(); }

void Fensteroberflaeche::werkzeugpanelsauffrischen()
{
    initabstandpanel(*fenster_);
    initabstandpanel2(*fenster_);
    initfasenpanel(*fenster_);
    initabrundenpanel(*fenster_);
    archi_init(*fenster_);
}

void Fensteroberflaeche::werkzeugpanelsneumalen()
{
    refreshpanels(*fenster_);
}

void Fensteroberflaeche::eingabepanelbeschriften()
{
    if (eingabepanelsichtbar())
        koordinateneingabe()->eingabepanelbeschriften();
}

bool Fensteroberflaeche::eingabepanelsichtbar()
{
    const Koordinateneingabe *panel = koordinateneingabe();
    return panel && !panel->isHidden();
}

bool Fensteroberflaeche::eingabefeldsichtbar(int schritt)
{
    if (!eingabepanelsichtbar())
        return false;
    const QLineEdit *feld = koordinateneingabe()->schrittfeld(schritt);
    return feld && feld->isVisibleTo(koordinateneingabe()) && feld->parentWidget()->isVisibleTo(koordinateneingabe());
}

void Fensteroberflaeche::eingabefeldfokussieren(int schritt)
{
    if (!eingabepanelsichtbar())
        return;
    if (QLineEdit *feld = koordinateneingabe()->schrittfeld(schritt))
        feld->setFocus(Qt::OtherFocusReason);
}

bool Fensteroberflaeche::ersterpunktfeldfokus()
{
    const Koordinateneingabe *panel = koordinateneingabe();
    return panel && (panel->x1eingabe->hasFocus() || panel->y1eingabe->hasFocus());
}

void Fensteroberflaeche::linienstilvorschauenzeichnen()
{
    linienstilbildererneuern();
}

void Fensteroberflaeche::hauptbefehlesperren(bool gesperrt)
{
    for (const char *name : {"ToolBar1", "ToolBar3_Linien", "Datei1", "Bearbeiten1", "Anzeige1", "Planteile1",
                             "Ebenen1", "Symbole1", "Bitmap1", "Optionen1"})
        fenster_->komponenteaktivieren(QString::fromLatin1(name), !gesperrt);
}

void Fensteroberflaeche::rueckpufferzeigen()
{
    // The picture of a long render so far, without the overlays. Without
    // double buffering the surface shows its own picture, not the buffer's.
    if (flaeche.schnellerrefresh == 1) {
        TZeichnungsansicht &ansicht = fenster_->ansicht();
        ansicht.Zeichenflaeche->pufferkopieren(ansicht.hintergrundbild, ansicht.Zeichenflaeche->rect());
    }
}

int Fensteroberflaeche::ladenabbruchfragen()
{
    TLadenabbruch frage(fenster_);
    QObject::connect(&frage, &TLadenabbruch::hilfeangefordert, fenster_, [this](int thema) {
        if (fenster_->hilfethemazeigen)
            fenster_->hilfethemazeigen(thema);
    });
    const int antwort = formausfuehren(frage);
    // The Esc that asked is answered; loading goes on without asking again.
    if (fenster_->anwendungsfilter_)
        fenster_->anwendungsfilter_->escvergessen();
    // Closed without an answer: loading goes on.
    return antwort >= TLadenabbruch::allesfolgendeverwerfen && antwort <= TLadenabbruch::allesverwerfen
               ? antwort
               : TLadenabbruch::weiterladen;
}

void Fensteroberflaeche::schraffurfehlerzeigen(const QString &beschriftung, const QStringList &namen)
{
    if (auto *form = qobject_cast<Tschraffurfehler *>(formsuchen(QStringLiteral("schraffurfehler")))) {
        form->fuellen(beschriftung, namen);
        form->show();
    }
}

bool Fensteroberflaeche::werteabfragen(const Werteabfrage &frage, double &wert)
{
    return abstandabfragen(fenster_, frage, wert);
}

int Fensteroberflaeche::blattwaehlen(const QStringList &namen)
{
    return cadblattfragen(*fenster_, namen);
}

// The emergency copy goes through the plan writer, next to the current
// drawing's file.
void Fensteroberflaeche::notsicherungschreiben(const QString &dateiname)
{
    plannotsicherungschreiben(dateiname);
}

QString Fensteroberflaeche::plandateinamelesen()
{
    return plandatei.speicherdateiname;
}

void Fensteroberflaeche::vermassungseinstellungenschreiben()
{
    vermassungspeichern(vermassungsdatenfuellen());
}

void Fensteroberflaeche::neustarten()
{
    fenster_->Reset1Click();
}

void Fensteroberflaeche::pipettezeigen(bool voll)
{
    if (auto *k = fenster_->komponente<QToolButton>(QStringLiteral("SpeedButton45"))) {
        k->setIcon(werkzeugbild(voll ? "p6,20,14,12 r13,4,7,9 l9,17,12,14 d10,16" : "p6,20,14,12 r13,4,7,9 l9,17,12,14"));
        k->setProperty("pipettevoll", voll);
    }
}

void Fensteroberflaeche::zoomknopfloesen()
{
    auto *k = fenster_->komponente<QToolButton>(QStringLiteral("ToolButton7"));
    if (!k)
        return;
    // In its exclusive group a button is released only with the group open.
    QButtonGroup *gruppe = k->group();
    const bool exklusiv = gruppe && gruppe->exclusive();
    if (exklusiv)
        gruppe->setExclusive(false);
    k->setChecked(false);
    if (exklusiv)
        gruppe->setExclusive(true);
}

void Fensteroberflaeche::startparameter()
{
    fenster_->startparameter();
}

void Fensteroberflaeche::farbfelderzeigen()
{
    ::farbfelderzeigen(*fenster_);
}

void Fensteroberflaeche::palettezeichnen()
{
    ::palettezeichnen(*fenster_);
}

void Fensteroberflaeche::textschriftzeigen(const QString &schrift, double hoehe)
{
    textschriftuebernehmen(*fenster_, schrift, hoehe);
}

void Fensteroberflaeche::ansichtsschalteranzeigen()
{
    ansichtsschalterzeigen(*fenster_);
}

void Fensteroberflaeche::layoutansichtumschalten()
{
    Layoutansicht1Click(*fenster_);
}

void Fensteroberflaeche::clr()
{
    fenster_->clr();
}

void Fensteroberflaeche::pfeilaktiv()
{
    fenster_->pfeilaktiv();
}

