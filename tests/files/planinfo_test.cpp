// The text-table records of the plan file: drawing information ("p"), the
// macro variables of ".A11" plans ("[") and the comment authors ("2").
#include <gtest/gtest.h>

#include "files/makrovariablen.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "files/planzeichnung.h"
#include "kernel/speicher/kommentarautoren.h"
#include "files/plandatei.h"
#include "files/projektdaten.h"
#include "planzeichnung.h"

namespace {

// The tests work on shared objects (plaladen, plaspeichern, plandatei and the tables). The reset
// therefore runs before a test and again after it, so that no values pass into the tests that
// follow.
class Planinfo : public ::testing::Test
{
protected:
    void SetUp() override { zuruecksetzen(); }
    void TearDown() override { zuruecksetzen(); }
    static void zuruecksetzen()
    {
        planzeichnung::zustandleeren();
        // Besides clearing, init puts back defaults such as the "17.0" in row 32, which counts in
        // the size sum of ProjektdatenSchreibenLeerUndUeberlang.
        projektdatentabelle.init();
    }
    // The reader's stream holds the bytes after the tag.
    static void lesen(const QByteArray &bytes, const char *signatur = signaturzei01, uint16_t unterversion = 11)
    {
        // Sets the bytes, signature and sub-version and nothing else. The damage flag
        // plalesefehler keeps its old value, so a second read in one test needs a fresh TPlanladen
        // or a reset first.
        plaladen.strom.datensetzen(bytes);
        plaladen.plasignatur = QString::fromLatin1(signatur);
        plaladen.plaunterversion = unterversion;
    }
    static QByteArray geschrieben() { return plaspeichern.strom.daten(); }
};

// "p" with n texts "W0", "W1", ..., the end mark when asked, then one stray byte.
QByteArray projektdatenbytes(int anzahl, bool endmarke)
{
    Planschreiber s;
    for (int i = 0; i < anzahl; ++i)
        s.langtext(QStringLiteral("W%1").arg(i));
    if (endmarke)
        s.endmarke();
    // The stray byte shows whether a reader stops exactly at the end of the record: the position
    // must then be size - 1. With 35 texts and end mark the data has 165 + 3 + 1 = 169 bytes, and
    // the reader must stand at 168.
    s.u8('Z');
    return s.daten();
}

TEST_F(Planinfo, ProjektdatenAnzahlNachSignaturUndUnterversion)
{
    struct Fall
    {
        const char *signatur;
        uint16_t unterversion;
        int texte;
        bool endmarke;
    };
    // The count depends on signature and sub-version together: signaturzei01 has 35 texts at 1 and
    // 47 at 2 and 11, while the other two signatures stay at 35 even at 11. signaturte102 has no
    // end mark, so the reader must not expect one there.
    const Fall faelle[] = {
        {signaturzei01, 1, 35, true},  {signaturzei01, 2, 47, true}, {signaturzei01, 11, 47, true},
        {signaturmt100, 11, 35, true}, {signaturte102, 11, 35, false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(f.signatur)).arg(f.unterversion).toStdString());
        zuruecksetzen();
        // Rows the file does not carry stay empty after the clear before a load.
        projektdatentabelle.wertsetzen(40, QStringLiteral("alt"));
        // Row 40 is past the 35 texts of the short cases, so an "alt" left there would show up in
        // the loop below. In the 47-text cases the file overwrites it with "W40".
        projektdatentabelle.clear();
        const QByteArray bytes = projektdatenbytes(f.texte, f.endmarke);
        lesen(bytes, f.signatur, f.unterversion);
        plaprojektdatenlesen();
        EXPECT_EQ(plaladen.plalesefehler, 0);
        EXPECT_EQ(plaladen.strom.position(), bytes.size() - 1);
        for (int i = 0; i < projektdatengespeichert; ++i)
            EXPECT_EQ(projektdatentabelle.zelle(i, 1), i < f.texte ? QStringLiteral("W%1").arg(i) : QString()) << i;
    }
}

