#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/raumindex.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/projektdatentabelle.h"
#include "kernel/speicher/objektdaten.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/zustandsanmeldung.h"

TGeometriezugriff geometriezugriff;
static const Zustandsanmeldung geometriezugriffanmeldung(geometriezugriff);

namespace {

// The record of the entry at a position when the entry is one of the given
// kinds and has a record; nullptr otherwise (an entry of another kind or a
// position outside the store is left alone instead of reading a foreign table).
template <class R, Recordzugriff zugriff = Recordzugriff::aendern>
auto record(int32_t position, std::initializer_list<uint8_t> arten) -> decltype(recordzugreifen<R, zugriff>(0))
{
    if (position < 1 || position > speicher.eintraggesamt)
        return nullptr;
    const uint8_t typ = speicher.objekttyp[position];
    if (std::find(arten.begin(), arten.end(), typ) == arten.end())
        return nullptr;
    return recordzugreifen<R, zugriff>(position);
}

// The records of the kinds, to be changed (the default) or with
// Recordzugriff::lesen to be read.
template <Recordzugriff z = Recordzugriff::aendern> auto linie(int32_t position)
{
    return record<tliniendaten, z>(position, {1, 11, 12});
}
template <Recordzugriff z = Recordzugriff::aendern> auto bogen(int32_t position)
{
    return record<tbogendaten, z>(position, {2});
}
template <Recordzugriff z = Recordzugriff::aendern> auto bezier(int32_t position)
{
    return record<Tbezierdaten, z>(position, {4});
}
template <Recordzugriff z = Recordzugriff::aendern> auto polygon(int32_t position)
{
    return record<Tpolygondaten, z>(position, {3, 5, 6});
}
template <Recordzugriff z = Recordzugriff::aendern> auto text(int32_t position)
{
    return record<Tfliestextdaten, z>(position, {17, 18});
}
template <Recordzugriff z = Recordzugriff::aendern> auto gruppe(int32_t position)
{
    return record<tgruppendaten, z>(position, {8});
}
constexpr Recordzugriff lesen = Recordzugriff::lesen;

// Number of a polygon's points that fit into a 1-based point buffer of the
// shared size; the buffers are never written past their end.
uint16_t lesbarepunkte(const Tpolygondaten &p)
{
    const size_t vorhanden = std::min(p.xwerte.size(), p.ywerte.size());
    size_t anzahl = std::min<size_t>(p.punktzahl, vorhanden);
    anzahl = std::min<size_t>(anzahl, punktpuffermaximum);
    return static_cast<uint16_t>(anzahl);
}

// The points of the polygon entry into the buffers from index 1 and their
// number into anzahl (0 when the entry is no polygon or its slot is empty).
// Returns the record, or nullptr.
template <class F>
const Tpolygondaten *polygonpunktekopieren(int32_t position, uint16_t &anzahl, F &xpuffer, F &ypuffer)
{
    const Tpolygondaten *p = polygon<lesen>(position);
    anzahl = 0;
    if (!p)
        return nullptr;
    anzahl = lesbarepunkte(*p);
    for (int32_t i = 1; i <= anzahl; ++i) {
        xpuffer[i] = p->xwerte[static_cast<size_t>(i - 1)];
        ypuffer[i] = p->ywerte[static_cast<size_t>(i - 1)];
    }
    return p;
}

void zeilenkopieren(const Tfliestextdaten &t, Textpuffer &zeilen, Textpuffer &formate)
{
    for (int32_t i = 1; i <= t.zeilenanzahl; ++i) {
        zeilen[i] = t.zeilen[i];
        formate[i] = t.formate[i];
    }
}

// Position, line count and lines with their formats of the text entry into
// the buffers given; an entry that is no text leaves everything alone.
void textlesen(int32_t position, double &x, double &y, uint8_t &zeilenanzahl, Textpuffer &zeilen,
               Textpuffer &formate)
{
    const Tfliestextdaten *t = text<lesen>(position);
    if (!t)
        return;
    x = t->x;
    y = t->y;
    zeilenanzahl = t->zeilenanzahl;
    zeilenkopieren(*t, zeilen, formate);
}

double sinusgrad(double winkel) { return std::sin(winkel * std::numbers::pi / 180.0); }
double kosinusgrad(double winkel) { return std::cos(winkel * std::numbers::pi / 180.0); }

// The text a first line naming a text variable stands for, when the outline
// is estimated: the variable's value (today's date for the date of the last
// change) while values are shown, else the name itself. Rows 0..48 count; of
// several matching rows the last one wins. Rows without a name match nothing.
bool textvariablesuchen(const QString &ersteszeile, QString &ersatz)
{
    // Every variable's name begins with "$": other lines need no look-up.
    if (!ersteszeile.startsWith(QLatin1Char('$')))
        return false;
    bool gefunden = false;
    for (int zeile = 0; zeile <= 48; ++zeile) {
        const QString name = projektdatentabelle.zelle(zeile, 0);
        if (name.isEmpty() || name != ersteszeile)
            continue;
        gefunden = true;
        if (global.textvariablenersetzen == 1) {
            if (name == QLatin1String("$LetzteAenderungDatum"))
                ersatz = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
            else
                ersatz = projektdatentabelle.zelle(zeile, 1);
        } else {
            ersatz = name;
        }
    }
    return gefunden;
}

// The end points of the line entry and its start and end marks (into
// global.pfeilanfang, pfeilende); an entry that is no line leaves everything
// alone. Returns the record, or nullptr.
const tliniendaten *linienendenlesen(int32_t position, double &x1, double &y1, double &x2, double &y2)
{
    const tliniendaten *l = linie<lesen>(position);
    if (!l)
        return nullptr;
    x1 = l->x1;
    y1 = l->y1;
    x2 = l->x2;
    y2 = l->y2;
    global.pfeilanfang = l->pfeilanfang;
    global.pfeilende = l->pfeilende;
    return l;
}

} // namespace

