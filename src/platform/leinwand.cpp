/*
 * Keeps the state of a drawing surface (pen, brush, font, colours, clip, path, position) and turns
 * public drawing calls into checked calls of the routines that put pixels out. A drawing call
 * records itself first while recording is on, then either adds its outline to an open path or
 * passes ordered, non-empty arguments on. Setters change a field and end in zustandvermerken,
 * which raises the state number and records the new state; clip changes raise a second counter. A
 * path becomes a clip only in the order pfadbeginnen, shapes, pfadbeenden, pfadalsclip. Regions
 * are built from pixel spans, and the rectangular image copies meet in kopierenausfuehren, which
 * sorts out mirroring and source edges.
 */
#include "platform/leinwand.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <mutex>

#include "platform/rasterung.h"
#include "platform/runden.h"
#include "platform/schriftmass.h"
#include "platform/systemfarben.h"

// ---------------------------------------------------------------------------
// Colours and raster operations

uint32_t farbeinqrgb(uint32_t farbe)
{
    // Red sits in the lowest byte here but in the third byte of a QRgb, so the outer bytes change
    // places and green stays: 0x0000FF becomes 0xFF0000. The top byte of the result is 0, so a
    // caller that needs an opaque pixel has to add the alpha itself.
    const uint32_t rgb = farbeinrgb(farbe) & 0xFFFFFFu;
    return ((rgb & 0xFFu) << 16) | (rgb & 0xFF00u) | ((rgb >> 16) & 0xFFu);
}

// farbeinqrgb leaves the alpha byte 0, so it is filled in here and the colour is opaque.
QColor farbeinqcolor(uint32_t farbe)
{
    return QColor::fromRgb(0xFF000000u | farbeinqrgb(farbe));
}

// Combines the pen colour p with the pixel d already there, bit by bit. The channels never mix, so
// the byte order does not matter as long as p and d share it. With xoder, p = 0xFF0000 on d =
// 0x00FF00 gives 0xFFFF00, and applying p once more gives d back.
uint32_t stiftmodusanwenden(Stiftmodus modus, uint32_t p, uint32_t d)
{
    uint32_t e;
    switch (modus) {
    case Stiftmodus::schwarz: e = 0; break;
    case Stiftmodus::weiss: e = 0xFFFFFFu; break;
    case Stiftmodus::nichts: e = d; break;
    case Stiftmodus::nicht: e = ~d; break;
    case Stiftmodus::kopieren: e = p; break;
    case Stiftmodus::nichtkopieren: e = ~p; break;
    case Stiftmodus::oderstiftnicht: e = p | ~d; break;
    case Stiftmodus::undstiftnicht: e = p & ~d; break;
    case Stiftmodus::odernichtstift: e = ~p | d; break;
    case Stiftmodus::undnichtstift: e = ~p & d; break;
    case Stiftmodus::oder: e = p | d; break;
    case Stiftmodus::nichtoder: e = ~(p | d); break;
    case Stiftmodus::und: e = p & d; break;
    case Stiftmodus::nichtund: e = ~(p & d); break;
    case Stiftmodus::xoder: e = p ^ d; break;
    case Stiftmodus::nichtxoder: e = ~(p ^ d); break;
    // A mode outside the list draws like kopieren.
    default: e = p; break;
    }
    // The inverting modes also set the top byte: ~0 is 0xFFFFFFFF. The mask brings every result
    // back to 24 bits, so results can be compared with plain colours.
    return e & 0xFFFFFFu;
}

// The counterpart of stiftmodusanwenden for image copies, with s the source pixel and d the target
// pixel. With quellnichtoder a white source pixel leaves d as it is and a black one turns it
// white. An operation outside the list copies the source.
uint32_t rasteropanwenden(Rasterop op, uint32_t s, uint32_t d)
{
    uint32_t e;
    switch (op) {
    case Rasterop::quellkopie: e = s; break;
    case Rasterop::quellxoder: e = s ^ d; break;
    case Rasterop::quellund: e = s & d; break;
    case Rasterop::quelloder: e = s | d; break;
    case Rasterop::quellnicht: e = ~s; break;
    case Rasterop::zielinvertieren: e = ~d; break;
    case Rasterop::schwarz: e = 0; break;
    case Rasterop::weiss: e = 0xFFFFFFu; break;
    case Rasterop::quellnichtoder: e = ~s | d; break;
    case Rasterop::quellundzielnicht: e = s & ~d; break;
    case Rasterop::quellodernicht: e = ~(s | d); break;
    default: e = s; break;
    }
    return e & 0xFFFFFFu;
}

// ---------------------------------------------------------------------------
// Regions

namespace {

// A region from rows of spans (rows ascending, spans ascending and disjoint).
// Rows with the same spans as the row above extend its rectangles, so that
// a rectangle stays one rectangle.
class Regionbauer
{
public:
    // Takes the span x1..x2 of row y, both ends included. A new y is the sign that the row before
    // is complete, so the spans of one row must arrive one after another.
    void spanne(int32_t y, int32_t x1, int32_t x2)
    {
        if (y != zeiley_) {
            zeileabschliessen();
            zeiley_ = y;
        }
        // x2 belongs to the span, hence the 1: 3..5 is three pixels wide.
        zeile_.push_back(QRect(x1, y, x2 - x1 + 1, 1));
    }
    // The last row has no following row to close it, so it is closed here. setRects takes the list
    // as it stands and relies on its order, which is why the spans must come in ascending.
    QRegion region()
    {
        zeileabschliessen();
        QRegion r;
        if (!rechtecke_.empty())
            r.setRects(rechtecke_.data(), int(rechtecke_.size()));
        return r;
    }

private:
    // Compares the collected row with the band last stored. Rows 0 and 1 with the spans 2..4 and
    // 7..9 become two rectangles of height 2; a row 2 with 2..5 and 7..9 differs in one edge and
    // starts a new band.
    void zeileabschliessen()
    {
        if (zeile_.empty())
            return;
        // The first test keeps back() away from an empty list. The last one demands that the row
        // lies directly below the band; without it, two equal rows with a gap between them would
        // be joined and the gap filled.
        bool gleich = bandanfang_ < rechtecke_.size() && rechtecke_.size() - bandanfang_ == zeile_.size() &&
                      rechtecke_.back().bottom() + 1 == zeile_.front().top();
        for (size_t i = 0; gleich && i < zeile_.size(); ++i)
            gleich = rechtecke_[bandanfang_ + i].left() == zeile_[i].left() &&
                     rechtecke_[bandanfang_ + i].right() == zeile_[i].right();
        // All rectangles of a band grow together, so they keep a common top and bottom.
        if (gleich) {
            for (size_t i = bandanfang_; i < rechtecke_.size(); ++i)
                rechtecke_[i].setBottom(rechtecke_[i].bottom() + 1);
        } else {
            bandanfang_ = rechtecke_.size();
            rechtecke_.insert(rechtecke_.end(), zeile_.begin(), zeile_.end());
        }
        // Emptying the row makes a second call without new spans do nothing.
        zeile_.clear();
    }

