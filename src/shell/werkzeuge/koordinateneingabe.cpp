/*
 * Lets the user type points, radii and angles in a panel over the canvas instead of clicking them.
 * Typing in a field runs eingabevorschauzeigen, which writes the values into the shared global
 * state and calls the tool's move routine; OK runs ApplyCoordinateEntry, which writes the same
 * state and then sets the point through the tool's family. Both work in drawing units first and
 * convert to window pixels through origin and zoom. erwarteterschritt() selects the point group,
 * and eingabepanelbeschriften must follow a change of step or mode, because the other methods read
 * field visibility from what it set.
 */
#include "shell/werkzeuge/koordinateneingabe.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <cmath>

#include "geometrie/schnitt.h"
#include "geometrie/winkel.h"
#include "input/werkzeugoptionen.h"
#include "input/werkzeugtabelle.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/konstruktion/kreisdreipunkte.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/ausdruck.h"
#include "platform/leinwand.h"
#include "platform/meldung.h"
#include "platform/steuerelemente/fspinedit.h"
#include "platform/steuerelemente/zahlfeldauswertung.h"
#include "shell/ansicht/flaechenzustand.h"
#include "shell/ansicht/zeichnungsansicht.h"
#include "shell/fenster/koordinatenanzeige.h"
#include "shell/fenster/shellzustand.h"
#include "shell/fenster/raumfenster.h"
#include "shell/fenster/statuszeile.h"
#include "shell/werkzeuge/flaecheneingabe.h"
#include "shell/werkzeuge/werkzeugstart.h"
#include "tools/konstrfunktionen.h"

namespace {

constexpr int eingabehilfethema = 10712;
// Range used when a field is left. ApplyCoordinateEntry clamps again to its own range for lengths
// or angles.
constexpr double feldgrenze = 10000000.0;
const QString nurmaus = QStringLiteral("Eingabe nur mit der Maus");

// Not an owner: the drawing surface is the panel's parent and deletes it, and the destroyed
// handler in koordinateneingabeanlegen resets this pointer.
Koordinateneingabe *panel_ = nullptr;

// Tools whose third group holds two angles instead of a point. They use its fields in two separate
// steps: the start angle in step 3 and the end angle in step 4.
bool bogenwerkzeug(int f)
{
    return werkzeugin(static_cast<uint16_t>(f), {5, 6, 11, 12, 19, 21});
}

// isVisibleTo looks at the hidden states up to the window, so the answer does not depend on
// whether the window itself is on screen.
bool bedienbar(const QWidget *feld, const QWidget *gruppe)
{
    return feld->isVisibleTo(feld->window()) && feld->isEnabled() && gruppe->isVisibleTo(gruppe->window());
}

void fokus(QWidget *feld)
{
    if (feld)
        feld->setFocus(Qt::OtherFocusReason);
}

void eingabefeldfreigeben(QLineEdit *feld)
{
    feld->setEnabled(true);
    QPalette p = feld->palette();
    // Without a colour group the colour applies to the active, inactive and disabled states
    // together, so this removes the locked colour as well as the focus colour.
    p.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
    feld->setPalette(p);
}

void eingabefeldsperren(QLineEdit *feld)
{
    feld->setEnabled(false);
    // Disabling a field that has the focus makes it lose the focus, and feldverlassen then changes
    // its palette. The palette is therefore fetched only after setEnabled.
    QPalette p = feld->palette();
    p.setColor(QPalette::Disabled, QPalette::Base, QApplication::palette().color(QPalette::Button));
    feld->setPalette(p);
}

// User-unit value of a typed length (v / f / s) in drawing units.
double zeichnungslaenge(double wert)
{
    // With a unit factor of 10 and a display scale of 2, a typed 100 becomes 100 / 10 / 2 = 5
    // drawing units.
    return wert / global.einheitenfaktor / anzeigemassstab();
}

// Value of a field as evaluated (separator fitted, expression computed,
// clamped and written back).
double feldwert(QLineEdit *feld, double minimum, double maximum)
{
    // This rewrites the text in the field, so the function suits a confirmed entry. The preview
    // uses eingabefeldlesen, which leaves the typing alone.
    eingabefeldauswerten(feld, minimum, maximum);
    QString text = feld->text();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool gut = false;
    const double wert = text.toDouble(&gut);
    return gut ? std::clamp(wert, minimum, maximum) : 0.0;
}

// Tools 200, 201, 805: the second construction point at distance d (drawing
// units) from the foot point, in the direction from the foot point to the
// previous second point (the turned x axis when they coincide).
void abstandsetzen(double d)
{
    auto &g = global;
    float w = 0.0f;
    linienwinkelberechnen(konstr.fusspunktx, konstr.fusspunkty, g.messpunkt2x, g.messpunkt2y, w);
    g.startwinkel = w;
    // Adding 90 degrees turns the sine into the x part and the cosine into the y part. With w = 0
    // and axes not turned, a is 90, so the point lies d to the right of the foot point; a negative
    // d puts it on the opposite side.
    const float a = w + 90.0f + g.achsenwinkel;
    g.messpunkt2x = konstr.fusspunktx + d * sinusberechnen(a);
    g.messpunkt2y = konstr.fusspunkty + d * kosinusberechnen(a);
}

// The number in a field without changing the field: an empty text, "0" and
// "-" are 0; either separator, an expression, a text that is no number 0;
// clamped.
double eingabefeldlesen(const QLineEdit *feld, double minimum, double maximum)
{
    QString text = feld->text().trimmed();
    // A lone minus is what the field holds while a negative number is being typed, so it counts as
    // 0 and the preview goes on without an error.
    if (text.isEmpty() || text == QStringLiteral("0") || text == QStringLiteral("-"))
        return 0.0;
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    double wert = 0.0;
    if (!ausdruckberechnen(text, wert))
        return 0.0;
    return std::clamp(wert, minimum, maximum);
}

// A field whose text is neither empty nor "-" nor a number or expression:
// the user is told, the field is marked and keeps the focus.
bool feldlesbar(QLineEdit *feld, const QString &name)
{
    QString text = feld->text().trimmed();
    // An empty field and a lone minus pass the check, since both are read as 0 later.
    if (text.isEmpty() || text == QStringLiteral("-"))
        return true;
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    double wert = 0.0;
    if (ausdruckberechnen(text, wert))
        return true;
    meldungzeigen(QStringLiteral("Ungültige Eingabe im Feld \"%1\": \"%2\" ist keine Zahl.").arg(name, feld->text()),
                  Meldungsart::Fehler);
    // Done after the message, so that the user returns to the field with its text selected and the
    // next key replaces it.
    feld->setFocus(Qt::OtherFocusReason);
    feld->selectAll();
    return false;
}

} // namespace

