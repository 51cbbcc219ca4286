// Dimension records of the plan file: the main records "M" and "e" and the
// small setting records in front of them. Readers put every value into the
// current dimension settings (massvorgaben) and let the dimension creator copy
// them into the new record; the writer takes the values from the record.
#include "files/plandatei.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leihgabe.h"

namespace {

bool hoehenkote(uint8_t typ)
{
    return typ == 12 || typ == 13;
}

// The record of a dimension entry, or nullptr.
const tmessdaten *massrecord(int32_t position)
{
    if (position <= 0 || position > speicher.objektanzahl || speicher.objekttyp[position] != 7)
        return nullptr;
    return recordansehen<tmessdaten>(position);
}

// The payload of "M" and "e", read completely before anything is applied.
struct Massrecord
{
    double x[5]{}, y[5]{};
    uint8_t typ = 0;
    double textx = 0, texty = 0;
    QString wert;
    uint8_t begrenzungsart = 0;
    uint8_t textlage = 0;
    QString schriftart;
    float texthoehe = 0;
    uint8_t nachkommastellen = 0;
    float begrenzungsgroesse = 0;
    uint8_t begrenzungsstift = 0;
    float masslinienueberstand = 0;
    float hilfslinienueberstand = 0;
    float hilfslinienlaenge = 0;
    // "e" only.
    QString toleranzoben, toleranzunten;
    float toleranzhoehe = 0;
    uint8_t schalter[10]{};
    uint8_t keinenullen = 0, masslinieausblenden = 0, darstellung = 0;
};

void massgrundlesen(Massrecord &r)
{
    Planleser &s = plaladen.strom;
    for (int i = 1; i <= 4; ++i) {
        r.x[i] = s.f64();
        r.y[i] = s.f64();
    }
    r.typ = s.u8();
    r.textx = s.f64();
    r.texty = s.f64();
    r.wert = s.kurztext();
    r.begrenzungsart = s.u8();
    r.textlage = s.u8();
    r.schriftart = s.kurztext();
    r.texthoehe = s.f32();
    r.nachkommastellen = s.u8();
    r.begrenzungsgroesse = s.f32();
    r.begrenzungsstift = s.u8();
    r.masslinienueberstand = s.f32();
    r.hilfslinienueberstand = s.f32();
    r.hilfslinienlaenge = s.f32();
    for (int i = 1; i <= 4; ++i)
        dateipunktpruefen(r.x[i], r.y[i]);
    dateipunktpruefen(r.textx, r.texty);
    for (const float groesse : {r.texthoehe, r.begrenzungsgroesse, r.masslinienueberstand, r.hilfslinienueberstand,
                                r.hilfslinienlaenge})
        dateigroessepruefen(groesse);
}

void massgrundsetzen(const Massrecord &r)
{
    TMassvorgaben &v = massvorgaben;
    v.masslinienende = r.begrenzungsart;
    v.masstextlage = r.textlage;
    v.massschriftart = r.schriftart.isEmpty() ? QStringLiteral("Arial") : r.schriftart;
    v.bemassungtexthoehe = r.texthoehe;
    v.massnachkommastellen = r.nachkommastellen;
    v.begrenzungsgroesse = r.begrenzungsgroesse;
    v.begrenzungsstift = int8_t(r.begrenzungsstift);
    v.masslinienueberstand = r.masslinienueberstand;
    v.hilfslinienueberstand = r.hilfslinienueberstand;
    v.hilfslinienlaenge = r.hilfslinienlaenge;
}

// Creates the dimension of a read record with the running colour and the
// current settings, then gives it the loader's texts and background.
void massanlegen(const Massrecord &r, bool erweitert)
{
    const double zoom = global.zoomfaktor;
    TBemassung &b = bemassung;
    const int32_t vorher = speicher.objektanzahl;
    {
        const Leihgabe wert(b.masszahltext, r.wert);
        // Type 2 keeps its display value 1 only when the creator is told so.
        const Leihgabe festwert(b.massfestwert, uint8_t(erweitert && r.typ == 2 && r.darstellung == 1));
        // The multiple-dimension tool would lengthen the extension lines.
        const Leihgabe funktion(global.funktion, uint16_t(0));
        bemassungerzeugen(r.typ, global.farbe, r.x[1] / zoom, r.y[1] / zoom, r.x[2] / zoom, r.y[2] / zoom,
                          r.x[3] / zoom, r.y[3] / zoom, r.x[4] / zoom, r.y[4] / zoom, r.textx / zoom,
                          r.texty / zoom);
    }
    const int32_t position = speicher.objektanzahl > vorher ? speicher.objektanzahl : 0;

    if (position > 0) {
        masszusatzsetzen(position, plaladen.massvortext, plaladen.masshintertext, 1, 1);
        masshintergrundsetzen(position, massvorgaben.masshintergrundfarbe);
        if (erweitert && hoehenkote(r.typ))
            kotenbezugsetzen(position, plaladen.kotenbezugstand);
        plastempeln(position);
    }
    plaladen.massvortext.clear();
    plaladen.masshintertext.clear();
}

} // namespace

