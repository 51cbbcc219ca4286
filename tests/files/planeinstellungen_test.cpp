// Drawing-wide settings in the plan file: dimension colour and margins, origin
// and grid, palette, user line styles, pens 101..199 and the kept values.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <cstring>
#include <functional>
#include <map>

#include "files/planzeichnung.h"
#include "files/plandatei.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "gemeinsam/zustandstest.h"
#include "styles/linienstile.h"

namespace {

// Drives the settings writers and readers directly, without a whole plan file around them. Writers
// append records to plaspeichern.strom, and a test hands those bytes, or ones built with
// Planschreiber, to plaladen through beginnen and lets allelesen dispatch them by tag. The results
// land in the shared globals global, massvorgaben and linienstile, so a round trip must reset the
// program state between writing and reading, or the old values would satisfy the expectations.
class PlaneinstellungenTest : public Protokolltest
{
protected:
    // Replaces the stream and sets the two values that steer the readers: the signature and the
    // subversion. It leaves plalesefehler and the drawing state alone. The default 11 makes the
    // "h" reader expect its twenty switch bytes.
    static void beginnen(const QByteArray &daten, uint16_t unterversion = 11)
    {
        plaladen.strom.datensetzen(daten);
        plaladen.plasignatur = QString::fromLatin1(signaturzei01);
        plaladen.plaunterversion = unterversion;
    }
    // Reads every record from the stream through its reader, as the load loop
    // does (tag, position after the tag, reader).
    static void allelesen()
    {
        static const std::map<uint8_t, std::function<void()>> leser = {
            {'&', plamasseinstellungenlesen}, {'n', planullpunktlesen},  {'c', plapalettelesen},
            {'g', plastrichmusterlesen},      {'h', plakomplexmusterlesen}, {'0', plazusatzwertelesen},
            {'>', plastiftbreitenlesen},      {0xA7, plazusatzfaktorenlesen}, {']', plazusatzmasselesen},
        };
        // The loop doesn't look at plalesefehler. A reader that fails and goes back to just after
        // its tag would have its payload taken for tags, so tests of damaged records call the
        // reader by hand.
        while (!plaladen.strom.amende()) {
            const uint8_t tag = plaladen.strom.u8();
            plarecordbeginn();
            const auto it = leser.find(tag);
            // A failed ASSERT leaves only this helper, and the calling test goes on with its own
            // expectations.
            ASSERT_NE(it, leser.end()) << "Kennzeichen " << int(tag);
            it->second();
        }
    }
    // One call may append several records: plalinienmusterschreiben gives "g" and "h",
    // plazusatzschreiben gives "0", ">", "§" and "]". The byte comparison after a round trip
    // relies on this order being the same both times.
    static void allesschreiben()
    {
        plamasseinstellungenschreiben();
        plapaletteschreiben();
        planullpunktschreiben();
        plalinienmusterschreiben();
        plazusatzschreiben();
    }
    // Values depend on their index, so a shifted or swapped entry shows up in the expectations.
    // Fields left out here keep their defaults, which the tests also use.
    static void zeichnungfuellen()
    {
        massvorgaben.editfarbe = 0x123456;
        massvorgaben.kotengroesse = 6.5;
        global.heftrand = 1;
        global.nullpunktx = 20.25;
        global.nullpunkty = -277.5;
        global.rasterursprungx = 3.125;
        global.rasterursprungy = 4.0;
        global.rasterwinkel = 15.5f;
        global.achsenwinkel = -30.0f;
        // Repeats the index in three bytes: entry 45 becomes 0x2D2D2D.
        for (int n = 1; n <= 45; ++n)
            global.farbpalette[n] = 0x010101u * static_cast<uint32_t>(n);
        for (int k = 1; k <= 40; ++k)
            global.linienmusternamen[k] = QStringLiteral("Muster %1 ä").arg(k);
        for (int k = 1; k <= 20; ++k) {
            linienstile.abschnittfest[k] = k % 2;
            linienstile.abschnittlaenge[k] = 0.5f * static_cast<float>(k);
            for (int i = 1; i <= 12; ++i)
                global.strichmuster[k][i] = static_cast<uint8_t>(k + i);
            // The user styles 1..20 sit at 12..31 in the sum and length tables, hence 11 + k. For
            // k = 20 and i = 12 the length is 20 * 0.25 + 12 = 17.0 at [31][12].
            linienstile.strichsummen[11 + k][1] = 10.0 + k;
            linienstile.strichsummen[11 + k][2] = 6;
            for (int i = 1; i <= 12; ++i)
                linienstile.strichlaengen[11 + k][i] = k * 0.25 + i;
            linienstile.dxflinientyp[k] = static_cast<uint8_t>(k % 10);
        }
        // Fills pens on both sides of 101..199 as well, so that a pen outside that range coming
        // back as 0 proves it wasn't written.
        for (int p = 1; p <= 255; ++p)
            global.stiftbreiten[p] = p * 0.01;
        for (int i = 1; i <= 10; ++i) {
            global.zusatzwerte1[i] = i;
            global.zusatzwerte2[i] = -i;
        }
        global.zusatzwort1 = 7;
        global.zusatzwort2 = 65535;
        global.zusatzwert1 = 0.75;
        global.zusatzwert2 = 2.5;
        for (int i = 1; i <= 5; ++i)
            global.zusatzfaktoren[i] = 1.0 + i;
        // Only the third value is changed; the first must come back as its default 10.0.
        global.zusatzmasse[3] = 9.0;
    }
};

TEST_F(PlaneinstellungenTest, AllesUeberlebtSpeichernUndLaden)
{
    zeichnungfuellen();
    allesschreiben();
    const QByteArray datei = plaspeichern.strom.daten();

    // The bytes were copied into datei beforehand. From here on, a filled value can only come from
    // reading them.
    programmzustandzuruecksetzen();
    beginnen(datei);
    allelesen();
    EXPECT_EQ(plaladen.plalesefehler, 0);
    EXPECT_EQ(massvorgaben.editfarbe, 0x123456u);
    EXPECT_EQ(massvorgaben.kotengroesse, 6.5);
    // The "&" reader stores the size in a second place too, and both must agree.
    EXPECT_EQ(plaladen.kotengroessezurueck, 6.5);
    EXPECT_EQ(global.heftrand, 1);
    EXPECT_EQ(protokoll.letzte("heftrandmenuesetzen"), 1);
    EXPECT_EQ(global.nullpunkty, -277.5);
    EXPECT_EQ(global.rasterursprungx, 3.125);
    EXPECT_EQ(global.rasterwinkel, 15.5f);
    EXPECT_EQ(global.achsenwinkel, -30.0f);
    EXPECT_EQ(global.farbpalette[45], 0x2D2D2Du);
    EXPECT_EQ(global.linienmusternamen[1], QStringLiteral("Muster 1 ä"));
    EXPECT_EQ(global.linienmusternamen[40], QStringLiteral("Muster 40 ä"));
    EXPECT_EQ(linienstile.abschnittlaenge[3], 1.5f);
    EXPECT_EQ(global.strichmuster[20][12], 32);
    EXPECT_EQ(linienstile.strichlaengen[31][12], 17.0);
    EXPECT_EQ(linienstile.dxflinientyp[9], 9);
    EXPECT_EQ(global.stiftbreiten[101], 101 * 0.01);
    EXPECT_EQ(global.stiftbreiten[199], 199 * 0.01);
    EXPECT_EQ(global.stiftbreiten[200], 0.0); // pens above 199 are not carried
    EXPECT_EQ(global.zusatzwort2, 65535);
    EXPECT_EQ(global.zusatzfaktoren[5], 6.0);
    EXPECT_EQ(global.zusatzmasse[1], 10.0);
    EXPECT_EQ(global.zusatzmasse[3], 9.0);
    EXPECT_EQ(protokoll.anzahl("palettezeichnen"), 1);
    EXPECT_EQ(protokoll.anzahl("linienstilvorschauenzeichnen"), 2);

    // Writing the loaded state again gives the same bytes.
    plaspeichern = TPlanspeichern{};
    // The writer starts from an empty stream here; otherwise the second output would be appended
    // to the first and the comparison would fail.
    allesschreiben();
    EXPECT_EQ(plaspeichern.strom.daten(), datei);
}

TEST_F(PlaneinstellungenTest, RecordlaengenUndKennzeichen)
{
    struct Fall
    {
        void (*schreiben)();
        QByteArray kennzeichen;
        // Tag, payload and the three bytes of the end mark. The palette, for example, has 1 + 1 +
        // 45 * 4 + 3 = 185 bytes.
        int laenge;
    };
    // The row for plazusatzschreiben must stay last, because the checks after the loop read the
    // bytes it leaves in plaspeichern. Its four records take 188 + 797 + 44 + 28 = 1057 bytes.
    const Fall faelle[] = {
        {plamasseinstellungenschreiben, "&", 1 + 4 + 1 + 8 + 3},
        {planullpunktschreiben, "n", 1 + 40 + 3},
        {plapaletteschreiben, "c", 1 + 1 + 45 * 4 + 3},
        {plazusatzschreiben, QByteArray("0"), (1 + 184 + 3) + (1 + 1 + 99 * 8 + 3) + (1 + 40 + 3) + (1 + 24 + 3)},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.kennzeichen.constData());
        plaspeichern = TPlanspeichern{};
        f.schreiben();
        const QByteArray &b = plaspeichern.strom.daten();
        EXPECT_EQ(b.size(), f.laenge);
        // Where a writer gives several records, this sees the tag of the first and the next line
        // the end mark of the last.
        EXPECT_EQ(b.left(1), f.kennzeichen);
        EXPECT_EQ(b.right(3), QByteArray("{|}"));
    }
    // The kept values' records in order, "§" as the byte 0xA7.
    const QByteArray &b = plaspeichern.strom.daten();
    // "0": the two words, four filler bytes, then the doubles at offset 168.
    EXPECT_EQ(b.mid(1 + 164, 4), QByteArray(4, '\0'));
    // Copied bytewise because the value starts at byte 169, which isn't aligned for a double. The
    // 0.2 is the default, as this test fills nothing.
    double wert1;
    std::memcpy(&wert1, b.constData() + 1 + 168, 8);
    EXPECT_EQ(wert1, 0.2);
    EXPECT_EQ(b[188], '>');
    EXPECT_EQ(static_cast<uint8_t>(b[189]), 99);
    // Each offset adds the full length of the record before: 188 for "0", then 797 for ">" gives
    // 985, and 44 for "§" gives 1029.
    EXPECT_EQ(static_cast<uint8_t>(b[188 + 797]), 0xA7);
    EXPECT_EQ(b[188 + 797 + 44], ']');
}

