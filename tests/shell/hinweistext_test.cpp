// The note tools end to end on the real main window: three clicks, the
// flow-text editor scripted with a short text, and OK give the text on the
// shelf, the leader with its arrowhead at the tip and the shelf line in one
// undo step; cancel or an empty text create nothing. The coordinate lines of
// the coordinates note follow the user's unit, scale, decimals and axes.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QTextEdit>
#include <QPushButton>
#include <cmath>
#include <functional>

#include "files/einstellungsdatei.h"
#include "files/werkzeugeinstellungen.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/bemassung/laengeformat.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektdaten.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/formlauf.h"
#include "shell/text/hinweistext.h"
#include "shell/text/texteditor.h"
#include "shell/werkzeugfenster.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "tools/texteditorzustand.h"
#include "shell/editorbedienung.h"

namespace hinweistext_test {

using Bedienung = Editorbedienung;

// Types the lines into the editor and presses OK.
Bedienung tippen(const QStringList &zeilen)
{
    return [zeilen](TfTextEditor &e) {
        e.RichEdit1->setFocus();
        for (int i = 0; i < zeilen.size(); ++i) {
            if (i > 0)
                QTest::keyClick(e.RichEdit1, Qt::Key_Return);
            QTest::keyClicks(e.RichEdit1, zeilen[i]);
        }
        e.BitBtn1->click();
    };
}

class Hinweistext : public Werkzeugfenster
{
protected:
    void SetUp() override
    {
        Werkzeugfenster::SetUp();
        werkzeugeinstellungen.deffontname = QStringLiteral("Arial");
        werkzeugeinstellungen.deftextheigth = QStringLiteral("3.5");
        werkzeugeinstellungen.zeilenabstand = QStringLiteral("100");
        werkzeugeinstellungen.farbe1 = 0x123456;
        stifte = einstellungsdatei.stifteinstellungen;
        einstellungsdatei.stifteinstellungen.hinweisstift = 5;
        einstellungsdatei.stifteinstellungen.hinweisstil = 2;
        einstellungsdatei.stifteinstellungen.hinweispfeil = 4;
        global.stift = 1;
        global.linienstil = 1;
        speicher.ursprungx = speicher.ursprungy = 0;
        global.nullpunktx = global.nullpunkty = 0.0;
        global.achsenwinkel = 0.0f;
        global.massstab = 1.0;
        global.planteilmassstab[1] = 0.0;
        global.einheit = 1;
        global.einheitenfaktor = 1.0;
        global.einheitenname = QStringLiteral("mm");
        massvorgaben.massnachkommastellen = 2;
        massstatus.dezimalenglisch = 0;
        fenster->ansicht().Figurzeichnen();
    }
    void TearDown() override
    {
        einstellungsdatei.stifteinstellungen = stifte;
        Werkzeugfenster::TearDown();
    }

    // Places a note with the three clicks; the editor is worked by 'bedienen'.
    void notiz(uint16_t f, QPoint a, QPoint b, QPoint c, const Bedienung &bedienen)
    {
        werkzeug(f);
        global.mausstopp = 0; // the main window's timer clears it after each editor
        Formskript skript{editorbedienen(bedienen)};
        klicken(a);
        klicken(b);
        klicken(c);
    }

