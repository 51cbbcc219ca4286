// The girder form: the values of the last girder import in display fields
// (span, cantilevers, spacing, width, heights, inclinations, radius,
// bearing length, lamella thickness, end heights, supports), the girder
// type and the four switches, and the two commands "Importieren" (read a
// girder file) and "Zeichnung erzeugen" (draw the girder). The main
// window's girder command uses it as the holder of its open dialog and of
// the fields; the form itself need not be shown.
#pragma once

#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TBSimport : public QDialog
{
public:
    explicit TBSimport(QWidget *besitzer = nullptr);

    // Edit1 .. Edit16 (index 0 unused) as the girder values' table lists them.
    std::array<QLineEdit *, 17> Edit{};
    std::array<QRadioButton *, 7> RadioButton{}; // 1..6: the girder types
    std::array<QCheckBox *, 5> CheckBox{};       // 1..4: the switches
    QLabel *Label5 = nullptr;                    // the raw cantilever-cut text
    QPushButton *Button1 = nullptr;              // "Importieren"
    QPushButton *Button2 = nullptr;              // "Zeichnung erzeugen"

    // The fields show binderdaten.
    void datenzeigen();
};

// How a girder import ended.
enum class Binderimport { gelesen, abgebrochen, fehler };

// The girder import: the open dialog ("Dateien von Brettschichtholzbinder
// (*.d15)|*.d15"); a chosen existing file is read whole into fresh values,
// which become binderdaten and the form's fields only when the file read
// to its end; a file that did not read keeps the old values and shows a
// German message. Cancel (or a file that does not exist) changes nothing.
Binderimport binderdatenlesen(TBSimport &form);

// The main window's girder command: the import, then the drawing, unless
// the file did not read (a cancelled dialog draws the last girder again).
void binderimportieren(TBSimport &form);
