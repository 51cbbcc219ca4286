/*
 * Selects, deselects or narrows drawing entries by layer, sub-layer, kind or property, working on
 * the marker bytes in speicher.objektmarkiert. Small class tests look at one entry and decide
 * whether it belongs to the wanted class; the commands at the end pair such a test with one of
 * three loops that select, deselect or keep. Layer and sub-layer selection uses its own walk,
 * which takes a group together with its brackets. The value commands first store the entered value
 * in auswahlnachart, because the tests read their presets from there. Some classes use a slightly
 * different test for selecting, deselecting and keeping, so a test is not freely interchangeable
 * with its neighbour.
 */
#include "kernel/auswahl/auswahlnachart.h"

#include <cmath>
#include <cstdlib>

#include "kernel/speicher/attributzugriff.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/notsicherung.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/auswahl/waehlbarkeit.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "platform/zustandsanmeldung.h"

TAuswahlnachart auswahlnachart;
// Must stay below auswahlnachart: objects of one source file are initialised in the order of their
// definition, so the state exists before it is registered.
static const Zustandsanmeldung auswahlnachartanmeldung(auswahlnachart);

namespace {

// --- Layer and sub-layer selection ---------------------------------------------

// Whether the layer shows the sub-layer (the layer's own current sub-layer,
// all sub-layers, or the chosen ones). Numbers beyond the tables are not shown.
bool folieanzeigen(int planteil, int folie)
{
    // Both numbers count from 1. The check has to come first, since the return below uses them as
    // table indices.
    if (planteil < 1 || planteil > planteilmaximum || folie < 1 || folie > folienmaximum)
        return false;
    // With display mode 2 and current sub-layer 4, sub-layer 4 is shown whatever its flag says,
    // while sub-layer 7 needs its own foliesichtbar entry to be 1.
    return folie == global.planteilfolie[planteil] || global.planteilanzeige[planteil] == 1 ||
           (global.planteilanzeige[planteil] == 2 && global.foliesichtbar[folienindex(planteil, folie)] == 1);
}

// The walk of the layer and sub-layer selection: a live entry that nimmt
// accepts is selected; when it is a group start the group is taken with its
// live brackets and the live members that mitglied accepts. A group that is
// never closed ends the walk and runs the integrity check.
template <class Nimmt, class Mitglied> void ebenenwandern(Nimmt nimmt, Mitglied mitglied)
{
    const int32_t n = speicher.objektanzahl;
    for (int32_t i = 1; i <= n; ++i) {
        if (!eintraglebt(i) || !nimmt(i))
            continue;
        speicher.auswahlvorhanden = 1;
        const uint8_t typ = speicher.objekttyp[i];
        // A group end met here is not marked on its own; ends are marked by the inner loop
        // together with their group start.
        if (typ == 9)
            continue;
        speicher.objektmarkiert[i] = 1;
        if (typ != 8)
            continue;
        // Open brackets, counting the start at i. For the kinds 8 1 8 2 9 9 the count runs 1, 1,
        // 2, 2, 1, 0, so the last 9 closes the group and not the first.
        int32_t zaehler = 1;
        int32_t j = i + 1;
        for (; j <= n; ++j) {
            if (!eintraglebt(j))
                continue;
            const uint8_t art = speicher.objekttyp[j];
            // Inner brackets are marked without asking mitglied, so that starts and ends stay
            // paired in the selection even when the members between them are refused.
            if (art == 8 || art == 9) {
                speicher.objektmarkiert[j] = 1;
                zaehler += art == 8 ? 1 : -1;
                if (zaehler == 0)
                    break;
            } else if (mitglied(j)) {
                speicher.objektmarkiert[j] = 1;
            }
        }
        // j passes n only when the loop ran out without finding the closing bracket. The marks set
        // up to then are not taken back here.
        if (j > n) {
            datenstrukturpruefen();
            return;
        }
        // Continue behind the group end. The members were already decided by mitglied and must not
        // be offered to nimmt again, nor inner groups walked a second time.
        i = j;
    }
}

// Deselects the selected lines and arcs of line style 50..bis.
void hilfslinienwiederabwaehlen(int16_t bis)
{
    // Goes by the marker bytes alone, so auxiliary lines that were selected as group members lose
    // their mark too, while the brackets keep theirs.
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
        const uint8_t typ = speicher.objekttyp[i];
        if ((typ == 1 || typ == 2) && speicher.objektmarkiert[i] == 1) {
            const int16_t stil = linienstillesen(i);
            // The caller's upper bound matters at one style: with 69 an entry of style 70 stays
            // selected, with 70 it is dropped as well.
            if (stil >= 50 && stil <= bis)
                speicher.objektmarkiert[i] = 0;
        }
    }
}

