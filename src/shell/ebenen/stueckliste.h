// The parts list window "Stückliste": counts the symbols or the named groups
// of the drawing, or the symbols of one input mask with their information
// fields, afresh whenever it is shown or activated, and writes the table as
// an HTML page or as semicolon-separated text.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <cstdint>

#include "layers/stuecklistenausgabe.h"
#include "styles/stuecklistenzaehlung.h"

class QCheckBox;
class QComboBox;
class QStatusBar;
class QTableWidget;

class TStueckliste : public QMainWindow
{
public:
    explicit TStueckliste(QWidget *besitzer = nullptr);

    QTableWidget *StringGrid1;
    QComboBox *ComboBox1;     // "Alle Symbole", "Alle benannten Gruppen", the masks
    QCheckBox *CheckBox2;     // "nur sichtbare zählen"
    QStatusBar *StatusBar1;

    // Row 0 the headers, then the entries; no trailing empty row.
    Stuecklistentabelle tabelle() const;
    int stuecklistenspalten() const { return spalten_; }

    void FormShow();
    void ComboBox1Change();
    void stuecklistefuellen();
    void FormResize();
    // "&Speichern...": asks for the file and writes the table; a failed write
    // is reported.
    void Speichern1Click();
    // Writes the table to the name fitted to the format; false after a
    // reported failure.
    bool stuecklisteschreibenals(const QString &datei, Stuecklistenformat format);

protected:
    void showEvent(QShowEvent *ereignis) override;
    void closeEvent(QCloseEvent *ereignis) override;
    void resizeEvent(QResizeEvent *ereignis) override;
    void changeEvent(QEvent *ereignis) override;

private:
    QStringList kopf_;             // the twelve headers
    std::vector<QStringList> eintraege_;
    int spalten_ = 2;
    bool fuellt_ = false;

    void gitterzeigen();
};

// The main window's "Stückliste...": shows the window, restores it from a
// minimised state and brings it to the front.
void Stckliste1Click();
// Ctrl+1 .. Ctrl+9: the list of that number, then as above.
void Stckliste11Click(int wahl);
