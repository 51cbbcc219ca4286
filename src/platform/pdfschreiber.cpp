#include "platform/pdfschreiber.h"

#include <QFileInfo>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QSaveFile>
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>
#include <zlib.h>

#include "platform/dateiersetzen.h"
#include "platform/leinwandmaler.h"

namespace {

// A number as PDF writes it: fixed point, at most four decimals, no
// trailing zeros; what is not finite is written as 0.
void zahl(QByteArray &ziel, double wert)
{
    if (!std::isfinite(wert) || std::abs(wert) < 0.00005)
        wert = 0;
    QByteArray text = QByteArray::number(wert, 'f', 4);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    ziel += text;
    ziel += ' ';
}

// Run-length coding as PDF's RunLengthDecode reads it: a length byte n of
// 0..127 and n + 1 bytes as they are, or 257 - n (2..128) repeats of the
// next byte. aus must have room for n + n / 128 + 1 bytes; the bytes
// written are returned. Runs are measured eight bytes at a time.
size_t lauflaengekodieren(const uint8_t *q, size_t n, uint8_t *aus)
{
    uint8_t *a = aus;
    size_t i = 0;
    while (i < n) {
        const size_t grenze = std::min(n, i + 128);
        size_t j = i + 1;
        const uint64_t muster = uint64_t(q[i]) * 0x0101010101010101u;
        while (j + 8 <= grenze) {
            uint64_t acht;
            std::memcpy(&acht, q + j, 8);
            if (acht != muster)
                break;
            j += 8;
        }
        while (j < grenze && q[j] == q[i])
            ++j;
        if (j - i >= 2) {
            *a++ = uint8_t(257 - (j - i));
            *a++ = q[i];
            i = j;
            continue;
        }
        // Bytes as they are, up to where three equal ones begin a run.
        size_t k = i + 1;
        while (k < grenze && !(k + 2 < n && q[k] == q[k + 1] && q[k] == q[k + 2]))
            ++k;
        *a++ = uint8_t(k - i - 1);
        std::memcpy(a, q + i, k - i);
        a += k - i;
        i = k;
    }
    return size_t(a - aus);
}

// Deflates into the end of a byte array at zlib's fastest level. Plain
// bytes are searched only for runs of the byte before (Z_RLE): a drawn page
// is mostly paper, and this packs its runs about as well as the default
// search in a fraction of the time. With lauflaenge the bytes are
// run-length coded first (the stream then decodes as [/FlateDecode
// /RunLengthDecode]); their runs are taken by then, so deflate only Huffman
// codes what is left, which halves its work once more.
class Verdichter
{
public:
    explicit Verdichter(QByteArray &ziel, bool lauflaenge = false)
        : ziel_(ziel), anfang_(ziel.size()), benutzt_(ziel.size()), lauflaenge_(lauflaenge)
    {
        gut_ = deflateInit2(&z_, Z_BEST_SPEED, Z_DEFLATED, 15, 8, lauflaenge ? Z_HUFFMAN_ONLY : Z_RLE) == Z_OK;
        bereit_ = gut_;
    }
    ~Verdichter()
    {
        if (bereit_)
            deflateEnd(&z_);
    }
    Verdichter(const Verdichter &) = delete;
    Verdichter &operator=(const Verdichter &) = delete;

    void schreiben(const void *daten, size_t laenge)
    {
        if (lauflaenge_ && laenge > 0) {
            laeufe_.resize(laenge + laenge / 128 + 1);
            roh(laeufe_.data(), lauflaengekodieren(static_cast<const uint8_t *>(daten), laenge, laeufe_.data()));
        } else {
            roh(daten, laenge);
        }
    }
    // Run-length tokens coded by the caller (with lauflaenge only).
    void kodiertschreiben(const uint8_t *daten, size_t laenge) { roh(daten, laenge); }
    // Ends the stream and cuts the array after it: the bytes written, or
    // -1 when deflate failed.
    qsizetype beenden()
    {
        if (lauflaenge_) {
            const uint8_t ende = 128; // the end of the run-length data
            roh(&ende, 1);
        }
        if (gut_)
            lauf(nullptr, 0, Z_FINISH);
        ziel_.resize(benutzt_);
        return gut_ ? benutzt_ - anfang_ : -1;
    }

private:
    void roh(const void *daten, size_t laenge)
    {
        while (gut_ && laenge > 0) {
            // zlib counts in uInt: very long input goes in pieces.
            const size_t stueck = std::min<size_t>(laenge, UINT_MAX / 2);
            lauf(daten, stueck, Z_NO_FLUSH);
            daten = static_cast<const uint8_t *>(daten) + stueck;
            laenge -= stueck;
        }
    }

    void lauf(const void *daten, size_t laenge, int modus)
    {
        z_.next_in = static_cast<Bytef *>(const_cast<void *>(daten));
        z_.avail_in = static_cast<uInt>(laenge);
        for (;;) {
            if (benutzt_ == ziel_.size())
                ziel_.resize(benutzt_ + std::max<qsizetype>(qsizetype(1) << 16, benutzt_ / 2));
            const qsizetype frei = std::min<qsizetype>(ziel_.size() - benutzt_, UINT_MAX / 2);
            z_.next_out = reinterpret_cast<Bytef *>(ziel_.data() + benutzt_);
            z_.avail_out = static_cast<uInt>(frei);
            const int ergebnis = deflate(&z_, modus);
            benutzt_ += frei - qsizetype(z_.avail_out);
            if (modus == Z_FINISH && ergebnis == Z_STREAM_END)
                return;
            if (modus != Z_FINISH && z_.avail_in == 0 && z_.avail_out > 0)
                return;
            // No progress with room left to write into: zlib is stuck.
            if (ergebnis == Z_STREAM_ERROR || (ergebnis == Z_BUF_ERROR && z_.avail_out > 0)) {
                gut_ = false;
                return;
            }
        }
    }

