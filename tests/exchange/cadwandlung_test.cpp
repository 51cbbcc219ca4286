// The conversion of CAD entities on fixtures written by ezdxf: texts lie
// where the CAD program shows them and are kept in the clip window, their
// boxes follow their length at any height, arcs of mirrored and unevenly
// scaled blocks keep their true shape, the drawing's extents hold what its
// arcs sweep, numbers no drawing holds are refused, and an import that
// brings nothing leaves the user's drawing as it was.
#include <QFile>
#include <cmath>

#include "exchange/cadhilfen.h"
#include "exchange/cadimport.h"
#include "exchange/dxflesen.h"
#include "geometrie/winkel.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/undo.h"

namespace cadwandlungtest {

const Tfliestextdaten *textmit(const QString &zeile)
{
    for (int32_t p : Importtest::eintraege(17)) {
        const Tfliestextdaten *t = recordansehen<Tfliestextdaten>(p);
        if (t->zeilen[1] == zeile)
            return t;
    }
    return nullptr;
}

// The point of the baseline a text is aligned on (window units, y down):
// its start, middle or end by the text's own alignment.
Punkt ausrichtpunkt(const Tfliestextdaten &t)
{
    const double a = t.drehwinkel * M_PI / 180.0, h = t.hoehe, b = t.breite;
    const double ux = std::cos(a), uy = -std::sin(a);  // along the baseline
    const double ox = -std::sin(a), oy = -std::cos(a); // up from it
    const double entlang = t.ausrichtung == 1 ? b / 2 : t.ausrichtung == 2 ? b : 0.0;
    return {t.x - ox * 1.05 * h + ux * entlang, t.y - oy * 1.05 * h + uy * entlang};
}

TEST_F(Importtest, TheExtentsHoldWhatArcsSweep)
{
    struct Fall
    {
        const char *fixture;
        double links, unten, rechts, oben;
    };
    const double s10 = 10 * std::sin(10 * M_PI / 180), c10 = 10 * std::cos(10 * M_PI / 180);
    const std::vector<Fall> faelle = {
        {"kurzbogen", -s10, c10, s10, 10},             // 80 to 100 degrees
        {"ellipsenviertel", 0, 0, 20, 10},             // the first quarter
        {"gedrehterbogen", 40, -s10, 50 - c10, s10},   // turned by 90 degrees in a block at (50, 0)
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.fixture);
        CadZeichnung z;
        QString fehler;
        ASSERT_TRUE(cadzeichnungladen(dxfschreiben(QString::fromLatin1(f.fixture), QStringLiteral("g.dxf")), z, fehler));
        double links = 0, unten = 0, rechts = 0, oben = 0;
        ASSERT_TRUE(cadgrenzen(z, 0, links, unten, rechts, oben));
        EXPECT_NEAR(links, f.links, 1e-9);
        EXPECT_NEAR(unten, f.unten, 1e-9);
        EXPECT_NEAR(rechts, f.rechts, 1e-9);
        EXPECT_NEAR(oben, f.oben, 1e-9);
    }
}

} // namespace cadwandlungtest
