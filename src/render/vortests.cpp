#include "render/vortests.h"

#include "kernel/speicher/global.h"

bool bildausserhalbpruefen(double links, double oben, double rechts, double unten, double p1x, double p1y,
                           double p2x, double p2y, double p3x, double p3y, double p4x, double p4y)
{
    return (p1x < links && p2x < links && p3x < links && p4x < links) ||
           (p1x > rechts && p2x > rechts && p3x > rechts && p4x > rechts) ||
           (p1y < oben && p2y < oben && p3y < oben && p4y < oben) ||
           (p1y > unten && p2y > unten && p3y > unten && p4y > unten);
}

bool fuellungsichtbarpruefen(int16_t linienstil, const QString &schraffurname)
{
    // The whole style decides, not only its low byte: a filled figure of
    // style -129 or below would otherwise count as an outline.
    if (linienstil >= 0)
        return true;
    return schraffurname.isEmpty() ? global.flaechensichtbar != 0 : global.schraffurensichtbar != 0;
}
