#include "platform/metafileschreiber.h"

#include <QImage>
#include <QPaintEngine>
#include <QPixmap>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QTextItem>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/vierundzwanzigbit.h"
#include "platform/codepage.h"
#include "platform/runden.h"

namespace {

// Record functions written.
enum Satz : uint16_t {
    satzende = 0x0000,
    hintergrundmodussetzen = 0x0102,
    fuellmodussetzen = 0x0106,
    objektwaehlen = 0x012D,
    clipschneiden = 0x0416,
    textausrichtungsetzen = 0x012E,
    objektloeschen = 0x01F0,
    textfarbesetzen = 0x0209,
    fensterursprungsetzen = 0x020B,
    fenstergroessesetzen = 0x020C,
    stifterzeugen = 0x02FA,
    schrifterzeugen = 0x02FB,
    pinselerzeugen = 0x02FC,
    vieleck = 0x0324,
    linienzug = 0x0325,
    ellipse = 0x0418,
    rechteck = 0x041B,
    textausgabe = 0x0521,
    vielecke = 0x0538,
    dibstrecken = 0x0F43, // META_STRETCHDIB
};

constexpr uint32_t platzierbarkennung = 0x9AC6CDD7u;
// Points of one polyline or polygon record (its count is a signed 16-bit value).
constexpr size_t hoechstepunkte = 32767;
// Polygons of one poly-polygon record.
constexpr size_t hoechstevielecke = 65535;
constexpr uint16_t nullstift = 5;   // PS_NULL
constexpr uint16_t nullpinsel = 1;  // BS_NULL
constexpr uint16_t alternierend = 1, umlaufend = 2;
constexpr uint16_t grundlinie = 0x0018; // TA_BASELINE
constexpr uint32_t quellkopie = 0x00CC0020; // SRCCOPY

// Logical units per pixel of a turned picture, at most, where its own
// pixels are coarser: the edges of the runs stay that fine.
constexpr double groebstesraster = 4;

int16_t begrenzt(double wert)
{
    return int16_t(std::clamp<int64_t>(runden(wert), -32768, 32767));
}

// COLORREF: red in the low byte.
uint32_t farbwert(const QColor &farbe)
{
    const QRgb rgb = farbe.rgb();
    return uint32_t(qRed(rgb)) | (uint32_t(qGreen(rgb)) << 8) | (uint32_t(qBlue(rgb)) << 16);
}

// The one colour a brush fills with: its own, or a gradient's first stop.
QColor pinselfarbe(const QBrush &pinsel)
{
    if (const QGradient *verlauf = pinsel.gradient(); verlauf && !verlauf->stops().isEmpty())
        return verlauf->stops().front().second;
    return pinsel.color();
}

struct Wmfstift
{
    uint16_t stil = 0;
    int16_t breite = 0;
    uint32_t farbe = 0;
    bool operator==(const Wmfstift &) const = default;
};
struct Wmfpinsel
{
    uint16_t stil = 0;
    uint32_t farbe = 0;
    uint16_t schraffur = 0;
    bool operator==(const Wmfpinsel &) const = default;
};
struct Wmfschrift
{
    int16_t hoehe = 0, neigung = 0, gewicht = 400;
    bool kursiv = false, unterstrichen = false, durchgestrichen = false;
    QByteArray name;
    bool operator==(const Wmfschrift &) const = default;
};

// A figure's points in logical units: rounded, clamped, and without points
// that repeat the one before.
using Punkte = std::vector<std::pair<int16_t, int16_t>>;
Punkte punkteholen(const QPolygonF &vieleck)
{
    Punkte p;
    p.reserve(size_t(vieleck.size()));
    for (const QPointF &q : vieleck) {
        const std::pair<int16_t, int16_t> neu{begrenzt(q.x()), begrenzt(q.y())};
        if (p.empty() || p.back() != neu)
            p.push_back(neu);
    }
    return p;
}

// A polygon beyond the record's count keeps every k-th point.
Punkte ausduennen(Punkte p)
{
    if (p.size() <= hoechstepunkte)
        return p;
    const size_t schritt = (p.size() + hoechstepunkte - 1) / hoechstepunkte;
    Punkte q;
    for (size_t i = 0; i < p.size(); i += schritt)
        q.push_back(p[i]);
    return q;
}

// The DIB of a picture: BITMAPINFOHEADER (40 bytes, BI_RGB, 24 bit, no
// colour table) and the rows bottom-up, blue-green-red, each padded to four
// bytes.
QByteArray dibbauen(const QImage &bild)
{
    // What is transparent is laid on white: a 16-bit metafile has no alpha.
    const QImage rgb = vierundzwanzigbit(bild);
    const int w = rgb.width(), h = rgb.height();
    const qsizetype zeile = (qsizetype(w) * 3 + 3) / 4 * 4;
    QByteArray d(40 + zeile * h, '\0');
    uchar *z = reinterpret_cast<uchar *>(d.data());
    const auto doppelwort = [](uchar *o, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            o[i] = uchar(v >> (8 * i));
    };
    doppelwort(z, 40);
    doppelwort(z + 4, uint32_t(w));
    doppelwort(z + 8, uint32_t(h));
    z[12] = 1;  // planes
    z[14] = 24; // bits per pixel
    doppelwort(z + 20, uint32_t(zeile * h));
    for (int y = 0; y < h; ++y) {
        const uchar *q = rgb.constScanLine(y);
        uchar *o = z + 40 + zeile * (h - 1 - y);
        for (int x = 0; x < w; ++x) {
            o[3 * x] = q[3 * x + 2];
            o[3 * x + 1] = q[3 * x + 1];
            o[3 * x + 2] = q[3 * x];
        }
    }
    return d;
}

bool endlich(const QRectF &r)
{
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) && std::isfinite(r.height());
}

