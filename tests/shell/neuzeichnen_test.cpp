// The drawing surface of the real main window: the full redraw with its
// partial variant, the selection overlays drawn and erased pixel for pixel
// with and without double buffering, the single-object drawing and the
// blinking, the paint handler with its repaint timer and guards, the layout
// view's sheet, and a golden image of a plan in the layout view.
#include <QImage>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "files/plandatei.h"
#include "files/werkzeugeinstellungen.h"
#include "gemeinsam/vergleichsbild.h"
#include "gemeinsam/zeichnungsbau.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/konstruktion/kurvenpunkte.h"
#include "kernel/konstruktion/trimmen.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/dateiwahl.h"
#include "platform/uhr.h"
#include "render/bildaufbau.h"
#include "shell/ansicht/auswahlrahmen.h"
#include "shell/dateien/neuezeichnung.h"
#include "shell/fenster/fenster.h"
#include "shell/ansicht/flaechenzustand.h"
#include "shell/fenster/shellzustand.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "startumgebung.h"

namespace neuzeichnen_test {

constexpr int flaechenbreite = 240;
constexpr int flaechenhoehe = 180;
constexpr QRgb weiss = 0xFFFFFFFF;
constexpr QRgb schwarz = 0xFF000000;

class Neuzeichnen : public Gemeinsamesfenster
{
protected:
    void SetUp() override
    {
        Gemeinsamesfenster::SetUp();
        fenster->ansicht().Zeichenflaeche->setFixedSize(flaechenbreite, flaechenhoehe);
        fenster->show();
        QApplication::processEvents();
        ASSERT_EQ(fenster->ansicht().Zeichenflaeche->size(), QSize(flaechenbreite, flaechenhoehe));
        // Window pixels are drawing units; layer 1, sub-layer 1 active.
        speicher.undoschritt = 1;
        global.zoomfaktor = 1.0;
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
        speicher.ursprungx = 0;
        speicher.ursprungy = 0;
        global.layoutansicht = 0;
        flaeche.schnellerrefresh = 1;
        // The cursor aids drawn over the picture have tests of their own.
        ohnezeichenhilfen();
    }

    QImage bildschirm() const
    {
        return fenster->ansicht().Zeichenflaeche->bildschirmbild.copy(0, 0, flaechenbreite, flaechenhoehe);
    }
    QImage puffer() const { return fenster->ansicht().hintergrundbild.copy(0, 0, flaechenbreite, flaechenhoehe); }
    QRgb pixel(int x, int y) const { return fenster->ansicht().Zeichenflaeche->bildschirmbild.pixel(x, y); }

    // A rendered picture leaves its scale in bildaufbau.bildmassstab: a value
    // no render gives shows whether the renderer ran.
    static void renderermarkieren() { bildaufbau.bildmassstab = -1.0; }
    static bool gerendert() { return bildaufbau.bildmassstab != -1.0; }

