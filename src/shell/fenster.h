// The main window: drawing canvas, menus and tool bars. It is created first of
// all forms; its creation initialises the main window's state and the object
// store.
#pragma once

#include <QMainWindow>

class Fensteroberflaeche;

class TFenster : public QMainWindow
{
    Q_OBJECT
public:
    explicit TFenster(QWidget *parent = nullptr);
    ~TFenster() override;

    // The drawing canvas.
    QWidget *Zeichenflaeche = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate();
    bool ersteanzeige_ = true;
    Fensteroberflaeche *oberflaeche_ = nullptr;
};

// The main window instance (the form variable `Fenster`); null until it is created.
extern TFenster *Fenster;

// Brings the main window's state and the object store to their start state.
void fensterzustandinitialisieren();
