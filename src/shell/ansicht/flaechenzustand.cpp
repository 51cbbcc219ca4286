/*
 * Defines the single shared surface state and hands it to its registration object.
 */
#include "shell/ansicht/flaechenzustand.h"

#include "platform/zustandsanmeldung.h"

TFlaechenzustand flaeche;
static Zustandsanmeldung flaechenanmeldung(flaeche);
