// The text box: asks for one line of text. OK hands the text on in
// texteingabe.masseingabetext, cancel (or closing otherwise) leaves it
// empty. The group dialog builds on it.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

struct Texteingabe
{
    QString masseingabetext;     // the text confirmed in the text box; empty after cancel
    uint8_t gruppendialogzu = 0; // 0 after the group dialog's OK, 1 once it has closed
};
extern Texteingabe texteingabe;

class Tmaseingabe : public QDialog
{
public:
    explicit Tmaseingabe(QWidget *besitzer = nullptr);

    QLabel *Label1;       // the question
    QLineEdit *Edit1;     // the text
    QPushButton *BitBtn1; // "OK"
    QPushButton *BitBtn2; // "Abbrechen"
    QPushButton *BitBtn3; // "&Hilfe"

    // OK: the text becomes masseingabetext, the box closes.
    virtual void BitBtn1Click();
    // Cancel: masseingabetext := empty, the box closes.
    void BitBtn2Click();
    // Help: topic 9958.
    virtual void BitBtn3Click();

protected:
    // What OK takes from the box before it closes.
    void textuebernehmen();
    // Every closing sets mausstopp; closing other than by OK counts as cancel.
    void done(int ergebnis) override;
};
