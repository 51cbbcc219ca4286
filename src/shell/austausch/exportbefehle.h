// The export and title-block commands of the File menu: "E&xportieren als"
// "&DXF..." and "&Windows Metafile..." through the export dialog, the DWG
// export's answer that DWG is not written, and "Neues Schrift&feld...",
// which makes a new layer for a title block.
#pragma once

#include <QString>


void DXF2Click();
void WMF3Click();
void DWG1Click();
void NeuesSchriftfeld1Click();
// "Aktuelle Ebene e&xportieren...": the export writer takes only the active layer.
void AktuellenPlanteilspeichern1Click();
// "Aktuelle Unterebene exportieren...": only the active sub-layer.
void AktuelleFoliespeichern1Click();

// The new title-block layer under the name given (empty: "Neues
// Schriftfeld") in the first free layer; false, with nothing changed, when
// all 250 layers are in use.
bool schriftfeldebeneanlegen(const QString &name);
