#include "kernel/bearbeitung/auswahlausrichten.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "geometrie/punkt.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/speicher/bildobjekte.h"
#include "kernel/bearbeitung/drehen.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/bearbeitung/verschieben.h"

namespace {

// The box the selection evaluation gives for one entry selected alone,
// computed from the entry's extent points without touching the selection;
// the caller's selection box and curve switch are kept.
Rechteck eintragbox(int32_t position)
{
    const Auswahlboxleihe leihe;
    global.auswahlxmin = 1e9, global.auswahlymin = 1e9;
    global.auswahlxmax = -1e9, global.auswahlymax = -1e9;
    global.kurvennurberechnen = 1;
    ausdehnungspunkte(position, speicher.objekttyp[position], regelausgewaehlt);
    return {global.auswahlxmin, global.auswahlymin, global.auswahlxmax, global.auswahlymax};
}

// The offset that brings box b to the reference box r in the mode.
void versatzberechnen(uint8_t modus, const Rechteck &r, const Rechteck &b, double &dx, double &dy)
{
    dx = 0, dy = 0;
    switch (modus) {
    case 1: dx = r.xmin - b.xmin; break;
    case 2: dy = r.ymin - b.ymin; break;
    case 3: dx = r.xmax - b.xmax; break;
    case 4: dy = r.ymax - b.ymax; break;
    case 5: dx = (r.xmin + r.xmax) / 2 - (b.xmin + b.xmax) / 2; break;
    case 6: dy = (r.ymin + r.ymax) / 2 - (b.ymin + b.ymax) / 2; break;
    default: break;
    }
}

void fehlerprobe(int32_t position)
{
    if (drehen.fehlertest)
        drehen.fehlertest(position);
}

// The mirror axis, with its angle in degrees.
struct Achse
{
    double x1, y1, x2, y2;
    double winkel;
    void operator()(double &x, double &y) const { punktspiegeln(x, y, x1, y1, x2, y2); }
};

// Distance of two angles on the circle, in degrees (0..180).
double winkelabstand(double a, double b)
{
    double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180 ? 360 - d : d;
}
bool waagerecht(double w) { return winkelabstand(w, 0) <= 1 || winkelabstand(w, 180) <= 1; }
bool senkrecht(double w) { return winkelabstand(w, 90) <= 1 || winkelabstand(w, 270) <= 1; }

// Into 0..360 by one full turn.
double einmalnormieren(double w)
{
    if (w < 0)
        return w + 360;
    if (w > 360)
        return w - 360;
    return w;
}

void bogenspiegeln(int32_t position, const Achse &achse)
{
    tbogendaten *b = recordlesen<tbogendaten>(position);
    if (!b)
        return;
    achse(b->mittex, b->mittey);
    b->drehwinkel = float(einmalnormieren(2 * achse.winkel - double(b->drehwinkel)));
    float s = 360.0f - b->endwinkel;
    float e = 360.0f - b->startwinkel;
    if (s < 0 || e < 0)
        s += 360, e += 360;
    else if (s > 720 || e > 720)
        s -= 360, e -= 360;
    b->startwinkel = s;
    b->endwinkel = e;
}

void bemassungspiegeln(int32_t position, const Achse &achse)
{
    tmessdaten *m = recordlesen<tmessdaten>(position);
    if (!m)
        return;
    achse(m->x1, m->y1);
    achse(m->x2, m->y2);
    achse(m->x3, m->y3);
    if (m->masstyp != 10) // type 10 holds the angle symbol's size there
        achse(m->x4, m->y4);
    if (m->masstyp == 11) {
        std::swap(m->x1, m->x3), std::swap(m->y1, m->y3);
        std::swap(m->x2, m->x4), std::swap(m->y2, m->y4);
    } else if (m->masstyp == 14) {
        std::swap(m->x2, m->x3), std::swap(m->y2, m->y3);
    }
    if (m->textx != 0 || m->texty != 0) // (0, 0) stays automatic
        achse(m->textx, m->texty);
}

void textspiegeln(int32_t position, const Achse &achse)
{
    Tfliestextdaten *t = recordlesen<Tfliestextdaten>(position);
    if (!t)
        return;
    // Corners: the anchor, the far end of its baseline, the corner across
    // the line stack from that end, and the one across it from the anchor.
    double x1 = t->x, y1 = t->y, x2 = x1, y2 = y1, x3 = x1, y3 = y1, x4 = x1, y4 = y1;
    textumrisslesen(position, x1, y1, x2, y2, x3, y3, x4, y4);
    const double textwinkel = t->drehwinkel;
    const bool achsesenkrecht = senkrecht(achse.winkel);
    const bool achsewaagerecht = waagerecht(achse.winkel);
    bool endeanker = false; // the mirrored far end of the baseline
    bool bleibt = false;    // the angle stays
    if (waagerecht(textwinkel) && achsesenkrecht)
        endeanker = true, bleibt = true;
    else if (waagerecht(textwinkel) && achsewaagerecht)
        bleibt = true;
    else if (senkrecht(textwinkel) && achsesenkrecht)
        bleibt = true;
    else if (senkrecht(textwinkel) && achsewaagerecht)
        endeanker = true, bleibt = true;
    double x = endeanker ? x2 : x4;
    double y = endeanker ? y2 : y4;
    achse(x, y);
    t->x = x;
    t->y = y;
    if (!bleibt)
        t->drehwinkel = float(einmalnormieren(2 * achse.winkel - textwinkel));
}

// An axis-parallel picture at a vertical or horizontal axis: the pixels are
// flipped and the frame keeps its sense. False when the picture cannot be
// read or stored; the caller then mirrors the corners only.
bool bildumklappen(int32_t position, tbilddaten &b, const Achse &achse, bool senkrechteachse)
{
    double bx1, by1, bx2, by2, bx3, by3;
    QImage bild;
    uint8_t transparent = 0;
    if (!bitmaplesen(position, bx1, by1, bx2, by2, bx3, by3, bild, transparent) || bild.isNull())
        return false;
    QImage neu = bild.mirrored(senkrechteachse, !senkrechteachse);
    bild = QImage();
    QImage maske;
    const bool mitmaske = alphamaskepruefen(position) && alphamaskelesen(position, maske);
    if (mitmaske)
        maske = maske.mirrored(senkrechteachse, !senkrechteachse);
    if (!bitmapersetzen(position, std::move(neu)))
        return false;
    if (mitmaske) {
        alphamaskesetzen(position, std::move(maske));
        bitmaptransparentsetzen(position, transparent);
    }
    double x1 = b.x1, y1 = b.y1, x2 = b.x2, y2 = b.y2, x3 = b.x3, y3 = b.y3;
    achse(x1, y1);
    achse(x2, y2);
    achse(x3, y3);
    if (senkrechteachse) {
        // The ends of the top edge change places; the left edge follows the new first corner.
        b.x1 = x2, b.y1 = y2;
        b.x2 = x1, b.y2 = y1;
        b.x3 = x2, b.y3 = y3;
    } else {
        // The top and bottom edges change places.
        b.x1 = x3, b.y1 = y3;
        b.x2 = x2, b.y2 = y3;
        b.x3 = x1, b.y3 = y1;
    }
    return true;
}

void bildspiegeln(int32_t position, const Achse &achse)
{
    tbilddaten *b = recordlesen<tbilddaten>(position);
    if (!b)
        return;
    const bool achsenparallel = b->y2 == b->y1 && b->x3 == b->x1;
    if (achsenparallel && achse.x1 == achse.x2 && bildumklappen(position, *b, achse, true))
        return;
    if (achsenparallel && achse.y1 == achse.y2 && bildumklappen(position, *b, achse, false))
        return;
    achse(b->x1, b->y1);
    achse(b->x2, b->y2);
    achse(b->x3, b->y3);
}

void eintragspiegeln(int32_t position, const Achse &achse)
{
    if (punktlistebearbeiten(position, achse))
        return;
    switch (speicher.objekttyp[position]) {
    case 16:
    case 39:
        bildspiegeln(position, achse);
        break;
    case 2:
        bogenspiegeln(position, achse);
        break;
    case 7:
        bemassungspiegeln(position, achse);
        break;
    case 17:
    case 18:
        textspiegeln(position, achse);
        break;
    default:
        break;
    }
}

} // namespace

