// The export pass of the MBA writer (header, filters, state records, the
// dispatch by kind) and the record steps of the geometric kinds.
#include "exchange/mbaschreiben.h"

#include <QDir>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "exchange/exportbruecke.h"
#include "exchange/mbafiguren.h"
#include "exchange/mbaformat.h"
#include "exchange/mbamasse.h"
#include "geometrie/zuschneiden.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/bemassung/masse.h"
#include "kernel/konstruktion/kurvenpunkte.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/exportschalter.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/projektdatentabelle.h"
#include "kernel/speicher/systemtexte.h"
#include "layers/ebenennamen.h"
#include "platform/dateiersetzen.h"
#include "platform/leihgabe.h"
#include "platform/meldung.h"
#include "platform/runden.h"
#include "styles/linienstile.h"

namespace {

constexpr int ebenen = planteilmaximum;

// Which layers and sub-layers the file lists and the numbers of the "H" and
// "E" records that name them.
struct Ebenenplan
{
    // Indexed by the layer number from 1; 0 means that the layer is not listed. Both tables are
    // filled for a whole drawing and stay zero for the smaller scopes.
    std::vector<uint8_t> hnummer = std::vector<uint8_t>(ebenen + 1, 0);
    // Indexed by folienindex, with room for 250 sub-layers per layer.
    std::vector<uint8_t> enummer = std::vector<uint8_t>(size_t(ebenen) * 250 + 1, 0);
};

// The value of the state records of one entry.
struct Eintragszustand
{
    // The pass keeps one such record across its loop. An entry of kind 9 does not set it and so
    // takes over the layer and sub-layer of the entry before it; these defaults hold until the
    // first other entry.
    uint8_t planteil = 1;
    uint8_t folie = 1;
};

// What a pass changes besides the file, put back however it ends.
class Exportlauf
{
public:
    // Closes the writer also when an exception leaves the pass early.
    ~Exportlauf() { mbaschreiber.offen = false; }

private:
    // The first three are borrowed at their present values, so whatever the dimension steps change
    // in them is undone at the end. The last two are also set to 1 for the length of the pass.
    Leihgabe<double> massstab_{global.massstab};
    Leihgabe<TMassstatus> status_{massstatus};
    Leihgabe<TBemassung> bemassung_{bemassung};
    Leihgabe<uint8_t> konverter_{exportschalter.konverterexport, uint8_t(1)};
    Leihgabe<uint8_t> dateioperation_{speicher.dateioperation, uint8_t(1)};
};

// Moves a drawing position to the sheet's own origin: with the sheet at 100, 50 the point 130, 70
// is written as 30, 20. Sizes, radii and angles must not go through here.
Punkt schreibort(double x, double y)
{
    return {x - mbaschreiber.versatzx, y - mbaschreiber.versatzy};
}

void punktschreiben6(Punkt p)
{
    mbakoordinate6(p.x);
    mbakoordinate6(p.y);
}

void zeile(const char *text)
{
    mbazeile(QString::fromLatin1(text));
}

QString ebenenname(int n)
{
    const QString &name = global.planteilnamen[n];
    return name.isEmpty() ? ebenenvorgabename(n) : name;
}

// The substitute name depends on the sub-layer number alone, so unnamed sub-layers of the same
// number share a name across layers.
QString unterebenenname(int n, int m)
{
    const QString &name = global.folienamen[folienindex(n, m)];
    return name.isEmpty() ? unterebenenvorgabename(m) : name;
}

// The layer list of the header, and the numbers its records use.
Ebenenplan ebenenlisteschreiben(Mbaumfang umfang)
{
    // Each scope has its own list form. A whole drawing lists the layers in use and numbers them
    // afresh, a single layer lists its sub-layers under their own numbers, and a single sub-layer
    // lists just itself. The plan returned must match what zustandschreiben later puts into the
    // "E" and "H" records.
    Ebenenplan plan;
    if (umfang == Mbaumfang::zeichnung) {
        // Layers and sub-layers in use; a used one without a name is listed
        // under a name of its own, so that no record names a layer the list
        // lacks.
        std::vector<bool> benutzt(ebenen + 1, false);
        std::vector<bool> folienbenutzt(size_t(ebenen) * 250 + 1, false);
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
            // Dead entries and those of kind 9 do not make a layer count as used.
            if (!eintraglebt(i) || speicher.objekttyp[i] == 9)
                continue;
            const uint8_t p = planteillesen(i), f = folielesen(i);
            // Keeps the indices below inside the two vectors.
            if (p < 1 || p > ebenen || f < 1 || f > 250)
                continue;
            benutzt[p] = true;
            folienbenutzt[size_t(folienindex(p, f))] = true;
        }
        uint8_t position = 0;
        for (int n = 1; n <= ebenen; ++n) {
            if (!benutzt[n])
                continue;
            // Numbers follow the position in the list, without gaps: if layers 2 and 5 are in use,
            // they become 1 and 2.
            plan.hnummer[n] = ++position;
            mbazeile(mbanamebilden(ebenenname(n)));
            mbazeile(booltextbilden(global.planteilsichtbar[n] != 0));
            mbareal(massstabvonplanteil(n));
            mbaganzzahl(global.planteilanzeige[n]);
            zeile("1");
            uint8_t folienposition = 0;
            for (int m = 1; m <= 250; ++m) {
                if (!folienbenutzt[size_t(folienindex(n, m))])
                    continue;
                // Counting starts again in every layer: sub-layers 3 and 7 of one layer become 1
                // and 2 there, whatever other layers contain.
                plan.enummer[size_t(folienindex(n, m))] = ++folienposition;
                mbazeile(mbanamebilden(unterebenenname(n, m)));
                mbazeile(booltextbilden(global.foliesichtbar[folienindex(n, m)] != 0));
            }
            // The end of the sub-layer list (after a 250th the line the reader drops).
            zeile("");
        }
        // One more empty line closes the layer list itself.
        zeile("");
        return plan;
    }
    // From here on one layer is described, and the plan is returned with its zeros. The clamp
    // keeps the name and display tables within their bounds if no valid layer is active.
    const int n = std::clamp<int>(global.aktiverplanteil, 1, ebenen);
    mbazeile(ebenenname(n));
    mbazeile(booltextbilden(global.planteilsichtbar[n] != 0));
    mbareal(massstabvonplanteil(n));
    mbaganzzahl(global.planteilanzeige[n]);
    if (umfang == Mbaumfang::ebene) {
        mbaganzzahl(global.planteilfolie[n]);
        // Every sub-layer up to the last one named or in use: the "E"
        // records name them by their own numbers.
        int letzte = 0;
        // The last name and the last use both count: with names up to 4 and an object on 6, six
        // lines are written, so that "E" 6 meets the sixth line. Gaps are filled with substitute
        // names.
        for (int m = 1; m <= 250; ++m)
            if (!global.folienamen[folienindex(n, m)].isEmpty())
                letzte = m;
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            if (eintraglebt(i) && speicher.objekttyp[i] != 9 && planteillesen(i) == n)
                letzte = std::max<int>(letzte, folielesen(i));
        for (int m = 1; m <= letzte; ++m) {
            mbazeile(unterebenenname(n, m));
            mbazeile(booltextbilden(global.foliesichtbar[folienindex(n, m)] != 0));
        }
    } else {
        // The one sub-layer listed is the active one of the file.
        zeile("1");
        const int m = std::clamp<int>(global.aktivefolie, 1, 250);
        mbazeile(unterebenenname(n, m));
        mbazeile(booltextbilden(global.foliesichtbar[folienindex(n, m)] != 0));
    }
    zeile("");
    zeile("");
    return plan;
}

