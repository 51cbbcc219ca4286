// A run of this test program as a child process, for what only a second
// process shows: a run that is killed with SIGKILL and what it leaves
// behind. The child runs one test, which does its part only when it is given
// a task (kindauftrag() is empty in an ordinary run, and the test skips),
// names what it made on a line of its output and waits to be killed.
#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <cstdio>
#include <gtest/gtest.h>
#include <unistd.h>

// The task the parent gave the child; empty in an ordinary run.
inline QString kindauftrag()
{
    return qEnvironmentVariable("ZERAVIN_KINDAUFTRAG");
}

// In the child: one line to the parent.
inline void kindmelden(const QString &zeile)
{
    std::printf("\n%s\n", zeile.toLocal8Bit().constData());
    std::fflush(stdout);
}

// In the child: waits for the parent's SIGKILL.
[[noreturn]] inline void kindwarten()
{
    for (;;)
        ::pause();
}

class Kindprozess
{
public:
    // Starts the test program with only the test 'test' ("Suite.Name") and
    // the task; the sharding of the parent's run is not handed on.
    Kindprozess(const char *test, const QString &auftrag)
    {
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
        umgebung.remove(QStringLiteral("GTEST_SHARD_INDEX"));
        umgebung.insert(QStringLiteral("ZERAVIN_KINDAUFTRAG"), auftrag);
        prozess_.setProcessEnvironment(umgebung);
        prozess_.setProcessChannelMode(QProcess::SeparateChannels);
        prozess_.start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--gtest_filter=") + QString::fromLatin1(test)});
    }
    ~Kindprozess()
    {
        if (prozess_.state() != QProcess::NotRunning) {
            prozess_.kill();
            prozess_.waitForFinished(30000);
        }
    }
    Kindprozess(const Kindprozess &) = delete;
    Kindprozess &operator=(const Kindprozess &) = delete;

    // Waits for the child's line that starts with 'anfang' (and a blank) and
    // returns the rest; empty when the child ended or said nothing of the
    // kind within the time (its output goes to the failure message).
    QString zeile(const QString &anfang, int ms = 300000)
    {
        const QString kopf = anfang + QLatin1Char(' ');
        for (;;) {
            while (prozess_.canReadLine()) {
                const QString gelesen = QString::fromLocal8Bit(prozess_.readLine()).trimmed();
                ausgabe_ += gelesen + QLatin1Char('\n');
                if (gelesen.startsWith(kopf))
                    return gelesen.mid(kopf.size());
            }
            if (prozess_.state() == QProcess::NotRunning || !prozess_.waitForReadyRead(ms)) {
                ADD_FAILURE() << "Das Kind meldete kein " << anfang.toStdString() << ":\n"
                              << ausgabe_.toStdString() << prozess_.readAllStandardError().toStdString();
                return QString();
            }
        }
    }
    // Kills the child with SIGKILL; true when it ended by that signal.
    bool toeten()
    {
        prozess_.kill();
        return prozess_.waitForFinished(30000) && prozess_.exitStatus() == QProcess::CrashExit;
    }
    bool laeuft() const { return prozess_.state() == QProcess::Running; }

private:
    QProcess prozess_;
    QString ausgabe_;
};
