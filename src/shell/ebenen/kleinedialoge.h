// The main window's commands that open the small option and information
// dialogs: snapping, grid, selection scope, screen display, drawing
// statistics, the parts list and the kernel debugger; and their menu rows.
#pragma once

void Fangen2Click();
void Raster2Click();
void Auswahl2Click();
void Darstellung1Click();
void Zeichnungsstatistik1Click();

