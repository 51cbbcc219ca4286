/*
 * Multiplies the coordinates of selected entries, either by two factors about (0, 0) or by one
 * factor per layer about the sheet origin. Both entry points hand a lambda to auswahldurchlaufen,
 * which treats arcs, dimensions and texts first, each after its record was copied into a
 * Ruecklage, and the remaining kinds in a second walk. Positions stay the same throughout; an arc
 * that turns into a spline changes its type and slot in place. Texts pass through the shared
 * buffers of fliesstext and global, so these hold the last treated text afterwards.
 */
#include "kernel/bearbeitung/skalieren.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/raumindex.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/runden.h"
#include "platform/zahlen.h"
#include "geometrie/winkel.h"
#include "kernel/bearbeitung/fliesstext.h"

namespace {

// The polygon table could not grow for a new spline; the store has already
// run its emergency save.
struct Platzfehler
{
};

// The stored text's lines into the text buffer and their number into the
// flowing-text count; gives the stored anchor.
Punkt textzeilenholen(int32_t position)
{
    // The line count is read through a byte reference, so a local takes it before it goes into the
    // shared field.
    Punkt anker;
    uint8_t zeilenanzahl = 0;
    textzeilenlesen(position, anker.x, anker.y, zeilenanzahl);
    fliesstext.textzeilenanzahl = zeilenanzahl;
    return anker;
}

// Kinds whose treatment can fail part-way (strings, new records): they are
// done first, each after a copy of its record was kept, so that a failure can
// put every one of them back before anything else was touched.
bool riskant(uint8_t typ) { return typ == 2 || typ == 7 || typ == 17 || typ == 18; }

// The records kept for putting entries back, with the spline made from an arc.
class Ruecklage
{
public:
    // Must run before the treatment writes to the record. The copy is complete before it joins the
    // list, so an allocation that throws leaves the list as it was.
    template <class R> void sichern(int32_t position)
    {
        // Dereferenced without a test: auswahldurchlaufen calls this only after recordansehen gave
        // a record for the same position and type.
        const R *r = recordansehen<R>(position);
        // Type and slot are kept beside the copy because bogeninspline changes both. The spline
        // slot starts at 0, which means that no spline was made.
        Eintrag e{position, speicher.objekttyp[position], speicher.objektindex[position], 0,
                  std::make_unique<R>(*r)};
        eintraege_.push_back(std::move(e));
    }
    // The spline slot of the entry kept last; reserves room in the list of
    // converted positions first, so that the note itself cannot fail.
    void splineplatzreservieren() { umgewandelt_.reserve(umgewandelt_.size() + 1); }
    // Relies on the entry kept last being the arc in hand, which holds because auswahldurchlaufen
    // runs the treatment directly after sichern.
    void splinevermerken(int32_t slot)
    {
        eintraege_.back().splineslot = slot;
        umgewandelt_.push_back(eintraege_.back().position);
    }
    // Positions whose arc became a spline, in drawing order: the second pass
    // must not take them for splines to be scaled.
    const std::vector<int32_t> &umgewandelt() const { return umgewandelt_; }

