// Bulk selection: the active layer and sub-layer with whole groups, the kind
// and property family on one drawing that holds a member of every class, the
// value commands, the skipping of wall groups, and narrowing a selection by
// class (deselect / keep only).
#include "auswahlzeichnung.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace {

using Namen = std::set<std::string>;
using Positionen = std::vector<int32_t>;

class AuswahlnachartTest : public Auswahlzeichnung
{
protected:
    std::map<std::string, int32_t> position;

    // gtest calls this once per test, but the table-driven tests call it again for each case, so
    // everything has to start over here; the names would otherwise point to entries of the
    // previous drawing. The values below include the current colour, pen, style and marker types
    // that the commands compare the objects with.
    void SetUp() override
    {
        Auswahlzeichnung::SetUp();
        position.clear();
        global.farbe = 100;
        global.stift = 2;
        global.linienstil = 3;
        global.markerbildindex = 15;    // marker type 5
        global.hilfsmarkerbildindex = 4; // auxiliary marker type 12
        global.einheitenfaktor = 1.0;
        global.massstab = 1.0;
        global.funktion = 143;
    }

    void merken(const std::string &name) { position[name] = letztes(); }
    // Line from the origin, by default 10 long and pointing to the right. These defaults matter to
    // the length and angle cases, where the lines that do not set an end point turn up together.
    tliniendaten &linieneu(const std::string &name, int16_t stil, double x2 = 10, double y2 = 0)
    {
        linie(stil, 0, 0, x2, y2);
        merken(name);
        return *recordlesen<tliniendaten>(letztes());
    }
    template <class R> R &neu(const std::string &name, uint8_t typ)
    {
        R &r = eintrag<R>(typ);
        merken(name);
        return r;
    }

