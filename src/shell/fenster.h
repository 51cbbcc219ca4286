// The main window: drawing canvas, menus and tool bars. It is created first of
// all forms; its creation runs the start-up stages (settings, object store),
// its first showing restores the stored placement, and its close writes the
// settings and the placements.
#pragma once

#include <QMainWindow>

class Fensteroberflaeche;

// The drawing canvas. Every paint of it is a full redraw, after which the
// settings may be written at exit.
class TZeichenflaeche : public QWidget
{
    Q_OBJECT
public:
    explicit TZeichenflaeche(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

class TFenster : public QMainWindow
{
    Q_OBJECT
public:
    explicit TFenster(QWidget *parent = nullptr);
    ~TFenster() override;

    // The drawing canvas.
    TZeichenflaeche *Zeichenflaeche = nullptr;

    // The settings save at program exit (only after the first full redraw).
    void Aufraeumen();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void FormClose();
    bool ersteanzeige_ = true;
    Fensteroberflaeche *oberflaeche_ = nullptr;
};

// The main window instance (the form variable `Fenster`); null until it is created.
extern TFenster *Fenster;

// Brings the main window's state and the object store to their start state:
// the snap and visibility buttons and the grey settings from the settings
// file, then the object store.
void fensterzustandinitialisieren();
