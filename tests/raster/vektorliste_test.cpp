// The optimisation passes of the vector list: the indexed passes give the
// same vectors as the passes written out plainly (every vector against every
// later one), on the described cases and on random lists.
#include <gtest/gtest.h>

#include <random>

#include "raster/vektorliste.h"

namespace vektorliste_test {

// The pass as the description writes it: quadratic.
int32_t einfacherlauf(int32_t nummer, std::vector<tvektordaten> &liste)
{
    // A pass handles one direction. Its entry also says which end is joined and gives two allowed
    // offsets for each axis.
    const Vektorlauf &lauf = vektorlauf(nummer);
    const int32_t n = int32_t(liste.size());
    int32_t verbunden = 0;
    const auto liegtan = [&](int32_t wert, int32_t bezug, const int32_t (&abweichung)[2]) {
        return wert == bezug + abweichung[0] || wert == bezug + abweichung[1];
    };
    // The signed n matters for an empty list: n - 1 is then -1 and the loop does not run, where an
    // unsigned size would wrap round.
    for (int32_t a = 0; a < n - 1; ++a) {
        tvektordaten &va = liste[std::size_t(a)];
        if (va.richtung != lauf.richtung || va.verbunden != 0)
            continue;
        // The loop does not stop at the first partner. One vector can be taken over by several
        // later ones, and each counts as a merge.
        for (int32_t b = a + 1; b < n; ++b) {
            tvektordaten &vb = liste[std::size_t(b)];
            if (vb.verbunden != 0 || vb.richtung != lauf.richtung || vb.pixelfarbe != va.pixelfarbe)
                continue;
            // With ende set, the later vector's end must meet the earlier one's start; otherwise
            // its start must meet the earlier one's end.
            const int32_t bx = lauf.ende ? vb.x2 : vb.x1, by = lauf.ende ? vb.y2 : vb.y1;
            const int32_t ax = lauf.ende ? va.x1 : va.x2, ay = lauf.ende ? va.y1 : va.y2;
            if (!liegtan(bx, ax, lauf.dx) || !liegtan(by, ay, lauf.dy))
                continue;
            if (std::abs(int32_t(vb.laenge) - int32_t(va.laenge)) > 2)
                continue;
            // The later vector survives and takes over the far point of the earlier one. As it is
            // visited itself further on, a chain grows along the list within one pass. Its laenge
            // stays its own, so the next comparison uses the length of the last piece, not of the
            // whole line.
            if (lauf.ende) {
                vb.x2 = va.x2;
                vb.y2 = va.y2;
            } else {
                vb.x1 = va.x1;
                vb.y1 = va.y1;
            }
            // Joined vectors are marked, not erased, so positions in the list stay valid during
            // the pass.
            va.verbunden = 1;
            ++verbunden;
        }
    }
    return verbunden;
}

int32_t einfachoptimieren(std::vector<tvektordaten> &liste)
{
    int32_t v = 0;
    // The order of the passes counts, since each one works on the points moved by those before it.
    for (int32_t lauf = 1; lauf <= 8; ++lauf)
        v += einfacherlauf(lauf, liste);
    return v;
}

tvektordaten vektor(int x1, int y1, int x2, int y2, int richtung, int laenge, uint32_t farbe = 0)
{
    return {uint16_t(x1), uint16_t(y1), uint16_t(x2), uint16_t(y2), uint8_t(richtung), uint16_t(laenge), farbe, 0};
}

std::vector<tvektordaten> offen(const std::vector<tvektordaten> &liste)
{
    std::vector<tvektordaten> ergebnis;
    for (const tvektordaten &v : liste)
        if (v.verbunden == 0)
            ergebnis.push_back(v);
    return ergebnis;
}

TEST(Vektorliste, BeschriebeneFaelle)
{
    // Lengths 5 and 7 join into one line from the first's start to the second's end.
    std::vector<tvektordaten> l = {vektor(0, 0, 4, 0, 1, 5), vektor(5, 1, 11, 1, 1, 7)};
    // The second vector starts one to the right of and one below the first one's end, and the
    // lengths differ by 2, the most allowed. With 8 instead of 7 the difference is 3 and nothing
    // joins.
    EXPECT_EQ(vektorlisteoptimieren(l), 1);
    ASSERT_EQ(offen(l).size(), 1u);
    EXPECT_EQ(offen(l)[0], vektor(0, 0, 11, 1, 1, 7));
    // Lengths 5 and 8 stay two.
    l = {vektor(0, 0, 4, 0, 1, 5), vektor(5, 1, 12, 1, 1, 8)};
    EXPECT_EQ(vektorlisteoptimieren(l), 0);
    // Other colours never join.
    l = {vektor(0, 0, 4, 0, 1, 5), vektor(5, 1, 11, 1, 1, 7, 255)};
    EXPECT_EQ(vektorlisteoptimieren(l), 0);
    // Two later partners of one vector both take its point: two merges.
    l = {vektor(0, 0, 4, 0, 1, 5), vektor(4, 1, 8, 1, 1, 5), vektor(5, 1, 9, 1, 1, 5)};
    // The first vector ends at (4, 0). The partners start at x = 4 and x = 5 one row below, so
    // they use the two x offsets of pass 1.
    EXPECT_EQ(vektorlaufverbinden(1, l, [](int32_t, int32_t) { return true; }), 2);
    EXPECT_EQ(l[1].x1, 0);
    EXPECT_EQ(l[2].x1, 0);
    // A staircase becomes one line in pass 1.
    l.clear();
    // Each step lies one row lower and starts in turn 1 or 0 columns from the last end. The
    // lengths repeat 5, 6, 7, so neighbours differ by 2 at most, even from 7 back to 5.
    for (int k = 0, x = 0; k < 20; ++k) {
        const int start = k == 0 ? 0 : x + (k % 2), laenge = 5 + (k % 3);
        x = start + laenge - 1;
        l.push_back(vektor(start, k, x, k, 1, laenge));
    }
    // The copy must be taken before the joining, so that the plain passes start from the same
    // list.
    std::vector<tvektordaten> kopie = l;
    vektorlisteoptimieren(l);
    ASSERT_EQ(offen(l).size(), 1u);
    EXPECT_EQ(offen(l)[0].x1, 0);
    EXPECT_EQ(offen(l)[0].y1, 0);
    einfachoptimieren(kopie);
    EXPECT_EQ(l, kopie);
}

TEST(Vektorliste, AbbruchEndetDenLaufNachDemVektor)
{
    std::vector<tvektordaten> l = {vektor(0, 0, 4, 0, 1, 5), vektor(5, 1, 9, 1, 1, 5), vektor(10, 2, 14, 2, 1, 5)};
    int gefragt = 0;
    // The callback is asked once for an earlier vector and answers false at once. The second and
    // third vectors would fit too, so an untouched l[1] shows that the pass really stopped.
    vektorlaufverbinden(1, l, [&](int32_t, int32_t) { return ++gefragt < 1; });
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(l[0].verbunden, 1); // the first earlier vector is still treated
    EXPECT_EQ(l[1].verbunden, 0);
}

TEST(Vektorliste, IndexGibtDieVektorenDerEinfachenLaeufe)
{
    // The fixed seed gives the same lists on every run with one library, so a failing round can be
    // repeated. The distributions may give other numbers with another library.
    std::mt19937 zufall(4711);
    for (int runde = 0; runde < 40; ++runde) {
        const int groesse = 8 + runde % 12; // a small field: many neighbours
        // Three colours, four directions and short lengths make many pairs pass the tests, so
        // chains and multiple partners are likely.
        std::uniform_int_distribution<int> koordinate(0, groesse), richtung(1, 4), laenge(0, 6), farbe(0, 2);
        std::vector<tvektordaten> l;
        const int anzahl = 50 + 25 * (runde % 8);
        for (int i = 0; i < anzahl; ++i)
            l.push_back(vektor(koordinate(zufall), koordinate(zufall), koordinate(zufall), koordinate(zufall),
                               richtung(zufall), laenge(zufall), uint32_t(farbe(zufall))));
        // Coordinates at the ends of the range too.
        l.push_back(vektor(65535, 0, 65535, 65535, 2, 3));
        // An offset of +1 from 65535 gives 65536, which no 16-bit coordinate can equal. An index
        // that wrapped to 0 would join vectors at opposite edges.
        l.push_back(vektor(0, 65535, 65535, 65535, 1, 3));
        std::vector<tvektordaten> einfach = l;
        // Both lists are carried from pass to pass. The ASSERT checks stop at the first
        // difference, since later passes would start from unequal lists and say nothing more.
        for (int lauf = 1; lauf <= 8; ++lauf) {
            const int32_t mit = vektorlaufverbinden(lauf, l, [](int32_t, int32_t) { return true; });
            const int32_t ohne = einfacherlauf(lauf, einfach);
            ASSERT_EQ(mit, ohne) << "Runde " << runde << " Lauf " << lauf;
            ASSERT_EQ(l, einfach) << "Runde " << runde << " Lauf " << lauf;
        }
    }
}

TEST(Vektorliste, WachstumUndLeeren)
{
    // The list is global and may still hold vectors of an earlier test, so the count has to start
    // from a cleared one.
    vektorlisteleeren();
    EXPECT_EQ(vektorliste.vektorkapazitaet, vektorschritt);
    // 1001 vectors must overflow the first block and still fit into two; a changed vektorschritt
    // may need another number here.
    for (int i = 0; i < 1001; ++i)
        vektorhinzufuegen(1, 2, 3, 4, 5, 1, 0);
    EXPECT_EQ(vektorliste.vektorkapazitaet, 2 * vektorschritt);
    EXPECT_EQ(vektorliste.vektoranzahl(), 1001);
    vektorlisteleeren();
    EXPECT_EQ(vektorliste.vektoranzahl(), 0);
    EXPECT_EQ(vektorliste.vektorkapazitaet, vektorschritt);
}

} // namespace vektorliste_test
