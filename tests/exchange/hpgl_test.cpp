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


TEST(Hpgl, HostileNumbersAreRangeCheckedBeforeTheyBecomeIntegers)
{
    const QByteArray riesig(400, '9');
    struct Fall
    {
        const char *name;
        QByteArray hpgl;
        std::function<void(const CadZeichnung &)> pruefen;
    };
    auto stiftebene = [](const char *name) {
        return [name](const CadZeichnung &z) {
            ASSERT_FALSE(z.modell.empty());
            EXPECT_EQ(z.ebenen[size_t(z.modell.back().ebene)].name, QString::fromLatin1(name));
        };
    };
    auto durchgezogen = [](const CadZeichnung &z) {
        ASSERT_FALSE(z.modell.empty());
        EXPECT_EQ(z.modell.back().linientyp, cadtypvonebene);
    };
    auto linien = [](size_t n) {
        return [n](const CadZeichnung &z) { EXPECT_EQ(arten(z.modell, CadArt::Linie).size(), n); };
    };
    const std::vector<Fall> faelle = {
        {"SP gross", "IN;SP999999999999;PD400,0;", stiftebene("Stift 255")},
        {"SP negativ", "IN;SP-999999999999;PD400,0;", stiftebene("Stift 0")},
        {"SP ueber jeden Bereich", "IN;SP2;SP" + riesig + ";PD400,0;", stiftebene("Stift 2")},
        {"LT gross", "IN;LT999999999999;PD400,0;", durchgezogen},
        {"LT unter int", "IN;LT-3000000000;PD400,0;", durchgezogen},
        {"PE Stift gross", "IN;PE:" + kodiert(1ll << 35) + kodiert(400) + kodiert(0) + ";", stiftebene("Stift 255")},
        {"PE Bruchbits", "IN;PE>" + kodiert(1000000) + kodiert(400) + kodiert(0) + kodiert(0) + kodiert(400) + ";",
         linien(2)},
        {"PE lange Zahl", "IN;PE" + QByteArray(300, '?') + kodiert(1) + kodiert(400) + kodiert(0) + ";", linien(1)},
        {"CI winzige Sehne", "IN;PA1000,1000;CI400,0.0000001;",
         [](const CadZeichnung &z) { EXPECT_EQ(arten(z.modell, CadArt::Kreis).size(), 1u); }},
        {"AA riesiger Winkel", "IN;PU400,0;PD;AA0,0,999999999999;",
         [](const CadZeichnung &z) { EXPECT_EQ(arten(z.modell, CadArt::Kreis).size(), 1u); }},
        {"AT auf einem Punkt", "IN;PU0,0;PD;AT0,0,0,0;PD400,0;", linien(1)},
        {"winziger Punktfaktor", "IN;SC0,0.000000000001,0,0.000000000001,2;PD999999999999,0;", linien(1)},
        {"P1 gleich P2", "IN;IP0,0,0,0;SC0,100,0,100;PD100,100;", linien(1)},
        {"PW ausser Bereich", "IN;PW-1;PW99999999999;PW0.5,99999999999;PD400,0;",
         [](const CadZeichnung &z) { EXPECT_EQ(z.modell.back().staerke, cadstaerkevonebene); }},
        {"Schrift ohne Groesse", "IN;SI0,0;DI0,0;LO99999999999;LBX\x03",
         [](const CadZeichnung &z) {
             const auto t = arten(z.modell, CadArt::Text);
             ASSERT_EQ(t.size(), 1u);
             EXPECT_NEAR(t[0]->z().hoehe, 2.7, 1e-9);
             EXPECT_EQ(t[0]->z().drehwinkel, 0.0);
             EXPECT_EQ(t[0]->z().ausrichtungh, 0);
         }},
        {"Zahl mit zwei Punkten", "IN;PD1.2.3,5;PD400,0;", linien(1)},
        {"Zeichenschritt weit", "IN;CP99999999999,99999999999;LBX\x03",
         [](const CadZeichnung &z) { EXPECT_EQ(arten(z.modell, CadArt::Text).size(), 1u); }},
        {"Gerätesteuerung ohne Ende", "\x1b.I" + QByteArray(1000, ';') + "IN;PD400,0;", linien(1)},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        f.pruefen(lesen(f.hpgl));
    }
}


} // namespace hpgltest
