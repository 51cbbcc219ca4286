// The zoom and refresh commands of the View menu and the main tool bar:
// the whole sheet, one step in or out about the canvas centre, the extent
// of the active layer's or of all objects, double buffering on or off and
// the picture built anew.
#pragma once

class TFenster;

void GesamtesBlatt1Click(TFenster &fenster);
void Vergrern1Click(TFenster &fenster);
void Verkleinern1Click(TFenster &fenster);
// The active layer's objects; all objects (Alleszeigen2, also the row
// GesamteZeichnung2). The whole sheet while the drawing is empty.
void AllesZeigen1Click(TFenster &fenster);
void Alleszeigen2Click(TFenster &fenster);
// Double buffering on (fast) or off (slow); the corner panel between the
// scroll bars shows which in its colour.
void SchnellerRefresh1Click(TFenster &fenster);
void LangsamerRefresh1Click(TFenster &fenster);
void Bildneuaufbauen1Click(TFenster &fenster);
