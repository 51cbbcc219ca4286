/*
 * Gives read and write access to the attributes of drawing entries, such as layers, pens, colours,
 * hatches, textures, transparency and gradients. A call takes the kind from speicher.objekttyp and
 * reaches the record either directly or through a visitor (mitrecord, mitfigur, mitstrichfigur),
 * whose lambda copies the field. Reading goes through recordansehen or Recordzugriff::lesen,
 * writing through recordlesen or the visitors' default access. Results also depend on shared
 * state: global supplies the active layers, the tool and the dialog flags, attributzugriff the
 * painting and colouring switches.
 */
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/raumindex.h"

#include <cstdlib>

#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/recordweiche.h"
#include "platform/zustandsanmeldung.h"

TAttributzugriff attributzugriff;
// Defined after the object it refers to, because namespace-scope objects of one source file are
// initialised from top to bottom.
static const Zustandsanmeldung attributzugriffanmeldung(attributzugriff);

namespace {

// Kinds whose two-colour flag the two-colour setters reach: lines 1 and 12
// (not wall sides), polygons and splines, arcs, Bézier curves.
template <Recordzugriff zugriff = Recordzugriff::aendern, class F>
bool mitzweifarbfigur(int32_t position, F &&f)
{
    switch (speicher.objekttyp[position]) {
    // The access mode only selects how the record is fetched, so one generic lambda form serves
    // the setters and the check in zweifarbigpruefen.
    case 1: case 12: return recordweiche::Aufruf{f}(recordzugreifen<tliniendaten, zugriff>(position));
    default: return mitfigur<zugriff>(position, f);
    }
}

// Wider than the line test in mitzweifarbfigur: kind 11 counts here, so the setters for pen, style
// and colour reach wall sides although the two-colour flag does not.
bool istlinie(uint8_t typ)
{
    return typ == 1 || typ == 11 || typ == 12;
}

bool hilfslinienstil(int16_t stil)
{
    return stil >= 50 && stil <= 69;
}

// Style characters of text format strings: 0..9 as digits, from 10 the
// character of code value + 55. Reading: empty or unknown reads as 0.
QChar stilzeichen(uint8_t wert)
{
    // Example: 7 gives the character 7, 10 gives A (code 65) and 16 gives G (code 71).
    return wert < 10 ? QChar(u'0' + wert) : QChar(static_cast<char16_t>(wert + 55));
}

uint8_t stilwert(QChar zeichen)
{
    const char16_t code = zeichen.unicode();
    if (code >= u'0' && code <= u'9')
        return static_cast<uint8_t>(code - u'0');
    // The inverse of stilzeichen: G (71) gives 16. The mask turns codes below 55 into large
    // values, so a space (32) becomes -23, then 233, fails the upper bound and reads as 0. Digits
    // must be handled before this, since 9 has code 57 and would give 2.
    const int wert = (static_cast<int>(code) - 55) & 0xFF;
    return (wert >= 10 && wert <= 128) ? static_cast<uint8_t>(wert) : 0;
}

} // namespace

// --- Sub-layer, layer, line style, pen ------------------------------------

uint8_t folielesen(int32_t position)
{
    // The default survives when the visitor finds no record. A group end has no record to ask, so
    // the active sub-layer stands in and passes through the same zero check below.
    uint8_t folie = 1;
    if (speicher.objekttyp[position] == 9)
        folie = global.aktivefolie;
    else
        mitrecord<Recordzugriff::lesen>(position, [&](auto &r) { folie = r.folie; });
    return folie == 0 ? 1 : folie;
}

uint8_t planteillesen(int32_t position)
{
    // Same pattern as folielesen: the default covers an empty slot, and the final check covers a
    // stored or active layer of 0.
    uint8_t planteil = 1;
    if (speicher.objekttyp[position] == 9)
        planteil = global.aktiverplanteil;
    else
        mitrecord<Recordzugriff::lesen>(position, [&](auto &r) { planteil = r.planteil; });
    return planteil == 0 ? 1 : planteil;
}

void planteilsetzen(int32_t position, uint8_t planteil)
{
    // The value is stored unchecked; a 0 written here comes back as 1 from planteillesen.
    mitrecord(position, [&](auto &r) { r.planteil = planteil; });
}

