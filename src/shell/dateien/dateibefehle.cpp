/*
 * Connects the main window to the file commands. At registration dateibefehleanschliessen fills
 * the window's service hooks and installs an adapter through which the file code can reach the
 * window at once; changes that can wait are left in dateizustand and global.dateiliste, and
 * dateibefehlezeigen copies them to the caption and the menu on each refresh. The click handlers
 * hold little logic: they mostly pass the main window as dialog parent to the open, save and new
 * routines. The services in meldewege have to be in place before the handlers run.
 */
#include "shell/dateien/dateibefehle.h"
#include "shell/fenster/formen.h"

#include <QAction>
#include <QMouseEvent>
#include <QToolBar>
#include <QToolButton>

#include "files/info.h"
#include "files/plandatei.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/notsicherung.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/formlauf.h"
#include "platform/hilfe.h"
#include "shell/dateien/dateizustand.h"
#include "shell/dateien/neuezeichnung.h"
#include "shell/dateien/oeffnen.h"
#include "shell/dateien/speichern.h"
#include "shell/fenster/raumfenster.h"
#include "shell/fenster/shellzustand.h"

namespace {

// What the file commands ask of the window at once.
class Fensterdateiseite : public Dateifenster
{
public:
    explicit Fensterdateiseite(QMainWindow *fenster) : fenster_(fenster) {}
    void blatteinpassen() override { meldewege().zeichnung->vollbild(); }
    void werkzeugabbrechen() override { meldewege().werkzeugstart->pfeilaktiv(); }
    void fixstatus() override { raumfenster().befehlsstandauffrischen(); }
    void fensteraktivieren(bool an) override { fenster_->setEnabled(an); }
    bool gehoertzu(const QMainWindow *fenster) const { return fenster_ == fenster; }

private:
    QMainWindow *fenster_;
};

// A file bar button that also answers the right mouse button.
class Dateiknopf : public QToolButton
{
public:
    using QToolButton::QToolButton;
    // Empty for a button without a right-click action; the press then goes to QToolButton.
    std::function<void()> rechtsklick;

protected:
    void mousePressEvent(QMouseEvent *ereignis) override
    {
        if (ereignis->button() == Qt::RightButton && rechtsklick) {
            rechtsklick();
            return;
        }
        QToolButton::mousePressEvent(ereignis);
    }
};

// The position is the index into global.dateiliste: Datei11 shows entry 0, Datei61 entry 5.
const char *const dateieintraege[] = {"Datei11", "Datei21", "Datei31", "Datei41", "Datei51", "Datei61"};

} // namespace

// Can run again: the adapter is kept while the window is the same and rebuilt for another one, and
// the hooks are simply assigned anew. Without a window or its services nothing is installed.
void dateibefehleanschliessen()
{
    // The services are the window's own, which this side fills.
    QMainWindow *fenster = raumfenster().hauptfenster();
    Fensterdienste *dienste = raumfenster().dienste();
    if (!fenster || !dienste)
        return;
    static std::unique_ptr<Fensterdateiseite> seite;
    if (!seite || !seite->gehoertzu(fenster)) {
        seite = std::make_unique<Fensterdateiseite>(fenster);
        // The file commands never reach a window that is gone.
        QObject::connect(fenster, &QObject::destroyed, [zeiger = seite.get()] {
            // The captured address is compared first: once a newer window has installed its own
            // adapter, the end of the old window must not remove that one.
            if (dateizustand.fenster == zeiger)
                dateizustand.fenster = nullptr;
            if (seite.get() == zeiger)
                seite.reset();
        });
    }
    dateizustand.fenster = seite.get();
    dienste->zeichnungspeichern = [fenster] { return speichernknopf(fenster); };
    // The caption names the opened drawing at once, not only at the next
    // refresh of the commands a tenth of a second later.
    dienste->zeichnungladen = [](const QString &dateiname) {
        const bool gelesen = ::zeichnungladen(dateiname);
        dateibefehlezeigen();
        return gelesen;
    };
    dienste->neuezeichnung = [] { neuezeichnunganlegen(); };
    dienste->ringspeicher = [](const QString &dateiname) { ::ringspeicher(dateiname); };
    // The template opens under the new name and stays out of the recent files.
    dienste->vorlageladen = [fenster, dienste](const QString &vorlage, const QString &zeichnung) {
        // The lock has to be up before loading, since a successful read calls ringspeicher, which
        // returns at once while it is set.
        dateizustand.ringspeichergesperrt = 1;
        if (dienste->zeichnungladen)
            dienste->zeichnungladen(vorlage);
        // Only after the load, which itself enters the template's name in both fields; from here
        // on the current file name is the new drawing's.
        plandatei.speicherdateiname = zeichnung;
        dateizustand.oeffnendateiname = zeichnung;
        fenstertitelsetzen(zeichnung);
        fenster->setWindowTitle(dateizustand.fenstertitel);
        dateizustand.ringspeichergesperrt = 0;
    };
    dienste->hilfethemazeigen = [](int thema) { ::hilfethemazeigen(thema); };
}

