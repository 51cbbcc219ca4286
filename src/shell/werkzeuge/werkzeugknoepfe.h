// The tool palette of the main window: one option panel per tool group,
// docked above the canvas, each with a tool bar of checkable tool buttons and
// the group's option controls. A tool button stores its tool number in
// global.funktion, sets the tool's options, starts the tool through the common
// tool start and remembers it as its group's tool; a button that stands for a
// family of variants takes the number from its variant group.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "kernel/speicher/global.h"

class QWidget;
class TFarbfeld;

// When a button's handler runs the tool start.
enum class Knopfstart : uint8_t {
    eigen,  // only when the button itself was clicked (not for a variant group or a group button)
    immer,  // whoever called the handler
    keiner, // never: the number changes without a tool start
};

// Steps of a handler that deviate from the common order.
enum Knopfablauf : uint8_t {
    mitclr = 1,           // the previous tool's rubber band is erased first
    nummernachstart = 2,  // the tool start still acts on the previous tool; the number is set after it
    gemerktvorstart = 4,  // the group's remembered tool is written before the tool start
    zoomhalten = 8,       // zoomauswahlhalten = 1 around the tool start
    nullpunkthalten = 16, // nullpunktauswahlhalten = 1 around the tool start
    optionenlassen = 32,  // the panel's option controls stay as they are
};

struct Werkzeugknopf
{
    const char *name;
    const char *hinweis;
    int tag;                             // help topic
    std::vector<uint16_t> werkzeuge;     // tool number, or one per item of the variant group
    const char *variantengruppe = nullptr;
    Knopfstart start = Knopfstart::immer;
    uint8_t ablauf = 0;                  // Knopfablauf flags
    // Option controls of the panel the button shows; every other one of the
    // panel's list is hidden. "Name>Nachbar" places the control 8 pixels
    // right of the neighbour first.
    std::vector<const char *> zeigen;
    void (*vorstart)() = nullptr;  // option state the tool start already reads
    void (*nachstart)() = nullptr; // controls the tool start would hide again
    const char *bild = nullptr;          // pictogram (werkzeugbild)
};

struct Werkzeugpanel
{
    const char *name;                    // the panel, e.g. "Linienpanel"
    const char *leiste;                  // its tool bar, e.g. "ToolBar3_Linien"
    uint32_t TGlobal::*gemerkt;          // the group's remembered tool, or null
    std::vector<const char *> optionen;  // option controls the buttons show and hide
    std::vector<Werkzeugknopf> knoepfe;
};

// Every panel with its tool buttons, in the order of the group buttons.
const std::vector<Werkzeugpanel> &werkzeugpanele();
// The button of the name and its panel; null when no button has the name.
const Werkzeugknopf *werkzeugknopfsuchen(const QString &name, const Werkzeugpanel **panel = nullptr);

// The button's handler. vomknopf: the button itself was clicked; false when
// a variant group or a group button changes the tool through it.
void werkzeugknopfklick(const QString &name, bool vomknopf);
// Shows the option controls the button names and hides its panel's others.
void werkzeugoptionenzeigen(const QString &knopf);
// Cancels an open rotate, move, scale or mirror panel (the arrow panel's
// buttons run it before their command).
void transformpanelabbrechen();

// The row of a table whose first member is its component name; null when none.
template <typename Zeile>
const Zeile *zeilesuchen(const std::vector<Zeile> &tabelle, const QString &name)
{
    for (const Zeile &zeile : tabelle)
        if (name == QLatin1String(zeile.name))
            return &zeile;
    return nullptr;
}


// Builds the option panels with their tool bars and option controls, and
// connects them.
void werkzeugpaletteanlegen();
// Then, after the other rooms' controls of the panels (the building room's
// architecture panel), the arrow panel's transform panels and the group
// column; the controls are made in this order, which is their Tab order.
void werkzeugpaletteabschliessen();



// Switching of the option panels (funktionsgruppen.cpp).
// Shows the panel and hides the other tool panels (the zoom group keeps
// the macro panel as it is).
void werkzeugpanelzeigen(const char *panel);
// The group buttons: their handler by name ("Toolbutton161" ...); false for
// an unknown name.
bool gruppenknopfklick(const QString &name);
// Builds the column of group buttons (Panel21 of Hauptmenue).
void gruppenknoepfeanlegen();
// Right click on a tool or group button: steps its variant or image, or
// opens its options. False when the button has no right-click action.
bool knopfrechtsklick(const QString &name);
// Repaints the visible tool panels and the layer bar.
void refreshpanels();

// Option controls (werkzeugoptionen.cpp).
void werkzeugoptionenanlegen();
// The variant group's click handler (RadioGroup5Click ...).
void variantengruppeklick(const QString &gruppe);
// Limits (and for chamfer and fillet the value) of the layer-dependent
// length fields from the active layer's unit and scale.
void initabstandpanel();
void initabstandpanel2();
void initfasenpanel();
void initabrundenpanel();
// Places the area panel's variant groups after its fill controls.
// "Umfang angeben": the perimeter and its label in the area result panel.
void CheckBox17Click(bool an);
// "Hintergrund bei schraffierten Polygonen ": the selected polygons get the
// background flag (1 checked, 0 unchecked); then a full redraw.
void CheckBox24Click(bool an);
// "Hintergrundfarbe" beside it: the colour dialog (starting at the field's
// colour, at white while it shows the button face); on OK the field shows
// the colour, the selected polygons get it as their background colour in
// one undo step, and the drawing is redrawn. Cancel changes nothing.
void hfpanel2Click(TFarbfeld &feld);
// "Mit Putzabzug ": the area result is labelled as living area ("WFl.:").
void CheckBox26Click(bool an);
// "Zeichenstift ändern": the selected objects take the pen (0..255) of the
// picked item in one undo step, then a full redraw; the current pen for new
// objects stays.
void ComboBox12Click(int stift);
// "Linienstil ändern": the selected objects take the line style of the picked
// item (by the list position rule) in one undo step, then a full redraw; the
// current style for new objects stays.
void ComboBox13Change(int index);
// The line panel's style box gets the pictures of the first linienstilwahlanzahl
// list positions, the other style boxes copies of them; the current style
// becomes 1 and every box shows it.
constexpr int linienstilwahlanzahl = 40;
void linienstillistefuellen();
// The chamfer label switches between "Fasenlänge: " (the chamfer line's
// length) and "Abstand: " (the distance along the lines).
void Label35Click();
