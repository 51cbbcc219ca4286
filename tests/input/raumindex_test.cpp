// The spatial index never changes a result: on random drawings with
// construction lines, wall outlines and sides, arcs, polygons, groups, dead
// entries, lines without a record or with coordinates that are no numbers,
// undo copies, edits after the index was built, undo and redo, the pick, the
// line and wall-edge picks, the snap search, the window, crossing and
// polygon selections and the picture build-up give the same with the index
// switched off and on, also when the index was dropped, the drawing only
// shown whole and then edited before the index is built. A query the index
// answers leaves out exactly the lines whose box lies outside, whatever the
// coordinates' rounding; one over most of the drawing is answered without a
// build. The picks' own query keeps every line their segment test hits, at
// any zoom and magnitude, and leaves out nearly all others; in dense
// drawings with ties, every kind, hidden, protected and locked entries the
// picks give the same as the walk over the whole drawing.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "fangumgebung.h"
#include "kernel/auswahl/bereichsauswahl.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/auswahl/objektsuche.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/raumindex.h"
#include "kernel/speicher/undo.h"
#include "platform/leinwandbild.h"
#include "platform/runden.h"
#include "render/bildaufbau.h"

namespace raumindex_test {

struct Zufall
{
    uint32_t z;
    uint32_t naechste()
    {
        z = z * 1664525u + 1013904223u;
        return z >> 8;
    }
    double bis(double obergrenze) { return double(naechste() % 100000) / 100000.0 * obergrenze; }
    bool jeder(uint32_t n) { return naechste() % n == 0; }
};

class Raumindex : public Fangtest
{
protected:
    void SetUp() override
    {
        Fangtest::SetUp();
        raumindex.mindestanzahl = 0;
        global.undotiefe = 50;
        global.massstab = 100;
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
        for (int p = 1; p <= planteilmaximum; ++p)
            global.planteilfolie[p] = 1;
        global.liniensichtbar = global.hilfsliniensichtbar = global.flaechensichtbar = 1;
        global.linienstilanzeige = 1;
        global.stiftbreiten[1] = 0.25;
        global.stiftbreiten[2] = 1.0;
        global.funktion = 100;
        global.auswahlaktivefolie = 1;
    }

    // About n entries over 1000 x 800 units: mostly short lines, some long
    // ones, construction lines, wall sides and outlines, arcs, polygons,
    // groups, dead entries, a line without record and one of no number.
    static void zeichnen(Zufall &z, int n)
    {
        for (int k = 0; k < n; ++k) {
            const double x = z.bis(1000), y = z.bis(800);
            const uint32_t art = z.naechste() % 20;
            if (art < 11 || art == 19) {
                const uint8_t typ = art == 19 ? 12 : 1;
                auto &l = Zeichnungsbau::eintrag<tliniendaten>(typ);
                const double laenge = z.jeder(15) ? 600.0 : 25.0;
                l.x1 = x;
                l.y1 = y;
                l.x2 = x + z.bis(2 * laenge) - laenge;
                l.y2 = y + z.bis(2 * laenge) - laenge;
                l.linienstil = z.jeder(12) ? int16_t(z.jeder(2) ? 55 : 65) : int16_t(1);
                l.stift = uint8_t(1 + z.naechste() % 2);
                l.farbe = z.naechste() & 0xFFFFFF;
            } else if (art == 11) {
                auto &l = Zeichnungsbau::eintrag<tliniendaten>(11);
                l.x1 = x, l.y1 = y, l.x2 = x + 10, l.y2 = y + 5;
                l.linienstil = 1;
            } else if (art < 14) {
                auto &b = Zeichnungsbau::eintrag<tbogendaten>(2);
                b.mittex = x, b.mittey = y;
                b.radiusx = b.radiusy = 1 + z.bis(30);
                b.endwinkel = 360.0f;
                b.linienstil = 1;
                b.stift = 1;
            } else if (art < 16) {
                auto &p = Zeichnungsbau::eintrag<Tpolygondaten>(3);
                polygonpunktfelderanlegen(p, 4);
                const double w = z.bis(40);
                const double xs[] = {x, x + w, x + w, x};
                const double ys[] = {y, y, y + w, y};
                for (int e = 0; e < 4; ++e)
                    p.xwerte[e] = xs[e], p.ywerte[e] = ys[e];
                p.punktzahl = 4;
                p.linienstil = 1;
                p.stift = 1;
            } else if (art == 16) {
                Zeichnungsbau::gruppenanfang(QStringLiteral("G"));
                for (int m = 0; m < 3; ++m) {
                    auto &l = Zeichnungsbau::eintrag<tliniendaten>(1);
                    l.x1 = x + m, l.y1 = y, l.x2 = x + 8, l.y2 = y + 8 + m;
                    l.linienstil = 1;
                }
                Zeichnungsbau::gruppenende();
            } else if (art == 17) {
                // Dead: deleted in step 1, or made in a step not yet reached.
                auto &l = Zeichnungsbau::eintrag<tliniendaten>(1, z.jeder(2) ? int8_t(-1) : int8_t(5));
                l.x1 = x, l.y1 = y, l.x2 = x + 10, l.y2 = y;
                l.linienstil = 1;
            } else {
                auto &l = Zeichnungsbau::eintrag<tliniendaten>(1);
                l.x1 = x, l.y1 = y, l.x2 = x + 10, l.y2 = y + 10;
                l.linienstil = 1;
                if (z.jeder(2))
                    l.x2 = std::numeric_limits<double>::quiet_NaN();
                else {
                    // No record: slot 0 is never filled.
                    recordfreigeben(Recordart::linie, speicher.objektindex[speicher.objektanzahl]);
                    speicher.objektindex[speicher.objektanzahl] = 0;
                }
            }
        }
    }

