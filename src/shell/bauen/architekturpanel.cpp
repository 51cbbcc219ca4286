/*
 * Builds the option controls of the architecture panel and the buttons of the engineering bar, and
 * keeps the controls in step with the tool state. The controls are made and connected once; later
 * functions find them by object name and do nothing for one that is absent. User input flows from
 * the controls into the shared records architektur, wandwerkzeug and fang, and the display
 * functions carry those values back to the controls. Which pen and line style the boxes edit
 * depends on global.funktion at that moment, so they are refreshed after each tool start.
 */
#include "shell/bauen/architekturpanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>
#include <exception>

#include "building/architektur.h"
#include "building/binderform.h"
#include "building/wandverschneidung.h"
#include "building/wandwerkzeuge.h"
#include "files/formhilfen.h"
#include "input/fangen.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/linienstilposition.h"
#include "kernel/speicher/meldewege.h"
#include "platform/standarddialoge.h"
#include "platform/zahlen.h"
#include "shell/fenster/werkzeugbilder.h"
#include "shell/fenster/farbfeld.h"
#include "shell/ansicht/zeichnungsansicht.h"
#include "shell/fenster/menues.h"
#include "shell/fenster/raumfenster.h"
#include "shell/bauen/ingenieurmakros.h"
#include "shell/fenster/stiftbox.h"

