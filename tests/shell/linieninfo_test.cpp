// The object information dialogs of lines, auxiliary lines and marker points
// end to end on the real main window: the information pick (tool 120) by a
// QTest click opens the dialog, the dialog is filled and confirmed as a user
// would, and the stored record, the undo steps and the canvas are checked.
// Also the routing of the pick and of the context menu's "Information..."
// over the object kinds, the on-demand form and the opener's shared steps.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <optional>

#include "gemeinsam/zeichnungsbau.h"
#include "input/eingabezustand.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/formlauf.h"
#include "platform/hilfe.h"
#include "platform/mauszeiger.h"
#include "platform/meldung.h"
#include "platform/steuerelemente/fspinedit.h"
#include "platform/zahlen.h"
#include "shell/fenster/fenster.h"
#include "shell/objektinfo/linieninfo.h"
#include "shell/objektinfo/markerinfo.h"
#include "shell/objektinfo/objektinfo.h"
#include "shell/werkzeugfenster.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "gemeinsam/warten.h"

namespace linieninfo_test {

double zahl(const QString &text)
{
    double wert = std::nan("");
    zahllesen(text, wert);
    return wert;
}

class Objektinfodialog : public Werkzeugfenster
{
protected:
    void SetUp() override
    {
        Werkzeugfenster::SetUp();
        speicher.ursprungx = speicher.ursprungy = 0; // drawing units = window pixels
        global.linienstil = 1;
        global.stift = 2;
        global.farbe = 0x0000FF;
        // Dialog values in centimetres at 1:1.
        global.einheit = 2;
        global.einheitenfaktor = 0.1;
        global.einheitenname = QStringLiteral("cm");
        global.massstab = 1;
        global.planteilnamen[1] = QStringLiteral("Ebene 1");
        global.folienamen[folienindex(1, 1)] = QStringLiteral("Folie 1");
        global.folienamen[folienindex(1, 2)] = QStringLiteral("Folie 2");
        global.hilfsliniensichtbar = 1;
        global.markerpunktesichtbar = 1;
        global.nullpunktx = global.nullpunkty = 0.0; // user coordinates = drawing units, y up
        global.achsenwinkel = 0.0f;
        undoschrittanlegen(); // objects built by a test live from step 1 on
    }
    void TearDown() override
    {
        mauszeigersetzen(fenster->ansicht().Zeichenflaeche->mapToGlobal(QPoint(-40, -40)));
        Werkzeugfenster::TearDown();
    }
    // The information pick at p, the modal dialog answered by 'antwort'.
    void picken(QPoint p, Formskript::Antwort antwort)
    {
        // A second press soon after the first would make a double click.
        if (letzterpick.isValid())
            QTest::qWait(std::max<int>(0, QApplication::doubleClickInterval() + 50 - int(letzterpick.elapsed())));
        Formskript skript{std::move(antwort)};
        neuzeichnen();
        werkzeug(120);
        mauszeigersetzen(fenster->ansicht().Zeichenflaeche->mapToGlobal(p));
        QTest::mouseMove(fenster->ansicht().Zeichenflaeche, p);
        QTest::mousePress(fenster->ansicht().Zeichenflaeche, Qt::LeftButton, {}, p);
        WARTE_GLEICH(int(eingabe.doppelklickphase), 0, 2000);
        QTest::mouseRelease(fenster->ansicht().Zeichenflaeche, Qt::LeftButton, {}, p);
        formen = skript.formen();
        letzterpick.start();
    }
    static Formskript::Antwort mit(std::function<int(TLinieninformation &)> handeln)
    {
        return [handeln](QDialog &d) { return handeln(dynamic_cast<TLinieninformation &>(d)); };
    }
    QStringList formen;
    QElapsedTimer letzterpick;
};

// --- The line dialog -------------------------------------------------------------------

TEST_F(Objektinfodialog, LinieZeigtIhreWerteInDerEinheitUndAbbrechenSchreibtNichts)
{
    const int32_t e = Zeichnungsbau::linie({100, 100}, {300, 200});
    const int8_t schritt = speicher.undoschritt;
    const auto vorher = Zeichnungsbau::zeichnung();
    struct
    {
        QString titel, x1, y1, x2, y2, laenge, winkel, einheit;
        bool z1sichtbar = true;
        int stift = -1, stil = -1;
        QStringList bereiche;
    } gesehen;
    picken({200, 150}, mit([&](TLinieninformation &d) {
               gesehen = {d.windowTitle(), d.x1->Text(), d.y1->Text(), d.x2->Text(), d.y2->Text(),
                          d.laenge->Text(), d.winkel->Text(), d.einheitenlabels.front()->text(),
                          d.z1->isVisibleTo(&d), d.StiftBox->currentIndex(), d.LinienStilBox->currentIndex(),
                          {}};
               for (QRadioButton *k : d.bereichsknoepfe)
                   gesehen.bereiche << k->text();
               EXPECT_EQ(global.infodialogaktiv, 1);
               EXPECT_EQ(d.eintrag, e);
               d.BitBtn2->click();
               return d.result();
           }));
    ASSERT_EQ(formen, QStringList{QStringLiteral("linieninformation")});
    EXPECT_EQ(gesehen.titel, QStringLiteral("Linieninformation"));
    EXPECT_DOUBLE_EQ(zahl(gesehen.x1), 10.0);
    EXPECT_DOUBLE_EQ(zahl(gesehen.y1), -10.0); // y upward
    EXPECT_DOUBLE_EQ(zahl(gesehen.x2), 30.0);
    EXPECT_DOUBLE_EQ(zahl(gesehen.y2), -20.0);
    EXPECT_DOUBLE_EQ(zahl(gesehen.laenge), 22.361);
    EXPECT_EQ(gesehen.winkel, QStringLiteral("333,43"));
    EXPECT_EQ(gesehen.einheit, QStringLiteral("cm"));
    EXPECT_FALSE(gesehen.z1sichtbar); // no heights: no Z fields
    EXPECT_EQ(gesehen.stift, 2);
    EXPECT_EQ(gesehen.stil, 0);
    // "die Gruppe" only for a line inside a group.
    EXPECT_EQ(gesehen.bereiche, (QStringList{"Nur die Linie", "die aktive Ebene", "die Zeichnung"}));

    // Cancel: nothing written, no undo step, the line deselected, the state idle.
    EXPECT_EQ(speicher.undoschritt, schritt);
    EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);
    EXPECT_EQ(auswahllesen(e), 0);
    EXPECT_EQ(global.infodialogaktiv, 0);
    EXPECT_EQ(global.mausstopp, 1);
}

