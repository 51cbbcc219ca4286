// Object colours: highlight by markierungsfarbe, pen colours, the grey of
// inactive layers and sub-layers on screen and on paper, the tool flash, the
// border and gradient display colours, the property pipette and the
// transparency queries.
#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "kernel/auswahl/objektsuche.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/bildobjekte.h"
#include "kernel/speicher/exportschalter.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/systemfarben.h"
#include "platform/zustandsanmeldung.h"
#include "gemeinsam/zustandstest.h"

namespace {

// Packs red into the low byte, green into the second and blue into the third, so rgb(255, 0, 0) is
// 255 and rgb(0, 0, 200) is 0xC80000. Nothing is masked: a channel above 255 would spill into the
// next one.
constexpr uint32_t rgb(uint32_t r, uint32_t g, uint32_t b)
{
    return r | (g << 8) | (b << 16);
}
constexpr uint32_t grau(uint32_t g)
{
    return rgb(g, g, g);
}

// Fixture for the colour tests. It sets up a live object store with layer 1 and sub-layer 1
// active, and its helpers append objects and hand back their positions, which the colour functions
// take.
class ObjektfarbenTest : public Zustandstest
{
protected:
    // The base set-up and the kernel initialisation run first, so the values written below are the
    // ones the tests start from.
    void SetUp() override
    {
        Zustandstest::SetUp();
        systemkerninitialisieren();
        // anlegen stamps new entries with this step. The entries must have a valid creation step,
        // because the transparency queries skip an entry whose step is -1.
        speicher.undoschritt = 1;
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
        // With 1 the objects show their own colours; tests that want pen colours set this to 0.
        global.stiftfarbenanzeigen = 1;
        global.transparenzanzeigen = 1;
        // Gives each pen from 0 to 24 a different colour, so a wrong pen index shows up in the
        // result. Pen 2 becomes 0x030000 and pen 4 becomes 0x050000.
        for (int stift = 0; stift <= 24; ++stift)
            global.stiftfarben[stift] = 0x010000u * static_cast<uint32_t>(stift + 1);
    }

