/*
 * Plays Windows metafiles onto a canvas and can render one into an image. metafileabspielen has
 * the head parsed by metafilekopflesen, saves the canvas state, walks the records by their stated
 * lengths and hands each one to Spieler::satzspielen, then restores the canvas. Spieler keeps the
 * metafile's own drawing state in logical units, a table of created objects that records address
 * by index, and a stack of saved states. Values are converted to pixels when they are applied or
 * drawn, so a change of window affects what follows. Reading goes through Leser, whose failure
 * flag is checked before read values take effect.
 */
#include "render/metafilespieler.h"

#include <QFontMetrics>
#include <QPoint>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/codepage.h"
#include "platform/leinwand.h"
#include "platform/leinwandbild.h"
#include "platform/runden.h"
#include "render/leinwandstand.h"

namespace {

constexpr uint32_t platzierbarkennung = 0x9AC6CDD7u;
// Bytes of the placeable head as read below: 4 + 2 + 4 * 2 + 2 + 4 + 2 = 22.
constexpr int platzierbarlaenge = 22;
// The standard head likewise: three words, a double word, a word, a double word and a word make 18
// bytes.
constexpr int kopflaenge = 18;
// Deeper SAVEDC nesting is not kept (the records are still played).
constexpr size_t hoechstestapeltiefe = 256;
// Pen widths beyond this many pixels are drawn this wide.
constexpr double hoechstestiftbreite = 10000.0;
// Font heights and widths beyond this many pixels are drawn this large.
constexpr double hoechsteschrift = 10000.0;

// Record functions played.
enum Satz : uint16_t {
    satzende = 0x0000,
    hintergrundmodussetzen = 0x0102,
    abbildungsmodussetzen = 0x0103,
    mischmodussetzen = 0x0104,
    fuellmodussetzen = 0x0106,
    zustandsichern = 0x001E,
    zustandholen = 0x0127,
    textausrichtungsetzen = 0x012E,
    objektwaehlen = 0x012D,
    objektloeschen = 0x01F0,
    hintergrundfarbesetzen = 0x0201,
    textfarbesetzen = 0x0209,
    fensterursprungsetzen = 0x020B,
    fenstergroessesetzen = 0x020C,
    fensterursprungverschieben = 0x020F,
    liniezu = 0x0213,
    bewegezu = 0x0214,
    clipausschliessen = 0x0415,
    clipschneiden = 0x0416,
    ellipse = 0x0418,
    rechteck = 0x041B,
    textausgabe = 0x0521,
    vieleck = 0x0324,
    linienzug = 0x0325,
    vielecke = 0x0538,
    rundrechteck = 0x061C,
    bogen = 0x0817,
    kreisausschnitt = 0x081A,
    kreisabschnitt = 0x0830,
    texterweitert = 0x0A32,
    stifterzeugen = 0x02FA,
    schrifterzeugen = 0x02FB,
    pinselerzeugen = 0x02FC,
};

// Records that take a slot of the object table whether they are played or
// not: palette, brushes, pens, fonts, regions and bitmaps.
bool erzeugtobjekt(uint16_t funktion)
{
    switch (funktion) {
    case 0x00F7: case 0x00F8: case 0x01F9: case 0x02FA: case 0x02FB: case 0x02FC:
    case 0x06FF: case 0x0142: case 0x02FD: case 0x06FE: return true;
    default: return false;
    }
}

// Reads little-endian values from a byte range; every read beyond its end
// fails and leaves ok false.
class Leser
{
public:
    Leser(const uchar *daten, size_t laenge) : daten_(daten), laenge_(laenge) {}
    bool ok() const { return ok_; }
    // Reports 0 after a failure, so size checks against it also refuse a reader that has already
    // run out.
    size_t rest() const { return ok_ ? laenge_ - pos_ : 0; }
    // A failed read yields 0, which looks like a real value; callers have to ask ok() before they
    // use it. The bytes D7 CD give 0xCDD7.
    uint16_t u16()
    {
        const uchar *p = nehmen(2);
        return p ? uint16_t(p[0] | (p[1] << 8)) : 0;
    }
    int16_t i16() { return int16_t(u16()); }
    uint32_t u32()
    {
        const uchar *p = nehmen(4);
        return p ? uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24) : 0;
    }
    uint8_t u8()
    {
        const uchar *p = nehmen(1);
        return p ? p[0] : 0;
    }
    // Hands out a pointer into the caller's data, not a copy, so that data must outlive its use. A
    // failure is permanent: later reads fail too, which lets callers read several values and check
    // once.
    const uchar *nehmen(size_t n)
    {
        // Comparing with the remaining length cannot overflow, because pos_ stays at or below
        // laenge_; pos_ + n could wrap for a huge n.
        if (!ok_ || n > laenge_ - pos_) {
            ok_ = false;
            return nullptr;
        }
        const uchar *p = daten_ + pos_;
        pos_ += n;
        return p;
    }

private:
    const uchar *daten_;
    size_t laenge_;
    size_t pos_ = 0;
    bool ok_ = true;
};

