/*
 * Traces a picture into straight lines and hands them to the drawing. bildvektorisieren takes a
 * snapshot of the picture entry, measures the share of pixels that are not white and picks one of
 * two scanners by it. Each scanner empties the shared vector list, then walks a private copy of
 * the picture, adds a vector for each run it finds and paints the run white so that it is not
 * found again. vektorlisteuebertragen then takes the list over. Cancels are polled once per row.
 */
#include "raster/vektorisierung.h"

#include <QString>
#include <cmath>
#include <cstdlib>
#include <new>

#include "kernel/auswahl/auswahl.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/systemtexte.h"
#include "kernel/speicher/undo.h"
#include "platform/leihgabe.h"
#include "platform/meldung.h"
#include "platform/runden.h"
#include "raster/bildfilter.h"
#include "raster/bitmapstatus.h"
#include "raster/pixelbild.h"
#include "raster/vektorliste.h"

namespace {

uint32_t alsrgb(uint32_t farbe)
{
    // A pixel outside the picture counts as black when colours are compared.
    return farbe == ungueltigefarbe ? schwarzfarbe : farbe & 0xFFFFFFu;
}

int32_t prozent(double wert)
{
    return int32_t(runden(wert));
}

// A copy of its own that the tracing paints white as it goes.
Pixelbild arbeitskopie(const Pixelbild &bild)
{
    Pixelbild kopie = bild;
    // Copies of an image share their pixels until one is written, so the detach forces a real
    // copy. If the data is still shared or gone afterwards, the memory could not be had.
    kopie.bild().detach();
    if (kopie.bild().isNull() || kopie.bild().constBits() == bild.bild().constBits())
        throw std::bad_alloc();
    return kopie;
}

// A progress step of a row loop: shown when it changed; false after a cancel.
bool zeilenschritt(Bitmapvorgang *vorgang, int32_t p)
{
    // Without a guard the scan runs through with no progress shown. The scan loops ignore this
    // result and ask abgebrochen at the end of each row instead.
    return vorgang ? vorgang->fortschritt(p) : true;
}
bool abgebrochen(Bitmapvorgang *vorgang)
{
    return vorgang && vorgang->abgebrochen();
}

// --- First method -------------------------------------------------------------

class Strichscan
{
public:
    // Only a reference to the source picture is kept, so that picture must outlive the scan; its
    // pixels keep the colours that arbeit_ loses.
    Strichscan(const Pixelbild &bild) : referenz_(bild), arbeit_(arbeitskopie(bild)) {}

