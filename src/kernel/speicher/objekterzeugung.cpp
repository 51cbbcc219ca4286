/*
 * Appends new objects to the drawing order and rewrites or tests existing ones. A creator
 * typically obtains a record from neuereintrag, converts window coordinates to drawing units,
 * stamps the current drawing attributes and answers with speicher.objektanzahl, the position of
 * the entry just appended, or 0 when none was made. Polygon and spline points come from the point
 * buffer in speicher and text lines from the buffers in global, so callers must fill these first.
 * The settings in erzeugung steer details such as a forced background, the origin of heights and
 * the fill bitmap kind.
 */
#include "kernel/speicher/objekterzeugung.h"

#include <algorithm>
#include <cmath>

#include "kernel/speicher/bildobjekte.h"
#include "kernel/speicher/global.h"
#include "platform/zustandsanmeldung.h"

TErzeugung erzeugung;
// Must stand after erzeugung: dynamic initialisation within one source file follows the written
// order, so the state exists before its reference is passed on here.
static const Zustandsanmeldung erzeugunganmeldung(erzeugung);

namespace {

// Every drawn figure takes the current line style, pen, layer and sub-layer.
template <class R> void zeichenattributesetzen(R &record)
{
    record.linienstil = global.linienstil;
    record.stift = uint8_t(global.stift);
    record.folie = global.aktivefolie;
    record.planteil = global.aktiverplanteil;
}

// Positions take the factor and the origin: window x 100 at zoom factor 0.5 and origin 20 becomes
// 70. Lengths such as radii take the factor alone.
double fensterx(double x) { return x * global.zoomfaktor + speicher.ursprungx; }
double fenstery(double y) { return y * global.zoomfaktor + speicher.ursprungy; }

// Lines never are filled figures: a current line style below 1 becomes 1.
void linienstilanheben()
{
    // This changes the global setting and not just the new line, so a polygon drawn afterwards
    // also gets style 1 and is no longer filled.
    if (global.linienstil < 1)
        global.linienstil = 1;
}

// A new line entry (kind 1) from (x1, y1) to (x2, y2) in window units with
// the colour and the current drawing attributes (line style at least 1);
// nullptr when the store could not grow.
tliniendaten *linieanlegen(uint32_t farbe, double x1, double y1, double x2, double y2)
{
    // Has to run before zeichenattributesetzen copies the line style into the record.
    linienstilanheben();
    tliniendaten *linie = neuereintrag<tliniendaten>(1, true, true);
    if (!linie)
        return nullptr;
    linie->x1 = fensterx(x1);
    linie->y1 = fenstery(y1);
    linie->x2 = fensterx(x2);
    linie->y2 = fenstery(y2);
    linie->farbe = farbe;
    zeichenattributesetzen(*linie);
    return linie;
}

// Number of points the creators may read from the point buffer.
int32_t pufferpunktanzahl(int32_t anzahl) { return std::clamp(anzahl, 0, punktpuffermaximum); }

// Fills the point arrays with the first n buffer points in drawing units;
// the arrays have room for punktzahl + 1 points.
void punkteuebernehmen(Tpolygondaten &polygon, uint16_t punktzahl, int32_t n)
{
    polygonpunktfelderanlegen(polygon, punktzahl);
    for (int32_t i = 1; i <= n; ++i) {
        // The buffer counts from 1 and the record from 0, so buffer point 1 lands in element 0.
        // Elements from n on keep the 0 they were given by polygonpunktfelderanlegen.
        polygon.xwerte[std::size_t(i - 1)] = fensterx(speicher.punktex[i]);
        polygon.ywerte[std::size_t(i - 1)] = fenstery(speicher.punktey[i]);
    }
}

// The attributes a new or changed text takes from its creator: the width
// as typed (breitevorgabe) and as its amount, font, height, angle,
// alignment, colours, option, shadow and line spacing.
void texteigenschaftenuebernehmen(Tfliestextdaten &text, const QString &schriftart, float breite, float hoehe,
                                  float drehwinkel, uint8_t ausrichtung, uint32_t farbe, uint32_t zweitfarbe,
                                  uint8_t textoption, uint8_t schattenrichtung, uint8_t schattenabstand,
                                  uint8_t zeilenabstand)
{
    // A typed width of -50 is stored as breite 50 and breitevorgabe -50, so the sign is not lost.
    text.breite = std::fabs(breite);
    text.breitevorgabe = breite;
    text.hoehe = hoehe;
    text.drehwinkel = drehwinkel;
    text.ausrichtung = ausrichtung;
    text.schriftart = schriftart;
    text.farbe = farbe;
    text.zweitfarbe = zweitfarbe;
    text.textoption = textoption;
    text.schattenrichtung = schattenrichtung;
    text.schattenabstand = schattenabstand;
    text.zeilenabstand = zeilenabstand;
}

// A new bitmap or fill bitmap entry with the PNG stream, the corners (times
// the zoom), the transparent flag and the current layer and sub-layer;
// nullptr when the store could not grow.
tbilddaten *bitmapanlegen(uint8_t typ, QByteArray png, double x1, double y1, double x2, double y2, double x3,
                          double y3, uint8_t transparent)
{
    tbilddaten *bitmap = neuereintrag<tbilddaten>(typ, false, false);
    if (!bitmap)
        return nullptr;
    bitmap->pngstrom = std::move(png);
    bildeckensetzen(*bitmap, x1, y1, x2, y2, x3, y3);
    bitmap->transparent = transparent;
    bitmap->folie = global.aktivefolie;
    bitmap->planteil = global.aktiverplanteil;
    return bitmap;
}

// Background of a new polygon or spline.
void hintergrundsetzen(Tpolygondaten &polygon, bool polygonwerkzeug)
{
    const uint16_t funktion = global.funktion;
    // The forced default wins over the active function. Splines pass polygonwerkzeug as false, so
    // 701 and 702 have no effect on them. When neither branch applies, the fields keep the
    // record's initial 0.
    if (erzeugung.hintergrunderzwingen == 1 || (polygonwerkzeug && (funktion == 701 || funktion == 702))) {
        polygon.mithintergrund = erzeugung.hintergrundvorgabe;
        polygon.hintergrundfarbe = erzeugung.hintergrundfarbevorgabe;
    } else if (funktion == 40 || funktion == 41) {
        polygon.mithintergrund = 0;
        // Here the field carries a mark instead of a colour, which is why mithintergrund is 0
        // beside it.
        polygon.hintergrundfarbe = freihandmarke;
    }
}

void attributestempeln(Tpolygondaten &polygon)
{
    zeichenattributesetzen(polygon);
}

// A spline from the point buffer; a last point equal to the one before it
// is dropped. The buffer count stays.
Tpolygondaten *splineanlegen(uint32_t farbe, uint8_t zweifarbig)
{
    const int32_t n = pufferpunktanzahl(speicher.punktanzahl);
    if (n < 1)
        return nullptr;
    int32_t gespeichert = n;
    // The comparison is exact and drops one point at most: three buffer points of which the last
    // two are equal are stored as two. A single point is kept, since there is none before it.
    if (n >= 2 && speicher.punktex[n] == speicher.punktex[n - 1] && speicher.punktey[n] == speicher.punktey[n - 1])
        gespeichert = n - 1;
    Tpolygondaten *spline = neuereintrag<Tpolygondaten>(5, false, false);
    if (!spline)
        return nullptr;
    // The stored count is used for both arguments, so the arrays are sized for the shortened
    // figure and the dropped point is not copied.
    punkteuebernehmen(*spline, uint16_t(gespeichert), gespeichert);
    spline->farbe = farbe;
    spline->zweifarbig = zweifarbig;
    attributestempeln(*spline);
    hintergrundsetzen(*spline, false);
    return spline;
}

int32_t textanlegen(uint8_t typ, const QString &schriftart, uint8_t zeilenanzahl, double x, double y, float breite,
                    float hoehe, float drehwinkel, uint8_t ausrichtung, uint32_t farbe, uint32_t zweitfarbe,
                    uint8_t textoption, uint8_t schattenrichtung, uint8_t schattenabstand, uint8_t zeilenabstand)
{
    Tfliestextdaten *text = neuereintrag<Tfliestextdaten>(typ, false, false);
    if (!text)
        return 0;
    for (int i = 1; i <= zeilenanzahl; ++i) {
        // These are references, so the clean-up below changes the buffers in global as well as
        // what the record receives.
        QString &zeile = global.textzeilen[i];
        QString &format = global.textformate[i];
        const qsizetype p = zeile.indexOf(QChar(13));
        // A line break typed at the end or inside a line is not kept, nor
        // its format character.
        if (p >= 0 && p == zeile.size() - 1) {
            zeile.chop(1);
            format.chop(1);
        } else if (p >= 0) {
            zeile.remove(p, 1);
            format.remove(p, 1);
        }
        text->zeilen[i] = zeile;
        // Keeps the rule of one format character per text character. A longer format is cut, a
        // shorter one filled with '0': the line "Haus" with the format "11" is stored with "1100".
        if (format.size() > zeile.size())
            format.truncate(zeile.size());
        else if (format.size() < zeile.size())
            format.append(QString(zeile.size() - format.size(), QLatin1Char('0')));
        text->formate[i] = format;
    }
    text->zeilenanzahl = zeilenanzahl;
    text->x = fensterx(x);
    text->y = fenstery(y);
    texteigenschaftenuebernehmen(*text, schriftart, breite, hoehe, drehwinkel, ausrichtung, farbe, zweitfarbe,
                                 textoption, schattenrichtung, schattenabstand, zeilenabstand);
    text->folie = global.aktivefolie;
    text->planteil = global.aktiverplanteil;
    return speicher.objektanzahl;
}

tbogendaten *boganlegen(uint32_t farbe, double mittex, double mittey, double radiusx, double radiusy,
                        float startwinkel, float endwinkel, float drehwinkel, uint32_t zweitfarbe,
                        uint8_t zweifarbig)
{
    // Radii and angles are tested before neuereintrag is called, so a refused arc leaves no empty
    // entry in the drawing order.
    if (radiusx == 0 || radiusy == 0) {
        speicher.geaendert = 1;
        return nullptr;
    }
    // Changes this function's own copies of the angles, and the record below receives the
    // normalised values; angles that are not finite end the creation here.
    if (!bogenwinkelnormieren(startwinkel, endwinkel))
        return nullptr;
    tbogendaten *bogen = neuereintrag<tbogendaten>(2, true, false);
    if (!bogen)
        return nullptr;
    bogen->mittex = fensterx(mittex);
    bogen->mittey = fenstery(mittey);
    // A radius is a length, so no origin is added. The absolute value keeps the record's rule for
    // radii given with a sign: -20 at zoom factor 0.5 is stored as 10.
    bogen->radiusx = std::fabs(radiusx * global.zoomfaktor);
    bogen->radiusy = std::fabs(radiusy * global.zoomfaktor);
    bogen->startwinkel = startwinkel;
    bogen->endwinkel = endwinkel;
    bogen->drehwinkel = drehwinkel;
    bogen->farbe = farbe;
    bogen->zweitfarbe = zweitfarbe;
    bogen->zweifarbig = zweifarbig;
    zeichenattributesetzen(*bogen);
    return bogen;
}

// The fill values of an arc or spline as the readers give them: border flag,
// texture (numbers from 32768 on and the parameter 0 are not stored), hatch
// and transparency.
template <class R>
void flaecheuebernehmen(R &record, uint8_t mitrand, uint16_t nummer, uint8_t parameter, int16_t drehung,
                        const QString &schraffurname, float schraffurwinkel, uint8_t transparenz)
{
    record.mitrand = mitrand;
    // A skipped value leaves the field as it was, which is 0 in a new record. 32767 is still
    // stored, 32768 is not.
    if (nummer < 32768)
        record.texturnummer = nummer;
    if (parameter != 0)
        record.texturparameter = parameter;
    record.texturdrehung = drehung;
    record.schraffurname = schraffurname;
    record.schraffurwinkel = schraffurwinkel;
    record.transparenz = transparenz;
}

} // namespace

