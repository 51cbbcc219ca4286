// The canvas, in place of the platform's device context and its canvas class:
// one drawing interface for every painter, rubber band and printout. It keeps
// the drawing model the painters expect: pens with colour, width, style and
// mix mode, brushes with colour, style, hatch or pattern bitmap, fonts with
// escapement, text and background colours, a current position, integer pixel
// coordinates, MoveTo/LineTo without the end pixel, rectangles and ellipses
// without their right and bottom edge, self-inverse XOR and NOT modes, clip
// regions, text extents and raster copies between canvases.
//
// Painters see only this class. Backends: Leinwandbild (a QImage: screen
// image, back buffer, previews), Leinwandmaler (any QPaintDevice through
// QPainter: printer, PDF, SVG) and Leinwandaufzeichnung (records the calls for
// tests). Colours are uint32_t with red in the low byte; values with the top
// bit set are system colours and are looked up here, nowhere else.
#pragma once

#include <QImage>
#include <QPainterPath>
#include <QPoint>
#include <QRegion>
#include <QSize>
#include <QString>
#include <QTransform>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/pixelrechteck.h"

class QFont;
class QPainter;

// Pen styles; width above 1 makes every style but keiner/innenrahmen solid.
enum class Stiftstil : uint8_t {
    durchgezogen,     // solid
    strich,           // dash
    punkt,            // dot
    strichpunkt,      // dash dot
    strichpunktpunkt, // dash dot dot
    keiner,           // null pen: no outline
    innenrahmen,      // inside frame: wide outlines of boxes stay inside the box
};

// Mix modes of pen and brush with the target (the binary raster operations,
// P = pen or brush colour, D = target pixel).
enum class Stiftmodus : uint8_t {
    schwarz,        // 0
    weiss,          // 1
    nichts,         // D (no operation)
    nicht,          // ~D (invert)
    kopieren,       // P
    nichtkopieren,  // ~P
    oderstiftnicht, // P | ~D
    undstiftnicht,  // P & ~D
    odernichtstift, // ~P | D
    undnichtstift,  // ~P & D
    oder,           // P | D
    nichtoder,      // ~(P | D)
    und,            // P & D
    nichtund,       // ~(P & D)
    xoder,          // P ^ D
    nichtxoder,     // ~(P ^ D)
};

enum class Pinselstil : uint8_t {
    voll,          // solid
    leer,          // clear: nothing is filled
    waagerecht,    // hatch ----
    senkrecht,     // hatch ||||
    fdiagonal,     // hatch \\\\ (down from left to right)
    bdiagonal,     // hatch //// (up from left to right)
    kreuz,         // hatch ++++
    diagonalkreuz, // hatch xxxx
};

enum class Hintergrundmodus : uint8_t { transparent, deckend };

// Polygon fill rule: alternierend = even-odd, umlaufend = non-zero winding.
enum class Fuellmodus : uint8_t { alternierend, umlaufend };

// Raster operations of the copies between canvases (S = source, D = target).
enum class Rasterop : uint8_t {
    quellkopie,       // S             (SRCCOPY)
    quellxoder,       // S ^ D         (SRCINVERT)
    quellund,         // S & D         (SRCAND)
    quelloder,        // S | D         (SRCPAINT)
    quellnicht,       // ~S            (NOTSRCCOPY)
    zielinvertieren,  // ~D            (DSTINVERT)
    schwarz,          // 0             (BLACKNESS)
    weiss,            // 1             (WHITENESS)
    quellnichtoder,   // ~S | D        (MERGEPAINT)
    quellundzielnicht, // S & ~D       (SRCERASE)
    quellodernicht,   // ~(S | D)      (NOTSRCERASE)
};

// How regions combine.
enum class Regionverknuepfung : uint8_t { und, oder, xoder, differenz, kopie };

// Region kinds as the platform reports them.
enum class Regionart : uint8_t { fehler = 0, leer = 1, einfach = 2, zusammengesetzt = 3 };

// A segment with the colour it is drawn in (Leinwand::farbstrecken).
struct Farbstrecke
{
    QPoint a;
    QPoint b;
    uint32_t farbe = 0;
};

