// The status line's readout and the small handlers of the status line and
// the keyboard state.
#include "shell/fenster/statuszeile.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>

#include "files/zeichenhilfeneinstellungen.h"
#include "kernel/speicher/global.h"
#include "shell/fenster/fenster.h"
#include "shell/fenster/shellzustand.h"

// Five readout texts are joined into one status line, and the events around that line and the
// keyboard state are handled. For a readout, the texts in global are cleared, refilled by the
// builders registered in this table, then cut together and painted. Events take another path: one
// filter, set on the status line and on the application, calls the window's handlers. The
// connecting routine needs the status line, the focus field and the second gauge to exist already.
Statusanzeigebildner statusanzeigebildner;

const QString statuszeilenhinweis = QStringLiteral("Zeravin – Zeichnen und Konstruieren");

namespace {

void aufrufen(void (*bildner)())
{
    if (bildner)
        bildner();
}

// The status line's mouse moves and size changes, and the key releases of
// every control of the window (the window previews all keys).
class Statuszeilenfilter : public QObject
{
public:
    explicit Statuszeilenfilter(TFenster &fenster) : QObject(&fenster), fenster_(fenster) {}

protected:
    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        switch (ereignis->type()) {
        case QEvent::MouseMove:
            // The application-wide filter delivers every object's events here, so the target is
            // compared. The status line's own events pass twice, once through each installation,
            // so its handlers must bear repetition.
            if (ziel == fenster_.statusanzeige)
                fenster_.StatuszeileMouseMove();
            break;
        case QEvent::Resize:
            if (ziel == fenster_.statusanzeige)
                fenster_.statusanzeigeResize();
            break;
        case QEvent::KeyRelease: {
            const auto *taste = static_cast<QKeyEvent *>(ereignis);
            // Releases sent to something other than a widget, or to a control in a dialog with its
            // own window, are ignored.
            auto *element = qobject_cast<QWidget *>(ziel);
            // Auto-repeat sends releases while the key is still held.
            if (taste->isAutoRepeat() || !element || element->window() != &fenster_)
                break;
            // Qt reports a released modifier key as still held; it is not.
            Qt::KeyboardModifiers zustand = taste->modifiers();
            // Releasing Shift while Ctrl is held arrives as Shift+Ctrl and becomes Ctrl alone, so
            // FormKeyUp clears shifttaste and keeps strgtaste.
            switch (taste->key()) {
            case Qt::Key_Shift: zustand &= ~Qt::ShiftModifier; break;
            case Qt::Key_Control: zustand &= ~Qt::ControlModifier; break;
            case Qt::Key_Alt: zustand &= ~Qt::AltModifier; break;
            case Qt::Key_Meta: zustand &= ~Qt::MetaModifier; break;
            default: break;
            }
            fenster_.FormKeyUp(zustand);
            break;
        }
        default: break;
        }
        // False lets the event go on to its target; the filter only watches.
        return false;
    }

private:
    TFenster &fenster_;
};

} // namespace

QString statuszeilebilden(const std::array<QString, 5> &texte)
{
    QString zeile;
    // The limit caps the whole line so far and pads nothing, so a short text leaves room to the
    // next: with "abc" first, the line has 8 characters after the blanks, and text 2 may use 37 up
    // to the limit of 45.
    const auto anhaengen = [&zeile](const QString &teil, int grenze) { zeile = (zeile + teil).left(grenze); };
    const QString abstand = QStringLiteral("   ");
    anhaengen(QStringLiteral("  ") + texte[0], 22);
    anhaengen(abstand, 25);
    anhaengen(texte[1], 45);
    anhaengen(abstand, 48);
    anhaengen(texte[2], 68);
    anhaengen(abstand, 71);
    anhaengen(texte[3], 91);
    anhaengen(abstand, 94);
    anhaengen(texte[4], 114);
    return zeile;
}

