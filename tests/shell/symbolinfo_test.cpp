// The dialog "Symbolinformationen" driven through its controls: mask editing
// and storing, refused names and failed writes with their messages, closing
// refused while a mask is edited, the web buttons and help; and the same
// handlers driven without showing the form, as the macro commands do.
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "gemeinsam/zustandstest.h"
#include "kernel/speicher/global.h"
#include "platform/hilfe.h"
#include "platform/inidatei.h"
#include "platform/meldung.h"
#include "platform/webadresse.h"
#include "shell/objektinfo/symbolinfo.h"

namespace symbolinfo_test {

// Runs the symbol information dialog against real ini files in a temporary folder, so a test
// compares what the controls show with what ends up on disk. The fixture points the globals at
// that folder and at a symbol path before it builds the dialog. Masks are stored as
// "MASK_<name>.ini" with captions l1, l2 and so on, while a symbol's values e1, e2 and its mask
// name go into an ini file named after the symbol file. Some tests click the visible form; others
// call its handlers directly, and then FormShow has to come first because it loads the fields.
class Symbolinfodialog : public Zustandstest
{
protected:
    // Each test gets its own folder, which Qt deletes along with the fixture, so no mask or symbol
    // file carries over into the next test.
    QTemporaryDir wurzel;
    QString ordner;
    std::unique_ptr<TSymbolinfo> d;

    void SetUp() override
    {
        Zustandstest::SetUp();
        ASSERT_TRUE(wurzel.isValid());
        // The trailing slash matters: the helpers below append the file name directly to this
        // text.
        ordner = wurzel.path() + QStringLiteral("/Symbolinformationen/");
        ASSERT_TRUE(QDir().mkpath(ordner));
        global.symbolinfopfad = ordner;
        global.symbolinfodatei = QStringLiteral("C:\\Symbole\\Tisch.ZES");
        d = std::make_unique<TSymbolinfo>();
    }
    void TearDown() override
    {
        // The dialog is destroyed before the base class tears down; left to the member's
        // destructor, it would outlive that step.
        d.reset();
        Zustandstest::TearDown();
    }
    QString wert(const QString &datei, const QString &sektion, const char *schluessel) const
    {
        // The fallback "<fehlt>" keeps a missing key apart from one stored with an empty text,
        // which reads back as an empty string.
        return IniDatei(ordner + datei).textlesen(sektion, QString::fromLatin1(schluessel), QStringLiteral("<fehlt>"));
    }
    void maskeablegen(const QString &name, const QString &l1)
    {
        // Only caption l1 is written, so a mask made here has no entries for the other captions.
        IniDatei maske(ordner + QStringLiteral("MASK_") + name + QStringLiteral(".ini"));
        maske.textschreiben(QStringLiteral("Eingabemaske"), QStringLiteral("l1"), l1);
        ASSERT_TRUE(maske.speichern());
    }
};

TEST_F(Symbolinfodialog, ZeigenFuelltAusDerDatei)
{
    maskeablegen(QStringLiteral("Fenster"), QStringLiteral("Breite"));
    d->show();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Symbolinformationen"));
    EXPECT_EQ(d->Panel1->text(), QStringLiteral("C:\\Symbole\\Tisch.ZES"));
    EXPECT_EQ(d->Label[1]->text(), QStringLiteral("Bezeichnung"));
    EXPECT_EQ(d->ComboBox3->count(), 1);
    EXPECT_EQ(d->ComboBox3->currentIndex(), -1); // "Standard" is not among the masks
    // With no mask selected, fields 1 to 5 are shown and 6 to 10 stay hidden; the caption editors
    // and web buttons are hidden for all ten.
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(d->Edit[n]->isVisible(), n <= 5) << n;
        EXPECT_FALSE(d->Editor[n]->isVisible()) << n;
        EXPECT_FALSE(d->SpeedButton[n]->isVisible()) << n;
    }
    EXPECT_FALSE(d->Button5->isVisible());
    EXPECT_FALSE(d->Edit21->isVisible());
}

