// The option dialogs of snapping, grid and selection scope on their own: OK
// writes every switch, Cancel none; the snap radius is clamped and rounded;
// grid spacings typed in the current unit at the drawing's scale are stored
// as millimetres on the sheet; the square grid, the turned grid and the
// orthogonal mode; the selection dialog's greying; and a number field that
// holds no number refusing OK with nothing stored.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "gemeinsam/zustandstest.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/zeichenhilfen.h"
#include "layers/zeichenhilfendialoge.h"
#include "platform/meldung.h"
#include "platform/steuerelemente/fspinedit.h"

namespace zeichenhilfendialoge_test {

// Every test starts with a snap radius of 5 and with unit factor and scale both 1, so a typed
// length equals the stored one until a test changes the factors.
class Zeichenhilfendialoge : public Zustandstest
{
protected:
    // Holds the messages shown during a test, so the refused input further down can be counted and
    // read here.
    Meldungsskript meldungen;
    // A reference to the program's own settings: assigning to z changes what the dialogs read and
    // write, so a comparison with the old state needs a real copy.
    TZeichenhilfeneinstellungen &z = zeichenhilfeneinstellungen;

    void SetUp() override
    {
        // The base set-up runs first, so that the values below are the ones that remain.
        Zustandstest::SetUp();
        global.fangradius = 5;
        global.einheitenfaktor = 1.0;
        global.massstab = 1.0;
        global.einheitenname = QStringLiteral("mm");
    }
};

TEST_F(Zeichenhilfendialoge, SnapOkWritesTheSwitchesAndRoundsTheRadius)
{
    // 7.6 is rounded to 8, 0 is raised to the lower limit 1, 25 is cut to the upper limit 20, and
    // 3*4 is calculated to 12.
    const struct
    {
        const char *radius;
        int8_t erwartet;
    } faelle[] = {{"7.6", 8}, {"0", 1}, {"25", 20}, {"3*4", 12}, {"12", 12}};
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.radius);
        // Starts switched on, so the 0 expected below can only come from OK.
        z.fangaktiv = 1;
        TFangendialog d;
        // Loads the settings into the controls, so it has to come before the test's own input,
        // which it would otherwise overwrite.
        d.FormShow();
        // This button means snapping off. The radius is stored all the same.
        d.RadioButton1->setChecked(true);
        d.CheckBox1->setChecked(false);
        d.CheckBox3->setChecked(false);
        d.Edit1->setText(QString::fromLatin1(f.radius));
        d.Button1Click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(global.fangradius, f.erwartet);
        EXPECT_EQ(z.fangaktiv, 0);
        EXPECT_EQ(z.fangenafap, 0);
        // Belongs to the box that was not touched and keeps its 1, while the two unticked ones
        // give 0.
        EXPECT_EQ(z.fangensfap, 1);
        EXPECT_EQ(z.fangensfsp, 0);
        // Puts the defaults back through the reference, because the next row expects fangensfap to
        // be 1 again.
        z = TZeichenhilfeneinstellungen{};
    }
}

TEST_F(Zeichenhilfendialoge, SnapShowGreysTheScopeWhileSnappingIsOff)
{
    z.fangaktiv = 0;
    TFangendialog d;
    d.FormShow();
    EXPECT_TRUE(d.RadioButton1->isChecked());
    EXPECT_FALSE(d.Edit1->isEnabled());
    EXPECT_FALSE(d.CheckBox2->isEnabled());
    d.RadioButton2->setChecked(true);
    // In Qt, setChecked emits toggled but not clicked, so the click handler is called by hand to
    // update the greying.
    d.RadioButton2Click();
    EXPECT_TRUE(d.Edit1->isEnabled());
    EXPECT_TRUE(d.CheckBox2->isEnabled());
    EXPECT_EQ(d.Edit1->Text(), QStringLiteral("5"));
}

