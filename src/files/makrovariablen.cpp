// The macro variables that ".A11" plans carry; the plan file (planinfo) reads
// and writes rows 49..108.
#include "files/makrovariablen.h"

#include "platform/zustandsanmeldung.h"

TMakrovariablen makrovariablen;
static const Zustandsanmeldung makrovariablenanmeldung(makrovariablen);
