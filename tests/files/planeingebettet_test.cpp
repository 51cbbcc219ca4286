// Embedded files of the plan file: hatch patterns ("="), texture pictures
// ("x", "X"), symbol information ("t") and input masks ("v"). Files are
// written back into their folders only when missing there, and names from
// the file never leave their folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <vector>

#include "files/planzeichnung.h"
#include "files/plandatei.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/ordner.h"
#include "gemeinsam/zustandstest.h"

namespace {

// One record as zerlegen reads it back; inhalt is empty when the record carries size 0.
struct Eintrag
{
    char tag;
    QString name;
    QByteArray inhalt;
};

// Splits written records of the form tag, short text, u32 size, bytes, end mark.
std::vector<Eintrag> zerlegen(const QByteArray &daten)
{
    std::vector<Eintrag> ergebnis;
    Planleser l(daten);
    // There is no record count to go by, so the loop runs until the data is used up. A stray byte
    // after the last end mark would be taken for the tag of another record.
    while (!l.amende()) {
        Eintrag e;
        e.tag = static_cast<char>(l.u8());
        e.name = l.kurztext();
        // The inner u32() runs first and consumes the size, which leaves the stream at the first
        // content byte for bytes().
        e.inhalt = l.bytes(l.u32());
        // EXPECT rather than ASSERT, because the ASSERT macros need a function that returns void.
        EXPECT_TRUE(l.endmarkelesen());
        ergebnis.push_back(e);
    }
    return ergebnis;
}

// Builds a record without its tag, since the reading functions are called after the tag has been
// consumed. Pass endmarke = false when plasymbolinfolesen or plamaskendateilesen is called
// directly: they stop before the end mark, and the next read would otherwise start on it. The
// hatch and texture readers consume the mark themselves.
QByteArray record(const QString &name, const QByteArray &inhalt, bool endmarke = true)
{
    Planschreiber s;
    s.kurztext(name);
    s.u32(static_cast<uint32_t>(inhalt.size()));
    s.bytes(inhalt);
    if (endmarke)
        s.endmarke();
    return s.daten();
}

// Gives each test a fresh temporary root holding installation "A" with hatch code 11111111. A test
// can call installation() again to continue as another installation under the same root.
class Planeingebettet : public Zustandstest
{
protected:
    // Held by pointer so that SetUp creates the folder and TearDown removes it, with its contents,
    // at a fixed point.
    std::unique_ptr<QTemporaryDir> wurzel;

    void SetUp() override
    {
        Zustandstest::SetUp();
        wurzel = std::make_unique<QTemporaryDir>();
        // A fatal failure here makes the framework skip the test body, so no test runs with paths
        // below an invalid root.
        ASSERT_TRUE(wurzel->isValid());
        installation(QStringLiteral("A"), QStringLiteral("11111111"));
    }
    void TearDown() override
    {
        zuruecksetzen();
        wurzel.reset();
    }