    // Edits the index must notice: lines moved through the setter and by the
    // transforms' point lists, styles made construction styles and back,
    // kinds changed; then undo copies of a selection that is then moved, and
    // new entries.
    static void bearbeiten(Zufall &z)
    {
        const int32_t n = speicher.objektanzahl;
        for (int k = 0; k < 150; ++k) {
            const int32_t i = 1 + int32_t(z.naechste() % uint32_t(n));
            const uint8_t typ = speicher.objekttyp[i];
            if ((typ != 1 && typ != 12) || !recordlesen<tliniendaten>(i))
                continue;
            switch (z.naechste() % 4) {
            case 0: {
                const double x = z.bis(1000), y = z.bis(800);
                linienpunktesetzen(i, x, y, x + 20, y - 7);
                break;
            }
            case 1:
                punktlistebearbeiten(i, [&](double &x, double &y) { x += 300, y -= 200; });
                break;
            case 2:
                linienstilsetzen(i, z.jeder(2) ? 65 : 2);
                recordlesen<tliniendaten>(i)->linienstil = z.jeder(2) ? 65 : 2;
                raumindexeintraggeaendert(i);
                break;
            default:
                objekttypsetzen(i, typ == 1 ? 12 : 1);
                break;
            }
        }
    }

    static void kopierenundverschieben(Zufall &z)
    {
        // An undo copy of a selection, whose originals are then moved.
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            if (z.jeder(9) && eintraglebt(i))
                auswahlsetzen(i, 1);
        speicher.auswahlvorhanden = 1;
        undokopieanlegen();
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            if (speicher.objektmarkiert[i] == 1)
                punktlistebearbeiten(i, [](double &x, double &y) { x -= 150, y += 90; });
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            auswahlsetzen(i, 0);
        speicher.auswahlvorhanden = 0;
        zeichnen(z, 30);
    }

    // One pass of every walk at fixed points and views: what each returned.
    static std::vector<std::string> ergebnisse(bool mitindex)
    {
        raumindex.aus = !mitindex;
        // What a pass left behind that is no result of the next.
        global.segmentnummer = 0;
        std::vector<std::string> e;
        auto merken = [&e](const char *was, double a, double b = 0, double c = 0) {
            e.push_back(std::string(was) + " " + std::to_string(a) + " " + std::to_string(b) + " " +
                        std::to_string(c));
        };
        const std::vector<uint8_t> auswahl(speicher.objektmarkiert.data(),
                                           speicher.objektmarkiert.data() + speicher.eintraggesamt + 1);
        for (const double zoom : {1.0, 0.2, 3.0}) {
            global.zoomfaktor = zoom;
            speicher.ursprungx = zoom == 0.2 ? 300 : 0;
            speicher.ursprungy = zoom == 0.2 ? 200 : 0;
            Zufall z{77};
            for (int k = 0; k < 40; ++k) {
                const int32_t x = int32_t(z.naechste() % 800), y = int32_t(z.naechste() % 600);
                int32_t gefunden = 0;
                objektsuchen(x, y, gefunden);
                merken("objektsuchen", gefunden, objektsuche.trefferanzahl, objektsuche.treffertiefe);
                for (int t = 1; t < objektsuche.trefferanzahl; ++t)
                    merken("treffer", objektsuche.trefferliste[t]);
                liniesuchen(x, y, 0, gefunden);
                merken("liniesuchen", gefunden);
                liniesuchen(x, y, 1, gefunden);
                merken("liniesuchen1", gefunden, global.segmentnummer);
                zweitliniesuchen(x, y, gefunden, gefunden);
                merken("zweitliniesuchen", gefunden);
                int32_t kante = 0, partner = 0;
                wandkantesuchen(x, y, kante, partner);
                merken("wandkantesuchen", kante, partner);
                double sx = 0, sy = 0;
                fangpunktsuchen(x, y, sx, sy);
                merken("fangen", sx, sy, fang.fanggefunden);
                for (const int32_t i : fangkandidaten())
                    merken("fangkandidat", i);
                for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
                    if (speicher.objektfangkandidat[i])
                        merken("fangbyte", i);
            }
        }
        for (int32_t i = 1; i <= speicher.eintraggesamt; ++i)
            merken("auswahl", i, speicher.objektmarkiert[i]);
        // The area selections from the selection before, some entries
        // selected already (the crossing selection's group rule runs for
        // them wherever they lie).
        global.zoomfaktor = 1.0;
        speicher.ursprungx = speicher.ursprungy = 0;
        struct Rahmen
        {
            double x1, y1, x2, y2;
            bool schnitt;
        };
        for (const Rahmen f : {Rahmen{100, 100, 180, 150, false}, Rahmen{420, 90, 300, 300, true},
                               Rahmen{0, 0, 1000, 800, false}, Rahmen{640, 500, 700, 580, true},
                               Rahmen{10, 700, 90, 790, false}}) {
            for (int32_t i = 0; i <= speicher.eintraggesamt; ++i) {
                speicher.objektmarkiert[i] = i % 37 == 0 ? 1 : 0;
                speicher.objektmarke[i] = 0;
            }
            if (f.schnitt)
                rahmenschnittauswaehlen(f.x1, f.y1, f.x2, f.y2);
            else
                rahmenauswaehlen(f.x1, f.y1, f.x2, f.y2);
            for (int32_t i = 1; i <= speicher.eintraggesamt; ++i)
                if (speicher.objektmarkiert[i] != 0 || speicher.objektmarke[i] != 0)
                    merken(f.schnitt ? "schnitt" : "fenster", i, speicher.objektmarkiert[i], speicher.objektmarke[i]);
        }
        // The polygon selection: a triangle and a quadrilateral (window pixels).
        for (const std::vector<Punkt> &umriss :
             {std::vector<Punkt>{{120, 80}, {400, 140}, {200, 380}},
              std::vector<Punkt>{{500, 400}, {700, 420}, {690, 590}, {480, 560}}}) {
            for (int32_t i = 0; i <= speicher.eintraggesamt; ++i)
                speicher.objektmarkiert[i] = 0;
            for (std::size_t k = 0; k < umriss.size(); ++k) {
                speicher.punktex[int32_t(k) + 1] = umriss[k].x;
                speicher.punktey[int32_t(k) + 1] = umriss[k].y;
            }
            speicher.punktanzahl = int32_t(umriss.size());
            polygonumrissauswaehlen(umriss[0].x, umriss[0].y, umriss[1].x, umriss[1].y);
            for (int32_t i = 1; i <= speicher.eintraggesamt; ++i)
                if (speicher.objektmarkiert[i] != 0)
                    merken("umriss", i, speicher.objektmarkiert[i]);
        }
        for (int32_t i = 0; i <= speicher.eintraggesamt; ++i)
            speicher.objektmarke[i] = 0;
        // Back to the selection before, for the other pass.
        for (int32_t i = 0; i <= speicher.eintraggesamt; ++i)
            speicher.objektmarkiert[i] = auswahl[std::size_t(i)];
        global.gewaehltesobjekt = 0;
        global.zoomfaktor = 1.0;
        speicher.ursprungx = speicher.ursprungy = 0;
        return e;
    }