struct Stift
{
    uint32_t farbe = 0; // black
    int32_t breite = 1; // pixels; 0 and 1 are the thinnest line
    Stiftstil stil = Stiftstil::durchgezogen;
    Stiftmodus modus = Stiftmodus::kopieren;
    bool operator==(const Stift &) const = default;
};

struct Pinsel
{
    uint32_t farbe = 0xFFFFFF; // white
    Pinselstil stil = Pinselstil::voll;
    QImage bild; // pattern bitmap; when set it is the brush, whatever the style
    bool operator==(const Pinsel &o) const
    {
        return farbe == o.farbe && stil == o.stil && bild.cacheKey() == o.bild.cacheKey();
    }
};

// A font as the platform describes it (the logical-font fields that matter).
struct Leinwandschrift
{
    QString name = QStringLiteral("MS Sans Serif");
    // Negative: character height (em height) in pixels; positive: cell height
    // (ascent + descent) in pixels; 0: a default height.
    int32_t hoehe = -11;
    int32_t breite = 0;      // average character width, 0 = natural
    int32_t neigung = 0;     // escapement: tenths of a degree, counter-clockwise
    int32_t ausrichtung = 0; // orientation (the text follows the escapement)
    int32_t gewicht = 400;   // 400 normal, 700 bold; 0 = normal
    bool kursiv = false;
    bool unterstrichen = false;
    bool durchgestrichen = false;
    bool operator==(const Leinwandschrift &) const = default;
};

// Plain RGB (0xRRGGBB, Qt's order) of a colour value (system colours resolved).
uint32_t farbeinqrgb(uint32_t farbe);
// The colour value (red in the low byte) of Qt's 0x..RRGGBB.
constexpr uint32_t qrgbinfarbe(uint32_t qrgb)
{
    return ((qrgb >> 16) & 0xFFu) | (qrgb & 0xFF00u) | ((qrgb & 0xFFu) << 16);
}
QColor farbeinqcolor(uint32_t farbe);

// The binary raster operation of a mix mode on RGB values (24 bits used).
uint32_t stiftmodusanwenden(Stiftmodus modus, uint32_t stiftfarbe, uint32_t ziel);
// The raster operation of a copy on RGB values.
uint32_t rasteropanwenden(Rasterop op, uint32_t quelle, uint32_t ziel);

// A clip or test region in pixels (in place of the platform's region objects).
class Leinwandregion
{
public:
    Leinwandregion() = default; // empty
    explicit Leinwandregion(const QRegion &region) : region_(region) {}

    // Pixels links..rechts-1 × oben..unten-1 (corners in any order).
    static Leinwandregion rechteck(int32_t links, int32_t oben, int32_t rechts, int32_t unten);
    // The interior of a polygon by the fill rule, as the canvas fills it.
    static Leinwandregion vieleck(std::span<const QPoint> punkte, Fuellmodus modus);
    static Leinwandregion vielecke(std::span<const QPoint> punkte, std::span<const int32_t> anzahlen,
                                   Fuellmodus modus);

    // The combination of a and b; the kind of the result.
    static Leinwandregion verknuepfen(const Leinwandregion &a, const Leinwandregion &b,
                                      Regionverknuepfung art);
    Regionart art() const;
    bool enthaelt(int32_t x, int32_t y) const { return region_.contains(QPoint(x, y)); }
    bool leer() const { return region_.isEmpty(); }
    Pixelrechteck box() const;
    void verschieben(int32_t dx, int32_t dy) { region_.translate(dx, dy); }
    const QRegion &qregion() const { return region_; }

private:
    QRegion region_;
};