// --- Class tests (each checks the kind itself) ---------------------------------

using Klassentest = bool (*)(int32_t position);

// The test of one kind of entry.
template <uint8_t typ> bool vonart(int32_t p)
{
    // Looks at the kind alone; whether the entry is live is left to the calling loop.
    return speicher.objekttyp[p] == typ;
}

// Line styles of auxiliary lines, both ends included. Styles above 70 count as ordinary again, and
// negative ones mark a filled figure in the tests below.
bool hilfsbereich(int16_t stil)
{
    return stil >= 50 && stil <= 70;
}

// Kinds that can carry a fill. The fill tests ask this before reading hatch, texture or line style
// as a fill.
bool gefuellteart(uint8_t typ)
{
    return typ == 2 || typ == 3 || typ == 4 || typ == 5;
}

// An entry counts as hatched when a hatch name is stored for it. The name starts empty, so a read
// that leaves it untouched means no hatch.
bool hatschraffur(int32_t position)
{
    QString name;
    schraffurnamelesen(position, name);
    return !name.isEmpty();
}

// Line end stored in the line's record, or 0 when no record can be viewed.
uint8_t linienende(int32_t position)
{
    const tliniendaten *linie = recordansehen<tliniendaten>(position);
    return linie ? linie->pfeilende : uint8_t{0};
}

// Scale for turning drawing units into the measures the user enters. A layer scale of 0 means none
// is set, and a layer number outside the table is treated the same way; both fall back to
// global.massstab.
double aktivermassstab()
{
    const int planteil = global.aktiverplanteil;
    const double m = planteil >= 0 && planteil <= planteilmaximum ? global.planteilmassstab[planteil] : 0.0;
    return m == 0.0 ? global.massstab : m;
}

// Equality allows 0.00001 for rounding in the computed measure, but smaller and greater are
// strict. A value of 2.500004 against 2.5 therefore passes as equal and also as greater.
bool wertvergleichen(double wert, double vorgabe)
{
    switch (auswahlnachart.vergleich) {
    case Wertvergleich::kleiner: return wert < vorgabe;
    case Wertvergleich::groesser: return wert > vorgabe;
    default: return std::fabs(wert - vorgabe) <= 0.00001;
    }
}

