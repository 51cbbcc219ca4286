// The metafile player on metafiles built here byte by byte: what lines,
// polygons, texts and objects become on the canvas, and that truncated
// records, lying lengths, unknown records and huge counts are met safely.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <initializer_list>

#include "gemeinsam/vergleichsbild.h"
#include "gemeinsam/zeichnungsbau.h"
#include "gemeinsam/zustandstest.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektkopien.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leinwandaufzeichnung.h"
#include "platform/leinwandbild.h"
#include "render/bildaufbau.h"
#include "render/metafilespieler.h"

namespace metafilespieler_test {

// A 16-bit metafile put together record by record.
class Wmf
{
public:
    // A record of the function with 16-bit parameters.
    Wmf &satz(uint16_t funktion, std::initializer_list<int> worte)
    {
        wort(uint16_t(3 + worte.size()));
        wort(0);
        wort(funktion);
        for (int w : worte)
            wort(uint16_t(w));
        return *this;
    }
    // A record whose stated length in words differs from what follows.
    Wmf &rohsatz(uint32_t laengeinworten, uint16_t funktion, std::initializer_list<int> worte)
    {
        wort(uint16_t(laengeinworten & 0xFFFF));
        wort(uint16_t(laengeinworten >> 16));
        wort(funktion);
        for (int w : worte)
            wort(uint16_t(w));
        return *this;
    }
    // TEXTOUT: count, the bytes padded to an even length, y, x.
    Wmf &text(int x, int y, const QByteArray &t)
    {
        QByteArray b = t;
        if (b.size() % 2)
            b.append('\0');
        wort(uint16_t(3 + 1 + b.size() / 2 + 2));
        wort(0);
        wort(0x0521);
        wort(uint16_t(t.size()));
        saetze_.append(b);
        wort(uint16_t(y));
        wort(uint16_t(x));
        return *this;
    }
    // The file: placeable header with the box 0, 0, 100, 100 (or none), the
    // metafile header, the records, and the end record unless left out.
    QByteArray datei(bool platzierbar = true, uint16_t objekte = 4, bool ende = true) const
    {
        QByteArray d;
        const auto w = [&d](uint16_t v) {
            d.append(char(v & 0xFF));
            d.append(char(v >> 8));
        };
        if (platzierbar) {
            w(0xCDD7);
            w(0x9AC6);
            for (int v : {0, 0, 0, 100, 100, 1440, 0, 0, 0})
                w(uint16_t(v));
        }
        for (int v : {1, 9, 0x0300, 0, 0, int(objekte), 0, 0, 0})
            w(uint16_t(v));
        d.append(saetze_);
        if (ende)
            for (int v : {3, 0, 0})
                w(uint16_t(v));
        return d;
    }

private:
    void wort(uint16_t v)
    {
        saetze_.append(char(v & 0xFF));
        saetze_.append(char(v >> 8));
    }
    QByteArray saetze_;
};

// Record functions used here.
constexpr uint16_t bewegezu = 0x0214, liniezu = 0x0213, vieleck = 0x0324, linienzug = 0x0325,
                   vielecke = 0x0538, rechteck = 0x041B, ellipse = 0x0418, stifterzeugen = 0x02FA,
                   pinselerzeugen = 0x02FC, objektwaehlen = 0x012D, objektloeschen = 0x01F0,
                   fenstergroesse = 0x020C, fensterursprung = 0x020B, zustandsichern = 0x001E,
                   zustandholen = 0x0127, textfarbe = 0x0209, unbekannt = 0x0999;

// The box 0..100 of the placeable header fills 0..200: every logical unit
// is two pixels.
const Pixelrechteck ziel{0, 0, 200, 200};

class MetafilespielerTest : public Zustandstest
{
protected:
    Leinwandaufzeichnung l{QSize(300, 300)};

