// Clipboard formats registered by name, in place of the system's format
// registration: a registered format is a MIME type of its own, its number
// is handed out once per name. The program's data travel in temporary files;
// the clipboard holds only a one-byte marker block of the format.
#pragma once

#include <QString>
#include <cstdint>

// The two system formats the paste test asks for first.
constexpr uint32_t zwischenablagebitmap = 2;   // a picture
constexpr uint32_t zwischenablagemetafile = 3; // a vector picture (SVG here)

// The number of the format of this name (0xC000 and up); the same name gives
// the same number for the whole run.
uint32_t zwischenablageformatregistrieren(const QString &name);
// The MIME type of a format number; empty when unknown.
QString zwischenablagemimetyp(uint32_t format);
// Whether the clipboard holds data of the format now.
bool zwischenablageformatvorhanden(uint32_t format);