    // The result ends in a slash, so tests append a file name directly: ordner("A", "Info") +
    // "Tuer.ini" gives <root>/A/Info/Tuer.ini.
    QString ordner(const QString &installation, const char *teil) const
    {
        return wurzel->path() + QLatin1Char('/') + installation + QLatin1Char('/') + QLatin1String(teil) +
               QLatin1Char('/');
    }
    // Points the three folders at the installation's own and sets its hatch code.
    void installation(const QString &name, const QString &kennzahl)
    {
        global.schraffurstandardpfad = ordner(name, "Standard");
        global.schraffurzeichnungspfad = ordner(name, "Zeichnung");
        global.symbolinfopfad = ordner(name, "Info");
        for (const char *teil : {"Standard", "Zeichnung", "Info"})
            QDir().mkpath(ordner(name, teil));
        // The code decides where a hatch belongs: names carrying it go with the standard folder,
        // names with another code with the drawing folder. It also completes names that have no
        // "()" part.
        global.schraffurkennzahl = kennzahl;
    }
    // Replaces an existing file. The file is closed when f goes out of scope, so the content can
    // be read as soon as the call returns. A failed ASSERT leaves this helper only, not the
    // calling test.
    static void ablegen(const QString &pfad, const QByteArray &inhalt)
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    // The marker text for a file that cannot be opened keeps a missing file apart from an empty
    // one.
    static QByteArray inhalt(const QString &pfad)
    {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
    }
    // Every file below the temporary root, relative.
    QStringList alledateien() const
    {
        QStringList liste;
        QDirIterator it(wurzel->path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            liste << QDir(wurzel->path()).relativeFilePath(it.next());
        // The iterator promises no order; sorting makes two listings comparable with a plain ==.
        liste.sort();
        return liste;
    }
    // Prepares the load state as if a plan file of this signature were being read, positioned at
    // the first byte of the given data. Error and counter fields keep their values, so a test that
    // reads several times assigns TPlanladen{} beforehand.
    static void lesen(const QByteArray &bytes, const char *signatur = signaturzei01)
    {
        plaladen.strom.datensetzen(bytes);
        plaladen.plasignatur = QString::fromLatin1(signatur);
        plaladen.plaunterversion = 11;
    }
    // Adds a group object: a free slot is found in the group table, an entry of kind 8 is inserted
    // for that slot, then the record is created there and named. The object count after the
    // insertion serves as the new object's number, which plasymbolinfoschreiben takes. Call
    // systemkerninitialisieren() first, as both callers do.
    static int32_t gruppe(const QString &name)
    {
        const int32_t slot = freienplatzsuchen(Recordtabelle<tgruppendaten>::art);
        EXPECT_TRUE(eintrageinfuegen(8, slot, false));
        recordanlegen<tgruppendaten>(slot).name = name;
        return speicher.objektanzahl;
    }
};

TEST(Dateinamesicher, RefusesNamesThatLeaveTheFolder)
{
    const struct
    {
        const char *name;
        bool sicher;
    } faelle[] = {
        {"Ziegel()123", true}, {"Tür 1", true},   {"a.b", true},   {"../x", false}, {"..", false},
        {"a/b", false},        {"a\\b", false},   {"C:x", false},  {"\x01", false}, {"a\tb", false},
        {"", false},           {"/etc/x", false}, {"x\x7f", false},
    };
    // Accepted are brackets, spaces, umlauts and a single inner dot. Refused are separators of
    // either kind, a colon, "..", control characters including tab and 0x7f, and the empty name.
    for (const auto &f : faelle)
        EXPECT_EQ(dateinamesicher(QString::fromUtf8(f.name)), f.sicher) << f.name;
}

TEST_F(Planeingebettet, SchraffurAufAndererInstallationInsZeichnungsordner)
{
    // Installation A: its own hatch, one from another drawing, one without
    // "()" (stored under A's code) and one whose file is missing.
    ablegen(global.schraffurstandardpfad + "Ziegel()11111111.ZSC", "ziegel");
    // Code 99999999 is not A's own, so the writer has to look in the drawing folder for this one.
    ablegen(global.schraffurzeichnungspfad + "Beton()99999999.ZSC", "beton");
    // The list below holds just "Kies", so the writer finds this file only by adding "()" and A's
    // code to the name.
    ablegen(global.schraffurstandardpfad + "Kies()11111111.ZSC", "kies");
    global.bildschraffurnamen = {QStringLiteral("Ziegel()11111111"), QStringLiteral("Beton()99999999"),
                                 QStringLiteral("Kies"), QStringLiteral("Fehlt()11111111")};
    plaschraffurdateienschreiben();
    const auto records = zerlegen(plaspeichern.strom.daten());
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].tag, '=');
    EXPECT_EQ(records[0].name, QStringLiteral("Ziegel()11111111"));
    EXPECT_EQ(records[0].inhalt, QByteArray("ziegel"));
    EXPECT_EQ(records[1].inhalt, QByteArray("beton"));
    EXPECT_EQ(records[2].name, QStringLiteral("Kies")); // stored as listed
    EXPECT_EQ(records[2].inhalt, QByteArray("kies"));
    EXPECT_EQ(records[3].inhalt, QByteArray()); // missing: size 0

