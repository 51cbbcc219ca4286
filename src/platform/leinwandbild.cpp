/*
 * Draws onto a QImage, with its own pixel loops for thin lines, fills and plain copies and with
 * QPainter for wide strokes, text, blended pictures and parallelograms. A drawing method checks
 * the image, brings the cached clip up to date and then picks a route. Thin lines are walked
 * straight into the image; most figures collect codes in a coverage buffer that abdeckunganwenden
 * mixes into the image in one pass, so overlapping parts change a pixel once. Wide strokes in copy
 * mode can bypass that buffer. Both routes share abdeckungbox_, which has to be set before either
 * draws.
 */
#include "platform/leinwandbild.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>
#include <unordered_map>

#include "platform/rasterung.h"
#include "platform/runden.h"

namespace {

// The memory layouts the pixel loops address directly. Images of kind andere go through
// QImage::pixel and setPixel instead, which is slower but works for the remaining formats.
enum class Pixelart : uint8_t { b32, bgr24, rgb24, andere };

// The three 32-bit formats can share one kind because reads drop the alpha byte and writes set it
// to 0xFF; at full alpha, premultiplied and plain colour values are the same.
Pixelart pixelartvon(QImage::Format f)
{
    switch (f) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied: return Pixelart::b32;
    case QImage::Format_BGR888: return Pixelart::bgr24;
    case QImage::Format_RGB888: return Pixelart::rgb24;
    default: return Pixelart::andere;
    }
}

// Dash patterns of thin styled pens in pixels: on, off, on, ...
struct Strichmuster
{
    // The number of entries of laengen in use. Entries at even indices are drawn, those at odd
    // indices are gaps, so a pattern needs an even count to join up with its own start.
    int anzahl;
    int laengen[6];
};
// The rows stand in the order of the Stiftstil values from strich on, because mustervon uses the
// distance from strich as the index. No row adds up to more than 24 pixels, the size of the table
// in Strichtabelle.
constexpr Strichmuster strichmuster[4] = {
    {2, {18, 6}},            // strich
    {2, {3, 3}},             // punkt
    {4, {9, 6, 3, 6}},       // strichpunkt
    {6, {9, 3, 3, 3, 3, 3}}, // strichpunktpunkt
};

// Hatch brushes, 8 × 8, bit 7 the leftmost pixel of a row.
constexpr uint8_t schraffuren[6][8] = {
    {0x00, 0x00, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00}, // waagerecht
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08}, // senkrecht
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}, // fdiagonal
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}, // bdiagonal
    {0x08, 0x08, 0x08, 0x08, 0xff, 0x08, 0x08, 0x08}, // kreuz
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81}, // diagonalkreuz
};

bool gestrichelt(Stiftstil s)
{
    return s == Stiftstil::strich || s == Stiftstil::punkt || s == Stiftstil::strichpunkt ||
           s == Stiftstil::strichpunktpunkt;
}

const Strichmuster &mustervon(Stiftstil s)
{
    // Call this for dashed styles only: any other style gives an index outside the four rows.
    return strichmuster[int(s) - int(Stiftstil::strich)];
}

// On/off per pixel of one period of a dash pattern.
struct Strichtabelle
{
    // Holds one period, one byte per pixel. The longest periods are 24 pixels (18 + 6, 9 + 6 + 3 +
    // 6 and 9 + 5 × 3), so a longer pattern needs a larger array.
    std::array<uint8_t, 24> an{};
    int summe = 1;
    explicit Strichtabelle(Stiftstil s)
    {
        // A style without dashes becomes a period of one drawn pixel. Position modulo summe is
        // then 0 and finds a drawn pixel, so callers need no division guard for solid pens.
        if (!gestrichelt(s)) {
            an[0] = 1;
            return;
        }
        const Strichmuster &m = mustervon(s);
        summe = 0;
        // Writes the lengths out pixel by pixel. For strichpunkt, entries 0 to 8 become 1, 9 to 14
        // become 0, 15 to 17 become 1 and 18 to 23 become 0, which leaves summe at 24.
        for (int i = 0; i < m.anzahl; ++i)
            for (int k = 0; k < m.laengen[i]; ++k)
                an[size_t(summe++)] = (i % 2 == 0) ? 1 : 0;
    }
};

// A prepared line: one index moves through the image's memory, by haupt
// along the major axis and by schraeg where the minor axis steps too (in
// pixels of a 32-bit image, in bytes of a 24-bit one). fehler + bias > 0
// decides the minor step; the bias and the comparison with 0 are folded in
// once (g = fehler + bias - 1 >= 0).
struct Schnelllauf
{
    qsizetype i, haupt, schraeg;
    int64_t g, fehler1, fehler2, anzahl;

    // zeilenschritt and pixelschritt: the index from a pixel to the one
    // below and to the one on its right.
    Schnelllauf(const rasterung::Linienlauf &l, qsizetype zeilenschritt, qsizetype pixelschritt)
    {
        // The start index in the image's own unit. With 300 bytes per row and 3 bytes per pixel,
        // the pixel x = 2, y = 1 gives 300 + 6 = 306. The product is taken in qsizetype so that
        // large images don't overflow 32 bits.
        i = qsizetype(l.y) * zeilenschritt + qsizetype(l.x) * pixelschritt;
        haupt = l.xhaupt ? qsizetype(l.xschritt) * pixelschritt : qsizetype(l.yschritt) * zeilenschritt;
        // The diagonal step moves on both axes at once. The signs of xschritt and yschritt are
        // part of the product, so lines running left or up use the same loop with negative steps.
        schraeg = qsizetype(l.xschritt) * pixelschritt + qsizetype(l.yschritt) * zeilenschritt;
        g = l.fehler + l.bias - 1;
        fehler1 = l.fehler1;
        fehler2 = l.fehler2;
        anzahl = l.anzahl;
    }

    // One pixel on. The choice is made by conditional moves, not a branch:
    // along a slanted line it follows no pattern a branch predictor could
    // learn. Both sums are ready before the choice, so a pixel waits for two
    // steps of the carried error.
    [[gnu::always_inline]] void schritt()
    {
        // Starts with the plain step along the major axis and lets the test on the old g replace
        // both values. Index and error have to change together: a diagonal step with the wrong
        // error term would bend the rest of the line. The conditional moves act when the sign bit
        // of g is clear, the same condition as g >= 0 in the other branch.
        qsizetype inext = i + haupt;
        int64_t gnext = g + fehler2;
#if defined(__x86_64__)
        // The compilers make a branch of the plain choice below.
        asm("test %[g], %[g]\n\t"
            "cmovns %[is], %[in]\n\t"
            "cmovns %[gs], %[gn]"
            : [in] "+r"(inext), [gn] "+r"(gnext)
            : [g] "r"(g), [is] "r"(i + schraeg), [gs] "r"(g + fehler1)
            : "cc");
#else
        if (g >= 0) {
            inext = i + schraeg;
            gnext = g + fehler1;
        }
#endif
        i = inext;
        g = gnext;
    }
};

// The pixels the fast line walk writes: 32 bits (the alpha byte set) with
// the index counting pixels, or 24 bits in the byte order of RGB888 or
// BGR888 with the index counting bytes. Colours are 0xRRGGBB.
struct Pixel32
{
    uint32_t *bits;
    qsizetype zeilenschritt; // pixels per row
    static constexpr qsizetype pixelschritt = 1;
    // Raster operations see colours without alpha. Otherwise the 0xFF byte written by schreiben
    // would enter the arithmetic and comparisons of the mix modes.
    uint32_t lesen(qsizetype i) const { return bits[i] & 0xFFFFFFu; }
    // Masking before the alpha is set lets an operation return stray high bits. NOT of 0x00FF00
    // gives 0xFFFF00FF, and what lands in the image is 0xFFFF00FF with its alpha fixed by this
    // line.
    void schreiben(qsizetype i, uint32_t rgb) const { bits[i] = 0xFF000000u | (rgb & 0xFFFFFFu); }
};
// The template parameter settles the byte order at compile time: true puts red in the first byte
// (RGB888), false puts blue there (BGR888). Reading and writing must swap the same two bytes,
// since green is in the middle either way.
template <bool rgb> struct Pixel24
{
    uchar *bits;
    qsizetype zeilenschritt; // bytes per row
    static constexpr qsizetype pixelschritt = 3;
    uint32_t lesen(qsizetype i) const
    {
        const uchar *p = bits + i;
        return rgb ? uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2] : uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
    }
    void schreiben(qsizetype i, uint32_t farbe) const
    {
        uchar *p = bits + i;
        p[rgb ? 0 : 2] = uchar(farbe >> 16);
        p[1] = uchar(farbe >> 8);
        p[rgb ? 2 : 0] = uchar(farbe);
    }
};

// Each pixel of the line becomes rop(quelle, pixel).
template <typename Pixel, typename Rop>
inline void linieschnelllaufen(Schnelllauf l, const Pixel &bild, uint32_t quelle, Rop rop)
{
    // A count of zero or less writes nothing. The step after the last pixel may carry the index
    // outside the image, which is harmless because it isn't used for another access. The run is
    // taken by value, so its state is local to this loop.
    for (int64_t n = l.anzahl; n > 0; --n) {
        bild.schreiben(l.i, rop(quelle, bild.lesen(l.i)));
        l.schritt();
    }
}

// One thin line cut to the clip box (inclusive edges links..rechts - 1,
// oben..unten - 1) and walked on a 32- or 24-bit image without a clip mask.
template <typename Pixel, typename Rop>
inline void duennelinie(QPoint a, QPoint b, const Pixelrechteck &box, const Pixel &bild, uint32_t quelle, Rop rop)
{
    // The clip box has exclusive right and bottom edges while linievorbereiten takes inclusive
    // ones, hence the two subtractions. A false result means that no pixel is to be drawn, and
    // lauf is then left alone.
    rasterung::Linienlauf lauf;
    if (rasterung::linievorbereiten(a.x(), a.y(), b.x(), b.y(), box.links, box.oben, box.rechts - 1, box.unten - 1,
                                    lauf))
        linieschnelllaufen(Schnelllauf(lauf, bild.zeilenschritt, Pixel::pixelschritt), bild, quelle, rop);
}

// Calls f with the pixel access of the image's format (32 bits, RGB888 or
// BGR888).
template <typename Z, typename F> [[gnu::always_inline]] inline void mitpixeln(const Z &z, F &&f)
{
    // The Pixel32 index counts pixels, so the row length is divided by four; QImage rows of 32-bit
    // formats are whole numbers of pixels. The 24-bit variants keep bytes. For andere f is not
    // called at all, so callers must choose another route for it beforehand.
    switch (z.art) {
    case Pixelart::b32: f(Pixel32{reinterpret_cast<uint32_t *>(z.bits), z.bpl / qsizetype(sizeof(uint32_t))}); break;
    case Pixelart::rgb24: f(Pixel24<true>{z.bits, z.bpl}); break;
    case Pixelart::bgr24: f(Pixel24<false>{z.bits, z.bpl}); break;
    default: break;
    }
}