// The public calls of the canvas, as the recording canvas lists them.
enum class Aufrufart : uint8_t {
    // drawing
    bewegezu, liniezu, linienzug, linienzuege, vieleck, vielecke, rechteck, rechteckfuellen,
    rechteckrahmen, ellipse, bogen, kreisausschnitt, kreisabschnitt, textausgeben, textgroesse,
    pixelsetzen, pixellesen, bildkopieren, bildzeichnen,
    bildstrecken, bildtransparentkopieren, parallelogrammkopieren,
    // clip and path
    clipregionsetzen, clipschneiden, clipentfernen, pfadbeginnen, pfadbeenden, pfadverwerfen, pfadalsclip,
    // state
    stift, stiftfarbe, stiftbreite, stiftstil, stiftmodus, pinsel, pinselfarbe, pinselstil, pinselbild,
    schrift, textfarbe, hintergrundfarbe, hintergrundmodus, fuellmodus, zustand,
};
const char *aufrufname(Aufrufart art);
constexpr bool zeichenaufruf(Aufrufart art) { return art <= Aufrufart::parallelogrammkopieren; }

// One call with its arguments and the canvas state in force (after the call
// for state changes).
struct Leinwandaufruf
{
    Aufrufart art = Aufrufart::bewegezu;
    // Points: lines and polygons their points; rectangles, ellipses, arcs the
    // corners (links, oben), (rechts, unten), arcs then start and end point;
    // text and pixels their position; copies the target's top-left corner,
    // parallelograms their three corners.
    std::vector<QPoint> punkte;
    std::vector<int32_t> anzahlen;
    Pixelrechteck rechteck;      // box or copy target
    Pixelrechteck quellrechteck; // copy source
    QString text;
    uint32_t farbe = 0; // pixel colour or transparent colour
    bool mittransparenz = false;
    Rasterop op = Rasterop::quellkopie;
    QSize quellgroesse; // size of the source image of copies
    // State.
    Stift stift;
    Pinsel pinsel;
    Leinwandschrift schrift;
    uint32_t textfarbe = 0;
    uint32_t hintergrundfarbe = 0;
    Hintergrundmodus hintergrundmodus = Hintergrundmodus::deckend;
    Fuellmodus fuellmodus = Fuellmodus::alternierend;
    QPoint position; // before the call
    bool pfadoffen = false;
    bool clipvorhanden = false;
};

// The canvas. State setters are shared by all backends; the drawing calls
// check their arguments, keep the current position and the open path, and
// hand the work to the backend.
class Leinwand
{
public:
    virtual ~Leinwand();
    Leinwand(const Leinwand &) = delete;
    Leinwand &operator=(const Leinwand &) = delete;

    // Size of the target in pixels.
    virtual QSize groesse() const = 0;
    int32_t breite() const { return groesse().width(); }
    int32_t hoehe() const { return groesse().height(); }
    // The image behind the canvas, or nullptr (printer, PDF, SVG).
    virtual QImage *bild() { return nullptr; }

    // Pen.
    const Stift &stift() const { return stift_; }
    void stiftsetzen(const Stift &stift);
    void stiftfarbesetzen(uint32_t farbe);
    void stiftbreitesetzen(int32_t breite);
    void stiftstilsetzen(Stiftstil stil);
    void stiftmodussetzen(Stiftmodus modus);

    // Brush. As the canvas class does it: a colour on a clear brush makes it
    // solid; a solid brush makes the background opaque in the brush colour,
    // any other brush makes it transparent.
    const Pinsel &pinsel() const { return pinsel_; }
    void pinselsetzen(const Pinsel &pinsel);
    void pinselfarbesetzen(uint32_t farbe);
    void pinselstilsetzen(Pinselstil stil);
    // Pattern bitmap (a null image removes it). Monochrome bitmaps paint their
    // 0 bits in the text colour and their 1 bits in the background colour.
    void pinselbildsetzen(const QImage &bild);

    // Font, text colour, background.
    const Leinwandschrift &schrift() const { return schrift_; }
    void schriftsetzen(const Leinwandschrift &schrift);
    uint32_t textfarbe() const { return textfarbe_; }
    void textfarbesetzen(uint32_t farbe);
    uint32_t hintergrundfarbe() const { return hintergrundfarbe_; }
    void hintergrundfarbesetzen(uint32_t farbe);
    Hintergrundmodus hintergrundmodus() const { return hintergrundmodus_; }
    void hintergrundmodussetzen(Hintergrundmodus modus);
    Fuellmodus fuellmodus() const { return fuellmodus_; }
    void fuellmodussetzen(Fuellmodus modus);

