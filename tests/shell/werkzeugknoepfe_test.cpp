// The tool palette on the real main window: tool buttons choose the tool
// number and remember it for their group, variant groups switch the number,
// group buttons bring their remembered tool back, the option fields write
// their globals, and the pointer tool's activation.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QToolBar>
#include <map>
#include <QToolButton>

#include "files/formhilfen.h"
#include "gemeinsam/zeichnungsbau.h"
#include "files/werkzeugeinstellungen.h"
#include "files/zeichenhilfeneinstellungen.h"
#include "input/werkzeugoptionen.h"
#include "kernel/konstruktion/abrunden.h"
#include "kernel/konstruktion/trimmen.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/undo.h"
#include "kernel/speicher/zeichenhilfen.h"
#include "platform/standarddialoge.h"
#include "platform/steuerelemente/fspinedit.h"
#include "platform/systemfarben.h"
#include "shell/fenster/werkzeugbilder.h"
#include "shell/stile/farbspalte.h"
#include "shell/fenster/fenster.h"
#include "shell/fenster/shellzustand.h"
#include "shell/startumgebung.h"
#include "shell/werkzeuge/werkzeugknoepfe.h"
#include "shell/werkzeuge/werkzeugstart.h"
#include "tools/flaechenmessung.h"

namespace werkzeugknoepfe_test {

// Clicks through the palette of a shown main window and checks what those clicks leave behind. The
// fixture finds widgets by object name, brings a button's panel up before pressing it, and
// collects help requests instead of passing them on. Input goes in through mouse clicks, field
// texts or directly emitted signals; results are read from shared state such as the global tool
// number and the tool options, and from the widgets' visibility, position and image index. That
// state carries over from one click to the next inside a test, so the order of clicks matters and
// many tests plant a contrary value first.
class Werkzeugpalette : public Gemeinsamesfenster
{
protected:
    // Topic numbers in the order they were requested, filled by the hook that SetUp installs.
    std::vector<int> hilfethemen;

    void SetUp() override
    {
        Gemeinsamesfenster::SetUp();
        // Takes the place of the window's help service, so a help request ends up as a number in
        // the list and a test can compare it.
        fenster->dienste.hilfethemazeigen = [this](int thema) { hilfethemen.push_back(thema); };
        fenster->show();
        // The mouse clicks need a window that is really on screen. A fatal failure inside SetUp
        // makes the framework skip the test body.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
    }