    bool spielen(const QByteArray &daten, const Pixelrechteck &r = ziel) { return metafileabspielen(l, daten, r); }
};

TEST_F(MetafilespielerTest, FigurenLandenImZielrechteck)
{
    struct Fall
    {
        const char *name;
        Wmf wmf;
        QStringList folge;
        std::vector<QPoint> punkte; // of the last drawing call
    };
    const Fall faelle[] = {
        {"Linie", Wmf().satz(bewegezu, {10, 20}).satz(liniezu, {30, 40}), {"bewegezu", "liniezu"}, {{40, 20}, {80, 60}}},
        {"Vieleck", Wmf().satz(vieleck, {3, 0, 0, 50, 0, 50, 25}), {"vieleck"}, {{0, 0}, {100, 0}, {100, 50}}},
        {"Linienzug", Wmf().satz(linienzug, {2, 1, 2, 3, 4}), {"linienzug"}, {{2, 4}, {6, 8}}},
        {"Vielecke", Wmf().satz(vielecke, {2, 3, 3, 0, 0, 10, 0, 0, 10, 20, 20, 30, 20, 20, 30}), {"vielecke"},
         {{0, 0}, {20, 0}, {0, 20}, {40, 40}, {60, 40}, {40, 60}}},
        // Rectangles come as bottom, right, top, left.
        {"Rechteck", Wmf().satz(rechteck, {40, 30, 20, 10}), {"rechteck"}, {{20, 40}, {60, 80}}},
        {"Ellipse", Wmf().satz(ellipse, {40, 30, 20, 10}), {"ellipse"}, {{20, 40}, {60, 80}}},
        // A window of 0..50 (origin 50, 50) makes every unit four pixels.
        {"Fenster", Wmf().satz(fensterursprung, {50, 50}).satz(fenstergroesse, {50, 50}).satz(bewegezu, {50, 50})
                        .satz(liniezu, {60, 55}),
         {"bewegezu", "liniezu"}, {{0, 0}, {20, 40}}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        l.leeren();
        ASSERT_TRUE(spielen(f.wmf.datei()));
        EXPECT_EQ(l.folge(), f.folge);
        ASSERT_FALSE(l.aufrufe().empty());
        const Leinwandaufruf *letzter = nullptr;
        for (const auto &a : l.aufrufe())
            if (zeichenaufruf(a.art))
                letzter = &a;
        ASSERT_NE(letzter, nullptr);
        EXPECT_EQ(letzter->punkte, f.punkte);
    }
}

TEST_F(MetafilespielerTest, TextMitFarbeUndPosition)
{
    ASSERT_TRUE(spielen(Wmf().satz(textfarbe, {0x00FF, 0}).text(10, 20, QByteArray("Ma\xDF" "e")).datei()));
    const auto *t = l.letzter(Aufrufart::textausgeben);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->text, QString::fromUtf8("Maße"));
    EXPECT_EQ(t->punkte.front(), QPoint(20, 40));
    EXPECT_EQ(t->textfarbe, 0x0000FFu);
}

TEST_F(MetafilespielerTest, StifteUndPinselDerObjekttabelle)
{
    const Wmf wmf = Wmf()
                        .satz(stifterzeugen, {0, 3, 0, 0x00FF, 0})   // slot 0: red, 3 units wide
                        .satz(pinselerzeugen, {1, 0, 0, 0})          // slot 1: hollow brush
                        .satz(objektwaehlen, {0})
                        .satz(objektwaehlen, {1})
                        .satz(rechteck, {40, 30, 20, 10})
                        .satz(objektloeschen, {0})
                        .satz(stifterzeugen, {0, 1, 0, 0, 0x00FF})   // slot 0 again: blue
                        .satz(objektwaehlen, {0})
                        .satz(objektwaehlen, {9})                    // no such slot: ignored
                        .satz(bewegezu, {0, 0})
                        .satz(liniezu, {10, 10});
    const Stift vorher = l.stift();
    ASSERT_TRUE(spielen(wmf.datei()));
    const auto *r = l.letzter(Aufrufart::rechteck);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->stift.farbe, 0x0000FFu);
    EXPECT_EQ(r->stift.breite, 6);
    EXPECT_EQ(r->pinsel.stil, Pinselstil::leer);
    const auto *li = l.letzter(Aufrufart::liniezu);
    ASSERT_NE(li, nullptr);
    EXPECT_EQ(li->stift.farbe, 0xFF0000u);
    EXPECT_EQ(li->stift.breite, 2);
    // The canvas has its own pen back.
    EXPECT_EQ(l.stift(), vorher);
}

// Objects beyond the table's slots are dropped; a damaged or unplayed
// creation still takes its slot.
TEST_F(MetafilespielerTest, VolleObjekttabelleVerwirftDasObjekt)
{
    const Wmf wmf = Wmf()
                        .satz(0x00F7, {0x300, 0})                    // palette: slot 0, not played
                        .satz(stifterzeugen, {0, 0, 0, 0x00FF, 0})   // slot 1
                        .satz(stifterzeugen, {0, 0, 0, 0, 0x00FF})   // no slot left
                        .satz(objektwaehlen, {1})
                        .satz(objektwaehlen, {2})
                        .satz(bewegezu, {0, 0})
                        .satz(liniezu, {10, 10});
    ASSERT_TRUE(spielen(wmf.datei(true, 2)));
    EXPECT_EQ(l.letzter(Aufrufart::liniezu)->stift.farbe, 0x0000FFu);
}

