// The line information dialog "Linieninformation" (kinds 1 and 12): end
// points, heights, length, angle, pen, line style, end marks, colour and
// sub-layer of one line, written back in one undo step; a changed length or
// angle may also scale, move and turn the active layer, the drawing or the
// line's group. Auxiliary lines (styles 50..69) and the members of the
// structural systems "AK-System" and "DQ-System" are variants of it.
#pragma once

#include "kernel/speicher/linienendengroesse.h"
#include <QDialog>
#include <cstdint>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QToolButton;
class TFSpinEdit;

class TLinieninformation : public QDialog
{
public:
    explicit TLinieninformation(QWidget *eltern = nullptr);

    int32_t eintrag = 0;             // the entry shown
    uint32_t farbe = 0;              // the colour field's colour (0x00BBGGRR)
    double gezeigtelaenge = 0.0;     // length and angle when the dialog was shown
    float gezeigterwinkel = 0.0f;

    // Copies the main window's line-style (or auxiliary-style), pen and
    // sub-layer lists into the dialog.
    void linienlistenfuellen();
    // The show handler: end marks, scope list, variants, ranges, positions.
    void FormShow();
    // OK: writes back; false when a coordinate cannot be read (the dialog stays).
    bool BitBtn1Click();

    // Field handlers.
    void koordinatenExit(TFSpinEdit *feld);
    void koordinatenChange(TFSpinEdit *feld);
    void laengeChange();
    void winkelExit();
    void SpeedButton1Click();
    void Edit1Exit();
    void Shape1MouseDown();
    void farbefeldsetzen(uint32_t neu);

    // The scope chosen: 0 "Nur die Linie", 1 "die aktive Ebene", 2 "die Zeichnung", 3 "die Gruppe".
    int bereich() const;

    TFSpinEdit *x1, *y1, *z1, *x2, *y2, *z2, *laenge, *winkel;
    QLabel *Z1Label, *Z1Einheit, *Z2Label, *Z2Einheit;
    QToolButton *SpeedButton1;   // "Koordinaten tauschen"
    QToolButton *SpeedButton2;   // "Löschen"
    QPushButton *Shape1;
    QLabel *StiftLabel, *EndenLabel, *GroesseLabel, *DickeLabel, *DickeEinheit;
    QComboBox *StiftBox, *LinienStilBox, *ComboBox1, *ComboBox2, *EbenenBox;
    QRadioButton *Hilfstrecke, *Hilfsgerade;
    QSlider *TrackBar1;
    QLineEdit *Edit1;
    QGroupBox *RadioGroup1;
    std::vector<QRadioButton *> bereichsknoepfe;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3; // "&OK", "A&bbrechen", "&Hilfe"
    std::vector<QLabel *> einheitenlabels;

protected:
    void done(int ergebnis) override;

private:
    void laengeExit();
    void endpunktberechnen(bool meldung);
    void bereichsetzen(const QStringList &eintraege);
};

// The openers of ordinary and auxiliary lines (gewaehltesobjekt).
void linieninfozeigen();
void hilfslinieninfozeigen();

