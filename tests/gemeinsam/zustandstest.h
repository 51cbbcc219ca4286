// Base of every test that touches program state: the whole state and the
// notification registry are fresh before each test and again after it, so no
// test sees what another left behind.
#pragma once

#include <gtest/gtest.h>

#include "gemeinsam/meldeprotokoll.h"
#include "kernel/speicher/meldewege.h"
#include "platform/zustandsanmeldung.h"

class Zustandstest : public ::testing::Test
{
protected:
    void SetUp() override { zuruecksetzen(); }
    void TearDown() override { zuruecksetzen(); }

public:
    static void zuruecksetzen()
    {
        programmzustandzuruecksetzen();
        meldewegezuruecksetzen();
    }
};

// The same with the recorder behind every notification interface, fresh for
// each test (and for each SetUp() a table test runs again).
class Protokolltest : public Zustandstest
{
protected:
    Meldeprotokoll protokoll;

    void SetUp() override
    {
        Zustandstest::SetUp();
        protokoll = Meldeprotokoll{};
        protokoll.anmelden();
    }
};
