/*
 * Keeps the state of the one dialog a macro can have open and moves its values into the macro's
 * variables. Element widgets are entered into a table per kind, and their place there is the
 * number that macros use and that result variables such as "psedit1" carry. A click on a button
 * writes the results and hides the form; hiding is what ends the wait in dialogzeigenundwarten. A
 * stopped run ends that wait too, but is passed on as an error. All functions share the global
 * makrodialog, whose guarded pointers turn null when a widget is deleted.
 */
#include "macro/makrodialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <cmath>

#include "kernel/speicher/meldewege.h"
#include "macro/makrodialogelemente.h"
#include "macro/makrolauf.h"
#include "macro/makrowerte.h"
#include "platform/runden.h"
#include "platform/steuerelemente/fspinedit.h"
#include "platform/zahlen.h"
#include "platform/zustandsanmeldung.h"

TMakrodialog makrodialog;
// Stands after makrodialog because static objects of one unit are constructed in the order they
// are written.
static const Zustandsanmeldung makrodialoganmeldung(makrodialog);

// The guarded pointer does not own the form, so the form is deleted before the assignment drops
// the reference to it. Unlike makrodialogfreigeben this also clears genutzt and the spin edit
// defaults.
void TMakrodialog::zuruecksetzen()
{
    delete makrodialog.data();
    *this = TMakrodialog{};
}

namespace {

// The kind is used directly as an index, so Dialogelement::anzahl must not be passed: it lies one
// past the last table.
std::vector<QPointer<QWidget>> &tabelle(Dialogelement art)
{
    return makrodialog.elemente[size_t(art)];
}

} // namespace

// The limit elementeintragen checks before it counts: with 100 buttons entered, the next one is
// refused.
int32_t elementtabellengroesse(Dialogelement art)
{
    switch (art) {
    case Dialogelement::label: return 1000;
    case Dialogelement::radiobutton: return 200;
    default: return 100;
    }
}

// Only the given word is lowered, which works because the kind words are stored in lower case. On
// failure art keeps its old value.
bool elementartlesen(const QString &wort, Dialogelement &art)
{
    const QString klein = wort.toLower();
    for (int i = 0; i < dialogelementarten; ++i)
        if (klein == QLatin1String(elementartwort(Dialogelement(i)))) {
            art = Dialogelement(i);
            return true;
        }
    return false;
}

// Ends the dialog but keeps what outlives it: the spin edit defaults, the button preset and the
// help file stay as they are.
void makrodialogfreigeben()
{
    TMakrodialog &d = makrodialog;
    // The counts are saved only while there is a dialog. A second call without one would otherwise
    // overwrite them with the zeros set below.
    if (d.dialogoffen == 1 || d.makrodialog)
        d.genutzt = d.anzahl;
    // Deleting the form deletes its child widgets with it, and the guarded pointers in the tables
    // become null.
    delete d.makrodialog.data();
    d.makrodialog = nullptr;
    d.dialogoffen = 0;
    d.livedialogaktiv = 0;
    d.imrahmen = d.impanel = d.panelimrahmen = 0;
    for (auto &t : d.elemente)
        t.clear();
    d.anzahl.fill(0);
}

QWidget *dialogelement(Dialogelement art, int32_t n)
{
    const TMakrodialog &d = makrodialog;
    if (d.dialogoffen == 0 || !d.makrodialog)
        return nullptr;
    const auto &t = d.elemente[size_t(art)];
    // Testing n < 1 first matters: a negative n converted to size_t would be a huge number, and 0
    // would lead to entry -1 below.
    if (n < 1 || size_t(n) > t.size())
        return nullptr;
    return t[size_t(n - 1)].data();
}

int32_t elementegenutzt(Dialogelement art)
{
    const TMakrodialog &d = makrodialog;
    return d.dialogoffen == 1 ? d.anzahl[size_t(art)] : d.genutzt[size_t(art)];
}

// The frame or panel entered last counts as the current one. If its widget is gone the search goes
// on outwards, down to the form, which may itself be null.
QWidget *dialogcontainer()
{
    const TMakrodialog &d = makrodialog;
    const auto letztes = [](Dialogelement art) -> QWidget * {
        const auto &t = makrodialog.elemente[size_t(art)];
        return t.empty() ? nullptr : t.back().data();
    };
    if (d.imrahmen == 1)
        if (QWidget *rahmen = letztes(Dialogelement::frame))
            return rahmen;
    if (d.impanel == 1)
        if (QWidget *panel = letztes(Dialogelement::panel))
            return panel;
    return d.makrodialog.data();
}

