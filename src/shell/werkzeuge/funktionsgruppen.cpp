// The group buttons of the tool column: each shows its group's option panel,
// hides the others and starts the group's remembered tool again; the right
// mouse button on a tool button steps its variant or its image; and the
// pointer tool's activation.
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QMouseEvent>
#include <QToolButton>
#include <algorithm>
#include <cstring>

#include "files/formhilfen.h"
#include "input/werkzeugoptionen.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "shell/ansicht/zeichnungsansicht.h"
#include "shell/fenster/raumfenster.h"
#include "shell/fenster/raum.h"
#include "shell/fenster/shellzustand.h"
#include "shell/fenster/werkzeugbilder.h"
#include "shell/werkzeuge/werkzeugknoepfe.h"
#include "shell/werkzeuge/werkzeugstart.h"

namespace {

// The tool panels a group button switches (the first fifteen of the window).
constexpr const char *werkzeugpanelnamen[] = {
    "pfeilpanel",   "Lupenpanel",  "Konstruieren1panel", "werkzeug1panel", "Linienpanel",
    "Flaechen1panel", "Nullpunktpanel", "Hilfslinienpanel", "Verlaufpanel", "Bitmappanel",
    "Textpanel",    "Messen1panel", "Architekturpanel", "Makro1panel",    "Ing1panel",
};

// One row drives gruppenknopfklick from start to end, and the order of the rows is also the order
// of the buttons in the column. The name is the lookup key. The hooks may be null, and each caller
// tests them first.
struct Gruppenknopf
{
    const char *name;
    const char *hinweis;
    int tag;
    const char *panel;
    uint32_t TGlobal::*gemerkt;     // the remembered tool the button starts
    uint16_t werkzeug;              // the tool it starts when it remembers none
    bool panel28;                   // the quick-access panel is shown
    void (*vorstart)() = nullptr;
    void (*nachstart)() = nullptr;
    const char *bild = nullptr;
    void (*nachwechsel)() = nullptr; // after the panels are switched
};

// A missing component counts as not visible. isHidden is asked instead of isVisible, so a panel
// not hidden itself still counts as visible while one of its parents is hidden.
bool sichtbar(const char *name)
{
    const auto *w = raumfenster().komponente<QWidget>(QString::fromLatin1(name));
    return w && !w->isHidden();
}

void zeigen(const char *name, bool an)
{
    raumfenster().komponentesichtbar(QString::fromLatin1(name), an);
}

// Pen, style, corner field, line ends and the line's variant groups in a row
// after the line panel's tool bar.
void linienpanelordnen()
{
    // Each call after the first is anchored on a control placed by an earlier one, so the calls
    // must stay in this order.
    rechtsdaneben("ComboBox9", "ToolBar3_Linien");
    rechtsdaneben("ComboBox6", "ComboBox9");
    linksbuendig("CheckBox32", "ComboBox6");
    rechtsdaneben("Eckenpanel1", "ComboBox6");
    linksbuendig("ComboBox27", "Eckenpanel1");
    rechtsdaneben("ComboBox28", "ComboBox27");
    rechtsdaneben("TrackBar5", "ComboBox28");
    rechtsdaneben("RadioGroup12", "TrackBar5");
    linksbuendig("RadioGroup19", "RadioGroup12");
}

// Decides by global.funktion, so gruppenknopfklick calls it only after the remembered tool has
// been set.
void linienoptionen()
{
    zeigen("Radiuspanel", global.funktion == 55);
    zeigen("RadioGroup12", global.funktion == 1 && werkzeugoptionen.mehrfachmodus == 0);
}

// Fill mode "mit Textur" (2) shows the texture side panel, "mit Schraffur"
// (1) the hatch side panel.
void flaechenseitenpanele()
{
    const auto *modus = raumfenster().komponente<QWidget>(QStringLiteral("ComboBox1"));
    // The index is read as a property, so the widget's type need not be known here. A missing box
    // gives -1, which opens neither side panel.
    const int eintrag = modus ? modus->property("currentIndex").toInt() : -1;
    const char *seite = eintrag == 2 ? "Texturpanel" : eintrag == 1 ? "Schraffurpanel" : nullptr;
    // This runs after panelewechseln, which has just hidden both side panels. With entry 2 the
    // texture panel is therefore hidden and shown again, and each change lays the window out anew.
    if (seite && !sichtbar(seite)) {
        zeigen(seite, true);
        raumfenster().ansicht().FormResize();
    }
}

const std::vector<Gruppenknopf> &gruppenknoepfe()
{
    // Built on the first call and then shared. The fourteen rows fill seven grid rows of two
    // buttons.
    static const std::vector<Gruppenknopf> tabelle = {
        {"Toolbutton158", "Bearbeitungsfunktionen", 1100, "pfeilpanel", nullptr, 100, false, nullptr, nullptr,
         "g5,3,5,19,9,15,13,21,15,20,11,14,17,14"},
        {"Toolbutton23", "Zoomfunktionen", 1150, "Lupenpanel", nullptr, 107, false, nullptr, nullptr,
         "c10,10,7 l15,15,21,21"},
        {"Toolbutton165", "Konstruktionsfunktionen", 1400, "Konstruieren1panel", &TGlobal::letztekonstruktionsfunktion,
         200, true, nullptr, nullptr, "l3,18,21,18 l12,4,12,18 p12,14,16,14,16,18"},
        {"Toolbutton166", "Werkzeugfunktionen", 1450, "werkzeug1panel", &TGlobal::letztewerkzeugfunktion, 101, false,
         nullptr, nullptr, "l3,20,21,20 l4,4,4,21 a12,12,8,180,90"},
        {"Toolbutton161", "Zeichenfunktionen", 1300, "Linienpanel", &TGlobal::letztezeichenfunktion, 1, true,
         linienpanelordnen, nullptr, "l3,21,21,3 c15,9,5"},
        {"Toolbutton163", "Flächenfunktionen", 1350, "Flaechen1panel", &TGlobal::letzteflaechenfunktion, 9, false,
         nullptr,
         [] {
             // This hook runs after startparameter, so global.funktion already holds the restarted
             // tool.
             zeigen("fradiuspanel", global.funktion == 56);
             speicher.punktanzahl = 0;
         },
         "Fg3,20,8,5,16,14,21,4", flaechenseitenpanele},
        {"Toolbutton159", "Nullpunktfunktionen", 1200, "Nullpunktpanel", &TGlobal::letztenullpunktfunktion, 132, false,
         nullptr, nullptr, "l3,12,21,12 l12,3,12,21 c12,12,4"},
        {"Toolbutton160", "Hilfslinienfunktionen", 1250, "Hilfslinienpanel", &TGlobal::letztehilfslinienfunktion, 802,
         false, nullptr, nullptr, "l2,12,22,12 l12,2,12,22"},
        {"Toolbutton164", "Farbverlaufsfunktionen", 1500, "Verlaufpanel", &TGlobal::letzteverlaufsfunktion, 400, false,
         nullptr, nullptr, "r3,6,18,12 l8,6,8,18 l14,6,14,18"},
        {"Toolbutton35", "Bitmapfunktionen", 1550, "Bitmappanel", &TGlobal::letztebitmapfunktion, 450, false, nullptr,
         nullptr, "r3,3,18,18 p3,17,9,11,13,15,16,12,21,17"},
        {"Toolbutton162", "Textfunktionen", 1600, "Textpanel", &TGlobal::letztetextfunktion, 500, false, nullptr,
         nullptr, "l5,4,19,4 l12,4,12,20"},
        {"Toolbutton167", "Bemaßungsfunktionen", 1650, "Messen1panel", &TGlobal::letztefunktion, 301, false,
         [] { werkzeugoptionen.bemassungsmerker = 0; }, nullptr,
         "l3,14,21,14 l3,10,3,18 l21,10,21,18 p6,11,3,14,6,17 p18,11,21,14,18,17"},
        {"Toolbutton76", "Architekturfunktionen", 1700, "Architekturpanel", &TGlobal::letztearchitekturfunktion, 701,
         false, nullptr, nullptr, "Fg3,21,3,3,21,3,21,8,8,8,8,21"},
        {"SpeedButton96", "Ingenieur-Funktionen", 0, "Ing1panel", nullptr, 0, false, nullptr, nullptr,
         "l3,20,21,20 l5,20,12,6 l19,20,12,6 l8,14,16,14"},
    };
    return tabelle;
}

// Steps 5 and 6 of a group button: its panel alone, and the window laid out
// again where a panel beside the canvas went away.
void panelewechseln(const char *panel, bool ingsichtbar)
{
    // The panel switch hides Ing1panel unless it is the target itself, so the caller must ask for
    // its visibility beforehand and pass it in.
    werkzeugpanelzeigen(panel);
    if (ingsichtbar)
        raumfenster().ansicht().FormResize();
    for (const char *seite : {"Texturpanel", "Schraffurpanel"})
        if (sichtbar(seite)) {
            zeigen(seite, false);
            raumfenster().ansicht().FormResize();
        }
}

// Returns true when help mode has used up the click; the caller must then stop before it touches a
// panel or the tool. The help context is set in either case.
bool hilfezeigen(int tag)
{
    shell.hilfekontext = tag;
    if (!hilfemoduspruefen())
        return false;
    raumfenster().hilfethemazeigen(tag);
    return true;
}

void knopfdruecken(const char *name)
{
    // setChecked does not emit clicked, so pressing a button this way never runs its click handler
    // again.
    if (auto *k = raumfenster().komponente<QToolButton>(QString::fromLatin1(name)))
        k->setChecked(true);
}

// "Bearbeitungsfunktionen": the pointer tool with the arrow panel; a
// selection a command made for the running tool survives the switch.
void bearbeitungsfunktionen()
{
    if (hilfezeigen(1100))
        return;
    const bool ing = sichtbar("Ing1panel");
    for (const char *name : {"Toolbutton9", "Toolbutton36", "Toolbutton72", "Toolbutton77", "ToolButton134",
                             "Toolbutton146", "SpeedButton61", "ToolButton24", "ToolButton25", "ToolButton44",
                             "ToolButton45"})
        zeigen(name, true);
    panelewechseln("pfeilpanel", ing);
    // One answer decides both clr() and startparameter(). With a live selection neither runs, and
    // only the panels, the pressed button and the tool number change.
    const bool auswahlhalten = global.auswahlaktiv != 0;
    if (!auswahlhalten)
        clr();
    global.funktion = 100;
    knopfdruecken("Toolbutton9");
    zeigen("CheckBox16", false);
    zeigen("panel28", false);
    if (!auswahlhalten)
        startparameter();
}

// The right mouse button on a tool or group button goes to its own handler
// instead of the click.
class Rechtsklickfilter : public QObject
{
public:
    // The main window is the parent and deletes the filter; the buttons it is installed on do not
    // own it.
    Rechtsklickfilter() : QObject(raumfenster().hauptfenster()) {}

protected:
    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        const auto art = ereignis->type();
        if ((art == QEvent::MouseButtonPress || art == QEvent::MouseButtonRelease ||
             art == QEvent::MouseButtonDblClick) &&
            static_cast<QMouseEvent *>(ereignis)->button() == Qt::RightButton) {
            // Qt reports the second press of a fast pair as a double click, so two quick right
            // clicks step the variant once. The double click and the release are still swallowed
            // below, and the button sees none of them.
            if (art == QEvent::MouseButtonPress)
                knopfrechtsklick(ziel->objectName());
            return true;
        }
        return QObject::eventFilter(ziel, ereignis);
    }
};

