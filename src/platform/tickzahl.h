// The system's tick count (milliseconds since start, wrapping at 2^32), in
// place of the platform's tick counter: intervals are differences of two
// readings, taken modulo 2^32.
#pragma once

#include <QElapsedTimer>
#include <cstdint>

inline uint32_t tickzahl()
{
    QElapsedTimer uhr;
    uhr.start();
    return static_cast<uint32_t>(uhr.msecsSinceReference());
}