    void scannen(Bitmapvorgang *vorgang)
    {
        const int32_t w = arbeit_.breite(), h = arbeit_.hoehe();
        for (int32_t y = 1; y < h; ++y) {
            zeilenschritt(vorgang, prozent(double(y) / h * 100.0));
            for (int32_t x = 1; x < w; ++x) {
                farbe_ = arbeit_.farbe(x, y);
                if (farbe_ == weissfarbe)
                    continue;
                int32_t ex = x, ey = y;
                laengstenlaufsuchen(x, y, ex, ey);
                const uint8_t richtung = laufloeschen(x, y, ex, ey);
                const double laenge = std::sqrt(double(x - ex) * (x - ex) + double(y - ey) * (y - ey));
                // The coordinates fit 16 bits because bildvektorisieren refuses larger pictures.
                // The length is cut to a whole number: a diagonal of three steps has 4.24 and is
                // stored as 4. A lone pixel becomes a vector of length 0 in direction 1.
                vektorhinzufuegen(uint16_t(x), uint16_t(y), uint16_t(ex), uint16_t(ey), uint16_t(int32_t(laenge)), richtung,
                                  farbe_);
            }
            if (abgebrochen(vorgang))
                break;
        }
    }

private:
    bool passt(int32_t x, int32_t y) const
    {
        // The colour must match exactly, but a pixel already painted white still counts if the
        // source had the colour there. This lets a line run on through a crossing that an earlier
        // line has erased.
        return arbeit_.innen(x, y) && (arbeit_.farbe(x, y) == farbe_ || referenz_.farbe(x, y) == farbe_);
    }
    // The walk in direction (dx, dy): its length counts the stopping step,
    // its end is one step back from it.
    int32_t gang(int32_t x, int32_t y, int32_t dx, int32_t dy, bool spalte1, int32_t &ex, int32_t &ey) const
    {
        int32_t k = 1;
        for (;; ++k) {
            const int32_t px = x + k * dx, py = y + k * dy;
            // With spalte1 set the walk stops before column 1. For a row of four equal pixels the
            // walk to the right returns 4 and ends at x + 3; with no fitting neighbour it returns
            // 1 and ends at the start.
            if ((spalte1 && px == 1) || !passt(px, py))
                break;
        }
        ex = x + (k - 1) * dx;
        ey = y + (k - 1) * dy;
        return k;
    }
    void laengstenlaufsuchen(int32_t x, int32_t y, int32_t &ex, int32_t &ey) const
    {
        int32_t beste = gang(x, y, 1, 0, false, ex, ey);
        int32_t gx = 0, gy = 0;
        const auto pruefen = [&](int32_t laenge) {
            // Only a longer run replaces the best one, so on a tie the order right, down, down
            // right, down left decides. Diagonals are compared by their number of pixels, not by
            // their geometric length.
            if (laenge > beste) {
                beste = laenge;
                ex = gx;
                ey = gy;
            }
        };
        pruefen(gang(x, y, 0, 1, false, gx, gy));
        pruefen(gang(x, y, 1, 1, false, gx, gy));
        // From column 1 the first step would land on column 0 and miss the stop at column 1, so
        // this direction is left out there.
        if (x > 1)
            pruefen(gang(x, y, -1, 1, true, gx, gy));
    }
    uint8_t laufloeschen(int32_t x, int32_t y, int32_t ex, int32_t ey)
    {
        // The start is erased whatever the direction, so each vector removes at least one coloured
        // pixel. The result is the direction code: 1 along the row, 2 down the column, 3 down
        // right, 4 down left.
        arbeit_.setzen(x, y, weissfarbe);
        if (ey == y) {
            for (int32_t i = x + 1; i <= ex; ++i)
                arbeit_.setzen(i, y, weissfarbe);
            return 1;
        }
        if (ex == x) {
            for (int32_t j = y + 1; j <= ey; ++j)
                arbeit_.setzen(x, j, weissfarbe);
            return 2;
        }
        const int32_t dx = ex > x ? 1 : -1;
        for (int32_t k = 1; k <= ey - y; ++k)
            arbeit_.setzen(x + dx * k, y + k, weissfarbe);
        return ex > x ? 3 : 4;
    }

    const Pixelbild &referenz_;
    Pixelbild arbeit_;
    uint32_t farbe_ = 0;
};

// --- Second method --------------------------------------------------------------

class Farbscan
{
public:
    explicit Farbscan(const Pixelbild &bild) : arbeit_(arbeitskopie(bild)) {}

