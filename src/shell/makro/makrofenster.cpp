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
#include "shell/fenster/fenster.h"
#include "shell/makro/makroeditor.h"

namespace {

template <class T> T *finden(TFenster &f, const char *name)
{
    return f.komponente<T>(QString::fromLatin1(name));
}

} // namespace

void makrofensteranlegen(TFenster &f)
{
    QStatusBar *status = f.statusBar();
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
    QObject::connect(abbruch, &QToolButton::clicked, &f, [] { makroabbrechen(); });
    reihe->addWidget(abbruch);
    status->addWidget(panel);
    panel->hide();

    auto *hinweis = new QLabel(status);
    hinweis->setObjectName(QStringLiteral("Hintpanel"));
    QFont schrift(QStringLiteral("Microsoft Sans Serif"));
    schrift.setPixelSize(12);
    schrift.setBold(true);
    hinweis->setFont(schrift);
    hinweis->setAutoFillBackground(true);
    hinweis->setBackgroundRole(QPalette::ToolTipBase);
    hinweis->setForegroundRole(QPalette::ToolTipText);
    hinweis->setContentsMargins(8, 0, 8, 0);
    status->addWidget(hinweis);
    hinweis->hide();

    // The resume after the click a macro waited for, 100 ms later, out of
    // the click's own handling.
    auto *timer = new QTimer(&f);
    timer->setObjectName(QStringLiteral("Makrotimer"));
    timer->setSingleShot(true);
    timer->setInterval(100);
    QObject::connect(timer, &QTimer::timeout, &f, [] { makrofortsetzen(); });
}

void Makrooberflaeche::makrolaufanzeigen(bool werkzeugmakro)
{
    if (auto *panel = finden<QWidget>(*fenster_, "Makropanel"))
        panel->setVisible(!werkzeugmakro);
    meldewege().werkzeugknoepfe->panelmodussetzen(true);
}

void Makrooberflaeche::makrolaufbeenden()
{
    if (auto *hinweis = finden<QWidget>(*fenster_, "Hintpanel"))
        hinweis->hide();
    meldewege().werkzeugknoepfe->panelmodussetzen(false);
    if (auto *panel = finden<QWidget>(*fenster_, "Makropanel"))
        panel->hide();
}

void Makrooberflaeche::hinweiszeigen(const QString &text)
{
    if (auto *hinweis = finden<QLabel>(*fenster_, "Hintpanel")) {
        hinweis->setText(text);
        hinweis->show();
    }
}

void Makrooberflaeche::hinweisverbergen()
{
    if (auto *hinweis = finden<QWidget>(*fenster_, "Hintpanel"))
        hinweis->hide();
}

void Makrooberflaeche::fortsetzen()
{
    if (auto *timer = finden<QTimer>(*fenster_, "Makrotimer"))
        timer->start();
}

void Makrooberflaeche::schrittzurueck()
{
    fenster_->ToolButton21Click();
}

void Makrooberflaeche::schutzstatussetzen()
{
    fenster_->fixstatus();
}

void Makrooberflaeche::makrozaehlerzeigen()
{
    // The editor shows them (a hidden one too, for its next showing).
    if (TMakroeditor *editor = vorhandenermakroeditor(fenster_))
        editor->zaehleranzeigen();
}

void Makrooberflaeche::quelltextfortschritt(const QString &text)
{
    if (TMakroeditor *editor = vorhandenermakroeditor(fenster_))
        editor->Statuspanel->setText(text);
}

void Makrooberflaeche::editorbeiseite()
{
    if (TMakroeditor *editor = vorhandenermakroeditor(fenster_))
        editor->beiseite();
}

void Makrooberflaeche::editorzurueck()
{
    if (TMakroeditor *editor = vorhandenermakroeditor(fenster_))
        editor->zurueck();
}

void Makrooberflaeche::bildzeigen(const QString &titel, const QString &pfad)
{
    const QPixmap bild(pfad);
    if (bild.isNull())
        return;
    TDuvuvadode form(fenster_);
    form.setObjectName(QStringLiteral("Duvuvadode"));
    form.setWindowTitle(titel);
    form.Image1->setPixmap(bild);
    form.Image1->setFixedSize(bild.size());
    formausfuehren(form);
}

bool Makrooberflaeche::massprofilanwenden(const QString &pfad)
{
    try {
        if (!formularbereitstellen(*fenster_, QStringLiteral("vermassung")))
            return false;
        auto *dialog = dynamic_cast<TVermassung *>(fenster_->bedarfsformular());
        if (!dialog)
            return false;
        Tprofilanwendung art;
        art.links = -3000;
        art.alsvorgabe = true;
        const bool angewendet = dialog->profilanwenden(pfad, art);
        fenster_->activateWindow();
        return angewendet;
    } catch (const std::exception &) {
        return false;
    }
}
