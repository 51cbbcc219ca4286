// The text painter shows the rows the files layer computes: the layer,
// sheet and coordinate rows of a drawn text come from the drawing's state,
// not from the stored table.
#include <gtest/gtest.h>

#include "files/projektdaten.h"
#include "gemeinsam/zustandstest.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/projektdatentabelle.h"
#include "platform/leinwandaufzeichnung.h"
#include "platform/schriftmass.h"
#include "render/bildaufbau.h"
#include "render/textmaler.h"

namespace textvariablen_test {

class Textvariablen : public Zustandstest
{
protected:
    Schriftmassfest mass;
    void SetUp() override
    {
        Zustandstest::SetUp();
        schriftmasssetzen(&mass);
        // As at start-up: the files layer answers for the computed rows.
        projektdatenwerteeinrichten();
        projektdatentabelle.init();
        global.massstab = 50;
        global.aktiverplanteil = 1;
        global.aktuellesblatt = 2;
        global.planteilnamen[3] = QStringLiteral("Dach");
    }
    void TearDown() override
    {
        schriftmasssetzen(nullptr);
        Zustandstest::TearDown();
    }
};

TEST_F(Textvariablen, BerechneteZeilenErscheinenImText)
{
    // Stored values that the computed rows must not show.
    projektdatentabelle.wertsetzen(52, QStringLiteral("gespeichert"));
    projektdatentabelle.wertsetzen(55, QStringLiteral("gespeichert"));
    bildaufbau.textplanteil = 3;
    struct Fall
    {
        const char *zeile;
        const char *wert;
    } faelle[] = {{"$Blattname", "Blatt 2"}, {"$OLayername", "Dach"}, {"$ZeiMaszstab", "M 1:50"}};
    for (const auto &f : faelle) {
        global.textzeilen[1] = QString::fromUtf8(f.zeile);
        global.textformate[1] = QStringLiteral("0");
        Leinwandaufzeichnung l;
        DrawTextObject(l, 1, 10, 10, 10, 10, 90, 10, 90, 30, 10, 30, 80, 0, QStringLiteral("Arial"), 10, 0, 0, 0,
                       0, Zeichenziel::drucker);
        const Leinwandaufruf *t = l.letzter(Aufrufart::textausgeben);
        ASSERT_NE(t, nullptr) << f.zeile;
        EXPECT_EQ(t->text, QString::fromUtf8(f.wert)) << f.zeile;
    }
}

} // namespace textvariablen_test
