/*
 * Writes dimension settings into records and loads records back into the shared display state. New
 * dimensions take their values from massvorgaben and the typed text in bemassung;
 * bemassungberechnen goes the other way, filling massstatus and bemassung, and lets
 * architektenwertbilden form the text when the decimals setting is 4. Access runs through two
 * helpers: messrecordansehen for reading, messrecord for changing. As the loaded state is global,
 * each load replaces the one before, and callers have to use it before loading the next dimension.
 */
#include "kernel/bemassung/bemassung.h"

#include <algorithm>
#include <cmath>

#include "kernel/bemassung/masse.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leihgabe.h"
#include "platform/meldung.h"
#include "platform/runden.h"
#include "platform/zahlen.h"
#include "platform/zustandsanmeldung.h"

TMassvorgaben massvorgaben;
static const Zustandsanmeldung massvorgabenanmeldung(massvorgaben);
// Holds the style of the dimension loaded last; its toleranzoben may carry the raised 5 instead of
// the stored tolerance.
TMassstatus massstatus;
static const Zustandsanmeldung massstatusanmeldung(massstatus);
TBemassung bemassung;
static const Zustandsanmeldung bemassunganmeldung(bemassung);
TMassdialog massdialog;
static const Zustandsanmeldung massdialoganmeldung(massdialog);
// Carries the style between massstilkopieren and massstileinfuegen. Only the fields listed in
// massstilfelderkopieren are filled.
tmessdaten massstilpuffer;
static const Zustandsanmeldung massstilpufferanmeldung(massstilpuffer);

namespace {

constexpr uint8_t bemassungsart = 7;

// The record of a dimension entry, to be read; nullptr for any other entry, a
// position outside the drawing order or a missing record.
const tmessdaten *messrecordansehen(int32_t position)
{
    const TObjektspeicher &s = speicher;
    // The range is tested first because the position indexes objekttyp in the same condition.
    if (position < 1 || position > s.eintraggesamt || s.objekttyp[position] != bemassungsart)
        return nullptr;
    const int32_t slot = s.objektindex[position];
    // Slots count from 1; 0 or a slot beyond the table means no record. A slot within range can
    // still be empty and then gives nullptr as well.
    if (slot < 1 || slot > s.messkapazitaet)
        return nullptr;
    return s.messliste[slot].get();
}

// The same record to be changed: the store takes a new change stamp.
tmessdaten *messrecord(int32_t position)
{
    // The change is reported before the lookup, so the stamp moves even when no record is found.
    // Code that only reads should use messrecordansehen.
    speicheraenderungmelden();
    return const_cast<tmessdaten *>(messrecordansehen(position));
}

// These two types differ from the rest in several places: their value is counted from
// bezugsgroesse, their text carries a sign, and they may be created with points 1 and 2 equal.
bool hoehenkote(uint8_t typ) { return typ == 12 || typ == 13; }

// Pen settings outside the pen list are repaired to pen 3 in the settings.
void stiftreparieren(int8_t &stift)
{
    // Works on the setting by reference, so a pen of 30 becomes 3 for the later dimensions too.
    // Valid are 0 to 24.
    if (stift < 0 || stift > 24)
        stift = 3;
}

// Every selected dimension entry in drawing order.
template <class F> void ausgewaehltebemassungen(F &&f)
{
    // Entries count as selected only with the byte exactly 1. Going through messrecord reports a
    // change for each dimension visited, even if the callback alters nothing.
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
        if (speicher.objekttyp[i] != bemassungsart || speicher.objektmarkiert[i] != 1)
            continue;
        if (tmessdaten *m = messrecord(i))
            f(*m);
    }
}

// The fields the pipette carries, copied from one record into another.
void massstilfelderkopieren(tmessdaten &ziel, const tmessdaten &quelle)
{
    // Points, type, value text and text position are not in this list, so the target goes on
    // measuring what it measured before.
    ziel.toleranzoben = quelle.toleranzoben;
    ziel.toleranzunten = quelle.toleranzunten;
    ziel.schriftart = quelle.schriftart;
    ziel.begrenzungsart = quelle.begrenzungsart;
    ziel.textlage = quelle.textlage;
    ziel.nachkommastellen = quelle.nachkommastellen;
    ziel.masslinienstift = quelle.masslinienstift;
    ziel.hilfslinienstift = quelle.hilfslinienstift;
    ziel.begrenzungsstift = quelle.begrenzungsstift;
    ziel.texthoehe = quelle.texthoehe;
    ziel.toleranzhoehe = quelle.toleranzhoehe;
    ziel.begrenzungsgroesse = quelle.begrenzungsgroesse;
    ziel.masslinienueberstand = quelle.masslinienueberstand;
    ziel.hilfslinienueberstand = quelle.hilfslinienueberstand;
    ziel.hilfslinienlaenge = quelle.hilfslinienlaenge;
    ziel.begrenzunggefuellt = quelle.begrenzunggefuellt;
    ziel.zeichenr = quelle.zeichenr;
    ziel.zeichend = quelle.zeichend;
    ziel.zeichenm = quelle.zeichenm;
    ziel.zeichendurchmesser = quelle.zeichendurchmesser;
    ziel.einheitanzeigen = quelle.einheitanzeigen;
    ziel.gradzeichen = quelle.gradzeichen;
    ziel.zeichenplusminus = quelle.zeichenplusminus;
    ziel.toleranznichthochstellen = quelle.toleranznichthochstellen;
    ziel.zeichentilde = quelle.zeichentilde;
    ziel.dezimalenglisch = quelle.dezimalenglisch;
    ziel.platzmangelrechts = quelle.platzmangelrechts;
}

