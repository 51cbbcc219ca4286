#include "platform/zustandsanmeldung.h"

namespace {

// Head of the registration list. Constant-initialised, so it is valid before
// any unit's dynamic initialisation registers into it, whatever their order.
constinit Zustandsanmeldung *erste = nullptr;

} // namespace

void Zustandsanmeldung::anmelden()
{
    naechste_ = erste;
    erste = this;
}

void programmzustandzuruecksetzen()
{
    for (Zustandsanmeldung *a = erste; a != nullptr; a = a->naechste_)
        a->ruecksetzer_(a->instanz_);
}

int angemeldetezustaende()
{
    int anzahl = 0;
    for (const Zustandsanmeldung *a = erste; a != nullptr; a = a->naechste_)
        ++anzahl;
    return anzahl;
}