TEST_F(MetafilespielerTest, ZustandSichernUndHolen)
{
    const Wmf wmf = Wmf()
                        .satz(zustandsichern, {})
                        .satz(stifterzeugen, {0, 0, 0, 0x00FF, 0})
                        .satz(objektwaehlen, {0})
                        .satz(zustandholen, {uint16_t(-1)})
                        .satz(zustandholen, {uint16_t(-1)}) // nothing left to restore
                        .satz(bewegezu, {0, 0})
                        .satz(liniezu, {10, 10});
    ASSERT_TRUE(spielen(wmf.datei()));
    EXPECT_EQ(l.letzter(Aufrufart::liniezu)->stift.farbe, 0u);
}

// Damaged records: what is played before and after them, and nothing reads
// past the bytes (the sanitizers watch).
TEST_F(MetafilespielerTest, BeschaedigteSaetzeWerdenUebersprungenOderBeendenDasSpiel)
{
    const auto linie = [](Wmf w) { return w.satz(bewegezu, {0, 0}).satz(liniezu, {10, 10}); };
    struct Fall
    {
        const char *name;
        QByteArray daten;
        int linien; // lines drawn
    };
    const Fall faelle[] = {
        // The last record claims 20 words, the file ends after 5.
        {"abgeschnitten", linie(Wmf()).rohsatz(20, liniezu, {5, 5}).datei(true, 4, false), 1},
        // The polygon claims 50 points but its record holds 3: skipped.
        {"luegende Anzahl", linie(Wmf().satz(vieleck, {50, 0, 0, 10, 0, 10, 10})).datei(), 1},
        {"unbekannter Satz", linie(Wmf().satz(unbekannt, {1, 2, 3, 4})).datei(), 1},
        {"riesige Anzahl Linienzug", linie(Wmf().satz(linienzug, {32767, 1, 2, 3, 4})).datei(), 1},
        {"riesige Anzahl Vielecke", linie(Wmf().satz(vielecke, {65535, 3, 0, 0, 1, 1, 2, 2})).datei(), 1},
        {"Vielecke mit zu vielen Punkten", linie(Wmf().satz(vielecke, {1, 60000, 0, 0, 1, 1, 2, 2})).datei(), 1},
        {"negative Textlaenge", linie(Wmf().satz(0x0521, {uint16_t(-5), 0, 0})).datei(), 1},
        // A record shorter than its own head gives nothing to go on from.
        {"Satz ohne Laenge", linie(Wmf().rohsatz(0, liniezu, {}).satz(bewegezu, {0, 0}).satz(liniezu, {5, 5}))
                                 .datei(),
         0},
        // A length beyond 32 bits of bytes.
        {"riesige Satzlaenge", Wmf().rohsatz(0xFFFFFFFF, liniezu, {5, 5}).datei(), 0},
        // The end record stops the playing.
        {"nach dem Ende", linie(Wmf().satz(0, {})).datei(), 0},
        // Without a placeable header the window records give the frame.
        {"ohne platzierbaren Kopf", linie(Wmf().satz(fenstergroesse, {100, 100})).datei(false), 1},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        l.leeren();
        // Played from a copy that ends exactly where the data end.
        const QByteArray genau(f.daten.constData(), f.daten.size());
        EXPECT_TRUE(spielen(genau));
        EXPECT_EQ(l.anzahl(Aufrufart::liniezu), f.linien);
        EXPECT_EQ(l.anzahl(Aufrufart::vieleck) + l.anzahl(Aufrufart::vielecke) + l.anzahl(Aufrufart::linienzug) +
                      l.anzahl(Aufrufart::textausgeben),
                  0);
    }
}

TEST_F(MetafilespielerTest, KeinMetafileZeichnetNichts)
{
    const QByteArray gut = Wmf().satz(bewegezu, {0, 0}).satz(liniezu, {10, 10}).datei();
    struct Fall
    {
        const char *name;
        QByteArray daten;
    };
    const Fall faelle[] = {
        {"leer", QByteArray()},
        {"PNG", QByteArray("\x89PNG\r\n\x1a\n0000000000000000000000000000")},
        {"nur der platzierbare Kopf", gut.left(22)},
        {"halber Kopf", gut.left(30)},
        {"falsche Kopflaenge", QByteArray(gut).replace(24, 1, "\x08")},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        l.leeren();
        EXPECT_FALSE(metafilekopflesen(f.daten).has_value());
        EXPECT_FALSE(spielen(f.daten));
        EXPECT_TRUE(l.folge().isEmpty());
    }
    const auto kopf = metafilekopflesen(gut);
    ASSERT_TRUE(kopf);
    EXPECT_TRUE(kopf->platzierbar);
    EXPECT_EQ(kopf->rechts, 100);
    EXPECT_EQ(kopf->einheitenjezoll, 1440);
    EXPECT_EQ(kopf->satzanfang, 40);
}