    // Appends an object of the given type whose data live in the record table of R. The new entry
    // is the last one, so its position is the object count. Callers fill in the returned record
    // themselves, and some keep the reference while adding further objects.
    template <class R> R &anlegen(uint8_t typ, int32_t &position)
    {
        const int32_t slot = freienplatzsuchen(Recordtabelle<R>::art);
        EXPECT_GT(slot, 0);
        // These checks are EXPECT because the ASSERT macros need a function returning void. After
        // a failure the helper therefore goes on, and later checks may fail as a consequence.
        EXPECT_TRUE(eintrageinfuegen(typ, slot, false));
        erstellschrittsetzen(speicher.objektanzahl, speicher.undoschritt);
        position = speicher.objektanzahl;
        return recordanlegen<R>(slot);
    }
    // A red line with pen 2 on layer 1, sub-layer 1.
    int32_t rotelinie(uint8_t planteil = 1, uint8_t folie = 1)
    {
        int32_t p = 0;
        auto &linie = anlegen<tliniendaten>(1, p);
        linie.farbe = rgb(255, 0, 0);
        linie.stift = 2;
        linie.linienstil = 1;
        linie.planteil = planteil;
        linie.folie = folie;
        return p;
    }
    // Stores the picture as a PNG stream, the form in which the record holds it. The object lies
    // on the active layer and sub-layer, so grey does not interfere.
    int32_t bitmap(uint8_t typ, const QImage &bild)
    {
        int32_t p = 0;
        auto &record = anlegen<tbilddaten>(typ, p);
        record.pngstrom = pngkodieren(bild, 1);
        record.planteil = 1;
        record.folie = 1;
        return p;
    }
    // Returns the display colour. The start value 0xDEAD comes back unchanged when
    // anzeigefarbeermitteln sets no colour, which is how a test sees that an object was left
    // alone.
    static uint32_t anzeige(int32_t position, uint32_t farbe = 0xDEAD)
    {
        anzeigefarbeermitteln(position, farbe);
        return farbe;
    }
};

// --- Highlight ---------------------------------------------------------------

TEST_F(ObjektfarbenTest, MarkierungsfarbeJeEinstellung)
{
    struct Fall
    {
        int8_t markierungsfarbe;
        uint32_t farbe;
        uint8_t hervorgehoben;
    };
    // Settings 0 to 2 give red, green (128 << 8 = 32768) and blue (255 << 16 = 16711680). Setting
    // 3 leaves the line in its own red, which is also 255, so only the highlight flag separates
    // the first case from the last.
    const std::vector<Fall> faelle = {
        {0, 255, 1}, {1, 32768, 1}, {2, 16711680, 1}, {3, rgb(255, 0, 0), 0},
    };
    const int32_t p = rotelinie();
    auswahlsetzen(p, 1);
    for (const auto &fall : faelle) {
        SCOPED_TRACE(int(fall.markierungsfarbe));
        global.markierungsfarbe = fall.markierungsfarbe;
        EXPECT_EQ(anzeige(p), fall.farbe);
        EXPECT_EQ(objektfarben.hervorgehoben, fall.hervorgehoben);
    }
    // With "Nicht einfärben" and pens shown in their colours: the pen colour.
    global.stiftfarbenanzeigen = 0;
    // markierungsfarbe is still 3 from the last case, so the selected line falls through to pen 2,
    // which is 0x030000.
    EXPECT_EQ(anzeige(p), global.stiftfarben[2]);
}

// A selection byte of 1, or a mark together with a drawn-up frame, highlights the object. A picked
// dimension text, an export or the symbol preview each suppress the highlight of a selected
// object.
TEST_F(ObjektfarbenTest, MarkierungNurUnterBedingungen)
{
    struct Fall
    {
        const char *name;
        uint8_t ausgewaehlt, marke, aufgezogen, masstext, export_, symbol;
        bool hervorgehoben;
    };
    const std::vector<Fall> faelle = {
        {"ausgewählt", 1, 0, 0, 0, 0, 0, true},
        {"Auswahlbyte 2 zählt nicht", 2, 0, 0, 0, 0, 0, false},
        {"Marke ohne Rahmen", 0, 1, 0, 0, 0, 0, false},
        {"Marke mit Rahmen", 0, 1, 1, 0, 0, 0, true},
        {"Maßtext gewählt", 1, 0, 0, 1, 0, 0, false},
        {"Export", 1, 0, 0, 0, 1, 0, false},
        {"Symbolvorschau", 1, 0, 0, 0, 0, 1, false},
    };
    // Green differs from the line's own red, so here the colour as well as the flag shows whether
    // the highlight applied.
    global.markierungsfarbe = 1;
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Each case gets a fresh line, so no selection or mark carries over. The switches are
        // shared state and are rewritten in full by every case.
        const int32_t p = rotelinie();
        // Written straight into the array so that the table can also supply the value 2.
        speicher.objektmarkiert[p] = fall.ausgewaehlt;
        markierungsetzen(p, fall.marke);
        objektfarben.aufgezogenerrahmen = fall.aufgezogen;
        objektsuche.masstextgewaehlt = fall.masstext;
        exportschalter.konverterexport = fall.export_;
        objektfarben.symbolvorschau = fall.symbol;
        EXPECT_EQ(anzeige(p), fall.hervorgehoben ? markierungsgruen : rgb(255, 0, 0));
        EXPECT_EQ(objektfarben.hervorgehoben, fall.hervorgehoben ? 1 : 0);
    }
}

TEST_F(ObjektfarbenTest, WerkzeugfarbeUeberdecktAlles)
{
    // The line is set up to be both greyed (layer 2 while layer 1 is active) and selected. The
    // first check sets the tool colour against the highlight, the second, after deselecting,
    // against the grey.
    const int32_t p = rotelinie(2);
    objektfarben.grauplanteile = 1;
    auswahlsetzen(p, 1);
    objektfarben.werkzeugfarbeaktiv = 1;
    objektfarben.werkzeugfarbe = 0x00FF00;
    EXPECT_EQ(anzeige(p), 0x00FF00u);
    auswahlsetzen(p, 0);
    EXPECT_EQ(anzeige(p), 0x00FF00u);
}

// --- Pen colours ---------------------------------------------------------------

