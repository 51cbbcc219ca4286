// The option controls of the tool panels: the variant groups that choose a
// tool's variant, the number fields for angles, dividers, distances, radii and
// corner counts with their shared focus and exit handling, the line-end
// pickers, the layer-dependent length fields and the area panel's layout.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <QMouseEvent>
#include <exception>
#include <functional>

#include "files/formhilfen.h"
#include "files/werkzeugeinstellungen.h"
#include "files/zeichenhilfeneinstellungen.h"
#include "input/werkzeugoptionen.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/bearbeitung/attributzuweisung.h"
#include "kernel/konstruktion/abrunden.h"
#include "kernel/speicher/linienstilposition.h"
#include "kernel/speicher/zeichenhilfen.h"
#include "platform/leihgabe.h"
#include "platform/runden.h"
#include "platform/standarddialoge.h"
#include "platform/systemfarben.h"
#include "platform/zahlen.h"
#include "render/bildaufbau.h"
#include "render/linienstilbilder.h"
#include "styles/linienstile.h"
#include "platform/steuerelemente/fspinedit.h"
#include "platform/steuerelemente/zahlfeldauswertung.h"
#include "raster/bildwerkzeuge.h"
#include "shell/fenster/werkzeugbilder.h"
#include "shell/fenster/farbfeld.h"
#include "shell/ansicht/zeichnungsansicht.h"
#include "shell/fenster/raumfenster.h"
#include "shell/fenster/menues.h"
#include "shell/fenster/raum.h"
#include "platform/steuerelemente/klickfilter.h"
#include "shell/fenster/shellzustand.h"
#include "shell/fenster/stiftbox.h"
#include "shell/fenster/verlaufsvorschau.h"
#include "shell/werkzeuge/werkzeugknoepfe.h"
#include "tools/flaechenfunktionen.h"
#include "tools/flaechenmessung.h"
#include "tools/zeichenfunktionen.h"

