// The canvas input of the real main window: which family routine a click,
// a pointer move, a right click, the tool start, the reset and the cancel
// reach, driven through recording stand-ins of the line and pointer
// families; the guards that refuse clicks; panning, the pointer's double
// click on a scripted clock, freehand strokes and the cursor-key scrolling.
#include <QImage>
#include <QAbstractSlider>
#include <QComboBox>
#include <QMouseEvent>
#include <QApplication>
#include <cstring>
#include <algorithm>
#include <QLabel>
#include <QDir>
#include <QProgressBar>
#include <QSlider>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "files/plandatei.h"
#include "files/zeichenhilfeneinstellungen.h"
#include "files/werkzeugeinstellungen.h"
#include "input/eingabezustand.h"
#include "input/makrowarten.h"
#include "input/werkzeugablauf.h"
#include "input/werkzeugfamilien.h"
#include "input/werkzeugoptionen.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/runden.h"
#include "platform/steuerelemente/fspinedit.h"
#include "platform/steuerelemente/rollbalken.h"
#include "platform/uhr.h"
#include "shell/dateien/dateizustand.h"
#include "shell/fenster/fenster.h"
#include "shell/werkzeuge/flaecheneingabe.h"
#include "shell/ansicht/flaechenzustand.h"
#include "shell/fenster/shellzustand.h"
#include "shell/startumgebung.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "shell/werkzeuge/werkzeugstart.h"
#include "tools/messzustand.h"
#include "gemeinsam/meldeprotokoll.h"
#include "gemeinsam/warten.h"

namespace flaecheneingabe_test {

using F = Werkzeugfamilie;

// What the stand-in families were called with, one line per call; the
// clicks also record the tool number and the cancel flag at that moment.
QStringList protokoll;

QString familienname(F familie)
{
    return familie == F::zeichen ? QStringLiteral("zeichen") : QStringLiteral("pfeil");
}

// A stand-in family with five steps that records every call.
class Aufzeichnung : public Werkzeugablauf
{
public:
    explicit Aufzeichnung(F familie) : Werkzeugablauf(5), name_(familienname(familie)) {}
    void punktsetzen(int schritt, int32_t x, int32_t y) override
    {
        protokoll << QStringLiteral("%1 punkt%2 %3,%4 f%5").arg(name_).arg(schritt).arg(x).arg(y).arg(global.funktion);
    }
    void schrittbewegen(int schritt, int32_t x, int32_t y) override
    {
        protokoll << QStringLiteral("%1 bewegen%2 %3,%4").arg(name_).arg(schritt).arg(x).arg(y);
    }
    void werkzeugbeenden() override
    {
        protokoll << QStringLiteral("%1 beenden abbruch%2").arg(name_).arg(global.abbruchlaeuft);
    }
    void vorschauloeschen() override { protokoll << QStringLiteral("%1 loeschen").arg(name_); }

private:
    QString name_;
};
Aufzeichnung zeichenaufzeichnung(F::zeichen);
Aufzeichnung pfeilaufzeichnung(F::pfeil);

void schrittsetzen(int schritt)
{
    uint8_t *flaggen[] = {&global.ersterpunkt, &global.zweiterpunkt, &global.dritterpunkt, &global.vierterpunkt,
                          &global.fuenfterpunkt};
    for (int i = 0; i < 5; ++i)
        *flaggen[i] = i + 1 == schritt;
}

class Flaecheneingabe : public Gemeinsamesfenster
{
protected:
    ::Flaecheneingabe::Mauszustand links{{}, Qt::LeftButton};

