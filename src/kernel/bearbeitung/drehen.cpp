#include "kernel/bearbeitung/drehen.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/speicher/bildobjekte.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/zustandsanmeldung.h"

TDrehen drehen;
static const Zustandsanmeldung drehenanmeldung(drehen);

namespace {

// The turn of a point about a centre; c and s are the cosine and sine of
// the angle, taken once.
struct Drehung
{
    double cx, cy, c, s;
    void operator()(double &x, double &y) const
    {
        const double dx = x - cx, dy = y - cy;
        x = cx + dx * c + dy * s;
        y = cy + dy * c - dx * s;
    }
};

// Lowers an angle by full turns while it exceeds 360 (a single remainder for
// huge values, so that a damaged angle cannot stall the loop).
double ueber360senken(double w)
{
    if (!std::isfinite(w))
        return w;
    if (w > 1e6) {
        w = std::fmod(w, 360.0);
        return w <= 0 ? w + 360.0 : w;
    }
    while (w > 360)
        w -= 360;
    return w;
}

// The hatch rotation of closed figures; nullptr for kinds without one.
float *schraffurwinkelfeld(int32_t position)
{
    switch (speicher.objekttyp[position]) {
    case 2:
        if (tbogendaten *b = recordlesen<tbogendaten>(position))
            return &b->schraffurwinkel;
        return nullptr;
    case 3:
    case 5:
    case 6:
        if (Tpolygondaten *p = recordlesen<Tpolygondaten>(position))
            return &p->schraffurwinkel;
        return nullptr;
    case 4:
        if (Tbezierdaten *b = recordlesen<Tbezierdaten>(position))
            return &b->schraffurwinkel;
        return nullptr;
    default:
        return nullptr;
    }
}

void schraffurdrehen(int32_t position, double a)
{
    float *feld = schraffurwinkelfeld(position);
    if (!feld)
        return;
    double h = double(*feld) + a;
    if (h > 360)
        h -= 360;
    else if (h < 0)
        h += 360;
    *feld = float(h);
}

// Quarter turns of an angle that is exactly 90, 180, 270 or their negatives
// other than -270: 1, 2, 3; 0 for every other angle.
int vierteldrehung(double a)
{
    if (a == 90)
        return 1;
    if (a == 180 || a == -180)
        return 2;
    if (a == 270 || a == -90)
        return 3;
    return 0;
}

void bilddrehen(int32_t position, double a, const Drehung &drehung)
{
    tbilddaten *b = recordlesen<tbilddaten>(position);
    if (!b)
        return;
    const bool achsenparallel = b->x3 == b->x1 && b->y2 == b->y1;
    double x1 = b->x1, y1 = b->y1, x2 = b->x2, y2 = b->y2, x3 = b->x3, y3 = b->y3;
    if (achsenparallel && (a == 0 || a == 360))
        return;
    drehung(x1, y1);
    drehung(x2, y2);
    drehung(x3, y3);
    const int viertel = achsenparallel ? vierteldrehung(a) : 0;
    if (viertel != 0) {
        // The pixels are turned first, the box follows only when the new
        // picture is stored: a picture that does not decode or encode keeps
        // its pixels and gets the turned corners, and so is still shown turned.
        double bx1, by1, bx2, by2, bx3, by3;
        QImage bild;
        uint8_t transparent = 0;
        if (bitmaplesen(position, bx1, by1, bx2, by2, bx3, by3, bild, transparent) && !bild.isNull()) {
            QImage neu = bildvierteldrehen(bild, viertel);
            bild = QImage();
            // A mask in use turns with its picture, or it would no longer fit it.
            QImage maske;
            const bool mitmaske = alphamaskepruefen(position) && alphamaskelesen(position, maske);
            if (mitmaske)
                maske = bildvierteldrehen(maske, viertel);
            if (bitmapersetzen(position, std::move(neu))) {
                if (mitmaske) {
                    alphamaskesetzen(position, std::move(maske));
                    bitmaptransparentsetzen(position, transparent);
                }
                b->x1 = std::min({x1, x2, x3});
                b->y1 = std::min({y1, y2, y3});
                b->x2 = std::max({x1, x2, x3});
                b->y2 = b->y1;
                b->x3 = b->x1;
                b->y3 = std::max({y1, y2, y3});
                return;
            }
        }
    }
    b->x1 = x1, b->y1 = y1;
    b->x2 = x2, b->y2 = y2;
    b->x3 = x3, b->y3 = y3;
}

void bemassungdrehen(int32_t position, const Drehung &drehung)
{
    tmessdaten *m = recordlesen<tmessdaten>(position);
    if (!m)
        return;
    const double altx3 = m->x3;
    drehung(m->x1, m->y1);
    drehung(m->x2, m->y2);
    drehung(m->x3, m->y3);
    const uint8_t typ = m->masstyp;
    if (typ >= 7 && typ <= 9) {
        // Dimension arrows: the fourth point keeps its horizontal offset from
        // the third and lies at its height.
        m->x4 = m->x3 + (m->x4 - altx3);
        m->y4 = m->y3;
    } else if (typ != 10) {
        drehung(m->x4, m->y4);
    }
    if (m->textx != 0 || m->texty != 0) {
        if (typ <= 6)
            m->textx = 0, m->texty = 0; // placed automatically again
        else
            drehung(m->textx, m->texty);
    }
}

void eintragdrehen(int32_t position, double a, const Drehung &drehung)
{
    if (punktlistebearbeiten(position, drehung))
        return;
    switch (speicher.objekttyp[position]) {
    case 16:
    case 39:
        bilddrehen(position, a, drehung);
        break;
    case 17:
    case 18:
        if (Tfliestextdaten *t = recordlesen<Tfliestextdaten>(position)) {
            drehung(t->x, t->y);
            t->drehwinkel = float(ueber360senken(double(t->drehwinkel) + a));
        }
        break;
    case 2:
        if (tbogendaten *b = recordlesen<tbogendaten>(position)) {
            drehung(b->mittex, b->mittey);
            b->drehwinkel = float(ueber360senken(double(b->drehwinkel) + a));
        }
        break;
    case 7:
        bemassungdrehen(position, drehung);
        break;
    default:
        break;
    }
}

} // namespace