// Pen as the record gives it, with the width in logical units; stiftanwenden scales it, so the
// same pen changes its pixel width with the window.
struct Metastift
{
    uint16_t stil = 0;
    int16_t breite = 0;
    uint32_t farbe = 0;
};
// schraffur counts only for stil 2; the default is a white brush.
struct Metapinsel
{
    uint16_t stil = 0;
    uint32_t farbe = 0xFFFFFF;
    uint16_t schraffur = 0;
};
// Height and width are logical units, neigung is in tenths of a degree. The default name stays
// when a font record brings no face name.
struct Metaschrift
{
    int16_t hoehe = 0, breite = 0, neigung = 0, gewicht = 0;
    bool kursiv = false, unterstrichen = false, durchgestrichen = false;
    QString name = QStringLiteral("Arial");
};
// frei marks an empty slot. sonstiges marks a slot that is taken but has no effect when selected,
// as for regions, bitmaps or damaged records.
struct Metaobjekt
{
    enum class Art : uint8_t { frei, stift, pinsel, schrift, sonstiges } art = Art::frei;
    Metastift stift;
    Metapinsel pinsel;
    Metaschrift schrift;
};

// The drawing state SAVEDC keeps.
struct Dczustand
{
    // The window extents are divisors in sx() and sy(). They start at 1, and the places that
    // change them turn zero away; keep it so.
    double fensterx = 0, fenstery = 0, fensterbreite = 1, fensterhoehe = 1;
    Metastift stift;
    Metapinsel pinsel;
    Metaschrift schrift;
    uint32_t textfarbe = 0;
    uint32_t hintergrundfarbe = 0xFFFFFF;
    Hintergrundmodus hintergrundmodus = Hintergrundmodus::deckend;
    Fuellmodus fuellmodus = Fuellmodus::alternierend;
    Stiftmodus mischmodus = Stiftmodus::kopieren;
    uint16_t textausrichtung = 0;
    // The current position is kept in logical units and goes through the window in force when it
    // is used.
    double posx = 0, posy = 0;
    // Empty means that the canvas has no clip region, which is different from a region of no area.
    std::optional<Leinwandregion> clip;
};

// COLORREF: red in the low byte like our colours; the top byte (palette
// flags) is dropped, so no metafile colour is taken for a system colour.
uint32_t farbe(uint32_t colorref)
{
    return colorref & 0xFFFFFFu;
}

// Modes count from 1, so mode 13 reads index 12, plain copying; a number outside 1 to 16 is
// treated as copying too.
Stiftmodus mischmodusvon(uint16_t r2)
{
    static const Stiftmodus tabelle[16] = {
        Stiftmodus::schwarz,        Stiftmodus::nichtoder,     Stiftmodus::undnichtstift,  Stiftmodus::nichtkopieren,
        Stiftmodus::undstiftnicht,  Stiftmodus::nicht,         Stiftmodus::xoder,          Stiftmodus::nichtund,
        Stiftmodus::und,            Stiftmodus::nichtxoder,    Stiftmodus::nichts,         Stiftmodus::odernichtstift,
        Stiftmodus::kopieren,       Stiftmodus::oderstiftnicht, Stiftmodus::oder,          Stiftmodus::weiss,
    };
    return r2 >= 1 && r2 <= 16 ? tabelle[r2 - 1] : Stiftmodus::kopieren;
}