TEST_F(ObjektfarbenTest, Stiftfarben)
{
    const int32_t linie = rotelinie();
    int32_t bild = 0, ende = 0;
    anlegen<tbilddaten>(16, bild);
    // A group end has no record, so it is entered with slot 0 and without anlegen. Its creation
    // step must then be set by hand.
    EXPECT_TRUE(eintrageinfuegen(9, 0, false));
    erstellschrittsetzen(speicher.objektanzahl, 1);
    ende = speicher.objektanzahl;
    int32_t weit = 0;
    auto &hoch = anlegen<Tpolygondaten>(3, weit);
    hoch.farbe = 0x3333;
    hoch.stift = 150; // beyond the pen colour table

    struct Fall
    {
        const char *name;
        uint8_t stiftfarbenanzeigen;
        uint16_t funktion;
        uint8_t hauptfenster;
        int32_t position;
        uint32_t farbe;
    };
    // Objects without a pen of their own use pen 1. Pen 150 lies outside the table, so that
    // polygon keeps its own 0x3333. With own colours shown, a bitmap has no colour to report and
    // the 0xDEAD from anzeige survives.
    const std::vector<Fall> faelle = {
        {"Stiftfarbe", 0, 0, 0, linie, global.stiftfarben[2]},
        {"Bitmap: Stift 1", 0, 0, 0, bild, global.stiftfarben[1]},
        {"Gruppenende: Stift 1", 0, 0, 0, ende, global.stiftfarben[1]},
        {"Eigene Farben", 1, 0, 0, linie, rgb(255, 0, 0)},
        {"Bitmap mit eigenen Farben behält", 1, 0, 0, bild, 0xDEAD},
        {"Werkzeug 120 außerhalb des Hauptfensters", 0, 120, 0, linie, rgb(255, 0, 0)},
        {"Werkzeug 120 im Hauptfenster", 0, 120, 1, linie, global.stiftfarben[2]},
        {"Stift außerhalb der Tabelle", 0, 0, 0, weit, 0x3333},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        global.stiftfarbenanzeigen = fall.stiftfarbenanzeigen;
        global.funktion = fall.funktion;
        // Function 120 switches pen colours off only while this is 0; in the main window the pen
        // colour stays.
        objektfarben.hauptfensterzeichnet = fall.hauptfenster;
        EXPECT_EQ(anzeige(fall.position), fall.farbe);
        EXPECT_EQ(objektfarben.hervorgehoben, 0);
    }
}

// The display colour of a line whose record the caller holds is the one by
// position, with the same outputs, whatever highlight, pen, grey and flash
// apply.
TEST_F(ObjektfarbenTest, LinieMitRecordWieNachPosition)
{
    // Naming sub-layer 2 gives layer 1 sub-layers. Without a second one the sub-layer grey would
    // not apply and the "inaktive Unterebene" case would compare two ungreyed lines.
    global.folienamen[folienindex(1, 2)] = QStringLiteral("Zwei");
    struct Fall
    {
        const char *name;
        uint8_t typ, stift, planteil, folie, markiert, marke, zweifarbig;
        uint8_t stiftfarbenanzeigen, markierungsfarbe, grau, rahmen, werkzeug;
    };
    // The column grau selects the switch: 1 greys layers, 2 greys sub-layers. Pen byte 250 reads
    // as -6 when taken as signed, so it probes the lower end of the table as 150 does the upper.
    const Fall faelle[] = {
        {"Stiftfarbe", 1, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},
        {"eigene Farbe, zweifarbig", 1, 2, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0},
        {"Stift außerhalb der Tabelle", 1, 150, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0},
        {"negatives Stiftbyte", 12, 250, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},
        {"ausgewählt rot", 1, 2, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0},
        {"ausgewählt nicht eingefärbt", 11, 2, 1, 1, 1, 0, 1, 0, 3, 0, 0, 0},
        {"aufgezogener Rahmen", 1, 3, 1, 1, 0, 1, 0, 1, 2, 0, 1, 0},
        {"inaktive Ebene grau", 1, 4, 2, 1, 0, 0, 0, 1, 0, 1, 0, 0},
        {"inaktive Unterebene grau", 12, 4, 1, 2, 0, 0, 0, 0, 0, 2, 0, 0},
        {"Werkzeugfarbe", 1, 2, 2, 1, 1, 0, 0, 0, 1, 1, 0, 1},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        int32_t p = 0;
        tliniendaten &l = anlegen<tliniendaten>(f.typ, p);
        l.farbe = 0x123456;
        l.zweitfarbe = 0x654321;
        l.zweifarbig = f.zweifarbig;
        l.stift = f.stift;
        l.linienstil = 1;
        l.planteil = f.planteil;
        l.folie = f.folie;
        speicher.objektmarkiert[p] = f.markiert;
        speicher.objektmarke[p] = f.marke;
        global.stiftfarbenanzeigen = f.stiftfarbenanzeigen;
        global.markierungsfarbe = f.markierungsfarbe;
        objektfarben.grauplanteile = f.grau == 1;
        objektfarben.graufolien = f.grau == 2;
        objektfarben.aufgezogenerrahmen = f.rahmen;
        objektfarben.werkzeugfarbeaktiv = f.werkzeug;
        // Collects the outputs that the function leaves in objektfarben beside the returned
        // colour, so both variants can be compared in one step.
        auto ausgaben = [] {
            return std::vector<uint32_t>{objektfarben.ausgabezweifarbig, objektfarben.ausgabezweitfarbe,
                                         objektfarben.hervorgehoben, objektfarben.ausgegraut};
        };
        uint32_t nachposition = 0xDEAD, mitrecord = 0xDEAD;
        // The second colour is cleared before each of the two calls. Otherwise a value left by the
        // first call could hide that the second one did not write it.
        objektfarben.ausgabezweitfarbe = 0;
        anzeigefarbeermitteln(p, nachposition);
        const std::vector<uint32_t> soll = ausgaben();
        objektfarben.ausgabezweitfarbe = 0;
        anzeigefarbeermitteln(p, l, mitrecord);
        EXPECT_EQ(mitrecord, nachposition);
        EXPECT_EQ(ausgaben(), soll);
    }
}