    // One member of every class, each on layer 1, sub-layer 1.
    void zeichnungmitallenklassen()
    {
        auto &l = linieneu("linie", 1, 30, 40); // length 50
        l.stift = 2, l.farbe = 100;
        auto &l2 = linieneu("linie2", 3, 0, -20); // length 20, angle 90
        l2.stift = 5, l2.farbe = 200;
        linieneu("hilfslinie", 55).farbe = 100; // the lines of length 10 point at 0 degrees
        linieneu("hilfslinie70", 70);
        // Markers are lines too; pfeilanfang sets them apart and pfeilende holds the marker type.
        // Type 5 is the current one from SetUp, type 6 is not, so markertypauswaehlen finds the
        // first alone and markerpunkteauswaehlen both. linienauswaehlen leaves them out in spite
        // of style 1.
        auto &m = linieneu("marker", 1);
        m.pfeilanfang = 21, m.pfeilende = 5;
        auto &m6 = linieneu("marker6", 1);
        m6.pfeilanfang = 29, m6.pfeilende = 6;
        auto &hm = linieneu("hilfsmarker", 55);
        hm.pfeilanfang = 22, hm.pfeilende = 12;
        linieneu("stil80", 80, -10, 0); // 180 degrees
        // Carries the current colour and pen, like the polygon further down; for both,
        // farbeauswaehlen finds the entry and stiftauswaehlen does not.
        auto &w = neu<tliniendaten>("wandlinie", 11);
        w.linienstil = 1, w.farbe = 100, w.stift = 2;
        // Circle and ellipse share radiusx = 10, but a diameter of 20 is found only where both
        // radii are equal, so the ellipse stays out.
        auto &k = neu<tbogendaten>("kreis", 2);
        k.linienstil = 1, k.radiusx = k.radiusy = 10, k.stift = 2, k.farbe = 100;
        auto &e = neu<tbogendaten>("ellipse", 2);
        e.linienstil = 3, e.radiusx = 10, e.radiusy = 5, e.stift = 5;
        auto &hk = neu<tbogendaten>("hilfskreis", 2);
        hk.linienstil = 60, hk.radiusx = hk.radiusy = 10;
        auto &p = neu<Tpolygondaten>("polygon", 3);
        p.linienstil = 1, p.stift = 2, p.farbe = 100;
        auto &f = neu<Tpolygondaten>("freihand", 5);
        f.linienstil = 1, f.hintergrundfarbe = 555999, f.stift = 2;
        auto &b = neu<Tbezierdaten>("bezier", 4);
        b.linienstil = 3, b.stift = 2, b.farbe = 200;
        neu<Tpolygondaten>("flaeche", 3).linienstil = -1;
        auto &s = neu<tbogendaten>("schraffur", 2);
        s.linienstil = -1, s.schraffurname = QStringLiteral("Kies"), s.transparenz = 100, s.radiusx = s.radiusy = 4;
        // A hatch name on an outline of style 1 is no hatched area for schraffurenauswaehlen and
        // schraffurenbehalten, while schraffurenabwaehlen does take it out.
        auto &sl = neu<Tpolygondaten>("schraffurlinie", 3);
        sl.linienstil = 1, sl.schraffurname = QStringLiteral("Sand");
        auto &t = neu<Tbezierdaten>("textur", 4);
        t.linienstil = -1, t.texturnummer = 7;
        auto &tx = neu<Tfliestextdaten>("text", 17);
        tx.schriftart = QStringLiteral("Arial"), tx.hoehe = 3.5f, tx.farbe = 100;
        // The font name differs in case alone and is not matched by Arial. The height is a float:
        // 0.35f is not the same number as the double 0.35 that the case enters, so the comparison
        // has to allow for that difference.
        auto &tx2 = neu<Tfliestextdaten>("text2", 17);
        tx2.schriftart = QStringLiteral("arial"), tx2.hoehe = 0.35f;
        neu<Tfliestextdaten>("kommentar", 18).farbe = 200;
        auto &bm = neu<tmessdaten>("bemassung", 7);
        bm.masstyp = 1, bm.farbe = 100;
        neu<tmessdaten>("hoehenkote", 7).masstyp = 12;
        neu<tmessdaten>("winkelmass", 7).masstyp = 11;
        // This bitmap is passed over by transparenzenauswaehlen and transparenzenabwaehlen but
        // kept by transparenzenbehalten; the fuellung below, with the value 1, is covered by all
        // three.
        neu<tbilddaten>("bitmap", 16).transparent = 2;
        neu<tbilddaten>("fuellung", 39).transparent = 1;
        neu<tmetafiledaten>("metafile", 38);
        neu<Tpolygondaten>("verlauf", 6).transparenz = 50;
        // The area inside this wall group has fill style, texture and transparency at once.
        // flaechenauswaehlen and transparenzenauswaehlen skip it because of the group name,
        // polygoneauswaehlen and texturenauswaehlen do not. Start and end are named as well, so
        // that ausgewaehltenamen would show them if selected.
        gruppenanfang(QStringLiteral("Mauerlinien"));
        merken("wandanfang");
        auto &wf = neu<Tpolygondaten>("wandflaeche", 3);
        wf.linienstil = -1, wf.texturnummer = 3, wf.transparenz = 9;
        gruppenende();
        merken("wandende");
        // The locked and the dead polygon are in none of the expected lists of the selecting
        // commands. alleauswaehlen does include them, and then polygoneabwaehlen leaves them
        // selected and polygonebehalten keeps them.
        neu<Tpolygondaten>("gesperrt", 3).linienstil = 1;
        fixierungsetzen(letztes(), 1);
        neu<Tpolygondaten>("tot", 3).linienstil = 1;
        erstellschrittsetzen(letztes(), -1);
    }

    Namen ausgewaehltenamen() const
    {
        Namen namen;
        for (const auto &[name, p] : position)
            if (speicher.objektmarkiert[p] != 0)
                namen.insert(name);
        return namen;
    }
    Namen allenamen() const
    {
        Namen namen;
        for (const auto &[name, p] : position)
            namen.insert(name);
        return namen;
    }
};

std::string text(const Namen &namen)
{
    std::string t;
    for (const auto &n : namen)
        t += n + " ";
    return t;
}

