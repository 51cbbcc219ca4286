/*
 * Checks the imported girder values, turns them into an outline and creates the drawing objects
 * for it, along with dimensions and quantity texts. Control runs through one function that
 * validates first, then converts girder millimetres to window pixels and hands each shape to the
 * kernel's creators, some of them through shared buffers in speicher and global. Area and volume
 * are taken from the finished outline polygon and kept in binderergebnis. The selection is cleared
 * before the first object, because the closing shift into the sheet's corner moves whatever is
 * selected. Changed drawing attributes are lent for the duration of the run.
 */
#include "building/binderzeichnung.h"

#include <cmath>
#include <exception>
#include <stdexcept>

#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/bearbeitung/duplizieren.h"
#include "kernel/bearbeitung/verschieben.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/bemassung/masse.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/stiftliste.h"
#include "kernel/speicher/undo.h"
#include "measure/masstexte.h"
#include "platform/leihgabe.h"
#include "platform/meldung.h"
#include "platform/runden.h"
#include "platform/zahlen.h"
#include "platform/zustandsanmeldung.h"

TBinderergebnis binderergebnis;
static const Zustandsanmeldung binderergebnisanmeldung(binderergebnis);

namespace {

// Red sits in the lowest byte, so rgb(250, 204, 113) gives 0x71CCFA.
constexpr uint32_t rgb(uint32_t r, uint32_t g, uint32_t b) { return r | (g << 8) | (b << 16); }

// The attributes the generator changes, back on every path: colour, line
// style and pen through the kernel's guard, the fill mode and the dimension
// text here.
struct Attributsicherung
{
    Zeichenattributewahren zeichenattribute;
    Leihgabe<uint8_t> fuellart{global.fuellart};
    Leihgabe<QString> masszahltext{bemassung.masszahltext};
};

// Girder millimetres to the window pixels the creators take.
class Umrechnung
{
public:
    Umrechnung()
    {
        // A layer scale of 0 means that the layer has none of its own, and the drawing's scale
        // applies. The scale is read once, so the active layer must not change while the object is
        // in use.
        const double m = global.planteilmassstab[global.aktiverplanteil];
        s_ = m != 0.0 ? m : global.massstab;
    }
    Punkt pixel(Punkt p) const
    {
        // The y term is subtracted because girder heights grow upward and window rows downward. At
        // a scale of 50 and a zoom factor of 0.5, 5000 mm become 100 drawing units and then 200
        // pixels. Lengths take the same two divisions without any origin.
        const double x = global.nullpunktx + p.x / s_, y = global.nullpunkty - p.y / s_;
        return {(x - speicher.ursprungx) / global.zoomfaktor, (y - speicher.ursprungy) / global.zoomfaktor};
    }
    double laenge(double r) const { return r / s_ / global.zoomfaktor; }

private:
    double s_ = 1;
};

// Position 0 means that the creator made no object, so there is nothing to stamp.
void stempeln(int32_t position)
{
    if (position != 0)
        neueneintragstempeln(position, 1);
}

void flaechenwerte(int32_t position, uint32_t zweitfarbe)
{
    randsetzen(position, 1);
    transparenzsetzen(position, 0);
    zweitfarbesetzen(position, zweitfarbe);
    texturwertesetzen(position, 0, 0, 0);
}

// The points go to the creator through the shared buffer, which is filled from index 1 and whose
// count must be set before the call. Points beyond punktpuffermaximum - 1 are dropped. The result
// is the new object's position, or 0 when none was created.
int32_t polygon(const Umrechnung &u, const std::vector<Punkt> &punkte, uint32_t farbe)
{
    int32_t n = 0;
    for (const Punkt &p : punkte) {
        if (n >= punktpuffermaximum - 1)
            break;
        const Punkt q = u.pixel(p);
        ++n;
        speicher.punktex[n] = q.x;
        speicher.punktey[n] = q.y;
    }
    speicher.punktanzahl = n;
    const int32_t position = polygonerzeugen(farbe, 0);
    if (position != 0) {
        flaechenwerte(position, 0);
        stempeln(position);
    }
    return position;
}

void mass(const Umrechnung &u, Punkt p1, Punkt p2, Punkt p3, Punkt p4)
{
    // Whether a dimension came into being shows only in the object count. If it grew, the new
    // entry is the last one and the count is its position.
    const int32_t vorher = speicher.objektanzahl;
    const Punkt a = u.pixel(p1), b = u.pixel(p2), c = u.pixel(p3), d = u.pixel(p4);
    bemassungerzeugen(1, global.massfarbe, a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y, 0, 0);
    // A dimension of no length is refused: nothing else for it.
    if (speicher.objektanzahl == vorher)
        return;
    const int32_t position = speicher.objektanzahl;
    const TMassvorgaben &v = massvorgaben;
    masszusatzsetzen(position, v.vortext, v.nachtext, v.vortextflag, v.nachtextflag);
    masshintergrundsetzen(position, v.masshintergrundfarbe);
    stempeln(position);
}

void waagerecht(const Umrechnung &u, double x1, double x2, double reihe)
{
    // The first pair of points lies on the dimension row, the second on the bearing level where
    // the measured places are. The vertical form does the same with x for the dimension line and
    // xm for the measured column.
    mass(u, {x1, reihe}, {x2, reihe}, {x1, 0}, {x2, 0});
}

void senkrecht(const Umrechnung &u, double x, double y1, double y2, double xm)
{
    mass(u, {x, y1}, {x, y2}, {xm, y1}, {xm, y2});
}

void text(const Umrechnung &u, const QString &zeile, Punkt ort)
{
    global.textzeilen[1] = zeile;
    global.textformate[1] = QStringLiteral("0");
    // The width is measured with one more digit, which makes the text box slightly wider than the
    // line it holds. It is measured in pixels and therefore multiplied by the zoom factor for the
    // creator.
    const int breite = masstextausmessen(zeile + QStringLiteral("1")).width();
    const Punkt p = u.pixel(ort);
    const TMassvorgaben &v = massvorgaben;
    stempeln(texterzeugen(v.massschriftart, 1, p.x, p.y, float(breite * global.zoomfaktor), v.bemassungtexthoehe,
                          0, 4, global.massfarbe, 0, 0, 0, 0, 100));
}

bool winkelgueltig(double w) { return std::isfinite(w) && w > 0.0 && w < 90.0; }

} // namespace

