/*
 * Defines the shared import switches and registers them with a Zustandsanmeldung at program start.
 */
#include "kernel/speicher/importschalter.h"

#include "platform/zustandsanmeldung.h"

TImportschalter importschalter;
static const Zustandsanmeldung importschalteranmeldung(importschalter);