// A stored value text as a number; false when it is none.
bool zahlaustext(const QString &text, double &wert)
{
    // A text that parses to infinity or to no number at all counts as unreadable, too. After a
    // false result wert must not be used.
    try {
        wert = dezimaltextlesen(text);
    } catch (const Konvertierungsfehler &) {
        return false;
    }
    return std::isfinite(wert);
}

double strecke(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

// Held within +-1e6 (the rounding helper's bound), so that no length rounds
// outside the integers.
double aufmillimeter(double v) { return double(pixelrunden(v * 1000.0)) / 1000.0; }

// Whole and fractional part of |c| for the negative architectural value: the
// fraction to two decimals, so that float noise below a whole centimetre does
// not count as a fraction.
void negativzerlegen(double c, double &ganz, double &f)
{
    // For -125.6 this gives 125 and 0.6.
    const double betrag = std::fabs(c);
    ganz = std::trunc(betrag);
    f = double(runden(100.0 * (betrag - ganz))) / 100.0;
    // Rounding the fraction can reach a full centimetre: 125.998 gives 1.00, which is carried so
    // that the result is 126 and 0.
    if (f >= 1.0) {
        ganz += 1.0;
        f = 0.0;
    }
}

// Appends the missing decimals so that the text shows two.
void zweistellig(QString &text)
{
    // Formatting a known number shows which decimal separator zahlzutext uses at the moment.
    const QString probe = zahlzutext(9.9);
    const QChar trenner = probe.contains(QLatin1Char('.')) ? QLatin1Char('.') : QLatin1Char(',');
    // With a comma as separator, 3 becomes 3,00 and 3,5 becomes 3,50.
    const qsizetype stelle = text.indexOf(trenner);
    if (stelle < 0) {
        text += trenner;
        text += QStringLiteral("00");
    } else if (text.size() - stelle - 1 < 2) {
        text += QLatin1Char('0');
    }
}

// The architectural value text of the loaded dimension: metres with two
// decimals, or centimetres below one metre, and the raised "5" of a half
// centimetre in massstatus.toleranzoben.
void architektenwertbilden(uint8_t typ, const tmessdaten &m)
{
    TMassstatus &s = massstatus;
    // The raised 5 is drawn in the tolerance's place, at three quarters of the text height: 4
    // gives 3.
    s.toleranzhoehe = s.texthoehe / 4 * 3;

    // At this point the text is the stored value at drawing scale, since bemassungberechnen leaves
    // it unconverted for this setting. A typed value takes precedence over the geometry.
    const bool getippt = !bemassung.masszahltext.isEmpty();
    double v = 0;
    if (getippt) {
        double d = 0;
        if (!zahlaustext(bemassung.masszahltext, d))
            return; // an unreadable stored text is shown as it is
        // Millimetres on the drawing to metres: 25 at scale 100 gives 2.5. The cap at one million
        // keeps the rounding within its bound.
        v = aufmillimeter(std::min(d * global.massstab * 0.001, 1000000.0));
    } else if (typ == 11) {
        Punkt s;
        // The arc's centre is where the lines through points 1-2 and 3-4 meet.
        schnittpunktberechnen({m.x1, m.y1}, {m.x2, m.y2}, {m.x3, m.y3}, {m.x4, m.y4}, s);
        const double sx = s.x, sy = s.y;
        float a1 = 0, a2 = 0;
        richtungswinkelberechnen(sx, sy, m.x1, m.y1, a1);
        richtungswinkelberechnen(sx, sy, m.x3, m.y3, a2);
        double w1 = a1, w2 = a2;
        // An arc that passes through direction 0 has the smaller end angle: 350 to 20 becomes 350
        // to 380, a sweep of 30.
        if (w2 < w1)
            w2 += 360;
        const double r = strecke(sx, sy, m.x1, m.y1);
        // Sweep over 360 times the circumference, then to metres at the layer's scale. The radius
        // is measured to point 1.
        v = aufmillimeter((w2 - w1) * 2 * M_PI * r / 360 * 0.001 * global.massstab);
    } else if (typ <= 6) {
        const double d12 = strecke(m.x1, m.y1, m.x2, m.y2);
        const double d34 = strecke(m.x3, m.y3, m.x4, m.y4);
        // Takes the shorter of the two distances, and the one between points 3 and 4 when they
        // differ by less than about a thousandth: 50 and 100 give 50, 100 and 100 give the second.
        v = 0.999 * d34 > d12 ? d12 : d34;
        v = aufmillimeter(v * global.massstab * 0.001);
    } else {
        v = aufmillimeter(strecke(m.x1, m.y1, m.x2, m.y2) * global.massstab * 0.001);
    }

    QString text;
    QString hochzahl;
    // Types 12 and 13 stay in metres even below 1, so that their texts all read alike.
    if (std::fabs(v) >= 1 || hoehenkote(typ)) {
        // Turns a distance into a height counted from bezugsgroesse: a reference of 2000 and a
        // distance of 0.5 give 1.5 for a lower point and 2.5 for a higher one. A typed value with
        // kotenbezug 1 is used as it stands.
        if (hoehenkote(typ) && !(getippt && m.kotenbezug == 1)) {
            // y grows downward: a point below the reference lies lower.
            v = m.y2 > m.y1 ? 0.001 * m.bezugsgroesse - v : 0.001 * m.bezugsgroesse + v;
        }
        const double c = 100 * v;
        double wert = 0;
        double f = 0;
        if (c >= 0) {
            // Splits centimetres into whole and rest: 1.256 is 125.6, so the text reads 1.25 and
            // the rest 0.6 gives the raised 5. With 1.258 the rest is 0.8 and the text goes up to
            // 1.26; with 1.252 the rest is dropped.
            const double ganz = std::trunc(c);
            f = c - ganz;
            wert = double(runden(10 * ganz)) / 1000;
            if (f >= 0.75 && f < 1)
                wert += 0.01;
            text = zahlzutext(wert);
        } else {
            // Below zero the whole centimetres and the fraction belong to |c|,
            // so that -1.256 reads -1.25 with the raised 5 and -1.258 -1.26.
            double ganz = 0;
            negativzerlegen(c, ganz, f);
            wert = ganz / 100;
            if (f >= 0.75 && f < 1)
                wert += 0.01;
            text = QLatin1Char('-') + zahlzutext(wert);
        }
        // Quarters decide: from 0.25 up to below 0.75 the rest is shown as a half centimetre. The
        // rounding up above begins at 0.75, so the two never apply together.
        if (f >= 0.25 && f < 0.75)
            hochzahl = QStringLiteral("5");
        // Must come before the plus sign is added, while the text is still the bare number form.
        zweistellig(text);
    } else {
        // Below one metre: whole centimetres without a unit.
        const double c = 100 * std::fabs(v);
        // A length of 0.365 gives 36 with the raised 5, one of 0.368 gives 37.
        const double ganz = std::trunc(c);
        const double f = c - ganz;
        double wert = ganz;
        if (f >= 0.75 && f < 1)
            wert += 1;
        if (f >= 0.25 && f < 0.75)
            hochzahl = QStringLiteral("5");
        text = zahlzutext(wert);
        // The sign was dropped for the split and is put back here; a text of 0 gets none.
        if (v < 0 && wert != 0)
            text.prepend(QLatin1Char('-'));
    }
    // Zero counts as positive here and gets the plus sign. A negative value has its minus sign
    // already.
    if (hoehenkote(typ) && v >= 0)
        text.prepend(QLatin1Char('+'));
    bemassung.masszahltext = text;
    // Replaces the tolerance loaded from the record, also with an empty text when there is no half
    // centimetre.
    s.toleranzoben = hochzahl;
}

} // namespace