namespace {

// A variant group: its items, the image of its button per item, and the
// tools for which the button stays pressed.
struct Variantengruppe
{
    // Object name of the group. It is the key by which variantengruppeklick finds the row again,
    // and the special cases there and in knopfdrueckenwenn compare against it, so a rename has to
    // reach those comparisons too.
    const char *name;
    const char *panel;
    // The tool button the group stands for: it shows the picture of the chosen item, is clicked on
    // the user's behalf when an item is picked, and is pressed or released by knopfdrueckenwenn.
    const char *knopf;
    const char *titel;
    // The position in this list is the item index that reaches variantengruppeklick. Code there
    // depends on the order: index 3 of RadioGroup5 and RadioGroup14 is "Radius" and opens the
    // radius panel, so new items belong behind the existing ones.
    std::vector<const char *> eintraege;
    // Runs parallel to eintraege and bilder. knopfnachziehen checks its index against this list
    // alone, so bilder must be at least as long. Both lists are empty for a group whose button
    // keeps one picture.
    std::vector<int> bildindizes;
    std::vector<const char *> bilder;
    // Values of global.funktion that keep the button down. Their number need not match the items:
    // RadioGroup12 lists 1, 7 and 42 for three items, RadioGroup10 has the single value 8 for two.
    std::vector<uint16_t> gedrueckt;
};

// The one table behind creating the groups, finding a clicked group and setting its button. A new
// row needs no further code unless the group wants a special case in variantengruppeklick.
const std::vector<Variantengruppe> &variantengruppen()
{
    // Built on the first call and kept until the program ends, so pointers to its rows stay valid.
    // Titles and items are read as UTF-8 because of their umlauts, while the object names are read
    // as Latin-1.
    static const std::vector<Variantengruppe> tabelle = {
        {"RadioGroup12", "Linienpanel", "ToolButton119", "Definition über", {"Endpunkte", "Achsen", "Mittelpunkt"},
         {0, 21, 28}, {"l3,21,21,3", "l3,21,21,3 l3,21,21,21 l21,21,21,3", "l3,21,21,3 d12,12"}, {1, 7, 42}},
        {"RadioGroup19", "Linienpanel", "ToolButton204", "Definition über", {"Mittelpunkt", "Diagonale"}, {24, 30},
         {"l12,3,12,21 l3,12,21,12 d12,12", "l12,3,12,21 l3,12,21,12 d3,3 d21,21"}, {43, 53}},
        {"RadioGroup10", "Linienpanel", "ToolButton49", "Mehrfachpolygonzug", {"offen", "geschlossen"}, {17, 18},
         {"p3,17,8,5,16,12,21,3 p3,21,8,9,16,16,21,7", "g3,17,8,5,16,12,21,3 g3,21,8,9,16,16,21,7"}, {8}},
        {"RadioGroup11", "Linienpanel", "ToolButton125", "Definition über", {"Eckpunkte", "Mittelpunkt"}, {2, 29},
         {"r3,6,18,12 d3,6 d21,18", "r3,6,18,12 d12,12"}, {3, 47}},
        {"RadioGroup3", "Linienpanel", "ToolButton48", "Definition über", {"Außenkreis", "Innenkreis", "Höhe"},
         {13, 22, 23},
         {"g12,3,20,9,17,20,7,20,4,9 c12,12,9", "g12,3,20,9,17,20,7,20,4,9 c12,13,6", "g12,3,20,9,17,20,7,20,4,9 l12,3,12,20"},
         {36}},
        {"RadioGroup5", "Linienpanel", "ToolButton28", "Definition über", {"Mittelpunkt", "Durchmesser", "3 Punkte", "Radius"},
         {3, 4, 5, 40},
         {"c12,12,9 d12,12", "c12,12,9 l3,12,21,12", "c12,12,9 d3,12 d12,3 d21,12", "c12,12,9 l12,12,21,12 d12,12"},
         {2, 26, 15, 55}},
        {"RadioGroup6", "Linienpanel", "ToolButton33", "Definition", {"Gegenuhrzei.", "Uhrzeigersinn", "3 Punkte"},
         {8, 9, 10}, {"a12,14,9,0,180 p5,4,3,8,7,8", "a12,14,9,0,180 p19,4,21,8,17,8", "a12,14,9,0,180 d3,14 d12,5 d21,14"},
         {5, 11, 14}},
        {"RadioGroup8", "Linienpanel", "ToolButton52", "Definition über", {"Mittelpunkt", "Rechteck"}, {6, 7},
         {"e12,12,10,6 d12,12", "e12,12,10,6 r2,6,20,12"}, {4, 28}},
        {"RadioGroup7", "Linienpanel", "ToolButton81", "Definition im", {"Gegenuhrzeigersinn", "Uhrzeigersinn"}, {11, 12},
         {"a12,14,10,0,180 p5,4,3,8,7,8", "a12,14,10,0,180 p19,4,21,8,17,8"}, {6, 12}},
        {"RadioGroup9", "Linienpanel", "ToolButton85", "Definition über", {"Kontrollpunkte", "durchlaufene Punkte"},
         {14, 19}, {"s3,20,7,4,17,20,21,4 d7,4 d17,20", "s3,20,7,4,17,20,21,4 d3,20 d12,12 d21,4"}, {25}},
        {"RadioGroup13", "Flaechen1panel", "ToolButton63", "Definition über", {"Eckpunkte", "Mittelpunkt"}, {1, 20},
         {"Fr3,6,18,12 d3,6 d21,18", "Fr3,6,18,12 d12,12"}, {16, 51}},
        {"RadioGroup4", "Flaechen1panel", "ToolButton112", "Definition über", {"Außenkreis", "Innenkreis", "Höhe"},
         {2, 15, 16},
         {"Fg12,3,20,9,17,20,7,20,4,9 c12,12,9", "Fg12,3,20,9,17,20,7,20,4,9 c12,13,6",
          "Fg12,3,20,9,17,20,7,20,4,9 l12,3,12,20"},
         {37}},
        {"RadioGroup14", "Flaechen1panel", "ToolButton64", "Definition über",
         {"Mittelpunkt", "Durchmesser", "3 Punkte", "Radius"}, {3, 21, 4, 25},
         {"Fc12,12,9 d12,12", "Fc12,12,9 l3,12,21,12", "Fc12,12,9 d3,12 d12,3 d21,12", "Fc12,12,9 l12,12,21,12"},
         {17, 52, 30, 56}},
        {"RadioGroup15", "Flaechen1panel", "ToolButton65", "Definition", {"Gegenuhrzei.", "Uhrzeigersinn", "3 Punkte"},
         {5, 22, 6}, {"Fa12,14,9,0,180 p5,4,3,8,7,8", "Fa12,14,9,0,180 p19,4,21,8,17,8", "Fa12,14,9,0,180 d3,14 d12,5 d21,14"},
         {19, 20, 31}},
        {"RadioGroup16", "Flaechen1panel", "ToolButton68", "Definition über", {"Mittelpunkt", "Rechteck"}, {8, 23},
         {"Fe12,12,10,6 d12,12", "Fe12,12,10,6 r2,6,20,12"}, {18, 32}},
        {"RadioGroup17", "Flaechen1panel", "ToolButton79", "Definition im", {"Gegenuhrzeigersinn", "Uhrzeigersinn"},
         {9, 24}, {"Fa12,14,10,0,180 p5,4,3,8,7,8", "Fa12,14,10,0,180 p19,4,21,8,17,8"}, {21, 22}},
        {"RadioGroup18", "Flaechen1panel", "ToolButton127", "Definition über", {"Kontrollpunkte", "durchlaufene Punkte"},
         {13, 14}, {"Fs3,20,7,4,17,20,21,4 d7,4", "Fs3,20,7,4,17,20,21,4 d12,12"}, {35}},
        {"RadioGroup20", "Hilfslinienpanel", "ToolButton180", "Definition über", {"Mittelpunkt", "Durchmesser", "3 Punkte"},
         {}, {}, {}},
        {"RadioGroup21", "Hilfslinienpanel", "ToolButton66", "Definition über", {"Mittelpunkt", "Diagonale"}, {}, {},
         {815, 816}},
    };
    return tabelle;
}

// Looks the control up by object name on each call and holds no pointer. A control must therefore
// be created and named before code that finds it runs; without a template argument the result is a
// plain QWidget.
template <typename T = QWidget>
T *finden(const char *name)
{
    return raumfenster().komponente<T>(QString::fromLatin1(name));
}

bool sichtbar(const char *name)
{
    // isHidden asks for the widget's own hide flag, not whether it is on screen. A shown group on
    // a hidden panel still counts as visible here, which is why variantengruppeklick asks for the
    // guide line panel separately.
    const auto *w = finden(name);
    return w && !w->isHidden();
}

void zeigen(const char *name, bool an)
{
    raumfenster().komponentesichtbar(QString::fromLatin1(name), an);
}

// Scale and unit factor of the active layer: its own scale, else the drawing's.
double ebenenmassstab()
{
    // A plan part scale of 0 stands for "none of its own". Falling back to global.massstab here
    // also keeps that 0 out of the divisions in laengeverlassen and in the distance handler of
    // FSpinEdit5.
    const double s = global.planteilmassstab[global.aktiverplanteil];
    return s != 0.0 ? s : global.massstab;
}

// The two radius panels: placed after their group, with the unit's name.
void radiuspanelzeigen(const char *panel, const char *einheit, const char *gruppe)
{
    // The panel is placed and its unit label refreshed before it is shown. The unit name is read
    // at this moment because the label was created empty.
    rechtsdaneben(panel, gruppe, 2);
    if (auto *l = finden<QLabel>(einheit))
        l->setText(global.einheitenname);
    zeigen(panel, true);
}

// Gives the button the picture of the chosen item. An index of -1, for no chosen item, and groups
// without pictures fall through the range test and leave the button's picture as it is.
void knopfnachziehen(const Variantengruppe &g, int eintrag)
{
    auto *knopf = finden<QToolButton>(g.knopf);
    if (!knopf)
        return;
    if (eintrag >= 0 && eintrag < static_cast<int>(g.bildindizes.size()))
        knopfbildsetzen(*knopf, g.bildindizes[eintrag], g.bilder[eintrag]);
}

// Derives the pressed state from global.funktion and not from the click. With tool 7 running,
// ToolButton119 goes down because its row lists 1, 7 and 42; with tool 2 it is released.
void knopfdrueckenwenn(const Variantengruppe &g)
{
    auto *knopf = finden<QToolButton>(g.knopf);
    if (!knopf)
        return;
    bool an = std::find(g.gedrueckt.begin(), g.gedrueckt.end(), global.funktion) != g.gedrueckt.end();
    // Tool 8 alone does not press this button: mehrfachmodus must be 1 as well, so tool 8 in
    // another mode leaves it up.
    if (std::strcmp(g.name, "RadioGroup10") == 0)
        an = an && werkzeugoptionen.mehrfachmodus == 1;
    // The exclusive group keeps one button down: releasing goes around it.
    if (auto *gruppe = knopf->group(); gruppe && !an && knopf->isChecked()) {
        gruppe->setExclusive(false);
        knopf->setChecked(false);
        gruppe->setExclusive(true);
    } else {
        // Covers pressing, a button without a group and one that is already up. setChecked emits
        // toggled but not clicked, so a handler for clicks does not start the tool again.
        knopf->setChecked(an);
    }
}

// A number field with its caption in a small panel.
TFSpinEdit *feldanlegen(QWidget *panel, const char *name, const char *hinweis, double minimum, double maximum,
                        int stellen, double wert, int x)
{
    // The Qt parent owns the field, so nothing here deletes it. The object name is what the
    // handlers later find it by, and it also decides through feldslot whether its value is
    // remembered on entry.
    auto *feld = new TFSpinEdit(panel);
    feld->setObjectName(QString::fromLatin1(name));
    if (hinweis)
        feld->setToolTip(QString::fromUtf8(hinweis));
    feld->setMinValue(minimum);
    feld->setMaxValue(maximum);
    feld->setPrecision(stellen);
    feld->setValue(wert);
    feld->setGeometry(x, 2, 80, 22);
    return feld;
}

// With breite 0 the label keeps the width of its text. A fixed width is for captions that must
// line up and for unit labels that are created empty, where the text's own width would leave no
// room for the unit name set later.
QLabel *beschriftung(QWidget *panel, const char *name, const char *text, int x, int breite = 0)
{
    auto *l = new QLabel(QString::fromUtf8(text), panel);
    if (name)
        l->setObjectName(QString::fromLatin1(name));
    l->adjustSize();
    l->move(x, 5);
    if (breite)
        l->resize(breite, l->height());
    return l;
}

// A panel of caption, number field and unit label; hidden at first.
QWidget *feldpanel(const char *panelname, const char *auf, const char *text, const char *feldname,
                   double minimum, double maximum, int stellen, double wert, const char *einheit = nullptr)
{
    // Widths run from left to right. The caption takes 2 to 76, the field starts at 78 and is 80
    // wide, which makes a panel of 160; with a unit label of 30 at 160 the panel grows to 192.
    auto *eltern = finden(auf);
    auto *panel = new QWidget(eltern);
    panel->setObjectName(QString::fromLatin1(panelname));
    QLabel *l = beschriftung(panel, nullptr, text, 2, 74);
    feldanlegen(panel, feldname, nullptr, minimum, maximum, stellen, wert, l->x() + l->width() + 2);
    int breite = l->width() + 86;
    if (einheit) {
        beschriftung(panel, einheit, "", breite, 30);
        breite += 32;
    }
    panel->setGeometry(0, 2, breite, 26);
    panel->hide();
    return panel;
}

// Creates a named, hidden child of the panel called auf. The requires test lets the same template
// serve sliders, combo boxes and plain widgets, which have no setText. Sizing to the text comes
// last because the controls placed to the right depend on the width.
template <typename W>
W *steuerelement(const char *auf, const char *name, const QString &text = QString())
{
    auto *w = new W(finden(auf));
    w->setObjectName(QString::fromLatin1(name));
    if constexpr (requires { w->setText(text); })
        if (!text.isEmpty())
            w->setText(text);
    w->adjustSize();
    w->hide();
    return w;
}

// A slider with five stops from -2 to 2 that starts at the middle stop 0. The page step of 1 makes
// a click beside the handle move it by one stop, where Qt's default of 10 would jump to the end.
QSlider *schieber(const char *auf, const char *name, const char *hinweis)
{
    auto *s = steuerelement<QSlider>(auf, name);
    s->setOrientation(Qt::Horizontal);
    s->setRange(-2, 2);
    s->setPageStep(1);
    s->setToolTip(QString::fromUtf8(hinweis));
    s->resize(70, 24);
    return s;
}

// Slots of the fields whose value Esc gives back.
int feldslot(const QString &name)
{
    // The slot is the number in the name less one, so FSpinEdit3 has slot 2 and FSpinEdit19 slot
    // 18. Fields missing here, such as FSpinEdit4 or hlanzahl, give -1 and are not remembered. A
    // new slot must fit into zahlenfeldwerte.
    static const std::pair<const char *, int> slots[] = {
        {"FSpinEdit1", 0}, {"FSpinEdit2", 1},  {"FSpinEdit3", 2},   {"FSpinEdit5", 4},   {"FSpinEdit6", 5},
        {"FSpinEdit7", 6}, {"FSpinEdit8", 7},  {"FSpinEdit9", 8},   {"FSpinEdit10", 9},  {"FSpinEdit11", 10},
        {"FSpinEdit16", 15}, {"FSpinEdit17", 16}, {"FSpinEdit19", 18},
    };
    for (const auto &[feld, slot] : slots)
        if (name == QLatin1String(feld))
            return slot;
    return -1;
}

// A number field gets the focus (FSpinEdit1Enter).
void feldbetreten(TFSpinEdit *feld)
{
    // achsenwinkelgeaendert ignores changes while this lock is 1. Entering a field clears it, so
    // that what the user types as an angle takes effect.
    werkzeugoptionen.winkelfeldsperre = 0;
    // The value is stored on entry, before anything is typed. Storing it later would overwrite the
    // value to go back to with the new one.
    if (const int slot = feldslot(feld->objectName()); slot >= 0)
        werkzeugoptionen.zahlenfeldwerte[slot] = feld->Value();
    // Shortcuts are blocked while a field has the focus, otherwise keys meant for the number could
    // trigger commands. The exit handlers decide whether they come back: feldverlassen and
    // laengeverlassen release them, drehfeldverlassen does not.
    raumfenster().kurzbefehlesperren(true);
    shell.feldeingabeaktiv = 1;
}

// The exit of a field: the Entf shortcut comes back, the field is evaluated
// in its range, and the global takes its value.
void feldverlassen(const char *feldname, double minimum, double maximum, void (*nachher)(float))
{
    // Released before the lookup, so the shortcuts also come back when the field is not found.
    raumfenster().kurzbefehlesperren(false);
    if (auto *feld = finden<TFSpinEdit>(feldname)) {
        // Evaluation comes before reading, so that nachher receives the value as evaluated in the
        // range and not the raw input. The field named here may be another than the one left:
        // leaving hlanzahl evaluates FSpinEdit2.
        spinfeldauswerten(feld, minimum, maximum);
        if (nachher)
            nachher(feld->Value());
    }
}

// The chamfer length or fillet radius field left: typed in the current unit
// at the layer's scale, held to what 0.01 to 10000 drawing units are at the
// drawing's scale, stored in drawing units.
void laengeverlassen(const char *feldname, double &wert)
{
    raumfenster().kurzbefehlesperren(false);
    auto *feld = finden<TFSpinEdit>(feldname);
    if (!feld)
        return;
    // The limits use the drawing's scale, the conversion below the layer's. With a unit factor of
    // 100 and a scale of 0.5 fm is 50, so 0.5 to 500000 may be typed. Without a layer scale a
    // typed 25 becomes 25 / 0.5 / 100 = 0.5 drawing units.
    const double fm = global.einheitenfaktor * global.massstab;
    spinfeldauswerten(feld, 0.01 * fm, 10000 * fm);
    // The text is read again after the evaluation and parsed as a double, with its decimal
    // separator adapted first. If it does not parse, the field's own value is used.
    QString text = feld->Text();
    dezimaltrennerangleichen(text);
    double zahl = 0.0;
    if (!textzuzahlversuchen(text, zahl))
        zahl = feld->Value();
    const double neu = zahl / ebenenmassstab() / global.einheitenfaktor;
    // A result that is zero, negative, infinite or not a number leaves the stored length as it
    // was, so the chamfer and fillet tools keep the last usable value.
    if (std::isfinite(neu) && neu > 0.0)
        wert = neu;
}

// Fields whose exit evaluates the rotate angle of the transform panel: the
// shortcut stays off and the field keeps its own design limits.
void drehfeldverlassen()
{
    // Called with true, unlike in feldverlassen. The field evaluated is FSpinEdit11 whichever
    // field was left; the corner counts are therefore limited in their change handlers and not
    // here.
    raumfenster().kurzbefehlesperren(true);
    if (auto *feld = finden<TFSpinEdit>("FSpinEdit11"))
        spinfeldauswerten(feld, -360, 360);
}

// The corner count changed: the running n-gon's rubber band goes first.
void eckenanzahlgeaendert(const char *feldname, bool linien)
{
    // The handler is called from a Qt signal, and an exception must not pass through Qt's event
    // handling. A failure while drawing the preview ends the change here.
    try {
        // The two functions return different types, so one branch is cast to the common base;
        // without the cast the conditional would have no common type to settle on.
        Werkzeugablauf &familie = linien ? static_cast<Werkzeugablauf &>(zeichenfamilie()) : flaechenfamilie();
        // The band shown was drawn with the old count: it goes first.
        if (global.zweiterpunkt == 1) {
            familie.vorschauzeichnen(2);
            global.gummibandx = global.gummibandy = -1.0;
        }
        // The two point states are tested independently, so the preview of stage 3 goes as well
        // when it is the one showing. Both tests stand before the new count is stored, since
        // vorschauzeichnen works with the running tool's current data.
        if (global.dritterpunkt == 1) {
            familie.vorschauzeichnen(3);
            global.gummibandx = global.gummibandy = -1.0;
        }
        // The field's own limits, 3..99: 0 would divide by zero, 256 wrap.
        if (auto *feld = finden<TFSpinEdit>(feldname)) {
            // The value is tested for NaN and infinity before rounding, because converting those
            // to an integer is undefined. An entry of 120 becomes 99, 1 becomes 3, and a value
            // that is no number becomes 6.
            const double wert = feld->Value();
            global.eckenanzahl =
                static_cast<uint8_t>(std::isfinite(wert) ? std::clamp<int64_t>(runden(wert), 3, 99) : 6);
            // global.eckenanzahl is shared by line and area n-gons, so the field changed last
            // wins. The area tools get a copy of their own, which a change in the line field
            // leaves untouched.
            if (!linien)
                werkzeugoptionen.flaecheneckenanzahl = global.eckenanzahl;
        }
    } catch (const std::exception &) {
    }
}

// The count of lines decides whether the divider is used.
void anzahlgeaendert(const char *anzahl, const char *teiler, float &wert, uint8_t &zahl)
{
    // Both fields are fetched before anything is changed. With one of them missing, count, divider
    // and colours stay as they were.
    auto *a = finden<TFSpinEdit>(anzahl);
    auto *t = finden<TFSpinEdit>(teiler);
    if (!a || !t)
        return;
    // The count fields are created with the limits 1 to 99, which is what makes the narrowing to
    // one byte harmless to the value.
    zahl = static_cast<uint8_t>(a->Value());
    // The exact comparison works because 1 has an exact float form. With a count of 1 the divider
    // is enabled and taken over; with 3 it is greyed and wert keeps its last value.
    const bool eine = a->Value() == 1.0f;
    t->setEnabled(eine);
    QPalette farben = t->palette();
    // Black is set explicitly for the enabled case. Setting the grey alone would leave the text
    // grey after the count returns to 1.
    farben.setColor(QPalette::Text, eine ? QColor(Qt::black) : QColor(192, 192, 192));
    t->setPalette(farben);
    if (eine)
        wert = t->Value();
}

void achsenwinkelgeaendert()
{
    // With the lock at 1 a change of the field is not taken as an input, so neither the angle nor
    // the drawing changes. feldbetreten lifts the lock when the user enters a field.
    if (werkzeugoptionen.winkelfeldsperre == 1)
        return;
    auto *feld = finden<TFSpinEdit>("FSpinEdit4");
    if (!feld)
        return;
    global.achsenwinkel = feld->Value();
    // The grid follows the axes only while rasterdrehen is 1; otherwise it keeps the angle it had.
    if (werkzeugoptionen.rasterdrehen == 1)
        global.rasterwinkel = global.achsenwinkel;
    // The ruler command is available at an angle of exactly 0. At another angle it is run once if
    // the ruler is showing and then disabled. Going back to 0 enables the command without running
    // it, so the ruler does not return by itself.
    if (global.achsenwinkel == 0.0f) {
        raumfenster().komponenteaktivieren(QStringLiteral("Lineal1"), true);
    } else {
        if (global.linealsichtbar == 1)
            befehlausfuehren("Lineal1");
        raumfenster().komponenteaktivieren(QStringLiteral("Lineal1"), false);
    }
    raumfenster().ansicht().Figurzeichnen();
}

// The fields whose exit evaluates a field in a range and hands its value to
// a global (on change too where beiaenderung).
struct Feldzeile
{
    // The field whose focus events are connected.
    const char *name;
    // The field that is evaluated on exit. It differs from name for the two count fields, which
    // hand over their divider: leaving lanzahl evaluates FSpinEdit7.
    const char *ausgewertet;
    double minimum, maximum;
    // A plain function pointer, so the lambdas in the table may capture nothing and have to write
    // to globals.
    void (*setzen)(float);
    // Where this is true the value is stored at each change as well, without the range evaluation
    // that the exit does. The two angles are false and so take effect only when the field is left.
    bool beiaenderung;
};

// The handlers connected in werkzeugoptionenanlegen keep references to these rows. The table must
// therefore outlive the fields and never be resized, which the constant function-local static
// ensures.
const std::vector<Feldzeile> &feldtabelle()
{
    // FSpinEdit5 has an empty setter because its own change handler stores the distance together
    // with its value in drawing units. The row is still needed for the focus and exit handling.
    static const std::vector<Feldzeile> tabelle = {
        {"FSpinEdit1", "FSpinEdit1", -360, 360, [](float w) { zeichenhilfeneinstellungen.hilfslinienwinkel = w; }, false},
        {"FSpinEdit2", "FSpinEdit2", 0, 100000, [](float w) { zeichenhilfeneinstellungen.hilfslinienteiler = w; }, true},
        {"hlanzahl", "FSpinEdit2", 0, 100000, [](float w) { zeichenhilfeneinstellungen.hilfslinienteiler = w; }, false},
        {"FSpinEdit3", "FSpinEdit3", 0, 0, [](float w) { zeichenhilfeneinstellungen.hilfslinienabstand = w; }, true},
        {"FSpinEdit5", "FSpinEdit5", 0, 0, [](float) {}, false},
        {"FSpinEdit6", "FSpinEdit6", -360, 360, [](float w) { zeichenhilfeneinstellungen.konstruktionswinkel = w; }, false},
        {"FSpinEdit7", "FSpinEdit7", 0, 100, [](float w) { zeichenhilfeneinstellungen.konstruktionsteiler = w; }, true},
        {"lanzahl", "FSpinEdit7", 0, 100, [](float w) { zeichenhilfeneinstellungen.konstruktionsteiler = w; }, false},
    };
    return tabelle;
}

// Connects the focus handler, and the exit and change handlers where given. A missing field is
// passed over. The field is the context object of its connections, so they end when it is
// destroyed.
void feldverbinden(const char *name, void (*verlassen)(), void (*aenderung)() = nullptr)
{
    auto *feld = finden<TFSpinEdit>(name);
    if (!feld)
        return;
    QObject::connect(feld, &TFSpinEdit::OnEnter, feld, [feld] { feldbetreten(feld); });
    if (verlassen)
        QObject::connect(feld, &TFSpinEdit::OnExit, feld, [verlassen] { verlassen(); });
    if (aenderung)
        QObject::connect(feld, &TFSpinEdit::OnChange, feld, [aenderung] { aenderung(); });
}

void hilfslinienpanelanlegen()
{
    auto *verschiebbar = steuerelement<QCheckBox>("Hilfslinienpanel", "Hilfsliniencheckbox",
                                                  QStringLiteral("verschiebbare Hilfslinien"));
    // The stored state is set before the handler is connected, so building the panel does not
    // write the setting back. The other panels keep the same order.
    verschiebbar->setChecked(zeichenhilfeneinstellungen.hilfslinienverschiebbar != 0);
    QObject::connect(verschiebbar, &QCheckBox::toggled, verschiebbar,
                     [](bool an) { zeichenhilfeneinstellungen.hilfslinienverschiebbar = an ? 1 : 0; });
    rechtsdaneben("Hilfsliniencheckbox", "ToolBar6_Hilfslinien", 4);
    verschiebbar->show();
    auto *strecken = steuerelement<QRadioButton>("Hilfslinienpanel", "RadioButton1", QStringLiteral("Hilfstrecken"));
    auto *geraden = steuerelement<QRadioButton>("Hilfslinienpanel", "RadioButton2", QStringLiteral("Hilfsgeraden"));
    (global.hilfsgeraden ? geraden : strecken)->setChecked(true);
    // The radio buttons answer to clicked, which setChecked does not emit. Preselecting one from
    // global.hilfsgeraden above therefore has no side effect.
    QObject::connect(strecken, &QRadioButton::clicked, strecken, [] { global.hilfsgeraden = 0; });
    QObject::connect(geraden, &QRadioButton::clicked, geraden, [] { global.hilfsgeraden = 1; });
    // The two radio buttons form a second row at height 28, starting under the check box, so the
    // check box must have its final place first.
    strecken->move(verschiebbar->x(), 28);
    geraden->move(strecken->x() + strecken->width() + 8, 28);
    strecken->show();
    geraden->show();
    schieber("Hilfslinienpanel", "TrackBar8", "Größe der Hilfsmarkerpunkte");
    const auto &z = zeichenhilfeneinstellungen;
    feldpanel("winkelpanel", "Hilfslinienpanel", "Winkel:", "FSpinEdit1", -360, 360, 2, z.hilfslinienwinkel);
    feldpanel("Teilerpanel", "Hilfslinienpanel", "Teiler %:", "FSpinEdit2", 0, 0, 2, z.hilfslinienteiler);
    feldpanel("Anzahlpanel", "Hilfslinienpanel", "Anzahl:", "hlanzahl", 1, 99, 0, 1);
    feldpanel("Abstandpanel", "Hilfslinienpanel", "Abstand:", "FSpinEdit3", 0, 0, 4, 1, "Label26");
    // The four panels first get the same place, as they are alternatives. The count panel is then
    // moved behind the divider panel, since the count decides whether the divider is used and the
    // two stand side by side.
    for (const char *panel : {"winkelpanel", "Teilerpanel", "Anzahlpanel", "Abstandpanel"})
        rechtsdaneben(panel, "RadioButton2", 2);
    rechtsdaneben("Anzahlpanel", "Teilerpanel", 2);
}

void konstruktionspanelanlegen()
{
    const auto &z = zeichenhilfeneinstellungen;
    feldpanel("Abstandpanel2", "Konstruieren1panel", "Abstand:", "FSpinEdit5", 0, 0, 4, z.konstruktionsabstand,
              "Label28");
    feldpanel("Winkelpanel2", "Konstruieren1panel", "Winkel:", "FSpinEdit6", -360, 360, 2, z.konstruktionswinkel);
    feldpanel("Teilerpanel2", "Konstruieren1panel", "Teiler %:", "FSpinEdit7", 0, 0, 2, z.konstruktionsteiler);
    feldpanel("Anzahlpanel2", "Konstruieren1panel", "Anzahl:", "lanzahl", 1, 99, 0, 1);
    // The three panels occupy one place as alternatives. The count is set beside the divider, as
    // on the guide line panel, and can be placed only after it.
    for (const char *panel : {"Abstandpanel2", "Winkelpanel2", "Teilerpanel2"})
        rechtsdaneben(panel, "ToolBar8_konstruieren", 2);
    rechtsdaneben("Anzahlpanel2", "Teilerpanel2", 2);
}

void bearbeitungspanelanlegen()
{
    QWidget *fasen = feldpanel("fasenpanel", "werkzeug1panel", "Fasenlänge: ", "FSpinEdit8", 0.01, 1000, 4,
                               abrunden.fasenlaenge, "Label36");
    // The first direct label child is the caption, because feldpanel creates it before the unit
    // label. If that order changed, the unit label would get the name and with it the click
    // handler that werkzeugoptionenanlegen attaches to Label35.
    if (auto *l = fasen->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        l->setObjectName(QStringLiteral("Label35"));
        l->setToolTip(QStringLiteral("Umschaltung Länge/Abstand"));
    }
    feldpanel("Abrundenpanel", "werkzeug1panel", "Radius: ", "FSpinEdit9", 0.01, 1000, 4, abrunden.abrundungsradius,
              "Label38");
    feldpanel("teilerpanel3", "werkzeug1panel", "Teilstücke:", "FSpinEdit10", 2, 100, 0, 2);
    // Pen and line style of the fillet, chamfer and piece tools; the start-up
    // fills them with copies of the line panel's lists.
    auto *stift = steuerelement<QComboBox>("werkzeug1panel", "ComboBox10");
    stift->setToolTip(QStringLiteral("Aktueller Zeichenstift"));
    stift->resize(stiftboxbreite, 24);
    auto *stil = steuerelement<QComboBox>("werkzeug1panel", "ComboBox11");
    stil->setToolTip(QStringLiteral("Aktueller Linienstil"));
    stil->resize(110, 24);
    // Placing runs from left to right, each control relative to one already placed. Moved out of
    // order, a control would be set beside a neighbour that has not reached its own position yet.
    rechtsdaneben("ComboBox10", "ToolBar9_werkzeug", 2);
    rechtsdaneben("ComboBox11", "ComboBox10", 2);
    rechtsdaneben("teilerpanel3", "ToolBar9_werkzeug", 2);
    for (const char *panel : {"fasenpanel", "Abrundenpanel"})
        rechtsdaneben(panel, "ComboBox11", 2);
    // "Teilstück aus einer Linie bearbeiten" and "Kreisausschnitt bearbeiten"
    // remove the piece or give it the current attributes.
    auto *loeschen = steuerelement<QRadioButton>("werkzeug1panel", "RadioButton7", QStringLiteral("Löschen"));
    auto *aendern = steuerelement<QRadioButton>("werkzeug1panel", "RadioButton8", QStringLiteral("Ändern"));
    // Both buttons are set from the one stored flag. As auto-exclusive siblings on the same panel
    // they release one another, so each handler has to write just its own value.
    loeschen->setChecked(werkzeugoptionen.teilstueckaendern == 0);
    aendern->setChecked(werkzeugoptionen.teilstueckaendern == 1);
    rechtsdaneben("RadioButton7", "ComboBox11", 6);
    rechtsdaneben("RadioButton8", "RadioButton7", 6);
    QObject::connect(loeschen, &QRadioButton::clicked, loeschen, [] { werkzeugoptionen.teilstueckaendern = 0; });
    QObject::connect(aendern, &QRadioButton::clicked, aendern, [] { werkzeugoptionen.teilstueckaendern = 1; });
    // The fillet and chamfer read both boxes while they run.
    auto *uebernehmen =
        steuerelement<QCheckBox>("werkzeug1panel", "CheckBox15", QStringLiteral("Eigenschaften übernehmen"));
    uebernehmen->setChecked(abrunden.eigenschaftenuebernehmen != 0);
    QObject::connect(uebernehmen, &QCheckBox::toggled, uebernehmen,
                     [](bool an) { abrunden.eigenschaftenuebernehmen = an ? 1 : 0; });
    auto *negativ = steuerelement<QCheckBox>("werkzeug1panel", "CheckBox30", QStringLiteral("Negativ abrunden"));
    negativ->setChecked(abrunden.negativabrunden != 0);
    QObject::connect(negativ, &QCheckBox::toggled, negativ, [](bool an) { abrunden.negativabrunden = an ? 1 : 0; });
    auto *anker = steuerelement<QCheckBox>("werkzeug1panel", "CheckBox29", QStringLiteral("Ankerlinien anzeigen"));
    anker->setChecked(bildaufbau.ankerlinienanzeigen != 0);
    rechtsdaneben("CheckBox29", "ToolBar9_werkzeug", 4);
    // The bridges of cut holes are drawn while the box is ticked.
    QObject::connect(anker, &QCheckBox::toggled, anker, [](bool an) {
        bildaufbau.ankerlinienanzeigen = an ? 1 : 0;
        // teilbild is set to 0 before Figurzeichnen to have the whole picture drawn, since bridges
        // can appear or vanish anywhere in it.
        global.teilbild = 0;
        raumfenster().ansicht().Figurzeichnen();
    });
}

// The gradient panel's options, shown with the gradient tool bar: the
// interpolation "RGB" or "HLS" with the turning sense of the colour circle,
// the transparency and the placement behind all objects.
void verlaufoptionenanlegen()
{
    auto &w = werkzeugoptionen;
    auto *rgb = steuerelement<QRadioButton>("Verlaufpanel", "vRGB", QStringLiteral("RGB"));
    auto *hls = steuerelement<QRadioButton>("Verlaufpanel", "vHLS", QStringLiteral("HLS"));
    auto *gegen = steuerelement<QCheckBox>("Verlaufpanel", "CheckBox9",
                                           QStringLiteral("Farbkreis im Gegenuhrzeigersinn"));
    // State and layout are completed before the handlers at the end are connected. Otherwise
    // setting the buttons here would call verlaufberechnen before the preview exists.
    rgb->setChecked(w.hlsverlauf == 0);
    hls->setChecked(w.hlsverlauf == 1);
    gegen->setChecked(w.gegenuhrzeigersinn == 1);
    auto *transparenz = steuerelement<QSlider>("Verlaufpanel", "TrackBar3");
    transparenz->setOrientation(Qt::Horizontal);
    // Twenty steps between the labels 0% and 100%, so one step is 5% and a stored 7 stands for
    // 35%.
    transparenz->setRange(0, 20);
    transparenz->setPageStep(1);
    transparenz->setValue(w.verlauftransparenz);
    transparenz->setToolTip(QStringLiteral("Transparenz 0%"));
    transparenz->resize(90, 24);
    auto *null = steuerelement<QLabel>("Verlaufpanel", "Verlauftransparenz0", QStringLiteral("0%"));
    auto *hundert = steuerelement<QLabel>("Verlaufpanel", "Verlauftransparenz100", QStringLiteral("100%"));
    auto *hinten = steuerelement<QToolButton>("Verlaufpanel", "SpeedButton72");
    hinten->setCheckable(true);
    hinten->setChecked(w.verlaufhinten == 1);
    hinten->setToolTip(QStringLiteral("In Vorder- oder Hintergrund legen"));
    hinten->resize(24, 24);
    // The chain starts at Eckenpanel3, so linienpanelanlegen has to create and place that panel
    // before it calls this function.
    rechtsdaneben("vRGB", "Eckenpanel3", 6);
    rechtsdaneben("vHLS", "vRGB", 6);
    rechtsdaneben("CheckBox9", "vHLS", 6);
    rechtsdaneben("Verlauftransparenz0", "CheckBox9", 8);
    rechtsdaneben("TrackBar3", "Verlauftransparenz0", 2);
    rechtsdaneben("Verlauftransparenz100", "TrackBar3", 2);
    rechtsdaneben("SpeedButton72", "Verlauftransparenz100", 8);
    auto *vorschau = new TVerlaufsvorschau(finden("Verlaufpanel"));
    vorschau->resize(100, 20);
    // The preview is found under a name that is not set here; the constructor of TVerlaufsvorschau
    // has to supply it.
    rechtsdaneben("verlaufpaintbox", "SpeedButton72", 4);
    // The check box for the turning sense is left out of this list on purpose, because its
    // visibility depends on the interpolation chosen.
    for (QWidget *element : std::initializer_list<QWidget *>{rgb, hls, transparenz, null, hundert, hinten, vorschau})
        element->show();
    // The turning sense counts only with HLS.
    gegen->setVisible(w.hlsverlauf == 1);
    // Each choice repaints the preview.
    QObject::connect(rgb, &QRadioButton::clicked, rgb, [gegen] {
        // The choice is stored before verlaufberechnen runs, so that the recalculation sees the
        // new interpolation. Hiding the check box keeps its state, and it reappears unchanged with
        // HLS.
        werkzeugoptionen.hlsverlauf = 0;
        gegen->hide();
        verlaufberechnen();
    });
    QObject::connect(hls, &QRadioButton::clicked, hls, [gegen] {
        werkzeugoptionen.hlsverlauf = 1;
        gegen->show();
        verlaufberechnen();
    });
    QObject::connect(gegen, &QCheckBox::toggled, gegen, [](bool an) {
        werkzeugoptionen.gegenuhrzeigersinn = an ? 1 : 0;
        verlaufberechnen();
    });
    // The clamp to 0..20 stands before the narrowing to a byte, so that a negative step could not
    // wrap to a large one.
    QObject::connect(transparenz, &QSlider::valueChanged, transparenz,
                     [](int stufe) { werkzeugoptionen.verlauftransparenz = uint8_t(std::clamp(stufe, 0, 20)); });
    QObject::connect(hinten, &QToolButton::toggled, hinten, [](bool an) { werkzeugoptionen.verlaufhinten = an ? 1 : 0; });
}

void nullpunktpanelanlegen()
{
    auto *panel = new QWidget(finden("Nullpunktpanel"));
    panel->setObjectName(QStringLiteral("kdrehpanel"));
    QLabel *l = beschriftung(panel, nullptr, "Winkel:", 2);
    // The field begins 4 pixels behind its caption, and the preset buttons follow from its right
    // edge. All positions derive from the caption's real width, which depends on the font.
    auto *feld = feldanlegen(panel, "FSpinEdit4", "Koordinatenwinkel", -360, 360, 2, 0, l->x() + l->width() + 4);
    int x = feld->x() + feld->width() + 4;
    static constexpr std::pair<const char *, int> vorgaben[] = {
        {"SpeedButton8", -180}, {"SpeedButton5", -90}, {"SpeedButton6", -45}, {"SpeedButton7", -30},
        {"SpeedButton13", 0},   {"SpeedButton9", 30},  {"SpeedButton10", 45}, {"SpeedButton11", 90},
        {"SpeedButton12", 180},
    };
    for (const auto &[name, winkel] : vorgaben) {
        auto *knopf = new QToolButton(panel);
        knopf->setObjectName(QString::fromLatin1(name));
        knopf->setText(QString::number(winkel));
        knopf->setGeometry(x, 2, 34, 22);
        x += 35;
        // A preset only writes its angle into the field. The effect on axes, grid and ruler stays
        // in achsenwinkelgeaendert, the field's change handler, so typed and preset angles share
        // one path.
        QObject::connect(knopf, &QToolButton::clicked, feld, [feld, w = winkel] { feld->setValue(w); });
    }
    // The width comes from the x reached after the last button, so a further preset widens the
    // panel by itself.
    panel->setGeometry(0, 2, x + 2, 26);
    rechtsdaneben("kdrehpanel", "ToolBar11_nullpunkt", 2);
    panel->hide();
}

void linienpanelanlegen()
{
    QWidget *linien = finden("Linienpanel");
    // The pen list the start-up fills moves into the line panel.
    if (auto *stift = finden<QComboBox>("ComboBox9")) {
        // setParent hides a widget, so the explicit show further down is needed. The box keeps its
        // entries and connections through the move.
        stift->setParent(linien);
        stift->resize(stiftboxbreite, 24);
        stift->move(0, 2);
        stift->show();
    }
    auto *stil = steuerelement<QComboBox>("Linienpanel", "ComboBox6");
    stil->setToolTip(QStringLiteral("Aktueller Linienstil"));
    stil->resize(110, 24);
    stil->move(0, 2);
    stil->show();
    feldpanel("Eckenpanel1", "Linienpanel", "Ecken:", "FSpinEdit16", 3, 99, 0, 6);
    feldpanel("Radiuspanel", "Linienpanel", "Radius:", "FSpinEdit22", 0.0000001, 1000000000, 3, 1, "Label84");
    // The pictures of the ends, the handlers and the size hints: stiftwahl.cpp.
    for (const char *name : {"ComboBox27", "ComboBox28"}) {
        auto *ende = steuerelement<QComboBox>("Linienpanel", name);
        ende->setToolTip(std::strcmp(name, "ComboBox27") == 0 ? QStringLiteral("Aktueller Linienanfang")
                                                              : QStringLiteral("Aktuelles Linienende"));
        ende->resize(76, 24);
        ende->move(0, 2);
    }
    schieber("Linienpanel", "TrackBar5", "Größe der Linienenden")->move(0, 2);
    schieber("Linienpanel", "TrackBar7", "Größe der Markerpunkte")->move(0, 2);
    steuerelement<QCheckBox>("Linienpanel", "CheckBox32", QStringLiteral("glätten"))->move(0, 30);
    steuerelement<QCheckBox>("Flaechen1panel", "CheckBox33", QStringLiteral("glätten"))->move(0, 30);
    // Freehand lines and freehand areas share one smoothing option.
    for (const char *name : {"CheckBox32", "CheckBox33"})
        QObject::connect(finden<QCheckBox>(name), &QCheckBox::clicked, raumfenster().hauptfenster(), [](bool an) {
            // The handler listens to clicked and sets both boxes itself. With toggled, these
            // setChecked calls would call the handler again. Setting the box that was clicked a
            // second time changes nothing.
            werkzeugoptionen.glaetten = an ? 1 : 0;
            finden<QCheckBox>("CheckBox32")->setChecked(an);
            finden<QCheckBox>("CheckBox33")->setChecked(an);
        });

    auto *erzeugen = new Radiogruppe(QStringLiteral("Erzeugen als"),
                                     {QStringLiteral("Liniengruppe"), QStringLiteral("Polygonzug"), QStringLiteral("Linien")},
                                     2, linien);
    erzeugen->setObjectName(QStringLiteral("RadioGroup2"));
    // The first item is chosen before the handler is connected. In the handler an index of -1, for
    // no item, is raised to 0, because as a byte it would become 255.
    erzeugen->itemindexsetzen(0);
    QObject::connect(erzeugen, &Radiogruppe::geklickt, erzeugen,
                     [](int i) { werkzeugoptionen.erzeugenals = static_cast<uint8_t>(std::max(i, 0)); });
    erzeugen->adjustSize();
    erzeugen->hide();

    feldpanel("Eckenpanel2", "Flaechen1panel", "Ecken:", "FSpinEdit17", 3, 99, 0, 6);
    feldpanel("fradiuspanel", "Flaechen1panel", "Radius:", "FSpinEdit23", 0.0000001, 1000000000, 3, 1, "Label85");
    feldpanel("Eckenpanel3", "Verlaufpanel", "Ecken:", "FSpinEdit19", 3, 99, 0, 6);
    rechtsdaneben("Eckenpanel3", "ToolBar16_verlaeufe", 2);
    // Comes last because the gradient options are laid out to the right of Eckenpanel3.
    verlaufoptionenanlegen();
}

// The dimension panel's options: the perimeter and plaster options of the
// area tool 313, and the reference value of the height marks 314 and 315.
void messoptionenanlegen()
{
    auto *umfang = steuerelement<QCheckBox>("Messen1panel", "CheckBox17", QStringLiteral("Umfang angeben"));
    umfang->setChecked(flaechenoptionen.umfang);
    auto *putz = steuerelement<QCheckBox>("Messen1panel", "CheckBox26", QStringLiteral("Mit Putzabzug "));
    putz->setChecked(flaechenoptionen.putzabzug);
    auto *staerke = feldanlegen(finden("Messen1panel"), "FSpinEdit21", "Putzstärke in cm", 0, 20, 2,
                                flaechenoptionen.putzstaerke, 0);
    staerke->hide();
    auto *cm = steuerelement<QLabel>("Messen1panel", "Putzeinheit", QStringLiteral("cm"));
    // The row hangs on Panel30, which weiterepanelanlegen creates before calling this function.
    // Label86, Label87 and Edit4, which the two handler calls below change, belong to that panel
    // as well.
    rechtsdaneben("CheckBox17", "Panel30", 6);
    rechtsdaneben("CheckBox26", "CheckBox17", 6);
    rechtsdaneben("FSpinEdit21", "CheckBox26", 4);
    rechtsdaneben("Putzeinheit", "FSpinEdit21", 8);
    // Shown with the area tool; the tool start hides them for the others.
    for (QWidget *element : {static_cast<QWidget *>(putz), static_cast<QWidget *>(staerke), static_cast<QWidget *>(cm)})
        element->show();
    QObject::connect(umfang, &QCheckBox::toggled, umfang, [](bool an) { CheckBox17Click(an); });
    QObject::connect(putz, &QCheckBox::toggled, putz, [](bool an) { CheckBox26Click(an); });
    QObject::connect(staerke, &TFSpinEdit::OnChange, staerke, [staerke] { flaechenoptionen.putzstaerke = staerke->Value(); });
    // Both handlers are called once by hand. The boxes got their states before the connections
    // existed, so without these calls the labels and the perimeter field would not match the
    // stored options.
    CheckBox17Click(umfang->isChecked());
    CheckBox26Click(putz->isChecked());

    auto *beibehalten =
        steuerelement<QCheckBox>("Messen1panel", "CheckBox20", QStringLiteral("Ursprung beibehalten"));
    steuerelement<QCheckBox>("Messen1panel", "Bezugaddierencheckbox", QStringLiteral("Bezugsgröße addieren"));
    steuerelement<QCheckBox>("Messen1panel", "Ohnemasslinicheckbox", QStringLiteral("Ohne Maßlinie"));
    auto *bezug = feldanlegen(finden("Messen1panel"), "FSpinEdit20", "Bezugsgröße", 0, 0, 2, 0, 0);
    bezug->hide();
    steuerelement<QLabel>("Messen1panel", "Bezugseinheit", global.einheitenname);
    beibehalten->move(0, 2);
    // This places the box of the first row; the lines below put "Bezugsgröße addieren" under its
    // left edge at height 28. The reference field and its unit follow in the first row.
    rechtsdaneben("CheckBox20", "ToolBar10_messen", 2);
    linksbuendig("Bezugaddierencheckbox", "CheckBox20");
    if (auto *b = finden("Bezugaddierencheckbox"))
        b->move(b->x(), 28);
    rechtsdaneben("Ohnemasslinicheckbox", "Bezugaddierencheckbox", 28);
    rechtsdaneben("FSpinEdit20", "CheckBox20", 2);
    rechtsdaneben("Bezugseinheit", "FSpinEdit20", 6);
}

} // namespace