    // Searches the window's whole widget tree for the object name and the type together, so a
    // widget of another type counts as missing. The check is non-fatal: the name is reported and
    // null is still returned to the caller.
    template <typename T = QWidget>
    T *finden(const char *name) const
    {
        auto *w = fenster->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Asks for the widget's own hidden flag rather than for real visibility. An option inside a
    // panel that is itself hidden therefore still counts as shown, which lets tests check options
    // apart from their panel.
    bool gezeigt(const char *name) const { return !finden(name)->isHidden(); }
    QToolButton *knopf(const char *name) const { return finden<QToolButton>(name); }
    // The image index lives in a dynamic property of the button; a button without that property
    // reads as 0.
    int bildindex(const char *name) const { return knopf(name)->property("ImageIndex").toInt(); }

    // Shows the button's panel as its group button would, then clicks it.
    void klicken(const char *name, Qt::MouseButton taste = Qt::LeftButton)
    {
        // The lookup hands back the panel that holds the button. A name it does not know is
        // clicked where it stands, without any change of panel.
        const Werkzeugpanel *panel = nullptr;
        if (werkzeugknopfsuchen(QString::fromLatin1(name), &panel))
            werkzeugpanelzeigen(panel->name);
        QToolButton *k = knopf(name);
        // A fatal check in a helper leaves just the helper: the click is dropped and the failure
        // recorded, but the calling test runs on with the old state.
        ASSERT_FALSE(k->isHidden());
        QTest::mouseClick(k, taste);
    }
    // Chooses the entry by clicking its radio button instead of setting an index, so the handlers
    // behind the group run as they do for a user. With a running tool this can change the tool
    // number at once.
    void variantewaehlen(const char *gruppe, int eintrag)
    {
        auto *g = finden<Radiogruppe>(gruppe);
        QRadioButton *r = g->knopf(eintrag);
        if (g->isHidden())
            r->click(); // a hidden group takes no mouse: the click as the Space key gives it
        else
            QTest::mouseClick(r, Qt::LeftButton);
    }
    // Replaces the text without touching the focus. Fields that react to each change are done with
    // this; fields that evaluate on leaving need feldverlassen afterwards.
    void feldtext(const char *feld, const QString &text) { finden<TFSpinEdit>(feld)->setText(text); }
    // Emits the leave signal directly, so evaluation runs without moving the keyboard focus and
    // without depending on which field had it.
    void feldverlassen(const char *feld) { Q_EMIT finden<TFSpinEdit>(feld)->OnExit(); }
};

// --- Tool buttons ------------------------------------------------------------

TEST_F(Werkzeugpalette, KnopfSetztWerkzeugUndMerktEsFuerSeineGruppe)
{
    struct Fall
    {
        const char *knopf;
        const char *gruppe; // variant group, or null
        int eintrag;
        uint16_t funktion;
        // A pointer to the member of the global state, so one loop can check the expected field
        // and the other ones alike.
        uint32_t TGlobal::*gemerkt; // null: the button remembers nothing
    };
    // The rows run one after the other on the same window. For the second row, entry 1 of
    // RadioGroup12 is chosen, ToolButton119 is clicked, and both the tool number and
    // letztezeichenfunktion must then be 7, while the other nine remembered numbers stay as they
    // were.
    const Fall faelle[] = {
        {"ToolButton119", "RadioGroup12", 0, 1, &TGlobal::letztezeichenfunktion},
        {"ToolButton119", "RadioGroup12", 1, 7, &TGlobal::letztezeichenfunktion},
        {"ToolButton119", "RadioGroup12", 2, 42, &TGlobal::letztezeichenfunktion},
        {"ToolButton204", "RadioGroup19", 1, 53, &TGlobal::letztezeichenfunktion},
        {"ToolButton28", "RadioGroup5", 1, 26, &TGlobal::letztezeichenfunktion},
        {"ToolButton33", "RadioGroup6", 2, 14, &TGlobal::letztezeichenfunktion},
        {"ToolButton122", nullptr, 0, 8, &TGlobal::letztezeichenfunktion},
        {"ToolButton207", nullptr, 0, 46, &TGlobal::letztezeichenfunktion},
        {"ToolButton79", "RadioGroup17", 0, 21, &TGlobal::letzteflaechenfunktion},
        {"ToolButton79", "RadioGroup17", 1, 22, &TGlobal::letzteflaechenfunktion},
        {"ToolButton64", "RadioGroup14", 3, 56, &TGlobal::letzteflaechenfunktion},
        {"ToolButton114", nullptr, 0, 38, &TGlobal::letzteflaechenfunktion},
        {"ToolButton66", "RadioGroup21", 1, 816, &TGlobal::letztehilfslinienfunktion},
        {"ToolButton180", "RadioGroup20", 2, 814, &TGlobal::letztehilfslinienfunktion},
        {"ToolButton53", nullptr, 0, 200, &TGlobal::letztekonstruktionsfunktion},
        {"ToolButton59", nullptr, 0, 205, &TGlobal::letztekonstruktionsfunktion},
        {"ToolButton89", nullptr, 0, 101, &TGlobal::letztewerkzeugfunktion},
        {"ToolButton5", nullptr, 0, 106, &TGlobal::letztewerkzeugfunktion},
        {"ToolButton196", nullptr, 0, 301, &TGlobal::letztefunktion},
        {"ToolButton202", nullptr, 0, 318, &TGlobal::letztefunktion},
        {"ToolButton109", nullptr, 0, 134, &TGlobal::letztenullpunktfunktion},
        {"ToolButton111", nullptr, 0, 135, &TGlobal::letztenullpunktfunktion},
        {"ToolButton13", nullptr, 0, 406, &TGlobal::letzteverlaufsfunktion},
        {"ToolButton191", nullptr, 0, 457, &TGlobal::letztebitmapfunktion},
        {"textwiederholen", nullptr, 0, 506, &TGlobal::letztetextfunktion},
        {"Kommentar", nullptr, 0, 508, &TGlobal::letztetextfunktion},
        {"ToolButton87", nullptr, 0, 107, nullptr},
        {"SpeedButton57", nullptr, 0, 139, nullptr},
        {"Toolbutton9", nullptr, 0, 100, nullptr},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.knopf);
        if (fall.gruppe)
            variantewaehlen(fall.gruppe, fall.eintrag);
        // The copy is taken after the variant choice and before the button click. Whatever the
        // choice itself writes is thus part of the starting state and is not counted as an effect
        // of the button.
        const TGlobal vorher = global;
        klicken(fall.knopf);
        EXPECT_EQ(global.funktion, fall.funktion);
        EXPECT_TRUE(knopf(fall.knopf)->isChecked());
        // Walks through all ten remembered numbers. The one named by the row must hold the new
        // tool number, the rest must equal the copy; with a null pointer no member matches, so all
        // ten have to be unchanged.
        for (auto gemerkt : {&TGlobal::letztezeichenfunktion, &TGlobal::letzteflaechenfunktion,
                             &TGlobal::letztehilfslinienfunktion, &TGlobal::letztekonstruktionsfunktion,
                             &TGlobal::letztewerkzeugfunktion, &TGlobal::letztefunktion,
                             &TGlobal::letztenullpunktfunktion, &TGlobal::letzteverlaufsfunktion,
                             &TGlobal::letztebitmapfunktion, &TGlobal::letztetextfunktion})
            EXPECT_EQ(global.*gemerkt, gemerkt == fall.gemerkt ? uint32_t{fall.funktion} : vorher.*gemerkt);
    }
}

// One long sequence on purpose: the options are flags that outlast a tool change, so a button has
// to clear what an earlier button set. Reordering the clicks would take away the state that the
// next check relies on.
TEST_F(Werkzeugpalette, KnoepfeSetzenDieOptionenIhrerWerkzeuge)
{
    auto &o = werkzeugoptionen;
    // Linie after Mehrfachlinie draws single lines again.
    klicken("ToolButton20");
    EXPECT_EQ(o.mehrfachmodus, 1);
    klicken("ToolButton119");
    EXPECT_EQ(o.mehrfachmodus, 0);
    // The closed multiple polyline and the spline through its points.
    variantewaehlen("RadioGroup10", 1);
    klicken("ToolButton49");
    EXPECT_EQ(o.mehrfachmodus, 1);
    EXPECT_EQ(o.polygonzuggeschlossen, 1);
    variantewaehlen("RadioGroup9", 1);
    // Five leftover points are planted so that the 0 checked below can come from the button alone.
    // The multiple mode left at 1 by the previous button serves the same purpose.
    speicher.punktanzahl = 5;
    klicken("ToolButton85");
    EXPECT_EQ(global.splineart, 1);
    EXPECT_EQ(o.mehrfachmodus, 0);
    EXPECT_EQ(speicher.punktanzahl, 0);
    // Trimming several lines starts without picked lines; the first-line
    // trim afterwards clears the several-lines mode.
    trimmen.werkzeugauswahlanzahl = 4;
    klicken("ToolButton172");
    EXPECT_EQ(trimmen.mehrfachtrimmen, 1);
    EXPECT_EQ(trimmen.werkzeugauswahlanzahl, 0);
    klicken("ToolButton88");
    EXPECT_EQ(trimmen.mehrfachtrimmen, 0);
    EXPECT_EQ(trimmen.beidetrimmen, 0);
    // Chamfer and fillet keep separate trim modes. This button writes 2 into the chamfer's field,
    // the next one writes 1 into the fillet's.
    klicken("ToolButton94");
    EXPECT_EQ(abrunden.fasentrimmmodus, 2);
    klicken("ToolButton96");
    EXPECT_EQ(abrunden.abrundtrimmmodus, 1);
    // Only the chain buttons set the chain's direction.
    klicken("ToolButton99");
    klicken("ToolButton92");
    EXPECT_EQ(o.kettevertikal, 1);
    EXPECT_EQ(o.kettehorizontal, 0);
    klicken("ToolButton196");
    EXPECT_EQ(global.funktion, 301);
    EXPECT_EQ(o.ohnemasslinie, 1);
    // Origin buttons: what tool 132 sets.
    klicken("ToolButton108");
    EXPECT_EQ(o.koordinatennullpunktsetzen, 1);
    EXPECT_EQ(o.rasternullpunktsetzen, 1);
    klicken("ToolButton111");
    EXPECT_EQ(o.rasterdrehen, 1);
    EXPECT_TRUE(gezeigt("kdrehpanel"));
    EXPECT_EQ(finden("FSpinEdit4")->toolTip(), QStringLiteral("Koordinaten- und Rasterwinkel"));
    // This button shares tool number 132 with ToolButton108, so the two flags are what tells them
    // apart: after ToolButton108 both are 1, here the grid flag falls back to 0. The angle panel
    // left open by ToolButton111 has to go as well.
    klicken("ToolButton105");
    EXPECT_FALSE(gezeigt("kdrehpanel"));
    EXPECT_EQ(o.koordinatennullpunktsetzen, 1);
    EXPECT_EQ(o.rasternullpunktsetzen, 0);
    // The zoom buttons keep the selection only around their start.
    klicken("ToolButton104");
    EXPECT_EQ(o.zoommodus, 3);
    EXPECT_EQ(global.zoomauswahlhalten, 0);
}

// The option widgets are shared between tools, so each click is checked for what it hides as well
// as for what it shows. The same corner panel serves two tools and has its caption rewritten.
TEST_F(Werkzeugpalette, KnoepfeZeigenNurIhreOptionen)
{
    klicken("ToolButton48");
    EXPECT_TRUE(gezeigt("Eckenpanel1"));
    EXPECT_EQ(finden("Eckenpanel1")->findChild<QLabel *>()->text(), QStringLiteral("Ecken:"));
    EXPECT_TRUE(gezeigt("RadioGroup2"));
    EXPECT_TRUE(gezeigt("RadioGroup3"));
    // Options stand in a row with a gap of 8 pixels: the left edge of the next one is the
    // neighbour's left edge plus its width plus 8.
    EXPECT_EQ(finden("RadioGroup3")->x(), finden("RadioGroup2")->x() + finden("RadioGroup2")->width() + 8);
    klicken("ToolButton207");
    EXPECT_EQ(finden("Eckenpanel1")->findChild<QLabel *>()->text(), QStringLiteral("Zacken:"));
    EXPECT_FALSE(gezeigt("RadioGroup3"));
    klicken("ToolButton82");
    for (const char *option : {"Eckenpanel1", "RadioGroup2", "RadioGroup5", "RadioGroup12", "Radiuspanel"})
        EXPECT_FALSE(gezeigt(option)) << option;
    klicken("ToolButton190");
    EXPECT_TRUE(gezeigt("Panel30"));
    klicken("ToolButton198");
    EXPECT_FALSE(gezeigt("Panel30"));
    EXPECT_TRUE(gezeigt("maslabel"));
    klicken("textwiederholen");
    EXPECT_TRUE(gezeigt("RadioButton9"));
    EXPECT_EQ(finden("RadioButton10")->x(), finden("Panel25")->x() + 6);
    // Panel25 stays for this button too, but the radio button that textwiederholen showed in it
    // must be gone.
    klicken("ToolButton199");
    EXPECT_TRUE(gezeigt("Panel25"));
    EXPECT_FALSE(gezeigt("RadioButton9"));
    // "Hilfsmarker" leaves neither radio button nor style usable.
    klicken("ToolButton67");
    EXPECT_FALSE(finden("RadioButton1")->isEnabled());
    // The disabling done by ToolButton67 has to be undone by the next guide line tool, or the
    // choice between the two radio buttons would stay locked.
    klicken("ToolButton40");
    EXPECT_TRUE(finden("RadioButton2")->isEnabled());
}

TEST_F(Werkzeugpalette, KontexthilfeZeigtNurDasThema)
{
    // Tool number 9 is a marker: ToolButton28 starts a different number, so a 9 afterwards shows
    // that the click selected no tool.
    global.funktion = 9;
    // Switches the context help on without a click. The next palette click then asks for a help
    // topic, 1311 for ToolButton28, instead of starting the tool, and the help button stays
    // pressed afterwards.
    fenster->ToolButton50->setChecked(true);
    klicken("ToolButton28");
    EXPECT_EQ(hilfethemen, std::vector<int>{1311});
    EXPECT_EQ(global.funktion, 9);
    EXPECT_TRUE(fenster->ToolButton50->isChecked());
    EXPECT_FALSE(gezeigt("RadioGroup5"));
}

// --- Variant groups and right clicks ------------------------------------------

TEST_F(Werkzeugpalette, VarianteWechseltDasLaufendeWerkzeugOhneNeuenStart)
{
    // The circle button covers four tools. Entries 0 to 3 of its group stand for the numbers 2,
    // 26, 15 and 55, and switching the entry while one of them runs replaces the number directly,
    // with no second click on the button.
    klicken("ToolButton28");
    ASSERT_EQ(global.funktion, 2);
    ASSERT_TRUE(gezeigt("RadioGroup5"));
    variantewaehlen("RadioGroup5", 1);
    EXPECT_EQ(global.funktion, 26);
    EXPECT_EQ(bildindex("ToolButton28"), 4);
    EXPECT_TRUE(knopf("ToolButton28")->isChecked());
    // "Radius" shows the radius field after the group with the unit's name.
    global.einheitenname = QStringLiteral("cm");
    variantewaehlen("RadioGroup5", 3);
    EXPECT_EQ(global.funktion, 55);
    EXPECT_EQ(bildindex("ToolButton28"), 40);
    EXPECT_TRUE(gezeigt("Radiuspanel"));
    EXPECT_EQ(finden<QLabel>("Label84")->text(), QStringLiteral("cm"));
    // The radius panel is placed from the group's actual position and width, again with 8 pixels
    // between them, so it has to follow if the group changes its size.
    EXPECT_EQ(finden("Radiuspanel")->x(), finden("RadioGroup5")->x() + finden("RadioGroup5")->width() + 8);
    EXPECT_EQ(finden("Radiuspanel")->y(), 2);
    variantewaehlen("RadioGroup5", 0);
    EXPECT_EQ(global.funktion, 2);
    EXPECT_FALSE(gezeigt("Radiuspanel"));
}

// A right click moves the group one entry on, and after the last entry it starts again at the
// first. Whether the tool number follows depends on whether one of the group's tools is running.
TEST_F(Werkzeugpalette, RechtsklickSchaltetVarianteWeiter)
{
    // While the line tool runs, the circle's group is hidden: only the
    // circle button's image follows.
    klicken("ToolButton119");
    klicken("ToolButton28", Qt::RightButton);
    EXPECT_EQ(finden<Radiogruppe>("RadioGroup5")->itemindex(), 1);
    EXPECT_EQ(bildindex("ToolButton28"), 4);
    EXPECT_EQ(global.funktion, 1);
    EXPECT_FALSE(knopf("ToolButton28")->isChecked());
    // The index goes from 1 to 2 here while the line tool still runs, so it takes the left click
    // below to start number 15. The next right click leads to entry 3 and number 55, and one more
    // wraps to entry 0 and number 2.
    klicken("ToolButton28", Qt::RightButton);
    klicken("ToolButton28");
    EXPECT_EQ(global.funktion, 15);
    // With the circle running, the right click switches the tool at once.
    klicken("ToolButton28", Qt::RightButton);
    EXPECT_EQ(global.funktion, 55);
    klicken("ToolButton28", Qt::RightButton);
    EXPECT_EQ(global.funktion, 2);
}

TEST_F(Werkzeugpalette, FlaechenkreisBleibtGedruecktFuerSeineVarianten)
{
    // The entry is chosen while the circle tool is not yet running, so the button click that
    // follows starts directly with number 56.
    variantewaehlen("RadioGroup14", 3);
    klicken("ToolButton64");
    ASSERT_EQ(global.funktion, 56);
    EXPECT_TRUE(gezeigt("fradiuspanel"));
    // The loop ends on entry 3 so that the number checked after it is 56 again. On the way the
    // button has to stay pressed for each entry, and the radius panel is there for entry 3 alone.
    for (int eintrag : {0, 1, 2, 3}) {
        variantewaehlen("RadioGroup14", eintrag);
        EXPECT_TRUE(knopf("ToolButton64")->isChecked()) << eintrag;
        EXPECT_EQ(gezeigt("fradiuspanel"), eintrag == 3);
    }
    EXPECT_EQ(global.funktion, 56);
}

// The marker button keeps one tool number and varies by its image index. Right clicks step through
// the images: four lead from 31 to 35, where the slider appears, and five more lead back to 31,
// where it is hidden again.
TEST_F(Werkzeugpalette, MarkerbilderLaufenImKreis)
{
    klicken("ToolButton37");
    ASSERT_EQ(global.funktion, 54);
    EXPECT_EQ(bildindex("ToolButton37"), 31);
    EXPECT_FALSE(gezeigt("TrackBar7"));
    for (int i = 0; i < 4; ++i)
        klicken("ToolButton37", Qt::RightButton);
    EXPECT_EQ(bildindex("ToolButton37"), 35);
    EXPECT_TRUE(gezeigt("TrackBar7"));
    EXPECT_TRUE(knopf("ToolButton37")->isChecked());
    for (int i = 0; i < 5; ++i)
        klicken("ToolButton37", Qt::RightButton);
    EXPECT_EQ(bildindex("ToolButton37"), 31);
    EXPECT_FALSE(gezeigt("TrackBar7"));
    // After a left click the global index must equal the one the button shows, here 31 after the
    // full round.
    klicken("ToolButton37");
    EXPECT_EQ(global.markerbildindex, 31);
}

// Right clicks switch the selection mode between 0 and 1 together with the image, 1 and 24. The
// left click starts the tool and must leave the mode alone, which is why it comes between the two
// right clicks.
TEST_F(Werkzeugpalette, FlaechenbemassungWechseltIhrenModus)
{
    EXPECT_EQ(bildindex("ToolButton156"), 1);
    klicken("ToolButton156", Qt::RightButton);
    EXPECT_EQ(werkzeugoptionen.flaechenwahlmodus, 1);
    EXPECT_EQ(bildindex("ToolButton156"), 24);
    klicken("ToolButton156");
    EXPECT_EQ(werkzeugoptionen.flaechenwahlmodus, 1);
    klicken("ToolButton156", Qt::RightButton);
    EXPECT_EQ(werkzeugoptionen.flaechenwahlmodus, 0);
    EXPECT_EQ(bildindex("ToolButton156"), 1);
}

// --- Group buttons --------------------------------------------------------

TEST_F(Werkzeugpalette, GruppenknopfStartetSeinGemerktesWerkzeug)
{
    struct Fall
    {
        const char *knopf;
        const char *panel;
        uint32_t TGlobal::*gemerkt;
        uint32_t wert;
    };
    const Fall faelle[] = {
        {"Toolbutton161", "Linienpanel", &TGlobal::letztezeichenfunktion, 15},
        {"Toolbutton163", "Flaechen1panel", &TGlobal::letzteflaechenfunktion, 31},
        {"Toolbutton165", "Konstruieren1panel", &TGlobal::letztekonstruktionsfunktion, 213},
        {"Toolbutton166", "werkzeug1panel", &TGlobal::letztewerkzeugfunktion, 137},
        {"Toolbutton159", "Nullpunktpanel", &TGlobal::letztenullpunktfunktion, 134},
        {"Toolbutton160", "Hilfslinienpanel", &TGlobal::letztehilfslinienfunktion, 812},
        {"Toolbutton164", "Verlaufpanel", &TGlobal::letzteverlaufsfunktion, 405},
        {"Toolbutton35", "Bitmappanel", &TGlobal::letztebitmapfunktion, 454},
        {"Toolbutton162", "Textpanel", &TGlobal::letztetextfunktion, 503},
        {"Toolbutton167", "Messen1panel", &TGlobal::letztefunktion, 310},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.knopf);
        // The number is planted as if the user had last used that tool. For Toolbutton165, for
        // instance, 213 is written, and the click must bring 213 back and show Konstruieren1panel.
        global.*fall.gemerkt = fall.wert;
        // Zero makes sure that the number found after the click was set by it and is not left from
        // the row before.
        global.funktion = 0;
        QTest::mouseClick(knopf(fall.knopf), Qt::LeftButton);
        EXPECT_EQ(global.funktion, fall.wert);
        // Compares addresses to find the row's own entry, so of the ten panels exactly the clicked
        // group's may be shown.
        for (const Fall &anderer : faelle)
            EXPECT_EQ(gezeigt(anderer.panel), &anderer == &fall) << anderer.panel;
        EXPECT_FALSE(gezeigt("pfeilpanel"));
    }
    // This button has no row above because its tool 107 is remembered by no group; it starts that
    // same number directly.
    QTest::mouseClick(knopf("Toolbutton23"), Qt::LeftButton);
    EXPECT_EQ(global.funktion, 107);
    EXPECT_TRUE(gezeigt("Lupenpanel"));
}

