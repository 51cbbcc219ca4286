// Turning the selection onto a line: the angle and centre handed to the
// rotation for the worked lines, a turned user coordinate system changing
// nothing, parallel lines leaving everything alone, and the turn being one
// undo step followed by the redraw and the arrow tool.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kernel/ausrichten.h"
#include "kernel/entfernen.h"
#include "kernel/geometriezugriff.h"
#include "kernel/global.h"
#include "kernel/oberflaeche.h"
#include "kernel/objekterzeugung.h"
#include "kernel/objektspeicher.h"
#include "kernel/undo.h"
#include "layers/ansichten.h"

namespace {

constexpr double toleranz = 1e-3;

struct Linie
{
    double x1, y1, x2, y2;
};

class Ausrichtprotokoll : public Oberflaeche
{
public:
    int neugezeichnet = 0;
    int pfeil = 0;
    void figurzeichnen() override { ++neugezeichnet; }
    void pfeilaktiv() override { ++pfeil; }
};

struct Drehung
{
    bool schraffuren;
    double cx, cy, winkel;
};

class AusrichtenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        zuruecksetzen();
        fenster = Ausrichtprotokoll{};
        oberflaecheinstallieren(&fenster);
        systemkerninitialisieren();
        global.zoomfaktor = 1.0;
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
        global.linienstil = 1;
        global.undotiefe = 50;
        global.funktion = 142;
        drehungen.clear();
        ausrichten.auswahldrehen = [this](bool schraffuren, double cx, double cy, double winkel) {
            drehungen.push_back({schraffuren, cx, cy, winkel});
            liniendrehen(cx, cy, winkel);
        };
    }
    void TearDown() override
    {
        zeichnungleeren();
        zuruecksetzen();
        oberflaecheinstallieren(nullptr);
    }
    static void zuruecksetzen()
    {
        speicher = TObjektspeicher{};
        global = TGlobal{};
        ausrichten = TAusrichten{};
        ansichtstabelle = TAnsichtstabelle{};
    }

    // Stands in for the selection's rotation: turns the selected live lines.
    static void liniendrehen(double cx, double cy, double winkel)
    {
        const double a = winkel * M_PI / 180.0;
        const double c = std::cos(a), s = std::sin(a);
        auto drehen = [&](double &x, double &y) {
            const double dx = x - cx, dy = y - cy;
            x = cx + dx * c + dy * s;
            y = cy + dy * c - dx * s;
        };
        for (int32_t p = 1; p <= speicher.objektanzahl; ++p) {
            if (auswahllesen(p) != 1 || !eintraglebt(p))
                continue;
            double x1, y1, x2, y2;
            linienpunktelesen(p, x1, y1, x2, y2);
            drehen(x1, y1);
            drehen(x2, y2);
            linienpunktesetzen(p, x1, y1, x2, y2);
        }
    }

    static int32_t linie(Linie l)
    {
        const int32_t p = linieerzeugen(0, 0, l.x1, l.y1, l.x2, l.y2, 0);
        EXPECT_GT(p, 0);
        erstellschrittsetzen(p, speicher.undoschritt);
        tauschschrittsetzen(p, 0);
        return p;
    }

    // Line A selected and picked first, line B picked second.
    static void linienpaar(Linie a, Linie b)
    {
        undoschrittanlegen();
        global.gewaehltesobjekt = linie(a);
        global.zweitesobjekt = linie(b);
        auswahlsetzen(global.gewaehltesobjekt, 1);
    }

    static std::vector<std::string> zeichnung()
    {
        std::vector<std::string> bild;
        for (int32_t p = 1; p <= speicher.objektanzahl; ++p) {
            if (!eintraglebt(p))
                continue;
            double x1, y1, x2, y2;
            linienpunktelesen(p, x1, y1, x2, y2);
            char text[160];
            std::snprintf(text, sizeof text, "L %.4f %.4f %.4f %.4f", x1, y1, x2, y2);
            bild.emplace_back(text);
        }
        return bild;
    }

    Ausrichtprotokoll fenster;
    std::vector<Drehung> drehungen;
};

struct Drehfall
{
    const char *name;
    Linie a, b;
    double qx, qy;
    double cx, cy, winkel;
};

const Drehfall drehfaelle[] = {
    {"Q oberhalb auf B", {10, 10, 30, 10}, {10, 10, 10, 30}, 10, 25, 10, 10, 270},
    {"Q auf der anderen Seite", {10, 10, 30, 10}, {10, 10, 10, 30}, 10, 0, 10, 10, 90},
    {"Q neben B", {10, 10, 30, 10}, {10, 10, 10, 30}, 13, 25, 10, 10, 270},
    {"A umgekehrt", {30, 10, 10, 10}, {10, 10, 10, 30}, 10, 25, 10, 10, 270},
    {"A schräg, weiteres Ende zuerst", {20, 0, 12, 8}, {10, 10, 10, 30}, 10, 25, 10, 10, 225},
    {"Schnitt außerhalb der Linien", {20, 5, 30, 5}, {5, 20, 5, 30}, 5, 25, 5, 5, 270},
    {"Schnitt im Nullpunkt", {5, 0, 20, 0}, {0, 5, 0, 20}, 0, -8, 0, 0, 90},
};

