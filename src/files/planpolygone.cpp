// Plan records of polygons ("F", "f"), splines ("A", "a"), Bézier curves
// ("K", "k") and gradient polygons ("V"). The simple records carry geometry
// and transparency; the extended ones add the closed-figure block. Colour,
// second colour, line style, pen, layer, sub-layer, rotations and the polygon
// background come from the running attribute state.
#include <algorithm>
#include <cmath>
#include <optional>

#include "files/plandatei.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektkopien.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leihgabe.h"

namespace {

// The line style as it was before a record whose fill block may rewrite it
// (legacy fill encoding); put back however the record ends.
struct Linienstilsicherung
{
    Leihgabe<int16_t> wert{global.linienstil};
};

// A point count from the file: it must fit the point buffer and the bytes
// that are left (16 bytes per point); otherwise the record is damaged.
int32_t punktanzahlpruefen(uint16_t anzahl)
{
    if (anzahl > punktpuffermaximum)
        throw Lesefehler("Punktanzahl");
    plaladen.strom.verfuegbarpruefen(int64_t(anzahl) * 16);
    return anzahl;
}

// Reads n points (x, y interleaved) into the point buffer in window
// pixels. Gives false when a point lies outside the drawing (or is not a
// number): the record is then read to its end but creates nothing.
bool punktelesen(int32_t anzahl)
{
    Planleser &strom = plaladen.strom;
    const double zoom = global.zoomfaktor;
    bool brauchbar = true;
    for (int32_t i = 1; i <= anzahl; ++i) {
        const double x = strom.f64();
        const double y = strom.f64();
        if (!dateipunktimbereich(x, y))
            brauchbar = false;
        speicher.punktex[i] = x / zoom;
        speicher.punktey[i] = y / zoom;
    }
    return brauchbar;
}

// u16 count, then the points.
bool punktlistelesen(int32_t &anzahl)
{
    anzahl = punktanzahlpruefen(plaladen.strom.u16());
    return punktelesen(anzahl);
}

// The points 1..n of the point buffer.
void punkteschreiben(uint16_t anzahl)
{
    Planschreiber &strom = plaspeichern.strom;
    for (int32_t i = 1; i <= anzahl; ++i) {
        strom.f64(speicher.punktex[i]);
        strom.f64(speicher.punktey[i]);
    }
}

// u16 count, then the points.
void punktlisteschreiben(uint16_t anzahl)
{
    plaspeichern.strom.u16(anzahl);
    punkteschreiben(anzahl);
}

// Transparency byte of "F", "A" and "K": present from sub-version 4 on or
// with the old framed layout.
uint8_t transparenzbytelesen()
{
    return plaunterversionueber3oderaltrahmen() ? plaladen.strom.u8() : 0;
}

// Spline mode of "A" and "a": present from sub-version 7 on.
uint8_t splinemoduslesen()
{
    return plaladen.plaunterversion > 6 ? plaladen.strom.u8() : 0;
}

// The second colour a figure without its own block takes.
uint32_t laufendezweitfarbe()
{
    return plaladen.objektzweifarbig == 1 ? plaladen.objektzweitfarbe : 0;
}

// The simple records' fill values: no hatch, the running hatch rotation,
// no border, no texture, the transparency read.
void einfachefuellungsetzen(int32_t position, uint8_t transparenz)
{
    schraffurnamesetzen(position, QString());
    schraffurwinkelsetzen(position, plaladen.plaschraffurwinkel);
    randsetzen(position, 0);
    texturwertesetzen(position, 0, 0, 0);
    transparenzsetzen(position, transparenz);
}

// The extended records' fill values from the block and the running rotations.
void blockfuellungsetzen(int32_t position, const Plafuellblock &block)
{
    schraffurnamesetzen(position, block.schraffurname);
    schraffurwinkelsetzen(position, plaladen.plaschraffurwinkel);
    randsetzen(position, block.mitrand);
    zweitfarbesetzen(position, block.zweitfarbe);
    texturwertesetzen(position, block.texturnummer, int16_t(plaladen.platexturwinkel), block.texturparameter);
    transparenzsetzen(position, block.transparenz);
}

// Polygon from the point buffer with the running colour and two-colour flag;
// a two-coloured one takes the running second colour.
int32_t polygonanlegen(int32_t anzahl)
{
    speicher.punktanzahl = anzahl;
    const int32_t position = polygonerzeugen(global.farbe, plaladen.objektzweifarbig);
    speicher.punktanzahl = 0;
    if (position != 0 && plaladen.objektzweifarbig == 1)
        zweitfarbesetzen(position, plaladen.objektzweitfarbe);
    return position;
}

// The eight coordinates of "K" and "k", file order P1, P4, P2, P3, in window
// pixels; false when one is not a finite number.
struct Bezierpunkte
{
    double x[5] = {}, y[5] = {};
};
bool bezierdateipunktelesen(Bezierpunkte &p)
{
    Planleser &strom = plaladen.strom;
    const double zoom = global.zoomfaktor;
    bool brauchbar = true;
    for (int k : {1, 4, 2, 3}) {
        const double x = strom.f64();
        const double y = strom.f64();
        if (!dateipunktimbereich(x, y))
            brauchbar = false;
        p.x[k] = x / zoom;
        p.y[k] = y / zoom;
    }
    return brauchbar;
}

int32_t bezieranlegen(const Bezierpunkte &p)
{
    return beziererzeugen(global.farbe, laufendezweitfarbe(), p.x[1], p.y[1], p.x[2], p.y[2], p.x[3], p.y[3],
                          p.x[4], p.y[4], plaladen.objektzweifarbig);
}

// "%" before a polygon or spline whose background differs from the last
// one written. Written before simple records too, so that every figure's
// background (e.g. the freehand mark) comes back as it was.
void hintergrundschreiben(uint8_t flag, uint32_t farbe)
{
    if (flag == plaspeichern.hintergrundflag && farbe == plaspeichern.hintergrundfarbe)
        return;
    Planschreiber &strom = plaspeichern.strom;
    strom.u8('%');
    strom.u32(farbe);
    strom.u8(flag);
    strom.endmarke();
    plaspeichern.hintergrundfarbe = farbe;
    plaspeichern.hintergrundflag = flag;
}

// A polygon or Bézier record, simple or extended: the geometry (false when
// a point lies outside the drawing), the transparency or the fill block
// (whose legacy encoding may rewrite the line style until the record ends),
// the end mark; then the figure with its fill values.
template <typename Geometrielesen, typename Anlegen>
void figurrecordlesen(bool voll, Geometrielesen &&geometrielesen, Anlegen &&anlegen)
{
    std::optional<Linienstilsicherung> sicherung;
    if (voll)
        sicherung.emplace();
    const bool brauchbar = geometrielesen();
    Plafuellblock block;
    if (voll)
        block = plafuellblocklesen();
    else
        block.transparenz = transparenzbytelesen();
    if (!plaendmarkepruefen() || !brauchbar)
        return;
    const int32_t position = anlegen();
    if (position == 0)
        return;
    if (voll)
        blockfuellungsetzen(position, block);
    else
        einfachefuellungsetzen(position, block.transparenz);
    plastempeln(position);
}

void polygonrecordlesen(bool voll)
{
    int32_t anzahl = 0;
    figurrecordlesen(voll, [&] { return punktlistelesen(anzahl); }, [&] { return polygonanlegen(anzahl); });
}

void bezierrecordlesen(bool voll)
{
    Bezierpunkte punkte;
    figurrecordlesen(voll, [&] { return bezierdateipunktelesen(punkte); }, [&] { return bezieranlegen(punkte); });
}

bool zweipolygonverlauf(uint8_t verlaufbyte)
{
    return verlaufbyte == 7 || verlaufbyte == 57 || verlaufbyte == 107;
}

} // namespace