bool endlich(const QTransform &t)
{
    for (double w : {t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33()})
        if (!std::isfinite(w))
            return false;
    return true;
}

} // namespace

class Metafilemaler : public QPaintEngine
{
public:
    Metafilemaler(int breite, int hoehe, int einheitenjezoll)
        : QPaintEngine(QPaintEngine::AllFeatures), breite_(breite), hoehe_(hoehe), einheitenjezoll_(einheitenjezoll)
    {
    }

    bool begin(QPaintDevice *) override
    {
        saetze_.clear();
        groesstersatz_ = 3;
        belegt_.clear();
        stiftplatz_ = pinselplatz_ = schriftplatz_ = -1;
        textfarbe_.reset();
        fuellmodus_ = alternierend;
        textausrichtunggesetzt_ = false;
        matrix_ = QTransform();
        stift_ = QPen();
        pinsel_ = QBrush();
        schrift_ = QFont();
        bildbytes_ = 0;
        bilder_ = {};
        satz(fensterursprungsetzen, {0, 0});
        satz(fenstergroessesetzen, {uint16_t(hoehe_), uint16_t(breite_)});
        satz(hintergrundmodussetzen, {1}); // transparent: hatches and dashes leave the gaps alone
        // Nothing is drawn outside the frame, as on any other device.
        satz(clipschneiden, {uint16_t(hoehe_), uint16_t(breite_), 0, 0});
        return true;
    }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState &zustand) override
    {
        const DirtyFlags f = zustand.state();
        if (f & DirtyPen)
            stift_ = zustand.pen();
        if (f & DirtyBrush)
            pinsel_ = zustand.brush();
        if (f & DirtyFont)
            schrift_ = zustand.font();
        if (f & DirtyTransform)
            matrix_ = zustand.transform();
    }

    void drawPath(const QPainterPath &pfad) override
    {
        const QList<QPolygonF> teile = pfad.toSubpathPolygons(matrix_);
        std::vector<Punkte> figuren;
        bool offen = false;
        for (const QPolygonF &teil : teile) {
            Punkte p = punkteholen(teil);
            if (p.size() < 2)
                continue;
            if (!teil.isClosed())
                offen = true;
            figuren.push_back(std::move(p));
        }
        if (figuren.empty())
            return;
        const Wmfstift stift = stiftvon(stift_);
        const Wmfpinsel pinsel = pinselvon(pinsel_);
        const bool umranden = stift.stil != nullstift;
        if (pinsel.stil != nullpinsel) {
            fuellmodussetzen_(pfad.fillRule() == Qt::WindingFill ? umlaufend : alternierend);
            // An open part must not get its closing edge drawn: then the
            // area is filled without outline and stroked on its own.
            const bool getrennt = umranden && offen;
            stiftwaehlen(getrennt ? Wmfstift{nullstift, 0, 0} : stift);
            pinselwaehlen(pinsel);
            vieleckeschreiben(figuren);
            if (!getrennt)
                return;
        }
        if (!umranden)
            return;
        stiftwaehlen(stift);
        for (const Punkte &p : figuren)
            linienzugschreiben(p);
    }

    void drawPolygon(const QPointF *punkte, int anzahl, PolygonDrawMode modus) override
    {
        if (anzahl < 2)
            return;
        Punkte p = punkteholen(matrix_.map(QPolygonF(QList<QPointF>(punkte, punkte + anzahl))));
        if (p.size() < 2)
            return;
        if (modus == PolylineMode) {
            if (stiftwaehlen(stiftvon(stift_)))
                linienzugschreiben(p);
            return;
        }
        if (modus != ConvexMode)
            fuellmodussetzen_(modus == WindingMode ? umlaufend : alternierend);
        stiftwaehlen(stiftvon(stift_));
        pinselwaehlen(pinselvon(pinsel_));
        vieleckeschreiben({std::move(p)});
    }

    void drawRects(const QRectF *rechtecke, int anzahl) override
    {
        for (int i = 0; i < anzahl; ++i) {
            if (matrix_.type() > QTransform::TxScale) {
                QPainterPath pfad;
                pfad.addRect(rechtecke[i]);
                drawPath(pfad);
                continue;
            }
            stiftwaehlen(stiftvon(stift_));
            pinselwaehlen(pinselvon(pinsel_));
            kastenschreiben(rechteck, matrix_.mapRect(rechtecke[i]));
        }
    }

    void drawEllipse(const QRectF &r) override
    {
        if (matrix_.type() > QTransform::TxScale) {
            QPainterPath pfad;
            pfad.addEllipse(r);
            drawPath(pfad);
            return;
        }
        stiftwaehlen(stiftvon(stift_));
        pinselwaehlen(pinselvon(pinsel_));
        kastenschreiben(ellipse, matrix_.mapRect(r));
    }

    void drawLines(const QLineF *linien, int anzahl) override
    {
        if (anzahl <= 0 || !stiftwaehlen(stiftvon(stift_)))
            return;
        // Lines that go on from the previous end make one polyline.
        QPolygonF zug;
        for (int i = 0; i < anzahl; ++i) {
            if (!zug.isEmpty() && zug.back() != linien[i].p1()) {
                linienzugschreiben(punkteholen(matrix_.map(zug)));
                zug.clear();
            }
            if (zug.isEmpty())
                zug << linien[i].p1();
            zug << linien[i].p2();
        }
        linienzugschreiben(punkteholen(matrix_.map(zug)));
    }

    void drawPoints(const QPointF *punkte, int anzahl) override
    {
        if (anzahl <= 0 || !stiftwaehlen(stiftvon(stift_)))
            return;
        for (int i = 0; i < anzahl; ++i) {
            const QPointF p = matrix_.map(punkte[i]);
            linienzugschreiben({{begrenzt(p.x()), begrenzt(p.y())}, {begrenzt(p.x() + 1), begrenzt(p.y())}});
        }
    }

    void drawTextItem(const QPointF &p, const QTextItem &element) override
    {
        const QByteArray bytes = textzucp1252(element.text());
        if (bytes.isEmpty() || bytes.size() > 32767 || stift_.style() == Qt::NoPen)
            return;
        schriftwaehlen(schriftvon(element.font()));
        const uint32_t farbe = farbwert(pinselfarbe(stift_.brush()));
        if (textfarbe_ != farbe) {
            satz(textfarbesetzen, {uint16_t(farbe & 0xFFFF), uint16_t(farbe >> 16)});
            textfarbe_ = farbe;
        }
        if (!textausrichtunggesetzt_) {
            satz(textausrichtungsetzen, {grundlinie});
            textausrichtunggesetzt_ = true;
        }
        const QPointF q = matrix_.map(p);
        std::vector<uint16_t> worte{uint16_t(bytes.size())};
        for (qsizetype i = 0; i < bytes.size(); i += 2)
            worte.push_back(uint16_t(uchar(bytes[i]) | (i + 1 < bytes.size() ? uchar(bytes[i + 1]) << 8 : 0)));
        worte.push_back(uint16_t(begrenzt(q.y())));
        worte.push_back(uint16_t(begrenzt(q.x())));
        satz(textausgabe, worte);
    }

    void drawImage(const QRectF &ziel, const QImage &bild, const QRectF &quelle, Qt::ImageConversionFlags) override
    {
        bildschreiben(ziel, bild, quelle);
    }
    void drawPixmap(const QRectF &ziel, const QPixmap &bild, const QRectF &quelle) override
    {
        if (!bild.isNull())
            bildschreiben(ziel, bild.toImage(), quelle);
    }
    // The tiles of the part that can show are laid into one picture, at one
    // pixel per unit of the area at most and never finer than the
    // metafile's units.
    void drawTiledPixmap(const QRectF &ziel, const QPixmap &bild, const QPointF &anfang) override
    {
        QRectF r = ziel.normalized();
        if (bild.isNull() || !endlich(r) || r.isEmpty() || !endlich(matrix_) || !std::isfinite(anfang.x()) ||
            !std::isfinite(anfang.y()))
            return;
        bool umkehrbar = false;
        const QTransform zurueck = matrix_.inverted(&umkehrbar);
        QPointF versatz = anfang;
        if (umkehrbar && endlich(zurueck)) {
            const QRectF teil = r.intersected(zurueck.mapRect(QRectF(0, 0, breite_, hoehe_)));
            if (teil.isEmpty())
                return;
            versatz += teil.topLeft() - r.topLeft();
            r = teil;
        }
        const double flaeche = r.width() * r.height();
        const double f = std::min({1.0, std::sqrt(double(punktegrenze_) / flaeche),
                                   std::max(std::sqrt(std::abs(matrix_.determinant())), 1e-9)});
        const int w = int(std::clamp(std::ceil(r.width() * f), 1.0, double(punktegrenze_)));
        const int h = int(std::clamp(std::ceil(r.height() * f), 1.0, double(punktegrenze_)));
        if (int64_t(w) * h > 2 * punktegrenze_)
            return;
        QImage kacheln(w, h, QImage::Format_ARGB32_Premultiplied);
        kacheln.fill(Qt::transparent);
        {
            QPainter p(&kacheln);
            p.scale(w / r.width(), h / r.height());
            p.drawTiledPixmap(QRectF(0, 0, r.width(), r.height()), bild, versatz);
        }
        bildschreiben(r, kacheln, QRectF(kacheln.rect()));
    }

    Metafilebilder bilder() const { return bilder_; }

    QByteArray metafile() const
    {
        QByteArray d;
        const auto wort = [&d](uint16_t w) {
            d.append(char(w & 0xFF));
            d.append(char(w >> 8));
        };
        // Placeable header: key, handle, frame, units per inch, reserved and
        // the checksum (XOR of the ten words before it).
        const uint16_t kopf[10] = {uint16_t(platzierbarkennung & 0xFFFF), uint16_t(platzierbarkennung >> 16), 0, 0, 0,
                                   uint16_t(breite_), uint16_t(hoehe_), uint16_t(einheitenjezoll_), 0, 0};
        uint16_t pruefsumme = 0;
        for (uint16_t w : kopf) {
            wort(w);
            pruefsumme ^= w;
        }
        wort(pruefsumme);
        const uint32_t worte = 9 + uint32_t(saetze_.size() / 2) + 3;
        for (uint16_t w : {uint16_t(1), uint16_t(9), uint16_t(0x0300), uint16_t(worte & 0xFFFF), uint16_t(worte >> 16),
                           uint16_t(belegt_.size()), uint16_t(groesstersatz_ & 0xFFFF),
                           uint16_t(groesstersatz_ >> 16), uint16_t(0)})
            wort(w);
        d.append(saetze_);
        for (uint16_t w : {uint16_t(3), uint16_t(0), uint16_t(satzende)})
            wort(w);
        return d;
    }