// Takes over the widget: after false it is already deleted and the caller must not touch it.
bool elementeintragen(Dialogelement art, QWidget *element)
{
    TMakrodialog &d = makrodialog;
    auto &t = tabelle(art);
    if (d.anzahl[size_t(art)] >= elementtabellengroesse(art)) {
        delete element;
        return false;
    }
    ++d.anzahl[size_t(art)];
    // The table is brought up to the count, not extended by one, because a number may have been
    // used up without an entry. If the count went from 2 to 3 that way, the next button makes it
    // 4, slot 3 stays empty and the button sits in slot 4.
    t.resize(size_t(d.anzahl[size_t(art)]));
    t.back() = element;
    return true;
}

void elementschrift(QWidget *element)
{
    // Different widgets draw their text with different palette roles, so all three are set: labels
    // use WindowText, buttons ButtonText and input fields Text.
    QPalette palette = element->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Text, Qt::black);
    element->setPalette(palette);
    if (makrolauf.werkzeugmakro == 1) {
        QFont schrift(QStringLiteral("Arial"));
        schrift.setPointSize(9);
        schrift.setBold(true);
        element->setFont(schrift);
    }
}

void ergebnisvariablesetzen(const QString &name, const QString &wert)
{
    variablesetzen(name, wert);
}

namespace {

QString nummernname(const char *praefix, int32_t i)
{
    return QString::fromLatin1(praefix) + QString::number(i);
}

// The position (from 1) of the checked button of a radio group, 0 for none.
int32_t radiogruppenwahl(QWidget *gruppe)
{
    int32_t i = 0;
    for (QRadioButton *knopf : gruppe->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly)) {
        ++i;
        if (knopf->isChecked())
            return i;
    }
    return 0;
}

// Gives the number of the sender within its kind, 0 when it belongs to another kind.
int32_t position(Dialogelement art, QWidget *sender)
{
    // Without this test a null sender would match an empty slot, whose pointer is null too.
    if (!sender)
        return 0;
    const auto &t = tabelle(art);
    for (size_t i = t.size(); i-- > 0;)
        if (t[i].data() == sender)
            return int32_t(i + 1);
    return 0;
}

} // namespace

// Serves buttons and image buttons alike: each number is looked up in its own table, so the kind
// that was not clicked gets 0.
void psbuttonClick(QWidget *sender)
{
    TMakrodialog &d = makrodialog;
    if (!d.makrodialog)
        return;
    // A preset number wins over the sender's own place and is not reset here.
    const int32_t knopf = d.knopfvorgabe != 0 ? d.knopfvorgabe : position(Dialogelement::button, sender);
    ergebnisvariablesetzen(QStringLiteral("psbutton"), makroganztext(knopf));
    ergebnisvariablesetzen(QStringLiteral("psimagebutton"), makroganztext(position(Dialogelement::imagebutton, sender)));
    const auto &radio = tabelle(Dialogelement::radiobutton);
    if (!radio.empty()) {
        int32_t letzter = 0;
        // The loop does not stop at the first hit, so with buttons 2 and 5 checked the result is
        // 5.
        for (size_t i = 0; i < radio.size(); ++i)
            if (auto *r = qobject_cast<QRadioButton *>(radio[i].data()); r && r->isChecked())
                letzter = int32_t(i + 1);
        ergebnisvariablesetzen(QStringLiteral("psradiobutton"), makroganztext(letzter));
    }
    // Skips empty slots without closing the gap: if the second edit is gone, the third still
    // writes "psedit3".
    const auto jede = [](Dialogelement art, auto &&schreiben) {
        const auto &t = tabelle(art);
        for (size_t i = 0; i < t.size(); ++i)
            if (QWidget *w = t[i].data())
                schreiben(int32_t(i + 1), w);
    };
    jede(Dialogelement::edit, [](int32_t i, QWidget *w) {
        if (auto *e = qobject_cast<QLineEdit *>(w))
            ergebnisvariablesetzen(nummernname("psedit", i), e->text());
    });
    jede(Dialogelement::spinedit, [](int32_t i, QWidget *w) {
        if (auto *e = qobject_cast<TFSpinEdit *>(w))
            ergebnisvariablesetzen(nummernname("psspinedit", i), makrozahltext(double(e->Value())));
    });
    jede(Dialogelement::checkbox, [](int32_t i, QWidget *w) {
        if (auto *c = qobject_cast<QCheckBox *>(w))
            ergebnisvariablesetzen(nummernname("pscheck", i), booltextbilden(c->isChecked()));
    });
    jede(Dialogelement::combobox, [](int32_t i, QWidget *w) {
        // Qt reports -1 when nothing is chosen, so the macro sees 0 for no choice and 1 for the
        // first entry. The list box below works the same way.
        if (auto *c = qobject_cast<QComboBox *>(w))
            ergebnisvariablesetzen(nummernname("pscombobox", i), makroganztext(c->currentIndex() + 1));
    });
    jede(Dialogelement::listbox, [](int32_t i, QWidget *w) {
        if (auto *l = qobject_cast<QListWidget *>(w))
            ergebnisvariablesetzen(nummernname("pslistbox", i), makroganztext(l->currentRow() + 1));
    });
    jede(Dialogelement::radiogroup, [](int32_t i, QWidget *w) {
        ergebnisvariablesetzen(nummernname("psradiogroup", i), makroganztext(radiogruppenwahl(w)));
    });
    // Hiding comes last because it releases the waiting macro, which then finds its variables
    // already set.
    d.makrodialog->hide();
}

