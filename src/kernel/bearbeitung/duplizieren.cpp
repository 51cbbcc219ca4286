#include "kernel/bearbeitung/duplizieren.h"

#include <QString>
#include <vector>

#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektkopien.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"

namespace {

// The vertices of a polygon, spline or gradient polygon into the point buffer,
// in window units as the polygon creators expect them; colour and line style
// of the source become the current ones. Returns the number of points.
uint16_t fensterpunktelesen(int32_t quelle)
{
    uint16_t anzahl = 0;
    polygonpunktelesen(quelle, anzahl);
    quellpunkteuebernehmen(quelle, anzahl);
    return anzahl;
}

// The fields every rebuilt polygon and spline takes from its source as they are.
void felderuebernehmen(int32_t quelle, int32_t kopie)
{
    const Tpolygondaten *q = recordansehen<Tpolygondaten>(quelle);
    Tpolygondaten *k = recordlesen<Tpolygondaten>(kopie);
    if (!q || !k)
        return;
    k->linienstil = q->linienstil;
    k->stift = q->stift;
    k->folie = q->folie;
    k->planteil = q->planteil;
    k->transparenz = q->transparenz;
    k->mithintergrund = q->mithintergrund;
    k->hintergrundfarbe = q->hintergrundfarbe;
}

struct Flaechenwerte
{
    QString schraffurname;
    float schraffurwinkel = 0;
    uint8_t rand = 0;
    uint32_t zweitfarbe = 0;
    uint16_t texturnummer = 0;
    int16_t texturdrehung = 0;
    uint8_t texturparameter = 0;
};

Flaechenwerte flaechenwertelesen(int32_t quelle)
{
    Flaechenwerte w;
    schraffurnamelesen(quelle, w.schraffurname);
    schraffurwinkellesen(quelle, w.schraffurwinkel);
    w.rand = randlesen(quelle);
    w.zweitfarbe = zweitfarbelesen(quelle);
    texturwertelesen(quelle, w.texturnummer, w.texturdrehung, w.texturparameter);
    return w;
}

void flaechenwertesetzen(int32_t kopie, const Flaechenwerte &w)
{
    schraffurnamesetzen(kopie, w.schraffurname);
    randsetzen(kopie, w.rand);
    zweitfarbesetzen(kopie, w.zweitfarbe);
    texturwertesetzen(kopie, w.texturnummer, w.texturdrehung, w.texturparameter);
    schraffurwinkelsetzen(kopie, w.schraffurwinkel);
}

int32_t polygonkopieren(int32_t quelle)
{
    if (fensterpunktelesen(quelle) == 0)
        return 0;
    const uint8_t anfang = global.pfeilanfang;
    const uint8_t ende = global.pfeilende;
    const Flaechenwerte werte = flaechenwertelesen(quelle);
    const int32_t kopie = polygonerzeugen(global.farbe, 0);
    if (kopie == 0)
        return 0;
    flaechenwertesetzen(kopie, werte);
    pfeilesetzen(kopie, anfang, ende);
    felderuebernehmen(quelle, kopie);
    return kopie;
}

int32_t splinekopieren(int32_t quelle)
{
    splineartlesen(quelle, global.splineart);
    if (fensterpunktelesen(quelle) == 0)
        return 0;
    // Only a filled spline keeps its closed-figure attributes; an open one
    // gets none (rotation and parameter of its texture neither).
    Flaechenwerte werte;
    if (global.linienstil < 0)
        werte = flaechenwertelesen(quelle);
    const int32_t kopie = splineerzeugen(global.farbe, 0);
    if (kopie == 0)
        return 0;
    splineartsetzen(kopie, global.splineart);
    flaechenwertesetzen(kopie, werte);
    felderuebernehmen(quelle, kopie);
    return kopie;
}

int32_t verlaufkopieren(int32_t quelle)
{
    const uint16_t anzahl = fensterpunktelesen(quelle);
    if (anzahl == 0)
        return 0;
    uint32_t farbe1 = 0, farbe2 = 0;
    verlauffarbenlesen(quelle, farbe1, farbe2);
    uint8_t art = 0, hls = 0, gegenuhrzeigersinn = 0;
    verlaufartlesen(quelle, art, hls, gegenuhrzeigersinn);
    if (art == 7) {
        // Two polygons: the creator takes the total from the second counter
        // and the first polygon's count from punktanzahl.
        uint16_t teil = 0;
        teilpunktzahllesen(quelle, teil);
        erzeugung.verlaufpunktanzahl = anzahl;
        speicher.punktanzahl = teil;
    }
    const int32_t kopie = verlaufpolygonerzeugen(art, farbe1, farbe2, hls, gegenuhrzeigersinn);
    if (kopie == 0)
        return 0;
    const Tpolygondaten *q = recordansehen<Tpolygondaten>(quelle);
    Tpolygondaten *k = recordlesen<Tpolygondaten>(kopie);
    if (q && k) {
        k->folie = q->folie;
        k->transparenz = q->transparenz;
        k->planteil = q->planteil;
    }
    return kopie;
}

// The copy of one entry; 0 when none was made.
int32_t kopiemachen(int32_t quelle)
{
    const uint8_t typ = speicher.objekttyp[quelle];
    switch (typ) {
    case 1:
    case 11:
    case 12:
    case 2:
    case 4:
    case 7:
    case 17:
    case 18:
    case 8:
    case 9:
        return eintragkopieren(quelle, typ);
    case 16:
    case 39:
        return bitmapkopieren(quelle);
    case 38:
        return metafilekopieren(quelle);
    case 3:
        return polygonkopieren(quelle);
    case 5:
        return splinekopieren(quelle);
    case 6:
        return verlaufkopieren(quelle);
    default:
        return 0;
    }
}

bool kopierbar(int32_t position)
{
    return speicher.objektmarkiert[position] == 1 && eintraglebt(position);
}

} // namespace

