/*
 * Converts the colour palette to and from its file form and finds the swatch under a point.
 * Building and reading the bytes work in memory only; loading and saving wrap them with the file
 * access and the error messages. Loading works on a copy of the global palette and takes it over
 * only after a complete read.
 */
#include "styles/farbpalette.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "kernel/speicher/global.h"
#include "kernel/speicher/systemtexte.h"
#include "platform/dateiersetzen.h"
#include "platform/meldung.h"

namespace {

constexpr char signatur[] = "MTPAL";
constexpr int signaturlaenge = 5;
constexpr int signaturfeld = 8;

// The start colours as red, green, blue.
constexpr uint8_t startfarben[palettenfarben][3] = {
    {0, 0, 0},       {64, 64, 64},    {128, 128, 128}, {192, 192, 192}, {255, 255, 255}, {255, 192, 192},
    {255, 128, 128}, {255, 64, 64},   {255, 0, 0},     {192, 0, 0},     {128, 0, 0},     {128, 64, 0},
    {192, 128, 0},   {255, 128, 0},   {255, 192, 0},   {255, 255, 0},   {255, 255, 128}, {255, 255, 192},
    {192, 255, 192}, {128, 255, 128}, {64, 255, 64},   {0, 255, 0},     {0, 192, 0},     {0, 128, 0},
    {0, 128, 64},    {0, 192, 128},   {0, 255, 192},   {0, 255, 255},   {128, 255, 255}, {192, 255, 255},
    {192, 192, 255}, {128, 128, 255}, {64, 64, 255},   {0, 0, 255},     {0, 0, 192},     {0, 0, 128},
    {64, 0, 128},    {128, 0, 192},   {192, 0, 255},   {255, 0, 255},   {255, 64, 255},  {255, 128, 255},
    {255, 192, 255}, {255, 0, 192},   {255, 0, 128},
};

// Starts at the highest byte and shifts down to the lowest. The bytes 40 80 FF 00 (hex) give
// 0x00FF8040. The cast to uint8_t keeps a byte above 127 from being sign-extended into the higher
// bits. The caller makes sure that stelle + 3 lies inside the data.
uint32_t wortlesen(const QByteArray &daten, int stelle)
{
    uint32_t wert = 0;
    for (int k = 3; k >= 0; --k)
        wert = (wert << 8) | static_cast<uint8_t>(daten[stelle + k]);
    return wert;
}

void wortschreiben(QByteArray &daten, uint32_t wert)
{
    for (int k = 0; k < 4; ++k)
        daten.append(static_cast<char>((wert >> (8 * k)) & 0xFF));
}

QString dateiname(const QString &pfad) { return QFileInfo(pfad).fileName(); }

} // namespace

// The palette counts from 1, the table from 0. The colour {255, 128, 0} becomes 0x000080FF, as red
// goes into the low byte.
void farbpalettestartwerte()
{
    for (int i = 1; i <= palettenfarben; ++i) {
        const uint8_t *f = startfarben[i - 1];
        global.farbpalette[i] = uint32_t(f[0]) | uint32_t(f[1]) << 8 | uint32_t(f[2]) << 16;
    }
}

// For y = 23 the row is 38 / 13 = 2, for y = 24 it is 39 / 13 = 3. The sum is formed in 64 bits,
// so that a y near the int32_t limit does not overflow.
int palettentreffer(int32_t y)
{
    // Swatch i is seen from 13·i − 15 to 13·i − 3: i = floor((y + 15) / 13).
    const int64_t zeile = (int64_t(y) + palettenfeldhoehe) / palettenzeilenabstand;
    if (int64_t(y) + palettenfeldhoehe < 0)
        return 1;
    return int(std::clamp<int64_t>(zeile, 1, palettenfarben));
}

// The bytes are the length 5, the five letters, 8 − 1 − 5 = 2 zero bytes, the count at offset 8
// and the colours from offset 9 on.
QByteArray palettedateibilden(const Farbpalette &palette)
{
    QByteArray daten;
    daten.reserve(palettendateigroesse);
    daten.append(char(signaturlaenge));
    daten.append(signatur, signaturlaenge);
    daten.append(signaturfeld - 1 - signaturlaenge, '\0');
    daten.append(char(palettenfarben));
    for (int i = 1; i <= palettenfarben; ++i)
        wortschreiben(daten, palette[i]);
    return daten;
}

// Every length is checked before the first entry is written, so a failed read leaves the palette
// untouched. A count of 10 needs 9 + 40 = 49 bytes; a count of 200 is cut to 45 and needs 189.
Palettenlesung palettedateilesen(const QByteArray &daten, Farbpalette &palette)
{
    if (daten.size() < 1 + signaturlaenge || uint8_t(daten[0]) != signaturlaenge ||
        daten.mid(1, signaturlaenge) != QByteArray(signatur))
        return Palettenlesung::keinepalette;
    if (daten.size() < signaturfeld + 1)
        return Palettenlesung::beschaedigt;
    const int anzahl = std::min<int>(uint8_t(daten[signaturfeld]), palettenfarben);
    if (daten.size() < signaturfeld + 1 + 4 * anzahl)
        return Palettenlesung::beschaedigt;
    for (int i = 1; i <= anzahl; ++i)
        palette[i] = wortlesen(daten, signaturfeld + 1 + 4 * (i - 1));
    return Palettenlesung::gelesen;
}

bool palettedateiladen(const QString &pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        meldungzeigen(QStringLiteral("Die Farbpalette \"%1\" konnte nicht gelesen werden.").arg(dateiname(pfad)),
                      Meldungsart::Fehler);
        return false;
    }
    // Bytes behind the 45 colours are not the palette's.
    const QByteArray daten = datei.read(palettendateigroesse);
    // Starting from the current colours lets a file with fewer entries leave the remaining ones as
    // they are.
    Farbpalette palette = global.farbpalette;
    switch (palettedateilesen(daten, palette)) {
    case Palettenlesung::gelesen:
        global.farbpalette = palette;
        return true;
    case Palettenlesung::keinepalette:
        meldungzeigen(systemtexte.keinefarbpalette, Meldungsart::Fehler);
        return false;
    case Palettenlesung::beschaedigt:
        break;
    }
    meldungzeigen(QStringLiteral("Die Farbpalette \"%1\" ist beschädigt und wurde nicht geladen.")
                      .arg(dateiname(pfad)),
                  Meldungsart::Fehler);
    return false;
}

bool palettedateispeichern(const QString &pfad)
{
    if (dateiersetzen(pfad, palettedateibilden(global.farbpalette)))
        return true;
    meldungzeigen(QStringLiteral("Die Farbpalette konnte nicht als \"%1\" gespeichert werden.").arg(pfad),
                  Meldungsart::Fehler);
    return false;
}
