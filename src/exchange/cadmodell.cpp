/*
 * Combines transforms, looks up layers, line types and text styles by name, and walks a drawing so
 * that a callback receives plain entities with block inserts resolved. The walk starts in
 * cadbegehen and recurses through Walk::eintraege, which multiplies the matrices down the block
 * chain and replaces ByLayer and ByBlock values by real ones. cadgrenzen is such a callback: it
 * gathers the extents, using kurvengrenzen for curves and cadtextlage for text boxes. The walk
 * relies on layer "0" at index 0, and it keeps pointers and indices into the drawing, so the
 * drawing must not change while it runs.
 */
#include "exchange/cadmodell.h"

#include <algorithm>
#include <cmath>

#include "geometrie/winkel.h"
#include "platform/runden.h"

namespace {

constexpr double bogenmass = 3.14159265358979323846 / 180.0;

} // namespace

// Points are row vectors: rows 0 to 2 of m hold the images of the x, y and z axes, row 3 the
// displacement.
CadPunkt CadMatrix::anwenden(const CadPunkt &p) const
{
    return {p.x * m[0][0] + p.y * m[1][0] + p.z * m[2][0] + m[3][0],
            p.x * m[0][1] + p.y * m[1][1] + p.z * m[2][1] + m[3][1],
            p.x * m[0][2] + p.y * m[1][2] + p.z * m[2][2] + m[3][2]};
}

// The result applies 'innen' first and this matrix second. Swapping the two would turn and scale
// the displacement of the wrong one.
CadMatrix CadMatrix::nach(const CadMatrix &innen) const
{
    CadMatrix r;
    for (int zeile = 0; zeile < 4; ++zeile)
        for (int spalte = 0; spalte < 3; ++spalte) {
            // Only the displacement row picks up this matrix's own displacement; the axis rows are
            // directions and must not be moved.
            double s = zeile == 3 ? m[3][spalte] : 0.0;
            for (int k = 0; k < 3; ++k)
                s += innen.m[zeile][k] * m[k][spalte];
            r.m[zeile][spalte] = s;
        }
    return r;
}

// Measures the image of the x axis only, so with unequal factors the y factor affects just the
// sign: sx = 2, sy = -3 gives -2.
double CadMatrix::skalierung() const
{
    const double laenge = std::hypot(m[0][0], m[0][1], m[0][2]);
    // Mirrored when the x and y images turn clockwise in the plane.
    const double kreuz = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    return kreuz < 0.0 ? -laenge : laenge;
}

// Degrees from -180 to 180, read from the image of the x axis. A collapsed x axis has no direction
// and counts as unturned.
double CadMatrix::drehung() const
{
    if (m[0][0] == 0.0 && m[0][1] == 0.0)
        return 0.0;
    return std::atan2(m[0][1], m[0][0]) / bogenmass;
}

// Scales, then turns by 'drehwinkel', then moves so that 'basis' lands exactly on 'position'.
CadMatrix CadMatrix::einfuegung(const CadPunkt &basis, const CadPunkt &position, double sx, double sy, double sz,
                                double drehwinkel)
{
    double c = 1.0, s = 0.0;
    kosinussinus(drehwinkel, c, s);
    CadMatrix r;
    r.m[0][0] = sx * c;
    r.m[0][1] = sx * s;
    r.m[0][2] = 0.0;
    r.m[1][0] = -sy * s;
    r.m[1][1] = sy * c;
    r.m[1][2] = 0.0;
    r.m[2][0] = 0.0;
    r.m[2][1] = 0.0;
    r.m[2][2] = sz;
    // The base point goes to the origin first.
    const CadPunkt b = r.anwenden({basis.x, basis.y, basis.z});
    // 'b' is where scaling and turning alone put the base point; the displacement covers the rest.
    // Base (1,0), factor 2, 90 degrees and position (10,5) give b = (0,2) and a displacement of
    // (10,3).
    r.m[3][0] = position.x - b.x;
    r.m[3][1] = position.y - b.y;
    r.m[3][2] = position.z - b.z;
    return r;
}

