// The numeric transform panels of the arrow panel on the real main window:
// rotate, move, scale and mirror the selection by typed values (numbers and
// expressions), each execute one undo step that undo takes back, the
// identity executes nothing, a text that is no number is reported and moves
// nothing, the panel mode blocks and releases the commands, a mirror axis
// lying on y = 0 still mirrors, and the XOR preview shows the selected
// objects' outlines (only the selection box for a large selection) and
// leaves nothing behind.
#include <QImage>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "gemeinsam/zeichnungsbau.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/meldung.h"
#include "platform/steuerelemente/fspinedit.h"
#include "shell/fenster/fenster.h"
#include "shell/fenster/shellzustand.h"
#include "shell/startumgebung.h"
#include "shell/werkzeuge/transformpanele.h"
#include "shell/werkzeuge/werkzeugknoepfe.h"
#include "shell/ansicht/zeichenflaeche.h"

namespace transformpanele_test {

class Transformpanele : public Gemeinsamesfenster
{
protected:
    void SetUp() override
    {
        Gemeinsamesfenster::SetUp();
        fenster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
        fenster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
        ohnezeichenhilfen();
        shell.fensteraktiv = 1;
        global.zoomfaktor = 1.0;
        speicher.ursprungx = speicher.ursprungy = 0.0;
        global.einheitenfaktor = 1.0; // mm
        global.massstab = 1.0;
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
        global.planteilmassstab[1] = 0.0;
        undoschrittanlegen();
        // The edit group shows the arrow panel that carries the panels.
        klick("Toolbutton158");
        ASSERT_TRUE(finden("pfeilpanel")->isVisible());
    }

    // An empty drawing for the next case: the positions of the last one
    // change when the next step purges its dead entries.
    static void neuezeichnung()
    {
        auswahlaufheben();
        speicher = TObjektspeicher{};
        systemkerninitialisieren();
        speicher.undoschritt = 1;
        undoschrittanlegen();
    }

    // A line, selected alone.
    int32_t auswahllinie(Punkt a, Punkt b)
    {
        const int32_t linie = Zeichnungsbau::linie(a, b);
        auswahlsetzen(linie, 1);
        auswahlauswerten();
        fenster->bereichsfunktionen_aktiv();
        return linie;
    }

