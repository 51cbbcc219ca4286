/*
 * Builds drawings in the program's global state, runs raw plan records through the reader and
 * turns the object store into text lines that can be compared. The building functions set the
 * running attributes, create objects through the kernel and stamp them; what they make is then
 * written, read back and described again. Everything works on shared globals, so zuruecksetzen()
 * has to come before a drawing is built or read, and textures and hatches are entered before the
 * objects that name them. The fixture at the end joins these steps with a temporary folder and a
 * reset before and after the test.
 */
#include "files/planzeichnung.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstring>

#include "kernel/speicher/kommentarautoren.h"
#include "files/plandatei.h"
#include "files/projektdaten.h"
#include "files/makrovariablen.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/bildobjekte.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/bearbeitung/gruppierung.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektkopien.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "layers/ansichten.h"
#include "platform/zustandsanmeldung.h"
#include "render/bildaufbau.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "styles/freihandoptionen.h"
#include "styles/linienstile.h"
#include "gemeinsam/zeichnungsbau.h"

namespace planzeichnung {

namespace {

// Stamps an entry as the drawing tools do.
void stempeln(int32_t position)
{
    // Creating functions return the position of the new entry; a value of 0 or below means there
    // is nothing to stamp.
    if (position > 0)
        Zeichnungsbau::gestempelt(position);
}

// These values stay in force for everything created afterwards. The object builders below
// therefore end by going back to 1, 1, 1, 1, except texteanlegen(), which leaves layer 5 active.
void attribute(uint8_t planteil, uint8_t folie, int8_t stift, int16_t linienstil)
{
    global.aktiverplanteil = planteil;
    global.aktivefolie = folie;
    global.stift = stift;
    global.linienstil = linienstil;
}

// Fills the shared point list from index 1 and replaces its count. The list is input for the next
// polygon, spline or gradient, so it must be set right before that call.
void punktesetzen(std::initializer_list<std::pair<double, double>> punkte)
{
    int i = 0;
    for (const auto &p : punkte) {
        ++i;
        speicher.punktex[i] = p.first;
        speicher.punktey[i] = p.second;
    }
    speicher.punktanzahl = i;
}

QImage einfarbig(int breite, int hoehe, QRgb farbe)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(farbe);
    return bild;
}

// Fixed notation with six decimals makes values that differ only by rounding noise compare equal:
// 0.1 + 0.2 and 0.3 both give "0.300000".
QString zahl(double wert)
{
    if (!std::isfinite(wert))
        return QStringLiteral("nf");
    QString text = QString::number(wert, 'f', 6);
    // A tiny negative value such as -0.0000001 rounds to "-0.000000" and would otherwise differ
    // from a plain zero.
    if (text == QStringLiteral("-0.000000"))
        text = QStringLiteral("0.000000");
    return text;
}

// Size and the first 12 hex digits of the MD5 stand for the whole stream, which keeps a
// description line short and still shows a changed byte.
QString hash(const QByteArray &daten)
{
    return QString::number(daten.size()) + QLatin1Char(':')
        + QString::fromLatin1(QCryptographicHash::hash(daten, QCryptographicHash::Md5).toHex().left(12));
}

// Fill fields as the getters give them: a texture factor of 0 reads as 100,
// a transparency above 254 as 0.
int texturfaktor(uint8_t wert) { return wert == 0 ? 100 : wert; }
int transparenz(uint8_t wert) { return wert > 254 ? 0 : wert; }
// The hatch rotation only counts with a hatch, the texture rotation only with
// a texture: simple records take the running rotations on reading.
template <class R> QString hatchwinkel(const R &r) { return r.schraffurname.isEmpty() ? QString() : zahl(r.schraffurwinkel); }
// Where the value does not count the field is left empty rather than dropped, so the fields behind
// it keep their places in the line.
template <class R> QString texturwinkel(const R &r) { return r.texturnummer == 0 ? QString() : QString::number(r.texturdrehung); }

} // namespace

// Reads records one after another from bare bytes, without a file head, and stops at the first
// damaged one. A tag is noted only after its record was read, so the result lists the records
// before the damage. Objects created up to there stay in the store.
Recordlauf recordslaufen(const QByteArray &daten, uint16_t unterversion, const char *signatur)
{
    plaladen.strom.datensetzen(daten);
    plaladen.plasignatur = QString::fromLatin1(signatur);
    plaladen.plaunterversion = unterversion;
    plaladen.plalesefehler = 0;
    Recordlauf lauf;
    Planleser &s = plaladen.strom;
    while (!s.amende()) {
        const uint8_t tag = s.u8();
        // Has to run for each record after its tag is taken and before its reader starts, as in
        // the real reading of one record.
        plarecordbeginn();
        try {
            plarecordlesen(tag);
        } catch (const Lesefehler &) {
            // Damage shows in two ways, as an exception or as the error flag; both end the run
            // with the same result.
            lauf.beschaedigt = true;
            return lauf;
        }
        if (plaladen.plalesefehler) {
            lauf.beschaedigt = true;
            return lauf;
        }
        switch (tag) {
        // This tag is read but leaves no trace in the result.
        case '{': break;
        // Tags above 127 are Latin-1 umlauts and are noted as their base letter, which keeps the
        // result plain ASCII. 0xF6 and a real "o" record both show as "o".
        case 0xFC: lauf.tags += 'u'; break;
        case 0xE4: lauf.tags += 'a'; break;
        case 0xC4: lauf.tags += 'A'; break;
        case 0xD6: lauf.tags += 'O'; break;
        case 0xDC: lauf.tags += 'U'; break;
        case 0xF6: lauf.tags += 'o'; break;
        default: lauf.tags += char(tag); break;
        }
    }
    return lauf;
}

// Writes two numbers per point, counting up from 10, and puts wert in place of the one with index
// schlecht. With two points and schlecht 2 the bytes hold 10, 11, wert, 13; an index outside the
// range, such as -1, leaves all of them good.
void punkteschreiben(Planschreiber &s, int anzahl, double wert, int schlecht)
{
    for (int i = 0; i < 2 * anzahl; ++i)
        s.f64(i == schlecht ? wert : 10.0 + i);
}

