#include "platform/ordner.h"

#include "platform/zustandsanmeldung.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <pwd.h>
#include <unistd.h>
#include <vector>

TOrdnerzustand ordnerzustand;
static const Zustandsanmeldung ordnerzustandanmeldung(ordnerzustand);

namespace {

const QString programmname = QStringLiteral("zeravin");

// Creates the folder when missing; returns it cleaned and without trailing "/".
QString ordnersicherstellen(const QString &pfad)
{
    const QString sauber = QDir::cleanPath(pfad);
    QDir().mkpath(sauber);
    return sauber;
}

// The private temporary folder of this run; removed by its destructor at exit.
std::unique_ptr<QTemporaryDir> &temporaererordner()
{
    static std::unique_ptr<QTemporaryDir> ordner;
    return ordner;
}

// Creates a private folder below 'basis' (mode 0700, unique name); null on failure.
std::unique_ptr<QTemporaryDir> privatenordneranlegen(const QString &basis)
{
    auto neu = std::make_unique<QTemporaryDir>(QDir::cleanPath(basis) + "/" + programmname + "-XXXXXX");
    if (!neu->isValid())
        return nullptr;
    QFile::setPermissions(neu->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return neu;
}

bool laufwerksbuchstabe(const QString &name)
{
    return name.size() >= 2 && name[1] == QLatin1Char(':') && name[0].isLetter();
}

// The entry of 'ordner' whose name equals 'teil' ignoring case; an exact match
// wins, otherwise the first match in name order. Empty when none.
QString eintragsuchen(const QString &ordner, const QString &teil, bool nurordner)
{
    const QFileInfo genau(ordner + "/" + teil);
    if (genau.exists() && (!nurordner || genau.isDir()))
        return teil;
    QDir::Filters filter = QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    filter |= nurordner ? QDir::Dirs : QDir::AllEntries;
    const QStringList eintraege = QDir(ordner).entryList(filter, QDir::Name);
    for (const QString &eintrag : eintraege)
        if (eintrag.compare(teil, Qt::CaseInsensitive) == 0)
            return eintrag;
    return QString();
}

} // namespace

QString konfigurationsordner()
{
    if (!ordnerzustand.konfigurationsordner.isEmpty())
        return ordnersicherstellen(ordnerzustand.konfigurationsordner);
    return ordnersicherstellen(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/" +
                               programmname);
}

void konfigurationsordnersetzen(const QString &pfad)
{
    ordnerzustand.konfigurationsordner = pfad.isEmpty() ? QString() : QDir::cleanPath(QDir(pfad).absolutePath());
}

QString datenordner()
{
    return ordnersicherstellen(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/" +
                               programmname);
}

QString programmdatenordner()
{
    if (QCoreApplication::instance()) {
        const QString installiert =
            QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/" + programmname);
        if (QFileInfo(installiert).isDir())
            return installiert;
    }
    return QDir::cleanPath(QStringLiteral(ZERAVIN_QUELLDATEN));
}

QString tempordner()
{
    auto &ordner = temporaererordner();
    // Made again should something have removed it while the program runs.
    if (!ordner || !QFileInfo(ordner->path()).isDir()) {
        ordner = privatenordneranlegen(QDir::tempPath());
        if (!ordner)
            ordner = privatenordneranlegen(datenordner());
        if (!ordner)
            return QString();
    }
    return ordner->path();
}

bool imtempordner(const QString &datei)
{
    const auto &ordner = temporaererordner();
    if (!ordner || datei.isEmpty())
        return false;
    const QString basis = QDir::cleanPath(QFileInfo(ordner->path()).absoluteFilePath()) + QLatin1Char('/');
    return QDir::cleanPath(QFileInfo(datei).absoluteFilePath()).startsWith(basis);
}

QString benutzername()
{
    long groesse = sysconf(_SC_GETPW_R_SIZE_MAX);
    if (groesse <= 0)
        groesse = 16384;
    std::vector<char> puffer(static_cast<std::size_t>(groesse));
    passwd eintrag{};
    passwd *ergebnis = nullptr;
    if (getpwuid_r(getuid(), &eintrag, puffer.data(), puffer.size(), &ergebnis) == 0 && ergebnis &&
        ergebnis->pw_name && *ergebnis->pw_name)
        return QString::fromLocal8Bit(ergebnis->pw_name);
    for (const char *variable : {"USER", "LOGNAME"}) {
        const QString wert = qEnvironmentVariable(variable);
        if (!wert.isEmpty())
            return wert;
    }
    return QString();
}

QString dateiimordnersuchen(const QString &ordner, const QString &name)
{
    QString pfadname = name;
    pfadname.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (pfadname.isEmpty() || pfadname.startsWith(QLatin1Char('/')) || laufwerksbuchstabe(pfadname))
        return QString();

    QStringList teile;
    for (const QString &teil : pfadname.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (teil == QLatin1String("."))
            continue;
        if (teil == QLatin1String(".."))
            return QString();
        teile.append(teil);
    }
    if (teile.isEmpty() || ordner.isEmpty())
        return QString();

    QString pfad = QDir::cleanPath(ordner);
    if (!QFileInfo(pfad).isDir())
        return QString();
    for (qsizetype i = 0; i < teile.size(); ++i) {
        const QString gefunden = eintragsuchen(pfad, teile[i], i + 1 < teile.size());
        if (gefunden.isEmpty())
            return QString();
        pfad += "/" + gefunden;
    }
    return pfad;
}

namespace {

QString dateiimbaumsuchen(const QString &ordner, const QRegularExpression &muster, int tiefe)
{
    const QDir dir(ordner);
    const QFileInfoList eintraege =
        dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QFileInfo &e : eintraege)
        if (e.isFile() && muster.match(e.fileName()).hasMatch())
            return e.absoluteFilePath();
    // Symbolic links to folders are not followed: they could lead in circles.
    if (tiefe >= 64)
        return QString();
    for (const QFileInfo &e : eintraege)
        if (e.isDir() && !e.isSymLink()) {
            const QString gefunden = dateiimbaumsuchen(e.absoluteFilePath(), muster, tiefe + 1);
            if (!gefunden.isEmpty())
                return gefunden;
        }
    return QString();
}

} // namespace

QString dateiunterordnersuchen(const QString &ordner, const QString &name)
{
    QString pfadname = name;
    pfadname.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const qsizetype schnitt = pfadname.lastIndexOf(QLatin1Char('/'));
    const QString dateiname = pfadname.mid(schnitt + 1);
    if (dateiname.isEmpty() || ordner.isEmpty())
        return QString();
    QString start = QDir::cleanPath(ordner);
    if (schnitt > 0) {
        start = dateiimordnersuchen(start, pfadname.left(schnitt));
        if (start.isEmpty())
            return QString();
    } else if (pfadname.startsWith(QLatin1Char('/'))) {
        return QString();
    }
    if (!QFileInfo(start).isDir())
        return QString();
    const QRegularExpression muster(QRegularExpression::wildcardToRegularExpression(dateiname),
                                    QRegularExpression::CaseInsensitiveOption);
    return dateiimbaumsuchen(start, muster, 0);
}

bool dateinamesicher(const QString &name)
{
    if (name.isEmpty() || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u == u'/' || u == u'\\' || u == u':' || u < 0x20 || (u >= 0x7F && u <= 0x9F))
            return false;
    }
    return true;
}
