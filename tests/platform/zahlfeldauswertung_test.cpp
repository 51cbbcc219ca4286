/*
 * Checks what a number field shows once its text has been evaluated and held to a range, for line
 * edits, editable combo boxes and TFSpinEdit. In the table tests each row sets the separator,
 * builds a new Formular, enters the text, calls the routine and then compares the shown text and
 * the focus. eingabefeldauswerten and spinfeldauswerten calculate expressions, zahlfeldbegrenzen
 * only reads a plain number. The separator is shared by the whole process, so the fixture puts the
 * comma back after each test.
 */
#include "platform/zahlen.h"
#include "platform/steuerelemente/fspinedit.h"
#include "platform/steuerelemente/zahlfeldauswertung.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace zahlfeldauswertung_test {

// A shown window with the field under test and a second field that holds the
// focus, so that a routine that puts the focus back is seen doing it.
template <typename Feld>
struct Formular
{
    // Declared first because the fields below are created as its children; as their parent it also
    // deletes them.
    QWidget fenster;
    Feld *feld = new Feld(&fenster);
    QLineEdit *anderes = new QLineEdit(&fenster);

    Formular()
    {
        auto *anordnung = new QVBoxLayout(&fenster);
        anordnung->addWidget(feld);
        anordnung->addWidget(anderes);
        fenster.show();
        fenster.activateWindow();
        // focusWidget() names a widget only while a window of the application is active, so the
        // focus checks need this wait.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&fenster));
        anderes->setFocus();
    }
    bool feldhatfokus() const { return QApplication::focusWidget() == feld; }
};

class Zahlfeld : public ::testing::Test
{
protected:
    void TearDown() override { dezimaltrennersetzen(QLatin1Char(',')); }
};

// One row: separator, text entered, range passed to the routine, text expected afterwards, and
// whether the focus must have come back to the field.
struct Fall
{
    char trenner;
    const char *text;
    double minimum;
    double maximum;
    const char *ergebnis;
    bool fokuszurueck;
};

} // namespace zahlfeldauswertung_test

using namespace zahlfeldauswertung_test;

TEST_F(Zahlfeld, EingabefeldRechnetTrenntUndBegrenzt)
{
    // Both separators are understood on input and the result is written with the one set. Only the
    // lone "-" brings the focus back, and its 0 stays although the minimum is 1; "abc" also counts
    // as 0 but is raised to 1 without moving the focus.
    const Fall faelle[] = {
        {',', "2.5", 0, 10, "2,5", false},
        {'.', "2,5", 0, 10, "2.5", false},
        {',', "1,5+2", 0, 10, "3,5", false},
        {'.', "1,5+2", 0, 10, "3.5", false},
        {',', ".5", 0, 10, "0,5", false},
        {',', "12,50", 0, 100, "12,5", false},       // evaluated: general format
        {',', " 7 ", 0, 10, "7", false},
        {',', "2*(3+4)", 0, 10, "10", false},         // 14 clamped to the maximum
        {',', "", 1, 60, "1", false},                 // empty counts as 0, then clamped
        {',', "", -10, 10, "0", false},
        {',', "0", 1, 60, "1", false},                // "0" is not evaluated but clamped
        {',', "-", 1, 60, "0", true},                 // no number: 0, not clamped
        {',', "abc", 1, 60, "1", false},              // the evaluator gives 0
        {',', "1/0", -5, 5, "0", false},
        {',', "4,5,6", -5, 5, "0", false},
        {',', "1e300", -1e7, 1e7, "10000000", false},
        {',', "-1e300", -1e7, 1e7, "-10000000", false},
        {',', "1e999", -1e7, 1e7, "0", false},       // beyond the double range: no value
        {',', "0,1", 0.5, 1.5, "0,5", false},
    };
    for (const Fall &f : faelle) {
        dezimaltrennersetzen(QLatin1Char(f.trenner));
        // A new window for each row, so focus won in one row can't count in the next.
        Formular<QLineEdit> formular;
        formular.feld->setText(QString::fromLatin1(f.text));
        eingabefeldauswerten(formular.feld, f.minimum, f.maximum);
        EXPECT_EQ(formular.feld->text(), QString::fromLatin1(f.ergebnis)) << f.text;
        EXPECT_EQ(formular.feldhatfokus(), f.fokuszurueck) << f.text;
    }
}