TEST_F(Planinfo, ProjektdatenSchreibenLeerUndUeberlang)
{
    // Rows 0 to 46 are saved. Row 47 gets a text too, to show that it reaches neither the bytes
    // nor the table read back.
    projektdatentabelle.wertsetzen(0, QStringLiteral("Müller"));
    projektdatentabelle.wertsetzen(2, QString(40000, QLatin1Char('a')));
    projektdatentabelle.wertsetzen(47, QStringLiteral("nie gespeichert"));
    plaprojektdatenschreiben();
    const QByteArray b = geschrieben();
    ASSERT_EQ(b[0], 'p');
    // Row 0: length 6, "Müller" in Windows-1252; row 1 empty: length 0, no bytes.
    EXPECT_EQ(b.mid(1, 8), QByteArray("\x06\x00" "M\xFC" "ller", 8));
    // Row 1 starts at 9, after the tag, two length bytes and six characters. Its own two length
    // bytes put the length of row 2 at 11 and 12, low byte first.
    EXPECT_EQ(b.mid(9, 2), QByteArray("\x00\x00", 2));
    // Row 2 is cut to 32,768 bytes.
    EXPECT_EQ(static_cast<uint8_t>(b[11]) | (static_cast<uint8_t>(b[12]) << 8), 32768);
    // 1 tag + 8 + 2 + 2 + 32,768, rows 3..46 with "17.0" in row 32 (set by
    // init), the end mark.
    ASSERT_EQ(b.size(), 1 + 8 + 2 + 2 + 32768 + 44 * 2 + 4 + 3);
    // The sum above is 32,876. The 44 rows from 3 to 46 take two length bytes each, and the 4
    // stands for the characters of "17.0".
    EXPECT_TRUE(b.endsWith("{|}"));

    // Without the reset the texts set at the top would still be in the table, and the checks would
    // pass even if nothing were read. mid(1) drops the tag, because the reader starts behind it.
    zuruecksetzen();
    lesen(b.mid(1));
    plaprojektdatenlesen();
    EXPECT_EQ(projektdatentabelle.zelle(0, 1), QStringLiteral("Müller"));
    EXPECT_EQ(projektdatentabelle.zelle(1, 1), QString());
    EXPECT_EQ(projektdatentabelle.zelle(2, 1).size(), 32768);
    EXPECT_EQ(projektdatentabelle.zelle(47, 1), QString());
}

TEST_F(Planinfo, ProjektdatenDefektEinfuegenUndExport)
{
    // The record below has "W3" for this row, so "bleibt" disappears as soon as anything is taken
    // over.
    projektdatentabelle.wertsetzen(3, QStringLiteral("bleibt"));
    // A wrong end mark: damaged, back after the tag, nothing taken over.
    QByteArray bytes = projektdatenbytes(47, false);
    // Removes the stray byte, so that the spoiled end mark is the last thing in the data.
    bytes.chop(1);
    bytes += "{|X";
    lesen(bytes);
    plaprojektdatenlesen();
    EXPECT_EQ(plaladen.plalesefehler, 1);
    EXPECT_EQ(plaladen.strom.position(), 0);
    EXPECT_EQ(projektdatentabelle.zelle(3, 1), QStringLiteral("bleibt"));

    // Inserting keeps the drawing's information; the record is consumed.
    plaladen = TPlanladen{};
    // The fresh TPlanladen above clears the damage flag of the first part; otherwise the check for
    // 0 below would fail.
    plandatei.einfuegemodus = 1;
    bytes = projektdatenbytes(47, true);
    lesen(bytes);
    plaprojektdatenlesen();
    EXPECT_EQ(plaladen.plalesefehler, 0);
    EXPECT_EQ(plaladen.strom.position(), bytes.size() - 1);
    EXPECT_EQ(projektdatentabelle.zelle(3, 1), QStringLiteral("bleibt"));

    // The export modes leave the record out.
    for (int modus = 0; modus < 2; ++modus) {
        plaspeichern = TPlanspeichern{};
        // Also ends the insert mode set above, so that it cannot be the reason for an empty
        // output.
        plandatei = TPlandatei{};
        (modus == 0 ? darstellbarkeit.exportnurebene : darstellbarkeit.exportnurfolie) = 1;
        plaprojektdatenschreiben();
        EXPECT_TRUE(geschrieben().isEmpty());
    }
}