// The buttons whose right click steps their variant group.
constexpr std::pair<const char *, const char *> variantenknoepfe[] = {
    {"ToolButton119", "RadioGroup12"}, {"ToolButton204", "RadioGroup19"}, {"ToolButton49", "RadioGroup10"},
    {"ToolButton125", "RadioGroup11"}, {"ToolButton48", "RadioGroup3"},   {"ToolButton28", "RadioGroup5"},
    {"ToolButton33", "RadioGroup6"},   {"ToolButton52", "RadioGroup8"},   {"ToolButton81", "RadioGroup7"},
    {"ToolButton85", "RadioGroup9"},   {"ToolButton63", "RadioGroup13"},  {"ToolButton112", "RadioGroup4"},
    {"ToolButton64", "RadioGroup14"},  {"ToolButton65", "RadioGroup15"},  {"ToolButton68", "RadioGroup16"},
    {"ToolButton79", "RadioGroup17"},  {"ToolButton127", "RadioGroup18"}, {"ToolButton66", "RadioGroup21"},
    {"ToolButton180", "RadioGroup20"},
};

struct Bildfolge
{
    const char *knopf;
    int erstes, letztes;  // image indexes the right click steps through
    uint16_t werkzeug;
};
// The first marker button steps through images 31 to 39 and then starts at 31 again; the second
// does the same with 13 to 21.
constexpr Bildfolge markerfolgen[] = {{"ToolButton37", 31, 39, 54}, {"ToolButton67", 13, 21, 817}};

} // namespace