void punktspiegeln(double &x, double &y, double x1, double y1, double x2, double y2)
{
    Punkt f;
    if (x1 == x2)
        f = {x1, y};
    else if (y1 == y2)
        f = {x, y1};
    else
        lotfusspunktberechnen({x1, y1}, {x2, y2}, {x, y}, f);
    x = 2 * f.x - x;
    y = 2 * f.y - y;
}

void auswahlausrichten(uint8_t modus)
{
    if (modus < 1 || modus > 6)
        return;
    const Rechteck r{global.auswahlxmin, global.auswahlymin, global.auswahlxmax, global.auswahlymax};
    // The selection is left as it is: each entry's box is computed on its own,
    // so nothing needs deselecting and a failure cannot lose the selection.
    int32_t tiefe = 0;
    double dx = 0, dy = 0;
    const int32_t anzahl = speicher.objektanzahl;
    for (int32_t i = 1; i <= anzahl; ++i) {
        if (speicher.objektmarkiert[i] != 1)
            continue;
        fehlerprobe(i);
        const uint8_t typ = speicher.objekttyp[i];
        if (tiefe == 0) {
            Rechteck b{1, 1, 0, 0};
            if (typ == 8) {
                if (const tgruppendaten *g = recordansehen<tgruppendaten>(i))
                    b = {g->xmin, g->ymin, g->xmax, g->ymax};
            } else if (typ != 9) {
                b = eintragbox(i);
            }
            // An entry without extent (or an empty group) has nothing to align.
            if (b.leer())
                dx = 0, dy = 0;
            else
                versatzberechnen(modus, r, b, dx, dy);
        }
        eintragverschieben(i, dx, dy, false);
        if (typ == 8)
            ++tiefe;
        else if (typ == 9 && tiefe > 0)
            --tiefe;
    }
}

