/*
 * Exercises an INI settings store from the outside: text is parsed from disk, read as text,
 * number, integer or switch with a fallback, edited in memory, and written back. Each test works
 * on a file in its own temporary directory and judges the outcome either through a second object
 * that reads the saved file or by comparing the raw bytes. Edits reach the disk when speichern()
 * is called, and its result tells whether that worked. The decimal separator is set by a free
 * function rather than on the object, so the fixture puts it back to a comma around each test.
 */
#include "platform/inidatei.h"
#include "platform/zahlen.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "gemeinsam/dateigrenze.h"
#include "gemeinsam/deskriptorensperre.h"

namespace {

// GoogleTest builds a new fixture object for each test, so files left by one test can't be seen by
// the next.
class IniDateiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with an
        // unusable directory.
        ASSERT_TRUE(ordner.isValid());
        // The expectations on written numbers rest on this: with a comma set, 0.18 is stored as
        // "0,18".
        dezimaltrennersetzen(QLatin1Char(','));
    }
    // Runs after a failed assertion too, so the point set in ZahlenUndSchalterLesen can't leak
    // into a later test.
    void TearDown() override { dezimaltrennersetzen(QLatin1Char(',')); }

    QString pfad(const QString &name) const { return ordner.filePath(name); }

    // Writes the bytes as given: without QIODevice::Text no line end is translated. The local
    // QFile closes the file when it goes out of scope, so the content is on disk before the caller
    // opens the returned path.
    QString anlegen(const QString &name, const QByteArray &inhalt) const
    {
        QFile datei(pfad(name));
        // EXPECT instead of ASSERT, because the fatal macros can only be used in functions that
        // return void.
        EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(inhalt);
        return datei.fileName();
    }

    // Reads in binary mode, so the comparisons see CR and LF as they are stored.
    static QByteArray inhalt(const QString &dateiname)
    {
        QFile datei(dateiname);
        EXPECT_TRUE(datei.open(QIODevice::ReadOnly));
        return datei.readAll();
    }

    // Deletes the directory with its content when the fixture is destroyed.
    QTemporaryDir ordner;
};

const QString importsektion = QStringLiteral("Skalierungs-Maßstab oder Blattformat einstellen");

} // namespace

TEST_F(IniDateiTest, WerteUeberlebenSpeichernUndLesen)
{
    const QString datei = pfad(QStringLiteral("einstellungen.ini"));
    {
        // The block ends this object's life before the file is read again, so the values checked
        // below can only come from the disk.
        IniDatei ini(datei);
        ini.textschreiben(importsektion, QStringLiteral("Breite (mm)"), QStringLiteral("1,5"));
        // The euro sign and the typographic quotes have codes from 0x80 to 0x9F in Windows-1252,
        // where Latin-1 has control characters. A Latin-1 writer would lose them.
        ini.textschreiben(importsektion, QStringLiteral("Größe ändern"), QStringLiteral("Äußerst „teuer“ 5 €"));
        ini.textschreiben(QStringLiteral("Stiftbreiten"), QStringLiteral("Liste"), QStringLiteral("0,18;0,25;"));
        // Blanks at both ends, an equals sign and a semicolon belong to the value here; trimming
        // it or cutting it at a comment sign would fail the check below.
        ini.textschreiben(QStringLiteral("Stiftbreiten"), QStringLiteral("Roh"), QStringLiteral("  a = b ; c  "));
        ini.ganzzahlschreiben(QStringLiteral("Stiftbreiten"), QStringLiteral("Farbe"), -8421504);
        ini.schalterschreiben(QStringLiteral("Ansicht"), QStringLiteral("Raster"), true);
        ini.zahlschreiben(QStringLiteral("Ansicht"), QStringLiteral("Faktor"), 0.18);
        ASSERT_TRUE(ini.speichern());
    }
    IniDatei ini(datei);
    EXPECT_EQ(ini.textlesen(importsektion, QStringLiteral("Breite (mm)"), {}), QStringLiteral("1,5"));
    EXPECT_EQ(ini.textlesen(importsektion, QStringLiteral("Größe ändern"), {}), QStringLiteral("Äußerst „teuer“ 5 €"));
    EXPECT_EQ(ini.textlesen(QStringLiteral("Stiftbreiten"), QStringLiteral("Liste"), {}), QStringLiteral("0,18;0,25;"));
    EXPECT_EQ(ini.textlesen(QStringLiteral("Stiftbreiten"), QStringLiteral("Roh"), {}), QStringLiteral("  a = b ; c  "));
    EXPECT_EQ(ini.ganzzahllesen(QStringLiteral("Stiftbreiten"), QStringLiteral("Farbe"), 0), -8421504);
    EXPECT_TRUE(ini.schalterlesen(QStringLiteral("Ansicht"), QStringLiteral("Raster"), false));
    EXPECT_EQ(ini.textlesen(QStringLiteral("Ansicht"), QStringLiteral("Faktor"), {}), QStringLiteral("0,18"));
    EXPECT_DOUBLE_EQ(ini.zahllesen(QStringLiteral("Ansicht"), QStringLiteral("Faktor"), 0), 0.18);
    // The value was written as text, yet it reads as a number: the type lies in the reading call,
    // not in the file.
    EXPECT_DOUBLE_EQ(ini.zahllesen(importsektion, QStringLiteral("Breite (mm)"), 0), 1.5);

    // Order of sections and keys as written.
    EXPECT_EQ(ini.sektionen(), (QStringList{importsektion, QStringLiteral("Stiftbreiten"), QStringLiteral("Ansicht")}));
    EXPECT_EQ(ini.schluessel(importsektion), (QStringList{QStringLiteral("Breite (mm)"), QStringLiteral("Größe ändern")}));
}

