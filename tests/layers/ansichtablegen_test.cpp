// Storing and applying views: what a store copies (with unnamed layers and
// sub-layers stored hidden), what an apply restores and when it restores
// nothing, the tab index, "Bildauschnitt beibehalten", the sheet change that
// moves the whole drawing, and the closing steps that run even after a failure.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "layers/ansichten.h"
#include "platform/zustandsanmeldung.h"
#include "gemeinsam/zustandstest.h"

namespace {

// The display switches of a view: program-wide value and record field.
struct Schalter
{
    const char *name;
    uint8_t TGlobal::*global;
    uint8_t tansichtdaten::*feld;
};

const std::vector<Schalter> schalter = {
    {"Flächen", &TGlobal::flaechensichtbar, &tansichtdaten::flaechensichtbar},
    {"Schraffuren", &TGlobal::schraffurensichtbar, &tansichtdaten::schraffurensichtbar},
    {"Texte", &TGlobal::textesichtbar, &tansichtdaten::textesichtbar},
    {"Bemaßungen", &TGlobal::bemassungensichtbar, &tansichtdaten::bemassungensichtbar},
    {"Bitmaps", &TGlobal::bitmapssichtbar, &tansichtdaten::bitmapssichtbar},
    {"Verläufe", &TGlobal::verlaeufesichtbar, &tansichtdaten::verlaeufesichtbar},
    {"Blattrand", &TGlobal::blattrandanzeigen, &tansichtdaten::blattrandanzeigen},
    {"Stiftfarben", &TGlobal::stiftfarbenanzeigen, &tansichtdaten::stiftfarbenanzeigen},
    {"Hilfslinien", &TGlobal::hilfsliniensichtbar, &tansichtdaten::hilfsliniensichtbar},
    {"Editierte Bemaßung", &TGlobal::editiertebemassunganzeigen, &tansichtdaten::editiertebemassunganzeigen},
    {"Platzhalter", &TGlobal::textvariablenersetzen, &tansichtdaten::textvariablenersetzen},
    {"Heftrand", &TGlobal::heftrand, &tansichtdaten::heftrandlinks},
    {"Markerpunkte", &TGlobal::markerpunktesichtbar, &tansichtdaten::markerpunktesichtbar},
    {"Linienstile", &TGlobal::linienstilanzeige, &tansichtdaten::linienstilanzeige},
};

// Symbols, lines, textures, comments and transparency are not part of a view.
const std::vector<uint8_t TGlobal::*> fremdeschalter = {
    &TGlobal::symbolesichtbar, &TGlobal::liniensichtbar, &TGlobal::texturensichtbar,
    &TGlobal::kommentaresichtbar, &TGlobal::transparenzanzeigen, &TGlobal::randanzeigen,
};

class AnsichtablegenTest : public Protokolltest
{
protected:
    // The main-window services applying a view runs, in their order.
    static inline const std::vector<std::string_view> dienste = {
        "ansichtsreiterwaehlen", "bildausschnittbeibehalten", "heftrandmenuesetzen", "planteilmodusknopfsetzen",
        "planteilaktivierenklick", "blattmenuemarkieren", "rollbalkensetzen",
        "ansichtsschalteranzeigen", "ebenenlistefuellen", "unterebenenlistefuellen", "foliemodusknopfsetzen",
        "figurzeichnen", "ebenenmanageraktualisieren", "ansichtenmanagerzeilewaehlen"};
    // Whether the view was being built at each service call, in step with ablauf().
    std::vector<int> aufbauwerte;
    // The service whose call (line prefix) fails with an exception; empty: none.
    std::string wirft;