    template <typename T = QWidget> T *finden(const char *name)
    {
        auto *w = fenster->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    void klick(const char *name)
    {
        auto *k = finden<QAbstractButton>(name);
        ASSERT_TRUE(k->isEnabled()) << name;
        k->click();
    }

    // Types the text into the field as the user would leave it: the field
    // holds the focus, so the execute evaluates it first.
    void eintippen(const char *name, const QString &text)
    {
        auto *feld = finden<TFSpinEdit>(name);
        feld->setFocus();
        ASSERT_TRUE(feld->hasFocus()) << name;
        feld->setText(text);
    }

    void bildklick(const char *name, int x, int y)
    {
        QTest::mouseClick(finden(name), Qt::LeftButton, {}, QPoint(x, y));
    }

    static void strecke(int32_t linie, Punkt a, Punkt b)
    {
        const Strecke s = Zeichnungsbau::strecke(linie);
        EXPECT_NEAR(s.a.x, a.x, 1e-6);
        EXPECT_NEAR(s.a.y, a.y, 1e-6);
        EXPECT_NEAR(s.b.x, b.x, 1e-6);
        EXPECT_NEAR(s.b.y, b.y, 1e-6);
    }

    // One execute is one undo step; undo brings the drawing before back.
    void einundoschritt(const std::vector<std::string> &vorher, int8_t schritt)
    {
        EXPECT_EQ(speicher.undoschritt, schritt + 1);
        undoausfuehren();
        EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);
    }
};

TEST_F(Transformpanele, DrehenUmDieMitteMitGetipptemWinkel)
{
    struct Fall
    {
        const char *text;
        Punkt a, b;
    } faelle[] = {
        {"90", {200, 200}, {200, 0}},           // counter-clockwise on the screen
        {"45*2", {200, 200}, {200, 0}},         // an expression
        {"-90", {200, 0}, {200, 200}},
        {"180", {300, 100}, {100, 100}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.text);
        const int32_t linie = auswahllinie({100, 100}, {300, 100});
        const auto vorher = Zeichnungsbau::zeichnung();
        const int8_t schritt = speicher.undoschritt;
        transformpanele.drehpunktwahl = 0;
        klick("Toolbutton77");
        EXPECT_EQ(global.funktion, 600);
        EXPECT_TRUE(finden("Drehpanel")->isVisible());
        EXPECT_TRUE(finden("Image15")->isVisible());
        eintippen("FSpinEdit11", QString::fromLatin1(fall.text));
        klick("SpeedButton23");
        strecke(linie, fall.a, fall.b);
        EXPECT_EQ(global.funktion, 100);
        EXPECT_FALSE(finden("Drehpanel")->isVisible());
        EXPECT_FALSE(finden("Image15")->isVisible());
        einundoschritt(vorher, schritt);
        neuezeichnung();
    }
}

TEST_F(Transformpanele, VerschiebenUmGetippteLaengenAuchAlsAusdruck)
{
    struct Fall
    {
        const char *xv, *yv;
        double einheitenfaktor, massstab;
        float achsenwinkel;
        Punkt versatz;
    } faelle[] = {
        {"2,5*3", "1.5+0,5", 1.0, 1.0, 0.0f, {7.5, 2}},
        {"1", "0", 0.001, 100.0, 0.0f, {10, 0}},      // unit m at 1:100: 1 m is 10 drawing units
        {"10", "0", 1.0, 1.0, 90.0f, {0, -10}},       // turned user axes: up on the screen
        {"-4", "5", 1.0, 1.0, 0.0f, {-4, 5}},         // y grows downward
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(std::string(fall.xv) + " " + fall.yv);
        global.einheitenfaktor = fall.einheitenfaktor;
        global.massstab = fall.massstab;
        global.achsenwinkel = fall.achsenwinkel;
        const int32_t linie = auswahllinie({100, 100}, {300, 200});
        const auto vorher = Zeichnungsbau::zeichnung();
        const int8_t schritt = speicher.undoschritt;
        klick("Toolbutton36");
        EXPECT_EQ(global.funktion, 608);
        eintippen("FSpinEdit12", QString::fromLatin1(fall.xv));
        eintippen("FSpinEdit13", QString::fromLatin1(fall.yv));
        klick("SpeedButton25");
        strecke(linie, {100 + fall.versatz.x, 100 + fall.versatz.y}, {300 + fall.versatz.x, 200 + fall.versatz.y});
        EXPECT_EQ(global.funktion, 100);
        einundoschritt(vorher, schritt);
        neuezeichnung();
    }
    global.achsenwinkel = 0.0f;
}

TEST_F(Transformpanele, SkalierenRelativUmDenGewaehltenPunktMitBegrenzung)
{
    struct Fall
    {
        const char *breite, *hoehe;
        int bildx, bildy; // picker click
        Punkt a, b;
    } faelle[] = {
        {"50", "100", 2, 2, {100, 100}, {200, 200}},     // top left stays
        {"100", "25*2", 14, 24, {100, 150}, {300, 200}}, // bottom centre stays
        {"5000", "100", 2, 2, {100, 100}, {2100, 200}},  // clamped to 1000 %
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.breite);
        const int32_t linie = auswahllinie({100, 100}, {300, 200});
        const auto vorher = Zeichnungsbau::zeichnung();
        const int8_t schritt = speicher.undoschritt;
        klick("Toolbutton72");
        EXPECT_EQ(global.funktion, 609);
        bildklick("Image16", fall.bildx, fall.bildy);
        eintippen("FSpinEdit14", QString::fromLatin1(fall.breite));
        eintippen("FSpinEdit15", QString::fromLatin1(fall.hoehe));
        klick("SpeedButton27");
        strecke(linie, fall.a, fall.b);
        einundoschritt(vorher, schritt);
        neuezeichnung();
    }
}

TEST_F(Transformpanele, SkalierenAbsolutMitProportionen)
{
    const int32_t linie = auswahllinie({100, 100}, {300, 200});
    klick("Toolbutton72");
    klick("RadioButton4");
    EXPECT_FLOAT_EQ(finden<TFSpinEdit>("FSpinEdit14")->Value(), 200.0f);
    EXPECT_FLOAT_EQ(finden<TFSpinEdit>("FSpinEdit15")->Value(), 100.0f);
    bildklick("Image16", 2, 2);
    klick("SpeedButton31");
    eintippen("FSpinEdit14", QStringLiteral("100"));
    klick("SpeedButton27");
    strecke(linie, {100, 100}, {200, 150});
}

