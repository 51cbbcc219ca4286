// The parameter dialogs of the multiple copies: linear (a number of copies,
// each shifted by a fixed offset), matrix (rows and columns) and circular
// (copies turned about a centre, captioned "Mehrfachkopie radial" or
// "Mehrfachkopie Rotation" by the command). Each turns what was typed in the
// current unit at the active layer's scale into drawing units and leaves
// the result in mehrfachkopiewerte; the main window's commands read it after
// the dialog has closed. A dialog not closed by OK leaves a count of 0, so
// it never starts a copy.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TFSpinEdit;

struct TMehrfachkopiewerte
{
    // Results, drawing units; y points down the screen.
    int32_t linearanzahl = 0;
    double linearabstandx = 0.0, linearabstandy = 0.0;
    int32_t matrixanzahlx = 0, matrixanzahly = 0;
    double matrixabstandx = 0.0, matrixabstandy = 0.0;
    int32_t kreiskopieanzahl = 0;   // 0: none
    float kreiskopiewinkel = 0.0f;  // degrees between consecutive copies
    // "Anordnen um": 0 the selection's box centre, 1 the reference point
    // (last clicked point), 2 the user coordinate origin.
    int32_t kreiskopiezentrum = 0;

    // What the boxes showed last (in the user's unit), shown again when a
    // dialog is made anew.
    double lineareingabex = 0.0, lineareingabey = 0.0;
    int32_t matrixeingabeanzahlx = 0, matrixeingabeanzahly = 0;
    double matrixeingabex = 0.0, matrixeingabey = 0.0;
    int32_t kreiseingabeanzahl = 0;
    double kreiseingabewinkel = 0.0;
    bool kreisvollkreis = false;
};
extern TMehrfachkopiewerte mehrfachkopiewerte;

// Drawing units per typed unit: 1 ÷ (scale × unit factor), with the active
// layer's scale (the drawing's when the layer has none); a missing scale or
// unit factor counts as 1.
double mehrfachkopieumrechnung();

// What the three dialogs share: the fields are filled whenever the dialog is
// shown; a close other than by OK clears the dialog's count, and every close
// stops the mouse.
class TMehrfachkopiedialog : public QDialog
{
public:
    virtual void FormShow() = 0;

protected:
    using QDialog::QDialog;
    // Sets the count of the dialog's copies to 0.
    virtual void anzahlverwerfen() = 0;
    void showEvent(QShowEvent *ereignis) override;
    void done(int ergebnis) override;
};

class TLineardialog : public TMehrfachkopiedialog
{
public:
    explicit TLineardialog(QWidget *besitzer = nullptr);
    TFSpinEdit *Edit1;  // "Anzahl der Kopien:"
    TFSpinEdit *Edit2;  // "Verschiebung in X-Richtung:"
    TFSpinEdit *Edit3;  // "Verschiebung in Y-Richtung:"
    QLabel *Label4, *Label5; // unit names
    QPushButton *BitBtn1, *BitBtn2, *Button1; // "&OK", "A&bbrechen", "&Hilfe"

    void FormShow() override;
    void BitBtn1Click();

protected:
    void anzahlverwerfen() override;
};

class Tmatrixdialog : public TMehrfachkopiedialog
{
public:
    explicit Tmatrixdialog(QWidget *besitzer = nullptr);
    TFSpinEdit *Edit1;  // "Anzahl der Kopien in X-Richtung:"
    TFSpinEdit *Edit2;  // "Anzahl der Kopien in Y-Richtung:"
    TFSpinEdit *Edit3;  // "Verschiebung in X-Richtung:"
    TFSpinEdit *Edit4;  // "Verschiebung in Y-Richtung:"
    QLabel *Label5, *Label6; // unit names
    QPushButton *BitBtn1, *BitBtn2, *Button1;

    void FormShow() override;
    void BitBtn1Click();

protected:
    void anzahlverwerfen() override;
};

class Tzirkulardialog : public TMehrfachkopiedialog
{
public:
    explicit Tzirkulardialog(QWidget *besitzer = nullptr);
    TFSpinEdit *Edit1;        // "Anzahl der Kopien:"
    TFSpinEdit *Edit2;        // "Winkel pro Kopie:"
    QCheckBox *CheckBox1;     // "Im Vollkreis anordnen"
    QGroupBox *RadioGroup1;   // "Anordnen um"
    QPushButton *BitBtn1, *BitBtn2, *Button1;

    int ItemIndex() const;
    void setItemIndex(int index);

    void FormShow() override;
    void CheckBox1Click();
    void BitBtn1Click();

protected:
    void anzahlverwerfen() override;

private:
    QButtonGroup *zentren_;
};
