#include "kernel/speicher/objektfarben.h"

#include <QImage>

#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/bildobjekte.h"
#include "kernel/speicher/exportschalter.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/recordweiche.h"
#include "kernel/auswahl/objektsuche.h"
#include "platform/runden.h"
#include "platform/systemfarben.h"
#include "platform/zustandsanmeldung.h"

TObjektfarben objektfarben;
static const Zustandsanmeldung objektfarbenanmeldung(objektfarben);

namespace {

// The stored primary colour by kind, with the second colour and two-colour
// flag of the kinds that have them; kinds without a colour leave farbe alone.
template <class R> void mitzweitfarbelesen(const R *r, uint32_t &farbe)
{
    if (!r)
        return;
    farbe = r->farbe;
    objektfarben.ausgabezweitfarbe = r->zweitfarbe;
    objektfarben.ausgabezweifarbig = r->zweifarbig;
}

void primaerfarbelesen(int32_t position, uint32_t &farbe)
{
    auto mitzweitfarbe = [&](const auto *r) { mitzweitfarbelesen(r, farbe); };
    switch (speicher.objekttyp[position]) {
    case 1: case 11: case 12: mitzweitfarbe(recordansehen<tliniendaten>(position)); break;
    case 2: mitzweitfarbe(recordansehen<tbogendaten>(position)); break;
    case 3: case 5: case 6: mitzweitfarbe(recordansehen<Tpolygondaten>(position)); break;
    case 4: mitzweitfarbe(recordansehen<Tbezierdaten>(position)); break;
    case 17: case 18:
        if (const auto *text = recordansehen<Tfliestextdaten>(position))
            farbe = text->farbe;
        break;
    case 7:
        if (const auto *mass = recordansehen<tmessdaten>(position))
            farbe = mass->farbe;
        break;
    default: break;
    }
}

// The highlight colour of a selected entry, or of a marked one while marked
// entries are highlighted; false when the entry is not highlighted or the
// highlight style is "Nicht einfärben".
bool markierungsfarbeermitteln(int32_t position, uint32_t &farbe)
{
    const bool markiert = speicher.objektmarkiert[position] == 1 ||
                          (speicher.objektmarke[position] == 1 && objektfarben.aufgezogenerrahmen != 0);
    if (!markiert)
        return false;
    switch (global.markierungsfarbe) {
    case 0: farbe = markierungsrot; return true;
    case 1: farbe = markierungsgruen; return true;
    case 2: farbe = markierungsblau; return true;
    default: return false;
    }
}

bool markierunganzeigen(int32_t position, uint32_t &farbe)
{
    if (objektsuche.masstextgewaehlt != 0 || exportschalter.konverterexport != 0 ||
        objektfarben.symbolvorschau != 0)
        return false;
    return markierungsfarbeermitteln(position, farbe);
}

// Objects show their stored colours: pen colours are off, or the tool 120
// reads colours outside the main window's own drawing.
bool eigenefarbenanzeigen()
{
    return global.stiftfarbenanzeigen == 1 ||
           (global.funktion == 120 && objektfarben.hauptfensterzeichnet == 0);
}

// The display colour of a pen; false for a pen beyond the table.
bool stiftfarbevon(int stift, uint32_t &farbe)
{
    if (stift < 0 || stift > static_cast<int>(decltype(global.stiftfarben)::obergrenze()))
        return false;
    farbe = global.stiftfarben[stift];
    return true;
}
// The display colour of the entry's pen.
bool stiftfarbelesen(int32_t position, uint32_t &farbe)
{
    return stiftfarbevon(stiftlesen(position), farbe);
}

// Greying applies on screen (and on paper with the print switches); never
// while a DWG/DXF export draws.
bool ausgrauungaktiv()
{
    if (exportschalter.konverterexport != 0)
        return false;
    const bool papier = objektfarben.druckenlaeuft != 0;
    return (objektfarben.grauplanteile == 1 && (!papier || objektfarben.grauplanteildruck == 1)) ||
           (objektfarben.graufolien == 1 && (!papier || objektfarben.graufoliedruck == 1));
}

// Whether the entry lies on an inactive layer or sub-layer that is shown grey.
bool inaktivpruefen(int32_t position)
{
    const int planteil = planteillesen(position);
    const int folie = folielesen(position);
    bool grau = planteil != global.aktiverplanteil && objektfarben.grauplanteile != 0;
    // Sub-layer rules only for a layer with more than one sub-layer; a layer
    // byte beyond the table has none.
    if (planteil <= planteilmaximum && !global.folienamen[folienindex(planteil, 2)].isEmpty()) {
        if (planteil != global.aktiverplanteil && folie != global.planteilfolie[planteil] &&
            objektfarben.graufolien == 1)
            grau = true;
        else if (folie != global.aktivefolie && planteil == global.aktiverplanteil &&
                 objektfarben.graufolien != 0)
            grau = true;
    }
    return grau;
}

// Greys the colour of an entry on an inactive layer or sub-layer.
void ausgrauen(int32_t position, uint32_t &farbe)
{
    if (!inaktivpruefen(position))
        return;
    farbe = grauwertberechnen(farbe);
    objektfarben.ausgegraut = 1;
}

} // namespace

