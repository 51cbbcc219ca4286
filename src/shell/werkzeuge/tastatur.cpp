// The key preview of the main window: the modifier flags, Space cycling the
// visible option group, the cancel chain of Esc, and the canvas keys that
// scroll and zoom the view. Menu shortcuts take their keys before.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <cstring>

#include "input/eingabezustand.h"
#include "input/makrowarten.h"
#include "input/werkzeugfamilien.h"
#include "input/werkzeugoptionen.h"
#include "kernel/konstruktion/trimmen.h"
#include "kernel/speicher/befehlsrahmen.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "macro/makrointerpreter.h"
#include "shell/fenster/werkzeugbilder.h"
#include "platform/runden.h"
#include "platform/steuerelemente/rollbalken.h"
#include "shell/ansicht/zeichnungsansicht.h"
#include "shell/fenster/raumfenster.h"
#include "shell/werkzeuge/flaecheneingabe.h"
#include "shell/ansicht/flaechenzustand.h"
#include "shell/fenster/shellzustand.h"
#include "shell/werkzeuge/werkzeugknoepfe.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "shell/werkzeuge/werkzeugstart.h"

namespace {

// The option controls Space cycles, in the order they are tried: the
// variant groups and the two marker buttons, which turn through their shapes.
enum class Umlauf : uint8_t { zwei = 2, drei = 3, bogen, marker };

struct Optionsgruppe
{
    const char *gruppe;
    const char *panel;
    bool nurohnedrittenpunkt; // only while no third point is awaited
    Umlauf umlauf;
};

const Optionsgruppe optionsgruppen[] = {
    {"RadioGroup12", "Linienpanel", false, Umlauf::drei},
    {"ToolButton37", "Linienpanel", false, Umlauf::marker},
    {"ToolButton67", "Hilfslinienpanel", false, Umlauf::marker},
    {"RadioGroup19", "Linienpanel", false, Umlauf::zwei},
    {"RadioGroup10", "Linienpanel", false, Umlauf::zwei},
    {"RadioGroup11", "Linienpanel", false, Umlauf::zwei},
    {"RadioGroup3", "Linienpanel", false, Umlauf::drei},
    {"RadioGroup5", "Linienpanel", true, Umlauf::drei},
    {"RadioGroup20", "Hilfslinienpanel", true, Umlauf::drei},
    {"RadioGroup21", "Hilfslinienpanel", true, Umlauf::zwei},
    {"RadioGroup6", "Linienpanel", false, Umlauf::bogen},
    {"RadioGroup8", "Linienpanel", false, Umlauf::zwei},
    {"RadioGroup7", "Linienpanel", false, Umlauf::zwei},
    {"RadioGroup9", "Linienpanel", false, Umlauf::zwei},
    {"RadioGroup13", "Flaechen1panel", false, Umlauf::zwei},
    {"RadioGroup4", "Flaechen1panel", false, Umlauf::drei},
    {"RadioGroup14", "Flaechen1panel", true, Umlauf::drei},
    {"RadioGroup15", "Flaechen1panel", false, Umlauf::bogen},
    {"RadioGroup16", "Flaechen1panel", false, Umlauf::zwei},
    {"RadioGroup17", "Flaechen1panel", false, Umlauf::zwei},
    {"RadioGroup18", "Flaechen1panel", false, Umlauf::zwei},
};

// The next item of an option group; an arc under construction flips its
// direction at the end point and keeps it while the third point is awaited.
int naechsteroption(int index, Umlauf umlauf)
{
    int wrap = int(umlauf);
    if (umlauf == Umlauf::bogen) {
        if (global.dritterpunkt == 1 || global.vierterpunkt == 1) {
            if (global.vierterpunkt == 1 && index <= 1)
                return 1 - index;
            return index;
        }
        wrap = 3;
    }
    const int neu = index + 1;
    return neu == wrap ? 0 : neu;
}

// The index of the checked radio button of a group (its items in order).
int gewaehlt(const QList<QRadioButton *> &eintraege)
{
    for (int i = 0; i < eintraege.size(); ++i)
        if (eintraege[i]->isChecked())
            return i;
    return 0;
}

bool sichtbar(const QWidget *fenster, const QWidget *element)
{
    return element && element->isVisibleTo(fenster);
}

// Number fields whose value is put back by Esc.
const int gesichertefelder[] = {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 16, 17, 19};

// The canvas keys by direction: -1, 0, 1 horizontally and vertically.
struct Rollrichtung
{
    int dx, dy;
};

bool rollrichtung(int taste, bool ziffernblock, Rollrichtung &richtung)
{
    switch (taste) {
    case Qt::Key_Left: richtung = {-1, 0}; return true;
    case Qt::Key_Right: richtung = {1, 0}; return true;
    case Qt::Key_Up: richtung = {0, -1}; return true;
    case Qt::Key_Down: richtung = {0, 1}; return true;
    default: break;
    }
    if (!ziffernblock)
        return false;
    static const struct
    {
        int taste;
        Rollrichtung richtung;
    } ziffern[] = {{Qt::Key_4, {-1, 0}},  {Qt::Key_6, {1, 0}},  {Qt::Key_8, {0, -1}}, {Qt::Key_2, {0, 1}},
                   {Qt::Key_7, {-1, -1}}, {Qt::Key_9, {1, -1}}, {Qt::Key_1, {-1, 1}}, {Qt::Key_3, {1, 1}}};
    for (const auto &z : ziffern)
        if (z.taste == taste) {
            richtung = z.richtung;
            return true;
        }
    return false;
}

uint8_t pfeiltastenbit(int taste)
{
    switch (taste) {
    case Qt::Key_Left: return 1;
    case Qt::Key_Right: return 2;
    case Qt::Key_Up: return 4;
    case Qt::Key_Down: return 8;
    default: return 0;
    }
}

// Every key-down of the window's controls reaches the window's handler
// first (menu shortcuts have taken theirs before); the arrow keys held are
// kept for the cursor-key timer.
class Tastenvorschau : public QObject
{
public:
    // The preview belongs to the window it is made in; the keys go to the
    // key handlers of the installed window (raumfenster()).
    Tastenvorschau() : QObject(raumfenster().hauptfenster()) {}

protected:
    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        auto *fenster = qobject_cast<QWidget *>(parent());
        if (!fenster)
            return false;
        const QEvent::Type art = ereignis->type();
        // The hidden focus holder wants no key for itself: a menu shortcut
        // (Home, Del, ...) goes to its menu item even though an edit field
        // would otherwise claim the key for its cursor.
        if (art == QEvent::ShortcutOverride)
            return ziel == raumfenster().komponente<QLineEdit>(QStringLiteral("dummy"));
        if (art != QEvent::KeyPress && art != QEvent::KeyRelease)
            return false;
        auto *element = qobject_cast<QWidget *>(ziel);
        if (!element || element->window() != fenster)
            return false;
        const auto *taste = static_cast<QKeyEvent *>(ereignis);
        // A key the receiving control leaves goes on to its parents: only
        // the first delivery counts.
        if (weitergereicht(*taste, element))
            return false;
        const uint8_t bit = pfeiltastenbit(taste->key());
        if (art == QEvent::KeyRelease) {
            if (!taste->isAutoRepeat())
                eingabe.pfeiltastengehalten &= uint8_t(~bit);
            return false;
        }
        eingabe.pfeiltastengehalten |= bit;
        // Memory running out takes what the key did back (befehlsrahmen.h).
        befehlimrahmen([&] {
            tastedruecken(taste->key(), taste->modifiers());
            if (!taste->text().isEmpty())
                tastezeichen();
        });
        return false;
    }

private:
    // The delivery seen last: which event went to which control, and the
    // parent it goes on to (none from the window).
    struct Zustellung
    {
        const QEvent *ereignis = nullptr;
        QPointer<QWidget> weiter;
        QEvent::Type art = QEvent::None;
        int taste = 0;
        Qt::KeyboardModifiers umschalter;
        quint64 zeit = 0;
        bool wiederholt = false;
        quint32 scancode = 0;
        QString text;
    };

