// The texture chooser "Texturen": picks a picture of a texture library
// folder and gives it with a size factor to the selected filled figures, or
// hands number and factor back to an information dialog that asked.
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>
#include <cstdint>

#include "styles/texturauswahl.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QToolButton;

// The chooser's program-wide values: texturauswahl (styles/texturauswahl.h).

class TTexturendialog : public QDialog
{
public:
    explicit TTexturendialog(QWidget *besitzer = nullptr);

    void FormShow();
    void texturListBoxClick();
    void SpeedButton4Click();
    // Library k (1..3): a click makes its folder current, a right click
    // stores the current folder as its folder.
    void bibliothekClick(int k);
    void bibliothekMouseDown(int k);
    void Button1Click(); // "&OK"
    void Button2Click(); // "A&bbrechen"
    void Button3Click(); // "&Hilfe"

    QListWidget *texturListBox;
    QToolButton *SpeedButton4, *SpeedButton36, *SpeedButton37, *SpeedButton38;
    QSpinBox *SpinEdit2;     // "Faktor:" 1..250; 0 shows as the empty field
    QCheckBox *CheckBox1;    // "einfarbige Flächen texturieren"
    QScrollArea *ScrollBox1;
    QLabel *Image1;          // the chosen texture at its own size
    QLabel *Panel1;          // its name
    QPushButton *Button1, *Button2, *Button3;

    // Whether the factor field is empty.
    bool faktorleer() const;
    void faktorsetzen(int wert); // 0 empties the field

private:
    void listeuebernehmen();
};

// The start-up form; null before it is created.
TTexturendialog *texturendialog();

// Shows the chooser modally; true when it closed with OK. With
// texturauswahl.texturnummer not 0 it only hands back number and factor.
bool texturendialogzeigen();

// "Te&xturen..." (options menu): texturnummer := 0, the chooser modally; in
// context-help mode help topic 532 instead.
void Texturen1Click();
