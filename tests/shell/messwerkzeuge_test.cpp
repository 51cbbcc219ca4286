// The measuring and dimensioning tools end to end on the real main window:
// clicks on the canvas give the stored dimension records, degenerate clicks
// create nothing and touch no other entry, hand-placed labels wait for the
// fifth click, and the finish returns every tool to its first step.
#include <QImage>
#include <QLabel>
#include <QToolButton>
#include <QSize>
#include <QString>
#include <QTest>
#include <cmath>

#include "gemeinsam/meldeprotokoll.h"
#include "gemeinsam/zeichnungsbau.h"
#include "input/werkzeugoptionen.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektdaten.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "measure/masstexte.h"
#include "platform/leinwandaufzeichnung.h"
#include "platform/mauszeiger.h"
#include "platform/schriftmass.h"
#include "platform/zahlen.h"
#include "render/bildaufbau.h"
#include "shell/fenster/fenster.h"
#include "shell/werkzeugfenster.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "tools/messwerkzeuge.h"

namespace messwerkzeuge_test {

constexpr double pi = 3.14159265358979323846;

struct Vier
{
    double x1, y1, x2, y2, x3, y3, x4, y4;
};

class Messwerkzeuge : public Werkzeugfenster
{
protected:
    void SetUp() override
    {
        Werkzeugfenster::SetUp();
        speicher.ursprungx = speicher.ursprungy = 0; // drawing units = window pixels
        global.farbe = 0x0000FF;
        global.massfarbe = 0x00AA00; // new dimensions take this, not the line colour
        global.linienstil = 1;
        massvorgaben = TMassvorgaben{};
        fenster->ansicht().Figurzeichnen();
        undoschrittanlegen(); // objects built by a test live from step 1 on
    }
    // The screen pointer goes along: the crosshair is drawn only while it lies on the canvas.
    void bewegen(QPoint p) override
    {
        mauszeigersetzen(fenster->ansicht().Zeichenflaeche->mapToGlobal(p));
        Werkzeugfenster::bewegen(p);
    }
    void rechtsklick(QPoint p) { klicken(p, Qt::RightButton); }