TEST_F(Werkzeugpalette, GruppenknopfBringtDasZuletztGewaehlteWerkzeugZurueck)
{
    // Entry 1 of RadioGroup6 makes ToolButton33 start number 11. ToolButton53 then moves on to a
    // construction tool, so the drawing group's button has to recover 11 from its own memory and
    // press the matching button again.
    variantewaehlen("RadioGroup6", 1);
    klicken("ToolButton33");
    klicken("ToolButton53");
    QTest::mouseClick(knopf("Toolbutton161"), Qt::LeftButton);
    EXPECT_EQ(global.funktion, 11);
    EXPECT_TRUE(knopf("ToolButton33")->isChecked());
    // The first group start without a remembered edit tool takes its first tool.
    QTest::mouseClick(knopf("Toolbutton166"), Qt::LeftButton);
    EXPECT_EQ(global.funktion, 101);
}

// What the line panel shows depends on two things: the remembered number and, for number 1, the
// multiple mode. The group button has to set up both options anew at each click, as the panel
// still shows the state of the click before.
TEST_F(Werkzeugpalette, ZeichenfunktionenZeigenRadiusOderLinienvariante)
{
    global.letztezeichenfunktion = 55;
    QTest::mouseClick(knopf("Toolbutton161"), Qt::LeftButton);
    EXPECT_TRUE(gezeigt("Radiuspanel"));
    EXPECT_FALSE(gezeigt("RadioGroup12"));
    global.letztezeichenfunktion = 1;
    werkzeugoptionen.mehrfachmodus = 0;
    QTest::mouseClick(knopf("Toolbutton161"), Qt::LeftButton);
    EXPECT_FALSE(gezeigt("Radiuspanel"));
    EXPECT_TRUE(gezeigt("RadioGroup12"));
    // Still tool number 1, yet with the multiple mode on the line's variant group must not appear.
    werkzeugoptionen.mehrfachmodus = 1;
    QTest::mouseClick(knopf("Toolbutton161"), Qt::LeftButton);
    EXPECT_FALSE(gezeigt("RadioGroup12"));
}

