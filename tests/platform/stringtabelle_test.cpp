#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "platform/stringtabelle.h"

// The full texts by id are checked with the system texts; here the table's
// lookup: every id of the two ranges that holds a text, and none else.
TEST(Stringtabelle, NurDieBelegtenIdsHabenText)
{
    const int belegt[] = {60000, 60001, 60003, 60004, 60007, 60008, 60009, 60010, 60011, 60031, 60042,
                          60043, 60044, 60045, 60048, 60049, 60050, 60051, 60052, 60054, 60055, 60056,
                          60057, 60062, 60063, 60073, 60074, 60075, 60076, 60077, 60078, 60082, 60083,
                          60084, 60085, 60087, 60090, 60100, 60103, 60104, 60105, 60106, 64003, 64004};
    int gefunden = 0;
    for (int id = 59990; id <= 64010; ++id) {
        const bool erwartet = std::find(std::begin(belegt), std::end(belegt), id) != std::end(belegt);
        EXPECT_EQ(!stringtabelletext(id).isEmpty(), erwartet) << id;
        gefunden += erwartet;
    }
    EXPECT_EQ(gefunden, 44);
}

TEST(Stringtabelle, FehlendeIdGibtLeerenText)
{
    for (int id : {0, -1, 60002, 60164, 64005, 65535})
        EXPECT_TRUE(stringtabelletext(id).isNull()) << id;
}

TEST(Stringtabelle, UmlauteUndLeerzeichenBleibenErhalten)
{
    EXPECT_EQ(stringtabelletext(60010), QString::fromUtf8(" wirklich l\xc3\xb6schen?"));
    EXPECT_EQ(stringtabelletext(60077), QString::fromUtf8("  Zeichnung \xc3\xb6" "ffnen... "));
}