void werkzeugpanelzeigen(const char *panel)
{
    const bool zoom = std::strcmp(panel, "Lupenpanel") == 0;
    for (const char *name : werkzeugpanelnamen) {
        // Opening the zoom panel leaves the macro panel as it is, shown or hidden. For any other
        // target the macro panel is switched like the rest.
        if (zoom && std::strcmp(name, "Makro1panel") == 0)
            continue;
        zeigen(name, std::strcmp(name, panel) == 0);
    }
}

// Returns true when the name belongs to a group button, even if help mode used up the click, and
// false for a name the table does not hold.
bool gruppenknopfklick(const QString &name)
{
    // The pointer group has a table row for its button, but its click goes its own way: none of
    // the registered steps below run for it.
    if (name == QLatin1String("Toolbutton158")) {
        bearbeitungsfunktionen();
        return true;
    }
    const Gruppenknopf *g = zeilesuchen(gruppenknoepfe(), name);
    if (!g)
        return false;
    if (hilfezeigen(g->tag))
        return true;
    // Must be read before panelewechseln, which hides this panel for the other groups.
    const bool ing = sichtbar("Ing1panel");
    // Each moment runs the group's own routine, then the steps other rooms
    // registered for the group under its help topic (shell/fenster/raum.h).
    if (g->vorstart)
        g->vorstart();
    raumschritteausfuehren(Raumphase::gruppenvorstart, g->tag, g->tag + 1);
    panelewechseln(g->panel, ing);
    if (g->nachwechsel)
        g->nachwechsel();
    raumschritteausfuehren(Raumphase::gruppennachwechsel, g->tag, g->tag + 1);
    // clr() still sees the previous tool number in global.funktion; the new one is set only
    // afterwards.
    clr();
    // A remembered 0 means that nothing was used yet, and the row's default is taken. For the line
    // group 0 gives tool 1, while a remembered 55 restarts tool 55 and linienoptionen then shows
    // Radiuspanel. A row without memory takes its own tool directly.
    global.funktion = g->gemerkt ? static_cast<uint16_t>(global.*(g->gemerkt)) : g->werkzeug;
    if (g->gemerkt && global.funktion == 0)
        global.funktion = g->werkzeug;
    if (std::strcmp(g->panel, "Linienpanel") == 0)
        linienoptionen();
    zeigen("panel28", g->panel28);
    // The tool number must be set by now, because the start works on global.funktion.
    startparameter();
    if (g->nachstart)
        g->nachstart();
    raumschritteausfuehren(Raumphase::werkzeugnachstart, g->tag, g->tag + 1);
    // The panel's button of the started tool is pressed.
    for (const Werkzeugpanel &p : werkzeugpanele())
        if (std::strcmp(p.name, g->panel) == 0)
            for (const Werkzeugknopf &k : p.knoepfe)
                if (std::find(k.werkzeuge.begin(), k.werkzeuge.end(), global.funktion) != k.werkzeuge.end()) {
                    // The first button that lists the tool is pressed, and the search through this
                    // panel's buttons ends there.
                    knopfdruecken(k.name);
                    break;
                }
    return true;
}

