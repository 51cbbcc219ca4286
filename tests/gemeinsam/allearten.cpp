/*
 * Builds one fixed drawing by setting the global drawing state and then calling the creation
 * functions, which pick up layer, sub-layer, colour and line style from it. That makes the order
 * of statements part of the result: each assignment holds for all objects after it until it is
 * changed again. Sheets and layers are set up first, then the objects are added, and the project
 * data come last. Two local helpers wrap the calls for texts and dimensions and pass the new
 * object on to Zeichnungsbau::gestempelt.
 */
#include "gemeinsam/allearten.h"

#include "gemeinsam/zeichnungsbau.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/projektdatentabelle.h"

namespace {

// The text lines reach texterzeugen through the global line tables; the call itself gets only
// their number, as a uint8_t, so at most 255 lines fit.
int32_t textanlegen(Punkt p, const QStringList &zeilen, float hoehe, float winkel, uint8_t ausrichtung = 0)
{
    for (qsizetype k = 0; k < zeilen.size(); ++k) {
        // The tables count from 1, the list from 0: zeilen[0] goes to entry 1.
        global.textzeilen[int32_t(k + 1)] = zeilen[k];
        // One format character for each character of the line, so "Zeile eins" gets ten zeros.
        global.textformate[int32_t(k + 1)] = QString(zeilen[k].size(), QLatin1Char('0'));
    }
    return Zeichnungsbau::gestempelt(texterzeugen(QStringLiteral("Arial"), uint8_t(zeilen.size()), p.x, p.y, 60,
                                                  hoehe, winkel, ausrichtung, global.farbe, 0, 0, 0, 0, 0));
}

// Returns the index of the new dimension, or 0 if none was created.
int32_t massanlegen(uint8_t typ, Punkt a, Punkt b, Punkt c, Punkt d, Punkt text = {})
{
    const int32_t vorher = speicher.objektanzahl;
    bemassungerzeugen(typ, global.farbe, a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y, text.x, text.y);
    // Success is read from the object count: the newest object has the highest index, so a count
    // that has grown is also the index to stamp.
    return speicher.objektanzahl > vorher ? Zeichnungsbau::gestempelt(speicher.objektanzahl) : 0;
}

} // namespace

