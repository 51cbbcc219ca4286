/*
 * Builds the colour column at the drawing's edge and carries a chosen colour to the active tool
 * group and to the selection. The checked group button decides which stored colours the two fields
 * stand for and which fields are enabled; refreshpalette remembers that state and redraws on a
 * change. Colour assignments to the selection read the fields, so a field must hold its new colour
 * first, and they run between farbwerkzeugbeginnen and farbwerkzeugbeenden, which swap the active
 * tool and put it back. Widgets are looked up by object name at each use, so farbspalteanlegen has
 * to run before the rest has an effect.
 */
#include "shell/stile/farbspalte.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCursor>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QToolTip>

#include "files/werkzeugeinstellungen.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/bearbeitung/attributzuweisung.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "kernel/speicher/zeichenhilfen.h"
#include "platform/dateiwahl.h"
#include "platform/leihgabe.h"
#include "platform/leinwand.h"
#include "platform/standarddialoge.h"
#include "platform/systemfarben.h"
#include "platform/zustandsanmeldung.h"
#include "shell/ansicht/zeichnungsansicht.h"
#include "render/farbpalettenbild.h"
#include "shell/fenster/werkzeugbilder.h"
#include "shell/stile/schnellzugriff.h"
#include "shell/fenster/raumfenster.h"
#include "shell/fenster/verlaufsvorschau.h"