bool hilfslinie(int32_t p)
{
    const uint8_t typ = speicher.objekttyp[p];
    return (typ == 1 || typ == 2) && hilfsbereich(linienstillesen(p));
}
// Marker points are stored as kind 1 too, so they have to be excluded here. Line styles above 70
// are accepted, unlike in linieunter50.
bool linie(int32_t p)
{
    return speicher.objekttyp[p] == 1 && !hilfsbereich(linienstillesen(p)) && !markerpunktpruefen(p);
}
// Used for deselecting. A line of style 71 passes linie but not this test, so linienabwaehlen
// leaves it selected.
bool linieunter50(int32_t p)
{
    return speicher.objekttyp[p] == 1 && linienstillesen(p) < 50 && !markerpunktpruefen(p);
}
bool markerpunkt(int32_t p)
{
    return speicher.objekttyp[p] == 1 && !hilfsbereich(linienstillesen(p)) && markerpunktpruefen(p);
}
bool markerpunktunter50(int32_t p)
{
    return speicher.objekttyp[p] == 1 && linienstillesen(p) < 50 && markerpunktpruefen(p);
}
// The picture index runs 10 ahead of the stored line end: index 12 finds marker points with line
// end 2.
bool markertyp(int32_t p)
{
    return markerpunkt(p) && linienende(p) == global.markerbildindex - 10;
}
// Auxiliary marker points use another offset than ordinary ones: index 3 finds line end 11.
bool hilfsmarkertyp(int32_t p)
{
    return speicher.objekttyp[p] == 1 && hilfsbereich(linienstillesen(p)) && markerpunktpruefen(p) &&
           linienende(p) == global.hilfsmarkerbildindex + 8;
}
bool farbe(int32_t p)
{
    switch (speicher.objekttyp[p]) {
    // Gradients, group brackets and the picture kinds are refused before any colour is read, so
    // they cannot match by chance.
    case 6: case 8: case 9: case 16: case 38: case 39: return false;
    default: break;
    }
    uint32_t f = ~global.farbe; // kinds without a colour never match
    objektfarbelesen(p, f);
    return f == global.farbe;
}
// Kinds whose pen and line style are compared. Polygons (3) are left out, although they can be
// filled.
bool strichart(uint8_t typ)
{
    return typ == 1 || typ == 2 || typ == 4 || typ == 5;
}
bool stift(int32_t p)
{
    if (!strichart(speicher.objekttyp[p]))
        return false;
    const int16_t stil = linienstillesen(p);
    // The range leaves out filled figures (negative style) and auxiliary lines, so a matching pen
    // on those does not select them.
    return stil >= 0 && stil <= 49 && stiftlesen(p) == global.stift;
}
bool linienstil(int32_t p)
{
    if (!strichart(speicher.objekttyp[p]))
        return false;
    const int16_t stil = linienstillesen(p);
    // A current line style that is negative or within 50..70 finds nothing; auxiliary lines have
    // their own command.
    return ((stil >= 0 && stil <= 49) || stil > 70) && stil == global.linienstil;
}
bool laenge(int32_t p)
{
    const tliniendaten *l = speicher.objekttyp[p] == 1 ? recordansehen<tliniendaten>(p) : nullptr;
    if (!l)
        return false;
    // Drawing units times unit factor times scale. A line from (0,0) to (3,4) is 5 units long;
    // with factor 0.1 and scale 50 it is compared as 25.
    const double wert = std::sqrt((l->x2 - l->x1) * (l->x2 - l->x1) + (l->y2 - l->y1) * (l->y2 - l->y1)) *
                        global.einheitenfaktor * aktivermassstab();
    return wertvergleichen(wert, auswahlnachart.auswahllaenge);
}
bool winkel(int32_t p)
{
    const tliniendaten *l = speicher.objekttyp[p] == 1 ? recordansehen<tliniendaten>(p) : nullptr;
    if (!l)
        return false;
    float alpha = 0.0f;
    linienwinkelberechnen(l->x1, l->y1, l->x2, l->y2, alpha);
    const double differenz = std::fabs(static_cast<double>(alpha) - auswahlnachart.auswahlwinkel);
    // The direction in which a line was drawn does not matter: a preset of 30 finds lines at 30
    // and at 210 degrees. The comparison setting is not consulted for angles.
    return differenz == 0.0 || differenz == 180.0;
}
bool durchmesser(int32_t p)
{
    const tbogendaten *b = speicher.objekttyp[p] == 2 ? recordansehen<tbogendaten>(p) : nullptr;
    // Ellipses have no single diameter and are refused; the exact comparison is meant for radii
    // stored as equal.
    if (!b || b->radiusx != b->radiusy)
        return false;
    const double wert = 2.0 * b->radiusx * global.einheitenfaktor * aktivermassstab();
    return wertvergleichen(wert, auswahlnachart.auswahldurchmesser);
}
// Takes the height as stored, without unit factor or scale, unlike length and diameter.
bool schriftgroesse(int32_t p)
{
    const Tfliestextdaten *t = speicher.objekttyp[p] == 17 ? recordansehen<Tfliestextdaten>(p) : nullptr;
    if (!t)
        return false;
    // Compared at the precision the height is stored with, so that a typed
    // 0.35 finds the texts of height 0.35.
    const float vorgabe = static_cast<float>(auswahlnachart.auswahlschriftgroesse);
    switch (auswahlnachart.vergleich) {
    case Wertvergleich::kleiner: return t->hoehe < vorgabe;
    case Wertvergleich::groesser: return t->hoehe > vorgabe;
    default: return t->hoehe == vorgabe;
    }
}
bool schriftart(int32_t p)
{
    const Tfliestextdaten *t = speicher.objekttyp[p] == 17 ? recordansehen<Tfliestextdaten>(p) : nullptr;
    return t && t->schriftart == auswahlnachart.auswahlschriftart;
}
constexpr Klassentest kreis = vonart<2>;
// Used for keeping. The commands that select and deselect arcs use kreis, which includes the
// auxiliary ones.
bool kreisohnehilfslinie(int32_t p)
{
    return kreis(p) && !hilfsbereich(linienstillesen(p));
}
bool spline(int32_t p)
{
    return speicher.objekttyp[p] == 4 || speicher.objekttyp[p] == 5;
}
constexpr Klassentest polygon = vonart<3>;
// Freehand figures are polygons or splines of kind 5 whose background colour field holds a mark.
// The mark counts only while the background is switched off, otherwise the field is a real colour.
bool freihand(int32_t p)
{
    const uint8_t typ = speicher.objekttyp[p];
    const Tpolygondaten *f = typ == 3 || typ == 5 ? recordansehen<Tpolygondaten>(p) : nullptr;
    return f && f->mithintergrund == 0 && f->hintergrundfarbe == freihandmarke;
}
constexpr Klassentest text = vonart<17>;
constexpr Klassentest kommentar = vonart<18>;
constexpr Klassentest bemassung = vonart<7>;
// Dimension types 12 and 13 are the height marks. Type 14 is a dimension but not one of them.
bool hoehenkote(int32_t p)
{
    const tmessdaten *m = bemassung(p) ? recordansehen<tmessdaten>(p) : nullptr;
    return m && (m->masstyp == 12 || m->masstyp == 13);
}
constexpr Klassentest bitmap = vonart<16>;
constexpr Klassentest fuellung = vonart<39>;
constexpr Klassentest metafile = vonart<38>;
constexpr Klassentest verlauf = vonart<6>;
// Used for deselecting: any hatched figure, whatever its line style. Selecting and keeping use
// gefuelltmitschraffur, which also asks for a negative style.
bool schraffur(int32_t p)
{
    return gefuellteart(speicher.objekttyp[p]) && hatschraffur(p);
}
bool gefuelltmitschraffur(int32_t p)
{
    return gefuellteart(speicher.objekttyp[p]) && linienstillesen(p) < 0 && hatschraffur(p);
}
bool textur(int32_t p)
{
    if (!gefuellteart(speicher.objekttyp[p]) || linienstillesen(p) >= 0)
        return false;
    // Starts at 0, which stands for no texture, so a read that sets nothing gives false.
    uint16_t nummer = 0;
    int16_t drehung = 0;
    uint8_t parameter = 0;
    texturwertelesen(p, nummer, drehung, parameter);
    return nummer != 0;
}
// Transparency of a figure or gradient, or the transparent background of a
// bitmap or fill bitmap (exactly 1, or any non-zero value).
bool transparenzmit(int32_t p, bool nichtnull)
{
    const uint8_t typ = speicher.objekttyp[p];
    if (gefuellteart(typ) || typ == 6)
        return transparenzlesen(p) != 0;
    // A picture whose transparent byte is 2 passes only with nichtnull set, as used for keeping;
    // selecting and deselecting want exactly 1.
    if (typ == 16 || typ == 39) {
        const tbilddaten *b = recordansehen<tbilddaten>(p);
        return b && (nichtnull ? b->transparent != 0 : b->transparent == 1);
    }
    return false;
}
bool transparenz(int32_t p)
{
    return transparenzmit(p, false);
}
bool transparenznichtnull(int32_t p)
{
    return transparenzmit(p, true);
}
// A filled figure without hatch. Texture is not asked about, so textured figures count as areas
// too.
bool flaeche(int32_t p)
{
    return gefuellteart(speicher.objekttyp[p]) && linienstillesen(p) < 0 && !hatschraffur(p);
}