// The lines carry few labels and are told apart by their position, so their order and number
// belong to the format. The count "24" must agree with the loop over the pen widths.
void kopfschreiben()
{
    zeile("MB");
    zeile("V 2.00");
    zeile("Blattformat");
    mbaganzzahl(global.blattbreite);
    mbaganzzahl(global.blatthoehe);
    zeile("Stifte");
    zeile("24");
    for (int p = 1; p <= 24; ++p)
        mbareal(global.stiftbreiten[p]);
    zeile("Planteile");
    mbaganzzahl(global.planteilmodus);
}

// Unit, unit factor and scale come from the global state, the display switches from the dimension
// defaults and not from the status of a single dimension. The last line marks the start of the
// object records.
void bemassungskopfschreiben()
{
    const TMassvorgaben &v = massvorgaben;
    zeile("1");
    zeile("1");
    zeile("Bemassung");
    mbaganzzahl(global.einheit);
    mbareal(global.einheitenfaktor);
    mbazeile(booltextbilden(v.massplusminuszeichen != 0));
    mbazeile(booltextbilden(v.masstoleranznichthoch != 0));
    mbazeile(booltextbilden(v.masstildezeichen != 0));
    mbareal(global.massstab);
    mbazeile(booltextbilden(v.masseinheitanzeigen != 0));
    mbazeile(booltextbilden(v.massdezimalenglisch != 0));
    mbazeile(booltextbilden(v.massradiuszeichen != 0));
    mbazeile(booltextbilden(v.massdurchmesserzeichen != 0));
    mbazeile(booltextbilden(v.massdurchmessersymbol != 0));
    mbazeile(booltextbilden(v.massgradzeichen != 0));
    zeile("***Daten***");
}

// Both ends belong to the range. It is wider than the styles geschriebenerstil maps and than the
// 60 .. 69 that linie cuts to the sheet, so the three ranges must be considered together when a
// style is added.
bool hilfslinienstil(int16_t stil)
{
    return stil >= 50 && stil <= 70;
}

// The style written for a stored style: a user style by its DXF style,
// then the auxiliary and construction styles by plain dashes.
int16_t dxfstil(int16_t stil)
{
    // A style without a simple pattern number passes through unchanged. A user style takes the DXF
    // line type assigned to it, and one without an assignment (0) becomes style 1.
    if (const int n = einfachesmusternummer(stil); n > 0) {
        const uint8_t typ = linienstile.dxflinientyp[n];
        stil = typ == 0 ? int16_t(1) : int16_t(typ);
    }
    return stil;
}

// The auxiliary style and its construction counterpart ten higher share one dash: 54 and 64 are
// both written as 7. Everything else, negative fill styles included, passes unchanged.
int16_t geschriebenerstil(int16_t stil)
{
    switch (stil) {
    case 51: case 61: return 1;
    case 52: case 62: return 2;
    case 53: case 63: return 3;
    case 54: case 64: return 7;
    case 55: case 65: return 9;
    default: return stil;
    }
}

// The record writers and their state for one pass.
struct Durchlauf
{
    Mbaumfang umfang = Mbaumfang::zeichnung;
    Ebenenplan plan;
    // The numbers last written. Starting from 0, an object whose number is 0 gets no record; for a
    // single sub-layer both stay 0, so no "E" or "H" appears at all.
    uint8_t letzteE = 0, letzteH = 0;

    // The object's state records: colour, sub-layer, layer, pen, style.
    void zustandschreiben(int32_t i, const Eintragszustand &z)
    {
        // Runs before every geometry step. Each of these records is written when its value differs
        // from the last one, so the file holds changes and not the full state of each object. The
        // last values must therefore always match what is really in the file.
        TMbaschreiber &s = mbaschreiber;
        // The stored colour: none of the display modes (pen colours,
        // greying, highlights) reaches the file.
        uint32_t farbe = global.farbe;
        objektfarbelesen(i, farbe);
        // Kept for the steps that switch to a border colour and have to come back to the object's
        // own.
        s.objektfarbe = farbe;
        mbafarbe(farbe);
        uint8_t e = 0, h = 0;
        if (umfang == Mbaumfang::zeichnung) {
            // Here the numbers come from the list positions of the plan; for a single layer the
            // sub-layer's own number is used, as the list there has no gaps.
            e = plan.enummer[size_t(folienindex(z.planteil, z.folie))];
            h = plan.hnummer[z.planteil];
        } else if (umfang == Mbaumfang::ebene) {
            e = z.folie;
        }
        if (e != letzteE) {
            zeile("E");
            mbaganzzahl(e);
            letzteE = e;
        }
        if (h != letzteH) {
            zeile("H");
            mbaganzzahl(h);
            letzteH = h;
        }
        s.objektstift = stiftlesen(i);
        const auto stift = static_cast<int8_t>(s.objektstift);
        if (stift != s.letzterstift) {
            zeile("P");
            mbaganzzahl(stift);
            s.letzterstift = stift;
        }
        const int16_t stil = dxfstil(linienstillesen(i));
        // Compared and remembered before the mapping, so a change from 51 to 1 writes "S" again
        // although both give 1. That costs a record but does not alter the result.
        if (static_cast<int16_t>(s.letzterlinienstil) != stil) {
            zeile("S");
            mbaganzzahl(geschriebenerstil(stil));
            s.letzterlinienstil = static_cast<int8_t>(stil);
        }
        // The geometry steps below read the style from here, after the DXF mapping.
        objektstil = stil;
    }

