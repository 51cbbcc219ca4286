// The value box on its own: what OK hands on for a typed text (rounded to
// four decimals, clamped into the caller's limits, expressions evaluated),
// that a text which is no number is refused with a German message while the
// box stays open and the last value stays, that cancel yields 0, and the
// picture box closing on its button.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "gemeinsam/zustandstest.h"
#include "kernel/auswahl/auswahlnachart.h"
#include "layers/duvuvadode.h"
#include "layers/eingabefenster.h"
#include "platform/meldung.h"

namespace eingabefenster_test {

class Eingabefenster : public Zustandstest
{
protected:
    Meldungsskript meldungen;
};

TEST_F(Eingabefenster, OkHandsOnTheRoundedAndClampedValue)
{
    const struct
    {
        const char *text;
        double erwartet;
    } faelle[] = {
        {"2.123456", 2.1235}, {"2,123456", 2.1235}, {"7", 7.0},       {"25*2", 50.0},
        {"", 0.0},            {"-5", 0.0},          {"5000", 1000.0},  {"0,00004", 0.0},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.text);
        auswahlnachart.eingabeminimum = 0.0;
        auswahlnachart.eingabemaximum = 1000.0;
        TEingabefenster box;
        box.Edit1->setText(QString::fromUtf8(f.text));
        box.Button1Click();
        EXPECT_EQ(box.result(), QDialog::Accepted);
        EXPECT_DOUBLE_EQ(auswahlnachart.eingabewert, f.erwartet);
    }
    EXPECT_TRUE(meldungen.meldungen().empty());
}

TEST_F(Eingabefenster, TextThatIsNoNumberIsRefusedAndChangesNothing)
{
    for (const char *text : {"zwölf", "2+", "1,2,3", "((3)", "x"}) {
        SCOPED_TRACE(text);
        auswahlnachart.eingabewert = 4.5;
        auswahlnachart.eingabeminimum = 0.0;
        auswahlnachart.eingabemaximum = 100.0;
        auswahlnachart.vergleich = Wertvergleich::gleich;
        TEingabefenster box;
        box.RadioButton1->setChecked(true);
        box.Edit1->setText(QString::fromUtf8(text));
        const std::size_t vorher = meldungen.meldungen().size();
        box.Button1Click();
        EXPECT_NE(box.result(), QDialog::Accepted);
        EXPECT_EQ(auswahlnachart.eingabewert, 4.5);
        EXPECT_EQ(auswahlnachart.vergleich, Wertvergleich::gleich);
        ASSERT_EQ(meldungen.meldungen().size(), vorher + 1);
        EXPECT_TRUE(meldungen.meldungen().back().text.contains(QStringLiteral("keine gültige Zahl")));
        // The user corrects the text: OK now takes it.
        box.Edit1->setText(QStringLiteral("3"));
        box.Button1Click();
        EXPECT_EQ(box.result(), QDialog::Accepted);
        EXPECT_EQ(auswahlnachart.eingabewert, 3.0);
    }
}

TEST_F(Eingabefenster, CancelYieldsZero)
{
    auswahlnachart.eingabewert = 9.0;
    TEingabefenster box;
    box.Edit1->setText(QStringLiteral("12"));
    box.BitBtn2Click();
    EXPECT_EQ(box.result(), QDialog::Rejected);
    EXPECT_EQ(auswahlnachart.eingabewert, 0.0);
}

TEST_F(Eingabefenster, PictureBoxClosesOnItsButtonAndOnThePicture)
{
    for (bool bild : {false, true}) {
        TDuvuvadode box;
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Duvuvadode"));
        EXPECT_EQ(box.Button1->text(), QStringLiteral("Zurück"));
        box.show();
        ASSERT_TRUE(box.isVisible());
        if (bild)
            QTest::mouseClick(box.Image1, Qt::LeftButton);
        else
            box.Button1->click();
        EXPECT_FALSE(box.isVisible()) << bild;
    }
}

} // namespace eingabefenster_test