// The order matters: layer "0" gets index 0, which the walk uses for inheritance and as its
// fallback, and layout 0 is the model, which cadbegehen recognises by its block of -1.
CadZeichnung::CadZeichnung()
{
    ebene(QStringLiteral("0"));
    layouts.push_back(CadLayout{QStringLiteral("Model"), -1, {}});
}

// Finds the layer or appends it. The lookup is exact, so "Wand" and "WAND" are two layers, unlike
// line types and text styles, which ignore case. A layer pushed into 'ebenen' directly would not
// be found here, as the index would not know it.
int32_t CadZeichnung::ebene(const QString &name)
{
    const auto gefunden = ebenenindex_.constFind(name);
    if (gefunden != ebenenindex_.constEnd())
        return gefunden.value();
    const int32_t index = int32_t(ebenen.size());
    CadEbene e;
    e.name = name;
    ebenen.push_back(e);
    ebenenindex_.insert(name, index);
    return index;
}

int32_t CadZeichnung::linientypsuchen(const QString &name) const
{
    for (size_t k = 0; k < linientypen.size(); ++k)
        if (linientypen[k].name.compare(name, Qt::CaseInsensitive) == 0)
            return int32_t(k);
    return -1;
}

// Returns a usable index in either case: an unknown style is appended with an empty second field.
int32_t CadZeichnung::textstil(const QString &name)
{
    for (size_t k = 0; k < textstile.size(); ++k)
        if (textstile[k].name.compare(name, Qt::CaseInsensitive) == 0)
            return int32_t(k);
    textstile.push_back(CadTextstil{name, QString()});
    return int32_t(textstile.size() - 1);
}

// Counts stored entries, not visited ones: a block inserted ten times adds its entries once, plus
// the ten inserts.
size_t CadZeichnung::eintragsanzahl() const
{
    size_t n = modell.size();
    for (const CadBlock &b : bloecke)
        n += b.eintraege.size();
    for (const CadLayout &l : layouts)
        n += l.eintraege.size();
    return n;
}

namespace {

struct Walk
{
    // Must stay declared before 'stile', whose initializer reads z.linientypen; members are set up
    // in the order of their declaration.
    const CadZeichnung &z;
    const std::function<bool(const CadBesuch &)> &besuch;
    // The chain of blocks being walked, outermost first. It serves both the test for recursion and
    // the depth limit.
    std::vector<int32_t> offeneblocke;
    // Counts over all levels of the recursion, inserts included.
    int64_t besucht = 0;
    bool beendet = false;

    // What an insert passes on to the entities of its block for ByBlock.
    struct Erbe
    {
        // These defaults hold outside any insert; a negative line type ends up as an empty name
        // and a solid pen.
        int32_t ebene = 0;
        uint32_t farbe = 0;
        int32_t linientyp = -3;
        double staerke = 0.25;
    };

    // The pen style of each line type, found at its first use.
    std::vector<int8_t> stile = std::vector<int8_t>(z.linientypen.size(), -1);

    QString typname(int32_t t) const
    {
        if (t >= 0 && size_t(t) < z.linientypen.size())
            return z.linientypen[size_t(t)].name;
        return QString();
    }
    // An entry of -1 in 'stile' means not yet determined, so name and pattern are examined once
    // per line type and not for each entity.
    CadStiftstil typstil(int32_t t)
    {
        if (t < 0 || size_t(t) >= z.linientypen.size())
            return CadStiftstil::Durchgezogen;
        int8_t &stil = stile[size_t(t)];
        if (stil < 0)
            stil = int8_t(cadstiftstil(z.linientypen[size_t(t)].name, z.linientypen[size_t(t)].muster));
        return CadStiftstil(stil);
    }