// Pixels on an image canvas: a filled rectangle and a diagonal, mirrored when
// the target rectangle runs from right to left.
TEST_F(MetafilespielerTest, PixelUndGespiegeltesZiel)
{
    QImage bild(100, 100, QImage::Format_RGB32);
    const QByteArray daten = Wmf()
                                 .satz(pinselerzeugen, {0, 0x00FF, 0, 0})
                                 .satz(objektwaehlen, {0})
                                 .satz(rechteck, {50, 50, 0, 0})
                                 .datei();
    for (bool gespiegelt : {false, true}) {
        SCOPED_TRACE(gespiegelt);
        bild.fill(Qt::white);
        Leinwandbild lb(&bild);
        ASSERT_TRUE(
            metafileabspielen(lb, daten, gespiegelt ? Pixelrechteck{100, 0, 0, 100} : Pixelrechteck{0, 0, 100, 100}));
        const int innen = gespiegelt ? 75 : 25, aussen = gespiegelt ? 25 : 75;
        EXPECT_EQ(bild.pixel(innen, 25) & 0xFFFFFFu, 0xFF0000u);
        EXPECT_EQ(bild.pixel(aussen, 25) & 0xFFFFFFu, 0xFFFFFFu);
        EXPECT_EQ(bild.pixel(innen, 75) & 0xFFFFFFu, 0xFFFFFFu);
    }
}

} // namespace metafilespieler_test

// --- In the walk -------------------------------------------------------------------------

namespace metafilespieler_test {

class MetafileImAufbauTest : public Zeichnungstest
{
protected:
    QImage flaeche{200, 160, QImage::Format_RGB32};

