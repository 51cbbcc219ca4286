// The area tool on the real main window: a rectangle of two clicks or a
// polygon closed by a right click gives, at a third click, one text object
// with the area, perimeter and living-area lines the panel's options ask
// for, in one undo step and without a band left on the screen; and the
// number format of the results.
#include <QCheckBox>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTest>
#include <utility>
#include <vector>

#include "files/werkzeugeinstellungen.h"
#include "input/werkzeugoptionen.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektdaten.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/zahlen.h"
#include "shell/fenster/fenster.h"
#include "shell/werkzeugfenster.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "tools/flaechenmessung.h"
#include "tools/messwerkzeuge.h"

namespace flaechenmessung_test {

class Flaechenmessung : public Werkzeugfenster
{
protected:
    void SetUp() override
    {
        Werkzeugfenster::SetUp();
        dezimaltrennersetzen(QLatin1Char(','));
        speicher.ursprungx = speicher.ursprungy = 0;
        // 10 mm per pixel, unit metre, scale 1:1: 100 pixels are 1 m.
        global.zoomfaktor = 10.0;
        global.einheitenfaktor = 0.001;
        global.einheitenname = QStringLiteral("m");
        global.massstab = 1.0;
        global.planteilmassstab[1] = 1.0;
        global.farbe = 0x0000FF;
        global.massfarbe = 0x00AA00; // the label takes this, not the line colour
        massvorgaben = TMassvorgaben{};
        optionensetzen(false, false, 2.0);
        neuzeichnen();
        undoschrittanlegen();
    }
    void TearDown() override
    {
        optionensetzen(false, false, 2.0);
        Werkzeugfenster::TearDown();
    }
    // Ticks the panel's check boxes as the user does.
    void optionensetzen(bool umfang, bool putz, double staerke)
    {
        for (const auto &[name, an] : {std::pair{"CheckBox17", umfang}, std::pair{"CheckBox26", putz}}) {
            auto *k = fenster->findChild<QCheckBox *>(QString::fromLatin1(name));
            ASSERT_NE(k, nullptr) << name;
            k->setChecked(an);
        }
        flaechenoptionen.putzstaerke = staerke;
    }
    static QStringList zeilen(const Tfliestextdaten &t)
    {
        QStringList z;
        for (int i = 1; i <= t.zeilenanzahl; ++i)
            z << t.zeilen[i];
        return z;
    }
    // Measures by the clicks (the last is the label's place) and returns the
    // new text record; checks the undo step, the tool's step and the screen.
    const Tfliestextdaten *messen(uint8_t modus, const std::vector<QPoint> &ecken, QPoint label)
    {
        const int32_t vorher = speicher.objektanzahl;
        const int8_t schritt = speicher.undoschritt;
        werkzeug(313);
        global.letztefunktion = 313;
        werkzeugoptionen.flaechenwahlmodus = modus;
        for (size_t i = 0; i < ecken.size(); ++i) {
            klicken(ecken[i]);
            if (modus == 0)
                EXPECT_EQ(global.zweiterpunkt, 1) << "corner " << i; // still collecting corners
        }
        if (modus == 0)
            klicken(ecken.back(), Qt::RightButton);
        EXPECT_EQ(global.fuenfterpunkt, 1);
        ohnerest(); // the outline band is gone before the label's band comes
        EXPECT_EQ(speicher.objektanzahl, vorher); // nothing before the label's click
        klicken(label);
        EXPECT_EQ(speicher.objektanzahl, vorher + 1);
        if (speicher.objektanzahl != vorher + 1)
            return nullptr;
        EXPECT_EQ(objekttyplesen(speicher.objektanzahl), 17);
        EXPECT_EQ(recordlesen<Tfliestextdaten>(speicher.objektanzahl)->farbe, 0x00AA00u);
        EXPECT_EQ(speicher.undoschritt, schritt + 1);
        EXPECT_EQ(erstellschrittlesen(speicher.objektanzahl), speicher.undoschritt);
        EXPECT_TRUE(inschritt1());
        EXPECT_EQ(global.funktion, 313);
        ohnerest();
        return recordlesen<Tfliestextdaten>(speicher.objektanzahl);
    }
};

// A 4 m x 3 m room by two clicks: A = 12, U = 14, with 2 cm plaster
// WFl = 12 - 14 * 0.02 + 4 * 0.02² = 11.7216, cut to the decimals.
TEST_F(Flaechenmessung, RechteckGibtDieZeilenDerOptionen)
{
    const struct
    {
        const char *name;
        bool umfang, putz;
        double staerke;
        uint8_t stellen;
        uint8_t vortextflag;
        QStringList soll;
    } faelle[] = {
        {"nur Fläche", false, false, 2, 2, 0, {"12 m²"}},
        {"Fläche mit Vortext", false, false, 2, 2, 1, {"ca. 12 m²"}},
        {"Umfang ohne Vortext", true, false, 2, 2, 1, {"F: 12 m²", "U: 14 m"}},
        {"Putz, drei Stellen", false, true, 2, 3, 0, {"F: 12 m²", "WFl: 11,721 m²"}},
        {"Umfang und Putz", true, true, 2, 1, 0, {"F: 12 m²", "U: 14 m", "WFl: 11,7 m²"}},
        {"Putz 5 cm", false, true, 5, 3, 0, {"F: 12 m²", "WFl: 11,31 m²"}},
        {"architektonisch", true, true, 2, 4, 0, {"F: 12,00 m²", "U: 14,00 m", "WFl: 11,72 m²"}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        optionensetzen(fall.umfang, fall.putz, fall.staerke);
        massvorgaben.massnachkommastellen = fall.stellen;
        massvorgaben.vortextflag = fall.vortextflag;
        massvorgaben.vortext = QStringLiteral("ca.");
        const Tfliestextdaten *t = messen(1, {{100, 100}, {500, 400}}, {300, 500});
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(zeilen(*t), fall.soll);
        for (int i = 1; i <= t->zeilenanzahl; ++i)
            EXPECT_EQ(t->formate[i], QString(t->zeilen[i].size(), QLatin1Char('0')));
        // At the label's click, in drawing units; the dimension font's height.
        EXPECT_DOUBLE_EQ(t->x, 3000.0);
        EXPECT_DOUBLE_EQ(t->y, 5000.0);
        EXPECT_EQ(t->hoehe, massvorgaben.bemassungtexthoehe);
        EXPECT_EQ(t->ausrichtung, 4);
        EXPECT_GT(t->breite, 0.0f);
    }
}

// The other way round the rectangle (second corner up left) measures the same.
TEST_F(Flaechenmessung, RechteckInJederRichtung)
{
    massvorgaben.massnachkommastellen = 2;
    const Tfliestextdaten *t = messen(1, {{500, 400}, {100, 150}}, {50, 50});
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(zeilen(*t), QStringList{"10 m²"});
}

// A polygon clicked corner by corner and closed by the right click: the
// tool stays in step 2 while corners come, the finish closes the polygon.
TEST_F(Flaechenmessung, PolygonMitRechtsklickBeendet)
{
    const struct
    {
        const char *name;
        std::vector<QPoint> ecken;
        QStringList soll;
    } faelle[] = {
        {"Dreieck", {{100, 100}, {500, 100}, {500, 400}}, {"F: 6 m²", "U: 12 m"}},
        {"L-Form", {{100, 100}, {300, 100}, {300, 200}, {200, 200}, {200, 300}, {100, 300}}, {"F: 3 m²", "U: 8 m"}},
    };
    optionensetzen(true, false, 2.0);
    massvorgaben.massnachkommastellen = 2;
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Tfliestextdaten *t = messen(0, fall.ecken, {600, 500});
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(zeilen(*t), fall.soll);
    }
}

// The number format: cut, not rounded; the architectural setting in metres
// with two decimals whatever the unit.
TEST(Flaechenzahltext, SchneidetAbUndSchreibtMeter)
{
    dezimaltrennersetzen(QLatin1Char(','));
    const struct
    {
        const char *name;
        uint8_t stellen;
        double faktor;
        const char *einheit;
        int64_t wert;
        bool flaeche;
        QString soll;
    } faelle[] = {
        {"zwei Stellen, ganz", 2, 0.001, "m", 100000, true, "10 m²"},
        {"eine Stelle abgeschnitten", 1, 0.001, "m", 102700, true, "10,2 m²"},
        {"keine Stelle", 0, 0.001, "m", 109999, false, "10 m"},
        {"drei Stellen", 3, 0.001, "m", 117216, true, "11,721 m²"},
        {"architektonisch cm, zwei Stellen", 4, 0.1, "cm", 1025000000, true, "10,25 m²"},
        {"architektonisch cm, ganz", 4, 0.1, "cm", 1000000000, true, "10,00 m²"},
        {"architektonisch cm, eine Stelle", 4, 0.1, "cm", 1050000000, true, "10,50 m²"},
        {"architektonisch cm, Länge", 4, 0.1, "cm", 12345670, false, "12,34 m"},
    };
    const TMassvorgaben alt = massvorgaben;
    const double altfaktor = global.einheitenfaktor;
    const QString altname = global.einheitenname;
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        massvorgaben.massnachkommastellen = fall.stellen;
        global.einheitenfaktor = fall.faktor;
        global.einheitenname = QString::fromUtf8(fall.einheit);
        EXPECT_EQ(flaechenzahltext(fall.wert, fall.flaeche), fall.soll);
    }
    massvorgaben = alt;
    global.einheitenfaktor = altfaktor;
    global.einheitenname = altname;
}

} // namespace flaechenmessung_test
