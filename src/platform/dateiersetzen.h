// Writing a whole file so that a failure never destroys the old one: the
// bytes go to a temporary file beside the target, which is renamed over the
// target only when everything was written (QSaveFile, with the write
// checked before the rename).
#pragma once

#include <QByteArray>
#include <QString>

class QSaveFile;

// Replaces the file by the bytes, creating its folder when missing. False
// when anything failed; the old file is then as it was.
bool dateiersetzen(const QString &pfad, const QByteArray &inhalt);

// Ends a write through a QSaveFile opened and written by the caller: the
// buffered rest is written out and checked before the temporary file is
// renamed over the target, since QSaveFile::commit() alone renames a file
// whose last buffered write failed (a full disk, a size limit) as if it
// were complete. False when anything failed; the old file is then as it
// was and the temporary file gone.
bool dateiabschliessen(QSaveFile &datei);