uint32_t grauwertberechnen(uint32_t farbe)
{
    int64_t wert = farbeinrgb(farbe);
    if (wert > 16777215)
        wert -= 536870911;
    // Left over only from colour values the program never makes; keep the
    // channels within a byte each.
    if (wert < 0 || wert > 16777215)
        wert &= 0xFFFFFF;
    const int64_t blau = wert / 65536;
    const int64_t gruen = (wert % 65536) / 256;
    const int64_t rot = wert % 256;
    const int64_t summe = rot + gruen + blau;
    const auto g = static_cast<uint32_t>(runden(static_cast<double>(runden(static_cast<double>(summe) / 3.0)) / 4.0) + 191);
    return g * 65536 + g * 256 + g;
}

void objektfarbelesen(int32_t position, uint32_t &farbe)
{
    objektfarben.ausgabezweifarbig = 0;
    objektfarben.hervorgehoben = 0;
    primaerfarbelesen(position, farbe);
    if (objektfarben.druckenlaeuft == 1 &&
        ((objektfarben.grauplanteile == 1 && objektfarben.grauplanteildruck == 1) ||
         (objektfarben.graufolien == 1 && objektfarben.graufoliedruck == 1)))
        ausgrauen(position, farbe);
}

namespace {
// The display colour with the pen and the primary colour from 'lesen':
// stift() gives the pen, primaerfarbe(farbe) the stored colour.
template <class Lesen> void anzeigefarbe(int32_t position, uint32_t &farbe, const Lesen &lesen)
{
    objektfarben.ausgabezweifarbig = 0;
    objektfarben.ausgegraut = 0;
    if (markierunganzeigen(position, farbe)) {
        objektfarben.hervorgehoben = 1;
    } else {
        objektfarben.hervorgehoben = 0;
        // A pen beyond the pen colour table shows the object's own colour.
        if (eigenefarbenanzeigen() || !stiftfarbevon(lesen.stift(), farbe))
            lesen.primaerfarbe(farbe);
        if (ausgrauungaktiv())
            ausgrauen(position, farbe);
    }
    if (objektfarben.werkzeugfarbeaktiv == 1)
        farbe = objektfarben.werkzeugfarbe;
}
} // namespace

void anzeigefarbeermitteln(int32_t position, uint32_t &farbe)
{
    struct Nachposition
    {
        int32_t position;
        int16_t stift() const { return stiftlesen(position); }
        void primaerfarbe(uint32_t &f) const { primaerfarbelesen(position, f); }
    };
    anzeigefarbe(position, farbe, Nachposition{position});
}

void anzeigefarbeermitteln(int32_t position, const tliniendaten &linie, uint32_t &farbe)
{
    struct Auslinie
    {
        const tliniendaten &linie;
        int16_t stift() const { return stiftwert(linie.stift); }
        void primaerfarbe(uint32_t &f) const { mitzweitfarbelesen(&linie, f); }
    };
    anzeigefarbe(position, farbe, Auslinie{linie});
}

