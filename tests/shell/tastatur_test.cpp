// The key preview of the real main window: modifier flags, the cancel chain
// of Esc, Space cycling the visible option group, and the canvas keys with
// their lock against auto-repeat.
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "input/eingabezustand.h"
#include "input/makrowarten.h"
#include "input/werkzeugablauf.h"
#include "input/werkzeugfamilien.h"
#include "input/werkzeugoptionen.h"
#include "kernel/konstruktion/trimmen.h"
#include "kernel/speicher/global.h"
#include "platform/runden.h"
#include "platform/steuerelemente/rollbalken.h"
#include "shell/dateien/neuezeichnung.h"
#include "shell/fenster/fenster.h"
#include "shell/werkzeuge/flaecheneingabe.h"
#include "shell/fenster/shellzustand.h"
#include "shell/startumgebung.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "gemeinsam/warten.h"

namespace tastatur_test {

QStringList aufrufe;

// A stand-in family without clicks that records its finish and, when asked,
// its clear routine.
class Aufzeichnung : public Werkzeugablauf
{
public:
    Aufzeichnung(const char *name, bool loeschen)
        : Werkzeugablauf(0), name_(QString::fromLatin1(name)), loeschen_(loeschen)
    {
    }
    void punktsetzen(int, int32_t, int32_t) override {}
    void schrittbewegen(int, int32_t, int32_t) override {}
    void werkzeugbeenden() override { aufrufe << name_ + QStringLiteral(" beenden"); }
    void vorschauloeschen() override
    {
        if (loeschen_)
            aufrufe << name_ + QStringLiteral(" loeschen");
    }

private:
    QString name_;
    bool loeschen_;
};
Aufzeichnung zeichenaufzeichnung("zeichen", true);
Aufzeichnung flaechenaufzeichnung("flaechen", false);

class Tastatur : public Gemeinsamesfenster
{
protected:
    void SetUp() override
    {
        Gemeinsamesfenster::SetUp();
        fenster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
        fenster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
        fenster->setdummyfocus();
        aufrufe.clear();
        familienleeren();
        familieanmelden(Werkzeugfamilie::zeichen, &zeichenaufzeichnung);
        familieanmelden(Werkzeugfamilie::flaechen, &flaechenaufzeichnung);
        global.zoomfaktor = 1.0;
    }
    void TearDown() override
    {
        familienleeren();
        Gemeinsamesfenster::TearDown();
    }
    void taste(Qt::Key k, Qt::KeyboardModifiers m = {})
    {
        QTest::keyClick(fenster->dummy, k, m);
    }
    // An option group with its items, inside a visible panel of the window.
    QList<QRadioButton *> optionsgruppe(const char *panelname, const char *gruppenname, QStringList eintraege)
    {
        // A group the tool palette already has is used as it is.
        if (auto *vorhanden = fenster->findChild<QWidget *>(QString::fromLatin1(gruppenname))) {
            QList<QRadioButton *> knoepfe = vorhanden->findChildren<QRadioButton *>();
            QStringList texte;
            for (const QRadioButton *k : knoepfe)
                texte << k->text();
            EXPECT_EQ(texte, eintraege) << gruppenname;
            if (!knoepfe.isEmpty())
                knoepfe.first()->setChecked(true);
            for (QWidget *w = vorhanden; w && w != fenster.get(); w = w->parentWidget())
                w->show();
            return knoepfe;
        }
        auto *panel = fenster->findChild<QWidget *>(QString::fromLatin1(panelname));
        if (!panel) {
            panel = new QWidget(fenster.get());
            panel->setObjectName(QString::fromLatin1(panelname));
            panel->setLayout(new QVBoxLayout);
        }
        auto *gruppe = new QGroupBox(panel);
        gruppe->setObjectName(QString::fromLatin1(gruppenname));
        auto *reihe = new QVBoxLayout(gruppe);
        QList<QRadioButton *> knoepfe;
        for (const QString &e : eintraege) {
            knoepfe << new QRadioButton(e, gruppe);
            reihe->addWidget(knoepfe.last());
        }
        knoepfe.first()->setChecked(true);
        // The palette's own panels place their controls without a layout.
        if (panel->layout())
            panel->layout()->addWidget(gruppe);
        gruppe->show();
        panel->show();
        return knoepfe;
    }
    static int gewaehlt(const QList<QRadioButton *> &knoepfe)
    {
        for (int i = 0; i < knoepfe.size(); ++i)
            if (knoepfe[i]->isChecked())
                return i;
        return -1;
    }
};

TEST_F(Tastatur, UmschaltflaggenNurFuerEinenModifikator)
{
    const struct
    {
        Qt::KeyboardModifiers tasten;
        uint8_t shift, strg, alt;
    } faelle[] = {{Qt::ShiftModifier, 1, 0, 0},
                  {Qt::ControlModifier, 0, 1, 0},
                  {Qt::AltModifier, 0, 0, 1},
                  {Qt::ControlModifier | Qt::ShiftModifier, 0, 0, 0},
                  {Qt::ShiftModifier | Qt::KeypadModifier, 1, 0, 0},
                  {{}, 0, 0, 0}};
    for (const auto &f : faelle) {
        tastedruecken(Qt::Key_F20, f.tasten);
        EXPECT_EQ(global.shifttaste, f.shift) << f.tasten.toInt();
        EXPECT_EQ(global.strgtaste, f.strg) << f.tasten.toInt();
        EXPECT_EQ(global.alttaste, f.alt) << f.tasten.toInt();
    }
}

TEST_F(Tastatur, EscapeKette)
{
    const struct
    {
        const char *was;
        uint16_t funktion;
        uint8_t ersterpunkt;
        uint8_t menueoffen;
        const char *erwartet;
        uint16_t danach;
        uint16_t trimmauswahl = 0; // keeps the tool: no switch to the pointer
    } faelle[] = {
        // The dismissed context menu takes the Esc alone.
        {"Menue", 8, 0, 1, "", 8},
        // A spline and a polygon area are completed, the macro's wait ends.
        {"Spline", 25, 0, 0, "zeichen beenden", 25},
        {"Polygonflaeche", 9, 0, 0, "flaechen beenden", 9},
        {"Makropunkt", 39, 1, 0, "zeichen beenden", 39},
        // A half-drawn polyline is discarded, the tool stays.
        {"Polygonzug", 8, 0, 0, "zeichen loeschen", 8},
        // The horizontal guide line's finish before the reset.
        {"Hilfslinie", 800, 1, 0, "zeichen beenden|zeichen loeschen", 800, 1},
    };
    for (const auto &f : faelle) {
        aufrufe.clear();
        global.funktion = f.funktion;
        global.ersterpunkt = f.ersterpunkt;
        eingabe.kontextmenuoffen = f.menueoffen;
        trimmen.werkzeugauswahlanzahl = f.trimmauswahl;
        taste(Qt::Key_Escape);
        EXPECT_EQ(aufrufe.join('|'), QString::fromLatin1(f.erwartet)) << f.was;
        EXPECT_EQ(eingabe.kontextmenuoffen, 0) << f.was;
        EXPECT_EQ(global.funktion, f.danach) << f.was;
        // The reset arms the first step again (the finish routines do it themselves).
        if (QString::fromLatin1(f.erwartet).endsWith(QStringLiteral("loeschen"))) {
            EXPECT_EQ(global.ersterpunkt, 1) << f.was;
        }
    }
    // A first Esc with a trim pick list only empties it.
    aufrufe.clear();
    global.funktion = 101;
    trimmen.werkzeugauswahlanzahl = 2;
    taste(Qt::Key_Escape);
    EXPECT_EQ(trimmen.werkzeugauswahlanzahl, 0);
    EXPECT_EQ(global.funktion, 101);
}

TEST_F(Tastatur, EscapeInEinemZahlenfeldGibtDenAltenWertZurueck)
{
    auto *feld = new QLineEdit(fenster.get());
    feld->setObjectName(QStringLiteral("FSpinEdit9"));
    feld->show();
    feld->setFocus();
    WARTE_BIS(feld->hasFocus(), 5000);
    shell.feldeingabeaktiv = 1;
    werkzeugoptionen.zahlenfeldwerte[8] = 12.5; // FSpinEdit9
    global.funktion = 8;
    global.ersterpunkt = 0;
    QTest::keyClick(feld, Qt::Key_Escape);
    EXPECT_EQ(feld->property("Value").toDouble(), 12.5);
    EXPECT_EQ(shell.feldeingabeaktiv, 0);
    EXPECT_TRUE(fenster->dummy->hasFocus());
    EXPECT_EQ(global.ersterpunkt, 0); // the tool is left alone
    EXPECT_TRUE(aufrufe.isEmpty());
}

TEST_F(Tastatur, LeertasteSchaltetDieSichtbareOptionWeiter)
{
    // The circle group wraps after three items; "Radius" stays selected.
    const auto kreis = optionsgruppe("Linienpanel", "RadioGroup5", {"Mittelpunkt", "Durchmesser", "3 Punkte", "Radius"});
    int klicks = 0;
    QObject zaehler; // the window outlives the test: its end ends the counting
    for (QRadioButton *k : kreis)
        QObject::connect(k, &QRadioButton::clicked, &zaehler, [&klicks] { ++klicks; });
    for (int erwartet : {1, 2, 0})
        EXPECT_EQ((taste(Qt::Key_Space), gewaehlt(kreis)), erwartet);
    EXPECT_EQ(klicks, 3);
    kreis[3]->setChecked(true);
    taste(Qt::Key_Space);
    EXPECT_EQ(gewaehlt(kreis), 3);
    EXPECT_EQ(klicks, 4);
    // While the circle waits for its third point the group is left alone.
    kreis[0]->setChecked(true);
    global.dritterpunkt = 1;
    taste(Qt::Key_Space);
    EXPECT_EQ(gewaehlt(kreis), 0);
    kreis[0]->parentWidget()->hide();
    global.dritterpunkt = 0;

    // The arc: flips its direction while it waits for the end point, keeps
    // it while it waits for the third point.
    const auto bogen = optionsgruppe("Linienpanel", "RadioGroup6", {"Gegenuhrzei.", "Uhrzeigersinn", "3 Punkte"});
    global.vierterpunkt = 1;
    taste(Qt::Key_Space);
    EXPECT_EQ(gewaehlt(bogen), 1);
    taste(Qt::Key_Space);
    EXPECT_EQ(gewaehlt(bogen), 0);
    global.vierterpunkt = 0;
    global.dritterpunkt = 1;
    taste(Qt::Key_Space);
    EXPECT_EQ(gewaehlt(bogen), 0);
    global.dritterpunkt = 0;
    for (int erwartet : {1, 2, 0})
        EXPECT_EQ((taste(Qt::Key_Space), gewaehlt(bogen)), erwartet);
}

// One key goes up from the control it was sent to through every parent that
// leaves it, and the window's handler takes it once on that way; the next
// key, in the same memory and with the same time as scripted keys come,
// counts again, also when it is sent to a parent the last one passed.
TEST_F(Tastatur, EinTastendruckZaehltEinmalAufSeinemWegNachOben)
{
    const auto kreis = optionsgruppe("Linienpanel", "RadioGroup5", {"Mittelpunkt", "Durchmesser", "3 Punkte", "Radius"});
    int klicks = 0;
    QObject zaehler;
    for (QRadioButton *k : kreis)
        QObject::connect(k, &QRadioButton::clicked, &zaehler, [&klicks] { ++klicks; });
    // Two plain controls, one inside the other, that leave every key to
    // their parents.
    QWidget aussen(fenster.get());
    QWidget innen(&aussen);
    aussen.show();
    const struct
    {
        const char *was;
        QWidget *ziel;
    } tasten[] = {{"innen", &innen}, {"innen wieder", &innen}, {"aussen", &aussen},
                  {"Fenster", fenster.get()}, {"innen danach", &innen}, {"Fokushalter", fenster->dummy}};
    for (const auto &t : tasten) {
        SCOPED_TRACE(t.was);
        const int vorher = klicks;
        QTest::keyClick(t.ziel, Qt::Key_Space);
        EXPECT_EQ(klicks, vorher + 1);
    }
    kreis[0]->parentWidget()->hide();
}

TEST_F(Tastatur, LeertasteDrehtDieMarkerform)
{
    optionsgruppe("Linienpanel", "Leer", {"x"});
    // The button's image is the shape: the tool takes it from there.
    auto *marker = fenster->findChild<QToolButton *>(QStringLiteral("ToolButton37"));
    ASSERT_NE(marker, nullptr);
    marker->setProperty("ImageIndex", 38);
    global.funktion = 54;
    taste(Qt::Key_Space);
    EXPECT_EQ(global.markerbildindex, 39);
    EXPECT_EQ(marker->property("ImageIndex").toInt(), 39);
    EXPECT_TRUE(marker->isChecked());
    taste(Qt::Key_Space);
    EXPECT_EQ(global.markerbildindex, 31);
    EXPECT_EQ(marker->property("ImageIndex").toInt(), 31);
    global.funktion = 1;
    taste(Qt::Key_Space);
    EXPECT_EQ(global.markerbildindex, 31);
    EXPECT_EQ(marker->property("ImageIndex").toInt(), 31);
}

TEST_F(Tastatur, F8HaengtDasMakrosymbolAnDenNaechstenGriff)
{
    // The macro's symbol move reads the grip from the macro wait state.
    global.funktion = 39;
    makrowarten.makrosymbolverschieben = 1;
    const struct
    {
        uint16_t vorher, nachher;
    } faelle[] = {{0, 1}, {3, 4}, {4, 0}, {5, 5}};
    for (const auto &f : faelle) {
        makrowarten.makrosymbolanker = f.vorher;
        global.tastensperre = 0;
        taste(Qt::Key_F8);
        EXPECT_EQ(makrowarten.makrosymbolanker, f.nachher) << f.vorher;
    }
    // Without a symbol moving, F8 leaves the grip.
    makrowarten.makrosymbolverschieben = 0;
    makrowarten.makrosymbolanker = 2;
    global.tastensperre = 0;
    taste(Qt::Key_F8);
    EXPECT_EQ(makrowarten.makrosymbolanker, 2);
    makrowarten = TMakrowarten{};
}

TEST_F(Tastatur, FlaechentastenRollenEinmalJeDruck)
{
    global.funktion = 1; // the pointer's cursor-key timer would scroll as well
    fenster->ansicht().hscrollbar->positionsetzen(1000);
    fenster->ansicht().vscrollbar->positionsetzen(1000);
    const int sx = std::max(1, int(runden(fenster->ansicht().Zeichenflaeche->width() / 8.0)));
    const int sy = std::max(1, int(runden(fenster->ansicht().Zeichenflaeche->height() / 8.0)));
    // Shift+Left scrolls like Left and sets the Shift flag.
    QTest::keyPress(fenster->dummy, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(fenster->ansicht().hscrollbar->position(), 1000 - sx);
    EXPECT_EQ(global.shifttaste, 1);
    // Held: the repeated key-downs find the lock.
    QTest::keyPress(fenster->dummy, Qt::Key_Left, {}, -1);
    EXPECT_EQ(fenster->ansicht().hscrollbar->position(), 1000 - sx);
    QTest::keyRelease(fenster->dummy, Qt::Key_Left);
    EXPECT_EQ(global.tastensperre, 0);
    // The keypad's 3 goes right and down at once.
    taste(Qt::Key_3, Qt::KeypadModifier);
    EXPECT_EQ(fenster->ansicht().hscrollbar->position(), 1000);
    EXPECT_EQ(fenster->ansicht().vscrollbar->position(), 1000 + sy);
}

// The hidden focus holder is an edit field, yet the menu's shortcuts take
// their keys first: Home in the drawing fits it, while a number field keeps
// Home for its own cursor.
TEST_F(Tastatur, MenuekurzbefehleGehenVorDemFokushalter)
{
    // Home belongs to the whole sheet in the layout view, else to the whole
    // drawing.
    QAction *ganzezeichnung = fenster->befehl(
        global.layoutansicht ? QStringLiteral("GesamtesBlatt1") : QStringLiteral("GesamteZeichnung2"));
    ASSERT_NE(ganzezeichnung, nullptr);
    ASSERT_EQ(ganzezeichnung->shortcut(), QKeySequence(Qt::Key_Home));
    ganzezeichnung->trigger();
    const double eingepasst = global.zoomfaktor;
    fenster->befehl(QStringLiteral("Vergrern1"))->trigger();
    ASSERT_NE(global.zoomfaktor, eingepasst);
    fenster->setdummyfocus();
    taste(Qt::Key_Home);
    EXPECT_DOUBLE_EQ(global.zoomfaktor, eingepasst);

    fenster->befehl(QStringLiteral("Vergrern1"))->trigger();
    const double vergroessert = global.zoomfaktor;
    QLineEdit feld(fenster.get());
    feld.setText(QStringLiteral("12"));
    feld.show();
    feld.setFocus();
    QTest::keyClick(&feld, Qt::Key_Home);
    EXPECT_DOUBLE_EQ(global.zoomfaktor, vergroessert);
    EXPECT_EQ(feld.cursorPosition(), 0);
}

// Ctrl+S on a drawing without a file asks for a name once: Esc or
// "Abbrechen" in the save dialog ends it, although the dialog had the focus
// while the key was still on its way to the parents of the focus holder.
TEST_F(Tastatur, StrgSAufNeuerZeichnungFragtNurEinmal)
{
    neuezeichnunganlegen();
    for (const bool mitesc : {true, false}) {
        SCOPED_TRACE(mitesc ? "Esc" : "Abbrechen");
        int geoeffnet = 0;
        QTimer schliesser;
        schliesser.setInterval(20);
        QObject::connect(&schliesser, &QTimer::timeout, fenster.get(), [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            // A dialog that keeps coming back is closed without counting on.
            if (++geoeffnet > 3) {
                dialog->reject();
                return;
            }
            if (mitesc) {
                QWidget *ziel = QApplication::focusWidget();
                QTest::keyClick(ziel && ziel->window() == dialog ? ziel : dialog, Qt::Key_Escape);
            } else if (auto *knoepfe = dialog->findChild<QDialogButtonBox *>()) {
                QTest::mouseClick(knoepfe->button(QDialogButtonBox::Cancel), Qt::LeftButton);
            }
        });
        schliesser.start();
        fenster->setdummyfocus();
        QTest::keyClick(fenster->dummy, Qt::Key_S, Qt::ControlModifier);
        schliesser.stop();
        EXPECT_EQ(geoeffnet, 1);
        EXPECT_TRUE(fenster->isVisible());
    }
}

} // namespace tastatur_test
