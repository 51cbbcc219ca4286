// "Bildschirmdarstellung": the colours of the crosshair, the reference point,
// objects being drawn and selected objects, the optimised redraw, the edges
// of hidden fills, the centre mark of circles and how tool functions mark
// the objects they pick. OK writes the switches and the section
// "Darstellung" of the settings; Cancel changes nothing.
#pragma once

#include <QDialog>
#include <QGroupBox>
#include <cstdint>

class QButtonGroup;
class QCheckBox;
class QPushButton;
class QRadioButton;

// A group of radio buttons with an item index, as the dialog's colour groups.
class TAuswahlgruppe : public QGroupBox
{
public:
    TAuswahlgruppe(const QString &titel, const QStringList &eintraege, QWidget *eltern);
    int itemIndex() const;
    void setItemIndex(int index);
    QRadioButton *knopf(int index) const;

private:
    QButtonGroup *gruppe_;
};

class TDarstellung : public QDialog
{
public:
    explicit TDarstellung(QWidget *besitzer = nullptr);

    TAuswahlgruppe *RadioGroup1; // "Farbe des Fadenkreuzes"
    TAuswahlgruppe *RadioGroup2; // "Farbe des Referenzpunktes"
    TAuswahlgruppe *RadioGroup3; // "Farbe beim Zeichnen von Objekten"
    TAuswahlgruppe *RadioGroup4; // "Farbe von markierten Objekten"
    QCheckBox *CheckBox1;        // "Optimierter Bildaufbau"
    TAuswahlgruppe *RadioGroup5; // "Bei ausgeblendeten Füllungen"
    TAuswahlgruppe *RadioGroup6; // "Mittelpunktmarkierung"
    QRadioButton *RadioButton1;  // "&blinkend"
    QRadioButton *RadioButton2;  // "&farbig"
    QPushButton *Shape1;         // the colour of tool functions
    QPushButton *Button1, *Button2, *Button4;

    uint32_t farbe() const { return farbe_; }
    void farbesetzen(uint32_t farbe);

    void FormShow();
    void Shape1MouseDown();
    // OK: the switches, then the section "Darstellung"; the caller redraws.
    void Button1Click();

protected:
    void showEvent(QShowEvent *ereignis) override;

private:
    uint32_t farbe_ = 65280;
};