// wert runs just before routine and stands in for the user's input. A value command without a
// fresh eingabewert counts as cancelled, so each of its cases has to set one, even the font case,
// which goes by auswahlschriftart.
struct Familienfall
{
    const char *name;
    void (*routine)();
    void (*wert)();
    Namen erwartet;
};

void keinwert() {}

TEST_F(AuswahlnachartTest, JedeArtUndEigenschaftEinerTabelle)
{
    // Comparisons are strict: greater than 15 finds the lines of 50 and 20, while less than 20
    // leaves out linie2, which is exactly 20 long. Lengths and angles are read from auxiliary
    // lines and markers too. An angle of -270 is the same as 90, because 360 is added to negative
    // input. The angle cases set no comparison, so they rely on vergleich being back to equality
    // after the smaller-than case.
    const Familienfall faelle[] = {
        {"Hilfslinien", hilfslinienauswaehlen, keinwert, {"hilfslinie", "hilfslinie70", "hilfsmarker", "hilfskreis"}},
        {"Linien", linienauswaehlen, keinwert, {"linie", "linie2", "stil80"}},
        {"Markerpunkte", markerpunkteauswaehlen, keinwert, {"marker", "marker6"}},
        {"Aktueller Markertyp", markertypauswaehlen, keinwert, {"marker"}},
        {"Aktueller Hilfsmarkertyp", hilfsmarkertypauswaehlen, keinwert, {"hilfsmarker"}},
        {"Aktuelle Farbe", farbeauswaehlen, keinwert,
         {"linie", "hilfslinie", "wandlinie", "kreis", "polygon", "text", "bemassung"}},
        {"Aktueller Stift", stiftauswaehlen, keinwert, {"linie", "kreis", "freihand", "bezier"}},
        {"Aktueller Linienstil", linienstilauswaehlen, keinwert, {"linie2", "ellipse", "bezier"}},
        {"Laenge gleich 50", laengeauswaehlen, [] { auswahlnachart.eingabewert = 50; }, {"linie"}},
        {"Laenge groesser 15", laengeauswaehlen,
         [] { auswahlnachart.eingabewert = 15, auswahlnachart.vergleich = Wertvergleich::groesser; },
         {"linie", "linie2"}},
        {"Laenge kleiner 20", laengeauswaehlen,
         [] { auswahlnachart.eingabewert = 20, auswahlnachart.vergleich = Wertvergleich::kleiner; },
         {"hilfslinie", "hilfslinie70", "marker", "marker6", "hilfsmarker", "stil80"}},
        {"Winkel 90", winkelauswaehlen, [] { auswahlnachart.eingabewert = 90; }, {"linie2"}},
        {"Winkel -270", winkelauswaehlen, [] { auswahlnachart.eingabewert = -270; }, {"linie2"}},
        {"Winkel 360", winkelauswaehlen, [] { auswahlnachart.eingabewert = 360; }, {"stil80"}},
        {"Winkel 180", winkelauswaehlen, [] { auswahlnachart.eingabewert = 180; },
         {"hilfslinie", "hilfslinie70", "marker", "marker6", "hilfsmarker", "stil80"}},
        {"Durchmesser 20", durchmesserauswaehlen, [] { auswahlnachart.eingabewert = 20; }, {"kreis", "hilfskreis"}},
        {"Schriftgroesse 0.35", schriftgroesseauswaehlen, [] { auswahlnachart.eingabewert = 0.35; }, {"text2"}},
        {"Schriftgroesse groesser 1", schriftgroesseauswaehlen,
         [] { auswahlnachart.eingabewert = 1, auswahlnachart.vergleich = Wertvergleich::groesser; }, {"text"}},
        {"Schriftart", schriftartauswaehlen,
         [] { auswahlnachart.eingabewert = 1, auswahlnachart.auswahlschriftart = QStringLiteral("Arial"); },
         {"text"}},
        {"Kreise", kreiseauswaehlen, keinwert, {"kreis", "ellipse", "hilfskreis", "schraffur"}},
        {"Splines", splinesauswaehlen, keinwert, {"freihand", "bezier", "textur"}},
        {"Polygone", polygoneauswaehlen, keinwert, {"polygon", "flaeche", "schraffurlinie", "wandflaeche"}},
        {"Freihand", freihandauswaehlen, keinwert, {"freihand"}},
        {"Texte", texteauswaehlen, keinwert, {"text", "text2"}},
        {"Kommentare", kommentareauswaehlen, keinwert, {"kommentar"}},
        {"Bemassungen", bemassungenauswaehlen, keinwert, {"bemassung", "hoehenkote", "winkelmass"}},
        {"Hoehenkoten", hoehenkotenauswaehlen, keinwert, {"hoehenkote"}},
        {"Bitmaps", bitmapsauswaehlen, keinwert, {"bitmap"}},
        {"Fuellungen", fuellungenauswaehlen, keinwert, {"fuellung"}},
        {"Metafiles", metafilesauswaehlen, keinwert, {"metafile"}},
        {"Verlaeufe", verlaeufeauswaehlen, keinwert, {"verlauf"}},
        {"Schraffuren", schraffurenauswaehlen, keinwert, {"schraffur"}},
        {"Texturen", texturenauswaehlen, keinwert, {"textur", "wandflaeche"}},
        {"Transparenzen", transparenzenauswaehlen, keinwert, {"schraffur", "verlauf", "fuellung"}},
        {"Flaechen", flaechenauswaehlen, keinwert, {"flaeche", "textur"}},
    };
    for (const Familienfall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        SetUp();
        zeichnungmitallenklassen();
        // The family replaces the selection; the locked polygon stays out.
        speicher.objektmarkiert[position["gesperrt"]] = 1;
        fall.wert();
        fall.routine();
        EXPECT_EQ(text(ausgewaehltenamen()), text(fall.erwartet));
        EXPECT_EQ(speicher.auswahlvorhanden, 1);
        EXPECT_EQ(protokoll.anzahl("rahmenloeschen"), 1);
    }
}