// --- The kind and property family ------------------------------------------------

// wandbewusst: the members of wall groups ("Mauerlinien") are skipped and the
// group depth is passed to the selectability test.
void familieauswaehlen(Klassentest test, bool wandbewusst)
{
    // Cleared before the early return, so that an empty drawing also reports no selection.
    speicher.auswahlvorhanden = 0;
    if (speicher.objektanzahl <= 0)
        return;
    auswahlaufheben();
    meldewege().zeichnung->rahmenloeschen();
    int32_t tiefe = 0;
    bool wand = false;
    QString name;
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
        if (!eintraglebt(i))
            continue;
        if (wandbewusst) {
            // Depth goes down at a group start and up at its end: inside one group it is -1,
            // inside a nested one -2, and back at 0 on the outer end. It is counted before the
            // skip below, so skipped wall groups do not upset it.
            const uint8_t typ = speicher.objekttyp[i];
            if (typ == 8) {
                --tiefe;
                // Emptied for each group, so that the name of an earlier wall group cannot carry
                // over if the read sets nothing.
                name.clear();
                gruppennamelesen(i, name);
                if (name == QLatin1String("Mauerlinien"))
                    wand = true;
            } else if (typ == 9) {
                ++tiefe;
                // The next group end of whatever group ends the skipping; the flag does not follow
                // nesting.
                wand = false;
            }
            if (wand)
                continue;
        }
        if (test(i) && waehlbarkeitpruefen(i, wandbewusst ? tiefe : 0)) {
            speicher.objektmarkiert[i] = 1;
            speicher.auswahlvorhanden = 1;
        }
    }
}