// A typed point group as a drawing point: about the origin, or about the
// cursor point when relative; cartesian along the turned axes, or polar.
void eingabepunktumrechnen(double u, double v, bool relativ, bool polar, double &x, double &y)
{
    // The cursor point is kept in canvas pixels and is multiplied by the zoom to give drawing
    // units, the unit of the zero point and of the result.
    const double bx = relativ ? global.cursorx * global.zoomfaktor : global.nullpunktx;
    const double by = relativ ? global.cursory * global.zoomfaktor : global.nullpunkty;
    const float theta = global.achsenwinkel;
    if (!polar) {
        const double dx = zeichnungslaenge(u);
        // Typed y values grow upwards while the drawing's y grows downwards, hence the sign.
        const double dy = -zeichnungslaenge(v);
        if (theta == 0.0f) {
            x = bx + dx;
            y = by + dy;
        } else {
            // With the axes turned by 90 degrees, dx = 10 and dy = 0 give x = bx and y = by - 10:
            // the typed x axis then points straight up.
            const double c = kosinusberechnen(theta), s = sinusberechnen(theta);
            x = bx + dx * c + dy * s;
            y = by + dy * c - dx * s;
        }
    } else {
        const double d = zeichnungslaenge(u);
        // The typed angle counts from the turned x axis, in degrees. With axes not turned, a
        // distance of 10 at 90 degrees gives y = by - 10, straight above the base point.
        const float phi = static_cast<float>(v + theta);
        x = bx + d * kosinusberechnen(phi);
        y = by - d * sinusberechnen(phi);
    }
}

