// The dialog "Als Bild oder fürs Web speichern": the size of the picture (a
// preset, a free size, or the sheet at a resolution), the file format and per
// format its colours and compression; side by side the picture as rendered
// and as it comes back from the encoder, each with its size. OK stores the
// choices as the defaults and saves the file through rasterbildspeichern.
#pragma once

#include <QDialog>
#include <QImage>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class Radiogruppe;
class TFSpinEdit;

class TBilddialog : public QDialog
{
    Q_OBJECT
public:
    explicit TBilddialog(QWidget *eltern = nullptr);

    // The size presets in screen order: preset number, caption, width, height.
    struct Vorgabe
    {
        int nummer;
        const char *beschriftung;
        int32_t breite, hoehe;
    };
    static const Vorgabe vorgaben[11];

    QGroupBox *GroupBox1;   // "Größe"
    QRadioButton *RadioButton[15] = {}; // by preset number (1..10, 14)
    TFSpinEdit *edit2;      // "Breite:"
    TFSpinEdit *edit3;      // "Höhe:"
    QCheckBox *CheckBox1;   // "Blatt speichern"
    Radiogruppe *RadioGroup1; // "Auflösung"
    QLabel *Label5, *Label6; // sheet-mode width and height in pixels
    QComboBox *ComboBox1;   // "Dateiformat"
    QComboBox *ComboBox2;   // "Farben"
    QGroupBox *GroupBox3;   // "Qualität" / "Kompression"
    QComboBox *ComboBox3;   // quality list
    QCheckBox *CheckBox2;   // "transparent"
    QLabel *Image1, *Image2; // "Original" and "Gespeichert"
    QLabel *Label3, *Label4; // their sizes
    QPushButton *Button1, *Button2, *Button3, *Button4;

    // Whether it belongs to the main window, whose surface size "wie Ansicht"
    // takes and into which it saves.
    bool imfenster = false;
    // The two pictures of the last preview.
    QImage original, gespeichert;

    // Restores the dialog from the stored settings and builds the preview
    // (the opener runs it just before the modal show).
    void FormShow();
    void vorschau();
    void vorschau2();
    void ComboBox1Change();
    void RadioGroup1Click();
    void CheckBox1Click();
    void vorgabeklick(int nummer);
    void edit2Exit();
    void Button1Click();
    void Button3Click();

    // The number of the selected preset (1 when none).
    int gewaehltevorgabe() const;

private:
    int32_t flaechebreite() const;
    int32_t flaechehoehe() const;
    void einstellungensammeln();
    bool kompressionsbeschriftung_ = false;
    bool meldungoffen_ = false;
};

// Menu "&Als Bild oder für's Web speichern...": the dialog made afresh and shown.
void AlsBildSpeichern1Click();