    std::vector<QRect> rechtecke_;
    std::vector<QRect> zeile_;
    // Index in rechtecke_ of the first rectangle of the last band; the band runs from there to the
    // end of the list.
    size_t bandanfang_ = 0;
    // Stands for no row so far. The first span then finds an empty row to close, which has no
    // effect.
    int32_t zeiley_ = INT32_MIN;
};

// The pixels of a grey mask that are not 0, as a region at (x0, y0).
QRegion regionausmaske(const QImage &maske, int32_t x0, int32_t y0)
{
    // Looks for runs of set pixels in each row. After a run x is one past its end, hence the - 1
    // below: for the row 0 0 5 5 0 with x0 = 10, a is 2 and x is 4, which gives the span 12..13.
    Regionbauer bauer;
    for (int y = 0; y < maske.height(); ++y) {
        const uchar *z = maske.constScanLine(y);
        int x = 0;
        while (x < maske.width()) {
            while (x < maske.width() && z[x] == 0)
                ++x;
            if (x >= maske.width())
                break;
            const int a = x;
            while (x < maske.width() && z[x] != 0)
                ++x;
            bauer.spanne(y0 + y, x0 + a, x0 + x - 1);
        }
    }
    return bauer.region();
}

} // namespace

// The right and bottom edges are not part of the region: links 10 and rechts 13 cover the columns
// 10, 11 and 12. An empty box gives the empty region.
Leinwandregion Leinwandregion::rechteck(int32_t links, int32_t oben, int32_t rechts, int32_t unten)
{
    const Pixelrechteck r = Pixelrechteck::geordnet(links, oben, rechts, unten);
    if (r.leer())
        return Leinwandregion();
    return Leinwandregion(QRegion(QRect(r.links, r.oben, r.rechts - r.links, r.unten - r.oben)));
}

// One polygon is a list of polygons with a single count. The span points at the local n, which
// lives until vielecke has returned.
Leinwandregion Leinwandregion::vieleck(std::span<const QPoint> punkte, Fuellmodus modus)
{
    const int32_t n = int32_t(punkte.size());
    return vielecke(punkte, std::span<const int32_t>(&n, 1), modus);
}

// INT32_MIN and INT32_MAX set no limit on the rows. The spans go straight into Regionbauer, so
// this relies on the rasteriser delivering them row by row downwards and from left to right.
Leinwandregion Leinwandregion::vielecke(std::span<const QPoint> punkte, std::span<const int32_t> anzahlen,
                                        Fuellmodus modus)
{
    Regionbauer bauer;
    rasterung::vieleckspannen(punkte, anzahlen, modus == Fuellmodus::umlaufend, INT32_MIN, INT32_MAX,
                              [&](int32_t y, int32_t x1, int32_t x2) { bauer.spanne(y, x1, x2); });
    return Leinwandregion(bauer.region());
}

Leinwandregion Leinwandregion::verknuepfen(const Leinwandregion &a, const Leinwandregion &b,
                                           Regionverknuepfung art)
{
    switch (art) {
    case Regionverknuepfung::und: return Leinwandregion(a.region_.intersected(b.region_));
    case Regionverknuepfung::oder: return Leinwandregion(a.region_.united(b.region_));
    case Regionverknuepfung::xoder: return Leinwandregion(a.region_.xored(b.region_));
    case Regionverknuepfung::differenz: return Leinwandregion(a.region_.subtracted(b.region_));
    case Regionverknuepfung::kopie: return a;
    }
    // Reached only by a value outside the enumeration, which is treated like kopie: a comes back
    // and b is ignored.
    return a;
}

// A region of a single rectangle counts as einfach. This depends on Regionbauer joining equal
// rows; otherwise a rectangle made from a polygon would count as zusammengesetzt.
Regionart Leinwandregion::art() const
{
    if (region_.isEmpty())
        return Regionart::leer;
    return region_.rectCount() == 1 ? Regionart::einfach : Regionart::zusammengesetzt;
}