// Works on copies and writes back only at the end, so a refused pair leaves the caller's angles
// untouched. On success the end is not below the start and at most 360 above it. The start itself
// may stay negative: -30 and 30 pass unchanged.
bool bogenwinkelnormieren(float &startwinkel, float &endwinkel)
{
    float s = startwinkel;
    float e = endwinkel;
    // Must come first: with an infinite start and a finite end the adding loop below would not
    // finish.
    if (!std::isfinite(s) || !std::isfinite(e))
        return false;
    // Equal angles mean a full turn: 90 and 90 become 0 and 360. The loops below would leave such
    // a pair as an arc without extent.
    if (s == e) {
        s = 0;
        e = 360;
    }
    // Far out angles are first brought near the origin by whole turns, where a
    // step of 360 still changes a Single; the result is the same up to turns.
    constexpr float weit = 1.0e6f;
    // At 1e10 neighbouring Single values lie 1024 apart, so adding 360 would change nothing and
    // the loop would not end. One angle beyond the limit is enough to reduce both; fmod keeps the
    // sign, so 3600010 becomes 10 and -3600010 becomes -10.
    if (std::fabs(s) > weit || std::fabs(e) > weit) {
        s = float(std::fmod(double(s), 360.0));
        e = float(std::fmod(double(e), 360.0));
    }
    // Lifts the end over the start for arcs that cross zero: 350 and 10 become 350 and 370, a
    // sweep of 20.
    while (e < s)
        e += 360;
    // Both angles move together, so the sweep is kept: 370 and 400 become 10 and 40. The pair 350
    // and 370 stays, because lowering only the end would put it below the start again.
    while (s >= 360 && e >= 360) {
        s -= 360;
        e -= 360;
    }
    // Limits the sweep to one turn: 0 and 800 go through 440 to 80. A sweep of exactly 360 remains
    // a full turn.
    while (e - s > 360)
        e -= 360;
    startwinkel = s;
    endwinkel = e;
    return true;
}

