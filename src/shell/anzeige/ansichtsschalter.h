// The display and drawing-aid switches of the View menu and their tool bars:
// one program-wide byte per switch, mirrored by the menu item's check mark
// and the tool button's Down state after every command; the visibility bar
// ToolBar2, the snap bar ToolBar5_fangen and the hidden menu "Fangen", whose
// items work through their shortcuts.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// A switch that a command toggles (0 to 1, anything else to 0), with the
// repaint when neuzeichnen, the check mark of its menu item (checked while
// the switch is 0 when umgekehrt) and the Down state of its tool button.
struct Anzeigeschalter
{
    const char *menue;               // component name of the menu item
    const char *knopf;               // tool button, or null
    const char *hinweis;             // the button's hint
    uint8_t *schalter;
    void (*klick)();                  // the item's handler, which the button calls too
    int hilfethema;                  // the button's Tag (and the item's topic where it has one)
    bool neuzeichnen = true;
    bool umgekehrt = false;
};
// The element switches ("Sichtbare &Elemente"), the further display switches,
// "&Größenangaben" and "&Nullpunkt".
const std::vector<Anzeigeschalter> &anzeigeschaltertabelle();

// Builds the visibility bar and the snap bar of the window.
void ansichtsleistenanlegen();
// Check marks, Down states and the snap buttons' enabling follow the switches.
void ansichtsschalterzeigen();
// Sheet view on: "&Gesamtes Blatt" and ToolButton8 work and "&Gesamtes
// Blatt" carries its key (Home), "Gesamte Zeichnung" neither; off: the other
// way round. The menu "Blätter" works only in the sheet view.
void blattansichtbefehlesetzen();
// Only the key of that rule: the item it belongs to gets kurzbefehl.
void gesamtansichtkurzbefehlsetzen(const QString &kurzbefehl);

// Element and display switches.
void Linien1Click();
void Flchen1Click();
void Schraffuren1Click();
void Beschriftungen1Click();
void Vermaung1Click();
void Bitmaps1Click();
void Farbverlufe1Click();
void Texturen5Click();
void Details1Click();
void Markerpunkte5Click();
// Keeps the guide lines shown while the guide-line tools' bar is down.
void Hilfslinien2Click();
void StiftbreitenFarben1Click();
void EditierteVermaung1Click();
void Linienstile1Click();
void Kommentare1Click();
void Projektdaten1Click();

// "Symbolleiste": the row of tool bars at full height or folded, as its
// check mark says.
void Symbolleiste1Click();

// Drawing aids.
void Lineal1Click();
void Raster3Click();
void kar1Click();
void Keine1Click();
void polar1Click();
void Grenangaben1Click();
void Fadenkreuz1Click();
void Nullpunkt1Click();
void Referenzpunkt1Click();
void ToolButton185Click();

// Normal view and sheet view.
void Normalansicht1Click();
void Layoutansicht1Click();

// The hidden menu "Fangen".
void Bildschirmrefresh1Click();
void Winkelraster1Click();
void Fadenkreuz2Click();
void Fangeneinaus1Click();
void Hilfslinie1Click();
// F9: the next entry of the last pick's hit list becomes the selection.
void NchstesObjektsuchen1Click();