// QRect::right() is the last column inside, while a Pixelrechteck ends one past it, so the edge is
// computed from the width: left 2 and width 3 give 5, not 4.
Pixelrechteck Leinwandregion::box() const
{
    if (region_.isEmpty())
        return {};
    const QRect r = region_.boundingRect();
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// ---------------------------------------------------------------------------
// Call names

const char *aufrufname(Aufrufart art)
{
    // There is no default label, so a compiler can point out an Aufrufart added without a name.
    // The "?" is left for values outside the enumeration.
    switch (art) {
    case Aufrufart::bewegezu: return "bewegezu";
    case Aufrufart::liniezu: return "liniezu";
    case Aufrufart::linienzug: return "linienzug";
    case Aufrufart::linienzuege: return "linienzuege";
    case Aufrufart::vieleck: return "vieleck";
    case Aufrufart::vielecke: return "vielecke";
    case Aufrufart::rechteck: return "rechteck";
    case Aufrufart::rechteckfuellen: return "rechteckfuellen";
    case Aufrufart::rechteckrahmen: return "rechteckrahmen";
    case Aufrufart::ellipse: return "ellipse";
    case Aufrufart::bogen: return "bogen";
    case Aufrufart::kreisausschnitt: return "kreisausschnitt";
    case Aufrufart::kreisabschnitt: return "kreisabschnitt";
    case Aufrufart::textausgeben: return "textausgeben";
    case Aufrufart::textgroesse: return "textgroesse";
    case Aufrufart::pixelsetzen: return "pixelsetzen";
    case Aufrufart::pixellesen: return "pixellesen";
    case Aufrufart::bildkopieren: return "bildkopieren";
    case Aufrufart::bildzeichnen: return "bildzeichnen";
    case Aufrufart::bildstrecken: return "bildstrecken";
    case Aufrufart::bildtransparentkopieren: return "bildtransparentkopieren";
    case Aufrufart::parallelogrammkopieren: return "parallelogrammkopieren";
    case Aufrufart::clipregionsetzen: return "clipregionsetzen";
    case Aufrufart::clipschneiden: return "clipschneiden";
    case Aufrufart::clipentfernen: return "clipentfernen";
    case Aufrufart::pfadbeginnen: return "pfadbeginnen";
    case Aufrufart::pfadbeenden: return "pfadbeenden";
    case Aufrufart::pfadverwerfen: return "pfadverwerfen";
    case Aufrufart::pfadalsclip: return "pfadalsclip";
    case Aufrufart::stift: return "stift";
    case Aufrufart::stiftfarbe: return "stiftfarbe";
    case Aufrufart::stiftbreite: return "stiftbreite";
    case Aufrufart::stiftstil: return "stiftstil";
    case Aufrufart::stiftmodus: return "stiftmodus";
    case Aufrufart::pinsel: return "pinsel";
    case Aufrufart::pinselfarbe: return "pinselfarbe";
    case Aufrufart::pinselstil: return "pinselstil";
    case Aufrufart::pinselbild: return "pinselbild";
    case Aufrufart::schrift: return "schrift";
    case Aufrufart::textfarbe: return "textfarbe";
    case Aufrufart::hintergrundfarbe: return "hintergrundfarbe";
    case Aufrufart::hintergrundmodus: return "hintergrundmodus";
    case Aufrufart::fuellmodus: return "fuellmodus";
    case Aufrufart::zustand: return "zustand";
    }
    return "?";
}

// ---------------------------------------------------------------------------
// Fonts

void schriftersetzungeneinrichten()
{
    // The substitution table of QFont is shared by the whole program and each insertion adds to
    // it. The flag lets schriftinqfont call this every time, from several threads too, while the
    // pairs are entered once.
    static std::once_flag einmal;
    std::call_once(einmal, [] {
        const char *const paare[][2] = {
            {"Arial", "Liberation Sans"},
            {"Helvetica", "Liberation Sans"},
            {"MS Sans Serif", "Liberation Sans"},
            {"Microsoft Sans Serif", "Liberation Sans"},
            {"Arial Narrow", "Liberation Sans Narrow"},
            {"Times New Roman", "Liberation Serif"},
            {"Courier New", "Liberation Mono"},
            {"Courier", "Liberation Mono"},
            {"Tahoma", "DejaVu Sans"},
            {"Verdana", "DejaVu Sans"},
        };
        for (const auto &paar : paare)
            QFont::insertSubstitution(QString::fromLatin1(paar[0]), QString::fromLatin1(paar[1]));
    });
}

// Builds the QFont for a canvas font. An empty name stands for MS Sans Serif and a weight of 0 or
// less for 400. The sign of the height chooses its meaning: negative is the character height in
// pixels, positive the cell height, and 0 counts as a cell of 16.
QFont schriftinqfont(const Leinwandschrift &schrift)
{
    schriftersetzungeneinrichten();
    QFont f(schrift.name.isEmpty() ? QStringLiteral("MS Sans Serif") : schrift.name);
    f.setWeight(QFont::Weight(std::clamp(schrift.gewicht <= 0 ? 400 : schrift.gewicht, 1, 1000)));
    f.setItalic(schrift.kursiv);
    f.setUnderline(schrift.unterstrichen);
    f.setStrikeOut(schrift.durchgestrichen);
    f.setKerning(false);
    f.setStyleStrategy(QFont::NoAntialias);
    // A positive height is the cell height: find the character height whose
    // ascent plus descent gives it.
    const int32_t zelle = schrift.hoehe == 0 ? 16 : schrift.hoehe;
    int64_t pixel;
    // Widening before the sign change matters for INT32_MIN, whose positive value does not fit
    // into 32 bits.
    if (zelle < 0) {
        pixel = -int64_t(zelle);
    } else {
        // The ratio of character height to cell height is measured at 200 pixels, where the
        // rounding of the metrics weighs little. If ascent plus descent came to 230 there, the
        // ratio would be about 0.87 and a cell of 16 would need 14 pixels. Metrics of 0 fall back
        // to a ratio of 1.
        QFont probe(f);
        probe.setPixelSize(200);
        const QFontMetricsF m(probe);
        const double verhaeltnis = (m.ascent() + m.descent()) > 0 ? 200.0 / (m.ascent() + m.descent()) : 1.0;
        pixel = runden(zelle * verhaeltnis);
    }
    f.setPixelSize(int(std::clamp<int64_t>(pixel, 1, 1000000)));
    // The stretch is a percentage of the font's own average width, so it can be worked out only
    // after the pixel size is set. A wanted width of 6 against an average of 8 gives 75. A width
    // of 0 or less leaves the natural proportions.
    if (schrift.breite > 0) {
        const QFontMetricsF m(f);
        if (m.averageCharWidth() > 0)
            f.setStretch(int(std::clamp<int64_t>(runden(100.0 * schrift.breite / m.averageCharWidth()), 1, 4000)));
    }
    return f;
}

// ---------------------------------------------------------------------------
// The canvas

struct Leinwand::Schriftcache
{
    // The other two fields count only while this is true. It is cleared whenever schrift_ gets a
    // different font, and qschrift fills all three again.
    bool gueltig = false;
    QFont font;
    int32_t oberlaenge = 0; // ascent
};

Leinwand::Leinwand() : schriftcache_(std::make_unique<Schriftcache>()) {}

// Defined here, below Schriftcache, because the unique_ptr needs the complete type to delete it.
Leinwand::~Leinwand() = default;

// Drops the record. Callers build one only while protokollaktiv_ is set, so drawing without a
// recording does not pay for the copies.
void Leinwand::protokoll(Leinwandaufruf &&) {}

// Takes a snapshot of the whole drawing state, so that a record can be read without the ones
// before it. Drawing calls take it before they move the position, so it holds the position at the
// start of the call.
Leinwandaufruf Leinwand::aufrufanlegen(Aufrufart art) const
{
    Leinwandaufruf a;
    a.art = art;
    a.stift = stift_;
    a.pinsel = pinsel_;
    a.schrift = schrift_;
    a.textfarbe = textfarbe_;
    a.hintergrundfarbe = hintergrundfarbe_;
    a.hintergrundmodus = hintergrundmodus_;
    a.fuellmodus = fuellmodus_;
    a.position = position_;
    a.pfadoffen = pfadoffen_;
    // A record tells only whether a clip is set, not its shape.
    a.clipvorhanden = clip_.has_value();
    return a;
}

// Call this after the field has changed, since the record is taken from the fields. The number
// also rises when a setter was given the value it already had, so an equal number means an
// unchanged state but a new number need not mean a different one. Moving the position does not
// count.
void Leinwand::zustandvermerken(Aufrufart art)
{
    ++zustandsnummer_;
    if (protokollaktiv_)
        protokoll(aufrufanlegen(art));
}

void Leinwand::stiftsetzen(const Stift &stift)
{
    stift_ = stift;
    zustandvermerken(Aufrufart::stift);
}

void Leinwand::stiftfarbesetzen(uint32_t farbe)
{
    stift_.farbe = farbe;
    zustandvermerken(Aufrufart::stiftfarbe);
}

void Leinwand::stiftbreitesetzen(int32_t breite)
{
    stift_.breite = breite;
    zustandvermerken(Aufrufart::stiftbreite);
}

void Leinwand::stiftstilsetzen(Stiftstil stil)
{
    stift_.stil = stil;
    zustandvermerken(Aufrufart::stiftstil);
}

void Leinwand::stiftmodussetzen(Stiftmodus modus)
{
    stift_.modus = modus;
    zustandvermerken(Aufrufart::stiftmodus);
}

// Has to run after pinsel_ has changed and before zustandvermerken, whose record contains the
// background. It overwrites a background set earlier, so a caller with a background of its own
// must set it after the brush. A hatched brush of 0x0000FF gives a transparent background of
// 0xFFFF00.
void Leinwand::hintergrundnachpinsel()
{
    // The canvas class sets the background with every brush: opaque in the
    // brush colour for a solid brush, else transparent (and the inverse colour,
    // so hatches never vanish against it).
    const uint32_t rgb = farbeinrgb(pinsel_.farbe) & 0xFFFFFFu;
    if (pinsel_.stil == Pinselstil::voll) {
        hintergrundfarbe_ = rgb;
        hintergrundmodus_ = Hintergrundmodus::deckend;
    } else {
        hintergrundfarbe_ = ~rgb & 0xFFFFFFu;
        hintergrundmodus_ = Hintergrundmodus::transparent;
    }
}

void Leinwand::pinselsetzen(const Pinsel &pinsel)
{
    pinsel_ = pinsel;
    hintergrundnachpinsel();
    zustandvermerken(Aufrufart::pinsel);
}

// Giving an empty brush a colour makes it solid; hatched and other styles stay. The style has to
// change before hintergrundnachpinsel, which would otherwise still see the empty brush and choose
// the transparent background.
void Leinwand::pinselfarbesetzen(uint32_t farbe)
{
    pinsel_.farbe = farbe;
    if (pinsel_.stil == Pinselstil::leer)
        pinsel_.stil = Pinselstil::voll;
    hintergrundnachpinsel();
    zustandvermerken(Aufrufart::pinselfarbe);
}

void Leinwand::pinselstilsetzen(Pinselstil stil)
{
    pinsel_.stil = stil;
    hintergrundnachpinsel();
    zustandvermerken(Aufrufart::pinselstil);
}

// Style, colour and background stay as they are; setting an image alone does not switch the brush
// to another style.
void Leinwand::pinselbildsetzen(const QImage &bild)
{
    pinsel_.bild = bild;
    zustandvermerken(Aufrufart::pinselbild);
}

// Building a QFont and measuring it is costly, so setting an equal font keeps the cache. The state
// number rises in either case.
void Leinwand::schriftsetzen(const Leinwandschrift &schrift)
{
    if (!(schrift == schrift_)) {
        schrift_ = schrift;
        schriftcache_->gueltig = false;
    }
    zustandvermerken(Aufrufart::schrift);
}

void Leinwand::textfarbesetzen(uint32_t farbe)
{
    textfarbe_ = farbe;
    zustandvermerken(Aufrufart::textfarbe);
}

void Leinwand::hintergrundfarbesetzen(uint32_t farbe)
{
    hintergrundfarbe_ = farbe;
    zustandvermerken(Aufrufart::hintergrundfarbe);
}

void Leinwand::hintergrundmodussetzen(Hintergrundmodus modus)
{
    hintergrundmodus_ = modus;
    zustandvermerken(Aufrufart::hintergrundmodus);
}

void Leinwand::fuellmodussetzen(Fuellmodus modus)
{
    fuellmodus_ = modus;
    zustandvermerken(Aufrufart::fuellmodus);
}

// Takes over the drawing state, position and clip of another canvas. The path and the recording
// switch stay this canvas's own. However many fields differ, there is one record and one step of
// the state number.
void Leinwand::zustanduebernehmen(const Leinwand &andere)
{
    stift_ = andere.stift_;
    pinsel_ = andere.pinsel_;
    if (!(schrift_ == andere.schrift_)) {
        schrift_ = andere.schrift_;
        schriftcache_->gueltig = false;
    }
    textfarbe_ = andere.textfarbe_;
    hintergrundfarbe_ = andere.hintergrundfarbe_;
    hintergrundmodus_ = andere.hintergrundmodus_;
    fuellmodus_ = andere.fuellmodus_;
    position_ = andere.position_;
    // clipstand_ rises only when the clip really differs. The second half is reached only when
    // both canvases have a clip or neither has, so andere.clip_ is not dereferenced while empty.
    if (clip_.has_value() != andere.clip_.has_value() || (clip_ && *clip_ != *andere.clip_)) {
        clip_ = andere.clip_;
        ++clipstand_;
    }
    zustandvermerken(Aufrufart::zustand);
}

// --- lines and shapes -------------------------------------------------------

void Leinwand::bewegezu(int32_t x, int32_t y)
{
    // The record comes before the move, so its position is the old one and its point the new one.
    if (protokollaktiv_) {
        Leinwandaufruf a = aufrufanlegen(Aufrufart::bewegezu);
        a.punkte = {QPoint(x, y)};
        protokoll(std::move(a));
    }
    position_ = QPoint(x, y);
    // Lines in a path run through pixel centres: pixel 3 reaches from 3 to 4, so its centre is at
    // 3.5.
    if (pfadoffen_)
        pfad_.moveTo(x + 0.5, y + 0.5);
}

void Leinwand::liniezu(int32_t x, int32_t y)
{
    const QPoint von = position_;
    const QPoint nach(x, y);
    if (protokollaktiv_) {
        Leinwandaufruf a = aufrufanlegen(Aufrufart::liniezu);
        a.punkte = {von, nach};
        protokoll(std::move(a));
    }
    // The position moves even when the line only goes into the path; von was saved for that
    // reason.
    position_ = nach;
    if (pfadoffen_) {
        // When the path was begun after the last bewegezu it holds no starting point yet, so the
        // line starts it at the current position. Without this the path would start at the origin.
        if (pfad_.elementCount() == 0)
            pfad_.moveTo(von.x() + 0.5, von.y() + 0.5);
        pfad_.lineTo(x + 0.5, y + 0.5);
        return;
    }
    const QPoint punkte[2] = {von, nach};
    const int32_t anzahl = 2;
    linienzuegezeichnen(punkte, std::span<const int32_t>(&anzahl, 1));
}

// Draws on from the current position through all points and leaves the position at the last one,
// like a chain of liniezu calls. An empty list changes nothing.
void Leinwand::linienfolge(std::span<const QPoint> punkte)
{
    if (punkte.empty())
        return;
    // A recording must show the single lines and a path must collect them, so both take the slow
    // way, where liniezu also moves the position.
    if (protokollaktiv_ || pfadoffen_) {
        for (const QPoint &p : punkte)
            liniezu(p.x(), p.y());
        return;
    }
    const QPoint von = position_;
    position_ = punkte.back();
    linienfolgezeichnen(von, punkte);
}

// Draws each section as a line of its own, the end of one being the start of the next. The
// position is left alone; linienfolge has already moved it.
void Leinwand::linienfolgezeichnen(QPoint von, std::span<const QPoint> punkte)
{
    const int32_t anzahl = 2;
    for (const QPoint &p : punkte) {
        const QPoint linie[2] = {von, p};
        linienzuegezeichnen(linie, std::span<const int32_t>(&anzahl, 1));
        von = p;
    }
}

// Unlike linienfolge this neither starts from the position nor changes it. A list with fewer than
// two points is recorded but draws nothing.
void Leinwand::linienzug(std::span<const QPoint> punkte)
{
    if (protokollaktiv_) {
        Leinwandaufruf a = aufrufanlegen(Aufrufart::linienzug);
        a.punkte.assign(punkte.begin(), punkte.end());
        protokoll(std::move(a));
    }
    if (punkte.size() < 2)
        return;
    const int32_t anzahl = int32_t(punkte.size());
    if (pfadoffen_) {
        pfadlinienzuege(punkte, std::span<const int32_t>(&anzahl, 1), false);
        return;
    }
    linienzuegezeichnen(punkte, std::span<const int32_t>(&anzahl, 1));
}

namespace {
// Keeps the polylines whose count is at least mindestens and that fit into the point list.
void zuegepruefen(std::span<const QPoint> punkte, std::span<const int32_t> anzahlen, int32_t mindestens,
                  std::vector<QPoint> &p, std::vector<int32_t> &a)
{
    // Skipped polylines still use up their points, while a negative count or one running past the
    // end stops the work, as the later starts would be unknown. With 10 points, the counts 3, 1,
    // 4, 5 and mindestens 2, the points 0..2 and 4..7 are kept; the 5 would need points up to 12.
    size_t anfang = 0;
    for (int32_t n : anzahlen) {
        if (n < 0 || anfang + size_t(n) > punkte.size())
            break;
        if (n >= mindestens) {
            p.insert(p.end(), punkte.begin() + ptrdiff_t(anfang), punkte.begin() + ptrdiff_t(anfang + size_t(n)));
            a.push_back(n);
        }
        anfang += size_t(n);
    }
}

// The number of points of the polylines when every one of them is kept by
// zuegepruefen as it stands (the kept list is then the start of the points),
// else -1.
int64_t zuegeunveraendert(std::span<const QPoint> punkte, std::span<const int32_t> anzahlen, int32_t mindestens)
{
    // The comparison with mindestens also catches negative counts before they are cast to size_t.
    // The sum can be smaller than the point list, which is why the caller cuts the list to it.
    size_t anfang = 0;
    for (int32_t n : anzahlen) {
        if (n < mindestens || anfang + size_t(n) > punkte.size())
            return -1;
        anfang += size_t(n);
    }
    return int64_t(anfang);
}

// Hands the polylines of at least two points to zeichnen, the leading part of
// the point list itself when every one of them is kept (the common case needs
// no copy), else the kept ones copied; nothing when none is kept.
template <typename Zeichnen>
void gueltigezuege(std::span<const QPoint> punkte, std::span<const int32_t> anzahlen, Zeichnen zeichnen)
{
    // An empty count list passes the check with a sum of 0, so it is tested separately; zeichnen
    // is not called for it.
    if (const int64_t anzahl = zuegeunveraendert(punkte, anzahlen, 2); anzahl >= 0 && !anzahlen.empty()) {
        zeichnen(punkte.first(size_t(anzahl)), anzahlen);
        return;
    }
    std::vector<QPoint> p;
    std::vector<int32_t> a;
    zuegepruefen(punkte, anzahlen, 2, p, a);
    // The spans point into the local vectors, so zeichnen must not keep them beyond the call.
    if (!a.empty())
        zeichnen(std::span<const QPoint>(p), std::span<const int32_t>(a));
}
} // namespace

void Leinwand::linienzuege(std::span<const QPoint> punkte, std::span<const int32_t> anzahlen)
{
    // The record takes the lists as they were given, before unusable polylines are dropped.
    if (protokollaktiv_) {
        Leinwandaufruf a = aufrufanlegen(Aufrufart::linienzuege);
        a.punkte.assign(punkte.begin(), punkte.end());
        a.anzahlen.assign(anzahlen.begin(), anzahlen.end());
        protokoll(std::move(a));
    }
    gueltigezuege(punkte, anzahlen, [this](std::span<const QPoint> p, std::span<const int32_t> a) {
        if (pfadoffen_)
            pfadlinienzuege(p, a, false);
        else
            linienzuegezeichnen(p, a);
    });
}

// Draws separately coloured sections one pixel wide. Either way through the method leaves the pen
// with width 1 and the last colour, as the single setter calls would.
void Leinwand::farbstrecken(std::span<const Farbstrecke> strecken)
{
    if (strecken.empty())
        return;
    if (protokollaktiv_ || pfadoffen_) {
        // The single calls, so that a recording or a path sees each.
        for (const Farbstrecke &s : strecken) {
            // Only real changes go through the setters, so a recording shows no needless pen
            // calls.
            if (stift_.farbe != s.farbe)
                stiftfarbesetzen(s.farbe);
            if (stift_.breite != 1)
                stiftbreitesetzen(1);
            const QPoint linie[2] = {s.a, s.b};
            linienzug(linie);
        }
        return;
    }
    const Stift vorher = stift_;
    // The width goes into the pen before the sections are drawn, because drawing works with
    // stift_. The setters are passed over on purpose: the change is counted once at the end, and
    // only when the pen differs from the one before.
    stift_.breite = 1;
    farbstreckenzeichnen(strecken);
    // Leaves the pen at the last colour whichever way farbstreckenzeichnen draws the sections.
    stift_.farbe = strecken.back().farbe;
    if (!(stift_ == vorher))
        ++zustandsnummer_;
}

// Changes the pen colour directly, without a record or a step of the state number; farbstrecken
// takes care of the count afterwards.
void Leinwand::farbstreckenzeichnen(std::span<const Farbstrecke> strecken)
{
    const int32_t anzahl = 2;
    for (const Farbstrecke &s : strecken) {
        stift_.farbe = s.farbe;
        const QPoint linie[2] = {s.a, s.b};
        linienzuegezeichnen(linie, std::span<const int32_t>(&anzahl, 1));
    }
}

// Two points are enough here. In an open path the outline is added closed, which is what the last
// argument of pfadlinienzuege says.
void Leinwand::vieleck(std::span<const QPoint> punkte)
{
    if (protokollaktiv_) {
        Leinwandaufruf a = aufrufanlegen(Aufrufart::vieleck);
        a.punkte.assign(punkte.begin(), punkte.end());
        protokoll(std::move(a));
    }
    if (punkte.size() < 2)
        return;
    const int32_t anzahl = int32_t(punkte.size());
    if (pfadoffen_) {
        pfadlinienzuege(punkte, std::span<const int32_t>(&anzahl, 1), true);
        return;
    }
    vieleckezeichnen(punkte, std::span<const int32_t>(&anzahl, 1));
}

void Leinwand::vielecke(std::span<const QPoint> punkte, std::span<const int32_t> anzahlen)
{
    if (protokollaktiv_) {
        Leinwandaufruf a = aufrufanlegen(Aufrufart::vielecke);
        a.punkte.assign(punkte.begin(), punkte.end());
        a.anzahlen.assign(anzahlen.begin(), anzahlen.end());
        protokoll(std::move(a));
    }
    gueltigezuege(punkte, anzahlen, [this](std::span<const QPoint> p, std::span<const int32_t> a) {
        if (pfadoffen_)
            pfadlinienzuege(p, a, true);
        else
            vieleckezeichnen(p, a);
    });
}

// Every count must be at least 1, because the open case reads the first point; the callers pass
// polylines of two points or more.
void Leinwand::pfadlinienzuege(std::span<const QPoint> punkte, std::span<const int32_t> anzahlen, bool schliessen)
{
    size_t anfang = 0;
    for (int32_t n : anzahlen) {
        QPolygonF zug;
        for (int32_t i = 0; i < n; ++i) {
            const QPoint p = punkte[anfang + size_t(i)];
            // Closed shapes enclose an area and use the pixel corners, open ones run through the
            // pixel centres. Point (3, 4) stays (3, 4) in a polygon and becomes (3.5, 4.5) in a
            // line.
            zug << (schliessen ? QPointF(p) : QPointF(p.x() + 0.5, p.y() + 0.5));
        }
        if (schliessen) {
            pfad_.addPolygon(zug);
            pfad_.closeSubpath();
        } else {
            // Each polyline starts a subpath of its own, so nothing joins it to the one before.
            pfad_.moveTo(zug.first());
            for (int32_t i = 1; i < n; ++i)
                pfad_.lineTo(zug[i]);
        }
        anfang += size_t(n);
    }
}

// Records the edges as the caller gave them, not yet ordered. The callers do this before testing
// for an empty box, so a call that draws nothing still appears in the recording. For arcs, weitere
// holds the start and end points.
void Leinwand::boxprotokollieren(Aufrufart art, int32_t links, int32_t oben, int32_t rechts, int32_t unten,
                                 std::span<const QPoint> weitere)
{
    if (!protokollaktiv_)
        return;
    Leinwandaufruf a = aufrufanlegen(art);
    a.punkte = {QPoint(links, oben), QPoint(rechts, unten)};
    a.punkte.insert(a.punkte.end(), weitere.begin(), weitere.end());
    a.rechteck = {links, oben, rechts, unten};
    protokoll(std::move(a));
}

// The corners are ordered first. An open path collects the outline and nothing is drawn.
void Leinwand::rechteck(int32_t links, int32_t oben, int32_t rechts, int32_t unten)
{
    boxprotokollieren(Aufrufart::rechteck, links, oben, rechts, unten, {});
    const Pixelrechteck r = Pixelrechteck::geordnet(links, oben, rechts, unten);
    if (r.leer())
        return;
    if (pfadoffen_) {
        pfad_.addRect(QRectF(r.links, r.oben, r.breite(), r.hoehe()));
        return;
    }
    rechteckzeichnen(r);
}

// Takes the edges as given, without ordering them as rechteck does. While a path is open the call
// is recorded but neither draws nor adds to the path; the same goes for rechteckrahmen.
void Leinwand::rechteckfuellen(int32_t links, int32_t oben, int32_t rechts, int32_t unten)
{
    boxprotokollieren(Aufrufart::rechteckfuellen, links, oben, rechts, unten, {});
    const Pixelrechteck r{links, oben, rechts, unten};
    if (r.leer() || pfadoffen_)
        return;
    rechteckfuellenzeichnen(r);
}

void Leinwand::rechteckrahmen(int32_t links, int32_t oben, int32_t rechts, int32_t unten)
{
    boxprotokollieren(Aufrufart::rechteckrahmen, links, oben, rechts, unten, {});
    const Pixelrechteck r{links, oben, rechts, unten};
    if (r.leer() || pfadoffen_)
        return;
    rechteckrahmenzeichnen(r);
}

void Leinwand::ellipse(int32_t links, int32_t oben, int32_t rechts, int32_t unten)
{
    boxprotokollieren(Aufrufart::ellipse, links, oben, rechts, unten, {});
    const Pixelrechteck r = Pixelrechteck::geordnet(links, oben, rechts, unten);
    if (r.leer())
        return;
    if (pfadoffen_) {
        pfad_.addEllipse(QRectF(r.links, r.oben, r.breite(), r.hoehe()));
        return;
    }
    // A full ellipse has no start or end ray, so empty points go along.
    bogenzeichnen(Bogenart::ellipse, r, QPoint(), QPoint());
}

// Common way of the three arc calls, which differ only in art. With an open path they are recorded
// but, unlike ellipse, add nothing to it.
void Leinwand::bogenausgeben(Bogenart art, int32_t links, int32_t oben, int32_t rechts, int32_t unten, QPoint start,
                             QPoint ende)
{
    const Aufrufart aufruf = art == Bogenart::bogen        ? Aufrufart::bogen
                             : art == Bogenart::ausschnitt ? Aufrufart::kreisausschnitt
                                                           : Aufrufart::kreisabschnitt;
    const QPoint strahlen[2] = {start, ende};
    boxprotokollieren(aufruf, links, oben, rechts, unten, strahlen);
    const Pixelrechteck r = Pixelrechteck::geordnet(links, oben, rechts, unten);
    if (r.leer() || pfadoffen_)
        return;
    bogenzeichnen(art, r, start, ende);
}

void Leinwand::bogen(int32_t links, int32_t oben, int32_t rechts, int32_t unten, int32_t startx, int32_t starty,
                     int32_t endex, int32_t endey)
{
    bogenausgeben(Bogenart::bogen, links, oben, rechts, unten, QPoint(startx, starty), QPoint(endex, endey));
}

void Leinwand::kreisausschnitt(int32_t links, int32_t oben, int32_t rechts, int32_t unten, int32_t startx,
                               int32_t starty, int32_t endex, int32_t endey)
{
    bogenausgeben(Bogenart::ausschnitt, links, oben, rechts, unten, QPoint(startx, starty), QPoint(endex, endey));
}

void Leinwand::kreisabschnitt(int32_t links, int32_t oben, int32_t rechts, int32_t unten, int32_t startx,
                              int32_t starty, int32_t endex, int32_t endey)
{
    bogenausgeben(Bogenart::abschnitt, links, oben, rechts, unten, QPoint(startx, starty), QPoint(endex, endey));
}

// --- text -------------------------------------------------------------------

const QFont &Leinwand::qschrift()
{
    // Builds the font at its first use after a change. The ascent is measured from the same font
    // in the same step, so call qschrift before reading oberlaenge.
    if (!schriftcache_->gueltig) {
        schriftcache_->font = schriftinqfont(schrift_);
        schriftcache_->oberlaenge = QFontMetrics(schriftcache_->font).ascent();
        schriftcache_->gueltig = true;
    }
    return schriftcache_->font;
}

QSize Leinwand::textgroessemessen(const QString &text)
{
    return schriftmass().textgroesse(schrift_, text);
}

// For callers from outside. The canvas itself measures with textgroessemessen, so that the
// measuring inside textausgeben does not turn up in a recording.
QSize Leinwand::textgroesse(const QString &text)
{
    if (protokollaktiv_) {
        Leinwandaufruf a = aufrufanlegen(Aufrufart::textgroesse);
        a.text = text;
        protokoll(std::move(a));
    }
    return textgroessemessen(text);
}

// (x, y) is the top left corner of the text. The position moves right by the measured width in
// every case, also when the text goes into a path or is tilted.
void Leinwand::textausgeben(int32_t x, int32_t y, const QString &text)
{
    if (protokollaktiv_) {
        Leinwandaufruf a = aufrufanlegen(Aufrufart::textausgeben);
        a.punkte = {QPoint(x, y)};
        a.text = text;
        protokoll(std::move(a));
    }
    if (pfadoffen_) {
        const QFont &f = qschrift();
        QPainterPath glyphen;
        // addText places the baseline, so the ascent is added to bring the top of the text to 0.
        // The glyphs are built at the origin so that the tilt below turns them about the text's
        // corner.
        glyphen.addText(QPointF(0, schriftcache_->oberlaenge), f, text);
        QTransform t;
        t.translate(x, y);
        // The tilt is in tenths of a degree, counterclockwise, while Qt turns clockwise with y
        // pointing down, hence the minus: 900 becomes -90 and the text runs upwards. The rotation
        // acts on the glyphs before the translation, although it is entered after it.
        if (schrift_.neigung != 0)
            t.rotate(-schrift_.neigung / 10.0);
        pfad_.addPath(t.map(glyphen));
    } else if (!text.isEmpty()) {
        textzeichnen(x, y, text);
    }
    // The canvas class moves the position behind the text.
    position_ = QPoint(x + textgroessemessen(text).width(), y);
}

// Draws the text with a given painter, placing and tilting it just as textausgeben does for a
// path. save and restore give the painter back with its own font, pen and transformation.
void Leinwand::textmitmalerzeichnen(QPainter &maler, int32_t x, int32_t y, const QString &text)
{
    const QFont &f = qschrift();
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing, false);
    maler.setRenderHint(QPainter::TextAntialiasing, false);
    maler.setFont(f);
    maler.translate(x, y);
    if (schrift_.neigung != 0)
        maler.rotate(-schrift_.neigung / 10.0);
    // The box is filled before the glyphs, which it would otherwise cover, and after the rotation,
    // so that it tilts with the text.
    if (hintergrundmodus_ == Hintergrundmodus::deckend) {
        const QSize g = textgroessemessen(text);
        maler.fillRect(QRect(0, 0, g.width(), g.height()), farbeinqcolor(hintergrundfarbe_));
    }
    maler.setPen(farbeinqcolor(textfarbe_));
    maler.drawText(QPointF(0, schriftcache_->oberlaenge), text);
    maler.restore();
}