TEST_F(Planinfo, MakrovariablenNurFuerA11Ziele)
{
    struct Fall
    {
        const char *name;
        bool geschrieben;
    };
    // The name has to end in ".a11", in upper or lower case. A name without the dot, a further
    // extension behind it or one more digit do not count.
    const Fall faelle[] = {{"/tmp/haus.a11", true},    {"/tmp/HAUS.A11", true},  {"/tmp/haus.A11", true},
                           {"/tmp/haus.PLA", false},   {"/tmp/a11", false},      {"/tmp/haus.a11.bak", false},
                           {"/tmp/haus.a111", false}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        // A fresh writer for each name; otherwise the bytes of the earlier cases would still stand
        // in front.
        plaspeichern = TPlanspeichern{};
        plandatei.speicherdateiname = QString::fromLatin1(f.name);
        makrovariablen.werte[49] = QStringLiteral("erste");
        makrovariablen.werte[108] = QStringLiteral("letzte");
        plamakrovariablenschreiben();
        if (!f.geschrieben) {
            EXPECT_TRUE(geschrieben().isEmpty());
            continue;
        }
        // One length byte before each text and a zero byte for an empty one: 1 tag + 6 + 58 empty
        // rows + 7 + 3 for the end mark = 75 bytes.
        Planschreiber erwartet;
        erwartet.u8('[');
        erwartet.kurztext(QStringLiteral("erste"));
        for (int i = 50; i < 108; ++i)
            erwartet.u8(0);
        erwartet.kurztext(QStringLiteral("letzte"));
        erwartet.endmarke();
        EXPECT_EQ(geschrieben(), erwartet.daten());
    }
}

TEST_F(Planinfo, MakrovariablenVorgabenBeimLesen)
{
    // Row 64 has no default and is empty in the file, so "alt" must give way to an empty text. Row
    // 48 lies just before the first stored row, 49, and must not be touched.
    makrovariablen.werte[64] = QStringLiteral("alt");
    makrovariablen.werte[48] = QStringLiteral("unberührt");
    Planschreiber s;
    for (int zeile = 49; zeile <= 108; ++zeile)
        s.kurztext(zeile == 50 ? QStringLiteral("Wert") : QString());
    s.endmarke();
    // The end mark is checked for every signature, also unframed ones.
    lesen(s.daten(), signaturtepona, 0);
    plamakrovariablenlesen();
    EXPECT_EQ(plaladen.plalesefehler, 0);
    // An empty text in the file turns into the default of its row, such as "210" in row 100, or
    // stays empty where the row has none. A text in the file, as in row 50, wins.
    const std::pair<int, const char *> erwartet[] = {{49, ""},   {50, "Wert"}, {55, "0"},   {57, "3"},  {58, "3"},
                                                     {63, "0"},  {64, ""},     {65, "1"},   {66, ""},   {69, "0"},
                                                     {70, ""},   {74, "0"},    {81, "1"},   {85, ""},   {95, "0"},
                                                     {100, "210"}, {101, "297"}, {102, "0"}, {103, "10"}, {105, "0"},
                                                     {106, ""},  {108, ""}};
    for (const auto &[zeile, wert] : erwartet)
        EXPECT_EQ(makrovariablen.werte[zeile], QString::fromLatin1(wert)) << zeile;
    EXPECT_EQ(makrovariablen.werte[48], QStringLiteral("unberührt"));

    // A wrong end mark: damaged, nothing taken over.
    makrovariablen = TMakrovariablen{};
    plaladen = TPlanladen{};
    QByteArray defekt = s.daten();
    defekt.chop(1);
    defekt += 'X';
    lesen(defekt, signaturtepona, 0);
    plamakrovariablenlesen();
    EXPECT_EQ(plaladen.plalesefehler, 1);
    EXPECT_EQ(plaladen.strom.position(), 0);
    // Row 100 would hold its default "210" if the reader had filled in defaults before it checked
    // the end mark.
    EXPECT_EQ(makrovariablen.werte[100], QString());
}

