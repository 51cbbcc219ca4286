// The main window's commands that open the small option and information
// dialogs: snapping, grid, selection scope, screen display, drawing
// statistics, the parts list and the kernel debugger; and their menu rows.
#pragma once

class TFenster;

void Fangen2Click(TFenster &fenster);
void Raster2Click(TFenster &fenster);
void Auswahl2Click(TFenster &fenster);
void Darstellung1Click(TFenster &fenster);
void Zeichnungsstatistik1Click(TFenster &fenster);

