// The dialog "Ansichten drucken": prints a choice of the stored views in one
// go. Each checked view is applied and its sheet printed through the print
// job; afterwards the display from before the batch (slot 0) comes back, the
// flags, the status text and the view tab too, also after a failure, which
// is then reported.
#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

class TAnsichtendrucken : public QDialog
{
    Q_OBJECT
public:
    explicit TAnsichtendrucken(QWidget *eltern = nullptr);

    QListWidget *CheckListBox2; // one checkable line per named view
    QListWidget *ListBox1;      // hidden: the slot number of each line
    QPushButton *Button25;      // "&Drucken"
    QPushButton *Button26;      // "A&bbrechen"
    QPushButton *Button28;      // "&Hilfe"
    QPushButton *Button1;       // "Drucker &einrichten..."

    // Fills both lists, all lines unchecked.
    void FormShow();
    // Closes the dialog and prints the checked views.
    void Button25Click();
    // Printer set-up, then sheet and printer are matched.
    void Button1Click();
    void Button28Click();

    // Line text of the view in slot n.
    static QString zeilentext(int n);

protected:
    void showEvent(QShowEvent *ereignis) override;
};

// "Ansichten dru&cken...": the dialog, modally; nothing while no named view exists.
void Ansichtendrucken1Click();
// Whether a named view exists (the command is enabled only then).
bool ansichtenvorhanden();
