// Hatch patterns and their .ZSC files: the folder rule of a name, names that
// try to leave the hatch folders, writing and reading back under either
// decimal separator, the value lists, damaged files, the shipped default set
// and the import from the older table.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "gemeinsam/zustandstest.h"
#include "kernel/speicher/global.h"
#include "platform/zahlen.h"
#include "styles/schraffurmuster.h"

namespace schraffurmuster_test {
namespace {

// Takes hatch patterns from file bytes to TMBSchraffur and back. The fixture points the global
// folder paths into a temporary directory and sets this installation's code; the tests then lay
// down bytes or save a pattern, load it by name and compare its families and lines. The code after
// "()" in a name decides which folder is searched, so paths and code must be set before a call.
// The decimal separator is shared state as well and is put back after each test.
const QString kennzahl = QStringLiteral("12345678");

// 26 lines of a pattern with one active line in family 1 (spacing 2,50,
// direction 15) and pens 1..5 in family 2.
QByteArray musterdatei(const QByteArray &abstaende = "2,50;5,00;5,00;5,00;5,00;")
{
    // The first line is the scale, the second the directions of the six families. Four lines per
    // family follow: flags, spacings, line styles and pens, which makes 2 + 6 * 4 = 26.
    QByteArray d = "0\r\n15;45;90;135;30;60;\r\n";
    d += "1;0;0;0;0;\r\n" + abstaende + "\r\n0;0;0;0;0;\r\n3;0;0;0;0;\r\n";
    d += "0;0;0;0;0;\r\n5,00;5,00;5,00;5,00;5,00;\r\n0;0;0;0;0;\r\n1;2;3;4;5;\r\n";
    for (int f = 3; f <= 6; ++f)
        d += "0;0;0;0;0;\r\n5,00;5,00;5,00;5,00;5,00;\r\n0;0;0;0;0;\r\n0;0;0;0;0;\r\n";
    return d;
}

class Schraffurmuster : public Zustandstest
{
protected:
    QTemporaryDir ordner;

