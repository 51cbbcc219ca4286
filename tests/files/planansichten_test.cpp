// Stored views in the plan file: "Q" + "5" (compact) and "4" (full) records,
// the slot counting of the reader and the refusal of damaged records.
#include <gtest/gtest.h>

#include <QByteArray>
#include <cstddef>
#include <cstring>

#include "files/planzeichnung.h"
#include "files/plandatei.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "gemeinsam/zustandstest.h"
#include "layers/ansichten.h"
#include "planzeichnung.h"

namespace {

// Fixture for the view records. One helper fills a slot of the view table, the other plays the
// load loop over a byte stream, so a test can write, clear the table and read back without going
// through a plan file.
class PlanansichtenTest : public Protokolltest
{
protected:
    // A slot with distinct values in every field the compact block carries,
    // and in layer 70 which only the full block carries.
    static void ansichtanlegen(int slot, const QString &name, double zoom)
    {
        tansichtdaten &a = ansichtstabelle.ansichten[slot];
        // The origin depends on the slot, so views from different slots stay distinguishable: slot
        // 1 gives -1235, slot 3 gives -1237.
        a.ursprungx = -1234 - slot;
        a.ursprungy = 5678;
        a.zoomfaktor = zoom;
        a.flaechensichtbar = 1;
        a.textvariablenersetzen = 1;
        // The arrays count from 0 while layers and sub-layers count from 1, so layer n sits at
        // index n - 1.
        a.planteilsichtbar[0] = 1;       // layer 1
        a.planteilsichtbar[63] = 1;      // layer 64
        a.planteilsichtbar[69] = 1;      // layer 70
        a.foliesichtbar[2][4] = 1;       // layer 3, sub-layer 5
        a.foliesichtbar[63][63] = 1;     // layer 64, sub-layer 64
        a.planteilmodus = 2;
        a.planteilanzeige[1] = 2;        // layer 2
        a.planteilfolie[3] = 9;          // layer 4
        a.aktivefolie = 7;
        a.aktiverplanteil = 3;
        a.blatt = 2;
        a.heftrandlinks = 1;
        a.markerpunktesichtbar = 1;
        a.linienstilanzeige = 0;
        ansichtstabelle.ansichtsnamen[slot] = name;
    }

    // Reads the records of a stream the way the load loop does: the tag, then
    // the reader; the end mark behind "5" is consumed as a record "{" of its own.
    static void allelesen(const QByteArray &daten, const char *signatur = signaturzei01)
    {
        plaladen.strom.datensetzen(daten);
        plaladen.plasignatur = QString::fromLatin1(signatur);
        plaladen.plaunterversion = 11;
        // FAIL returns from this void helper at the first unknown tag, but the calling test goes
        // on with its own expectations, so one stray byte can show up as several failures.
        while (!plaladen.strom.amende()) {
            const uint8_t tag = plaladen.strom.u8();
            // Has to follow the tag read: after a refused record the tests expect the stream back
            // at position 1, directly behind the tag.
            plarecordbeginn();
            if (tag == 'Q' || tag == '4')
                plaansichtlesen();
            else if (tag == '5')
                plaansichtstillesen();
            else if (tag == '{')
                plaladen.strom.ueberspringen(2);
            else
                FAIL() << "unerwartetes Kennzeichen " << int(tag);
        }
    }
};

TEST_F(PlanansichtenTest, KompakteOderVolleFormNachSchalter)
{
    struct Fall
    {
        uint8_t voll;
        char kennzeichen;
        uint32_t groesse;
        int recordlaenge; // tag + name (1 + 1) + size + block + end mark
    };
    const Fall faelle[] = {
        {0, 'Q', 4328, 1 + 2 + 4 + 4328 + 3},
        {1, '4', 63288, 1 + 2 + 4 + 63288 + 3},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.kennzeichen);
        // The size check below covers the whole stream, so bytes written for the previous case
        // must be gone.
        programmzustandzuruecksetzen();
        ansichtanlegen(1, QStringLiteral("A"), 1.5);
        plaspeichern.ansichtenvoll = f.voll;
        plaansichtenschreiben();
        const QByteArray &b = plaspeichern.strom.daten();
        // The compact form is followed by a "5" record of tag, one value byte and end mark. That
        // makes 4338 + 5 = 4343 bytes against 63298 for the full form, which has no such record.
        const int erwartet = f.recordlaenge + (f.voll ? 0 : 1 + 1 + 3);
        ASSERT_EQ(b.size(), erwartet);
        EXPECT_EQ(b[0], f.kennzeichen);
        // The literal is split because "\x01A" would be read as the single byte 0x1A.
        EXPECT_EQ(b.mid(1, 2), QByteArray("\x01" "A", 2));
        uint32_t groesse;
        // The size field starts at offset 3, behind the tag, the length byte and the one-character
        // name.
        std::memcpy(&groesse, b.constData() + 3, 4);
        EXPECT_EQ(groesse, f.groesse);
        EXPECT_EQ(b.mid(f.recordlaenge - 3, 3), QByteArray("{|}"));
        if (!f.voll)
            EXPECT_EQ(b.mid(f.recordlaenge), QByteArray("5\x00{|}", 5));
    }
}

