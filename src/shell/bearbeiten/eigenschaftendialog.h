// The dialog "Eigenschaften ersetzen": eight rows, each read as a sentence
// (old value "durch" new value "in" kinds of object), for pens, line styles
// or auxiliary-line types, colours, text heights, fonts, hatches, textures
// and transparency. OK hands every row whose kinds are not "keinem Objekt"
// to the object store's replace routine of that property, all in one undo
// step on the selection.
#pragma once

#include <QDialog>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;

class TEigenschaftendialog : public QDialog
{
public:
    explicit TEigenschaftendialog(QWidget *besitzer = nullptr);

    // Fills and resets every control from the main window's lists.
    void FormShow();
    // OK: checks the typed heights, then replaces. False (the dialog stays
    // open) when a height is no number.
    bool BitBtn2Click();
    // The line-style row's lists switch between line styles and the five
    // auxiliary-line types with its kind choice "Hilfslinien".
    void ComboBox6Change();

    // Whether the last OK changed anything (a row was not "keinem Objekt").
    bool ersetzt() const { return ersetzt_; }

    uint8_t hilfslinienmodus = 0;
    uint8_t hilfslinienmodusalt = 0;

    // Rows from top to bottom: old value, new value, "Alle", kinds.
    QComboBox *stiftvon, *stiftdurch;         QCheckBox *CheckBox4;     QComboBox *stiftin;
    QComboBox *stilvon, *stildurch;           QCheckBox *CheckBox5;     QComboBox *ComboBox6;
    QPushButton *Shape1, *Shape2;             QCheckBox *farbealle;     QComboBox *farbein;
    QComboBox *ComboBox7, *ComboBox8;         QCheckBox *CheckBox2;     QComboBox *hoehein;
    QComboBox *ComboBox10, *ComboBox11;       QCheckBox *CheckBox3;     QComboBox *schriftin;
    QComboBox *schraffurvon, *schraffurdurch; QCheckBox *CheckBox6;     QComboBox *schraffurin;
    QComboBox *texturvon, *texturdurch;       QCheckBox *texturalle;    QComboBox *texturin;
    QSpinBox *transparenzvon, *transparenzdurch; QCheckBox *transparenzalle; QComboBox *transparenzin;
    QPushButton *BitBtn2, *BitBtn3, *BitBtn4; // "&OK", "A&bbrechen", "&Hilfe"

    // The swatches' colours (0x00BBGGRR).
    uint32_t farbevon = 0, farbedurch = 0;

private:
    void stileeinsetzen(bool hilfslinien);
    void farbefeldsetzen(QPushButton *feld, uint32_t farbe);
    bool ersetzt_ = false;
};

// The transparency byte of a percentage: 256 - round(p * 2.55), low 8 bits.
uint8_t transparenzbyte(int prozent);