// --- Loading ---------------------------------------------------------------

void bemassungberechnen(int32_t position, int32_t ursprungx, int32_t ursprungy, double &x1, double &y1,
                        double &x2, double &y2, double &x3, double &y3, double &x4, double &y4,
                        uint8_t &masstyp)
{
    // Without a dimension at the position the output arguments and the shared state stay as they
    // were, so the caller should set them beforehand.
    const tmessdaten *gefunden = messrecordansehen(position);
    if (!gefunden)
        return;
    const tmessdaten &m = *gefunden;
    TMassstatus &s = massstatus;
    TBemassung &b = bemassung;

    // The dimension's layer gives the scale; the caller's view of edited
    // values comes back.
    const Leihgabe editiert(global.editiertebemassunganzeigen);
    // While the loan lasts, global.massstab is the layer's scale; the conversion below and
    // architektenwertbilden both read it from there.
    const Leihgabe massstab(global.massstab, massstabvonplanteil(m.planteil));

    x1 = m.x1, y1 = m.y1, x2 = m.x2, y2 = m.y2, x3 = m.x3, y3 = m.y3, x4 = m.x4, y4 = m.y4;
    masstyp = m.masstyp;
    b.zusatzwertvorgabe = 0;

    s.textx = m.textx;
    s.texty = m.texty;
    // The automatic position (0, 0) must not be shifted, or it would turn into a real one. Other
    // positions are made relative to the given origin.
    if (s.textx != 0 || s.texty != 0) {
        s.textx -= ursprungx;
        s.texty -= ursprungy;
    }

    s.darstellungsart = m.darstellungsart;
    // Has to precede the clearing of the text below, which would drop the fixed value of such a
    // dimension.
    if (m.masstyp == 2 && m.darstellungsart == 1)
        global.editiertebemassunganzeigen = 1;

    b.masszahltext = m.masszahl;
    b.masszahlroh = m.masszahl;
    // Without raw loading or the view of edited values the typed text is dropped and the measured
    // length is shown. The flag after it is set from what is left.
    if (b.massrohladen == 0 && global.editiertebemassunganzeigen == 0)
        b.masszahltext.clear();
    b.masszahlvorhanden = b.masszahltext.isEmpty() ? 0 : 1;

    s.toleranzoben = m.toleranzoben;
    s.toleranzunten = m.toleranzunten;
    s.begrenzungsart = m.begrenzungsart;
    s.textlage = m.textlage;
    s.schriftart = m.schriftart;
    s.texthoehe = m.texthoehe;
    s.toleranzhoehe = m.toleranzhoehe;
    // With the layer's unit active, the decimals already in massstatus stay; the unit display
    // further down is treated the same way.
    if (b.planteileinheitaktiv == 0)
        s.nachkommastellen = m.nachkommastellen;
    s.begrenzungsgroesse = m.begrenzungsgroesse;
    s.begrenzungsstift = m.begrenzungsstift;
    s.masslinienstift = m.masslinienstift;
    s.hilfslinienstift = m.hilfslinienstift;
    // Read as a signed byte, so 0 and stored values from 128 on fall back to style 1.
    s.linienstil = int8_t(m.linienstil) < 1 ? 1 : m.linienstil;
    s.masslinienueberstand = m.masslinienueberstand;
    s.hilfslinienueberstand = m.hilfslinienueberstand;
    s.hilfslinienlaenge = m.hilfslinienlaenge;
    s.begrenzunggefuellt = m.begrenzunggefuellt;
    s.zeichenr = m.zeichenr;
    s.zeichend = m.zeichend;
    s.zeichenm = m.zeichenm;
    s.zeichendurchmesser = m.zeichendurchmesser;
    if (b.planteileinheitaktiv == 0)
        s.einheitanzeigen = m.einheitanzeigen;
    s.gradzeichen = m.gradzeichen;
    s.zeichenplusminus = m.zeichenplusminus;
    s.toleranznichthochstellen = m.toleranznichthochstellen;
    s.zeichentilde = m.zeichentilde;
    s.dezimalenglisch = m.dezimalenglisch;
    s.platzmangelrechts = m.platzmangelrechts;
    s.keinenullen = m.keinenullen;
    s.masslinieausblenden = m.masslinieausblenden;
    s.textstil = m.textstil;
    s.vortext = m.vortext;
    s.nachtext = m.nachtext;
    s.bezugsgroesse = m.bezugsgroesse;
    s.kotengroesse = m.kotengroesse;

    if (!b.masszahltext.isEmpty()) {
        double d = 0;
        // Reads the stored text and not the display copy, so repeated loads do not pile up
        // conversions.
        if (zahlaustext(m.masszahl, d)) {
            // Rounded to four decimals; a value too large for the integers
            // (only a damaged file holds one) is shown unrounded.
            const double roh = d * global.einheitenfaktor * global.massstab * 10000;
            const double anzeige = std::fabs(roh) < 1.0e15 ? double(runden(roh)) / 10000 : roh / 10000;
            b.masszahlanzeige = zahlzutext(anzeige);
            // With setting 4 the text stays unconverted, because architektenwertbilden applies the
            // scale itself and would otherwise do so a second time. Raw loading skips that step
            // and therefore takes the converted value here.
            if (s.nachkommastellen != 4 || b.massrohladen == 1)
                b.masszahltext = b.masszahlanzeige;
        } else {
            // A stored text that is no number (a damaged file) is shown as it is.
            b.masszahlanzeige = m.masszahl;
        }
    } else {
        b.masszahlanzeige.clear();
    }
    b.masszahleditiert = !b.masszahltext.isEmpty() && global.editiertebemassunganzeigen == 1 ? 1 : 0;

    // Types 10 and 14 have no architectural form; setting 4 becomes two decimals, which also keeps
    // them out of the call below.
    if ((m.masstyp == 10 || m.masstyp == 14) && s.nachkommastellen == 4)
        s.nachkommastellen = 2;
    // Comes last because it reads the text height and the typed text loaded above and overwrites
    // the text and the upper tolerance.
    if (s.nachkommastellen == 4 && b.massrohladen == 0)
        architektenwertbilden(m.masstyp, m);
}

