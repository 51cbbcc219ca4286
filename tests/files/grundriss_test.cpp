// The stored ground plan (tests/daten/grundriss.ZEZ) that window tests and the
// command line open: it must load without a damaged record and hold exactly
// the drawing its builder makes. ZERAVIN_GOLDEN_SCHREIBEN=1 writes it anew.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "files/plandatei.h"
#include "files/planzeichnung.h"
#include "gemeinsam/grundriss.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"

namespace grundriss_test {

class Grundriss : public Planzeichnung
{
};

TEST_F(Grundriss, GespeicherterPlanEntsprichtSeinemAufbau)
{
    grundrissbauen();
    const QStringList gebaut = planzeichnung::lebendebeschreibung();
    ASSERT_GT(gebaut.size(), 30);
    const QString datei = grundrissdatei();
    if (qEnvironmentVariable("ZERAVIN_GOLDEN_SCHREIBEN") == QLatin1String("1") || !QFileInfo::exists(datei)) {
        const QByteArray daten = speichernnach(QStringLiteral("grundriss.ZEZ"));
        ASSERT_TRUE(planzeichnung::dateischreiben(datei, daten));
        FAIL() << "Plan geschrieben: " << datei.toStdString() << " (Test erneut laufen lassen)";
    }
    neuladen(datei);
    EXPECT_EQ(plandatei.ladenverworfen, 0);
    EXPECT_EQ(plaladen.fehlerpositionen.size(), 0);
    EXPECT_EQ(planzeichnung::lebendebeschreibung(), gebaut);
}

} // namespace grundriss_test
