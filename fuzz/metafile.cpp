// Fuzz target of the metafile player: the input is played as a stored
// metafile onto a small image canvas, once into an upright target rectangle
// and once into a mirrored one; the canvas's state must be as before.
#include <QImage>

#include "fuzzhilfe.h"
#include "platform/leinwandbild.h"
#include "render/metafilespieler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    const QByteArray bytes(reinterpret_cast<const char *>(daten), qsizetype(groesse));
    QImage bild(64, 48, QImage::Format_RGB32);
    bild.fill(Qt::white);
    Leinwandbild leinwand(&bild);
    const Stift stift = leinwand.stift();
    const Pinsel pinsel = leinwand.pinsel();
    for (const Pixelrechteck &ziel : {Pixelrechteck{2, 2, 60, 44}, Pixelrechteck{60, 44, 2, 2}}) {
        metafileabspielen(leinwand, bytes, ziel);
        if (!(leinwand.stift() == stift) || !(leinwand.pinsel() == pinsel) || leinwand.clipvorhanden())
            fuzzhilfe::fehler("Leinwandzustand nach dem Abspielen veraendert");
    }
    return 0;
}
