// The kinds the drawing shows, as the command-state refresh asks for them:
// the kept flags against a fresh walk after every kind of change, the idle
// case that does not walk, and the readers that leave the store's change
// stamp alone.
#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "gemeinsam/zeichnungsbau.h"
#include "kernel/auswahl/artenbestand.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/bearbeitung/gruppierung.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/entfernen.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"

namespace artenbestand_test {
namespace {

// The helpers are static so that the captureless lambdas in the case tables below can call them
// without capturing the fixture.
class Artenbestandtest : public Zeichnungstest, public Zeichnungsbau
{
protected:
    // A line entry of a style on a layer and sub-layer.
    static int32_t linie(int16_t stil, uint8_t planteil = 1, uint8_t folie = 1)
    {
        // The entry is stamped with the step that is current at the call, so a test that wants to
        // undo the line has to open a new step first.
        tliniendaten &l = eintrag<tliniendaten>(1, speicher.undoschritt);
        l.linienstil = stil;
        l.planteil = planteil;
        l.folie = folie;
        l.x2 = 10;
        return letztes();
    }
    static int32_t text()
    {
        eintrag<Tfliestextdaten>(17, speicher.undoschritt);
        return letztes();
    }
    static int32_t polygon()
    {
        Tpolygondaten &p = eintrag<Tpolygondaten>(3, speicher.undoschritt);
        p.linienstil = 1;
        return letztes();
    }
    static void auswaehlen(int32_t position)
    {
        // Mark and flag are set together because the kept flags react to auswahlvorhanden by
        // itself: a hidden text that is marked drops out again as soon as it goes to 0.
        auswahlsetzen(position, 1);
        speicher.auswahlvorhanden = 1;
    }
};

// Writes the flags as a row of 0 and 1 in their stored order, so a failed comparison shows at
// which position two results differ.
std::string alsText(const Artenbestand &flaggen)
{
    std::string text;
    for (bool an : flaggen)
        text += an ? '1' : '0';
    return text;
}

// One change and whether it changes a flag: a step that changes one proves
// that the kept flags do not stay behind.
struct Schritt
{
    const char *name;
    std::function<void()> tun;
    // Defaults to true, so a step that must leave the flags as they were has to say false
    // explicitly.
    bool aendert = true;
};

// The steps of a case run one after another on the same drawing, so each starts from what the
// steps before it left behind and their order matters.
struct Fall
{
    const char *name;
    // Builds the starting drawing after the reset and before the first query.
    std::function<void()> zeichnung;
    std::vector<Schritt> schritte;
};

// Positions of the entries the cases make, in the order they make them.
int32_t p1 = 0, p2 = 0, p3 = 0;

// After each step the kept flags are compared with artenbestandzaehlen, which walks afresh. The
// comparison alone would also pass if a step had no effect, so the expected change is checked as
// well.
TEST_F(Artenbestandtest, GehaltenerBestandGleichtNachJederAenderungEinemNeuenDurchlauf)
{
    const std::vector<Fall> faelle = {
        {"Auswahl eines verborgenen Textes",
         [] {
             p1 = text(); // texts are hidden (textesichtbar 0)
             p2 = linie(1);
         },
         {{"auswaehlen", [] { auswaehlen(p1); }},
          {"abwaehlen", [] { auswahlaufheben(); }},
          {"wieder auswaehlen", [] { auswaehlen(p1); }},
          {"Auswahl wechselt zur Linie",
           [] {
               // Both marks change before the next query. The text is hidden by its own switch and
               // was shown through its selection, so it drops out while the line stays.
               auswahlsetzen(p1, 0);
               auswahlsetzen(p2, 1);
           }},
          {"zurueck zum Text",
           [] {
               auswahlsetzen(p2, 0);
               // Writes the mark array directly instead of calling auswahlsetzen, so this way of
               // selecting has to be noticed too.
               speicher.objektmarkiert[p1] = 1;
           }},
          {"Auswahl nicht gezeigt", [] { speicher.auswahlvorhanden = 0; }},
          {"Auswahl gezeigt", [] { speicher.auswahlvorhanden = 1; }},
          {"ausgewaehlte unterdrueckt", [] { darstellbarkeit.auswahlunterdruecken = 1; }},
          {"nicht mehr unterdrueckt", [] { darstellbarkeit.auswahlunterdruecken = 0; }},
          {"Texte gezeigt", [] { global.textesichtbar = 1; }, false},
          {"fixieren", [] { auswahlfixieren(); }, false},
          {"Texte verborgen und Auswahl geleert",
           [] {
               // Showing texts changed nothing earlier because the selection already showed this
               // one. Hiding it therefore takes both: the switch goes off and the selection is
               // emptied within one step.
               global.textesichtbar = 0;
               auswahlleeren();
           }}}},
        {"Rueckgaengig, Wiederholen, Loeschen",
         [] {
             p1 = linie(1);
             // Auxiliary lines have to be shown from the start, otherwise adding, undoing and
             // deleting the style 55 line would leave the flags unchanged.
             global.hilfsliniensichtbar = 1;
         },
         {{"neuer Schritt mit Hilfslinie",
           [] {
               // The new step is opened before the line is made. linie stamps its entry with the
               // current step, so the undo that follows takes back p2 and leaves p1, which belongs
               // to step 1.
               undoschrittanlegen();
               p2 = linie(55);
           }},
          {"rueckgaengig", [] { undoausfuehren(); }},
          {"wiederholen", [] { redoausfuehren(); }},
          {"Hilfslinie geloescht",
           [] {
               // The selection is emptied first so that p2 is the one entry the deletion applies
               // to.
               auswahlleeren();
               auswaehlen(p2);
               auswahlloeschen();
           }},
          {"Loeschen rueckgaengig", [] { undoausfuehren(); }},
          {"ganz entfernt",
           [] {
               // The deletion has just been undone, so p2 is back and is selected afresh for the
               // removal.
               auswahlleeren();
               auswaehlen(p2);
               auswahlentfernen();
           }}}},
        {"Gruppen",
         [] {
             p1 = linie(1);
             p2 = linie(1);
         },
         {{"gruppieren als Tuer",
           [] {
               auswaehlen(p1);
               auswaehlen(p2);
               // The name is handed over through global and has to be there before
               // auswahlgruppieren runs. The undo copy is also taken before the grouping, because
               // a later step returns to the ungrouped lines.
               global.neuergruppenname = QStringLiteral("Tür");
               undokopieanlegen();
               auswahlgruppieren();
           }},
          {"umbenannt zum Fenster",
           [] {
               // The grouping hands back no position, so the group start is looked up by its kind
               // 8. Positions count from 1 up to and including objektanzahl, and entries that are
               // not alive are passed over.
               for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
                   if (speicher.objekttyp[i] == 8 && eintraglebt(i))
                       gruppennamesetzen(i, QStringLiteral("Fenster"));
           }},
          {"Gruppe rueckgaengig", [] { undoausfuehren(); }},
          {"Gruppe wiederholt", [] { redoausfuehren(); }},
          {"aufgeloest",
           [] {
               auswahlleeren();
               allesauswaehlen();
               // Taken after the selection is complete and before the group is dissolved, the same
               // order as for the grouping.
               undokopieanlegen();
               gruppeaufloesen();
           }}}},
        {"Symbole",
         [] {
             gruppenanfang(QStringLiteral("TISCH.SYM"));
             p1 = linie(1);
             gruppenende();
             // Symbols start out shown, so hiding them changes the flags. They are shown again
             // before the line turns into kind 9, a group end, so that its loss as a line can be
             // seen.
             global.symbolesichtbar = 1;
         },
         {{"Symbole verborgen", [] { global.symbolesichtbar = 0; }},
          {"Symbole gezeigt", [] { global.symbolesichtbar = 1; }},
          {"Eintrag wird Gruppenende", [] { objekttypsetzen(p1, 9); }}}},
        {"Ebenen und Unterebenen",
         [] {
             p1 = polygon();
             // Both layers start with sub-layer 1 active, so moving the polygon from layer 1 to
             // layer 2 tests the layer alone.
             global.planteilfolie[1] = 1;
             global.planteilfolie[2] = 1;
         },
         {{"auf verborgene Ebene", [] { planteilsetzen(p1, 2); }},
          {"alle Ebenen gezeigt", [] { global.planteilmodus = 1; }},
          {"gewaehlte Ebenen ohne sie", [] { global.planteilmodus = 2; }},
          {"Ebene gewaehlt", [] { global.planteilsichtbar[2] = 1; }},
          {"Unterebene 2 aktiv, gewaehlte Unterebenen",
           [] {
               // Layer 2 now has sub-layer 2 active while the polygon still lies on sub-layer 1,
               // so it drops out. Choosing sub-layer 1 through folienindex(2, 1) brings it back.
               global.planteilfolie[2] = 2;
               global.planteilanzeige[2] = 2;
           }},
          {"Unterebene 1 gewaehlt", [] { global.foliesichtbar[folienindex(2, 1)] = 1; }},
          {"Unterebene 1 abgewaehlt", [] { global.foliesichtbar[folienindex(2, 1)] = 0; }},
          {"alles sichtbar", [] { global.allessichtbar = 1; }},
          {"aktive Ebene 2", [] { global.aktiverplanteil = 2; }, false},
          {"Unterebene verschoben", [] { foliesetzen(p1, 2); }, false},
          {"Ebene abgewaehlt, nicht mehr alles sichtbar",
           [] {
               // The polygon lies on layer 2, so that layer must stop being active and chosen, and
               // the switch that shows everything must go off, all before the next query.
               global.aktiverplanteil = 1;
               global.planteilsichtbar[2] = 0;
               global.allessichtbar = 0;
           }}}},
        {"Attribute und Schalter",
         [] {
             p1 = polygon();
             // With an information dialog open, 94 reads as 94 - 39 = 55, which lies in the
             // auxiliary range 50 to 69. The line then changes its kind in the flags without its
             // record being touched.
             p2 = linie(94);
             global.flaechensichtbar = 1;
             global.schraffurensichtbar = 1;
         },
         {{"Transparenz ohne Anzeige", [] { transparenzsetzen(p1, 100); }, false},
          {"Transparenz gezeigt", [] { global.transparenzanzeigen = 1; }},
          {"gefuellt", [] { linienstilsetzen(p1, -1); }},
          {"Schraffur", [] { schraffurnamesetzen(p1, QStringLiteral("ZIEGEL")); }},
          {"Textur", [] { texturwertesetzen(p1, 3, 0, 100); }},
          {"Informationsdialog liest Stil 94 als 55", [] { global.infodialogaktiv = 1; }},
          {"beim Zeichnen nicht", [] { attributzugriff.zeichenlauf = 1; }},
          {"Markerpunkt",
           [] {
               // The step before already read the stored 94 because of zeichenlauf. Resetting both
               // switches together keeps that reading, so the change expected here comes from
               // pfeilesetzen alone.
               attributzugriff.zeichenlauf = 0;
               global.infodialogaktiv = 0;
               pfeilesetzen(p2, 22, 0);
           }},
          {"Linien verborgen", [] { global.liniensichtbar = 0; }, false},
          {"Marker gezeigt", [] { global.markerpunktesichtbar = 1; }},
          {"Druck ohne Marker",
           [] {
               darstellbarkeit.keinemarker = 1;
               objektfarben.druckenlaeuft = 1;
           }}}},
        {"Neue Zeichnung",
         [] {
             p1 = linie(1);
             p2 = text();
             // Texts are shown so that emptying the drawing takes away a visible line and a
             // visible text.
             global.textesichtbar = 1;
         },
         {{"geleert", [] { zeichnungleeren(); }},
          {"neue Linie", [] { p1 = linie(1); }},
          {"Speicher neu angelegt",
           [] {
               // Replaces the whole store object while the kept flags still describe the line made
               // in the step before. They must not pass for current just because the store starts
               // over.
               speicher = TObjektspeicher{};
               systemkerninitialisieren();
               speicher.undoschritt = 1;
           }},
          {"wieder eine Linie", [] { p1 = linie(1); }},
          {"Kern neu initialisiert",
           [] {
               // Initialises again without replacing the store object; the line must be gone from
               // the flags here too.
               systemkerninitialisieren();
               speicher.undoschritt = 1;
           }}}},
    };

    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Each case starts from reset state, so switches and entries of the case before cannot
        // leak into it. The kernel is initialised after the reset, then step, layer and sub-layer
        // are set to 1.
        programmzustandzuruecksetzen();
        systemkerninitialisieren();
        speicher.undoschritt = 1;
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
        global.planteilfolie[1] = 1;
        fall.zeichnung();
        // This first query also fills the kept flags, so the first step has something that can
        // become outdated.
        EXPECT_EQ(alsText(artenbestand()), alsText(artenbestandzaehlen()));
        for (const Schritt &schritt : fall.schritte) {
            SCOPED_TRACE(schritt.name);
            const std::string vorher = alsText(artenbestand());
            schritt.tun();
            const std::string nachher = alsText(artenbestand());
            // Read before the next line, because the fresh walk writes the same field. Comparing
            // afterwards shows that the kept answer left the same transparency result as a walk
            // would.
            const uint8_t transparenz = objektfarben.transparenzvorhanden;
            EXPECT_EQ(nachher, alsText(artenbestandzaehlen()));
            EXPECT_EQ(transparenz, objektfarben.transparenzvorhanden);
            EXPECT_EQ(nachher != vorher, schritt.aendert) << vorher << " -> " << nachher;
        }
    }
}

TEST_F(Artenbestandtest, OhneAenderungWirdNichtGelaufen)
{
    linie(1);
    text();
    auswaehlen(2);
    const Artenbestand erster = artenbestand();
    // Taken after the first query, which had to walk, so from here on a further walk shows as a
    // higher count.
    const int64_t laeufe = artenbestandsstand.zaehlungen;
    // Another walk elsewhere leaves its transparency result behind.
    objektfarben.transparenzvorhanden = 1;
    EXPECT_EQ(artenbestand(), erster);
    EXPECT_EQ(artenbestand(), erster);
    EXPECT_EQ(artenbestandsstand.zaehlungen, laeufe);
    // Neither entry is transparent, so the foreign 1 must be replaced by the kept 0 although no
    // walk took place.
    EXPECT_EQ(objektfarben.transparenzvorhanden, 0);
    // A setting the walk does not read changes nothing either.
    global.zoomfaktor = 2.5;
    global.farbe = 255;
    artenbestand();
    EXPECT_EQ(artenbestandsstand.zaehlungen, laeufe);
    // A changed mark leads to exactly one further walk, whether or not the flags themselves come
    // out different.
    auswahlsetzen(1, 1);
    artenbestand();
    EXPECT_EQ(artenbestandsstand.zaehlungen, laeufe + 1);
}

TEST_F(Artenbestandtest, DurchlaufLaesstDenStandEinesLaufendenBildaufbausStehen)
{
    // The group is left open on purpose: its depth is not brought back by a group end, so a walk
    // that kept its own count would show.
    gruppenanfang(QStringLiteral("A"));
    linie(1);
    // A depth of 3 cannot come from a drawing with one group, so the value is recognisable as the
    // one set here.
    darstellbarkeit.gruppentiefe = 3;
    darstellbarkeit.gruppesichtbar = 1;
    artenbestandzaehlen();
    EXPECT_EQ(darstellbarkeit.gruppentiefe, 3);
    EXPECT_EQ(darstellbarkeit.gruppesichtbar, 1);
}

// Reading the drawing, as the build-up, the snap and the pick do it, leaves
// the change stamp alone, so the next refresh does not walk again; every way
// of writing takes a new stamp.
TEST_F(Artenbestandtest, LesenLaesstDenAenderungsstandStehenSchreibenNicht)
{
    const int32_t l = linie(1);
    const int32_t b = bogen({0, 0}, 5, 5, 0, 90);
    const int32_t p = polygon();
    const int32_t t = text();
    const struct
    {
        const char *name;
        std::function<void()> tun;
        // What counts is the kind of access. punktlistebearbeiten with const references leaves the
        // stamp alone and with a changeable reference moves it, and a record fetched for changing
        // counts as written.
        bool schreibt;
    } faelle[] = {
        {"Linienpunkte", [&] { double a, b2, c, d; linienpunktelesen(l, a, b2, c, d); }, false},
        {"Bogen", [&] { double a, b2, c, d; float e, f, g; bogenlesen(b, a, b2, c, d, e, f, g); }, false},
        {"Polygonpunkte", [&] { uint16_t n = 0; polygonpunktelesen(p, n); }, false},
        {"Textzeilen", [&] { double x, y; uint8_t n; textzeilenlesen(t, x, y, n); }, false},
        {"Punktliste lesen", [&] { punktlistebearbeiten(l, [](const double &, const double &) {}); }, false},
        {"Attribute",
         [&] {
             (void)planteillesen(l);
             (void)folielesen(p);
             (void)linienstillesen(p);
             (void)stiftlesen(l);
             (void)randlesen(p);
             QString name;
             schraffurnamelesen(p, name);
             uint16_t n;
             int16_t d;
             uint8_t w;
             texturwertelesen(p, n, d, w);
             (void)transparenzlesen(p);
         },
         false},
        {"Farben", [&] { uint32_t f = 0; objektfarbelesen(l, f); anzeigefarbeermitteln(p, f); }, false},
        {"Zeichentest",
         [&] {
             uint8_t planteil;
             // The check carries group state from entry to entry, so it is reset before the run
             // and the entries are taken in drawing order.
             darstellbarkeitzuruecksetzen();
             for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
                 darstellbarkeitpruefen(i, Zeichenziel::rueckpuffer, planteil);
             transparenzpruefen(Zeichenziel::rueckpuffer);
         },
         false},
        {"Punktliste schreiben", [&] { punktlistebearbeiten(l, [](double &x, double &) { x += 1; }); }, true},
        {"Linienpunkte setzen", [&] { linienpunktesetzen(l, 0, 0, 1, 1); }, true},
        {"Record zum Aendern", [&] { recordlesen<tliniendaten>(l)->farbe = 9; }, true},
        {"Auswahl", [&] { speicher.objektmarkiert[l] = 1; }, true},
        {"Stempel", [&] { erstellschrittsetzen(l, 2); }, true},
        {"Art", [&] { speicher.objekttyp[l] = 12; }, true},
        {"Record frei", [&] { objektfreigeben(t); }, true},
    };
    // The rows share one drawing and run in table order. The readers come first, and the record of
    // t is released last because nothing could read it afterwards.
    for (const auto &fall : faelle) {
        // Taken anew for each row, so a row answers for its own accesses and not for those before
        // it.
        const uint64_t stand = speicher.aenderungsstand.wert;
        fall.tun();
        EXPECT_EQ(speicher.aenderungsstand.wert != stand, fall.schreibt) << fall.name;
    }
}

} // namespace
} // namespace artenbestand_test
