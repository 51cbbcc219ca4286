// The arc-length dimension: the centre where the radial lines meet (also in
// the canvas's corner) or the half circle when they do not, the measured
// length at the unit and scale, the value text and its second text, the text
// along the arc and where it turns, the places of value, tolerances and
// unit, the gap for a text on the arc, overshoots, terminators and extension
// lines, their colours, and points that coincide.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>
#include <cmath>
#include <vector>

#include "kernel/auswahl/darstellbarkeit.h"
#include "gemeinsam/vergleichsbild.h"
#include "gemeinsam/zeichnungsbau.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leinwandaufzeichnung.h"
#include "platform/leinwandbild.h"
#include "platform/zahlen.h"
#include "render/bildaufbau.h"
#include "render/bogenmassmaler.h"
#include "malerleinwand.h"

namespace bogenmassmaler_test {
namespace {

class Bogenmassmaler : public Malertest
{
protected:
    void SetUp() override
    {
        Malertest::SetUp();
        dezimaltrennersetzen(QLatin1Char(','));
        global.einheit = 1;
        global.einheitenfaktor = 1.0;
        global.einheitenname = QStringLiteral("mm");
        massstatus.schriftart = QStringLiteral("Arial");
        massstatus.texthoehe = 5.0f; // 7 pixels at zoom 1
        massstatus.toleranzhoehe = 3.0f;
        massstatus.nachkommastellen = 2;
        massstatus.linienstil = 1;
        massstatus.masslinienueberstand = 3;
        massstatus.hilfslinienueberstand = 2;
        massstatus.hilfslinienlaenge = 5;
        massstatus.begrenzungsgroesse = 4;
        massstatus.begrenzungsart = 2; // circles: easy to find
        massstatus.begrenzungsstift = 0;
        bildaufbau.zeichenziel = Zeichenziel::rueckpuffer;
    }

    static void malen(Leinwand &l, QPointF p1, QPointF p2, QPointF p3, QPointF p4, double zoom = 1,
                      double massstab = 1, uint32_t farbe = rot)
    {
        bogenlaengenbemassungzeichnen(l, 11, p1.x(), p1.y(), p2.x(), p2.y(), p3.x(), p3.y(), p4.x(), p4.y(), 0,
                                      farbe, massstab, zoom);
    }

