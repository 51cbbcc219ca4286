// The metafile writer against our own player: shapes painted through the
// writer and played back look like the same shapes painted directly, the
// file's headers and record lengths add up, the object table stays small,
// and SVG pictures come over in their stated size.
#include <gtest/gtest.h>

#include <QPainter>
#include <QPainterPath>
#include <functional>
#include <map>
#include <set>

#include "gemeinsam/zustandstest.h"
#include "platform/leinwandbild.h"
#include "platform/metafileschreiber.h"
#include "render/metafilespieler.h"

namespace metafileschreiber_test {

using Malen = std::function<void(QPainter &)>;

uint16_t wort(const QByteArray &d, qsizetype i)
{
    return uint16_t(uchar(d[i]) | (uchar(d[i + 1]) << 8));
}
uint32_t doppelwort(const QByteArray &d, qsizetype i)
{
    return wort(d, i) | (uint32_t(wort(d, i + 2)) << 16);
}

QByteArray aufzeichnen(int breite, int hoehe, const Malen &malen, int zoll = 1440)
{
    Metafileschreiber schreiber(breite, hoehe, zoll);
    QPainter p(&schreiber);
    malen(p);
    p.end();
    return schreiber.metafile();
}

QImage weiss(QSize groesse)
{
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(Qt::white);
    return bild;
}

QImage direkt(QSize groesse, double faktor, const Malen &malen)
{
    QImage bild = weiss(groesse);
    QPainter p(&bild);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.scale(faktor, faktor);
    malen(p);
    return bild;
}

QImage gespielt(const QByteArray &wmf, QSize groesse)
{
    QImage bild = weiss(groesse);
    Leinwandbild leinwand(&bild);
    EXPECT_TRUE(metafileabspielen(leinwand, wmf, Pixelrechteck{0, 0, groesse.width(), groesse.height()}));
    return bild;
}

// Pixels of one picture that have no pixel of a near colour within two
// pixels in the other, counted both ways, per mille of the inked pixels.
int abweichungpromille(const QImage &a, const QImage &b)
{
    const auto nah = [](QRgb x, QRgb y) {
        return std::abs(qRed(x) - qRed(y)) + std::abs(qGreen(x) - qGreen(y)) + std::abs(qBlue(x) - qBlue(y)) < 96;
    };
    const auto fehlend = [&](const QImage &von, const QImage &in, int &tinte) {
        int fehlt = 0;
        for (int y = 0; y < von.height(); ++y)
            for (int x = 0; x < von.width(); ++x) {
                const QRgb p = von.pixel(x, y);
                if ((p & 0xFFFFFF) == 0xFFFFFF)
                    continue;
                ++tinte;
                bool gefunden = false;
                for (int dy = -2; dy <= 2 && !gefunden; ++dy)
                    for (int dx = -2; dx <= 2 && !gefunden; ++dx)
                        gefunden = in.valid(x + dx, y + dy) && nah(p, in.pixel(x + dx, y + dy));
                fehlt += gefunden ? 0 : 1;
            }
        return fehlt;
    };
    int tinte = 0;
    const int fehlt = fehlend(a, b, tinte) + fehlend(b, a, tinte);
    EXPECT_GT(tinte, 0);
    return tinte > 0 ? fehlt * 1000 / tinte : 0;
}

class Metafileschreibertest : public Zustandstest
{
};

TEST_F(Metafileschreibertest, GespielteFigurenGleichenDenDirektGemalten)
{
    const struct
    {
        const char *name;
        Malen malen;
    } faelle[] = {
        {"Linien und Linienzug",
         [](QPainter &p) {
             p.setPen(QPen(Qt::black, 0));
             p.drawLine(10, 10, 150, 20);
             p.drawLine(150, 20, 60, 140);
             p.setPen(QPen(QColor(0, 0, 255), 5, Qt::SolidLine, Qt::FlatCap));
             const QPoint zug[] = {{20, 150}, {90, 100}, {140, 160}};
             p.drawPolyline(zug, 3);
         }},
        {"gefuelltes Vieleck und Rechteck",
         [](QPainter &p) {
             p.setPen(QPen(Qt::black, 2));
             p.setBrush(QColor(255, 0, 0));
             const QPointF ecken[] = {{20, 20}, {100, 30}, {60, 110}};
             p.drawPolygon(ecken, 3);
             p.setBrush(QColor(0, 160, 0));
             p.setPen(Qt::NoPen);
             p.drawRect(QRectF(110, 110, 60, 40));
         }},
        {"Ellipse und Schraffur",
         [](QPainter &p) {
             p.setPen(QPen(Qt::darkBlue, 3));
             p.setBrush(QBrush(Qt::black, Qt::CrossPattern));
             p.drawEllipse(QRectF(20, 30, 140, 90));
         }},
        {"Pfad mit Loch und Kurve",
         [](QPainter &p) {
             QPainterPath pfad;
             pfad.addRect(20, 20, 140, 140);
             pfad.addEllipse(QPointF(90, 90), 40, 40);
             pfad.setFillRule(Qt::OddEvenFill);
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(255, 128, 0));
             p.drawPath(pfad);
             QPainterPath kurve(QPointF(10, 170));
             kurve.cubicTo(60, 100, 120, 200, 170, 130);
             p.setBrush(Qt::NoBrush);
             p.setPen(QPen(Qt::black, 2));
             p.drawPath(kurve);
         }},
        // An open part of a filled path gets no closing edge.
        {"offener Pfad gefuellt",
         [](QPainter &p) {
             QPainterPath pfad(QPointF(20, 20));
             pfad.lineTo(160, 20);
             pfad.lineTo(160, 160);
             p.setPen(QPen(Qt::black, 3));
             p.setBrush(QColor(200, 200, 255));
             p.drawPath(pfad);
         }},
        {"gedrehtes Rechteck, gedrehte Ellipse",
         [](QPainter &p) {
             p.translate(90, 90);
             p.rotate(30);
             p.setPen(QPen(Qt::black, 2));
             p.setBrush(QColor(0, 0, 200));
             p.drawRect(QRectF(-60, -20, 120, 40));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QRectF(-30, -70, 60, 140));
         }},
    };
    // At the picture's own size and played twice as large.
    for (const double faktor : {1.0, 2.0}) {
        for (const auto &fall : faelle) {
            SCOPED_TRACE(std::string(fall.name) + " x" + std::to_string(int(faktor)));
            const QSize groesse(int(180 * faktor), int(180 * faktor));
            const QImage soll = direkt(groesse, faktor, fall.malen);
            const QImage ist = gespielt(aufzeichnen(180, 180, fall.malen), groesse);
            EXPECT_LE(abweichungpromille(soll, ist), 10);
        }
    }

    // A dashed pen stays dashed (the player has dashes of its own length).
    const QImage strich = gespielt(aufzeichnen(180, 180, [](QPainter &p) {
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.drawLine(10, 90, 170, 90);
    }), QSize(180, 180));
    int tinte = 0, erste = 180, letzte = 0;
    for (int x = 0; x < 180; ++x)
        if ((strich.pixel(x, 90) & 0xFFFFFF) == 0) {
            ++tinte;
            erste = std::min(erste, x);
            letzte = std::max(letzte, x);
        }
    EXPECT_NEAR(erste, 10, 1);
    EXPECT_NEAR(letzte, 170, 8);
    EXPECT_GT(tinte, 60);
    EXPECT_LT(tinte, 150);
}