// Calls f with the raster operation of the mix mode, the common ones as
// lambdas of their own, so that the pixel loops are made for each. Always
// inline: as a call of its own the loops would reach their state through
// the caller's frame.
template <typename F> [[gnu::always_inline]] inline void mitrop(Stiftmodus modus, F &&f)
{
    // An operation gets the pen colour first and the old pixel second and may leave anything in
    // the top byte, as the NOT lambda does; the code that stores the result has to mask it or
    // overwrite the alpha.
    switch (modus) {
    case Stiftmodus::kopieren: f([](uint32_t p, uint32_t) { return p; }); break;
    case Stiftmodus::xoder: f([](uint32_t p, uint32_t d) { return p ^ d; }); break;
    case Stiftmodus::nicht: f([](uint32_t, uint32_t d) { return ~d; }); break;
    default: f([modus](uint32_t p, uint32_t d) { return stiftmodusanwenden(modus, p, d); }); break;
    }
}

// Half the 32-bit range leaves room for later sums. Even the widest clamped box, from -1073741824
// to 1073741823, has a width of 2147483647, which still fits an int32_t.
int32_t begrenzt(int64_t v)
{
    return int32_t(std::clamp<int64_t>(v, INT32_MIN / 2, INT32_MAX / 2));
}

} // namespace

// A short-lived view of the image for one drawing call. For the direct layouts bits and bpl are
// set; for andere they stay null and zero and access runs through bild. It checks no bounds, so
// callers clip x and y first.
struct Leinwandbild::Ziel
{
    uchar *bits = nullptr;
    qsizetype bpl = 0;
    Pixelart art = Pixelart::andere;
    QImage *bild = nullptr;

    // Returns 0xRRGGBB with a clear top byte for each layout, so results can be compared with
    // farbeinqrgb values and fed to the raster operations without further masking.
    uint32_t lesen(int32_t x, int32_t y) const
    {
        switch (art) {
        case Pixelart::b32: return reinterpret_cast<const uint32_t *>(bits + y * bpl)[x] & 0xFFFFFFu;
        case Pixelart::bgr24: {
            const uchar *p = bits + y * bpl + 3 * qsizetype(x);
            return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16);
        }
        case Pixelart::rgb24: {
            const uchar *p = bits + y * bpl + 3 * qsizetype(x);
            return (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | uint32_t(p[2]);
        }
        default: return bild->pixel(x, y) & 0xFFFFFFu;
        }
    }
    // The alpha is set to 0xFF where a format has one. In the 24-bit layouts the casts to uchar
    // cut off any higher bits, so a caller's unmasked result does no damage there either.
    void schreiben(int32_t x, int32_t y, uint32_t rgb)
    {
        switch (art) {
        case Pixelart::b32: reinterpret_cast<uint32_t *>(bits + y * bpl)[x] = 0xFF000000u | rgb; break;
        case Pixelart::bgr24: {
            uchar *p = bits + y * bpl + 3 * qsizetype(x);
            p[0] = uchar(rgb);
            p[1] = uchar(rgb >> 8);
            p[2] = uchar(rgb >> 16);
            break;
        }
        case Pixelart::rgb24: {
            uchar *p = bits + y * bpl + 3 * qsizetype(x);
            p[0] = uchar(rgb >> 16);
            p[1] = uchar(rgb >> 8);
            p[2] = uchar(rgb);
            break;
        }
        default: bild->setPixel(x, y, 0xFF000000u | rgb); break;
        }
    }
};

// The image is held by plain pointer and is not deleted by the destructor, so it must outlive the
// canvas. Null is accepted: the drawing methods test for it before they touch pixels.
Leinwandbild::Leinwandbild(QImage *bild) : bild_(bild) {}

Leinwandbild::~Leinwandbild() = default;

QSize Leinwandbild::groesse() const
{
    return bild_ ? bild_->size() : QSize();
}

// Fetch a fresh view for each drawing call. The non-const bits() detaches the QImage from copies
// that share its data, so a pointer kept from earlier could belong to a buffer the image no longer
// uses. bild_ must not be null here.
Leinwandbild::Ziel Leinwandbild::zielholen()
{
    Ziel z;
    z.bild = bild_;
    z.art = pixelartvon(bild_->format());
    if (z.art != Pixelart::andere) {
        z.bits = bild_->bits();
        z.bpl = bild_->bytesPerLine();
    }
    return z;
}

// Rebuilds clipbox_ and, for clips of several rectangles, a byte mask. The drawing methods call
// this before they read either, because setters elsewhere change the clip without telling this
// cache.
void Leinwandbild::clipvorbereiten()
{
    const QSize g = groesse();
    // The size is compared as well as the clip stamp: the image behind the pointer can be replaced
    // by one of another size while the clip itself stays unchanged.
    if (clipstand_ == clipstand() && clipgroesse_ == g)
        return;
    clipstand_ = clipstand();
    clipgroesse_ = g;
    clipbox_ = clipbox();
    // Switched off before the early return below, so that a mask from an earlier clip isn't
    // applied to a new rectangular one.
    clipmaskeaktiv_ = false;
    const QRegion *region = clipqregion();
    // With no region, or with a region of one rectangle, the box alone describes the clip and the
    // faster routes that need clipmaskeaktiv_ to be false stay open.
    if (!region || clipbox_.leer() || region->rectCount() <= 1)
        return;
    // The mask covers the clip box, not the image: one byte per pixel, rows as long as the box is
    // wide. For a box at (10, 5) with width 20, the pixel (12, 6) is at index 1 × 20 + 2 = 22.
    const QRect box(clipbox_.links, clipbox_.oben, int(clipbox_.breite()), int(clipbox_.hoehe()));
    clipmaske_.assign(size_t(box.width()) * size_t(box.height()), 0);
    // Intersecting with the box first keeps each memset inside the mask. QRect::bottom() is the
    // last row itself, hence the comparison with <=.
    for (const QRect &r : region->intersected(box)) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memset(&clipmaske_[size_t(y - box.top()) * size_t(box.width()) + size_t(r.left() - box.left())], 1,
                        size_t(r.width()));
    }
    clipmaskeaktiv_ = true;
}

// Valid only after clipvorbereiten() for the current state. The box is tested first because a
// point outside it would give an index outside the mask.
bool Leinwandbild::imclip(int32_t x, int32_t y) const
{
    if (x < clipbox_.links || x >= clipbox_.rechts || y < clipbox_.oben || y >= clipbox_.unten)
        return false;
    return !clipmaskeaktiv_ ||
           clipmaske_[size_t(y - clipbox_.oben) * size_t(clipbox_.breite()) + size_t(x - clipbox_.links)] != 0;
}

// Widths of zero and below count as one pixel, so a result of 1 selects the thin-line routes and
// anything greater the geometric strokes.
int32_t Leinwandbild::wirksamebreite() const
{
    return stift().breite <= 1 ? 1 : stift().breite;
}

// A brush bitmap fills even when the style is leer, because the bitmap takes precedence over the
// style in abdeckunganwenden too.
bool Leinwandbild::pinselfuellt() const
{
    return !pinsel().bild.isNull() || pinsel().stil != Pinselstil::leer;
}

// --- thin lines -------------------------------------------------------------

bool Leinwandbild::stiftzeichnet()
{
    // The common gate of the line methods. When it returns true, the image exists, the pen leaves
    // pixels, and clipbox_ and the mask are current; later steps rely on all of this without
    // testing again.
    if (!bild_ || bild_->isNull())
        return false;
    if (stift().stil == Stiftstil::keiner || stift().modus == Stiftmodus::nichts)
        return false;
    clipvorbereiten();
    return !clipbox_.leer();
}

void Leinwandbild::linienzuegezeichnen(std::span<const QPoint> punkte, std::span<const int32_t> anzahlen)
{
    if (!stiftzeichnet())
        return;
    const Stift &s = stift();

    // A pen of more than one pixel becomes one painter stroke, solid whatever its dash style. All
    // polylines go into a single path, so in a mix mode such as XOR the places where they cross
    // are changed once, not once per line.
    if (wirksamebreite() > 1) {
        Pixelrechteck box;
        const QPainterPath pfad = breiterzug(punkte, anzahlen, box);
        // With a direct stroke possible, this branch ends here even if direktbox finds nothing
        // visible; the coverage route would draw nothing for the same box.
        if (direktmoeglich()) {
            if (direktbox(box))
                direktpfad(pfad, wirksamebreite());
            return;
        }
        if (!abdeckungbeginnen(box))
            return;
        abdeckungpfad(pfad, wirksamebreite());
        abdeckunganwenden(s.modus, s.modus);
        return;
    }

    Ziel z = zielholen();
    const uint32_t stiftrgb = farbeinqrgb(s.farbe);
    const bool muster = gestrichelt(s.stil);
    const bool maske = clipmaskeaktiv_;
    const Pixelrechteck box = clipbox_;

    if (z.art != Pixelart::andere && !maske && !muster) {
        // The common case: the walk keeps its state in registers and steps an
        // index into the image, with nothing to decide per pixel.
        mitpixeln(z, [&](const auto &bild) {
            auto laufen = [&](auto rop) {
                // punkte holds all polylines end to end and anzahlen their lengths. With the
                // lengths 3 and 2 the segments are 0-1, 1-2 and 3-4; nothing joins points 2 and 3.
                size_t anfang = 0;
                for (int32_t n : anzahlen) {
                    // A polyline of no points or one point has no segment and leaves no pixel; the
                    // offset still moves on by its length.
                    for (int32_t i = 0; i + 1 < n; ++i)
                        duennelinie(punkte[anfang + size_t(i)], punkte[anfang + size_t(i) + 1], box, bild, stiftrgb,
                                    rop);
                    anfang += size_t(n);
                }
            };
            mitrop(s.modus, laufen);
        });
        return;
    }

    // From here on come dash patterns, clip masks and pixel formats of kind andere, which need a
    // decision per pixel and so can't use the walk above.
    const uint32_t grundrgb = farbeinqrgb(hintergrundfarbe());
    const bool deckend = hintergrundmodus() == Hintergrundmodus::deckend;
    const Strichtabelle tabelle(s.stil);

    auto zeichnen = [&](auto rop) {
        size_t anfang = 0;
        for (int32_t n : anzahlen) {
            int64_t musterpos = 0; // the pattern runs on along a polyline
            for (int32_t i = 0; i + 1 < n; ++i) {
                const QPoint a = punkte[anfang + size_t(i)];
                const QPoint b = punkte[anfang + size_t(i) + 1];
                // The number of steps along the major axis, which leaves out the end pixel. The
                // differences are taken in 64 bits because two 32-bit coordinates can lie further
                // apart than an int32_t holds.
                const int64_t laenge = std::max(std::llabs(int64_t(b.x()) - a.x()), std::llabs(int64_t(b.y()) - a.y()));
                rasterung::Linienlauf lauf;
                if (rasterung::linievorbereiten(a.x(), a.y(), b.x(), b.y(), box.links, box.oben, box.rechts - 1,
                                                box.unten - 1, lauf)) {
                    // Pixels cut off before the visible start still use up the pattern, so the
                    // dashes don't shift when the clip changes. With period 24, musterpos 20 and
                    // 10 skipped pixels the walk starts at 30 % 24 = 6, inside the first dash of
                    // strich.
                    int64_t pos = (musterpos + lauf.uebersprungen) % tabelle.summe;
                    rasterung::linielaufen(lauf, [&](int32_t x, int32_t y) {
                        uint32_t quelle = stiftrgb;
                        if (muster) {
                            // The position moves on before any early return in this lambda,
                            // because a gap or a masked pixel takes up its place in the pattern
                            // too.
                            const bool an = tabelle.an[size_t(pos)] != 0;
                            if (++pos == tabelle.summe)
                                pos = 0;
                            if (!an) {
                                // In a gap a transparent background leaves the pixel as it is,
                                // while an opaque one draws it in the background colour, through
                                // the same mix mode as the dashes.
                                if (!deckend)
                                    return;
                                quelle = grundrgb;
                            }
                        }
                        if (maske && clipmaske_[size_t(y - box.oben) * size_t(box.breite()) + size_t(x - box.links)] == 0)
                            return;
                        // The 32-bit case is written out here to save the switch in lesen and
                        // schreiben. The old value goes in with its alpha; the mask and the OR
                        // afterwards restore a full alpha byte.
                        if (z.art == Pixelart::b32) {
                            uint32_t *p = reinterpret_cast<uint32_t *>(z.bits + y * z.bpl) + x;
                            *p = 0xFF000000u | (rop(quelle, *p) & 0xFFFFFFu);
                        } else {
                            z.schreiben(x, y, rop(quelle, z.lesen(x, y)) & 0xFFFFFFu);
                        }
                    });
                }
                // The full length counts even for a segment that was clipped away completely, so
                // the next one continues the pattern where it would be on an unclipped canvas.
                musterpos += laenge;
            }
            anfang += size_t(n);
        }
    };
    mitrop(s.modus, zeichnen);
}

