/*
 * Turns a picture file into a picture object of the drawing store. The entry point sets the tool
 * state and calls a helper that decodes, converts and places the picture; an exception thrown
 * there ends in the entry point. Decoding and conversion come before the undo step is opened, so
 * an unreadable file leaves no empty step behind. After its creation the object is reached through
 * speicher.objektanzahl, for its undo marks, its mask and its drawing alike.
 */
#include "styles/makrobitmap.h"

#include <QFileInfo>
#include <QImageReader>

#include "kernel/auswahl/auswahl.h"
#include "kernel/speicher/bildobjekte.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/leihgabe.h"

namespace {

// The decoder of an upper-cased extension; empty for none.
QByteArray decoder(const QString &endung)
{
    if (endung == QLatin1String(".JPG") || endung == QLatin1String(".JPEG"))
        return "jpeg";
    if (endung == QLatin1String(".PNG"))
        return "png";
    if (endung == QLatin1String(".GIF"))
        return "gif";
    if (endung == QLatin1String(".BMP"))
        return "bmp";
    return {};
}

// The grey mask (a, a, a) of a picture's alpha channel.
QImage alphamaske(const QImage &bild)
{
    const QImage argb = bild.convertToFormat(QImage::Format_ARGB32);
    QImage maske(argb.size(), QImage::Format_RGB32);
    // Null for an empty size or a failed allocation; the caller then places the picture without a
    // mask.
    if (maske.isNull())
        return maske;
    for (int y = 0; y < argb.height(); ++y) {
        const auto *q = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        auto *z = reinterpret_cast<QRgb *>(maske.scanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const int a = qAlpha(q[x]);
            z[x] = qRgb(a, a, a);
        }
    }
    return maske;
}

void platzieren(const QString &dateiname, double x, double y, double w, double h)
{
    if (dateiname.isEmpty())
        return;
    meldewege().fortschritt->wartecursor(true);
    // The destructor switches the wait cursor off on every early return below and on an exception.
    struct Cursor
    {
        ~Cursor() { meldewege().fortschritt->wartecursor(false); }
    } cursor;
    if (speicher.auswahlvorhanden == 1)
        auswahlaufheben();
    meldewege().zeichnung->rahmenloeschen();
    const QString endung = QLatin1Char('.') + QFileInfo(dateiname).suffix().toUpper();
    const QByteArray format = decoder(endung);
    if (format.isEmpty())
        return; // SVG and the extensions without a decoder place nothing
    QImageReader leser(dateiname, format);
    // Without detection only the decoder of the extension is tried, so a PNG named .JPG fails to
    // read.
    leser.setAutoDetectImageFormat(false);
    const QImage gelesen = leser.read();
    if (gelesen.isNull() || gelesen.width() <= 0 || gelesen.height() <= 0)
        return;
    QImage maske;
    // Taken from gelesen, because the RGB32 conversion below drops the alpha channel.
    if (format == "png" && gelesen.hasAlphaChannel())
        maske = alphamaske(gelesen);
    QImage bild = gelesen.convertToFormat(QImage::Format_RGB32);
    if (bild.isNull())
        return;
    undoschrittanlegen();
    const double z = global.zoomfaktor;
    // Three corners are passed: top left, top right, bottom left. With x = 10, w = 20 and z = 2
    // the upper two lie at 5 and 15.
    const int32_t e = bitmaperzeugen(std::move(bild), x / z, y / z, (x + w) / z, y / z, x / z, (y + h) / z, 0);
    if (e <= 0)
        return;
    erstellschrittsetzen(speicher.objektanzahl, speicher.undoschritt);
    tauschschrittsetzen(speicher.objektanzahl, 0);
    if (!maske.isNull())
        alphamaskesetzen(speicher.objektanzahl, std::move(maske));
    meldewege().zeichnung->objektzeichnen(speicher.objektanzahl);
}

} // namespace

void makrobitmap(const QString &dateiname, double x, double y, double w, double h)
{
    erzeugung.fuellbitmap = 0;
    global.funktion = 100;
    const Leihgabe beschaeftigt(speicher.beschaeftigt, uint8_t(1));
    try {
        platzieren(dateiname, x, y, w, h);
    } catch (...) {
        // A file that cannot be placed ends the command without a message.
    }
}
