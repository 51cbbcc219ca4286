// The draw test: undone entries, the selection restrictions of symbol
// preview, clipboard, print and metafile export, symbol groups and the
// culling of outermost groups on the back buffer, the layer and sub-layer
// display modes on screen and in print, comments, the element switches per
// kind, the selection override; the five culling tests; and the transparency
// queries run through the draw test of a canvas.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/auswahl/liniendarstellbarkeit.h"
#include "platform/zustandsanmeldung.h"
#include "gemeinsam/zustandstest.h"

namespace {

using Z = Zeichenziel;

class DarstellbarkeitTest : public Zustandstest
{
protected:
    void SetUp() override
    {
        Zustandstest::SetUp();
        systemkerninitialisieren();
        speicher.undoschritt = 1;
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
        for (int p = 1; p <= planteilmaximum; ++p)
            global.planteilfolie[p] = 1;
        global.transparenzanzeigen = 1;
        allesichtbarschalten();
    }
    static void allesichtbarschalten()
    {
        global.bemassungensichtbar = 1;
        global.bitmapssichtbar = 1;
        global.flaechensichtbar = 1;
        global.hilfsliniensichtbar = 1;
        global.liniensichtbar = 1;
        global.markerpunktesichtbar = 1;
        global.schraffurensichtbar = 1;
        global.symbolesichtbar = 1;
        global.textesichtbar = 1;
        global.verlaeufesichtbar = 1;
        global.kommentaresichtbar = 1;
        darstellbarkeit.kurvensichtbar = 1;
    }

    template <class R> static R &anlegen(uint8_t typ, int32_t &position)
    {
        const int32_t slot = freienplatzsuchen(Recordtabelle<R>::art);
        EXPECT_GT(slot, 0);
        EXPECT_TRUE(eintrageinfuegen(typ, slot, false));
        position = speicher.objektanzahl;
        erstellschrittsetzen(position, 1);
        return recordanlegen<R>(slot);
    }