class Spieler
{
public:
    // The object table gets its size from the head and does not grow later. The window starts as
    // the placeable box if that has an area, and the default state is pushed to the canvas, which
    // still carries the caller's settings.
    Spieler(Leinwand &leinwand, const Pixelrechteck &ziel, const Metafilekopf &kopf)
        : l_(leinwand), ziel_(ziel), objekte_(kopf.objektanzahl)
    {
        if (kopf.platzierbar && kopf.rechts != kopf.links && kopf.unten != kopf.oben) {
            z_.fensterx = kopf.links;
            z_.fenstery = kopf.oben;
            z_.fensterbreite = double(kopf.rechts) - kopf.links;
            z_.fensterhoehe = double(kopf.unten) - kopf.oben;
        }
        stiftanwenden();
        pinselanwenden();
        l_.textfarbesetzen(z_.textfarbe);
        l_.hintergrundfarbesetzen(z_.hintergrundfarbe);
        l_.hintergrundmodussetzen(z_.hintergrundmodus);
        l_.fuellmodussetzen(z_.fuellmodus);
        // The caller's clip becomes part of the initial state, so restoring a saved state returns
        // to it and not to an unclipped canvas.
        z_.clip = l_.clipregion();
    }

    void satzspielen(uint16_t funktion, Leser &r);

private:
    // Pixels per logical unit. A negative extent makes the factor negative and mirrors the
    // picture, so sizes derived from it need their absolute value.
    double sx() const { return ziel_.breite() / z_.fensterbreite; }
    double sy() const { return ziel_.hoehe() / z_.fensterhoehe; }
    // With a target of width 200 starting at 10 and a window of width 1000 starting at 100, x =
    // 600 lands at 10 + 500 * 0.2 = 110.
    double gx(double x) const { return ziel_.links + (x - z_.fensterx) * sx(); }
    double gy(double y) const { return ziel_.oben + (y - z_.fenstery) * sy(); }
    QPoint punkt(double x, double y) const { return QPoint(pixelrunden(gx(x)), pixelrunden(gy(y))); }

    // Depends on the pen, the mix mode and the horizontal scale, so it must run again whenever one
    // of them changes. A width of 20 at scale 0.2 gives 4 pixels; thinner results are raised to 1.
    void stiftanwenden()
    {
        const Metastift &s = z_.stift;
        // Limited before the conversion to int32_t, which a very small window extent could
        // otherwise overflow.
        const double breite = std::min(std::abs(s.breite * sx()), hoechstestiftbreite);
        // The style sits in the low four bits; values above 6 are drawn solid. The cast relies on
        // Stiftstil numbering its styles as the metafile does.
        const uint16_t stil = s.stil & 0x0F;
        l_.stiftsetzen(Stift{farbe(s.farbe), std::max<int32_t>(1, int32_t(runden(breite))),
                             stil <= 6 ? Stiftstil(stil) : Stiftstil::durchgezogen, z_.mischmodus});
    }
    // Hatches 0 to 5 are mapped by adding to waagerecht, so those six values of Pinselstil must
    // stay consecutive and in the metafile's order. Other styles become a solid brush.
    void pinselanwenden()
    {
        const Metapinsel &p = z_.pinsel;
        Pinsel pinsel;
        pinsel.farbe = farbe(p.farbe);
        if (p.stil == 1)
            pinsel.stil = Pinselstil::leer;
        else if (p.stil == 2 && p.schraffur <= 5)
            pinsel.stil = Pinselstil(uint8_t(Pinselstil::waagerecht) + p.schraffur);
        else
            pinsel.stil = Pinselstil::voll;
        l_.pinselsetzen(pinsel);
        l_.hintergrundfarbesetzen(z_.hintergrundfarbe);
        l_.hintergrundmodussetzen(z_.hintergrundmodus);
    }
    // Called when text is drawn and not when a font is selected, so the height follows the window
    // in force at that moment.
    void schriftanwenden()
    {
        const Metaschrift &m = z_.schrift;
        Leinwandschrift s;
        s.name = m.name;
        // The sign of hoehe is kept, since it tells character height from cell height; the
        // absolute scale stops a mirrored window from turning it over.
        s.hoehe = pixelrunden(std::clamp(m.hoehe * std::abs(sy()), -hoechsteschrift, hoechsteschrift));
        s.breite = pixelrunden(std::min(std::abs(m.breite * sx()), hoechsteschrift));
        s.neigung = m.neigung;
        s.ausrichtung = m.neigung;
        s.gewicht = m.gewicht;
        s.kursiv = m.kursiv;
        s.unterstrichen = m.unterstrichen;
        s.durchgestrichen = m.durchgestrichen;
        l_.schriftsetzen(s);
    }
    // Brings the canvas in line with z_ after a restore. Background colour and mode go along with
    // the brush; the font is left to textzeichnen.
    void allesanwenden()
    {
        stiftanwenden();
        pinselanwenden();
        l_.textfarbesetzen(z_.textfarbe);
        l_.fuellmodussetzen(z_.fuellmodus);
        if (z_.clip)
            l_.clipregionsetzen(*z_.clip);
        else if (l_.clipvorhanden())
            l_.clipentfernen();
    }

