// "Ebenen" and "Unterebenen": choose which layers, and which sub-layers of
// the active layer, are shown (only the active one, all, or the chosen ones)
// and whether inactive ones are drawn grey on the screen and in print. Made
// on demand as "planteile" and "folien"; only OK writes back.
#pragma once

#include <QDialog>

class QCheckBox;
class QListWidget;
class QPushButton;
class QRadioButton;

class TPlanteile : public QDialog
{
public:
    explicit TPlanteile(QWidget *besitzer = nullptr);

    QRadioButton *RadioButton1;  // mode 0
    QRadioButton *RadioButton2;  // mode 1
    QRadioButton *RadioButton3;  // mode 2, the list enabled
    QListWidget *ListBox1;       // the names, multiple selection
    QCheckBox *CheckBox1;        // "Inaktive ... grau darstellen"
    QCheckBox *CheckBox2;        // "auch beim Drucken"
    QPushButton *Button1;        // "&OK"
    QPushButton *Button2;        // "A&bbrechen"
    QPushButton *Button3;        // "&Hilfe"

    virtual void FormShow();
    virtual void Button1Click();
    void RadioButton1Click();
    void CheckBox1Click();

protected:
    // The sub-layer form passes its own captions.
    TPlanteile(QWidget *besitzer, bool folien);
    void showEvent(QShowEvent *ereignis) override;
    // However the dialog closes, the mouse moves skip their previews until
    // the view settles.
    void done(int ergebnis) override;
    // Fills the list with the names and their chosen flags, the radio
    // buttons with the mode and the check boxes with the grey switches.
    void anzeigen(const QStringList &namen, const QList<bool> &gewaehlt, uint8_t modus, bool grau, bool graudruck);
    uint8_t gewaehltermodus() const;
    // Whether the dialog belongs to the main window (only then OK redraws it).
    bool imhauptfenster() const;
};

class TFolien : public TPlanteile
{
public:
    explicit TFolien(QWidget *besitzer = nullptr);
    void FormShow() override;
    void Button1Click() override;
};