TEST_F(Werkzeugpalette, LinienpanelReihtSeineSteuerelementeAuf)
{
    QTest::mouseClick(knopf("Toolbutton161"), Qt::LeftButton);
    // Expects a control to start 8 pixels right of its neighbour's right edge. Both are measured
    // at run time, so the check holds for other fonts and widget sizes.
    auto rechtsvon = [this](const char *name, const char *nachbar) {
        EXPECT_EQ(finden(name)->x(), finden(nachbar)->x() + finden(nachbar)->width() + 8) << name;
    };
    rechtsvon("ComboBox9", "ToolBar3_Linien");
    rechtsvon("ComboBox6", "ComboBox9");
    rechtsvon("Eckenpanel1", "ComboBox6");
    // Some controls share one place: ComboBox27 starts where Eckenpanel1 does, and the checks at
    // the end do the same for RadioGroup19 with RadioGroup12 and for CheckBox32 with ComboBox6.
    EXPECT_EQ(finden("ComboBox27")->x(), finden("Eckenpanel1")->x());
    EXPECT_EQ(finden("ComboBox27")->width(), 76);
    rechtsvon("ComboBox28", "ComboBox27");
    rechtsvon("TrackBar5", "ComboBox28");
    rechtsvon("RadioGroup12", "TrackBar5");
    EXPECT_EQ(finden("RadioGroup19")->x(), finden("RadioGroup12")->x());
    EXPECT_EQ(finden("CheckBox32")->x(), finden("ComboBox6")->x());
}

// The arrow panel's boxes for the selection's pen and line style stand right
// of the arrow tool bar as it is laid out when they are shown, not as wide as
// it was when the panels were built (they used to lie over its last buttons).
TEST_F(Werkzeugpalette, AuswahlboxenStehenNebenDerAusgelegtenPfeilleiste)
{
    pfeilaktiv();
    fenster->bereichsfunktionen_aktiv();
    // Lets pending layout events run, so the bar has its laid-out width before it is measured.
    QCoreApplication::processEvents();
    QWidget *leiste = finden("ToolBar_pfeil");
    QWidget *boxen = finden("Parameterpanel");
    ASSERT_FALSE(boxen->isHidden());
    EXPECT_EQ(boxen->x(), leiste->x() + leiste->width() + 8);
    // Shown again after the bar's width changed: placed by the new width.
    leiste->resize(leiste->width() + 40, leiste->height());
    // The second call has to measure the bar again; a position kept from the first call would be
    // 40 pixels too far left.
    fenster->bereichsfunktionen_aktiv();
    EXPECT_EQ(boxen->x(), leiste->x() + leiste->width() + 8);
}

TEST_F(Werkzeugpalette, PfeilaktivDruecktDenZeigerUndSetztDieSchritteZurueck)
{
    klicken("ToolButton28");
    // Starts from the opposite of the resting state, in which the first step is 1 and the later
    // ones are 0. All five step flags thus have to be written for the checks to hold.
    global.ersterpunkt = 0;
    global.zweiterpunkt = global.dritterpunkt = global.vierterpunkt = global.fuenfterpunkt = 1;
    meldewege().werkzeugstart->pfeilaktiv();
    EXPECT_EQ(global.funktion, 100);
    EXPECT_EQ(global.ersterpunkt, 1);
    EXPECT_EQ(global.zweiterpunkt + global.dritterpunkt + global.vierterpunkt + global.fuenfterpunkt, 0);
    EXPECT_TRUE(gezeigt("pfeilpanel"));
    EXPECT_FALSE(gezeigt("Linienpanel"));
    for (const char *name : {"Toolbutton9", "ToolButton189", "Toolbutton158"})
        EXPECT_TRUE(knopf(name)->isChecked()) << name;
}

// --- Option fields -----------------------------------------------------------

TEST_F(Werkzeugpalette, LinienendenTragenIhreGroessenklasse)
{
    struct Fall
    {
        int anfang, ende, groesse;
        uint8_t linienanfang, linienende;
    };
    // The code is the chosen line end's index plus an offset for the size: 0x20 for -2, 0x40 for
    // -1, 0 for 0, 0x60 for 1 and 0x80 for 2. Index 19 is 0x13, so with size -2 it becomes 0x33,
    // and index 1 becomes 0x21.
    const Fall faelle[] = {
        {3, 0, -1, 0x43, 0x40}, {3, 5, 2, 0x83, 0x85}, {3, 0, 0, 3, 0},
        {19, 1, -2, 0x33, 0x21}, {0, 7, 1, 0x60, 0x67},
    };
    for (const Fall &fall : faelle) {
        finden<QComboBox>("ComboBox27")->setCurrentIndex(fall.anfang);
        finden<QComboBox>("ComboBox28")->setCurrentIndex(fall.ende);
        finden<QSlider>("TrackBar5")->setValue(fall.groesse);
        EXPECT_EQ(global.linienanfang, fall.linienanfang) << fall.anfang << " " << fall.groesse;
        EXPECT_EQ(global.linienende, fall.linienende) << fall.ende << " " << fall.groesse;
    }
    // The size bar alone recomputes both codes.
    global.linienanfang = global.linienende = 0;
    // The boxes still stand at 0 and 7 from the last row, so size -2 must give 0x20 and 0x27
    // although both codes were just zeroed.
    finden<QSlider>("TrackBar5")->setValue(-2);
    EXPECT_EQ(global.linienanfang, 0x20);
    EXPECT_EQ(global.linienende, 0x27);
}

