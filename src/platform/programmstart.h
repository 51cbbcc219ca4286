// Opening a file "with the shell", in place of the platform's ShellExecute
// and of waiting for the started process: a program is started directly with
// its parameters as an argument list (never through a command interpreter),
// any other file is handed to the desktop's opener (xdg-open). A started
// process is never killed by the program: when the caller stops waiting, it
// goes on and is cleaned up when it ends.
#pragma once

#include <QString>
#include <functional>

enum class Startergebnis {
    gestartet,       // the process was started (and, when waited for, has ended)
    nichtgefunden,   // the file does not exist
    keinprogramm,    // no program opens files of that kind
    fehlgeschlagen,  // the start failed
    abgebrochen,     // the wait was given up (the process goes on)
};

// The parameters as the argument list of a program: split at blanks,
// double quotes group, as a command line reads them; an empty text or a
// single blank gives no arguments.
QStringList startparameter(const QString &parameter);

// Starts the file and returns at once.
Startergebnis dateistarten(const QString &datei, const QString &parameter);
// Starts the file and waits for its process to end. Meanwhile 'warten' runs
// every few milliseconds (the window messages); when 'abbrechen' answers
// true the wait ends with abgebrochen.
Startergebnis dateistartenundwarten(const QString &datei, const QString &parameter,
                                    const std::function<void()> &warten, const std::function<bool()> &abbrechen);
