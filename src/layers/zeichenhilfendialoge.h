// The option dialogs of the drawing aids: snapping ("Fangen"), the grid
// ("Rastereinstellungen") and the selection scope ("Auswahl"). They hold no
// state of their own: they show the program-wide switches and write them
// back on OK; Cancel changes nothing. The caller brings the main window's
// buttons into step after OK. A number field that holds no number refuses
// OK with a message and nothing is stored.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TFSpinEdit;

class TFangendialog : public QDialog
{
public:
    explicit TFangendialog(QWidget *besitzer = nullptr);

    QRadioButton *RadioButton1; // "ausgeschaltet"
    QRadioButton *RadioButton2; // "eingeschaltet"
    TFSpinEdit *Edit1;          // "Fangradius:" in pixels
    QCheckBox *CheckBox1;       // "der aktiven Unterebene"
    QCheckBox *CheckBox2;       // "sichtbaren Unterebenen der aktiven Ebene"
    QCheckBox *CheckBox3;       // "allen sichtbaren Ebenen"
    QPushButton *Button1, *Button2, *Button3;

    void FormShow();
    void RadioButton1Click() { fangengrau(); }
    void RadioButton2Click() { fangengrau(); }
    void Edit1Exit();
    void Button1Click();

protected:
    void showEvent(QShowEvent *ereignis) override;
    void done(int ergebnis) override;

private:
    void fangengrau();
};

class TRasterdialog : public QDialog
{
public:
    explicit TRasterdialog(QWidget *besitzer = nullptr);

    TFSpinEdit *Edit2;      // "X-Abstand:"
    TFSpinEdit *Edit3;      // "Y-Abstand:"
    QLabel *Label3, *Label4; // the unit labels
    QCheckBox *CheckBox1;   // "Maßstabsabhängig"
    QCheckBox *CheckBox7;   // "Quadratisches Raster"
    QCheckBox *CheckBox2;   // "Drehen"
    TFSpinEdit *Edit1;      // the grid angle
    QCheckBox *CheckBox4;   // "&Längenraster verwenden "
    QCheckBox *CheckBox3;   // "benutzen" (angle grid)
    TFSpinEdit *Edit4;      // "Schrittweite:"
    QCheckBox *CheckBox5;   // "&auch bei gefangenen Punkten benutzen"
    QPushButton *Button1, *Button2, *Button3;

    void FormShow();
    void CheckBox1Click();
    void CheckBox7Click();
    void edit2Change();
    void CheckBox2Click();
    void winkelrastergrau();
    void Edit1Exit();
    void Edit2Exit(TFSpinEdit *feld);
    void Button1Click();

protected:
    void showEvent(QShowEvent *ereignis) override;
    void done(int ergebnis) override;

private:
    bool zeigt_ = false; // FormShow runs: the change handlers are idle
};

class TAuswahldialog : public QDialog
{
public:
    explicit TAuswahldialog(QWidget *besitzer = nullptr);

    QCheckBox *CheckBox1; // "der aktiven Unterebene "
    QCheckBox *CheckBox2; // "sichtbaren Unterebenen der aktiven Ebene"
    QCheckBox *CheckBox3; // "allen sichtbaren Ebenen"
    QCheckBox *CheckBox4; // "Ebene / Unterebene aktivieren beim Anklicken eines Objektes"
    QCheckBox *CheckBox5; // scope not applied to "Auswahl aller sichtbaren" / "nach Eigenschaft"
    QCheckBox *CheckBox6; // crossing frame leaves construction lines
    QPushButton *Button1, *Button2, *Button3;

    void FormShow();
    void CheckBox2Click() { aktivierengrau(); }
    void CheckBox3Click() { aktivierengrau(); }
    void Button1Click();

protected:
    void showEvent(QShowEvent *ereignis) override;

private:
    void aktivierengrau();
};
