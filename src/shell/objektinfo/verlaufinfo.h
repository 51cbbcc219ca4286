// The information dialog of gradient polygons (kind 6): start and end colour,
// RGB or HLS interpolation with the turning sense of the colour circle, the
// transparency and the sub-layer, with a live preview. The gradient's
// geometry and its type are not changed; OK writes the rest back in one undo
// step. While the dialog is open it works on the program-wide current colours
// and gradient switches the preview painter reads; its opener gives them back
// afterwards, so the main window's current values never change.
#pragma once

#include <QDialog>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;
class QWidget;
class TVerlaufsvorschau;

class TVerlaufinformation : public QDialog
{
public:
    explicit TVerlaufinformation(QWidget *besitzer = nullptr);

    // The entry shown (set by the opener just before the modal show).
    int32_t eintrag = 0;

    // The main window's sub-layer list into EbenenBox, enabled only with at
    // least two entries.
    void verlauflistenfuellen();

    void FormShow();
    // Colour choice for the start / end colour: the field and the current
    // colour (farbe / zweitfarbe) take the chosen colour.
    void Shape1MouseDown();
    void Shape2MouseDown();
    void vRGBClick();
    void vHLSClick();
    void CheckBox9Click();
    // OK: one undo step, colours, gradient byte, transparency and sub-layer.
    void BitBtn1Click();
    void BitBtn3Click();
    // Closes the dialog and deletes the object through the main window's
    // delete command.
    void SpeedButton2Click();

    // The colour fields' colours (red in the low byte).
    void farbefeldsetzen(QPushButton *feld, uint32_t farbe);
    uint32_t farbevon(const QPushButton *feld) const;

    QPushButton *Shape1, *Shape2;          // "Startfarbe:", "Endfarbe:"
    QRadioButton *vRGB, *vHLS;
    QCheckBox *CheckBox9;                  // "Farbkreis im Gegenuhrzeigersinn"
    QSpinBox *SpinEdit2;                   // "Transparenz:" 0..100 %
    QComboBox *EbenenBox;                  // "Unterebene"
    QWidget *Verlaufspanel;
    TVerlaufsvorschau *verlaufpaintbox;    // "Verlaufsvorschau"
    QSpinBox *SpinEdit1;                   // hidden: the gradient type from opener to OK
    QToolButton *SpeedButton2;             // "Löschen"
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3; // "&OK", "A&bbrechen", "&Hilfe"

protected:
    void showEvent(QShowEvent *ereignis) override;
    void closeEvent(QCloseEvent *ereignis) override;
    void done(int ergebnis) override;

private:
    void vorschauzeichnen();
};

// The form of the run, owned by the main window (made at start-up; made here
// on first use where no start-up made it).
TVerlaufinformation &verlaufinformation();

// The opener of the picked gradient polygon (global.gewaehltesobjekt).
void verlaufinfozeigen();
