/*
 * Encodes a picture as a one-frame GIF in memory. gifkodieren converts the pixels to 32-bit RGB,
 * takes a table from gifpalette, then hands giflib one row of table indices at a time, and
 * schreiben appends the encoded bytes to the result. gifpalette keeps the exact colours up to 256
 * and otherwise calls mediancut, which splits boxes of 15-bit colour keys. Table and pixels are
 * both compared with alpha set to 0xff, so that equal colours match.
 */
#include "platform/gifschreiber.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>

namespace {

// A box of the median cut: a range of the 15-bit histogram's colours.
struct Farbkiste
{
    std::vector<uint32_t> farben; // 15-bit keys (5 bits per share) present in the box
    int laengsteachse = 0;        // 0 red, 1 green, 2 blue
    int spanne = 0;
};

// Axis 0 shifts by 10, axis 1 by 5 and axis 2 by 0, so key 0x7C00 gives 31 for red and 0 for the
// others.
int anteil(uint32_t schluessel, int achse) { return int((schluessel >> (10 - 5 * achse)) & 31u); }

void vermessen(Farbkiste &kiste)
{
    int klein[3] = {31, 31, 31}, gross[3] = {0, 0, 0};
    for (uint32_t f : kiste.farben)
        for (int a = 0; a < 3; ++a) {
            klein[a] = std::min(klein[a], anteil(f, a));
            gross[a] = std::max(gross[a], anteil(f, a));
        }
    // Starting at -1 lets a box of one colour, with span 0, still set its axis; equal spans go to
    // the first axis.
    kiste.spanne = -1;
    for (int a = 0; a < 3; ++a)
        if (gross[a] - klein[a] > kiste.spanne) {
            kiste.spanne = gross[a] - klein[a];
            kiste.laengsteachse = a;
        }
}

std::vector<QRgb> mediancut(const QImage &bild)
{
    // Histogram over 5 bits per share; the mean of the true colours per bin
    // becomes the colour of a box.
    std::vector<uint32_t> anzahl(32768, 0);
    std::vector<std::array<uint64_t, 3>> summe(32768, {0, 0, 0});
    for (int y = 0; y < bild.height(); ++y) {
        const auto *zeile = reinterpret_cast<const QRgb *>(bild.constScanLine(y));
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb p = zeile[x];
            const uint32_t k = (uint32_t(qRed(p)) >> 3) << 10 | (uint32_t(qGreen(p)) >> 3) << 5 | uint32_t(qBlue(p)) >> 3;
            ++anzahl[k];
            summe[k][0] += qRed(p);
            summe[k][1] += qGreen(p);
            summe[k][2] += qBlue(p);
        }
    }
    std::vector<Farbkiste> kisten(1);
    for (uint32_t k = 0; k < anzahl.size(); ++k)
        if (anzahl[k])
            kisten[0].farben.push_back(k);
    vermessen(kisten[0]);
    // Each round splits the box with the widest span. It can end below 256 boxes, as colours that
    // differ only in their low 3 bits share one key and cannot be parted.
    while (kisten.size() < 256) {
        auto groesste = std::max_element(kisten.begin(), kisten.end(), [](const Farbkiste &a, const Farbkiste &b) {
            return a.spanne < b.spanne;
        });
        if (groesste->spanne <= 0 || groesste->farben.size() < 2)
            break;
        const int achse = groesste->laengsteachse;
        auto &f = groesste->farben;
        std::sort(f.begin(), f.end(), [achse](uint32_t a, uint32_t b) { return anteil(a, achse) < anteil(b, achse); });
        // Split where half the pixels lie on either side.
        uint64_t gesamt = 0;
        for (uint32_t k : f)
            gesamt += anzahl[k];
        uint64_t bisher = 0;
        size_t schnitt = 1;
        // Stopping before the last key leaves both halves with at least one. Pixel counts 10, 1, 1
        // cut after the first key (20 >= 12); counts 1, 1, 10 do not reach half and cut after the
        // second.
        for (size_t i = 0; i + 1 < f.size(); ++i) {
            bisher += anzahl[f[i]];
            schnitt = i + 1;
            if (bisher * 2 >= gesamt)
                break;
        }
        Farbkiste neu;
        neu.farben.assign(f.begin() + long(schnitt), f.end());
        f.resize(schnitt);
        // Both boxes are measured before push_back, which may move the vector's elements and leave
        // groesste and f dangling.
        vermessen(*groesste);
        vermessen(neu);
        kisten.push_back(std::move(neu));
    }
    std::vector<QRgb> palette;
    for (const Farbkiste &kiste : kisten) {
        uint64_t n = 0, r = 0, g = 0, b = 0;
        for (uint32_t k : kiste.farben) {
            n += anzahl[k];
            r += summe[k][0];
            g += summe[k][1];
            b += summe[k][2];
        }
        // Adding n / 2 rounds to nearest: a sum of 5 over 2 pixels gives 3.
        if (n)
            palette.push_back(qRgb(int((r + n / 2) / n), int((g + n / 2) / n), int((b + n / 2) / n)));
    }
    return palette;
}

