// The value box: asks for one number (with an optional comparison, or a font
// chosen from a list instead) for the commands that find objects by a
// property. The caller sets the caption, the question, the unit, the start
// text and the limits, shows the box modally and reads the answer from the
// state of the property search afterwards.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// OK keeps the comparison of the radio buttons with the value
// (auswahlnachart.vergleich).
class TEingabefenster : public QDialog
{
public:
    explicit TEingabefenster(QWidget *besitzer = nullptr);

    QLabel *Label1;             // the question
    QLabel *Label2;             // the unit
    QLineEdit *Edit1;           // the value; may hold an expression
    QRadioButton *RadioButton1; // "kleiner"
    QRadioButton *RadioButton2; // "gleich"
    QRadioButton *RadioButton3; // "größer"
    QComboBox *Fontliste;       // the fonts, for the font search
    QPushButton *Button1;       // "&OK"
    QPushButton *BitBtn2;       // "A&bbrechen"

    // Shows or hides the three comparison buttons together.
    void vergleichzeigen(bool an);

    // Leaving the value field: its text is evaluated and held within the limits.
    void edit1Exit();
    // OK: a value field that holds no number is refused with a message and the
    // box stays open; otherwise the clamped value, to 1/10000, becomes
    // eingabewert and the comparison is kept.
    void Button1Click();
    // Cancel: eingabewert := 0.
    void BitBtn2Click();

protected:
    void showEvent(QShowEvent *ereignis) override;
    // Closing hides the comparison buttons again.
    void done(int ergebnis) override;
};