    // Grows with every change of pen, brush, font, colours, modes, clip or
    // path bracket: a copy of that state taken at one number still holds
    // while the number stays.
    uint64_t zustandsnummer() const { return zustandsnummer_; }

    // Copies pen, brush, font, colours, modes, position and clip of another canvas.
    void zustanduebernehmen(const Leinwand &andere);

    // Current position.
    QPoint position() const { return position_; }
    void bewegezu(int32_t x, int32_t y);
    // A line from the current position to (x, y), the end pixel left out; (x, y)
    // becomes the current position.
    void liniezu(int32_t x, int32_t y);
    // Lines from the current position through each point in turn, exactly
    // as liniezu for each point would draw (and record) them; the last point
    // becomes the current position. Long walks of short steps (arcs) draw
    // them in one call.
    void linienfolge(std::span<const QPoint> punkte);
    // Connected lines through the points; the last point is left out. The
    // current position is neither used nor changed.
    void linienzug(std::span<const QPoint> punkte);
    // Several polylines in one call: anzahlen[i] points each, one after the other.
    void linienzuege(std::span<const QPoint> punkte, std::span<const int32_t> anzahlen);
    // Segments of width 1, each in its own colour, in order: exactly what
    // stiftfarbesetzen(farbe) where the colour differs, stiftbreitesetzen(1)
    // where the width differs and linienzug({a, b}) per segment draw and
    // leave, with the pen's style and mix mode in force. The picture build-up
    // hands over the plain lines of a redraw this way.
    void farbstrecken(std::span<const Farbstrecke> strecken);
    // Whether farbstrecken draws in bulk here; elsewhere it makes the single
    // calls, and collecting segments for it gains nothing.
    bool farbstreckengebuendelt() const { return !protokollaktiv_ && !pfadoffen_ && farbstreckeneigen(); }
    // A closed polygon filled by the fill rule and outlined with the pen.
    void vieleck(std::span<const QPoint> punkte);
    void vielecke(std::span<const QPoint> punkte, std::span<const int32_t> anzahlen);
    // Outline with the pen, inside with the brush; right and bottom edge excluded.
    void rechteck(int32_t links, int32_t oben, int32_t rechts, int32_t unten);
    // With the brush only, no mix mode (pattern copy); right and bottom excluded.
    void rechteckfuellen(int32_t links, int32_t oben, int32_t rechts, int32_t unten);
    // A frame one pixel wide in the brush, no mix mode.
    void rechteckrahmen(int32_t links, int32_t oben, int32_t rechts, int32_t unten);
    // The ellipse inscribed in the box; it touches links..rechts-1, oben..unten-1.
    void ellipse(int32_t links, int32_t oben, int32_t rechts, int32_t unten);
    // Arcs of the ellipse in the box, counter-clockwise from the ray through
    // (startx, starty) to the ray through (endex, endey); equal rays give the
    // whole ellipse. bogen = outline only, kreisausschnitt = pie (with the two
    // radii, filled), kreisabschnitt = chord (closed by the chord, filled).
    void bogen(int32_t links, int32_t oben, int32_t rechts, int32_t unten, int32_t startx,
               int32_t starty, int32_t endex, int32_t endey);
    void kreisausschnitt(int32_t links, int32_t oben, int32_t rechts, int32_t unten, int32_t startx,
                         int32_t starty, int32_t endex, int32_t endey);
    void kreisabschnitt(int32_t links, int32_t oben, int32_t rechts, int32_t unten, int32_t startx,
                        int32_t starty, int32_t endex, int32_t endey);

    // Text with its cell's top-left corner at (x, y), turned by the font's
    // escapement, in the text colour; with an opaque background the cell is
    // filled in the background colour first. Mix modes do not apply to text.
    // Afterwards the current position is (x + text width, y).
    void textausgeben(int32_t x, int32_t y, const QString &text);
    // Width and height (cell height) of the text in the current font, unturned.
    QSize textgroesse(const QString &text);
    int32_t textbreite(const QString &text) { return textgroesse(text).width(); }
    int32_t texthoehe(const QString &text) { return textgroesse(text).height(); }