    // After a line end inside a polyline the next segment states the
    // polyline's colour, pen and style again where the line end changed them.
    void zustanderneuern()
    {
        // Writes nothing where the state is still the polyline's own, so calling it before every
        // further segment is harmless.
        TMbaschreiber &s = mbaschreiber;
        mbafarbe(s.objektfarbe);
        if (static_cast<int8_t>(s.objektstift) != s.letzterstift) {
            zeile("P");
            mbaganzzahl(static_cast<int8_t>(s.objektstift));
            s.letzterstift = static_cast<int8_t>(s.objektstift);
        }
        if (static_cast<int16_t>(s.letzterlinienstil) != objektstil) {
            zeile("S");
            mbaganzzahl(geschriebenerstil(objektstil));
            s.letzterlinienstil = static_cast<int8_t>(objektstil);
        }
    }

    // immer asks for the colour record even if the colour has not changed, as is needed before
    // hatch lines and after a hatch rotation.
    static void farbeschreiben(uint32_t farbe, bool immer = false) { mbafarbe(farbe, immer); }

    void stilschreiben(int16_t stil)
    {
        // A style equal to the last one leaves no record. Every style change has to be noted in
        // letzterlinienstil, or later objects would skip a record they need.
        if (static_cast<int16_t>(mbaschreiber.letzterlinienstil) != stil) {
            zeile("S");
            mbaganzzahl(stil);
            mbaschreiber.letzterlinienstil = static_cast<int8_t>(stil);
        }
    }

    // The hatch-rotation records before an "a" or "k" record.
    void schraffurdrehungschreiben(int32_t i)
    {
        float r = 0.0f;
        schraffurwinkellesen(i, r);
        TMbaschreiber &s = mbaschreiber;
        // The unrounded angle is compared, so consecutive curves of the same rotation share one
        // "C" record.
        if (r == s.letzteschraffurdrehung)
            return;
        zeile("C");
        // The sign is turned and no rotation has a value of its own: 45 is written as -45 and 0 as
        // -360.
        mbaganzzahl(r == 0.0f ? -360 : -runden(r));
        // The reader's current colour, stated again.
        farbeschreiben(s.letztefarbe >= 0 ? static_cast<uint32_t>(s.letztefarbe) : s.objektfarbe, true);
        s.letzteschraffurdrehung = r;
    }

    void schraffurfuellen(int32_t i, std::vector<Punkt> punkte, const QString &name, uint8_t planteil)
    {
        // Closes the outline for the hatch: a triangle of 3 points becomes 4, while one that
        // already ends at its start stays as it is. The points are passed by value, so the
        // caller's list is not changed.
        if (punkte.size() >= 2 && !(punkte.front() == punkte.back()))
            punkte.push_back(punkte.front());
        float r = 0.0f;
        schraffurwinkellesen(i, r);
        mbaschreiber.schraffurdrehung = r;
        // The scale is that of the object's layer, not the active one, because layers may differ
        // in scale.
        schraffurlinienschreiben(punkte, name, massstabvonplanteil(planteil), mbaschreiber.objektfarbe);
        mbastatusruecksetzen();
    }

    // Set by zustandschreiben for each object and valid until the next one; a geometry step must
    // not run before it.
    int16_t objektstil = 1;

    // The border of a filled figure for the DXF converter: one closed
    // outline polygon in the border colour and the border's style.
    void umrissschreiben(std::vector<Punkt> punkte, uint32_t farbe, int16_t stil)
    {
        if (punkte.size() < 2)
            return;
        if (!(punkte.front() == punkte.back()))
            punkte.push_back(punkte.front());
        farbeschreiben(farbe);
        // Filled figures carry a negative style. The outline needs the positive one, and at least
        // 1: -3 gives 3 and 0 gives 1.
        stilschreiben(static_cast<int16_t>(std::max<int>(1, std::abs(stil))));
        polygonrecord(punkte);
    }

    static void polygonrecord(const std::vector<Punkt> &punkte)
    {
        // The count comes before the points, two coordinate lines for each, so it has to be
        // exactly the number of points that follow.
        zeile("F");
        mbaganzzahl(static_cast<int64_t>(punkte.size()));
        for (const Punkt &p : punkte)
            punktschreiben6(p);
    }

    // A filled figure as a polygon for the DXF converter: a hatched one as
    // its hatch lines, a plain one as its fill; the border follows as an
    // outline of its own.
    void dxfflaecheschreiben(int32_t i, const std::vector<Punkt> &punkte, const QString &schraffur, uint8_t rand,
                             uint32_t randfarbe, uint8_t planteil)
    {
        // A hatch name alone is not enough: with hatch export switched off the figure is written
        // as a plain fill.
        if (!schraffur.isEmpty() && exportschalter.schraffurexport == 1) {
            farbeschreiben(mbaschreiber.objektfarbe, true);
            schraffurfuellen(i, punkte, schraffur, planteil);
        } else {
            farbeschreiben(mbaschreiber.objektfarbe);
            stilschreiben(objektstil);
            polygonrecord(punkte);
        }
        // The border comes after the fill or hatch and changes the current colour and style; the
        // next object's state records notice this by comparison.
        if (rand == 1)
            umrissschreiben(punkte, randfarbe, objektstil);
    }