    void SetUp() override
    {
        // The base set-up runs first, so nothing it does to the globals can undo the values set
        // below.
        Zustandstest::SetUp();
        ASSERT_TRUE(ordner.isValid());
        global.schraffurkennzahl = kennzahl;
        // The closing slash is part of the path, because file names are appended to it directly.
        global.schraffurstandardpfad = ordner.filePath(QStringLiteral("Standard")) + QLatin1Char('/');
        global.schraffurzeichnungspfad = ordner.filePath(QStringLiteral("Zeichnung")) + QLatin1Char('/');
        QDir().mkpath(global.schraffurstandardpfad);
        QDir().mkpath(global.schraffurzeichnungspfad);
    }
    void TearDown() override
    {
        // A test that stops at a failed ASSERT may leave the point as separator, so the comma is
        // restored here and not in the test.
        dezimaltrennersetzen(QLatin1Char(','));
        Zustandstest::TearDown();
    }
    static void ablegen(const QString &pfad, const QByteArray &inhalt)
    {
        QFile datei(pfad);
        // Truncate lets a test replace a file it laid down earlier. A failed ASSERT leaves only
        // this helper, not the calling test.
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(inhalt);
    }
};

TEST_F(Schraffurmuster, NameFindetSeineDateiNachDerOrdnerregel)
{
    ablegen(global.schraffurstandardpfad + "beton()12345678.zsc", musterdatei());
    // The spacing of 7,00 tells this file from the one in the standard folder, which has 2,50.
    ablegen(global.schraffurzeichnungspfad + "Beton()87654321.ZSC", musterdatei("7,00;;;;;"));
    struct Fall
    {
        const char *name;
        double abstand; // spacing of family 1, line 1 read
    } const faelle[] = {
        {"Beton", 2.5},           // own code added, standard folder, case ignored
        {"Beton()12345678", 2.5}, // own code: standard folder
        {"Beton()87654321", 7.0}, // another installation's code: drawing folder
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        TMBSchraffur muster;
        ASSERT_TRUE(schraffurladen(muster, QString::fromUtf8(f.name)));
        // The pattern carries the name as it was asked for, not as the file spells it: "Beton",
        // although the file is called "beton()12345678.zsc".
        EXPECT_EQ(muster.bezeichnung, QString::fromUtf8(f.name));
        EXPECT_DOUBLE_EQ(muster.muster[1].linien[1].abstand, f.abstand);
        EXPECT_EQ(muster.muster[1].richtung, 15);
        EXPECT_EQ(muster.muster[1].linien[1].stiftdicke, 3);
        EXPECT_EQ(muster.muster[2].linien[5].stiftdicke, 5);
    }
}

TEST_F(Schraffurmuster, NamenAusserhalbDesOrdnersWerdenAbgewiesen)
{
    // Files a name could reach if it were taken as a path.
    ablegen(ordner.filePath("Geheim()12345678.ZSC"), musterdatei());
    ablegen(ordner.filePath("Geheim.ZSC"), musterdatei());
    // In the last name the escape ends after 01, since h is no hex digit, so the name contains a
    // control character.
    for (const char *name : {"../Geheim", "..", "../Geheim()12345678", "Standard/../../Geheim", "a/b", "a\\b",
                             "C:Geheim", "", " ", "Ge\x01heim"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(schraffurnameerlaubt(QString::fromUtf8(name)));
        TMBSchraffur muster;
        EXPECT_FALSE(schraffurladen(muster, QString::fromUtf8(name)));
        // A refused name leaves the pattern exactly as it was constructed, its name included.
        EXPECT_EQ(muster, TMBSchraffur());
    }
    // Saving a refused name writes nothing anywhere.
    TMBSchraffur muster;
    muster.bezeichnung = QStringLiteral("..()12345678");
    EXPECT_FALSE(schraffurspeichern(muster));
    EXPECT_TRUE(QDir(global.schraffurstandardpfad).entryList(QDir::Files).isEmpty());
}

// Saving tells whether the file came about: a refused name or a folder that
// cannot hold files is no success.
TEST_F(Schraffurmuster, SpeichernSagtObDieDateiEntstand)
{
    TMBSchraffur muster;
    schraffurruecksetzen(muster, QStringLiteral("Kies"));
    EXPECT_TRUE(schraffurspeichern(muster));
    // A name without a code is saved with "()" and this installation's code appended.
    EXPECT_TRUE(QFile::exists(global.schraffurstandardpfad + "Kies()12345678.ZSC"));
    // A refused name, and a folder that is a file.
    muster.bezeichnung = QStringLiteral("a:b");
    EXPECT_FALSE(schraffurspeichern(muster));
    // The path below names an ordinary file as if it were a folder. Nothing can be created inside
    // it, so saving must fail although the name "Kies" is allowed.
    const QString sperre = global.schraffurstandardpfad + "datei";
    QFile f(sperre);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    global.schraffurstandardpfad = sperre + QLatin1Char('/');
    muster.bezeichnung = QStringLiteral("Kies");
    EXPECT_FALSE(schraffurspeichern(muster));
}

TEST_F(Schraffurmuster, GespeichertesMusterLiestSichUnterJedemTrennzeichenZurueck)
{
    TMBSchraffur muster;
    // The name contains a slash and a point on purpose. By the time the pattern is saved they have
    // become a hyphen and an underscore, giving "Kies-grob 1_5".
    schraffurruecksetzen(muster, QStringLiteral("Kies/grob 1.5"));
    muster.masstab = 1;
    muster.muster[3].richtung = -30;
    muster.muster[3].linien[2] = {1, 12.25, 4, 7};
    // Both spacings, 12.25 and 0.05, fit into two decimals, so the pattern read back can be
    // compared for equality.
    muster.muster[6].linien[5] = {1, 0.05, 0, 24};
    dezimaltrennersetzen(QLatin1Char('.'));
    EXPECT_TRUE(schraffurspeichern(muster));
    EXPECT_EQ(muster.bezeichnung, QStringLiteral("Kies-grob 1_5"));
    const QString datei = global.schraffurstandardpfad + "Kies-grob 1_5()12345678.ZSC";
    ASSERT_TRUE(QFile::exists(datei));
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhalt = f.readAll();
    // Each of the 2 + 6 * 4 lines ends with CR LF, the last one included.
    EXPECT_EQ(inhalt.count("\r\n"), 26);
    EXPECT_TRUE(inhalt.contains("5.00;12.25;5.00;5.00;5.00;\r\n"));

    // The file was written with points and is now read while the comma is set, so the reader must
    // accept the separator that is not in force.
    dezimaltrennersetzen(QLatin1Char(','));
    TMBSchraffur gelesen;
    ASSERT_TRUE(schraffurladen(gelesen, QStringLiteral("Kies-grob 1_5")));
    gelesen.bezeichnung = muster.bezeichnung;
    EXPECT_EQ(gelesen, muster);

    schraffurloeschen(gelesen, QStringLiteral("Kies-grob 1_5"));
    EXPECT_FALSE(QFile::exists(datei));
}

TEST_F(Schraffurmuster, WertelistenWieGeschrieben)
{
    QByteArray d = musterdatei("2.5;5;;");
    // Including the start of the spacings in the search text confines the change to the flags of
    // family 1. The new list has two values and no closing semicolon.
    d.replace("1;0;0;0;0;\r\n2.5", "1;1\r\n2.5");
    ablegen(global.schraffurstandardpfad + "L()12345678.ZSC", d);
    TMBSchraffur muster;
    ASSERT_TRUE(schraffurladen(muster, QStringLiteral("L")));
    const auto &linien = muster.muster[1].linien;
    EXPECT_DOUBLE_EQ(linien[1].abstand, 2.5);
    EXPECT_DOUBLE_EQ(linien[2].abstand, 5.0);
    // An empty entry reads as 0, not as a default spacing.
    EXPECT_DOUBLE_EQ(linien[3].abstand, 0.0);
    EXPECT_EQ(linien[1].aktiv, 1);
    // The last value counts without a semicolon after it; the flags missing behind it read as 0.
    EXPECT_EQ(linien[2].aktiv, 1);
    EXPECT_EQ(linien[3].aktiv + linien[4].aktiv + linien[5].aktiv, 0);
}

TEST_F(Schraffurmuster, BeschaedigteDateienLadenNicht)
{
    QByteArray gekuerzt = musterdatei();
    // Family 1 starts with 2,50, so the first run of five 5,00 is the spacing line of family 2.
    // The cut leaves 7 of the 26 lines.
    gekuerzt.truncate(gekuerzt.indexOf("5,00;5,00;5,00;5,00;5,00;"));
    QByteArray riesig = musterdatei();
    // The pattern in front is complete; the 70 * 1024 = 71680 extra bytes alone make the file
    // fail.
    riesig += QByteArray(70 * 1024, '9');
    struct Fall
    {
        const char *name;
        QByteArray inhalt;
        bool bezeichnungneu; // the read reached the pattern
    } const faelle[] = {
        {"leer", QByteArray(), false},
        {"uebergross", riesig, false},
        {"gekuerzt", gekuerzt, true},
        {"nurkopf", "1\r\n", true},
        {"keinezahl", musterdatei("2,5;abc;;;;"), true},
        {"unendlich", musterdatei("2,5;1e999;;;;"), true},
    };
    // The value 1e999 is beyond the range of a double, so it must be refused just like the text
    // "abc".
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        ablegen(global.schraffurstandardpfad + f.name + "()12345678.ZSC", f.inhalt);
        TMBSchraffur muster;
        EXPECT_FALSE(schraffurladen(muster, QString::fromUtf8(f.name)));
        // An empty or oversized file is turned away before the pattern is touched. In the other
        // cases the name is already set when the load fails, so a caller cannot take a new name as
        // a sign of success.
        EXPECT_EQ(muster.bezeichnung == QString::fromUtf8(f.name), f.bezeichnungneu);
    }
}

// A file cut short keeps every line read before the cut: here family 1's
// flags, spacings and line styles, but not its pens.
TEST_F(Schraffurmuster, GekuerzteDateiBehaeltDieGelesenenZeilen)
{
    // Five lines: scale, directions, then flags, spacings and styles of family 1. The file ends
    // where its pens would come.
    QByteArray d = "0\r\n15;45;90;135;30;60;\r\n1;1;0;0;0;\r\n2,50;1,25;5,00;5,00;5,00;\r\n4;2;0;0;0;\r\n";
    ablegen(global.schraffurstandardpfad + "Kurz()12345678.ZSC", d);
    TMBSchraffur muster;
    EXPECT_FALSE(schraffurladen(muster, QStringLiteral("Kurz")));
    const Schraffurfamilie &f = muster.muster[1];
    EXPECT_EQ(f.richtung, 15);
    EXPECT_EQ(f.linien[2].aktiv, 1);
    EXPECT_DOUBLE_EQ(f.linien[2].abstand, 1.25);
    EXPECT_EQ(f.linien[1].art, 4);
    EXPECT_EQ(f.linien[2].art, 2);
    // No pen line was read, so the initial 0 remains.
    EXPECT_EQ(f.linien[1].stiftdicke, 0);
}

TEST_F(Schraffurmuster, GrosseZahlenNehmenIhrNiedrigesByte)
{
    QByteArray d = musterdatei();
    d.replace("15;45;", "99999999999;45;");
    d.replace("1;2;3;4;5;", "300;-1;3;4;5;");
    // The replacement applies to each match, but only the scale line has a 0 directly before its
    // line end; the lists end with a semicolon.
    d.replace("0\r\n", "x\r\n");
    ablegen(global.schraffurstandardpfad + "G()12345678.ZSC", d);
    TMBSchraffur muster;
    // Set to 1 beforehand, so that reading "x" as 0 would show.
    muster.masstab = 1;
    ASSERT_TRUE(schraffurladen(muster, QStringLiteral("G")));
    EXPECT_EQ(muster.masstab, 1); // a first line that is no number leaves it
    // 99999999999 does not fit into 32 bits and reads as 0, not as its low bits.
    EXPECT_EQ(muster.muster[1].richtung, 0);
    // Pens keep the low byte: 300 - 256 = 44, and -1 becomes 255.
    EXPECT_EQ(muster.muster[2].linien[1].stiftdicke, 44);
    EXPECT_EQ(muster.muster[2].linien[2].stiftdicke, 255);
}

TEST_F(Schraffurmuster, MitgelieferteMusterOhneEigeneDatei)
{
    TMBSchraffur muster;
    // No file was laid down, so a name with this installation's code is served from the shipped
    // set.
    ASSERT_TRUE(schraffurladen(muster, QStringLiteral("Kreuzschraffur()") + kennzahl));
    EXPECT_EQ(muster.muster[1].richtung, 0);
    EXPECT_EQ(muster.muster[2].richtung, 90);
    EXPECT_EQ(muster.muster[1].linien[1].aktiv, 1);
    EXPECT_DOUBLE_EQ(muster.muster[2].linien[1].abstand, 3.0);
    // Another installation's pattern never comes from the shipped set.
    EXPECT_FALSE(schraffurladen(muster, QStringLiteral("Kreuzschraffur()87654321")));
}

TEST_F(Schraffurmuster, VorgabenVonErzeugenUndRuecksetzen)
{
    const TMBSchraffur neu = schraffurerzeugen();
    EXPECT_EQ(neu.bezeichnung, QStringLiteral("<Keine Angaben>"));
    // Creating and resetting give different defaults: family 6 has direction 30 here but 60 after
    // the reset below.
    EXPECT_EQ(neu.muster[6].richtung, 30);
    EXPECT_EQ(neu.muster[2].linien[1].stiftdicke, 0);
    TMBSchraffur muster = neu;
    muster.inipfad = QStringLiteral("x.ini");
    muster.muster[1].linien[1].aktiv = 1;
    schraffurruecksetzen(muster, QStringLiteral("N"));
    // The reset clears the line flags but keeps the path of the older table.
    EXPECT_EQ(muster.inipfad, QStringLiteral("x.ini"));
    EXPECT_EQ(muster.muster[6].richtung, 60);
    EXPECT_EQ(muster.muster[1].linien[1].aktiv, 0);
    // Pens after a reset, by family: they rise from 0 to 3 up to family 4 and stay there. Families
    // count from 1, hence f - 1.
    const uint8_t stifte[] = {0, 1, 2, 3, 3, 3};
    for (int f = 1; f <= 6; ++f)
        EXPECT_EQ(muster.muster[f].linien[4].stiftdicke, stifte[f - 1]);
}

TEST_F(Schraffurmuster, ImportAusDerAltenTabelle)
{
    const QString ini = ordner.filePath("Schraffur.ini");
    ablegen(ini, "[Schraffur-Namen]\r\nWindows-Standard 1=1\r\nZiegel=1\r\n"
                 "[Windows-Standard 1]\r\nMasstab=1\r\nAktiv1=1;1;0;0;0;\r\nAbstand1=2,00;3,5;\r\n"
                 "[Ziegel]\r\nRichtung=10;20;30;40;50;60;\r\n");
    TMBSchraffur muster;
    EXPECT_FALSE(schraffurimportieren(muster, QStringLiteral("Ziegel"))); // no table path yet
    schraffurinipfadsetzen(muster, ini);
    // An unknown name still succeeds and delivers "Windows-Standard 1", so the caller must look at
    // the name to see which pattern it got.
    ASSERT_TRUE(schraffurimportieren(muster, QStringLiteral("Unbekannt")));
    EXPECT_EQ(muster.bezeichnung, QStringLiteral("Windows-Standard 1"));
    EXPECT_EQ(muster.masstab, 1);
    // The section has no directions, so this 30 and the 60 of family 6 are defaults.
    EXPECT_EQ(muster.muster[5].richtung, 30);
    EXPECT_EQ(muster.muster[6].richtung, 60);
    EXPECT_EQ(muster.muster[1].linien[2].aktiv, 1);
    EXPECT_DOUBLE_EQ(muster.muster[1].linien[2].abstand, 3.5);
    EXPECT_EQ(muster.muster[2].linien[1].stiftdicke, 1); // default "1;0;0;0;0;"
    ASSERT_TRUE(schraffurimportieren(muster, QStringLiteral("Ziegel")));
    EXPECT_EQ(muster.muster[3].richtung, 30);
    // The section "Ziegel" has no spacings. Getting 1,50 and not the 2,00 of the previous import
    // shows that old values do not carry over in the reused pattern.
    EXPECT_DOUBLE_EQ(muster.muster[1].linien[1].abstand, 1.5); // default "1,50;..."
}

// A fresh install: every shipped pattern becomes a file of the standard
// folder with this installation's code, each reads as a pattern, and a file
// that is there already keeps its content.
TEST_F(Schraffurmuster, MitgelieferteMusterKommenInDenStandardordner)
{
    const QString eigene = global.schraffurstandardpfad + "Dreieck()12345678.ZSC";
    // This content comes from the test, so overwriting the file would show in the comparison
    // further down.
    ablegen(eigene, musterdatei());
    // The list is also empty when an invalid code stops the set-up, as below, so the folder itself
    // has to be checked.
    EXPECT_TRUE(mitgelieferteschraffureneinrichten().isEmpty());
    const QStringList dateien = QDir(global.schraffurstandardpfad).entryList(QDir::Files, QDir::Name);
    // The count includes the file laid down beforehand.
    EXPECT_EQ(dateien.size(), 9);
    for (const QString &datei : dateien) {
        SCOPED_TRACE(datei.toStdString());
        EXPECT_TRUE(datei.endsWith(QStringLiteral("()12345678.ZSC")));
        TMBSchraffur muster;
        // Dropping the four characters of ".ZSC" leaves the name with its code, such as
        // "Dreieck()12345678".
        EXPECT_TRUE(schraffurladen(muster, datei.chopped(4)));
    }
    QFile f(eigene);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), musterdatei());