// --- Lines -----------------------------------------------------------------

int32_t linieerzeugen(uint32_t farbe, uint32_t zweitfarbe, double x1, double y1, double x2, double y2,
                      uint8_t zweifarbig)
{
    tliniendaten *linie = linieanlegen(farbe, x1, y1, x2, y2);
    if (!linie)
        return 0;
    linie->zweitfarbe = zweitfarbe;
    linie->zweifarbig = zweifarbig;
    return speicher.objektanzahl;
}

// Makes an ordinary line first and then changes only its type number, which works because kinds 1
// and 11 share the record type tliniendaten. Position 0 means that no line was made and must not
// be retyped.
int32_t wandlinieerzeugen(uint32_t farbe, double x1, double y1, double x2, double y2)
{
    const int32_t position = linieerzeugen(farbe, 0, x1, y1, x2, y2, 0);
    if (position != 0)
        objekttypsetzen(position, 11);
    return position;
}

// Works as wandlinieerzeugen does, with type 12 for the outline.
int32_t wandkanteerzeugen(uint32_t farbe, double x1, double y1, double x2, double y2)
{
    const int32_t position = linieerzeugen(farbe, 0, x1, y1, x2, y2, 0);
    if (position != 0)
        objekttypsetzen(position, 12);
    return position;
}

