// Damaged plan files: truncated and bit-flipped copies of the fixture file,
// random bytes, wrong signatures and records with oversized counts. The
// loader must survive them (under the sanitizers), allocate nothing for an
// unchecked count, give the messages of a failed load, and a failed load must
// not let a save overwrite the file with an empty drawing. A load that stops
// half-way leaves every record it made in the store, where clearing the
// drawing frees it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "files/plandatei.h"
#include "files/planstrom.h"
#include "files/planzeichnung.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/recordpool.h"

namespace {

const QString keinezeichnung = QStringLiteral("Datei enthält keine gültige Zeichnung oder ist defekt!");
const QString dateidefekt = QStringLiteral("Die gewählte Datei ist defekt und kann nicht verwendet werden.");

// Deterministic pseudo-random numbers (xorshift), the same on every run.
struct Zufall
{
    uint64_t zustand;
    uint64_t naechste()
    {
        zustand ^= zustand << 13;
        zustand ^= zustand >> 7;
        zustand ^= zustand << 17;
        return zustand;
    }
};

QByteArray lesen(const QString &pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// Per record type, in a fixed order: the records in use from its pool, and
// the records in the store's table of that type.
template <class F> std::vector<std::size_t> jerecordtyp(F &&f)
{
    return [&]<class... R>(std::tuple<R...> *) {
        return std::vector<std::size_t>{f(std::type_identity<R>{})...};
    }(static_cast<std::tuple<tliniendaten, tbogendaten, Tbezierdaten, Tpolygondaten, tmessdaten, tgruppendaten,
                             tbilddaten, Tfliestextdaten, tmetafiledaten> *>(nullptr));
}
std::vector<std::size_t> poolrecords()
{
    return jerecordtyp([](auto typ) { return recordpool<typename decltype(typ)::type>().belegt(); });
}
std::vector<std::size_t> speicherrecords()
{
    return jerecordtyp([](auto typ) {
        using R = typename decltype(typ)::type;
        const auto &liste = speicher.*Recordtabelle<R>::liste;
        std::size_t n = 0;
        for (int32_t slot = 1; slot <= recordkapazitaet(Recordtabelle<R>::art); ++slot)
            n += liste[slot] != nullptr;
        return n;
    });
}

} // namespace

class Planfehler : public Planzeichnung
{
protected:
    // Loads the bytes as a new drawing; afterwards the drawing must still save.
    void ladenueberstehen(const QByteArray &daten, const char *was, int64_t nummer)
    {
        SCOPED_TRACE(std::string(was) + " " + std::to_string(nummer));
        const QString datei = pfad(QStringLiteral("defekt.zez"));
        ASSERT_TRUE(planzeichnung::dateischreiben(datei, daten));
        neuladen(datei);
        EXPECT_EQ(plandatei.planladen, 0);
        EXPECT_EQ(speicher.dateioperation, 0);
        EXPECT_LE(speicher.objektanzahl, speicher.eintraggesamt);
        // The state the load left is consistent enough to be written again.
        const QByteArray wieder = pladateierzeugen();
        EXPECT_GT(wieder.size(), 9);
    }

    QByteArray fixturedatei()
    {
        planzeichnung::zuruecksetzen(ordner->path());
        planzeichnung::allesanlegen();
        return pladateierzeugen();
    }

