// "Neue Ebene erstellen" (Tplanteilneu) and "Ebene bearbeiten"
// (Tplanteilneu1): name, scale, unit and, for a new layer, up to eight
// sub-layers; the properties also protect the layer and rescale its objects
// when its scale changes.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TFSpinEdit;

class Tplanteilneu : public QDialog
{
public:
    explicit Tplanteilneu(QWidget *besitzer = nullptr, bool eigenschaften = false);

    virtual void FormShow();
    // "&OK": creates the layer at the lowest free number; a name already used
    // or a scale that is no number keeps the dialog open and creates nothing.
    virtual void Button1Click();
    void Button2Click(); // "A&bbrechen"
    virtual void Button3Click();
    void CheckBox1Click();   // "Zeichnungsmaßstab"
    void RadioButton4Click(); // any scale radio button
    void Edit2Exit();
    void unterebenenkette(int k); // box of sub-layer k (2..8) clicked
    void CheckBox10Click();  // "Zeichnungseinheit"

    // The unit byte the controls describe (0 with "Zeichnungseinheit").
    uint8_t einheitsbyte() const;
    // The scale the radio buttons and edit2 describe.
    double gewaehltermassstab() const;

    QLineEdit *Edit1;
    QRadioButton *massstabknoepfe[12]; // in the order of massstabwerte; [11] "beliebiger Maßstab"
    TFSpinEdit *edit2;
    QCheckBox *CheckBox1;
    QGroupBox *GroupBox3; // "Unterebenen"
    QGroupBox *RadioGroup3; // "Folien erstellen für" (new layer only; not evaluated)
    QLineEdit *unterebenenfelder[8];   // Edit3 .. Edit10
    QCheckBox *unterebenenboxen[8];    // [0] unused; CheckBox2..7, CheckBox9 for sub-layers 2..8
    QCheckBox *CheckBox10;             // "Zeichnungseinheit"
    QGroupBox *RadioGroup1, *RadioGroup2; // "Ebeneneinheit", "Nachkommastellen"
    QButtonGroup *einheiten, *nachkommastellen;
    QCheckBox *CheckBox11;             // "Einheit anzeigen"
    QCheckBox *CheckBox8;              // "Objekte dieser Ebene schützen" (properties only)
    QPushButton *Button1, *Button2, *Button3;

    static constexpr double massstabwerte[11] = {1, 10, 20, 25, 50, 75, 100, 200, 250, 500, 1000};

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void done(int ergebnis) override;
    // Chooses the scale button of the value, else "beliebiger Maßstab".
    void massstabwaehlen(double wert);
    void einheitzeigen(uint8_t byte);
    // Checks the name for planteil; shows a German message and focuses the
    // field when it cannot be taken. Empty names are taken (the default).
    bool namepruefen(int planteil);
    bool zahlpruefen();
    bool eigenschaften_;
};

class Tplanteilneu1 : public Tplanteilneu
{
public:
    explicit Tplanteilneu1(QWidget *besitzer = nullptr);
    void FormShow() override;
    void Button1Click() override;
    void Button3Click() override;

private:
    double altermassstab_ = 0.0;
};