// --- Lines -------------------------------------------------------------------

void linienpunktelesen(int32_t position, double &x1, double &y1, double &x2, double &y2)
{
    if (position >= 1 && position <= speicher.eintraggesamt && speicher.objekttyp[position] == 3) {
        const Tpolygondaten *p = polygon<lesen>(position);
        const size_t s = global.segmentnummer;
        // Segment s joins points s and s + 1 (elements s - 1 and s).
        if (!p || s < 1 || s >= std::min(p->xwerte.size(), p->ywerte.size()))
            return;
        x1 = p->xwerte[s - 1];
        y1 = p->ywerte[s - 1];
        x2 = p->xwerte[s];
        y2 = p->ywerte[s];
        return;
    }
    linienendenlesen(position, x1, y1, x2, y2);
}

const tliniendaten *linienrecordlesen(int32_t position)
{
    return linie<lesen>(position);
}

void linienpunkte3dlesen(int32_t position, double &x1, double &y1, double &z1, double &x2, double &y2,
                         double &z2)
{
    const tliniendaten *l = linienendenlesen(position, x1, y1, x2, y2);
    if (!l)
        return;
    z1 = 0;
    z2 = 0;
    if (std::isnan(l->z1) || std::isnan(l->z2))
        return;
    auto hoehe = [](double z) { return (std::fabs(z) < 1e-5 || std::fabs(z) > 1e8) ? 0.0 : z; };
    z1 = hoehe(l->z1);
    z2 = hoehe(l->z2);
}

void linienpunktesetzen(int32_t position, double x1, double y1, double x2, double y2)
{
    tliniendaten *l = linie(position);
    if (!l)
        return;
    raumindexeintraggeaendert(position);
    l->x1 = x1;
    l->y1 = y1;
    l->x2 = x2;
    l->y2 = y2;
}

void pfeilesetzen(int32_t position, uint8_t anfang, uint8_t ende)
{
    if (tliniendaten *l = record<tliniendaten>(position, {1})) {
        l->pfeilanfang = anfang;
        l->pfeilende = ende;
    } else if (Tpolygondaten *p = record<Tpolygondaten>(position, {3})) {
        p->pfeilanfang = anfang;
        p->pfeilende = ende;
    }
}

// --- Arcs ----------------------------------------------------------------------

void bogenlesen(int32_t position, double &mittex, double &mittey, double &radiusx, double &radiusy,
                float &startwinkel, float &endwinkel, float &drehwinkel)
{
    const tbogendaten *b = bogen<lesen>(position);
    if (!b)
        return;
    const bool gueltig = std::isfinite(b->mittex) && std::isfinite(b->mittey) && std::isfinite(b->radiusx) &&
                         std::isfinite(b->radiusy) && std::isfinite(b->startwinkel) &&
                         std::isfinite(b->endwinkel) && std::isfinite(b->drehwinkel);
    if (!gueltig) {
        // A damaged arc becomes a small full circle far outside the drawing.
        tbogendaten *reparatur = bogen(position);
        reparatur->mittex = -5000000;
        reparatur->mittey = -5000000;
        reparatur->radiusx = 1;
        reparatur->radiusy = 1;
        reparatur->startwinkel = 0;
        reparatur->endwinkel = 360;
        reparatur->drehwinkel = 0;
    }
    mittex = b->mittex;
    mittey = b->mittey;
    radiusx = b->radiusx;
    radiusy = b->radiusy;
    startwinkel = b->startwinkel;
    endwinkel = b->endwinkel;
    drehwinkel = b->drehwinkel;
}

