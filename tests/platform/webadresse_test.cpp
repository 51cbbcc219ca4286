#include "platform/webadresse.h"

#include <gtest/gtest.h>

// Only web addresses reach the browser; anything a setting could use to make
// the desktop run a file or a program is refused.
TEST(Webadresse, NurHttpUndHttpsWerdenGeoeffnet)
{
    const struct
    {
        const char *adresse;
        bool geoeffnet;
    } faelle[] = {
        {"https://example.org/stuhl", true},
        {"HTTP://example.org", true},
        {"file:///usr/bin/xterm", false},
        {"/usr/bin/xterm", false},
        {"C:\\Programme\\start.exe", false},
        {"mailto:info@example.org", false},
        {"Katalog S. 4", false},
        {"", false},
    };
    Webadressenaufzeichnung aufzeichnung;
    QStringList soll;
    for (const auto &fall : faelle) {
        EXPECT_EQ(webadresseoeffnen(QString::fromLatin1(fall.adresse)), fall.geoeffnet) << fall.adresse;
        if (fall.geoeffnet)
            soll << QString::fromLatin1(fall.adresse);
    }
    EXPECT_EQ(aufzeichnung.adressen(), soll);
}
