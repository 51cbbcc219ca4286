/*
 * Reads a real timer, or the innermost living script when there is one.
 */
#include "platform/uhr.h"

#include <QElapsedTimer>

namespace {
Uhrskript *aktivesskript = nullptr;
}

int64_t laufzeitms()
{
    if (aktivesskript) {
        // The reading is taken before the step: start 100 with step 5 gives 100, then 105.
        const int64_t jetzt = aktivesskript->jetzt_;
        aktivesskript->jetzt_ += aktivesskript->schritt_;
        return jetzt;
    }
    static QElapsedTimer uhr = [] {
        QElapsedTimer u;
        u.start();
        return u;
    }();
    return uhr.elapsed();
}

Uhrskript::Uhrskript(int64_t start) : jetzt_(start), aeusseres_(aktivesskript)
{
    aktivesskript = this;
}

Uhrskript::~Uhrskript()
{
    aktivesskript = aeusseres_;
}