// Keeps the perimeter option and shows or hides the value field together with its caption. It
// serves both the check box and the start-up, which passes the stored state.
void CheckBox17Click(bool an)
{
    flaechenoptionen.umfang = an;
    zeigen("Edit4", an);
    zeigen("Label87", an);
}

void CheckBox24Click(bool an)
{
    // The grey third state is never kept.
    if (auto *k = finden<QCheckBox>("CheckBox24")) {
        // The third state is switched off before the box is checked. setChecked emits no clicked,
        // so this does not call the function again through its own connection.
        k->setTristate(false);
        k->setChecked(an);
    }
    // The assignment stands before the redraw, which then shows the new background of the selected
    // polygons.
    hintergrundzuweisen(an ? 1 : 0);
    raumfenster().ansicht().Figurzeichnen();
}

void hfpanel2Click(TFarbfeld &feld)
{
    // The button face colour marks that no colour has been chosen yet. The dialog then opens with
    // white instead, so that the grey is not offered as if it were a choice.
    const uint32_t bisher = feld.farbe() == knopfflaechenfarbe ? 0xFFFFFFu : feld.farbe();
    const std::optional<uint32_t> farbe = farbewaehlen(raumfenster().hauptfenster(), bisher);
    // A cancelled dialog gives no value and leaves the field, the polygons and the drawing
    // untouched.
    if (!farbe)
        return;
    feld.farbesetzen(*farbe);
    hintergrundfarbezuweisen(*farbe);
    raumfenster().ansicht().Figurzeichnen();
}

