// Paces what a status line shows during long work. A progress bar paints
// itself at once whenever its value changes (QProgressBar::setValue), and a
// label fed every percent makes its status line paint and lay out anew each
// time: a hundred pictures in a load that lasts a tenth of a second. A change
// given here is made at once when it is marked so or when the last one made
// is a pace old; otherwise it is held, replacing one held before, and a timer
// makes it as soon as events run, so the display never lags behind by more
// than the pace.
#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <functional>

class QObject;

class Anzeigetakt
{
public:
    static constexpr int standardtakt = 40; // milliseconds between two changes

    // The timer's work ends with ziel.
    explicit Anzeigetakt(QObject &ziel, int takt = standardtakt);

    void zeigen(std::function<void()> aenderung, bool sofort = false);
    void verwerfen();     // a held change is dropped
    void neubeginnen();   // as verwerfen; the next change is made at once
    bool haeltzurueck() const { return static_cast<bool>(offen_); }

private:
    void anwenden();

    int takt_;
    QElapsedTimer seit_;
    QTimer zeitgeber_;
    std::function<void()> offen_;
};
