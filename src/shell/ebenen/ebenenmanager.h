// The layer manager "Ebenenmanager": a modeless tool window that lists every
// layer with its sub-layers in one grid and works on the layer tables
// directly (activate, show, protect, sub-layer mode, collapse, properties,
// new layers and sub-layers, moving them in the numbering). It lives for the
// whole run and is only shown and hidden; its placement and mode are kept in
// the registry section "Ebenenmanager".
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;
class QToolButton;

class TEbenenmanager : public QWidget
{
public:
    // The glyphs of the grid cells.
    enum Glyphe {
        keine = 0,
        gewaehltsichtbar = 1,   // shown by choice
        gewaehltverborgen = 2,  // hidden by choice
        sichtbar = 3,           // shown
        modusverborgen = 4,     // not shown because of a mode
        anzeige0 = 5, anzeige1 = 6, anzeige2 = 7, // sub-layer mode 0, 1, 2
        ungeschuetzt = 8,
        geschuetzt = 9,
        ebenegeschuetzt = 10,   // protected through its layer
        aufgeklappt = 12,
        zugeklappt = 13,
    };
    // Grid columns.
    enum Spalte {
        nummer = 0, aktiv = 1, klappe = 2, unterebene = 3, unteraktiv = 4, bezeichnung = 5, sichtbarkeit = 6,
        schutz = 7, massstab = 8, planteilschluessel = 9, folieschluessel = 10, auswahlschluessel = 11, dialog = 12,
        spaltenanzahl = 13
    };

    explicit TEbenenmanager(QWidget *besitzer = nullptr);

    // Refills the grid from the tables.
    void lesedaten();
    // A click on a grid cell (row 0, the header, does nothing).
    void zelleklick(int zeile, int spalte);
    // The glyph shown in a cell (keine for text cells).
    Glyphe glyphe(int zeile, int spalte) const;
    // Reduced and normal mode ("<" normal, ">" reduced).
    void Button4Click();
    bool reduziert() const;
    // Lays the columns and the tool bar out for the window's width.
    void FormResize();

    void SpeedButton1Click() { modussetzen(0); }
    void SpeedButton2Click() { modussetzen(1); }
    void SpeedButton3Click() { modussetzen(2); }
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton8Click() { alleklappen(1); }
    void SpeedButton9Click() { alleklappen(0); }
    void Button1Click();
    void Button2Click();
    void SpeedButton10Click();
    void SpeedButton11Click();
    void SpeedButton12Click();
    void SpeedButton13Click();

    // The default placement: centred at 450 x 600 on a screen of that size.
    static QRect vorgabeplatzierung(int bildschirmbreite, int bildschirmhoehe);
    // The window was shown in this run (its placement is the user's).
    bool gezeigt() const { return gezeigt_; }

    QTableWidget *StringGrid1;
    QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton5, *SpeedButton6,
        *SpeedButton8, *SpeedButton9, *SpeedButton10, *SpeedButton11, *SpeedButton12, *SpeedButton13;
    QPushButton *Button1, *Button2, *Button3, *Button4;
    QLabel *Label3;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void FormShow();
    void FormClose();
    void modussetzen(uint8_t modus);
    void alleklappen(uint8_t wert);
    void zeichnungneu();
    QString text(int zeile, int spalte) const;
    void zeilefuellen(int zeile, int planteil, int folie);
    void glyphesetzen(int zeile, int spalte, Glyphe g);
    void zeileformatieren(int zeile);
    bool layoutdurchknopf_ = false;
    bool geschlossengespeichert_ = true;
    bool gezeigt_ = false;
    bool groessenanpassung_ = false;
};

// The start-up form "Ebenenmanager"; null before it is created.
TEbenenmanager *ebenenmanager();
// The scale label of the shown manager follows the drawing's scale
// ("M 1:100"); the main window's command-state refresh calls it.
void ebenenmanagermassstabzeigen();
QWidget *ebenenmanagererzeugen();
