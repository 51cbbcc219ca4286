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
#include "kernel/speicher/objektspeicher.h"
#include "platform/formlauf.h"
#include "platform/hilfe.h"
#include "shell/dateien/dateizustand.h"
#include "shell/dateien/neuezeichnung.h"
#include "shell/dateien/oeffnen.h"
#include "shell/dateien/speichern.h"
#include "shell/fenster/fenster.h"

namespace {

// What the file commands ask of the window at once.
class Fensterdateiseite : public Dateifenster
{
public:
    explicit Fensterdateiseite(TFenster &fenster) : fenster_(fenster) {}
    void blatteinpassen() override { fenster_.ansicht().blatteinpassen(); }
    void werkzeugabbrechen() override { meldewege().werkzeugstart->pfeilaktiv(); }
    void fixstatus() override { fenster_.fixstatus(); }
    void fensteraktivieren(bool an) override { fenster_.setEnabled(an); }
    bool gehoertzu(const TFenster &fenster) const { return &fenster_ == &fenster; }

private:
    TFenster &fenster_;
};

// A file bar button that also answers the right mouse button.
class Dateiknopf : public QToolButton
{
public:
    using QToolButton::QToolButton;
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

const char *const dateieintraege[] = {"Datei11", "Datei21", "Datei31", "Datei41", "Datei51", "Datei61"};

} // namespace

void dateibefehleanschliessen(TFenster &fenster)
{
    static std::unique_ptr<Fensterdateiseite> seite;
    if (!seite || !seite->gehoertzu(fenster)) {
        seite = std::make_unique<Fensterdateiseite>(fenster);
        // The file commands never reach a window that is gone.
        QObject::connect(&fenster, &QObject::destroyed, [zeiger = seite.get()] {
            if (dateizustand.fenster == zeiger)
                dateizustand.fenster = nullptr;
            if (seite.get() == zeiger)
                seite.reset();
        });
    }
    dateizustand.fenster = seite.get();
    fenster.zeichnungspeichern = [&fenster] { return speichernknopf(&fenster); };
    // The caption names the opened drawing at once, not only at the next
    // refresh of the commands a tenth of a second later.
    fenster.zeichnungladen = [&fenster](const QString &dateiname) {
        const bool gelesen = ::zeichnungladen(dateiname);
        dateibefehlezeigen(fenster);
        return gelesen;
    };
    fenster.neuezeichnung = [] { neuezeichnunganlegen(); };
    fenster.ringspeicher = [](const QString &dateiname) { ::ringspeicher(dateiname); };
    // The template opens under the new name and stays out of the recent files.
    fenster.vorlageladen = [&fenster](const QString &vorlage, const QString &zeichnung) {
        dateizustand.ringspeichergesperrt = 1;
        if (fenster.zeichnungladen)
            fenster.zeichnungladen(vorlage);
        plandatei.speicherdateiname = zeichnung;
        dateizustand.oeffnendateiname = zeichnung;
        fenstertitelsetzen(zeichnung);
        fenster.setWindowTitle(dateizustand.fenstertitel);
        dateizustand.ringspeichergesperrt = 0;
    };
    fenster.hilfethemazeigen = [](int thema) { ::hilfethemazeigen(thema); };
}

void dateiknoepfeanlegen(TFenster &fenster)
{
    auto *leiste = fenster.komponente<QToolBar>(QStringLiteral("ToolBar1"));
    if (!leiste)
        return;
    QAction *davor = leiste->actions().value(0);
    const struct
    {
        const char *name;
        const char *hinweis;
        int tag;
        void (*klick)(TFenster &);
        void (*rechts)(TFenster &);
    } knoepfe[] = {
        {"ToolButton1", "Neue Zeichnung", 10101, &Neu1Click, &Projektoptionen1Click},
        {"ToolButton2", "Laden", 10102, &ffnen1Click, nullptr},
        {"toolbutton3", "Speichern", 10104,
         [](TFenster &f) { dateizustand.sichern1 ? Sichern1Click(f) : Sichernunter1Click(f); }, &Speichern1Click},
    };
    for (const auto &k : knoepfe) {
        auto *knopf = new Dateiknopf(leiste);
        knopf->setObjectName(QString::fromLatin1(k.name));
        knopf->setText(QString::fromUtf8(k.hinweis));
        knopf->setToolTip(QString::fromUtf8(k.hinweis));
        const auto klick = k.klick;
        const int tag = k.tag;
        knopfkontextanschliessen(*knopf, tag);
        QObject::connect(knopf, &QToolButton::clicked, &fenster, [&fenster, klick, tag] {
            if (hilfemoduspruefen()) {
                ::hilfethemazeigen(tag);
                hilfemodusbeenden();
                return;
            }
            klick(fenster);
        });
        if (k.rechts) {
            const auto rechts = k.rechts;
            knopf->rechtsklick = [&fenster, rechts] { rechts(fenster); };
        }
        leiste->insertWidget(davor, knopf);
    }
}

void dateibefehlezeigen(TFenster &fenster)
{
    if (!dateizustand.fenstertitel.isEmpty() && fenster.windowTitle() != dateizustand.fenstertitel)
        fenster.setWindowTitle(dateizustand.fenstertitel);
    fenster.komponenteaktivieren(QStringLiteral("Sichern1"), dateizustand.sichern1 != 0);
    // Recent files: an item is shown once its entry holds a name.
    bool eines = false;
    for (int i = 0; i < 6; ++i) {
        const QString &name = global.dateiliste[i];
        auto *eintrag = fenster.komponente<QAction>(QString::fromLatin1(dateieintraege[i]));
        if (!eintrag)
            continue;
        if (!name.isEmpty())
            eintrag->setText(name);
        eintrag->setVisible(!name.isEmpty());
        eines = eines || !name.isEmpty();
    }
    for (const char *trenner : {"N2", "N14"})
        if (auto *eintrag = fenster.komponente<QAction>(QString::fromLatin1(trenner)))
            eintrag->setVisible(eines);
}

void Neu1Click(TFenster &fenster) { neuezeichnung(&fenster); }
void ffnen1Click(TFenster &fenster) { zeichnungoeffnen(&fenster); }
void PlanSchlieen1Click(TFenster &fenster) { zeichnungschliessen(&fenster); }
void Sichern1Click(TFenster &fenster)
{
    sichern(&fenster);
}
void Sichernunter1Click(TFenster &fenster)
{
    sichernunter(&fenster);
    global.teilbild = 0;
    meldewege().zeichnung->figurzeichnen();
}

void Projektoptionen1Click(TFenster &fenster)
{
    if (speicher.dateioperation)
        return;
    if (bedarfsformzeigen(fenster, "projektoptionen") == 1)
        speicher.geaendert = 1;
    if (speicher.geaendert)
        meldewege().drucker->druckformatabgleichen();
}

void Speichern1Click(TFenster &fenster)
{
    bedarfsformzeigen(fenster, "speicherung");
}

void Info1Click(TFenster &fenster)
{
    // The start may not have come to the about box yet.
    formsuchen(QStringLiteral("info"));
    if (info) {
        formausfuehren(*info);
        return;
    }
    Tinfo dialog(&fenster);
    formausfuehren(dialog);
}

template <int eintrag> void DateiClick(TFenster &fenster)
{
    zuletztoeffnen(eintrag, &fenster);
}
template void DateiClick<0>(TFenster &);
template void DateiClick<1>(TFenster &);
template void DateiClick<2>(TFenster &);
template void DateiClick<3>(TFenster &);
template void DateiClick<4>(TFenster &);
template void DateiClick<5>(TFenster &);