TEST_F(Transformpanele, SpiegelnAnDerGewaehltenAchseAuchAufYNull)
{
    struct Fall
    {
        const char *name;
        Punkt a, b;
        int bildx, bildy;
        Punkt ea, eb;
    } faelle[] = {
        {"linke Kante", {100, 100}, {300, 200}, 3, 12, {100, 100}, {-100, 200}},
        {"Mitte senkrecht", {100, 100}, {300, 200}, 14, 14, {300, 100}, {100, 200}},
        // The top edge lies on y = 0: both axis y values are 0, still an axis.
        {"obere Kante auf y = 0", {100, 0}, {300, 50}, 12, 3, {100, 0}, {300, -50}},
        {"Mitte waagerecht auf y = 0", {100, -50}, {300, 50}, 10, 14, {100, 50}, {300, -50}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const int32_t linie = auswahllinie(fall.a, fall.b);
        const auto vorher = Zeichnungsbau::zeichnung();
        const int8_t schritt = speicher.undoschritt;
        klick("Toolbutton146");
        EXPECT_EQ(global.funktion, 610);
        bildklick("Image17", 10, 10); // between the zones: no axis yet
        EXPECT_EQ(transformpanele.spiegelachsegewaehlt, 0);
        bildklick("Image17", fall.bildx, fall.bildy);
        klick("SpeedButton29");
        strecke(linie, fall.ea, fall.eb);
        einundoschritt(vorher, schritt);
        neuezeichnung();
    }
}

TEST_F(Transformpanele, KopieErzeugenLaesstDieQuelleUndEinUndoEntferntDieKopie)
{
    struct Fall
    {
        const char *oeffnen, *kopie, *ausfuehren;
    } faelle[] = {
        {"Toolbutton146", "CheckBox8", "SpeedButton29"},
        {"Toolbutton36", "CheckBox13", "SpeedButton25"},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.oeffnen);
        const int32_t linie = auswahllinie({100, 100}, {300, 200});
        const auto vorher = Zeichnungsbau::zeichnung();
        const int8_t schritt = speicher.undoschritt;
        klick(fall.oeffnen);
        finden<QCheckBox>(fall.kopie)->setChecked(true);
        if (global.funktion == 610)
            bildklick("Image17", 3, 12);
        else
            eintippen("FSpinEdit12", QStringLiteral("50"));
        klick(fall.ausfuehren);
        strecke(linie, {100, 100}, {300, 200});
        EXPECT_EQ(Zeichnungsbau::zeichnung().size(), vorher.size() + 1);
        EXPECT_EQ(auswahllesen(linie), 0);
        einundoschritt(vorher, schritt);
        finden<QCheckBox>(fall.kopie)->setChecked(false);
        neuezeichnung();
    }
}

TEST_F(Transformpanele, OhneAenderungKeinUndoSchritt)
{
    const int32_t linie = auswahllinie({100, 100}, {300, 200});
    const auto vorher = Zeichnungsbau::zeichnung();
    const int8_t schritt = speicher.undoschritt;
    struct Fall
    {
        const char *oeffnen, *feld, *text, *ausfuehren;
    } faelle[] = {
        {"Toolbutton77", nullptr, nullptr, "SpeedButton23"},     // opened and executed at once
        {"Toolbutton77", "FSpinEdit11", "-360", "SpeedButton23"}, // counts as no angle
        {"Toolbutton36", "FSpinEdit12", "0", "SpeedButton25"},
        {"Toolbutton72", "FSpinEdit14", "100", "SpeedButton27"},
        {"Toolbutton146", nullptr, nullptr, "SpeedButton29"},    // no axis chosen
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(std::string(fall.oeffnen) + (fall.text ? fall.text : ""));
        klick(fall.oeffnen);
        if (fall.feld)
            eintippen(fall.feld, QString::fromLatin1(fall.text));
        klick(fall.ausfuehren);
        EXPECT_EQ(global.funktion, 100);
        EXPECT_EQ(speicher.undoschritt, schritt);
        EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);
    }
    strecke(linie, {100, 100}, {300, 200});
}