    static const tmessdaten &mass(int32_t position)
    {
        static const tmessdaten leer{};
        const tmessdaten *m = recordlesen<tmessdaten>(position);
        EXPECT_NE(m, nullptr) << "entry " << position << " is no dimension";
        return m ? *m : leer;
    }
    static void punktegleich(const tmessdaten &m, const Vier &soll, double toleranz = 1e-6)
    {
        EXPECT_NEAR(m.x1, soll.x1, toleranz);
        EXPECT_NEAR(m.y1, soll.y1, toleranz);
        EXPECT_NEAR(m.x2, soll.x2, toleranz);
        EXPECT_NEAR(m.y2, soll.y2, toleranz);
        EXPECT_NEAR(m.x3, soll.x3, toleranz);
        EXPECT_NEAR(m.y3, soll.y3, toleranz);
        EXPECT_NEAR(m.x4, soll.x4, toleranz);
        EXPECT_NEAR(m.y4, soll.y4, toleranz);
    }
    // Every entry's creation stamp, to show that a refused creation touched none.
    static std::vector<int8_t> stempel()
    {
        std::vector<int8_t> s;
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            s.push_back(erstellschrittlesen(i));
        return s;
    }
    static QPoint aufkreis(QPoint mitte, double r, double grad)
    {
        return {int(std::lround(mitte.x() + r * std::cos(grad * pi / 180))),
                int(std::lround(mitte.y() - r * std::sin(grad * pi / 180)))};
    }
};

// A distance by three clicks: the measured points are the first two clicks,
// the dimension line runs through the third square to them; the record is
// stamped with a new undo step, the tool waits for the next first point and
// no rubber band is left on the screen.
TEST_F(Messwerkzeuge, StreckeDurchDreiKlicks)
{
    const struct
    {
        const char *name;
        double zoom;
        int32_t ursprungx, ursprungy;
        QPoint a, b, c; // window pixels
        Vier soll;      // drawing units
    } faelle[] = {
        {"waagerecht, Linie darunter", 1, 0, 0, {100, 100}, {300, 100}, {200, 160},
         {100, 160, 300, 160, 100, 100, 300, 100}},
        {"senkrecht, Linie links", 1, 0, 0, {400, 100}, {400, 300}, {350, 200}, {350, 100, 350, 300, 400, 100, 400, 300}},
        {"schräg", 1, 0, 0, {100, 100}, {400, 500}, {290, 270}, {140, 70, 440, 470, 100, 100, 400, 500}},
        {"gezoomt und verschoben", 2, 100, 50, {50, 50}, {150, 50}, {100, 80}, {200, 210, 400, 210, 200, 150, 400, 150}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        global.zoomfaktor = fall.zoom;
        speicher.ursprungx = fall.ursprungx;
        speicher.ursprungy = fall.ursprungy;
        neuzeichnen();
        const int32_t vorher = speicher.objektanzahl;
        const int8_t schritt = speicher.undoschritt;
        werkzeug(301);
        global.letztefunktion = 301;
        klicken(fall.a);
        EXPECT_EQ(global.zweiterpunkt, 1);
        klicken(fall.b);
        EXPECT_EQ(global.dritterpunkt, 1);
        klicken(fall.c);
        ASSERT_EQ(speicher.objektanzahl, vorher + 1);
        const tmessdaten &m = mass(speicher.objektanzahl);
        EXPECT_EQ(m.masstyp, 2);
        EXPECT_EQ(m.farbe, 0x00AA00u);
        punktegleich(m, fall.soll);
        EXPECT_EQ(m.textx, 0.0); // automatic label
        EXPECT_EQ(m.texty, 0.0);
        EXPECT_EQ(speicher.undoschritt, schritt + 1);
        EXPECT_EQ(erstellschrittlesen(speicher.objektanzahl), speicher.undoschritt);
        EXPECT_TRUE(inschritt1());
        ohnerest();
    }
}

// The dimension arrows: the first click picks the line or circle, the
// arrow's measured points are the line's ends (the centre and the outer end
// for a radius), its leader runs from the second point to a horizontal
// shoulder at the third.
TEST_F(Messwerkzeuge, MasspfeileDurchDreiKlicks)
{
    const struct
    {
        const char *name;
        uint16_t f;
        bool kreis; // else the line (100, 100)-(300, 100)
        QPoint k1, k2, k3;
        double x1, y1, x2, y2;
    } faelle[] = {
        {"Länge", 307, false, {200, 100}, {250, 200}, {330, 230}, 100, 100, 300, 100},
        {"Radius", 308, true, {600, 300}, {520, 380}, {600, 420}, 500, 300, 600, 300},
        {"Durchmesser", 309, true, {600, 300}, {520, 380}, {600, 420}, 400, 300, 600, 300},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        speicher = TObjektspeicher{};
        undozuruecksetzen();
        undoschrittanlegen();
        if (fall.kreis)
            Zeichnungsbau::kreis({500, 300}, 100);
        else
            Zeichnungsbau::linie({100, 100}, {300, 100});
        neuzeichnen();
        const int32_t vorher = speicher.objektanzahl;
        werkzeug(fall.f);
        klicken(fall.k1);
        EXPECT_EQ(global.zweiterpunkt, 1);
        klicken(fall.k2);
        klicken(fall.k3);
        ASSERT_EQ(speicher.objektanzahl, vorher + 1);
        const tmessdaten &m = mass(speicher.objektanzahl);
        EXPECT_EQ(m.masstyp, fall.f - 300);
        EXPECT_NEAR(m.x1, fall.x1, 1e-4);
        EXPECT_NEAR(m.y1, fall.y1, 1e-4);
        EXPECT_NEAR(m.x2, fall.x2, 1e-4);
        EXPECT_NEAR(m.y2, fall.y2, 1e-4);
        EXPECT_DOUBLE_EQ(m.y4, m.y3); // the shoulder is horizontal
        EXPECT_TRUE(inschritt1());
        ohnerest();
    }
}

// Two equal points give a dimension of no length: nothing is created, and
// the texts, background and stamps of the creation do not land on the entry
// that is last already.
TEST_F(Messwerkzeuge, GleichePunkteErzeugenNichtsUndLassenAndereEintraegeInRuhe)
{
    const int32_t linie = Zeichnungsbau::linie({50, 50}, {150, 50});
    werkzeug(301);
    klicken({100, 100}); // the first measure exists before, as the last entry
    klicken({200, 100});
    klicken({150, 150});
    ASSERT_EQ(speicher.objektanzahl, linie + 1);
    massvorgaben.vortext = QStringLiteral("ca. ");
    massvorgaben.vortextflag = 1;
    massvorgaben.masshintergrundfarbe = 0x00FF00;
    const tmessdaten altes = mass(speicher.objektanzahl);
    const std::vector<int8_t> vorher = stempel();
    const int32_t anzahl = speicher.objektanzahl;

    klicken({300, 300});
    klicken({300, 300});
    klicken({300, 350});
    EXPECT_EQ(speicher.objektanzahl, anzahl);
    EXPECT_EQ(stempel(), vorher);
    const tmessdaten &letztes = mass(speicher.objektanzahl);
    EXPECT_EQ(letztes.vortext, altes.vortext);
    EXPECT_EQ(letztes.hintergrundfarbe, altes.hintergrundfarbe);
    EXPECT_TRUE(inschritt1());
}

// The radius line follows the click's direction, snapped to 15 degrees; the
// radius dimension is created at the first click.
TEST_F(Messwerkzeuge, RadiusRastetAufFuenfzehnGrad)
{
    const QPoint mitte{400, 300};
    const double r = 100;
    Zeichnungsbau::kreis({400, 300}, r);
    const struct
    {
        double klick, soll; // degrees, counter-clockwise, y up on the screen
    } faelle[] = {{52, 45}, {53, 60}, {356, 360}, {90, 90}, {181, 180}};
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.klick);
        const int32_t vorher = speicher.objektanzahl;
        werkzeug(305);
        klicken(aufkreis(mitte, r, fall.klick));
        ASSERT_EQ(speicher.objektanzahl, vorher + 1);
        const tmessdaten &m = mass(speicher.objektanzahl);
        EXPECT_EQ(m.masstyp, 6);
        const double ex = 400 + r * std::cos(fall.soll * pi / 180);
        const double ey = 300 - r * std::sin(fall.soll * pi / 180);
        punktegleich(m, {400, 300, ex, ey, 400, 300, ex, ey}, 1e-4);
        EXPECT_TRUE(inschritt1());
    }
}

// The diameter: the first click picks the circle and the direction, the
// second places the dimension line parallel to the diameter.
TEST_F(Messwerkzeuge, DurchmesserDurchZweiKlicks)
{
    Zeichnungsbau::kreis({400, 300}, 100);
    neuzeichnen();
    const int32_t vorher = speicher.objektanzahl;
    werkzeug(304);
    klicken({500, 300}); // 0 degrees: the diameter runs left to right
    EXPECT_EQ(global.zweiterpunkt, 1);
    klicken({450, 150}); // dimension line 150 above the centre
    ASSERT_EQ(speicher.objektanzahl, vorher + 1);
    const tmessdaten &m = mass(speicher.objektanzahl);
    EXPECT_EQ(m.masstyp, 5);
    punktegleich(m, {300, 150, 500, 150, 300, 300, 500, 300}, 1e-4);
    EXPECT_TRUE(inschritt1());
    ohnerest();
}

