// The line tools' step protocol: the first click with the one-click
// figures (marker points, the fixed-radius circle, infinite guide lines, the
// macro point), the finish of the macro point and the registration in the
// tool-family table.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "input/makrowarten.h"
#include "input/werkzeugablauf.h"
#include "input/werkzeugfamilien.h"
#include "input/werkzeugoptionen.h"
#include "kernel/speicher/undo.h"
#include "tools/zeichenklick.h"

namespace zeichenprotokoll_test {

using zeichenklick::ansichten;
using zeichenklick::hilfsfarbe;
using zeichenklick::Zeichenklick;

TEST_F(Zeichenklick, ErsterKlickBeginntSchrittZwei)
{
    zeichnen(8, {{12, 34}});
    EXPECT_EQ(schritt(), 2);
    EXPECT_EQ(speicher.punktanzahl, 1);
    EXPECT_EQ(speicher.punktex[1], 12.0);
    EXPECT_EQ(speicher.punktey[1], 34.0);
    EXPECT_EQ(global.winkelfangpunktx, 12.0);
    EXPECT_EQ(global.winkelfangpunkty, 34.0);
    EXPECT_EQ(global.gummibandx, -1.0);
    EXPECT_EQ(speicher.objektanzahl, 0);
    // The cursor mode goes off at the click and on again for a running construction.
    EXPECT_EQ(protokoll.cursormodi, (std::vector<int>{0, 1}));
}

TEST_F(Zeichenklick, UnendlicheHilfslinienEntstehenBeimErstenKlick)
{
    for (const auto &v : ansichten) {
        neu(v);
        global.hilfsgeraden = 1;
        zeichnen(815, {{40, 60}});
        ASSERT_EQ(arten(), "1 1 ");
        erwartestrecke(1, {40, 60}, {140, 60});
        erwartestrecke(2, {40, 60}, {40, -40});
        for (int32_t p : {1, 2}) {
            EXPECT_EQ(recordlesen<tliniendaten>(p)->linienstil, 62);
            EXPECT_EQ(recordlesen<tliniendaten>(p)->farbe, hilfsfarbe);
            EXPECT_EQ(speicher.objektschritt[p], speicher.undoschritt);
        }
        EXPECT_TRUE(inschritt1());
        EXPECT_EQ(global.stift, 2);
        EXPECT_EQ(global.linienstil, 1);
        EXPECT_EQ(protokoll.cursormodi, std::vector<int>{0});
        // Both lines are one undo step.
        undoausfuehren();
        EXPECT_EQ(arten(), "");
    }
    // With guide segments the first click only starts the cross.
    neu(ansichten[0]);
    zeichnen(815, {{40, 60}});
    EXPECT_EQ(speicher.objektanzahl, 0);
    EXPECT_EQ(schritt(), 2);
}

TEST_F(Zeichenklick, MarkerpunkteSpeichernGroesseUndTyp)
{
    struct Fall
    {
        uint16_t werkzeug;
        int8_t groesse;
        int16_t bild;
        uint8_t anfang, ende;
    } const faelle[] = {
        {54, -2, 31, 21, 21},
        {54, 2, 39, 25, 29},
        {54, 0, 35, 23, 25},
        {817, -1, 13, 22, 21},
        {817, 2, 21, 25, 29},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.werkzeug << " / " << int(f.groesse) << " / " << f.bild);
        neu(ansichten[1]);
        werkzeugoptionen.markergroesse = f.groesse;
        werkzeugoptionen.hilfsmarkergroesse = f.groesse;
        global.markerbildindex = f.bild;
        global.hilfsmarkerbildindex = f.bild;
        zeichnen(f.werkzeug, {{33, 44}});
        ASSERT_EQ(arten(), "1 ");
        erwartestrecke(1, {33, 44}, {33, 44});
        const tliniendaten &l = *recordlesen<tliniendaten>(1);
        EXPECT_EQ(l.pfeilanfang, f.anfang);
        EXPECT_EQ(l.pfeilende, f.ende);
        EXPECT_EQ(l.linienstil, f.werkzeug == 817 ? 51 : 1);
        EXPECT_TRUE(inschritt1());
    }
}

TEST_F(Zeichenklick, KreisMitFestemRadius)
{
    // 10 mm at 1:2 in cm: 10 / 0.1 / 2 = 50 drawing units.
    neu(ansichten[1]);
    werkzeugoptionen.festerradius = 10;
    global.einheitenfaktor = 0.1;
    global.massstab = 2;
    global.achsenwinkel = 15.0f;
    zeichnen(55, {{20, 30}});
    ASSERT_EQ(arten(), "2 ");
    const tbogendaten &b = *recordlesen<tbogendaten>(1);
    EXPECT_NEAR(b.radiusx, 50, 1e-9);
    EXPECT_NEAR(b.radiusy, 50, 1e-9);
    EXPECT_NEAR(b.drehwinkel, 15, 1e-6);
    EXPECT_TRUE(inschritt1());
}