TEST_F(Transformpanele, KeineZahlWirdGemeldetUndBewegtNichts)
{
    const int32_t linie = auswahllinie({100, 100}, {300, 200});
    const auto vorher = Zeichnungsbau::zeichnung();
    const int8_t schritt = speicher.undoschritt;
    struct Fall
    {
        const char *oeffnen, *feld, *ausfuehren, *abbrechen, *panel;
    } faelle[] = {
        {"Toolbutton77", "FSpinEdit11", "SpeedButton23", "SpeedButton24", "Drehpanel"},
        {"Toolbutton36", "FSpinEdit13", "SpeedButton25", "SpeedButton26", "Verschiebenpanel"},
        {"Toolbutton72", "FSpinEdit15", "SpeedButton27", "SpeedButton28", "Skalierenpanel"},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.oeffnen);
        klick(fall.oeffnen);
        eintippen(fall.feld, QStringLiteral("3*(2"));
        Meldungsskript skript;
        klick(fall.ausfuehren);
        ASSERT_EQ(skript.meldungen().size(), 1u);
        EXPECT_TRUE(skript.meldungen()[0].text.contains(QStringLiteral("keine gültige Zahl")));
        // The field is marked for correction, the panel stays open.
        EXPECT_TRUE(finden(fall.feld)->hasFocus());
        EXPECT_TRUE(finden(fall.panel)->isVisible());
        EXPECT_EQ(speicher.undoschritt, schritt);
        EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);
        klick(fall.abbrechen);
        EXPECT_EQ(global.funktion, 100);
    }
    strecke(linie, {100, 100}, {300, 200});
}

TEST_F(Transformpanele, PanelmodusSperrtUndGibtFrei)
{
    auswahllinie({100, 100}, {300, 200});
    const char *gesperrt[] = {"Toolbutton161", "Toolbutton23", "ToolButton1", "ToolButton2", "Datei1", "Makros1"};
    for (const char *name : gesperrt)
        ASSERT_TRUE(fenster->komponenteaktiv(QString::fromLatin1(name))) << name;
    klick("Toolbutton77");
    for (const char *name : gesperrt)
        EXPECT_FALSE(fenster->komponenteaktiv(QString::fromLatin1(name))) << name;
    EXPECT_TRUE(fenster->komponenteaktiv(QStringLiteral("Toolbutton158")));
    // Another opening button cancels the open panel and keeps its own number.
    klick("Toolbutton72");
    EXPECT_EQ(global.funktion, 609);
    EXPECT_FALSE(finden("Drehpanel")->isVisible());
    EXPECT_FALSE(finden("Image15")->isVisible());
    EXPECT_TRUE(finden("Skalierenpanel")->isVisible());
    for (const char *name : gesperrt)
        EXPECT_FALSE(fenster->komponenteaktiv(QString::fromLatin1(name))) << name;
    // Esc cancels and returns to the arrow tool.
    EXPECT_EQ(shell.feldeingabeaktiv, 0);
    QWidget *fokus = QApplication::focusWidget();
    QTest::keyClick(fokus ? fokus : fenster.get(), Qt::Key_Escape);
    EXPECT_EQ(global.funktion, 100);
    EXPECT_FALSE(finden("Skalierenpanel")->isVisible());
    EXPECT_TRUE(finden<QAbstractButton>("Toolbutton9")->isChecked());
    for (const char *name : gesperrt)
        EXPECT_TRUE(fenster->komponenteaktiv(QString::fromLatin1(name))) << name;
}

// Other buttons end the open panel: "Auswahl polygonförmig erweitern"
// cancels it and starts its own tool; undo cancels only the rotate panel.
TEST_F(Transformpanele, AndereKnoepfeBeendenDasPanel)
{
    auswahllinie({100, 100}, {300, 200});
    klick("Toolbutton77");
    eintippen("FSpinEdit11", QStringLiteral("30"));
    klick("SpeedButton57");
    EXPECT_FALSE(finden("Drehpanel")->isVisible());
    EXPECT_EQ(global.funktion, 139);
    EXPECT_EQ(global.auswahlerweitern, 1);
    EXPECT_TRUE(fenster->komponenteaktiv(QStringLiteral("Toolbutton161")));

    klick("Toolbutton9");
    auswahllinie({100, 100}, {300, 200});
    klick("Toolbutton36");
    fenster->ToolButton21Click();
    EXPECT_TRUE(finden("Verschiebenpanel")->isVisible());
    EXPECT_EQ(global.funktion, 608);
    klick("SpeedButton26");
    auswahllinie({100, 300}, {300, 400});
    klick("Toolbutton77");
    fenster->ToolButton21Click();
    EXPECT_FALSE(finden("Drehpanel")->isVisible());
    EXPECT_EQ(global.funktion, 100);
    EXPECT_TRUE(fenster->komponenteaktiv(QStringLiteral("Toolbutton161")));
}