    // Pixels. pixelsetzen ignores the mix mode; both respect the clip.
    // pixellesen gives 0xFFFFFFFF outside the clip or on targets without pixels.
    void pixelsetzen(int32_t x, int32_t y, uint32_t farbe);
    uint32_t pixellesen(int32_t x, int32_t y);

    // Clip. The box is the clip region's bounding box within the target.
    Pixelrechteck clipbox() const;
    bool clipvorhanden() const { return clip_.has_value(); }
    std::optional<Leinwandregion> clipregion() const;
    void clipregionsetzen(const Leinwandregion &region); // replaces the clip
    void clipschneiden(const Leinwandregion &region);    // intersects with the clip
    void clipentfernen();

    // Path bracket: between pfadbeginnen and pfadbeenden the drawing calls add
    // their outlines (text: the glyph outlines) to a path instead of drawing.
    // pfadalsclip makes the closed path the clip, intersected with the clip in force.
    void pfadbeginnen();
    void pfadbeenden();
    void pfadverwerfen();
    bool pfadoffen() const { return pfadoffen_; }
    void pfadalsclip();

    // Copies an image, respecting this canvas's clip; zero sizes copy
    // nothing. The source rectangle is mapped onto the target rectangle by
    // nearest pixels; negative sizes mirror.
    void bildkopieren(int32_t zielx, int32_t ziely, int32_t zielbreite, int32_t zielhoehe,
                      const QImage &quelle, int32_t quellx, int32_t quelly, int32_t quellbreite,
                      int32_t quellhoehe, Rasterop op = Rasterop::quellkopie);
    // Draws the image at (x, y), or stretched into the rectangle.
    void bildzeichnen(int32_t x, int32_t y, const QImage &quelle);
    void bildstrecken(const Pixelrechteck &ziel, const QImage &quelle);
    // Like bildkopieren, leaving out source pixels of the transparent colour.
    void bildtransparentkopieren(int32_t zielx, int32_t ziely, int32_t zielbreite, int32_t zielhoehe,
                                 const QImage &quelle, int32_t quellx, int32_t quelly,
                                 int32_t quellbreite, int32_t quellhoehe, uint32_t transparentfarbe);
    // Parallelogram copy: the source rectangle's top-left, top-right and
    // bottom-left corners go to p1, p2, p3; with a transparent colour those
    // source pixels are left out.
    void parallelogrammkopieren(QPoint p1, QPoint p2, QPoint p3, const QImage &quelle,
                                const Pixelrechteck &quellrechteck,
                                std::optional<uint32_t> transparentfarbe = std::nullopt);

protected:
    Leinwand();

    // The backend's work. Arguments are already ordered and checked; none is
    // called while a path is open.
    virtual void linienzuegezeichnen(std::span<const QPoint> punkte, std::span<const int32_t> anzahlen) = 0;
    // The lines von -> punkte[0] -> punkte[1] ..., each drawn as liniezu
    // draws it; by default one line after the other.
    virtual void linienfolgezeichnen(QPoint von, std::span<const QPoint> punkte);
    // The segments of farbstrecken with the pen's width already 1: by
    // default each through linienzuegezeichnen with the pen in its colour.
    // A backend that draws them in bulk says so with farbstreckeneigen.
    virtual void farbstreckenzeichnen(std::span<const Farbstrecke> strecken);
    virtual bool farbstreckeneigen() const { return false; }
    virtual void vieleckezeichnen(std::span<const QPoint> punkte, std::span<const int32_t> anzahlen) = 0;
    virtual void rechteckzeichnen(const Pixelrechteck &r) = 0;
    virtual void rechteckfuellenzeichnen(const Pixelrechteck &r) = 0;
    virtual void rechteckrahmenzeichnen(const Pixelrechteck &r) = 0;
    enum class Bogenart : uint8_t { ellipse, bogen, ausschnitt, abschnitt };
    virtual void bogenzeichnen(Bogenart art, const Pixelrechteck &box, QPoint start, QPoint ende) = 0;
    virtual void textzeichnen(int32_t x, int32_t y, const QString &text) = 0;
    virtual QSize textgroessemessen(const QString &text);
    virtual void pixelschreiben(int32_t x, int32_t y, uint32_t farbe) = 0;
    virtual uint32_t pixelholen(int32_t x, int32_t y) = 0;
    // Source rectangle in source pixels (may reach outside the source).
    virtual void bildkopierenzeichnen(const Pixelrechteck &ziel, const QImage &quelle,
                                      const Pixelrechteck &quellrechteck, Rasterop op,
                                      std::optional<uint32_t> transparentfarbe) = 0;
    virtual void parallelogrammzeichnen(QPoint p1, QPoint p2, QPoint p3, const QImage &quelle,
                                        const Pixelrechteck &quellrechteck,
                                        std::optional<uint32_t> transparentfarbe) = 0;
    // The recording canvas switches this on and receives every public call.
    bool protokollaktiv_ = false;
    virtual void protokoll(Leinwandaufruf &&aufruf);