    // With a DWG target the converter form is not used, even if the pass runs for the DXF
    // converter; the figures are then split into single records.
    static bool dxfgestalt() { return mbaschreiber.fuerdxf && exportschalter.dwgexportziel == 0; }

    void linie(int32_t i, int16_t gespeichert)
    {
        // Without a line record no geometry follows; the state records are already in the file by
        // then, which does no harm.
        const tliniendaten *l = linienrecordlesen(i);
        if (!l)
            return;
        Punkt a = schreibort(l->x1, l->y1), b = schreibort(l->x2, l->y2);
        // Kinds 11 and 12 share the line's data but have records of their own, and neither the cut
        // to the sheet nor the arrowheads apply to them.
        if (speicher.objekttyp[i] == 12 || speicher.objekttyp[i] == 11) {
            zeile(speicher.objekttyp[i] == 12 ? "W" : "O");
            punktschreiben6(a);
            punktschreiben6(b);
            return;
        }
        // A construction line is infinite on the screen: cut to the sheet.
        if (gespeichert >= 60 && gespeichert <= 69)
            geradezuschneiden(a, b, Rechteck{0, 0, double(global.blattbreite), double(global.blatthoehe)});
        zeile("L");
        punktschreiben6(a);
        punktschreiben6(b);
        // Uses the ends after the cut, so arrowheads sit where the written line ends.
        if (l->pfeilanfang != 0 || l->pfeilende != 0)
            pfeileschreiben(l->pfeilanfang, l->pfeilende, a.x, a.y, b.x, b.y);
    }

    void bogen(int32_t i, int16_t gespeichert)
    {
        double mx, my, rx, ry;
        float start, ende, drehung;
        bogenlesen(i, mx, my, rx, ry, start, ende, drehung);
        const Punkt m = schreibort(mx, my);
        // A negative stored style marks a fill. Hatch, border and second colour are read only then
        // and keep their empty defaults for a bare arc.
        const bool gefuellt = gespeichert < 0;
        QString schraffur;
        uint8_t rand = 0;
        uint32_t zweitfarbe = 0;
        if (gefuellt) {
            schraffurnamelesen(i, schraffur);
            rand = randlesen(i);
            zweitfarbe = zweitfarbelesen(i);
        }
        // Brings a negative range up by a full turn: -90 .. -30 becomes 270 .. 330. A range that
        // crosses zero, such as -30 .. 30, is left alone.
        if (start < 0 && ende <= 0) {
            start += 360;
            ende += 360;
        }
        // An end of 0 means the full turn, so 0 .. 0 is written as a whole circle 0 .. 360.
        if (ende == 0)
            ende = 360;
        // Turning a whole circle changes nothing. Without this the rotation would move its start
        // and end away from 0 and 360 below.
        if (start == 0 && ende == 360 && std::fabs(rx - ry) < 0.00001)
            drehung = 0;
        // On a circular arc the rotation can be added to the angles, which lets it use the short
        // circle record: 30 .. 60 turned by 340 gives 370 .. 400 and then 10 .. 40. An ellipse
        // must keep its rotation.
        if (drehung != 0 && rx == ry) {
            start += drehung;
            ende += drehung;
            drehung = 0;
            if (start > 360) {
                start -= 360;
                ende -= 360;
            }
        }
        const auto stift = static_cast<uint8_t>(mbaschreiber.objektstift);
        const auto stil = static_cast<int8_t>(objektstil);
        // After the steps above a remaining rotation means an ellipse, or radii that are nearly
        // but not exactly equal.
        const bool kreis = drehung == 0 && std::fabs(rx - ry) < 0.00001;
        const bool schraffieren = gefuellt && !schraffur.isEmpty() && exportschalter.schraffurexport == 1;
        if (kreis && !schraffieren) {
            // For the DXF converter a filled circle or sector keeps its fill
            // (and its border in the second colour).
            const bool fuellung = gefuellt && dxfgestalt();
            // "b" carries three more lines than "B": the transparency, the border flag and the
            // second colour. The letter and the lines must be chosen by the same condition.
            zeile(fuellung ? "b" : "B");
            for (double wert : {m.x, m.y, rx, ry, double(start), double(ende), double(drehung)})
                mbakoordinate6(wert);
            if (fuellung) {
                const uint8_t transparenz = transparenzlesen(i);
                // The line is written even without transparency, then empty, so that the two lines
                // after it keep their place.
                mbazeile(transparenz != 0 ? QStringLiteral("Alpha") + QString::number(transparenz) : QString());
                mbazeile(booltextbilden(rand == 1));
                mbaganzzahl(static_cast<int32_t>(zweitfarbe));
            }
            return;
        }
        mbaschreiber.schraffurdrehung = 0;
        schraffurwinkellesen(i, mbaschreiber.schraffurdrehung);
        // A circle that gets this far is hatched and therefore filled, so the second call is left
        // to the bare elliptical arc, which is given its own colour as border colour.
        if (kreis || gefuellt)
            bogenfigurschreiben(stift, stil, m.x, m.y, rx, ry, start, ende, drehung, true, schraffur, zweitfarbe,
                                rand == 1);
        else
            bogenfigurschreiben(stift, stil, m.x, m.y, rx, ry, start, ende, drehung, false, QString(),
                                mbaschreiber.objektfarbe, true);
    }

    // Points 1 .. n of a 1-based pair of arrays, at the sheet's corner.
    template <class Feld> static std::vector<Punkt> schreiborte(const Feld &x, const Feld &y, int32_t n)
    {
        std::vector<Punkt> punkte;
        // The count may be negative, since kurvenpunkte can subtract one from an empty curve.
        // Converted to size_t unguarded it would ask for an enormous reserve; the loop simply does
        // not run.
        punkte.reserve(size_t(std::max(n, 0)));
        for (int32_t k = 1; k <= n; ++k)
            punkte.push_back(schreibort(x[k], y[k]));
        return punkte;
    }
    static std::vector<Punkt> pufferpunkte(uint16_t n) { return schreiborte(speicher.punktex, speicher.punktey, n); }

