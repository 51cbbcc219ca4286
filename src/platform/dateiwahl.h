// File open and save dialogs (in place of the platform's common dialogs):
// Qt's own non-native file dialog, so it looks alike everywhere, speaks German
// with the program's translation, and can take a preview panel beside the file
// list. Every file dialog of the program goes through dateiwaehlen(), so tests
// answer by script and nothing blocks a headless run.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

class QWidget;

// What a file dialog asks.
struct Dateiwahl
{
    QString titel;
    // Filter pairs in the form "Beschreibung|*.a;*.b|Beschreibung|*.c".
    QString filter;
    int filterindex = 1; // 1-based, as the filter pairs count
    QString ordner;      // starting folder (empty: the working folder)
    QString dateiname;   // proposed name (empty: none preselected)
    bool speichern = false;        // a save dialog: the name need not exist
    bool ueberschreibenfragen = true;
    // Shown right of the file list while the dialog is open (it stays owned
    // by the caller), and told of every change of the current file.
    QWidget *vorschau = nullptr;
    std::function<void(const QString &)> auswahlgeaendert;
};

struct Dateiwahlergebnis
{
    bool gewaehlt = false; // false: cancelled
    QString dateiname;     // full name of the chosen file
    int filterindex = 1;   // the filter chosen last (1-based)
};

// Shows the dialog modally over 'eltern' and returns the choice.
Dateiwahlergebnis dateiwaehlen(QWidget *eltern, const Dateiwahl &wahl);

// The filter pairs as Qt's file dialog takes them: "Beschreibung (*.a *.A)".
// Each pattern is offered in lower and upper case, since the file system tells
// the cases apart and drawings come with either.
QStringList dateifilterlesen(const QString &filter);

// One answer of the scripted dialog: a file name (empty: cancel) and,
// when not 0, the filter index the user chose.
struct Dateiwahlantwort
{
    QString dateiname;
    int filterindex = 0;
};

// While an instance lives, file dialogs are not shown but recorded and
// answered from the queue; an empty queue cancels. Before answering with a
// name the dialog's current-file notification runs for it, as a user's click
// in the list would. Instances nest; the innermost one answers.
class Dateiwahlskript
{
public:
    explicit Dateiwahlskript(std::initializer_list<Dateiwahlantwort> antworten = {});
    ~Dateiwahlskript();
    Dateiwahlskript(const Dateiwahlskript &) = delete;
    Dateiwahlskript &operator=(const Dateiwahlskript &) = delete;

    void antworten(std::initializer_list<Dateiwahlantwort> antworten);
    const std::vector<Dateiwahl> &anfragen() const { return anfragen_; }

private:
    friend Dateiwahlergebnis dateiwaehlen(QWidget *, const Dateiwahl &);
    std::deque<Dateiwahlantwort> antworten_;
    std::vector<Dateiwahl> anfragen_;
    Dateiwahlskript *aeusseres_ = nullptr;
};