// Tool number while the arrow panel's pen and style boxes assign theirs.
constexpr uint16_t stiftwahlwerkzeug = 902;

void ComboBox12Click(int stift)
{
    // A negative number means that no pen belongs to the chosen entry, so nothing is assigned.
    if (stift < 0)
        return;
    // Pens from 128 on keep their record byte.
    const Leihgabe aktuell(global.stift, static_cast<int8_t>(static_cast<uint8_t>(stift)));
    {
        // The borrowed tool number and pen go back when their scopes end, also after an exception.
        // The inner block closes before the redraw, so that Figurzeichnen already runs with the
        // user's own tool again.
        const Leihgabe funktion(global.funktion);
        try {
            // With a visible selection frame the bounds are determined first, while
            // global.funktion still holds the user's tool.
            if (global.rahmensichtbar == 1)
                objektgrenzenermitteln();
            global.funktion = stiftwahlwerkzeug;
            stiftzuweisen();
        } catch (const std::exception &) {
            // The assignment keeps what it changed; the redraw shows it.
        }
    }
    global.teilbild = 0;
    raumfenster().ansicht().Figurzeichnen();
}

void ComboBox13Change(int index)
{
    // A combo box without a current entry reports -1, which would be no valid list position.
    if (index < 0)
        return;
    // List positions and style numbers are different numberings, so the index is translated before
    // the style is lent. The rest runs like ComboBox12Click: assign under the panel's tool number,
    // give that number back, then redraw.
    const Leihgabe aktuell(global.linienstil, listenpositionzulinienstil(index));
    {
        const Leihgabe funktion(global.funktion);
        try {
            if (global.rahmensichtbar == 1)
                objektgrenzenermitteln();
            global.funktion = stiftwahlwerkzeug;
            linienstilzuweisen();
        } catch (const std::exception &) {
            // The assignment keeps what it changed; the redraw shows it.
        }
    }
    global.teilbild = 0;
    raumfenster().ansicht().Figurzeichnen();
}

