// Two small start-up forms: the prompt "Ebenen zusammenfassen" for the name
// of a new layer (it refuses names that cannot name a new layer), and the
// partner edition's project data form "Projektdaten". No command of the
// program opens them yet.
#pragma once

#include <QDialog>
#include <cstdint>

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

class Tplanteil_name : public QDialog
{
public:
    explicit Tplanteil_name(QWidget *besitzer = nullptr);
    ~Tplanteil_name() override;

    QLineEdit *name_neu;
    QPushButton *Button1;     // "&OK"
    QPushButton *Abbrechen;   // "Abbrechen"
    uint8_t leeren = 0;       // each showing starts with an empty name

    void FormCreate();
    void FormShow();
    // OK only for a name a new layer can take (else a German message, the
    // prompt stays open); the name is then read from name_neu.
    void Button1Click();

protected:
    void showEvent(QShowEvent *ereignis) override;
};

class TVarnikdaten : public QDialog
{
public:
    explicit TVarnikdaten(QWidget *besitzer = nullptr);
    ~TVarnikdaten() override;

    QComboBox *ComboBox1;      // "Projekt: "
    QToolButton *SpeedButton2; // "Aktuelles Projekt setzen"
    QLineEdit *Edit1;          // "Pfad: "
    QLineEdit *Edit2;          // "Position: "
    QLineEdit *Edit3;          // "Bemerkung: "
    QLineEdit *Edit4;          // "Datum:"
    QToolButton *SpeedButton3; // "Datum aktuell setzen"
    QToolButton *SpeedButton1; // "Zurück zum Hauptfenster"

    // Today's date in the short date form into Edit4.
    void SpeedButton3Click();
    void SpeedButton1Click();
};

extern Tplanteil_name *planteil_name;
extern TVarnikdaten *Varnikdaten;
