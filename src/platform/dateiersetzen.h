// Writing a whole file so that a failure never destroys the old one: the
// bytes go to a temporary file beside the target, which is renamed over the
// target only when everything was written (QSaveFile, with the write
// checked before the rename).
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QFileDevice;
class QIODevice;
class QSaveFile;

// Replaces the file by the bytes, creating its folder when missing. False
// when anything failed; the old file is then as it was.
bool dateiersetzen(const QString &pfad, const QByteArray &inhalt);

// Ends a write through a QSaveFile opened and written by the caller: the
// buffered rest is written out and checked before the temporary file is
// renamed over the target, since QSaveFile::commit() alone renames a file
// whose last buffered write failed (a full disk, a size limit) as if it
// were complete. False when anything failed; the old file is then as it
// was and the temporary file gone. A file in the private temporary folder
// is readable and writable by its owner alone (0600).
bool dateiabschliessen(QSaveFile &datei);

// Gives an open file (for a QSaveFile: its temporary file, before it takes
// the target's place) the permissions of another file, so that a copy of a
// private file is no less private than the file itself. Nothing happens when
// 'vorbild' does not exist. False when the permissions could not be set.
bool rechteuebernehmen(QFileDevice &datei, const QString &vorbild);

// The streaming form: a file written piece by piece through its device,
// which becomes the target only with abschliessen() and only when every
// write succeeded. Until then, and whenever it fails, the target is as it
// was; a Dateiersetzung given up (destroyed without abschliessen) leaves
// no temporary file behind. The folder is created when missing.
class Dateiersetzung
{
public:
    explicit Dateiersetzung(const QString &pfad);
    ~Dateiersetzung();
    Dateiersetzung(const Dateiersetzung &) = delete;
    Dateiersetzung &operator=(const Dateiersetzung &) = delete;

    // False when the temporary file could not be created.
    bool offen() const;
    // The device to write to (valid while open).
    QIODevice &geraet();
    // Ends the write: false when anything failed.
    bool abschliessen();

private:
    std::unique_ptr<QSaveFile> datei_;
    bool offen_ = false;
};