// Builds the panel hidden as a child of the drawing surface. The controls belong to the panel or
// to its group boxes, so they are deleted with it.
Koordinateneingabe::Koordinateneingabe(TZeichnungsansicht &ansicht) : QFrame(ansicht.Zeichenbereich), ansicht_(ansicht)
{
    setObjectName(QStringLiteral("Koordinateneingabe"));
    setFrameShape(QFrame::StyledPanel);
    resize(700, 74);
    const auto feld = [this](QGroupBox *gruppe, const char *name, int y) {
        auto *f = new QLineEdit(QStringLiteral("0"), gruppe);
        f->setObjectName(QString::fromLatin1(name));
        f->setGeometry(28, y, 60, 21);
        // The panel watches its fields itself: entering, leaving and key presses arrive in
        // eventFilter.
        f->installEventFilter(this);
        // Typing previews the tool's rubber band; the program's own filling
        // (the field has no focus then) does not.
        connect(f, &QLineEdit::textChanged, this, [this, f] {
            if (f->hasFocus()) {
                eingabevorschauzeigen();
                // Paints the typed character at once, instead of waiting for the next paint event
                // after the preview.
                f->repaint();
            }
        });
        return f;
    };
    const auto beschriftung = [](QGroupBox *gruppe, const char *name, const char *text, int y) {
        auto *l = new QLabel(QString::fromLatin1(text), gruppe);
        l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setGeometry(0, y, 26, 21);
        return l;
    };
    const auto box = [this](QGroupBox *gruppe, const char *name, const QString &text, int y, bool an) {
        auto *b = new QCheckBox(text, gruppe);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(92, y, 66, 21);
        // A click on the box leaves the focus in the field, so switching the mode does not by
        // itself run feldverlassen.
        b->setFocusPolicy(Qt::NoFocus);
        b->setChecked(an);
        // clicked fires for the user's clicks only, so a setChecked from the program does not
        // relabel the panel.
        connect(b, &QCheckBox::clicked, this, [this, b] { CheckBox1Click(b); });
        return b;
    };
    const auto maus = [](QGroupBox *gruppe, const char *name) {
        auto *l = new QLabel(nurmaus, gruppe);
        l->setObjectName(QString::fromLatin1(name));
        l->move(8, 19);
        l->adjustSize();
        // The mouse-only note lies where the fields are. eingabepanelbeschriften shows it only
        // when it hides them.
        l->hide();
        return l;
    };
    const auto gruppe = [this](const char *name, const char *titel, int links) {
        auto *g = new QGroupBox(QString::fromUtf8(titel), this);
        g->setObjectName(QString::fromLatin1(name));
        // The groups are placed 164 pixels apart, at 4, 168 and 332, and the OK and cancel buttons
        // follow at 496.
        g->setGeometry(links, 4, 159, 65);
        return g;
    };
    GroupBox1 = gruppe("GroupBox1", "1.) Erster Punkt", 4);
    GroupBox2 = gruppe("GroupBox2", "2.) Zweiter Punkt", 168);
    GroupBox3 = gruppe("GroupBox3", "3.) Dritter Punkt", 332);
    x1eingabe = feld(GroupBox1, "x1eingabe", 16);
    y1eingabe = feld(GroupBox1, "y1eingabe", 40);
    x2eingabe = feld(GroupBox2, "x2eingabe", 16);
    y2eingabe = feld(GroupBox2, "y2eingabe", 40);
    x3eingabe = feld(GroupBox3, "x3eingabe", 16);
    y3eingabe = feld(GroupBox3, "y3eingabe", 40);
    Label17 = beschriftung(GroupBox1, "Label17", "x1:", 16);
    Label18 = beschriftung(GroupBox1, "Label18", "y1:", 40);
    Label19 = beschriftung(GroupBox2, "Label19", "x2:", 16);
    Label20 = beschriftung(GroupBox2, "Label20", "y2:", 40);
    Label21 = beschriftung(GroupBox3, "Label21", "x3:", 16);
    Label22 = beschriftung(GroupBox3, "Label22", "y3:", 40);
    CheckBox1 = box(GroupBox1, "CheckBox1", QStringLiteral("&relativ"), 14, true);
    CheckBox3 = box(GroupBox1, "CheckBox3", QStringLiteral("&polar"), 38, false);
    CheckBox4 = box(GroupBox2, "CheckBox4", QStringLiteral("r&elativ"), 14, true);
    CheckBox5 = box(GroupBox2, "CheckBox5", QStringLiteral("p&olar"), 38, false);
    CheckBox6 = box(GroupBox3, "CheckBox6", QStringLiteral("re&lativ"), 14, true);
    CheckBox7 = box(GroupBox3, "CheckBox7", QStringLiteral("pol&ar"), 38, false);
    Label3 = maus(GroupBox1, "Label3");
    Label4 = maus(GroupBox2, "Label4");
    Label23 = maus(GroupBox3, "Label23");
    Button2 = new QPushButton(QStringLiteral("OK"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setToolTip(QStringLiteral("OK"));
    Button2->setDefault(true);
    Button2->setGeometry(496, 8, 25, 25);
    BitBtn2 = new QPushButton(QStringLiteral("X"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setToolTip(QStringLiteral("Abbrechen"));
    BitBtn2->setGeometry(496, 38, 25, 25);
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    installEventFilter(this);
    // Without tracking, the moves over the panel would arrive only while a mouse button is held.
    setMouseTracking(true);
    hide();
}

// Steps 3 and 4 share the third group: step 4 is the end angle of an arc tool, which has a field
// of its own. Any other step gives null.
QLineEdit *Koordinateneingabe::schrittfeld(int schritt) const
{
    switch (schritt) {
    case 1: return x1eingabe;
    case 2: return x2eingabe;
    case 3: return x3eingabe;
    case 4: return y3eingabe;
    default: return nullptr;
    }
}

// Only observes: every path returns false, so the fields and the panel still handle their events
// themselves.
bool Koordinateneingabe::eventFilter(QObject *ziel, QEvent *ereignis)
{
    if (ziel == this) {
        if (ereignis->type() == QEvent::MouseMove) {
            // As over the other panels: the interface refresh follows.
            if (QTimer *zeitgeber = befehlsstandzeitgeber())
                zeitgeber->start();
            shell.oberflaecheaktuell = 1;
        }
        return false;
    }
    auto *feld = qobject_cast<QLineEdit *>(ziel);
    if (!feld)
        return false;
    switch (ereignis->type()) {
    case QEvent::FocusIn: feldbetreten(feld); break;
    case QEvent::FocusOut: feldverlassen(feld); break;
    case QEvent::KeyPress:
        // An upper-case Q in the first field confirms too; it is typed afterwards.
        if (feld == x1eingabe && static_cast<QKeyEvent *>(ereignis)->text() == QStringLiteral("Q"))
            Button2Click();
        break;
    default: break;
    }
    return false;
}

// While a field is being edited the window's shortcuts are blocked, so that typed characters reach
// the field. Leaving the field does not release them; OK, cancel and the panel's switch do.
void Koordinateneingabe::feldbetreten(QLineEdit *feld)
{
    raumfenster().kurzbefehlesperren(true);
    QPalette p = feld->palette();
    p.setColor(QPalette::Base, QColor(0, 255, 255));
    feld->setPalette(p);
}

void Koordinateneingabe::feldverlassen(QLineEdit *feld)
{
    QPalette p = feld->palette();
    // Only the active and inactive colours are reset. The disabled colour belongs to
    // eingabefeldsperren and must stay as that function sets it.
    p.setColor(QPalette::Active, QPalette::Base, QApplication::palette().color(QPalette::Base));
    p.setColor(QPalette::Inactive, QPalette::Base, QApplication::palette().color(QPalette::Base));
    feld->setPalette(p);
    // Evaluates the text and writes the result back. The field no longer has the focus, so the
    // changed text starts no preview.
    eingabefeldauswerten(feld, -feldgrenze, feldgrenze);
    // The new focus owner is already known at this point. Nothing is redirected when no widget has
    // the focus, when one of the two buttons was chosen or when the field itself has it.
    QWidget *neu = QApplication::focusWidget();
    if (!neu || neu == Button2 || neu == BitBtn2 || neu == feld)
        return;
    // The focus stays within the step's fields and goes to OK when the step
    // has a single field.
    if (feld == y1eingabe && bedienbar(x1eingabe, GroupBox1))
        fokus(x1eingabe);
    else if (feld == y2eingabe && bedienbar(x2eingabe, GroupBox2))
        fokus(x2eingabe);
    else if (feld == y3eingabe) {
        // With a third point both fields are open and the focus goes round to x3. In the end-angle
        // step of an arc x3 is locked, so the focus goes to OK instead.
        if (bedienbar(x3eingabe, GroupBox3))
            fokus(x3eingabe);
        if (x3eingabe->isHidden() || !x3eingabe->isEnabled())
            fokus(Button2);
    } else if (feld == x2eingabe && (y2eingabe->isHidden() || !y2eingabe->isEnabled()))
        fokus(Button2);
    else if (feld == x3eingabe && (y3eingabe->isHidden() || !y3eingabe->isEnabled()))
        fokus(Button2);
}

void Koordinateneingabe::ToolButton83Click()
{
    if (hilfemoduspruefen()) {
        raumfenster().hilfethemazeigen(eingabehilfethema);
        // The click has already toggled the checkable button, although help mode leaves the panel
        // as it was. This brings the button back in line with the panel.
        if (ToolButton83)
            ToolButton83->setChecked(!isHidden());
        return;
    }
    // The F2 action comes here too and does not toggle the button, so each branch sets the
    // button's state itself.
    if (isHidden()) {
        if (ToolButton83)
            ToolButton83->setChecked(true);
        Tastatureingabeeinblenden();
        eingabepanelbeschriften();
    } else {
        if (ToolButton83)
            ToolButton83->setChecked(false);
        hide();
        // While the panel is open, eingabepanelbeschriften sets this from the flag of the current
        // step; closing ends keyboard entry altogether.
        global.tastatureingabe = 0;
        ansicht_.FormResize();
    }
    // The pair -1 / -1 means that no rubber band is pending. KoordinateneingabeExit tests exactly
    // for these values.
    global.gummibandx = -1.0;
    global.gummibandy = -1.0;
    global.mausstopp = 1;
    raumfenster().kurzbefehlesperren(false);
}

void Koordinateneingabe::Tastatureingabanaus1Click()
{
    ToolButton83Click();
    // In help mode ToolButton83Click returns before its own reset, so this one still takes effect.
    global.gummibandx = -1.0;
    global.gummibandy = -1.0;
}

void Koordinateneingabe::Tastatureingabeeinblenden()
{
    show();
    // The panel shares its parent with the surface's other children and must be lifted above them
    // to be seen.
    raise();
    if (flaeche.cursormodus == 1)
        meldewege().zeichnung->cursorclip(false);
    ansicht_.FormResize();
}

namespace {

struct Beschriftung
{
    QString g1, g2, g3;       // prompts; empty: the group is hidden
    bool m1 = false, m2 = false, m3 = false; // mouse only
};

// Chooses prompts by tool number, and the first match wins. A tool that is not listed gets a
// single mouse-only group, so nothing can be typed for it.
Beschriftung beschriftungfuer(int f)
{
    const auto in = [f](std::initializer_list<uint16_t> n) { return werkzeugin(static_cast<uint16_t>(f), n); };
    const QString mitte = QStringLiteral("1.) Mittelpunkt");
    const QString radius = QStringLiteral("2.) Radius");
    if (in({1, 8, 9, 701, 702}))
        return {QStringLiteral("1.) Startpunkt"), QStringLiteral("2.) Endpunkt"), {}};
    if (in({3, 16, 28}))
        return {QStringLiteral("1.) Erster Eckpunkt"), QStringLiteral("2.) Zweiter Eckpunkt"), {}};
    if (in({2, 17, 404, 810}))
        return {mitte, radius, {}};
    if (f == 206)
        return {QStringLiteral("1.) Kreis wählen"), radius, {}, true};
    if (f == 202)
        return {QStringLiteral("1.) Kreis wählen"), QStringLiteral("2.) Punkt setzen"), {}, true};
    if (f == 204)
        return {QStringLiteral("1.) Linie wählen"), QStringLiteral("2.) Punkt setzen"), {}, true};
    if (in({200, 209}))
        return {QStringLiteral("1.) Linie wählen"), QStringLiteral("Länge bestimmen"), {}, true};
    if (in({5, 11, 19}))
        return {mitte, radius, QStringLiteral("3.) Winkel")};
    if (in({14, 15, 30, 31, 38, 400}))
        return {QStringLiteral("1.) Erster Punkt"), QStringLiteral("2.) Zweiter Punkt"),
                QStringLiteral("3.) Dritter Punkt")};
    if (f == 26)
        return {QStringLiteral("1.) Erster Punkt"), QStringLiteral("2.) Zweiter Punkt"), {}};
    if (in({36, 37, 406}))
        return {mitte, QStringLiteral("2.) Zweiter Punkt"), {}};
    if (in({4, 18}))
        return {mitte, radius, {}};
    if (in({6, 12, 21}))
        return {mitte, QStringLiteral("2.) Radien"), QStringLiteral("3.) Winkel")};
    if (in({105, 203, 205}))
        return {QStringLiteral("1.) Ersten Kreis wählen"), QStringLiteral("2.) Zweiten Kreis wählen"), {}, true, true};
    if (f == 104)
        return {QStringLiteral("1.) Linie wählen"), QStringLiteral("2.) Kreis wählen"), {}, true, true};
    if (f == 106)
        return {QStringLiteral("1.) Kreis wählen"), QStringLiteral("2.) Linie wählen"), {}, true, true};
    if (in({101, 102, 103}))
        return {QStringLiteral("1.) Erste Linie wählen"), QStringLiteral("2.) Zweite Linie wählen"), {}, true, true};
    if (in({10, 34}))
        return {QStringLiteral("1.) Startpunkt"), QStringLiteral("2.) Endpunkt"),
                QStringLiteral("3. Stützpunkte setzen"), false, false, true};
    if (in({25, 35}))
        return {QStringLiteral("1.) Startpunkt"), QStringLiteral("2.) Stützpunkt"), {}};
    if (f == 100)
        return {QStringLiteral("Selektieren"), {}, {}, true};
    if (f == 119)
        return {QStringLiteral("1.) Selektieren"), QStringLiteral("2.) Verschieben"), {}, true};
    if (f == 606)
        return {QStringLiteral("1.) Selektieren"), QStringLiteral("2.) Punkt Verschieben"), {}, true};
    if (f == 132 || f == 134) {
        const bool raster = werkzeugoptionen.rasternullpunktsetzen == 1;
        const bool koord = werkzeugoptionen.koordinatennullpunktsetzen == 1;
        const QString text = raster ? (koord ? QStringLiteral("Nullpunkt") : QStringLiteral("Rasternullpunkt"))
                                    : (koord ? QStringLiteral("Koordinatennullpunkt") : QStringLiteral("Referenzpunkt"));
        return {text, {}, {}};
    }
    return {QStringLiteral("Funktion ausführen"), {}, {}, true};
}

} // namespace

// Shows everything first and then hides what the tool does not need, so the result depends on the
// tool, the step and the mode boxes, never on the previous layout. Locked fields, the button
// positions and global.tastatureingabe are set here as well.
void Koordinateneingabe::eingabepanelbeschriften()
{
    // Keeps the intermediate states off the screen. It must be matched by the
    // setUpdatesEnabled(true) at the end, or the panel would stay unpainted.
    setUpdatesEnabled(false);
    // Reset.
    for (QWidget *w : std::initializer_list<QWidget *>{GroupBox1, GroupBox2, GroupBox3, x1eingabe, y1eingabe, x2eingabe,
                                                       y2eingabe, x3eingabe, y3eingabe, Label17, Label18, Label19,
                                                       Label20, Label21, Label22, CheckBox1, CheckBox3, CheckBox4,
                                                       CheckBox5, CheckBox6, CheckBox7, Button2, BitBtn2})
        w->setVisible(true);
    // Undoes the locking from an earlier call for a tool whose third step is mouse-only.
    Button2->setEnabled(true);
    Label3->hide();
    Label4->hide();
    Label23->hide();
    Button2->move(496, Button2->y());
    BitBtn2->move(496, BitBtn2->y());

    // Mode labels of each group.
    const auto modus = [](QCheckBox *relativ, QCheckBox *polar, QLabel *x, QLabel *y) {
        // Relative and absolute modes differ in the label: relative polar reads "d" and "phi",
        // absolute polar "D" and "Phi". ApplyCoordinateEntry names a field by this label when its
        // text is no number.
        const bool r = relativ->isChecked(), p = polar->isChecked();
        x->setText(p ? (r ? QStringLiteral("d:") : QStringLiteral("D:")) : (r ? QStringLiteral("dx: ") : QStringLiteral("x:")));
        y->setText(p ? (r ? QStringLiteral("phi:") : QStringLiteral("Phi:")) : (r ? QStringLiteral("dy: ") : QStringLiteral("y:")));
    };
    modus(CheckBox1, CheckBox3, Label17, Label18);
    modus(CheckBox4, CheckBox5, Label19, Label20);
    modus(CheckBox6, CheckBox7, Label21, Label22);

    // Prompts and visibility by the tool.
    const int f = global.funktion;
    const Beschriftung b = beschriftungfuer(f);
    const auto gruppesetzen = [](QGroupBox *g, const QString &titel, bool maus, QLabel *mauslabel,
                                 std::initializer_list<QWidget *> felder) {
        if (titel.isEmpty()) {
            g->hide();
            return;
        }
        g->setTitle(titel);
        // A mouse-only group keeps its title as a prompt, while its fields give way to the note.
        if (maus) {
            for (QWidget *w : felder)
                w->hide();
            mauslabel->show();
        }
    };
    gruppesetzen(GroupBox1, b.g1, b.m1, Label3, {x1eingabe, y1eingabe, Label17, Label18, CheckBox1, CheckBox3});
    gruppesetzen(GroupBox2, b.g2, b.m2, Label4, {x2eingabe, y2eingabe, Label19, Label20, CheckBox4, CheckBox5});
    gruppesetzen(GroupBox3, b.g3, b.m3, Label23, {x3eingabe, y3eingabe, Label21, Label22, CheckBox6, CheckBox7});
    const auto in = [f](std::initializer_list<uint16_t> n) { return werkzeugin(static_cast<uint16_t>(f), n); };
    // A radius has one number and neither a relative nor a polar form, so the second field and
    // both boxes go. ApplyCoordinateEntry sees the hidden y field and takes 0 for it.
    if (in({2, 17, 404, 810, 206, 5, 11, 19})) {
        Label19->setText(QStringLiteral("r:"));
        for (QWidget *w : {static_cast<QWidget *>(y2eingabe), static_cast<QWidget *>(Label20),
                           static_cast<QWidget *>(CheckBox4), static_cast<QWidget *>(CheckBox5)})
            w->hide();
    } else if (in({200, 209})) {
        Label19->setText(QStringLiteral("L: "));
        for (QWidget *w : {static_cast<QWidget *>(y2eingabe), static_cast<QWidget *>(Label20),
                           static_cast<QWidget *>(CheckBox4), static_cast<QWidget *>(CheckBox5)})
            w->hide();
    } else if (in({4, 18, 6, 12, 21})) {
        Label19->setText(QStringLiteral("xr:"));
        Label20->setText(QStringLiteral("yr:"));
        CheckBox4->hide();
        CheckBox5->hide();
    }
    if (in({5, 11, 19, 6, 12, 21})) {
        Label21->setText(QStringLiteral("w1:"));
        Label22->setText(QStringLiteral("w2:"));
        CheckBox6->hide();
        CheckBox7->hide();
    }

    if (GroupBox3->isHidden()) {
        // The buttons move into the first free place: to 332 when only the third group is missing,
        // to 168 when the second is missing too.
        const int links = GroupBox2->isHidden() ? 168 : 332;
        Button2->move(links, Button2->y());
        BitBtn2->move(links, BitBtn2->y());
    }

    // Field states by the step.
    QLineEdit *felder[] = {x1eingabe, y1eingabe, x2eingabe, y2eingabe, x3eingabe, y3eingabe};
    // Goes through all six fields and locks those not listed, so a field from a finished step
    // cannot be changed any more.
    const auto nurfreigeben = [&felder](std::initializer_list<QLineEdit *> frei) {
        for (QLineEdit *feld : felder) {
            bool an = false;
            for (QLineEdit *g : frei)
                an = an || g == feld;
            an ? eingabefeldfreigeben(feld) : eingabefeldsperren(feld);
        }
    };
    switch (erwarteterschritt()) {
    case 1:
        nurfreigeben({x1eingabe, y1eingabe});
        global.tastatureingabe = global.tastaturschritt1;
        // A step done with the mouse has nothing to confirm or cancel here, so both buttons go.
        if (b.m1) {
            Button2->hide();
            BitBtn2->hide();
        }
        break;
    case 2:
        nurfreigeben({x2eingabe, y2eingabe});
        global.tastatureingabe = global.tastaturschritt2;
        if (b.m2) {
            Button2->hide();
            BitBtn2->hide();
        }
        break;
    case 3: case 4: case 5:
        global.tastatureingabe = global.tastaturschritt3;
        // Here OK stays visible but locked, unlike in the first two steps, where both buttons are
        // hidden.
        if (b.m3)
            Button2->setEnabled(false);
        if (bogenwerkzeug(f)) {
            // An arc opens one angle at a time: x3 while the third flag is set, then y3, which
            // also switches to the keyboard flag of step 4.
            if (global.dritterpunkt == 1) {
                nurfreigeben({x3eingabe});
            } else {
                nurfreigeben({y3eingabe});
                global.tastatureingabe = global.tastaturschritt4;
            }
        } else {
            nurfreigeben({x3eingabe, y3eingabe});
        }
        break;
    default: break;
    }
    setUpdatesEnabled(true);
}

// Writes the texts for the current step into its fields. The status display calls it through the
// hook set in koordinateneingabeanlegen, so it runs without any action in the panel.
void Koordinateneingabe::eingabefelderfuellen()
{
    const int schritt = erwarteterschritt();
    if (schritt == 0)
        return;
    QLineEdit *x = x1eingabe, *y = y1eingabe;
    QCheckBox *relativ = CheckBox1, *polar = CheckBox3;
    if (schritt == 2) {
        x = x2eingabe;
        y = y2eingabe;
        relativ = CheckBox4;
        polar = CheckBox5;
    } else if (schritt >= 3) {
        x = x3eingabe;
        y = y3eingabe;
        relativ = CheckBox6;
        polar = CheckBox7;
    }
    const Eingabetexte t = eingabetextebilden(schritt, relativ->isChecked(), polar->isChecked());
    // A field the user types in is never overwritten.
    if (schritt >= 3 && bogenwerkzeug(global.funktion)) {
        // The two angles of an arc are independent entries, so each field is protected only by its
        // own focus.
        if (t.xsetzen && !x->hasFocus())
            x->setText(t.x);
        if (t.ysetzen && !y->hasFocus())
            y->setText(t.y);
        return;
    }
    // The two fields of a point belong together: while one is being typed the other stays too, or
    // a typed x would be joined with a y from elsewhere.
    if (x->hasFocus() || y->hasFocus())
        return;
    if (t.xsetzen)
        x->setText(t.x);
    if (t.ysetzen)
        y->setText(t.y);
}

void Koordinateneingabe::CheckBox1Click(QCheckBox *box)
{
    // The labels are renewed first. The status display after it can then refill the fields for the
    // new mode before the focus protects them.
    eingabepanelbeschriften();
    statusanzeigesetzen();
    // The six boxes share this handler, and the parent group tells which field belongs to the
    // clicked one.
    QLineEdit *feld = box->parentWidget() == GroupBox1 ? x1eingabe
                      : box->parentWidget() == GroupBox2 ? x2eingabe
                                                         : x3eingabe;
    if (feld->isVisibleTo(this) && feld->isEnabled())
        fokus(feld);
}

void Koordinateneingabe::Button2Click()
{
    // When a field holds no number nothing was taken, and the focus stays on the field feldlesbar
    // marked.
    if (!ApplyCoordinateEntry())
        return;
    QWidget *ziel = nullptr;
    // The entry has been taken, so this asks for the following step, and its field gets the focus.
    // Without a usable field the focus leaves the panel.
    switch (erwarteterschritt()) {
    case 1: ziel = bedienbar(x1eingabe, GroupBox1) ? x1eingabe : nullptr; break;
    case 2: ziel = bedienbar(x2eingabe, GroupBox2) ? x2eingabe : nullptr; break;
    case 3: ziel = bedienbar(x3eingabe, GroupBox3) ? x3eingabe : nullptr; break;
    case 4:
        // In step 4 only the arc tools are sent on to a field; with another tool the focus goes
        // out of the panel.
        ziel = bogenwerkzeug(global.funktion) && bedienbar(y3eingabe, GroupBox3) ? y3eingabe : nullptr;
        break;
    default: break;
    }
    fokus(ziel ? ziel : raumfenster().komponente<QWidget>(QStringLiteral("dummy")));
    raumfenster().kurzbefehlesperren(false);
    // A typed point may have finished an object, as a click does.
    autosavenacheingabe();
}

// Cancels the running function and clears the keyboard flags of all four steps, but leaves the
// panel open.
void Koordinateneingabe::BitBtn2Click()
{
    funktionsabbruch();
    global.tastaturschritt1 = global.tastaturschritt2 = global.tastaturschritt3 = global.tastaturschritt4 = 0;
    raumfenster().kurzbefehlesperren(false);
}

Koordinateneingabe::~Koordinateneingabe()
{
    // The child widgets are deleted after this body has run, and one of them may still have the
    // focus. Without the disconnect that focus change would call KoordinateneingabeExit on a panel
    // already half destroyed.
    QObject::disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void Koordinateneingabe::KoordinateneingabeExit()
{
    // A change away from -1 in either coordinate means that a rubber band is pending. Only then is
    // the drawing cleared, so leaving an untouched panel has no effect on it.
    if (global.gummibandx != -1.0 || global.gummibandy != -1.0) {
        clr();
        global.gummibandx = -1.0;
        global.gummibandy = -1.0;
    }
}

// Takes the typed values for the current step as a click would. It returns false only when a
// visible field of the step holds no number; with no step to fill it still returns true.
bool Koordinateneingabe::ApplyCoordinateEntry()
{
    auto &g = global;
    // The length limit in user units. zeichnungslaenge divides by the same two factors, so the
    // limit is 10000 drawing units whatever unit and scale are set.
    const double r = 10000.0 * g.einheitenfaktor * anzeigemassstab();
    const auto fensterpos = [](double x, double y, double &fx, double &fy) {
        // Drawing units to window pixels: with origin 100 and zoom 2, x = 300 gives (300 - 100) /
        // 2 = 100.
        fx = (x - speicher.ursprungx) / global.zoomfaktor;
        fy = (y - speicher.ursprungy) / global.zoomfaktor;
    };
    const auto cursorsetzen = [](double fx, double fy) {
        // The two calls form a pair, one with the old cursor point and one with the new, so the
        // cursor may change only between them.
        meldewege().zeichnung->fangkreuzzeichnen();
        // The cursor is stored with the scroll offset added. For window pixel 100, origin 100 and
        // zoom 2 it is 150, and 150 * 2 gives back the drawing value 300, from which the next
        // relative entry starts.
        global.cursorx = fx + speicher.ursprungx / global.zoomfaktor;
        global.cursory = fy + speicher.ursprungy / global.zoomfaktor;
        meldewege().zeichnung->fangkreuzzeichnen();
    };
    const auto eintrag = [](int schritt, int32_t x, int32_t y) {
        // The flag marks the point as typed only while the tool's family handles it, and must be
        // reset directly afterwards so that mouse clicks are not taken for typed points.
        global.tastaturpunkt = 1;
        familienpunktsetzen(klickfamilie(global.funktion, schritt), schritt, x, y);
        global.tastaturpunkt = 0;
    };
    const auto gerundet = [](double v) { return static_cast<int32_t>(std::nearbyint(v)); };
    const int f = g.funktion;
    // Nothing is taken while a field of the step holds no number.
    const int schritt = erwarteterschritt();
    // The field is named by its label as the user sees it ("dx", "Phi", "r").
    const auto feldname = [this](QLineEdit *feld) {
        QLabel *const labels[] = {Label17, Label18, Label19, Label20, Label21, Label22};
        QLineEdit *const felder[] = {x1eingabe, y1eingabe, x2eingabe, y2eingabe, x3eingabe, y3eingabe};
        for (int i = 0; i < 6; ++i)
            if (felder[i] == feld)
                return labels[i]->text().remove(QLatin1Char(':')).trimmed();
        return QString();
    };
    // Hidden fields are not checked, since they play no part in the step. The check comes before
    // feldwert, which rewrites texts, and before any global value changes, so a refused entry
    // leaves the tool as it was.
    const auto lesbar = [this, &feldname](std::initializer_list<QLineEdit *> felder) {
        for (QLineEdit *feld : felder)
            if (feld->isVisibleTo(this) && !feldlesbar(feld, feldname(feld)))
                return false;
        return true;
    };
    if ((schritt == 1 && !lesbar({x1eingabe, y1eingabe})) || (schritt == 2 && !lesbar({x2eingabe, y2eingabe})) ||
        (schritt >= 3 && !lesbar({x3eingabe, y3eingabe})))
        return false;
    // The y field of a polar group is an angle: clamped to its own range,
    // never to the length range.
    const auto yfeldwert = [r](QLineEdit *feld, const QCheckBox *polar) {
        return polar->isChecked() ? feldwert(feld, -360.0, 360.0) : feldwert(feld, -r, r);
    };
    switch (schritt) {
    case 1: {
        const double u = feldwert(x1eingabe, -r, r), v = yfeldwert(y1eingabe, CheckBox3);
        double x = 0, y = 0;
        eingabepunktumrechnen(u, v, CheckBox1->isChecked(), CheckBox3->isChecked(), x, y);
        fensterpos(x, y, g.punkt1x, g.punkt1y);
        // The cursor follows the typed point, so a relative second point is measured from it.
        cursorsetzen(g.punkt1x, g.punkt1y);
        // The globals keep the exact position; only the pixel arguments of the click are rounded.
        eintrag(1, gerundet(g.punkt1x), gerundet(g.punkt1y));
        break;
    }
    case 2: {
        // With a live selection the flag is raised before clr(), so clr() already runs with it
        // set. The entry at the end of this step resets it.
        if (g.auswahlaktiv == 1)
            g.tastaturpunkt = 1;
        clr();
        g.gummibandx = g.gummibandy = -1.0;
        const double u = feldwert(x2eingabe, -r, r);
        const bool zweiradien = werkzeugin(static_cast<uint16_t>(f), {4, 6, 12, 18, 21});
        // The two-radius tools are tested before the polar box, because that box is hidden for
        // them but may still be checked from another tool. Otherwise the second radius would be
        // clamped like an angle.
        const double v = !y2eingabe->isVisibleTo(this) ? 0.0
                         : zweiradien                  ? feldwert(y2eingabe, -r, r)
                                                       : yfeldwert(y2eingabe, CheckBox5);
        const double z = g.zoomfaktor;
        if (werkzeugin(static_cast<uint16_t>(f), {2, 5, 11, 17, 19, 206, 404, 810})) {
            // The radius is kept in window pixels: 50 drawing units at zoom 2 give 25.
            g.radiusx = g.radiusy = zeichnungslaenge(u) / z;
            // The click takes the radius from the second point: straight
            // right of the centre.
            g.punkt2x = g.punkt1x + g.radiusx;
            g.punkt2y = g.punkt1y;
            if (f == 206)
                konstr.bogenradius = g.radiusx * z;
        } else if (zweiradien) {
            g.radiusx = zeichnungslaenge(u) / z;
            g.radiusy = zeichnungslaenge(v) / z;
        } else if (werkzeugin(static_cast<uint16_t>(f), {3, 16, 28}) && CheckBox4->isChecked() &&
                   !CheckBox5->isChecked() && g.achsenwinkel != 0.0f) {
            // Width along the turned x axis, height along its negative y axis.
            g.radiusx = zeichnungslaenge(u) / z;
            g.radiusy = zeichnungslaenge(v) / z;
            const float t = g.achsenwinkel;
            // The corner lies at the end of the width, and the height starts from it. With axes
            // turned by 90 degrees, width 10 and height 5, the corner is 10 above the first point
            // and the second point 5 to the right of the corner.
            g.fangpunktx = g.punkt1x + g.radiusx * kosinusberechnen(-t);
            g.fangpunkty = g.punkt1y + g.radiusx * sinusberechnen(-t);
            g.punkt2x = g.fangpunktx + g.radiusy * kosinusberechnen(90.0f - t);
            g.punkt2y = g.fangpunkty + g.radiusy * sinusberechnen(90.0f - t);
            cursorsetzen(g.punkt2x, g.punkt2y);
            // The two sides from the first point over the corner to the
            // second point, with the surface's current pen.
            if (Leinwand *l = meldewege().zeichnung->flaechenleinwand()) {
                // The surface may have no canvas to paint on; the point is entered all the same,
                // only without these two lines.
                l->bewegezu(gerundet(g.punkt1x), gerundet(g.punkt1y));
                l->liniezu(gerundet(g.fangpunktx), gerundet(g.fangpunkty));
                l->liniezu(gerundet(g.punkt2x), gerundet(g.punkt2y));
                meldewege().zeichnung->flaecheanzeigen();
            }
        } else if (werkzeugin(static_cast<uint16_t>(f), {200, 201, 805})) {
            // The distance from the foot point, in the direction of the
            // previous second point.
            abstandsetzen(zeichnungslaenge(u));
            // abstandsetzen leaves the point in drawing units, while the entry works with window
            // pixels.
            fensterpos(g.messpunkt2x, g.messpunkt2y, g.punkt2x, g.punkt2y);
        } else {
            double x = 0, y = 0;
            eingabepunktumrechnen(u, v, CheckBox4->isChecked(), CheckBox5->isChecked(), x, y);
            fensterpos(x, y, g.punkt2x, g.punkt2y);
            cursorsetzen(g.punkt2x, g.punkt2y);
            // These two tools also get the point in drawing units, unrounded and independent of
            // the zoom.
            if (f == 202 || f == 204) {
                g.messpunkt2x = x;
                g.messpunkt2y = y;
            }
        }
        // The typed point or radius already lies in the globals, so no pixel position is passed
        // on.
        eintrag(2, 0, 0);
        break;
    }
    case 3: case 4: {
        // Steps 3 and 4 share this branch, and the third flag tells whether the first or the
        // second of them is being entered.
        const bool dritter = g.dritterpunkt == 1;
        if (bogenwerkzeug(f)) {
            // Angles are clamped to their own range only, never to the
            // length range of the coordinates.
            const double grenze = dritter ? 0.0 : -360.0;
            clr();
            g.gummibandx = g.gummibandy = -1.0;
            g.startwinkel = static_cast<float>(feldwert(x3eingabe, grenze, 360.0));
            g.endwinkel = static_cast<float>(feldwert(y3eingabe, grenze, 360.0));
            // The end angle must not lie below the start angle. From 300 to 60 degrees the end
            // becomes 420, which leaves an arc of 120 degrees.
            if (g.endwinkel < g.startwinkel)
                g.endwinkel += 360.0f;
            int32_t x = 0, y = 0;
            if (dritter) {
                // The point at the start angle on the ellipse, turned with the axes around the
                // centre. With 90 degrees, a vertical radius of 10 and axes not turned it lies 10
                // above the centre. In step 4 the position stays 0.
                const double a = kosinusberechnen(g.startwinkel) * g.radiusx;
                const double b = -sinusberechnen(g.startwinkel) * g.radiusy;
                const double c = kosinusberechnen(g.achsenwinkel), s = sinusberechnen(g.achsenwinkel);
                x = gerundet(g.punkt1x + c * a + s * b);
                y = gerundet(g.punkt1y + c * b - s * a);
            }
            eintrag(dritter ? 3 : 4, x, y);
        } else {
            clr();
            g.gummibandx = g.gummibandy = -1.0;
            double x = 0, y = 0;
            eingabepunktumrechnen(feldwert(x3eingabe, -r, r), yfeldwert(y3eingabe, CheckBox7), CheckBox6->isChecked(),
                                  CheckBox7->isChecked(), x, y);
            // References, so the conversion writes straight into the right pair: the third entry
            // goes to fangpunkt, the fourth to punkt3.
            double &px = dritter ? g.fangpunktx : g.punkt3x;
            double &py = dritter ? g.fangpunkty : g.punkt3y;
            fensterpos(x, y, px, py);
            cursorsetzen(px, py);
            if (dritter) {
                // The circle through the three points, computed while the
                // typed point is taken (no preview of it is drawn).
                g.tastaturpunkt = 1;
                // The order of the points matters to the tool: for most of these the typed point
                // is the last of the three, for tool 38 it goes between the first and the second.
                if (werkzeugin(static_cast<uint16_t>(f), {14, 15, 30, 31, 400}))
                    dreipunktkreisberechnen(g.punkt1x, g.punkt1y, g.punkt2x, g.punkt2y, px, py);
                else if (f == 38)
                    dreipunktkreisberechnen(g.punkt1x, g.punkt1y, px, py, g.punkt2x, g.punkt2y);
            }
            eintrag(dritter ? 3 : 4, 0, 0);
        }
        break;
    }
    default: break;
    }
    // The step has usually moved on by now. Button2Click looks for the next field afterwards and
    // needs the new visibility and locks.
    eingabepanelbeschriften();
    return true;
}

// Runs on each change of text in the focused field. It fills the same globals as
// ApplyCoordinateEntry but calls the tool's move routine instead of setting a point, so the step
// does not advance and OK computes the values afresh.
void Koordinateneingabe::eingabevorschauzeigen()
{
    auto &g = global;
    const int f = g.funktion;
    const int schritt = erwarteterschritt();
    if (schritt < 1 || schritt > 4)
        return;
    const double r = 10000.0 * g.einheitenfaktor * anzeigemassstab();
    const double z = g.zoomfaktor;
    // Read without writing back, so the text and the caret stay as the user left them.
    const auto laenge = [r](const QLineEdit *feld) { return eingabefeldlesen(feld, -r, r); };
    // The y field of a polar group is an angle.
    const auto ywert = [r](const QLineEdit *feld, const QCheckBox *polar) {
        return eingabefeldlesen(feld, polar->isChecked() ? -360.0 : -r, polar->isChecked() ? 360.0 : r);
    };
    const auto fensterpos = [z](double x, double y, double &fx, double &fy) {
        fx = (x - speicher.ursprungx) / z;
        fy = (y - speicher.ursprungy) / z;
    };
    const auto gerundet = [](double v) { return static_cast<int32_t>(std::nearbyint(v)); };
    // An emptied field stops the preview, because the user is about to type a new value. A lone
    // minus is not empty and is previewed as 0.
    const auto leer = [](const QLineEdit *feld) { return feld->text().isEmpty(); };
    // The same turned corner as in ApplyCoordinateEntry, so preview and final point agree. It also
    // leaves the middle corner in fangpunkt.
    const auto gedrehteecke = [&g](double &zx, double &zy) {
        const float t = g.achsenwinkel;
        g.fangpunktx = g.punkt1x + g.radiusx * kosinusberechnen(-t);
        g.fangpunkty = g.punkt1y + g.radiusx * sinusberechnen(-t);
        zx = g.fangpunktx + g.radiusy * kosinusberechnen(90.0f - t);
        zy = g.fangpunkty + g.radiusy * sinusberechnen(90.0f - t);
    };
    const bool bogen = bogenwerkzeug(f);
    double x = 0.0, y = 0.0;
    switch (schritt) {
    case 1: {
        if (leer(x1eingabe) || leer(y1eingabe))
            return;
        eingabepunktumrechnen(laenge(x1eingabe), ywert(y1eingabe, CheckBox3), CheckBox1->isChecked(),
                              CheckBox3->isChecked(), x, y);
        fensterpos(x, y, g.punkt1x, g.punkt1y);
        familienschrittbewegen(bewegungsfamilie(g.funktion, 1), 1, gerundet(g.punkt1x), gerundet(g.punkt1y));
        return;
    }
    case 2: {
        const bool ysichtbar = y2eingabe->isVisibleTo(this);
        // A hidden y field may be empty, since the tool does not use it.
        if (leer(x2eingabe) || (leer(y2eingabe) && ysichtbar))
            return;
        const bool zweiradien = werkzeugin(static_cast<uint16_t>(f), {4, 6, 12, 18, 21});
        const double u = laenge(x2eingabe);
        const double v = !ysichtbar ? 0.0 : zweiradien ? laenge(y2eingabe) : ywert(y2eingabe, CheckBox5);
        double zx = 0.0, zy = 0.0;
        if (werkzeugin(static_cast<uint16_t>(f), {2, 5, 17, 19, 206, 810})) {
            g.radiusx = zeichnungslaenge(u) / z;
            g.radiusy = 0.0;
            if (f == 206)
                konstr.bogenradius = g.radiusx * z;
            // The radius is shown as a pointer position straight to the right of the centre, at
            // the distance typed.
            zx = g.punkt1x + g.radiusx;
            zy = g.punkt1y;
        } else if (zweiradien || (werkzeugin(static_cast<uint16_t>(f), {3, 16, 28}) && CheckBox4->isChecked() &&
                                  !CheckBox5->isChecked() && g.achsenwinkel != 0.0f)) {
            g.radiusx = zeichnungslaenge(u) / z;
            g.radiusy = zeichnungslaenge(v) / z;
            // Only the two-radius tools come here with axes not turned; the other tools of this
            // branch require an axis angle.
            if (g.achsenwinkel == 0.0f) {
                zx = g.punkt1x + g.radiusx;
                zy = g.punkt1y + g.radiusy;
            } else {
                gedrehteecke(zx, zy);
            }
        } else if (werkzeugin(static_cast<uint16_t>(f), {200, 201, 805})) {
            // abstandsetzen measures from the foot point, so the foot is determined anew from the
            // reference line and the present second point before each typed distance.
            Punkt fuss{konstr.fusspunktx, konstr.fusspunkty};
            lotfusspunktberechnen({konstr.referenzx1, konstr.referenzy1}, {konstr.referenzx2, konstr.referenzy2},
                                  {g.messpunkt2x, g.messpunkt2y}, fuss);
            konstr.fusspunktx = fuss.x;
            konstr.fusspunkty = fuss.y;
            abstandsetzen(zeichnungslaenge(u));
            fensterpos(g.messpunkt2x, g.messpunkt2y, zx, zy);
        } else {
            eingabepunktumrechnen(u, v, CheckBox4->isChecked(), CheckBox5->isChecked(), x, y);
            fensterpos(x, y, zx, zy);
            if (f == 202 || f == 204) {
                g.messpunkt2x = x;
                g.messpunkt2y = y;
            }
        }
        // Stored before the move routine is called, which then finds both the exact point in the
        // globals and the rounded pixels in its arguments.
        g.punkt2x = zx;
        g.punkt2y = zy;
        familienschrittbewegen(bewegungsfamilie(g.funktion, 2), 2, gerundet(zx), gerundet(zy));
        return;
    }
    default: {
        const bool dritter = schritt == 3;
        // While an arc's start angle is being typed, the end angle may still be empty.
        if (leer(x3eingabe) || (leer(y3eingabe) && (!dritter || !bogen)))
            return;
        int32_t hx = 0, hy = 0;
        if (bogen) {
            g.startwinkel = static_cast<float>(eingabefeldlesen(x3eingabe, -360.0, 360.0));
            // Before the end angle is known, the preview uses 360 degrees for it.
            g.endwinkel = dritter ? 360.0f : static_cast<float>(eingabefeldlesen(y3eingabe, -360.0, 360.0));
            // The pointer position follows the angle being typed: the start angle in step 3, the
            // end angle in step 4.
            const float w = dritter ? g.startwinkel : g.endwinkel;
            const double a = kosinusberechnen(w) * g.radiusx;
            const double b = -sinusberechnen(w) * g.radiusy;
            const double c = kosinusberechnen(g.achsenwinkel), si = sinusberechnen(g.achsenwinkel);
            hx = gerundet(g.punkt1x + c * a + si * b);
            hy = gerundet(g.punkt1y + c * b - si * a);
        }
        eingabepunktumrechnen(laenge(x3eingabe), ywert(y3eingabe, CheckBox7), CheckBox6->isChecked(),
                              CheckBox7->isChecked(), x, y);
        double &px = dritter ? g.fangpunktx : g.punkt3x;
        double &py = dritter ? g.fangpunkty : g.punkt3y;
        fensterpos(x, y, px, py);
        // An arc keeps the position on its curve computed above; the other tools take the
        // converted point.
        if (!bogen) {
            hx = gerundet(px);
            hy = gerundet(py);
        }
        familienschrittbewegen(bewegungsfamilie(g.funktion, schritt), schritt, hx, hy);
        return;
    }
    }
}

// Confirms the numeric entries that are open: the coordinate panel, then each visible transform
// panel through its own OK button, then the number field that has the focus. One does not exclude
// the next.
void Tastatur1Click()
{
    QMainWindow *fenster = raumfenster().hauptfenster();
    if (!fenster)
        return;
    if (panel_ && panel_->isVisibleTo(fenster))
        panel_->Button2Click();
    static const char *const transformok[][2] = {{"Drehpanel", "SpeedButton23"},
                                                 {"Verschiebenpanel", "SpeedButton25"},
                                                 {"Skalierenpanel", "SpeedButton27"},
                                                 {"Spiegelnpanel", "SpeedButton29"}};
    for (const auto &[panelname, okname] : transformok) {
        const auto *panel = raumfenster().komponente<QWidget>(QString::fromLatin1(panelname));
        if (panel && panel->isVisibleTo(fenster))
            if (auto *ok = panel->findChild<QAbstractButton *>(QString::fromLatin1(okname)))
                ok->click();
    }
    static const int felder[] = {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 16, 17, 19};
    for (const int n : felder) {
        // A field that does not exist is skipped like one without the focus; the first focused one
        // ends the loop.
        auto *feld = raumfenster().komponente<TFSpinEdit>(QStringLiteral("FSpinEdit%1").arg(n));
        if (!feld || !feld->hasFocus())
            continue;
        // Leaving the field for the canvas runs its exit handler; where the
        // focus change sends no focus-out (an inactive window), it is run here.
        bool verlassen = false;
        // The connection only records whether the exit signal came by itself, so the handler is
        // not run a second time.
        const auto verbindung = QObject::connect(feld, &TFSpinEdit::OnExit, [&verlassen] { verlassen = true; });
        raumfenster().fokusabgeben();
        // The lambda refers to the local flag, so it must be disconnected before the flag goes out
        // of scope.
        QObject::disconnect(verbindung);
        if (!verlassen)
            Q_EMIT feld->OnExit();
        break;
    }
}

Koordinateneingabe *koordinateneingabe()
{
    return panel_;
}

// Creates the panel and connects it to the window. Without a main window nothing is made, and
// koordinateneingabe() stays null.
void koordinateneingabeanlegen()
{
    QMainWindow *fenster = raumfenster().hauptfenster();
    if (!fenster)
        return;
    auto *panel = new Koordinateneingabe(raumfenster().ansicht());
    panel_ = panel;
    QObject::connect(panel, &QObject::destroyed, [panel] {
        // The comparison protects a newer panel: when an older one is destroyed after its
        // successor was made, the pointer must stay.
        if (panel_ == panel)
            panel_ = nullptr;
    });

    // The snap bar's switch.
    if (auto *leiste = raumfenster().komponente<QToolBar>(QStringLiteral("ToolBar5_fangen"))) {
        auto *knopf = new QToolButton(leiste);
        knopf->setObjectName(QStringLiteral("ToolButton83"));
        knopf->setToolTip(QStringLiteral("Numerische Eingabe "));
        knopf->setText(QStringLiteral("Numerische Eingabe "));
        knopf->setCheckable(true);
        leiste->addWidget(knopf);
        // The panel is the context object, so the connection ends with it and no click reaches a
        // deleted panel.
        QObject::connect(knopf, &QToolButton::clicked, panel, [panel] { panel->ToolButton83Click(); });
        // Stays unset when the snap bar is missing, which is why each use of the pointer is tested
        // first. F2 still opens the panel then.
        panel->ToolButton83 = knopf;
    }
    auto *f2 = new QAction(QStringLiteral("Tastatureingabe an/aus"), fenster);
    f2->setObjectName(QStringLiteral("Tastatureingabanaus1"));
    f2->setShortcut(Qt::Key_F2);
    // A shortcut works only for an action that belongs to a widget, so it is added to the window
    // without needing a menu entry.
    fenster->addAction(f2);
    QObject::connect(f2, &QAction::triggered, panel, [panel] { panel->Tastatureingabanaus1Click(); });

    // The panel's exit: the focus goes from one of its controls to a control
    // outside it.
    QObject::connect(qApp, &QApplication::focusChanged, panel, [panel](QWidget *alt, QWidget *neu) {
        // Moving between the panel's own controls does not count as leaving. Losing the focus to
        // no widget at all does, for example when another program is activated.
        if (alt && panel->isAncestorOf(alt) && (!neu || !panel->isAncestorOf(neu)))
            panel->KoordinateneingabeExit();
    });

    statusanzeigebildner.absolut = &absolutanzeigebilden;
    statusanzeigebildner.relativ = &relativanzeigebilden;
    // The order is the order of the steps, from the first point to the fourth.
    statusanzeigebildner.schritt = {&schritt1anzeigebilden, &schritt2anzeigebilden, &schritt3anzeigebilden,
                                    &schritt4anzeigebilden};
    // Looks up panel_ at each call instead of capturing the panel, so the hook does nothing once
    // the panel is gone.
    statusanzeigebildner.eingabefelderfuellen = [] {
        if (panel_)
            panel_->eingabefelderfuellen();
    };
}
