#include "kernel/auswahl/darstellbarkeit.h"

#include <QLatin1String>
#include <QString>
#include <algorithm>
#include <cmath>

#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leihgabe.h"
#include "platform/zustandsanmeldung.h"

TDarstellbarkeit darstellbarkeit;
static const Zustandsanmeldung darstellbarkeitanmeldung(darstellbarkeit);

namespace {

bool hilfslinienstil(int16_t stil)
{
    return stil >= 50 && stil <= 69;
}

// A group named after a symbol or detail file.
bool symbolgruppe(const QString &name)
{
    return name.contains(QLatin1String("SYM"), Qt::CaseInsensitive) ||
           name.contains(QLatin1String("SY2"), Qt::CaseInsensitive) ||
           name.contains(QLatin1String("ZES"), Qt::CaseInsensitive) ||
           name.contains(QLatin1String("DET"), Qt::CaseInsensitive);
}

// Whether an outermost group is drawn: on the back buffer not when its stored
// box lies wholly outside the target, and not when symbols are hidden and it
// is a symbol.
uint8_t gruppeentscheiden(int32_t position, Zeichenziel ziel)
{
    const tgruppendaten *gruppe = recordansehen<tgruppendaten>(position);
    if (!gruppe)
        return 1;
    const auto &d = darstellbarkeit;
    // Outside a render the scale is 0 and there is nothing to cull against.
    if (ziel == Zeichenziel::rueckpuffer && d.ausgabemassstab > 0) {
        const double x1 = (gruppe->xmin - speicher.ursprungx) / d.ausgabemassstab;
        const double y1 = (gruppe->ymin - speicher.ursprungy) / d.ausgabemassstab;
        const double x2 = (gruppe->xmax - speicher.ursprungx) / d.ausgabemassstab;
        const double y2 = (gruppe->ymax - speicher.ursprungy) / d.ausgabemassstab;
        if (!rechtecksichtbarpruefen(0, 0, x1, y1, x2, y2, d.bildbreite, d.bildhoehe))
            return 0;
    }
    if (global.symbolesichtbar == 0 && symbolgruppe(gruppe->name))
        return 0;
    return 1;
}

// What the rules read of an entry: of a line (kinds 1, 11, 12) from its
// record, which is read once, as the accessors read it (an empty slot reads
// layer and sub-layer 1, style 1, no marker point); of other kinds through
// the accessors, the line style once and only when a rule needs it.
class Eintragsangaben
{
public:
    Eintragsangaben(int32_t position, uint8_t typ)
        : position_(position), typ_(typ), linienart_(typ == 1 || typ == 11 || typ == 12),
          linie_(linienart_ ? recordansehen<tliniendaten>(position) : nullptr)
    {
    }
    uint8_t planteil() const
    {
        if (!linienart_)
            return planteillesen(position_);
        return linie_ && linie_->planteil != 0 ? linie_->planteil : 1;
    }
    uint8_t folie() const
    {
        if (!linienart_)
            return folielesen(position_);
        return linie_ && linie_->folie != 0 ? linie_->folie : 1;
    }
    int16_t stil()
    {
        if (!stilgelesen_) {
            stil_ = linienart_ ? linienstilwert(linie_ ? linie_->linienstil : int16_t(1)) : linienstillesen(position_);
            stilgelesen_ = true;
        }
        return stil_;
    }
    bool hilfslinie() { return hilfslinienstil(stil()); }
    bool markerpunkt() const
    {
        if (!linienart_)
            return false;
        return typ_ == 1 && linie_ && linie_->pfeilanfang >= 21 && linie_->pfeilanfang <= 29;
    }

private:
    int32_t position_;
    uint8_t typ_;
    bool linienart_;
    const tliniendaten *linie_;
    int16_t stil_ = 0;
    bool stilgelesen_ = false;
};

// What the layer rules read of a line that is no auxiliary line, when its
// sub-layer is known.
struct Linienangaben
{
    uint8_t folie_;
    uint8_t folie() const { return folie_; }
    bool hilfslinie() const { return false; }
};

// The layer and sub-layer display modes (the entry's layer is known).
template <class Angaben> bool ebenesichtbar(uint8_t planteil, Angaben &eintrag)
{
    const auto &d = darstellbarkeit;
    // Layer bytes beyond the tables (damaged data) are never among the chosen.
    const bool imbereich = planteil <= planteilmaximum;
    const bool ebene = planteil == global.aktiverplanteil || global.allessichtbar == 1 ||
                       (d.hilfslinienaufebenen == 0 && eintrag.hilfslinie()) || global.planteilmodus == 1 ||
                       (global.planteilmodus == 2 && imbereich && global.planteilsichtbar[planteil] == 1);
    if (!ebene)
        return false;
    if (global.allessichtbar == 1)
        return true;
    const uint8_t folie = eintrag.folie();
    if (imbereich && folie == global.planteilfolie[planteil])
        return true;
    if (eintrag.hilfslinie())
        return true;
    if (!imbereich)
        return false;
    const uint8_t anzeige = global.planteilanzeige[planteil];
    return anzeige == 1 ||
           (anzeige == 2 && folie <= folienmaximum && global.foliesichtbar[folienindex(planteil, folie)] == 1);
}

// The element switches of the View menu, for an entry that has passed so far.
bool elementsichtbar(int32_t position, uint8_t typ, Eintragsangaben &eintrag)
{
    const auto &d = darstellbarkeit;
    bool ergebnis = true;
    switch (typ) {
    case 7: ergebnis = global.bemassungensichtbar != 0; break;
    case 4: case 5: ergebnis = d.kurvensichtbar != 0; break;
    case 16: case 38: ergebnis = global.bitmapssichtbar != 0; break;
    case 6: ergebnis = global.verlaeufesichtbar != 0; break;
    case 39: ergebnis = global.flaechensichtbar != 0; break;
    case 18: ergebnis = global.kommentaresichtbar != 0; break;
    case 17: ergebnis = global.textesichtbar != 0; break;
    default: break;
    }
    if (typ == 1 || typ == 2) {
        const bool drucken = objektfarben.druckenlaeuft == 1;
        if (eintrag.hilfslinie())
            ergebnis = global.hilfsliniensichtbar != 0 && !(drucken && d.keinehilfslinien == 1);
        else if (eintrag.markerpunkt())
            ergebnis = global.markerpunktesichtbar != 0 && !(drucken && d.keinemarker == 1);
        else
            ergebnis = global.liniensichtbar != 0;
    }
    if (typ == 2 || typ == 3 || typ == 4 || typ == 5) {
        const int16_t wert = eintrag.stil();
        if (wert < 0) {
            // A filled figure is decided by its filling alone, whatever the
            // switches above said.
            ergebnis = true;
            if (global.flaechensichtbar == 0 || global.schraffurensichtbar == 0) {
                QString schraffur;
                schraffurnamelesen(position, schraffur);
                const bool sichtbar =
                    schraffur.isEmpty() ? global.flaechensichtbar != 0 : global.schraffurensichtbar != 0;
                if (!sichtbar && !(global.randanzeigen == 1 && randlesen(position) == 1))
                    ergebnis = false;
            }
        } else if (wert > 0 && global.liniensichtbar == 0) {
            ergebnis = false;
        }
    }
    return ergebnis;
}

} // namespace

