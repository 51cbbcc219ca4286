#include "render/bildmaler.h"

#include "render/alphablende.h"

#include <QPoint>
#include <algorithm>
#include <cmath>
#include <limits>

#include "geometrie/punkt.h"
#include "geometrie/zuschneiden.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/bildobjekte.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leinwand.h"
#include "platform/leinwandbild.h"
#include "platform/meldung.h"
#include "platform/runden.h"
#include "render/druckauftrag.h"

namespace {

// Corners beyond this many pixels are not drawn: the copies and the
// stretched sizes work in 32-bit pixel coordinates.
constexpr double eckengrenze = 5.0e8;

bool bildschirm(Zeichenziel ziel)
{
    return ziel == Zeichenziel::rueckpuffer || ziel == Zeichenziel::zeichenflaeche;
}

// The colour value (red in the low byte) of a picture pixel.
uint32_t pixelfarbe(const QImage &bild, int x, int y)
{
    return qrgbinfarbe(bild.pixel(x, y) & 0xFFFFFFu);
}
uint32_t untenlinks(const QImage &bild)
{
    return pixelfarbe(bild, 0, bild.height() - 1);
}

// A picture the recolourings and blends can walk by scan lines.
void pixelartsichern(QImage &bild)
{
    const auto f = bild.format();
    if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_RGB888 &&
        f != QImage::Format_BGR888)
        bild = bild.convertToFormat(QImage::Format_RGB32);
}

// Calls aendern(r, g, b) for every pixel of a picture of pixelartsichern's formats.
template <class F> void jedespixel(QImage &bild, F aendern)
{
    pixelartsichern(bild);
    const auto f = bild.format();
    for (int y = 0; y < bild.height(); ++y) {
        uchar *z = bild.scanLine(y);
        for (int x = 0; x < bild.width(); ++x) {
            if (f == QImage::Format_RGB32 || f == QImage::Format_ARGB32) {
                auto *p = reinterpret_cast<uint32_t *>(z) + x;
                int r = int(qRed(*p)), g = int(qGreen(*p)), b = int(qBlue(*p));
                aendern(r, g, b);
                *p = qRgb(r, g, b);
            } else {
                uchar *p = z + 3 * x;
                const bool rgb = f == QImage::Format_RGB888;
                int r = rgb ? p[0] : p[2], g = p[1], b = rgb ? p[2] : p[0];
                aendern(r, g, b);
                p[rgb ? 0 : 2] = uchar(r);
                p[1] = uchar(g);
                p[rgb ? 2 : 0] = uchar(b);
            }
        }
    }
}

int helligkeit(int r, int g, int b)
{
    return (77 * r + 151 * g + 28 * b) / 256;
}

// The whole picture stretched by nearest pixels into the rectangle from
// (links, oben) to (rechts, unten) of a new 32-bit piece of breite x hoehe
// pixels; a null image when the piece cannot be had.
QImage stueckstrecken(const QImage &bild, int32_t breite, int32_t hoehe, int32_t links, int32_t oben,
                      int32_t rechts, int32_t unten)
{
    QImage stueck(breite, hoehe, QImage::Format_RGB32);
    if (stueck.isNull())
        return stueck;
    stueck.fill(Qt::black);
    Leinwandbild l(&stueck);
    l.bildkopieren(links, oben, rechts - links, unten - oben, bild, 0, 0, bild.width(), bild.height());
    return stueck;
}

// The picture's mask when it is used: a placed picture with a mask, the
// "Transparen&z" switch on and the transparent byte 1.
bool maskeholen(int32_t position, uint8_t transparent, QImage &maske)
{
    if (position <= 0 || transparent != 1 || global.transparenzanzeigen != 1 || !alphamaskepruefen(position))
        return false;
    if (!alphamaskelesen(position, maske) || maske.isNull())
        return false;
    maske = maske.convertToFormat(QImage::Format_RGB32);
    return true;
}