    TStifteinstellungen stifte;
};

// Shelf to the right or to the left, one or three lines, plain and
// coordinates note: the text ends or starts at the shelf's outer end and
// stands on the shelf; leader with the arrowhead at the tip and shelf in the
// note pen and style; the current pen and style unchanged; one undo step
// that undo takes away whole.
TEST_F(Hinweistext, DreiKlicksGebenTextLeitlinieUndRegalInEinemUndoschritt)
{
    const QPoint spitze(100, 400), knie(250, 300);
    const struct
    {
        uint16_t f;
        QStringList getippt;      // typed at the caret (the start of a preloaded text)
        QPoint ende;
        QStringList zeilen;       // lines of the record
        double zeilenfaktor;      // anchor above the shelf, in 1.38 × H
        bool rechts;
        double zoom = 1.0;
    } faelle[] = {
        {504, {"Notiz"}, {400, 320}, {"Notiz"}, 1.1, true},
        {504, {"Notiz"}, {120, 280}, {"Notiz"}, 1.1, false},
        {504, {"eins", "zwei", "drei"}, {400, 300}, {"eins", "zwei", "drei"}, 3.1, true},
        {504, {"eins", "zwei", "drei"}, {120, 300}, {"eins", "zwei", "drei"}, 3.1, false, 2.0},
        {507, {}, {400, 300}, {"X: 100.00 mm", "Y: -400.00 mm"}, 1.1, true},
        {507, {"!"}, {120, 300}, {"!X: 200.00 mm", "Y: -800.00 mm"}, 1.1, false, 2.0},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.f << " " << fall.getippt.join('|').toStdString() << " "
                                        << fall.ende.x());
        // Undone entries are dropped when the next step opens: count the live ones.
        const size_t vorher = lebende().size();
        const int8_t schritt = speicher.undoschritt;
        global.zoomfaktor = fall.zoom;
        notiz(fall.f, spitze, knie, fall.ende, fall.getippt.isEmpty() ? tippen({}) : tippen(fall.getippt));
        ASSERT_EQ(lebende().size(), vorher + 3);
        EXPECT_EQ(speicher.undoschritt, schritt + 1);
        EXPECT_TRUE(inschritt1());
        EXPECT_EQ(global.stift, 1);
        EXPECT_EQ(global.linienstil, 1);
        if (fall.zoom == 1.0)
            ohnerest();

        const int32_t t = speicher.objektanzahl - 2;
        ASSERT_EQ(objekttyplesen(t), 17);
        const Tfliestextdaten *text = recordlesen<Tfliestextdaten>(t);
        ASSERT_EQ(text->zeilenanzahl, fall.zeilen.size());
        for (int i = 0; i < fall.zeilen.size(); ++i)
            EXPECT_EQ(text->zeilen[i + 1], fall.zeilen[i]);
        EXPECT_GT(text->breite, 0.0f);
        EXPECT_EQ(text->drehwinkel, 0.0f);
        EXPECT_EQ(text->ausrichtung, 4);
        EXPECT_EQ(text->farbe, 0x123456u);
        // Drawing units: window pixels times the zoom; the text's sizes are not zoomed.
        const double z = fall.zoom;
        EXPECT_NEAR(fall.rechts ? text->x + text->breite : text->x, fall.ende.x() * z, 0.01);
        EXPECT_NEAR(text->y, knie.y() * z - fall.zeilenfaktor * 1.38 * 3.5, 0.01);

        const struct
        {
            int32_t eintrag;
            QPointF a, b;
            uint8_t pfeil;
        } linien[] = {{t + 1, QPointF(spitze) * z, QPointF(knie) * z, 4},
                      {t + 2, QPointF(knie) * z, QPointF(fall.ende.x(), knie.y()) * z, 0}};
        for (const auto &l : linien) {
            ASSERT_EQ(objekttyplesen(l.eintrag), 1);
            const tliniendaten *r = recordlesen<tliniendaten>(l.eintrag);
            EXPECT_EQ(QPointF(r->x1, r->y1), l.a);
            EXPECT_EQ(QPointF(r->x2, r->y2), l.b);
            EXPECT_EQ(r->pfeilanfang, l.pfeil);
            EXPECT_EQ(r->pfeilende, 0);
            EXPECT_EQ(r->stift, 5);
            EXPECT_EQ(r->linienstil, 2);
            EXPECT_EQ(r->farbe, 0x123456u);
        }

        global.zoomfaktor = 1.0;
        undoausfuehren();
        neuzeichnen();
        EXPECT_EQ(lebende().size(), vorher) << "undo takes the whole note";
        for (int32_t p = t; p <= t + 2; ++p)
            EXPECT_FALSE(eintraglebt(p));
    }
}

