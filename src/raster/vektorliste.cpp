/*
 * Collects the pixel runs of a tracing in one global list and turns them into line objects. Runs
 * are appended through vektorhinzufuegen, which grows the list in fixed steps. The eight passes
 * only mark joined runs and move a point of their partners, so positions in the list stay valid
 * until vektorlisteuebertragen has made a line of each unmarked run and emptied the list.
 */
#include "raster/vektorliste.h"

#include <QString>
#include <cmath>
#include <new>

#include "kernel/speicher/bildobjekte.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/systemtexte.h"
#include "kernel/speicher/undo.h"
#include "platform/runden.h"
#include "platform/zustandsanmeldung.h"
#include "raster/bitmapstatus.h"

TVektorliste vektorliste;
static const Zustandsanmeldung vektorlisteanmeldung(vektorliste);

namespace {

// Two equal offsets stand for a single one, and the template skips the second try. Pass 1, for
// example, joins a run of class 1 to later ones starting one row below its end, in the same column
// or one to the right.
const Vektorlauf laeufe[8] = {
    {1, false, {0, 1}, {1, 1}, 0},    {1, true, {0, -1}, {1, 1}, 12},   {2, false, {1, 1}, {0, 1}, 25},
    {2, false, {-1, -1}, {0, 1}, 37}, {3, false, {0, 1}, {0, 1}, 50},   {3, false, {0, 1}, {0, -1}, 62},
    {4, false, {0, -1}, {0, 1}, 75},  {3, false, {0, -1}, {0, -1}, 87},
};

} // namespace

const Vektorlauf &vektorlauf(int32_t nummer)
{
    return laeufe[std::clamp(nummer, 1, 8) - 1];
}

void vektorlisteleeren()
{
    // Swapping with a temporary gives the memory back, which clear() would not.
    std::vector<tvektordaten>().swap(vektorliste.vektoren);
    vektorliste.vektorkapazitaet = 0;
    vektorlistevergroessern();
}

std::function<void()> vektorlistefehlertest;

void vektorlistevergroessern()
{
    if (vektorlistefehlertest)
        vektorlistefehlertest();
    const int32_t neu = vektorliste.vektorkapazitaet + vektorschritt;
    vektorliste.vektoren.reserve(std::size_t(neu)); // throws std::bad_alloc when it cannot grow
    // Raised only after reserve succeeded, so a failed growth leaves the capacity as it was.
    vektorliste.vektorkapazitaet = neu;
}

void vektorhinzufuegen(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, uint16_t laenge, uint8_t richtung,
                       uint32_t pixelfarbe)
{
    if (vektorliste.vektoranzahl() + 1 > vektorliste.vektorkapazitaet)
        vektorlistevergroessern();
    // The struct holds the direction before the length, the parameters the other way round.
    vektorliste.vektoren.push_back({x1, y1, x2, y2, richtung, laenge, pixelfarbe, 0});
}

int32_t vektorlisteoptimieren(std::vector<tvektordaten> &liste)
{
    int32_t verbunden = 0;
    // The order counts: each pass works on the points the earlier ones moved.
    for (int32_t lauf = 1; lauf <= 8; ++lauf)
        verbunden += vektorlaufverbinden(lauf, liste, [](int32_t, int32_t) { return true; });
    return verbunden;
}

void vektorlisteuebertragen(Bitmapvorgang &vorgang, int32_t bildeintrag)
{
    TVektorliste &v = vektorliste;
    const int32_t n = v.vektoranzahl();
    vorgang.titelsetzen(QStringLiteral("Vektoren optimieren"));
    vorgang.vektorzahlzeigen(n);
    v.verbundeneanzahl = 0;
    speicher.abbruch = 0; // a cancel before the passes does not stop them
    for (int32_t nummer = 1; nummer <= 8; ++nummer) {
        // A cancel ends only the joining; the runs left are still transferred below.
        if (nummer > 1 && vorgang.abgebrochen())
            break;
        const int32_t versatz = vektorlauf(nummer).versatz;
        int32_t zuletzt = 0;
        // The sum is added once the pass returns, so the callback subtracts the merges of the
        // earlier passes only.
        v.verbundeneanzahl += vektorlaufverbinden(nummer, v.vektoren, [&](int32_t a, int32_t anzahl) {
            // Each pass covers an eighth of the bar: run 500 of 1000 in pass 3 gives 6 + 25 = 31.
            const int32_t p = int32_t(runden(double(a) / anzahl * 100.0 / 8.0)) + versatz;
            if (p != zuletzt) {
                zuletzt = p;
                vorgang.vektorzahlzeigen(anzahl - v.verbundeneanzahl);
                return vorgang.fortschritt(p);
            }
            return !vorgang.abgebrochen();
        });
    }

    // Placement: the picture's columns along x and rows along y from P1,
    // scaled by the lengths of its top and left edges.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
    QImage bild;
    uint8_t transparent = 0;
    bitmaplesen(bildeintrag, x1, y1, x2, y2, x3, y3, bild, transparent);
    // Drawing units per pixel: an edge 200 long over 100 pixels gives 2. An empty picture gets 1
    // instead of a division by zero.
    const double sx = bild.width() > 0 ? std::hypot(x2 - x1, y2 - y1) / bild.width() : 1.0;
    const double sy = bild.height() > 0 ? std::hypot(x3 - x1, y3 - y1) / bild.height() : 1.0;
    bild = QImage();

    undoschrittanlegen();
    Fortschrittsanzeige &status = *meldewege().fortschritt;
    status.fortschrittzeigen(QStringLiteral("Vektoren übertragen"));
    status.objektzaehlersetzen(QStringLiteral("0") + systemtexte.objektetext);
    int32_t t = 0, zuletzt = 0;
    for (int32_t k = 1; k <= n; ++k) {
        const int32_t p = int32_t(runden(double(k) / n * 100.0));
        if (p != zuletzt) {
            status.fortschrittsetzen(p);
            status.objektzaehlersetzen(QString::number(t) + QStringLiteral(" Vektoren"));
            zuletzt = p;
            status.nachrichtenverarbeiten();
        }
        const tvektordaten &d = v.vektoren[std::size_t(k - 1)];
        if (d.verbunden != 0)
            continue;
        ++t;
        linieerzeugen(d.pixelfarbe, 0, 0, 0, 1, 1, 0);
        // The new line is addressed as the last object, so no other object may be created before
        // its points are set.
        erstellschrittsetzen(speicher.objektanzahl, speicher.undoschritt);
        tauschschrittsetzen(speicher.objektanzahl, 0);
        linienpunktesetzen(speicher.objektanzahl, x1 + d.x1 * sx, y1 + d.y1 * sy, x1 + d.x2 * sx, y1 + d.y2 * sy);
    }
    status.fortschrittverbergen();
    status.objektzaehlerverbergen();
    if (!vorgang.abgebrochen())
        vorgang.formschliessen();
    vektorlisteleeren();
}