    void scannen(Bitmapvorgang *vorgang)
    {
        const int32_t w = arbeit_.breite(), h = arbeit_.hoehe();
        // The order matters: pass 1 blends lone pixels into a neighbour, pass 2 takes the row
        // runs, and pass 3 takes what is left as column runs.
        for (int32_t durchgang = 1; durchgang <= 3; ++durchgang) {
            for (int32_t y = 2; y < h; ++y) {
                const double anteil = double(y) / h * 33.0;
                // The passes start at 0, 33 and 66 percent, the first covering only half its
                // share. At row 20 of 100 they show 3, 40 and 73.
                const int32_t p = durchgang == 1 ? prozent(anteil / 2.0)
                                                 : prozent(anteil + (durchgang == 2 ? 33.0 : 66.0));
                zeilenschritt(vorgang, p);
                for (int32_t x = 2; x < w; ++x) {
                    if (durchgang == 1) {
                        einzelpunktangleichen(x, y);
                        continue;
                    }
                    farbe_ = arbeit_.farbe(x, y);
                    if (farbe_ == weissfarbe)
                        continue;
                    if (durchgang == 2)
                        zeilenlauf(x, y);
                    else
                        spaltenlauf(x, y);
                }
                if (abgebrochen(vorgang))
                    break;
            }
        }
    }

private:
    bool aehnlich(int32_t x, int32_t y) const
    {
        // Compared with the first pixel of the run, not with the previous one, so a slow gradient
        // breaks into several runs instead of drifting on.
        return farbaehnlichkeitpruefen(arbeit_.farbe(x, y), farbe_);
    }
    void einzelpunktangleichen(int32_t x, int32_t y)
    {
        const uint32_t c = arbeit_.farbe(x, y);
        const uint32_t nachbarn[4] = {arbeit_.farbe(x, y - 1), arbeit_.farbe(x - 1, y), arbeit_.farbe(x + 1, y),
                                      arbeit_.farbe(x, y + 1)};
        // One neighbour of exactly the same colour is enough to leave the pixel alone.
        for (uint32_t n : nachbarn)
            if (n == c)
                return;
        int32_t beste = 0;
        // On equal distance the earlier neighbour wins, in the order above, left, right, below.
        // The change is made in place, so the pixels after this one already see it.
        for (int32_t i = 1; i < 4; ++i)
            if (farbabstandberechnen(nachbarn[i], c) < farbabstandberechnen(nachbarn[beste], c))
                beste = i;
        arbeit_.setzen(x, y, nachbarn[beste]);
    }
    // A pixel of a row run that another line crosses stays for the column runs.
    bool kreuzung(int32_t x, int32_t y) const
    {
        // The three patterns are a line crossing straight down, one rising to the right and one
        // falling to the right. The other neighbours above and below must differ, otherwise the
        // pixel belongs to an area and not to a thin crossing line. Left and right are not asked,
        // since the run itself lies there.
        const bool ul = aehnlich(x - 1, y - 1), u = aehnlich(x, y - 1), ur = aehnlich(x + 1, y - 1);
        const bool ll = aehnlich(x - 1, y + 1), d = aehnlich(x, y + 1), lr = aehnlich(x + 1, y + 1);
        return (u && d && !ul && !ur && !ll && !lr) || (ur && ll && !ul && !u && !d && !lr) ||
               (ul && lr && !u && !ur && !ll && !d);
    }
    void zeilenlauf(int32_t x, int32_t y)
    {
        int32_t ex = x;
        while (arbeit_.innen(ex + 1, y) && aehnlich(ex + 1, y))
            ++ex;
        // A single pixel is no row run. It stays in place, which keeps upright lines one pixel
        // wide whole for pass 3.
        if (ex == x)
            return;
        vektorhinzufuegen(uint16_t(x), uint16_t(y), uint16_t(ex), uint16_t(y), 0, 1, farbe_);
        arbeit_.setzen(x, y, weissfarbe);
        for (int32_t i = x + 1; i <= ex; ++i)
            if (!kreuzung(i, y))
                arbeit_.setzen(i, y, weissfarbe);
    }
    void spaltenlauf(int32_t x, int32_t y)
    {
        int32_t ey = y;
        while (arbeit_.innen(x, ey + 1) && aehnlich(x, ey + 1))
            ++ey;
        // Runs of one pixel are stored here too, as no later pass would pick them up.
        vektorhinzufuegen(uint16_t(x), uint16_t(y), uint16_t(x), uint16_t(ey), 0, 2, farbe_);
        for (int32_t j = y; j <= ey; ++j)
            arbeit_.setzen(x, j, weissfarbe);
    }

    Pixelbild arbeit_;
    uint32_t farbe_ = 0;
};

// The analysis: the share of pixels not pure white, row by row with the
// progress form; -1 after a cancel.
double analysieren(const Pixelbild &bild, Bitmapvorgang &vorgang)
{
    const int32_t w = bild.breite(), h = bild.hoehe();
    int64_t zahl = 0;
    for (int32_t y = 0; y < h; ++y) {
        vorgang.fortschritt(prozent(double(y) / h * 100.0));
        const uint32_t *z = bild.zeile(y);
        for (int32_t x = 0; x < w; ++x)
            if ((z[x] & 0xFFFFFFu) != 0xFFFFFFu)
                ++zahl;
        if (vorgang.abgebrochen())
            return -1.0;
    }
    // The product is formed in double because 65535 × 65535 does not fit 32 bits. 100000 counted
    // pixels in a picture of 1000 × 500 give 20.
    return double(zahl) / (double(w) * h) * 100.0;
}

} // namespace