TEST_F(Objektinfodialog, OkSchreibtDieGetipptenWerteInEinemSchritt)
{
    const int32_t e = Zeichnungsbau::linie({100, 100}, {300, 200});
    const int8_t schritt = speicher.undoschritt;
    const auto vorher = Zeichnungsbau::zeichnung();
    picken({200, 150}, mit([&](TLinieninformation &d) {
               d.x2->setText(QStringLiteral("50"));
               d.y2->setText(QStringLiteral("-5,5"));
               d.StiftBox->setCurrentIndex(4);
               d.LinienStilBox->setCurrentIndex(2);
               d.EbenenBox->setCurrentIndex(1);
               d.ComboBox1->setCurrentIndex(3);
               d.ComboBox2->setCurrentIndex(5);
               d.TrackBar1->setValue(1);
               d.farbefeldsetzen(0x00FF00);
               d.BitBtn1->click();
               return d.result();
           }));
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    linienpunktelesen(e, x1, y1, x2, y2);
    EXPECT_DOUBLE_EQ(x1, 100.0);
    EXPECT_DOUBLE_EQ(y1, 100.0);
    EXPECT_DOUBLE_EQ(x2, 500.0);
    EXPECT_DOUBLE_EQ(y2, 55.0);
    EXPECT_EQ(global.pfeilanfang, 3 + 0x60);
    EXPECT_EQ(global.pfeilende, 5 + 0x60);
    EXPECT_EQ(stiftlesen(e), 4);
    EXPECT_EQ(linienstillesen(e), 3);
    EXPECT_EQ(folielesen(e), 2);
    uint32_t farbe = 0;
    objektfarbelesen(e, farbe);
    EXPECT_EQ(farbe, 0x00FF00u);
    // The current attributes are back; one undo restores the line.
    EXPECT_EQ(global.stift, 2);
    EXPECT_EQ(global.linienstil, 1);
    EXPECT_EQ(global.farbe, 0x0000FFu);
    EXPECT_EQ(global.aktivefolie, 1);
    EXPECT_EQ(global.radiermodus, 0);
    undoausfuehren();
    EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);
}

TEST_F(Objektinfodialog, OkOhneAenderungNimmtEinenSchrittUndLoeschenLoeschtDieLinie)
{
    const int32_t e = Zeichnungsbau::linie({100, 100}, {300, 200});
    const auto vorher = Zeichnungsbau::zeichnung();
    const int8_t schritt = speicher.undoschritt;
    picken({200, 150}, mit([](TLinieninformation &d) {
               d.BitBtn1->click();
               return d.result();
           }));
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);

    picken({200, 150}, mit([](TLinieninformation &d) {
               EXPECT_EQ(d.SpeedButton2->toolTip(), QStringLiteral("Löschen"));
               d.SpeedButton2->click();
               return d.result();
           }));
    EXPECT_EQ(speicher.undoschritt, schritt + 2);
    EXPECT_FALSE(eintraglebt(e));
    undoausfuehren();
    EXPECT_TRUE(eintraglebt(e));
}