    // Installation B reads them.
    const QByteArray daten = plaspeichern.strom.daten();
    // Clears the name list and paths left by A, so everything checked below comes from the
    // records. The bytes were copied into daten before this.
    global = TGlobal{};
    installation(QStringLiteral("B"), QStringLiteral("22222222"));
    lesen(daten);
    for (int i = 0; i < 4; ++i) {
        // The tag is consumed here because plaschraffurdateilesen starts at the name.
        ASSERT_EQ(plaladen.strom.u8(), '=');
        plaschraffurdateilesen();
        EXPECT_EQ(plaladen.plalesefehler, 0);
    }
    EXPECT_TRUE(plaladen.strom.amende());
    // The value is 1 although three hatch files are checked on disk below, so do not read it as a
    // count of files.
    EXPECT_EQ(plaladen.schraffurdateigeschrieben, 1);
    // The list keeps the record order. A name with a code stays as it is, "Kies" is completed with
    // B's code, and "Fehlt" is listed although no content came with it.
    EXPECT_EQ(global.bildschraffurnamen,
              QStringList({"Ziegel()11111111", "Beton()99999999", "Kies()22222222", "Fehlt()11111111"}));
    // This hatch lay in A's standard folder, but to B the code 11111111 is foreign, so it lands in
    // the drawing folder.
    EXPECT_EQ(inhalt(global.schraffurzeichnungspfad + "Ziegel()11111111.ZSC"), QByteArray("ziegel"));
    EXPECT_EQ(inhalt(global.schraffurzeichnungspfad + "Beton()99999999.ZSC"), QByteArray("beton"));
    // The completed name carries B's own code: it belongs into B's standard folder.
    EXPECT_EQ(inhalt(global.schraffurstandardpfad + "Kies()22222222.ZSC"), QByteArray("kies"));
    // A record of size 0 must not leave an empty file, which would later count as present.
    EXPECT_FALSE(QFile::exists(global.schraffurzeichnungspfad + "Fehlt()11111111.ZSC"));
}

TEST_F(Planeingebettet, VorhandeneDateienWerdenNieUeberschrieben)
{
    // Present under another case: found and kept.
    ablegen(global.schraffurzeichnungspfad + "ziegel()99999999.zsc", "alt");
    ablegen(global.symbolinfopfad + "tuer.INI", "alt-info");
    // A mask named "Fenster" is stored as MASK_Fenster.ini in the symbol information folder; here
    // it exists in lower case.
    ablegen(global.symbolinfopfad + "mask_fenster.ini", "alt-maske");
    const QStringList vorher = alledateien();

    // The three records follow each other without tags, so reaching the end of the data shows that
    // each reader consumed its own record exactly, even though nothing was written.
    Planschreiber s;
    s.bytes(record(QStringLiteral("Ziegel()99999999"), "neu"));
    s.bytes(record(QStringLiteral("Tuer"), "neu-info", false));
    s.bytes(record(QStringLiteral("Fenster"), "neu-maske", false));
    lesen(s.daten());
    plaschraffurdateilesen();
    plasymbolinfolesen();
    plamaskendateilesen();
    EXPECT_TRUE(plaladen.strom.amende());
    EXPECT_EQ(plaladen.plalesefehler, 0);
    EXPECT_EQ(plaladen.schraffurdateigeschrieben, 0);
    // Comparing the whole listing also catches a second file written beside the old one under a
    // different case.
    EXPECT_EQ(alledateien(), vorher);
    EXPECT_EQ(inhalt(global.schraffurzeichnungspfad + "ziegel()99999999.zsc"), QByteArray("alt"));
    EXPECT_EQ(inhalt(global.symbolinfopfad + "tuer.INI"), QByteArray("alt-info"));
    EXPECT_EQ(inhalt(global.symbolinfopfad + "mask_fenster.ini"), QByteArray("alt-maske"));
}