namespace {

// What the last refresh of the colour fields found, so that the fields are
// set anew only when the group or its flags change.
struct TFarbspaltenstand
{
    // The last group that was really checked; it stays while no group button is down, so the
    // fields keep their meaning.
    Farbgruppe gruppe = Farbgruppe::keine;
    bool primaer = false, sekundaer = false;
    bool gesetzt = false; // no refresh ran since the start
};
TFarbspaltenstand farbspaltenstand;
const Zustandsanmeldung farbspaltenstandanmeldung(farbspaltenstand);

constexpr int spaltenbreite = 60;
// Three buttons with gaps of one pixel start at 1, 21 and 41, so the last one ends exactly at the
// column width of 60. A larger button would be cut off.
constexpr int knopfgroesse = 19;
constexpr int pfeilhoehe = 12;
// Help topic of the colour fields and the palette buttons.
constexpr int farbhilfethema = 4;

template <typename T = QWidget> T *element(const char *name)
{
    // Looks below the column by type and name on each call, so no pointer is kept that could
    // outlive its widget. The result is null before the column exists or when the name belongs to
    // a widget of another type, and callers must check it.
    QWidget *spalte = raumfenster().komponente<QWidget>(QStringLiteral("Farbspalte"));
    return spalte ? spalte->findChild<T *>(QString::fromLatin1(name)) : nullptr;
}

TFarbfeld *primaerfeld() { return element<TFarbfeld>("Primaerfarbe"); }
TFarbfeld *sekundaerfeld() { return element<TFarbfeld>("Sekundaerfarbe"); }

bool feldaktiv(const TFarbfeld *feld) { return feld && feld->isEnabled(); }

// In context-help mode a click shows the topic instead of acting.
bool hilfegezeigt(int thema)
{
    // True means the click is used up: the caller has to return at once without changing a colour.
    if (!raumfenster().hilfemodusaktiv())
        return false;
    raumfenster().hilfethemazeigen(thema);
    return true;
}

bool auswahlda() { return speicher.auswahlvorhanden || global.rahmensichtbar; }

// The group's colour of a field: the text colours in the text group, the
// dimension colours in the dimension group, the guide-line colour for the
// primary field in the guide-line group, the current colours otherwise.
uint32_t gruppenfarbe(Farbgruppe gruppe, bool primaer)
{
    if (gruppe == Farbgruppe::text)
        return primaer ? werkzeugeinstellungen.farbe1 : werkzeugeinstellungen.farbe2;
    if (gruppe == Farbgruppe::bemassung)
        return primaer ? global.massfarbe : global.masszweitfarbe;
    if (gruppe == Farbgruppe::hilfslinien && primaer)
        return zeichenhilfeneinstellungen.hilfslinienfarbe;
    // The secondary field of the guide-line group ends here too, since that group has one colour
    // of its own; it shows zweitfarbe.
    return primaer ? global.farbe : global.zweitfarbe;
}

// A colour chosen for a field becomes the group's colour.
void gruppenfarbesetzen(Farbgruppe gruppe, bool primaer, uint32_t farbe)
{
    // The choice of variable must match gruppenfarbe case by case, or a field would store its
    // colour in one place and show it from another.
    if (gruppe == Farbgruppe::text)
        (primaer ? werkzeugeinstellungen.farbe1 : werkzeugeinstellungen.farbe2) = farbe;
    else if (gruppe == Farbgruppe::bemassung)
        (primaer ? global.massfarbe : global.masszweitfarbe) = farbe;
    else if (gruppe == Farbgruppe::hilfslinien && primaer)
        zeichenhilfeneinstellungen.hilfslinienfarbe = farbe;
    else
        (primaer ? global.farbe : global.zweitfarbe) = farbe;
}

// The guide-line panel's swatch and type list follow the guide-line colour.
void hilfslinienfarbezeigen()
{
    for (const char *name : {"hlfarbenpanel", "ComboBox2"})
        if (QWidget *panel = raumfenster().komponente<QWidget>(QStringLiteral("Hilfslinienpanel")))
            if (auto *w = panel->findChild<QWidget *>(QString::fromLatin1(name)))
                w->update();
}

// The gradient previews follow the current colours.
void verlaufsvorschauen() { verlaufberechnen(); }

// The selection frame's redraw bounds before a tool-901 assignment.
uint16_t farbwerkzeugbeginnen()
{
    if (global.rahmensichtbar)
        objektgrenzenermitteln();
    // The caller must hand this number back to farbwerkzeugbeenden, or the program stays in the
    // colour panel's tool. The frame's bounds are found before the switch, while the user's own
    // tool is still set.
    const uint16_t funktion = global.funktion;
    global.funktion = farbpanelwerkzeug;
    return funktion;
}

void farbwerkzeugbeenden(uint16_t funktion)
{
    // The flag is cleared and the tool put back before the repaint, so the drawing is painted in
    // the user's normal state and later assignments take their own undo snapshots again.
    global.infodialogaktiv = 0;
    global.funktion = funktion;
    raumfenster().ansicht().Figurzeichnen();
}

// One undo step before a change of the selection: every assignment after it
// runs with infodialogaktiv, so none takes a snapshot of its own and a kind
// that one of them treats is never left out of the step.
void auswahlsichern()
{
    // The copy comes first because the flag set below suppresses snapshots. The flag stays on
    // until farbwerkzeugbeenden, so a caller must not return between the two.
    if (speicher.auswahlvorhanden)
        undokopieanlegen();
    global.infodialogaktiv = 1;
}

QToolButton *knopf(QWidget *eltern, const char *name, const QString &hinweis, const char *bild, int x, int y, int w,
                   int h)
{
    auto *k = new QToolButton(eltern);
    k->setObjectName(QString::fromLatin1(name));
    if (!hinweis.isEmpty())
        k->setToolTip(hinweis);
    k->setIcon(werkzeugbild(bild));
    // The icon is three pixels smaller than the button each way: 16 by 16 on a button of 19, 21 by
    // 21 on one of 24.
    k->setIconSize(QSize(w - 3, h - 3));
    k->setAutoRaise(true);
    k->setGeometry(x, y, w, h);
    return k;
}

// The hint of a transparency track bar: its text and the percentage of its
// position, shown at once while the pointer is over the bar.
void transparenzhinweis(QSlider &regler, const QString &text)
{
    // One step of the bar is five percent, so position 7 reads "Transparenz 35%". The last percent
    // sign has no digit after it, so arg() leaves it as text.
    const QString hinweis = QStringLiteral("%1 %2%").arg(text).arg(5 * regler.value());
    regler.setToolTip(hinweis);
    if (regler.underMouse())
        QToolTip::showText(QCursor::pos(), hinweis, &regler);
}

// Lays the column out below the group buttons: fields, buttons, the
// quick-access panel while it is shown, and the palette in the rest.
void farbspalteordnen(QWidget &spalte)
{
    const QWidget *bereich = spalte.parentWidget();
    if (!bereich)
        return;
    const auto *gruppen = bereich->findChild<QWidget *>(QStringLiteral("Hauptmenue"), Qt::FindDirectChildrenOnly);
    // bottom() is the last row inside the rectangle, so adding 5 leaves four free pixels below the
    // group buttons. Without that panel the column starts at the top edge.
    const int oben = gruppen ? gruppen->geometry().bottom() + 5 : 0;
    auto *hoch = spalte.findChild<QToolButton *>(QStringLiteral("Palettehoch"));
    auto *runter = spalte.findChild<QToolButton *>(QStringLiteral("Paletterunter"));
    auto *scroller = spalte.findChild<QScrollArea *>(QStringLiteral("Palettenscroller"));
    if (!hoch || !runter || !scroller)
        return; // the column is being built or taken down
    // The event filter watches the parent and the quick-access panel, not the column, so resizing
    // the column here does not start the layout again.
    spalte.setGeometry(0, oben, spaltenbreite, std::max(0, bereich->height() - oben));
    // Two field rows of 20, the button row and a margin give 63. The buttons start at 41 and take
    // 19 pixels, so three stay free below them. These numbers must follow the positions set in
    // farbspalteanlegen.
    int y = 2 * 20 + knopfgroesse + 4;
    // isHidden() tells whether the panel itself was hidden, whereas isVisible() would also be
    // false while the window is not yet on screen. With the panel's height of 44 the palette moves
    // from 63 down to 109.
    if (auto *panel = spalte.findChild<QWidget *>(QStringLiteral("panel28")); panel && !panel->isHidden()) {
        panel->move(0, y);
        y += panel->height() + 2;
    }
    const int rest = std::max(0, spalte.height() - y);
    // The arrows appear as soon as the full palette picture no longer fits in the space left.
    const bool pfeile = rest < palettenbildhoehe;
    hoch->setVisible(pfeile);
    runter->setVisible(pfeile);
    hoch->setGeometry(0, y, spaltenbreite, pfeilhoehe);
    // Both arrows take their height from the palette: 300 pixels left give 300 - 24 = 276 for the
    // scroller. In a very low window the result stops at 0 instead of going negative.
    const int hoehe = pfeile ? std::max(0, rest - 2 * pfeilhoehe) : rest;
    scroller->setGeometry(0, pfeile ? y + pfeilhoehe : y, spaltenbreite, hoehe);
    runter->setGeometry(0, scroller->geometry().bottom() + 1, spaltenbreite, pfeilhoehe);
}

// Keeps the column in place when the drawing area or the quick-access
// panel changes. It belongs to the column and goes with it.
class Farbspaltenordner : public QObject
{
public:
    // The column is the parent of this object, so the filter is deleted together with the widget
    // it refers to.
    explicit Farbspaltenordner(QWidget &spalte) : QObject(&spalte), spalte_(spalte) {}

protected:
    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        const auto art = ereignis->type();
        // Resize serves the drawing area, Show and Hide serve the quick-access panel, whose space
        // goes to the palette while it is hidden.
        if (art == QEvent::Resize || art == QEvent::Show || art == QEvent::Hide)
            farbspalteordnen(spalte_);
        // The base class returns false, so the event still reaches its target; the layout is a
        // side effect.
        return QObject::eventFilter(ziel, ereignis);
    }

private:
    QWidget &spalte_;
};