    // An entry of any kind on a layer and sub-layer, with a line style where
    // the kind has one.
    static int32_t eintrag(uint8_t typ, uint8_t planteil = 1, uint8_t folie = 1, int16_t stil = 1)
    {
        int32_t p = 0;
        auto fuellen = [&](auto &r) {
            r.planteil = planteil;
            r.folie = folie;
            if constexpr (requires { r.linienstil; })
                r.linienstil = stil;
        };
        switch (typ) {
        case 1: case 11: case 12: fuellen(anlegen<tliniendaten>(typ, p)); break;
        case 2: fuellen(anlegen<tbogendaten>(typ, p)); break;
        case 3: case 5: case 6: fuellen(anlegen<Tpolygondaten>(typ, p)); break;
        case 4: fuellen(anlegen<Tbezierdaten>(typ, p)); break;
        case 7: fuellen(anlegen<tmessdaten>(typ, p)); break;
        case 8: fuellen(anlegen<tgruppendaten>(typ, p)); break;
        case 16: case 39: fuellen(anlegen<tbilddaten>(typ, p)); break;
        case 17: case 18: fuellen(anlegen<Tfliestextdaten>(typ, p)); break;
        case 38: fuellen(anlegen<tmetafiledaten>(typ, p)); break;
        case 9:
            EXPECT_TRUE(eintrageinfuegen(9, 0, false));
            p = speicher.objektanzahl;
            erstellschrittsetzen(p, 1);
            break;
        default: ADD_FAILURE() << "Art " << int(typ);
        }
        return p;
    }
    static int32_t gruppe(const QString &name, double xmin = 0, double ymin = 0, double xmax = 10,
                          double ymax = 10)
    {
        const int32_t p = eintrag(8);
        auto *g = recordlesen<tgruppendaten>(p);
        g->name = name;
        g->xmin = xmin;
        g->ymin = ymin;
        g->xmax = xmax;
        g->ymax = ymax;
        return p;
    }
    static void markieren(int32_t position)
    {
        speicher.objektmarkiert[position] = 1;
        speicher.auswahlvorhanden = 1;
    }
    static bool zeigt(int32_t position, Zeichenziel ziel = Z::rueckpuffer)
    {
        uint8_t planteil = 0;
        return darstellbarkeitpruefen(position, ziel, planteil);
    }
    // The answers for the whole drawing order, walked as the renderer does.
    static std::vector<bool> walk(Zeichenziel ziel = Z::rueckpuffer)
    {
        darstellbarkeitzuruecksetzen();
        std::vector<bool> antworten;
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            antworten.push_back(zeigt(i, ziel));
        return antworten;
    }
};

// --- Undo state --------------------------------------------------------------

TEST_F(DarstellbarkeitTest, NurLebendeEintraegeAuchWennAusgewaehlt)
{
    struct Fall
    {
        int8_t schritt;
        bool gezeigt;
    };
    speicher.undoschritt = 3;
    const Fall faelle[] = {{1, true}, {3, true}, {4, false}, {0, false}, {-2, false}, {-3, false}};
    for (const auto &f : faelle) {
        const int32_t p = eintrag(1);
        erstellschrittsetzen(p, f.schritt);
        EXPECT_EQ(zeigt(p), f.gezeigt) << int(f.schritt);
        markieren(p);
        EXPECT_EQ(zeigt(p), f.gezeigt) << "ausgewaehlt " << int(f.schritt);
        EXPECT_EQ(zeigt(p, Z::symbolbild), f.gezeigt) << "Symbolvorschau " << int(f.schritt);
    }
}

// --- Layers and sub-layers, on screen and in print -----------------------------

TEST_F(DarstellbarkeitTest, EbenenUndUnterebenenAmBildschirmUndImDruck)
{
    struct Fall
    {
        const char *name;
        uint8_t planteil, folie;
        int16_t stil;
        uint8_t modus, alles, ebenegewaehlt, folienmodus, foliegewaehlt, hilfslinienaufebenen;
        bool gezeigt;
        uint8_t gelesen; // layer handed out
    };
    // Active layer 1 with active sub-layer 1; layer 2 has active sub-layer 3.
    const Fall faelle[] = {
        {"aktive Ebene und Unterebene", 1, 1, 1, 0, 0, 0, 0, 0, 0, true, 1},
        {"andere Ebene, nur aktive sichtbar", 2, 3, 1, 0, 0, 0, 0, 0, 0, false, 2},
        {"alle Ebenen, aktive Unterebene", 2, 3, 1, 1, 0, 0, 0, 0, 0, true, 2},
        {"alle Ebenen, andere Unterebene", 2, 4, 1, 1, 0, 0, 0, 0, 0, false, 2},
        {"alle Unterebenen der Ebene", 2, 4, 1, 1, 0, 0, 1, 0, 0, true, 2},
        {"gewaehlte Unterebene", 2, 4, 1, 1, 0, 0, 2, 1, 0, true, 2},
        {"nicht gewaehlte Unterebene", 2, 4, 1, 1, 0, 0, 2, 0, 0, false, 2},
        {"gewaehlte Ebene", 2, 3, 1, 2, 0, 1, 0, 0, 0, true, 2},
        {"nicht gewaehlte Ebene", 2, 3, 1, 2, 0, 0, 0, 0, 0, false, 2},
        {"alles sichtbar", 2, 9, 1, 0, 1, 0, 0, 0, 0, true, 2},
        {"inaktive Unterebene der aktiven Ebene", 1, 2, 1, 0, 0, 0, 0, 0, 0, false, 1},
        {"gespeicherte Ebene 0 liest sich als 1", 0, 0, 1, 0, 0, 0, 0, 0, 0, true, 1},
        {"Hilfslinie ohne Ebenenbindung", 2, 9, 55, 0, 0, 0, 0, 0, 0, true, 2},
        {"Konstruktionslinie ohne Ebenenbindung", 2, 9, 65, 0, 0, 0, 0, 0, 0, true, 2},
        {"Hilfslinie auf Ebenen, Ebene verborgen", 2, 9, 55, 0, 0, 0, 0, 0, 1, false, 2},
        {"Hilfslinie auf Ebenen, Unterebene egal", 1, 9, 55, 0, 0, 0, 0, 0, 1, true, 1},
        {"Linienstil 70 ist keine Hilfslinie", 2, 9, 70, 0, 0, 0, 0, 0, 0, false, 2},
        {"beschaedigte Ebene 251, gewaehlte Ebenen", 251, 1, 1, 2, 0, 0, 0, 0, 0, false, 251},
        {"beschaedigte Ebene 251, alle Ebenen", 251, 1, 1, 1, 0, 0, 0, 0, 0, false, 251},
        {"beschaedigte Unterebene 255, gewaehlte", 2, 255, 1, 1, 0, 0, 2, 0, 0, false, 2},
    };
    for (const auto ziel : {Z::rueckpuffer, Z::drucker, Z::metafile}) {
        for (const auto &f : faelle) {
            global.planteilfolie[2] = 3;
            global.planteilmodus = f.modus;
            global.allessichtbar = f.alles;
            global.planteilsichtbar[2] = f.ebenegewaehlt;
            global.planteilanzeige[2] = f.folienmodus;
            global.foliesichtbar[folienindex(2, 4)] = f.foliegewaehlt;
            darstellbarkeit.hilfslinienaufebenen = f.hilfslinienaufebenen;
            const int32_t p = eintrag(1, f.planteil, f.folie, f.stil);
            uint8_t planteil = 0;
            EXPECT_EQ(darstellbarkeitpruefen(p, ziel, planteil), f.gezeigt) << f.name << " Ziel " << int(ziel);
            EXPECT_EQ(planteil, f.gelesen) << f.name;
        }
    }
}

TEST_F(DarstellbarkeitTest, AusgewaehltesAufVerborgenerEbeneWirdGezeigt)
{
    const int32_t p = eintrag(1, 2, 1);
    speicher.objektmarkiert[p] = 1;
    EXPECT_FALSE(zeigt(p)) << "ausgewaehlt, aber auswahlvorhanden ist 0";
    speicher.auswahlvorhanden = 1;
    EXPECT_TRUE(zeigt(p));
    EXPECT_TRUE(zeigt(p, Z::drucker));
    // Also against a switched-off kind.
    global.liniensichtbar = 0;
    EXPECT_TRUE(zeigt(p));
    // Macro commands leave the selection out of every drawing.
    darstellbarkeit.auswahlunterdruecken = 1;
    EXPECT_FALSE(zeigt(p));
    const int32_t q = eintrag(1);
    global.liniensichtbar = 1;
    EXPECT_TRUE(zeigt(q)) << "nicht ausgewaehlt";
}

// --- Restrictions of previews, clipboard, print and metafile export ------------

TEST_F(DarstellbarkeitTest, NurDieAuswahlInVorschauZwischenablageUndAuswahldruck)
{
    // A visible unselected line, and a selected one on a hidden layer with
    // its kind switched off.
    const int32_t frei = eintrag(1);
    const int32_t gewaehlt = eintrag(1, 7, 7);
    markieren(gewaehlt);
    global.liniensichtbar = 0;
    struct Fall
    {
        const char *name;
        Zeichenziel ziel;
        uint8_t zwischenablage, druckauswahl;
        bool frei, gewaehlt;
    };
    const Fall faelle[] = {
        {"Symbolvorschau", Z::symbolbild, 0, 0, false, true},
        {"Zwischenablage", Z::rueckpuffer, 1, 0, false, true},
        {"Auswahldruck", Z::drucker, 0, 1, false, true},
        {"Auswahldruck in Baendern", Z::multibild, 0, 1, false, true},
        // Only printer and band bitmap know the selection print; the screen
        // keeps its own rules (the kind is off, the selection shows).
        {"Auswahldruck, Bildschirm", Z::rueckpuffer, 0, 1, false, true},
        {"Druck ohne Auswahldruck", Z::drucker, 0, 0, false, true},
    };
    for (const auto &f : faelle) {
        darstellbarkeit.zwischenablagekopie = f.zwischenablage;
        darstellbarkeit.druckauswahl = f.druckauswahl;
        EXPECT_EQ(zeigt(frei, f.ziel), f.frei) << f.name;
        EXPECT_EQ(zeigt(gewaehlt, f.ziel), f.gewaehlt) << f.name;
    }
    // With the kind switched on, the free line shows where no restriction holds.
    global.liniensichtbar = 1;
    darstellbarkeit.zwischenablagekopie = 0;
    darstellbarkeit.druckauswahl = 1;
    EXPECT_TRUE(zeigt(frei, Z::rueckpuffer));
    EXPECT_FALSE(zeigt(frei, Z::drucker));
}

TEST_F(DarstellbarkeitTest, MetafileexportNurAktiveEbeneOderUnterebene)
{
    const int32_t aktiv = eintrag(1, 1, 1);
    const int32_t andereunterebene = eintrag(1, 1, 2);
    const int32_t andereebene = eintrag(1, 2, 1);
    global.planteilmodus = 1;
    global.planteilanzeige[1] = 1;
    // Element switches no longer apply once the export restriction decides.
    global.liniensichtbar = 0;
    struct Fall
    {
        uint8_t laeuft, nurebene, nurfolie;
        bool aktiv, andereunterebene, andereebene;
    };
    const Fall faelle[] = {
        {1, 1, 0, true, true, false},
        {1, 0, 1, true, false, false},
        {1, 1, 1, true, true, false},
        // Without a running metafile export the flags change nothing.
        {0, 1, 0, false, false, false},
    };
    for (const auto &f : faelle) {
        darstellbarkeit.metafileexportlaeuft = f.laeuft;
        darstellbarkeit.exportnurebene = f.nurebene;
        darstellbarkeit.exportnurfolie = f.nurfolie;
        EXPECT_EQ(zeigt(aktiv, Z::metafile), f.aktiv) << int(f.laeuft) << int(f.nurebene) << int(f.nurfolie);
        EXPECT_EQ(zeigt(andereunterebene, Z::metafile), f.andereunterebene);
        EXPECT_EQ(zeigt(andereebene, Z::metafile), f.andereebene);
    }
    darstellbarkeit = TDarstellbarkeit{};
    global.liniensichtbar = 1;
    EXPECT_TRUE(zeigt(andereebene, Z::metafile));
}

// --- Groups ---------------------------------------------------------------------

TEST_F(DarstellbarkeitTest, SymbolgruppenMitAllenMitgliedernVerborgen)
{
    global.symbolesichtbar = 0;
    gruppe(QStringLiteral("c:\\symbole\\Tuer.sym"));
    eintrag(1);
    gruppe(QStringLiteral("innen"));
    eintrag(2);
    eintrag(9);
    eintrag(1);
    eintrag(9);
    eintrag(1);
    const std::vector<bool> verborgen{false, false, false, false, false, false, true, true};
    EXPECT_EQ(walk(), verborgen);
    EXPECT_EQ(walk(Z::drucker), verborgen);
    global.symbolesichtbar = 1;
    EXPECT_EQ(walk(), std::vector<bool>(8, true));
}

TEST_F(DarstellbarkeitTest, SymbolnamenInJederSchreibweise)
{
    global.symbolesichtbar = 0;
    struct Fall
    {
        const char *name;
        bool verborgen;
    };
    const Fall faelle[] = {
        {"Tuer.SYM", true}, {"Tuer.sym", true}, {"Fenster.Sy2", true}, {"DETAIL", true},
        {"kueche.zes", true}, {"Mauerlinien", false}, {"", false}, {"S Y M", false},
    };
    for (const auto &f : faelle) {
        gruppe(QString::fromLatin1(f.name));
        eintrag(1);
        eintrag(9);
        const std::vector<bool> antworten = walk();
        EXPECT_EQ(std::vector<bool>(antworten.end() - 3, antworten.end()),
                  (std::vector<bool>{!f.verborgen, !f.verborgen, true}))
            << f.name;
    }
}

TEST_F(DarstellbarkeitTest, AusgewaehltesInVerborgenerSymbolgruppe)
{
    global.symbolesichtbar = 0;
    gruppe(QStringLiteral("Baum.sym"));
    const int32_t p = eintrag(1);
    eintrag(9);
    markieren(p);
    EXPECT_EQ(walk(), (std::vector<bool>{false, true, true}));
}

TEST_F(DarstellbarkeitTest, AeussereGruppenAusserhalbDesRueckpuffersFallenWeg)
{
    // Target 100 x 50 pixels at 2 drawing units per pixel from (1000, 0):
    // the window shows x 1000..1200, y 0..100.
    speicher.ursprungx = 1000;
    speicher.ursprungy = 0;
    darstellbarkeit.bildbreite = 100;
    darstellbarkeit.bildhoehe = 50;
    darstellbarkeit.ausgabemassstab = 2;
    struct Fall
    {
        const char *name;
        double xmin, ymin, xmax, ymax;
        bool sichtbar;
    };
    const Fall faelle[] = {
        {"ganz innen", 1010, 10, 1100, 90, true},
        {"rechts daneben", 1300, 10, 1400, 90, false},
        {"links daneben", 0, 10, 900, 90, false},
        {"darunter", 1010, 110, 1100, 190, false},
        {"darueber", 1010, -90, 1100, -10, false},
        {"teilweise innen", 1150, 50, 1400, 300, true},
        {"umschliesst das Fenster", 0, -500, 5000, 500, true},
        {"beruehrt den rechten Rand", 1200, 10, 1300, 90, true},
    };
    gruppe(QStringLiteral("Gruppe"));
    eintrag(1);
    gruppe(QStringLiteral("innen"), 0, 0, 1, 1);
    eintrag(1);
    eintrag(9);
    eintrag(9);
    eintrag(1);
    auto *aussen = recordlesen<tgruppendaten>(1);
    for (const auto &f : faelle) {
        aussen->xmin = f.xmin;
        aussen->ymin = f.ymin;
        aussen->xmax = f.xmax;
        aussen->ymax = f.ymax;
        const bool s = f.sichtbar;
        EXPECT_EQ(walk(Z::rueckpuffer), (std::vector<bool>{s, s, s, s, s, true, true})) << f.name;
        // Only the back buffer culls.
        for (const auto ziel : {Z::zeichenflaeche, Z::drucker, Z::multibild, Z::metafile})
            EXPECT_EQ(walk(ziel), std::vector<bool>(7, true)) << f.name << " Ziel " << int(ziel);
    }
    // Outside a render (scale 0) nothing is culled.
    aussen->xmin = 1300;
    aussen->xmax = 1400;
    EXPECT_EQ(walk(Z::rueckpuffer), (std::vector<bool>{false, false, false, false, false, true, true}));
    darstellbarkeit.ausgabemassstab = 0;
    EXPECT_EQ(walk(Z::rueckpuffer), std::vector<bool>(7, true));
}

TEST_F(DarstellbarkeitTest, WalkAusDerMitteEinerGruppeBleibtBeiTiefeNull)
{
    global.symbolesichtbar = 0;
    const int32_t ende = eintrag(9);
    gruppe(QStringLiteral("x.sym"));
    const int32_t mitglied = eintrag(1);
    eintrag(9);
    darstellbarkeitzuruecksetzen();
    EXPECT_TRUE(zeigt(ende));
    EXPECT_EQ(darstellbarkeit.gruppentiefe, 0);
    EXPECT_FALSE(zeigt(ende + 1));
    EXPECT_FALSE(zeigt(mitglied));
}

// --- Comments ---------------------------------------------------------------------

TEST_F(DarstellbarkeitTest, KommentareNurImRueckpuffer)
{
    const int32_t verborgen = eintrag(18, 2, 1);
    const int32_t sichtbar = eintrag(18, 1, 1);
    struct Fall
    {
        Zeichenziel ziel;
        uint8_t metafileexport;
        bool gezeigt;
    };
    const Fall faelle[] = {
        {Z::rueckpuffer, 0, true},  {Z::zeichenflaeche, 0, false}, {Z::drucker, 0, false},
        {Z::metafile, 0, false},    {Z::multibild, 0, false},      {Z::rueckpuffer, 1, false},
    };
    for (const auto &f : faelle) {
        darstellbarkeit.metafileexportlaeuft = f.metafileexport;
        EXPECT_EQ(zeigt(verborgen, f.ziel), f.gezeigt) << int(f.ziel) << int(f.metafileexport);
        EXPECT_EQ(zeigt(sichtbar, f.ziel), f.gezeigt) << int(f.ziel) << int(f.metafileexport);
    }
    darstellbarkeit.metafileexportlaeuft = 0;
    global.kommentaresichtbar = 0;
    EXPECT_FALSE(zeigt(sichtbar));
    markieren(verborgen);
    EXPECT_TRUE(zeigt(verborgen, Z::drucker));
}

// --- Element switches --------------------------------------------------------------

TEST_F(DarstellbarkeitTest, SchalterProArt)
{
    uint8_t TGlobal::*const keiner = nullptr;
    struct Fall
    {
        const char *name;
        uint8_t typ;
        int16_t stil;
        uint8_t TGlobal::*schalter; // switched off; nullptr: kurvensichtbar off
        bool kurvenschalter;
        bool gezeigt;
    };
    const Fall faelle[] = {
        {"Bemassung", 7, 1, &TGlobal::bemassungensichtbar, false, false},
        {"Bemassung, Linien aus", 7, 1, &TGlobal::liniensichtbar, false, true},
        {"Spline", 5, 1, keiner, true, false},
        {"Bezier", 4, 1, keiner, true, false},
        {"Polygon ohne Kurvenschalter", 3, 1, keiner, true, true},
        {"Bitmap", 16, 1, &TGlobal::bitmapssichtbar, false, false},
        {"Metafile", 38, 1, &TGlobal::bitmapssichtbar, false, false},
        {"Fuellbitmap, Bitmaps aus", 39, 1, &TGlobal::bitmapssichtbar, false, true},
        {"Fuellbitmap, Flaechen aus", 39, 1, &TGlobal::flaechensichtbar, false, false},
        {"Verlauf", 6, 1, &TGlobal::verlaeufesichtbar, false, false},
        {"Verlauf, Flaechen aus", 6, 1, &TGlobal::flaechensichtbar, false, true},
        {"Kommentar", 18, 1, &TGlobal::kommentaresichtbar, false, false},
        {"Text", 17, 1, &TGlobal::textesichtbar, false, false},
        {"Text, Kommentare aus", 17, 1, &TGlobal::kommentaresichtbar, false, true},
        {"Linie", 1, 1, &TGlobal::liniensichtbar, false, false},
        {"Linie, Hilfslinien aus", 1, 1, &TGlobal::hilfsliniensichtbar, false, true},
        {"Hilfslinie", 1, 55, &TGlobal::hilfsliniensichtbar, false, false},
        {"Hilfslinie, Linien aus", 1, 55, &TGlobal::liniensichtbar, false, true},
        {"Konstruktionslinie", 1, 65, &TGlobal::hilfsliniensichtbar, false, false},
        {"Bogen", 2, 1, &TGlobal::liniensichtbar, false, false},
        {"Hilfsbogen", 2, 55, &TGlobal::hilfsliniensichtbar, false, false},
        {"Polygonumriss", 3, 1, &TGlobal::liniensichtbar, false, false},
        {"Polygon Linienstil 0", 3, 0, &TGlobal::liniensichtbar, false, true},
        {"gefuelltes Polygon, Linien aus", 3, -1, &TGlobal::liniensichtbar, false, true},
        {"gefuelltes Polygon, Flaechen aus", 3, -1, &TGlobal::flaechensichtbar, false, false},
        {"gefuelltes Polygon, Schraffuren aus", 3, -1, &TGlobal::schraffurensichtbar, false, true},
        {"gefuellter Bogen, Linien aus", 2, -1, &TGlobal::liniensichtbar, false, true},
        {"gefuellter Bogen, Flaechen aus", 2, -1, &TGlobal::flaechensichtbar, false, false},
        // A filled curve is decided by its filling, even with "Kurven" off.
        {"gefuellter Spline, Kurven aus", 5, -1, keiner, true, true},
        {"gefuellte Bezierkurve, Flaechen aus", 4, -1, &TGlobal::flaechensichtbar, false, false},
        {"Wandkante hat keinen Schalter", 12, 1, &TGlobal::liniensichtbar, false, true},
        {"Gruppenanfang hat keinen Schalter", 8, 1, &TGlobal::liniensichtbar, false, true},
    };
    for (const auto &f : faelle) {
        allesichtbarschalten();
        darstellbarkeitzuruecksetzen();
        const int32_t p = eintrag(f.typ, 1, 1, f.stil);
        EXPECT_TRUE(zeigt(p)) << f.name << " mit allen Schaltern";
        if (f.schalter)
            global.*f.schalter = 0;
        if (f.kurvenschalter)
            darstellbarkeit.kurvensichtbar = 0;
        darstellbarkeitzuruecksetzen();
        EXPECT_EQ(zeigt(p), f.gezeigt) << f.name;
    }
}

TEST_F(DarstellbarkeitTest, SchraffurenUndRaenderAusgeblendeterFuellungen)
{
    struct Fall
    {
        const char *name;
        bool schraffiert;
        uint8_t rand, flaechen, schraffuren, randanzeigen;
        bool gezeigt;
    };
    const Fall faelle[] = {
        {"Flaeche", false, 0, 1, 0, 0, true},
        {"Flaeche, Flaechen aus", false, 0, 0, 1, 0, false},
        {"Flaeche mit Rand, Raender anzeigen", false, 1, 0, 1, 1, true},
        {"Flaeche mit Rand, Raender nicht anzeigen", false, 1, 0, 1, 0, false},
        {"Flaeche ohne Rand, Raender anzeigen", false, 0, 0, 1, 1, false},
        {"Schraffur", true, 0, 0, 1, 0, true},
        {"Schraffur, Schraffuren aus", true, 0, 1, 0, 0, false},
        {"Schraffur mit Rand, Raender anzeigen", true, 1, 1, 0, 1, true},
    };
    for (const auto &f : faelle) {
        const int32_t p = eintrag(3, 1, 1, -1);
        auto *polygon = recordlesen<Tpolygondaten>(p);
        polygon->schraffurname = f.schraffiert ? QStringLiteral("ANSI31") : QString();
        polygon->mitrand = f.rand;
        global.flaechensichtbar = f.flaechen;
        global.schraffurensichtbar = f.schraffuren;
        global.randanzeigen = f.randanzeigen;
        EXPECT_EQ(zeigt(p), f.gezeigt) << f.name;
        EXPECT_EQ(zeigt(p, Z::drucker), f.gezeigt) << f.name << " im Druck";
    }
}

TEST_F(DarstellbarkeitTest, MarkerpunkteUndHilfslinienBeimDrucken)
{
    const int32_t marker = eintrag(1);
    recordlesen<tliniendaten>(marker)->pfeilanfang = 25;
    const int32_t hilfslinie = eintrag(1, 1, 1, 57);
    const int32_t linie = eintrag(1);
    struct Fall
    {
        const char *name;
        uint8_t drucken, keinehilfslinien, keinemarker, markerpunkte, linien;
        bool marker, hilfslinie, linie;
    };
    const Fall faelle[] = {
        {"Bildschirm", 0, 0, 0, 1, 1, true, true, true},
        {"Linien aus: Marker bleiben", 0, 0, 0, 1, 0, true, true, false},
        {"Markerpunkte aus", 0, 0, 0, 0, 1, false, true, true},
        {"Druck mit Keine Marker", 1, 0, 1, 1, 1, false, true, true},
        {"Druck mit Keine Hilfslinien", 1, 1, 0, 1, 1, true, false, true},
        {"Keine Hilfslinien/Marker ohne Druck", 0, 1, 1, 1, 1, true, true, true},
    };
    for (const auto &f : faelle) {
        objektfarben.druckenlaeuft = f.drucken;
        darstellbarkeit.keinehilfslinien = f.keinehilfslinien;
        darstellbarkeit.keinemarker = f.keinemarker;
        global.markerpunktesichtbar = f.markerpunkte;
        global.liniensichtbar = f.linien;
        EXPECT_EQ(zeigt(marker, Z::drucker), f.marker) << f.name;
        EXPECT_EQ(zeigt(hilfslinie, Z::drucker), f.hilfslinie) << f.name;
        EXPECT_EQ(zeigt(linie, Z::drucker), f.linie) << f.name;
    }
}

// A line's layer, sub-layer, style and marker byte come from its record as
// the accessors read them: a byte 0 reads as layer or sub-layer 1, an empty
// slot as layer 1, sub-layer 1 and style 1, the style remap of an open
// information dialog applies outside a render, and only kind 1 has marker
// points.
TEST_F(DarstellbarkeitTest, LinienWieDieZugriffeSieLesen)
{
    global.planteilmodus = 0; // the active layer only
    const int32_t nullbytes = eintrag(1, 0, 0);
    const int32_t stil89 = eintrag(11, 5, 1, 89);
    const int32_t marker12 = eintrag(12);
    recordlesen<tliniendaten>(marker12)->pfeilanfang = 25;
    const int32_t marker1 = eintrag(1);
    recordlesen<tliniendaten>(marker1)->pfeilanfang = 25;
    const int32_t leer = eintrag(12, 5, 5);
    recordfreigeben(Recordart::linie, speicher.objektindex[leer]);
    global.markerpunktesichtbar = 0;
    struct Fall
    {
        int32_t position;
        uint8_t infodialog, zeichenlauf;
        bool zeigt;
        uint8_t planteil;
    };
    const Fall faelle[] = {
        {nullbytes, 0, 0, true, 1}, {leer, 0, 0, true, 1},     {stil89, 1, 0, true, 5},
        {stil89, 1, 1, false, 5},   {stil89, 0, 0, false, 5}, {marker12, 0, 0, true, 1},
        {marker1, 0, 0, false, 1},
    };
    for (const Fall &f : faelle) {
        global.infodialogaktiv = f.infodialog;
        attributzugriff.zeichenlauf = f.zeichenlauf;
        uint8_t planteil = 0;
        EXPECT_EQ(darstellbarkeitpruefen(f.position, Z::rueckpuffer, planteil), f.zeigt) << f.position;
        EXPECT_EQ(planteil, f.planteil) << f.position;
    }
}

// The quick test of the renderer decides a line only as the full test does:
// a drawing of lines on layers and sub-layers within and beyond the tables,
// of plain, auxiliary, construction, filled and pattern styles, marker
// points, selected, undone and empty-slot lines, and lines in shown and
// hidden groups, walked under many combinations of the layer modes, the
// element switches, the targets and the special modes. Where it answers, the
// answer and the layer agree; the plain lines it answers itself.
TEST_F(DarstellbarkeitTest, SchnelltestDerLinienEntscheidetWieDerVolleTest)
{
    uint32_t z = 4711u;
    const auto zufall = [&z](uint32_t bereich) {
        z = z * 1664525u + 1013904223u;
        return (z >> 8) % bereich;
    };
    const uint8_t ebenen[] = {0, 1, 2, 3, 251};
    const int16_t stile[] = {1, 1, 2, 50, 60, -1, 89, 120};
    for (int k = 0; k < 240; ++k) {
        if (k % 40 == 10)
            gruppe(k % 80 == 10 ? QStringLiteral("SYMBOL") : QStringLiteral("Haus"), -1e9, -1e9, 1e9, 1e9);
        const uint8_t typ = k % 5 == 4 ? 12 : 1;
        const int32_t p = eintrag(typ, ebenen[zufall(5)], uint8_t(zufall(4)), stile[zufall(8)]);
        if (k % 11 == 3)
            recordlesen<tliniendaten>(p)->pfeilanfang = 25;
        if (k % 13 == 5)
            markieren(p);
        if (k % 17 == 7)
            erstellschrittsetzen(p, int8_t(k % 2 == 0 ? 2 : -1));
        if (k % 19 == 9)
            recordfreigeben(Recordart::linie, speicher.objektindex[p]);
        if (k % 40 == 30)
            eintrag(9);
    }
    const Zeichenziel ziele[] = {Z::rueckpuffer, Z::zeichenflaeche, Z::drucker, Z::multibild, Z::symbolbild,
                                 Z::bildpuffer};
    int64_t entschieden = 0;
    for (int zustand = 0; zustand < 400; ++zustand) {
        global.planteilmodus = uint8_t(zufall(3));
        global.allessichtbar = uint8_t(zufall(4) == 0);
        global.liniensichtbar = uint8_t(zufall(3) != 0);
        global.markerpunktesichtbar = uint8_t(zufall(2));
        global.hilfsliniensichtbar = uint8_t(zufall(2));
        global.symbolesichtbar = uint8_t(zufall(2));
        global.aktiverplanteil = uint8_t(1 + zufall(3));
        global.infodialogaktiv = uint8_t(zufall(4) == 0);
        attributzugriff.zeichenlauf = uint8_t(zufall(4) != 0);
        darstellbarkeit.hilfslinienaufebenen = uint8_t(zufall(2));
        for (int e = 1; e <= 3; ++e) {
            global.planteilsichtbar[e] = uint8_t(zufall(2));
            global.planteilanzeige[e] = uint8_t(zufall(3));
            global.planteilfolie[e] = uint8_t(zufall(4));
            for (int f = 1; f <= 3; ++f)
                global.foliesichtbar[folienindex(e, f)] = uint8_t(zufall(2));
        }
        const int sondermodus = int(zufall(12));
        darstellbarkeit.auswahlunterdruecken = uint8_t(sondermodus == 0);
        darstellbarkeit.zwischenablagekopie = uint8_t(sondermodus == 1);
        darstellbarkeit.druckauswahl = uint8_t(sondermodus == 2);
        darstellbarkeit.metafileexportlaeuft = uint8_t(sondermodus == 3 || sondermodus == 4);
        darstellbarkeit.exportnurebene = uint8_t(sondermodus == 3);
        darstellbarkeit.exportnurfolie = uint8_t(sondermodus == 4);
        objektfarben.druckenlaeuft = uint8_t(zufall(2));
        const Zeichenziel ziel = ziele[zufall(6)];

        darstellbarkeitzuruecksetzen();
        Liniendarstellbarkeit schnell;
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
            const uint8_t typ = speicher.objekttyp[i];
            Liniendarstellbarkeit::Antwort antwort = Liniendarstellbarkeit::offen;
            uint8_t schnellebene = 0;
            if (typ == 1 || typ == 12)
                antwort = schnell.entscheiden(i, typ, recordansehen<tliniendaten>(i), ziel, schnellebene);
            uint8_t ebene = 0;
            const bool zeigt = darstellbarkeitpruefen(i, ziel, ebene);
            if (antwort == Liniendarstellbarkeit::offen)
                continue;
            ++entschieden;
            ASSERT_EQ(antwort == Liniendarstellbarkeit::ja, zeigt) << "Zustand " << zustand << ", Eintrag " << i;
            if (zeigt)
                ASSERT_EQ(schnellebene, ebene) << "Zustand " << zustand << ", Eintrag " << i;
        }
    }
    // The plain lines (about half of them) are decided in most states.
    EXPECT_GT(entschieden, 400 * 60);
}

