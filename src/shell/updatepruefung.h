// The once-a-day update check of the first showing: the update information
// names the latest free update after "H40" and the latest paid upgrade after
// "HXA", each a five-digit version times 1000 after one separator.
#pragma once

#include <QString>

// The program's own version times 1000.
constexpr int eigeneversion = 14040;

// The question to show for an update information text; empty when there is
// nothing newer or the text cannot be read.
QString updatemeldung(const QString &text);
