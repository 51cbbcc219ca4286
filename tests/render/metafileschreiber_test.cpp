// The metafile writer against our own player: shapes painted through the
// writer and played back look like the same shapes painted directly, the
// file's headers and record lengths add up, the object table stays small,
// and SVG pictures come over in their stated size.
#include <gtest/gtest.h>

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>
#include <map>
#include <set>

#include "gemeinsam/wmfleser.h"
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

// --- Pictures ---------------------------------------------------------------

// A picture of four 20 × 10 quadrants: red, green / blue, yellow.
QImage viertelbild(QImage::Format format = QImage::Format_RGB888)
{
    QImage bild(40, 20, format);
    const QColor farben[] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255), QColor(255, 255, 0)};
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            bild.setPixelColor(x, y, farben[(y >= 10 ? 2 : 0) + (x >= 20 ? 1 : 0)]);
    return bild;
}

// White pixels at the frame's corners, which make libwmf map the frame
// onto its whole picture.
void rahmenmarken(QPainter &p, int breite, int hoehe)
{
    QImage weiss(1, 1, QImage::Format_RGB32);
    weiss.fill(Qt::white);
    p.drawImage(QRectF(0, 0, 1, 1), weiss);
    p.drawImage(QRectF(breite - 1, hoehe - 1, 1, 1), weiss);
}

struct Satzlage
{
    qsizetype pos;
    uint32_t worte;
    uint16_t funktion;
};
// The records after the headers, as their lengths chain them.
std::vector<Satzlage> saetze(const QByteArray &wmf)
{
    std::vector<Satzlage> s;
    for (qsizetype pos = 22 + 18; pos + 6 <= wmf.size();) {
        const uint32_t worte = doppelwort(wmf, pos);
        if (worte < 3 || pos + qsizetype(worte) * 2 > wmf.size())
            break;
        s.push_back({pos, worte, wort(wmf, pos + 4)});
        pos += qsizetype(worte) * 2;
    }
    return s;
}
std::vector<Satzlage> dibsaetze(const QByteArray &wmf)
{
    std::vector<Satzlage> s;
    for (const Satzlage &l : saetze(wmf))
        if (l.funktion == 0x0F43)
            s.push_back(l);
    return s;
}

TEST_F(Metafileschreibertest, BildsatzFolgtDemFormat)
{
    // 3 × 2 pixels, each of its own colour, into 30 × 40 units at 10, 20.
    QImage bild(3, 2, QImage::Format_RGB888);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            bild.setPixelColor(x, y, QColor(10 * x + 1, 20 * y + 2, 30 + x + y));
    const QByteArray wmf = aufzeichnen(100, 100, [&bild](QPainter &p) { p.drawImage(QRectF(10, 20, 30, 40), bild); });
    const std::vector<Satzlage> dibs = dibsaetze(wmf);
    ASSERT_EQ(dibs.size(), 1u);
    const qsizetype a = dibs[0].pos;
    // Rows of 9 bytes padded to 12: 3 + 11 parameter words + 40 / 2 + 24 / 2.
    EXPECT_EQ(dibs[0].worte, 3u + 11 + 20 + 12);
    EXPECT_EQ(doppelwort(wmf, a + 6), 0x00CC0020u); // SRCCOPY
    const struct
    {
        qsizetype stelle;
        uint16_t wert;
        const char *name;
    } worte[] = {{10, 0, "ColorUsage"}, {12, 2, "SrcHeight"}, {14, 3, "SrcWidth"}, {16, 0, "YSrc"},
                 {18, 0, "XSrc"},       {20, 40, "DestHeight"}, {22, 30, "DestWidth"}, {24, 20, "yDst"},
                 {26, 10, "xDst"},      {40, 1, "biPlanes"},    {42, 24, "biBitCount"}};
    for (const auto &w : worte)
        EXPECT_EQ(wort(wmf, a + w.stelle), w.wert) << w.name;
    const qsizetype k = a + 28; // BITMAPINFOHEADER
    EXPECT_EQ(doppelwort(wmf, k), 40u);
    EXPECT_EQ(doppelwort(wmf, k + 4), 3u);
    EXPECT_EQ(doppelwort(wmf, k + 8), 2u); // positive: rows bottom-up
    EXPECT_EQ(doppelwort(wmf, k + 16), 0u); // BI_RGB
    EXPECT_EQ(doppelwort(wmf, k + 20), 24u);
    // The first row stored is the picture's bottom row, blue-green-red.
    for (int zeile = 0; zeile < 2; ++zeile)
        for (int x = 0; x < 3; ++x) {
            const QColor c = bild.pixelColor(x, 1 - zeile);
            const qsizetype b = k + 40 + zeile * 12 + x * 3;
            EXPECT_EQ(uchar(wmf[b]), c.blue());
            EXPECT_EQ(uchar(wmf[b + 1]), c.green());
            EXPECT_EQ(uchar(wmf[b + 2]), c.red());
        }
    // The largest record is the picture's, and the records fill the file.
    EXPECT_EQ(doppelwort(wmf, 22 + 12), dibs[0].worte);
    const std::vector<Satzlage> alle = saetze(wmf);
    ASSERT_FALSE(alle.empty());
    EXPECT_EQ(alle.back().funktion, 0);
    EXPECT_EQ(alle.back().pos + 6, wmf.size());
}