// Writes an "M" record with its tag but without an end mark, which is left to the caller. At most
// one number is replaced by wert: schlecht 0 to 7 picks a coordinate, 8 the first f64 after the
// points and 9 the f32 after the font name. Any other index gives good values throughout.
void massgrundschreiben(Planschreiber &s, double wert, int schlecht)
{
    s.u8('M');
    punkteschreiben(s, 4, wert, schlecht < 8 ? schlecht : -1);
    s.u8(1);
    s.f64(schlecht == 8 ? wert : 50.0);
    s.f64(60.0);
    s.kurztext(QString());
    s.u8(1);
    s.u8(1);
    s.kurztext(QStringLiteral("Arial"));
    s.f32(schlecht == 9 ? float(wert) : 3.5f);
    s.u8(2);
    s.f32(2.0f);
    s.u8(1);
    for (int i = 0; i < 3; ++i)
        s.f32(2.0f);
}

// The write test hook is cleared separately here; left set, it would go on acting on the writing
// of entries in a later test.
void zustandleeren()
{
    programmzustandzuruecksetzen();
    plaeintragschreibtest = nullptr;
}

// Sets up an empty drawing with one sheet, one layer and one sub-layer. The order matters:
// clearing and the program's own start values come first, the fixed values of the tests are put
// over them. With an empty folder name the three paths are not set here.
void zuruecksetzen(const QString &ordner)
{
    zustandleeren();
    projektdatentabelle.init();

    hauptfensterstartwerte();
    systemkerninitialisieren();
    global.zoomfaktor = 1.0;
    speicher.ursprungx = 0;
    speicher.ursprungy = 0;
    // The depth is set before the first undo step is made; objects created later belong to that
    // step.
    global.undotiefe = 50;
    undoschrittanlegen();

    global.massstab = 100.0;
    global.einheit = 1;
    global.einheitenfaktor = 1.0;
    global.einheitenname = QStringLiteral("mm");
    global.blattbreite = 297;
    global.blatthoehe = 210;
    // Centres the sheet in a field of 10000 by 10000 with integer division: 5000 - 148 = 4852
    // across and 5000 - 105 = 4895 up.
    global.blattx = 10000 / 2 - 297 / 2;
    global.blatty = 10000 / 2 - 210 / 2;
    global.blattanzahl = 1;
    global.aktuellesblatt = 1;
    global.blatttabelle[1] = tblattdaten{global.blattx, global.blatty, 297, 210};
    global.blattnamen[1] = QStringLiteral("Blatt 1");
    global.planteilnamen[1] = QStringLiteral("Ebene 1");
    // Sub-layers of all layers share one flat array; folienindex() turns layer and sub-layer, both
    // counted from 1, into the place in it.
    global.folienamen[folienindex(1, 1)] = QStringLiteral("Unterebene 1");
    global.planteilsichtbar[1] = 1;
    global.foliesichtbar[folienindex(1, 1)] = 1;
    global.planteilfolie[1] = 1;
    global.aktiverplanteil = 1;
    global.aktivefolie = 1;
    global.stift = 1;
    global.linienstil = 1;
    global.farbe = 0;
    const double standard[24] = {0.13, 0.18, 0.25, 0.35, 0.5, 0.7, 1.0, 1.4, 2.0, 0.1, 0.15, 0.2,
                                 0.3,  0.4,  0.6,  0.8,  0.9, 1.2, 1.6, 1.8, 2.5, 3.0, 0.05, 0.45};
    // Pens count from 1, the table from 0: pen 1 is 0.13 wide and pen 24 is 0.45.
    for (int i = 1; i <= 24; ++i)
        global.stiftbreiten[i] = standard[i - 1];
    global.schraffurkennzahl = QString::fromLatin1(kennzahl);
    if (!ordner.isEmpty()) {
        // The slash at the end belongs to the path, and all three lead to the folder where
        // hilfsdateienanlegen() puts its files, provided both are given the same one.
        const QString mitstrich = QDir(ordner).absolutePath() + QLatin1Char('/');
        global.schraffurstandardpfad = mitstrich;
        global.schraffurzeichnungspfad = mitstrich;
        global.symbolinfopfad = mitstrich;
    }
}

// Lays down the side files that the drawing refers to by name: one hatch file for each of the two
// hatch names, and an ini file for the group "Tuer". Its Mask entry "Fenster" leads on to
// MASK_Fenster.ini, so these names have to change together.
void hilfsdateienanlegen(const QString &ordner)
{
    const QString basis = QDir(ordner).absolutePath() + QLatin1Char('/');
    dateischreiben(basis + QString::fromLatin1(schraffureigen) + QStringLiteral(".ZSC"),
                   QByteArray("*Ziegel\n45,0,0,0,2\n135,0,0,0,2\n"));
    dateischreiben(basis + QString::fromLatin1(schraffurfremd) + QStringLiteral(".ZSC"),
                   QByteArray("*Beton\n0,0,0,0,1.5\n"));
    dateischreiben(basis + QStringLiteral("Tuer.ini"), QByteArray("[Tuer]\r\nMask=Fenster\r\nHersteller=Muster\r\n"));
    dateischreiben(basis + QStringLiteral("MASK_Fenster.ini"), QByteArray("[Maske]\r\nFeld1=Breite\r\n"));
}

// Gives the layers 1 to anzahl a name, visibility and one sub-layer each. Names already set for
// them are overwritten, so special names have to be given afterwards.
void planteileanlegen(int anzahl)
{
    for (int l = 1; l <= anzahl; ++l) {
        global.planteilnamen[l] = QStringLiteral("Ebene %1").arg(l);
        global.planteilsichtbar[l] = 1;
        global.planteilfolie[l] = 1;
        global.folienamen[folienindex(l, 1)] = QStringLiteral("Unterebene 1");
        global.foliesichtbar[folienindex(l, 1)] = 1;
    }
}

// Names and pictures lie in the same order and texturanzahl must match both. Objects count
// textures from 1, so texture 2 is the 4 by 4 picture "Stein.PNG".
void texturenundschraffurenanlegen()
{
    global.bildtexturnamen = QStringList{QStringLiteral("Holz.jpg"), QStringLiteral("Stein.PNG")};
    global.texturbilder = {einfarbig(8, 8, qRgb(128, 128, 128)), einfarbig(4, 4, qRgb(200, 40, 10))};
    global.texturanzahl = 2;
    global.bildschraffurnamen = QStringList{QString::fromLatin1(schraffureigen), QString::fromLatin1(schraffurfremd)};
}

