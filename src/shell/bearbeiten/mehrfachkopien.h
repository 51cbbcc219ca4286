// The submenu "&Mehrfachkopie" of "Bearbeiten" (linear, matrix, radial and
// rotated copies of the selection, each asked by its dialog and made in one
// undo step) and the duplication of the selection onto every other layer or
// sub-layer.
#pragma once

class TFenster;

void Linear1Click(TFenster &fenster);
void Matrix1Click(TFenster &fenster);
void Radial1Click(TFenster &fenster);
void Rotieren2Click(TFenster &fenster);
void DuplizierenaufalleEbenen1Click(TFenster &fenster);
void deraktivenEbene1Click(TFenster &fenster);
void allersichtbarenEbenen1Click(TFenster &fenster);
void allerEbenen1Click(TFenster &fenster);
