// The colour column of the real main window as a user drives it: palette
// picks with the mouse, the colour fields, swapping, "2farbig", the palette
// files through the load and save buttons, the selection's transparency,
// the display switch "Transparen&z", and the quick-access window that
// stores a pen combination by right click and applies it by left click.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "gemeinsam/zeichnungsbau.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/dateiwahl.h"
#include "platform/formlauf.h"
#include "platform/leinwand.h"
#include "platform/meldung.h"
#include "platform/standarddialoge.h"
#include "shell/stile/schnellzugriff.h"
#include "shell/stile/farbspalte.h"
#include "shell/fenster/shellzustand.h"
#include "shell/werkzeugfenster.h"
#include "styles/farbpalette.h"
#include "styles/stiftmakros.h"

namespace farbspalte_test {

class Farbspalte : public Werkzeugfenster
{
protected:
    void SetUp() override
    {
        Werkzeugfenster::SetUp();
        neuezeichnunganlegen();
        millimeterzeichnung();
        shell.stiftmakrodatei = ordner.filePath(QStringLiteral("standard.zsm"));
        // Distinct colours, so that every pick tells which entry it took.
        for (int i = 1; i <= palettenfarben; ++i)
            global.farbpalette[i] = 0x000100u * uint32_t(i) + uint32_t(i);
        palettezeichnen();
    }
    void TearDown() override
    {
        if (TSchnellzugriff *s = schnellzugriff())
            s->hide();
        Werkzeugfenster::TearDown();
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
    farbfelderzeigen();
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

// The dimension group keeps colours of its own: a pick there, the field's
// colour dialog and the swap change massfarbe and masszweitfarbe, never the
// line colours; the field shows each group's own colour; a new dimension
// takes massfarbe and a new line still the line colour.
TEST_F(Farbspalte, BemassungHatEigeneFarben)
{
    global.farbe = 0x111111;
    global.zweitfarbe = 0x222222;
    global.massfarbe = 0x333333;
    global.masszweitfarbe = 0x444444;
    gruppe("Toolbutton161");
    EXPECT_EQ(primaer()->farbe(), 0x111111u);
    gruppe("Toolbutton167");
    ASSERT_TRUE(primaer()->isEnabled());
    EXPECT_FALSE(sekundaer()->isEnabled());
    EXPECT_EQ(primaer()->farbe(), 0x333333u);

    palettenklick({5, 13 * 5 - 8}); // primary: entry 5
    EXPECT_EQ(global.massfarbe, global.farbpalette[5]);
    EXPECT_EQ(primaer()->farbe(), global.farbpalette[5]);
    palettenklick({45, 13 * 6 - 8}); // the secondary side is off in this group
    EXPECT_EQ(global.masszweitfarbe, 0x444444u);
    EXPECT_EQ(global.farbe, 0x111111u);
    EXPECT_EQ(global.zweitfarbe, 0x222222u);

    Standarddialogskript dialog;
    dialog.farben({0x0055AA});
    QTest::mouseClick(primaer(), Qt::RightButton);
    EXPECT_EQ(global.massfarbe, 0x0055AAu);
    QTest::mouseClick(spalte<QToolButton>("SpeedButton3"), Qt::LeftButton);
    EXPECT_EQ(global.massfarbe, 0x444444u);
    EXPECT_EQ(global.masszweitfarbe, 0x0055AAu);
    EXPECT_EQ(global.farbe, 0x111111u);
    EXPECT_EQ(global.zweitfarbe, 0x222222u);
    palettenklick({5, 13 * 9 - 8}); // entry 9
    ASSERT_EQ(global.massfarbe, global.farbpalette[9]);

    // The drawing group shows the line colour again, the dimension group its own.
    gruppe("Toolbutton161");
    EXPECT_EQ(primaer()->farbe(), 0x111111u);
    gruppe("Toolbutton167");
    EXPECT_EQ(primaer()->farbe(), global.farbpalette[9]);

    // A distance dimension by three clicks takes the dimension colour.
    QTest::mouseClick(fenster->findChild<QToolButton *>(QStringLiteral("ToolButton92")), Qt::LeftButton);
    ASSERT_EQ(global.funktion, 301);
    global.mausstopp = 0; // the colour dialog has closed long ago
    klicken({100, 100});
    klicken({300, 100});
    klicken({200, 160});
    ASSERT_EQ(lebende(7).size(), 1u);
    EXPECT_EQ(recordlesen<tmessdaten>(lebende(7).at(0))->farbe, global.farbpalette[9]);
    gruppe("Toolbutton161");
    QTest::mouseClick(fenster->findChild<QToolButton *>(QStringLiteral("ToolButton119")), Qt::LeftButton);
    klicken({100, 300});
    klicken({300, 300});
    ASSERT_EQ(lebende(1).size(), 1u);
    EXPECT_EQ(linie().farbe, 0x111111u);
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
    palettezeichnen();
    {
        Dateiwahlskript wahl({{name + QStringLiteral(".zep")}});
        QTest::mouseClick(spalte<QToolButton>("SpeedButton1"), Qt::LeftButton);
        EXPECT_EQ(wahl.anfragen()[0].titel, QStringLiteral("Farbpalette laden"));
    }
    EXPECT_EQ(global.farbpalette, gespeichert);
    gruppe("Toolbutton158");
    palettezeichnen();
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

// A new selection shows the transparency field without a value of its own:
// white text on 0. Entering the field or pressing the mouse on it makes the
// text black, so that what is typed shows.
TEST_F(Farbspalte, TransparenzfeldWirdBeimBetretenSchwarz)
{
    global.linienstil = -1;
    const int32_t p = Zeichnungsbau::polygon({{100, 100}, {200, 100}, {150, 200}});
    const int32_t q = Zeichnungsbau::polygon({{300, 100}, {400, 100}, {350, 200}});
    global.linienstil = 1;
    QWidget *panel = fenster->findChild<QWidget *>(QStringLiteral("Pfeiltransparenzpanel"));
    auto *feld = panel ? panel->findChild<QSpinBox *>(QStringLiteral("SpinEdit3")) : nullptr;
    ASSERT_NE(feld, nullptr);
    auto *text = feld->findChild<QLineEdit *>();
    ASSERT_NE(text, nullptr);
    const auto schrift = [text] { return text->palette().color(QPalette::Text); };

    // A selection evaluated, then the field entered by focus (the keyboard);
    // one object picked (the commands of one picked object), then the field
    // pressed with the mouse.
    const struct
    {
        std::function<void()> waehlen, betreten;
    } faelle[] = {
        {[p] { waehlen({p}); },
         [feld] {
             QFocusEvent ein(QEvent::FocusIn, Qt::TabFocusReason);
             QApplication::sendEvent(feld, &ein);
         }},
        {[this, q] {
             global.gewaehltesobjekt = q;
             fenster->einzelelementfunktionen_aktiv();
         },
         [text] {
             QTest::mousePress(text, Qt::LeftButton, {}, QPoint(5, 5));
             QTest::mouseRelease(text, Qt::LeftButton, {}, QPoint(5, 5));
         }},
    };
    for (const auto &fall : faelle) {
        // What the user typed before, in black.
        feld->setValue(40);
        QPalette schwarz = feld->palette();
        schwarz.setColor(QPalette::Text, Qt::black);
        feld->setPalette(schwarz);
        fall.waehlen();
        EXPECT_EQ(feld->value(), 0);
        EXPECT_EQ(schrift(), QColor(Qt::white));
        fall.betreten();
        EXPECT_EQ(schrift(), QColor(Qt::black));
        EXPECT_EQ(feld->value(), 0);
    }
}

TEST_F(Farbspalte, VerlaufstransparenzZeigtIhrenWert)
{
    QWidget *verlauf = fenster->findChild<QWidget *>(QStringLiteral("Verlaufpanel"));
    auto *regler = verlauf ? verlauf->findChild<QSlider *>(QStringLiteral("TrackBar3")) : nullptr;
    ASSERT_NE(regler, nullptr);
    regler->setValue(7);
    EXPECT_EQ(regler->toolTip(), QStringLiteral("Transparenz 35%"));
}

// --- Quick access ---------------------------------------------------------------------

class Schnellzugriff : public Farbspalte
{
protected:
    TSchnellzugriff *oeffnen()
    {
        auto *knopf = spalte<QToolButton>("SpeedButton92");
        EXPECT_EQ(knopf->toolTip(), QStringLiteral("Schnellzugriff auf Stift- Stil & Farbkombinationen"));
        QTest::mouseClick(knopf, Qt::LeftButton);
        TSchnellzugriff *s = schnellzugriff();
        EXPECT_TRUE(s && s->isVisible());
        EXPECT_TRUE(knopf->isChecked());
        return s;
    }
    // The name question answered with this text.
    static Formskript::Antwort namensantwort(const QString &name)
    {
        return [name](QDialog &box) {
            box.findChild<QLineEdit *>(QStringLiteral("Antwort"))->setText(name);
            return int(QDialog::Accepted);
        };
    }
};

// The combination is stored by a right click under a name and brought back
// by a left click; a line drawn afterwards carries it.
TEST_F(Schnellzugriff, RechtsklickSpeichertLinksklickWendetAn)
{
    gruppe("Toolbutton161");
    QTest::mouseClick(fenster->findChild<QToolButton *>(QStringLiteral("ToolButton119")), Qt::LeftButton);
    global.stift = 5;
    global.linienstil = 3;
    global.linienanfang = 0x43; // symbol 3 at 75 %
    global.linienende = 0x45;
    global.farbe = 0x0000FF;
    global.zweitfarbe = 0xFF0000;
    spalte<QCheckBox>("CheckBox31")->setChecked(true);
    global.zweifarbig = 1;
    TSchnellzugriff *s = oeffnen();
    ASSERT_NE(s, nullptr);
    QToolButton *drei = s->knoepfe[2];
    EXPECT_EQ(drei->toolTip(), QStringLiteral("nicht belegt"));

    Formskript formen({namensantwort(QStringLiteral("Rote Pfeile"))});
    QTest::mouseClick(drei, Qt::RightButton);
    ASSERT_EQ(formen.formen(), QStringList{QStringLiteral("Dateneingabe")});
    EXPECT_TRUE(drei->isChecked());
    EXPECT_EQ(drei->toolTip(), QStringLiteral("Rote Pfeile"));
    QFile datei(shell.stiftmakrodatei);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.size(), 5400);

    // Other attributes; a change of the line ends releases the button.
    global.stift = 1;
    global.linienstil = 1;
    global.farbe = global.zweitfarbe = 0;
    global.zweifarbig = 0;
    spalte<QCheckBox>("CheckBox31")->setChecked(false);
    QWidget *linien = fenster->findChild<QWidget *>(QStringLiteral("Linienpanel"));
    linien->findChild<QComboBox *>(QStringLiteral("ComboBox27"))->setCurrentIndex(7);
    EXPECT_FALSE(drei->isChecked());

    QTest::mouseClick(drei, Qt::LeftButton);
    EXPECT_TRUE(drei->isChecked());
    EXPECT_EQ(global.stift, 5);
    EXPECT_EQ(global.linienstil, 3);
    EXPECT_EQ(global.linienanfang, 0x43);
    EXPECT_EQ(global.linienende, 0x45);
    EXPECT_EQ(global.farbe, 0x0000FFu);
    EXPECT_EQ(global.zweitfarbe, 0xFF0000u);
    EXPECT_EQ(global.zweifarbig, 1);
    EXPECT_TRUE(spalte<QCheckBox>("CheckBox31")->isChecked());
    EXPECT_EQ(primaer()->farbe(), 0x0000FFu);
    EXPECT_EQ(linien->findChild<QComboBox *>(QStringLiteral("ComboBox27"))->currentIndex(), 3);
    EXPECT_EQ(linien->findChild<QSlider *>(QStringLiteral("TrackBar5"))->value(), -1);
    EXPECT_EQ(fenster->ComboBox9->currentIndex(), 5);

    global.mausstopp = 0;
    klicken({100, 100});
    klicken({300, 200});
    ASSERT_EQ(lebende(1).size(), 1u);
    const tliniendaten &neu = linie();
    EXPECT_EQ(neu.stift, 5);
    EXPECT_EQ(neu.linienstil, 3);
    EXPECT_EQ(neu.farbe, 0x0000FFu);
    EXPECT_EQ(neu.pfeilanfang, 0x43);
    EXPECT_EQ(neu.pfeilende, 0x45);

    // A free slot applies nothing and stays up.
    global.stift = 2;
    QTest::mouseClick(s->knoepfe[9], Qt::LeftButton);
    EXPECT_FALSE(s->knoepfe[9]->isChecked());
    EXPECT_EQ(global.stift, 2);
}

// In the bitmap group a slot gives only its colours and two-colour flag.
TEST_F(Schnellzugriff, AndereGruppenUebernehmenNurDieFarben)
{
    tstiftmakrodaten &slot = global.stiftmakros[4];
    slot.belegt = 1;
    slot.stiftposition = 7;
    slot.farbe = 0x00AA00;
    slot.zweitfarbe = 0x0000AA;
    slot.zweifarbig = 1;
    stiftmakronamesetzen(slot, QStringLiteral("Grün"));
    ASSERT_TRUE(stiftmakrosspeichern(shell.stiftmakrodatei));
    gruppe("Toolbutton35");
    global.stift = 1;
    TSchnellzugriff *s = oeffnen();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->knoepfe[3]->toolTip(), QStringLiteral("Grün"));
    QTest::mouseClick(s->knoepfe[3], Qt::LeftButton);
    EXPECT_EQ(global.farbe, 0x00AA00u);
    EXPECT_EQ(global.zweitfarbe, 0x0000AAu);
    EXPECT_EQ(global.zweifarbig, 1);
    EXPECT_EQ(global.stift, 1);
    // Storing asks for nothing outside the drawing and construction groups.
    Formskript formen;
    Meldungsskript meldungen;
    QTest::mouseClick(s->knoepfe[0], Qt::RightButton);
    EXPECT_TRUE(formen.formen().isEmpty());
    EXPECT_EQ(global.stiftmakros[1].belegt, 0);
    EXPECT_EQ(meldungen.meldungen().size(), 1u);
}

// A damaged file: a German message naming it when the window opens, the
// slots before the damage kept, and the file is not replaced at the close.
TEST_F(Schnellzugriff, BeschaedigteDateiWirdGemeldetUndNichtUeberschrieben)
{
    Stiftmakros slots;
    slots[1].belegt = 1;
    stiftmakronamesetzen(slots[1], QStringLiteral("Erste"));
    const QByteArray kaputt = stiftmakrodateibilden(slots, {}).left(1000);
    QFile datei(shell.stiftmakrodatei);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(kaputt);
    datei.close();

    Meldungsskript meldungen;
    TSchnellzugriff *s = oeffnen();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(meldungen.meldungen().size(), 1u);
    EXPECT_TRUE(meldungen.meldungen()[0].text.contains(QStringLiteral("standard.zsm")));
    EXPECT_EQ(s->knoepfe[0]->toolTip(), QStringLiteral("Erste"));
    EXPECT_EQ(s->knoepfe[1]->toolTip(), QStringLiteral("nicht belegt"));
    fenster->FormClose();
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), kaputt);
}

