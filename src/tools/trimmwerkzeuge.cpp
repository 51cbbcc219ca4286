// The trim, fillet and chamfer tools' step protocol: the first click picks
// an object (or collects lines for the multi-trim), the second click picks
// the second object and hands both to the kernel routine, which changes the
// records and takes the undo step; the tool erases the changed objects
// first (drawn white) and draws them again afterwards. The moves track the
// snapped crosshair.
#include "tools/trimmwerkzeuge.h"

#include <cmath>

#include "input/werkzeugablauf.h"
#include "input/fangen.h"
#include "input/gummiband.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/objektsuche.h"
#include "kernel/konstruktion/abrunden.h"
#include "kernel/konstruktion/trimmen.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/leihgabe.h"
#include "platform/meldung.h"
#include "platform/runden.h"
#include "platform/zustandsanmeldung.h"
#include "render/bildaufbau.h"
#include "tools/zeichenfiguren.h"

TTrimmwerkzeuge trimmwerkzeuge;
static const Zustandsanmeldung trimmwerkzeugeanmeldung(trimmwerkzeuge);

namespace {

void nurkreuz(Band &, Punkt) {}

double zeichnungx(double pixel) { return pixel * global.zoomfaktor + speicher.ursprungx; }
double zeichnungy(double pixel) { return pixel * global.zoomfaktor + speicher.ursprungy; }
int32_t pixelx(double x) { return int32_t(runden((x - speicher.ursprungx) / global.zoomfaktor)); }
int32_t pixely(double y) { return int32_t(runden((y - speicher.ursprungy) / global.zoomfaktor)); }

void zeichnen(int32_t position)
{
    if (position >= 1 && position <= speicher.objektanzahl)
        meldewege().zeichnung->objektzeichnen(position);
}

// Draws the entry white on the white canvas, which takes it off the screen
// before the kernel changes it.
void weisszeichnen(int32_t position)
{
    if (position < 1 || position > speicher.objektanzahl)
        return;
    const Leihgabe weiss(bildaufbau.blinkphase, uint8_t(1));
    meldewege().zeichnung->objektzeichnen(position);
}

uint16_t &trimmlistenanzahl() { return trimmen.werkzeugauswahlanzahl; }

// The highlight's copy of the collected entry numbers (1-based).
void trimmlinienabgleichen()
{
    const uint16_t n = trimmlistenanzahl();
    trimmen.trimmlinien.assign(size_t(n) + 1, 0.0);
    for (uint16_t i = 0; i < n; ++i)
        trimmen.trimmlinien[size_t(i) + 1] = trimmwerkzeuge.trimmliste[i].eintrag;
    // The highlight runs while an entry is picked: the last collected line.
    global.gewaehltesobjekt = n > 0 ? int32_t(runden(trimmwerkzeuge.trimmliste[n - 1].eintrag)) : 0;
}

// A line picked for "Mehrere Linien trimmen": a second pick of a collected
// line drops it, a new one is appended while the list has room.
void trimmlisteumschalten(int32_t linie)
{
    TTrimmwerkzeuge &w = trimmwerkzeuge;
    uint16_t &n = trimmlistenanzahl();
    for (int i = int(n) - 1; i >= 0; --i)
        if (int32_t(runden(w.trimmliste[i].eintrag)) == linie) {
            for (int j = i; j + 1 < int(n); ++j)
                w.trimmliste[j] = w.trimmliste[j + 1];
            --n;
            // The dropped line blinks no more: drawn normally once.
            zeichnen(linie);
            return;
        }
    if (n >= trimmlistenmaximum) {
        meldungzeigen(QStringLiteral("Es können höchstens %1 Linien auf einmal getrimmt werden.")
                          .arg(trimmlistenmaximum),
                      Meldungsart::Warnung, KnopfOk);
        return;
    }
    w.trimmliste[n] = {double(linie), global.klickpunkt1x, global.klickpunkt1y, global.zoomfaktor};
    ++n;
    if (w.beschrieben < n)
        w.beschrieben = n;
}

// Trims every collected line at the cutting line under the second pick
// point, all in one undo step.
void mehrfachtrimmen()
{
    TTrimmwerkzeuge &w = trimmwerkzeuge;
    const uint16_t n = trimmlistenanzahl();
    // The entries are picked again at their pick points below: the snapshot
    // moves them in the drawing order.
    for (uint16_t i = 0; i < n; ++i) {
        const int32_t p = int32_t(runden(w.trimmliste[i].eintrag));
        if (p >= 1 && p <= speicher.objektanzahl)
            auswahlsetzen(p, 1);
    }
    undokopieanlegen();
    auswahlleeren();
    int32_t schnittlinie = 0;
    liniesuchen(pixelx(global.klickpunkt2x), pixely(global.klickpunkt2y), 1, schnittlinie);
    // The picks of the collected lines below must not change the polygon
    // edge the cutting line may be.
    const uint16_t segment = global.segmentnummer;
    for (uint16_t i = 0; i < n; ++i) {
        const Trimmeintrag &t = w.trimmliste[i];
        // Picked at the zoom of its click: a line found then is found now,
        // however far the view has been zoomed since.
        int32_t linie = 0;
        liniesuchenbeizoom(pixelx(t.x), pixely(t.y), 0, t.zoom, linie);
        zeichnen(linie);
        if (linie == 0 || schnittlinie == 0 || linie == schnittlinie)
            continue;
        weisszeichnen(linie);
        if (trimmen.beidetrimmen == 1)
            weisszeichnen(schnittlinie);
        global.gewaehltesobjekt = linie;
        global.zweitesobjekt = schnittlinie;
        global.klickpunkt1x = t.x;
        global.klickpunkt1y = t.y;
        global.segmentnummer = segment;
        linientrimmen();
        zeichnen(linie);
        if (trimmen.beidetrimmen == 1)
            zeichnen(schnittlinie);
    }
    trimmlistenanzahl() = 0;
    trimmlinienabgleichen();
    global.zweitesobjekt = 0;
}

// The second pick of the two-line tools: a line other than the first.
int32_t zweitelinie(int32_t x, int32_t y, uint8_t erweitert)
{
    int32_t linie = 0;
    liniesuchen(x, y, erweitert, linie);
    global.zweitesobjekt = linie;
    return linie != 0 && linie != global.gewaehltesobjekt ? linie : 0;
}

// Fillet (102) and chamfer (103): the new object lands right behind the
// first line, at the end of the drawing order when drawn once more.
void eckeschliessen(int32_t x, int32_t y, uint8_t modus, void (*kernroutine)())
{
    const int32_t erste = global.gewaehltesobjekt;
    zeichnen(erste);
    const int32_t zweite = zweitelinie(x, y, modus < 2 ? 1 : 0);
    if (zweite == 0)
        return;
    if (modus > 0)
        weisszeichnen(erste);
    if (modus == 2)
        weisszeichnen(zweite);
    kernroutine();
    zeichnen(global.gewaehltesobjekt);
    zeichnen(global.zweitesobjekt);
}

} // namespace