TEST_F(Metafileschreibertest, TextStehtAufDerGrundlinieInSeinerFarbe)
{
    // Upright and turned to run upwards (the font's escapement), in a
    // picture of its own size and played twice as large.
    const struct
    {
        const char *name;
        double drehung, faktor;
    } faelle[] = {{"waagerecht", 0, 1}, {"aufwaerts", -90, 1}, {"doppelt", 0, 2}};
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Malen malen = [&fall](QPainter &p) {
            QFont f(QStringLiteral("Liberation Sans"));
            f.setPixelSize(30);
            f.setStyleStrategy(QFont::NoAntialias);
            p.setFont(f);
            p.setPen(QColor(0, 0, 255));
            p.translate(40, 150);
            p.rotate(fall.drehung);
            p.drawText(QPointF(0, 0), QStringLiteral("Größe"));
        };
        const QByteArray wmf = aufzeichnen(200, 200, malen);
        // The text travels in Windows-1252.
        EXPECT_TRUE(wmf.contains(QByteArray("Gr\xF6\xDF" "e")));
        const QSize groesse(int(200 * fall.faktor), int(200 * fall.faktor));
        const QImage soll = direkt(groesse, fall.faktor, malen);
        const QImage ist = gespielt(wmf, groesse);
        int fremd = 0;
        const auto tinte = [&fremd](const QImage &bild) {
            QRect r;
            for (int y = 0; y < bild.height(); ++y)
                for (int x = 0; x < bild.width(); ++x)
                    if ((bild.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                        fremd += (bild.pixel(x, y) & 0xFFFFFF) != 0x0000FF ? 1 : 0;
                        r |= QRect(x, y, 1, 1);
                    }
            return r;
        };
        const QRect a = tinte(soll);
        fremd = 0;
        const QRect b = tinte(ist);
        ASSERT_FALSE(b.isEmpty());
        EXPECT_EQ(fremd, 0);
        const int t = int(4 * fall.faktor);
        EXPECT_NEAR(b.left(), a.left(), t);
        EXPECT_NEAR(b.right(), a.right(), t);
        EXPECT_NEAR(b.top(), a.top(), t);
        EXPECT_NEAR(b.bottom(), a.bottom(), t);
    }
}

