// Dimension arrows and height levels through the picture build-up: the
// renderer loads the record, switches in the layer's unit, converts the
// points and hands the dimension to its painter, with the height level's
// reference flag read from the record.
#include <gtest/gtest.h>

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include "gemeinsam/vergleichsbild.h"
#include "gemeinsam/zeichnungsbau.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektdaten.h"
#include "platform/leinwandaufzeichnung.h"
#include "platform/leinwandbild.h"
#include "platform/zahlen.h"
#include "render/bildaufbau.h"

namespace massbild_test {

constexpr int breite = 400;
constexpr int hoehe = 300;
constexpr double bildmassstab = 0.25; // millimetres per pixel

class Massbild : public Zeichnungstest
{
protected:
    void SetUp() override
    {
        Zeichnungstest::SetUp();
        global.massstab = 100;
        global.planteilfolie[1] = 1;
        global.bemassungensichtbar = 1;
        global.einheit = 3;
        global.einheitenfaktor = 0.001;
        global.einheitenname = QStringLiteral("m");
        dezimaltrennersetzen(QLatin1Char('.'));
    }

    // A dimension in drawing units with a readable style.
    static tmessdaten &bemassung(uint8_t typ, double x1, double y1, double x2, double y2, double x3, double y3,
                                 double x4, double y4)
    {
        tmessdaten &m = Zeichnungsbau::eintrag<tmessdaten>(7);
        m.masstyp = typ;
        m.x1 = x1, m.y1 = y1, m.x2 = x2, m.y2 = y2, m.x3 = x3, m.y3 = y3, m.x4 = x4, m.y4 = y4;
        m.schriftart = QStringLiteral("Arial");
        m.texthoehe = 3.5f;
        m.toleranzhoehe = 2.5f;
        m.nachkommastellen = 2;
        m.linienstil = 1;
        m.begrenzungsgroesse = 2;
        m.kotengroesse = 4;
        m.farbe = 0x123456;
        return m;
    }

    static QStringList texte()
    {
        Leinwandaufzeichnung l(QSize(breite, hoehe));
        bildaufbauen(l, Zeichenziel::bildpuffer, 1, speicher.objektanzahl, 0, 0, breite, hoehe, 0, 0, breite, hoehe,
                     bildmassstab, global.massstab);
        QStringList t;
        for (const Leinwandaufruf *a : l.alle(Aufrufart::textausgeben))
            t << a->text;
        return t;
    }
};

TEST_F(Massbild, MasspfeileNachTyp)
{
    struct Fall
    {
        uint8_t typ;
        QString erwartet;
    };
    // 10 mm at scale 1:100 in metres.
    const Fall faelle[] = {{7, QStringLiteral("1.00")}, {8, QStringLiteral("R1.00")},
                           {9, QStringLiteral("\u00D81.00")}};
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.typ);
        SetUp();
        tmessdaten &m = bemassung(f.typ, 10, 10, 20, 10, 30, 30, 50, 30);
        m.zeichenr = 1;
        m.zeichendurchmesser = 1;
        EXPECT_EQ(texte(), QStringList{f.erwartet});
    }
}

// The centimetre format switches the unit for this dimension only: the next
// one shows metres again.
TEST_F(Massbild, ZentimeterGeltenNurFuerEineBemassung)
{
    bemassung(7, 10, 10, 20, 10, 30, 30, 50, 30).nachkommastellen = 6;
    bemassung(7, 10, 50, 20, 50, 30, 70, 50, 70);
    EXPECT_EQ(texte(), (QStringList{QStringLiteral("100.0"), QStringLiteral("1.00")}));
    EXPECT_EQ(global.einheit, 3);
}

TEST_F(Massbild, HoehenkoteLiestDieBezugskennung)
{
    global.editiertebemassunganzeigen = 1; // stored values are shown
    for (const uint8_t kennung : {uint8_t(0), uint8_t(1)}) {
        SCOPED_TRACE(kennung);
        SetUp();
        global.editiertebemassunganzeigen = 1;
        tmessdaten &m = bemassung(12, 20, 40, 20, 50, 10, 50, 40, 45);
        m.masszahl = QStringLiteral("-5"); // -0.5 m at 1:100
        m.bezugsgroesse = 3000;            // 3 m
        m.kotenbezug = kennung;
        EXPECT_EQ(texte(), QStringList{kennung == 0 ? QStringLiteral("2.50") : QStringLiteral("-0.50")});
    }
}

// A plan with the three arrow types (each terminator kind, the text above,
// on and below the leg, the leg to the right and to the left) and the four
// height-level symbols above and below their level lines.
TEST_F(Massbild, Vergleichsbild)
{
    struct Pfeil
    {
        uint8_t typ;
        double p[8];
        uint8_t begrenzung, gefuellt, textlage;
    };
    const Pfeil pfeile[] = {
        {7, {5, 45, 35, 45, 30, 20, 60, 20}, 0, 1, 0},
        {8, {70, 55, 85, 45, 95, 20, 125, 20}, 0, 0, 1},
        {9, {135, 55, 160, 45, 175, 25, 145, 25}, 2, 1, 2},
        {8, {150, 60, 170, 65, 185, 55, 195, 55}, 1, 0, 0},
    };
    for (const Pfeil &f : pfeile) {
        tmessdaten &m = bemassung(f.typ, f.p[0], f.p[1], f.p[2], f.p[3], f.p[4], f.p[5], f.p[6], f.p[7]);
        m.begrenzungsart = f.begrenzung;
        m.begrenzunggefuellt = f.gefuellt;
        m.textlage = f.textlage;
        m.begrenzungsgroesse = 4;
        m.zeichenr = 1;
        m.zeichendurchmesser = 1;
        m.farbe = 0;
        if (f.textlage == 1) {
            m.toleranzoben = QStringLiteral("+0,1");
            m.toleranzunten = QStringLiteral("-0,2");
        }
    }
    struct Kote
    {
        uint8_t typ, fadenkreuz;
        double p[8];
    };
    const Kote koten[] = {
        {12, 0, {25, 135, 25, 110, 5, 110, 30, 100}},
        {13, 0, {75, 100, 75, 120, 55, 120, 80, 130}},
        {12, 1, {125, 130, 125, 110, 105, 110, 130, 100}},
        {13, 1, {175, 100, 175, 120, 150, 120, 165, 130}},
    };
    for (const Kote &k : koten) {
        tmessdaten &m = bemassung(k.typ, k.p[0], k.p[1], k.p[2], k.p[3], k.p[4], k.p[5], k.p[6], k.p[7]);
        m.darstellungsart = k.fadenkreuz;
        m.kotengroesse = 6;
        m.farbe = 0;
    }
    QImage b(breite, hoehe, QImage::Format_RGB32);
    b.fill(Qt::white);
    Leinwandbild l(&b);
    bildaufbauen(l, Zeichenziel::bildpuffer, 1, speicher.objektanzahl, 0, 0, breite, hoehe, 0, 0, breite, hoehe, 0.5,
                 global.massstab);
    vergleichsbildpruefen(b, "masspfeile_und_hoehenkoten.png");
}

} // namespace massbild_test