// --- Culling tests ------------------------------------------------------------------

TEST(Streckesichtbarpruefen, GrenzenZaehlenAlsInnen)
{
    struct Fall
    {
        double x1, y1, x2, y2;
        bool sichtbar;
    };
    // Rectangle 0..100 x 0..100.
    const Fall faelle[] = {
        {-10, 50, 50, -10, true},   {-10, 5, -1, 90, false}, {101, 5, 200, 90, false},
        {5, -10, 90, -0.5, false},  {5, 101, 90, 300, false}, {0, 0, -5, -5, true},
        {100, 100, 150, 150, true}, {-50, 50, 150, 50, true}, {-10, -10, 200, -1, false},
        // Both ends beyond different edges: passes, though the segment misses.
        {-10, 20, 20, -10, true},
    };
    for (const auto &f : faelle) {
        EXPECT_EQ(streckesichtbarpruefen(0, 0, f.x1, f.y1, f.x2, f.y2, 100, 100), f.sichtbar)
            << f.x1 << "," << f.y1 << " " << f.x2 << "," << f.y2;
        EXPECT_EQ(rechtecksichtbarpruefen(0, 0, f.x1, f.y1, f.x2, f.y2, 100, 100), f.sichtbar);
    }
}

TEST(Bogensichtbarpruefen, QuadratUmDenMittelpunkt)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double unendlich = std::numeric_limits<double>::infinity();
    struct Fall
    {
        double mx, my, rx, ry;
        bool sichtbar;
    };
    const Fall faelle[] = {
        {50, 50, 10, 10, true},    {-20, 50, 10, 30, true},  {-20, 50, 10, 15, false},
        {-20, 50, -25, 5, true},   {50, 130, 5, 29, false},  {50, 130, 5, 30, true},
        {130, 50, 29.9, 1, false}, {50, -11, 10, 10, false}, {50, -10, 10, 10, true},
        {nan, 50, 10, 10, false},  {50, 50, nan, 10, false}, {50, 50, unendlich, 1, false},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(bogensichtbarpruefen(0, 0, f.mx, f.my, f.rx, f.ry, 100, 100), f.sichtbar)
            << f.mx << "," << f.my << " r " << f.rx << "," << f.ry;
}

