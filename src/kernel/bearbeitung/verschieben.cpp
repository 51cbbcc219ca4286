/*
 * Adds an offset to the coordinates of entries. Two walks choose the entries, one moving them
 * whole and one moving only the points inside the stretch frame where the kind allows it; both
 * hand each entry to eintragverschieben. The frame is shared state and follows after the loop,
 * because the points are tested against its old place.
 */
#include "kernel/bearbeitung/verschieben.h"

#include <algorithm>

#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/zeichenhilfen.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/wartecursor.h"
#include "kernel/auswahl/waehlbarkeit.h"
#include "platform/zustandsanmeldung.h"

TVerschieben verschieben;
static const Zustandsanmeldung verschiebenanmeldung(verschieben);

namespace {

// Moves one point, in the partial move only when it lies strictly inside the
// stretch frame.
inline void punktverschieben(double &x, double &y, double dx, double dy, bool nurimrahmen)
{
    // A result of 0 means that the point is not inside, so it stays while other points of the same
    // object may move.
    if (nurimrahmen && rahmenpunktpruefen(x, y) == 0)
        return;
    x += dx;
    y += dy;
}

// Line style 50..69: auxiliary and construction lines.
inline bool hilfslinienstil(int16_t stil) { return stil >= 50 && stil <= 69; }

// True when the entry is a line or arc of an auxiliary line style that the
// rigid move holds back.
bool festgehalten(int32_t position)
{
    // With the setting at 1 nothing is held back. Otherwise the line style decides, and only for
    // lines and arcs.
    if (zeichenhilfeneinstellungen.hilfslinienverschiebbar == 1)
        return false;
    switch (speicher.objekttyp[position]) {
    case 1:
    case 11:
    case 12:
        if (const tliniendaten *l = recordansehen<tliniendaten>(position))
            return hilfslinienstil(l->linienstil);
        return false;
    case 2:
        if (const tbogendaten *b = recordansehen<tbogendaten>(position))
            return hilfslinienstil(b->linienstil);
        return false;
    default:
        return false;
    }
}

// All four sides take the same offset, so the frame keeps its size.
void rahmenverschieben(double dx, double dy)
{
    speicher.streckrahmenxmin += dx;
    speicher.streckrahmenxmax += dx;
    speicher.streckrahmenymin += dy;
    speicher.streckrahmenymax += dy;
}

} // namespace

void eintragverschieben(int32_t position, double dx, double dy, bool nurimrahmen)
{
    // Lines and polygon-like objects move point by point in the partial
    // move; Bézier curves and metafiles always move whole.
    const uint8_t typ = speicher.objekttyp[position];
    const bool punktweise = nurimrahmen && typ != 4 && typ != 38;
    // The point-list call reports whether it dealt with the entry. The switch below serves the
    // kinds it declined, which move whole even in the partial move.
    if (punktlistebearbeiten(position, [=](double &x, double &y) { punktverschieben(x, y, dx, dy, punktweise); }))
        return;
    switch (typ) {
    case 2:
        if (tbogendaten *b = recordlesen<tbogendaten>(position)) {
            b->mittex += dx;
            b->mittey += dy;
        }
        break;
    case 7:
        if (tmessdaten *m = recordlesen<tmessdaten>(position)) {
            m->x1 += dx, m->y1 += dy;
            m->x2 += dx, m->y2 += dy;
            m->x3 += dx, m->y3 += dy;
            if (m->masstyp != 10) // type 10 holds the angle symbol's size there
                m->x4 += dx, m->y4 += dy;
            if (m->textx != 0 || m->texty != 0) // (0, 0) stays automatic
                m->textx += dx, m->texty += dy;
        }
        break;
    case 16:
    case 39:
        if (tbilddaten *b = recordlesen<tbilddaten>(position)) {
            b->x1 += dx, b->y1 += dy;
            b->x2 += dx, b->y2 += dy;
            b->x3 += dx, b->y3 += dy;
        }
        break;
    case 17:
    case 18:
        if (Tfliestextdaten *t = recordlesen<Tfliestextdaten>(position)) {
            t->x += dx;
            t->y += dy;
        }
        break;
    case 8:
        if (tgruppendaten *g = recordlesen<tgruppendaten>(position)) {
            g->xmin += dx, g->ymin += dy;
            g->xmax += dx, g->ymax += dy;
        }
        break;
    default:
        break;
    }
}

void auswahlverschieben(double dx, double dy)
{
    Wartecursor warten;
    const bool ebenenmodus = global.rahmenohneauswahl == 1;
    const int32_t anzahl = speicher.objektanzahl;
    for (int32_t i = 1; i <= anzahl; ++i) {
        bool ebene = false;
        // Layer and sub-layer are read only from live entries. The layer has to match in either
        // mode, the sub-layer just when folieverschieben is set.
        if (ebenenmodus && eintraglebt(i)) {
            ebene = planteillesen(i) == global.aktiverplanteil &&
                    (verschieben.folieverschieben == 0 || folielesen(i) == global.aktivefolie);
        }
        // Selected entries move in the layer mode too, wherever they lie; festgehalten has the
        // last word over both groups.
        if ((speicher.objektmarkiert[i] == 1 || ebene) && !festgehalten(i))
            eintragverschieben(i, dx, dy, false);
    }
    rahmenverschieben(dx, dy);
}

void markierteverschieben(double dx, double dy)
{
    int32_t tiefe = 0;
    const int32_t anzahl = speicher.objektanzahl;
    for (int32_t i = 1; i <= anzahl; ++i) {
        // Runs for each entry before any test, as the group depth is carried along the drawing
        // order and would be wrong if unselected entries were left out.
        gruppentiefefuehren(i, tiefe);
        // The partial move does not ask festgehalten, so auxiliary lines follow here whatever the
        // setting says.
        if ((speicher.objektmarkiert[i] == 1 || speicher.objektmarke[i] == 1) && waehlbarkeitpruefen(i, tiefe))
            eintragverschieben(i, dx, dy, true);
    }
    // Moving the frame earlier would test later entries against the new place.
    rahmenverschieben(dx, dy);
}