// A pen beyond the list (a scale-true pen, or one from 128 on) is shown by
// its number and kept by an OK that changes nothing else.
TEST_F(Objektinfodialog, OkBehaeltStifteJenseitsDerListe)
{
    for (const int stift : {110, 150}) {
        SCOPED_TRACE(stift);
        speicher = TObjektspeicher{};
        undozuruecksetzen();
        undoschrittanlegen();
        global.stift = static_cast<int8_t>(static_cast<uint8_t>(stift));
        Zeichnungsbau::linie({100, 100}, {300, 200});
        global.stift = 2;
        picken({200, 150}, mit([stift](TLinieninformation &d) {
                   EXPECT_TRUE(d.StiftBox->currentText().startsWith(QStringLiteral("Stift %1   ").arg(stift)));
                   d.BitBtn1->click();
                   return d.result();
               }));
        int32_t lebend = 0;
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            if (eintraglebt(i))
                lebend = i;
        ASSERT_NE(lebend, 0);
        EXPECT_EQ(static_cast<uint8_t>(stiftlesen(lebend)), stift);
        EXPECT_EQ(global.stift, 2);
    }
}

TEST_F(Objektinfodialog, OkLoeschtDieAlteLinieVomBildUndZeichnetDieNeue)
{
    Zeichnungsbau::linie({100, 100}, {300, 100});
    const QImage &bild = fenster->ansicht().Zeichenflaeche->bildschirmbild;
    picken({200, 100}, mit([&](TLinieninformation &d) {
               d.y1->setText(QStringLiteral("-30"));
               d.y2->setText(QStringLiteral("-30"));
               d.BitBtn1->click();
               return d.result();
           }));
    // The opener's closing redraw would hide a trace: look right after OK.
    EXPECT_EQ(bild.pixel(200, 100), qRgb(255, 255, 255));
    EXPECT_NE(bild.pixel(200, 300), qRgb(255, 255, 255));
}

// Length and angle typed with a scope apply to the whole drawing: the line
// keeps its start point, the drawing doubles about the user origin.
TEST_F(Objektinfodialog, BereichZeichnungSkaliertUmDenNullpunkt)
{
    const int32_t e = Zeichnungsbau::linie({100, 100}, {200, 100});
    const int32_t andere = Zeichnungsbau::linie({300, 300}, {400, 300});
    picken({150, 100}, mit([&](TLinieninformation &d) {
               d.laenge->setText(QStringLiteral("20"));
               d.bereichsknoepfe[2]->setChecked(true);
               d.BitBtn1->click();
               return d.result();
           }));
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    linienpunktelesen(e, x1, y1, x2, y2);
    EXPECT_NEAR(x1, 100, 1e-9);
    EXPECT_NEAR(y1, 100, 1e-9);
    EXPECT_NEAR(x2, 300, 1e-9);
    EXPECT_NEAR(y2, 100, 1e-9);
    // The snapshot put a copy of the line before the other one: find it alive.
    const std::vector<int32_t> lebend = lebende();
    ASSERT_EQ(lebend.size(), 2u);
    ASSERT_EQ(lebend.front(), e);
    (void)andere;
    linienpunktelesen(lebend.back(), x1, y1, x2, y2);
    // Scaled by 2 about (0, 0), then moved by (-100, -100).
    EXPECT_NEAR(x1, 500, 1e-9);
    EXPECT_NEAR(y1, 500, 1e-9);
    EXPECT_NEAR(x2, 700, 1e-9);
}

