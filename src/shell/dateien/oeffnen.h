// Opening drawings: by file name (recent files, command line) and through the
// open dialog with preview, the recent-file list, closing the drawing, and the
// commands of the file menu that replace the drawing.
//
// A file the program has no reader for, a missing or unreadable file and a
// file of another format are refused before anything is changed: a German
// message, the current drawing, its name and the recent list stay as they
// were. When the reader itself gives up (the user chose "Alles verwerfen"),
// the drawing that was open before is put back.
#pragma once

#include <QString>

class QWidget;

// Reads the drawing of a file name (zeichnungladen). Relative names are taken
// from the working folder. True when the drawing was replaced by the file.
bool zeichnungladen(const QString &dateiname);

// The open dispatch (OpenDrawing): runs the open dialog with preview and
// reads the chosen file; in plandatei.einfuegemodus the file is added to the
// current drawing. True when a file was read.
// A title and filter given replace the dialog's own for this call.
bool zeichnungoeffnendialog(QWidget *eltern, const QString &titel = QString(), const QString &filter = QString());

// "Zeichnung &öffnen..." (ffnen1Click): the save question, then the dialog.
void zeichnungoeffnen(QWidget *eltern);
// The recent-file items "Datei1" ... "Datei6" (Datei11Click ...): entry 0..5.
void zuletztoeffnen(int eintrag, QWidget *eltern);
// "Zeichnung sch&ließen" (PlanSchlieen1Click): ends with a new empty drawing
// unless the user keeps the modified one.
void zeichnungschliessen(QWidget *eltern);

// Records a file name at the top of global.dateiliste (ringspeicher): a name
// already listed (letter case ignored) moves to the front in the new spelling.
void ringspeicher(const QString &dateiname);

// The reader of an extension (upper case, with the dot).
enum class Zeichnungsleser { Plan, Sicherung, Dvg, Vvg, Keiner };
Zeichnungsleser leserfuer(const QString &endung);