TEST_F(Symbolinfodialog, MaskeAnpassenUndSpeichernUeberDieKnoepfe)
{
    d->show();
    QTest::mouseClick(d->Button3, Qt::LeftButton);
    EXPECT_FALSE(d->Button1->isEnabled());
    EXPECT_FALSE(d->Button2->isEnabled());
    EXPECT_FALSE(d->Button3->isVisible());
    EXPECT_TRUE(d->Button5->isVisible());
    EXPECT_FALSE(d->Button5->isEnabled()); // no mask selected: no name yet
    EXPECT_TRUE(d->Edit21->isVisible());
    EXPECT_EQ(d->Editor[2]->text(), QStringLiteral("Beschreibung"));

    // Closing is refused while a mask is edited, by Escape and by the close box.
    QTest::keyClick(d.get(), Qt::Key_Escape);
    EXPECT_TRUE(d->isVisible());
    d->close();
    EXPECT_TRUE(d->isVisible());

    // The fields follow the captions while they are being typed: emptying caption 2 hides a field
    // that was visible, and filling caption 7 reveals one that was hidden at the start.
    d->Editor[2]->clear();
    EXPECT_FALSE(d->Edit[2]->isVisible());
    d->Editor[7]->setText(QStringLiteral("Hersteller"));
    EXPECT_TRUE(d->Edit[7]->isVisible());
    d->Edit21->setText(QStringLiteral("Büro"));
    EXPECT_TRUE(d->Button5->isEnabled());
    QTest::mouseClick(d->Button5, Qt::LeftButton);

    EXPECT_TRUE(d->Button1->isEnabled());
    EXPECT_FALSE(d->Button5->isVisible());
    EXPECT_TRUE(d->Label[7]->isVisible());
    EXPECT_EQ(d->Label[7]->text(), QStringLiteral("Hersteller"));
    EXPECT_EQ(d->ComboBox3->currentText(), QStringLiteral("Büro"));
    EXPECT_EQ(wert(QStringLiteral("MASK_Büro.ini"), QStringLiteral("Eingabemaske"), "l7"), QStringLiteral("Hersteller"));
    // The cleared caption is stored as an empty entry; had the key been left out, the result would
    // be "<fehlt>".
    EXPECT_EQ(wert(QStringLiteral("MASK_Büro.ini"), QStringLiteral("Eingabemaske"), "l2"), QString());

    d->Edit[7]->setText(QStringLiteral("Acme"));
    QTest::mouseClick(d->Button1, Qt::LeftButton);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_FALSE(d->isVisible());
    // Only the last part of the Windows path names the file and its section:
    // "C:\Symbole\Tisch.ZES" becomes "Tisch.ZES.ini" with section "Tisch.ZES". Field 7 is stored
    // there as e7, matching caption l7 of the mask.
    EXPECT_EQ(wert(QStringLiteral("Tisch.ZES.ini"), QStringLiteral("Tisch.ZES"), "e7"), QStringLiteral("Acme"));
    EXPECT_EQ(wert(QStringLiteral("Tisch.ZES.ini"), QStringLiteral("Tisch.ZES"), "Mask"), QStringLiteral("Büro"));
}

TEST_F(Symbolinfodialog, FehlerWerdenGemeldetUndNichtsGehtVerloren)
{
    Meldungsskript meldungen;
    d->show();
    d->Button3Click();
    d->Edit21->setText(QStringLiteral("../../etc/Maske"));
    d->Button5Click();
    ASSERT_EQ(meldungen.meldungen().size(), 1u);
    EXPECT_TRUE(meldungen.texte()[0].contains(QStringLiteral("nicht zulässig")));
    EXPECT_TRUE(d->Edit21->isVisible()); // still editing: the name can be corrected
    // Neither the information folder nor the one above it may hold a file after the refusal. The
    // second check counts files only, so the information folder itself does not disturb it.
    EXPECT_EQ(QDir(ordner).entryList(QDir::Files), QStringList());
    EXPECT_EQ(QDir(wurzel.path()).entryList(QDir::Files), QStringList());

    d->Edit21->setText(QStringLiteral("Gut"));
    d->Button5Click();
    // The count is still 1, so the corrected name was accepted without another message.
    EXPECT_EQ(meldungen.meldungen().size(), 1u);

    // The information file cannot be written: the message, and the dialog stays open.
    ASSERT_TRUE(QDir().mkpath(ordner + QStringLiteral("Tisch.ZES.ini")));
    d->Edit[1]->setText(QStringLiteral("wichtig"));
    d->Button1Click();
    ASSERT_EQ(meldungen.meldungen().size(), 2u);
    EXPECT_EQ(meldungen.texte()[1],
              QStringLiteral("Die Symbolinformationen zu \"C:\\Symbole\\Tisch.ZES\" konnten nicht gespeichert werden."));
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->Edit[1]->text(), QStringLiteral("wichtig"));
}

