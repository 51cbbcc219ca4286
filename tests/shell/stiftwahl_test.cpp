// The current pen, line style and line ends as a user chooses them on the
// real main window: the pen and style boxes of the tool panels with their
// pictures, the end symbols with their size, the note leader's controls and
// the guide-line panel; a line drawn with two clicks carries the choice, and
// "Zeichenstift ändern" changes the selection's pen in one undo step.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QRadioButton>
#include <QIcon>
#include <QSlider>
#include <QTest>
#include <algorithm>
#include <QToolButton>

#include "files/einstellungsdatei.h"
#include "files/formhilfen.h"
#include "gemeinsam/warten.h"
#include "gemeinsam/zeichnungsbau.h"
#include "input/eingabezustand.h"
#include "input/werkzeugoptionen.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektdaten.h"
#include "kernel/speicher/undo.h"
#include "kernel/speicher/zeichenhilfen.h"
#include "platform/formlauf.h"
#include "platform/mauszeiger.h"
#include "platform/standarddialoge.h"
#include "render/stiftbilder.h"
#include "shell/stile/stiftwahl.h"
#include "shell/werkzeugfenster.h"
#include "styles/linienstile.h"

namespace stiftwahl_test {

class Stiftwahl : public Werkzeugfenster
{
protected:
    void SetUp() override
    {
        Werkzeugfenster::SetUp();
        speicher.ursprungx = speicher.ursprungy = 0; // drawing units = window pixels
        undoschrittanlegen();
    }
    void TearDown() override
    {
        mauszeigersetzen(flaeche()->mapToGlobal(QPoint(-40, -40)));
        Werkzeugfenster::TearDown();
    }
    QWidget *flaeche() const { return fenster->ansicht().Zeichenflaeche; }
    template <typename T = QWidget> T *finden(const char *name) const
    {
        auto *w = fenster->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QComboBox *box(const char *name) const { return finden<QComboBox>(name); }
    void knopf(const char *name) const
    {
        auto *k = finden<QToolButton>(name);
        ASSERT_NE(k, nullptr);
        ASSERT_FALSE(k->isHidden()) << name;
        QTest::mouseClick(k, Qt::LeftButton);
    }
    // The item picked with the mouse in the opened list, as a user does.
    static void mitdermaus(QComboBox *b, int position)
    {
        ASSERT_TRUE(b->isVisible()) << b->objectName().toStdString();
        b->showPopup();
        QAbstractItemView *liste = b->view();
        WARTE_BIS(liste->isVisible(), 2000);
        // The release of the click that opened a list is not taken as a choice.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        const QRect feld = liste->visualRect(b->model()->index(position, 0));
        ASSERT_TRUE(feld.isValid());
        const QPoint p(std::min(feld.center().x(), liste->viewport()->width() / 2), feld.center().y());
        QTest::mouseMove(liste->viewport(), p);
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, p);
        WARTE_BIS(!liste->isVisible(), 2000);
    }
    // The item stepped to with the arrow keys.
    static void mittasten(QComboBox *b, int position)
    {
        b->setFocus();
        if (b->currentIndex() == position) {
            // Away and back: the choice is made again.
            QTest::keyClick(b, position > 0 ? Qt::Key_Up : Qt::Key_Down);
        }
        while (b->currentIndex() < position)
            QTest::keyClick(b, Qt::Key_Down);
        while (b->currentIndex() > position)
            QTest::keyClick(b, Qt::Key_Up);
        ASSERT_EQ(b->currentIndex(), position);
    }
    void bewegen(QPoint p) override
    {
        mauszeigersetzen(flaeche()->mapToGlobal(p));
        QTest::mouseMove(flaeche(), p);
    }
    void zeichnen(QPoint p)
    {
        bewegen(p);
        QTest::mouseClick(flaeche(), Qt::LeftButton, {}, p);
    }
    // The arrow tool's press, held back for a double click until its timer decides.
    void ziehen(QPoint a, QPoint b)
    {
        bewegen(a);
        QTest::mousePress(flaeche(), Qt::LeftButton, {}, a);
        WARTE_GLEICH(int(eingabe.doppelklickphase), 0, 2000);
        bewegen((a + b) / 2);
        bewegen(b);
        QTest::mouseRelease(flaeche(), Qt::LeftButton, {}, b);
    }
    static int32_t letztelinie()
    {
        const std::vector<int32_t> l = lebende();
        for (auto i = l.rbegin(); i != l.rend(); ++i)
            if (speicher.objekttyp[*i] == 1)
                return *i;
        return 0;
    }
    static QImage bild(const QComboBox *b, int i)
    {
        return b->itemIcon(i).pixmap(b->iconSize()).toImage().convertToFormat(QImage::Format_RGB32);
    }
};

// Pen 5, a dashed style, an arrow at the end and a colour of the palette:
// the line drawn with two clicks carries all four, and the screen shows it
// in its colour.
TEST_F(Stiftwahl, NeueLinieTraegtStiftStilEndeUndFarbe)
{
    knopf("Toolbutton161");
    knopf("ToolButton119");
    QTest::mouseClick(finden<Radiogruppe>("RadioGroup12")->knopf(0), Qt::LeftButton);
    ASSERT_EQ(global.funktion, 1);
    mitdermaus(box("ComboBox9"), 5);
    EXPECT_EQ(global.stift, 5);
    for (const char *name : {"ComboBox3", "ComboBox4", "ComboBox10"})
        EXPECT_EQ(stifteintrag(*box(name), box(name)->currentIndex()), 5) << name;
    mitdermaus(box("ComboBox6"), 1); // "gestrichelt"
    EXPECT_EQ(global.linienstil, 2);
    mittasten(box("ComboBox28"), 2);  // a filled arrow
    EXPECT_EQ(global.linienende, 2);
    EXPECT_EQ(global.linienanfang, 0);
    // Red from the palette's first entry, a left click on its primary side.
    global.farbpalette[1] = 0x0000FF;
    meldewege().stillisten->palettezeichnen();
    fenster->Timer6Timer();
    QTest::mouseClick(finden("PaintBox2"), Qt::LeftButton, {}, QPoint(5, 7));
    EXPECT_EQ(global.farbe, 0x0000FFu);
    global.mausstopp = 0;
    zeichnen({100, 200});
    zeichnen({500, 200});
    const int32_t linie = letztelinie();
    ASSERT_NE(linie, 0);
    const auto *d = recordlesen<tliniendaten>(linie);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->stift, 5);
    EXPECT_EQ(d->linienstil, 2);
    EXPECT_EQ(d->pfeilende, 2);
    EXPECT_EQ(d->pfeilanfang, 0);
    EXPECT_EQ(d->farbe, 0x0000FFu);
    neuzeichnen();
    const QImage schirm = fenster->ansicht().Zeichenflaeche->bildschirmbild;
    int rot = 0;
    for (int x = 100; x < 500; ++x)
        rot += schirm.pixel(x, 200) == qRgb(255, 0, 0);
    EXPECT_GT(rot, 100);
    EXPECT_LT(rot, 400) << "the dashes leave gaps";
}