void bogensetzen(int32_t position, double mittex, double mittey, double radiusx, double radiusy,
                 float startwinkel, float endwinkel, float drehwinkel)
{
    tbogendaten *b = bogen(position);
    // Angles that are not numbers cannot be normalised: the arc stays as it was.
    if (!b || !bogenwinkelnormieren(startwinkel, endwinkel))
        return;
    b->mittex = mittex;
    b->mittey = mittey;
    b->radiusx = std::fabs(radiusx);
    b->radiusy = std::fabs(radiusy);
    b->startwinkel = startwinkel;
    b->endwinkel = endwinkel;
    b->drehwinkel = drehwinkel;
}

void bogenwinkelsetzen(int32_t position, float startwinkel, float endwinkel, float drehwinkel)
{
    tbogendaten *b = bogen(position);
    if (!b)
        return;
    b->startwinkel = startwinkel;
    b->endwinkel = endwinkel;
    b->drehwinkel = drehwinkel;
}

void bogendrehwinkellesen(int32_t position, float &drehwinkel)
{
    if (const tbogendaten *b = bogen<lesen>(position))
        drehwinkel = b->drehwinkel;
}

// --- Bézier curves -------------------------------------------------------------

void bezierpunktelesen(int32_t position, double &x1, double &y1, double &x2, double &y2, double &x3,
                       double &y3, double &x4, double &y4)
{
    const Tbezierdaten *b = bezier<lesen>(position);
    if (!b)
        return;
    x1 = b->x1;
    y1 = b->y1;
    x2 = b->x2;
    y2 = b->y2;
    x3 = b->x3;
    y3 = b->y3;
    x4 = b->x4;
    y4 = b->y4;
}

void bezierpunktesetzen(int32_t position, double x1, double y1, double x2, double y2, double x3, double y3,
                        double x4, double y4)
{
    Tbezierdaten *b = bezier(position);
    if (!b)
        return;
    b->x1 = x1;
    b->y1 = y1;
    b->x2 = x2;
    b->y2 = y2;
    b->x3 = x3;
    b->y3 = y3;
    b->x4 = x4;
    b->y4 = y4;
}

// --- Polygons, splines, gradient polygons ------------------------------------

void polygonpunktelesen(int32_t position, uint16_t &anzahl)
{
    const Tpolygondaten *p = polygonpunktekopieren(position, anzahl, speicher.punktex, speicher.punktey);
    if (!p)
        return;
    geometriezugriff.ausgabehintergrund = p->mithintergrund;
    geometriezugriff.ausgabehintergrundfarbe = p->hintergrundfarbe;
    global.pfeilanfang = p->pfeilanfang;
    global.pfeilende = p->pfeilende;
}

void polygonpunkteholen(int32_t position, uint16_t &anzahl)
{
    if (const Tpolygondaten *p = polygonpunktekopieren(position, anzahl, speicher.punktex, speicher.punktey))
        geometriezugriff.polygonfarbe = p->farbe;
}

void fangpolygonlesen(int32_t position, uint16_t &anzahl)
{
    if (const Tpolygondaten *p =
            polygonpunktekopieren(position, anzahl, geometriezugriff.punktex2, geometriezugriff.punktey2))
        geometriezugriff.polygonfarbe = p->farbe;
}

void polygonpunktesetzen(int32_t position, uint16_t anzahl)
{
    Tpolygondaten *p = polygon(position);
    if (!p)
        return;
    // The point buffer holds 32768 points; a larger count is cut to it.
    const auto n = static_cast<uint16_t>(std::min<int32_t>(anzahl, punktpuffermaximum));
    polygonpunktfelderanlegen(*p, n);
    for (int32_t i = 1; i <= n; ++i) {
        p->xwerte[static_cast<size_t>(i - 1)] = speicher.punktex[i];
        p->ywerte[static_cast<size_t>(i - 1)] = speicher.punktey[i];
    }
}