// Picks the radius and diameter tools refuse: nothing created, step 1.
TEST_F(Messwerkzeuge, UngeeigneteBoegenWerdenAbgewiesen)
{
    const struct
    {
        const char *name;
        uint16_t f;
        double rx, ry;
        float start, ende;
        QPoint klick;
        bool weiter; // the second step follows
    } faelle[] = {
        {"Radius an Ellipse", 305, 150, 80, 0, 0, {550, 300}, false},
        {"Durchmesser an Ellipse", 304, 150, 80, 0, 0, {550, 300}, false},
        {"Bogenlänge am Vollkreis", 306, 100, 100, 0, 0, {500, 300}, false},
        {"Bogenlänge am Bogen", 306, 100, 100, 0, 90, {471, 229}, true},
        {"Radius ins Leere", 305, 100, 100, 0, 0, {50, 550}, false},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        speicher = TObjektspeicher{};
        undozuruecksetzen();
        undoschrittanlegen();
        Zeichnungsbau::bogen({400, 300}, fall.rx, fall.ry, fall.start, fall.ende);
        neuzeichnen();
        const int32_t vorher = speicher.objektanzahl;
        werkzeug(fall.f);
        klicken(fall.klick);
        EXPECT_EQ(speicher.objektanzahl, vorher);
        EXPECT_EQ(global.zweiterpunkt, fall.weiter ? 1 : 0);
        EXPECT_EQ(global.ersterpunkt, fall.weiter ? 0 : 1);
        // A right click in step 1 would open the context menu.
        if (fall.weiter)
            rechtsklick(fall.klick);
        EXPECT_TRUE(inschritt1());
    }
}