// Fills the layers in the order 1, 3, 2, so object numbers do not follow layer numbers.
void alleartenbauen()
{
    auto &g = global;
    g.blattanzahl = 2;
    g.aktuellesblatt = 1;
    g.blatttabelle[1] = {1000, 1000, 420, 297};
    g.blatttabelle[2] = {2000, 1000, 297, 210};
    g.blattnamen[1] = QStringLiteral("Erdgeschoss");
    // The current sheet is held a second time outside the table; these four values must match
    // blatttabelle[1], as aktuellesblatt is 1.
    g.blattx = 1000;
    g.blatty = 1000;
    g.blattbreite = 420;
    g.blatthoehe = 297;
    g.massstab = 100;
    g.planteilnamen[1] = QString::fromUtf8("Grundriß");
    g.planteilnamen[2] = QString::fromUtf8("Vermaßung");
    g.planteilnamen[3] = QStringLiteral("Schraffuren");
    for (int n = 1; n <= 3; ++n) {
        g.planteilsichtbar[n] = 1;
        g.planteilanzeige[n] = 1;
        g.planteilfolie[n] = 1;
        g.folienamen[folienindex(n, 1)] = QStringLiteral("Hauptteil");
        g.foliesichtbar[folienindex(n, 1)] = 1;
    }
    g.folienamen[folienindex(1, 2)] = QStringLiteral("Beschriftung");
    g.foliesichtbar[folienindex(1, 2)] = 1;
    g.planteilmassstab[2] = 50;
    g.stift = 3;
    g.farbe = 0x0000FF;

    // Layer 1: lines, arcs, curves, polygons, a symbol.
    g.aktiverplanteil = 1;
    g.aktivefolie = 1;
    g.linienstil = 1;
    const int32_t pfeil = Zeichnungsbau::linie({1010, 1010}, {1110, 1010});
    pfeilesetzen(pfeil, 1, 2);
    g.linienstil = 2;
    Zeichnungsbau::linie({1010, 1020}, {1110, 1040});
    g.linienstil = 55;
    Zeichnungsbau::linie({1010, 1050}, {1200, 1050});
    g.linienstil = 62;
    Zeichnungsbau::linie({1100, 1120}, {1150, 1170});
    g.linienstil = 1;
    Zeichnungsbau::kreis({1200, 1100}, 20);
    Zeichnungsbau::bogen({1250, 1100}, 15, 15, 10, 80);
    Zeichnungsbau::bogen({1300, 1100}, 20, 10, 0, 0, 30);
    const int32_t zug = Zeichnungsbau::polygon({{1020, 1150}, {1060, 1150}, {1060, 1180}, {1100, 1180}});
    pfeilesetzen(zug, 16, 1);
    Zeichnungsbau::spline({{1020, 1200}, {1040, 1220}, {1060, 1200}, {1080, 1220}, {1100, 1200}}, 1);
    Zeichnungsbau::bezier({1120, 1200}, {1130, 1170}, {1160, 1230}, {1170, 1200});
    // Set to the same name that gruppenanfang receives in the next line; change both together.
    g.neuergruppenname = QStringLiteral("Tisch.ZES");
    Zeichnungsbau::gruppenanfang(QStringLiteral("Tisch.ZES"));
    Zeichnungsbau::kreis({1350, 1200}, 10);
    Zeichnungsbau::linie({1340, 1200}, {1360, 1200});
    // Closes the group before the texts follow; the symbol consists of the circle and the line
    // above.
    Zeichnungsbau::gruppenende();

    // Layer 1, sub-layer 2: texts.
    g.aktivefolie = 2;
    g.farbe = 0x000000;
    textanlegen({1020, 1250}, {QString::fromUtf8("Wohnküche 24,5 m²")}, 3.5f, 0);
    textanlegen({1200, 1250}, {QStringLiteral("Zeile eins"), QStringLiteral("Zeile zwei")}, 2.5f, 90);

    // Layer 3: a hatched area with a border, a filled circle.
    g.aktiverplanteil = 3;
    g.aktivefolie = 1;
    g.farbe = 0x808080;
    g.linienstil = -1;
    const int32_t flaeche = Zeichnungsbau::polygon({{1020, 1260}, {1100, 1260}, {1100, 1290}, {1020, 1290}});
    schraffurnamesetzen(flaeche, QStringLiteral("Linien 45"));
    randsetzen(flaeche, 1);
    zweitfarbesetzen(flaeche, 0x000000);
    // Created while the global style is still -1 from the hatched area, and then given -1 on the
    // object itself as well.
    const int32_t scheibe = Zeichnungsbau::kreis({1150, 1275}, 10);
    linienstilsetzen(scheibe, -1);
    // Back to 1, or the dimensions below would be created with the style of the filled areas.
    g.linienstil = 1;

    // Layer 2: every dimension type, at the layer's scale 1:50.
    g.aktiverplanteil = 2;
    g.farbe = 0xFF0000;
    // A reference to the shared defaults, so the values set here stay in force after the function
    // returns.
    TMassvorgaben &v = massvorgaben;
    v.massnachkommastellen = 2;
    v.bemassungtexthoehe = 2.5f;
    v.bemassungtoleranzhoehe = 2.0f;
    v.masslinienende = 0;
    // Each type moves 10 to the right: type 0 runs from x 1250 to 1300, type 4 from 1290 to 1340.
    for (uint8_t typ = 0; typ <= 4; ++typ)
        massanlegen(typ, {1250 + 10.0 * typ, 1150}, {1300 + 10.0 * typ, 1150}, {1250 + 10.0 * typ, 1160},
                    {1300 + 10.0 * typ, 1160});
    massanlegen(5, {1350, 1140}, {1370, 1140}, {1350, 1140}, {1370, 1140});
    massanlegen(6, {1200, 1100}, {1214, 1086}, {1200, 1100}, {1214, 1086});
    for (uint8_t typ = 7; typ <= 9; ++typ)
        massanlegen(typ, {1380, 1100 + 10.0 * typ}, {1390, 1100 + 10.0 * typ}, {1400, 1090 + 10.0 * typ},
                    {1410, 1090 + 10.0 * typ});
    // The only dimension that is given a text point of its own; the others pass a default Punkt.
    massanlegen(10, {1300, 1050}, {1310, 1050}, {1300, 1040}, {10, 0}, {1300, 1050});
    massanlegen(11, {1270, 1100}, {1275, 1100}, {1250, 1080}, {1250, 1075});
    v.masskotendarstellung = 0;
    massanlegen(12, {1380, 1250}, {1380, 1230}, {1360, 1230}, {1370, 1220});
    // Stays at 1 for type 14 too; only type 12 is built with 0.
    v.masskotendarstellung = 1;
    massanlegen(13, {1380, 1250}, {1380, 1270}, {1390, 1270}, {1400, 1280});
    massanlegen(14, {1300, 1250}, {1330, 1250}, {1300, 1220}, {1315, 1235});

    // Leaves layer 1, sub-layer 1 active for the caller; colour and line style keep their last
    // values.
    g.aktiverplanteil = 1;
    g.aktivefolie = 1;
    projektdatentabelle.wertsetzen(0, QStringLiteral("Familie Muster"));
    // The line break inside the value gives the writers a field of two lines to deal with.
    projektdatentabelle.wertsetzen(8, QStringLiteral("Erste Zeile\r\nZweite Zeile"));
    projektdatentabelle.wertsetzen(9, QStringLiteral("Neubau Wohnhaus"));
}

