/*
 * Keeps the pictures, alpha masks and corners of picture and metafile records. The PNG stream is
 * the stored form of a picture; its decoded image is a cache in the record, filled by the first
 * read through bildholen and dropped by bitmapersetzen along with the old stream. pngkodieren
 * builds such a stream itself, passing rows through zeilefiltern and zlib and wrapping the result
 * with pngblockanhaengen. Masks are separate BMP streams, decoded anew for each read. Readers take
 * the record through recordansehen, writers through recordlesen.
 */
#include "kernel/speicher/bildobjekte.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>
#include <vector>
#include <zlib.h>

#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/objektdaten.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/vierundzwanzigbit.h"

namespace {

// Sets the three corners of a picture or metafile record; an empty slot
// (nullptr) is left alone.
template <class R> void eckensetzen(R *record, double x1, double y1, double x2, double y2, double x3, double y3)
{
    if (!record)
        return;
    record->x1 = x1;
    record->y1 = y1;
    record->x2 = x2;
    record->y2 = y2;
    record->x3 = x3;
    record->y3 = y3;
}

QImage bildladen(const QByteArray &strom, const char *format)
{
    QBuffer puffer;
    // The data must be set before open, since QBuffer ignores setData on an open buffer.
    puffer.setData(strom);
    puffer.open(QIODevice::ReadOnly);
    QImageReader leser(&puffer, format);
    // Only the named format is tried, so a stream of another type gives a null image.
    leser.setAutoDetectImageFormat(false);
    return leser.read();
}

// Makes the decoded copy valid when the stream decodes to a picture of
// positive size; otherwise the record has no decoded copy.
bool cachefuellen(const tbilddaten &bitmap)
{
    // The record is const and the cache fields still change, so a plain read can fill the cache.
    // Flag and image must both be present for a hit.
    if (bitmap.cachegueltig == 1 && bitmap.bildcache)
        return true;
    // Dropped before decoding, so a failure leaves no stale image. The failure is not remembered,
    // and the next read decodes again.
    bitmap.bildcache.reset();
    bitmap.cachegueltig = 0;
    const QImage png = bildladen(bitmap.pngstrom, "png");
    if (png.isNull() || png.width() <= 0 || png.height() <= 0)
        return false;
    QImage bild = vierundzwanzigbit(png);
    if (bild.isNull())
        return false;
    bitmap.bildcache = std::move(bild);
    bitmap.cachegueltig = 1;
    return true;
}

bool bildholen(int32_t position, QImage &bild, uint8_t &transparent)
{
    const tbilddaten *bitmap = recordansehen<tbilddaten>(position);
    if (!bitmap) {
        bild = QImage();
        return false;
    }
    // Set before decoding, so the flag is valid even when the picture cannot be decoded; without a
    // record it stays as the caller had it.
    transparent = bitmap->transparent;
    if (!cachefuellen(*bitmap)) {
        bild = QImage();
        return false;
    }
    // QImage shares its pixels on copying, so this is cheap, and a caller that paints on its copy
    // detaches from the cache.
    bild = *bitmap->bildcache;
    return true;
}

// Appends a PNG chunk: length, type, data, CRC over type and data.
void pngblockanhaengen(QByteArray &png, const char *typ, const char *daten, qsizetype laenge)
{
    char zahl[4];
    // The length field counts the data alone, without type and checksum.
    qToBigEndian<quint32>(quint32(laenge), zahl);
    png.append(zahl, 4);
    png.append(typ, 4);
    uLong pruefsumme = crc32(0L, reinterpret_cast<const Bytef *>(typ), 4);
    // The guard matters for IEND, which passes nullptr: zlib's crc32 answers a null buffer with
    // its start value and would throw away the checksum of the type.
    if (laenge > 0) {
        png.append(daten, laenge);
        pruefsumme = crc32(pruefsumme, reinterpret_cast<const Bytef *>(daten), uInt(laenge));
    }
    qToBigEndian<quint32>(quint32(pruefsumme), zahl);
    png.append(zahl, 4);
}

uint8_t paeth(int a, int b, int c)
{
    // Picks the neighbour closest to left + above - upper left. Example: 50, 60 and 52 give 58
    // with distances 8, 2 and 6, so 60 is taken. Ties go to left, then above; decoders repeat this
    // order, so it must not change.
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    if (pa <= pb && pa <= pc)
        return uint8_t(a);
    return uint8_t(pb <= pc ? b : c);
}

// One scanline with the PNG filter (None, Sub, Up, Average, Paeth) whose
// bytes have the smallest sum as signed values, the usual heuristic of PNG
// writers; the filter byte comes first.
void zeilefiltern(const uint8_t *zeile, const uint8_t *vorige, std::size_t laenge, int bpp,
                  std::vector<uint8_t> &ziel)
{
    std::vector<uint8_t> kandidat(laenge + 1);
    // Negative means that no filter has been rated yet, so filter 0 is accepted first and ziel is
    // filled in any case.
    long besteSumme = -1;
    for (uint8_t filter = 0; filter <= 4; ++filter) {
        kandidat[0] = filter;
        long summe = 0;
        for (std::size_t i = 0; i < laenge; ++i) {
            // Looks back one whole pixel, so the same channel is compared; before the start of the
            // row the neighbours count as 0.
            const int links = i >= std::size_t(bpp) ? zeile[i - bpp] : 0;
            const int oben = vorige[i];
            const int obenlinks = i >= std::size_t(bpp) ? vorige[i - bpp] : 0;
            int vorhersage = 0;
            switch (filter) {
            case 1: vorhersage = links; break;
            case 2: vorhersage = oben; break;
            // The sum is formed in int, so 200 + 100 gives 150 and does not wrap at 256.
            case 3: vorhersage = (links + oben) / 2; break;
            case 4: vorhersage = paeth(links, oben, obenlinks); break;
            default: break;
            }
            // Differences wrap modulo 256: 3 - 5 is stored as 254. The rating below reads that as
            // -2 and adds only 2.
            const uint8_t wert = uint8_t(zeile[i] - vorhersage);
            kandidat[i + 1] = wert;
            summe += std::abs(int(int8_t(wert)));
        }
        // Strictly smaller, so on a tie the lower filter number stays.
        if (besteSumme < 0 || summe < besteSumme) {
            besteSumme = summe;
            // The swap hands the winner over without copying; kandidat gets the former buffer,
            // which the resize brings to row length for the next filter.
            ziel.swap(kandidat);
            kandidat.resize(laenge + 1);
        }
    }
}

} // namespace

