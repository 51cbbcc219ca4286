// The colour column of the real main window as a user drives it: palette
// picks with the mouse, the colour fields, swapping, "2farbig", the palette
// files through the load and save buttons, the selection's transparency
// and the display switch "Transparen&z".
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "gemeinsam/zeichnungsbau.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/dateiwahl.h"
#include "platform/leinwand.h"
#include "platform/meldung.h"
#include "platform/standarddialoge.h"
#include "shell/farbspalte.h"
#include "shell/shellzustand.h"
#include "shell/werkzeugfenster.h"
#include "styles/farbpalette.h"

namespace farbspalte_test {

class Farbspalte : public Werkzeugfenster
{
protected:
    void SetUp() override
    {
        Werkzeugfenster::SetUp();
        neuezeichnunganlegen();
        millimeterzeichnung();
        // Distinct colours, so that every pick tells which entry it took.
        for (int i = 1; i <= palettenfarben; ++i)
            global.farbpalette[i] = 0x000100u * uint32_t(i) + uint32_t(i);
        palettezeichnen(*fenster);
    }

    template <typename T = QWidget> T *spalte(const char *name) const
    {
        QWidget *s = fenster->findChild<QWidget *>(QStringLiteral("Farbspalte"));
        T *w = s ? s->findChild<T *>(QString::fromLatin1(name)) : nullptr;
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    TFarbfeld *primaer() const { return spalte<TFarbfeld>("Primaerfarbe"); }
    TFarbfeld *sekundaer() const { return spalte<TFarbfeld>("Sekundaerfarbe"); }
    TPalettenfeld *palette() const { return spalte<TPalettenfeld>("PaintBox2"); }

    // The group button pressed as the user presses it; the 100 ms refresh follows.
    void gruppe(const char *knopf)
    {
        auto *k = fenster->findChild<QToolButton *>(QString::fromLatin1(knopf));
        ASSERT_NE(k, nullptr) << knopf;
        QTest::mouseClick(k, Qt::LeftButton);
        fenster->Timer6Timer();
    }
    void palettenklick(QPoint p, Qt::MouseButton knopf = Qt::LeftButton)
    {
        QTest::mouseClick(palette(), knopf, {}, p);
    }
    // The live entries of a kind, in drawing order.
    static std::vector<int32_t> lebende(uint8_t typ)
    {
        std::vector<int32_t> p;
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            if (eintraglebt(i) && speicher.objekttyp[i] == typ)
                p.push_back(i);
        return p;
    }
    static tliniendaten &linie(size_t n = 0) { return *recordlesen<tliniendaten>(lebende(1).at(n)); }
};

// --- The palette ---------------------------------------------------------------------

// A click picks the swatch that is drawn where the pointer is: the lower
// swatch covers the two pixels it shares with the one above.
TEST_F(Farbspalte, PalettenklickTrifftDieGezeichneteZeile)
{
    gruppe("Toolbutton158"); // both fields take colours
    ASSERT_TRUE(primaer()->isEnabled());
    ASSERT_TRUE(sekundaer()->isEnabled());
    const struct
    {
        QPoint punkt;
        bool primaerseite;
        int eintrag;
    } faelle[] = {{{5, 0}, true, 1},  {{5, 7}, true, 1},   {{30, 10}, true, 1},  {{5, 11}, true, 2},
                  {{40, 7}, false, 1}, {{40, 24}, false, 3}, {{59, 584}, false, 45}};
    for (const auto &fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.punkt.x() << "," << fall.punkt.y());
        global.farbe = global.zweitfarbe = 0xFFFFFFFF;
        palettenklick(fall.punkt);
        const uint32_t erwartet = global.farbpalette[fall.eintrag];
        EXPECT_EQ(fall.primaerseite ? global.farbe : global.zweitfarbe, erwartet);
        EXPECT_EQ((fall.primaerseite ? primaer() : sekundaer())->farbe(), erwartet);
        // Inside the swatch of that entry the picture shows the picked colour.
        EXPECT_EQ(palette()->bild().pixel(fall.primaerseite ? 10 : 45, 13 * fall.eintrag - 8) & 0xFFFFFF,
                  farbeinqrgb(erwartet));
    }
    EXPECT_EQ(global.primaerfarbeanzeigen, 1);
    EXPECT_EQ(global.sekundaerfarbeanzeigen, 1);
}

// A left click in a column whose field is disabled changes nothing; a right
// click edits the palette entry in any group and changes no current colour.
TEST_F(Farbspalte, GesperrteSpalteUndWeitereFarben)
{
    gruppe("Toolbutton23"); // zoom: no field takes colours
    ASSERT_FALSE(primaer()->isEnabled());
    global.farbe = 0x111111;
    global.zweitfarbe = 0x222222;
    palettenklick({5, 30});
    palettenklick({45, 30});
    EXPECT_EQ(global.farbe, 0x111111u);
    EXPECT_EQ(global.zweitfarbe, 0x222222u);
    // The disabled columns show the button face.
    EXPECT_EQ(palette()->bild().pixel(5, 30) & 0xFFFFFF, farbeinqrgb(0x8000000F));

    Standarddialogskript dialog;
    dialog.farben({0x3366CC, std::nullopt});
    palettenklick({5, 30}, Qt::RightButton); // entry 3
    ASSERT_EQ(dialog.farbfragen().size(), 1u);
    EXPECT_EQ(dialog.farbfragen()[0], 0x000303u);
    EXPECT_EQ(global.farbpalette[3], 0x3366CCu);
    palettenklick({5, 30}, Qt::RightButton); // cancelled: the entry stays
    EXPECT_EQ(global.farbpalette[3], 0x3366CCu);
    EXPECT_EQ(global.farbe, 0x111111u);
    gruppe("Toolbutton158");
    EXPECT_EQ(palette()->bild().pixel(5, 30) & 0xFFFFFF, farbeinqrgb(0x3366CC));
}

// A colour picked in the palette is the colour of the next line drawn.
TEST_F(Farbspalte, PalettenfarbeErreichtDieNeueLinie)
{
    gruppe("Toolbutton161");
    QTest::mouseClick(fenster->findChild<QToolButton *>(QStringLiteral("ToolButton119")), Qt::LeftButton);
    ASSERT_EQ(global.funktion, 1);
    palettenklick({10, 13 * 9 - 8}); // entry 9
    ASSERT_EQ(global.farbe, global.farbpalette[9]);
    global.mausstopp = 0;
    klicken({100, 100});
    klicken({300, 200});
    ASSERT_EQ(lebende(1).size(), 1u);
    EXPECT_EQ(linie().farbe, global.farbpalette[9]);
}

// With a selection a pick gives the colour to it in one undo step; the
// secondary side gives a gradient its second colour and keeps its first.
TEST_F(Farbspalte, PalettenwahlAendertDieAuswahlInEinemSchritt)
{
    gruppe("Toolbutton158");
    const int32_t l = Zeichnungsbau::linie({10, 10}, {50, 50}, 0x000001);
    global.linienstil = -1;
    const int32_t p = Zeichnungsbau::polygon({{100, 100}, {200, 100}, {150, 200}}, 0x000002);
    global.linienstil = 1;
    Zeichnungsbau::eintrag<Tpolygondaten>(6);
    const int32_t verlauf = Zeichnungsbau::letztes();
    verlauffarbensetzen(verlauf, 0x0000AA, 0x0000BB);
    waehlen({l, p, verlauf});
    const int8_t schritt = speicher.undoschritt;

    palettenklick({5, 13 * 4 - 8}); // primary: entry 4
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    EXPECT_EQ(linie().farbe, global.farbpalette[4]);
    uint32_t f1 = 0, f2 = 0;
    verlauffarbenlesen(lebende(6).at(0), f1, f2);
    EXPECT_EQ(f1, global.farbpalette[4]);
    EXPECT_EQ(f2, 0x0000BBu);

    palettenklick({45, 13 * 7 - 8}); // secondary: entry 7
    EXPECT_EQ(speicher.undoschritt, schritt + 2);
    verlauffarbenlesen(lebende(6).at(0), f1, f2);
    EXPECT_EQ(f1, global.farbpalette[4]);
    EXPECT_EQ(f2, global.farbpalette[7]);
    uint32_t flaeche = 0;
    objektfarbelesen(lebende(3).at(0), flaeche);
    EXPECT_EQ(flaeche, global.farbpalette[7]); // a filled figure's colour
    // The secondary pick is one step of its own: undoing it brings the
    // filled figure's colour back too.
    undoausfuehren();
    objektfarbelesen(lebende(3).at(0), flaeche);
    EXPECT_EQ(flaeche, 0x000002u);
    undoausfuehren();
    EXPECT_EQ(linie().farbe, 0x000001u);
}

// --- Fields, swap, two colours -----------------------------------------------------

TEST_F(Farbspalte, FarbfeldDialogUndTauschen)
{
    gruppe("Toolbutton158");
    global.farbe = 0x0000FF;
    global.zweitfarbe = 0x00FF00;
    farbfelderzeigen(*fenster);
    const int32_t l = Zeichnungsbau::linie({10, 10}, {50, 50}, 0x0000FF);
    recordlesen<tliniendaten>(l)->zweitfarbe = 0x00FF00;
    recordlesen<tliniendaten>(l)->zweifarbig = 1;
    waehlen({l});

    Standarddialogskript dialog;
    dialog.farben({0x123456});
    QTest::mouseClick(primaer(), Qt::RightButton);
    EXPECT_EQ(global.farbe, 0x123456u);
    EXPECT_EQ(primaer()->farbe(), 0x123456u);
    EXPECT_EQ(linie().farbe, 0x123456u);

    const int8_t schritt = speicher.undoschritt;
    QTest::mouseClick(spalte<QToolButton>("SpeedButton3"), Qt::LeftButton);
    EXPECT_EQ(global.farbe, 0x00FF00u);
    EXPECT_EQ(global.zweitfarbe, 0x123456u);
    EXPECT_EQ(primaer()->farbe(), 0x00FF00u);
    EXPECT_EQ(sekundaer()->farbe(), 0x123456u);
    EXPECT_EQ(linie().farbe, 0x00FF00u);
    EXPECT_EQ(linie().zweitfarbe, 0x123456u);
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
}

// "2farbig" in the drawing group enables the secondary field and gives the
// flag to the selection in an undo step.
TEST_F(Farbspalte, ZweifarbigFolgtDerAuswahlUndDemUndo)
{
    gruppe("Toolbutton161");
    auto *zweifarbig = spalte<QCheckBox>("CheckBox31");
    ASSERT_FALSE(spalte<QWidget>("panel28")->isHidden());
    EXPECT_FALSE(sekundaer()->isEnabled());
    Zeichnungsbau::linie({10, 10}, {50, 50});
    waehlen({Zeichnungsbau::letztes()});
    QTest::mouseClick(zweifarbig, Qt::LeftButton);
    EXPECT_EQ(global.zweifarbig, 1);
    EXPECT_TRUE(sekundaer()->isEnabled());
    EXPECT_EQ(linie().zweifarbig, 1);
    undoausfuehren();
    EXPECT_EQ(linie().zweifarbig, 0);
}

// --- Palette files -------------------------------------------------------------------

TEST_F(Farbspalte, PaletteSpeichernUndLaden)
{
    const QString name = ordner.filePath(QStringLiteral("meine"));
    const Farbpalette gespeichert = global.farbpalette;
    {
        Dateiwahlskript wahl({{name}});
        QTest::mouseClick(spalte<QToolButton>("SpeedButton2"), Qt::LeftButton);
        ASSERT_EQ(wahl.anfragen().size(), 1u);
        EXPECT_EQ(wahl.anfragen()[0].titel, QStringLiteral("Farbpalette speichern"));
    }
    ASSERT_TRUE(QFile::exists(name + QStringLiteral(".zep")));
    farbpalettestartwerte();
    palettezeichnen(*fenster);
    {
        Dateiwahlskript wahl({{name + QStringLiteral(".zep")}});
        QTest::mouseClick(spalte<QToolButton>("SpeedButton1"), Qt::LeftButton);
        EXPECT_EQ(wahl.anfragen()[0].titel, QStringLiteral("Farbpalette laden"));
    }
    EXPECT_EQ(global.farbpalette, gespeichert);
    gruppe("Toolbutton158");
    palettezeichnen(*fenster);
    EXPECT_EQ(palette()->bild().pixel(5, 13 * 20 - 8) & 0xFFFFFF, farbeinqrgb(gespeichert[20]));

    // A damaged file: a message naming it, the palette as it was.
    QFile kaputt(ordner.filePath(QStringLiteral("kaputt.zep")));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write(QByteArray("\x05MTPAL\0\0\x2D\1\2\3", 12));
    kaputt.close();
    Meldungsskript meldungen;
    Dateiwahlskript wahl({{kaputt.fileName()}});
    QTest::mouseClick(spalte<QToolButton>("SpeedButton1"), Qt::LeftButton);
    EXPECT_EQ(global.farbpalette, gespeichert);
    ASSERT_EQ(meldungen.meldungen().size(), 1u);
    EXPECT_TRUE(meldungen.meldungen()[0].text.contains(QStringLiteral("kaputt.zep")));
}

// --- Transparency ---------------------------------------------------------------------

TEST_F(Farbspalte, TransparenzDerAuswahlUndAnzeigeschalter)
{
    global.linienstil = -1;
    const int32_t p = Zeichnungsbau::polygon({{100, 100}, {200, 100}, {150, 200}});
    global.linienstil = 1;
    waehlen({p});
    QWidget *panel = fenster->findChild<QWidget *>(QStringLiteral("Pfeiltransparenzpanel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isHidden());
    auto *feld = panel->findChild<QSpinBox *>(QStringLiteral("SpinEdit3"));
    auto *knopf = panel->findChild<QToolButton *>(QStringLiteral("SpeedButton39"));
    ASSERT_TRUE(feld && knopf);
    EXPECT_EQ(knopf->toolTip(), QStringLiteral("Neue Transparenz zuweisen"));
    const struct
    {
        int prozent;
        uint8_t wert;
    } faelle[] = {{50, 128}, {100, 1}, {90, 26}, {0, 0}};
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.prozent);
        const int8_t schritt = speicher.undoschritt;
        feld->setValue(fall.prozent);
        QTest::mouseClick(knopf, Qt::LeftButton);
        EXPECT_EQ(transparenzlesen(lebende(3).at(0)), fall.wert);
        EXPECT_EQ(speicher.undoschritt, schritt + 1);
    }

    QAction *schalter = fenster->befehl(QStringLiteral("Transparenz1"));
    ASSERT_NE(schalter, nullptr);
    EXPECT_EQ(schalter->text(), QStringLiteral("Transparen&z"));
    EXPECT_TRUE(schalter->isChecked());
    ASSERT_EQ(global.transparenzanzeigen, 1);
    schalter->trigger();
    EXPECT_EQ(global.transparenzanzeigen, 0);
    EXPECT_FALSE(schalter->isChecked());
    schalter->trigger();
    EXPECT_EQ(global.transparenzanzeigen, 1);
    EXPECT_TRUE(schalter->isChecked());
}

TEST_F(Farbspalte, VerlaufstransparenzZeigtIhrenWert)
{
    QWidget *verlauf = fenster->findChild<QWidget *>(QStringLiteral("Verlaufpanel"));
    auto *regler = verlauf ? verlauf->findChild<QSlider *>(QStringLiteral("TrackBar3")) : nullptr;
    ASSERT_NE(regler, nullptr);
    regler->setValue(7);
    EXPECT_EQ(regler->toolTip(), QStringLiteral("Transparenz 35%"));
}

} // namespace farbspalte_test