    static QSize groesse(const Leinwandaufruf &a)
    {
        Leinwandaufzeichnung mess;
        mess.schriftsetzen(a.schrift);
        return mess.textgroesse(a.text);
    }
    static QPointF richtung(double w) { return {std::cos(w * M_PI / 180), -std::sin(w * M_PI / 180)}; }
    static QPoint rund(QPointF p) { return {int(std::nearbyint(p.x())), int(std::nearbyint(p.y()))}; }
    // Straight strokes from a to b.
    static int strecken(const Leinwandaufzeichnung &l, QPoint a, QPoint b)
    {
        int n = 0;
        for (const auto *z : l.alle(Aufrufart::linienzug))
            n += z->punkte.size() == 2 && z->punkte.at(0) == a && z->punkte.at(1) == b;
        return n;
    }
};

// A quarter arc of radius 20 round (100, 100), from east to north.
const QPointF m1(120, 100), a1(150, 100), m2(100, 80), a2(100, 50);

TEST_F(Bogenmassmaler, MittelpunktUndGemessenerWert)
{
    struct Fall
    {
        const char *name;
        QPointF p1, p2, p3, p4;
        double zoom, massstab, faktor;
        const char *text;
    };
    const Fall faelle[] = {
        {"Viertelkreis, Radius 20", m1, a1, m2, a2, 1, 1, 1, "31.42"},
        {"halbe Millimeter je Pixel", m1, a1, m2, a2, 0.5, 1, 1, "15.71"},
        {"Meter im Massstab 1:100", m1, a1, m2, a2, 1, 100, 0.001, "3.14"},
        {"ueber 0 Grad: immer gegen den Uhrzeigersinn", m2, a2, m1, a1, 1, 1, 1, "94.25"},
        // The radial lines meet in the canvas's corner, which is a centre
        // like any other.
        {"Schnitt im Ursprung", {0, 10}, {0, 20}, {10, 0}, {20, 0}, 1, 1, 1, "15.71"},
        {"parallele Radiallinien: Halbkreis um die Mitte", {100, 100}, {100, 50}, {140, 100}, {140, 50}, 1, 1, 1,
         "62.83"},
        {"gleiche Richtung: 0", {120, 100}, {100, 100}, {130, 100}, {100, 100}, 1, 1, 1, "0.00"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        global.einheitenfaktor = f.faktor;
        Leinwandaufzeichnung l;
        malen(l, f.p1, f.p2, f.p3, f.p4, f.zoom, f.massstab);
        const auto texte = l.alle(Aufrufart::textausgeben);
        ASSERT_FALSE(texte.empty());
        EXPECT_EQ(texte.front()->text, QString::fromUtf8(f.text));
    }
}

TEST_F(Bogenmassmaler, MasstextUndZweiterText)
{
    struct Fall
    {
        const char *name;
        int64_t wert;
        uint8_t einheit;
        int nachkomma, keinenullen, englisch, einheitzeigen, tilde, m;
        const char *vortext, *nachtext, *uebergeben;
        const char *text, *zusatz;
    };
    const Fall faelle[] = {
        {"zwei Stellen mit Punkt", 125000, 1, 2, 0, 0, 0, 0, 0, "", "", "", "12.50", " "},
        {"keine Nullen mit dem Komma des Programms", 125000, 1, 2, 1, 0, 0, 0, 0, "", "", "", "12,5", " "},
        {"Architektenformat: zwei Stellen, keine Einheit", 125000, 1, 4, 0, 0, 1, 0, 0, "", "", "", "12.50", " "},
        {"Einheit und Text danach", 125000, 1, 2, 0, 0, 1, 0, 0, "", "lang", "", "12.50", " mm lang"},
        {"Text davor, M und Tilde", 125000, 1, 1, 0, 0, 0, 1, 1, "Bogen", "", "", "Bogen M~12.5", " "},
        {"Fuss und Zoll", 45417, 6, 0, 0, 0, 0, 0, 0, "", "", "", "4'-6 1/2\"", " "},
        {"Fuss dezimal", 45417, 6, 3, 0, 1, 0, 0, 0, "", "", "", "4.542", " "},
        {"Zentimeterformat ohne Nullen: ungerundet", 123456, 1, 5, 1, 0, 0, 0, 0, "", "", "", "12,3456", " "},
        {"Zentimeterformat mit Nullen: keine Zahl", 123456, 1, 5, 0, 0, 0, 0, 0, "", "", "", "", " "},
        {"uebergebener Text: ohne Zeichen, Einheit und Text danach", 125000, 1, 2, 0, 0, 1, 1, 1, "v", "n", "7,3",
         "7,3", ""},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        global.einheit = f.einheit;
        massstatus.nachkommastellen = uint8_t(f.nachkomma);
        massstatus.keinenullen = uint8_t(f.keinenullen);
        massstatus.dezimalenglisch = uint8_t(f.englisch);
        massstatus.einheitanzeigen = uint8_t(f.einheitzeigen);
        massstatus.zeichentilde = uint8_t(f.tilde);
        massstatus.zeichenm = uint8_t(f.m);
        massstatus.vortext = QString::fromUtf8(f.vortext);
        massstatus.nachtext = QString::fromUtf8(f.nachtext);
        bemassung.masszahltext = QString::fromUtf8(f.uebergeben);
        QString text, zusatz;
        bogenlaengentextbilden(f.wert, text, zusatz);
        EXPECT_EQ(text, QString::fromUtf8(f.text));
        EXPECT_EQ(zusatz, QString::fromUtf8(f.zusatz));
    }
}

// The text runs along the arc, turned only where it would read upside down.
TEST_F(Bogenmassmaler, TextrichtungEntlangDesBogens)
{
    struct Fall
    {
        const char *name;
        float start, ende;
        int neigung;
    };
    const Fall faelle[] = {
        {"Mitte 45: aufrecht", 0, 90, 3150},
        {"Mitte 180: t = 90 wird nicht gewendet", 90, 270, 900},
        {"Mitte 180,1: gewendet", 90, 270.2f, 2701},
        {"Mitte 0: t = 270 wird nicht gewendet", 0, 0, 2700},
        {"Mitte 90: t = 360 bleibt", 0, 180, 3600},
        {"Mitte 270: gewendet auf 360", 180, 360, 3600},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        Leinwandaufzeichnung l;
        QPoint k1, k2;
        bogenmassteilezeichnen(l, QPointF(200, 200), f.start, f.ende, 50, QStringLiteral("1"), QString(), 0, rot,
                               1, k1, k2);
        ASSERT_EQ(l.anzahl(Aufrufart::textausgeben), 1);
        EXPECT_EQ(l.letzter(Aufrufart::textausgeben)->schrift.neigung, f.neigung);
    }
}

// Value text on the bisector, tolerances where it ends, the unit behind them.
TEST_F(Bogenmassmaler, LageDerTexte)
{
    struct Fall
    {
        const char *name;
        uint8_t textlage;
        double lage;         // of the value text, in text heights along n(t)
        double oben, unten;  // tolerances: text heights th and tt along n(t)
        double obentt;
    };
    const Fall faelle[] = {
        {"ueber dem Bogen", 0, 1.1, 0.7, 0.7, 0.9},
        {"auf dem Bogen", 1, 0.5, 0.0, 0.0, 0.9},
        {"unter dem Bogen: Toleranzen wie auf dem Bogen", 2, -0.1, 0.0, 0.0, 0.9},
    };
    const QPointF c(200, 200);
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        massstatus.textlage = f.textlage;
        massstatus.toleranzoben = QStringLiteral("+0,1");
        massstatus.toleranzunten = QStringLiteral("-0,2");
        Leinwandaufzeichnung l;
        QPoint k1, k2;
        bogenmassteilezeichnen(l, c, 0, 90, 50, QStringLiteral("78.54"), QStringLiteral(" mm "), 0, rot, 1, k1, k2);
        const auto texte = l.alle(Aufrufart::textausgeben);
        ASSERT_EQ(texte.size(), 4u);
        const QSize g = groesse(*texte[0]);
        const double tw = g.width(), th = g.height();
        const double tt = groesse(*texte[1]).height();
        // Mid angle 45, text angle 315: n(t) = dir(45).
        const QPointF m = c + 50 * richtung(45);
        const QPointF n = richtung(45), d = richtung(315);
        const QPoint q = rund(m + f.lage * th * n);
        const QPoint t = rund(QPointF(q) - tw / 2 * d);
        EXPECT_EQ(texte[0]->text, QStringLiteral("78.54"));
        EXPECT_EQ(texte[0]->punkte.at(0), t);
        EXPECT_EQ(texte[1]->text, QStringLiteral("+0,1"));
        EXPECT_EQ(texte[1]->punkte.at(0), rund(QPointF(rund(m + (f.oben * th + f.obentt * tt) * n)) + tw / 2 * d));
        EXPECT_EQ(texte[2]->text, QStringLiteral("-0,2"));
        EXPECT_EQ(texte[2]->punkte.at(0), rund(QPointF(rund(m + f.unten * th * n)) + tw / 2 * d));
        const double wt = std::max(groesse(*texte[1]).width(), groesse(*texte[2]).width());
        EXPECT_EQ(texte[3]->text, QStringLiteral(" mm "));
        EXPECT_EQ(texte[3]->punkte.at(0), rund(QPointF(t) + (tw + wt) * d));
        EXPECT_EQ(texte[3]->textfarbe, rot);
    }
}

// A single upper tolerance: with "±" in front, raised or on the value's line.
TEST_F(Bogenmassmaler, EinzelneToleranz)
{
    massstatus.toleranzoben = QStringLiteral("0,1");
    massstatus.zeichenplusminus = 1;
    for (int einzeilig : {0, 1}) {
        SCOPED_TRACE(einzeilig);
        massstatus.toleranznichthochstellen = uint8_t(einzeilig);
        Leinwandaufzeichnung l;
        QPoint k1, k2;
        bogenmassteilezeichnen(l, QPointF(200, 200), 0, 90, 50, QStringLiteral("78.54"), QString(), 0, rot, 1, k1,
                               k2);
        const auto texte = l.alle(Aufrufart::textausgeben);
        ASSERT_EQ(texte.size(), 2u);
        EXPECT_EQ(texte[1]->text, QStringLiteral("±0,1"));
        const QSize g = groesse(*texte[0]);
        Leinwandaufzeichnung mess;
        mess.schriftsetzen(texte[1]->schrift);
        const double tt = mess.textgroesse(QStringLiteral("0,1")).height();
        const QPointF m = QPointF(200, 200) + 50 * richtung(45);
        const double hub = einzeilig ? 1.1 * g.height() : 0.7 * g.height() + 0.9 * tt;
        EXPECT_EQ(texte[1]->punkte.at(0), rund(QPointF(rund(m + hub * richtung(45))) + g.width() / 2.0 * richtung(315)));
    }
}

// The value text is drawn at any font height, the unit behind it only above
// 3 pixels.
TEST_F(Bogenmassmaler, KleineSchrift)
{
    massstatus.einheitanzeigen = 1;
    struct Fall
    {
        float texthoehe; // zoom 1: font height Round(1.38 x height)
        int texte;
    };
    for (const Fall &f : {Fall{2.6f, 2}, Fall{2.2f, 1}, Fall{0.01f, 1}}) {
        SCOPED_TRACE(f.texthoehe);
        massstatus.texthoehe = f.texthoehe;
        Leinwandaufzeichnung l;
        malen(l, m1, a1, m2, a2);
        const auto texte = l.alle(Aufrufart::textausgeben);
        ASSERT_EQ(int(texte.size()), f.texte);
        EXPECT_EQ(texte.front()->text, QStringLiteral("31.42"));
        if (f.texte == 2)
            EXPECT_EQ(texte.back()->text, QStringLiteral(" mm "));
    }
}

// Points of the arc's lines at the distance of the dimension arc.
static std::vector<double> bogenwinkel(const Leinwandaufzeichnung &l, QPointF c, double r)
{
    std::vector<double> winkel;
    for (const auto *z : l.alle(Aufrufart::liniezu)) {
        const QPointF p = QPointF(z->punkte.at(1)) - c;
        if (std::abs(std::hypot(p.x(), p.y()) - r) < 1.0) {
            double w = std::atan2(-p.y(), p.x()) * 180 / M_PI;
            winkel.push_back(w < 0 ? w + 360 : w);
        }
    }
    return winkel;
}

// A text on the arc cuts a gap into it round the bisector, widened towards
// the tolerances; above or below the arc it runs through.
TEST_F(Bogenmassmaler, LueckeFuerDenTextAufDemBogen)
{
    const QPointF c(200, 200);
    for (uint8_t lage : {uint8_t(0), uint8_t(1)}) {
        SCOPED_TRACE(int(lage));
        massstatus.textlage = lage;
        massstatus.toleranzoben = QStringLiteral("+0,1");
        Leinwandaufzeichnung l;
        QPoint k1, k2;
        bogenmassteilezeichnen(l, c, 0, 180, 80, QStringLiteral("123.45"), QString(), 0, rot, 1, k1, k2);
        const QSize g = groesse(*l.alle(Aufrufart::textausgeben).front());
        Leinwandaufzeichnung mess;
        mess.schriftsetzen(l.alle(Aufrufart::textausgeben).back()->schrift);
        const double wt = mess.textbreite(QStringLiteral("+0,1"));
        const double prograd = 2 * 80 * M_PI / 360;
        const double g1 = 0.6 * g.width() / prograd, g2 = 0.6 * wt / prograd;
        // Upright text (t = 360): the tolerances stand towards the start.
        const double von = 90 - g1 - g2, bis = 90 + g1;
        int inluecke = 0, davor = 0, danach = 0;
        for (double w : bogenwinkel(l, c, 80)) {
            inluecke += w > von + 1 && w < bis - 1;
            davor += w < von;
            danach += w > bis;
        }
        EXPECT_GT(davor, 0);
        EXPECT_GT(danach, 0);
        if (lage == 1)
            EXPECT_EQ(inluecke, 0);
        else
            EXPECT_GT(inluecke, 0);
    }
}

// Overshoots at both ends of the dimension arc, the terminators on it, the
// extension lines along the radial lines: from beyond the arc to their length,
// or down to the measured point.
TEST_F(Bogenmassmaler, UeberstaendeBegrenzungenHilfslinien)
{
    for (float laenge : {5.0f, -1.0f}) {
        SCOPED_TRACE(laenge);
        massstatus.hilfslinienlaenge = laenge;
        Leinwandaufzeichnung l;
        malen(l, m1, a1, m2, a2);
        // Radius 50 round (100, 100), from 0 to 90 degrees.
        EXPECT_EQ(strecken(l, {150, 100}, {150, 103}), 1) << "overshoot at the start";
        EXPECT_EQ(strecken(l, {100, 50}, {97, 50}), 1) << "overshoot at the end";
        const auto kreise = l.alle(Aufrufart::ellipse);
        ASSERT_EQ(kreise.size(), 2u);
        EXPECT_EQ(kreise[0]->rechteck.links + kreise[0]->rechteck.rechts, 300);
        EXPECT_EQ(kreise[0]->rechteck.oben + kreise[0]->rechteck.unten, 200);
        EXPECT_EQ(kreise[1]->rechteck.links + kreise[1]->rechteck.rechts, 200);
        EXPECT_EQ(kreise[1]->rechteck.oben + kreise[1]->rechteck.unten, 100);
        if (laenge > 0) {
            EXPECT_EQ(strecken(l, {152, 100}, {145, 100}), 1);
            EXPECT_EQ(strecken(l, {100, 48}, {100, 55}), 1);
        } else {
            EXPECT_EQ(strecken(l, {152, 100}, {120, 100}), 1);
            EXPECT_EQ(strecken(l, {100, 48}, {100, 80}), 1);
        }
    }
}

// Without pen colours the terminators are outlined in their pen's colour
// while the arc keeps the object's; in the off phase of blinking all is white.
TEST_F(Bogenmassmaler, FarbenVonBogenUndBegrenzungen)
{
    global.stiftfarben[3] = 0x00FF00;
    massstatus.begrenzungsstift = 3;
    struct Fall
    {
        const char *name;
        int blink;
        uint32_t bogen, begrenzung;
    };
    const Fall faelle[] = {
        {"normal", 0, rot, 0x00FF00},
        {"Blinkphase", 1, 0xFFFFFF, 0xFFFFFF},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        bildaufbau.blinkphase = uint8_t(f.blink);
        Leinwandaufzeichnung l;
        malen(l, m1, a1, m2, a2);
        const auto kreise = l.alle(Aufrufart::ellipse);
        ASSERT_EQ(kreise.size(), 2u);
        EXPECT_EQ(kreise[0]->stift.farbe, f.begrenzung);
        EXPECT_EQ(kreise[0]->pinsel.farbe, f.bogen);
        int bogenstriche = 0;
        for (const auto *z : l.alle(Aufrufart::liniezu))
            if (std::abs(std::hypot(z->punkte[1].x() - 100.0, z->punkte[1].y() - 100.0) - 50) < 1) {
                ++bogenstriche;
                EXPECT_EQ(z->stift.farbe, f.bogen);
            }
        EXPECT_GT(bogenstriche, 0);
        EXPECT_EQ(l.letzter(Aufrufart::textausgeben)->textfarbe, f.bogen);
    }
}

// Coinciding points: a zero value, no extension lines, nothing that breaks.
TEST_F(Bogenmassmaler, ZusammenfallendePunkte)
{
    Leinwandaufzeichnung l;
    const QPointF p(40, 40);
    malen(l, p, p, p, p);
    ASSERT_GE(l.anzahl(Aufrufart::textausgeben), 1);
    EXPECT_EQ(l.alle(Aufrufart::textausgeben).front()->text, QStringLiteral("0.00"));
    EXPECT_EQ(strecken(l, {42, 40}, {35, 40}), 0) << "no extension line of a pair that coincides";
}

// Through the picture build-up: a stored arc-length dimension is painted with
// the unit and the scale of its layer.
class BogenmassBildaufbau : public Zeichnungstest
{
protected:
    void SetUp() override
    {
        Zeichnungstest::SetUp();
        global.massstab = 1;
        global.bemassungensichtbar = 1;
        for (int p = 1; p <= planteilmaximum; ++p)
            global.planteilfolie[p] = 1;
        global.planteilmassstab[1] = 100;
        global.einheit = 3;
        global.einheitenfaktor = 0.001;
        global.einheitenname = QStringLiteral("m");
        massvorgaben.massnachkommastellen = 2;
        massvorgaben.masseinheitanzeigen = 1;
        massvorgaben.masstextlage = 0;
    }
};

TEST_F(BogenmassBildaufbau, EinheitUndMassstabDerEbene)
{
    struct Fall
    {
        const char *name;
        uint8_t ebeneneinheit;
        const char *text, *zusatz;
    };
    const Fall faelle[] = {
        {"Einheit der Zeichnung: Meter", 0, "3.14", " m "},
        // The layer's own unit: centimetres (second in the list), three
        // decimals, without the unit name.
        {"Zentimeter der Ebene", 2 + 64, "314.159", ""},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        SetUp();
        global.planteileinheit[1] = f.ebeneneinheit;
        bemassungerzeugen(11, rot, m1.x(), m1.y(), a1.x(), a1.y(), m2.x(), m2.y(), a2.x(), a2.y(), 0, 0);
        ASSERT_EQ(speicher.objektanzahl, 1);
        Zeichnungsbau::gestempelt(1);
        Leinwandaufzeichnung l(QSize(300, 300));
        bildaufbauen(l, Zeichenziel::bildpuffer, 1, speicher.objektanzahl, 0, 0, 300, 300, 0, 0, 300, 300, 1.0,
                     global.massstab);
        const auto texte = l.alle(Aufrufart::textausgeben);
        ASSERT_FALSE(texte.empty());
        EXPECT_EQ(texte.front()->text, QString::fromUtf8(f.text));
        EXPECT_EQ(texte.front()->textfarbe, rot);
        QStringList alle;
        for (const auto *t : texte)
            alle << t->text;
        EXPECT_EQ(alle.contains(QString::fromUtf8(f.zusatz)), *f.zusatz != 0) << alle.join('|').toStdString();
        EXPECT_EQ(global.einheit, 3) << "the drawing's unit comes back";
    }
}

// A plan with arc lengths (text above, on the arc with tolerances, below and
// across 0 degrees; arrows, ticks and filled circles) and angle symbols (a
// quarter, a reflex angle, a figure along a horizontal leg).
TEST_F(BogenmassBildaufbau, Vergleichsbild)
{
    massvorgaben.masslinienende = 0;
    massvorgaben.masslinienstift = 0;
    massvorgaben.hilfslinienstift = 0;
    massvorgaben.begrenzungsstift = 0;
    massvorgaben.begrenzungsgroesse = 6;
    massvorgaben.massbegrenzunggefuellt = 1;
    massvorgaben.masslinienueberstand = 2;
    massvorgaben.hilfslinienueberstand = 2;
    massvorgaben.hilfslinienlaenge = -1;
    massvorgaben.bemassungtexthoehe = 8.0f;
    massvorgaben.bemassungtoleranzhoehe = 6.0f;
    massvorgaben.massgradzeichen = 1;
    auto bogen = [](double cx, double cy, double r1, double r2, double w1, double w2) {
        const double a = w1 * M_PI / 180, b = w2 * M_PI / 180;
        bemassungerzeugen(11, 0x000000, cx + r1 * std::cos(a), cy - r1 * std::sin(a), cx + r2 * std::cos(a),
                          cy - r2 * std::sin(a), cx + r1 * std::cos(b), cy - r1 * std::sin(b), cx + r2 * std::cos(b),
                          cy - r2 * std::sin(b), 0, 0);
        Zeichnungsbau::gestempelt(speicher.objektanzahl);
    };
    bogen(70, 90, 40, 60, 10, 80);
    massvorgaben.masstextlage = 1;
    massvorgaben.toleranzoben = QStringLiteral("+0,1");
    massvorgaben.toleranzunten = QStringLiteral("-0,2");
    bogen(210, 90, 30, 55, 20, 160);
    massvorgaben.toleranzoben.clear();
    massvorgaben.toleranzunten.clear();
    massvorgaben.masstextlage = 2;
    massvorgaben.masslinienende = 1;
    bogen(330, 90, 30, 45, 300, 60);
    massvorgaben.masstextlage = 0;
    massvorgaben.masslinienende = 2;
    bogen(70, 230, 20, 40, 200, 340);
    auto winkel = [](double vx, double vy, double w1, double w2, double sx, double sy, double groesse) {
        const double a = w1 * M_PI / 180, b = w2 * M_PI / 180;
        bemassungerzeugen(10, 0x000000, vx, vy, vx + 50 * std::cos(a), vy - 50 * std::sin(a), vx + 50 * std::cos(b),
                          vy - 50 * std::sin(b), groesse, 0, sx, sy);
        Zeichnungsbau::gestempelt(speicher.objektanzahl);
    };
    // The horizontal figure is a setting of the painting, not of the record:
    // it turns the reflex angle's figure onto its horizontal leg too.
    massvorgaben.masszahlwaagerecht = 1;
    winkel(0, 0, 0, 90, 170, 250, 40);
    winkel(0, 0, 90, 0, 250, 210, 30);
    winkel(0, 0, 30, 180, 360, 260, 40);
    QImage b(420, 300, QImage::Format_RGB32);
    b.fill(Qt::white);
    Leinwandbild l(&b);
    bildaufbauen(l, Zeichenziel::bildpuffer, 1, speicher.objektanzahl, 0, 0, 420, 300, 0, 0, 420, 300, 1.0,
                 global.massstab);
    vergleichsbildpruefen(b, "winkel_und_bogenmasse.png");
}

} // namespace
} // namespace bogenmassmaler_test
