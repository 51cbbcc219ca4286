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

// Builds the layer bar (Panel3) with the pickers and the buttons
// SpeedButton46..51 and 74..79.
void ebenenleisteanlegen();
// Refills the layer picker (names, the active layer chosen) and the
// sub-layer picker of the active layer; the sub-layer controls are shown
// only while the active layer has a second sub-layer.
void ebenenlistefuellen();
// The status panel "Aktueller Maßstab" of the layer bar ("M 1:100").
QLabel *massstabpanel();
void unterebenenlistefuellen();
void unterebenen_ein();
void unterebenen_aus();

// Makes layer n the active layer. With a selection (not carried onto a
// protected layer while protection is enforced) "Ebene aktivieren" asks
// whether it moves along; its cancel leaves everything as it was.
void Planteilaktivierenklick(uint8_t n);
// Makes sub-layer n of the active layer active; a selection may move onto it.
void folieaktivierenKlick(uint8_t n);

// --- Menu "&Ebenen" ---
void NeuerPlanteil1Click();
void SichtbarePlanteile1Click();
// Deletes the active layer with its objects (no undo); fragen: the menu item
// and SpeedButton48 ask first. The only layer is never deleted.
void planteilloeschenbefehl(bool fragen);
void AktuellenPlanteillschen1Click();
void AktuellenPlanteilverschieben1Click();
void AktuellenPlanteilbearbeiten1Click();
void NchsterPlanteil1Click();
void VorherigerPlanteil1Click();
void Sichtbarkeitwechseln2Click();
void AktuelleEbeneschtzen1Click();

// --- Menu "&Unterebenen" ---
void NeueFolie1Click();
void SichtbareFolien1Click();
void folieloeschenbefehl(bool fragen);
void AktuelleFolielschen1Click();
void N52Click();
void AktuelleFoliebearbeiten1Click();
void Sichtbarkeitwechseln1Click();
void AktuelleUnterebeneschtzen1Click();

// View menu "Alle Ebenen und Unterebenen sichtbar".
void AllesichtbarClick();
// The layer bar's mode buttons: SpeedButton74..76 set the layer display
// mode, SpeedButton77..79 the active layer's sub-layer display mode.
void planteilmodussetzen(uint8_t modus);
void foliemodussetzen(uint8_t modus);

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
