/*
 * Turns arcs, line ends and hatched areas into records of the MBA writer. bogenfigurschreiben puts
 * pen and style in force, chooses an arc record or a polygon, and builds the chord polygon in
 * either case because the hatch lines and the return value need it. pfeileschreiben splits its two
 * bytes into a size class and a type and draws the strokes of a fixed table as bare lines; the dot
 * goes through bogenfigurschreiben instead. Pen, colour, hatch rotation and the caches of the
 * state written last are shared through mbaschreiber, so the object's fields have to be set before
 * a call.
 */
#include "exchange/mbafiguren.h"

#include <array>

#include "exchange/mbaformat.h"
#include "geometrie/winkel.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/exportschalter.h"
#include "kernel/speicher/global.h"
#include "render/flaechenfueller.h"
#include "render/schraffurraster.h"

namespace {

// Limits the chord loop, not the finished polygon: an end point and a closing point can still
// follow, hence the larger reserve.
constexpr int figurpunktemaximum = 360;

// One stroke of a line end in its frame: from (a1, b1) to (a2, b2).
struct Strich
{
    // a counts along the line from its end point, positive into the line, and b counts sideways;
    // both are multiples of the size s.
    double a1, b1, a2, b2;
};

// The strokes of the line-end types 1 .. 19 (type 16, the dot, has none).
const std::vector<Strich> &striche(int typ)
{
    // Built once on first use and kept, so the returned reference stays valid. Entries 0 and 16
    // stay empty and draw nothing.
    static const std::array<std::vector<Strich>, 20> tabelle = [] {
        std::array<std::vector<Strich>, 20> t;
        const std::vector<Strich> offen = {{1, 1, 0, 0}, {0, 0, 1, -1}};
        const std::vector<Strich> lang = {{2, 1, 0, 0}, {0, 0, 2, -1}};
        const std::vector<Strich> zurueck = {{-1, 1, 0, 0}, {0, 0, -1, -1}};
        const std::vector<Strich> langzurueck = {{-2, 1, 0, 0}, {0, 0, -2, -1}};
        const std::vector<Strich> schlank = {{4, 1, 0, 0}, {0, 0, 4, -1}};
        const auto mit = [](std::vector<Strich> v, std::initializer_list<Strich> mehr) {
            v.insert(v.end(), mehr);
            return v;
        };
        t[1] = offen;
        t[2] = mit(offen, {{1, -1, 1, 1}});
        t[3] = lang;
        t[4] = mit(lang, {{2, -1, 2, 1}});
        // The last two strokes run through (1, 0) instead of straight across, which notches the
        // base halfway to the tip.
        t[5] = mit(lang, {{2, -1, 1, 0}, {1, 0, 2, 1}});
        t[6] = zurueck;
        t[7] = mit(zurueck, {{-1, -1, -1, 1}});
        t[8] = langzurueck;
        t[9] = mit(langzurueck, {{-2, -1, -2, 1}});
        t[10] = mit(langzurueck, {{-2, -1, -1, 0}, {-1, 0, -2, 1}});
        t[11] = {{0, 1, 0, -1}};
        t[12] = {{-1, -1, 1, 1}};
        t[13] = {{-1, 1, 1, -1}, {1, 1, -1, -1}};
        t[14] = {{1, 1, -1, 1}, {-1, 1, -1, -1}, {-1, -1, 1, -1}, {1, -1, 1, 1}};
        t[15] = {{0, 1, -1, 0}, {-1, 0, 0, -1}, {0, -1, 1, 0}, {1, 0, 0, 1}};
        t[17] = schlank;
        t[18] = mit(schlank, {{4, -1, 4, 1}});
        t[19] = t[18];
        return t;
    }();
    static const std::vector<Strich> keine;
    return typ >= 1 && typ <= 19 ? tabelle[static_cast<size_t>(typ)] : keine;
}

// The size class of a line-end byte (the first of 128, 96, 64, 32 it reaches).
uint8_t groessenklasse(uint8_t byte)
{
    // The largest comes first, since a high byte also passes the smaller tests: 101 gives 96 and
    // leaves type 5.
    for (uint8_t klasse : {uint8_t(128), uint8_t(96), uint8_t(64), uint8_t(32)})
        if (byte >= klasse)
            return klasse;
    return 0;
}

double klassenfaktor(uint8_t klasse)
{
    switch (klasse) {
    case 128: return 2.0;
    case 96: return 1.5;
    case 64: return 0.75;
    case 32: return 0.5;
    default: return 1.0;
    }
}

// The strokes of a line end are bare lines that carry no state, so style 1 has to be in force
// before them.
void stilrecordeins()
{
    if (mbaschreiber.letzterlinienstil != 1) {
        mbazeile(QStringLiteral("S"));
        mbaganzzahl(1);
        mbaschreiber.letzterlinienstil = 1;
    }
}

// The line end of one type at P, its body along u into the line.
void linienendeschreiben(int typ, Punkt p, double ux, double uy, double s)
{
    if (typ == 16) {
        const auto stift = static_cast<uint8_t>(mbaschreiber.objektstift);
        // The dot is a full circle of radius s. This call puts style 0 in force and resets the
        // caches.
        bogenfigurschreiben(stift, 0, p.x, p.y, s, s, 0, 360, 0.0f, false, QString(), mbaschreiber.objektfarbe,
                            false);
        return;
    }
    // v is u turned a quarter clockwise: u = (0, 1) gives v = (1, 0), so the table point (2, 1)
    // lands at P + (s, 2s).
    const double vx = uy, vy = -ux;
    const auto punkt = [&](double a, double b) {
        return Punkt{p.x + a * s * ux + b * s * vx, p.y + a * s * uy + b * s * vy};
    };
    for (const Strich &st : striche(typ)) {
        const Punkt a = punkt(st.a1, st.b1), b = punkt(st.a2, st.b2);
        streckeschreiben(a.x, a.y, b.x, b.y);
    }
}

// u of a line end: (sin θ, cos θ) with θ turned to radians in single precision.
void richtung(float theta, double &ux, double &uy)
{
    const float bogen = static_cast<float>(static_cast<double>(theta) * 3.14159265358979323846 / 180.0);
    ux = std::sin(static_cast<double>(bogen));
    uy = std::cos(static_cast<double>(bogen));
}

} // namespace