    QByteArray &ziel_;
    qsizetype anfang_;
    qsizetype benutzt_;
    z_stream z_{};
    bool gut_ = false;
    bool bereit_ = false;
    bool lauflaenge_;
    std::vector<uint8_t> laeufe_;
};

// The filters of a picture's stream written through Verdichter(ziel, true).
constexpr const char *bildfilter = " /Filter [/FlateDecode /RunLengthDecode]";

// The colours of a picture as indices: at most 256 colours (0xRRGGBB), each
// found again through a small open hash table.
class Palette
{
public:
    // Begins with the colours given, in their order (at most 256).
    explicit Palette(const std::vector<uint32_t> &anfang)
    {
        schluessel_.fill(leer);
        for (const uint32_t f : anfang)
            if (index(f) < 0)
                break;
    }
    // The index of the colour, taken in when new; -1 once the palette would
    // hold more than 256 colours.
    int index(uint32_t farbe)
    {
        uint32_t platz = (farbe * 2654435761u) >> (32 - platzbits);
        for (;;) {
            if (schluessel_[platz] == farbe)
                return indizes_[platz];
            if (schluessel_[platz] == leer) {
                if (farben_.size() == 256)
                    return -1;
                schluessel_[platz] = farbe;
                indizes_[platz] = uint8_t(farben_.size());
                farben_.push_back(farbe);
                return indizes_[platz];
            }
            platz = (platz + 1) & (plaetze - 1);
        }
    }
    const std::vector<uint32_t> &farben() const { return farben_; }

private:
    static constexpr int platzbits = 10;
    static constexpr uint32_t plaetze = 1u << platzbits;
    static constexpr uint32_t leer = 0xFFFFFFFFu; // no colour has the top byte set
    std::array<uint32_t, plaetze> schluessel_;
    std::array<uint8_t, plaetze> indizes_{};
    std::vector<uint32_t> farben_;
};

// 0xRRGGBB of pixel x of a row of the picture's format (RGB888, or the
// 32-bit formats with the colour in the low three bytes).
inline uint32_t pixelfarbe(const uchar *zeile, int x, bool dreibyte)
{
    if (dreibyte) {
        const uchar *p = zeile + 3 * x;
        return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    }
    return reinterpret_cast<const uint32_t *>(zeile)[x] & 0xFFFFFFu;
}

// A row of w indices of 'bits' bits packed into bytes, the first pixel in
// the highest bits; the last byte is padded with zeros.
template <int bits> size_t zeilepacken(const uint8_t *indizes, int w, uint8_t *ziel)
{
    constexpr int jebyte = 8 / bits;
    const int voll = w / jebyte;
    for (int b = 0; b < voll; ++b) {
        uint32_t wert = 0;
        for (int k = 0; k < jebyte; ++k)
            wert = wert << bits | indizes[b * jebyte + k];
        ziel[b] = uint8_t(wert);
    }
    if (const int rest = w - voll * jebyte) {
        uint32_t wert = 0;
        for (int k = 0; k < rest; ++k)
            wert = wert << bits | indizes[voll * jebyte + k];
        ziel[voll] = uint8_t(wert << (bits * (jebyte - rest)));
        return size_t(voll) + 1;
    }
    return size_t(voll);
}

// The run-length tokens of one row, built piece by piece: runs of the
// paper's byte and other bytes as they are. aus must have room for twice
// the row's bytes and 8 more.
class Laufzeile
{
public:
    Laufzeile(uint8_t *aus, uint8_t papier) : anfang_(aus), a_(aus), papier_(papier) {}
    void papier(size_t n)
    {
        if (n == 0)
            return;
        laenge_ = nullptr; // the bytes as they are end here
        lauf_ += n;
    }
    void bytes(const uint8_t *q, size_t n)
    {
        if (n == 0)
            return;
        laufschreiben();
        for (size_t k = 0; k < n; ++k) {
            if (!laenge_ || *laenge_ == 127) {
                laenge_ = a_++;
                *laenge_ = 0xFF; // becomes 0 with the first byte
            }
            ++*laenge_;
            *a_++ = q[k];
        }
    }
    size_t ende()
    {
        laufschreiben();
        return size_t(a_ - anfang_);
    }

private:
    void laufschreiben()
    {
        while (lauf_ >= 2) {
            const size_t n = std::min<size_t>(lauf_, 128);
            *a_++ = uint8_t(257 - n);
            *a_++ = papier_;
            lauf_ -= n;
        }
        if (lauf_ == 1) {
            *a_++ = 0;
            *a_++ = papier_;
            lauf_ = 0;
        }
        laenge_ = nullptr;
    }

