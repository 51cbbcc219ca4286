/*
 * Defines the one shared set of export switches and registers it.
 */
#include "kernel/speicher/exportschalter.h"

#include "platform/zustandsanmeldung.h"

TExportschalter exportschalter;
static const Zustandsanmeldung exportschalteranmeldung(exportschalter);