    // The picture build-up into 320 x 240 pixels at a scale and origin.
    static QImage bild(bool mitindex, double massstab, int32_t ox, int32_t oy)
    {
        raumindex.aus = !mitindex;
        QImage b(320, 240, QImage::Format_RGB32);
        b.fill(Qt::white);
        Leinwandbild leinwand(&b);
        bildaufbauen(leinwand, Zeichenziel::rueckpuffer, 1, speicher.objektanzahl, ox, oy, 320, 240, 0, 0, 320, 240,
                     massstab, global.massstab);
        return b;
    }

    static void vergleichen(const char *stand)
    {
        SCOPED_TRACE(stand);
        const std::vector<std::string> ohne = ergebnisse(false);
        const int64_t vorher = raumindex.antworten;
        const std::vector<std::string> mit = ergebnisse(true);
        // Most walks went through the index (a frame over the whole drawing does not).
        EXPECT_GT(raumindex.antworten - vorher, 400);
        for (std::size_t k = 0; k < std::min(ohne.size(), mit.size()); ++k)
            ASSERT_EQ(ohne[k], mit[k]) << "Eintrag " << k;
        ASSERT_EQ(ohne.size(), mit.size());
        struct Sicht
        {
            double massstab;
            int32_t ox, oy;
        };
        for (const Sicht s : {Sicht{0.25, 100, 100}, Sicht{0.1, 480, 390}, Sicht{0.5, -50, 600}, Sicht{4, -100, -100},
                              Sicht{0.05, 990, 10}}) {
            SCOPED_TRACE(s.massstab);
            const QImage ohnebild = bild(false, s.massstab, s.ox, s.oy);
            const QImage mitbild = bild(true, s.massstab, s.ox, s.oy);
            EXPECT_TRUE(ohnebild == mitbild);
        }
    }
};

TEST_F(Raumindex, GleicheErgebnisseMitUndOhneIndex)
{
    for (const uint32_t saat : {1u, 2u, 3u}) {
        SCOPED_TRACE(saat);
        Zustandstest::zuruecksetzen();
        SetUp();
        Zufall z{saat};
        zeichnen(z, 700);
        vergleichen("gezeichnet");
        bearbeiten(z);
        vergleichen("bearbeitet");
        kopierenundverschieben(z);
        vergleichen("kopiert und verschoben");
        undoausfuehren();
        vergleichen("rueckgaengig");
        redoausfuehren();
        bearbeiten(z);
        vergleichen("wiederhergestellt und bearbeitet");
        raumindexneuaufbauen();
        vergleichen("neu aufgebaut");
        // Dropped as after a load, shown whole (which builds nothing), then
        // edited, copied and extended before the first query builds it.
        raumindexneuaufbauen();
        const int64_t aufbauten = raumindex.aufbauten;
        EXPECT_TRUE(bild(true, 4, -20, -20) == bild(false, 4, -20, -20));
        EXPECT_EQ(raumindex.aufbauten, aufbauten);
        bearbeiten(z);
        zeichnen(z, 40);
        vergleichen("uebersicht, dann bearbeitet");
        raumindexneuaufbauen();
        EXPECT_TRUE(bild(true, 4, -20, -20) == bild(false, 4, -20, -20));
        kopierenundverschieben(z);
        undoausfuehren();
        bearbeiten(z);
        vergleichen("uebersicht, dann kopiert, rueckgaengig und bearbeitet");
        EXPECT_EQ(raumindex.aufbauten, aufbauten + 2);
    }
}

// A query that the index answers yields every position except lines whose
// box lies outside, ascending, each once; the always-candidates come along.
TEST_F(Raumindex, KandidatenLassenNurFerneLinienWeg)
{
    std::vector<int32_t> nah;
    for (int k = 0; k < 400; ++k) {
        auto &l = Zeichnungsbau::eintrag<tliniendaten>(1);
        l.x1 = (k % 20) * 50.0, l.y1 = (k / 20) * 50.0;
        l.x2 = l.x1 + 10, l.y2 = l.y1 + 10;
        l.linienstil = 1;
        if (l.x2 >= 100 && l.x1 <= 160 && l.y2 >= 100 && l.y1 <= 160)
            nah.push_back(speicher.objektanzahl);
    }
    auto &hilfslinie = Zeichnungsbau::eintrag<tliniendaten>(1);
    hilfslinie.x1 = hilfslinie.y1 = 5000, hilfslinie.x2 = 6000, hilfslinie.y2 = 5000;
    hilfslinie.linienstil = 60;
    nah.push_back(speicher.objektanzahl);
    Zeichnungsbau::kreis({4000, 4000}, 3);
    nah.push_back(speicher.objektanzahl);

    std::vector<int32_t> kandidaten;
    ASSERT_TRUE(raumindexkandidaten({100, 100, 160, 160}, 1, speicher.objektanzahl, kandidaten));
    EXPECT_EQ(kandidaten, nah);

    // A line moved into the rectangle after the build is found; one moved out is not.
    linienpunktesetzen(1, 120, 120, 130, 130);
    linienpunktesetzen(nah.front(), 900, 900, 910, 910);
    ASSERT_TRUE(raumindexkandidaten({100, 100, 160, 160}, 1, speicher.objektanzahl, kandidaten));
    EXPECT_EQ(kandidaten.front(), 1);
    EXPECT_EQ(std::count(kandidaten.begin(), kandidaten.end(), nah.front()), 0);

    // Switched off, below its size and for a rectangle over the whole drawing it does not answer.
    EXPECT_FALSE(raumindexkandidaten({-10, -10, 2000, 2000}, 1, speicher.objektanzahl, kandidaten));
    raumindex.mindestanzahl = 1000;
    EXPECT_FALSE(raumindexkandidaten({100, 100, 160, 160}, 1, speicher.objektanzahl, kandidaten));
    raumindex.mindestanzahl = 0;
    raumindex.aus = true;
    EXPECT_FALSE(raumindexkandidaten({100, 100, 160, 160}, 1, speicher.objektanzahl, kandidaten));
}

// The lines whose box meets the rectangle: what a query in a drawing of lines
// alone has to give at least.
std::vector<int32_t> moeglichekandidaten(const Rechteck &q)
{
    std::vector<int32_t> erwartet;
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
        const tliniendaten *l = recordlesen<tliniendaten>(i);
        if (l && std::min(l->x1, l->x2) <= q.xmax && std::max(l->x1, l->x2) >= q.xmin &&
            std::min(l->y1, l->y2) <= q.ymax && std::max(l->y1, l->y2) >= q.ymin)
            erwartet.push_back(i);
    }
    return erwartet;
}

