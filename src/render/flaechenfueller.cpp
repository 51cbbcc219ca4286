#include "render/flaechenfueller.h"

#include <QPoint>
#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/konstruktion/kurvenpunkte.h"
#include "kernel/konstruktion/zuschneiden.h"
#include "kernel/speicher/exportschalter.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leihgabe.h"
#include "platform/leinwand.h"
#include "platform/leinwandbild.h"
#include "platform/runden.h"
#include "platform/zustandsanmeldung.h"
#include "render/bildaufbau.h"
#include "render/linienmaler.h"
#include "render/schraffurraster.h"

TFlaechenfueller flaechenfueller;
static const Zustandsanmeldung flaechenfuelleranmeldung(flaechenfueller);

namespace {

// Clip margin around the target, pixels.
constexpr int32_t clipsaum = 50;
// Key colour of the transparency scratch picture (red FE, green 02, blue FD).
constexpr uint32_t schluesselfarbe = 0xFD02FE;
constexpr QRgb schluesselqrgb = 0xFE02FD;

struct Box
{
    int32_t links = 0, oben = 0, rechts = 0, unten = 0;
};

Box punktbox(std::span<const QPoint> punkte)
{
    Box b{punkte[0].x(), punkte[0].y(), punkte[0].x(), punkte[0].y()};
    for (const QPoint &p : punkte) {
        b.links = std::min(b.links, p.x());
        b.oben = std::min(b.oben, p.y());
        b.rechts = std::max(b.rechts, p.x());
        b.unten = std::max(b.unten, p.y());
    }
    return b;
}

void stiftsetzen(Leinwand &leinwand, uint32_t farbe, int32_t breite, Stiftstil stil = Stiftstil::durchgezogen)
{
    Stift s = leinwand.stift();
    s.farbe = farbe;
    s.breite = breite;
    s.stil = stil;
    leinwand.stiftsetzen(s);
}

void vollerpinsel(Leinwand &leinwand, uint32_t farbe)
{
    leinwand.pinselbildsetzen(QImage());
    leinwand.pinselfarbesetzen(farbe);
    leinwand.pinselstilsetzen(Pinselstil::voll);
}

// The pen of a fill: the border pen, or one pixel in the colour (clear over a texture).
void fuellstiftsetzen(Leinwand &leinwand, uint8_t rand, uint32_t randfarbe, int32_t w, uint32_t farbe,
                      bool texturiert)
{
    if (rand == 1)
        stiftsetzen(leinwand, randfarbe, w);
    else
        stiftsetzen(leinwand, farbe, 1, texturiert ? Stiftstil::keiner : Stiftstil::durchgezogen);
}

int32_t mischen(int32_t quelle, int32_t ziel, int32_t t)
{
    return static_cast<int32_t>(runden(static_cast<double>(quelle * t + ziel * (255 - t)) / 256.0));
}

QRgb farbemischen(QRgb quelle, QRgb ziel, int32_t t)
{
    return qRgb(mischen(qRed(quelle), qRed(ziel), t), mischen(qGreen(quelle), qGreen(ziel), t),
                mischen(qBlue(quelle), qBlue(ziel), t));
}

// The figure painted on the render's scratch picture and blended into the
// target with weight t / 256 over its box.
void transparentfuellen(Leinwand &leinwand, std::span<const QPoint> punkte, uint32_t farbe, uint8_t rand,
                        uint32_t randfarbe, int32_t w, int32_t t)
{
    QImage *kratz = &bildaufbau.transparenzbild;
    Leinwandbild kratzleinwand(kratz);
    vollerpinsel(kratzleinwand, schluesselfarbe);
    stiftsetzen(kratzleinwand, 0xFFFFFF, 1);

    Box box = punktbox(punkte);
    if (rand == 1 && w > 1)
        box = {box.links - w, box.oben - w, box.rechts + w, box.unten + w};
    box.links = std::clamp(box.links, 0, kratz->width() - 1);
    box.rechts = std::clamp(box.rechts, 0, kratz->width() - 1);
    box.oben = std::clamp(box.oben, 0, kratz->height() - 1);
    box.unten = std::clamp(box.unten, 0, kratz->height() - 1);
    kratzleinwand.rechteck(box.links - 10, box.oben - 10, box.rechts + 10, box.unten + 10);

    kratzleinwand.pinselfarbesetzen(farbe);
    fuellstiftsetzen(kratzleinwand, rand, randfarbe, w, farbe, false);
    kratzleinwand.fuellmodussetzen(Fuellmodus::alternierend);
    kratzleinwand.vieleck(punkte);
    if (box.rechts <= 0 || box.unten <= 0)
        return;

    // Images are changed directly; other targets pixel by pixel through the canvas.
    QImage *ziel = leinwand.bild();
    for (int32_t y = box.oben; y <= box.unten; ++y) {
        for (int32_t x = box.links; x <= box.rechts; ++x) {
            const QRgb quelle = kratz->pixel(x, y) & 0xFFFFFFu;
            if (quelle == schluesselqrgb)
                continue;
            if (ziel) {
                if (x < ziel->width() && y < ziel->height())
                    ziel->setPixel(x, y, farbemischen(quelle, ziel->pixel(x, y), t));
                continue;
            }
            const uint32_t alt = leinwand.pixellesen(x, y);
            if (alt == 0xFFFFFFFFu)
                continue; // outside the clip: a fault at a single pixel is ignored
            const QRgb neu = farbemischen(quelle, farbeinqrgb(alt), t);
            leinwand.pixelsetzen(x, y, qrgbinfarbe(neu & 0xFFFFFFu));
        }
    }
}

// The solid fill: opaque, or blended by the transparency byte.
void vollfuellen(Leinwand &leinwand, std::span<const QPoint> punkte, uint32_t farbe, uint8_t rand,
                 uint32_t randfarbe, int32_t w, uint8_t transparenz)
{
    vollerpinsel(leinwand, farbe);
    // Outside a render there is no scratch picture: the fill is opaque.
    if (transparenz == 0 || bildaufbau.transparenzbild.isNull()) {
        fuellstiftsetzen(leinwand, rand, randfarbe, w, farbe, false);
        leinwand.fuellmodussetzen(Fuellmodus::alternierend);
        leinwand.vieleck(punkte);
        return;
    }
    transparentfuellen(leinwand, punkte, farbe, rand, randfarbe, w, transparenz);
}

// The texture of the figure, or nullptr when its number names no picture
// of the drawing.
const QImage *texturbild()
{
    const int32_t nummer = bildaufbau.texturnummer;
    if (nummer < 1 || nummer > global.texturbilder.size())
        return nullptr;
    const QImage &bild = global.texturbilder[nummer - 1];
    return bild.isNull() || bild.width() < 1 || bild.height() < 1 ? nullptr : &bild;
}

// The tile: 64 mm × texturfaktor % on paper, the source's proportions, in
// quarter turns of the figure's rotation.
bool texturgrenzeaktiv()
{
    return bildaufbau.zeichenziel == Zeichenziel::drucker && bildaufbau.texturgrenze == 1;
}

QImage texturkachel(const QImage &quelle)
{
    const double r = static_cast<double>(quelle.width()) / quelle.height();
    const double hoechst = texturkachelhoechstmass;
    double s = 64.0 / bildaufbau.bildmassstab * bildaufbau.texturfaktor / 100.0;
    if (!(s <= hoechst))
        s = hoechst; // also a scale that is no number
    int64_t breite = runden(s);
    const auto begrenzen = [&](int64_t grenze) {
        breite = std::min(breite, grenze);
        if (static_cast<double>(breite) / r > static_cast<double>(grenze))
            breite = runden(static_cast<double>(grenze) * r);
    };
    begrenzen(texturkachelhoechstmass);
    // "Texturen auf 64 KB begrenzen": some printer drivers take no larger brush.
    if (texturgrenzeaktiv())
        begrenzen(texturkacheldruckmass);
    breite = std::max<int64_t>(breite, 2);
    const int64_t hoehe = std::clamp<int64_t>(runden(static_cast<double>(breite) / r), 1, texturkachelhoechstmass);
    QImage kachel = quelle.scaled(static_cast<int>(breite), static_cast<int>(hoehe), Qt::IgnoreAspectRatio,
                                  Qt::FastTransformation);
    int32_t drehung = bildaufbau.texturdrehung;
    if (drehung == -90)
        drehung = 270;
    else if (drehung == -180)
        drehung = 180;
    else if (drehung == -270)
        drehung = 90;
    const int vierteldrehungen = (drehung > 0) + (drehung > 90) + (drehung > 180);
    for (int i = 0; i < vierteldrehungen; ++i)
        bitmapvierteldrehen(kachel);
    return kachel;
}

void texturfuellen(Leinwand &leinwand, std::span<const QPoint> punkte, const QImage &quelle, uint8_t rand,
                   uint32_t randfarbe, int32_t w)
{
    try {
        leinwand.pinselbildsetzen(texturkachel(quelle));
        leinwand.fuellmodussetzen(Fuellmodus::alternierend);
        if (texturgrenzeaktiv()) {
            // The printer with the texture limit: the polygon becomes the clip
            // and its box is filled with the brush; the clip box from before
            // is set again as a rectangle.
            const Pixelrechteck vorher = leinwand.clipbox();
            Box box = punktbox(punkte);
            if (rand == 1 && w > 1)
                box = {box.links - w, box.oben - w, box.rechts + w, box.unten + w};
            leinwand.clipregionsetzen(Leinwandregion::vieleck(punkte, Fuellmodus::alternierend));
            leinwand.rechteckfuellen(box.links, box.oben, box.rechts, box.unten);
            leinwand.clipregionsetzen(Leinwandregion::rechteck(vorher.links, vorher.oben, vorher.rechts, vorher.unten));
        } else {
            leinwand.vieleck(punkte);
        }
    } catch (...) {
        // The texture is left out; the border still follows.
    }
    leinwand.pinselbildsetzen(QImage());
    if (rand == 1) {
        stiftsetzen(leinwand, randfarbe, w);
        leinwand.linienzug(punkte);
    }
}

// The filler's pattern for a hatch name; false when the figure is to be
// filled plain because its pattern cannot be read.
bool fuellschraffurbereitstellen(const QString &name)
{
    TFlaechenfueller &f = flaechenfueller;
    const bool blank = name == QStringLiteral(" ");
    const auto laden = [&](const QString &n) {
        auto eintrag = f.gelesenemuster.constFind(n);
        if (eintrag == f.gelesenemuster.constEnd()) {
            TMBSchraffur muster = *f.fuellschraffur;
            const bool ganz = schraffurladen(muster, n);
            // A failed read that did not reach the pattern leaves it as it was.
            const bool erreicht = ganz || muster.bezeichnung == n;
            eintrag = f.gelesenemuster.insert(n, {erreicht ? std::optional(muster) : std::nullopt, ganz});
        }
        if (eintrag->muster) {
            *f.fuellschraffur = *eintrag->muster;
            f.fuellschraffurgelesen = eintrag->ganz;
        }
        return eintrag->ganz;
    };
    if (!f.fuellschraffur) {
        f.fuellschraffur = schraffurerzeugen();
        f.schraffurneuladen = 0;
        return laden(name);
    }
    bool gelesen = f.fuellschraffurgelesen;
    if (f.schraffurneuladen == 1) {
        f.schraffurneuladen = 0;
        f.gelesenemuster.clear();
        gelesen = laden(blank ? f.fuellschraffur->bezeichnung : name);
    }
    if (!blank && name != f.fuellschraffur->bezeichnung)
        gelesen = laden(name);
    return gelesen;
}

// Turns every family of the pattern by the rotation in whole degrees.
void musterdrehen(TMBSchraffur &muster, float winkel)
{
    if (winkel == 0.0f)
        return;
    const auto drehung = static_cast<int32_t>(runden(std::clamp(winkel, -1e6f, 1e6f)));
    for (int f = 1; f <= schraffurfamilienanzahl; ++f)
        muster.muster[f].richtung =
            static_cast<int32_t>((static_cast<int64_t>(muster.muster[f].richtung) + drehung) % 360);
}

bool schraffurzeigen()
{
    const Zeichenziel ziel = bildaufbau.zeichenziel;
    return global.schraffurensichtbar != 0 || global.randanzeigen != 0 || ziel == Zeichenziel::drucker ||
           ziel == Zeichenziel::symbolbild || linienmaler.schraffurvorschau == 1 ||
           darstellbarkeit.zwischenablagekopie == 1 || bildaufbau.dateiexportlaeuft == 1;
}

// Steps of the hatch after the background: pattern, lines and border.
void schraffurlinienmalen(Leinwand &leinwand, std::span<const QPoint> punkte, int32_t anzahl, uint32_t farbe,
                          const QString &name, uint8_t rand, uint32_t randfarbe, int32_t w, uint8_t transparenz,
                          bool exportlaeuft)
{
    stiftsetzen(leinwand, randfarbe, w);
    if (punkte.size() < 3)
        return;
    const Box box = punktbox(punkte);
    if (!exportlaeuft && (box.rechts - box.links <= 2 || box.unten - box.oben <= 2))
        return;
    if (!fuellschraffurbereitstellen(name)) {
        // The hatch list shows an empty preview for a pattern that does not read.
        if (linienmaler.schraffurvorschau != 1)
            vollfuellen(leinwand, punkte, farbe, rand, randfarbe, w, transparenz);
    } else {
        TMBSchraffur muster = *flaechenfueller.fuellschraffur;
        // The figure's rotation (the hatch list, and the hatch dialog's
        // preview once it exists, draw unturned).
        if (linienmaler.schraffurvorschau != 1)
            musterdrehen(muster, bildaufbau.schraffurwinkel);
        schraffurzeichnen(leinwand, muster, box.links, box.oben, box.rechts, box.unten, anzahl, farbe);
    }
    if (rand == 1) {
        stiftsetzen(leinwand, randfarbe, w);
        leinwand.linienzug(punkte);
    }
}

void schraffieren(Leinwand &leinwand, std::span<const QPoint> punkte, int32_t anzahl, uint32_t farbe,
                  const QString &name, uint8_t rand, uint32_t randfarbe, int32_t w, uint8_t transparenz,
                  bool exportlaeuft)
{
    if (geometriezugriff.ausgabehintergrund == 1 && punkte.size() >= 2) {
        const uint32_t hintergrund = geometriezugriff.ausgabehintergrundfarbe;
        stiftsetzen(leinwand, hintergrund, 1);
        vollerpinsel(leinwand, hintergrund);
        leinwand.fuellmodussetzen(Fuellmodus::alternierend);
        leinwand.vieleck(punkte);
    }
    if (!schraffurzeigen())
        return;
    const Leihgabe stift(global.stift);
    const Leihgabe linienstil(global.linienstil);
    try {
        schraffurlinienmalen(leinwand, punkte, anzahl, farbe, name, rand, randfarbe, w, transparenz, exportlaeuft);
    } catch (...) {
        // A failure while hatching ends the hatch quietly.
    }
}

} // namespace

