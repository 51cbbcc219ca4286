// Which typed layer and sub-layer names the new-layer and sub-layer dialogs
// take (an empty one gets the default name there).
#include <gtest/gtest.h>

#include <QString>

#include "gemeinsam/zustandstest.h"
#include "kernel/speicher/global.h"
#include "layers/ebenennamen.h"

namespace {

// Checks the name test of the dialogs against two named layers and two named sub-layers of layer
// 1. The setup writes these names straight into the global tables, and each check passes a typed
// name, the layer it belongs to (0 for a layer name) and the number it is meant for. An empty
// result means the name is taken; otherwise the text gives the reason. Number 3 has no name here
// and so stands for a new entry.
class EbenenpruefungTest : public Zustandstest
{
protected:
    void SetUp() override
    {
        Zustandstest::SetUp();
        global.planteilnamen[1] = QStringLiteral("Erdgeschoss");
        global.planteilnamen[2] = QStringLiteral("Dach");
        global.folienamen[folienindex(1, 1)] = QStringLiteral("Wände");
        global.folienamen[folienindex(1, 2)] = QStringLiteral("Möbel");
    }
};

TEST_F(EbenenpruefungTest, NamenDerEbenen)
{
    const struct
    {
        QString name;
        int planteil;
        const char *meldung; // part of the message, null: taken
    } faelle[] = {
        {QString(), 3, nullptr},
        {QStringLiteral("Keller"), 3, nullptr},
        {QStringLiteral("erdgeschoss"), 3, "bereits"},
        {QStringLiteral("Erdgeschoss"), 1, nullptr}, // its own name
        {QStringLiteral("Dach"), 1, "bereits"},
        {QString(ebenennamenlaenge, QLatin1Char('a')), 3, nullptr},
        {QString(ebenennamenlaenge + 1, QLatin1Char('a')), 3, "zu lang"},
        {QString::fromUtf8("Geschoss \xe2\x84\x96 2"), 3, "nicht gespeichert"}, // "№"
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name.toStdString());
        // The last argument exempts that number's own name from the duplicate check: "Erdgeschoss"
        // is accepted for layer 1, while "erdgeschoss" for layer 3 is a duplicate despite its
        // case.
        const QString fehler = dialogebenennamenfehler(f.name, 0, uint8_t(f.planteil));
        if (!f.meldung)
            EXPECT_TRUE(fehler.isEmpty()) << fehler.toStdString();
        else
            EXPECT_TRUE(fehler.contains(QString::fromUtf8(f.meldung))) << fehler.toStdString();
    }
}

TEST_F(EbenenpruefungTest, NamenDerUnterebenenNurInIhrerEbene)
{
    // The first letter differs only in case from sub-layer 2 of layer 1, which is enough for a
    // clash.
    EXPECT_TRUE(dialogebenennamenfehler(QString::fromUtf8("möbel"), 1, 3).contains(QStringLiteral("bereits")));
    EXPECT_TRUE(dialogebenennamenfehler(QString::fromUtf8("Möbel"), 1, 2).isEmpty());
    // Layer 2 has no sub-layer of this name, so the one in layer 1 doesn't matter.
    EXPECT_TRUE(dialogebenennamenfehler(QString::fromUtf8("Möbel"), 2, 1).isEmpty());
    EXPECT_TRUE(dialogebenennamenfehler(QString(), 1, 3).isEmpty());
    EXPECT_FALSE(dialogebenennamenfehler(QString(ebenennamenlaenge + 1, QLatin1Char('x')), 1, 3).isEmpty());
}

} // namespace