// With no entered value the five commands count as cancelled and leave the selection, the frames
// and the remembered length alone. Clearing the old selection before checking for a value would
// lose it.
TEST_F(AuswahlnachartTest, AbgebrochenerWertLaesstAllesWieEsIst)
{
    zeichnungmitallenklassen();
    speicher.objektmarkiert[1] = 1;
    speicher.auswahlvorhanden = 1;
    auswahlnachart.auswahllaenge = 50;
    for (void (*routine)() : {laengeauswaehlen, winkelauswaehlen, durchmesserauswaehlen, schriftgroesseauswaehlen,
                              schriftartauswaehlen}) {
        routine();
        EXPECT_EQ(ausgewaehlt(), (Positionen{1}));
    }
    EXPECT_EQ(speicher.auswahlvorhanden, 1);
    EXPECT_EQ(protokoll.anzahl("rahmenloeschen"), 0);
    EXPECT_EQ(auswahlnachart.auswahllaenge, 50);

    // A negative angle is remembered + 360.
    auswahlnachart.eingabewert = -30;
    winkelauswaehlen();
    EXPECT_EQ(auswahlnachart.auswahlwinkel, 330);
}

TEST_F(AuswahlnachartTest, LaengeUndDurchmesserMitDemMassstabDerAktivenEbene)
{
    const int32_t aktiv = linie(1, 0, 0, 10, 0);
    const int32_t fremd = linie(1, 0, 0, 10, 0);
    recordlesen<tliniendaten>(fremd)->planteil = 2;
    global.planteilmodus = 1;
    global.auswahlsichtbareplanteile = 1;
    global.planteilfolie[2] = 1;
    global.planteilmassstab[2] = 7; // the line's own layer does not count
    // The compared length is drawing length times scale times unit factor: 10 * 50 * 0.001 = 0.5.
    // With the scale of its own layer fremd would give 10 * 7 * 0.001 = 0.07, yet it is found, so
    // the active layer decides for both lines.
    global.massstab = 50;
    global.einheitenfaktor = 0.001;
    auswahlnachart.eingabewert = 0.5;
    laengeauswaehlen();
    EXPECT_EQ(ausgewaehlt(), (Positionen{aktiv, fremd}));

    // Once the active layer has a scale of its own, it takes the place of global.massstab: 10 *
    // 100 * 0.001 = 1.0. The circle below gives the same with its diameter of 2 * 5.
    global.planteilmassstab[1] = 100;
    auswahlnachart.eingabewert = 1.0;
    laengeauswaehlen();
    EXPECT_EQ(ausgewaehlt(), (Positionen{aktiv, fremd}));

    tbogendaten &kreis = eintrag<tbogendaten>(2);
    kreis.radiusx = kreis.radiusy = 5;
    kreis.linienstil = 1;
    auswahlnachart.eingabewert = 1.0;
    durchmesserauswaehlen();
    EXPECT_EQ(ausgewaehlt(), (Positionen{letztes()}));
}

