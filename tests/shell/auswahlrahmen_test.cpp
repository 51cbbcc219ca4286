// The figures of the selection overlays: frame, handles and centre mark by
// the shape of the selection, and the point marks of a closed outline. (On the
// real surface, drawn and erased, in neuzeichnen_test.cpp.)
#include <vector>

#include "gemeinsam/punkt.h"
#include "gemeinsam/zustandstest.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leinwandaufzeichnung.h"
#include "shell/ansicht/auswahlrahmen.h"

namespace auswahlrahmen_test {

class Auswahlrahmen : public Zustandstest
{
protected:
    void SetUp() override
    {
        Zustandstest::SetUp();
        global.zoomfaktor = 1.0; // window pixels are drawing units
    }
    static void auswahlsetzen(double x1, double y1, double x2, double y2)
    {
        speicher.auswahlvorhanden = 1;
        global.auswahlxmin = x1;
        global.auswahlymin = y1;
        global.auswahlxmax = x2;
        global.auswahlymax = y2;
    }
};

TEST_F(Auswahlrahmen, RahmenfigurNachAuswahlform)
{
    struct Fall
    {
        const char *name;
        double x1, y1, x2, y2;
        uint8_t text;
        int rechtecke, ellipsen;
    };
    const Fall faelle[] = {
        {"Fläche", 10, 10, 90, 60, 0, 8, 1},
        {"mit Text", 10, 10, 90, 60, 1, 4, 1},
        {"waagerechte Linie", 10, 30, 90, 30, 0, 2, 0},
        {"senkrechte Linie", 30, 10, 30, 90, 0, 2, 0},
        {"leere Auswahl", 1e9, 1e9, -1e9, -1e9, 0, 0, 0},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        auswahlsetzen(f.x1, f.y1, f.x2, f.y2);
        global.textausgewaehlt = f.text;
        Leinwandaufzeichnung l;
        auswahlrahmenfigur(l);
        EXPECT_EQ(l.anzahl(Aufrufart::rechteck), f.rechtecke);
        EXPECT_EQ(l.anzahl(Aufrufart::ellipse), f.ellipsen);
        for (const Leinwandaufruf *r : l.alle(Aufrufart::rechteck))
            EXPECT_EQ(r->stift.modus, Stiftmodus::nicht);
    }
    // The side handles of a horizontal line sit at its ends, at its height.
    auswahlsetzen(10, 30, 90, 30);
    global.textausgewaehlt = 0;
    Leinwandaufzeichnung l;
    auswahlrahmenfigur(l);
    ASSERT_EQ(l.anzahl(Aufrufart::rechteck), 2);
    EXPECT_EQ(l.alle(Aufrufart::rechteck)[0]->rechteck, (Pixelrechteck{7, 27, 14, 34}));
    EXPECT_EQ(l.alle(Aufrufart::rechteck)[1]->rechteck, (Pixelrechteck{87, 27, 94, 34}));
}

TEST_F(Auswahlrahmen, PunktmarkenEinerGeschlossenenKontur)
{
    struct Fall
    {
        std::vector<Punkt> marken;
        int quadrate;
    };
    for (const Fall &f : {Fall{{{5, 5}}, 1}, Fall{{{5, 5}, {20, 5}, {5, 5}}, 2}, Fall{{{5, 5}, {20, 5}}, 2}}) {
        global.griffpunktanzahl = static_cast<int32_t>(f.marken.size());
        for (size_t i = 0; i < f.marken.size(); ++i) {
            griffpunkte.x[long(i) + 1] = f.marken[i].x;
            griffpunkte.y[long(i) + 1] = f.marken[i].y;
        }
        Leinwandaufzeichnung l;
        punktmarkenfigur(l);
        EXPECT_EQ(l.anzahl(Aufrufart::rechteck), f.quadrate) << f.marken.size();
    }
}

} // namespace auswahlrahmen_test
