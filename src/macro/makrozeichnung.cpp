/*
 * Keeps the one drawing state shared by macro commands and gives a new run fresh attributes, while
 * path and marker settings carry over.
 */
#include "macro/makrozeichnung.h"

#include "platform/zustandsanmeldung.h"

TMakrozeichnung makrozeichnung;
// Stands after the object because statics here are initialised in order.
static const Zustandsanmeldung makrozeichnunganmeldung(makrozeichnung);

void TMakrozeichnung::laufbeginnen(uint32_t farbe, uint32_t dialogfarbe)
{
    makrozweitfarbe = 0;
    makromehrfarbig = 0;
    makrolinienstil = 1;
    makrorandfarbe = farbe;
    makroschraffur.clear();
    makrotransparenz = 0;
    makrodialogfarbe = dialogfarbe;
    makrotextschrift = QStringLiteral("Arial");
    makrotextgroesse = 3.5f;
    makrotextwinkel = 0.0f;
    makrotextstil = 0;
    makrogruppeoffen = 0;
    makrogruppenname.clear();
    malanfang = 0;
    malende = 0;
}