void foliesetzen(int32_t position, uint8_t folie)
{
    mitrecord(position, [&](auto &r) { r.folie = folie; });
}

namespace {
int16_t gespeicherterlinienstil(int32_t position)
{
    // Delivers the raw style without any remap. Both readers below start from it, so the dialog
    // remap never gets into the style used for drawing.
    int16_t stil = 1;
    mitstrichfigur<Recordzugriff::lesen>(position, [&](auto &r) { stil = r.linienstil; });
    return stil;
}
} // namespace

int16_t linienstillesen(int32_t position)
{
    // While the dialog remap is on, the result is not the stored number: a stored 75 reads 36.
    return linienstilwert(gespeicherterlinienstil(position));
}

int16_t anzeigelinienstillesen(int32_t position)
{
    // Works on the raw style, so an open information dialog does not change what is drawn.
    return anzeigelinienstil(gespeicherterlinienstil(position));
}

int16_t stiftlesen(int32_t position)
{
    uint8_t stift = 1;
    // Dimensions keep the pen of their dimension line in a field of their own, so they cannot go
    // through the stift lambda below.
    if (speicher.objekttyp[position] == 7) {
        if (auto *mass = recordansehen<tmessdaten>(position))
            stift = mass->masslinienstift;
    } else {
        mitstrichfigur<Recordzugriff::lesen>(position, [&](auto &r) { stift = r.stift; });
    }
    // Example: a stored 150 stays 150, a stored 254 reads 2.
    return stiftwert(stift);
}

void stiftsetzen(int32_t position, int8_t stift)
{
    // Comes before the kind lookup, because the position itself is not checked.
    if (speicher.objektanzahl == 0)
        return;
    const uint8_t typ = speicher.objekttyp[position];
    if (istlinie(typ)) {
        // Tested before recordlesen, so the record of an auxiliary line is not even fetched for
        // writing.
        if (hilfsliniepruefen(position))
            return;
        if (auto *linie = recordlesen<tliniendaten>(position))
            linie->stift = static_cast<uint8_t>(stift);
        return;
    }
    mitfigur(position, [&](auto &r) {
        // A stored byte of 255 is -1 when read as signed, so that figure keeps its pen. The line
        // branch above has no such test.
        if (static_cast<int8_t>(r.stift) >= 0)
            r.stift = static_cast<uint8_t>(stift);
    });
}

void linienstilsetzen(int32_t position, int16_t linienstil)
{
    // The spatial index is told ahead of every early return, so it also hears of calls that end up
    // storing nothing.
    raumindexeintraggeaendert(position);
    const uint8_t typ = speicher.objekttyp[position];
    if (istlinie(typ)) {
        // The auxiliary test looks at the present style, not the new one. A normal line can become
        // auxiliary by receiving 55, but this function then no longer changes it back.
        if (linienstil < 0 || hilfsliniepruefen(position))
            return;
        if (auto *linie = recordlesen<tliniendaten>(position))
            linie->linienstil = linienstil;
        return;
    }
    const bool werkzeugerlaubt = global.funktion == 120 || global.funktion == 140;
    mitfigur(position, [&](auto &r) {
        // The new style is not checked here, so a figure with style 3 accepts -1. From then on it
        // counts as filled, and a later call changes it only under one of the two tools.
        if (r.linienstil >= 1 || werkzeugerlaubt)
            r.linienstil = linienstil;
    });
}

void objektfarbesetzen(int32_t position, uint32_t farbe)
{
    const uint8_t typ = speicher.objekttyp[position];
    if (istlinie(typ)) {
        // The only setter here that consults the switch; pen and line style of auxiliary lines
        // stay locked even while it is on.
        if (hilfsliniepruefen(position) && attributzugriff.hilfslinienfaerbbar == 0)
            return;
        if (auto *linie = recordlesen<tliniendaten>(position))
            linie->farbe = farbe;
        return;
    }
    switch (typ) {
    case 7:
        if (auto *mass = recordlesen<tmessdaten>(position))
            mass->farbe = farbe;
        return;
    case 17: case 18:
        if (auto *text = recordlesen<Tfliestextdaten>(position))
            text->farbe = farbe;
        return;
    default:
        mitfigur(position, [&](auto &r) { r.farbe = farbe; });
    }
}