TEST_F(Zeichenhilfendialoge, CancelChangesNoSwitch)
{
    // A copy by value. Through z alone the later comparison would set the settings against
    // themselves.
    const TZeichenhilfeneinstellungen vorher = z;
    const int8_t radius = global.fangradius;
    {
        TFangendialog d;
        d.FormShow();
        d.RadioButton1->setChecked(true);
        d.Edit1->setText(QStringLiteral("9"));
        // Goes through the button's real click signal, so the connection of Cancel is tested too,
        // unlike the direct calls of Button1Click elsewhere.
        d.Button2->click();
        EXPECT_EQ(d.result(), QDialog::Rejected);
    }
    {
        TRasterdialog d;
        d.FormShow();
        d.Edit2->setText(QStringLiteral("3"));
        d.CheckBox3->setChecked(true);
        d.Button2->click();
    }
    {
        // Set to 1 so that unticking the box would show if Cancel stored it.
        global.auswahlaktivefolie = 1;
        TAuswahldialog d;
        d.FormShow();
        d.CheckBox1->setChecked(false);
        d.Button2->click();
        EXPECT_EQ(global.auswahlaktivefolie, 1);
    }
    EXPECT_EQ(global.fangradius, radius);
    EXPECT_EQ(z.fangaktiv, vorher.fangaktiv);
    EXPECT_EQ(z.rasterabstandx, vorher.rasterabstandx);
    EXPECT_EQ(z.winkelraster, vorher.winkelraster);
}

TEST_F(Zeichenhilfendialoge, GridSpacingInTheUnitAtTheScaleIsStoredInMillimetres)
{
    // 1:100 in metres: a typed 1 is 10 mm on the sheet.
    global.einheitenfaktor = 0.001;
    global.massstab = 100.0;
    global.einheitenname = QStringLiteral("m");
    // Equal spacings are what makes FormShow tick the square box and lock the y field.
    z.rasterabstandx = z.rasterabstandy = 20.0;
    z.orthogonal = 1;
    TRasterdialog d;
    d.FormShow();
    EXPECT_TRUE(d.CheckBox1->isChecked());
    EXPECT_TRUE(d.CheckBox7->isChecked());
    EXPECT_FALSE(d.Edit3->isEnabled());
    EXPECT_EQ(d.Label3->text(), QStringLiteral("m"));
    // Sheet to unit: 20 mm times scale 100 times factor 0.001 gives 2, shown with a decimal comma
    // and four places.
    EXPECT_EQ(d.Edit2->Text(), QStringLiteral("2,0000"));
    d.Edit2->setText(QStringLiteral("1"));
    d.edit2Change();
    d.Button1Click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(z.rasterabstandx, 10.0);
    // Only x was typed. The ticked square box makes the same value count for y.
    EXPECT_DOUBLE_EQ(z.rasterabstandy, 10.0);
    EXPECT_EQ(z.rasterabsolut, 0);
    // An accepted grid dialog ends the orthogonal mode that was set above. A refused one leaves it
    // alone, as a later test checks.
    EXPECT_EQ(z.orthogonal, 0);
}

TEST_F(Zeichenhilfendialoge, GridInMillimetresSquareAndTurned)
{
    global.einheitenfaktor = 0.001;
    global.massstab = 100.0;
    // Different spacings leave the square box unticked, and the angle other than 0 ticks the box
    // for turning and opens its field.
    z.rasterabstandx = 10.0;
    z.rasterabstandy = 5.0;
    global.rasterwinkel = 30.0f;
    TRasterdialog d;
    d.FormShow();
    EXPECT_FALSE(d.CheckBox7->isChecked());
    EXPECT_TRUE(d.CheckBox2->isChecked());
    EXPECT_TRUE(d.Edit1->isEnabled());
    // Unticking "Maßstabsabhängig" shows millimetres.
    d.CheckBox1->setChecked(false);
    d.CheckBox1Click();
    EXPECT_EQ(d.Label3->text(), QStringLiteral("mm"));
    // The stored sheet values appear unconverted. In metres at 1:100 the same 10 would read
    // 1,0000.
    EXPECT_EQ(d.Edit2->Text(), QStringLiteral("10,0000"));
    EXPECT_EQ(d.Edit3->Text(), QStringLiteral("5,0000"));
    // Square: x copied into y.
    d.CheckBox7->setChecked(true);
    d.CheckBox7Click();
    EXPECT_EQ(d.Edit3->Text(), d.Edit2->Text());
    // Unticking "Drehen" stores angle 0.
    d.CheckBox2->setChecked(false);
    d.CheckBox2Click();
    d.CheckBox3->setChecked(true);
    d.Edit4->setText(QStringLiteral("30"));
    d.Button1Click();
    // The opposite of CheckBox1: unticked stores 1, ticked stores 0.
    EXPECT_EQ(z.rasterabsolut, 1);
    // With millimetres shown, OK must not divide by factor and scale again, so 10 stays 10.
    EXPECT_DOUBLE_EQ(z.rasterabstandx, 10.0);
    EXPECT_DOUBLE_EQ(z.rasterabstandy, 10.0);
    EXPECT_EQ(global.rasterwinkel, 0.0f);
    EXPECT_EQ(z.winkelraster, 1);
    EXPECT_EQ(z.winkelschritt, 30.0f);
}