bool linienebenesichtbar(uint8_t planteil, uint8_t folie)
{
    Linienangaben angaben{folie};
    return ebenesichtbar(planteil, angaben);
}

void darstellbarkeitzuruecksetzen()
{
    darstellbarkeit.gruppentiefe = 0;
    darstellbarkeit.gruppesichtbar = 0;
}

bool darstellbarkeitpruefen(int32_t position, Zeichenziel ziel, uint8_t &planteil)
{
    auto &d = darstellbarkeit;
    // Undone, or deleted in an undo step.
    const int8_t schritt = speicher.objektschritt[position];
    if (schritt <= 0 || schritt > speicher.undoschritt)
        return false;
    const bool ausgewaehlt = speicher.objektmarkiert[position] == 1;
    if (d.auswahlunterdruecken == 1 && ausgewaehlt)
        return false;
    if (ziel == Zeichenziel::symbolbild || d.zwischenablagekopie == 1)
        return ausgewaehlt;
    if ((ziel == Zeichenziel::drucker || ziel == Zeichenziel::multibild) && d.druckauswahl == 1)
        return ausgewaehlt;
    if (d.metafileexportlaeuft == 1 && (d.exportnurebene == 1 || d.exportnurfolie == 1)) {
        planteil = planteillesen(position);
        if (planteil != global.aktiverplanteil)
            return false;
        return d.exportnurebene == 1 || folielesen(position) == global.aktivefolie;
    }

    const uint8_t typ = speicher.objekttyp[position];
    if (typ == 8) {
        ++d.gruppentiefe;
        if (d.gruppentiefe == 1)
            d.gruppesichtbar = gruppeentscheiden(position, ziel);
    } else if (typ == 9 && d.gruppentiefe > 0) {
        // A walk that began inside a group never goes below depth 0.
        --d.gruppentiefe;
    }
    const bool inverborgenergruppe = d.gruppentiefe > 0 && d.gruppesichtbar == 0;
    const bool auswahlzeigen = ausgewaehlt && speicher.auswahlvorhanden == 1;

    Eintragsangaben eintrag(position, typ);
    planteil = eintrag.planteil();
    bool ebene;
    if (typ == 18)
        ebene = ziel == Zeichenziel::rueckpuffer && d.metafileexportlaeuft == 0 && d.exportnurfolie == 0 &&
                d.exportnurebene == 0;
    else
        ebene = ebenesichtbar(planteil, eintrag);

    bool ergebnis = !inverborgenergruppe && ebene;
    if (ergebnis)
        ergebnis = elementsichtbar(position, typ, eintrag);
    return ergebnis || auswahlzeigen;
}