TEST_F(Planinfo, KommentarautorenRundlaufUndDefekteEndmarke)
{
    for (int zeile = 1; zeile <= kommentarautorenanzahl; ++zeile) {
        kommentarautoren.zellen[zeile][0] = QStringLiteral("benutzer%1").arg(zeile);
        // One empty cell in the middle shows that an empty text keeps its place and does not shift
        // the cells after it.
        kommentarautoren.zellen[zeile][1] = zeile == 7 ? QString() : QStringLiteral("K%1").arg(zeile);
        kommentarautoren.zellen[zeile][2] = QString::number(255 * zeile);
    }
    // A copy to compare with, since the table itself is replaced before reading.
    const TKommentarautoren vorher = kommentarautoren;
    plakommentarautorenschreiben();
    const QByteArray b = geschrieben();
    ASSERT_EQ(b[0], '2');
    EXPECT_TRUE(b.endsWith("{|}"));

    kommentarautoren = TKommentarautoren{};
    lesen(b.mid(1), signaturtepona, 0);
    plakommentarautorenlesen();
    EXPECT_EQ(plaladen.plalesefehler, 0);
    EXPECT_EQ(plaladen.strom.position(), b.size() - 1);
    EXPECT_EQ(kommentarautoren.zellen, vorher.zellen);

    // A wrong end mark marks the load as damaged; the table is taken and the
    // reading goes on after the three bytes.
    kommentarautoren = TKommentarautoren{};
    plaladen = TPlanladen{};
    QByteArray defekt = b.mid(1);
    // Turns the end mark into "{x}". Unlike the "p" and "[" records, which go back to 0 and take
    // nothing over, this reader keeps the table and stands behind the three bytes.
    defekt[defekt.size() - 2] = 'x';
    lesen(defekt);
    plakommentarautorenlesen();
    EXPECT_EQ(plaladen.plalesefehler, 1);
    EXPECT_EQ(plaladen.strom.position(), defekt.size());
    EXPECT_EQ(kommentarautoren.zellen, vorher.zellen);

    // Data ending inside the record throws and changes nothing.
    kommentarautoren = TKommentarautoren{};
    plaladen = TPlanladen{};
    lesen(b.mid(1, 40));
    EXPECT_THROW(plakommentarautorenlesen(), Lesefehler);
    // The reader had already begun when the data ran out; the table may change only after the
    // whole record has been read.
    EXPECT_EQ(kommentarautoren.zellen[1][0], QString());
}

// Through the whole file: drawing information and comment authors survive a
// save and a load; ".a11" files carry the macro variables, ".PLA" files not.
class PlaninfoDatei : public Planzeichnung
{
};

TEST_F(PlaninfoDatei, RundlaufDurchDieDatei)
{
    projektdatentabelle.wertsetzen(0, QStringLiteral("Bauherr"));
    projektdatentabelle.wertsetzen(46, QStringLiteral("01.02.2024"));
    kommentarautoren.zellen[20][2] = QStringLiteral("65280");
    makrovariablen.werte[77] = QStringLiteral("5");

    // The macro record is written or left out by the ending of speicherdateiname, so this name has
    // to be set before the save and match the file.
    plandatei.speicherdateiname = pfad(QStringLiteral("haus.a11"));
    speichernnach(QStringLiteral("haus.a11"));
    plandatei.speicherdateiname = pfad(QStringLiteral("haus.PLA"));
    speichernnach(QStringLiteral("haus.PLA"));

    neuladen(pfad(QStringLiteral("haus.a11")));
    EXPECT_EQ(plandatei.ladenverworfen, 0);
    EXPECT_EQ(plaladen.plalesefehler, 0);
    EXPECT_EQ(projektdatentabelle.zelle(0, 1), QStringLiteral("Bauherr"));
    EXPECT_EQ(projektdatentabelle.zelle(46, 1), QStringLiteral("01.02.2024"));
    EXPECT_EQ(kommentarautoren.zellen[20][2], QStringLiteral("65280"));
    EXPECT_EQ(makrovariablen.werte[77], QStringLiteral("5"));
    // Row 100 was not set before the save, so it was written empty and comes back with its
    // default.
    EXPECT_EQ(makrovariablen.werte[100], QStringLiteral("210"));

    neuladen(pfad(QStringLiteral("haus.PLA")));
    EXPECT_EQ(projektdatentabelle.zelle(0, 1), QStringLiteral("Bauherr"));
    // A ".PLA" file has no macro record, so not even the defaults appear, and the "5" from the
    // load before must be gone.
    EXPECT_EQ(makrovariablen.werte[77], QString());
    EXPECT_EQ(makrovariablen.werte[100], QString());
}

} // namespace