TEST_F(AusrichtenTest, DrehtDieAuswahlUmDenSchnittpunktAufDieZweiteLinie)
{
    for (const Drehfall &f : drehfaelle) {
        SCOPED_TRACE(f.name);
        for (const float achse : {0.0f, 30.0f}) {
            TearDown();
            SetUp();
            global.achsenwinkel = achse;
            linienpaar(f.a, f.b);

            linieaufliniedrehen(f.qx, f.qy);

            ASSERT_EQ(drehungen.size(), 1u);
            EXPECT_FALSE(drehungen[0].schraffuren) << "hatch angles stay";
            EXPECT_NEAR(drehungen[0].cx, f.cx, toleranz);
            EXPECT_NEAR(drehungen[0].cy, f.cy, toleranz);
            EXPECT_NEAR(drehungen[0].winkel, f.winkel, toleranz);
            EXPECT_EQ(speicher.auswahlvorhanden, 1) << "the selection was evaluated";
            EXPECT_EQ(global.teilbild, 0);
            EXPECT_EQ(fenster.neugezeichnet, 1);
            EXPECT_EQ(fenster.pfeil, 1);
        }
    }
}

TEST_F(AusrichtenTest, ErsteLinieLiegtDanachAufDerZweiten)
{
    linienpaar({10, 10, 30, 10}, {10, 10, 10, 30});
    global.teilbild = 1;
    linieaufliniedrehen(10, 25);
    double x1, y1, x2, y2;
    linienpunktelesen(global.gewaehltesobjekt, x1, y1, x2, y2);
    EXPECT_NEAR(x1, 10, toleranz);
    EXPECT_NEAR(y1, 10, toleranz);
    EXPECT_NEAR(x2, 10, toleranz);
    EXPECT_NEAR(y2, 30, toleranz) << "pointing towards Q's side";
    EXPECT_EQ(global.teilbild, 0);
}

TEST_F(AusrichtenTest, GrenzenDerAuswahlOderDesEinzelobjektsWerdenNeuBerechnet)
{
    // Selection: the box of the turned line.
    linienpaar({10, 10, 30, 10}, {10, 10, 10, 30});
    linieaufliniedrehen(10, 25);
    EXPECT_NEAR(global.auswahlxmin, 10, toleranz);
    EXPECT_NEAR(global.auswahlymin, 10, toleranz);
    EXPECT_NEAR(global.auswahlxmax, 10, toleranz);
    EXPECT_NEAR(global.auswahlymax, 30, toleranz);

    // Single object: the box of its point marks (held divided by the zoom).
    TearDown();
    SetUp();
    linienpaar({10, 10, 30, 10}, {10, 10, 10, 30});
    global.einzelobjektmodus = 1;
    global.zoomfaktor = 2;
    global.griffpunktanzahl = 2;
    global.griffpunktex[1] = 1;
    global.griffpunktey[1] = 2;
    global.griffpunktex[2] = 3;
    global.griffpunktey[2] = 4;
    linieaufliniedrehen(10, 25);
    EXPECT_DOUBLE_EQ(global.auswahlxmin, 2);
    EXPECT_DOUBLE_EQ(global.auswahlymin, 4);
    EXPECT_DOUBLE_EQ(global.auswahlxmax, 6);
    EXPECT_DOUBLE_EQ(global.auswahlymax, 8);
}

TEST_F(AusrichtenTest, EinUndoNimmtDieDrehungZurueckEinRedoBringtSieWieder)
{
    linienpaar({10, 10, 30, 10}, {10, 10, 10, 30});
    const std::vector<std::string> vorher = zeichnung();
    const int8_t schritt = speicher.undoschritt;
    linieaufliniedrehen(10, 25);
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    const std::vector<std::string> nachher = zeichnung();
    ASSERT_NE(nachher, vorher);
    undoausfuehren();
    EXPECT_EQ(zeichnung(), vorher);
    redoausfuehren();
    EXPECT_EQ(zeichnung(), nachher);
}

struct Nichtsfall
{
    const char *name;
    Linie a, b;
    double qx, qy;
};

const Nichtsfall nichtsfaelle[] = {
    {"parallel", {10, 10, 30, 10}, {10, 20, 30, 20}, 20, 20},
    {"parallel schräg", {0, 0, 10, 5}, {0, 3, 10, 8}, 5, 5.5},
    {"Q fällt auf den Schnittpunkt", {10, 10, 30, 10}, {10, 10, 10, 30}, 0, 10},
};

TEST_F(AusrichtenTest, OhneRichtungBleibtAllesUnveraendert)
{
    for (const Nichtsfall &f : nichtsfaelle) {
        SCOPED_TRACE(f.name);
        TearDown();
        SetUp();
        linienpaar(f.a, f.b);
        const std::vector<std::string> vorher = zeichnung();
        const int8_t schritt = speicher.undoschritt;
        linieaufliniedrehen(f.qx, f.qy);
        EXPECT_TRUE(drehungen.empty());
        EXPECT_EQ(zeichnung(), vorher);
        EXPECT_EQ(speicher.undoschritt, schritt) << "no undo step";
        EXPECT_EQ(fenster.neugezeichnet, 0);
        EXPECT_EQ(fenster.pfeil, 0);
    }
}

} // namespace
