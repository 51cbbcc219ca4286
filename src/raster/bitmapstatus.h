// The progress and cancel form of the long raster operations (the pixel
// filters, the colour passes, the image analysis, the tracing and the vector
// optimisation) and the guard every such operation runs under.
//
// The form is not modal: the operation runs on the one thread and lets
// pending messages through whenever its whole percentage changes; the form's
// buttons act then, inside the operation's loop, and the operation learns of
// a cancel by polling speicher.abbruch. "A&bbrechen" asks "Soll die Funktion
// wirklich abgebrochen werden?", "&Ja" cancels and "&Nein" goes on. The
// window's close box and Esc (while nothing is asked) cancel at once: a form
// that is gone never lets the work run on behind it.
//
// The form of the run is made at start-up with the main window; the guard
// (Bitmapvorgang) shows it (one of its own where the start-up made none).
// While the guard lives the busy flag is
// set (the canvas passes no mouse input to the tools), the wait cursor is on,
// and, once the form is shown, the main window's file and drawing tool bars
// and its eight main menus are disabled and every menu command is refused.
// However the operation ends, normally, cancelled or by an exception, its
// destructor closes the form and puts all of this back.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;

class TBitmapstatus : public QDialog
{
public:
    explicit TBitmapstatus(QWidget *besitzer = nullptr);
    ~TBitmapstatus() override;

    QProgressBar *anzeige;
    QLabel *Label1; // "Soll die Funktion wirklich abgebrochen werden?"
    QLabel *Label2; // "Aktuelle Anzahl Vektoren:"
    QLabel *Label3; // the count
    QPushButton *BitBtn1; // "A&bbrechen"
    QPushButton *BitBtn2; // "&Ja"
    QPushButton *BitBtn3; // "&Nein"

    // Start of an operation: the cancel request cleared, the short form with
    // "A&bbrechen" enabled, the caption, shown at 0 % without being modal.
    void starten(const QString &titel);
    // The operation's own close at its end.
    void beenden();
    // The question is shown (the tall form).
    bool gefragt() const;

    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();

    // Esc: "&Nein" while the question is shown, else the cancel at once.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *ereignis) override;

private:
    void kurz();
    void abbrechen();
    bool laeuft_ = false;
};

// The form of the run (the form variable `Bitmapstatus`); null until made.
extern TBitmapstatus *Bitmapstatus;

// Whether a guarded raster operation runs now (menu commands are refused then).
bool bitmapvorganglaeuft();

class Bitmapvorgang
{
public:
    Bitmapvorgang();
    ~Bitmapvorgang();
    Bitmapvorgang(const Bitmapvorgang &) = delete;
    Bitmapvorgang &operator=(const Bitmapvorgang &) = delete;

    // Shows the progress form with the caption (the cancel request cleared)
    // and locks the main window's commands.
    void formzeigen(const QString &titel);
    // The caption of the form already shown.
    void titelsetzen(const QString &titel);
    // The percentage done: shown, with pending messages let through, only
    // when it differs from the one shown last. True while no cancel is
    // requested.
    bool fortschritt(int32_t prozent);
    bool abgebrochen() const;
    // The vector count line of the optimisation.
    void vektorzahlzeigen(int32_t anzahl);
    // The operation's own close of the form before it stores its result.
    void formschliessen();
    // The form shown (null before formzeigen).
    TBitmapstatus *form() const { return form_; }

private:
    uint8_t warbeschaeftigt_;
    bool gesperrt_ = false;
    int32_t gezeigt_ = 0;
    QPointer<TBitmapstatus> form_;
    std::unique_ptr<TBitmapstatus> eigene_; // where the start-up made none
};

// The exception guard of one raster command: refused (false) while another
// runs; a lack of memory ends it with "Der Speicher reicht nicht zum
// Durchführen dieser Funktion.", any other failure silently. What was stored
// before stays stored.
bool bitmapbefehlausfuehren(const std::function<void()> &befehl);

// The message for a lack of memory.
QString speichermangeltext();