private:
    // The record's parameter words, then bytes of an even count.
    void satz(uint16_t funktion, const std::vector<uint16_t> &worte, const QByteArray &anhang = {})
    {
        const uint32_t laenge = 3 + uint32_t(worte.size()) + uint32_t(anhang.size() / 2);
        groesstersatz_ = std::max(groesstersatz_, laenge);
        const auto wort = [this](uint16_t w) {
            saetze_.append(char(w & 0xFF));
            saetze_.append(char(w >> 8));
        };
        wort(uint16_t(laenge & 0xFFFF));
        wort(uint16_t(laenge >> 16));
        wort(funktion);
        for (uint16_t w : worte)
            wort(w);
        saetze_.append(anhang);
    }
    // One STRETCHDIB record each: the whole DIB into its rectangle (left,
    // top, width, height in logical units), copied over what lies below.
    // The records of one picture are written all or, when the pictures
    // together would pass their bound, none, and the picture is counted.
    struct Dibteil
    {
        int x, y, w, h;
        QImage bild;
    };
    void dibsschreiben(std::vector<Dibteil> teile)
    {
        int64_t bytes = 0;
        for (Dibteil &t : teile) {
            // A DIB of one row or one column is doubled to two: readers such
            // as libwmf stretch only its first pixel otherwise.
            if (t.bild.width() == 1 || t.bild.height() == 1)
                t.bild = t.bild.scaled(std::max(2, t.bild.width()), std::max(2, t.bild.height()));
            bytes += 40 + (int64_t(t.bild.width()) * 3 + 3) / 4 * 4 * t.bild.height();
        }
        if (teile.empty())
            return;
        if (bildbytes_ + bytes > bytegrenze_) {
            ++bilder_.ausgelassen;
            return;
        }
        bildbytes_ += bytes;
        for (const Dibteil &t : teile)
            dibschreiben(t.x, t.y, t.w, t.h, t.bild);
    }
    void dibschreiben(int x, int y, int w, int h, const QImage &bild)
    {
        QByteArray dib = dibbauen(bild);
        if (dib.size() % 2)
            dib.append('\0');
        std::vector<uint16_t> worte{uint16_t(quellkopie & 0xFFFF),
                                    uint16_t(quellkopie >> 16),
                                    0, // DIB_RGB_COLORS
                                    uint16_t(bild.height()),
                                    uint16_t(bild.width()),
                                    0,
                                    0,
                                    uint16_t(int16_t(h)),
                                    uint16_t(int16_t(w)),
                                    uint16_t(int16_t(y)),
                                    uint16_t(int16_t(x))};
        satz(dibstrecken, worte, dib);
    }

    // A picture (the part quelle of bild) into the rectangle ziel under the
    // painter's transformation. Only what falls inside the frame is written.
    // An axis-parallel placement (mirrored too) is one record of the picture's
    // own pixels, at most one pixel per logical unit. A turned or sheared
    // one, which a DIB record cannot hold, is drawn turned into a picture in
    // logical units first; each run of rows whose covered part is the same
    // becomes one record of that part, so the area around the parallelogram
    // keeps what lies below, as a parallelogram blit leaves it.
    void bildschreiben(const QRectF &ziel, const QImage &bild, const QRectF &quelle)
    {
        if (bild.isNull() || !endlich(ziel) || !endlich(quelle) || !endlich(matrix_) || quelle.width() <= 0 ||
            quelle.height() <= 0)
            return;
        const QRectF innen = quelle.intersected(QRectF(bild.rect()));
        if (innen.isEmpty())
            return;
        const QRect teilrechteck = innen.toAlignedRect().intersected(bild.rect());
        if (teilrechteck.isEmpty())
            return;
        // From the pixels of the part to the frame.
        const double sx = ziel.width() / quelle.width(), sy = ziel.height() / quelle.height();
        const QTransform abbildung =
            QTransform(sx, 0, 0, sy, ziel.x() + (teilrechteck.x() - quelle.x()) * sx,
                       ziel.y() + (teilrechteck.y() - quelle.y()) * sy) *
            matrix_;
        const double det = abbildung.determinant();
        if (!endlich(abbildung) || !std::isfinite(det) || det == 0)
            return;
        const QRectF teil(0, 0, teilrechteck.width(), teilrechteck.height());
        const QRectF rahmen(0, 0, breite_, hoehe_);
        const QRectF sichtbar = abbildung.mapRect(teil).intersected(rahmen);
        if (sichtbar.isEmpty())
            return;
        if (abbildung.type() <= QTransform::TxScale &&
            geradeschreiben(abbildung, bild.copy(teilrechteck), sichtbar))
            return;
        gedrehtschreiben(abbildung, bild.copy(teilrechteck), sichtbar);
    }

    // False when the visible part would reach beyond the 16-bit range (a
    // pixel enlarged across the frame's edge): then it goes the turned way.
    bool geradeschreiben(const QTransform &abbildung, const QImage &teil, const QRectF &sichtbar)
    {
        const QRectF quelle = abbildung.inverted().mapRect(sichtbar).intersected(QRectF(teil.rect()));
        const QRect q = quelle.toAlignedRect().intersected(teil.rect());
        if (q.isEmpty())
            return true;
        const QRectF ziel = abbildung.mapRect(QRectF(q));
        const int64_t l = runden(ziel.left()), o = runden(ziel.top());
        const int64_t r = std::max(runden(ziel.right()), l + 1), u = std::max(runden(ziel.bottom()), o + 1);
        for (int64_t w : {l, o, r, u})
            if (w < -32768 || w > 32767)
                return false;
        if (r - l > 32767 || u - o > 32767)
            return false;
        QImage stueck = teil.copy(q).mirrored(abbildung.m11() < 0, abbildung.m22() < 0);
        // No more pixels than logical units, and within the bound.
        int64_t bw = std::min<int64_t>(stueck.width(), r - l), bh = std::min<int64_t>(stueck.height(), u - o);
        if (bw * bh > punktegrenze_) {
            const double f = std::sqrt(double(punktegrenze_) / double(bw * bh));
            bw = std::max<int64_t>(1, int64_t(bw * f));
            bh = std::max<int64_t>(1, int64_t(bh * f));
            ++bilder_.verkleinert;
        }
        if (bw != stueck.width() || bh != stueck.height())
            stueck = stueck.scaled(int(bw), int(bh), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        dibsschreiben({{int(l), int(o), int(r - l), int(u - o), std::move(stueck)}});
        return true;
    }

    void gedrehtschreiben(const QTransform &abbildung, const QImage &teil, const QRectF &sichtbar)
    {
        const int vl = int(std::floor(sichtbar.left())), vo = int(std::floor(sichtbar.top()));
        const int vr = int(std::ceil(sichtbar.right())), vu = int(std::ceil(sichtbar.bottom()));
        // Logical units per pixel of the turned picture: one, or half a
        // source pixel when that is coarser (up to a bound), or coarser
        // still to stay within the pixel bound.
        const double flaeche = double(vr - vl) * double(vu - vo);
        const double grob = std::sqrt(flaeche / double(punktegrenze_));
        const double e =
            std::max({1.0, std::min(std::sqrt(std::abs(abbildung.determinant())) / 2, groebstesraster), grob});
        if (grob > 1.0 && e == grob)
            ++bilder_.verkleinert;
        const int w = std::max(1, int(std::ceil((vr - vl) / e))), h = std::max(1, int(std::ceil((vu - vo) / e)));
        QImage gedreht(w, h, QImage::Format_ARGB32_Premultiplied);
        if (gedreht.isNull())
            return;
        gedreht.fill(Qt::transparent);
        {
            QPainter p(&gedreht);
            // Smooth only where the picture shrinks: enlarged, its pixels
            // stay the blocks they are.
            p.setRenderHint(QPainter::SmoothPixmapTransform, std::abs(abbildung.determinant()) < 1);
            p.setTransform(abbildung * QTransform::fromTranslate(-vl, -vo) * QTransform::fromScale(1 / e, 1 / e));
            p.drawImage(0, 0, vierundzwanzigbit(teil));
        }
        // The covered runs of a row: pixels at least half covered.
        const auto laeufe = [&gedreht](int y) {
            std::vector<std::pair<int, int>> l;
            const QRgb *z = reinterpret_cast<const QRgb *>(gedreht.constScanLine(y));
            for (int x = 0; x < gedreht.width();) {
                if (qAlpha(z[x]) < 128) {
                    ++x;
                    continue;
                }
                const int a = x;
                while (x < gedreht.width() && qAlpha(z[x]) >= 128)
                    ++x;
                l.emplace_back(a, x);
            }
            return l;
        };
        const auto einheit = [e](int lage, int anfang, int ende) {
            return std::clamp<int64_t>(anfang + runden(lage * e), anfang, ende);
        };
        std::vector<Dibteil> teile;
        std::vector<std::pair<int, int>> vorige = laeufe(0);
        int anfang = 0;
        for (int y = 1; y <= h; ++y) {
            std::vector<std::pair<int, int>> jetzt = y < h ? laeufe(y) : std::vector<std::pair<int, int>>{};
            if (y < h && jetzt == vorige)
                continue;
            const int o = int(einheit(anfang, vo, vu)), u = int(einheit(y, vo, vu));
            for (const auto &[a, b] : vorige) {
                const int l = int(einheit(a, vl, vr)), r = int(einheit(b, vl, vr));
                if (r > l && u > o)
                    teile.push_back({l, o, r - l, u - o, gedreht.copy(a, anfang, b - a, y - anfang)});
            }
            vorige = std::move(jetzt);
            anfang = y;
        }
        dibsschreiben(std::move(teile));
    }

    static void punkteanhaengen(std::vector<uint16_t> &worte, const Punkte &p)
    {
        for (const auto &[x, y] : p) {
            worte.push_back(uint16_t(x));
            worte.push_back(uint16_t(y));
        }
    }

    // The object goes into the lowest free slot of the table, as the player
    // puts it there.
    int objektanlegen(uint16_t funktion, const std::vector<uint16_t> &worte)
    {
        satz(funktion, worte);
        const auto frei = std::find(belegt_.begin(), belegt_.end(), false);
        const int platz = int(frei - belegt_.begin());
        if (frei == belegt_.end())
            belegt_.push_back(true);
        else
            *frei = true;
        return platz;
    }
    // The new object is selected before the one it replaces is deleted: a
    // selected object is never deleted.
    void ersetzen(int &platz, int neu)
    {
        satz(objektwaehlen, {uint16_t(neu)});
        if (platz >= 0) {
            satz(objektloeschen, {uint16_t(platz)});
            belegt_[size_t(platz)] = false;
        }
        platz = neu;
    }

    Wmfstift stiftvon(const QPen &stift) const
    {
        const QColor farbe = pinselfarbe(stift.brush());
        if (stift.style() == Qt::NoPen || stift.brush().style() == Qt::NoBrush || farbe.alpha() == 0)
            return {nullstift, 0, 0};
        uint16_t stil = 0;
        switch (stift.style()) {
        case Qt::DashLine:
        case Qt::CustomDashLine: stil = 1; break;
        case Qt::DotLine: stil = 2; break;
        case Qt::DashDotLine: stil = 3; break;
        case Qt::DashDotDotLine: stil = 4; break;
        default: break;
        }
        // Ends and joins, as a geometric pen of the platform keeps them.
        if (stift.capStyle() == Qt::SquareCap)
            stil |= 0x0100;
        else if (stift.capStyle() == Qt::FlatCap)
            stil |= 0x0200;
        if (stift.joinStyle() == Qt::BevelJoin)
            stil |= 0x1000;
        else if (stift.joinStyle() == Qt::MiterJoin || stift.joinStyle() == Qt::SvgMiterJoin)
            stil |= 0x2000;
        double breite = stift.widthF();
        if (!stift.isCosmetic())
            breite *= std::sqrt(std::abs(matrix_.determinant()));
        return {stil, int16_t(std::clamp<int64_t>(runden(breite), 0, 32767)), farbwert(farbe)};
    }
    static Wmfpinsel pinselvon(const QBrush &pinsel)
    {
        const QColor farbe = pinselfarbe(pinsel);
        if (pinsel.style() == Qt::NoBrush || farbe.alpha() == 0)
            return {nullpinsel, 0, 0};
        uint16_t schraffur = 0xFFFF;
        switch (pinsel.style()) {
        case Qt::HorPattern: schraffur = 0; break;
        case Qt::VerPattern: schraffur = 1; break;
        case Qt::FDiagPattern: schraffur = 2; break;
        case Qt::BDiagPattern: schraffur = 3; break;
        case Qt::CrossPattern: schraffur = 4; break;
        case Qt::DiagCrossPattern: schraffur = 5; break;
        default: break;
        }
        if (schraffur != 0xFFFF)
            return {2, farbwert(farbe), schraffur};
        return {0, farbwert(farbe), 0};
    }
    Wmfschrift schriftvon(const QFont &schrift) const
    {
        Wmfschrift s;
        const double pixel = schrift.pixelSize() > 0 ? schrift.pixelSize()
                                                     : schrift.pointSizeF() * einheitenjezoll_ / 72.0;
        // The height along the text's upright axis; the escapement is the
        // turn of its baseline, counter-clockwise on the page.
        const double hoch = std::hypot(matrix_.m21(), matrix_.m22());
        s.hoehe = int16_t(-std::clamp<int64_t>(runden(pixel * hoch), 1, 32767));
        const double winkel = -std::atan2(matrix_.m12(), matrix_.m11()) * 1800.0 / M_PI;
        s.neigung = int16_t(((runden(winkel) % 3600) + 3600) % 3600);
        s.gewicht = int16_t(std::clamp(int(schrift.weight()), 0, 1000));
        s.kursiv = schrift.italic();
        s.unterstrichen = schrift.underline();
        s.durchgestrichen = schrift.strikeOut();
        s.name = textzucp1252(schrift.family()).left(31);
        return s;
    }

    // Each returns whether the object draws anything.
    bool stiftwaehlen(const Wmfstift &s)
    {
        if (stiftplatz_ < 0 || s != stift2_) {
            ersetzen(stiftplatz_, objektanlegen(stifterzeugen, {s.stil, uint16_t(s.breite), 0, uint16_t(s.farbe & 0xFFFF),
                                                                uint16_t(s.farbe >> 16)}));
            stift2_ = s;
        }
        return s.stil != nullstift;
    }
    void pinselwaehlen(const Wmfpinsel &p)
    {
        if (pinselplatz_ >= 0 && p == pinsel2_)
            return;
        ersetzen(pinselplatz_, objektanlegen(pinselerzeugen, {p.stil, uint16_t(p.farbe & 0xFFFF),
                                                              uint16_t(p.farbe >> 16), p.schraffur}));
        pinsel2_ = p;
    }
    void schriftwaehlen(const Wmfschrift &s)
    {
        if (schriftplatz_ >= 0 && s == schrift2_)
            return;
        std::vector<uint16_t> worte{uint16_t(s.hoehe), 0, uint16_t(s.neigung), uint16_t(s.neigung),
                                    uint16_t(s.gewicht),
                                    uint16_t(uint16_t(s.kursiv) | (uint16_t(s.unterstrichen) << 8)),
                                    uint16_t(s.durchgestrichen), // strike-out; charset 0 (ANSI)
                                    0, 0};                       // precisions, quality, pitch and family
        QByteArray name = s.name;
        name.append('\0');
        if (name.size() % 2)
            name.append('\0');
        for (qsizetype i = 0; i < name.size(); i += 2)
            worte.push_back(uint16_t(uchar(name[i]) | (uchar(name[i + 1]) << 8)));
        ersetzen(schriftplatz_, objektanlegen(schrifterzeugen, worte));
        schrift2_ = s;
    }
    void fuellmodussetzen_(uint16_t modus)
    {
        if (modus == fuellmodus_)
            return;
        satz(fuellmodussetzen, {modus});
        fuellmodus_ = modus;
    }

    void linienzugschreiben(const Punkte &p)
    {
        if (p.size() < 2)
            return;
        // A longer polyline goes on in the next record from its last point.
        for (size_t anfang = 0; anfang + 1 < p.size(); anfang += hoechstepunkte - 1) {
            const size_t n = std::min(hoechstepunkte, p.size() - anfang);
            std::vector<uint16_t> worte{uint16_t(n)};
            punkteanhaengen(worte, Punkte(p.begin() + qsizetype(anfang), p.begin() + qsizetype(anfang + n)));
            satz(linienzug, worte);
        }
    }
    // One polygon as POLYGON, several as POLYPOLYGON; the closing point is
    // left to the player.
    void vieleckeschreiben(std::vector<Punkte> figuren)
    {
        for (Punkte &p : figuren) {
            if (p.size() > 2 && p.front() == p.back())
                p.pop_back();
            p = ausduennen(std::move(p));
        }
        if (figuren.size() == 1) {
            std::vector<uint16_t> worte{uint16_t(figuren[0].size())};
            punkteanhaengen(worte, figuren[0]);
            satz(vieleck, worte);
            return;
        }
        for (size_t anfang = 0; anfang < figuren.size(); anfang += hoechstevielecke) {
            const size_t ende = std::min(figuren.size(), anfang + hoechstevielecke);
            std::vector<uint16_t> worte{uint16_t(ende - anfang)};
            for (size_t i = anfang; i < ende; ++i)
                worte.push_back(uint16_t(figuren[i].size()));
            for (size_t i = anfang; i < ende; ++i)
                punkteanhaengen(worte, figuren[i]);
            satz(vielecke, worte);
        }
    }
    // RECTANGLE and ELLIPSE: bottom, right, top, left.
    void kastenschreiben(uint16_t funktion, const QRectF &r)
    {
        const QRectF n = r.normalized();
        satz(funktion, {uint16_t(begrenzt(n.bottom())), uint16_t(begrenzt(n.right())), uint16_t(begrenzt(n.top())),
                        uint16_t(begrenzt(n.left()))});
    }

    int breite_, hoehe_, einheitenjezoll_;
    QByteArray saetze_;
    uint32_t groesstersatz_ = 3;
    std::vector<bool> belegt_; // slots of the object table in use
    int stiftplatz_ = -1, pinselplatz_ = -1, schriftplatz_ = -1;
    Wmfstift stift2_;
    Wmfpinsel pinsel2_;
    Wmfschrift schrift2_;
    std::optional<uint32_t> textfarbe_;
    uint16_t fuellmodus_ = alternierend;
    bool textausrichtunggesetzt_ = false;
    QPen stift_;
    QBrush pinsel_;
    QFont schrift_;
    QTransform matrix_;
    int64_t bildbytes_ = 0;
    Metafilebilder bilder_;

public:
    int64_t punktegrenze_ = Metafileschreiber::bildpunktegrenze;
    int64_t bytegrenze_ = Metafileschreiber::bildbytegrenze;
};