TEST(Beziersichtbarpruefen, AlleVierPunkteJenseitsEinerKante)
{
    EXPECT_FALSE(beziersichtbarpruefen(0, 0, -1, 0, -5, 50, -0.1, 80, -9, 100, 100, 100));
    EXPECT_FALSE(beziersichtbarpruefen(0, 0, 0, -1, 50, -5, 80, -0.1, 100, -9, 100, 100));
    EXPECT_FALSE(beziersichtbarpruefen(0, 0, 101, 0, 105, 50, 100.1, 80, 109, 100, 100, 100));
    EXPECT_FALSE(beziersichtbarpruefen(0, 0, 0, 101, 50, 105, 80, 100.1, 100, 109, 100, 100));
    // One point on the edge, or points on two sides.
    EXPECT_TRUE(beziersichtbarpruefen(0, 0, 0, 0, -5, 50, -0.1, 80, -9, 100, 100, 100));
    EXPECT_TRUE(beziersichtbarpruefen(0, 0, -10, 50, -10, -10, 150, -10, 150, 50, 100, 100));
}

class Punktlistesichtbar : public ::testing::Test
{
protected:
    void SetUp() override { speicher = TObjektspeicher{}; }
    void TearDown() override { speicher = TObjektspeicher{}; }
    static bool pruefen(std::initializer_list<std::pair<double, double>> punkte)
    {
        int32_t i = 0;
        for (auto [x, y] : punkte) {
            ++i;
            speicher.punktex[i] = x;
            speicher.punktey[i] = y;
        }
        return punktlistesichtbarpruefen(i, 0, 0, 100, 100);
    }
};