TEST_F(IniDateiTest, DateiIstWindows1252MitCrLf)
{
    const QString datei = pfad(QStringLiteral("cp.ini"));
    IniDatei ini(datei);
    ini.textschreiben(QStringLiteral("Maße"), QStringLiteral("Größe"), QStringLiteral("ä ß € „"));
    ini.textschreiben(QStringLiteral("Zwei"), QStringLiteral("a"), QStringLiteral("1"));
    ASSERT_TRUE(ini.speichern());
    // The literals are split after \xDF because a hex escape takes in the hex digits that follow
    // it, and the "e" would become part of the number. The expected bytes also fix the layout: one
    // blank line between sections and none at the end.
    EXPECT_EQ(inhalt(datei), QByteArray("[Ma\xDF" "e]\r\n"
                                        "Gr\xF6\xDF" "e=\xE4 \xDF \x80 \x84\r\n"
                                        "\r\n"
                                        "[Zwei]\r\n"
                                        "a=1\r\n"));
}

TEST_F(IniDateiTest, SektionenUndSchluesselInJederSchreibweise)
{
    const QString datei = anlegen(QStringLiteral("gross.ini"),
                                  "[Stiftbreiten]\r\nStiftBreite1=0,18\r\n[\xC4nderung]\r\nBreite (mm)=3\r\n");
    IniDatei ini(datei);
    EXPECT_TRUE(ini.sektionvorhanden(QStringLiteral("STIFTBREITEN")));
    EXPECT_TRUE(ini.schluesselvorhanden(QStringLiteral("stiftbreiten"), QStringLiteral("stiftbreite1")));
    EXPECT_DOUBLE_EQ(ini.zahllesen(QStringLiteral("sTiFtBrEiTeN"), QStringLiteral("STIFTBREITE1"), 0), 0.18);
    // The stored name begins with byte 0xC4, a capital Ä, so ignoring case has to work beyond
    // ASCII.
    EXPECT_EQ(ini.ganzzahllesen(QStringLiteral("änderung"), QStringLiteral("BREITE (MM)"), 0), 3);
    EXPECT_EQ(ini.ganzzahllesen(QStringLiteral("ÄNDERUNG"), QStringLiteral("breite (mm)"), 0), 3);

    // Writing in another case replaces the value; the file keeps its own spelling.
    ini.textschreiben(QStringLiteral("STIFTBREITEN"), QStringLiteral("stiftbreite1"), QStringLiteral("0,25"));
    // Still two sections: the upper-case name found the existing one and did not append a third.
    EXPECT_EQ(ini.sektionen().size(), 2);
    EXPECT_EQ(ini.schluessel(QStringLiteral("Stiftbreiten")), QStringList{QStringLiteral("StiftBreite1")});
    ASSERT_TRUE(ini.speichern());
    EXPECT_EQ(inhalt(datei), QByteArray("[Stiftbreiten]\r\nStiftBreite1=0,25\r\n[\xC4nderung]\r\nBreite (mm)=3\r\n"));
}

