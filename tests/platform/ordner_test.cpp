/*
 * Tests the functions that supply the program's folders and search files in them without regard to
 * case. The fixture resets the global ordnerzustand around its tests, so what one leaves there
 * does not reach the next. The clean-up of leftover folders needs runs that died: a Lauf starts a
 * child process on the test TempordnerKind, reads back the folder that child made and can kill it,
 * and the parent then calls the clean-up and checks how many folders it removed.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "gemeinsam/kindprozess.h"
#include "platform/ordner.h"

namespace {

class OrdnerTest : public ::testing::Test
{
protected:
    void SetUp() override { ordnerzustand = TOrdnerzustand{}; }
    void TearDown() override { ordnerzustand = TOrdnerzustand{}; }
};

// Creates the file with its parent folders and one byte of content. A failed ASSERT_TRUE in a
// helper returns from the helper only: the calling test is marked as failed but runs on.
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
        // Both variables have to be set for the test run: an unset one reads as an empty string,
        // and the expected path would be /zeravin.
        const QString erwartet = QDir::cleanPath(qEnvironmentVariable(fall.variable) + "/zeravin");
        // Deleted first, so that the isDir check below can only succeed if the call itself made
        // the folder.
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
    // The test has to stop on an empty path: QDir would take it for the current directory, which
    // removeRecursively further down would then delete.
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
    // The two names differ only in case, so the test needs a file system that tells them apart.
    dateianlegen(ordner + "/Gross.txt");
    dateianlegen(ordner + "/gross.txt");
    dateianlegen(ordner + "/Ünter/Änderung.dat");
    // This file exists one level above the searched folder, so the cases with .. cannot pass
    // merely because there is nothing to find.
    dateianlegen(basis.path() + "/geheim.ini");

    struct Fall
    {
        const char *name;
        QString erwartet; // relative to the folder; empty: refused or not found
    };
    // An exact match wins: gross.txt and Gross.txt each find themselves. GROSS.TXT fits neither
    // exactly and must give Gross.txt, whose capital G sorts before the small g. Folders are found
    // as well as files, but a path that goes on below a file finds nothing. A .. is refused even
    // where the path would end inside the folder, as in Schraffur/../Linien.ini.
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

// --- Private folders that killed runs left behind ---------------------------------

// The child's part: its private temporary folder below the folder it is given.
TEST(TempordnerKind, LegtSeinenOrdnerAnUndWartet)
{
    // Without an order from a parent process, as in a normal run of the whole test program, there
    // is no folder to work in and the test skips itself.
    const QString basis = kindauftrag();
    if (basis.isEmpty())
        GTEST_SKIP() << "läuft nur als Kindprozess";
    // TMPDIR has to be set before the first tempordner call: QDir::tempPath reads it, and the
    // folder once made is kept for the rest of the run.
    qputenv("TMPDIR", QFile::encodeName(basis));
    const QString temp = tempordner();
    // Something of what a run keeps there, in a sub-folder too.
    dateianlegen(temp + "/zeclip.tmp");
    dateianlegen(temp + "/bilder/temp.png");
    // Reported only after the files are written, so a parent that has read this line can count on
    // zeclip.tmp and the sub-folder bilder.
    kindmelden("ORDNER " + temp);
    kindwarten();
}

namespace {

// A run of the program that made its private folder below 'basis'.
struct Lauf
{
    Kindprozess kind;
    QString ordner;
    explicit Lauf(const QString &basis) : kind("TempordnerKind.LegtSeinenOrdnerAnUndWartet", basis)
    {
        ordner = kind.zeile("ORDNER");
    }
};

} // namespace

TEST_F(OrdnerTest, NurOrdnerGetoeteterLaeufeVerschwindenUndKeinLinkWirdVerfolgt)
{
    QTemporaryDir basis;
    QTemporaryDir draussen;
    ASSERT_TRUE(basis.isValid() && draussen.isValid());
    const QString b = basis.path();
    dateianlegen(draussen.path() + "/wichtig.txt");

    Lauf getoetet(b), offen(b), lebendig(b), verlinkt(b);
    for (const Lauf *l : {&getoetet, &offen, &lebendig, &verlinkt})
        ASSERT_FALSE(l->ordner.isEmpty());
    for (Lauf *l : {&getoetet, &offen, &verlinkt})
        ASSERT_TRUE(l->kind.toeten());
    // Links inside a leftover are removed, never followed.
    ASSERT_TRUE(QFile::link(draussen.path(), getoetet.ordner + "/ordnerlink"));
    ASSERT_TRUE(QFile::link(draussen.path() + "/wichtig.txt", getoetet.ordner + "/bilder/dateilink"));
    // A leftover that is not private any more is not taken for one of ours.
    ASSERT_TRUE(QFile::setPermissions(offen.ordner, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                        QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                        QFileDevice::ExeOther));
    // A link that carries the folders' name, to a leftover elsewhere.
    const QString ziel = draussen.path() + "/verschoben";
    ASSERT_TRUE(QDir().rename(verlinkt.ordner, ziel));
    ASSERT_TRUE(QFile::link(ziel, verlinkt.ordner));
    // Folders of the name that the program did not make, or whose mark is not its own.
    const QString ohnemarke = b + "/zeravin-ohneMk";
    const QString fremdemarke = b + "/zeravin-fremdM";
    for (const QString &o : {ohnemarke, fremdemarke}) {
        ASSERT_TRUE(QDir().mkpath(o));
        // Mode 0700 like a real one, so that the permissions cannot be what saves these two
        // folders: only the mark decides.
        ASSERT_TRUE(QFile::setPermissions(o, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }
    {
        // The inner block closes the file, so the mark is written out before the clean-up runs.
        QFile marke(fremdemarke + "/.sitzung");
        ASSERT_TRUE(marke.open(QIODevice::WriteOnly));
        marke.write("anderes 1 1\n");
    }

    // Six entries lie below b: four from the runs, one of them now a link, and the two made by
    // hand. Only getoetet is dead, private, correctly marked and a real folder at once.
    EXPECT_EQ(verwaistetempordnerentfernen(b), 1);
    const struct
    {
        const char *fall;
        QString ordner;
        bool bleibt;
    } faelle[] = {
        {"getötet", getoetet.ordner, false},
        {"getötet, nicht privat", offen.ordner, true},
        {"läuft noch", lebendig.ordner, true},
        {"Link auf einen getöteten", verlinkt.ordner, true},
        {"Ziel des Links", ziel + "/zeclip.tmp", true},
        {"ohne Marke", ohnemarke, true},
        {"fremde Marke", fremdemarke + "/.sitzung", true},
        {"hinter einem Link im Ordner", draussen.path() + "/wichtig.txt", true},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        // exists follows a link and is false when the target is gone; isSymLink makes a link count
        // as present on its own.
        EXPECT_EQ(QFileInfo(f.ordner).exists() || QFileInfo(f.ordner).isSymLink(), f.bleibt);
    }
    EXPECT_TRUE(QFileInfo(ziel).isDir()) << "the link's target is left alone";

    // Once the running one is killed and the other made private again,
    // the next start removes both.
    ASSERT_TRUE(lebendig.kind.toeten());
    ASSERT_TRUE(QFile::setPermissions(offen.ordner, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                        QFileDevice::ExeOwner));
    EXPECT_EQ(verwaistetempordnerentfernen(b), 2);
    EXPECT_FALSE(QFileInfo::exists(lebendig.ordner));
    EXPECT_FALSE(QFileInfo::exists(offen.ordner));
}

TEST_F(OrdnerTest, DerEigeneTempordnerBleibt)
{
    const QString temp = tempordner();
    ASSERT_FALSE(temp.isEmpty());
    verwaistetempordnerentfernen();
    EXPECT_TRUE(QFileInfo(temp).isDir());
    // The run's own folder carries the mark .sitzung too; it stays because the process that made
    // it is still alive.
    EXPECT_TRUE(QFileInfo(temp + "/.sitzung").isFile());
}
