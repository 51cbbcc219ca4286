#include "platform/bildaufloesung.h"

#include <QFile>
#include <algorithm>
#include <cstring>

#include "platform/runden.h"

namespace {

// Bounded reads over the file's bytes; a read past the end gives 0 and marks
// the view as cut off.
class Bytes
{
public:
    Bytes(const uchar *daten, qint64 groesse, bool gross) : d_(daten), n_(groesse), gross_(gross) {}
    qint64 groesse() const { return n_; }
    bool da(qint64 pos, qint64 laenge) const { return pos >= 0 && laenge >= 0 && pos <= n_ && laenge <= n_ - pos; }
    uint8_t u8(qint64 pos) const { return da(pos, 1) ? d_[pos] : 0; }
    uint32_t u16(qint64 pos) const
    {
        if (!da(pos, 2))
            return 0;
        return gross_ ? uint32_t(d_[pos]) << 8 | d_[pos + 1] : uint32_t(d_[pos + 1]) << 8 | d_[pos];
    }
    uint32_t u32(qint64 pos) const
    {
        if (!da(pos, 4))
            return 0;
        return gross_ ? u16(pos) << 16 | u16(pos + 2) : u16(pos + 2) << 16 | u16(pos);
    }
    bool gleich(qint64 pos, const char *text, qint64 laenge) const
    {
        return da(pos, laenge) && std::memcmp(d_ + pos, text, size_t(laenge)) == 0;
    }

private:
    const uchar *d_;
    qint64 n_;
    bool gross_;
};

constexpr double zollmeter = 0.0254;

// PNG: the chunks up to the picture data; "pHYs" with unit 1 is per metre,
// unit 0 only an aspect ratio.
double png(const Bytes &b)
{
    qint64 pos = 8;
    while (b.da(pos, 8)) {
        const uint32_t laenge = b.u32(pos);
        if (!b.da(pos + 8, qint64(laenge) + 4))
            return 0;
        if (b.gleich(pos + 4, "pHYs", 4))
            return laenge >= 9 && b.u8(pos + 16) == 1 ? double(b.u32(pos + 8)) : 0.0;
        if (b.gleich(pos + 4, "IDAT", 4) || b.gleich(pos + 4, "IEND", 4))
            return 0;
        pos += 12 + qint64(laenge);
    }
    return 0;
}

// JPEG: the segments up to the scan; the JFIF segment's density in dots per
// inch (unit 1) or per centimetre (unit 2), unit 0 only an aspect ratio.
double jpeg(const Bytes &b)
{
    qint64 pos = 2;
    while (b.da(pos, 2)) {
        if (b.u8(pos) != 0xFF)
            return 0;
        const uint8_t marke = b.u8(pos + 1);
        if (marke == 0xFF) { // fill byte
            ++pos;
            continue;
        }
        if (marke == 0x01 || (marke >= 0xD0 && marke <= 0xD8)) {
            pos += 2;
            continue;
        }
        if (marke == 0xDA || marke == 0xD9)
            return 0;
        const uint32_t laenge = b.u16(pos + 2);
        if (laenge < 2 || !b.da(pos + 2, laenge))
            return 0;
        if (marke == 0xE0 && laenge >= 14 && b.gleich(pos + 4, "JFIF\0", 5)) {
            const uint8_t einheit = b.u8(pos + 11);
            const double dichte = b.u16(pos + 12);
            if (einheit == 1)
                return dichte / zollmeter;
            if (einheit == 2)
                return dichte * 100.0;
            return 0;
        }
        pos += 2 + qint64(laenge);
    }
    return 0;
}

// BMP: the info header's horizontal pixels per metre (the core header of
// 12 bytes has none).
double bmp(const Bytes &b)
{
    if (b.u32(14) < 40 || !b.da(38, 4))
        return 0;
    const auto promter = int32_t(b.u32(38));
    return promter > 0 ? double(promter) : 0.0;
}

// TIFF: XResolution (282) of the first directory in ResolutionUnit (296):
// 2 inch (also when absent), 3 centimetre, 1 no absolute unit.
double tiff(const Bytes &b)
{
    const qint64 verzeichnis = b.u32(4);
    if (!b.da(verzeichnis, 2))
        return 0;
    const qint64 eintraege = std::min<qint64>(b.u16(verzeichnis), (b.groesse() - verzeichnis - 2) / 12);
    double aufloesung = 0;
    uint32_t einheit = 2;
    for (qint64 i = 0; i < eintraege; ++i) {
        const qint64 e = verzeichnis + 2 + 12 * i;
        const uint32_t marke = b.u16(e), typ = b.u16(e + 2);
        if (marke == 282 && typ == 5) { // RATIONAL at an offset
            const qint64 wo = b.u32(e + 8);
            const uint32_t zaehler = b.u32(wo), nenner = b.u32(wo + 4);
            if (b.da(wo, 8) && nenner != 0)
                aufloesung = double(zaehler) / double(nenner);
        } else if (marke == 296 && typ == 3) { // SHORT in the entry
            einheit = b.u16(e + 8);
        }
    }
    if (einheit == 2)
        return aufloesung / zollmeter;
    if (einheit == 3)
        return aufloesung * 100.0;
    return 0;
}

double lesen(const uchar *daten, qint64 groesse)
{
    const Bytes klein(daten, groesse, false);
    if (klein.gleich(0, "\x89PNG\r\n\x1a\n", 8))
        return png(Bytes(daten, groesse, true));
    if (klein.gleich(0, "\xFF\xD8", 2))
        return jpeg(Bytes(daten, groesse, true));
    if (klein.gleich(0, "BM", 2))
        return bmp(klein);
    if (klein.gleich(0, "II*\0", 4))
        return tiff(klein);
    if (klein.gleich(0, "MM\0*", 4))
        return tiff(Bytes(daten, groesse, true));
    return 0;
}

} // namespace

double bildpixelprometer(const QByteArray &datei)
{
    return lesen(reinterpret_cast<const uchar *>(datei.constData()), datei.size());
}

double bilddateipixelprometer(const QString &dateiname)
{
    QFile f(dateiname);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    // A TIFF may keep its directory behind the picture data: the whole file
    // is mapped rather than read.
    if (const uchar *daten = f.size() > 0 ? f.map(0, f.size()) : nullptr)
        return lesen(daten, f.size());
    return bildpixelprometer(f.read(qint64(64) << 20));
}

int dpiauspixelprometer(double pixelprometer)
{
    if (!(pixelprometer >= 1.0 && pixelprometer < 4294967296.0))
        return 0;
    // The whole value: cutting it to the bitmap header's low 16 bits would
    // turn 2400 dpi into 735 and place a fine scan three times too large.
    return int(runden(double(uint32_t(runden(pixelprometer))) / 39.370079));
}

int dpiausdpi(double dpi)
{
    return dpiauspixelprometer(dpi / zollmeter);
}
