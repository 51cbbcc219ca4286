// Symbol and detail files: reading a file into the drawing as the new
// selection, writing the selection as a file, and the own clipboard format.
//
// The reader parses a file twice: a first pass reads every record without
// creating anything, so that a damaged file (a cut record, a count or a size
// that does not fit the bytes left) is refused before the drawing changes;
// only then does the second pass create the objects inside one undo step.
#include "files/symboldatei.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QMimeData>
#include <QPainter>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "files/plandatei.h"
#include "kernel/bearbeitung/duplizieren.h"
#include "kernel/bearbeitung/skalieren.h"
#include "kernel/bearbeitung/verschieben.h"
#include "kernel/speicher/stiftliste.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/bildobjekte.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/bearbeitung/gruppierung.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektkopien.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/leihgabe.h"
#include "platform/leinwandbild.h"
#include "platform/meldung.h"
#include "platform/runden.h"
#include "render/metafilespieler.h"
#include "render/bildaufbau.h"
#include "platform/zustandsanmeldung.h"
#include "platform/dateiersetzen.h"

// Turns symbol bytes into drawing objects and the selection back into bytes. On reading,
// symboldatenlesen takes the rank from the signature and sends a Lesezustand through kopflesen and
// recordslesen; state records such as pen or colour decide how the figure records after them are
// created. On writing, symboldatenerzeugen runs eintragschreiben over the selected objects with a
// Schreibzustand that mirrors the reader's running values, so both sides must change together.
// Both work through the shared global, speicher and erzeugung. After a read the selection is still
// unplaced: symbolmassstabanpassen scales it first, then symbolhinsetzen moves it.
TSymboldatei symboldatei;
static const Zustandsanmeldung symboldateianmeldung(symboldatei);

namespace {

// The messages of a refused file; a file read by name is named in them.
QString textfalschesformat(const QString &dateiname)
{
    if (dateiname.isEmpty())
        return QStringLiteral("Falsches Dateiformat");
    return QStringLiteral("Falsches Dateiformat: Die Datei ") + dateiname +
           QStringLiteral(" ist keine lesbare Symboldatei.");
}
QString textbeschaedigt(const QString &dateiname)
{
    if (dateiname.isEmpty())
        return QStringLiteral("Die Symboldatei ist beschädigt und kann nicht gelesen werden.");
    return QStringLiteral("Die Symboldatei ") + dateiname +
           QStringLiteral(" ist beschädigt und kann nicht gelesen werden.");
}

// The signatures a reader accepts: the own ones ranked from the oldest (1)
// to the newest (12), then the foreign ones (rank 0).
struct Signatur
{
    const char *text;
    // Compared with >= through Lesezustand::ab. Rank 0 therefore fails each version test, and a
    // foreign file is read in the shortest form of a record.
    int rang;
};
constexpr Signatur signaturen[] = {
    {"ZeravinSymbol", 1}, {"Zeravin300Sym", 2},  {"Zeravin400Sym", 3},   {"Zeravin450Sym", 4},
    {"Zeravin500Sym", 5}, {"Zeravin550Sym", 6},  {"Zeravin600Sym", 7},   {"Zeravin650Sym", 8},
    {"Zeravin800Sym", 9}, {"Zeravin850Sym", 10}, {"Zeravin900Sym", 11},  {"ZeravinXIVSym", 12},
    {"Tepona Detail", 0}, {"krelia Detail", 0},  {"VLM97 2D SYMBOL", 0},
};
// Ranks at which a record gained or changed fields. A test such as ab(rang450) holds for ranks 4
// to 12, so a new signature has to be given a higher rank than those before it.
constexpr int rang400 = 3, rang450 = 4, rang500 = 5, rang600 = 7, rang650 = 8, rang800 = 9, rang850 = 10;

// The three tags above 127 are kept as numbers: as a char literal they would depend on the source
// encoding and could be negative, and would then not match the uint8_t read from the file.
constexpr uint8_t tagoe = 214; // "Ö"
constexpr uint8_t tague = 220; // "Ü"
constexpr uint8_t tagae = 228; // "ä"

// Signature length for an extension (upper case, with the dot); 0 = refused.
int signaturlaenge(const QString &endung)
{
    // The result counts the length byte as well: 14 is 1 + 13 characters, 16 is 1 + 15. The
    // extension fixes this length and nothing more; which signature of that length is present is
    // found by signaturlesen.
    const QString e = endung.toUpper();
    if (e == QLatin1String(".ZES") || e == QLatin1String(".DET") || e == QLatin1String(".TMP") ||
        e == QLatin1String(".SY1"))
        return 14;
    if (e == QLatin1String(".SY2"))
        return 16;
    return 0;
}

// ---------------------------------------------------------------- pixel rows

// The stored rows of "I" and "Ö": the first 3 x W x H bytes of the pixel
// memory of a bottom-up 24-bit bitmap whose rows are padded to four bytes.
QImage pixelzeilenzubild(const QByteArray &bytes, int breite, int hoehe)
{
    // Rounds a row up to a multiple of four: 5 pixels take 15 bytes, (15 + 3) / 4 * 4 = 16. The
    // 64-bit arithmetic keeps the product with the height from overflowing for sizes up to 65535.
    const int64_t zeilenlaenge = (int64_t(breite) * 3 + 3) / 4 * 4;
    QByteArray speicherbild(qsizetype(zeilenlaenge * hoehe), '\0');
    // The file holds 3 x W x H bytes, which is never more than the padded size, so the copy fits.
    // For 5 x 2 pixels 30 of 32 bytes are filled; what is missing at the end belongs to the top of
    // the picture and stays zero.
    std::memcpy(speicherbild.data(), bytes.constData(), size_t(bytes.size()));
    QImage bild(breite, hoehe, QImage::Format_RGB888);
    if (bild.isNull())
        return bild;
    const auto *quelle = reinterpret_cast<const uint8_t *>(speicherbild.constData());
    for (int r = 0; r < hoehe; ++r) {
        const uint8_t *zeile = quelle + r * zeilenlaenge;
        // Row 0 in memory is the lowest one of the picture, hence the mirrored target row. The
        // loop below also swaps blue-green-red into the red-green-blue order of the QImage.
        uint8_t *ziel = bild.scanLine(hoehe - 1 - r);
        for (int x = 0; x < breite; ++x) {
            ziel[3 * x] = zeile[3 * x + 2];     // red
            ziel[3 * x + 1] = zeile[3 * x + 1]; // green
            ziel[3 * x + 2] = zeile[3 * x];     // blue
        }
    }
    return bild;
}

QByteArray bildzupixelzeilen(const QImage &quelle)
{
    // Reverse of pixelzeilenzubild. Converting first guarantees three bytes per pixel in the order
    // red, green, blue, which the index arithmetic below relies on.
    const QImage bild = quelle.convertToFormat(QImage::Format_RGB888);
    const int breite = bild.width(), hoehe = bild.height();
    const int64_t zeilenlaenge = (int64_t(breite) * 3 + 3) / 4 * 4;
    QByteArray speicherbild(qsizetype(zeilenlaenge * hoehe), '\0');
    auto *ziel = reinterpret_cast<uint8_t *>(speicherbild.data());
    for (int r = 0; r < hoehe; ++r) {
        const uint8_t *zeile = bild.constScanLine(hoehe - 1 - r);
        uint8_t *z = ziel + r * zeilenlaenge;
        for (int x = 0; x < breite; ++x) {
            z[3 * x] = zeile[3 * x + 2];
            z[3 * x + 1] = zeile[3 * x + 1];
            z[3 * x + 2] = zeile[3 * x];
        }
    }
    // Cuts the padded image to exactly the number of bytes that bildlesen computes from width and
    // height. Writing the full padded size would leave surplus bytes that the reader would take
    // for the next fields.
    speicherbild.truncate(qsizetype(int64_t(breite) * 3 * hoehe));
    return speicherbild;
}

QByteArray bmpkodieren(const QImage &bild)
{
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    // An encoder failure gives an empty array. symboldatenerzeugen then stores the size 0, which
    // symbolvorschaulesen reports as a file without a preview.
    if (!bild.convertToFormat(QImage::Format_RGB888).save(&puffer, "BMP"))
        bytes.clear();
    return bytes;
}

// ---------------------------------------------------------------- reading

// Everything one pass over the records keeps.
struct Lesezustand
{
    Planleser strom;
    int rang = 0;        // own signatures 1..12, foreign 0
    // The record functions consume and check their fields in both passes and return before
    // touching the drawing when this is false. A field skipped in one pass would shift everything
    // read after it.
    bool anlegen = false; // second pass: objects are created
    int32_t anzahlvorher = 0;
    // Object count up to which stempeln has already marked the new objects. Whatever lies above it
    // was created by the current record.
    int32_t letzteanzahl = 0;
    int32_t erster = 0;
    // Groups begun and not yet ended. gruppenendelesen lowers it, and symboldatenlesen closes the
    // remainder after the last record.
    int32_t offenegruppen = 0;
    uint8_t linienanfang = 0, linienende = 0;
    uint8_t polygonanfang = 0, polygonende = 0;
    float schraffurwinkel = 0.0f;
    uint16_t texturwinkel = 0;
    uint32_t textzweitfarbe = 0;
    uint8_t textstil[4] = {0, 0, 0, 0};
    uint32_t zweitfarbe = 0;
    uint8_t zweifarbig = 0;
    // Position of the picture created last, 0 if the last picture record gave none.
    // alphamaskelesen attaches its mask to this object.
    int32_t letztesbild = 0;
    // Per texture record of the file: the index in the drawing's texture
    // list, -1 for a picture that was dropped. The first pass keeps the
    // decoded pictures for the second.
    std::vector<int> texturzuordnung;
    std::vector<QImage> texturbilder;
    // Number of the next texture record in the second pass; it is the index into both vectors
    // above and therefore advances for dropped pictures too.
    size_t texturlesezaehler = 0;