TEST_F(Zeichenklick, MakropunktMeldetDenPunktUndSetztDasMakroFort)
{
    const int32_t linie = Zeichnungsbau::gestempelt(Zeichnungsbau::linie({0, 50}, {100, 50}));
    makrowarten.makroliniesuchen = 1;
    // What picking needs: a visible, selectable line within the pick radius.
    global.fangradius = 5;
    global.planteilfolie[1] = 1;
    global.auswahlaktivefolie = 1;
    global.liniensichtbar = 1;
    global.zeichenflaechenbreite = 1000;
    global.zeichenflaechenhoehe = 1000;
    zeichnen(39, {{50, 51}});
    EXPECT_EQ(makrowarten.makromaustaste, 1);
    EXPECT_EQ(makrowarten.makroobjekt, linie);
    EXPECT_EQ(protokoll.anzahl("fortsetzen"), 1);
    EXPECT_TRUE(inschritt1());
    EXPECT_EQ(speicher.objektanzahl, 1);

    // Right click or Esc: cancelled, resumed, nothing picked.
    zeichenfamilie().werkzeugbeenden();
    EXPECT_EQ(makrowarten.makromaustaste, 2);
    EXPECT_EQ(global.gewaehltesobjekt, 0);
    EXPECT_EQ(protokoll.anzahl("fortsetzen"), 2);
}

TEST_F(Zeichenklick, MakroplatzierungVerschiebtDieAuswahl)
{
    const int32_t linie = Zeichnungsbau::gestempelt(Zeichnungsbau::linie({0, 0}, {10, 20}));
    auswahlsetzen(linie, 1);
    speicher.auswahlvorhanden = 1;
    global.auswahlxmin = 0, global.auswahlymin = 0, global.auswahlxmax = 10, global.auswahlymax = 20;
    makrowarten.makrosymbolverschieben = 1;
    makrowarten.makrosymbolanker = 1;
    zeichnen(39, {{100, 200}});
    EXPECT_EQ(Zeichnungsbau::strecke(lebende().back()), (Strecke{{100, 200}, {110, 220}}));
    EXPECT_EQ(makrowarten.makrosymbolverschieben, 0);
    EXPECT_EQ(speicher.auswahlvorhanden, 0);
}

// With makrosymbolentfernen the pending placement deletes the selection in one
// undoable step instead of moving it, redraws the changed part and resumes
// the macro as after a move.
TEST_F(Zeichenklick, MakroplatzierungMitEntfernenLoeschtDieAuswahl)
{
    const int32_t bleibt = Zeichnungsbau::gestempelt(Zeichnungsbau::linie({50, 50}, {60, 60}));
    const int32_t linie = Zeichnungsbau::gestempelt(Zeichnungsbau::linie({0, 0}, {10, 20}));
    auswahlsetzen(linie, 1);
    speicher.auswahlvorhanden = 1;
    makrowarten.makrosymbolverschieben = 1;
    makrowarten.makrosymbolentfernen = 1;
    zeichnen(39, {{100, 200}});
    EXPECT_EQ(lebende(), std::vector<int32_t>{bleibt});
    EXPECT_EQ(makrowarten.makrosymbolverschieben, 0);
    EXPECT_EQ(global.teilbild, 1);
    EXPECT_EQ(protokoll.anzahl("figurzeichnen"), 1);
    EXPECT_EQ(protokoll.anzahl("fortsetzen"), 1);
    EXPECT_TRUE(inschritt1());
    undoausfuehren();
    EXPECT_EQ(lebende(), (std::vector<int32_t>{bleibt, linie}));
    EXPECT_EQ(Zeichnungsbau::strecke(linie), (Strecke{{0, 0}, {10, 20}}));
}

TEST_F(Zeichenklick, AnmeldungFuelltDieZeichenzeile)
{
    familienleeren();
    zeichenfunktionenanmelden();
    const Werkzeugablauf *familie = familienablauf(Werkzeugfamilie::zeichen);
    ASSERT_NE(familie, nullptr);
    EXPECT_EQ(familie->schritte(), 4);
    // Through the table a click reaches the line tools; a fifth step has none.
    werkzeug(1);
    global.punkt1x = 5, global.punkt1y = 5;
    EXPECT_TRUE(familienpunktsetzen(Werkzeugfamilie::zeichen, 1, 5, 5));
    EXPECT_EQ(schritt(), 2);
    EXPECT_FALSE(familienpunktsetzen(Werkzeugfamilie::zeichen, 5, 5, 5));
    EXPECT_FALSE(familienschrittbewegen(Werkzeugfamilie::zeichen, 5, 5, 5));
    familienleeren();
}

} // namespace zeichenprotokoll_test