// The image must have 32 bits per pixel, since the rows are read as uint32_t. The alpha of a pixel
// is ignored in the comparison: for the colour 0x0000FF the pixel 0xFFFF0000 matches and becomes
// 0, which is fully transparent in ARGB32.
void Leinwand::farbedurchsichtig(QImage &bild, uint32_t farbe)
{
    const uint32_t t = farbeinqrgb(farbe);
    for (int y = 0; y < bild.height(); ++y) {
        uint32_t *z = reinterpret_cast<uint32_t *>(bild.scanLine(y));
        for (int x = 0; x < bild.width(); ++x)
            if ((z[x] & 0xFFFFFFu) == t)
                z[x] = 0;
    }
}

// Cuts out the usable part of the source and works out the mapping from source to target
// coordinates. p1, p2 and p3 are the targets of the top left, top right and bottom left corner of
// q. Nothing comes back when q lies outside the image.
std::optional<Leinwand::Parallelogrammteil> Leinwand::parallelogrammteil(QPoint p1, QPoint p2, QPoint p3,
                                                                         const QImage &quelle, const Pixelrechteck &q,
                                                                         std::optional<uint32_t> transparentfarbe)
{
    const QRect qi = QRect(q.links, q.oben, int(q.breite()), int(q.hoehe())).intersected(quelle.rect());
    if (qi.isEmpty())
        return std::nullopt;
    Parallelogrammteil teil;
    teil.bild = quelle.copy(qi).convertToFormat(QImage::Format_ARGB32);
    if (transparentfarbe)
        farbedurchsichtig(teil.bild, *transparentfarbe);
    // The cut can start further in than q, so its place in the source is kept; the mapping expects
    // source coordinates.
    teil.ecke = QPointF(qi.left(), qi.top());
    // The full size of q is used, not that of the cut, so a source hanging over the edge keeps its
    // scale and place. With q 10 by 5 at the origin, p1 (100, 50), p2 (120, 50) and p3 (100, 60),
    // both scales are 2 and the corner (10, 5) lands on (120, 60).
    const double w = double(q.breite()), h = double(q.hoehe());
    const double m11 = (p2.x() - p1.x()) / w, m12 = (p2.y() - p1.y()) / w;
    const double m21 = (p3.x() - p1.x()) / h, m22 = (p3.y() - p1.y()) / h;
    // The shift takes off the mapped corner of q, so that this corner falls exactly on p1.
    teil.abbildung = QTransform(m11, m12, m21, m22, p1.x() - m11 * q.links - m21 * q.oben,
                                p1.y() - m12 * q.links - m22 * q.oben);
    return teil;
}

