// The dialog "Import anpassen": after a CAD import the user fits the drawing
// to the plan with a scaling factor and the scale 1:n of the import layer.
// It shows the sizes on the sheet and in reality and a preview of the
// drawing's box on the sheet. OK leaves the factor in importfaktor and the
// scale in the active layer; cancel leaves the factor 1.
#pragma once

#include <QDialog>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TFSpinEdit;

struct TImportanpassen
{
    double importfaktor = 1.0;
    uint8_t ersteanzeige = 1;
};
extern TImportanpassen importanpassen;

class Timportformat : public QDialog
{
public:
    // The settings file in which OK keeps the choice ("" keeps nothing).
    explicit Timportformat(const QString &einstellungsdatei, QWidget *besitzer = nullptr);

    QRadioButton *RadioButton[9] = {}; // 1..8: "0.001" ... "1000", "Eigener"
    TFSpinEdit *edit2;                 // the factor
    TFSpinEdit *Planmass;              // the scale 1:n
    QLineEdit *RealWidth, *RealHeight, *Edit3, *Edit4;
    QLabel *breite_einheit, *hoehe_einheit, *ausbreite_einheit, *aushoehe_einheit;
    QWidget *vorschau;
    QPushButton *BitBtn1, *Cancel_Btn, *BitBtn3, *Button2;

    void FormShow();
    void RadioButtonClick(int n);
    void edit2Change();
    void edit2Exit();
    void planmassChange();
    void BitBtn1Click();
    void Cancel_BtnClick();
    // Paints the preview onto an image of its size (the paint event shows it).
    void vorschauzeichnen(QImage &bild) const;

    double breite = 0.0, hoehe = 0.0, faktor = 1.0;

protected:
    void showEvent(QShowEvent *ereignis) override;
    void reject() override;

private:
    QString einstellungsdatei_;
    void groessenzeigen();
    void speichern();
};
