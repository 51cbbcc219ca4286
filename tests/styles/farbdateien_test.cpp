// The files of the colour column: the palette file (".zep") and the
// pen-combination file "standard.zsm": their layout, damaged and foreign
// files, and writes that fail half-way without touching the old file.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstring>

#include "gemeinsam/dateigrenze.h"
#include "gemeinsam/zustandstest.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/systemtexte.h"
#include "platform/meldung.h"
#include "styles/farbpalette.h"
#include "styles/stiftmakros.h"

namespace farbdateien_test {

// A file that can't be opened gives the same empty array as an empty file, so the tests pair
// comparisons of contents with a size check or with a save that was asserted before.
QByteArray dateiinhalt(const QString &pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// ASSERT_ macros return from the enclosing function and so need one that returns void. A failure
// here ends only this helper and marks the test as failed; the calling test goes on.
void dateischreiben(const QString &pfad, const QByteArray &inhalt)
{
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(datei.write(inhalt), inhalt.size());
}

// Copied with memcpy because the words are not aligned: the palette's colours start at byte 9. The
// result is in the machine's byte order and nothing checks the range, so callers assert the size
// first.
uint32_t wort(const QByteArray &d, int stelle)
{
    uint32_t w = 0;
    std::memcpy(&w, d.constData() + stelle, 4);
    return w;
}

// GoogleTest builds a new fixture for each test, so every test gets its own empty folder, which
// QTemporaryDir removes again with the fixture. File names can therefore repeat between tests.
class Farbdateien : public Zustandstest
{
protected:
    QTemporaryDir ordner;
    QString pfad(const char *name) const { return ordner.filePath(QString::fromLatin1(name)); }
    void SetUp() override
    {
        Zustandstest::SetUp();
        LoadSystemTexts();
        // A fatal failure in SetUp keeps the test body from running, so no test writes to an
        // invalid folder.
        ASSERT_TRUE(ordner.isValid());
    }
};

// --------------------------------------------------------------- palette

TEST_F(Farbdateien, PaletteStartwerteBelegenEintraegeEinsBisFuenfundvierzig)
{
    farbpalettestartwerte();
    EXPECT_EQ(global.farbpalette[1], 0x000000u);
    EXPECT_EQ(global.farbpalette[5], 0xFFFFFFu);
    // Colours hold red in the lowest byte, then green, then blue: pure red is 0x0000FF, and
    // 0x8000FF is blue 128, green 0, red 255.
    EXPECT_EQ(global.farbpalette[9], 0x0000FFu);  // (255, 0, 0)
    EXPECT_EQ(global.farbpalette[34], 0xFF0000u); // (0, 0, 255)
    EXPECT_EQ(global.farbpalette[45], 0x8000FFu); // (255, 0, 128)
}

// The entry seen at height y: swatch i spans 13·i − 15 … 13·i − 1, and the
// later swatch covers the two pixels the earlier one shares with it.
TEST_F(Farbdateien, PalettentrefferFolgtDenGezeichnetenFeldern)
{
    // Around the first overlap: swatch 1 spans -2 to 12 and swatch 2 spans 11 to 25, so 10 still
    // gives 1 while 11 and 12 give 2. Swatch 45 starts at 13 * 45 - 15 = 570, which is 13 * 44 -
    // 2. Heights above the first or below the last swatch are held to entries 1 and 45.
    const struct
    {
        int32_t y;
        int eintrag;
    } faelle[] = {{-1000000, 1}, {-3, 1}, {0, 1}, {6, 1}, {7, 1}, {10, 1}, {11, 2}, {12, 2},
                  {23, 2},       {24, 3}, {13 * 44 - 2, 45}, {13 * 45 - 1, 45}, {2000000000, 45}};
    for (const auto &fall : faelle)
        EXPECT_EQ(palettentreffer(fall.y), fall.eintrag) << fall.y;
}

TEST_F(Farbdateien, PalettendateiHatDasFormatUndLiestSichZurueck)
{
    // Each entry gets its own colour with three different bytes, so swapped bytes or shifted
    // entries show up. The largest byte is 3 * 45 = 135, so no product carries into the next byte.
    for (int i = 1; i <= palettenfarben; ++i)
        global.farbpalette[i] = 0x010203u * uint32_t(i);
    ASSERT_TRUE(palettedateispeichern(pfad("eigen.zep")));
    const QByteArray d = dateiinhalt(pfad("eigen.zep"));
    // 9 bytes of header and 45 colours of 4 bytes: 9 + 180 = 189. The last colour starts at 9 + 4
    // * 44 = 185.
    ASSERT_EQ(d.size(), 189);
    EXPECT_EQ(d.left(6), QByteArray("\x05MTPAL"));
    EXPECT_EQ(uint8_t(d[8]), 45);
    EXPECT_EQ(wort(d, 9), 0x010203u);
    EXPECT_EQ(wort(d, 9 + 4 * 44), 0x010203u * 45);

    // Overwrites the saved colours, so the comparison below can only hold if the load really
    // brings them back.
    farbpalettestartwerte();
    ASSERT_TRUE(palettedateiladen(pfad("eigen.zep")));
    for (int i = 1; i <= palettenfarben; ++i)
        EXPECT_EQ(global.farbpalette[i], 0x010203u * uint32_t(i)) << i;
}

// The count byte: above 45 the palette's 45 colours are read, below it only
// that many entries change.
TEST_F(Farbdateien, PalettendateiMitAnderemZaehler)
{
    Farbpalette quelle;
    for (int i = 1; i <= palettenfarben; ++i)
        quelle[i] = 0x100000u + uint32_t(i);
    const QByteArray voll = palettedateibilden(quelle);
    struct Fall
    {
        uint8_t zaehler;
        int geaendert;
    };
    // The data keep all 45 colours whatever the count says, so surplus bytes after the counted
    // colours are no damage. A count of 0 is also a successful read, one that changes nothing.
    for (const Fall fall : {Fall{200, 45}, Fall{10, 10}, Fall{0, 0}}) {
        SCOPED_TRACE(int(fall.zaehler));
        QByteArray d = voll;
        // 200 does not fit a signed char, so the reader has to take the byte as unsigned to arrive
        // at 45 colours.
        d[8] = char(fall.zaehler);
        Farbpalette palette;
        // 7 occurs nowhere in the source palette, whose values start at 0x100001, so an untouched
        // entry is told apart from a read one.
        palette.fuellen(7);
        ASSERT_EQ(palettedateilesen(d, palette), Palettenlesung::gelesen);
        for (int i = 1; i <= palettenfarben; ++i)
            EXPECT_EQ(palette[i], i <= fall.geaendert ? quelle[i] : 7u) << i;
    }
}

// A foreign or damaged file changes nothing and says so; the damaged one by
// its name.
TEST_F(Farbdateien, FremdeUndBeschaedigtePalettendateien)
{
    Farbpalette quelle;
    quelle.fuellen(0x123456);
    const QByteArray gut = palettedateibilden(quelle);
    QByteArray anderesignatur = gut;
    anderesignatur[3] = 'X';
    QByteArray laengenbyte = gut;
    // The letters stay right and only the length byte in front of them changes from 5 to 6: it
    // counts as part of the signature.
    laengenbyte[0] = 6;
    const struct
    {
        const char *name;
        QByteArray daten;
        // True expects the fixed text for a file that is no palette, false a message with the
        // file's name. The last two cases have a whole signature: one ends just before the count
        // byte at 8, the other after 20 colours and half of the next.
        bool keinepalette;
    } faelle[] = {
        {"leer.zep", QByteArray(), true},
        {"fremd.zep", anderesignatur, true},
        {"laenge.zep", laengenbyte, true},
        {"ohnezaehler.zep", gut.left(8), false},
        {"halbefarbe.zep", gut.left(9 + 4 * 20 + 2), false},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        dateischreiben(pfad(fall.name), fall.daten);
        // The start values differ from the file's single colour 0x123456, so even the 20 whole
        // colours of the cut file would be noticed if they were taken over. A palette is read
        // completely or not at all.
        farbpalettestartwerte();
        const Farbpalette vorher = global.farbpalette;
        Meldungsskript skript;
        EXPECT_FALSE(palettedateiladen(pfad(fall.name)));
        EXPECT_EQ(global.farbpalette, vorher);
        ASSERT_EQ(skript.meldungen().size(), 1u);
        EXPECT_EQ(skript.meldungen()[0].art, Meldungsart::Fehler);
        if (fall.keinepalette)
            EXPECT_EQ(skript.meldungen()[0].text, QStringLiteral("Die gewählte Datei ist keine gültige Farbpalette."));
        else
            EXPECT_TRUE(skript.meldungen()[0].text.contains(QString::fromLatin1(fall.name)));
    }
}

TEST_F(Farbdateien, MisslungenesPalettenspeichernBehaeltDieAlteDatei)
{
    farbpalettestartwerte();
    ASSERT_TRUE(palettedateispeichern(pfad("alt.zep")));
    const QByteArray alt = dateiinhalt(pfad("alt.zep"));
    // Makes the new contents differ from the stored ones; otherwise a save that did go through
    // would leave the same bytes and pass unnoticed.
    global.farbpalette[1] = 0xABCDEF;
    Meldungsskript skript;
    {
        // The limit of 100 is below the 189 bytes of a palette. The inner block ends it before the
        // old file is read back.
        const Dateigrenze grenze(100);
        EXPECT_FALSE(palettedateispeichern(pfad("alt.zep")));
    }
    EXPECT_EQ(dateiinhalt(pfad("alt.zep")), alt);
    ASSERT_EQ(skript.meldungen().size(), 1u);
    EXPECT_TRUE(skript.meldungen()[0].text.contains(QStringLiteral("alt.zep")));
}

// --------------------------------------------------------------- pen combinations

Stiftmakros beispielslots()
{
    // The values depend only on the slot number, so two calls give equal slots and a test can
    // compare against a fresh call instead of keeping a copy.
    Stiftmakros slots;
    for (int i = 1; i <= stiftmakroanzahl; ++i) {
        tstiftmakrodaten &s = slots[i];
        s.stiftposition = int8_t(i);
        s.linienstilposition = int8_t(30 + i);
        s.farbe = 0x010101u * uint32_t(i);
        s.zweitfarbe = 0xFF0000u + uint32_t(i);
        s.linienanfangposition = uint8_t(i % 20);
        s.linienendeposition = uint8_t((i + 5) % 20);
        // Runs from -2 to 2, so the round trip also covers negative sizes.
        s.linienendengroesse = int8_t(i % 5 - 2);
        // Every third slot is free and every second one has two colours, so both flags occur in
        // all combinations.
        s.belegt = i % 3 ? 1 : 0;
        s.zweifarbig = i % 2;
        stiftmakronamesetzen(s, QStringLiteral("Kombination %1 äöü").arg(i));
    }
    return slots;
}

TEST_F(Farbdateien, StiftmakrodateiHatDasFormatUndLiestSichZurueck)
{
    global.stiftmakros = beispielslots();
    stiftmakrozustand.lage = {120, 340, 240, 75};
    ASSERT_TRUE(stiftmakrosspeichern(pfad("standard.zsm")));
    const QByteArray d = dateiinhalt(pfad("standard.zsm"));
    // 8 bytes of header, 24 slots of 224 bytes and 16 bytes of position: 8 + 5376 + 16 = 5400. A
    // slot is a length word of 220 followed by a record of that many bytes.
    ASSERT_EQ(d.size(), 5400);
    EXPECT_EQ(d.left(5), QByteArray("\x04SM14"));
    for (int i = 1; i <= stiftmakroanzahl; ++i)
        EXPECT_EQ(wort(d, 8 + 224 * (i - 1)), 220u) << i;
    EXPECT_EQ(uint8_t(d[8 + 4 + 224 * 2]), 3);          // slot 3's pen
    EXPECT_EQ(wort(d, 8 + 4 + 4 + 224 * 2), 0x030303u); // its colour
    EXPECT_EQ(wort(d, 5384), 120u);
    EXPECT_EQ(wort(d, 5396), 75u);

    // Slots and position are both cleared, so what is compared below can only come from the file.
    global.stiftmakros = Stiftmakros{};
    stiftmakrozustand = {};
    ASSERT_TRUE(stiftmakrosladen(pfad("standard.zsm")));
    EXPECT_EQ(global.stiftmakros, beispielslots());
    EXPECT_EQ(stiftmakrozustand.lage, (Schnellzugriffslage{120, 340, 240, 75}));
    EXPECT_EQ(stiftmakroname(global.stiftmakros[7]), QStringLiteral("Kombination 7 äöü"));
    // Read and written again: the same bytes.
    ASSERT_TRUE(stiftmakrosspeichern(pfad("wieder.zsm")));
    EXPECT_EQ(dateiinhalt(pfad("wieder.zsm")), d);
}

// A signature that differs from "SM14" in any character leaves every slot free.
TEST_F(Farbdateien, FremdeSignaturLaesstAlleSlotsFrei)
{
    const QByteArray gut = stiftmakrodateibilden(beispielslots(), {});
    for (int stelle = 0; stelle < 5; ++stelle) {
        SCOPED_TRACE(stelle);
        QByteArray d = gut;
        // Flipping this bit turns S into s and M into m, so a comparison that ignores case would
        // fail here. Position 0 is the length byte, which changes from 4 to 36.
        d[stelle] = char(d[stelle] ^ 0x20);
        // Slots and position start filled: the reader has to clear them itself and not merely
        // leave them alone.
        Stiftmakros slots = beispielslots();
        Schnellzugriffslage lage{1, 2, 3, 4};
        EXPECT_EQ(stiftmakrodateilesen(d, slots, lage), Stiftmakrolesung::fremd);
        for (int i = 1; i <= stiftmakroanzahl; ++i)
            EXPECT_EQ(slots[i].belegt, 0) << i;
        EXPECT_EQ(lage.oben, 0);
    }
}

// A name length of 255 in a 200-character field is held to 200.
TEST_F(Farbdateien, NamenslaengeWirdAufDasFeldBegrenzt)
{
    Stiftmakros quelle = beispielslots();
    QByteArray d = stiftmakrodateibilden(quelle, {});
    // The name starts at byte 17 of the record with its length byte; its 200 characters follow in
    // bytes 18 to 217, still inside the 220 bytes of the record.
    const int namestelle = 8 + 4 + 224 * 4 + 17; // slot 5's name field
    d[namestelle] = char(255);
    for (int k = 1; k <= 200; ++k)
        d[namestelle + k] = 'n';
    Stiftmakros slots;
    Schnellzugriffslage lage;
    ASSERT_EQ(stiftmakrodateilesen(d, slots, lage), Stiftmakrolesung::gelesen);
    EXPECT_EQ(slots[5].name[0], 200);
    EXPECT_EQ(stiftmakroname(slots[5]), QString(200, QLatin1Char('n')));
    // The name a slot gets is cut to the field as well.
    stiftmakronamesetzen(slots[6], QString(300, QLatin1Char('x')));
    EXPECT_EQ(stiftmakroname(slots[6]).size(), 200);
}

// A damaged file keeps the slots read before the damage, reports it by the
// file's name and is not overwritten at the close.
TEST_F(Farbdateien, BeschaedigteStiftmakrodatei)
{
    const Stiftmakros quelle = beispielslots();
    const QByteArray gut = stiftmakrodateibilden(quelle, {10, 20, 30, 40});
    QByteArray falschelaenge = gut;
    falschelaenge[8 + 224 * 3] = char(221); // slot 4's length
    QByteArray riesig = gut;
    // The highest byte of the length word: 0x80 sets the sign bit, so the length is negative as a
    // signed number and huge as an unsigned one.
    riesig[8 + 224 * 3 + 3] = char(0x80); // a negative length
    const struct
    {
        const char *name;
        QByteArray daten;
        // Unlike a palette, whole slots before the damage count. The cut at 8 + 224 * 10 + 100
        // leaves ten slots and part of the eleventh; 5390 bytes hold all 24 slots, which end at
        // 5384, but only 6 of the 16 position bytes.
        int gelesen; // slots taken
    } faelle[] = {
        {"laenge.zsm", falschelaenge, 3},
        {"negativ.zsm", riesig, 3},
        {"abgeschnitten.zsm", gut.left(8 + 224 * 10 + 100), 10},
        {"ohnelage.zsm", gut.left(5390), 24},
        {"nurkopf.zsm", gut.left(8), 0},
        // No byte at all: the reader's first copy must not start.
        {"leer.zsm", QByteArray(), 0},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        dateischreiben(pfad(fall.name), fall.daten);
        global.stiftmakros = Stiftmakros{};
        stiftmakrozustand = {};
        Meldungsskript skript;
        EXPECT_FALSE(stiftmakrosladen(pfad(fall.name)));
        for (int i = 1; i <= stiftmakroanzahl; ++i) {
            if (i <= fall.gelesen)
                EXPECT_EQ(global.stiftmakros[i], quelle[i]) << i;
            else
                EXPECT_EQ(global.stiftmakros[i].belegt, 0) << i;
        }
        EXPECT_EQ(stiftmakrozustand.lage.oben, 0);
        // Stays 0 after damage, whereas an absent file sets it to 1. An empty file counts as
        // damaged, not as absent.
        EXPECT_EQ(stiftmakrozustand.uebernommen, 0);
        ASSERT_EQ(skript.meldungen().size(), 1u);
        EXPECT_TRUE(skript.meldungen()[0].text.contains(QString::fromLatin1(fall.name)));
    }
}

TEST_F(Farbdateien, FehlendeStiftmakrodateiLaesstAlleSlotsFreiOhneMeldung)
{
    // Filled beforehand, so the load has to free the slots even though there is nothing to read.
    global.stiftmakros = beispielslots();
    Meldungsskript skript;
    EXPECT_TRUE(stiftmakrosladen(pfad("fehlt.zsm")));
    for (int i = 1; i <= stiftmakroanzahl; ++i)
        EXPECT_EQ(global.stiftmakros[i].belegt, 0) << i;
    EXPECT_EQ(stiftmakrozustand.uebernommen, 1);
    EXPECT_TRUE(skript.meldungen().empty());
}

// A write that fails half-way keeps all 24 stored slots of the old file.
TEST_F(Farbdateien, MisslungenesSchreibenBehaeltAlleVierundzwanzigSlots)
{
    global.stiftmakros = beispielslots();
    ASSERT_TRUE(stiftmakrosspeichern(pfad("standard.zsm")));
    const QByteArray alt = dateiinhalt(pfad("standard.zsm"));
    // Free slots would give different bytes, so a write that reached the old file would show in
    // the comparison.
    global.stiftmakros = Stiftmakros{};
    Meldungsskript skript;
    {
        // 1000 of the 5400 bytes cover the header and four whole slots, which end at byte 904.
        // Writing straight into the old file would lose the other twenty.
        const Dateigrenze grenze(1000);
        EXPECT_FALSE(stiftmakrosspeichern(pfad("standard.zsm")));
    }
    EXPECT_EQ(dateiinhalt(pfad("standard.zsm")), alt);
    ASSERT_EQ(skript.meldungen().size(), 1u);
    EXPECT_EQ(skript.meldungen()[0].art, Meldungsart::Fehler);
    EXPECT_TRUE(skript.meldungen()[0].text.contains(QStringLiteral("standard.zsm")));
}

} // namespace farbdateien_test
