// Small services of the main window: forms made on demand, waiting with the
// message pump, the wait cursor, context-help mode, the help commands and
// the timers that only keep state.
#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <vector>

#include "files/ladenabbruch.h"
#include "files/projektoptionen.h"
#include "files/speicherung.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/notsicherung.h"
#include "layers/duplikatdialog.h"
#include "layers/gruppenauswahl.h"
#include "layers/gruppendialog.h"
#include "layers/mehrfachkopiedialoge.h"
#include "measure/vermassung.h"
#include "platform/formlauf.h"
#include "platform/meldung.h"
#include "platform/uhr.h"
#include "shell/fenster/fenster.h"
#include "shell/fenster/formen.h"
#include "shell/fenster/shellzustand.h"
#include "shell/ansicht/uebersicht.h"
#include "shell/ansicht/zeichenflaeche.h"

namespace {

using Formerzeuger = QWidget *(*)(QWidget *eltern);

template <class F> QWidget *erzeugen(QWidget *eltern) { return new F(eltern); }

struct Bedarfsform
{
    const char *name;
    Formerzeuger erzeugen; // null: a dialog unit registers it (bedarfsformanmelden)
    bool dauerhaft = false; // modeless and long-lived: kept apart, never freed here
    // A form of the start-up table under this name: it lives for the whole
    // run and is never made a second time; the name only finds it.
    const char *startform = nullptr;
};

// The forms made on demand, by lower-case name. "parallelinfos" and every
// other name make none; the rows with a null creator get theirs from their
// dialog's own unit at start-up.
const Bedarfsform bedarfsformvorgaben[] = {
    {"info", nullptr, true, "info"},
    {"zeichnungsstatistik", nullptr},
    {"eigenschaftendialog", nullptr},
    {"druckeinstellungen", nullptr},
    {"ladenabbruch", &erzeugen<TLadenabbruch>},
    {"darstellung", nullptr},
    {"uebersicht", &erzeugen<TUebersicht>, true},
    {"duplikate", &erzeugen<TDuplikate>},
    {"dateikonverter", nullptr},
    {"linien_form", nullptr, true, "linien_form"},
    {"linieninformation", nullptr},
    {"bogeninfo", nullptr},
    {"polygoninfo", nullptr},
    {"bezierinfo", nullptr},
    {"bitmapinfo", nullptr},
    {"gruppeninfo", nullptr},
    {"gruppendialog", &erzeugen<TGruppendialog>},
    {"gruppenauswahl", &erzeugen<Tgruppenauswahl>},
    {"lineardialog", &erzeugen<TLineardialog>},
    {"matrixdialog", &erzeugen<Tmatrixdialog>},
    {"zirkulardialog", &erzeugen<Tzirkulardialog>},
    {"speicherung", &erzeugen<TSpeicherung>},
    {"bilddialog", nullptr},
    {"fangendialog", nullptr},
    {"rasterdialog", nullptr},
    {"projektoptionen", &erzeugen<TProjektoptionen>},
    {"stifte", nullptr},
    {"vermassung", &erzeugen<TVermassung>},
    {"folieneu", nullptr},
    {"folieneu1", nullptr},
    {"planteilneu", nullptr},
    {"planteilneu1", nullptr},
    {"planteile", nullptr},
    {"folien", nullptr},
    {"ftexteditor", nullptr, true, "fTextEditor"},
};

// The table with the creators registered since start-up (bedarfsformanmelden).
std::vector<Bedarfsform> &bedarfsformen()
{
    static std::vector<Bedarfsform> tabelle(std::begin(bedarfsformvorgaben), std::end(bedarfsformvorgaben));
    return tabelle;
}

// The long-lived modeless forms, made once and owned by the main window.
QHash<QString, QPointer<QWidget>> dauerhafteformen;

} // namespace

void bedarfsformanmelden(const char *name, QWidget *(*erzeugen)(QWidget *eltern))
{
    for (Bedarfsform &form : bedarfsformen())
        if (QLatin1String(form.name) == QLatin1String(name)) {
            form.erzeugen = erzeugen;
            return;
        }
    bedarfsformen().push_back({name, erzeugen});
}