TEST_F(IniDateiTest, KaputteDateiGibtVorgabenUndBleibtErhalten)
{
    const QByteArray kaputt =
        "Unsinn vor der ersten Sektion=1\r\n"
        "; Kommentar\r\n"
        "[Werte]\r\n"
        "Zahl=abc\r\n"
        "Ganz=12x\r\n"
        "Schalter=ja\r\n"
        "Leer=\r\n"
        "kaputte Zeile ohne Gleichheitszeichen\r\n"
        "Gut=7\r\n"
        "=ohne Schluessel\r\n"
        "  ; Schluessel=kein\r\n"
        "Gut=8\r\n"
        "Zwei=1.234,5\r\n"
        "[unvollstaendig\r\n"
        "\r\n"
        "[Unbekannt]\r\n"
        "x=1\r\n";
    const QString datei = anlegen(QStringLiteral("kaputt.ini"), kaputt);
    IniDatei ini(datei);
    const QString w = QStringLiteral("Werte");

    // Six ways to have no usable value: letters, digits with a rest, a word, nothing, a number
    // with both separators, and a missing key. The switch is read with both fallbacks, so a fixed
    // answer can't pass.
    for (const char *s : {"Zahl", "Ganz", "Schalter", "Leer", "Zwei", "fehlt"}) {
        const QString k = QString::fromUtf8(s);
        EXPECT_EQ(ini.ganzzahllesen(w, k, 5), 5) << s;
        EXPECT_DOUBLE_EQ(ini.zahllesen(w, k, 2.5), 2.5) << s;
        EXPECT_TRUE(ini.schalterlesen(w, k, true)) << s;
        EXPECT_FALSE(ini.schalterlesen(w, k, false)) << s;
    }
    EXPECT_EQ(ini.textlesen(w, QStringLiteral("Leer"), QStringLiteral("v")), QString()); // present but empty
    EXPECT_EQ(ini.textlesen(w, QStringLiteral("fehlt"), QStringLiteral("v")), QStringLiteral("v"));
    EXPECT_EQ(ini.ganzzahllesen(w, QStringLiteral("Gut"), 0), 7); // first of two wins
    // The key stands in a comment line that begins with blanks, so indentation must not hide the
    // semicolon.
    EXPECT_FALSE(ini.schluesselvorhanden(w, QStringLiteral("Schluessel")));
    // Without its closing bracket the line opens no section.
    EXPECT_FALSE(ini.sektionvorhanden(QStringLiteral("unvollstaendig")));
    EXPECT_FALSE(ini.sektionvorhanden(QStringLiteral("Nirgends")));
    EXPECT_EQ(ini.ganzzahllesen(QStringLiteral("Nirgends"), QStringLiteral("x"), 9), 9);
    EXPECT_EQ(ini.ganzzahllesen(QStringLiteral("Unbekannt"), QStringLiteral("x"), 9), 1);
    // The doubled key is listed once, at its first place. Lines without an equals sign or with
    // nothing before it yield no key.
    EXPECT_EQ(ini.schluessel(w), (QStringList{QStringLiteral("Zahl"), QStringLiteral("Ganz"), QStringLiteral("Schalter"),
                                             QStringLiteral("Leer"), QStringLiteral("Gut"), QStringLiteral("Zwei")}));

    // Unchanged, the file is written back byte for byte.
    ASSERT_TRUE(ini.speichern());
    EXPECT_EQ(inhalt(datei), kaputt);

    // A changed value touches its own line only.
    ini.textschreiben(w, QStringLiteral("Ganz"), QStringLiteral("12"));
    ASSERT_TRUE(ini.speichern());
    // Expected is the damaged text with one line exchanged, so the comment, the stray lines and
    // the second "Gut" must all survive the edit.
    QByteArray erwartet = kaputt;
    erwartet.replace("Ganz=12x", "Ganz=12");
    EXPECT_EQ(inhalt(datei), erwartet);
}