    // Without a valid code nothing is written.
    QDir(global.schraffurstandardpfad).removeRecursively();
    // The folder was removed just before, so even creating it again would be noticed.
    global.schraffurkennzahl = QStringLiteral("123");
    EXPECT_TRUE(mitgelieferteschraffureneinrichten().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(global.schraffurstandardpfad));
}

TEST(Schraffurkennzahl, GenauAchtZiffern)
{
    const std::pair<const char *, bool> faelle[] = {
        {"12345678", true}, {"00000000", true},  {"1234567", false}, {"123456789", false},
        {"1234567a", false}, {"-1234567", false}, {"", false},       {" 1234567", false},
    };
    // Here kennzahl is the text of the case and hides the constant of that name. "-1234567" and "
    // 1234567" have eight characters, so checking the length alone would let them through.
    for (const auto &[kennzahl, gueltig] : faelle)
        EXPECT_EQ(schraffurkennzahlgueltig(QString::fromLatin1(kennzahl)), gueltig) << kennzahl;
    // These are eight full-width digits, which QChar::isDigit accepts, so the check has to compare
    // with 0 to 9.
    EXPECT_FALSE(schraffurkennzahlgueltig(QString::fromUtf8("１２３４５６７８"))); // not ASCII digits
}

// The reader of the bytes is the reader of the file.
TEST_F(Schraffurmuster, BytesLesenSichWieDieDatei)
{
    ablegen(global.schraffurstandardpfad + "Kies()12345678.ZSC", musterdatei());
    TMBSchraffur ausdatei, ausbytes;
    ASSERT_TRUE(schraffurladen(ausdatei, QStringLiteral("Kies")));
    ASSERT_TRUE(schraffurlesen(ausbytes, musterdatei(), QStringLiteral("Kies")));
    EXPECT_EQ(ausbytes, ausdatei);
    TMBSchraffur leer;
    EXPECT_FALSE(schraffurlesen(leer, QByteArray(), QStringLiteral("Kies")));
    // Empty input leaves the pattern untouched; not even the name passed in is stored.
    EXPECT_EQ(leer, TMBSchraffur());
    EXPECT_TRUE(schraffurdateibeschaedigt(QStringLiteral("Kies")).isEmpty());
    // The intact file is replaced by one that stops after the directions, and the check now
    // returns its file name.
    ablegen(global.schraffurstandardpfad + "Kies()12345678.ZSC", "0\r\n1;2;3;4;5;6;\r\n");
    EXPECT_EQ(schraffurdateibeschaedigt(QStringLiteral("Kies")), QStringLiteral("Kies()12345678.ZSC"));
    // A missing file gives the same empty answer as an intact one, so the answer does not prove
    // that the file exists.
    EXPECT_TRUE(schraffurdateibeschaedigt(QStringLiteral("Fehlt")).isEmpty());
}

} // namespace
} // namespace schraffurmuster_test
