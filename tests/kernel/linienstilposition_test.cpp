#include <gtest/gtest.h>

#include "kernel/bearbeitung/eigenschaftenersetzen.h"
#include "kernel/speicher/linienstilposition.h"

namespace linienstilposition_test {

// The positions of the style lists and their style numbers, both ways, at
// the group boundaries of the list.
TEST(Linienstilposition, PositionenUndStileBeideRichtungen)
{
    struct Fall
    {
        int position;
        int16_t stil;
    };
    const Fall faelle[] = {{0, 1},    {30, 31},  {31, 71}, {39, 79}, {79, 119},
                           {80, 41},  {81, 42},  {82, 120}, {86, 124}};
    for (const Fall &f : faelle) {
        EXPECT_EQ(listenpositionzulinienstil(f.position), f.stil) << f.position;
        EXPECT_EQ(linienstilzulistenposition(f.stil), f.position) << f.stil;
    }
    // No item chosen gives no style, and a filled figure's style no item.
    EXPECT_EQ(listenpositionzulinienstil(-1), 0);
    EXPECT_EQ(linienstilzulistenposition(0), -1);
    EXPECT_EQ(linienstilzulistenposition(-5), -1);
}

// The list of "Eigenschaften ersetzen" follows the same rule for every
// position its byte can hold.
TEST(Linienstilposition, EigenschaftenersetzenFolgtDerselbenRegel)
{
    for (int p = 0; p <= 255; ++p)
        EXPECT_EQ(linienstilauslistenposition(static_cast<uint8_t>(p)), listenpositionzulinienstil(p)) << p;
}

} // namespace linienstilposition_test