    bool eigen() const { return rang > 0; }
    bool ab(int r) const { return rang >= r; }
};

// Called before the points are read, so that a wrong count fails at once and punktelesen cannot
// write beyond the shared buffer. A point takes 16 bytes, two doubles; 1000 points need 16000
// bytes still left in the stream.
void punktanzahlpruefen(Lesezustand &z, int64_t anzahl)
{
    if (anzahl > punktpuffermaximum)
        throw Lesefehler("Punktanzahl");
    z.strom.verfuegbarpruefen(anzahl * 16);
}

// n points into the shared point buffer (only while creating).
void punktelesen(Lesezustand &z, int32_t anzahl)
{
    const double zoom = global.zoomfaktor;
    for (int32_t i = 1; i <= anzahl; ++i) {
        const double x = z.strom.f64();
        const double y = z.strom.f64();
        // Checked while creating and while only checking, so that an unusable coordinate is found
        // in the first pass. The buffer is filled from index 1, as the creators expect it.
        dateipunktpruefen(x, y);
        if (z.anlegen) {
            speicher.punktex[i] = x / zoom;
            speicher.punktey[i] = y / zoom;
        }
    }
}

// A size N from the file: not negative and not more than the bytes left.
int64_t groessepruefen(Lesezustand &z, int32_t groesse)
{
    // The sizes in the file are signed 32-bit numbers. The negative case has to be caught before
    // the value is used as a length to read or skip.
    if (groesse < 0)
        throw Lesefehler("Größe");
    z.strom.verfuegbarpruefen(groesse);
    return groesse;
}

Plafuellblock fuellblocklesen(Lesezustand &z)
{
    Plafuellblock b;
    b.schraffurname = z.strom.kurztext();
    b.mitrand = z.strom.u8();
    b.zweitfarbe = z.strom.u32();
    // Foreign files end the block after the second colour. For them the texture number keeps the
    // default of Plafuellblock. In own files the number read here counts the texture records of
    // the file and is translated later by fuellblockabschliessen.
    if (z.eigen()) {
        b.texturnummer = z.strom.u16();
        b.texturparameter = z.strom.u8();
    }
    return b;
}

// After the record's transparency byte: a hatch name "Alpha<n>" carries a
// transparency instead of a hatch; the file's texture number becomes the
// drawing's.
void fuellblockabschliessen(Lesezustand &z, Plafuellblock &b)
{
    // Replaces the transparency read from the record, which is why this runs after
    // transparenzlesen. "Alpha128" gives 128; "Alpha300" or "Alphabet" give 0. In each of these
    // cases the hatch name is emptied.
    if (b.schraffurname.startsWith(QLatin1String("Alpha"))) {
        bool ok = false;
        const int wert = b.schraffurname.mid(5).toInt(&ok, 10);
        b.transparenz = (ok && wert >= 0 && wert <= 255) ? uint8_t(wert) : 0;
        b.schraffurname.clear();
    }
    // Both numbers count from 1, the vector from 0. File texture 2 looks at entry 1; if that holds
    // index 4 of the drawing's list, the figure gets number 5. A number beyond the records read so
    // far, or a dropped picture, gives 0, no texture.
    const uint16_t n = b.texturnummer;
    b.texturnummer = 0;
    if (n >= 1 && n <= z.texturzuordnung.size() && z.texturzuordnung[n - 1] >= 0)
        b.texturnummer = uint16_t(z.texturzuordnung[n - 1] + 1);
}

uint8_t transparenzlesen(Lesezustand &z)
{
    // Foreign records have no such byte; reading one anyway would take the tag of the next record.
    return z.eigen() ? z.strom.u8() : 0;
}

// The fill block of a full record (a "Zeravin650Sym" polygon or spline
// keeps two more values behind it, passed over), then the transparency.
Plafuellblock fuellunglesen(Lesezustand &z, bool voll, bool punktfigur)
{
    Plafuellblock b;
    if (voll) {
        b = fuellblocklesen(z);
        // These five bytes are present at this one rank, and only behind the block of a polygon or
        // spline. They have to be consumed before the transparency byte, which follows them.
        if (punktfigur && z.rang == rang650) {
            z.strom.u32();
            z.strom.u8();
        }
    }
    b.transparenz = transparenzlesen(z);
    if (voll)
        fuellblockabschliessen(z, b);
    return b;
}

// Background values of "F", "f", "A", "a" (from "Zeravin800Sym" on).
void hintergrundlesen(Lesezustand &z)
{
    uint32_t farbe = 0;
    uint8_t flag = 0;
    if (z.ab(rang800)) {
        farbe = z.strom.u32();
        flag = z.strom.u8();
    }
    // Files below that rank set both defaults to 0, so that no background of an earlier record
    // carries over to this figure. Lesesicherung returns the former defaults after the read.
    if (z.anlegen) {
        erzeugung.hintergrundvorgabe = flag;
        erzeugung.hintergrundfarbevorgabe = farbe;
    }
}

void einfachefuellung(Lesezustand &z, int32_t position, uint32_t zweitfarbe, uint8_t transparenz)
{
    // Sets the whole group of fill values explicitly, with texture and hatch name empty. The hatch
    // angle still follows the last "w" record.
    randsetzen(position, 0);
    zweitfarbesetzen(position, zweitfarbe);
    schraffurnamesetzen(position, QString());
    schraffurwinkelsetzen(position, z.schraffurwinkel);
    texturwertesetzen(position, 0, 0, 0);
    transparenzsetzen(position, transparenz);
}

void blockfuellung(Lesezustand &z, int32_t position, const Plafuellblock &b, uint32_t zweitfarbe)
{
    schraffurnamesetzen(position, b.schraffurname);
    schraffurwinkelsetzen(position, z.schraffurwinkel);
    randsetzen(position, b.mitrand);
    zweitfarbesetzen(position, zweitfarbe);
    // The texture number must already be the drawing's, that is, the block must have passed
    // fuellblockabschliessen. The angle comes from the last "y" record and not from the block.
    texturwertesetzen(position, b.texturnummer, int16_t(z.texturwinkel), b.texturparameter);
    transparenzsetzen(position, b.transparenz);
}

void linielesen(Lesezustand &z, uint8_t tag)
{
    double w[4];
    for (double &v : w)
        v = z.strom.f64();
    dateipunktpruefen(w[0], w[1]);
    dateipunktpruefen(w[2], w[3]);
    if (!z.anlegen)
        return;
    const double zoom = global.zoomfaktor;
    // The creator returns 0 when no object came into being; the position must not be used then.
    // The same rule holds for the other creators called here.
    const int32_t position = linieerzeugen(global.farbe, z.zweitfarbe, w[0] / zoom, w[1] / zoom, w[2] / zoom,
                                           w[3] / zoom, z.zweifarbig);
    if (position == 0)
        return;
    // "W" and "O" are lines whose type is changed after creation to 12 and 11, the counterpart of
    // linieschreiben. "R" remains as created, without the arrows that an "L" takes from the last
    // "q" record.
    if (tag == 'L')
        pfeilesetzen(position, z.linienanfang, z.linienende);
    else if (tag == 'W')
        objekttypsetzen(position, 12);
    else if (tag == 'O')
        objekttypsetzen(position, 11);
}

void bogenlesen(Lesezustand &z, bool voll)
{
    double w[4];
    for (double &v : w)
        v = z.strom.f64();
    const float startwinkel = z.strom.f32();
    const float endwinkel = z.strom.f32();
    const float drehwinkel = z.strom.f32();
    dateipunktpruefen(w[0], w[1]);
    dateigroessepruefen(w[2]);
    dateigroessepruefen(w[3]);
    const Plafuellblock b = fuellunglesen(z, voll, false);
    if (!z.anlegen)
        return;
    const double zoom = global.zoomfaktor;
    // A plain arc and a two-coloured one take the colour of the last "-" record; a filled arc
    // without two colours takes the one in its own fill block.
    const uint32_t zweitfarbe = (!voll || z.zweifarbig == 1) ? z.zweitfarbe : b.zweitfarbe;
    const int32_t position = bogendatenerzeugen(
        global.farbe, b.mitrand, w[0] / zoom, w[1] / zoom, w[2] / zoom, w[3] / zoom, startwinkel, endwinkel,
        drehwinkel, zweitfarbe, b.texturnummer, b.texturparameter, voll ? int16_t(z.texturwinkel) : int16_t(0),
        b.schraffurname, z.schraffurwinkel, b.transparenz, z.zweifarbig);
    if (position != 0 && !b.schraffurname.isEmpty())
        schraffurnamesetzen(position, b.schraffurname);
}

// "F", "f", "A", "a".
void polygonlesen(Lesezustand &z, bool spline, bool voll)
{
    // The order is fixed by the file: count, points, fill, background, kind of spline. Everything
    // is read before the early return, since a figure with 0 points still has these fields behind
    // it.
    const int32_t anzahl = z.strom.u16();
    punktanzahlpruefen(z, anzahl);
    punktelesen(z, anzahl);
    const Plafuellblock b = fuellunglesen(z, voll, true);
    hintergrundlesen(z);
    uint8_t splineart = 0;
    if (spline && z.ab(rang450))
        splineart = z.strom.u8();
    if (!z.anlegen || anzahl == 0)
        return;
    const uint32_t laufend = z.zweifarbig == 1 ? z.zweitfarbe : 0;
    // Filled and not two-coloured: the colour of the fill block. Two-coloured: that of the last
    // "-" record, filled or not. Plain and not two-coloured: 0.
    const uint32_t zweitfarbe = (voll && z.zweifarbig == 0) ? b.zweitfarbe : laufend;
    // The creators take their points from the shared buffer and their number from here. It goes
    // back to 0 directly afterwards, and Lesesicherung does the same if a creator throws.
    speicher.punktanzahl = anzahl;
    const int32_t position = spline ? splineerzeugen(global.farbe, z.zweifarbig)
                                    : polygonerzeugen(global.farbe, z.zweifarbig);
    speicher.punktanzahl = 0;
    if (position == 0)
        return;
    if (voll)
        blockfuellung(z, position, b, zweitfarbe);
    else
        einfachefuellung(z, position, zweitfarbe, b.transparenz);
    if (spline)
        splineartsetzen(position, splineart);
    else
        pfeilesetzen(position, z.polygonanfang, z.polygonende);
}

void bezierlesen(Lesezustand &z, bool voll)
{
    // Index 0 is unused, the points run from 1 to 4 as in the kernel calls.
    double x[5], y[5];
    for (int k = 1; k <= 4; ++k) {
        x[k] = z.strom.f64();
        y[k] = z.strom.f64();
        dateipunktpruefen(x[k], y[k]);
    }
    const Plafuellblock b = fuellunglesen(z, voll, false);
    if (!z.anlegen)
        return;
    const double zoom = global.zoomfaktor;
    // The file holds start, end, first and second inner control point; the
    // kernel takes start, first inner, second inner, end.
    const int32_t position =
        beziererzeugen(global.farbe, z.zweitfarbe, x[1] / zoom, y[1] / zoom, x[3] / zoom, y[3] / zoom,
                       x[4] / zoom, y[4] / zoom, x[2] / zoom, y[2] / zoom, z.zweifarbig);
    if (position == 0)
        return;
    // Unlike arcs and polygons, a filled curve takes the second colour of its block even when a
    // "-" record has switched two colours on.
    if (voll)
        blockfuellung(z, position, b, b.zweitfarbe);
    else
        einfachefuellung(z, position, 0, b.transparenz);
}

void verlauflesen(Lesezustand &z)
{
    const Plaverlaufkopf kopf = plaverlaufkopflesen(z.strom);
    punktanzahlpruefen(z, kopf.anzahl);
    punktelesen(z, kopf.anzahl);
    const uint8_t transparenz = transparenzlesen(z);
    if (!z.anlegen)
        return;
    // The gradient's second colour becomes the running one, also for a gradient without points.
    // Lines and plain arcs after it use it until the next "-" or "V" record.
    z.zweitfarbe = kopf.farbe2;
    if (kopf.anzahl == 0)
        return;
    // The points are not passed on: plaverlaufanlegen is given the head alone, so punktelesen must
    // have filled the shared buffer immediately before.
    const int32_t position = plaverlaufanlegen(kopf);
    if (position != 0)
        transparenzsetzen(position, transparenz);
}

void masslesen(Lesezustand &z)
{
    Planleser &s = z.strom;
    double x[5], y[5];
    for (int k = 1; k <= 4; ++k) {
        x[k] = s.f64();
        y[k] = s.f64();
        dateipunktpruefen(x[k], y[k]);
    }
    const uint8_t typ = s.u8();
    const double textx = s.f64();
    const double texty = s.f64();
    dateipunktpruefen(textx, texty);
    const QString wert = s.kurztext();
    const uint8_t begrenzungsart = s.u8();
    const uint8_t textlage = s.u8();
    const QString schriftart = s.kurztext();
    const float texthoehe = s.f32();
    const uint8_t nachkommastellen = s.u8();
    const float begrenzungsgroesse = s.f32();
    const uint8_t begrenzungsstift = s.u8();
    const float masslinienueberstand = s.f32();
    const float hilfslinienueberstand = s.f32();
    const float hilfslinienlaenge = s.f32();
    // The five measures are checked together after they have been read, in both passes, so that an
    // unusable one is refused before the settings below are changed.
    for (const float groesse :
         {texthoehe, begrenzungsgroesse, masslinienueberstand, hilfslinienueberstand, hilfslinienlaenge})
        dateigroessepruefen(groesse);
    TMassvorgaben &v = massvorgaben;
    // For files that lack these values the current settings are the fallback. They are copied
    // first because the fields may be replaced from the file one by one.
    uint8_t keinenullen = v.masskeinenullen, ausblenden = v.masslinieausblenden,
            darstellung = v.masskotendarstellung;
    // The blocks stand in the order of the file, not of their ranks: the three bytes of rank 5
    // come before the two texts of rank 4. Sorting them by rank would misread the newer files.
    if (z.ab(rang500)) {
        keinenullen = s.u8();
        ausblenden = s.u8();
        darstellung = s.u8();
    }
    QString vortext, nachtext;
    if (z.ab(rang450)) {
        vortext = s.kurztext();
        nachtext = s.kurztext();
    }
    double bezug = 0.0;
    uint8_t textstil = 0;
    QString toleranzoben = v.toleranzoben, toleranzunten = v.toleranzunten;
    if (z.ab(rang600)) {
        bezug = s.f64();
        dateigroessepruefen(bezug);
        textstil = s.u8();
        toleranzoben = s.kurztext();
        toleranzunten = s.kurztext();
    }
    double kotengroesse = 0.0;
    if (z.ab(rang650))
        kotengroesse = s.f64();
    // Files below rank 9 have no line style for dimensions; they get 1.
    uint8_t linienstil = 1;
    if (z.ab(rang800))
        linienstil = s.u8();
    uint8_t kotenbezug = 0;
    if (z.ab(rang850))
        kotenbezug = s.u8();
    if (!z.anlegen)
        return;

    // bemassungerzeugen takes the appearance of a dimension from the settings and not from
    // parameters, so the record's values are loaded into them. Lesesicherung holds a copy from
    // before the read.
    v.masslinienende = begrenzungsart;
    v.masstextlage = textlage;
    v.massschriftart = schriftart.isEmpty() ? QStringLiteral("Arial") : schriftart;
    v.bemassungtexthoehe = texthoehe;
    v.massnachkommastellen = nachkommastellen;
    v.begrenzungsgroesse = begrenzungsgroesse;
    v.begrenzungsstift = int8_t(begrenzungsstift);
    v.masslinienueberstand = masslinienueberstand;
    v.hilfslinienueberstand = hilfslinienueberstand;
    v.hilfslinienlaenge = hilfslinienlaenge;
    v.masskeinenullen = keinenullen;
    v.masslinieausblenden = ausblenden;
    v.masskotendarstellung = darstellung;
    v.masslinienstil = int8_t(linienstil);
    v.bezugsgroesse = bezug;
    v.masstextstil = textstil;
    v.toleranzoben = toleranzoben;
    v.toleranzunten = toleranzunten;
    v.kotengroesse = kotengroesse;

    TBemassung &b = bemassung;
    // The call below reports nothing back, so success is seen from the object count. If it has not
    // grown, there is no new dimension to complete.
    const int32_t vorher = speicher.objektanzahl;
    {
        const Leihgabe masszahl(b.masszahltext, wert);
        // The fixed value is switched on for type 2 with display kind 1 and off for the others.
        // The three loans end with this block, before the additions are set on the finished
        // object.
        const Leihgabe festwert(b.massfestwert, uint8_t(typ == 2 && darstellung == 1));
        // The multiple-dimension tool would lengthen the extension lines.
        const Leihgabe funktion(global.funktion, uint16_t(0));
        const double zoom = global.zoomfaktor;
        bemassungerzeugen(typ, global.farbe, x[1] / zoom, y[1] / zoom, x[2] / zoom, y[2] / zoom, x[3] / zoom,
                          y[3] / zoom, x[4] / zoom, y[4] / zoom, textx / zoom, texty / zoom);
    }
    if (speicher.objektanzahl <= vorher)
        return;
    // The dimension is taken to be the last object. The texts before and after the number go onto
    // it afterwards, as does the elevation reference if the file holds one.
    const int32_t position = speicher.objektanzahl;
    masszusatzsetzen(position, vortext, nachtext, 1, 1);
    masshintergrundsetzen(position, massvorgaben.masshintergrundfarbe);
    if (z.ab(rang850))
        kotenbezugsetzen(position, kotenbezug);
}

void zeilentabellenleeren()
{
    for (int i = 1; i <= textzeilenmaximum; ++i) {
        global.textzeilen[i].clear();
        global.textformate[i].clear();
    }
}

void textlesen(Lesezustand &z)
{
    Planleser &s = z.strom;
    const double x = s.f64();
    const double y = s.f64();
    const float hoehe = s.f32();
    const float breite = s.f32();
    const float drehwinkel = s.f32();
    dateipunktpruefen(x, y);
    dateigroessepruefen(hoehe);
    dateigroessepruefen(breite);
    const uint8_t ausrichtung = s.u8();
    const uint8_t zeilenanzahl = s.u8();
    const QString schriftart = s.kurztext();
    // The lines are collected locally first: the first pass must leave the shared tables alone,
    // and a cut record must not leave half a text in them.
    std::vector<std::pair<QString, QString>> zeilen;
    zeilen.reserve(zeilenanzahl);
    for (int i = 1; i <= zeilenanzahl; ++i) {
        QString zeile = s.kurztext();
        const uint8_t laenge = s.u8();
        // A length byte followed by one byte per character of formatting, hence Latin-1, which
        // maps each byte to exactly one character.
        QString format = QString::fromLatin1(s.bytes(laenge));
        zeilen.emplace_back(std::move(zeile), std::move(format));
    }
    if (!z.anlegen || zeilenanzahl == 0)
        return;
    // Cleared before and after the creation, so that neither lines of an earlier, longer text nor
    // this one's remain in the tables that the next text shares.
    zeilentabellenleeren();
    for (int i = 1; i <= zeilenanzahl; ++i) {
        global.textzeilen[i] = zeilen[size_t(i - 1)].first;
        global.textformate[i] = zeilen[size_t(i - 1)].second;
    }
    const double zoom = global.zoomfaktor;
    texterzeugen(schriftart, zeilenanzahl, x / zoom, y / zoom, breite, hoehe, drehwinkel, ausrichtung,
                 global.farbe, z.textzweitfarbe, z.textstil[0], z.textstil[1], z.textstil[2], z.textstil[3]);
    zeilentabellenleeren();
}

void einzeltextlesen(Lesezustand &z)
{
    Planleser &s = z.strom;
    const double x = s.f64();
    const double y = s.f64();
    const float hoehe = s.f32();
    s.f32(); // not used
    const float drehwinkel = s.f32();
    dateipunktpruefen(x, y);
    dateigroessepruefen(hoehe);
    // Six bytes and the number above are passed over, but must be consumed for the two texts
    // behind them to be found.
    s.ueberspringen(6); // not used
    const QString zeile = s.kurztext();
    const QString schriftart = s.kurztext();
    if (!z.anlegen)
        return;
    zeilentabellenleeren();
    global.textzeilen[1] = zeile;
    // One format character "0" per text character, so that both strings have the same length.
    global.textformate[1] = QString(zeile.size(), QLatin1Char('0'));
    // The record holds neither alignment nor width: the alignment of older
    // texts (4) and the width the kernel estimates for that many characters.
    const float breite = float(zeile.size() * 1.38 * 0.6 * hoehe);
    const double zoom = global.zoomfaktor;
    texterzeugen(schriftart, 1, x / zoom, y / zoom, breite, hoehe, drehwinkel, 4, global.farbe, 0, 0, 0, 0, 0);
    zeilentabellenleeren();
}

void stempeln(Lesezustand &z)
{
    // Runs after each record of the second pass. If 40 objects existed and a record made three, 41
    // to 43 get the current undo step and the selection mark, and the next call starts at 44.
    // Records that create nothing leave the loop empty.
    for (int32_t p = z.letzteanzahl + 1; p <= speicher.objektanzahl; ++p) {
        erstellschrittsetzen(p, speicher.undoschritt);
        tauschschrittsetzen(p, 0);
        auswahlsetzen(p, 1);
        // Stays at the first object of the whole read; symboldatenlesen makes it the chosen
        // object.
        if (z.erster == 0)
            z.erster = p;
        speicher.auswahlvorhanden = 1;
    }
    z.letzteanzahl = std::max(z.letzteanzahl, speicher.objektanzahl);
}

void gruppenendeanlegen(Lesezustand &z)
{
    const int32_t position = gruppenendeerzeugen();
    if (position == 0)
        return;
    // Stamped here and not left to recordslesen, because symboldatenlesen also closes open groups
    // after the last record, when no further stamp follows. The later call for a "Y" record then
    // finds nothing new.
    stempeln(z);
    gruppenrahmenberechnen(position);
}

void gruppenanfanglesen(Lesezustand &z)
{
    double w[4];
    for (double &v : w)
        v = z.strom.f64();
    dateipunktpruefen(w[0], w[1]);
    dateipunktpruefen(w[2], w[3]);
    const QString name = z.strom.kurztext();
    if (!z.anlegen)
        return;
    // gruppenanfangerzeugen takes no parameters; box and name reach it through these shared
    // fields. They keep the group's values afterwards, so whoever needs the selection box has to
    // call auswahlauswerten again.
    global.auswahlxmin = w[0];
    global.auswahlymin = w[1];
    global.auswahlxmax = w[2];
    global.auswahlymax = w[3];
    global.neuergruppenname = name;
    if (gruppenanfangerzeugen() != 0)
        ++z.offenegruppen;
}

void gruppenendelesen(Lesezustand &z)
{
    if (!z.anlegen)
        return;
    // An end without an open group creates nothing; otherwise the drawing would hold a group end
    // that has no beginning.
    if (z.offenegruppen <= 0) {
        z.offenegruppen = 0;
        return;
    }
    --z.offenegruppen;
    gruppenendeanlegen(z);
}

void bildlesen(Lesezustand &z, uint8_t tag)
{
    const bool voll = tag == tagoe;
    const Plaecken e = plaeckenlesen(z.strom, voll);
    const int breite = z.strom.u16();
    const int hoehe = z.strom.u16();
    // The rows must be in the file before anything is allocated for them.
    const int64_t anzahl = int64_t(breite) * 3 * hoehe;
    z.strom.verfuegbarpruefen(anzahl);
    QByteArray pixel = z.strom.bytes(anzahl);
    uint8_t transparent = 0;
    // The trailing bytes depend on the version: foreign files have neither, own ones have the
    // transparency except for "Ö" at rank 4, and the fill flag is present from rank 3 on.
    if (z.eigen() && !(voll && z.rang == rang450))
        transparent = z.strom.u8();
    uint8_t fuellbild = 0;
    if (z.ab(rang400))
        fuellbild = z.strom.u8();
    if (!z.anlegen)
        return;
    // Reset before anything can fail, so that a mask following an unusable picture is not attached
    // to the picture before it.
    z.letztesbild = 0;
    if (breite == 0 || hoehe == 0)
        return;
    QImage bild = pixelzeilenzubild(pixel, breite, hoehe);
    if (bild.isNull())
        return;
    const double zoom = global.zoomfaktor;
    // The creator reads this flag from the shared state, and it is valid for this one picture.
    // Should bitmaperzeugen throw, the destructor of Lesesicherung clears it.
    erzeugung.fuellbitmap = fuellbild;
    const int32_t position = bitmaperzeugen(std::move(bild), e.x1 / zoom, e.y1 / zoom, e.x2 / zoom, e.y2 / zoom,
                                            e.x3 / zoom, e.y3 / zoom, transparent);
    erzeugung.fuellbitmap = 0;
    z.letztesbild = position;
}

void alphamaskelesen(Lesezustand &z)
{
    const int64_t groesse = groessepruefen(z, z.strom.i32());
    const QByteArray bmp = z.strom.bytes(groesse);
    if (!z.anlegen)
        return;
    // A mask without a usable picture before it is passed over after its bytes have been read. One
    // that does not decode is dropped as well; the picture then stays without a mask.
    const int32_t bild = z.letztesbild;
    if (bild <= 0 || bild > speicher.objektanzahl)
        return;
    QImage maske;
    if (maske.loadFromData(bmp, "BMP"))
        alphamaskesetzen(bild, std::move(maske));
}

void metafilelesen(Lesezustand &z, uint8_t tag)
{
    const Plaecken e = plaeckenlesen(z.strom, tag == 'j');
    const int64_t groesse = groessepruefen(z, z.strom.i32());
    QByteArray metafile = z.strom.bytes(groesse);
    if (!z.anlegen || metafile.isEmpty())
        return;
    const double zoom = global.zoomfaktor;
    metafileerzeugen(0, std::move(metafile), e.x1 / zoom, e.y1 / zoom, e.x2 / zoom, e.y2 / zoom, e.x3 / zoom,
                     e.y3 / zoom);
}

void texturlesen(Lesezustand &z, uint8_t tag)
{
    const QString name = z.strom.kurztext();
    const int64_t groesse = groessepruefen(z, z.strom.i32());
    const QByteArray bytes = z.strom.bytes(groesse);
    // One entry per record, even for a picture that does not decode: fill blocks refer to textures
    // by their running number, and a missing entry would shift the numbers of those that follow.
    if (!z.anlegen) {
        QImage bild;
        bild.loadFromData(bytes, tag == 'X' ? "PNG" : "JPEG");
        z.texturbilder.push_back(bild);
        z.texturzuordnung.push_back(-1);
        return;
    }
    // Counted before the checks below, so that a rejected picture uses up its number too and keeps
    // the entry -1.
    const size_t nummer = z.texturlesezaehler++;
    QImage bild = nummer < z.texturbilder.size() ? z.texturbilder[nummer] : QImage();
    if (nummer >= z.texturzuordnung.size())
        z.texturzuordnung.resize(nummer + 1, -1);
    // A picture outside 8..1024 pixels wide, or a name that could leave the
    // texture folder, takes no texture number.
    if (bild.isNull() || bild.width() < 8 || bild.width() > 1024 || !dateinamesicher(name))
        return;
    QString eintrag = name;
    // Replaces the last four characters, the dot and a three-letter extension: "Holz.bmp" becomes
    // "Holz.PNG". A name shorter than four characters becomes just ".PNG".
    if (tag == 'X')
        eintrag = name.left(std::max<qsizetype>(0, name.size() - 4)) + QStringLiteral(".PNG");
    // A name that is already in the list, compared with upper and lower case, reuses that texture.
    // The picture from the file is then not taken over.
    const qsizetype vorhanden = global.bildtexturnamen.indexOf(eintrag);
    if (vorhanden >= 0) {
        z.texturzuordnung[nummer] = int(vorhanden);
        return;
    }
    // The counter has 16 bits; at 65535 another texture would turn it to 0. The figures that use
    // the picture are created without a texture.
    if (global.texturanzahl == UINT16_MAX)
        return;
    // Taken before the append, when the size equals the index the new entry will get. Names,
    // pictures and counter have to grow together, because the same index is used for both lists.
    z.texturzuordnung[nummer] = int(global.bildtexturnamen.size());
    global.bildtexturnamen.append(eintrag);
    global.texturbilder.append(bild);
    ++global.texturanzahl;
}

// One pass over the records.
void recordslesen(Lesezustand &z)
{
    Planleser &s = z.strom;
    // Ends at the tag "Z" or, without one, at the end of the data. An unknown byte is skipped
    // singly and the next one is tried as a tag, so a record type must be known here for its
    // contents not to be read as tags.
    while (!s.amende()) {
        const uint8_t tag = s.u8();
        switch (tag) {
        case 'C': {
            const uint32_t farbe = s.u32();
            if (z.anlegen)
                global.farbe = farbe;
            break;
        }
        case '-':
            // Running values of the Lesezustand may change in both passes, since each pass has its
            // own. Values kept in global or massvorgaben are set in the second pass alone.
            z.zweitfarbe = s.u32();
            z.zweifarbig = s.u8();
            break;
        case 'P': {
            uint8_t stift = s.u8();
            // Pens 1 to 127 are translated to this drawing's pens. 0 and 128 to 255 pass
            // unchanged; the cast below makes the latter negative, 200 becoming -56.
            if (stift >= 1 && stift <= 127)
                stift = stiftzuordnung.stiftzuordnung[stift];
            if (z.anlegen)
                global.stift = int8_t(stift);
            break;
        }
        case 'S': {
            // Two bytes from rank 4 on, one signed byte before. Taking the wrong width would shift
            // all the records behind it.
            int16_t stil = z.ab(rang450) ? s.i16() : int16_t(s.i8());
            if (z.ab(rang400)) {
                // Styles 12 to 31 stand for the dash patterns 1 to 20. Style 14 is pattern 3 of
                // the file; if strichmusterzuordnen found pattern 7 for it, the style becomes 18.
                if (stil >= 12 && stil <= 31) {
                    const int16_t muster = stiftzuordnung.linienstilzuordnung[stil - 11];
                    stil = int16_t(muster + 11);
                }
            } else if (stil >= 12 && stil <= 32) {
                // Files without a pattern table have nothing to match; their styles 12 to 32 move
                // to 71 to 91.
                stil = int16_t(stil + 59);
            }
            if (z.anlegen)
                global.linienstil = stil;
            break;
        }
        case 'q':
            z.linienanfang = s.u8();
            z.linienende = s.u8();
            break;
        case '9':
            z.polygonanfang = s.u8();
            z.polygonende = s.u8();
            break;
        case 'w':
            z.schraffurwinkel = s.f32();
            break;
        case 'y':
            z.texturwinkel = s.u16();
            break;
        case 'd':
            z.textzweitfarbe = s.u32();
            for (uint8_t &b : z.textstil)
                b = s.u8();
            break;
        case 'l': {
            // Both pens are settings that the dimensions after this record are created with;
            // massschreiben therefore places "l" directly before "M".
            const uint8_t massstift = s.u8();
            const uint8_t hilfsstift = s.u8();
            if (z.anlegen) {
                massvorgaben.masslinienstift = int8_t(massstift);
                massvorgaben.hilfslinienstift = int8_t(hilfsstift);
            }
            break;
        }
        case tagae: {
            const uint8_t wert = s.u8();
            if (z.anlegen)
                massvorgaben.massmzeichen = wert;
            break;
        }
        case 'L':
        case 'R':
        case 'W':
        case 'O':
            linielesen(z, tag);
            break;
        case 'B':
            bogenlesen(z, false);
            break;
        case 'b':
            bogenlesen(z, true);
            break;
        case 'F':
            polygonlesen(z, false, false);
            break;
        case 'f':
            polygonlesen(z, false, true);
            break;
        case 'A':
            polygonlesen(z, true, false);
            break;
        case 'a':
            polygonlesen(z, true, true);
            break;
        case 'K':
            bezierlesen(z, false);
            break;
        case 'k':
            bezierlesen(z, true);
            break;
        case 'V':
            verlauflesen(z);
            break;
        case 'M':
            masslesen(z);
            break;
        case 'D':
            textlesen(z);
            break;
        case 'T':
            einzeltextlesen(z);
            break;
        case 'G':
            gruppenanfanglesen(z);
            break;
        case 'Y':
            gruppenendelesen(z);
            break;
        case 'I':
        case tagoe:
            bildlesen(z, tag);
            break;
        case tague:
            alphamaskelesen(z);
            break;
        case 'J':
        case 'j':
            metafilelesen(z, tag);
            break;
        case 'X':
        case 'x':
            texturlesen(z, tag);
            break;
        case 'Z':
            return;
        default:
            break; // separators and unknown bytes
        }
        // Done after each record, so that objects are marked even if a later record fails.
        if (z.anlegen)
            stempeln(z);
    }
}

// The head after the signature: preview, pens, dash patterns, scale.
void kopflesen(Lesezustand &z, bool mitvorschau)
{
    Planleser &s = z.strom;
    // The preview is skipped unread; its size is checked first, and one reserved byte follows it.
    // symbolvorschaulesen is what decodes it.
    if (mitvorschau) {
        const int64_t groesse = groessepruefen(z, s.i32());
        s.ueberspringen(groesse);
        s.u8(); // reserved
    }
    const uint8_t stiftanzahl = s.u8();
    s.verfuegbarpruefen(int64_t(stiftanzahl) * 8);
    auto &zuordnung = stiftzuordnung.stiftzuordnung;
    // Pens the file gives no width for keep their numbers.
    for (int k = 1; k <= 255; ++k)
        zuordnung[k] = uint8_t(k);
    // Overwrites the identity for the pens the file describes: with 24 widths, pens 1 to 24 get
    // the nearest own pen and pen 30 stays 30.
    for (int k = 1; k <= stiftanzahl; ++k)
        zuordnung[k] = stiftnummersuchen(s.f64());
    // Emptied so that no mapping of a file read earlier survives when this one has no pattern
    // table.
    for (int i = 1; i <= 20; ++i)
        stiftzuordnung.linienstilzuordnung[i] = 0;
    if (z.ab(rang400)) {
        // 240 bytes are 20 patterns of 12 bytes. The patterns must be complete before
        // strichmusterzuordnen compares them with the drawing's.
        s.verfuegbarpruefen(240);
        for (int i = 1; i <= 20; ++i)
            for (int j = 1; j <= 12; ++j)
                stiftzuordnung.dateimuster[i][j] = s.u8();
        strichmusterzuordnen();
    }
    double massstab = s.f64();
    // Refuses negative values, infinity and not-a-number, since symbolmassstabanpassen later
    // computes a factor from this value. A stored 0 counts as no scale and is replaced by 100.
    if (!std::isfinite(massstab) || massstab < 0.0)
        throw Lesefehler("Maßstab");
    if (massstab == 0.0)
        massstab = 100.0;
    if (z.anlegen)
        symboldatei.symbolmassstab = massstab;
}

// The dimension settings a record replaces for its creation and the reader
// puts back at its end.
struct Massvorgabensicherung
{
    // Copied on construction, thus before masslesen replaces the settings for the first time.
    TMassvorgaben v = massvorgaben;
    ~Massvorgabensicherung()
    {
        TMassvorgaben &m = massvorgaben;
        m.masslinienende = v.masslinienende;
        m.masstextlage = v.masstextlage;
        m.massschriftart = v.massschriftart;
        m.bemassungtexthoehe = v.bemassungtexthoehe;
        m.massnachkommastellen = v.massnachkommastellen;
        m.begrenzungsgroesse = v.begrenzungsgroesse;
        m.begrenzungsstift = v.begrenzungsstift;
        m.masslinienueberstand = v.masslinienueberstand;
        m.hilfslinienueberstand = v.hilfslinienueberstand;
        m.hilfslinienlaenge = v.hilfslinienlaenge;
        m.masskeinenullen = v.masskeinenullen;
        m.masslinieausblenden = v.masslinieausblenden;
        m.masskotendarstellung = v.masskotendarstellung;
        m.masslinienstil = v.masslinienstil;
    }
};

// The user's attributes, the scroll origin, the zoom and the switches of a
// read, put back however it ends.
struct Lesesicherung
{
    Zeichenattributewahren zeichenattribute;
    // The members take their copies before the constructor body assigns the values for the read.
    // Each new switch set in the body therefore needs its own member above.
    Leihgabe<uint8_t> hintergrundvorgabe{erzeugung.hintergrundvorgabe};
    Leihgabe<uint32_t> hintergrundfarbevorgabe{erzeugung.hintergrundfarbevorgabe};
    Leihgabe<uint8_t> hintergrunderzwingen{erzeugung.hintergrunderzwingen};
    Leihgabe<int32_t> ursprungx{speicher.ursprungx}, ursprungy{speicher.ursprungy};
    Leihgabe<double> zoomfaktor{global.zoomfaktor};
    Massvorgabensicherung massvorgabensicherung;
    Lesesicherung()
    {
        erzeugung.hintergrundvorgabe = 0;
        erzeugung.hintergrundfarbevorgabe = 0;
        erzeugung.hintergrunderzwingen = 1;
        speicher.ursprungx = speicher.ursprungy = 0;
        // Positions reach the creators unscaled, so that a symbol lands
        // exactly on the stored coordinates at every zoom.
        global.zoomfaktor = 1.0;
        speicher.dateioperation = 1;
    }
    ~Lesesicherung()
    {
        // These values are set back to their resting state 0 instead of to a remembered one. That
        // also covers a creator that threw between setting and clearing them.
        erzeugung.fuellbitmap = 0;
        speicher.punktanzahl = 0;
        speicher.dateioperation = 0;
    }
};

// Checks the signature and sets rank and preview presence; false for a
// signature that is none of the fifteen.
bool signaturlesen(Lesezustand &z, int laenge, bool &mitvorschau)
{
    const int zeichen = laenge - 1;
    // Checked before the first byte is taken, so that a file too short for a signature is reported
    // as a wrong format and does not throw.
    if (z.strom.rest() < laenge)
        return false;
    const uint8_t lang = z.strom.u8();
    const QByteArray text = z.strom.bytes(zeichen);
    if (lang != zeichen)
        return false;
    // The length must agree as well as the text, so a 13-character signature is not found under an
    // extension that calls for 15. Among the foreign signatures one carries a preview; the own
    // ones all do.
    for (const Signatur &sig : signaturen) {
        if (int(std::strlen(sig.text)) == zeichen && text == QByteArray(sig.text)) {
            z.rang = sig.rang;
            mitvorschau = sig.rang > 0 || text == QByteArrayLiteral("krelia Detail");
            return true;
        }
    }
    return false;
}

} // namespace

