// The main window's side of the layers and sub-layers: the layer bar with the
// two owner-drawn pickers "Aktuelle Ebene" (ComboBox5) and "Aktuelle
// Unterebene" (ComboBox8) and its buttons, activating a layer (with the
// optional transfer of the selection) or a sub-layer, the commands of the
// menus "&Ebenen" and "&Unterebenen", the display modes and the override
// "Alle Ebenen und Unterebenen sichtbar".
#pragma once

#include <QColor>
#include <QString>
#include <cstdint>

class QLabel;
class TFenster;

// Builds the layer bar (Panel3) with the pickers and the buttons
// SpeedButton46..51 and 74..79.
void ebenenleisteanlegen(TFenster &fenster);
// Refills the layer picker (names, the active layer chosen) and the
// sub-layer picker of the active layer; the sub-layer controls are shown
// only while the active layer has a second sub-layer.
void ebenenlistefuellen(TFenster &fenster);
// The status panel "Aktueller Maßstab" of the layer bar ("M 1:100").
QLabel *massstabpanel(const TFenster &fenster);
void unterebenenlistefuellen(TFenster &fenster);
void unterebenen_ein(TFenster &fenster);
void unterebenen_aus(TFenster &fenster);

// Makes layer n the active layer. With a selection (not carried onto a
// protected layer while protection is enforced) "Ebene aktivieren" asks
// whether it moves along; its cancel leaves everything as it was.
void Planteilaktivierenklick(TFenster &fenster, uint8_t n);
// Makes sub-layer n of the active layer active; a selection may move onto it.
void folieaktivierenKlick(TFenster &fenster, uint8_t n);

// --- Menu "&Ebenen" ---
void NeuerPlanteil1Click(TFenster &fenster);
void SichtbarePlanteile1Click(TFenster &fenster);
// Deletes the active layer with its objects (no undo); fragen: the menu item
// and SpeedButton48 ask first. The only layer is never deleted.
void planteilloeschenbefehl(TFenster &fenster, bool fragen);
void AktuellenPlanteillschen1Click(TFenster &fenster);
void AktuellenPlanteilverschieben1Click(TFenster &fenster);
void AktuellenPlanteilbearbeiten1Click(TFenster &fenster);
void NchsterPlanteil1Click(TFenster &fenster);
void VorherigerPlanteil1Click(TFenster &fenster);
void Sichtbarkeitwechseln2Click(TFenster &fenster);
void AktuelleEbeneschtzen1Click(TFenster &fenster);

// --- Menu "&Unterebenen" ---
void NeueFolie1Click(TFenster &fenster);
void SichtbareFolien1Click(TFenster &fenster);
void folieloeschenbefehl(TFenster &fenster, bool fragen);
void AktuelleFolielschen1Click(TFenster &fenster);
void N52Click(TFenster &fenster);
void AktuelleFoliebearbeiten1Click(TFenster &fenster);
void Sichtbarkeitwechseln1Click(TFenster &fenster);
void AktuelleUnterebeneschtzen1Click(TFenster &fenster);

// View menu "Alle Ebenen und Unterebenen sichtbar".
void AllesichtbarClick(TFenster &fenster);
// The layer bar's mode buttons: SpeedButton74..76 set the layer display
// mode, SpeedButton77..79 the active layer's sub-layer display mode.
void planteilmodussetzen(TFenster &fenster, uint8_t modus);
void foliemodussetzen(TFenster &fenster, uint8_t modus);

// How an entry of the pickers is drawn: entry i (0-based) of the layer
// picker is layer i + 1, of the sub-layer picker sub-layer i + 1 of the
// active layer.
struct Ebeneneintrag
{
    QString text;
    QColor farbe;
    QString schrift;   // "MS Sans Serif", or "Arial Narrow" for 31 characters and more
};
Ebeneneintrag ebeneneintrag(int eintrag);
Ebeneneintrag unterebeneneintrag(int eintrag);
