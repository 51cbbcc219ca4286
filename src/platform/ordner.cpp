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

#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <pwd.h>
#include <signal.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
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

// The session mark inside each private temporary folder: the process that
// made the folder holds a lock on it for its whole run and wrote its process
// number and start time into it. A later start tells by both whether the
// folder's process is gone.
const char *const sitzungsmarke = ".sitzung";
const char *const markenkennung = "zeravin";

// The start time of a process (clock ticks after boot, field 22 of its stat
// line); 0 when it cannot be read.
unsigned long long prozessstartzeit(pid_t pid)
{
    const std::string pfad = "/proc/" + std::to_string(pid) + "/stat";
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    char zeile[1024];
    const ssize_t n = ::read(fd, zeile, sizeof zeile - 1);
    ::close(fd);
    if (n <= 0)
        return 0;
    zeile[n] = '\0';
    // The name in parentheses may hold blanks: the fields count from its end.
    const char *p = std::strrchr(zeile, ')');
    if (!p)
        return 0;
    ++p;
    for (int feld = 3; feld < 22; ++feld) {
        p = std::strchr(p + 1, ' ');
        if (!p)
            return 0;
    }
    char *ende = nullptr;
    errno = 0;
    const unsigned long long zeit = std::strtoull(p + 1, &ende, 10);
    return errno == 0 && ende != p + 1 ? zeit : 0;
}

// The private temporary folder of this run and the lock of its session
// mark; the folder is removed at exit, then the lock let go.
struct Privatordner
{
    QTemporaryDir ordner;
    int sperre = -1;

    explicit Privatordner(const QString &vorlage) : ordner(vorlage) {}
    ~Privatordner()
    {
        ordner.remove();
        if (sperre >= 0)
            ::close(sperre);
    }
    Privatordner(const Privatordner &) = delete;
    Privatordner &operator=(const Privatordner &) = delete;
};

std::unique_ptr<Privatordner> &temporaererordner()
{
    static std::unique_ptr<Privatordner> ordner;
    return ordner;
}