int32_t linie3derzeugen(uint32_t farbe, double x1, double y1, double z1, double x2, double y2, double z2)
{
    tliniendaten *linie = linieanlegen(farbe, x1, y1, x2, y2);
    if (!linie)
        return 0;
    // Heights use the same factor as x and y but have their own origin in erzeugung.
    linie->z1 = z1 * global.zoomfaktor + erzeugung.zursprung;
    linie->z2 = z2 * global.zoomfaktor + erzeugung.zursprung;
    // Of the line creators here, this one alone takes over the current line ends. A linienanfang
    // from 21 to 29 therefore makes the new line a marker point for markerpunktpruefen.
    linie->pfeilanfang = global.linienanfang;
    linie->pfeilende = global.linienende;
    return speicher.objektanzahl;
}

// --- Arcs ------------------------------------------------------------------

int32_t bogenerzeugen(uint32_t farbe, uint32_t zweitfarbe, double mittex, double mittey, double radiusx,
                      double radiusy, float startwinkel, float endwinkel, float drehwinkel, uint8_t zweifarbig)
{
    tbogendaten *bogen = boganlegen(farbe, mittex, mittey, radiusx, radiusy, startwinkel, endwinkel, drehwinkel,
                                    zweitfarbe, zweifarbig);
    return bogen ? speicher.objektanzahl : 0;
}