// Tint of a selected picture and grey of one on an inactive layer or
// sub-layer, on screen canvases only.
enum class Faerbung : uint8_t { keine, getoent, ausgegraut };
Faerbung bildschirmfaerbung(Zeichenziel ziel, int32_t position)
{
    if (!bildschirm(ziel) || position <= 0 || position > speicher.objektanzahl)
        return Faerbung::keine;
    const bool markiert = speicher.objektmarkiert[position] == 1;
    if (markiert && speicher.auswahlvorhanden == 1 && objektfarben.bitmapbefehleaktiv == 0 &&
        global.markierungsfarbe >= 0 && global.markierungsfarbe < 3)
        return Faerbung::getoent;
    if (markiert || (objektfarben.grauplanteile != 1 && objektfarben.graufolien != 1))
        return Faerbung::keine;
    const uint8_t planteil = planteillesen(position);
    const uint8_t folie = folielesen(position);
    bool grau = planteil != global.aktiverplanteil && objektfarben.grauplanteile != 0;
    if (planteil >= 1 && planteil <= planteilmaximum && !global.folienamen[folienindex(planteil, 2)].isEmpty())
        grau = grau || (planteil != global.aktiverplanteil && objektfarben.graufolien == 1) ||
               (folie != global.aktivefolie && objektfarben.graufolien != 0);
    return grau ? Faerbung::ausgegraut : Faerbung::keine;
}

void faerben(Faerbung f, QImage &bild)
{
    if (f == Faerbung::getoent)
        bildeinfaerben(bild);
    else if (f == Faerbung::ausgegraut)
        bildausgrauen(bild);
}

// --- Straight path ------------------------------------------------------------

void geraderweg(Leinwand &leinwand, double p1x, double p1y, double p2x, double p3y, const QImage &bild,
                uint8_t transparent, uint32_t schluessel, const QImage *maske)
{
    const int64_t sw = leinwand.breite(), sh = leinwand.hoehe();
    int64_t x1 = runden(p1x), y1 = runden(p1y);
    const int64_t x2 = runden(p2x), y2 = runden(p3y);
    int64_t dx = 0, dy = 0;
    if (x1 < 0) {
        dx = x1;
        x1 = 0;
    }
    if (y1 < 0) {
        dy = y1;
        y1 = 0;
    }
    const int64_t w = x2 - x1 < sw ? x2 - x1 : sw - x1;
    const int64_t h = y2 - y1 < sh ? y2 - y1 : sh - y1;
    if (w <= 0 || h <= 0)
        return;
    // The piece holds exactly the visible part of the scaled picture.
    const auto strecken = [&](const QImage &quelle) {
        return stueckstrecken(quelle, int32_t(w), int32_t(h), int32_t(dx), int32_t(dy), int32_t(x2 - x1),
                              int32_t(y2 - y1));
    };
    const QImage stueck = strecken(bild);
    if (stueck.isNull()) {
        bildrahmenzeichnen(leinwand, p1x, p1y, p2x, p1y, p1x, p3y);
        return;
    }
    // Drawn one pixel to the left of the rounded corner.
    const int32_t zx = int32_t(x1 - 1), zy = int32_t(y1);
    if (maske) {
        const QImage maskenstueck = strecken(*maske);
        if (!maskenstueck.isNull())
            bitmapeinblenden(leinwand, zx, zy, stueck, maskenstueck);
    } else if (transparent == 1) {
        leinwand.bildtransparentkopieren(zx, zy, int32_t(w), int32_t(h), stueck, 0, 0, int32_t(w), int32_t(h),
                                         schluessel);
    } else {
        leinwand.bildkopieren(zx, zy, int32_t(w), int32_t(h), stueck, 0, 0, int32_t(w), int32_t(h));
    }
}

// --- Rotated path -------------------------------------------------------------

struct Ecken
{
    Punkt p1, p2, p3, p4;
};

// The straight printer branch: an opaque, axis-parallel picture (mirrored
// too) goes to the printer in one piece when it bands by itself, else in
// tiles of druckkachel pixels, rows of tiles from the top.
void druckerweg(Leinwand &leinwand, double p1x, double p1y, double p2x, double p3y, const QImage &bild)
{
    if (druckauftrag.druckerbandet == 1) {
        bitmapdrucken(leinwand, bild, pixelrunden(p1x), pixelrunden(p1y), pixelrunden(p2x), pixelrunden(p3y));
        return;
    }
    const int32_t w = bild.width(), h = bild.height();
    const double sx = (p2x - p1x) / w, sy = (p3y - p1y) / h;
    for (int32_t y0 = 0; y0 < h; y0 += druckkachel)
        for (int32_t x0 = 0; x0 < w; x0 += druckkachel) {
            const int32_t kb = std::min(druckkachel, w - x0), kh = std::min(druckkachel, h - y0);
            const QImage kachel = bild.copy(x0, y0, kb, kh);
            bitmapdrucken(leinwand, kachel, pixelrunden(x0 * sx + p1x), pixelrunden(y0 * sy + p1y),
                          pixelrunden((x0 + kb) * sx + p1x), pixelrunden((y0 + kh) * sy + p1y));
        }
}