    // The rectangle of four logical values (left, top, right, bottom) in
    // pixels, ordered.
    Pixelrechteck box(double links, double oben, double rechts, double unten) const
    {
        const QPoint a = punkt(links, oben), b = punkt(rechts, unten);
        return Pixelrechteck{std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()),
                             std::max(a.y(), b.y())};
    }
    // n points (x, y pairs of i16) read into the list; false when they do
    // not fit the record.
    bool punktelesen(Leser &r, size_t n, std::vector<QPoint> &punkte)
    {
        // Four bytes per point are checked before memory is reserved, so a false count in a
        // damaged record cannot cause a huge allocation.
        if (n * 4 > r.rest())
            return false;
        punkte.reserve(punkte.size() + n);
        for (size_t i = 0; i < n; ++i) {
            const int16_t x = r.i16();
            const int16_t y = r.i16();
            punkte.push_back(punkt(x, y));
        }
        return r.ok();
    }
    // Takes the lowest free slot, because records refer to objects by that index. With slots 0 to
    // 2 taken and 1 deleted, the next object becomes 1.
    void objektanlegen(const Metaobjekt &o)
    {
        for (Metaobjekt &platz : objekte_)
            if (platz.art == Metaobjekt::Art::frei) {
                platz = o;
                return;
            }
        // A full table: the object is dropped, as the platform does.
    }
    void textzeichnen(double x, double y, const QByteArray &bytes);

    Leinwand &l_;
    Pixelrechteck ziel_;
    std::vector<Metaobjekt> objekte_;
    Dczustand z_;
    std::vector<Dczustand> stapel_;
};

// Draws at a reference point given in logical units. The alignment is worked out in pixels as an
// offset of the text's corner, turned with the text, and then added to the converted point.
void Spieler::textzeichnen(double x, double y, const QByteArray &bytes)
{
    const QString text = cp1252zutext(bytes);
    if (text.isEmpty())
        return;
    // The font has to be on the canvas before the text is measured below.
    schriftanwenden();
    l_.textfarbesetzen(z_.textfarbe);
    l_.hintergrundfarbesetzen(z_.hintergrundfarbe);
    l_.hintergrundmodussetzen(z_.hintergrundmodus);
    const uint16_t a = z_.textausrichtung;
    if (a & 0x0001) { // TA_UPDATECP: the text starts at the current position
        x = z_.posx;
        y = z_.posy;
    }
    const QSize groesse = l_.textgroesse(text);
    double ox = 0, oy = 0;
    // Centred is stored as both bits, and one of them alone means right-aligned, so the pair is
    // tested first. The vertical bits below follow the same pattern, with baseline as the pair.
    if ((a & 0x0006) == 0x0006)
        ox = -groesse.width() / 2.0;
    else if (a & 0x0002)
        ox = -groesse.width();
    if ((a & 0x0018) == 0x0018)
        oy = -QFontMetrics(schriftinqfont(l_.schrift())).ascent();
    else if (a & 0x0008)
        oy = -groesse.height();
    const double winkel = z_.schrift.neigung / 10.0 * M_PI / 180.0;
    const double c = std::cos(winkel), s = std::sin(winkel);
    // The canvas's y axis points down, hence the signs. At 900 tenths of a degree, c is 0 and s is
    // 1: right-aligned text 50 pixels wide has ox = -50 and starts 50 pixels below the point,
    // running up to it.
    const double px = gx(x) + ox * c + oy * s;
    const double py = gy(y) - ox * s + oy * c;
    l_.textausgeben(pixelrunden(px), pixelrunden(py), text);
    // posx is logical, so the pixel width is converted back: 40 pixels at scale 0.2 move it by
    // 200.
    if (a & 0x0001)
        z_.posx += groesse.width() / sx();
}