    // Head and state section of an empty drawing (prefix), the line records of
    // a one-line drawing (objekt) and the tail after the objects (suffix):
    // prefix + records + suffix is a valid file.
    void rahmenbilden(QByteArray &prefix, QByteArray &objekt, QByteArray &suffix)
    {
        planzeichnung::zuruecksetzen(ordner->path());
        const QByteArray leer = pladateierzeugen();
        planzeichnung::zuruecksetzen(ordner->path());
        planzeichnung::linienanlegen();
        const QByteArray mitlinie = pladateierzeugen();
        qsizetype vorn = 0;
        while (vorn < leer.size() && leer[vorn] == mitlinie[vorn])
            ++vorn;
        qsizetype hinten = 0;
        while (hinten < leer.size() - vorn && leer[leer.size() - 1 - hinten] == mitlinie[mitlinie.size() - 1 - hinten])
            ++hinten;
        prefix = leer.left(vorn);
        suffix = leer.right(hinten);
        objekt = mitlinie.mid(vorn, mitlinie.size() - vorn - hinten);
    }
};

TEST_F(Planfehler, AbgeschnitteneDateien)
{
    const QByteArray voll = fixturedatei();
    ASSERT_GT(voll.size(), 400);
    for (qsizetype laenge = 0; laenge < 200; ++laenge)
        ladenueberstehen(voll.left(laenge), "Länge", laenge);
    const qsizetype schritt = std::max<qsizetype>(1, (voll.size() - 200) / 80);
    for (qsizetype laenge = 200; laenge < voll.size(); laenge += schritt)
        ladenueberstehen(voll.left(laenge), "Länge", laenge);
}

// A file of many objects of every kind, cut anywhere in them, loads its
// front: each record the load made sits in the store, none is left behind
// outside it, and clearing the drawing frees all of them.
TEST_F(Planfehler, AbgebrocheneLadungHinterlaesstKeineRecords)
{
    planzeichnung::zuruecksetzen(ordner->path());
    planzeichnung::texturenundschraffurenanlegen();
    // The objects follow the head, which the file without them shows.
    const qsizetype kopf = pladateierzeugen().size();
    for (int runde = 0; runde < 20; ++runde)
        planzeichnung::objektartenanlegen();
    const int32_t objekte = speicher.objektanzahl;
    const QByteArray voll = pladateierzeugen();
    planzeichnung::zuruecksetzen(ordner->path());
    const std::vector<std::size_t> leer = poolrecords();
    int32_t vorige = 0;
    for (int achtel = 1; achtel < 8; ++achtel) {
        ladenueberstehen(voll.left(kopf + (voll.size() - kopf) * achtel / 8), "Achtel", achtel);
        // Each cut further on loads more.
        EXPECT_GT(speicher.objektanzahl, vorige);
        EXPECT_LT(speicher.objektanzahl, objekte);
        vorige = speicher.objektanzahl;
        const std::vector<std::size_t> belegt = poolrecords();
        const std::vector<std::size_t> imspeicher = speicherrecords();
        for (std::size_t t = 0; t < leer.size(); ++t)
            EXPECT_EQ(belegt[t] - leer[t], imspeicher[t]) << "Recordart " << t << ", Achtel " << achtel;
        planzeichnung::zuruecksetzen(ordner->path());
        EXPECT_EQ(poolrecords(), leer) << achtel;
    }
}

TEST_F(Planfehler, GekippteBits)
{
    const QByteArray voll = fixturedatei();
    Zufall zufall{0x9E3779B97F4A7C15ull};
    for (int n = 0; n < 300; ++n) {
        QByteArray kopie = voll;
        const int kippungen = 1 + int(zufall.naechste() % 4);
        for (int k = 0; k < kippungen; ++k) {
            // Half of the flips fall into the head (the first 2 KB), where the counts sit.
            const uint64_t r = zufall.naechste();
            const qsizetype bereich = (r & 1) ? std::min<qsizetype>(2048, kopie.size()) : kopie.size();
            const qsizetype stelle = qsizetype((r >> 8) % uint64_t(bereich));
            kopie[stelle] = char(uint8_t(kopie[stelle]) ^ uint8_t(1u << ((r >> 4) % 8)));
        }
        ladenueberstehen(kopie, "Kippung", n);
    }
}

// A file over several of the reader's windows (256 KB): flips anywhere make
// the loader jump back across window boundaries when it resynchronises.
TEST_F(Planfehler, GekippteBitsInEinerDateiUeberMehrereLesefenster)
{
    planzeichnung::zuruecksetzen(ordner->path());
    planzeichnung::allesanlegen();
    for (int i = 0; i < 20000; ++i)
        plastempeln(linieerzeugen(uint32_t(i % 5), 0, i * 0.25, 3.0, i * 0.25 + 1.0, 4.0, 0));
    planzeichnung::allesanlegen();
    const QByteArray voll = pladateierzeugen();
    ASSERT_GT(voll.size(), 3 * 256 * 1024);
    Zufall zufall{0xC0FFEEull};
    for (int n = 0; n < 12; ++n) {
        QByteArray kopie = voll;
        for (int k = 0; k < 40; ++k) {
            const uint64_t r = zufall.naechste();
            const qsizetype stelle = qsizetype((r >> 8) % uint64_t(kopie.size()));
            kopie[stelle] = char(uint8_t(kopie[stelle]) ^ uint8_t(1u << ((r >> 4) % 8)));
        }
        ladenueberstehen(kopie, "Kippung", n);
        // Most of the lines survive 40 flips.
        EXPECT_GT(speicher.objektanzahl, 15000) << n;
    }
}

TEST_F(Planfehler, ZufallsbytesMitUndOhneSignatur)
{
    Zufall zufall{12345};
    const QByteArray signaturen[] = {QByteArray("\x06ZEI.01\0\0", 9), QByteArray("\x06MT1.00\0\0", 9),
                                     QByteArray("\x06tE1.02\0\0", 9), QByteArray("\x06Tepona\0\0", 9)};
    for (int n = 0; n < 60; ++n) {
        QByteArray daten = n < 48 ? signaturen[n % 4] : QByteArray();
        const int laenge = 1 + int(zufall.naechste() % 3000);
        for (int i = 0; i < laenge; ++i)
            daten.append(char(zufall.naechste() & 0xFF));
        ladenueberstehen(daten, "Zufall", n);
    }
}

// An unknown signature: the message, nothing read, the load counts as failed.
TEST_F(Planfehler, FalscheSignatur)
{
    const QByteArray voll = fixturedatei();
    for (const QByteArray &signatur : {QByteArray("\x06ZEI.02\0\0", 9), QByteArray("\x06zei.01\0\0", 9),
                                       QByteArray("\x00\0\0\0\0\0\0\0\0", 9), QByteArray("\x09PK\x03\x04xxxx", 9)}) {
        QByteArray daten = voll;
        daten.replace(0, 9, signatur);
        const QString datei = pfad(QStringLiteral("fremd.zez"));
        ASSERT_TRUE(planzeichnung::dateischreiben(datei, daten));
        Meldungsskript eigenes;
        neuladen(datei);
        EXPECT_EQ(plandatei.ladenverworfen, 1);
        EXPECT_EQ(plandatei.allesverwerfen, 1);
        EXPECT_EQ(speicher.objektanzahl, 0);
        EXPECT_EQ(global.aktiverplanteil, 1);
        ASSERT_FALSE(eigenes.texte().isEmpty());
        EXPECT_EQ(eigenes.texte().constFirst(), keinezeichnung);
    }
}

// A file that cannot be read at all: the message, the load counts as failed,
// and saving afterwards leaves the file alone.
TEST_F(Planfehler, UnlesbareDateiUndSpeichernDanach)
{
    Meldungsskript eigenes;
    neuladen(pfad(QStringLiteral("gibtesnicht.zez")));
    EXPECT_EQ(plandatei.ladenverworfen, 1);
    EXPECT_EQ(plandatei.dateiunlesbar, 1);
    EXPECT_TRUE(eigenes.texte().contains(dateidefekt));

    // A file with a wrong signature opened as the drawing: it stops being the
    // save target, so the next save cannot replace it with an empty drawing.
    const QString datei = pfad(QStringLiteral("kaputt.zez"));
    const QByteArray inhalt = QByteArray("\x06XYZ.99\0\0", 9) + QByteArray(500, 'q');
    ASSERT_TRUE(planzeichnung::dateischreiben(datei, inhalt));
    planzeichnung::zuruecksetzen(ordner->path());
    plandatei.speicherdateiname = datei;
    pladateilesen(datei);
    ASSERT_EQ(plandatei.ladenverworfen, 1);
    EXPECT_TRUE(plandatei.speicherdateiname.isEmpty());
    EXPECT_FALSE(pladateischreiben());
    EXPECT_EQ(lesen(datei), inhalt);

    // A failed insertion keeps the drawing's own target.
    const QString eigene = pfad(QStringLiteral("eigene.zez"));
    plandatei.speicherdateiname = eigene;
    plandatei.einfuegemodus = 1;
    pladateilesen(datei);
    plandatei.einfuegemodus = 0;
    EXPECT_EQ(plandatei.speicherdateiname, eigene);
}

// Records with counts and sizes far beyond the data, placed by hand between a
// valid head and a valid line: the loader survives, allocates nothing for
// them, and still reads the line behind them.
TEST_F(Planfehler, UebergrosseAnzahlen)
{
    QByteArray prefix, objekt, suffix;
    rahmenbilden(prefix, objekt, suffix);
    ASSERT_FALSE(objekt.isEmpty());
    ASSERT_FALSE(suffix.isEmpty());

    auto f64 = [](Planschreiber &s, int n) {
        for (int i = 0; i < n; ++i)
            s.f64(1.0 + i);
    };
    struct Fall
    {
        const char *name;
        std::function<void(Planschreiber &)> schreiben;
    };
    const std::vector<Fall> faelle = {
        {"Polygon 65535 Punkte", [&](Planschreiber &s) { s.u8('F'); s.u16(65535); f64(s, 6); }},
        {"Spline 65535 Punkte", [&](Planschreiber &s) { s.u8('A'); s.u16(65535); f64(s, 6); }},
        {"Verlauf 65535 Punkte", [&](Planschreiber &s) { s.u8('V'); s.u16(65535); s.u8(7); s.u16(65000); s.u32(1); s.u32(2); f64(s, 4); }},
        {"Ansicht 2^31", [&](Planschreiber &s) { s.u8('4'); s.kurztext(QStringLiteral("A")); s.u32(0x80000000u); s.bytes(QByteArray(64, 1)); }},
        {"Ansicht kompakt falsch", [&](Planschreiber &s) { s.u8('Q'); s.kurztext(QStringLiteral("A")); s.u32(100); s.bytes(QByteArray(100, 1)); s.endmarke(); }},
        {"Blätter 10^6", [&](Planschreiber &s) { s.u8('u'); s.i32(1000000); s.kurztext(QStringLiteral("B")); s.i32(0); s.i32(0); s.i32(10); s.i32(10); }},
        {"Blätter negativ", [&](Planschreiber &s) { s.u8('u'); s.i32(-5); s.i32(1); s.endmarke(); }},
        {"Bild 4e9", [&](Planschreiber &s) { s.u8('I'); f64(s, 4); s.u32(4000000000u); s.bytes(QByteArray(16, 7)); }},
        {"Rohbild riesig", [&](Planschreiber &s) { s.u8('i'); f64(s, 4); s.u16(65535); s.u16(65535); s.bytes(QByteArray(30, 7)); }},
        {"Metafile 4e9", [&](Planschreiber &s) { s.u8('J'); f64(s, 4); s.u32(4000000000u); s.bytes(QByteArray(16, 7)); }},
        {"Textur JPG riesig", [&](Planschreiber &s) { s.u8('x'); s.kurztext(QStringLiteral("t.jpg")); s.u32(0xFFFFFFF0u); s.bytes(QByteArray(20, 3)); }},
        {"Textur PNG riesig", [&](Planschreiber &s) { s.u8('X'); s.kurztext(QStringLiteral("t.png")); s.u32(0x7FFFFFFFu); s.bytes(QByteArray(20, 3)); }},
        {"Schraffur riesig", [&](Planschreiber &s) { s.u8('='); s.kurztext(QStringLiteral("H()1")); s.u32(0xFFFFFFFFu); s.bytes(QByteArray(20, 3)); }},
        {"Symbolinfo riesig", [&](Planschreiber &s) { s.u8('t'); s.kurztext(QStringLiteral("G")); s.u32(0xFFFFFFFFu); s.bytes(QByteArray(20, 3)); }},
    };
    for (const Fall &fall : faelle) {
        Planschreiber s;
        fall.schreiben(s);
        ladenueberstehen(prefix + s.daten() + objekt + suffix, fall.name, 0);
        // Behind the damaged record the line is still read.
        int linien = 0;
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            linien += eintraglebt(i) && speicher.objekttyp[i] == 1 ? 1 : 0;
        EXPECT_GE(linien, 1) << fall.name;
    }
}

// Points and sizes outside the drawing (huge, infinite, not a number) make
// their record damaged: nothing of it is created, the line behind it is still
// read, and the drawing saves again (the writers and the dimension values
// round coordinates to integers). The same record with an ordinary value
// reads without damage.
TEST_F(Planfehler, WerteAusserhalbDerZeichnungBeschaedigenIhrenRecord)
{
    QByteArray prefix, objekt, suffix;
    rahmenbilden(prefix, objekt, suffix);
    ASSERT_FALSE(objekt.isEmpty());

    using planzeichnung::punkteschreiben;
    auto bild = [&](Planschreiber &s, uint8_t tag, int ecken, double wert, int schlecht) {
        s.u8(tag);
        punkteschreiben(s, ecken, wert, schlecht);
        s.u32(0); // empty stream
        s.u8(0);
        s.endmarke();
        s.u8(0);
        s.endmarke();
    };
    auto mass = [](Planschreiber &s, double wert, int schlecht) {
        planzeichnung::massgrundschreiben(s, wert, schlecht);
        s.endmarke();
    };
    struct Fall
    {
        const char *name;
        uint8_t typ; // the kind the record creates, 0: none
        std::function<void(Planschreiber &, double)> schreiben;
    };
    const std::vector<Fall> faelle = {
        {"Bild kurz", 16, [&](Planschreiber &s, double w) { bild(s, 'I', 2, w, 3); }},
        {"Bild voll", 16, [&](Planschreiber &s, double w) { bild(s, 0xD6, 3, w, 5); }},
        {"Metafile kurz", 38, [&](Planschreiber &s, double w) { s.u8('J'); punkteschreiben(s, 2, w, 0); s.u32(2); s.bytes("xy", 2); s.endmarke(); }},
        {"Metafile voll", 38, [&](Planschreiber &s, double w) { s.u8('j'); punkteschreiben(s, 3, w, 4); s.u32(2); s.bytes("xy", 2); s.endmarke(); }},
        {"Rohbild", 16, [&](Planschreiber &s, double w) { s.u8('i'); punkteschreiben(s, 2, w, 1); s.u16(1); s.u16(1); s.bytes("abc", 3); s.endmarke(); }},
        {"Bogenmitte", 2, [&](Planschreiber &s, double w) { s.u8('B'); punkteschreiben(s, 2, w, 1); s.f32(0); s.f32(90); s.f32(0); s.u8(0); s.endmarke(); }},
        {"Bogenradius", 2, [&](Planschreiber &s, double w) { s.u8('B'); punkteschreiben(s, 2, w, 2); s.f32(0); s.f32(90); s.f32(0); s.u8(0); s.endmarke(); }},
        {"Gruppenrahmen", 8, [&](Planschreiber &s, double w) { s.u8('G'); punkteschreiben(s, 2, w, 3); s.kurztext(QStringLiteral("g")); s.endmarke(); }},
        {"Bemassungspunkt", 7, [&](Planschreiber &s, double w) { mass(s, w, 6); }},
        {"Bemassungstext", 7, [&](Planschreiber &s, double w) { mass(s, w, 8); }},
        {"Bemassungstexthoehe", 7, [&](Planschreiber &s, double w) { mass(s, w, 9); }},
        {"Textposition", 17, [&](Planschreiber &s, double w) {
             s.u8('T'); punkteschreiben(s, 1, w, 1); s.f32(3.5f); s.f32(0); s.f32(0); s.bytes(QByteArray(6, 0));
             s.kurztext(QStringLiteral("a")); s.kurztext(QStringLiteral("Arial")); s.endmarke(); }},
        {"Nullpunkt", 0, [&](Planschreiber &s, double w) { s.u8('n'); punkteschreiben(s, 2, w, 2); s.f32(0); s.f32(0); s.endmarke(); }},
        {"Kotenbezug", 0, [&](Planschreiber &s, double w) { s.u8('6'); s.f64(w); s.u8(0); s.f64(4.0); s.endmarke(); }},
        {"Ansichtszoom", 0, [&](Planschreiber &s, double w) {
             QByteArray block(4328, '\0');
             std::memcpy(block.data() + 8, &w, sizeof w);
             block[4316 + 2] = 1; // sheet 1
             s.u8('Q'); s.kurztext(QStringLiteral("A")); s.u32(4328); s.bytes(block); s.endmarke(); }},
    };
    auto art = [](uint8_t typ) {
        int anzahl = 0;
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            anzahl += eintraglebt(i) && speicher.objekttyp[i] == typ ? 1 : 0;
        return anzahl;
    };
    ladenueberstehen(prefix + objekt + suffix, "ohne Record", 0);
    const int linien = art(1);
    ASSERT_GE(linien, 1);
    const double gut = 20.0;
    const double schlecht[] = {1.0e300, -1.0e9, std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN()};
    for (const Fall &fall : faelle) {
        for (const double wert : {gut, schlecht[0], schlecht[1], schlecht[2], schlecht[3]}) {
            SCOPED_TRACE(std::string(fall.name) + " " + std::to_string(wert));
            Planschreiber s;
            fall.schreiben(s, wert);
            ladenueberstehen(prefix + s.daten() + objekt + suffix, fall.name, 0);
            EXPECT_EQ(plaladen.fehlerpositionen.isEmpty(), wert == gut);
            EXPECT_EQ(art(1), linien);
            if (fall.typ == 8)
                EXPECT_EQ(art(fall.typ), wert == gut ? 1 : 0);
            else if (fall.typ != 0 && wert != gut)
                EXPECT_EQ(art(fall.typ), 0);
            // The selection's extents and every dimension's values are computed from the loaded entries.
            allesauswaehlen();
            auswahlauswerten();
            for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
                double x1, y1, x2, y2, x3, y3, x4, y4;
                uint8_t masstyp = 0;
                if (eintraglebt(i) && speicher.objekttyp[i] == 7)
                    bemassungberechnen(i, 0, 0, x1, y1, x2, y2, x3, y3, x4, y4, masstyp);
            }
        }
    }
}