    void SetUp() override
    {
        Protokolltest::SetUp();
        aufbauwerte.clear();
        wirft.clear();
        protokoll.beiaufruf = [this](const Aufruf &a) {
            if (std::find(dienste.begin(), dienste.end(), a.name) == dienste.end())
                return;
            aufbauwerte.push_back(ansichtstabelle.ansichtaufbau);
            if (!wirft.empty() && a.zeile().rfind(wirft, 0) == 0)
                throw std::runtime_error(a.zeile());
            // As the main window does: the layer's own active sub-layer comes along.
            if (a.name == "planteilaktivierenklick")
                global.aktivefolie = global.planteilfolie[a.argumente[0].toInt()];
        };
    }
    // The service calls so far as lines ("name arg ...").
    std::vector<std::string> ablauf() const { return protokoll.zeilen(dienste); }
    bool enthaelt(const std::string &zeile) const { return protokoll.enthaelt(zeile); }
    // Forgets the calls so far.
    void vergessen()
    {
        protokoll.aufrufe.clear();
        aufbauwerte.clear();
    }
    static void folie(int l, int s, const QString &name = QStringLiteral("U"))
    {
        global.folienamen[folienindex(l, s)] = name;
    }
    static void schalterloeschen()
    {
        for (const auto &s : schalter)
            global.*(s.global) = 0;
    }
    // The closing steps alone, in their order, for slot n.
    static std::vector<std::string> schluss(int n, bool mitfigur = true)
    {
        std::vector<std::string> r;
        if (mitfigur)
            r.push_back("figurzeichnen");
        r.push_back("ebenenmanageraktualisieren");
        r.push_back("rollbalkensetzen");
        if (n >= 1 && n <= 60)
            r.push_back("ansichtenmanagerzeilewaehlen " + std::to_string(n));
        return r;
    }
};

// --- Store ------------------------------------------------------------------

TEST_F(AnsichtablegenTest, AblegenKopiertJedenSchalterInSeinFeld)
{
    for (const auto &s : schalter) {
        SCOPED_TRACE(s.name);
        schalterloeschen();
        global.*(s.global) = 1;
        ansichtablegen(4);
        const tansichtdaten &a = ansichtstabelle.ansichten[4];
        for (const auto &t : schalter)
            EXPECT_EQ(a.*(t.feld), &t == &s ? 1 : 0) << t.name;
    }
}

TEST_F(AnsichtablegenTest, AblegenKopiertLageZoomModusUndAktiveEbene)
{
    speicher.ursprungx = -1234;
    speicher.ursprungy = 5678;
    global.zoomfaktor = 2.75;
    global.planteilmodus = 2;
    global.aktiverplanteil = 7;
    global.aktivefolie = 9;
    ansichtstabelle.ansichtsnamen[5] = QStringLiteral("Grundriss");
    ansichtstabelle.ansichten[5].fuellbytes[0] = 0xAB;
    ansichtstabelle.ansichten[5].fuellbytes[3] = 0xCD;

    ansichtablegen(5);

    const tansichtdaten &a = ansichtstabelle.ansichten[5];
    EXPECT_EQ(a.ursprungx, -1234);
    EXPECT_EQ(a.ursprungy, 5678);
    EXPECT_EQ(a.zoomfaktor, 2.75);
    EXPECT_EQ(a.planteilmodus, 2);
    EXPECT_EQ(a.aktiverplanteil, 7);
    EXPECT_EQ(a.aktivefolie, 9);
    EXPECT_EQ(a.fuellbytes[0], 0xAB);
    EXPECT_EQ(a.fuellbytes[3], 0xCD);
    // The slot keeps its own name; slot 0 is always named.
    EXPECT_EQ(ansichtstabelle.ansichtsnamen[5], QStringLiteral("Grundriss"));
    EXPECT_EQ(ansichtstabelle.ansichtsnamen[0], QStringLiteral("Originalansicht"));
    EXPECT_TRUE(ablauf().empty());
}

TEST_F(AnsichtablegenTest, AblegenSpeichertUnbenannteEbenenUndUnterebenenVerborgen)
{
    // Layer 1 and 250 named; layer 2 unnamed but visible with mode 2.
    global.planteilnamen[1] = QStringLiteral("EG");
    global.planteilnamen[250] = QStringLiteral("Dach");
    for (int l : {1, 2, 250}) {
        global.planteilsichtbar[l] = 1;
        global.planteilanzeige[l] = 2;
        for (int s = 1; s <= 250; ++s)
            global.foliesichtbar[folienindex(l, s)] = 1;
    }
    folie(1, 1);
    folie(1, 250);
    folie(250, 3);
    folie(2, 4); // a sub-layer name under an unnamed layer still counts
    global.planteilfolie[1] = 250;
    global.planteilfolie[2] = 17;  // stored even though layer 2 has no name
    global.planteilfolie[250] = 3;

    ansichtablegen(1);

    const tansichtdaten &a = ansichtstabelle.ansichten[1];
    EXPECT_EQ(a.planteilsichtbar[1 - 1], 1);
    EXPECT_EQ(a.planteilsichtbar[2 - 1], 0);
    EXPECT_EQ(a.planteilsichtbar[250 - 1], 1);
    EXPECT_EQ(a.planteilanzeige[1 - 1], 2);
    EXPECT_EQ(a.planteilanzeige[2 - 1], 0);
    EXPECT_EQ(a.planteilanzeige[250 - 1], 2);
    EXPECT_EQ(a.planteilfolie[1 - 1], 250);
    EXPECT_EQ(a.planteilfolie[2 - 1], 17);
    EXPECT_EQ(a.planteilfolie[250 - 1], 3);
    int gezeigt = 0;
    for (int l = 1; l <= 250; ++l)
        for (int s = 1; s <= 250; ++s)
            gezeigt += a.foliesichtbar[l - 1][s - 1];
    EXPECT_EQ(gezeigt, 4);
    EXPECT_EQ(a.foliesichtbar[1 - 1][1 - 1], 1);
    EXPECT_EQ(a.foliesichtbar[1 - 1][250 - 1], 1);
    EXPECT_EQ(a.foliesichtbar[250 - 1][3 - 1], 1);
    EXPECT_EQ(a.foliesichtbar[2 - 1][4 - 1], 1);
}

TEST_F(AnsichtablegenTest, AblegenSchreibtDasBlatt)
{
    struct Fall
    {
        int32_t aktuell;
        uint8_t blatt;
    };
    for (const Fall f : {Fall{0, 1}, Fall{1, 1}, Fall{3, 3}, Fall{128, 128}}) {
        SCOPED_TRACE(f.aktuell);
        global.aktuellesblatt = f.aktuell;
        ansichtablegen(60);
        EXPECT_EQ(ansichtstabelle.ansichten[60].blatt, f.blatt);
    }
}

TEST_F(AnsichtablegenTest, AblegenAusserhalbDerTabelleAendertKeinenSlot)
{
    global.zoomfaktor = 3.0;
    ansichtablegen(61);
    for (int n = 0; n <= 60; ++n)
        EXPECT_EQ(ansichtstabelle.ansichten[n].zoomfaktor, 0.0) << n;
}

// --- Apply: nothing to restore ----------------------------------------------

TEST_F(AnsichtablegenTest, UnbenannterOderLeererSlotFuehrtNurDieSchlussschritteAus)
{
    struct Fall
    {
        const char *name;
        QString ansichtsname;
        double zoom;
        uint8_t slot;
        uint8_t stapel;
    };
    const std::vector<Fall> faelle = {
        {"ohne Namen", QString(), 2.0, 5, 0},
        {"ohne Zoom", QStringLiteral("Schnitt"), 0.0, 5, 0},
        {"ohne Namen, Stapelausgabe", QString(), 2.0, 60, 1},
        {"Slot 0 leer", QString(), 0.0, 0, 0},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        TearDown();
        SetUp();
        ansichtstabelle.ansichtenausgabe = f.stapel;
        global.planteilnamen[1] = QStringLiteral("EG");
        folie(1, 1);
        global.aktiverplanteil = 1;
        global.aktivefolie = 4;
        global.planteilfolie[1] = 1;
        global.zoomfaktor = 1.0;
        speicher.ursprungx = 10;
        // A record that would change everything.
        tansichtdaten &a = ansichtstabelle.ansichten[f.slot];
        a.zoomfaktor = f.zoom;
        a.ursprungx = 999;
        a.flaechensichtbar = 1;
        a.planteilsichtbar[0] = 1;
        a.planteilmodus = 2;
        a.aktiverplanteil = 1;
        a.aktivefolie = 1;
        ansichtstabelle.ansichtsnamen[f.slot] = f.ansichtsname;

        ansichtzeigen(f.slot);

        EXPECT_EQ(ablauf(), schluss(f.slot, f.stapel == 0));
        EXPECT_EQ(global.zoomfaktor, 1.0);
        EXPECT_EQ(speicher.ursprungx, 10);
        EXPECT_EQ(global.flaechensichtbar, 0);
        EXPECT_EQ(global.planteilsichtbar[1], 0);
        EXPECT_EQ(global.planteilmodus, 0);
        EXPECT_EQ(global.aktivefolie, 4);
        // The active sub-layer is written back into the layer's entry.
        EXPECT_EQ(global.planteilfolie[1], 4);
        EXPECT_EQ(ansichtstabelle.ansichtaufbau, 0);
    }
}

// --- Apply: restoring -------------------------------------------------------

TEST_F(AnsichtablegenTest, AnwendenStelltJedenSchalterWiederHer)
{
    global.zoomfaktor = 1.0;
    ansichtstabelle.ansichtsnamen[3] = QStringLiteral("V");
    for (const auto &s : schalter) {
        SCOPED_TRACE(s.name);
        schalterloeschen();
        global.*(s.global) = 1;
        ansichtablegen(3);
        for (const auto &t : schalter)
            global.*(t.global) = 1 - (global.*(t.global));
        for (auto f : fremdeschalter)
            global.*f = 1;
        ansichtzeigen(3);
        for (const auto &t : schalter)
            EXPECT_EQ(global.*(t.global), &t == &s ? 1 : 0) << t.name;
        for (auto f : fremdeschalter)
            EXPECT_EQ(global.*f, 1);
    }
    EXPECT_TRUE(enthaelt("ansichtsschalteranzeigen"));
    EXPECT_TRUE(enthaelt("heftrandmenuesetzen 1"));
    EXPECT_TRUE(enthaelt("heftrandmenuesetzen 0"));
}

TEST_F(AnsichtablegenTest, AnwendenStelltSichtbarkeitModiZoomUndLageWiederHer)
{
    tansichtdaten &a = ansichtstabelle.ansichten[8];
    ansichtstabelle.ansichtsnamen[8] = QStringLiteral("Obergeschoss");
    a.zoomfaktor = 0.25;
    a.ursprungx = 300;
    a.ursprungy = -40;
    a.planteilmodus = 2;
    a.planteilsichtbar[3 - 1] = 1;
    a.planteilsichtbar[200 - 1] = 1; // unnamed layers are restored too
    a.foliesichtbar[3 - 1][250 - 1] = 1;
    a.foliesichtbar[250 - 1][1 - 1] = 1;
    a.planteilanzeige[3 - 1] = 2;
    a.planteilanzeige[4 - 1] = 1;
    global.planteilsichtbar[5] = 1;
    global.foliesichtbar[folienindex(5, 5)] = 1;
    global.planteilanzeige[5] = 2;
    global.zoomfaktor = 1.0;

    ansichtzeigen(8);

    EXPECT_EQ(global.zoomfaktor, 0.25);
    EXPECT_EQ(speicher.ursprungx, 300);
    EXPECT_EQ(speicher.ursprungy, -40);
    EXPECT_EQ(global.planteilmodus, 2);
    EXPECT_EQ(global.planteilsichtbar[3], 1);
    EXPECT_EQ(global.planteilsichtbar[200], 1);
    EXPECT_EQ(global.planteilsichtbar[5], 0);
    EXPECT_EQ(global.foliesichtbar[folienindex(3, 250)], 1);
    EXPECT_EQ(global.foliesichtbar[folienindex(250, 1)], 1);
    EXPECT_EQ(global.foliesichtbar[folienindex(5, 5)], 0);
    EXPECT_EQ(global.planteilanzeige[3], 2);
    EXPECT_EQ(global.planteilanzeige[4], 1);
    EXPECT_EQ(global.planteilanzeige[5], 0);
    EXPECT_TRUE(enthaelt("planteilmodusknopfsetzen 2"));
    EXPECT_TRUE(enthaelt("ebenenlistefuellen"));
    EXPECT_TRUE(enthaelt("unterebenenlistefuellen"));
    // Without "Bildauschnitt beibehalten" the scroll bars are set once, at the end.
    int rollbalken = 0;
    const std::vector<std::string> schritte = ablauf();
    for (const auto &e : schritte)
        rollbalken += e == "rollbalkensetzen";
    EXPECT_EQ(rollbalken, 1);
    // Every service but the closing ones runs while the view is being built.
    const std::size_t schlussanfang = schritte.size() - schluss(8).size();
    ASSERT_EQ(aufbauwerte.size(), schritte.size());
    for (std::size_t i = 0; i < schritte.size(); ++i)
        EXPECT_EQ(aufbauwerte[i], i < schlussanfang ? 1 : 0) << schritte[i];
    EXPECT_EQ(std::vector<std::string>(schritte.begin() + static_cast<long>(schlussanfang), schritte.end()),
              schluss(8));
}

TEST_F(AnsichtablegenTest, EbeneNachDemAblegenBleibtImModusZweiVerborgen)
{
    global.zoomfaktor = 1.0;
    global.planteilmodus = 2;
    global.planteilnamen[1] = QStringLiteral("EG");
    global.planteilsichtbar[1] = 1;
    ansichtstabelle.ansichtsnamen[1] = QStringLiteral("Alt");
    ansichtablegen(1);

    global.planteilnamen[2] = QStringLiteral("Neu");
    global.planteilsichtbar[2] = 1;
    global.planteilanzeige[2] = 1;
    ansichtzeigen(1);

    EXPECT_EQ(global.planteilmodus, 2);
    EXPECT_EQ(global.planteilsichtbar[1], 1);
    EXPECT_EQ(global.planteilsichtbar[2], 0);
    EXPECT_EQ(global.planteilanzeige[2], 0);
}

TEST_F(AnsichtablegenTest, AktiveEbeneUndUnterebeneNurWennBenannt)
{
    struct Fall
    {
        const char *name;
        bool ebenebenannt;
        bool foliebenannt;
        uint8_t ebene;    // expected aktiverplanteil
        uint8_t folie;    // expected aktivefolie
        bool aktiviert;   // the layer list's change handler ran
    };
    const std::vector<Fall> faelle = {
        {"beide benannt", true, true, 6, 8, true},
        {"Unterebene ohne Namen: die der Ebene", true, false, 6, 2, true},
        {"Ebene ohne Namen: nichts ändert sich", false, true, 1, 1, false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        TearDown();
        SetUp();
        global.zoomfaktor = 1.0;
        global.planteilnamen[1] = QStringLiteral("EG");
        folie(1, 1);
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
        global.planteilfolie[1] = 1;
        if (f.ebenebenannt)
            global.planteilnamen[6] = QStringLiteral("OG");
        folie(6, 2);
        if (f.foliebenannt)
            folie(6, 8);
        global.planteilfolie[6] = 2;
        tansichtdaten &a = ansichtstabelle.ansichten[2];
        ansichtstabelle.ansichtsnamen[2] = QStringLiteral("V");
        a.zoomfaktor = 1.0;
        a.aktiverplanteil = 6;
        a.aktivefolie = 8;
        a.planteilfolie[6 - 1] = 2;
        a.planteilfolie[1 - 1] = 1;
        a.planteilanzeige[6 - 1] = 2;
        a.planteilanzeige[1 - 1] = 1;

        ansichtzeigen(2);

        EXPECT_EQ(global.aktiverplanteil, f.ebene);
        EXPECT_EQ(global.aktivefolie, f.folie);
        EXPECT_EQ(global.planteilfolie[f.ebene], f.folie);
        EXPECT_EQ(enthaelt("planteilaktivierenklick 6"), f.aktiviert);
        // The sub-layer mode button follows the active layer's mode.
        EXPECT_TRUE(enthaelt("foliemodusknopfsetzen " + std::to_string(f.aktiviert ? 2 : 1)));
    }
}

TEST_F(AnsichtablegenTest, AktiveUnterebeneJeEbeneNurWennBenannt)
{
    global.zoomfaktor = 1.0;
    global.planteilnamen[1] = QStringLiteral("EG");
    global.planteilnamen[2] = QStringLiteral("OG");
    global.planteilnamen[3] = QStringLiteral("DG");
    folie(1, 5);
    folie(3, 250);
    global.planteilfolie[1] = 1;
    global.planteilfolie[2] = 1;
    global.planteilfolie[3] = 1;
    global.planteilfolie[4] = 9;
    global.planteilfolie[5] = 6;
    // Sub-layer 0 of layer l shares its flat index with sub-layer 250 of
    // layer l - 1; that name must not count for it.
    folie(4, 250);
    tansichtdaten &a = ansichtstabelle.ansichten[1];
    ansichtstabelle.ansichtsnamen[1] = QStringLiteral("V");
    a.zoomfaktor = 1.0;
    a.planteilfolie[1 - 1] = 5;   // named: taken
    a.planteilfolie[2 - 1] = 7;   // sub-layer 7 of layer 2 has no name: kept
    a.planteilfolie[3 - 1] = 250; // named: taken
    a.planteilfolie[4 - 1] = 0;   // no sub-layer: kept
    a.planteilfolie[5 - 1] = 0;

    ansichtzeigen(1);

    EXPECT_EQ(global.planteilfolie[1], 5);
    EXPECT_EQ(global.planteilfolie[2], 1);
    EXPECT_EQ(global.planteilfolie[3], 250);
    EXPECT_EQ(global.planteilfolie[4], 9);
    EXPECT_EQ(global.planteilfolie[5], 6);
}

TEST_F(AnsichtablegenTest, ReiterindexZaehltNurBenannteSlots)
{
    global.zoomfaktor = 1.0;
    for (int n : {2, 5, 7}) {
        ansichtstabelle.ansichtsnamen[n] = QStringLiteral("V%1").arg(n);
        ansichtablegen(static_cast<uint8_t>(n));
    }
    ansichtablegen(0);
    struct Fall
    {
        uint8_t slot;
        int reiter;
    };
    for (const Fall f : {Fall{7, 3}, Fall{2, 1}, Fall{5, 2}, Fall{0, 0}}) {
        SCOPED_TRACE(f.slot);
        vergessen();
        ansichtzeigen(f.slot);
        ASSERT_FALSE(ablauf().empty());
        EXPECT_EQ(ablauf().front(), "ansichtsreiterwaehlen " + std::to_string(f.reiter));
    }
    // Slot 0 has no row in the view manager.
    EXPECT_FALSE(enthaelt("ansichtenmanagerzeilewaehlen 0"));
}

TEST_F(AnsichtablegenTest, BildausschnittBeibehaltenLaesstZoomUndLage)
{
    tansichtdaten &a = ansichtstabelle.ansichten[4];
    ansichtstabelle.ansichtsnamen[4] = QStringLiteral("V");
    a.zoomfaktor = 0.5;
    a.ursprungx = 1000;
    a.ursprungy = 2000;
    a.textesichtbar = 1;
    global.zoomfaktor = 3.0;
    speicher.ursprungx = 17;
    speicher.ursprungy = -5;
    protokoll.ausschnittbeibehalten = true;

    ansichtzeigen(4);

    EXPECT_EQ(global.zoomfaktor, 3.0);
    EXPECT_EQ(speicher.ursprungx, 17);
    EXPECT_EQ(speicher.ursprungy, -5);
    EXPECT_EQ(global.textesichtbar, 1);
    // The scroll bars are set inside the build (no redraw) and once more at the end.
    int innen = 0;
    const std::vector<std::string> schritte = ablauf();
    for (std::size_t i = 0; i < schritte.size(); ++i)
        if (schritte[i] == "rollbalkensetzen" && aufbauwerte[i] == 1)
            ++innen;
    EXPECT_EQ(innen, 1);
}

// --- Apply: sheet change ----------------------------------------------------

class AnsichtblattTest : public AnsichtablegenTest
{
protected:
    void SetUp() override
    {
        AnsichtablegenTest::SetUp();
        systemkerninitialisieren();
        speicher.undoschritt = 1;
        vergessen();
    }
    static int32_t linie(double x1, double y1, double x2, double y2)
    {
        tliniendaten *l = neuereintrag<tliniendaten>(1, false, false);
        EXPECT_NE(l, nullptr);
        erstellschrittsetzen(speicher.objektanzahl, 1);
        l->x1 = x1, l->y1 = y1, l->x2 = x2, l->y2 = y2;
        l->planteil = 1;
        l->folie = 1;
        return speicher.objektanzahl;
    }
    static std::vector<double> koordinaten(int32_t p)
    {
        const tliniendaten *l = recordlesen<tliniendaten>(p);
        return {l->x1, l->y1, l->x2, l->y2};
    }
};

TEST_F(AnsichtblattTest, BlattwechselVerschiebtZeichnungUmDenVersatz)
{
    struct Fall
    {
        const char *name;
        int32_t blattanzahl;
        int32_t aktuell;
        uint8_t viewblatt;
        tblattdaten zweites; // sheet 2 before the apply
        bool beibehalten;
        int32_t dx, dy;      // expected offset (the drawing moves by -dx, -dy)
        int32_t neuesblatt;
    };
    const std::vector<Fall> faelle = {
        {"Blatt 2 weit weg", 3, 1, 2, {100, 200, 300, 400}, false, 100 - 4850, 200 - 4800, 2},
        {"dasselbe, Ausschnitt beibehalten", 3, 1, 2, {100, 200, 300, 400}, true, 100 - 4850, 200 - 4800, 2},
        // 5000 - 151.5 = 4848.5 goes to 4848; 5000 - 200.5 = 4799.5 goes to 4800.
        {"halbe Mitte geht zur geraden Zahl", 2, 1, 2, {0, 0, 303, 401}, true, -4848, -4800, 2},
        {"Blatt 2 schon in der Mitte", 2, 1, 2, {4850, 4800, 300, 400}, true, 0, 0, 2},
        {"nur ein Blatt", 1, 1, 2, {100, 200, 300, 400}, true, 0, 0, 1},
        {"Blatt der Ansicht ist das aktuelle", 3, 2, 2, {100, 200, 300, 400}, true, 0, 0, 2},
        {"Blatt der Ansicht gibt es nicht mehr", 3, 1, 9, {100, 200, 300, 400}, true, 0, 0, 1},
        {"Blatt 0 aus einer Datei", 3, 1, 0, {100, 200, 300, 400}, true, 0, 0, 1},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        TearDown();
        SetUp();
        protokoll.ausschnittbeibehalten = f.beibehalten;
        const int32_t a = linie(10, 20, 30, 40);
        const int32_t b = linie(-5, -6, 7, 8);
        speicher.objektmarkiert[b] = 1;
        speicher.auswahlvorhanden = 1;

        global.zoomfaktor = 1.0;
        global.blattanzahl = f.blattanzahl;
        global.aktuellesblatt = f.aktuell;
        global.blatttabelle[1] = {4850, 4800, 300, 400};
        global.blatttabelle[2] = f.zweites;
        global.blatttabelle[3] = {-7, 11, 50, 60};
        global.blatttabelle[4] = {1, 2, 3, 4}; // beyond blattanzahl: never touched
        const tblattdaten aktuell = global.blatttabelle[f.aktuell];
        global.blattx = aktuell.x, global.blatty = aktuell.y;
        global.blattbreite = aktuell.breite, global.blatthoehe = aktuell.hoehe;
        global.nullpunktx = 1.5;
        global.nullpunkty = -2.5;
        global.rasterursprungx = 100.25;
        global.rasterursprungy = 0.0;
        speicher.ursprungx = 1000;
        speicher.ursprungy = 2000;

        tansichtdaten &v = ansichtstabelle.ansichten[6];
        ansichtstabelle.ansichtsnamen[6] = QStringLiteral("Blattansicht");
        v.zoomfaktor = 2.0;
        v.blatt = f.viewblatt;
        v.ursprungx = 70;
        v.ursprungy = 80;
        ansichtstabelle.ansichtsnamen[9] = QStringLiteral("Andere");
        ansichtstabelle.ansichten[9].ursprungx = 500;
        ansichtstabelle.ansichten[9].ursprungy = -500;
        ansichtstabelle.ansichten[10].ursprungx = 500; // unnamed: stays
        ansichtstabelle.ansichten[10].ursprungy = -500;

        ansichtzeigen(6);

        const int32_t dx = f.dx, dy = f.dy;
        EXPECT_EQ(global.aktuellesblatt, f.neuesblatt);
        EXPECT_EQ(koordinaten(a), (std::vector<double>{10.0 - dx, 20.0 - dy, 30.0 - dx, 40.0 - dy}));
        EXPECT_EQ(koordinaten(b), (std::vector<double>{-5.0 - dx, -6.0 - dy, 7.0 - dx, 8.0 - dy}));
        // The selection is the one from before.
        EXPECT_EQ(speicher.objektmarkiert[a], 0);
        EXPECT_EQ(speicher.objektmarkiert[b], 1);
        EXPECT_EQ(global.nullpunktx, 1.5 - dx);
        EXPECT_EQ(global.nullpunkty, -2.5 - dy);
        EXPECT_EQ(global.rasterursprungx, 100.25 - dx);
        EXPECT_EQ(global.rasterursprungy, 0.0 - dy);
        EXPECT_EQ(ansichtstabelle.ansichten[6].ursprungx, 70 - dx);
        EXPECT_EQ(ansichtstabelle.ansichten[6].ursprungy, 80 - dy);
        EXPECT_EQ(ansichtstabelle.ansichten[9].ursprungx, 500 - dx);
        EXPECT_EQ(ansichtstabelle.ansichten[9].ursprungy, -500 - dy);
        EXPECT_EQ(ansichtstabelle.ansichten[10].ursprungx, 500);
        EXPECT_EQ(ansichtstabelle.ansichten[10].ursprungy, -500);
        const tblattdaten vorher[] = {{}, {4850, 4800, 300, 400}, f.zweites, {-7, 11, 50, 60}};
        for (int d = 1; d <= 3; ++d) {
            const bool gezaehlt = d <= f.blattanzahl;
            EXPECT_EQ(global.blatttabelle[d].x, vorher[d].x - (gezaehlt ? dx : 0)) << d;
            EXPECT_EQ(global.blatttabelle[d].y, vorher[d].y - (gezaehlt ? dy : 0)) << d;
            EXPECT_EQ(global.blatttabelle[d].breite, vorher[d].breite) << d;
        }
        EXPECT_EQ(global.blatttabelle[4], (tblattdaten{1, 2, 3, 4}));
        const tblattdaten &jetzt = global.blatttabelle[global.aktuellesblatt];
        EXPECT_EQ(global.blattx, jetzt.x);
        EXPECT_EQ(global.blatty, jetzt.y);
        EXPECT_EQ(global.blattbreite, jetzt.breite);
        EXPECT_EQ(global.blatthoehe, jetzt.hoehe);
        if (f.beibehalten) {
            EXPECT_EQ(speicher.ursprungx, 1000 - dx);
            EXPECT_EQ(speicher.ursprungy, 2000 - dy);
            EXPECT_EQ(global.zoomfaktor, 1.0);
        } else {
            // The view's own origin, after the move of the stored origins.
            EXPECT_EQ(speicher.ursprungx, 70 - dx);
            EXPECT_EQ(speicher.ursprungy, 80 - dy);
            EXPECT_EQ(global.zoomfaktor, 2.0);
        }
        const bool gewechselt = f.neuesblatt != f.aktuell;
        if (gewechselt) {
            for (int d = 1; d <= f.blattanzahl; ++d)
                EXPECT_TRUE(enthaelt("blattmenuemarkieren " + std::to_string(d) + (d == f.neuesblatt ? " 1" : " 0")))
                    << d;
        }
    }
}

// --- Apply: failures ----------------------------------------------------------

TEST_F(AnsichtablegenTest, FehlerBeimWiederherstellenLaesstDieSchlussschritteLaufen)
{
    struct Fall
    {
        const char *dienst;
        bool zoomgesetzt;   // the zoom step ran before the failure
        bool blattgewechselt;
    };
    const std::vector<Fall> faelle = {
        {"ansichtsreiterwaehlen", false, false},
        {"bildausschnittbeibehalten", false, false},
        {"planteilaktivierenklick", true, false},
        {"blattmenuemarkieren", true, true},
        {"foliemodusknopfsetzen", true, true},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.dienst);
        TearDown();
        SetUp();
        wirft = f.dienst;
        global.zoomfaktor = 1.0;
        global.planteilnamen[2] = QStringLiteral("OG");
        folie(2, 3);
        global.aktiverplanteil = 2;
        global.aktivefolie = 3;
        global.blattanzahl = 2;
        global.aktuellesblatt = 1;
        global.blatttabelle[1] = {4850, 4800, 300, 400};
        global.blatttabelle[2] = {4850, 4800, 300, 400};
        tansichtdaten &a = ansichtstabelle.ansichten[12];
        ansichtstabelle.ansichtsnamen[12] = QStringLiteral("V");
        a.zoomfaktor = 4.0;
        a.blatt = 2;
        a.aktiverplanteil = 2;
        a.aktivefolie = 3;

        ansichtzeigen(12);

        EXPECT_EQ(ansichtstabelle.ansichtaufbau, 0);
        EXPECT_EQ(global.zoomfaktor, f.zoomgesetzt ? 4.0 : 1.0);
        EXPECT_EQ(global.aktuellesblatt, f.blattgewechselt ? 2 : 1);
        EXPECT_EQ(global.planteilfolie[2], 3);
        const std::vector<std::string> schritte = ablauf();
        const std::vector<std::string> ende(schritte.end() - static_cast<long>(schluss(12).size()), schritte.end());
        EXPECT_EQ(ende, schluss(12));
    }
}

} // namespace
