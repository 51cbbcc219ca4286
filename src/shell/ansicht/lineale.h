// The main window's two rulers: Linealoben along the top of the drawing
// surface and Lineallinks left of it, paint boxes that show lengths in the
// current unit at the drawing's scale, counted from the user origin. The
// window layout puts them into their panels; they only paint.
#pragma once

class QWidget;
class TZeichnungsansicht;

// Makes the two ruler boxes of the view, owned by the window (eltern) and
// hidden until the layout shows them. Each paints both rulers anew when its
// size changes.
void linealeanlegen(TZeichnungsansicht &ansicht, QWidget &eltern);

// Paints both rulers of the main window completely from the current view,
// unit and user origin, and keeps the three tick spacings in
// global.linealteilungklein/-mittel/-gross. Nothing is painted while a long
// operation runs; a failure ends the painting silently.
void linealeaufbauen();
