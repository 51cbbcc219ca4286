// Writing a parts list: the table (row 0 the headers, then one row per
// entry, twelve cells each) as an HTML page or as semicolon-separated text,
// one byte per character (Windows-1252) with CR LF line ends. Only the
// columns whose header is not empty are written. The file is replaced whole
// or not at all.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

using Stuecklistentabelle = std::vector<QStringList>;

enum class Stuecklistenformat { html = 1, csv = 2 };

// The file name fitted to the format: an extension ".htm" (".csv") in any
// case stays, a name without extension gets ".htm" (".csv"), any other
// extension is replaced.
QString stuecklistendateiname(const QString &name, Stuecklistenformat format);

// The page. Cell texts and the drawing name are escaped for HTML; a
// character the code page cannot hold becomes a numeric character reference.
QString stuecklistehtml(const Stuecklistentabelle &tabelle, const QString &zeichnungsname);
// The text: the cells of a row joined by ";"; a cell holding ";", a quote
// or a line break is put in quotes, its quotes doubled.
QString stuecklistecsv(const Stuecklistentabelle &tabelle);

struct Stuecklistenergebnis
{
    bool geschrieben = false;
    QString fehler;   // German message when nothing was written
    QString hinweis;  // German note on characters written as "?"
};

// Writes the table to the file (the name as given). A target that cannot be
// written (write-protected, a folder, a missing folder) leaves any old file
// as it was.
Stuecklistenergebnis stuecklisteschreiben(const QString &datei, Stuecklistenformat format,
                                          const Stuecklistentabelle &tabelle, const QString &zeichnungsname);