namespace {

template <typename T = QWidget>
T *finden(const char *name)
{
    // Searched anew on each call, so no pointer can outlive its control. The result is null when
    // the panel is missing or no child has both this name and this type, and callers have to test
    // for that.
    auto *panel = raumfenster().komponente<QWidget>(QStringLiteral("Architekturpanel"));
    return panel ? panel->findChild<T *>(QString::fromLatin1(name)) : nullptr;
}

QComboBox *box(QWidget *eltern, const char *name, int breite, bool editierbar)
{
    auto *b = new QComboBox(eltern);
    // The object name is the key by which finden reaches the box later; a changed name would make
    // the refresh functions skip it silently.
    b->setObjectName(QString::fromLatin1(name));
    b->setEditable(editierbar);
    b->resize(breite, 24);
    b->hide();
    return b;
}

// Items and text of a size box in the current unit, without its change
// handler (the text is the tool state's already).
void groessenbox(QComboBox *b, std::initializer_list<double> eintraege, const QString &hinweis, const QString &text)
{
    if (!b)
        return;
    // Without the blocker, clear() would send an empty text to the connected change handler, which
    // would take it for the user's input.
    const QSignalBlocker sperre(b);
    b->clear();
    for (double mm : eintraege)
        b->addItem(groessentext(mm));
    b->setToolTip(hinweis + global.einheitenname);
    // The text comes last because filling an empty combo box makes its first entry current and so
    // overwrites the edit field.
    b->setEditText(text);
}

QString faktortext(double faktor)
{
    // QString::number writes a point whatever the locale, so the separator is exchanged
    // afterwards: with a comma, 0.25 becomes "0,25".
    QString text = QString::number(faktor, 'f', 2);
    text.replace(QLatin1Char('.'), dezimaltrenner());
    return text;
}

// The element pen of the current tool, 0 with no element.
uint8_t *elementstift()
{
    // Both wall tools share one pen. The result points into architektur itself, so the box handler
    // changes the tool state by writing through it.
    TArchitektur &a = architektur;
    switch (global.funktion) {
    case werkzeugeinzelwand:
    case werkzeugwandzug: return &a.wandstift;
    case werkzeugnische: return &a.nischenstift;
    case werkzeugtuer: return &a.tuerstift;
    case werkzeugfenster: return &a.fensterstift;
    case werkzeugdaemmung: return &a.daemmungstift;
    default: return nullptr;
    }
}

int16_t *elementstil()
{
    // Unlike elementstift there is no case for the insulation tool: it has a pen here but no line
    // style, and the style box then shows no entry.
    TArchitektur &a = architektur;
    switch (global.funktion) {
    case werkzeugeinzelwand:
    case werkzeugwandzug: return &a.wandstil;
    case werkzeugnische: return &a.nischenstil;
    case werkzeugtuer: return &a.tuerstil;
    case werkzeugfenster: return &a.fensterstil;
    default: return nullptr;
    }
}

// The radio group shows the reference side: 0 "Mitte", 1 "Links", 2 "Rechts".
void bezugsseitezeigen()
{
    auto *gruppe = finden<Radiogruppe>("RadioGroup1");
    if (!gruppe)
        return;
    // Indexed by the stored side, giving the button's position: side 0 is the middle button 1,
    // side 1 the left button 0. RadioGroup1Click holds the reverse table, and both depend on the
    // order of the captions. The remainder by 3 keeps the index inside the table.
    static constexpr int eintrag[] = {1, 0, 2};
    const QSignalBlocker sperre(gruppe);
    if (QRadioButton *k = gruppe->knopf(eintrag[wandwerkzeug.bezugsseite % 3]))
        k->setChecked(true);
}

void hintergrundzeigen()
{
    if (auto *k = finden<QCheckBox>("CheckBox23")) {
        // Setting the check mark from code would otherwise run the toggled handler, which writes
        // to the state being shown here.
        const QSignalBlocker sperre(k);
        k->setChecked(architektur.mauerhintergrund != 0);
        // The background can be chosen only for hatched walls; the stored choice is kept while the
        // box is disabled.
        k->setEnabled(architektur.wandschraffiert);
    }
    if (auto *feld = dynamic_cast<TFarbfeld *>(finden("HFpanel")))
        feld->farbesetzen(architektur.mauerhintergrundfarbe);
}

// Hatched walls take the hatch side panel's pattern: it is shown with them.
void schraffurseite(bool zeigen)
{
    Raumfenster &fenster = raumfenster();
    auto *seite = fenster.komponente<QWidget>(QStringLiteral("Schraffurpanel"));
    if (!seite)
        return;
    // isHidden looks at the panel's own state. isVisible would also be false while a parent window
    // is not shown.
    if (zeigen && seite->isHidden()) {
        fenster.komponentesichtbar(QStringLiteral("Schraffurpanel"), true);
        // Lets the panel be shown and laid out before its list is filled. Other pending handlers
        // can run during this call as well.
        QApplication::processEvents();
        meldewege().stillisten->schraffurlistefuellen();
    } else if (!zeigen && !seite->isHidden()) {
        fenster.komponentesichtbar(QStringLiteral("Schraffurpanel"), false);
    }
    fenster.ansicht().FormResize();
}

void fuellunggewaehlt(bool schraffiert)
{
    // Must be set first, because hintergrundzeigen reads it to enable or disable the background
    // box.
    architektur.wandschraffiert = schraffiert;
    hintergrundzeigen();
    schraffurseite(schraffiert);
}

void ComboBox22Change(const QString &text)
{
    // An emptied field, as happens while typing, keeps the last factor. Text that cannot be read
    // as a number sets it to 1.
    if (text.trimmed().isEmpty())
        return;
    try {
        architektur.daemmungfaktor = dezimaltextlesen(text.trimmed());
    } catch (const std::exception &) {
        architektur.daemmungfaktor = 1.0;
    }
}

// The option controls right of the panel's tool bar: two rows.
void steuerelementeanlegen(QWidget &panel)
{
    QWidget *leiste = panel.findChild<QWidget *>(QStringLiteral("ToolBar3"));
    // The columns are placed by hand, starting 8 pixels right of the tool bar: a bar at x 4 with
    // width 300 gives 312. Each later step is the width of the boxes plus 8, hence 128 and 88.
    int x = leiste ? leiste->x() + leiste->width() + 8 : 260;

    // Pen and line style of the element of the current tool, always shown.
    QComboBox *stift = box(&panel, "ComboBox15", 120, false);
    stift->setToolTip(QStringLiteral("Aktueller Zeichenstift"));
    stift->move(x, 2);
    stift->show();
    QComboBox *stil = box(&panel, "ComboBox18", 120, false);
    stil->setToolTip(QStringLiteral("Aktueller Linienstil"));
    stil->setMaxVisibleItems(60);
    stil->move(x, 30);
    stil->show();
    x += 128;

    // The three sizes share one place; the tool shows the one it reads.
    QComboBox *wand = box(&panel, "ComboBox14", 80, true);
    QComboBox *tuer = box(&panel, "ComboBox16", 80, true);
    QComboBox *fenster = box(&panel, "ComboBox17", 80, true);
    for (QComboBox *b : {wand, tuer, fenster})
        b->move(x, 2);
    // The start values are set before the connections further down, so filling the boxes does not
    // run the change handlers.
    wand->setEditText(architektur.wandtext);
    tuer->setEditText(architektur.tuertext);
    fenster->setEditText(architektur.fenstertext);
    QComboBox *zweitstift = box(&panel, "ComboBox19", 120, false);
    zweitstift->setToolTip(QStringLiteral("Zeichenstift für Brüstungslinien"));
    zweitstift->move(x, 30);
    QComboBox *faktor = box(&panel, "ComboBox22", 80, true);
    faktor->setToolTip(QStringLiteral("Breitenfaktor"));
    // Gives the eight entries 0.25 to 2.00. The small margin in the bound would keep the last one
    // for a step that has no exact binary value.
    for (double w = 0.25; w <= 2.0001; w += 0.25)
        faktor->addItem(faktortext(w));
    faktor->setEditText(faktortext(architektur.daemmungfaktor));
    // The same place as the second pen box, so the two would cover each other if both were shown.
    faktor->move(x, 30);
    x += 88;

    auto *bezug = new Radiogruppe(QStringLiteral("Bezugspunkt"),
                                  {QStringLiteral("Links"), QStringLiteral("Mitte"), QStringLiteral("Rechts")}, 3,
                                  &panel);
    bezug->setObjectName(QStringLiteral("RadioGroup1"));
    bezug->adjustSize();
    bezug->move(x, 0);
    bezug->hide();
    const int bezugbreite = bezug->width();

    // A container of its own lets the four fill controls be shown and hidden together. It also
    // makes the two radio buttons exclude only each other, as Qt groups them by parent.
    auto *fuellung = new QWidget(&panel);
    fuellung->setObjectName(QStringLiteral("Wandfuellung"));
    auto *gefuellt = new QRadioButton(QStringLiteral("gefüllt"), fuellung);
    gefuellt->setObjectName(QStringLiteral("RadioButton5"));
    auto *schraffiert = new QRadioButton(QStringLiteral("schraffiert"), fuellung);
    schraffiert->setObjectName(QStringLiteral("RadioButton6"));
    auto *hintergrund = new QCheckBox(QStringLiteral("Hintergrund"), fuellung);
    hintergrund->setObjectName(QStringLiteral("CheckBox23"));
    auto *farbe = new TFarbfeld("HFpanel", QStringLiteral("Hintergrundfarbe für Mauern"), fuellung);
    gefuellt->adjustSize();
    schraffiert->adjustSize();
    hintergrund->adjustSize();
    gefuellt->move(0, 4);
    schraffiert->move(0, 30);
    // The second column starts 8 pixels after the wider button: widths of 60 and 85 give 93.
    const int spalte = std::max(gefuellt->width(), schraffiert->width()) + 8;
    hintergrund->move(spalte, 4);
    farbe->setGeometry(spalte, 30, 40, 20);
    fuellung->resize(spalte + std::max(hintergrund->width(), 40) + 4, 54);
    fuellung->move(x + bezugbreite + 8, 0);
    fuellung->hide();
    (architektur.wandschraffiert ? schraffiert : gefuellt)->setChecked(true);

    auto *nennmass = new Radiogruppe(QStringLiteral("Mauer-Nennmaß"),
                                     {QStringLiteral("Außen"), QStringLiteral("Innen"), QStringLiteral("Anbau"),
                                      QStringLiteral("ohne")},
                                     2, &panel);
    nennmass->setObjectName(QStringLiteral("Richtmas"));
    nennmass->adjustSize();
    nennmass->move(fuellung->x() + fuellung->width() + 8, 0);
    nennmass->hide();
    // Stored values above 3 show the last button, "ohne".
    if (QRadioButton *k = nennmass->knopf(std::min<int>(fang.richtmas, 3)))
        k->setChecked(true);

    // The controls are the window's children: each one is its own connection's context.
    QObject::connect(stift, &QComboBox::activated, stift, [stift](int p) {
        if (uint8_t *ziel = elementstift(); ziel && stifteintrag(*stift, p) >= 0)
            *ziel = uint8_t(stifteintrag(*stift, p));
    });
    QObject::connect(stil, &QComboBox::activated, stil, [](int p) {
        if (int16_t *ziel = elementstil(); ziel && p >= 0)
            *ziel = listenpositionzulinienstil(p);
    });
    // One box serves two pens: the sill lines with the window tool, otherwise the door arcs.
    // architekturstiftezeigen makes the same distinction and must stay in step.
    QObject::connect(zweitstift, &QComboBox::activated, zweitstift, [zweitstift](int p) {
        const int stift = stifteintrag(*zweitstift, p);
        if (stift < 0)
            return;
        (global.funktion == werkzeugfenster ? architektur.bruestungsstift : architektur.tuerbogenstift) =
            uint8_t(stift);
    });
    // editTextChanged covers typing as well as picking an entry, so the handlers also see
    // half-typed numbers: "240" arrives as "2", "24" and "240".
    QObject::connect(wand, &QComboBox::editTextChanged, wand, [](const QString &t) { wandtextgeaendert(t); });
    QObject::connect(tuer, &QComboBox::editTextChanged, tuer, [](const QString &t) { tuertextgeaendert(t); });
    QObject::connect(fenster, &QComboBox::editTextChanged, fenster, [](const QString &t) { fenstertextgeaendert(t); });
    QObject::connect(faktor, &QComboBox::editTextChanged, faktor, [](const QString &t) { ComboBox22Change(t); });
    QObject::connect(bezug, &Radiogruppe::geklickt, bezug, [](int i) { RadioGroup1Click(i); });
    QObject::connect(gefuellt, &QRadioButton::clicked, gefuellt, [] { fuellunggewaehlt(false); });
    QObject::connect(schraffiert, &QRadioButton::clicked, schraffiert, [] { fuellunggewaehlt(true); });
    QObject::connect(hintergrund, &QCheckBox::toggled, hintergrund,
                     [](bool an) { architektur.mauerhintergrund = an ? 1 : 0; });
    farbe->gedrueckt = [farbe](Qt::MouseButton) {
        // A cancelled colour dialog gives no value; the field then keeps its colour, and the same
        // colour is stored again.
        if (const auto neu = farbewaehlen(raumfenster().hauptfenster(), farbe->farbe()))
            farbe->farbesetzen(*neu);
        architektur.mauerhintergrundfarbe = farbe->farbe();
    };
    QObject::connect(nennmass, &Radiogruppe::geklickt, nennmass,
                     [](int i) { fang.richtmas = uint8_t(std::clamp(i, 0, 3)); });
}

// The engineering bar: its built-in macros and the girder import.
void ingenieurleisteanlegen()
{
    auto *leiste = raumfenster().komponente<QToolBar>(QStringLiteral("ToolBar_ing"));
    if (!leiste)
        return;
    // The macro buttons are added first, so the import button follows them on the bar.
    ingenieurmakroknoepfeanlegen(*leiste);
    auto *knopf = new QToolButton(leiste);
    knopf->setObjectName(QStringLiteral("SpeedButton115"));
    knopf->setToolTip(QStringLiteral("Import von Brettschichtholzbindern"));
    knopf->setIcon(werkzeugbild("g2,18,12,8,22,18 l2,18,22,18 l5,18,5,21 l19,18,19,21"));
    knopf->setIconSize(QSize(24, 24));
    knopf->setAutoRaise(true);
    leiste->addWidget(knopf);
    leiste->adjustSize();
    QObject::connect(knopf, &QToolButton::clicked, knopf, [] { SpeedButton115Click(); });
}

// The wall commands of the menu bar's hidden "Test" menu, "Mauerseite
// wechseln" reached by its shortcut (shell/fenster/menues.h).
const Menuebefehle menuebefehle = {
    {"Mauerseitewechsell1", &Mauerseitewechsell1Click},
    {"Wndeberechnen1", &Wndeberechnen1Click},
};

} // namespace

