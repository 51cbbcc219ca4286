// The general question box: a question, a one-line answer and "&OK". Callers
// set the caption, the question, the answer's start text and its maximum
// length, show the box modally and read the answer's text afterwards.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TDateneingabe : public QDialog
{
public:
    explicit TDateneingabe(QWidget *besitzer = nullptr);

    QLabel *Frage;
    QLineEdit *Antwort;
    QPushButton *Button1; // "&OK"
};

// Asks one question in a box of its own (the box keeps nothing between uses):
// caption, question, start text and maximum length (0 = no limit of its
// own); gives the answer typed.
QString dateneingabefragen(const QString &titel, const QString &frage, const QString &vorgabe = {},
                           int maximallaenge = 0);
