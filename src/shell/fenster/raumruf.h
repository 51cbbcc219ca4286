// A routine a room registers with the window (a menu command, a step of a
// phase, a part of the command-state refresh, an object dialog's opener).
// It takes no argument: a room reaches the window through Raumfenster.
#pragma once

using Raumruf = void (*)();