// The clip of a turned picture on the printer: the parallelogram P1, P2,
// P4, P3 while the picture is printed, then the clip that was in force.
class Druckclip
{
public:
    Druckclip(Leinwand &leinwand, const Ecken &e) : leinwand_(leinwand), vorher_(leinwand.clipregion())
    {
        const QPoint ecken[] = {QPoint(pixelrunden(e.p1.x), pixelrunden(e.p1.y)),
                                QPoint(pixelrunden(e.p2.x), pixelrunden(e.p2.y)),
                                QPoint(pixelrunden(e.p4.x), pixelrunden(e.p4.y)),
                                QPoint(pixelrunden(e.p3.x), pixelrunden(e.p3.y)),
                                QPoint(pixelrunden(e.p1.x), pixelrunden(e.p1.y))};
        leinwand_.clipregionsetzen(Leinwandregion::vieleck(ecken, Fuellmodus::alternierend));
    }
    ~Druckclip()
    {
        if (vorher_)
            leinwand_.clipregionsetzen(*vorher_);
        else
            leinwand_.clipentfernen();
    }
    Druckclip(const Druckclip &) = delete;
    Druckclip &operator=(const Druckclip &) = delete;

private:
    Leinwand &leinwand_;
    std::optional<Leinwandregion> vorher_;
};

// The warning when the working image of a turned picture cannot be had on
// the printer.
QString gedrehtedruckspeicherwarnung()
{
    const QString absatz = QStringLiteral("\n\r\n\r");
    return QStringLiteral("Der von Windows zur Verfügung gestellte Speicher reicht zum Drucken gedrehter "
                          "Bitmaps nicht aus.") +
           absatz +
           QStringLiteral("Für einen vollständigen Ausdruck können Sie entweder die gewählte "
                          "Druckerauflösung (DPI) reduzieren") +
           absatz +
           QStringLiteral("oder im Menü unter Optionen/Drucken die Druckmethode \"Rastern in Zeravin\" wählen.");
}


bool beruehrt(Punkt a, Punkt b, double ws, double hs)
{
    return liniezuschneiden(a, b, {0, 0, ws, hs});
}

// The whole percentage (0..98) by which a side can be cut: one less than the
// first j whose segment touches the surface, 98 when none does, 0 when the
// side itself touches it.
int schnittprozent(Punkt kantea, Punkt kanteb, Punkt (*strecke)(const Ecken &, double, bool), const Ecken &e,
                   double ws, double hs)
{
    if (beruehrt(kantea, kanteb, ws, hs))
        return 0;
    for (int j = 1; j <= 98; ++j)
        if (beruehrt(strecke(e, j / 100.0, true), strecke(e, j / 100.0, false), ws, hs))
            return j - 1;
    return 98;
}

// The columns (spalten) or rows from 'ab' on, 'anzahl' of them.
QImage ausschnitt(const QImage &bild, bool spalten, int64_t ab, int64_t anzahl)
{
    if (anzahl <= 0)
        return QImage();
    return spalten ? bild.copy(int(ab), 0, int(anzahl), bild.height()) : bild.copy(0, int(ab), bild.width(), int(anzahl));
}

