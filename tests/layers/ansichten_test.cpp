// The view table: record layout, clearing and swapping of slots.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "kernel/speicher/meldewege.h"
#include "layers/ansichten.h"
#include "platform/zustandsanmeldung.h"
#include "gemeinsam/zustandstest.h"

namespace {

// Counts the main-window services the view table asks for.
class AnsichtenTest : public Protokolltest
{
protected:

    // Fills a slot with bytes that depend on the slot and the offset, and a name.
    static void fuellen(int slot)
    {
        // The record is overwritten as raw bytes, so its fields and any padding get known values.
        // The name lives in a separate array and has to be set on its own.
        auto *bytes = reinterpret_cast<unsigned char *>(&ansichtstabelle.ansichten[slot]);
        // Slot 5 starts with byte 156, slot 6 with 187. For slots 0 to 60 the slot term differs
        // modulo 256, so two slots never share a pattern byte at the same offset.
        for (std::size_t i = 0; i < sizeof(tansichtdaten); ++i)
            bytes[i] = static_cast<unsigned char>((i * 7 + static_cast<std::size_t>(slot) * 31 + 1) & 0xFF);
        // This must follow the loop, which would overwrite it. The value is nonzero even for slot
        // 0, so a zoom of 0.0 found later shows that the slot was cleared.
        ansichtstabelle.ansichten[slot].zoomfaktor = 0.5 + slot;
        ansichtstabelle.ansichtsnamen[slot] = QStringLiteral("Ansicht %1").arg(slot);
    }
    static std::vector<unsigned char> bytesvon(int slot)
    {
        // The bytes are copied out, so the snapshot keeps the old state when the table changes.
        const auto *bytes = reinterpret_cast<const unsigned char *>(&ansichtstabelle.ansichten[slot]);
        return {bytes, bytes + sizeof(tansichtdaten)};
    }
};

TEST(AnsichtsdatenTest, LayoutDesDateiblocks)
{
    // The size and the field offsets are asserted at compile time in the
    // header; check the per-layer formulas of the file format on a record.
    static tansichtdaten r{};
    // Subtracting the start of the record gives a byte offset. The formulas count from 1 and the
    // arrays from 0, hence the "- 1" in each index.
    auto *basis = reinterpret_cast<unsigned char *>(&r);
    EXPECT_EQ(&r.planteilsichtbar[250 - 1] - basis, 26 + 250);
    EXPECT_EQ(&r.foliesichtbar[1 - 1][1 - 1] - basis, 26 + 250 * 1 + 1);
    EXPECT_EQ(&r.foliesichtbar[250 - 1][250 - 1] - basis, 26 + 250 * 250 + 250);
    // Entry 3 of row 17 lies at 26 + 4250 + 3 = 4279: the first index moves in steps of 250, the
    // second in single bytes.
    EXPECT_EQ(&r.foliesichtbar[17 - 1][3 - 1] - basis, 26 + 250 * 17 + 3);
    // The last foliesichtbar entry is at 62776 and planteilanzeige starts at 62778, so one byte
    // lies between the two arrays.
    EXPECT_EQ(&r.planteilanzeige[5 - 1] - basis, 62777 + 5);
    EXPECT_EQ(&r.planteilfolie[250 - 1] - basis, 63027 + 250);
}

TEST_F(AnsichtenTest, AnsichtloeschenLeertNurNameUndZoom)
{
    fuellen(5);
    // The neighbour is filled too, so that a write past the end of slot 5 would show.
    fuellen(6);
    auto vorher = bytesvon(5);
    const auto nachbar = bytesvon(6);

    ansichtloeschen(5);

    EXPECT_TRUE(ansichtstabelle.ansichtsnamen[5].isEmpty());
    EXPECT_EQ(ansichtstabelle.ansichten[5].zoomfaktor, 0.0);
    const double null = 0.0;
    // Only the zoom bytes of the snapshot are zeroed. Comparing the whole record then fails if the
    // clear touches any other byte.
    std::memcpy(vorher.data() + offsetof(tansichtdaten, zoomfaktor), &null, sizeof null);
    EXPECT_EQ(bytesvon(5), vorher);
    EXPECT_EQ(bytesvon(6), nachbar);
    EXPECT_EQ(ansichtstabelle.ansichtsnamen[6], QStringLiteral("Ansicht 6"));
    EXPECT_EQ(protokoll.anzahl("ansichtsreiterfuellen"), 0);
}

TEST_F(AnsichtenTest, AnsichtloeschenAusserhalbDerTabelleAendertNichts)
{
    fuellen(60);
    const auto vorher = bytesvon(60);
    // Slot 60 is the last one in use, so 61 is the first number that must be ignored.
    ansichtloeschen(61);
    ansichtloeschen(255);
    EXPECT_EQ(bytesvon(60), vorher);
    EXPECT_EQ(ansichtstabelle.ansichtsnamen[60], QStringLiteral("Ansicht 60"));
}

TEST_F(AnsichtenTest, AnsichtenloeschenLaesstSlotNullUndUebrigeBytes)
{
    for (int n = 0; n <= 60; ++n)
        fuellen(n);
    // Slot 0 is included so that the index into vorher equals the slot number.
    std::vector<std::vector<unsigned char>> vorher;
    for (int n = 0; n <= 60; ++n)
        vorher.push_back(bytesvon(n));

    ansichtenloeschen();

    EXPECT_EQ(bytesvon(0), vorher[0]);
    EXPECT_EQ(ansichtstabelle.ansichtsnamen[0], QStringLiteral("Ansicht 0"));
    const double null = 0.0;
    for (int n = 1; n <= 60; ++n) {
        EXPECT_TRUE(ansichtstabelle.ansichtsnamen[n].isEmpty()) << n;
        EXPECT_EQ(ansichtstabelle.ansichten[n].zoomfaktor, 0.0) << n;
        auto erwartet = vorher[n];
        std::memcpy(erwartet.data() + offsetof(tansichtdaten, zoomfaktor), &null, sizeof null);
        EXPECT_EQ(bytesvon(n), erwartet) << n;
    }
    // The tab bar is refilled once for the whole run, not once per cleared slot.
    EXPECT_EQ(protokoll.anzahl("ansichtsreiterfuellen"), 1);
    // The view manager has never been shown: it is not refreshed.
    EXPECT_EQ(protokoll.anzahl("ansichtenmanageraktualisieren"), 0);
}

TEST_F(AnsichtenTest, AnsichtenloeschenAktualisiertGezeigtenManager)
{
    // This flag alone decides here whether the view manager is refreshed; the tab bar is refilled
    // either way.
    ansichtstabelle.ansichtenmanagergezeigt = 1;
    ansichtenloeschen();
    EXPECT_EQ(protokoll.anzahl("ansichtenmanageraktualisieren"), 1);
    EXPECT_EQ(protokoll.anzahl("ansichtsreiterfuellen"), 1);
}

TEST_F(AnsichtenTest, TauschenTauschtGanzeSlotsUeberSlotNull)
{
    fuellen(3);
    fuellen(4);
    // Slot 0 gets its own pattern first, so the later match with slot 3 proves that the swap wrote
    // it.
    fuellen(0);
    const auto drei = bytesvon(3);
    const auto vier = bytesvon(4);

    tauschen(3, 4);

    EXPECT_EQ(bytesvon(3), vier);
    EXPECT_EQ(bytesvon(4), drei);
    EXPECT_EQ(ansichtstabelle.ansichtsnamen[3], QStringLiteral("Ansicht 4"));
    EXPECT_EQ(ansichtstabelle.ansichtsnamen[4], QStringLiteral("Ansicht 3"));
    // Slot 0 keeps a copy of the former slot 3.
    EXPECT_EQ(bytesvon(0), drei);
    EXPECT_EQ(ansichtstabelle.ansichtsnamen[0], QStringLiteral("Ansicht 3"));
}

TEST_F(AnsichtenTest, TauschenMitSichSelbstUndAusserhalb)
{
    fuellen(7);
    fuellen(60);
    const auto sieben = bytesvon(7);
    const auto sechzig = bytesvon(60);

    // Swapping a slot with itself still goes through slot 0, which is therefore overwritten
    // although slot 7 stays the same.
    tauschen(7, 7);
    EXPECT_EQ(bytesvon(7), sieben);
    EXPECT_EQ(bytesvon(0), sieben);
    EXPECT_EQ(ansichtstabelle.ansichtsnamen[7], QStringLiteral("Ansicht 7"));

    tauschen(60, 61);
    EXPECT_EQ(bytesvon(60), sechzig);
    EXPECT_EQ(ansichtstabelle.ansichtsnamen[60], QStringLiteral("Ansicht 60"));
}

} // namespace
