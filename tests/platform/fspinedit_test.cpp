/*
 * Drives TFSpinEdit with synthetic keys, clicks, a wheel turn and focus changes, then checks its
 * text, value, signals and the count of warning tones. Tests of plain properties use a bare
 * widget; the others build a Dialog, whose active window makes focus and the default and cancel
 * buttons work. Table cases that need a Dialog get a fresh one per pass, so neither text nor spy
 * counts carry over. The decimal separator is state outside the widget: the fixture sets it to a
 * comma before and after a test, and the tests that switch it rely on that.
 */
#include "platform/signalton.h"
#include "platform/zahlen.h"
#include "platform/steuerelemente/fspinedit.h"
#include "platform/steuerelemente/zahlfeldauswertung.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <limits>

namespace fspinedit_test {

// The spin edit with its button areas open to the test.
class Spinfeld : public TFSpinEdit
{
public:
    using TFSpinEdit::TFSpinEdit;
    using TFSpinEdit::lineEdit;
    // Asks the widget's own style where it places the part for the current size and state, so a
    // click hits the arrow whatever the style. The point is in widget coordinates, as
    // QTest::mouseClick expects.
    QPoint knopfmitte(QStyle::SubControl teil)
    {
        QStyleOptionSpinBox option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_SpinBox, &option, teil, this).center();
    }
};

// A dialog with the spin edit, a second field, an "&OK" default button and an
// "Abbrechen" cancel button, shown and active.
struct Dialog
{
    // Must stay the first member: the initialisers below take its address as parent. Being
    // destroyed last, it deletes the child widgets after the spies are gone.
    QDialog fenster;
    Spinfeld *feld = new Spinfeld(&fenster);
    QLineEdit *anderes = new QLineEdit(&fenster);
    QPushButton *ok = new QPushButton(QStringLiteral("&OK"), &fenster);
    QPushButton *abbrechen = new QPushButton(QStringLiteral("Abbrechen"), &fenster);
    // The spies attach to the pointers above, so they have to be declared after them. They count
    // from construction on.
    QSignalSpy okgeklickt{ok, &QPushButton::clicked};
    QSignalSpy abbrechengeklickt{abbrechen, &QPushButton::clicked};
    QSignalSpy schritte{feld, &TFSpinEdit::OnUpDownClick};

    Dialog()
    {
        auto *anordnung = new QVBoxLayout(&fenster);
        anordnung->addWidget(feld);
        anordnung->addWidget(anderes);
        anordnung->addWidget(ok);
        anordnung->addWidget(abbrechen);
        ok->setDefault(true);
        // This dynamic property marks the button that Escape clicks; a test below sets it to false
        // to take the button out of the choice.
        abbrechen->setProperty("Cancel", true);
        fenster.show();
        fenster.activateWindow();
        // Focus events reach a widget only in the active window, so this wait has to come before
        // setFocus. EXPECT is used because ASSERT returns from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&fenster));
        feld->setFocus();
    }
    // Ctrl with a letter as the keyboard sends it: with its control character.
    void strg(Qt::Key taste, char zeichen)
    {
        QKeyEvent druck(QEvent::KeyPress, taste, Qt::ControlModifier, QString(QLatin1Char(zeichen)));
        QApplication::sendEvent(feld, &druck);
    }
    void tippen(const char *text)
    {
        // With everything selected, the first accepted character replaces the old text. An empty
        // text therefore changes nothing, and a refused first character leaves the old text in
        // place.
        feld->lineEdit()->selectAll();
        QTest::keyClicks(feld, QString::fromLatin1(text));
    }
};

class FSpinEdit : public ::testing::Test
{
protected:
    void SetUp() override { dezimaltrennersetzen(QLatin1Char(',')); }
    // Put back here as well, so that a test which ends with the point does not pass it on to tests
    // outside this fixture.
    void TearDown() override { dezimaltrennersetzen(QLatin1Char(',')); }
    Signaltonzaehler signaltoene;
};

} // namespace fspinedit_test

using namespace fspinedit_test;

