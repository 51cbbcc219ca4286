// The status-line readouts and the coordinate entry panel on the real main
// window: the readout texts for a pointer position and a rubber band, the
// panel's labels, field states and filled values, and lines drawn entirely
// from typed points with their exact stored coordinates.
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QComboBox>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <vector>

#include "files/formhilfen.h"
#include "gemeinsam/zeichnungsbau.h"
#include "input/werkzeugablauf.h"
#include "input/werkzeugfamilien.h"
#include "input/werkzeugoptionen.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/bemassung/laengeformat.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/meldung.h"
#include "platform/steuerelemente/fspinedit.h"
#include "shell/dateien/neuezeichnung.h"
#include "shell/fenster/fenster.h"
#include "shell/werkzeuge/koordinateneingabe.h"
#include "shell/fenster/shellzustand.h"
#include "shell/startumgebung.h"
#include "shell/fenster/statuszeile.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "tools/zeichengeometrie.h"

namespace koordinateneingabe_test {

struct Einheit
{
    uint8_t code;
    double faktor;
    const char *name;
};
const Einheit mm{1, 1.0, "mm"};
const Einheit meter{3, 0.001, "m"};
const Einheit km{4, 0.000001, "km"};
const Einheit fuss{6, 0.0032786, "ft"};

class Koordinateneingabetest : public Gemeinsamesfenster
{
protected:
    Koordinateneingabe *panel = nullptr;

    void SetUp() override
    {
        Gemeinsamesfenster::SetUp();
        fenster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
        fenster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
        neuezeichnunganlegen();
        ohnezeichenhilfen();
        zeichenhilfeneinstellungen.fangaktiv = 0;
        zeichenhilfeneinstellungen.winkelraster = 0;
        zeichenhilfeneinstellungen.koordinatenanzeige = 1;
        zeichenhilfeneinstellungen.groessenangabenanzeigen = 1;
        massvorgaben.massnachkommastellen = 4;
        massstatus.dezimalenglisch = 0;
        shell.fensteraktiv = 1;
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
        global.planteilmassstab[1] = 0.0;
        einheit(mm, 1.0);
        ansicht(1.0);
        global.nullpunktx = global.nullpunkty = 0.0;
        global.achsenwinkel = 0.0f;
        panel = koordinateneingabe();
        ASSERT_NE(panel, nullptr);
    }

    void TearDown() override
    {
        // A construction left in cursor mode keeps the process-wide pointer
        // hidden; the next test must find it shown.
        if (fenster)
            fenster->ansicht().cursorclip(false);
        Gemeinsamesfenster::TearDown();
    }