bool symboldatenlesen(const QByteArray &daten, const QString &endung, const QString &dateiname)
{
    const int laenge = signaturlaenge(endung);
    Lesezustand pruefung;
    pruefung.strom.datensetzen(daten);
    bool mitvorschau = false;
    if (laenge == 0 || !signaturlesen(pruefung, laenge, mitvorschau)) {
        meldungzeigen(textfalschesformat(dateiname), Meldungsart::Fehler);
        return false;
    }
    const int rang = pruefung.rang;

    // First pass: every record read, nothing created.
    const TStiftzuordnung zuordnunggemerkt = stiftzuordnung;
    try {
        kopflesen(pruefung, mitvorschau);
        recordslesen(pruefung);
    } catch (const std::exception &) {
        stiftzuordnung = zuordnunggemerkt;
        meldungzeigen(textbeschaedigt(dateiname), Meldungsart::Fehler);
        return false;
    }

    // Second pass: the objects, as the new selection inside one undo step.
    if (speicher.auswahlvorhanden != 0 || global.rahmensichtbar != 0) {
        auswahlaufheben();
        meldewege().zeichnung->rahmenloeschen();
    }
    // A fresh state, because the running values must start from their defaults again. The decoded
    // textures are moved over, the mapping starts empty and is rebuilt by texturlesen.
    Lesezustand z;
    z.strom.datensetzen(daten);
    z.rang = rang;
    z.anlegen = true;
    z.texturbilder = std::move(pruefung.texturbilder);
    bool erfolg = true;
    {
        // Holds for this block, so that attributes, origin and zoom are back in place before a
        // message can appear below.
        const Lesesicherung sicherung;
        undoschrittanlegen();
        // Both counts start at the present number of objects, which keeps stempeln away from what
        // was in the drawing before.
        z.anzahlvorher = z.letzteanzahl = speicher.objektanzahl;
        try {
            z.strom.ueberspringen(laenge);
            kopflesen(z, mitvorschau);
            recordslesen(z);
            // Groups left open are closed, so that the drawing order stays balanced.
            while (z.offenegruppen > 0) {
                // Lowered before the call, so that the loop ends even when no group end could be
                // created.
                --z.offenegruppen;
                gruppenendeanlegen(z);
            }
        } catch (const std::exception &) {
            // The first pass read the same bytes: only a creator can fail here.
            stempeln(z);
            erfolg = false;
        }
        zeilentabellenleeren();
    }
    if (!erfolg) {
        meldungzeigen(textbeschaedigt(dateiname), Meldungsart::Fehler);
        return false;
    }
    // Stays 1 until symbolhinsetzen has placed the selection.
    symboldatei.symbolunplatziert = 1;
    global.gewaehltesobjekt = z.erster;
    return true;
}