// Covers lines with and without heights, arrows and a second colour. Each object type has its own
// builder of this kind, so a test can take just the one it needs.
void linienanlegen()
{
    attribute(1, 1, 1, 1);
    stempeln(linieerzeugen(0x0000FF, 0, 0, 0, 100, 0, 0));
    attribute(1, 1, 3, 5);
    stempeln(linieerzeugen(0x00FF00, 0, 0, 5, 100, 5.5, 0));
    // Heights.
    stempeln(linie3derzeugen(0x112233, 0, 10, 5, 100, 10, 7.25));
    // Arrows, and a marker point.
    int32_t p = linieerzeugen(0x000000, 0, 0, 20, 80, 20, 0);
    stempeln(p);
    if (p > 0) {
        // The creating function takes no arrows, so they are entered in the finished record, and
        // only if there is one.
        recordlesen<tliniendaten>(p)->pfeilanfang = 3;
        recordlesen<tliniendaten>(p)->pfeilende = 5;
    }
    // Start and end are the same point, (30, 30); the line has no length and is there for its
    // marker.
    p = linieerzeugen(0x000000, 0, 30, 30, 30, 30, 0);
    stempeln(p);
    if (p > 0) {
        recordlesen<tliniendaten>(p)->pfeilanfang = 22;
        recordlesen<tliniendaten>(p)->pfeilende = 1;
    }
    // Two-coloured.
    attribute(2, 1, 2, 1);
    stempeln(linieerzeugen(0xFF0000, 0x00FF00, -50, -50, 50, 50, 1));
    stempeln(linieerzeugen(0xFF0000, 0x0000FF, -50, 50, 50, -50, 1));
    attribute(1, 1, 1, 1);
}

// Two wall entries of different types, 10 apart, on a layer and with a pen of their own.
void wandlinienanlegen()
{
    attribute(3, 1, 4, 1);
    stempeln(wandlinieerzeugen(0x404040, 0, 100, 200, 100));
    stempeln(wandkanteerzeugen(0x404040, 0, 110, 200, 110));
    attribute(1, 1, 1, 1);
}

void boegenanlegen()
{
    attribute(1, 1, 2, 1);
    stempeln(bogenerzeugen(0x0000FF, 0, 50, 50, 20, 20, 0, 0, 0, 0));        // circle
    stempeln(bogenerzeugen(0x00FFFF, 0, 60, 50, 30, 30, 30, 120, 0, 0));     // arc
    stempeln(bogenerzeugen(0xFF00FF, 0xFFFF00, 70, 50, 40, 20, 0, 0, 15, 1)); // ellipse, two colours
    // Filled, hatched with border, textured.
    attribute(1, 1, 2, 0);
    stempeln(bogendatenerzeugen(0x00AA00, 1, 80, 80, 10, 10, 0, 0, 0, 0x0000AA, 0, 100, 0,
                                QString::fromLatin1(schraffureigen), 45.0f, 0, 0));
    // Refers to texture 1 by number, so the texture table should be filled before this is saved or
    // drawn.
    stempeln(bogendatenerzeugen(0x00AA00, 0, 90, 80, 12, 6, 10, 200, 30, 0, 1, 50, 0, QString(), 0.0f, 40, 0));
    stempeln(bogendatenerzeugen(0x00AA00, 1, 100, 80, 12, 6, 0, 0, 0, 0x00FF00, 0, 100, 0, QString(), 0.0f, 0, 0));
    attribute(1, 1, 1, 1);
}