void pipettenfarbesetzen(int32_t position, uint32_t farbe)
{
    switch (speicher.objekttyp[position]) {
    case 1: case 11: case 12:
        if (hilfsliniepruefen(position))
            return;
        if (auto *linie = recordlesen<tliniendaten>(position))
            linie->farbe = farbe;
        return;
    case 2: case 3: case 4: case 5:
        mitfigur(position, [&](auto &r) { r.farbe = farbe; });
        return;
    case 17: case 18:
        if (auto *text = recordlesen<Tfliestextdaten>(position))
            text->farbe = farbe;
        return;
    case 7:
        if (auto *mass = recordlesen<tmessdaten>(position))
            mass->farbe = farbe;
        return;
    case 39: {
        double x1, y1, x2, y2, x3, y3;
        QImage bild;
        uint8_t transparent = 0;
        // A picture that does not decode is left as it is.
        if (!bitmaplesen(position, x1, y1, x2, y2, x3, y3, bild, transparent) || bild.isNull())
            return;
        bild = bild.convertToFormat(QImage::Format_RGB888);
        const uint32_t rgb = farbeinrgb(farbe);
        const uchar rot = rgb & 0xFF, gruen = (rgb >> 8) & 0xFF, blau = (rgb >> 16) & 0xFF;
        for (int y = 0; y < bild.height(); ++y) {
            uchar *punkt = bild.scanLine(y);
            for (int x = 0; x < bild.width(); ++x, punkt += 3) {
                if (punkt[0] == 255 && punkt[1] == 255 && punkt[2] == 255)
                    continue;
                punkt[0] = rot;
                punkt[1] = gruen;
                punkt[2] = blau;
            }
        }
        bitmapersetzen(position, std::move(bild));
        return;
    }
    default: return;
    }
}

void randfarbeermitteln(int32_t position, uint32_t &farbe)
{
    farbe = 0;
    if (markierunganzeigen(position, farbe))
        return;
    // A pen beyond the pen colour table shows the stored border colour.
    if (eigenefarbenanzeigen() || !stiftfarbelesen(position, farbe))
        farbe = zweitfarbelesen(position);
    if (ausgrauungaktiv() && inaktivpruefen(position))
        farbe = ausgrauungsfarbe;
}

void verlauffarbenermitteln(int32_t position, uint32_t &farbe1, uint32_t &farbe2)
{
    farbe1 = farbe2 = global.aktivefolie == 251 ? ausgrauungsfarbe : 0;
    uint32_t markierung = 0;
    if (objektsuche.masstextgewaehlt == 0 && markierungsfarbeermitteln(position, markierung)) {
        farbe1 = farbe2 = markierung;
        return;
    }
    verlauffarbenlesen(position, farbe1, farbe2);
    if (ausgrauungaktiv() && inaktivpruefen(position))
        farbe1 = farbe2 = ausgrauungsfarbe;
}

namespace {

// Transparent closed figures and gradients: a transparency of 1..254.
bool figurtransparent(int32_t position)
{
    switch (speicher.objekttyp[position]) {
    case 2: case 3: case 4: case 5: case 6: return transparenzlesen(position) != 0;
    default: return false;
    }
}

void transparenzsuchen(const Darstellbarkeit &darstellbar, bool drucken)
{
    objektfarben.transparenzvorhanden = 0;
    if (global.transparenzanzeigen == 0)
        return;
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
        if (!eintraglebt(i) || !darstellbar(i))
            continue;
        bool transparent = figurtransparent(i);
        const uint8_t typ = speicher.objekttyp[i];
        if (!transparent && (typ == 16 || typ == 39)) {
            transparent = alphamaskepruefen(i);
            if (!transparent && !drucken) {
                const auto *bild = recordansehen<tbilddaten>(i);
                transparent = bild && bild->transparent == 1;
            }
        }
        if (transparent) {
            objektfarben.transparenzvorhanden = 1;
            return;
        }
    }
}

} // namespace

void transparenzpruefen(const Darstellbarkeit &darstellbar)
{
    transparenzsuchen(darstellbar, false);
}

void drucktransparenzpruefen(const Darstellbarkeit &darstellbar)
{
    transparenzsuchen(darstellbar, true);
}