    void SetUp() override
    {
        Gemeinsamesfenster::SetUp();
        fenster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
        const QSize rand = fenster->size() - fenster->ansicht().Zeichenflaeche->size();
        fenster->resize(rand + QSize(800, 600));
        WARTE_GLEICH(fenster->ansicht().Zeichenflaeche->size(), QSize(800, 600), 5000);
        protokoll.clear();
        familienleeren();
        familieanmelden(F::zeichen, &zeichenaufzeichnung);
        familieanmelden(F::pfeil, &pfeilaufzeichnung);
        bereit();
    }
    void TearDown() override
    {
        familienleeren();
        Gemeinsamesfenster::TearDown();
    }
    // A window ready for clicks: active, a layer active, no tool state left.
    static void bereit()
    {
        shell.fensteraktiv = 1;
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
        global.zoomfaktor = 1.0;
        global.mausstopp = 0;
        global.funktion = 1;
        schrittsetzen(1);
    }
    // A press where the tool last saw the pointer: its move to the point
    // came before, as the hand gives it, and reached the tool unless a
    // held-back press of the pointer was still waiting.
    void druecken(Qt::MouseButton knopf, int x, int y, Qt::KeyboardModifiers tasten = {})
    {
        if (eingabe.doppelklickphase == 0) {
            flaeche.werkzeugmausx = x;
            flaeche.werkzeugmausy = y;
        }
        flaecheneingabe().ZeichenflaecheMouseDown(knopf, {tasten, knopf}, x, y);
    }
    void loslassen(Qt::MouseButton knopf, int x, int y)
    {
        flaecheneingabe().ZeichenflaecheMouseUp(knopf, {{}, {}}, x, y);
    }
};

// --- Clicks -----------------------------------------------------------------------

TEST_F(Flaecheneingabe, KlickErreichtDieFamilieDesSchritts)
{
    struct Fall
    {
        uint16_t funktion;
        int schritt;
        Qt::MouseButton knopf;
        QString erwartet; // empty: no routine
    } faelle[] = {
        {1, 1, Qt::LeftButton, "zeichen punkt1 30,40 f1"},
        {1, 2, Qt::LeftButton, "zeichen punkt2 30,40 f1"},
        {5, 4, Qt::LeftButton, "zeichen punkt4 30,40 f5"},
        {15, 4, Qt::LeftButton, ""},            // the three-point circle has no fourth click
        {54, 2, Qt::LeftButton, ""},            // the marker point clicks once
        {107, 2, Qt::LeftButton, "pfeil punkt2 30,40 f107"},
        {600, 1, Qt::LeftButton, ""},           // the transform panels ignore the canvas
        {608, 1, Qt::LeftButton, ""},
        {143, 1, Qt::LeftButton, ""},           // no family: the click does nothing
        {0, 1, Qt::LeftButton, ""},             // no tool
        {8, 2, Qt::RightButton, "zeichen beenden abbruch0"},
        {600, 2, Qt::RightButton, ""},
        {54, 2, Qt::RightButton, ""},           // no finish routine
        {1, 0, Qt::LeftButton, ""},             // no step expected
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(QStringLiteral("Werkzeug %1 Schritt %2").arg(f.funktion).arg(f.schritt).toStdString());
        protokoll.clear();
        global.funktion = f.funktion;
        schrittsetzen(f.schritt);
        druecken(f.knopf, 30, 40);
        EXPECT_EQ(protokoll.join('|'), f.erwartet);
        EXPECT_EQ(global.funktion, f.funktion); // no click switches the tool
    }
    // The surface's own events take the same way.
    protokoll.clear();
    global.funktion = 1;
    schrittsetzen(1);
    QTest::mouseClick(fenster->ansicht().Zeichenflaeche, Qt::LeftButton, {}, QPoint(30, 40));
    schrittsetzen(0);
    QTest::mouseClick(fenster->ansicht().Zeichenflaeche, Qt::RightButton, {}, QPoint(30, 40));
    EXPECT_EQ(protokoll, (QStringList{"zeichen punkt1 30,40 f1", "zeichen beenden abbruch0"}));
}

// A click at a point no move of the tool reached (the moves went while the
// window was inactive, or while the view settled) runs the step's move at
// the click's own point first and leaves the pause of the moves as it was;
// a click where the tool saw the pointer goes straight on, and a macro that
// locked the mouse handling gets no move.
TEST_F(Flaecheneingabe, KlickOhneBewegungDorthinBewegtErstDasWerkzeug)
{
    const struct Fall
    {
        const char *was;
        int schritt;
        QPoint zuletzt; // where the tool last saw the pointer
        uint8_t mausstopp, sperre;
        const char *erwartet;
    } faelle[] = {
        {"Schritt 1", 1, {10, 10}, 0, 0, "zeichen bewegen1 30,40|zeichen punkt1 30,40 f1"},
        {"Schritt 2 nach einer Ansichtsaenderung", 2, {10, 10}, 1, 0, "zeichen bewegen2 30,40|zeichen punkt2 30,40 f1"},
        {"noch keine Bewegung", 1, {-1, -1}, 0, 0, "zeichen bewegen1 30,40|zeichen punkt1 30,40 f1"},
        {"Zeiger gesehen", 2, {30, 40}, 0, 0, "zeichen punkt2 30,40 f1"},
        {"Maus gesperrt", 1, {10, 10}, 0, 1, "zeichen punkt1 30,40 f1"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        protokoll.clear();
        global.funktion = 1;
        schrittsetzen(f.schritt);
        global.mausstopp = f.mausstopp;
        eingabe.mausbewegungsperre = f.sperre;
        flaeche.werkzeugmausx = f.zuletzt.x();
        flaeche.werkzeugmausy = f.zuletzt.y();
        flaecheneingabe().ZeichenflaecheMouseDown(Qt::LeftButton, links, 30, 40);
        EXPECT_EQ(protokoll.join('|'), QString::fromLatin1(f.erwartet));
        EXPECT_EQ(global.mausstopp, f.mausstopp);
    }
    eingabe.mausbewegungsperre = 0;
}

TEST_F(Flaecheneingabe, KlickAusserhalbDesBereichsBrichtAb)
{
    const struct
    {
        double zoom;
        int32_t ursprungx;
        int x;
    } faelle[] = {{1.0, 9990, 30}, {1e308, 0, 30}, {1.0, 0, -5}};
    for (const auto &f : faelle) {
        protokoll.clear();
        global.zoomfaktor = f.zoom;
        speicher.ursprungx = f.ursprungx;
        global.funktion = 8;
        schrittsetzen(2);
        druecken(Qt::LeftButton, f.x, 40);
        // The construction is cancelled, nothing is created, and the arrow
        // takes over (its activation resets both tools' previews).
        ASSERT_FALSE(protokoll.isEmpty());
        EXPECT_EQ(protokoll.first(), QStringLiteral("zeichen beenden abbruch1")) << f.zoom << ' ' << f.ursprungx;
        EXPECT_FALSE(protokoll.join('|').contains(QStringLiteral("punkt")));
        EXPECT_EQ(global.funktion, 100);
    }
    // Inside it, the click is taken.
    protokoll.clear();
    global.zoomfaktor = 1.0;
    speicher.ursprungx = 9960;
    global.funktion = 8;
    schrittsetzen(2);
    druecken(Qt::LeftButton, 30, 40);
    EXPECT_EQ(protokoll, QStringList{"zeichen punkt2 30,40 f8"});
}

TEST_F(Flaecheneingabe, KlickSetztDenCursorAufDenPunktDesSchritts)
{
    global.zoomfaktor = 2.0;
    speicher.ursprungx = 100;
    speicher.ursprungy = 40;
    global.fangpunktx = 7;
    global.fangpunkty = 9;
    global.funktion = 5;
    schrittsetzen(3);
    druecken(Qt::LeftButton, 30, 40);
    EXPECT_EQ(global.cursorx, 57.0);
    EXPECT_EQ(global.cursory, 29.0);
    // The dimension tools put it on their own point of the step (the second
    // a drawing point, the label position a window pixel).
    global.klickpunkt2x = 122;
    global.klickpunkt2y = 66;
    global.funktion = 301;
    schrittsetzen(2);
    druecken(Qt::LeftButton, 30, 40);
    EXPECT_EQ(global.cursorx, 61.0);
    EXPECT_EQ(global.cursory, 33.0);
    messzustand.klickpunkt3x = 40;
    messzustand.klickpunkt3y = 20;
    schrittsetzen(3);
    druecken(Qt::LeftButton, 30, 40);
    EXPECT_EQ(global.cursorx, 20.0);
    EXPECT_EQ(global.cursory, 10.0);
    messzustand.klickpunkt5x = 1;
    messzustand.klickpunkt5y = 2;
    schrittsetzen(5);
    druecken(Qt::LeftButton, 30, 40);
    EXPECT_EQ(global.cursorx, 51.0);
    EXPECT_EQ(global.cursory, 22.0);
    // Tool 140 keeps the cursor of the last move at its first click.
    global.funktion = 140;
    schrittsetzen(1);
    global.punkt1x = 1;
    druecken(Qt::LeftButton, 30, 40);
    EXPECT_EQ(global.cursorx, 51.0);
}

TEST_F(Flaecheneingabe, FarbwahlLaesstDasFangkreuzAus)
{
    zeichenhilfeneinstellungen.referenzpunktanzeigen = 1;
    flaeche.schnellerrefresh = 0; // the crosshair goes onto the surface itself
    speicher.ursprungx = speicher.ursprungy = 0;
    global.cursorx = 200;
    global.cursory = 150;
    global.punkt1x = 200;
    global.punkt1y = 150;
    const QImage vorher = fenster->ansicht().Zeichenflaeche->bildschirmbild.copy();
    // Property picking toggles the crosshair off and on again, the colour
    // pick only off: the crosshair at the cursor changes the picture.
    const struct
    {
        uint16_t funktion;
        bool veraendert;
    } faelle[] = {{140, false}, {141, false}, {1, false}, {130, true}};
    for (const auto &f : faelle) {
        fenster->ansicht().Zeichenflaeche->bildschirmbild = vorher.copy();
        global.funktion = f.funktion;
        schrittsetzen(1);
        druecken(Qt::LeftButton, 30, 40);
        EXPECT_EQ(fenster->ansicht().Zeichenflaeche->bildschirmbild != vorher, f.veraendert) << f.funktion;
        EXPECT_EQ(global.cursorx, 200.0) << f.funktion;
    }
}

TEST_F(Flaecheneingabe, RechtsklickOhneKonstruktion)
{
    // No construction under way: the reset, then the origin and reference
    // tools finish, a waiting macro's point ends, other tools pick.
    const struct
    {
        uint16_t funktion;
        const char *erwartet;
    } faelle[] = {{132, "pfeil loeschen|pfeil beenden abbruch0"},
                  {134, "pfeil beenden abbruch0"},
                  {39, "zeichen beenden abbruch0"},
                  {1, "zeichen loeschen"}};
    for (const auto &f : faelle) {
        protokoll.clear();
        global.funktion = f.funktion;
        schrittsetzen(1);
        global.gummibandx = 5;
        druecken(Qt::RightButton, 30, 40);
        EXPECT_EQ(protokoll.join('|'), QString::fromLatin1(f.erwartet)) << f.funktion;
        EXPECT_EQ(global.gummibandx, -1.0) << f.funktion;
    }
    // Over empty space the menu of the paste command opens: the next left
    // click only closes it, the one after reaches the tool.
    EXPECT_EQ(eingabe.kontextmenuoffen, 1);
    EXPECT_EQ(global.punkt1x, 30.0);
    if (auto *menue = fenster->findChild<QMenu *>(QStringLiteral("Kontextmenu2")))
        menue->hide();
    protokoll.clear();
    druecken(Qt::LeftButton, 30, 40);
    EXPECT_EQ(eingabe.kontextmenuoffen, 0);
    EXPECT_TRUE(protokoll.isEmpty());
    druecken(Qt::LeftButton, 30, 40);
    EXPECT_EQ(protokoll, QStringList{"zeichen punkt1 30,40 f1"});
}

TEST_F(Flaecheneingabe, LoslassenBeendetZuegeDesZeigers)
{
    // A drag state applies the drag when the pointer moved, else ends it.
    const struct
    {
        uint16_t funktion;
        uint8_t bewegt;
        const char *erwartet;
    } faelle[] = {{110, 1, "pfeil punkt2 50,60 f110"}, {119, 0, "pfeil beenden abbruch0"},
                  {606, 0, "pfeil punkt2 50,60 f606"}, {1, 1, ""}};
    for (const auto &f : faelle) {
        protokoll.clear();
        global.funktion = f.funktion;
        schrittsetzen(2);
        eingabe.zugbewegt = f.bewegt;
        loslassen(Qt::RightButton, 50, 60);
        EXPECT_EQ(protokoll.join('|'), QString::fromLatin1(f.erwartet)) << f.funktion;
    }
}

TEST_F(Flaecheneingabe, MittelklickBrichtDieMakropunktabfrageAb)
{
    // The macro reads its result from the macro wait state when resumed.
    Meldeprotokoll makro;
    makro.anmelden({Meldeweg::makro});
    makrowarten.makroliniesuchen = 1;
    for (const int weg : {1, 2}) {
        makro.aufrufe.clear();
        global.funktion = 39;
        global.gewaehltesobjekt = 4;
        schrittsetzen(2);
        makrowarten.makromaustaste = 0;
        druecken(Qt::MiddleButton, 100, 100);
        loslassen(Qt::MiddleButton, 100 + weg, 100);
        const bool abgebrochen = weg < 2;
        EXPECT_EQ(makrowarten.makromaustaste, abgebrochen ? 3 : 0) << weg;
        EXPECT_EQ(makro.anzahl("fortsetzen"), abgebrochen ? 1 : 0) << weg;
        EXPECT_EQ(global.gewaehltesobjekt, abgebrochen ? 0 : 4) << weg;
        EXPECT_EQ(global.ersterpunkt, abgebrochen ? 1 : 0) << weg;
        EXPECT_EQ(global.zweiterpunkt, abgebrochen ? 0 : 1) << weg;
    }
    makrowarten = TMakrowarten{};
}

TEST_F(Flaecheneingabe, UmschaltflaggenVergleichenDieGanzeMenge)
{
    struct Fall
    {
        Qt::MouseButtons knoepfe;
        Qt::KeyboardModifiers tasten;
        bool doppelklick;
        uint8_t shift, strg, alt;
    } faelle[] = {
        {Qt::LeftButton, Qt::ShiftModifier, false, 1, 0, 0},
        {Qt::RightButton, Qt::ShiftModifier, false, 0, 0, 0},
        {Qt::LeftButton | Qt::RightButton, Qt::ShiftModifier, false, 0, 0, 0},
        {Qt::LeftButton, Qt::ShiftModifier, true, 0, 0, 0},
        {Qt::LeftButton, Qt::ControlModifier, false, 0, 1, 0},
        {Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, false, 0, 0, 0},
        {Qt::LeftButton, Qt::AltModifier, false, 0, 0, 1},
        {Qt::LeftButton, Qt::AltModifier | Qt::ControlModifier, false, 0, 0, 1},
        {Qt::LeftButton, {}, false, 0, 0, 0},
    };
    for (const Fall &f : faelle) {
        global.shifttaste = global.strgtaste = global.alttaste = 9;
        flaecheneingabe().ZeichenflaecheMouseDown(Qt::LeftButton, {f.tasten, f.knoepfe, f.doppelklick}, 30, 40);
        EXPECT_EQ(global.shifttaste, f.shift) << f.tasten.toInt() << ' ' << f.knoepfe.toInt();
        EXPECT_EQ(global.strgtaste, f.strg) << f.tasten.toInt() << ' ' << f.knoepfe.toInt();
        EXPECT_EQ(global.alttaste, f.alt) << f.tasten.toInt() << ' ' << f.knoepfe.toInt();
    }
}

TEST_F(Flaecheneingabe, NichtBereitWirdKeinKlickWeitergegeben)
{
    const struct
    {
        const char *was;
        std::function<void()> setzen;
    } sperren[] = {
        {"Fortschritt", [this] { fenster->Fortschrittsanzeige->show(); }},
        {"Tastatureingabe", [] { global.tastatureingabe = 1; }},
        {"beschaeftigt", [] { speicher.beschaeftigt = 1; }},
        {"Fenster inaktiv", [] { shell.fensteraktiv = 0; }},
        {"keine Ebene", [] { global.aktiverplanteil = 0; }},
        {"Ebene geschuetzt",
         [] {
             global.planteilgeschuetzt[1] = 1;
             werkzeugeinstellungen.schutznichtzeichnen = 1;
         }},
        {"Unterebene geschuetzt",
         [] {
             global.foliegeschuetzt[folienindex(1, 1)] = 1;
             werkzeugeinstellungen.schutznichtzeichnen = 1;
         }},
    };
    for (const auto &s : sperren) {
        protokoll.clear();
        s.setzen();
        druecken(Qt::LeftButton, 30, 40);
        flaecheneingabe().ZeichenflaecheMouseMove(links, 30, 40);
        EXPECT_TRUE(protokoll.isEmpty()) << s.was << ": " << protokoll.join('|').toStdString();
        fenster->Fortschrittsanzeige->hide();
        global.tastatureingabe = 0;
        speicher.beschaeftigt = 0;
        global.planteilgeschuetzt[1] = 0;
        global.foliegeschuetzt[folienindex(1, 1)] = 0;
        werkzeugeinstellungen.schutznichtzeichnen = 0;
        bereit();
    }
    // A protected layer alone, without "nicht zeichnen", refuses nothing.
    global.planteilgeschuetzt[1] = 1;
    druecken(Qt::LeftButton, 30, 40);
    EXPECT_EQ(protokoll, QStringList{"zeichen punkt1 30,40 f1"});
}

TEST_F(Flaecheneingabe, KontextmenueUndUebersichtSchluckenGenauEinenKlick)
{
    for (uint8_t *flagge : {&eingabe.kontextmenuoffen, &flaeche.mausklickignorieren}) {
        protokoll.clear();
        *flagge = 1;
        druecken(Qt::LeftButton, 30, 40);
        EXPECT_TRUE(protokoll.isEmpty());
        EXPECT_EQ(*flagge, 0);
        druecken(Qt::LeftButton, 30, 40);
        EXPECT_EQ(protokoll.size(), 1);
    }
}

TEST_F(Flaecheneingabe, FreihandBeginntAuchAufGeschuetzterEbene)
{
    global.planteilgeschuetzt[1] = 1;
    werkzeugeinstellungen.schutznichtzeichnen = 1;
    global.funktion = 40;
    global.stift = 0;
    druecken(Qt::LeftButton, 30, 40);
    EXPECT_EQ(eingabe.freihandaktiv, 1);
    EXPECT_EQ(speicher.punktanzahl, 1);
    EXPECT_EQ(speicher.punktex[1], 30.0);
}

TEST_F(Flaecheneingabe, FreihandstrichSammeltNurKnicke)
{
    global.funktion = 40;
    druecken(Qt::LeftButton, 10, 10);
    // Straight on: two points however long; a right angle adds a vertex;
    // a turn across 0 degrees counts as large (no wrap at 360).
    for (int x = 20; x <= 100; x += 10)
        flaecheneingabe().ZeichenflaecheMouseMove(links, x, 10);
    EXPECT_EQ(speicher.punktanzahl, 2);
    flaecheneingabe().ZeichenflaecheMouseMove(links, 100, 50);
    EXPECT_EQ(speicher.punktanzahl, 3);
    EXPECT_EQ(speicher.punktey[3], 50.0);
    EXPECT_TRUE(freihandknick(359.0f, 1.0f));
    EXPECT_FALSE(freihandknick(10.0f, 13.0f));
    // The stroke becomes one polygon with line style 1 and no end marks;
    // the current line style comes back.
    global.linienstil = 7;
    const int32_t vorher = speicher.objektanzahl;
    loslassen(Qt::LeftButton, 100, 80);
    EXPECT_EQ(speicher.objektanzahl, vorher + 1);
    EXPECT_EQ(objekttyplesen(speicher.objektanzahl), 3);
    EXPECT_EQ(global.linienstil, 7);
    EXPECT_EQ(eingabe.freihandaktiv, 0);
    // A press and release without moving makes nothing.
    druecken(Qt::LeftButton, 10, 10);
    loslassen(Qt::LeftButton, 10, 10);
    EXPECT_EQ(speicher.objektanzahl, vorher + 1);
}

TEST_F(Flaecheneingabe, FreihandstrichHaeltPlatzImPunktpuffer)
{
    global.funktion = 40;
    druecken(Qt::LeftButton, 10, 10);
    speicher.punktanzahl = 32766;
    // A zigzag adds a vertex at every move, but not past the buffer's room.
    for (int i = 0; i < 4; ++i)
        flaecheneingabe().ZeichenflaecheMouseMove(links, 20 + i, i % 2 ? 10 : 60);
    EXPECT_EQ(speicher.punktanzahl, 32766);
    loslassen(Qt::LeftButton, 300, 300);
    EXPECT_LE(speicher.punktanzahl, 32768);
}

// --- Moves and panning ----------------------------------------------------------

TEST_F(Flaecheneingabe, BewegungErreichtDieFamilieDesSchritts)
{
    struct Fall
    {
        uint16_t funktion;
        int schritt;
        QPoint wo;
        QString erwartet;
    } faelle[] = {
        {1, 1, {30, 40}, "zeichen bewegen1 30,40"},
        {1, 2, {30, 40}, "zeichen bewegen2 30,40"},
        {100, 2, {30, 40}, "pfeil bewegen2 30,40"},
        {600, 2, {30, 40}, ""},
        {1, 1, {0, 40}, ""},   // on the border
        {1, 1, {30, 0}, ""},
        {1, 1, {800, 40}, ""},
        {609, 1, {30, 40}, ""},
    };
    for (const Fall &f : faelle) {
        protokoll.clear();
        global.funktion = f.funktion;
        schrittsetzen(f.schritt);
        flaecheneingabe().ZeichenflaecheMouseMove(links, f.wo.x(), f.wo.y());
        EXPECT_EQ(protokoll.join('|'), f.erwartet) << f.funktion << " Schritt " << f.schritt;
    }
    // A tool without a move routine keeps the raw pointer as its first point.
    global.funktion = 143;
    schrittsetzen(1);
    flaecheneingabe().ZeichenflaecheMouseMove(links, 33, 44);
    EXPECT_EQ(global.punkt1x, 33.0);
    EXPECT_EQ(global.punkt1y, 44.0);
    EXPECT_EQ(flaeche.mausx, 33);
    // While the view settles no preview is drawn.
    protokoll.clear();
    global.funktion = 1;
    global.mausstopp = 1;
    flaecheneingabe().ZeichenflaecheMouseMove(links, 30, 40);
    EXPECT_TRUE(protokoll.isEmpty());
}

TEST_F(Flaecheneingabe, ZeichenwerkzeugHebtDieAuswahlBeimBewegenAuf)
{
    for (uint16_t f : {uint16_t(1), uint16_t(100)}) {
        global.funktion = f;
        schrittsetzen(1);
        speicher.auswahlvorhanden = 1;
        flaecheneingabe().ZeichenflaecheMouseMove(links, 30, 40);
        EXPECT_EQ(speicher.auswahlvorhanden, f == 100 ? 1 : 0) << f;
    }
}

// The middle button pans the view. Moves still queued when the window lets
// go of the program (its close, a test's end) reach its canvas input too: the
// input pans the view of its own window, which the rooms can no longer look
// up then.
TEST_F(Flaecheneingabe, MittlereTasteVerschiebtDieAnsichtAuchNachDemAbmelden)
{
    for (const bool abmelden : {false, true}) {
        SCOPED_TRACE(abmelden);
        global.zoomfaktor = 0.5;
        fenster->ansicht().hscrollbar->positionsetzen(1000);
        fenster->ansicht().vscrollbar->positionsetzen(1000);
        const int h = fenster->ansicht().hscrollbar->position(), v = fenster->ansicht().vscrollbar->position();
        druecken(Qt::MiddleButton, 100, 100);
        EXPECT_EQ(flaeche.panaktiv, 1);
        if (abmelden)
            fenster->abmelden();
        flaecheneingabe().ZeichenflaecheMouseMove({{}, Qt::MiddleButton}, 90, 104);
        EXPECT_EQ(fenster->ansicht().hscrollbar->position(), h + 5);
        EXPECT_EQ(fenster->ansicht().vscrollbar->position(), v - 2);
        if (!abmelden) {
            EXPECT_EQ(global.mausstopp, 1);
            EXPECT_TRUE(protokoll.isEmpty());
        }
        loslassen(Qt::MiddleButton, 90, 104);
        EXPECT_EQ(flaeche.panaktiv, 0);
    }
}

// --- The pointer's double click ------------------------------------------------------

// The pointer's first click arms its second step, as the pointer family does.
class Pfeilaufzeichnung : public Aufzeichnung
{
public:
    Pfeilaufzeichnung() : Aufzeichnung(F::pfeil) {}
    void punktsetzen(int schritt, int32_t x, int32_t y) override
    {
        Aufzeichnung::punktsetzen(schritt, x, y);
        if (schritt == 1)
            global.zweiterpunkt = 1;
    }
};
Pfeilaufzeichnung zweischrittpfeil;

class Doppelklick : public Flaecheneingabe
{
protected:
    std::unique_ptr<Uhrskript> uhr;
    void SetUp() override
    {
        Flaecheneingabe::SetUp();
        uhr = std::make_unique<Uhrskript>(1000);
        global.funktion = 100;
        familieanmelden(F::pfeil, &zweischrittpfeil);
    }
    void TearDown() override
    {
        uhr.reset();
        Flaecheneingabe::TearDown();
    }
};

TEST_F(Doppelklick, ZweiterDruckInDerZeitOeffnetDieInformation)
{
    druecken(Qt::LeftButton, 30, 40);
    EXPECT_TRUE(protokoll.isEmpty()); // held back
    uhr->vorstellen(100);
    loslassen(Qt::LeftButton, 30, 40);
    uhr->vorstellen(250);
    flaecheneingabe().ZeichenflaecheMouseDown(Qt::LeftButton, {{}, Qt::LeftButton, true}, 30, 40);
    // The reset of the pointer's previews, then its pick as tool 120.
    EXPECT_EQ(protokoll, (QStringList{"pfeil loeschen", "pfeil punkt1 30,40 f120"}));
    EXPECT_EQ(global.funktion, 100);
    EXPECT_EQ(eingabe.doppelklickphase, 0);
}

TEST_F(Doppelklick, EinzelklickeKommenMitIhremLoslassen)
{
    // Held past 150 ms: the click, then its release completes the frame.
    druecken(Qt::LeftButton, 30, 40);
    uhr->vorstellen(149);
    flaecheneingabe().doppelklicktimerTimer();
    EXPECT_TRUE(protokoll.isEmpty());
    uhr->vorstellen(1);
    flaecheneingabe().doppelklicktimerTimer();
    EXPECT_EQ(protokoll, QStringList{"pfeil punkt1 30,40 f100"});
    loslassen(Qt::LeftButton, 50, 60);
    EXPECT_EQ(protokoll.last(), "pfeil punkt2 50,60 f100");

    // Released quickly and no second press within 250 ms: the click and
    // the held-back release, in this order.
    protokoll.clear();
    global.zweiterpunkt = 0;
    druecken(Qt::LeftButton, 30, 40);
    uhr->vorstellen(100);
    loslassen(Qt::LeftButton, 31, 41);
    uhr->vorstellen(250);
    flaecheneingabe().doppelklicktimerTimer();
    EXPECT_TRUE(protokoll.isEmpty());
    uhr->vorstellen(1);
    flaecheneingabe().doppelklicktimerTimer();
    EXPECT_EQ(protokoll, (QStringList{"pfeil punkt1 30,40 f100", "pfeil punkt2 31,41 f100"}));

    // A second press too late: the first click goes first, the new press
    // is held back in its turn.
    protokoll.clear();
    global.zweiterpunkt = 0;
    druecken(Qt::LeftButton, 30, 40);
    uhr->vorstellen(100);
    loslassen(Qt::LeftButton, 30, 40);
    uhr->vorstellen(251);
    druecken(Qt::LeftButton, 70, 80);
    EXPECT_EQ(protokoll, (QStringList{"pfeil punkt1 30,40 f100", "pfeil punkt2 30,40 f100"}));
    EXPECT_EQ(eingabe.doppelklickphase, 1);
}

TEST_F(Flaecheneingabe, BewegungUeberLinealenUndPanelenFordertDieAuffrischungAn)
{
    for (const char *name : {"Linealoben", "Lineallinks", "Panel21"}) {
        auto *w = fenster->findChild<QWidget *>(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr) << name;
        fenster->Timer6->stop();
        shell.oberflaecheaktuell = 0;
        QMouseEvent bewegung(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &bewegung);
        EXPECT_TRUE(fenster->Timer6->isActive()) << name;
        EXPECT_EQ(shell.oberflaecheaktuell, 1) << name;
    }
}

// --- Tool start, reset and cancel -------------------------------------------------------

TEST_F(Flaecheneingabe, IntegritaetspruefungHoechstensAlle15Sekunden)
{
    Uhrskript uhr(50000);
    global.letztedatenpruefung = laufzeitms();
    startparameter();
    uhr.vorstellen(15000);
    startparameter();
    EXPECT_EQ(global.letztedatenpruefung, 50000);
    uhr.vorstellen(1);
    startparameter();
    EXPECT_EQ(global.letztedatenpruefung, 65001);
}

TEST_F(Flaecheneingabe, KeinAutosaveFuerZeigerMakropunktUndVerschieben)
{
    Uhrskript uhr(100000);
    plandatei.speicherdateiname = QDir(ordner.path()).filePath(QStringLiteral("Plan.ZEZ"));
    dateizustand.sichern1 = 1;
    for (uint16_t f : {uint16_t(100), uint16_t(39), uint16_t(119), uint16_t(1)}) {
        global.autospeichern = 1;
        global.autospeicherintervall = 1000;
        global.letztespeicherung = 0;
        speicher.geaendert = 1;
        global.funktion = f;
        startparameter();
        EXPECT_EQ(global.letztespeicherung, f == 1 ? 100000 : 0) << f;
    }
}

TEST_F(Flaecheneingabe, WerkzeugstartSetztZurueckAusserBeiSpiegelnUndParalleldrehen)
{
    for (uint16_t f : {uint16_t(1), uint16_t(601), uint16_t(602), uint16_t(142)}) {
        protokoll.clear();
        global.tastaturschritt2 = 1;
        global.gummibandx = 5;
        global.funktion = f;
        schrittsetzen(2);
        startparameter();
        const bool zurueck = f == 1;
        EXPECT_EQ(global.tastaturschritt2, zurueck ? 0 : 1) << f;
        EXPECT_EQ(protokoll.join('|'), zurueck ? QStringLiteral("zeichen loeschen") : QString()) << f;
        EXPECT_EQ(global.ersterpunkt, 1) << f;
        EXPECT_EQ(global.gummibandx, -1.0) << f;
    }
}

TEST_F(Flaecheneingabe, WerkzeugstartZeigtVerborgeneObjektklassenWieder)
{
    global.hilfsliniensichtbar = 0;
    global.funktion = 801; // not the remembered guide-line tool (802)
    startparameter();
    EXPECT_EQ(global.hilfsliniensichtbar, 0);
    global.funktion = 802;
    startparameter();
    EXPECT_EQ(global.hilfsliniensichtbar, 1);
}

TEST_F(Flaecheneingabe, WerkzeugstartBerechnetDieLinienenden)
{
    // The line panel's pickers as the tool palette names them.
    auto *anfang = new QComboBox(fenster.get());
    anfang->setObjectName(QStringLiteral("ComboBox27"));
    anfang->addItems({"0", "1", "2", "3"});
    anfang->setCurrentIndex(3);
    auto *ende = new QComboBox(fenster.get());
    ende->setObjectName(QStringLiteral("ComboBox28"));
    ende->addItems({"0", "1", "2"});
    ende->setCurrentIndex(2);
    auto *groesse = new QSlider(fenster.get());
    groesse->setObjectName(QStringLiteral("TrackBar5"));
    groesse->setRange(-2, 2);
    struct Fall
    {
        uint16_t funktion;
        uint8_t mehrfach;
        int stufe;
        uint8_t anfang, ende;
    } faelle[] = {{1, 0, -2, 35, 34}, {8, 0, -1, 67, 66}, {53, 0, 0, 3, 2},
                  {7, 0, 1, 99, 98},  {42, 0, 2, 131, 130}, {1, 1, 0, 0, 0}, {2, 0, 2, 0, 0}};
    for (const Fall &f : faelle) {
        groesse->setValue(f.stufe);
        werkzeugoptionen.mehrfachmodus = f.mehrfach;
        global.linienanfang = global.linienende = 77;
        global.funktion = f.funktion;
        startparameter();
        EXPECT_EQ(global.linienanfang, f.anfang) << f.funktion << ' ' << f.stufe;
        EXPECT_EQ(global.linienende, f.ende) << f.funktion << ' ' << f.stufe;
        EXPECT_EQ(ende->isHidden(), f.anfang == 0) << f.funktion;
    }
}

TEST_F(Flaecheneingabe, WerkzeugstartZeigtDieOptionenDesWerkzeugs)
{
    const std::vector<const char *> alle = {
        "winkelpanel", "Teilerpanel", "Anzahlpanel", "Abstandpanel", "Winkelpanel2", "Teilerpanel2",
        "Anzahlpanel2", "Abstandpanel2", "fasenpanel", "Abrundenpanel", "CheckBox15", "CheckBox30",
        "teilerpanel3", "ComboBox10", "ComboBox11", "RadioButton7", "RadioButton8", "CheckBox17", "CheckBox20",
        "Bezugaddierencheckbox", "Ohnemasslinicheckbox", "FSpinEdit20", "Bezugseinheit", "CheckBox29"};
    const struct
    {
        uint16_t funktion;
        std::vector<const char *> gezeigt;
    } faelle[] = {
        {804, {"winkelpanel"}},
        {806, {"Teilerpanel", "Anzahlpanel"}},
        {807, {"Abstandpanel"}},
        {812, {"Abstandpanel"}},
        {209, {"Winkelpanel2"}},
        {210, {"Teilerpanel2", "Anzahlpanel2"}},
        {208, {"Abstandpanel2"}},
        {213, {"Abstandpanel2"}},
        {103, {"fasenpanel", "CheckBox15", "ComboBox10", "ComboBox11"}},
        {102, {"Abrundenpanel", "CheckBox15", "CheckBox30", "ComboBox10", "ComboBox11"}},
        {123, {"teilerpanel3"}},
        {126, {"ComboBox10", "ComboBox11", "RadioButton7", "RadioButton8"}},
        {127, {"ComboBox10", "ComboBox11", "RadioButton7", "RadioButton8"}},
        {144, {"CheckBox29"}},
        {313, {"CheckBox17"}},
        {314, {"CheckBox20", "Bezugaddierencheckbox", "Ohnemasslinicheckbox", "FSpinEdit20", "Bezugseinheit"}},
        {315, {"CheckBox20", "Bezugaddierencheckbox", "Ohnemasslinicheckbox", "FSpinEdit20", "Bezugseinheit"}},
        {1, {}},
        {805, {}},
    };
    for (const auto &f : faelle) {
        global.funktion = f.funktion;
        startparameter();
        for (const char *name : alle) {
            const auto *w = fenster->findChild<QWidget *>(QString::fromLatin1(name));
            ASSERT_NE(w, nullptr) << name;
            const bool soll =
                std::any_of(f.gezeigt.begin(), f.gezeigt.end(), [name](const char *n) { return !strcmp(n, name); });
            EXPECT_EQ(!w->isHidden(), soll) << f.funktion << ' ' << name;
        }
    }
}

TEST_F(Flaecheneingabe, WerkzeugstartRichtetDieOptionsfelderEin)
{
    // "Eigenschaften übernehmen" stands 8 pixels right of the chamfer panel.
    auto *fasen = fenster->findChild<QWidget *>(QStringLiteral("fasenpanel"));
    ASSERT_NE(fasen, nullptr);
    fasen->setGeometry(100, 2, 200, 26);
    global.funktion = 103;
    startparameter();
    EXPECT_EQ(fenster->findChild<QWidget *>(QStringLiteral("CheckBox15"))->x(), 308);
    // The fillet puts "Negativ abrunden" right of it.
    global.funktion = 102;
    startparameter();
    const auto *uebernehmen = fenster->findChild<QWidget *>(QStringLiteral("CheckBox15"));
    const auto *abrunden = fenster->findChild<QWidget *>(QStringLiteral("Abrundenpanel"));
    EXPECT_EQ(uebernehmen->x(), abrunden->x() + abrunden->width() + 8);
    EXPECT_EQ(fenster->findChild<QWidget *>(QStringLiteral("CheckBox30"))->x(),
              uebernehmen->x() + uebernehmen->width() + 8);
    // "Winkel konstruieren" takes its angle from the field.
    fenster->findChild<TFSpinEdit *>(QStringLiteral("FSpinEdit6"))->setValue(30);
    zeichenhilfeneinstellungen.konstruktionswinkel = 45;
    global.funktion = 209;
    startparameter();
    EXPECT_EQ(zeichenhilfeneinstellungen.konstruktionswinkel, 30.0f);
    // The reference value and the guide-line distance speak the current unit.
    global.einheitenname = QStringLiteral("m");
    for (uint16_t f : {uint16_t(314), uint16_t(807)}) {
        global.funktion = f;
        startparameter();
    }
    EXPECT_EQ(fenster->findChild<QLabel *>(QStringLiteral("Bezugseinheit"))->text(), QStringLiteral("m"));
    EXPECT_EQ(fenster->findChild<QLabel *>(QStringLiteral("Label26"))->text(), QStringLiteral("m"));
}

TEST_F(Flaecheneingabe, WerkzeugstartZeigtDiePutzoptionenNurBeiFlaechenmessung)
{
    // The area tool shows them every time it starts, also after another
    // tool hid them (the program starts with the arrow tool, so "only hide"
    // would leave them hidden for good).
    const char *putz[] = {"CheckBox26", "FSpinEdit21", "Putzeinheit"};
    for (uint16_t f : {uint16_t(100), uint16_t(313), uint16_t(301), uint16_t(313)}) {
        global.funktion = f;
        startparameter();
        for (const char *name : putz)
            EXPECT_EQ(fenster->findChild<QWidget *>(QString::fromLatin1(name))->isHidden(), f != 313)
                << name << " " << f;
    }
}

// The coordinate entry panel as the tool start sees it.
struct Eingabepanelattrappe : Eingabepanel
{
    bool sichtbar = false;
    int beschriftet = 0;
    bool eingabepanelsichtbar() override { return sichtbar; }
    void eingabepanelbeschriften() override { ++beschriftet; }
};

TEST_F(Flaecheneingabe, WerkzeugstartBeschriftetDasSichtbareEingabepanel)
{
    Eingabepanelattrappe panel;
    Eingabepanel *vorher = meldewege().eingabepanel;
    meldewege().eingabepanel = &panel;
    global.funktion = 2;
    startparameter();
    EXPECT_EQ(panel.beschriftet, 0);
    panel.sichtbar = true;
    startparameter();
    EXPECT_EQ(panel.beschriftet, 1);
    meldewege().eingabepanel = vorher;
}

TEST_F(Flaecheneingabe, ClrLoeschtDieVorschauDerFamilieDesWerkzeugs)
{
    const struct
    {
        uint16_t funktion;
        const char *erwartet;
    } faelle[] = {{54, "zeichen loeschen"}, {817, "zeichen loeschen"}, {39, ""}, {132, "pfeil loeschen"},
                  {134, ""}, {40, ""}};
    for (const auto &f : faelle) {
        protokoll.clear();
        global.funktion = f.funktion;
        global.gummibandx = global.gummibandy = 5;
        global.tastaturschritt4 = 1;
        clr();
        EXPECT_EQ(protokoll.join('|'), QString::fromLatin1(f.erwartet)) << f.funktion;
        EXPECT_EQ(global.gummibandx, -1.0);
        EXPECT_EQ(global.tastaturschritt4, 0);
    }
    // While the flow-text editor has a text open, nothing changes.
    protokoll.clear();
    global.funktion = 1;
    global.bearbeitetertext = 3;
    global.gummibandx = 5;
    global.tastaturschritt1 = 1;
    meldewege().werkzeugstart->clr();
    EXPECT_TRUE(protokoll.isEmpty());
    EXPECT_EQ(global.gummibandx, 5.0);
    EXPECT_EQ(global.tastaturschritt1, 1);
}

TEST_F(Flaecheneingabe, AbbruchBeendetMitGesetzterAbbruchflagge)
{
    const struct
    {
        uint16_t funktion;
        const char *erwartet;
    } faelle[] = {{8, "zeichen beenden abbruch1"}, {55, ""}, {39, ""}, {120, "pfeil beenden abbruch1"},
                  {132, ""}, {600, "pfeil beenden abbruch1"}};
    for (const auto &f : faelle) {
        protokoll.clear();
        global.funktion = f.funktion;
        funktionsabbruch();
        EXPECT_EQ(protokoll.join('|'), QString::fromLatin1(f.erwartet)) << f.funktion;
        EXPECT_EQ(global.abbruchlaeuft, 0);
    }
}

// --- Cursor keys ------------------------------------------------------------------------

TEST_F(Flaecheneingabe, PfeiltastenRollenNurMitDemZeiger)
{
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    fenster->setdummyfocus();
    global.funktion = 100;
    global.zoomfaktor = 0.25;
    fenster->ansicht().hscrollbar->positionsetzen(1000);
    fenster->ansicht().vscrollbar->positionsetzen(1000);
    // Left and up held: only the first of left, right, up, down acts.
    eingabe.pfeiltastengehalten = 1 | 4;
    flaecheneingabe().cursortimerTimer();
    EXPECT_EQ(fenster->ansicht().hscrollbar->position(), 975);
    EXPECT_EQ(fenster->ansicht().vscrollbar->position(), 1000);
    EXPECT_EQ(global.mausstopp, 1);
    // At a zoom where an eighth of the view is below one unit, one unit.
    global.zoomfaktor = 1e-6;
    eingabe.pfeiltastengehalten = 8;
    flaecheneingabe().cursortimerTimer();
    EXPECT_EQ(fenster->ansicht().vscrollbar->position(), 1001);
    // Another tool does not scroll.
    global.funktion = 1;
    flaecheneingabe().cursortimerTimer();
    EXPECT_EQ(fenster->ansicht().vscrollbar->position(), 1001);
}

TEST(Blattkante, RaenderUmDasBlatt)
{
    // Sheet from (100, 50) to (300, 200) in window pixels.
    const struct
    {
        double x, y;
        int kante;
    } faelle[] = {{99, 120, 1}, {101.9, 120, 1}, {102, 120, 0}, {100, 48.5, 1}, {100, 201.9, 1},
                  {300, 120, 2}, {300, 49, 0},   {200, 51, 3},  {200, 199, 4},  {200, 120, 0}};
    for (const auto &f : faelle)
        EXPECT_EQ(blattkantetreffen(f.x, f.y, 100, 300, 50, 200), f.kante) << f.x << ',' << f.y;
}

} // namespace flaecheneingabe_test