void teilpunktzahllesen(int32_t position, uint16_t &anzahl)
{
    if (const Tpolygondaten *p = polygon<lesen>(position))
        anzahl = p->teilpunktzahl;
}

void splineartlesen(int32_t position, uint8_t &art)
{
    if (const Tpolygondaten *p = record<Tpolygondaten, lesen>(position, {5}))
        art = p->splineart;
}

void splineartsetzen(int32_t position, uint8_t art)
{
    if (Tpolygondaten *p = record<Tpolygondaten>(position, {5}))
        p->splineart = art;
}

// --- Texts and comments --------------------------------------------------------

void textzeilenlesen(int32_t position, double &x, double &y, uint8_t &zeilenanzahl)
{
    textlesen(position, x, y, zeilenanzahl, global.textzeilen, global.textformate);
}

void speichertextlesen(int32_t position, double &x, double &y, uint8_t &zeilenanzahl)
{
    textlesen(position, x, y, zeilenanzahl, global.speicherzeilen, global.speicherformate);
}

void textattributelesen(int32_t position, QString &schriftart, float &hoehe, float &breite, float &drehwinkel,
                        uint8_t &ausrichtung, uint8_t &textoption, uint8_t &schattenrichtung,
                        uint8_t &schattenabstand, uint8_t &zeilenabstand)
{
    const Tfliestextdaten *t = text<lesen>(position);
    if (!t)
        return;
    schriftart = t->schriftart;
    hoehe = t->hoehe;
    breite = t->breite;
    drehwinkel = t->drehwinkel;
    ausrichtung = t->ausrichtung;
    textoption = t->textoption;
    schattenrichtung = t->schattenrichtung;
    schattenabstand = t->schattenabstand;
    zeilenabstand = t->zeilenabstand == 0 ? 100 : t->zeilenabstand;
}

void textattributesetzen(int32_t position, const QString &schriftart, float hoehe, float breite, float drehwinkel,
                         uint8_t ausrichtung, uint8_t textoption, uint8_t schattenrichtung, uint8_t schattenabstand,
                         uint8_t zeilenabstand)
{
    Tfliestextdaten *t = text(position);
    if (!t)
        return;
    t->schriftart = schriftart;
    t->hoehe = hoehe;
    t->breite = breite;
    t->drehwinkel = drehwinkel;
    t->ausrichtung = ausrichtung;
    t->textoption = textoption;
    t->schattenrichtung = schattenrichtung;
    t->schattenabstand = schattenabstand;
    t->zeilenabstand = zeilenabstand;
}

void textbreitesetzen(int32_t position, float breite)
{
    if (Tfliestextdaten *t = text(position))
        t->breite = breite;
}

void textumrisslesen(int32_t position, double &x1, double &y1, double &x2, double &y2, double &x3, double &y3,
                     double &x4, double &y4)
{
    const Tfliestextdaten *t = text<lesen>(position);
    if (!t)
        return;
    zeilenkopieren(*t, global.textzeilen, global.textformate);
    const double h = t->hoehe;
    const double a = t->drehwinkel;
    const double n = t->zeilenanzahl;
    const double p = t->zeilenabstand == 0 ? 100 : t->zeilenabstand;
    double b = t->breite;

    const double w = 1.38 * h * 20;
    QString ersatz;
    if (t->zeilenanzahl >= 1 && textvariablesuchen(t->zeilen[1], ersatz))
        b = ersatz.length() * w * 0.6 / 20;

    x1 = t->x;
    y1 = t->y;
    x2 = x1 + sinusgrad(a + 90) * b;
    y2 = y1 + kosinusgrad(a + 90) * b;
    const double d = 1.1 * w * n / 100 * p / 20;
    const double dx = sinusgrad(a) * d;
    const double dy = kosinusgrad(a) * d;
    x3 = x2 + dx;
    y3 = y2 + dy;
    x4 = x1 + dx;
    y4 = y1 + dy;
}

// --- Groups --------------------------------------------------------------------

void gruppendatenlesen(int32_t position, double &xmin, double &ymin, double &xmax, double &ymax)
{
    const tgruppendaten *g = gruppe<lesen>(position);
    if (!g)
        return;
    xmin = g->xmin;
    ymin = g->ymin;
    xmax = g->xmax;
    ymax = g->ymax;
    global.gruppenname = g->name;
}

void gruppennamesetzen(int32_t position, const QString &name)
{
    if (tgruppendaten *g = gruppe(position))
        g->name = name;
}