// --- Clicks -----------------------------------------------------------------------

bool ersterklickbeginnen(void (*vorschauloeschen)())
{
    if (global.abbruchlaeuft != 0)
        return false;
    if (Werkzeugablauf::bandgezeigt())
        vorschauloeschen();
    global.gewaehltesobjekt = 0;
    global.zweitesobjekt = 0;
    global.zweiterpunkt = 1;
    global.ersterpunkt = 0;
    global.gummibandx = -1.0;
    global.gummibandy = -1.0;
    Werkzeugablauf::bandstiftsetzen(false);
    return true;
}

void trimmpunkt1setzen(int32_t x, int32_t y)
{
    if (!ersterklickbeginnen(trimmvorschau1zeichnen))
        return;
    // The picks may activate the layer of what they find; the user's layer
    // comes back.
    const Leihgabe planteil(global.aktiverplanteil);
    const Leihgabe folie(global.aktivefolie);
    const uint16_t f = global.funktion;
    global.klickpunkt1x = zeichnungx(global.punkt1x);
    global.klickpunkt1y = zeichnungy(global.punkt1y);
    Zeichnungsanzeige &z = *meldewege().zeichnung;
    if (f == 101 || f == 102 || f == 103 || f == 104 || f == 137) {
        const bool erweitert = (f == 102 && abrunden.abrundtrimmmodus == 0) ||
                               (f == 103 && abrunden.fasentrimmmodus == 0);
        int32_t linie = 0;
        liniesuchen(x, y, erweitert ? 1 : 0, linie);
        global.gewaehltesobjekt = linie;
        // The second pick may hit a polygon edge too: keep this one's edge.
        abrunden.erstessegment = global.segmentnummer;
        if (f == 101 && trimmen.mehrfachtrimmen == 1) {
            if (linie != 0)
                trimmlisteumschalten(linie);
            trimmlinienabgleichen();
            if (trimmlistenanzahl() > 0) {
                global.blinkenbeenden = 0;
                z.hervorhebungstarten();
            }
            Werkzeugablauf::ersterschritt();
        } else if (linie != 0) {
            global.blinkenbeenden = 0;
            z.hervorhebungstarten();
        } else {
            Werkzeugablauf::ersterschritt();
        }
    } else if (f == 105 || f == 106) {
        int32_t bogen = 0;
        bogensuchen(x, y, 0, bogen);
        global.gewaehltesobjekt = bogen;
        if (bogen != 0) {
            global.blinkenbeenden = 0;
            z.hervorhebungstarten();
        } else {
            Werkzeugablauf::ersterschritt();
        }
    } else {
        Werkzeugablauf::ersterschritt();
    }
    if (global.zweiterpunkt == 1)
        z.cursorclip(true);
}