// Constant, because farbstreckenzeichnen below takes whole batches of coloured segments and itself
// hands back to the base class the cases it doesn't cover.
bool Leinwandbild::farbstreckeneigen() const
{
    return true;
}

namespace {
// Thin segments of one colour in copy mode, and of any colours in the XOR
// and NOT modes, leave the same pixels in whatever order they are drawn. A
// long run of them is drawn band of rows by band of rows: the image rows a
// band writes stay in the processor's cache instead of being fetched again
// for almost every segment (with the rows a segment reaches beyond its band,
// a band's rows fit a second-level cache). Rows that fit the cache together
// (a preview, a small window) gain nothing by it.
constexpr size_t bandmindestzahl = 4096;
constexpr int32_t bandhoehe = 64;
// Two mebibytes, compared with the bytes of the rows in the clip box. At 4000 bytes per row, 525
// rows reach the limit and 524 don't.
constexpr int64_t bandbildmindestbytes = int64_t(2) << 20;
} // namespace

// Expects a directly addressable format, no clip mask and an undashed pen; farbstreckenzeichnen
// makes sure of this. Nothing in here looks at the mask or the dash style, and mitpixeln would
// draw nothing for the kind andere.
void Leinwandbild::duennestreckenzeichnen(std::span<const Farbstrecke> strecken, const Ziel &z,
                                          const Pixelrechteck box, Stiftmodus modus)
{
    // XOR gives the same pixels in any order because it commutes, and NOT ignores the colour, so
    // segments of different colours may be exchanged in these two modes.
    const bool farbegleich = modus == Stiftmodus::xoder || modus == Stiftmodus::nicht;
    // In copy mode the last colour drawn wins, so reordering is allowed only within a run of one
    // colour. In the remaining modes the given order is kept.
    const bool reihenfolgefrei = farbegleich || modus == Stiftmodus::kopieren;
    const bool grossesbild = box.hoehe() * int64_t(z.bpl) >= bandbildmindestbytes;
    mitpixeln(z, [&](const auto &bild) { mitrop(modus, [&](auto rop) {
        // In order; the colour is converted when it changes.
        const auto zeichnen = [&](std::span<const Farbstrecke> lauf) {
            uint32_t farbe = lauf.front().farbe;
            uint32_t rgb = farbeinqrgb(farbe);
            for (const Farbstrecke &strecke : lauf) {
                if (strecke.farbe != farbe) {
                    farbe = strecke.farbe;
                    rgb = farbeinqrgb(farbe);
                }
                duennelinie(strecke.a, strecke.b, box, bild, rgb, rop);
            }
        };
        // Sorting is skipped when the order matters or the rows or the batch are too small to gain
        // by it. The given order is correct in every mode, so this is also the route to fall back
        // on.
        if (!reihenfolgefrei || !grossesbild || strecken.size() < bandmindestzahl) {
            zeichnen(strecken);
            return;
        }
        size_t anfang = 0;
        while (anfang < strecken.size()) {
            size_t ende = strecken.size();
            // Copy mode is cut into stretches of equal colour that are drawn one after another.
            // With 5000 red, 10 blue and 6000 red segments, both red stretches are sorted and the
            // blue ones stay between them, so they cover the first red and are covered by the
            // second.
            if (!farbegleich) {
                ende = anfang + 1;
                while (ende < strecken.size() && strecken[ende].farbe == strecken[anfang].farbe)
                    ++ende;
            }
            const std::span<const Farbstrecke> lauf = strecken.subspan(anfang, ende - anfang);
            // The sorted span lies in a member buffer that the next nachbaendern call overwrites,
            // so each stretch is drawn before the next one is prepared.
            zeichnen(lauf.size() < bandmindestzahl ? lauf : nachbaendern(lauf, box));
            anfang = ende;
        }
    }); });
}

// Returns the same segments grouped by band, stable within a band. The result refers to
// gebaendert_ and holds until the next call. A clip box of 200 rows gives (200 + 63) / 64 = 4
// bands.
std::span<const Farbstrecke> Leinwandbild::nachbaendern(std::span<const Farbstrecke> strecken,
                                                        const Pixelrechteck &box)
{
    // A counting sort by the band of the start point, the bands above and
    // below the clip box counted to its first and last.
    const int32_t baender = std::max(1, (box.unten - box.oben + bandhoehe - 1) / bandhoehe);
    // The difference is taken in 64 bits and clamped, so a start point far outside the clip still
    // gets a valid band. Such a segment must not be dropped, since it may run into the visible
    // rows.
    const auto band = [&](const Farbstrecke &s) {
        return size_t(std::clamp<int64_t>((int64_t(s.a.y()) - box.oben) / bandhoehe, 0, baender - 1));
    };
    // One entry more than there are bands, so that each count can be stored one place further on.
    // Counts of 2, 0 and 1 are stored as 0, 2, 0, 1 and summed to 0, 2, 2, 3: the first three
    // numbers are where the bands start.
    bandanfaenge_.assign(size_t(baender) + 1, 0);
    for (const Farbstrecke &s : strecken)
        ++bandanfaenge_[band(s) + 1];
    for (size_t k = 1; k < bandanfaenge_.size(); ++k)
        bandanfaenge_[k] += bandanfaenge_[k - 1];
    // Every element is overwritten by the loop below, because the counts add up to the number of
    // segments. Old contents of the buffer therefore don't matter.
    gebaendert_.resize(strecken.size());
    // Using the start index and then raising it puts each segment behind the earlier ones of its
    // band. Afterwards bandanfaenge_ no longer holds the starts but the ends of the bands.
    for (const Farbstrecke &s : strecken)
        gebaendert_[bandanfaenge_[band(s)]++] = s;
    return gebaendert_;
}

void Leinwandbild::farbstreckenzeichnen(std::span<const Farbstrecke> strecken)
{
    if (!stiftzeichnet())
        return;
    // Taken after the clip check, so a call with nothing visible doesn't make the image detach
    // from its shared copies.
    const Ziel z = zielholen();
    if (z.art == Pixelart::andere || clipmaskeaktiv_ || gestrichelt(stift().stil)) {
        // A clip mask, a dash pattern or another pixel format: line by line.
        Leinwand::farbstreckenzeichnen(strecken);
        return;
    }
    // The loop of linienzuegezeichnen's common case over all segments, with
    // one set-up of image, clip and mix mode.
    duennestreckenzeichnen(strecken, z, clipbox_, stift().modus);
}

// Builds the path of all polylines and reports in box the pixels its stroke can reach. The caller
// clips that box and limits the painting to it, so the box may be too large but not too small.
QPainterPath Leinwandbild::breiterzug(std::span<const QPoint> punkte, std::span<const int32_t> anzahlen,
                                      Pixelrechteck &box) const
{
    // Wide pens are geometric: one stroke with round ends and joins.
    // A polyline of one repeated point is a round dot of the pen's width.
    QPainterPath pfad;
    // The limits start reversed. If no point arrives they stay that way, and begrenzt turns them
    // into a box whose left edge lies right of its right edge, which contains no pixel.
    int64_t l = INT64_MAX, o = INT64_MAX, r = INT64_MIN, u = INT64_MIN;
    size_t anfang = 0;
    for (int32_t n : anzahlen) {
        bool einpunkt = true;
        for (int32_t i = 0; i < n; ++i) {
            const QPoint p = punkte[anfang + size_t(i)];
            // Half a pixel is added because integer coordinates name pixels while the painter's
            // name their corners; the stroke is then centred on the pixel.
            const QPointF q(p.x() + 0.5, p.y() + 0.5);
            if (i == 0)
                pfad.moveTo(q);
            else
                pfad.lineTo(q);
            // Stays true as long as each point equals the first one of its polyline, so (5, 5),
            // (5, 5), (5, 5) counts as a dot just like a single point.
            einpunkt = einpunkt && p == punkte[anfang];
            l = std::min<int64_t>(l, p.x());
            o = std::min<int64_t>(o, p.y());
            r = std::max<int64_t>(r, p.x());
            u = std::max<int64_t>(u, p.y());
        }
        if (einpunkt) {
            // Qt leaves out strokes of length 0: a tiny one gets the same round caps.
            const QPoint p = punkte[anfang];
            pfad.moveTo(p.x() + 0.5 - 0.005, p.y() + 0.5);
            pfad.lineTo(p.x() + 0.5 + 0.005, p.y() + 0.5);
        }
        anfang += size_t(n);
    }
    // Half the width plus two pixels for rounding and the round caps. Width 5 with the points (10,
    // 10) and (20, 10) gives a margin of 4 and a box from 6 to 25 across and from 6 to 15 down,
    // the far edges exclusive.
    const int64_t rand = wirksamebreite() / 2 + 2;
    box = Pixelrechteck{begrenzt(l - rand), begrenzt(o - rand), begrenzt(r + rand + 1), begrenzt(u + rand + 1)};
    return pfad;
}

