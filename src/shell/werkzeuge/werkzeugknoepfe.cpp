// The tool buttons of the option panels and their handlers, told by one
// table: each row gives the button's hint, help topic, tool numbers, when it
// starts the tool and which option controls it shows.
#include "shell/fenster/werkzeugbilder.h"
#include "shell/werkzeuge/werkzeugknoepfe.h"
#include "shell/werkzeuge/transformpanele.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QIcon>
#include <QIconEngine>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>
#include <cmath>
#include <cstring>

#include "files/formhilfen.h"
#include "input/werkzeugoptionen.h"
#include "kernel/speicher/befehlsrahmen.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/konstruktion/abrunden.h"
#include "kernel/konstruktion/trimmen.h"
#include "kernel/speicher/objektspeicher.h"
#include "building/architektur.h"
#include "shell/ansicht/zeichnungsansicht.h"
#include "shell/fenster/raumfenster.h"
#include "shell/fenster/menues.h"
#include "shell/fenster/raum.h"
#include "shell/fenster/shellzustand.h"
#include "shell/werkzeuge/werkzeugstart.h"

namespace {

using K = Knopfstart;

// Reads the "ImageIndex" property that buttons with several pictures carry. A button that does not
// exist and one without the property both give 0, which lies below the thresholds 31 and 13 tested
// for the two marker buttons, so such a button counts as showing no special shape.
int bildindex(const char *knopf)
{
    const auto *k = raumfenster().komponente<QToolButton>(QString::fromLatin1(knopf));
    return k ? k->property("ImageIndex").toInt() : 0;
}

// Item index of a radio group, 0 when the group does not exist, so the first variant is then
// taken. The index is passed on unchecked: werkzeugknopfklick tests its range before using it on a
// tool list, and the table's own calls just compare it with 1.
int variante(const char *gruppe)
{
    const auto *g = raumfenster().komponente<Radiogruppe>(QString::fromLatin1(gruppe));
    return g ? g->itemindex() : 0;
}

// Component names are read as Latin-1 while captions and hints go through fromUtf8. Names in the
// table therefore have to stay plain ASCII; an umlaut in one would come out as two wrong
// characters and the control would not be found.
void sichtbar(const char *name, bool an)
{
    raumfenster().komponentesichtbar(QString::fromLatin1(name), an);
}

// Changes the enabled state only. The control keeps its place in the row and its value, unlike
// with sichtbar, which takes it off the panel.
void aktiv(const char *name, bool an)
{
    raumfenster().komponenteaktivieren(QString::fromLatin1(name), an);
}

// Sets the count alone and leaves the stored points as they are. The table uses it as a step
// before the start, so the new tool begins with no point taken over from the one before.
void punkteleeren() { speicher.punktanzahl = 0; }

// Takes the first QLabel found below the panel, whatever its name, so the caption has to stay the
// first label in there. Polygon and star share one corner panel per tool group, and each sets its
// own word, "Ecken:" or "Zacken:"; without that the caption of the other would remain.
void eckenbeschriften(const char *panel, const char *text)
{
    if (auto *p = raumfenster().komponente<QWidget>(QString::fromLatin1(panel)))
        if (auto *l = p->findChild<QLabel *>())
            l->setText(QString::fromUtf8(text));
}

// "Hilfstrecken", "Hilfsgeraden" and the guide-line style enabled or not.
void hilfslinienwahl(bool radios, bool stil)
{
    // Every row of the guide-line panel sets all three states, since nothing else here resets them
    // between tools. Straight guides pass true and true, round and concentric ones false and true
    // because the choice between segments and lines has no use there, and the guide marker false
    // and false.
    aktiv("RadioButton1", radios);
    aktiv("RadioButton2", radios);
    aktiv("ComboBox2", stil);
}

// Marker buttons: the size track bar shows while the image is not the plain
// first shape and the marker tool runs.
void markergroessezeigen()
{
    // 31 is the image index the button gets in werkzeugpaletteanlegen, so the two numbers have to
    // change together. With index 31 the bar stays hidden, with 32 it appears while tool 54 is
    // active. The test needs the new tool number in global.funktion, which is why the table calls
    // this after the start.
    const bool an = bildindex("ToolButton37") > 31 && global.funktion == 54;
    if (an)
        rechtsdaneben("TrackBar7", "ComboBox9");
    // Runs for both outcomes, so calling this again after a change of image or tool also takes the
    // bar away.
    sichtbar("TrackBar7", an);
}

// Counterpart for the guide marker, with base image 13 and tool 817. TrackBar8 is also among the
// panel's options, so optionenzeigen hides it first; this step runs later and brings it back when
// a shape with a higher index is chosen.
void hilfsmarkergroessezeigen()
{
    // 13 has to match the index given to ToolButton67 in werkzeugpaletteanlegen: 13 keeps the bar
    // hidden, 14 shows it.
    const bool an = bildindex("ToolButton67") > 13 && global.funktion == 817;
    if (an)
        rechtsdaneben("TrackBar8", "Hilfsliniencheckbox", 0);
    sichtbar("TrackBar8", an);
}

// Three buttons start the same tool 132 and differ only in these flags: 1 and 0 moves the
// coordinate origin, 0 and 1 the grid origin, 1 and 1 both. The reference point tool 134 passes 0
// and 0. Both flags are written each time, so none is left over from the previous button.
void ursprungsmodus(uint8_t koordinaten, uint8_t raster)
{
    werkzeugoptionen.koordinatennullpunktsetzen = koordinaten;
    werkzeugoptionen.rasternullpunktsetzen = raster;
}

// Both rotation buttons start tool 135. The grid flag is what separates them: 0 turns the
// coordinate system alone, 1 the grid as well, and the angle field's tooltip is changed to say
// which of the two is meant.
void drehfeldhinweis(const char *hinweis, uint8_t raster)
{
    werkzeugoptionen.rasterdrehen = raster;
    if (auto *feld = raumfenster().komponente<QWidget>(QStringLiteral("FSpinEdit4")))
        feld->setToolTip(QString::fromUtf8(hinweis));
    // Shown here by hand, because the two rotation rows carry optionenlassen and so never reach
    // optionenzeigen. The other rows of the origin panel do reach it and hide this control again,
    // as it is in the panel's option list.
    sichtbar("kdrehpanel", true);
}

// The origin tools relabel the coordinate entry panel for their tool.
void eingabepanelneu()
{
    // The pointer is followed without a test, so the entry panel has to be registered before an
    // origin tool is used. The call comes after the start, when global.funktion already holds the
    // new tool; a hidden panel is left alone.
    Eingabepanel &listen = *meldewege().eingabepanel;
    if (listen.eingabepanelsichtbar())
        listen.eingabepanelbeschriften();
}

// Three buttons share tool 101 and are told apart by this pair: 0 and 0 trims the first line, 1
// and 0 both lines, 0 and 1 several lines. Writing both values keeps the choice of one button from
// leaking into the next.
void trimmodus(uint8_t beide, uint8_t mehrere)
{
    trimmen.beidetrimmen = beide;
    trimmen.mehrfachtrimmen = mehrere;
}

// Tool 301 serves two buttons, with and without a dimension line, and the second value is the
// difference between them. The button that adds dimensions, tool 316, also resets the pair through
// this call.
void messmodus(uint8_t wahl, uint8_t ohnelinie)
{
    werkzeugoptionen.messwahlzustand = wahl;
    werkzeugoptionen.ohnemasslinie = ohnelinie;
}

// The three chain buttons share tool 311. Horizontal passes 1 and 0, vertical 0 and 1, and the
// diagonal chain is expressed by both being 0. The flag for measuring without a dimension line is
// cleared too, since the button for tool 301 without that line may have left it at 1.
void kette(uint8_t horizontal, uint8_t vertikal)
{
    werkzeugoptionen.kettehorizontal = horizontal;
    werkzeugoptionen.kettevertikal = vertikal;
    werkzeugoptionen.ohnemasslinie = 0;
}

// The arrow panel's tools and the pipette and fill tools.
void pipettevorbereiten()
{
    // The selection is lifted before clr runs, and afterwards the button gets the picture from its
    // table row back. That string is written out a second time here, so a changed pictogram has to
    // be changed in both places.
    auswahlaufheben();
    clr();
    if (auto *k = raumfenster().komponente<QToolButton>(QStringLiteral("SpeedButton45")))
        k->setIcon(werkzeugbild("p6,20,14,12 r13,4,7,9 l9,17,12,14"));
}

void fuellenvorbereiten()
{
    // The selection is evaluated first, while it still exists; after auswahlaufheben there would
    // be nothing left to evaluate. Only then are its frame and the functions that depend on a
    // selection taken away. The three controls are hidden one by one because the arrow panel has
    // an empty option list, so optionenzeigen would not hide them.
    auswahlauswerten();
    auswahlaufheben();
    raumfenster().ansicht().rahmenloeschen();
    clr();
    meldewege().auswahl->bereichsfunktioneninaktiv();
    for (const char *name : {"Parameterpanel", "CheckBox18", "Pfeiltransparenzpanel"})
        sichtbar(name, false);
}

// The pictograms the buttons share.
constexpr const char *linienbild = "l3,21,21,3";
constexpr const char *kreisbild = "c12,12,9 d12,12";
constexpr const char *ellipsenbild = "e12,12,10,6";
constexpr const char *bogenbild = "a12,14,9,0,180";
constexpr const char *rechteckbild = "r3,6,18,12";
constexpr const char *polygonbild = "p3,20,8,5,16,14,21,4";
constexpr const char *vieleckbild = "g12,3,20,9,17,20,7,20,4,9";
constexpr const char *sternbild = "g12,2,14,9,21,9,15,13,18,21,12,16,6,21,9,13,3,9,10,9";
constexpr const char *splinebild = "s3,20,7,4,17,20,21,4";
constexpr const char *bezierbild = "b3,20,6,2,18,22,21,4 d6,2 d18,22";
constexpr const char *hilfslinienbild = "l2,12,22,12 l12,2,12,22";

// The table is built on the first call and lives until the program ends, so it does not depend on
// the order in which static objects of different files are set up. It is never changed afterwards,
// which is why pointers to its rows may be kept.
const std::vector<Werkzeugpanel> &panele()
{
    // A panel row gives the panel, its tool bar, the member of TGlobal that remembers the group's
    // last tool (nullptr for none), the option controls and the buttons. In a button row with a
    // variant group, the order of the tool numbers has to follow the order of the radio items. For
    // the circle with 2, 26, 15 and 55, item 0 gives 2 and item 3 gives 55. Rows with named fields
    // leave the remaining ones at their defaults.
    static const std::vector<Werkzeugpanel> tabelle = {
        {"pfeilpanel", "ToolBar_pfeil", nullptr, {},
         {
             {"Toolbutton9", "Markieren", 1101, {100}, nullptr, K::immer, mitclr, {}, nullptr, nullptr,
              "g5,3,5,19,9,15,13,21,15,20,11,14,17,14"},
             {"SpeedButton44", "Polygonförmig markieren", 1105, {139}, nullptr, K::immer, mitclr, {},
              [] { global.auswahlerweitern = 0; }, nullptr, "g4,6,14,3,20,12,12,20,5,16"},
             {"SpeedButton57", "Auswahl polygonförmig erweitern", 1107, {139}, nullptr, K::immer, mitclr, {},
              [] { global.auswahlerweitern = 1; }, nullptr, "g4,6,14,3,20,12,12,20,5,16 l16,18,22,18 l19,15,19,21"},
             {"SpeedButton45", "Eigenschaften übertragen", 1106, {140}, nullptr, K::immer, 0, {}, pipettevorbereiten,
              [] { sichtbar("CheckBox16", false); }, "p6,20,14,12 r13,4,7,9"},
             {"SpeedButton58", "Flächen füllen (pixelbasiert)", 1108, {141}, nullptr, K::immer, 0, {},
              fuellenvorbereiten,
              [] {
                  // Placed now: the arrow bar has its laid-out width only once shown.
                  rechtsdaneben("CheckBox16", "ToolBar_pfeil", 4);
                  // Done by hand because the arrow panel lists no options that optionenzeigen
                  // could manage. The row of the property transfer button hides the same box again
                  // in its last step.
                  sichtbar("CheckBox16", true);
              },
              "Fg4,10,12,4,20,10,12,18 l20,12,20,20"},
             {"SpeedButton61", "Paralleldrehen zu Referenzlinie", 1109, {142}, nullptr, K::keiner, 0, {},
              [] { auswahlauswerten(); }, nullptr, "l3,18,21,18 l5,12,19,6"},
         }},
        {"Lupenpanel", "ToolBar19_lupenfunktion", nullptr, {},
         {
             {"ToolButton189", "Markieren", 1101, {100}, nullptr, K::immer, mitclr, {}, nullptr, nullptr,
              "g5,3,5,19,9,15,13,21,15,20,11,14,17,14"},
             {"ToolButton7", "Auschnitt vergrößern", 1051, {107}, nullptr, K::immer, mitclr | zoomhalten, {}, nullptr,
              [] { werkzeugoptionen.zoommodus = 0; }, "c10,10,7 l15,15,21,21 r7,7,6,6"},
             {"ToolButton87", "Ausschnitt zentriert vergrößern", 1052, {107}, nullptr, K::immer, mitclr | zoomhalten,
              {}, nullptr, [] { werkzeugoptionen.zoommodus = 1; }, "c10,10,7 l15,15,21,21 d10,10"},
             {"ToolButton91", "Vergrößern", 1053, {107}, nullptr, K::immer, mitclr | zoomhalten, {}, nullptr,
              [] { werkzeugoptionen.zoommodus = 2; }, "c10,10,7 l15,15,21,21 l7,10,13,10 l10,7,10,13"},
             {"ToolButton104", "Verkleinern", 1054, {107}, nullptr, K::immer, mitclr | zoomhalten, {}, nullptr,
              [] { werkzeugoptionen.zoommodus = 3; }, "c10,10,7 l15,15,21,21 l7,10,13,10"},
         }},
        {"Konstruieren1panel", "ToolBar8_konstruieren", &TGlobal::letztekonstruktionsfunktion, {},
         {
             {.name = "ToolButton53", .hinweis = "Lot fällen", .tag = 1401, .werkzeuge = {200}, .bild = "l3,18,21,18 l12,4,12,18 p12,14,16,14,16,18"},
             {.name = "ToolButton121", .hinweis = "Winkel konstruieren", .tag = 1402, .werkzeuge = {209}, .bild = "l3,19,21,19 l3,19,18,5 a3,19,8,0,45"},
             {.name = "ToolButton54", .hinweis = "Parallele zu einer Linie", .tag = 1403, .werkzeuge = {201}, .bild = "l3,16,17,4 l7,20,21,8"},
             {.name = "ToolButton55", .hinweis = "Parallele zu einer Linie (Abstand fest)", .tag = 1404, .werkzeuge = {208},
              .bild = "l3,16,17,4 l7,20,21,8 l9,10,12,14"},
             {.name = "ToolButton56", .hinweis = "Linie zum Parallelogramm erweitern", .tag = 1405, .werkzeuge = {204}, .bild = "g3,18,8,6,21,6,16,18"},
             {.name = "ToolButton116", .hinweis = "Winkelhalbierende konstruieren", .tag = 1406, .werkzeuge = {212}, .bild = "l3,20,21,20 l3,20,16,5 l3,20,21,12"},
             {.name = "ToolButton120", .hinweis = "Mittige Linie konstruieren", .tag = 1407, .werkzeuge = {210}, .bild = "l3,6,21,6 l3,18,21,18 l3,12,21,12"},
             {.name = "ToolButton61", .hinweis = "Konzentrischer Kreis/Bogen", .tag = 1408, .werkzeuge = {206}, .bild = "c12,12,9 c12,12,5"},
             {.name = "ToolButton183", .hinweis = "Konzentrischer Bogen (Abstand fest)", .tag = 1413, .werkzeuge = {213},
              .bild = "a12,16,9,0,180 a12,16,5,0,180"},
             {.name = "ToolButton60", .hinweis = "Bogen zum Vollkreis erweitern", .tag = 1409, .werkzeuge = {125}, .bild = "a12,12,9,0,200 c12,12,3"},
             {.name = "ToolButton57", .hinweis = "Tangente an einen Kreis", .tag = 1410, .werkzeuge = {202}, .bild = "c10,14,7 l2,7,22,7"},
             {.name = "ToolButton58", .hinweis = "Tangente an zwei Kreise", .tag = 1411, .werkzeuge = {203}, .bild = "c6,15,4 c17,13,6 l2,11,22,7"},
             {.name = "ToolButton59", .hinweis = "Tangentialer Bogen an zwei Kreise", .tag = 1412, .werkzeuge = {205},
              .bild = "c6,16,4 c18,16,4 a12,16,10,20,140"},
         }},
        {"werkzeug1panel", "ToolBar9_werkzeug", &TGlobal::letztewerkzeugfunktion, {},
         {
             {.name = "ToolButton88", .hinweis = "Linien trimmen (erste)", .tag = 1451, .werkzeuge = {101}, .vorstart = [] { trimmodus(0, 0); },
              .bild = "l3,12,14,12 l16,3,16,21"},
             {"ToolButton89", "Linien trimmen (beide)", 1451, {101}, nullptr, K::immer, gemerktvorstart, {},
              [] { trimmodus(1, 0); }, nullptr, "l3,12,16,12 l16,12,16,21"},
             {.name = "ToolButton172", .hinweis = "Mehrere Linien trimmen", .tag = 1460, .werkzeuge = {101}, .vorstart =
                                                                             [] {
                                                                                 // Same tool 101 as the two buttons above, so the
                                                                                 // flag for several lines is what makes the
                                                                                 // difference.
                                                                                 trimmodus(0, 1);
                                                                                 // Reset before the tool starts, so lines counted in
                                                                                 // an earlier run are not carried into this one.
                                                                                 trimmen.werkzeugauswahlanzahl = 0;
                                                                             },
              .bild = "l3,7,16,7 l3,12,16,12 l3,17,16,17 l16,3,16,21"},
             {.name = "ToolButton90", .hinweis = "Befasen, keine Linie trimmen", .tag = 1452, .werkzeuge = {103},
              .vorstart = [] { abrunden.fasentrimmmodus = 0; }, .bild = "l3,20,21,20 l4,4,4,21 l4,12,12,20"},
             {.name = "ToolButton93", .hinweis = "Befasen, erste Linie trimmen", .tag = 1452, .werkzeuge = {103},
              .vorstart = [] { abrunden.fasentrimmmodus = 1; }, .bild = "l12,20,21,20 l4,4,4,21 l4,12,12,20"},
             {.name = "ToolButton94", .hinweis = "Befasen, beide Linien trimmen", .tag = 1452, .werkzeuge = {103},
              .vorstart = [] { abrunden.fasentrimmmodus = 2; }, .bild = "l12,20,21,20 l4,4,4,12 l4,12,12,20"},
             {.name = "ToolButton95", .hinweis = "Abrunden, keine Linie trimmen", .tag = 1453, .werkzeuge = {102},
              .vorstart = [] { abrunden.abrundtrimmmodus = 0; }, .bild = "l3,20,21,20 l4,4,4,21 a12,12,8,180,90"},
             {.name = "ToolButton96", .hinweis = "Abrunden, erste Linie trimmen", .tag = 1453, .werkzeuge = {102},
              .vorstart = [] { abrunden.abrundtrimmmodus = 1; }, .bild = "l12,20,21,20 l4,4,4,21 a12,12,8,180,90"},
             {.name = "ToolButton97", .hinweis = "Abrunden, beide Linien trimmen", .tag = 1453, .werkzeuge = {102},
              .vorstart = [] { abrunden.abrundtrimmmodus = 2; }, .bild = "l12,20,21,20 l4,4,4,12 a12,12,8,180,90"},
             {.name = "ToolButton131", .hinweis = "Teilstück aus einer Linie bearbeiten", .tag = 1454, .werkzeuge = {126}, .bild = "l3,12,8,12 l16,12,21,12 d12,12"},
             {.name = "ToolButton132", .hinweis = "Linie in gleiche Segmente teilen", .tag = 1455, .werkzeuge = {123},
              .bild = "l3,12,21,12 l9,9,9,15 l15,9,15,15"},
             {.name = "ToolButton128", .hinweis = "Linie an Kreis/Ellipse trimmen", .tag = 1456, .werkzeuge = {104}, .bild = "c15,12,6 l2,12,9,12"},
             {.name = "ToolButton129", .hinweis = "Kreise trimmen (ersten)", .tag = 1457, .werkzeuge = {105}, .vorstart =
                                                                           [] { trimmen.kreisebeidetrimmen = 0; },
              .bild = "a8,12,6,60,240 c16,12,6"},
             {.name = "ToolButton130", .hinweis = "Kreise trimmen (beide)", .tag = 1457, .werkzeuge = {105}, .vorstart =
                                                                          [] { trimmen.kreisebeidetrimmen = 1; },
              .bild = "a8,12,6,60,240 a16,12,6,240,240"},
             {.name = "ToolButton133", .hinweis = "Kreisausschnitt bearbeiten", .tag = 1458, .werkzeuge = {127}, .bild = "a12,12,9,0,270 d12,3"},
             {.name = "ToolButton5", .hinweis = "Kreis / Ellipse / Bogen an Linie trimmen", .tag = 1459, .werkzeuge = {106},
              .bild = "a12,14,8,0,180 l2,14,22,14"},
             {.name = "ToolButton173", .hinweis = "Linie an Kurve trimmen", .tag = 1461, .werkzeuge = {137}, .bild = "s2,20,8,4,16,20,22,4 l12,2,12,12"},
             {.name = "ToolButton211", .hinweis = "Loch in Polygon schneiden", .tag = 1462, .werkzeuge = {144},
              .nachstart = [] { sichtbar("CheckBox29", true); }, .bild = "g3,3,21,3,21,21,3,21 r8,8,8,8"},
         }},
        {"Linienpanel", "ToolBar3_Linien", &TGlobal::letztezeichenfunktion,
         {"Eckenpanel1", "RadioGroup2", "RadioGroup3", "RadioGroup5", "RadioGroup6", "RadioGroup7", "RadioGroup8",
          "RadioGroup9", "RadioGroup10", "RadioGroup11", "RadioGroup12", "RadioGroup19", "Radiuspanel"},
         {
             {"ToolButton119", "Linie ", 1301, {1, 7, 42}, "RadioGroup12", K::eigen, mitclr, {"RadioGroup12"},
              [] { werkzeugoptionen.mehrfachmodus = 0; }, nullptr, linienbild},
             {"ToolButton204", "Linienkreuz", 1302, {43, 53}, "RadioGroup19", K::eigen, mitclr, {"RadioGroup19"},
              [] { werkzeugoptionen.mehrfachmodus = 0; }, nullptr, "l12,3,12,21 l3,12,21,12"},
             {"ToolButton20", "Mehrfachlinie", 1303, {1}, nullptr, K::immer, mitclr, {},
              [] { werkzeugoptionen.mehrfachmodus = 1; }, nullptr, "l3,17,17,3 l7,21,21,7"},
             {"ToolButton122", "Polygonzug ", 1304, {8}, nullptr, K::eigen, mitclr, {"RadioGroup2>TrackBar5"},
              [] {
                  // The multiple polyline uses tool 8 as well and sets this flag to 1. It would
                  // stay set if the single polyline did not clear it.
                  werkzeugoptionen.mehrfachmodus = 0;
                  // Cleared for the same reason: only the multiple polyline offers the closed
                  // form, and its choice must not carry over to the plain one.
                  werkzeugoptionen.polygonzuggeschlossen = 0;
              },
              nullptr, polygonbild},
             {"ToolButton49", "Mehrfachpolygonzug ", 1305, {8}, nullptr, K::eigen, mitclr,
              {"RadioGroup2>ComboBox6", "RadioGroup10>RadioGroup2"},
              [] {
                  // Together with tool 8 this makes the difference to the plain polyline, which
                  // runs under the same number.
                  werkzeugoptionen.mehrfachmodus = 1;
                  // Item 1 means closed. Any other index, and a missing group, which variante
                  // reports as 0, gives an open polyline.
                  werkzeugoptionen.polygonzuggeschlossen = variante("RadioGroup10") == 1 ? 1 : 0;
              },
              nullptr, "p3,17,8,5,16,12,21,3 p3,21,8,9,16,16,21,7"},
             {"ToolButton37", "Markerpunkt", 1317, {54}, nullptr, K::immer, mitclr, {},
              [] { global.markerbildindex = static_cast<int16_t>(bildindex("ToolButton37")); },
              [] {
                  // Belongs after the start because it tests for tool 54. The menu command that
                  // follows is only run while global.markerpunktesichtbar is 0, so it is not
                  // repeated when the markers are on already.
                  markergroessezeigen();
                  if (global.markerpunktesichtbar == 0)
                      befehlausfuehren("Markerpunkte5");
              },
              nullptr},
             {"ToolButton125", "Rechteck", 1306, {3, 47}, "RadioGroup11", K::eigen, mitclr,
              {"RadioGroup2>ComboBox6", "RadioGroup11>RadioGroup2"}, nullptr, nullptr, rechteckbild},
             {"ToolButton205", "Parallelogramm", 1307, {44}, nullptr, K::immer, mitclr, {"RadioGroup2>ComboBox6"},
              nullptr, nullptr, "g3,18,8,6,21,6,16,18"},
             {"ToolButton206", "Konus", 1308, {45}, nullptr, K::immer, mitclr, {"RadioGroup2>ComboBox6"}, nullptr,
              nullptr, "g3,19,8,5,16,5,21,19"},
             {"ToolButton48", "Vieleck mit n Ecken ", 1309, {36}, nullptr, K::eigen, mitclr,
              {"Eckenpanel1", "RadioGroup2>Eckenpanel1", "RadioGroup3>RadioGroup2"},
              [] { eckenbeschriften("Eckenpanel1", "Ecken:"); }, nullptr, vieleckbild},
             {"ToolButton207", "Stern", 13010, {46}, nullptr, K::immer, mitclr, {"Eckenpanel1", "RadioGroup2>Eckenpanel1"},
              [] { eckenbeschriften("Eckenpanel1", "Zacken:"); }, nullptr, sternbild},
             {"ToolButton28", "Kreis ", 1311, {2, 26, 15, 55}, "RadioGroup5", K::eigen, mitclr, {"RadioGroup5>ComboBox6"},
              nullptr,
              [] {
                  // 55 is the fourth variant and the only one with a radius field. By now
                  // optionenzeigen has placed RadioGroup5 beside ComboBox6, so the field can be
                  // lined up with the group's final position. The unit text is fetched on each
                  // start, because it may have changed since the last one.
                  if (global.funktion == 55) {
                      rechtsdaneben("Radiuspanel", "RadioGroup5", 2);
                      if (auto *einheit = raumfenster().komponente<QLabel>(QStringLiteral("Label84")))
                          einheit->setText(global.einheitenname);
                  }
                  // The panel's option list includes the radius field but this row does not name
                  // it, so it has just been hidden. This line brings it back for tool 55 alone.
                  sichtbar("Radiuspanel", global.funktion == 55);
              },
              kreisbild},
             {"ToolButton33", "Kreisbogen ", 1312, {5, 11, 14}, "RadioGroup6", K::eigen, mitclr, {"RadioGroup6>ComboBox6"},
              nullptr, nullptr, bogenbild},
             {"ToolButton52", "Ellipse ", 1314, {4, 28}, "RadioGroup8", K::eigen, mitclr, {"RadioGroup8>ComboBox6"},
              nullptr, nullptr, ellipsenbild},
             {"ToolButton81", "Ellipsenbogen ", 1315, {6, 12}, "RadioGroup7", K::eigen, 0, {"RadioGroup7>ComboBox6"},
              nullptr, nullptr, "a12,14,10,0,180 e12,14,10,5"},
             {"ToolButton82", "Bézierkurve", 1316, {10}, nullptr, K::immer, 0, {}, punkteleeren, nullptr, bezierbild},
             {"ToolButton85", "Spline", 1316, {25}, nullptr, K::eigen, 0, {"RadioGroup9>ComboBox6"},
              [] {
                  // Leaves the multiple mode that the multiple line or polyline button may have
                  // set.
                  werkzeugoptionen.mehrfachmodus = 0;
                  // Points left by another tool would otherwise become the first points of the new
                  // spline.
                  speicher.punktanzahl = 0;
                  // Item 1 of the group selects kind 1, everything else kind 0. The value has to
                  // be there before startparameter runs, hence its place among the steps before
                  // the start.
                  global.splineart = variante("RadioGroup9") == 1 ? 1 : 0;
              },
              nullptr, splinebild},
             {"ToolButton184", "Freihandlinie", 1318, {40}, nullptr, K::immer, mitclr, {}, nullptr,
              [] {
                  // The freehand line swaps this box for its own check box. The box's position can
                  // still be read after it is hidden, so the order of this line and the next does
                  // not matter for the placement.
                  sichtbar("ComboBox6", false);
                  linksbuendig("CheckBox32", "ComboBox6");
                  sichtbar("CheckBox32", true);
              },
              "s3,14,8,6,12,18,17,8,21,12"},
         }},
        {"Flaechen1panel", "ToolBar7_flaechen", &TGlobal::letzteflaechenfunktion,
         {"Eckenpanel2", "RadioGroup4", "RadioGroup13", "RadioGroup14", "RadioGroup15", "RadioGroup16", "RadioGroup17",
          "RadioGroup18", "fradiuspanel"},
         {
             {"ToolButton62", "Polygon", 1351, {9}, nullptr, K::immer, 0, {}, punkteleeren, nullptr, "Fg3,20,8,5,16,14,21,4"},
             {"ToolButton63", "Rechteck", 1352, {16, 51}, "RadioGroup13", K::eigen, 0, {"RadioGroup13"}, nullptr,
              [] { setflaechenschalterpos(); }, "Fr3,6,18,12"},
             {"ToolButton29", "Parallelogramm", 1353, {49}, nullptr, K::immer, 0, {}, punkteleeren, nullptr,
              "Fg3,18,8,6,21,6,16,18"},
             {"ToolButton30", "Konus", 1354, {50}, nullptr, K::immer, 0, {}, punkteleeren, nullptr, "Fg3,19,8,5,16,5,21,19"},
             {"ToolButton112", "Vieleck", 1355, {37}, nullptr, K::eigen, 0, {"Eckenpanel2", "RadioGroup4>Eckenpanel2"},
              [] { eckenbeschriften("Eckenpanel2", "Ecken:"); },
              [] {
                  // The general placement comes first, and the lines below then correct it for the
                  // corner field. Called later, it could undo those corrections.
                  setflaechenschalterpos();
                  // The default position, kept unless the border case below moves the field.
                  linksbuendig("Eckenpanel2", "RadioGroup13");
                  // With a border and no transparency panel the corner field
                  // stands after the pen and line-style boxes' widths + 650.
                  const auto *rand = raumfenster().komponente<QAbstractButton>(QStringLiteral("Randcheckbox"));
                  // isHidden asks whether the panel itself was hidden, not whether it can be seen
                  // at the moment, so the answer does not depend on the parent being shown. A
                  // panel that does not exist is treated like a hidden one.
                  const auto *transparenz = raumfenster().komponente<QWidget>(QStringLiteral("transparenzpanel"));
                  auto *ecken = raumfenster().komponente<QWidget>(QStringLiteral("Eckenpanel2"));
                  const auto *stift = raumfenster().komponente<QWidget>(QStringLiteral("ComboBox3"));
                  const auto *stil = raumfenster().komponente<QWidget>(QStringLiteral("ComboBox20"));
                  // With a pen box 60 wide and a line-style box 80 wide, the field moves to x = 60
                  // + 80 + 650 = 790; its height in the row is kept. If one of the controls is
                  // missing, the default position stands.
                  if (rand && rand->isChecked() && (!transparenz || transparenz->isHidden()) && ecken && stift && stil)
                      ecken->move(stift->width() + stil->width() + 650, ecken->y());
                  // Repeats the placement optionenzeigen made, since the corner field may have
                  // moved since then and the group has to follow it.
                  rechtsdaneben("RadioGroup4", "Eckenpanel2");
                  // The construction group stays hidden where it would reach Panel26.
                  auto *gruppe = raumfenster().komponente<QWidget>(QStringLiteral("RadioGroup4"));
                  auto *grenze = raumfenster().komponente<QWidget>(QStringLiteral("Panel26"));
                  // Four pixels are kept free before the panel. With the group at x = 900 and a
                  // width of 200 the sum is 1104, so a limit at 1100 hides it and one at 1104 does
                  // not. Hiding lasts only until the next start, where optionenzeigen shows the
                  // group again before this test.
                  if (gruppe && grenze && gruppe->x() + gruppe->width() + 4 > grenze->x())
                      gruppe->hide();
              },
              "Fg12,3,20,9,17,20,7,20,4,9"},
             {"ToolButton31", "Stern", 1356, {48}, nullptr, K::immer, 0, {"Eckenpanel2"},
              [] {
                  // The star does not call punkteleeren but clears the count here, because its
                  // step before the start also has to set the caption.
                  speicher.punktanzahl = 0;
                  // The polygon button writes "Ecken:" into the same panel, so the star has to put
                  // its own word back each time.
                  eckenbeschriften("Eckenpanel2", "Zacken:");
              },
              [] {
                  // General placement first, then the corner field, as for the polygon. The star
                  // has no construction group, so nothing further has to follow the field.
                  setflaechenschalterpos();
                  linksbuendig("Eckenpanel2", "RadioGroup13");
              },
              "Fg12,2,14,9,21,9,15,13,18,21,12,16,6,21,9,13,3,9,10,9"},
             {"ToolButton64", "Vollkreis", 1357, {17, 52, 30, 56}, "RadioGroup14", K::eigen, 0, {"RadioGroup14"}, nullptr,
              [] {
                  // Places the shared switches before the radius field is shown or hidden.
                  setflaechenschalterpos();
                  // 56 is the fourth variant of the full circle, item 3 of RadioGroup14. For the
                  // other three the field stays hidden.
                  sichtbar("fradiuspanel", global.funktion == 56);
              },
              "Fc12,12,9"},
             {"ToolButton65", "Kreisbogen", 1358, {19, 20, 31}, "RadioGroup15", K::eigen, 0, {"RadioGroup15"}, nullptr,
              [] { setflaechenschalterpos(); }, "Fa12,14,9,0,180"},
             {"ToolButton114", "Kreissegment durch drei Punkte", 1359, {38}, nullptr, K::immer, 0, {}, nullptr, nullptr,
              "Fa12,16,9,20,140 d5,13 d12,7 d19,13"},
             {"ToolButton68", "Ellipse", 1360, {18, 32}, "RadioGroup16", K::immer, 0, {"RadioGroup16"}, nullptr,
              [] { setflaechenschalterpos(); }, "Fe12,12,10,6"},
             {"ToolButton79", "Ellipsenbogen", 1361, {21, 22}, "RadioGroup17", K::eigen, 0, {"RadioGroup17"}, nullptr,
              nullptr, "Fa12,14,10,0,180"},
             {"ToolButton113", "Ring", 1362, {23}, nullptr, K::immer, 0, {}, nullptr, nullptr, "Fc12,12,9 c12,12,4"},
             {"ToolButton115", "Ringsegment", 1363, {24}, nullptr, K::immer, 0, {}, nullptr, nullptr,
              "a12,16,10,0,180 a12,16,5,0,180 l2,16,7,16 l17,16,22,16"},
             {"ToolButton126", "Bézierkurve", 1364, {34}, nullptr, K::immer, 0, {}, punkteleeren, nullptr,
              "Fb3,20,6,2,18,22,21,4"},
             {"ToolButton127", "Spline ", 1365, {35}, nullptr, K::eigen, 0, {"RadioGroup18"},
              [] {
                  // Starts the area spline without points left from another tool.
                  speicher.punktanzahl = 0;
                  // Only item 1 sets the flag; the first item, an invalid index or a missing group
                  // all give 0.
                  werkzeugoptionen.flaechensplinedurchpunkte = variante("RadioGroup18") == 1 ? 1 : 0;
              },
              [] { setflaechenschalterpos(); }, "Fs3,20,7,4,17,20,21,4"},
             {"ToolButton212", "Freihandfläche", 1366, {41}, nullptr, K::immer, mitclr, {}, nullptr,
              [] {
                  // With a border, "glätten" takes the line style's place
                  // after the pen; without one it follows "Rand".
                  const auto *rand = raumfenster().komponente<QAbstractButton>(QStringLiteral("Randcheckbox"));
                  // A missing check box counts as no border, so the smoothing box then goes the
                  // second way, beside "Rand".
                  if (rand && rand->isChecked()) {
                      rechtsdaneben("CheckBox33", "ComboBox3");
                      // Hidden directly, because the line-style box is not in this panel's option
                      // list and optionenzeigen would leave it where it is, under the smoothing
                      // box.
                      sichtbar("ComboBox20", false);
                  } else {
                      rechtsdaneben("CheckBox33", "Randcheckbox");
                  }
                  // Shown last, once its place is settled in either case.
                  sichtbar("CheckBox33", true);
              },
              "Fs3,14,8,6,12,18,17,8,21,12"},
         }},
        {"Nullpunktpanel", "ToolBar11_nullpunkt", &TGlobal::letztenullpunktfunktion, {"kdrehpanel"},
         {
             {"ToolButton105", "Ursprung setzen", 1201, {132}, nullptr, K::immer, 0, {},
              [] { ursprungsmodus(1, 0); }, eingabepanelneu, "l3,12,21,12 l12,3,12,21 c12,12,4"},
             {"ToolButton106", "Rasterursprung setzen", 1202, {132}, nullptr, K::immer, nummernachstart | nullpunkthalten,
              {}, [] { ursprungsmodus(0, 1); }, eingabepanelneu, "d4,4 d12,4 d20,4 d4,12 d20,12 d4,20 d12,20 d20,20 c12,12,4"},
             {"ToolButton108", "Koordinaten- und Rasterursprung setzen", 1203, {132}, nullptr, K::immer,
              nummernachstart | nullpunkthalten, {}, [] { ursprungsmodus(1, 1); }, eingabepanelneu,
              "d4,4 d20,4 d4,20 d20,20 l3,12,21,12 l12,3,12,21 c12,12,4"},
             {"ToolButton109", "Referenzpunkt setzen", 1206, {134}, nullptr, K::immer, nummernachstart | nullpunkthalten,
              {}, [] { ursprungsmodus(0, 0); }, eingabepanelneu, "l6,6,18,18 l6,18,18,6 c12,12,6"},
             {"ToolButton107", "Koordinatensystem drehen", 1204, {135}, nullptr, K::immer, optionenlassen, {},
              [] { drehfeldhinweis("Koordinatenwinkel", 0); }, eingabepanelneu, "l4,20,20,20 l4,20,16,6 a4,20,10,0,50"},
             {"ToolButton111", "Raster und Koordinatensystem drehen", 1205, {135}, nullptr, K::immer,
              nummernachstart | optionenlassen, {},
              [] { drehfeldhinweis("Koordinaten- und Rasterwinkel", 1); }, eingabepanelneu,
              "d4,4 d12,4 d20,4 l4,20,20,20 l4,20,16,8"},
         }},
        {"Hilfslinienpanel", "ToolBar6_Hilfslinien", &TGlobal::letztehilfslinienfunktion,
         {"RadioGroup20", "RadioGroup21", "TrackBar8"},
         {
             {"ToolButton40", "Beliebige Hilfslinie ziehen", 1251, {802}, nullptr, K::immer, mitclr, {},
              [] { hilfslinienwahl(true, true); }, nullptr, "l3,19,21,5"},
             {"ToolButton38", "Vertikale Hilfslinie ziehen", 1252, {801}, nullptr, K::immer, mitclr, {},
              [] { hilfslinienwahl(true, true); }, nullptr, "l12,2,12,22"},
             {"ToolButton39", "Horizontale Hilfslinie ziehen", 1253, {800}, nullptr, K::immer, mitclr, {},
              [] { hilfslinienwahl(true, true); }, nullptr, "l2,12,22,12"},
             {"ToolButton66", "Hilfslinienkreuz", 1263, {815, 816}, "RadioGroup21", K::immer, mitclr,
              {"RadioGroup21>Hilfsliniencheckbox"}, [] { hilfslinienwahl(true, true); }, nullptr,
              hilfslinienbild},
             {"ToolButton67", "Hilfsmarker", 1264, {817}, nullptr, K::immer, mitclr, {},
              [] {
                  // A marker has neither a line type nor a line style, so all three controls are
                  // switched off. The next guide tool switches on what it needs through the same
                  // call.
                  hilfslinienwahl(false, false);
                  // The shape is taken from the picture the button is showing now, so the tool
                  // starts with the marker chosen last.
                  global.hilfsmarkerbildindex = static_cast<int16_t>(bildindex("ToolButton67"));
              },
              hilfsmarkergroessezeigen, nullptr},
             {"ToolButton41", "Parallele Hilfslinie ziehen", 1254, {805}, nullptr, K::immer, mitclr, {},
              [] { hilfslinienwahl(true, true); }, nullptr, "l3,16,17,2 l7,22,21,8"},
             {"ToolButton42", "Parallele Hilfslinie ziehen (Abstand fest)", 1255, {807}, nullptr, K::immer, mitclr, {},
              [] { hilfslinienwahl(true, true); }, nullptr, "l3,16,17,2 l7,22,21,8 l9,10,12,14"},
             {"ToolButton179", "Winkelhalbierende Hilfslinie", 1259, {809}, nullptr, K::immer, mitclr | optionenlassen,
              {}, [] { hilfslinienwahl(true, true); }, nullptr, "l2,21,22,21 l2,21,17,2 l2,21,22,11"},
             {"ToolButton78", "Mittige Hilfslinie ziehen", 1256, {806}, nullptr, K::immer, mitclr, {},
              [] { hilfslinienwahl(true, true); }, nullptr, "l2,5,22,5 l2,19,22,19 l2,12,22,12"},
             {"ToolButton43", "Senkrechte Hilfslinie ziehen", 1257, {803}, nullptr, K::immer, mitclr, {},
              [] { hilfslinienwahl(true, true); }, nullptr, "l2,18,22,18 l12,2,12,22"},
             {"ToolButton51", "Winklige Hilfslinie ziehen", 1258, {804}, nullptr, K::immer, mitclr, {},
              [] { hilfslinienwahl(true, true); }, nullptr, "l2,19,22,19 l4,21,20,3 a4,19,8,0,50"},
             {"ToolButton180", "Runde Hilfslinie", 1260, {810, 813, 814}, "RadioGroup20", K::immer, mitclr,
              {"RadioGroup20>Hilfsliniencheckbox"}, [] { hilfslinienwahl(false, true); }, nullptr,
              "c12,12,9 l2,12,22,12"},
             {"ToolButton181", "Konzentrische  Hilfslinie", 1261, {811}, nullptr, K::immer, mitclr | optionenlassen, {},
              [] { hilfslinienwahl(false, true); }, nullptr, "c12,12,9 c12,12,5 l2,12,22,12"},
             {"ToolButton182", "Konzentrische Hilfslinie (Abstand fest)", 1262, {812}, nullptr, K::immer,
              mitclr | optionenlassen, {}, [] { hilfslinienwahl(false, true); }, nullptr,
              "c12,12,9 c12,12,5 l12,3,12,7"},
         }},
        {"Verlaufpanel", "ToolBar16_verlaeufe", &TGlobal::letzteverlaufsfunktion, {"Eckenpanel3"},
         {
             {.name = "ToolButton86", .hinweis = "Linearer Farbverlauf", .tag = 1501, .werkzeuge = {400}, .vorstart = punkteleeren, .bild = "r3,6,18,12 l8,6,8,18 l14,6,14,18"},
             {.name = "ToolButton117", .hinweis = "Rechteckiger Farbverlauf", .tag = 1502, .werkzeuge = {401}, .vorstart = punkteleeren,
              .bild = "r3,3,18,18 r8,8,8,8"},
             {.name = "ToolButton13", .hinweis = "Verlauf mit n Ecken", .tag = 1503, .werkzeuge = {406}, .zeigen = {"Eckenpanel3"}, .vorstart = punkteleeren,
              .bild = "g12,3,20,9,17,20,7,20,4,9 g12,8,15,11,14,15,10,15,9,11"},
             {.name = "ToolButton141", .hinweis = "Polygonförmiger Farbverlauf", .tag = 1504, .werkzeuge = {402}, .vorstart = punkteleeren,
              .bild = "g3,20,8,4,16,12,21,4,21,20"},
             {.name = "ToolButton197", .hinweis = "Farbverlauf über zwei Polygone", .tag = 1508, .werkzeuge = {407}, .vorstart = punkteleeren,
              .bild = "g3,20,8,4,12,12 g13,20,16,6,21,20"},
             {.name = "ToolButton149", .hinweis = "Kreisförmiger Farbverlauf", .tag = 1505, .werkzeuge = {404}, .vorstart = punkteleeren,
              .bild = "c12,12,9 c12,12,5 c12,12,2"},
             {.name = "ToolButton150", .hinweis = "Radialer Farbverlauf", .tag = 1506, .werkzeuge = {405}, .vorstart = punkteleeren,
              .bild = "c12,12,9 l12,3,12,21 l3,12,21,12"},
             {.name = "ToolButton151", .hinweis = "Splineförmiger Farbverlauf", .tag = 1507, .werkzeuge = {403}, .vorstart = punkteleeren,
              .bild = "s3,20,7,4,17,20,21,4 s3,14,7,2,17,14,21,2"},
         }},
        {"Bitmappanel", "ToolBar17_bitmap", &TGlobal::letztebitmapfunktion, {"maskenpanel1"},
         {
             {.name = "ToolButton154", .hinweis = "Bitmap einpassen", .tag = 1551, .werkzeuge = {450}, .ablauf = optionenlassen, .vorstart = punkteleeren,
              .bild = "r3,3,18,18 p3,9,3,3,9,3 p15,21,21,21,21,15"},
             {.name = "ToolButton155", .hinweis = "Bitmap beschneiden", .tag = 1552, .werkzeuge = {451}, .ablauf = optionenlassen, .vorstart = punkteleeren,
              .bild = "r3,3,18,18 r7,7,10,10"},
             {.name = "ToolButton200", .hinweis = "Bitmap polygonal beschneiden", .tag = 1557, .werkzeuge = {456}, .ablauf = optionenlassen,
              .vorstart = punkteleeren, .bild = "r3,3,18,18 g7,16,9,6,17,9,15,17"},
             {.name = "ToolButton191", .hinweis = "Bitmap rund beschneiden", .tag = 1558, .werkzeuge = {457}, .vorstart = punkteleeren,
              .bild = "r3,3,18,18 c12,12,7"},
             {.name = "ToolButton174", .hinweis = "Bitmapinhalt horizontal spiegeln", .tag = 1553, .werkzeuge = {452}, .ablauf = optionenlassen,
              .vorstart = punkteleeren, .bild = "r3,3,18,18 l12,3,12,21 p5,8,9,12,5,16"},
             {.name = "ToolButton175", .hinweis = "Bitmapinhalt vertikal spiegeln", .tag = 1554, .werkzeuge = {453}, .ablauf = optionenlassen,
              .vorstart = punkteleeren, .bild = "r3,3,18,18 l3,12,21,12 p8,5,12,9,16,5"},
             {.name = "ToolButton176", .hinweis = "Bitmapinhalt drehen", .tag = 1555, .werkzeuge = {454}, .ablauf = optionenlassen, .vorstart = punkteleeren,
              .bild = "r3,3,18,18 a12,12,5,0,270"},
             {.name = "ToolButton177", .hinweis = "Bitmapinhalt maskieren", .tag = 1556, .werkzeuge = {455}, .zeigen = {"maskenpanel1"},
              .vorstart = punkteleeren, .bild = "r3,3,18,18 Fc12,12,5"},
         }},
        {"Textpanel", "ToolBar4_text", &TGlobal::letztetextfunktion, {"Panel25", "RadioButton9", "RadioButton10"},
         {
             {.name = "ToolButton27", .hinweis = "Fließtext", .tag = 1601, .werkzeuge = {500}, .ablauf = mitclr, .bild = "l4,5,20,5 l4,10,20,10 l4,15,20,15 l4,20,14,20"},
             {.name = "ToolButton192", .hinweis = "Fliestext oben ausgerichtet", .tag = 1602, .werkzeuge = {502}, .ablauf = mitclr,
              .bild = "l4,3,20,3 l4,8,20,8 l4,13,14,13 p2,21,2,18,22,18,22,21"},
             {.name = "ToolButton193", .hinweis = "Fliestext links ausgerichtet", .tag = 1603, .werkzeuge = {503}, .ablauf = mitclr,
              .bild = "l7,5,20,5 l7,10,20,10 l7,15,16,15 l3,3,3,21"},
             {.name = "ToolButton199", .hinweis = "Hinweistext", .tag = 1604, .werkzeuge = {504}, .ablauf = mitclr, .zeigen = {"Panel25"},
              .bild = "l10,6,21,6 l10,11,21,11 l10,8,3,20 l3,20,4,15"},
             {.name = "ToolButton208", .hinweis = "Hinweistext mit Koordinaten", .tag = 1607, .werkzeuge = {507}, .ablauf = mitclr, .zeigen = {"Panel25"},
              .bild = "l10,6,21,6 l10,11,21,11 l10,8,3,20 l1,20,5,20 l3,18,3,22"},
             {.name = "ToolButton123", .hinweis = "Text mit Farbe hinterlegen", .tag = 1605, .werkzeuge = {505}, .ablauf = mitclr,
              .bild = "Fr3,4,18,16 l6,9,18,9 l6,14,18,14"},
             {.name = "textwiederholen", .hinweis = "Text wiederholen", .tag = 1606, .werkzeuge = {506}, .ablauf = mitclr, .zeigen = {"RadioButton9", "RadioButton10"},
              .nachstart =
                  [] {
                      // Panel25 only serves as a reference point. This row does not name it, so it
                      // is hidden, but its position is still valid.
                      auto *panel = raumfenster().komponente<QWidget>(QStringLiteral("Panel25"));
                      // Both buttons get the same x and keep their own y, so they stay one above
                      // the other. With the panel at x = 300 they stand at 306. If the panel or a
                      // button is missing, the positions remain unchanged.
                      for (const char *name : {"RadioButton9", "RadioButton10"})
                          if (auto *knopf = raumfenster().komponente<QWidget>(QString::fromLatin1(name)); knopf && panel)
                              knopf->move(panel->x() + 6, knopf->y());
                  },
              .bild = "l4,6,14,6 l4,11,14,11 a16,14,5,0,270"},
             {.name = "Kommentar", .hinweis = "Kommentar einfügen", .tag = 1608, .werkzeuge = {508}, .ablauf = mitclr, .bild = "g3,3,21,3,21,15,10,15,6,20,6,15,3,15"},
         }},
        {"Messen1panel", "ToolBar10_messen", &TGlobal::letztefunktion, {"maslabel", "Masanzeige", "Panel30"},
         {
             {.name = "ToolButton92", .hinweis = "Strecken messen", .tag = 1651, .werkzeuge = {301}, .vorstart = [] { messmodus(0, 0); },
              .bild = "l3,14,21,14 l3,10,3,18 l21,10,21,18 p6,11,3,14,6,17 p18,11,21,14,18,17"},
             {.name = "ToolButton196", .hinweis = "Strecken messen ohne Maßlinie", .tag = 1664, .werkzeuge = {301},
              .vorstart = [] { messmodus(0, 1); }, .bild = "l3,10,3,18 l21,10,21,18 l6,14,18,14"},
             {.name = "ToolButton98", .hinweis = "Maßkette horizontal", .tag = 1652, .werkzeuge = {311}, .vorstart = [] { kette(1, 0); },
              .bild = "l2,14,22,14 l2,10,2,18 l10,10,10,18 l22,10,22,18"},
             {.name = "ToolButton99", .hinweis = "Maßkette vertikal", .tag = 1652, .werkzeuge = {311}, .vorstart = [] { kette(0, 1); },
              .bild = "l12,2,12,22 l8,2,16,2 l8,10,16,10 l8,22,16,22"},
             {.name = "ToolButton100", .hinweis = "Maßkette diagonal", .tag = 1652, .werkzeuge = {311}, .vorstart = [] { kette(0, 0); },
              .bild = "l3,21,21,3 l1,19,5,23 l10,10,14,14 l19,1,23,5"},
             {.name = "ToolButton202", .hinweis = "Maßkette senkrecht zur Referenzlinie", .tag = 1066, .werkzeuge = {318},
              .vorstart = [] { werkzeugoptionen.messwahlzustand = 0; },
              .bild = "l3,20,21,20 l3,16,21,16 l3,13,3,18 l12,13,12,18 l21,13,21,18"},
             {.name = "ToolButton32", .hinweis = "Mehrfachbemaßung", .tag = 1653, .werkzeuge = {312},
              .vorstart = [] { werkzeugoptionen.ohnemasslinie = 0; },
              .bild = "l3,8,21,8 l3,16,21,16 l3,4,3,20 l21,4,21,20"},
             {.name = "ToolButton101", .hinweis = "Radiusbemaßung", .tag = 1654, .werkzeuge = {305},
              .vorstart = [] { werkzeugoptionen.ohnemasslinie = 0; }, .bild = "c12,12,9 l12,12,18,6"},
             {.name = "ToolButton102", .hinweis = "Durchmesserbemaßung", .tag = 1655, .werkzeuge = {304},
              .vorstart = [] { werkzeugoptionen.ohnemasslinie = 0; }, .bild = "c12,12,9 l6,18,18,6"},
             {.name = "ToolButton69", .hinweis = "Bogenlänge messen", .tag = 1656, .werkzeuge = {306}, .bild = "a12,18,9,20,140 a12,18,13,20,140"},
             {.name = "ToolButton70", .hinweis = "Maßpfeil für Länge", .tag = 1657, .werkzeuge = {307}, .bild = "l3,12,21,12 p6,9,3,12,6,15"},
             {.name = "ToolButton71", .hinweis = "Maßpfeil für Radius", .tag = 1657, .werkzeuge = {308}, .bild = "a12,12,9,0,90 l12,12,18,6"},
             {.name = "ToolButton80", .hinweis = "Maßpfeil für Durchmesser", .tag = 1657, .werkzeuge = {309}, .bild = "a12,12,9,0,90 l4,20,18,6"},
             {.name = "ToolButton103", .hinweis = "Winkelbemaßung mit Symbol", .tag = 1658, .werkzeuge = {310}, .bild = "l3,20,21,20 l3,20,17,6 d14,16"},
             {.name = "ToolButton203", .hinweis = "Winkelbemaßung mit Bogen", .tag = 1668, .werkzeuge = {319}, .bild = "l3,20,21,20 l3,20,17,6 a3,20,12,0,45"},
             {.name = "ToolButton156", .hinweis = "Flächenbemaßung", .tag = 1659, .werkzeuge = {313},
              .vorstart = [] { werkzeugoptionen.flaechenwahlmodus = bildindex("ToolButton156") == 1 ? 0 : 1; },
              .bild = "g3,4,21,4,21,20,3,20 l7,12,17,12"},
             {.name = "ToolButton190", .hinweis = "Flächen messen", .tag = 1669, .werkzeuge = {313}, .zeigen = {"Panel30"},
              .vorstart = [] { werkzeugoptionen.flaechenwahlmodus = bildindex("ToolButton190") == 23 ? 0 : 1; },
              .bild = "g3,4,21,4,21,20,3,20 l3,20,21,4"},
             {.name = "ToolButton198", .hinweis = "Maße addieren", .tag = 1665, .werkzeuge = {316}, .zeigen = {"maslabel", "Masanzeige"},
              .vorstart = [] { messmodus(0, 0); }, .bild = "l3,14,21,14 l12,4,12,10 l9,7,15,7"},
         }},
        {"Architekturpanel", "ToolBar3", &TGlobal::letztearchitekturfunktion,
         {"ComboBox14", "ComboBox16", "ComboBox17", "ComboBox19", "ComboBox22", "RadioGroup1", "Wandfuellung", "Richtmas"},
         {
             {.name = "ToolButton135", .hinweis = "Einzelne Wand", .tag = 1700, .werkzeuge = {701},
              .zeigen = {"ComboBox14", "RadioGroup1", "Wandfuellung", "Richtmas"},
              .bild = "Fg3,9,21,9,21,15,3,15"},
             {.name = "ToolButton148", .hinweis = "Wandzug", .tag = 1700, .werkzeuge = {702},
              .zeigen = {"ComboBox14", "RadioGroup1", "Wandfuellung", "Richtmas"},
              .bild = "Fg3,21,3,3,21,3,21,7,7,7,7,21"},
             {.name = "ToolButton153", .hinweis = "Wandschlitz", .tag = 1700, .werkzeuge = {703},
              .bild = "Fg3,8,10,8,10,11,14,11,14,8,21,8,21,16,3,16"},
             {.name = "ToolButton157", .hinweis = "Wandnische", .tag = 1700, .werkzeuge = {703},
              .bild = "Fg3,8,9,8,9,13,15,13,15,8,21,8,21,16,3,16"},
             {.name = "ToolButton168", .hinweis = "Tür links angeschlagen", .tag = 1700, .werkzeuge = {704},
              .zeigen = {"ComboBox16", "ComboBox19"}, .vorstart = [] { wandwerkzeug.tueranschlag = 0; },
              .bild = "l2,16,6,16 l18,16,22,16 l6,16,6,4 a6,16,12,0,90"},
             {.name = "ToolButton170", .hinweis = "Tür rechts angeschlagen", .tag = 1700, .werkzeuge = {704},
              .zeigen = {"ComboBox16", "ComboBox19"}, .vorstart = [] { wandwerkzeug.tueranschlag = 1; },
              .bild = "l2,16,6,16 l18,16,22,16 l18,16,18,4 a18,16,12,90,90"},
             {.name = "ToolButton171", .hinweis = "Fenster", .tag = 1700, .werkzeuge = {705},
              .zeigen = {"ComboBox17", "ComboBox19"},
              .bild = "r2,9,20,6 l5,11,19,11 l5,13,19,13"},
             {.name = "ToolButton186", .hinweis = "Dämmung", .tag = 1700, .werkzeuge = {706},
              .zeigen = {"ComboBox14", "ComboBox22"},
              .bild = "l2,7,22,7 l2,17,22,17 s2,7,5,17,8,7,11,17,14,7,17,17,20,7,22,12"},
         }},
        {"Ing1panel", "ToolBar_ing", nullptr, {}, {}},
    };
    return tabelle;
}

} // namespace

