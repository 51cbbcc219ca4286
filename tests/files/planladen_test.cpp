// Loading plan files built byte by byte: signatures and sub-versions, the head
// groups, resynchronisation after damaged records, interruption with Esc, and
// files that are missing, unreadable or cut short.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "files/plandatei.h"
#include "platform/runden.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/musterlisten.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/recordpool.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/undo.h"
#include "kernel/speicher/zeichenhilfen.h"
#include "platform/meldung.h"
#include "platform/zahlen.h"
#include "platform/zustandsanmeldung.h"
#include "styles/freihandoptionen.h"
#include "styles/linienstile.h"
#include "gemeinsam/zustandstest.h"

namespace {

// A byte literal without its terminating zero.
template <std::size_t N> QByteArray roh(const char (&text)[N])
{
    // N counts the terminating zero, so "ab" has N = 3 and gives two bytes. Passing the length
    // also keeps zero bytes inside a literal, where a plain conversion would stop.
    return QByteArray(text, N - 1);
}

struct Ebene
{
    QString name;
    std::vector<QString> folien;
    // 0.0 means no scale of its own; when the plan is inserted, such a layer takes the scale of
    // the file.
    double massstab = 0.0;
};

// What a hand-built plan holds; the defaults give a minimal "ZEI.01" file.
struct Plan
{
    QByteArray signatur = "ZEI.01";
    QByteArray fueller = "\xAA\xBB";   // the bytes after the characters, up to 9
    int laengenbyte = -1;              // -1: the length of the characters
    int unterversion = 11;
    uint8_t layout = 0;
    uint16_t breite = 420, hoehe = 297;
    // The count before the widths comes from the size of this vector and is a single byte, so at
    // most 255 widths fit.
    std::vector<double> stifte = std::vector<double>(24, 0.25);
    QByteArray vorschau;               // empty: no preview
    uint8_t relativ = 1;
    int32_t faktor = 5, auslenkungen = 7;
    double ueberstand = 12.5;
    uint8_t beschleunigt = 0;
    std::vector<QString> linienstilnamen; // head group L (sub-versions 1 and 2)
    uint8_t planteilmodus = 1;
    std::vector<Ebene> ebenen{{QStringLiteral("Grundriss"), {QStringLiteral("Wände")}}};
    uint8_t aktiverplanteil = 1, aktivefolie = 1;
    uint8_t einheit = 3;
    double einheitenfaktor = 0.001;
    double massstab = 50.0;
    QString schrift = QStringLiteral("Arial");
    uint8_t waagerecht = 1;
    QByteArray records = "Z";          // everything after head group 4

    // Framed signatures have an end mark after each head group. "Tepona" is not framed and yet has
    // one after head group 1, which bytes() handles by itself.
    bool gerahmt() const { return signatur == "MT1.00" || signatur == "ZEI.01"; }
    bool mitunterversion() const { return signatur == "tE1.02" || gerahmt(); }
    int version() const { return mitunterversion() ? unterversion : 0; }
    // "MT1.00" with sub-version 2 counts as 1. The file still holds the 2; the loader has to
    // report 1 and set altrahmen, as the case table of the head test expects.
    int gelesen() const { return version() == 2 && signatur == "MT1.00" ? 1 : version(); }

    QByteArray bytes() const
    {
        Planschreiber s;
        s.u8(static_cast<uint8_t>(laengenbyte >= 0 ? laengenbyte : signatur.size()));
        s.bytes(signatur);
        // Characters and filler together take 8 bytes, which makes 9 with the length byte: six
        // characters leave room for AA BB, seven only for AA. A signature may therefore have at
        // most 8 characters.
        s.bytes((fueller + QByteArray(9, '\0')).left(8 - signatur.size()));
        if (mitunterversion())
            s.u16(static_cast<uint16_t>(unterversion));
        // Head group 1.
        if (signatur != "Tepona")
            s.u8(layout);
        s.u16(breite);
        s.u16(hoehe);
        s.u8(static_cast<uint8_t>(stifte.size()));
        for (double b : stifte)
            s.f64(b);
        if (signatur == "Tepona" || gerahmt()) {
            // Without a preview no length of 0 is written: the end mark follows the widths
            // directly, and the loader has to tell from the next bytes which of the two it has.
            // Signatures other than "Tepona" and the framed ones have neither, so vorschau is
            // ignored for them.
            if (!vorschau.isEmpty()) {
                s.i32(vorschau.size());
                s.bytes(vorschau);
            }
            s.endmarke();
        }
        const int v = gelesen();
        // Head group 2.
        if (v >= 1) {
            // Sub-versions 1 and 2 carry 49 more bytes here. No test looks at their value, but the
            // count must be exact, since everything behind them would shift.
            if (v <= 2)
                s.bytes(QByteArray(49, '\x11'));
            s.u8(relativ);
            s.i32(faktor);
            s.i32(auslenkungen);
            s.f64(ueberstand);
            s.u8(beschleunigt);
            // 31 line styles of eight numbers, 31 * 64 = 1,984 bytes. The lengths are chosen
            // around the accepted range: 0.5 * m fits for every m, 500.0 is too large and 0.0001
            // too small, so the loader must take the first and refuse the others.
            if (v <= 2)
                for (int m = 1; m <= 31; ++m) {
                    s.f64(7.0);
                    s.f64(8.0);
                    for (int e = 1; e <= 6; ++e)
                        s.f64(e == 1 ? 0.5 * m : (e == 2 ? 500.0 : 0.0001));
                }
            if (gerahmt())
                s.endmarke();
        }
        // Head group L.
        if (v <= 2) {
            // The file holds 20 names whatever the plan sets; the rest are written as empty texts.
            // Names count from 1 in the file and from 0 in the vector. Sub-version 0 has no names,
            // and above 2 the whole group is gone, end mark included.
            if (v >= 1)
                for (int k = 1; k <= 20; ++k)
                    s.kurztext(k <= int(linienstilnamen.size()) ? linienstilnamen[k - 1] : QString());
            if (gerahmt())
                s.endmarke();
        }
        // Head group 3.
        s.u8(planteilmodus);
        for (const Ebene &e : ebenen) {
            s.kurztext(e.name);
            s.u8(1);
            s.f64(e.massstab);
            s.u8(2);
            s.u8(1);
            for (const QString &f : e.folien) {
                s.kurztext(f);
                s.u8(1);
            }
            // A zero byte where the length of the next name would stand ends the sub-layers, and
            // the one after the loop ends the layers. An empty name in a plan would therefore cut
            // its list short.
            s.u8(0);
        }
        s.u8(0);
        s.u8(aktiverplanteil);
        s.u8(aktivefolie);
        if (gerahmt())
            s.endmarke();
        // Head group 4.
        if (v <= 2)
            s.bytes(QByteArray(72, '\x22'));
        s.u8(einheit);
        s.f64(einheitenfaktor);
        s.u8(1);
        s.u8(0);
        s.u8(1);
        s.f64(massstab);
        s.u16(0xEEEE);
        // The six bytes alternate 0, 1, 0, 1, 0, 1, so reading them one byte off would turn each
        // value into its opposite.
        for (int i = 0; i < 6; ++i)
            s.u8(i % 2);
        // The two oldest signatures have no dimension style. For them the loader must leave the
        // defaults, which the head test checks by the font. The numbers mostly differ from each
        // other, so that a swapped field shows up in BemassungsStilDesKopfesGiltNachDemLaden.
        if (signatur != "Tepona" && signatur != "tEpona") {
            s.u8(5);
            s.i32(2);
            s.i32(-1);
            s.i32(3);
            s.i32(4);
            s.f64(25.0);
            s.u8(6);
            s.i32(7);
            s.kurztext(schrift);
        }
        // One more byte from sub-version 8 on; for older files the loader has to set the value to
        // 0.
        if (v >= 8)
            s.u8(waagerecht);
        if (gerahmt())
            s.endmarke();
        s.bytes(records);
        return s.daten();
    }
};

class Planladen : public Protokolltest
{
protected:
    QTemporaryDir ordner;
    // Collects the messages shown. SetUp leaves its list alone, so tests with several cases note
    // the count before a load and compare only what was added after it.
    Meldungsskript skript;