// --- Creation --------------------------------------------------------------

void bemassungerzeugen(uint8_t typ, uint32_t farbe, double x1, double y1, double x2, double y2, double x3,
                       double y3, double x4, double y4, double tx, double ty)
{
    // A dimension without length is not created. Types 12 and 13 may have points 1 and 2 in one
    // place, provided that point 4 lies at another x.
    if (x1 == x2 && y1 == y2 && !(hoehenkote(typ) && x4 != x1))
        return;
    // The entry exists from here on, so everything below has to fill it completely; with nullptr
    // no setting has been touched yet.
    tmessdaten *neu = neuereintrag<tmessdaten>(bemassungsart, false, false);
    if (!neu)
        return;
    tmessdaten &m = *neu;
    TMassvorgaben &v = massvorgaben;
    TBemassung &b = bemassung;
    const double zoom = global.zoomfaktor;
    const double ox = speicher.ursprungx;
    const double oy = speicher.ursprungy;

    // Window coordinates become drawing units: with origin 100 and zoom 0.5 an x of 40 gives 120.
    m.x1 = ox + x1 * zoom;
    m.y1 = oy + y1 * zoom;
    m.x2 = ox + x2 * zoom;
    m.y2 = oy + y2 * zoom;
    m.x3 = ox + x3 * zoom;
    m.y3 = oy + y3 * zoom;
    if (typ == 10) {
        // The angle symbol's size, not a point.
        m.x4 = x4 * zoom;
        m.y4 = y4 * zoom;
    } else {
        m.x4 = ox + x4 * zoom;
        m.y4 = oy + y4 * zoom;
    }
    m.farbe = farbe;
    m.masstyp = typ;
    // Types 10 and 11 take the additional value as it is, the others as a window length. It is
    // used once and then cleared, so the next dimension does not inherit it.
    m.zusatzwert = typ == 10 || typ == 11 ? b.zusatzwertvorgabe : b.zusatzwertvorgabe * zoom;
    b.zusatzwertvorgabe = 0;
    // One zero coordinate is enough to make the position automatic; both are then stored as 0, the
    // form other code tests for.
    if (tx == 0 || ty == 0) {
        m.textx = 0;
        m.texty = 0;
    } else {
        m.textx = ox + tx * zoom;
        m.texty = oy + ty * zoom;
    }
    m.folie = global.aktivefolie;
    m.planteil = global.aktiverplanteil;

    m.masszahl = b.masszahltext;
    m.toleranzoben = v.toleranzoben;
    m.toleranzunten = v.toleranzunten;
    m.begrenzungsart = v.masslinienende;
    m.textlage = v.masstextlage;

    // The repair has to come before the casts to an unsigned byte, where a pen of -1 would turn
    // into 255.
    stiftreparieren(v.begrenzungsstift);
    stiftreparieren(v.masslinienstift);
    stiftreparieren(v.hilfslinienstift);
    m.masslinienstift = uint8_t(v.masslinienstift);
    m.hilfslinienstift = uint8_t(v.hilfslinienstift);
    m.linienstil = uint8_t(v.masslinienstil);
    m.schriftart = v.massschriftart;
    m.texthoehe = v.bemassungtexthoehe;
    m.toleranzhoehe = v.bemassungtoleranzhoehe;
    m.nachkommastellen = v.massnachkommastellen;
    m.begrenzungsgroesse = v.begrenzungsgroesse;
    m.begrenzungsstift = uint8_t(v.begrenzungsstift);
    m.masslinienueberstand = v.masslinienueberstand;
    m.hilfslinienueberstand = v.hilfslinienueberstand;
    m.begrenzunggefuellt = v.massbegrenzunggefuellt;
    m.zeichenr = v.massradiuszeichen;
    m.zeichend = v.massdurchmesserzeichen;
    m.zeichenm = v.massmzeichen;
    m.zeichendurchmesser = v.massdurchmessersymbol;
    m.einheitanzeigen = v.masseinheitanzeigen;
    m.gradzeichen = v.massgradzeichen;
    m.zeichenplusminus = v.massplusminuszeichen;
    m.toleranznichthochstellen = v.masstoleranznichthoch;
    m.zeichentilde = v.masstildezeichen;
    m.dezimalenglisch = v.massdezimalenglisch;
    m.platzmangelrechts = v.platzmangelrechts;
    m.keinenullen = v.masskeinenullen;
    m.masslinieausblenden = v.masslinieausblenden;
    m.textstil = v.masstextstil;

    m.kotenbezug = 0;
    // The field has two meanings: for types from 12 on it is the chosen form of display, below
    // that it tells whether the value was fixed at creation.
    if (typ >= 12)
        m.darstellungsart = v.masskotendarstellung;
    else
        m.darstellungsart = b.massfestwert == 1 ? 1 : 0;
    m.vortext.clear();
    m.nachtext.clear();

    // With spacing 8 and a base length of 5, counts of 0, 1 and 2 give 5, 13 and 21. The count
    // advances only here, after the record was made, so a refused dimension leaves no gap.
    if (global.funktion == 312) {
        // Each further dimension of a multiple dimension lies one spacing further out.
        m.hilfslinienlaenge = float(b.mehrfachzaehler * v.masslinienabstand + double(v.hilfslinienlaenge));
        ++b.mehrfachzaehler;
    } else {
        m.hilfslinienlaenge = v.hilfslinienlaenge;
    }
    // Other types get zeros, so a reference left over in the settings does not reach their
    // records.
    if (hoehenkote(typ)) {
        m.bezugsgroesse = v.bezugsgroesse;
        m.kotengroesse = v.kotengroesse;
    } else {
        m.bezugsgroesse = 0;
        m.kotengroesse = 0;
    }
    m.hintergrundfarbe = 0;
    b.zusatzwertvorgabe = 0;
    speicher.geaendert = 1;
}