// A run that never read the file leaves it alone when the window closes.
TEST_F(Schnellzugriff, UngeleseneKombinationenUeberschreibenDieDateiNicht)
{
    Stiftmakros slots;
    slots[2].belegt = 1;
    const QByteArray alt = stiftmakrodateibilden(slots, {5, 6, 7, 8});
    QFile datei(shell.stiftmakrodatei);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(alt);
    datei.close();
    fenster->FormClose();
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), alt);
}

// The window snaps to six arrangements of its 24 buttons; the toggle follows
// the window's close.
TEST_F(Schnellzugriff, AnordnungenUndSchliessen)
{
    TSchnellzugriff *s = oeffnen();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->size(), QSize(240, 75));
    const struct
    {
        QSize gezogen, gerastet;
        QPoint knopf13;
    } faelle[] = {
        {{800, 30}, {720, 25}, {360, 0}},  {{500, 40}, {360, 50}, {0, 25}},  {{300, 60}, {240, 75}, {120, 25}},
        {{200, 100}, {180, 100}, {0, 50}}, {{50, 350}, {60, 300}, {30, 0}},  {{50, 250}, {90, 200}, {30, 100}},
        {{100, 100}, {120, 150}, {60, 0}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.gezogen.width() << "x" << fall.gezogen.height());
        s->resize(fall.gezogen);
        EXPECT_EQ(s->size(), fall.gerastet);
        EXPECT_EQ(s->knoepfe[12]->pos(), fall.knopf13);
        EXPECT_EQ(stiftmakrozustand.lage.breite, fall.gerastet.width());
    }
    s->close();
    EXPECT_FALSE(spalte<QToolButton>("SpeedButton92")->isChecked());
}

} // namespace farbspalte_test