// The value commands: a cancelled box (eingabewert 0) changes nothing.
bool wertuebernehmen(double &gemerkt)
{
    if (auswahlnachart.eingabewert == 0.0)
        return false;
    // Stored before the selection runs, because the class tests read the remembered value and not
    // eingabewert.
    gemerkt = auswahlnachart.eingabewert;
    return true;
}

// --- Narrowing by class --------------------------------------------------------------

void klasseabwaehlen(Klassentest test)
{
    if (speicher.objektanzahl <= 0)
        return;
    meldewege().zeichnung->rahmenloeschen();
    // An entry that fails the selectability test keeps its mark even when it is of the class.
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
        if (speicher.objektmarkiert[i] != 0 && eintraglebt(i) && test(i) && waehlbarkeitpruefen(i, 0))
            speicher.objektmarkiert[i] = 0;
}

// Asks neither liveness nor selectability. None of the tests passed in accepts kinds 8 or 9, so
// group brackets lose their marks and the kept members stay selected without them.
void klassebehalten(Klassentest test)
{
    if (speicher.objektanzahl <= 0)
        return;
    meldewege().zeichnung->rahmenloeschen();
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
        if (speicher.objektmarkiert[i] != 0 && !test(i))
            speicher.objektmarkiert[i] = 0;
}

} // namespace

void folieauswaehlen(uint8_t folie)
{
    speicher.auswahlvorhanden = 0;
    if (speicher.objektanzahl <= 0)
        return;
    auswahlaufheben();
    meldewege().zeichnung->rahmenloeschen();
    auto aufderfolie = [folie](int32_t i) {
        return folielesen(i) == folie && planteillesen(i) == global.aktiverplanteil;
    };
    // One test serves for group starts and members. A group whose start is on the sub-layer leaves
    // out its members from other sub-layers; if the start is elsewhere, the walk goes on into the
    // group and takes matching members one by one.
    ebenenwandern(aufderfolie, aufderfolie);
    if (global.hilfslinienauslassen == 1)
        hilfslinienwiederabwaehlen(int16_t{69});
}