// One colour more than the palette's 45 entries: the reader must step over all 46 and store none.
// Entry 1 stays 77 instead of becoming 1001. The "n" record behind it shows that the stream stands
// exactly after the palette's end mark.
TEST_F(PlaneinstellungenTest, PaletteMitSechsundvierzigFarbenAendertNichts)
{
    global.farbpalette[1] = 77;
    Planschreiber s;
    s.u8('c');
    s.u8(46);
    for (int n = 1; n <= 46; ++n)
        s.u32(1000u + n);
    s.endmarke();
    s.u8('n');
    // Gives 1.5, 3.0, 4.5 and 6.0; the first is nullpunktx and the fourth rasterursprungy.
    for (int i = 0; i < 4; ++i)
        s.f64(1.5 * (i + 1));
    s.f32(2.0f);
    s.f32(3.0f);
    s.endmarke();
    beginnen(s.daten());
    allelesen();
    EXPECT_EQ(plaladen.plalesefehler, 0);
    EXPECT_EQ(global.farbpalette[1], 77u);
    EXPECT_EQ(global.farbpalette[45], 0u);
    EXPECT_EQ(global.nullpunktx, 1.5);
    EXPECT_EQ(global.rasterursprungy, 6.0);
    EXPECT_EQ(global.achsenwinkel, 3.0f);
}