// --- Geometry --------------------------------------------------------------

bool bogenlaengenbogen(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                       Punkt &mitte, float &start, float &ende)
{
    const bool getroffen = schnittpunktberechnen({x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}, mitte);
    // Parallel lines have no intersection; the midpoint of points 1 and 3 then serves as centre,
    // (5, 0) for (0, 0) and (10, 0). The result tells the caller which case it was.
    if (!getroffen)
        mitte = {(x1 + x3) / 2, (y1 + y3) / 2};
    // Start and end are the directions from the centre to points 1 and 3, in that order.
    richtungswinkelberechnen(mitte.x, mitte.y, x1, y1, start);
    richtungswinkelberechnen(mitte.x, mitte.y, x3, y3, ende);
    return getroffen;
}

// --- Accessors -------------------------------------------------------------

uint8_t bemassungstyplesen(int32_t position)
{
    // The result 0 also stands for a position that holds no dimension.
    const tmessdaten *m = messrecordansehen(position);
    return m ? m->masstyp : 0;
}

// Takes drawing units and adds neither origin nor zoom, unlike bemassungerzeugen. For type 10 the
// fourth pair is the symbol's size.
void bemassungpunktesetzen(int32_t position, double x1, double y1, double x2, double y2, double x3, double y3,
                           double x4, double y4)
{
    if (tmessdaten *m = messrecord(position)) {
        m->x1 = x1, m->y1 = y1, m->x2 = x2, m->y2 = y2;
        m->x3 = x3, m->y3 = y3, m->x4 = x4, m->y4 = y4;
    }
}

