// The display and drawing-aid switches of the View menu and their tool bars:
// one program-wide byte per switch, mirrored by the menu item's check mark
// and the tool button's Down state after every command; the visibility bar
// ToolBar2, the snap bar ToolBar5_fangen and the hidden menu "Fangen", whose
// items work through their shortcuts.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

class TFenster;

// A switch that a command toggles (0 to 1, anything else to 0), with the
// repaint when neuzeichnen, the check mark of its menu item (checked while
// the switch is 0 when umgekehrt) and the Down state of its tool button.
struct Anzeigeschalter
{
    const char *menue;               // component name of the menu item
    const char *knopf;               // tool button, or null
    const char *hinweis;             // the button's hint
    uint8_t *schalter;
    void (*klick)(TFenster &);       // the item's handler, which the button calls too
    int hilfethema;                  // the button's Tag (and the item's topic where it has one)
    bool neuzeichnen = true;
    bool umgekehrt = false;
};
// The element switches ("Sichtbare &Elemente"), the further display switches,
// "&Größenangaben" and "&Nullpunkt".
const std::vector<Anzeigeschalter> &anzeigeschaltertabelle();

// Builds the visibility bar and the snap bar of the window.
void ansichtsleistenanlegen(TFenster &fenster);
// Check marks, Down states and the snap buttons' enabling follow the switches.
void ansichtsschalterzeigen(TFenster &fenster);
// Sheet view on: "&Gesamtes Blatt" and ToolButton8 work and "&Gesamtes
// Blatt" carries its key (Home), "Gesamte Zeichnung" neither; off: the other
// way round. The menu "Blätter" works only in the sheet view.
void blattansichtbefehlesetzen(TFenster &fenster);
// Only the key of that rule: the item it belongs to gets kurzbefehl.
void gesamtansichtkurzbefehlsetzen(TFenster &fenster, const QString &kurzbefehl);

// Element and display switches.
void Linien1Click(TFenster &fenster);
void Flchen1Click(TFenster &fenster);
void Schraffuren1Click(TFenster &fenster);
void Beschriftungen1Click(TFenster &fenster);
void Vermaung1Click(TFenster &fenster);
void Bitmaps1Click(TFenster &fenster);
void Farbverlufe1Click(TFenster &fenster);
void Texturen5Click(TFenster &fenster);
void Details1Click(TFenster &fenster);
void Markerpunkte5Click(TFenster &fenster);
// Keeps the guide lines shown while the guide-line tools' bar is down.
void Hilfslinien2Click(TFenster &fenster);
void StiftbreitenFarben1Click(TFenster &fenster);
void EditierteVermaung1Click(TFenster &fenster);
void Linienstile1Click(TFenster &fenster);
void Kommentare1Click(TFenster &fenster);
void Projektdaten1Click(TFenster &fenster);

// "Symbolleiste": the row of tool bars at full height or folded, as its
// check mark says.
void Symbolleiste1Click(TFenster &fenster);

// Drawing aids.
void Lineal1Click(TFenster &fenster);
void Raster3Click(TFenster &fenster);
void kar1Click(TFenster &fenster);
void Keine1Click(TFenster &fenster);
void polar1Click(TFenster &fenster);
void Grenangaben1Click(TFenster &fenster);
void Fadenkreuz1Click(TFenster &fenster);
void Nullpunkt1Click(TFenster &fenster);
void Referenzpunkt1Click(TFenster &fenster);
void ToolButton185Click(TFenster &fenster);

// Normal view and sheet view.
void Normalansicht1Click(TFenster &fenster);
void Layoutansicht1Click(TFenster &fenster);

// The hidden menu "Fangen".
void Bildschirmrefresh1Click(TFenster &fenster);
void Winkelraster1Click(TFenster &fenster);
void Fadenkreuz2Click(TFenster &fenster);
void Fangeneinaus1Click(TFenster &fenster);
void Hilfslinie1Click(TFenster &fenster);
// F9: the next entry of the last pick's hit list becomes the selection.
void NchstesObjektsuchen1Click(TFenster &fenster);