// --- Grey of inactive layers and sub-layers ---------------------------------

TEST_F(ObjektfarbenTest, Grauwerte)
{
    struct Fall
    {
        uint32_t farbe;
        uint32_t grau;
    };
    // The grey is 191 plus a quarter of the channel mean, rounded half to even. White gives 255 /
    // 4 = 63.75, so 191 + 64 = 255. The blues 6 and 30 rule out rounding half up, which would give
    // 192 and 194. The system colour must be resolved first: its raw low byte 5 would end at 191.
    const std::vector<Fall> faelle = {
        {rgb(0, 0, 0), grau(191)},
        {rgb(255, 255, 255), grau(255)},
        {rgb(255, 0, 0), grau(212)}, // s = 255, round(85 / 4) = round(21.25) = 21
        {rgb(0, 0, 6), grau(191)},   // round(2 / 4) = round(0.5) = 0
        {rgb(0, 0, 18), grau(193)},  // round(6 / 4) = round(1.5) = 2
        {rgb(0, 0, 30), grau(193)},  // round(10 / 4) = round(2.5) = 2
        {0x80000005u, grau(255)},    // system colour "window": white
    };
    for (const auto &fall : faelle)
        EXPECT_EQ(grauwertberechnen(fall.farbe), fall.grau) << fall.farbe;
}

TEST_F(ObjektfarbenTest, InaktiveEbenenGrau)
{
    global.folienamen[folienindex(2, 2)] = "zweite"; // layer 2 has sub-layers
    global.folienamen[folienindex(1, 2)] = "zweite"; // so has layer 1
    // Sub-layer 1 is the active one of layer 2. For the active layer 1, aktivefolie from SetUp
    // plays that part.
    global.planteilfolie[2] = 1;
    struct Fall
    {
        const char *name;
        uint8_t planteil, folie;
        uint8_t grauplanteile, graufolien;
        bool grau;
    };
    // grauplanteile greys whole layers other than the active one. graufolien greys a sub-layer
    // that is not the active one of its own layer, on the active layer as well. Layer 3 has no
    // named sub-layers, so graufolien leaves it alone even for sub-layer 2.
    const std::vector<Fall> faelle = {
        {"aktive Ebene", 1, 1, 1, 1, false},
        {"andere Ebene", 3, 1, 1, 0, true},
        {"andere Ebene, Schalter aus", 3, 1, 0, 0, false},
        {"andere Ebene, nur Unterebenen, eine Unterebene", 3, 2, 0, 1, false},
        {"andere Ebene, inaktive Unterebene", 2, 2, 0, 1, true},
        {"andere Ebene, deren aktive Unterebene", 2, 1, 0, 1, false},
        {"aktive Ebene, andere Unterebene", 1, 2, 0, 1, true},
        {"aktive Ebene, andere Unterebene, Schalter aus", 1, 2, 1, 0, false},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        objektfarben.grauplanteile = fall.grauplanteile;
        objektfarben.graufolien = fall.graufolien;
        const int32_t p = rotelinie(fall.planteil, fall.folie);
        EXPECT_EQ(anzeige(p), fall.grau ? grau(212) : rgb(255, 0, 0));
        EXPECT_EQ(objektfarben.ausgegraut, fall.grau ? 1 : 0);
    }
}

