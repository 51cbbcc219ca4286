// The last stage of the snap engine: constraining the snapped point relative
// to the previous click. The angle grid turns the direction to the nearest
// multiple of the angle step (from the user axis), optionally with the length
// rounded to the grid spacing; the arc tools take the direction about the
// arc's centre; the wall tool rounds wall lengths to the masonry module.
#pragma once

// Applies the constraints to the snapped point (window pixels).
void richtungbinden(double &x, double &y);

// The direction a (degrees) turned to achsenwinkel + k * winkelschritt with
// k the whole number nearest to (a - achsenwinkel) / winkelschritt, halves
// away from zero. Not brought back into 0..360.
double winkelrasterrunden(float a);
