// The wait cursor for the duration of a long kernel operation, through the
// registry's progress slot; off again also when the operation throws.
#pragma once

#include "kernel/speicher/meldewege.h"

class Wartecursor
{
public:
    Wartecursor() { meldewege().fortschritt->wartecursor(true); }
    ~Wartecursor() { meldewege().fortschritt->wartecursor(false); }
    Wartecursor(const Wartecursor &) = delete;
    Wartecursor &operator=(const Wartecursor &) = delete;
};
