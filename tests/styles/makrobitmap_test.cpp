// The macro's picture placing: the file decoded by its extension, the
// object's corners from the top-left corner and the size, a PNG's alpha as
// the mask, and nothing placed for SVG, other extensions or damaged files.
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "gemeinsam/zeichnungsbau.h"
#include "kernel/speicher/bildobjekte.h"
#include "kernel/speicher/objekterzeugung.h"
#include "platform/gifschreiber.h"
#include "styles/makrobitmap.h"

namespace makrobitmap_test {

// Hands makrobitmap files written into a temporary folder and checks what it leaves in the shared
// drawing state: object count, type, corners, mask, undo step, function number and busy counter.
// One fixture helper fills a small picture, the other writes it under a name whose extension
// selects the format. The first and last test expect the same end state, function 100 and counter
// 0, whether an object was placed or not.
class Makrobitmap : public Zeichnungstest
{
protected:
    QTemporaryDir ordner;
    QString datei(const QString &name) const { return ordner.filePath(name); }
    QString bildschreiben(const QString &name, const QImage &bild) const
    {
        const QString pfad = datei(name);
        if (name.endsWith(QLatin1String(".gif"))) {
            // Qt writes no GIF.
            QFile f(pfad);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            // The file object closes at the end of this block, so the bytes are on disk before the
            // path is returned.
            f.write(gifkodieren(bild));
        } else {
            EXPECT_TRUE(bild.save(pfad));
        }
        return pfad;
    }
    static QImage bild(bool alpha)
    {
        QImage b(8, 4, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        // The alpha of 64 is the value that the mask test later reads back.
        b.fill(qRgba(200, 10, 10, alpha ? 64 : 255));
        return b;
    }
};

TEST_F(Makrobitmap, BilderJederArtMitIhrenEcken)
{
    global.zoomfaktor = 0.5; // the corners are drawing units whatever the zoom
    for (const char *name : {"a.png", "b.BMP", "c.jpg", "d.jpeg", "e.gif"}) {
        SCOPED_TRACE(name);
        // A fresh store for each picture makes its object number 1 again, which the checks below
        // rely on.
        speicher = TObjektspeicher{};
        systemkerninitialisieren();
        speicher.undoschritt = 1;
        global.funktion = 300;
        const int8_t schritt = speicher.undoschritt;
        makrobitmap(bildschreiben(QString::fromLatin1(name), bild(false)), 10, 20, 30, 40);
        ASSERT_EQ(speicher.objektanzahl, 1);
        EXPECT_EQ(speicher.objekttyp[1], 16);
        // Top left is (10, 20), top right is 10 + 30 = 40 across, bottom left is 20 + 40 = 60
        // down.
        EXPECT_EQ(Zeichnungsbau::koordinaten(1), (std::vector<double>{10, 20, 40, 20, 10, 60}));
        EXPECT_EQ(speicher.undoschritt, schritt + 1);
        EXPECT_EQ(global.funktion, 100);
        EXPECT_EQ(speicher.beschaeftigt, 0);
        EXPECT_FALSE(alphamaskepruefen(1));
    }
}

TEST_F(Makrobitmap, PngMitAlphaBringtSeineMaske)
{
    makrobitmap(bildschreiben(QStringLiteral("alpha.png"), bild(true)), 0, 0, 8, 4);
    ASSERT_EQ(speicher.objektanzahl, 1);
    ASSERT_TRUE(alphamaskepruefen(1));
    QImage maske;
    ASSERT_TRUE(alphamaskelesen(1, maske));
    EXPECT_EQ(maske.size(), QSize(8, 4));
    // The mask holds the alpha as a grey value, so red is 64 here and not the picture's own 200.
    EXPECT_EQ(qRed(maske.pixel(3, 2)), 64);
}

TEST_F(Makrobitmap, NichtsFuerSvgAndereEndungenUndDefekteDateien)
{
    QFile svg(datei(QStringLiteral("x.svg")));
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    svg.write("<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>");
    svg.close();
    QFile kaputt(datei(QStringLiteral("kaputt.png")));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    // The signature is that of a real PNG but no chunk follows, so only decoding can reveal the
    // damage.
    kaputt.write("\x89PNG\r\n\x1a\n kein Bild");
    kaputt.close();
    global.funktion = 300;
    for (const QString &name : {datei(QStringLiteral("x.svg")), bildschreiben(QStringLiteral("t.tif"), bild(false)),
                                datei(QStringLiteral("kaputt.png")), datei(QStringLiteral("fehlt.png")), QString()}) {
        makrobitmap(name, 0, 0, 10, 10);
        EXPECT_EQ(speicher.objektanzahl, 0) << name.toStdString();
        EXPECT_EQ(global.funktion, 100);
        EXPECT_EQ(speicher.beschaeftigt, 0);
    }
}

} // namespace makrobitmap_test