// Two lines selected with a frame: "Zeichenstift ändern" gives both pen 5 in
// one undo step, which takes both back; the pen of new objects stays.
TEST_F(Stiftwahl, AuswahlBekommtInEinemSchrittEinenStift)
{
    global.stift = 1;
    const int32_t a = Zeichnungsbau::linie({100, 100}, {300, 100});
    const int32_t b = Zeichnungsbau::linie({100, 200}, {300, 200});
    neuzeichnen();
    werkzeug(100);
    ziehen({90, 90}, {310, 210});
    ASSERT_EQ(speicher.auswahlvorhanden, 1);
    fenster->Timer6Timer();
    QComboBox *stiftwahl = box("ComboBox12");
    ASSERT_TRUE(stiftwahl->isVisible());
    const auto vorher = Zeichnungsbau::zeichnung();
    const int8_t schritt = speicher.undoschritt;
    mitdermaus(stiftwahl, 5);
    EXPECT_EQ(stiftlesen(a), 5);
    EXPECT_EQ(stiftlesen(b), 5);
    EXPECT_EQ(global.stift, 1);
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    fenster->Timer6Timer();
    QTest::keyClick(fenster.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);
    EXPECT_EQ(speicher.undoschritt, schritt);
}

// A pen from the other boxes is the current pen too and every box shows it.
// Pens beyond the list (scale-true 101..199, every byte up to 255) keep
// their number through the boxes and reach the line drawn.
TEST_F(Stiftwahl, StiftboxenZeigenEinenStift)
{
    for (const char *name : {"ComboBox3", "ComboBox10", "ComboBox4"}) {
        SCOPED_TRACE(name);
        QComboBox *quelle = box(name);
        quelle->show();
        mittasten(quelle, 7);
        EXPECT_EQ(global.stift, 7);
        for (const char *andere : {"ComboBox9", "ComboBox3", "ComboBox4", "ComboBox10"})
            EXPECT_EQ(box(andere)->currentIndex(), 7) << andere;
    }
    global.stift = static_cast<int8_t>(static_cast<uint8_t>(150));
    meldewege().stillisten->stiftlisteauswaehlen();
    QComboBox *linien = box("ComboBox9");
    EXPECT_EQ(stifteintrag(*linien, linien->currentIndex()), 150);
    EXPECT_TRUE(linien->currentText().startsWith(QStringLiteral("Stift 150   ")));
    // Chosen again in another box, the pen stays 150.
    QComboBox *werkzeuge = box("ComboBox10");
    werkzeuge->show();
    ASSERT_EQ(stifteintrag(*werkzeuge, werkzeuge->currentIndex()), 150);
    Q_EMIT werkzeuge->activated(werkzeuge->currentIndex());
    EXPECT_EQ(static_cast<uint8_t>(global.stift), 150);
    werkzeug(1);
    global.linienstil = 1;
    zeichnen({100, 300});
    zeichnen({400, 300});
    ASSERT_NE(letztelinie(), 0);
    EXPECT_EQ(recordlesen<tliniendaten>(letztelinie())->stift, 150);
    // A listed pen takes the added entry away again.
    mittasten(linien, 2);
    EXPECT_EQ(global.stift, 2);
    for (const char *name : {"ComboBox9", "ComboBox10"})
        EXPECT_EQ(box(name)->count(), 25) << name;
}