    // Whether this delivery carries the key of the last one on to the
    // parent of its control. The event itself travels up, so its address
    // and contents match and the control is the parent the last delivery
    // went on to. A new key may come in the same memory (an event on the
    // stack) with the same contents and time (scripted keys): it begins at
    // the control with the focus, not at the parent the last key was due
    // to reach next. What the focus is meanwhile does not count: a dialog
    // the key opened has moved it.
    bool weitergereicht(const QKeyEvent &taste, QWidget *element)
    {
        const Zustellung &z = letzte_;
        const bool weiter = z.ereignis == &taste && z.weiter == element && z.art == taste.type() &&
                            z.taste == taste.key() && z.umschalter == taste.modifiers() &&
                            z.zeit == taste.timestamp() && z.wiederholt == taste.isAutoRepeat() &&
                            z.scancode == taste.nativeScanCode() && z.text == taste.text();
        letzte_ = {&taste,
                   element->isWindow() ? nullptr : element->parentWidget(),
                   taste.type(),
                   taste.key(),
                   taste.modifiers(),
                   taste.timestamp(),
                   taste.isAutoRepeat(),
                   taste.nativeScanCode(),
                   taste.text()};
        return weiter;
    }

    Zustellung letzte_;
};

} // namespace

void tastaturanschliessen()
{
    if (raumfenster().hauptfenster())
        qApp->installEventFilter(new Tastenvorschau);
}