void trimmpunkt2setzen(int32_t x, int32_t y)
{
    if (global.abbruchlaeuft != 0)
        return;
    Werkzeugablauf::ersterschritt();
    Werkzeugablauf::kopierstiftsetzen();
    const Leihgabe planteil(global.aktiverplanteil);
    const Leihgabe folie(global.aktivefolie);
    global.klickpunkt2x = zeichnungx(x);
    global.klickpunkt2y = zeichnungy(y);
    global.blinkenbeenden = 1;
    const int32_t erste = global.gewaehltesobjekt;
    switch (global.funktion) {
    case 101:
        if (trimmen.mehrfachtrimmen == 1) {
            if (trimmlistenanzahl() > 0)
                mehrfachtrimmen();
            break;
        }
        zeichnen(erste);
        if (const int32_t zweite = zweitelinie(x, y, trimmen.beidetrimmen == 1 ? 0 : 1); zweite != 0) {
            weisszeichnen(erste);
            if (trimmen.beidetrimmen == 1)
                weisszeichnen(zweite);
            linientrimmen();
            zeichnen(global.gewaehltesobjekt);
            if (trimmen.beidetrimmen == 1)
                zeichnen(global.zweitesobjekt);
        }
        break;
    case 102: eckeschliessen(x, y, abrunden.abrundtrimmmodus, linienabrunden); break;
    case 103: eckeschliessen(x, y, abrunden.fasentrimmmodus, linienbefasen); break;
    case 104:
    case 137: {
        int32_t anderes = 0;
        if (global.funktion == 104)
            bogensuchen(x, y, 1, anderes);
        else
            kurvesuchen(x, y, 1, anderes);
        global.zweitesobjekt = anderes;
        if (erste != 0 && anderes != 0) {
            weisszeichnen(erste);
            if (global.funktion == 104)
                linieankreistrimmen();
            else
                linieankurvetrimmen();
            zeichnen(global.gewaehltesobjekt);
        }
        break;
    }
    case 105: {
        int32_t zweiter = 0;
        bogensuchen(x, y, 0, zweiter);
        global.zweitesobjekt = zweiter;
        if (zweiter != 0 && zweiter != erste) {
            weisszeichnen(erste);
            weisszeichnen(zweiter);
            kreisetrimmen();
            zeichnen(global.gewaehltesobjekt);
            zeichnen(global.zweitesobjekt);
        }
        break;
    }
    case 106: {
        int32_t linie = 0;
        liniesuchen(x, y, 1, linie);
        global.zweitesobjekt = linie;
        if (linie != 0 && linie != erste) {
            weisszeichnen(erste);
            kreisanlinietrimmen();
            // The highlight's last tick draws the arc again in any case.
            zeichnen(global.gewaehltesobjekt);
        }
        break;
    }
    default: break;
    }
    global.gummibandx = -1.0;
    global.gummibandy = -1.0;
    Werkzeugablauf::bandstiftsetzen(false);
    if (global.ersterpunkt == 1)
        meldewege().zeichnung->cursorclip(false);
    global.blinkenbeenden = 1;
}

// --- Moves ------------------------------------------------------------------------

void trimmschritt1bewegen(int32_t x, int32_t y)
{
    if (global.mausstopp == 1)
        return;
    Werkzeugablauf::bandstiftsetzen(false);
    fadenkreuzverfolgen(x, y, trimmvorschau1zeichnen);
}

void trimmschritt2bewegen(int32_t x, int32_t y)
{
    if (global.mausstopp == 1)
        return;
    if (global.tastatureingabe != 1)
        fangpunktsuchen(x, y, global.punkt2x, global.punkt2y);
    global.klickpunkt2x = zeichnungx(global.punkt2x);
    global.klickpunkt2y = zeichnungy(global.punkt2y);
    bandverfolgen(nurkreuz, trimmvorschau2zeichnen, {global.punkt2x, global.punkt2y});
}

void trimmvorschau1zeichnen()
{
    bandwiederholen(nurkreuz);
}

void trimmvorschau2zeichnen()
{
    bandwiederholen(nurkreuz);
}

// --- Finish and clear --------------------------------------------------------------

void trimmbeenden()
{
    Werkzeugablauf::bandstiftsetzen(false);
    trimmvorschauloeschen();
    if (global.funktion == 101 && trimmen.mehrfachtrimmen == 1 && trimmlistenanzahl() > 0) {
        // The collected lines wait for the cutting line.
        global.ersterpunkt = 0;
        global.zweiterpunkt = 1;
        global.blinkenbeenden = 0;
    } else {
        Werkzeugablauf::ersterschritt();
        meldewege().zeichnung->cursorclip(false);
        global.blinkenbeenden = 1;
    }
    trimmlistenanzahl() = 0;
    trimmlinienabgleichen();
}

void trimmvorschauloeschen()
{
    schrittbandloeschen({trimmvorschau1zeichnen, trimmvorschau2zeichnen});
}

bool trimmwerkzeug(uint16_t funktion)
{
    return (funktion >= 101 && funktion <= 106) || funktion == 137;
}