bool hilfsliniepruefen(int32_t position)
{
    // Goes through linienstillesen and so follows the dialog remap: while that is on, a stored 89
    // reads 50 and counts as auxiliary.
    return hilfslinienstil(linienstillesen(position));
}

// --- Two colours -----------------------------------------------------------

void zweifarbigsetzen(int32_t position, uint8_t zweifarbig, uint32_t zweitfarbe)
{
    // The second colour is written even when the flag is 0.
    mitzweifarbfigur(position, [&](auto &r) {
        r.zweifarbig = zweifarbig;
        r.zweitfarbe = zweitfarbe;
    });
}

void zweifarbigsetzen()
{
    // Positions start at 1, so the last entry is objektanzahl itself. Only the flag changes; the
    // second colours stay as stored.
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
        if (speicher.objektmarkiert[i] == 1)
            mitzweifarbfigur(i, [](auto &r) { r.zweifarbig = global.zweifarbig; });
    }
}

uint8_t zweifarbigpruefen()
{
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
        if (speicher.objektmarkiert[i] != 1)
            continue;
        // Reset for each entry, because the visitor leaves it alone for kinds without the flag and
        // an earlier value must not carry over.
        bool zweifarbig = false;
        mitzweifarbfigur<Recordzugriff::lesen>(i, [&](auto &r) { zweifarbig = r.zweifarbig != 0; });
        if (zweifarbig)
            return 1;
    }
    return 0;
}

// --- Closed-figure attributes ------------------------------------------------

void schraffurnamelesen(int32_t position, QString &name)
{
    // For other kinds name keeps what the caller put in, so it has to be preset by a caller that
    // wants to tell the cases apart.
    mitfigur<Recordzugriff::lesen>(position, [&](auto &r) { name = r.schraffurname; });
}

void schraffurnamesetzen(int32_t position, const QString &name)
{
    const uint8_t typ = speicher.objekttyp[position];
    if (typ != 3 && typ != 5 && typ != 2 && typ != 4)
        return;
    // The record and the hatch list must hold the same spelling, so one cleaned copy serves both.
    QString bereinigt = name;
    schraffurbezeichnungbereinigen(bereinigt);
    // An empty record slot ends here, which keeps a name that no figure received out of the list.
    if (!mitfigur(position, [&](auto &r) { r.schraffurname = bereinigt; }))
        return;
    if (!bereinigt.isEmpty())
        schraffurnameeintragen(bereinigt);
}

void schraffurbezeichnungbereinigen(QString &name)
{
    for (QChar &c : name) {
        const char16_t z = c.unicode();
        if (z == u'/' || z == u'\\' || z == u'?')
            c = QLatin1Char('-');
        else if (z == u'.')
            c = QLatin1Char('_');
        else if (z == u'*')
            c = QLatin1Char('x');
    }
    // Has to follow the loop, which has just turned the dot of the extension into an underscore.
    // Example: A/B.ZSC becomes A-B_ZSC and then A-B.ZSC. The match is case-sensitive, so _zsc
    // stays.
    name.replace(QLatin1String("_ZSC"), QLatin1String(".ZSC"));
}

void schraffurnameeintragen(const QString &name)
{
    // The comparison is exact: names that differ only in case are both listed.
    if (!global.bildschraffurnamen.contains(name))
        global.bildschraffurnamen.append(name);
}

void schraffurwinkellesen(int32_t position, float &winkel)
{
    mitfigur<Recordzugriff::lesen>(position, [&](auto &r) { winkel = r.schraffurwinkel; });
}

void schraffurwinkelsetzen(int32_t position, float winkel)
{
    mitfigur(position, [&](auto &r) { r.schraffurwinkel = winkel; });
}

uint8_t randlesen(int32_t position)
{
    uint8_t rand = 0;
    mitfigur<Recordzugriff::lesen>(position, [&](auto &r) { rand = r.mitrand; });
    return rand;
}