    // The clip as a region, or nullptr for none; increases with every change.
    const QRegion *clipqregion() const { return clip_ ? &*clip_ : nullptr; }
    uint64_t clipstand() const { return clipstand_; }

    // The current font as QFont, with a cached metrics helper.
    const QFont &qschrift();

    // Shared drawing of a text run with QPainter (used by the painter backends).
    void textmitmalerzeichnen(QPainter &maler, int32_t x, int32_t y, const QString &text);

    // Clears the pixels of the colour in an ARGB32 image (used by the painter
    // backends for copies with a transparent colour).
    static void farbedurchsichtig(QImage &bild, uint32_t farbe);
    // What parallelogrammzeichnen draws: the part of the source rectangle q
    // inside quelle as ARGB32, the transparent colour cleared, put at ecke
    // under abbildung, which sends q's corners to p1, p2 and p3; none when
    // nothing of q lies in quelle.
    struct Parallelogrammteil
    {
        QImage bild;
        QPointF ecke;
        QTransform abbildung;
    };
    static std::optional<Parallelogrammteil> parallelogrammteil(QPoint p1, QPoint p2, QPoint p3, const QImage &quelle,
                                                                const Pixelrechteck &q,
                                                                std::optional<uint32_t> transparentfarbe);

private:
    void pfadlinienzuege(std::span<const QPoint> punkte, std::span<const int32_t> anzahlen, bool schliessen);
    // Records a call on the box, with the further points after its corners.
    void boxprotokollieren(Aufrufart art, int32_t links, int32_t oben, int32_t rechts, int32_t unten,
                           std::span<const QPoint> weitere);
    // An arc, sector or segment: recorded, then drawn when the box is not empty and no path is open.
    void bogenausgeben(Bogenart art, int32_t links, int32_t oben, int32_t rechts, int32_t unten, QPoint start,
                       QPoint ende);
    void hintergrundnachpinsel();
    Leinwandaufruf aufrufanlegen(Aufrufart art) const;
    void zustandvermerken(Aufrufart art);
    void kopierenausfuehren(const Pixelrechteck &ziel, const QImage &quelle, Pixelrechteck quellrechteck, Rasterop op,
                            std::optional<uint32_t> transparentfarbe, bool selbst);

    Stift stift_;
    Pinsel pinsel_;
    Leinwandschrift schrift_;
    uint32_t textfarbe_ = 0;
    uint32_t hintergrundfarbe_ = 0xFFFFFF;
    Hintergrundmodus hintergrundmodus_ = Hintergrundmodus::deckend;
    Fuellmodus fuellmodus_ = Fuellmodus::alternierend;
    QPoint position_;
    std::optional<QRegion> clip_;
    uint64_t clipstand_ = 1;
    uint64_t zustandsnummer_ = 1;
    bool pfadoffen_ = false;
    bool pfadfertig_ = false;
    QPainterPath pfad_;
    struct Schriftcache;
    std::unique_ptr<Schriftcache> schriftcache_;
};

// The Windows font names the drawings use, mapped once to the installed
// metric twins (Arial → Liberation Sans, …). Called by every font user.
void schriftersetzungeneinrichten();
// The QFont of a platform font description (pixel sizes, no antialiasing).
QFont schriftinqfont(const Leinwandschrift &schrift);
