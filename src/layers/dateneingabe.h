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
    ~TDateneingabe() override;

    QLabel *Frage;
    QLineEdit *Antwort;
    QPushButton *Button1; // "&OK"
};

// The box of the run (the form variable `Dateneingabe`), made at start-up
// with the main window; null until made.
extern TDateneingabe *Dateneingabe;

// Asks one question in the box of the run (in one of its own where the
// start-up made none); every use sets caption, question, start text and
// maximum length (0 = no limit of its own) anew, so nothing of an earlier
// question stays; gives the answer typed.
QString dateneingabefragen(const QString &titel, const QString &frage, const QString &vorgabe = {},
                           int maximallaenge = 0);