// Cuts the sides of the parallelogram that lie outside the surface, left,
// right, top, bottom in turn, and the picture and mask with them.
void zuschneiden(Ecken &e, QImage &bild, QImage *maske, double ws, double hs)
{
    struct Seite
    {
        Punkt Ecken::*a;
        Punkt Ecken::*b;
        Punkt (*strecke)(const Ecken &, double, bool);
        bool spalten; // cuts columns (left, right) or rows (top, bottom)
        bool vorn;    // cuts the first columns or rows
    };
    static const Seite seiten[] = {
        {&Ecken::p1, &Ecken::p3,
         [](const Ecken &e, double t, bool a) { return a ? e.p1 + t * (e.p2 - e.p1) : e.p3 + t * (e.p4 - e.p3); },
         true, true},
        {&Ecken::p2, &Ecken::p4,
         [](const Ecken &e, double t, bool a) { return a ? e.p2 - t * (e.p2 - e.p1) : e.p4 - t * (e.p4 - e.p3); },
         true, false},
        {&Ecken::p1, &Ecken::p2,
         [](const Ecken &e, double t, bool a) { return a ? e.p2 + t * (e.p4 - e.p2) : e.p1 + t * (e.p3 - e.p1); },
         false, true},
        {&Ecken::p3, &Ecken::p4,
         [](const Ecken &e, double t, bool a) { return a ? e.p3 - t * (e.p3 - e.p1) : e.p4 - t * (e.p4 - e.p2); },
         false, false},
    };
    for (const Seite &s : seiten) {
        const int k = schnittprozent(e.*s.a, e.*s.b, s.strecke, e, ws, hs);
        if (k <= 0)
            continue;
        // The two corners of the side move along the segments at k percent.
        const Punkt neua = s.strecke(e, k / 100.0, true);
        const Punkt neub = s.strecke(e, k / 100.0, false);
        if (s.spalten) {
            (s.vorn ? e.p1 : e.p2) = neua;
            (s.vorn ? e.p3 : e.p4) = neub;
        } else {
            // Top: the segment runs from the P2 side to the P1 side.
            (s.vorn ? e.p2 : e.p3) = neua;
            (s.vorn ? e.p1 : e.p4) = neub;
        }
        for (QImage *b : {&bild, maske}) {
            if (!b || b->isNull())
                continue;
            const double mass = s.spalten ? b->width() : b->height();
            const int64_t ab = s.vorn ? runden(mass / 100 * k) : 0;
            *b = ausschnitt(*b, s.spalten, ab, runden(mass / 100 * (100 - k)));
        }
    }
}

// The reduction factor: 1.0, 1.1, 1.2, ... until the working image of the
// box fits the budget. Very large boxes start near the answer.
double verkleinerung(double breite, double hoehe)
{
    double f = 1.0;
    const double noetig = std::sqrt(breite * hoehe * 3 / arbeitsbildbudget);
    if (noetig > 2.0)
        f = 1.0 + 0.1 * std::floor((noetig - 1.5) * 10);
    while ((breite / f) * (hoehe / f) * 3 > arbeitsbildbudget)
        f += 0.1;
    return f;
}

QPoint geteilt(Punkt p, double f)
{
    return QPoint(int(runden(p.x / f)), int(runden(p.y / f)));
}