// Returns false when the name has no right-click behaviour or its variant group does not exist.
bool knopfrechtsklick(const QString &name)
{
    for (const auto &[knopf, gruppe] : variantenknoepfe) {
        if (name != QLatin1String(knopf))
            continue;
        auto *g = raumfenster().komponente<Radiogruppe>(QString::fromLatin1(gruppe));
        if (!g)
            return false;
        // The group is probed index by index until it returns no button, which gives the number of
        // its variants.
        int anzahl = 0;
        while (g->knopf(anzahl))
            ++anzahl;
        // With three variants the index goes 0, 1, 2 and back to 0. An index of -1 would step to
        // 0, and the test for zero variants avoids a division by zero.
        g->itemindexsetzen(anzahl ? (g->itemindex() + 1) % anzahl : 0);
        return true;
    }
    for (const Bildfolge &folge : markerfolgen) {
        if (name != QLatin1String(folge.knopf))
            continue;
        auto *k = raumfenster().komponente<QToolButton>(name);
        int bild = k->property("ImageIndex").toInt() + 1;
        // From image 39 the first marker button would reach 40, which is past the last one, so it
        // goes back to 31.
        if (bild > folge.letztes)
            bild = folge.erstes;
        // The image name counts from the start of the sequence: image 31 becomes m0 and image 39
        // becomes m8.
        knopfbildsetzen(*k, bild, QStringLiteral("m%1").arg(bild - folge.erstes).toLatin1().constData());
        // A right click changes the shape but does not start the tool, so the button stays pressed
        // only if its tool is the running one.
        k->setChecked(global.funktion == folge.werkzeug);
        if (folge.werkzeug == 54) {
            global.markerbildindex = static_cast<int16_t>(bild);
            // The slider is offered only for shapes after the first and while the tool is running.
            // It is placed before it is shown.
            const bool an = bild > folge.erstes && global.funktion == 54;
            if (an)
                rechtsdaneben("TrackBar7", "ComboBox9");
            zeigen("TrackBar7", an);
        } else {
            global.hilfsmarkerbildindex = static_cast<int16_t>(bild);
            const bool an = bild > folge.erstes && global.funktion == 817;
            if (an)
                rechtsdaneben("TrackBar8", "Hilfsliniencheckbox", 0);
            zeigen("TrackBar8", an);
        }
        return true;
    }
    // The two area buttons of the dimension panel toggle their input mode.
    const bool bemassung = name == QLatin1String("ToolButton156");
    if (bemassung || name == QLatin1String("ToolButton190")) {
        auto *k = raumfenster().komponente<QToolButton>(name);
        const int null = bemassung ? 1 : 23, eins = bemassung ? 24 : 25;
        // The image on the button serves as the memory of the state: while it shows the image for
        // mode 0, the click switches to mode 1, otherwise back to 0.
        const uint8_t modus = k->property("ImageIndex").toInt() == null ? 1 : 0;
        werkzeugoptionen.flaechenwahlmodus = modus;
        knopfbildsetzen(*k, modus ? eins : null,
                        modus ? "g3,4,21,4,21,20,3,20 d8,9 d16,15" : "g3,4,21,4,21,20,3,20 l7,12,17,12");
        // Both buttons belong to tool 313, and Panel30 tells them apart: ToolButton156 is pressed
        // while that panel is hidden, ToolButton190 while it is visible.
        k->setChecked(global.funktion == 313 && sichtbar("Panel30") != bemassung);
        return true;
    }
    return false;
}