void auswahlspiegeln(double x1, double y1, double x2, double y2)
{
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2) ||
        (x1 == x2 && y1 == y2))
        return; // no axis
    float winkel = 0;
    richtungswinkelberechnen(x1, y1, x2, y2, winkel);
    const Achse achse{x1, y1, x2, y2, double(winkel)};

    std::vector<int32_t> gruppen; // open live groups
    const int32_t anzahl = speicher.objektanzahl;
    for (int32_t i = 1; i <= anzahl; ++i) {
        const uint8_t typ = speicher.objekttyp[i];
        const bool klammerlebt = (typ == 8 || typ == 9) && eintraglebt(i);
        if (typ == 8 && klammerlebt)
            gruppen.push_back(i);
        if (speicher.objektmarkiert[i] == 1) {
            fehlerprobe(i);
            if (typ == 9) {
                if (klammerlebt && !gruppen.empty())
                    gruppenboxerneuern(gruppen.back(), i);
            } else {
                eintragspiegeln(i, achse);
            }
        }
        if (typ == 9 && klammerlebt && !gruppen.empty())
            gruppen.pop_back();
    }

    if (global.markensichtbar == 1 && global.griffpunktanzahl > 0 && global.zoomfaktor != 0) {
        const double z = global.zoomfaktor;
        const int32_t griffe = std::min<int32_t>(global.griffpunktanzahl, 32768);
        for (int32_t k = 1; k <= griffe; ++k)
            punktspiegeln(griffpunkte.x[k], griffpunkte.y[k], x1 / z, y1 / z, x2 / z, y2 / z);
    }
}
