// "Erweiterte Druckeinstellungen": the print method, the largest raster
// segment, the texture limit, the PDF optimisation and hiding auxiliary lines
// and markers while printing. The values are program-wide; OK stores them in
// section "Drucken" of the settings file.
#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;
class QWidget;
class Radiogruppe;

class TDruckeinstellungen : public QDialog
{
    Q_OBJECT
public:
    explicit TDruckeinstellungen(QWidget *eltern = nullptr);

    Radiogruppe *RadioGroup1; // "Druckmethode"
    QPushButton *Button1;     // "&OK"
    QPushButton *Button2;     // "A&bbrechen"
    QWidget *Panel1;          // holds CheckBox3
    QCheckBox *CheckBox3;     // "Texturen auf 64 KB begrenzen"
    QWidget *Panel2;          // holds RadioGroup2
    Radiogruppe *RadioGroup2; // "Maximale Segmentgröße"
    QPushButton *BitBtn3;     // "&Hilfe"
    QCheckBox *CheckBox1;     // "Hilfslinien beim Drucken immer ausblenden"
    QCheckBox *CheckBox2;     // "Für PDF-Ausgabe optimieren"
    QCheckBox *CheckBox4;     // "Marker beim Drucken immer ausblenden"

    void FormShow();
    void RadioGroup1Click();
    void CheckBox2Click();
    void Button1Click();
    void Button2Click();
    void BitBtn3Click();

protected:
    void showEvent(QShowEvent *ereignis) override;
};