QByteArray pngkodieren(const QImage &bild, int stufe)
{
    if (bild.isNull() || bild.width() <= 0 || bild.height() <= 0)
        return {};
    stufe = std::clamp(stufe, 0, 9);
    const bool alpha = bild.hasAlphaChannel();
    // Both formats lay the channels out as bytes in the order PNG expects, whatever the machine's
    // byte order.
    const QImage quelle = bild.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    if (quelle.isNull())
        return {};
    const int breite = quelle.width();
    const int hoehe = quelle.height();
    const int bpp = alpha ? 4 : 3;
    // Counts pixel bytes only; the padding QImage may put at the end of a row must not enter the
    // stream.
    const std::size_t zeilenbytes = std::size_t(breite) * std::size_t(bpp);

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray kopf(13, '\0');
    qToBigEndian<quint32>(quint32(breite), kopf.data());
    qToBigEndian<quint32>(quint32(hoehe), kopf.data() + 4);
    kopf[8] = 8;                  // bits per channel
    kopf[9] = char(alpha ? 6 : 2); // RGBA or RGB
    // compression, filter method and interlace stay 0
    pngblockanhaengen(png, "IHDR", kopf.constData(), kopf.size());

    z_stream z{};
    if (deflateInit(&z, stufe) != Z_OK)
        return {};
    QByteArray komprimiert;
    std::vector<uint8_t> ausgabe(1 << 16);
    bool fehler = false;
    auto verdichten = [&](const uint8_t *daten, std::size_t laenge, int modus) {
        z.next_in = const_cast<Bytef *>(daten);
        z.avail_in = uInt(laenge);
        // Runs at least once, which the closing call without input needs. A completely filled
        // output buffer may mean that more is pending, so the loop goes on until room is left
        // over.
        do {
            z.next_out = ausgabe.data();
            z.avail_out = uInt(ausgabe.size());
            const int ergebnis = deflate(&z, modus);
            // Z_BUF_ERROR is no failure here: it arises when the previous round filled the buffer
            // exactly and nothing was left to deliver.
            if (ergebnis == Z_STREAM_ERROR) {
                fehler = true;
                return;
            }
            komprimiert.append(reinterpret_cast<const char *>(ausgabe.data()),
                               qsizetype(ausgabe.size() - z.avail_out));
        } while (z.avail_out == 0 || z.avail_in > 0);
    };

    // PNG treats the row above the first one as zeros.
    std::vector<uint8_t> leer(zeilenbytes, 0);
    std::vector<uint8_t> gefiltert(zeilenbytes + 1);
    const uint8_t *vorige = leer.data();
    for (int y = 0; y < hoehe && !fehler; ++y) {
        const uint8_t *zeile = quelle.constScanLine(y);
        zeilefiltern(zeile, vorige, zeilenbytes, bpp, gefiltert);
        verdichten(gefiltert.data(), gefiltert.size(), Z_NO_FLUSH);
        // The filters predict from unfiltered bytes, so this points into quelle, not to gefiltert,
        // which the next row overwrites.
        vorige = zeile;
    }
    if (!fehler)
        verdichten(nullptr, 0, Z_FINISH);
    // Comes before the error check, so the zlib state is released in both cases.
    deflateEnd(&z);
    if (fehler)
        return {};

    // IDAT chunks of at most 1 MiB.
    constexpr qsizetype blockgroesse = 1 << 20;
    // The compressed data is one stream cut at arbitrary places, which decoders join again: 2.5
    // MiB become chunks of 1, 1 and 0.5 MiB.
    for (qsizetype pos = 0; pos < komprimiert.size(); pos += blockgroesse)
        pngblockanhaengen(png, "IDAT", komprimiert.constData() + pos,
                          std::min(blockgroesse, komprimiert.size() - pos));
    pngblockanhaengen(png, "IEND", nullptr, 0);
    return png;
}

