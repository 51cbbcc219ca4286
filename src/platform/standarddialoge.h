// The common dialogs of colour and folder choice, in place of the platform's
// colour and folder-browse dialogs: Qt's own non-native dialogs, which speak
// German with the program's translation. Every colour and folder the program
// asks for goes through these two functions, so tests answer by script and
// nothing blocks a headless run. The printer set-up and the print dialog are
// in platform/drucker.h and run through formausfuehren.
#pragma once

#include <QString>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <optional>
#include <vector>

class QWidget;

// Shows the colour dialog over 'eltern', starting at farbe (0x00BBGGRR): the
// colour chosen, none when cancelled.
std::optional<uint32_t> farbewaehlen(QWidget *eltern, uint32_t farbe);
// Shows the folder dialog over 'eltern', starting in 'start': the folder
// chosen, empty when cancelled.
QString ordnerwaehlen(QWidget *eltern, const QString &titel, const QString &start);

// One folder dialog as the scripted layer records it.
struct Ordnerfrage
{
    QString titel;
    QString start;
};

// While an instance lives, colour and folder dialogs are not shown but
// recorded and answered from their queues; an empty queue cancels.
// Instances nest; the innermost one answers.
class Standarddialogskript
{
public:
    Standarddialogskript();
    ~Standarddialogskript();
    Standarddialogskript(const Standarddialogskript &) = delete;
    Standarddialogskript &operator=(const Standarddialogskript &) = delete;

    // Answers of the next colour dialogs (none: cancelled) and folder
    // dialogs (empty: cancelled), after those queued already.
    void farben(std::initializer_list<std::optional<uint32_t>> antworten);
    void ordner(std::initializer_list<QString> antworten);
    // The starting colour of every colour dialog asked; every folder dialog asked.
    const std::vector<uint32_t> &farbfragen() const { return farbfragen_; }
    const std::vector<Ordnerfrage> &ordnerfragen() const { return ordnerfragen_; }

private:
    friend std::optional<uint32_t> farbewaehlen(QWidget *, uint32_t);
    friend QString ordnerwaehlen(QWidget *, const QString &, const QString &);
    std::deque<std::optional<uint32_t>> farben_;
    std::deque<QString> ordner_;
    std::vector<uint32_t> farbfragen_;
    std::vector<Ordnerfrage> ordnerfragen_;
    Standarddialogskript *aeusseres_ = nullptr;
};