std::vector<Punkt> bogenfigurschreiben(uint8_t stift, int8_t linienstil, double mittex, double mittey,
                                       double radiusx, double radiusy, double startwinkel, double endwinkel,
                                       float drehwinkel, bool sektor, const QString &schraffurname,
                                       uint32_t farbe, bool geschlossen)
{
    // 1. State records.
    mbastiftundstil(stift, linienstil);
    // 2. Arc record or polygon.
    const bool kreis = std::fabs(radiusx - radiusy) < 0.00001;
    bool bogenrecord = kreis && drehwinkel == 0.0f;
    if (exportschalter.dwgexportziel == 1 &&
        ((startwinkel == 0.0 && endwinkel == 360.0 && drehwinkel == 0.0f) || kreis))
        bogenrecord = true;
    // 3. The arc record.
    bool bogengeschrieben = false;
    // bogenrecord stays true when this block is skipped, so a hatched circle that is not closed
    // gets neither "B" nor "F" here.
    if (bogenrecord && (schraffurname.isEmpty() || geschlossen)) {
        if (geschlossen)
            mbafarbe(farbe);
        mbazeile(QStringLiteral("B"));
        for (double wert : {mittex, mittey, radiusx, radiusy, startwinkel, endwinkel, double(drehwinkel)})
            mbakoordinate4(wert);
        bogengeschrieben = true;
    }
    // 4., 5. The polygon.
    const Punkt mitte{mittex, mittey};
    const auto punkt = [&](double t) { return bogenpunkt(mitte, radiusx, radiusy, drehwinkel, t); };
    const double bogen = endwinkel - startwinkel;
    std::vector<Punkt> polygon;
    polygon.reserve(figurpunktemaximum + 3);
    // A full turn has no radius lines, and the centre then stays out of the polygon.
    const bool mitradien = sektor && bogen != 360.0;
    if (mitradien) {
        polygon.push_back(mitte);
        // In an "F" polygon the centre is already a point; beside an arc record the radius needs a
        // line of its own.
        if (bogengeschrieben) {
            const Punkt a = punkt(startwinkel);
            streckeschreiben(mitte.x, mitte.y, a.x, a.y);
        }
    }
    polygon.push_back(punkt(startwinkel));
    // A sweep of 90 falls in the second case and gives 90 / 18 = 5 degrees per chord; 360 gives
    // 10, or 1 with bogen360.
    double schritt = bogen < 90 ? bogen / 9 : bogen < 180 ? bogen / 18 : bogen < 270 ? bogen / 27 : bogen / 36;
    if (exportschalter.bogen360 == 1)
        schritt /= 10;
    double t = startwinkel;
    // Stops one step short, because the exact end point is added after the loop: 0 to 360 in steps
    // of 10 stops at 350. The size limit and isfinite end it where the comparison would not, as
    // with a NaN.
    do {
        t += schritt;
        polygon.push_back(punkt(t));
    } while (!(t >= endwinkel - schritt) && polygon.size() < size_t(figurpunktemaximum) &&
             std::isfinite(t));
    const Punkt ende = punkt(endwinkel);
    polygon.push_back(ende);
    if (geschlossen || !schraffurname.isEmpty()) {
        if (mitradien) {
            polygon.push_back(mitte);
            if (bogengeschrieben && geschlossen)
                streckeschreiben(ende.x, ende.y, mitte.x, mitte.y);
        } else if (bogen == 360.0) {
            // The point at 360 can differ from the one at 0 by rounding, so the first point itself
            // is repeated to close the outline exactly.
            polygon.push_back(polygon.front());
        }
    }
    // 6. The polygon record.
    if (!bogenrecord) {
        mbazeile(QStringLiteral("F"));
        // A closed full ellipse at the normal step has 38 points: 0 to 350, then 360, then the
        // repeated first one.
        mbaganzzahl(static_cast<int64_t>(polygon.size()));
        for (const Punkt &p : polygon) {
            mbakoordinate4(p.x);
            mbakoordinate4(p.y);
        }
    }
    // 7. Hatch lines.
    if (!schraffurname.isEmpty() && exportschalter.schraffurexport == 1)
        schraffurlinienschreiben(polygon, schraffurname, global.massstab, mbaschreiber.objektfarbe);
    // 8.
    mbastatusruecksetzen();
    return polygon;
}