TEST_F(PlanansichtenTest, KompakterBlockHatDieFelderAnIhrenStellen)
{
    ansichtanlegen(1, QStringLiteral("A"), 2.0);
    plaansichtenschreiben();
    // Seven bytes precede the block: tag, name length, one character and the four-byte size.
    const QByteArray block = plaspeichern.strom.daten().mid(7, 4328);
    ASSERT_EQ(block.size(), 4328);
    const auto *z = reinterpret_cast<const uint8_t *>(block.constData());
    int32_t x;
    double zoom;
    std::memcpy(&x, z, 4);
    std::memcpy(&zoom, z + 8, 8);
    EXPECT_EQ(x, -1235);
    EXPECT_EQ(zoom, 2.0);
    EXPECT_EQ(z[16], 1);                       // areas
    // Offset 26 doubles as the base of the visibility table. Layer n is at 26 + n, and sub-layer s
    // of layer n at 26 + 64 * n + s. Layer 3, sub-layer 5 gives 223; the last entry, layer 64 with
    // sub-layer 64, gives 4186 and ends right before the mode byte at 4187.
    EXPECT_EQ(z[26], 1);                       // placeholders
    EXPECT_EQ(z[26 + 1], 1);                   // layer 1 visible
    EXPECT_EQ(z[26 + 64], 1);                  // layer 64 visible
    EXPECT_EQ(z[26 + 64 * 3 + 5], 1);          // layer 3, sub-layer 5
    EXPECT_EQ(z[26 + 64 * 64 + 64], 1);        // layer 64, sub-layer 64
    // The direct neighbour must stay 0, which catches a table shifted by one sub-layer.
    EXPECT_EQ(z[26 + 64 * 3 + 4], 0);
    EXPECT_EQ(z[4187], 2);                     // visibility mode
    // Display modes follow the same pattern at 4187 + n, up to 4251 for layer 64. The active
    // sub-layers continue at 4251 + n and end at 4315.
    EXPECT_EQ(z[4187 + 2], 2);                 // display mode of layer 2
    EXPECT_EQ(z[4251 + 4], 9);                 // active sub-layer of layer 4
    // Five single bytes in the order active sub-layer, active layer, sheet, left margin flag and
    // marker flag. Seven zero bytes then fill the block up to 4328.
    EXPECT_EQ(QByteArray(block.constData() + 4316, 5), QByteArray("\x07\x03\x02\x01\x01", 5));
    EXPECT_EQ(block.mid(4321), QByteArray(7, '\0'));
}