    static void einheit(const Einheit &e, double massstab)
    {
        global.einheit = e.code;
        global.einheitenfaktor = e.faktor;
        global.einheitenname = QString::fromLatin1(e.name);
        global.massstab = massstab;
    }
    void ansicht(double zoom)
    {
        global.zoomfaktor = zoom;
        speicher.ursprungx = 0;
        speicher.ursprungy = 0;
        fenster->ansicht().Figurzeichnen();
        global.mausstopp = 0;
    }
    static void schritt(uint16_t funktion, int n)
    {
        global.funktion = funktion;
        global.ersterpunkt = n == 1;
        global.zweiterpunkt = n == 2;
        global.dritterpunkt = n == 3;
        global.vierterpunkt = n == 4;
        global.fuenfterpunkt = n == 5;
    }
    void panelzeigen()
    {
        ASSERT_NE(panel->ToolButton83, nullptr);
        if (panel->isHidden())
            QTest::mouseClick(panel->ToolButton83, Qt::LeftButton);
        ASSERT_FALSE(panel->isHidden());
    }
    // The line tool as the user picks it: group button, tool button, item.
    void linienwerkzeug()
    {
        QTest::mouseClick(fenster->findChild<QToolButton *>(QStringLiteral("Toolbutton161")), Qt::LeftButton);
        QTest::mouseClick(fenster->findChild<QToolButton *>(QStringLiteral("ToolButton119")), Qt::LeftButton);
        auto *g = fenster->findChild<Radiogruppe *>(QStringLiteral("RadioGroup12"));
        ASSERT_NE(g, nullptr);
        QTest::mouseClick(g->knopf(0), Qt::LeftButton);
        ASSERT_EQ(global.funktion, 1);
        global.mausstopp = 0;
    }
    static void setzen(QCheckBox *box, bool an)
    {
        if (box->isChecked() != an)
            QTest::mouseClick(box, Qt::LeftButton);
    }
    static QStringList texte()
    {
        return {global.anzeigetext1, global.anzeigetext2, global.anzeigetext3, global.anzeigetext4,
                global.anzeigetext5};
    }
};

// --- Readouts ---------------------------------------------------------------------

struct Anzeigefall
{
    const char *name;
    void (*vorbereiten)();
    QStringList erwartet;
};

TEST_F(Koordinateneingabetest, ReadoutsShowPointAndMeasuresOfTheStep)
{
    const Anzeigefall faelle[] = {
        {"kartesisch um den Nullpunkt",
         [] {
             schritt(1, 1);
             global.nullpunktx = 100;
             global.nullpunkty = 200;
             global.punkt1x = 130;
             global.punkt1y = 150;
         },
         {"X: 30.00 mm", "Y: 50.00 mm", "", "", ""}},
        {"gedrehte Achsen: senkrecht über dem Nullpunkt",
         [] {
             schritt(1, 1);
             global.nullpunktx = 100;
             global.nullpunkty = 200;
             global.achsenwinkel = 90.0f;
             global.punkt1x = 100;
             global.punkt1y = 150;
         },
         {"X: 50.00 mm", "Y: 0.00 mm", "", "", ""}},
        {"der Nullpunkt selbst",
         [] {
             schritt(1, 1);
             global.nullpunktx = 40;
             global.nullpunkty = 60;
             global.achsenwinkel = 33.0f;
             global.punkt1x = 40;
             global.punkt1y = 60;
         },
         {"X: 0.00 mm", "Y: 0.00 mm", "", "", ""}},
        {"polar",
         [] {
             zeichenhilfeneinstellungen.koordinatenanzeige = 2;
             schritt(1, 1);
             global.punkt1x = 0;
             global.punkt1y = -50;
         },
         {"Abstand: 50.00 mm", "Winkel: 90.00°", "", "", ""}},
        {"Gummiband der Linie",
         [] {
             schritt(1, 2);
             global.punkt1x = 0;
             global.punkt1y = 0;
             global.punkt2x = 30;
             global.punkt2y = -40;
         },
         {"X: 30.00 mm", "Y: 40.00 mm", "Länge: 50.00 mm", "Winkel: 53.13°", ""}},
        {"Meter im Maßstab 1:100 bei Zoom 2",
         [] {
             einheit(meter, 100);
             global.zoomfaktor = 2.0;
             schritt(1, 2);
             global.punkt1x = 0;
             global.punkt1y = 0;
             global.punkt2x = 50;
             global.punkt2y = 0;
         },
         {"X: 10.00 m", "Y: 0.00 m", "Länge: 10.00 m", "Winkel: 0.00°", ""}},
        {"Endwinkel über 360",
         [] {
             zeichenhilfeneinstellungen.koordinatenanzeige = 0;
             schritt(5, 4);
             global.startwinkel = 30;
             global.endwinkel = 370;
         },
         {"", "", "Anfangswinkel: 30.00", "Endwinkel: 10.00°", ""}},
        {"negativer Endwinkel",
         [] {
             zeichenhilfeneinstellungen.koordinatenanzeige = 0;
             schritt(5, 4);
             global.startwinkel = 0;
             global.endwinkel = -20;
         },
         {"", "", "Anfangswinkel: 0.00°", "Endwinkel: 340.00°", ""}},
        {"langer Text wird nach 20 Zeichen abgeschnitten",
         [] {
             zeichenhilfeneinstellungen.koordinatenanzeige = 0;
             schritt(23, 3);
             global.bogenradius = 12345678.0;
             zeichenoptionen.bogenradius2 = 0.0;
         },
         {"", "", " Radius 1: 12345678.", " Radius 2: 0.00 mm", ""}},
        {"Fuß dezimal",
         [] {
             einheit(fuss, 1);
             massstatus.dezimalenglisch = 1;
             schritt(1, 1);
             global.punkt1x = 1000;
             global.punkt1y = 0;
         },
         {"X: 3.28 ft", "Y: 0.00 ft", "", "", ""}},
        {"eine Dezimale im Maßzahlformat 1, Kreisradius",
         [] {
             massvorgaben.massnachkommastellen = 1;
             schritt(2, 2);
             global.punkt2x = 10;
             global.punkt2y = 0;
             global.bogenradius = 12.26;
         },
         {"X: 10.0 mm", "Y: 0.0 mm", "Radius: 12.3 mm", "", ""}},
    };
    for (const Anzeigefall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        zeichenhilfeneinstellungen.koordinatenanzeige = 1;
        massvorgaben.massnachkommastellen = 4;
        massstatus.dezimalenglisch = 0;
        einheit(mm, 1);
        global.zoomfaktor = 1.0;
        global.nullpunktx = global.nullpunkty = 0;
        global.achsenwinkel = 0.0f;
        fall.vorbereiten();
        statusanzeigesetzen();
        EXPECT_EQ(texte(), fall.erwartet);
    }
}

TEST_F(Koordinateneingabetest, ImperialReadoutUsesFeetAndInchesText)
{
    einheit(fuss, 1);
    schritt(1, 1);
    global.punkt1x = 1000;
    global.punkt1y = 0;
    statusanzeigesetzen();
    // 1000 mm are 3.2786 ft.
    EXPECT_EQ(global.anzeigetext1, (QStringLiteral("X: ") + laengeformatieren(32786) + QStringLiteral(" ft")).left(20));
    EXPECT_NE(global.anzeigetext1, QStringLiteral("X: 3.28 ft"));
}

TEST_F(Koordinateneingabetest, StatusLineJoinsTheSlotsAndKeepsTextWhenBothSwitchesAreOff)
{
    zeichenhilfeneinstellungen.koordinatenanzeige = 0;
    schritt(1, 2);
    global.punkt1x = global.punkt1y = 0;
    global.punkt2x = 30;
    global.punkt2y = -40;
    // Without the coordinates the measures keep the decimals the last
    // formatting left.
    massstatus.nachkommastellen = 1;
    statusanzeigesetzen();
    EXPECT_EQ(fenster->statusanzeige->text(),
              QStringLiteral("        Länge: 50.0 mm   Winkel: 53.1°   "));
    zeichenhilfeneinstellungen.groessenangabenanzeigen = 0;
    global.punkt2x = 300;
    statusanzeigesetzen();
    EXPECT_TRUE(fenster->statusanzeige->text().contains(QStringLiteral("Länge: 50.0 mm")));
}

TEST_F(Koordinateneingabetest, RotationToolShowsItsDirectionInTheAngleField)
{
    auto *feld = fenster->findChild<TFSpinEdit *>(QStringLiteral("FSpinEdit4"));
    ASSERT_NE(feld, nullptr);
    global.achsenwinkel = 0.0f;
    schritt(135, 2);
    global.punkt1x = global.punkt1y = 0;
    global.punkt2x = 100 * std::cos(200 * M_PI / 180);
    global.punkt2y = -100 * std::sin(200 * M_PI / 180);
    statusanzeigesetzen();
    EXPECT_EQ(global.anzeigetext3, QString());
    EXPECT_EQ(global.anzeigetext4, QStringLiteral("Winkel: 200.00°"));
    EXPECT_NEAR(feld->Value(), -160.0, 0.01);
    EXPECT_EQ(global.achsenwinkel, 0.0f); // the field's change handler stayed out
}

// --- The panel ----------------------------------------------------------------------

TEST_F(Koordinateneingabetest, ButtonAndF2ShowAndHideThePanel)
{
    schritt(1, 1);
    EXPECT_TRUE(panel->isHidden());
    QTest::mouseClick(panel->ToolButton83, Qt::LeftButton);
    EXPECT_FALSE(panel->isHidden());
    EXPECT_TRUE(panel->ToolButton83->isChecked());
    EXPECT_EQ(panel->height(), 74);
    QTest::keyClick(fenster.get(), Qt::Key_F2);
    EXPECT_TRUE(panel->isHidden());
    EXPECT_FALSE(panel->ToolButton83->isChecked());
    EXPECT_EQ(global.tastatureingabe, 0);
}

TEST_F(Koordinateneingabetest, PanelIsLabelledForToolAndStep)
{
    panelzeigen();
    schritt(1, 1);
    panel->eingabepanelbeschriften();
    EXPECT_EQ(panel->GroupBox1->title(), QStringLiteral("1.) Startpunkt"));
    EXPECT_EQ(panel->GroupBox2->title(), QStringLiteral("2.) Endpunkt"));
    EXPECT_TRUE(panel->GroupBox3->isHidden());
    EXPECT_EQ(panel->Button2->x(), 332);
    EXPECT_TRUE(panel->x1eingabe->isEnabled());
    EXPECT_TRUE(panel->y1eingabe->isEnabled());
    EXPECT_FALSE(panel->x2eingabe->isEnabled());
    EXPECT_EQ(panel->Label17->text(), QStringLiteral("dx: "));

    schritt(100, 1);
    panel->eingabepanelbeschriften();
    EXPECT_EQ(panel->GroupBox1->title(), QStringLiteral("Selektieren"));
    EXPECT_TRUE(panel->GroupBox2->isHidden());
    EXPECT_EQ(panel->Button2->x(), 168);
    EXPECT_FALSE(panel->Label3->isHidden());
    EXPECT_TRUE(panel->x1eingabe->isHidden());
    EXPECT_TRUE(panel->Button2->isHidden()); // step 1 can only be clicked

    schritt(2, 2);
    panel->eingabepanelbeschriften();
    EXPECT_EQ(panel->GroupBox2->title(), QStringLiteral("2.) Radius"));
    EXPECT_EQ(panel->Label19->text(), QStringLiteral("r:"));
    EXPECT_TRUE(panel->y2eingabe->isHidden());
    EXPECT_TRUE(panel->x2eingabe->isEnabled());
    EXPECT_FALSE(panel->x1eingabe->isEnabled());

    schritt(5, 3);
    panel->eingabepanelbeschriften();
    EXPECT_EQ(panel->GroupBox3->title(), QStringLiteral("3.) Winkel"));
    EXPECT_TRUE(panel->x3eingabe->isEnabled());
    EXPECT_FALSE(panel->y3eingabe->isEnabled());
    schritt(5, 4);
    panel->eingabepanelbeschriften();
    EXPECT_FALSE(panel->x3eingabe->isEnabled());
    EXPECT_TRUE(panel->y3eingabe->isEnabled());

    // The mode labels follow the check boxes.
    schritt(1, 1);
    setzen(panel->CheckBox3, true);
    EXPECT_EQ(panel->Label17->text(), QStringLiteral("d:"));
    EXPECT_EQ(panel->Label18->text(), QStringLiteral("phi:"));
    setzen(panel->CheckBox1, false);
    EXPECT_EQ(panel->Label17->text(), QStringLiteral("D:"));
    EXPECT_EQ(panel->Label18->text(), QStringLiteral("Phi:"));
    setzen(panel->CheckBox3, false);
    EXPECT_EQ(panel->Label17->text(), QStringLiteral("x:"));
}

TEST_F(Koordinateneingabetest, FieldsShowTheStepsValuesInTheGroupsMode)
{
    panelzeigen();
    schritt(1, 2);
    setzen(panel->CheckBox4, true);
    setzen(panel->CheckBox5, true);
    // Last point at (100, 100); the pointer 10 mm right of it, then above it.
    global.cursorx = 100;
    global.cursory = 100;
    global.punkt2x = 110;
    global.punkt2y = 100;
    fenster->dummy->setFocus();
    statusanzeigesetzen();
    EXPECT_EQ(panel->x2eingabe->text(), QStringLiteral("10.0"));
    EXPECT_EQ(panel->y2eingabe->text(), QStringLiteral("0.0"));
    global.punkt2x = 100;
    global.punkt2y = 90;
    statusanzeigesetzen();
    EXPECT_EQ(panel->x2eingabe->text(), QStringLiteral("10.0"));
    EXPECT_EQ(panel->y2eingabe->text(), QStringLiteral("90.0"));

    // Relative cartesian on the last point: 0 and 0; metres get 3 decimals.
    setzen(panel->CheckBox5, false);
    einheit(meter, 1);
    global.punkt2x = 100;
    global.punkt2y = 100;
    fenster->dummy->setFocus();
    statusanzeigesetzen();
    EXPECT_EQ(panel->x2eingabe->text(), QStringLiteral("0.000"));
    EXPECT_EQ(panel->y2eingabe->text(), QStringLiteral("0.000"));

    // A field the user types in is not overwritten.
    panel->x2eingabe->setFocus();
    ASSERT_TRUE(panel->x2eingabe->hasFocus());
    panel->x2eingabe->setText(QStringLiteral("7"));
    global.punkt2x = 300;
    statusanzeigesetzen();
    EXPECT_EQ(panel->x2eingabe->text(), QStringLiteral("7"));
    EXPECT_EQ(panel->y2eingabe->text(), QStringLiteral("0.000"));
}

// With imperial units the fields were filled with feet-and-inch text that
// the evaluation cannot read: confirming an untouched field moved the point.
TEST_F(Koordinateneingabetest, ImperialFieldsHoldDecimalsThatConfirmTheShownPoint)
{
    einheit(fuss, 1);
    linienwerkzeug();
    panelzeigen();
    setzen(panel->CheckBox1, false);
    global.punkt1x = 1234;
    global.punkt1y = 567;
    fenster->dummy->setFocus();
    statusanzeigesetzen();
    bool zahl = false;
    panel->x1eingabe->text().toDouble(&zahl);
    EXPECT_TRUE(zahl) << panel->x1eingabe->text().toStdString();
    EXPECT_EQ(panel->x1eingabe->text(), QStringLiteral("4.046"));
    EXPECT_EQ(panel->y1eingabe->text(), QStringLiteral("-1.859"));
    QTest::mouseClick(panel->Button2, Qt::LeftButton);
    EXPECT_EQ(global.zweiterpunkt, 1);
    // Within the rounding of three decimals of a foot (about 0.3 mm).
    EXPECT_NEAR(global.punkt1x, 1234, 0.2);
    EXPECT_NEAR(global.punkt1y, 567, 0.2);
}

// --- Typed lines ----------------------------------------------------------------------

struct Linienfall
{
    Einheit einheit;
    double massstab;
};

TEST_F(Koordinateneingabetest, LinesFromTypedPointsStoreExactCoordinates)
{
    const Linienfall faelle[] = {{mm, 1}, {mm, 50}, {meter, 1}, {meter, 50}, {fuss, 1}, {fuss, 50}};
    for (const Linienfall &fall : faelle) {
        SCOPED_TRACE(std::string(fall.einheit.name) + " 1:" + std::to_string(int(fall.massstab)));
        einheit(fall.einheit, fall.massstab);
        linienwerkzeug();
        panelzeigen();
        const double k = 1.0 / fall.einheit.faktor / fall.massstab; // drawing units per typed unit
        const auto tippen = [](QLineEdit *feld, const char *text) {
            feld->setFocus();
            feld->setText(QString::fromLatin1(text));
        };
        const auto linie = [] {
            double x1, y1, x2, y2;
            linienpunktelesen(speicher.objektanzahl, x1, y1, x2, y2);
            return std::array<double, 4>{x1, y1, x2, y2};
        };
        // Absolute start, relative cartesian end ("2,5*2" with a comma).
        global.nullpunktx = 10;
        global.nullpunkty = 20;
        setzen(panel->CheckBox1, false);
        setzen(panel->CheckBox3, false);
        tippen(panel->x1eingabe, "0.3");
        tippen(panel->y1eingabe, "-0.2");
        QTest::keyClick(panel->y1eingabe, Qt::Key_Return);
        ASSERT_EQ(global.zweiterpunkt, 1);
        setzen(panel->CheckBox4, true);
        setzen(panel->CheckBox5, false);
        tippen(panel->x2eingabe, "2,5*2");
        tippen(panel->y2eingabe, "1.5+0,5");
        const int32_t vorher = speicher.objektanzahl;
        QTest::keyClick(panel->y2eingabe, Qt::Key_Return);
        ASSERT_EQ(speicher.objektanzahl, vorher + 1);
        std::array<double, 4> p = linie();
        const double ax = 10 + 0.3 * k, ay = 20 + 0.2 * k;
        EXPECT_NEAR(p[0], ax, 1e-9 * k);
        EXPECT_NEAR(p[1], ay, 1e-9 * k);
        EXPECT_NEAR(p[2], ax + 5 * k, 1e-9 * k);
        EXPECT_NEAR(p[3], ay - 2 * k, 1e-9 * k);

        // Relative polar end of the next line from the same start.
        tippen(panel->x1eingabe, "0.3");
        tippen(panel->y1eingabe, "-0.2");
        QTest::keyClick(panel->y1eingabe, Qt::Key_Return);
        setzen(panel->CheckBox5, true);
        tippen(panel->x2eingabe, "4");
        tippen(panel->y2eingabe, "90");
        QTest::keyClick(panel->y2eingabe, Qt::Key_Return);
        p = linie();
        EXPECT_NEAR(p[2], ax, 1e-9 * k);
        EXPECT_NEAR(p[3], ay - 4 * k, 1e-9 * k);
        setzen(panel->CheckBox5, false);
        global.nullpunktx = global.nullpunkty = 0;
    }
}

// The angle fields were first clamped to the length range: with km at 1:100
// (range +-1) a typed 90 degrees became 1. (The polar angles of the typed
// lines above cover the same for the point groups.)
TEST_F(Koordinateneingabetest, ArcAnglesAreClampedOnlyToTheirAngleRange)
{
    einheit(km, 100);
    ansicht(10.0);
    panelzeigen();
    schritt(5, 3);
    global.punkt1x = 300;
    global.punkt1y = 300;
    global.radiusx = global.radiusy = 50;
    panel->eingabepanelbeschriften();
    panel->x3eingabe->setFocus();
    panel->x3eingabe->setText(QStringLiteral("90"));
    panel->y3eingabe->setText(QStringLiteral("400"));
    QTest::mouseClick(panel->Button2, Qt::LeftButton);
    EXPECT_EQ(panel->x3eingabe->text(), QStringLiteral("90"));
    EXPECT_EQ(panel->y3eingabe->text(), QStringLiteral("360"));
}

TEST_F(Koordinateneingabetest, FieldWithoutNumberIsReportedAndNothingIsCreated)
{
    linienwerkzeug();
    panelzeigen();
    panel->x1eingabe->setFocus();
    panel->x1eingabe->setText(QStringLiteral("10"));
    panel->y1eingabe->setFocus();
    panel->y1eingabe->setText(QStringLiteral("zehn"));
    const double vorher = global.punkt1x;
    Meldungsskript skript;
    QTest::keyClick(panel->y1eingabe, Qt::Key_Return);
    ASSERT_EQ(skript.meldungen().size(), 1u);
    EXPECT_EQ(skript.meldungen()[0].text,
              QStringLiteral("Ungültige Eingabe im Feld \"dy\": \"zehn\" ist keine Zahl."));
    EXPECT_TRUE(panel->y1eingabe->hasFocus());
    EXPECT_EQ(global.ersterpunkt, 1);
    EXPECT_EQ(global.punkt1x, vorher);

    // A value beyond the range is clamped to +-10000 drawing units.
    panel->y1eingabe->setText(QStringLiteral("99999"));
    QTest::keyClick(panel->y1eingabe, Qt::Key_Return);
    EXPECT_EQ(global.zweiterpunkt, 1);
    EXPECT_EQ(panel->y1eingabe->text(), QStringLiteral("10000"));
}

// Typed first points in a turned system: absolute (u, 0) at 90 degrees lands
// straight above the origin; polar 0 runs along the turned x axis.
// A rectangle typed as width and height in turned axes: the two sides from
// the first point over the corner to the opposite corner are shown, and the
// rectangle stored has exactly those corners.
TEST_F(Koordinateneingabetest, TypedTurnedRectangleShowsItsSidesAndStoresThem)
{
    QTest::mouseClick(fenster->findChild<QToolButton *>(QStringLiteral("Toolbutton161")), Qt::LeftButton);
    QTest::mouseClick(fenster->findChild<QToolButton *>(QStringLiteral("ToolButton125")), Qt::LeftButton);
    auto *g = fenster->findChild<Radiogruppe *>(QStringLiteral("RadioGroup11"));
    ASSERT_NE(g, nullptr);
    QTest::mouseClick(g->knopf(0), Qt::LeftButton);
    ASSERT_EQ(global.funktion, 3);
    global.mausstopp = 0;
    werkzeugoptionen.erzeugenals = 1; // one polyline
    panelzeigen();
    const auto tippen = [](QLineEdit *feld, const char *text) {
        feld->setFocus();
        feld->setText(QString::fromLatin1(text));
    };
    setzen(panel->CheckBox1, false);
    setzen(panel->CheckBox3, false);
    tippen(panel->x1eingabe, "100");
    tippen(panel->y1eingabe, "-100");
    QTest::keyClick(panel->y1eingabe, Qt::Key_Return);
    ASSERT_EQ(global.zweiterpunkt, 1);
    global.achsenwinkel = 30.0f;
    setzen(panel->CheckBox4, true);
    setzen(panel->CheckBox5, false);
    tippen(panel->x2eingabe, "100");
    tippen(panel->y2eingabe, "50");
    const double c = std::cos(M_PI / 6), sn = std::sin(M_PI / 6);
    const double ax = 100 + 100 * c, ay = 100 - 100 * sn; // along the turned x axis
    const double bx = ax + 50 * sn, by = ay + 50 * c;     // along its negative y axis

    // What the screen shows when the tool takes the point: a stand-in for
    // the tool's second click only looks.
    class Nurschauen : public Werkzeugablauf
    {
    public:
        explicit Nurschauen(Werkzeugablauf &echt) : Werkzeugablauf(echt.schritte()), echt_(echt) {}
        QImage gezeigt;
        void punktsetzen(int schritt, int32_t x, int32_t y) override
        {
            if (schritt == 2)
                gezeigt = Fenster->ansicht().Zeichenflaeche->bildschirmbild.copy();
            else
                echt_.punktsetzen(schritt, x, y);
        }
        void schrittbewegen(int schritt, int32_t x, int32_t y) override { echt_.schrittbewegen(schritt, x, y); }
        void werkzeugbeenden() override { echt_.werkzeugbeenden(); }
        void vorschauloeschen() override { echt_.vorschauloeschen(); }

    private:
        Werkzeugablauf &echt_;
    };
    Werkzeugablauf *zeichen = familienablauf(Werkzeugfamilie::zeichen);
    ASSERT_NE(zeichen, nullptr);
    Nurschauen schauen(*zeichen);
    familieanmelden(Werkzeugfamilie::zeichen, &schauen);
    QTest::keyClick(panel->y2eingabe, Qt::Key_Return);
    familieanmelden(Werkzeugfamilie::zeichen, zeichen);
    const QImage &gezeigt = schauen.gezeigt;
    ASSERT_FALSE(gezeigt.isNull());
    // A pixel next to the middle of each side is drawn; the other two sides
    // of the rectangle are not there yet.
    const auto beimittelpunkt = [&gezeigt](double x1, double y1, double x2, double y2) {
        const QPoint m = QPointF((x1 + x2) / 2, (y1 + y2) / 2).toPoint();
        int gezeichnet = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                gezeichnet += (gezeigt.pixel(m + QPoint(dx, dy)) & 0xFFFFFFu) != 0xFFFFFFu;
        return gezeichnet;
    };
    const double dx = 100 + bx - ax, dy = 100 + by - ay;
    EXPECT_GT(beimittelpunkt(100, 100, ax, ay), 0);
    EXPECT_GT(beimittelpunkt(ax, ay, bx, by), 0);
    EXPECT_EQ(beimittelpunkt(bx, by, dx, dy), 0);
    EXPECT_EQ(beimittelpunkt(dx, dy, 100, 100), 0);

    // The tool's own click stores exactly these corners, in its order.
    const int32_t vorher = speicher.objektanzahl;
    tippen(panel->x2eingabe, "100");
    tippen(panel->y2eingabe, "50");
    QTest::keyClick(panel->y2eingabe, Qt::Key_Return);
    ASSERT_EQ(speicher.objektanzahl, vorher + 1);
    const std::vector<double> k = Zeichnungsbau::koordinaten(speicher.objektanzahl);
    ASSERT_GE(k.size(), 8u);
    const double soll[4][2] = {{100, 100}, {ax, ay}, {bx, by}, {dx, dy}};
    for (const auto &ecke : soll) {
        bool gefunden = false;
        for (size_t i = 0; i + 1 < 8; i += 2)
            gefunden |= std::abs(k[i] - ecke[0]) < 1e-9 && std::abs(k[i + 1] - ecke[1]) < 1e-9;
        EXPECT_TRUE(gefunden) << ecke[0] << " " << ecke[1];
    }
    global.achsenwinkel = 0.0f;
    werkzeugoptionen.erzeugenals = 0;
}

TEST_F(Koordinateneingabetest, TypedPointsFollowTheTurnedAxes)
{
    struct Fall
    {
        const char *name;
        float winkel;
        bool polar;
        const char *x, *y;
        double px, py; // expected window position, origin at (200, 300)
    };
    const Fall faelle[] = {
        {"90 Grad, kartesisch", 90.0f, false, "10", "0", 200, 290},
        {"90 Grad, polar 0", 90.0f, true, "10", "0", 200, 290},
        {"0 Grad, polar 90", 0.0f, true, "10", "90", 200, 290},
        {"30 Grad, kartesisch", 30.0f, false, "10", "0", 200 + 10 * std::cos(M_PI / 6), 300 - 10 * std::sin(M_PI / 6)},
    };
    linienwerkzeug();
    panelzeigen();
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        global.nullpunktx = 200;
        global.nullpunkty = 300;
        global.achsenwinkel = fall.winkel;
        setzen(panel->CheckBox1, false);
        setzen(panel->CheckBox3, fall.polar);
        panel->x1eingabe->setFocus();
        panel->x1eingabe->setText(QString::fromLatin1(fall.x));
        panel->y1eingabe->setFocus();
        panel->y1eingabe->setText(QString::fromLatin1(fall.y));
        QTest::keyClick(panel->y1eingabe, Qt::Key_Return);
        EXPECT_NEAR(global.punkt1x, fall.px, 1e-6);
        EXPECT_NEAR(global.punkt1y, fall.py, 1e-6);
        ASSERT_EQ(global.zweiterpunkt, 1);
        QTest::mouseClick(panel->BitBtn2, Qt::LeftButton); // cancel: back to step 1
        ASSERT_EQ(global.ersterpunkt, 1);
    }
}