bool farbaehnlichkeitpruefen(uint32_t a, uint32_t b)
{
    a = alsrgb(a);
    b = alsrgb(b);
    // Each channel may differ by up to 23. Similarity does not carry over: grey 0 is similar to 20
    // and 20 to 40, but 0 is not similar to 40.
    return std::abs(int32_t(rotanteil(a)) - rotanteil(b)) < 24 &&
           std::abs(int32_t(gruenanteil(a)) - gruenanteil(b)) < 24 &&
           std::abs(int32_t(blauanteil(a)) - blauanteil(b)) < 24;
}

int32_t farbabstandberechnen(uint32_t a, uint32_t b)
{
    a = alsrgb(a);
    b = alsrgb(b);
    // The sum of the channel differences, from 0 to 765: (10, 20, 30) and (13, 16, 30) are 7
    // apart.
    return std::abs(int32_t(rotanteil(a)) - rotanteil(b)) + std::abs(int32_t(gruenanteil(a)) - gruenanteil(b)) +
           std::abs(int32_t(blauanteil(a)) - blauanteil(b));
}

void strichbildscannen(const Pixelbild &bild, Bitmapvorgang *vorgang)
{
    // The list is shared, so vectors of an earlier run must go first. After a cancel it holds
    // those found up to that row.
    vektorlisteleeren();
    Strichscan scan(bild);
    scan.scannen(vorgang);
}

void farbbildscannen(const Pixelbild &bild, Bitmapvorgang *vorgang)
{
    vektorlisteleeren();
    Farbscan scan(bild);
    scan.scannen(vorgang);
}

void bildvektorisieren()
{
    bitmapbefehlausfuehren([] {
        const int32_t e = global.gewaehltesbild;
        if (!bildeintragpruefen(e))
            return;
        Bildobjekt objekt;
        if (!bildobjektlesen(e, objekt))
            return;
        if (objekt.bild.breite() > vektorgrenze || objekt.bild.hoehe() > vektorgrenze) {
            meldungzeigen(QStringLiteral("Die Bitmap ist zu groß zum Vektorisieren: Breite und Höhe dürfen "
                                         "höchstens 65535 Pixel betragen."),
                          Meldungsart::Warnung, KnopfOk);
            return;
        }
        // One undo step for the picture (it stays as it is), one for the lines.
        global.gewaehltesobjekt = e;
        const int32_t bild = bildschnappschuss(e, true);
        // 0 means there is no snapshot to work on; otherwise the result is the entry number that
        // the selection and the transfer use from here on.
        if (bild == 0)
            return;
        global.gewaehltesobjekt = bild;
        global.gewaehltesbild = bild;
        bool speichermangel = false;
        {
            // The inner block ends the guard before the message below, so the form is closed and
            // the commands are back when it appears.
            Bitmapvorgang vorgang;
            vorgang.formzeigen(QStringLiteral("Bild analysieren"));
            const double anteil = analysieren(objekt.bild, vorgang);
            if (anteil >= 0.0) {
                try {
                    // Showing the form again changes the caption and clears the cancel request for
                    // the tracing. After a cancelled analysis the share is -1 and this part is
                    // skipped.
                    vorgang.formzeigen(QStringLiteral("Bild vektorisieren"));
                    // A picture with at most a quarter of its pixels coloured is traced as line
                    // art with exact colours, a fuller one with similar colours joined.
                    if (anteil <= 25.0) {
                        strichbildscannen(objekt.bild, &vorgang);
                    } else {
                        meldewege().fortschritt->objektzaehlersetzen(systemtexte.vektorenerzeugen);
                        const Leihgabe farbe(global.farbe);
                        farbbildscannen(objekt.bild, &vorgang);
                    }
                    vektorlisteuebertragen(vorgang, bild);
                } catch (const std::bad_alloc &) {
                    // The tracing ends; the drawing stays open as it was.
                    speichermangel = true;
                }
            }
        }
        if (speichermangel) {
            // Swapping with an empty vector gives the memory back, which clear would not do,
            // before the message needs some. The stored capacity has to be reset with it.
            std::vector<tvektordaten>().swap(vektorliste.vektoren);
            vektorliste.vektorkapazitaet = 0;
            meldungzeigen(speichermangeltext(), Meldungsart::Warnung, KnopfOk);
        }
        // Reached after success, a cancel and a lack of memory alike, so in each case the
        // selection is dropped and the drawing repainted.
        auswahlaufheben();
        meldewege().zeichnung->figurzeichnen();
    });
}
