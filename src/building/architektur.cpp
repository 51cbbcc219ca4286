/*
 * Defines the building settings and the wall tools' state, each with its Zustandsanmeldung.
 */
#include "building/architektur.h"

#include "platform/zustandsanmeldung.h"

TArchitektur architektur;
static const Zustandsanmeldung architekturanmeldung(architektur);

TWandwerkzeug wandwerkzeug;
static const Zustandsanmeldung wandwerkzeuganmeldung(wandwerkzeug);