Metafileschreiber::Metafileschreiber(int breite, int hoehe, int einheitenjezoll)
    : breite_(std::clamp(breite, 1, 32767)), hoehe_(std::clamp(hoehe, 1, 32767)),
      einheitenjezoll_(std::clamp(einheitenjezoll, 1, 65535)),
      maler_(std::make_unique<Metafilemaler>(breite_, hoehe_, einheitenjezoll_))
{
}

Metafileschreiber::~Metafileschreiber() = default;

QPaintEngine *Metafileschreiber::paintEngine() const
{
    return maler_.get();
}

QByteArray Metafileschreiber::metafile() const
{
    return maler_->metafile();
}

Metafilebilder Metafileschreiber::bilder() const
{
    return maler_->bilder();
}

void Metafileschreiber::bildgrenzensetzen(int64_t bildpunkte, int64_t bildbytes)
{
    maler_->punktegrenze_ = std::clamp<int64_t>(bildpunkte, 1, bildpunktegrenze);
    maler_->bytegrenze_ = std::clamp<int64_t>(bildbytes, 0, bildbytegrenze);
}

int Metafileschreiber::metric(PaintDeviceMetric metrik) const
{
    switch (metrik) {
    case PdmWidth: return breite_;
    case PdmHeight: return hoehe_;
    case PdmWidthMM: return int(runden(breite_ * 25.4 / einheitenjezoll_));
    case PdmHeightMM: return int(runden(hoehe_ * 25.4 / einheitenjezoll_));
    case PdmNumColors: return 0xFFFFFF;
    case PdmDepth: return 24;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return einheitenjezoll_;
    case PdmDevicePixelRatio: return 1;
    default: return QPaintDevice::metric(metrik);
    }
}