// Skipping starts at a group named exactly Mauerlinien and ends at the next group end, even if
// that closes a nested group. innen1 and innen2 are therefore passed over, while nachinnerem is
// found although the wall group is still open there. The name is compared with case, so
// mauerlinien is an ordinary group.
TEST_F(AuswahlnachartTest, WandgruppenBisZumErstenGruppenende)
{
    gruppenanfang(QStringLiteral("Mauerlinien"));
    const int32_t innen1 = (eintrag<Tpolygondaten>(3).linienstil = -1, letztes());
    gruppenanfang(QStringLiteral("Fenster"));
    const int32_t innen2 = (eintrag<Tpolygondaten>(3).linienstil = -1, letztes());
    gruppenende();
    const int32_t nachinnerem = (eintrag<Tpolygondaten>(3).linienstil = -1, letztes());
    gruppenende();
    const int32_t draussen = (eintrag<Tpolygondaten>(3).linienstil = -1, letztes());
    gruppenanfang(QStringLiteral("mauerlinien"));
    const int32_t andersgeschrieben = (eintrag<Tpolygondaten>(3).linienstil = -1, letztes());
    gruppenende();
    using Routine = void (*)();
    for (const auto &[ttl, test] : {std::pair<const char *, Routine>{"Flaechen", flaechenauswaehlen},
                                    std::pair<const char *, Routine>{"Transparenzen", transparenzenauswaehlen}}) {
        SCOPED_TRACE(ttl);
        for (int32_t p : {innen1, innen2, nachinnerem, draussen, andersgeschrieben})
            recordlesen<Tpolygondaten>(p)->transparenz = 20;
        test();
        EXPECT_EQ(ausgewaehlt(), (Positionen{nachinnerem, draussen, andersgeschrieben}));
    }
    // Textures are not wall-aware.
    for (int32_t p : {innen1, innen2, nachinnerem, draussen, andersgeschrieben})
        recordlesen<Tpolygondaten>(p)->texturnummer = 4;
    texturenauswaehlen();
    EXPECT_EQ(ausgewaehlt(), (Positionen{innen1, innen2, nachinnerem, draussen, andersgeschrieben}));
}

TEST_F(AuswahlnachartTest, VerborgeneSymboleWerdenTrotzdemGefunden)
{
    gruppenanfang(QStringLiteral("Stuhl.SYM"));
    const int32_t glied = linie();
    gruppenende();
    // Hidden symbols stay in reach, as the command does not let symbolesichtbar keep it from a
    // member. Group start and end are not lines and remain unselected.
    global.symbolesichtbar = 0;
    linienauswaehlen();
    EXPECT_EQ(ausgewaehlt(), (Positionen{glied}));
}

