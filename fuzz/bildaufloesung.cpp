// Fuzz target of the resolution read from a picture file's header: the input
// is the file. The pixels per metre must be a finite number, not negative,
// and give a resolution of 0 to 2^32 / 39.37 dots per inch (the whole
// 32-bit field).
#include <QByteArray>
#include <cmath>

#include "fuzzhilfe.h"
#include "platform/bildaufloesung.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QByteArray datei = QByteArray::fromRawData(reinterpret_cast<const char *>(daten), qsizetype(groesse));
    const double promter = bildpixelprometer(datei);
    if (!std::isfinite(promter) || promter < 0)
        fuzzhilfe::fehler("Auflösung keine Zahl oder negativ");
    const int dpi = dpiauspixelprometer(promter);
    if (dpi < 0 || double(dpi) > 4294967296.0 / 39.370079 + 1.0)
        fuzzhilfe::fehler("Auflösung außerhalb des Felds");
    return 0;
}