void tastedruecken(int taste, Qt::KeyboardModifiers umschalter)
{
    shell.tastenumschalter = umschalter;
    const Qt::KeyboardModifiers tasten =
        umschalter & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    global.shifttaste = tasten == Qt::ShiftModifier;
    global.strgtaste = tasten == Qt::ControlModifier;
    global.alttaste = tasten == Qt::AltModifier;
    // GETFKEY of a running macro asks for the function key pressed last.
    if (taste >= Qt::Key_F2 && taste <= Qt::Key_F12)
        funktionstastemerken(taste - Qt::Key_F1 + 1);
    const bool eingabe_ = taste == Qt::Key_Return || taste == Qt::Key_Enter;
    const QWidget *koordinaten = raumfenster().komponente<QWidget>(QStringLiteral("Koordinateneingabe"));
    if (eingabe_ && sichtbar(raumfenster().hauptfenster(), koordinaten)) {
        // Applies the typed coordinates (the panel's OK button).
        if (auto *ok = koordinaten->findChild<QAbstractButton *>(QStringLiteral("Button2")))
            ok->click();
        return;
    }
    // The canvas keys go to the canvas input.
    Flaecheneingabe *ziel = raumfenster().ansicht().Zeichenflaeche->empfaenger;
    if (taste == Qt::Key_Space) {
        if (ziel)
            ziel->leertastenzyklus();
        return;
    }
    if (taste == Qt::Key_Escape) {
        if (ziel)
            ziel->escapekette();
        return;
    }
    // Ctrl+S reaches here only while "Zeichnung &speichern" is greyed (the
    // drawing has no file of its own yet): it asks for a name, as the tool
    // bar's "Speichern" does.
    if (taste == Qt::Key_S && tasten == Qt::ControlModifier && !raumfenster().komponenteaktiv(QStringLiteral("Sichern1"))) {
        raumfenster().zeichnungspeichern();
        return;
    }
    // A modifier key pressed on its own only sets the flags: it does not
    // lock the key that comes with it (Shift+Left scrolls like Left).
    const bool umschalttaste = taste == Qt::Key_Shift || taste == Qt::Key_Control || taste == Qt::Key_Alt ||
                               taste == Qt::Key_Meta || taste == Qt::Key_AltGr;
    const QWidget *fokusfeld = raumfenster().komponente<QWidget>(QStringLiteral("dummy"));
    if (!umschalttaste && fokusfeld && fokusfeld->hasFocus() && global.tastensperre == 0 && ziel)
        ziel->flaechentaste(taste, umschalter.testFlag(Qt::KeypadModifier));
}