bool bitmaplesen(int32_t position, double &x1, double &y1, double &x2, double &y2, double &x3, double &y3,
                 QImage &bild, uint8_t &transparent)
{
    // Without a record the corners keep the caller's values, while bildholen empties the picture
    // and returns false.
    bitmappositionlesen(position, x1, y1, x2, y2, x3, y3);
    return bildholen(position, bild, transparent);
}

bool bitmapbildlesen(int32_t position, QImage &bild, uint8_t &transparent)
{
    return bildholen(position, bild, transparent);
}

void bitmapattributelesen(int32_t position, double &x1, double &y1, double &x2, double &y2, double &x3,
                          double &y3, uint8_t &transparent)
{
    const tbilddaten *bitmap = recordansehen<tbilddaten>(position);
    if (!bitmap)
        return;
    bitmappositionlesen(position, x1, y1, x2, y2, x3, y3);
    transparent = bitmap->transparent;
}

void bildeckenlesen(int32_t position, double &x1, double &y1, double &x2, double &y2, double &x3, double &y3)
{
    if (speicher.objekttyp[position] == 38)
        metafilepositionlesen(position, x1, y1, x2, y2, x3, y3);
    else
        bitmappositionlesen(position, x1, y1, x2, y2, x3, y3);
}

void bitmappositionlesen(int32_t position, double &x1, double &y1, double &x2, double &y2, double &x3,
                         double &y3)
{
    const tbilddaten *bitmap = recordansehen<tbilddaten>(position);
    if (!bitmap)
        return;
    x1 = bitmap->x1;
    y1 = bitmap->y1;
    x2 = bitmap->x2;
    y2 = bitmap->y2;
    x3 = bitmap->x3;
    y3 = bitmap->y3;
}

