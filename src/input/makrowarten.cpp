/*
 * Holds the one macro wait state, defined before its registration uses it.
 */
#include "input/makrowarten.h"

#include "platform/zustandsanmeldung.h"

TMakrowarten makrowarten;
static const Zustandsanmeldung makrowartenanmeldung(makrowarten);