TEST_F(Punktlistesichtbar, EinPunktInnenOderPunkteBeiderseits)
{
    EXPECT_TRUE(pruefen({{-50, -50}, {50, 50}, {200, -50}}));
    EXPECT_TRUE(pruefen({{-50, -50}, {100, 100}}));
    // Above and to the left only, one edge crossing the top-left corner: culled.
    EXPECT_FALSE(pruefen({{-10, 20}, {20, -10}, {-30, -30}}));
    // Above and below, or left and right: passes.
    EXPECT_TRUE(pruefen({{-10, -10}, {-10, 110}}));
    EXPECT_TRUE(pruefen({{-10, -10}, {110, -10}}));
    EXPECT_FALSE(pruefen({{110, 10}, {120, 90}, {150, 50}}));
    EXPECT_FALSE(pruefen({}));
    // Counts beyond the point buffer read only the buffer.
    speicher.punktex[1] = 50;
    speicher.punktey[1] = 50;
    EXPECT_TRUE(punktlistesichtbarpruefen(1000000, 0, 0, 100, 100));
}

// --- Transparency queries through the draw test ----------------------------------

TEST_F(DarstellbarkeitTest, TransparenzNurVonGezeigtenEintraegen)
{
    const int32_t p = eintrag(3, 2, 1, -1);
    recordlesen<Tpolygondaten>(p)->transparenz = 128;
    transparenzpruefen(Z::zeichenflaeche);
    EXPECT_EQ(objektfarben.transparenzvorhanden, 0) << "verborgene Ebene";
    global.planteilmodus = 1;
    transparenzpruefen(Z::zeichenflaeche);
    EXPECT_EQ(objektfarben.transparenzvorhanden, 1);
    drucktransparenzpruefen(Z::drucker);
    EXPECT_EQ(objektfarben.transparenzvorhanden, 1);
    global.flaechensichtbar = 0;
    transparenzpruefen(Z::zeichenflaeche);
    EXPECT_EQ(objektfarben.transparenzvorhanden, 0) << "Flaechen aus";
}

