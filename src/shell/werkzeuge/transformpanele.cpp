/*
 * Runs the four transforms of the current selection (rotate, move, scale, mirror) from opening a
 * panel to executing or cancelling it, and builds the panels. global.funktion holds the number of
 * the open transform, and the pending angle, offset, factors or axis lie in global, where the
 * change handlers write them. The preview is drawn in XOR, so a handler calls vorschau() with the
 * old values, changes them and calls it again; a step between that leaves out one of the two calls
 * leaves lines on the canvas. An execute checks the fields, evaluates one that still has the
 * focus, erases the preview, passes the transform to transformausfuehren() and closes. Handlers
 * look many controls up by object name, so builders and handlers must agree on the names.
 */
#include "shell/werkzeuge/transformpanele.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <cmath>
#include <exception>
#include <functional>

#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/bearbeitung/auswahlausrichten.h"
#include "kernel/bearbeitung/auswahltransform.h"
#include "kernel/bearbeitung/drehen.h"
#include "kernel/bearbeitung/duplizieren.h"
#include "kernel/bearbeitung/skalieren.h"
#include "kernel/bearbeitung/verschieben.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/leihgabe.h"
#include "platform/meldung.h"
#include "platform/runden.h"
#include "platform/steuerelemente/fspinedit.h"
#include "platform/steuerelemente/zahlfeldauswertung.h"
#include "platform/zahlen.h"
#include "platform/zustandsanmeldung.h"
#include "platform/steuerelemente/klickfilter.h"
#include "shell/ansicht/zeichnungsansicht.h"
#include "shell/fenster/raumfenster.h"
#include "shell/fenster/shellzustand.h"
#include "shell/fenster/werkzeugbilder.h"
#include "shell/werkzeuge/werkzeugknoepfe.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "shell/werkzeuge/werkzeugstart.h"
#include "shell/ansicht/flaechenzustand.h"
#include "tools/auswahlvorschau.h"

// State that outlasts a single opening: pivot choices, last executed values, the selection size at
// opening, the slider lock and the field edited last.
TTransformpanele transformpanele;
namespace {
// Has to stand below transformpanele: objects of one source file are constructed in the order of
// their definitions, and this one takes a reference to it.
Zustandsanmeldung anmeldung(transformpanele);

TTransformpanele &t = transformpanele;

// Values of global.funktion while a panel is open. identisch(), vorschau() and panelname() branch
// on them, so a further transform needs a case in each.
constexpr uint16_t drehwerkzeug = 600, verschiebewerkzeug = 608, skalierwerkzeug = 609, spiegelwerkzeug = 610;
constexpr double pi = 3.14159265358979323846;

// The lookup runs anew on each call, and callers such as gedrueckt() and platzieren() allow for
// nullptr.
template <typename T = QWidget>
T *finden(const char *name)
{
    return raumfenster().komponente<T>(QString::fromLatin1(name));
}

TFSpinEdit *feld(const char *name)
{
    return finden<TFSpinEdit>(name);
}

// A missing button counts as not pressed. relativ() builds on that: without RadioButton4 it
// reports the relative mode.
bool gedrueckt(const char *name)
{
    auto *k = finden<QAbstractButton>(name);
    return k && k->isChecked();
}

// A small picture that reports clicks and pointer moves in its own pixels and
// draws its choice: the pivot picker of the rotate and scale panels (3 x 3
// cells of the selection box, the origin and the reference point) and the
// axis picker of the mirror panel.
class Wahlbild : public QWidget
{
public:
    Wahlbild(QWidget *eltern, const char *name, bool achsen)
        : QWidget(eltern), achsen_(achsen)
    {
        // finden() reaches the picture by this name, for instance Image15 when the rotate panel
        // opens or closes.
        setObjectName(QString::fromLatin1(name));
        // pickerwahl() and achsenzone() compare against fixed pixel limits for exactly these
        // sizes, so a change here needs new limits there.
        setFixedSize(achsen ? 27 : 39, 27);
        // Without tracking, Qt reports moves only while a mouse button is held, and the hint would
        // not follow a hovering pointer.
        setMouseTracking(true);
    }
    // Both callbacks are set after construction by the panel builders. They may stay empty, as the
    // axis picker's bewegung does, and calling an empty std::function throws, hence the tests in
    // the event handlers.
    std::function<void(int, int)> klick;
    std::function<void(int, int)> bewegung;
    int wahl = -1; // picker: the choice 0..10; axis picker: 0 none, 1..6 the zone

protected:
    // The button of the event is not looked at, so a press of any mouse button chooses.
    void mousePressEvent(QMouseEvent *e) override
    {
        if (klick)
            klick(int(e->position().x()), int(e->position().y()));
    }
    void mouseMoveEvent(QMouseEvent *e) override
    {
        if (bewegung)
            bewegung(int(e->position().x()), int(e->position().y()));
    }
    // Draws from wahl alone. Whoever changes wahl has to call update(), or the old mark stays
    // visible.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(Qt::black);
        if (achsen_) {
            p.drawRect(7, 7, 13, 13);
            p.setPen(Qt::red);
            switch (wahl) {
            case 1: p.drawLine(14, 2, 14, 25); break;
            case 2: p.drawLine(2, 14, 25, 14); break;
            case 3: p.drawLine(7, 2, 7, 25); break;
            case 4: p.drawLine(20, 2, 20, 25); break;
            case 5: p.drawLine(2, 20, 25, 20); break;
            case 6: p.drawLine(2, 7, 25, 7); break;
            default: break;
            }
            return;
        }
        // The large square stands for the selection box, the upper small one for the origin
        // (choice 9), the lower one for the reference point (choice 10).
        p.drawRect(4, 4, 19, 19);
        p.drawRect(31, 4, 5, 5);
        p.drawRect(31, 18, 5, 5);
        // Cell centres of the choices 0..10.
        static const int punkte[11][2] = {{13, 13}, {4, 4},  {23, 4},  {13, 4},  {4, 23}, {23, 23},
                                          {13, 23}, {4, 13}, {23, 13}, {33, 6},  {33, 20}};
        // The initial -1 falls outside this range, so a picker without a choice shows no dot.
        if (wahl >= 0 && wahl <= 10) {
            p.setBrush(Qt::red);
            p.drawEllipse(QPoint(punkte[wahl][0], punkte[wahl][1]), 3, 3);
        }
    }

private:
    bool achsen_;
};

// The layer scale: the active layer's own, else the drawing's.
double lagenmassstab()
{
    const double m = global.planteilmassstab[global.aktiverplanteil];
    // A stored scale of exactly 0 marks a layer that has none of its own.
    return m != 0.0 ? m : global.massstab;
}

// --- The transform of the open panel and its preview ---

bool identisch()
{
    switch (global.funktion) {
    // The rotate panel opens with 360, and a typed 0 arrives as -0.0f, which compares equal to
    // 0.0f. Both count as no rotation.
    case drehwerkzeug: return global.drehwinkel == 360.0f || global.drehwinkel == 0.0f;
    case verschiebewerkzeug: return global.verschiebungx == 0.0 && global.verschiebungy == 0.0;
    case skalierwerkzeug: return global.skalierfaktorx == 1.0 && global.skalierfaktory == 1.0;
    // No axis is neutral by its coordinates, so a flag tells whether one was picked since the
    // panel opened.
    case spiegelwerkzeug: return t.spiegelachsegewaehlt == 0;
    // With another tool running there is no pending transform, and vorschau() therefore draws
    // nothing.
    default: return true;
    }
}