int32_t bogendatenerzeugen(uint32_t farbe, uint8_t mitrand, double mittex, double mittey, double radiusx,
                           double radiusy, float startwinkel, float endwinkel, float drehwinkel,
                           uint32_t zweitfarbe, uint16_t texturnummer, uint8_t texturparameter,
                           int16_t texturdrehung, const QString &schraffurname, float schraffurwinkel,
                           uint8_t transparenz, uint8_t zweifarbig)
{
    tbogendaten *bogen = boganlegen(farbe, mittex, mittey, radiusx, radiusy, startwinkel, endwinkel, drehwinkel,
                                    zweitfarbe, zweifarbig);
    if (!bogen)
        return 0;
    // The arc already exists at this point; the fill values are added to its record and do not
    // affect whether it is created.
    flaecheuebernehmen(*bogen, mitrand, texturnummer, texturparameter, texturdrehung, schraffurname, schraffurwinkel,
                       transparenz);
    return speicher.objektanzahl;
}

// --- Bézier curves, polygons, splines --------------------------------------

int32_t beziererzeugen(uint32_t farbe, uint32_t zweitfarbe, double x1, double y1, double x2, double y2,
                       double x3, double y3, double x4, double y4, uint8_t zweifarbig)
{
    Tbezierdaten *bezier = neuereintrag<Tbezierdaten>(4, false, false);
    if (!bezier)
        return 0;
    bezier->x1 = fensterx(x1);
    bezier->y1 = fenstery(y1);
    bezier->x2 = fensterx(x2);
    bezier->y2 = fenstery(y2);
    bezier->x3 = fensterx(x3);
    bezier->y3 = fenstery(y3);
    bezier->x4 = fensterx(x4);
    bezier->y4 = fenstery(y4);
    bezier->farbe = farbe;
    bezier->zweitfarbe = zweitfarbe;
    bezier->zweifarbig = zweifarbig;
    zeichenattributesetzen(*bezier);
    return speicher.objektanzahl;
}

int32_t polygonerzeugen(uint32_t farbe, uint8_t zweifarbig)
{
    const int32_t n = pufferpunktanzahl(speicher.punktanzahl);
    if (n < 1)
        return 0;
    // A filled figure is closed with its first point once more.
    const bool schliessen = global.linienstil < 1
                            && (speicher.punktex[n] != speicher.punktex[1] || speicher.punktey[n] != speicher.punktey[1]);
    Tpolygondaten *polygon = neuereintrag<Tpolygondaten>(3, false, false);
    if (!polygon)
        return 0;
    // Three corners that need closing give n = 3 and punktzahl = 4. The arrays then hold 5
    // elements: 0 to 2 for the corners, 3 for the repeated first point and 4 as the spare.
    const int32_t punktzahl = schliessen ? n + 1 : n;
    // Passes n and not punktzahl as the number to read, because the closing point is not in the
    // buffer.
    punkteuebernehmen(*polygon, uint16_t(punktzahl), n);
    if (schliessen) {
        // Copies the converted value, so the closing point equals the first one exactly.
        polygon->xwerte[std::size_t(n)] = polygon->xwerte[0];
        polygon->ywerte[std::size_t(n)] = polygon->ywerte[0];
    }
    polygon->farbe = farbe;
    polygon->zweifarbig = zweifarbig;
    attributestempeln(*polygon);
    hintergrundsetzen(*polygon, true);
    // The buffer is emptied only after success; when no entry could be made, the points are still
    // there. The spline creators leave the count alone in either case.
    speicher.punktanzahl = 0;
    return speicher.objektanzahl;
}