Binderwerte binderwerteberechnen(const tbinderdaten &d)
{
    Binderwerte w;
    // Span, cantilevers and radius come in metres, cross-section and bearing sizes in centimetres:
    // 20 m become 20000 and 80 cm become 800. The girder's width is not carried over, since it
    // serves the volume alone.
    w.L = d.stuetzweite * 1000;
    w.KL = d.kragarmlinks * 1000;
    w.KR = d.kragarmrechts * 1000;
    w.R = d.radius * 1000;
    w.ha = d.hoeheha * 10;
    w.hap = d.hoehehap * 10;
    w.AL = d.auflagerlinks * 10;
    w.AR = d.auflagerrechts * 10;
    w.hkl = d.hoehekrlinks * 10;
    w.hkr = d.hoehekrrechts * 10;
    w.lwa = d.laengewa * 10;
    w.alphao = d.alphao;
    w.alphau = d.alphau;
    w.typ = d.binderart;
    w.V = d.kragarmhoehevorgeben != 0;
    w.W = d.kragarmwaagerecht != 0;
    return w;
}

QString binderdatenpruefen(const tbinderdaten &d)
{
    const QString ungueltig = QStringLiteral("Keine gültigen Binderdaten vorhanden.");
    const Binderwerte w = binderwerteberechnen(d);
    // This test covers fields the type does not use as well, so one value that is not finite
    // rejects the girder. The limit of 1e7 mm is ten kilometres.
    for (double wert : {w.L, w.KL, w.KR, w.R, w.ha, w.hap, w.AL, w.AR, w.hkl, w.hkr, w.lwa, w.alphao, w.alphau})
        if (!std::isfinite(wert) || std::fabs(wert) > 1e7)
            return ungueltig;
    // Conditions such as !(w.L > 0) reject zero as well as negative values.
    if (w.typ < 1 || w.typ > 6 || !(w.L > 0) || !(w.ha > 0) || w.AL < 0 || w.AR < 0 || w.KL < 0 || w.KR < 0)
        return ungueltig;
    switch (w.typ) {
    case 3:
    case 5:
        if (!(w.hap > 0))
            return ungueltig;
        break;
    case 2:
        // The lower arc has the radius R - hap / 2, which must stay positive: R = 500 with hap =
        // 1200 would give -100. Type 4 rounds its underside with R itself and needs no hap.
        if (!winkelgueltig(w.alphao) || !winkelgueltig(w.alphau) || !(w.hap > 0) || !(w.R - w.hap / 2 > 0))
            return ungueltig;
        break;
    case 4:
        if (!winkelgueltig(w.alphao) || !winkelgueltig(w.alphau) || !(w.R > 0))
            return ungueltig;
        break;
    case 6:
        if (!winkelgueltig(w.alphau) || !(w.R > 0))
            return ungueltig;
        break;
    default: break;
    }
    return QString();
}

