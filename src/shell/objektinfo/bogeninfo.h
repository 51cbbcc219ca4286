// The information dialog of arcs, circles and ellipses ("Bogeninformation",
// and "Hilfsbogeninformation" for auxiliary arcs of line style 50..69), and
// the fill part it shares with the Bézier curve dialog: the five fill modes
// (ungefüllt, einfarbig, Schraffur, Textur, transparent), the border box, the
// two colour fields, pen, line style, sub-layer, transparency and the two
// rotation fields. The dialogs fill themselves from the object store and write
// back on OK as one undo step.
#pragma once

#include <QDialog>
#include <QList>
#include <array>
#include <QString>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class TFSpinEdit;

// Fill modes of the "Modus:" list, in list order.
enum class Infofuellmodus : int { ungefuellt = 0, einfarbig = 1, schraffur = 2, textur = 3, transparent = 4 };

// The fill mode a closed figure shows: unfilled for a style >= 0, else by
// texture, hatch name and transparency (a transparent figure shows mode 4).
Infofuellmodus fuellmodusermitteln(int16_t linienstil, uint16_t texturnummer, const QString &schraffurname,
                               uint8_t transparenz);
// The percentage a transparency byte t > 0 shows: Round((256 - t) / 2.55); 0 for t = 0.
int transparenzprozent(uint8_t transparenz);
// The list position of a filled figure's style: a style from -83 to 0 counts
// as its magnitude, one below -85 as |s + 100|; then the position rule of the
// style lists.
int fuelllinienstilposition(int16_t linienstil);

// Evaluates a number field into its range (an expression becomes its
// value) and gives the value; a text that is neither a number nor an
// expression raises the conversion error and stays in the field.
double infofeldauswerten(TFSpinEdit *feld, double minimum, double maximum);

// The fill part of the arc and Bézier dialogs.
class TFuellinformation : public QDialog
{
public:
    explicit TFuellinformation(QWidget *besitzer = nullptr);

    int32_t eintrag = 0; // the entry shown

    // " Eigenschaften "
    QLabel *Label_modus = nullptr;
    QComboBox *ComboBox1 = nullptr;         // "Modus:"
    QPushButton *auswahlbutton = nullptr;   // "Schraffur..." / "Textur..."
    QCheckBox *RandInfo = nullptr;          // "Mit Rand "
    QLabel *Label_farbe = nullptr;
    QPushButton *Shape1 = nullptr;          // colour (hint by mode)
    QPushButton *Shape2 = nullptr;          // "Randfarbe"
    QLabel *Label_stift = nullptr;
    QComboBox *StiftBox = nullptr;          // "Stift:"
    QLabel *Label_linienstil = nullptr;
    QComboBox *LinienStilBox = nullptr;     // "Linienstil:"
    QLabel *Label_transparenz = nullptr, *Label_prozent = nullptr;
    TFSpinEdit *transparenzfeld = nullptr;  // "Transparenz:" 0..100 %
    QLabel *Label_schraffurdrehung = nullptr, *Label_schraffurgrad = nullptr;
    TFSpinEdit *schraffurdrehungfeld = nullptr; // "Schraffurdrehung:" 0..359
    QLabel *Label_texturdrehung = nullptr;
    TFSpinEdit *texturdrehungfeld = nullptr;    // "Textturdrehung:" -270..270, step 90
    QLabel *Label_ebene = nullptr;
    QComboBox *EbenenBox = nullptr;         // "Unterebene"
    QPushButton *BitBtn1 = nullptr;         // "&OK"
    QPushButton *BitBtn2 = nullptr;         // "A&bbrechen"
    QPushButton *BitBtn3 = nullptr;         // "&Hilfe"
    QPushButton *SpeedButton1 = nullptr;    // "Löschen"

    // The colours of the two fields (0x00BBGGRR).
    uint32_t farbe = 0, zweitfarbe = 0;
    void farbesetzen(uint32_t wert);
    void zweitfarbesetzen(uint32_t wert);
    // The figure's texture as the dialog keeps it; handed to the texture
    // chooser and back.
    uint16_t texturnummer = 0;
    uint8_t texturparameter = 100;
    int16_t texturdrehung = 0;
    // The figure's hatch name when it was read.
    QString schraffurname;
    // What the dialog showed: the stored line style, its list position and
    // the fill mode. An OK that changed neither writes the stored style back
    // as it was, also one the list has no place for.
    int16_t gespeicherterstil = 1;
    // The hatch editor was confirmed from this dialog: its pattern is the
    // figure's new hatch. Otherwise a hatched figure keeps its own name (its
    // pattern file may be missing, and the editor then holds another one).
    bool schraffurgewaehlt = false;
    int gezeigtestilposition = -1;
    Infofuellmodus gezeigtermodus = Infofuellmodus::ungefuellt;

