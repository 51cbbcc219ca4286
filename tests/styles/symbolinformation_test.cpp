// Symbol information files and input masks: where the files are, their
// defaults and legacy keys, the mask list, storing and reading masks, refused
// names and damaged or unwritable files, and the handlers of the dialog
// driven without a widget.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include "gemeinsam/zustandstest.h"
#include "kernel/speicher/global.h"
#include "platform/inidatei.h"
#include "styles/symbolinformation.h"

namespace symbolinformation_test {

// Each test works on a folder of its own below a temporary root, and global.symbolinfopfad points
// the code under test at it. Tests put files there with ablegen(), load the form with zeigen(),
// call its handlers, and then check the result on disk with wert() or inhalt() instead of trusting
// the form's fields.
class Symbolinformation : public Zustandstest
{
protected:
    // The root lies one level above ordner, so a file that lands beside the folder instead of in
    // it is still found by alledateien() and is still deleted with the root.
    std::unique_ptr<QTemporaryDir> wurzel;
    // Ends in a slash, because the helpers and tests append the file name directly.
    QString ordner;
    Symbolinfoformular formular;
    // Filled by the calls under test and shared by all steps of a test, so a text from an earlier
    // step can still be in it.
    QString fehler;

    // A failed ASSERT here keeps the test body from running, so no test works with a missing
    // folder.
    void SetUp() override
    {
        Zustandstest::SetUp();
        wurzel = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(wurzel->isValid());
        ordner = wurzel->path() + QStringLiteral("/Symbolinformationen/");
        ASSERT_TRUE(QDir().mkpath(ordner));
        global.symbolinfopfad = ordner;
    }
    // Resetting the global state comes before deleting the folder. TearDown also runs when SetUp
    // has failed, and resetting an empty pointer is harmless.
    void TearDown() override
    {
        zuruecksetzen();
        wurzel.reset();
    }