// Fills the line panel's style list and copies it into the other style boxes. The boxes must have
// been created before this runs; one that is missing is passed over.
void linienstillistefuellen()
{
    auto *quelle = finden<QComboBox>("ComboBox6");
    if (!quelle)
        return;
    const QSize bildgroesse(linienbildbreite, linienbildhoehe);
    // Style 1 becomes the current style, and the list entry selected below is derived from it.
    // Another call therefore also resets the user's choice.
    global.linienstil = 1;
    {
        // Clearing and filling change the current index several times. Without the blocked signals
        // a connected handler would take those as choices of the user.
        const QSignalBlocker sperre(quelle);
        quelle->clear();
        quelle->setIconSize(bildgroesse);
        for (int i = 0; i < linienstilwahlanzahl; ++i)
            quelle->addItem(QIcon(QPixmap::fromImage(linienstilbildzeichnen(listenpositionzulinienstil(i)))),
                            QString());
        quelle->setCurrentIndex(linienstilzulistenposition(global.linienstil));
    }
    for (const char *name :
         {"ComboBox7", "ComboBox11", "ComboBox13", "ComboBox18", "ComboBox20", "ComboBox26", "ComboBox30"}) {
        auto *ziel = finden<QComboBox>(name);
        if (!ziel)
            continue;
        const QSignalBlocker sperre(ziel);
        ziel->clear();
        ziel->setIconSize(bildgroesse);
        // The icons are taken from the finished source list, so each style picture is drawn once
        // however many boxes show it.
        for (int i = 0; i < quelle->count(); ++i)
            ziel->addItem(quelle->itemIcon(i), quelle->itemText(i));
        // ComboBox26 and ComboBox30 start at their first entry. The others start at the entry of
        // the current style, like the source.
        const bool gleich = std::strcmp(name, "ComboBox26") != 0 && std::strcmp(name, "ComboBox30") != 0;
        ziel->setCurrentIndex(gleich ? quelle->currentIndex() : 0);
    }
}