    uint8_t *anfang_, *a_;
    uint8_t *laenge_ = nullptr; // the length byte of the bytes as they are
    size_t lauf_ = 0;           // bytes of paper not yet written
    uint8_t papier_;
};

// The colour last seen and the one before it, with their indices, in front
// of the palette: a row mostly goes back and forth between the paper and
// one other colour.
struct Farbgedaechtnis
{
    uint32_t letzte = 0xFFFFFFFFu, vorige = 0xFFFFFFFFu;
    int letzterindex = 0, vorigerindex = 0;
    // The index of the colour; -1 once the palette would hold more than 256.
    int index(uint32_t farbe, Palette &palette)
    {
        if (farbe == letzte)
            return letzterindex;
        if (farbe == vorige) {
            std::swap(vorige, letzte);
            std::swap(vorigerindex, letzterindex);
            return letzterindex;
        }
        const int k = palette.index(farbe);
        if (k >= 0) {
            vorige = letzte;
            vorigerindex = letzterindex;
            letzte = farbe;
            letzterindex = k;
        }
        return k;
    }
};

// The result of coding a row: written, or an index that needs more bits
// than the pass has, or more than 256 colours.
enum class Zeilenergebnis { geschrieben, mehrbits, mehrfarben };

// Row z of w pixels of 32 bits as indices of 'bits' bits, packed into aus
// (the bytes in laenge).
template <int bits>
Zeilenergebnis zeileindizieren(const uchar *z, int w, Palette &palette, Farbgedaechtnis &gedaechtnis,
                               uint8_t *indizes, uint8_t *aus, size_t &laenge)
{
    for (int x = 0; x < w; ++x) {
        const int i = gedaechtnis.index(pixelfarbe(z, x, false), palette);
        if (i < 0)
            return Zeilenergebnis::mehrfarben;
        if (i >= 1 << bits)
            return Zeilenergebnis::mehrbits;
        indizes[x] = uint8_t(i);
    }
    laenge = zeilepacken<bits>(indizes, w, aus);
    return Zeilenergebnis::geschrieben;
}

// The byte of eight pixels' worth of index k at 'bits' bits each.
template <int bits> uint8_t indexbyte(int k)
{
    uint32_t b = 0;
    for (int i = 0; i < 8 / bits; ++i)
        b = b << bits | uint32_t(k);
    return uint8_t(b);
}

// Row z of w RGB888 pixels as indices of 'bits' bits, packed and run-length
// coded into aus (the bytes in laenge), eight pixels at a time: eight of
// the paper (white, at papierindex) are found by three comparisons and
// become part of a run, all others are looked up. mehrbits when an index
// does not fit the bits, mehrfarben when the palette would hold more than
// 256 colours.
template <int bits>
Zeilenergebnis bandzeilekodieren(const uchar *z, int w, Palette &palette, Farbgedaechtnis &gedaechtnis,
                                 int papierindex, uint8_t *aus, size_t &laenge)
{
    constexpr int grenze = 1 << bits;
    const uint8_t papier = indexbyte<bits>(papierindex);
    Laufzeile zeile(aus, papier);
    uint8_t indizes[8];
    uint8_t gepackt[16]; // room for the tail of any row
    // Packed bytes of paper alone join the runs around them.
    const auto packen = [&](int n) {
        const size_t bytes = zeilepacken<bits>(indizes, n, gepackt);
        size_t k = 0;
        while (k < bytes) {
            size_t e = k;
            while (e < bytes && gepackt[e] == papier)
                ++e;
            zeile.papier(e - k);
            k = e;
            while (e < bytes && gepackt[e] != papier)
                ++e;
            zeile.bytes(gepackt + k, e - k);
            k = e;
        }
    };
    const auto nachschlagen = [&](int x, int n, int anfang = 0) {
        for (int k = anfang; k < anfang + n; ++k) {
            const int i = gedaechtnis.index(pixelfarbe(z, x + k, true), palette);
            if (i < 0)
                return Zeilenergebnis::mehrfarben;
            if (i >= grenze)
                return Zeilenergebnis::mehrbits;
            indizes[k] = uint8_t(i);
        }
        return Zeilenergebnis::geschrieben;
    };
    // 8 and 4 bytes of z from byte i (compared with all bits set only, so
    // the byte order does not matter), and whether 24 bytes are all paper.
    const auto acht = [&](size_t i) {
        uint64_t v;
        std::memcpy(&v, z + i, 8);
        return v;
    };
    const auto vier = [&](size_t i) {
        uint32_t v;
        std::memcpy(&v, z + i, 4);
        return v;
    };
    const auto papier24 = [&](size_t i) { return (acht(i) & acht(i + 8) & acht(i + 16)) == ~uint64_t(0); };
    int x = 0;
    while (x + 8 <= w) {
        // Paper goes 32 pixels at a time while it lasts, then by eights.
        if (x + 32 <= w && papier24(3 * size_t(x)) && papier24(3 * size_t(x) + 24) &&
            papier24(3 * size_t(x) + 48) && papier24(3 * size_t(x) + 72)) {
            zeile.papier(4 * bits);
            x += 32;
            continue;
        }
        const size_t i = 3 * size_t(x);
        if (papier24(i)) {
            zeile.papier(bits);
            x += 8;
            continue;
        }
        // Of eight pixels with something on them, a half of paper (the
        // first four are bytes 0..11, the others 12..23) needs no look-up.
        const bool vornpapier = acht(i) == ~uint64_t(0) && vier(i + 8) == ~uint32_t(0);
        const bool hintenpapier = vier(i + 12) == ~uint32_t(0) && acht(i + 16) == ~uint64_t(0);
        for (int h = 0; h < 2; ++h) {
            if (h == 0 ? vornpapier : hintenpapier) {
                std::memset(indizes + 4 * h, papierindex, 4);
            } else if (const Zeilenergebnis e = nachschlagen(x, 4, 4 * h); e != Zeilenergebnis::geschrieben) {
                return e;
            }
        }
        packen(8);
        x += 8;
    }
    if (x < w) {
        if (const Zeilenergebnis e = nachschlagen(x, w - x); e != Zeilenergebnis::geschrieben)
            return e;
        packen(w - x);
    }
    laenge = zeile.ende();
    return Zeilenergebnis::geschrieben;
}

// Bits of an index into a palette of n colours, as PDF allows them.
int indexbits(size_t n)
{
    return n <= 2 ? 1 : n <= 4 ? 2 : n <= 16 ? 4 : 8;
}

// The page as a paint device for QPainter: page pixels at the page's
// resolution, drawn through Pdfmalwerk.
class Pdfseitengeraet final : public QPaintDevice
{
public:
    Pdfseitengeraet(QPaintEngine &werk, int breite, int hoehe, int dpix, int dpiy)
        : werk_(werk), breite_(breite), hoehe_(hoehe), dpix_(dpix), dpiy_(dpiy)
    {
    }
    ~Pdfseitengeraet() override = default;
    QPaintEngine *paintEngine() const override { return &werk_; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return breite_;
        case PdmHeight: return hoehe_;
        case PdmWidthMM: return int(std::lround(breite_ * 25.4 / dpix_));
        case PdmHeightMM: return int(std::lround(hoehe_ * 25.4 / dpiy_));
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmPhysicalDpiX: return dpix_;
        case PdmDpiY:
        case PdmPhysicalDpiY: return dpiy_;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QPaintEngine &werk_;
    int breite_, hoehe_, dpix_, dpiy_;
};

// A row coder for the index width bits: 1, 2, 4, otherwise 8.
template <class F> Zeilenergebnis nachindexbreite(int bits, F &&kodieren)
{
    switch (bits) {
    case 1: return kodieren.template operator()<1>();
    case 2: return kodieren.template operator()<2>();
    case 4: return kodieren.template operator()<4>();
    default: return kodieren.template operator()<8>();
    }
}

} // namespace

struct Pdfschreiber::Dokument
{
    QByteArray daten;
    // Offset of each object by its number (0 unused, or not yet written).
    std::vector<qsizetype> objekte;
    std::vector<int32_t> seiten;