// A rubber band at -1 means that none is drawn. A new corner count clears it once the second or
// third step has been reached; before that, the planted 40 has to survive.
TEST_F(Werkzeugpalette, EckenzahlLoeschtDasGummibandDesLaufendenVielecks)
{
    struct Fall
    {
        uint8_t zweiter, dritter;
        bool geloescht;
    };
    for (const Fall fall : {Fall{0, 0, false}, Fall{1, 0, true}, Fall{0, 1, true}}) {
        global.zweiterpunkt = fall.zweiter;
        global.dritterpunkt = fall.dritter;
        global.gummibandx = global.gummibandy = 40.0;
        // The sum gives 5, 6 and 7 for the three cases, a different text each time, so every pass
        // is a real change of the field.
        feldtext("FSpinEdit16", QString::number(5 + fall.zweiter + 2 * fall.dritter));
        EXPECT_EQ(global.eckenanzahl, 5 + fall.zweiter + 2 * fall.dritter);
        EXPECT_EQ(global.gummibandx, fall.geloescht ? -1.0 : 40.0);
        EXPECT_EQ(global.gummibandy, fall.geloescht ? -1.0 : 40.0);
    }
    // The second corner field writes the same global count as the first.
    feldtext("FSpinEdit17", QStringLiteral("12"));
    EXPECT_EQ(global.eckenanzahl, 12);
}

TEST_F(Werkzeugpalette, ZahlfelderSchreibenIhreWerteBeimVerlassen)
{
    auto &z = zeichenhilfeneinstellungen;
    // The text may be an expression, worked out when the field is left: 2*45 gives 90. Results out
    // of range are brought to the nearest limit, so 400 becomes 360, -500 becomes -360 for the
    // guide line angle, and 150 becomes 100 for the divider.
    feldtext("FSpinEdit6", QStringLiteral("2*45"));
    feldverlassen("FSpinEdit6");
    EXPECT_EQ(z.konstruktionswinkel, 90.0);
    feldtext("FSpinEdit6", QStringLiteral("400"));
    feldverlassen("FSpinEdit6");
    EXPECT_EQ(z.konstruktionswinkel, 360.0);
    feldtext("FSpinEdit1", QStringLiteral("-500"));
    feldverlassen("FSpinEdit1");
    EXPECT_EQ(z.hilfslinienwinkel, -360.0f);
    feldtext("FSpinEdit7", QStringLiteral("150"));
    feldverlassen("FSpinEdit7");
    EXPECT_EQ(z.konstruktionsteiler, 100.0);
    EXPECT_EQ(shell.shortcutsgesperrt, 0);
    // Leaving the corner field leaves the Entf shortcut off.
    Q_EMIT finden<TFSpinEdit>("FSpinEdit16")->OnEnter();
    EXPECT_EQ(shell.feldeingabeaktiv, 1);
    feldverlassen("FSpinEdit16");
    EXPECT_EQ(shell.shortcutsgesperrt, 1);
    EXPECT_EQ(shell.feldeingabeaktiv, 1);
}

// Entering a field stores its value in the slot whose index is one less than the number in the
// field's name, so FSpinEdit16 uses slot 15. It also blocks the shortcuts and lifts the angle
// field's lock, which is set to 1 first to make that visible.
TEST_F(Werkzeugpalette, BetretenMerktDenWertFuerEsc)
{
    struct Fall
    {
        const char *feld;
        int slot;
    };
    for (const Fall fall : {Fall{"FSpinEdit1", 0}, Fall{"FSpinEdit3", 2}, Fall{"FSpinEdit7", 6},
                            Fall{"FSpinEdit16", 15}, Fall{"FSpinEdit19", 18}}) {
        werkzeugoptionen.winkelfeldsperre = 1;
        feldtext(fall.feld, QStringLiteral("7"));
        Q_EMIT finden<TFSpinEdit>(fall.feld)->OnEnter();
        EXPECT_EQ(werkzeugoptionen.zahlenfeldwerte[fall.slot], 7.0) << fall.feld;
        EXPECT_EQ(werkzeugoptionen.winkelfeldsperre, 0);
        EXPECT_EQ(shell.shortcutsgesperrt, 1);
    }
}

TEST_F(Werkzeugpalette, AnzahlSperrtDenTeiler)
{
    auto &z = zeichenhilfeneinstellungen;
    feldtext("FSpinEdit2", QStringLiteral("30"));
    EXPECT_EQ(z.hilfslinienteiler, 30.0f);
    // A count above 1 takes the place of the divider, so the divider's field is disabled.
    feldtext("hlanzahl", QStringLiteral("2"));
    EXPECT_FALSE(finden("FSpinEdit2")->isEnabled());
    feldtext("FSpinEdit2", QStringLiteral("40"));
    // Sets the stored divider apart from the field's text of 40. A count of 3 must then leave the
    // 30 alone, and going back to a count of 1 must enable the field and take over its 40.
    z.hilfslinienteiler = 30.0f;
    feldtext("hlanzahl", QStringLiteral("3"));
    EXPECT_EQ(z.hilfslinienteiler, 30.0f);
    feldtext("hlanzahl", QStringLiteral("1"));
    EXPECT_TRUE(finden("FSpinEdit2")->isEnabled());
    EXPECT_EQ(z.hilfslinienteiler, 40.0f);
    // Leaving the count field evaluates the divider field.
    feldtext("FSpinEdit2", QStringLiteral("10+15"));
    feldverlassen("hlanzahl");
    EXPECT_EQ(z.hilfslinienteiler, 25.0f);
}

// An axis angle other than 0 switches the rulers off. The grid follows the angle when rasterdrehen
// is set, which is why the first angle of 30 leaves the grid at 0 and the later 45 reaches it.
TEST_F(Werkzeugpalette, KoordinatenwinkelSchaltetDieLinealeAb)
{
    global.linealsichtbar = 1;
    finden<TFSpinEdit>("FSpinEdit4")->setValue(30);
    EXPECT_EQ(global.achsenwinkel, 30.0f);
    EXPECT_EQ(global.rasterwinkel, 0.0f);
    EXPECT_EQ(global.linealsichtbar, 0);
    EXPECT_FALSE(fenster->komponenteaktiv(QStringLiteral("Lineal1")));
    werkzeugoptionen.rasterdrehen = 1;
    QTest::mouseClick(finden<QToolButton>("SpeedButton10"), Qt::LeftButton);
    EXPECT_EQ(global.rasterwinkel, 45.0f);
    QTest::mouseClick(finden<QToolButton>("SpeedButton13"), Qt::LeftButton);
    EXPECT_EQ(global.achsenwinkel, 0.0f);
    // Back at 0 the ruler command is available again, but the rulers themselves stay off until
    // someone asks for them.
    EXPECT_TRUE(fenster->komponenteaktiv(QStringLiteral("Lineal1")));
    EXPECT_EQ(global.linealsichtbar, 0);
    // While the readout writes the field, the angle stays.
    werkzeugoptionen.winkelfeldsperre = 1;
    finden<TFSpinEdit>("FSpinEdit4")->setValue(-90);
    EXPECT_EQ(global.achsenwinkel, 0.0f);
}

