// The macro editor "Makroeditor": up to ten sources in tabs with the
// colouring of the compiler's tokeniser, new, open, save (source with its
// backup, or the compiled macro), close (asking when the text changed),
// cut, copy and paste, find, the command list with its help topics, the run
// with the optional autosave of every source, the second window that shows
// a copy of the source beside it, the debug panel with the stack, the
// variables, the tokens, the subroutines and the counts of the last run, and
// the batch panel that compiles a list of sources. It lives beside the main window and is not modal: the drawing
// stays usable while a macro runs or waits.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTabWidget;
class QToolButton;
class Makrofaerbung;

class TMakroeditor : public QWidget
{
public:
    explicit TMakroeditor(QWidget *eltern = nullptr);

    static constexpr int quelltextmaximum = 10;

    // The editor field of the current source (null without a source).
    QPlainTextEdit *Quelltext() const;
    int quelltextanzahl() const;

    void spbNewClick();
    void spbOpenClick();
    // Saves the current source (type 1) or its compiled macro (type 2);
    // false when cancelled or failed.
    bool spbSaveClick();
    // Closes the current tab; asks first when its text was changed. False
    // when the user kept it.
    bool spbcloseClick();
    void Button1Click();
    void Button4Click();
    void Button2Click();
    void Button8Click();
    // Selects the row of the variable named by Edit2 (letter case ignored).
    void Button9Click();
    // The second window: shown with a copy of the source, hidden, searched.
    void Button12Click();
    void Button13Click();
    void Button14Click();
    void autosave();
    // "Quelltextprüfung" switched: on, the current source is checked and
    // coloured and the time taken shown in the run-time label ("0,05 s");
    // off, every source is plain.
    void CheckBox2Click();
    // The source check: every line of the current source coloured anew, in
    // order, with its progress in the status line (emptied at the end).
    void quelltextpruefen();
    // A run of the editor's own source moves the editor 5000 pixels to the
    // left, out of sight, and at its end back to the left edge it had.
    void beiseite();
    void zurueck();
    // "Makros > Editor..." while the editor is out of sight: it comes back
    // 5000 pixels to the right, and the end of the run leaves it there.
    void hervorholen();
    // The counts of the last check and run (balance, run time, dialog
    // elements used) into the debug panel's labels.
    void zaehleranzeigen();

    QTabWidget *PageControl1 = nullptr;
    QToolButton *spbNew = nullptr, *spbOpen = nullptr, *spbSave = nullptr, *spbclose = nullptr;
    QToolButton *spbCut = nullptr, *spbCopy = nullptr, *spbPaste = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button4 = nullptr;
    QPushButton *Button9 = nullptr, *Button12 = nullptr, *Button13 = nullptr, *Button14 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr;
    QListWidget *Memo1 = nullptr;
    QLabel *Statuspanel = nullptr, *Label4 = nullptr, *Label30 = nullptr;
    QWidget *Panel4 = nullptr, *Panel6 = nullptr;
    QListWidget *Stack = nullptr, *Variablen = nullptr, *Programm = nullptr, *Subprocs = nullptr;
    // The counts: run time (Label10), IF (Label9), ENDIF (Label11), /var
    // (Label14), DEF (Label12), "{" (Label18), "}" (Label19), labels
    // (Label22), radio buttons (Label24), check boxes (Label28), edits
    // (Label31).
    QLabel *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr, *Label14 = nullptr;
    QLabel *Label18 = nullptr, *Label19 = nullptr, *Label22 = nullptr, *Label24 = nullptr, *Label28 = nullptr;
    QLabel *Label31 = nullptr;
    QPlainTextEdit *Memo2 = nullptr, *Memo4 = nullptr;
    QSplitter *Splitter1 = nullptr;

protected:
    void showEvent(QShowEvent *ereignis) override;
    void closeEvent(QCloseEvent *ereignis) override;
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    QPlainTextEdit *neuertab(const QString &titel);
    void knoepfeaktualisieren();
    void statuszeile();
    void debuganzeigen();
    bool textsuchen(QPlainTextEdit *feld);

    QPushButton *Button6 = nullptr, *Button7 = nullptr, *Button8 = nullptr;
    // The left edge before a run moved the editor out of sight.
    std::optional<int> editorlinks_;
    bool pruefunglaeuft_ = false;
};

// The run-time label's text of the source check: the milliseconds it took
// as seconds with two decimals ("0,05 s").
QString pruefzeittext(int64_t millisekunden);

// The main window's editor (made at start-up; made here on first use where
// no start-up made it).
TMakroeditor &makroeditor(QWidget *fenster);
// The main window's editor when it was made, else null.
TMakroeditor *vorhandenermakroeditor(QWidget *fenster);
