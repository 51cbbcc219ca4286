// The point list of the CAD entity model: two points in the entry itself,
// more on the heap, with the vector operations the readers and the
// conversion use; growing past the inline points, copies and moves keep
// every point.
#include <gtest/gtest.h>

#include "exchange/cadmodell.h"

namespace cadpunktetest {

std::vector<CadPunkt> reihe(size_t n)
{
    std::vector<CadPunkt> v;
    for (size_t k = 0; k < n; ++k)
        v.push_back({double(k), double(k) * 2, -double(k)});
    return v;
}

void gleich(const CadPunkte &p, const std::vector<CadPunkt> &v)
{
    ASSERT_EQ(p.size(), v.size());
    for (size_t k = 0; k < v.size(); ++k) {
        EXPECT_EQ(p[k].x, v[k].x);
        EXPECT_EQ(p[k].y, v[k].y);
        EXPECT_EQ(p[k].z, v[k].z);
    }
}

TEST(CadPunkte, KeepEveryPointThroughGrowthCopiesAndMoves)
{
    for (size_t n : {0u, 1u, 2u, 3u, 5u, 100u}) {
        SCOPED_TRACE(n);
        const std::vector<CadPunkt> v = reihe(n);
        CadPunkte p;
        for (const CadPunkt &q : v)
            p.push_back(q);
        gleich(p, v);
        CadPunkte kopie(p);
        gleich(kopie, v);
        CadPunkte verschoben(std::move(kopie));
        gleich(verschoben, v);
        EXPECT_TRUE(kopie.empty());
        CadPunkte zugewiesen = {{9, 9, 9}, {8, 8, 8}, {7, 7, 7}};
        zugewiesen = verschoben;
        gleich(zugewiesen, v);
        zugewiesen = std::move(verschoben);
        gleich(zugewiesen, v);
        CadPunkte ausvektor;
        ausvektor = v;
        gleich(ausvektor, v);
        ausvektor.assign(v.begin(), v.end());
        gleich(ausvektor, v);
        const std::vector<CadPunkt> zurueck = ausvektor;
        EXPECT_EQ(zurueck.size(), n);
        // A point of the list itself appended while the list grows.
        if (n > 0) {
            ausvektor.push_back(ausvektor[0]);
            EXPECT_EQ(ausvektor.back().y, 0.0);
            EXPECT_EQ(ausvektor.size(), n + 1);
        }
        ausvektor.resize(1);
        EXPECT_EQ(ausvektor.size(), 1u);
        ausvektor.resize(4, {1, 2, 3});
        EXPECT_EQ(ausvektor[3].z, 3.0);
    }
}

} // namespace cadpunktetest