TEST_F(Koordinateneingabetest, FocusStaysInTheStepAndQConfirms)
{
    linienwerkzeug();
    panelzeigen();
    // Leaving y1 for another edit field of the window brings the focus back
    // to x1; the OK button keeps a focus it gets.
    panel->y1eingabe->setFocus();
    fenster->dummy->setFocus();
    EXPECT_TRUE(panel->x1eingabe->hasFocus());
    panel->y1eingabe->setFocus();
    panel->Button2->setFocus();
    EXPECT_TRUE(panel->Button2->hasFocus());
    // A field with an expression is written back with its value on leaving.
    panel->x1eingabe->setFocus();
    panel->x1eingabe->setText(QStringLiteral("2*(3+4)"));
    panel->y1eingabe->setFocus();
    EXPECT_EQ(panel->x1eingabe->text(), QStringLiteral("14"));

    // An upper-case Q in x1 confirms, and the character is typed after.
    setzen(panel->CheckBox1, false);
    setzen(panel->CheckBox3, false);
    panel->y1eingabe->setText(QStringLiteral("0"));
    panel->x1eingabe->setFocus();
    panel->x1eingabe->setText(QStringLiteral("5"));
    QTest::keyClick(panel->x1eingabe, 'Q');
    EXPECT_EQ(global.zweiterpunkt, 1);
    EXPECT_DOUBLE_EQ(global.punkt1x, 5.0);
    // Step 2 has the focus in x2; the cancel ends the construction.
    EXPECT_TRUE(panel->x2eingabe->hasFocus());
    EXPECT_TRUE(panel->x2eingabe->isEnabled());
    EXPECT_FALSE(panel->x1eingabe->isEnabled());
    QTest::mouseClick(panel->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(global.ersterpunkt, 1);
    EXPECT_FALSE(panel->isHidden());
}

// The panel goes while one of its fields has the focus (as when the window
// closes without being hidden first): the field's loss of the focus comes
// when the panel is half destroyed and must not reach it (the sanitizer
// build sees such a call).
TEST_F(Koordinateneingabetest, ThePanelGoingWithTheFocusInAFieldLeavesItAlone)
{
    linienwerkzeug();
    panelzeigen();
    panel->x1eingabe->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), panel->x1eingabe);
    delete std::exchange(panel, nullptr);
    EXPECT_EQ(koordinateneingabe(), nullptr);
    // The window without its panel is not the one the other tests share.
    fenster->abmelden();
    fenster.reset();
    QApplication::processEvents();
}

