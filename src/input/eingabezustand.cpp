/*
 * Defines the shared input state, then the registration object constructed from it.
 */
#include "input/eingabezustand.h"

#include "platform/zustandsanmeldung.h"

TEingabezustand eingabe;
static Zustandsanmeldung eingabeanmeldung(eingabe);