void architekturpanelanlegen()
{
    // Panel and bar are handled separately, so a missing panel does not keep the bar from getting
    // its buttons.
    if (auto *panel = raumfenster().komponente<QWidget>(QStringLiteral("Architekturpanel")))
        steuerelementeanlegen(*panel);
    ingenieurleisteanlegen();
}

void archi_init()
{
    TArchitektur &a = architektur;
    // A wall thickness of 0 counts as not set and gets the default. The texts are then made from
    // the stored sizes, so a change of unit shows up when this runs again.
    if (a.wandstaerke == 0)
        a.wandstaerke = wandstaerkevorgabe;
    a.wandtext = groessentext(a.wandstaerke);
    a.tuertext = groessentext(a.tuerbreite);
    a.fenstertext = groessentext(a.fensterbreite);
    architekturtextezeigen();
}

void architekturtextezeigen()
{
    const TArchitektur &a = architektur;
    groessenbox(finden<QComboBox>("ComboBox14"), {365, 300, 240, 200, 175, 115, 100},
                QStringLiteral("Wandstärke in "), a.wandtext);
    groessenbox(finden<QComboBox>("ComboBox16"), {1135, 1010, 885, 760, 635}, QStringLiteral("Türbreite in "),
                a.tuertext);
    groessenbox(finden<QComboBox>("ComboBox17"),
                {2010, 1885, 1760, 1635, 1510, 1385, 1260, 1135, 1010, 885, 760, 635, 510, 385},
                QStringLiteral("Femnsterbreite in "), a.fenstertext);
    // The factor has no unit, so only its text is refreshed and its entries stay as they were
    // built.
    if (auto *faktor = finden<QComboBox>("ComboBox22")) {
        const QSignalBlocker sperre(faktor);
        faktor->setEditText(faktortext(a.daemmungfaktor));
    }
}