// --- Live preview -----------------------------------------------------------------------

TEST_F(Koordinateneingabetest, TypingMovesTheRubberBandWithoutTakingThePoint)
{
    linienwerkzeug();
    panelzeigen();
    setzen(panel->CheckBox1, false);
    panel->x1eingabe->setFocus();
    panel->x1eingabe->setText(QStringLiteral("100"));
    panel->y1eingabe->setFocus();
    panel->y1eingabe->setText(QStringLiteral("-50"));
    EXPECT_DOUBLE_EQ(global.punkt1x, 100.0);
    EXPECT_DOUBLE_EQ(global.punkt1y, 50.0);
    EXPECT_EQ(global.ersterpunkt, 1);
    QTest::keyClick(panel->y1eingabe, Qt::Key_Return);
    ASSERT_EQ(global.zweiterpunkt, 1);
    const int32_t vorher = speicher.objektanzahl;

    // Relative polar at step 2, typed with a comma and as an expression.
    setzen(panel->CheckBox4, true);
    setzen(panel->CheckBox5, true);
    panel->y2eingabe->setFocus();
    panel->y2eingabe->setText(QStringLiteral("90"));
    panel->x2eingabe->setFocus();
    panel->x2eingabe->setText(QStringLiteral("2,5*10"));
    EXPECT_NEAR(global.punkt2x, 100.0, 1e-9);
    EXPECT_NEAR(global.punkt2y, 25.0, 1e-9);
    EXPECT_EQ(global.zweiterpunkt, 1);
    EXPECT_EQ(speicher.objektanzahl, vorher);
    // The field keeps what the user typed.
    EXPECT_EQ(panel->x2eingabe->text(), QStringLiteral("2,5*10"));

    // A field the program fills while another control has the focus
    // causes no preview.
    fenster->dummy->setFocus();
    ASSERT_FALSE(panel->x2eingabe->hasFocus());
    EXPECT_NEAR(global.punkt2y, 25.0, 1e-9);
    panel->x2eingabe->setText(QStringLiteral("70"));
    EXPECT_NEAR(global.punkt2y, 25.0, 1e-9);
}