bool binderzeichnen()
{
    const tbinderdaten &d = binderdaten;
    if (const QString fehler = binderdatenpruefen(d); !fehler.isEmpty()) {
        meldungzeigen(fehler, Meldungsart::Warnung);
        return false;
    }
    // Declared outside the try block, so the attributes stay changed during the redraw at the end
    // and come back when the function returns, whichever way it ended.
    Attributsicherung sicherung;
    bool gezeichnet = false;
    try {
        // An earlier selection would otherwise be shifted along with the girder at the end.
        auswahlaufheben();
        const Binderwerte w = binderwerteberechnen(d);
        const Binderumriss b = binderumrissberechnen(w);
        if (b.punkte.size() < 3)
            throw std::runtime_error("kein Umriss");
        const Umrechnung u;
        // The first undo step holds the outline and the left support, the second the right support
        // and the arcs, the third the dimensions and texts.
        undoschrittanlegen();

        global.linienstil = -1;
        global.fuellart = 1;
        global.stift = int8_t(stiftnummersuchen(0.35));
        const int32_t umriss = polygon(u, b.punkte, rgb(250, 204, 113));
        if (umriss == 0)
            throw std::runtime_error("kein Umriss");
        uint16_t n = 0;
        polygonpunktelesen(umriss, n);
        const double f = global.einheitenfaktor;
        // An area carries the unit factor twice, hence two divisions before mm² become m². The
        // width is in centimetres: 24 m² at 20 cm give 4.8 m³. Curved edges count as the polygon's
        // one-degree chords.
        const double mm2 = flaecheberechnen(umriss, n) / f / f;
        binderergebnis.binderflaeche = mm2 / 1000 / 1000;
        binderergebnis.bindervolumen = binderergebnis.binderflaeche * d.binderbreite / 100;

        const uint32_t auflagerfarbe = rgb(182, 192, 192);
        // The block spans the support's full width, from its outer to its inner edge, and reaches
        // 1000 mm below the bearing level. The dimension rows start well beneath it.
        polygon(u, {{b.aL, 0}, {b.aL, -1000}, {b.iL, -1000}, {b.iL, 0}}, auflagerfarbe);
        undoschrittanlegen();
        polygon(u, {{b.iR, 0}, {b.iR, -1000}, {b.aR, -1000}, {b.aR, 0}}, auflagerfarbe);

        global.linienstil = 1;
        for (const Binderbogen &bogen : b.boegen) {
            const Punkt m = u.pixel(bogen.mitte);
            const double r = u.laenge(bogen.radius);
            // Centre and radius are converted to pixels, whereas the angles go over unchanged in
            // the degrees of the outline calculation.
            const int32_t position = bogenerzeugen(0, 0, m.x, m.y, r, r, bogen.anfang, bogen.ende, 0, 0);
            if (position != 0) {
                flaechenwerte(position, 0);
                stempeln(position);
            }
        }
        global.startwinkel = b.startwinkel;
        global.endwinkel = b.endwinkel;

        massvorgaben.platzmangelrechts = 1;
        undoschrittanlegen();
        bemassung.masszahltext.clear();
        const bool gekruemmt = w.typ == 2 || w.typ == 4 || w.typ == 6;
        // Curved types need a third row for their tangent points, so the other two move 1000 mm
        // further down. For straight types reihe3 equals reihe2 and is not drawn.
        const double reihe1 = gekruemmt ? -4500 : -3500, reihe2 = gekruemmt ? -3500 : -2500, reihe3 = -2500;
        const double L = w.L;
        waagerecht(u, b.xL, b.xR, reihe1);
        if (w.KL > 0)
            waagerecht(u, -L / 2 - w.KL, b.aL, reihe2);
        waagerecht(u, b.aL, b.iL, reihe2);
        waagerecht(u, b.iL, b.iR, reihe2);
        waagerecht(u, b.iR, b.aR, reihe2);
        if (w.KR > 0)
            waagerecht(u, b.aR, L / 2 + w.KR, reihe2);
        if (gekruemmt) {
            // From left to right: the level bearing length, the straight inclined part, the arc
            // between its tangent points, and the same mirrored.
            waagerecht(u, b.aL, b.PA.x, reihe3);
            waagerecht(u, b.PA.x, b.T1u.x, reihe3);
            waagerecht(u, b.T1u.x, b.T2u.x, reihe3);
            waagerecht(u, b.T2u.x, b.PB.x, reihe3);
            waagerecht(u, b.PB.x, b.aR, reihe3);
        }
        senkrecht(u, b.xL - 1500, 0, w.ha, -L / 2);
        // The end heights at the cantilevers, by type and given end heights.
        auto endhoehe = [&](double x, double xm, double yB, double yT, double hk) {
            // Given end heights are measured down from the top edge at the girder's end: ha = 800
            // and hk = 500 in type 1 give 300 to 800. Without them, types 2, 4 and 6 reach down to
            // the underside computed for that end, types 3 and 5 to the bearing level.
            double y1 = 0, y2 = 0;
            switch (w.typ) {
            case 1: y1 = w.ha - hk, y2 = w.ha; break;
            case 2:
            case 4: y1 = w.V ? yT - hk : yB, y2 = yT; break;
            case 3:
            case 5: y1 = yT, y2 = w.V ? yT - hk : 0; break;
            default: y1 = w.V ? w.ha - hk : yB, y2 = w.ha; break;
            }
            senkrecht(u, x, y1, y2, xm);
        };
        // In type 1 without given end heights the cantilever is as high as the girder, and the
        // dimension of ha already shows that.
        if (w.KL > 0 && (w.typ != 1 || w.V))
            endhoehe(b.xL - 2500, -L / 2, b.yBL, b.yTL, w.hkl);
        // The right side shows the depth that characterises the type: ha for a parallel girder,
        // hap for the straight roof shapes, and for curved ones the distance at the arc's midpoint
        // to the opposite edge or apex.
        switch (w.typ) {
        case 1: senkrecht(u, b.xR + 1500, 0, w.ha, L / 2); break;
        case 3:
        case 5: senkrecht(u, b.xR + 1500, 0, w.hap, L / 2); break;
        case 2: senkrecht(u, b.xR + 1500, b.Mu.y, b.Mo.y, L / 2); break;
        case 4: senkrecht(u, b.xR + 1500, b.F.y, b.Mu.y, L / 2); break;
        default: senkrecht(u, b.xR + 1500, w.ha, b.Mu.y, L / 2); break;
        }
        if (w.KR > 0 && (w.typ != 1 || w.V))
            endhoehe(b.xR + 2500, L / 2, b.yBR, b.yTR, w.hkr);

        TBinderergebnis &e = binderergebnis;
        // Rounding waits until the volume has been computed from the full area. An area of 24.1267
        // at 20 cm gives 4.825, whereas the rounded 24.13 would give 4.826. The rounded figures
        // are also what binderergebnis keeps.
        e.binderflaeche = double(runden(e.binderflaeche * 100)) / 100;
        text(u, QStringLiteral("O: ") + zahlzutext(e.binderflaeche) + QStringLiteral(" m²"), {b.xL, reihe1 - 400});
        e.bindervolumen = double(runden(e.bindervolumen * 1000)) / 1000;
        text(u, QStringLiteral("V: ") + zahlzutext(e.bindervolumen) + QStringLiteral(" m³"), {b.xL, reihe1 - 800});

        auswahlauswerten();
        // The shift puts the selection's minimum 10 units inside the sheet's corner: a corner at
        // 100 and a minimum at 340 give -230, so the girder starts at 110. The bounds are outdated
        // after the move and are evaluated again.
        auswahlverschieben(global.blattx - global.auswahlxmin + 10, global.blatty - global.auswahlymin + 10);
        auswahlauswerten();
        gezeichnet = true;
    } catch (const std::exception &) {
        // Objects created before the failure are not taken back here, so the redraw below runs in
        // this case too.
        meldungzeigen(QStringLiteral("Der Binder konnte nicht vollständig gezeichnet werden."), Meldungsart::Fehler);
    }
    speicher.punktanzahl = 0;
    global.teilbild = 0;
    meldewege().zeichnung->figurzeichnen();
    if (gezeichnet) {
        meldewege().zeichnung->rahmenzeichnen();
        // The arrow tool keeps the new girder selected.
        const Leihgabe auswahlaktiv(global.auswahlaktiv, uint8_t(1));
        // This call has to happen inside the block, because the lent selection flag returns to its
        // former value when the block closes.
        meldewege().werkzeugstart->pfeilaktiv();
    }
    return gezeichnet;
}