// Plays one record; r covers its parameters without the record head. Parameters mostly lie in
// reverse order of the drawing call, so y is read before x and bottom before left. Several reads
// in one declaration are fine, as declarators are evaluated from left to right; as arguments of
// one call their order would not be fixed.
void Spieler::satzspielen(uint16_t funktion, Leser &r)
{
    // Creating records are handled first, as they take a slot even if their kind is not drawn
    // here; skipping one would shift the indices of later objects.
    if (erzeugtobjekt(funktion)) {
        Metaobjekt o;
        o.art = Metaobjekt::Art::sonstiges;
        if (funktion == stifterzeugen) {
            o.art = Metaobjekt::Art::stift;
            o.stift.stil = r.u16();
            o.stift.breite = r.i16();
            r.i16(); // the unused y of the width
            o.stift.farbe = r.u32();
        } else if (funktion == pinselerzeugen) {
            o.art = Metaobjekt::Art::pinsel;
            o.pinsel.stil = r.u16();
            o.pinsel.farbe = r.u32();
            o.pinsel.schraffur = r.u16();
        } else if (funktion == schrifterzeugen) {
            o.art = Metaobjekt::Art::schrift;
            Metaschrift &f = o.schrift;
            f.hoehe = r.i16();
            f.breite = r.i16();
            f.neigung = r.i16();
            r.i16(); // orientation: follows the escapement
            f.gewicht = r.i16();
            f.kursiv = r.u8() != 0;
            f.unterstrichen = r.u8() != 0;
            f.durchgestrichen = r.u8() != 0;
            r.nehmen(5); // charset, precisions, quality, pitch and family
            // The face name: up to 32 bytes, ended by a zero or the record.
            const size_t n = std::min<size_t>(r.rest(), 32);
            const uchar *p = r.nehmen(n);
            if (p) {
                const QByteArray name(reinterpret_cast<const char *>(p), qsizetype(n));
                // A name that fills its field has no terminating zero; then the bytes read are
                // used as they are.
                const qsizetype ende = name.indexOf('\0');
                const QString text = cp1252zutext(ende >= 0 ? name.left(ende) : name);
                if (!text.isEmpty())
                    f.name = text;
            }
        }
        // A damaged object still takes its slot, so later indices stay right.
        if (!r.ok())
            o.art = Metaobjekt::Art::sonstiges;
        objektanlegen(o);
        return;
    }

    switch (funktion) {
    // Copies the object into the state, so deleting it from the table afterwards does not disturb
    // the current pen, brush or font.
    case objektwaehlen: {
        const uint16_t i = r.u16();
        if (!r.ok() || i >= objekte_.size())
            return;
        const Metaobjekt &o = objekte_[i];
        if (o.art == Metaobjekt::Art::stift) {
            z_.stift = o.stift;
            stiftanwenden();
        } else if (o.art == Metaobjekt::Art::pinsel) {
            z_.pinsel = o.pinsel;
            pinselanwenden();
        } else if (o.art == Metaobjekt::Art::schrift) {
            z_.schrift = o.schrift;
        }
        return;
    }
    // Resets the slot to frei, which makes it the next candidate for objektanlegen if no lower one
    // is free.
    case objektloeschen: {
        const uint16_t i = r.u16();
        if (r.ok() && i < objekte_.size())
            objekte_[i] = Metaobjekt{};
        return;
    }
    case zustandsichern:
        if (stapel_.size() < hoechstestapeltiefe)
            stapel_.push_back(z_);
        return;
    case zustandholen: {
        const int16_t n = r.i16();
        if (!r.ok() || stapel_.empty())
            return;
        // Negative: that many levels back; positive: that level from the bottom.
        const int64_t ebene = n < 0 ? int64_t(stapel_.size()) + n : int64_t(n) - 1;
        // With three saved states, -1 gives index 2 and 1 gives index 0. An n of 0 gives -1 and is
        // ignored, like a level that does not exist.
        if (ebene < 0 || ebene >= int64_t(stapel_.size()))
            return;
        z_ = stapel_[size_t(ebene)];
        // The restored level and those above it are dropped, so a saved state can be restored
        // once.
        stapel_.resize(size_t(ebene));
        allesanwenden();
        return;
    }
    // The origin moves later points but not the scale, so pen and brush need no update.
    case fensterursprungsetzen: {
        const int16_t y = r.i16(), x = r.i16();
        if (r.ok()) {
            z_.fensterx = x;
            z_.fenstery = y;
        }
        return;
    }
    case fensterursprungverschieben: {
        const int16_t y = r.i16(), x = r.i16();
        if (r.ok()) {
            z_.fensterx += x;
            z_.fenstery += y;
        }
        return;
    }
    case fenstergroessesetzen: {
        const int16_t h = r.i16(), b = r.i16();
        // A zero extent is ignored, because sx() and sy() divide by it. The pen is applied again
        // because its pixel width depends on the new scale.
        if (r.ok() && b != 0 && h != 0) {
            z_.fensterbreite = b;
            z_.fensterhoehe = h;
            stiftanwenden();
        }
        return;
    }
    case abbildungsmodussetzen: return; // every frame maps onto the target rectangle
    case hintergrundmodussetzen: {
        const uint16_t m = r.u16();
        if (r.ok()) {
            z_.hintergrundmodus = m == 1 ? Hintergrundmodus::transparent : Hintergrundmodus::deckend;
            l_.hintergrundmodussetzen(z_.hintergrundmodus);
        }
        return;
    }
    case hintergrundfarbesetzen: {
        const uint32_t f = r.u32();
        if (r.ok()) {
            z_.hintergrundfarbe = farbe(f);
            l_.hintergrundfarbesetzen(z_.hintergrundfarbe);
        }
        return;
    }
    // Kept in the state alone; textzeichnen sets the colour on the canvas before it writes.
    case textfarbesetzen: {
        const uint32_t f = r.u32();
        if (r.ok())
            z_.textfarbe = farbe(f);
        return;
    }
    case textausrichtungsetzen: {
        const uint16_t a = r.u16();
        if (r.ok())
            z_.textausrichtung = a;
        return;
    }
    case fuellmodussetzen: {
        const uint16_t m = r.u16();
        if (r.ok()) {
            z_.fuellmodus = m == 2 ? Fuellmodus::umlaufend : Fuellmodus::alternierend;
            l_.fuellmodussetzen(z_.fuellmodus);
        }
        return;
    }
    case mischmodussetzen: {
        const uint16_t m = r.u16();
        if (r.ok()) {
            z_.mischmodus = mischmodusvon(m);
            stiftanwenden();
        }
        return;
    }
    case bewegezu:
    case liniezu: {
        const int16_t y = r.i16(), x = r.i16();
        if (!r.ok())
            return;
        // The start is converted anew from the logical position, since the window may have changed
        // after the last move. A mere move does not touch the canvas.
        if (funktion == liniezu) {
            const QPoint a = punkt(z_.posx, z_.posy);
            l_.bewegezu(a.x(), a.y());
            const QPoint b = punkt(x, y);
            l_.liniezu(b.x(), b.y());
        }
        z_.posx = x;
        z_.posy = y;
        return;
    }
    case clipschneiden:
    case clipausschliessen: {
        const int16_t u = r.i16(), re = r.i16(), o = r.i16(), li = r.i16();
        if (!r.ok())
            return;
        const Pixelrechteck b = box(li, o, re, u);
        const Leinwandregion rechteck = Leinwandregion::rechteck(b.links, b.oben, b.rechts, b.unten);
        if (funktion == clipschneiden) {
            l_.clipschneiden(rechteck);
        } else {
            // Without a clip region there is nothing to subtract from, so the whole canvas serves
            // as the starting region.
            const Leinwandregion bisher =
                l_.clipregion().value_or(Leinwandregion::rechteck(0, 0, l_.breite(), l_.hoehe()));
            l_.clipregionsetzen(Leinwandregion::verknuepfen(bisher, rechteck, Regionverknuepfung::differenz));
        }
        // Read back from the canvas so that a later save and restore carries the combined region.
        z_.clip = l_.clipregion();
        return;
    }
    case rechteck:
    case ellipse:
    case rundrechteck: {
        // The two corner values come before the box and must be read past to reach it. The shape
        // is then drawn with square corners.
        if (funktion == rundrechteck) {
            r.i16();
            r.i16();
        }
        const int16_t u = r.i16(), re = r.i16(), o = r.i16(), li = r.i16();
        if (!r.ok())
            return;
        const Pixelrechteck b = box(li, o, re, u);
        if (funktion == ellipse)
            l_.ellipse(b.links, b.oben, b.rechts, b.unten);
        else
            l_.rechteck(b.links, b.oben, b.rechts, b.unten);
        return;
    }
    case bogen:
    case kreisausschnitt:
    case kreisabschnitt: {
        // The end point comes first, then the start point, then the box. sx_ and sy_ are the start
        // point here, not the scale factors.
        const int16_t ey = r.i16(), ex = r.i16(), sy_ = r.i16(), sx_ = r.i16();
        const int16_t u = r.i16(), re = r.i16(), o = r.i16(), li = r.i16();
        if (!r.ok())
            return;
        const Pixelrechteck b = box(li, o, re, u);
        const QPoint s = punkt(sx_, sy_), e = punkt(ex, ey);
        if (funktion == bogen)
            l_.bogen(b.links, b.oben, b.rechts, b.unten, s.x(), s.y(), e.x(), e.y());
        else if (funktion == kreisausschnitt)
            l_.kreisausschnitt(b.links, b.oben, b.rechts, b.unten, s.x(), s.y(), e.x(), e.y());
        else
            l_.kreisabschnitt(b.links, b.oben, b.rechts, b.unten, s.x(), s.y(), e.x(), e.y());
        return;
    }
    case vieleck:
    case linienzug: {
        // Read as signed, so counts from 32768 up appear negative and are dropped together with 0.
        const int16_t n = r.i16();
        std::vector<QPoint> punkte;
        if (!r.ok() || n <= 0 || !punktelesen(r, size_t(n), punkte))
            return;
        if (funktion == vieleck)
            l_.vieleck(punkte);
        else
            l_.linienzug(punkte);
        return;
    }
    case vielecke: {
        const uint16_t anzahl = r.u16();
        // The table of counts is checked against the record before it is allocated.
        if (!r.ok() || anzahl == 0 || size_t(anzahl) * 2 > r.rest())
            return;
        std::vector<int32_t> anzahlen(anzahl);
        size_t summe = 0;
        for (auto &a : anzahlen) {
            // The counts of the single polygons come first, followed by the points of all of them
            // in one run: counts 3 and 4 call for 7 points, or 28 bytes.
            a = r.u16();
            summe += size_t(a);
        }
        std::vector<QPoint> punkte;
        if (!r.ok() || !punktelesen(r, summe, punkte))
            return;
        l_.vielecke(punkte, anzahlen);
        return;
    }
    case textausgabe: {
        const int16_t n = r.i16();
        if (!r.ok() || n < 0)
            return;
        // The string is padded to whole words: 5 characters take 6 bytes. The position lies behind
        // the padding, so it must be skipped, while the text itself keeps n bytes.
        const size_t gerade = (size_t(n) + 1) & ~size_t(1);
        const uchar *p = r.nehmen(gerade);
        const int16_t y = r.i16(), x = r.i16();
        if (!r.ok())
            return;
        textzeichnen(x, y, QByteArray(reinterpret_cast<const char *>(p), n));
        return;
    }
    case texterweitert: {
        const int16_t y = r.i16(), x = r.i16(), n = r.i16();
        const uint16_t optionen = r.u16();
        if (!r.ok() || n < 0)
            return;
        Pixelrechteck flaeche;
        // Either flag means that a rectangle lies before the string, so it has to be read even
        // when it is not filled. Unlike the box of other shapes it is stored left, top, right,
        // bottom.
        const bool mitflaeche = (optionen & 0x0006) != 0;
        if (mitflaeche) {
            const int16_t li = r.i16(), o = r.i16(), re = r.i16(), u = r.i16();
            flaeche = box(li, o, re, u);
        }
        const uchar *p = r.nehmen(size_t(n));
        // Covers the rectangle as well as the string, so nothing is painted from an incomplete
        // record. Data after the string stays unread.
        if (!r.ok())
            return;
        if ((optionen & 0x0002) && !flaeche.leer()) { // ETO_OPAQUE: the box in the background colour
            const Pinsel vorher = l_.pinsel();
            Pinsel hinten;
            hinten.farbe = z_.hintergrundfarbe;
            l_.pinselsetzen(hinten);
            l_.rechteckfuellen(flaeche.links, flaeche.oben, flaeche.rechts, flaeche.unten);
            // The metafile's brush goes back at once, since later shapes rely on the canvas still
            // holding it.
            l_.pinselsetzen(vorher);
        }
        textzeichnen(x, y, QByteArray(reinterpret_cast<const char *>(p), n));
        return;
    }
    default:
        return; // not played: skipped
    }
}

} // namespace