// Whether the turned picture could be drawn; false when the frame is to be
// drawn instead.
bool gedrehterweg(Leinwand &leinwand, Zeichenziel ziel, Ecken e, QImage bild, uint8_t transparent,
                  uint32_t schluessel, QImage *maske)
{
    const double ws = double(uint16_t(leinwand.breite()));
    const double hs = double(uint16_t(leinwand.hoehe()));
    const uint32_t k = transparent == 1 ? schluessel
                                        : (ziel == Zeichenziel::drucker ? 0xFFFFFFu : bildschluesselfarbe);
    // On the printer the picture goes out opaque, clipped to its
    // parallelogram; the clip in force comes back afterwards.
    const bool drucker = ziel == Zeichenziel::drucker;
    std::optional<Druckclip> clip;
    if (drucker)
        clip.emplace(leinwand, e);
    zuschneiden(e, bild, maske, ws, hs);
    if (bild.isNull() || bild.width() <= 0 || bild.height() <= 0)
        return true; // cut away wholly: nothing of it is on the surface

    double xmin = 1e6, ymin = 1e6, xmax = -1e6, ymax = -1e6;
    for (const Punkt &p : {e.p1, e.p2, e.p3, e.p4}) {
        xmin = std::min(xmin, p.x);
        ymin = std::min(ymin, p.y);
        xmax = std::max(xmax, p.x);
        ymax = std::max(ymax, p.y);
    }
    if (!(xmax - xmin < eckengrenze && ymax - ymin < eckengrenze) || std::abs(xmin) > eckengrenze ||
        std::abs(ymin) > eckengrenze)
        return false;
    for (Punkt *p : {&e.p1, &e.p2, &e.p3})
        *p = *p - Punkt{xmin, ymin};

    const double f = verkleinerung(xmax - xmin, ymax - ymin);
    const int64_t ab = runden((xmax - xmin + 1) / f), ah = runden((ymax - ymin + 1) / f);
    if (ab <= 0 || ah <= 0)
        return false;
    QImage arbeit(int(ab), int(ah), QImage::Format_RGB32);
    if (arbeit.isNull()) {
        if (drucker)
            meldungzeigen(gedrehtedruckspeicherwarnung(), Meldungsart::Warnung, KnopfOk);
        return false;
    }
    arbeit.fill(farbeinqcolor(k));
    const QPoint a1 = geteilt(e.p1, f), a2 = geteilt(e.p2, f), a3 = geteilt(e.p3, f);
    {
        Leinwandbild l(&arbeit);
        l.parallelogrammkopieren(a1, a2, a3, bild, Pixelrechteck{0, 0, bild.width(), bild.height()});
    }
    const int32_t x0 = int32_t(runden(xmin)), y0 = int32_t(runden(ymin));
    if (drucker) {
        // No alpha mask on the printer; the reduced picture is enlarged
        // once to full printer resolution.
        const QImage voll = f == 1.0 ? arbeit
                                     : arbeit.scaled(int(runden(arbeit.width() * f)), int(runden(arbeit.height() * f)),
                                                     Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (voll.isNull())
            return false;
        druckerweg(leinwand, x0, y0, double(x0) + voll.width(), double(y0) + voll.height(), voll);
        return true;
    }
    QImage maskenbild;
    if (maske && !maske->isNull()) {
        maskenbild = QImage(arbeit.size(), QImage::Format_RGB32);
        if (maskenbild.isNull())
            return false;
        maskenbild.fill(Qt::black);
        Leinwandbild l(&maskenbild);
        l.parallelogrammkopieren(a1, a2, a3, *maske, Pixelrechteck{0, 0, maske->width(), maske->height()});
    }

    if (f == 1.0) {
        if (!maskenbild.isNull())
            bitmapeinblenden(leinwand, x0, y0, arbeit, maskenbild);
        else
            leinwand.bildtransparentkopieren(x0, y0, arbeit.width(), arbeit.height(), arbeit, 0, 0, arbeit.width(),
                                             arbeit.height(), k);
        return true;
    }
    // Drawn back at full size: D from (x0, y0), F's size times f.
    const int64_t db = runden(arbeit.width() * f), dh = runden(arbeit.height() * f);
    if (maskenbild.isNull()) {
        leinwand.bildtransparentkopieren(x0, y0, int32_t(db), int32_t(dh), arbeit, 0, 0, arbeit.width(),
                                         arbeit.height(), k);
        return true;
    }
    // The blend images only cover the part of D on the surface.
    const int64_t vl = std::max<int64_t>(x0, 0), vo = std::max<int64_t>(y0, 0);
    const int64_t vr = std::min<int64_t>(x0 + db, leinwand.breite()), vu = std::min<int64_t>(y0 + dh, leinwand.hoehe());
    if (vr <= vl || vu <= vo)
        return true;
    const auto sichtbar = [&](const QImage &quelle) {
        return stueckstrecken(quelle, int32_t(vr - vl), int32_t(vu - vo), int32_t(x0 - vl), int32_t(y0 - vo),
                              int32_t(x0 - vl + db), int32_t(y0 - vo + dh));
    };
    const QImage fs = sichtbar(arbeit), ms = sichtbar(maskenbild);
    if (fs.isNull() || ms.isNull())
        return false;
    bitmapeinblenden(leinwand, int32_t(vl), int32_t(vo), fs, ms);
    return true;
}

} // namespace

void bitmapdrucken(Leinwand &leinwand, const QImage &bild, int32_t links, int32_t oben, int32_t rechts,
                   int32_t unten)
{
    if (bild.isNull())
        return;
    QImage dib = bild.convertToFormat(QImage::Format_RGB888);
    const bool waagerecht = rechts < links, senkrecht = unten < oben;
    if (waagerecht)
        std::swap(links, rechts);
    if (senkrecht)
        std::swap(oben, unten);
    if (waagerecht || senkrecht)
        dib = dib.mirrored(waagerecht, senkrecht);
    leinwand.bildkopieren(links, oben, rechts - links, unten - oben, dib, 0, 0, dib.width(), dib.height());
}

void bildeinfaerben(QImage &bild)
{
    const int modus = global.markierungsfarbe;
    jedespixel(bild, [modus](int &r, int &g, int &b) {
        const int l = helligkeit(r, g, b);
        if (modus < 0 || modus > 2) {
            r = g = b = l;
            return;
        }
        const int haupt = l < 128 ? 2 * l : 255;
        const int neben = l < 128 ? 0 : 2 * (l - 128);
        r = modus == 0 ? haupt : neben;
        g = modus == 1 ? haupt : neben;
        b = modus == 2 ? haupt : neben;
    });
}

void bildausgrauen(QImage &bild)
{
    jedespixel(bild, [](int &r, int &g, int &b) {
        const int wert = 127 + int(runden(helligkeit(r, g, b) / 2.0));
        r = g = b = wert;
    });
}


