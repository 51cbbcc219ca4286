/*
 * Finds out which kinds of objects the drawing area currently shows, as one flag per kind.
 * artenbestand() answers from a stored result while the inputs recorded with it still match;
 * otherwise it records them anew and lets artenbestandzaehlen() walk all entries. Calling
 * artenbestandzaehlen() directly always walks and leaves the stored flags alone. Both also set or
 * use the shared objektfarben.transparenzvorhanden.
 */
#include "kernel/auswahl/artenbestand.h"

#include <QLatin1String>
#include <QString>

#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/vorholen.h"
#include "platform/leihgabe.h"
#include "platform/zustandsanmeldung.h"

TArtenbestand artenbestandsstand;
static const Zustandsanmeldung artenbestandanmeldung(artenbestandsstand);

namespace {

// Both ends belong to the range: 50 and 70 are auxiliary styles, 49 and 71 are not.
bool auxiliarstil(int16_t stil) { return stil >= 50 && stil <= 70; }

// Raises the flags of one counted entry.
void eintragzaehlen(int32_t i, Artenbestand &flagge)
{
    const uint8_t typ = objekttyplesen(i);
    switch (typ) {
    case 1:
    case 2: {
        const int16_t stil = linienstillesen(i);
        // The auxiliary style wins over the shape: a circle (type 2) with style 55 raises
        // Hilfslinien but not Kreise, and a line with that style is not tested for being a marker.
        if (auxiliarstil(stil))
            flagge[Hilfslinien] = true;
        else if (typ == 2)
            flagge[Kreise] = true;
        else if (markerpunktpruefen(i))
            flagge[Markerpunkte] = true;
        else
            flagge[Linien] = true;
        break;
    }
    case 6: flagge[Verlaeufe] = true; break;
    case 7: {
        flagge[Bemassungen] = true;
        // Without a readable record the entry still counts as a dimension, only the Hoehenkoten
        // flag stays as it was.
        if (const tmessdaten *mass = recordansehen<tmessdaten>(i))
            if (mass->masstyp == 11 || mass->masstyp == 12)
                flagge[Hoehenkoten] = true;
        break;
    }
    case 8: {
        QString name;
        gruppennamelesen(i, name);
        if (name == QStringLiteral("Mauerlinien"))
            flagge[Waende] = true;
        else if (name == QStringLiteral("Tür"))
            flagge[Tueren] = true;
        else if (name == QStringLiteral("Fenster"))
            flagge[Fensterart] = true;
        else if (name == QStringLiteral("Wärmedämmung") || name == QStringLiteral("Dämmung"))
            flagge[Daemmungen] = true;
        // This test is independent of the names above, so one group can raise two flags. Upper
        // case makes it ignore case, and the ending may stand anywhere in the name: "baum.sym 2"
        // counts as well.
        const QString gross = name.toUpper();
        for (const char *endung : {".SYM", ".SY2", ".ZES", ".DET"})
            if (gross.contains(QLatin1String(endung)))
                flagge[Symbole] = true;
        break;
    }
    case 16: flagge[Bitmaps] = true; break;
    case 17: flagge[Texte] = true; break;
    case 18: flagge[Kommentare] = true; break;
    case 38: flagge[Metafiles] = true; break;
    case 39: flagge[Fuellungen] = true; break;
    default: break;
    }
    if (typ == 3)
        flagge[Polygone] = true;
    // Types 3, 4 and 5 pass through the switch by its default branch and are handled from here on.
    if (typ == 4 || typ == 5)
        flagge[Splines] = true;
    // Once the flag is up, further records need not be opened for it.
    if ((typ == 3 || typ == 5) && !flagge[Freihandobjekte])
        if (const Tpolygondaten *polygon = recordansehen<Tpolygondaten>(i))
            if (polygon->mithintergrund == 0 && polygon->hintergrundfarbe == freihandmarke)
                flagge[Freihandobjekte] = true;
    // Filled figures: textured, hatched or plain.
    if (typ >= 2 && typ <= 5 && linienstillesen(i) < 0) {
        // A negative line style marks a filled figure. The flags add up: a circle with style -1, a
        // texture and no hatch name raises Kreise, Texturen and Flaechen.
        uint16_t textur = 0;
        int16_t drehung = 0;
        uint8_t parameter = 0;
        texturwertelesen(i, textur, drehung, parameter);
        if (textur > 0)
            flagge[Texturen] = true;
        QString schraffur;
        schraffurnamelesen(i, schraffur);
        flagge[schraffur.isEmpty() ? Flaechen : Schraffuren] = true;
    }
}

// The single-byte settings the walk reads, in a fixed order.
std::array<uint8_t, 30> schalterlesen()
{
    // The same function fills the stored copy and the one compared with it, so the order itself is
    // free. A further setting that influences the walk has to be added here and the array size
    // raised, otherwise a change to it would not cause a new count.
    const TGlobal &g = global;
    const TDarstellbarkeit &d = darstellbarkeit;
    return {g.aktiverplanteil, g.aktivefolie, g.allessichtbar, g.planteilmodus, g.infodialogaktiv,
            g.transparenzanzeigen, g.randanzeigen, g.bemassungensichtbar, g.bitmapssichtbar,
            g.verlaeufesichtbar, g.flaechensichtbar, g.kommentaresichtbar, g.textesichtbar,
            g.hilfsliniensichtbar, g.markerpunktesichtbar, g.liniensichtbar, g.schraffurensichtbar,
            g.symbolesichtbar, d.auswahlunterdruecken, d.zwischenablagekopie, d.druckauswahl,
            d.metafileexportlaeuft, d.exportnurebene, d.exportnurfolie, d.keinehilfslinien, d.keinemarker,
            d.kurvensichtbar, d.hilfslinienaufebenen, objektfarben.druckenlaeuft, attributzugriff.zeichenlauf};
}

// Calls f(layer) for every layer that shows chosen sub-layers.
template <class F> void folienzeilenablaufen(const Feld<uint8_t, planteilmaximum> &anzeige, F &&f)
{
    for (int planteil = 1; planteil <= planteilmaximum; ++planteil)
        if (anzeige[planteil] == 2)
            f(planteil);
}

void eingabenlesen(Bestandseingaben &e)
{
    // Everything eingabengleich() compares is stored here; the two functions must cover the same
    // fields.
    e.speicherstand = speicher.aenderungsstand.wert;
    e.objektanzahl = speicher.objektanzahl;
    e.undoschritt = speicher.undoschritt;
    e.auswahlvorhanden = speicher.auswahlvorhanden;
    e.schalter = schalterlesen();
    e.planteilsichtbar = global.planteilsichtbar;
    e.planteilfolie = global.planteilfolie;
    e.planteilanzeige = global.planteilanzeige;
    // Sub-layer rows are kept only for layers in display mode 2, one after another: with layers 3
    // and 5 in that mode, the first folienmaximum values belong to layer 3, the next to layer 5.
    // Other layers' sub-layer switches do not cause a recount.
    e.folienzeilen.clear();
    folienzeilenablaufen(global.planteilanzeige, [&](int planteil) {
        for (int folie = 1; folie <= folienmaximum; ++folie)
            e.folienzeilen.push_back(global.foliesichtbar[folienindex(planteil, folie)]);
    });
}

bool eingabengleich(const Bestandseingaben &e)
{
    // This return must come before the row comparison: with different display modes the stored
    // rows would belong to other layers, and k could run past their end.
    if (e.speicherstand != speicher.aenderungsstand.wert || e.objektanzahl != speicher.objektanzahl ||
        e.undoschritt != speicher.undoschritt || e.auswahlvorhanden != speicher.auswahlvorhanden ||
        e.schalter != schalterlesen() || !(e.planteilsichtbar == global.planteilsichtbar) ||
        !(e.planteilfolie == global.planteilfolie) || !(e.planteilanzeige == global.planteilanzeige))
        return false;
    // The display modes are equal, so the same rows are kept.
    std::size_t k = 0;
    // The callback cannot stop the walk over the layers, so after a mismatch the flag keeps the
    // inner loop from running again. k goes on counting from one layer to the next.
    bool gleich = true;
    folienzeilenablaufen(global.planteilanzeige, [&](int planteil) {
        for (int folie = 1; folie <= folienmaximum && gleich; ++folie)
            gleich = e.folienzeilen[k++] == global.foliesichtbar[folienindex(planteil, folie)];
    });
    return gleich;
}

} // namespace

