// The dialog "Als Bild oder fürs Web speichern" on the real main window:
// size presets (the "320*200" preset gives 320 x 240), the free size held
// to 100..4800, the sheet at a resolution with its memory colours, the lists
// per format, the preview's size texts, OK storing the settings and saving
// the file, and "A&bbrechen" leaving the settings alone.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "files/formhilfen.h"
#include "files/pfadeinstellungen.h"
#include "gemeinsam/zeichnungsbau.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/undo.h"
#include "platform/dateiwahl.h"
#include "platform/formlauf.h"
#include "platform/meldung.h"
#include "platform/steuerelemente/fspinedit.h"
#include "shell/austausch/bildausgabe.h"
#include "shell/austausch/bildspeichern.h"
#include "shell/fenster/fenster.h"
#include "startumgebung.h"

namespace bildspeichern_test {

// Drives the image export dialog inside the shared main window by clicking its controls and
// reading back its labels, lists and images. SetUp draws one line on a 210 x 297 sheet and fetches
// the dialog from the window, and the tests that use it call FormShow before touching a control.
// Choices travel from the controls into the preview images and the shared bildausgabe state, and
// OK also writes them to the stored settings and a file. The last test leaves that dialog alone
// and checks just the way in from the menu.
class Bildspeichern : public Gemeinsamesfenster
{
protected:
    QTemporaryDir ziel;
    // Borrowed from the window, which hands it out through bedarfsformular; the tests never delete
    // it.
    TBilddialog *dialog = nullptr;

