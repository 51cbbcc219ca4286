// The dialog of the duplicate removal: where to search ("in der gesamten
// Zeichnung", "in der aktuellen Ebene", "in der aktuellen Unterebene") and
// whether only duplicates with identical parameters are deleted. OK writes
// both into doppelteentfernen, which the searches read; the calling command
// sets the caption and the heading of the choice for lines or circles.
#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

class TDuplikate : public QDialog
{
public:
    explicit TDuplikate(QWidget *besitzer = nullptr);
    QGroupBox *RadioGroup1;  // "Doppelte Linien suchen" and its three choices
    QRadioButton *gesamt, *ebene, *unterebene;
    QCheckBox *CheckBox1;    // "Nur bei identischen Parametern löschen"
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3; // "&OK", "A&bbrechen", "&Hilfe"
};