TEST_F(Symbolinfodialog, WebknopfUndHilfe)
{
    Webadressenaufzeichnung adressen;
    d->show();
    // The scheme is recognised in capitals too, and the address is handed on exactly as typed.
    d->Edit[3]->setText(QStringLiteral("HTTPS://example.org/stuhl"));
    EXPECT_TRUE(d->SpeedButton[3]->isVisible());
    EXPECT_EQ(d->SpeedButton[3]->toolTip(), QStringLiteral("Webseite aufrufen"));
    QTest::mouseClick(d->SpeedButton[3], Qt::LeftButton);
    EXPECT_EQ(adressen.adressen(), QStringList({"HTTPS://example.org/stuhl"}));
    d->Edit[3]->setText(QStringLiteral("Katalog S. 4"));
    EXPECT_FALSE(d->SpeedButton[3]->isVisible());

    Hilfeaufzeichnung hilfe;
    QTest::mouseClick(d->Button4, Qt::LeftButton);
    EXPECT_EQ(hilfe.nummern(), std::vector<int>({10501}));
}

TEST_F(Symbolinfodialog, MakroBefehleOhneAnzeige)
{
    // Create a mask: show handler, mask editing, captions and name, store.
    ASSERT_TRUE(d->FormShow());
    d->Button3Click();
    // Empties all ten captions first, so that none of the preset ones ends up in the new mask
    // beside the two set below.
    for (int n = 1; n <= 10; ++n)
        d->Editor[n]->clear();
    d->Editor[1]->setText(QStringLiteral("Leistung"));
    d->Editor[2]->setText(QStringLiteral("Sockel"));
    d->Edit21->setText(QStringLiteral("Leuchte"));
    d->Button5Click();
    EXPECT_EQ(wert(QStringLiteral("MASK_Leuchte.ini"), QStringLiteral("Eingabemaske"), "l2"), QStringLiteral("Sockel"));
    EXPECT_GE(d->ComboBox3->findText(QStringLiteral("Leuchte")), 0);

    // Assign it to a symbol file without touching the symbol's values.
    {
        IniDatei info(ordner + QStringLiteral("Lampe.ZES.ini"));
        info.textschreiben(QStringLiteral("Lampe.ZES"), QStringLiteral("e1"), QStringLiteral("60 W"));
        ASSERT_TRUE(info.speichern());
    }
    ASSERT_TRUE(d->FormShow());
    // The lookup ignores case, so "leuchte" finds the mask stored as "Leuchte". Setting the index
    // from code does not emit the combo box's activated signal, so the change handler is called by
    // hand.
    d->ComboBox3->setCurrentIndex(d->ComboBox3->findText(QStringLiteral("leuchte"), Qt::MatchFixedString));
    d->ComboBox3Change();
    // The symbol is switched after FormShow, so the fields still hold what was loaded for
    // Tisch.ZES. With nurmaskeschreiben set, Button1Click writes the captions and the mask name to
    // Lampe.ZES.ini but leaves its e1 at "60 W".
    global.symbolinfodatei = QStringLiteral("/daten/Lampe.ZES");
    global.nurmaskeschreiben = 1;
    d->Button1Click();
    // Has to be reset before the next Button1Click, which is expected to store the value e2.
    global.nurmaskeschreiben = 0;
    EXPECT_FALSE(d->isVisible());
    const QString datei = QStringLiteral("Lampe.ZES.ini"), sektion = QStringLiteral("Lampe.ZES");
    EXPECT_EQ(wert(datei, sektion, "l1"), QStringLiteral("Leistung"));
    EXPECT_EQ(wert(datei, sektion, "e1"), QStringLiteral("60 W"));
    EXPECT_EQ(wert(datei, sektion, "Mask"), QStringLiteral("Leuchte"));

    // Set and read one field by its caption.
    ASSERT_TRUE(d->FormShow());
    EXPECT_EQ(d->Edit[1]->text(), QStringLiteral("60 W"));
    d->Edit[2]->setText(QStringLiteral("E27"));
    d->Button1Click();
    EXPECT_EQ(wert(datei, sektion, "e2"), QStringLiteral("E27"));

    // Without a folder the show handler fails with a message.
    Meldungsskript meldungen;
    global.symbolinfopfad.clear();
    EXPECT_FALSE(d->FormShow());
    EXPECT_EQ(meldungen.meldungen().size(), 1u);
}

} // namespace symbolinfo_test