QSpinBox *auswahltransparenzfeld()
{
    // This panel hangs on the arrow panel and not in the colour column, so element() would not
    // find it.
    QWidget *panel = raumfenster().komponente<QWidget>(QStringLiteral("Pfeiltransparenzpanel"));
    return panel ? panel->findChild<QSpinBox *>(QStringLiteral("SpinEdit3")) : nullptr;
}

void schriftfarbesetzen(QSpinBox &feld, const QColor &farbe)
{
    // Works on a copy of the palette, so the field's other colours stay as they are.
    QPalette p = feld.palette();
    p.setColor(QPalette::Text, farbe);
    feld.setPalette(p);
}

// Entering the transparency field or pressing the mouse on it (its text or
// its arrows) turns its text black.
class Transparenzfeldwaechter : public QObject
{
public:
    explicit Transparenzfeldwaechter(QObject *eltern) : QObject(eltern) {}

protected:
    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::FocusIn)
            SpinEdit3Enter();
        else if (ereignis->type() == QEvent::MouseButtonPress)
            SpinEdit3MouseDown();
        return QObject::eventFilter(ziel, ereignis);
    }
};

// The selection's transparency on the arrow panel: "Transparenz:" with the
// percent field and the button that gives it to the selection.
void auswahltransparenzanlegen()
{
    QWidget *pfeil = raumfenster().komponente<QWidget>(QStringLiteral("pfeilpanel"));
    if (!pfeil)
        return;
    auto *panel = new QWidget(pfeil);
    panel->setObjectName(QStringLiteral("Pfeiltransparenzpanel"));
    auto *beschriftung = new QLabel(QStringLiteral("Transparenz:"), panel);
    // The label must take its size before its width is read: the field, the percent sign and the
    // button are each placed from the right edge of the one before, and the panel's width from the
    // last.
    beschriftung->adjustSize();
    beschriftung->move(2, 6);
    auto *feld = new QSpinBox(panel);
    feld->setObjectName(QStringLiteral("SpinEdit3"));
    feld->setRange(0, 100);
    feld->setValue(0);
    feld->setGeometry(beschriftung->x() + beschriftung->width() + 4, 2, 52, 22);
    auto *waechter = new Transparenzfeldwaechter(feld);
    feld->installEventFilter(waechter);
    // A click on the number goes to the spin box's inner line edit, not to the spin box, so the
    // filter has to sit on both; the spin box itself gets the clicks on the arrows.
    if (QLineEdit *text = feld->findChild<QLineEdit *>())
        text->installEventFilter(waechter);
    auto *prozent = new QLabel(QStringLiteral("%"), panel);
    prozent->adjustSize();
    prozent->move(feld->x() + feld->width() + 2, 6);
    QToolButton *zuweisen = knopf(panel, "SpeedButton39", QStringLiteral("Neue Transparenz zuweisen"),
                                  "Fr4,4,10,10 r10,10,10,10", prozent->x() + prozent->width() + 4, 1, 24, 24);
    zuweisen->setAutoRaise(false);
    panel->resize(zuweisen->x() + zuweisen->width() + 2, 26);
    panel->hide();
    QObject::connect(zuweisen, &QToolButton::clicked, zuweisen, [] { SpeedButton39Click(); });
}

} // namespace

