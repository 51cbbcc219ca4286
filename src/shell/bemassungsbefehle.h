// The main window's dimension commands: the dimension settings dialog of the
// options menu.
#pragma once

class TFenster;

// "&Bemaßung...": the dimension style dialog in its settings mode, modal;
// after OK the drawing is repainted.
void Vermaung2Click(TFenster &fenster);