// --- pixels -----------------------------------------------------------------

void Leinwand::pixelsetzen(int32_t x, int32_t y, uint32_t farbe)
{
    if (protokollaktiv_) {
        Leinwandaufruf a = aufrufanlegen(Aufrufart::pixelsetzen);
        a.punkte = {QPoint(x, y)};
        a.farbe = farbe;
        protokoll(std::move(a));
    }
    if (pfadoffen_)
        return;
    pixelschreiben(x, y, farbe);
}

uint32_t Leinwand::pixellesen(int32_t x, int32_t y)
{
    if (protokollaktiv_) {
        Leinwandaufruf a = aufrufanlegen(Aufrufart::pixellesen);
        a.punkte = {QPoint(x, y)};
        protokoll(std::move(a));
    }
    // Reading a pixel works while a path is open; only writing is held back.
    return pixelholen(x, y);
}

// --- clip and path ----------------------------------------------------------

Pixelrechteck Leinwand::clipbox() const
{
    // Starts from the whole canvas and cuts it with the box around the clip. A canvas of 100 by 80
    // with a clip box from (90, 10) to (120, 20) gives (90, 10) to (100, 20). When nothing is left
    // the result is the plain empty rectangle, not one with crossed edges.
    const QSize g = groesse();
    Pixelrechteck r{0, 0, g.width(), g.height()};
    if (clip_) {
        const Pixelrechteck b = Leinwandregion(*clip_).box();
        r = {std::max(r.links, b.links), std::max(r.oben, b.oben), std::min(r.rechts, b.rechts),
             std::min(r.unten, b.unten)};
        if (r.leer())
            r = {};
    }
    return r;
}

