// Plan records of texts and comments: the style record "d" (second colour
// and four style bytes of the next text), the text "D", the comment "o" and
// the single-line text "T" of older files. Lines travel as short texts in the
// code page; format strings hold one style byte per character and travel as
// those bytes unchanged (each character's code is its byte).
#include <algorithm>

#include "files/plandatei.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"

namespace {

// A format string: u8 length, then its style bytes.
QString formatlesen()
{
    Planleser &strom = plaladen.strom;
    const uint8_t laenge = strom.u8();
    return QString::fromLatin1(strom.bytes(laenge));
}

void formatschreiben(Planschreiber &strom, const QString &format)
{
    QByteArray bytes = format.toLatin1();
    if (bytes.size() > 255)
        bytes.truncate(255);
    strom.u8(uint8_t(bytes.size()));
    strom.bytes(bytes);
}

// "D" and "o": one record layout, two creators.
void textrecordlesen(bool kommentar)
{
    Planleser &strom = plaladen.strom;
    const double x = strom.f64();
    const double y = strom.f64();
    const float hoehe = strom.f32();
    const float breite = strom.f32();
    const float drehwinkel = strom.f32();
    dateipunktpruefen(x, y);
    dateigroessepruefen(hoehe);
    dateigroessepruefen(breite);
    uint8_t ausrichtung = strom.u8();
    // Older files knew no alignment 0; their texts are aligned as 4.
    if (plaladen.plaunterversion < 5 && ausrichtung == 0)
        ausrichtung = 4;
    const uint8_t zeilenanzahl = strom.u8();
    const QString schriftart = strom.kurztext();
    for (int i = 1; i <= zeilenanzahl; ++i) {
        global.textzeilen[i] = strom.kurztext();
        global.textformate[i] = formatlesen();
    }
    if (!plaendmarkepruefen())
        return;
    // A text without lines would be an empty entry nobody can see or pick.
    if (zeilenanzahl == 0)
        return;
    const double zoom = global.zoomfaktor;
    const auto erzeugen = kommentar ? kommentarerzeugen : texterzeugen;
    const int32_t position =
        erzeugen(schriftart, zeilenanzahl, x / zoom, y / zoom, breite, hoehe, drehwinkel, ausrichtung, global.farbe,
                 plaladen.textzweitfarbe, plaladen.textoption, plaladen.schattenrichtung, plaladen.schattenabstand,
                 plaladen.zeilenabstand);
    plastempeln(position);
}

} // namespace

void platextattributelesen()
{
    Planleser &strom = plaladen.strom;
    const uint32_t zweitfarbe = strom.u32();
    const uint8_t textoption = strom.u8();
    const uint8_t schattenrichtung = strom.u8();
    const uint8_t schattenabstand = strom.u8();
    const uint8_t zeilenabstand = strom.u8();
    if (!plaendmarkepruefen())
        return;
    plaladen.textzweitfarbe = zweitfarbe;
    plaladen.textoption = textoption;
    plaladen.schattenrichtung = schattenrichtung;
    plaladen.schattenabstand = schattenabstand;
    plaladen.zeilenabstand = zeilenabstand;
}

void plafliestextlesen()
{
    textrecordlesen(false);
}

void plakommentarlesen()
{
    textrecordlesen(true);
}

void platextlesen()
{
    Planleser &strom = plaladen.strom;
    const double x = strom.f64();
    const double y = strom.f64();
    const float hoehe = strom.f32();
    strom.f32(); // not used
    const float drehwinkel = strom.f32();
    dateipunktpruefen(x, y);
    dateigroessepruefen(hoehe);
    strom.ueberspringen(6); // not used
    const QString zeile = strom.kurztext();
    const QString schriftart = strom.kurztext();
    if (!plaendmarkepruefen())
        return;
    global.textzeilen[1] = zeile;
    global.textformate[1] = QString(zeile.size(), QLatin1Char('0'));
    // The record holds neither alignment nor width: the alignment of older
    // texts (4), and the width the kernel estimates for a line of that many
    // characters (0.6 of the character cell 1.38 x height).
    const float breite = float(zeile.size() * 1.38 * 0.6 * hoehe);
    const double zoom = global.zoomfaktor;
    const int32_t position =
        texterzeugen(schriftart, 1, x / zoom, y / zoom, breite, hoehe, drehwinkel, 4, global.farbe, 0, 0, 0, 0, 0);
    plastempeln(position);
}

void textrecordsschreiben(Planschreiber &strom, int32_t position, double ursprungx, double ursprungy,
                          bool schlussmarke)
{
    const uint8_t typ = speicher.objekttyp[position];
    QString schriftart;
    float hoehe = 0, breite = 0, drehwinkel = 0;
    uint8_t ausrichtung = 0, textoption = 0, schattenrichtung = 0, schattenabstand = 0, zeilenabstand = 0;
    textattributelesen(position, schriftart, hoehe, breite, drehwinkel, ausrichtung, textoption, schattenrichtung,
                       schattenabstand, zeilenabstand);
    double x = 0, y = 0;
    uint8_t zeilenanzahl = 0;
    speichertextlesen(position, x, y, zeilenanzahl);
    uint32_t farbe = 0, zweitfarbe = 0;
    verlauffarbenlesen(position, farbe, zweitfarbe);

    strom.u8('d');
    strom.u32(zweitfarbe);
    strom.u8(textoption);
    strom.u8(schattenrichtung);
    strom.u8(schattenabstand);
    strom.u8(zeilenabstand);
    strom.endmarke();

    strom.u8(typ == 18 ? 'o' : 'D');
    strom.f64(x - ursprungx);
    strom.f64(y - ursprungy);
    strom.f32(hoehe);
    strom.f32(breite);
    strom.f32(drehwinkel);
    strom.u8(ausrichtung);
    // The count is one byte: at most 255 lines are written.
    const int anzahl = std::min<int>(zeilenanzahl, 255);
    strom.u8(uint8_t(anzahl));
    strom.kurztext(schriftart);
    for (int i = 1; i <= anzahl; ++i) {
        strom.kurztext(global.speicherzeilen[i]);
        formatschreiben(strom, global.speicherformate[i]);
    }
    if (schlussmarke)
        strom.endmarke();
}

void platextschreiben(int32_t position)
{
    const uint8_t typ = speicher.objekttyp[position];
    if (typ == 17 || typ == 18)
        textrecordsschreiben(plaspeichern.strom, position, 0.0, 0.0, true);
}