    // Puts every kept entry back, newest first.
    void zurueckschreiben() noexcept
    {
        for (auto it = eintraege_.rbegin(); it != eintraege_.rend(); ++it) {
            // Frees the polygon record made for the arc, which would otherwise stay occupied with
            // no entry pointing to it.
            if (it->splineslot != 0)
                recordfreigeben(Recordart::polygon, it->splineslot);
            raumindexeintraggeaendert(it->position);
            speicher.objekttyp[it->position] = it->typ;
            speicher.objektindex[it->position] = it->index;
            // The type of the copy held in the variant picks the record table. The pointer is
            // moved into the old slot, which allocates nothing and also refills the slot that
            // bogeninspline released.
            std::visit(
                [index = it->index](auto &alt) {
                    using R = typename std::decay_t<decltype(alt)>::element_type;
                    speicheraenderungmelden();
                    (speicher.*Recordtabelle<R>::liste)[index] = std::move(alt);
                },
                it->alt);
        }
        eintraege_.clear();
        umgewandelt_.clear();
    }

private:
    struct Eintrag
    {
        int32_t position;
        uint8_t typ;
        // Slot of the original record in its own table, not the position in the drawing order.
        int32_t index;
        int32_t splineslot;
        std::variant<std::unique_ptr<tbogendaten>, std::unique_ptr<tmessdaten>, std::unique_ptr<Tfliestextdaten>>
            alt;
    };
    std::vector<Eintrag> eintraege_;
    // Ascending, because the first walk goes upward; the second walk depends on this order.
    std::vector<int32_t> umgewandelt_;
};

// Runs the treatment over the selected entries (selected byte exactly 1):
// first the kinds that can fail, each kept beforehand, then the rest, which
// cannot fail. A failure puts the kept entries back; an exception then leaves.
template <class F> void auswahldurchlaufen(F &&bearbeiten)
{
    Ruecklage ruecklage;
    // Positions start at 1. The number is taken once, since the treatment replaces records but
    // adds no entries.
    const int32_t anzahl = speicher.objektanzahl;
    try {
        for (int32_t i = 1; i <= anzahl; ++i) {
            if (speicher.objektmarkiert[i] != 1 || !riskant(speicher.objekttyp[i]))
                continue;
            const uint8_t typ = speicher.objekttyp[i];
            // A slot below 1 means that the entry has no record.
            if (speicher.objektindex[i] < 1)
                continue;
            if (typ == 2) {
                // Entries without a record are passed over here, so the treatments of arcs,
                // dimensions and texts may dereference recordlesen without asking again.
                if (!recordansehen<tbogendaten>(i))
                    continue;
                ruecklage.sichern<tbogendaten>(i);
            } else if (typ == 7) {
                if (!recordansehen<tmessdaten>(i))
                    continue;
                ruecklage.sichern<tmessdaten>(i);
            } else {
                if (!recordansehen<Tfliestextdaten>(i))
                    continue;
                ruecklage.sichern<Tfliestextdaten>(i);
            }
            bearbeiten(i, ruecklage);
        }
    } catch (const Platzfehler &) {
        // A full polygon table ends the call without an exception: the kept entries are back and
        // the second walk has not begun.
        ruecklage.zurueckschreiben();
        return;
    } catch (...) {
        ruecklage.zurueckschreiben();
        throw;
    }
    const std::vector<int32_t> &umgewandelt = ruecklage.umgewandelt();
    // One running index is enough to find the converted arcs, as both the list and the walk
    // ascend.
    size_t naechstes = 0;
    for (int32_t i = 1; i <= anzahl; ++i) {
        // A converted arc now has type 5 and would pass the test below. Its points already carry
        // the factors: with factor 2 an x of 10 became 20 and would become 40 here.
        if (naechstes < umgewandelt.size() && umgewandelt[naechstes] == i) {
            ++naechstes;
            continue;
        }
        // Arcs, dimensions and texts left out of the first walk for want of a record are still of
        // a risky kind and are left out here as well.
        if (speicher.objektmarkiert[i] == 1 && !riskant(speicher.objekttyp[i]))
            bearbeiten(i, ruecklage);
    }
}

// A group's box with its corners in order, whatever the signs of the factors.
void boxordnen(tgruppendaten &g)
{
    // A negative factor reverses the order: 10 and 30 times -1 give -10 and -30, which are swapped
    // to -30 and -10.
    if (g.xmin > g.xmax)
        std::swap(g.xmin, g.xmax);
    if (g.ymin > g.ymax)
        std::swap(g.ymin, g.ymax);
}

// A value held within 0..65535 (font heights).
uint16_t alsu16(int64_t wert) { return uint16_t(std::clamp<int64_t>(wert, 0, 65535)); }

// Drawing units to window pixels of the text hand-over.
double zupixel(double wert)
{
    // A zoom of zero, below zero or not finite would spoil the division, so the value then passes
    // unchanged. With zoom 0.5 a length of 10 gives 20 pixels.
    const double z = global.zoomfaktor;
    return (z > 0 && std::isfinite(z)) ? wert / z : wert;
}

// The value text times a factor; a text that is no number stays as it is.
void masszahlskalieren(QString &masszahl, double f)
{
    // An empty text means that no value was typed; it has to stay empty so that the measured value
    // goes on being shown.
    if (masszahl.isEmpty())
        return;
    double wert;
    try {
        wert = dezimaltextlesen(masszahl);
    } catch (const Konvertierungsfehler &) {
        return;
    }
    masszahl = zahlzutext(wert * f);
}

// Sizes follow the factor only when both settings are 1. The two text heights are then scaled for
// each caller, the line lengths and the terminator size only with alle set.
void massgroessenskalieren(tmessdaten &m, double f, bool alle)
{
    if (global.massstabsanpassung != 1 || global.texthoehenmassstabsabhaengig != 1)
        return;
    m.texthoehe = float(m.texthoehe * f);
    m.toleranzhoehe = float(m.toleranzhoehe * f);
    if (!alle)
        return;
    m.hilfslinienlaenge = float(m.hilfslinienlaenge * f);
    m.masslinienueberstand = float(m.masslinienueberstand * f);
    m.hilfslinienueberstand = float(m.hilfslinienueberstand * f);
    m.begrenzungsgroesse = float(m.begrenzungsgroesse * f);
}

// --- Scaling about the drawing origin -----------------------------------------

void textskalieren(int32_t position, Tfliestextdaten &t, double sx, double sy)
{
    // Equal factors keep the line breaks and scale the height; unequal ones keep the height and
    // break the lines anew for the new width.
    const bool gleich = sx == sy;
    t.x *= sx;
    t.y *= sy;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3, y3, x4, y4;
    // Read before height, width and angle of the record change. The anchor is scaled already, but
    // the width comes from the difference of two corners, where a shift common to both drops out.
    textumrisslesen(position, x1, y1, x2, y2, x3, y3, x4, y4);
    x1 *= sx;
    y1 *= sy;
    x2 *= sx;
    y2 *= sy;
    const double vx = x2 - x1;
    const double vy = y2 - y1;
    if (gleich)
        t.hoehe = float(t.hoehe * sx);
    double breite = std::sqrt(vx * vx + vy * vy);
    // Keeps the stored width from becoming zero.
    if (breite == 0)
        breite = 1.0;
    // Unequal factors turn the edge between corners 1 and 2: an edge of (10, 10) under factors 2
    // and 1 becomes (20, 10), so the angle is taken again from the scaled corners.
    if (!gleich)
        linienwinkelberechnen(x1, y1, x2, y2, t.drehwinkel);
    t.breite = float(breite);

    // The buffers have to be loaded before the breaking below, which works on them and not on the
    // record.
    const Punkt anker = textzeilenholen(position);
    global.fliesstextx = pixelrunden(zupixel(anker.x));
    global.fliesstexty = pixelrunden(zupixel(anker.y));
    fliesstext.textbreite = pixelrunden(zupixel(t.breite));
    // The line height handed over is 1.38 times the text height in pixels, held to 16 bits by
    // alsu16.
    if (!gleich)
        fliesstextumbrechen(alsu16(pixelrunden(zupixel(1.38 * t.hoehe))), t.schriftart);
    // Lines and formats count from 1. After a new breaking their number may differ from the stored
    // one, so the count is written back as well.
    for (int32_t i = 1; i <= fliesstext.textzeilenanzahl; ++i) {
        t.zeilen[i] = global.textzeilen[i];
        t.formate[i] = global.textformate[i];
    }
    t.zeilenanzahl = fliesstext.textzeilenanzahl;
    if (gleich)
        t.breitevorgabe = float(t.breitevorgabe * sx);
}

// Point at the parameter angle t of the ellipse, scaled.
void ellipsenpunkt(double cx, double cy, double rx, double ry, float r, float t, double sx, double sy, double &x,
                   double &y)
{
    // The point is first taken along the ellipse's own axes; dy is negative because y grows
    // downward. With r = 0 and t = 90 it lies at (cx, cy - ry), above the centre.
    const double dx = kosinusberechnen(t) * rx;
    const double dy = -sinusberechnen(t) * ry;
    // Turns the offset by r, adds the centre and applies the factors last, so the point lies on
    // the scaled curve itself.
    x = (cx + dx * kosinusberechnen(r) + dy * sinusberechnen(r)) * sx;
    y = (cy + dy * kosinusberechnen(r) - dx * sinusberechnen(r)) * sy;
}

// The rotated ellipse arc at the position becomes a spline of about 11
// points on the scaled arc, in a new polygon record.
void bogeninspline(int32_t position, Ruecklage &ruecklage, double sx, double sy)
{
    constexpr int32_t punktplatz = 256;
    double cx = 0, cy = 0, rx = 0, ry = 0;
    float s = 0, e = 0, r = 0;
    bogenlesen(position, cx, cy, rx, ry, s, e, r);
    // This reference ends with recordfreigeben further down, so everything needed from the arc is
    // copied before that.
    const tbogendaten &bogen = *recordansehen<tbogendaten>(position);

    auto spline = std::make_unique<Tpolygondaten>();
    spline->xwerte.assign(punktplatz, 0.0);
    spline->ywerte.assign(punktplatz, 0.0);
    spline->punktmarken.assign(punktplatz, 0);
    int32_t n = 0;
    auto speichern = [&](float t) {
        ellipsenpunkt(cx, cy, rx, ry, r, t, sx, sy, spline->xwerte[size_t(n)], spline->ywerte[size_t(n)]);
        ++n;
    };
    speichern(s);
    // A tenth of the sweep: an arc from 0 to 90 steps by 9, giving the start, nine points from 9
    // to 81 and the end, 11 in all. Float rounding can shift this by one.
    const float schritt = std::fabs(e - s) / 10.0f;
    float t = s;
    // The last slot is kept for the end point; angles too large for the step
    // to move t end the loop there.
    do {
        t = t + schritt;
        speichern(t);
    } while (t < e - schritt && n < punktplatz - 1);
    // The end point is taken at e itself, not at the summed angle, so rounding in the steps does
    // not move it.
    speichern(e);
    spline->punktzahl = uint16_t(n);
    spline->farbe = bogen.farbe;
    spline->folie = bogen.folie;
    spline->planteil = bogen.planteil;
    spline->linienstil = bogen.linienstil;
    spline->stift = bogen.stift;
    spline->transparenz = bogen.transparenz;
    spline->texturnummer = bogen.texturnummer;
    spline->schraffurname = bogen.schraffurname;
    spline->mitrand = bogen.mitrand;
    spline->zweitfarbe = bogen.zweitfarbe;

    // Everything that can fail comes before the entry is touched: up to the check of the slot it
    // is still an intact arc.
    ruecklage.splineplatzreservieren();
    const int32_t slot = freienplatzsuchen(Recordart::polygon);
    if (slot == 0)
        throw Platzfehler{};
    speicheraenderungmelden();
    speicher.polygonliste[slot] = std::move(spline);
    // Noted before type and slot change, so that zurueckschreiben knows which polygon record to
    // free.
    ruecklage.splinevermerken(slot);
    // The arc's slot is remembered because the index is overwritten next; its record is freed once
    // the entry points to the spline.
    const int32_t bogenslot = speicher.objektindex[position];
    speicher.objekttyp[position] = 5;
    speicher.objektindex[position] = slot;
    recordfreigeben(Recordart::bogen, bogenslot);
    speicher.punktanzahl = 255;
}

// Start and end of an arc mirrored in one axis: the direction of travel
// reverses, so they change places.
void winkelspiegeln(float &start, float &ende)
{
    // An arc from 30 to 120 gives 330 and 240 and is stored as 240 to 330.
    float s = 360 - start;
    float e = 360 - ende;
    // Both values move by the same full turn, so the sweep stays. For 300 to 400 they are 60 and
    // -40, then 420 and 320, stored as 320 to 420.
    if (s < 0 || e < 0) {
        s += 360;
        e += 360;
    }
    if (s > 720 || e > 720) {
        s -= 360;
        e -= 360;
    }
    start = e;
    ende = s;
}

// Corrects by one turn at most, enough for values from -360 to 720; 360 itself stays.
void drehungkorrigieren(float &r)
{
    if (r < 0)
        r += 360;
    if (r > 360)
        r -= 360;
}

// Works in a fixed order: quarter turns are resolved first, then the case that needs a spline is
// sorted out, then a remaining rotation goes into the arc angles, and only then are the factors
// and their signs applied.
void bogenskalieren(int32_t position, Ruecklage &ruecklage, double sx, double sy)
{
    tbogendaten &b = *recordlesen<tbogendaten>(position);
    // A full ellipse keeps 0 to 360 in the quarter-turn branches; shifted ends would no longer
    // match this test.
    const bool voll = b.startwinkel == 0 && b.endwinkel == 360;
    // A quarter-turned ellipse becomes an unturned one with swapped radii.
    if ((b.drehwinkel == 90 || b.drehwinkel == -270) && b.radiusx != b.radiusy) {
        if (!voll) {
            // Radii 40 and 20 turned by 90 with angles 10 to 80 become radii 20 and 40 with angles
            // 100 to 170, the same curve.
            b.startwinkel += 90;
            b.endwinkel += 90;
            while (b.startwinkel > 360) {
                b.startwinkel -= 360;
                b.endwinkel -= 360;
            }
        }
        b.drehwinkel = 0;
        std::swap(b.radiusx, b.radiusy);
    } else if ((b.drehwinkel == 270 || b.drehwinkel == -90) && b.radiusx != b.radiusy) {
        if (!voll) {
            b.startwinkel -= 90;
            b.endwinkel -= 90;
            // Start and end are raised together, so the sweep survives a start that fell below
            // zero.
            while (b.startwinkel < 0) {
                b.startwinkel += 360;
                b.endwinkel += 360;
            }
        }
        b.drehwinkel = 0;
        std::swap(b.radiusx, b.radiusy);
    }

    const float r = b.drehwinkel;
    // Under unequal factors a slanted ellipse no longer has its axes along the old radii.
    // Rotations of 0, 180 and 360, equal factors and circles are free of this. A record changed
    // above has rotation 0, so bogeninspline meets the arc as stored.
    if (!(r == 0 || r == 360 || r == 180 || sx == sy || b.radiusx == b.radiusy)) {
        bogeninspline(position, ruecklage, sx, sy);
        // The spline has replaced the arc and its record is freed, so b must not be used after
        // this call.
        return;
    }
    // A turned circle becomes an ellipse along the drawing axes, so its rotation has to go into
    // the angles: rotation 30 with 0 to 90 becomes rotation 0 with 30 to 120.
    if (r != 0 && sx != sy) {
        float s = b.startwinkel + r;
        float e = b.endwinkel + r;
        while (s < 0) {
            s += 360;
            e += 360;
        }
        while (s > 360) {
            s -= 360;
            e -= 360;
        }
        b.startwinkel = s;
        b.endwinkel = e;
        b.drehwinkel = 0;
    }
    b.mittex *= sx;
    b.radiusx *= sx;
    b.mittey *= sy;
    b.radiusy *= sy;
    // Two negative factors amount to a half turn: the radii become positive again, the rotation
    // grows by 180 and the direction of travel stays.
    if (sx < 0 && sy < 0) {
        b.radiusx = -b.radiusx;
        b.radiusy = -b.radiusy;
        b.drehwinkel += 180;
    } else if (sx < 0) {
        // Mirrored left to right. Rotation 0 with angles 0 to 90 becomes rotation 180 with 270 to
        // 360, which is the quarter from the top to the left.
        b.radiusx = -b.radiusx;
        b.drehwinkel = 180 - b.drehwinkel;
        drehungkorrigieren(b.drehwinkel);
        winkelspiegeln(b.startwinkel, b.endwinkel);
    } else if (sy < 0) {
        // Mirrored top to bottom: an unturned arc from 0 to 90 becomes one from 270 to 360.
        b.radiusy = -b.radiusy;
        b.drehwinkel = -b.drehwinkel;
        drehungkorrigieren(b.drehwinkel);
        winkelspiegeln(b.startwinkel, b.endwinkel);
    }
}

// Types from 15 on stay unchanged. For type 10 only the text position and the text heights are
// scaled, the latter subject to the settings.
void massskalieren(tmessdaten &m, double sx, double sy)
{
    const uint8_t typ = m.masstyp;
    if (typ >= 15)
        return;
    const bool automatisch = m.textx == 0 && m.texty == 0;
    if (typ != 10) {
        m.x1 *= sx, m.x2 *= sx, m.x3 *= sx, m.x4 *= sx;
        m.y1 *= sy, m.y2 *= sy, m.y3 *= sy, m.y4 *= sy;
    }
    if (typ == 10 || !automatisch) {
        m.textx *= sx;
        m.texty *= sy;
    }
    // One number can follow only one factor, so a typed value changes under equal factors alone:
    // 2.5 with factor 2 becomes 5.
    if (typ != 10 && sx == sy)
        masszahlskalieren(m.masszahl, sx);
    const bool sechs = typ <= 6 || typ == 11 || typ == 14;
    // The sizes follow sy, also when the factors differ.
    massgroessenskalieren(m, sy, sechs);
}

void punkteskalieren(double &x, double &y, double sx, double sy)
{
    x *= sx;
    y *= sy;
}

// --- Rescaling about the sheet origin -----------------------------------------

struct Umrechnung
{
    double f;
    // The fixed point of the scaling: with ox = 10 and f = 2 an x of 15 becomes 20, while 10 stays
    // 10.
    double ox, oy;
    // A coordinate about the origin; factor 1 leaves it exactly as it is.
    double x(double wert) const { return f == 1.0 ? wert : (wert - ox) * f + ox; }
    double y(double wert) const { return f == 1.0 ? wert : (wert - oy) * f + oy; }
};

void textumrechnen(int32_t position, Tfliestextdaten &t, const Umrechnung &u)
{
    // The box is taken from the anchor relative to the origin.
    const double ax = t.x;
    // The stored anchor is kept in locals, because the record holds a temporary one until the end
    // of the function.
    const double ay = t.y;
    t.x = (ax - u.ox) * u.f;
    t.y = (ay - u.oy) * u.f;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3, y3, x4, y4;
    textumrisslesen(position, x1, y1, x2, y2, x3, y3, x4, y4);
    x1 *= u.f, y1 *= u.f, x2 *= u.f, y2 *= u.f;
    t.hoehe = float(t.hoehe * u.f);
    double breite = std::hypot(x2 - x1, y2 - y1);
    if (breite == 0)
        breite = 1.0;
    linienwinkelberechnen(x1, y1, x2, y2, t.drehwinkel);
    t.breite = float(breite);
    // The lines pass through the text in hand unchanged.
    textzeilenholen(position);
    t.breitevorgabe = float(t.breitevorgabe * u.f);
    // Replaces the temporary anchor with the final one, computed from the stored values; with
    // factor 1 it comes back exactly.
    t.x = u.x(ax);
    t.y = u.y(ay);
}

// Types 0 to 6, 12 and 13 have points, text position and value converted, type 10 its text
// position and text heights; other types pass unchanged.
void massumrechnen(tmessdaten &m, const Umrechnung &u)
{
    const uint8_t typ = m.masstyp;
    const bool automatisch = m.textx == 0 && m.texty == 0;
    if (typ <= 6 || typ == 12 || typ == 13) {
        m.x1 = u.x(m.x1), m.x2 = u.x(m.x2), m.x3 = u.x(m.x3), m.x4 = u.x(m.x4);
        m.y1 = u.y(m.y1), m.y2 = u.y(m.y2), m.y3 = u.y(m.y3), m.y4 = u.y(m.y4);
        // The automatic position must be kept out here, as the conversion would move it: with
        // origin 10 and factor 2 a 0 becomes -10.
        if (!automatisch) {
            m.textx = u.x(m.textx);
            m.texty = u.y(m.texty);
        }
        masszahlskalieren(m.masszahl, u.f);
        if (typ <= 6)
            massgroessenskalieren(m, u.f, true);
    } else if (typ == 10) {
        if (!automatisch) {
            m.textx = u.x(m.textx);
            m.texty = u.y(m.texty);
        }
        massgroessenskalieren(m, u.f, false);
    }
}

} // namespace