TEST_F(PlanansichtenTest, KompakteAnsichtUeberlebtSpeichernUndLaden)
{
    ansichtanlegen(1, QStringLiteral("Grundriss"), 2.0);
    ansichtstabelle.ansichten[1].linienstilanzeige = 0;
    // A copy, not a reference, because the table is cleared before the comparison.
    const tansichtdaten vorher = ansichtstabelle.ansichten[1];
    plaansichtenschreiben();
    const QByteArray datei = plaspeichern.strom.daten();

    ansichtstabelle = TAnsichtstabelle{};
    // Layers above 64 are not in the compact block and keep what the slot held.
    ansichtstabelle.ansichten[1].planteilsichtbar[99] = 1;
    allelesen(datei);
    EXPECT_EQ(plaladen.plalesefehler, 0);
    const tansichtdaten &a = ansichtstabelle.ansichten[1];
    EXPECT_EQ(ansichtstabelle.ansichtsnamen[1], QStringLiteral("Grundriss"));
    EXPECT_EQ(a.ursprungx, vorher.ursprungx);
    EXPECT_EQ(a.zoomfaktor, 2.0);
    EXPECT_EQ(a.foliesichtbar[2][4], 1);
    EXPECT_EQ(a.foliesichtbar[63][63], 1);
    EXPECT_EQ(a.planteilfolie[3], 9);
    EXPECT_EQ(a.aktiverplanteil, 3);
    EXPECT_EQ(a.markerpunktesichtbar, 1);
    EXPECT_EQ(a.planteilsichtbar[69], 0);      // layer 70 is not carried
    EXPECT_EQ(a.planteilsichtbar[99], 1);      // layer 100 untouched
    EXPECT_EQ(a.linienstilanzeige, 0);         // "5" after "Q"
    // Reading the view also moves the current sheet, here to the 2 stored in the view.
    EXPECT_EQ(global.aktuellesblatt, 2);
    EXPECT_GE(protokoll.anzahl("ansichtsreiterfuellen"), 1);
    // One view together with its "5" record may refresh the manager just once, while the tabs may
    // be filled more often.
    EXPECT_EQ(protokoll.anzahl("ansichtenmanageraktualisieren"), 1);
}

TEST_F(PlanansichtenTest, VolleAnsichtGibtDieselbenBytesWieder)
{
    ansichtanlegen(3, QStringLiteral("Schnitt"), 0.25);
    ansichtstabelle.ansichten[3].linienstilanzeige = 1;
    // The padding is part of the full block, so a non-zero byte there shows whether the block is
    // carried over unchanged.
    ansichtstabelle.ansichten[3].fuellbytes[2] = 0x5A;
    plaspeichern.ansichtenvoll = 1;
    plaansichtenschreiben();
    const QByteArray datei = plaspeichern.strom.daten();

    ansichtstabelle = TAnsichtstabelle{};
    allelesen(datei);
    // The record holds no slot number. The reader numbers views in file order, so the view from
    // slot 3 arrives in slot 1, and writing it from there must still give identical bytes.
    EXPECT_EQ(plaladen.ansichtnummer, 1);
    EXPECT_EQ(ansichtstabelle.ansichtsnamen[1], QStringLiteral("Schnitt"));
    EXPECT_EQ(ansichtstabelle.ansichten[1].planteilsichtbar[69], 1);

    // A fresh writer state is needed, otherwise the second pass would append to the first stream.
    plaspeichern = TPlanspeichern{};
    plaspeichern.ansichtenvoll = 1;
    plaansichtenschreiben();
    EXPECT_EQ(plaspeichern.strom.daten(), datei);
}

TEST_F(PlanansichtenTest, LeererNameUndZoomNull)
{
    ansichtanlegen(2, QString(), 1.0);                 // no name, zoom: written
    ansichtanlegen(4, QStringLiteral("Alt"), 0.0);    // name, zoom 0: written
    ansichtanlegen(6, QString(), 0.0);                 // neither: skipped
    plaspeichern.ansichtenvoll = 1;
    plaansichtenschreiben();
    const QByteArray datei = plaspeichern.strom.daten();
    // Two records with a length byte each, plus the three characters of "Alt": 2 * 63297 + 3 =
    // 126597 bytes. A third record for slot 6 would break the sum.
    ASSERT_EQ(datei.size(), 2 * (1 + 1 + 4 + 63288 + 3) + 3);

    ansichtstabelle = TAnsichtstabelle{};
    // Slot 1 receives the nameless view from slot 2, so a name placed here beforehand shows
    // whether an empty one overwrites it.
    ansichtstabelle.ansichtsnamen[1] = QStringLiteral("bleibt");
    allelesen(datei);
    EXPECT_EQ(plaladen.ansichtnummer, 2);
    // An empty name leaves the slot's name; zoom 0 empties it.
    EXPECT_EQ(ansichtstabelle.ansichtsnamen[1], QStringLiteral("bleibt"));
    EXPECT_EQ(ansichtstabelle.ansichten[1].zoomfaktor, 1.0);
    // "Alt" was read into slot 2, but its zoom of 0 clears the slot again. The view still counts,
    // hence the number 2 above.
    EXPECT_TRUE(ansichtstabelle.ansichtsnamen[2].isEmpty());
}