// ---------------------------------------------------------------- controls

TPalettenfeld::TPalettenfeld(QWidget *eltern) : QWidget(eltern)
{
    setObjectName(QStringLiteral("PaintBox2"));
    // The fixed size keeps the picture whole: the scroll area moves it instead of squeezing it
    // into the space left.
    setFixedSize(palettenbildbreite, palettenbildhoehe);
}

void TPalettenfeld::zeichnen(const Farbpalette &palette, bool links, bool rechts)
{
    // The picture is rendered here once and kept, so repaints while scrolling just copy it. A
    // change of the palette or of the fields' enabled state needs a new call.
    bild_ = farbpalettenbild(palette, links, rechts);
    update();
}

void TPalettenfeld::paintEvent(QPaintEvent *)
{
    QPainter maler(this);
    maler.drawImage(0, 0, bild_);
}

void TPalettenfeld::mousePressEvent(QMouseEvent *ereignis)
{
    // The position counts from the palette's own top left corner, so it stays right however far
    // the palette is scrolled. Without a handler the click is dropped.
    if (gedrueckt)
        gedrueckt(ereignis->button(), int32_t(ereignis->position().x()), int32_t(ereignis->position().y()));
}

// ---------------------------------------------------------------- state

Farbgruppe aktivefarbgruppe()
{
    static constexpr std::pair<const char *, Farbgruppe> knoepfe[] = {
        {"Toolbutton158", Farbgruppe::bearbeitung},  {"Toolbutton23", Farbgruppe::zoom},
        {"Toolbutton159", Farbgruppe::nullpunkt},    {"Toolbutton160", Farbgruppe::hilfslinien},
        {"Toolbutton161", Farbgruppe::zeichnen},     {"Toolbutton163", Farbgruppe::flaechen},
        {"Toolbutton165", Farbgruppe::konstruktion}, {"Toolbutton166", Farbgruppe::werkzeug},
        {"Toolbutton164", Farbgruppe::verlauf},      {"Toolbutton35", Farbgruppe::bitmap},
        {"Toolbutton162", Farbgruppe::text},         {"Toolbutton167", Farbgruppe::bemassung},
        {"Toolbutton76", Farbgruppe::architektur},
    };
    QWidget *leiste = raumfenster().komponente<QWidget>(QStringLiteral("Panel21"));
    if (!leiste)
        return Farbgruppe::keine;
    // The table order decides if more than one button were checked: the first match wins. No
    // checked button, like a missing panel, gives keine.
    for (const auto &[name, gruppe] : knoepfe)
        if (auto *k = leiste->findChild<QAbstractButton *>(QString::fromLatin1(name)); k && k->isChecked())
            return gruppe;
    return Farbgruppe::keine;
}

void palettezeichnen()
{
    // A missing field counts as disabled, so its half of the palette is drawn as inactive.
    if (auto *feld = element<TPalettenfeld>("PaintBox2"))
        feld->zeichnen(global.farbpalette, feldaktiv(primaerfeld()), feldaktiv(sekundaerfeld()));
}

void farbfelderzeigen()
{
    // The remembered group also holds while no button is checked. Before the first refresh there
    // is none yet, so the buttons are asked directly.
    const Farbgruppe gruppe = farbspaltenstand.gesetzt ? farbspaltenstand.gruppe : aktivefarbgruppe();
    if (TFarbfeld *p = primaerfeld())
        p->farbesetzen(gruppenfarbe(gruppe, true));
    if (TFarbfeld *s = sekundaerfeld())
        s->farbesetzen(gruppenfarbe(gruppe, false));
}

