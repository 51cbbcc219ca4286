// The picture box "Duvuvadode" that a macro command shows: one picture and
// the button "Zurück"; a click on either closes it.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class TDuvuvadode : public QDialog
{
public:
    explicit TDuvuvadode(QWidget *besitzer = nullptr);

    QLabel *Image1;       // the picture
    QPushButton *Button1; // "Zurück"

    void Button1Click() { accept(); }
    void Image1Click() { accept(); }

protected:
    bool eventFilter(QObject *ziel, QEvent *ereignis) override;
};