// ---------------------------------------------------------------- reading

void plapolygonlesen()
{
    polygonrecordlesen(false);
}

void plapolygondatenlesen()
{
    polygonrecordlesen(true);
}

void plasplinelesen()
{
    int32_t anzahl = 0;
    const bool brauchbar = punktlistelesen(anzahl);
    const uint8_t transparenz = transparenzbytelesen();
    const uint8_t art = splinemoduslesen();
    if (!plaendmarkepruefen() || !brauchbar || anzahl <= 2)
        return;
    speicher.punktanzahl = anzahl;
    const int32_t position = splinedatenerzeugen(global.farbe, art, 0, laufendezweitfarbe(), 0, 0, 0, QString(),
                                                 plaladen.plaschraffurwinkel, transparenz, plaladen.objektzweifarbig);
    speicher.punktanzahl = 0;
    plastempeln(position);
}

void plasplinedatenlesen()
{
    const Linienstilsicherung sicherung;
    int32_t anzahl = 0;
    const bool brauchbar = punktlistelesen(anzahl);
    const Plafuellblock block = plafuellblocklesen();
    const uint8_t art = splinemoduslesen();
    if (!plaendmarkepruefen() || !brauchbar || anzahl <= 2)
        return;
    const uint32_t zweitfarbe = plaladen.objektzweifarbig == 1 ? plaladen.objektzweitfarbe : block.zweitfarbe;
    speicher.punktanzahl = anzahl;
    const int32_t position = splinedatenerzeugen(global.farbe, art, block.mitrand, zweitfarbe, block.texturnummer,
                                                 block.texturparameter, int16_t(plaladen.platexturwinkel),
                                                 block.schraffurname, plaladen.plaschraffurwinkel,
                                                 block.transparenz, plaladen.objektzweifarbig);
    speicher.punktanzahl = 0;
    if (position == 0)
        return;
    // The hatch name goes through the setter, which also lists it.
    schraffurnamesetzen(position, block.schraffurname);
    plastempeln(position);
}