    void SetUp() override
    {
        Gemeinsamesfenster::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
        // missing folder or a null dialog.
        ASSERT_TRUE(ziel.isValid());
        leerezeichnungzeigen();
        ohnezeichenhilfen();
        undoschrittanlegen();
        Zeichnungsbau::linie({10, 10}, {150, 90}, 0x0000FF);
        // The sheet test derives its pixel counts from these two millimetre values; changing them
        // changes its expected numbers.
        global.blattbreite = 210;
        global.blatthoehe = 297;
        ASSERT_TRUE(fenster->formularbereitstellen(QStringLiteral("bilddialog")));
        dialog = dynamic_cast<TBilddialog *>(fenster->bedarfsformular());
        ASSERT_NE(dialog, nullptr);
        // Set before FormShow runs; a dialog fetched later in a test needs it again.
        dialog->imfenster = true;
    }
};

TEST_F(Bildspeichern, VorgabenUndFreieGroesse)
{
    dialog->FormShow();
    // The default preset "1024*768".
    EXPECT_TRUE(dialog->RadioButton[4]->isChecked());
    EXPECT_EQ(dialog->original.size(), QSize(1024, 768));
    // Three bytes per pixel: 1024 * 768 * 3 = 2359296 bytes, divided by 1024 gives 2304.
    EXPECT_EQ(dialog->Label3->text(), QStringLiteral("2304 KByte"));
    EXPECT_FALSE(dialog->edit2->isEnabled());

    struct Fall
    {
        int vorgabe;
        QSize groesse;
    };
    // The button index does not follow the size, so each case names its own pair. The 1600 x 1200
    // case has to stay last because the size text after the loop belongs to it: 1600 * 1200 * 3 /
    // 1024 = 5625.
    for (const Fall &fall : {Fall{10, {320, 240}}, Fall{2, {640, 480}}, Fall{7, {1600, 1200}}}) {
        dialog->RadioButton[fall.vorgabe]->click();
        EXPECT_EQ(dialog->original.size(), fall.groesse) << fall.vorgabe;
        EXPECT_FALSE(dialog->gespeichert.isNull());
    }
    EXPECT_EQ(dialog->Label3->text(), QStringLiteral("5625 KByte"));

    dialog->RadioButton[14]->click();
    EXPECT_TRUE(dialog->edit2->isEnabled());
    dialog->edit2->setText(QStringLiteral("6000"));
    dialog->edit3->setText(QStringLiteral("50"));
    // One exit call takes over both fields: 6000 is cut to 4800 and 50 is raised to 100, in the
    // fields as well as in the image size.
    dialog->edit2Exit();
    EXPECT_EQ(dialog->edit2->Text(), QStringLiteral("4800"));
    EXPECT_EQ(dialog->edit3->Text(), QStringLiteral("100"));
    EXPECT_EQ(bildausgabe.bildexportbreite, 4800);
    EXPECT_EQ(dialog->original.size(), QSize(4800, 100));

    // An expression is evaluated; a text that is no number is named and
    // changes nothing.
    dialog->edit3->setText(QStringLiteral("200*2"));
    dialog->edit2Exit();
    EXPECT_EQ(bildausgabe.bildexporthoehe, 400);
    // Created just before the bad input, so the list compared below holds the message from that
    // input alone.
    Meldungsskript meldungen;
    dialog->edit2->setText(QStringLiteral("breit"));
    dialog->edit2Exit();
    EXPECT_EQ(meldungen.texte(), QStringList{QStringLiteral("'breit' ist kein gültiger Gleitkommawert")});
    EXPECT_EQ(bildausgabe.bildexportbreite, 4800);
    // The height is still the 400 from the expression, which shows that the rejected width
    // disturbed neither value.
    EXPECT_EQ(dialog->original.size(), QSize(4800, 400));
}

TEST_F(Bildspeichern, BlattMitAufloesung)
{
    dialog->FormShow();
    dialog->CheckBox1->click();
    // isHidden reads the widget's own hidden state, so the check holds whether or not the dialog
    // itself is on screen.
    EXPECT_TRUE(dialog->GroupBox1->isHidden());
    EXPECT_FALSE(dialog->RadioGroup1->isHidden());
    struct Fall
    {
        int index;
        const char *breite, *hoehe, *farbe;
    };
    // Pixels are millimetres / 25.4 * dots per inch, rounded: at 75 dpi 210 mm gives 620.08 and
    // 297 mm gives 876.97, at 300 dpi 2480.3 and 3507.9. At three bytes per pixel that is about
    // 1.6 against 26 million bytes, and the label colour changes with it.
    for (const Fall &fall : {Fall{0, "620", "877", "black"}, Fall{4, "2480", "3508", "rgb(255,128,0)"}}) {
        dialog->RadioGroup1->itemindexsetzen(fall.index);
        EXPECT_EQ(dialog->Label5->text(), QString::fromLatin1(fall.breite));
        EXPECT_EQ(dialog->Label6->text(), QString::fromLatin1(fall.hoehe));
        EXPECT_TRUE(dialog->Label5->styleSheet().contains(QString::fromLatin1(fall.farbe)));
    }
    EXPECT_EQ(dialog->original.size(), QSize(2480, 3508));
}

TEST_F(Bildspeichern, ListenJeFormat)
{
    dialog->FormShow();
    // Collects the entries in display order, so the comparisons below check the order as well as
    // the texts.
    const auto eintraege = [](QComboBox *box) {
        QStringList l;
        for (int i = 0; i < box->count(); ++i)
            l << box->itemText(i);
        return l;
    };
    dialog->ComboBox1->setCurrentIndex(3); // PNG
    EXPECT_EQ(eintraege(dialog->ComboBox2), QStringList{QStringLiteral("Truecolor")});
    EXPECT_EQ(eintraege(dialog->ComboBox3),
              (QStringList{QStringLiteral("Niedrig"), QStringLiteral("Mittel"), QStringLiteral("Hoch")}));
    EXPECT_FALSE(dialog->CheckBox2->isHidden());
    EXPECT_EQ(dialog->GroupBox3->title(), QStringLiteral("Kompression"));

    dialog->ComboBox1->setCurrentIndex(0); // BMP
    EXPECT_TRUE(dialog->CheckBox2->isHidden());
    EXPECT_FALSE(dialog->ComboBox3->isEnabled());
    EXPECT_EQ(dialog->ComboBox2->count(), 4);
    EXPECT_EQ(dialog->GroupBox3->title(), QStringLiteral("Kompression"));

    dialog->ComboBox1->setCurrentIndex(2); // JPG
    EXPECT_EQ(eintraege(dialog->ComboBox2), (QStringList{QStringLiteral("Truecolor"), QStringLiteral("Graustufen")}));
    EXPECT_EQ(dialog->ComboBox3->count(), 5);
    dialog->ComboBox1->setCurrentIndex(1); // GIF
    EXPECT_EQ(eintraege(dialog->ComboBox2), QStringList{QStringLiteral("256 Farben")});
    // With a single colour depth there is nothing to choose, so the box is locked.
    EXPECT_FALSE(dialog->ComboBox2->isEnabled());
    // The GIF preview came back from the encoder.
    EXPECT_EQ(dialog->gespeichert.size(), dialog->original.size());
}

TEST_F(Bildspeichern, OkSpeichertEinstellungenUndDatei)
{
    dialog->FormShow();
    dialog->RadioButton[2]->click();
    dialog->ComboBox1->setCurrentIndex(2);
    dialog->ComboBox3->setCurrentIndex(3); // "Hoch": quality 60
    // Given without an extension; the dialog has to add ".jpg" itself, as the check on the written
    // file expects.
    const QString name = ziel.filePath(QStringLiteral("bild"));
    {
        // Both scripts must exist before the click, because the file question is asked and
        // answered while the click is being handled. The block ends them before the second dialog
        // is opened.
        Meldungsskript meldungen;
        Dateiwahlskript dateien({{name}});
        dialog->Button1->click();
        ASSERT_EQ(dateien.anfragen().size(), 1u);
        EXPECT_EQ(dateien.anfragen().front().filter, QStringLiteral("JPEG (*.jpg)|*.jpg"));
        EXPECT_TRUE(meldungen.texte().isEmpty());
    }
    // Reading the file back proves that it exists and decodes; a missing or broken file would give
    // a null image with an empty size.
    EXPECT_EQ(QImage(name + QStringLiteral(".jpg")).size(), QSize(640, 480));
    tbildexport gespeichert;
    // Loads the settings from where OK stored them, while the bildausgabe check below looks at the
    // state in memory.
    ASSERT_TRUE(bildexportladen(gespeichert));
    EXPECT_EQ(gespeichert.aufloesung, 2);
    EXPECT_EQ(gespeichert.format, 2);
    EXPECT_EQ(gespeichert.qualitaet, 3);
    EXPECT_EQ(bildausgabe.qualitaetsindex, 3);

    // A new dialog starts from the stored state; "A&bbrechen" keeps it.
    ASSERT_TRUE(fenster->formularbereitstellen(QStringLiteral("bilddialog")));
    // From here on the test works with this pointer and no longer touches the first dialog.
    auto *neu = dynamic_cast<TBilddialog *>(fenster->bedarfsformular());
    ASSERT_NE(neu, nullptr);
    neu->imfenster = true;
    neu->FormShow();
    EXPECT_TRUE(neu->RadioButton[2]->isChecked());
    EXPECT_EQ(neu->ComboBox1->currentIndex(), 2);
    EXPECT_EQ(neu->ComboBox3->currentIndex(), 3);
    // Moves the format away from the stored 2, so a cancel that saved anyway would show up as a
    // difference in the comparison below.
    neu->ComboBox1->setCurrentIndex(0);
    neu->Button2->click();
    tbildexport danach;
    ASSERT_TRUE(bildexportladen(danach));
    EXPECT_EQ(danach, gespeichert);
}

TEST_F(Bildspeichern, MenueOeffnetDenDialog)
{
    // The script has to be in place before the menu entry fires: it answers the form with result 2
    // and records the name of the form that was asked for.
    Formskript formen({Formskript::ergebnis(2)});
    ausloesen("AlsBildSpeichern1");
    EXPECT_EQ(formen.formen(), QStringList{QStringLiteral("bilddialog")});
}

} // namespace bildspeichern_test