// The waits process the messages themselves instead of running an event loop
// of their own: an event loop returns at once while the application is
// quitting, which would let the macro run on past a dialog it never showed.
void dialogpause()
{
    // The real clock: a test clock that stands still must not hold the wait.
    QElapsedTimer uhr;
    uhr.start();
    // processEvents returns early when nothing is pending, so the loop repeats until a millisecond
    // has passed. The events are processed at least once.
    do
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    while (uhr.elapsed() < 1);
}

namespace {

// A shown window takes the change from its native window: the widget's own
// switch would hide it (it makes the window anew), and a hidden live dialog
// ends its loop.
void obenhalten(QWidget &form, bool oben)
{
    Qt::WindowFlags flags = form.windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, oben);
    // Here the widget's record of the flags and the native window are changed separately, which
    // keeps the window shown. A form that is not visible has nothing to lose and takes the
    // ordinary way.
    if (form.isVisible() && form.windowHandle()) {
        form.overrideWindowFlags(flags);
        form.windowHandle()->setFlags(flags);
    } else {
        form.setWindowFlags(flags);
    }
}

} // namespace

// Without a running live dialog form_ stays null, and the destructor then has nothing to restore.
Livedialogunten::Livedialogunten()
{
    if (makrodialog.livedialogaktiv == 1 && makrodialog.makrodialog) {
        form_ = makrodialog.makrodialog.data();
        obenhalten(*form_, false);
    }
}

Livedialogunten::~Livedialogunten()
{
    // The box may have ended the run and freed the dialog meanwhile.
    if (form_)
        obenhalten(*form_, true);
}

bool dialogzeigenundwarten()
{
    // Guarded because the events processed below may delete the form; the loop tests it before
    // each use.
    QPointer<QDialog> form = makrodialog.makrodialog.data();
    if (!form)
        return true;
    // Set before show(), since changing this flag on a shown widget hides it.
    form->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    form->show();
    // A timer wakes the wait regularly, so that a stop of the run (the stop
    // button, Esc, the editor or the main window closed) is seen between
    // the user's inputs.
    QTimer wecker;
    wecker.start(20);
    while (form && form->isVisible() && !makrolauf.abbruch) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        if (meldewege().fortschritt->escgedrueckt())
            makrolauf.abbruch = 1;
    }
    // Also reached when the stop was already set before the loop. The form is not hidden here; the
    // caller learns of the stop through false.
    if (makrolauf.abbruch) {
        makrolauf.makrofehler = 1;
        return false;
    }
    return true;
}

// With a decimal comma as the locale's separator, ".5" and 2 decimals become ",5", then "0,5",
// then the number 0.5, and the result is "0,50".
QString formatiereZahl(const QString &text, int nachkomma)
{
    QString s = text;
    const QChar eigen = dezimaltrenner();
    const QChar fremd = eigen == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    const qsizetype stelle = s.indexOf(fremd);
    if (stelle >= 0)
        s[stelle] = eigen;
    if (s.startsWith(eigen))
        s.prepend(QLatin1Char('0'));
    if (s.isEmpty())
        s = QStringLiteral("0");
    // The conversion comes before the check of the decimals, so a text that is no number throws
    // even when nachkomma is out of range.
    const double wert = makrozahl(s);
    if (nachkomma < 0 || nachkomma > 3)
        return QString();
    // The nearest value with that many decimals, halves to even as the
    // program rounds everywhere.
    const double faktor = std::pow(10.0, nachkomma);
    // For 0.125 and 2 decimals the product is 12.5, which rounds to the even 12 and gives "0,12".
    const double gerundet = double(runden(wert * faktor)) / faktor;
    QString ergebnis = QString::number(gerundet, 'f', nachkomma);
    // QString::number writes a point whatever the locale, so this yields the comma everywhere.
    ergebnis.replace(QLatin1Char('.'), QLatin1Char(','));
    return ergebnis;
}