    Infofuellmodus modus() const;
    // Mode change: colour swap, the controls of the mode, "&OK" in mode 3
    // only while the drawing has textures, then the measures.
    void ComboBox1Change();
    // "Mit Rand ": border colour, pen and line style shown exactly when checked.
    void RandInfoClick();
    // "Schraffur..." opens the hatch editor, "Textur..." the texture chooser.
    void auswahlbuttonClick();
    // Texture rotation typed: kept as a multiple of 90; leaving writes it back.
    void texturdrehungChange();
    void texturdrehungExit();
    // Delete button: closes the dialog and deletes the selection (the figure).
    void SpeedButton1Click();

    // Sets the mode from what was read and runs the mode change; the main
    // window's transparency percent is not kept by this program.
    void modusvorbelegen(Infofuellmodus m, int prozent);
    // Border controls after reading: checked with a border on a filled figure.
    void randvorbelegen(bool gefuellt, uint8_t rand);

    // Shared show-handler steps: border box and button enabled, the main
    // window's transient drawing state reset, the hatch lent to the editor.
    void fuellanzeigevorbereiten();
    // Shared opener steps after reading: mode, transparency, rotation
    // fields, colours and border controls.
    void fuellungvorbelegen(int16_t linienstil, const QString &schraffur, float schraffurwinkel,
                            uint8_t transparenz, uint8_t rand, uint32_t farbe, uint32_t zweitfarbe);

protected:
    // The derived measures of the arc dialog (nothing for other figures).
    virtual void masseberechnen() {}
    // Writes the fill mode, hatch, texture and transparency of the entry
    // (after the line style of the list was assigned).
    void fuellungschreiben(int16_t linienstil);
    // Writes border flag and border colour.
    void randschreiben();
    // The hatch of the figure into the hatch editor's shared pattern.
    void schraffurausleihen() const;
    // The hatch editor and the texture chooser (texturnummer and
    // texturparameter handed over and back).
    void schraffurwaehlen();
    void texturwaehlen();
    // The help topic of the dialog.
    virtual int hilfethema() const = 0;
    void done(int ergebnis) override;
    // Lays the " Eigenschaften " group out (at the caller's place).
    QWidget *eigenschaftengruppe();

private:
    void farbfeldklick(QPushButton *feld, uint32_t &wert);
};

// The arc, circle and ellipse dialog.
class TBogeninformation : public TFuellinformation
{
public:
    explicit TBogeninformation(QWidget *besitzer = nullptr);

    uint8_t hilfsbogen = 0; // the auxiliary arc variant
    double verhaeltnis = 1.0; // XR / YR when shown
    // The scale the radii are shown at (the active layer's, else the drawing's).
    double massstab = 1.0;

    // "Koordinaten"
    TFSpinEdit *xm = nullptr, *ym = nullptr;
    // "Maße"
    TFSpinEdit *xr = nullptr, *yr = nullptr;
    QCheckBox *CheckBox2 = nullptr; // "Proportionen erhalten"
    TFSpinEdit *w1 = nullptr, *w2 = nullptr, *dw = nullptr;
    QLabel *Label_flaeche = nullptr, *flaechewert = nullptr;
    QLabel *Label_umfang = nullptr, *umfangwert = nullptr;
    QLabel *Label_bogenlaenge = nullptr, *bogenlaengewert = nullptr;
    QList<QLabel *> einheitenlabels, gradlabels;

    // The centre as read and its texts as shown: an untouched centre is
    // written back exactly, not as its rounded text.
    double mittex = 0.0, mittey = 0.0;
    QString mittetextx, mittetexty;

    // The line style read, for the list position of the show handler.
    int16_t linienstil = 1;
    int8_t stift = 0;
    uint8_t folie = 1;

    void FormShow();
    void bogenmasse_berechnen();
    // Leaving XR / YR: evaluated, then the other radius by the ratio.
    void xrExit();
    void yrExit();
    // Spin buttons of XR / YR: the other radius by the ratio.
    void xrUpDown();
    void yrUpDown();
    // Leaving a start or end angle: equal angles are refused and reset.
    void winkelExit(TFSpinEdit *feld);
    // OK: one undo step with the dialog's values. False (the dialog stays
    // open, nothing written) when a field holds no number.
    bool BitBtn1Click();

protected:
    void masseberechnen() override { bogenmasse_berechnen(); }
    int hilfethema() const override { return hilfsbogen ? 544 : 504; }
    void showEvent(QShowEvent *ereignis) override;
};

// The openers: the picked entry global.gewaehltesobjekt in the dialog, shown
// modally, written back on OK.
void bogeninfozeigen();
void hilfsbogeninfozeigen();
// Pen, line-style (or auxiliary-line style) and sub-layer lists of the main
// window into the dialog; the sub-layer list is enabled only with at least
// two entries.
void bogenlistenfuellen(TFuellinformation &dialog);