// Names of embedded files must not leave their folder.
TEST_F(Planfehler, EingebetteteNamenBleibenImOrdner)
{
    QByteArray prefix, objekt, suffix;
    rahmenbilden(prefix, objekt, suffix);
    QDir(ordner->path()).mkdir(QStringLiteral("innen"));
    const QString innen = ordner->filePath(QStringLiteral("innen")) + QLatin1Char('/');
    for (const char *name : {"../draussen", "..\\draussen", "C:draussen", "a/../../draussen"}) {
        for (uint8_t tag : {uint8_t('t'), uint8_t('v'), uint8_t('=')}) {
            Planschreiber s;
            s.u8(tag);
            s.kurztext(QString::fromLatin1(name));
            s.u32(5);
            s.bytes(QByteArray("HALLO"));
            s.endmarke();
            const QString datei = pfad(QStringLiteral("namen.zez"));
            ASSERT_TRUE(planzeichnung::dateischreiben(datei, prefix + s.daten() + objekt + suffix));
            planzeichnung::zuruecksetzen(ordner->path());
            global.symbolinfopfad = global.schraffurstandardpfad = global.schraffurzeichnungspfad = innen;
            pladateilesen(datei);
            const QStringList draussen = QDir(ordner->path()).entryList(QStringList{QStringLiteral("*draussen*")});
            EXPECT_TRUE(draussen.isEmpty()) << name << " " << char(tag);
        }
    }
}