TEST_F(AuswahlnachartTest, LeereZeichnung)
{
    // An empty drawing still has to bring a stale auswahlvorhanden back to 0, and none of the
    // commands below may erase frames, as there is nothing selected.
    speicher.auswahlvorhanden = 1;
    flaechenauswaehlen();
    EXPECT_EQ(speicher.auswahlvorhanden, 0);
    folieauswaehlen(1);
    planteilauswaehlen(1, false);
    linienabwaehlen();
    linienbehalten();
    symboleabwaehlen();
    EXPECT_EQ(protokoll.anzahl("rahmenloeschen"), 0);
}

// --- Layer and sub-layer ------------------------------------------------------------------

TEST_F(AuswahlnachartTest, AktiveUnterebeneMitGanzenGruppen)
{
    auto auf = [](int32_t p, uint8_t planteil, uint8_t folie) {
        planteilsetzen(p, planteil);
        foliesetzen(p, folie);
        return p;
    };
    global.aktivefolie = 2;
    const int32_t vorher = auf(linie(), 1, 1);
    speicher.objektmarkiert[vorher] = 1;
    const int32_t gesperrt = auf(linie(), 1, 2);
    fixierungsetzen(gesperrt, 1);
    global.foliegeschuetzt[folienindex(1, 2)] = 1;
    const int32_t anfang = auf(gruppenanfang(QStringLiteral("G")), 1, 2);
    const int32_t glied = auf(linie(), 1, 2);
    const int32_t fremdglied = auf(linie(), 1, 3);
    const int32_t innenanfang = auf(gruppenanfang(QStringLiteral("H")), 4, 4);
    const int32_t innenglied = auf(linie(), 1, 2);
    const int32_t innenende = gruppenende();
    const int32_t ende = gruppenende();
    const int32_t andereebene = auf(linie(), 2, 2);
    const int32_t hilfslinie = auf(linie(55), 1, 2);
    const int32_t hilfslinie70 = auf(linie(70), 1, 2);
    const int32_t tot = auf(linie(), 1, 2);
    erstellschrittsetzen(tot, -1);
    (void)fremdglied, (void)andereebene;

    // Replaces the earlier selection and ignores both the lock and the protected sub-layer. In the
    // group, start and end entries are taken along, even innenanfang on layer 4, while ordinary
    // members count only on the active sub-layer: innenglied is in, fremdglied on sub-layer 3 is
    // out.
    folieauswaehlen(2);
    EXPECT_EQ(ausgewaehlt(), (Positionen{gesperrt, anfang, glied, innenanfang, innenglied, innenende, ende,
                                         hilfslinie, hilfslinie70}));
    EXPECT_EQ(speicher.auswahlvorhanden, 1);

    // This switch leaves out the auxiliary line of style 55; the one of style 70 is still
    // selected.
    global.hilfslinienauslassen = 1;
    folieauswaehlen(2);
    EXPECT_EQ(ausgewaehlt(),
              (Positionen{gesperrt, anfang, glied, innenanfang, innenglied, innenende, ende, hilfslinie70}));
}

TEST_F(AuswahlnachartTest, AktiveEbeneKommtZurAuswahlHinzu)
{
    auto auf = [](int32_t p, uint8_t planteil, uint8_t folie) {
        planteilsetzen(p, planteil);
        foliesetzen(p, folie);
        return p;
    };
    const int32_t vorher = auf(linie(), 2, 1);
    speicher.objektmarkiert[vorher] = 1;
    const int32_t sichtbar = auf(linie(), 1, 1);
    const int32_t versteckt = auf(linie(), 1, 5);
    const int32_t anfang = auf(gruppenanfang(QStringLiteral("G")), 1, 1);
    const int32_t gliedversteckt = auf(linie(), 1, 5);
    const int32_t gliedfremd = auf(linie(), 3, 1);
    const int32_t ende = gruppenende();
    const int32_t hilfslinie = auf(linie(70), 1, 1);
    (void)gliedfremd;

    // Unlike folieauswaehlen, this adds to the selection, so vorher on layer 2 stays and
    // auswahlleeren has to come before each further run. With false the sub-layer does not matter;
    // with true the entries on sub-layer 5 are left out. gliedfremd on layer 3 is not taken,
    // although its group start is.
    planteilauswaehlen(1, false);
    EXPECT_EQ(ausgewaehlt(), (Positionen{vorher, sichtbar, versteckt, anfang, gliedversteckt, ende}));

    auswahlleeren();
    planteilauswaehlen(1, true);
    EXPECT_EQ(ausgewaehlt(), (Positionen{sichtbar, anfang, ende}));

    // Auxiliary lines belong to the layer only with "Hilfslinien auf Ebenen"
    // or while a scale change rescales it.
    auswahlleeren();
    darstellbarkeit.hilfslinienaufebenen = 1;
    planteilauswaehlen(1, true);
    EXPECT_EQ(ausgewaehlt(), (Positionen{sichtbar, anfang, ende, hilfslinie}));
    auswahlleeren();
    darstellbarkeit.hilfslinienaufebenen = 0;
    global.massstabsanpassung = 1;
    planteilauswaehlen(1, true);
    EXPECT_EQ(ausgewaehlt(), (Positionen{sichtbar, anfang, ende, hilfslinie}));
}