// A drawing shown whole builds no index, however often and after new and
// changed lines; the first query over a part of it builds it once. An extent
// widened by a moved line makes a rectangle over the old extent a part.
TEST_F(Raumindex, UebersichtBautNichtDieErsteTeilabfrageBaut)
{
    for (int k = 0; k < 3000; ++k) {
        auto &l = Zeichnungsbau::eintrag<tliniendaten>(1);
        l.x1 = (k % 60) * 10.0, l.y1 = (k / 60) * 20.0;
        l.x2 = l.x1 + 4, l.y2 = l.y1 + 3;
        l.linienstil = 1;
    }
    const Rechteck ganz{-5, -5, 600, 1000};
    std::vector<int32_t> kandidaten;
    raumindexneuaufbauen();
    const int64_t aufbauten = raumindex.aufbauten, durchlaeufe = raumindex.umrissdurchlaeufe;
    EXPECT_FALSE(raumindexkandidaten(ganz, 1, speicher.objektanzahl, kandidaten));
    auto &neu = Zeichnungsbau::eintrag<tliniendaten>(1);
    neu.x1 = neu.y1 = 300, neu.x2 = neu.y2 = 310;
    neu.linienstil = 1;
    linienpunktesetzen(5, 100, 100, 120, 110);
    EXPECT_FALSE(raumindexkandidaten(ganz, 1, speicher.objektanzahl, kandidaten));
    EXPECT_FALSE(raumindexkandidaten({0, 0, 400, 600}, 1, speicher.objektanzahl, kandidaten));
    EXPECT_EQ(raumindex.aufbauten, aufbauten);
    // One pass over the store; the new and the changed lines were taken in alone.
    EXPECT_EQ(raumindex.umrissdurchlaeufe, durchlaeufe + 1);

    linienpunktesetzen(7, 20000, 20000, 20010, 20004);
    ASSERT_TRUE(raumindexkandidaten(ganz, 1, speicher.objektanzahl, kandidaten));
    EXPECT_EQ(raumindex.aufbauten, aufbauten + 1);
    EXPECT_EQ(kandidaten, moeglichekandidaten(ganz));
    const Rechteck teil{95, 95, 125, 140};
    ASSERT_TRUE(raumindexkandidaten(teil, 1, speicher.objektanzahl, kandidaten));
    EXPECT_EQ(kandidaten, moeglichekandidaten(teil));
    EXPECT_EQ(raumindex.aufbauten, aufbauten + 1);
}

// The index keeps boxes in float and in steps of its cells: rounded outwards,
// so that a rectangle touching a line's box exactly at a corner still finds
// it, for coordinates no float holds, tiny and huge ones and negative ones.
TEST_F(Raumindex, BeruehrteBoxenBeiJederRundung)
{
    struct Lage
    {
        double ursprung, schritt;
    };
    for (const Lage lage : {Lage{0.1, 0.7}, Lage{-1000.3, 0.013}, Lage{123456.789, 3.3}, Lage{-98765.4321, 0.1},
                            Lage{1e-40, 3e-41}, Lage{-3e-39, 1.7e-40}, Lage{1e20, 1.3e17}, Lage{-1e29, 7e26}}) {
        SCOPED_TRACE(lage.ursprung);
        Zustandstest::zuruecksetzen();
        SetUp();
        for (int k = 0; k < 900; ++k) {
            auto &l = Zeichnungsbau::eintrag<tliniendaten>(1);
            l.x1 = lage.ursprung + (k % 30) * lage.schritt;
            l.y1 = lage.ursprung + (k / 30) * lage.schritt;
            l.x2 = l.x1 + 0.37 * lage.schritt;
            l.y2 = l.y1 - 0.21 * lage.schritt;
            l.linienstil = 1;
        }
        std::vector<int32_t> kandidaten;
        for (int32_t i = 1; i <= speicher.objektanzahl; i += 37) {
            const tliniendaten &l = *recordlesen<tliniendaten>(i);
            const double w = 4 * lage.schritt;
            // Touching the upper right corner from outside, the lower left one from outside.
            for (const Rechteck q : {Rechteck{l.x2, l.y1, l.x2 + w, l.y1 + w}, Rechteck{l.x1 - w, l.y2 - w, l.x1, l.y2}}) {
                ASSERT_TRUE(raumindexkandidaten(q, 1, speicher.objektanzahl, kandidaten));
                EXPECT_TRUE(std::binary_search(kandidaten.begin(), kandidaten.end(), i)) << i;
                const std::vector<int32_t> moeglich = moeglichekandidaten(q);
                EXPECT_TRUE(std::includes(kandidaten.begin(), kandidaten.end(), moeglich.begin(), moeglich.end()));
                // Lines a step apart are told apart (floats hold these coordinates to
                // far less than a step): a few more than touch it at most.
                EXPECT_LE(kandidaten.size(), moeglich.size() + 8);
            }
        }
    }
}

