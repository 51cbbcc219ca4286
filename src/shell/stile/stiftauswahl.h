// The pen table "Stiftbreiten" (form "stifte", opened by "&Stifte..." of the
// "&Optionen" menu and by a key in a pen box with the right mouse button
// held): the widths and display colours of pens 1..24 and the standard
// widths of pens 1..8. Only OK changes the table: it stores the section
// "Stiftbreiten", rebuilds every pen list of the main window and redraws the
// drawing with the new widths. Pen 0, the hairline, is not edited here.
#pragma once

#include <QDialog>
#include <array>

class QCheckBox;
class QPushButton;
class TFSpinEdit;

class TStifte : public QDialog
{
    Q_OBJECT
public:
    static constexpr int stiftanzahl = 24;

    explicit TStifte(QWidget *parent = nullptr);

    // The rows of pens 1..24 (index 0 unused): "Edit1".., "Shape1"..
    std::array<TFSpinEdit *, stiftanzahl + 1> Edit{};
    std::array<QPushButton *, stiftanzahl + 1> Shape{};
    QCheckBox *CheckBox1 = nullptr; // "Normstifte"
    QPushButton *BitBtn2 = nullptr; // "&OK"
    QPushButton *BitBtn3 = nullptr; // "A&bbrechen"
    QPushButton *BitBtn4 = nullptr; // "&Hilfe"

    // The rows from the pen table, the standard switch from normstifte.
    void FormShow();
    // "Normstifte": ticked, pens 1..8 take the standard widths and are locked.
    void CheckBox1Click();
    // A width box left: a number or an expression, held to 0..10 mm; a text
    // that is no number is refused with a message and the box gets its last
    // value back.
    void Edit1Exit(int stift);
    // A swatch pressed: the colour dialog, preset with its colour.
    void Shape1MouseDown(int stift);
    // OK: every box must hold a number (else a message, nothing changes);
    // then the tables, the settings section, the pen lists and a full redraw.
    void BitBtn2Click();
    void BitBtn4Click();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void done(int ergebnis) override;

private:
    // Whether the table stands over the main window (its parent).
    bool amhauptfenster() const;
    void swatchsetzen(int stift, uint32_t farbe);
    std::array<uint32_t, stiftanzahl + 1> farben_{};
    std::array<QString, stiftanzahl + 1> letztebreite_{};
};
