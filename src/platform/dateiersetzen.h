// Writing a whole file so that a failure never destroys the old one: the
// bytes go to a temporary file beside the target, which is renamed over the
// target only when everything was written (QSaveFile, with the write
// checked before the rename).
#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file by the bytes, creating its folder when missing. False
// when anything failed; the old file is then as it was.
bool dateiersetzen(const QString &pfad, const QByteArray &inhalt);