TEST_F(PlanansichtenTest, QSetztLinienstilschalterAufEins)
{
    ansichtanlegen(1, QStringLiteral("A"), 1.0);
    plaansichtenschreiben();
    const QByteArray datei = plaspeichern.strom.daten();
    // The records are stepped by hand here, because the switch has to be checked between "Q" and
    // "5".
    plaladen.strom.datensetzen(datei);
    plaladen.plasignatur = QString::fromLatin1(signaturzei01);
    plaladen.strom.u8();
    plarecordbeginn();
    plaansichtlesen();
    // The view was saved with the switch at 0. The compact block does not carry it, so "Q" sets 1
    // and the "5" record then supplies the stored value.
    EXPECT_EQ(ansichtstabelle.ansichten[1].linienstilanzeige, 1);
    plaladen.strom.u8();
    plarecordbeginn();
    plaansichtstillesen();
    EXPECT_EQ(ansichtstabelle.ansichten[1].linienstilanzeige, 0);
    EXPECT_EQ(plaladen.strom.rest(), 3); // the end mark is left to the loop
}

TEST_F(PlanansichtenTest, EinundsechzigsteAnsichtLandetInSlotSechzig)
{
    Planschreiber s;
    // The count stops at 60: V60 goes into slot 60 and V61 replaces it there, while V59 keeps slot
    // 59. The zoom runs from 1 because a zoom of 0 would empty the slot.
    for (int n = 1; n <= 61; ++n) {
        s.u8('4');
        s.kurztext(QStringLiteral("V%1").arg(n));
        s.u32(63288);
        tansichtdaten a{};
        a.zoomfaktor = n;
        a.blatt = 1;
        // The structure is written as the block itself, so its size must equal the 63288 declared
        // above, or the reader would look for the end mark in the wrong place.
        s.bytes(reinterpret_cast<const char *>(&a), sizeof a);
        s.endmarke();
    }
    allelesen(s.daten());
    EXPECT_EQ(plaladen.ansichtnummer, 60);
    EXPECT_EQ(ansichtstabelle.ansichtsnamen[59], QStringLiteral("V59"));
    EXPECT_EQ(ansichtstabelle.ansichtsnamen[60], QStringLiteral("V61"));
    EXPECT_EQ(ansichtstabelle.ansichten[60].zoomfaktor, 61.0);
}

TEST_F(PlanansichtenTest, BeschaedigteRecordsAendernKeinenSlot)
{
    struct Fall
    {
        const char *was;
        uint32_t groesse;
        // Bytes really delivered. In the truncated case the record announces 63288 but only 100
        // follow, plus the end mark.
        int blockbytes;
        int32_t ursprungx = 0; // with a sound zoom factor where not 0
    };
    const Fall faelle[] = {
        {"fremde Groesse", 5000, 5000},
        {"kleine Groesse", 27, 27},
        {"abgeschnitten", 63288, 100},
        // A scroll position far outside the drawing would overflow the
        // sheet arithmetic when the view is recalled.
        {"Ursprung ausserhalb", 63288, 63288, INT32_MAX - 5},
        {"Ursprung weit links", 63288, 63288, INT32_MIN + 5},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        programmzustandzuruecksetzen();
        Planschreiber s;
        s.u8('4');
        s.kurztext(QStringLiteral("Neu"));
        s.u32(f.groesse);
        QByteArray block(f.blockbytes, '\x01');
        // A valid zoom is put in as well, so that the origin is the reason for the refusal and not
        // the 0x01 filling read as a double.
        if (f.ursprungx != 0) {
            const double zoom = 1.0;
            std::memcpy(block.data() + offsetof(tansichtdaten, ursprungx), &f.ursprungx, sizeof f.ursprungx);
            std::memcpy(block.data() + offsetof(tansichtdaten, zoomfaktor), &zoom, sizeof zoom);
        }
        s.bytes(block);
        s.endmarke();
        plaladen.strom.datensetzen(s.daten());
        plaladen.plasignatur = QString::fromLatin1(signaturzei01);
        plaladen.strom.u8();
        plarecordbeginn();
        bool geworfen = false;
        try {
            plaansichtlesen();
        } catch (const Lesefehler &) {
            geworfen = true;
        }
        // Two kinds of refusal count: an exception, or the error flag with the stream set back
        // behind the tag. Either way the view number stays 0 and slot 1 stays empty.
        EXPECT_TRUE(geworfen || (plaladen.plalesefehler == 1 && plaladen.strom.position() == 1));
        EXPECT_EQ(plaladen.ansichtnummer, 0);
        EXPECT_TRUE(ansichtstabelle.ansichtsnamen[1].isEmpty());
        EXPECT_EQ(ansichtstabelle.ansichten[1].zoomfaktor, 0.0);
    }
}