// The move offset turned from the user axes into the drawing axes.
void gedrehterversatz(double &tx, double &ty)
{
    tx = global.verschiebungx;
    ty = global.verschiebungy;
    if (global.achsenwinkel != 0.0f) {
        // The axis angle is in degrees. With 30 degrees a typed offset of (10, 0) becomes about
        // (8.66, -5); with 0 the offset passes unchanged.
        const double a = double(global.achsenwinkel) * pi / 180.0;
        tx = global.verschiebungx * std::cos(a) + global.verschiebungy * std::sin(a);
        ty = -global.verschiebungx * std::sin(a) + global.verschiebungy * std::cos(a);
    }
}

// The outlines of the selected objects under the pending transform, in XOR:
// a second identical call restores the canvas. Only the transformed selection
// box when the selection evaluation found the full preview too slow (its
// frame flag for this panel). Nothing while the transform is the identity,
// so erase and draw follow the same test.
void vorschau()
{
    // Written as a negated comparison so that a NaN zoom factor is turned away too; the offset is
    // divided by it below.
    if (identisch() || !raumfenster().ansicht().Zeichenflaeche || !(global.zoomfaktor > 0.0))
        return;
    // Rotate and mirror have a flag of their own, move and scale share the third. The flag must
    // not change between drawing and erasing, or the second call would draw a different figure.
    const uint8_t nurrahmen = global.funktion == drehwerkzeug     ? global.drehrahmenvorschau
                              : global.funktion == spiegelwerkzeug ? global.spiegelrahmenvorschau
                                                                   : global.rahmenvorschau;
    // Only the move has an offset to hand over; the other three pass 0, 0.
    if (global.funktion != verschiebewerkzeug) {
        if (nurrahmen == 1)
            transformrahmenzeichnen();
        else
            auswahlvorschauzeichnen(0, 0);
        return;
    }
    // The typed offset runs along the user axes; the preview wants it along
    // the drawing's.
    double tx, ty;
    gedrehterversatz(tx, ty);
    if (nurrahmen == 1) {
        // transformrahmenzeichnen() takes no arguments, so the turned offset is lent to global for
        // this block. The typed offset has to be there again afterwards, because
        // gedrehterversatz() turns it anew on each call.
        const Leihgabe x(global.verschiebungx, tx), y(global.verschiebungy, ty);
        transformrahmenzeichnen();
    } else {
        // Turns the offset from drawing units into canvas units: 50 at a zoom factor of 2 becomes
        // 25. wahlpunkt() goes the other way for the reference point.
        auswahlvorschauzeichnen(tx / global.zoomfaktor, ty / global.zoomfaktor);
    }
}

// --- Reading the fields ---

// A field's text read as a double (an unreadable text gives 'sonst').
double feldwert(TFSpinEdit *e, double sonst)
{
    QString text = e->Text().trimmed();
    // An empty field counts as 0 and not as sonst, so the scale fields do not fall back to their
    // minimum here.
    if (text.isEmpty())
        return 0.0;
    double wert = 0.0;
    if (textzuzahlversuchen(text, wert) && std::isfinite(wert))
        return wert;
    // The text is tried as it stands first; only then are commas replaced, so that 12,5 can be
    // read as 12.5. A result that is not finite is refused in both tries.
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    if (textzuzahlversuchen(text, wert) && std::isfinite(wert))
        return wert;
    return sonst;
}

// Before an execute: every field of the panel must hold a number. Else a
// message names the fault, the field is marked and nothing is transformed.
bool felderpruefen(std::initializer_list<const char *> namen)
{
    // Checks in the order of the list and stops at the first fault, so the user gets one message
    // at a time. A name without a control is passed over.
    for (const char *name : namen) {
        TFSpinEdit *e = feld(name);
        if (!e || feldzahlpruefen(e))
            continue;
        meldungzeigen(QStringLiteral("„%1“ ist keine gültige Zahl. Bitte geben Sie eine Zahl oder einen "
                                     "Rechenausdruck ein.")
                          .arg(e->Text()),
                      Meldungsart::Warnung);
        // Focus and selection come after the message, so that the next keystroke replaces the
        // faulty text.
        e->setFocus();
        e->selectAll();
        return false;
    }
    return true;
}

// --- Panel mode ---

const char *const gruppenknoepfe[] = {"Toolbutton23",  "Toolbutton159", "Toolbutton160", "Toolbutton161",
                                      "Toolbutton163", "Toolbutton165", "Toolbutton166", "Toolbutton164",
                                      "Toolbutton35",  "Toolbutton162", "Toolbutton167", "Toolbutton76"};
// panelmodusein() and panelmodusaus() both run through these lists, so a name added here is locked
// and released alike.
const char *const leistenknoepfe[] = {"ToolButton1",   "ToolButton2",   "toolbutton3", "ToolButton4", "ToolButton138",
                                      "ToolButton139", "ToolButton140", "ComboBox5",   "ComboBox8"};
const char *const hauptmenues[] = {"Datei1",   "Bearbeiten1", "Planteile1", "Bltter1",  "Symbole1",
                                   "Auswahl1", "Anzeige1",    "Bitmap1",    "Optionen1"};
const char *const weiteremenues[] = {"Ebenen1", "Makros1", "M11", "M21", "M31", "M41", "M51"};
// Group button and the panel belonging to it. Used only while the macro panel is shown: entering
// the panel mode hides all of these panels, leaving it brings back those whose button is checked.
const std::pair<const char *, const char *> gruppenpanele[] = {
    {"Toolbutton158", "pfeilpanel"},     {"Toolbutton159", "Nullpunktpanel"},   {"Toolbutton160", "Hilfslinienpanel"},
    {"Toolbutton161", "Linienpanel"},    {"Toolbutton163", "Flaechen1panel"},   {"Toolbutton164", "Verlaufpanel"},
    {"Toolbutton165", "Konstruieren1panel"}, {"Toolbutton166", "werkzeug1panel"}, {"Toolbutton162", "Textpanel"},
    {"Toolbutton167", "Messen1panel"},   {"Toolbutton35", "Bitmappanel"},       {"Toolbutton23", "Lupenpanel"},
    {"Toolbutton76", "Architekturpanel"}};

// isHidden() asks for the panel's own state. A macro panel that was shown stays "running" even
// while a parent window is hidden.
bool makrolaeuft()
{
    auto *w = finden("Makropanel");
    return w && !w->isHidden();
}

void aktivieren(const char *name, bool an)
{
    raumfenster().komponenteaktivieren(QString::fromLatin1(name), an);
}

void zeigen(const char *name, bool an)
{
    raumfenster().komponentesichtbar(QString::fromLatin1(name), an);
}

// --- Opening, ending ---

const char *panelname(uint16_t werkzeug)
{
    // Another number gives nullptr; schliessen() and abbrechen() are called with these four only.
    switch (werkzeug) {
    case drehwerkzeug: return "Drehpanel";
    case verschiebewerkzeug: return "Verschiebenpanel";
    case skalierwerkzeug: return "Skalierenpanel";
    case spiegelwerkzeug: return "Spiegelnpanel";
    default: return nullptr;
    }
}

// Hides the panel (with the rotate panel's picker) and, unless another panel
// takes over, returns to the arrow tool; then the panel mode ends.
bool schliessend = false; // a panel hides: its fields' exit and change handlers stay out

// Expects the preview to be erased already, since it draws nothing itself and clears the tool
// number that vorschau() branches on.
void schliessen(uint16_t werkzeug, bool uebernahme)
{
    // The handlers from feldverbinden() test this flag. A field that loses the focus while it is
    // set is neither evaluated nor redrawn, yet its exit still releases the shortcuts and clears
    // feldeingabeaktiv.
    schliessend = true;
    // A field of the panel loses the focus before the panel hides, so that
    // its exit cannot draw the preview again.
    if (QWidget *p = finden(panelname(werkzeug)); p && p->isAncestorOf(QApplication::focusWidget()))
        raumfenster().fokusabgeben();
    zeigen(panelname(werkzeug), false);
    if (werkzeug == drehwerkzeug)
        zeigen("Image15", false);
    schliessend = false;
    // On a takeover the arrow tool is left out because the opening function sets its own number.
    // The panel mode ends in both cases, and oeffnen() begins it again.
    if (!uebernahme) {
        global.funktion = 100;
        if (auto *k = finden<QToolButton>("Toolbutton9"))
            k->setChecked(true);
    }
    panelmodusaus();
}