// The XOR preview follows each value and is gone after a cancel.
TEST_F(Transformpanele, VorschauFolgtDemWertUndAbbrechenLaesstNichtsZurueck)
{
    const int32_t linie = auswahllinie({100, 100}, {300, 200});
    fenster->ansicht().Figurzeichnen();
    const QImage vorher = fenster->ansicht().Zeichenflaeche->bildschirmbild;
    struct Fall
    {
        const char *oeffnen, *feld, *text, *abbrechen;
    } faelle[] = {
        {"Toolbutton77", "FSpinEdit11", "30", "SpeedButton24"},
        {"Toolbutton36", "FSpinEdit12", "40", "SpeedButton26"},
        {"Toolbutton72", "FSpinEdit14", "150", "SpeedButton28"},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.oeffnen);
        klick(fall.oeffnen);
        eintippen(fall.feld, QString::fromLatin1(fall.text));
        EXPECT_NE(fenster->ansicht().Zeichenflaeche->bildschirmbild, vorher);
        // Another value replaces the preview; 0 / 100 % leaves none.
        eintippen(fall.feld, QString::fromLatin1(global.funktion == 609 ? "100" : "0"));
        EXPECT_EQ(fenster->ansicht().Zeichenflaeche->bildschirmbild, vorher);
        eintippen(fall.feld, QString::fromLatin1(fall.text));
        klick(fall.abbrechen);
        EXPECT_EQ(fenster->ansicht().Zeichenflaeche->bildschirmbild, vorher);
        EXPECT_EQ(global.funktion, 100);
    }
    // A cancel with an expression not yet evaluated in the focused field.
    klick("Toolbutton77");
    eintippen("FSpinEdit11", QStringLiteral("45*2"));
    klick("SpeedButton24");
    EXPECT_EQ(fenster->ansicht().Zeichenflaeche->bildschirmbild, vorher);
    EXPECT_EQ(global.funktion, 100);
    klick("Toolbutton146");
    bildklick("Image17", 3, 12);
    EXPECT_NE(fenster->ansicht().Zeichenflaeche->bildschirmbild, vorher);
    bildklick("Image17", 24, 12);
    bildklick("Image17", 10, 10); // between the zones: the axis stays
    klick("SpeedButton30");
    EXPECT_EQ(fenster->ansicht().Zeichenflaeche->bildschirmbild, vorher);
    strecke(linie, {100, 100}, {300, 200});
}