TEST_F(AuswahlnachartTest, OffeneGruppeBeendetDenEbenenlauf)
{
    for (int lauf = 0; lauf < 2; ++lauf) {
        SCOPED_TRACE(lauf == 0 ? "Unterebene" : "Ebene");
        SetUp();
        linie();
        gruppenanfang(QStringLiteral("offen"));
        linie();
        const int32_t hinten = linie();
        // Takes the last line out of the drawing by lowering the count; its entry still lies
        // behind the end. The run must stop there when no group end turns up: entries 1 to 3 are
        // selected, 4 is untouched, and the defect is reported. ausgewaehlt is asked up to hinten
        // so that a run past the end would show.
        speicher.objektanzahl = hinten - 1;
        if (lauf == 0)
            folieauswaehlen(1);
        else
            planteilauswaehlen(1, false);
        EXPECT_EQ(ausgewaehlt(hinten), (Positionen{1, 2, 3}));
        EXPECT_TRUE(strukturdefektgemeldet());
        EXPECT_EQ(speicher.objektanzahl, 3);
    }
}

// --- Narrowing by class ---------------------------------------------------------------------

struct Klassenfall
{
    const char *name;
    void (*abwaehlen)();
    Namen abgewaehlt; // lose their selection
    void (*behalten)();
    Namen behalten_;  // keep it
};

