// The captions of the side panels' list entries (hatches, textures, symbols).
#pragma once

#include <QString>

// A list entry's caption: names of 14 characters or more become their first
// 6 characters + ".." + their last 5.
QString listeneintragkurz(const QString &name);