// The factors are used as given, signs included; a negative one mirrors the entry about the axis.
void auswahlskalieren(double sx, double sy)
{
    auswahldurchlaufen([sx, sy](int32_t i, Ruecklage &ruecklage) {
        switch (speicher.objekttyp[i]) {
        case 1:
        case 11:
        case 12:
            raumindexeintraggeaendert(i);
            if (tliniendaten *l = recordlesen<tliniendaten>(i)) {
                punkteskalieren(l->x1, l->y1, sx, sy);
                punkteskalieren(l->x2, l->y2, sx, sy);
                // There is no separate factor for z, so heights follow only when x and y share
                // one.
                if (sx == sy) {
                    l->z1 *= sx;
                    l->z2 *= sx;
                }
            }
            break;
        case 16:
        case 39:
            if (tbilddaten *b = recordlesen<tbilddaten>(i)) {
                punkteskalieren(b->x1, b->y1, sx, sy);
                punkteskalieren(b->x2, b->y2, sx, sy);
                punkteskalieren(b->x3, b->y3, sx, sy);
            }
            break;
        case 3:
        case 4:
        case 5:
        case 6:
        case 38:
            punktlistebearbeiten(i, [sx, sy](double &x, double &y) { punkteskalieren(x, y, sx, sy); });
            break;
        case 8:
            if (tgruppendaten *g = recordlesen<tgruppendaten>(i)) {
                g->xmin *= sx;
                g->xmax *= sx;
                g->ymin *= sy;
                g->ymax *= sy;
                boxordnen(*g);
            }
            break;
        case 17:
        case 18:
            // The reference may be taken unchecked: the first walk has already found a record for
            // this entry, as it has for arcs and dimensions.
            textskalieren(i, *recordlesen<Tfliestextdaten>(i), sx, sy);
            break;
        case 2:
            bogenskalieren(i, ruecklage, sx, sy);
            break;
        case 7:
            massskalieren(*recordlesen<tmessdaten>(i), sx, sy);
            break;
        default:
            break;
        }
    });
}