// Keeps the plaster option and changes the caption of the area result to match. Label86 was
// created with a fixed width of 40, so a new text does not push the value field aside.
void CheckBox26Click(bool an)
{
    flaechenoptionen.putzabzug = an;
    if (auto *l = finden<QLabel>("Label86"))
        l->setText(an ? QStringLiteral("WFl.:") : QStringLiteral("Fläche:"));
}

namespace {

void weiterepanelanlegen()
{
    // The boxes on the arrow panel are created hidden and placed beside or below its tool bar; the
    // row at 28 belongs to the hatch background and its colour field.
    auto *genau =
        steuerelement<QCheckBox>("pfeilpanel", "CheckBox16", QStringLiteral("Füllen mit doppelter Genauigkeit"));
    QObject::connect(genau, &QCheckBox::toggled, genau,
                     [](bool an) { werkzeugoptionen.fuellendoppeltgenau = an ? 1 : 0; });
    rechtsdaneben("CheckBox16", "ToolBar_pfeil", 4);
    // Shown while hatched polygons are selected: their background flag.
    auto *hintergrund = steuerelement<QCheckBox>("pfeilpanel", "CheckBox24",
                                                 QStringLiteral("Hintergrund bei schraffierten Polygonen "));
    rechtsdaneben("CheckBox24", "ToolBar_pfeil", 28);
    // clicked and not toggled, because CheckBox24Click sets the box itself. It also keeps code
    // that merely shows the selection's state in the box from assigning that state to the
    // polygons.
    QObject::connect(hintergrund, &QCheckBox::clicked, hintergrund, [](bool an) { CheckBox24Click(an); });
    // Beside it, shown with it: their background colour. It shows the button
    // face until a colour is chosen.
    auto *hintergrundfarbe = new TFarbfeld("hfpanel2", QStringLiteral("Hintergrundfarbe"), finden("pfeilpanel"));
    // The face colour is set first, as hfpanel2Click recognises an unchosen colour by exactly this
    // value.
    hintergrundfarbe->farbesetzen(knopfflaechenfarbe);
    hintergrundfarbe->resize(40, 20);
    hintergrundfarbe->hide();
    rechtsdaneben("hfpanel2", "CheckBox24", 28);
    hintergrundfarbe->gedrueckt = [hintergrundfarbe](Qt::MouseButton) { hfpanel2Click(*hintergrundfarbe); };
    // Shown while something is selected: another pen for the selection at once.
    auto *parameter = steuerelement<QWidget>("pfeilpanel", "Parameterpanel");
    auto *stiftwahl = new QComboBox(parameter);
    stiftwahl->setObjectName(QStringLiteral("ComboBox12"));
    stiftwahl->setToolTip(QStringLiteral("Zeichenstift ändern"));
    stiftwahl->setMaxVisibleItems(50);
    stiftwahl->setGeometry(0, 0, 140, 24);
    parameter->resize(140, 24);
    rechtsdaneben("Parameterpanel", "ToolBar_pfeil", 2);
    // activated is emitted for a choice of the user, not when code fills the list or changes its
    // index. Showing the selection's pen in the box therefore does not assign it. stifteintrag
    // turns the list row into the pen number that ComboBox12Click expects.
    QObject::connect(stiftwahl, &QComboBox::activated, stiftwahl,
                     [stiftwahl](int index) { ComboBox12Click(stifteintrag(*stiftwahl, index)); });
    // Beside it: another line style for the selection at once.
    auto *stilwahl = new QComboBox(parameter);
    stilwahl->setObjectName(QStringLiteral("ComboBox13"));
    stilwahl->setToolTip(QStringLiteral("Linienstil ändern"));
    stilwahl->setMaxVisibleItems(50);
    stilwahl->setIconSize(QSize(linienbildbreite, linienbildhoehe));
    stilwahl->setGeometry(stiftwahl->width() + 2, 0, 140, 24);
    // The panel is widened once the second box is in place: it starts at 142 and is 140 wide, so
    // the panel becomes 282. At the earlier width of 140 it would be cut off.
    parameter->resize(stilwahl->x() + stilwahl->width(), 24);
    QObject::connect(stilwahl, &QComboBox::activated, stilwahl, [](int index) { ComboBox13Change(index); });
    auto *summe = steuerelement<QLabel>("Messen1panel", "maslabel", QStringLiteral("Gesamtmaß:"));
    rechtsdaneben("maslabel", "ToolBar10_messen", 8);
    auto *anzeige = steuerelement<QLabel>("Messen1panel", "Masanzeige", QStringLiteral("0"));
    anzeige->move(summe->x() + summe->width() + 8, 8);
    auto *flaeche = steuerelement<QWidget>("Messen1panel", "Panel30");
    QLabel *ergebnis = beschriftung(flaeche, "Label86", "Fläche:", 2, 40);
    auto *wert = new QLineEdit(flaeche);
    wert->setObjectName(QStringLiteral("Flaechenanzeige"));
    wert->setReadOnly(true);
    wert->setGeometry(ergebnis->x() + ergebnis->width() + 2, 2, 90, 22);
    QLabel *umfang = beschriftung(flaeche, "Label87", "Umfang:", wert->x() + wert->width() + 8);
    umfang->hide();
    auto *umfangwert = new QLineEdit(flaeche);
    umfangwert->setObjectName(QStringLiteral("Edit4"));
    umfangwert->setReadOnly(true);
    umfangwert->setGeometry(umfang->x() + umfang->width() + 2, 2, 90, 22);
    umfangwert->hide();
    flaeche->setGeometry(0, 2, umfangwert->x() + umfangwert->width() + 2, 26);
    rechtsdaneben("Panel30", "ToolBar10_messen", 2);
    // Called only here because the options are placed beside Panel30 and change its labels.
    messoptionenanlegen();
    // The text tool bar's font and height boxes stay shown on the text panel;
    // what they show is the font and height of new texts.
    auto *schriften = steuerelement<QComboBox>("Textpanel", "FontlistCL");
    schriften->setEditable(true);
    schriften->setToolTip(QStringLiteral("Schriftart"));
    schriften->setGeometry(0, 4, 160, 22);
    rechtsdaneben("FontlistCL", "ToolBar4_text", 4);
    auto *hoehen = steuerelement<QComboBox>("Textpanel", "TexthoeheCL");
    hoehen->setEditable(true);
    hoehen->setToolTip(QStringLiteral("Texthöhe"));
    hoehen->setGeometry(0, 4, 60, 22);
    rechtsdaneben("TexthoeheCL", "FontlistCL", 4);
    schriften->show();
    hoehen->show();
    // The box is editable, so this also runs while a name is being typed. A text of blanks is
    // ignored, and new texts keep the last font name.
    QObject::connect(schriften, &QComboBox::currentTextChanged, schriften, [](const QString &text) {
        if (!text.trimmed().isEmpty())
            werkzeugeinstellungen.deffontname = text.trimmed();
    });
    // A height that is no positive number is not taken; the last one stays.
    QObject::connect(hoehen, &QComboBox::currentTextChanged, hoehen, [](const QString &text) {
        // The number serves as a test alone; what is stored is the trimmed text as typed. Typing
        // "abc" or "0" leaves the last height in force.
        double wert = 0.0;
        if (zahllesen(text.trimmed(), wert) && wert > 0.0)
            werkzeugeinstellungen.deftextheigth = text.trimmed();
    });
    steuerelement<QWidget>("Textpanel", "Panel25")->setGeometry(0, 2, 300, 48);
    rechtsdaneben("Panel25", "TexthoeheCL", 2);
    steuerelement<QRadioButton>("Textpanel", "RadioButton9", QStringLiteral("Einfügepunkt oben"))->move(0, 4);
    steuerelement<QRadioButton>("Textpanel", "RadioButton10", QStringLiteral("Einfügepunkt unten"))->move(0, 28);
    finden<QRadioButton>("RadioButton9")->setChecked(true);
    auto *maske = steuerelement<QWidget>("Bitmappanel", "maskenpanel1");
    // The mask tool's transparency: 0 % to 100 % in steps of 5.
    prozentregleranlegen(*maske, "alphatrackbar", QStringLiteral("Alphatransparenz"), bildwerkzeug.alphaposition,
                         [](int stufe) { bildwerkzeug.alphaposition = stufe; });
    rechtsdaneben("maskenpanel1", "ToolBar17_bitmap", 2);
}

void variantengruppenanlegen()
{
    for (const Variantengruppe &g : variantengruppen()) {
        QStringList eintraege;
        for (const char *e : g.eintraege)
            eintraege << QString::fromUtf8(e);
        auto *gruppe = new Radiogruppe(QString::fromUtf8(g.titel), eintraege, eintraege.size() > 2 ? 2 : 1,
                                       finden(g.panel));
        gruppe->setObjectName(QString::fromLatin1(g.name));
        gruppe->layout()->setContentsMargins(4, 0, 4, 0);
        gruppe->layout()->setSpacing(0);
        // The first item is checked before the handler is connected, so that no tool is started
        // while the window is being built.
        if (auto *k = gruppe->knopf(0))
            k->setChecked(true);
        gruppe->adjustSize();
        gruppe->move(0, 0);
        gruppe->hide();
        const QString name = QString::fromLatin1(g.name);
        // The name is captured by value and not the row. variantengruppeklick looks the row up
        // again, so it can equally be called from elsewhere with just a group's name.
        QObject::connect(gruppe, &Radiogruppe::geklickt, gruppe, [name] { variantengruppeklick(name); });
    }
    for (const char *gruppe : {"RadioGroup20", "RadioGroup21"})
        if (auto *w = finden(gruppe))
            w->move(w->x(), 2);
}

} // namespace