void refreshpalette()
{
    auto &stand = farbspaltenstand;
    const Farbgruppe gruppe = aktivefarbgruppe();
    // Starting from the last flags leaves the fields unchanged in the keine case, which sets
    // nothing.
    bool primaer = stand.primaer, sekundaer = stand.sekundaer;
    switch (gruppe) {
    case Farbgruppe::keine: break;
    case Farbgruppe::zoom:
    case Farbgruppe::nullpunkt:
    case Farbgruppe::bitmap: primaer = sekundaer = false; break;
    case Farbgruppe::hilfslinien:
    case Farbgruppe::konstruktion:
    case Farbgruppe::werkzeug:
    case Farbgruppe::bemassung: primaer = true, sekundaer = false; break;
    case Farbgruppe::zeichnen: {
        primaer = true;
        const auto *zweifarbig = element<QCheckBox>("CheckBox31");
        sekundaer = zweifarbig && zweifarbig->isChecked();
        // Written before the comparison further down, so the flag follows the check box even when
        // the fields need no redraw.
        global.zweifarbig = sekundaer ? 1 : 0;
        break;
    }
    case Farbgruppe::flaechen: {
        const auto *rand = raumfenster().komponente<QAbstractButton>(QStringLiteral("Randcheckbox"));
        const auto *modus = raumfenster().komponente<QWidget>(QStringLiteral("ComboBox1"));
        primaer = rand && rand->isChecked();
        // Index 2 of the combo box switches the secondary field off. A missing combo box leaves
        // that field on, whereas a missing check box turns the primary field off.
        sekundaer = !modus || modus->property("currentIndex").toInt() != 2;
        break;
    }
    case Farbgruppe::bearbeitung:
    case Farbgruppe::verlauf:
    case Farbgruppe::text:
    case Farbgruppe::architektur: primaer = sekundaer = true; break;
    }
    const Farbgruppe gezeigt = gruppe == Farbgruppe::keine ? stand.gruppe : gruppe;
    // Compares the group and the flags but not the colours. Code that changes a colour within the
    // same group has to call farbfelderzeigen itself.
    if (stand.gesetzt && gezeigt == stand.gruppe && primaer == stand.primaer && sekundaer == stand.sekundaer) {
        // Only the palette, whose picture stands as it was drawn.
        return;
    }
    // The order matters: farbfelderzeigen reads the group from this state, and palettezeichnen
    // asks the fields whether they are enabled, so both run after the state and the fields are
    // set.
    stand = {gezeigt, primaer, sekundaer, true};
    if (TFarbfeld *p = primaerfeld())
        p->setEnabled(primaer);
    if (TFarbfeld *s = sekundaerfeld())
        s->setEnabled(sekundaer);
    farbfelderzeigen();
    palettezeichnen();
}

// ---------------------------------------------------------------- selection

void farbenzuweisen(bool primaer, bool sekundaer, bool auspalette)
{
    if ((!primaer && !sekundaer) || !auswahlda())
        return;
    // The colours come from the fields, so a caller sets a field before it calls this. The current
    // colours stand in when a field does not exist.
    const uint32_t p = primaerfeld() ? primaerfeld()->farbe() : global.farbe;
    const uint32_t s = sekundaerfeld() ? sekundaerfeld()->farbe() : global.zweitfarbe;
    const uint16_t funktion = farbwerkzeugbeginnen();
    auswahlsichern();
    if (primaer) {
        // The field's colour, which in the text, dimension and guide-line
        // groups is not farbe.
        const Leihgabe farbe(global.farbe, p);
        farbezuweisen();
    }
    // -1 stands for a colour that is not being assigned. The mask drops the top byte, so a real
    // colour lies between 0 and 0xFFFFFF and cannot be taken for it: 0xFF123456 goes on as
    // 0x123456.
    verlauffarbenzuweisen(primaer ? int32_t(p & 0xFFFFFF) : -1, sekundaer ? int32_t(s & 0xFFFFFF) : -1);
    if (sekundaer) {
        sekundaerfarbezuweisen(s);
        // A pick from the palette makes this further assignment; a click on the field or its
        // colour dialog leaves it out.
        if (auspalette)
            zweitfarbezuweisen(s);
    }
    farbwerkzeugbeenden(funktion);
}

// ---------------------------------------------------------------- handlers

