// The freehand-line dialog "Freihandlinien" on the real main window: opened
// modally from "Optionen", its fields the live values the freehand painter
// reads, each held to its range, OK writing the settings section
// "FreihandLinien", "A&bbrechen" putting back what it showed, and the
// section read when the dialog is created.
#include <QCheckBox>
#include <QRadioButton>
#include <QPushButton>
#include <gtest/gtest.h>

#include "files/einstellungsdatei.h"
#include "platform/formlauf.h"
#include "platform/inidatei.h"
#include "platform/steuerelemente/fspinedit.h"
#include "shell/fenster/formen.h"
#include "shell/stile/freihanddialog.h"
#include "shell/startumgebung.h"
#include "styles/freihandoptionen.h"

namespace freihanddialog_test {

const QString sektion = QStringLiteral("FreihandLinien");

class Freihanddialog : public Gemeinsamesfenster
{
protected:
    void SetUp() override
    {
        Gemeinsamesfenster::SetUp();
        leerezeichnungzeigen();
    }
    // Opens the dialog from the menu; the answer acts on it as a user would.
    void bedienen(const std::function<void(Tfreihand_form &)> &handeln)
    {
        Formskript skript{[&](QDialog &d) {
            auto *form = dynamic_cast<Tfreihand_form *>(&d);
            EXPECT_NE(form, nullptr);
            if (form) {
                QApplication::setActiveWindow(form);
                handeln(*form);
            }
            return d.result();
        }};
        ausloesen("Linienstilbearbeiten1");
        EXPECT_EQ(skript.formen(), QStringList{QStringLiteral("freihand_form")});
    }
    // Types the text into the field and leaves it for the OK button.
    static void eintippen(Tfreihand_form &form, TFSpinEdit *feld, const QString &text)
    {
        feld->setFocus();
        feld->setText(text);
        form.BitBtn1->setFocus();
    }
    static QString gespeichert(const char *schluessel)
    {
        return IniDatei(inipfadermitteln()).textlesen(sektion, QString::fromUtf8(schluessel), QStringLiteral("fehlt"));
    }
};

// Without a settings section the dialog shows the start values; a change is
// read by the getters at once, each field keeps its range (the divisor 1..30,
// never 0), and OK writes the section.
TEST_F(Freihanddialog, FelderSindDieLaufendenWerteUndOkSpeichert)
{
    bedienen([&](Tfreihand_form &f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Freihandlinien"));
        EXPECT_EQ(f.ueb_val->Value(), 10.0f);
        EXPECT_EQ(f.ueb_val2->Value(), 3.0f);
        EXPECT_EQ(f.ausl_val->Value(), 8.0f);
        EXPECT_EQ(f.faktor_val->Value(), 3.0f);
        EXPECT_TRUE(f.absolutknopf->isChecked());
        EXPECT_TRUE(f.CheckBox1->isChecked());

        f.relativknopf->click();
        EXPECT_TRUE(ueberstandartpruefen());
        eintippen(f, f.ueb_val, QStringLiteral("0"));
        EXPECT_EQ(f.ueb_val->Value(), 1.0f);
        EXPECT_EQ(ueberstandlesen(), 1.0);
        eintippen(f, f.ueb_val, QStringLiteral("250"));
        EXPECT_EQ(ueberstandlesen(), 30.0);
        eintippen(f, f.ueb_val, QStringLiteral("3*4"));
        EXPECT_EQ(ueberstandlesen(), 12.0);
        eintippen(f, f.ausl_val, QStringLiteral("25"));
        EXPECT_EQ(auslenkungenlesen(), 20.0);
        eintippen(f, f.faktor_val, QStringLiteral("7"));
        EXPECT_EQ(auslenkungsfaktorlesen(), 7.0);
        f.CheckBox1->click();
        EXPECT_EQ(freihandoptionen.freihandbeschleunigt, 0);
        EXPECT_EQ(gespeichert("Überstand relativ"), QStringLiteral("fehlt"));
        f.BitBtn1->click();
    });
    EXPECT_EQ(relativueberstandlesen(), 12.0);
    EXPECT_EQ(gespeichert("Überstand relativ"), QStringLiteral("12"));
    EXPECT_EQ(gespeichert("Überstand absolut"), QStringLiteral("3"));
    EXPECT_EQ(gespeichert("Auslenkung"), QStringLiteral("20"));
    EXPECT_EQ(gespeichert("Faktor"), QStringLiteral("7"));
    EXPECT_EQ(gespeichert("Relativer Überstand"), QStringLiteral("1"));
    EXPECT_EQ(gespeichert("Beschleunigte Bildschirmdarstellung"), QStringLiteral("0"));
}

// "A&bbrechen" and Esc put back every value the dialog was shown with and
// write nothing; a divisor of 0 that a plan brought shows as 1.
TEST_F(Freihanddialog, AbbrechenStelltZurueck)
{
    freihandoptionen.ueberstandrelativ = 0.0;
    freihandoptionen.relativ = 1;
    const TFreihandoptionen vorher = freihandoptionen;
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape);
        bedienen([&](Tfreihand_form &f) {
            EXPECT_EQ(f.ueb_val->Value(), 1.0f);
            EXPECT_TRUE(f.relativknopf->isChecked());
            f.absolutknopf->click();
            eintippen(f, f.ueb_val2, QStringLiteral("20"));
            f.CheckBox1->click();
            EXPECT_EQ(absolutueberstandlesen(), 20.0);
            EXPECT_EQ(freihandoptionen.freihandbeschleunigt, 0);
            if (escape)
                f.reject();
            else
                f.BitBtn2->click();
        });
        EXPECT_EQ(freihandoptionen.relativ, vorher.relativ);
        EXPECT_EQ(freihandoptionen.ueberstandabsolut, vorher.ueberstandabsolut);
        EXPECT_EQ(freihandoptionen.freihandbeschleunigt, vorher.freihandbeschleunigt);
        EXPECT_EQ(gespeichert("Überstand absolut"), QStringLiteral("fehlt"));
    }
}

