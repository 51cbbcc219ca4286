// "Ebene aktivieren": asks, when another layer becomes active while objects
// are selected, whether the selection moves onto it. The answer is left in
// pfadeinstellungen.objekttransfer (0 onto the new layer's active sub-layer,
// 1 onto the sub-layers of the same names, 2 "Nein", 3 cancelled) together
// with the two check boxes; OK stores the three in the settings section
// "Ebene aktivieren", each showing loads them from there.
#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

class TPlanteilaktivieren : public QDialog
{
public:
    explicit TPlanteilaktivieren(QWidget *besitzer = nullptr);
    ~TPlanteilaktivieren() override;

    QGroupBox *RadioGroup1;           // "Sollen die markierten Objekte ..."
    QRadioButton *RadioButton1;       // item 0
    QRadioButton *RadioButton2;       // item 1
    QRadioButton *RadioButton3;       // item 2 "Nein"
    QCheckBox *CheckBox1;             // "Objekte auf neuen Ebenenmaßstab skalieren"
    QCheckBox *CheckBox2;             // "Objekte duplizieren und nur die Duplikate übertragen"
    QPushButton *Button2;             // "&OK"
    QPushButton *Button1;             // "A&bbrechen"
    QPushButton *Button3;             // "&Hilfe"

    // The chosen item 0..2.
    int itemindex() const;
    void FormShow();
    void Button2Click();
    void Button1Click();

protected:
    void showEvent(QShowEvent *ereignis) override;
    // Any other way of closing counts as "A&bbrechen".
    void reject() override;
};

// The start-up instance (null until it is created).
extern TPlanteilaktivieren *Planteilaktivieren;