// Passing (0, 0) sets the text back to its automatic place.
void masstextpositionsetzen(int32_t position, double x, double y)
{
    if (tmessdaten *m = messrecord(position)) {
        m->textx = x;
        m->texty = y;
    }
}

void masszusatzsetzen(int32_t position, const QString &vortext, const QString &nachtext, uint8_t vortextflag,
                      uint8_t nachtextflag)
{
    if (tmessdaten *m = messrecord(position)) {
        // A flag other than 1 empties the stored text, whatever text was passed along.
        m->vortext = vortextflag == 1 ? vortext : QString();
        m->nachtext = nachtextflag == 1 ? nachtext : QString();
    }
}

void masshintergrundsetzen(int32_t position, uint32_t farbe)
{
    if (tmessdaten *m = messrecord(position))
        m->hintergrundfarbe = farbe;
}

// Without a dimension farbe is not written, so the caller has to give it a start value.
void masshintergrundlesen(int32_t position, uint32_t &farbe)
{
    if (const tmessdaten *m = messrecordansehen(position))
        farbe = m->hintergrundfarbe;
}

void kotenbezugsetzen(int32_t position, uint8_t wert)
{
    if (tmessdaten *m = messrecord(position))
        m->kotenbezug = wert;
}

// Leaves wert as it was when the position holds no dimension.
void kotenbezuglesen(int32_t position, uint8_t &wert)
{
    if (const tmessdaten *m = messrecordansehen(position))
        wert = m->kotenbezug;
}