int32_t splineerzeugen(uint32_t farbe, uint8_t zweifarbig)
{
    return splineanlegen(farbe, zweifarbig) ? speicher.objektanzahl : 0;
}

int32_t splinedatenerzeugen(uint32_t farbe, uint8_t splineart, uint8_t mitrand, uint32_t zweitfarbe,
                            uint16_t texturnummer, uint8_t texturparameter, int16_t texturdrehung,
                            const QString &schraffurname, float schraffurwinkel, uint8_t transparenz,
                            uint8_t zweifarbig)
{
    Tpolygondaten *spline = splineanlegen(farbe, zweifarbig);
    if (!spline)
        return 0;
    spline->splineart = splineart;
    spline->zweitfarbe = zweitfarbe;
    flaecheuebernehmen(*spline, mitrand, texturnummer, texturparameter, texturdrehung, schraffurname,
                       schraffurwinkel, transparenz);
    return speicher.objektanzahl;
}

// Takes over hatch, border and second colour but has no parameters for texture and transparency,
// which stay 0 in the new record.
int32_t splinekopieerzeugen(uint32_t farbe, uint8_t splineart, const QString &schraffurname,
                            float schraffurwinkel, uint8_t mitrand, uint32_t zweitfarbe, uint8_t zweifarbig)
{
    Tpolygondaten *spline = splineanlegen(farbe, zweifarbig);
    if (!spline)
        return 0;
    spline->splineart = splineart;
    spline->schraffurname = schraffurname;
    spline->schraffurwinkel = schraffurwinkel;
    spline->mitrand = mitrand;
    spline->zweitfarbe = zweitfarbe;
    return speicher.objektanzahl;
}

// --- Texts -----------------------------------------------------------------

int32_t texterzeugen(const QString &schriftart, uint8_t zeilenanzahl, double x, double y, float breite,
                     float hoehe, float drehwinkel, uint8_t ausrichtung, uint32_t farbe, uint32_t zweitfarbe,
                     uint8_t textoption, uint8_t schattenrichtung, uint8_t schattenabstand, uint8_t zeilenabstand)
{
    return textanlegen(17, schriftart, zeilenanzahl, x, y, breite, hoehe, drehwinkel, ausrichtung, farbe,
                       zweitfarbe, textoption, schattenrichtung, schattenabstand, zeilenabstand);
}

int32_t kommentarerzeugen(const QString &schriftart, uint8_t zeilenanzahl, double x, double y, float breite,
                          float hoehe, float drehwinkel, uint8_t ausrichtung, uint32_t farbe, uint32_t zweitfarbe,
                          uint8_t textoption, uint8_t schattenrichtung, uint8_t schattenabstand,
                          uint8_t zeilenabstand)
{
    return textanlegen(18, schriftart, zeilenanzahl, x, y, breite, hoehe, drehwinkel, ausrichtung, farbe,
                       zweitfarbe, textoption, schattenrichtung, schattenabstand, zeilenabstand);
}

// --- Pictures --------------------------------------------------------------