// Cancel, or OK with the text taken away (also the preloaded coordinates):
// nothing is created, no undo step, the tool waits for a new first click.
TEST_F(Hinweistext, AbbruchOderLeererTextErzeugtNichts)
{
    const Bedienung abbrechen = [](TfTextEditor &e) {
        QTest::keyClicks(e.RichEdit1, QStringLiteral("weg"));
        e.BitBtn2->click();
    };
    const Bedienung leeren = [](TfTextEditor &e) {
        e.RichEdit1->selectAll();
        QTest::keyClick(e.RichEdit1, Qt::Key_Delete);
        e.BitBtn1->click();
    };
    for (uint16_t f : {504, 507})
        for (const Bedienung &b : {abbrechen, leeren}) {
            SCOPED_TRACE(f);
            const int32_t vorher = speicher.objektanzahl;
            const int8_t schritt = speicher.undoschritt;
            notiz(f, {100, 400}, {250, 300}, {400, 300}, b);
            EXPECT_EQ(speicher.objektanzahl, vorher);
            EXPECT_EQ(speicher.undoschritt, schritt);
            EXPECT_TRUE(inschritt1());
            EXPECT_EQ(global.stift, 1);
        }
}

// A right click in step 3 goes back to step 1 and leaves the screen as a
// redraw paints it: no band, no sample text.
TEST_F(Hinweistext, AbbruchImDrittenSchrittLaesstKeinenRest)
{
    for (uint16_t f : {504, 507}) {
        SCOPED_TRACE(f);
        werkzeug(f);
        const int32_t vorher = speicher.objektanzahl;
        klicken({100, 400});
        const QImage sauber = fenster->ansicht().Zeichenflaeche->bildschirmbild.copy();
        klicken({250, 300});
        bewegen({400, 320});
        EXPECT_EQ(global.dritterpunkt, 1);
        EXPECT_NE(fenster->ansicht().Zeichenflaeche->bildschirmbild, sauber)
            << "leader, shelf and sample text are shown";
        klicken({400, 320}, Qt::RightButton);
        EXPECT_TRUE(inschritt1());
        EXPECT_EQ(speicher.objektanzahl, vorher);
        ohnerest();
    }
}

// The coordinate lines: unit, layer scale, decimals, sign of tiny values,
// turned axes and the feet-and-inch notation.
TEST_F(Hinweistext, KoordinatenzeilenInEinheitUndMassstab)
{
    const auto zeilen = [](double x, double y) {
        QString a, b;
        koordinatenzeilenbilden(x, y, a, b);
        return QStringList{a, b};
    };
    // Metres, layer scale 100, two decimals.
    global.einheit = 4;
    global.einheitenfaktor = 0.001;
    global.einheitenname = QStringLiteral("m");
    global.planteilmassstab[1] = 100.0;
    global.nullpunktx = 10.0;
    global.nullpunkty = 20.0;
    EXPECT_EQ(zeilen(1244.5, 120.0), QStringList({"X: 123.45 m", "Y: -10.00 m"}));
    // A value just below zero has no sign; the architectural choice shows two decimals.
    massvorgaben.massnachkommastellen = 4;
    EXPECT_EQ(zeilen(10.0 - 0.00001, 20.0), QStringList({"X: 0.00 m", "Y: 0.00 m"}));
    massvorgaben.massnachkommastellen = 3;
    EXPECT_EQ(zeilen(11.0, 20.0), QStringList({"X: 0.100 m", "Y: 0.000 m"}));
    // Axes turned by 90 degrees: right of the origin is down the user's y axis.
    massvorgaben.massnachkommastellen = 2;
    global.planteilmassstab[1] = 0.0;
    global.einheitenfaktor = 1.0;
    global.achsenwinkel = 90.0f;
    EXPECT_EQ(zeilen(110.0, 20.0), QStringList({"X: 0.00 m", "Y: -100.00 m"}));
    global.achsenwinkel = 0.0f;
    // Feet: feet and inches, unless decimal imperial display is on.
    global.einheit = 6;
    global.einheitenfaktor = 0.0032786;
    global.einheitenname = QStringLiteral("ft");
    const double fuss = 3048.0 * 0.0032786;
    const QString zoll = laengeformatieren(std::llround(fuss * 10000.0));
    EXPECT_EQ(zeilen(3058.0, 20.0)[0], "X: " + zoll + " ft");
    EXPECT_NE(zoll, QStringLiteral("9.99"));
    massstatus.dezimalenglisch = 1;
    EXPECT_EQ(zeilen(3058.0, 20.0)[0], QStringLiteral("X: 9.99 ft"));
}

} // namespace hinweistext_test