// Gives other parts of the program the table to read. It is the same object on each call, so
// references and pointers into it stay valid.
const std::vector<Werkzeugpanel> &werkzeugpanele()
{
    return panele();
}

// Searches panel by panel and returns the first match, so a component name may appear only once in
// the whole table. The comparison is case-sensitive: "Toolbutton9" is spelled differently from its
// neighbours and has to be asked for in exactly that form. Without a match the result is nullptr.
const Werkzeugknopf *werkzeugknopfsuchen(const QString &name, const Werkzeugpanel **panel)
{
    for (const Werkzeugpanel &p : panele())
        for (const Werkzeugknopf &k : p.knoepfe)
            if (name == QLatin1String(k.name)) {
                // Written only on a match. After a failed search the caller's pointer keeps its
                // old value, so the return value has to be tested first. Passing nullptr is
                // allowed when the panel is of no interest.
                if (panel)
                    *panel = &p;
                return &k;
            }
    return nullptr;
}

namespace {

// Shows the option controls a button names and hides the panel's others.
void optionenzeigen(const Werkzeugpanel &p, const Werkzeugknopf &k)
{
    // Collects the names without their placement part, as the comparison with the panel's option
    // list below needs them.
    std::vector<QString> gezeigt;
    // An entry is either a name or "name>neighbour". In "RadioGroup3>RadioGroup2" the sign is at
    // index 11, so the first 11 characters name the control and the text from index 12 its
    // neighbour. The entries are placed in list order, so a neighbour that is itself moved has to
    // come earlier: the polygon lists its corner panel, then RadioGroup2 beside it, then
    // RadioGroup3 beside that.
    for (const char *eintrag : k.zeigen) {
        const QString text = QString::fromLatin1(eintrag);
        const qsizetype trenner = text.indexOf(QLatin1Char('>'));
        const QString name = trenner < 0 ? text : text.left(trenner);
        if (trenner >= 0)
            rechtsdaneben(name.toLatin1().constData(), text.mid(trenner + 1).toLatin1().constData());
        gezeigt.push_back(name);
    }
    // Only controls in this list are ever hidden here. A control that a button shows but that is
    // missing from its panel's list would therefore remain visible when the next button is
    // pressed; a new option belongs in both places.
    for (const char *option : p.optionen) {
        const QString name = QString::fromLatin1(option);
        if (std::find(gezeigt.begin(), gezeigt.end(), name) == gezeigt.end())
            raumfenster().komponentesichtbar(name, false);
    }
    for (const QString &name : gezeigt)
        raumfenster().komponentesichtbar(name, true);
}

} // namespace