int32_t bitmaperzeugen(QImage bild, double x1, double y1, double x2, double y2, double x3, double y3,
                       uint8_t transparent)
{
    // Encoded before the entry is made, so a picture that cannot be encoded leaves nothing in the
    // drawing order.
    QByteArray png = pngkodieren(bild, pngerzeugungsstufe);
    bild = QImage(); // the picture is the creator's now; it is not kept
    if (png.isEmpty())
        return 0;
    const uint8_t typ = (global.funktion == 141 || erzeugung.fuellbitmap == 1) ? 39 : 16;
    if (!bitmapanlegen(typ, std::move(png), x1, y1, x2, y2, x3, y3, transparent))
        return 0;
    // The request for a fill bitmap holds for one picture. It is cleared only after success, so a
    // failed attempt leaves it set for the next call.
    erzeugung.fuellbitmap = 0;
    return speicher.objektanzahl;
}

int32_t bitmapstromerzeugen(QByteArray strom, double x1, double y1, double x2, double y2, double x3, double y3,
                            uint8_t transparent)
{
    // Unlike in bitmaperzeugen, the active function is not consulted and fuellbitmap is not reset,
    // so a caller that makes several fill bitmaps in a row keeps the setting. The stream goes into
    // the record without being encoded again.
    const uint8_t typ = erzeugung.fuellbitmap == 1 ? 39 : 16;
    return bitmapanlegen(typ, std::move(strom), x1, y1, x2, y2, x3, y3, transparent) ? speicher.objektanzahl : 0;
}

// --- Empty entries ---------------------------------------------------------

int32_t linienplatzanlegen()
{
    // Only the place is made: coordinates, colour and layer are not set here, so the caller has to
    // fill the record at the returned position.
    return neuereintrag<tliniendaten>(1, true, true) ? speicher.objektanzahl : 0;
}

int32_t bogenplatzanlegen()
{
    return neuereintrag<tbogendaten>(2, true, true) ? speicher.objektanzahl : 0;
}

// --- Update and test -------------------------------------------------------

void textaendern(int32_t position, const QString &schriftart, double x, double y, uint8_t zeilenanzahl,
                 float breite, float hoehe, float drehwinkel, uint8_t ausrichtung, uint32_t farbe,
                 uint32_t zweitfarbe, uint8_t textoption, uint8_t schattenrichtung, uint8_t schattenabstand,
                 uint8_t zeilenabstand)
{
    Tfliestextdaten *text = recordlesen<Tfliestextdaten>(position);
    if (!text)
        return;
    // Only the factor is applied, without the origin that textanlegen adds, so x and y have to be
    // measured from the drawing's zero point.
    text->x = x * global.zoomfaktor;
    text->y = y * global.zoomfaktor;
    for (int i = 1; i <= textzeilenmaximum; ++i) {
        if (i <= zeilenanzahl) {
            // Lines and formats are copied as they stand in the buffers, without the line break
            // and length adjustment of textanlegen.
            text->zeilen[i] = global.textzeilen[i];
            text->formate[i] = global.textformate[i];
        } else {
            text->zeilen[i].clear();
            text->formate[i].clear();
        }
    }
    text->zeilenanzahl = zeilenanzahl;
    // Layer and sub-layer are not among these attributes, so a changed text stays on its own layer
    // even when another one is active.
    texteigenschaftenuebernehmen(*text, schriftart, breite, hoehe, drehwinkel, ausrichtung, farbe, zweitfarbe,
                                 textoption, schattenrichtung, schattenabstand, zeilenabstand);
    speicher.geaendert = 1;
}

bool markerpunktpruefen(int32_t position)
{
    // The type is tested before the record is read as a line. Wall lines of kinds 11 and 12 use
    // the same record but do not count as marker points.
    if (speicher.objekttyp[position] != 1)
        return false;
    const tliniendaten *linie = recordansehen<tliniendaten>(position);
    // Both limits belong to the range: 21 and 29 give true, 20 and 30 false. A missing record
    // gives false as well.
    return linie && linie->pfeilanfang >= 21 && linie->pfeilanfang <= 29;
}
