// The plan reader over a file: read through its moving window it gives the
// same values, positions and failures as over the same bytes in memory, also
// for reads that straddle or exceed the window and for jumps back before it;
// a file that shrinks while it is read ends where its bytes end.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "files/planstrom.h"

namespace {

// Bytes 0..n-1 of a fixed sequence that is no pattern of the window's size.
QByteArray musterbytes(int64_t anzahl)
{
    QByteArray daten(anzahl, Qt::Uninitialized);
    uint32_t z = 12345;
    for (int64_t i = 0; i < anzahl; ++i) {
        z = z * 1664525u + 1013904223u;
        daten[i] = char(z >> 24);
    }
    return daten;
}

bool schreiben(const QString &pfad, const QByteArray &daten)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(daten) == daten.size();
}

// One step of a walk over a reader: what it read, or that it threw.
using Schritt = std::function<std::string(Planleser &)>;

std::string wert(uint64_t v) { return std::to_string(v); }

// Runs a step on both readers and compares result, exception and position.
void vergleichen(Planleser &imspeicher, Planleser &datei, const Schritt &schritt, int nummer)
{
    const auto ausfuehren = [&](Planleser &l) {
        try {
            return schritt(l) + " @" + std::to_string(l.position());
        } catch (const Lesefehler &) {
            return std::string("Lesefehler @") + std::to_string(l.position());
        }
    };
    EXPECT_EQ(ausfuehren(datei), ausfuehren(imspeicher)) << "Schritt " << nummer;
}

class Planstrom : public ::testing::Test
{
protected:
    QTemporaryDir ordner;
    QString pfad(const char *name) const { return ordner.filePath(QString::fromLatin1(name)); }
};

TEST_F(Planstrom, DateiLiestWieSpeicherUeberFenstergrenzenHinweg)
{
    // About three windows of 256 KB.
    const QByteArray daten = musterbytes(800 * 1024 + 17);
    ASSERT_TRUE(schreiben(pfad("muster.bin"), daten));
    Planleser imspeicher(daten);
    Planleser datei;
    ASSERT_TRUE(datei.dateioeffnen(pfad("muster.bin")));
    EXPECT_EQ(datei.groesse(), imspeicher.groesse());

    const std::vector<Schritt> schritte = {
        [](Planleser &l) { return wert(l.u8()); },
        [](Planleser &l) { return wert(l.u16()); },
        [](Planleser &l) { return wert(l.u32()); },
        [](Planleser &l) { return std::to_string(l.f64()); },
        // Up to just before the end of the first window, then a value across it.
        [](Planleser &l) { l.positionsetzen(256 * 1024 - 3); return std::string(); },
        [](Planleser &l) { return wert(std::bit_cast<uint64_t>(l.f64())); },
        [](Planleser &l) { return wert(l.i32()); },
        // Back before the window that is now loaded.
        [](Planleser &l) { l.positionsetzen(256 * 1024 - 5); return wert(l.u16()); },
        [](Planleser &l) { return l.kurztext().toStdString(); },
        [](Planleser &l) { return wert(l.endmarkelesen()); },
        // A block larger than a window, read whole.
        [](Planleser &l) { return l.bytes(300 * 1024).toHex().left(64).toStdString(); },
        [](Planleser &l) { return wert(l.u32()); },
        [](Planleser &l) { l.ueberspringen(100 * 1024); return wert(l.u8()); },
        [](Planleser &l) { return l.langtext().toStdString(); },
        // Counts that do not fit the rest.
        [](Planleser &l) { l.verfuegbarpruefen(l.rest() + 1); return std::string(); },
        [](Planleser &l) { return l.bytes(-1).toStdString(); },
        [](Planleser &l) { l.ueberspringen(l.rest() + 1); return std::string(); },
        // The last bytes, then past the end.
        [](Planleser &l) { l.positionsetzen(l.groesse() - 2); return wert(l.u16()); },
        [](Planleser &l) { return wert(l.amende()); },
        [](Planleser &l) { return wert(l.u8()); },
        [](Planleser &l) { l.positionsetzen(l.groesse() + 100); return wert(l.position()); },
        [](Planleser &l) { l.positionsetzen(-4); return wert(l.u32()); },
    };
    for (size_t i = 0; i < schritte.size(); ++i)
        vergleichen(imspeicher, datei, schritte[i], int(i));

    // Every byte read one by one, forwards through all windows.
    datei.positionsetzen(0);
    int abweichungen = 0;
    for (int64_t i = 0; i < daten.size(); ++i)
        abweichungen += datei.u8() != uint8_t(daten[i]);
    EXPECT_EQ(abweichungen, 0);
    EXPECT_TRUE(datei.amende());
}

TEST_F(Planstrom, DateiDieBeimLesenKuerzerWirdEndetDort)
{
    const QByteArray daten = musterbytes(700 * 1024);
    ASSERT_TRUE(schreiben(pfad("kuerzer.bin"), daten));
    Planleser l;
    ASSERT_TRUE(l.dateioeffnen(pfad("kuerzer.bin")));
    EXPECT_EQ(l.u8(), uint8_t(daten[0]));
    ASSERT_TRUE(QFile::resize(pfad("kuerzer.bin"), 300 * 1024));

    // What is left in the file is read; past it every read fails like at
    // the end of the data, and the reader ends there.
    l.positionsetzen(300 * 1024 - 4);
    EXPECT_EQ(l.u32(), qFromLittleEndian<uint32_t>(daten.constData() + 300 * 1024 - 4));
    EXPECT_THROW(l.u8(), Lesefehler);
    EXPECT_TRUE(l.amende());
    EXPECT_EQ(l.groesse(), 300 * 1024);
    l.positionsetzen(500 * 1024);
    EXPECT_EQ(l.position(), 300 * 1024);
    EXPECT_THROW(l.f64(), Lesefehler);
}

TEST_F(Planstrom, UnlesbareDateienGebenNichtsZuLesen)
{
    const QByteArray daten = musterbytes(10);
    ASSERT_TRUE(schreiben(pfad("klein.bin"), daten));
    Planleser l(daten);
    for (const QString &name : {pfad("fehlt.bin"), ordner.path()}) {
        EXPECT_FALSE(l.dateioeffnen(name)) << name.toStdString();
        EXPECT_EQ(l.groesse(), 0);
        EXPECT_TRUE(l.amende());
        EXPECT_THROW(l.u8(), Lesefehler);
    }
    // An empty file opens and has nothing to read.
    ASSERT_TRUE(schreiben(pfad("leer.bin"), QByteArray()));
    EXPECT_TRUE(l.dateioeffnen(pfad("leer.bin")));
    EXPECT_EQ(l.groesse(), 0);
    EXPECT_THROW(l.u8(), Lesefehler);
    // Bytes given afterwards are read from memory again.
    l.datensetzen(daten);
    EXPECT_EQ(l.u8(), uint8_t(daten[0]));
}

} // namespace