TEST_F(Werkzeugpalette, LaengenfelderFolgenEinheitUndMassstabDerEbene)
{
    global.einheit = 3;
    global.einheitenfaktor = 0.001;
    global.einheitenname = QStringLiteral("m");
    global.massstab = 100;
    global.aktiverplanteil = 2;
    // A layer scale of 0 means the layer has none of its own, so the global scale of 100 counts.
    // That is what the first values checked below rest on.
    global.planteilmassstab[2] = 0;
    abrunden.fasenlaenge = 10;
    abrunden.abrundungsradius = 20;
    struct Fall
    {
        void (*init)();
        const char *feld, *einheit;
        float minimum, maximum;
    };
    const Fall faelle[] = {
        {initabstandpanel, "FSpinEdit3", "Label26", -10000, 10000},
        {initabstandpanel2, "FSpinEdit5", "Label28", -1000, 1000},
        {initfasenpanel, "FSpinEdit8", "Label36", 0.001f, 100},
        {initabrundenpanel, "FSpinEdit9", "Label38", 0.001f, 100},
    };
    for (const Fall &fall : faelle) {
        // Each function sets its field's limits and unit label from the global state, so unit and
        // scale must be in place before the call.
        fall.init();
        auto *feld = finden<TFSpinEdit>(fall.feld);
        EXPECT_FLOAT_EQ(feld->MinValue(), fall.minimum) << fall.feld;
        EXPECT_FLOAT_EQ(feld->MaxValue(), fall.maximum) << fall.feld;
        EXPECT_EQ(finden<QLabel>(fall.einheit)->text(), QStringLiteral("m"));
    }
    // The shown length is the stored one times unit factor times scale: 10 * 0.001 * 100 = 1 for
    // the chamfer and 20 * 0.001 * 100 = 2 for the radius. With the layer's scale of 50 the
    // chamfer becomes 0.5.
    EXPECT_FLOAT_EQ(finden<TFSpinEdit>("FSpinEdit8")->Value(), 1.0f);
    EXPECT_FLOAT_EQ(finden<TFSpinEdit>("FSpinEdit9")->Value(), 2.0f);
    // A layer at 1:50 of its own halves the shown chamfer.
    global.planteilmassstab[2] = 50;
    initfasenpanel();
    EXPECT_FLOAT_EQ(finden<TFSpinEdit>("FSpinEdit8")->Value(), 0.5f);
    // The construction distance typed in the layer's unit, kept in drawing units.
    feldtext("FSpinEdit5", QStringLiteral("2"));
    // The way back divides by both factors: 2 / 0.001 / 50 gives 40 drawing units.
    EXPECT_DOUBLE_EQ(werkzeugoptionen.konstruktionsabstandintern, 2 / 0.001 / 50);
}

TEST_F(Werkzeugpalette, SchalterDerPanele)
{
    auto *fase = finden<QLabel>("Label35");
    // The label acts as a switch. Its caption and the option flag have to change together: the
    // distance goes with 0, the chamfer length with 1.
    QTest::mouseClick(fase, Qt::LeftButton);
    EXPECT_EQ(fase->text(), QStringLiteral("Abstand: "));
    EXPECT_EQ(werkzeugoptionen.fasenalslaenge, 0);
    QTest::mouseClick(fase, Qt::LeftButton);
    EXPECT_EQ(fase->text(), QStringLiteral("Fasenlänge: "));
    EXPECT_EQ(werkzeugoptionen.fasenalslaenge, 1);
    // Freehand lines and areas share their smoothing.
    klicken("ToolButton184");
    ASSERT_TRUE(gezeigt("CheckBox32"));
    EXPECT_FALSE(gezeigt("ComboBox6"));
    // The click goes to the line panel's box, the check to the area panel's box: both show the one
    // smoothing option and must not drift apart.
    QTest::mouseClick(finden<QCheckBox>("CheckBox32"), Qt::LeftButton);
    EXPECT_TRUE(finden<QCheckBox>("CheckBox33")->isChecked());
    EXPECT_EQ(werkzeugoptionen.glaetten, 1);
    // "Erzeugen als" and the n-gon construction are mirrored for the tools.
    klicken("ToolButton48");
    variantewaehlen("RadioGroup2", 2);
    variantewaehlen("RadioGroup3", 1);
    EXPECT_EQ(werkzeugoptionen.erzeugenals, 2);
    EXPECT_EQ(werkzeugoptionen.vieleckdefinition, 1);
    EXPECT_EQ(bildindex("ToolButton48"), 22);
    EXPECT_EQ(global.funktion, 36);
    // Guide lines as segments or endless lines.
    klicken("ToolButton40");
    QTest::mouseClick(finden<QRadioButton>("RadioButton2"), Qt::LeftButton);
    EXPECT_EQ(global.hilfsgeraden, 1);
}

TEST_F(Werkzeugpalette, FlaechenfunktionenZeigenDasSeitenpanelDesFuellmodus)
{
    // The fill-mode box and the side panels as the area panel names them.
    auto *modus = new QComboBox(fenster.get());
    modus->setObjectName(QStringLiteral("ComboBox1"));
    modus->addItems({QStringLiteral("ohne"), QStringLiteral("mit Schraffur"), QStringLiteral("mit Textur")});
    modus->setCurrentIndex(2);
    auto *textur = new QWidget(fenster.get());
    textur->setObjectName(QStringLiteral("Texturpanel"));
    // Hidden to begin with, so that its appearance is the work of the area group's button. Mode 2,
    // the texture, decides which side panel that is.
    textur->hide();
    ASSERT_TRUE(gruppenknopfklick(QStringLiteral("Toolbutton163")));
    EXPECT_FALSE(textur->isHidden());
    ASSERT_TRUE(gruppenknopfklick(QStringLiteral("Toolbutton161")));
    EXPECT_TRUE(textur->isHidden());
}

TEST_F(Werkzeugpalette, KreisMitRadiusZeigtDieAktuelleEinheit)
{
    klicken("ToolButton28");
    variantewaehlen("RadioGroup5", 3);
    global.einheitenname = QStringLiteral("km");
    // The tool is already running with the old unit name on its label. Clicking its button again
    // has to read the name anew.
    klicken("ToolButton28");
    EXPECT_EQ(global.funktion, 55);
    ASSERT_TRUE(gezeigt("Radiuspanel"));
    EXPECT_EQ(finden<QLabel>("Label84")->text(), QStringLiteral("km"));
}

TEST_F(Werkzeugpalette, FasenUndRadiusfeldBleibenBeimSchrittenInIhrenGrenzen)
{
    global.einheitenfaktor = 1;
    global.massstab = 2;
    const struct
    {
        const char *text;
        float erwartet;
    } faelle[] = {{"-5", 0.02f}, {"30000", 20000.0f}, {"7", 7.0f}};
    // Chamfer and radius fields share the same step limits. At scale 2, -5 is lifted to 0.02,
    // 30000 is brought down to 20000, and 7 passes unchanged.
    for (const char *name : {"FSpinEdit8", "FSpinEdit9"})
        for (const auto &fall : faelle) {
            auto *feld = finden<TFSpinEdit>(name);
            feld->setMinValue(0); // the field itself unlimited: the step's limits act
            feld->setMaxValue(0);
            feld->setText(QString::fromLatin1(fall.text));
            Q_EMIT feld->OnUpDownClick();
            EXPECT_FLOAT_EQ(feld->Value(), fall.erwartet) << name << ' ' << fall.text;
        }
}