void tastezeichen()
{
    const QWidget *fokusfeld = raumfenster().komponente<QWidget>(QStringLiteral("dummy"));
    if (!fokusfeld || !fokusfeld->hasFocus())
        return;
    const QPoint position = QCursor::pos();
    eingabe.mauspositionx = position.x();
    eingabe.mauspositiony = position.y();
}

void TFlaecheneingabe::leertastenzyklus()
{
    for (const Optionsgruppe &o : optionsgruppen) {
        if (o.umlauf == Umlauf::marker) {
            markerweiterschalten(o.gruppe);
            continue;
        }
        const auto *gruppe = raumfenster().komponente<QWidget>(QString::fromLatin1(o.gruppe));
        if (!sichtbar(raumfenster().hauptfenster(), gruppe) ||
            !sichtbar(raumfenster().hauptfenster(), raumfenster().komponente<QWidget>(QString::fromLatin1(o.panel))))
            continue;
        if (o.nurohnedrittenpunkt && global.dritterpunkt != 0)
            continue;
        const QList<QRadioButton *> eintraege = gruppe->findChildren<QRadioButton *>();
        if (eintraege.isEmpty())
            continue;
        const int neu = std::min<int>(naechsteroption(gewaehlt(eintraege), o.umlauf), int(eintraege.size()) - 1);
        // Clicking selects the item and runs the group's handler, which
        // picks the matching tool variant.
        eintraege[neu]->click();
    }
}

void TFlaecheneingabe::markerweiterschalten(const char *knopfname)
{
    // The button's image is the marker shape the tool takes.
    const struct
    {
        const char *knopf;
        uint16_t werkzeug;
        const char *panel;
        int16_t *bild;
        int erstes, letztes;
    } marker[] = {{"ToolButton37", 54, "Linienpanel", &global.markerbildindex, 31, 39},
                  {"ToolButton67", 817, "Hilfslinienpanel", &global.hilfsmarkerbildindex, 13, 21}};
    for (const auto &m : marker) {
        if (std::strcmp(m.knopf, knopfname) != 0 || global.funktion != m.werkzeug ||
            !sichtbar(raumfenster().hauptfenster(), raumfenster().komponente<QWidget>(QString::fromLatin1(m.panel))))
            continue;
        auto *knopf = raumfenster().komponente<QToolButton>(QString::fromLatin1(m.knopf));
        if (!knopf)
            continue;
        int bild = knopf->property("ImageIndex").toInt() + 1;
        if (bild > m.letztes)
            bild = m.erstes;
        knopfbildsetzen(*knopf, bild, QStringLiteral("m%1").arg(bild - m.erstes).toLatin1().constData());
        *m.bild = static_cast<int16_t>(bild);
        knopf->setChecked(true);
    }
}

void TFlaecheneingabe::escapekette()
{
    if (shell.feldeingabeaktiv == 1) {
        for (int n : gesichertefelder) {
            QWidget *feld = raumfenster().komponente<QWidget>(QStringLiteral("FSpinEdit%1").arg(n));
            if (feld && feld->hasFocus()) {
                feld->setProperty("Value", werkzeugoptionen.zahlenfeldwerte[n - 1]);
                break;
            }
        }
        shell.feldeingabeaktiv = 0;
        raumfenster().fokusabgeben();
        return;
    }
    // The transform panels' cancel buttons.
    static const char *const panels[][2] = {{"Drehpanel", "SpeedButton24"},
                                            {"Verschiebenpanel", "SpeedButton26"},
                                            {"Skalierenpanel", "SpeedButton28"},
                                            {"Spiegelnpanel", "SpeedButton30"}};
    for (const auto &p : panels) {
        if (!sichtbar(raumfenster().hauptfenster(), raumfenster().komponente<QWidget>(QString::fromLatin1(p[0]))))
            continue;
        if (auto *abbrechen = raumfenster().komponente<QAbstractButton>(QString::fromLatin1(p[1])))
            abbrechen->click();
        global.gummibandx = -1.0;
        global.gummibandy = -1.0;
        return;
    }
    if (eingabe.kontextmenuoffen == 1) {
        eingabe.kontextmenuoffen = 0;
        return;
    }
    if (global.ersterpunkt == 1 && (global.funktion == 801 || global.funktion == 800))
        familienwerkzeugbeenden(Werkzeugfamilie::zeichen);
    if (global.funktion != 39 && trimmen.werkzeugauswahlanzahl == 0 && global.ersterpunkt == 1)
        pfeilaktiv();
    switch (global.funktion) {
    case 25:
    case 39: familienwerkzeugbeenden(Werkzeugfamilie::zeichen); break;
    case 311: familienwerkzeugbeenden(Werkzeugfamilie::mess); break;
    case 9:
    case 35: familienwerkzeugbeenden(Werkzeugfamilie::flaechen); break;
    case 702: familienwerkzeugbeenden(Werkzeugfamilie::wand); break;     // wandwerkzeugbeenden
    case 107: familienwerkzeugbeenden(Werkzeugfamilie::pfeil); break;    // pfeilwerkzeugbeenden
    default:
        clr();
        global.ersterpunkt = 1;
        if (trimmen.werkzeugauswahlanzahl > 0) {
            ansicht_.Figurzeichnen();
            trimmen.werkzeugauswahlanzahl = 0;
        }
        break;
    }
    // Esc may have finished a chain or an area.
    autosavenacheingabe();
}