// The pen list shows each pen's width as the canvas draws it; entries set
// as a plan's widths are read reach every pen list.
TEST_F(Stiftwahl, StiftlistenMitBildernUndNeuenBreiten)
{
    QComboBox *linien = box("ComboBox9");
    ASSERT_EQ(linien->count(), 25);
    EXPECT_EQ(linien->itemText(0), QStringLiteral("Haarlinie"));
    EXPECT_EQ(linien->itemData(8, Qt::UserRole + 1).value<QImage>(), stiftbildzeichnen(8));
    EXPECT_NE(linien->itemData(8, Qt::UserRole + 1).value<QImage>(), stiftbildzeichnen(1));
    global.stiftbreiten[3] = 0.6;
    meldewege().stillisten->stiftlisteeintragsetzen(3, QStringLiteral("Stift 3   0,6 mm"));
    meldewege().stillisten->stiftlisteauswaehlen();
    for (const char *name : {"ComboBox3", "ComboBox4", "ComboBox10", "ComboBox12", "ComboBox29"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(box(name)->itemText(3), QStringLiteral("Stift 3   0,6 mm"));
        EXPECT_EQ(box(name)->itemData(3, Qt::UserRole + 1).value<QImage>(), stiftbildzeichnen(3));
    }
}

// With no offered styles each style box maps its own position by the
// position rule and the others keep theirs; with offered styles the style
// is the list's and the four boxes show one position.
TEST_F(Stiftwahl, LinienstilAusJederStilbox)
{
    QComboBox *haupt = box("ComboBox6");
    QComboBox *werkzeuge = box("ComboBox11");
    werkzeuge->show();
    linienstile.angebotenelinienstile.clear();
    mittasten(werkzeuge, 31);
    EXPECT_EQ(global.linienstil, 71);
    EXPECT_EQ(haupt->currentIndex(), 0);
    mittasten(werkzeuge, 30);
    EXPECT_EQ(global.linienstil, 31);
    linienstile.angebotenelinienstile = {1, 2, 71, 5};
    mittasten(werkzeuge, 2);
    EXPECT_EQ(global.linienstil, 71);
    for (const char *name : {"ComboBox6", "ComboBox7", "ComboBox11", "ComboBox20"})
        EXPECT_EQ(box(name)->currentIndex(), 2) << name;
}

// The end symbols as pictures; the byte is the position plus the size code
// of "Größe der Linienenden", whose hint names the size; moving it alone
// recomputes both ends.
TEST_F(Stiftwahl, LinienendenMitGroesse)
{
    knopf("Toolbutton161");
    knopf("ToolButton119");
    QComboBox *anfang = box("ComboBox27");
    QComboBox *ende = box("ComboBox28");
    auto *groesse = finden<QSlider>("TrackBar5");
    ASSERT_EQ(anfang->count(), 20);
    ASSERT_EQ(ende->count(), 20);
    for (int i : {0, 2, 19}) {
        EXPECT_EQ(bild(anfang, i), linienendenbildzeichnen(uint8_t(i), false)) << i;
        EXPECT_EQ(bild(ende, i), linienendenbildzeichnen(uint8_t(i), true)) << i;
    }
    mittasten(anfang, 3);
    mittasten(ende, 0);
    const struct
    {
        int stufe;
        uint8_t anfang, ende;
        const char *hinweis;
    } faelle[] = {
        {-1, 0x43, 0x40, "Größe der Linienenden 75%"},
        {2, 0x83, 0x80, "Größe der Linienenden 200%"},
        {-2, 0x23, 0x20, "Größe der Linienenden 50%"},
        {1, 0x63, 0x60, "Größe der Linienenden 150%"},
        {0, 3, 0, "Größe der Linienenden 100%"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.stufe);
        groesse->setValue(f.stufe);
        EXPECT_EQ(global.linienanfang, f.anfang);
        EXPECT_EQ(global.linienende, f.ende);
        EXPECT_EQ(groesse->toolTip(), QString::fromUtf8(f.hinweis));
    }
}

// In context-help mode the construction panel's pen box shows its topic and
// ends help mode; the pen stays.
TEST_F(Stiftwahl, KonstruktionsstiftImHilfemodus)
{
    std::vector<int> themen;
    fenster->dienste.hilfethemazeigen = [&themen](int t) { themen.push_back(t); };
    global.stift = 3;
    QComboBox *konstruktion = box("ComboBox4");
    konstruktion->show();
    fenster->ToolButton50->setChecked(true);
    konstruktion->setCurrentIndex(6);
    Q_EMIT konstruktion->activated(6);
    EXPECT_EQ(themen, std::vector<int>{1400});
    EXPECT_FALSE(fenster->ToolButton50->isChecked());
    EXPECT_EQ(global.stift, 3);
}

// The note leader: pen, style and start symbol with its size, shown with
// the note tools; the current pen and style stay.
TEST_F(Stiftwahl, HinweislinieHatEigeneStiftwahl)
{
    knopf("Toolbutton162");
    knopf("ToolButton199");
    ASSERT_TRUE(finden("Panel25")->isVisible());
    global.stift = 3;
    global.linienstil = 1;
    mittasten(box("ComboBox29"), 7);
    mittasten(box("ComboBox30"), 1);
    QComboBox *pfeil = box("ComboBox31");
    ASSERT_EQ(pfeil->count(), 20);
    EXPECT_EQ(bild(pfeil, 4), bild(box("ComboBox28"), 4));
    mittasten(pfeil, 4);
    auto *groesse = finden<QSlider>("TrackBar6");
    groesse->setValue(1);
    const auto &s = einstellungsdatei.stifteinstellungen;
    EXPECT_EQ(s.hinweisstift, 7);
    EXPECT_EQ(s.hinweisstil, 2);
    EXPECT_EQ(s.hinweispfeil, 0x64);
    EXPECT_EQ(groesse->toolTip(), QStringLiteral("Größe des Endsymbols 150%"));
    EXPECT_EQ(global.stift, 3);
    EXPECT_EQ(global.linienstil, 1);
    knopf("ToolButton27");
    EXPECT_FALSE(finden("Panel25")->isVisible());
}

// The guide-line panel: five types in the guide-line colour, the colour from
// the swatch's dialog (a cancel keeps it), and the layer switch redraws.
TEST_F(Stiftwahl, HilfslinientypUndFarbe)
{
    knopf("Toolbutton160");
    QComboBox *typ = box("ComboBox2");
    ASSERT_TRUE(typ->isVisible());
    ASSERT_EQ(typ->count(), 5);
    EXPECT_EQ(typ->currentIndex(), global.hilfslinienstil - 1);
    mittasten(typ, 2);
    EXPECT_EQ(global.hilfslinienstil, 3);
    QWidget *farbe = finden("hlfarbenpanel");
    ASSERT_TRUE(farbe->isVisible());
    {
        Standarddialogskript skript;
        skript.farben({0x00FF00, std::nullopt});
        QTest::mouseClick(farbe, Qt::LeftButton);
        EXPECT_EQ(zeichenhilfeneinstellungen.hilfslinienfarbe, 0x00FF00u);
        QTest::mouseClick(farbe, Qt::RightButton);
        EXPECT_EQ(skript.farbfragen(), (std::vector<uint32_t>{0, 0x00FF00}));
    }
    EXPECT_EQ(zeichenhilfeneinstellungen.hilfslinienfarbe, 0x00FF00u);
    typ->repaint();
    for (int t = 0; t < 5; ++t)
        EXPECT_EQ(bild(typ, t), hilfslinienbildzeichnen(t + 1, 0x00FF00)) << t;
    EXPECT_EQ(farbe->grab().toImage().pixel(farbe->width() / 2, farbe->height() / 2), qRgb(0, 255, 0));
    // A colour of the palette in the guide-line group reaches swatch and list.
    fenster->Timer6Timer();
    QWidget *palette = finden("PaintBox2");
    global.farbpalette[1] = 0x0000FF;
    QTest::mouseClick(palette, Qt::LeftButton, {}, QPoint(5, 7));
    ASSERT_EQ(zeichenhilfeneinstellungen.hilfslinienfarbe, 0x0000FFu);
    typ->repaint();
    EXPECT_EQ(bild(typ, 0), hilfslinienbildzeichnen(1, 0x0000FF));
    EXPECT_EQ(farbe->grab().toImage().pixel(farbe->width() / 2, farbe->height() / 2), qRgb(255, 0, 0));
    zeichenhilfeneinstellungen.hilfslinienfarbe = 0x00FF00;
    auto *ebenen = finden<QCheckBox>("CheckBox10");
    ASSERT_TRUE(ebenen->isVisible());
    QTest::mouseClick(ebenen, Qt::LeftButton);
    EXPECT_EQ(darstellbarkeit.hilfslinienaufebenen, 1);
    EXPECT_EQ(global.teilbild, 0);
    // A guide line drawn now takes the type.
    werkzeug(802);
    global.hilfsgeraden = 0;
    zeichnen({100, 400});
    zeichnen({300, 400});
    ASSERT_NE(letztelinie(), 0);
    EXPECT_EQ(recordlesen<tliniendaten>(letztelinie())->linienstil, 53);
    EXPECT_EQ(recordlesen<tliniendaten>(letztelinie())->farbe, 0x00FF00u);
}

// The marker track bars: the hint names the size, new markers take it and
// the settings keep it.
TEST_F(Stiftwahl, MarkergroesseMitHinweis)
{
    auto *marker = finden<QSlider>("TrackBar7");
    auto *hilfsmarker = finden<QSlider>("TrackBar8");
    marker->setValue(-2);
    hilfsmarker->setValue(2);
    EXPECT_EQ(marker->toolTip(), QStringLiteral("Größe der Marker 50%"));
    EXPECT_EQ(hilfsmarker->toolTip(), QStringLiteral("Größe der Hilfsmarker 200%"));
    EXPECT_EQ(werkzeugoptionen.markergroesse, -2);
    EXPECT_EQ(werkzeugoptionen.hilfsmarkergroesse, 2);
    EXPECT_EQ(einstellungsdatei.stifteinstellungen.markergroesse, -2);
    EXPECT_EQ(einstellungsdatei.stifteinstellungen.hilfsmarkergroesse, 2);
}

} // namespace stiftwahl_test