TEST_F(DarstellbarkeitTest, TransparenzabfrageBeginntNeuUndLaesstDenWalkStehen)
{
    const int32_t p = eintrag(3, 1, 1, -1);
    recordlesen<Tpolygondaten>(p)->transparenz = 40;
    // Left over from an earlier walk: inside a hidden group.
    darstellbarkeit.gruppentiefe = 2;
    darstellbarkeit.gruppesichtbar = 0;
    transparenzpruefen(Z::zeichenflaeche);
    EXPECT_EQ(objektfarben.transparenzvorhanden, 1);
    EXPECT_EQ(darstellbarkeit.gruppentiefe, 2);
    EXPECT_EQ(darstellbarkeit.gruppesichtbar, 0);

    // Inside a hidden symbol group it does not count.
    speicher = TObjektspeicher{};
    systemkerninitialisieren();
    speicher.undoschritt = 1;
    global.symbolesichtbar = 0;
    gruppe(QStringLiteral("Baum.SYM"));
    const int32_t q = eintrag(3, 1, 1, -1);
    recordlesen<Tpolygondaten>(q)->transparenz = 40;
    eintrag(9);
    transparenzpruefen(Z::zeichenflaeche);
    EXPECT_EQ(objektfarben.transparenzvorhanden, 0);
}

} // namespace