void plabezierlesen()
{
    bezierrecordlesen(false);
}

void plabezierdatenlesen()
{
    bezierrecordlesen(true);
}

Plaverlaufkopf plaverlaufkopflesen(Planleser &strom)
{
    Plaverlaufkopf kopf;
    kopf.anzahl = strom.u16();
    if (kopf.anzahl > punktpuffermaximum)
        throw Lesefehler("Punktanzahl");
    kopf.code = strom.u8();
    if (zweipolygonverlauf(kopf.code)) {
        kopf.teilzahl = strom.u16();
        if (kopf.teilzahl > kopf.anzahl)
            throw Lesefehler("Teilpunktanzahl");
    }
    kopf.farbe1 = strom.u32();
    kopf.farbe2 = strom.u32();
    return kopf;
}

int32_t plaverlaufanlegen(const Plaverlaufkopf &kopf)
{
    if (zweipolygonverlauf(kopf.code)) {
        speicher.punktanzahl = kopf.teilzahl;
        erzeugung.verlaufpunktanzahl = uint16_t(kopf.anzahl);
    } else {
        speicher.punktanzahl = kopf.anzahl;
    }
    const int32_t position = verlaufpolygonerzeugen(kopf.code, kopf.farbe1, kopf.farbe2, 0, 0);
    speicher.punktanzahl = 0;
    return position;
}

void plaverlauflesen()
{
    Planleser &strom = plaladen.strom;
    // The two colours belong to this record only.
    const Plaverlaufkopf kopf = plaverlaufkopflesen(strom);
    strom.verfuegbarpruefen(int64_t(kopf.anzahl) * 16);
    const bool brauchbar = punktelesen(kopf.anzahl);
    const uint8_t transparenz = plaladen.plaunterversion > 3 ? strom.u8() : 0;
    if (!plaendmarkepruefen() || !brauchbar)
        return;
    const int32_t position = plaverlaufanlegen(kopf);
    if (position == 0)
        return;
    transparenzsetzen(position, transparenz);
    plastempeln(position);
}