TEST_F(IniDateiTest, ZahlenUndSchalterLesen)
{
    // This file uses bare LF, and its last line has no line end; both must still parse.
    const QString datei = anlegen(QStringLiteral("zahlen.ini"),
                                  "[Z]\n"
                                  "Punkt=0.35\n"
                                  "Komma=0,35\n"
                                  "Exponent=1,5E-7\n"
                                  "Hex=0x1F\n"
                                  "Dollar=$FF\n"
                                  "Blanks= 12 \n"
                                  "Null=0\n"
                                  "Eins=1\n"
                                  "Zwei=2\n"
                                  "Minus=-1\n"
                                  "Text=wahr");
    IniDatei ini(datei);
    const QString z = QStringLiteral("Z");
    EXPECT_DOUBLE_EQ(ini.zahllesen(z, QStringLiteral("Punkt"), 0), 0.35);
    EXPECT_DOUBLE_EQ(ini.zahllesen(z, QStringLiteral("Komma"), 0), 0.35);
    EXPECT_DOUBLE_EQ(ini.zahllesen(z, QStringLiteral("Exponent"), 0), 1.5e-7);
    EXPECT_EQ(ini.ganzzahllesen(z, QStringLiteral("Hex"), 0), 31);
    EXPECT_EQ(ini.ganzzahllesen(z, QStringLiteral("Dollar"), 0), 255);
    // Reading a number ignores the blanks around it, while the text read below returns them.
    EXPECT_EQ(ini.ganzzahllesen(z, QStringLiteral("Blanks"), 0), 12);
    EXPECT_EQ(ini.textlesen(z, QStringLiteral("Blanks"), {}), QStringLiteral(" 12 "));
    EXPECT_FALSE(ini.schalterlesen(z, QStringLiteral("Null"), true));
    EXPECT_TRUE(ini.schalterlesen(z, QStringLiteral("Eins"), false));
    // A switch counts as on for numbers other than 0, here 2 and below -1. "wahr" is no number and
    // falls back.
    EXPECT_TRUE(ini.schalterlesen(z, QStringLiteral("Zwei"), false));
    EXPECT_TRUE(ini.schalterlesen(z, QStringLiteral("Minus"), false));
    EXPECT_FALSE(ini.schalterlesen(z, QStringLiteral("Text"), false));
    EXPECT_EQ(ini.textlesen(z, QStringLiteral("Text"), {}), QStringLiteral("wahr")); // last line without line end

    dezimaltrennersetzen(QLatin1Char('.'));
    ini.zahlschreiben(z, QStringLiteral("Punkt"), 0.18);
    EXPECT_EQ(ini.textlesen(z, QStringLiteral("Punkt"), {}), QStringLiteral("0.18"));
    // The separator setting governs writing only: with a point set, "0,35" still reads as 0.35.
    EXPECT_DOUBLE_EQ(ini.zahllesen(z, QStringLiteral("Komma"), 0), 0.35);
}

TEST_F(IniDateiTest, RoheWerteUndSchluesselMitLeerzeichen)
{
    const QString datei = anlegen(QStringLiteral("roh.ini"),
                                  "  [ Breite (mm) ]  \r\n"
                                  "  Rand links  =  \"a\";b=c \r\n"
                                  "Liste=0,18;0,25;\r\n");
    IniDatei ini(datei);
    const QString s = QStringLiteral("Breite (mm)");
    // Blanks around section and key names are dropped, but the value starts right behind the first
    // equals sign and is kept raw, with its quotes and the second equals sign.
    EXPECT_EQ(ini.textlesen(s, QStringLiteral("Rand links"), {}), QStringLiteral("  \"a\";b=c "));
    EXPECT_EQ(ini.textlesen(s, QStringLiteral("Liste"), {}), QStringLiteral("0,18;0,25;"));
    EXPECT_EQ(ini.sektionen(), QStringList{s});
}