Artenbestand artenbestandzaehlen()
{
    // Counts the full walks, not the queries answered from the stored result.
    ++artenbestandsstand.zaehlungen;
    Artenbestand flagge{};
    {
        // A render that lets the event loop run keeps its place in the walk.
        const Leihgabe tiefe(darstellbarkeit.gruppentiefe);
        const Leihgabe sichtbar(darstellbarkeit.gruppesichtbar);
        darstellbarkeitzuruecksetzen();
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
            // The records need not lie in drawing order in memory: fetched ahead.
            if (i + 16 <= speicher.objektanzahl)
                recordvorholen(i + 16);
            uint8_t planteil = 0;
            // Asked for every entry in ascending order, before the type is looked at, so comments
            // go through the check too.
            const bool darstellbar = darstellbarkeitpruefen(i, Zeichenziel::zeichenflaeche, planteil);
            // Comments (type 18) count even when they are not displayable.
            if (darstellbar || objekttyplesen(i) == 18)
                eintragzaehlen(i, flagge);
        }
    }
    // Stands before the next line because that line reads the transparency state into the flags.
    transparenzpruefen(Zeichenziel::zeichenflaeche);
    flagge[Transparenzen] = objektfarben.transparenzvorhanden != 0;
    return flagge;
}

// The reference points into the shared state, and a later recount overwrites what it shows; copy
// the flags to keep them.
const Artenbestand &artenbestand()
{
    TArtenbestand &z = artenbestandsstand;
    if (z.gueltig && eingabengleich(z.eingaben)) {
        // No walk runs on this path, so the shared transparency value is put back to what it was
        // after the stored count.
        objektfarben.transparenzvorhanden = z.transparenzvorhanden;
        return z.flaggen;
    }
    // Recorded before the walk: if an input changes while it runs, the next query sees a
    // difference and counts again.
    eingabenlesen(z.eingaben);
    z.flaggen = artenbestandzaehlen();
    z.transparenzvorhanden = objektfarben.transparenzvorhanden;
    z.gueltig = true;
    return z.flaggen;
}
