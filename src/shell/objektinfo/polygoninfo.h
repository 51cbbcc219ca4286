// The information dialog of polygons (kind 3) and splines (kind 5): the point
// table, the fill mode with colour, hatch, texture and transparency, the
// border, pen, line style, sub-layer and the end marks of an open polygon,
// with the area and the perimeter or length. OK writes everything back in one
// undo step; an unfilled polygon may be exploded into single lines, and a
// wanted area scales the polygon, its layer, the drawing or its group in a
// second step.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTableWidget;
class QToolButton;
class Radiogruppe;
class TFSpinEdit;

// The five fill modes of the mode list, by item.
enum class Polygonmodus : int { ungefuellt = 0, einfarbig = 1, schraffur = 2, textur = 3, transparent = 4 };

class TPolygoninformation : public QDialog
{
public:
    explicit TPolygoninformation(QWidget *besitzer = nullptr);

    // The entry shown (set by the opener just before the modal show).
    int32_t eintrag = 0;
    // 1 polygon, 2 spline.
    uint8_t polygonart = 1;
    // The points the opener read (drawing units), one table row each.
    std::vector<double> punktx, punkty;
    // The figure's texture values while the dialog is open.
    int16_t texturdrehung = 0;
    int16_t objekttexturdrehung = 0;
    // The figure's hatch name as read at opening (empty: none).
    QString schraffurname;

    // Shows the measures and copies the main window's line-style, pen and
    // sub-layer lists into LinienStilBox, StiftBox and EbenenBox.
    void polygonlistenfuellen();
    // Area and perimeter (filled modes) or length (unfilled) of the points.
    void masseanzeigen();

    void FormShow();
    void ComboBox1Change();
    void RandInfoClick();
    void Shape1MouseDown();
    void Shape2MouseDown();
    void auswahlbuttonClick();
    void FSpinEdit1Change();
    void Spinedit3Change();
    void Spinedit3Exit();
    // OK: one undo step with the points, fill, border, pen, line style,
    // sub-layer and transparency; explosion and area scaling.
    void BitBtn1Click();
    void BitBtn3Click();
    void SpeedButton2Click();

    Polygonmodus modus() const;
    // Chooses a mode as the opener does: applied without the colour swap of
    // a change by the user.
    void modussetzen(Polygonmodus m);
    void farbefeldsetzen(QPushButton *feld, uint32_t farbe);
    uint32_t farbevon(const QPushButton *feld) const;

    QTableWidget *xytabelle;        // "Koordinaten:"
    QComboBox *ComboBox1;           // "Modus:"
    QPushButton *Shape1;            // colour field
    QCheckBox *RandInfo;            // "Mit Rand "
    QPushButton *Shape2;            // "Randfarbe"
    QPushButton *auswahlbutton;     // "Schraffur..." / "Textur..."
    QLabel *StiftLabel, *LinienStilLabel;
    QComboBox *StiftBox, *LinienStilBox, *EbenenBox;
    QLabel *Label1, *Label2, *Label5, *Label6; // "Fläche:", area, "Umfang:"/"Länge:", value
    QLabel *TransparenzLabel, *TransparenzEinheit;
    QSpinBox *SpinEdit1;            // "Transparenz:" 0..100 %
    QLabel *SchraffurLabel, *SchraffurEinheit;
    QSpinBox *SpinEdit2;            // "Schraffurdrehung:" 0..359
    QLabel *TexturLabel;
    TFSpinEdit *Spinedit3;          // "Texturdrehung:" -270..270, step 90
    QRadioButton *RadioButton1, *RadioButton2; // spline definition
    QLabel *EndenLabel;
    QComboBox *ComboBox2, *ComboBox3; // start and end mark
    QSlider *TrackBar1;             // "Größe der Polygonenden"
    QCheckBox *CheckBox1;           // "In einzelne Linien zerlegen"
    QLabel *Label10, *Label11, *Label12; // "Fläche skalieren", "Zielgröße:", unit²
    TFSpinEdit *FSpinEdit1;         // the wanted area
    Radiogruppe *RadioGroup1;       // "Skalieren"
    QToolButton *SpeedButton2;      // "Löschen"
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3; // "&OK", "A&bbrechen", "&Hilfe"

protected:
    void showEvent(QShowEvent *ereignis) override;
    void done(int ergebnis) override;

private:
    void okfreigeben();
    int letztermodus_ = 0;
    bool fuellen_ = false; // the opener sets the controls: no colour swap
    bool schraffurgewaehlt_ = false; // the hatch editor closed with OK
};

// The opener of the picked polygon or spline (global.gewaehltesobjekt).
void polygoninfozeigen();
