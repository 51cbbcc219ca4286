/*
 * Defines the one print-job state shared by its users, registered with Zustandsanmeldung.
 */
#include "render/druckauftrag.h"

#include "platform/zustandsanmeldung.h"

TDruckauftrag druckauftrag;
static const Zustandsanmeldung druckauftraganmeldung(druckauftrag);