TEST_F(FSpinEdit, NeuesFeldUndGeschriebeneWerte)
{
    TFSpinEdit feld;
    // The fresh text is a bare 0; the two decimals of Precision appear once a value is written.
    EXPECT_EQ(feld.Text(), QStringLiteral("0"));
    EXPECT_EQ(feld.Value(), 0.0f);
    EXPECT_EQ(feld.Increment(), 1.0f);
    EXPECT_EQ(feld.Precision(), 2);
    EXPECT_TRUE(feld.EditorEnabled());

    struct Fall
    {
        float minimum, maximum;
        double wert;
        int stellen;
        const char *komma;
        const char *punkt;
    };
    // Limits, decimals and separator all act when the value is written: with limits 1 and 60 and
    // two decimals, 61 becomes 60,00, and 0 becomes 1,00.
    const Fall faelle[] = {
        {0, 0, 3, 2, "3,00", "3.00"},
        {1, 60, 0, 2, "1,00", "1.00"},
        {1, 60, 61, 2, "60,00", "60.00"},
        {0, 0, -1234.5, 2, "-1234,50", "-1234.50"},   // equal limits: no clamping
        {5, 5, 99, 0, "99", "99"},
        {0, 0, 2.125, 4, "2,1250", "2.1250"},
        {0, 0, 0.1, 1, "0,1", "0.1"},
        {0, 0, 1e300, 2, "3,402823E38", "3.402823E38"}, // held at the float range
        {0, 0, -1e300, 2, "-3,402823E38", "-3.402823E38"},
    };
    for (const Fall &f : faelle) {
        feld.setMinValue(f.minimum);
        feld.setMaxValue(f.maximum);
        feld.setPrecision(f.stellen);
        dezimaltrennersetzen(QLatin1Char(','));
        feld.setValue(f.wert);
        EXPECT_EQ(feld.Text(), QString::fromLatin1(f.komma)) << f.wert;
        dezimaltrennersetzen(QLatin1Char('.'));
        // Written again because the text takes the separator in force at the time of the write.
        feld.setValue(f.wert);
        EXPECT_EQ(feld.Text(), QString::fromLatin1(f.punkt)) << f.wert;
    }

    // A text without decimals shows whether the next line writes at all: a formatted 7 would read
    // 7,00. Not a number has to leave the text untouched.
    feld.setText(QStringLiteral("7"));
    feld.setValue(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(feld.Text(), QStringLiteral("7"));
}

TEST_F(FSpinEdit, WertLesenNimmtBeideTrenner)
{
    struct Fall
    {
        const char *text;
        float wert;
    };
    // MinValue 1 tells the outcomes apart: an unreadable text gives 1, an empty one 0. The -3
    // below MinValue comes back as it is, so reading does not clamp.
    const Fall faelle[] = {
        {"2,5", 2.5f}, {"2.5", 2.5f}, {"", 0.0f}, {"-3", -3.0f},
        {"abc", 1.0f},   // no number: MinValue
        {"2+3", 1.0f},   // an expression before its evaluation
        {"1e39", 1.0f},  // beyond the float range
        {"1,5.5", 1.0f}, // only the first separator is fitted
    };
    TFSpinEdit feld;
    feld.setMinValue(1);
    feld.setMaxValue(100);
    for (const Fall &f : faelle) {
        feld.setText(QString::fromLatin1(f.text));
        EXPECT_EQ(feld.Value(), f.wert) << f.text;
    }
}

TEST_F(FSpinEdit, PfeiltastenSchrittenAusserBeiAusdruecken)
{
    struct Fall
    {
        const char *text;
        Qt::Key taste;
        const char *ergebnis;
    };
    // A leading minus belongs to a number, so -2 steps to -1,00, whereas 4-1 is an expression and
    // stays. The unreadable abc counts as -10, and one step up gives -9,00.
    const Fall faelle[] = {
        {"-2", Qt::Key_Up, "-1,00"},
        {"2,5", Qt::Key_Down, "1,50"},
        {"2+3", Qt::Key_Up, "2+3"},
        {"2+3", Qt::Key_Down, "2+3"},
        {"4-1", Qt::Key_Up, "4-1"},
        {"(2)", Qt::Key_Up, "(2)"},
        {"6/2", Qt::Key_Down, "6/2"},
        {"2*2", Qt::Key_Down, "2*2"},
        {"abc", Qt::Key_Up, "-9,00"},  // no number reads as MinValue
        {"10", Qt::Key_Up, "10,00"},   // held at MaxValue
        {"10", Qt::Key_PageUp, "10"},  // only the arrows step
    };
    for (const Fall &f : faelle) {
        Dialog dialog;
        dialog.feld->setMinValue(-10);
        dialog.feld->setMaxValue(10);
        dialog.feld->setText(QString::fromLatin1(f.text));
        QTest::keyClick(dialog.feld, f.taste);
        EXPECT_EQ(dialog.feld->Text(), QString::fromLatin1(f.ergebnis)) << f.text;
        // The signal reports the arrow key, not a change of text: it also comes once for an
        // expression and for a step held at MaxValue.
        EXPECT_EQ(dialog.schritte.count(), f.taste == Qt::Key_PageUp ? 0 : 1) << f.text;
    }
    EXPECT_EQ(signaltoene.anzahl(), 0);
}

TEST_F(FSpinEdit, KnopfSchrittetRadNicht)
{
    Dialog dialog;
    // From 0 one click up gives 0,50; two clicks down then give -0,50, which also shows that a
    // field without set limits goes below zero.
    dialog.feld->setIncrement(0.5);
    QTest::mouseClick(dialog.feld, Qt::LeftButton, {}, dialog.feld->knopfmitte(QStyle::SC_SpinBoxUp));
    EXPECT_EQ(dialog.feld->Text(), QStringLiteral("0,50"));
    QTest::mouseClick(dialog.feld, Qt::LeftButton, {}, dialog.feld->knopfmitte(QStyle::SC_SpinBoxDown));
    QTest::mouseClick(dialog.feld, Qt::LeftButton, {}, dialog.feld->knopfmitte(QStyle::SC_SpinBoxDown));
    EXPECT_EQ(dialog.feld->Text(), QStringLiteral("-0,50"));
    EXPECT_EQ(dialog.schritte.count(), 3);

    // An angle of 120 is one notch of a common wheel, turned upwards. If the wheel stepped, -0,50
    // would become 0,00.
    QWheelEvent rad(QPointF(5, 5), dialog.feld->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(dialog.feld, &rad);
    EXPECT_EQ(dialog.feld->Text(), QStringLiteral("-0,50"));
}

TEST_F(FSpinEdit, SchrittUeberDenFloatBereichBleibtStehen)
{
    Dialog dialog;
    // 3,4e38 plus 1e38 is 4,4e38, above the largest float of about 3,4028e38. The step is dropped
    // and the text is not even reformatted, yet the signal is still sent.
    dialog.feld->setText(QStringLiteral("3,4e38"));
    dialog.feld->setIncrement(1e38);
    QTest::keyClick(dialog.feld, Qt::Key_Up);
    EXPECT_EQ(dialog.feld->Text(), QStringLiteral("3,4e38"));
    EXPECT_EQ(dialog.schritte.count(), 1);
}

TEST_F(FSpinEdit, TippenNurGueltigeZeichen)
{
    struct Fall
    {
        char trenner;
        const char *getippt;
        const char *ergebnis;
        int toene;
    };
    // A refused character costs one tone and leaves text and selection alone: X keeps the initial
    // 0, and 3;4 loses just the semicolon. The comma is accepted even while the point is the
    // separator.
    const Fall faelle[] = {
        {',', "x", "x", 0},
        {',', "X", "0", 1},
        {',', "sqrt(2)*1,5-.5/3", "sqrt(2)*1,5-.5/3", 0},
        {',', "1 2", "12", 1},        // no blanks
        {',', "3;4", "34", 1},
        {',', "2^3", "23", 1},
        {'.', "1,5", "1,5", 0},
    };
    for (const Fall &f : faelle) {
        dezimaltrennersetzen(QLatin1Char(f.trenner));
        // This inner counter takes the tones of its case while it lives. The fixture's counter
        // does not see them, which is why it stands at exactly 1 after the loop.
        Signaltonzaehler toene;
        Dialog dialog;
        dialog.tippen(f.getippt);
        EXPECT_EQ(dialog.feld->Text(), QString::fromLatin1(f.ergebnis)) << f.getippt;
        EXPECT_EQ(toene.anzahl(), f.toene) << f.getippt;
    }

    Dialog dialog;
    QKeyEvent umlaut(QEvent::KeyPress, Qt::Key_Adiaeresis, Qt::NoModifier, QStringLiteral("\u00e4"));
    QApplication::sendEvent(dialog.feld, &umlaut);
    EXPECT_EQ(dialog.feld->Text(), QStringLiteral("0"));
    EXPECT_EQ(signaltoene.anzahl(), 1);
}

TEST_F(FSpinEdit, OhneEditorNurSchritte)
{
    Dialog dialog;
    // Locks the typing but not the value: setValue and the arrow keys still change the text.
    dialog.feld->setEditorEnabled(false);
    dialog.feld->setValue(4);
    dialog.tippen("12");
    EXPECT_EQ(signaltoene.anzahl(), 2);
    QTest::keyClick(dialog.feld, Qt::Key_Backspace);
    EXPECT_EQ(signaltoene.anzahl(), 3);
    // Unlike Backspace, Delete is refused silently, as are the paste and the cut below, so the
    // count stays at 3.
    QTest::keyClick(dialog.feld, Qt::Key_Delete);
    QApplication::clipboard()->setText(QStringLiteral("5"));
    // Ctrl turns a letter into its place in the alphabet: V is the 22nd, hence 0x16, and X the
    // 24th, hence 0x18.
    dialog.strg(Qt::Key_V, '\x16');
    dialog.strg(Qt::Key_X, '\x18');
    EXPECT_EQ(dialog.feld->Text(), QStringLiteral("4,00"));
    EXPECT_EQ(signaltoene.anzahl(), 3);

    QTest::keyClick(dialog.feld, Qt::Key_Up);
    EXPECT_EQ(dialog.feld->Text(), QStringLiteral("5,00"));

    // Read-only and back: the editor stays locked.
    dialog.feld->setReadOnly(true);
    dialog.feld->setReadOnly(false);
    dialog.strg(Qt::Key_V, '\x16');
    EXPECT_EQ(dialog.feld->Text(), QStringLiteral("5,00"));

    dialog.feld->setEditorEnabled(true);
    dialog.feld->selectAll();
    // Gives the 5 put on the clipboard above, so the refused cut must not have replaced it. Pasted
    // text is kept as it is, without decimals.
    dialog.strg(Qt::Key_V, '\x16');
    EXPECT_EQ(dialog.feld->Text(), QStringLiteral("5"));
}

TEST_F(FSpinEdit, NurLesenPiepstBeimSchritt)
{
    Dialog dialog;
    dialog.feld->setReadOnly(true);
    QTest::keyClick(dialog.feld, Qt::Key_Up);
    QTest::mouseClick(dialog.feld, Qt::LeftButton, {}, dialog.feld->knopfmitte(QStyle::SC_SpinBoxDown));
    EXPECT_EQ(dialog.feld->Text(), QStringLiteral("0"));
    // A read-only field sounds a tone and sends no signal, the reverse of a step on an expression.
    EXPECT_EQ(dialog.schritte.count(), 0);
    EXPECT_EQ(signaltoene.anzahl(), 2);
}

TEST_F(FSpinEdit, EnterUndEscapeWirkenAufDieKnoepfeDesDialogs)
{
    {
        Dialog dialog;
        QTest::keyClick(dialog.feld, Qt::Key_Return);
        QTest::keyClick(dialog.feld, Qt::Key_Enter);
        EXPECT_EQ(dialog.okgeklickt.count(), 2);
        EXPECT_EQ(dialog.abbrechengeklickt.count(), 0);
        QTest::keyClick(dialog.feld, Qt::Key_Escape);
        EXPECT_EQ(dialog.abbrechengeklickt.count(), 1);
        EXPECT_TRUE(dialog.fenster.isVisible()); // the key went to the buttons, not the dialog
    }
    {
        // A button box's reject button is a cancel button too; its OK is not clicked
        // unless it is the default.
        Dialog dialog;
        auto *leiste = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog.fenster);
        dialog.fenster.layout()->addWidget(leiste);
        // Leaves the box's Cancel as the one cancel button, so the spies show which button Escape
        // reached.
        dialog.abbrechen->setProperty("Cancel", false);
        QSignalSpy verworfen(leiste, &QDialogButtonBox::rejected);
        QTest::keyClick(dialog.feld, Qt::Key_Escape);
        EXPECT_EQ(verworfen.count(), 1);
        EXPECT_EQ(dialog.abbrechengeklickt.count(), 0);
    }
    {
        // In the text editor Enter is refused like an invalid character.
        Dialog dialog;
        // The window's object name alone switches the behaviour; ok is still the default button
        // and yet gets no click.
        dialog.fenster.setObjectName(QStringLiteral("fTextEditor"));
        QTest::keyClick(dialog.feld, Qt::Key_Return);
        EXPECT_EQ(dialog.okgeklickt.count(), 0);
        // The counter runs through all three blocks, so this 1 also shows that the keys in the
        // first two made no tone.
        EXPECT_EQ(signaltoene.anzahl(), 1);
        EXPECT_EQ(dialog.feld->Text(), QStringLiteral("0"));
    }
}

TEST_F(FSpinEdit, VerlassenBegrenztNurWasAusserhalbLiegt)
{
    struct Fall
    {
        const char *getippt;
        const char *ergebnis;
    };
    // What counts is the value read, not the form of the text: 2.5 keeps its point under a comma
    // separator, while the empty field reads as 0, lies below 1 and becomes 1,00.
    const Fall faelle[] = {
        {"2.5", "2.5"},   // inside: kept as typed
        {"70", "60,00"},
        {"0", "1,00"},
        {"", "1,00"},     // empty reads as 0
        {"abc", "abc"},   // reads as MinValue: inside
        {"2+3", "2+3"},   // the dialog's own handler evaluates it
    };
    for (const Fall &f : faelle) {
        Dialog dialog;
        dialog.feld->setMinValue(1);
        dialog.feld->setMaxValue(60);
        QSignalSpy verlassen(dialog.feld, &TFSpinEdit::OnExit);
        dialog.tippen(f.getippt);
        // Typing an empty text only selects the old one; Backspace then removes it.
        if (!*f.getippt)
            QTest::keyClick(dialog.feld, Qt::Key_Backspace);
        QTest::keyClick(dialog.feld, Qt::Key_Tab);
        EXPECT_TRUE(dialog.anderes->hasFocus()) << f.getippt;
        EXPECT_EQ(dialog.feld->Text(), QString::fromLatin1(f.ergebnis)) << f.getippt;
        EXPECT_EQ(verlassen.count(), 1) << f.getippt;
    }
}

TEST_F(FSpinEdit, DialogWertetBeimVerlassenAus)
{
    Dialog dialog;
    // The handler runs on leaving and turns the expression into its value, here 1,5+2 into 3,50.
    // The field as context object ends the connection when it is destroyed.
    QObject::connect(dialog.feld, &TFSpinEdit::OnExit, dialog.feld,
                     [&dialog] { spinfeldauswerten(dialog.feld, 0, 100); });
    dialog.tippen("1,5+2");
    // In an active window setFocus sends the focus events at once, so the handler has run before
    // the next line reads the text.
    dialog.anderes->setFocus();
    EXPECT_EQ(dialog.feld->Text(), QStringLiteral("3,50"));
    EXPECT_TRUE(dialog.anderes->hasFocus());

    // A text that is no number takes the focus back.
    dialog.feld->setFocus();
    dialog.tippen("-");
    dialog.anderes->setFocus();
    EXPECT_EQ(dialog.feld->Text(), QStringLiteral("0,00"));
    EXPECT_TRUE(dialog.feld->hasFocus());
}

TEST_F(FSpinEdit, WechselInEinAnderesFensterVerlaesstDasFeldNicht)
{
    Dialog dialog;
    dialog.feld->setMinValue(1);
    dialog.feld->setMaxValue(60);
    QSignalSpy verlassen(dialog.feld, &TFSpinEdit::OnExit);
    // 70 lies above MaxValue, so leaving the field would turn it into 60,00; the unchanged text
    // shows that no leaving took place.
    dialog.tippen("70");
    QWidget anderesfenster;
    anderesfenster.show();
    anderesfenster.activateWindow();
    // ASSERT, because without a real change of window the two checks below would pass without
    // testing anything.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&anderesfenster));
    EXPECT_EQ(verlassen.count(), 0);
    EXPECT_EQ(dialog.feld->Text(), QStringLiteral("70"));
}

TEST_F(FSpinEdit, BetretenWaehltAllesAus)
{
    for (const bool auswaehlen : {true, false}) {
        Dialog dialog;
        dialog.feld->setAutoSelect(auswaehlen);
        dialog.feld->setText(QStringLiteral("12,5"));
        // The field already has the focus from the Dialog's constructor, so it must lose it first
        // for the next line to count as entering.
        dialog.anderes->setFocus();
        dialog.feld->setFocus();
        ASSERT_TRUE(dialog.feld->hasFocus());
        EXPECT_EQ(dialog.feld->lineEdit()->selectedText(),
                  auswaehlen ? QStringLiteral("12,5") : QString());
    }
}