void randsetzen(int32_t position, uint8_t rand)
{
    mitfigur(position, [&](auto &r) { r.mitrand = rand; });
}

uint32_t zweitfarbelesen(int32_t position)
{
    // Black may be stored as 0 too, so the result alone does not tell a missing attribute from a
    // colour of 0.
    uint32_t farbe = 0;
    mitfigur<Recordzugriff::lesen>(position, [&](auto &r) { farbe = r.zweitfarbe; });
    return farbe;
}

void zweitfarbesetzen(int32_t position, uint32_t farbe)
{
    // Leaves the two-colour flag as it is.
    mitfigur(position, [&](auto &r) { r.zweitfarbe = farbe; });
}

void texturwertelesen(int32_t position, uint16_t &nummer, int16_t &drehung, uint8_t &parameter)
{
    mitfigur<Recordzugriff::lesen>(position, [&](auto &r) {
        nummer = r.texturnummer;
        drehung = r.texturdrehung;
        // Only the out-value is replaced; the record keeps its 0.
        parameter = r.texturparameter == 0 ? uint8_t{100} : r.texturparameter;
    });
}

void texturwertesetzen(int32_t position, int32_t nummer, int16_t drehung, uint8_t parameter)
{
    mitfigur(position, [&](auto &r) {
        // A number outside the range, such as -1, leaves the stored texture in place while the
        // rotation is still written, so the rotation can be changed alone.
        if (nummer >= 0 && nummer < 32768)
            r.texturnummer = static_cast<uint16_t>(nummer);
        if (parameter > 0)
            r.texturparameter = parameter;
        r.texturdrehung = drehung;
    });
}

// --- Transparency --------------------------------------------------------------

uint8_t transparenzlesen(int32_t position)
{
    uint8_t wert = 0;
    // The final true extends the visit to gradient polygons (kind 6), which the other mitfigur
    // calls here leave out. The setter has to pass it as well.
    mitfigur<Recordzugriff::lesen>(position, [&](auto &r) { wert = r.transparenz; }, true);
    return wert > 254 ? uint8_t{0} : wert;
}

void transparenzsetzen(int32_t position, uint8_t wert)
{
    mitfigur(position, [&](auto &r) { r.transparenz = wert; }, true);
}

uint8_t transparenzbyteberechnen(int32_t prozent)
{
    if (prozent < 0)
        prozent = 0;
    if (prozent > 100)
        prozent = 100;
    // (25600 - 255 p) / 100, halves to the even neighbour; the numerator is
    // never negative here.
    const int32_t zaehler = 25600 - 255 * prozent;
    // Example: 30 % gives 17950, so 179 with rest 50; 179 is odd and goes up to 180. 10 % gives
    // 23050, so 230 with rest 50, and the even 230 stays.
    int32_t wert = zaehler / 100;
    const int32_t rest = zaehler % 100;
    if (rest > 50 || (rest == 50 && (wert % 2) == 1))
        ++wert;
    // 0 % yields 256, which wraps to 0, the byte for opaque; 100 % yields 1.
    return static_cast<uint8_t>(wert % 256);
}

int32_t transparenzprozentberechnen(uint8_t wert)
{
    // Needed because 0 stands for opaque: the formula below would turn it into 5145 / 51 and show
    // 100.
    if (wert == 0)
        return 0;
    // (256 - t) * 100 / 255 = (256 - t) * 20 / 51 is never an exact half.
    const int32_t zaehler = (256 - wert) * 20;
    // Adding 25, half of 51 rounded down, makes the division round to nearest. Example: 180 gives
    // 1520 + 25 = 1545, divided by 51 is 30.
    return (zaehler + 25) / 51;
}

// --- Gradients -------------------------------------------------------------------

void verlauffarbenlesen(int32_t position, uint32_t &farbe1, uint32_t &farbe2)
{
    switch (speicher.objekttyp[position]) {
    case 6:
        if (auto *polygon = recordansehen<Tpolygondaten>(position)) {
            farbe1 = polygon->farbe;
            farbe2 = polygon->verlaufendfarbe;
        }
        break;
    case 17: case 18:
        if (auto *text = recordansehen<Tfliestextdaten>(position)) {
            farbe1 = text->farbe;
            farbe2 = text->zweitfarbe;
        }
        break;
    default: break;
    }
}