QImage bildvierteldrehen(const QImage &bild, int viertel)
{
    const QImage quelle =
        bild.convertToFormat(bild.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const int w = quelle.width(), h = quelle.height();
    QImage ziel = viertel == 2 ? QImage(w, h, quelle.format()) : QImage(h, w, quelle.format());
    if (ziel.isNull() || quelle.isNull())
        return QImage();
    for (int y = 0; y < h; ++y) {
        const auto *zeile = reinterpret_cast<const uint32_t *>(quelle.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            int zy, zx;
            if (viertel == 1)
                zy = w - 1 - x, zx = y;
            else if (viertel == 2)
                zy = h - 1 - y, zx = w - 1 - x;
            else
                zy = x, zx = h - 1 - y;
            reinterpret_cast<uint32_t *>(ziel.scanLine(zy))[zx] = zeile[x];
        }
    }
    return ziel;
}

void gruppenboxerneuern(int32_t anfang, int32_t ende)
{
    if (anfang < 1 || anfang > speicher.objektanzahl || speicher.objekttyp[anfang] != 8)
        return;
    tgruppendaten *gruppe = recordlesen<tgruppendaten>(anfang);
    if (!gruppe)
        return;
    const Auswahlboxleihe leihe;
    // The reset values of the selection evaluation: a group without members
    // gets the same empty box as there.
    global.auswahlxmin = 1e9, global.auswahlymin = 1e9;
    global.auswahlxmax = -1e9, global.auswahlymax = -1e9;
    global.kurvennurberechnen = 1;
    const int32_t bis = std::min(ende, speicher.objektanzahl + 1);
    for (int32_t i = anfang + 1; i < bis; ++i) {
        const uint8_t typ = speicher.objekttyp[i];
        if (typ != 8 && typ != 9 && eintraglebt(i))
            ausdehnungspunkte(i, typ, regelausgewaehlt);
    }
    gruppe->xmin = global.auswahlxmin, gruppe->ymin = global.auswahlymin;
    gruppe->xmax = global.auswahlxmax, gruppe->ymax = global.auswahlymax;
}

void auswahldrehen(bool schraffurendrehen, double cx, double cy, double winkel)
{
    if (!std::isfinite(winkel) || !std::isfinite(cx) || !std::isfinite(cy))
        return;
    double a = winkel;
    if (std::fabs(a) > 1e6)
        a = std::fmod(a, 360.0); // the loops below then end at once
    while (a > 360)
        a -= 360;
    while (a < -360)
        a += 360;
    Drehung drehung{cx, cy, 0, 0};
    kosinussinus(a, drehung.c, drehung.s);

    // Open live groups, so that a group end finds its start in one pass.
    std::vector<int32_t> gruppen;
    const int32_t anzahl = speicher.objektanzahl;
    for (int32_t i = 1; i <= anzahl; ++i) {
        const uint8_t typ = speicher.objekttyp[i];
        const bool lebt = (typ == 8 || typ == 9) && eintraglebt(i);
        if (typ == 8 && lebt)
            gruppen.push_back(i);
        if (speicher.objektmarkiert[i] == 1) {
            if (drehen.fehlertest)
                drehen.fehlertest(i);
            if (schraffurendrehen)
                schraffurdrehen(i, a);
            if (typ == 9 && lebt && !gruppen.empty())
                gruppenboxerneuern(gruppen.back(), i);
            else
                eintragdrehen(i, a, drehung);
        }
        if (typ == 9 && lebt && !gruppen.empty())
            gruppen.pop_back();
    }

    if (global.markensichtbar == 1 && global.funktion != 604 && global.funktion != 605 &&
        global.griffpunktanzahl > 0 && global.zoomfaktor != 0) {
        const Drehung griffdrehung{cx / global.zoomfaktor, cy / global.zoomfaktor, drehung.c, drehung.s};
        const int32_t griffe = std::min<int32_t>(global.griffpunktanzahl, 32768);
        for (int32_t k = 1; k <= griffe; ++k)
            griffdrehung(griffpunkte.x[k], griffpunkte.y[k]);
    }
}