// Cancel: the preview goes, the drawing stays as it was. uebernahme: an
// opening button calls it and sets the tool number itself.
void abbrechen(uint16_t werkzeug, bool uebernahme)
{
    // Only the running tool can have a preview on the canvas. It has to go before schliessen(),
    // which may set global.funktion to 100, after which vorschau() would draw nothing.
    if (global.funktion == werkzeug)
        vorschau();
    schliessen(werkzeug, uebernahme);
}

// Context help, the cancel of an open panel, panel mode, the arrow-panel
// controls hidden. False in context-help mode.
bool oeffnen(int tag)
{
    shell.hilfekontext = tag;
    if (hilfemoduspruefen()) {
        raumfenster().hilfethemazeigen(tag);
        return false;
    }
    // One number can match at most one tool, hence the break. The tool's own panel counts as well:
    // pressing the rotate button again erases the preview and starts over with neutral values.
    for (uint16_t w : {drehwerkzeug, verschiebewerkzeug, skalierwerkzeug, spiegelwerkzeug})
        if (global.funktion == w) {
            abbrechen(w, true);
            break;
        }
    // Must follow the cancel above, whose panelmodusaus() enables the buttons and menus that are
    // locked here.
    panelmodusein();
    for (const char *name : {"Parameterpanel", "CheckBox18", "Pfeiltransparenzpanel", "CheckBox24", "hfpanel2"})
        zeigen(name, false);
    return true;
}

// The panel just right of the arrow panel's last tool button.
void platzieren(const char *panel)
{
    auto *p = finden(panel);
    if (!p)
        return;
    // Falls back to the whole tool bar when the button is missing or was hidden, so the panel
    // still lands beside something visible to the user.
    QWidget *nachbar = finden("Toolbutton137");
    if (!nachbar || nachbar->isHidden())
        nachbar = finden("ToolBar_pfeil");
    if (nachbar) {
        // The position is converted into the coordinates of the panel's parent, in which move()
        // works. A neighbour at 200 with a width of 24 puts the panel at 232; its y stays as it
        // was built.
        const QPoint links = nachbar->mapTo(p->parentWidget(), QPoint(0, 0));
        p->move(links.x() + nachbar->width() + 8, p->y());
    }
    p->raise();
}

} // namespace