    void polygon(int32_t i, const Eintragszustand &z)
    {
        uint16_t n = 0;
        polygonpunktelesen(i, n);
        // Taken over at once, together with the points, because the line ends and the point buffer
        // are shared global state that later calls may overwrite.
        const uint8_t anfang = global.pfeilanfang, ende = global.pfeilende;
        const std::vector<Punkt> punkte = pufferpunkte(n);
        QString schraffur;
        schraffurnamelesen(i, schraffur);
        const uint8_t rand = randlesen(i);
        const uint32_t zweitfarbe = zweitfarbelesen(i);
        const int16_t gespeichert = linienstilwert(linienstillesen(i));
        const bool dwg = exportschalter.dwgexportziel == 1;
        if (punkte.empty())
            return;
        if (gespeichert >= 0 && dxfgestalt()) {
            // One polygon record: the converter writes the polyline whole.
            stilschreiben(static_cast<int16_t>(std::abs(gespeichert)));
            if (punkte.size() < 2)
                return;
            polygonrecord(punkte);
            // Index of the last point. The start arrow lies along the first segment and the end
            // arrow along the last; with two points both use the same one.
            const size_t l = punkte.size() - 1;
            if (anfang != 0)
                pfeileschreiben(anfang, 0, punkte[0].x, punkte[0].y, punkte[1].x, punkte[1].y);
            if (ende != 0)
                pfeileschreiben(0, ende, punkte[l - 1].x, punkte[l - 1].y, punkte[l].x, punkte[l].y);
            return;
        }
        if (gespeichert >= 0) {
            if (dwg)
                farbeschreiben(zweitfarbe);
            stilschreiben(static_cast<int16_t>(std::abs(gespeichert)));
            // Four points give three "L" records. A single point gives none.
            for (size_t k = 0; k + 1 < punkte.size(); ++k) {
                // Only the start arrow, written after the first segment, can disturb the state of
                // the segments after it. The end arrow follows the last segment, and the next
                // object compares its state anew.
                if (k > 0 && anfang != 0)
                    zustanderneuern();
                zeile("L");
                punktschreiben6(punkte[k]);
                punktschreiben6(punkte[k + 1]);
                if (k == 0 && anfang != 0)
                    pfeileschreiben(anfang, 0, punkte[0].x, punkte[0].y, punkte[1].x, punkte[1].y);
                if (k + 2 == punkte.size() && ende != 0)
                    pfeileschreiben(0, ende, punkte[k].x, punkte[k].y, punkte[k + 1].x, punkte[k + 1].y);
            }
            return;
        }
        const bool schraffieren = !schraffur.isEmpty() && exportschalter.schraffurexport == 1;
        if (dxfgestalt()) {
            dxfflaecheschreiben(i, punkte, schraffur, rand, zweitfarbe, z.planteil);
            return;
        }
        // The hatch alone stands for the figure if there is no border, or with a DWG target, where
        // the border is written as separate lines below. Otherwise the "F" record is needed even
        // under a hatch.
        const bool ohneflaeche = schraffieren && (dwg || rand == 0);
        if (rand == 1)
            farbeschreiben(zweitfarbe);
        if (!ohneflaeche) {
            farbeschreiben(mbaschreiber.objektfarbe);
            // With a DWG target the polygon gets the plain fill style -1, because the dash of its
            // border goes with the separate lines.
            stilschreiben(dwg ? int16_t(-1) : objektstil);
            zeile("F");
            mbaganzzahl(static_cast<int64_t>(punkte.size()));
            for (const Punkt &p : punkte)
                punktschreiben6(p);
        }
        if (dwg && rand == 1) {
            farbeschreiben(zweitfarbe);
            // The positive counterpart of the fill style gives the border lines their dash.
            stilschreiben(static_cast<int16_t>(std::abs(gespeichert)));
            for (size_t k = 0; k + 1 < punkte.size(); ++k) {
                zeile("L");
                punktschreiben6(punkte[k]);
                punktschreiben6(punkte[k + 1]);
            }
        }
        // The hatch comes last, with the object's colour stated again because the border may have
        // switched to the second colour.
        if (schraffieren) {
            farbeschreiben(mbaschreiber.objektfarbe, true);
            schraffurfuellen(i, punkte, schraffur, z.planteil);
        }
    }

    // The fill of a spline or Bézier curve: its hatch, border, border colour
    // as drawn and transparency (none for an outline).
    struct Kurvenfuellung
    {
        bool gefuellt = false;
        QString schraffur;
        uint8_t rand = 0, transparenz = 0;
        uint32_t randfarbe = 0;
        // A filled curve can be plain too: with no hatch, border or transparency its style record
        // already says everything about the fill.
        bool einfach() const { return schraffur.isEmpty() && rand == 0 && transparenz == 0; }
    };
    static Kurvenfuellung kurvenfuellunglesen(int32_t i)
    {
        Kurvenfuellung f;
        // For an outline the other fields keep their empty values, which makes einfach() true and
        // selects the short record.
        f.gefuellt = linienstilwert(linienstillesen(i)) < 0;
        if (f.gefuellt) {
            schraffurnamelesen(i, f.schraffur);
            f.rand = randlesen(i);
            f.randfarbe = zweitfarbelesen(i);
            f.transparenz = transparenzlesen(i);
        }
        return f;
    }

    // A curve by its definition points: "A" or "K" for a plain one, else the
    // hatch rotation, "a" or "k" with the fill lines behind the points.
    void definitionschreiben(int32_t i, const char *einfach, const char *gefuellt, bool mitanzahl,
                             const std::vector<Punkt> &punkte, const Kurvenfuellung &f)
    {
        // The rotation has to stand before the record it applies to, and it matters only when
        // there is a hatch to rotate.
        if (!f.einfach() && !f.schraffur.isEmpty())
            schraffurdrehungschreiben(i);
        zeile(f.einfach() ? einfach : gefuellt);
        // A spline has any number of points and states it; a Bézier curve has four and its record
        // goes without a count.
        if (mitanzahl)
            mbaganzzahl(static_cast<int64_t>(punkte.size()));
        for (const Punkt &p : punkte)
            punktschreiben6(p);
        if (f.einfach())
            return;
        // One line serves two purposes: a transparency of 128 writes "Alpha128", otherwise the
        // hatch name is written, which is empty for a curve with just a border.
        mbazeile(f.transparenz != 0 ? QStringLiteral("Alpha") + QString::number(f.transparenz) : f.schraffur);
        mbazeile(booltextbilden(f.rand == 1));
        mbaganzzahl(static_cast<int32_t>(f.randfarbe));
    }

