// The group picker: lists the names of the selectable top-level groups of
// the drawing (walls under "Wand") and leaves the chosen name and the
// "only one" switch in the selection state (auswahlzustand), where the
// main window's command and the group selection read them.
#pragma once

#include <QDialog>

class QCheckBox;
class QListWidget;
class QPushButton;

class Tgruppenauswahl : public QDialog
{
public:
    explicit Tgruppenauswahl(QWidget *besitzer = nullptr);

    QListWidget *ListBox1;  // the group names
    QCheckBox *CheckBox1;   // "Bei mehrfach vorhandenen Gruppen nur eine markieren"
    QPushButton *Button2;   // "&OK"
    QPushButton *Button3;   // "A&brechen"
    QPushButton *Button1;   // "&Hilfe"

    // Fills the list: the distinct names of the live, selectable groups at
    // depth 0, in drawing order.
    void FormShow();
    // OK: the chosen item's name (empty when none is chosen) and the switch
    // are taken; the choice counts as confirmed.
    void Button2Click();
    // Cancel: no name.
    void Button3Click();

protected:
    void showEvent(QShowEvent *ereignis) override;
    void done(int ergebnis) override;
};
