// Replacing a file so that a failed write never destroys the old one, also
// when the failure comes only with the last buffered bytes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <functional>

#include "gemeinsam/dateigrenze.h"
#include "platform/dateiersetzen.h"

namespace {

QByteArray lesen(const QString &pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// The two ways in: the whole content at once, and a file the caller writes
// piece by piece and then ends.
using Schreiber = std::function<bool(const QString &, const QByteArray &)>;
const struct
{
    const char *name;
    Schreiber schreiben;
} schreiber[] = {
    {"dateiersetzen", [](const QString &pfad, const QByteArray &inhalt) { return dateiersetzen(pfad, inhalt); }},
    {"dateiabschliessen",
     [](const QString &pfad, const QByteArray &inhalt) {
         QSaveFile datei(pfad);
         if (!datei.open(QIODevice::WriteOnly))
             return false;
         for (qsizetype i = 0; i < inhalt.size(); i += 7)
             datei.write(inhalt.mid(i, 7));
         return dateiabschliessen(datei);
     }},
};

TEST(Dateiersetzen, VolleFestplatteLaesstDieAlteDateiGanz)
{
    for (const auto &s : schreiber) {
        SCOPED_TRACE(s.name);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("ziel.dat"));
        ASSERT_TRUE(s.schreiben(pfad, QByteArray("alt")));
        // 100 bytes behind a limit of 50: all of them sit in the buffer
        // until the end, where the write fails.
        bool geschrieben = true;
        {
            const Dateigrenze grenze(50);
            geschrieben = s.schreiben(pfad, QByteArray(100, 'x'));
        }
        EXPECT_FALSE(geschrieben);
        EXPECT_EQ(lesen(pfad), QByteArray("alt"));
        EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{QStringLiteral("ziel.dat")});
        // Without the limit the same bytes replace it.
        EXPECT_TRUE(s.schreiben(pfad, QByteArray(100, 'x')));
        EXPECT_EQ(lesen(pfad), QByteArray(100, 'x'));
    }
}

TEST(Dateiersetzen, UngeoeffneteDateiWirdNichtAbgeschlossen)
{
    QTemporaryDir ordner;
    QSaveFile datei(ordner.filePath(QStringLiteral("nie.dat")));
    EXPECT_FALSE(dateiabschliessen(datei));
    EXPECT_TRUE(QDir(ordner.path()).entryList(QDir::Files).isEmpty());
}

} // namespace
