// Common entry of every test program: the program's own application object,
// headless, settings and data folders of its own, and message boxes answered
// by script.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/meldung.h"
#include "shell/fenster/anwendung.h"

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir heim;
    qputenv("XDG_CONFIG_HOME", (heim.path() + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (heim.path() + "/data").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (heim.path() + "/cache").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", (heim.path() + "/run").toLocal8Bit());
    // Temporary files and the program's private folders stay inside too: the
    // removal of folders that killed runs left behind looks only there.
    QDir().mkpath(heim.path() + "/tmp");
    qputenv("TMPDIR", (heim.path() + "/tmp").toLocal8Bit());
    TAnwendung app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // No test may block on a message box: answer every unscripted one with its first button.
    Meldungsskript standardantworten;
    return RUN_ALL_TESTS();
}