void architekturstiftezeigen()
{
    if (auto *stift = finden<QComboBox>("ComboBox15")) {
        const QSignalBlocker sperre(stift);
        if (const uint8_t *wert = elementstift())
            stiftzeigen(*stift, *wert);
        else
            stift->setCurrentIndex(-1);
    }
    if (auto *stil = finden<QComboBox>("ComboBox18")) {
        const QSignalBlocker sperre(stil);
        const int16_t *wert = elementstil();
        // The position is limited to the entries present: position 70 in a list of 60 shows entry
        // 59, and an empty list gives -1.
        stil->setCurrentIndex(wert ? std::min<int>(linienstilzulistenposition(*wert), stil->count() - 1) : -1);
    }
    if (auto *zweit = finden<QComboBox>("ComboBox19")) {
        const QSignalBlocker sperre(zweit);
        const uint8_t wert =
            global.funktion == werkzeugfenster ? architektur.bruestungsstift : architektur.tuerbogenstift;
        stiftzeigen(*zweit, wert);
        zweit->setToolTip(global.funktion == werkzeugfenster ? QStringLiteral("Zeichenstift für Brüstungslinien")
                                                             : QStringLiteral("Zeichenstift für Türbögen"));
    }
    bezugsseitezeigen();
}

void architekturstiftenachziehen()
{
    // A hidden panel is skipped; architekturnachstart fills the boxes again when a tool starts.
    const auto *panel = raumfenster().komponente<QWidget>(QStringLiteral("Architekturpanel"));
    if (panel && !panel->isHidden())
        architekturstiftezeigen();
}