// A line picked inside a group (the inner pick) offers the group as scope;
// a doubled length then scales only the group's members.
TEST_F(Objektinfodialog, BereichGruppeNurFuerLinienInEinerGruppe)
{
    const int32_t draussen = Zeichnungsbau::linie({100, 400}, {200, 400});
    Zeichnungsbau::gruppenanfang(QStringLiteral("Gruppe"));
    const int32_t e = Zeichnungsbau::linie({100, 100}, {200, 100});
    Zeichnungsbau::linie({100, 200}, {200, 200});
    Zeichnungsbau::gruppenende();
    global.gruppeninnenwahl = 1;
    QStringList bereiche;
    picken({150, 100}, mit([&](TLinieninformation &d) {
               for (QRadioButton *k : d.bereichsknoepfe)
                   bereiche << k->text();
               d.laenge->setText(QStringLiteral("20"));
               d.bereichsknoepfe.back()->setChecked(true);
               d.BitBtn1->click();
               return d.result();
           }));
    global.gruppeninnenwahl = 0;
    ASSERT_EQ(bereiche.size(), 4);
    EXPECT_EQ(bereiche.back(), QStringLiteral("die Gruppe"));
    std::vector<Strecke> linien;
    for (int32_t i : lebende())
        if (objekttyplesen(i) == 1)
            linien.push_back(Zeichnungsbau::strecke(i));
    ASSERT_EQ(linien.size(), 3u);
    EXPECT_EQ(linien[0].b.x, 200); // outside the group: unchanged
    EXPECT_EQ(linien[1].a.x, 100); // the picked line keeps its start
    EXPECT_EQ(linien[1].b.x, 300);
    EXPECT_EQ(linien[2].a.y, 300); // its neighbour scaled by 2 about the origin, moved by -100
    (void)draussen;
    (void)e;
}

TEST_F(Objektinfodialog, HilfslinieZeigtIhreArtUndBehaeltIhreEnden)
{
    struct Fall
    {
        int16_t stil;
        bool gerade;
        int position;
    };
    int y = 300;
    for (const Fall fall : {Fall{53, false, 2}, Fall{64, true, 3}}) {
        SCOPED_TRACE(fall.stil);
        global.linienstil = fall.stil;
        y += 100;
        const int32_t e = Zeichnungsbau::linie({100, double(y)}, {300, double(y)});
        pfeilesetzen(e, 2, 3);
        bool gerade = !fall.gerade, stiftsichtbar = true;
        int position = -1;
        QString titel;
        picken({200, y}, mit([&](TLinieninformation &d) {
                   titel = d.windowTitle();
                   gerade = d.Hilfsgerade->isChecked();
                   position = d.LinienStilBox->currentIndex();
                   stiftsichtbar = d.StiftBox->isVisibleTo(&d);
                   EXPECT_EQ(global.hilfsobjektinfo, 1);
                   d.Hilfsgerade->setChecked(!fall.gerade);
                   d.Hilfstrecke->setChecked(fall.gerade);
                   d.BitBtn1->click();
                   return d.result();
               }));
        EXPECT_EQ(titel, QStringLiteral("Hilfslinieninformation"));
        EXPECT_EQ(gerade, fall.gerade);
        EXPECT_EQ(position, fall.position);
        EXPECT_FALSE(stiftsichtbar);
        EXPECT_EQ(global.hilfsobjektinfo, 0);
        // The other kind of the same type; the end codes unchanged.
        EXPECT_EQ(linienstillesen(e), fall.gerade ? fall.stil - 10 : fall.stil + 10);
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        linienpunktelesen(e, x1, y1, x2, y2);
        EXPECT_EQ(global.pfeilanfang, 2);
        EXPECT_EQ(global.pfeilende, 3);
    }
}

TEST_F(Objektinfodialog, LinienendenTragenIhreGroesseImAnfangscode)
{
    struct Fall
    {
        uint8_t code;
        int groesse;
    };
    for (const Fall f : {Fall{0x05, 0}, Fall{0x25, -2}, Fall{0x45, -1}, Fall{0x65, 1}, Fall{0x85, 2}}) {
        EXPECT_EQ(linienendengroesse(f.code), f.groesse) << int(f.code);
        EXPECT_EQ(linienendenversatz(f.groesse) + 5, f.code);
    }
    const int32_t e = Zeichnungsbau::linie({100, 100}, {300, 100});
    pfeilesetzen(e, 0x65, 0x67);
    int groesse = 0, anfang = -1, ende = -1;
    picken({200, 100}, mit([&](TLinieninformation &d) {
               groesse = d.TrackBar1->value();
               anfang = d.ComboBox1->currentIndex();
               ende = d.ComboBox2->currentIndex();
               return int(QDialog::Rejected);
           }));
    EXPECT_EQ(groesse, 1);
    EXPECT_EQ(anfang, 5);
    EXPECT_EQ(ende, 7);
}

TEST_F(Objektinfodialog, SystemlinieZeigtIhreDickeUndFindetIhrenStift)
{
    global.planteilnamen[1] = QStringLiteral("AK-System");
    global.stiftbreiten[120] = 240.0;
    global.stift = 120;
    const int32_t e = Zeichnungsbau::linie({100, 100}, {300, 100});
    global.stift = 2;
    QString dicke, einheit;
    picken({200, 100}, mit([&](TLinieninformation &d) {
               dicke = d.Edit1->text();
               einheit = d.DickeEinheit->text();
               EXPECT_FALSE(d.StiftBox->isVisibleTo(&d));
               d.Edit1->setText(QStringLiteral("30"));
               d.BitBtn1->click();
               return d.result();
           }));
    EXPECT_EQ(zahl(dicke), 24.0);
    EXPECT_EQ(einheit, QStringLiteral("cm"));
    // No pen of 300 mm yet: the first unused one from 101 takes the width.
    EXPECT_EQ(stiftlesen(e), 101);
    EXPECT_DOUBLE_EQ(global.stiftbreiten[101], 300.0);
}