// Walks one line on inactive layer 3 through screen, paper and export. The switches build on each
// other, so the order of the steps matters.
TEST_F(ObjektfarbenTest, GrauAufPapierBrauchtDruckschalter)
{
    const int32_t p = rotelinie(3);
    objektfarben.grauplanteile = 1;
    uint32_t farbe = 0;

    // On screen: no print switch needed.
    EXPECT_EQ(anzeige(p), grau(212));

    // The output colour is greyed only while printing with both switches.
    objektfarbelesen(p, farbe);
    EXPECT_EQ(farbe, rgb(255, 0, 0));
    // While printing, grauplanteile alone no longer suffices, and this holds for the display
    // colour too. Both turn grey once grauplanteildruck is added.
    objektfarben.druckenlaeuft = 1;
    objektfarbelesen(p, farbe);
    EXPECT_EQ(farbe, rgb(255, 0, 0));
    EXPECT_EQ(anzeige(p), rgb(255, 0, 0));
    objektfarben.grauplanteildruck = 1;
    objektfarbelesen(p, farbe);
    EXPECT_EQ(farbe, grau(212));
    EXPECT_EQ(anzeige(p), grau(212));

    // A DWG/DXF export never greys on screen.
    objektfarben.druckenlaeuft = 0;
    // The print switch is still on here, but without a running print it does not matter; the
    // export alone keeps the line red.
    exportschalter.konverterexport = 1;
    EXPECT_EQ(anzeige(p), rgb(255, 0, 0));
}

TEST_F(ObjektfarbenTest, AusgegrautNurWennAusgegraut)
{
    // A white object on the active layer keeps white, which equals its grey;
    // it is not an object of an inactive layer.
    int32_t p = 0;
    auto &linie = anlegen<tliniendaten>(1, p);
    linie.farbe = rgb(255, 255, 255);
    linie.planteil = 1;
    objektfarben.grauplanteile = 1;
    EXPECT_EQ(anzeige(p), grau(255));
    // The colour is grau(255) in both halves of the test, so only this flag tells an active white
    // object from a greyed one.
    EXPECT_EQ(objektfarben.ausgegraut, 0);
    linie.planteil = 2;
    EXPECT_EQ(anzeige(p), grau(255));
    EXPECT_EQ(objektfarben.ausgegraut, 1);
}

TEST_F(ObjektfarbenTest, AusgegrauteMarkierungBleibtMarkierung)
{
    const int32_t p = rotelinie(3);
    objektfarben.grauplanteile = 1;
    auswahlsetzen(p, 1);
    // The highlight takes precedence over the grey, and the object then does not count as greyed
    // either. The test does not set markierungsfarbe, so it relies on a start value that selects
    // red.
    EXPECT_EQ(anzeige(p), markierungsrot);
    EXPECT_EQ(objektfarben.ausgegraut, 0);
}

// --- Output colour -----------------------------------------------------------