void architekturvorstart()
{
    archi_init();
    meldewege().stillisten->farbfelderzeigen();
}

void architekturnachwechsel()
{
    // schraffurseite refits the view itself after showing the hatch panel, so only the other
    // branch has to call FormResize.
    if (architektur.wandschraffiert)
        schraffurseite(true);
    else
        raumfenster().ansicht().FormResize();
}

void architekturnachstart()
{
    // The options of the tool that runs (a door by its hinge side).
    const char *knopf = nullptr;
    // The button name selects the set of options to show. Tools not listed leave it null and show
    // none, but the pens and the background are refreshed for them as well.
    switch (global.funktion) {
    case werkzeugeinzelwand: knopf = "ToolButton135"; break;
    case werkzeugwandzug: knopf = "ToolButton148"; break;
    case werkzeugnische: knopf = "ToolButton157"; break;
    case werkzeugtuer: knopf = wandwerkzeug.tueranschlag == 1 ? "ToolButton170" : "ToolButton168"; break;
    case werkzeugfenster: knopf = "ToolButton171"; break;
    case werkzeugdaemmung: knopf = "ToolButton186"; break;
    default: break;
    }
    if (knopf)
        meldewege().werkzeugknoepfe->werkzeugoptionenzeigen(QString::fromLatin1(knopf));
    architekturstiftezeigen();
    hintergrundzeigen();
}

void RadioGroup1Click(int eintrag)
{
    // "Links" 1, "Mitte" 0, "Rechts" 2; only the wall tools take a side.
    static constexpr uint8_t seite[] = {1, 0, 2};
    if (eintrag >= 0 && eintrag <= 2)
        bezugsseitesetzen(seite[eintrag]);
    // The click has already moved the button. Showing the stored side again puts it back when the
    // tool did not accept the new side.
    bezugsseitezeigen();
}

void Mauerseitewechsell1Click()
{
    if (mauerseitewechseln())
        bezugsseitezeigen();
}

void Wndeberechnen1Click()
{
    // Marks every layer as changed, so that the calculation is not limited to the layers touched
    // since the last one. Layers count from 1.
    for (int p = 1; p <= planteilmaximum; ++p)
        global.wandaenderung[p] = 1;
    waendeberechnen();
    // The new outlines are shown at once.
    global.teilbild = 0;
    raumfenster().ansicht().Figurzeichnen();
}

TBSimport &binderform()
{
    auto *form = raumfenster().komponente<TBSimport>(QStringLiteral("BSimport"));
    if (!form) {
        // The main window becomes the parent and owner, so the returned reference stays valid
        // after this function. The dialog flag makes the form a window of its own in spite of that
        // parent.
        form = new TBSimport(raumfenster().hauptfenster());
        form->setWindowFlag(Qt::Dialog);
    }
    return *form;
}

void SpeedButton115Click()
{
    binderimportieren(binderform());
}
