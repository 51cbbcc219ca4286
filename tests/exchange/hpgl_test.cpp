// The plot-file reader: HP-GL/2 files built here from the language's public
// description, read into the entity model (positions in millimetres, y
// upward) and, where the size in the drawing matters, through the import.
#include <cmath>

#include "exchange/cadhilfen.h"
#include "exchange/cadimport.h"
#include "exchange/hpgllesen.h"

namespace hpgltest {

CadZeichnung lesen(const QByteArray &daten)
{
    CadZeichnung z;
    QString fehler;
    EXPECT_TRUE(hpgllesen(daten, z, fehler)) << fehler.toStdString();
    return z;
}

std::vector<const CadEintrag *> arten(const std::vector<CadEintrag> &liste, CadArt art)
{
    std::vector<const CadEintrag *> r;
    for (const CadEintrag &e : liste)
        if (e.art == art)
            r.push_back(&e);
    return r;
}

void punktgleich(const CadPunkt &p, double x, double y, const char *was)
{
    EXPECT_NEAR(p.x, x, 1e-6) << was;
    EXPECT_NEAR(p.y, y, 1e-6) << was;
}

// The first line of the model, from and to.
void linie(const CadZeichnung &z, double x1, double y1, double x2, double y2)
{
    const auto l = arten(z.modell, CadArt::Linie);
    ASSERT_FALSE(l.empty());
    punktgleich(l.front()->punkte[0], x1, y1, "Anfang");
    punktgleich(l.front()->punkte[1], x2, y2, "Ende");
}

// Base-64 encoded number of an encoded polyline.
QByteArray kodiert(long long v)
{
    long long rest = v < 0 ? (-v) * 2 + 1 : v * 2;
    QByteArray r;
    while (rest >= 64) {
        r += char(63 + rest % 64);
        rest /= 64;
    }
    r += char(191 + rest);
    return r;
}

TEST(Hpgl, DeviceControlAndJobLanguageLeadIntoTheDrawing)
{
    const std::vector<std::pair<const char *, QByteArray>> faelle = {
        // A plotter driver's device control before and after HP-GL/2.
        {"ESC.(", "\x1b.(;\x1b.I81;;17:\x1b.N;19:\x1b.M500:IN;SP1;PU0,0;PD4000,0;PU;SP0;\x1b.)"},
        {"ESC.( ohne Parameter", "\x1b.(\x1b.@;0:IN;PU0,0;PD4000,0;\x1b.Z"},
        // Job language choosing HP-GL/2, or PCL that enters it.
        {"PJL HPGL2", "\x1b%-12345X@PJL JOB\r\n@PJL ENTER LANGUAGE = HPGL2\r\nIN;PU0,0;PD4000,0;\x1b%-12345X"},
        {"PJL PCL", "\x1b%-12345X@PJL ENTER LANGUAGE=PCL\r\n\x1b" "E\x1b%1BIN;PU0,0;PD4000,0;\x1b%0A\x1b" "E"},
        {"PCL mit Muster", "\x1b" "E\x1b*c3W" "PD9\x1b%1BIN;PU0,0;PD4000,0;\x1b%0A"},
    };
    for (const auto &[name, daten] : faelle) {
        SCOPED_TRACE(name);
        const CadZeichnung z = lesen(daten);
        EXPECT_EQ(arten(z.modell, CadArt::Linie).size(), 1u);
        linie(z, 0, 0, 100, 0);
    }
}


} // namespace hpgltest
