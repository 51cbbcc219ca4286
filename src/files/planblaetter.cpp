// Sheets ("u"), protection of layers and sub-layers ("U" for the first 64
// layers and sub-layers, "r" for all), layer units ("1"), and two records only
// older files carry: title-block layers ("+") and collapsed layers ("<").
#include <QByteArray>
#include <QString>
#include <QVector>

#include "files/plandatei.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"

namespace {

constexpr int blattmenuemaximum = 64;
constexpr int schutzebenenalt = 64;

struct Blatteintrag
{
    QString name;
    tblattdaten rechteck;
};

QString blattbeschriftung(const QString &name, const tblattdaten &b)
{
    return name + QStringLiteral("     ") + QString::number(b.breite) + QStringLiteral(" * ") +
           QString::number(b.hoehe);
}

// A sheet lies in the drawing's range of points, its size is not negative
// and within the range of sizes.
bool blattimbereich(const tblattdaten &b)
{
    return dateipunktimbereich(b.x, b.y) && b.breite >= 0 && b.hoehe >= 0 && dateigroesseimbereich(b.breite) &&
           dateigroesseimbereich(b.hoehe);
}

// Reads n bytes at once (throws when the record is cut short).
const uint8_t *bytelesen(QByteArray &puffer, int64_t anzahl)
{
    puffer = plaladen.strom.bytes(anzahl);
    return reinterpret_cast<const uint8_t *>(puffer.constData());
}

// The end mark of records whose reader goes on after the three bytes on a wrong mark.
void endmarkeweiterlesen()
{
    if (!plaladen.strom.endmarkelesen())
        plaladen.plalesefehler = 1;
}

} // namespace

void plablaetterlesen()
{
    auto &strom = plaladen.strom;
    // Everything is read before anything changes: a record with more sheets
    // than the table holds, or one cut short, leaves the sheets as they were.
    const int32_t anzahl = strom.i32();
    if (anzahl < 0 || anzahl > blattmaximum) {
        plaladen.plalesefehler = 1;
        strom.positionsetzen(plaladen.resyncposition);
        return;
    }
    QVector<Blatteintrag> blaetter(anzahl);
    bool imbereich = true;
    for (auto &b : blaetter) {
        b.name = strom.kurztext();
        b.rechteck.x = strom.i32();
        b.rechteck.y = strom.i32();
        b.rechteck.breite = strom.i32();
        b.rechteck.hoehe = strom.i32();
        imbereich = imbereich && blattimbereich(b.rechteck);
    }
    const int32_t aktuell = strom.i32();
    // A sheet beyond the drawing's range would make the sheet arithmetic
    // (activation, printing, export) overflow.
    if (aktuell > blattmaximum || !imbereich) {
        plaladen.plalesefehler = 1;
        strom.positionsetzen(plaladen.resyncposition);
        return;
    }

    auto &ui = meldewege();
    global.blattanzahl = anzahl;
    for (int d = 1; d <= anzahl; ++d) {
        const Blatteintrag &b = blaetter[d - 1];
        global.blattnamen[d] = b.name;
        global.blatttabelle[d] = b.rechteck;
        if (d <= blattmenuemaximum) {
            ui.blattmenue->blattmenuemarkieren(d, false);
            ui.blattmenue->blattmenueeintragsetzen(d, blattbeschriftung(b.name, b.rechteck), anzahl > 1);
        }
    }
    global.aktuellesblatt = aktuell < 1 ? 1 : aktuell;
    if (global.aktuellesblatt <= blattmenuemaximum)
        ui.blattmenue->blattmenuemarkieren(global.aktuellesblatt, true);

    if (!plaendmarkepruefen())
        return;
    if (global.blattanzahl > 1)
        ui.blattmenue->blattbefehleaktivieren();
}

void plablaetterschreiben()
{
    auto &s = plaspeichern.strom;
    const int32_t anzahl = global.blattanzahl < 0 ? 0 : (global.blattanzahl > blattmaximum ? blattmaximum : global.blattanzahl);
    s.u8('u');
    s.i32(anzahl);
    for (int d = 1; d <= anzahl; ++d) {
        const tblattdaten &b = global.blatttabelle[d];
        s.kurztext(global.blattnamen[d]);
        s.i32(b.x);
        s.i32(b.y);
        s.i32(b.breite);
        s.i32(b.hoehe);
    }
    s.i32(global.aktuellesblatt);
    s.endmarke();
}

void plaschutzlesen(bool voll)
{
    const int ebenen = voll ? planteilmaximum : schutzebenenalt;
    QByteArray puffer;
    const uint8_t *z = bytelesen(puffer, static_cast<int64_t>(ebenen) * (ebenen + 1));
    const int versatz = plandatei.einfuegemodus ? plandatei.planteilversatz : 0;
    for (int l = 1; l <= ebenen; ++l, z += ebenen + 1) {
        const int ziel = l + versatz;
        if (ziel > ebenen)
            continue; // layers pushed beyond the record's range are dropped
        global.planteilgeschuetzt[ziel] = z[0];
        for (int f = 1; f <= ebenen; ++f)
            global.foliegeschuetzt[folienindex(ziel, f)] = z[f];
    }
    plaendmarkepruefen();
}

void plaschutzschreiben()
{
    auto &s = plaspeichern.strom;
    for (const int ebenen : {schutzebenenalt, planteilmaximum}) {
        s.u8(ebenen == schutzebenenalt ? 'U' : 'r');
        for (int l = 1; l <= ebenen; ++l) {
            s.u8(global.planteilgeschuetzt[l]);
            for (int f = 1; f <= ebenen; ++f)
                s.u8(global.foliegeschuetzt[folienindex(l, f)]);
        }
        s.endmarke();
    }
}

void plaeinheitenlesen()
{
    QByteArray puffer;
    const uint8_t *z = bytelesen(puffer, planteilmaximum);
    // An inserted plan's layers follow the drawing's own: their units go to
    // the shifted numbers, as their protection does, so the drawing's own
    // layers keep their units.
    const int versatz = plandatei.einfuegemodus ? plandatei.planteilversatz : 0;
    for (int l = 1; l + versatz <= planteilmaximum; ++l)
        global.planteileinheit[l + versatz] = z[l - 1];
    endmarkeweiterlesen();
}

void plaeinheitenschreiben()
{
    auto &s = plaspeichern.strom;
    s.u8('1');
    for (int l = 1; l <= planteilmaximum; ++l)
        s.u8(global.planteileinheit[l]);
    s.endmarke();
}

void plaschriftfeldlesen()
{
    QByteArray puffer;
    const uint8_t *z = bytelesen(puffer, planteilmaximum);
    for (int l = 1; l <= planteilmaximum; ++l)
        global.schriftfeldebene[l] = z[l - 1];
    endmarkeweiterlesen();
}

void plazugeklapptlesen()
{
    QByteArray puffer;
    const uint8_t *z = bytelesen(puffer, 255);
    for (int l = 1; l <= 255; ++l)
        global.planteilzugeklappt[l] = z[l - 1];
    plaendmarkeimmerpruefen();
}