// Compares squared distances over the full 8-bit shares; the first of equally near entries wins,
// and an empty palette gives 0.
int naechste(const std::vector<QRgb> &palette, QRgb p)
{
    int beste = 0;
    long bestabstand = -1;
    for (size_t i = 0; i < palette.size(); ++i) {
        const long dr = qRed(p) - qRed(palette[i]), dg = qGreen(p) - qGreen(palette[i]),
                   db = qBlue(p) - qBlue(palette[i]);
        const long d = dr * dr + dg * dg + db * db;
        if (bestabstand < 0 || d < bestabstand) {
            bestabstand = d;
            beste = int(i);
        }
    }
    return beste;
}

// Returns the full length, as giflib takes a shorter count for a failed write.
int schreiben(GifFileType *gif, const GifByteType *daten, int laenge)
{
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(daten), laenge);
    return laenge;
}

} // namespace

std::vector<QRgb> gifpalette(const QImage &eingabe)
{
    const QImage bild = eingabe.convertToFormat(QImage::Format_RGB32);
    std::vector<QRgb> eigene;
    std::unordered_map<QRgb, int> gesehen;
    for (int y = 0; y < bild.height(); ++y) {
        const auto *zeile = reinterpret_cast<const QRgb *>(bild.constScanLine(y));
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb p = zeile[x] | 0xff000000u;
            if (x > 0 && p == (zeile[x - 1] | 0xff000000u))
                continue;
            // Entries come in order of first appearance; the 257th distinct colour ends the scan,
            // and mediancut starts afresh from the whole picture.
            if (gesehen.emplace(p, 0).second) {
                if (gesehen.size() > 256)
                    return mediancut(bild);
                eigene.push_back(p);
            }
        }
    }
    return eigene;
}

QByteArray gifkodieren(const QImage &eingabe)
{
    if (eingabe.isNull())
        return {};
    const QImage bild = eingabe.convertToFormat(QImage::Format_RGB32);
    std::vector<QRgb> palette = gifpalette(bild);
    // giflib's colour tables have a power-of-two size of at least 2 entries.
    int groesse = 2;
    // 5 colours give a table of 8, 256 a table of 256; the entries left over stay black.
    while (groesse < int(palette.size()))
        groesse *= 2;
    std::vector<GifColorType> farben(size_t(groesse), GifColorType{0, 0, 0});
    for (size_t i = 0; i < palette.size(); ++i)
        farben[i] = GifColorType{GifByteType(qRed(palette[i])), GifByteType(qGreen(palette[i])),
                                 GifByteType(qBlue(palette[i]))};
    ColorMapObject *tabelle = GifMakeMapObject(groesse, farben.data());
    if (!tabelle)
        return {};

    QByteArray ausgabe;
    int fehler = 0;
    // ausgabe must outlive gif, since closing it still writes through UserData.
    GifFileType *gif = EGifOpen(&ausgabe, &schreiben, &fehler);
    if (!gif) {
        GifFreeMapObject(tabelle);
        return {};
    }
    EGifSetGifVersion(gif, true);
    bool gut = EGifPutScreenDesc(gif, bild.width(), bild.height(), 8, 0, tabelle) == GIF_OK &&
               EGifPutImageDesc(gif, 0, 0, bild.width(), bild.height(), false, nullptr) == GIF_OK;
    // A colour of the table maps to its entry; any other to the nearest
    // entry, looked up once per 15-bit cell, so that a picture of millions of
    // colours costs at most 32768 searches.
    std::unordered_map<QRgb, int> index;
    for (size_t i = 0; i < palette.size(); ++i)
        index.emplace(palette[i], int(i));
    std::vector<int16_t> zelle(32768, -1);
    std::vector<GifPixelType> zeile(size_t(bild.width()));
    for (int y = 0; gut && y < bild.height(); ++y) {
        const auto *quelle = reinterpret_cast<const QRgb *>(bild.constScanLine(y));
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb p = quelle[x] | 0xff000000u;
            // Drawings come in long runs of one colour.
            if (x > 0 && p == (quelle[x - 1] | 0xff000000u)) {
                zeile[size_t(x)] = zeile[size_t(x) - 1];
                continue;
            }
            const auto treffer = index.find(p);
            if (treffer != index.end()) {
                zeile[size_t(x)] = GifPixelType(treffer->second);
                continue;
            }
            const uint32_t k = (uint32_t(qRed(p)) >> 3) << 10 | (uint32_t(qGreen(p)) >> 3) << 5 | uint32_t(qBlue(p)) >> 3;
            // The first colour met in a cell settles the entry for every other colour of that cell
            // missing from the table.
            if (zelle[k] < 0)
                zelle[k] = int16_t(naechste(palette, p));
            zeile[size_t(x)] = GifPixelType(zelle[k]);
        }
        gut = EGifPutLine(gif, zeile.data(), bild.width()) == GIF_OK;
    }
    // Closing stands left of && so that it runs after a failed row too, since it also frees gif.
    gut = EGifCloseFile(gif, &fehler) == GIF_OK && gut;
    GifFreeMapObject(tabelle);
    return gut ? ausgabe : QByteArray();
}