// The fields follow each other: a typed angle gives the end point from the
// start, the length and the angle (y upward); leaving a coordinate gives
// length and angle; the swap exchanges the points exactly.
TEST_F(Objektinfodialog, FelderRechnenLaengeWinkelUndEndpunkt)
{
    TLinieninformation d(fenster.get());
    d.x1->setText(QStringLiteral("10"));
    d.y1->setText(QStringLiteral("-10"));
    d.laenge->setText(QStringLiteral("20"));
    d.winkel->setText(QStringLiteral("90"));
    d.winkelExit();
    EXPECT_NEAR(zahl(d.x2->Text()), 10.0, 1e-9);
    EXPECT_NEAR(zahl(d.y2->Text()), 10.0, 1e-9);

    d.x2->setText(QStringLiteral("40"));
    d.y2->setText(QStringLiteral("-10"));
    d.koordinatenExit(d.x2);
    EXPECT_DOUBLE_EQ(zahl(d.laenge->Text()), 30.0);
    EXPECT_DOUBLE_EQ(zahl(d.winkel->Text()), 0.0);

    d.x1->setText(QStringLiteral("1,23456"));
    d.SpeedButton1Click();
    EXPECT_EQ(d.x1->Text(), QStringLiteral("40"));
    EXPECT_EQ(d.x2->Text(), QStringLiteral("1,23456"));
    EXPECT_EQ(d.winkel->Text(), QStringLiteral("180"));
    EXPECT_DOUBLE_EQ(zahl(d.laenge->Text()), 30.0); // unchanged
}

// The end point needs start, length and angle: the message names the text
// that is no number, whichever field holds it, and the end point stays.
TEST_F(Objektinfodialog, EndpunktMeldetDasFeldOhneZahl)
{
    TLinieninformation d(fenster.get());
    d.x2->setText(QStringLiteral("5"));
    d.y2->setText(QStringLiteral("6"));
    d.x1->setText(QStringLiteral("abc"));
    d.y1->setText(QStringLiteral("0"));
    d.laenge->setText(QStringLiteral("20"));
    d.winkel->setText(QStringLiteral("90"));
    Meldungsskript meldungen;
    d.winkelExit();
    EXPECT_EQ(meldungen.texte(), QStringList{QStringLiteral("'abc' ist kein gültiger Gleitkommawert")});
    EXPECT_EQ(d.x2->Text(), QStringLiteral("5"));
    EXPECT_EQ(d.y2->Text(), QStringLiteral("6"));
}

// --- The marker dialog ------------------------------------------------------------------

TEST_F(Objektinfodialog, MarkerdialogNachArtDesMarkers)
{
    struct Fall
    {
        uint8_t anfang, ende;
        int16_t stil;
        const char *titel;
        int knopf; // index of the button that is down
        bool stiftsichtbar;
    };
    const Fall faelle[] = {
        {23, 24, 1, "Markerinformation", 3, true},
        {25, 33, 1, "Auflagerinformation", 12, true},
        {21, 22, 51, "Hilfsmarkerinformation", 1, false},
    };
    double x = 100;
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.titel);
        global.linienstil = fall.stil;
        x += 150;
        const int32_t e = Zeichnungsbau::linie({x, 300}, {x, 300});
        pfeilesetzen(e, fall.anfang, fall.ende);
        QString titel;
        int unten = -1, groesse = 9;
        bool stiftsichtbar = false;
        picken({int(x), 300}, [&](QDialog &dialog) {
            auto &d = dynamic_cast<TMarkerpunkte &>(dialog);
            titel = d.windowTitle();
            for (std::size_t i = 0; i < d.typknoepfe.size(); ++i)
                if (d.typknoepfe[i]->isChecked())
                    unten = int(i);
            groesse = d.TrackBar1->value();
            stiftsichtbar = d.StiftBox->isVisibleTo(&d);
            d.StiftBox->setCurrentIndex(6);
            d.TrackBar1->setValue(2);
            d.X1->setText(zahlzutext((x + 50) / 10));
            d.farbefeldsetzen(0x123456);
            d.BitBtn1->click();
            return d.result();
        });
        EXPECT_EQ(titel, QString::fromUtf8(fall.titel));
        EXPECT_EQ(unten, fall.knopf);
        EXPECT_EQ(groesse, fall.anfang - 23);
        EXPECT_EQ(stiftsichtbar, fall.stiftsichtbar);
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        linienpunktelesen(e, x1, y1, x2, y2);
        EXPECT_DOUBLE_EQ(x1, x + 50); // both ends at the typed point
        EXPECT_DOUBLE_EQ(x2, x + 50);
        EXPECT_DOUBLE_EQ(y2, 300.0);
        EXPECT_EQ(global.pfeilanfang, 25);
        EXPECT_EQ(global.pfeilende, fall.ende);
        // An auxiliary marker keeps its pen but takes the colour.
        EXPECT_EQ(stiftlesen(e), fall.stiftsichtbar ? 6 : 2);
        uint32_t farbe = 0;
        objektfarbelesen(e, farbe);
        EXPECT_EQ(farbe, 0x123456u);
        EXPECT_EQ(attributzugriff.hilfslinienfaerbbar, 0);
    }
}

