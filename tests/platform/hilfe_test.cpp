/*
 * Checks both ways hilfethemazeigen can go: while a Hilfeaufzeichnung exists, topics are recorded
 * and no window opens; without one, a single window shows the page or the text for missing help.
 */
#include "platform/hilfe.h"

#include <QApplication>
#include <QFileInfo>
#include <QTextBrowser>
#include <gtest/gtest.h>

TEST(Hilfe, AufzeichnungSiehtThemaUndSeite)
{
    Hilfeaufzeichnung aufzeichnung;
    hilfethemazeigen(1);
    hilfethemazeigen(527);
    hilfethemazeigen(-3);
    EXPECT_EQ(aufzeichnung.nummern(), (std::vector<int>{1, 527, -3}));
    ASSERT_EQ(aufzeichnung.themen().size(), 3u);
    EXPECT_EQ(QFileInfo(aufzeichnung.themen()[0].seite).fileName(), QStringLiteral("1.html"));
    // A topic without a page is still recorded, with an empty path.
    EXPECT_TRUE(aufzeichnung.themen()[1].seite.isEmpty());
    EXPECT_TRUE(aufzeichnung.themen()[2].seite.isEmpty());
    EXPECT_EQ(hilfefenster(), nullptr);
}

TEST(Hilfe, FensterZeigtSeiteOderKeineHilfe)
{
    hilfethemazeigen(99999);
    QTextBrowser *fenster = hilfefenster();
    ASSERT_NE(fenster, nullptr);
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(fenster->toPlainText(), QString::fromUtf8(keinehilfetext));

    hilfethemazeigen(1);
    EXPECT_EQ(hilfefenster(), fenster); // one window, reused
    EXPECT_TRUE(fenster->toPlainText().contains(QStringLiteral("Hilfethemen")));
    EXPECT_EQ(fenster->documentTitle(), QStringLiteral("Hilfethemen"));

    hilfethemazeigen(99999);
    EXPECT_EQ(fenster->toPlainText(), QString::fromUtf8(keinehilfetext));

    fenster->close();
    // Closing only schedules the deletion, and no event loop runs here to carry it out, so the
    // pending event is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(hilfefenster(), nullptr);
}