// The lambda ignores the Ruecklage, since one factor for both axes never turns an arc into a
// spline.
void massstabumrechnen(double ziel)
{
    const double ox = global.blattx;
    const double oy = global.blatty;
    auswahldurchlaufen([ziel, ox, oy](int32_t i, Ruecklage &) {
        const uint8_t typ = speicher.objekttyp[i];
        // Has to come before the layer is read: entries of type 9 and kinds without a record table
        // are passed over.
        if (typ == 9 || recordartvontyp(typ) == Recordart::keine)
            return;
        double m = global.planteilmassstab[planteillesen(i)];
        if (m == 0)
            m = global.massstab;
        // A layer scale of 100 and a target of 50 give the factor 2. Equal scales give exactly
        // 1.0, with which Umrechnung returns coordinates unrounded.
        const Umrechnung u{m == ziel ? 1.0 : m / ziel, ox, oy};
        switch (typ) {
        case 1:
        case 11:
        case 12:
            raumindexeintraggeaendert(i);
            if (tliniendaten *l = recordlesen<tliniendaten>(i)) {
                l->x1 = u.x(l->x1), l->y1 = u.y(l->y1);
                l->x2 = u.x(l->x2), l->y2 = u.y(l->y2);
                // Heights have no origin on the sheet and take the bare factor.
                l->z1 *= u.f;
                l->z2 *= u.f;
            }
            break;
        case 16:
        case 39:
            if (tbilddaten *b = recordlesen<tbilddaten>(i)) {
                b->x1 = u.x(b->x1), b->y1 = u.y(b->y1);
                b->x2 = u.x(b->x2), b->y2 = u.y(b->y2);
                b->x3 = u.x(b->x3), b->y3 = u.y(b->y3);
            }
            break;
        case 3:
        case 4:
        case 5:
        case 6:
        case 38:
            punktlistebearbeiten(i, [&u](double &x, double &y) {
                x = u.x(x);
                y = u.y(y);
            });
            break;
        case 2:
            // Only centre and radii change; angles and rotation hold under one common factor.
            if (tbogendaten *b = recordlesen<tbogendaten>(i)) {
                b->mittex = u.x(b->mittex);
                b->mittey = u.y(b->mittey);
                b->radiusx *= u.f;
                b->radiusy *= u.f;
            }
            break;
        case 8:
            if (tgruppendaten *g = recordlesen<tgruppendaten>(i)) {
                g->xmin = u.x(g->xmin), g->ymin = u.y(g->ymin);
                g->xmax = u.x(g->xmax), g->ymax = u.y(g->ymax);
                boxordnen(*g);
            }
            break;
        case 17:
        case 18:
            textumrechnen(i, *recordlesen<Tfliestextdaten>(i), u);
            break;
        case 7:
            massumrechnen(*recordlesen<tmessdaten>(i), u);
            break;
        default:
            break;
        }
    });
}
