// Dimension style profiles on disk: a profile written and read back is the
// same, whichever decimal separator wrote it; older short files load their
// groups; damaged files, pens out of range and names with path parts are
// refused with a German message and change nothing; files are found without
// regard to case; a failed write reports the failure.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "measure/vermassungsprofil.h"
#include "platform/codepage.h"
#include "platform/zahlen.h"

namespace {

// A profile in which nearly every line differs from the defaults.
Tmassprofil fremdesprofil()
{
    // The values are chosen to expose mix-ups: negative and fractional numbers, a list without an
    // item (-1), pen 0 and the highest pen 24, a text with a trailing blank and one with umlauts
    // that must survive the code page 1252.
    Tmassprofil p;
    p.knopf[2] = p.knopf[7] = p.knopf[11] = true;
    // The indices are neither contiguous nor regular, so a box written to or read from a
    // neighbouring line shows up in the comparison.
    for (int n : {1, 5, 8, 13, 14, 16, 18, 19, 21, 23})
        p.box[size_t(n)] = true;
    p.edit1 = 0.5f;
    p.fspinedit2 = 12.5f;
    p.edit2 = -1.0f;
    p.edit3 = 3.0f;
    p.edit4 = 1.414f;
    p.edit5 = 17.0f;
    p.mastexthoehe = 3.46f;
    p.toleranztexthoehe = 2.0f;
    p.edit7 = QStringLiteral("+0,2");
    p.edit8 = QStringLiteral("-0,1");
    p.shape1 = 0x00FF00;
    p.shape2 = 0x123456;
    p.combobox1 = 24;
    p.schrift = QStringLiteral("Liberation Sans Narrow");
    p.combobox4 = 0;
    p.combobox7 = -1;
    p.edit9 = QStringLiteral("ca. ");
    p.edit10 = QStringLiteral(" (Rohbau) äöüß");
    p.radiogroup2 = 1;
    p.fspinedit4 = 6.5f;
    p.fspinedit3 = -2.75f;
    p.combobox6 = 80;
    return p;
}

// Works in two places: files addressed by path live in a temporary folder that vanishes with the
// fixture, while tests that look profiles up by name need the real profile folder, which is
// therefore emptied before and after each test.
class Massprofil : public ::testing::Test
{
protected:
    QTemporaryDir ordner;
    QString pfad(const QString &name) const { return ordner.path() + QLatin1Char('/') + name; }

    void SetUp() override
    {
        dezimaltrennersetzen(QLatin1Char(','));
        profileentfernen();
    }
    void TearDown() override
    {
        profileentfernen();
        // The separator is global and one test leaves it as a point, so it is put back for
        // whatever runs next.
        dezimaltrennersetzen(QLatin1Char(','));
    }
    static void profileentfernen()
    {
        QDir d(massprofilordner());
        for (const QString &n : d.entryList(QDir::Files))
            if (n.endsWith(QStringLiteral(".zeb"), Qt::CaseInsensitive) || n == QStringLiteral("notiz.txt"))
                d.remove(n);
    }