    // "F" of a computed curve and its hatch lines.
    void kurveschreiben(int32_t i, std::vector<Punkt> punkte, bool gefuellt, const QString &schraffur, uint8_t rand,
                        uint32_t randfarbe, uint8_t planteil)
    {
        if (gefuellt && dxfgestalt()) {
            dxfflaecheschreiben(i, punkte, schraffur, rand, randfarbe, planteil);
            return;
        }
        if (rand == 1)
            farbeschreiben(randfarbe);
        const bool schraffieren = !schraffur.isEmpty() && exportschalter.schraffurexport == 1;
        // The curve itself is left out only when a hatch without a border replaces it. An outline
        // is always written here.
        if (!(gefuellt && schraffieren && rand == 0)) {
            zeile("F");
            mbaganzzahl(static_cast<int64_t>(punkte.size()));
            for (const Punkt &p : punkte)
                punktschreiben6(p);
        }
        if (schraffieren)
            schraffurfuellen(i, std::move(punkte), schraffur, planteil);
    }

    // The computed points of the curve of the first n points of the buffer.
    std::vector<Punkt> kurvenpunkte(int32_t n, uint8_t splineart, bool ohneletzten)
    {
        {
            // The flag is needed during the calculation only, so the block hands it back before
            // the points are copied out of the global arrays. The input has to be in
            // speicher.punktex and punktey from index 1, not yet moved to the sheet, since
            // schreiborte does that for the result.
            const Leihgabe nurberechnen(global.kurvennurberechnen, uint8_t(1));
            kurvenpunkteberechnen(n, 3, 0, splineart);
        }
        return schreiborte(global.kurvenpunktex, global.kurvenpunktey,
                           global.kurvenpunktanzahl - (ohneletzten ? 1 : 0));
    }

    void spline(int32_t i, const Eintragszustand &z)
    {
        uint16_t n = 0;
        polygonpunkteholen(i, n);
        // A copy at sheet position for the definition record; the buffer itself stays as it is,
        // because kurvenpunkte still reads it.
        const std::vector<Punkt> definition = pufferpunkte(n);
        const Kurvenfuellung f = kurvenfuellunglesen(i);
        uint8_t art = 0;
        splineartlesen(i, art);
        // A DWG target keeps the definition points unless the spline is of kind 1 or hatched. With
        // curve export mode 0 the definition is written in every case.
        const bool berechnet = exportschalter.kurvenexportmodus > 0 &&
                               (exportschalter.dwgexportziel == 0 || art == 1 || !f.schraffur.isEmpty());
        if (berechnet)
            kurveschreiben(i, kurvenpunkte(n, art, false), f.gefuellt, f.schraffur, f.rand, f.randfarbe, z.planteil);
        else
            definitionschreiben(i, "A", "a", true, definition, f);
    }

    void bezier(int32_t i, const Eintragszustand &z)
    {
        double x[4], y[4];
        bezierpunktelesen(i, x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]);
        const Kurvenfuellung f = kurvenfuellunglesen(i);
        if (exportschalter.kurvenexportmodus > 0) {
            for (int k = 0; k < 4; ++k) {
                // Loads the buffer from index 1 in stored order: start, two control points, end.
                // The positions remain unshifted at this stage.
                speicher.punktex[k + 1] = x[k];
                speicher.punktey[k + 1] = y[k];
            }
            // Leaves out the last computed point, unlike the spline.
            kurveschreiben(i, kurvenpunkte(4, 0, true), f.gefuellt, f.schraffur, f.rand, f.randfarbe, z.planteil);
            return;
        }
        // Start, end, first control point, second control point.
        std::vector<Punkt> punkte;
        // Index 3 is the stored end point, so it moves up to second place.
        for (int k : {0, 3, 1, 2})
            punkte.push_back(schreibort(x[k], y[k]));
        definitionschreiben(i, "K", "k", false, punkte, f);
    }

    void bemassungschreiben(int32_t i)
    {
        double x1, y1, x2, y2, x3, y3, x4, y4;
        uint8_t typ = 0;
        // Dimension figures depend on the scale of the layer the dimension lies on. It is swapped
        // in before the calculation and stays until all emitters are done.
        const Leihgabe massstab(global.massstab, massstabvonplanteil(planteillesen(i)));
        // Besides the points and the type this prepares the dimension status that the following
        // lines and the emitters read, so it must come first.
        bemassungberechnen(i, int32_t(mbaschreiber.versatzx), int32_t(mbaschreiber.versatzy), x1, y1, x2, y2, x3,
                           y3, x4, y4, typ);
        const Punkt p1 = schreibort(x1, y1), p2 = schreibort(x2, y2), p3 = schreibort(x3, y3);
        // The angle symbol's fourth point is its size, no position.
        const Punkt p4 = typ == 10 ? Punkt{x4, y4} : schreibort(x4, y4);
        // Its vertex is the text position, which is not moved to the sheet
        // when it lies at the drawing's origin (0, 0 meaning "automatic" for
        // the other types): the vertex at the origin is moved here.
        if (typ == 10 && massstatus.textx == 0 && massstatus.texty == 0) {
            massstatus.textx = -mbaschreiber.versatzx;
            massstatus.texty = -mbaschreiber.versatzy;
        }
        const uint32_t farbe = mbaschreiber.objektfarbe;
        const auto stift = static_cast<uint8_t>(mbaschreiber.objektstift);
        // The first two branches cover ranges: 0 .. 6 are linear dimensions and 7 .. 9 go to the
        // arrow emitter. A type above 14 matches no branch and leaves just its state records.
        if (typ <= 6) {
            vermassungslinienschreiben(typ, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, p4.x, p4.y, farbe);
        } else if (typ <= 9) {
            masspfeilschreiben(typ, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, p4.x, p4.y, farbe);
        } else if (typ == 10) {
            winkelbemassungschreiben(typ, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, p4.x, p4.y, farbe);
        } else if (typ == 11) {
            bogenbemassungschreiben(typ, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, p4.x, p4.y, stift, farbe);
        } else if (typ == 14) {
            winkelbogenbemassungschreiben(typ, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, p4.x, p4.y, stift, farbe);
        } else if (typ == 12 || typ == 13) {
            uint8_t bezug = 0;
            kotenbezuglesen(i, bezug);
            hoehenkotenschreiben(typ, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, p4.x, p4.y, stift, farbe, bezug);
        }
    }
};