TEST_F(ObjektfarbenTest, ObjektfarbelesenJeArt)
{
    int32_t linie = 0, bild = 0, text = 0, mass = 0;
    auto &l = anlegen<tliniendaten>(1, linie);
    l.farbe = 11;
    l.zweitfarbe = 12;
    l.zweifarbig = 1;
    anlegen<tbilddaten>(16, bild);
    auto &t = anlegen<Tfliestextdaten>(17, text);
    t.farbe = 21;
    t.zweitfarbe = 22;
    anlegen<tmessdaten>(7, mass).farbe = 31;
    auswahlsetzen(linie, 1); // output colours are never highlighted

    uint32_t farbe = 0;
    objektfarbelesen(linie, farbe);
    EXPECT_EQ(farbe, 11u);
    EXPECT_EQ(objektfarben.ausgabezweitfarbe, 12u);
    EXPECT_EQ(objektfarben.ausgabezweifarbig, 1);
    EXPECT_EQ(objektfarben.hervorgehoben, 0);

    // The marker shows that a bitmap leaves the caller's colour alone. The two-colour flag was 1
    // after the line, so the 0 below shows that it is reset even when no colour is delivered.
    farbe = 0xDEAD;
    objektfarbelesen(bild, farbe);
    EXPECT_EQ(farbe, 0xDEADu);
    EXPECT_EQ(objektfarben.ausgabezweifarbig, 0);

    objektfarbelesen(text, farbe);
    EXPECT_EQ(farbe, 21u);
    // The text has a second colour in its record, yet it is not reported as two-coloured.
    EXPECT_EQ(objektfarben.ausgabezweifarbig, 0);
    objektfarbelesen(mass, farbe);
    EXPECT_EQ(farbe, 31u);
}

// --- Border and gradient colours --------------------------------------------

TEST_F(ObjektfarbenTest, Randfarbe)
{
    // Checks the border of one polygon under highlight, pen colour and grey in turn, undoing each
    // state before the next. With none of them in effect the border takes zweitfarbe, not farbe.
    int32_t p = 0;
    auto &polygon = anlegen<Tpolygondaten>(3, p);
    polygon.linienstil = -1;
    polygon.zweitfarbe = 0x4444;
    polygon.stift = 4;
    polygon.planteil = 1;
    uint32_t farbe = 1;

    auswahlsetzen(p, 1);
    global.markierungsfarbe = 1;
    randfarbeermitteln(p, farbe);
    EXPECT_EQ(farbe, markierungsgruen);
    // Setting 3 does not colour the selection, so the border falls back to its own 0x4444.
    global.markierungsfarbe = 3;
    randfarbeermitteln(p, farbe);
    EXPECT_EQ(farbe, 0x4444u);
    auswahlsetzen(p, 0);

    global.stiftfarbenanzeigen = 0;
    randfarbeermitteln(p, farbe);
    EXPECT_EQ(farbe, global.stiftfarben[4]);
    global.stiftfarbenanzeigen = 1;

    objektfarben.grauplanteile = 1;
    polygon.planteil = 2;
    randfarbeermitteln(p, farbe);
    // The border takes the fixed ausgrauungsfarbe here, whereas the display colour of an object
    // gets a grey computed from its own colour.
    EXPECT_EQ(farbe, ausgrauungsfarbe);
    objektfarben.grauplanteile = 0;
    randfarbeermitteln(p, farbe);
    EXPECT_EQ(farbe, 0x4444u);

    // A line has a second colour but no border: 0.
    const int32_t linie = rotelinie();
    recordlesen<tliniendaten>(linie)->zweitfarbe = 0x5555;
    randfarbeermitteln(linie, farbe);
    // farbe still held 0x4444, so the 0 was really written and not just left over.
    EXPECT_EQ(farbe, 0u);
}

TEST_F(ObjektfarbenTest, Verlaufsfarben)
{
    int32_t p = 0, text = 0;
    // Type 6 takes its two gradient colours from farbe and verlaufendfarbe, the text of type 18
    // from farbe and zweitfarbe.
    auto &verlauf = anlegen<Tpolygondaten>(6, p);
    verlauf.farbe = 0x10;
    verlauf.verlaufendfarbe = 0x20;
    verlauf.planteil = 1;
    auto &t = anlegen<Tfliestextdaten>(18, text);
    t.farbe = 0x30;
    t.zweitfarbe = 0x40;
    uint32_t f1 = 0, f2 = 0;

    global.stiftfarbenanzeigen = 0; // gradients never take pen colours
    verlauffarbenermitteln(p, f1, f2);
    EXPECT_EQ(f1, 0x10u);
    EXPECT_EQ(f2, 0x20u);
    verlauffarbenermitteln(text, f1, f2);
    EXPECT_EQ(f1, 0x30u);
    EXPECT_EQ(f2, 0x40u);

    // The highlight ignores the symbol preview and the export switch, not a
    // picked dimension text.
    auswahlsetzen(p, 1);
    global.markierungsfarbe = 2;
    objektfarben.symbolvorschau = 1;
    exportschalter.konverterexport = 1;
    verlauffarbenermitteln(p, f1, f2);
    // Both ends take the highlight colour, so a selected gradient appears in one plain colour.
    EXPECT_EQ(f1, markierungsblau);
    EXPECT_EQ(f2, markierungsblau);
    objektsuche.masstextgewaehlt = 1;
    verlauffarbenermitteln(p, f1, f2);
    EXPECT_EQ(f1, 0x10u);
    // Puts the switches back to their defaults, so that the grey below is tested without the
    // picked dimension text, preview or export.
    objektfarben = TObjektfarben{};
    exportschalter = TExportschalter{};
    objektsuche = TObjektsuche{};
    auswahlsetzen(p, 0);

    objektfarben.grauplanteile = 1;
    verlauf.planteil = 5;
    verlauffarbenermitteln(p, f1, f2);
    EXPECT_EQ(f1, ausgrauungsfarbe);
    EXPECT_EQ(f2, ausgrauungsfarbe);
}

