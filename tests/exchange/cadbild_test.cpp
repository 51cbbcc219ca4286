// The CAD drawing as one picture: the frame holds what the figures cover
// (arcs by their true extents), the metafile played back fills its frame,
// and hostile angles, radii, heights and extents give a picture or a German
// message, never a hang, an allocation the file sizes or an abort.
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <cmath>
#include <numbers>

#include "exchange/cadbild.h"
#include "exchange/cadhilfen.h"
#include "exchange/cadimport.h"
#include "exchange/cadmodell.h"
#include "platform/leinwandbild.h"
#include "platform/pixelrechteck.h"
#include "render/metafilespieler.h"

namespace cadbildtest {

// A DXF file of an ENTITIES section alone (the DXF text format's smallest form).
QByteArray dxf(const QByteArray &eintraege) { return "0\nSECTION\n2\nENTITIES\n" + eintraege + "0\nENDSEC\n0\nEOF\n"; }

const QByteArray linie = "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n100\n21\n50\n";

class Cadbild : public Importtest
{
protected:
    QString fehler;

    std::optional<QByteArray> bild(const QString &datei)
    {
        CadZeichnung z;
        fehler.clear();
        if (!cadzeichnungladen(datei, z, fehler))
            return std::nullopt;
        return cadalsmetafile(z, 0, fehler);
    }
    std::optional<QByteArray> bildaus(const QByteArray &daten)
    {
        return bild(bytesschreiben(QStringLiteral("zeichnung.dxf"), daten));
    }
    static QSize rahmen(const QByteArray &metafile)
    {
        const std::optional<Metafilekopf> k = metafilekopflesen(metafile);
        if (!k)
            return {};
        return {k->rechts - k->links, k->unten - k->oben};
    }
};

// The box of the pixels that are not white.
QRect tinte(const QImage &bild)
{
    QRect r;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if ((bild.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu)
                r |= QRect(x, y, 1, 1);
    return r;
}

// Arcs count by their true extents: the frame has the proportion of what
// is drawn (an arc taken as its whole circle gave an empty band), and the
// metafile played back through our player fills its frame to every edge.
TEST_F(Cadbild, TheFrameHoldsArcsByTheirTrueExtents)
{
    struct Fall
    {
        const char *fixture;
        int breite, hoehe; // the frame
    };
    const double viertel = 32000 * (10 - 10 * std::sqrt(0.5)) / (20 * std::sqrt(0.5));
    for (const Fall &f : std::vector<Fall>{{"halbkreis", 32000, 16000},
                                           {"viertelbogen", 32000, int(std::ceil(viertel))},
                                           {"ellipsenbogen", 32000, 8000},
                                           {"gestreckterbogen", 8000, 32000}}) {
        SCOPED_TRACE(f.fixture);
        const std::optional<QByteArray> m =
            bild(dxfschreiben(QString::fromLatin1(f.fixture), QString::fromLatin1(f.fixture) + ".dxf"));
        ASSERT_TRUE(m) << fehler.toStdString();
        const QSize r = rahmen(*m);
        EXPECT_NEAR(r.width(), f.breite, 2);
        EXPECT_NEAR(r.height(), f.hoehe, 2);

        QImage abbild(r.width() / 50, r.height() / 50, QImage::Format_RGB32);
        abbild.fill(Qt::white);
        Leinwandbild leinwand(&abbild);
        ASSERT_TRUE(metafileabspielen(leinwand, *m, Pixelrechteck{0, 0, abbild.width(), abbild.height()}));
        const QRect t = tinte(abbild);
        const int rand = 2;
        EXPECT_LE(t.left(), rand);
        EXPECT_LE(t.top(), rand);
        EXPECT_GE(t.right(), abbild.width() - 1 - rand);
        EXPECT_GE(t.bottom(), abbild.height() - 1 - rand);
    }
}

// Hostile numbers in small files: each gives a picture of bounded size or a
// German message. Before, a start angle of 1e18 hung the sampling, an end
// angle of 1e10 asked for tens of gigabytes, and heights or extents beyond
// the integer range were converted unchecked.
TEST_F(Cadbild, HostileNumbersGiveAPictureOrAMessage)
{
    struct Fall
    {
        const char *name;
        QByteArray eintraege;
        bool bild; // a picture is expected (else a message)
    };
    const std::vector<Fall> faelle{
        {"arc start 1e18", "0\nARC\n8\n0\n10\n0\n20\n0\n40\n10\n50\n1e18\n51\n90\n", true},
        {"arc end 1e10", "0\nARC\n8\n0\n10\n0\n20\n0\n40\n10\n50\n0\n51\n1e10\n", true},
        {"arc end -1e300", "0\nARC\n8\n0\n10\n0\n20\n0\n40\n10\n50\n0\n51\n-1e300\n", true},
        {"ellipse end 1e10", "0\nELLIPSE\n8\n0\n10\n0\n20\n0\n11\n20\n21\n0\n40\n0.5\n41\n0\n42\n1e10\n", true},
        {"ellipse start 1e18", "0\nELLIPSE\n8\n0\n10\n0\n20\n0\n11\n20\n21\n0\n40\n0.5\n41\n1e18\n42\n1\n", true},
        {"ellipse ratio 1e300", "0\nELLIPSE\n8\n0\n10\n0\n20\n0\n11\n20\n21\n0\n40\n1e300\n41\n0\n42\n1\n" + linie,
         true},
        {"circle radius 1e300", "0\nCIRCLE\n8\n0\n10\n0\n20\n0\n40\n1e300\n" + linie, true},
        {"circle radius 1e308", "0\nCIRCLE\n8\n0\n10\n0\n20\n0\n40\n1e308\n", false},
        {"bulge 1e300", "0\nLWPOLYLINE\n8\n0\n90\n2\n70\n0\n10\n0\n20\n0\n42\n1e300\n10\n1\n20\n0\n", true},
        {"text height 1e300", "0\nTEXT\n8\n0\n10\n0\n20\n0\n40\n1e300\n1\nA\n" + linie, true},
        {"text rotation 1e300", "0\nTEXT\n8\n0\n10\n0\n20\n0\n40\n5\n50\n1e300\n1\nA\n" + linie, true},
        {"line of length 1e-310", "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1e-310\n21\n0\n", false},
        {"line from -1e308 to 1e308", "0\nLINE\n8\n0\n10\n-1e308\n20\n0\n11\n1e308\n21\n0\n", false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        const std::optional<QByteArray> m = bildaus(dxf(f.eintraege));
        if (!f.bild) {
            EXPECT_FALSE(m);
            EXPECT_FALSE(fehler.isEmpty());
            continue;
        }
        ASSERT_TRUE(m) << fehler.toStdString();
        const QSize r = rahmen(*m);
        EXPECT_GE(r.width(), 1);
        EXPECT_LE(std::max(r.width(), r.height()), cadbildrahmen);
        EXPECT_LT(m->size(), 1 << 20);
    }
}

// The arc's angles are brought into one turn: a start of 1e18 degrees is
// 280 (1e18 = 2777777777777777 * 360 + 280), so the arc runs from 280 over
// 0 to 90 degrees: x from 0 to r, y from r sin 280° to r.
TEST_F(Cadbild, AHugeStartAngleIsTakenWithinOneTurn)
{
    const std::optional<QByteArray> m = bildaus(dxf("0\nARC\n8\n0\n10\n0\n20\n0\n40\n10\n50\n1e18\n51\n90\n"));
    ASSERT_TRUE(m) << fehler.toStdString();
    const double hoehe = 10 - 10 * std::sin(280 * std::numbers::pi / 180);
    const QSize r = rahmen(*m);
    EXPECT_NEAR(r.width(), std::ceil(32000 * 10 / hoehe), 2);
    EXPECT_EQ(r.height(), 32000);
}

// A picture that would hold more points than the bound gets a message
// instead of a metafile of hundreds of megabytes.
TEST_F(Cadbild, TooManyPointsGiveAMessage)
{
    const std::optional<QByteArray> m = bild(dxfschreiben(QStringLiteral("vielekreise"), QStringLiteral("viele.dxf")));
    EXPECT_FALSE(m);
    EXPECT_EQ(fehler, QStringLiteral("Die Zeichnung ist zu groß, um als Bild importiert zu werden."));
}

// An independent reader, libwmf's wmf2svg, draws the half circle's metafile
// into the whole frame as well: the picture is twice as wide as high and its
// polylines reach every edge.
TEST_F(Cadbild, AnIndependentReaderDrawsTheArcIntoTheWholeFrame)
{
    const QString wmf2svg = QStringLiteral("/usr/bin/wmf2svg");
    if (!QFile::exists(wmf2svg))
        GTEST_SKIP() << "wmf2svg fehlt (libwmf-bin)";
    const std::optional<QByteArray> m = bild(dxfschreiben(QStringLiteral("halbkreis"), QStringLiteral("h.dxf")));
    ASSERT_TRUE(m) << fehler.toStdString();
    const QString svg = pfad(QStringLiteral("h.svg"));
    ASSERT_EQ(QProcess::execute(wmf2svg, {QStringLiteral("-o"), svg, bytesschreiben(QStringLiteral("h.wmf"), *m)}), 0);
    QFile datei(svg);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(datei.readAll());
    const QRegularExpressionMatch groesse =
        QRegularExpression(QStringLiteral("<svg width=\"([0-9.]+)\" height=\"([0-9.]+)\"")).match(text);
    ASSERT_TRUE(groesse.hasMatch()) << text.toStdString();
    const double breite = groesse.captured(1).toDouble(), hoehe = groesse.captured(2).toDouble();
    EXPECT_NEAR(breite, 2 * hoehe, 0.01 * breite);
    double xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300;
    QRegularExpressionMatchIterator punkte =
        QRegularExpression(QStringLiteral("(-?[0-9.]+),(-?[0-9.]+)")).globalMatch(text);
    ASSERT_TRUE(punkte.hasNext()) << text.toStdString();
    while (punkte.hasNext()) {
        const QRegularExpressionMatch p = punkte.next();
        xmin = std::min(xmin, p.captured(1).toDouble());
        xmax = std::max(xmax, p.captured(1).toDouble());
        ymin = std::min(ymin, p.captured(2).toDouble());
        ymax = std::max(ymax, p.captured(2).toDouble());
    }
    EXPECT_NEAR(xmin, 0, 0.01 * breite);
    EXPECT_NEAR(xmax, breite, 0.01 * breite);
    EXPECT_NEAR(ymin, 0, 0.01 * hoehe);
    EXPECT_NEAR(ymax, hoehe, 0.01 * hoehe);
}

} // namespace cadbildtest
