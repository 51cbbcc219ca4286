// The marker point dialog TMarkerpunkte: the information dialog of one marker
// point (a line whose end codes carry a marker or bearing symbol: the start
// code its size 21..25, the end code one of nine marker shapes 21..29 or six
// bearing symbols 30..35) and the change dialog "Markerpunkte" of the menu
// command "Mar&kerpunkte...", which changes every selected marker point.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QToolButton;
class TFSpinEdit;

class TMarkerpunkte : public QDialog
{
public:
    explicit TMarkerpunkte(QWidget *eltern = nullptr);

    int32_t eintrag = 0;
    uint32_t farbe = 0;
    bool farbefest = true;        // the colour field has a solid brush (a colour is chosen)
    bool schiebergezeigt = true;  // the size track bar's slider is shown (a size is chosen)

    // Copies the main window's pen and sub-layer lists into the dialog.
    void markerlistenfuellen();
    // OK: writes back; false when the position cannot be read (the dialog stays).
    bool BitBtn1Click();
    void Shape1MouseDown();
    void farbefeldsetzen(uint32_t neu, bool fest = true);
    void schieberzeigen(bool an);
    // The end code of the type button that is down (21..35), 0 when none is.
    uint8_t typcode() const;
    // Puts the button of the code down and all others up (0: all up).
    void typsetzen(uint8_t code);
    void markerknoepfezeigen(bool marker, bool auflager);

    QPushButton *Shape1;
    QLabel *StiftLabel, *EbenenLabel;
    QComboBox *StiftBox, *EbenenBox;
    std::array<QToolButton *, 15> typknoepfe{}; // SpeedButton1..9, SpeedButton30..35
    QSlider *TrackBar1;
    QGroupBox *Koordinaten;
    TFSpinEdit *X1, *Y1, *Z1;
    QLabel *Z1Label, *Z1Einheit, *X1Einheit, *Y1Einheit;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3;
    QToolButton *SpeedButton36; // "Löschen"

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;
};

// The opener of a marker point (gewaehltesobjekt).
void markerinfozeigen();
// The menu command "Mar&kerpunkte...": the change dialog for the selection.
void Marker1Click();