TEST_F(PlaneinstellungenTest, PaletteMitWenigerFarbenSetztNurDieVorderen)
{
    // Lies just behind the three colours in the record, so it must survive.
    global.farbpalette[4] = 44;
    Planschreiber s;
    s.u8('c');
    s.u8(3);
    for (int n = 1; n <= 3; ++n)
        s.u32(500u + n);
    s.endmarke();
    beginnen(s.daten());
    allelesen();
    EXPECT_EQ(global.farbpalette[3], 503u);
    EXPECT_EQ(global.farbpalette[4], 44u);
}

TEST_F(PlaneinstellungenTest, DritterMusternameLeerBehaeltDenNamen)
{
    zeichnungfuellen();
    // Written as an empty name, which the reader takes as "keep the present one".
    global.linienmusternamen[3].clear();
    plalinienmusterschreiben();
    const QByteArray datei = plaspeichern.strom.daten();

    programmzustandzuruecksetzen();
    global.linienmusternamen[3] = QStringLiteral("Eigenes");
    beginnen(datei);
    allelesen();
    EXPECT_EQ(plaladen.plalesefehler, 0);
    EXPECT_EQ(global.linienmusternamen[3], QStringLiteral("Eigenes"));
    EXPECT_EQ(global.linienmusternamen[4], QStringLiteral("Muster 4 ä"));
    // The rest of style 3 is still loaded, although its name was skipped: 3 % 2 = 1, 0.5 * 3 =
    // 1.5, and 3 + 1 = 4 up to 3 + 12 = 15.
    EXPECT_EQ(linienstile.abschnittfest[3], 1);
    EXPECT_EQ(linienstile.abschnittlaenge[3], 1.5f);
    EXPECT_EQ(global.strichmuster[3][1], 4);
    EXPECT_EQ(global.strichmuster[3][12], 15);
}