// Pictures come back from libwmf at their place, in their size and colours.
TEST_F(Metafileschreibertest, BilderZeigtLibwmfAnIhremPlatz)
{
    if (!QFile::exists(wmf2gdprogramm))
        GTEST_SKIP() << "wmf2gd fehlt (libwmf-bin)";
    constexpr int B = 400, H = 300;
    const QRgb rot = 0xFF0000, gruen = 0x00FF00, blau = 0x0000FF, gelb = 0xFFFF00, weiss = 0xFFFFFF,
               schwarz = 0x000000;
    struct Punktfarbe
    {
        int x, y;
        QRgb farbe;
    };
    // The picture into 50, 40 .. 250, 140 unless said otherwise; the area
    // below is black.
    const auto quadranten = [&](int l, int o, int r, int u) {
        const int mx = (l + r) / 2, my = (o + u) / 2;
        return std::vector<Punktfarbe>{{(l + mx) / 2, (o + my) / 2, rot},   {(mx + r) / 2, (o + my) / 2, gruen},
                                       {(l + mx) / 2, (my + u) / 2, blau},  {(mx + r) / 2, (my + u) / 2, gelb},
                                       {l - 15, my, schwarz},               {r + 15, my, schwarz},
                                       {mx, o - 15, schwarz},               {mx, u + 15, schwarz}};
    };
    QImage mitalpha = viertelbild(QImage::Format_ARGB32);
    for (int y = 0; y < 10; ++y)
        for (int x = 20; x < 40; ++x)
            mitalpha.setPixel(x, y, 0x0000FF00u); // green, fully transparent
    for (int y = 10; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            mitalpha.setPixel(x, y, 0x800000FFu); // blue, half transparent
    QImage kachel(20, 20, QImage::Format_RGB32);
    kachel.fill(QColor(255, 0, 0));
    for (int y = 0; y < 20; ++y)
        for (int x = 10; x < 20; ++x)
            kachel.setPixel(x, y, 0xFF0000FFu);
    const struct
    {
        const char *name;
        Malen malen;
        std::vector<Punktfarbe> punkte;
    } faelle[] = {
        {"24 Bit", [](QPainter &p) { p.drawImage(QRectF(50, 40, 200, 100), viertelbild()); },
         quadranten(50, 40, 250, 140)},
        {"32 Bit, Durchsichtiges auf Weiss",
         [&mitalpha](QPainter &p) { p.drawImage(QRectF(50, 40, 200, 100), mitalpha); },
         {{100, 65, rot}, {200, 65, weiss}, {100, 115, 0x7F7FFF}, {200, 115, gelb}, {30, 90, schwarz}}},
        {"Pixmap", [](QPainter &p) { p.drawPixmap(QRectF(50, 40, 200, 100), QPixmap::fromImage(viertelbild()), QRectF(0, 0, 40, 20)); },
         quadranten(50, 40, 250, 140)},
        {"Ausschnitt: die rechte Haelfte",
         [](QPainter &p) { p.drawImage(QRectF(50, 40, 200, 100), viertelbild(), QRectF(20, 0, 20, 20)); },
         {{150, 65, gruen}, {150, 115, gelb}, {60, 65, gruen}, {240, 115, gelb}, {265, 90, schwarz}}},
        {"gespiegelt",
         [](QPainter &p) {
             p.translate(300, 0);
             p.scale(-1, 1);
             p.drawImage(QRectF(50, 40, 200, 100), viertelbild());
         },
         {{100, 65, gruen}, {200, 65, rot}, {100, 115, gelb}, {200, 115, blau}, {30, 90, schwarz}, {270, 90, schwarz}}},
        {"vergroessert ueber den 16-Bit-Bereich",
         [](QPainter &p) {
             QImage vier(2, 2, QImage::Format_RGB32);
             vier.setPixel(0, 0, 0xFFFF0000u);
             vier.setPixel(1, 0, 0xFF00FF00u);
             vier.setPixel(0, 1, 0xFF0000FFu);
             vier.setPixel(1, 1, 0xFFFFFF00u);
             p.drawImage(QRectF(200 - 1e6, 150 - 1e6, 2e6, 2e6), vier);
         },
         {{100, 75, rot}, {300, 75, gruen}, {100, 225, blau}, {300, 225, gelb}}},
        // One row of pixels, one column of pixels (libwmf blends the
        // pixels far across their borders: the points lie away from them).
        {"eine Zeile, eine Spalte",
         [](QPainter &p) {
             QImage zeile(4, 1, QImage::Format_RGB32);
             zeile.fill(QColor(255, 0, 0));
             zeile.setPixel(2, 0, 0xFF0000FFu);
             zeile.setPixel(3, 0, 0xFF0000FFu);
             p.drawImage(QRectF(50, 40, 200, 40), zeile);
             QImage spalte(1, 4, QImage::Format_RGB32);
             spalte.fill(QColor(255, 0, 0));
             spalte.setPixel(0, 2, 0xFF0000FFu);
             spalte.setPixel(0, 3, 0xFF0000FFu);
             p.drawImage(QRectF(300, 40, 40, 200), spalte);
         },
         {{60, 60, rot}, {70, 60, rot}, {235, 60, blau}, {320, 50, rot}, {320, 70, rot}, {320, 235, blau},
          {150, 90, schwarz}, {320, 250, schwarz}}},
        // Turned by 90 degrees about the picture's centre 150, 150: the
        // red quadrant lies top right.
        {"gedreht 90 Grad",
         [](QPainter &p) {
             p.translate(150, 150);
             p.rotate(90);
             p.drawImage(QRectF(-100, -50, 200, 100), viertelbild());
         },
         {{175, 100, rot}, {175, 200, gruen}, {125, 100, blau}, {125, 200, gelb}, {85, 150, schwarz}, {215, 150, schwarz}}},
        // Turned by 45 degrees: the corners of the bounding box keep the
        // black below.
        {"gedreht 45 Grad",
         [](QPainter &p) {
             p.translate(200, 150);
             p.rotate(45);
             p.drawImage(QRectF(-80, -80, 160, 160), viertelbild(), QRectF(0, 0, 20, 10));
         },
         {{200, 150, rot}, {200, 60, rot}, {130, 150, rot}, {100, 60, schwarz}, {300, 240, schwarz},
          {100, 240, schwarz}, {300, 60, schwarz}}},
        // Tiles of 10 red and 10 blue columns from 50 on, starting with
        // the tile's blue half; below, tiles from -95 on that the frame's
        // edge cuts.
        {"gekachelt",
         [&kachel](QPainter &p) {
             p.drawTiledPixmap(QRectF(50, 40, 200, 100), QPixmap::fromImage(kachel), QPointF(10, 0));
             p.drawTiledPixmap(QRectF(-95, 200, 200, 50), QPixmap::fromImage(kachel));
         },
         {{55, 90, blau}, {65, 90, rot}, {75, 90, blau}, {245, 90, rot}, {235, 90, blau}, {155, 50, blau},
          {155, 135, blau}, {155, 30, schwarz}, {155, 150, schwarz}, {10, 225, rot}, {20, 225, blau},
          {80, 225, blau}, {90, 225, rot}, {115, 225, schwarz}}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QByteArray wmf = aufzeichnen(B, H, [&](QPainter &p) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            p.drawRect(QRectF(10, 10, B - 20, H - 20));
            rahmenmarken(p, B, H);
            fall.malen(p);
        });
        EXPECT_FALSE(dibsaetze(wmf).empty());
        const std::optional<QImage> bild = wmfvonlibwmf(wmf, B, H);
        ASSERT_TRUE(bild);
        ASSERT_EQ(bild->size(), QSize(B, H));
        for (const Punktfarbe &p : fall.punkte) {
            const QRgb ist = bild->pixel(p.x, p.y);
            const int abstand = std::abs(qRed(ist) - qRed(p.farbe)) + std::abs(qGreen(ist) - qGreen(p.farbe)) +
                                std::abs(qBlue(ist) - qBlue(p.farbe));
            EXPECT_LE(abstand, 24) << p.x << ", " << p.y << ": " << std::hex << (ist & 0xFFFFFF) << " statt "
                                   << p.farbe;
        }
    }
}

// Only the part inside the frame is written, and a turned picture as the
// runs of rows it covers, never the whole bounding box.
TEST_F(Metafileschreibertest, BildsaetzeBleibenImRahmen)
{
    const QByteArray wmf = aufzeichnen(400, 300, [](QPainter &p) {
        p.drawImage(QRectF(-1000, -1000, 1200, 1100), viertelbild());
        p.translate(200, 150);
        p.rotate(30);
        p.drawImage(QRectF(-50, -50, 100, 100), viertelbild());
    });
    const std::vector<Satzlage> dibs = dibsaetze(wmf);
    ASSERT_GE(dibs.size(), 2u);
    int64_t gedreht = 0;
    for (const Satzlage &s : dibs) {
        const int16_t h = int16_t(wort(wmf, s.pos + 20)), w = int16_t(wort(wmf, s.pos + 22));
        const int16_t y = int16_t(wort(wmf, s.pos + 24)), x = int16_t(wort(wmf, s.pos + 26));
        // Less than one pixel of the first picture beyond the frame.
        EXPECT_GT(x, -30);
        EXPECT_GT(y, -55);
        EXPECT_GT(w, 0);
        EXPECT_GT(h, 0);
        EXPECT_LE(x + w, 400);
        EXPECT_LE(y + h, 300);
        if (&s != &dibs.front())
            gedreht += int64_t(w) * h;
    }
    // The first record: the visible part of the first picture, which ends
    // at 200, 100, in the pixels that show.
    const int16_t x = int16_t(wort(wmf, dibs[0].pos + 26)), y = int16_t(wort(wmf, dibs[0].pos + 24));
    EXPECT_EQ(x + int16_t(wort(wmf, dibs[0].pos + 22)), 200);
    EXPECT_EQ(y + int16_t(wort(wmf, dibs[0].pos + 20)), 100);
    EXPECT_EQ(wort(wmf, dibs[0].pos + 14), 7); // of 40 columns
    EXPECT_EQ(wort(wmf, dibs[0].pos + 12), 2); // of 20 rows
    // The turned square covers its own area (10,000 units), not its
    // bounding box (about 18,660).
    EXPECT_NEAR(double(gedreht), 10000.0, 600.0);
}

// Pictures beyond the bound of one picture are written smaller in the same
// place; beyond the bound of all pictures they are left out, and counted.
TEST_F(Metafileschreibertest, GrosseBilderWerdenBegrenzt)
{
    QImage gross(300, 200, QImage::Format_RGB32);
    gross.fill(QColor(0, 128, 255));
    Metafileschreiber schreiber(400, 300);
    schreiber.bildgrenzensetzen(10000, 100000);
    {
        QPainter p(&schreiber);
        p.drawImage(QRectF(50, 50, 300, 200), gross);
        for (int i = 0; i < 4; ++i)
            p.drawImage(QRectF(20 * i, 0, 100, 100), gross.copy(0, 0, 100, 100));
    }
    const QByteArray wmf = schreiber.metafile();
    const std::vector<Satzlage> dibs = dibsaetze(wmf);
    // The large one, then three of the four 30,040-byte pictures.
    ASSERT_EQ(dibs.size(), 3u);
    const qsizetype k = dibs[0].pos + 28;
    EXPECT_LE(int64_t(doppelwort(wmf, k + 4)) * doppelwort(wmf, k + 8), 10000);
    EXPECT_NEAR(double(doppelwort(wmf, k + 4)) / doppelwort(wmf, k + 8), 1.5, 0.05);
    EXPECT_EQ(wort(wmf, dibs[0].pos + 22), 300);
    EXPECT_EQ(wort(wmf, dibs[0].pos + 20), 200);
    EXPECT_EQ(schreiber.bilder().verkleinert, 1);
    EXPECT_EQ(schreiber.bilder().ausgelassen, 2);
}

} // namespace metafileschreiber_test