// Applies just the option part of a button, without starting its tool. The row's own last step is
// not run either, so controls shown or placed there are not refreshed by this call. An unknown
// name has no effect.
void werkzeugoptionenzeigen(const QString &knopf)
{
    const Werkzeugpanel *p = nullptr;
    if (const Werkzeugknopf *k = werkzeugknopfsuchen(knopf, &p))
        optionenzeigen(*p, *k);
}

// Clicks the cancel button from code, so cancelling takes the same path as when the user presses
// it. With no transform tool active nothing is clicked. Qt ignores click() on a disabled button,
// so the cancel button has to be enabled for this to work.
void transformpanelabbrechen()
{
    // Through the panel's cancel button: rotate 600, move 608, scale 609,
    // mirror 610.
    static const std::pair<uint16_t, const char *> abbrechen[] = {
        {600, "SpeedButton24"}, {608, "SpeedButton26"}, {609, "SpeedButton28"}, {610, "SpeedButton30"}};
    for (const auto &[werkzeug, knopf] : abbrechen)
        if (global.funktion == werkzeug)
            if (auto *b = raumfenster().komponente<QAbstractButton>(QString::fromLatin1(knopf)))
                b->click();
}

// The path of every tool button: help, steps before the start, tool number, start, options, steps
// after it. With vomknopf false the call comes from code rather than a click. The number and the
// options are then still set, but the help part is skipped, tools marked eigen are not started and
// the button is not pressed in.
void werkzeugknopfklick(const QString &name, bool vomknopf)
{
    // Filled by the search below and safe to follow only once the row has been found.
    const Werkzeugpanel *p = nullptr;
    const Werkzeugknopf *k = werkzeugknopfsuchen(name, &p);
    if (!k)
        return;
    if (vomknopf) {
        // Set for each click, before the help mode is tested, so the help context already fits the
        // button. In help mode the click shows the topic and ends there: tool, flags and options
        // remain as they were.
        shell.hilfekontext = k->tag;
        if (hilfemoduspruefen()) {
            raumfenster().hilfethemazeigen(k->tag);
            return;
        }
    }
    // The arrow panel's buttons first end an open transform panel.
    if (std::strcmp(p->name, "pfeilpanel") == 0)
        transformpanelabbrechen();
    // Comes before the row's own step, so clr cannot wipe out anything that step prepares.
    if (k->ablauf & mitclr)
        clr();

    // The tool number of the chosen variant; an item index outside the
    // variant's items keeps the number as it was.
    uint16_t nummer = global.funktion;
    // For the full circle with 17, 52, 30 and 56, item 2 of RadioGroup14 gives 30. The range test
    // matters because a radio group without a selection can report a negative index.
    if (k->variantengruppe) {
        const int i = variante(k->variantengruppe);
        if (i >= 0 && i < static_cast<int>(k->werkzeuge.size()))
            nummer = k->werkzeuge[i];
    } else if (!k->werkzeuge.empty()) {
        // Without a variant group the first number counts. Some rows share one number, and there
        // the row's step before the start sets the flags that tell them apart.
        nummer = k->werkzeuge.front();
    }
    // Runs before startparameter, so the tool finds its flags and an empty point list when it
    // starts. global.funktion still holds the previous tool here; anything that has to test for
    // the new one belongs in the step after the start.
    if (k->vorstart)
        k->vorstart();

    // The zoom tool returns to the tool it was started from.
    if (nummer == 107 && global.funktion != 107)
        global.funktionvorzoom = global.funktion;
    // immer starts in either case, eigen only on a real click, keiner not at all. The line button
    // is marked eigen: called from code it becomes the current tool with its options shown, but
    // startparameter is left out.
    const bool starten = k->start == Knopfstart::immer || (k->start == Knopfstart::eigen && vomknopf);
    // Rows with nummernachstart, such as the one for the grid origin, let startparameter run while
    // the old tool number is still set. They get the new one after the start.
    if (!(k->ablauf & nummernachstart))
        global.funktion = nummer;
    // gemerkt points to a member of TGlobal, so one line serves all groups. The row for trimming
    // both lines needs the value stored before the start; the others have it stored further down.
    if (p->gemerkt && (k->ablauf & gemerktvorstart))
        global.*(p->gemerkt) = global.funktion;
    if (starten) {
        // The hold flags are 1 only for the length of the startparameter call and are cleared
        // right after it, so they affect this start and not a later one.
        if (k->ablauf & zoomhalten)
            global.zoomauswahlhalten = 1;
        if (k->ablauf & nullpunkthalten)
            global.nullpunktauswahlhalten = 1;
        // Everything the start may depend on has to be set above this line: the row's flags, the
        // hold flags and, except with nummernachstart, the tool number.
        startparameter();
        if (k->ablauf & zoomhalten)
            global.zoomauswahlhalten = 0;
        if (k->ablauf & nullpunkthalten)
            global.nullpunktauswahlhalten = 0;
    }
    // The first assignment for rows with nummernachstart. For the others it makes sure the chosen
    // number stands even if the start changed it, and the remembered tool below is then taken from
    // this final value.
    global.funktion = nummer;
    if (p->gemerkt)
        global.*(p->gemerkt) = global.funktion;

    // Rows with optionenlassen keep the controls as they are, including those their own step
    // before the start has just shown, such as the angle panel.
    if (!(k->ablauf & optionenlassen))
        optionenzeigen(*p, *k);
    // Comes after optionenzeigen so that a row can overrule it, for example by hiding a group that
    // does not fit or showing a field for one variant only. global.funktion is final here and may
    // be tested.
    if (k->nachstart)
        k->nachstart();
    // Other rooms' part of the group's tool start, under the button's help
    // topic (shell/fenster/raum.h).
    raumschritteausfuehren(Raumphase::werkzeugnachstart, k->tag, k->tag + 1);
    // The buttons of a panel form an exclusive group, so pressing this one in releases the others.
    // setChecked does not emit clicked, so the handler is not entered a second time.
    if (vomknopf)
        if (auto *knopf = raumfenster().komponente<QToolButton>(name))
            knopf->setChecked(true);
}

