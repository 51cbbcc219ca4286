// "Erweiterte Druckeinstellungen": the controls follow the print method, OK
// stores every value in section "Drucken", Cancel stores nothing.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "files/einstellungsdatei.h"
#include "files/formhilfen.h"
#include "files/speicherung.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "platform/inidatei.h"
#include "render/bildaufbau.h"
#include "shell/druck/druckeinstellungen.h"
#include "startumgebung.h"

namespace druckeinstellungen_test {

// Each test gets the real dialog through the main window and works it as a user would. It first
// sets the stored values, then calls FormShow to carry them into the controls. After that it
// clicks buttons and compares the globals and the ini file with what was clicked.
class Druckeinstellungen : public Gemeinsamesfenster
{
protected:
    TDruckeinstellungen *dialog = nullptr;

    void SetUp() override
    {
        // The base class must run first, since fenster is used in the next step.
        Gemeinsamesfenster::SetUp();
        ASSERT_TRUE(fenster->formularbereitstellen(QStringLiteral("Druckeinstellungen")));
        // The cast gives null if the window provides some other form; the failed assertion then
        // keeps the test body from running on a null pointer.
        dialog = dynamic_cast<TDruckeinstellungen *>(fenster->bedarfsformular());
        ASSERT_NE(dialog, nullptr);
    }
    // Opened anew from the current path on each call, so a test calls it after the closing button.
    static IniDatei ini() { return IniDatei(inipfadermitteln()); }
    // isHidden looks at the widget's own state; isVisible would also be false while a parent is
    // not shown.
    static bool sichtbar(const QWidget *w) { return !w->isHidden(); }
};

TEST_F(Druckeinstellungen, DruckmethodeZeigtIhreSteuerelemente)
{
    speicherwerte.druckmethode = 2;
    dialog->FormShow();
    EXPECT_TRUE(sichtbar(dialog->Panel2));
    EXPECT_TRUE(sichtbar(dialog->CheckBox2));
    EXPECT_FALSE(sichtbar(dialog->Panel1));
    struct Fall { int methode; bool panel1, panel2; };
    // The dialog starts on method 2, so the first click, on 0, is a real change and has to hide
    // both Panel2 and CheckBox2.
    for (const Fall f : {Fall{0, false, false}, Fall{1, true, false}, Fall{2, false, true}}) {
        dialog->RadioGroup1->knopf(f.methode)->click();
        EXPECT_EQ(sichtbar(dialog->Panel1), f.panel1) << f.methode;
        EXPECT_EQ(sichtbar(dialog->Panel2), f.panel2) << f.methode;
        EXPECT_EQ(sichtbar(dialog->CheckBox2), f.panel2) << f.methode;
    }
}

TEST_F(Druckeinstellungen, OkSpeichertAlleWerte)
{
    // Both start at 1, so the zeros expected below can only come from the dialog.
    speicherwerte.stretch0 = 1;
    speicherwerte.stretch1 = 1;
    dialog->FormShow();
    dialog->RadioGroup1->knopf(2)->click();
    dialog->RadioGroup2->knopf(2)->click();
    dialog->CheckBox3->setChecked(false);
    dialog->CheckBox1->setChecked(true);
    dialog->CheckBox4->setChecked(true);
    dialog->CheckBox2->click();
    dialog->Button1->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);

    EXPECT_EQ(speicherwerte.druckmethode, 2);
    EXPECT_EQ(speicherwerte.segmentgroesse, 2);
    EXPECT_EQ(speicherwerte.stretch0, 0);
    EXPECT_EQ(speicherwerte.stretch1, 0);
    EXPECT_EQ(bildaufbau.texturgrenze, 0);
    EXPECT_EQ(darstellbarkeit.keinehilfslinien, 1);
    EXPECT_EQ(darstellbarkeit.keinemarker, 1);
    EXPECT_EQ(speicherwerte.pdfoptimieren, 1);

    const IniDatei datei = ini();
    const QString d = QStringLiteral("Drucken");
    // Every default passed here is the opposite of the expected value or -1, so a key that was not
    // written fails the test.
    EXPECT_EQ(datei.ganzzahllesen(d, QStringLiteral("Funktion"), -1), 2);
    EXPECT_EQ(datei.ganzzahllesen(d, QStringLiteral("Segmente"), -1), 2);
    EXPECT_FALSE(datei.schalterlesen(d, QStringLiteral("Stretch0"), true));
    EXPECT_FALSE(datei.schalterlesen(d, QStringLiteral("stretch1"), true));
    EXPECT_FALSE(datei.schalterlesen(d, QStringLiteral("Texturgrenze"), true));
    EXPECT_TRUE(datei.schalterlesen(d, QStringLiteral("Keine Hilfslinien"), false));
    EXPECT_TRUE(datei.schalterlesen(d, QStringLiteral("Keine Marker"), false));
    EXPECT_TRUE(datei.schalterlesen(d, QStringLiteral("PDFoptimieren"), false));

    // The texture limit stored off is shown off the next time.
    bildaufbau.texturgrenze = 1;
    // Memory says 1 and the file says off; loading has to win before FormShow fills the box.
    tspeicheroptionendaten daten;
    ASSERT_TRUE(speicheroptionenladen(daten));
    dialog->FormShow();
    EXPECT_FALSE(dialog->CheckBox3->isChecked());
}

TEST_F(Druckeinstellungen, AbbrechenSpeichertNichts)
{
    dialog->FormShow();
    dialog->RadioGroup1->knopf(2)->click();
    dialog->RadioGroup2->knopf(0)->click();
    dialog->CheckBox1->setChecked(true);
    dialog->CheckBox2->click(); // takes effect at once
    dialog->Button2->click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(speicherwerte.druckmethode, 0);
    EXPECT_EQ(speicherwerte.segmentgroesse, 1);
    EXPECT_EQ(darstellbarkeit.keinehilfslinien, 0);
    // The one value that survives Cancel, because CheckBox2 writes it on the click; the missing
    // section shows that it is not in the file either.
    EXPECT_EQ(speicherwerte.pdfoptimieren, 1);
    EXPECT_FALSE(ini().sektionvorhanden(QStringLiteral("Drucken")));
}

TEST_F(Druckeinstellungen, SegmentwertDreiWirdAlsEinsGezeigt)
{
    // Loading accepts the 3, and FormShow has to map it onto the middle item.
    eintragen(inipfadermitteln(), QStringLiteral("Drucken"), QStringLiteral("Segmente"), QStringLiteral("3"));
    tspeicheroptionendaten daten;
    ASSERT_TRUE(speicheroptionenladen(daten));
    dialog->FormShow();
    EXPECT_EQ(dialog->RadioGroup2->itemindex(), 1);
    EXPECT_EQ(dialog->RadioGroup2->knopf(1)->text(), QStringLiteral("64 MByte"));
}

} // namespace druckeinstellungen_test