    static QStringList zeilen(const QString &datei)
    {
        QFile f(datei);
        // EXPECT is used instead of ASSERT because a gtest ASSERT returns without a value and
        // cannot stand in a function that returns a list.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList z = cp1252zutext(f.readAll()).split(QStringLiteral("\r\n"));
        // Every line ends in CR LF, the last one included, so splitting leaves one empty entry at
        // the end. It is checked and then dropped, which makes the list size equal the number of
        // lines.
        EXPECT_EQ(z.last(), QString());
        z.removeLast();
        return z;
    }
    static void schreiben(const QString &datei, const QStringList &z)
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // A final line end is added as in a real profile. An empty list therefore gives a file
        // with one empty line and not a file of zero bytes.
        f.write(textzucp1252(z.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }
};

TEST_F(Massprofil, GeschriebenUndGelesenGleichUnterBeidenTrennern)
{
    // Each separator writes once and both then read the result, which gives four combinations.
    for (QChar trenner : {QLatin1Char(','), QLatin1Char('.')}) {
        SCOPED_TRACE(QString(trenner).toStdString());
        dezimaltrennersetzen(trenner);
        const Tmassprofil p = fremdesprofil();
        // An empty text means success; otherwise the function returns the message for the user.
        ASSERT_EQ(massprofilschreiben(pfad(QStringLiteral("a.zeb")), p), QString());
        const QStringList z = zeilen(pfad(QStringLiteral("a.zeb")));
        ASSERT_EQ(z.size(), 57);
        // Line indices count from 0 and buttons from 1, so knopf[2] is found at z[1]. A set state
        // is written as -1 and a cleared one as 0.
        EXPECT_EQ(z[1], QStringLiteral("-1"));  // oblique stroke
        EXPECT_EQ(z[0], QStringLiteral("0"));
        EXPECT_EQ(z[26], QStringLiteral("12") + trenner + QStringLiteral("5")); // FSpinEdit2
        EXPECT_EQ(z[37], QStringLiteral("24"));
        EXPECT_EQ(z[40], QStringLiteral("-1"));
        EXPECT_EQ(z[56], QStringLiteral("80"));

        // Read back under the other separator too: both are accepted.
        for (QChar leser : {QLatin1Char(','), QLatin1Char('.')}) {
            dezimaltrennersetzen(leser);
            Tmassprofil gelesen;
            ASSERT_EQ(massprofillesen(pfad(QStringLiteral("a.zeb")), gelesen), QString());
            EXPECT_TRUE(gelesen == p);
        }
    }
}

TEST_F(Massprofil, AeltereDateienLesenNurIhreGruppen)
{
    const Tmassprofil voll = fremdesprofil();
    ASSERT_EQ(massprofilschreiben(pfad(QStringLiteral("voll.zeb")), voll), QString());
    const QStringList alle = zeilen(pfad(QStringLiteral("voll.zeb")));
    // These are the lengths at which a group of lines is complete. A length in between, such as
    // 45, is treated as damage in the next test.
    for (int n : {43, 47, 49, 50, 56}) {
        SCOPED_TRACE(n);
        schreiben(pfad(QStringLiteral("alt.zeb")), alle.mid(0, n));
        Tmassprofil p; // defaults stand for the controls' previous states
        ASSERT_EQ(massprofillesen(pfad(QStringLiteral("alt.zeb")), p), QString());
        EXPECT_EQ(p.zeilen, n);
        EXPECT_EQ(p.combobox1, 24);                 // line 38 always
        EXPECT_EQ(p.box[14], true);                 // line 43 always
        // Traced for 49 lines: edit9 is read because 47 lines suffice, radiogroup2 becomes 1, but
        // box[19] needs 50 lines and fspinedit3 needs 56, so both keep their defaults.
        EXPECT_EQ(p.edit9, n >= 47 ? voll.edit9 : QString());
        EXPECT_EQ(p.radiogroup2, n >= 49 ? 1 : 0);
        EXPECT_EQ(p.box[19], n >= 50);
        EXPECT_EQ(p.fspinedit3, n >= 56 ? -2.75f : 0.0f);
        EXPECT_EQ(p.combobox6, 0);
    }
}

TEST_F(Massprofil, BeschaedigteDateienAendernNichts)
{
    ASSERT_EQ(massprofilschreiben(pfad(QStringLiteral("gut.zeb")), fremdesprofil()), QString());
    const QStringList gut = zeilen(pfad(QStringLiteral("gut.zeb")));
    struct Fall
    {
        const char *was;
        // The list is passed by value, so each case damages its own copy of the good file and the
        // cases do not build on one another.
        std::function<QStringList(QStringList)> aendern;
    };
    // The digit strings stand for 10^20 and -10^20, beyond the 64-bit limit of about 9.2 * 10^18,
    // and must not wrap round to a valid value. Pens run from -1 to 24, so -2 and 25 are just
    // outside. 45 lines end inside a group, and two extra lines make 59 instead of 57.
    const std::vector<Fall> faelle{
        {"kein Wahrheitswert", [](QStringList z) { z[4] = QStringLiteral("abc"); return z; }},
        {"Bruch als Wahrheitswert", [](QStringList z) { z[4] = QStringLiteral("0,5"); return z; }},
        {"Wahrheitswert über 64 Bit", [](QStringList z) { z[4] = "1" + QString(20, u'0'); return z; }},
        {"Wahrheitswert unter 64 Bit", [](QStringList z) { z[4] = "-1" + QString(20, u'0'); return z; }},
        {"keine Zahl", [](QStringList z) { z[25] = QStringLiteral("1,5mm"); return z; }},
        {"Stift 255", [](QStringList z) { z[37] = QStringLiteral("255"); return z; }},
        {"Stift -2", [](QStringList z) { z[40] = QStringLiteral("-2"); return z; }},
        {"Stift 25", [](QStringList z) { z[39] = QStringLiteral("25"); return z; }},
        {"Kotendarstellung 2", [](QStringList z) { z[48] = QStringLiteral("2"); return z; }},
        {"Farbe keine Zahl", [](QStringList z) { z[36] = QStringLiteral("rot"); return z; }},
        {"Gruppe abgeschnitten", [](QStringList z) { return z.mid(0, 45); }},
        {"zu kurz", [](QStringList z) { return z.mid(0, 20); }},
        {"neuere Version", [](QStringList z) { z << QStringLiteral("0") << QStringLiteral("0"); return z; }},
        {"leer", [](QStringList) { return QStringList(); }},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        schreiben(pfad(QStringLiteral("kaputt.zeb")), f.aendern(gut));
        Tmassprofil p;
        const Tmassprofil vorher = p;
        const QString meldung = massprofillesen(pfad(QStringLiteral("kaputt.zeb")), p);
        EXPECT_TRUE(meldung.contains(QStringLiteral("beschädigt oder stammt aus einer anderen Programmversion")))
            << meldung.toStdString();
        EXPECT_TRUE(p == vorher);
    }
    // Binary rubbish and a missing file.
    QFile f(pfad(QStringLiteral("binaer.zeb")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 5000 zero bytes without a line end form neither a valid line count nor valid values.
    f.write(QByteArray(5000, '\0'));
    f.close();
    Tmassprofil p;
    EXPECT_FALSE(massprofillesen(pfad(QStringLiteral("binaer.zeb")), p).isEmpty());
    // A file that cannot be opened gets a different message from a damaged one, and the name
    // appears without folder or extension.
    EXPECT_EQ(massprofillesen(pfad(QStringLiteral("fehlt.zeb")), p),
              QStringLiteral("Das Bemaßungsprofil \"fehlt\" konnte nicht gelesen werden."));
    EXPECT_TRUE(p == Tmassprofil());
}

TEST_F(Massprofil, NamenMitPfadteilenWerdenAbgelehnt)
{
    // Both kinds of slash, a leading dot, a drive colon and blank names are refused on every
    // platform, so a profile name cannot lead out of the folder or create a hidden file.
    for (const char *name : {"../weg", "a/b", "a\\b", "..", ".versteckt", "/tmp/x", "C:x", "", "  "}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(massprofilnamepruefen(QString::fromUtf8(name)).isEmpty());
        // For a refused name the path is empty, so a caller that skips the name check gets no
        // usable file name.
        EXPECT_EQ(massprofilpfad(QString::fromUtf8(name)), QString());
    }
    // Blanks, umlauts and a dot inside the name remain allowed; only a leading dot is refused.
    for (const char *name : {"Standard", "Büro 2024", "a.b"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(massprofilnamepruefen(QString::fromUtf8(name)), QString());
        EXPECT_EQ(QFileInfo(massprofilpfad(QString::fromUtf8(name))).absolutePath(),
                  QFileInfo(massprofilordner()).absoluteFilePath());
    }
}

TEST_F(Massprofil, DateienWerdenOhneGrossKleinschreibungGefunden)
{
    const QString datei = massprofilordner() + QStringLiteral("/Büro.ZEB");
    ASSERT_EQ(massprofilschreiben(datei, fremdesprofil()), QString());
    // The result carries the spelling found on disk and not the one asked for. Saving under "büro"
    // thus replaces the existing file instead of placing a second one beside it on a
    // case-sensitive file system.
    EXPECT_EQ(massprofilpfad(QStringLiteral("büro")), datei);
    EXPECT_EQ(massprofilpfad(QStringLiteral("BÜRO")), datei);
    EXPECT_EQ(massprofilnamen(), QStringList{QStringLiteral("Büro")});
    // A new name gets the lower-case extension in the profile folder.
    EXPECT_EQ(massprofilpfad(QStringLiteral("Neu")), massprofilordner() + QStringLiteral("/Neu.zeb"));
    // Sorted without regard to case; other files are no profiles.
    ASSERT_EQ(massprofilschreiben(massprofilordner() + QStringLiteral("/anbau.zeb"), Tmassprofil()), QString());
    // Opening for writing creates the empty file, and the temporary object closes it at the end of
    // the statement.
    QFile(massprofilordner() + QStringLiteral("/notiz.txt")).open(QIODevice::WriteOnly);
    // Plain character order would put "Büro" first, as the capital B comes before the small a.
    EXPECT_EQ(massprofilnamen(), (QStringList{QStringLiteral("anbau"), QStringLiteral("Büro")}));
}

TEST_F(Massprofil, FehlgeschlagenesSchreibenWirdGemeldet)
{
    // The folder of the target is a file: nothing can be written there.
    QFile(pfad(QStringLiteral("datei"))).open(QIODevice::WriteOnly);
    // A file in the place of the folder makes the write fail whatever rights the user has, which a
    // read-only folder would not guarantee.
    const QString meldung = massprofilschreiben(pfad(QStringLiteral("datei/p.zeb")), fremdesprofil());
    EXPECT_TRUE(meldung.startsWith(QStringLiteral("Das Bemaßungsprofil \"p\" konnte nicht gespeichert werden")))
        << meldung.toStdString();

    // A target that is a folder stays as it was.
    QDir().mkpath(pfad(QStringLiteral("ordner.zeb/inhalt")));
    // The target folder has content, so a save that first removed the target would be noticed by
    // the check below.
    EXPECT_FALSE(massprofilschreiben(pfad(QStringLiteral("ordner.zeb")), fremdesprofil()).isEmpty());
    EXPECT_TRUE(QFileInfo(pfad(QStringLiteral("ordner.zeb/inhalt"))).isDir());

    // A successful write replaces the old file whole.
    schreiben(pfad(QStringLiteral("alt.zeb")), QStringList(80, QStringLiteral("alter Inhalt")));
    ASSERT_EQ(massprofilschreiben(pfad(QStringLiteral("alt.zeb")), Tmassprofil()), QString());
    // The old file had 80 lines and the new profile has 57. Any remainder of the old text would
    // show in the count.
    EXPECT_EQ(zeilen(pfad(QStringLiteral("alt.zeb"))).size(), 57);
}

// A profile named by a caller: ".ZEB" is appended unless the name holds it
// in any case, the folders are tried in order and names match without
// regard to case; names that leave their folder find nothing.
TEST_F(Massprofil, SuchenHaengtEndungAnUndFolgtDerOrdnerfolge)
{
    QTemporaryDir zweiter;
    ASSERT_TRUE(zweiter.isValid());
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("unter")));
    // "Werk" exists in both folders with differently written extensions, so the returned path
    // tells which folder was used; "nur" exists only in the second one.
    for (const QString &datei : {pfad(QStringLiteral("Werk.ZEB")), pfad(QStringLiteral("unter/tief.zeb")),
                                 zweiter.path() + QStringLiteral("/Werk.zeb"),
                                 zweiter.path() + QStringLiteral("/nur.zeb")})
        ASSERT_EQ(massprofilschreiben(datei, Tmassprofil()), QString()) << datei.toStdString();
    // The first folder with a match wins, and a later one is consulted only if the earlier ones
    // have none: "nur" is missing in the first and found in the second.
    const QStringList ordnerfolge{ordner.path(), zweiter.path()};
    const struct
    {
        const char *name;
        QString erwartet;
    } faelle[] = {
        {"Werk", pfad(QStringLiteral("Werk.ZEB"))},
        {"werk.zeb", pfad(QStringLiteral("Werk.ZEB"))},
        {"WERK.Zeb", pfad(QStringLiteral("Werk.ZEB"))},
        {"nur", zweiter.path() + QStringLiteral("/nur.zeb")},
        {"unter/tief", pfad(QStringLiteral("unter/tief.zeb"))},
        {"fehlt", QString()},
        {"../Werk", QString()},
        {"", QString()},
    };
    // "unter/tief" is found although massprofilnamepruefen() refuses names with a slash: a search
    // may go down into subfolders, but "../Werk" may not climb out.
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(massprofilsuchen(QString::fromLatin1(f.name), ordnerfolge), f.erwartet);
    }
    // The same name with the folders swapped gives the other file, so the order of the list
    // decides and not the spelling of the extension.
    EXPECT_EQ(massprofilsuchen(QStringLiteral("Werk"), {zweiter.path(), ordner.path()}),
              zweiter.path() + QStringLiteral("/Werk.zeb"));
}

} // namespace