TEST_F(Planeingebettet, SchraffurgroessenUndLeererName)
{
    // 32,000 bytes: content not read, the name listed, no file, the end mark
    // check fails and the record is damaged.
    lesen(record(QStringLiteral("Gross()99999999"), QByteArray(32000, 'x')));
    plaschraffurdateilesen();
    EXPECT_EQ(plaladen.plalesefehler, 1);
    // A damaged record puts the stream back to where the record's name began, which is 0 here.
    EXPECT_EQ(plaladen.strom.position(), 0);
    EXPECT_EQ(global.bildschraffurnamen, QStringList({"Gross()99999999"}));
    EXPECT_FALSE(QFile::exists(global.schraffurzeichnungspfad + "Gross()99999999.ZSC"));

    // 31,999 bytes are taken.
    plaladen = TPlanladen{};
    lesen(record(QStringLiteral("Genug()99999999"), QByteArray(31999, 'x')));
    plaschraffurdateilesen();
    EXPECT_EQ(plaladen.plalesefehler, 0);
    EXPECT_EQ(inhalt(global.schraffurzeichnungspfad + "Genug()99999999.ZSC").size(), 31999);

    // An empty name is passed over.
    plaladen = TPlanladen{};
    global.bildschraffurnamen.clear();
    // Listed anew, because the "Genug" file has been written since the start of the test.
    const QStringList vorher = alledateien();
    // The content and end mark of a nameless record must still be consumed, or the next record
    // would be read from the wrong place.
    lesen(record(QString(), "abc"));
    plaschraffurdateilesen();
    EXPECT_EQ(plaladen.plalesefehler, 0);
    EXPECT_TRUE(plaladen.strom.amende());
    EXPECT_TRUE(global.bildschraffurnamen.isEmpty());
    EXPECT_EQ(alledateien(), vorher);

    // A size beyond the data left throws before anything is read.
    plaladen = TPlanladen{};
    QByteArray kurz = record(QStringLiteral("Kurz()99999999"), "abc");
    // Cuts into the content from the end while the size field still says 3.
    kurz.chop(5);
    lesen(kurz);
    EXPECT_THROW(plaschraffurdateilesen(), Lesefehler);
    EXPECT_FALSE(QFile::exists(global.schraffurzeichnungspfad + "Kurz()99999999.ZSC"));
}

TEST_F(Planeingebettet, UnsichereNamenSchreibenNichts)
{
    const QStringList vorher = alledateien();
    const char *namen[] = {"../x", "a/b", "C:x", "\x01", "..\\..\\x"};
    for (const char *name : namen) {
        SCOPED_TRACE(name);
        Planschreiber s;
        // One unsafe name goes through all three readers: as a hatch with a foreign code and an
        // end mark, then as symbol information and as a mask without one.
        s.bytes(record(QString::fromLatin1(name) + "()99999999", "h"));
        s.bytes(record(QString::fromLatin1(name), "t", false));
        s.bytes(record(QString::fromLatin1(name), "v", false));
        // Load state starts afresh for each name, while global does not: the hatch names of all
        // five rounds collect in global.bildschraffurnamen and are checked after the loop.
        plaladen = TPlanladen{};
        lesen(s.daten());
        plaschraffurdateilesen();
        plasymbolinfolesen();
        plamaskendateilesen();
        // Every record is consumed whole.
        EXPECT_TRUE(plaladen.strom.amende());
        EXPECT_EQ(plaladen.plalesefehler, 0);
    }
    // Symbol information and masks: no file at all. Hatches: the cleaner
    // makes "/", "\\" and "." harmless, so only cleaned names inside the
    // drawing hatch folder appear.
    for (const QString &datei : alledateien()) {
        if (vorher.contains(datei))
            continue;
        EXPECT_TRUE(datei.startsWith(QStringLiteral("A/Zeichnung/"))) << datei.toStdString();
        EXPECT_TRUE(dateinamesicher(QFileInfo(datei).fileName())) << datei.toStdString();
    }
    // Hatch names the cleaner cannot make safe are not listed.
    for (const QString &n : global.bildschraffurnamen)
        EXPECT_TRUE(dateinamesicher(n)) << n.toStdString();
    // The colon and the control character survive the cleaner, so these names are dropped from the
    // list instead of being changed.
    EXPECT_FALSE(global.bildschraffurnamen.contains(QStringLiteral("C:x()99999999")));
    EXPECT_FALSE(global.bildschraffurnamen.contains(QStringLiteral("\x01()99999999")));
}