TEST_F(Zeichenhilfendialoge, NumberFieldWithoutANumberRefusesOkAndStoresNothing)
{
    z.rasterabstandx = z.rasterabstandy = 10.0;
    global.rasterwinkel = 15.0f;
    z.orthogonal = 1;
    {
        TRasterdialog d;
        d.FormShow();
        // A valid angle next to an invalid spacing: if OK stored field by field, 45 would already
        // be written when the spacing is refused.
        d.Edit1->setText(QStringLiteral("45"));
        d.Edit2->setText(QStringLiteral("zehn"));
        d.Button1Click();
        EXPECT_NE(d.result(), QDialog::Accepted);
    }
    EXPECT_EQ(global.rasterwinkel, 15.0f);
    EXPECT_EQ(z.rasterabstandx, 10.0);
    EXPECT_EQ(z.orthogonal, 1);
    {
        TFangendialog d;
        d.FormShow();
        d.RadioButton1->setChecked(true);
        d.Edit1->setText(QStringLiteral("fünf"));
        d.Button1Click();
        EXPECT_NE(d.result(), QDialog::Accepted);
    }
    // Still on although off was chosen, so the switch must not be written before the radius has
    // proved to be a number.
    EXPECT_EQ(z.fangaktiv, 1);
    EXPECT_EQ(global.fangradius, 5);
    // One message for each of the two refused dialogs.
    ASSERT_EQ(meldungen.meldungen().size(), 2u);
    for (const Gezeigtemeldung &m : meldungen.meldungen())
        EXPECT_TRUE(m.text.contains(QStringLiteral("keine gültige Zahl"))) << m.text.toStdString();
}

TEST_F(Zeichenhilfendialoge, SelectionScopeOkWritesTheSixSwitches)
{
    // Both are 1 at the start: the first ticks CheckBox3, which greys CheckBox4, and the second is
    // the value CheckBox4 has to keep.
    global.auswahlsichtbareplanteile = 1;
    global.anklickenaktivieren = 1;
    TAuswahldialog d;
    d.FormShow();
    // With "allen sichtbaren Ebenen" ticked the activation box is greyed but keeps its value.
    EXPECT_FALSE(d.CheckBox4->isEnabled());
    EXPECT_TRUE(d.CheckBox4->isChecked());
    d.CheckBox3->setChecked(false);
    d.CheckBox3Click();
    EXPECT_TRUE(d.CheckBox4->isEnabled());
    // The second of the two boxes that grey CheckBox4. Either one alone is enough.
    d.CheckBox2->setChecked(true);
    d.CheckBox2Click();
    EXPECT_FALSE(d.CheckBox4->isEnabled());
    d.CheckBox1->setChecked(true);
    d.CheckBox5->setChecked(true);
    d.CheckBox6->setChecked(true);
    d.Button1Click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(global.auswahlaktivefolie, 1);
    EXPECT_EQ(global.auswahlsichtbarefolien, 1);
    EXPECT_EQ(global.auswahlsichtbareplanteile, 0);
    // CheckBox4 is greyed when OK is pressed, yet its tick is stored, so OK must not read a greyed
    // box as 0.
    EXPECT_EQ(global.anklickenaktivieren, 1);
    EXPECT_EQ(global.auswahlbereichfrei, 1);
    EXPECT_EQ(global.hilfsgeradennichtmarkieren, 1);
}

} // namespace zeichenhilfendialoge_test
