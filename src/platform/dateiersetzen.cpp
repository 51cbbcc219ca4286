#include "platform/dateiersetzen.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/ordner.h"

bool dateiersetzen(const QString &pfad, const QByteArray &inhalt)
{
    Dateiersetzung datei(pfad);
    if (!datei.offen() || datei.geraet().write(inhalt) != inhalt.size())
        return false;
    return datei.abschliessen();
}

Dateiersetzung::Dateiersetzung(const QString &pfad)
{
    if (pfad.isEmpty())
        return;
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    datei_ = std::make_unique<QSaveFile>(pfad);
    offen_ = datei_->open(QIODevice::WriteOnly);
}

Dateiersetzung::~Dateiersetzung()
{
    if (offen_) {
        datei_->cancelWriting();
        datei_->commit(); // discards the temporary file
    }
}

bool Dateiersetzung::offen() const
{
    return offen_;
}

QIODevice &Dateiersetzung::geraet()
{
    return *datei_;
}

bool Dateiersetzung::abschliessen()
{
    if (!offen_)
        return false;
    offen_ = false;
    return dateiabschliessen(*datei_);
}

bool rechteuebernehmen(QFileDevice &datei, const QString &vorbild)
{
    const QFileInfo info(vorbild);
    if (vorbild.isEmpty() || !info.exists())
        return true;
    return datei.setPermissions(info.permissions());
}

bool dateiabschliessen(QSaveFile &datei)
{
    if (!datei.isOpen())
        return false;
    // The temporary files of this run are nobody else's business; the
    // permissions go on the temporary file, so no moment shows the target
    // to others.
    if (imtempordner(datei.fileName()))
        datei.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!datei.flush() || datei.error() != QFileDevice::NoError) {
        datei.cancelWriting();
        datei.commit(); // discards the temporary file
        return false;
    }
    return datei.commit();
}