// ---------------------------------------------------------------- writing

void plapolygonschreiben(int32_t position)
{
    Planschreiber &strom = plaspeichern.strom;
    uint16_t anzahl = 0;
    polygonpunktelesen(position, anzahl);
    const uint8_t pfeilanfang = global.pfeilanfang;
    const uint8_t pfeilende = global.pfeilende;
    if (pfeilanfang != plaspeichern.polygonpfeilanfang || pfeilende != plaspeichern.polygonpfeilende) {
        strom.u8('9');
        strom.u8(pfeilanfang);
        strom.u8(pfeilende);
        strom.endmarke();
        plaspeichern.polygonpfeilanfang = pfeilanfang;
        plaspeichern.polygonpfeilende = pfeilende;
    }
    hintergrundschreiben(geometriezugriff.ausgabehintergrund, geometriezugriff.ausgabehintergrundfarbe);
    plafigurschreiben(position, 'F', 'f', [&] { punktlisteschreiben(anzahl); });
    strom.endmarke();
}

void plasplineschreiben(int32_t position)
{
    Planschreiber &strom = plaspeichern.strom;
    uint16_t anzahl = 0;
    polygonpunktelesen(position, anzahl);
    uint8_t art = 0;
    splineartlesen(position, art);
    hintergrundschreiben(geometriezugriff.ausgabehintergrund, geometriezugriff.ausgabehintergrundfarbe);
    plafigurschreiben(position, 'A', 'a', [&] { punktlisteschreiben(anzahl); });
    strom.u8(art);
    strom.endmarke();
}

void plabezierschreiben(int32_t position)
{
    Planschreiber &strom = plaspeichern.strom;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
    bezierpunktelesen(position, x1, y1, x2, y2, x3, y3, x4, y4);
    plafigurschreiben(position, 'K', 'k', [&] {
        for (double wert : {x1, y1, x4, y4, x2, y2, x3, y3})
            strom.f64(wert);
    });
    strom.endmarke();
}

void verlaufrecordschreiben(Planschreiber &strom, int32_t position, double ursprungx, double ursprungy)
{
    uint16_t anzahl = 0;
    polygonpunkteholen(position, anzahl);
    uint32_t farbe1 = 0, farbe2 = 0;
    verlauffarbenlesen(position, farbe1, farbe2);
    uint8_t art = 0, hls = 0, gegenuhrzeigersinn = 0;
    verlaufartlesen(position, art, hls, gegenuhrzeigersinn);
    uint8_t verlaufbyte = art;
    if (hls == 1)
        verlaufbyte = uint8_t(verlaufbyte + 50);
    if (hls == 1 && gegenuhrzeigersinn == 1)
        verlaufbyte = uint8_t(verlaufbyte + 100);
    strom.u8('V');
    strom.u16(anzahl);
    strom.u8(verlaufbyte);
    if (zweipolygonverlauf(verlaufbyte)) {
        uint16_t erstezahl = 0;
        teilpunktzahllesen(position, erstezahl);
        // The first polygon never has more points than were written.
        strom.u16(std::min(erstezahl, anzahl));
    }
    strom.u32(farbe1);
    strom.u32(farbe2);
    for (int32_t i = 1; i <= anzahl; ++i) {
        strom.f64(speicher.punktex[i] - ursprungx);
        strom.f64(speicher.punktey[i] - ursprungy);
    }
    strom.u8(transparenzlesen(position));
}

void plaverlaufschreiben(int32_t position)
{
    verlaufrecordschreiben(plaspeichern.strom, position, 0.0, 0.0);
    plaspeichern.strom.endmarke();
}
