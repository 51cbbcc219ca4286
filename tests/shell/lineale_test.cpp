// The rulers: tick spacings per unit and zoom, tick positions and labels of
// the painter, miles counted with the stored unit factor, and the main
// window's two ruler boxes.
#include <QImage>
#include <QTest>
#include <cmath>
#include <map>

#include "gemeinsam/zustandstest.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leinwandaufzeichnung.h"
#include "platform/zahlen.h"
#include "shell/ansicht/bildflaeche.h"
#include "shell/startumgebung.h"
#include "shell/ansicht/linealteilung.h"
#include "shell/ansicht/zeichenflaeche.h"

namespace lineale_test {

constexpr double meilenfaktor = 1.0 / 1852000.0;

// --- Spacings ----------------------------------------------------------------

struct Teilungsfall
{
    const char *name;
    double zoom, massstab;
    uint8_t einheit;
    double faktor;
    bool dezimal;
    double grenze; // metric lower bound of the small spacing
    double klein, mittel, gross;
    double schritt;
};

TEST(Linealteilung, AbstaendeUndSchrittJeEinheitUndZoom)
{
    const Teilungsfall faelle[] = {
        // mm at 1:100 and 0.1 units per pixel: 100 mm of real length per 10 px.
        {"mm 1:100", 0.1, 100.0, 1, 1.0, false, 4.0, 10.0, 50.0, 100.0, 1000.0},
        {"mm halber Zoom", 0.05, 100.0, 1, 1.0, false, 4.0, 20.0, 100.0, 200.0, 1000.0},
        // The main rulers grow small ticks to 4 px, the overview's to 2 px.
        {"cm Hauptlineal", 0.5, 1.0, 2, 0.1, false, 4.0, 20.0, 100.0, 200.0, 10.0},
        {"cm Uebersicht", 0.5, 1.0, 2, 0.1, false, 2.0, 2.0, 10.0, 20.0, 1.0},
        // Inch as decimals: one inch per 25.4 px at zoom 1, small ticks at least 2 px.
        {"Inch dezimal", 1.0, 1.0, 5, 0.03937, true, 4.0, 2.54, 12.7, 25.4, 1.0},
        // Inch as fractions: labelled ticks doubled until 36 px apart.
        {"Inch Brueche", 1.0, 1.0, 5, 0.03937, false, 4.0, 50.8 / 16, 25.4, 50.8, 2.0},
        {"Inch Brueche fein", 0.1, 1.0, 5, 0.03937, false, 4.0, 63.5 / 16, 31.75, 63.5, 0.25},
        {"Feet", 1.0, 1.0, 6, 0.0032786, false, 4.0, 305.0 / 128, 305.0 / 16, 305.0 / 8, 1.0 / 8},
        // Miles: doubled up to one mile, then by tens (1852000 mm per mile).
        {"Meilen", 1.0e6, 1.0, 8, meilenfaktor, false, 4.0, 185.2 / 16, 92.6, 185.2, 100.0},
    };
    for (const Teilungsfall &f : faelle) {
        SCOPED_TRACE(f.name);
        const Linealteilung t =
            linealteilungberechnen(f.zoom, f.massstab, f.einheit, f.faktor, f.dezimal, f.grenze);
        ASSERT_TRUE(t.gueltig());
        EXPECT_NEAR(t.klein, f.klein, 1e-9 * f.klein);
        EXPECT_NEAR(t.mittel, f.mittel, 1e-9 * f.mittel);
        EXPECT_NEAR(t.gross, f.gross, 1e-9 * f.gross);
        EXPECT_NEAR(double(t.schritt), f.schritt, 1e-9 * f.schritt);
    }
}

TEST(Linealteilung, GrenzenDerDichte)
{
    // Whatever the zoom: fractions keep labelled ticks 36 px apart, decimals
    // small ticks 2 px, metric small ticks the given bound.
    for (double zoom : {1e-4, 0.003, 0.7, 13.0, 4.2e5}) {
        SCOPED_TRACE(zoom);
        for (uint8_t einheit : {5, 6, 7, 8}) {
            const Linealteilung b = linealteilungberechnen(zoom, 50.0, einheit, 0.001, false, 4.0);
            EXPECT_GE(b.gross, 36.0);
            EXPECT_LT(b.gross, 36.0 * 10.0);
            const Linealteilung d = linealteilungberechnen(zoom, 50.0, einheit, 0.001, true, 4.0);
            EXPECT_GE(d.klein, 2.0);
            EXPECT_LT(d.klein, 20.0);
        }
        const Linealteilung m = linealteilungberechnen(zoom, 50.0, 3, 0.001, false, 4.0);
        EXPECT_GE(m.klein, 4.0);
        EXPECT_LT(m.klein, 40.0);
    }
}

TEST(Linealteilung, UngueltigeAnsichtGibtKeineTeilung)
{
    const double nan = std::nan("");
    for (double zoom : {0.0, -1.0, nan, HUGE_VAL})
        EXPECT_FALSE(linealteilungberechnen(zoom, 100.0, 1, 1.0, false, 4.0).gueltig()) << zoom;
    EXPECT_FALSE(linealteilungberechnen(1.0, 0.0, 1, 1.0, false, 4.0).gueltig());
    EXPECT_FALSE(linealteilungberechnen(1.0, 1.0, 0, 1.0, false, 4.0).gueltig());
    EXPECT_FALSE(linealteilungberechnen(1.0, 1.0, 12, 1.0, false, 4.0).gueltig());
}

TEST(Linealteilung, MeilenFolgenDemGespeichertenFaktor)
{
    // One mile is the length whose coordinate readout is 1: 1 / einheitenfaktor.
    EXPECT_DOUBLE_EQ(linealeinheitlaenge(8, meilenfaktor), 1852000.0);
    EXPECT_DOUBLE_EQ(linealeinheitlaenge(8, 1.0 / 1609344.0), 1609344.0);
    EXPECT_DOUBLE_EQ(linealeinheitlaenge(8, 0.0), 1852000.0); // no factor yet
    EXPECT_DOUBLE_EQ(linealeinheitlaenge(5, 0.03937), 25.4);
    EXPECT_DOUBLE_EQ(linealeinheitlaenge(3, 0.001), 0.0);
}

// --- Painting ----------------------------------------------------------------

// What one ruler painted: tick lengths by position along the ruler, labels
// by position.
struct Linealausgabe
{
    std::map<int, int> ticks;       // position -> longest tick there
    std::map<int, QString> texte;   // position -> label
    QString einheitentext;          // text written left of the ruler
};

class Linealmalen : public Zustandstest
{
protected:
    void SetUp() override
    {
        Zustandstest::SetUp();
        dezimaltrennersetzen(QLatin1Char(','));
    }