// No value means that there is no clip; an empty region is something else and lets nothing be
// drawn.
std::optional<Leinwandregion> Leinwand::clipregion() const
{
    if (!clip_)
        return std::nullopt;
    return Leinwandregion(*clip_);
}

void Leinwand::clipregionsetzen(const Leinwandregion &region)
{
    // Replaces the clip as a whole. The region is not cut to the canvas, so it may reach beyond
    // it; clipbox limits the box when asked.
    clip_ = region.qregion();
    ++clipstand_;
    zustandvermerken(Aufrufart::clipregionsetzen);
}

void Leinwand::clipschneiden(const Leinwandregion &region)
{
    // Without a clip the whole canvas counts as the old one, so the first cut is limited to the
    // canvas area.
    if (clip_)
        clip_ = clip_->intersected(region.qregion());
    else
        clip_ = region.qregion().intersected(QRect(QPoint(0, 0), groesse()));
    ++clipstand_;
    zustandvermerken(Aufrufart::clipschneiden);
}

void Leinwand::clipentfernen()
{
    clip_.reset();
    ++clipstand_;
    zustandvermerken(Aufrufart::clipentfernen);
}

// Drops whatever path was there, finished or not. The position stays, so a following liniezu
// starts from it.
void Leinwand::pfadbeginnen()
{
    pfad_ = QPainterPath();
    pfadoffen_ = true;
    pfadfertig_ = false;
    zustandvermerken(Aufrufart::pfadbeginnen);
}