    // The page under way.
    bool seiteoffen = false;
    int32_t seitenobjekt = 0;
    double breitept = 0, hoehept = 0;
    QByteArray inhalt; // its content stream
    std::vector<int32_t> bilder;
    // The colours of the last picture with a palette: the next begins with
    // them, so the bands of a page, which mostly share their colours, are
    // encoded in one pass.
    std::vector<uint32_t> vorigefarben;
    // Buffers of the encoding, kept for the next picture.
    std::vector<uint8_t> zeilenindizes, zeilenbytes;
    QByteArray strom;
    std::unique_ptr<QPaintEngine> werk;
    std::unique_ptr<Pdfseitengeraet> geraet;
    QPainter maler;
    std::unique_ptr<Leinwand> leinwand;

    static constexpr int32_t katalog = 1, seitenbaum = 2, angaben = 3;

    Dokument();
    int32_t objektreservieren()
    {
        objekte.push_back(0);
        return int32_t(objekte.size() - 1);
    }
    void objektbeginnen(int32_t nummer)
    {
        objekte[size_t(nummer)] = daten.size();
        daten += QByteArray::number(nummer) + " 0 obj\n";
    }
    void objektbeenden() { daten += "endobj\n"; }
    int32_t bildschreiben(const QImage &bild);
    int32_t bildobjektschreiben(const QImage &bild);
    // An image object of the dictionary entries 'eintraege' and the stream
    // in 'strom' (made with Verdichter(strom, true)).
    int32_t bildstromschreiben(const QByteArray &eintraege);
    // Draws the picture object with the matrix a b c d e f, which maps its
    // unit square (first row at the top) into page pixels.
    void bildsetzen(int32_t objekt, const std::array<double, 6> &m);
    void seitebeenden();
};

namespace {

// QPainter's drawing on a page, as PDF operators in page pixels: paths
// filled with solid brushes and stroked with solid pens (width, caps,
// joins, dashes; a cosmetic pen as wide in page pixels as it is), pictures
// as image objects, clip paths. What PDF has no operator for (pattern and
// gradient brushes, transparency, perspective) QPainter turns into pictures
// itself, since the engine does not claim those features.
class Pdfmalwerk final : public QPaintEngine
{
public:
    explicit Pdfmalwerk(Pdfschreiber::Dokument &dokument)
        : QPaintEngine(PaintEngineFeatures(PrimitiveTransform | PixmapTransform | PainterPaths)),
          dokument_(dokument)
    {
    }
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState &zustand) override
    {
        const DirtyFlags f = zustand.state();
        if (f & DirtyTransform)
            matrix_ = zustand.transform();
        if (f & DirtyPen)
            stift_ = zustand.pen();
        if (f & DirtyBrush)
            pinsel_ = zustand.brush();
        if (f & DirtyClipPath) {
            clipsetzen(zustand.clipPath(), zustand.clipOperation());
        } else if (f & DirtyClipRegion) {
            QPainterPath pfad;
            for (const QRect &r : zustand.clipRegion())
                pfad.addRect(r);
            clipsetzen(pfad, zustand.clipOperation());
        }
        if (f & DirtyClipEnabled)
            clipan_ = zustand.isClipEnabled();
    }

