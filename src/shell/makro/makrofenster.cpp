/*
 * Links a running macro to the main window. makrofensteranlegen builds the run panel, the hint
 * label and the resume timer once under fixed object names. The Makrooberflaeche methods look them
 * up by these names on each call, so no pointers are stored and a widget that is not found is
 * passed over. The other methods hand the macro's wishes on to the undo command, the command
 * state, the macro editor and two forms.
 */
#include "shell/makro/makrofenster.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <exception>

#include "kernel/speicher/global.h"
#include "layers/duvuvadode.h"
#include "macro/makrointerpreter.h"
#include "measure/vermassung.h"
#include "platform/formlauf.h"
#include "shell/fenster/menues.h"
#include "shell/fenster/raumfenster.h"
#include "shell/makro/makroeditor.h"

namespace {

// The name must match the setObjectName text exactly and T must fit the object; callers test the
// result for null before using it.
template <class T> T *finden(const char *name)
{
    return raumfenster().komponente<T>(QString::fromLatin1(name));
}

} // namespace

void makrofensteranlegen()
{
    QMainWindow *fenster = raumfenster().hauptfenster();
    if (!fenster)
        return;
    QStatusBar *status = fenster->statusBar();
    auto *panel = new QWidget(status);
    panel->setObjectName(QStringLiteral("Makropanel"));
    auto *reihe = new QHBoxLayout(panel);
    reihe->setContentsMargins(4, 0, 4, 0);
    reihe->addWidget(new QLabel(QStringLiteral("Makro läuft..."), panel));
    auto *abbruch = new QToolButton(panel);
    abbruch->setObjectName(QStringLiteral("MakroAbbruchbutton"));
    abbruch->setAutoRaise(true);
    abbruch->setText(QStringLiteral("Abbrechen"));
    abbruch->setToolTip(QStringLiteral("Makro ausführung abbrechen"));
    // The button is also the context object of the connection, so the connection ends with the
    // button.
    QObject::connect(abbruch, &QToolButton::clicked, abbruch, [] { makroabbrechen(); });
    reihe->addWidget(abbruch);
    status->addWidget(panel);
    // Hidden explicitly, because a child widget otherwise appears together with its parent.
    panel->hide();

    auto *hinweis = new QLabel(status);
    hinweis->setObjectName(QStringLiteral("Hintpanel"));
    QFont schrift(QStringLiteral("Microsoft Sans Serif"));
    schrift.setPixelSize(12);
    schrift.setBold(true);
    hinweis->setFont(schrift);
    // Without the automatic fill the background role set next would not be painted.
    hinweis->setAutoFillBackground(true);
    hinweis->setBackgroundRole(QPalette::ToolTipBase);
    hinweis->setForegroundRole(QPalette::ToolTipText);
    hinweis->setContentsMargins(8, 0, 8, 0);
    status->addWidget(hinweis);
    hinweis->hide();

    // The resume after the click a macro waited for, 100 ms later, out of
    // the click's own handling.
    auto *timer = new QTimer(fenster);
    timer->setObjectName(QStringLiteral("Makrotimer"));
    timer->setSingleShot(true);
    timer->setInterval(100);
    QObject::connect(timer, &QTimer::timeout, timer, [] { makrofortsetzen(); });
}

// A tool macro gets no run panel, yet the tool buttons go into panel mode in both cases;
// makrolaufbeenden takes back both.
void Makrooberflaeche::makrolaufanzeigen(bool werkzeugmakro)
{
    if (auto *panel = finden<QWidget>("Makropanel"))
        panel->setVisible(!werkzeugmakro);
    meldewege().werkzeugknoepfe->panelmodussetzen(true);
}

// Also removes a hint the macro left standing, so that none outlives the run.
void Makrooberflaeche::makrolaufbeenden()
{
    if (auto *hinweis = finden<QWidget>("Hintpanel"))
        hinweis->hide();
    meldewege().werkzeugknoepfe->panelmodussetzen(false);
    if (auto *panel = finden<QWidget>("Makropanel"))
        panel->hide();
}

void Makrooberflaeche::hinweiszeigen(const QString &text)
{
    if (auto *hinweis = finden<QLabel>("Hintpanel")) {
        hinweis->setText(text);
        hinweis->show();
    }
}

void Makrooberflaeche::hinweisverbergen()
{
    if (auto *hinweis = finden<QWidget>("Hintpanel"))
        hinweis->hide();
}

void Makrooberflaeche::fortsetzen()
{
    // Starting a timer that is still waiting begins its 100 ms anew, so two calls in quick
    // succession lead to one resume.
    if (auto *timer = finden<QTimer>("Makrotimer"))
        timer->start();
}

void Makrooberflaeche::schrittzurueck()
{
    befehlausfuehren("Undo1");
}

void Makrooberflaeche::schutzstatussetzen()
{
    raumfenster().befehlsstandauffrischen();
}

void Makrooberflaeche::makrozaehlerzeigen()
{
    // The editor shows them (a hidden one too, for its next showing).
    if (TMakroeditor *editor = vorhandenermakroeditor(raumfenster().hauptfenster()))
        editor->zaehleranzeigen();
}

void Makrooberflaeche::quelltextfortschritt(const QString &text)
{
    // Asks only for an editor that already exists: a run started from a menu must not create one
    // just to show progress.
    if (TMakroeditor *editor = vorhandenermakroeditor(raumfenster().hauptfenster()))
        editor->Statuspanel->setText(text);
}

void Makrooberflaeche::editorbeiseite()
{
    if (TMakroeditor *editor = vorhandenermakroeditor(raumfenster().hauptfenster()))
        editor->beiseite();
}

void Makrooberflaeche::editorzurueck()
{
    if (TMakroeditor *editor = vorhandenermakroeditor(raumfenster().hauptfenster()))
        editor->zurueck();
}

void Makrooberflaeche::bildzeigen(const QString &titel, const QString &pfad)
{
    // The picture is loaded before the form is built; a missing or unreadable file gives a null
    // pixmap, and no empty window appears.
    const QPixmap bild(pfad);
    if (bild.isNull())
        return;
    TDuvuvadode form(raumfenster().hauptfenster());
    form.setObjectName(QStringLiteral("Duvuvadode"));
    form.setWindowTitle(titel);
    form.Image1->setPixmap(bild);
    form.Image1->setFixedSize(bild.size());
    formausfuehren(form);
}

bool Makrooberflaeche::massprofilanwenden(const QString &pfad)
{
    try {
        if (!raumfenster().formbereitstellen(QStringLiteral("vermassung")))
            return false;
        // bedarfsform returns a general form, so the cast checks that it really is the dimension
        // dialog.
        auto *dialog = dynamic_cast<TVermassung *>(raumfenster().bedarfsform());
        if (!dialog)
            return false;
        Tprofilanwendung art;
        art.links = -3000;
        art.alsvorgabe = true;
        // The result is kept in a variable so that the main window is activated before returning,
        // whether or not the profile was applied.
        const bool angewendet = dialog->profilanwenden(pfad, art);
        if (QMainWindow *h = raumfenster().hauptfenster())
            h->activateWindow();
        return angewendet;
    } catch (const std::exception &) {
        // A standard exception from the form or the profile becomes a plain false and does not
        // reach the macro.
        return false;
    }
}
