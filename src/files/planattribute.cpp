// The running attribute state of the plan file: the small attribute records
// that carry colour, second colour, layer, sub-layer, pen, line style, lock,
// arrows, rotations and the polygon background in front of the object
// records, the writer's attribute step that emits them only on change, the
// conversions of line styles from older files, and the block of fill values
// shared by the extended arc, polygon, spline and Bézier records.
#include <cstdlib>

#include "files/plandatei.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leihgabe.h"

// ---------------------------------------------------------------- reading

void plasperrelesen()
{
    Planleser &s = plaladen.strom;
    const uint8_t wert = s.u8();
    if (wert == 1)
        plaladen.plasperrflag = 1;
    else if (wert == 0)
        plaladen.plasperrflag = 0;
    else
        // Not a lock byte: the record has no payload, the byte is the next tag.
        s.positionsetzen(s.position() - 1);
}

void plafarbelesen()
{
    global.farbe = plaladen.strom.u32();
}

void plazweitfarbelesen()
{
    Planleser &s = plaladen.strom;
    const uint32_t zweitfarbe = s.u32();
    const uint8_t zweifarbig = s.u8();
    // The end mark is passed over without a check.
    s.ueberspringen(3);
    plaladen.objektzweitfarbe = zweitfarbe;
    plaladen.objektzweifarbig = zweifarbig;
}

void plaplanteillesen()
{
    int planteil = plaladen.strom.u8();
    if (plandatei.einfuegemodus == 1) {
        planteil += plandatei.planteilversatz;
        if (planteil > planteilmaximum)
            planteil = planteilmaximum;
    }
    // Layers above 250 do not exist (and lie outside the name table).
    if (planteil < 1 || planteil > planteilmaximum || global.planteilnamen[planteil].isEmpty())
        planteil = 1;
    global.aktiverplanteil = uint8_t(planteil);
}

void plafolielesen()
{
    int folie = plaladen.strom.u8();
    const int planteil = global.aktiverplanteil;
    // Sub-layers above 250 do not exist (and lie outside the name table).
    if (folie < 1 || folie > folienmaximum || planteil < 1 || planteil > planteilmaximum ||
        global.folienamen[folienindex(planteil, folie)].isEmpty())
        folie = 1;
    global.aktivefolie = uint8_t(folie);
}

void plastiftlesen()
{
    uint8_t stift = plaladen.strom.u8();
    // An inserted drawing's pens 1..24 become the pens of this drawing with
    // the nearest widths; higher pens have no width in the file and stay.
    if (plandatei.einfuegemodus == 1 && stift >= 1 && stift <= 24)
        stift = plaladen.plastiftzuordnung[stift];
    global.stift = int8_t(stift);
}

int16_t plalinienstilumrechnen(int16_t stil)
{
    const uint16_t unterversion = plaladen.plaunterversion;
    // Before sub-version 6 the complex patterns were numbered from 12.
    if (unterversion < 6) {
        if (stil >= 12 && stil <= 32)
            stil = int16_t(stil + 59);
        else if (stil >= -32 && stil <= -12)
            stil = int16_t(stil - 59);
    }
    if (unterversion < 9) {
        if (stil == 99)
            return 127;
        if (plaladen.altrahmen == 0 && stil > 90)
            stil = int16_t(stil - 100);
    }
    return stil;
}

void plalinienstillesen(bool breit)
{
    Planleser &s = plaladen.strom;
    const int16_t stil = breit ? s.i16() : int16_t(s.i8());
    global.linienstil = plalinienstilumrechnen(stil);
}

void plalinienpfeilelesen()
{
    Planleser &s = plaladen.strom;
    plaladen.linienpfeilanfang = s.u8();
    plaladen.linienpfeilende = s.u8();
}

void plapolygonpfeilelesen()
{
    Planleser &s = plaladen.strom;
    plaladen.polygonpfeilanfang = s.u8();
    plaladen.polygonpfeilende = s.u8();
}

