// The main window's layer controls as lists: the entries and the selected
// item of the layer and sub-layer combo boxes, the scale panel's text and the
// computed rows of the drawing information. The layers room fills the layer
// bar's combo boxes from these.
#pragma once

#include <QString>
#include <QStringList>

struct Ebenenliste
{
    QStringList eintraege; // the existing names in ascending number
    int auswahl = -1;      // the item shown as current (the active number - 1)
    QString massstabtext;  // the layer list's scale panel ("M 1:100")
};

// The layer list (ebenenlistefuellen) with the active layer's scale. Also sets
// the rows "$DateiName", "$MaszStab", "$GeschossName", "$LayerNr" and
// "$SubLayerNr" of the drawing information. Empty while no layer is active.
Ebenenliste ebenenlistebilden();
// The sub-layer list of the active layer (unterebenenlistefuellen); the
// sub-layer controls are shown when the active layer has a second sub-layer.
Ebenenliste unterebenenlistebilden();
bool unterebenensteuerungsichtbar();