void bitmappositionsetzen(int32_t position, double x1, double y1, double x2, double y2, double x3, double y3)
{
    eckensetzen(recordlesen<tbilddaten>(position), x1, y1, x2, y2, x3, y3);
}

void metafilepositionsetzen(int32_t position, double x1, double y1, double x2, double y2, double x3, double y3)
{
    eckensetzen(recordlesen<tmetafiledaten>(position), x1, y1, x2, y2, x3, y3);
}

bool bitmapersetzen(int32_t position, QImage bild)
{
    tbilddaten *bitmap = recordlesen<tbilddaten>(position);
    if (!bitmap)
        return false;
    // Encoding finishes before the record is touched, so on failure the old picture stays whole.
    QByteArray png = pngkodieren(bild, pngersetzungsstufe);
    bild = QImage(); // taken over; not kept
    if (png.isEmpty())
        return false;
    bitmap->pngstrom = std::move(png);
    // The cache has to go with the old stream, otherwise cachefuellen would keep delivering the
    // former image.
    bitmap->bildcache.reset();
    bitmap->cachegueltig = 0;
    return true;
}

void bitmaptransparentsetzen(int32_t position, uint8_t transparent)
{
    if (tbilddaten *bitmap = recordlesen<tbilddaten>(position))
        bitmap->transparent = transparent;
}

bool alphamaskepruefen(int32_t position)
{
    if (speicher.objekttyp[position] != 16)
        return false;
    const tbilddaten *bitmap = recordansehen<tbilddaten>(position);
    // The flag decides, not the stream: a mask that was switched off may still be stored.
    return bitmap && bitmap->mitmaske == 1;
}

bool alphamaskelesen(int32_t position, QImage &maske)
{
    const tbilddaten *bitmap = recordansehen<tbilddaten>(position);
    // Does not look at mitmaske, so a mask that is switched off is still delivered.
    maske = bitmap ? bildladen(bitmap->maskenstrom, "bmp") : QImage();
    return !maske.isNull();
}

void alphamaskekopieren(int32_t position, QByteArray &ziel, uint8_t &mitmaske)
{
    const tbilddaten *bitmap = recordansehen<tbilddaten>(position);
    if (!bitmap) {
        ziel.clear();
        mitmaske = 0;
        return;
    }
    mitmaske = bitmap->mitmaske;
    // Handed over as stored, without decoding; the flag goes along because the stream alone does
    // not say whether the mask is in use.
    ziel = bitmap->maskenstrom;
}

void alphamaskesetzen(int32_t position, QImage maske)
{
    tbilddaten *bitmap = recordlesen<tbilddaten>(position);
    if (!bitmap)
        return;
    if (maske.isNull()) {
        // Mask use off; the stored mask stays for a later read.
        bitmap->mitmaske = 0;
        bitmap->transparent = 0;
        return;
    }
    // Written to a local buffer first, so a failed save leaves the previous mask and both flags
    // unchanged.
    QByteArray bmp;
    QBuffer puffer(&bmp);
    puffer.open(QIODevice::WriteOnly);
    const bool geschrieben = maske.save(&puffer, "BMP");
    maske = QImage(); // taken over; not kept
    if (!geschrieben)
        return;
    bitmap->maskenstrom = std::move(bmp);
    bitmap->mitmaske = 1;
    bitmap->transparent = 1;
}
