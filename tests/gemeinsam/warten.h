// Waiting for the window system inside GoogleTest tests. Qt's QTRY_ macros
// report a timeout to QtTest, which does not run here, and return quietly,
// so a test would go on as if the wait had worked. These report a GoogleTest
// failure instead and end the current function.
#pragma once

#include <QTest>
#include <gtest/gtest.h>

// Waits up to ms milliseconds, processing events, until 'bedingung' holds.
#define WARTE_BIS(bedingung, ms)                                                                             \
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(bedingung); }, ms)) << "Nicht eingetreten: " #bedingung

// Waits until 'ist' equals 'soll', then compares them, so a timeout shows
// both values.
#define WARTE_GLEICH(ist, soll, ms)                                                                          \
    do {                                                                                                     \
        (void)QTest::qWaitFor([&] { return (ist) == (soll); }, ms);                                          \
        ASSERT_EQ(ist, soll);                                                                                \
    } while (0)