void flaechefuellen(Leinwand &leinwand, int32_t anzahl, int16_t stift, int16_t stil, uint32_t farbe,
                    const QString &schraffurname, uint8_t rand, uint32_t randfarbe, uint8_t transparenz)
{
    // The count comes from the caller; it never reaches past the point buffer.
    anzahl = std::clamp<int32_t>(anzahl, 0, static_cast<int32_t>(decltype(speicher.punktex)::obergrenze()));
    const bool exportlaeuft = kurvenmaler.exportlaeuft == 1 || exportschalter.konverterexport == 1;

    // 1. Clipped to the target with a margin; the hatch list is never
    // clipped (the hatch dialog's preview clips to -50..250 once it exists),
    // nor is a figure painted before any render gave a target size.
    const bool zielbekannt = darstellbarkeit.bildbreite > 0 && darstellbarkeit.bildhoehe > 0;
    if (bildaufbau.objektzeichnenaus != 1 && !exportlaeuft && linienmaler.schraffurvorschau != 1 && zielbekannt &&
        anzahl >= 1) {
        int32_t geschnitten = 0;
        const int32_t oben = darstellbarkeit.bildoben;
        polygonzuschneiden(anzahl, geschnitten, -clipsaum, oben - clipsaum, darstellbarkeit.bildbreite + clipsaum,
                           oben + darstellbarkeit.bildhoehe + clipsaum);
        anzahl = geschnitten + 1;
    }

    // 2. Border width; a pen number outside the width table counts as pen 0.
    const int32_t stiftindex = stift >= 0 && stift <= stiftpixelmaximum ? stift : 0;
    int32_t w = 1;
    if (global.stiftfarbenanzeigen == 1)
        w = std::max<int32_t>(1, bildaufbau.stiftpixelbreiten[stiftindex]);
    if (linienmaler.pixelfuellungaktiv == 1)
        w = std::max<int32_t>(w, 2);

    std::vector<QPoint> punkte;
    punkte.reserve(static_cast<size_t>(std::max(anzahl, 0)));
    for (int32_t i = 1; i <= anzahl; ++i)
        punkte.emplace_back(pixelrunden(speicher.punktex[i]), pixelrunden(speicher.punktey[i]));

    if (stil > 0) {
        // 3. Outline only.
        stiftsetzen(leinwand, farbe, w);
        if (punkte.size() >= 2)
            leinwand.linienzug(punkte);
    } else if (stil < 0 && !schraffurname.isEmpty()) {
        // 4. Hatch.
        schraffieren(leinwand, punkte, anzahl, farbe, schraffurname, rand, randfarbe, w, transparenz, exportlaeuft);
    } else if (punkte.size() >= 2) {
        // 5.-7. Fill: texture, or solid; a texture number that names no
        // picture of the drawing fills plain.
        const QImage *textur = texturbild();
        if (textur) {
            fuellstiftsetzen(leinwand, rand, randfarbe, w, farbe, true);
            texturfuellen(leinwand, punkte, *textur, rand, randfarbe, w);
        } else {
            vollfuellen(leinwand, punkte, farbe, rand, randfarbe, w, transparenz);
        }
    }
    // 8.
    leinwand.stiftstilsetzen(Stiftstil::durchgezogen);
}

std::optional<TMBSchraffur> schraffurmusterholen(const QString &name, float drehung)
{
    if (!fuellschraffurbereitstellen(name))
        return std::nullopt;
    TMBSchraffur muster = *flaechenfueller.fuellschraffur;
    musterdrehen(muster, drehung);
    return muster;
}

void schraffurenvergessen()
{
    flaechenfueller.gelesenemuster.clear();
}

void bitmapvierteldrehen(QImage &bild)
{
    if (bild.isNull())
        return;
    const QImage vorher = bild.convertToFormat(QImage::Format_RGB32);
    const int b = vorher.width(), h = vorher.height();
    QImage gedreht(h, b, QImage::Format_RGB32);
    for (int y = 0; y < b; ++y) {
        auto *zeile = reinterpret_cast<QRgb *>(gedreht.scanLine(y));
        for (int x = 0; x < h; ++x)
            zeile[x] = reinterpret_cast<const QRgb *>(vorher.constScanLine(h - 1 - x))[y];
    }
    bild = gedreht;
}
