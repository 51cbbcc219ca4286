// The question after Esc during a plan load: discard the rest, go on, or
// discard everything.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class TLadenabbruch : public QDialog
{
    Q_OBJECT
public:
    // Results of exec(), as Rueckfragen::ladenabbruchfragen gives them.
    enum Antwort { allesfolgendeverwerfen = 1, weiterladen = 2, allesverwerfen = 3 };

    explicit TLadenabbruch(QWidget *eltern = nullptr);

    QLabel *Label1;
    QLabel *Label2;
    QPushButton *Button1;
    QPushButton *Button2;
    QPushButton *Button3;
    QPushButton *Button4;

Q_SIGNALS:
    // "&Hilfe": the help topic to show.
    void hilfeangefordert(int thema);

private:
    void Button1Click();
    void Button2Click();
    void Button3Click();
};
