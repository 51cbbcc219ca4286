// "Fehlende Schraffuren": the hatch patterns a loaded drawing uses that this
// installation does not have, with hints how to get them.
#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

class Tschraffurfehler : public QDialog
{
    Q_OBJECT
public:
    explicit Tschraffurfehler(QWidget *eltern = nullptr);

    // Sets the caption line and the list of missing names.
    void fuellen(const QString &beschriftung, const QStringList &namen);

    QLabel *Label1;
    QListWidget *ListBox1;
    QPushButton *Button1;
    // The nine fixed lines of advice, Label2 .. Label10.
    QList<QLabel *> hinweiszeilen;
};

// The nine fixed text lines in their order.
const QStringList &schraffurfehlerhinweise();
