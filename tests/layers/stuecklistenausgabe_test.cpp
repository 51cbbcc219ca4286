// Writing the parts list: the file name follows the format, HTML escapes its
// cells and the drawing name, the text quotes fields that hold the separator,
// a quote or a line break, characters outside the code page are reported,
// only columns with a header are written, and a target that cannot be
// written is reported in German and leaves the old file whole.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "layers/stuecklistenausgabe.h"
#include "platform/codepage.h"

namespace stuecklistenausgabe_test {

// Runs the parts list from a table of strings to the finished file, with checks on the file name,
// the HTML text, the CSV text and the written bytes. Rows are padded with empty cells to 12
// columns, and the first row holds the headers that decide which columns are written. The file
// tests write into a temporary folder and read the bytes back, since the code page matters there.
// The outcome of writing carries three things: whether it was written, an error text and a hint
// about replaced characters.
QStringList zeile(std::initializer_list<QString> zellen)
{
    QStringList z(zellen);
    while (z.size() < 12)
        z << QString();
    return z;
}

// Uses EXPECT because ASSERT can't be used in a function that returns a value; a file that doesn't
// open is reported and the test goes on with empty bytes.
QByteArray lesen(const QString &pfad)
{
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << pfad.toStdString();
    return f.readAll();
}

// An ending that already fits the format is kept in its own spelling, such as ".HTM"; any other is
// replaced, even ".html" by ".htm". A dot in a folder name is not taken for an ending:
// "ordner.x/liste" just gets ".csv" added.
TEST(Stuecklistendateiname, FollowsTheFormat)
{
    const struct
    {
        const char *name;
        Stuecklistenformat format;
        const char *erwartet;
    } faelle[] = {
        {"/t/liste", Stuecklistenformat::html, "/t/liste.htm"},
        {"/t/liste.html", Stuecklistenformat::html, "/t/liste.htm"},
        {"/t/liste.htm", Stuecklistenformat::html, "/t/liste.htm"},
        {"/t/liste.HTM", Stuecklistenformat::html, "/t/liste.HTM"},
        {"/t/liste.txt", Stuecklistenformat::csv, "/t/liste.csv"},
        {"/t/liste", Stuecklistenformat::csv, "/t/liste.csv"},
        {"/t/liste.Csv", Stuecklistenformat::csv, "/t/liste.Csv"},
        {"/t/ordner.x/liste", Stuecklistenformat::csv, "/t/ordner.x/liste.csv"},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(stuecklistendateiname(QString::fromLatin1(f.name), f.format), QString::fromLatin1(f.erwartet))
            << f.name;
}

// The third header is empty, so that column is left out and its cell "versteckt" must not appear
// anywhere in the page.
TEST(Stuecklistenausgabe, HtmlEscapesCellsAndDrawingNameAndWritesHeaderColumnsOnly)
{
    const Stuecklistentabelle t = {
        zeile({QStringLiteral("Anzahl"), QStringLiteral("Dateiname"), QString(), QStringLiteral("Preis")}),
        zeile({QStringLiteral("2"), QStringLiteral("<b>Tisch & Co</b>.ZES"), QStringLiteral("versteckt"),
               QStringLiteral("\"12\"")}),
    };
    const QString html = stuecklistehtml(t, QStringLiteral("Plan <1>.PLA"));
    const QStringList z = html.split(QStringLiteral("\r\n"));
    EXPECT_EQ(z[0], QStringLiteral("<html>"));
    EXPECT_EQ(z[2], QStringLiteral("<title>Stückliste Plan &lt;1&gt;.PLA</title>"));
    EXPECT_EQ(z[3], QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">"));
    EXPECT_EQ(z[7], QStringLiteral("  <tr>"));
    EXPECT_EQ(z[8], QStringLiteral("    <td>Anzahl&nbsp;</td>"));
    EXPECT_EQ(z[10], QStringLiteral("    <td>Preis&nbsp;</td>"));
    EXPECT_EQ(z[14], QStringLiteral("    <td>&lt;b&gt;Tisch &amp; Co&lt;/b&gt;.ZES&nbsp;</td>"));
    EXPECT_EQ(z[15], QStringLiteral("    <td>&quot;12&quot;&nbsp;</td>"));
    EXPECT_FALSE(html.contains(QStringLiteral("versteckt")));
    EXPECT_TRUE(html.endsWith(QStringLiteral("</table>\r\n</body>\r\n</html>\r\n")));
}

// A field is put in quotes when it holds a semicolon, a quote or a line break, and quotes inside
// it are doubled: Zoll "breit" becomes "Zoll ""breit""". An empty last cell still leaves its
// separator at the end of the line.
TEST(Stuecklistenausgabe, CsvQuotesFieldsThatWouldBreakTheLine)
{
    const Stuecklistentabelle t = {
        zeile({QStringLiteral("Anzahl"), QStringLiteral("Dateiname"), QStringLiteral("Bezeichnung")}),
        zeile({QStringLiteral("1"), QStringLiteral("A;B.ZES"), QStringLiteral("Zoll \"breit\"")}),
        zeile({QStringLiteral("3"), QStringLiteral("Schrank.DET"), QStringLiteral("zwei\r\nZeilen")}),
        zeile({QStringLiteral("1"), QStringLiteral("Stuhl.ZES"), QString()}),
    };
    EXPECT_EQ(stuecklistecsv(t), QStringLiteral("Anzahl;Dateiname;Bezeichnung\r\n"
                                                "1;\"A;B.ZES\";\"Zoll \"\"breit\"\"\"\r\n"
                                                "3;Schrank.DET;\"zwei\r\nZeilen\"\r\n"
                                                "1;Stuhl.ZES;\r\n"));
}

class Stuecklistendatei : public ::testing::Test
{
protected:
    // The folder and its contents are removed when the fixture is destroyed, after each test.
    QTemporaryDir ordner;
    const Stuecklistentabelle tabelle = {
        zeile({QStringLiteral("Anzahl"), QStringLiteral("Dateiname")}),
        zeile({QStringLiteral("3"), QStringLiteral("Größe €.ZES")}),
    };
    QString pfad(const char *name) const { return QDir(ordner.path()).filePath(QString::fromLatin1(name)); }
};

TEST_F(Stuecklistendatei, WrittenInTheCodePageAndReadBack)
{
    const QString datei = pfad("liste.csv");
    const Stuecklistenergebnis e = stuecklisteschreiben(datei, Stuecklistenformat::csv, tabelle, QString());
    ASSERT_TRUE(e.geschrieben) << e.fehler.toStdString();
    EXPECT_TRUE(e.hinweis.isEmpty());
    const QByteArray bytes = lesen(datei);
    // The literal is split after \xDF because the following e is a hex digit and would be read as
    // part of the escape. The euro sign is the single byte 80 in code page 1252.
    EXPECT_EQ(bytes, QByteArray("Anzahl;Dateiname\r\n3;Gr\xF6\xDF" "e \x80.ZES\r\n"));
    EXPECT_EQ(cp1252zutext(bytes), QStringLiteral("Anzahl;Dateiname\r\n3;Größe €.ZES\r\n"));
}

TEST_F(Stuecklistendatei, CharactersOutsideTheCodePageAreReported)
{
    const Stuecklistentabelle t = {zeile({QStringLiteral("Anzahl"), QStringLiteral("Dateiname")}),
                                   zeile({QStringLiteral("1"), QStringLiteral("Ω-Träger.ZES")})};
    const QString csv = pfad("liste.csv");
    Stuecklistenergebnis e = stuecklisteschreiben(csv, Stuecklistenformat::csv, t, QString());
    ASSERT_TRUE(e.geschrieben);
    EXPECT_TRUE(e.hinweis.contains(QStringLiteral("Ω"))) << e.hinweis.toStdString();
    // In CSV the omega has no byte of its own and turns into a question mark, which is why the
    // hint has to name it.
    EXPECT_EQ(lesen(csv), QByteArray("Anzahl;Dateiname\r\n1;?-Tr\xE4ger.ZES\r\n"));

    // The page keeps such a character as a character reference: nothing is lost.
    const QString htm = pfad("liste.htm");
    e = stuecklisteschreiben(htm, Stuecklistenformat::html, t, QStringLiteral("Ω.PLA"));
    ASSERT_TRUE(e.geschrieben);
    EXPECT_TRUE(e.hinweis.isEmpty());
    const QByteArray bytes = lesen(htm);
    // 937 is the decimal code point of the omega. The ä is in the code page and remains a plain
    // byte.
    EXPECT_TRUE(bytes.contains("<td>&#937;-Tr\xE4ger.ZES&nbsp;</td>"));
    EXPECT_TRUE(bytes.contains("<title>St\xFC" "ckliste &#937;.PLA</title>"));
}

TEST_F(Stuecklistendatei, UnwritableTargetIsReportedAndTheOldFileStaysWhole)
{
    // The inner block closes the file, so its old content is on disk before the permissions
    // change.
    const QString datei = pfad("alt.htm");
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alter Inhalt");
    }
    // Without write permission for the owner, the existing file must be neither replaced nor
    // emptied.
    ASSERT_TRUE(QFile::setPermissions(datei, QFileDevice::ReadOwner | QFileDevice::ReadUser));
    Stuecklistenergebnis e = stuecklisteschreiben(datei, Stuecklistenformat::html, tabelle, QString());
    EXPECT_FALSE(e.geschrieben);
    EXPECT_TRUE(e.fehler.startsWith(QStringLiteral("Die Stückliste konnte nicht"))) << e.fehler.toStdString();
    // Write permission comes back before the folder is cleaned up, as some platforms refuse to
    // delete a read-only file.
    QFile::setPermissions(datei, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(lesen(datei), QByteArray("alter Inhalt"));

    // A folder in the way, and a folder that does not exist.
    for (const QString &ziel : {pfad(""), pfad("fehlt/liste.csv")}) {
        // An empty name gives the folder itself as the target; the other path lies in a folder
        // that writing must not be expected to create.
        e = stuecklisteschreiben(ziel, Stuecklistenformat::csv, tabelle, QString());
        EXPECT_FALSE(e.geschrieben) << ziel.toStdString();
        EXPECT_FALSE(e.fehler.isEmpty());
    }
}

} // namespace stuecklistenausgabe_test