void plaschraffurwinkellesen()
{
    plaladen.plaschraffurwinkel = plaladen.strom.f32();
}

void platexturwinkellesen()
{
    plaladen.platexturwinkel = plaladen.strom.u16();
}

void plahintergrundlesen()
{
    Planleser &s = plaladen.strom;
    plarecordbeginn();
    try {
        const uint32_t farbe = s.u32();
        const uint8_t flag = s.u8();
        erzeugung.hintergrundfarbevorgabe = farbe;
        erzeugung.hintergrundvorgabe = flag;
    } catch (const Lesefehler &) {
        plaladen.plalesefehler = 1;
        s.positionsetzen(plaladen.resyncposition);
    }
}

void plaaltbytelesen()
{
    plaladen.strom.u8();
}

// ---------------------------------------------------------------- fill block

Plafuellblock plafuellblocklesen()
{
    Planleser &s = plaladen.strom;
    Plafuellblock block;
    block.schraffurname = s.kurztext();
    block.mitrand = s.u8();
    block.zweitfarbe = s.u32();
    if (plazei01()) {
        block.texturnummer = s.u16();
        block.texturparameter = s.u8();
    }
    if (plaunterversionueber3oderaltrahmen())
        block.transparenz = s.u8();

    QString &name = block.schraffurname;
    if (!name.isEmpty()) {
        if (!name.contains(QLatin1String("()")))
            name += QLatin1String("()") + global.schraffurkennzahl;
        schraffurbezeichnungbereinigen(name);
    }

    // Older files told a solid fill (-1..-99) from a hatched one (-101 and
    // lower) by the line style; the caller restores the style after the object.
    if (plaladen.plaunterversion < 9 && plaladen.altrahmen == 0) {
        if (global.linienstil >= -99 && global.linienstil <= -1)
            name.clear();
        else if (global.linienstil <= -101)
            global.linienstil = int16_t(global.linienstil + 100);
    }

    // The number counts the drawing's texture pictures from 1; a negative
    // number reads as a large unsigned one and is dropped as well.
    if (block.texturnummer > global.texturanzahl)
        block.texturnummer = 0;
    return block;
}

Plafuellblock plafuellwertelesen(int32_t position)
{
    Plafuellblock werte;
    schraffurnamelesen(position, werte.schraffurname);
    werte.mitrand = randlesen(position);
    werte.zweitfarbe = zweitfarbelesen(position);
    texturwertelesen(position, werte.texturnummer, werte.texturdrehung, werte.texturparameter);
    return werte;
}

void plafuellwerteschreiben(Planschreiber &strom, const Plafuellblock &werte)
{
    strom.kurztext(werte.schraffurname);
    strom.u8(werte.mitrand);
    strom.u32(werte.zweitfarbe);
    strom.u16(werte.texturnummer);
    strom.u8(werte.texturparameter);
}

namespace {

// "w" and "y" before an extended record when they changed.
void rotationenschreiben(int32_t position, int16_t texturdrehung)
{
    Planschreiber &s = plaspeichern.strom;
    float winkel = 0.0f;
    schraffurwinkellesen(position, winkel);
    if (winkel != plaspeichern.schraffurwinkel) {
        s.u8('w');
        s.f32(winkel);
        s.endmarke();
        plaspeichern.schraffurwinkel = winkel;
    }
    const uint16_t texturwinkel = uint16_t(texturdrehung);
    if (texturwinkel != plaspeichern.texturwinkel) {
        s.u8('y');
        s.u16(texturwinkel);
        s.endmarke();
        plaspeichern.texturwinkel = texturwinkel;
    }
}

} // namespace

void plafigurschreiben(int32_t position, uint8_t einfach, uint8_t gefuellt, const std::function<void()> &koerper)
{
    Planschreiber &s = plaspeichern.strom;
    const Plafuellblock werte = plafuellwertelesen(position);
    if (werte.voll()) {
        rotationenschreiben(position, werte.texturdrehung);
        s.u8(gefuellt);
        koerper();
        plafuellwerteschreiben(s, werte);
    } else {
        s.u8(einfach);
        koerper();
    }
    s.u8(transparenzlesen(position));
}