    static Linealausgabe malen(const Linealbild &bild, const Linealteilung &teilung, uint8_t einheit,
                               bool dezimal = false)
    {
        Leinwandaufzeichnung leinwand(QSize(bild.links ? bild.dicke : bild.laenge,
                                            bild.links ? bild.laenge : bild.dicke));
        linealtickszeichnen(leinwand, bild, teilung, einheit, dezimal);
        Linealausgabe a;
        for (const Leinwandaufruf *l : leinwand.alle(Aufrufart::liniezu)) {
            const QPoint von = l->punkte[0], nach = l->punkte[1];
            EXPECT_EQ(bild.links ? nach.x() : nach.y(), bild.dicke); // ticks end at the inner edge
            const int position = bild.links ? von.y() : von.x();
            const int laenge = bild.links ? nach.x() - von.x() : nach.y() - von.y();
            a.ticks[position] = std::max(a.ticks[position], laenge);
        }
        for (const Leinwandaufruf *t : leinwand.alle(Aufrufart::textausgeben)) {
            const QPoint p = t->punkte[0];
            if (!bild.links && p.x() < 0) {
                a.einheitentext = t->text;
                continue;
            }
            EXPECT_EQ(bild.links ? p.x() : p.y(), bild.dicke - 23);
            a.texte[bild.links ? p.y() : p.x()] = t->text;
        }
        return a;
    }