TEST_F(Werkzeugpalette, HintergrundSchraffierterPolygoneGiltDerAuswahl)
{
    undoschrittanlegen();
    const int32_t polygon = Zeichnungsbau::polygon({{100, 100}, {300, 100}, {200, 250}});
    const int32_t linie = Zeichnungsbau::linie({0, 0}, {50, 50});
    speicher.objektmarkiert[polygon] = 1;
    // The line is selected along with the polygon, so the handler meets an object without a hatch
    // background and has to cope with a mixed selection.
    speicher.objektmarkiert[linie] = 1;
    werkzeugpanelzeigen("pfeilpanel");
    auto *hintergrund = finden<QCheckBox>("CheckBox24");
    // A hatched polygon in the selection shows the box right of the edit
    // tools' bar, not over its buttons.
    global.schraffurausgewaehlt = 1;
    fenster->bereichsfunktionen_aktiv();
    EXPECT_FALSE(hintergrund->isHidden());
    const auto *leiste = finden<QToolBar>("ToolBar_pfeil");
    // Box and bar can have different parents, so both positions are converted to window
    // coordinates before they are compared.
    EXPECT_GE(hintergrund->mapTo(fenster.get(), QPoint(0, 0)).x(),
              leiste->mapTo(fenster.get(), QPoint(0, 0)).x() + leiste->width());
    hintergrund->show();
    QTest::mouseClick(hintergrund, Qt::LeftButton);
    EXPECT_EQ(recordlesen<Tpolygondaten>(polygon)->mithintergrund, 1);
    QTest::mouseClick(hintergrund, Qt::LeftButton);
    EXPECT_EQ(recordlesen<Tpolygondaten>(polygon)->mithintergrund, 0);
    EXPECT_FALSE(hintergrund->isTristate());
}

TEST_F(Werkzeugpalette, HintergrundfarbeSchraffierterPolygoneAusDemFarbdialog)
{
    undoschrittanlegen();
    const int32_t polygon = Zeichnungsbau::polygon({{100, 100}, {300, 100}, {200, 250}});
    // Stays unselected as a control: its background colour must still be 0 after the dialog has
    // changed the selected polygon.
    const int32_t anderes = Zeichnungsbau::polygon({{400, 100}, {500, 100}, {450, 250}});
    speicher.objektmarkiert[polygon] = 1;
    speicher.auswahlvorhanden = 1;
    werkzeugpanelzeigen("pfeilpanel");
    global.schraffurausgewaehlt = 1;
    fenster->bereichsfunktionen_aktiv();
    auto *feld = finden<TFarbfeld>("hfpanel2");
    const auto *hintergrund = finden<QCheckBox>("CheckBox24");
    EXPECT_FALSE(feld->isHidden());
    EXPECT_GE(feld->x(), hintergrund->x() + hintergrund->width());
    EXPECT_EQ(feld->farbe(), knopfflaechenfarbe);
    // The live polygon whose first point lies at x as stored (the undo
    // snapshot moves entries).
    auto lebend = [](double x) {
        // Object indices start at 1. Entries that are no longer live and those of other types are
        // passed over, and null means that no polygon matches.
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            if (eintraglebt(i) && speicher.objekttyp[i] == 3 && Zeichnungsbau::koordinaten(i).at(0) == x)
                return recordlesen<Tpolygondaten>(i);
        return static_cast<Tpolygondaten *>(nullptr);
    };
    // The stored x values are read before the first change, because afterwards the original
    // indices may no longer point at the live polygons.
    const double erstes = Zeichnungsbau::koordinaten(polygon).at(0);
    const double zweites = Zeichnungsbau::koordinaten(anderes).at(0);

    Standarddialogskript dialog;
    // Answers for three dialogs in turn: a cancel, then 0x3366CC, then 0x00FF00. Each click on the
    // colour field below uses up one of them.
    dialog.farben({std::nullopt, 0x3366CCu, 0x00FF00u});
    // Cancelled: nothing changes.
    QTest::mouseClick(feld, Qt::LeftButton);
    EXPECT_EQ(feld->farbe(), knopfflaechenfarbe);
    EXPECT_EQ(lebend(erstes)->hintergrundfarbe, 0u);
    // Read after the cancelled dialog, so the comparison further down counts the accepted colour
    // alone, which must cost exactly one undo step.
    const int8_t schritt = speicher.undoschritt;
    QTest::mouseClick(feld, Qt::LeftButton);
    EXPECT_EQ(feld->farbe(), 0x3366CCu);
    ASSERT_NE(lebend(erstes), nullptr);
    ASSERT_NE(lebend(zweites), nullptr);
    EXPECT_EQ(lebend(erstes)->hintergrundfarbe, 0x3366CCu);
    EXPECT_EQ(lebend(zweites)->hintergrundfarbe, 0u);
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    // The next dialog starts at the field's colour.
    QTest::mouseClick(feld, Qt::LeftButton);
    ASSERT_EQ(dialog.farbfragen().size(), 3u);
    // With no colour chosen yet the dialog starts at white, although the field itself shows the
    // button face colour.
    EXPECT_EQ(dialog.farbfragen()[0], 0xFFFFFFu);
    EXPECT_EQ(dialog.farbfragen()[2], 0x3366CCu);
    EXPECT_EQ(lebend(erstes)->hintergrundfarbe, 0x00FF00u);
    // Takes back the last colour alone: the polygon returns from 0x00FF00 to 0x3366CC, not to the
    // state without a background.
    undoausfuehren();
    ASSERT_NE(lebend(erstes), nullptr);
    EXPECT_EQ(lebend(erstes)->hintergrundfarbe, 0x3366CCu);
}

// The coordinate entry panel as the origin buttons see it: the tool number
// at each relabelling.
struct Eingabepanelattrappe : Eingabepanel
{
    bool sichtbar = true;
    std::vector<uint16_t> beschriftet;
    bool eingabepanelsichtbar() override { return sichtbar; }
    // Stores the tool number at the moment of the call, which shows whether the panel was
    // relabelled before or after the number changed.
    void eingabepanelbeschriften() override { beschriftet.push_back(global.funktion); }
};

TEST_F(Werkzeugpalette, UrsprungsknoepfeBeschriftenDasEingabepanelFuerIhrWerkzeug)
{
    Eingabepanelattrappe panel;
    Eingabepanel *vorher = meldewege().eingabepanel;
    meldewege().eingabepanel = &panel;
    const struct
    {
        const char *knopf;
        uint16_t werkzeug;
    } faelle[] = {{"ToolButton105", 132}, {"ToolButton106", 132}, {"ToolButton108", 132},
                  {"ToolButton109", 134}, {"ToolButton107", 135}, {"ToolButton111", 135}};
    for (const auto &f : faelle) {
        // A panel labelled too early would record this 8. The last entry has to be the button's
        // own number, so the final relabelling must come after the tool change.
        global.funktion = 8; // a polyline before
        panel.beschriftet.clear();
        klicken(f.knopf);
        ASSERT_FALSE(panel.beschriftet.empty()) << f.knopf;
        EXPECT_EQ(panel.beschriftet.back(), f.werkzeug) << f.knopf;
    }
    // A hidden panel is left alone.
    panel.sichtbar = false;
    panel.beschriftet.clear();
    klicken("ToolButton105");
    EXPECT_TRUE(panel.beschriftet.empty());
    // The substitute is a local object, so the shared pointer must not keep its address beyond
    // this test.
    meldewege().eingabepanel = vorher;
}

TEST_F(Werkzeugpalette, FreihandflaecheStelltGlaettenNebenRandOderStift)
{
    // The area panel's border box, pen and line style, at known places.
    auto *rand = qobject_cast<QCheckBox *>(finden("Randcheckbox"));
    ASSERT_NE(rand, nullptr);
    rand->setGeometry(300, 2, 60, 24);
    QWidget *stift = finden("ComboBox3");
    stift->setGeometry(200, 2, 80, 24);
    QWidget *stil = finden("ComboBox20");
    stil->setGeometry(290, 2, 80, 24);
    stil->show();
    klicken("ToolButton212");
    // Without a border the smoothing box stands right of the border box: 300 + 60 + 8 = 368.
    EXPECT_EQ(finden("CheckBox33")->x(), 368);
    EXPECT_FALSE(stil->isHidden());
    rand->setChecked(true);
    klicken("ToolButton212");
    // With the border ticked it stands right of the pen box instead, 200 + 80 + 8 = 288, and the
    // line style box, which would lie under it there, is hidden.
    EXPECT_EQ(finden("CheckBox33")->x(), 288);
    EXPECT_TRUE(stil->isHidden());
    EXPECT_TRUE(gezeigt("CheckBox33"));
    // The area n-gon's corner field then stands after both boxes' widths + 650.
    klicken("ToolButton112");
    EXPECT_EQ(finden("Eckenpanel2")->x(), 80 + 80 + 650);
}