// Draws from von to the first point, on to the second and so forth, each line as a stroke of its
// own. There are three routes: thin undashed lines, wide lines straight onto the image, and the
// base class for the rest.
void Leinwandbild::linienfolgezeichnen(QPoint von, std::span<const QPoint> punkte)
{
    if (!stiftzeichnet())
        return;
    const Stift &s = stift();
    const int32_t zwei = 2;
    if (wirksamebreite() <= 1 && !gestrichelt(s.stil)) {
        // Thin lines are walked one by one whether they come singly or as a
        // polyline; only a dash pattern would run on along the polyline.
        folge_.clear();
        // linienzuegezeichnen wants one continuous list, so the start point is put before the
        // others. folge_ is a member in order to keep its memory between calls.
        folge_.push_back(von);
        folge_.insert(folge_.end(), punkte.begin(), punkte.end());
        const int32_t anzahl = int32_t(folge_.size());
        linienzuegezeichnen(folge_, std::span<const int32_t>(&anzahl, 1));
        return;
    }
    if (wirksamebreite() > 1 && direktmoeglich()) {
        // Each line is stroked as liniezu strokes it: a short one by the
        // stamp of its stroke, a long one through a painter shared by all.
        std::optional<QPainter> maler;
        const QPen stift = direktstift();
        const int32_t w = wirksamebreite();
        const int64_t rand = w / 2 + 2;
        // The colour stamps are filled with, complete with alpha. It has to equal what direktstift
        // paints, or short and long lines of the same sequence would differ in colour.
        const uint32_t wert = 0xFF000000u | farbeinqrgb(s.farbe);
        uint32_t *bits = reinterpret_cast<uint32_t *>(bild_->bits());
        const qsizetype zeilenpixel = bild_->bytesPerLine() / qsizetype(sizeof(uint32_t));
        for (const QPoint &p : punkte) {
            // von moves on before any continue, so a line outside the clip still passes its end
            // point to the next one as the start.
            const QPoint a = von;
            von = p;
            // The box breiterzug gives the two points.
            const Pixelrechteck box{begrenzt(int64_t(std::min(a.x(), p.x())) - rand),
                                    begrenzt(int64_t(std::min(a.y(), p.y())) - rand),
                                    begrenzt(int64_t(std::max(a.x(), p.x())) + rand + 1),
                                    begrenzt(int64_t(std::max(a.y(), p.y())) + rand + 1)};
            // On success this sets abdeckungbox_ to the visible part of the line. Both the stamp
            // loop and direktstrich clip to it, so it has to run anew for each line.
            if (!direktbox(box))
                continue;
            // Null means that no stamp may be used for this line and the painter has to stroke it.
            // Otherwise the pointer serves this pass of the loop alone, since the next lookup may
            // empty the cache.
            if (const Strichstempel *stempel = strichstempel(a, p, w)) {
                const Pixelrechteck &c = abdeckungbox_;
                // Spans are stored relative to the start point a. For a at (100, 50), the span
                // {-1, -2, 2} fills the pixels 98 to 102 of row 49, both ends included, after
                // clipping.
                for (const Stempelspanne &sp : stempel->spannen) {
                    const int32_t y = a.y() + sp.zeile;
                    const int32_t x1 = std::max(a.x() + sp.x1, c.links);
                    const int32_t x2 = std::min(a.x() + sp.x2, c.rechts - 1);
                    if (y < c.oben || y >= c.unten || x1 > x2)
                        continue;
                    uint32_t *zeile = bits + qsizetype(y) * zeilenpixel;
                    std::fill(zeile + x1, zeile + x2 + 1, wert);
                }
                continue;
            }
            const QPoint linie[2] = {a, p};
            Pixelrechteck pfadbox;
            const QPainterPath pfad = breiterzug(linie, std::span<const int32_t>(&zwei, 1), pfadbox);
            // The painter is created at the first line without a stamp and then kept, which saves
            // a set-up per line. A sequence of short lines may never need it.
            if (!maler)
                direktmalerbeginnen(maler.emplace(bild_));
            direktstrich(*maler, pfad, stift);
        }
        return;
    }
    // Left for the base class: thin dashed pens, and wide pens with a mix mode other than copy, a
    // clip mask or an image that isn't 32-bit.
    Leinwand::linienfolgezeichnen(von, punkte);
}

namespace {
// Stamps by the line's offset and the pen width; the cache is emptied when it
// grows past this many.
constexpr size_t stempelhoechstzahl = 4096;
// Lines longer than this on an axis are stroked by the painter.
constexpr int32_t stempelgrenze = 48;
// Lines with a point beyond this are stroked by the painter (far out the
// platform's painter takes other routes).
constexpr int32_t stempelkoordinatengrenze = 16000;

// Packs the offset and width into the lower 48 bits. The 32768 makes the offsets non-negative;
// within ±48 they then fit their 16-bit fields. An offset of (0, 0) at width 5 gives
// 0x800080000005. The bits above are left free for the two binades that strichstempel adds.
uint64_t stempelschluessel(int32_t dx, int32_t dy, int32_t breite)
{
    return (uint64_t(uint32_t(dx + 32768)) << 32) | (uint64_t(uint32_t(dy + 32768)) << 16) | uint64_t(breite);
}
} // namespace