TEST_F(Planeingebettet, SymbolinformationUndMaskeLesen)
{
    Planschreiber s;
    // Here the stream has the full form with tags and end marks, and the loop below plays the part
    // of the load loop.
    s.u8('v');
    s.bytes(record(QStringLiteral("Fenster"), "[Maske]\r\n"));
    s.u8('t');
    s.bytes(record(QStringLiteral("Tuer"), "[Tuer]\r\nMask=Fenster\r\n"));
    // Above 16,001 bytes: passed over, no file.
    s.u8('t');
    s.bytes(record(QStringLiteral("Riesig"), QByteArray(16002, 'x')));
    s.u8('t');
    // 16,001 bytes is the largest content still written; the record before it is one byte longer.
    s.bytes(record(QStringLiteral("Grenze"), QByteArray(16001, 'x')));
    lesen(s.daten());
    while (!plaladen.strom.amende()) {
        // The tag selects the reader. For "Riesig" the end mark check after the call also proves
        // that its 16,002 bytes were skipped rather than left in the stream.
        const uint8_t tag = plaladen.strom.u8();
        if (tag == 'v')
            plamaskendateilesen();
        else
            plasymbolinfolesen();
        // The end mark is left to the load loop.
        EXPECT_TRUE(plaladen.strom.endmarkelesen());
    }
    EXPECT_EQ(inhalt(global.symbolinfopfad + "MASK_Fenster.ini"), QByteArray("[Maske]\r\n"));
    EXPECT_EQ(inhalt(global.symbolinfopfad + "Tuer.ini"), QByteArray("[Tuer]\r\nMask=Fenster\r\n"));
    EXPECT_FALSE(QFile::exists(global.symbolinfopfad + "Riesig.ini"));
    EXPECT_EQ(inhalt(global.symbolinfopfad + "Grenze.ini").size(), 16001);
}

