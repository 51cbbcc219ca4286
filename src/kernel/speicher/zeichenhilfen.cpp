/*
 * Defines the drawing-aid settings ahead of the static object constructed from them.
 */
#include "kernel/speicher/zeichenhilfen.h"

#include "platform/zustandsanmeldung.h"

TZeichenhilfeneinstellungen zeichenhilfeneinstellungen;
static const Zustandsanmeldung zeichenhilfeneinstellungenanmeldung(zeichenhilfeneinstellungen);