bool TFenster::formularbereitstellen(const QString &name)
{
    const QString klein = name.toLower();
    try {
        for (const Bedarfsform &form : bedarfsformen()) {
            if (klein != QLatin1String(form.name) || !form.dauerhaft)
                continue;
            if (form.startform)
                return formsuchen(QString::fromLatin1(form.startform)) != nullptr;
            // A modeless form that may still be shown is never freed here.
            QPointer<QWidget> &bestehend = dauerhafteformen[klein];
            if (!bestehend && form.erzeugen) {
                bestehend = form.erzeugen(this);
                bestehend->setObjectName(klein);
            }
            return !bestehend.isNull();
        }
        delete bedarfsformular_.data();
        bedarfsformular_ = nullptr;
        for (const Bedarfsform &form : bedarfsformen())
            if (klein == QLatin1String(form.name) && form.erzeugen) {
                bedarfsformular_ = form.erzeugen(this);
                bedarfsformular_->setObjectName(klein);
            }
    } catch (const std::exception &) {
        meldungzeigen(QStringLiteral("FATAL ERROR: Can not create Form ") + name, Meldungsart::Keine);
        notsicherungspeichern();
        return false;
    }
    return !bedarfsformular_.isNull();
}

int TFenster::bedarfsformzeigen(const char *name)
{
    if (!formularbereitstellen(QString::fromLatin1(name)))
        return QDialog::Rejected;
    if (auto *dialog = qobject_cast<QDialog *>(bedarfsformular()))
        return formausfuehren(*dialog);
    return QDialog::Rejected;
}

void TFenster::pause(int millisekunden)
{
    if (millisekunden <= 0)
        return;
    const int64_t anfang = laufzeitms();
    while (laufzeitms() - anfang < millisekunden)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TFenster::wartecursor(bool an)
{
    if (an)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    // The new shape shows without a mouse move.
    QCursor::setPos(QCursor::pos());
}

void TFenster::setdummyfocus()
{
    dummy->setFocus();
}

bool hilfemoduspruefen()
{
    return Fenster && Fenster->ToolButton50 && Fenster->ToolButton50->isChecked();
}

void hilfemodusbeenden()
{
    if (!Fenster)
        return;
    Fenster->ToolButton50->setChecked(false);
    Fenster->setCursor(Qt::ArrowCursor);
}

void knopfkontextanschliessen(QAbstractButton &knopf, int tag)
{
    knopf.setProperty("Tag", tag);
    // Pressed comes before the click's own handler.
    QObject::connect(&knopf, &QAbstractButton::pressed, &knopf, [tag] { shell.hilfekontext = tag; });
}

namespace {

// The window's timers; those marked 'an' run from the start.
const struct
{
    QTimer *TFenster::*zeitgeber;
    const char *name;
    int intervall;
    bool an;
    void (TFenster::*handler)();
} zeitgebertabelle[] = {
    {&TFenster::Timer6, "Timer6", 100, true, &TFenster::Timer6Timer},
    {&TFenster::Timer7, "Timer7", 50, false, nullptr},
    {&TFenster::Timer8, "Timer8", 100, true, &TFenster::Timer8Timer},
};

} // namespace

void TFenster::zeitgeberanlegen()
{
    ansicht().zeitgeberanlegen();
    for (const auto &z : zeitgebertabelle) {
        auto *t = new QTimer(this);
        t->setObjectName(QString::fromLatin1(z.name));
        t->setInterval(z.intervall);
        if (z.handler)
            connect(t, &QTimer::timeout, this, z.handler);
        this->*z.zeitgeber = t;
    }
}

void TFenster::zeitgeberstarten()
{
    ansicht().zeitgeberstarten();
    for (const auto &z : zeitgebertabelle)
        z.an ? (this->*z.zeitgeber)->start() : (this->*z.zeitgeber)->stop();
}

void TFenster::zeitgeberanhalten()
{
    if (ansicht_)
        ansicht_->zeitgeberanhalten();
    for (const auto &z : zeitgebertabelle)
        if (QTimer *t = this->*z.zeitgeber)
            t->stop();
}
