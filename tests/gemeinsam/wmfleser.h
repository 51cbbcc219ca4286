// libwmf's wmf2gd, an independent metafile reader, draws a metafile into a
// PNG, which the tests read back to compare its pixels with what was
// painted. wmf2gd maps the extent of what is drawn (not the placeable
// header's frame) onto the picture, so a test marks the frame's corners
// with drawn pixels of its own.
#pragma once

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <optional>

inline const QString wmf2gdprogramm = QStringLiteral("/usr/bin/wmf2gd");

// The metafile drawn by wmf2gd into a picture of breite × hoehe pixels;
// nothing when the reader fails.
inline std::optional<QImage> wmfvonlibwmf(const QByteArray &wmf, int breite, int hoehe)
{
    QTemporaryDir ordner;
    if (!ordner.isValid())
        return std::nullopt;
    const QString ein = ordner.filePath(QStringLiteral("bild.wmf")), aus = ordner.filePath(QStringLiteral("bild.png"));
    QFile datei(ein);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(wmf) != wmf.size())
        return std::nullopt;
    datei.close();
    QProcess leser;
    leser.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    leser.start(wmf2gdprogramm, {QStringLiteral("-t"), QStringLiteral("png"), QStringLiteral("--maxwidth=%1").arg(breite),
                                 QStringLiteral("--maxheight=%1").arg(hoehe), QStringLiteral("--maxsize"),
                                 QStringLiteral("-o"), aus, ein});
    if (!leser.waitForFinished(120000) || leser.exitStatus() != QProcess::NormalExit || leser.exitCode() != 0)
        return std::nullopt;
    QImage bild(aus);
    if (bild.isNull())
        return std::nullopt;
    return bild.convertToFormat(QImage::Format_RGB32);
}