// update() only queues a repaint, so several calls in a row are merged. Hidden tool panels are
// skipped, while Panel3 is updated whether visible or not.
void refreshpanels()
{
    for (const char *name : {"Nullpunktpanel", "Hilfslinienpanel", "Linienpanel", "Flaechen1panel",
                             "Konstruieren1panel", "werkzeug1panel", "Messen1panel", "Verlaufpanel", "Bitmappanel",
                             "Architekturpanel"})
        if (auto *panel = raumfenster().komponente<QWidget>(QString::fromLatin1(name)); panel && !panel->isHidden())
            panel->update();
    if (auto *ebenen = raumfenster().komponente<QWidget>(QStringLiteral("Panel3")))
        ebenen->update();
}

// The tool panels must exist already: their buttons are looked up by name, and one not found gets
// no right-click filter.
void gruppenknoepfeanlegen()
{
    auto *filter = new Rechtsklickfilter;
    for (const Werkzeugpanel &p : werkzeugpanele())
        for (const Werkzeugknopf &k : p.knoepfe)
            if (auto *knopf = raumfenster().komponente<QToolButton>(QString::fromLatin1(k.name)))
                knopf->installEventFilter(filter);

    // The column of group buttons left of the canvas, below the spacers.
    auto *hauptmenue = new QWidget(raumfenster().ansicht().Zeichenbereich);
    hauptmenue->setObjectName(QStringLiteral("Hauptmenue"));
    auto *panel = new QWidget(hauptmenue);
    panel->setObjectName(QStringLiteral("Panel21"));
    auto *raster = new QGridLayout(panel);
    // Two buttons of 28 pixels side by side fill the 60-pixel column.
    raster->setContentsMargins(1, 1, 1, 1);
    raster->setSpacing(0);
    // A button group is exclusive by default, so checking one group button releases the one
    // pressed before, also when knopfdruecken does it.
    auto *gruppe = new QButtonGroup(panel);
    int i = 0;
    for (const Gruppenknopf &g : gruppenknoepfe()) {
        QToolButton *knopf = werkzeugknopfanlegen(*panel, g.name, g.hinweis, g.tag, g.bild);
        const QString name = knopf->objectName();
        knopf->setIconSize(QSize(22, 22));
        knopf->setFixedSize(28, 28);
        gruppe->addButton(knopf);
        // Fills the grid row by row: the third button has i = 2 and lands in row 1, column 0.
        raster->addWidget(knopf, i / 2, i % 2);
        ++i;
        // The name is captured by value, because the local string is gone by the time the button
        // is clicked.
        QObject::connect(knopf, &QToolButton::clicked, knopf, [name] { gruppenknopfklick(name); });
    }
    // The panel must take its final size first, since its height sets the height of the column
    // below.
    panel->adjustSize();
    hauptmenue->setGeometry(0, 24, 60, panel->height());
    hauptmenue->raise();
}

void pfeilaktiv()
{
    // In help mode this returns early without switching panels, but the tool number and the step
    // flags below are still set.
    bearbeitungsfunktionen();
    knopfdruecken("Toolbutton9");
    knopfdruecken("ToolButton189");
    knopfdruecken("Toolbutton158");
    global.funktion = 100;
    // Only the first flag is set, which puts the tool back to its first step whatever had been
    // entered before.
    global.ersterpunkt = 1;
    global.zweiterpunkt = global.dritterpunkt = global.vierterpunkt = global.fuenfterpunkt = 0;
}