void pfeileschreiben(uint8_t anfang, uint8_t ende, double x1, double y1, double x2, double y2)
{
    // 1. Size class.
    uint8_t klasse = 0;
    // The start byte sets the class for both ends: 98 and 99 give class 96 with types 2 and 3. An
    // end byte of 0 wraps, here to 160, which lies outside the table and draws nothing.
    if (anfang != 0) {
        klasse = groessenklasse(anfang);
        anfang = static_cast<uint8_t>(anfang - klasse);
        ende = static_cast<uint8_t>(ende - klasse);
    } else if (ende != 0) {
        klasse = groessenklasse(ende);
        ende = static_cast<uint8_t>(ende - klasse);
    }
    const int16_t stift = mbaschreiber.objektstift;
    // The test guards the index; a pen outside it counts as width 0, which shrinks the strokes to
    // points.
    const double breite = stift >= 0 && stift <= 255 ? global.stiftbreiten[stift] : 0.0;
    // A width of 0.5 in class 96 gives 2 * 0.5 * 1.5 = 1.5.
    const double s = 2.0 * breite * klassenfaktor(klasse);
    // 2. Line style.
    stilrecordeins();
    const float alpha = freierlinienwinkel({x1, y1}, {x2, y2});
    // 3. Start.
    if (anfang != 0) {
        double ux, uy;
        richtung(alpha + 90.0f, ux, uy);
        linienendeschreiben(anfang, {x1, y1}, ux, uy, s);
    }
    // 4. End.
    if (ende != 0) {
        // A dot at the start has left style 0 in the file and 127 in the cache, so style 1 must be
        // written again; after other types this adds nothing.
        stilrecordeins();
        double ux, uy;
        richtung(alpha - 90.0f, ux, uy);
        linienendeschreiben(ende, {x2, y2}, ux, uy, s);
    }
}

void schraffurlinienschreiben(std::span<const Punkt> polygon, const QString &schraffurname, double massstab,
                              uint32_t farbe)
{
    const std::optional<TMBSchraffur> muster = schraffurmusterholen(schraffurname, mbaschreiber.schraffurdrehung);
    if (!muster)
        return;
    std::vector<double> x, y;
    x.reserve(polygon.size());
    y.reserve(polygon.size());
    for (const Punkt &p : polygon) {
        x.push_back(p.x);
        y.push_back(p.y);
    }
    // Pieces bring their own pen and style and so move the caches; bogenfigurschreiben resets them
    // after its hatch lines.
    schraffurstueckeberechnen(*muster, x, y, massstab, [&](const Schraffurstueck &st) {
        schraffurlinieschreiben(static_cast<uint8_t>(st.stift), static_cast<uint8_t>(st.stil), st.x1, st.y1, st.x2,
                                st.y2, farbe);
    });
}