// Queries over an unchanged drawing reuse the index, also when many lines
// are long; new entries are taken in without a fresh build.
TEST_F(Raumindex, UnveraenderteZeichnungBautNichtNeu)
{
    Zufall z{9};
    for (int k = 0; k < 6000; ++k) {
        auto &l = Zeichnungsbau::eintrag<tliniendaten>(1);
        l.x1 = z.bis(1000), l.y1 = z.bis(1000);
        l.x2 = l.x1 + (k % 2 ? 300 : 2), l.y2 = l.y1 + (k % 3 ? 2 : 250);
        l.linienstil = 1;
    }
    std::vector<int32_t> kandidaten;
    for (int k = 0; k < 5; ++k)
        ASSERT_TRUE(raumindexkandidaten({400, 400, 420, 420}, 1, speicher.objektanzahl, kandidaten));
    EXPECT_EQ(raumindex.aufbauten, 1);
    auto &neu = Zeichnungsbau::eintrag<tliniendaten>(1);
    neu.x1 = neu.y1 = 410, neu.x2 = neu.y2 = 411;
    neu.linienstil = 1;
    ASSERT_TRUE(raumindexkandidaten({400, 400, 420, 420}, 1, speicher.objektanzahl, kandidaten));
    EXPECT_EQ(kandidaten.back(), speicher.objektanzahl);
    EXPECT_EQ(raumindex.aufbauten, 1);
}

// --- The picks' own query ------------------------------------------------

// n lines over a field of 1000 × 1000 units of u from the corner
// (ursprung, ursprung): up to 20 units on either axis, among them lines
// exactly and nearly parallel to an axis (down to 1e-10 u across), of no
// length and of nearly none (down to 1e-10 u), long ones, repeats of earlier
// lines and wall outlines.
void picklinienzeichnen(Zufall &z, int n, double ursprung, double u)
{
    for (int k = 0; k < n; ++k) {
        const uint32_t art = z.naechste() % 20;
        tliniendaten &l = Zeichnungsbau::eintrag<tliniendaten>(art >= 18 ? 12 : 1);
        l.linienstil = 1;
        if (art == 17 && speicher.objektanzahl > 1) {
            const int32_t vorher = 1 + int32_t(z.naechste() % uint32_t(speicher.objektanzahl - 1));
            const tliniendaten &v = *recordlesen<tliniendaten>(vorher);
            l.x1 = v.x1, l.y1 = v.y1, l.x2 = v.x2, l.y2 = v.y2;
            continue;
        }
        l.x1 = ursprung + z.bis(1000) * u;
        l.y1 = ursprung + z.bis(1000) * u;
        double dx = (z.bis(40) - 20) * u, dy = (z.bis(40) - 20) * u;
        const double quer = std::pow(10.0, -4.0 - z.bis(6)) * u * (z.jeder(2) ? 1 : -1);
        switch (art) {
        case 0: dx = 0; break;
        case 1: dy = 0; break;
        case 2: dx = quer; break;
        case 3: dy = quer; break;
        case 4: dx = dy = 0; break;
        case 5: dx *= 1e-4, dy *= 1e-4; break;
        case 6: dx *= 15, dy *= 0.2; break;
        case 7: dx = quer, dy = -0.7 * quer; break;
        default: break;
        }
        l.x2 = l.x1 + dx;
        l.y2 = l.y1 + dy;
    }
}

struct Pixel
{
    int32_t x, y;
};

// The segment of the line at position i in window pixels, as the picks test
// it: unrounded, or rounded to whole pixels (and held within 1e9 pixels).
struct Pixelstrecke
{
    double x1, y1, x2, y2;
};
Pixelstrecke pixelstrecke(int32_t i, bool gerundet)
{
    const Strecke s = Zeichnungsbau::strecke(i);
    Pixelstrecke p{Zeichnungsbau::pixelx(s.a.x), Zeichnungsbau::pixely(s.a.y), Zeichnungsbau::pixelx(s.b.x),
                   Zeichnungsbau::pixely(s.b.y)};
    if (gerundet)
        p = {double(pixelrunden(p.x1)), double(pixelrunden(p.y1)), double(pixelrunden(p.x2)),
             double(pixelrunden(p.y2))};
    return p;
}

// A window pixel near that segment: from before its start to beyond its end,
// across it up to two pixels beyond the pick radius; every third one up to
// two pixels beyond one of its ends. With nahamanfang only along its first
// quarter.
Pixel pixelbeilinie(Zufall &z, int32_t i, bool gerundet = false, bool nahamanfang = false)
{
    const auto [x1, y1, x2, y2] = pixelstrecke(i, gerundet);
    const double laenge = std::hypot(x2 - x1, y2 - y1);
    const double ux = laenge > 1e-9 ? (x2 - x1) / laenge : 1.0, uy = laenge > 1e-9 ? (y2 - y1) / laenge : 0.0;
    const double weite = global.fangradius + 2.0;
    double t = nahamanfang ? z.bis(0.25) : z.bis(1.6) - 0.3;
    if (z.jeder(3) && laenge > 1e-9 && !nahamanfang)
        t = z.jeder(2) ? -z.bis(2) / laenge : 1 + z.bis(2) / laenge;
    const double quer = z.bis(2 * weite) - weite, laengs = z.bis(2 * weite) - weite;
    const double x = x1 + t * (x2 - x1) - quer * uy + (laenge > 1e-9 ? 0.0 : laengs);
    const double y = y1 + t * (y2 - y1) + quer * ux;
    return {int32_t(std::lround(x)), int32_t(std::lround(y))};
}

// Whether the segment test of the picks hits the line at the window pixel.
bool linietrifft(int32_t i, Pixel p, bool gerundet)
{
    const Pixelstrecke s = pixelstrecke(i, gerundet);
    return streckentrefferpruefen(p.x, p.y, s.x1, s.y1, s.x2, s.y2);
}

bool pickabfragen(Pixel p, bool gerundet, bool linien, bool wandlinien, std::vector<int32_t> &kandidaten)
{
    Pickreichweite w;
    w.pixel = global.zoomfaktor;
    w.ursprungx = speicher.ursprungx;
    w.ursprungy = speicher.ursprungy;
    w.x = p.x * w.pixel + w.ursprungx;
    w.y = p.y * w.pixel + w.ursprungy;
    w.radius = global.fangradius;
    w.gerundet = gerundet;
    w.linien = linien;
    w.wandlinien = wandlinien;
    return raumindexpickkandidaten(w, 1, speicher.objektanzahl, kandidaten);
}