    void SetUp() override
    {
        Zeichnungstest::SetUp();
        global.bitmapssichtbar = 1;
        global.planteilfolie[1] = 1;
        global.liniensichtbar = 1;
        flaeche.fill(Qt::white);
    }
    void aufbauen(Zeichenziel ziel = Zeichenziel::bildpuffer)
    {
        Leinwandbild l(&flaeche);
        bildaufbauen(l, ziel, 1, speicher.objektanzahl, 0, 0, flaeche.width(), flaeche.height(), 0, 0,
                     flaeche.width(), flaeche.height(), 1.0, 100);
    }
    // A small metafile: a red filled square, a blue diagonal, a black text.
    static QByteArray kleinesmetafile()
    {
        return Wmf()
            .satz(pinselerzeugen, {0, 0x00FF, 0, 0})
            .satz(stifterzeugen, {0, 4, 0, 0, 0x00FF})
            .satz(objektwaehlen, {0})
            .satz(rechteck, {60, 60, 10, 10})
            .satz(objektwaehlen, {1})
            .satz(bewegezu, {0, 0})
            .satz(liniezu, {100, 100})
            .satz(0x012E, {24}) // baseline alignment
            .text(55, 95, "WMF")
            .datei();
    }
};

// A metafile that does not decode shows its frame, and the entries after it
// are drawn.
TEST_F(MetafileImAufbauTest, UnlesbaresMetafileZeigtSeinenRahmen)
{
    Zeichnungsbau::gestempelt(metafileerzeugen(0, QByteArray("kein Metafile"), 10, 10, 50, 10, 10, 40));
    Zeichnungsbau::gestempelt(metafileerzeugen(0, kleinesmetafile(), 100, 10, 150, 10, 100, 60));
    aufbauen();
    EXPECT_EQ(flaeche.pixel(30, 10) & 0xFFFFFFu, 0u);
    EXPECT_EQ(flaeche.pixel(30, 20) & 0xFFFFFFu, 0xFFFFFFu);
    EXPECT_EQ(flaeche.pixel(120, 20) & 0xFFFFFFu, 0xFF0000u); // inside the red square
}

// A turned metafile keeps its white background transparent: what lies under
// it shows through.
TEST_F(MetafileImAufbauTest, GedrehtesMetafileLaesstWeissDurchsichtig)
{
    Zeichnungsbau::gestempelt(Zeichnungsbau::linie({0, 45}, {200, 45}, 0));
    Zeichnungsbau::gestempelt(metafileerzeugen(0, kleinesmetafile(), 60, 10, 110, 30, 40, 60));
    aufbauen();
    int schwarz = 0, rot = 0;
    for (int x = 0; x < flaeche.width(); ++x)
        schwarz += (flaeche.pixel(x, 45) & 0xFFFFFFu) == 0 ? 1 : 0;
    for (int y = 0; y < flaeche.height(); ++y)
        for (int x = 0; x < flaeche.width(); ++x)
            rot += (flaeche.pixel(x, y) & 0xFFFFFFu) == 0xFF0000u ? 1 : 0;
    EXPECT_GT(schwarz, 150); // the line is seen across the metafile's white
    EXPECT_GT(rot, 200);
}

// A selected axis-parallel metafile on the screen is tinted, its white stays
// transparent; on the picture buffer it keeps its colours.
TEST_F(MetafileImAufbauTest, MarkiertesMetafileWirdGetoent)
{
    const int32_t p = Zeichnungsbau::gestempelt(metafileerzeugen(0, kleinesmetafile(), 10, 10, 110, 10, 10, 110));
    Zeichnungsbau::gestempelt(Zeichnungsbau::linie({0, 150}, {200, 150}, 0));
    speicher.objektmarkiert[p] = 1;
    speicher.auswahlvorhanden = 1;
    global.markierungsfarbe = 1; // green
    aufbauen(Zeichenziel::zeichenflaeche);
    // Red (L = 76) in the green ramp: green 152.
    EXPECT_EQ(flaeche.pixel(50, 25) & 0xFFFFFFu, 0x009800u);
    EXPECT_EQ(flaeche.pixel(100, 20) & 0xFFFFFFu, 0xFFFFFFu);
    flaeche.fill(Qt::white);
    aufbauen(Zeichenziel::bildpuffer);
    EXPECT_EQ(flaeche.pixel(50, 25) & 0xFFFFFFu, 0xFF0000u);
}

TEST_F(MetafileImAufbauTest, GoldenesBildMitBildernUndMetafile)
{
    QImage bild(40, 30, QImage::Format_RGB888);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            bild.setPixel(x, y, (x / 10 + y / 10) % 2 ? qRgb(30 + 5 * x, 60, 200 - 5 * y) : qRgb(250, 220, 40));
    // Straight, scaled x 2.
    Zeichnungsbau::gestempelt(bitmaperzeugen(bild, 5, 5, 85, 5, 5, 65, 0));
    // Turned by about 30 degrees and transparent by its bottom-left colour.
    Zeichnungsbau::gestempelt(bitmaperzeugen(bild, 120, 5, 189, 45, 100, 40, 1));
    // The metafile upright and turned.
    Zeichnungsbau::gestempelt(metafileerzeugen(0, kleinesmetafile(), 10, 80, 80, 80, 10, 150));
    Zeichnungsbau::gestempelt(metafileerzeugen(0, kleinesmetafile(), 130, 75, 190, 100, 105, 135));
    aufbauen();
    vergleichsbildpruefen(flaeche, "bilder_und_metafile.png");
}

} // namespace metafilespieler_test

namespace metafilespieler_test {

// A selected turned metafile on the screen is tinted with the other selected
// objects; its white, tinted too, stays transparent.
TEST_F(MetafileImAufbauTest, MarkiertesGedrehtesMetafileBleibtDurchsichtig)
{
    const int32_t p = Zeichnungsbau::gestempelt(metafileerzeugen(0, kleinesmetafile(), 60, 10, 110, 30, 40, 60));
    speicher.objektmarkiert[p] = 1;
    speicher.auswahlvorhanden = 1;
    global.markierungsfarbe = 0;
    aufbauen(Zeichenziel::zeichenflaeche);
    int getoent = 0, fastweiss = 0;
    for (int y = 0; y < flaeche.height(); ++y)
        for (int x = 0; x < flaeche.width(); ++x) {
            const uint32_t f = flaeche.pixel(x, y) & 0xFFFFFFu;
            getoent += f == 0x980000u ? 1 : 0;   // the red square (L = 76) in the red ramp
            fastweiss += f == 0xFFFEFEu ? 1 : 0; // white in the red ramp
        }
    EXPECT_GT(getoent, 200);
    EXPECT_EQ(fastweiss, 0);
}

} // namespace metafilespieler_test
