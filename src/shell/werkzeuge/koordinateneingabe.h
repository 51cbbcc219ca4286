// The coordinate entry panel at the bottom of the main window: one field
// group per point of the running construction, labelled for the tool and the
// step, filled with the construction's current values, and its OK and cancel
// actions; the switch that shows it (snap bar button, F2).
#pragma once

#include <QFrame>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TZeichnungsansicht;

class Koordinateneingabe : public QFrame
{
public:
    // In the drawing area of the view of its window.
    explicit Koordinateneingabe(TZeichnungsansicht &ansicht);
    // Leaves the application's focus changes before the fields go: a field
    // losing the focus as it is destroyed must not reach a panel half gone.
    ~Koordinateneingabe() override;

    // Field of step n: 1 x1eingabe, 2 x2eingabe, 3 x3eingabe, 4 y3eingabe.
    QLineEdit *schrittfeld(int schritt) const;

    // Shows or hides the panel (snap bar button "Numerische Eingabe ").
    void ToolButton83Click();
    // F2: as the button, then no rubber band to erase.
    void Tastatureingabanaus1Click();
    void Tastatureingabeeinblenden();
    void eingabepanelbeschriften();
    void eingabefelderfuellen();
    void CheckBox1Click(QCheckBox *box);
    void Button2Click();
    void BitBtn2Click();
    void KoordinateneingabeExit();
    // The running tool's rubber band follows the typed values of the step;
    // nothing is created and the step does not advance.
    void eingabevorschauzeigen();

    QGroupBox *GroupBox1, *GroupBox2, *GroupBox3;
    QLineEdit *x1eingabe, *y1eingabe, *x2eingabe, *y2eingabe, *x3eingabe, *y3eingabe;
    QLabel *Label17, *Label18, *Label19, *Label20, *Label21, *Label22;
    QCheckBox *CheckBox1, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6, *CheckBox7;
    QLabel *Label3, *Label4, *Label23; // "Eingabe nur mit der Maus"
    QPushButton *Button2, *BitBtn2;
    QToolButton *ToolButton83 = nullptr;

protected:
    bool eventFilter(QObject *ziel, QEvent *ereignis) override;

private:
    void feldbetreten(QLineEdit *feld);
    void feldverlassen(QLineEdit *feld);
    // Typed values of the current step go to the tool as a click would;
    // false when a field holds no number (nothing is taken).
    bool ApplyCoordinateEntry();

    TZeichnungsansicht &ansicht_;
};

// Builds the panel (hidden), the snap bar's switch and the F2 command, and
// hands the readout builders and the field filling to the status line.
void koordinateneingabeanlegen();
// The window's panel, nullptr before it was built.
Koordinateneingabe *koordinateneingabe();

// The hidden menu item "Tastatur" (plain Enter): the OK of the visible
// coordinate entry, the OK of each visible transform panel, then the first
// focused option number field is left (its exit handler runs) for the
// canvas.
void Tastatur1Click();
