#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/ordner.h"

namespace {

class OrdnerTest : public ::testing::Test
{
protected:
    void SetUp() override { ordnerzustand = TOrdnerzustand{}; }
    void TearDown() override { ordnerzustand = TOrdnerzustand{}; }
};

void dateianlegen(const QString &pfad)
{
    QDir().mkpath(QFileInfo(pfad).path());
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly)) << pfad.toStdString();
    datei.write("x");
}

} // namespace

TEST_F(OrdnerTest, BenutzerordnerLiegenUnterXdgUndWerdenAngelegt)
{
    struct Fall
    {
        const char *variable;
        QString (*ordner)();
    };
    for (const Fall &fall : {Fall{"XDG_CONFIG_HOME", konfigurationsordner}, Fall{"XDG_DATA_HOME", datenordner}}) {
        SCOPED_TRACE(fall.variable);
        const QString erwartet = QDir::cleanPath(qEnvironmentVariable(fall.variable) + "/zeravin");
        QDir(erwartet).removeRecursively();
        EXPECT_EQ(fall.ordner(), erwartet);
        EXPECT_TRUE(QFileInfo(erwartet).isDir());
    }
}

TEST_F(OrdnerTest, SchalterIWaehltDenKonfigurationsordner)
{
    QTemporaryDir basis;
    const QString gewaehlt = basis.path() + "/ini/ordner";
    konfigurationsordnersetzen(gewaehlt + "/");
    EXPECT_EQ(konfigurationsordner(), gewaehlt);
    EXPECT_TRUE(QFileInfo(gewaehlt).isDir());

    konfigurationsordnersetzen(QString());
    EXPECT_EQ(konfigurationsordner(), QDir::cleanPath(qEnvironmentVariable("XDG_CONFIG_HOME") + "/zeravin"));
}

TEST_F(OrdnerTest, TempordnerIstPrivatUndBleibtImLauf)
{
    const QString temp = tempordner();
    ASSERT_FALSE(temp.isEmpty());
    struct stat info{};
    ASSERT_EQ(stat(temp.toLocal8Bit().constData(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    EXPECT_EQ(info.st_uid, getuid());
    EXPECT_TRUE(temp.startsWith(QDir::tempPath() + "/"));
    EXPECT_NE(temp, QDir::tempPath() + "/zeravin");
    EXPECT_EQ(tempordner(), temp);

    // Removed behind the program's back: a new private folder is made.
    QDir(temp).removeRecursively();
    const QString neu = tempordner();
    EXPECT_TRUE(QFileInfo(neu).isDir());
}

TEST_F(OrdnerTest, ProgrammdatenAusDemQuellbaumOhneInstallation)
{
    EXPECT_EQ(programmdatenordner(), QDir::cleanPath(ZERAVIN_QUELLDATEN));
}

TEST_F(OrdnerTest, BenutzernameIstDerAnmeldename)
{
    const QString name = benutzername();
    EXPECT_FALSE(name.isEmpty());
    EXPECT_FALSE(name.contains('/'));
}

TEST_F(OrdnerTest, DateiSuchenOhneGrossKleinMitBackslash)
{
    QTemporaryDir basis;
    const QString ordner = basis.path() + "/daten";
    dateianlegen(ordner + "/Schraffur/Beton.ZSC");
    dateianlegen(ordner + "/Linien.ini");
    dateianlegen(ordner + "/Gross.txt");
    dateianlegen(ordner + "/gross.txt");
    dateianlegen(ordner + "/Ünter/Änderung.dat");
    dateianlegen(basis.path() + "/geheim.ini");

    struct Fall
    {
        const char *name;
        QString erwartet; // relative to the folder; empty: refused or not found
    };
    const Fall faelle[] = {
        {"Linien.ini", "Linien.ini"},
        {"LINIEN.INI", "Linien.ini"},
        {"schraffur\\beton.zsc", "Schraffur/Beton.ZSC"},
        {"SCHRAFFUR/BETON.zsc", "Schraffur/Beton.ZSC"},
        {".\\Schraffur\\\\Beton.zsc", "Schraffur/Beton.ZSC"},
        {"ünter\\änderung.DAT", "Ünter/Änderung.dat"},
        {"schraffur", "Schraffur"},
        {"gross.txt", "gross.txt"},
        {"Gross.txt", "Gross.txt"},
        {"GROSS.TXT", "Gross.txt"},
        {"fehlt.ini", ""},
        {"Linien.ini\\mehr", ""},
        {"", ""},
        {".", ""},
        // Names that would leave the folder.
        {"..\\geheim.ini", ""},
        {"../geheim.ini", ""},
        {"Schraffur/../../geheim.ini", ""},
        {"Schraffur/../Linien.ini", ""},
        {"/etc/passwd", ""},
        {"\\\\server\\daten\\Linien.ini", ""},
        {"C:\\Linien.ini", ""},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QString gefunden = dateiimordnersuchen(ordner, QString::fromUtf8(fall.name));
        EXPECT_EQ(gefunden, fall.erwartet.isEmpty() ? QString() : ordner + "/" + fall.erwartet);
    }
}

TEST_F(OrdnerTest, DateiSuchenInFehlendemOrdner)
{
    QTemporaryDir basis;
    EXPECT_EQ(dateiimordnersuchen(basis.path() + "/fehlt", "a.ini"), QString());
    EXPECT_EQ(dateiimordnersuchen(QString(), "a.ini"), QString());
}
