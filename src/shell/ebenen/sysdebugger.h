// "Systemkern-Debugger": a maintenance view of the object store. Lists every
// entry of the drawing order with its kind, undo stamps, state flags, line
// style, layer and sub-layer, shows the undo counters and the group nesting
// balance, and offers a few repair switches and commands.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;

// The list line of one entry at the given group depth.
QString debuggerzeile(int32_t position, int32_t tiefe);

class Tsysdebugger : public QWidget
{
public:
    explicit Tsysdebugger(QWidget *besitzer = nullptr);

    QListWidget *Objektliste;
    QLabel *Label1, *Label2, *Label3; // undo step, highest redo step, final group depth
    QCheckBox *CheckBox1;             // "Automatische Aktualisierung"
    QLineEdit *Edit1;                 // "Maßstab:"
    QPushButton *Button1;             // "Ändern"
    QPushButton *Button2;             // "Alle Ebenen und Unterebenen sichtbar"
    QPushButton *Button3;             // "Alle Ebenen mit Zeichnungsmasstab"
    QPushButton *Button4;             // "Zeichnung aufs Blatt holen"
    QCheckBox *CheckBox2;             // "Laden im Fehlerfall abbrechen"
    QCheckBox *CheckBox3;             // "Zeitmessung aktiv"
    QCheckBox *CheckBox4;             // "Zeichnen auf geschützen Ebenen erlaubt"
    QCheckBox *CheckBox5;             // "Nur Gruppen"
    QTimer *debuggertimer;            // 50 ms while automatic updating is on

    void FormShow();
    void FormActivate();
    void CheckBox1Click();
    // "Ändern": a scale that is no number or not above 0 is refused with a
    // message and the drawing scale stays.
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void FormClose();

protected:
    void showEvent(QShowEvent *ereignis) override;
    void closeEvent(QCloseEvent *ereignis) override;
    void changeEvent(QEvent *ereignis) override;
};

// The hidden menu item "Debugger" (Ctrl+Shift+F7): frees the current
// on-demand form and shows the debugger without waiting for it.
void Debugger1Click();
