// Picture files for the tests of the resolution a file states: written by
// Qt, or built byte by byte from the formats' published layouts (a PNG with
// or without a "pHYs" chunk; the JFIF density and BMP resolution fields of a
// file Qt wrote set to given values).
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <optional>
#include <zlib.h>

namespace bildbau {

// A plain picture of that size written by Qt in the format, stating that
// resolution (pixels per metre); empty when Qt could not write it.
inline QByteArray qtbild(const char *format, int breite, int hoehe, int promter)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(Qt::darkGreen);
    bild.setDotsPerMeterX(promter);
    bild.setDotsPerMeterY(promter);
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    return bild.save(&puffer, format) ? daten : QByteArray();
}

inline void gross32(QByteArray &b, uint32_t v)
{
    for (int s = 24; s >= 0; s -= 8)
        b += char((v >> s) & 0xFF);
}

// One chunk: length, type, data, CRC over type and data.
inline QByteArray pngteil(const char *art, const QByteArray &inhalt)
{
    QByteArray t;
    gross32(t, uint32_t(inhalt.size()));
    const QByteArray rumpf = QByteArray(art, 4) + inhalt;
    t += rumpf;
    gross32(t, uint32_t(crc32(0, reinterpret_cast<const Bytef *>(rumpf.constData()), uInt(rumpf.size()))));
    return t;
}

struct Phys
{
    uint32_t x, y;
    uint8_t einheit; // 1 metre, 0 aspect ratio only
};

// A white one-bit grey PNG of that size; with a "pHYs" chunk when given.
inline QByteArray png(uint32_t breite, uint32_t hoehe, std::optional<Phys> phys = std::nullopt)
{
    QByteArray b("\x89PNG\r\n\x1a\n", 8);
    QByteArray kopf;
    gross32(kopf, breite);
    gross32(kopf, hoehe);
    kopf += QByteArray("\x01\x00\x00\x00\x00", 5); // depth 1, grey, deflate, filter 0, no interlace
    b += pngteil("IHDR", kopf);
    if (phys) {
        QByteArray p;
        gross32(p, phys->x);
        gross32(p, phys->y);
        p += char(phys->einheit);
        b += pngteil("pHYs", p);
    }
    const QByteArray zeile = QByteArray(1, '\0') + QByteArray(int((breite + 7) / 8), char(0xFF));
    QByteArray roh;
    roh.reserve(zeile.size() * int(hoehe));
    for (uint32_t y = 0; y < hoehe; ++y)
        roh += zeile;
    b += pngteil("IDAT", qCompress(roh).mid(4)); // without Qt's length prefix: a zlib stream
    b += pngteil("IEND", {});
    return b;
}

// The JFIF segment of a JPEG: unit (0 aspect only, 1 dpi, 2 per cm) and density.
inline QByteArray jfifsetzen(QByteArray jpeg, uint8_t einheit, uint16_t dichte)
{
    const int jfif = jpeg.indexOf(QByteArray("JFIF\0", 5));
    if (jfif < 0 || jfif + 12 > jpeg.size())
        return {};
    jpeg[jfif + 7] = char(einheit);
    jpeg[jfif + 8] = char(dichte >> 8);
    jpeg[jfif + 9] = char(dichte & 0xFF);
    jpeg[jfif + 10] = char(dichte >> 8);
    jpeg[jfif + 11] = char(dichte & 0xFF);
    return jpeg;
}

// The horizontal and vertical pixels per metre of a BMP info header.
inline QByteArray bmpaufloesungsetzen(QByteArray bmp, int32_t promter)
{
    if (bmp.size() < 46)
        return {};
    for (int feld : {38, 42})
        for (int i = 0; i < 4; ++i)
            bmp[feld + i] = char((uint32_t(promter) >> (8 * i)) & 0xFF);
    return bmp;
}

} // namespace bildbau