void statusanzeigesetzen()
{
    const auto &z = zeichenhilfeneinstellungen;
    // With both switches off the line keeps its present text; the entry fields below are still
    // refreshed.
    if (z.koordinatenanzeige != 0 || z.groessenangabenanzeigen == 1) {
        QString *texte[] = {&global.anzeigetext1, &global.anzeigetext2, &global.anzeigetext3, &global.anzeigetext4,
                            &global.anzeigetext5};
        // Builders fill only the texts they need, so old values would otherwise stay in the rest.
        for (QString *text : texte)
            text->clear();
        if (z.koordinatenanzeige == 1)
            aufrufen(statusanzeigebildner.absolut);
        else if (z.koordinatenanzeige == 2)
            aufrufen(statusanzeigebildner.relativ);
        if (z.groessenangabenanzeigen == 1) {
            const uint8_t schritte[] = {global.ersterpunkt, global.zweiterpunkt, global.dritterpunkt,
                                        global.vierterpunkt};
            // The lowest step set to 1 wins: with the second and third both set, only schritt[1]
            // runs. It comes after the coordinate builder and so finds that one's texts in place.
            for (std::size_t i = 0; i < 4; ++i)
                if (schritte[i] == 1) {
                    aufrufen(statusanzeigebildner.schritt[i]);
                    break;
                }
        }
        if (Fenster && Fenster->statusanzeige) {
            Fenster->statusanzeige->setText(statuszeilebilden(
                {global.anzeigetext1, global.anzeigetext2, global.anzeigetext3, global.anzeigetext4,
                 global.anzeigetext5}));
            // setText only schedules painting; repaint shows the line before control returns to
            // the event loop.
            Fenster->statusanzeige->repaint();
        }
    }
    if (!Fenster)
        return;
    const auto *eingabe = Fenster->komponente<QWidget>(QStringLiteral("Koordinateneingabe"));
    // Asks whether the panel is shown within the window, so the fields are also filled while the
    // window itself is hidden.
    if (eingabe && eingabe->isVisibleTo(Fenster))
        aufrufen(statusanzeigebildner.eingabefelderfuellen);
}

void TFenster::statuszeileanschliessen()
{
    auto *filter = new Statuszeilenfilter(*this);
    // Without tracking, moves would arrive only while a mouse button is held.
    statusanzeige->setMouseTracking(true);
    statusanzeige->installEventFilter(filter);
    // Key releases go to whichever control has the focus, so they can be caught only
    // application-wide.
    qApp->installEventFilter(filter);
    QObject::connect(dummy, &QLineEdit::textChanged, this, &TFenster::dummyChange);
    // The focus field is left for another control of the window.
    QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget *alt, QWidget *neu) {
        // Not while the window is taken down (it is no longer the main window then).
        if (Fenster == this && alt && alt == dummy && neu && neu->window() == this)
            dummyExit();
    });
    statusanzeigeResize();
}

void TFenster::StatuszeileMouseMove()
{
    // While the progress gauge is shown, the text is left alone.
    if (Fortschrittsanzeige->isHidden())
        statusanzeige->setText(statuszeilenhinweis);
    // Starting a running timer begins its 100 ms anew, so steady movement over the line puts the
    // refresh off. The timer must have been made by zeitgeberanlegen before.
    Timer6->start();
    shell.oberflaecheaktuell = 1;
}

void TFenster::statusanzeigeResize()
{
    // The gauge is 100 wide with 10 left free at the right edge: a line of 800 by 20 puts it at x
    // 690 with height 18. The height never falls below 1.
    Fortschrittsanzeige2->setGeometry(statusanzeige->width() - 110, 1, 100, std::max(statusanzeige->height() - 2, 1));
}

void TFenster::dummyChange()
{
    // Clearing emits textChanged and enters this handler again; the test ends it there.
    if (!dummy->text().isEmpty())
        dummy->clear();
}

void TFenster::dummyExit()
{
    // This runs inside a Qt signal, and an exception must not travel on through Qt's event
    // handling.
    try {
        const QWidget *aktiv = QApplication::focusWidget();
        if (!aktiv || aktiv->window() != this)
            return;
        meldewege().eingabepanel->letztesxfeldfokussieren();
    } catch (...) {
        // The focus stays where it went.
    }
}

void TFenster::FormKeyUp(Qt::KeyboardModifiers zustand)
{
    // The mask drops bits such as the keypad's; with one left in, Shift would fail the comparisons
    // below and lose its flag.
    const Qt::KeyboardModifiers umschalter =
        zustand & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    shell.tastenumschalter = {};
    // A flag survives only when its modifier is the sole one still held: with Ctrl and Shift both
    // down, all three are cleared. Nothing is set here.
    if (umschalter != Qt::ShiftModifier)
        global.shifttaste = 0;
    if (umschalter != Qt::AltModifier)
        global.alttaste = 0;
    if (umschalter != Qt::ControlModifier)
        global.strgtaste = 0;
    global.tastensperre = 0;
}