void bildrahmenzeichnen(Leinwand &leinwand, double p1x, double p1y, double p2x, double p2y, double p3x,
                        double p3y)
{
    const Punkt p1{p1x, p1y}, p2{p2x, p2y}, p3{p3x, p3y};
    const Punkt p4 = p3 + p2 - p1;
    if (p1x == p2x && p1y == p2y && p1x == p3x && p1y == p3y)
        return; // no extent: no frame
    const Stift vorher = leinwand.stift();
    leinwand.stiftsetzen(Stift{0, 1, Stiftstil::durchgezogen, Stiftmodus::kopieren});
    const double rand = 2; // lines are cut a little outside the canvas
    const Punkt kanten[4][2] = {{p1, p2}, {p2, p4}, {p4, p3}, {p3, p1}};
    for (const auto &k : kanten) {
        Punkt a = k[0], b = k[1];
        if (!liniezuschneiden(a, b, {-rand, -rand, leinwand.breite() + rand, leinwand.hoehe() + rand}))
            continue;
        leinwand.bewegezu(pixelrunden(a.x), pixelrunden(a.y));
        leinwand.liniezu(pixelrunden(b.x), pixelrunden(b.y));
    }
    leinwand.stiftsetzen(vorher);
}

void DrawBitmapObject(Leinwand &leinwand, Zeichenziel ziel, int32_t position, double p1x, double p1y, double p2x,
                      double p2y, double p3x, double p3y, QImage &bild, uint8_t transparent,
                      std::optional<uint32_t> schluessel)
{
    for (double w : {p1x, p1y, p2x, p2y, p3x, p3y})
        if (!std::isfinite(w))
            return;
    if (bild.isNull() || bild.width() <= 0 || bild.height() <= 0) {
        bildrahmenzeichnen(leinwand, p1x, p1y, p2x, p2y, p3x, p3y);
        return;
    }
    // The metafile export takes the whole picture as one opaque blit.
    if (ziel == Zeichenziel::metafile) {
        leinwand.parallelogrammkopieren(QPoint(pixelrunden(p1x), pixelrunden(p1y)),
                                        QPoint(pixelrunden(p2x), pixelrunden(p2y)),
                                        QPoint(pixelrunden(p3x), pixelrunden(p3y)), bild,
                                        Pixelrechteck{0, 0, bild.width(), bild.height()});
        return;
    }
    if (ziel == Zeichenziel::drucker && transparent == 0 && p1y == p2y && p1x == p3x) {
        bool innerhalb = true;
        for (double w : {p1x, p1y, p2x, p3y})
            innerhalb = innerhalb && std::abs(w) < eckengrenze;
        if (innerhalb)
            druckerweg(leinwand, p1x, p1y, p2x, p3y, bild);
        else
            bildrahmenzeichnen(leinwand, p1x, p1y, p2x, p2y, p3x, p3y);
        return;
    }
    const Punkt p4 = Punkt{p3x, p3y} + Punkt{p2x, p2y} - Punkt{p1x, p1y};
    bool innerhalb = true;
    for (double w : {p1x, p1y, p2x, p2y, p3x, p3y, p4.x, p4.y})
        innerhalb = innerhalb && std::abs(w) < eckengrenze;

    // A key colour given by the caller is recoloured with the picture.
    const Faerbung faerbung = bildschirmfaerbung(ziel, position);
    faerben(faerbung, bild);
    uint32_t key = untenlinks(bild);
    if (schluessel) {
        QImage schluesselbild(1, 1, QImage::Format_RGB32);
        schluesselbild.fill(farbeinqcolor(*schluessel));
        faerben(faerbung, schluesselbild);
        key = untenlinks(schluesselbild);
    }
    QImage maske;
    const bool mitmaske = maskeholen(position, transparent, maske);

    const bool gerade = runden(p1x) == runden(p3x) && runden(p1y) == runden(p2y) && p2x >= p1x && p3y >= p1y;
    if (gerade) {
        if (!innerhalb)
            bildrahmenzeichnen(leinwand, p1x, p1y, p2x, p2y, p3x, p3y);
        else
            geraderweg(leinwand, p1x, p1y, p2x, p3y, bild, transparent, key, mitmaske ? &maske : nullptr);
        return;
    }
    const Ecken e{{p1x, p1y}, {p2x, p2y}, {p3x, p3y}, p4};
    if (!gedrehterweg(leinwand, ziel, e, std::move(bild), transparent, key, mitmaske ? &maske : nullptr))
        bildrahmenzeichnen(leinwand, p1x, p1y, p2x, p2y, p3x, p3y);
}
