// Starting programs and opening documents through QProcess with argument
// lists.
#include "platform/programmstart.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>

namespace {

struct Startplan
{
    QString programm;
    QStringList argumente;
};

// Decides what to run without running it: gestartet here only means that plan is filled and may be
// used.
Startergebnis planen(const QString &datei, const QString &parameter, Startplan &plan)
{
    const QFileInfo info(datei);
    if (datei.isEmpty() || !info.exists())
        return Startergebnis::nichtgefunden;
    // Directories usually carry the execute bit too; isFile sends them to the opener instead. Only
    // a program receives parameter, the opener gets just the path.
    if (info.isFile() && info.isExecutable()) {
        plan.programm = info.absoluteFilePath();
        plan.argumente = startparameter(parameter);
        return Startergebnis::gestartet;
    }
    plan.programm = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (plan.programm.isEmpty())
        return Startergebnis::keinprogramm;
    // The absolute path begins with a slash, so a file name starting with a dash cannot be read as
    // an option.
    plan.argumente = QStringList{info.absoluteFilePath()};
    return Startergebnis::gestartet;
}

// The planned process, started: it lives on its own and deletes itself when
// it has ended, also when nobody waits for it any more. nullptr, with the
// reason in geplant, when the plan fails.
QProcess *prozessstarten(const QString &datei, const QString &parameter, Startergebnis &geplant)
{
    Startplan plan;
    geplant = planen(datei, parameter, plan);
    if (geplant != Startergebnis::gestartet)
        return nullptr;
    // Owned by the application object, so the process object outlives the calling function.
    // deleteLater takes effect only once an event loop runs.
    auto *prozess = new QProcess(QCoreApplication::instance());
    prozess->setProgram(plan.programm);
    prozess->setArguments(plan.argumente);
    prozess->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(prozess, &QProcess::finished, prozess, &QObject::deleteLater);
    // finished is not emitted when the start fails, so that case needs its own deletion; after a
    // crash finished still comes.
    QObject::connect(prozess, &QProcess::errorOccurred, prozess, [prozess](QProcess::ProcessError fehler) {
        if (fehler == QProcess::FailedToStart)
            prozess->deleteLater();
    });
    prozess->start();
    return prozess;
}

} // namespace

QStringList startparameter(const QString &parameter)
{
    if (parameter.isEmpty() || parameter == QLatin1String(" "))
        return {};
    // For example, -a "b c" becomes the two arguments -a and b c.
    return QProcess::splitCommand(parameter);
}

Startergebnis dateistarten(const QString &datei, const QString &parameter)
{
    Startergebnis geplant = Startergebnis::gestartet;
    QProcess *prozess = prozessstarten(datei, parameter, geplant);
    if (!prozess)
        return geplant;
    // Blocks until the start succeeds or fails, at most for Qt's default timeout, but not until
    // the program ends.
    return prozess->waitForStarted() ? Startergebnis::gestartet : Startergebnis::fehlgeschlagen;
}

Startergebnis dateistartenundwarten(const QString &datei, const QString &parameter,
                                    const std::function<void()> &warten, const std::function<bool()> &abbrechen)
{
    Startergebnis geplant = Startergebnis::gestartet;
    QProcess *prozess = prozessstarten(datei, parameter, geplant);
    if (!prozess)
        return geplant;
    if (!prozess->waitForStarted())
        return Startergebnis::fehlgeschlagen;
    // The process deletes itself once it has ended; the guard notices.
    const QPointer<QProcess> laeuft(prozess);
    // warten may process events and so delete the process object, hence laeuft is tested again
    // before each use.
    while (laeuft && laeuft->state() != QProcess::NotRunning) {
        // Waits up to 20 ms, which sets the pace of the callbacks; false on timeout leads to
        // another round.
        if (laeuft->waitForFinished(20))
            break;
        if (warten)
            warten();
        if (abbrechen && abbrechen())
            return Startergebnis::abgebrochen;
    }
    // The exit code is not examined: a program that crashed after starting also yields gestartet.
    return Startergebnis::gestartet;
}
