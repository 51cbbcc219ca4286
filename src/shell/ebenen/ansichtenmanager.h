// The view manager "Ansichtenmanager": a modeless tool window over the main
// window in which the user defines, names, shows, deletes and reorders the
// 60 stored views of the drawing. One row per view slot: a radio button with
// the row number (bold while the slot is stored) and a description field.
// It is created at start-up and lives for the whole run; F4 shows and closes
// it, and each showing restores its stored placement.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QMainWindow;
class QRadioButton;
class QToolButton;

class TProjektmanager : public QWidget
{
    Q_OBJECT
public:
    explicit TProjektmanager(QWidget *eltern = nullptr);

    static constexpr int zeilenzahl = 60;
    static constexpr int clienthoehe = 984;
    static constexpr int mindestbreite = 160;

    QGroupBox *GroupBox1;                          // "Ansichten"
    QWidget *Panel1;                               // the description fields
    std::array<QRadioButton *, zeilenzahl> zeilen{};        // RadioButton1..60, caption = row number
    std::array<QLineEdit *, zeilenzahl> beschreibungen{};   // Edit1..60
    QRadioButton *RadioButton61;                   // "Freie Ansicht", disabled
    QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton5, *SpeedButton6,
        *SpeedButton7, *SpeedButton8, *SpeedButton9, *SpeedButton10;

    // The selected row 1..60; 0 while "Freie Ansicht" is selected.
    int gewaehltezeile() const;
    // Checks row k (1..60), which runs its choice handler.
    void zeilewaehlen(int zeile);
    // Selects "Freie Ansicht": no row is selected.
    void freieansichtwaehlen();

    void FormShow();
    void FormResize();
    void refresh();
    void setzeeditstatus();
    void ansichtenstatus();
    void RadioButtonClick(int zeile);
    void SpeedButton1Click();  // "Ansicht definieren"
    void SpeedButton2Click();  // "Ansicht zeigen"
    void SpeedButton3Click();  // "Ansicht umbennen"
    void SpeedButton4Click();  // "Ansicht löschen" (left button)
    void SpeedButton4MouseDown(Qt::MouseButton knopf);  // right button: delete and close the gap
    void SpeedButton5Click();  // one row up
    void SpeedButton6Click();  // one row down
    void SpeedButton7Click();  // help
    void SpeedButton8Click();  // "Bildausschnit beibehalten"
    void SpeedButton9Click();  // ten rows up
    void SpeedButton10Click(); // ten rows down

    // The next refresh keeps the selected row.
    uint8_t zeilebehalten = 0;

protected:
    void showEvent(QShowEvent *ereignis) override;
    void closeEvent(QCloseEvent *ereignis) override;
    void resizeEvent(QResizeEvent *ereignis) override;
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void verschieben(int schritt);
    // The main window when it is the manager's parent, else null.
    QMainWindow *hauptfenster() const;
    QButtonGroup *gruppe_;
    bool groessesetzen_ = false;
};

// The view manager of the run (the start-up form "Projektmanager"); null
// while it does not exist.
TProjektmanager *projektmanager();