TEST_F(PlanansichtenTest, EndmarkeNurInGerahmtenDateien)
{
    struct Fall
    {
        const char *signatur;
        bool mitendmarke;
        uint8_t fehler;
    };
    const Fall faelle[] = {
        {signaturzei01, true, 0},
        {signaturmt100, false, 1}, // wrong mark: flag, back to after the tag
        {signaturte102, false, 0}, // no end mark in older files
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.signatur);
        programmzustandzuruecksetzen();
        Planschreiber s;
        s.u8('4');
        s.kurztext(QStringLiteral("X"));
        s.u32(63288);
        tansichtdaten a{};
        a.zoomfaktor = 3.0;
        a.blatt = 1;
        s.bytes(reinterpret_cast<const char *>(&a), sizeof a);
        if (f.mitendmarke)
            s.endmarke();
        // In the second case these bytes stand where the end mark is expected. In the other two
        // they must remain unread, which puts the expected position three bytes before the end.
        s.bytes("abc", 3);
        plaladen.strom.datensetzen(s.daten());
        plaladen.plasignatur = QString::fromLatin1(f.signatur);
        plaladen.strom.u8();
        plarecordbeginn();
        plaansichtlesen();
        EXPECT_EQ(plaladen.plalesefehler, f.fehler);
        // What was copied stays, also on a wrong end mark.
        EXPECT_EQ(ansichtstabelle.ansichten[1].zoomfaktor, 3.0);
        const int64_t erwartet = f.fehler ? 1 : plaladen.strom.groesse() - 3;
        EXPECT_EQ(plaladen.strom.position(), erwartet);
    }
}

// Through the whole file: a named sub-layer 65 switches every view to the
// full form, and the view comes back either way.
using PlanansichtenDatei = Planzeichnung;

TEST_F(PlanansichtenDatei, UnterebeneFuenfundsechzigErzwingtVolleForm)
{
    for (const bool mit65 : {false, true}) {
        SCOPED_TRACE(mit65);
        planzeichnung::zuruecksetzen(ordner->path());
        planzeichnung::planteileanlegen(2);
        // Both runs differ only in the name of sub-layer 65, so that name alone decides the form
        // of the record.
        for (int s = 2; s <= (mit65 ? 65 : 64); ++s)
            global.folienamen[folienindex(2, s)] = QStringLiteral("U%1").arg(s);
        tansichtdaten &a = ansichtstabelle.ansichten[1];
        a.zoomfaktor = 2.0;
        a.blatt = 1;
        a.planteilsichtbar[1] = 1;
        ansichtstabelle.ansichtsnamen[1] = QStringLiteral("Testsicht");
        const QByteArray datei = speichernnach(QStringLiteral("ansicht.zez"));
        // Tag, length 9, the name and the size in little-endian order: 4328 is 0x10E8 and 63288 is
        // 0xF738. The length 15 is given because the literals contain zero bytes.
        const QByteArray kompakt = QByteArray("Q\x09Testsicht\xE8\x10\x00\x00", 15);
        const QByteArray voll = QByteArray("4\x09Testsicht\x38\xF7\x00\x00", 15);
        EXPECT_EQ(datei.contains(kompakt), !mit65);
        EXPECT_EQ(datei.contains(voll), mit65);

        neuladen(pfad(QStringLiteral("ansicht.zez")));
        EXPECT_EQ(ansichtstabelle.ansichtsnamen[1], QStringLiteral("Testsicht"));
        EXPECT_EQ(ansichtstabelle.ansichten[1].zoomfaktor, 2.0);
        // Layer 2 lies within the first 64 layers, so its visibility survives in both forms.
        EXPECT_EQ(ansichtstabelle.ansichten[1].planteilsichtbar[1], 1);
    }
}

} // namespace
