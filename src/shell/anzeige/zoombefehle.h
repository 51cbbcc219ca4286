// The zoom and refresh commands of the View menu and the main tool bar:
// the whole sheet, one step in or out about the canvas centre, the extent
// of the active layer's or of all objects, double buffering on or off and
// the picture built anew.
#pragma once

void GesamtesBlatt1Click();
void Vergrern1Click();
void Verkleinern1Click();
// The active layer's objects; all objects (Alleszeigen2, also the row
// GesamteZeichnung2). The whole sheet while the drawing is empty.
void AllesZeigen1Click();
void Alleszeigen2Click();
// Double buffering on (fast) or off (slow); the corner panel between the
// scroll bars shows which in its colour.
void SchnellerRefresh1Click();
void LangsamerRefresh1Click();
void Bildneuaufbauen1Click();

// "&Zeichnungsübersicht...": shows the overview (made on demand) or closes
// it when it is shown; the check mark follows.
void GesamterPlan1Click();