void polygoneanlegen()
{
    attribute(1, 1, 1, 1);
    punktesetzen({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    stempeln(polygonerzeugen(0x000080, 0));
    // Filled with a hatch, a border and a background.
    attribute(1, 1, 2, 0);
    // The background is a default that the creating function picks up, not an argument. It is set
    // just for this polygon and taken back below, or the textured one would get it too.
    erzeugung.hintergrundvorgabe = 1;
    erzeugung.hintergrundfarbevorgabe = 0xEEEEEE;
    // This outline is closed by repeating its first point, which makes five points for four
    // corners; the other two polygons leave the last point open.
    punktesetzen({{20, 0}, {30, 0}, {35, 8}, {25, 15}, {20, 0}});
    int32_t p = polygonerzeugen(0x008000, 0);
    stempeln(p);
    if (p > 0) {
        Tpolygondaten &r = *recordlesen<Tpolygondaten>(p);
        r.schraffurname = QString::fromLatin1(schraffurfremd);
        r.schraffurwinkel = 30.0f;
        r.mitrand = 1;
        r.zweitfarbe = 0x000000;
        r.texturparameter = 100;
    }
    erzeugung.hintergrundvorgabe = 0;
    erzeugung.hintergrundfarbevorgabe = 0;
    // Textured, transparent.
    punktesetzen({{40, 0}, {50, 0}, {50, 10}});
    p = polygonerzeugen(0x800000, 0);
    stempeln(p);
    if (p > 0) {
        Tpolygondaten &r = *recordlesen<Tpolygondaten>(p);
        // Texture, factor, rotation and transparency are entered in the record because the
        // creating call only takes colours.
        r.texturnummer = 2;
        r.texturparameter = 75;
        r.texturdrehung = 10;
        r.transparenz = 50;
    }
    attribute(1, 1, 1, 1);
}

void splinesanlegen()
{
    attribute(1, 1, 1, 1);
    // Both spline kinds use the same shape, moved up by 20 for the second: kind 0 runs from y 50
    // to 65, kind 1 from 70 to 85.
    for (uint8_t art = 0; art <= 1; ++art) {
        punktesetzen({{0, 50 + art * 20.0}, {10, 60 + art * 20.0}, {20, 50 + art * 20.0}, {30, 65 + art * 20.0}});
        stempeln(splinedatenerzeugen(0x000000, art, 0, 0, 0, 100, 0, QString(), 0.0f, 0, 0));
    }
    attribute(1, 1, 2, 0);
    punktesetzen({{40, 50}, {50, 60}, {60, 50}, {50, 40}});
    stempeln(splinedatenerzeugen(0x0000FF, 1, 1, 0xFF0000, 0, 100, 0, QString::fromLatin1(schraffureigen), 60.0f, 0, 0));
    attribute(1, 1, 1, 1);
}

void bezieranlegen()
{
    attribute(1, 1, 1, 1);
    stempeln(beziererzeugen(0x000000, 0, 0, 0, 10, 20, 30, 20, 40, 0, 0));
    stempeln(beziererzeugen(0xFF0000, 0x00FF00, 0, 10, 10, 30, 30, 30, 40, 10, 1));
    attribute(1, 1, 1, 0);
    const int32_t p = beziererzeugen(0x0000FF, 0, 50, 0, 60, 20, 80, 20, 90, 0, 0);
    stempeln(p);
    if (p > 0) {
        // The hatch and the border are added afterwards, as for the polygons; the curve gets line
        // style 0 from the attributes set before it was created.
        Tbezierdaten &r = *recordlesen<Tbezierdaten>(p);
        r.schraffurname = QString::fromLatin1(schraffureigen);
        r.schraffurwinkel = 15.0f;
        r.mitrand = 1;
        r.texturparameter = 100;
    }
    attribute(1, 1, 1, 1);
}

void verlaeufeanlegen()
{
    attribute(1, 1, 1, 0);
    punktesetzen({{0, 100}, {20, 100}, {20, 120}, {0, 120}});
    stempeln(verlaufpolygonerzeugen(1, 0xFF0000, 0x0000FF, 0, 0));
    punktesetzen({{30, 100}, {50, 100}, {40, 120}});
    stempeln(verlaufpolygonerzeugen(3, 0x00FF00, 0xFFFFFF, 1, 1));
    // Type 7: two polygons, the first with four points.
    punktesetzen({{60, 100}, {80, 100}, {80, 120}, {60, 120}, {65, 105}, {75, 105}, {70, 115}});
    erzeugung.verlaufpunktanzahl = 7;
    // punktesetzen() has just set the count to 7. It is put back to the four points of the first
    // polygon, while verlaufpunktanzahl keeps the total, so the second polygon has 7 - 4 = 3
    // points.
    speicher.punktanzahl = 4;
    stempeln(verlaufpolygonerzeugen(7, 0x123456, 0x654321, 0, 0));
    // Left at 7, the total would still stand when the next gradient is created.
    erzeugung.verlaufpunktanzahl = 0;
    attribute(1, 1, 1, 1);
}

// Makes one dimension of each type from 1 to 14, each 15 above the one before, from y 215 to 410.
// The text given by hand changes with the type: types 1, 5, 9 and 13 get "123.5", types 3, 7 and
// 11 "2000", and the even ones none.
void masseanlegen()
{
    attribute(4, 1, 1, 1);
    const QString werte[] = {QString(), QStringLiteral("123.5"), QString(), QStringLiteral("2000")};
    for (uint8_t typ = 1; typ <= 14; ++typ) {
        const double y = 200 + typ * 15.0;
        bemassung.masszahltext = werte[typ % 4];
        if (typ == 10) {
            bemassungerzeugen(typ, 0x0000FF, 0, y, 30, y, 0, y + 30, 20, 0, 0, 0);
        } else if (typ == 12 || typ == 13) {
            // These two types start from three equal points; only the fourth one, at (25, y + 5),
            // lies apart.
            bemassungerzeugen(typ, 0x0000FF, 10, y, 10, y, 10, y, 25, y + 5, 0, 0);
        } else {
            // Types 3, 6 and 9 get a text position of their own, (15, y + 8); 12 is handled above.
            // The others pass 0, 0.
            const double tx = typ % 3 == 0 ? 15 : 0;
            const double ty = typ % 3 == 0 ? y + 8 : 0;
            bemassungerzeugen(typ, 0x000000 + typ, 0, y, 40, y, 40, y + 5, 0, y + 5, tx, ty);
        }
        // The position is taken from the end of the store, so this relies on the new dimension
        // being the last entry.
        stempeln(speicher.objektanzahl);
    }
    // The text is a running value and would otherwise show up in dimensions created later.
    bemassung.masszahltext.clear();
    attribute(1, 1, 1, 1);
}

void texteanlegen()
{
    attribute(5, 1, 1, 1);
    global.textzeilen[1] = QStringLiteral("Erste Zeile");
    global.textformate[1] = QStringLiteral("00000011111");
    global.textzeilen[2] = QStringLiteral("Zweite Zeile mit Umlauten äöüß");
    // Just one format character for a longer line, unlike the first and third lines, whose formats
    // have one per character.
    global.textformate[2] = QStringLiteral("0");
    global.textzeilen[3] = QStringLiteral("$BauhName");
    global.textformate[3] = QStringLiteral("222222222");
    stempeln(texterzeugen(QStringLiteral("Arial"), 3, 10, 400, 50, 3.5f, 0, 0, 0x000000, 0xFFFFFF, 0, 0, 0, 0));
    global.textzeilen[1] = QStringLiteral("Schatten");
    global.textformate[1] = QStringLiteral("01010101");
    stempeln(texterzeugen(QStringLiteral("Times New Roman"), 1, 10, 420, 30, 5.0f, 30.0f, 2, 0x0000FF, 0x00FF00, 3,
                          2, 4, 120));
}

void kommentareanlegen()
{
    attribute(5, 1, 1, 1);
    global.textzeilen[1] = QStringLiteral("Bitte prüfen");
    global.textformate[1] = QStringLiteral("0");
    // The same "MM" that allesanlegen() enters for comment author 1.
    global.textzeilen[2] = QStringLiteral("MM");
    global.textformate[2] = QStringLiteral("00");
    stempeln(kommentarerzeugen(QStringLiteral("Arial"), 2, 60, 400, 40, 2.5f, 0, 0, 0x00FFFF, 0, 0, 0, 0, 0));
    attribute(1, 1, 1, 1);
}

void bilderanlegen()
{
    attribute(6, 1, 1, 1);
    stempeln(bitmaperzeugen(einfarbig(6, 4, qRgb(10, 20, 30)), 0, 500, 60, 500, 0, 540, 0));
    QImage muster(5, 5, QImage::Format_RGB32);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            muster.setPixel(x, y, qRgb(x * 50, y * 50, 100));
    const int32_t p = bitmaperzeugen(muster, 100, 500, 150, 500, 100, 550, 1);
    stempeln(p);
    if (p > 0) {
        // The mask has the size of its picture and is white except for the middle pixel.
        QImage maske(5, 5, QImage::Format_RGB32);
        maske.fill(qRgb(255, 255, 255));
        maske.setPixel(2, 2, qRgb(0, 0, 0));
        alphamaskesetzen(p, maske);
    }
    // Fill picture (kind 39).
    erzeugung.fuellbitmap = 1;
    stempeln(bitmaperzeugen(einfarbig(3, 3, qRgb(0, 200, 0)), 200, 500, 230, 500, 200, 530, 0));
    erzeugung.fuellbitmap = 0;
    attribute(1, 1, 1, 1);
}

void metafileanlegen()
{
    // A minimal placeable WMF: header, standard header, end record.
    QByteArray wmf;
    // Appends the low byte first, as the format asks on every platform; u32 builds on it with the
    // low word first.
    auto u16 = [&wmf](uint16_t w) { wmf.append(char(w & 0xFF)).append(char(w >> 8)); };
    auto u32 = [&](uint32_t w) { u16(uint16_t(w & 0xFFFF)); u16(uint16_t(w >> 16)); };
    u32(0x9AC6CDD7u);
    u16(0);
    u16(0), u16(0), u16(100), u16(100);
    u16(1440);
    u32(0);
    uint16_t pruef = 0;
    // The checksum is the XOR of the ten 16-bit words before it, the first 20 bytes. The casts to
    // uint8_t are needed because a signed char such as 0xCD would fill the upper byte with ones.
    for (int i = 0; i < 20; i += 2)
        pruef ^= uint16_t(uint8_t(wmf[i]) | (uint8_t(wmf[i + 1]) << 8));
    u16(pruef);
    u16(1), u16(9), u16(0x0300);
    // Sizes count 16-bit words: 9 for the standard header and 3 for the end record make 12. The
    // end record is also the largest one, hence the 3 further down.
    u32(9 + 3);
    u16(0);
    u32(3);
    u16(0);
    u32(3), u16(0);
    attribute(6, 1, 1, 1);
    stempeln(metafileerzeugen(0, wmf, 300, 500, 360, 500, 300, 540));
    attribute(1, 1, 1, 1);
}

// Nests one group in another. The entries lie in a row: outer start, line, inner start, circle,
// line, inner end, line, outer end. Starts and ends have to pair up like brackets, so an object
// belongs to the groups open where it is created.
void gruppenanlegen()
{
    attribute(7, 1, 1, 1);
    global.neuergruppenname = QStringLiteral("Tuer");
    global.auswahlxmin = 0, global.auswahlymin = 600, global.auswahlxmax = 50, global.auswahlymax = 650;
    stempeln(gruppenanfangerzeugen());
    stempeln(linieerzeugen(0x000000, 0, 0, 600, 50, 600, 0));
    global.neuergruppenname = QStringLiteral("Griff");
    // Name and box are running values that the group start takes up, so they are set before it.
    // The box fits the content: a circle of radius 2 around (40, 620) reaches from 38 to 42 and
    // 618 to 622, and the line runs on to 45.
    global.auswahlxmin = 38, global.auswahlymin = 618, global.auswahlxmax = 45, global.auswahlymax = 622;
    stempeln(gruppenanfangerzeugen());
    stempeln(bogenerzeugen(0x000000, 0, 40, 620, 2, 2, 0, 0, 0, 0));
    stempeln(linieerzeugen(0x000000, 0, 40, 620, 45, 620, 0));
    stempeln(gruppenendeerzeugen());
    stempeln(linieerzeugen(0x000000, 0, 0, 650, 50, 650, 0));
    stempeln(gruppenendeerzeugen());
    global.neuergruppenname.clear();
    attribute(1, 1, 1, 1);
}

// The order of the calls fixes the positions of the entries, so moving one shifts the numbers in
// speicherbeschreibung(). Attributes and defaults are left clean enough between the builders that
// each can also be called alone.
void objektartenanlegen()
{
    linienanlegen();
    wandlinienanlegen();
    boegenanlegen();
    polygoneanlegen();
    splinesanlegen();
    bezieranlegen();
    verlaeufeanlegen();
    masseanlegen();
    texteanlegen();
    kommentareanlegen();
    bilderanlegen();
    metafileanlegen();
    gruppenanlegen();
}

// Builds a drawing that uses as many parts of a plan file as the helpers here can fill. It adds to
// the state from zuruecksetzen(), for example sheet 1, and does not reset anything itself.
void allesanlegen()
{
    planteileanlegen(250);
    global.planteilnamen[2] = QStringLiteral("Wände");
    // Sub-layers are stored as a list that ends at the first unnamed one.
    for (int s = 2; s <= 70; ++s)
        global.folienamen[folienindex(2, s)] = QStringLiteral("Unterebene %1").arg(s);
    // Has to come after the loop, which would otherwise overwrite the special names with numbered
    // ones.
    global.folienamen[folienindex(2, 2)] = QStringLiteral("Tragend");
    global.folienamen[folienindex(2, 70)] = QStringLiteral("Unterebene über 64");
    global.foliesichtbar[folienindex(2, 70)] = 1;
    for (int s = 2; s <= 5; ++s)
        global.folienamen[folienindex(3, s)] = QStringLiteral("Unterebene %1").arg(s);
    global.folienamen[folienindex(3, 5)] = QStringLiteral("Fünfte");
    global.planteilmassstab[3] = 50.0;
    global.planteilanzeige[2] = 1;
    global.planteilsichtbar[250] = 0;
    global.planteilmodus = 1;
    // Protection and units.
    global.planteilgeschuetzt[4] = 1;
    global.foliegeschuetzt[folienindex(2, 2)] = 1;
    global.planteileinheit[3] = 2;
    global.planteileinheit[5] = 3;
    // Sheets.
    global.blattanzahl = 3;
    global.blatttabelle[2] = tblattdaten{100, 200, 420, 297};
    global.blatttabelle[3] = tblattdaten{-300, 50, 210, 148};
    global.blattnamen[2] = QStringLiteral("Grundriss A3");
    global.blattnamen[3] = QStringLiteral("Detail");
    global.aktuellesblatt = 1;
    // Views.
    for (int slot : {1, 2, 7}) {
        // The view data is zeroed as raw memory, which is only allowed while the type stays plain
        // data; the names are text and lie in a table of their own. Slots 1, 2 and 7 leave a gap,
        // and their zoom factors are 0.5, 1 and 3.5.
        tansichtdaten &a = ansichtstabelle.ansichten[slot];
        std::memset(&a, 0, sizeof a);
        a.ursprungx = 10 * slot;
        a.ursprungy = -5 * slot;
        a.zoomfaktor = 0.5 * slot;
        a.flaechensichtbar = a.textesichtbar = a.bemassungensichtbar = 1;
        a.planteilsichtbar[0] = 1;
        // Gives 1 for slots 1 and 7 and 0 for slot 2, so the views differ in visibility.
        a.planteilsichtbar[1] = uint8_t(slot & 1);
        a.foliesichtbar[0][0] = 1;
        a.planteilmodus = 1;
        a.aktiverplanteil = 1;
        a.aktivefolie = 1;
        a.blatt = uint8_t(slot == 7 ? 2 : 1);
        ansichtstabelle.ansichtsnamen[slot] = QStringLiteral("Ansicht %1").arg(slot);
    }
    // Palette, line styles, pens.
    for (int i = 1; i <= 45; ++i)
        global.farbpalette[i] = uint32_t(i * 0x050301);
    global.linienmusternamen[1] = QStringLiteral("Strich-Punkt");
    global.linienmusternamen[21] = QStringLiteral("Gestrichelt fein");
    for (int k = 1; k <= 12; ++k)
        global.strichmuster[1][k] = uint8_t(k * 3);
    linienstile.abschnittfest[2] = 1;
    linienstile.dxflinientyp[3] = 4;
    for (int stift = 101; stift <= 105; ++stift)
        global.stiftbreiten[stift] = 0.01 * stift;
    // Origin, grid, kept values, freehand options.
    global.nullpunktx = 123.25;
    global.nullpunkty = 456.5;
    global.rasterursprungx = 10.5;
    global.rasterursprungy = -3.0;
    global.rasterwinkel = 12.5f;
    global.zusatzwerte1[2] = 3.5;
    global.zusatzwerte2[4] = -1.25;
    global.zusatzwort1 = 7;
    global.zusatzwert2 = 9.75;
    global.zusatzfaktoren[2] = 2.0;
    global.zusatzmasse[1] = 11.0;
    freihandoptionen.relativ = 1;
    freihandoptionen.auslenkungen = 5.0;
    // Drawing information and comment authors.
    projektdatentabelle.wertsetzen(0, QStringLiteral("Bauherr Müller"));
    projektdatentabelle.wertsetzen(1, QStringLiteral("Einfamilienhaus"));
    projektdatentabelle.wertsetzen(46, QStringLiteral("letzte Zeile"));
    kommentarautoren.zellen[1] = {QStringLiteral("mmuster"), QStringLiteral("MM"), QStringLiteral("255")};
    kommentarautoren.zellen[20] = {QStringLiteral("zeta"), QStringLiteral("ZZ"), QStringLiteral("65280")};
    // Dimension settings that the head and "&" carry.
    massvorgaben.massnachkommastellen = 2;
    massvorgaben.bemassungtexthoehe = 2.5f;
    massvorgaben.massschriftart = QStringLiteral("Arial");

    // Comes before the objects, which refer to textures by number and to hatches by name.
    texturenundschraffurenanlegen();

    objektartenanlegen();
    // A textured arc using the first texture picture.
    attribute(1, 1, 1, 0);
    stempeln(bogendatenerzeugen(0x808080, 0, 300, 300, 15, 15, 0, 0, 0, 0, 1, 80, 0, QString(), 0.0f, 0, 0));
    // A locked object on a protected layer's neighbour.
    attribute(8, 1, 1, 1);
    const int32_t p = linieerzeugen(0x000000, 0, 0, 700, 10, 700, 0);
    stempeln(p);
    if (p > 0)
        fixierungsetzen(p, 1);
    attribute(1, 1, 1, 1);
}

// Cuts the list of hatch names down to those that living objects use. A first pass over the store
// collects the names, a second over the list keeps the used ones in their old order. If only the
// polygon with the foreign hatch lives, that single name remains.
void schraffurnamenbereinigen()
{
    QStringList benutzt;
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
        // Deleted entries and entries without a record cannot keep a name in the list; without a
        // record there would also be nothing to read.
        if (!eintraglebt(i) || speicher.objektindex[i] == 0)
            continue;
        QString name;
        switch (speicher.objekttyp[i]) {
        case 2: name = recordlesen<tbogendaten>(i)->schraffurname; break;
        // Type 6 shares this record type but is left out, so a hatch name in a gradient does not
        // count.
        case 3: case 5: name = recordlesen<Tpolygondaten>(i)->schraffurname; break;
        case 4: name = recordlesen<Tbezierdaten>(i)->schraffurname; break;
        default: break;
        }
        if (!name.isEmpty() && !benutzt.contains(name))
            benutzt << name;
    }
    QStringList bleibt;
    for (const QString &name : global.bildschraffurnamen)
        if (benutzt.contains(name))
            bleibt << name;
    global.bildschraffurnamen = bleibt;
}

// Gives one line for each entry, deleted ones included, so the line at index i - 1 belongs to
// entry i. The fields are joined by "|" and begin with position, type, undo steps and lock; the
// rest depends on the type. A new record field must be added here or a difference in it goes
// unnoticed.
QStringList speicherbeschreibung()
{
    QStringList zeilen;
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
        const uint8_t typ = speicher.objekttyp[i];
        QStringList f;
        f << QString::number(i) << QStringLiteral("typ=%1").arg(typ)
          << QStringLiteral("schritt=%1/%2").arg(erstellschrittlesen(i)).arg(tauschschrittlesen(i))
          << QStringLiteral("fix=%1").arg(fixierunglesen(i));
        // Without a record there are no fields to read. Type 9 is exempt from the note and ends up
        // with just the common fields.
        if (speicher.objektindex[i] == 0 && typ != 9) {
            f << QStringLiteral("ohne record");
        } else if (typ == 1 || typ == 11 || typ == 12) {
            const tliniendaten &r = *recordlesen<tliniendaten>(i);
            f << zahl(r.x1) << zahl(r.y1) << zahl(r.z1) << zahl(r.x2) << zahl(r.y2) << zahl(r.z2)
              << QString::number(r.farbe) << QString::number(r.linienstil) << QString::number(r.stift)
              << QString::number(r.pfeilanfang) << QString::number(r.pfeilende) << QString::number(r.planteil)
              << QString::number(r.folie) << QString::number(r.zweifarbig)
              << QString::number(r.zweifarbig ? r.zweitfarbe : 0);
        } else if (typ == 2) {
            const tbogendaten &r = *recordlesen<tbogendaten>(i);
            f << zahl(r.mittex) << zahl(r.mittey) << zahl(r.radiusx) << zahl(r.radiusy) << zahl(r.startwinkel)
              << zahl(r.endwinkel) << zahl(r.drehwinkel) << QString::number(r.linienstil)
              << QString::number(r.stift) << QString::number(r.farbe) << QString::number(r.planteil)
              << QString::number(r.folie) << r.schraffurname << hatchwinkel(r)
              << QString::number(r.mitrand) << QString::number(r.zweitfarbe) << QString::number(r.texturnummer)
              << QString::number(texturfaktor(r.texturparameter)) << texturwinkel(r)
              << QString::number(transparenz(r.transparenz)) << QString::number(r.zweifarbig);
        } else if (typ == 3 || typ == 5 || typ == 6) {
            const Tpolygondaten &r = *recordlesen<Tpolygondaten>(i);
            f << QString::number(r.punktzahl) << QString::number(r.teilpunktzahl);
            // Bounded by the stored count and by the vector's real size, as the two need not
            // agree. A point without a mark shows 0.
            for (int k = 0; k < r.punktzahl && k < int(r.xwerte.size()); ++k)
                f << zahl(r.xwerte[k]) + QLatin1Char(',') + zahl(r.ywerte[k]) + QLatin1Char(',')
                        + QString::number(k < int(r.punktmarken.size()) ? r.punktmarken[k] : 0);
            f << QString::number(r.farbe) << QString::number(r.verlaufendfarbe) << QString::number(r.verlaufart)
              << QString::number(r.planteil) << QString::number(r.folie) << QString::number(r.stift)
              << QString::number(r.linienstil) << r.schraffurname << hatchwinkel(r)
              << QString::number(r.mitrand) << QString::number(r.zweitfarbe) << QString::number(r.texturnummer)
              << QString::number(texturfaktor(r.texturparameter)) << texturwinkel(r)
              << QString::number(transparenz(r.transparenz)) << QString::number(r.splineart)
              << QString::number(r.hintergrundfarbe) << QString::number(r.mithintergrund)
              << QString::number(r.pfeilanfang) << QString::number(r.pfeilende) << QString::number(r.zweifarbig);
        } else if (typ == 4) {
            const Tbezierdaten &r = *recordlesen<Tbezierdaten>(i);
            f << zahl(r.x1) << zahl(r.y1) << zahl(r.x2) << zahl(r.y2) << zahl(r.x3) << zahl(r.y3) << zahl(r.x4)
              << zahl(r.y4) << QString::number(r.linienstil) << QString::number(r.stift) << QString::number(r.farbe)
              << QString::number(r.planteil) << QString::number(r.folie) << r.schraffurname
              << hatchwinkel(r) << QString::number(r.mitrand) << QString::number(r.zweitfarbe)
              << QString::number(r.texturnummer) << QString::number(texturfaktor(r.texturparameter))
              << texturwinkel(r) << QString::number(transparenz(r.transparenz))
              << QString::number(r.zweifarbig);
        } else if (typ == 7) {
            const tmessdaten &r = *recordlesen<tmessdaten>(i);
            f << zahl(r.x1) << zahl(r.y1) << zahl(r.x2) << zahl(r.y2) << zahl(r.x3) << zahl(r.y3) << zahl(r.x4)
              << zahl(r.y4) << zahl(r.zusatzwert) << zahl(r.textx) << zahl(r.texty) << QString::number(r.masstyp)
              << QString::number(r.farbe) << QString::number(r.planteil) << QString::number(r.folie) << r.masszahl
              << r.toleranzoben << r.toleranzunten << QString::number(r.begrenzungsart)
              << QString::number(r.textlage) << r.schriftart << zahl(r.texthoehe) << zahl(r.toleranzhoehe)
              << QString::number(r.nachkommastellen) << QString::number(r.masslinienstift)
              << QString::number(r.hilfslinienstift) << QString::number(r.linienstil)
              << zahl(r.begrenzungsgroesse) << QString::number(r.begrenzungsstift)
              << zahl(r.masslinienueberstand) << zahl(r.hilfslinienueberstand) << zahl(r.hilfslinienlaenge)
              << QString::number(r.platzmangelrechts) << QString::number(r.keinenullen)
              << QString::number(r.masslinieausblenden) << QString::number(r.darstellungsart)
              << QString::number(r.begrenzunggefuellt) << QString::number(r.zeichenr)
              << QString::number(r.zeichend) << QString::number(r.zeichenm)
              << QString::number(r.zeichendurchmesser) << QString::number(r.einheitanzeigen)
              << QString::number(r.gradzeichen) << QString::number(r.zeichenplusminus)
              << QString::number(r.toleranznichthochstellen) << QString::number(r.zeichentilde)
              << QString::number(r.dezimalenglisch) << r.vortext << r.nachtext << zahl(r.bezugsgroesse)
              << QString::number(r.textstil) << zahl(r.kotengroesse) << QString::number(r.kotenbezug)
              << QString::number(r.hintergrundfarbe);
        } else if (typ == 8) {
            const tgruppendaten &r = *recordlesen<tgruppendaten>(i);
            f << zahl(r.xmin) << zahl(r.ymin) << zahl(r.xmax) << zahl(r.ymax) << QString::number(r.planteil)
              << QString::number(r.folie) << r.name;
        } else if (typ == 16 || typ == 39) {
            const tbilddaten &r = *recordlesen<tbilddaten>(i);
            f << zahl(r.x1) << zahl(r.y1) << zahl(r.x2) << zahl(r.y2) << zahl(r.x3) << zahl(r.y3)
              << hash(r.pngstrom) << QString::number(r.mitmaske) << (r.mitmaske ? hash(r.maskenstrom) : QString())
              << QString::number(r.planteil) << QString::number(r.folie) << QString::number(r.transparent);
        } else if (typ == 17 || typ == 18) {
            const Tfliestextdaten &r = *recordlesen<Tfliestextdaten>(i);
            f << zahl(r.x) << zahl(r.y) << QString::number(r.zeilenanzahl);
            // Lines and formats count from 1, so the last index is the line count itself.
            for (int k = 1; k <= r.zeilenanzahl; ++k)
                f << r.zeilen[k] << r.formate[k];
            f << zahl(r.breite) << QString::number(r.ausrichtung) << r.schriftart << zahl(r.hoehe)
              << zahl(r.breitevorgabe) << zahl(r.drehwinkel) << QString::number(r.farbe)
              << QString::number(r.zweitfarbe) << QString::number(r.textoption)
              << QString::number(r.schattenrichtung) << QString::number(r.schattenabstand)
              << QString::number(r.zeilenabstand == 0 ? 100 : r.zeilenabstand) << QString::number(r.planteil)
              << QString::number(r.folie);
        } else if (typ == 38) {
            const tmetafiledaten &r = *recordlesen<tmetafiledaten>(i);
            f << zahl(r.x1) << zahl(r.y1) << zahl(r.x2) << zahl(r.y2) << zahl(r.x3) << zahl(r.y3)
              << hash(r.metafilestrom) << QString::number(r.planteil) << QString::number(r.folie);
        }
        zeilen << f.join(QLatin1Char('|'));
    }
    return zeilen;
}