TEST_F(PlaneinstellungenTest, SchalterbytesVonHNachUnterversion)
{
    zeichnungfuellen();
    plalinienmusterschreiben();
    const QByteArray gh = plaspeichern.strom.daten();
    // Searching for the end mark together with the tag finds the border between "g" and "h";
    // adding 3 steps over the mark to the "h" itself.
    const int hanfang = static_cast<int>(gh.indexOf("{|}h")) + 3;
    const QByteArray h11 = gh.mid(hanfang);
    // An older file: the same record without the twenty switch bytes.
    QByteArray h10 = h11;
    // The switch bytes are the last of the payload, directly before the three-byte end mark, which
    // has to stay.
    h10.remove(h10.size() - 3 - 20, 20);

    struct Fall
    {
        uint16_t unterversion;
        const QByteArray *daten;
        // Expected type of style 5: 5 % 10 = 5 when the bytes are read, or 0 from the reset when
        // subversion 10 has none.
        uint8_t dxf5;
    };
    const Fall faelle[] = {{10, &h10, 0}, {11, &h11, 5}, {12, &h11, 5}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.unterversion);
        programmzustandzuruecksetzen();
        beginnen(*f.daten, f.unterversion);
        allelesen();
        EXPECT_EQ(plaladen.plalesefehler, 0);
        EXPECT_EQ(global.linienmusternamen[40], QStringLiteral("Muster 40 ä"));
        EXPECT_EQ(linienstile.strichsummen[12][1], 11.0);
        EXPECT_EQ(linienstile.dxflinientyp[5], f.dxf5);
    }
}

TEST_F(PlaneinstellungenTest, BeschaedigterRecordNullBehaeltGeleseneWerte)
{
    // A "0" record missing its last value, then "]".
    Planschreiber s;
    s.u8('0');
    for (int i = 1; i <= 20; ++i)
        s.f64(i * 1.25);
    s.u16(11);
    s.u16(22);
    s.u32(0); // filler
    s.f64(0.5);
    s.endmarke();
    // Start of the "]" record: 1 + 160 + 4 + 4 + 8 + 3 = 180.
    const int64_t naechster = s.groesse();
    s.u8(']');
    s.f64(1.0);
    s.f64(2.0);
    s.f64(3.0);
    s.endmarke();
    beginnen(s.daten());
    plaladen.strom.u8();
    plarecordbeginn();
    plazusatzwertelesen();
    // The missing double is filled from the end mark, the "]" and four bytes of 1.0, so the check
    // for the mark fails. The position goes back to 1, but values already stored stay.
    EXPECT_EQ(plaladen.plalesefehler, 1);
    EXPECT_EQ(plaladen.strom.position(), 1);
    EXPECT_EQ(global.zusatzwerte1[1], 1.25);
    EXPECT_EQ(global.zusatzwerte2[10], 25.0);
    EXPECT_EQ(global.zusatzwort2, 22);
    EXPECT_EQ(global.zusatzwert1, 0.5);

    // The loop resynchronises behind the next end mark and reads on.
    const int64_t marke = plaladen.strom.daten().indexOf("{|}", plaladen.resyncposition);
    ASSERT_EQ(marke + 3, naechster);
    plaladen.strom.positionsetzen(marke + 3);
    // The error flag has to be cleared by hand before reading on, or the final check would still
    // see the first record's error.
    plaladen.plalesefehler = 0;
    allelesen();
    EXPECT_EQ(plaladen.plalesefehler, 0);
    EXPECT_EQ(global.zusatzmasse[3], 3.0);
}