    // Writes the bytes as they are, so the test itself decides on line ends and encoding. An
    // existing file is replaced. A failed ASSERT leaves just this helper, not the calling test.
    void ablegen(const QString &name, const QByteArray &inhalt)
    {
        QFile f(ordner + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    // A file that cannot be opened gives "<fehlt>", which keeps it apart from an empty one.
    QByteArray inhalt(const QString &name) const
    {
        QFile f(ordner + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
    }
    // The default "<fehlt>" separates a missing key from a key with an empty value. Several tests
    // depend on this difference, since some keys must be written empty and others not at all.
    QString wert(const QString &datei, const QString &sektion, const QString &schluessel) const
    {
        return IniDatei(ordner + datei).textlesen(sektion, schluessel, QStringLiteral("<fehlt>"));
    }
    // Every file below the temporary root, relative to it.
    QStringList alledateien() const
    {
        QStringList liste;
        // Hidden files are included, so a leftover with a leading dot is noticed too. Folders are
        // not listed, which lets a test create some and still expect an empty result.
        QDirIterator it(wurzel->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            liste << QDir(wurzel->path()).relativeFilePath(it.next());
        // The iterator promises no order, so sorting makes the result comparable.
        liste.sort();
        return liste;
    }
    // The form takes the symbol file from global.symbolinfodatei, so this has to be set before
    // anzeigen().
    void zeigen(const QString &symboldatei)
    {
        global.symbolinfodatei = symboldatei;
        ASSERT_TRUE(formular.anzeigen(fehler)) << fehler.toStdString();
    }
    // Rows count from 1, as in the keys l1 to l10, so texte({"A"}) sets t[1] and leaves t[0] and
    // the rest empty. The length is not checked; a list may hold ten texts at most.
    static Symbolinfotexte texte(std::initializer_list<const char *> liste)
    {
        Symbolinfotexte t;
        int n = 0;
        for (const char *s : liste)
            t[++n] = QString::fromUtf8(s);
        return t;
    }
};

TEST_F(Symbolinformation, SymbolDateienGleichenNamensTeilenEineInformationsdatei)
{
    // Both kinds of separator must be cut off, whatever the platform: the Windows path, the Unix
    // path and the bare name all end up at the same Tisch.ZES.ini.
    for (const char *pfad : {"C:\\Symbole\\Tisch.ZES", "/home/a/Moebel/Tisch.ZES", "Tisch.ZES"}) {
        SCOPED_TRACE(pfad);
        EXPECT_EQ(symbolinfoname(QString::fromLatin1(pfad)), QStringLiteral("Tisch.ZES"));
        EXPECT_EQ(symbolinfodateipfad(QString::fromLatin1(pfad)), ordner + QStringLiteral("Tisch.ZES.ini"));
    }
    // A file of another case is the same file.
    ablegen(QStringLiteral("tisch.zes.INI"), "[tisch.zes]\r\ne1=Eiche\r\n");
    // The path comes back in the spelling found on disk, not in the one built from the symbol's
    // name.
    EXPECT_EQ(symbolinfodateipfad(QStringLiteral("C:\\X\\Tisch.ZES")), ordner + QStringLiteral("tisch.zes.INI"));
    zeigen(QStringLiteral("C:\\Symbole\\Tisch.ZES"));
    // The section in the file is written [tisch.zes], so finding the value also shows that section
    // names are compared without regard to case.
    EXPECT_EQ(formular.werte[1], QStringLiteral("Eiche"));
    // No file name: nothing to read or write.
    EXPECT_TRUE(symbolinfodateipfad(QStringLiteral("C:\\Symbole\\")).isEmpty());
}

TEST_F(Symbolinformation, FehlendeDateiGibtDieVorgaben)
{
    zeigen(QStringLiteral("Tisch.ZES"));
    EXPECT_EQ(formular.beschriftungen, symbolinfostandardbeschriftungen());
    EXPECT_EQ(formular.werte, Symbolinfotexte());
    EXPECT_TRUE(formular.masken.isEmpty());
    // With an empty mask list there is no valid index, and -1 stands for no selection.
    EXPECT_EQ(formular.maske, -1);
    // A row is visible when it has a caption, and the defaults caption rows 1 to 5 of the ten.
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(formular.wertsichtbar(n), n <= 5) << n;
    EXPECT_EQ(formular.beschriftungen[1], QStringLiteral("Bezeichnung"));
    EXPECT_EQ(formular.beschriftungen[5], QStringLiteral("Preis"));
}

TEST_F(Symbolinformation, AlteSchluesselWerdenGelesenUndNeuGeschrieben)
{
    ablegen(QStringLiteral("MASK_Standard.ini"), "[Eingabemaske]\r\nl1=Bezeichnung\r\n");
    // N is the old key for row 1 and P the old key for row 5. Row 5 is given under both keys here,
    // to show which one counts.
    ablegen(QStringLiteral("Stuhl.ZES.ini"), "[Stuhl.ZES]\r\nN=Stuhl\r\nP=12,50\r\ne5=19,90\r\n");
    zeigen(QStringLiteral("Stuhl.ZES"));
    EXPECT_EQ(formular.werte[1], QStringLiteral("Stuhl"));
    EXPECT_EQ(formular.werte[5], QStringLiteral("19,90")); // "e5" wins over "P"
    EXPECT_EQ(formular.maske, 0);                           // "Standard" by default

    ASSERT_TRUE(formular.uebernehmen(fehler));
    const QString d = QStringLiteral("Stuhl.ZES.ini"), s = QStringLiteral("Stuhl.ZES");
    EXPECT_EQ(wert(d, s, "e1"), QStringLiteral("Stuhl"));
    EXPECT_EQ(wert(d, s, "N"), QStringLiteral("Stuhl")); // old keys stay as they are
    EXPECT_EQ(wert(d, s, "l1"), QStringLiteral("Bezeichnung"));
    // An empty string and not "<fehlt>": all ten rows are written, including those without caption
    // or value.
    EXPECT_EQ(wert(d, s, "l10"), QString());
    EXPECT_EQ(wert(d, s, "e10"), QString());
    EXPECT_EQ(wert(d, s, "Mask"), QStringLiteral("Standard"));
}

// The counterpart to the test before: there the list held a mask and Mask was written, here the
// list is empty and the key must be missing altogether.
TEST_F(Symbolinformation, OhneMaskenWirdKeinMaskenschluesselGeschrieben)
{
    zeigen(QStringLiteral("Tisch.ZES"));
    formular.werte[2] = QStringLiteral("rund");
    ASSERT_TRUE(formular.uebernehmen(fehler));
    EXPECT_EQ(wert(QStringLiteral("Tisch.ZES.ini"), QStringLiteral("Tisch.ZES"), QStringLiteral("e2")),
              QStringLiteral("rund"));
    EXPECT_EQ(wert(QStringLiteral("Tisch.ZES.ini"), QStringLiteral("Tisch.ZES"), QStringLiteral("Mask")),
              QStringLiteral("<fehlt>"));
    // Without a selected mask there is no name to start from. Editing begins with an empty name,
    // which can neither be saved nor left by closing the dialog.
    formular.maskeanpassen();
    EXPECT_TRUE(formular.maskenbearbeitung);
    EXPECT_TRUE(formular.maskenname.isEmpty());
    EXPECT_FALSE(formular.speichernmoeglich());
    EXPECT_FALSE(formular.schliessenerlaubt());
}

TEST_F(Symbolinformation, MaskeBestimmtBeschriftungenUndSichtbarkeit)
{
    // The escape ends after F6 because the following h is no hexadecimal digit, so the file holds
    // the single byte for ö. The empty l2 makes the gap checked below.
    ablegen(QStringLiteral("MASK_Fenster.ini"), "[Eingabemaske]\r\nl1=Breite\r\nl2=\r\nl3=H\xF6he\r\n"); // Windows-1252 on disk
    // Prefix and extension in the other case still make this a mask file, listed as "Tuer".
    ablegen(QStringLiteral("mask_Tuer.INI"), "[Eingabemaske]\r\nl1=Anschlag\r\n");
    // Row 7 has a value but no caption in either the file or the mask, so its value can be lost
    // unnoticed if just visible rows are stored.
    ablegen(QStringLiteral("Tuer.ZES.ini"), "[Tuer.ZES]\r\nl1=Alt\r\ne1=links\r\ne7=versteckt\r\nMask=Fenster\r\n");
    zeigen(QStringLiteral("Tuer.ZES"));
    EXPECT_EQ(formular.masken, QStringList({"Fenster", "Tuer"}));
    // Index 0 is "Fenster", chosen by the Mask key of the symbol's file, although a mask named
    // like the symbol exists.
    EXPECT_EQ(formular.maske, 0);
    // Showing takes the captions of the symbol's own file, not of its mask.
    EXPECT_EQ(formular.beschriftungen[1], QStringLiteral("Alt"));

    // Choosing the mask again, even at the index already set, is what loads its captions into the
    // form.
    formular.maskewaehlen(0);
    EXPECT_EQ(formular.beschriftungen[1], QStringLiteral("Breite"));
    EXPECT_EQ(formular.beschriftungen[3], QString::fromUtf8("Höhe"));
    EXPECT_TRUE(formular.wertsichtbar(1));
    EXPECT_FALSE(formular.wertsichtbar(2)); // a gap hides its row ...
    EXPECT_TRUE(formular.wertsichtbar(3));  // ... not the rows after it
    EXPECT_FALSE(formular.wertsichtbar(7));
    EXPECT_EQ(formular.werte[1], QStringLiteral("links")); // values stay

    // Hidden values are stored too.
    ASSERT_TRUE(formular.uebernehmen(fehler));
    const QString d = QStringLiteral("Tuer.ZES.ini"), s = QStringLiteral("Tuer.ZES");
    // The caption "Alt" from the symbol's file is replaced by the one from the chosen mask.
    EXPECT_EQ(wert(d, s, "l1"), QStringLiteral("Breite"));
    EXPECT_EQ(wert(d, s, "l3"), QString::fromUtf8("Höhe"));
    EXPECT_EQ(wert(d, s, "e7"), QStringLiteral("versteckt"));
    EXPECT_EQ(wert(d, s, "Mask"), QStringLiteral("Fenster"));

    // A mask whose file has gone hides every row.
    ASSERT_TRUE(QFile::remove(ordner + QStringLiteral("mask_Tuer.INI")));
    // The list was read before the file was removed, so index 1 still names "Tuer". Reading it now
    // gives empty captions, and with them hidden rows, instead of the defaults.
    formular.maskewaehlen(1);
    for (int n = 1; n <= 10; ++n) {
        EXPECT_TRUE(formular.beschriftungen[n].isEmpty()) << n;
        EXPECT_FALSE(formular.wertsichtbar(n)) << n;
    }
}

TEST_F(Symbolinformation, NurMaskeSchreibenLaesstDieWerteStehen)
{
    ablegen(QStringLiteral("MASK_Leuchte.ini"), "[Eingabemaske]\r\nl1=Leistung\r\nl2=Sockel\r\n");
    ablegen(QStringLiteral("Lampe.ZES.ini"), "[Lampe.ZES]\r\ne1=60 W\r\n");
    zeigen(QStringLiteral("Lampe.ZES"));
    formular.maskewaehlen(0);
    formular.werte[1] = QStringLiteral("verändert");
    // With this switch uebernehmen() writes captions and mask name but no values, so the changed
    // text in row 1 must not reach the file.
    global.nurmaskeschreiben = 1;
    ASSERT_TRUE(formular.uebernehmen(fehler));
    const QString d = QStringLiteral("Lampe.ZES.ini"), s = QStringLiteral("Lampe.ZES");
    EXPECT_EQ(wert(d, s, "e1"), QStringLiteral("60 W"));
    // Row 2 had no value before, and the key must not even appear empty.
    EXPECT_EQ(wert(d, s, "e2"), QStringLiteral("<fehlt>"));
    EXPECT_EQ(wert(d, s, "l2"), QStringLiteral("Sockel"));
    EXPECT_EQ(wert(d, s, "Mask"), QStringLiteral("Leuchte"));
}

TEST_F(Symbolinformation, MaskeWirdGespeichertUndGelesen)
{
    // The gaps test that rows keep their numbers, and the last text that a line is split at its
    // first equals sign: l10 is everything after it, including the second one.
    const Symbolinfotexte beschriftungen = texte({"Länge", "", "Farbe", "", "", "", "", "", "", "Notiz=mit Gleich"});
    ASSERT_TRUE(maskeschreiben(QStringLiteral("Möbel 2"), beschriftungen, fehler));
    EXPECT_EQ(maskelesen(QStringLiteral("Möbel 2")), beschriftungen);
    EXPECT_EQ(maskennamen(), QStringList({QString::fromUtf8("Möbel 2")}));
    // Empty captions are written, so that an older mask's captions do not survive.
    EXPECT_EQ(wert(QString::fromUtf8("MASK_Möbel 2.ini"), QStringLiteral("Eingabemaske"), QStringLiteral("l2")),
              QString());
    // The section header must be the very first bytes, with nothing such as a byte order mark
    // before it, and the line must end in CR and LF.
    EXPECT_TRUE(inhalt(QString::fromUtf8("MASK_Möbel 2.ini")).startsWith("[Eingabemaske]\r\n"));
}

TEST_F(Symbolinformation, MaskeAnpassenUndSpeichern)
{
    ablegen(QStringLiteral("MASK_Fenster.ini"), "[Eingabemaske]\r\nl1=Breite\r\n");
    ablegen(QStringLiteral("MASK_Zaun.ini"), "[Eingabemaske]\r\nl1=Länge\r\n");
    zeigen(QStringLiteral("Tor.ZES"));
    formular.maskewaehlen(0);
    // Editing works on copies: the captions go to editoren and the mask's name to maskenname,
    // while beschriftungen keeps its state until the mask is saved.
    formular.maskeanpassen();
    EXPECT_EQ(formular.editoren[1], QStringLiteral("Breite"));
    EXPECT_EQ(formular.maskenname, QStringLiteral("Fenster"));
    formular.editoren[1].clear();
    EXPECT_FALSE(formular.wertsichtbar(1)); // follows the editor while editing
    formular.editoren[2] = QStringLiteral("Flügel");
    formular.maskenname = QStringLiteral("Kipp");

    ASSERT_TRUE(formular.maskespeichern(fehler));
    EXPECT_FALSE(formular.maskenbearbeitung);
    EXPECT_EQ(formular.masken, QStringList({"Fenster", "Kipp", "Zaun"}));
    // The new name is sorted in between the two others, so the selection has to move to index 1 to
    // stay on the mask just saved.
    EXPECT_EQ(formular.maske, 1);
    EXPECT_EQ(formular.beschriftungen[2], QString::fromUtf8("Flügel"));
    EXPECT_FALSE(formular.wertsichtbar(1));
    EXPECT_EQ(maskelesen(QStringLiteral("Kipp"))[2], QString::fromUtf8("Flügel"));
    EXPECT_EQ(maskelesen(QStringLiteral("Fenster"))[1], QStringLiteral("Breite")); // untouched
}

TEST_F(Symbolinformation, NameInAndererSchreibweiseUeberschreibtDieMaske)
{
    ablegen(QStringLiteral("MASK_Fenster.ini"), "[Eingabemaske]\r\nl1=Breite\r\n");
    zeigen(QStringLiteral("Tor.ZES"));
    formular.maskeanpassen();
    formular.editoren[1] = QStringLiteral("Neu");
    // Differs from the existing mask in case alone, so saving must find MASK_Fenster.ini and not
    // create a second file beside it.
    formular.maskenname = QStringLiteral("FENSTER");
    ASSERT_TRUE(formular.maskespeichern(fehler));
    EXPECT_EQ(QDir(ordner).entryList(QDir::Files), QStringList({"MASK_Fenster.ini"}));
    EXPECT_EQ(maskelesen(QStringLiteral("Fenster"))[1], QStringLiteral("Neu"));
    // The typed spelling becomes a list entry of its own, and both entries lead to the same file.
    EXPECT_EQ(formular.masken, QStringList({"Fenster", "FENSTER"}));
    EXPECT_EQ(formular.masken[formular.maske], QStringLiteral("FENSTER"));
}

TEST_F(Symbolinformation, UnzulaessigeMaskennamenSchreibenNichts)
{
    ASSERT_TRUE(QDir().mkpath(wurzel->path() + QStringLiteral("/Symbolinformationen/Unter")));
    // Covers empty and blank names, path parts, characters Windows forbids in file names, and a
    // line break. With the last one, the name stored after Mask= would start a second line, l2=x,
    // in the information file.
    const char *const namen[] = {"",     "   ",     "../Ausbruch", "Unter/Maske", "Unter\\Maske", "C:Maske",
                                 "a*b",  "frage?",  "zitat\"",     "<spitz>",     "rohr|",        "zeile\nl2=x",
                                 "..",   "."};
    for (const char *name : namen) {
        SCOPED_TRACE(name);
        // Without this the message of the round before could satisfy the check below.
        fehler.clear();
        EXPECT_FALSE(maskennameerlaubt(QString::fromUtf8(name)));
        // The write function checks the name itself as well, so callers other than the dialog are
        // covered.
        EXPECT_FALSE(maskeschreiben(QString::fromUtf8(name), texte({"A"}), fehler));
        EXPECT_TRUE(fehler.contains(QStringLiteral("nicht zulässig")));

        // The dialog keeps mask editing on, so the name can be corrected.
        zeigen(QStringLiteral("Tor.ZES"));
        formular.maskeanpassen();
        formular.editoren[1] = QStringLiteral("geändert");
        formular.maskenname = QString::fromUtf8(name);
        EXPECT_FALSE(formular.maskespeichern(fehler));
        // A refused name differs here from a failed write, which does end mask editing.
        EXPECT_TRUE(formular.maskenbearbeitung);
        EXPECT_EQ(formular.beschriftungen[1], QStringLiteral("Bezeichnung"));
    }
    // Looks below the whole root, so a file written outside the folder of the information files
    // would show up too.
    EXPECT_TRUE(alledateien().isEmpty()) << alledateien().join(QLatin1Char(' ')).toStdString();
    // Dots, blanks and brackets are fine inside a name; dots are refused where they make up the
    // whole name.
    EXPECT_TRUE(maskennameerlaubt(QString::fromUtf8("Fenster 1.5 (Holz)")));
}

TEST_F(Symbolinformation, SchreibfehlerWerdenGemeldet)
{
    // A folder where the file should be: neither file can be written.
    ASSERT_TRUE(QDir().mkpath(ordner + QStringLiteral("MASK_Fest.ini")));
    // A folder cannot be opened as a file even by a user with all rights, so the failure does not
    // depend on who runs the tests.
    ASSERT_TRUE(QDir().mkpath(ordner + QStringLiteral("Tor.ZES.ini")));
    EXPECT_FALSE(maskeschreiben(QStringLiteral("Fest"), texte({"A"}), fehler));
    EXPECT_EQ(fehler, QStringLiteral("Die Eingabemaske \"Fest\" konnte nicht gespeichert werden."));

    // Showing still succeeds here, as the unreadable file is treated like a missing one. The
    // failure comes when writing.
    zeigen(QStringLiteral("C:\\S\\Tor.ZES"));
    EXPECT_FALSE(formular.uebernehmen(fehler));
    // The message quotes the symbol file with its full path, as it was set, and not the shortened
    // name used for the information file.
    EXPECT_EQ(fehler, QStringLiteral("Die Symbolinformationen zu \"C:\\S\\Tor.ZES\" konnten nicht gespeichert werden."));

    // A failed mask write leaves mask editing but adds no list entry.
    formular.maskeanpassen();
    formular.maskenname = QStringLiteral("Fest");
    EXPECT_FALSE(formular.maskespeichern(fehler));
    EXPECT_FALSE(formular.maskenbearbeitung);
    EXPECT_FALSE(formular.masken.contains(QStringLiteral("Fest")));

    // Without a folder showing fails with a message.
    global.symbolinfopfad.clear();
    // Set by hand because zeigen() would assert that showing succeeds.
    global.symbolinfodatei = QStringLiteral("Tor.ZES");
    EXPECT_FALSE(formular.anzeigen(fehler));
    EXPECT_TRUE(fehler.startsWith(QStringLiteral("Der Ordner der Symbolinformationen")));
    EXPECT_FALSE(formular.uebernehmen(fehler));
}

TEST_F(Symbolinformation, BeschaedigteMaskendateienStuerzenNicht)
{
    QByteArray binaer;
    // 131 is odd, so the sequence runs through all 256 byte values before it repeats and holds
    // each one 16 times, among them zero bytes, brackets and line ends. It is the same in every
    // run.
    for (int i = 0; i < 4096; ++i)
        binaer += static_cast<char>((i * 131) % 256);
    ablegen(QStringLiteral("MASK_Binaer.ini"), binaer);
    ablegen(QStringLiteral("MASK_Ohnesektion.ini"), "l1=Breite\r\n[\r\n=\r\nl2\r\n");
    // The second header lacks its closing bracket, so l3 must not count as part of the mask
    // section, and l1 belongs to another section.
    ablegen(QStringLiteral("MASK_Fremd.ini"), "[Andere]\r\nl1=Breite\r\n[Eingabemaske\r\nl3=x\r\n");
    ablegen(QStringLiteral("MASK_.ini"), "[Eingabemaske]\r\nl1=ohne Namen\r\n");
    ablegen(QStringLiteral("MASK_Leer.ini"), "");
    ASSERT_TRUE(QDir().mkpath(ordner + QStringLiteral("MASK_Ordner.ini")));

    zeigen(QStringLiteral("Tor.ZES"));
    // "MASK_.ini" names no mask; a folder is no mask file.
    EXPECT_EQ(formular.masken, QStringList({"Binaer", "Fremd", "Leer", "Ohnesektion"}));
    for (int i = 0; i < formular.masken.size(); ++i) {
        SCOPED_TRACE(formular.masken[i].toStdString());
        formular.maskewaehlen(i);
        EXPECT_EQ(formular.maske, i);
        EXPECT_EQ(formular.beschriftungen, Symbolinfotexte()); // nothing of another section or no section
    }
    EXPECT_EQ(maskelesen(QStringLiteral("Ordner")), Symbolinfotexte());

    // A damaged information file reads as far as it goes.
    ablegen(QStringLiteral("Tor.ZES.ini"), binaer + "\r\n[Tor.ZES]\r\ne1=Holz\r\n");
    // The line break after the binary bytes puts the section header on a line of its own, so it is
    // recognised despite what stands before it.
    zeigen(QStringLiteral("Tor.ZES"));
    EXPECT_EQ(formular.werte[1], QStringLiteral("Holz"));
}

TEST_F(Symbolinformation, WebknopfNurBeiHttpAmAnfang)
{
    // The first four letters decide, without regard to case: "Http-los" counts although it is no
    // address, while a leading blank is enough to hide the button.
    const struct
    {
        const char *wert;
        bool sichtbar;
    } faelle[] = {
        {"http://example.org", true}, {"HTTPS://x", true}, {"hTtP", true},  {"Http-los", true},
        {" http://x", false},         {"htp://x", false},  {"", false},     {"www.example.org", false},
    };
    for (const auto &f : faelle) {
        formular.werte[4] = QString::fromLatin1(f.wert);
        EXPECT_EQ(formular.webknopfsichtbar(4), f.sichtbar) << f.wert;
    }
}

} // namespace symbolinformation_test