    void SetUp() override
    {
        // Tests with several cases call SetUp again by hand to start afresh, so everything in here
        // must bear being run more than once.
        Protokolltest::SetUp();
        protokoll.druckerwahlgelingt = true;
        systemkerninitialisieren();
        speicher.undoschritt = 1;
        // A zoom other than 1 makes it visible when a load stores coordinates scaled by the zoom,
        // or does not put the zoom back.
        global.zoomfaktor = 2.5;
    }

    QString schreiben(const QByteArray &inhalt, const QString &name = QStringLiteral("plan.zez"))
    {
        const QString pfad = ordner.filePath(name);
        QFile datei(pfad);
        EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
        // The file is closed when datei goes out of scope, so the bytes are on disk before the
        // loader opens the path. Opening with WriteOnly empties an existing file, so the same name
        // can be used again within a test.
        datei.write(inhalt);
        return pfad;
    }
    void laden(const QByteArray &inhalt, const QString &name = QStringLiteral("plan.zez"))
    {
        pladateilesen(schreiben(inhalt, name));
    }
    void laden(const Plan &plan) { laden(plan.bytes()); }
};

// ------------------------------------------------------------ signatures and heads

struct Kopffall
{
    const char *signatur;
    int unterversion;
    // The sub-version the loader is to report, which differs from the one in the file for "MT1.00"
    // with 2.
    uint16_t gelesen;
    uint8_t altrahmen;
};

TEST_F(Planladen, JedeSignaturUndUnterversionLiestDieKopfgruppen)
{
    // "tE1.02" appears with 0 and with 1, since the sub-version alone decides there whether head
    // group 2 and the line style names follow. The framed signatures cover both sides of the steps
    // after 2 and from 8 on.
    const Kopffall faelle[] = {
        {"Tepona", 0, 0, 0}, {"tEpona", 0, 0, 0}, {"tE1.01", 0, 0, 0}, {"tE1.02", 0, 0, 0},
        {"tE1.02", 1, 1, 0}, {"MT1.00", 2, 1, 1}, {"MT1.00", 3, 3, 0}, {"ZEI.01", 8, 8, 0},
        {"ZEI.01", 11, 11, 0}, {"ZEI.01", 12, 12, 0},
    };
    for (const Kopffall &fall : faelle) {
        // The framework calls SetUp once per test, so the loop does it for each case, with the
        // matching TearDown at its end.
        SetUp();
        SCOPED_TRACE(QStringLiteral("%1 / %2").arg(fall.signatur).arg(fall.unterversion).toStdString());
        Plan plan;
        plan.signatur = fall.signatur;
        plan.unterversion = fall.unterversion;
        // The preview contains an end mark itself. A loader that searched for the mark instead of
        // going by the length 8 would leave the group too early.
        plan.vorschau = QByteArray("BM\x01\x02{|}x", 8);
        plan.linienstilnamen = {QStringLiteral("Eins"), QStringLiteral("Zwei")};
        plan.records = QByteArray("Z\x05Laser", 7);
        laden(plan);

        EXPECT_EQ(plandatei.ladenverworfen, 0);
        EXPECT_EQ(plaladen.plasignatur, QString::fromLatin1(fall.signatur));
        EXPECT_EQ(plaladen.plaunterversion, fall.gelesen);
        EXPECT_EQ(plaladen.altrahmen, fall.altrahmen);
        EXPECT_TRUE(plaladen.fehlerpositionen.isEmpty());
        EXPECT_EQ(global.blattbreite, 420);
        EXPECT_EQ(global.planteilnamen[1], QStringLiteral("Grundriss"));
        EXPECT_EQ(global.folienamen[folienindex(1, 1)], QStringLiteral("Wände"));
        EXPECT_EQ(global.einheitenname, QStringLiteral("m"));
        EXPECT_DOUBLE_EQ(global.massstab, 50.0);
        // The printer after "Z" proves that every field before it was passed exactly.
        EXPECT_EQ(protokoll.texte("druckerwaehlen"), QStringList{QStringLiteral("Laser")});
        // Comparing with a std::string compares the characters; two plain literals would be
        // compared by address.
        const bool masse = fall.signatur != std::string("Tepona") && fall.signatur != std::string("tEpona");
        EXPECT_EQ(massvorgaben.massschriftart, masse ? QStringLiteral("Arial") : TMassvorgaben{}.massschriftart);
        EXPECT_EQ(massvorgaben.masszahlwaagerecht, fall.gelesen >= 8 ? 1 : 0);
        if (fall.gelesen >= 1) {
            EXPECT_EQ(freihandoptionen.relativ, 1);
            // The file has a single value for the overhang, and it goes into both the absolute and
            // the relative field.
            EXPECT_DOUBLE_EQ(freihandoptionen.ueberstandabsolut, 12.5);
            EXPECT_DOUBLE_EQ(freihandoptionen.ueberstandrelativ, 12.5);
            EXPECT_DOUBLE_EQ(freihandoptionen.auslenkungen, 7.0);
            EXPECT_DOUBLE_EQ(freihandoptionen.auslenkungsfaktor, 5.0);
            EXPECT_EQ(freihandoptionen.freihandbeschleunigt, 0);
        } else {
            // Without head group 2 the default must remain. It is taken from a fresh object, so
            // the test does not depend on its value.
            EXPECT_DOUBLE_EQ(freihandoptionen.ueberstandabsolut, TFreihandoptionen{}.ueberstandabsolut);
        }
        if (fall.gelesen == 1 || fall.gelesen == 2) {
            EXPECT_EQ(global.linienmusternamen[1], QStringLiteral("Eins"));
            EXPECT_EQ(global.linienmusternamen[3], QString());
            // The two values become 1.0; only lengths from 0.001 to 99 are taken.
            EXPECT_DOUBLE_EQ(linienstile.strichsummen[4][1], 1.0);
            // Style 4 has 0.5 * 4 = 2.0 as its first length, which is taken. The second, 500.0, is
            // above 99 and leaves the default in place.
            EXPECT_DOUBLE_EQ(linienstile.strichlaengen[4][1], 2.0);
            EXPECT_DOUBLE_EQ(linienstile.strichlaengen[4][2], TLinienstile{}.strichlaengen[4][2]);
        }
        TearDown();
    }
}

TEST_F(Planladen, SignaturZaehltNurLaengeUndZeichen)
{
    Plan plan;
    // Assigning the literal stops at the zero byte, so fueller holds just FF. bytes() pads with
    // zeros, and the file still gets FF 00 after the characters.
    plan.fueller = "\xFF\x00";
    laden(plan);
    EXPECT_EQ(plandatei.ladenverworfen, 0);

    SetUp();
    Plan sieben;
    // The first six characters are those of a valid signature, but the length byte says 7, and the
    // seventh character counts too.
    sieben.signatur = "ZEI.01X";
    sieben.laengenbyte = 7;
    laden(sieben);
    EXPECT_EQ(plandatei.ladenverworfen, 1);
    EXPECT_EQ(plandatei.allesverwerfen, 1);
}

TEST_F(Planladen, UnbekannteSignaturMeldetUndLaesstDieZeichnung)
{
    // Values that differ from those of a fresh drawing and of the plan, so that any reset or
    // takeover before the signature is checked would show.
    global.aktiverplanteil = 4;
    global.aktivefolie = 3;
    global.planteilnamen[1] = QStringLiteral("Alt");
    massvorgaben.massschriftart = QStringLiteral("Courier");
    global.zoomfaktor = 2.5;
    Plan plan;
    plan.signatur = "ZEI.02";
    laden(plan);

    EXPECT_EQ(skript.texte(), QStringList{QStringLiteral("Datei enthält keine gültige Zeichnung oder ist defekt!")});
    EXPECT_EQ(plandatei.ladenverworfen, 1);
    EXPECT_EQ(plandatei.allesverwerfen, 1);
    EXPECT_EQ(global.aktiverplanteil, 4);
    EXPECT_EQ(global.aktivefolie, 3);
    EXPECT_EQ(global.planteilnamen[1], QStringLiteral("Alt"));
    EXPECT_EQ(massvorgaben.massschriftart, QStringLiteral("Courier"));
    EXPECT_DOUBLE_EQ(global.zoomfaktor, 2.5);
    // The marks of a running load must also be taken back on this early way out.
    EXPECT_EQ(speicher.dateioperation, 0);
    EXPECT_EQ(plandatei.planladen, 0);
}

TEST_F(Planladen, FehlendeOderLeereDateiGiltAlsGescheitert)
{
    global.planteilnamen[1] = QStringLiteral("Alt");
    // This name is never created in the folder. Unlike an unknown signature, a file that cannot be
    // opened also sets dateiunlesbar.
    pladateilesen(ordner.filePath(QStringLiteral("gibtesnicht.zez")));
    EXPECT_EQ(skript.texte(),
              QStringList{QStringLiteral("Die gewählte Datei ist defekt und kann nicht verwendet werden.")});
    EXPECT_EQ(plandatei.ladenverworfen, 1);
    EXPECT_EQ(plandatei.dateiunlesbar, 1);
    EXPECT_EQ(global.planteilnamen[1], QStringLiteral("Alt"));
    EXPECT_EQ(speicher.dateioperation, 0);

    SetUp();
    laden(QByteArray());
    EXPECT_EQ(plandatei.ladenverworfen, 1);
}

// ------------------------------------------------------------ head group 1

TEST_F(Planladen, BlattWirdZentriertUndDerNullpunktGesetzt)
{
    // The sizes leave halves on both axes: (10000 - 421) / 2 = 4789.5 and (8001 - 298) / 2 =
    // 3851.5.
    global.zeichnungsbreite = 10000;
    global.zeichnungshoehe = 8001;
    Plan plan;
    plan.breite = 421;
    plan.hoehe = 298;
    plan.layout = 1;
    laden(plan);
    EXPECT_EQ(global.blattbreite, 421);
    EXPECT_EQ(global.blatthoehe, 298);
    EXPECT_EQ(global.blattx, 4790);  // 4789.5 rounds to even
    EXPECT_EQ(global.blatty, 3852);  // 3851.5 rounds to even
    // The origin lies 20 inside the sheet on both axes: 4790 + 20 = 4810, and 3852 + 298 - 20 =
    // 4130.
    EXPECT_DOUBLE_EQ(global.nullpunktx, 4810.0);
    EXPECT_DOUBLE_EQ(global.nullpunkty, 3852.0 + 298 - 20);
    EXPECT_DOUBLE_EQ(global.rasterursprungx, 4810.0);
    EXPECT_EQ(protokoll.anzahl("druckformatabgleichen"), 1);
    // Follows from layout = 1 in the file; the view has to be switched exactly once.
    EXPECT_EQ(protokoll.anzahl("layoutansichtumschalten"), 1);
    EXPECT_EQ(global.layoutansicht, 1);
    EXPECT_EQ(speicher.ursprungx, 0);
    EXPECT_DOUBLE_EQ(global.zoomfaktor, 2.5);
}

TEST_F(Planladen, StiftbreitenUeber24UndUngueltigeBreiten)
{
    Plan plan;
    plan.stifte = std::vector<double>(30, 0.35);
    // The vector counts from 0 and the pens from 1: index 2 is pen 3 and index 4 is pen 5, whose
    // invalid widths become 1.0. Index 25 would be pen 26; widths beyond the 24 pens are read but
    // not stored, so that entry stays 0.0.
    plan.stifte[2] = 12.5;
    plan.stifte[4] = -1.0;
    plan.stifte[25] = 7.0;
    plan.records = QByteArray("Z\x01X", 3);
    laden(plan);
    EXPECT_DOUBLE_EQ(global.stiftbreiten[1], 0.35);
    EXPECT_DOUBLE_EQ(global.stiftbreiten[3], 1.0);
    EXPECT_DOUBLE_EQ(global.stiftbreiten[5], 1.0);
    EXPECT_DOUBLE_EQ(global.stiftbreiten[26], 0.0);
    EXPECT_EQ(protokoll.texte("stiftlisteeintragsetzen", 1).size(), 24);
    // zahlzutext builds the expected number, so the test does not fix how decimals are written.
    EXPECT_EQ(protokoll.texte("stiftlisteeintragsetzen", 1)[0], QStringLiteral("Stift 1   ") + zahlzutext(0.35) + QStringLiteral(" mm"));
    EXPECT_EQ(global.normstifte, 0);
    // Two widths are invalid, yet the message comes once.
    EXPECT_EQ(skript.texte(), QStringList{QStringLiteral("Es gab Probleme beim Laden der Stiftbreiten.\rBitte "
                                                         "Überprüfen Sie diese unter Optionen/Stiftbreiten.")});
    // The 30 widths were passed over exactly: "Z" and the printer follow.
    EXPECT_EQ(protokoll.texte("druckerwaehlen"), QStringList{QStringLiteral("X")});
}

TEST_F(Planladen, MitUndOhneVorschauEndetKopfgruppe1AmRichtigenByte)
{
    // The second preview is made of 300 bytes 0x7B, the first byte of the end mark, which would
    // mislead a loader that searched for the mark.
    for (const QByteArray &vorschau : {QByteArray(), QByteArray(300, '\x7B')}) {
        SetUp();
        Plan plan;
        plan.vorschau = vorschau;
        plan.records = QByteArray("Z\x02OK", 4);
        const QByteArray bytes = plan.bytes();
        if (vorschau.isEmpty()) {
            // 17 = 9 for the signature + 2 for the sub-version + 1 layout + 4 sheet size + 1
            // count. With 24 widths of 8 bytes the end mark must start at 209.
            EXPECT_EQ(bytes.mid(17 + 8 * 24, 3), QByteArray("{|}"));
        }
        laden(bytes);
        EXPECT_EQ(protokoll.texte("druckerwaehlen"), QStringList{QStringLiteral("OK")});
    }
}

// ------------------------------------------------------------ layers, unit, scale

TEST_F(Planladen, EbenenlisteMitUnterebenenUndAktiverEbene)
{
    Plan plan;
    plan.planteilmodus = 2;
    // The scale of A is out of range and becomes 0.0, that is none, while the 20.0 of B stays. C
    // has no sub-layers, so its list ends at once.
    plan.ebenen = {{QStringLiteral("A"), {QStringLiteral("a1")}, 1.0e13},
                   {QStringLiteral("B"), {QStringLiteral("b1"), QStringLiteral("LE-Bewehrungspunkte")}, 20.0},
                   {QStringLiteral("C"), {}, 0.0}};
    plan.aktiverplanteil = 2;
    plan.aktivefolie = 2;
    // The file has three layers; a name left in slot 7 from the drawing before must be cleared.
    global.planteilnamen[7] = QStringLiteral("verschwindet");
    laden(plan);
    EXPECT_EQ(global.planteilmodus, 2);
    EXPECT_EQ(protokoll.zahlen("planteilmodusknopfsetzen"), std::vector<int>{2});
    EXPECT_EQ(global.planteilnamen[3], QStringLiteral("C"));
    EXPECT_EQ(global.planteilnamen[7], QString());
    // This sub-layer is stored as "LE-Bewehrungspunkte"; the loader replaces that name with
    // another one.
    EXPECT_EQ(global.folienamen[folienindex(2, 2)], QStringLiteral("LE-Lager"));
    EXPECT_DOUBLE_EQ(global.planteilmassstab[1], 0.0);
    EXPECT_DOUBLE_EQ(global.planteilmassstab[2], 20.0);
    EXPECT_EQ(global.planteilanzeige[2], 2);
    EXPECT_EQ(global.aktiverplanteil, 2);
    EXPECT_EQ(global.aktivefolie, 2);
    // The active layer and sub-layer must also be passed on through the click calls, once each,
    // not just stored in global.
    EXPECT_EQ(protokoll.zahlen("planteilaktivierenklick"), std::vector<int>{2});
    EXPECT_EQ(protokoll.zahlen("folieaktivierenklick"), std::vector<int>{2});
}

TEST_F(Planladen, UngueltigeAktiveEbeneWirdEins)
{
    // The plan has one layer with one sub-layer. The pairs make both numbers wrong, then just the
    // layer, then just the sub-layer, then both at the largest byte value.
    for (auto [planteil, folie] : {std::pair{0, 0}, std::pair{9, 1}, std::pair{1, 9}, std::pair{255, 255}}) {
        SetUp();
        Plan plan;
        plan.aktiverplanteil = static_cast<uint8_t>(planteil);
        plan.aktivefolie = static_cast<uint8_t>(folie);
        laden(plan);
        EXPECT_EQ(global.aktiverplanteil, 1);
        EXPECT_EQ(global.aktivefolie, 1);
    }
}

TEST_F(Planladen, EinfuegenHaengtEbenenHintenAn)
{
    struct Fall
    {
        int vorhanden;
        std::vector<int> ziele;
    };
    // New layers get the numbers after the existing ones: 3 + 1 = 4 up to 8. From 248 there is
    // room for 249 and 250; further layers all go to 250, the highest number.
    for (const Fall &fall : {Fall{3, {4, 5, 6, 7, 8}}, Fall{248, {249, 250, 250, 250, 250}}}) {
        SetUp();
        for (int l = 1; l <= fall.vorhanden; ++l)
            global.planteilnamen[l] = QStringLiteral("eigen%1").arg(l);
        global.stiftbreiten[2] = 0.5;
        global.blattbreite = 297;
        global.massstab = 100.0;
        plandatei.einfuegemodus = 1;
        Plan plan;
        plan.ebenen.clear();
        for (int i = 1; i <= 5; ++i)
            plan.ebenen.push_back({QStringLiteral("neu%1").arg(i), {QStringLiteral("f%1").arg(i)}});
        plan.stifte[2] = 3.0;
        plan.records = QByteArray("Z\x01X", 3);
        laden(plan);
        EXPECT_EQ(plandatei.planteilversatz, fall.vorhanden);
        EXPECT_EQ(global.planteilnamen[fall.vorhanden], QStringLiteral("eigen%1").arg(fall.vorhanden));
        // Where several layers land on 250 the last one wins: "neu2" to "neu4" are overwritten by
        // "neu5", so that slot is checked for i = 4 alone.
        for (int i = 0; i < 5; ++i)
            if (fall.ziele[i] != 250 || i == 4) {
                EXPECT_EQ(global.planteilnamen[fall.ziele[i]], QStringLiteral("neu%1").arg(i + 1));
            }
        // The drawing keeps its sheet, pens and scale; layers without own scale take the file's.
        EXPECT_EQ(global.blattbreite, 297);
        EXPECT_DOUBLE_EQ(global.stiftbreiten[2], 0.5);
        EXPECT_DOUBLE_EQ(global.massstab, 100.0);
        // The first inserted layer has 0.0 in the file and gets the file's 50, because the drawing
        // itself stays at 100 and the layer would otherwise appear at the wrong scale. The
        // drawing's own layer 1 keeps 0.0.
        EXPECT_DOUBLE_EQ(global.planteilmassstab[fall.vorhanden + 1], 50.0);
        EXPECT_DOUBLE_EQ(global.planteilmassstab[1], 0.0);
        // The record "Z" names a printer, but an inserted file must not change the printer or the
        // layer mode of the drawing.
        EXPECT_TRUE(protokoll.texte("druckerwaehlen").isEmpty());
        EXPECT_TRUE(protokoll.zahlen("planteilmodusknopfsetzen").empty());
    }
}

TEST_F(Planladen, UngueltigerMassstabWird100)
{
    // Zero, too large, negative and too small: each is replaced by 100 instead of being limited to
    // the nearest valid value.
    for (double massstab : {0.0, 1.0e12, -5.0, 0.00001}) {
        SetUp();
        Plan plan;
        plan.massstab = massstab;
        laden(plan);
        EXPECT_DOUBLE_EQ(global.massstab, 100.0) << massstab;
    }
}

TEST_F(Planladen, BemassungsstilDesKopfesGiltNachDemLaden)
{
    // These three are not part of the head. They are set to recognisable values to show that
    // taking over the file's style leaves them as they are.
    massvorgaben.masskeinenullen = 1;
    massvorgaben.masstextstil = 4;
    massvorgaben.kotengroesse = 9.0;
    Plan plan;
    laden(plan);
    // In the order of bytes(): pen 5, overhang 2, length -1, then 3, 4 and 25.0, which are not
    // checked here, then pen 6 and text height 7.
    EXPECT_EQ(massvorgaben.begrenzungsstift, 5);
    EXPECT_FLOAT_EQ(massvorgaben.masslinienueberstand, 2.0f);
    EXPECT_FLOAT_EQ(massvorgaben.hilfslinienlaenge, -1.0f);
    EXPECT_EQ(massvorgaben.masslinienstift, 6);
    EXPECT_FLOAT_EQ(massvorgaben.bemassungtexthoehe, 7.0f);
    EXPECT_EQ(massvorgaben.massplusminuszeichen, 1);
    EXPECT_EQ(massvorgaben.masstildezeichen, 1);
    EXPECT_EQ(massvorgaben.masskeinenullen, 1);
    EXPECT_EQ(massvorgaben.masstextstil, 4);
    EXPECT_DOUBLE_EQ(massvorgaben.kotengroesse, 9.0);
    EXPECT_EQ(erzeugung.hintergrunderzwingen, 0);
}

// ------------------------------------------------------------ the record loop

TEST_F(Planladen, UnbekannteTagsWerdenBisZurEndmarkeUebersprungen)
{
    Plan plan;
    // '!' is unknown; its payload holds 123 123 124 125, which is no end mark
    // for the scan (the second 123 is consumed with the failed attempt); then
    // "{" with its two bytes, a stray "Y" without open group, and "Z".
    plan.records = roh("!\x7B\x7B\x7C\x7DZ\x01" "A{|}" "{|}" "Y" "Z\x01" "B");
    laden(plan);
    EXPECT_EQ(plandatei.ladenverworfen, 0);
    EXPECT_EQ(plaladen.fehlerpositionen.size(), 1);
    // If the scan had taken the bytes 123 124 125 at the front for an end mark, it would have gone
    // on at the first "Z" and chosen printer "A".
    EXPECT_EQ(protokoll.texte("druckerwaehlen"), QStringList{QStringLiteral("B")});
    EXPECT_EQ(speicher.undoschritt, 1);
    EXPECT_TRUE(skript.texte().isEmpty());
}

TEST_F(Planladen, A11DateienKennenKeineGruppen)
{
    Plan plan;
    // The literals are split after the escapes because a hex escape takes in all hex digits that
    // follow: "\x05abc" would be one character and not four.
    plan.records = roh("G\x05" "abc{|}" "Y\x01{|}" "Z");
    laden(plan.bytes(), QStringLiteral("alt.a11"));
    EXPECT_EQ(plaladen.dateiendung, QStringLiteral(".A11"));
    // With this ending "G" and "Y" are unknown tags. Each is skipped up to its end mark and noted
    // once, and no group is opened.
    EXPECT_EQ(plaladen.fehlerpositionen.size(), 2);
    EXPECT_EQ(plaladen.offenegruppen, 0);
    EXPECT_EQ(plandatei.ladenverworfen, 0);
}

TEST_F(Planladen, AbgeschnitteneDateienLadenBisZumEndeUndSagenEs)
{
    const auto vorzeitig = [](int gelesen) {
        return QStringList{QStringLiteral("Die Datei endet vorzeitig!\rEs wurden nur %1 Objekte gelesen.").arg(gelesen)};
    };
    // Ends inside a record, inside a scan, and without "Z".
    for (const QByteArray &rest : {QByteArray("{"), QByteArray("!\x7B\x7C"), QByteArray("{|}{|}")}) {
        SetUp();
        Plan plan;
        plan.records = rest;
        const int vorher = static_cast<int>(skript.meldungen().size());
        laden(plan);
        EXPECT_EQ(plandatei.ladenverworfen, 0);
        EXPECT_EQ(plaladen.datenende, 1);
        EXPECT_TRUE(protokoll.texte("druckerwaehlen").isEmpty());
        // The message script still holds the texts of the earlier rounds, so only what this load
        // added is compared.
        EXPECT_EQ(skript.texte().mid(vorher), vorzeitig(0));
        // The path is remembered for a drawing that was not read completely; after a whole load it
        // must be empty again, as the end of this test shows.
        EXPECT_EQ(plandatei.teilgelesen, ordner.filePath(QStringLiteral("plan.zez")));
        EXPECT_EQ(global.planteilnamen[1], QStringLiteral("Grundriss"));
    }
    // Ends inside head group 3: the layers read so far stay.
    SetUp();
    Plan plan;
    plan.ebenen = {{QStringLiteral("A"), {}}, {QStringLiteral("B"), {}}};
    const QByteArray ganz = plan.bytes();
    const int vorher = static_cast<int>(skript.meldungen().size());
    // indexOf finds the first byte 0x42 in the whole file. With these defaults nothing before the
    // second layer contains it, so the cut falls right behind the name "B", with the first layer
    // complete.
    laden(ganz.left(ganz.indexOf("B") + 1));
    EXPECT_EQ(global.planteilnamen[1], QStringLiteral("A"));
    EXPECT_EQ(plandatei.ladenverworfen, 0);
    EXPECT_EQ(speicher.dateioperation, 0);
    EXPECT_EQ(skript.texte().mid(vorher), vorzeitig(0));
    // The whole file again: no word, and the drawing is whole.
    SetUp();
    const int danach = static_cast<int>(skript.meldungen().size());
    laden(ganz);
    EXPECT_EQ(skript.texte().mid(danach), QStringList{});
    EXPECT_TRUE(plandatei.teilgelesen.isEmpty());
}

TEST_F(Planladen, DateiEndetDirektNachZ)
{
    Plan plan;
    // Nothing follows the tag. The printer name may be absent: the drawing is accepted and no
    // printer is chosen.
    plan.records = "Z";
    laden(plan);
    EXPECT_EQ(plandatei.ladenverworfen, 0);
    EXPECT_TRUE(protokoll.texte("druckerwaehlen").isEmpty());
}

TEST_F(Planladen, BeschaedigteKopfgruppeWirdAnDerEndmarkeFortgesetzt)
{
    // Head group 2 one byte too long: its end mark is missing where it is
    // expected, the scan finds it one byte later, and the groups after it load.
    Plan plan;
    QByteArray bytes = plan.bytes();
    // 9 + 2 + 1 + 4 + 1 + 192 + 3 = 212 is the end of head group 1, and the 18 bytes of group 2
    // lead to 230. The extra byte goes there, directly in front of the end mark of group 2.
    const int kopf2ende = 9 + 2 + 1 + 4 + 1 + 8 * 24 + 3 + (1 + 4 + 4 + 8 + 1);
    bytes.insert(kopf2ende, '\x55');
    laden(bytes);
    EXPECT_EQ(freihandoptionen.relativ, 1);
    EXPECT_EQ(global.planteilnamen[1], QStringLiteral("Grundriss"));
    EXPECT_DOUBLE_EQ(global.massstab, 50.0);
}

TEST_F(Planladen, EscMitDenDreiAntworten)
{
    // Enough records that the progress changes percent by percent.
    QByteArray records;
    for (int i = 0; i < 300; ++i)
        records += "{|}";
    records += QByteArray("Z\x01P", 3);

    struct Fall
    {
        int antwort;
        uint8_t rest, alles, verworfen;
        bool drucker;
    };
    // Answer 1 stops reading and keeps what was loaded, 2 goes on to the end, and 3 discards
    // everything. The printer stands at the very end of the data, so it is chosen only when
    // reading went on.
    for (const Fall &fall : {Fall{1, 1, 0, 0, false}, Fall{2, 0, 0, 0, true}, Fall{3, 0, 1, 1, false}}) {
        SetUp();
        protokoll.escab = 0;
        protokoll.ladenabbruchantwort = fall.antwort;
        Plan plan;
        plan.records = records;
        laden(plan);
        EXPECT_EQ(plandatei.restverwerfen, fall.rest);
        EXPECT_EQ(plandatei.allesverwerfen, fall.alles);
        EXPECT_EQ(plandatei.ladenverworfen, fall.verworfen);
        EXPECT_EQ(!protokoll.texte("druckerwaehlen").isEmpty(), fall.drucker);
        EXPECT_GE(protokoll.anzahl("ladenabbruchfragen"), 1);
        EXPECT_TRUE(skript.texte().isEmpty());
        if (fall.antwort == 2) {
            // The percentages 0 to 100 are 101 values. A question for every record would give
            // about 300.
            EXPECT_LE(protokoll.anzahl("ladenabbruchfragen"), 101);  // once per percent at most
        } else {
            EXPECT_EQ(protokoll.anzahl("ladenabbruchfragen"), 1);
        }
    }
}

TEST_F(Planladen, FortschrittZeigtJedenProzentschrittDerGelesenenBytes)
{
    // Records of 3 and of 5 bytes, so that the percentages fall unevenly on
    // the record ends; the shown values are those of the positions before
    // each record, each shown once when it changes.
    Plan plan;
    // The default "Z" has to go first, as it would end the record loop before the 500 records.
    plan.records.clear();
    for (int i = 0; i < 500; ++i)
        plan.records += i % 3 ? QByteArray("{|}") : QByteArray("C\x01\x02\x03\x04", 5);
    plan.records += "Z";
    const QByteArray bytes = plan.bytes();
    // The percentages refer to the whole file, so the first record does not start at 0 but behind
    // the head.
    const int64_t anfang = bytes.size() - plan.records.size();
    std::vector<int> erwartet;
    int64_t position = anfang;
    // Runs to 500 inclusive: the last round is the position of the "Z", before which the progress
    // is shown as well.
    for (int i = 0; i <= 500; ++i) {
        // Uses the program's own rounding, so that percentages falling on a half come out the same
        // in both places.
        const int prozent = int(runden(double(position) / double(bytes.size()) * 100.0));
        if (erwartet.empty() || erwartet.back() != prozent)
            erwartet.push_back(prozent);
        position += i % 3 ? 3 : 5;
    }
    laden(bytes);
    EXPECT_TRUE(plaladen.fehlerpositionen.isEmpty());
    const QStringList gezeigt = protokoll.texte("fortschrittsetzen");
    // The 0 before the records and the 0 at the end around them.
    ASSERT_EQ(gezeigt.size(), int(erwartet.size()) + 2);
    // The first value shown is the 0 from before the records, hence the offset of one.
    for (size_t i = 0; i < erwartet.size(); ++i)
        EXPECT_EQ(gezeigt[int(i) + 1].toInt(), erwartet[i]) << i;
}

TEST_F(Planladen, NeuesLadenBeginntMitUndoSchrittEins)
{
    // Undo counters as a drawing edited earlier would leave them; loading replaces that drawing,
    // so its steps must not carry over.
    speicher.undoschritt = 7;
    speicher.undomaximum = 9;
    laden(Plan{});
    EXPECT_EQ(speicher.undoschritt, 1);
    EXPECT_EQ(global.aktuellesblatt, 1);
    EXPECT_EQ(speicher.auswahlvorhanden, 0);
    EXPECT_EQ(global.dateiladen, 0);
    EXPECT_EQ(plandatei.planladen, 0);
}


// ------------------------------------------------------------ records with objects

// A line record "L" with or without its end mark, and the arrows record "q".
QByteArray linie(double x1, double y1, double x2, double y2, const QByteArray &ende = "{|}")
{
    // ende can be replaced to build damaged records. With an intact end mark the record has 1 + 32
    // + 3 = 36 bytes.
    Planschreiber s;
    s.u8('L');
    s.f64(x1);
    s.f64(y1);
    s.f64(x2);
    s.f64(y2);
    s.bytes(ende);
    return s.daten();
}
QByteArray pfeile(uint8_t anfang, uint8_t ende)
{
    return QByteArray("q") + char(anfang) + char(ende) + "{|}";
}
QByteArray gruppe(const QString &name)
{
    // Only opens the group. The caller adds the members and closes it with "Y{|}", or leaves that
    // out to get a damaged one.
    Planschreiber s;
    s.u8('G');
    for (int i = 0; i < 4; ++i)
        s.f64(0.0);
    s.kurztext(name);
    s.endmarke();
    return s.daten();
}
int anzahlderart(uint8_t art)
{
    int n = 0;
    // Objects count from 1 up to and including objektanzahl. The tests ask for 1 (lines), 8 (start
    // of a group) and 9 (end of a group).
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
        n += objekttyplesen(i) == art;
    return n;
}

TEST_F(Planladen, LinienWerdenGestempeltUndBekommenIhrePfeile)
{
    Plan plan;
    // The second line has a damaged end mark (a stray byte before it): it is
    // skipped, and the line after it loads.
    plan.records = pfeile(3, 5) + linie(10, 20, 30, 40) + linie(1, 1, 2, 2, roh("\x55{|}")) + linie(50, 60, 70, 80)
        + "Z";
    laden(plan);
    ASSERT_EQ(speicher.objektanzahl, 2);
    EXPECT_EQ(plaladen.fehlerpositionen.size(), 1);
    double x1, y1, x2, y2;
    linienpunktelesen(1, x1, y1, x2, y2);
    // Stored in drawing units whatever the zoom before the load.
    EXPECT_DOUBLE_EQ(x1, 10.0);
    EXPECT_DOUBLE_EQ(y2, 40.0);
    // The arrows come in a record of their own before the line and stay set for what follows.
    EXPECT_EQ(global.pfeilanfang, 3);
    EXPECT_EQ(global.pfeilende, 5);
    linienpunktelesen(2, x1, y1, x2, y2);
    EXPECT_DOUBLE_EQ(x1, 50.0);
    for (int32_t i = 1; i <= 2; ++i) {
        // Loaded objects belong to step 1, the step a load begins with, and are neither exchanged
        // nor selected.
        EXPECT_EQ(erstellschrittlesen(i), 1);
        EXPECT_EQ(tauschschrittlesen(i), 0);
        EXPECT_EQ(auswahllesen(i), 0);
    }
    EXPECT_DOUBLE_EQ(global.zoomfaktor, 2.5);
}

TEST_F(Planladen, BeschaedigteRecordsWerdenGemeldetUndDieZeichnungGiltAlsTeilweiseGelesen)
{
    // %1 takes the number of places and %2 the objects read. One place is written out as "einer
    // Stelle", more as a number.
    const QString satz = QStringLiteral("Die Datei ist beschädigt!\rAn %1 konnten Objekte nicht gelesen werden, "
                                        "sie fehlen in der Zeichnung.\rEs wurden %2 Objekte gelesen.");
    const QByteArray heil = linie(1, 1, 2, 2);
    const QByteArray fremdbyte = linie(3, 3, 4, 4, roh("\x55{|}")); // a stray byte before the end mark
    // In the third case the file has four lines. The second has no valid end mark, so the scan
    // runs on to that of the third and both are lost. This leaves 2 objects but counts as one
    // place.
    const QByteArray endmarkeweg = linie(5, 5, 6, 6, "x|}");         // the scan takes the next record along
    const struct
    {
        const char *fall;
        QByteArray records;
        int32_t gelesen;
        QString wo; // empty: no message
    } faelle[] = {
        {"ein Record", heil + fremdbyte + heil + "Z", 2, QStringLiteral("einer Stelle")},
        {"zwei Stellen", heil + fremdbyte + heil + fremdbyte + heil + "Z", 3, QStringLiteral("2 Stellen")},
        {"der Nachbar geht mit", heil + endmarkeweg + heil + heil + "Z", 2, QStringLiteral("einer Stelle")},
        // A tag no reader takes may be a record of another version.
        {"unbekannter Tag", heil + roh("!abc{|}") + heil + "Z", 2, QString()},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        SetUp();
        Plan plan;
        plan.records = f.records;
        const int vorher = static_cast<int>(skript.meldungen().size());
        laden(plan);
        EXPECT_EQ(speicher.objektanzahl, f.gelesen);
        EXPECT_EQ(plandatei.ladenverworfen, 0);
        if (f.wo.isEmpty()) {
            EXPECT_TRUE(skript.texte().mid(vorher).isEmpty());
            EXPECT_TRUE(plandatei.teilgelesen.isEmpty());
        } else {
            EXPECT_EQ(skript.texte().mid(vorher), QStringList{satz.arg(f.wo).arg(f.gelesen)});
            // Damage is reported as an error.
            EXPECT_EQ(skript.meldungen().back().art, Meldungsart::Fehler);
            // The next save over the file asks first.
            EXPECT_EQ(plandatei.teilgelesen, ordner.filePath(QStringLiteral("plan.zez")));
            EXPECT_EQ(plandatei.teilgelesengrund, Teillesegrund::beschaedigt);
        }
    }
    // Inserted into a drawing: the message, but the drawing's own file is not concerned.
    SetUp();
    Plan plan;
    plan.records = heil + fremdbyte + heil + "Z";
    const int vorher = static_cast<int>(skript.meldungen().size());
    // Set after SetUp and before the load, since the loader decides by it whether the path is
    // remembered as partly read.
    plandatei.einfuegemodus = 1;
    laden(plan);
    plandatei.einfuegemodus = 0;
    EXPECT_EQ(skript.texte().mid(vorher), QStringList{satz.arg(QStringLiteral("einer Stelle")).arg(2)});
    EXPECT_TRUE(plandatei.teilgelesen.isEmpty());
}

TEST_F(Planladen, OhneSpeicherEndetDasLesenUndDieZeichnungGiltAlsTeilweiseGelesen)
{
    // The store may take one more block of a record pool: the group's; the
    // lines find none.
    Plan plan;
    plan.records = gruppe(QStringLiteral("g")) + linie(1, 2, 3, 4) + linie(5, 6, 7, 8) + "Y{|}" + "Z";
    const int vorher = static_cast<int>(skript.meldungen().size());
    // The limit is set just around the load and put back to -1 directly after it, so that later
    // tests can store objects again.
    zuteilungsgrenze = 300000;
    laden(plan);
    zuteilungsgrenze = -1;
    // The count is 1 although two objects are stored: the end of the group was added by the loader
    // to close it and was not read from the file.
    EXPECT_EQ(skript.texte().mid(vorher),
              QStringList{QStringLiteral("Der Arbeitsspeicher reicht nicht aus, um die ganze Datei zu lesen!\r"
                                         "Es wurden nur 1 Objekte gelesen.")});
    // Running out of memory is kept apart from damage: no damaged place is counted, no emergency
    // backup is written, and the reason noted is speichermangel.
    EXPECT_EQ(plaladen.beschaedigtestellen, 0);
    EXPECT_EQ(protokoll.anzahl("notsicherungschreiben"), 0);
    // What was read stays, its group closed; the next save over the file asks.
    ASSERT_EQ(speicher.objektanzahl, 2);
    EXPECT_EQ(objekttyplesen(1), 8);
    EXPECT_EQ(objekttyplesen(2), 9);
    EXPECT_EQ(plandatei.ladenverworfen, 0);
    EXPECT_EQ(plandatei.teilgelesen, ordner.filePath(QStringLiteral("plan.zez")));
    EXPECT_EQ(plandatei.teilgelesengrund, Teillesegrund::speichermangel);
}

TEST_F(Planladen, OffeneGruppenWerdenRepariert)
{
    Plan plan;
    // Two groups are opened and one is closed, so exactly one is open at the end.
    plan.records = gruppe(QStringLiteral("aussen")) + gruppe(QStringLiteral("innen")) + linie(1, 2, 3, 4) + "Y{|}"
        + "Z";
    laden(plan);
    EXPECT_EQ(skript.texte(), (QStringList{QStringLiteral("Es sind defekte Gruppen enthalten!\rAnzahl: 1"),
                                           QStringLiteral("Es wird versucht, die Zeichnung zu reparieren!")}));
    EXPECT_EQ(anzahlderart(8), 2);
    // The repair adds the second end. It must carry step 1 like the loaded objects, as the next
    // check on the last object shows.
    EXPECT_EQ(anzahlderart(9), 2);
    EXPECT_EQ(erstellschrittlesen(speicher.objektanzahl), 1);
    EXPECT_EQ(plandatei.ladenverworfen, 0);
}

TEST_F(Planladen, EscInEinerGruppeLiestBisZuIhremEnde)
{
    Plan plan;
    // Esc comes while the group is open. Stopping at once would leave a group without an end, so
    // the loader reads on to the "Y" and stops there: two of the three lines are loaded.
    plan.records = gruppe(QStringLiteral("g")) + linie(1, 2, 3, 4) + linie(5, 6, 7, 8) + "Y{|}"
        + linie(9, 9, 9, 9) + "Z";
    protokoll.escab = 0;
    protokoll.ladenabbruchantwort = 1;
    laden(plan);
    // The question is not repeated while the rest of the group is read.
    EXPECT_EQ(protokoll.anzahl("ladenabbruchfragen"), 1);
    EXPECT_EQ(anzahlderart(8), 1);
    EXPECT_EQ(anzahlderart(1), 2);
    EXPECT_EQ(anzahlderart(9), 1);
    EXPECT_TRUE(skript.texte().isEmpty());
    EXPECT_EQ(plandatei.ladenverworfen, 0);
}

TEST_F(Planladen, AlteDateienWerdenUmDieBlattlageVerschoben)
{
    // A line and a construction line (style 60); the construction line moves
    // too, although construction lines are set not to move with a selection.
    zeichenhilfeneinstellungen.hilfslinienverschiebbar = 0;
    Plan plan;
    // This signature is not framed, so the records below are written without end marks, and
    // linie() cannot be used for them.
    plan.signatur = "tEpona";
    Planschreiber s;
    for (const int8_t stil : {1, 60}) {
        s.u8('S');
        s.i8(stil);
        s.u8('L');
        s.f64(10);
        s.f64(20);
        s.f64(30);
        s.f64(40);
    }
    s.u8('Z');
    plan.records = s.daten();
    laden(plan);
    ASSERT_EQ(speicher.objektanzahl, 2);
    EXPECT_EQ(linienstillesen(2), 60);
    for (int32_t i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        double x1, y1, x2, y2;
        linienpunktelesen(i, x1, y1, x2, y2);
        // The stored coordinates are relative to the sheet, so its position is added: x = 10 +
        // blattx and y = 20 + blatty. The second pass checks the same for the construction line.
        EXPECT_DOUBLE_EQ(x1, 10.0 + global.blattx);
        EXPECT_DOUBLE_EQ(y1, 20.0 + global.blatty);
        EXPECT_EQ(auswahllesen(i), 0);
    }
    // Moving the construction line must not leave the user's setting changed.
    EXPECT_EQ(zeichenhilfeneinstellungen.hilfslinienverschiebbar, 0);
}

TEST_F(Planladen, EinfuegenIstEinUndoSchritt)
{
    speicher.punktanzahl = 0;
    const int32_t alt = linieerzeugen(0, 0, 0, 0, 5, 5, 0);
    // The old line belongs to step 1. The inserted lines must get a step of their own, 2, or
    // undoing the insertion would remove the old line as well.
    erstellschrittsetzen(alt, 1);
    global.planteilnamen[1] = QStringLiteral("eigen");
    plandatei.einfuegemodus = 1;
    Plan plan;
    plan.records = linie(1, 2, 3, 4) + linie(5, 6, 7, 8) + "Z";
    laden(plan);
    ASSERT_EQ(speicher.objektanzahl, 3);
    EXPECT_EQ(erstellschrittlesen(alt), 1);
    EXPECT_EQ(speicher.undoschritt, 2);
    // One undo takes back both inserted lines, objects 2 and 3, and leaves object 1 alone.
    undoausfuehren();
    EXPECT_TRUE(eintraglebt(alt));
    EXPECT_FALSE(eintraglebt(2));
    EXPECT_FALSE(eintraglebt(3));
}

// ------------------------------------------------------------ hatch check

TEST_F(Planladen, SchraffurpruefungListetFehlendeMuster)
{
    QDir(ordner.path()).mkpath(QStringLiteral("std"));
    QDir(ordner.path()).mkpath(QStringLiteral("zng"));
    global.schraffurstandardpfad = ordner.filePath(QStringLiteral("std")) + QStringLiteral("/");
    // The trailing slash is part of both path settings. The "zng" folder stays empty, so both
    // patterns are found in "std".
    global.schraffurzeichnungspfad = ordner.filePath(QStringLiteral("zng")) + QStringLiteral("/");
    global.schraffurkennzahl = QStringLiteral("11111111");
    // The file names consist of the pattern name, "()", the number from schraffurkennzahl and the
    // ending, once in upper and once in lower case, since both have to be recognised.
    for (const char *datei : {"std/Ziegel()11111111.ZSC", "std/Beton()11111111.zsc"}) {
        QFile f(ordner.filePath(QString::fromLatin1(datei)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // A drawing with filled polygons using four hatches, in insert mode so its lists stay.
    const QStringList namen{QStringLiteral("Ziegel"), QStringLiteral("Beton()22222222"),
                            QStringLiteral("Kies()33333333"), QStringLiteral("Sand")};
    for (const QString &name : namen) {
        // The polygon is built from the shared point list, which counts from 1, so the three
        // points are filled in anew for each pattern.
        speicher.punktanzahl = 3;
        speicher.punktex[1] = 0; speicher.punktey[1] = 0;
        speicher.punktex[2] = 10; speicher.punktey[2] = 0;
        speicher.punktex[3] = 0; speicher.punktey[3] = 10;
        const int32_t p = polygonerzeugen(0, 0);
        ASSERT_GT(p, 0);
        erstellschrittsetzen(p, 1);
        schraffurnamesetzen(p, name);
    }
    // Two entries that no polygon uses, one of them empty; the check must drop both from the list.
    global.bildschraffurnamen = namen + QStringList{QStringLiteral("unbenutzt"), QString()};
    global.planteilnamen[1] = QStringLiteral("eigen");
    plandatei.einfuegemodus = 1;
    laden(Plan{});
    // "Ziegel" is found with the current number and keeps its name. "Beton()22222222" has no file,
    // but the one with 11111111 exists and replaces it. "Kies" and "Sand" have none and stay in
    // the list as they are.
    EXPECT_EQ(global.bildschraffurnamen,
              (QStringList{QStringLiteral("Ziegel"), QStringLiteral("Beton()11111111"),
                           QStringLiteral("Kies()33333333"), QStringLiteral("Sand")}));
    EXPECT_EQ(protokoll.anzahl("schraffurfehlerzeigen"), 1);
    // Argument 0 is the sentence with the count, and the pattern names follow it. They are shown
    // without brackets and number: "Kies()33333333" appears as "Kies".
    EXPECT_EQ(protokoll.argumente("schraffurfehlerzeigen").mid(1), (QStringList{QStringLiteral("Kies"), QStringLiteral("Sand")}));
    EXPECT_EQ(musterlisten.fehlendeschraffuren, protokoll.argumente("schraffurfehlerzeigen").mid(1));
    EXPECT_EQ(protokoll.argumente("schraffurfehlerzeigen").value(0),
              QStringLiteral("Zur fehlerfreien Darstellung dieser Zeichnung fehlen 2 Schraffurdefinitionen:"));
}

} // namespace
