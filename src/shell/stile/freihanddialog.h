// The freehand-line dialog "Freihandlinien": the overshoot, the deflections
// and the deflection factor of the freehand line styles, and the accelerated
// screen display. Its fields are the live values (freihandoptionen): a change
// shows at the next redraw; OK keeps them and writes the settings section
// "FreihandLinien", "A&bbrechen" puts back the values it was shown with.
#pragma once

#include <QDialog>

#include "styles/freihandoptionen.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class TFSpinEdit;

class Tfreihand_form : public QDialog
{
public:
    explicit Tfreihand_form(QWidget *besitzer = nullptr);

    // Handlers under their form names.
    void FormCreate(); // the settings section into the live values
    void FormShow();   // the live values into the controls, kept for "A&bbrechen"
    void ueb_valExit();
    // A field or the overshoot kind changed: the live values follow.
    void feldgeaendert();
    void CheckBox1Click();
    void BitBtn1Click(); // "&OK"
    void BitBtn2Click(); // "A&bbrechen"
    void BitBtn3Click(); // "&Hilfe"
    void Button2Click(); // writes the settings section from the live values

    QGroupBox *freihandart_radiogrp;
    QRadioButton *relativknopf, *absolutknopf; // "Länge der Freihandlinie * 1/", "Absoluter Überstand in mm"
    TFSpinEdit *ueb_val, *ueb_val2, *ausl_val, *faktor_val;
    QCheckBox *CheckBox1;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3;

    void reject() override; // Esc and the close box act as "A&bbrechen"

private:
    TFreihandoptionen gezeigt_; // the values the dialog was shown with
    bool unterdrueckt_ = false;
};

// Shows the start-up form modally after FormShow; false when there is none.
bool freihanddialogzeigen();