// The drawing information behind "Z": rows 0 .. 27 of the text-variable
// table, the remarks (rows 8, 18, 27) as a count and their lines.
void projektdatenschreiben()
{
    // Each row must stay on one line, as rows are found by counting lines. The pair of carriage
    // return and line feed is replaced first, or it would leave two blanks.
    const auto einzeln = [](int von, int bis) {
        for (int r = von; r <= bis; ++r) {
            QString wert = projektdatentabelle.zelle(r, 1);
            wert.replace(QLatin1String("\r\n"), QLatin1String(" "));
            wert.replace(QLatin1Char('\r'), QLatin1Char(' '));
            wert.replace(QLatin1Char('\n'), QLatin1Char(' '));
            mbazeile(wert);
        }
    };
    // Here breaks are kept as separate lines behind their count: "a\r\nb" gives 2, a and b. An
    // empty remark gives 0 and no line. The count is taken after the cut to 255, so it matches the
    // lines that follow.
    const auto mehrzeilig = [](int r) {
        QString wert = projektdatentabelle.zelle(r, 1);
        wert.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        wert.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        QStringList teile = wert.isEmpty() ? QStringList() : wert.split(QLatin1Char('\n'));
        while (teile.size() > 255)
            teile.removeLast();
        mbaganzzahl(teile.size());
        for (const QString &t : teile)
            mbazeile(t);
    };
    // The rows go out in ascending order; the remarks interrupt the single rows at 8, 18 and 27.
    einzeln(0, 7);
    mehrzeilig(8);
    einzeln(9, 9);
    einzeln(10, 17);
    mehrzeilig(18);
    einzeln(19, 26);
    mehrzeilig(27);
}

// The cases must follow the dispatch in durchlauf: kinds 1, 11 and 12 share a message because they
// share a step.
QString fehlertext(uint8_t typ)
{
    switch (typ) {
    case 1: case 11: case 12: return QStringLiteral("Fehler beim Exportieren von Linien aufgetreten!");
    case 2: return QStringLiteral("Fehler beim Exportieren von Bögen aufgetreten!");
    case 3: return QStringLiteral("Fehler beim Exportieren von Polygonen aufgetreten!");
    case 5: return QStringLiteral("Fehler beim Exportieren von Splines aufgetreten!");
    case 4: return QStringLiteral("Fehler beim Exportieren von Bezier-Splines aufgetreten!");
    case 7: return QStringLiteral("Fehler beim Exportieren von Vermaßungen aufgetreten!");
    case 17: return QStringLiteral("Fehler beim Exportieren von FliesText aufgetreten!");
    default: return QStringLiteral("Fehler beim Exportieren aufgetreten!");
    }
}

} // namespace

// The sub-layer switch is asked first and wins if both are set.
Mbaumfang mbaumfangermitteln()
{
    if (darstellbarkeit.exportnurfolie == 1)
        return Mbaumfang::unterebene;
    if (darstellbarkeit.exportnurebene == 1)
        return Mbaumfang::ebene;
    return Mbaumfang::zeichnung;
}

// Spells out umlauts and sharp s and replaces the slash, so "Tür/Öffnung" becomes "Tuer-Oeffnung".
// Different names can become equal this way; the records refer to layers by number, so they stay
// distinct.
QString mbanamebilden(const QString &name)
{
    QString n = name;
    n.replace(QChar(0x00E4), QLatin1String("ae"));
    n.replace(QChar(0x00F6), QLatin1String("oe"));
    n.replace(QChar(0x00FC), QLatin1String("ue"));
    n.replace(QChar(0x00DF), QLatin1String("ss"));
    n.replace(QChar(0x00C4), QLatin1String("Ae"));
    n.replace(QChar(0x00D6), QLatin1String("Oe"));
    n.replace(QChar(0x00DC), QLatin1String("Ue"));
    n.replace(QLatin1Char('/'), QLatin1Char('-'));
    return n;
}