    // 'matrix' maps the coordinates of this list to those of the outermost one. 'imblock' is false
    // for the list the walk starts with, even if it belongs to a block, so layer "0" stays itself
    // there.
    void eintraege(const std::vector<CadEintrag> &liste, const CadMatrix &matrix, const Erbe &erbe, bool imblock)
    {
        for (const CadEintrag &e : liste) {
            // Tested on every round because a nested call may have set it; this is how a stop
            // reaches the outer levels.
            if (beendet)
                return;
            // Nesting multiplies: 100 inserts of a block with 100 inserts of a block with 1000
            // lines make ten million visits from 1200 entries.
            if (++besucht > cadbesuchsgrenze)
                throw Cadfehler{QStringLiteral("Die Zeichnung enthält zu viele Objekte.")};
            // Layer "0" inside a block takes the layer of the insert.
            int32_t ebene = e.ebene;
            if (ebene < 0 || size_t(ebene) >= z.ebenen.size())
                ebene = 0;
            if (imblock && ebene == 0)
                ebene = erbe.ebene;
            // Taken after the layer was replaced, so a ByLayer entity on layer "0" of a block gets
            // the colour, line type and weight of the insert's layer.
            const CadEbene &eb = z.ebenen[size_t(ebene)];
            // The resolved values serve twice: for the entity itself and, if it is an insert, as
            // the inheritance of its block. ByBlock thus passes through several levels.
            Erbe eigen;
            eigen.ebene = ebene;
            // ByBlock has to be tested first; a negative colour left after that means ByLayer.
            if (e.farbe == cadfarbevonblock)
                eigen.farbe = erbe.farbe;
            else if (e.farbe < 0)
                eigen.farbe = uint32_t(eb.farbe);
            else
                eigen.farbe = uint32_t(e.farbe);
            if (e.linientyp == cadtypvonblock)
                eigen.linientyp = erbe.linientyp;
            else if (e.linientyp == cadtypvonebene)
                eigen.linientyp = eb.linientyp;
            else
                eigen.linientyp = e.linientyp;
            double staerke = e.staerke;
            if (staerke == cadstaerkevonblock)
                staerke = erbe.staerke;
            else if (staerke == cadstaerkevonebene)
                staerke = eb.staerke;
            // Catches a negative weight from the entity as well as one taken over from its layer
            // or insert.
            if (staerke < 0.0)
                staerke = 0.25;
            eigen.staerke = staerke;

            // A dimension with a block is drawn through that block; one without goes to the
            // callback as an entity of its own.
            if (e.art == CadArt::Einfuegung || (e.art == CadArt::Bemassung && e.block >= 0)) {
                if (e.block < 0 || size_t(e.block) >= z.bloecke.size())
                    continue;
                // Searches the whole chain, so A in B in A is caught too. The same block inserted
                // twice side by side is not affected, since it is closed again in between.
                if (std::find(offeneblocke.begin(), offeneblocke.end(), e.block) != offeneblocke.end())
                    continue; // a block that inserts itself
                if (int(offeneblocke.size()) >= cadschachtelungsgrenze)
                    throw Cadfehler{QStringLiteral("Die Blöcke der Zeichnung sind zu tief verschachtelt.")};
                const CadBlock &b = z.bloecke[size_t(e.block)];
                const CadPunkt ort = e.punkte.empty() ? CadPunkt{} : e.punkte.front();
                // A dimension's block is used unmoved, in the coordinates around it. A ready-made
                // insert matrix is taken as it is, without the base point; otherwise the matrix is
                // built from position, factors and angle.
                const CadMatrix innen = e.art == CadArt::Bemassung ? CadMatrix{}
                                        : e.z().mitmatrix                ? e.z().einfuegematrix
                                                    : CadMatrix::einfuegung(b.basis, ort, e.z().skalierung.x,
                                                                            e.z().skalierung.y, e.z().skalierung.z,
                                                                            e.z().drehwinkel);
                offeneblocke.push_back(e.block);
                // The block's own placement comes first, then everything around it.
                eintraege(b.eintraege, matrix.nach(innen), eigen, true);
                offeneblocke.pop_back();
                continue;
            }
            CadBesuch b;
            b.eintrag = &e;
            b.matrix = matrix;
            b.ebene = ebene;
            b.farbe = eigen.farbe;
            b.linientypname = typname(eigen.linientyp);
            b.stiftstil = typstil(eigen.linientyp);
            b.staerke = eigen.staerke;
            if (!besuch(b)) {
                beendet = true;
                return;
            }
        }
    }
};

} // namespace

