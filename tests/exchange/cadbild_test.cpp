// The CAD drawing as one picture: hostile angles, radii, heights and
// extents give a picture or a German message, never a hang, an allocation
// the file sizes or an abort.
#include <cmath>

#include "exchange/cadbild.h"
#include "exchange/cadhilfen.h"
#include "exchange/cadimport.h"
#include "exchange/cadmodell.h"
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

// A picture that would hold more points than the bound gets a message
// instead of a metafile of hundreds of megabytes.
TEST_F(Cadbild, TooManyPointsGiveAMessage)
{
    const std::optional<QByteArray> m = bild(dxfschreiben(QStringLiteral("vielekreise"), QStringLiteral("viele.dxf")));
    EXPECT_FALSE(m);
    EXPECT_EQ(fehler, QStringLiteral("Die Zeichnung ist zu groß, um als Bild importiert zu werden."));
}

} // namespace cadbildtest
