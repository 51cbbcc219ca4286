// "Neue Unterebene erstellen" (Tfolieneu) and "Unterebene bearbeiten"
// (Tfolieneu1): a sub-layer of the active layer by name, and its protection.
#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

class Tfolieneu : public QDialog
{
public:
    explicit Tfolieneu(QWidget *besitzer = nullptr, bool eigenschaften = false);

    virtual void FormShow();
    // "&OK": the sub-layer at the lowest free number of the active layer,
    // made active; a name already used in the layer keeps the dialog open.
    virtual void Button1Click();
    void Button2Click();
    virtual void Button3Click();

    QLineEdit *Edit1;
    QCheckBox *CheckBox1; // "Unterebene vor Bearbeitung schützen" (properties only)
    QPushButton *Button1, *Button2, *Button3;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int ergebnis) override;
    bool namepruefen(int folie);
};

class Tfolieneu1 : public Tfolieneu
{
public:
    explicit Tfolieneu1(QWidget *besitzer = nullptr);
    void FormShow() override;
    void Button1Click() override;
    void Button3Click() override;
};
