// The MBA reader: one MBA exchange file into the drawing in memory. The
// header sets the sheet, the layers and sub-layers, the unit, the scale and
// the dimension switches; every record becomes an object, all of them in
// one new undo step; the project data behind the end record fill the
// drawing information.
//
// In the normal mode (global.importaktiv clear) the file's layers replace
// the drawing's layer table, which expects an empty drawing; in the
// inserting mode the whole file goes into one new layer named after the
// file, the file's layers becoming its sub-layers.
//
// The file is read twice: once to check every line, and only when all of
// it converts, once more to create the objects. A damaged file therefore
// changes nothing: the drawing, its layers and its modified state stay as
// they were, and the message names the record in which reading stopped.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

enum class Mbaergebnis {
    gelesen,   // read to its end
    keinmba,   // the first line is not "MB": nothing read, nothing reported
    fehlerhaft, // a line that does not convert or a limit broken: nothing read, reported
    verworfen, // "Alles verwerfen": what was read stays, the caller decides
};

struct Mbabericht
{
    Mbaergebnis ergebnis = Mbaergebnis::gelesen;
    // The record letter in which reading stopped (empty in the header).
    QString codefeld;
    // Objects created, and groups the file left open (closed by the reader).
    int32_t objekte = 0;
    int32_t offenegruppen = 0;
};

// Reads the named file. A file that cannot be opened is reported like a
// damaged one.
Mbabericht ReadMbaDrawing(const QString &dateiname);

// Reads the bytes of an MBA file; name gives the import layer's name in the
// inserting mode, ordner the folder in which the pictures of "I" records
// are looked for (empty: none are read).
Mbabericht mbazeichnunglesen(const QByteArray &daten, const QString &name, const QString &ordner);

// The message of a damaged file: the system text and " CodeFeld: " with the
// record letter.
QString mbafehlermeldung(const QString &codefeld);

// Files larger than this are refused before they are read.
constexpr qint64 mbadateimaximum = qint64(1) << 30;