namespace {

// Height of the option panel row: two rows of radio buttons under a caption.
constexpr int panelhoehe = 56;

} // namespace

namespace {

// All panels lie at the same place in the row without a layout, so only one should be shown at a
// time; each begins hidden. The object name is what later searches use. The row owns the panel and
// deletes it.
QWidget *panelanlegen(QWidget &zeile, const char *name)
{
    auto *panel = new QWidget(&zeile);
    panel->setObjectName(QString::fromLatin1(name));
    // The fixed width of 2000 leaves room for controls that are moved far to the right. Since no
    // layout is involved, it does not force the window to become that wide; what goes beyond the
    // row is cut off.
    panel->setGeometry(0, 0, 2000, panelhoehe);
    panel->hide();
    return panel;
}

} // namespace

// Builds the row, then from the table one panel with a tool bar and buttons per entry, then the
// first pictures and finally the option controls. Meant to run once, after the main window exists;
// without a window it does nothing. Each widget has a Qt parent that deletes it, so no pointer is
// kept.
void werkzeugpaletteanlegen()
{
    QMainWindow *fenster = raumfenster().hauptfenster();
    if (!fenster)
        return;
    // The row of option panels, docked above the canvas below the other bars.
    fenster->addToolBarBreak();
    // The object names given here and below have to stay stable, as components are looked up by
    // them.
    auto *leiste = new QToolBar(QStringLiteral("Werkzeugoptionen"), fenster);
    leiste->setObjectName(QStringLiteral("Werkzeugpanelleiste"));
    leiste->setMovable(false);
    fenster->addToolBar(leiste);
    auto *zeile = new QWidget(leiste);
    zeile->setObjectName(QStringLiteral("Werkzeugpanelzeile"));
    zeile->setFixedHeight(panelhoehe);
    // Small on purpose compared with the panels' 2000, so the window can still be made narrow;
    // with the expanding policy the row takes whatever width there is.
    zeile->setMinimumWidth(200);
    zeile->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    leiste->addWidget(zeile);

    for (const Werkzeugpanel &p : panele()) {
        QWidget *panel = panelanlegen(*zeile, p.name);
        // A plain child of its panel and not docked in the window, so it is shown and hidden with
        // the panel and has to be sized and placed by hand below.
        auto *werkzeugleiste = new QToolBar(panel);
        werkzeugleiste->setObjectName(QString::fromLatin1(p.leiste));
        werkzeugleiste->setIconSize(QSize(werkzeugbildgroesse, werkzeugbildgroesse));
        // One group per panel: exactly one button can be pressed in within a panel, independently
        // of the other panels.
        auto *gruppe = new QButtonGroup(werkzeugleiste);
        gruppe->setExclusive(true);
        for (const Werkzeugknopf &k : p.knoepfe) {
            QToolButton *knopf = werkzeugknopfanlegen(*werkzeugleiste, k.name, k.hinweis, k.tag, k.bild);
            // The click handler keeps its own copy of the name and finds the row again through
            // werkzeugknopfsuchen. The button's object name therefore has to equal the name in the
            // table, or the click would do nothing.
            const QString name = knopf->objectName();
            gruppe->addButton(knopf);
            werkzeugleiste->addWidget(knopf);
            // Connected to clicked and not toggled, so a second click on the pressed button starts
            // the tool again. The button is also the context object, which ends the connection
            // when it is deleted. The work runs inside befehlimrahmen like other commands.
            QObject::connect(knopf, &QToolButton::clicked, knopf, [name] {
                befehlimrahmen([&name] { werkzeugknopfklick(name, true); });
            });
        }
        // Other rooms' controls of the dimension bar, behind its buttons.
        if (std::strcmp(p.leiste, "ToolBar10_messen") == 0)
            raumschritteausfuehren(Raumphase::bemassungsleiste, 0, 1000);
        // The bar gets its real height only here, with the buttons in it, and the centring in the
        // next line needs it: a bar 40 high is placed at y = (56 - 40) / 2 = 8.
        werkzeugleiste->adjustSize();
        werkzeugleiste->move(0, (panelhoehe - werkzeugleiste->height()) / 2);
    }
    // The two marker buttons show their marker shape as their image.
    if (auto *k = raumfenster().komponente<QToolButton>(QStringLiteral("ToolButton37")))
        knopfbildsetzen(*k, 31, "m0");
    // 13 is the value hilfsmarkergroessezeigen compares with, so the size bar stays hidden until
    // another shape is chosen.
    if (auto *k = raumfenster().komponente<QToolButton>(QStringLiteral("ToolButton67")))
        knopfbildsetzen(*k, 13, "m0 l2,12,5,12 l19,12,22,12");
    // The area-mode buttons start at their first image.
    if (auto *k = raumfenster().komponente<QToolButton>(QStringLiteral("ToolButton156")))
        k->setProperty("ImageIndex", 1);
    // The two area rows compare with exactly these start values, 1 and 23. While the picture is
    // still the first one flaechenwahlmodus becomes 0, with any other index 1. A changed start
    // value has to be changed in the table as well.
    if (auto *k = raumfenster().komponente<QToolButton>(QStringLiteral("ToolButton190")))
        k->setProperty("ImageIndex", 23);

    // Comes last because the option controls belong to the panels, which have to exist by then.
    werkzeugoptionenanlegen();
}

// Second stage, to be called after werkzeugpaletteanlegen: the transform panels put their opening
// buttons on the arrow panel's tool bar, which is created there. Like the first stage it does
// nothing without a main window.
void werkzeugpaletteabschliessen()
{
    if (!raumfenster().hauptfenster())
        return;
    transformpaneleanlegen();
    gruppenknoepfeanlegen();
}