// Carries a chosen item through to its tool: picture on the button, radius panel where needed, a
// click on the button, then the pressed state. The n-gon and guide line groups leave early with
// shorter paths of their own.
void variantengruppeklick(const QString &name)
{
    const Variantengruppe *g = zeilesuchen(variantengruppen(), name);
    auto *gruppe = raumfenster().komponente<Radiogruppe>(name);
    if (!g || !gruppe)
        return;
    const int eintrag = gruppe->itemindex();
    const bool n_eck = name == QLatin1String("RadioGroup3") || name == QLatin1String("RadioGroup4");
    const bool hilfslinie = name == QLatin1String("RadioGroup20") || name == QLatin1String("RadioGroup21");

    if (n_eck) {
        // The n-gon tools read their construction while they run; a rubber
        // band of the old construction goes with a full redraw.
        if (name == QLatin1String("RadioGroup3")) {
            werkzeugoptionen.vieleckdefinition = static_cast<uint8_t>(std::max(eintrag, 0));
            // The redraw is needed only while tool 36 has a band on screen, that is after its
            // first or second stage has begun. Without one the new definition simply applies to
            // the next n-gon.
            if (global.funktion == 36 && (global.zweiterpunkt == 1 || global.dritterpunkt == 1)) {
                global.teilbild = 0;
                raumfenster().ansicht().Figurzeichnen();
            }
        } else {
            werkzeugoptionen.flaechenvieleckdefinition = static_cast<uint8_t>(std::max(eintrag, 0));
        }
        // The n-gon path ends without a click on the tool button. The running tool reads the
        // definition stored above, and a click would start it afresh.
        knopfnachziehen(*g, eintrag);
        knopfdrueckenwenn(*g);
        return;
    }
    if (hilfslinie) {
        // A hidden group or panel starts no tool, so the item can be set by code beforehand. Both
        // are asked because the group's own flag says nothing about its panel.
        if (sichtbar(g->name) && sichtbar("Hilfslinienpanel"))
            werkzeugknopfklick(QString::fromLatin1(g->knopf), false);
        // RadioGroup20 lists no tool numbers. Running this for it would release its button every
        // time.
        if (name == QLatin1String("RadioGroup21"))
            knopfdrueckenwenn(*g);
        return;
    }

    const bool linienkreis = name == QLatin1String("RadioGroup5");
    const bool flaechenkreis = name == QLatin1String("RadioGroup14");
    // The radius panel is hidden first and shown again below only for item 3, "Radius". Changing
    // from there to another definition thus needs no case of its own.
    if (linienkreis)
        zeigen("Radiuspanel", false);
    if (flaechenkreis)
        zeigen("fradiuspanel", false);
    knopfnachziehen(*g, eintrag);
    if (linienkreis && eintrag == 3)
        radiuspanelzeigen("Radiuspanel", "Label84", "RadioGroup5");
    if (flaechenkreis && eintrag == 3)
        radiuspanelzeigen("fradiuspanel", "Label85", "RadioGroup14");
    // A hidden group only updates its picture and radius panel. The click follows those steps, so
    // the tool starts with the panel already in its final state.
    if (sichtbar(g->name))
        werkzeugknopfklick(QString::fromLatin1(g->knopf), false);
    // Comes after the click because it compares with global.funktion, and the click can change
    // that number.
    knopfdrueckenwenn(*g);
}

namespace {

// One layer-dependent length field: unit label, limits in the layer's unit.
void laengenfeldeinrichten(const char *einheit, const char *feldname, double minimum, double maximum,
                           const double *wert)
{
    // Drawing units times fs give the shown number. With a unit factor of 100 and a scale of 0.5
    // fs is 50: the limits 0.01 and 1000 become 0.5 and 50000, and a stored 2 is shown as 100.
    // laengeverlassen divides by the same factors on the way back.
    const double fs = global.einheitenfaktor * ebenenmassstab();
    if (auto *l = finden<QLabel>(einheit))
        l->setText(global.einheitenname);
    auto *feld = finden<TFSpinEdit>(feldname);
    if (!feld)
        return;
    // The limits are moved to the new unit before the value, so that the value does not meet
    // limits of the old one.
    feld->setMinValue(static_cast<float>(minimum * fs));
    feld->setMaxValue(static_cast<float>(maximum * fs));
    // Null keeps the number in the field. The two distance fields use this: their number stays as
    // typed and is then read in the new unit.
    if (wert)
        feld->setValue(*wert * fs);
}

} // namespace

// Uses the unit and the layer scale of the moment. After a change of either it has to be called
// again, as do the three functions below.
void initabstandpanel()
{
    laengenfeldeinrichten("Label26", "FSpinEdit3", -100000, 100000, nullptr);
}

void initabstandpanel2()
{
    laengenfeldeinrichten("Label28", "FSpinEdit5", -10000, 10000, nullptr);
}

// Also writes the stored chamfer length back into the field, since the same length has another
// number in another unit or at another scale.
void initfasenpanel()
{
    laengenfeldeinrichten("Label36", "FSpinEdit8", 0.01, 1000, &abrunden.fasenlaenge);
}