void Leinwand::pfadbeenden()
{
    // Only an open path becomes a finished one. Without one, both flags keep their values and only
    // the call is noted.
    if (pfadoffen_) {
        pfadoffen_ = false;
        pfadfertig_ = true;
    }
    zustandvermerken(Aufrufart::pfadbeenden);
}

void Leinwand::pfadverwerfen()
{
    pfad_ = QPainterPath();
    pfadoffen_ = false;
    pfadfertig_ = false;
    zustandvermerken(Aufrufart::pfadverwerfen);
}

// Works only on a path ended by pfadbeenden; otherwise the clip stays and just the call is noted.
// The fill mode that counts is the one set now, not the one at the time the path was begun.
void Leinwand::pfadalsclip()
{
    if (pfadfertig_) {
        // The closed path rasterised as a fill (pixel centres inside).
        pfad_.setFillRule(fuellmodus_ == Fuellmodus::umlaufend ? Qt::WindingFill : Qt::OddEvenFill);
        // One pixel of margin on each side keeps edge pixels inside the mask, and the cut with the
        // canvas keeps the mask from growing with a huge path.
        const QRect grenze = pfad_.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1)
                                 .intersected(QRect(QPoint(0, 0), groesse()));
        // Stays empty when the path lies outside the canvas. The clip then becomes empty too, and
        // nothing more gets through.
        QRegion region;
        if (!grenze.isEmpty()) {
            QImage maske(grenze.size(), QImage::Format_Grayscale8);
            maske.fill(0);
            QPainter maler(&maske);
            maler.setRenderHint(QPainter::Antialiasing, false);
            // Moves the corner of the bounds to the mask's origin; regionausmaske adds the same
            // corner back.
            maler.translate(-grenze.left(), -grenze.top());
            maler.fillPath(pfad_, QColor(255, 255, 255));
            maler.end();
            region = regionausmaske(maske, grenze.left(), grenze.top());
        }
        if (clip_)
            clip_ = clip_->intersected(region);
        else
            clip_ = region;
        ++clipstand_;
        // The path is used up, so a second pfadalsclip has no effect until another path is
        // finished.
        pfad_ = QPainterPath();
        pfadfertig_ = false;
    }
    zustandvermerken(Aufrufart::pfadalsclip);
}

// --- copies -----------------------------------------------------------------

