#include "platform/dateiersetzen.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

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
