// Plan records of lines ("L", "3", the older "R"), wall lines ("W", "O"),
// arcs ("B" and "b" with its fill block) and the group brackets ("G", "Y").
// Readers take the running attributes of the load and create at most one
// entry once their whole record has been read; writers follow the attribute
// step of their entry and close their record with the end mark.
#include "files/plandatei.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/bearbeitung/gruppierung.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leihgabe.h"

namespace {

// The range test of lines, in drawing units (the same at every zoom): a
// coordinate outside it, or one that is not a number, creates no line.
bool linieimbereich(double x1, double y1, double x2, double y2)
{
    return dateipunktimbereich(x1, y1) && dateipunktimbereich(x2, y2);
}

// The body of "L", "R", "W" and "O": the position of the new line, or 0 when
// none was created.
int32_t linienrecordlesen()
{
    Planleser &s = plaladen.strom;
    plarecordbeginn();
    const double x1 = s.f64();
    const double y1 = s.f64();
    const double x2 = s.f64();
    const double y2 = s.f64();
    if (!plaendmarkepruefen())
        return 0;
    if (!linieimbereich(x1, y1, x2, y2))
        return 0;
    const double zoom = global.zoomfaktor;
    const int32_t position = linieerzeugen(global.farbe, plaladen.objektzweitfarbe, x1 / zoom, y1 / zoom,
                                           x2 / zoom, y2 / zoom, plaladen.objektzweifarbig);
    plastempeln(position);
    return position;
}

void liniemitart(uint8_t typ)
{
    const int32_t position = linienrecordlesen();
    if (position != 0)
        objekttypsetzen(position, typ);
}

// The seven geometry values of "B" and "b".
struct Bogenwerte
{
    double mittex = 0, mittey = 0, radiusx = 0, radiusy = 0;
    float startwinkel = 0, endwinkel = 0, drehwinkel = 0;
};

Bogenwerte bogenwertelesen()
{
    Planleser &s = plaladen.strom;
    Bogenwerte b;
    b.mittex = s.f64();
    b.mittey = s.f64();
    b.radiusx = s.f64();
    b.radiusy = s.f64();
    b.startwinkel = s.f32();
    b.endwinkel = s.f32();
    b.drehwinkel = s.f32();
    dateipunktpruefen(b.mittex, b.mittey);
    dateigroessepruefen(b.radiusx);
    dateigroessepruefen(b.radiusy);
    return b;
}

int32_t bogenerzeugenmit(const Bogenwerte &b, uint8_t mitrand, uint32_t zweitfarbe, uint16_t texturnummer,
                         uint8_t texturparameter, int16_t texturdrehung, const QString &schraffurname,
                         uint8_t transparenz)
{
    const double zoom = global.zoomfaktor;
    const int32_t position = bogendatenerzeugen(
        global.farbe, mitrand, b.mittex / zoom, b.mittey / zoom, b.radiusx / zoom, b.radiusy / zoom,
        b.startwinkel, b.endwinkel, b.drehwinkel, zweitfarbe, texturnummer, texturparameter, texturdrehung,
        schraffurname, plaladen.plaschraffurwinkel, transparenz, plaladen.objektzweifarbig);
    return position;
}

void bogenwerteschreiben(int32_t position)
{
    Planschreiber &s = plaspeichern.strom;
    double mx = 0, my = 0, rx = 0, ry = 0;
    float sw = 0, ew = 0, dw = 0;
    bogenlesen(position, mx, my, rx, ry, sw, ew, dw);
    s.f64(mx);
    s.f64(my);
    s.f64(rx);
    s.f64(ry);
    s.f32(sw);
    s.f32(ew);
    s.f32(dw);
}

} // namespace

// ---------------------------------------------------------------- reading

void plalinielesen()
{
    linienrecordlesen();
}

void plaeinzellinielesen()
{
    liniemitart(1);
}

void plawandkantelesen()
{
    liniemitart(12);
}

void plawandlinielesen()
{
    liniemitart(11);
}

void plalinie3dlesen()
{
    Planleser &s = plaladen.strom;
    plarecordbeginn();
    const double x1 = s.f64();
    const double y1 = s.f64();
    const double z1 = s.f64();
    const double x2 = s.f64();
    const double y2 = s.f64();
    const double z2 = s.f64();
    if (!plaendmarkepruefen())
        return;
    if (!linieimbereich(x1, y1, x2, y2))
        return;
    // The heights stay as read: no origin of heights is added.
    const Leihgabe zursprung(erzeugung.zursprung, 0);
    const double zoom = global.zoomfaktor;
    const int32_t position =
        linie3derzeugen(global.farbe, x1 / zoom, y1 / zoom, z1 / zoom, x2 / zoom, y2 / zoom, z2 / zoom);
    plastempeln(position);
}

void plabogenlesen()
{
    Planleser &s = plaladen.strom;
    plarecordbeginn();
    const Bogenwerte b = bogenwertelesen();
    uint8_t transparenz = 0;
    if (plagerahmt() && plaunterversionueber3oderaltrahmen())
        transparenz = s.u8();
    if (!plaendmarkepruefen())
        return;
    const int32_t position =
        bogenerzeugenmit(b, 0, plaladen.objektzweitfarbe, 0, 0, 0, QString(), transparenz);
    plastempeln(position);
}

void plabogendatenlesen()
{
    plarecordbeginn();
    const Bogenwerte b = bogenwertelesen();
    // The legacy fill encoding changes the line style for this arc only.
    const Leihgabe linienstil(global.linienstil);
    const Plafuellblock block = plafuellblocklesen();
    if (!plaendmarkepruefen())
        return;
    const uint32_t zweitfarbe = plaladen.objektzweifarbig == 0 ? block.zweitfarbe : plaladen.objektzweitfarbe;
    const int32_t position =
        bogenerzeugenmit(b, block.mitrand, zweitfarbe, block.texturnummer, block.texturparameter,
                         int16_t(plaladen.platexturwinkel), block.schraffurname, block.transparenz);
    // Through the setter, so that the drawing's list of hatch names learns the name.
    if (position != 0 && !block.schraffurname.isEmpty())
        schraffurnamesetzen(position, block.schraffurname);
    plastempeln(position);
}

