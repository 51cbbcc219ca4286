// Walls for the tests of the wall engine and the wall tools: a wall group as
// the wall tools store it ("Mauerlinien": sides A, B and axis, the area
// polygon, the four provisional outlines, the group end), a chain's closing
// wall ("Mauer" around "Mauerlinien" with the three lines only), and the
// outline of a layer as the engine leaves it. Drawing units; the fixture's
// view maps them one to one onto window pixels.
#pragma once

#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

#include "building/wandwerkzeuge.h"
#include "gemeinsam/punkt.h"
#include "gemeinsam/zeichnungsbau.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"

class Wandtest : public Zeichnungstest, public Zeichnungsbau
{
protected:
    void SetUp() override
    {
        Zeichnungstest::SetUp();
        speicher.ursprungx = speicher.ursprungy = 0;
        global.linienstil = 1;
        global.stift = 3;
        global.farbe = 0x000080;
    }

    // A wall from p1 to p2 of the thickness on the reference side (0 axis,
    // 1 left face, 2 right face); returns its group start.
    static int32_t wand(Punkt p1, Punkt p2, double dicke, uint8_t seite = 0, int8_t schritt = 1)
    {
        const Wandecken e = wandeckenberechnen(p1, p2, dicke / 2, seite);
        const int32_t g = gruppe(QStringLiteral("Mauerlinien"), schritt);
        for (const auto &[a, b] : {std::pair{e.a1, e.a2}, std::pair{e.b1, e.b2}, std::pair{e.c1, e.c2}})
            stempel(wandlinieerzeugen(global.farbe, a.x, a.y, b.x, b.y), schritt);
        const std::vector<Punkt> punkte = {e.a1, e.a2, mitte(e.a2, e.b2), e.b2, e.b1, mitte(e.b1, e.a1)};
        for (std::size_t k = 0; k < punkte.size(); ++k) {
            speicher.punktex[int(k) + 1] = punkte[k].x;
            speicher.punktey[int(k) + 1] = punkte[k].y;
        }
        speicher.punktanzahl = int32_t(punkte.size());
        const int16_t stil = global.linienstil;
        global.linienstil = int16_t(-std::abs(stil));
        stempel(polygonerzeugen(0xC0C0C0, 0), schritt);
        global.linienstil = stil;
        for (const auto &[a, b] : {std::pair{e.a1, e.a2}, std::pair{e.a2, e.b2}, std::pair{e.b1, e.b2},
                                   std::pair{e.b1, e.a1}})
            stempel(wandkanteerzeugen(global.farbe, a.x, a.y, b.x, b.y), schritt);
        ende(schritt);
        return g;
    }

    // A closing wall of a chain: "Mauer" holding "Mauerlinien" with the three lines.
    static int32_t schlusswand(Punkt p1, Punkt p2, double dicke, int8_t schritt = 1)
    {
        const Wandecken e = wandeckenberechnen(p1, p2, dicke / 2, 0);
        const int32_t g = gruppe(QStringLiteral("Mauer"), schritt);
        gruppe(QStringLiteral("Mauerlinien"), schritt);
        for (const auto &[a, b] : {std::pair{e.a1, e.a2}, std::pair{e.b1, e.b2}, std::pair{e.c1, e.c2}})
            stempel(wandlinieerzeugen(global.farbe, a.x, a.y, b.x, b.y), schritt);
        ende(schritt);
        ende(schritt);
        return g;
    }

    static int32_t gruppe(const QString &name, int8_t schritt)
    {
        tgruppendaten &g = eintrag<tgruppendaten>(8, schritt);
        g.name = name;
        g.planteil = global.aktiverplanteil;
        g.folie = global.aktivefolie;
        tauschschrittsetzen(speicher.objektanzahl, 0);
        return speicher.objektanzahl;
    }
    static void ende(int8_t schritt)
    {
        ASSERT_TRUE(eintrageinfuegen(9, 0, false));
        erstellschrittsetzen(speicher.objektanzahl, schritt);
        tauschschrittsetzen(speicher.objektanzahl, 0);
    }
    static void stempel(int32_t position, int8_t schritt)
    {
        ASSERT_NE(position, 0);
        erstellschrittsetzen(position, schritt);
        tauschschrittsetzen(position, 0);
    }

    // The live outline lines of the layer in drawing order.
    static std::vector<Strecke> kanten(uint8_t planteil = 1)
    {
        std::vector<Strecke> k;
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            if (speicher.objekttyp[i] == 12 && eintraglebt(i) && planteillesen(i) == planteil)
                k.push_back(strecke(i));
        return k;
    }
    // The same without direction and order, for comparing shapes.
    static std::vector<Strecke> kantenmenge(uint8_t planteil = 1)
    {
        std::vector<Strecke> k = kanten(planteil);
        for (Strecke &s : k)
            if (std::pair{s.b.x, s.b.y} < std::pair{s.a.x, s.a.y})
                std::swap(s.a, s.b);
        std::sort(k.begin(), k.end(), [](const Strecke &a, const Strecke &b) {
            return std::tuple{a.a.x, a.a.y, a.b.x, a.b.y} < std::tuple{b.a.x, b.a.y, b.b.x, b.b.y};
        });
        return k;
    }
    static std::vector<Punkt> polygonpunkte(int32_t position)
    {
        const Tpolygondaten *p = recordansehen<Tpolygondaten>(position);
        std::vector<Punkt> punkte;
        if (p)
            for (std::size_t i = 0; i < p->xwerte.size() && i < p->punktzahl; ++i)
                punkte.push_back({p->xwerte[i], p->ywerte[i]});
        return punkte;
    }
};