TEST_F(AuswahlnachartTest, AbwaehlenUndBehaltenJeKlasse)
{
    // The two lists of a class are not always equal. stil80 is kept as a line but not deselected
    // as one; hilfskreis is deselected with the circles but not kept; the locked and the dead
    // polygon survive both. Wall groups get no special treatment here: wandflaeche counts for
    // areas and transparency, where the selecting commands skip it.
    const Klassenfall faelle[] = {
        {"Hilfslinien", hilfslinienabwaehlen, {"hilfslinie", "hilfslinie70", "hilfsmarker", "hilfskreis"},
         hilfslinienbehalten, {"hilfslinie", "hilfslinie70", "hilfsmarker", "hilfskreis"}},
        {"Linien", linienabwaehlen, {"linie", "linie2"}, linienbehalten, {"linie", "linie2", "stil80"}},
        {"Markerpunkte", markerpunkteabwaehlen, {"marker", "marker6"}, markerpunktebehalten, {"marker", "marker6"}},
        {"Kreise", kreiseabwaehlen, {"kreis", "ellipse", "hilfskreis", "schraffur"}, kreisebehalten,
         {"kreis", "ellipse", "schraffur"}},
        {"Polygone", polygoneabwaehlen, {"polygon", "flaeche", "schraffurlinie", "wandflaeche"}, polygonebehalten,
         {"polygon", "flaeche", "schraffurlinie", "wandflaeche", "gesperrt", "tot"}},
        {"Freihand", freihandabwaehlen, {"freihand"}, freihandbehalten, {"freihand"}},
        {"Splines", splinesabwaehlen, {"freihand", "bezier", "textur"}, splinesbehalten,
         {"freihand", "bezier", "textur"}},
        {"Texte", texteabwaehlen, {"text", "text2"}, textebehalten, {"text", "text2"}},
        {"Kommentare", kommentareabwaehlen, {"kommentar"}, kommentarebehalten, {"kommentar"}},
        {"Bemassungen", bemassungenabwaehlen, {"bemassung", "hoehenkote", "winkelmass"}, bemassungenbehalten,
         {"bemassung", "hoehenkote", "winkelmass"}},
        {"Hoehenkoten", hoehenkotenabwaehlen, {"hoehenkote"}, hoehenkotenbehalten, {"hoehenkote"}},
        {"Bitmaps", bitmapsabwaehlen, {"bitmap"}, bitmapsbehalten, {"bitmap"}},
        {"Fuellungen", fuellungenabwaehlen, {"fuellung"}, fuellungenbehalten, {"fuellung"}},
        {"Metafiles", metafilesabwaehlen, {"metafile"}, metafilesbehalten, {"metafile"}},
        {"Verlaeufe", verlaeufeabwaehlen, {"verlauf"}, verlaeufebehalten, {"verlauf"}},
        {"Schraffuren", schraffurenabwaehlen, {"schraffur", "schraffurlinie"}, schraffurenbehalten, {"schraffur"}},
        {"Texturen", texturenabwaehlen, {"textur", "wandflaeche"}, texturenbehalten, {"textur", "wandflaeche"}},
        {"Transparenzen", transparenzenabwaehlen, {"schraffur", "verlauf", "fuellung", "wandflaeche"},
         transparenzenbehalten, {"schraffur", "verlauf", "fuellung", "wandflaeche", "bitmap"}},
        {"Flaechen", flaechenabwaehlen, {"flaeche", "textur", "wandflaeche"}, flaechenbehalten,
         {"flaeche", "textur", "wandflaeche"}},
    };
    for (const Klassenfall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        SetUp();
        zeichnungmitallenklassen();
        // Starts from everything, locked and dead entries included, so the expected rest is all
        // names minus those of the class.
        alleauswaehlen();
        fall.abwaehlen();
        Namen erwartet = allenamen();
        for (const auto &n : fall.abgewaehlt)
            erwartet.erase(n);
        EXPECT_EQ(text(ausgewaehltenamen()), text(erwartet)) << "deselect";
        EXPECT_EQ(protokoll.anzahl("rahmenloeschen"), 1);

        // Selects everything again, as the deselecting run before has removed entries that are now
        // to be kept.
        alleauswaehlen();
        fall.behalten();
        EXPECT_EQ(text(ausgewaehltenamen()), text(fall.behalten_)) << "keep only";
    }
}

TEST_F(AuswahlnachartTest, SymboleAbwaehlenNimmtGanzeSymbolgruppen)
{
    const int32_t linie1 = linie();
    gruppenanfang(QStringLiteral("Bad.zes"));
    linie();
    gruppenende();
    const int32_t anfang = gruppenanfang(QStringLiteral("Haus"));
    gruppenanfang(QStringLiteral("Baum.SYM")); // nested: not a top-level symbol
    linie();
    gruppenende();
    const int32_t ende = gruppenende();
    const int32_t gesperrt = gruppenanfang(QStringLiteral("Tisch.sym"));
    fixierungsetzen(gesperrt, 1);
    linie();
    gruppenende();
    // Positions are 1 for the line, 2 to 4 for Bad.zes, 5 to 9 for Haus with Baum.SYM at 6 to 8,
    // and 10 to 12 for Tisch.sym. Only 2 to 4 lose their selection: the symbol in Haus is nested,
    // and the locked Tisch.sym is left alone.
    alleauswaehlen();
    symboleabwaehlen();
    EXPECT_EQ(ausgewaehlt(), (Positionen{linie1, anfang, 6, 7, 8, ende, gesperrt, 11, 12}));
}

} // namespace