void initabrundenpanel()
{
    laengenfeldeinrichten("Label38", "FSpinEdit9", 0.01, 1000, &abrunden.abrundungsradius);
}

// Creates the controls first and connects the handlers afterwards, because the connections find
// their fields by name and several use the result without a null test. The tool bars and panels
// named as neighbours must already exist.
void werkzeugoptionenanlegen()
{
    hilfslinienpanelanlegen();
    konstruktionspanelanlegen();
    bearbeitungspanelanlegen();
    nullpunktpanelanlegen();
    linienpanelanlegen();
    weiterepanelanlegen();
    variantengruppenanlegen();
    // The style room's parts of the option panels.
    raumschritteausfuehren(Raumphase::werkzeugoptionen, 0, 1000);
    // The round guide line and the guide cross right of the two check boxes.
    const auto *verschiebbar = finden("Hilfsliniencheckbox");
    const auto *ebenen = finden("CheckBox10");
    // The wider of the two boxes decides, so that the groups cover neither. With widths of 150 and
    // 120 they go beside the first; without CheckBox10 the guide line box is used.
    const char *breiter = ebenen && verschiebbar && ebenen->width() > verschiebbar->width() ? "CheckBox10"
                                                                                           : "Hilfsliniencheckbox";
    rechtsdaneben("RadioGroup20", breiter, 2);
    rechtsdaneben("RadioGroup21", breiter, 2);

    // Focus, exit and change handlers of the number fields. Leaving a count
    // field evaluates its divider field.
    for (const Feldzeile &zeile : feldtabelle()) {
        auto *feld = finden<TFSpinEdit>(zeile.name);
        QObject::connect(feld, &TFSpinEdit::OnEnter, feld, [feld] { feldbetreten(feld); });
        // The row is captured by reference, which is valid because feldtabelle keeps its rows for
        // the whole run. The exit uses the row's evaluated field, which need not be the field that
        // was left.
        QObject::connect(feld, &TFSpinEdit::OnExit, feld, [&zeile] {
            feldverlassen(zeile.ausgewertet, zeile.minimum, zeile.maximum, zeile.setzen);
        });
        if (zeile.beiaenderung)
            QObject::connect(feld, &TFSpinEdit::OnChange, feld, [feld, &zeile] { zeile.setzen(feld->Value()); });
    }
    QObject::connect(finden<TFSpinEdit>("hlanzahl"), &TFSpinEdit::OnChange, raumfenster().hauptfenster(), [] {
        anzahlgeaendert("hlanzahl", "FSpinEdit2", zeichenhilfeneinstellungen.hilfslinienteiler,
                        werkzeugoptionen.hilfslinienanzahl);
    });
    QObject::connect(finden<TFSpinEdit>("lanzahl"), &TFSpinEdit::OnChange, raumfenster().hauptfenster(), [] {
        // anzahlgeaendert wants a float reference, so the setting goes through a local copy. It is
        // written back in either case; with a count other than 1 the copy comes back unchanged.
        float teiler = static_cast<float>(zeichenhilfeneinstellungen.konstruktionsteiler);
        anzahlgeaendert("lanzahl", "FSpinEdit7", teiler, werkzeugoptionen.konstruktionslinienanzahl);
        zeichenhilfeneinstellungen.konstruktionsteiler = teiler;
    });
    QObject::connect(finden<TFSpinEdit>("FSpinEdit5"), &TFSpinEdit::OnChange, raumfenster().hauptfenster(), [] {
        try {
            // The distance is kept twice, as shown and in drawing units. With a unit factor of 100
            // and a scale of 0.5 a shown 50 is 50 / 100 / 0.5 = 1 internally.
            zeichenhilfeneinstellungen.konstruktionsabstand = finden<TFSpinEdit>("FSpinEdit5")->Value();
            werkzeugoptionen.konstruktionsabstandintern =
                zeichenhilfeneinstellungen.konstruktionsabstand / global.einheitenfaktor / ebenenmassstab();
        } catch (const std::exception &) {
        }
    });
    // The length has no change handler: it is taken over when the field is left, so half-typed
    // numbers do not reach the chamfer.
    feldverbinden("FSpinEdit8", [] { laengeverlassen("FSpinEdit8", abrunden.fasenlaenge); });
    feldverbinden("FSpinEdit9", [] { laengeverlassen("FSpinEdit9", abrunden.abrundungsradius); });
    feldverbinden("FSpinEdit10", [] {
        // "Teilstücke:" 2..100, a whole number.
        raumfenster().kurzbefehlesperren(false);
        if (auto *feld = finden<TFSpinEdit>("FSpinEdit10")) {
            spinfeldauswerten(feld, 2, 100);
            // The rounded number is written back, so a typed 2.6 shows as 3 and the field agrees
            // with the whole number that its change handler stores.
            feld->setValue(static_cast<double>(runden(feld->Value())));
        }
    });
    // The count is taken on change, so a running n-gon follows at once. The exit handler has no
    // part in the corner count.
    feldverbinden("FSpinEdit16", drehfeldverlassen, [] { eckenanzahlgeaendert("FSpinEdit16", true); });
    feldverbinden("FSpinEdit17", drehfeldverlassen, [] { eckenanzahlgeaendert("FSpinEdit17", false); });
    feldverbinden("FSpinEdit19", drehfeldverlassen, [] {
        // "Ecken:" of the n-corner gradient, held to its 3..99.
        const double wert = finden<TFSpinEdit>("FSpinEdit19")->Value();
        werkzeugoptionen.verlaufeckenanzahl =
            static_cast<uint8_t>(std::isfinite(wert) ? std::clamp<int64_t>(runden(wert), 3, 99) : 6);
    });
    QObject::connect(finden<TFSpinEdit>("FSpinEdit10"), &TFSpinEdit::OnChange, raumfenster().hauptfenster(), [] {
        // "Teilstücke:"; a typed value below 2 is kept, so that the tool refuses it.
        const double wert = finden<TFSpinEdit>("FSpinEdit10")->Value();
        // The lower bound here is 0, whereas the exit handler evaluates the field from 2. A typed
        // 1 is thus stored as 1 until the field is left, and an input that is no number counts as
        // 0.
        werkzeugoptionen.teilstuecke =
            static_cast<uint8_t>(std::isfinite(wert) ? std::clamp<int64_t>(runden(wert), 0, 100) : 0);
    });
    feldverbinden("FSpinEdit20", drehfeldverlassen);
    feldverbinden("FSpinEdit21", drehfeldverlassen);
    feldverbinden("FSpinEdit4", drehfeldverlassen, achsenwinkelgeaendert);
    for (const char *feld : {"FSpinEdit22", "FSpinEdit23"}) {
        auto *radius = finden<TFSpinEdit>(feld);
        QObject::connect(radius, &TFSpinEdit::OnEnter, radius, [radius] { feldbetreten(radius); });
        QObject::connect(radius, &TFSpinEdit::OnExit, radius, [radius] {
            raumfenster().kurzbefehlesperren(false);
            // The limit is computed at each exit, since unit and scale may have changed since the
            // start. With a factor of 100 and a scale of 0.5 it is 50000000 in both directions.
            const double grenze = 1000000.0 * global.einheitenfaktor * global.massstab;
            spinfeldauswerten(radius, -grenze, grenze);
        });
    }
    // The radius is stored as shown, with no division by unit factor or scale, so whoever reads
    // festerradius has to convert it.
    QObject::connect(finden<TFSpinEdit>("FSpinEdit22"), &TFSpinEdit::OnChange, raumfenster().hauptfenster(),
                     [] { werkzeugoptionen.festerradius = finden<TFSpinEdit>("FSpinEdit22")->Value(); });
    QObject::connect(finden<TFSpinEdit>("FSpinEdit23"), &TFSpinEdit::OnChange, raumfenster().hauptfenster(),
                     [] { werkzeugoptionen.flaechenfesterradius = finden<TFSpinEdit>("FSpinEdit23")->Value(); });
    for (const char *feld : {"FSpinEdit3", "FSpinEdit5"})
        QObject::connect(finden<TFSpinEdit>(feld), &TFSpinEdit::OnUpDownClick, raumfenster().hauptfenster(),
                         [feld] { spinfeldauswerten(finden<TFSpinEdit>(feld), 0, 0); });
    // Chamfer length and fillet radius stay within 0.01 and 10000 units at
    // the drawing's scale when stepped.
    for (const char *feld : {"FSpinEdit8", "FSpinEdit9"})
        QObject::connect(finden<TFSpinEdit>(feld), &TFSpinEdit::OnUpDownClick, raumfenster().hauptfenster(), [feld] {
            // Worked out at each step of the arrows for the same reason as at exit, and with the
            // same bounds as laengeverlassen, so stepping and typing end in one range.
            const double fm = global.einheitenfaktor * global.massstab;
            spinfeldauswerten(finden<TFSpinEdit>(feld), 0.01 * fm, 10000 * fm);
        });

    // The chamfer label switches between the chamfer line's length and the
    // distance along the lines.
    if (auto *fase = finden<QLabel>("Label35"))
        fase->installEventFilter(new Klickfilter(fase, [] { Label35Click(); }));
}

// Switches the chamfer field between its two meanings and keeps no state besides the caption and
// two flags. The number in the field stays, it is merely understood differently.
void Label35Click()
{
    auto *l = finden<QLabel>("Label35");
    if (!l)
        return;
    // The caption itself is the state, so the text must match the one given to feldpanel to the
    // letter, trailing blank included. The first click finds "Fasenlänge: ", so laenge is false:
    // the caption becomes "Abstand: ", fasenalslaenge 0 and fasenabstand 1.
    const bool laenge = l->text() != QStringLiteral("Fasenlänge: ");
    l->setText(laenge ? QStringLiteral("Fasenlänge: ") : QStringLiteral("Abstand: "));
    // The two flags are opposites and have to change together, otherwise the options and the
    // chamfer routine would read the same number in different ways.
    werkzeugoptionen.fasenalslaenge = laenge ? 1 : 0;
    // The chamfer routine reads the label's meaning here.
    abrunden.fasenabstand = laenge ? 0 : 1;
}
