// The files of the colour column: the palette file (".zep"): its layout,
// damaged and foreign files, and writes that fail half-way without
// touching the old file.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <cstring>
#include <sys/resource.h>

#include "gemeinsam/zustandstest.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/systemtexte.h"
#include "platform/meldung.h"
#include "styles/farbpalette.h"

namespace farbdateien_test {

QByteArray dateiinhalt(const QString &pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

void dateischreiben(const QString &pfad, const QByteArray &inhalt)
{
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(datei.write(inhalt), inhalt.size());
}

// While it lives, no file can grow beyond the given size (root included):
// a write stops half-way as on a full disk.
class Dateigrenze
{
public:
    explicit Dateigrenze(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &alt_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit neu = alt_;
        neu.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~Dateigrenze()
    {
        setrlimit(RLIMIT_FSIZE, &alt_);
        std::signal(SIGXFSZ, signal_);
    }

private:
    rlimit alt_{};
    void (*signal_)(int) = nullptr;
};

uint32_t wort(const QByteArray &d, int stelle)
{
    uint32_t w = 0;
    std::memcpy(&w, d.constData() + stelle, 4);
    return w;
}

class Farbdateien : public Zustandstest
{
protected:
    QTemporaryDir ordner;
    QString pfad(const char *name) const { return ordner.filePath(QString::fromLatin1(name)); }
    void SetUp() override
    {
        Zustandstest::SetUp();
        LoadSystemTexts();
        ASSERT_TRUE(ordner.isValid());
    }
};

// --------------------------------------------------------------- palette

TEST_F(Farbdateien, PaletteStartwerteBelegenEintraegeEinsBisFuenfundvierzig)
{
    farbpalettestartwerte();
    EXPECT_EQ(global.farbpalette[1], 0x000000u);
    EXPECT_EQ(global.farbpalette[5], 0xFFFFFFu);
    EXPECT_EQ(global.farbpalette[9], 0x0000FFu);  // (255, 0, 0)
    EXPECT_EQ(global.farbpalette[34], 0xFF0000u); // (0, 0, 255)
    EXPECT_EQ(global.farbpalette[45], 0x8000FFu); // (255, 0, 128)
}

// The entry seen at height y: swatch i spans 13·i − 15 … 13·i − 1, and the
// later swatch covers the two pixels the earlier one shares with it.
TEST_F(Farbdateien, PalettentrefferFolgtDenGezeichnetenFeldern)
{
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
    for (int i = 1; i <= palettenfarben; ++i)
        global.farbpalette[i] = 0x010203u * uint32_t(i);
    ASSERT_TRUE(palettedateispeichern(pfad("eigen.zep")));
    const QByteArray d = dateiinhalt(pfad("eigen.zep"));
    ASSERT_EQ(d.size(), 189);
    EXPECT_EQ(d.left(6), QByteArray("\x05MTPAL"));
    EXPECT_EQ(uint8_t(d[8]), 45);
    EXPECT_EQ(wort(d, 9), 0x010203u);
    EXPECT_EQ(wort(d, 9 + 4 * 44), 0x010203u * 45);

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
    for (const Fall fall : {Fall{200, 45}, Fall{10, 10}, Fall{0, 0}}) {
        SCOPED_TRACE(int(fall.zaehler));
        QByteArray d = voll;
        d[8] = char(fall.zaehler);
        Farbpalette palette;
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
    laengenbyte[0] = 6;
    const struct
    {
        const char *name;
        QByteArray daten;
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
    global.farbpalette[1] = 0xABCDEF;
    Meldungsskript skript;
    {
        const Dateigrenze grenze(100);
        EXPECT_FALSE(palettedateispeichern(pfad("alt.zep")));
    }
    EXPECT_EQ(dateiinhalt(pfad("alt.zep")), alt);
    ASSERT_EQ(skript.meldungen().size(), 1u);
    EXPECT_TRUE(skript.meldungen()[0].text.contains(QStringLiteral("alt.zep")));
}

} // namespace farbdateien_test