void dateiknoepfeanlegen()
{
    QMainWindow *fenster = raumfenster().hauptfenster();
    auto *leiste = raumfenster().komponente<QToolBar>(QStringLiteral("ToolBar1"));
    if (!fenster || !leiste)
        return;
    QAction *davor = leiste->actions().value(0);
    // The tag is the help topic number and is also handed to knopfkontextanschliessen. The save
    // button decides at the moment of the click: with sichern1 set it takes Sichern1Click,
    // otherwise Sichernunter1Click.
    const struct
    {
        const char *name;
        const char *hinweis;
        int tag;
        void (*klick)();
        void (*rechts)();
    } knoepfe[] = {
        {"ToolButton1", "Neue Zeichnung", 10101, &Neu1Click, &Projektoptionen1Click},
        {"ToolButton2", "Laden", 10102, &ffnen1Click, nullptr},
        {"toolbutton3", "Speichern", 10104,
         [] { dateizustand.sichern1 ? Sichern1Click() : Sichernunter1Click(); }, &Speichern1Click},
    };
    for (const auto &k : knoepfe) {
        auto *knopf = new Dateiknopf(leiste);
        knopf->setObjectName(QString::fromLatin1(k.name));
        knopf->setText(QString::fromUtf8(k.hinweis));
        knopf->setToolTip(QString::fromUtf8(k.hinweis));
        const auto klick = k.klick;
        const int tag = k.tag;
        knopfkontextanschliessen(*knopf, tag);
        // In help mode the click explains the button and ends the mode instead of running the
        // command. With fenster as context the connection ends with the window.
        QObject::connect(knopf, &QToolButton::clicked, fenster, [klick, tag] {
            if (hilfemoduspruefen()) {
                ::hilfethemazeigen(tag);
                hilfemodusbeenden();
                return;
            }
            klick();
        });
        if (k.rechts)
            knopf->rechtsklick = k.rechts;
        // Each button goes in front of the same action, so the bar keeps the table's order.
        leiste->insertWidget(davor, knopf);
    }
}

void dateibefehlezeigen()
{
    QMainWindow *fenster = raumfenster().hauptfenster();
    if (!fenster)
        return;
    if (!dateizustand.fenstertitel.isEmpty() && fenster->windowTitle() != dateizustand.fenstertitel)
        fenster->setWindowTitle(dateizustand.fenstertitel);
    raumfenster().komponenteaktivieren(QStringLiteral("Sichern1"), dateizustand.sichern1 != 0);
    // Recent files: an item is shown once its entry holds a name.
    bool eines = false;
    for (int i = 0; i < 6; ++i) {
        const QString &name = global.dateiliste[i];
        auto *eintrag = raumfenster().komponente<QAction>(QString::fromLatin1(dateieintraege[i]));
        if (!eintrag)
            continue;
        if (!name.isEmpty())
            eintrag->setText(name);
        eintrag->setVisible(!name.isEmpty());
        eines = eines || !name.isEmpty();
    }
    // The separators show only while at least one recent item does.
    for (const char *trenner : {"N2", "N14"})
        if (auto *eintrag = raumfenster().komponente<QAction>(QString::fromLatin1(trenner)))
            eintrag->setVisible(eines);
}

void Neu1Click() { neuezeichnung(raumfenster().hauptfenster()); }
void ffnen1Click() { zeichnungoeffnen(raumfenster().hauptfenster()); }
void PlanSchlieen1Click() { zeichnungschliessen(raumfenster().hauptfenster()); }
void Sichern1Click()
{
    sichern(raumfenster().hauptfenster());
}
void Sichernunter1Click()
{
    sichernunter(raumfenster().hauptfenster());
    global.teilbild = 0;
    meldewege().zeichnung->figurzeichnen();
}

void Projektoptionen1Click()
{
    if (speicher.dateioperation)
        return;
    if (raumfenster().formzeigen("projektoptionen") == 1)
        speicher.geaendert = 1;
    // Tests the drawing's flag and not the dialog's result, so a drawing modified earlier runs the
    // comparison even after a cancelled dialog.
    if (speicher.geaendert)
        meldewege().drucker->druckformatabgleichen();
}

void Speichern1Click()
{
    raumfenster().formzeigen("speicherung");
}

void Info1Click()
{
    // The start may not have come to the about box yet.
    formsuchen(QStringLiteral("info"));
    if (info) {
        formausfuehren(*info);
        return;
    }
    Tinfo dialog(raumfenster().hauptfenster());
    formausfuehren(dialog);
}

void ZeravinZeichnungen1Click()
{
    if (speicher.dateioperation)
        return;
    // Insert mode makes zeichnunglesen add to the drawing instead of emptying it, and leaves the
    // file name and caption alone. It must be off again before the next ordinary open.
    plandatei.einfuegemodus = 1;
    speicher.auswahlvorhanden = 0;
    global.rahmensichtbar = 0;
    zeichnungoeffnendialog(raumfenster().hauptfenster(), QStringLiteral("Zeichnung importieren"),
                           QStringLiteral("Zeichnungen (*.ZEZ)|*.ZEZ"));
    datenstrukturpruefen();
    meldewege().werkzeugstart->pfeilaktiv();
    plandatei.einfuegemodus = 0;
    raumfenster().befehlsstandauffrischen();
    // Set last, because a successful read in zeichnungoeffnendialog overwrites the flag with
    // autosaveuebernommen, which is 0 for an insertion.
    speicher.geaendert = 1;
}

// The entry is a template argument, so that a recent item gets a function without parameters, as
// the menu table needs it.
template <int eintrag> void DateiClick()
{
    zuletztoeffnen(eintrag, raumfenster().hauptfenster());
}
// The body is visible only in this source file, so each index a menu table uses needs its
// instantiation here; without it the program does not link.
template void DateiClick<0>();
template void DateiClick<1>();
template void DateiClick<2>();
template void DateiClick<3>();
template void DateiClick<4>();
template void DateiClick<5>();
