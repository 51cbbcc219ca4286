/*
 * Defines the one shared instance and registers it at program start.
 */
#include "styles/texturauswahl.h"

#include "platform/zustandsanmeldung.h"

TTexturauswahl texturauswahl;
static const Zustandsanmeldung texturauswahlanmeldung(texturauswahl);