// Returns the pixels of a short wide line as spans relative to a, from the cache or freshly
// stroked, or null where a stroke at another place could come out differently. The mask is clipped
// to the stroke's box alone, not to the canvas clip, so one stamp serves any clip.
const Leinwandbild::Strichstempel *Leinwandbild::strichstempel(QPoint a, QPoint b, int32_t breite) const
{
    const int32_t dx = b.x() - a.x(), dy = b.y() - a.y();
    // Offsets up to 48 and widths up to 96 pass. The limits bound the size of a mask and also keep
    // the numbers within the fields of the key.
    if (std::abs(dx) > stempelgrenze || std::abs(dy) > stempelgrenze || breite > 2 * stempelgrenze)
        return nullptr;
    for (int32_t k : {a.x(), a.y(), b.x(), b.y()})
        if (std::abs(k) > stempelkoordinatengrenze)
            return nullptr;
    // The box every coordinate of the stroke lies in.
    const int32_t rand = breite / 2 + 2;
    // The same margin as in breiterzug, with exclusive edges at the right and bottom. Since the
    // edges themselves enter the binade test below, that test errs on the strict side.
    const int32_t l = std::min(a.x(), b.x()) - rand, o = std::min(a.y(), b.y()) - rand;
    const int32_t r = std::max(a.x(), b.x()) + rand + 1, u = std::max(a.y(), b.y()) + rand + 1;
    // The painter computes in floating point and rounds to fixed point: a
    // stroke moved by whole pixels keeps its pixels as long as all its
    // coordinates stay within the same powers of two (the same spacing of
    // representable numbers). So a stamp holds for the lines of its offset
    // and width whose box lies in the same binades, from 1 on.
    auto binade = [](int32_t von, int32_t bis) {
        // Below 1 there is no fixed power of two to compare with, so lines close to the left or
        // top edge of the image go to the painter.
        if (von < 1)
            return -1;
        const int k = 31 - __builtin_clz(uint32_t(von));
        // k is the position of the highest set bit of von, and both ends share it only if bis
        // shifted by k leaves 1. From 70 to 120 gives k = 6; from 70 to 130 leaves 2 and so
        // returns -1, because 128 lies between them.
        return (uint32_t(bis) >> k) == 1 ? k : -1;
    };
    const int bx = binade(l, r), by = binade(o, u);
    if (bx < 0 || by < 0)
        return nullptr;
    // One cache per thread, shared by all canvases on it and used without a lock. That works
    // because an entry depends only on offset, width and binades, not on colour, image or clip.
    static thread_local std::unordered_map<uint64_t, Strichstempel> vorrat;
    // Coordinates stay below 16384 here, so a binade is at most 13 and fits the eight bits it
    // gets. Leaving the binades out of the key would reuse a stamp where the rounding may differ.
    const uint64_t schluessel = stempelschluessel(dx, dy, breite) | (uint64_t(bx) << 56) | (uint64_t(by) << 48);
    if (const auto it = vorrat.find(schluessel); it != vorrat.end())
        return &it->second;
    // Emptying the map also destroys stamps handed out earlier, so callers may hold just the
    // latest pointer. Without an emptying, pointers to map elements stay valid when others are
    // added.
    if (vorrat.size() >= stempelhoechstzahl)
        vorrat.clear();
    // The stroke at its own place, into a mask that holds the rows of the
    // box only (the painter touches nothing outside its clip).
    const QPoint linie[2] = {a, b};
    const int32_t zwei = 2;
    Pixelrechteck pfadbox;
    const QPainterPath pfad = breiterzug(linie, std::span<const int32_t>(&zwei, 1), pfadbox);
    // The mask keeps the image's x coordinates, so its rows run from 0 to r and are rounded up to
    // a multiple of four bytes. Keeping the coordinates matters because moving the stroke could
    // change its rounding.
    const qsizetype zeilenbytes = (qsizetype(r) + 3) & ~qsizetype(3);
    std::vector<uchar> puffer(size_t(u - o) * size_t(zeilenbytes), 0);
    {
        // The image claims to start at row 0, but its data pointer is moved back by o rows, so row
        // o falls on the start of puffer. With o = 100 and 132 bytes per row that is 13200 bytes.
        // The clip rectangle must be set before stroking, as the rows above o have no memory. The
        // enclosing block ends the painter before the mask is read.
        QImage maske(puffer.data() - qsizetype(o) * zeilenbytes, r, u, zeilenbytes, QImage::Format_Grayscale8);
        QPainter maler(&maske);
        direktmalerbeginnen(maler);
        maler.setClipRect(QRect(l, o, r - l, u - o));
        maler.strokePath(pfad, QPen(QColor(255, 255, 255), breite, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    // The entry is made once the mask is complete. A stroke without pixels is kept as a stamp
    // without spans, which is a valid answer and differs from null.
    Strichstempel &stempel = vorrat[schluessel];
    for (int32_t y = o; y < u; ++y) {
        const uchar *zeile = puffer.data() + size_t(y - o) * size_t(zeilenbytes);
        for (int32_t x = l; x < r; ++x) {
            // A value other than zero starts a run, and the following set pixels are gathered into
            // one span. Setting x to the end of the run lets the loop continue with the pixel
            // after it.
            if (!zeile[x])
                continue;
            int32_t ende = x;
            while (ende + 1 < r && zeile[ende + 1])
                ++ende;
            stempel.spannen.push_back({y - a.y(), x - a.x(), ende - a.x()});
            x = ende;
        }
    }
    return &stempel;
}

// --- coverage of one figure -------------------------------------------------

bool Leinwandbild::abdeckungbeginnen(Pixelrechteck box)
{
    // The box clipped as for a direct stroke, then the coverage over it.
    if (!direktbox(box))
        return false;
    const Pixelrechteck &b = abdeckungbox_;
    // The dash position starts at zero for each figure; abdeckungstrich then carries it from one
    // edge to the next.
    strichpos_ = 0;
    // Rounded up to a multiple of four, as abdeckungpfad lays a QImage over the buffer: a box 10
    // pixels wide has rows of 12 bytes. Access to abdeckung_ has to use this length and not the
    // width of the box.
    abdeckungzeile_ = (int32_t(b.breite()) + 3) & ~3;
    // Zero means untouched. The other codes are 1 for the brush, 2 for the pen and 3 for the
    // background colour in the gaps of a dashed pen.
    abdeckung_.assign(size_t(abdeckungzeile_) * size_t(b.hoehe()), 0);
    return true;
}

// Sets one code from x1 to x2, both included, in image coordinates. Whatever lies outside the
// coverage box is dropped, so callers may pass unclipped edges. A later code replaces an earlier
// one, which is why figures put in the brush before the pen.
void Leinwandbild::abdeckungspanne(int32_t y, int32_t x1, int32_t x2, uint8_t code)
{
    const Pixelrechteck &b = abdeckungbox_;
    if (y < b.oben || y >= b.unten)
        return;
    x1 = std::max(x1, b.links);
    x2 = std::min(x2, b.rechts - 1);
    if (x1 > x2)
        return;
    std::memset(&abdeckung_[size_t(y - b.oben) * size_t(abdeckungzeile_) + size_t(x1 - b.links)], code,
                size_t(x2 - x1 + 1));
}

void Leinwandbild::abdeckungpixel(int32_t x, int32_t y, uint8_t code)
{
    const Pixelrechteck &b = abdeckungbox_;
    if (x < b.links || x >= b.rechts || y < b.oben || y >= b.unten)
        return;
    abdeckung_[size_t(y - b.oben) * size_t(abdeckungzeile_) + size_t(x - b.links)] = code;
}

// Enters one thin edge and moves strichpos_ on. The order of the calls matters for dashed pens,
// because each edge continues the pattern where the last one stopped.
void Leinwandbild::abdeckungstrich(int32_t x0, int32_t y0, int32_t x1, int32_t y1, bool endpunkt)
{
    // A styled pen's pattern runs on along the edges of one figure.
    const Stiftstil stil = stift().stil;
    const bool muster = gestrichelt(stil);
    const Strichtabelle tabelle(stil);
    const bool deckend = hintergrundmodus() == Hintergrundmodus::deckend;
    auto code = [&](int64_t pos) -> uint8_t {
        if (!muster || tabelle.an[size_t(pos % tabelle.summe)])
            return 2;
        // Code 0 is not stored by the callers of this lambda. A brush pixel under a transparent
        // gap therefore keeps its code 1 and shows through.
        return deckend ? 3 : 0;
    };
    const Pixelrechteck &b = abdeckungbox_;
    const int64_t laenge = std::max(std::llabs(int64_t(x1) - x0), std::llabs(int64_t(y1) - y0));
    rasterung::Linienlauf lauf;
    if (rasterung::linievorbereiten(x0, y0, x1, y1, b.links, b.oben, b.rechts - 1, b.unten - 1, lauf)) {
        // As in the polyline walk, clipped pixels at the start count for the pattern. The
        // reduction by the period is left to the lambda, so pos may grow freely.
        int64_t pos = strichpos_ + lauf.uebersprungen;
        rasterung::linielaufen(lauf, [&](int32_t x, int32_t y) {
            const uint8_t c = code(pos++);
            if (c)
                abdeckungpixel(x, y, c);
        });
    }
    // The end pixel isn't counted: from (0, 0) to (10, 4) adds 10. The following edge begins on
    // that pixel and gives it its place in the pattern.
    strichpos_ += laenge;
    // For an edge that nothing continues, the end pixel is set separately and counted as one more
    // step.
    if (endpunkt) {
        const uint8_t c = code(strichpos_);
        if (c)
            abdeckungpixel(x1, y1, c);
        ++strichpos_;
    }
}

void Leinwandbild::abdeckungpfad(const QPainterPath &pfad, int32_t breite)
{
    // Lays an 8-bit image over the coverage buffer without copying, so the painter writes codes
    // directly. The grey value of the pen is 2, the pen's code. Smoothing has to be off and the
    // mode Source, or the painter could write mixed values that would be read as other codes.
    QImage maske(abdeckung_.data(), int(abdeckungbox_.breite()), int(abdeckungbox_.hoehe()), abdeckungzeile_,
                 QImage::Format_Grayscale8);
    QPainter maler(&maske);
    maler.setRenderHint(QPainter::Antialiasing, false);
    maler.setCompositionMode(QPainter::CompositionMode_Source);
    // The path is in image coordinates while the buffer begins at the corner of the coverage box.
    maler.translate(-abdeckungbox_.links, -abdeckungbox_.oben);
    maler.strokePath(pfad, QPen(QColor(2, 2, 2), breite, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// Says whether a wide stroke may go straight onto the image: the painter copies the colour and
// clips to a rectangle, so a mix mode or a mask rules it out. It reads bild_ and the mask flag, so
// the image check and clipvorbereiten() have to come first.
bool Leinwandbild::direktmoeglich() const
{
    return stift().modus == Stiftmodus::kopieren && !clipmaskeaktiv_ && pixelartvon(bild_->format()) == Pixelart::b32;
}

// Cuts the box to the clip and stores it for the drawing steps that follow. On false nothing is
// visible and abdeckungbox_ keeps its old value, so the caller must stop there.
bool Leinwandbild::direktbox(Pixelrechteck box)
{
    box = {std::max(box.links, clipbox_.links), std::max(box.oben, clipbox_.oben),
           std::min(box.rechts, clipbox_.rechts), std::min(box.unten, clipbox_.unten)};
    if (box.leer())
        return false;
    abdeckungbox_ = box;
    return true;
}

void Leinwandbild::direktpfad(const QPainterPath &pfad, int32_t breite)
{
    // The same stroke as abdeckungpfad, limited to the same box; the painter
    // ends with this call.
    QPainter maler(bild_);
    direktmalerbeginnen(maler);
    direktstrich(maler, pfad, direktstift(breite));
}

// A negative width stands for the effective width of the current pen. Style, caps and joins match
// abdeckungpfad, so both routes cover the same pixels.
QPen Leinwandbild::direktstift(int32_t breite) const
{
    return QPen(QColor::fromRgb(farbeinqrgb(stift().farbe) | 0xFF000000u), breite < 0 ? wirksamebreite() : breite,
                Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Without smoothing a pixel is either covered or not, and Source replaces it with the exact pen
// colour. Masks for stamps use the same settings, so that stamps match direct strokes.
void Leinwandbild::direktmalerbeginnen(QPainter &maler)
{
    maler.setRenderHint(QPainter::Antialiasing, false);
    maler.setCompositionMode(QPainter::CompositionMode_Source);
}

// The clip is set on each call, because a shared painter strokes lines with different boxes. The
// box comes from the last successful direktbox.
void Leinwandbild::direktstrich(QPainter &maler, const QPainterPath &pfad, const QPen &stift)
{
    maler.setClipRect(QRect(abdeckungbox_.links, abdeckungbox_.oben, int(abdeckungbox_.breite()),
                            int(abdeckungbox_.hoehe())));
    maler.strokePath(pfad, stift);
}

// The gate for figures and text. Unlike stiftzeichnet it doesn't ask about the pen, since a figure
// without one may still be filled by the brush.
bool Leinwandbild::clipbereit()
{
    if (!bild_ || bild_->isNull())
        return false;
    clipvorbereiten();
    return !clipbox_.leer();
}

// An outline alone on the direct route needs just the box, which saves clearing the buffer. As
// soon as a brush takes part, the buffer is prepared. Either way abdeckungbox_ is set when the
// result is true.
bool Leinwandbild::figurbeginnen(const Pixelrechteck &box, bool direkt, bool fuellt)
{
    return direkt && !fuellt ? direktbox(box) : abdeckungbeginnen(box);
}

// Finishes a figure with a wide outline, so the caller must return afterwards: a second
// abdeckunganwenden would mix the same codes into the image again. The values of direkt and fuellt
// must be those given to figurbeginnen.
void Leinwandbild::umrissauftragen(const QPainterPath &pfad, int32_t breite, bool direkt, bool fuellt)
{
    const Stiftmodus modus = stift().modus;
    // Without a fill the buffer wasn't prepared for this figure and may hold codes of an earlier
    // one, so it must not be applied then.
    if (direkt) {
        // The brush first, then the pen over it, as the coverage would mix them.
        if (fuellt)
            abdeckunganwenden(modus, modus);
        direktpfad(pfad, breite);
        return;
    }
    abdeckungpfad(pfad, breite);
    abdeckunganwenden(modus, modus);
}

// Turns the codes in the coverage box into colours and mixes them into the image, each pixel at
// most once. The brush and pen have separate modes, because the rectangle methods that use the
// brush alone copy whatever the pen's mode is.
void Leinwandbild::abdeckunganwenden(Stiftmodus pinselmodus, Stiftmodus stiftmodus)
{
    Ziel z = zielholen();
    const Pinsel &p = pinsel();
    const uint32_t pinselrgb = farbeinqrgb(p.farbe);
    const uint32_t stiftrgb = farbeinqrgb(stift().farbe);
    const uint32_t grundrgb = farbeinqrgb(hintergrundfarbe());
    const uint32_t textrgb = farbeinqrgb(textfarbe());
    const bool deckend = hintergrundmodus() == Hintergrundmodus::deckend;
    // Brush pattern: a bitmap (monochrome ones in text and background colour),
    // a hatch, or the solid colour.
    QImage muster;
    bool einfarbig = false;
    if (!p.bild.isNull()) {
        // One-bit bitmaps keep their format because their bits choose between two current colours.
        // Others are converted to 32 bits so that rows can be read as uint32_t below.
        einfarbig = p.bild.depth() == 1;
        muster = einfarbig ? p.bild : p.bild.convertToFormat(QImage::Format_RGB32);
    }
    // The index into schraffuren, or -1 for a solid colour. It relies on the hatch styles being
    // the last values of Pinselstil, in the order of the table.
    const int schraffur = (p.bild.isNull() && p.stil >= Pinselstil::waagerecht)
                              ? int(p.stil) - int(Pinselstil::waagerecht)
                              : -1;
    auto pinselfarbe = [&](int32_t bx, int32_t by, uint32_t &q) {
        // The pattern's origin is added in 64 bits, so positions near the limits of 32 bits don't
        // overflow.
        const int64_t x = int64_t(bx) + musterursprung_.x(), y = int64_t(by) + musterursprung_.y();
        if (!muster.isNull()) {
            // The remainder in C++ takes the sign of the dividend, so the width is added once and
            // the remainder taken again. For x = -3 and width 8 this gives -3, then 5, then 5.
            const int mx = int(((x % muster.width()) + muster.width()) % muster.width());
            const int my = int(((y % muster.height()) + muster.height()) % muster.height());
            // A bit of 0 takes the text colour and a bit of 1 the background colour. The
            // background is drawn here even in transparent mode, unlike the gaps of a hatch.
            if (einfarbig)
                q = muster.pixelIndex(mx, my) == 0 ? textrgb : grundrgb;
            else
                q = reinterpret_cast<const uint32_t *>(muster.constScanLine(my))[mx] & 0xFFFFFFu;
            return true;
        }
        if (schraffur < 0) {
            q = pinselrgb;
            return true;
        }
        // The lowest three bits repeat the pattern every eight pixels, for negative positions too:
        // -3 & 7 is 5. In the third pattern, row 1 is 0x40, and shifting it by 7 - 1 = 6 leaves 1,
        // so the pixel at x = 1 is set.
        if ((schraffuren[schraffur][y & 7] >> (7 - (x & 7))) & 1) {
            q = pinselrgb;
            return true;
        }
        // A hatch gap in transparent mode reports that there is nothing to draw, and the caller
        // leaves the pixel alone.
        if (!deckend)
            return false;
        q = grundrgb;
        return true;
    };

    const bool pinselvollkopie = muster.isNull() && schraffur < 0 && pinselmodus == Stiftmodus::kopieren;
    const Pixelrechteck &b = abdeckungbox_;
    for (int32_t y = b.oben; y < b.unten; ++y) {
        const uint8_t *c = &abdeckung_[size_t(y - b.oben) * size_t(abdeckungzeile_)];
        // The mask's rows start at clipbox_ and have its width, while the coverage has its own
        // corner and row length. Hence the two pointers are indexed with different offsets for the
        // same x.
        const uint8_t *m =
            clipmaskeaktiv_ ? clipmaske_.data() + size_t(y - clipbox_.oben) * size_t(clipbox_.breite()) : nullptr;
        // Null for the other layouts, which go through Ziel. The pointer also serves as the test
        // for the short 32-bit route further down.
        uint32_t *zeile32 = z.art == Pixelart::b32 ? reinterpret_cast<uint32_t *>(z.bits + y * z.bpl) : nullptr;
        const bool vollkopie = zeile32 && !m && pinselvollkopie;
        for (int32_t x = b.links; x < b.rechts; ++x) {
            const uint8_t code = c[x - b.links];
            if (code == 1 && vollkopie) {
                // A run of solid brush in copy mode.
                int32_t ende = x + 1;
                while (ende < b.rechts && c[ende - b.links] == 1)
                    ++ende;
                std::fill(zeile32 + x, zeile32 + ende, 0xFF000000u | pinselrgb);
                // One less than the end of the run, because the loop adds one before it reads the
                // next code.
                x = ende - 1;
                continue;
            }
            // The order of the two tests matters little, but the mask pointer has to be tested
            // before use, as it is null for rectangular clips.
            if (code == 0 || (m && m[x - clipbox_.links] == 0))
                continue;
            uint32_t q;
            Stiftmodus modus;
            if (code == 1) {
                if (!pinselfarbe(x, y, q))
                    continue;
                modus = pinselmodus;
            } else {
                // Codes 2 and 3 both belong to the pen, so a dash gap in the background colour is
                // mixed with the pen's mode and not the brush's.
                q = code == 2 ? stiftrgb : grundrgb;
                modus = stiftmodus;
            }
            if (modus == Stiftmodus::nichts)
                continue;
            if (zeile32) {
                zeile32[x] = 0xFF000000u |
                             (modus == Stiftmodus::kopieren ? q : stiftmodusanwenden(modus, q, zeile32[x] & 0xFFFFFFu));
            } else {
                z.schreiben(x, y, stiftmodusanwenden(modus, q, z.lesen(x, y)));
            }
        }
    }
}

// --- polygons, rectangles, ellipses ----------------------------------------

void Leinwandbild::vieleckezeichnen(std::span<const QPoint> punkte, std::span<const int32_t> anzahlen)
{
    if (!clipbereit())
        return;
    const Stift &s = stift();
    const bool stiftda = s.stil != Stiftstil::keiner;
    const bool fuellt = pinselfuellt();
    // With neither pen nor brush there is nothing to draw, and the buffer needn't be cleared.
    if (!stiftda && !fuellt)
        return;
    const int32_t w = wirksamebreite();
    int64_t l = INT64_MAX, o = INT64_MAX, r = INT64_MIN, u = INT64_MIN;
    for (const QPoint &p : punkte) {
        l = std::min<int64_t>(l, p.x());
        o = std::min<int64_t>(o, p.y());
        r = std::max<int64_t>(r, p.x());
        u = std::max<int64_t>(u, p.y());
    }
    // The pen reaches half its width beyond the points. Width 5 gives 5 / 2 + 1 = 3 and one more
    // pixel of reserve, so 4; without a pen just the reserve remains.
    const int64_t rand = (stiftda ? w / 2 + 1 : 0) + 1;
    const Pixelrechteck box{begrenzt(l - rand), begrenzt(o - rand), begrenzt(r + rand + 1), begrenzt(u + rand + 1)};
    const bool direkt = stiftda && w > 1 && direktmoeglich();
    if (!figurbeginnen(box, direkt, fuellt))
        return;
    if (fuellt) {
        // The filler is a member so that its memory can be reused. vorbereiten has to run before
        // ymin, ymax and zeile, which describe the polygons last prepared.
        rasterung::Vieleckfueller &fueller = fueller_;
        fueller.vorbereiten(punkte, anzahlen);
        const bool umlaufend = fuellmodus() == Fuellmodus::umlaufend;
        // Rows are limited to the coverage box before the filler is asked for them, so a tall
        // polygon costs its visible rows only. The end is exclusive.
        const int32_t von = std::max(abdeckungbox_.oben, fueller.ymin());
        const int32_t bis = std::min(abdeckungbox_.unten, fueller.ymax());
        for (int32_t y = von; y < bis; ++y)
            for (const rasterung::Spanne &sp : fueller.zeile(y, umlaufend))
                abdeckungspanne(y, sp.x1, sp.x2, 1);
    }
    if (stiftda) {
        size_t anfang = 0;
        if (w <= 1) {
            for (int32_t n : anzahlen) {
                for (int32_t i = 0; i < n; ++i) {
                    const QPoint a = punkte[anfang + size_t(i)];
                    // After the last point the index returns to 0, which closes the polygon: four
                    // points give the edges 0-1, 1-2, 2-3 and 3-0.
                    const QPoint b = punkte[anfang + size_t(i + 1 == n ? 0 : i + 1)];
                    // No end pixel, as the next edge starts on it. Drawing it here would count a
                    // corner twice in the dash pattern.
                    abdeckungstrich(a.x(), a.y(), b.x(), b.y(), false);
                }
                anfang += size_t(n);
            }
        } else {
            QPainterPath pfad;
            for (int32_t n : anzahlen) {
                QPolygonF zug;
                for (int32_t i = 0; i < n; ++i) {
                    const QPoint p = punkte[anfang + size_t(i)];
                    zug << QPointF(p.x() + 0.5, p.y() + 0.5);
                }
                pfad.addPolygon(zug);
                // Closing the subpath gives the first point a join like the others instead of two
                // line ends.
                pfad.closeSubpath();
                anfang += size_t(n);
            }
            umrissauftragen(pfad, w, direkt, fuellt);
            return;
        }
    }
    // Reached by fills without a pen and by thin outlines. Wide outlines have already returned
    // through umrissauftragen.
    abdeckunganwenden(s.modus, s.modus);
}

void Leinwandbild::rechteckzeichnen(const Pixelrechteck &r)
{
    if (!clipbereit())
        return;
    const Stift &s = stift();
    const bool stiftda = s.stil != Stiftstil::keiner;
    const bool fuellt = pinselfuellt();
    const int32_t w = wirksamebreite();
    const bool vollpinsel = pinsel().bild.isNull() && pinsel().stil == Pinselstil::voll;
    // Dashes, patterned brushes and mix modes need the coverage buffer, so they are kept out here.
    // What remains writes plain colours, where painting a corner twice changes nothing.
    if (stiftda && (!fuellt || vollpinsel) && w <= 1 && !gestrichelt(s.stil) && direktmoeglich()) {
        // A thin solid outline in copy mode, filled with a solid brush or
        // not: rows and edges go straight onto the image, so a frame round
        // the whole image costs its edges only.
        const Pixelrechteck &c = clipbox_;
        // The last column and row that belong to the rectangle; a right edge of 20 gives x2 = 19.
        // In 64 bits the arithmetic below can't overflow for extreme edges.
        const int64_t x2 = int64_t(r.rechts) - 1, y2 = int64_t(r.unten) - 1;
        Ziel z = zielholen();
        // The lambda holds wert by reference, so the assignment after the filling switches the
        // same helper from the brush to the pen colour.
        uint32_t wert = 0xFF000000u | farbeinqrgb(pinsel().farbe);
        auto flaeche = [&](int64_t x1, int64_t y1, int64_t xe, int64_t ye) {
            x1 = std::max<int64_t>(x1, c.links);
            xe = std::min<int64_t>(xe, int64_t(c.rechts) - 1);
            y1 = std::max<int64_t>(y1, c.oben);
            ye = std::min<int64_t>(ye, int64_t(c.unten) - 1);
            for (int64_t y = y1; x1 <= xe && y <= ye; ++y) {
                uint32_t *zeile = reinterpret_cast<uint32_t *>(z.bits + y * z.bpl);
                std::fill(zeile + x1, zeile + xe + 1, wert);
            }
        };
        // Leaves the border to the pen. For edges 10 and 20 the fill runs from 11 to 18; a
        // rectangle of two pixels or fewer gives a reversed range and no fill.
        if (fuellt)
            flaeche(int64_t(r.links) + 1, int64_t(r.oben) + 1, x2 - 1, y2 - 1);
        wert = 0xFF000000u | farbeinqrgb(s.farbe);
        flaeche(r.links, r.oben, x2, r.oben);
        flaeche(r.links, y2, x2, y2);
        flaeche(r.links, r.oben, r.links, y2);
        flaeche(x2, r.oben, x2, y2);
        return;
    }
    // A full pen width of margin on each side, more than the half width by which the stroke
    // extends. Clamping keeps huge rectangles within the range of the box.
    const Pixelrechteck figurbox{begrenzt(int64_t(r.links) - w), begrenzt(int64_t(r.oben) - w),
                                 begrenzt(int64_t(r.rechts) + w), begrenzt(int64_t(r.unten) + w)};
    const bool direkt = stiftda && w > 1 && direktmoeglich();
    if (!figurbeginnen(figurbox, direkt, fuellt))
        return;
    const Pixelrechteck &box = abdeckungbox_;
    // Fills rows y1..y2 from x1 to x2 (inclusive) within the coverage box.
    auto flaeche = [&](int64_t x1, int64_t y1, int64_t x2, int64_t y2, uint8_t code) {
        // Clipping before the loop limits it to visible rows, and after it the values fit an
        // int32_t again.
        x1 = std::max<int64_t>(x1, box.links);
        x2 = std::min<int64_t>(x2, int64_t(box.rechts) - 1);
        y1 = std::max<int64_t>(y1, box.oben);
        y2 = std::min<int64_t>(y2, int64_t(box.unten) - 1);
        if (x1 > x2)
            return;
        for (int64_t y = y1; y <= y2; ++y)
            abdeckungspanne(int32_t(y), int32_t(x1), int32_t(x2), code);
    };
    const int64_t x2 = int64_t(r.rechts) - 1, y2 = int64_t(r.unten) - 1;
    if (!stiftda) {
        // Without a pen the filled rectangle is one pixel smaller.
        if (fuellt)
            flaeche(r.links, r.oben, x2 - 1, y2 - 1, 1);
    } else {
        if (fuellt)
            flaeche(int64_t(r.links) + 1, int64_t(r.oben) + 1, x2 - 1, y2 - 1, 1);
        // A dashed outline needs at least two pixels in both directions. A flatter rectangle has
        // edges that lie on one another, and it takes the next branch, where they are set as plain
        // pen pixels.
        if (w <= 1 && gestrichelt(s.stil) && x2 > r.links && y2 > r.oben) {
            // Once round from the top left corner, each edge starting where the last one ended, so
            // that the dash pattern runs on through the corners.
            abdeckungstrich(r.links, r.oben, int32_t(x2), r.oben, false);
            abdeckungstrich(int32_t(x2), r.oben, int32_t(x2), int32_t(y2), false);
            abdeckungstrich(int32_t(x2), int32_t(y2), r.links, int32_t(y2), false);
            abdeckungstrich(r.links, int32_t(y2), r.links, r.oben, false);
        } else if (w <= 1) {
            // The four strips overlap at the corners, but there they store the same code twice.
            // The pixel is mixed once, so XOR doesn't cancel the corners.
            flaeche(r.links, r.oben, x2, r.oben, 2);
            flaeche(r.links, y2, x2, y2, 2);
            flaeche(r.links, r.oben, r.links, y2, 2);
            flaeche(x2, r.oben, x2, y2, 2);
        } else {
            // The outline's path, cut to a margin round the coverage box.
            QRectF rahmen = s.stil == Stiftstil::innenrahmen
                                ? QRectF(r.links + w / 2.0, r.oben + w / 2.0, double(r.breite()) - w,
                                         double(r.hoehe()) - w)
                                : QRectF(r.links + 0.5, r.oben + 0.5, double(r.breite()) - 1, double(r.hoehe()) - 1);
            // Two pen widths of margin around the visible part. Ends cut at this limit lie so far
            // outside that neither their caps nor the missing joins reach the coverage box.
            const QRectF grenze(box.links - 2.0 * w, box.oben - 2.0 * w, double(box.breite()) + 4.0 * w,
                                double(box.hoehe()) + 4.0 * w);
            QPainterPath pfad;
            if (grenze.contains(rahmen)) {
                pfad.addRect(rahmen);
            } else {
                // The frame's extent limited to the margin, used as the end points of the edges
                // that remain.
                const double l = std::max(rahmen.left(), grenze.left()), o = std::max(rahmen.top(), grenze.top());
                const double rr = std::min(rahmen.right(), grenze.right());
                const double u = std::min(rahmen.bottom(), grenze.bottom());
                auto kante = [&](double xa, double ya, double xb, double yb) {
                    pfad.moveTo(xa, ya);
                    pfad.lineTo(xb, yb);
                };
                // An edge beyond the margin can't reach the box with half the pen's width, so it
                // is left out. The others become separate lines, since a closed path would draw a
                // false edge along the margin.
                if (rahmen.top() >= grenze.top())
                    kante(l, rahmen.top(), rr, rahmen.top());
                if (rahmen.bottom() <= grenze.bottom())
                    kante(l, rahmen.bottom(), rr, rahmen.bottom());
                if (rahmen.left() >= grenze.left())
                    kante(rahmen.left(), o, rahmen.left(), u);
                if (rahmen.right() <= grenze.right())
                    kante(rahmen.right(), o, rahmen.right(), u);
            }
            umrissauftragen(pfad, w, direkt, fuellt);
            return;
        }
    }
    abdeckunganwenden(s.modus, s.modus);
}

// The start for the methods that use the brush alone. The rectangle itself is the box, with no
// margin, because no pen reaches beyond it.
bool Leinwandbild::pinselrechteckbeginnen(const Pixelrechteck &r)
{
    if (!bild_ || bild_->isNull() || !pinselfuellt())
        return false;
    clipvorbereiten();
    return abdeckungbeginnen(r);
}

void Leinwandbild::rechteckfuellenzeichnen(const Pixelrechteck &r)
{
    if (!pinselrechteckbeginnen(r))
        return;
    // The box already is the visible part of the rectangle, so it is filled completely. Patterned
    // and hatched brushes get their look later, in abdeckunganwenden.
    for (int32_t y = abdeckungbox_.oben; y < abdeckungbox_.unten; ++y)
        abdeckungspanne(y, abdeckungbox_.links, abdeckungbox_.rechts - 1, 1);
    abdeckunganwenden(Stiftmodus::kopieren, Stiftmodus::kopieren);
}

void Leinwandbild::rechteckrahmenzeichnen(const Pixelrechteck &r)
{
    if (!pinselrechteckbeginnen(r))
        return;
    const Pixelrechteck &b = abdeckungbox_;
    // The rows come from the rectangle and not from the clipped box, so a border outside the clip
    // is dropped by abdeckungspanne instead of being drawn along the clip's edge. The columns
    // below work in the same way.
    abdeckungspanne(r.oben, b.links, b.rechts - 1, 1);
    abdeckungspanne(r.unten - 1, b.links, b.rechts - 1, 1);
    for (int32_t y = b.oben; y < b.unten; ++y) {
        abdeckungpixel(r.links, y, 1);
        abdeckungpixel(r.rechts - 1, y, 1);
    }
    abdeckunganwenden(Stiftmodus::kopieren, Stiftmodus::kopieren);
}

void Leinwandbild::bogenzeichnen(Bogenart art, const Pixelrechteck &box, QPoint start, QPoint ende)
{
    if (!clipbereit())
        return;
    const Stift &s = stift();
    const bool stiftda = s.stil != Stiftstil::keiner;
    // An open arc has no inside, so the brush is ignored for it.
    const bool fuellt = art != Bogenart::bogen && pinselfuellt();
    if (!stiftda && !fuellt)
        return;
    const int32_t w = wirksamebreite();
    // The pixel box of the figure: without a pen one pixel smaller.
    const int32_t L = box.links, T = box.oben;
    // The last column and row of the figure, both inclusive. A box from 0 to 10 ends at 9 with a
    // pen and at 8 without one.
    const int32_t R = box.rechts - (stiftda ? 1 : 2), B = box.unten - (stiftda ? 1 : 2);
    if (R < L || B < T)
        return;
    // The centre may lie between two pixels: from 0 to 9 both the centre and the radius are 4.5.
    const double cx = (double(L) + R) / 2.0, cy = (double(T) + B) / 2.0;
    const double rx = (double(R) - L) / 2.0, ry = (double(B) - T) / 2.0;
    const bool ganz = art == Bogenart::ellipse;
    const double ws = ganz ? 0.0 : rasterung::winkel(cx, cy, start.x(), start.y());
    const double we = ganz ? 0.0 : rasterung::winkel(cx, cy, ende.x(), ende.y());
    // The point where the ray at angle t meets the ellipse. With the radii 10 and 5, t = 0 gives n
    // = 5 and a distance of 10, and a quarter turn gives n = 10 and a distance of 5. The sine is
    // subtracted because y grows downwards. If n is 0 the centre is returned instead of dividing
    // by zero.
    auto ellipsenpunkt = [&](double t) {
        const double c = std::cos(t), sn = std::sin(t);
        const double n = std::sqrt((ry * c) * (ry * c) + (rx * sn) * (rx * sn));
        const double rr = n > 0 ? rx * ry / n : 0.0;
        return QPointF(cx + rr * c, cy - rr * sn);
    };
    const QPointF ps = ellipsenpunkt(ws), pe = ellipsenpunkt(we);
    const QPoint mitte(int32_t(runden(cx)), int32_t(runden(cy)));
    const QPoint psr(int32_t(runden(ps.x())), int32_t(runden(ps.y())));
    const QPoint per(int32_t(runden(pe.x())), int32_t(runden(pe.y())));

    // Which pixels of the ellipse belong to the filled figure.
    auto imbereich = [&](int32_t x, int32_t y) {
        // Start and end rays of the same direction count as a full turn, not as an empty figure.
        if (art == Bogenart::ellipse || ws == we)
            return true;
        // The centre pixel is named separately because its direction from the centre says nothing
        // about whether it belongs to the sector.
        if (art == Bogenart::ausschnitt)
            return QPoint(x, y) == mitte || rasterung::winkelimbogen(rasterung::winkel(cx, cy, x, y), ws, we);
        // chord: on the arc's side of the line from the start to the end point
        const double kreuz = (pe.x() - ps.x()) * (y - ps.y()) - (pe.y() - ps.y()) * (x - ps.x());
        // With the start 10 to the right of the centre and the end 10 to the left, the cross
        // product is -20 times the height below the centre. It is not negative for the upper half,
        // where the arc runs; pixels on the chord count as inside.
        return kreuz >= 0;
    };
    auto aufbogen = [&](int32_t x, int32_t y) {
        return ganz || rasterung::winkelimbogen(rasterung::winkel(cx, cy, x, y), ws, we);
    };
    // The brush's pixels xl..xr of row y that belong to the figure.
    auto fuellspanne = [&](int32_t y, int32_t xl, int32_t xr, int32_t xvon, int32_t xbis) {
        // A full ellipse takes each row as one span. The other figures test pixel by pixel, so
        // their loop is first limited to the visible columns.
        if (art == Bogenart::ellipse) {
            abdeckungspanne(y, xl, xr, 1);
        } else {
            for (int32_t x = std::max(xl, xvon); x <= std::min(xr, xbis); ++x)
                if (imbereich(x, y))
                    abdeckungpixel(x, y, 1);
        }
    };

    const Pixelrechteck figurbox{begrenzt(int64_t(L) - w - 1), begrenzt(int64_t(T) - w - 1),
                                 begrenzt(int64_t(R) + w + 2), begrenzt(int64_t(B) + w + 2)};
    const bool direkt = stiftda && w > 1 && direktmoeglich();
    if (!figurbeginnen(figurbox, direkt, fuellt))
        return;
    // Only the rows and columns inside the coverage box are visited.
    const int32_t von = std::max(T, abdeckungbox_.oben);
    const int32_t bis = std::min(B, abdeckungbox_.unten - 1);
    const int32_t xvon = abdeckungbox_.links, xbis = abdeckungbox_.rechts - 1;
    std::vector<rasterung::Ellipsenzeile> zeilen;
    rasterung::ellipsenzeilen(L, T, R, B, von, bis, zeilen);

    // Without a pen, or under a wide one, the brush covers the whole width of each row, border
    // pixels included; a wide stroke is laid over them afterwards.
    if (!stiftda || w > 1) {
        if (fuellt) {
            for (int32_t y = von; y <= bis; ++y) {
                const rasterung::Ellipsenzeile &z = zeilen[size_t(y - von)];
                fuellspanne(y, z.xl, z.xr, xvon, xbis);
            }
        }
        if (stiftda) {
            QRectF rahmen(L + 0.5, T + 0.5, R - L, B - T);
            // The inside frame moves the centre of the stroke inwards by half the pen's width, so
            // that its outer edge meets the box. Otherwise the stroke is centred on the border
            // pixels.
            if (s.stil == Stiftstil::innenrahmen)
                rahmen = QRectF(box.links + w / 2.0, box.oben + w / 2.0, double(box.breite()) - w,
                                double(box.hoehe()) - w);
            QPainterPath pfad;
            if (art == Bogenart::ellipse) {
                pfad.addEllipse(rahmen);
            } else {
                // Qt's arc angles are parametric, the platform's rays geometric.
                auto parameter = [&](double t) {
                    // Converts a ray's angle into Qt's arc parameter. With the radii 10 and 5, a
                    // ray at 45 degrees becomes about 63.4 degrees; for a circle both are equal.
                    return std::atan2(rx * std::sin(t), ry * std::cos(t)) * 180.0 / std::numbers::pi;
                };
                const double ts = parameter(ws), te = parameter(we);
                // The sweep has to be positive. From 170 to -170 degrees the difference is -340,
                // which becomes 20; equal angles give 0 and become a full turn of 360.
                double bogen = std::fmod(te - ts, 360.0);
                if (bogen <= 0)
                    bogen += 360.0;
                if (art == Bogenart::ausschnitt) {
                    pfad.moveTo(rahmen.center());
                    pfad.arcTo(rahmen, ts, bogen);
                    pfad.closeSubpath();
                } else {
                    // Moves to the start of the arc first, since arcTo would otherwise draw a line
                    // there from the path's current position.
                    pfad.arcMoveTo(rahmen, ts);
                    pfad.arcTo(rahmen, ts, bogen);
                    if (art == Bogenart::abschnitt)
                        pfad.closeSubpath();
                }
            }
            umrissauftragen(pfad, w, direkt, fuellt);
            return;
        }
    } else {
        // Thin pen: the outline is the ellipse's own border pixels.
        for (int32_t y = von; y <= bis; ++y) {
            const rasterung::Ellipsenzeile &z = zeilen[size_t(y - von)];
            // The border is the left part up to the pixel before innenl and the right part from
            // the pixel after innenr. In rows without an inside the two may meet or overlap, which
            // merely stores the same code again.
            for (int32_t x = std::max(z.xl, xvon); x <= std::min(z.innenl - 1, xbis); ++x)
                if (aufbogen(x, y))
                    abdeckungpixel(x, y, 2);
            for (int32_t x = std::max(std::max(z.innenr + 1, z.xl), xvon); x <= std::min(z.xr, xbis); ++x)
                if (aufbogen(x, y))
                    abdeckungpixel(x, y, 2);
            // Only the inside goes to the brush here. The check skips rows that consist of border
            // alone.
            if (fuellt && z.innenl <= z.innenr)
                fuellspanne(y, z.innenl, z.innenr, xvon, xbis);
        }
        // The straight edges come after the curve and the fill, so their pen code replaces brush
        // pixels. The end pixel is set because no further edge starts there.
        if (art == Bogenart::ausschnitt) {
            abdeckungstrich(mitte.x(), mitte.y(), psr.x(), psr.y(), true);
            abdeckungstrich(mitte.x(), mitte.y(), per.x(), per.y(), true);
        } else if (art == Bogenart::abschnitt) {
            abdeckungstrich(psr.x(), psr.y(), per.x(), per.y(), true);
        }
    }
    abdeckunganwenden(s.modus, s.modus);
}

// --- text, pixels, copies ---------------------------------------------------

namespace {
// Without a region the painter's own limit to the image is enough. With one, the intersection cuts
// off parts that lie outside the image.
void clipfuermaler(QPainter &maler, const QRegion *region, const QSize &groesse)
{
    if (region)
        maler.setClipRegion(region->intersected(QRect(QPoint(0, 0), groesse)));
}
} // namespace

void Leinwandbild::textzeichnen(int32_t x, int32_t y, const QString &text)
{
    if (!clipbereit())
        return;
    QPainter maler(bild_);
    // The clip has to be on the painter before the text is drawn; this route doesn't use the
    // cached mask.
    clipfuermaler(maler, clipqregion(), groesse());
    textmitmalerzeichnen(maler, x, y, text);
}

void Leinwandbild::pixelschreiben(int32_t x, int32_t y, uint32_t farbe)
{
    if (!bild_ || bild_->isNull())
        return;
    // imclip reads the cached box and mask, so they are refreshed first. Its answer also keeps x
    // and y within the bounds that Ziel doesn't check.
    clipvorbereiten();
    if (!imclip(x, y))
        return;
    Ziel z = zielholen();
    z.schreiben(x, y, farbeinqrgb(farbe));
}

uint32_t Leinwandbild::pixelholen(int32_t x, int32_t y)
{
    if (!bild_ || bild_->isNull())
        return 0xFFFFFFFFu;
    clipvorbereiten();
    // A pixel outside the clip can't be read, even if it lies inside the image.
    if (!imclip(x, y))
        return 0xFFFFFFFFu;
    const Ziel z = zielholen();
    return qrgbinfarbe(z.lesen(x, y));
}

void Leinwandbild::bildkopierenzeichnen(const Pixelrechteck &ziel, const QImage &quelle, const Pixelrechteck &q,
                                        Rasterop op, std::optional<uint32_t> transparentfarbe)
{
    if (!bild_ || bild_->isNull())
        return;
    clipvorbereiten();
    // The visible part of the target. The source positions are still computed from the full target
    // rectangle, so clipping doesn't change the scaling.
    const Pixelrechteck box{std::max(ziel.links, clipbox_.links), std::max(ziel.oben, clipbox_.oben),
                            std::min(ziel.rechts, clipbox_.rechts), std::min(ziel.unten, clipbox_.unten)};
    if (box.leer())
        return;
    // Blending applies to a plain copy alone. With a transparent colour or another raster
    // operation the alpha of the source is ignored and the loops below run.
    if (op == Rasterop::quellkopie && !transparentfarbe && quelle.hasAlphaChannel()) {
        // Pictures with an alpha channel are blended.
        QPainter maler(bild_);
        clipfuermaler(maler, clipqregion(), groesse());
        maler.setRenderHint(QPainter::SmoothPixmapTransform, false);
        maler.drawImage(QRectF(ziel.links, ziel.oben, ziel.breite(), ziel.hoehe()), quelle,
                        QRectF(q.links, q.oben, q.breite(), q.hoehe()));
        return;
    }
    const QImage quelle32 = pixelartvon(quelle.format()) == Pixelart::b32
                                ? quelle
                                : quelle.convertToFormat(QImage::Format_RGB32);
    // Taken after quelle32 was made. If the source is this very image or shares its data, quelle32
    // holds a reference, so bits() gives the target its own buffer and the loops read the old
    // pixels even where both areas overlap.
    Ziel z = zielholen();
    const int64_t zb = ziel.breite(), zh = ziel.hoehe(), qb = q.breite(), qh = q.hoehe();
    // Nearest source column of every target column in the box.
    std::vector<int32_t> spalten(size_t(box.breite()));
    for (int32_t x = box.links; x < box.rechts; ++x) {
        // Takes the source column under the middle of the target pixel. Scaling 2 columns to 4
        // turns the offsets 0 to 3 into 2/8, 6/8, 10/8 and 14/8, so 0, 0, 1, 1. The 128-bit
        // product can't overflow, and a visible box means that zb isn't zero.
        const int64_t sx = q.links + int64_t((__int128(2) * (int64_t(x) - ziel.links) + 1) * qb / (2 * zb));
        // -1 marks columns outside the source; their target pixels stay as they are.
        spalten[size_t(x - box.links)] = (sx < 0 || sx >= quelle32.width()) ? -1 : int32_t(sx);
    }
    const uint32_t transparent = transparentfarbe ? farbeinqrgb(*transparentfarbe) : 0;
    const bool gleich = zb == qb && zh == qh;
    for (int32_t y = box.oben; y < box.unten; ++y) {
        const int64_t sy = q.oben + int64_t((__int128(2) * (int64_t(y) - ziel.oben) + 1) * qh / (2 * zh));
        if (sy < 0 || sy >= quelle32.height())
            continue;
        const uint32_t *szeile = reinterpret_cast<const uint32_t *>(quelle32.constScanLine(int(sy)));
        // Without scaling the source columns follow one another, so a valid first and last entry
        // prove the whole row valid and it can be copied as one piece. The alpha is set again
        // because the source's top byte may hold anything.
        if (gleich && op == Rasterop::quellkopie && !transparentfarbe && !clipmaskeaktiv_ && z.art == Pixelart::b32 &&
            spalten.front() >= 0 && spalten.back() >= 0) {
            uint32_t *zz = reinterpret_cast<uint32_t *>(z.bits + y * z.bpl) + box.links;
            const uint32_t *sz = szeile + spalten.front();
            for (int32_t i = 0; i < box.breite(); ++i)
                zz[i] = 0xFF000000u | sz[i];
            continue;
        }
        for (int32_t x = box.links; x < box.rechts; ++x) {
            const int32_t sx = spalten[size_t(x - box.links)];
            if (sx < 0)
                continue;
            if (clipmaskeaktiv_ && !imclip(x, y))
                continue;
            // The alpha is dropped before the comparison, so the transparent colour is found
            // whatever the source's top byte holds.
            const uint32_t s = szeile[sx] & 0xFFFFFFu;
            if (transparentfarbe && s == transparent)
                continue;
            if (op == Rasterop::quellkopie)
                z.schreiben(x, y, s);
            else
                z.schreiben(x, y, rasteropanwenden(op, s, z.lesen(x, y)));
        }
    }
}

void Leinwandbild::parallelogrammzeichnen(QPoint p1, QPoint p2, QPoint p3, const QImage &quelle,
                                          const Pixelrechteck &q, std::optional<uint32_t> transparentfarbe)
{
    if (!clipbereit())
        return;
    // No value means that there is nothing to draw. Otherwise it brings the picture, its corner
    // and the transformation that belong together.
    const std::optional<Parallelogrammteil> teil = parallelogrammteil(p1, p2, p3, quelle, q, transparentfarbe);
    if (!teil)
        return;
    QPainter maler(bild_);
    clipfuermaler(maler, clipqregion(), groesse());
    maler.setRenderHint(QPainter::SmoothPixmapTransform, false);
    maler.setRenderHint(QPainter::Antialiasing, false);
    // Set after the clip: Qt keeps a clip in the coordinates valid when it was set, so the region
    // stays in image pixels while the picture is transformed.
    maler.setTransform(teil->abbildung);
    maler.drawImage(teil->ecke, teil->bild);
}