// Takes the full description and keeps the lines of living entries in their order. The cut goes
// after the first "|": "12|typ=1|..." becomes "typ=1|...". Undo steps stay in, so drawings whose
// steps differ still compare as different.
QStringList lebendebeschreibung()
{
    const QStringList alle = speicherbeschreibung();
    QStringList lebende;
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
        if (eintraglebt(i)) {
            // Without the position, so that drawings of different lengths compare.
            QString zeile = alle[i - 1];
            lebende << zeile.mid(zeile.indexOf(QLatin1Char('|')) + 1);
        }
    return lebende;
}

// Lists the layer of each living object in the order of the store, one number per object, so
// layers repeat. The record type has to match the object type in each case, because recordlesen()
// is told which one to give.
std::vector<int> planteilevonlebenden()
{
    std::vector<int> ergebnis;
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
        if (!eintraglebt(i) || speicher.objekttyp[i] == 9 || speicher.objektindex[i] == 0)
            continue;
        switch (speicher.objekttyp[i]) {
        case 1: case 11: case 12: ergebnis.push_back(recordlesen<tliniendaten>(i)->planteil); break;
        case 2: ergebnis.push_back(recordlesen<tbogendaten>(i)->planteil); break;
        case 3: case 5: case 6: ergebnis.push_back(recordlesen<Tpolygondaten>(i)->planteil); break;
        case 4: ergebnis.push_back(recordlesen<Tbezierdaten>(i)->planteil); break;
        case 7: ergebnis.push_back(recordlesen<tmessdaten>(i)->planteil); break;
        case 8: ergebnis.push_back(recordlesen<tgruppendaten>(i)->planteil); break;
        case 16: case 39: ergebnis.push_back(recordlesen<tbilddaten>(i)->planteil); break;
        case 17: case 18: ergebnis.push_back(recordlesen<Tfliestextdaten>(i)->planteil); break;
        case 38: ergebnis.push_back(recordlesen<tmetafiledaten>(i)->planteil); break;
        default: break;
        }
    }
    return ergebnis;
}

