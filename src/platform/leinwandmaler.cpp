/*
 * Draws the canvas's figures by calling a QPainter, for targets whose pixels cannot be read or
 * mixed. Outlined and filled figures first go through vorbereiten, which carries the canvas's
 * clip, pen, brush and background over to the painter and reports whether anything would show.
 * Brush rectangles, text, single pixels and images need only the clip and pass their colours or
 * pictures directly. As the target's old pixels are out of reach, mix modes and raster operations
 * that depend on them are reduced to plain painting or to nothing.
 */
#include "platform/leinwandmaler.h"

#include <QPainterPath>
#include <cmath>
#include <numbers>
#include <optional>

#include "platform/rasterung.h"

Leinwandmaler::Leinwandmaler(QPainter *maler, QSize groesse) : maler_(maler), groesse_(groesse)
{
    // Without smoothing, edges fall on whole pixels and scaled images keep their source colours
    // instead of blended ones.
    maler_->setRenderHint(QPainter::Antialiasing, false);
    maler_->setRenderHint(QPainter::TextAntialiasing, false);
    maler_->setRenderHint(QPainter::SmoothPixmapTransform, false);
}

// Hands the clip to the painter only when its state number has changed, so each drawing method can
// call this first at little cost. It relies on the painter's clip staying as it was last set here.
void Leinwandmaler::clipanwenden()
{
    if (clipstand_ == clipstand())
        return;
    clipstand_ = clipstand();
    if (const QRegion *r = clipqregion())
        maler_->setClipRegion(*r);
    else
        maler_->setClipping(false);
}

namespace {

// The colour a mix mode draws with on a target without pixels; false: nothing.
bool modusfarbe(Stiftmodus modus, uint32_t farbe, QColor &c)
{
    switch (modus) {
    case Stiftmodus::nichts: return false;
    case Stiftmodus::schwarz: c = QColor(0, 0, 0); return true;
    case Stiftmodus::weiss: c = QColor(255, 255, 255); return true;
    // The remaining modes, including those that would combine with the target, paint the plain
    // colour.
    default: c = farbeinqcolor(farbe); return true;
    }
}

Qt::BrushStyle qpinselstil(Pinselstil s)
{
    switch (s) {
    case Pinselstil::voll: return Qt::SolidPattern;
    case Pinselstil::leer: return Qt::NoBrush;
    case Pinselstil::waagerecht: return Qt::HorPattern;
    case Pinselstil::senkrecht: return Qt::VerPattern;
    case Pinselstil::fdiagonal: return Qt::FDiagPattern;
    case Pinselstil::bdiagonal: return Qt::BDiagPattern;
    case Pinselstil::kreuz: return Qt::CrossPattern;
    case Pinselstil::diagonalkreuz: return Qt::DiagCrossPattern;
    }
    return Qt::SolidPattern;
}

// Moves a point from a pixel's corner to its centre, (3, 5) to (3.5, 5.5), so that a pen one pixel
// wide covers that pixel instead of straddling two.
QPointF mitte(QPoint p)
{
    return QPointF(p.x() + 0.5, p.y() + 0.5);
}

// The brush of the canvas as Qt paints it; none for the hollow brush.
std::optional<QBrush> fuellbuerste(const Pinsel &p)
{
    if (p.bild.isNull() && p.stil == Pinselstil::leer)
        return std::nullopt;
    return p.bild.isNull() ? QBrush(farbeinqcolor(p.farbe), qpinselstil(p.stil)) : QBrush(p.bild);
}

} // namespace

// Sets pen, brush and background anew for each figure, since the painter keeps the values of the
// last one. A part that is not wanted or not visible becomes NoPen or NoBrush, so callers may fill
// and stroke without asking again. False means that neither part would show and the caller can
// stop.
bool Leinwandmaler::vorbereiten(bool mitstift, bool mitpinsel)
{
    clipanwenden();
    const Stift &s = stift();
    const Pinsel &p = pinsel();
    QColor stiftfarbe;
    const bool stiftsichtbar = mitstift && s.stil != Stiftstil::keiner && modusfarbe(s.modus, s.farbe, stiftfarbe);
    if (stiftsichtbar) {
        QPen pen(stiftfarbe);
        if (s.breite <= 1) {
            pen.setWidth(1);
            // A cosmetic pen stays one pixel wide under any painter transform. Qt measures dashes
            // in pen widths, so the patterns below count pixels, and the flat cap keeps a dash of
            // 18 from growing into its gap of 6.
            pen.setCosmetic(true);
            pen.setCapStyle(Qt::FlatCap);
            pen.setJoinStyle(Qt::MiterJoin);
            switch (s.stil) {
            case Stiftstil::strich: pen.setDashPattern({18, 6}); break;
            case Stiftstil::punkt: pen.setDashPattern({3, 3}); break;
            case Stiftstil::strichpunkt: pen.setDashPattern({9, 6, 3, 6}); break;
            case Stiftstil::strichpunktpunkt: pen.setDashPattern({9, 3, 3, 3, 3, 3}); break;
            default: break;
            }
        } else {
            // Wide pens are drawn solid whatever their style, with round ends and corners.
            pen.setWidth(s.breite);
            pen.setCapStyle(Qt::RoundCap);
            pen.setJoinStyle(Qt::RoundJoin);
        }
        maler_->setPen(pen);
    } else {
        maler_->setPen(Qt::NoPen);
    }
    QColor pinselfarbe;
    // The pen's mix mode governs the brush too: in the mode that draws nothing, even a bitmap
    // brush is dropped.
    const bool pinselsichtbar = mitpinsel && (!p.bild.isNull() || p.stil != Pinselstil::leer) &&
                                modusfarbe(s.modus, p.farbe, pinselfarbe);
    if (pinselsichtbar) {
        if (!p.bild.isNull())
            maler_->setBrush(QBrush(p.bild));
        else
            maler_->setBrush(QBrush(pinselfarbe, qpinselstil(p.stil)));
    } else {
        maler_->setBrush(Qt::NoBrush);
    }
    // In opaque mode Qt paints the gaps of dashed lines and hatches in the background colour.
    maler_->setBackgroundMode(hintergrundmodus() == Hintergrundmodus::deckend ? Qt::OpaqueMode : Qt::TransparentMode);
    maler_->setBackground(QBrush(farbeinqcolor(hintergrundfarbe())));
    return stiftsichtbar || pinselsichtbar;
}