namespace {

// The point of a picker choice 0..10 from the current selection box; false
// for another value.
bool wahlpunkt(int wahl, double &x, double &y)
{
    const double mx = (global.auswahlxmin + global.auswahlxmax) / 2.0;
    const double my = (global.auswahlymin + global.auswahlymax) / 2.0;
    // Choices 1 to 8 are the corners and side centres of the selection box. The smallest y belongs
    // to the picker's upper row, so 1 is the upper left corner and 5 the lower right one.
    switch (wahl) {
    case 0: x = mx, y = my; return true;
    case 1: x = global.auswahlxmin, y = global.auswahlymin; return true;
    case 2: x = global.auswahlxmax, y = global.auswahlymin; return true;
    case 3: x = mx, y = global.auswahlymin; return true;
    case 4: x = global.auswahlxmin, y = global.auswahlymax; return true;
    case 5: x = global.auswahlxmax, y = global.auswahlymax; return true;
    case 6: x = mx, y = global.auswahlymax; return true;
    case 7: x = global.auswahlxmin, y = my; return true;
    case 8: x = global.auswahlxmax, y = my; return true;
    case 9: x = global.nullpunktx, y = global.nullpunkty; return true;
    case 10:
        // The reference point is kept in canvas units and multiplied into drawing units: 30 at a
        // zoom factor of 2 gives 60.
        x = global.cursorx * global.zoomfaktor;
        y = global.cursory * global.zoomfaktor;
        return true;
    // x and y stay untouched here, so a value the caller set beforehand remains in force, as the
    // origin does in drehenoeffnen().
    default: return false;
    }
}

// The choice of a click at (x, y) on the 39 x 27 picker.
int pickerwahl(int x, int y)
{
    // The strip at the right holds the two small squares: origin above, reference point below.
    if (x >= 28)
        return y < 14 ? 9 : 10;
    const int zeile = y <= 8 ? 0 : (y <= 18 ? 1 : 2);
    const int spalte = x <= 8 ? 0 : (x <= 18 ? 1 : 2);
    // The cells carry the numbers wahlpunkt() and the painted dots use. A click at (22, 5) falls
    // into column 2 and row 0 and gives choice 2, the upper right corner.
    static const int wahl[3][3] = {{1, 3, 2}, {7, 0, 8}, {4, 6, 5}};
    return wahl[zeile][spalte];
}

// The picker's hint follows the pointer.
void pickerhinweis(Wahlbild *bild, int x, int y, bool dreh)
{
    QString text;
    if (x < 25)
        text = dreh ? QStringLiteral("Drehpunkt festlegen") : QStringLiteral("Skalierpunkt festlegen");
    else if (y < 14)
        text = dreh ? QStringLiteral("Drehen um den Nullpunkt") : QStringLiteral("Skalieren um den Nullpunkt");
    else
        text = dreh ? QStringLiteral("Drehen um den Referenzpunkt") : QStringLiteral("Skalieren um den Referenzpunkt");
    // Moves arrive for nearly every pixel, so the tooltip is touched only when the text really
    // changes.
    if (bild->toolTip() != text) {
        bild->setToolTip(text);
        // setToolTip() does not alter a tooltip already on the screen, so that one is shown again
        // with the new text. If none is open, none is forced up.
        if (QToolTip::isVisible())
            QToolTip::showText(QCursor::pos(), text, bild);
    }
}

// --- Rotate ---

bool prozentmodus()
{
    // The label's text is the only record of the mode. The comparison includes the trailing blank,
    // so whoever sets the label must write exactly this text. Without a label the mode is degrees.
    auto *l = finden<QLabel>("Label40");
    return l && l->text() != QStringLiteral("° ");
}

// "° " and "% ": the rotate angle is typed in degrees or as a slope in
// percent; the slider's range and the presets follow. The slider is locked
// while its range changes, so a clamped position does not rewrite the field.
void Label40Click()
{
    auto *l = finden<QLabel>("Label40");
    if (!l)
        return;
    const bool prozent = !prozentmodus();
    l->setText(prozent ? QStringLiteral("% ") : QStringLiteral("° "));
    if (auto *s = finden<QSlider>("TrackBar4")) {
        t.schiebereglersperre = 1;
        s->setRange(prozent ? -200 : -180, prozent ? 200 : 180);
        t.schiebereglersperre = 0;
    }
    static const struct
    {
        const char *name;
        int grad, prozent;
    } vorgaben[] = {{"SpeedButton14", -180, -200}, {"SpeedButton15", -90, -100}, {"SpeedButton16", -45, -50},
                    {"SpeedButton19", 45, 50},     {"SpeedButton20", 90, 100},   {"SpeedButton21", 180, 200}};
    for (const auto &v : vorgaben)
        if (auto *k = finden<QToolButton>(v.name))
            k->setText(QString::number(prozent ? v.prozent : v.grad));
    // The presets of 30 degrees have no percent value in the table above and are shown only in
    // degree mode.
    zeigen("SpeedButton17", !prozent);
    zeigen("SpeedButton18", !prozent);
}

// Set while the slider writes into the field, so that drehwinkelgeaendert() does not move the
// slider in return.
bool vomschieber = false;

void drehwinkelgeaendert()
{
    TFSpinEdit *e = feld("FSpinEdit11");
    if (!e)
        return;
    // Set before the first preview call, because vorschau() picks the figure by this number.
    global.funktion = drehwerkzeug;
    // Kept as the fallback: a value that is not finite, or an exception while reading it, leaves
    // the last usable angle in force.
    const float alt = global.drehwinkel;
    if (!vomschieber) {
        if (auto *s = finden<QSlider>("TrackBar4")) {
            // setValue() on the slider emits valueChanged, whose handler would write the whole
            // number back into the field: a typed 12.4 would become 12. The lock keeps that
            // handler out.
            t.schiebereglersperre = 1;
            s->setValue(int(runden(e->Value())));
            t.schiebereglersperre = 0;
        }
    }
    // Erases with the old angle; the call at the end draws with the new one. The angle may change
    // only between the two.
    vorschau();
    try {
        // The stored angle has the opposite sign of the field, and drehenausfuehren() turns it
        // back. In percent mode a typed 50 becomes atan(-0.5), about -26.57 degrees.
        float winkel = -e->Value();
        if (prozentmodus())
            winkel = float(std::atan(double(winkel) / 100.0) * 180.0 / pi);
        global.drehwinkel = std::isfinite(winkel) ? winkel : alt;
    } catch (const std::exception &) {
        global.drehwinkel = alt;
    }
    vorschau();
}

void drehenoeffnen()
{
    if (!oeffnen(10206))
        return;
    clr();
    global.gummibandx = global.gummibandy = -1.0;
    // Neutral before the field is set below: if that runs drehwinkelgeaendert(), its erasing call
    // finds the identity and draws nothing.
    global.drehwinkel = 360.0f;
    global.funktion = drehwerkzeug;
    if (TFSpinEdit *e = feld("FSpinEdit11"))
        e->setValue(0);
    // The origin serves as the pivot whenever the stored choice is not one of 0 to 10; otherwise
    // the next call overwrites it from the current selection box.
    global.drehpunktx = global.nullpunktx;
    global.drehpunkty = global.nullpunkty;
    wahlpunkt(t.drehpunktwahl, global.drehpunktx, global.drehpunkty);
    platzieren("Drehpanel");
    // The pivot picker just right of the panel.
    if (auto *p = finden("Drehpanel"))
        if (auto *bild = finden("Image15")) {
            // The picker is a sibling of the panel and not its child, so it is placed, raised and
            // shown on its own.
            bild->move(p->x() + p->width() + 4, 1);
            bild->raise();
        }
    zeigen("Image15", true);
    zeigen("Drehpanel", true);
    // The focus comes last, once the panel is shown, so that the angle can be typed at once.
    if (TFSpinEdit *e = feld("FSpinEdit11"))
        e->setFocus();
}

void drehenausfuehren()
{
    TFSpinEdit *e = feld("FSpinEdit11");
    // On a faulty text the panel stays open with its preview.
    if (!e || !felderpruefen({"FSpinEdit11"}))
        return;
    // Enter and a click on the tool button leave the focus in the field, so its exit handler has
    // not run yet. The typed expression is evaluated here instead.
    if (e->hasFocus()) {
        spinfeldauswerten(e, -360, 360);
        drehwinkelgeaendert();
    }
    // The number as it stands in the field, not the angle derived from it, because the repeat
    // button writes it back there.
    t.letztedrehung = e->Value();
    if (!identisch()) {
        const bool schraffuren = gedrueckt("CheckBox19");
        // Copied out of global for the lambda, so later changes there cannot reach it. The second
        // sign change restores the typed direction.
        const double cx = global.drehpunktx, cy = global.drehpunkty, winkel = -double(global.drehwinkel);
        // Erased while the selection is still untouched; after the rotation the same call would
        // draw other outlines and leave the old ones behind.
        vorschau();
        transformausfuehren(gedrueckt("CheckBox12"), false,
                            [&] { auswahldrehen(schraffuren, cx, cy, winkel); });
    }
    // Also reached with nothing to rotate: the panel then just closes.
    schliessen(drehwerkzeug, false);
}

// --- Move ---

void verschiebunggeaendert(bool senkrecht)
{
    TFSpinEdit *e = feld(senkrecht ? "FSpinEdit13" : "FSpinEdit12");
    if (!e)
        return;
    // Erases with the old offset of both axes, although only one of them changes below.
    vorschau();
    // From the user's unit to drawing units: 500 with a unit factor of 10 and a scale of 2 gives
    // 25. A factor or scale of 0 makes the quotient infinite or NaN, which the next statement
    // turns into 0.
    const double wert = feldwert(e, 0.0) / global.einheitenfaktor / lagenmassstab();
    (senkrecht ? global.verschiebungy : global.verschiebungx) = std::isfinite(wert) ? wert : 0.0;
    vorschau();
}

void verschiebenoeffnen()
{
    if (!oeffnen(1102))
        return;
    for (const char *name : {"Label42", "Label44"})
        if (auto *l = finden<QLabel>(name))
            l->setText(global.einheitenname);
    platzieren("Verschiebenpanel");
    global.funktion = verschiebewerkzeug;
    // Cleared before the fields, because setting a field can run verschiebunggeaendert(), whose
    // preview calls draw as soon as either offset differs from 0.
    global.verschiebungx = global.verschiebungy = 0.0;
    for (const char *name : {"FSpinEdit12", "FSpinEdit13"})
        if (TFSpinEdit *e = feld(name))
            e->setValue(0);
    zeigen("Verschiebenpanel", true);
}

void verschiebenausfuehren()
{
    if (!felderpruefen({"FSpinEdit12", "FSpinEdit13"}))
        return;
    TFSpinEdit *x = feld("FSpinEdit12"), *y = feld("FSpinEdit13");
    // As in drehenausfuehren(), a field that still has the focus has not been evaluated. The
    // limits 0, 0 stand for a field without a range.
    if (x->hasFocus()) {
        spinfeldauswerten(x, 0, 0);
        verschiebunggeaendert(false);
    }
    if (y->hasFocus()) {
        spinfeldauswerten(y, 0, 0);
        verschiebunggeaendert(true);
    }
    // Kept in the user's unit, as the repeat button puts them back into the fields.
    t.letzteverschiebungx = feldwert(x, 0.0);
    t.letzteverschiebungy = feldwert(y, 0.0);
    if (!identisch()) {
        double tx, ty;
        // The offset is typed along the user axes, while the transform works along the drawing's.
        // Both values are fixed before it starts.
        gedrehterversatz(tx, ty);
        vorschau();
        transformausfuehren(gedrueckt("CheckBox13"), true, [&] {
            if (global.teilmarkiertverschieben == 1)
                markierteverschieben(tx, ty);
            else
                auswahlverschieben(tx, ty);
        });
    }
    schliessen(verschiebewerkzeug, false);
}

// --- Scale ---

bool relativ()
{
    return !gedrueckt("RadioButton4");
}

void feldsetzen(const char *name, double wert)
{
    if (TFSpinEdit *e = feld(name))
        e->setValue(wert);
}

// hoehe tells which field was edited, erzwungen that the call counts even without the focus. Sets
// both factors and, with proportions kept, the other field.
void skalierunggeaendert(bool hoehe, bool erzwungen)
{
    TFSpinEdit *b = feld("FSpinEdit14"), *h = feld("FSpinEdit15");
    if (!b || !h)
        return;
    // This ends the mutual updating of the two fields: one that is set from here has no focus, so
    // its own change handler returns at this point.
    if (!erzwungen && !(hoehe ? h : b)->hasFocus())
        return;
    // Remembered for the proportion button, which takes the field edited last as the one to keep.
    t.skalierfeldzuletzt = hoehe ? 1 : 0;
    vorschau();
    const bool proportional = gedrueckt("SpeedButton31");
    // Both texts are read before either field is rewritten below. An unreadable text counts as the
    // minimum, which is 1 in relative and 0 in absolute mode.
    const double bw = feldwert(b, b->MinValue()), hw = feldwert(h, h->MinValue());
    // The callers rule out a base of 0. The test catches a quotient too large for a double, which
    // then leaves the size unchanged.
    auto faktor = [](double wert, double basis) {
        const double q = wert / basis;
        return std::isfinite(q) ? q : 1.0;
    };
    if (relativ()) {
        // A width of 150 gives the factor 1.5; with proportions kept the height takes the same
        // factor and its field shows 150 as well.
        if (!hoehe) {
            global.skalierfaktorx = bw / 100.0;
            global.skalierfaktory = proportional ? global.skalierfaktorx : hw / 100.0;
            if (proportional)
                h->setValue(bw);
        } else {
            global.skalierfaktory = hw / 100.0;
            global.skalierfaktorx = proportional ? global.skalierfaktory : bw / 100.0;
            if (proportional)
                b->setValue(hw);
        }
    } else if (!hoehe) {
        // With a starting size of 40 by 20, a typed width of 60 gives 1.5 and, with proportions
        // kept, a height of 30. A selection without width, such as a vertical line, keeps the
        // factor 1.
        global.skalierfaktorx = t.ausgangsbreite != 0.0 ? faktor(bw, t.ausgangsbreite) : 1.0;
        if (proportional) {
            global.skalierfaktory = global.skalierfaktorx;
            h->setValue(t.ausgangshoehe * global.skalierfaktorx);
        } else {
            global.skalierfaktory = t.ausgangshoehe != 0.0 ? faktor(hw, t.ausgangshoehe) : 1.0;
        }
    } else {
        global.skalierfaktory = t.ausgangshoehe != 0.0 ? faktor(hw, t.ausgangshoehe) : 1.0;
        if (proportional) {
            global.skalierfaktorx = global.skalierfaktory;
            b->setValue(t.ausgangsbreite * global.skalierfaktory);
        } else {
            global.skalierfaktorx = t.ausgangsbreite != 0.0 ? faktor(bw, t.ausgangsbreite) : 1.0;
        }
    }
    vorschau();
}

void skalierfelder(bool relativmodus)
{
    for (const char *name : {"FSpinEdit14", "FSpinEdit15"})
        if (TFSpinEdit *e = feld(name)) {
            // Percent runs from 1 to 1000. Absolute sizes get 0 and 0, which stands for no range.
            e->setMinValue(relativmodus ? 1 : 0);
            e->setMaxValue(relativmodus ? 1000 : 0);
        }
    const QString einheit = relativmodus ? QStringLiteral("%") : global.einheitenname;
    for (const char *name : {"Label46", "Label48"})
        if (auto *l = finden<QLabel>(name))
            l->setText(einheit);
}

void skalierenoeffnen()
{
    if (!oeffnen(1103))
        return;
    global.skalierfaktorx = global.skalierfaktory = 1.0;
    const double m = lagenmassstab();
    // The selection size in the user's unit and the layer's scale, the inverse of the conversion
    // in verschiebunggeaendert(). It is the base for absolute sizes and is not updated while the
    // panel is open.
    t.ausgangsbreite = (global.auswahlxmax - global.auswahlxmin) * global.einheitenfaktor * m;
    t.ausgangshoehe = (global.auswahlymax - global.auswahlymin) * global.einheitenfaktor * m;
    wahlpunkt(t.skalierpunktwahl, global.skalierpunktx, global.skalierpunkty);
    if (relativ()) {
        // The limits are lifted first and set again only after both values are in, so no value
        // meets the range of the other mode.
        skalierfelder(false);
        feldsetzen("FSpinEdit14", 100);
        feldsetzen("FSpinEdit15", 100);
        skalierfelder(true);
    } else {
        skalierfelder(false);
        feldsetzen("FSpinEdit14", t.ausgangsbreite);
        feldsetzen("FSpinEdit15", t.ausgangshoehe);
    }
    platzieren("Skalierenpanel");
    // Comes after the fields are filled. Their change handlers return early meanwhile, since no
    // field of the hidden panel has the focus.
    global.funktion = skalierwerkzeug;
    zeigen("Skalierenpanel", true);
}

void skalierenausfuehren()
{
    if (!felderpruefen({"FSpinEdit14", "FSpinEdit15"}))
        return;
    TFSpinEdit *b = feld("FSpinEdit14"), *h = feld("FSpinEdit15");
    // At most one of the two can have the focus. The call is forced, so the factors follow the
    // evaluated text in any case.
    for (auto [e, hoehe] : {std::pair{b, false}, std::pair{h, true}})
        if (e->hasFocus()) {
            spinfeldauswerten(e, e->MinValue(), e->MaxValue());
            skalierunggeaendert(hoehe, true);
        }
    t.letztebreite = feldwert(b, b->MinValue());
    t.letztehoehe = feldwert(h, h->MinValue());
    if (!identisch()) {
        const double px = global.skalierpunktx, py = global.skalierpunkty, sx = global.skalierfaktorx, sy = global.skalierfaktory;
        vorschau();
        transformausfuehren(gedrueckt("CheckBox14"), true, [&] {
            // Scaling about a pivot in three steps: pivot to the origin, scale, back again. With
            // the pivot at 10 and a factor of 2, a point at 15 goes to 5, 10 and then 20, while
            // the pivot itself stays. The order must not change.
            auswahlverschieben(-px, -py);
            auswahlskalieren(sx, sy);
            auswahlverschieben(px, py);
        });
    }
    schliessen(skalierwerkzeug, false);
}

// --- Mirror ---

void spiegelnoeffnen()
{
    if (!oeffnen(1104))
        return;
    global.spiegelachsex1 = global.spiegelachsey1 = global.spiegelachsex2 = global.spiegelachsey2 = 0.0;
    // Makes identisch() true until a zone is picked, so there is neither a preview nor, on OK, a
    // mirroring.
    t.spiegelachsegewaehlt = 0;
    platzieren("Spiegelnpanel");
    global.funktion = spiegelwerkzeug;
    if (auto *bild = finden<Wahlbild>("Image17")) {
        bild->wahl = 0;
        bild->update();
    }
    zeigen("Spiegelnpanel", true);
}

// The axis zone of a click at (x, y) on the 27 x 27 axis picker; 0 for none.
int achsenzone(int x, int y)
{
    // The middle zones are tested first and win where zones overlap: (14, 14) gives 1 and (8, 14)
    // gives 2, although the left edge would match as well.
    if (x >= 12 && x <= 16 && y >= 7 && y <= 20)
        return 1;
    if (y >= 12 && y <= 16 && x >= 7 && x <= 20)
        return 2;
    if (x <= 8 && y >= 8 && y <= 19)
        return 3;
    if (x >= 19 && y >= 8 && y <= 19)
        return 4;
    if (y >= 19 && x >= 8 && x <= 19)
        return 5;
    if (y <= 8 && x >= 8 && x <= 19)
        return 6;
    // Reached in the corners, for instance at (4, 4), and in the gaps inside the box.
    return 0;
}

void achsewaehlen(Wahlbild *bild, int x, int y)
{
    // Runs even if the click hits no zone. The closing call then draws the same figure again, and
    // the picture stays as it was.
    vorschau();
    const int zone = achsenzone(x, y);
    if (zone) {
        const double x0 = global.auswahlxmin, x1 = global.auswahlxmax;
        const double y0 = global.auswahlymin, y1 = global.auswahlymax;
        const double cx = (x0 + x1) / 2.0, cy = (y0 + y1) / 2.0;
        // One row per zone: start and end point of the axis. Each axis reaches 1 beyond the box,
        // so the two points stay distinct even for a selection without width or height. Row 0 only
        // keeps the numbering aligned.
        const double achsen[7][4] = {{0, 0, 0, 0},
                                     {cx, y0 - 1, cx, y1 + 1},
                                     {x0 - 1, cy, x1 + 1, cy},
                                     {x0, y0 - 1, x0, y1 + 1},
                                     {x1, y0 - 1, x1, y1 + 1},
                                     {x0 - 1, y1, x1 + 1, y1},
                                     {x0 - 1, y0, x1 + 1, y0}};
        global.spiegelachsex1 = achsen[zone][0];
        global.spiegelachsey1 = achsen[zone][1];
        global.spiegelachsex2 = achsen[zone][2];
        global.spiegelachsey2 = achsen[zone][3];
        // From here on identisch() is false and the closing vorschau() shows the mirrored
        // selection.
        t.spiegelachsegewaehlt = 1;
        bild->wahl = zone;
        bild->update();
    }
    vorschau();
}

void spiegelnausfuehren()
{
    if (!identisch()) {
        vorschau();
        if (global.markensichtbar == 1)
            objektgrenzenermitteln();
        // Copied so that the lambda does not depend on global while the transform runs.
        const double x1 = global.spiegelachsex1, y1 = global.spiegelachsey1, x2 = global.spiegelachsex2, y2 = global.spiegelachsey2;
        transformausfuehren(gedrueckt("CheckBox8"), false, [&] { auswahlspiegeln(x1, y1, x2, y2); });
    }
    schliessen(spiegelwerkzeug, false);
}

// --- Building the controls ---

QToolButton *knopf(QWidget *panel, const char *name, const char *text, const char *hinweis, int x, int breite = 22)
{
    auto *k = new QToolButton(panel);
    k->setObjectName(QString::fromLatin1(name));
    k->setText(QString::fromUtf8(text));
    if (hinweis)
        k->setToolTip(QString::fromUtf8(hinweis));
    k->setGeometry(x, 3, breite, 22);
    return k;
}

QLabel *beschriftung(QWidget *panel, const char *name, const char *text, int x, int breite)
{
    auto *l = new QLabel(QString::fromUtf8(text), panel);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(x, 6, breite, 16);
    return l;
}

// Equal limits of 0 and 0 make a field without a range, as the move panel uses it. The limits are
// set before the value, so the starting value already meets the right ones.
TFSpinEdit *zahlfeld(QWidget *panel, const char *name, const char *hinweis, double minimum, double maximum,
                     double wert, int x)
{
    auto *e = new TFSpinEdit(panel);
    e->setObjectName(QString::fromLatin1(name));
    if (hinweis)
        e->setToolTip(QString::fromUtf8(hinweis));
    e->setMinValue(minimum);
    e->setMaxValue(maximum);
    e->setIncrement(1);
    e->setPrecision(4);
    e->setValue(wert);
    e->setGeometry(x, 3, 70, 22);
    return e;
}

QCheckBox *kontrollkasten(QWidget *panel, const char *name, const char *text, int x)
{
    auto *c = new QCheckBox(QString::fromUtf8(text), panel);
    c->setObjectName(QString::fromLatin1(name));
    // Takes the width the caption needs in the current font. The builders place the following
    // controls by this width, so it has to be settled before they read it.
    c->adjustSize();
    c->move(x, 5);
    return c;
}

QWidget *panelanlegen(QWidget *eltern, const char *name, int breite)
{
    auto *p = new QWidget(eltern);
    p->setObjectName(QString::fromLatin1(name));
    p->setAutoFillBackground(true);
    // The width is provisional: each builder resizes the panel once the position of its last
    // button is known. The panel stays at y 0, as platzieren() changes x only.
    p->setGeometry(0, 0, breite, 28);
    p->hide();
    return p;
}

// The field's focus handling: the Entf shortcut is off while it is edited,
// its exit evaluates the expression and runs the change handler.
void feldverbinden(TFSpinEdit *e, const std::function<void()> &verlassen,
                   const std::function<void()> &aenderung)
{
    // The flag also steers Esc: the first press only leaves the field, and a second one reaches
    // the panel's cancel button. The exit handler must undo both settings, or the shortcuts stay
    // locked.
    QObject::connect(e, &TFSpinEdit::OnEnter, e, [] { raumfenster().kurzbefehlesperren(true); shell.feldeingabeaktiv = 1; });
    QObject::connect(e, &TFSpinEdit::OnExit, e, [e, verlassen] {
        raumfenster().kurzbefehlesperren(false);
        shell.feldeingabeaktiv = 0;
        // A text that is no number stays for the execute to report.
        if (!schliessend && feldzahlpruefen(e))
            verlassen();
    });
    // The callbacks are captured by value, as the caller's lambdas are gone by the time a signal
    // comes. With e as the context object the connections end together with the field.
    QObject::connect(e, &TFSpinEdit::OnChange, e, [aenderung] {
        if (!schliessend)
            aenderung();
    });
}

void drehpanelanlegen(QWidget *eltern, QWidget *bildeltern)
{
    QWidget *p = panelanlegen(eltern, "Drehpanel", 720);
    TFSpinEdit *e = zahlfeld(p, "FSpinEdit11", "Drehwinkel", -360, 360, 0, 2);
    e->setPrecision(2);
    QLabel *einheit = beschriftung(p, "Label40", "° ", 74, 16);
    // A QLabel has no clicked signal, so an event filter turns the unit label into the switch
    // between degrees and percent.
    einheit->installEventFilter(new Klickfilter(einheit, [] { Label40Click(); }));
    auto *s = new QSlider(Qt::Horizontal, p);
    s->setObjectName(QStringLiteral("TrackBar4"));
    s->setRange(-180, 180);
    s->setPageStep(10);
    s->setGeometry(92, 3, 90, 22);
    QObject::connect(s, &QSlider::valueChanged, s, [e](int wert) {
        if (t.schiebereglersperre)
            return;
        // Setting the field can run drehwinkelgeaendert() before setValue() returns, so the flag
        // has to be set around exactly this call.
        vomschieber = true;
        e->setValue(wert);
        vomschieber = false;
    });
    static const std::pair<const char *, int> vorgaben[] = {
        {"SpeedButton14", -180}, {"SpeedButton15", -90}, {"SpeedButton16", -45}, {"SpeedButton17", -30},
        {"SpeedButton22", 0},    {"SpeedButton18", 30},  {"SpeedButton19", 45},  {"SpeedButton20", 90},
        {"SpeedButton21", 180}};
    // Runs parallel to vorgaben: the same index gives the degree and the percent value of one
    // button, so both lists must keep their order and length.
    static const int prozent[] = {-200, -100, -50, -30, 0, 30, 50, 100, 200};
    int x = 186;
    for (size_t i = 0; i < std::size(vorgaben); ++i) {
        const auto [name, grad] = vorgaben[i];
        QToolButton *k = knopf(p, name, QByteArray::number(grad).constData(), nullptr, x, 30);
        x += 31;
        const int wert = grad, pwert = prozent[i];
        // 0 and the two 30 degree buttons write their degree value in either mode; the others
        // change with the unit.
        const bool zweiwertig = grad != 0 && grad != 30 && grad != -30;
        // The mode is asked at the click and not when the button is built, so one connection
        // serves both units.
        QObject::connect(k, &QToolButton::clicked, k,
                         [e, wert, pwert, zweiwertig] { e->setValue(zweiwertig && prozentmodus() ? pwert : wert); });
    }
    QCheckBox *kopie = kontrollkasten(p, "CheckBox12", "Kopie erzeugen", x + 4);
    QCheckBox *schraffur = kontrollkasten(p, "CheckBox19", "Schraffuren drehen", kopie->x() + kopie->width() + 6);
    x = schraffur->x() + schraffur->width() + 6;
    QToolButton *letzte = knopf(p, "SpeedButton93", "↺", "Letzte Werte wiederholen", x);
    QToolButton *ok = knopf(p, "SpeedButton23", "✓", "Drehung ausführen", x + 24);
    QToolButton *ab = knopf(p, "SpeedButton24", "✗", "Drehung abbrechen", x + 48);
    p->resize(x + 72, p->height());
    QObject::connect(letzte, &QToolButton::clicked, letzte, [e] { e->setValue(t.letztedrehung); });
    QObject::connect(ok, &QToolButton::clicked, ok, [] { drehenausfuehren(); });
    QObject::connect(ab, &QToolButton::clicked, ab, [] { abbrechen(drehwerkzeug, false); });
    feldverbinden(
        e,
        [e] {
            spinfeldauswerten(e, -360, 360);
            drehwinkelgeaendert();
        },
        [] { drehwinkelgeaendert(); });

    // A child of the surrounding panel because it stands beside the rotate panel. Hiding that
    // panel does not hide it, so schliessen() does so separately.
    auto *bild = new Wahlbild(bildeltern, "Image15", false);
    bild->setToolTip(QStringLiteral("Drehpunkt festlegen"));
    bild->wahl = t.drehpunktwahl;
    bild->hide();
    // The pivot changes between an erasing and a drawing call while the angle stays. The choice is
    // also kept in t, so the next opening starts with it and applies it to the selection box of
    // that time.
    bild->klick = [bild](int x, int y) {
        vorschau();
        const int wahl = pickerwahl(x, y);
        t.drehpunktwahl = uint8_t(wahl);
        wahlpunkt(wahl, global.drehpunktx, global.drehpunkty);
        bild->wahl = wahl;
        bild->update();
        vorschau();
    };
    bild->bewegung = [bild](int x, int y) { pickerhinweis(bild, x, y, true); };
}

void verschiebenpanelanlegen(QWidget *eltern)
{
    QWidget *p = panelanlegen(eltern, "Verschiebenpanel", 460);
    beschriftung(p, "Label41", "XV:", 2, 24);
    TFSpinEdit *x = zahlfeld(p, "FSpinEdit12", nullptr, 0, 0, 0, 28);
    // Both unit labels stay empty until verschiebenoeffnen() writes the current unit name into
    // them.
    beschriftung(p, "Label42", "", 100, 30);
    beschriftung(p, "Label43", "YV:", 134, 24);
    TFSpinEdit *y = zahlfeld(p, "FSpinEdit13", nullptr, 0, 0, 0, 160);
    beschriftung(p, "Label44", "", 232, 30);
    QCheckBox *kopie = kontrollkasten(p, "CheckBox13", "Kopie erzeugen", 266);
    const int k = kopie->x() + kopie->width() + 6;
    QToolButton *letzte = knopf(p, "SpeedButton73", "↺", "Letzte Werte wiederholen", k);
    QToolButton *ok = knopf(p, "SpeedButton25", "✓", "Verschieben ausführen", k + 24);
    QToolButton *ab = knopf(p, "SpeedButton26", "✗", "Verschieben abbrechen", k + 48);
    p->resize(k + 72, p->height());
    // Only the fields are set here; the offsets in global follow through the change handlers of
    // the fields.
    QObject::connect(letzte, &QToolButton::clicked, letzte, [x, y] {
        x->setValue(t.letzteverschiebungx);
        y->setValue(t.letzteverschiebungy);
    });
    QObject::connect(ok, &QToolButton::clicked, ok, [] { verschiebenausfuehren(); });
    QObject::connect(ab, &QToolButton::clicked, ab, [] { abbrechen(verschiebewerkzeug, false); });
    for (const auto &paar : {std::pair{x, false}, std::pair{y, true}}) {
        // Copies, not structured bindings: those cannot be captured by
        // every compiler the fuzz build uses.
        TFSpinEdit *e = paar.first;
        const bool senkrecht = paar.second;
        feldverbinden(
            e,
            [e, senkrecht] {
                spinfeldauswerten(e, 0, 0);
                verschiebunggeaendert(senkrecht);
            },
            [senkrecht] { verschiebunggeaendert(senkrecht); });
    }
}

void skalierenpanelanlegen(QWidget *eltern)
{
    QWidget *p = panelanlegen(eltern, "Skalierenpanel", 640);
    auto *bild = new Wahlbild(p, "Image16", false);
    bild->setToolTip(QStringLiteral("Drehpunkt festlegen"));
    bild->move(2, 1);
    bild->wahl = t.skalierpunktwahl;
    auto *rel = new QRadioButton(QStringLiteral("relativ"), p);
    rel->setObjectName(QStringLiteral("RadioButton3"));
    rel->setToolTip(QStringLiteral("Skalierung in Prozent"));
    // Qt makes radio buttons with the same parent exclude each other, so the panel starts in
    // relative mode and checking one clears the other.
    rel->setChecked(true);
    rel->adjustSize();
    rel->move(44, 5);
    auto *abs = new QRadioButton(QStringLiteral("absolut"), p);
    abs->setObjectName(QStringLiteral("RadioButton4"));
    abs->setToolTip(QStringLiteral("Skalierung über absolute Größe"));
    abs->adjustSize();
    abs->move(rel->x() + rel->width() + 4, 5);
    int x = abs->x() + abs->width() + 6;
    beschriftung(p, "Label45", "B:", x, 16);
    TFSpinEdit *b = zahlfeld(p, "FSpinEdit14", "Neue Breite", 1, 1000, 100, x + 18);
    beschriftung(p, "Label46", "%", x + 90, 26);
    QToolButton *prop = knopf(p, "SpeedButton31", "∝", "Proportionen erhalten", x + 118);
    prop->setCheckable(true);
    x += 144;
    beschriftung(p, "Label47", "H:", x, 16);
    TFSpinEdit *h = zahlfeld(p, "FSpinEdit15", "Neue Höhe", 1, 1000, 100, x + 18);
    beschriftung(p, "Label48", "%", x + 90, 26);
    QCheckBox *kopie = kontrollkasten(p, "CheckBox14", "Kopie erzeugen", x + 118);
    x = kopie->x() + kopie->width() + 6;
    QToolButton *letzte = knopf(p, "SpeedButton94", "↺", "Letzte Werte wiederholen", x);
    QToolButton *ok = knopf(p, "SpeedButton27", "✓", "Skalieren ausführen", x + 24);
    QToolButton *ab = knopf(p, "SpeedButton28", "✗", "Skalieren abbrechen", x + 48);
    p->resize(x + 72, p->height());

    QObject::connect(letzte, &QToolButton::clicked, letzte, [b, h] {
        b->setValue(t.letztebreite);
        h->setValue(t.letztehoehe);
        // The fields normally have no focus here, so their change handlers do nothing and both
        // calls are forced. With proportions kept the width wins: stored values of 150 and 200 end
        // as 150 and 150.
        skalierunggeaendert(false, true);
        skalierunggeaendert(true, true);
    });
    QObject::connect(ok, &QToolButton::clicked, ok, [] { skalierenausfuehren(); });
    QObject::connect(ab, &QToolButton::clicked, ab, [] { abbrechen(skalierwerkzeug, false); });
    // Switching on adapts the field that was not edited last. Releasing the button leaves both
    // factors alone, and the two preview calls cancel out to the same picture.
    QObject::connect(prop, &QToolButton::clicked, prop, [prop, b, h] {
        vorschau();
        if (prop->isChecked()) {
            const bool rel = relativ();
            if (t.skalierfeldzuletzt == 0) {
                global.skalierfaktory = global.skalierfaktorx;
                h->setValue(rel ? double(b->Value()) : t.ausgangshoehe * global.skalierfaktorx);
            } else {
                global.skalierfaktorx = global.skalierfaktory;
                b->setValue(rel ? double(h->Value()) : t.ausgangsbreite * global.skalierfaktory);
            }
        }
        vorschau();
    });
    // Changing the mode only shows the same factors in another unit: a width of 40 at factor 1.5
    // reads 60. The transform stays as it is, so no preview call is needed.
    QObject::connect(abs, &QRadioButton::clicked, abs, [b, h] {
        skalierfelder(false);
        b->setValue(t.ausgangsbreite * global.skalierfaktorx);
        h->setValue(t.ausgangshoehe * global.skalierfaktory);
    });
    QObject::connect(rel, &QRadioButton::clicked, rel, [b, h] {
        skalierfelder(false);
        b->setValue(global.skalierfaktorx * 100.0);
        h->setValue(global.skalierfaktory * 100.0);
        // The range of 1 to 1000 comes back only after the percent values are in the fields.
        skalierfelder(true);
    });
    for (const auto &paar : {std::pair{b, false}, std::pair{h, true}}) {
        TFSpinEdit *e = paar.first;
        const bool hoehe = paar.second;
        feldverbinden(
            e,
            [e, hoehe] {
                spinfeldauswerten(e, e->MinValue(), e->MaxValue());
                // Forced, because a field that is being left no longer has the focus. The change
                // handler below is not, so that fields set by the program do not answer each
                // other.
                skalierunggeaendert(hoehe, true);
            },
            [hoehe] { skalierunggeaendert(hoehe, false); });
    }
    bild->klick = [bild](int x, int y) {
        vorschau();
        const int wahl = pickerwahl(x, y);
        t.skalierpunktwahl = uint8_t(wahl);
        wahlpunkt(wahl, global.skalierpunktx, global.skalierpunkty);
        bild->wahl = wahl;
        bild->update();
        vorschau();
    };
    bild->bewegung = [bild](int x, int y) { pickerhinweis(bild, x, y, false); };
}

void spiegelnpanelanlegen(QWidget *eltern)
{
    QWidget *p = panelanlegen(eltern, "Spiegelnpanel", 220);
    auto *bild = new Wahlbild(p, "Image17", true);
    bild->setToolTip(QStringLiteral("Spiegelachse festlegen"));
    bild->move(2, 1);
    QCheckBox *kopie = kontrollkasten(p, "CheckBox8", "Kopie erzeugen", 34);
    const int x = kopie->x() + kopie->width() + 6;
    QToolButton *ok = knopf(p, "SpeedButton29", "✓", "Spiegeln ausführen", x);
    QToolButton *ab = knopf(p, "SpeedButton30", "✗", "Spiegeln abbrechen", x + 24);
    p->resize(x + 48, p->height());
    QObject::connect(ok, &QToolButton::clicked, ok, [] { spiegelnausfuehren(); });
    QObject::connect(ab, &QToolButton::clicked, ab, [] { abbrechen(spiegelwerkzeug, false); });
    // No bewegung is set, as the axis picker keeps one fixed hint. The panel has no number fields,
    // so a click here is its only input.
    bild->klick = [bild](int x, int y) { achsewaehlen(bild, x, y); };
}

} // namespace

