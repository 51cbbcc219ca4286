// The number fields of the trimming panel on the real main window: the
// chamfer length and the fillet radius are typed in the current unit at the
// layer's scale and stored in drawing units within their limits; the number
// of pieces is a whole number from 2 to 100.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <string>

#include "kernel/konstruktion/abrunden.h"
#include "kernel/speicher/global.h"
#include "platform/steuerelemente/fspinedit.h"
#include "shell/fenster/fenster.h"
#include "shell/fenster/shellzustand.h"
#include "shell/startumgebung.h"

namespace trimmfelder_test {

class Trimmfelder : public Gemeinsamesfenster
{
protected:
    void SetUp() override
    {
        Gemeinsamesfenster::SetUp();
        fenster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
        fenster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
        shell.fensteraktiv = 1;
        fenster->findChild<QAbstractButton *>(QStringLiteral("Toolbutton166"))->click();
    }

    // Types the text into the field and leaves it for the hidden focus holder.
    TFSpinEdit *verlassen(const char *name, const QString &text)
    {
        auto *feld = fenster->findChild<TFSpinEdit *>(QString::fromLatin1(name));
        EXPECT_NE(feld, nullptr);
        feld->parentWidget()->show();
        feld->setFocus();
        EXPECT_TRUE(feld->hasFocus());
        feld->setText(text);
        fenster->dummy->setFocus();
        return feld;
    }
};

TEST_F(Trimmfelder, FasenlaengeUndRadiusInZeichnungseinheitenBegrenzt)
{
    struct Fall
    {
        const char *feld, *text;
        double einheitenfaktor, massstab, ebenenmassstab;
        double erwartet;
        float feldwert;
    } faelle[] = {
        // unit m, drawing 1:100, layer 1:50: 0,5 m are 10 drawing units
        {"FSpinEdit8", "0,5", 0.001, 100.0, 50.0, 10.0, 0.5f},
        {"FSpinEdit9", "0.25*2", 0.001, 100.0, 50.0, 10.0, 0.5f},
        // limits: 0.01 and 10000 drawing units at the drawing's scale
        {"FSpinEdit8", "5000", 0.001, 100.0, 50.0, 1000.0 / 50 / 0.001, 1000.0f},
        {"FSpinEdit9", "0", 1.0, 1.0, 0.0, 0.01, 0.01f},
        // mm at 1:1, the layer without its own scale
        {"FSpinEdit9", "7", 1.0, 1.0, 0.0, 7.0, 7.0f},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(std::string(fall.feld) + " " + fall.text);
        global.einheitenfaktor = fall.einheitenfaktor;
        global.massstab = fall.massstab;
        global.planteilmassstab[global.aktiverplanteil] = fall.ebenenmassstab;
        TFSpinEdit *feld = verlassen(fall.feld, QString::fromLatin1(fall.text));
        EXPECT_FLOAT_EQ(feld->Value(), fall.feldwert);
        const double wert =
            std::string(fall.feld) == "FSpinEdit8" ? abrunden.fasenlaenge : abrunden.abrundungsradius;
        EXPECT_NEAR(wert, fall.erwartet, 1e-6 * fall.erwartet);
    }
}

TEST_F(Trimmfelder, TeilstueckeGanzzahligZwischenZweiUndHundert)
{
    const std::pair<const char *, float> faelle[] = {{"1", 2.0f}, {"7,6", 8.0f}, {"250", 100.0f}, {"3*4", 12.0f}};
    for (const auto &[text, erwartet] : faelle) {
        SCOPED_TRACE(text);
        EXPECT_FLOAT_EQ(verlassen("FSpinEdit10", QString::fromLatin1(text))->Value(), erwartet);
    }
}

// Enter in a number field (the hidden item "Tastatur") leaves it for the
// canvas: the exit handler takes the value as leaving by mouse does.
TEST_F(Trimmfelder, EingabetasteVerlaesstDasFeld)
{
    const struct
    {
        const char *feld, *text;
        float wert;
    } faelle[] = {{"FSpinEdit10", "7,6", 8.0f}, {"FSpinEdit10", "1", 2.0f}, {"FSpinEdit9", "2,5", 2.5f}};
    global.einheitenfaktor = 1.0; // mm at 1:1
    global.massstab = 1.0;
    global.planteilmassstab[global.aktiverplanteil] = 0.0;
    for (const auto &fall : faelle) {
        SCOPED_TRACE(std::string(fall.feld) + " " + fall.text);
        auto *feld = fenster->findChild<TFSpinEdit *>(QString::fromLatin1(fall.feld));
        ASSERT_NE(feld, nullptr);
        feld->parentWidget()->show();
        feld->setFocus();
        ASSERT_TRUE(feld->hasFocus());
        feld->setText(QString::fromLatin1(fall.text));
        QTest::keyClick(feld, Qt::Key_Return);
        EXPECT_TRUE(fenster->dummy->hasFocus());
        EXPECT_FLOAT_EQ(feld->Value(), fall.wert);
    }
    EXPECT_DOUBLE_EQ(abrunden.abrundungsradius, 2.5);
}

} // namespace trimmfelder_test