namespace {

// The pieces handed on to an Mbaabnehmer: at least this much, whole objects.
constexpr qsizetype stueckgroesse = qsizetype(1) << 20;

// One pass; with an abnehmer the file goes to it piece by piece and the
// result is empty, without one the result is the whole file.
QByteArray durchlauf(Mbaumfang umfang, bool fuerdxf, Mbaabnehmer *abnehmer)
{
    // Declared first and so destroyed last: the borrowed state is handed back after everything
    // else in the pass is done, also after an exception.
    const Exportlauf lauf;
    TMbaschreiber &s = mbaschreiber;
    // Opening comes before the fields below are set, and these before the first record: every
    // position written depends on the offset and the choice of records on fuerdxf.
    mbaoeffnen();
    s.dxfanker = fuerdxf;
    s.fuerdxf = fuerdxf;
    s.versatzx = global.blattx;
    s.versatzy = global.blatty;

    Durchlauf d;
    d.umfang = umfang;
    kopfschreiben();
    // The plan has to exist before the first object, as its numbers go into the state records.
    d.plan = ebenenlisteschreiben(umfang);
    bemassungskopfschreiben();

    Fortschrittsanzeige &fortschritt = *meldewege().fortschritt;
    fortschritt.fortschrittzeigen(systemtexte.exportieren);
    fortschritt.fortschrittsetzen(0);
    int64_t gezeigt = 0;

    // Read once, so the filter below stays on the same layer even if a step were to change the
    // active one.
    const uint8_t aktiverplanteil = global.aktiverplanteil, aktivefolie = global.aktivefolie;
    darstellbarkeitzuruecksetzen();
    Eintragszustand z;
    const int32_t anzahl = speicher.objektanzahl;
    // The count taken at the start bounds the loop and the percentage; the current one also stops
    // it should the store shrink meanwhile.
    for (int32_t i = 1; i <= anzahl && i <= speicher.objektanzahl; ++i) {
        s.aktuellereintrag = i;
        if (!eintraglebt(i))
            continue;
        const uint8_t typ = speicher.objekttyp[i];
        if (typ != 9) {
            z.folie = std::clamp<uint8_t>(folielesen(i), 1, 250);
            z.planteil = std::clamp<uint8_t>(planteillesen(i), 1, ebenen);
        }
        if (exportschalter.ausgeblendetexport == 0) {
            bool gezeichnet = false;
            {
                // The selection is switched off for this one test, so that what is exported does
                // not depend on what happens to be selected.
                const Leihgabe auswahl(speicher.auswahlvorhanden, uint8_t(0));
                uint8_t ebene = 0;
                gezeichnet = darstellbarkeitpruefen(i, Zeichenziel::zeichenflaeche, ebene);
            }
            if (!gezeichnet)
                continue;
        }
        // Entries of kind 9 pass this filter whatever the scope, as they have no layer of their
        // own here.
        if (typ != 9 && ((umfang != Mbaumfang::zeichnung && z.planteil != aktiverplanteil) ||
                         (umfang == Mbaumfang::unterebene && z.folie != aktivefolie)))
            continue;
        const int64_t prozent = runden(double(i) / double(anzahl) * 100.0);
        // Refreshes the display only when the whole percentage changes, about a hundred times at
        // most and not once per object.
        if (prozent != gezeigt) {
            gezeigt = prozent;
            fortschritt.fortschrittsetzen(static_cast<int32_t>(prozent));
            fortschritt.anzeigeauffrischen();
        }
        const int16_t gespeichert = linienstillesen(i);
        // Auxiliary and construction lines without their option leave no
        // trace, not even their state records.
        if ((typ == 1 || typ == 2) && hilfslinienstil(gespeichert) && exportschalter.hilfslinienexport == 0)
            continue;
        // Lines, arcs and polygons of line style 0 are not drawn on the
        // screen: no outline of them goes to the DXF converter.
        if ((typ == 1 || typ == 2 || typ == 3) && gespeichert == 0 && s.fuerdxf)
            continue;

        // Taken before the state records, so that these can be withdrawn together with the
        // geometry. Any further "last written" value added to the writer has to be included in
        // this tuple.
        const qsizetype marke = s.inhalt.size();
        const auto letzte = std::tuple{s.letztefarbe, s.letzterstift, s.letzterlinienstil, d.letzteE, d.letzteH,
                                       s.letzteschraffurdrehung};
        s.nichtendlich = 0;
        QString fehler;
        try {
            d.zustandschreiben(i, z);
            switch (typ) {
            case 1: case 11: case 12: d.linie(i, gespeichert); break;
            case 2: d.bogen(i, gespeichert); break;
            case 3: d.polygon(i, z); break;
            case 5: d.spline(i, z); break;
            case 4: d.bezier(i, z); break;
            case 7: d.bemassungschreiben(i); break;
            case 17: mbatextschreiben(i); break;
            default: break;
            }
        } catch (const std::exception &) {
            fehler = fehlertext(typ);
        }
        if (s.nichtendlich != 0) {
            // A value that is no finite number would make the file
            // unreadable: the object's records go again.
            s.inhalt.truncate(marke);
            // The cut also removed state records. Without setting the trackers back, the next
            // object would take a colour or pen for written that is no longer in the file.
            std::tie(s.letztefarbe, s.letzterstift, s.letzterlinienstil, d.letzteE, d.letzteH,
                     s.letzteschraffurdrehung) = letzte;
            // Not a number is dropped quietly as the dimension emitters
            // drop an invalid operation; an overflow is reported.
            if (typ == 7 && bemassungstyplesen(i) <= 6)
                fehler = (s.nichtendlich & 1) != 0
                             ? QStringLiteral("Overflow beim Exportieren von Vermassungslinien aufgetreten: Objekt ") +
                                   QString::number(i) + QStringLiteral("\rGleitkommaüberlauf")
                             : QString();
            else
                fehler = fehlertext(typ);
            s.nichtendlich = 0;
        }
        if (!fehler.isEmpty())
            meldungzeigen(fehler, Meldungsart::Fehler, KnopfOk);
        // Handed on between objects, after any withdrawal, so the mark of an object always lies in
        // the piece still held here and records already passed on never have to be taken back.
        if (abnehmer && s.inhalt.size() >= stueckgroesse) {
            abnehmer->aufnehmen(s.inhalt);
            s.inhalt.resize(0); // keeps its capacity for the next piece
        }
    }
    // Ends the object records, so nothing belonging to an object may follow it.
    zeile("Z");
    projektdatenschreiben();
    fortschritt.statustextsetzen(QString());
    fortschritt.fortschrittsetzen(0);
    fortschritt.fortschrittverbergen();
    s.offen = false;
    // Moves the content out and leaves the writer empty without copying the file.
    if (!abnehmer)
        return std::exchange(s.inhalt, QByteArray());
    // The last piece holds the drawing information and may be far smaller than stueckgroesse.
    abnehmer->aufnehmen(s.inhalt);
    s.inhalt = QByteArray();
    return {};
}

} // namespace

QByteArray mbazeichnungerzeugen(Mbaumfang umfang, bool fuerdxf)
{
    return durchlauf(umfang, fuerdxf, nullptr);
}

// The receiver gets the pieces in file order during the pass; joined together they are the bytes
// mbazeichnungerzeugen would return.
void mbazeichnungweitergeben(Mbaumfang umfang, Mbaabnehmer &abnehmer, bool fuerdxf)
{
    durchlauf(umfang, fuerdxf, &abnehmer);
}

bool mbazeichnungschreiben(const QString &dateiname, Mbaumfang umfang, bool fuerdxf)
{
    // The whole file is built in memory first, so an exception during the pass occurs before
    // exportdateischreiben is called.
    return exportdateischreiben(dateiname, mbazeichnungerzeugen(umfang, fuerdxf));
}
