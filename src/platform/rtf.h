// Rich text (RTF) for the flow-text editor: Qt reads and writes no RTF, so the
// subset the editor produces is written and read here.
//
// Per character: bold, italic, underline, strike-out, text colour, background
// colour, superscript and subscript, font name and size; per paragraph the
// alignment (left, centred, right, justified). Tabs and line breaks within a
// paragraph (U+2028) survive. Text goes out in Windows-1252 (\'xx), characters
// the code page cannot hold as \uN with '?' as the fallback.
//
// The editor's style byte needs no control word of its own: each of its bits
// is one of the formats above, so the formats carry it through a file.
#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

// The whole document as an RTF file. A property a format does not set is not
// written, so reading gives it back unset.
QByteArray rtfschreiben(const QTextDocument &dokument);

// Replaces the document's content with the RTF text. Destinations other
// programs write (style sheet, document information, pictures, {\* ...}) are
// skipped, unknown control words ignored. Damaged input (unclosed groups,
// broken escapes) is read as far as it goes. False with a German message in
// 'fehler' when the bytes are no RTF or nest deeper than any editor writes;
// the document then stays as it was.
bool rtflesen(const QByteArray &rtf, QTextDocument &dokument, QString *fehler = nullptr);

// Deepest group nesting rtflesen accepts.
inline constexpr int rtfmaxtiefe = 200;