// Pixels in which two images of the same size differ.
int unterschiede(const QImage &a, const QImage &b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// Whether the preview changed the pixel at p or one next to it (the
// rasterised line may lie one pixel beside the rounded point).
bool gezeichnet(const QImage &vorschau, const QImage &vorher, double x, double y)
{
    const int px = int(std::lround(x)), py = int(std::lround(y));
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (vorschau.pixel(px + dx, py + dy) != vorher.pixel(px + dx, py + dy))
                return true;
    return false;
}

// Each panel previews the selected line itself where its execute puts it,
// not the selection box, and a cancel leaves the canvas as it was.
TEST_F(Transformpanele, VorschauZeigtDieUmrisseDerObjekte)
{
    struct Fall
    {
        const char *oeffnen, *feld, *text;
        int bildx, bildy; // mirror axis picker
        const char *ausfuehren, *abbrechen;
    } faelle[] = {
        {"Toolbutton77", "FSpinEdit11", "90", 0, 0, "SpeedButton23", "SpeedButton24"},
        {"Toolbutton36", "FSpinEdit12", "40", 0, 0, "SpeedButton25", "SpeedButton26"},
        {"Toolbutton72", "FSpinEdit14", "50", 0, 0, "SpeedButton27", "SpeedButton28"},
        {"Toolbutton146", nullptr, nullptr, 14, 14, "SpeedButton29", "SpeedButton30"},
    };
    for (bool abbrechen : {true, false})
        for (const Fall &fall : faelle) {
            SCOPED_TRACE(std::string(fall.oeffnen) + (abbrechen ? " abbrechen" : " ausfuehren"));
            const int32_t linie = auswahllinie({100, 100}, {300, 200});
            fenster->ansicht().Figurzeichnen();
            const QImage vorher = fenster->ansicht().Zeichenflaeche->bildschirmbild;
            transformpanele.drehpunktwahl = transformpanele.skalierpunktwahl = 0;
            klick(fall.oeffnen);
            if (fall.feld)
                eintippen(fall.feld, QString::fromLatin1(fall.text));
            else
                bildklick("Image17", fall.bildx, fall.bildy);
            const QImage vorschau = fenster->ansicht().Zeichenflaeche->bildschirmbild;
            if (abbrechen) {
                klick(fall.abbrechen);
                EXPECT_EQ(fenster->ansicht().Zeichenflaeche->bildschirmbild, vorher);
                strecke(linie, {100, 100}, {300, 200});
            } else {
                klick(fall.ausfuehren);
                // Along the executed line, and about as many pixels as it is long.
                const Strecke s = Zeichnungsbau::strecke(linie);
                for (double t : {0.1, 0.3, 0.5, 0.7, 0.9})
                    EXPECT_TRUE(gezeichnet(vorschau, vorher, s.a.x + t * (s.b.x - s.a.x), s.a.y + t * (s.b.y - s.a.y)))
                        << t;
                const double laenge = std::max(std::fabs(s.b.x - s.a.x), std::fabs(s.b.y - s.a.y));
                EXPECT_LE(unterschiede(vorschau, vorher), laenge + 2);
                EXPECT_GE(unterschiede(vorschau, vorher), laenge - 2);
            }
            EXPECT_EQ(global.funktion, 100);
            neuezeichnung();
        }
}

// With 5000 selected objects the panels preview only the transformed
// selection box, and a cancel leaves nothing behind.
TEST_F(Transformpanele, VieleObjekteNurDerRahmen)
{
    for (int i = 0; i < 5000; ++i) {
        const double x = 110 + (i % 100) * 1.8, y = 110 + (i / 100) * 1.6;
        auswahlsetzen(Zeichnungsbau::linie({x, y}, {x + 1, y}), 1);
    }
    const int32_t linie = auswahllinie({100, 100}, {300, 200});
    EXPECT_EQ(global.drehrahmenvorschau, 1);
    EXPECT_EQ(global.rahmenvorschau, 1);
    EXPECT_EQ(global.spiegelrahmenvorschau, 1);
    fenster->ansicht().Figurzeichnen();
    const QImage vorher = fenster->ansicht().Zeichenflaeche->bildschirmbild;
    klick("Toolbutton77");
    eintippen("FSpinEdit11", QStringLiteral("90"));
    const QImage vorschau = fenster->ansicht().Zeichenflaeche->bildschirmbild;
    // The box (100, 100)-(300, 200) turned about its centre: 150..250 x 50..250.
    for (auto [x, y] : {std::pair{150, 150}, std::pair{250, 100}, std::pair{200, 50}, std::pair{200, 250}})
        EXPECT_TRUE(gezeichnet(vorschau, vorher, x, y)) << x << "," << y;
    EXPECT_FALSE(gezeichnet(vorschau, vorher, 175, 200)); // on the turned line, not on the box
    EXPECT_LE(unterschiede(vorschau, vorher), 2 * (100 + 200) + 4);
    klick("SpeedButton24");
    EXPECT_EQ(fenster->ansicht().Zeichenflaeche->bildschirmbild, vorher);
    strecke(linie, {100, 100}, {300, 200});
}

// Enter is the shortcut of the hidden item "Tastatur": it executes the
// open panel as its OK button does (one undo step, the panel closed); while
// the menu shortcuts are removed it does nothing.
TEST_F(Transformpanele, EingabetasteFuehrtDasOffenePanelAus)
{
    QAction *tastatur = fenster->befehl(QStringLiteral("Tastatur1"));
    ASSERT_NE(tastatur, nullptr);
    EXPECT_EQ(tastatur->shortcut(), QKeySequence(Qt::Key_Return));
    struct Fall
    {
        const char *oeffnen, *bild, *feld, *text, *panel;
        Punkt a, b;
    } faelle[] = {
        {"Toolbutton77", nullptr, "FSpinEdit11", "90", "Drehpanel", {200, 200}, {200, 0}},
        {"Toolbutton36", nullptr, "FSpinEdit12", "5", "Verschiebenpanel", {105, 100}, {305, 100}},
        {"Toolbutton72", "Image16", "FSpinEdit14", "50", "Skalierenpanel", {150, 100}, {250, 100}},
        {"Toolbutton146", "Image17", nullptr, nullptr, "Spiegelnpanel", {300, 100}, {100, 100}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.panel);
        const int32_t linie = auswahllinie({100, 100}, {300, 100});
        const auto vorher = Zeichnungsbau::zeichnung();
        const int8_t schritt = speicher.undoschritt;
        transformpanele.drehpunktwahl = 0;
        klick(fall.oeffnen);
        if (fall.bild)
            bildklick(fall.bild, 14, 14); // the centre, the vertical axis through it
        if (fall.feld)
            eintippen(fall.feld, QString::fromLatin1(fall.text));
        QWidget *fokus = QApplication::focusWidget() ? QApplication::focusWidget() : fenster->dummy;
        fenster->menuaus();
        QTest::keyClick(fokus, Qt::Key_Return);
        EXPECT_TRUE(finden(fall.panel)->isVisible());
        EXPECT_EQ(speicher.undoschritt, schritt);
        fenster->menuein();
        QTest::keyClick(fokus, Qt::Key_Return);
        EXPECT_FALSE(finden(fall.panel)->isVisible());
        EXPECT_EQ(global.funktion, 100);
        strecke(linie, fall.a, fall.b);
        einundoschritt(vorher, schritt);
        neuezeichnung();
    }
}

// "Verschieben teilmarkierter Objekte": the move panel moves the selected
// line and, of the marked line, the end inside the stretch frame; one undo
// step brings both back.
TEST_F(Transformpanele, VerschiebenNimmtTeilmarkierteObjekteMit)
{
    const int32_t markiert = Zeichnungsbau::linie({150, 150}, {400, 150});
    markierungsetzen(markiert, 1);
    speicher.streckrahmenxmin = speicher.streckrahmenymin = 0.0;
    speicher.streckrahmenxmax = speicher.streckrahmenymax = 250.0;
    global.teilmarkiertverschieben = 1;
    const int32_t linie = auswahllinie({100, 100}, {200, 100});
    ASSERT_EQ(global.markierungvorhanden, 1);
    const auto vorher = Zeichnungsbau::zeichnung();
    const int8_t schritt = speicher.undoschritt;
    klick("Toolbutton36");
    eintippen("FSpinEdit12", QStringLiteral("10"));
    eintippen("FSpinEdit13", QStringLiteral("5"));
    klick("SpeedButton25");
    strecke(linie, {110, 105}, {210, 105});
    strecke(markiert, {160, 155}, {400, 150});
    einundoschritt(vorher, schritt);
    global.teilmarkiertverschieben = 0;
}

// A click on the unit label switches the rotate angle between degrees and
// a slope in percent: the presets and the slider follow, and 100 % turns
// the selection by 45°.
TEST_F(Transformpanele, EinheitDesDrehwinkelsUmschalten)
{
    const int32_t linie = auswahllinie({100, 100}, {300, 100});
    klick("Toolbutton77");
    auto *einheit = finden<QLabel>("Label40");
    auto *regler = finden<QSlider>("TrackBar4");
    const struct
    {
        const char *einheit;
        int grenze;
        const char *knopf14, *knopf20;
        bool dreissig;
    } zustaende[] = {{"% ", 200, "-200", "100", false}, {"° ", 180, "-180", "90", true}};
    for (const auto &z : zustaende) {
        SCOPED_TRACE(z.einheit);
        QTest::mouseClick(einheit, Qt::LeftButton);
        EXPECT_EQ(einheit->text(), QString::fromUtf8(z.einheit));
        EXPECT_EQ(regler->maximum(), z.grenze);
        EXPECT_EQ(regler->minimum(), -z.grenze);
        EXPECT_EQ(finden<QAbstractButton>("SpeedButton14")->text(), QString::fromLatin1(z.knopf14));
        EXPECT_EQ(finden<QAbstractButton>("SpeedButton20")->text(), QString::fromLatin1(z.knopf20));
        EXPECT_EQ(finden("SpeedButton17")->isVisible(), z.dreissig);
        EXPECT_EQ(finden("SpeedButton18")->isVisible(), z.dreissig);
    }
    QTest::mouseClick(einheit, Qt::LeftButton); // percent again
    klick("SpeedButton20");                      // 100 %
    EXPECT_FLOAT_EQ(finden<TFSpinEdit>("FSpinEdit11")->Value(), 100.0f);
    klick("SpeedButton23");
    const double h = 100.0 / std::sqrt(2.0);
    strecke(linie, {200 - h, 100 + h}, {200 + h, 100 - h});
    QTest::mouseClick(einheit, Qt::LeftButton); // back to degrees for the next opening
}

// "Zeichenstift ändern" carries the pen list; picking pen 3 gives both
// selected lines pen 3 in one undo step, and the current pen for new
// objects stays. The other pen boxes carry the list too.
TEST_F(Transformpanele, StiftDerAuswahlAendern)
{
    const QComboBox *liste = fenster->ComboBox9;
    ASSERT_EQ(liste->count(), 25);
    for (const char *name : {"ComboBox12", "ComboBox3", "ComboBox10"}) {
        SCOPED_TRACE(name);
        auto *box = finden<QComboBox>(name);
        ASSERT_EQ(box->count(), liste->count());
        EXPECT_EQ(box->itemText(3), liste->itemText(3));
    }
    global.stift = 1;
    const int32_t a = Zeichnungsbau::linie({100, 100}, {300, 100});
    const int32_t b = Zeichnungsbau::linie({100, 200}, {300, 200});
    auswahlsetzen(a, 1);
    auswahlsetzen(b, 1);
    auswahlauswerten();
    auto *stiftwahl = finden<QComboBox>("ComboBox12");
    stiftwahl->setCurrentIndex(3);
    fenster->bereichsfunktionen_aktiv();
    EXPECT_TRUE(finden("Parameterpanel")->isVisible());
    EXPECT_EQ(stiftwahl->currentIndex(), -1); // no stale choice
    const auto vorher = Zeichnungsbau::zeichnung();
    const int8_t schritt = speicher.undoschritt;
    stiftwahl->setCurrentIndex(3);
    Q_EMIT stiftwahl->activated(3);
    EXPECT_EQ(stiftlesen(a), 3);
    EXPECT_EQ(stiftlesen(b), 3);
    EXPECT_EQ(global.stift, 1);
    EXPECT_EQ(global.funktion, 100);
    einundoschritt(vorher, schritt);
}

// "Linienstil ändern" carries the style pictures; picking item 31 gives both
// selected lines style 71 in one undo step, and the current style for new
// objects stays. With one object picked it shows that object's style.
TEST_F(Transformpanele, LinienstilDerAuswahlAendern)
{
    auto *stilwahl = finden<QComboBox>("ComboBox13");
    // The full list of the start; the line panel's list holds the offered styles.
    ASSERT_EQ(stilwahl->count(), linienstilwahlanzahl);
    global.linienstil = 1;
    const int32_t a = Zeichnungsbau::linie({100, 100}, {300, 100});
    const int32_t b = Zeichnungsbau::linie({100, 200}, {300, 200});
    auswahlsetzen(a, 1);
    auswahlsetzen(b, 1);
    auswahlauswerten();
    stilwahl->setCurrentIndex(3);
    fenster->bereichsfunktionen_aktiv();
    EXPECT_TRUE(stilwahl->isVisible());
    EXPECT_EQ(stilwahl->currentIndex(), -1); // no stale choice
    const auto vorher = Zeichnungsbau::zeichnung();
    const int8_t schritt = speicher.undoschritt;
    stilwahl->setCurrentIndex(31);
    Q_EMIT stilwahl->activated(31);
    EXPECT_EQ(linienstillesen(a), 71);
    EXPECT_EQ(linienstillesen(b), 71);
    EXPECT_EQ(global.linienstil, 1);
    EXPECT_EQ(global.funktion, 100);
    einundoschritt(vorher, schritt);

    // One picked object: the box shows the item of its style; a style
    // beyond the offered pictures shows none.
    struct Fall
    {
        int16_t stil;
        int index;
    };
    for (const Fall &f : {Fall{1, 0}, Fall{5, 4}, Fall{31, 30}, Fall{71, 31}, Fall{79, 39}, Fall{41, -1}}) {
        linienstilsetzen(a, f.stil);
        global.gewaehltesobjekt = a;
        fenster->einzelelementfunktionen_aktiv();
        EXPECT_EQ(stilwahl->currentIndex(), f.index) << f.stil;
    }
}

// "&Drehen" stands in the Edit menu with a selection and opens the rotate
// panel (it was built but kept hidden while its row had no command).
TEST_F(Transformpanele, DrehenImBearbeitenmenueOeffnetDasDrehpanel)
{
    auswahllinie({100, 100}, {300, 100});
    fenster->bereichsfunktionen_aktiv();
    QAction *drehen = fenster->befehl(QStringLiteral("Drehen1"));
    ASSERT_NE(drehen, nullptr);
    EXPECT_TRUE(drehen->isVisible());
    EXPECT_TRUE(drehen->isEnabled());
    drehen->trigger();
    EXPECT_TRUE(finden("Drehpanel")->isVisible());
    klick("SpeedButton24");
    EXPECT_FALSE(finden("Drehpanel")->isVisible());
}

} // namespace transformpanele_test
