/*
 * Defines the shared state of the drawing surface and registers it.
 */
#include "shell/flaechenzustand.h"

#include "platform/zustandsanmeldung.h"

TFlaechenzustand flaeche;
static Zustandsanmeldung flaechenanmeldung(flaeche);