namespace {

// A length of the SVG root in millimetres: absolute units, pixels (also
// without a unit) at 96 per inch; nothing for relative units.
std::optional<double> laengeinmm(QStringView wert)
{
    wert = wert.trimmed();
    static const struct
    {
        const char *einheit;
        double mm;
    } einheiten[] = {{"mm", 1.0},          {"cm", 10.0},         {"in", 25.4},
                     {"pt", 25.4 / 72.0},  {"pc", 25.4 / 6.0},   {"px", 25.4 / 96.0}};
    double faktor = 25.4 / 96.0;
    for (const auto &e : einheiten)
        if (wert.endsWith(QLatin1String(e.einheit), Qt::CaseInsensitive)) {
            faktor = e.mm;
            wert.chop(2);
            break;
        }
    bool ok = false;
    const double zahl = wert.trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return zahl * faktor;
}

} // namespace

std::optional<Svgmetafile> svgalsmetafile(const QByteArray &svg)
{
    QSvgRenderer renderer;
    if (!renderer.load(svg) || !renderer.isValid())
        return std::nullopt;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::StartElement) {
    }
    if (xml.tokenType() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("svg"))
        return std::nullopt;
    std::optional<double> w = laengeinmm(xml.attributes().value(QLatin1String("width")));
    std::optional<double> h = laengeinmm(xml.attributes().value(QLatin1String("height")));
    QSizeF ansicht = renderer.viewBoxF().size();
    if (ansicht.isEmpty())
        ansicht = QSizeF(renderer.defaultSize());
    // A missing side follows the view box's proportions; without both the
    // view box counts in pixels.
    if (w && !h && ansicht.width() > 0)
        h = *w * ansicht.height() / ansicht.width();
    else if (h && !w && ansicht.height() > 0)
        w = *h * ansicht.width() / ansicht.height();
    else if (!w && !h) {
        w = ansicht.width() * 25.4 / 96.0;
        h = ansicht.height() * 25.4 / 96.0;
    }
    if (!w || !h || !std::isfinite(*w) || !std::isfinite(*h) || *w <= 0 || *h <= 0)
        return std::nullopt;
    // Units per inch such that the longer side gets at most 32000 units.
    const double laenger = std::max(*w, *h);
    const int zoll = int(std::clamp(std::floor(32000.0 * 25.4 / laenger), 1.0, 65535.0));
    const auto einheiten = [zoll](double mm) { return int(std::clamp<int64_t>(runden(mm * zoll / 25.4), 1, 32000)); };
    Metafileschreiber schreiber(einheiten(*w), einheiten(*h), zoll);
    {
        QPainter maler(&schreiber);
        renderer.render(&maler, QRectF(0, 0, schreiber.width(), schreiber.height()));
    }
    return Svgmetafile{schreiber.metafile(), *w, *h};
}