void panelmodusein()
{
    for (const char *name : gruppenknoepfe)
        aktivieren(name, false);
    for (const char *name : leistenknoepfe)
        aktivieren(name, false);
    for (const char *name : hauptmenues)
        aktivieren(name, false);
    for (const char *name : {"Parameterpanel", "CheckBox18", "Pfeiltransparenzpanel"})
        zeigen(name, false);
    for (const char *name : weiteremenues)
        aktivieren(name, false);
    // Toolbutton158 is locked only while the macro panel is shown; in ordinary work it stays
    // usable.
    if (makrolaeuft()) {
        aktivieren("Toolbutton158", false);
        for (const auto &[knopf, panel] : gruppenpanele)
            zeigen(panel, false);
        zeigen("Makro1panel", true);
    }
}

void panelmodusaus()
{
    for (const char *name : gruppenknoepfe)
        aktivieren(name, true);
    for (const char *name : leistenknoepfe)
        aktivieren(name, true);
    for (const char *name : hauptmenues)
        aktivieren(name, true);
    auto *blatt = finden<QAction>("Layoutansicht1");
    // Has to follow the loop above, which has just enabled this menu with the others: it stays
    // available only while the layout view is switched on.
    aktivieren("Bltter1", blatt && blatt->isChecked());
    for (const char *name : weiteremenues)
        aktivieren(name, true);
    if (makrolaeuft()) {
        aktivieren("Toolbutton158", true);
        zeigen("Makro1panel", false);
        // Only panels whose group button is still checked return, so the state before the panel
        // mode comes back without having been stored.
        for (const auto &[knopf, panel] : gruppenpanele)
            if (gedrueckt(knopf))
                zeigen(panel, true);
        startparameter();
    }
    // Double buffering: the back buffer wipes any XOR residue; the selection
    // frame and the point marks come back with it.
    if (flaeche.schnellerrefresh == 1)
        raumfenster().ansicht().rueckpufferzeigen();
}