bool symboldateilesen()
{
    const QString name = symboldatei.oeffnendateiname;
    QFile datei(name);
    if (name.isEmpty() || !datei.open(QIODevice::ReadOnly)) {
        meldungzeigen(QStringLiteral("Die Symboldatei ") + name + QStringLiteral(" kann nicht geöffnet werden."),
                      Meldungsart::Fehler);
        return false;
    }
    const QByteArray daten = datei.readAll();
    datei.close();
    // The suffix comes without its dot, while signaturlaenge compares with it. A name without a
    // suffix passes an empty extension and is refused as a wrong format.
    const QString suffix = QFileInfo(name).suffix();
    return symboldatenlesen(daten, suffix.isEmpty() ? QString() : QStringLiteral(".") + suffix, name);
}

// ---------------------------------------------------------------- preview

namespace {

// A preview bitmap larger than this a side is refused before it is decoded.
constexpr int vorschauseitemaximum = 1024;

QImage vorschaudekodieren(const QByteArray &bytes)
{
    QBuffer puffer;
    puffer.setData(bytes);
    puffer.open(QIODevice::ReadOnly);
    QImageReader leser(&puffer, "BMP");
    // Reads the size from the head of the bitmap, so that the limit applies before memory for the
    // pixels is needed.
    const QSize groesse = leser.size();
    if (!groesse.isValid() || groesse.width() > vorschauseitemaximum || groesse.height() > vorschauseitemaximum)
        return {};
    QImage bild = leser.read();
    if (bild.isNull())
        return bild;
    // Larger pictures are reduced with their proportions kept: twice as wide as high remains so.
    // Smaller ones are returned unchanged.
    if (bild.width() > symbolvorschaugroesse || bild.height() > symbolvorschaugroesse)
        bild = bild.scaled(symbolvorschaugroesse, symbolvorschaugroesse, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return bild;
}

} // namespace

Symbolvorschau symbolvorschaulesen(Planleser &strom)
{
    Symbolvorschau ergebnis;
    try {
        // The thirteen signatures of 13 characters that carry a preview.
        if (strom.rest() < 14 || strom.u8() != 13)
            return ergebnis;
        const QByteArray text = strom.bytes(13);
        const bool mitvorschau = std::any_of(std::begin(signaturen), std::end(signaturen), [&](const Signatur &s) {
            return (s.rang > 0 || text == QByteArrayLiteral("krelia Detail")) && text == QByteArray(s.text);
        });
        if (!mitvorschau)
            return ergebnis;
        // From here on the signature promises a preview, so the result counts as damaged until a
        // stored length of 0 or a decoded picture proves otherwise. The early returns rely on
        // this.
        ergebnis.art = Symbolvorschauart::beschaedigt;
        const int32_t laenge = strom.i32();
        if (laenge < 0 || laenge > strom.rest())
            return ergebnis;
        if (laenge == 0) {
            ergebnis.art = Symbolvorschauart::ohnevorschau;
            return ergebnis;
        }
        // The length has been compared with the bytes left. A bitmap that does not decode or
        // exceeds the side limit leaves the result at damaged.
        ergebnis.bild = vorschaudekodieren(strom.bytes(laenge));
        if (!ergebnis.bild.isNull())
            ergebnis.art = Symbolvorschauart::vorschau;
    } catch (const Lesefehler &) {
        // A head cut short after a signature with a preview.
        ergebnis.art = Symbolvorschauart::beschaedigt;
        ergebnis.bild = QImage();
    }
    return ergebnis;
}

Symbolvorschau symbolvorschaulesen(const QByteArray &daten)
{
    // Reads the preview from the start of the data; the stream is local, so a caller that reads
    // the symbol afterwards starts from the beginning again.
    Planleser strom(daten);
    return symbolvorschaulesen(strom);
}

Symbolvorschau symbolvorschaudateilesen(const QString &pfad)
{
    Planleser strom;
    if (!strom.dateioeffnen(pfad))
        return {Symbolvorschauart::beschaedigt, QImage()};
    return symbolvorschaulesen(strom);
}

// ---------------------------------------------------------------- writing

namespace {

// The values written last, so that state records are written on change only.
struct Schreibzustand
{
    Planschreiber strom;
    double ursprungx = 0, ursprungy = 0;
    bool zweifarbig = false; // "ZeravinXIVSym": "-" records are written
    // Forces the first "C" record. Without it an object whose colour equals the start value 0
    // would be written with no colour, and the reader would use the one set in the drawing.
    bool farbegeschrieben = false;
    uint32_t farbe = 0;
    uint32_t zweitfarbe = 0;
    uint8_t zweifarbigwert = 0;
    int16_t stift = 127;
    int16_t linienstil = 127;
    // The start values of arrows, angles and second colour equal those of Lesezustand. A value
    // that has not changed is not written, so both sides have to begin alike.
    uint8_t linienanfang = 0, linienende = 0;
    uint8_t polygonanfang = 0, polygonende = 0;
    float schraffurwinkel = 0.0f;
    int16_t texturwinkel = 0;
    // Names of the textures already written; the place in the list plus 1 is the number used in
    // this file.
    QStringList texturnamen;
};

void punkteschreiben(Schreibzustand &z, int32_t anzahl)
{
    for (int32_t i = 1; i <= anzahl; ++i) {
        // Stored relative to the upper left corner of the selection, so a symbol's coordinates
        // start near 0 wherever it lay in the drawing.
        z.strom.f64(speicher.punktex[i] - z.ursprungx);
        z.strom.f64(speicher.punktey[i] - z.ursprungy);
    }
}

QByteArray texturkodieren(const QImage &bild, bool jpeg)
{
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    QImageWriter schreiber(&puffer, jpeg ? "JPEG" : "PNG");
    if (!jpeg)
        schreiber.setCompression(9);
    // Painted onto white first, so transparent parts of a texture end up white instead of
    // depending on what the format does with them.
    QImage leinwand(bild.size(), QImage::Format_RGB32);
    leinwand.fill(Qt::white);
    {
        QPainter maler(&leinwand);
        maler.drawImage(0, 0, bild);
    }
    if (!schreiber.write(leinwand))
        bytes.clear();
    return bytes;
}

// The fill values of a figure (none when lesen is false); the texture number
// becomes the one it gets in this file.
Plafuellblock fuellwertelesen(int32_t position, bool lesen)
{
    return lesen ? plafuellwertelesen(position) : Plafuellblock{};
}

// Texture picture, "w" and "y" in front of a full record.
void vorspannschreiben(Schreibzustand &z, Plafuellblock &f)
{
    Planschreiber &s = z.strom;
    if (f.texturnummer >= 1) {
        const int index = f.texturnummer - 1;
        const QString name = global.bildtexturnamen.value(index);
        if (name.isEmpty()) {
            // A texture number without a name in the list is written as no texture.
            f.texturnummer = 0;
        } else {
            const qsizetype vorhanden = z.texturnamen.indexOf(name);
            if (vorhanden >= 0) {
                f.texturnummer = uint16_t(vorhanden + 1);
            } else {
                z.texturnamen.append(name);
                // The first use writes the picture and takes the next number: drawing texture 7
                // used first becomes 1, and a later figure with it writes 1 without the picture.
                // Must run before the figure's tag, since "X" and "x" are records of their own.
                f.texturnummer = uint16_t(z.texturnamen.size());
                const QString kurz = QFileInfo(name).fileName();
                const bool jpeg = QFileInfo(name).suffix().toUpper() == QLatin1String("JPG");
                const QByteArray bytes = texturkodieren(global.texturbilder.value(index), jpeg);
                s.u8(jpeg ? 'x' : 'X');
                s.kurztext(kurz);
                // A picture that could not be encoded is still written, with size 0. The reader
                // counts it and drops it, so the numbers after it stay right.
                s.i32(int32_t(bytes.size()));
                s.bytes(bytes);
            }
        }
    }
}

void rotationenschreiben(Schreibzustand &z, int32_t position, const Plafuellblock &f)
{
    Planschreiber &s = z.strom;
    if (!f.schraffurname.isEmpty()) {
        float winkel = 0.0f;
        schraffurwinkellesen(position, winkel);
        // Written only when it differs from the last one. A figure with 45 degrees after another
        // with 45 needs no second "w" record.
        if (winkel != z.schraffurwinkel) {
            s.u8('w');
            s.f32(winkel);
            z.schraffurwinkel = winkel;
        }
    }
    if (f.texturdrehung != z.texturwinkel) {
        s.u8('y');
        s.u16(uint16_t(f.texturdrehung));
        s.endmarke();
        z.texturwinkel = f.texturdrehung;
    }
}

void linieschreiben(Schreibzustand &z, int32_t position, uint8_t typ)
{
    Planschreiber &s = z.strom;
    double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
    linienpunkte3dlesen(position, x1, y1, z1, x2, y2, z2);
    if (typ == 1) {
        // Taken from global directly after the line has been read; other object reads may replace
        // these shared values, so the order should stay.
        const uint8_t anfang = global.pfeilanfang, ende = global.pfeilende;
        if (anfang != z.linienanfang || ende != z.linienende) {
            s.u8('q');
            s.u8(anfang);
            s.u8(ende);
            z.linienanfang = anfang;
            z.linienende = ende;
        }
    }
    s.u8(typ == 1 ? 'L' : (typ == 12 ? 'W' : 'O'));
    s.f64(x1 - z.ursprungx);
    s.f64(y1 - z.ursprungy);
    s.f64(x2 - z.ursprungx);
    s.f64(y2 - z.ursprungy);
}

void bogenschreiben(Schreibzustand &z, int32_t position)
{
    Planschreiber &s = z.strom;
    double mx = 0, my = 0, rx = 0, ry = 0;
    float sw = 0, ew = 0, dw = 0;
    ::bogenlesen(position, mx, my, rx, ry, sw, ew, dw);
    // Fill values are fetched for a negative line style; otherwise the block stays empty and the
    // plain record is chosen. Splines and Bézier curves follow the same rule.
    Plafuellblock f = fuellwertelesen(position, linienstillesen(position) < 0);
    const bool voll = f.voll();
    if (voll) {
        vorspannschreiben(z, f);
        rotationenschreiben(z, position, f);
    }
    s.u8(voll ? 'b' : 'B');
    s.f64(mx - z.ursprungx);
    s.f64(my - z.ursprungy);
    // Radii and angles are independent of position and are written without subtracting the origin.
    s.f64(rx);
    s.f64(ry);
    s.f32(sw);
    s.f32(ew);
    s.f32(dw);
    if (voll)
        plafuellwerteschreiben(z.strom, f);
    s.u8(::transparenzlesen(position));
}

// The common body of a polygon and a spline record: the fill prelude when
// filled, the tag, the points, the fill block, transparency and background.
void punktfigurschreiben(Schreibzustand &z, int32_t position, Plafuellblock &f, char einfach, char gefuellt,
                         uint16_t anzahl, uint8_t hintergrund, uint32_t hintergrundfarbe)
{
    Planschreiber &s = z.strom;
    const bool voll = f.voll();
    if (voll) {
        vorspannschreiben(z, f);
        rotationenschreiben(z, position, f);
    }
    s.u8(voll ? gefuellt : einfach);
    s.u16(anzahl);
    punkteschreiben(z, anzahl);
    if (voll)
        plafuellwerteschreiben(z.strom, f);
    s.u8(::transparenzlesen(position));
    s.u32(hintergrundfarbe);
    s.u8(hintergrund);
}

void polygonschreiben(Schreibzustand &z, int32_t position)
{
    Planschreiber &s = z.strom;
    uint16_t anzahl = 0;
    polygonpunktelesen(position, anzahl);
    // Arrows and background are shared output values of the point read. They are copied before
    // fuellwertelesen reads further object data.
    const uint8_t anfang = global.pfeilanfang, ende = global.pfeilende;
    const uint8_t hintergrund = geometriezugriff.ausgabehintergrund;
    const uint32_t hintergrundfarbe = geometriezugriff.ausgabehintergrundfarbe;
    Plafuellblock f = fuellwertelesen(position, true);
    if (anfang != z.polygonanfang || ende != z.polygonende) {
        s.u8('9');
        s.u8(anfang);
        s.u8(ende);
        z.polygonanfang = anfang;
        z.polygonende = ende;
    }
    punktfigurschreiben(z, position, f, 'F', 'f', anzahl, hintergrund, hintergrundfarbe);
}

void splineschreiben(Schreibzustand &z, int32_t position)
{
    Planschreiber &s = z.strom;
    uint16_t anzahl = 0;
    polygonpunktelesen(position, anzahl);
    const uint8_t hintergrund = geometriezugriff.ausgabehintergrund;
    const uint32_t hintergrundfarbe = geometriezugriff.ausgabehintergrundfarbe;
    uint8_t art = 0;
    splineartlesen(position, art);
    Plafuellblock f = fuellwertelesen(position, linienstillesen(position) < 0);
    punktfigurschreiben(z, position, f, 'A', 'a', anzahl, hintergrund, hintergrundfarbe);
    // Follows the common body as the last field, where polygonlesen expects it for a spline from
    // rank 4 on.
    s.u8(art);
}

void bezierschreiben(Schreibzustand &z, int32_t position)
{
    Planschreiber &s = z.strom;
    double x[5] = {}, y[5] = {};
    bezierpunktelesen(position, x[1], y[1], x[2], y[2], x[3], y[3], x[4], y[4]);
    Plafuellblock f = fuellwertelesen(position, linienstillesen(position) < 0);
    const bool voll = f.voll();
    if (voll) {
        vorspannschreiben(z, f);
        rotationenschreiben(z, position, f);
    }
    s.u8(voll ? 'k' : 'K');
    // Start, end, first inner, second inner control point.
    for (int k : {1, 4, 2, 3}) {
        s.f64(x[k] - z.ursprungx);
        s.f64(y[k] - z.ursprungy);
    }
    if (voll)
        plafuellwerteschreiben(z.strom, f);
    s.u8(::transparenzlesen(position));
}

void verlaufschreiben(Schreibzustand &z, int32_t position)
{
    verlaufrecordschreiben(z.strom, position, z.ursprungx, z.ursprungy);
}

void massschreiben(Schreibzustand &z, int32_t position)
{
    const tmessdaten *gefunden = recordansehen<tmessdaten>(position);
    if (!gefunden)
        return;
    const tmessdaten &m = *gefunden;
    Planschreiber &s = z.strom;
    // The two settings records come before "M", because the reader creates the dimension at once
    // with the settings valid at that moment.
    s.u8(tagae);
    s.u8(m.zeichenm);
    s.u8('l');
    s.u8(m.masslinienstift);
    s.u8(m.hilfslinienstift);
    s.u8('M');
    const double ox = z.ursprungx, oy = z.ursprungy;
    s.f64(m.x1 - ox);
    s.f64(m.y1 - oy);
    s.f64(m.x2 - ox);
    s.f64(m.y2 - oy);
    s.f64(m.x3 - ox);
    s.f64(m.y3 - oy);
    // For type 10 the fourth pair is written as it stands, without the origin; the reader passes
    // it on unchanged in the same way.
    if (m.masstyp == 10) {
        s.f64(m.x4);
        s.f64(m.y4);
    } else {
        s.f64(m.x4 - ox);
        s.f64(m.y4 - oy);
    }
    s.u8(m.masstyp);
    // A text position of exactly 0/0 stays 0/0. With the origin at 500/300 it would otherwise
    // become -500/-300 and look like a real position.
    if (m.textx == 0.0 && m.texty == 0.0) {
        s.f64(0.0);
        s.f64(0.0);
    } else {
        s.f64(m.textx - ox);
        s.f64(m.texty - oy);
    }
    plamassangabenschreiben(s, m);
    // From here on the fields correspond one by one to the version blocks in masslesen. The
    // writer's signatures have the ranks 11 and 12, so all of those blocks are read back.
    s.u8(m.keinenullen);
    s.u8(m.masslinieausblenden);
    s.u8(m.darstellungsart);
    s.kurztext(m.vortext);
    s.kurztext(m.nachtext);
    s.f64(m.bezugsgroesse);
    s.u8(m.textstil);
    s.kurztext(m.toleranzoben);
    s.kurztext(m.toleranzunten);
    s.f64(m.kotengroesse);
    s.u8(m.linienstil);
    s.u8(m.kotenbezug);
}

void textschreiben(Schreibzustand &z, int32_t position)
{
    textrecordsschreiben(z.strom, position, z.ursprungx, z.ursprungy, false);
}

void gruppenanfangschreiben(Schreibzustand &z, int32_t position)
{
    Planschreiber &s = z.strom;
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    gruppendatenlesen(position, xmin, ymin, xmax, ymax);
    QString name;
    gruppennamelesen(position, name);
    s.u8('G');
    s.f64(xmin - z.ursprungx);
    s.f64(ymin - z.ursprungy);
    s.f64(xmax - z.ursprungx);
    s.f64(ymax - z.ursprungy);
    s.kurztext(name);
}

void bildschreiben(Schreibzustand &z, int32_t position, uint8_t typ)
{
    Plaecken e;
    QImage bild;
    uint8_t transparent = 0;
    bitmaplesen(position, e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, bild, transparent);
    // A picture that does not decode or does not fit the u16 sizes has no rows to store.
    if (bild.isNull() || bild.width() > 65535 || bild.height() > 65535)
        return;
    Planschreiber &s = z.strom;
    plaeckenschreiben(s, e, 'I', tagoe, z.ursprungx, z.ursprungy);
    s.u16(uint16_t(bild.width()));
    s.u16(uint16_t(bild.height()));
    s.bytes(bildzupixelzeilen(bild));
    s.u8(transparent);
    // The fill flag distinguishes type 39 from type 16; both share the same record.
    s.u8(typ == 39 ? 1 : 0);
    // The mask goes as it is stored, a BMP file of its own.
    QByteArray maske;
    uint8_t mitmaske = 0;
    alphamaskekopieren(position, maske, mitmaske);
    // Has to follow its picture directly, since the reader attaches a mask to the picture it
    // created last.
    if (alphamaskepruefen(position) && mitmaske == 1 && !maske.isEmpty() && maske.size() <= INT32_MAX) {
        s.endmarke();
        s.u8(tague);
        s.i32(int32_t(maske.size()));
        s.bytes(maske);
    }
}

void metafileschreiben(Schreibzustand &z, int32_t position)
{
    const tmetafiledaten *m = recordansehen<tmetafiledaten>(position);
    if (!m)
        return;
    plaeckenschreiben(z.strom, {m->x1, m->y1, m->x2, m->y2, m->x3, m->y3}, 'J', 'j', z.ursprungx, z.ursprungy);
    z.strom.i32(int32_t(m->metafilestrom.size()));
    z.strom.bytes(m->metafilestrom);
}

void eintragschreiben(Schreibzustand &z, int32_t position)
{
    Planschreiber &s = z.strom;
    uint32_t farbe = z.farbe;
    objektfarbelesen(position, farbe);
    // State records go out before the figure they apply to. Three red lines in a row give one "C"
    // and three "L" records.
    if (!z.farbegeschrieben || farbe != z.farbe) {
        s.u8('C');
        s.u32(farbe);
        z.farbe = farbe;
        z.farbegeschrieben = true;
    }
    if (z.zweifarbig) {
        // Read from the shared output fields right after objektfarbelesen, which must therefore be
        // called first even when the colour itself is unchanged.
        const uint32_t zweitfarbe = objektfarben.ausgabezweitfarbe;
        const uint8_t zweifarbig = objektfarben.ausgabezweifarbig;
        if (zweitfarbe != z.zweitfarbe || zweifarbig != z.zweifarbigwert) {
            s.u8('-');
            s.u32(zweitfarbe);
            s.u8(zweifarbig);
            z.zweitfarbe = zweitfarbe;
            z.zweifarbigwert = zweifarbig;
        }
    }
    // Compared and written as 0 to 255: pen -56 becomes 200, and the reader's cast to int8_t turns
    // it back.
    const int16_t stift = int16_t(uint8_t(stiftlesen(position)));
    if (stift != z.stift) {
        s.u8('P');
        s.u8(uint8_t(stift));
        z.stift = stift;
    }
    // Written in the drawing's own numbering. The pattern table in the head lets the reader find
    // the matching pattern on its side.
    const int16_t linienstil = linienstillesen(position);
    if (linienstil != z.linienstil) {
        s.u8('S');
        s.i16(linienstil);
        z.linienstil = linienstil;
    }
    const uint8_t typ = speicher.objekttyp[position];
    switch (typ) {
    case 1:
    case 11:
    case 12:
        linieschreiben(z, position, typ);
        break;
    case 2:
        bogenschreiben(z, position);
        break;
    case 3:
        polygonschreiben(z, position);
        break;
    case 4:
        bezierschreiben(z, position);
        break;
    case 5:
        splineschreiben(z, position);
        break;
    case 6:
        verlaufschreiben(z, position);
        break;
    case 7:
        massschreiben(z, position);
        break;
    case 8:
        gruppenanfangschreiben(z, position);
        break;
    case 9:
        s.u8('Y');
        break;
    case 16:
    case 39:
        bildschreiben(z, position, typ);
        break;
    case 17:
        textschreiben(z, position);
        break;
    case 38:
        metafileschreiben(z, position);
        break;
    default:
        break; // comments and other kinds have no record
    }
}

} // namespace

QImage symbolvorschauzeichnen()
{
    constexpr int groesse = symbolvorschaugroesse;
    QImage vorschau(groesse, groesse, QImage::Format_RGB32);
    vorschau.fill(Qt::white);
    auswahlauswerten();
    const double xmin = global.auswahlxmin, ymin = global.auswahlymin;
    double breite = std::fabs(global.auswahlxmax - xmin);
    double hoehe = std::fabs(global.auswahlymax - ymin);
    // The larger side spans 56 pixels; a symbol below one drawing unit is
    // drawn as one unit would be.
    const double seite = std::max({breite, hoehe, 1.0});
    // Drawing units per pixel: a larger side of 112 units gives 2, one of 5.6 gives 0.1.
    const double massstab = seite / 56.0;
    // The margin of 2 units of a symbol whose larger side measures 128.
    const double rand = 2.0 * seite / 128.0;
    const double x0 = xmin - rand, y0 = ymin - rand;
    // Keeps the conversion to int32_t below within its range; beyond it the blank white picture is
    // returned.
    if (!std::isfinite(x0) || !std::isfinite(y0) || std::fabs(x0) > 1.0e9 || std::fabs(y0) > 1.0e9)
        return vorschau;
    // The renderer takes a whole-unit origin: render a little larger from
    // the unit below and cut the picture out at the exact origin.
    const int32_t ox = int32_t(std::floor(x0)), oy = int32_t(std::floor(y0));
    // The part lost by rounding down, in pixels. With x0 = 10.4125 and 0.1 units per pixel the
    // origin is 10 and dx is 4; the picture is made 4 pixels wider and cut out from column 4.
    const int dx = int(runden((x0 - ox) / massstab));
    const int dy = int(runden((y0 - oy) / massstab));
    QImage bild(groesse + dx, groesse + dy, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        const Leihgabe zoomfaktor(global.zoomfaktor);
        const Leihgabe symbolvorschau(objektfarben.symbolvorschau, uint8_t(1));
        Leinwandbild leinwand(&bild);
        bildaufbauen(leinwand, Zeichenziel::symbolbild, 1, speicher.objektanzahl, ox, oy, bild.width(),
                     bild.height(), dx, dy, dx + 62, dy + 62, massstab, global.massstab);
    }
    return bild.copy(dx, dy, groesse, groesse);
}

QByteArray symboldatenerzeugen()
{
    Schreibzustand z;
    z.zweifarbig = zweifarbigpruefen() != 0;
    Planschreiber &s = z.strom;
    s.u8(13);
    // Both signatures have 13 characters, matching the length byte before. The newer one is used
    // only when zweifarbigpruefen reports two-coloured objects, which need the "-" records.
    s.bytes(z.zweifarbig ? "ZeravinXIVSym" : "Zeravin900Sym", 13);
    QByteArray vorschau;
    try {
        // A failure while drawing the preview does not stop the symbol: its size is then written
        // as 0.
        vorschau = bmpkodieren(symbolvorschauzeichnen());
    } catch (const std::exception &) {
        vorschau.clear();
    }
    s.i32(int32_t(vorschau.size()));
    s.bytes(vorschau);
    s.u8(0);
    // Number of pen widths that follow. The reader expects this many doubles, so the loop bound
    // has to change with it.
    s.u8(24);
    for (int k = 1; k <= 24; ++k)
        s.f64(global.stiftbreiten[k]);
    for (int i = 1; i <= 20; ++i)
        for (int j = 1; j <= 12; ++j)
            s.u8(global.strichmuster[i][j]);
    s.f64(symbolzielmassstab());

    // Evaluated again after the preview and before the origin is taken, as the records below
    // depend on these shared fields.
    auswahlauswerten();
    z.ursprungx = global.auswahlxmin;
    z.ursprungy = global.auswahlymin;
    // Ascending order is the drawing order and also keeps a group's beginning, contents and end in
    // sequence, as the reader needs them.
    for (int32_t position = 1; position <= speicher.objektanzahl; ++position)
        if (auswahllesen(position) != 0 && eintraglebt(position))
            eintragschreiben(z, position);
    s.u8('Z');
    return s.daten();
}

double symbolzielmassstab()
{
    const int planteil = global.aktiverplanteil;
    // An active part number outside 1 to planteilmaximum, or a part whose scale is 0, leads to the
    // scale of the drawing.
    const double massstab =
        (planteil >= 1 && planteil <= planteilmaximum) ? global.planteilmassstab[planteil] : 0.0;
    return massstab != 0.0 ? massstab : global.massstab;
}

void symbolmassstabanpassen()
{
    const double s = symbolzielmassstab();
    if (s != 0.0 && symboldatei.symbolmassstab != s) {
        // A symbol stored at 50 and inserted at 100 is scaled by 0.5. A target of 0 is excluded
        // above, since it is the divisor. Belongs before symbolhinsetzen, because scaling changes
        // the box from which the insertion point is taken.
        const double faktor = symboldatei.symbolmassstab / s;
        auswahlskalieren(faktor, faktor);
        auswahlauswerten();
    }
}

void symbolhinsetzen(int einfuegepunkt, double px, double py)
{
    auswahlauswerten();
    const double xmin = global.auswahlxmin, ymin = global.auswahlymin;
    const double xmax = global.auswahlxmax, ymax = global.auswahlymax;
    // The point of the box that lands on (px, py); y grows downwards.
    double ax = (xmin + xmax) / 2.0, ay = (ymin + ymax) / 2.0;
    // 2 to 5 are the corners clockwise from the upper left; other values take the centre. A box
    // from 10/5 to 30/15 with point 4 placed at 100/100 moves by 70/85.
    switch (einfuegepunkt) {
    case 2: ax = xmin; ay = ymin; break;
    case 3: ax = xmax; ay = ymin; break;
    case 4: ax = xmax; ay = ymax; break;
    case 5: ax = xmin; ay = ymax; break;
    default: break;
    }
    auswahlverschieben(px - ax, py - ay);
    // Needed once more after the move, so that the area to be redrawn is computed from the new
    // position.
    auswahlauswerten();
    symboldatei.symbolunplatziert = 0;
    speicher.auswahlvorhanden = 1;
    global.neuzeichenbereich = auswahlpixelbereich();
    global.teilbild = 1;
    meldewege().zeichnung->figurzeichnen();
    meldewege().zeichnung->rahmenzeichnen();
    meldewege().werkzeugstart->pfeilaktiv();
}

bool symboldateischreiben()
{
    const QString name = symboldatei.speicherdateiname;
    if (name.isEmpty())
        return false;
    speicher.dateioperation = 1;
    global.neuergruppenname = QFileInfo(name).fileName().toUpper();
    // Writing to a file first puts the selection into a group named after the file, with an undo
    // copy made before that change. While copying for the clipboard the drawing stays as it is.
    if (darstellbarkeit.zwischenablagekopie != 1) {
        undokopieanlegen();
        auswahlgruppieren();
    }
    QByteArray daten;
    try {
        daten = symboldatenerzeugen();
    } catch (const std::exception &) {
        // The flag must not stay set when an exception leaves the function, hence the reset here
        // as well as on the normal path.
        speicher.dateioperation = 0;
        throw;
    }
    speicher.dateioperation = 0;
    // QSaveFile writes beside the target and replaces it on completion, so an existing symbol file
    // survives a failed write.
    QSaveFile datei(name);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(daten) != daten.size() || !dateiabschliessen(datei)) {
        meldungzeigen(QStringLiteral("Das Erstellen der Datei ") + name + QStringLiteral(" ist fehlgeschlagen!"),
                      Meldungsart::Fehler);
        return false;
    }
    return true;
}

