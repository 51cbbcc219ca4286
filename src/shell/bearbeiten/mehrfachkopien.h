// The submenu "&Mehrfachkopie" of "Bearbeiten" (linear, matrix, radial and
// rotated copies of the selection, each asked by its dialog and made in one
// undo step) and the duplication of the selection onto every other layer or
// sub-layer.
#pragma once

void Linear1Click();
void Matrix1Click();
void Radial1Click();
void Rotieren2Click();
void DuplizierenaufalleEbenen1Click();
void deraktivenEbene1Click();
void allersichtbarenEbenen1Click();
void allerEbenen1Click();
