/*
 * Supplies the closing steps of a drawing import, all working directly on the shared speicher and
 * global. A reader sets up an Importrueckbau before creating entries, then finishes entries by
 * their position. If the read ends without behalten, the destructor removes what was added, so
 * early returns need no cleanup of their own.
 */
#include "exchange/lesehilfen.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <limits>

#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/bearbeitung/gruppierung.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/entfernen.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/blaetter.h"
#include "platform/leinwandbild.h"
#include "platform/runden.h"
#include "render/textmaler.h"

void eintragabschliessen(int32_t position, bool geschlossen, bool waehlen)
{
    if (position <= 0)
        return;
    if (geschlossen) {
        randsetzen(position, 0);
        zweitfarbesetzen(position, 0);
        schraffurnamesetzen(position, QString());
        texturwertesetzen(position, 0, 0, 0);
        transparenzsetzen(position, 0);
    }
    erstellschrittsetzen(position, speicher.undoschritt);
    tauschschrittsetzen(position, 0);
    if (waehlen) {
        auswahlsetzen(position, 1);
        speicher.auswahlvorhanden = 1;
    }
}

void textbreitemessen(int32_t position, double hoehe)
{
    // Nothing is drawn, so one pixel is enough; canvas and image are kept between calls to avoid
    // building them for each text.
    static QImage bild(1, 1, QImage::Format_RGB32);
    static Leinwandbild leinwand(&bild);
    double x = 0, y = 0;
    uint8_t zeilen = 0;
    QString schrift;
    float h = 0, b = 0, w = 0;
    uint8_t a = 0, o = 0, sr = 0, sa = 0, za = 0;
    // Font, angle and lines come from the stored entry, so they must be set before this call. A
    // height of 2.5 measures at 345 pixels, and a widest line of 1234 gives a width of 12.
    textattributelesen(position, schrift, h, b, w, a, o, sr, sa, za);
    textzeilenlesen(position, x, y, zeilen);
    // Height and angle come from the file: the pixel height is held within
    // the integer range and the angle within one turn before it becomes
    // tenths of a degree (not a number gives 0 for either).
    const int32_t pixelhoehe =
        int32_t(std::clamp<int64_t>(runden(1.38 * hoehe * 100), 0, std::numeric_limits<int32_t>::max()));
    const int32_t neigung = int32_t(runden(std::fmod(double(w), 360.0))) * 10;
    int32_t breitest = 0;
    for (int32_t n = 1; n <= zeilen; ++n)
        breitest = std::max(breitest, textbreiteermitteln(leinwand, n, schrift, pixelhoehe, neigung));
    textbreitesetzen(position, float(runden(breitest / 100.0)));
}

void gruppeschliessen(bool waehlen)
{
    const int32_t pos = gruppenendeerzeugen();
    if (pos <= 0)
        return;
    eintragabschliessen(pos, false, waehlen);
    // The flag is up just while the group's box is computed and must be lowered again for later
    // callers.
    global.importgruppenende = 1;
    gruppenrahmenberechnen(pos);
    global.importgruppenende = 0;
}

void fremdblatteinrichten(int breite, int hoehe)
{
    global.blattbreite = std::max(breite, 1);
    global.blatthoehe = std::max(hoehe, 1);
    global.blattx = blattmittex(global.blattbreite);
    global.blatty = blattmittey(global.blatthoehe);
    // Takes no arguments, so size and position must be in global first.
    setblatt();
    global.nullpunktx = global.rasterursprungx = global.blattx + 20;
    // y grows downwards: a sheet 297 high at y = 0 has its origin at 277.
    global.nullpunkty = global.rasterursprungy = global.blatty + global.blatthoehe - 20;
    speicher.ursprungx = 0;
    speicher.ursprungy = 0;
}

Importrueckbau::Importrueckbau() : anfang_(speicher.objektanzahl) {}

void Importrueckbau::zurueck()
{
    // Cleared first, so the destructor does not remove entries a second time.
    aktiv_ = false;
    if (speicher.objektanzahl <= anfang_)
        return;
    // Entries selected earlier must be unmarked, or auswahlentfernen would take them along.
    auswahlleeren();
    // Positions count from 1: with 120 entries before and 123 now, 121 to 123 are marked.
    for (int32_t p = anfang_ + 1; p <= speicher.objektanzahl; ++p)
        speicher.objektmarkiert[p] = 1;
    speicher.auswahlvorhanden = 1;
    auswahlentfernen();
}

Importrueckbau::~Importrueckbau()
{
    if (aktiv_)
        zurueck();
}