// --- Property pipette ------------------------------------------------------------

TEST_F(ObjektfarbenTest, PipetteFaerbtFuellbildUm)
{
    // One white, one coloured and one almost white pixel: only exact white is kept, so even (255,
    // 255, 254) is recoloured.
    QImage bild(3, 1, QImage::Format_RGB888);
    bild.setPixel(0, 0, qRgb(255, 255, 255));
    bild.setPixel(1, 0, qRgb(10, 20, 30));
    bild.setPixel(2, 0, qRgb(255, 255, 254));
    const int32_t p = bitmap(39, bild);

    // rgb holds red in the low byte, while qRgb holds blue there. Pure blue is expected back as
    // qRgb(0, 0, 200); swapped channels would show up as red.
    pipettenfarbesetzen(p, rgb(0, 0, 200));
    double x1, y1, x2, y2, x3, y3;
    QImage neu;
    uint8_t transparent = 0;
    // ASSERT ends the test here, because the pixel checks below need a decoded picture.
    ASSERT_TRUE(bitmaplesen(p, x1, y1, x2, y2, x3, y3, neu, transparent));
    EXPECT_EQ(neu.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(neu.pixel(1, 0), qRgb(0, 0, 200));
    EXPECT_EQ(neu.pixel(2, 0), qRgb(0, 0, 200));
}

// Of these four objects only the ordinary line takes the new colour. A line of style 65, a
// gradient and a bitmap of type 16 stay as they were, unlike the fill bitmap of type 39.
TEST_F(ObjektfarbenTest, PipetteJeArt)
{
    const int32_t linie = rotelinie();
    int32_t hilfslinie = 0, verlauf = 0, bild = 0;
    auto &h = anlegen<tliniendaten>(1, hilfslinie);
    h.linienstil = 65;
    h.farbe = 1;
    anlegen<Tpolygondaten>(6, verlauf).farbe = 2;
    bild = bitmap(16, QImage(2, 2, QImage::Format_RGB888));
    // A copy of the stream taken before the call; comparing bytes also catches a picture that was
    // encoded anew.
    const QByteArray vorher = recordlesen<tbilddaten>(bild)->pngstrom;

    for (int32_t p : {linie, hilfslinie, verlauf, bild})
        pipettenfarbesetzen(p, 0x99);
    EXPECT_EQ(recordlesen<tliniendaten>(linie)->farbe, 0x99u);
    EXPECT_EQ(h.farbe, 1u);
    EXPECT_EQ(recordlesen<Tpolygondaten>(verlauf)->farbe, 2u);
    EXPECT_EQ(recordlesen<tbilddaten>(bild)->pngstrom, vorher);

    // A fill bitmap whose picture does not decode is left as it is.
    int32_t kaputt = 0;
    anlegen<tbilddaten>(39, kaputt).pngstrom = QByteArray("kein PNG");
    pipettenfarbesetzen(kaputt, 0x99);
    EXPECT_EQ(recordlesen<tbilddaten>(kaputt)->pngstrom, QByteArray("kein PNG"));
}

// --- Transparency queries ---------------------------------------------------

TEST_F(ObjektfarbenTest, Transparenzabfragen)
{
    const auto alles = [](int32_t) { return true; };
    const auto nichts = [](int32_t) { return false; };
    auto pruefen = [&](bool drucken, const Darstellbarkeit &darstellbar) {
        // Neither query result is 7, so a 0 or 1 afterwards must have been written by the query
        // itself.
        objektfarben.transparenzvorhanden = 7;
        if (drucken)
            drucktransparenzpruefen(darstellbar);
        else
            transparenzpruefen(darstellbar);
        return objektfarben.transparenzvorhanden;
    };

    rotelinie();
    int32_t polygon = 0;
    auto &poly = anlegen<Tpolygondaten>(3, polygon);
    poly.transparenz = 255; // reads as opaque
    EXPECT_EQ(pruefen(false, alles), 0);
    EXPECT_EQ(pruefen(true, alles), 0);

    // A picture with a transparent background counts on screen only.
    const int32_t bild = bitmap(16, QImage(2, 2, QImage::Format_RGB888));
    recordlesen<tbilddaten>(bild)->transparent = 1;
    EXPECT_EQ(pruefen(false, alles), 1);
    EXPECT_EQ(pruefen(true, alles), 0);

    // With an alpha mask it counts on paper too.
    QImage maske(2, 2, QImage::Format_RGB888);
    maske.fill(Qt::white);
    alphamaskesetzen(bild, maske);
    // The transparent flag is still set but did not count on paper a moment ago, so the mask makes
    // the difference. Both are cleared next, leaving the polygon as the only candidate.
    EXPECT_EQ(pruefen(true, alles), 1);
    recordlesen<tbilddaten>(bild)->transparent = 0;
    recordlesen<tbilddaten>(bild)->mitmaske = 0;

    // A transparent figure that is not drawn does not count; a drawn one does.
    poly.transparenz = 50;
    EXPECT_EQ(pruefen(false, nichts), 0);
    EXPECT_EQ(pruefen(true, [&](int32_t p) { return p == polygon; }), 1);

    // Dead entries never count.
    erstellschrittsetzen(polygon, -1);
    EXPECT_EQ(pruefen(false, alles), 0);
    // The polygon is made live again, so that the 0 in the next check comes from the switched-off
    // display and not from a dead entry.
    erstellschrittsetzen(polygon, 1);

    // Transparency display off: 0 without a walk.
    global.transparenzanzeigen = 0;
    int aufrufe = 0;
    // The callback would accept the first entry it is asked about, so a walk would show both in
    // the result and in the counter.
    EXPECT_EQ(pruefen(false, [&](int32_t) { return ++aufrufe > 0; }), 0);
    EXPECT_EQ(aufrufe, 0);
}

TEST_F(ObjektfarbenTest, TransparenzabfrageFragtDieDarstellbarkeitDerReiheNach)
{
    // The draw test may count group brackets: it sees every live entry in
    // order up to the first transparent one that is drawn.
    rotelinie();
    rotelinie();
    int32_t polygon = 0;
    anlegen<Tpolygondaten>(3, polygon).transparenz = 10;
    rotelinie();
    std::vector<int32_t> gesehen;
    transparenzpruefen([&](int32_t p) {
        gesehen.push_back(p);
        return true;
    });
    EXPECT_EQ(objektfarben.transparenzvorhanden, 1);
    // The two opaque lines are asked about as well, the polygon at position 3 ends the walk, and
    // the line at position 4 is no longer reached.
    EXPECT_EQ(gesehen, std::vector<int32_t>({1, 2, 3}));
}

TEST(Systemfarben, WerteUndUmrechnung)
{
    // A plain colour passes through unchanged. With the top bit set, the low byte is an index into
    // the system colours: 5, 8 and 15 here. The high byte may be 0x80 or 0xFF, and an index
    // without a colour gives 0, which is black.
    EXPECT_EQ(farbeinrgb(0x123456u), 0x123456u);
    EXPECT_EQ(farbeinrgb(0x80000005u), rgb(255, 255, 255)); // window
    EXPECT_EQ(farbeinrgb(0x80000008u), rgb(0, 0, 0));       // window text
    EXPECT_EQ(farbeinrgb(0xFF00000Fu), rgb(240, 240, 240)); // button face
    EXPECT_EQ(farbeinrgb(0x800000FFu), 0u);                 // unknown index
}

} // namespace