// Unlike folieauswaehlen this neither calls auswahlaufheben nor resets auswahlvorhanden, so
// entries of the layer are added to the marks already set.
void planteilauswaehlen(uint8_t planteil, bool nursichtbarefolien)
{
    if (speicher.objektanzahl <= 0)
        return;
    meldewege().zeichnung->rahmenloeschen();
    auto aufdemplanteil = [planteil, nursichtbarefolien](int32_t i) {
        return planteillesen(i) == planteil && (!nursichtbarefolien || folieanzeigen(planteil, folielesen(i)));
    };
    ebenenwandern(aufdemplanteil, aufdemplanteil);
    // Runs over the whole drawing, so auxiliary lines that were selected before the call are
    // dropped too. Either switch being non-zero keeps them.
    if (darstellbarkeit.hilfslinienaufebenen == 0 && global.massstabsanpassung == 0)
        hilfslinienwiederabwaehlen(int16_t{70});
}

void hilfslinienauswaehlen() { familieauswaehlen(hilfslinie, false); }
void linienauswaehlen() { familieauswaehlen(linie, false); }
void markerpunkteauswaehlen() { familieauswaehlen(markerpunkt, false); }
void markertypauswaehlen() { familieauswaehlen(markertyp, false); }
void hilfsmarkertypauswaehlen() { familieauswaehlen(hilfsmarkertyp, false); }
void farbeauswaehlen() { familieauswaehlen(farbe, false); }
void stiftauswaehlen() { familieauswaehlen(stift, false); }
void linienstilauswaehlen() { familieauswaehlen(linienstil, false); }
void laengeauswaehlen()
{
    if (wertuebernehmen(auswahlnachart.auswahllaenge))
        familieauswaehlen(laenge, false);
}
void winkelauswaehlen()
{
    if (!wertuebernehmen(auswahlnachart.auswahlwinkel))
        return;
    // An entry of -30 is remembered as 330. As 0 means cancelled, lines at 0 degrees are reached
    // by entering 180, which the test treats as the same direction.
    if (auswahlnachart.auswahlwinkel < 0)
        auswahlnachart.auswahlwinkel += 360.0;
    familieauswaehlen(winkel, false);
}
void durchmesserauswaehlen()
{
    if (wertuebernehmen(auswahlnachart.auswahldurchmesser))
        familieauswaehlen(durchmesser, false);
}
void schriftgroesseauswaehlen()
{
    if (wertuebernehmen(auswahlnachart.auswahlschriftgroesse))
        familieauswaehlen(schriftgroesse, false);
}
void schriftartauswaehlen()
{
    // The input value serves only as confirmation here; the font itself must already be in
    // auswahlschriftart.
    if (auswahlnachart.eingabewert != 0.0)
        familieauswaehlen(schriftart, false);
}
void kreiseauswaehlen() { familieauswaehlen(kreis, false); }
void splinesauswaehlen() { familieauswaehlen(spline, false); }
void polygoneauswaehlen() { familieauswaehlen(polygon, false); }
void freihandauswaehlen() { familieauswaehlen(freihand, false); }
void texteauswaehlen() { familieauswaehlen(text, false); }
void kommentareauswaehlen() { familieauswaehlen(kommentar, false); }
void bemassungenauswaehlen() { familieauswaehlen(bemassung, false); }
void hoehenkotenauswaehlen() { familieauswaehlen(hoehenkote, false); }
void bitmapsauswaehlen() { familieauswaehlen(bitmap, false); }
void fuellungenauswaehlen() { familieauswaehlen(fuellung, false); }
void metafilesauswaehlen() { familieauswaehlen(metafile, false); }
void verlaeufeauswaehlen() { familieauswaehlen(verlauf, false); }
// Hatches, transparencies and areas are selected with wall awareness, so parts of wall groups are
// passed over; textures are not.
void schraffurenauswaehlen() { familieauswaehlen(gefuelltmitschraffur, true); }
void texturenauswaehlen() { familieauswaehlen(textur, false); }
void transparenzenauswaehlen() { familieauswaehlen(transparenz, true); }
void flaechenauswaehlen() { familieauswaehlen(flaeche, true); }