void plamasslesen()
{
    Massrecord r;
    massgrundlesen(r);
    if (!plaendmarkepruefen())
        return;
    massgrundsetzen(r);
    massanlegen(r, false);
}

void plamassdatenlesen()
{
    Planleser &s = plaladen.strom;
    Massrecord r;
    massgrundlesen(r);
    r.toleranzoben = s.kurztext();
    r.toleranzunten = s.kurztext();
    r.toleranzhoehe = s.f32();
    for (uint8_t &schalter : r.schalter)
        schalter = s.u8();
    if (plaladen.plaunterversion > 7) {
        r.keinenullen = s.u8();
        r.masslinieausblenden = s.u8();
        r.darstellung = s.u8();
    }
    if (!plaendmarkepruefen())
        return;

    massgrundsetzen(r);
    TMassvorgaben &v = massvorgaben;
    v.toleranzoben = r.toleranzoben;
    v.toleranzunten = r.toleranzunten;
    v.bemassungtoleranzhoehe = r.toleranzhoehe;
    v.massbegrenzunggefuellt = r.schalter[0];
    v.massradiuszeichen = r.schalter[1];
    v.massdurchmesserzeichen = r.schalter[2];
    v.massdurchmessersymbol = r.schalter[3];
    v.masseinheitanzeigen = r.schalter[4];
    v.massgradzeichen = r.schalter[5];
    v.massplusminuszeichen = r.schalter[6];
    v.masstoleranznichthoch = r.schalter[7];
    v.masstildezeichen = r.schalter[8];
    v.massdezimalenglisch = r.schalter[9];
    v.masskeinenullen = r.keinenullen;
    v.masslinieausblenden = r.masslinieausblenden;
    v.masskotendarstellung = r.darstellung;
    massanlegen(r, true);
}

void plamasshintergrundlesen()
{
    const uint32_t farbe = plaladen.strom.u32();
    if (!plaendmarkepruefen())
        return;
    massvorgaben.masshintergrundfarbe = farbe;
}

void plakotendatenlesen()
{
    Planleser &s = plaladen.strom;
    const double bezug = s.f64();
    dateigroessepruefen(bezug);
    const uint8_t stil = s.u8();
    massvorgaben.bezugsgroesse = bezug;
    massvorgaben.masstextstil = stil;
    // Older records end after the style bits: a symbol size outside its range
    // is no part of this record and is read again as what follows.
    const int64_t gemerkt = s.position();
    double groesse = 4.0;
    bool gelesen = false;
    if (s.rest() >= 8) {
        groesse = s.f64();
        gelesen = true;
    }
    if (gelesen && groesse >= 0.01 && groesse <= 100.0) {
        massvorgaben.kotengroesse = groesse;
        return;
    }
    massvorgaben.kotengroesse = 4.0;
    // A full record of a framed file whose size lies outside the range (the
    // writer stores 0.0 for dimensions other than height marks) is followed by
    // its end mark: then the eight bytes were the size and are not read again.
    if (gelesen && plagerahmt() && s.rest() >= 3) {
        const int64_t nachgroesse = s.position();
        if (s.endmarkelesen()) {
            s.positionsetzen(nachgroesse);
            return;
        }
    }
    s.positionsetzen(gemerkt);
}

void plamasszusatzlesen()
{
    Planleser &s = plaladen.strom;
    QString vortext = s.kurztext();
    QString nachtext = s.kurztext();
    plaladen.massvortext = vortext;
    plaladen.masshintertext = nachtext;
}

void plamasszeichenlesen()
{
    const uint8_t wert = plaladen.strom.u8();
    if (!plaendmarkepruefen())
        return;
    massvorgaben.massmzeichen = wert;
}

