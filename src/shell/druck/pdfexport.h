// "Speichern als PDF": chosen sheets or chosen stored views of the drawing
// written into one PDF file, one page per sheet or view, each page the size
// of its sheet. Every page is the drawing rendered into a raster picture, in
// horizontal bands of about 8 MB, at a resolution that follows the chosen
// quality and the sheet's size; the bands make the page's raster row for row
// as one picture of the page would, and only their printed parts go into
// the file (white is the paper's). The sheet border and fold marks are drawn
// over it as vector lines. Whatever happens during an export, the
// display, the current sheet and the dialog's controls come back as they
// were, and the previous file stays whole unless the new one was written
// completely.
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>

class Leinwand;
class Pdfschreiber;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class Radiogruppe;

// Resolution in pixels per inch of a page of breite x hoehe millimetres at
// the quality 0 Entwurf, 1 Normal, 2 Hoch, 3 Optimum: larger sheets get less,
// each quality has its floor.
int32_t pdfaufloesung(int32_t qualitaet, int32_t breite, int32_t hoehe);
// Rows of one raster band of a page pxbreite x pxhoehe pixels: as many as
// keep the band within about 8 x grenze bytes of 24-bit pixels, at most the
// page (the export passes its own limit of about 8 MB).
int32_t pdfbandhoehe(int32_t pxbreite, int32_t pxhoehe, int32_t grenze = 16000000);
// The name the export writes to: without an extension ".pdf" is appended, a
// name ending in ".pdf" in any case stays, any other extension gets ".pdf"
// added as well (a trailing dot is replaced), so a chosen name never ends in
// nothing written.
QString pdfdateiname(const QString &gewaehlt);

class Tpdfexport : public QDialog
{
    Q_OBJECT
public:
    explicit Tpdfexport(QWidget *eltern = nullptr);
    ~Tpdfexport() override;

    QRadioButton *RadioButton1; // "Blätter speichern"
    QPushButton *Button5;       // "Alle" of the sheets
    QListWidget *CheckListBox1; // one checkable line per sheet
    QRadioButton *RadioButton2; // "Ansichten speichern"
    QPushButton *Button3;       // "Alle" of the views
    QListWidget *CheckListBox2; // one checkable line per named view
    QListWidget *ListBox1;      // hidden: the view number of each line of CheckListBox2
    Radiogruppe *RadioGroup1;   // "Qualität"
    QPushButton *Button1;       // "&OK": runs the export
    QPushButton *Button2;       // "A&bbrechen"
    QPushButton *Button4;       // "&Hilfe"
    QLabel *Label1;             // "Die PDF-Datei wird erzeugt...."
    QProgressBar *ProgressBar1;
    // The PDF writer; tests put in their own.
    std::unique_ptr<Pdfschreiber> WPPDFPrinter1;

    // The file name proposed by the next save dialog.
    QString dateiname;
    // The quality of the export under way (0 .. 3).
    int32_t pdfqualitaet = 1;
    // The band limit of pdfbandhoehe: bands of about 8 MB, so that memory
    // holds one band rather than the page (tests lower it to get many).
    int32_t bandgrenze = 1000000;

    void FormShow();
    void RadioButton1Click();
    void RadioButton2Click();
    void Button5Click();
    void Button3Click();
    void Button4Click();
    void Button2Click();
    // The export; the form closes when the file was written, and stays open
    // with a message when it was not.
    void Button1Click();

    // One page for the current sheet: seitenbreite x seitenhoehe millimetres,
    // the drawing from the negated origin ursprungx, ursprungy plus the offsets.
    void pdfseite(int32_t seitenbreite, int32_t seitenhoehe, double ursprungx, double ursprungy, double versatzx,
                  double versatzy);
    // Sheet border and fold marks on the current page at massstab
    // millimetres per pixel.
    void faltmarken(double massstab);

protected:
    void showEvent(QShowEvent *ereignis) override;

private:
    void steuerelementefreigeben(bool frei);
    void fortschritt();
    void pausieren();
    void blaetterschreiben();
    void ansichtenschreiben();
    // The current sheet as the next page, from the sheet's corner.
    void blattseiteschreiben();

    QImage bandbild_; // the raster band, reused for every band and page
};

// The form that lives for the whole run (null before it is made).
extern Tpdfexport *pdfexport;

// "Als &PDF speichern...": shows the export dialog modally (made on first
// use when the start-up did not make it).
void AlsPDFspeichern1Click();