TEST_F(PlaneinstellungenTest, EndmarkenJeRecord)
{
    // "&" goes on after the three bytes; "§" and ">" return to after the tag;
    // "c" checks only in framed files.
    struct Fall
    {
        const char *was;
        QByteArray nutzdaten;
        void (*lesen)();
        const char *signatur;
        // Expected plalesefehler; it also decides the end position when the reader doesn't go
        // back. With 1 the three wrong bytes are consumed, with 0 they are left unread.
        uint8_t fehler;
        bool zurueck;
    };
    Planschreiber masse;
    masse.u32(5);
    masse.u8(0);
    masse.f64(2.0);
    Planschreiber faktoren;
    for (int i = 0; i < 5; ++i)
        faktoren.f64(2.0);
    Planschreiber stifte;
    stifte.u8(12); // the count is ignored: 99 widths follow all the same
    for (int i = 0; i < 99; ++i)
        stifte.f64(0.7);
    Planschreiber palette;
    // No colours, so the payload is this one byte. The unframed case then ends at position 2, in
    // front of the three bytes.
    palette.u8(0);
    const Fall faelle[] = {
        {"&", masse.daten(), plamasseinstellungenlesen, signaturzei01, 1, false},
        {"§", faktoren.daten(), plazusatzfaktorenlesen, signaturte102, 1, true},
        {">", stifte.daten(), plastiftbreitenlesen, signaturzei01, 1, true},
        {"c gerahmt", palette.daten(), plapalettelesen, signaturmt100, 1, true},
        {"c alt", palette.daten(), plapalettelesen, signaturte102, 0, false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        programmzustandzuruecksetzen();
        // The "T" only stands in for a tag, since the reader is called directly. "{|x" differs
        // from an end mark in its last byte alone.
        QByteArray d = "T" + f.nutzdaten + "{|x";
        plaladen.strom.datensetzen(d);
        plaladen.plasignatur = QString::fromLatin1(f.signatur);
        plaladen.strom.u8();
        plarecordbeginn();
        f.lesen();
        EXPECT_EQ(plaladen.plalesefehler, f.fehler);
        const int64_t ende = f.fehler ? d.size() : d.size() - 3;
        EXPECT_EQ(plaladen.strom.position(), f.zurueck ? 1 : ende);
    }
    // With a right mark the widths land on pens 101..199.
    programmzustandzuruecksetzen();
    plaladen.strom.datensetzen("T" + stifte.daten() + "{|}");
    plaladen.plasignatur = QString::fromLatin1(signaturzei01);
    plaladen.strom.u8();
    plarecordbeginn();
    plastiftbreitenlesen();
    EXPECT_EQ(plaladen.plalesefehler, 0);
    EXPECT_EQ(global.stiftbreiten[101], 0.7);
    EXPECT_EQ(global.stiftbreiten[199], 0.7);
    EXPECT_TRUE(plaladen.strom.amende());
}

// The count promises 45 * 4 = 180 bytes but four follow. The reader must compare before storing,
// so even the one complete colour stays out of entry 1. The stream has no tag here and starts with
// the count.
TEST_F(PlaneinstellungenTest, PaletteZuKurzWirftVorDemLesen)
{
    Planschreiber s;
    s.u8(45);
    s.u32(1);
    beginnen(s.daten());
    plarecordbeginn();
    EXPECT_THROW(plapalettelesen(), Lesefehler);
    EXPECT_EQ(global.farbpalette[1], 0u);
}

} // namespace
