/*
 * Implements a number field that keeps an exact value behind its rounded text, and a radio button
 * group addressed by index. In the field, wertsetzen() stores value and text together, wert()
 * compares the two, and auswerten() turns the user's input into a new pair. The group hands button
 * ids on as item indexes.
 */
#include "files/formhilfen.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>
#include <algorithm>

#include "platform/ausdruck.h"
#include "platform/runden.h"
#include "platform/zahlen.h"

Zahlenfeld::Zahlenfeld(int nachkommastellen, QWidget *eltern)
    : QLineEdit(eltern), nachkommastellen_(nachkommastellen)
{
    // Enter emits verlassen as losing the focus does, so a receiver may run twice for one input.
    connect(this, &QLineEdit::returnPressed, this, &Zahlenfeld::verlassen);
}

void Zahlenfeld::grenzensetzen(double minimum, double maximum)
{
    MinValue = minimum;
    MaxValue = maximum;
}

double Zahlenfeld::textwert() const
{
    const QString eingabe = text().trimmed();
    double zahl = 0.0;
    if (zahllesen(eingabe, zahl))
        return zahl;
    // An arithmetic expression ("297*2", "420/2"), with either separator.
    QString ausdruck = eingabe;
    ausdruck.replace(QLatin1Char(','), QLatin1Char('.'));
    return ausdruckberechnen(ausdruck, zahl) ? zahl : 0.0;
}

double Zahlenfeld::wert() const
{
    // An untouched text returns the exact value, so rounding for display loses nothing: 1.256 set
    // with two decimals shows 1.26 but still reads as 1.256.
    return text() == gezeigt_ ? wert_ : textwert();
}

void Zahlenfeld::wertsetzen(double wert)
{
    double stellen = 1.0;
    for (int i = 0; i < nachkommastellen_; ++i)
        stellen *= 10.0;
    wert_ = wert;
    gezeigt_ = zahlzutext(static_cast<double>(runden(wert * stellen)) / stellen);
    setText(gezeigt_);
}

double Zahlenfeld::auswerten(double minimum, double maximum)
{
    double zahl = textwert();
    // Equal limits mean no limit, and std::clamp must not be called with a minimum above the
    // maximum.
    if (minimum < maximum)
        zahl = std::clamp(zahl, minimum, maximum);
    wertsetzen(zahl);
    // The value is what the field shows.
    wert_ = textwert();
    return wert_;
}

void Zahlenfeld::focusInEvent(QFocusEvent *ereignis)
{
    QLineEdit::focusInEvent(ereignis);
    Q_EMIT betreten();
}

void Zahlenfeld::focusOutEvent(QFocusEvent *ereignis)
{
    QLineEdit::focusOutEvent(ereignis);
    Q_EMIT verlassen();
}

Radiogruppe::Radiogruppe(const QString &titel, const QStringList &eintraege, int spalten, QWidget *eltern)
    : QGroupBox(titel, eltern), gruppe_(new QButtonGroup(this))
{
    auto *raster = new QGridLayout(this);
    // Rounds up so that the last column may be shorter: 5 entries in 2 columns give 3 rows, and
    // entry 3 lands in row 0 of column 1. spalten must be at least 1.
    const int zeilen = (static_cast<int>(eintraege.size()) + spalten - 1) / spalten;
    for (int i = 0; i < eintraege.size(); ++i) {
        auto *knopf = new QRadioButton(eintraege[i], this);
        gruppe_->addButton(knopf, i);
        raster->addWidget(knopf, i % zeilen, i / zeilen);
    }
    connect(gruppe_, &QButtonGroup::idClicked, this, &Radiogruppe::geklickt);
}

int Radiogruppe::itemindex() const
{
    return gruppe_->checkedId();
}

void Radiogruppe::itemindexsetzen(int index)
{
    if (QAbstractButton *knopf = gruppe_->button(index))
        knopf->setChecked(true);
    // setChecked() does not trigger idClicked, so the signal is emitted by hand.
    Q_EMIT geklickt(index);
}

QRadioButton *Radiogruppe::knopf(int index) const
{
    return qobject_cast<QRadioButton *>(gruppe_->button(index));
}