void transformpaneleanlegen()
{
    // Without the arrow tool bar and its panel there is nothing to attach to, and the function
    // leaves without building anything. Both have to exist before it is called.
    auto *leiste = finden<QToolBar>("ToolBar_pfeil");
    QWidget *pfeil = finden("pfeilpanel");
    if (!leiste || !pfeil)
        return;
    // May be nullptr; the buttons then work without belonging to a common group.
    QButtonGroup *gruppe = leiste->findChild<QButtonGroup *>();
    static const struct
    {
        const char *name, *hinweis;
        int tag;
        const char *bild;
        void (*oeffnen)();
    } knoepfe[] = {
        {"Toolbutton77", "Drehen", 10206, "a12,12,8,40,280 p19,3,20,8,15,8", drehenoeffnen},
        {"Toolbutton36", "Verschieben", 1102, "r3,3,9,9 r12,12,9,9 l8,8,16,16", verschiebenoeffnen},
        {"Toolbutton72", "Skalieren", 1103, "r3,13,8,8 r3,3,18,18 l11,13,19,5", skalierenoeffnen},
        {"Toolbutton146", "Spiegeln", 1104, "l12,2,12,22 g3,6,9,12,3,18 g21,6,15,12,21,18", spiegelnoeffnen},
    };
    for (const auto &k : knoepfe) {
        QToolButton *b = werkzeugknopfanlegen(*leiste, k.name, k.hinweis, k.tag, k.bild);
        leiste->addWidget(b);
        if (gruppe)
            gruppe->addButton(b);
        // A transform needs a selection, so the buttons start locked if there is none at this
        // moment.
        b->setEnabled(global.auswahlaktiv != 0);
        auto *oeffnen = k.oeffnen;
        QObject::connect(b, &QToolButton::clicked, b, [oeffnen] { oeffnen(); });
    }
    leiste->adjustSize();
    // The second argument is the parent of the pivot picker, which needs room beside the rotate
    // panel and not inside it.
    drehpanelanlegen(pfeil, pfeil);
    verschiebenpanelanlegen(pfeil);
    skalierenpanelanlegen(pfeil);
    spiegelnpanelanlegen(pfeil);
}

void drehungabbrechen()
{
    // The preview it takes back is drawn in the window's view.
    if (raumfenster().hauptfenster())
        abbrechen(drehwerkzeug, false);
}

void Drehen1Click()
{
    // The transform panels are children of pfeilpanel and would stay invisible while it is hidden,
    // so the menu command brings it forward first.
    if (auto *p = finden("pfeilpanel"); p && p->isHidden()) {
        zeigen("Lupenpanel", false);
        p->show();
        if (auto *k = finden<QToolButton>("Toolbutton158"))
            k->setChecked(true);
    }
    drehenoeffnen();
    // The command came from the menu and not from the tool button, so the button's checked state
    // has to be set here.
    if (auto *k = finden<QToolButton>("Toolbutton77"))
        k->setChecked(true);
}
