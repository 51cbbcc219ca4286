// The information dialog of placed pictures: raster pictures (kind 16),
// area-fill pictures (kind 39) and metafiles (kind 38). It shows the three
// stored corners in user coordinates, width, height and the angles of the two
// edges, keeps the picture rectangular and in its own proportions when asked,
// shows a preview, the resolution, the transparency option of raster
// pictures and an estimate of the filled area of area-fill pictures, and
// writes corners, transparency and sub-layer back in one undo step on OK.
#pragma once

#include <QDialog>
#include <QImage>
#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class TFSpinEdit;

// Program-wide state of the picture information.
struct TBildinfozustand
{
    // The picture's own width over its height (pixels of a raster picture,
    // the frame of a metafile); the keep-proportions rules of this dialog and
    // of the group information read it while they are open.
    double seitenverhaeltnis = 1.0;
    // 1 only while the dialog builds its preview.
    uint8_t bildinfovorschau = 0;
};
extern TBildinfozustand bildinfozustand;

class TBitmapinformation : public QDialog
{
public:
    explicit TBitmapinformation(QWidget *eltern = nullptr);

    TFSpinEdit *x1, *y1, *x2, *y2, *x3, *y3;
    TFSpinEdit *breite, *hoehe, *winkel1, *winkel2;
    QCheckBox *CheckBox1; // "Originalproportionen erhalten"
    QCheckBox *CheckBox2; // transparency option of raster pictures
    QComboBox *EbenenBox;
    QLabel *Label9;  // resolution
    QLabel *Label22; // area estimate
    QLabel *Image1;  // preview
    QScrollArea *vorschaubox;
    QPushButton *SpeedButton2, *BitBtn1, *BitBtn2, *BitBtn3;
    // The unit labels after the six corner fields, width and height.
    std::array<QLabel *, 8> einheiten{};

    // The entry shown; set by the opener before the dialog is shown.
    int32_t eintrag = 0;
    // The picture of a raster or area-fill picture as the opener read it
    // (24 bits); null for metafiles. Freed by the opener when the dialog closed.
    QImage bild;
    // The object carries an alpha mask.
    bool alphamaske = false;

    // Fields x2, y2, x3, y3 and winkel2 locked (true: they follow P1, the
    // width, the height and W1) or free.
    void proportionen(bool an);
    // The filled part of an area-fill picture in square user units into
    // Label22, which is shown; hidden when it cannot be estimated.
    void flaecheschaetzen();
    // Builds the preview from the stored picture: blended over white with its
    // alpha mask when einblenden is set and the object has one, else plain.
    void vorschaubauen(bool einblenden);

    void FormShow();
    void BitBtn1Click();      // OK
    void BitBtn2Click();      // cancel
    void BitBtn3Click();      // help
    void SpeedButton2Click(); // delete
    void x1Change();          // any corner field
    void winkel1Change();
    void breiteChange();
    void hoeheChange();
    void breiteExit();
    void hoeheExit();
    void breiteUpDownClick(); // spin buttons of breite and winkel1
    void hoeheUpDownClick();  // spin buttons of hoehe and winkel2
    void CheckBox1Click();
    void CheckBox2Click();

    // Writes a value the dialog computed (three decimals) without running the
    // field's change rule.
    void feldschreiben(TFSpinEdit *feld, double wert);
    void feldtextschreiben(TFSpinEdit *feld, const QString &text);

protected:
    void showEvent(QShowEvent *ereignis) override;
    void done(int ergebnis) override;

private:
    void breitenseitenachfuehren();
    // True while the dialog itself writes into its fields: the change rules
    // then do nothing, as they act only on what the user types.
    bool schreibt_ = false;
    bool gezeigt_ = false;
};

// The openers of the picture information (the arrow tool's information pick
// and the context menu's "Information..." reach them for the picked entry
// global.gewaehltesobjekt): raster and area-fill pictures, and metafiles.
void bitmapinfozeigen();
void metafileinfozeigen();