// Every line the segment test hits at a pixel near a line is a candidate of
// the pick's query, for each kind asked for, unrounded and rounded, at views
// and magnitudes where the test's own rounding grows (pixels up to 1e9,
// coordinates far from the view's origin), after lines were moved and
// changed their kind since the build, one of them beyond the rounding's
// bound of 1e9 pixels; where the magnitudes are usual, the query leaves out
// nearly every line the test misses. A rounded test in a drawing whose
// pixels pass the rounding's bound is not answered.
TEST_F(Raumindex, PickkandidatenEnthaltenJedenTreffer)
{
    struct Fall
    {
        const char *name;
        double ursprung, u, zoom;
        int32_t ox, oy;
        bool gerundet;
        bool gewoehnlich; // usual magnitudes: the query leaves out what misses
    };
    const Fall faelle[] = {
        {"gewoehnlich", 0, 1, 1, 0, 0, false, true},
        {"gerundet", 0, 1, 1, 0, 0, true, true},
        {"vergroessert", 0, 1, 0.05, 300, 200, false, true},
        {"vergroessert gerundet", 0, 1, 0.05, 300, 200, true, true},
        {"verkleinert", -20000, 30, 20, -20000, -20000, false, true},
        {"weit verkleinert", 0, 1200, 2e4, 0, 0, false, false},
        {"fern vom Nullpunkt", 1.5e9, 1, 1, 1500000000, 1500000000, true, false},
        {"Pixel bis 1e9", 0, 1, 1.2e-6, 0, 0, false, false},
        {"gerundet ueber 1e9", 0, 1, 6e-7, 0, 0, true, false},
        {"Koordinaten um 1e6, Pixel um 5e8", 1e6, 1, 2e-3, 0, 0, false, false},
        {"winzig", 1e-3, 1e-6, 1e-6, 0, 0, false, true},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        Zustandstest::zuruecksetzen();
        SetUp();
        global.zoomfaktor = f.zoom;
        speicher.ursprungx = f.ox;
        speicher.ursprungy = f.oy;
        Zufall z{31};
        picklinienzeichnen(z, 1000, f.ursprung, f.u);
        const int32_t n = speicher.objektanzahl;
        std::vector<int32_t> kandidaten, nurlinien, nurwand;
        for (const bool bearbeitet : {false, true}) {
            SCOPED_TRACE(bearbeitet ? "bearbeitet" : "gebaut");
            int64_t treffer = 0, genommen = 0, beantwortet = 0;
            for (int k = 0; k < 250; ++k) {
                // After the edits the first pixels lie near the line moved beyond the bound.
                const bool fern = bearbeitet && k < 25;
                const Pixel p =
                    pixelbeilinie(z, fern ? 1 : 1 + int32_t(z.naechste() % uint32_t(n)), f.gerundet, fern);
                if (!pickabfragen(p, f.gerundet, true, true, kandidaten))
                    continue;
                ++beantwortet;
                ASSERT_TRUE(pickabfragen(p, f.gerundet, true, false, nurlinien));
                ASSERT_TRUE(pickabfragen(p, f.gerundet, false, true, nurwand));
                for (int32_t i = 1; i <= n; ++i) {
                    if (!linietrifft(i, p, f.gerundet))
                        continue;
                    ++treffer;
                    EXPECT_TRUE(std::binary_search(kandidaten.begin(), kandidaten.end(), i))
                        << "Linie " << i << " bei " << p.x << ", " << p.y;
                    const std::vector<int32_t> &art = speicher.objekttyp[i] == 12 ? nurwand : nurlinien;
                    EXPECT_TRUE(std::binary_search(art.begin(), art.end(), i)) << "Linie " << i;
                }
                // The line beyond the bound is a candidate of every rounded pick.
                genommen += int64_t(kandidaten.size()) - (fern || bearbeitet ? int64_t(kandidaten.front() == 1) : 0);
            }
            if (std::string(f.name) == "gerundet ueber 1e9") {
                EXPECT_EQ(beantwortet, 0);
                continue;
            }
            EXPECT_EQ(beantwortet, 250);
            EXPECT_GT(treffer, 100);
            if (f.gewoehnlich)
                EXPECT_LE(genommen, treffer + treffer / 4 + 250) << treffer;
            // Lines moved (some far), kinds changed, after the build; the
            // first line reaching 3e9 pixels from its start.
            const Strecke erste = Zeichnungsbau::strecke(1);
            linienpunktesetzen(1, erste.a.x, erste.a.y, erste.a.x + 3e9 * f.zoom, erste.a.y + 1.7e9 * f.zoom);
            for (int k = 0; k < 120; ++k) {
                const int32_t i = 1 + int32_t(z.naechste() % uint32_t(n));
                const Strecke s = Zeichnungsbau::strecke(i);
                if (k % 3 == 0) {
                    objekttypsetzen(i, speicher.objekttyp[i] == 1 ? 12 : 1);
                } else {
                    const double w = (k % 3 == 1 ? 5.0 : 300.0) * f.u;
                    linienpunktesetzen(i, s.a.x + w, s.a.y - w, s.b.x + w, s.b.y);
                }
            }
        }
    }
}

// Rounding to pixels holds a coordinate within 1e9 pixels: a wall outline
// lying wholly beyond that is tested where the rounding puts it, which the
// wall edge pick finds with the index as without, both when the line came
// after the build and when the whole grid reaches beyond the bound.
TEST_F(Raumindex, GerundeteStreckeJenseitsDerRundungsgrenze)
{
    for (const bool nachdembau : {true, false}) {
        SCOPED_TRACE(nachdembau);
        Zustandstest::zuruecksetzen();
        SetUp();
        // Pixel 1e9 is x = 0.
        speicher.ursprungx = -1000000000;
        Zufall z{3};
        for (int k = 0; k < 600; ++k) {
            tliniendaten &l = Zeichnungsbau::eintrag<tliniendaten>(12);
            l.x1 = z.bis(1000) + (nachdembau ? -1e9 : 200.0), l.y1 = z.bis(1000);
            l.x2 = l.x1 + 7, l.y2 = l.y1 + 3;
            l.linienstil = 1;
        }
        std::vector<int32_t> kandidaten;
        if (nachdembau)
            ASSERT_TRUE(raumindexkandidaten({-1e9, 0, -1e9 + 10, 10}, 1, speicher.objektanzahl, kandidaten));
        tliniendaten &fern = Zeichnungsbau::eintrag<tliniendaten>(12);
        fern.x1 = 7, fern.y1 = 1100, fern.x2 = 100, fern.y2 = 1130;
        fern.linienstil = 1;
        // Rounded, the line lies on pixel x = 1e9: the pixel is on it, 7
        // pixels from its box.
        for (const bool mitindex : {false, true}) {
            raumindex.aus = !mitindex;
            int32_t kante = 0, partner = 0;
            wandkantesuchen(1000000000, 1110, kante, partner);
            EXPECT_EQ(kante, speicher.objektanzahl) << mitindex;
        }
    }
}

