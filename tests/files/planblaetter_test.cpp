// Sheets, protection, layer units and the layer flags of older files in the
// plan file.
#include <gtest/gtest.h>

#include <QByteArray>
#include <algorithm>
#include <limits>
#include <QString>
#include <vector>

#include "files/planzeichnung.h"
#include "files/plandatei.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "gemeinsam/zustandstest.h"

namespace {

// Records the sheet menu calls in order.
class PlanblaetterTest : public Protokolltest
{
protected:
    // Sets the stream to the bytes (tag first) and consumes the tag.
    static void beginnen(const QByteArray &daten, const char *signatur = signaturzei01)
    {
        // The tag must be consumed before plarecordbeginn(): the record readers start behind the
        // tag, and some of them return to that point, resyncposition, when the record is damaged.
        plaladen.strom.datensetzen(daten);
        plaladen.plasignatur = QString::fromLatin1(signatur);
        plaladen.plaunterversion = 11;
        plaladen.strom.u8();
        plarecordbeginn();
    }
    static QByteArray blattrecord(const std::vector<std::pair<QString, tblattdaten>> &blaetter, int32_t aktuell)
    {
        // Builds the record by hand, without checking anything, so that tests can store counts,
        // sizes and a current sheet that the reader has to refuse.
        Planschreiber s;
        s.u8('u');
        s.i32(static_cast<int32_t>(blaetter.size()));
        for (const auto &[name, b] : blaetter) {
            s.kurztext(name);
            s.i32(b.x);
            s.i32(b.y);
            s.i32(b.breite);
            s.i32(b.hoehe);
        }
        s.i32(aktuell);
        s.endmarke();
        return s.daten();
    }
};

TEST_F(PlanblaetterTest, DreiBlaetterMitBeschriftungUndMenue)
{
    // The sheet tables count from 1. The third sheet starts at x = -40, so a negative position is
    // valid.
    global.blattanzahl = 3;
    global.blattnamen[1] = QStringLiteral("Grundriss");
    global.blatttabelle[1] = {10, 20, 420, 297};
    global.blattnamen[2] = QStringLiteral("Schnitt");
    global.blatttabelle[2] = {500, 20, 297, 210};
    global.blattnamen[3] = QStringLiteral("Ansicht Süd");
    global.blatttabelle[3] = {-40, 900, 594, 420};
    global.aktuellesblatt = 2;
    plablaetterschreiben();
    const QByteArray datei = plaspeichern.strom.daten();
    EXPECT_EQ(datei[0], 'u');
    // The count follows the tag as four bytes, low byte first.
    EXPECT_EQ(datei.mid(1, 4), QByteArray("\x03\x00\x00\x00", 4));

    // Copied before global is reset below. This list counts from 0 and the tables from 1, hence d
    // - 1 in the comparison.
    std::vector<std::pair<QString, tblattdaten>> vorher;
    for (int d = 1; d <= 3; ++d)
        vorher.emplace_back(global.blattnamen[d], global.blatttabelle[d]);
    global = TGlobal{};
    beginnen(datei);
    plablaetterlesen();
    EXPECT_EQ(plaladen.plalesefehler, 0);
    EXPECT_TRUE(plaladen.strom.amende());
    EXPECT_EQ(global.blattanzahl, 3);
    EXPECT_EQ(global.aktuellesblatt, 2);
    for (int d = 1; d <= 3; ++d) {
        EXPECT_EQ(global.blattnamen[d], vorher[d - 1].first);
        EXPECT_EQ(global.blatttabelle[d], vorher[d - 1].second);
    }
    // The caption is the name, five spaces, then width * height; the position of the sheet does
    // not appear in it.
    const QStringList beschriftungen = protokoll.texte("blattmenueeintragsetzen", 1);
    ASSERT_EQ(beschriftungen.size(), 3);
    EXPECT_EQ(beschriftungen[0], QStringLiteral("Grundriss     420 * 297"));
    EXPECT_EQ(beschriftungen[2], QStringLiteral("Ansicht Süd     594 * 420"));
    EXPECT_EQ(protokoll.zahlen("blattmenueeintragsetzen", 2), (std::vector<int>{1, 1, 1})); // all visible
    // Every entry unchecked, then the current one checked.
    const std::vector<std::string> markierungen = protokoll.zeilen({"blattmenuemarkieren"});
    ASSERT_FALSE(markierungen.empty());
    EXPECT_EQ(markierungen.back(), "blattmenuemarkieren 2 1");
    EXPECT_EQ(std::count(markierungen.begin(), markierungen.end(), "blattmenuemarkieren 2 0"), 1);
    EXPECT_EQ(protokoll.anzahl("blattbefehleaktivieren"), 1);

    // Writing again gives the same bytes.
    plaspeichern = TPlanspeichern{};
    plablaetterschreiben();
    EXPECT_EQ(plaspeichern.strom.daten(), datei);
}

TEST_F(PlanblaetterTest, EinBlattUndAktuellesBlattNull)
{
    // A current sheet 0 in the file is read as sheet 1. With a single sheet the menu entry is
    // still written and checked, but it stays hidden and the sheet commands are not enabled.
    beginnen(blattrecord({{QStringLiteral("A4"), {0, 0, 210, 297}}}, 0));
    plablaetterlesen();
    EXPECT_EQ(global.blattanzahl, 1);
    EXPECT_EQ(global.aktuellesblatt, 1);
    EXPECT_EQ(protokoll.zahlen("blattmenueeintragsetzen", 2), std::vector<int>{0}); // one entry, hidden
    EXPECT_EQ(protokoll.anzahl("blattbefehleaktivieren"), 0);
    EXPECT_EQ(protokoll.zeilen({"blattmenuemarkieren"}).back(), "blattmenuemarkieren 1 1");
}

TEST_F(PlanblaetterTest, LeererBlattnameBleibtLeer)
{
    // The old name must be replaced by the empty one from the file; skipping empty names on
    // reading would leave "alt" standing. The caption then begins with its five spaces.
    global.blattnamen[2] = QStringLiteral("alt");
    beginnen(blattrecord({{QStringLiteral("Erstes"), {0, 0, 1, 1}}, {QString(), {0, 0, 2, 2}}}, 1));
    plablaetterlesen();
    EXPECT_EQ(global.blattnamen[1], QStringLiteral("Erstes"));
    EXPECT_TRUE(global.blattnamen[2].isEmpty());
    EXPECT_EQ(protokoll.texte("blattmenueeintragsetzen", 1).value(1), QStringLiteral("     2 * 2"));
}

// A record with one bad value is refused as a whole: the error is set, the stream goes back behind
// the tag, and the sheets, their names and the menu stay as they were.
TEST_F(PlanblaetterTest, UnbrauchbareBlatttabelleAendertNichts)
{
    struct Fall
    {
        const char *was;
        int anzahl;
        int32_t aktuell;
        tblattdaten letztes{1, 2, 3, 4};
    };
    // The extreme values of int32_t also catch a range check that adds position and size in 32
    // bits, as that sum would overflow.
    constexpr int32_t klein = std::numeric_limits<int32_t>::min();
    constexpr int32_t gross = std::numeric_limits<int32_t>::max();
    const Fall faelle[] = {
        {"129 Blaetter", 129, 1},
        {"aktuelles Blatt 200", 2, 200},
        {"Blatt links außerhalb", 2, 1, {klein, 0, 420, 297}},
        {"Blatt oben außerhalb", 2, 1, {0, gross, 420, 297}},
        {"Blatt zu breit", 2, 1, {0, 0, gross, 297}},
        {"negative Blatthöhe", 2, 1, {0, 0, 420, klein}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        // Clears the error and the logged calls of the previous case, which would otherwise spoil
        // the checks below.
        programmzustandzuruecksetzen();
        protokoll.aufrufe.clear();
        global.blattanzahl = 2;
        global.blattnamen[1] = QStringLiteral("bleibt");
        global.aktuellesblatt = 2;
        // Only the last sheet gets the case's values, so the valid sheets before it have been read
        // when the fault appears. A reader that stored sheets as it went would already have
        // replaced "bleibt" by "B".
        std::vector<std::pair<QString, tblattdaten>> blaetter(f.anzahl, {QStringLiteral("B"), {1, 2, 3, 4}});
        blaetter.back().second = f.letztes;
        beginnen(blattrecord(blaetter, f.aktuell));
        plablaetterlesen();
        EXPECT_EQ(plaladen.plalesefehler, 1);
        EXPECT_EQ(plaladen.strom.position(), plaladen.resyncposition);
        EXPECT_EQ(global.blattanzahl, 2);
        EXPECT_EQ(global.aktuellesblatt, 2);
        EXPECT_EQ(global.blattnamen[1], QStringLiteral("bleibt"));
        EXPECT_EQ(protokoll.anzahl("blattmenueeintragsetzen"), 0);
    }
}

TEST_F(PlanblaetterTest, AbgeschnittenerBlattrecordAendertNichts)
{
    QByteArray datei = blattrecord({{QStringLiteral("A"), {0, 0, 1, 1}}, {QStringLiteral("B"), {0, 0, 1, 1}}}, 1);
    // Tag and count take 5 bytes and the first name 2, so the cut leaves one byte of the first
    // sheet's height. Running out of data throws, unlike a bad value, which sets plalesefehler.
    // The old count must survive this as well.
    datei.truncate(20);
    global.blattanzahl = 5;
    beginnen(datei);
    EXPECT_THROW(plablaetterlesen(), Lesefehler);
    EXPECT_EQ(global.blattanzahl, 5);
}

// Protection is written twice: "U" covers 64 layers with 64 sub-layers each, 64 + 64 * 64 = 4160
// bytes, and "r" covers 250 of each, 250 + 250 * 250 = 62750 bytes. Sub-layer 100 therefore comes
// back only with "r", while sub-layer 2 is in both.
TEST_F(PlanblaetterTest, SchutzVonUnterebeneHundertUeberlebtUundR)
{
    global.planteilgeschuetzt[3] = 1;
    global.foliegeschuetzt[folienindex(3, 100)] = 1;
    global.foliegeschuetzt[folienindex(3, 2)] = 1;
    // The last entry of the larger table, to catch a loop that stops one too early.
    global.foliegeschuetzt[folienindex(250, 250)] = 1;
    plaschutzschreiben();
    const QByteArray datei = plaspeichern.strom.daten();
    ASSERT_EQ(datei.size(), 1 + 4160 + 3 + 1 + 62750 + 3);
    EXPECT_EQ(datei[0], 'U');
    EXPECT_EQ(datei[4164], 'r');

    global = TGlobal{};
    beginnen(datei);
    plaschutzlesen(false);
    EXPECT_EQ(global.foliegeschuetzt[folienindex(3, 2)], 1);
    EXPECT_EQ(global.foliegeschuetzt[folienindex(3, 100)], 0);
    // The second record has its own tag and its own start, so both steps of beginnen() are
    // repeated here on the same stream.
    ASSERT_EQ(plaladen.strom.u8(), 'r');
    plarecordbeginn();
    plaschutzlesen(true);
    EXPECT_EQ(plaladen.plalesefehler, 0);
    EXPECT_TRUE(plaladen.strom.amende());
    EXPECT_EQ(global.planteilgeschuetzt[3], 1);
    EXPECT_EQ(global.foliegeschuetzt[folienindex(3, 100)], 1);
    EXPECT_EQ(global.foliegeschuetzt[folienindex(3, 2)], 1);
    EXPECT_EQ(global.foliegeschuetzt[folienindex(250, 250)], 1);
}

TEST_F(PlanblaetterTest, EinfuegenVerschiebtDenSchutzUmDieEbenen)
{
    global.planteilgeschuetzt[2] = 1;
    global.foliegeschuetzt[folienindex(2, 4)] = 1;
    global.planteilgeschuetzt[62] = 1; // lands on 67: beyond "U", within "r"
    plaschutzschreiben();
    const QByteArray datei = plaspeichern.strom.daten();

    global = TGlobal{};
    // When inserting, each layer of the file moves up by planteilversatz: 2 becomes 7 and 62
    // becomes 67. The layers at the old numbers belong to the drawing already open and must not
    // receive the file's protection.
    plandatei.einfuegemodus = 1;
    plandatei.planteilversatz = 5;
    beginnen(datei);
    plaschutzlesen(false);
    EXPECT_EQ(global.planteilgeschuetzt[7], 1);
    EXPECT_EQ(global.foliegeschuetzt[folienindex(7, 4)], 1);
    EXPECT_EQ(global.planteilgeschuetzt[2], 0);
    EXPECT_EQ(global.planteilgeschuetzt[67], 0);
    plaladen.strom.u8();
    plarecordbeginn();
    plaschutzlesen(true);
    EXPECT_EQ(plaladen.plalesefehler, 0);
    EXPECT_EQ(global.planteilgeschuetzt[7], 1);
    EXPECT_EQ(global.planteilgeschuetzt[67], 1);
    EXPECT_EQ(global.planteilgeschuetzt[2], 0);
}

TEST_F(PlanblaetterTest, EinheitenUndEndmarke)
{
    global.planteileinheit[1] = 3;
    global.planteileinheit[250] = 8;
    plaeinheitenschreiben();
    QByteArray datei = plaspeichern.strom.daten();
    // One byte per layer for 250 layers, between the tag and the end mark.
    ASSERT_EQ(datei.size(), 1 + 250 + 3);

    struct Fall
    {
        const char *was;
        uint8_t einfuegen;
        bool endmarkefalsch;
        // The layer on which the file's layer 1 lands: 1 itself, or 1 + 5 = 6 when inserting.
        int ziel1;
    };
    const Fall faelle[] = {
        {"normal", 0, false, 1},
        {"falsche Endmarke", 0, true, 1},
        {"eingefuegt", 1, false, 6},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        programmzustandzuruecksetzen();
        // Differs from the 3 in the file, so it shows whether layer 1 was overwritten or, when
        // inserting, left alone.
        global.planteileinheit[1] = 2;
        plandatei.einfuegemodus = f.einfuegen;
        plandatei.planteilversatz = 5;
        QByteArray d = datei;
        if (f.endmarkefalsch)
            d[d.size() - 1] = 'x';
        beginnen(d, signaturte101); // checked whatever the signature
        plaeinheitenlesen();
        EXPECT_EQ(plaladen.plalesefehler, f.endmarkefalsch ? 1 : 0);
        EXPECT_TRUE(plaladen.strom.amende()); // goes on after the three bytes
        // The units are taken over even if the end mark is wrong; the error is only reported.
        EXPECT_EQ(global.planteileinheit[f.ziel1], 3);
        if (f.einfuegen) {
            EXPECT_EQ(global.planteileinheit[1], 2); // the drawing's own layer keeps its unit
        } else {
            EXPECT_EQ(global.planteileinheit[250], 8);
        }
    }
}

// Both records end in a wrong mark, and both readers keep the values and report the error. They
// differ in where they go on: the first behind the mark, so that the next tag follows at once, the
// second back at the start of its data.
TEST_F(PlanblaetterTest, SchriftfeldUndZugeklappt)
{
    Planschreiber s;
    s.u8('+');
    QByteArray feld(250, '\0');
    // Bytes in the file count from 0 and layers from 1, so byte 4 belongs to layer 5, and byte 254
    // of the longer record below to layer 255.
    feld[4] = 1;
    s.bytes(feld);
    s.bytes("{|]", 3); // wrong: goes on after the three bytes
    s.u8('<');
    QByteArray zu(255, '\0');
    zu[254] = 1;
    s.bytes(zu);
    s.bytes("{|]", 3); // wrong: back to after the tag
    beginnen(s.daten(), signaturtepona);
    plaschriftfeldlesen();
    EXPECT_EQ(global.schriftfeldebene[5], 1);
    EXPECT_EQ(plaladen.plalesefehler, 1);
    // Cleared so that the error checked at the end can only come from the second reader.
    plaladen.plalesefehler = 0;
    EXPECT_EQ(plaladen.strom.u8(), '<');
    plarecordbeginn();
    plazugeklapptlesen();
    EXPECT_EQ(global.planteilzugeklappt[255], 1);
    EXPECT_EQ(plaladen.plalesefehler, 1);
    EXPECT_EQ(plaladen.strom.position(), plaladen.resyncposition);
}

} // namespace