void PaintBox2MouseDown(Qt::MouseButton knopf, int32_t x, int32_t y)
{
    resetstifte();
    const Farbgruppe gruppe = aktivefarbgruppe();
    // These groups keep colours of their own: a pick leaves farbe and zweitfarbe.
    const bool eigenefarben =
        gruppe == Farbgruppe::text || gruppe == Farbgruppe::bemassung || gruppe == Farbgruppe::hilfslinien;
    const uint32_t farbe = global.farbe, zweitfarbe = global.zweitfarbe;
    const int i = palettentreffer(y);
    bool primaer = false, sekundaer = false;
    if (knopf == Qt::LeftButton) {
        // The palette's left half serves the primary field and its right half the secondary one: x
        // = 30 is still left, x = 31 is right. On the half of a disabled field a left click picks
        // nothing.
        if (x < 31 && feldaktiv(primaerfeld())) {
            global.farbe = global.farbpalette[i];
            primaer = true;
        } else if (x >= 31 && feldaktiv(sekundaerfeld())) {
            global.zweitfarbe = global.farbpalette[i];
            sekundaer = true;
        }
    } else if (knopf == Qt::RightButton) {
        // "Weitere Farben": the entry itself is changed; no current colour.
        if (const auto neu = farbewaehlen(raumfenster().hauptfenster(), global.farbpalette[i])) {
            global.farbpalette[i] = *neu;
            palettezeichnen();
        }
    }
    raumfenster().oberflaecheauffrischen();
    if (primaer) {
        // The field must show the new colour before farbenzuweisen below, which takes the colour
        // from the field and not from farbe.
        primaerfeld()->farbesetzen(global.farbe);
        primaerfeld()->show();
        global.primaerfarbeanzeigen = 1;
    }
    if (sekundaer) {
        sekundaerfeld()->farbesetzen(global.zweitfarbe);
        sekundaerfeld()->show();
        global.sekundaerfarbeanzeigen = 1;
    }
    // After a right click, or a pick on a disabled half, both flags are false and this returns at
    // once.
    farbenzuweisen(primaer, sekundaer, true);
    verlaufsvorschauen();
    if (eigenefarben) {
        // The pick passed through farbe and zweitfarbe; here it moves to the group's own variable
        // before both get their old values back. With red as farbe, picking blue in the text group
        // leaves farbe1 blue and farbe red. Restoring first would lose the pick.
        if (primaer)
            gruppenfarbesetzen(gruppe, true, global.farbe);
        if (sekundaer)
            gruppenfarbesetzen(gruppe, false, global.zweitfarbe);
        global.farbe = farbe;
        global.zweitfarbe = zweitfarbe;
        if (gruppe == Farbgruppe::hilfslinien)
            hilfslinienfarbezeigen();
    }
    resetstifte();
}

void PrimaerfarbeClick()
{
    if (hilfegezeigt(farbhilfethema))
        return;
    verlaufsvorschauen();
    // The field's colour does not change here: the click gives the colour it already shows to the
    // selection, and without a selection nothing is assigned.
    farbenzuweisen(true, false, false);
    verlaufsvorschauen();
}

void SekundaerfarbeClick()
{
    if (hilfegezeigt(farbhilfethema))
        return;
    farbenzuweisen(false, true, false);
    verlaufsvorschauen();
}

namespace {

// The colour dialog on a field: the chosen colour becomes the field's and the
// group's, and goes to the selection as a click on the field gives it.
void farbfelddialog(TFarbfeld *feld, bool primaer)
{
    if (!feld || hilfegezeigt(farbhilfethema))
        return;
    if (const auto neu = farbewaehlen(raumfenster().hauptfenster(), feld->farbe()))
        feld->farbesetzen(*neu);
    const Farbgruppe gruppe = aktivefarbgruppe();
    // Stores the field's colour for the active group, so a later farbfelderzeigen shows the same
    // colour again instead of the old one.
    gruppenfarbesetzen(gruppe, primaer, feld->farbe());
    if (gruppe == Farbgruppe::hilfslinien && primaer)
        hilfslinienfarbezeigen();
    verlaufsvorschauen();
    farbenzuweisen(primaer, !primaer, false);
}

} // namespace

void PrimaerfarbeMouseDown() { farbfelddialog(primaerfeld(), true); }
void SekundaerfarbeMouseDown() { farbfelddialog(sekundaerfeld(), false); }

namespace {

// The palette's file dialog: the chosen name, empty when cancelled.
QString palettendateiwaehlen(bool speichern)
{
    Dateiwahl wahl;
    wahl.titel = speichern ? QStringLiteral("Farbpalette speichern") : QStringLiteral("Farbpalette laden");
    wahl.filter = speichern ? QStringLiteral("Zeravin Farbpalette (*.ZEP)|*.zep")
                            : QStringLiteral("Zeravin Farbpaletten (*.ZEP)|*.zep");
    wahl.speichern = speichern;
    const Dateiwahlergebnis ergebnis = dateiwaehlen(raumfenster().hauptfenster(), wahl);
    return ergebnis.gewaehlt ? ergebnis.dateiname : QString();
}

} // namespace

void SpeedButton1Click()
{
    if (hilfegezeigt(farbhilfethema))
        return;
    const QString name = palettendateiwaehlen(false);
    // A cancelled dialog gives an empty name and a typed name may not exist; both keep the current
    // palette.
    if (!name.isEmpty() && QFileInfo::exists(name))
        palettedateiladen(name);
    palettezeichnen();
}

void SpeedButton2Click()
{
    if (hilfegezeigt(farbhilfethema))
        return;
    QString name = palettendateiwaehlen(true);
    if (name.isEmpty())
        return;
    // A name typed without an extension gets the one the open dialog lists.
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".zep");
    palettedateispeichern(name);
}

