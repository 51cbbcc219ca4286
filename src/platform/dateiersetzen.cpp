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
    if (datei.write(inhalt) != inhalt.size()) {
        datei.cancelWriting();
        return false;
    }
    return dateiabschliessen(datei);
}

bool dateiabschliessen(QSaveFile &datei)
{
    if (!datei.isOpen())
        return false;
    if (!datei.flush() || datei.error() != QFileDevice::NoError) {
        datei.cancelWriting();
        datei.commit(); // discards the temporary file
        return false;
    }
    return datei.commit();
}