void quellpunkteuebernehmen(int32_t quelle, int32_t anzahl)
{
    speicher.punktanzahl = anzahl;
    objektfarbelesen(quelle, global.farbe);
    global.linienstil = linienstillesen(quelle);
    const double zoom = global.zoomfaktor;
    const double ux = speicher.ursprungx;
    const double uy = speicher.ursprungy;
    for (int32_t k = 1; k <= anzahl; ++k) {
        speicher.punktex[k] = (speicher.punktex[k] - ux) / zoom;
        speicher.punktey[k] = (speicher.punktey[k] - uy) / zoom;
    }
}

int32_t eintragkopieren(int32_t position, uint8_t typ)
{
    TObjektspeicher &s = speicher;
    const Recordart art = recordartvontyp(typ);
    int32_t slot = 0;
    if (art != Recordart::keine) {
        slot = recordkopieren(art, s.objektindex[position]);
        if (slot == 0)
            return 0;
    }
    if (!eintrageinfuegen(typ, slot, true)) {
        if (slot != 0)
            recordfreigeben(art, slot);
        return 0;
    }
    return s.objektanzahl;
}

void neueneintragstempeln(int32_t position, uint8_t markiert)
{
    TObjektspeicher &s = speicher;
    s.objektmarkiert[position] = markiert;
    s.objektschritt[position] = s.undoschritt;
    s.objektaltschritt[position] = 0;
    s.objektfixiert[position] = 0;
    s.objektmerker[position] = 0;
    s.objektmarke[position] = 0;
}

bool auswahlduplizierbar()
{
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
        if (kopierbar(i))
            return true;
    return false;
}

namespace {

void allekopieren(const std::vector<int32_t> &quellen, std::size_t &bearbeitet)
{
    TObjektspeicher &s = speicher;
    // Copied group starts not yet closed: a group end is copied only when it
    // closes one of them, and a copied start left open at the end is closed,
    // so that the copies never unbalance the group brackets.
    int32_t offenegruppen = 0;
    bool kopiert = false;
    for (const int32_t i : quellen) {
        const uint8_t typ = s.objekttyp[i];
        int32_t kopie = 0;
        if (typ == 9 && offenegruppen == 0) {
            kopie = 0;
        } else {
            kopie = kopiemachen(i);
        }
        s.objektmarkiert[i] = 0;
        ++bearbeitet;
        if (kopie == 0)
            continue;
        if (typ == 8)
            ++offenegruppen;
        else if (typ == 9)
            --offenegruppen;
        if (global.zielfolieaktiv == 1 && typ != 9) {
            planteilsetzen(kopie, global.aktiverplanteil);
            foliesetzen(kopie, global.zielfolie);
        }
        neueneintragstempeln(kopie, 1);
        kopiert = true;
    }
    for (; offenegruppen > 0; --offenegruppen)
        if (eintrageinfuegen(9, 0, true))
            neueneintragstempeln(s.objektanzahl, 1);
    if (kopiert)
        s.undokopiefunktion = -1; // the next edit takes a snapshot of the copies
}

} // namespace

void auswahlduplizieren()
{
    TObjektspeicher &s = speicher;
    const Zeichenattributewahren attribute;
    // The sources, taken before anything changes: memory running out on the
    // way gives them their selection back (the copies made so far go with
    // the command that is taken back). Dead entries an undo left selected
    // are not brought back.
    std::vector<int32_t> quellen;
    for (int32_t i = 1; i <= s.objektanzahl; ++i)
        if (kopierbar(i))
            quellen.push_back(i);
    std::size_t bearbeitet = 0;
    try {
        allekopieren(quellen, bearbeitet);
    } catch (...) {
        for (std::size_t k = 0; k < bearbeitet; ++k)
            s.objektmarkiert[quellen[k]] = 1;
        throw;
    }
}