    static Linealbild oben(int laenge, double nullposition, double nullpunkt = 0.0)
    {
        Linealbild b;
        b.laenge = laenge;
        b.dicke = 25;
        b.nullposition = nullposition;
        b.nullpunkt = nullpunkt;
        return b;
    }
};

TEST_F(Linealmalen, MillimeterZweiZoomstufen)
{
    // 1:100 at 0.1 units per pixel: small every 10, medium every 50, labels every 100.
    const auto a = malen(oben(350, 0.0), linealteilungberechnen(0.1, 100.0, 1, 1.0, false, 4.0), 1);
    EXPECT_EQ(a.texte, (std::map<int, QString>{{0, "0"}, {100, "1000"}, {200, "2000"}, {300, "3000"}}));
    EXPECT_EQ(a.ticks.size(), 36u);
    EXPECT_EQ(a.ticks.at(10), 4);
    EXPECT_EQ(a.ticks.at(50), 8);
    EXPECT_EQ(a.ticks.at(100), 12);

    // Half the zoom factor: every spacing doubles, the labels stay 1000 apart.
    const auto b = malen(oben(350, 0.0), linealteilungberechnen(0.05, 100.0, 1, 1.0, false, 4.0), 1);
    EXPECT_EQ(b.texte, (std::map<int, QString>{{0, "0"}, {200, "1000"}}));
    EXPECT_EQ(b.ticks.at(20), 4);
    EXPECT_EQ(b.ticks.at(100), 8);
    EXPECT_EQ(b.ticks.count(10), 0u);
}

TEST_F(Linealmalen, NullpunktTraegtDieNullUndLinksNegativeWerte)
{
    // A user origin 10 units (100 px) right of the drawing's zero.
    const auto a = malen(oben(350, 0.0, 100.0), linealteilungberechnen(0.1, 100.0, 1, 1.0, false, 4.0), 1);
    EXPECT_EQ(a.texte, (std::map<int, QString>{{0, "-1000"}, {100, "0"}, {200, "1000"}, {300, "2000"}}));
    // Ticks start at the ruler's edge, not at the origin.
    EXPECT_EQ(a.ticks.begin()->first, 0);
}

TEST_F(Linealmalen, LinkesLinealZeigtObenPositiveWerte)
{
    Linealbild b = oben(250, -30.0, 130.0); // origin at 100 px down the ruler
    b.links = true;
    b.beschriftung = Linealbeschriftung::hauptlinks;
    const auto a = malen(b, linealteilungberechnen(0.1, 100.0, 1, 1.0, false, 4.0), 1);
    EXPECT_EQ(a.texte, (std::map<int, QString>{{0, "1000"}, {100, "0"}, {200, "-1000"}}));
}

TEST_F(Linealmalen, UngeteilterAnfangOhneNullpunkt)
{
    // Without a user origin the ticks start at drawing zero and only go right.
    const auto a = malen(oben(350, 120.0), linealteilungberechnen(0.1, 100.0, 1, 1.0, false, 4.0), 1);
    EXPECT_EQ(a.texte.begin()->first, 120);
    EXPECT_EQ(a.texte.begin()->second, "0");
    EXPECT_EQ(a.ticks.begin()->first, 120);
}

TEST_F(Linealmalen, BeschriftungJeEinheitUndArt)
{
    // Inch in quarters at zoom 0.1: labelled ticks 63.5 px apart (just below,
    // as 25.4 / 0.1 is in binary).
    const auto brueche = malen(oben(200, 0.0), linealteilungberechnen(0.1, 1.0, 5, 0.03937, false, 4.0), 5);
    EXPECT_EQ(brueche.texte, (std::map<int, QString>{{0, "0"}, {63, " 1/4"}, {127, " 1/2"}, {190, " 3/4"}}));

    const auto dezimal = malen(oben(60, 0.0), linealteilungberechnen(1.0, 1.0, 5, 0.03937, true, 4.0), 5, true);
    EXPECT_EQ(dezimal.texte, (std::map<int, QString>{{0, "0"}, {25, "1"}, {51, "2"}}));

    // Metric labels: two decimals on the main top ruler below a step of 1,
    // three on the left ruler, unrounded on the overview.
    Linealteilung t;
    t.klein = 10.0;
    t.mittel = 50.0;
    t.gross = 100.0;
    t.schritt = 0.123456L;
    EXPECT_EQ(linealbeschriftung(0.123456L, t, Linealbeschriftung::hauptoben, 3, false), "0,12");
    EXPECT_EQ(linealbeschriftung(0.123456L, t, Linealbeschriftung::hauptlinks, 3, false), "0,123");
    EXPECT_EQ(linealbeschriftung(0.123456L, t, Linealbeschriftung::uebersicht, 3, false), "0,123456");
    t.schritt = 1.5L;
    EXPECT_EQ(linealbeschriftung(4.125L, t, Linealbeschriftung::hauptoben, 3, false), "4,125");
}

TEST_F(Linealmalen, KleineTicksErstUeberDreiPixeln)
{
    Linealteilung t;
    t.klein = 3.0;
    t.mittel = 15.0;
    t.gross = 30.0;
    t.schritt = 1.0L;
    const auto a = malen(oben(100, 0.0), t, 1);
    for (const auto &[position, laenge] : a.ticks)
        EXPECT_GE(laenge, 8) << position;
}

TEST_F(Linealmalen, MeilenPassenZuDenKoordinaten)
{
    // A coordinate readout is (drawing x - user origin) x scale x unit factor.
    // The tick labelled 1 mile must sit where that readout is 1.
    global.einheit = 8;
    global.einheitenfaktor = meilenfaktor;
    const double zoom = 2000.0;    // drawing units per pixel
    const double massstab = 5.0;
    const double nullpunktx = 1000.0;
    const auto a = malen(oben(400, 0.0, nullpunktx / zoom),
                         linealteilungberechnen(zoom, massstab, 8, meilenfaktor, true, 4.0), 8, true);
    int einsposition = -1;
    for (const auto &[position, text] : a.texte)
        if (text == "1")
            einsposition = position;
    ASSERT_GE(einsposition, 0);
    const double zeichnungx = nullpunktx + 1.0 / (massstab * meilenfaktor);
    EXPECT_NEAR(einsposition, zeichnungx / zoom, 0.5);
}

TEST_F(Linealmalen, FernerNullpunktHaengtNicht)
{
    const auto a = malen(oben(300, -1.0e12, 3.0e12), linealteilungberechnen(0.1, 100.0, 1, 1.0, false, 4.0), 1);
    EXPECT_EQ(a.ticks.size(), 31u);
    EXPECT_EQ(malen(oben(300, 0.0), Linealteilung{}, 1).ticks.size(), 0u);
}

// --- The main window's rulers -------------------------------------------------

class Hauptlineale : public Gemeinsamesfenster
{
protected:
    void SetUp() override
    {
        Gemeinsamesfenster::SetUp();
        fenster->resize(900, 700);
        fenster->ansicht().Linealoben->setGeometry(0, 0, 400, 25);
        fenster->ansicht().Lineallinks->setGeometry(0, 0, 25, 300);
        dezimaltrennersetzen(QLatin1Char(','));
    }
};

TEST_F(Hauptlineale, GehoerenDemFensterUndSindVerborgen)
{
    for (const char *name : {"Linealoben", "Lineallinks"}) {
        auto *lineal = fenster->findChild<TBildflaeche *>(QString::fromLatin1(name));
        ASSERT_NE(lineal, nullptr) << name;
        EXPECT_EQ(lineal->parent(), fenster.get());
        EXPECT_TRUE(lineal->isHidden());
    }
}

TEST_F(Hauptlineale, MalenTicksInIhreBilderUndMerkenDieAbstaende)
{
    global.einheit = 1;
    global.einheitenfaktor = 1.0;
    global.einheitenname = QStringLiteral("mm");
    global.massstab = 100.0;
    global.zoomfaktor = 0.1;
    global.nullpunktx = 0.0;
    global.nullpunkty = 0.0;
    speicher.ursprungx = 0;
    speicher.ursprungy = 0;
    fenster->ansicht().linealzeichnen();
    EXPECT_DOUBLE_EQ(global.linealteilungklein, 10.0);
    EXPECT_DOUBLE_EQ(global.linealteilungmittel, 50.0);
    EXPECT_DOUBLE_EQ(global.linealteilunggross, 100.0);

    // Drawing zero lies where the surface's pixel 0 lies.
    const int versatz = fenster->ansicht().Zeichenflaeche->mapToGlobal(QPoint(0, 0)).x()
                        - fenster->ansicht().Linealoben->mapToGlobal(QPoint(0, 0)).x();
    const QImage &bild = fenster->ansicht().Linealoben->bild;
    ASSERT_EQ(bild.size(), QSize(400, 25));
    const auto schwarz = [&bild](int x, int y) { return (bild.pixel(x, y) & 0xFFFFFF) == 0; };
    for (int x = versatz; x < 400; x += 10) {
        if (x < 0)
            continue;
        EXPECT_TRUE(schwarz(x, 24)) << x;    // every tick reaches the inner edge
        EXPECT_EQ(schwarz(x, 17), (x - versatz) % 50 == 0) << x; // medium and labelled ticks are 8+ px
    }
    // Between ticks the ruler keeps its background RGB (238, 255, 255).
    const int zwischen = versatz + 5 >= 0 ? versatz + 5 : versatz + 15;
    EXPECT_EQ(bild.pixel(zwischen, 20) & 0xFFFFFF, 0xEEFFFFu);
}

// Showing the drawing area (at start-up and before a drawing named on the
// command line opens) shows the rulers exactly when they are switched on.
TEST_F(Hauptlineale, ZeichenflaecheZeigenFolgtDemLinealschalter)
{
    fenster->show();
    for (const uint8_t an : {1, 0, 1}) {
        global.linealsichtbar = an;
        fenster->ansicht().zeichenflaechezeigen();
        EXPECT_EQ(fenster->ansicht().linealobenpanel->isVisible(), an == 1);
        EXPECT_EQ(fenster->ansicht().lineallinkspanel->isVisible(), an == 1);
        EXPECT_EQ(fenster->ansicht().Linealoben->isVisible(), an == 1);
        // The surface starts right of the left ruler when it is shown.
        EXPECT_EQ(fenster->ansicht().Zeichenflaeche->x() > fenster->ansicht().lineallinkspanel->x(), an == 1);
    }
}

TEST_F(Hauptlineale, MalenNichtWaehrendEinLangerVorgangLaeuft)
{
    global.einheit = 1;
    global.einheitenfaktor = 1.0;
    global.massstab = 1.0;
    global.zoomfaktor = 1.0;
    fenster->ansicht().Linealoben->bildanpassen();
    fenster->ansicht().Linealoben->bild.fill(Qt::red);
    speicher.beschaeftigt = 1;
    fenster->ansicht().linealzeichnen();
    EXPECT_EQ(fenster->ansicht().Linealoben->bild.pixel(50, 20), QColor(Qt::red).rgb());
    speicher.beschaeftigt = 0;
    fenster->ansicht().linealzeichnen();
    EXPECT_NE(fenster->ansicht().Linealoben->bild.pixel(50, 20), QColor(Qt::red).rgb());
}

} // namespace lineale_test
