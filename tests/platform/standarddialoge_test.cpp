/*
 * While a Standarddialogskript lives, farbewaehlen and ordnerwaehlen take their answers from its
 * two separate queues instead of asking a user.
 */
#include "platform/standarddialoge.h"

#include <gtest/gtest.h>

// The scripted colour and folder dialogs: answers in order, an empty queue
// cancels, every question is recorded, the innermost script answers.
TEST(Standarddialoge, SkriptAntwortetDerReiheNach)
{
    Standarddialogskript skript;
    // The queued nullopt is itself an answer, a cancelled dialog, and uses up its place.
    skript.farben({0x00FF00, std::nullopt});
    skript.ordner({QStringLiteral("/daten")});
    EXPECT_EQ(farbewaehlen(nullptr, 0x0000FF), std::optional<uint32_t>(0x00FF00));
    EXPECT_EQ(farbewaehlen(nullptr, 0x00FF00), std::nullopt);
    EXPECT_EQ(farbewaehlen(nullptr, 0x123456), std::nullopt); // queue empty
    EXPECT_EQ(skript.farbfragen(), (std::vector<uint32_t>{0x0000FF, 0x00FF00, 0x123456}));
    {
        Standarddialogskript innen;
        innen.ordner({QStringLiteral("/innen")});
        EXPECT_EQ(ordnerwaehlen(nullptr, QStringLiteral("Titel"), QStringLiteral("/start")), QStringLiteral("/innen"));
        // ASSERT, because the lines below index element 0.
        ASSERT_EQ(innen.ordnerfragen().size(), 1u);
        EXPECT_EQ(innen.ordnerfragen()[0].titel, QStringLiteral("Titel"));
        EXPECT_EQ(innen.ordnerfragen()[0].start, QStringLiteral("/start"));
    }
    // The inner question went only to the inner script; with that one gone, the outer script
    // answers again and still has "/daten" unused.
    EXPECT_TRUE(skript.ordnerfragen().empty());
    EXPECT_EQ(ordnerwaehlen(nullptr, QString(), QString()), QStringLiteral("/daten"));
    EXPECT_TRUE(ordnerwaehlen(nullptr, QString(), QString()).isEmpty());
}