TEST_F(Planeingebettet, SymbolinformationSchreibenEinmalJeSymbolUndMaske)
{
    const QString info = global.symbolinfopfad;
    ablegen(info + "Tuer.ini", "[Tuer]\r\nMask=Fenster\r\n");
    // Names the same mask as "Tuer" in another case, to show that masks are compared without
    // regard to case.
    ablegen(info + "Tor.ini", "[Tor]\r\nMask=fenster\r\n");
    ablegen(info + "Leer.ini", "[Leer]\r\nMask=\r\n");
    ablegen(info + "Ohne.ini", "[Ohne]\r\nHersteller=x\r\n"); // mask "Standard", no such file
    ablegen(info + "MASK_Fenster.ini", "[Maske]\r\n");
    // Must come before the first gruppe() call, which inserts into the object store.
    systemkerninitialisieren();

    const int32_t tuer1 = gruppe(QStringLiteral("Tuer"));
    const int32_t tuer2 = gruppe(QStringLiteral("Tuer"));
    const int32_t tor = gruppe(QStringLiteral("Tor"));
    const int32_t leer = gruppe(QStringLiteral("Leer"));
    const int32_t ohne = gruppe(QStringLiteral("Ohne"));
    const int32_t unbekannt = gruppe(QStringLiteral("Unbekannt"));
    const int32_t namenlos = gruppe(QString());

    plasymbolinfoschreiben(tuer1);
    // The mask record comes before the symbol information that refers to it.
    auto r = zerlegen(plaspeichern.strom.daten());
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].tag, 'v');
    EXPECT_EQ(r[0].name, QStringLiteral("Fenster"));
    EXPECT_EQ(r[0].inhalt, QByteArray("[Maske]\r\n"));
    EXPECT_EQ(r[1].tag, 't');
    EXPECT_EQ(r[1].name, QStringLiteral("Tuer"));
    EXPECT_EQ(r[1].inhalt, QByteArray("[Tuer]\r\nMask=Fenster\r\n"));

    // The second group of the same symbol and a symbol with the same mask
    // (other case): one more "t", no more "v".
    plaspeichern.strom.leeren();
    plasymbolinfoschreiben(tuer2);
    plasymbolinfoschreiben(tor);
    r = zerlegen(plaspeichern.strom.daten());
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].tag, 't');
    EXPECT_EQ(r[0].name, QStringLiteral("Tor"));

    // Empty mask: nothing; mask file missing: "t" only; no information file
    // or no name: nothing.
    plaspeichern.strom.leeren();
    // An empty "Mask=" holds back the information record as well, unlike a named mask whose file
    // is missing.
    plasymbolinfoschreiben(leer);
    EXPECT_TRUE(plaspeichern.strom.daten().isEmpty());
    plasymbolinfoschreiben(unbekannt);
    plasymbolinfoschreiben(namenlos);
    EXPECT_TRUE(plaspeichern.strom.daten().isEmpty());
    plasymbolinfoschreiben(ohne);
    r = zerlegen(plaspeichern.strom.daten());
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].tag, 't');
    EXPECT_EQ(r[0].name, QStringLiteral("Ohne"));
}

TEST_F(Planeingebettet, SymbolNamensgleichMitMaskeBehaeltSeineInformation)
{
    // "Fenster" is first embedded as the mask of "Tuer"; the symbol
    // "Fenster" still gets its own information file.
    ablegen(global.symbolinfopfad + "Tuer.ini", "[Tuer]\r\nMask=Fenster\r\n");
    ablegen(global.symbolinfopfad + "Fenster.ini", "[Fenster]\r\nMask=Fenster\r\n");
    ablegen(global.symbolinfopfad + "MASK_Fenster.ini", "[Maske]\r\n");
    systemkerninitialisieren();
    // Masks and symbols are remembered separately. "Tuer" writes mask "Fenster" and then itself;
    // "Fenster" finds its mask already written but not its own information, which gives v, t, t.
    plasymbolinfoschreiben(gruppe(QStringLiteral("Tuer")));
    plasymbolinfoschreiben(gruppe(QStringLiteral("Fenster")));
    const auto r = zerlegen(plaspeichern.strom.daten());
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(QString(QChar(r[0].tag)) + r[0].name, QStringLiteral("vFenster"));
    EXPECT_EQ(QString(QChar(r[1].tag)) + r[1].name, QStringLiteral("tTuer"));
    EXPECT_EQ(QString(QChar(r[2].tag)) + r[2].name, QStringLiteral("tFenster"));
}

