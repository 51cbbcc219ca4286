// SIGTERM and SIGHUP sent to the program, in a child process that runs the
// real main window's message loop: a modified drawing is in the emergency
// save, which opens with every object; an unchanged one leaves none. The
// child ends with 128 + the signal's number.
#include <QDir>
#include <QFile>
#include <QTimer>
#include <csignal>
#include <cstdlib>
#include <unistd.h>

#include "files/plandatei.h"
#include "gemeinsam/zeichnungsbau.h"
#include "kernel/speicher/undo.h"
#include "platform/ordner.h"
#include "shell/dateien/neuezeichnung.h"
#include "startumgebung.h"

namespace beendensignal_test {

class Beendensignal : public Gemeinsamesfenster
{
protected:
    // The folder of the parent's test, also in the child (which runs the
    // test again from its start, with a folder of its own).
    QString planordner()
    {
        static const char *name = "ZERAVIN_SIGNALTEST_ORDNER";
        if (!qEnvironmentVariableIsSet(name))
            qputenv(name, QFile::encodeName(ordner.path()));
        return QFile::decodeName(qgetenv(name));
    }
};

// In the child: the window shown with a drawing of three lines named after
// a plan in the folder, modified or not; the signal is sent from inside the
// message loop, as it arrives from outside.
[[noreturn]] void kindlaeuft(TFenster &fenster, const QString &plan, bool geaendert, int signal)
{
    fenster.show();
    neuezeichnunganlegen();
    global.zoomfaktor = 1.0;
    undoschrittanlegen();
    for (int i = 0; i < 3; ++i)
        Zeichnungsbau::linie({10, 10.0 + 10 * i}, {90, 10.0 + 10 * i});
    plandatei.speicherdateiname = plan;
    speicher.geaendert = geaendert ? 1 : 0;
    QTimer::singleShot(0, [signal] { ::kill(::getpid(), signal); });
    // The code the message loop ends with is the process's. The test's own
    // objects are not torn down in the child; its private temporary folder
    // goes as the program's goes at its end.
    const int ergebnis = QApplication::exec();
    QDir(tempordner()).removeRecursively();
    std::_Exit(ergebnis);
}

TEST_F(Beendensignal, GeaenderteZeichnungLandetInDerNotsicherung)
{
    const struct
    {
        int signal;
        bool geaendert;
    } faelle[] = {{SIGTERM, true}, {SIGHUP, true}, {SIGTERM, false}};
    // A folder per case. The child runs the test from its start up to its
    // own case, so every check waits until all children have ended.
    const auto fallordner = [this](int fall) {
        const QString pfad = QDir(planordner()).filePath(QString::number(fall));
        QDir().mkpath(pfad);
        return pfad;
    };
    for (int fall = 0; fall < 3; ++fall) {
        const auto &f = faelle[fall];
        SCOPED_TRACE(fall);
        const QString plan = QDir(fallordner(fall)).filePath(QStringLiteral("Haus.ZEZ"));
        EXPECT_EXIT(kindlaeuft(*fenster, plan, f.geaendert, f.signal), ::testing::ExitedWithCode(128 + f.signal),
                    "");
    }
    for (int fall = 0; fall < 3; ++fall) {
        const auto &f = faelle[fall];
        SCOPED_TRACE(fall);
        const QString notsicherung = QDir(fallordner(fall)).filePath(QStringLiteral("Notsicherung.zez"));
        ASSERT_EQ(QFile::exists(notsicherung), f.geaendert);
        if (!f.geaendert)
            continue;
        // The emergency save opens with the drawing as it was.
        neuezeichnunganlegen();
        pladateilesen(notsicherung);
        EXPECT_EQ(plandatei.ladenverworfen, 0);
        EXPECT_TRUE(plandatei.teilgelesen.isEmpty());
        ASSERT_EQ(Zeichnungsbau::zeichnung().size(), 3u);
        EXPECT_EQ(Zeichnungsbau::strecke(3), (Strecke{{10, 30}, {90, 30}}));
    }
}

} // namespace beendensignal_test