TEST_F(Objektinfodialog, MarkerpunkteAendertNurAusgewaehlteMarker)
{
    const int32_t marker = Zeichnungsbau::linie({100, 100}, {100, 100});
    pfeilesetzen(marker, 22, 24);
    global.linienstil = 51;
    const int32_t hilfsmarker = Zeichnungsbau::linie({200, 100}, {200, 100});
    pfeilesetzen(hilfsmarker, 23, 26);
    global.linienstil = 1;
    const int32_t auflager = Zeichnungsbau::linie({300, 100}, {300, 100});
    pfeilesetzen(auflager, 23, 33);
    const int32_t linie = Zeichnungsbau::linie({100, 200}, {300, 200});
    pfeilesetzen(linie, 2, 3);
    for (int32_t e : {marker, hilfsmarker, auflager, linie})
        auswahlsetzen(e, 1);
    speicher.auswahlvorhanden = 1;
    const int8_t schritt = speicher.undoschritt;

    // Nothing chosen: nothing changes and no step is taken.
    {
        Formskript skript{Formskript::klicken(QStringLiteral("BitBtn1"))};
        Marker1Click();
    }
    EXPECT_EQ(speicher.undoschritt, schritt);

    // Only a colour: every marker point takes it, auxiliary markers too;
    // sizes and types stay; the plain line is left alone.
    {
        Formskript skript{[](QDialog &dialog) {
            auto &d = dynamic_cast<TMarkerpunkte &>(dialog);
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Markerpunkte"));
            EXPECT_FALSE(d.Koordinaten->isVisibleTo(&d));
            d.farbefeldsetzen(0x00FF00);
            d.BitBtn1->click();
            return d.result();
        }};
        Marker1Click();
    }
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    struct Soll
    {
        int32_t eintrag;
        uint8_t anfang, ende;
        uint32_t farbe;
    };
    for (const Soll s : {Soll{marker, 22, 24, 0x00FF00}, Soll{hilfsmarker, 23, 26, 0x00FF00},
                         Soll{linie, 2, 3, 0x0000FF}}) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        linienpunktelesen(s.eintrag, x1, y1, x2, y2);
        EXPECT_EQ(global.pfeilanfang, s.anfang) << s.eintrag;
        EXPECT_EQ(global.pfeilende, s.ende) << s.eintrag;
        uint32_t farbe = 0;
        objektfarbelesen(s.eintrag, farbe);
        EXPECT_EQ(farbe, s.farbe) << s.eintrag;
    }
    // The bearing's start code is a marker's: it is changed like one.
    uint32_t farbe = 0;
    objektfarbelesen(auflager, farbe);
    EXPECT_EQ(farbe, 0x00FF00u);
}

// "&Hilfe" shows the topic of the dialog's variant.
TEST_F(Objektinfodialog, HilfeNachDialogart)
{
    const int32_t e = Zeichnungsbau::linie({100, 100}, {300, 100});
    struct Fall
    {
        uint8_t anfang, ende;
        int16_t stil;
        int thema;
    };
    Hilfeaufzeichnung hilfe;
    const auto hilfeklicken = [](QDialog &d) {
        d.findChild<QPushButton *>(QStringLiteral("BitBtn3"))->click();
        return int(QDialog::Rejected);
    };
    for (const Fall f : {Fall{0, 0, 1, 516}, Fall{0, 0, 55, 537}, Fall{23, 24, 1, 550}, Fall{23, 31, 1, 551},
                         Fall{23, 24, 51, 551}}) {
        pfeilesetzen(e, f.anfang, f.ende);
        recordlesen<tliniendaten>(e)->linienstil = f.stil;
        Formskript skript{hilfeklicken};
        global.gewaehltesobjekt = e;
        Information1Click();
    }
    {
        Formskript skript{hilfeklicken};
        Marker1Click(); // the change mode
    }
    EXPECT_EQ(hilfe.nummern(), (std::vector<int>{516, 537, 550, 551, 551, 548}));
}