void TFlaecheneingabe::flaechentaste(int taste, bool ziffernblock)
{
    global.tastensperre = 1;
    const QPoint position = QCursor::pos();
    eingabe.mauspositionx = position.x();
    eingabe.mauspositiony = position.y();
    const int sx = rollschritt(ansicht_.Zeichenflaeche->width());
    const int sy = rollschritt(ansicht_.Zeichenflaeche->height());
    meldewege().fortschritt->pause(100);
    Rollrichtung r{};
    if (rollrichtung(taste, ziffernblock, r)) {
        global.mausstopp = 1;
        if (r.dx != 0)
            ansicht_.hscrollbar->positionsetzen(ansicht_.hscrollbar->position() + r.dx * sx);
        if (r.dy != 0)
            ansicht_.vscrollbar->positionsetzen(ansicht_.vscrollbar->position() + r.dy * sy);
        return;
    }
    if (ziffernblock) {
        switch (taste) {
        case Qt::Key_0: global.mausstopp = 1; ansicht_.alleszeigen(true); return;
        case Qt::Key_Plus:
            global.mausstopp = 1;
            ansicht_.ansichtvergroessern();
            ansicht_.cursorclip(true);
            return;
        case Qt::Key_Minus: global.mausstopp = 1; ansicht_.ansichtverkleinern(); return;
        case Qt::Key_Asterisk: global.mausstopp = 1; ansicht_.mauspunktvergroessern(1.414); return;
        case Qt::Key_Slash: global.mausstopp = 1; ansicht_.mauspunktverkleinern(1.414); return;
        default: break;
        }
    }
    switch (taste) {
    case Qt::Key_F8:
        // A macro moving a symbol hangs it at the next grip; its own
        // reference point (5) stays.
        if (global.funktion == 39 && makrowarten.makrosymbolverschieben == 1 && makrowarten.makrosymbolanker != 5) {
            uint16_t &anker = makrowarten.makrosymbolanker;
            anker = anker >= 4 ? 0 : anker + 1;
            ansicht_.Figurzeichnen();
        }
        if (global.funktion == 119) {
            // The drag preview goes (pfeilvorschau2zeichnen of the pointer
            // family), then comes back hanging at the next grip.
            familienvorschauloeschen(Werkzeugfamilie::pfeil); // pfeilvorschauloeschen
            global.gummibandx = -1.0;
            global.gummibandy = -1.0;
            eingabe.griffwechsel = 1;
            ZeichenflaecheMouseMove({shell.tastenumschalter, {}, false}, flaeche.mausx, flaeche.mausy);
        }
        break;
    case Qt::Key_PageUp:
        if (QAction *a = raumfenster().befehl(QStringLiteral("NchsterPlanteil1")))
            a->trigger();
        break;
    case Qt::Key_PageDown:
        if (QAction *a = raumfenster().befehl(QStringLiteral("VorherigerPlanteil1")))
            a->trigger();
        break;
    default: break;
    }
}