// Counts entries of type 9 and those without a record too, so it can be larger than the list from
// planteilevonlebenden().
int lebendeanzahl()
{
    int n = 0;
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
        n += eintraglebt(i) ? 1 : 0;
    return n;
}

// Replaces an existing file. False means that it could not be opened or took fewer bytes than
// given.
bool dateischreiben(const QString &pfad, const QByteArray &daten)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return datei.write(daten) == daten.size();
}

} // namespace planzeichnung

// The folder comes first, since the side files go into it and the reset points the hatch and
// symbol paths at it. If it cannot be made, the setup stops there.
void Planzeichnung::SetUp()
{
    ordner = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(ordner->isValid());
    skript = std::make_unique<Meldungsskript>();
    planzeichnung::hilfsdateienanlegen(ordner->path());
    planzeichnung::zuruecksetzen(ordner->path());
}

// Runs against the order of the setup: the message paths are reset while the script still exists,
// the state is reset without a folder, and only then are script and folder removed.
void Planzeichnung::TearDown()
{
    meldewegezuruecksetzen();
    planzeichnung::zuruecksetzen();
    skript.reset();
    ordner.reset();
}

QString Planzeichnung::pfad(const QString &name) const { return ordner->filePath(name); }

// Creates the bytes once and both stores and returns them, so the caller compares with exactly
// what is in the file. A failed write marks the test as failed but the bytes are still returned.
QByteArray Planzeichnung::speichernnach(const QString &name)
{
    const QByteArray daten = pladateierzeugen();
    EXPECT_TRUE(planzeichnung::dateischreiben(pfad(name), daten));
    return daten;
}

// Clears the drawing in memory before reading, so whatever is found afterwards came from the file;
// a description to compare with has to be taken before. The name is used as given, without pfad().
void Planzeichnung::neuladen(const QString &dateiname)
{
    planzeichnung::zuruecksetzen(ordner->path());
    pladateilesen(dateiname);
}
