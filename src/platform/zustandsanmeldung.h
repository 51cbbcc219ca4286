// The registry of the program-wide state instances. Each unit that defines
// such an instance registers it with a Zustandsanmeldung in the same .cpp,
// right beside the definition: whatever links the instance links its
// registration, at any layer, and programmzustandzuruecksetzen() resets them
// all without the lower layers knowing the higher ones.
#pragma once

#include <memory>

class Zustandsanmeldung
{
public:
    // Registers 'instanz' at static initialisation. Its reset gives a fresh
    // instance: built in place (no temporary of a large struct, no copy), or
    // through the struct's own zuruecksetzen() where it has one, for state
    // that can reach the fresh values more cheaply than by rebuilding.
    template <typename T>
    explicit Zustandsanmeldung(T &instanz)
        : instanz_(&instanz), ruecksetzer_(&ruecksetzen<T>)
    {
        anmelden();
    }
    Zustandsanmeldung(const Zustandsanmeldung &) = delete;
    Zustandsanmeldung &operator=(const Zustandsanmeldung &) = delete;

private:
    template <typename T>
    static void ruecksetzen(void *zeiger)
    {
        T &instanz = *static_cast<T *>(zeiger);
        if constexpr (requires { instanz.zuruecksetzen(); }) {
            instanz.zuruecksetzen();
        } else {
            std::destroy_at(&instanz);
            std::construct_at(&instanz);
        }
    }
    void anmelden();

    friend void programmzustandzuruecksetzen();
    friend int angemeldetezustaende();

    void *instanz_;
    void (*ruecksetzer_)(void *);
    Zustandsanmeldung *naechste_ = nullptr;
};

// Resets every registered state instance of the program to a fresh one.
void programmzustandzuruecksetzen();
// How many instances are registered (those the program links).
int angemeldetezustaende();