void ausblendungsetzen(int32_t position, uint8_t wert)
{
    if (tmessdaten *m = messrecord(position))
        m->masslinieausblenden = wert;
}

void masstextstilsetzen(int32_t position, uint8_t wert)
{
    if (tmessdaten *m = messrecord(position))
        m->textstil = wert;
}

void bezugsgroessesetzen(int32_t position, double wert)
{
    if (tmessdaten *m = messrecord(position))
        m->bezugsgroesse = wert;
}

void kotengroessesetzen(int32_t position, double wert)
{
    if (tmessdaten *m = messrecord(position))
        m->kotengroesse = wert;
}

bool masszahlsetzen(int32_t position)
{
    tmessdaten *m = messrecord(position);
    if (!m)
        return false;

    // The typed value is read before anything is stored: a text that is no
    // number leaves the whole record as it was.
    const QString &eingabe = bemassung.masszahlanzeige;
    QString masszahl;
    // An empty input or a plain 0 removes the typed value, and the dimension goes back to its
    // measured length.
    if (!eingabe.isEmpty() && eingabe != QStringLiteral("0")) {
        double wert = 0;
        const bool gelesen = zahlaustext(eingabe, wert);
        // Typed in the user's unit at the scale of the dimension's layer.
        wert = wert / global.einheitenfaktor / massstabvonplanteil(m->planteil);
        // The second test also catches a unit factor or scale of zero, which makes the division
        // infinite. A typed 250 with unit factor 1 and scale 100 is stored as 2.5, the reverse of
        // the conversion in bemassungberechnen.
        if (!gelesen || !std::isfinite(wert)) {
            meldungzeigen(QStringLiteral("Die eingegebene Maßzahl ist keine gültige Zahl."), Meldungsart::Fehler);
            return false;
        }
        masszahl = zahlzutext(wert);
    }
    // Text position and tolerances come from the dialog state and the settings, so both must be
    // filled before the call, even when only the value changed.
    m->textx = massdialog.textx;
    m->texty = massdialog.texty;
    m->masszahl = masszahl;
    m->toleranzoben = massvorgaben.toleranzoben;
    m->toleranzunten = massvorgaben.toleranzunten;
    return true;
}

// --- Selection walks -------------------------------------------------------

void bezugsgroessezuweisen()
{
    // Selected dimensions of other types keep the 0 they were created with.
    ausgewaehltebemassungen([](tmessdaten &m) {
        if (hoehenkote(m.masstyp))
            m.bezugsgroesse = massvorgaben.bezugsgroesse;
    });
}

void kotengroessezuweisen()
{
    ausgewaehltebemassungen([](tmessdaten &m) {
        if (hoehenkote(m.masstyp))
            m.kotengroesse = massvorgaben.kotengroesse;
    });
}

void masstextstilzuweisen(uint8_t fett, uint8_t kursiv, uint8_t unterstrichen, uint8_t hintergrund)
{
    // The arguments say which style bits to take over, not whether they are on; the values come
    // from the settings.
    uint8_t maske = 0;
    if (fett == 1)
        maske |= 1;
    if (kursiv == 1)
        maske |= 2;
    if (unterstrichen == 1)
        maske |= 4;
    if (hintergrund == 1)
        maske |= 16;
    const uint8_t vorgabe = massvorgaben.masstextstil;
    ausgewaehltebemassungen([&](tmessdaten &m) {
        // With bold and underline chosen the mask is 5. A style of 2 and a setting of 1 give 3:
        // bold is set, underline cleared, and the italic bit stays.
        m.textstil = uint8_t((m.textstil & ~maske) | (vorgabe & maske));
        if (hintergrund == 1)
            m.hintergrundfarbe = massdialog.hintergrundfarbe;
    });
}

