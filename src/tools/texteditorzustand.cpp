/*
 * Defines the shared text editor settings and registers them as state.
 */
#include "tools/texteditorzustand.h"

#include "platform/zustandsanmeldung.h"

TTexteditorzustand texteditorzustand;
static const Zustandsanmeldung texteditoranmeldung(texteditorzustand);