// Accepts both forms, with or without the placeable head, and returns nothing for data that is too
// short or has another head. In the result satzanfang points at the first record: 22 + 18 = 40 for
// a placeable file.
std::optional<Metafilekopf> metafilekopflesen(const QByteArray &daten)
{
    Leser r(reinterpret_cast<const uchar *>(daten.constData()), size_t(daten.size()));
    Metafilekopf kopf;
    if (r.u32() == platzierbarkennung) {
        kopf.platzierbar = true;
        r.u16(); // handle, always 0
        kopf.links = r.i16();
        kopf.oben = r.i16();
        kopf.rechts = r.i16();
        kopf.unten = r.i16();
        kopf.einheitenjezoll = r.u16();
        r.u32(); // reserved
        r.u16(); // checksum (not checked, as the platform does not)
        kopf.satzanfang = platzierbarlaenge;
    }
    // A second reader starts where the placeable head ends. Its length is held at 0 when the data
    // is shorter than that, so its reads fail.
    Leser k(reinterpret_cast<const uchar *>(daten.constData()) + kopf.satzanfang,
            size_t(std::max<qsizetype>(daten.size() - kopf.satzanfang, 0)));
    const uint16_t typ = k.u16();
    const uint16_t kopfworte = k.u16();
    k.u16(); // version
    k.u32(); // size in words (the records' own lengths are what count)
    kopf.objektanzahl = k.u16();
    k.u32(); // largest record
    k.u16(); // unused
    // The head states its own size in words, and 9 words are the 18 bytes added below.
    if (!r.ok() || !k.ok() || (typ != 1 && typ != 2) || kopfworte != 9)
        return std::nullopt;
    kopf.satzanfang += kopflaenge;
    return kopf;
}