void bemassungstilzuweisen(uint8_t textlagegewaehlt, uint8_t nachkommagewaehlt, uint8_t begrenzunggewaehlt)
{
    const TMassvorgaben &v = massvorgaben;
    const TMassdialogbestimmt &d = massdialog.bestimmt;
    ausgewaehltebemassungen([&](tmessdaten &m) {
        if (textlagegewaehlt == 1) {
            // Text positions from 2 on are protected in a selection and are replaced only while
            // the info dialog mode or the frame is active.
            if (m.textlage < 2 || global.infodialogmodus != 0 || global.rahmensichtbar != 0)
                m.textlage = v.masstextlage;
            // Unless the text is placed by hand, a new text position also returns the text to its
            // automatic place.
            if (v.masstextmanuell != 1) {
                m.textx = 0;
                m.texty = 0;
            }
        }
        if (nachkommagewaehlt == 1)
            m.nachkommastellen = v.massnachkommastellen;
        if (begrenzunggewaehlt == 1)
            m.begrenzungsart = v.masslinienende;

        // From here each field is written only when its flag in bestimmt is set, so fields left
        // open in the dialog keep their differing values across the selection.
        if (d.begrenzunggefuellt)
            m.begrenzunggefuellt = v.massbegrenzunggefuellt;
        if (d.zeichenr)
            m.zeichenr = v.massradiuszeichen;
        if (d.zeichend)
            m.zeichend = v.massdurchmesserzeichen;
        if (d.zeichenm)
            m.zeichenm = v.massmzeichen;
        if (d.zeichendurchmesser)
            m.zeichendurchmesser = v.massdurchmessersymbol;
        if (d.einheitanzeigen)
            m.einheitanzeigen = v.masseinheitanzeigen;
        if (d.gradzeichen)
            m.gradzeichen = v.massgradzeichen;
        if (d.zeichenplusminus)
            m.zeichenplusminus = v.massplusminuszeichen;
        if (d.toleranznichthochstellen)
            m.toleranznichthochstellen = v.masstoleranznichthoch;
        if (d.zeichentilde)
            m.zeichentilde = v.masstildezeichen;
        if (d.dezimalenglisch)
            m.dezimalenglisch = v.massdezimalenglisch;
        if (d.keinenullen)
            m.keinenullen = v.masskeinenullen;
        // On other types the byte says whether the creating tool fixed the value.
        if (d.darstellungsart && hoehenkote(m.masstyp))
            m.darstellungsart = v.masskotendarstellung;
        if (d.masslinienstift)
            m.masslinienstift = uint8_t(v.masslinienstift);
        if (d.hilfslinienstift)
            m.hilfslinienstift = uint8_t(v.hilfslinienstift);
        if (d.begrenzungsstift)
            m.begrenzungsstift = uint8_t(v.begrenzungsstift);
        if (d.linienstil)
            m.linienstil = uint8_t(v.masslinienstil);
        if (d.schriftart)
            m.schriftart = v.massschriftart;
        if (d.masslinienueberstand)
            m.masslinienueberstand = v.masslinienueberstand;
        if (d.hilfslinienlaenge)
            m.hilfslinienlaenge = v.hilfslinienlaenge;
        if (d.hilfslinienueberstand)
            m.hilfslinienueberstand = v.hilfslinienueberstand;
        if (d.begrenzungsgroesse)
            m.begrenzungsgroesse = v.begrenzungsgroesse;
        if (d.texthoehe)
            m.texthoehe = v.bemassungtexthoehe;
        if (d.toleranzhoehe)
            m.toleranzhoehe = v.bemassungtoleranzhoehe;
        // In type 10 x4 holds the symbol's size; in another type the same assignment would move a
        // point.
        if (d.winkelsymbolgroesse && m.masstyp == 10)
            m.x4 = v.winkelsymbolgroesse;
        if (d.toleranzoben)
            m.toleranzoben = v.toleranzoben;
        if (d.toleranzunten)
            m.toleranzunten = v.toleranzunten;
        // Has no flag of its own and is written to each selected dimension.
        m.platzmangelrechts = v.platzmangelrechts;
    });
}

void masszusatztextzuweisen()
{
    const TMassvorgaben &v = massvorgaben;
    const TMassdialogbestimmt &d = massdialog.bestimmt;
    ausgewaehltebemassungen([&](tmessdaten &m) {
        // Two flags work together: the one in bestimmt decides whether the text is touched, the
        // one in the settings whether it is filled or emptied.
        if (d.vortextflag)
            m.vortext = v.vortextflag == 1 ? v.vortext : QString();
        if (d.nachtextflag)
            m.nachtext = v.nachtextflag == 1 ? v.nachtext : QString();
    });
}

// --- Pipette ---------------------------------------------------------------

void massstilkopieren(int32_t position)
{
    // Only reads the dimension; at a position without one the buffer keeps the style picked up
    // before.
    if (const tmessdaten *m = messrecordansehen(position))
        massstilfelderkopieren(massstilpuffer, *m);
}

// Pastes whatever the buffer holds, so massstilkopieren should have filled it first.
void massstileinfuegen(int32_t position)
{
    if (tmessdaten *m = messrecord(position))
        massstilfelderkopieren(*m, massstilpuffer);
}