void verlauffarbensetzen(int32_t position, uint32_t farbe1, uint32_t farbe2)
{
    switch (speicher.objekttyp[position]) {
    case 6:
        if (auto *polygon = recordlesen<Tpolygondaten>(position)) {
            polygon->farbe = farbe1;
            polygon->verlaufendfarbe = farbe2;
        }
        break;
    case 17:
        if (auto *text = recordlesen<Tfliestextdaten>(position)) {
            text->farbe = farbe1;
            // With equal colours the text keeps its former second colour, which also serves as its
            // background colour.
            if (farbe2 != farbe1)
                text->zweitfarbe = farbe2;
        }
        break;
    default: break;
    }
}

void verlaufartlesen(int32_t position, uint8_t &art, uint8_t &hls, uint8_t &gegenuhrzeigersinn)
{
    if (speicher.objekttyp[position] != 6)
        return;
    const auto *polygon = recordansehen<Tpolygondaten>(position);
    if (!polygon)
        return;
    const uint8_t wert = polygon->verlaufart;
    // The higher range is tested first, since a byte above 150 is also above 50. Example: 153
    // gives type 3 with both flags, 53 type 3 with hls alone.
    if (wert > 150) {
        art = static_cast<uint8_t>(wert - 150);
        hls = 1;
        gegenuhrzeigersinn = 1;
    } else if (wert > 50) {
        art = static_cast<uint8_t>(wert - 50);
        hls = 1;
        gegenuhrzeigersinn = 0;
    } else {
        art = wert;
        hls = 0;
        gegenuhrzeigersinn = 0;
    }
}

void verlaufartsetzen(int32_t position, uint8_t art, uint8_t hls, uint8_t gegenuhrzeigersinn)
{
    if (speicher.objekttyp[position] != 6 || art > 50)
        return;
    auto *polygon = recordlesen<Tpolygondaten>(position);
    if (!polygon)
        return;
    // Example: type 3 with both flags becomes 3 + 50 + 100 = 153. With the type limited to 50 the
    // sum is at most 200 and fits the byte.
    int wert = art;
    if (hls != 0) {
        wert += 50;
        if (gegenuhrzeigersinn != 0)
            wert += 100;
    }
    polygon->verlaufart = static_cast<uint8_t>(wert);
}

// --- Texts and metafiles ----------------------------------------------------

void texthintergrundsetzen(int32_t position, bool an, uint32_t farbe)
{
    const uint8_t typ = speicher.objekttyp[position];
    if (typ != 17 && typ != 18)
        return;
    auto *text = recordlesen<Tfliestextdaten>(position);
    if (!text)
        return;
    // Format strings are numbered from 1, like the lines they belong to.
    for (int zeile = 1; zeile <= text->zeilenanzahl; ++zeile) {
        QString &format = text->formate[zeile];
        for (qsizetype i = 0; i < format.size(); ++i) {
            uint8_t wert = stilwert(format[i]);
            // Only bit 16 changes, the other style bits survive: the character 1 becomes 17,
            // written H, and clearing turns H back into 1.
            wert = an ? static_cast<uint8_t>(wert | 16) : static_cast<uint8_t>(wert & ~16);
            format[i] = stilzeichen(wert);
        }
    }
    // The colour is stored when the background is switched off, too.
    text->zweitfarbe = farbe;
}

void metafilelesen(int32_t position, double &x1, double &y1, double &x2, double &y2, double &x3,
                   double &y3, QByteArray &metafile)
{
    if (speicher.objekttyp[position] != 38)
        return;
    const auto *meta = recordansehen<tmetafiledaten>(position);
    if (!meta)
        return;
    // Reached only with a record in hand, so the corners and the stream are either all set or all
    // left alone.
    x1 = meta->x1, y1 = meta->y1, x2 = meta->x2, y2 = meta->y2, x3 = meta->x3, y3 = meta->y3;
    metafile = meta->metafilestrom;
}
