// Activation of the main window and the command line: the first activation
// evaluates the command line; the activation flags follow the application.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <optional>

#include "files/plandatei.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/projektdatentabelle.h"
#include "kernel/speicher/systemtexte.h"
#include "platform/drucker.h"
#include "platform/erstesbild.h"
#include "platform/meldung.h"
#include "platform/ordner.h"
#include "render/druckformat.h"
#include "shell/fenster/fenster.h"
#include "shell/fenster/raum.h"
#include "shell/fenster/shellzustand.h"

void TFenster::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    if (isActiveWindow())
        FormActivate();
    else
        FormDeactivate();
}

void TFenster::FormActivate()
{
    shell.fensteraktiv = 1;
    raumschritteausfuehren(Raumphase::aktivierung, 0, 1000);
    // Names, meanings and the macro version of the drawing information come
    // back at every activation, whatever a macro or a plan put there.
    projektdatentabelle.init();
    ++aktivierungszahl_;
    if (aktivierungszahl_ != 1)
        return;
    // The printer, when the start made it wait, also waits while a plan
    // named on the command line is read; it is asked, and the folders that
    // killed runs left behind are looked for, once the window shows the
    // result. The window's title comes first.
    {
        std::optional<Druckerabgleichaufschub> aufschub;
        if (Druckerabgleichaufschub::wartet())
            aufschub.emplace();
        raumschritteausfuehren(Raumphase::ersteaktivierung, 0, 1000);
        befehlszeileausfuehren();
    }
    nachdemerstenbild(*this, [] {
        druckerabgleichnachholen(druckerzugang());
        verwaistetempordnerentfernen();
    });
}

void TFenster::FormDeactivate()
{
    // Another window takes the input: the cursor mode ends and a running
    // construction is cancelled.
    meldewege().werkzeugstart->cursormodusbeenden();
    shell.fensteraktiv = 0;
    global.mausstopp = 1;
    timer1an_ = ansicht().Timer1->isActive();
    timer2an_ = ansicht().Timer2->isActive();
    zeitgeberaufgezeichnet_ = true;
}

void TFenster::ApplicationActivate()
{
    shell.fensteraktiv = 1;
    global.gummibandx = -1.0;
    global.gummibandy = -1.0;
    global.mausstopp = 1;
    if (zeitgeberaufgezeichnet_) {
        timer1an_ ? ansicht().Timer1->start() : ansicht().Timer1->stop();
        timer2an_ ? ansicht().Timer2->start() : ansicht().Timer2->stop();
    }
}

void TFenster::AppDeactivate()
{
    // Another program takes the input: the running input ends and its
    // rubber band leaves the surface, whatever the cursor mode.
    meldewege().werkzeugstart->cursormodusbeenden();
    meldewege().werkzeugstart->clr();
    global.gummibandx = -1.0;
    global.gummibandy = -1.0;
    shell.fensteraktiv = 0;
    global.mausstopp = 1;
}

void TFenster::Timer8Timer()
{
    // Repairs the flag when a dialog closed without an activation reaching the window.
    if (!shell.fensteraktiv && QGuiApplication::applicationState() == Qt::ApplicationActive &&
        QApplication::activeWindow() == this)
        shell.fensteraktiv = 1;
}

int TFenster::IsInCommandLine(const QString &text) const
{
    const QStringList argumente = QStringList{QCoreApplication::applicationFilePath()} + befehlszeile;
    return static_cast<int>(argumente.indexOf(text));
}

namespace {

// A file named on the command line does not exist: the user hears of it and
// works on in the new drawing the first showing started.
void befehlszeilenfehler(const QString &zusatz)
{
    QString text = QStringLiteral("Eine angegebene Datei existiert nicht oder ein Pfad ist fehlerhaft.");
    if (!zusatz.isEmpty())
        text += QStringLiteral("\r") + zusatz;
    meldungzeigen(text, Meldungsart::Fehler);
}

} // namespace

void TFenster::befehlszeileausfuehren()
{
    if (befehlszeile.isEmpty())
        return;
    const QString erstes = befehlszeile.front();
    const QString klein = erstes.toLower();
    const auto laden = [this](const QString &datei) {
        ansicht().zeichenflaechezeigen();
        if (dienste.zeichnungladen)
            dienste.zeichnungladen(datei);
    };
    if (erstes == QStringLiteral("RESET")) {
        // Restarted by the program itself: the drawing open before opens again.
        if (!global.dateiliste[0].isEmpty())
            laden(global.dateiliste[0]);
    } else if (klein == QStringLiteral("-i")) {
        if (befehlszeile.size() > 1)
            shell.iniordner = befehlszeile[1];
    } else if (klein == QStringLiteral("-a")) {
        const QString zeichnung = befehlszeile.value(1);
        const QString vorlage = befehlszeile.value(2);
        if (zeichnung.isEmpty() || !QFileInfo(zeichnung).absoluteDir().exists() || !QFileInfo::exists(vorlage)) {
            befehlszeilenfehler(vorlage.isEmpty() || QFileInfo::exists(vorlage) ? zeichnung : vorlage);
            return;
        }
        if (QFileInfo::exists(zeichnung)) {
            laden(zeichnung);
        } else {
            ansicht().zeichenflaechezeigen();
            if (dienste.vorlageladen)
                dienste.vorlageladen(vorlage, zeichnung);
        }
    } else if (klein == QStringLiteral("-s")) {
        // Read at closing.
    } else if (!QFileInfo::exists(erstes)) {
        befehlszeilenfehler(erstes);
    } else {
        const QString endung = QFileInfo(erstes).suffix().toUpper();
        if (endung == QStringLiteral("ZEZ") || endung == QStringLiteral("PLA") || endung == QStringLiteral("VVG") ||
            endung == QStringLiteral("BAK"))
            laden(erstes);
    }
}
