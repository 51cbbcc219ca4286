/*
 * Defines the one shared options object and registers it with Zustandsanmeldung.
 */
#include "input/werkzeugoptionen.h"

#include "platform/zustandsanmeldung.h"

TWerkzeugoptionen werkzeugoptionen;
static Zustandsanmeldung werkzeugoptionenanmeldung(werkzeugoptionen);