void Leinwand::kopierenausfuehren(const Pixelrechteck &ziel, const QImage &quelle, Pixelrechteck q, Rasterop op,
                                  std::optional<uint32_t> transparentfarbe, bool selbst)
{
    // Only extents of 0 are turned away. Negative ones are allowed and stand for mirroring.
    if (pfadoffen_ || ziel.breite() == 0 || ziel.hoehe() == 0 || q.breite() == 0 || q.hoehe() == 0)
        return;
    if (quelle.isNull())
        return;
    // Mirroring and copies within one image work on a copy of the source part.
    const bool spiegelnx = (ziel.breite() < 0) != (q.breite() < 0);
    // An axis is mirrored when just one of the two extents is negative; two negative ones cancel
    // out. This must be settled before the rectangles are ordered below, which loses the signs.
    const bool spiegelny = (ziel.hoehe() < 0) != (q.hoehe() < 0);
    Pixelrechteck z = Pixelrechteck::geordnet(ziel.links, ziel.oben, ziel.rechts, ziel.unten);
    q = Pixelrechteck::geordnet(q.links, q.oben, q.rechts, q.unten);
    {
        // Only the part inside the source is copied; the target shrinks with it.
        const Pixelrechteck qi{std::max(q.links, 0), std::max(q.oben, 0), std::min(q.rechts, quelle.width()),
                               std::min(q.unten, quelle.height())};
        if (qi.leer())
            return;
        // Maps the remaining source range qil..qir of one axis to the target. With target 0..20,
        // source -5..5 and 0..5 left, f is 2 and the result is 10..20. Mirrored, the distances
        // count from the right source edge, so the same part goes to 0..10.
        auto abbilden = [](int32_t zl, int32_t zr, int32_t ql, int32_t qr, int32_t qil, int32_t qir, bool spiegeln,
                           int32_t &nl, int32_t &nr) {
            const double f = (double(zr) - zl) / (double(qr) - ql);
            const double a = spiegeln ? double(qr) - qir : double(qil) - ql;
            const double b = spiegeln ? double(qr) - qil : double(qir) - ql;
            nl = int32_t(zl + runden(a * f));
            nr = int32_t(zl + runden(b * f));
        };
        // An uncut source keeps the target exactly as given, without any rounding.
        if (!(qi == q)) {
            Pixelrechteck n;
            abbilden(z.links, z.rechts, q.links, q.rechts, qi.links, qi.rechts, spiegelnx, n.links, n.rechts);
            abbilden(z.oben, z.unten, q.oben, q.unten, qi.oben, qi.unten, spiegelny, n.oben, n.unten);
            z = n;
            q = qi;
            // A narrow remainder can round to no target pixels at all when the copy shrinks.
            if (z.leer())
                return;
        }
    }
    // When source and target are the same image, drawing could overwrite source pixels before they
    // are read, so the part is copied out first. The copy starts at (0, 0), which is why the
    // source rectangle changes with it.
    if (spiegelnx || spiegelny || selbst) {
        QImage teil = quelle.copy(QRect(q.links, q.oben, int(q.breite()), int(q.hoehe())));
        if (spiegelnx || spiegelny)
            teil = teil.mirrored(spiegelnx, spiegelny);
        bildkopierenzeichnen(z, teil, Pixelrechteck{0, 0, teil.width(), teil.height()}, op, transparentfarbe);
        return;
    }
    bildkopierenzeichnen(z, quelle, q, op, transparentfarbe);
}

void Leinwand::bildkopieren(int32_t zielx, int32_t ziely, int32_t zielbreite, int32_t zielhoehe, const QImage &quelle,
                            int32_t quellx, int32_t quelly, int32_t quellbreite, int32_t quellhoehe, Rasterop op)
{
    if (protokollaktiv_) {
        Leinwandaufruf a = aufrufanlegen(Aufrufart::bildkopieren);
        a.punkte = {QPoint(zielx, ziely)};
        a.rechteck = {zielx, ziely, zielx + zielbreite, ziely + zielhoehe};
        a.quellrechteck = {quellx, quelly, quellx + quellbreite, quelly + quellhoehe};
        a.op = op;
        a.quellgroesse = quelle.size();
        protokoll(std::move(a));
    }
    // The last argument tells whether the source is the canvas's own image. The pixel buffers are
    // compared, not the objects, because QImage copies share their buffer until one of them is
    // changed. A canvas without an image is never its own source.
    kopierenausfuehren({zielx, ziely, zielx + zielbreite, ziely + zielhoehe}, quelle,
                       {quellx, quelly, quellx + quellbreite, quelly + quellhoehe}, op, std::nullopt,
                       bild() && quelle.constBits() == bild()->constBits());
}

void Leinwand::bildzeichnen(int32_t x, int32_t y, const QImage &quelle)
{
    if (protokollaktiv_) {
        Leinwandaufruf a = aufrufanlegen(Aufrufart::bildzeichnen);
        a.punkte = {QPoint(x, y)};
        a.rechteck = {x, y, x + quelle.width(), y + quelle.height()};
        a.quellrechteck = {0, 0, quelle.width(), quelle.height()};
        a.quellgroesse = quelle.size();
        protokoll(std::move(a));
    }
    kopierenausfuehren({x, y, x + quelle.width(), y + quelle.height()}, quelle,
                       {0, 0, quelle.width(), quelle.height()}, Rasterop::quellkopie, std::nullopt,
                       bild() && quelle.constBits() == bild()->constBits());
}

// The whole source is fitted into ziel. The target rectangle goes on unordered, so swapped edges
// mirror the image.
void Leinwand::bildstrecken(const Pixelrechteck &ziel, const QImage &quelle)
{
    if (protokollaktiv_) {
        Leinwandaufruf a = aufrufanlegen(Aufrufart::bildstrecken);
        a.punkte = {QPoint(ziel.links, ziel.oben)};
        a.rechteck = ziel;
        a.quellrechteck = {0, 0, quelle.width(), quelle.height()};
        a.quellgroesse = quelle.size();
        protokoll(std::move(a));
    }
    kopierenausfuehren(ziel, quelle, {0, 0, quelle.width(), quelle.height()}, Rasterop::quellkopie, std::nullopt,
                       bild() && quelle.constBits() == bild()->constBits());
}

void Leinwand::bildtransparentkopieren(int32_t zielx, int32_t ziely, int32_t zielbreite, int32_t zielhoehe,
                                       const QImage &quelle, int32_t quellx, int32_t quelly, int32_t quellbreite,
                                       int32_t quellhoehe, uint32_t transparentfarbe)
{
    if (protokollaktiv_) {
        Leinwandaufruf a = aufrufanlegen(Aufrufart::bildtransparentkopieren);
        a.punkte = {QPoint(zielx, ziely)};
        a.rechteck = {zielx, ziely, zielx + zielbreite, ziely + zielhoehe};
        a.quellrechteck = {quellx, quelly, quellx + quellbreite, quelly + quellhoehe};
        a.farbe = transparentfarbe;
        // Marks the colour as meant, since 0 in a record could be either black or no colour.
        a.mittransparenz = true;
        a.quellgroesse = quelle.size();
        protokoll(std::move(a));
    }
    kopierenausfuehren({zielx, ziely, zielx + zielbreite, ziely + zielhoehe}, quelle,
                       {quellx, quelly, quellx + quellbreite, quelly + quellhoehe}, Rasterop::quellkopie,
                       transparentfarbe, bild() && quelle.constBits() == bild()->constBits());
}

void Leinwand::parallelogrammkopieren(QPoint p1, QPoint p2, QPoint p3, const QImage &quelle,
                                      const Pixelrechteck &quellrechteck, std::optional<uint32_t> transparentfarbe)
{
    if (protokollaktiv_) {
        Leinwandaufruf a = aufrufanlegen(Aufrufart::parallelogrammkopieren);
        a.punkte = {p1, p2, p3};
        a.quellrechteck = quellrechteck;
        // No transparent colour is recorded as 0, which is also black; mittransparenz tells the
        // two apart.
        a.farbe = transparentfarbe.value_or(0);
        a.mittransparenz = transparentfarbe.has_value();
        a.quellgroesse = quelle.size();
        protokoll(std::move(a));
    }
    if (pfadoffen_ || quelle.isNull() || quellrechteck.leer())
        return;
    // Drawing the canvas onto itself reads from a full copy, so that pixels already drawn are not
    // used as source. The copy keeps the source coordinates, so the source rectangle stays valid.
    if (bild() && quelle.constBits() == bild()->constBits()) {
        const QImage kopie = quelle.copy();
        parallelogrammzeichnen(p1, p2, p3, kopie, quellrechteck, transparentfarbe);
        return;
    }
    parallelogrammzeichnen(p1, p2, p3, quelle, quellrechteck, transparentfarbe);
}