// Lines of neither kind asked for: a drawing of lines only gives nothing.
TEST_F(Raumindex, PickkandidatenOhneGefragteArtLeer)
{
    Zufall z{5};
    picklinienzeichnen(z, 800, 0, 1);
    std::vector<int32_t> kandidaten;
    for (int k = 0; k < 50; ++k) {
        const Pixel p = pixelbeilinie(z, 1 + int32_t(z.naechste() % 800));
        ASSERT_TRUE(pickabfragen(p, false, false, false, kandidaten));
        EXPECT_TRUE(kandidaten.empty());
    }
}

// A dense drawing over 120 × 120 units for the comparison of the picks:
// lines of whole units (many lie at equal distances from a pixel), repeated
// lines, wall outlines and sides, construction lines, filled lines, arcs,
// polygons filled and not, groups and symbols, dead entries, on three layers
// with two sub-layers each, some locked, some selected.
void dichtzeichnen(Zufall &z, int n)
{
    auto ebene = [&z](auto &r) {
        r.planteil = uint8_t(1 + z.naechste() % 3);
        r.folie = uint8_t(1 + z.naechste() % 2);
    };
    std::vector<Strecke> gezogen;
    for (int k = 0; k < n; ++k) {
        const double x = double(z.naechste() % 120), y = double(z.naechste() % 120);
        const uint32_t art = z.naechste() % 24;
        if (art < 16) {
            tliniendaten &l = Zeichnungsbau::eintrag<tliniendaten>(art == 15 ? 12 : (art == 14 ? 11 : 1));
            l.x1 = x, l.y1 = y;
            l.x2 = x + double(int32_t(z.naechste() % 41) - 20);
            l.y2 = y + double(int32_t(z.naechste() % 41) - 20);
            if (art == 13 && !gezogen.empty()) {
                const Strecke &v = gezogen[z.naechste() % gezogen.size()];
                l.x1 = v.a.x, l.y1 = v.a.y, l.x2 = v.b.x, l.y2 = v.b.y;
            }
            l.linienstil = art == 12 ? int16_t(z.jeder(2) ? 55 : 65) : int16_t(z.jeder(9) ? -1 : 1);
            ebene(l);
            gezogen.push_back({{l.x1, l.y1}, {l.x2, l.y2}});
        } else if (art < 18) {
            tbogendaten &b = Zeichnungsbau::eintrag<tbogendaten>(2);
            b.mittex = x, b.mittey = y;
            b.radiusx = b.radiusy = 1 + double(z.naechste() % 12);
            b.startwinkel = art == 16 ? 0.0f : 30.0f;
            b.endwinkel = art == 16 ? 360.0f : 200.0f;
            b.linienstil = z.jeder(4) ? -1 : 1;
            ebene(b);
        } else if (art < 20) {
            Tpolygondaten &p = Zeichnungsbau::eintrag<Tpolygondaten>(3);
            polygonpunktfelderanlegen(p, 4);
            const double w = 2 + double(z.naechste() % 15);
            const double xs[] = {x, x + w, x + w, x}, ys[] = {y, y, y + w, y + w};
            for (int e = 0; e < 4; ++e)
                p.xwerte[e] = xs[e], p.ywerte[e] = ys[e];
            p.punktzahl = 4;
            p.linienstil = art == 18 ? -1 : 1;
            ebene(p);
        } else if (art == 20) {
            Zeichnungsbau::gruppenanfang(z.jeder(2) ? QStringLiteral("TISCH.SYM") : QStringLiteral("G"));
            for (int m = 0; m < 3; ++m) {
                tliniendaten &l = Zeichnungsbau::eintrag<tliniendaten>(1);
                l.x1 = x + m, l.y1 = y, l.x2 = x + 9, l.y2 = y + 7 - m;
                l.linienstil = 1;
            }
            Zeichnungsbau::gruppenende();
        } else {
            // Dead: deleted in step 1, or made in a step not yet reached.
            tliniendaten &l = Zeichnungsbau::eintrag<tliniendaten>(1, art == 21 ? int8_t(-1) : int8_t(5));
            l.x1 = x, l.y1 = y, l.x2 = x + 6, l.y2 = y - 6;
            l.linienstil = 1;
        }
        if (z.jeder(20))
            speicher.objektfixiert[speicher.objektanzahl] = 1;
        if (z.jeder(25))
            speicher.objektmarkiert[speicher.objektanzahl] = 1;
    }
}

