// The dialog "PDF-Datei importieren": one page of a PDF file rendered at a
// chosen resolution (25 to 600 DPI), leafed through with the page buttons,
// shown with its pixel size. "Weiter" takes the page shown; the close box and
// Esc cancel. A file that cannot be read or rendered places nothing.
#pragma once

#include <QDialog>
#include <QImage>
#include <memory>

class Pdfdokument;
class QIODevice;
class QLabel;
class QPushButton;
class QButtonGroup;
class QGroupBox;
class QScrollArea;

class Tpdfimport : public QDialog
{
public:
    // The settings file that keeps the window size and resolution ("" none).
    Tpdfimport(const QString &pdfdateiname, const QString &einstellungsdatei, QWidget *besitzer = nullptr);
    ~Tpdfimport() override;

    QScrollArea *ScrollBox1;
    QLabel *Image1;
    QPushButton *SpeedButton1; // "Seite zurück"
    QPushButton *SpeedButton2; // "Seite vor"
    QLabel *Label1;            // "1 von 3"
    QGroupBox *RadioGroup1;    // "Auflösung"
    QButtonGroup *aufloesungen;
    QLabel *Label2, *Label3;   // "Breite: ... px", "Höhe: ... px"
    QPushButton *Button1;      // "Weiter"

    int32_t pdfseite = 1;
    int32_t pdfseitenzahl = 0;
    int32_t pdfaufloesung = 50;

    // The file the next FormShow loads (the dialog lives for the whole run).
    void pdfdateisetzen(const QString &pdfdateiname) { datei_ = pdfdateiname; }
    // Loads the file and shows page 1; false with the message shown when the
    // file cannot be read (the dialog is then not shown).
    bool FormShow();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void RadioGroup1Click();
    // The page shown (null when rendering failed).
    const QImage &bild() const { return bild_; }

protected:
    void closeEvent(QCloseEvent *ereignis) override;
    void done(int ergebnis) override;

private:
    QString datei_, einstellungsdatei_;
    std::unique_ptr<Pdfdokument> dokument_;
    QImage bild_;
    bool rendern();
    void seitentext();
    void groessentext();
};

// The resolutions of the group by item index.
int pdfaufloesungvon(int index);

// The preview of a PDF file in the picture-open dialog: its first page at
// 72 DPI written into 'pdfvorschaustrom' (opened for writing by the caller) as
// a bitmap file. False, with nothing written, when the file cannot be read
// or the page cannot be rendered.
bool ladevorschau(const QString &dateiname, QIODevice &pdfvorschaustrom);
