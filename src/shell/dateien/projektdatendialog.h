// The dialog "Zeichnungsinformationen": edits the entered rows of the drawing
// information (client, project, drawer and the four change entries). The
// table itself is the kernel's projektdatentabelle; the form lives for the
// whole run, so the salutation boxes keep their text between showings.
#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;

class TProjektdaten : public QDialog
{
public:
    explicit TProjektdaten(QWidget *besitzer = nullptr);

    // Fills the fields from the table, writes today's date into row 34 and
    // locks the filled drawer and change names.
    void FormShow();
    // "&OK": checks every field, writes the fields back and closes; a field
    // the plan file cannot hold keeps the dialog open and changes nothing.
    void Button1Click();
    void Button2Click(); // "A&bbrechen": closes, writes nothing
    void Button3Click(); // "Hilfe"

    QTabWidget *PageControl1;
    // "Projektdaten:"
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7;
    QPlainTextEdit *Edit8;
    QLabel *Label11, *Label30; // creation date (row 10), file name (row 11)
    // "Auftrag vergeben von:"
    QLineEdit *Edit9, *Edit10, *Edit11, *Edit12, *Edit13, *Edit14, *Edit15;
    QComboBox *ComboBox1;
    QPlainTextEdit *Edit16;
    // "Erstellt von:"
    QLineEdit *Edit17, *Edit18, *Edit19, *Edit20, *Edit21, *Edit22, *Edit23;
    QComboBox *ComboBox2;
    QPlainTextEdit *Edit24;
    // "Geändert von:", one group per change entry
    QGroupBox *GroupBox5, *GroupBox6, *GroupBox7, *GroupBox8;
    QLineEdit *Edit25, *Edit26, *Edit27, *Edit28;
    QComboBox *ComboBox3, *ComboBox4, *ComboBox5, *ComboBox6;
    QLabel *Label39, *Label43, *Label47, *Label49;
    QPushButton *Button1, *Button2, *Button3;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The message for a field value the plan file cannot hold; empty when it
    // can.
    static QString eingabefehler(int zeile, const QString &wert);
};

// The start-up form "Projektdaten"; null before the forms are created.
TProjektdaten *projektdatendialog();

// The menu command "Zeichnungsinformationen...": shows the dialog modally;
// an OK marks the drawing changed.
void Projektdatenbearbeiten1Click();