// The hidden focus field is left for another control while the panel is
// shown: the last usable x field of the step takes the focus, so that typed
// values go into the panel. Without the panel the other control keeps it.
TEST_F(Koordinateneingabetest, VerlassenesFokusfeldGibtDenFokusAnDasPanel)
{
    const struct
    {
        uint16_t funktion;
        int schritt;
        QLineEdit *Koordinateneingabe::*feld;
    } faelle[] = {
        {1, 1, &Koordinateneingabe::x1eingabe},
        {2, 2, &Koordinateneingabe::x2eingabe},
        {5, 3, &Koordinateneingabe::x3eingabe},
    };
    // The layer box of the layer bar, shown whatever the tool.
    auto *ebenen = fenster->findChild<QComboBox *>(QStringLiteral("ComboBox5"));
    ASSERT_NE(ebenen, nullptr);
    panelzeigen();
    for (const auto &f : faelle) {
        schritt(f.funktion, f.schritt);
        panel->eingabepanelbeschriften();
        fenster->setdummyfocus();
        ASSERT_TRUE(fenster->dummy->hasFocus()) << f.funktion;
        ebenen->setFocus(Qt::MouseFocusReason);
        EXPECT_TRUE((panel->*f.feld)->hasFocus()) << f.funktion;
    }
    QTest::mouseClick(panel->ToolButton83, Qt::LeftButton);
    ASSERT_TRUE(panel->isHidden());
    fenster->setdummyfocus();
    ebenen->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(ebenen->hasFocus());
}

} // namespace koordinateneingabe_test