// Returns false only when the head cannot be read. A damaged record ends the playing early but
// still yields true, with what was drawn until then.
bool metafileabspielen(Leinwand &leinwand, const QByteArray &daten, const Pixelrechteck &ziel)
{
    const std::optional<Metafilekopf> kopf = metafilekopflesen(daten);
    if (!kopf)
        return false;
    // Must be taken before the player is built, whose constructor already changes pen, brush and
    // text settings.
    const Leinwandstand stand(leinwand);
    Spieler spieler(leinwand, ziel, *kopf);
    const auto *bytes = reinterpret_cast<const uchar *>(daten.constData());
    const size_t laenge = size_t(daten.size());
    size_t pos = size_t(kopf->satzanfang);
    // pos never passes laenge, as the head was read in full and each step is checked first, so the
    // unsigned difference cannot wrap. Fewer than 6 bytes cannot hold a record head.
    while (laenge - pos >= 6) {
        Leser satzkopf(bytes + pos, 6);
        // The length counts 16-bit words and includes the head: 5 words are 10 bytes, of which 4
        // are parameters.
        const uint32_t worte = satzkopf.u32();
        const uint16_t funktion = satzkopf.u16();
        // A record shorter than its own head, or one running past the end,
        // leaves nothing to go on from.
        if (worte < 3 || uint64_t(worte) * 2 > laenge - pos)
            break;
        if (funktion == satzende)
            break;
        Leser satz(bytes + pos + 6, size_t(worte) * 2 - 6);
        spieler.satzspielen(funktion, satz);
        // Advances by the stated length, not by what the player read, so skipped or partly read
        // records do not upset the ones after them.
        pos += size_t(worte) * 2;
    }
    stand.zurueckschreiben(leinwand);
    return true;
}

