// Work a window does not need for its picture, run once that picture has
// been painted: Qt paints a window inside the handling of its exposure or of
// its update request (the one event every repaint of a widget in it comes
// through), so an event posted from there comes after the picture is on the
// screen.
#pragma once

#include <functional>

class QWidget;

// Runs 'tun' once, after the next painting of 'fenster' or of anything in it
// (at the start: its first picture); nothing when the window goes before.
void nachdemerstenbild(QWidget &fenster, std::function<void()> tun);