TEST_F(Werkzeugpalette, PfeilknoepfeBeendenDasOffeneTransformpanel)
{
    // The cancel buttons of the four transform panels, counting their clicks.
    std::map<QString, int> abgebrochen;
    for (const char *name : {"SpeedButton24", "SpeedButton26", "SpeedButton28", "SpeedButton30"}) {
        // Buttons with the expected object names are enough, since the cancel button is looked up
        // by name and clicked. The window owns them.
        auto *b = new QToolButton(fenster.get());
        b->setObjectName(QString::fromLatin1(name));
        QObject::connect(b, &QToolButton::clicked, [&abgebrochen, name] { ++abgebrochen[QString::fromLatin1(name)]; });
    }
    const struct
    {
        uint16_t werkzeug;
        const char *knopf;
    } faelle[] = {{600, "SpeedButton24"}, {608, "SpeedButton26"}, {609, "SpeedButton28"}, {610, "SpeedButton30"}};
    // Tool numbers 600, 608, 609 and 610 each belong to one transform panel. An arrow panel button
    // pressed during such a tool must first cancel that panel and then start its own tool, 139.
    for (const auto &f : faelle) {
        abgebrochen.clear();
        global.funktion = f.werkzeug;
        klicken("SpeedButton44");
        // The size is checked before the lookup below, because indexing a map adds a missing key.
        // One key with a count of 1 means the right button was pressed once and no other was
        // touched.
        EXPECT_EQ(abgebrochen.size(), 1u) << f.werkzeug;
        EXPECT_EQ(abgebrochen[QString::fromLatin1(f.knopf)], 1) << f.werkzeug;
        EXPECT_EQ(global.funktion, 139);
    }
    // Without a panel open, and from another panel's button, nothing is cancelled.
    abgebrochen.clear();
    global.funktion = 1;
    klicken("Toolbutton9");
    // Tool 600 is running again, but ToolButton88 lies outside the arrow panel, so leaving the
    // tool this way presses no cancel button.
    global.funktion = 600;
    klicken("ToolButton88");
    EXPECT_TRUE(abgebrochen.empty());
}

TEST_F(Werkzeugpalette, SchalterDerBearbeitungsUndBemassungswerkzeuge)
{
    // "Umfang angeben" shows the perimeter, "Mit Putzabzug " names the area
    // living area (the plaster options stand with the area tool until
    // another tool hides them).
    klicken("ToolButton190");
    auto *umfang = finden<QCheckBox>("CheckBox17");
    ASSERT_TRUE(gezeigt("CheckBox17"));
    EXPECT_FALSE(gezeigt("Edit4"));
    // Ticked and unticked in turn: the perimeter's field must come and go with the box, and the
    // option has to follow it.
    QTest::mouseClick(umfang, Qt::LeftButton);
    EXPECT_TRUE(gezeigt("Edit4"));
    EXPECT_TRUE(gezeigt("Label87"));
    EXPECT_TRUE(flaechenoptionen.umfang);
    QTest::mouseClick(umfang, Qt::LeftButton);
    EXPECT_FALSE(gezeigt("Edit4"));
    auto *putz = finden<QCheckBox>("CheckBox26");
    ASSERT_TRUE(gezeigt("CheckBox26"));
    QTest::mouseClick(putz, Qt::LeftButton);
    EXPECT_EQ(finden<QLabel>("Label86")->text(), QStringLiteral("WFl.:"));
    EXPECT_TRUE(flaechenoptionen.putzabzug);
    QTest::mouseClick(putz, Qt::LeftButton);
    EXPECT_EQ(finden<QLabel>("Label86")->text(), QStringLiteral("Fläche:"));
    // Fillet and chamfer read their two boxes; the piece tools their choice.
    klicken("ToolButton95");
    // Both boxes are clicked before either option is read, so a handler that reset its neighbour
    // would be noticed.
    QTest::mouseClick(finden<QCheckBox>("CheckBox15"), Qt::LeftButton);
    QTest::mouseClick(finden<QCheckBox>("CheckBox30"), Qt::LeftButton);
    EXPECT_EQ(abrunden.eigenschaftenuebernehmen, 1);
    EXPECT_EQ(abrunden.negativabrunden, 1);
    klicken("ToolButton131");
    // The tool is expected to start with RadioButton7 chosen, which stands for 0. The test
    // therefore goes to the other choice and back to see both values written.
    EXPECT_TRUE(finden<QRadioButton>("RadioButton7")->isChecked());
    QTest::mouseClick(finden<QRadioButton>("RadioButton8"), Qt::LeftButton);
    EXPECT_EQ(werkzeugoptionen.teilstueckaendern, 1);
    QTest::mouseClick(finden<QRadioButton>("RadioButton7"), Qt::LeftButton);
    EXPECT_EQ(werkzeugoptionen.teilstueckaendern, 0);
}

// A pictogram is painted when it is first shown; until then and after, its
// icon answers as the icon of the painted picture would: the sizes a layout
// asks for before anything is painted, and the pictures of every size, mode
// and state.
TEST(Werkzeugbild, AntwortetWieDasIconDesGemaltenBildes)
{
    const char *const beschreibungen[] = {"l2,2,22,22", "Fg3,7,9,7,11,9,20,9,20,19,3,19", "m6 r3,3,18,18",
                                          "a12,12,8,0,270 d12,12", ""};
    // Besides the 24 by 24 size that the reference is taken at, there are smaller, larger and
    // non-square requests, so that scaling and the kept aspect ratio are compared too.
    const QSize groessen[] = {{16, 16}, {22, 22}, {24, 24}, {32, 32}, {24, 16}, {10, 30}};
    const QIcon::Mode modi[] = {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected};
    for (const char *beschreibung : beschreibungen) {
        SCOPED_TRACE(beschreibung);
        const QIcon bild = werkzeugbild(beschreibung);
        // The reference comes from a second icon made for the purpose. Asking the tested icon for
        // a picture here would paint it and spoil the size checks that must run beforehand.
        const QIcon bezug(werkzeugbild(beschreibung).pixmap(QSize(24, 24)));
        EXPECT_FALSE(bild.isNull());
        // Runs completely before the picture loop: these answers have to be right while the tested
        // icon has not yet painted anything.
        for (const QSize &groesse : groessen)
            for (const QIcon::Mode modus : modi)
                for (const QIcon::State zustand : {QIcon::Off, QIcon::On})
                    EXPECT_EQ(bild.actualSize(groesse, modus, zustand), bezug.actualSize(groesse, modus, zustand));
        for (const QSize &groesse : groessen)
            for (const QIcon::Mode modus : modi)
                for (const QIcon::State zustand : {QIcon::Off, QIcon::On}) {
                    // Packs both sides into one number for the failure message: 24 by 16 shows as
                    // 2416, 10 by 30 as 1030.
                    SCOPED_TRACE(groesse.width() * 100 + groesse.height());
                    // Compared as images, because pixmaps offer no comparison of their contents.
                    EXPECT_EQ(bild.pixmap(groesse, modus, zustand).toImage(),
                              bezug.pixmap(groesse, modus, zustand).toImage());
                }
        EXPECT_EQ(bild.availableSizes(), bezug.availableSizes());
        // A copy shares the picture; a picture added to it changes only the copy.
        QIcon kopie = bild;
        QPixmap rot(24, 24);
        rot.fill(Qt::red);
        kopie.addPixmap(rot, QIcon::Disabled);
        EXPECT_EQ(kopie.pixmap(QSize(24, 24), QIcon::Disabled).toImage(), rot.toImage());
        // The red picture went into the copy's disabled mode. The original must still answer with
        // its own disabled picture, so the shared data has to be separated before the copy is
        // written to.
        EXPECT_EQ(bild.pixmap(QSize(24, 24), QIcon::Disabled).toImage(),
                  bezug.pixmap(QSize(24, 24), QIcon::Disabled).toImage());
    }
}

} // namespace werkzeugknoepfe_test