void Leinwandmaler::linienzuegezeichnen(std::span<const QPoint> punkte, std::span<const int32_t> anzahlen)
{
    if (!vorbereiten(true, false))
        return;
    // The points of all lines lie one after another; with counts 3 and 2 the second line starts at
    // index 3. The counts together must not exceed the number of points.
    size_t anfang = 0;
    for (int32_t n : anzahlen) {
        QPolygonF zug;
        for (int32_t i = 0; i < n; ++i)
            zug << mitte(punkte[anfang + size_t(i)]);
        maler_->drawPolyline(zug);
        anfang += size_t(n);
    }
}

void Leinwandmaler::vieleckezeichnen(std::span<const QPoint> punkte, std::span<const int32_t> anzahlen)
{
    if (!vorbereiten(true, true))
        return;
    // All polygons share one path so that the fill rule acts across them: under the odd-even rule
    // a polygon inside another leaves a hole. The area uses the pixel corners, the outline the
    // pixel centres.
    QPainterPath pfad;
    pfad.setFillRule(fuellmodus() == Fuellmodus::umlaufend ? Qt::WindingFill : Qt::OddEvenFill);
    QPainterPath umriss;
    size_t anfang = 0;
    for (int32_t n : anzahlen) {
        QPolygonF flaeche, linie;
        for (int32_t i = 0; i < n; ++i) {
            flaeche << QPointF(punkte[anfang + size_t(i)]);
            linie << mitte(punkte[anfang + size_t(i)]);
        }
        pfad.addPolygon(flaeche);
        pfad.closeSubpath();
        umriss.addPolygon(linie);
        umriss.closeSubpath();
        anfang += size_t(n);
    }
    maler_->fillPath(pfad, maler_->brush());
    // The outline comes after the area, which would otherwise cover the inner part of the pen.
    maler_->strokePath(umriss, maler_->pen());
}

void Leinwandmaler::rechteckzeichnen(const Pixelrechteck &r)
{
    if (!vorbereiten(true, true))
        return;
    // For a box from 10 to 20 a thin pen runs from 10.5 to 19.5 and marks columns 10 and 19,
    // leaving 11 to 18 to the brush. Without a pen the brush fills 10 to 18, so the last column
    // and row stay free.
    const bool stiftda = maler_->pen().style() != Qt::NoPen;
    if (stiftda) {
        maler_->fillRect(QRectF(r.links + 1, r.oben + 1, r.breite() - 2, r.hoehe() - 2), maler_->brush());
        maler_->strokePath([&] {
            QPainterPath p;
            p.addRect(QRectF(r.links + 0.5, r.oben + 0.5, r.breite() - 1, r.hoehe() - 1));
            return p;
        }(), maler_->pen());
    } else {
        maler_->fillRect(QRectF(r.links, r.oben, r.breite() - 1, r.hoehe() - 1), maler_->brush());
    }
}

// Fills the whole box, last column and row included, without a pen and regardless of the mix mode.
void Leinwandmaler::rechteckfuellenzeichnen(const Pixelrechteck &r)
{
    clipanwenden();
    if (const std::optional<QBrush> b = fuellbuerste(pinsel()))
        maler_->fillRect(QRectF(r.links, r.oben, r.breite(), r.hoehe()), *b);
}

void Leinwandmaler::rechteckrahmenzeichnen(const Pixelrechteck &r)
{
    clipanwenden();
    const std::optional<QBrush> buerste = fuellbuerste(pinsel());
    if (!buerste)
        return;
    const QBrush &b = *buerste;
    // Four strips one pixel thick, painted in the brush rather than the pen. The right and bottom
    // edges lie outside the box, hence the 1 taken off.
    maler_->fillRect(QRectF(r.links, r.oben, r.breite(), 1), b);
    maler_->fillRect(QRectF(r.links, r.unten - 1, r.breite(), 1), b);
    maler_->fillRect(QRectF(r.links, r.oben, 1, r.hoehe()), b);
    maler_->fillRect(QRectF(r.rechts - 1, r.oben, 1, r.hoehe()), b);
}

