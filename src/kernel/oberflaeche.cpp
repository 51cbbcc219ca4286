/*
 * Keeps one pointer to the installed interface and hands out a static default instance while it is
 * null, so callers need no null check.
 */
#include "kernel/oberflaeche.h"

#include "files/plandatei.h"
#include "files/projektdaten.h"
#include "kernel/global.h"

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
    // Only the pointer is stored, so the object must stay alive until another one or nullptr is
    // installed.
    installierteoberflaeche = neu;
}

bool Oberflaeche::schraffurlisteenthaelt(const QString &name)
{
    return global.bildschraffurnamen.contains(name);
}

void Oberflaeche::schraffurlistehinzufuegen(const QString &name)
{
    global.bildschraffurnamen.append(name);
}

QString Oberflaeche::projektdatenzelle(int zeile, int spalte)
{
    return projektdaten.zelle(zeile, spalte);
}

void Oberflaeche::clrschraffurbezeichnung(QString &name)
{
    schraffurbezeichnungbereinigen(name);
}
