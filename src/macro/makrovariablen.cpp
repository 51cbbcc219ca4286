// The macro variables that ".A11" plans carry; the plan file (planinfo) reads
// and writes rows 49..108.
#include "macro/makrovariablen.h"

TMakrovariablen makrovariablen;
