// Imperial length text: whole units with a binary fraction, feet as feet and
// inches.
#pragma once

#include <QString>
#include <cstdint>

// wert: the length in ten-thousandths of the current unit (global.einheit).
// The finest fraction follows massstatus.nachkommastellen.
QString laengeformatieren(int64_t wert);