// A 'block' of 0 or more takes precedence over 'layout'; an index out of range visits nothing. A
// Cadfehler thrown by the walk passes through to the caller.
void cadbegehen(const CadZeichnung &zeichnung, int32_t layout, int32_t block,
                const std::function<bool(const CadBesuch &)> &besuch)
{
    Walk w{zeichnung, besuch, {}, 0, false};
    Walk::Erbe erbe;
    // At the top there is no insert to inherit from, so ByBlock takes the colour and line type of
    // layer "0"; the weight keeps its default.
    if (!zeichnung.ebenen.empty()) {
        erbe.farbe = uint32_t(zeichnung.ebenen[0].farbe);
        erbe.linientyp = zeichnung.ebenen[0].linientyp;
    }
    const CadMatrix eins;
    if (block >= 0) {
        if (size_t(block) >= zeichnung.bloecke.size())
            return;
        // The starting block counts as open, so an insert of itself further down is skipped.
        w.offeneblocke.push_back(block);
        w.eintraege(zeichnung.bloecke[size_t(block)].eintraege, eins, erbe, false);
        return;
    }
    if (layout < 0 || size_t(layout) >= zeichnung.layouts.size())
        return;
    const CadLayout &l = zeichnung.layouts[size_t(layout)];
    // The model's entities belong to layout 0 only when no block stands behind it. The layout's
    // own entries follow in either case, then those of its block.
    if (l.block < 0 && layout == 0)
        w.eintraege(zeichnung.modell, eins, erbe, false);
    w.eintraege(l.eintraege, eins, erbe, false);
    if (l.block >= 0 && size_t(l.block) < zeichnung.bloecke.size()) {
        w.offeneblocke.push_back(l.block);
        w.eintraege(zeichnung.bloecke[size_t(l.block)].eintraege, eins, erbe, false);
    }
}

namespace {

constexpr double vollkreis = 2.0 * 3.14159265358979323846;

// The extents of the curve c + u·cos t + v·sin t for t from t1 over 'bogen'
// (radians; a full turn or more takes the whole curve): its ends and the
// points where x or y turn back.
template <class Nehmen>
void kurvengrenzen(const CadPunkt &c, const CadPunkt &u, const CadPunkt &v, double t1, double bogen, Nehmen &nehmen)
{
    auto punkt = [&](double t) {
        const double ct = std::cos(t), st = std::sin(t);
        return CadPunkt{c.x + u.x * ct + v.x * st, c.y + u.y * ct + v.y * st, 0.0};
    };
    const bool voll = !(bogen < vollkreis);
    if (!voll) {
        nehmen(punkt(t1));
        nehmen(punkt(t1 + bogen));
    }
    // x turns back where its derivative -u.x·sin t + v.x·cos t is zero, which is at atan2(v.x,
    // u.x) and half a turn later; the same goes for y.
    const double wenden[4] = {std::atan2(v.x, u.x), std::atan2(v.x, u.x) + vollkreis / 2, std::atan2(v.y, u.y),
                              std::atan2(v.y, u.y) + vollkreis / 2};
    for (double t : wenden) {
        if (voll) {
            nehmen(punkt(t));
            continue;
        }
        // Distance from the start to the turning point, brought into one positive turn. An arc
        // from 45 over 90 degrees reaches the top at d = 45 degrees, so the top counts although
        // neither end lies there.
        double d = std::fmod(t - t1, vollkreis);
        if (d < 0.0)
            d += vollkreis;
        if (d <= bogen)
            nehmen(punkt(t1 + d));
    }
}

} // namespace

// -450 becomes -90 and then 270. An infinite or NaN angle is left unchanged and reported with
// false.
bool cadgradnormieren(double &grad)
{
    if (!std::isfinite(grad))
        return false;
    grad = std::fmod(grad, 360.0);
    if (grad < 0.0)
        grad += 360.0;
    return true;
}