void plagruppenanfanglesen()
{
    Planleser &s = plaladen.strom;
    plarecordbeginn();
    // A start that creates nothing is no open group for the loop either, so
    // that its end cannot close a group that does not exist.
    auto verworfen = [] {
        if (plaladen.offenegruppen > 0)
            --plaladen.offenegruppen;
    };
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    QString name;
    try {
        xmin = s.f64();
        ymin = s.f64();
        xmax = s.f64();
        ymax = s.f64();
        dateipunktpruefen(xmin, ymin);
        dateipunktpruefen(xmax, ymax);
        name = s.kurztext();
    } catch (...) {
        verworfen();
        throw;
    }
    if (!plaendmarkepruefen()) {
        verworfen();
        return;
    }
    global.auswahlxmin = xmin;
    global.auswahlymin = ymin;
    global.auswahlxmax = xmax;
    global.auswahlymax = ymax;
    const Leihgabe neuergruppenname(global.neuergruppenname, name);
    const int32_t position = gruppenanfangerzeugen();
    if (position == 0) {
        verworfen();
        return;
    }
    plastempeln(position);
    ++plaladen.plagruppenbilanz;
}

// The box of the group that a new group end closes, from its live members,
// exactly as the selection evaluation would measure them if only they were
// selected. Only the members are visited, so reading a drawing of many
// groups stays linear instead of evaluating the whole drawing per group.
static void plagruppenrahmenberechnen(int32_t gruppenende)
{
    const Auswahlboxleihe leihe;
    global.kurvennurberechnen = 1;
    // The selection evaluation's empty box.
    global.auswahlxmin = global.auswahlymin = 1e9;
    global.auswahlxmax = global.auswahlymax = -1e9;
    int32_t tiefe = 1;
    int32_t g = gruppenende - 1;
    for (; g >= 1; --g) {
        if (!eintraglebt(g))
            continue;
        const uint8_t typ = speicher.objekttyp[g];
        if (typ == 8) {
            if (--tiefe == 0)
                break;
        } else if (typ == 9) {
            ++tiefe;
        } else {
            ausdehnungspunkte(g, typ, regelausgewaehlt);
        }
    }
    if (g >= 1 && speicher.objekttyp[g] == 8) {
        if (tgruppendaten *gruppe = recordlesen<tgruppendaten>(g)) {
            gruppe->xmin = global.auswahlxmin;
            gruppe->ymin = global.auswahlymin;
            gruppe->xmax = global.auswahlxmax;
            gruppe->ymax = global.auswahlymax;
        }
    }
}

void plagruppenendelesen()
{
    // Only a group whose start was created can be closed.
    if (plaladen.plagruppenbilanz <= 0)
        return;
    plarecordbeginn();
    if (!plaendmarkepruefen()) {
        plaladen.offenegruppen = 0;
        return;
    }
    const int32_t position = gruppenendeerzeugen();
    if (position == 0)
        return;
    plastempeln(position);
    --plaladen.plagruppenbilanz;
    plagruppenrahmenberechnen(position);
}

// ---------------------------------------------------------------- writing

void plalinieschreiben(int32_t position)
{
    Planschreiber &s = plaspeichern.strom;
    double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
    linienpunkte3dlesen(position, x1, y1, z1, x2, y2, z2);
    const uint8_t anfang = global.pfeilanfang;
    const uint8_t ende = global.pfeilende;
    if (anfang != plaspeichern.linienpfeilanfang || ende != plaspeichern.linienpfeilende) {
        s.u8('q');
        s.u8(anfang);
        s.u8(ende);
        s.endmarke();
        plaspeichern.linienpfeilanfang = anfang;
        plaspeichern.linienpfeilende = ende;
    }
    if (z1 == 0.0 && z2 == 0.0) {
        s.u8('L');
        s.f64(x1);
        s.f64(y1);
        s.f64(x2);
        s.f64(y2);
    } else {
        s.u8('3');
        s.f64(x1);
        s.f64(y1);
        s.f64(z1);
        s.f64(x2);
        s.f64(y2);
        s.f64(z2);
    }
    s.endmarke();
}

void plawandlinieschreiben(int32_t position)
{
    Planschreiber &s = plaspeichern.strom;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    linienpunktelesen(position, x1, y1, x2, y2);
    s.u8(objekttyplesen(position) == 12 ? 'W' : 'O');
    s.f64(x1);
    s.f64(y1);
    s.f64(x2);
    s.f64(y2);
    s.endmarke();
}

void plabogenschreiben(int32_t position)
{
    plafigurschreiben(position, 'B', 'b', [position] { bogenwerteschreiben(position); });
    plaspeichern.strom.endmarke();
}

void plagruppenanfangschreiben(int32_t position)
{
    plasymbolinfoschreiben(position);
    Planschreiber &s = plaspeichern.strom;
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    gruppendatenlesen(position, xmin, ymin, xmax, ymax);
    QString name;
    gruppennamelesen(position, name);
    s.u8('G');
    s.f64(xmin);
    s.f64(ymin);
    s.f64(xmax);
    s.f64(ymax);
    s.kurztext(name);
    s.endmarke();
}

void plagruppenendeschreiben(int32_t /*position*/)
{
    Planschreiber &s = plaspeichern.strom;
    s.u8('Y');
    s.endmarke();
}
