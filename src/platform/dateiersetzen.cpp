#include "platform/dateiersetzen.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

bool dateiersetzen(const QString &pfad, const QByteArray &inhalt)
{
    if (pfad.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    // The buffer is written out here: commit() would rename a file whose
    // last write failed (a full disk, a size limit) as if it were complete.
    if (datei.write(inhalt) != inhalt.size() || !datei.flush() || datei.error() != QFileDevice::NoError) {
        datei.cancelWriting();
        return false;
    }
    return datei.commit();
}