void SpeedButton3Click()
{
    if (hilfegezeigt(farbhilfethema))
        return;
    TFarbfeld *p = primaerfeld(), *s = sekundaerfeld();
    if (!p || !s)
        return;
    // Both colours are read before either is written, or the second write would copy the first
    // colour back.
    const uint32_t erste = p->farbe(), zweite = s->farbe();
    const Farbgruppe gruppe = aktivefarbgruppe();
    // In the guide-line group this exchanges the guide-line colour with zweitfarbe, because that
    // group's secondary field falls back to it.
    gruppenfarbesetzen(gruppe, true, zweite);
    gruppenfarbesetzen(gruppe, false, erste);
    p->farbesetzen(zweite);
    s->farbesetzen(erste);
    if (gruppe == Farbgruppe::hilfslinien)
        hilfslinienfarbezeigen();
    verlaufsvorschauen();
    // The fields and stored colours are swapped in either case; what follows swaps the colours in
    // the selection.
    if (!auswahlda())
        return;
    const uint16_t funktion = farbwerkzeugbeginnen();
    farbentauschen();
    farbwerkzeugbeenden(funktion);
}

void CheckBox31Click()
{
    refreshpalette();
    const auto *zweifarbig = element<QCheckBox>("CheckBox31");
    // refreshpalette sets this flag just in the drawing group, so it is set here for a click made
    // in another group.
    global.zweifarbig = zweifarbig && zweifarbig->isChecked() ? 1 : 0;
    if (!auswahlda())
        return;
    const uint16_t funktion = farbwerkzeugbeginnen();
    auswahlsichern();
    zweifarbigsetzen();
    farbwerkzeugbeenden(funktion);
}

void auswahltransparenzleeren()
{
    if (QSpinBox *feld = auswahltransparenzfeld()) {
        // The field keeps the value 0, but white text on a light background makes it look empty
        // until SpinEdit3Enter turns it black.
        schriftfarbesetzen(*feld, Qt::white);
        feld->setValue(0);
    }
}

void SpinEdit3Enter()
{
    if (QSpinBox *feld = auswahltransparenzfeld())
        schriftfarbesetzen(*feld, Qt::black);
}

void SpinEdit3MouseDown()
{
    SpinEdit3Enter();
}

void SpeedButton39Click()
{
    const QSpinBox *feld = auswahltransparenzfeld();
    if (!feld)
        return;
    // The field's range limits the value to 0 to 100 percent before it is turned into a byte.
    transparenzzuweisen(transparenzbyteberechnen(feld->value()));
    raumfenster().ansicht().Figurzeichnen();
}

void Transparenz1Click()
{
    // A nonzero value counts as on and goes to 0. The command's mark is set from the new value
    // below, so the two agree.
    global.transparenzanzeigen = global.transparenzanzeigen ? 0 : 1;
    global.teilbild = 0;
    raumfenster().ansicht().Figurzeichnen();
    raumfenster().komponentemarkieren(QStringLiteral("Transparenz1"), global.transparenzanzeigen != 0);
}

// ---------------------------------------------------------------- set-up