TEST_F(Zahlfeld, ZahlfeldbegrenzenRechnetNicht)
{
    // Here any text that is no number brings the focus back and is clamped as 0, so "2*3" ends as
    // 1 and not 6. An empty text is clamped the same way but leaves the focus where it is.
    const Fall faelle[] = {
        {',', "2*3", 1, 100, "1", true},              // no number: 0, clamped
        {',', "-", -5, 5, "0", true},
        {',', "2.5", 0, 10, "2,5", false},
        {'.', "2,5", 0, 10, "2.5", false},
        {',', "", 1, 60, "1", false},
        {',', "150", 1, 100, "100", false},
        {',', "7,50", 1, 100, "7,5", false},          // always general format
        {',', "1e999", 1, 100, "1", true},
    };
    for (const Fall &f : faelle) {
        dezimaltrennersetzen(QLatin1Char(f.trenner));
        Formular<QComboBox> formular;
        // Needed for setCurrentText to take free text; a box that isn't editable only selects a
        // matching entry, and this one has none.
        formular.feld->setEditable(true);
        formular.feld->setCurrentText(QString::fromLatin1(f.text));
        zahlfeldbegrenzen(formular.feld, f.minimum, f.maximum);
        EXPECT_EQ(formular.feld->currentText(), QString::fromLatin1(f.ergebnis)) << f.text;
        EXPECT_EQ(formular.feldhatfokus(), f.fokuszurueck) << f.text;
    }
}

TEST_F(Zahlfeld, SpinfeldZeigtDenWertMitSeinenNachkommastellen)
{
    struct Spinfall
    {
        Fall fall;
        float feldminimum; // the field's own MinValue, MaxValue
        float feldmaximum;
    };
    // Two ranges meet here: the one passed in, and the field's own limits, which hold afterwards
    // whatever Value is set. "1e300" passes the wide range and is then stopped at 20. A pair of
    // zeros means no limit in either place. Without a passed range the evaluated text goes in as
    // it is, so "2" stays below the field's 5 and gets no decimals.
    const Spinfall faelle[] = {
        {{',', "1,5+2", 0, 10, "3,50", false}, 0, 0},
        {{'.', "1,5+2", 0, 10, "3.50", false}, 0, 0},
        {{',', "2.5", 0, 10, "2,50", false}, 0, 0},
        {{',', "", 1, 60, "1,00", false}, 0, 0},
        {{',', "70", 1, 60, "60,00", false}, 0, 0},
        {{',', "-", 1, 60, "0,00", true}, 0, 0},
        {{',', "-", 1, 60, "5,00", true}, 5, 20},        // Value 0, held by the field's limits
        {{',', "1e300", 0, 1e6, "1000000,00", false}, 0, 0},
        {{',', "1e300", -1e300, 1e300, "20,00", false}, 5, 20},
        {{',', "1+1", 0, 0, "2", false}, 5, 20},         // no range: the evaluated text
        {{',', "2.5", 0, 0, "2,5", false}, 0, 0},
        {{',', "-", 0, 0, "0,00", true}, 0, 0},
    };
    for (const Spinfall &s : faelle) {
        const Fall &f = s.fall;
        dezimaltrennersetzen(QLatin1Char(f.trenner));
        Formular<TFSpinEdit> formular;
        formular.feld->setMinValue(s.feldminimum);
        formular.feld->setMaxValue(s.feldmaximum);
        formular.feld->setText(QString::fromLatin1(f.text));
        spinfeldauswerten(formular.feld, f.minimum, f.maximum);
        EXPECT_EQ(formular.feld->Text(), QString::fromLatin1(f.ergebnis)) << f.text;
        EXPECT_EQ(formular.feldhatfokus(), f.fokuszurueck) << f.text;
    }
}

TEST_F(Zahlfeld, SpinfeldOhneBereichLaesstUnveraendertenTextInRuhe)
{
    TFSpinEdit feld;
    feld.setText(QStringLiteral("2,5"));
    // Connected after the first setText, so that only signals from the evaluation are counted.
    QSignalSpy aenderungen(&feld, &TFSpinEdit::OnChange);
    spinfeldauswerten(&feld, 0, 0);
    EXPECT_EQ(feld.Text(), QStringLiteral("2,5"));
    EXPECT_EQ(aenderungen.count(), 0);

    feld.setText(QStringLiteral("2,50"));
    // Drops whatever setText itself signalled, leaving only the evaluation's change to count.
    aenderungen.clear();
    spinfeldauswerten(&feld, 0, 0); // evaluated to 2,5: a change
    EXPECT_EQ(feld.Text(), QStringLiteral("2,5"));
    EXPECT_EQ(aenderungen.count(), 1);
}

TEST_F(Zahlfeld, SpinfeldAusserhalbDesFloatBereichsOhneUeberlauf)
{
    TFSpinEdit feld;
    feld.setText(QStringLiteral("1e300"));
    // The passed range lets 1e300 through, so only the narrowing to float is left to limit it. The
    // result has more than 21 digits before the separator and therefore shows in exponent form,
    // with 7 significant digits.
    spinfeldauswerten(&feld, -1e300, 1e300);
    EXPECT_EQ(feld.Text(), QStringLiteral("3,402823E38")); // the largest float
}