bool bogensichtbarpruefen(int32_t links, int32_t oben, double mittex, double mittey, double radiusx,
                          double radiusy, int32_t rechts, int32_t unten)
{
    if (!std::isfinite(mittex) || !std::isfinite(mittey) || !std::isfinite(radiusx) || !std::isfinite(radiusy))
        return false;
    const double r = std::max(std::fabs(radiusx), std::fabs(radiusy));
    return !(mittey + r < oben || mittey - r > unten || mittex + r < links || mittex - r > rechts);
}

bool punktlistesichtbarpruefen(int32_t anzahl, int32_t links, int32_t oben, int32_t rechts, int32_t unten)
{
    anzahl = std::min<int32_t>(anzahl, static_cast<int32_t>(decltype(speicher.punktex)::obergrenze()));
    bool oberhalb = false, unterhalb = false, linksdavon = false, rechtsdavon = false;
    for (int32_t i = 1; i <= anzahl; ++i) {
        const double x = speicher.punktex[i], y = speicher.punktey[i];
        const bool ausserhalb = x < links || x > rechts || y < oben || y > unten;
        if (!ausserhalb)
            return true;
        oberhalb |= y < oben;
        unterhalb |= y > unten;
        linksdavon |= x < links;
        rechtsdavon |= x > rechts;
    }
    return (oberhalb && unterhalb) || (linksdavon && rechtsdavon);
}

bool beziersichtbarpruefen(int32_t links, int32_t oben, double x1, double y1, double x2, double y2, double x3,
                           double y3, double x4, double y4, int32_t rechts, int32_t unten)
{
    return !((y1 < oben && y2 < oben && y3 < oben && y4 < oben) ||
             (y1 > unten && y2 > unten && y3 > unten && y4 > unten) ||
             (x1 < links && x2 < links && x3 < links && x4 < links) ||
             (x1 > rechts && x2 > rechts && x3 > rechts && x4 > rechts));
}

namespace {

void transparenzsuchen(Zeichenziel ziel, bool drucken)
{
    // A fresh walk from the first entry; a render in progress keeps its state.
    const Leihgabe tiefe(darstellbarkeit.gruppentiefe);
    const Leihgabe sichtbar(darstellbarkeit.gruppesichtbar);
    darstellbarkeitzuruecksetzen();
    auto darstellbar = [ziel](int32_t position) {
        uint8_t planteil = 0;
        return darstellbarkeitpruefen(position, ziel, planteil);
    };
    if (drucken)
        drucktransparenzpruefen(darstellbar);
    else
        transparenzpruefen(darstellbar);
}

} // namespace

void transparenzpruefen(Zeichenziel ziel)
{
    transparenzsuchen(ziel, false);
}

void drucktransparenzpruefen(Zeichenziel ziel)
{
    transparenzsuchen(ziel, true);
}
