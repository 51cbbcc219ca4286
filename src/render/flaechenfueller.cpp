#include "render/flaechenfueller.h"

#include <QPoint>
#include <algorithm>
#include <cmath>
#include <vector>

#include "kernel/speicher/objektspeicher.h"
#include "platform/leinwand.h"
#include "platform/runden.h"

void flaechefuellen(Leinwand &leinwand, int32_t anzahl, [[maybe_unused]] int16_t stift,
                    [[maybe_unused]] int16_t stil, uint32_t farbe, [[maybe_unused]] const QString &schraffurname,
                    [[maybe_unused]] uint8_t rand, [[maybe_unused]] uint32_t randfarbe,
                    [[maybe_unused]] uint8_t transparenz)
{
    // The count comes from the caller; it never reaches past the point buffer.
    anzahl = std::min<int32_t>(anzahl, static_cast<int32_t>(decltype(speicher.punktex)::obergrenze()));
    if (anzahl < 2)
        return;
    std::vector<QPoint> punkte;
    punkte.reserve(static_cast<size_t>(anzahl));
    for (int32_t i = 1; i <= anzahl; ++i)
        punkte.emplace_back(pixelrunden(speicher.punktex[i]), pixelrunden(speicher.punktey[i]));
    Stift s = leinwand.stift();
    s.farbe = farbe;
    s.breite = 1;
    s.stil = Stiftstil::durchgezogen;
    leinwand.stiftsetzen(s);
    leinwand.pinselstilsetzen(Pinselstil::voll);
    leinwand.pinselfarbesetzen(farbe);
    leinwand.vieleck(punkte);
}
