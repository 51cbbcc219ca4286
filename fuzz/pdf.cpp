// Fuzz target of the PDF page reader: the input is a PDF file; every page is
// counted and the first rendered at a low resolution, within the pixel bound.
#include "fuzzhilfe.h"
#include "platform/pdfseiten.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse)
{
    fuzzhilfe::zustandleeren();
    Pdfdokument dokument;
    if (!dokument.laden(fuzzhilfe::dateischreiben(QStringLiteral("eingabe.pdf"), daten, groesse)))
        return 0;
    if (dokument.seitenzahl() <= 0)
        fuzzhilfe::fehler("Geladenes Dokument ohne Seiten");
    const QImage bild = dokument.seite(0, 25);
    if (!bild.isNull() && qint64(bild.width()) * bild.height() > pdfpixelgrenze)
        fuzzhilfe::fehler("Seite größer als die Pixelgrenze");
    return 0;
}