TEST_F(IniDateiTest, NeueSchluesselVorDerLeerzeile)
{
    const QString datei = anlegen(QStringLiteral("lage.ini"), "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
    IniDatei ini(datei);
    // The lower-case "a" finds section [A], and the new key goes behind its last entry, so the
    // blank line still separates it from [B]. The unknown section "C" is appended with a blank
    // line of its own.
    ini.ganzzahlschreiben(QStringLiteral("a"), QStringLiteral("z"), 3);
    ini.ganzzahlschreiben(QStringLiteral("C"), QStringLiteral("w"), 4);
    ASSERT_TRUE(ini.speichern());
    EXPECT_EQ(inhalt(datei), QByteArray("[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\n\r\n[C]\r\nw=4\r\n"));
}

TEST_F(IniDateiTest, ZeilenumbruecheKoennenKeineZeilenEinschleusen)
{
    const QString datei = pfad(QStringLiteral("einschleusen.ini"));
    {
        IniDatei ini(datei);
        // CR and LF each turn into a blank, so "a\r\n[Boese]" comes back as "a  [Boese]" with two
        // blanks and opens no section.
        ini.textschreiben(QStringLiteral("S"), QStringLiteral("wert"), QStringLiteral("a\r\n[Boese]\r\nx=1"));
        // Names that could not be read back are not stored: "a=b" would return as key "a" with
        // value "b=1". The same goes for a line break in a key and a bracket in a section name,
        // yet saving still succeeds.
        ini.textschreiben(QStringLiteral("S"), QStringLiteral("a=b"), QStringLiteral("1"));
        ini.textschreiben(QStringLiteral("S"), QStringLiteral("zwei\nzeilen"), QStringLiteral("1"));
        ini.textschreiben(QStringLiteral("S]x"), QStringLiteral("k"), QStringLiteral("1"));
        ASSERT_TRUE(ini.speichern());
    }
    IniDatei ini(datei);
    EXPECT_EQ(ini.sektionen(), QStringList{QStringLiteral("S")});
    EXPECT_EQ(ini.schluessel(QStringLiteral("S")), QStringList{QStringLiteral("wert")});
    EXPECT_EQ(ini.textlesen(QStringLiteral("S"), QStringLiteral("wert"), {}), QStringLiteral("a  [Boese]  x=1"));
}

TEST_F(IniDateiTest, SpeichernLegtFehlendenOrdnerAn)
{
    const QString datei = pfad(QStringLiteral("neu/tiefer/zeravin.ini"));
    IniDatei ini(datei);
    // A missing file counts as empty, not as an error, so the first save can create it along with
    // both missing directories.
    EXPECT_TRUE(ini.sektionen().isEmpty());
    ini.schalterschreiben(QStringLiteral("S"), QStringLiteral("k"), false);
    ASSERT_TRUE(ini.speichern());
    EXPECT_EQ(inhalt(datei), QByteArray("[S]\r\nk=0\r\n"));
}

TEST_F(IniDateiTest, SpeichernAnUnmoeglicherStelleGibtFalsch)
{
    // A regular file stands where a directory is needed, first as the direct parent and then
    // further up the path, so neither opening nor creating directories can succeed.
    const QString blockade = anlegen(QStringLiteral("datei"), "kein Ordner");
    IniDatei unter(blockade + QStringLiteral("/x.ini"));
    unter.textschreiben(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v"));
    EXPECT_FALSE(unter.speichern());
    IniDatei tiefer(blockade + QStringLiteral("/a/b/x.ini"));
    tiefer.textschreiben(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v"));
    EXPECT_FALSE(tiefer.speichern());
    EXPECT_EQ(inhalt(blockade), QByteArray("kein Ordner"));
}

// A disk that fills while the settings are written: the save says so and
// the old settings stay whole (the few bytes all wait in the write buffer
// until the end).
TEST_F(IniDateiTest, VolleFestplatteLaesstDieAlteDateiGanz)
{
    const QString datei = anlegen(QStringLiteral("voll.ini"), "[S]\r\nk=alt\r\n");
    IniDatei ini(datei);
    // 200 characters can't fit under the limit of 100 set below, so this save has to fail.
    ini.textschreiben(QStringLiteral("S"), QStringLiteral("k"), QString(200, QLatin1Char('n')));
    bool gespeichert = true;
    {
        // The limit lives in its own block and is gone before the checks run; the result is
        // carried out in a variable.
        const Dateigrenze grenze(100);
        gespeichert = ini.speichern();
    }
    EXPECT_FALSE(gespeichert);
    EXPECT_EQ(inhalt(datei), QByteArray("[S]\r\nk=alt\r\n"));
    // Nothing but the old file may remain, so a failed save must also clear away what it wrote
    // beside it.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{QStringLiteral("voll.ini")});
}

// A file that exists but could not be opened when it was read (no
// descriptor was left, which binds the superuser too) is not replaced.
TEST_F(IniDateiTest, UnlesbareDateiWirdNichtUeberschrieben)
{
    const QString datei = anlegen(QStringLiteral("gesperrt.ini"), "[S]\r\nk=wichtig\r\n");
    // Held by pointer so the object can be constructed while the descriptors are used up and still
    // be used after they are free again.
    std::unique_ptr<IniDatei> ini;
    {
        Deskriptorensperre sperre;
        // If descriptors were still available, the file would be read normally and the test would
        // prove nothing.
        ASSERT_TRUE(sperre.wirksam());
        ini = std::make_unique<IniDatei>(datei);
    }
    // Writing would succeed now; the file read as empty must not replace it.
    ini->textschreiben(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("leer"));
    EXPECT_FALSE(ini->speichern());
    EXPECT_EQ(inhalt(datei), QByteArray("[S]\r\nk=wichtig\r\n"));
}
