// The dialog "Symbolinformationen": the ten captioned fields of a symbol
// file's information, the choice of an input mask, and the editing and
// storing of masks. The state and the file work are Symbolinfoformular's;
// this form shows them and calls its handlers. The macro commands drive the
// same handlers on the form without showing it.
#pragma once

#include <QDialog>
#include <array>

#include "styles/symbolinformation.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TSymbolinfo : public QDialog
{
public:
    explicit TSymbolinfo(QWidget *besitzer = nullptr);

    // The handlers (rows 1 to 10). FormShow fills the form from the files;
    // it is false, with a German message shown, when the folder is missing.
    bool FormShow();
    void Button1Click(); // OK: stores, closes with OK; a failed write is shown and the form stays
    void Button3Click(); // "Maske anpassen"
    void Button5Click(); // "Maske speichern"
    void Button4Click(); // "&Hilfe"
    void ComboBox3Change();
    void SpeedButtonClick(int zeile); // "Webseite aufrufen"

    Symbolinfoformular formular;

    // Controls with their object names; element 0 unused.
    std::array<QLabel *, 11> Label{};
    std::array<QLineEdit *, 11> Edit{};        // Edit1 .. Edit10, the values
    std::array<QLineEdit *, 11> Editor{};      // Edit11 .. Edit20, the caption editors
    std::array<QToolButton *, 11> SpeedButton{};
    QComboBox *ComboBox3 = nullptr;
    QLineEdit *Edit21 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr,
                *Button5 = nullptr;
    QLabel *Panel1 = nullptr;

    // Help topic of the dialog.
    static constexpr int hilfethema = 10501;

protected:
    void showEvent(QShowEvent *ereignis) override;
    void closeEvent(QCloseEvent *ereignis) override;
    void reject() override;

private:
    // Writes the form's state into the controls (no change handlers run).
    void anzeigenaktualisieren();
    void zeilenzeigen();
    bool fuellen_ = false;
};