void farbspalteanlegen()
{
    auto *spalte = new QWidget(raumfenster().ansicht().Zeichenbereich);
    // element() finds the column by this name, and with it the palette drawn further down, so the
    // name is set before anything is looked up.
    spalte->setObjectName(QStringLiteral("Farbspalte"));

    auto *primaer = new TFarbfeld("Primaerfarbe", QStringLiteral("Aktuelle Zeichenfarbe für  Linien"), spalte);
    primaer->setGeometry(2, 0, spaltenbreite - 4, 19);
    auto *sekundaer = new TFarbfeld("Sekundaerfarbe", QStringLiteral("Aktuelle Zeichenfarbe für Flächen"), spalte);
    sekundaer->setGeometry(2, 20, spaltenbreite - 4, 19);
    // The left button gives the field's colour to the selection; another button opens the colour
    // dialog, although its handler is named after a mouse press.
    primaer->gedrueckt = [](Qt::MouseButton k) {
        k == Qt::LeftButton ? PrimaerfarbeClick() : PrimaerfarbeMouseDown();
    };
    sekundaer->gedrueckt = [](Qt::MouseButton k) {
        k == Qt::LeftButton ? SekundaerfarbeClick() : SekundaerfarbeMouseDown();
    };

    // The second field covers rows 20 to 38, so the buttons begin at 41 with two pixels free.
    // farbspalteordnen counts with the same numbers, and a change here has to be made there too.
    const int reihe = 2 * 20 + 1;
    QToolButton *laden = knopf(spalte, "SpeedButton1", QStringLiteral("Farbpalette laden"),
                               "p3,19,3,6,9,6,11,8,19,8,19,19,3,19 l11,10,11,17 p8,14,11,17,14,14", 1, reihe,
                               knopfgroesse, knopfgroesse);
    QToolButton *speichern = knopf(spalte, "SpeedButton2", QStringLiteral("Farbpalette speichern"),
                                   "g4,4,18,4,20,6,20,20,4,20 r8,4,8,5 r7,13,10,7", 1 + knopfgroesse + 1, reihe,
                                   knopfgroesse, knopfgroesse);
    QToolButton *tauschen = knopf(spalte, "SpeedButton3", QString(),
                                  "p4,9,18,9 p14,5,18,9,14,13 p20,15,6,15 p10,11,6,15,10,19",
                                  1 + 2 * (knopfgroesse + 1), reihe, knopfgroesse, knopfgroesse);
    QObject::connect(laden, &QToolButton::clicked, laden, [] { SpeedButton1Click(); });
    QObject::connect(speichern, &QToolButton::clicked, speichern, [] { SpeedButton2Click(); });
    QObject::connect(tauschen, &QToolButton::clicked, tauschen, [] { SpeedButton3Click(); });

    // The quick-access panel: the toggle of the quick-access window and "2farbig".
    auto *panel = new QWidget(spalte);
    panel->setObjectName(QStringLiteral("panel28"));
    QToolButton *schnell =
        knopf(panel, "SpeedButton92", QStringLiteral("Schnellzugriff auf Stift- Stil & Farbkombinationen"),
              "r3,5,5,5 r10,5,5,5 r17,5,5,5 r3,13,5,5 r10,13,5,5 r17,13,5,5", 2, 0, spaltenbreite - 4, 22);
    schnell->setCheckable(true);
    QObject::connect(schnell, &QToolButton::clicked, schnell, [] { SpeedButton92Click(); });
    auto *zweifarbig = new QCheckBox(QStringLiteral("2farbig"), panel);
    zweifarbig->setObjectName(QStringLiteral("CheckBox31"));
    QFont klein = zweifarbig->font();
    klein.setPointSizeF(klein.pointSizeF() * 0.85);
    zweifarbig->setFont(klein);
    zweifarbig->setGeometry(1, 23, spaltenbreite - 1, 20);
    QObject::connect(zweifarbig, &QCheckBox::clicked, zweifarbig, [] { CheckBox31Click(); });
    // The button takes rows 0 to 21 and the check box 23 to 42, so 44 holds both with a pixel
    // below. farbspalteordnen reads this height to place the palette.
    panel->resize(spaltenbreite, 44);
    panel->hide();

    // The palette in its page scroller: arrows above and below while the
    // column is shorter than the palette.
    auto *scroller = new QScrollArea(spalte);
    scroller->setObjectName(QStringLiteral("Palettenscroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bar is hidden but still holds the scroll position; the two arrow buttons move its value.
    scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *palette = new TPalettenfeld(scroller);
    // The scroll area takes ownership of the palette and makes it a child of its viewport. It is
    // still found by name, since findChild searches all levels.
    scroller->setWidget(palette);
    palette->gedrueckt = [](Qt::MouseButton k, int32_t x, int32_t y) { PaintBox2MouseDown(k, x, y); };
    for (const auto &[name, richtung] : {std::pair{"Palettehoch", -1}, std::pair{"Paletterunter", 1}}) {
        auto *pfeil = new QToolButton(spalte);
        pfeil->setObjectName(QString::fromLatin1(name));
        pfeil->setArrowType(richtung < 0 ? Qt::UpArrow : Qt::DownArrow);
        // Holding an arrow down repeats clicked, so the palette goes on scrolling.
        pfeil->setAutoRepeat(true);
        pfeil->setAutoRaise(true);
        pfeil->hide();
        QObject::connect(pfeil, &QToolButton::clicked, scroller, [scroller, r = richtung] {
            QScrollBar *balken = scroller->verticalScrollBar();
            // Each click moves three palette rows. The scroll bar limits the value to its range,
            // so at either end a further click does nothing.
            balken->setValue(balken->value() + r * 3 * palettenzeilenabstand);
        });
    }

    auto *ordner = new Farbspaltenordner(*spalte);
    raumfenster().ansicht().Zeichenbereich->installEventFilter(ordner);
    panel->installEventFilter(ordner);
    // The first layout needs both arrows and the scroller, or it returns without placing anything,
    // so it comes after all of them are built.
    farbspalteordnen(*spalte);
    // Gives the palette a first picture. The first refreshpalette draws it again with the flags of
    // the active group, since no state is remembered until then.
    palettezeichnen();

    auswahltransparenzanlegen();
    // The gradient panel's transparency shows its percentage as it moves.
    if (QWidget *verlauf = raumfenster().komponente<QWidget>(QStringLiteral("Verlaufpanel")))
        if (auto *regler = verlauf->findChild<QSlider *>(QStringLiteral("TrackBar3")))
            QObject::connect(regler, &QSlider::valueChanged, regler,
                             [regler] { transparenzhinweis(*regler, QStringLiteral("Transparenz")); });
}