// Computes the text box: 'anker' is its upper corner at the start of the text, 'winkel' is in
// degrees. 'laenge' is the text's length in multiples of its height. The early exits leave 'lage'
// untouched; the last check may return false after filling it.
bool cadtextlage(const CadEintrag &e, const CadMatrix &matrix, double laenge, CadTextlage &lage)
{
    if (e.punkte.empty())
        return false;
    const CadZusatz &z = e.z();
    double s = std::fabs(matrix.skalierung());
    if (s == 0.0 || !std::isfinite(s))
        s = 1.0;
    double h = z.hoehe * s;
    // Written as negations so that a NaN height is refused as well.
    if (!(h > 0.0) || !(h <= 1e15))
        return false;
    if (!(laenge >= 0.0) || !std::isfinite(laenge))
        laenge = 0.0;
    double winkel = z.drehwinkel + matrix.drehung();
    if (!cadgradnormieren(winkel))
        winkel = 0.0;
    const bool zweipunkte = e.punkte.size() > 1;
    // Without a second point the alignment is ignored and the text starts at the first; this also
    // guarantees that punkte[1] exists wherever 'ah' or 'av' is set.
    const uint8_t ah = zweipunkte ? z.ausrichtungh : 0, av = zweipunkte ? z.ausrichtungv : 0;
    CadPunkt grund = matrix.anwenden(e.punkte[0]);
    uint8_t ausrichtung = 0;
    double breite = -1.0;
    bool spanne = false;
    if (ah == 3 || ah == 5) {
        // Aligned and fitted texts run from the first point to the second.
        const CadPunkt ende = matrix.anwenden(e.punkte[1]);
        const double dx = ende.x - grund.x, dy = ende.y - grund.y, l = std::hypot(dx, dy);
        if (l > 0.0 && l <= 1e15) {
            spanne = true;
            winkel = std::atan2(dy, dx) / bogenmass;
            cadgradnormieren(winkel);
            // An aligned text gets its height from the distance: 40 units at a length of 8 heights
            // give 5. A fitted text keeps its height and takes the distance as its width.
            if (ah == 3 && laenge > 0.0 && l / laenge <= 1e15)
                h = l / laenge;
            if (ah == 5) {
                breite = l;
                ausrichtung = 1;
            }
        }
    }
    double c = 1.0, sn = 0.0;
    kosinussinus(winkel, c, sn);
    const CadPunkt richtung{c, sn, 0.0}, auf{-sn, c, 0.0};
    // Rounding step for the width, finer for smaller texts: at a height of 2.5 the width keeps two
    // decimals, above 1000 none.
    const double k = h > 1000 ? 1 : h > 100 ? 10 : h > 1 ? 100 : h > 0.1 ? 1000 : 10000;
    if (breite < 0.0)
        breite = h * laenge + cadtextrand * h;
    breite = double(runden(breite * k)) / k;
    double versatz = 0.0; // along the baseline from the reference point to the box's start
    if (!spanne && (ah != 0 || av != 0)) {
        grund = matrix.anwenden(e.punkte[1]);
        // How far the baseline lies above the alignment point.
        double hoch = 0.0;
        // Value 4 centres on the height including the descender and overrides 'av'. Otherwise 1
        // puts the descender's lower edge on the point, 2 the middle of the height and 3 its top:
        // at height 10, the baseline then lies 10 below.
        if (ah == 4)
            hoch = -(1.0 - cadtextunterlaenge) * h / 2.0;
        else if (av == 1)
            hoch = cadtextunterlaenge * h;
        else if (av == 2)
            hoch = -h / 2.0;
        else if (av == 3)
            hoch = -h;
        grund = {grund.x + auf.x * hoch, grund.y + auf.y * hoch, grund.z};
        if (ah == 1 || ah == 4) {
            ausrichtung = 1;
            versatz = -breite / 2.0;
        } else if (ah == 2) {
            ausrichtung = 2;
            versatz = -breite;
        }
    }
    const double oben = cadtextoberlaenge * h;
    lage.anker = {grund.x + richtung.x * versatz + auf.x * oben, grund.y + richtung.y * versatz + auf.y * oben,
                  grund.z};
    lage.winkel = winkel;
    lage.hoehe = h;
    lage.breite = breite;
    lage.ausrichtung = ausrichtung;
    return std::isfinite(lage.anker.x) && std::isfinite(lage.anker.y) && std::isfinite(breite);
}

// An estimate in text heights for callers that cannot measure: ten characters give 8. The
// character limit bounds the box of an overlong text.
double cadtextlaengeschaetzen(const CadEintrag &e)
{
    return 0.8 * double(std::min(e.z().text.size(), cadtextzeichengrenze));
}

