// Numbers read from records and tables that index other tables are held in
// range before the read: the dash segment count of a pattern (a double),
// and the layer byte of a hatched figure, whose layer scale sets the hatch
// spacing. Out of range they draw as the nearest sound value (12 segments,
// layer 1) instead of reading past a table.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>
#include <limits>
#include <set>

#include "gemeinsam/zeichnungsbau.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektdaten.h"
#include "platform/leinwandaufzeichnung.h"
#include "platform/leinwandbild.h"
#include "render/bildaufbau.h"
#include "render/linienmaler.h"
#include "styles/linienstile.h"
#include "malerleinwand.h"

namespace indexgrenzen_test {
namespace {

class Strichzahl : public Malertest
{
};

TEST_F(Strichzahl, MehrAlsZwoelfSegmenteZeichnenWieZwoelf)
{
    // Simple pattern 1 (style 71, slot 12): twelve 2 mm segments, in pixels at 1 mm per pixel.
    bildaufbau.bildmassstab = 1.0;
    for (int k = 1; k <= 12; ++k)
        linienstile.strichlaengen[12][k] = 2.0;
    linienstile.strichsummen[12][1] = 24.0;
    const auto striche = [](double anzahl) {
        linienstile.strichsummen[12][2] = anzahl;
        Leinwandaufzeichnung l;
        linieausgeben(l, 0, 0, 0, 200, 0, 71, rot);
        // The dashes go out in one call of several polylines; a plain line is one stroke.
        const auto *zuege = l.letzter(Aufrufart::linienzuege);
        return zuege ? zuege->anzahlen.size() : size_t(l.anzahl(Aufrufart::linienzug) == 1);
    };
    const size_t zwoelf = striche(12);
    ASSERT_GT(zwoelf, 10u);
    for (double anzahl : {13.0, 12.6, 1e9}) {
        SCOPED_TRACE(anzahl);
        EXPECT_EQ(striche(anzahl), zwoelf);
    }
    // No usable count: a plain line.
    for (double anzahl : {0.0, -4.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        EXPECT_EQ(striche(anzahl), 1u) << anzahl;
}

// A hatched square on a layer whose byte is out of range.
class Ebenenbyte : public Zeichnungstest
{
protected:
    QTemporaryDir ordner;

    void SetUp() override
    {
        Zeichnungstest::SetUp();
        ASSERT_TRUE(ordner.isValid());
        global.schraffurkennzahl = QStringLiteral("12345678");
        global.schraffurstandardpfad = ordner.path() + QLatin1Char('/');
        // Scale-dependent: 100 mm real-world spacing, horizontal.
        QByteArray d = "1\r\n0;45;90;135;30;60;\r\n1;0;0;0;0;\r\n100,00;5,00;5,00;5,00;5,00;\r\n"
                       "0;0;0;0;0;\r\n0;0;0;0;0;\r\n";
        for (int f = 2; f <= 6; ++f)
            d += "0;0;0;0;0;\r\n5,00;5,00;5,00;5,00;5,00;\r\n0;0;0;0;0;\r\n0;0;0;0;0;\r\n";
        QFile datei(global.schraffurstandardpfad + "M()12345678.ZSC");
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(d);
        global.allessichtbar = 1;
        global.planteilmodus = 1;
        global.flaechensichtbar = global.schraffurensichtbar = 1;
        global.stiftfarbenanzeigen = 1;
        global.massstab = 100;           // the drawing: 1 mm on paper
        global.planteilmassstab[1] = 50; // layer 1: 2 mm on paper
    }
    // The distances between the hatch lines drawn.
    std::set<int> abstaende(uint8_t planteil)
    {
        auto &p = Zeichnungsbau::eintrag<Tpolygondaten>(3);
        polygonpunktfelderanlegen(p, 5);
        const double x[] = {10, 190, 190, 10, 10}, y[] = {10, 10, 190, 190, 10};
        for (int i = 0; i < 5; ++i) {
            p.xwerte[i] = x[i];
            p.ywerte[i] = y[i];
        }
        p.punktzahl = 5;
        p.linienstil = -1;
        p.farbe = rot;
        p.schraffurname = QStringLiteral("M()12345678");
        p.planteil = planteil;
        QImage bild(200, 200, QImage::Format_RGB32);
        bild.fill(Qt::white);
        Leinwandbild ziel(&bild);
        Leinwandaufzeichnung l(&ziel);
        // 0.5 mm per pixel.
        bildaufbauen(l, Zeichenziel::rueckpuffer, 1, speicher.objektanzahl, 0, 0, 100, 100, 0, 0, 100, 100, 0.5,
                     global.massstab);
        std::vector<int> zeilen;
        for (const auto *a : l.alle(Aufrufart::linienzug))
            if (a->punkte.size() == 2 && a->punkte[0].y() == a->punkte[1].y())
                zeilen.push_back(a->punkte[0].y());
        std::set<int> d;
        for (size_t i = 1; i < zeilen.size(); ++i)
            d.insert(zeilen[i] - zeilen[i - 1]);
        return d;
    }
};

TEST_F(Ebenenbyte, AusserhalbGiltEbeneEins)
{
    // Layer 1: 100 / 50 = 2 mm = 4 pixels.
    EXPECT_EQ(abstaende(1), std::set<int>{4});
    for (uint8_t planteil : {uint8_t(0), uint8_t(251), uint8_t(253), uint8_t(255)}) {
        SCOPED_TRACE(int(planteil));
        speicher = TObjektspeicher{};
        systemkerninitialisieren();
        speicher.undoschritt = 1;
        EXPECT_EQ(abstaende(planteil), std::set<int>{4});
    }
    // A layer of its own without a scale takes the drawing's: 1 mm = 2 pixels.
    speicher = TObjektspeicher{};
    systemkerninitialisieren();
    speicher.undoschritt = 1;
    EXPECT_EQ(abstaende(2), std::set<int>{2});
}

} // namespace
} // namespace indexgrenzen_test