// ---------------------------------------------------------------- writing

namespace {

// A one-byte attribute record, written when its value differs from the one
// written last (or in any case).
void bytewennanders(uint8_t tag, uint8_t wert, uint8_t &zuletzt, bool immer = false)
{
    if (wert == zuletzt && !immer)
        return;
    Planschreiber &s = plaspeichern.strom;
    s.u8(tag);
    s.u8(wert);
    zuletzt = wert;
}

} // namespace

void plaattributeschreiben(int32_t position)
{
    TPlanspeichern &p = plaspeichern;
    Planschreiber &s = p.strom;

    const uint8_t sperre = fixierunglesen(position);
    bytewennanders('N', sperre, p.sperre);

    // Kinds without a colour of their own keep the values of the entry
    // before them, which are the values written last.
    uint32_t farbe = p.farbe;
    // A line's values straight from its record, read once: what the getters
    // below give for it outside a print run.
    const uint8_t typ = speicher.objekttyp[position];
    const tliniendaten *linie =
        (typ == 1 || typ == 11 || typ == 12) && objektfarben.druckenlaeuft != 1 ? recordansehen<tliniendaten>(position)
                                                                                  : nullptr;
    if (linie) {
        objektfarben.hervorgehoben = 0;
        farbe = linie->farbe;
        objektfarben.ausgabezweitfarbe = linie->zweitfarbe;
        objektfarben.ausgabezweifarbig = linie->zweifarbig;
    } else {
        objektfarben.ausgabezweitfarbe = p.zweitfarbe;
        objektfarbelesen(position, farbe);
    }
    const uint32_t zweitfarbe = objektfarben.ausgabezweitfarbe;
    const uint8_t zweifarbig = objektfarben.ausgabezweifarbig;
    if (farbe != p.farbe) {
        s.u8('C');
        s.u32(farbe);
        p.farbe = farbe;
    }
    if (zweitfarbe != p.zweitfarbe || zweifarbig != p.zweifarbig) {
        s.u8('-');
        s.u32(zweitfarbe);
        s.u8(zweifarbig);
        s.endmarke();
        p.zweitfarbe = zweitfarbe;
        p.zweifarbig = zweifarbig;
    }

    // Exports carry no layer (and a sub-layer export no sub-layer): the
    // reader puts the objects on its own active ones.
    const auto nichtnull = [](uint8_t wert) { return wert == 0 ? uint8_t(1) : wert; };
    const uint8_t planteil = (darstellbarkeit.exportnurebene == 1 || darstellbarkeit.exportnurfolie == 1) ? 0
                             : linie ? nichtnull(linie->planteil)
                                     : planteillesen(position);
    bytewennanders('H', planteil, p.planteil);
    const uint8_t folie = darstellbarkeit.exportnurfolie == 1 ? 0
                          : linie ? nichtnull(linie->folie)
                                  : folielesen(position);
    bytewennanders('E', folie, p.folie);

    const auto stift = uint8_t(linie ? stiftwert(linie->stift) : stiftlesen(position));
    bytewennanders('P', stift, p.stift, p.ersterintrag == 1);

    // The stored style, never the remapped one an open information dialog
    // would give.
    int16_t stil;
    if (linie) {
        stil = linie->linienstil;
    } else {
        const Leihgabe zeichenlauf(attributzugriff.zeichenlauf, uint8_t(1));
        stil = linienstillesen(position);
    }
    if (stil != p.linienstil || p.ersterintrag == 1) {
        if (std::abs(int(stil)) < 128) {
            s.u8('S');
            s.i8(int8_t(stil));
        } else {
            s.u8('s');
            s.i16(stil);
        }
        p.linienstil = stil;
    }
    p.ersterintrag = 0;
}