// Returns false with all four values 0 when no usable point was found.
bool cadgrenzen(const CadZeichnung &zeichnung, int32_t layout, double &links, double &unten, double &rechts,
                double &oben, const Cadtextlaenge &textlaenge)
{
    bool gefunden = false;
    links = unten = 0.0;
    rechts = oben = 0.0;
    auto nehmen = [&](const CadPunkt &p) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return;
        // The first point sets all four edges; otherwise the origin would be included in the
        // extents of a drawing far away from it.
        if (!gefunden) {
            links = rechts = p.x;
            unten = oben = p.y;
            gefunden = true;
            return;
        }
        links = std::min(links, p.x);
        rechts = std::max(rechts, p.x);
        unten = std::min(unten, p.y);
        oben = std::max(oben, p.y);
    };
    cadbegehen(zeichnung, layout, -1, [&](const CadBesuch &b) {
        const CadEintrag &e = *b.eintrag;
        switch (e.art) {
        case CadArt::Kreis:
        case CadArt::Bogen:
        case CadArt::Ellipse: {
            if (e.punkte.empty())
                break;
            // The curve c + u·cos t + v·sin t through the transform.
            const CadPunkt m0 = e.punkte.front();
            CadPunkt u{e.z().radius, 0.0, 0.0}, v{0.0, e.z().radius, 0.0};
            double t1 = 0.0, bogen = vollkreis;
            if (e.art == CadArt::Ellipse) {
                u = e.z().achse;
                // The long axis turned by 90 degrees and shortened: axis (4,3) with ratio 0.5
                // gives (-1.5,2).
                v = {-e.z().achse.y * e.z().verhaeltnis, e.z().achse.x * e.z().verhaeltnis, 0.0};
                t1 = e.z().winkel1;
                bogen = e.z().winkel2 - e.z().winkel1;
                if (!std::isfinite(t1) || !std::isfinite(bogen))
                    break;
                // Ellipse parameters are in radians, while the arc angles below are in degrees. A
                // sweep of 0 to a full turn is reduced to 0 and therefore counts as the whole
                // ellipse.
                t1 = std::fmod(t1, vollkreis);
                bogen = std::fmod(bogen, vollkreis);
                if (bogen < 0.0)
                    bogen += vollkreis;
                if (bogen == 0.0)
                    bogen = vollkreis;
            } else if (e.art == CadArt::Bogen) {
                double a1 = e.z().winkel1, a2 = e.z().winkel2;
                if (!cadgradnormieren(a1) || !cadgradnormieren(a2))
                    break;
                // An arc from 350 to 10 degrees becomes 350 to 370, a sweep of 20; equal angles
                // mean a full circle.
                if (a2 < a1)
                    a2 += 360.0;
                t1 = a1 * bogenmass;
                bogen = a2 == a1 ? vollkreis : (a2 - a1) * bogenmass;
            }
            const CadPunkt m = b.matrix.anwenden(m0);
            // Transforming the axis ends and subtracting the centre removes the displacement but
            // keeps unequal scaling and mirroring.
            const CadPunkt pu = b.matrix.anwenden({m0.x + u.x, m0.y + u.y, m0.z + u.z});
            const CadPunkt pv = b.matrix.anwenden({m0.x + v.x, m0.y + v.y, m0.z});
            kurvengrenzen(m, {pu.x - m.x, pu.y - m.y, 0.0}, {pv.x - m.x, pv.y - m.y, 0.0}, t1, bogen, nehmen);
            break;
        }
        case CadArt::Text:
        case CadArt::Attrib: {
            const double laenge = textlaenge ? textlaenge(e) : cadtextlaengeschaetzen(e);
            CadTextlage l;
            if (!cadtextlage(e, b.matrix, laenge, l))
                break;
            double c = 1.0, s = 0.0;
            kosinussinus(l.winkel, c, s);
            const double dx = c * l.breite, dy = s * l.breite;
            const double tiefe = cadtextboxhoehe * l.hoehe;
            const double hx = s * tiefe, hy = -c * tiefe; // down the box
            nehmen(l.anker);
            nehmen({l.anker.x + dx, l.anker.y + dy, 0.0});
            nehmen({l.anker.x + hx, l.anker.y + hy, 0.0});
            nehmen({l.anker.x + dx + hx, l.anker.y + dy + hy, 0.0});
            break;
        }
        default:
            for (const CadPunkt &p : e.punkte)
                nehmen(b.matrix.anwenden(p));
            for (const CadPunkt &p : e.z().passpunkte)
                nehmen(b.matrix.anwenden(p));
        }
        // An entity that cannot be used only leaves the switch; the walk goes on to the end.
        return true;
    });
    return gefunden;
}