// Angle dimensions between two lines: the centre is their crossing, each arm
// points to the side that was clicked. Parallel lines and the same edge
// twice give nothing; a crossing at the drawing's origin is a centre.
TEST_F(Messwerkzeuge, WinkelZwischenZweiLinien)
{
    const struct
    {
        const char *name;
        uint16_t f;
        int32_t ursprung; // the scroll origin, both axes, drawing units
        QPoint a1, a2, b1, b2; // the two lines, window pixels
        QPoint k1, k2, k3;
        bool erzeugt;
        Vier soll; // x1..y3 in drawing units; y4, x4 per type
    } faelle[] = {
        {"mit Symbol", 310, 0, {100, 300}, {400, 300}, {200, 300}, {200, 100}, {300, 300}, {200, 150}, {260, 240},
         true, {200, 300, 400, 300, 200, 100, 0, 0}},
        {"mit Bogen", 319, 0, {100, 300}, {400, 300}, {200, 300}, {200, 100}, {150, 300}, {200, 150}, {160, 240},
         true, {200, 300, 100, 300, 200, 100, 160, 240}},
        {"Kreuzung im Nullpunkt", 319, -100, {50, 100}, {300, 100}, {100, 20}, {100, 300}, {200, 100}, {100, 250},
         {160, 160}, true, {0, 0, 200, 0, 0, 200, 60, 60}},
        {"parallel", 310, 0, {100, 300}, {400, 300}, {100, 400}, {400, 400}, {300, 300}, {300, 400}, {300, 350},
         false, {}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        speicher = TObjektspeicher{};
        undozuruecksetzen();
        undoschrittanlegen();
        speicher.ursprungx = speicher.ursprungy = fall.ursprung;
        const auto z = [&fall](QPoint p) { return Punkt{double(p.x() + fall.ursprung), double(p.y() + fall.ursprung)}; };
        Zeichnungsbau::linie(z(fall.a1), z(fall.a2));
        Zeichnungsbau::linie(z(fall.b1), z(fall.b2));
        neuzeichnen();
        const int32_t vorher = speicher.objektanzahl;
        werkzeug(fall.f);
        klicken(fall.k1);
        klicken(fall.k2);
        if (!fall.erzeugt) {
            EXPECT_TRUE(inschritt1());
            EXPECT_EQ(speicher.objektanzahl, vorher);
            continue;
        }
        EXPECT_EQ(global.dritterpunkt, 1);
        klicken(fall.k3);
        ASSERT_EQ(speicher.objektanzahl, vorher + 1);
        const tmessdaten &m = mass(speicher.objektanzahl);
        EXPECT_EQ(m.masstyp, fall.f == 310 ? 10 : 14);
        EXPECT_NEAR(m.x1, fall.soll.x1, 1e-6);
        EXPECT_NEAR(m.y1, fall.soll.y1, 1e-6);
        EXPECT_NEAR(m.x2, fall.soll.x2, 1e-6);
        EXPECT_NEAR(m.y2, fall.soll.y2, 1e-6);
        EXPECT_NEAR(m.x3, fall.soll.x3, 1e-6);
        EXPECT_NEAR(m.y3, fall.soll.y3, 1e-6);
        if (fall.f == 310) {
            // The symbol size, and the label where the third click was.
            EXPECT_NEAR(m.x4, massvorgaben.winkelsymbolgroesse, 1e-6);
            EXPECT_NEAR(m.textx, fall.k3.x(), 1e-6);
            EXPECT_NEAR(m.texty, fall.k3.y(), 1e-6);
        } else {
            EXPECT_NEAR(m.x4, fall.soll.x4, 1e-6);
            EXPECT_NEAR(m.y4, fall.soll.y4, 1e-6);
        }
        EXPECT_TRUE(inschritt1());
    }
}

// The same polygon edge twice is no angle; two edges of one polygon are.
TEST_F(Messwerkzeuge, WinkelAnPolygonkanten)
{
    Zeichnungsbau::polygon({{100, 100}, {400, 100}, {400, 400}});
    neuzeichnen();
    const int32_t vorher = speicher.objektanzahl;
    werkzeug(310);
    klicken({200, 100});
    klicken({300, 100});
    EXPECT_TRUE(inschritt1());
    EXPECT_EQ(speicher.objektanzahl, vorher);
    klicken({200, 100});
    klicken({400, 300});
    EXPECT_EQ(global.dritterpunkt, 1);
    klicken({350, 150});
    EXPECT_EQ(speicher.objektanzahl, vorher + 1);
}

// An opening dimension: the width above the line and, below it, the typed
// height as a fixed figure at the layer's scale; the label setting is kept.
// A cancelled height box creates nothing.
TEST_F(Messwerkzeuge, Oeffnungsmass)
{
    global.einheitenfaktor = 0.1; // cm
    global.planteilmassstab[1] = 50;
    massvorgaben.masstextlage = 1;
    Meldeprotokoll fragen; // the height box
    fragen.anmelden({Meldeweg::fragen});
    fragen.werteantwort = 101;
    werkzeugoptionen.messwahlzustand = 1;
    const int32_t vorher = speicher.objektanzahl;
    werkzeug(301);
    klicken({100, 100});
    klicken({300, 100});
    klicken({200, 150});
    ASSERT_EQ(fragen.anzahl("werteabfragen"), 1);
    const QStringList frage = fragen.argumente("werteabfragen");
    EXPECT_EQ(frage.value(0), QStringLiteral("Eingabe der Öffnungshöhe"));
    EXPECT_DOUBLE_EQ(frage.value(3).toDouble(), -10000 * 0.1 * 50);
    EXPECT_DOUBLE_EQ(frage.value(4).toDouble(), 10000 * 0.1 * 50);
    ASSERT_EQ(speicher.objektanzahl, vorher + 2);
    const tmessdaten &breite = mass(vorher + 1);
    const tmessdaten &hoehe = mass(vorher + 2);
    EXPECT_EQ(breite.textlage, 0);
    EXPECT_EQ(hoehe.textlage, 2);
    EXPECT_TRUE(breite.masszahl.isEmpty());
    EXPECT_EQ(hoehe.masszahl, QStringLiteral("20.2"));
    EXPECT_EQ(hoehe.darstellungsart, 1);
    EXPECT_DOUBLE_EQ(hoehe.x3, breite.x3);
    EXPECT_DOUBLE_EQ(hoehe.y1, breite.y1);
    EXPECT_EQ(erstellschrittlesen(vorher + 1), erstellschrittlesen(vorher + 2));
    EXPECT_DOUBLE_EQ(messklicks.oeffnungshoehe, 1010);
    EXPECT_EQ(massvorgaben.masstextlage, 1);

    fragen.werteantwort = 0.0;
    klicken({100, 200});
    klicken({300, 200});
    klicken({200, 250});
    EXPECT_EQ(fragen.anzahl("werteabfragen"), 2);
    EXPECT_EQ(speicher.objektanzahl, vorher + 2);
    EXPECT_TRUE(inschritt1());
}

// With hand-placed labels the dimension waits for the fifth click, which
// becomes its label position; a right click instead creates nothing.
TEST_F(Messwerkzeuge, HandplatzierteBeschriftung)
{
    massvorgaben.masstextmanuell = 1;
    const int32_t vorher = speicher.objektanzahl;
    werkzeug(301);
    global.letztefunktion = 301;
    klicken({100, 100});
    klicken({300, 100});
    klicken({200, 150});
    EXPECT_EQ(speicher.objektanzahl, vorher);
    EXPECT_EQ(global.fuenfterpunkt, 1);
    EXPECT_EQ(global.ersterpunkt, 0);
    klicken({250, 170});
    ASSERT_EQ(speicher.objektanzahl, vorher + 1);
    const tmessdaten &m = mass(speicher.objektanzahl);
    EXPECT_EQ(m.masstyp, 2);
    EXPECT_DOUBLE_EQ(m.textx, 250);
    EXPECT_DOUBLE_EQ(m.texty, 170);
    EXPECT_TRUE(inschritt1());

    // The radius needs one click and the fifth.
    Zeichnungsbau::kreis({500, 400}, 80);
    const int32_t mitkreis = speicher.objektanzahl;
    werkzeug(305);
    global.letztefunktion = 305;
    klicken({580, 400});
    EXPECT_EQ(global.fuenfterpunkt, 1);
    EXPECT_EQ(speicher.objektanzahl, mitkreis);
    rechtsklick({600, 450});
    EXPECT_EQ(speicher.objektanzahl, mitkreis);
    EXPECT_TRUE(inschritt1());
    EXPECT_EQ(global.fuenfterpunkt, 0);
}

// A hand-placed label is built and measured before the fifth click: its
// size, which frames the step-5 preview, is that of the figure the settings
// write for the dimension line just placed.
TEST_F(Messwerkzeuge, HandplatzierteBeschriftungWirdAusgemessen)
{
    Schriftmassfest fest;
    schriftmasssetzen(&fest);
    dezimaltrennersetzen(QLatin1Char(','));
    global.einheit = 3;
    global.einheitenfaktor = 0.001;
    global.einheitenname = QStringLiteral("m");
    global.massstab = 1.0;
    struct Fall
    {
        uint8_t format, einheitanzeigen, tilde;
        const char *figur;
    };
    const Fall faelle[] = {
        {2, 0, 0, "0,2"},      // 200 units = 0.2 m, no trailing zero
        {4, 1, 0, "0,2 m"},
        {0, 0, 1, "~0"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.figur);
        massvorgaben.masstextmanuell = 1;
        massvorgaben.massnachkommastellen = f.format;
        massvorgaben.masseinheitanzeigen = f.einheitanzeigen;
        massvorgaben.masstildezeichen = f.tilde;
        messzustand.masstextbreite = messzustand.masstexthoehe = 0;
        werkzeug(301);
        global.letztefunktion = 301;
        klicken({100, 100});
        klicken({300, 100});
        klicken({200, 150});
        ASSERT_EQ(global.fuenfterpunkt, 1);
        const QSize soll = masstextausmessen(QString::fromUtf8(f.figur));
        EXPECT_GT(soll.width(), 0);
        EXPECT_EQ(messzustand.masstextbreite, soll.width());
        EXPECT_EQ(messzustand.masstexthoehe, soll.height());
        rechtsklick({400, 400});
        EXPECT_TRUE(inschritt1());
    }
    schriftmasssetzen(nullptr);
}

// At the fifth click the arrows and the angle keep an automatic label
// position: the arrow stores the label's offset along its shoulder, the
// angle the direction from its centre to the click (degrees, unscaled).
TEST_F(Messwerkzeuge, FuenfterKlickOhneLabelposition)
{
    massvorgaben.masstextmanuell = 1;
    Zeichnungsbau::linie({100, 300}, {400, 300});
    Zeichnungsbau::linie({200, 300}, {200, 100});
    neuzeichnen();
    const int32_t vorher = speicher.objektanzahl;
    werkzeug(310);
    global.letztefunktion = 310;
    klicken({300, 300});
    klicken({200, 150});
    klicken({260, 240});
    EXPECT_EQ(global.fuenfterpunkt, 1);
    EXPECT_EQ(speicher.objektanzahl, vorher);
    klicken({300, 200});
    ASSERT_EQ(speicher.objektanzahl, vorher + 1);
    const tmessdaten &winkel = mass(speicher.objektanzahl);
    EXPECT_EQ(winkel.masstyp, 10);
    EXPECT_EQ(winkel.textx, 0.0);
    EXPECT_NEAR(winkel.zusatzwert, 45.0, 1e-3);
    EXPECT_TRUE(inschritt1());

    global.zoomfaktor = 2; // the arrow's offset is stored in drawing units
    neuzeichnen();
    werkzeug(307);
    global.letztefunktion = 307;
    klicken({150, 150}); // the line at y 300
    klicken({150, 100});
    klicken({250, 60});
    EXPECT_EQ(global.fuenfterpunkt, 1);
    klicken({260, 60});
    ASSERT_EQ(speicher.objektanzahl, vorher + 2);
    const tmessdaten &pfeil = mass(speicher.objektanzahl);
    EXPECT_EQ(pfeil.masstyp, 7);
    EXPECT_EQ(pfeil.textx, 0.0);
    EXPECT_EQ(pfeil.texty, 0.0);
    EXPECT_TRUE(inschritt1());
    ohnerest();
}

// The finish: 318, which turns itself into the chain 311 after its first
// dimension, is 318 again; a chain leaves no opening option behind.
TEST_F(Messwerkzeuge, BeendenStelltWerkzeugUndOptionenZurueck)
{
    Zeichnungsbau::linie({100, 500}, {700, 500});
    neuzeichnen();
    werkzeug(318);
    global.letztefunktion = 318;
    klicken({200, 500}); // the reference line
    EXPECT_EQ(global.zweiterpunkt, 1);
    // The snap cross went to the foot of the perpendicular on the line.
    EXPECT_DOUBLE_EQ(messzustand.lotpunktx, 200);
    EXPECT_DOUBLE_EQ(messzustand.lotpunkty, 500);
    klicken({200, 300}); // square to the reference line
    const int32_t vorher = speicher.objektanzahl;
    klicken({250, 400});
    EXPECT_EQ(speicher.objektanzahl, vorher + 1);
    EXPECT_EQ(global.funktion, 311);
    EXPECT_EQ(global.vierterpunkt, 1);
    werkzeugoptionen.messwahlzustand = 1; // the chain's first member set it
    rechtsklick({300, 300});
    EXPECT_EQ(global.funktion, 318);
    EXPECT_TRUE(inschritt1());
    EXPECT_EQ(global.fuenfterpunkt, 0);
    EXPECT_EQ(werkzeugoptionen.messwahlzustand, 0);
    ohnerest();
}

// The clear routine leaves the step flags as they were.
TEST_F(Messwerkzeuge, VorschauloeschenBehaeltSchritte)
{
    werkzeug(301);
    klicken({100, 100});
    bewegen({200, 200});
    messvorschauloeschen();
    EXPECT_EQ(global.zweiterpunkt, 1);
    EXPECT_EQ(global.gummibandx, -1.0);
    EXPECT_EQ(global.gummibandy, -1.0);
}

// Chains with automatic labels: the third click creates the first member,
// every fourth click the next one up to the foot of the pointer on the
// measured line. A chain 311 measures each member from the previous end; a
// multiple dimension 312 measures every member from the first point, each
// one line spacing further out. Each member is its own undo step, the chain
// start turns the opening option on and the finish turns it off again.
TEST_F(Messwerkzeuge, KetteUndMehrfachbemassungDurchVierteKlicks)
{
    const struct
    {
        const char *name;
        uint16_t f;
        uint8_t waagerecht;   // the chain option: the second point at the first one's height
        QPoint a, b, c, d, e; // window pixels
        Vier soll[3];         // drawing units
    } faelle[] = {
        {"Kette", 311, 0, {100, 300}, {200, 300}, {150, 250}, {350, 280}, {420, 330},
         {{100, 250, 200, 250, 100, 300, 200, 300},
          {200, 250, 350, 250, 200, 300, 350, 300},
          {350, 250, 420, 250, 350, 300, 420, 300}}},
        {"Kette waagerecht erzwungen", 311, 1, {100, 300}, {200, 330}, {150, 250}, {350, 280}, {420, 330},
         {{100, 250, 200, 250, 100, 300, 200, 300},
          {200, 250, 350, 250, 200, 300, 350, 300},
          {350, 250, 420, 250, 350, 300, 420, 300}}},
        {"Kette senkrecht, Linie rechts", 311, 0, {300, 100}, {300, 200}, {340, 150}, {280, 260}, {330, 300},
         {{340, 100, 340, 200, 300, 100, 300, 200},
          {340, 200, 340, 260, 300, 200, 300, 260},
          {340, 260, 340, 300, 300, 260, 300, 300}}},
        {"Mehrfachbemaßung", 312, 0, {100, 300}, {200, 300}, {150, 250}, {300, 280}, {400, 320},
         {{100, 250, 200, 250, 100, 300, 200, 300},
          {100, 240, 300, 240, 100, 300, 300, 300},
          {100, 230, 400, 230, 100, 300, 400, 300}}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        speicher = TObjektspeicher{};
        undozuruecksetzen();
        undoschrittanlegen();
        werkzeugoptionen.messwahlzustand = 0;
        werkzeugoptionen.kettehorizontal = fall.waagerecht;
        werkzeugoptionen.kettevertikal = 0;
        neuzeichnen();
        const int8_t schritt = speicher.undoschritt;
        werkzeug(fall.f);
        global.letztefunktion = fall.f;
        klicken(fall.a);
        klicken(fall.b);
        klicken(fall.c);
        ASSERT_EQ(speicher.objektanzahl, 1);
        EXPECT_EQ(global.vierterpunkt, 1);
        EXPECT_EQ(global.ersterpunkt, 0);
        EXPECT_EQ(werkzeugoptionen.messwahlzustand, 1);
        klicken(fall.d);
        ASSERT_EQ(speicher.objektanzahl, 2);
        EXPECT_EQ(global.vierterpunkt, 1);
        klicken(fall.e);
        ASSERT_EQ(speicher.objektanzahl, 3);
        for (int32_t i = 1; i <= 3; ++i) {
            SCOPED_TRACE(i);
            const tmessdaten &m = mass(i);
            EXPECT_EQ(m.masstyp, 2);
            punktegleich(m, fall.soll[i - 1], 1e-4);
            EXPECT_EQ(m.textx, 0.0);
            EXPECT_EQ(erstellschrittlesen(i), schritt + i);
        }
        EXPECT_EQ(speicher.undoschritt, schritt + 3);
        // The pointer moves on in step 4; the finish erases its band.
        bewegen({500, 200});
        rechtsklick({500, 200});
        EXPECT_TRUE(inschritt1());
        EXPECT_EQ(global.funktion, fall.f);
        EXPECT_EQ(werkzeugoptionen.messwahlzustand, 0);
        ohnerest();
        // One undo takes back one member.
        undoausfuehren();
        EXPECT_EQ(lebende(), (std::vector<int32_t>{1, 2}));
        undoausfuehren();
        EXPECT_EQ(lebende(), (std::vector<int32_t>{1}));
    }
}

// With hand-placed labels every member waits after its third or fourth
// click and is created at the fifth, its label there; a right click while a
// member waits ends the chain without it.
TEST_F(Messwerkzeuge, KetteMitHandplatzierterBeschriftung)
{
    const struct
    {
        const char *name;
        uint16_t f;
        Vier soll[2];
    } faelle[] = {
        {"Kette", 311, {{100, 250, 200, 250, 100, 300, 200, 300}, {200, 250, 350, 250, 200, 300, 350, 300}}},
        {"Mehrfachbemaßung", 312, {{100, 250, 200, 250, 100, 300, 200, 300}, {100, 240, 350, 240, 100, 300, 350, 300}}},
    };
    massvorgaben.masstextmanuell = 1;
    werkzeugoptionen.kettehorizontal = werkzeugoptionen.kettevertikal = 0;
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        speicher = TObjektspeicher{};
        undozuruecksetzen();
        undoschrittanlegen();
        werkzeugoptionen.messwahlzustand = 0;
        neuzeichnen();
        const int8_t schritt = speicher.undoschritt;
        werkzeug(fall.f);
        global.letztefunktion = fall.f;
        klicken({100, 300});
        klicken({200, 300});
        klicken({150, 250});
        EXPECT_EQ(speicher.objektanzahl, 0);
        EXPECT_EQ(global.fuenfterpunkt, 1);
        EXPECT_EQ(messkette.kettenzaehler, 1);
        klicken({160, 200}); // the first member's label
        ASSERT_EQ(speicher.objektanzahl, 1);
        EXPECT_EQ(global.vierterpunkt, 1);
        EXPECT_EQ(global.fuenfterpunkt, 0);
        klicken({350, 280});
        EXPECT_EQ(speicher.objektanzahl, 1);
        EXPECT_EQ(global.fuenfterpunkt, 1);
        EXPECT_EQ(messkette.kettenzaehler, 2);
        klicken({280, 190});
        ASSERT_EQ(speicher.objektanzahl, 2);
        EXPECT_EQ(global.vierterpunkt, 1);
        const QPoint labels[] = {{160, 200}, {280, 190}};
        for (int32_t i = 1; i <= 2; ++i) {
            SCOPED_TRACE(i);
            const tmessdaten &m = mass(i);
            EXPECT_EQ(m.masstyp, 2);
            punktegleich(m, fall.soll[i - 1], 1e-4);
            EXPECT_DOUBLE_EQ(m.textx, labels[i - 1].x());
            EXPECT_DOUBLE_EQ(m.texty, labels[i - 1].y());
            EXPECT_EQ(erstellschrittlesen(i), schritt + i);
        }
        // A third member waits for its label; the right click drops it.
        klicken({450, 320});
        EXPECT_EQ(global.fuenfterpunkt, 1);
        bewegen({470, 180});
        rechtsklick({470, 180});
        EXPECT_EQ(speicher.objektanzahl, 2);
        EXPECT_TRUE(inschritt1());
        EXPECT_EQ(global.fuenfterpunkt, 0);
        EXPECT_EQ(global.funktion, fall.f);
        ohnerest();
    }
}

// 318 continues as a chain from its second point: the fourth click adds a
// member along the measured line, and with a hand-placed label the first
// dimension itself waits for the fifth click as a chain member.
TEST_F(Messwerkzeuge, SenkrechteMasskette)
{
    for (const uint8_t vonhand : {0, 1}) {
        SCOPED_TRACE(int(vonhand));
        speicher = TObjektspeicher{};
        undozuruecksetzen();
        undoschrittanlegen();
        massvorgaben.masstextmanuell = vonhand;
        werkzeugoptionen.messwahlzustand = 0;
        Zeichnungsbau::linie({100, 500}, {700, 500});
        neuzeichnen();
        werkzeug(318);
        global.letztefunktion = 318;
        klicken({200, 500}); // the reference line, P1 its foot (200, 500)
        klicken({200, 300}); // P2 square to it
        klicken({250, 400});
        EXPECT_EQ(global.funktion, 311);
        if (vonhand) {
            EXPECT_EQ(speicher.objektanzahl, 1);
            EXPECT_EQ(global.fuenfterpunkt, 1);
            klicken({300, 420});
        }
        ASSERT_EQ(speicher.objektanzahl, 2);
        EXPECT_EQ(global.vierterpunkt, 1);
        punktegleich(mass(2), {250, 500, 250, 300, 200, 500, 200, 300}, 1e-4);
        klicken({230, 200});
        if (vonhand)
            klicken({300, 250});
        ASSERT_EQ(speicher.objektanzahl, 3);
        punktegleich(mass(3), {250, 300, 250, 200, 200, 300, 200, 200}, 1e-4);
        rechtsklick({400, 200});
        EXPECT_EQ(global.funktion, 318);
        EXPECT_TRUE(inschritt1());
        ohnerest();
    }
}

// A fourth click whose foot point is the previous member's end measures
// nothing: no member is created, the members before keep their stamps and
// the chain goes on from the same point.
TEST_F(Messwerkzeuge, KettengliedOhneLaengeErzeugtNichts)
{
    werkzeugoptionen.kettehorizontal = werkzeugoptionen.kettevertikal = 0;
    for (const uint16_t f : {311, 312}) {
        SCOPED_TRACE(f);
        speicher = TObjektspeicher{};
        undozuruecksetzen();
        undoschrittanlegen();
        neuzeichnen();
        werkzeug(f);
        global.letztefunktion = f;
        klicken({100, 300});
        klicken({200, 300});
        klicken({150, 250});
        ASSERT_EQ(speicher.objektanzahl, 1);
        const auto vorher = stempel();
        const tmessdaten erstes = mass(1);
        // 311 ends its member at the second point, 312 at the first.
        klicken(f == 311 ? QPoint{200, 340} : QPoint{100, 340});
        EXPECT_EQ(speicher.objektanzahl, 1);
        EXPECT_EQ(stempel(), vorher);
        EXPECT_EQ(mass(1).textx, erstes.textx);
        EXPECT_EQ(global.vierterpunkt, 1);
        klicken({300, 280});
        ASSERT_EQ(speicher.objektanzahl, 2);
        EXPECT_NEAR(mass(2).x3, f == 311 ? 200 : 100, 1e-4);
        EXPECT_NEAR(mass(2).x4, 300, 1e-4);
        rechtsklick({300, 200});
        ohnerest();
    }
}

// "Maße addieren" driven with the mouse: a click on a dimension shows its
// value and selects it, a click on another adds it, a click on a selected one
// subtracts it again; after the finish a frame dragged over both shows their
// sum. The total appears in the panel's readout.
TEST_F(Messwerkzeuge, MasseAddieren)
{
    global.einheit = 3;
    global.einheitenfaktor = 0.001;
    global.einheitenname = QStringLiteral("m");
    global.massstab = 1.0;
    dezimaltrennersetzen(QLatin1Char(','));
    massvorgaben.massnachkommastellen = 2;
    // 300 and 200 drawing units: 0,3 m and 0,2 m.
    bemassungerzeugen(2, 0, 100, 100, 400, 100, 100, 150, 400, 150, 0, 0);
    const int32_t a = Zeichnungsbau::gestempelt(speicher.objektanzahl);
    bemassungerzeugen(2, 0, 100, 300, 300, 300, 100, 350, 300, 350, 0, 0);
    const int32_t b = Zeichnungsbau::gestempelt(speicher.objektanzahl);
    // An angle has no value to add: its symbol's vertex at (600, 150), legs
    // 40 pixels long at 0 and 90 degrees.
    bemassungerzeugen(10, 0, 500, 150, 560, 150, 500, 90, 40, 0, 600, 150);
    const int32_t winkel = Zeichnungsbau::gestempelt(speicher.objektanzahl);
    neuzeichnen();

    auto *knopf = fenster->findChild<QToolButton *>(QStringLiteral("ToolButton198"));
    ASSERT_NE(knopf, nullptr);
    QTest::mouseClick(knopf, Qt::LeftButton);
    ASSERT_EQ(global.funktion, 316);
    auto *anzeige = fenster->findChild<QLabel *>(QStringLiteral("Masanzeige"));
    ASSERT_NE(anzeige, nullptr);
    EXPECT_FALSE(anzeige->isHidden());

    QWidget *flaeche = fenster->ansicht().Zeichenflaeche;
    const auto zeiger = [&](QPoint p) {
        mauszeigersetzen(flaeche->mapToGlobal(p));
        QTest::mouseMove(flaeche, p);
    };
    const auto klick = [&](QPoint p, Qt::MouseButton taste = Qt::LeftButton) {
        zeiger(p);
        QTest::mousePress(flaeche, taste, {}, p);
        QTest::mouseRelease(flaeche, taste, {}, p);
    };
    const auto gewaehlt = [&] { return std::vector<bool>{auswahllesen(a) != 0, auswahllesen(b) != 0}; };
    // The readout follows with the window's 100 ms refresh. (QtTest's QTRY
    // macros report to QtTest and leave a GoogleTest body silently.)
    const auto summe = [&](const char *soll) {
        const QString text = QString::fromLatin1(soll);
        for (int i = 0; i < 40 && anzeige->text() != text; ++i)
            QTest::qWait(25);
        return anzeige->text().toStdString();
    };

    klick({620, 150}); // the angle: nothing to add, the first step again
    EXPECT_TRUE(inschritt1());
    EXPECT_EQ(auswahllesen(winkel), 0);
    klick({250, 100});
    EXPECT_EQ(summe("0,3"), "0,3");
    EXPECT_EQ(gewaehlt(), (std::vector<bool>{true, false}));
    EXPECT_EQ(global.zweiterpunkt, 1);
    klick({200, 300});
    EXPECT_EQ(summe("0,5"), "0,5");
    EXPECT_EQ(gewaehlt(), (std::vector<bool>{true, true}));
    klick({250, 100});
    EXPECT_EQ(summe("0,2"), "0,2");
    EXPECT_EQ(gewaehlt(), (std::vector<bool>{false, true}));
    klick({620, 150});
    EXPECT_EQ(auswahllesen(winkel), 0);
    EXPECT_EQ(global.zweiterpunkt, 1);

    klick({600, 500}, Qt::RightButton); // the finish deselects
    EXPECT_TRUE(inschritt1());
    EXPECT_EQ(gewaehlt(), (std::vector<bool>{false, false}));

    // A press beside every dimension, dragged over both and released.
    zeiger({40, 40});
    EXPECT_EQ(summe("0"), "0"); // waiting for a first dimension
    QTest::mousePress(flaeche, Qt::LeftButton, {}, {40, 40});
    EXPECT_EQ(messzustand.summenrahmen, 1);
    zeiger({300, 250});
    zeiger({480, 420});
    QTest::mouseRelease(flaeche, Qt::LeftButton, {}, {480, 420});
    EXPECT_EQ(summe("0,5"), "0,5");
    EXPECT_EQ(gewaehlt(), (std::vector<bool>{true, true}));
    EXPECT_EQ(global.zweiterpunkt, 1);
    EXPECT_EQ(messzustand.summenrahmen, 0);

    // An empty frame returns to the first step.
    klick({600, 500}, Qt::RightButton);
    zeiger({500, 450});
    QTest::mousePress(flaeche, Qt::LeftButton, {}, {500, 450});
    zeiger({700, 550});
    QTest::mouseRelease(flaeche, Qt::LeftButton, {}, {700, 550});
    EXPECT_TRUE(inschritt1());
    EXPECT_EQ(summe("0"), "0");
}

// A height mark made through the kernel appears on the main window's canvas:
// its open triangle with the tip on the level line, and its height above the
// reference in the architectural format at the drawing's scale.
TEST_F(Messwerkzeuge, HoehenkoteAufDerZeichenflaeche)
{
    global.einheit = 3;
    global.einheitenfaktor = 0.001;
    global.einheitenname = QStringLiteral("m");
    global.massstab = 100;
    global.planteilmassstab[1] = 0; // the drawing's scale
    dezimaltrennersetzen(QLatin1Char(','));
    global.zoomfaktor = 0.25; // four pixels per millimetre
    massvorgaben.massnachkommastellen = 4;
    massvorgaben.kotengroesse = 6;
    neuzeichnen();
    const QImage vorher = fenster->ansicht().Zeichenflaeche->bildschirmbild.copy();
    // Reference at pixel row 400, the level 100 pixels higher: 25 mm on the
    // sheet, 2.5 m at 1:100; the symbol at x 420 on the level line.
    bemassungerzeugen(12, 0, 400, 400, 400, 300, 300, 300, 420, 300, 0, 0);
    ASSERT_EQ(speicher.objektanzahl, 1);
    Zeichnungsbau::gestempelt(1);
    neuzeichnen();
    const QImage bild = fenster->ansicht().Zeichenflaeche->bildschirmbild.copy();

    const auto dunkel = [](const QImage &b, int x, int y) { return qGray(b.pixel(x, y)) < 128; };
    // Triangle of half side 3 mm = 12 pixels: tip (420, 300), base at row
    // 300 - 12 * sqrt(3) = 279 from x 408 to 432; open inside.
    for (const QPoint p : {QPoint(420, 300), QPoint(420, 279), QPoint(410, 279), QPoint(430, 279)}) {
        EXPECT_FALSE(dunkel(vorher, p.x(), p.y()));
        EXPECT_TRUE(dunkel(bild, p.x(), p.y())) << p.x() << "," << p.y();
    }
    EXPECT_FALSE(dunkel(bild, 420, 288)) << "the triangle of type 12 is open";
    // The level line from x 300 to the tip.
    EXPECT_TRUE(dunkel(bild, 350, 300));

    // The value the build-up writes, and the window shows it where it writes it.
    Leinwandaufzeichnung aufzeichnung(QSize(800, 600));
    bildaufbauen(aufzeichnung, Zeichenziel::bildpuffer, 1, 1, 0, 0, 800, 600, 0, 0, 800, 600, global.zoomfaktor,
                 global.massstab);
    const Leinwandaufruf *text = aufzeichnung.letzter(Aufrufart::textausgeben);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, QStringLiteral("+2,50"));
    const QPoint ecke = text->punkte.front();
    const QSize groesse = schriftmass().textgroesse(text->schrift, text->text);
    int gezeichnet = 0;
    for (int y = ecke.y(); y < ecke.y() + groesse.height(); ++y)
        for (int x = ecke.x(); x < ecke.x() + groesse.width(); ++x)
            gezeichnet += dunkel(bild, x, y) && !dunkel(vorher, x, y);
    EXPECT_GT(gezeichnet, 20) << "the figure is on the canvas";
    EXPECT_LT(ecke.y() + groesse.height(), 280) << "above the triangle";
}

} // namespace messwerkzeuge_test