// Creates a private folder below 'basis' (mode 0700, unique name) with its
// session mark, locked; null on failure.
std::unique_ptr<Privatordner> privatenordneranlegen(const QString &basis)
{
    auto neu = std::make_unique<Privatordner>(QDir::cleanPath(basis) + "/" + programmname + "-XXXXXX");
    if (!neu->ordner.isValid())
        return nullptr;
    QFile::setPermissions(neu->ordner.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray marke = QFile::encodeName(neu->ordner.path() + "/" + QLatin1String(sitzungsmarke));
    neu->sperre = ::open(marke.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (neu->sperre >= 0 && ::flock(neu->sperre, LOCK_EX) == 0) {
        const std::string text = std::string(markenkennung) + " " + std::to_string(::getpid()) + " " +
                                 std::to_string(prozessstartzeit(::getpid())) + "\n";
        // Should the write fail, the folder has no readable mark and is
        // never taken for a leftover: it only stays when the run is killed.
        [[maybe_unused]] const ssize_t geschrieben = ::write(neu->sperre, text.data(), text.size());
    }
    return neu;
}

// The names of the entries of the open folder fd (without "." and "..")
// that 'nehmen' accepts, at most 100,000; false when the folder could not
// be read or held more. fd stays open and at its place.
template <typename Auswahl> bool ordnernamen(int fd, std::vector<std::string> &namen, Auswahl nehmen)
{
    constexpr std::size_t hoechsteeintraege = 100000;
    const int kopie = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (kopie < 0)
        return false;
    DIR *liste = ::fdopendir(kopie);
    if (!liste) {
        ::close(kopie);
        return false;
    }
    bool vollstaendig = true;
    while (const dirent *eintrag = ::readdir(liste)) {
        if (std::strcmp(eintrag->d_name, ".") == 0 || std::strcmp(eintrag->d_name, "..") == 0 ||
            !nehmen(eintrag->d_name))
            continue;
        if (namen.size() >= hoechsteeintraege) {
            vollstaendig = false;
            break;
        }
        namen.emplace_back(eintrag->d_name);
    }
    ::closedir(liste);
    return vollstaendig;
}

// Removes everything below the open folder fd without following a symbolic
// link: each entry is looked at itself and sub-folders are opened only as
// folders, relative to their parent. False when something stayed.
bool ordnerinhaltentfernen(int fd, int tiefe)
{
    constexpr int hoechstetiefe = 32;
    if (tiefe > hoechstetiefe)
        return false;
    std::vector<std::string> namen;
    bool vollstaendig = ordnernamen(fd, namen, [](const char *) { return true; });
    for (const std::string &name : namen) {
        struct stat info{};
        if (::fstatat(fd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            vollstaendig = false;
            continue;
        }
        if (S_ISDIR(info.st_mode)) {
            const int unter = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (unter < 0) {
                vollstaendig = false;
                continue;
            }
            vollstaendig = ordnerinhaltentfernen(unter, tiefe + 1) && vollstaendig;
            ::close(unter);
            if (::unlinkat(fd, name.c_str(), AT_REMOVEDIR) != 0)
                vollstaendig = false;
        } else if (::unlinkat(fd, name.c_str(), 0) != 0) {
            vollstaendig = false;
        }
    }
    return vollstaendig;
}

// Whether the process that wrote the session mark is gone: the mark's lock
// is free (the caller holds it now) and its process number names no process,
// or a process started at another time.
bool markenprozessbeendet(int marke)
{
    char text[128] = {};
    const ssize_t n = ::pread(marke, text, sizeof text - 1, 0);
    if (n <= 0)
        return false;
    const std::string zeile(text, std::size_t(n));
    const std::string kennung = std::string(markenkennung) + " ";
    if (zeile.compare(0, kennung.size(), kennung) != 0)
        return false;
    const char *p = zeile.c_str() + kennung.size();
    char *ende = nullptr;
    errno = 0;
    const long long pid = std::strtoll(p, &ende, 10);
    if (errno != 0 || ende == p || *ende != ' ' || pid <= 0 || pid > INT_MAX)
        return false;
    p = ende + 1;
    errno = 0;
    const unsigned long long start = std::strtoull(p, &ende, 10);
    if (errno != 0 || ende == p)
        return false;
    if (pid_t(pid) == ::getpid())
        return false;
    if (::kill(pid_t(pid), 0) != 0)
        return errno == ESRCH;
    // The number belongs to a live process: a leftover only when that
    // process started at another time than the one that wrote the mark.
    const unsigned long long jetzt = prozessstartzeit(pid_t(pid));
    return start != 0 && jetzt != 0 && jetzt != start;
}

// Removes the folder 'name' below the open folder 'basis' when it is a
// private temporary folder of this program whose process is gone.
bool verwaisterordnerentfernen(int basis, const char *name)
{
    struct stat info{};
    if (::fstatat(basis, name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::geteuid() || (info.st_mode & 0077) != 0)
        return false;
    const int fd = ::openat(basis, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool entfernt = false;
    struct stat offen{};
    if (::fstat(fd, &offen) == 0 && offen.st_dev == info.st_dev && offen.st_ino == info.st_ino) {
        const int marke = ::openat(fd, sitzungsmarke, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        struct stat markeninfo{};
        if (marke >= 0 && ::fstat(marke, &markeninfo) == 0 && S_ISREG(markeninfo.st_mode) &&
            markeninfo.st_uid == ::geteuid() && ::flock(marke, LOCK_EX | LOCK_NB) == 0 &&
            markenprozessbeendet(marke)) {
            entfernt = ordnerinhaltentfernen(fd, 0) && ::unlinkat(basis, name, AT_REMOVEDIR) == 0;
        }
        if (marke >= 0)
            ::close(marke);
    }
    ::close(fd);
    return entfernt;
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
    if (!ordner || !QFileInfo(ordner->ordner.path()).isDir()) {
        ordner = privatenordneranlegen(QDir::tempPath());
        if (!ordner)
            ordner = privatenordneranlegen(datenordner());
        if (!ordner)
            return QString();
    }
    return ordner->ordner.path();
}

int verwaistetempordnerentfernen(const QString &basis)
{
    const QStringList basen = basis.isEmpty() ? QStringList{QDir::tempPath(), datenordner()} : QStringList{basis};
    const QByteArray anfang = (programmname + QLatin1Char('-')).toLatin1();
    int anzahl = 0;
    for (const QString &b : basen) {
        const int fd = ::open(QFile::encodeName(b).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            continue;
        std::vector<std::string> kandidaten;
        // The names QTemporaryDir gives: the prefix and six characters.
        ordnernamen(fd, kandidaten, [&anfang](const char *name) {
            return std::strlen(name) == std::size_t(anfang.size()) + 6 &&
                   std::strncmp(name, anfang.constData(), std::size_t(anfang.size())) == 0;
        });
        for (const std::string &name : kandidaten)
            anzahl += verwaisterordnerentfernen(fd, name.c_str());
        ::close(fd);
    }
    return anzahl;
}

bool imtempordner(const QString &datei)
{
    const auto &ordner = temporaererordner();
    if (!ordner || datei.isEmpty())
        return false;
    const QString basis = QDir::cleanPath(QFileInfo(ordner->ordner.path()).absoluteFilePath()) + QLatin1Char('/');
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