void Leinwandmaler::bogenzeichnen(Bogenart art, const Pixelrechteck &box, QPoint start, QPoint ende)
{
    // An open arc encloses no area, so it asks for no brush.
    if (!vorbereiten(true, art != Bogenart::bogen))
        return;
    const QRectF rahmen(box.links + 0.5, box.oben + 0.5, box.breite() - 1, box.hoehe() - 1);
    if (art == Bogenart::ellipse) {
        maler_->drawEllipse(rahmen);
        return;
    }
    // Start and end are pixel positions, so the centre goes back by the half pixel that the frame
    // was moved.
    const double cx = rahmen.center().x() - 0.5, cy = rahmen.center().y() - 0.5;
    const double rx = rahmen.width() / 2, ry = rahmen.height() / 2;
    auto parameter = [&](QPoint p) {
        const double t = rasterung::winkel(cx, cy, p.x(), p.y());
        // Qt counts arc angles on a circle stretched to the ellipse, not as seen from the centre.
        // With rx 20 and ry 10, a direction of 45 degrees becomes atan2(20, 10), about 63.4
        // degrees; on a circle the angle is unchanged.
        return std::atan2(rx * std::sin(t), ry * std::cos(t)) * 180.0 / std::numbers::pi;
    };
    const double ts = parameter(start), te = parameter(ende);
    double bogen = std::fmod(te - ts, 360.0);
    // Keeps the sweep positive: from 170 to -170 degrees the difference of -340 becomes 20. Equal
    // angles give a full turn, not an empty arc.
    if (bogen <= 0)
        bogen += 360.0;
    // Qt takes angles in sixteenths of a degree, so a sweep of 20 degrees is passed as 320.
    const int a = int(std::lround(ts * 16)), b = int(std::lround(bogen * 16));
    if (art == Bogenart::bogen)
        maler_->drawArc(rahmen, a, b);
    else if (art == Bogenart::ausschnitt)
        maler_->drawPie(rahmen, a, b);
    else
        maler_->drawChord(rahmen, a, b);
}

void Leinwandmaler::textzeichnen(int32_t x, int32_t y, const QString &text)
{
    clipanwenden();
    textmitmalerzeichnen(*maler_, x, y, text);
}

void Leinwandmaler::pixelschreiben(int32_t x, int32_t y, uint32_t farbe)
{
    clipanwenden();
    maler_->fillRect(QRect(x, y, 1, 1), farbeinqcolor(farbe));
}

// A QPainter offers no way to read its target, so every position gives the same fixed value.
uint32_t Leinwandmaler::pixelholen(int32_t, int32_t)
{
    return 0xFFFFFFFFu;
}

void Leinwandmaler::bildkopierenzeichnen(const Pixelrechteck &ziel, const QImage &quelle, const Pixelrechteck &q,
                                         Rasterop op, std::optional<uint32_t> transparentfarbe)
{
    clipanwenden();
    const QRectF zr(ziel.links, ziel.oben, ziel.breite(), ziel.hoehe());
    switch (op) {
    // Inverting needs the target's pixels, so nothing is drawn; black and white need no source and
    // are plain fills. The other operations paint the source over the target, inverted for the two
    // named below.
    case Rasterop::zielinvertieren: return;
    case Rasterop::schwarz: maler_->fillRect(zr, Qt::black); return;
    case Rasterop::weiss: maler_->fillRect(zr, Qt::white); return;
    default: break;
    }
    // The cut-out is a copy of its own, so inverting it or making a colour transparent leaves the
    // caller's image untouched.
    QImage teil = quelle.copy(QRect(q.links, q.oben, q.breite(), q.hoehe()));
    if (op == Rasterop::quellnicht || op == Rasterop::quellodernicht)
        teil.invertPixels();
    if (transparentfarbe) {
        // Transparent pixels need an alpha channel, which the source's format may lack.
        teil = teil.convertToFormat(QImage::Format_ARGB32);
        farbedurchsichtig(teil, *transparentfarbe);
    }
    maler_->drawImage(zr, teil);
}

void Leinwandmaler::parallelogrammzeichnen(QPoint p1, QPoint p2, QPoint p3, const QImage &quelle,
                                           const Pixelrechteck &q, std::optional<uint32_t> transparentfarbe)
{
    clipanwenden();
    const std::optional<Parallelogrammteil> teil = parallelogrammteil(p1, p2, p3, quelle, q, transparentfarbe);
    if (!teil)
        return;
    // The mapping is added to the painter's own transform and taken back by restore. The clip is
    // set before save; set after it, restore would drop the clip while clipstand_ still recorded
    // it as applied.
    maler_->save();
    maler_->setTransform(teil->abbildung, true);
    maler_->drawImage(teil->ecke, teil->bild);
    maler_->restore();
}
