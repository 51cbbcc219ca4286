// The hatch and texture lists the replace-properties command works on beside
// the drawing's own: the hatch names a loaded drawing uses that this
// installation lacks (shown by the form "Fehlende Schraffuren"), and the
// texture pictures of the current texture library folder (the main window's
// texture list). The forms show these lists; they are kept here.
#pragma once

#include <QStringList>
#include <cstdint>

struct TMusterlisten
{
    QStringList fehlendeschraffuren; // missing hatch names, as the form lists them
    QStringList texturbibliothek;    // file paths of the library's texture pictures, in list order
};

extern TMusterlisten musterlisten;

// When the hatch name is among the missing ones: removes it there, tells the
// lists that show it, and gives true.
bool fehlendeschraffurentfernen(const QString &name);

// The drawing's texture for the texture library's entry at a position
// (0-based): looked up in the drawing's texture list by file name (case
// ignored), appended there with its picture when missing. Its 0-based index in
// the drawing's list; -1 for a position outside the library (no texture), a
// picture that does not load, or a full texture list.
int32_t zeichnungstexturanmelden(int32_t bibliotheksposition);
