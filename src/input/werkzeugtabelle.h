// Which tool family serves a tool number: for a click or a pointer move of
// each step, for the right click that finishes a construction, for the
// cancel of a running construction and for the reset of the previews. The
// canvas handlers, the coordinate entry and the tool start route through
// these tables to the family rows of werkzeugfamilien.h.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "input/werkzeugfamilien.h"

// The family whose click routine of step 1..5 takes the tool; keine when
// none does (the click then does nothing).
Werkzeugfamilie klickfamilie(uint16_t funktion, int schritt);
// The family whose move routine of step 1..5 follows the pointer for the tool.
Werkzeugfamilie bewegungsfamilie(uint16_t funktion, int schritt);
// The family whose finish routine a right click during a construction calls.
Werkzeugfamilie beendenfamilie(uint16_t funktion);
// The family whose finish routine the cancel calls (with abbruchlaeuft set).
Werkzeugfamilie abbruchfamilie(uint16_t funktion);
// The family whose preview eraser the reset of the transient state calls.
Werkzeugfamilie loeschfamilie(uint16_t funktion);

// The step the tool expects: the first of the five step flags that is 1
// (ersterpunkt .. fuenfterpunkt), 0 when none is.
int erwarteterschritt();

// The tool number is one of the given ones.
inline bool werkzeugin(uint16_t funktion, std::initializer_list<uint16_t> nummern)
{
    return std::find(nummern.begin(), nummern.end(), funktion) != nummern.end();
}
