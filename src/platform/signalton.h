// The system beep that refused keys give, in place of the platform's message
// beep. Tests count the beeps instead of hearing them.
#pragma once

// Sounds the system beep, or counts it while a Signaltonzaehler lives.
void signalton();

// While an instance lives, beeps are counted and not sounded. Instances nest;
// the innermost one counts.
class Signaltonzaehler
{
public:
    Signaltonzaehler();
    ~Signaltonzaehler();
    Signaltonzaehler(const Signaltonzaehler &) = delete;
    Signaltonzaehler &operator=(const Signaltonzaehler &) = delete;

    int anzahl() const { return anzahl_; }

private:
    friend void signalton();
    int anzahl_ = 0;
    Signaltonzaehler *aeusserer_ = nullptr;
};