void plamassstiftelesen()
{
    Planleser &s = plaladen.strom;
    const uint8_t massstift = s.u8();
    const uint8_t hilfsstift = s.u8();
    if (!plaendmarkepruefen())
        return;
    massvorgaben.masslinienstift = int8_t(massstift);
    massvorgaben.hilfslinienstift = int8_t(hilfsstift);
}

void plamasslinienstillesen()
{
    massvorgaben.masslinienstil = int8_t(plaladen.strom.u8());
}

void plakotenbezuglesen()
{
    plaladen.kotenbezugstand = plaladen.strom.u8();
}

void plaplatzmangellesen()
{
    massvorgaben.platzmangelrechts = plaladen.strom.u8();
}

void plamassangabenschreiben(Planschreiber &s, const tmessdaten &m)
{
    s.kurztext(m.masszahl);
    s.u8(m.begrenzungsart);
    s.u8(m.textlage);
    s.kurztext(m.schriftart);
    s.f32(m.texthoehe);
    s.u8(m.nachkommastellen);
    s.f32(m.begrenzungsgroesse);
    s.u8(m.begrenzungsstift);
    s.f32(m.masslinienueberstand);
    s.f32(m.hilfslinienueberstand);
    s.f32(m.hilfslinienlaenge);
}

void plamassschreiben(int32_t position)
{
    const tmessdaten *gefunden = massrecord(position);
    if (!gefunden)
        return;
    const tmessdaten &m = *gefunden;
    Planschreiber &s = plaspeichern.strom;
    TPlanspeichern &p = plaspeichern;

    s.u8('#');
    s.u32(m.hintergrundfarbe);
    s.endmarke();

    if (hoehenkote(m.masstyp)) {
        s.u8('8');
        s.u8(m.kotenbezug);
        s.endmarke();
    }
    // Height marks get "7" too when their style differs: without it a
    // height mark would take the style of the dimension before it.
    if (m.linienstil != p.masslinienstil) {
        s.u8('7');
        s.u8(m.linienstil);
        s.endmarke();
        p.masslinienstil = m.linienstil;
    }

    if (m.bezugsgroesse != p.bezugsgroesse || m.textstil != p.masstextstil || m.kotengroesse != p.kotengroesse) {
        s.u8('6');
        s.f64(m.bezugsgroesse);
        s.u8(m.textstil);
        s.f64(m.kotengroesse);
        s.endmarke();
        p.bezugsgroesse = m.bezugsgroesse;
        p.masstextstil = m.textstil;
        p.kotengroesse = m.kotengroesse;
    }

    if (!m.vortext.isEmpty() || !m.nachtext.isEmpty()) {
        s.u8(0xFC); // "ü"
        s.kurztext(m.vortext);
        s.kurztext(m.nachtext);
        s.endmarke();
    }

    s.u8(0xE4); // "ä"
    s.u8(m.zeichenm);
    s.endmarke();
    s.u8(0xC4); // "Ä"
    s.u8(m.platzmangelrechts);
    s.endmarke();
    s.u8('l');
    s.u8(m.masslinienstift);
    s.u8(m.hilfslinienstift);
    s.endmarke();

    s.u8('e');
    s.f64(m.x1);
    s.f64(m.y1);
    s.f64(m.x2);
    s.f64(m.y2);
    s.f64(m.x3);
    s.f64(m.y3);
    s.f64(m.x4);
    s.f64(m.y4);
    s.u8(m.masstyp);
    s.f64(m.textx);
    s.f64(m.texty);
    plamassangabenschreiben(s, m);
    s.kurztext(m.toleranzoben);
    s.kurztext(m.toleranzunten);
    s.f32(m.toleranzhoehe);
    s.u8(m.begrenzunggefuellt);
    s.u8(m.zeichenr);
    s.u8(m.zeichend);
    s.u8(m.zeichendurchmesser);
    s.u8(m.einheitanzeigen);
    s.u8(m.gradzeichen);
    s.u8(m.zeichenplusminus);
    s.u8(m.toleranznichthochstellen);
    s.u8(m.zeichentilde);
    s.u8(m.dezimalenglisch);
    s.u8(m.keinenullen);
    s.u8(m.masslinieausblenden);
    s.u8(m.darstellungsart);
    s.endmarke();
}