TEST_F(Metafileschreibertest, KopfSatzlaengenUndObjekttabelleStimmen)
{
    const QByteArray wmf = aufzeichnen(300, 200, [](QPainter &p) {
        // A hundred lines of one pen need one pen; the pen, brush and font
        // changes that follow replace their objects.
        p.setPen(QPen(Qt::black, 1));
        for (int i = 0; i < 100; ++i)
            p.drawLine(i, 0, i, 50);
        const QColor farben[] = {Qt::red, Qt::green, Qt::blue};
        for (int i = 0; i < 3; ++i) {
            const QColor c = farben[i];
            p.setPen(QPen(c, 2));
            p.setBrush(c);
            p.drawRect(10, 10, 20, 20);
            QFont f(QStringLiteral("Liberation Sans"));
            f.setPixelSize(10 + i);
            p.setFont(f);
            p.drawText(40, 40, QStringLiteral("x"));
        }
    }, 600);
    ASSERT_GE(wmf.size(), 22 + 18 + 6);
    // Placeable header: key, frame, units per inch, checksum of its ten words.
    EXPECT_EQ(doppelwort(wmf, 0), 0x9AC6CDD7u);
    EXPECT_EQ(wort(wmf, 6), 0);
    EXPECT_EQ(wort(wmf, 8), 0);
    EXPECT_EQ(wort(wmf, 10), 300);
    EXPECT_EQ(wort(wmf, 12), 200);
    EXPECT_EQ(wort(wmf, 14), 600);
    uint16_t summe = 0;
    for (int i = 0; i < 10; ++i)
        summe ^= wort(wmf, i * 2);
    EXPECT_EQ(wort(wmf, 20), summe);
    const std::optional<Metafilekopf> kopf = metafilekopflesen(wmf);
    ASSERT_TRUE(kopf);
    EXPECT_EQ(kopf->rechts, 300);
    EXPECT_EQ(kopf->einheitenjezoll, 600);
    // Metafile header: size in words and the largest record.
    EXPECT_EQ(doppelwort(wmf, 22 + 6) * 2, uint32_t(wmf.size() - 22));

    // The records fill the file exactly and end with the end record; the
    // object table is played back as the writer counted it.
    qsizetype pos = 22 + 18;
    uint32_t groesster = 0;
    std::map<uint16_t, int> anzahl;
    std::set<uint16_t> lebend;
    std::map<uint16_t, uint16_t> gewaehlt; // kind of object -> slot
    std::map<uint16_t, uint16_t> art;      // slot -> kind
    size_t hoechstens = 0;
    uint16_t funktion = 0xFFFF;
    while (pos + 6 <= wmf.size()) {
        const uint32_t worte = doppelwort(wmf, pos);
        funktion = wort(wmf, pos + 4);
        ASSERT_GE(worte, 3u);
        ASSERT_LE(pos + qsizetype(worte) * 2, wmf.size());
        groesster = std::max(groesster, worte);
        ++anzahl[funktion];
        if (funktion == 0x02FA || funktion == 0x02FB || funktion == 0x02FC) {
            uint16_t platz = 0;
            while (lebend.count(platz))
                ++platz;
            lebend.insert(platz);
            art[platz] = funktion;
            hoechstens = std::max(hoechstens, lebend.size());
        } else if (funktion == 0x012D) {
            const uint16_t platz = wort(wmf, pos + 6);
            ASSERT_TRUE(lebend.count(platz));
            gewaehlt[art[platz]] = platz;
        } else if (funktion == 0x01F0) {
            const uint16_t platz = wort(wmf, pos + 6);
            ASSERT_TRUE(lebend.count(platz));
            EXPECT_NE(gewaehlt[art[platz]], platz) << "a selected object is deleted";
            lebend.erase(platz);
        }
        pos += qsizetype(worte) * 2;
        if (funktion == 0)
            break;
    }
    EXPECT_EQ(pos, wmf.size());
    EXPECT_EQ(funktion, 0);
    EXPECT_EQ(doppelwort(wmf, 22 + 12), groesster);
    EXPECT_EQ(wort(wmf, 22 + 10), hoechstens);
    EXPECT_LE(hoechstens, 4u);
    // Only what is selected is left: one pen, one brush, one font.
    EXPECT_EQ(lebend.size(), 3u);
    EXPECT_EQ(anzahl[0x02FA], 4); // the black pen once, then one per colour
    EXPECT_EQ(anzahl[0x02FC], 3);
    EXPECT_EQ(anzahl[0x02FB], 3);
    EXPECT_EQ(anzahl[0x0325], 100);
}