TEST_F(Planeingebettet, TexturenPngUndJpeg)
{
    QImage bild(4, 3, QImage::Format_RGB32);
    bild.fill(qRgb(200, 100, 50));
    // The extension picks the format, whatever its case: jpg stays JPEG under tag 'x', while bmp
    // is stored as PNG under tag 'X'.
    global.bildtexturnamen = {QStringLiteral("holz.bmp"), QStringLiteral("stein.JPG"), QStringLiteral("ziegel.jpg")};
    global.texturbilder = {bild, bild, bild};
    global.texturanzahl = 3;
    platexturenschreiben();
    const QByteArray daten = plaspeichern.strom.daten();
    const auto r = zerlegen(daten);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].tag, 'X');
    // The checks look at the opening bytes of the content, the PNG signature and the JPEG start
    // marker, so a tag that does not match its data would be noticed.
    EXPECT_TRUE(r[0].inhalt.startsWith("\x89PNG"));
    EXPECT_EQ(r[1].tag, 'x');
    EXPECT_TRUE(r[1].inhalt.startsWith("\xFF\xD8"));
    EXPECT_EQ(r[2].tag, 'x');

    // Names, pictures and the count describe the same textures and have to be cleared together.
    global.bildtexturnamen.clear();
    global.texturbilder.clear();
    global.texturanzahl = 0;
    lesen(daten);
    for (int i = 0; i < 3; ++i) {
        platexturlesen(plaladen.strom.u8());
        EXPECT_EQ(plaladen.plalesefehler, 0);
    }
    EXPECT_TRUE(plaladen.strom.amende());
    // "holz.bmp" comes back as "holz.PNG", matching the format it was stored in; the JPEG names
    // keep their spelling.
    EXPECT_EQ(global.bildtexturnamen, QStringList({"holz.PNG", "stein.JPG", "ziegel.jpg"}));
    ASSERT_EQ(global.texturanzahl, 3);
    ASSERT_EQ(global.texturbilder.size(), 3);
    EXPECT_EQ(global.texturbilder[0].size(), QSize(4, 3));
    // The exact colour is checked for the PNG alone, since JPEG is lossy; for the JPEG the size
    // has to do.
    EXPECT_EQ(QColor(global.texturbilder[0].pixel(1, 1)), QColor(200, 100, 50));
    EXPECT_EQ(global.texturbilder[1].size(), QSize(4, 3));
}

TEST_F(Planeingebettet, TexturDieNichtDekodiertIstDefekt)
{
    // One texture is present beforehand, to show that a failed read adds nothing and leaves names,
    // pictures and count in step.
    global.bildtexturnamen = {QStringLiteral("alt.PNG")};
    global.texturbilder = {QImage(1, 1, QImage::Format_RGB32)};
    global.texturanzahl = 1;
    lesen(record(QStringLiteral("kaputt.png"), "kein Bild"));
    platexturlesen('X');
    EXPECT_EQ(plaladen.plalesefehler, 1);
    EXPECT_EQ(plaladen.strom.position(), 0);
    EXPECT_EQ(global.texturanzahl, 1);
    EXPECT_EQ(global.bildtexturnamen, QStringList({"alt.PNG"}));
    EXPECT_EQ(global.texturbilder.size(), 1);
}

TEST_F(Planeingebettet, OrdnerstartwerteImDatenordner)
{
    // qgetenv returns a null array for an unset variable and an empty one for a variable set to
    // nothing. The isNull() test below relies on this to restore the exact former state.
    const QByteArray vorher = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", wurzel->path().toLocal8Bit() + "/daten");
    // Drops the paths made by SetUp, so the two hatch folders are unset and receive their start
    // values.
    global = TGlobal{};
    global.symbolinfopfad = ordner(QStringLiteral("A"), "Info"); // a set path stays
    dateiordnerstartwerte();
    // Asked for while the variable still points into the temporary root; it is restored right
    // after, ahead of the checks.
    const QString daten = datenordner();
    if (vorher.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", vorher);
    EXPECT_TRUE(daten.startsWith(wurzel->path()));
    EXPECT_EQ(global.schraffurstandardpfad, daten + "/Schraffuren/Standard/");
    EXPECT_EQ(global.schraffurzeichnungspfad, daten + "/Schraffuren/Zeichnung/");
    EXPECT_EQ(global.symbolinfopfad, ordner(QStringLiteral("A"), "Info"));
    // The start values also create the folders, not just the path texts.
    EXPECT_TRUE(QFileInfo(global.schraffurstandardpfad).isDir());
    EXPECT_TRUE(QFileInfo(global.schraffurzeichnungspfad).isDir());
}

} // namespace