// Renders onto white at 96 pixels per inch, no side above 1000. verhaeltnis is set only for a
// placeable file whose box has an area; otherwise the caller's value stays and the image is 200 by
// 200. Unreadable data gives a plain white image.
QImage metafilebild(const QByteArray &daten, double &verhaeltnis)
{
    double breite = 200, hoehe = 200;
    if (const auto kopf = metafilekopflesen(daten);
        kopf && kopf->platzierbar && kopf->rechts != kopf->links && kopf->unten != kopf->oben) {
        breite = std::abs(double(kopf->rechts) - kopf->links);
        hoehe = std::abs(double(kopf->unten) - kopf->oben);
        verhaeltnis = breite / hoehe;
        // A box of 2880 by 1440 at 1440 units per inch is 2 by 1 inches, so 192 by 96 pixels. A
        // missing unit count is taken as 1440.
        const double zoll = kopf->einheitenjezoll > 0 ? kopf->einheitenjezoll : 1440.0;
        breite = breite * 96 / zoll;
        hoehe = hoehe * 96 / zoll;
        // One factor for both sides keeps the proportions, and the 1.0 prevents enlarging: 1920 by
        // 960 is divided by 1.92 and becomes 1000 by 500.
        const double zuviel = std::max({breite / 1000, hoehe / 1000, 1.0});
        breite /= zuviel;
        hoehe /= zuviel;
    }
    // A very flat box could round to 0, and a QImage without width or height is null, so at least
    // one pixel is kept.
    const int b = std::max(1, int(runden(breite))), h = std::max(1, int(runden(hoehe)));
    QImage bild(b, h, QImage::Format_RGB32);
    // A new QImage has undefined contents, and metafiles need not paint their background.
    bild.fill(Qt::white);
    Leinwandbild leinwand(&bild);
    metafileabspielen(leinwand, daten, Pixelrechteck{0, 0, b, h});
    return bild;
}