QMimeData *symbolmimedatenerzeugen()
{
    QByteArray daten;
    {
        // Marks the run as a clipboard copy for the time of the conversion and returns the former
        // value even if it throws.
        const Leihgabe kopie(darstellbarkeit.zwischenablagekopie, uint8_t(1));
        speicher.dateioperation = 1;
        try {
            daten = symboldatenerzeugen();
        } catch (...) {
            speicher.dateioperation = 0;
            throw;
        }
        speicher.dateioperation = 0;
    }
    // Handed over to the caller, who owns it until it is passed on, for instance to the clipboard.
    auto *mime = new QMimeData;
    mime->setData(QString::fromLatin1(symbolmimetyp), daten);
    return mime;
}

namespace {

// A metafile of the catalogue larger than this is not read.
constexpr qint64 metafilegrenze = 64 * 1024 * 1024;

} // namespace

std::optional<QByteArray> katalogmetafilelesen(const QString &pfad)
{
    QFile datei(pfad);
    // The size is checked before reading. Exactly 64 MiB is still accepted, and an empty file
    // gives an empty array, which differs from the failure value.
    if (!datei.open(QIODevice::ReadOnly) || datei.size() > metafilegrenze)
        return std::nullopt;
    QByteArray daten = datei.readAll();
    if (datei.error() != QFileDevice::NoError)
        return std::nullopt;
    return daten;
}

std::optional<QSizeF> metafilemillimeter(const QByteArray &metafile)
{
    const std::optional<Metafilekopf> kopf = metafilekopflesen(metafile);
    // Without the placeable head there is no unit per inch and thus no physical size; a unit of 0
    // would be a division by zero.
    if (!kopf || !kopf->platzierbar || kopf->einheitenjezoll == 0)
        return std::nullopt;
    const double zoll = kopf->einheitenjezoll;
    // At 1440 units per inch a width of 2880 is 2 inches, 50.8 mm. The absolute value accepts
    // heads whose edges are given in reverse order.
    const double breite = std::abs(double(kopf->rechts) - kopf->links) * 25.4 / zoll;
    const double hoehe = std::abs(double(kopf->unten) - kopf->oben) * 25.4 / zoll;
    if (breite <= 0.0 || hoehe <= 0.0)
        return std::nullopt;
    return QSizeF(breite, hoehe);
}