TEST_F(Metafileschreibertest, NichtsWirdAusserhalbDesRahmensGezeichnet)
{
    // Lines far beyond the frame (also beyond the 16-bit range) end at its
    // edge when the frame is played into the middle of a larger picture.
    const QByteArray wmf = aufzeichnen(100, 100, [](QPainter &p) {
        p.setPen(QPen(Qt::black, 0));
        p.drawLine(QPointF(-100, 30), QPointF(300, 30));
        p.drawLine(QPointF(50, 60), QPointF(1e9, 60));
    });
    QImage bild = weiss(QSize(200, 200));
    Leinwandbild leinwand(&bild);
    ASSERT_TRUE(metafileabspielen(leinwand, wmf, Pixelrechteck{50, 50, 150, 150}));
    const struct
    {
        int x, y;
        bool tinte;
    } punkte[] = {{20, 80}, {52, 80, true}, {147, 80, true}, {180, 80}, {120, 110, true}, {190, 110}};
    for (const auto &p : punkte)
        EXPECT_EQ((bild.pixel(p.x, p.y) & 0xFFFFFF) == 0, p.tinte) << p.x << ", " << p.y;
}

TEST_F(Metafileschreibertest, SvgKommtInSeinerAngegebenenGroesse)
{
    const struct
    {
        const char *name;
        const char *svg;
        double breite, hoehe; // mm; 0: no picture
    } faelle[] = {
        {"mm", "<svg xmlns='http://www.w3.org/2000/svg' width='50mm' height='20mm' viewBox='0 0 50 20'/>", 50, 20},
        {"Zoll und cm", "<svg xmlns='http://www.w3.org/2000/svg' width='2in' height='3cm'/>", 50.8, 30},
        {"Pixel", "<svg xmlns='http://www.w3.org/2000/svg' width='96' height='48px'/>", 25.4, 12.7},
        {"nur viewBox", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 192 96'/>", 50.8, 25.4},
        {"Breite und viewBox", "<svg xmlns='http://www.w3.org/2000/svg' width='10mm' viewBox='0 0 40 20'/>", 10, 5},
        {"kein SVG", "Hallo", 0, 0},
        {"abgebrochen", "<svg xmlns='http://www.w3.org/2000/svg' width='5mm' height='5mm'><rect", 0, 0},
        {"ohne Ausdehnung", "<svg xmlns='http://www.w3.org/2000/svg' width='0mm' height='10mm'/>", 0, 0},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const std::optional<Svgmetafile> m = svgalsmetafile(QByteArray(fall.svg));
        if (fall.breite == 0) {
            EXPECT_FALSE(m);
            continue;
        }
        ASSERT_TRUE(m);
        EXPECT_NEAR(m->breitemm, fall.breite, 1e-9);
        EXPECT_NEAR(m->hoehemm, fall.hoehe, 1e-9);
        // The placeable header says the same size.
        const std::optional<Metafilekopf> kopf = metafilekopflesen(m->metafile);
        ASSERT_TRUE(kopf);
        EXPECT_NEAR((kopf->rechts - kopf->links) * 25.4 / kopf->einheitenjezoll, fall.breite, fall.breite / 1000);
        EXPECT_NEAR((kopf->unten - kopf->oben) * 25.4 / kopf->einheitenjezoll, fall.hoehe, fall.hoehe / 1000);
        EXPECT_LE(std::max(kopf->rechts, kopf->unten), 32000);
    }

    // What the picture shows: the left half black, a red circle on the right.
    const std::optional<Svgmetafile> m = svgalsmetafile(
        "<svg xmlns='http://www.w3.org/2000/svg' width='40mm' height='20mm' viewBox='0 0 40 20'>"
        "<rect x='0' y='0' width='20' height='20' fill='black'/>"
        "<circle cx='30' cy='10' r='8' fill='#ff0000' stroke='none'/>"
        "<text x='1' y='19' font-size='3' fill='white'>Maße</text></svg>");
    ASSERT_TRUE(m);
    const QImage bild = gespielt(m->metafile, QSize(80, 40));
    EXPECT_EQ(bild.pixel(10, 20) & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(bild.pixel(60, 20) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(bild.pixel(45, 3) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(bild.pixel(78, 20) & 0xFFFFFF, 0xFFFFFFu);
    // The text (which the SVG renderer hands over as outlines) is white on
    // the black square.
    int schrift = 0;
    for (int y = 30; y < 39; ++y)
        for (int x = 2; x < 20; ++x)
            schrift += (bild.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF ? 1 : 0;
    EXPECT_GT(schrift, 5);
}

} // namespace metafileschreiber_test