// --- Routing -------------------------------------------------------------------------------

// Openers that only note what they were asked to open.
struct Oeffnerprotokoll
{
    static std::vector<std::pair<int32_t, Objektinfo>> &gezeigt()
    {
        static std::vector<std::pair<int32_t, Objektinfo>> liste;
        return liste;
    }
    template <Objektinfo A> static void notieren() { gezeigt().push_back({global.gewaehltesobjekt, A}); }

    std::vector<Infooeffner> alt;
    Oeffnerprotokoll()
    {
        gezeigt().clear();
        anmelden<Objektinfo::linie, Objektinfo::marker, Objektinfo::hilfslinie, Objektinfo::bogen,
                 Objektinfo::hilfsbogen, Objektinfo::bezier, Objektinfo::polygon, Objektinfo::verlauf,
                 Objektinfo::text, Objektinfo::kommentar, Objektinfo::vermassung, Objektinfo::gruppe,
                 Objektinfo::metafile, Objektinfo::bitmap>();
    }
    ~Oeffnerprotokoll()
    {
        for (std::size_t i = 0; i < alt.size(); ++i)
            infooeffneranmelden(Objektinfo(i), alt[i]);
    }
    template <Objektinfo... A> void anmelden()
    {
        ((alt.push_back(infooeffnerlesen(A)), infooeffneranmelden(A, &notieren<A>)), ...);
    }
};

TEST_F(Objektinfodialog, PickUndKontextmenueLeitenNachObjektart)
{
    Oeffnerprotokoll protokoll;
    struct Fall
    {
        const char *was;
        QPoint punkt;
        std::function<int32_t()> bauen;
        std::optional<Objektinfo> pick, kontext;
    };
    const auto linie = [](uint8_t anfang, uint8_t ende, int16_t stil, uint8_t typ) {
        return [=] {
            global.linienstil = stil;
            const int32_t e = Zeichnungsbau::linie({100, 300}, {300, 300});
            global.linienstil = 1;
            pfeilesetzen(e, anfang, ende);
            objekttypsetzen(e, typ);
            return e;
        };
    };
    const Fall faelle[] = {
        {"Linie", {200, 300}, linie(0, 0, 1, 1), Objektinfo::linie, Objektinfo::linie},
        {"Hilfslinie", {200, 300}, linie(0, 0, 55, 1), Objektinfo::hilfslinie, Objektinfo::hilfslinie},
        {"Marker", {200, 300}, linie(23, 24, 1, 1), Objektinfo::marker, Objektinfo::marker},
        // Start codes 30..35 are markers only for the pick.
        {"Marker 30", {200, 300}, linie(30, 24, 1, 1), Objektinfo::marker, Objektinfo::linie},
        // Wall outlines: the pick routes them, the context menu does not.
        {"Wandlinie", {200, 300}, linie(0, 0, 1, 12), Objektinfo::linie, std::nullopt},
        {"Kreis", {250, 300}, [] { return Zeichnungsbau::kreis({200, 300}, 50); }, Objektinfo::bogen,
         Objektinfo::bogen},
        // Auxiliary arcs: the context menu always opens the plain arc dialog.
        {"Hilfskreis", {250, 300},
         [] {
             global.linienstil = 52;
             const int32_t e = Zeichnungsbau::kreis({200, 300}, 50);
             global.linienstil = 1;
             return e;
         },
         Objektinfo::hilfsbogen, Objektinfo::bogen},
        {"Polygon", {200, 300}, [] { return Zeichnungsbau::polygon({{100, 300}, {300, 300}, {300, 400}}); },
         Objektinfo::polygon, Objektinfo::polygon},
        {"Bezier", {200, 300}, [] { return Zeichnungsbau::bezier({100, 300}, {150, 300}, {250, 300}, {300, 300}); },
         Objektinfo::bezier, Objektinfo::bezier},
    };
    QAction *information = fenster->findChild<QMenu *>(QStringLiteral("Kontextmenu"))
                               ->findChild<QAction *>(QStringLiteral("Information1"));
    ASSERT_NE(information, nullptr);
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.was);
        const int32_t e = fall.bauen();
        picken(fall.punkt, Formskript::ergebnis(QDialog::Rejected));
        std::vector<std::pair<int32_t, Objektinfo>> soll;
        if (fall.pick)
            soll.push_back({e, *fall.pick});
        EXPECT_EQ(Oeffnerprotokoll::gezeigt(), soll);
        Oeffnerprotokoll::gezeigt().clear();

        global.gewaehltesobjekt = e;
        information->setEnabled(true);
        information->trigger();
        soll.clear();
        if (fall.kontext)
            soll.push_back({e, *fall.kontext});
        EXPECT_EQ(Oeffnerprotokoll::gezeigt(), soll);
        Oeffnerprotokoll::gezeigt().clear();
        auswahlleeren();
        erstellschrittsetzen(e, 0); // gone for the next case
    }
    // Nothing picked: "Information..." opens nothing.
    global.gewaehltesobjekt = 0;
    information->trigger();
    EXPECT_TRUE(Oeffnerprotokoll::gezeigt().empty());
}

