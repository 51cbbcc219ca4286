// Small controls the dialogs of the drawing files share: a number field with
// its own limits that evaluates its text when it is left, and a titled group
// of radio buttons that is addressed by item index.
// The number field stands in for the float spin edit of the shell until the
// dialogs here can use it; every number field of these dialogs is made here.
#pragma once

#include <QGroupBox>
#include <QLineEdit>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

class Zahlenfeld : public QLineEdit
{
    Q_OBJECT
public:
    explicit Zahlenfeld(int nachkommastellen, QWidget *eltern = nullptr);

    // Own limits; limits that are equal leave the value unclamped.
    double MinValue = 0.0;
    double MaxValue = 0.0;
    void grenzensetzen(double minimum, double maximum);

    // The field's value: the value last set while its text is the one shown
    // for it (the text shows it rounded to the field's decimals), else the
    // text read as a number or an arithmetic expression ("." or ","; empty or
    // neither gives 0).
    double wert() const;
    // Sets the value and shows it rounded to the decimals in the general format.
    void wertsetzen(double wert);
    // Evaluates the text (as shown, so with the field's decimals) clamped to
    // minimum .. maximum, shows the result and returns it.
    double auswerten(double minimum, double maximum);

Q_SIGNALS:
    // The field got the focus / lost it or Enter was pressed in it.
    void betreten();
    void verlassen();

protected:
    void focusInEvent(QFocusEvent *ereignis) override;
    void focusOutEvent(QFocusEvent *ereignis) override;

private:
    double textwert() const;
    int nachkommastellen_;
    double wert_ = 0.0;
    QString gezeigt_; // the text shown for wert_
};

// A group box of radio buttons in one or more columns (the radio group).
class Radiogruppe : public QGroupBox
{
    Q_OBJECT
public:
    Radiogruppe(const QString &titel, const QStringList &eintraege, int spalten, QWidget *eltern = nullptr);

    // The checked item, -1 when none.
    int itemindex() const;
    // Checks an item; its click handling runs as for a click by the user.
    void itemindexsetzen(int index);
    QRadioButton *knopf(int index) const;

Q_SIGNALS:
    void geklickt(int index);

private:
    QButtonGroup *gruppe_;
};