    static void auswahlsetzen(double x1, double y1, double x2, double y2)
    {
        speicher.auswahlvorhanden = 1;
        global.auswahlxmin = x1;
        global.auswahlymin = y1;
        global.auswahlxmax = x2;
        global.auswahlymax = y2;
    }
};

// --- The full redraw -----------------------------------------------------------

TEST_F(Neuzeichnen, VolleNeuzeichnungZeigtDieZeichnungInPufferUndFlaeche)
{
    for (const uint8_t doppelt : {1, 0}) {
        SCOPED_TRACE(doppelt);
        flaeche.schnellerrefresh = doppelt;
        global.funktion = 0;
        speicher.objektanzahl = 0;
        Zeichnungsbau::linie({20, 40}, {200, 40});
        fenster->ansicht().Figurzeichnen();
        EXPECT_EQ(pixel(100, 40), schwarz);
        EXPECT_EQ(pixel(100, 60), weiss);
        // The one-pixel black border of the surface.
        EXPECT_EQ(pixel(0, 90), schwarz);
        EXPECT_EQ(pixel(flaechenbreite - 1, 90), schwarz);
        if (doppelt == 1)
            EXPECT_EQ(bildschirm(), puffer());
        EXPECT_EQ(flaeche.bildbereich, (Pixelrechteck{0, 0, flaechenbreite, flaechenhoehe}));
        EXPECT_EQ(flaeche.letztebildbreite, flaechenbreite);
        EXPECT_EQ(flaeche.letztebildhoehe, flaechenhoehe);
        EXPECT_EQ(global.teilbild, 0);
        EXPECT_EQ(objektfarben.hauptfensterzeichnet, 0);
    }
}

TEST_F(Neuzeichnen, LeereZeichnungRuftDenRendererNichtAuf)
{
    renderermarkieren();
    fenster->ansicht().Figurzeichnen();
    EXPECT_FALSE(gerendert());
    // The clip box of the whole back buffer, widened by 40.
    const QSize p = fenster->ansicht().hintergrundbild.size();
    EXPECT_EQ(flaeche.bildbereich, (Pixelrechteck{-40, -40, p.width() + 40, p.height() + 40}));
    EXPECT_EQ(pixel(100, 100), weiss);

    Zeichnungsbau::linie({20, 40}, {200, 40});
    fenster->ansicht().Figurzeichnen();
    EXPECT_TRUE(gerendert());
}

TEST_F(Neuzeichnen, KeinAuswahlrahmenBeiImportAblageUndKnotenwerkzeug)
{
    Zeichnungsbau::linie({20, 40}, {200, 40});
    Zeichnungsbau::linie({20, 80}, {200, 80});
    struct Fall
    {
        const char *name;
        uint16_t funktion;
        uint8_t import;
        bool rahmen, zweitelinie;
    };
    const Fall faelle[] = {
        {"Pfeil", 100, 0, true, true},
        {"Import", 100, 1, false, false},
        {"Schraffur ablegen", 120, 0, false, true},
        {"Knotenwerkzeug", 701, 0, false, true},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        auswahlsetzen(20, 40, 200, 40);
        global.funktion = f.funktion;
        global.importaktiv = f.import;
        global.importanfang = 1; // only the entries before the import are drawn
        fenster->ansicht().Figurzeichnen();
        EXPECT_EQ(pixel(100, 40), schwarz);
        EXPECT_EQ(pixel(100, 80) == schwarz, f.zweitelinie);
        EXPECT_EQ(pixel(20 - 3, 40) != weiss, f.rahmen); // a side handle
    }
}

TEST_F(Neuzeichnen, OhneDoppelpufferWartetDasMakroImPuffer)
{
    fenster->ansicht().Figurzeichnen();
    const QImage vorher = bildschirm();
    flaeche.schnellerrefresh = 0;
    global.funktion = 39;
    Zeichnungsbau::linie({20, 40}, {200, 40});
    fenster->ansicht().Figurzeichnen();
    EXPECT_EQ(bildschirm(), vorher);
    EXPECT_EQ(fenster->ansicht().hintergrundbild.pixel(100, 40), schwarz);
}

TEST_F(Neuzeichnen, TeilbildBeschneidetAufDenBereichOderFaelltAufDieSichtZurueck)
{
    struct Fall
    {
        const char *name;
        uint8_t optimiert;
        Pixelrechteck bereich; // absolute pixels
        bool aussenneu;         // the new line shows outside the rectangle too
        Pixelrechteck danach;  // neuzeichenbereich afterwards (window pixels)
    };
    // The origin (100, 50) at zoom 2 is (50, 25) absolute pixels.
    const Fall faelle[] = {
        {"Teilbild", 1, {100, 75, 130, 105}, false, {30, 30, 100, 100}},
        {"nicht optimiert", 0, {100, 75, 130, 105}, true, {100, 75, 130, 105}},
        {"jenseits 32767", 1, {40000, 75, 40030, 105}, true, {}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        speicher.objektanzahl = 0;
        global.zoomfaktor = 2.0;
        speicher.ursprungx = 100;
        speicher.ursprungy = 50;
        fenster->ansicht().Figurzeichnen();
        const QImage vorher = bildschirm();
        // A horizontal line at window y 65 across the whole surface.
        Zeichnungsbau::linie({100, 180}, {600, 180});
        zeichenhilfeneinstellungen.bildaufbauoptimiert = f.optimiert;
        global.neuzeichenbereich = f.bereich;
        global.teilbild = 1;
        fenster->ansicht().Figurzeichnen();
        EXPECT_EQ(global.teilbild, 0);
        EXPECT_EQ(pixel(60, 65), schwarz);                        // inside
        EXPECT_EQ(pixel(200, 65) == schwarz, f.aussenneu);          // outside
        EXPECT_EQ(pixel(200, 100), vorher.pixel(200, 100));
        if (f.danach != Pixelrechteck{})
            EXPECT_EQ(global.neuzeichenbereich, f.danach);
        else
            EXPECT_EQ(global.neuzeichenbereich, flaeche.bildbereich);
        // The next redraw starts without the clip.
        speicher.objektanzahl = 0;
        Zeichnungsbau::linie({100, 200}, {600, 200});
        fenster->ansicht().Figurzeichnen();
        EXPECT_EQ(pixel(200, 75), schwarz);
    }
}

TEST_F(Neuzeichnen, ReferenzkreuzNachGanzerUndTeilneuzeichnungAufDerFlaeche)
{
    // The reference cross is drawn into the back buffer at the end of the
    // redraw; the surface shows the whole buffer with it afterwards, also
    // after a partial redraw, whose own copy covers only its rectangle.
    struct Fall
    {
        const char *name;
        uint8_t teilbild;
    };
    const Fall faelle[] = {{"ganz", 0}, {"Teilbild", 1}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        speicher.objektanzahl = 0;
        Zeichnungsbau::linie({20, 100}, {200, 100});
        zeichenhilfeneinstellungen.referenzpunktanzeigen = 0;
        fenster->ansicht().Figurzeichnen();
        ASSERT_EQ(pixel(37, 27), weiss);
        zeichenhilfeneinstellungen.referenzpunktanzeigen = 1;
        zeichenhilfeneinstellungen.referenzpunktfarbe = 3;
        zeichenhilfeneinstellungen.bildaufbauoptimiert = 1;
        global.cursorx = 40;
        global.cursory = 30;
        global.gummibandx = 5.0;
        global.neuzeichenbereich = {150, 80, 190, 120};
        global.teilbild = f.teilbild;
        fenster->ansicht().Figurzeichnen();
        EXPECT_EQ(fenster->ansicht().hintergrundbild.pixel(37, 27), schwarz);
        EXPECT_EQ(pixel(37, 27), schwarz);
        EXPECT_EQ(bildschirm(), puffer());
        EXPECT_EQ(global.gummibandx, -1.0);
        EXPECT_EQ(global.teilbild, 0);
    }
}

TEST_F(Neuzeichnen, PunktpufferUeberstehtDieNeuzeichnung)
{
    // A polygon makes the renderer use the point buffer as scratch.
    Zeichnungsbau::polygon({{10, 10}, {100, 10}, {100, 100}, {10, 100}});
    Zeichnungsbau::linie({20, 40}, {200, 40});
    for (const int32_t anzahl : {3, 32767, 32768}) {
        SCOPED_TRACE(anzahl);
        speicher.punktanzahl = anzahl;
        for (const int32_t i : {1, 2, anzahl, anzahl + 1}) {
            if (i > 32768)
                continue;
            speicher.punktex[i] = 1000.5 + i;
            speicher.punktey[i] = -7.25 * i;
        }
        kurvenmaler.vorschaumodus = 1;
        fenster->ansicht().Figurzeichnen();
        EXPECT_EQ(speicher.punktanzahl, anzahl);
        EXPECT_EQ(kurvenmaler.vorschaumodus, 1);
        for (const int32_t i : {1, 2, anzahl, anzahl + 1}) {
            if (i > 32768)
                continue;
            EXPECT_EQ(speicher.punktex[i], 1000.5 + i) << i;
            EXPECT_EQ(speicher.punktey[i], -7.25 * i) << i;
        }
    }
}

TEST_F(Neuzeichnen, BlattknoepfeUndBlattanzeige)
{
    auto *zurueck = new QToolButton(fenster.get());
    zurueck->setObjectName(QStringLiteral("SpeedButton63"));
    auto *vor = new QToolButton(fenster.get());
    vor->setObjectName(QStringLiteral("SpeedButton64"));
    struct Fall
    {
        int32_t blatt, anzahl;
        bool zurueck, vor;
    };
    for (const Fall f : {Fall{1, 1, false, false}, Fall{1, 3, false, true}, Fall{2, 3, true, true},
                         Fall{3, 3, true, false}}) {
        SCOPED_TRACE(f.blatt);
        global.aktuellesblatt = f.blatt;
        global.blattanzahl = f.anzahl;
        fenster->ansicht().Figurzeichnen();
        EXPECT_EQ(zurueck->isEnabled(), f.zurueck);
        EXPECT_EQ(vor->isEnabled(), f.vor);
    }
    global.blattnamen[3] = QStringLiteral("Grundriss");
    global.blattbreite = 420;
    global.blatthoehe = 297;
    fenster->ansicht().Figurzeichnen();
    auto *panel = fenster->findChild<QLabel *>(QStringLiteral("Panel24"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->text(), QStringLiteral("Grundriss  420*297 mm"));
}

TEST_F(Neuzeichnen, ZeitmessungZaehltMitDerMonotonenUhr)
{
    // Tick counts beyond the 32-bit range must not wrap into the result.
    Uhrskript uhr(int64_t(1) << 33);
    global.zeitmessung = 1;
    fenster->ansicht().Figurzeichnen();
    EXPECT_EQ(fenster->statusanzeige->text(), QStringLiteral("0 s"));
}

// --- Overlays ------------------------------------------------------------------

TEST_F(Neuzeichnen, UeberlagerungenStellenBeimLoeschenJedesPixelWiederHer)
{
    struct Fall
    {
        const char *name;
        void (*einrichten)();
    };
    const Fall faelle[] = {
        {"Rahmen",
         [] {
             global.rahmenaufgezogen = 0;
             global.ebeneverschieben = 0;
         }},
        {"aufgezogener Rahmen",
         [] {
             global.rahmenaufgezogen = 1;
             global.rahmenx1 = 150;
             global.rahmeny1 = 120;
             global.rahmenx2 = 30;
             global.rahmeny2 = 20;
         }},
        {"Ebene verschieben",
         [] {
             global.rahmenaufgezogen = 0;
             global.ebeneverschieben = 1;
         }},
    };
    Zeichnungsbau::linie({20, 40}, {200, 40});
    Zeichnungsbau::kreis({100, 90}, 30);
    for (const uint8_t doppelt : {1, 0})
        for (const Fall &f : faelle) {
            SCOPED_TRACE(f.name);
            SCOPED_TRACE(doppelt);
            flaeche.schnellerrefresh = doppelt;
            speicher.auswahlvorhanden = 0;
            global.rahmensichtbar = 0;
            fenster->ansicht().Figurzeichnen();
            const QImage leer = bildschirm();

            auswahlsetzen(40, 30, 160, 130);
            f.einrichten();
            global.griffpunktanzahl = 3;
            griffpunkte.x[1] = 40, griffpunkte.y[1] = 30;
            griffpunkte.x[2] = 160, griffpunkte.y[2] = 130;
            griffpunkte.x[3] = 40, griffpunkte.y[3] = 30;
            fenster->ansicht().rahmenzeichnen();
            const QImage mitrahmen = bildschirm();
            EXPECT_NE(mitrahmen, leer);
            fenster->ansicht().rahmenzeichnen(); // a second call leaves it shown once
            EXPECT_EQ(bildschirm(), mitrahmen);
            punktmarkenzeichnen();
            EXPECT_NE(bildschirm(), mitrahmen);
            EXPECT_EQ(global.markensichtbar, 1);
            punktmarkenloeschen();
            fenster->ansicht().rahmenloeschen();
            EXPECT_EQ(bildschirm(), leer);
            EXPECT_EQ(global.rahmengezeichnet, 0);
            if (doppelt == 1)
                EXPECT_EQ(puffer(), leer); // the overlays never enter the back buffer

            // The redraw draws frame and marks again; erasing restores the picture.
            global.rahmensichtbar = 1;
            fenster->ansicht().Figurzeichnen();
            EXPECT_EQ(global.rahmengezeichnet, 1);
            EXPECT_EQ(global.markensichtbar, 1);
            EXPECT_NE(bildschirm(), leer);
            punktmarkenloeschen();
            fenster->ansicht().rahmenloeschen();
            EXPECT_EQ(bildschirm(), leer);
            global.rahmensichtbar = 0;
        }
}

// --- Single objects and blinking ---------------------------------------------

TEST_F(Neuzeichnen, ObjektzeichnenZeichnetEinenEintragInDasZiel)
{
    fenster->ansicht().Figurzeichnen();
    const QImage leer = bildschirm();
    const int32_t linie = Zeichnungsbau::linie({20, 40}, {200, 40});

    // Into the back buffer only: the surface waits for the next copy.
    fenster->ansicht().objektzeichnen(linie, 0);
    EXPECT_EQ(bildschirm(), leer);
    EXPECT_EQ(fenster->ansicht().hintergrundbild.pixel(100, 40), schwarz);
    fenster->ansicht().objektzeichnen(linie, 1);
    EXPECT_EQ(pixel(100, 40), schwarz);
    EXPECT_EQ(global.gummibandx, -1.0);

    // White drawing erases it again.
    bildaufbau.blinkphase = 1;
    fenster->ansicht().objektzeichnen(linie);
    bildaufbau.blinkphase = 0;
    EXPECT_EQ(bildschirm(), leer);

    // In a macro's paint bracket nothing is drawn.
    bildaufbau.objektzeichnenaus = 1;
    fenster->ansicht().objektzeichnen(linie);
    EXPECT_EQ(bildschirm(), leer);
}

TEST_F(Neuzeichnen, BlinkenZeichntDieGewaehltenAufDieFlaeche)
{
    const int32_t a = Zeichnungsbau::linie({20, 40}, {200, 40});
    const int32_t b = Zeichnungsbau::linie({20, 80}, {200, 80});
    fenster->ansicht().Figurzeichnen();
    const QImage gezeigt = bildschirm();
    werkzeugeinstellungen.werkzeugblinken = 1;

    struct Fall
    {
        const char *name;
        uint16_t funktion;
        uint8_t mehrfach;
        bool averschwindet, bverschwindet;
    };
    const Fall faelle[] = {
        {"ein Objekt", 100, 0, true, false},
        {"zwei Objekte", 212, 0, true, true},
        {"Mehrfachtrimmen", 101, 1, true, true},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        global.funktion = f.funktion;
        global.gewaehltesobjekt = a;
        global.zweitesobjekt = f.funktion == 212 ? b : 0;
        trimmen.mehrfachtrimmen = f.mehrfach;
        trimmen.trimmlinien = {0.0, double(a), double(b)};
        trimmen.werkzeugauswahlanzahl = 2;
        // The tool that starts the blinking drops a stop request the reset left.
        global.blinkenbeenden = 0;
        fenster->ansicht().Timer5->start();
        flaeche.blinkphase = 0;
        fenster->ansicht().Timer5Timer();
        EXPECT_EQ(pixel(100, 40) == weiss, f.averschwindet);
        EXPECT_EQ(pixel(100, 80) == weiss, f.bverschwindet);
        EXPECT_EQ(fenster->ansicht().Timer5->interval(), 50);
        EXPECT_EQ(puffer(), gezeigt); // the back buffer keeps the objects
        EXPECT_EQ(flaeche.schnellerrefresh, 1);
        fenster->ansicht().Timer5Timer();
        EXPECT_EQ(bildschirm(), gezeigt);
        EXPECT_EQ(fenster->ansicht().Timer5->interval(), 350);
        global.blinkenbeenden = 1;
        fenster->ansicht().Timer5Timer();
        EXPECT_FALSE(fenster->ansicht().Timer5->isActive());
        EXPECT_EQ(global.blinkenbeenden, 0);
        EXPECT_EQ(bildschirm(), gezeigt);
    }
}

// --- Painting ------------------------------------------------------------------

TEST_F(Neuzeichnen, MalereignisRuftDenRendererNieWaehrendLadenOderZeichnen)
{
    Zeichnungsbau::linie({20, 40}, {200, 40});
    fenster->ansicht().Figurzeichnen();
    const QImage gezeigt = bildschirm();
    struct Fall
    {
        const char *name;
        uint8_t *schalter;
        bool zeichnenlaeuft; // also the redraw and the single-object drawing wait
    };
    const Fall faelle[] = {
        {"Datei wird geladen", &global.dateiladen, false},
        {"Hauptfenster zeichnet", &objektfarben.hauptfensterzeichnet, true},
        {"Renderer läuft", &attributzugriff.zeichenlauf, true},
    };
    for (const uint8_t doppelt : {1, 0})
        for (const Fall &f : faelle) {
            SCOPED_TRACE(f.name);
            SCOPED_TRACE(doppelt);
            flaeche.schnellerrefresh = doppelt;
            *f.schalter = 1;
            renderermarkieren();
            fenster->ansicht().ZeichenflaechePaint();
            fenster->ansicht().repainttimerTimer();
            if (f.zeichnenlaeuft) {
                fenster->ansicht().Figurzeichnen();
                fenster->ansicht().objektzeichnen(1);
            }
            *f.schalter = 0;
            EXPECT_FALSE(gerendert());
            EXPECT_FALSE(fenster->ansicht().repainttimer->isActive());
            EXPECT_EQ(bildschirm(), gezeigt);
        }
}

TEST_F(Neuzeichnen, MalereignisMitDoppelpufferKopiertNurDenPuffer)
{
    Zeichnungsbau::linie({20, 40}, {200, 40});
    auswahlsetzen(40, 30, 160, 130);
    fenster->ansicht().Figurzeichnen();
    const QImage gezeigt = bildschirm();
    // Something drawn over the surface without the window knowing.
    fenster->ansicht().Zeichenflaeche->bildschirmbild.fill(Qt::red);
    global.gummibandx = 10;

    // A paint the platform asks for: the repaint timer is armed, nothing rendered.
    QApplication::processEvents(); // the showing the redraw scheduled
    renderermarkieren();
    fenster->ansicht().Zeichenflaeche->repaint();
    EXPECT_TRUE(fenster->ansicht().repainttimer->isActive());
    EXPECT_EQ(global.gummibandx, -1.0);
    fenster->ansicht().repainttimerTimer();
    EXPECT_FALSE(fenster->ansicht().repainttimer->isActive());
    EXPECT_FALSE(gerendert());
    EXPECT_EQ(bildschirm(), gezeigt); // back buffer and selection frame

    // Grown beyond the last redraw: the timer redraws instead of copying.
    flaeche.letztebildbreite = flaechenbreite - 1;
    fenster->ansicht().repainttimerTimer();
    EXPECT_TRUE(gerendert());
    EXPECT_EQ(bildschirm(), gezeigt);
}

TEST_F(Neuzeichnen, LangsamerUndSchnellerRefreshImTestmenue)
{
    auto *eck = new QWidget(fenster.get());
    eck->setObjectName(QStringLiteral("Eckpanel"));
    QAction *langsam = fenster->befehl(QStringLiteral("LangsamerRefresh1"));
    QAction *schnell = fenster->befehl(QStringLiteral("SchnellerRefresh1"));
    ASSERT_NE(langsam, nullptr);
    ASSERT_NE(schnell, nullptr);
    EXPECT_EQ(langsam->text(), QStringLiteral("Langsamer Refresh"));
    EXPECT_EQ(schnell->text(), QStringLiteral("Schneller Refresh"));
    EXPECT_EQ(langsam->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+F6")));
    EXPECT_EQ(schnell->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+F5")));

    Zeichnungsbau::linie({20, 40}, {200, 40});
    langsam->trigger();
    EXPECT_EQ(flaeche.schnellerrefresh, 0);
    EXPECT_EQ(eck->palette().color(QPalette::Window), QColor(0, 0, 255));
    EXPECT_EQ(pixel(100, 40), schwarz);

    // Every paint now runs the full redraw, which puts a remembered crosshair back.
    global.gummibandx = 50;
    global.gummibandy = 60;
    renderermarkieren();
    fenster->ansicht().ZeichenflaechePaint();
    EXPECT_TRUE(gerendert());
    EXPECT_FALSE(fenster->ansicht().repainttimer->isActive());
    EXPECT_EQ(global.gummibandx, 50.0);
    fenster->ansicht().Figurzeichnen();
    EXPECT_EQ(global.gummibandx, -1.0);

    schnell->trigger();
    EXPECT_EQ(flaeche.schnellerrefresh, 1);
    EXPECT_EQ(eck->palette().color(QPalette::Window), fenster->palette().color(QPalette::Button));
}

// --- Layout view ---------------------------------------------------------------

TEST_F(Neuzeichnen, BlattUmgebungUndDruckraender)
{
    global.layoutansicht = 1;
    global.blattrandanzeigen = 0;
    global.blattx = 0;
    global.blatty = 0;
    global.blattbreite = 100;
    global.blatthoehe = 80;
    const QRgb grau = qRgb(232, 232, 232);
    struct Fall
    {
        const char *name;
        double zoom;
        int32_t ursprungx, ursprungy;
        QRgb mitte, aussen;
    };
    const Fall faelle[] = {
        {"Blatt in der Fläche", 0.5, -20, -20, weiss, grau},
        {"Blatt deckt die Fläche", 0.25, 5, 5, weiss, weiss},
        {"Blatt außerhalb", 0.5, 500, 500, grau, grau},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        global.zoomfaktor = f.zoom;
        speicher.ursprungx = f.ursprungx;
        speicher.ursprungy = f.ursprungy;
        global.ohnedruckrand = 0;
        fenster->ansicht().Figurzeichnen();
        EXPECT_EQ(pixel(120, 90), f.mitte);
        EXPECT_EQ(pixel(20, 20), f.aussen);
        EXPECT_EQ(pixel(flaechenbreite - 1, flaechenhoehe - 1), schwarz); // the surface's border
        EXPECT_EQ(global.ohnedruckrand, 1);
    }
    // Printer margins: grey bands inside the sheet.
    global.zoomfaktor = 0.5;
    speicher.ursprungx = -20;
    speicher.ursprungy = -20;
    global.druckrandlinks = 10;
    fenster->ansicht().Figurzeichnen();
    EXPECT_EQ(pixel(40 + 10, 90), grau);
    EXPECT_EQ(pixel(40 + 30, 90), weiss);
}

// A small plan written by the plan writer and opened through the file menu,
// shown at a fixed zoom in the layout view with sheet, margins and fold marks.
TEST_F(Neuzeichnen, GoldenesBildDesPlansImLayout)
{
    // An A3 landscape sheet: walls, a door swing, a diagonal.
    const std::vector<Strecke> waende = {{{60, 60}, {360, 60}},   {{360, 60}, {360, 240}}, {{360, 240}, {60, 240}},
                                        {{60, 240}, {60, 60}},    {{200, 60}, {200, 240}}, {{60, 150}, {150, 150}},
                                        {{220, 100}, {340, 220}}};
    for (const Strecke &s : waende)
        Zeichnungsbau::linie(s);
    Zeichnungsbau::bogen({150, 150}, 40, 40, 0.0f, 90.0f);
    Zeichnungsbau::kreis({280, 160}, 25);
    const QString plan = QDir(ordner.path()).filePath(QStringLiteral("Layout.ZEZ"));
    plandatei.speicherdateiname = plan;
    ASSERT_TRUE(pladateischreiben());
    neuezeichnunganlegen();
    {
        Dateiwahlskript dialog{{plan}};
        QAction *oeffnen = fenster->befehl(QStringLiteral("ffnen1"));
        ASSERT_NE(oeffnen, nullptr);
        oeffnen->trigger();
    }
    ASSERT_GT(speicher.objektanzahl, 8);

    global.layoutansicht = 1;
    global.blattrandanzeigen = 1;
    global.heftrand = 0;
    global.blattx = 0;
    global.blatty = 0;
    global.blattbreite = 420;
    global.blatthoehe = 297;
    global.druckrandlinks = global.druckrandrechts = global.druckrandoben = global.druckrandunten = 6;
    global.zoomfaktor = 2.0;
    speicher.ursprungx = -20;
    speicher.ursprungy = -30;
    speicher.auswahlvorhanden = 0;
    fenster->ansicht().Figurzeichnen();
    vergleichsbildpruefen(bildschirm(), QStringLiteral("layoutansicht_vorlage.png"));
}

} // namespace neuzeichnen_test
