// One plan with a dimension of every type, made through the kernel's creator
// as the measuring tools make them, drawn by the picture build-up and
// compared with its golden image: the linear types 0-4, diameter and radius,
// the three dimension arrows, the angle with symbol, the arc length, a height
// mark above and one below the reference, and the angle with arc.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "gemeinsam/vergleichsbild.h"
#include "gemeinsam/zustandstest.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leinwandbild.h"
#include "platform/zahlen.h"
#include "render/bildaufbau.h"

namespace allemasse_test {

class Allemasse : public Zustandstest
{
protected:
    void SetUp() override
    {
        Zustandstest::SetUp();
        systemkerninitialisieren();
        speicher.undoschritt = 1;
        global.zoomfaktor = 1.0;
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
        for (int p = 1; p <= planteilmaximum; ++p)
            global.planteilfolie[p] = 1;
        global.bemassungensichtbar = 1;
        global.massstab = 1;
        global.einheit = 1;
        global.einheitenfaktor = 1;
        global.einheitenname = QStringLiteral("mm");
        dezimaltrennersetzen(QLatin1Char(','));
        TMassvorgaben &v = massvorgaben;
        v.massnachkommastellen = 0;
        v.masslinienende = 0;
        v.massbegrenzunggefuellt = 1;
        v.begrenzungsgroesse = 5;
        v.masslinienstift = 0;
        v.hilfslinienstift = 0;
        v.begrenzungsstift = 0;
        v.masslinienueberstand = 2;
        v.hilfslinienueberstand = 2;
        v.hilfslinienlaenge = -1; // extension lines down to the measured points
        v.bemassungtexthoehe = 7.0f;
        v.bemassungtoleranzhoehe = 5.0f;
        v.massgradzeichen = 1;
        v.massradiuszeichen = 1;
        v.massdurchmessersymbol = 1;
        v.kotengroesse = 8;
    }

    // Points in drawing units (= pixels at zoom 1); for type 10 p4 is the
    // angle symbol's size.
    static void mass(uint8_t typ, double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                     double y4, double tx = 0, double ty = 0)
    {
        const int32_t vorher = speicher.objektanzahl;
        bemassungerzeugen(typ, 0x000000, x1, y1, x2, y2, x3, y3, x4, y4, tx, ty);
        ASSERT_EQ(speicher.objektanzahl, vorher + 1) << "type " << int(typ);
        erstellschrittsetzen(speicher.objektanzahl, 1);
    }
};

TEST_F(Allemasse, JederTypImVergleichsbild)
{
    // Row 1: the linear types, dimension line above or beside the measured points.
    mass(0, 20, 30, 120, 30, 20, 60, 120, 60);
    mass(1, 150, 30, 230, 30, 150, 60, 230, 60);
    mass(2, 270, 50, 350, 10, 280, 70, 360, 30);
    mass(3, 400, 30, 500, 30, 400, 60, 500, 80);
    mass(4, 540, 10, 540, 110, 570, 10, 570, 110);
    // Row 2: diameter and radius, the three arrows (the leader's shoulder
    // is horizontal: P4 has P3's y).
    mass(5, 30, 190, 110, 190, 30, 190, 110, 190);
    const double r = 40, w = 45 * M_PI / 180;
    mass(6, 190, 190, 190 + r * std::cos(w), 190 - r * std::sin(w), 190, 190, 190 + r * std::cos(w),
         190 - r * std::sin(w));
    mass(7, 250, 160, 350, 160, 320, 200, 360, 200);
    mass(8, 400, 190, 440, 190, 440, 220, 470, 220);
    mass(9, 490, 190, 570, 190, 560, 230, 600, 230);
    // Row 3: angle with symbol, arc length, the height marks, angle with arc.
    mass(10, 30, 360, 110, 360, 30 + 80 * std::cos(w), 360 - 80 * std::sin(w), 40, 0, 100, 330);
    const double a = 20 * M_PI / 180, b = 110 * M_PI / 180;
    mass(11, 200 + 40 * std::cos(a), 370 - 40 * std::sin(a), 200 + 60 * std::cos(a), 370 - 60 * std::sin(a),
         200 + 40 * std::cos(b), 370 - 40 * std::sin(b), 200 + 60 * std::cos(b), 370 - 60 * std::sin(b));
    // Above the reference (the measured level higher up) and below it.
    mass(12, 300, 380, 300, 330, 280, 330, 310, 330);
    mass(13, 380, 330, 380, 370, 360, 370, 390, 370);
    mass(14, 470, 380, 560, 380, 470 + 90 * std::cos(w), 380 - 90 * std::sin(w), 470 + 60 * std::cos(a),
         380 - 60 * std::sin(a));

    QImage bild(620, 420, QImage::Format_RGB32);
    bild.fill(Qt::white);
    Leinwandbild leinwand(&bild);
    bildaufbauen(leinwand, Zeichenziel::bildpuffer, 1, speicher.objektanzahl, 0, 0, 620, 420, 0, 0, 620, 420, 1.0,
                 global.massstab);
    vergleichsbildpruefen(bild, QStringLiteral("alle_massarten.png"));
}

} // namespace allemasse_test