// The real openers behind the routing: the line, auxiliary line and marker
// kinds open their dialogs; texts and comments have their opener too.
TEST_F(Objektinfodialog, DieEigenenArtenOeffnenIhreDialoge)
{
    const auto e = Zeichnungsbau::linie({100, 100}, {300, 100});
    struct Fall
    {
        uint8_t anfang;
        int16_t stil;
        const char *titel;
    };
    for (const Fall f : {Fall{0, 1, "Linieninformation"}, Fall{0, 57, "Hilfslinieninformation"},
                         Fall{22, 1, "Markerinformation"}}) {
        pfeilesetzen(e, f.anfang, 24);
        recordlesen<tliniendaten>(e)->linienstil = f.stil;
        QString titel;
        Formskript skript{[&](QDialog &d) {
            titel = d.windowTitle();
            return int(QDialog::Rejected);
        }};
        global.gewaehltesobjekt = e;
        Information1Click();
        EXPECT_EQ(titel, QString::fromUtf8(f.titel));
    }
    // Texts and comments open in the flow-text editor (the text tools' tests).
    EXPECT_NE(infooeffnerlesen(Objektinfo::text), nullptr);
    EXPECT_NE(infooeffnerlesen(Objektinfo::kommentar), nullptr);
}

// --- On-demand form and the opener's steps ------------------------------------------------------

TEST_F(Objektinfodialog, EinZweitesBedarfsformularGibtDasErsteFrei)
{
    Zeichnungsbau::linie({100, 100}, {300, 100});
    QPointer<QWidget> erstes;
    picken({200, 100}, [&](QDialog &d) {
        erstes = &d;
        return int(QDialog::Rejected);
    });
    ASSERT_FALSE(erstes.isNull()); // the opener never frees its dialog
    EXPECT_EQ(fenster->bedarfsformular(), erstes.data());
    QPointer<QWidget> zweites;
    picken({200, 100}, [&](QDialog &d) {
        zweites = &d;
        return int(QDialog::Rejected);
    });
    EXPECT_TRUE(erstes.isNull()); // reopening makes a fresh form
    ASSERT_FALSE(zweites.isNull());
    ASSERT_TRUE(fenster->formularbereitstellen(QStringLiteral("Eigenschaftendialog")));
    EXPECT_TRUE(zweites.isNull());
}

class Mauszaehler : public QWidget
{
public:
    using QWidget::QWidget;
    int druecke = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++druecke; }
};

TEST_F(Objektinfodialog, MausnachrichtVerwerfenNimmtNurEineAnstehende)
{
    auto *ziel = new Mauszaehler(fenster.get());
    ziel->setGeometry(0, 0, 20, 20);
    ziel->show();
    mausnachrichtverwerfen();
    QTest::mousePress(ziel, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mousePress(ziel, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(ziel->druecke, 1); // the first one was dropped, the second came through
    // Nothing pending: once the loop has turned, nothing is dropped any more.
    mausnachrichtverwerfen();
    QCoreApplication::processEvents();
    QTest::mousePress(ziel, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(ziel->druecke, 2);
    delete ziel;
}

TEST_F(Objektinfodialog, RadiermodusZeichnetWeiss)
{
    const int32_t e = Zeichnungsbau::linie({100, 100}, {300, 100});
    neuzeichnen();
    const QImage &bild = fenster->ansicht().Zeichenflaeche->bildschirmbild;
    ASSERT_NE(bild.pixel(200, 100), qRgb(255, 255, 255));
    global.radiermodus = 1;
    fenster->ansicht().objektzeichnen(e);
    global.radiermodus = 0;
    EXPECT_EQ(bild.pixel(200, 100), qRgb(255, 255, 255));
    fenster->ansicht().objektzeichnen(e);
    EXPECT_NE(bild.pixel(200, 100), qRgb(255, 255, 255));
}

} // namespace linieninfo_test