// Red is in the lowest byte, blue in the third. An index outside the table gives 0, the same value
// as black.
uint32_t cadindexfarbe(int index)
{
    auto rgb = [](int r, int g, int b) { return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16; };
    switch (index) {
    case 1: return rgb(255, 0, 0);
    case 2: return rgb(255, 255, 0);
    case 3: return rgb(0, 255, 0);
    case 4: return rgb(0, 255, 255);
    case 5: return rgb(0, 0, 255);
    case 6: return rgb(255, 0, 255);
    case 7: return rgb(0, 0, 0);
    case 8: return rgb(128, 128, 128);
    case 9: return rgb(192, 192, 192);
    default: break;
    }
    if (index >= 250 && index <= 255) {
        static const int grau[6] = {51, 80, 105, 130, 190, 255};
        const int g = grau[index - 250];
        return rgb(g, g, g);
    }
    if (index < 10 || index > 249)
        return 0;
    // 24 hues of 15 degrees, each in five brightness steps, full and half
    // saturation alternating.
    const int k = index - 10;
    // Tens select the hue, the rest brightness and saturation: index 92 gives k = 82, hue 120,
    // brightness 0.65 and full saturation, so (0,166,0).
    const double farbton = double(k / 10) * 15.0;
    static const double hell[5] = {1.0, 0.65, 0.5, 0.3, 0.15};
    const double v = hell[(k % 10) / 2];
    const double s = (k % 2) == 0 ? 1.0 : 0.5;
    const double h = farbton / 60.0;
    const int i = int(h) % 6;
    const double f = h - std::floor(h);
    // Within a sixth of the colour circle, p is the lowest channel, q the falling one and t the
    // rising one; v is the highest.
    const double p = v * (1.0 - s), q = v * (1.0 - s * f), t = v * (1.0 - s * (1.0 - f));
    double r = 0, g = 0, b = 0;
    switch (i) {
    case 0: r = v; g = t; b = p; break;
    case 1: r = q; g = v; b = p; break;
    case 2: r = p; g = v; b = t; break;
    case 3: r = p; g = q; b = v; break;
    case 4: r = t; g = p; b = v; break;
    default: r = v; g = p; b = q; break;
    }
    auto kanal = [](double w) { return int(runden(w * 255.0)); };
    return rgb(kanal(r), kanal(g), kanal(b));
}

// The pattern decides, not the name, apart from the names for solid lines. Positive lengths are
// dashes, zeros dots, and negative gaps are ignored: {12,-6} is Strich, {12,-3,0,-3} Strichpunkt
// and {12,-3,6,-3}, with two dashes, Anderer.
CadStiftstil cadstiftstil(const QString &name, const std::vector<double> &muster)
{
    const QString n = name.toLower();
    if (n.isEmpty() || n == QLatin1String("continuous") || n == QLatin1String("bylayer") ||
        n == QLatin1String("byblock"))
        return CadStiftstil::Durchgezogen;
    bool strich = false, punkt = false;
    int striche = 0;
    for (double d : muster) {
        if (d > 0.0) {
            strich = true;
            ++striche;
        } else if (d == 0.0)
            punkt = true;
    }
    if (muster.empty())
        return CadStiftstil::Durchgezogen;
    if (strich && punkt)
        return CadStiftstil::Strichpunkt;
    if (punkt)
        return CadStiftstil::Punkt;
    if (strich && striche == 1)
        return CadStiftstil::Strich;
    return CadStiftstil::Anderer;
}