// The dialog is created with the settings section's values; one that is no
// number or lies outside its range gives its start value.
TEST_F(Freihanddialog, ErzeugenLiestDenAbschnitt)
{
    const QString ini = inipfadermitteln();
    eintragen(ini, sektion, QStringLiteral("Überstand relativ"), QStringLiteral("14"));
    eintragen(ini, sektion, QStringLiteral("Überstand absolut"), QStringLiteral("2,5"));
    eintragen(ini, sektion, QStringLiteral("Auslenkung"), QStringLiteral("viele"));
    eintragen(ini, sektion, QStringLiteral("Faktor"), QStringLiteral("99"));
    eintragen(ini, sektion, QStringLiteral("Relativer Überstand"), QStringLiteral("1"));
    eintragen(ini, sektion, QStringLiteral("Beschleunigte Bildschirmdarstellung"), QStringLiteral("0"));
    formenzuruecksetzen();
    EXPECT_TRUE(ueberstandartpruefen());
    EXPECT_EQ(ueberstandlesen(), 14.0);
    EXPECT_EQ(absolutueberstandlesen(), 2.5);
    EXPECT_EQ(auslenkungenlesen(), 8.0);
    EXPECT_EQ(auslenkungsfaktorlesen(), 3.0);
    EXPECT_EQ(freihandoptionen.freihandbeschleunigt, 0);
    bedienen([&](Tfreihand_form &f) {
        EXPECT_TRUE(f.relativknopf->isChecked());
        EXPECT_EQ(f.ueb_val->Value(), 14.0f);
        EXPECT_FALSE(f.CheckBox1->isChecked());
        f.BitBtn2->click();
    });
}

} // namespace freihanddialog_test