void hilfslinienabwaehlen() { klasseabwaehlen(hilfslinie); }
// Lines and marker points use the variants below style 50 for deselecting, whereas the select and
// keep commands also cover styles above 70.
void linienabwaehlen() { klasseabwaehlen(linieunter50); }
void markerpunkteabwaehlen() { klasseabwaehlen(markerpunktunter50); }
void kreiseabwaehlen() { klasseabwaehlen(kreis); }
void polygoneabwaehlen() { klasseabwaehlen(polygon); }
void freihandabwaehlen() { klasseabwaehlen(freihand); }
void splinesabwaehlen() { klasseabwaehlen(spline); }
void texteabwaehlen() { klasseabwaehlen(text); }
void kommentareabwaehlen() { klasseabwaehlen(kommentar); }
void bemassungenabwaehlen() { klasseabwaehlen(bemassung); }
void hoehenkotenabwaehlen() { klasseabwaehlen(hoehenkote); }
void bitmapsabwaehlen() { klasseabwaehlen(bitmap); }
void fuellungenabwaehlen() { klasseabwaehlen(fuellung); }
void metafilesabwaehlen() { klasseabwaehlen(metafile); }
void verlaeufeabwaehlen() { klasseabwaehlen(verlauf); }
void schraffurenabwaehlen() { klasseabwaehlen(schraffur); }
void texturenabwaehlen() { klasseabwaehlen(textur); }
void transparenzenabwaehlen() { klasseabwaehlen(transparenz); }
void flaechenabwaehlen() { klasseabwaehlen(flaeche); }

void symboleabwaehlen()
{
    if (speicher.objektanzahl <= 0)
        return;
    meldewege().zeichnung->rahmenloeschen();
    // The first function decides by the group's name whether it is a symbol; the second clears the
    // mark of an entry handed over with treffer set. Selectability is not asked here.
    oberstegruppenwandern(
        [](int32_t anfang) {
            QString name;
            gruppennamelesen(anfang, name);
            return symbolgruppenamepruefen(name);
        },
        [](int32_t i, bool treffer) {
            if (treffer)
                speicher.objektmarkiert[i] = 0;
        });
}

void hilfslinienbehalten() { klassebehalten(hilfslinie); }
void linienbehalten() { klassebehalten(linie); }
void markerpunktebehalten() { klassebehalten(markerpunkt); }
// Auxiliary arcs are dropped here although kreiseauswaehlen selects them.
void kreisebehalten() { klassebehalten(kreisohnehilfslinie); }
void polygonebehalten() { klassebehalten(polygon); }
void freihandbehalten() { klassebehalten(freihand); }
void splinesbehalten() { klassebehalten(spline); }
void textebehalten() { klassebehalten(text); }
void kommentarebehalten() { klassebehalten(kommentar); }
void bemassungenbehalten() { klassebehalten(bemassung); }
void hoehenkotenbehalten() { klassebehalten(hoehenkote); }
void bitmapsbehalten() { klassebehalten(bitmap); }
void fuellungenbehalten() { klassebehalten(fuellung); }
void metafilesbehalten() { klassebehalten(metafile); }
void verlaeufebehalten() { klassebehalten(verlauf); }
void schraffurenbehalten() { klassebehalten(gefuelltmitschraffur); }
void texturenbehalten() { klassebehalten(textur); }
// Keeps pictures with any non-zero transparent byte, a wider rule than the one used to select
// them.
void transparenzenbehalten() { klassebehalten(transparenznichtnull); }
void flaechenbehalten() { klassebehalten(flaeche); }