    void drawPath(const QPainterPath &pfad) override
    {
        malen(matrix_.map(pfad), pinsel_.style() != Qt::NoBrush, stift_.style() != Qt::NoPen, true,
              pfad.fillRule());
    }

    void drawPolygon(const QPointF *punkte, int anzahl, PolygonDrawMode modus) override
    {
        if (anzahl < 1)
            return;
        QPainterPath pfad;
        pfad.moveTo(punkte[0]);
        for (int i = 1; i < anzahl; ++i)
            pfad.lineTo(punkte[i]);
        const bool zug = modus == PolylineMode;
        malen(matrix_.map(pfad), !zug && pinsel_.style() != Qt::NoBrush, stift_.style() != Qt::NoPen, !zug,
              modus == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
    }

    void drawPixmap(const QRectF &r, const QPixmap &bild, const QRectF &quelle) override
    {
        drawImage(r, bild.toImage(), quelle, Qt::AutoColor);
    }

    void drawImage(const QRectF &r, const QImage &bild, const QRectF &quelle, Qt::ImageConversionFlags) override
    {
        const QRect teil = quelle.toAlignedRect().intersected(bild.rect());
        if (teil.isEmpty() || r.isEmpty())
            return;
        const int32_t objekt = dokument_.bildschreiben(teil == bild.rect() ? bild : bild.copy(teil));
        if (objekt == 0)
            return;
        const QTransform &t = matrix_;
        const QPointF unten = t.map(QPointF(r.left(), r.bottom()));
        QByteArray &s = dokument_.inhalt;
        s += "q\n";
        clipschreiben(s);
        dokument_.bildsetzen(objekt, {r.width() * t.m11(), r.width() * t.m12(), -r.height() * t.m21(),
                                      -r.height() * t.m22(), unten.x(), unten.y()});
        s += "Q\n";
    }

private:
    void clipsetzen(const QPainterPath &pfad, Qt::ClipOperation art)
    {
        clipan_ = true;
        switch (art) {
        case Qt::NoClip:
            clipan_ = false;
            clips_.clear();
            break;
        case Qt::ReplaceClip:
            clips_.clear();
            clips_.push_back(matrix_.map(pfad));
            break;
        case Qt::IntersectClip: clips_.push_back(matrix_.map(pfad)); break;
        }
    }

    void clipschreiben(QByteArray &s) const
    {
        if (!clipan_)
            return;
        for (const QPainterPath &c : clips_) {
            pfadschreiben(s, c, true);
            s += c.fillRule() == Qt::WindingFill ? "W n\n" : "W* n\n";
        }
    }

    // The path's subpaths; a closed one (ending where it began) with "h".
    static void pfadschreiben(QByteArray &s, const QPainterPath &pfad, bool schliessen)
    {
        QPointF anfang;
        int anfangsindex = -1;
        const auto zuende = [&](int letzter) {
            if (schliessen && anfangsindex >= 0 && letzter > anfangsindex) {
                const QPainterPath::Element e = pfad.elementAt(letzter);
                if (QPointF(e.x, e.y) == anfang)
                    s += "h\n";
            }
        };
        for (int i = 0; i < pfad.elementCount(); ++i) {
            const QPainterPath::Element e = pfad.elementAt(i);
            switch (e.type) {
            case QPainterPath::MoveToElement:
                zuende(i - 1);
                anfang = QPointF(e.x, e.y);
                anfangsindex = i;
                zahl(s, e.x), zahl(s, e.y), s += "m\n";
                break;
            case QPainterPath::LineToElement: zahl(s, e.x), zahl(s, e.y), s += "l\n"; break;
            case QPainterPath::CurveToElement:
                if (i + 2 < pfad.elementCount()) {
                    const QPainterPath::Element b = pfad.elementAt(i + 1), c = pfad.elementAt(i + 2);
                    zahl(s, e.x), zahl(s, e.y), zahl(s, b.x), zahl(s, b.y), zahl(s, c.x), zahl(s, c.y);
                    s += "c\n";
                    i += 2;
                }
                break;
            case QPainterPath::CurveToDataElement: break;
            }
        }
        zuende(pfad.elementCount() - 1);
    }

    static void farbeschreiben(QByteArray &s, const QColor &c, const char *op)
    {
        zahl(s, c.redF()), zahl(s, c.greenF()), zahl(s, c.blueF());
        s += op;
        s += '\n';
    }

    // Width, caps, joins, dashes and colour of the pen, in page pixels.
    void stiftschreiben(QByteArray &s) const
    {
        const double skala = std::sqrt(std::abs(matrix_.determinant()));
        const double breite = stift_.widthF();
        const double geraetebreite = stift_.isCosmetic() ? (breite > 0 ? breite : 1.0) : breite * skala;
        zahl(s, geraetebreite), s += "w ";
        s += stift_.capStyle() == Qt::RoundCap ? "1 J " : stift_.capStyle() == Qt::SquareCap ? "2 J " : "0 J ";
        s += stift_.joinStyle() == Qt::RoundJoin ? "1 j " : stift_.joinStyle() == Qt::BevelJoin ? "2 j " : "0 j ";
        zahl(s, std::max(1.0, stift_.miterLimit())), s += "M ";
        if (stift_.style() != Qt::SolidLine) {
            // Dashes are counted in pen widths, a width of 0 counting as 1.
            const double einheit = stift_.isCosmetic() ? (breite > 0 ? breite : 1.0) : breite * skala;
            s += '[';
            for (const double d : stift_.dashPattern())
                zahl(s, d * einheit);
            s += "] ";
            zahl(s, stift_.dashOffset() * einheit), s += "d ";
        }
        farbeschreiben(s, stift_.color(), "RG");
    }

    void malen(const QPainterPath &pfad, bool fuellen, bool ziehen, bool schliessen, Qt::FillRule regel)
    {
        if ((!fuellen && !ziehen) || pfad.isEmpty())
            return;
        QByteArray &s = dokument_.inhalt;
        s += "q\n";
        clipschreiben(s);
        if (ziehen)
            stiftschreiben(s);
        if (fuellen)
            farbeschreiben(s, pinsel_.color(), "rg");
        pfadschreiben(s, pfad, schliessen);
        const bool gerade = regel == Qt::WindingFill;
        s += fuellen && ziehen ? (gerade ? "B\n" : "B*\n") : fuellen ? (gerade ? "f\n" : "f*\n") : "S\n";
        s += "Q\n";
    }

    Pdfschreiber::Dokument &dokument_;
    QPen stift_;
    QBrush pinsel_;
    QTransform matrix_;
    bool clipan_ = false;
    std::vector<QPainterPath> clips_;
};

} // namespace

Pdfschreiber::Dokument::Dokument()
{
    daten = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    objekte.assign(4, 0);
    objektbeginnen(katalog);
    daten += "<< /Type /Catalog /Pages 2 0 R >>\n";
    objektbeenden();
    objektbeginnen(angaben);
    daten += "<< /Creator (Zeravin) /Producer (Zeravin) >>\n";
    objektbeenden();
}

int32_t Pdfschreiber::Dokument::bildschreiben(const QImage &bild)
{
    // A picture that fails leaves nothing of itself in the document.
    const qsizetype laengevorher = daten.size();
    const size_t objektevorher = objekte.size();
    try {
        if (const int32_t objekt = bildobjektschreiben(bild))
            return objekt;
    } catch (const std::bad_alloc &) {
    }
    daten.truncate(laengevorher);
    objekte.resize(objektevorher);
    return 0;
}

int32_t Pdfschreiber::Dokument::bildstromschreiben(const QByteArray &eintraege)
{
    const int32_t objekt = objektreservieren();
    objektbeginnen(objekt);
    daten += "<< /Type /XObject /Subtype /Image " + eintraege + bildfilter + " /Length " +
             QByteArray::number(strom.size()) + " >>\nstream\n";
    daten += strom;
    daten += "\nendstream\n";
    objektbeenden();
    return objekt;
}

int32_t Pdfschreiber::Dokument::bildobjektschreiben(const QImage &bild)
{
    // RGB888 (the raster bands) is read as it is; every other format as
    // 32 bits, with its alpha where it has one.
    QImage quelle = bild;
    const bool dreibyte = quelle.format() == QImage::Format_RGB888;
    if (!dreibyte && quelle.format() != QImage::Format_RGB32 && quelle.format() != QImage::Format_ARGB32)
        quelle = quelle.convertToFormat(quelle.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (quelle.isNull())
        return 0;
    const int w = quelle.width(), h = quelle.height();
    const QByteArray groesse = "/Width " + QByteArray::number(w) + " /Height " + QByteArray::number(h);
    zeilenindizes.resize(size_t(w));
    zeilenbytes.resize(size_t(w) * 3);

    // The alpha as a soft mask of its own, when any pixel is not opaque.
    int32_t maske = 0;
    if (quelle.format() == QImage::Format_ARGB32) {
        bool durchsichtig = false;
        for (int y = 0; y < h && !durchsichtig; ++y) {
            const auto *z = reinterpret_cast<const uint32_t *>(quelle.constScanLine(y));
            for (int x = 0; x < w; ++x)
                durchsichtig |= (z[x] >> 24) != 0xFF;
        }
        if (durchsichtig) {
            strom.clear();
            Verdichter v(strom, true);
            for (int y = 0; y < h; ++y) {
                const auto *z = reinterpret_cast<const uint32_t *>(quelle.constScanLine(y));
                for (int x = 0; x < w; ++x)
                    zeilenbytes[size_t(x)] = uint8_t(z[x] >> 24);
                v.schreiben(zeilenbytes.data(), size_t(w));
            }
            if (v.beenden() < 0)
                return 0;
            maske = bildstromschreiben(groesse + " /ColorSpace /DeviceGray /BitsPerComponent 8");
        }
    }
    const QByteArray maskeneintrag = maske ? " /SMask " + QByteArray::number(maske) + " 0 R" : QByteArray();

    // At most 256 colours go as indices, each row packed as it is read; a
    // pass that meets more colours than its bits hold starts again with as
    // many bits as the colours found need (at most three times). A band
    // (RGB888) has the paper among its colours from the start, and its rows
    // are packed and run-length coded in one step.
    Palette palette(vorigefarben);
    int papierindex = dreibyte ? palette.index(0xFFFFFFu) : 0;
    int bits = indexbits(palette.farben().size());
    bool geerbt = !vorigefarben.empty();
    zeilenbytes.resize(std::max<size_t>(zeilenbytes.size(), size_t(w) * 2 + 8));
    Zeilenergebnis ergebnis = Zeilenergebnis::geschrieben;
    for (;;) {
        if (papierindex < 0 || ergebnis == Zeilenergebnis::mehrfarben) {
            if (!geerbt)
                break;
            // The colours of the picture before left no room: on its own.
            palette = Palette({});
            papierindex = dreibyte ? palette.index(0xFFFFFFu) : 0;
            bits = indexbits(palette.farben().size());
            geerbt = false;
        }
        strom.clear();
        Verdichter v(strom, true);
        Farbgedaechtnis gedaechtnis;
        ergebnis = Zeilenergebnis::geschrieben;
        uint8_t *aus = zeilenbytes.data();
        for (int y = 0; y < h && ergebnis == Zeilenergebnis::geschrieben; ++y) {
            const uchar *z = quelle.constScanLine(y);
            size_t n = 0;
            if (dreibyte) {
                ergebnis = nachindexbreite(bits, [&]<int b>() {
                    return bandzeilekodieren<b>(z, w, palette, gedaechtnis, papierindex, aus, n);
                });
                if (ergebnis == Zeilenergebnis::geschrieben)
                    v.kodiertschreiben(aus, n);
                continue;
            }
            uint8_t *i = zeilenindizes.data();
            ergebnis = nachindexbreite(
                bits, [&]<int b>() { return zeileindizieren<b>(z, w, palette, gedaechtnis, i, aus, n); });
            if (ergebnis == Zeilenergebnis::geschrieben)
                v.schreiben(aus, n);
        }
        if (ergebnis == Zeilenergebnis::mehrbits) {
            bits = indexbits(palette.farben().size());
            continue;
        }
        if (ergebnis == Zeilenergebnis::mehrfarben)
            continue;
        if (v.beenden() < 0)
            return 0;
        const std::vector<uint32_t> &farben = palette.farben();
        QByteArray roh;
        for (const uint32_t f : farben)
            roh += char(f >> 16), roh += char(f >> 8), roh += char(f);
        vorigefarben = farben;
        return bildstromschreiben(groesse + " /ColorSpace [/Indexed /DeviceRGB " +
                                  QByteArray::number(qsizetype(farben.size()) - 1) + " <" + roh.toHex() +
                                  ">] /BitsPerComponent " + QByteArray::number(bits) + maskeneintrag);
    }

    // More colours: 8 bits each of red, green and blue.
    vorigefarben.clear();
    strom.clear();
    Verdichter v(strom, true);
    for (int y = 0; y < h; ++y) {
        const uchar *z = quelle.constScanLine(y);
        if (dreibyte) {
            v.schreiben(z, size_t(w) * 3);
            continue;
        }
        for (int x = 0; x < w; ++x) {
            const uint32_t f = pixelfarbe(z, x, false);
            zeilenbytes[size_t(x) * 3] = uint8_t(f >> 16);
            zeilenbytes[size_t(x) * 3 + 1] = uint8_t(f >> 8);
            zeilenbytes[size_t(x) * 3 + 2] = uint8_t(f);
        }
        v.schreiben(zeilenbytes.data(), size_t(w) * 3);
    }
    if (v.beenden() < 0)
        return 0;
    return bildstromschreiben(groesse + " /ColorSpace /DeviceRGB /BitsPerComponent 8" + maskeneintrag);
}

void Pdfschreiber::Dokument::bildsetzen(int32_t objekt, const std::array<double, 6> &m)
{
    if (std::find(bilder.begin(), bilder.end(), objekt) == bilder.end())
        bilder.push_back(objekt);
    inhalt += "q ";
    for (const double wert : m)
        zahl(inhalt, wert);
    inhalt += "cm /Im" + QByteArray::number(objekt) + " Do Q\n";
}

void Pdfschreiber::Dokument::seitebeenden()
{
    if (!seiteoffen)
        return;
    leinwand.reset();
    if (maler.isActive())
        maler.end();
    geraet.reset();
    werk.reset();
    seiteoffen = false;

    const int32_t inhaltsobjekt = objektreservieren();
    objektbeginnen(inhaltsobjekt);
    QByteArray gepackt;
    Verdichter v(gepackt);
    v.schreiben(inhalt.constData(), size_t(inhalt.size()));
    const bool verdichtet = v.beenden() >= 0;
    const QByteArray &strom = verdichtet ? gepackt : inhalt;
    daten += "<< /Length " + QByteArray::number(strom.size()) + (verdichtet ? " /Filter /FlateDecode" : "") +
             " >>\nstream\n";
    daten += strom;
    daten += "\nendstream\n";
    objektbeenden();
    inhalt.clear();

    objektbeginnen(seitenobjekt);
    daten += "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 ";
    zahl(daten, breitept);
    zahl(daten, hoehept);
    daten += "] /Resources << /XObject << ";
    for (const int32_t b : bilder)
        daten += "/Im" + QByteArray::number(b) + ' ' + QByteArray::number(b) + " 0 R ";
    daten += ">> >> /Contents " + QByteArray::number(inhaltsobjekt) + " 0 R >>\n";
    objektbeenden();
    bilder.clear();
}

Pdfschreiber::Pdfschreiber() = default;

Pdfschreiber::~Pdfschreiber() = default;

bool Pdfschreiber::dokumentoffen() const { return dokument_ != nullptr; }

bool Pdfschreiber::seiteoffen() const { return dokument_ && dokument_->seiteoffen; }

int32_t Pdfschreiber::seitenanzahl() const { return dokument_ ? int32_t(dokument_->seiten.size()) : 0; }

void Pdfschreiber::dokumentbeginnen() { dokument_ = std::make_unique<Dokument>(); }

bool Pdfschreiber::seitebeginnen(int32_t pxbreite, int32_t pxhoehe, int32_t dpix, int32_t dpiy)
{
    if (!dokument_ || pxbreite <= 0 || pxhoehe <= 0 || dpix <= 0 || dpiy <= 0)
        return false;
    Dokument &d = *dokument_;
    if (d.seiteoffen)
        seitebeenden();
    d.seitenobjekt = d.objektreservieren();
    d.seiten.push_back(d.seitenobjekt);
    d.seiteoffen = true;
    d.breitept = pxbreite * 72.0 / dpix;
    d.hoehept = pxhoehe * 72.0 / dpiy;
    // Page pixels, y down, onto PDF points, y up.
    d.inhalt.clear();
    zahl(d.inhalt, 72.0 / dpix);
    d.inhalt += "0 0 ";
    zahl(d.inhalt, -72.0 / dpiy);
    d.inhalt += "0 ";
    zahl(d.inhalt, d.hoehept);
    d.inhalt += "cm\n";
    d.werk = std::make_unique<Pdfmalwerk>(d);
    d.geraet = std::make_unique<Pdfseitengeraet>(*d.werk, pxbreite, pxhoehe, dpix, dpiy);
    if (d.maler.begin(d.geraet.get()))
        d.leinwand = std::make_unique<Leinwandmaler>(&d.maler, QSize(pxbreite, pxhoehe));
    return true;
}

bool Pdfschreiber::bildzeichnen(int32_t x, int32_t y, int32_t breite, int32_t hoehe, const QImage &bild)
{
    if (!seiteoffen() || bild.isNull() || bild.width() != breite || bild.height() != hoehe)
        return false;
    Dokument &d = *dokument_;
    const int32_t objekt = d.bildschreiben(bild);
    if (objekt == 0)
        return false;
    d.bildsetzen(objekt, {double(breite), 0, 0, -double(hoehe), double(x), double(y) + hoehe});
    return true;
}

Leinwand *Pdfschreiber::seitenleinwand() { return seiteoffen() ? dokument_->leinwand.get() : nullptr; }

void Pdfschreiber::seitebeenden()
{
    if (dokument_)
        dokument_->seitebeenden();
}

bool Pdfschreiber::dokumentbeenden(QString &fehler)
{
    fehler.clear();
    if (!dokument_) {
        fehler = QStringLiteral("Es ist kein PDF-Dokument geöffnet.");
        return false;
    }
    seitebeenden();
    std::unique_ptr<Dokument> d = std::move(dokument_);
    if (d->seiten.empty()) {
        fehler = QStringLiteral("Das PDF-Dokument konnte nicht erzeugt werden.");
        return false;
    }
    d->objektbeginnen(Dokument::seitenbaum);
    d->daten += "<< /Type /Pages /Kids [";
    for (const int32_t s : d->seiten)
        d->daten += QByteArray::number(s) + " 0 R ";
    d->daten += "] /Count " + QByteArray::number(qsizetype(d->seiten.size())) + " >>\n";
    d->objektbeenden();
    const qsizetype verzeichnis = d->daten.size();
    d->daten += "xref\n0 " + QByteArray::number(qsizetype(d->objekte.size())) + "\n0000000000 65535 f \n";
    for (size_t i = 1; i < d->objekte.size(); ++i)
        d->daten += QByteArray::number(d->objekte[i]).rightJustified(10, '0') + " 00000 n \n";
    d->daten += "trailer\n<< /Size " + QByteArray::number(qsizetype(d->objekte.size())) +
                " /Root 1 0 R /Info 3 0 R >>\nstartxref\n" + QByteArray::number(verzeichnis) + "\n%%EOF\n";

    // Written beside the target and renamed over it only when complete.
    QSaveFile datei(dateiname);
    if (!datei.open(QIODevice::WriteOnly)) {
        fehler = QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden (%2).")
                     .arg(QFileInfo(dateiname).fileName(), datei.errorString());
        return false;
    }
    if (datei.write(d->daten) != d->daten.size() || !dateiabschliessen(datei)) {
        fehler = QStringLiteral("Die Datei \"%1\" konnte nicht vollständig geschrieben werden (%2). "
                                "Die bisherige Datei bleibt unverändert.")
                     .arg(QFileInfo(dateiname).fileName(), datei.errorString());
        datei.cancelWriting();
        return false;
    }
    return true;
}

void Pdfschreiber::dokumentverwerfen() { dokument_.reset(); }