// What the picks at a pixel give, each from the same state: the pick with
// its hit list, group depth, selection and layer effects and the scratch it
// leaves, the line picks without and with polygon segments, the second line
// pick and the wall edge pick.
std::vector<std::string> pickergebnisse(Pixel p, bool mitindex)
{
    raumindex.aus = !mitindex;
    const TGlobal vorher = global;
    const std::vector<uint8_t> auswahl(speicher.objektmarkiert.data(),
                                       speicher.objektmarkiert.data() + speicher.eintraggesamt + 1);
    const uint8_t vorhanden = speicher.auswahlvorhanden;
    auto zurueck = [&] {
        global = vorher;
        for (int32_t i = 0; i <= speicher.eintraggesamt; ++i)
            speicher.objektmarkiert[i] = auswahl[std::size_t(i)];
        speicher.auswahlvorhanden = vorhanden;
    };
    std::vector<std::string> e;
    auto merken = [&e](const std::string &was, double a, double b = 0, double c = 0) {
        e.push_back(was + " " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c));
    };
    int32_t gefunden = 0;
    objektsuchen(p.x, p.y, gefunden);
    merken("objektsuchen", gefunden, objektsuche.trefferanzahl, objektsuche.treffertiefe);
    for (int t = 1; t < objektsuche.trefferanzahl; ++t)
        merken("treffer", objektsuche.trefferliste[t]);
    for (int32_t i = 1; i <= speicher.eintraggesamt; ++i)
        if (speicher.objektmarkiert[i] != auswahl[std::size_t(i)])
            merken("auswahl", i, speicher.objektmarkiert[i]);
    merken("nachher", speicher.auswahlvorhanden, global.gewaehltesobjekt, global.rahmenohneauswahl);
    for (int l = 1; l <= 3; ++l)
        merken("unterebene", l, global.planteilfolie[l]);
    merken("bogen", global.startwinkel, global.endwinkel);
    e.push_back("gruppe " + global.waehlgruppenname.toStdString());
    zurueck();
    liniesuchen(p.x, p.y, 0, gefunden);
    merken("liniesuchen", gefunden);
    const int32_t linie = gefunden;
    zurueck();
    global.segmentnummer = 0;
    liniesuchen(p.x, p.y, 1, gefunden);
    merken("liniesuchen1", gefunden, global.segmentnummer);
    zurueck();
    zweitliniesuchen(p.x, p.y, linie, gefunden);
    merken("zweitliniesuchen", gefunden);
    zurueck();
    int32_t kante = 0, partner = 0;
    wandkantesuchen(p.x, p.y, kante, partner);
    merken("wandkantesuchen", kante, partner);
    zurueck();
    return e;
}

// In dense drawings every pick gives with the index what the walk over the
// whole drawing gives: the same winner among lines at equal distances (the
// upper one), the same hit list in the same order, over every kind, with
// layers and sub-layers hidden and protected, locked and dead entries,
// groups and symbols, the selection scopes of the arrow tool and of other
// tools, at three zooms, after lines were moved and changed since the build.
TEST_F(Raumindex, DichtePicksWieOhneIndex)
{
    struct Einstellung
    {
        const char *name;
        double zoom;
        int32_t ox, oy;
        void (*setzen)();
    };
    const Einstellung einstellungen[] = {
        {"Pfeil", 1.0, 0, 0, [] {}},
        {"Pfeil vergroessert", 0.25, 40, 60, [] { global.gewaehltesobjekt = 7; }},
        {"Pfeil verkleinert, Ebene aktivieren", 3.0, -100, -50,
         [] {
             global.anklickenaktivieren = 1;
             global.inaktivgrau = 1;
         }},
        {"sichtbare Ebenen waehlbar", 1.0, 0, 0,
         [] {
             global.auswahlsichtbareplanteile = 1;
             global.planteilmodus = 2;
             global.planteilsichtbar[2] = 1;
         }},
        {"geschuetzt, verborgen, fixiert", 0.5, 20, 20,
         [] {
             global.planteilgeschuetzt[2] = 1;
             global.foliegeschuetzt[folienindex(1, 2)] = 1;
             global.auswahlsichtbarefolien = 1;
             global.planteilanzeige[1] = 2;
             global.foliesichtbar[folienindex(1, 2)] = 1;
             global.planteilmodus = 1;
         }},
        {"Gruppeninnenwahl ohne Symbole", 1.0, 0, 0,
         [] {
             global.gruppeninnenwahl = 1;
             global.umschaltklick = 1;
             global.symbolesichtbar = 0;
         }},
        {"anderes Werkzeug, Fixierung aus", 2.0, 0, 0,
         [] {
             global.funktion = 1;
             global.fixierungdeaktiviert = 1;
             global.allessichtbar = 1;
         }},
    };
    {
        global.symbolesichtbar = 1;
        Zufall z{11};
        dichtzeichnen(z, 650);
        const TGlobal grund = global;
        for (const char *stand : {"gebaut", "bearbeitet"}) {
            SCOPED_TRACE(stand);
            for (const Einstellung &s : einstellungen) {
                SCOPED_TRACE(s.name);
                global = grund;
                global.zoomfaktor = s.zoom;
                speicher.ursprungx = s.ox;
                speicher.ursprungy = s.oy;
                s.setzen();
                const int64_t antworten = raumindex.antworten;
                std::vector<Pixel> pixel;
                // A lattice over the field and pixels beside lines.
                for (int a = 0; a < 8; ++a)
                    for (int b = 0; b < 8; ++b)
                        pixel.push_back({int32_t(std::lround((a * 15 + 3 - s.ox) / s.zoom)),
                                         int32_t(std::lround((b * 15 + 5 - s.oy) / s.zoom))});
                for (int k = 0; k < 30; ++k) {
                    const int32_t i = 1 + int32_t(z.naechste() % uint32_t(speicher.objektanzahl));
                    if (speicher.objekttyp[i] == 1 || speicher.objekttyp[i] == 12)
                        pixel.push_back(pixelbeilinie(z, i));
                }
                for (const Pixel p : pixel) {
                    const std::vector<std::string> ohne = pickergebnisse(p, false);
                    const std::vector<std::string> mit = pickergebnisse(p, true);
                    ASSERT_EQ(ohne, mit) << "bei " << p.x << ", " << p.y;
                }
                // The picks went through the index.
                EXPECT_GT(raumindex.antworten - antworten, int64_t(pixel.size()) * 3);
            }
            global = grund;
            for (int k = 0; k < 150; ++k) {
                const int32_t i = 1 + int32_t(z.naechste() % uint32_t(speicher.objektanzahl));
                if ((speicher.objekttyp[i] != 1 && speicher.objekttyp[i] != 12) || !recordlesen<tliniendaten>(i))
                    continue;
                const Strecke l = Zeichnungsbau::strecke(i);
                if (k % 4 == 0)
                    objekttypsetzen(i, speicher.objekttyp[i] == 1 ? 12 : 1);
                else
                    linienpunktesetzen(i, l.a.x + 3, l.a.y, l.b.x, l.b.y + double(k % 7));
            }
        }
    }
}

} // namespace raumindex_test
