/*
 * Hands callers the installed interface object, or a static default one while the pointer is null.
 */
#include "kernel/speicher/oberflaeche.h"

namespace {
Oberflaeche leereoberflaeche;
Oberflaeche *installierteoberflaeche = nullptr;
} // namespace

Oberflaeche &oberflaeche()
{
    return installierteoberflaeche ? *installierteoberflaeche : leereoberflaeche;
}

void oberflaecheinstallieren(Oberflaeche *neu)
{
    installierteoberflaeche = neu;
}
