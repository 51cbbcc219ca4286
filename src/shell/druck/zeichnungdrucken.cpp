/*
 * Runs a print job from the saved program state through to putting it back. zeichnungdrucken saves
 * the globals that the job replaces, runs a Druckjob, then aborts an unfinished document and
 * restores the values on success and failure alike. The job first decides between vector and
 * raster output, then sets area, scale, orientation and tiling, asks the user where needed, and
 * only then opens the printer. The layout passes from step to step through the global
 * druckauftrag, in millimetres for the drawing and pixels for the page, so these steps depend on
 * their order. The band helpers at the end do the raster arithmetic and rendering.
 */
#include "shell/druck/zeichnungdrucken.h"

#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QString>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>

#include "files/speicherung.h"
#include "kernel/speicher/ansichtstabelle.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/systemtexte.h"
#include "layers/ansichten.h"
#include "kernel/speicher/blaetter.h"
#include "platform/drucker.h"
#include "platform/leinwandbild.h"
#include "platform/leinwandmaler.h"
#include "platform/meldung.h"
#include "platform/runden.h"
#include "render/bildaufbau.h"
#include "render/bildmaler.h"
#include "render/druckauftrag.h"
#include "render/faltmarken.h"

// Empty unless a test fills it. An exception thrown from it takes the same path as a real failure,
// so it exercises the abort and the restoring in zeichnungdrucken.
std::function<void(const char *stelle)> druckfehlertest;

namespace {

const QString keindrucker = QStringLiteral(
    "Es ist kein Drucker installiert. Bitte richten Sie einen Drucker ein, um die Zeichnung zu drucken.");
const QString druckfehlgeschlagen =
    QStringLiteral("Beim Drucken ist ein Fehler aufgetreten. Der Ausdruck wurde abgebrochen.");
const QString bandspeicherfehlt = QStringLiteral(
    "Für das Rastern der Druckseite steht nicht genügend Speicher zur Verfügung. Der Ausdruck wurde abgebrochen.");

const QString druckbeginnfehlt = QStringLiteral(
    "Der Drucker konnte den Ausdruck nicht beginnen. Bitte prüfen Sie den Drucker und versuchen Sie es erneut.");

// A failure of the job with the message the user gets.
struct Druckfehler : std::runtime_error
{
    // what() carries only a fixed word; the text for the user travels as a QString in meldung, so
    // umlauts need no conversion.
    explicit Druckfehler(const QString &text) : std::runtime_error("Druckfehler"), meldung(text) {}
    QString meldung;
};

void pruefstelle(const char *stelle)
{
    // Calling an empty std::function would throw, hence the test first.
    if (druckfehlertest)
        druckfehlertest(stelle);
}

bool querformat(const QPrinter &drucker)
{
    return drucker.pageLayout().orientation() == QPageLayout::Landscape;
}

void ausrichtungsetzen(QPrinter &drucker, bool quer)
{
    drucker.setPageOrientation(quer ? QPageLayout::Landscape : QPageLayout::Portrait);
}

// The printable area in device pixels in the current orientation.
QSize seitengroesse(const QPrinter &drucker)
{
    // Follows the orientation set at the moment of the call, so callers set the orientation first
    // and ask again after changing it.
    return drucker.pageLayout().paintRectPixels(drucker.resolution()).size();
}

// Pages needed to cover n pixels with pages of seite pixels: an area that is
// an exact multiple of the page needs no further page.
int32_t seitenanzahl(int32_t n, int32_t seite)
{
    // Guards the division below; a page without extent counts as one page.
    if (seite <= 0)
        return 1;
    // Rounds up: with pages of 4800 pixels, 4800 pixels need 1 page and 4801 need 2. An empty area
    // still takes one page.
    return std::max<int32_t>(1, (n + seite - 1) / seite);
}

// The band picture of pw x zeilen pixels; lowers the segment setting while
// the memory is not there.
QImage bandholen(int32_t pw, int32_t &zeilen)
{
    // Ends at the latest at setting 3, where the picture is returned even if it is null; the
    // caller has to test it. The raised setting stays in speicherwerte, so the next page starts
    // from it instead of repeating the failed attempts.
    for (;;) {
        // A page too wide for 8 rows still gets bands (of 1 mm, below).
        zeilen = std::max(druckbandzeilen(pw, speicherwerte.segmentgroesse), 1);
        QImage band(pw, zeilen, QImage::Format_RGB888);
        // QImage reports a failed allocation by being null, not by an exception.
        if (!band.isNull() || speicherwerte.segmentgroesse >= 3)
            return band;
        ++speicherwerte.segmentgroesse;
    }
}

// One run of the job. The constructor's caller must not yet have changed the working area, because
// the members copy it on construction.
class Druckjob
{
public:
    Druckjob(QPrinter &drucker, int32_t erstes, int32_t letztes)
        : drucker_(drucker), erstes_(erstes), letztes_(letztes)
    {
    }
    void ausfuehren();
    // The document is open: it is aborted after a failure.
    std::unique_ptr<QPainter> maler;

private:
    void druckbereichbestimmen();
    void angepasst();
    void massstabsgetreu();
    bool bestaetigen();
    void drucken();
    void seitedrucken(Leinwand &leinwand);
    void seiterastern(Leinwand &leinwand);
    void kachelmarkenzeichnen(Leinwand &leinwand, int32_t spalte, int32_t zeile);

    QPrinter &drucker_;
    int32_t erstes_, letztes_;
    // The working area as it was before druckbereichbestimmen overwrites the globals with the
    // printed area; drucken swaps it back in while it changes sheets.
    int32_t arbeitsbreite_ = global.zeichnungsbreite, arbeitshoehe_ = global.zeichnungshoehe;
    double breitemm_ = 0, hoehemm_ = 0;     // printed area, millimetres
    int32_t flaechebreite_ = 0, flaechehoehe_ = 0; // and in printer pixels (true scale)
    int32_t papierbreite_ = 0, papierhoehe_ = 0;   // physical paper, pixels
    int32_t aufloesung_ = 0;
    bool gelesen_ = false; // the device values of true-scale printing were read
    int32_t seitenbreite_ = 0, seitenhoehe_ = 0;
};

void Druckjob::druckbereichbestimmen()
{
    TDruckauftrag &d = druckauftrag;
    // The selection grows by 1 mm towards its minimum. From x 10 to 109 the width is 109 - 10 + 1
    // = 100 and the origin -10 + 1 = -9; the origin is subtracted later, so the page starts at
    // drawing coordinate 9 and reaches 109.
    if (darstellbarkeit.druckauswahl == 1) {
        auswahlauswerten();
        global.zeichnungsbreite = static_cast<int32_t>(runden(global.auswahlxmax - global.auswahlxmin + 1.0));
        global.zeichnungshoehe = static_cast<int32_t>(runden(global.auswahlymax - global.auswahlymin + 1.0));
        d.ausgabeursprungx = -global.auswahlxmin + 1.0;
        d.ausgabeursprungy = -global.auswahlymin + 1.0;
    } else {
        global.zeichnungsbreite = global.blattbreite;
        global.zeichnungshoehe = global.blatthoehe;
        d.ausgabeursprungx = -global.blattx;
        d.ausgabeursprungy = -global.blatty;
    }
    // Both layout methods calculate from these copies, so this method has to run before them.
    breitemm_ = global.zeichnungsbreite;
    hoehemm_ = global.zeichnungshoehe;
}

void Druckjob::angepasst()
{
    TDruckauftrag &d = druckauftrag;
    ausrichtungsetzen(drucker_, hoehemm_ < breitemm_);
    // Read after the orientation was set, as width and height change places with it. The larger of
    // the two ratios wins, so both sides fit: 297 x 210 mm on 6800 x 4800 pixels gives 299 / 6800
    // = 0.04397 and 212 / 4800 = 0.04417, and the height decides.
    const QSize seite = seitengroesse(drucker_);
    // The area plus 2 mm fits the page.
    d.druckmassstab =
        std::max((hoehemm_ + 2) / std::max(seite.height(), 1), (breitemm_ + 2) / std::max(seite.width(), 1));
    d.seitenspalten = d.seitenzeilen = 1;
    d.massstabsgetreu = 0;
    d.druckversatzx = d.druckversatzy = 0;
}

void Druckjob::massstabsgetreu()
{
    TDruckauftrag &d = druckauftrag;
    d.massstabsgetreu = 1;
    // The first attempt follows the shape of the sheet, even when a selection of another shape is
    // printed; the paper sizes below are read in this orientation.
    ausrichtungsetzen(drucker_, global.blattbreite > global.blatthoehe);
    const int32_t r = drucker_.resolution();
    if (r <= 0)
        return; // the values stay unread
    const QRect papier = drucker_.pageLayout().fullRectPixels(r);
    const QRect druckbar = drucker_.pageLayout().paintRectPixels(r);
    aufloesung_ = r;
    papierbreite_ = papier.width();
    papierhoehe_ = papier.height();
    gelesen_ = true;
    // Millimetres per pixel: at 600 dpi 25.4 / 600 = 0.04233, which makes 210 mm wide 4961 pixels.
    const double s = 1.0 / (r / 25.4);
    d.druckmassstab = s;
    flaechebreite_ = static_cast<int32_t>(runden(breitemm_ / s));
    flaechehoehe_ = static_cast<int32_t>(runden(hoehemm_ / s));
    // About one millimetre in pixels (24 at 600 dpi), so that rounding or a paper format slightly
    // off does not split a sheet over several pages.
    const double toleranz = r / 25.0;
    const bool passt = flaechebreite_ <= papierbreite_ + toleranz && flaechehoehe_ <= papierhoehe_ + toleranz;
    d.druckversatzx = d.druckversatzy = 0;
    // The first printable pixel lies inside the paper's edge, so the drawing is started that much
    // further in and the sheet's edge meets the paper's edge: 100 pixels at 600 dpi are 4.23 mm.
    // Tiled pages start without this offset, and so does a sheet that was itself taken from the
    // printable area.
    if (passt && global.blattvomdrucker != 1) {
        d.druckversatzx = druckbar.left() * s;
        d.druckversatzy = druckbar.top() * s;
    }
    int64_t quer = 1, hoch = 1;
    // Both orientations are tried and their pages counted. 420 x 297 mm at 600 dpi are 9921 x 7016
    // pixels: pages of 6800 x 4800 need 2 x 2 = 4, pages of 4800 x 6800 need 3 x 2 = 6, so
    // landscape is taken. Equal counts give portrait.
    if (!passt) {
        ausrichtungsetzen(drucker_, true);
        QSize seite = seitengroesse(drucker_);
        quer = int64_t(seitenanzahl(flaechebreite_, seite.width())) * seitenanzahl(flaechehoehe_, seite.height());
        ausrichtungsetzen(drucker_, false);
        seite = seitengroesse(drucker_);
        hoch = int64_t(seitenanzahl(flaechebreite_, seite.width())) * seitenanzahl(flaechehoehe_, seite.height());
    }
    if (quer > 1 && hoch > 1) {
        ausrichtungsetzen(drucker_, quer < hoch);
        const QSize seite = seitengroesse(drucker_);
        d.seitenspalten = seitenanzahl(flaechebreite_, seite.width());
        d.seitenzeilen = seitenanzahl(flaechehoehe_, seite.height());
    } else {
        d.seitenspalten = d.seitenzeilen = 1;
        // Reached without a fit when the area suits one page in the other orientation, for example
        // an upright selection from a landscape sheet. The orientation then follows the area
        // instead of the sheet.
        if (!passt)
            ausrichtungsetzen(drucker_, hoehemm_ < breitemm_);
    }
}

bool Druckjob::bestaetigen()
{
    const TDruckauftrag &d = druckauftrag;
    const int64_t seiten = int64_t(d.seitenspalten) * d.seitenzeilen;
    // Only this question can stop the job; the answers to the two messages below are not
    // evaluated.
    if (seiten > 1) {
        return meldungzeigen(druckfrage(seiten), Meldungsart::Frage, KnopfJa | KnopfNein) == KnopfJa;
    }
    // druckausrichtung holds the orientation the printer had when the job began.
    if (querformat(drucker_) != (d.druckausrichtung == 1)) {
        if (ansichtstabelle.ansichtenausgabe != 1)
            meldungzeigen(QStringLiteral("Ausrichtung wurde geändert"), Meldungsart::Frage, KnopfJa | KnopfNein);
        // Only true-scale printing has read the paper; a fitted print keeps
        // the orientation it chose.
        const double toleranz = aufloesung_ / 25.0;
        // The paper was measured in the sheet's orientation, so the area is compared with its
        // sides exchanged. An area of 2362 x 2362 pixels fits 4961 x 7016 either way, and the
        // printer's initial orientation is taken again.
        if (gelesen_ && d.massstabsgetreu == 1 && flaechehoehe_ <= papierbreite_ + toleranz &&
            flaechebreite_ <= papierhoehe_ + toleranz) {
            if (ansichtstabelle.ansichtenausgabe != 1)
                meldungzeigen(QStringLiteral("Ausrichtung wieder hergestellt"), Meldungsart::Frage,
                              KnopfJa | KnopfNein);
            ausrichtungsetzen(drucker_, d.druckausrichtung == 1);
        }
    }
    return true;
}

void Druckjob::seitedrucken(Leinwand &leinwand)
{
    const TDruckauftrag &d = druckauftrag;
    const double s = d.druckmassstab;
    // Millimetres of the drawing at the page's left edge. In the second column of 4800-pixel pages
    // at 600 dpi, with the sheet at x 50, this is 4800 x 0.04233 + 50 = 253.2, rounded to 253.
    const auto ux = static_cast<int32_t>(runden(d.seitenversatzx * s - d.ausgabeursprungx + d.druckversatzx));
    const auto uy = static_cast<int32_t>(runden(d.seitenversatzy * s - d.ausgabeursprungy + d.druckversatzy));
    bildaufbauen(leinwand, Zeichenziel::drucker, 0, speicher.objektanzahl, ux, uy, seitenbreite_, seitenhoehe_, 0, 0,
                 seitenbreite_, seitenhoehe_, s, global.massstab);
}

void Druckjob::seiterastern(Leinwand &leinwand)
{
    const TDruckauftrag &d = druckauftrag;
    const double s = d.druckmassstab;
    const int32_t pw = seitenbreite_, ph = seitenhoehe_;
    // Remains set for the following pages; zeichnungdrucken clears it after the job.
    if (speicherwerte.pdfoptimieren == 1 && drucker_.resolution() > 300)
        bildaufbau.druckhochaufloesend = 1;

    int32_t zeilen = 0;
    // This picture serves to find a row count the memory can hold; the one actually drawn into is
    // made below, once its final height is known.
    QImage band = bandholen(pw, zeilen);
    if (band.isNull())
        throw Druckfehler(bandspeicherfehlt);
    const auto ux = static_cast<int32_t>(runden(runden(d.druckversatzx) + d.seitenversatzx * s - d.ausgabeursprungx));
    // Stays unrounded: the start of a band is calculated from the top of the page and rounded
    // once, so rounding errors do not add up from band to band.
    const double oy = d.seitenversatzy * s - d.ausgabeursprungy + d.druckversatzy;
    // A page lower than one band is that band. Else the bands span whole
    // millimetres, so that every band starts on the same drawing coordinate;
    // never below 1 mm (a band of 0 rows would never end).
    const bool geteilt = ph >= zeilen;
    // Rounding to millimetres can make the band slightly higher than the rows tried above, so the
    // second allocation is tested as well.
    const int32_t hoehe = geteilt ? druckbandmillimeterzeilen(zeilen, s) : ph;
    band = QImage(pw, hoehe, QImage::Format_RGB888);
    if (band.isNull())
        throw Druckfehler(bandspeicherfehlt);
    // Bands until the page is covered; the last one only as far as the page
    // reaches, so that nothing is rendered below it.
    for (int64_t oben = 0; oben < ph; oben += hoehe) {
        pruefstelle("band");
        bandaufbauen(band, ux, static_cast<int32_t>(runden(oy + double(oben) * s)), s, 0);
        // A page of 7016 rows in bands of 4299 gets a second band of 7016 - 4299 = 2717 rows.
        const auto zeilen = static_cast<int32_t>(std::min<int64_t>(hoehe, ph - oben));
        if (zeilen < hoehe)
            band = band.copy(0, 0, pw, zeilen); // the last band: the loop ends after it
        // The target height equals the rows of the picture, so band pixels map one to one onto
        // printer pixels and adjoining bands leave no gap.
        DrawBitmapObject(leinwand, Zeichenziel::drucker, 0, 0, double(oben), pw, double(oben), 0,
                         double(oben + zeilen), band, 0);
    }
}

// Marks the edges where another page adjoins, with a 10 mm stroke at both ends of the edge (236
// pixels at 600 dpi). Page 1, 1 of a 2 x 2 tiling has marks on its right and bottom edges.
void Druckjob::kachelmarkenzeichnen(Leinwand &l, int32_t c, int32_t k)
{
    const TDruckauftrag &d = druckauftrag;
    l.stiftfarbesetzen(0x000000);
    l.stiftbreitesetzen(1);
    const int32_t lang = pixelrunden(10 / d.druckmassstab);
    const int32_t wp = seitenbreite_, hp = seitenhoehe_;
    const auto linie = [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        l.bewegezu(x1, y1);
        l.liniezu(x2, y2);
    };
    if (c > 1) {
        linie(1, lang, 1, 1);
        linie(1, hp - lang, 1, hp - 1);
    }
    if (k > 1) {
        linie(1, 1, lang, 1);
        linie(wp - 1, 1, wp - lang, 1);
    }
    if (c < d.seitenspalten) {
        linie(wp - 1, lang, wp - 1, 1);
        linie(wp - 1, hp - lang, wp - 1, hp - 1);
    }
    if (k < d.seitenzeilen) {
        linie(1, hp - 1, lang, hp - 1);
        linie(wp - 1, hp - 1, wp - lang, hp - 1);
    }
}

void Druckjob::drucken()
{
    TDruckauftrag &d = druckauftrag;
    maler = std::make_unique<QPainter>();
    if (!maler->begin(&drucker_)) {
        // A null maler tells zeichnungdrucken that no document is open and nothing needs aborting.
        maler.reset();
        throw Druckfehler(druckbeginnfehlt);
    }
    // Taken once the document is open; these sizes are the step from tile to tile and the extent
    // of the raster bands.
    seitenbreite_ = drucker_.width();
    seitenhoehe_ = drucker_.height();
    {
        const int32_t r = drucker_.resolution();
        d.aufloesung = r;
        d.physhoehepixel = drucker_.pageLayout().fullRectPixels(r).height();
    }
    Leinwandmaler leinwand(maler.get(), QSize(seitenbreite_, seitenhoehe_));
    const int64_t seiten = int64_t(d.seitenspalten) * d.seitenzeilen;
    for (int32_t n = erstes_; n <= letztes_; ++n) {
        // For a selection the origin set by druckbereichbestimmen stays. For sheets it is set anew
        // per sheet, since activating one changes the sheet's position.
        if (d.druckbereichauswahl != 1) {
            if (global.blattanzahl > 1 && n >= 1 && n <= global.blattanzahl && n != global.aktuellesblatt) {
                // The sheet is centred on the working area, not on the
                // printed area the job put in its place.
                std::swap(global.zeichnungsbreite, arbeitsbreite_);
                // The second pair of swaps restores the printed area. If blattaktivieren throws in
                // between, zeichnungdrucken still writes back the values it saved.
                std::swap(global.zeichnungshoehe, arbeitshoehe_);
                blattaktivieren(n);
                std::swap(global.zeichnungsbreite, arbeitsbreite_);
                std::swap(global.zeichnungshoehe, arbeitshoehe_);
            }
            d.ausgabeursprungx = -global.blattx;
            d.ausgabeursprungy = -global.blatty;
        }
        meldewege().werkzeugstart->cursormodusbeenden();
        d.seitenversatzx = 0;
        // Tiles are printed column by column, top to bottom, with offsets in printer pixels. New
        // pages are requested only between tiles: 2 columns of 3 rows make 2 x 2 + 1 = 5 requests
        // for 6 pages.
        for (int32_t c = 1; c <= d.seitenspalten; ++c) {
            d.seitenversatzy = 0;
            for (int32_t k = 1; k <= d.seitenzeilen; ++k) {
                pruefstelle("seite");
                if (d.druckrastern == 1)
                    seiterastern(leinwand);
                else
                    seitedrucken(leinwand);
                if (d.druckbereichauswahl != 1)
                    druckfaltmarkenzeichnen(leinwand);
                if (d.kachelmarken == 1 && seiten > 1 && d.massstabsgetreu == 1)
                    kachelmarkenzeichnen(leinwand, c, k);
                d.seitenversatzy += seitenhoehe_;
                if (k < d.seitenzeilen)
                    drucker_.newPage();
            }
            d.seitenversatzx += seitenbreite_;
            if (c < d.seitenspalten)
                drucker_.newPage();
        }
        if (n < letztes_)
            drucker_.newPage();
    }
    // Throws with maler still set, so the caller treats the document as unfinished; releasing it
    // below marks success.
    if (!maler->end())
        throw Druckfehler(druckfehlgeschlagen);
    maler.reset();
}

void Druckjob::ausfuehren()
{
    TDruckauftrag &d = druckauftrag;
    if (speicher.objektanzahl <= 0)
        return;
    // A printer that writes PDF: by its name, or Qt's own PDF output.
    const QString name = drucker_.printerName().toUpper();
    // Decides which transparency check runs below and whether seiterastern may switch to high
    // resolution.
    speicherwerte.pdfoptimieren = (name.contains(QLatin1String("PDF")) || name.contains(QLatin1String("ADOBE")) ||
                                   drucker_.outputFormat() == QPrinter::PdfFormat)
                                      ? 1
                                      : 0;

    // Method 2 rasters without checking. Otherwise transparent objects decide: method 1 asks first
    // and stays with vector output on a no, other values switch to raster by themselves.
    if (speicherwerte.druckmethode == 2) {
        d.druckrastern = 1;
    } else {
        if (speicherwerte.pdfoptimieren == 1)
            transparenzpruefen(Zeichenziel::zeichenflaeche);
        else
            drucktransparenzpruefen(Zeichenziel::zeichenflaeche);
        const bool transparent = objektfarben.transparenzvorhanden == 1;
        if (speicherwerte.druckmethode == 1 && transparent) {
            const QString frage = QStringLiteral(
                "Das Drucken von transparenten Objekten ist mit der aktuell eingestellten Druckmethode "
                "\"Rastern im Druckertreiber\" nicht möglich. Soll für diesen Ausdruck die Druckmethode "
                "\"Rastern in Zeravin\" verwendet werden?");
            d.druckrastern = meldungzeigen(frage, Meldungsart::Warnung, KnopfJa | KnopfNein) == KnopfJa ? 1 : 0;
        } else {
            d.druckrastern = transparent ? 1 : 0;
        }
    }

    druckbereichbestimmen();
    if (d.angepasstdrucken == 1)
        angepasst();
    else
        massstabsgetreu();
    // A refusal leaves before a document exists, so it ends silently and is not reported as a
    // failure.
    if (!bestaetigen())
        return;
    meldewege().fortschritt->wartecursor(true);
    drucken();
}

} // namespace

int32_t bandzeilen(int32_t breite, int32_t grenze)
{
    // Dividing before multiplying by 8 keeps the result a multiple of 8 and the product small. For
    // 4960 pixels and a limit of 8000000: 8000000 / 4960 = 1612, / 3 = 537, x 8 = 4296 rows, or
    // 63.9 million bytes.
    return 8 * (grenze / std::max(breite, 1) / 3);
}

int32_t druckbandzeilen(int32_t seitenbreite, int32_t segment)
{
    static constexpr int32_t grenzen[] = {32000000, 8000000, 1000000, 125000};
    // Settings outside 0 to 3 are taken as the nearest valid one, so the table is not read past
    // its ends.
    return bandzeilen(seitenbreite, grenzen[std::clamp(segment, 0, 3)]);
}

int32_t druckbandmillimeterzeilen(int32_t zeilen, double s)
{
    // 4296 rows at 600 dpi are 181.86 mm, rounded to 182 mm and back to 4299 rows. A single row
    // would round to 0 mm and is raised to 1 mm, which gives 24 rows.
    const int64_t mm = std::max<int64_t>(1, runden(zeilen * s));
    return static_cast<int32_t>(std::clamp<int64_t>(runden(mm / s), 1, std::numeric_limits<int32_t>::max()));
}

void bandaufbauen(QImage &band, int32_t ursprungx, int32_t ursprungy, double s, int32_t rand,
                  int32_t zeilenversatz, int32_t seitenhoehe)
{
    // A new QImage has undefined content and a reused one still shows the previous band.
    band.fill(Qt::white);
    Leinwandbild bild(&band);
    // Ties fill patterns to the whole picture instead of the band, so they continue across the
    // seam between two bands.
    bild.musterursprungsetzen(QPoint(0, zeilenversatz));
    const int32_t w = band.width(), h = band.height();
    bildaufbauen(bild, Zeichenziel::multibild, 0, speicher.objektanzahl, ursprungx, ursprungy, w,
                 seitenhoehe > 0 ? seitenhoehe : h, 0, -rand, w, h + rand, s, global.massstab, zeilenversatz);
}

void zeichnungdrucken(int32_t erstes, int32_t letztes, QPrinter *drucker)
{
    if (!drucker)
        drucker = aktuellerdrucker();
    if (!drucker) {
        meldungzeigen(keindrucker, Meldungsart::Warnung, KnopfOk);
        return;
    }
    TDruckauftrag &d = druckauftrag;
    // Everything the job replaces, put back at its end whatever happens.
    const int32_t altbreite = global.zeichnungsbreite, althoehe = global.zeichnungshoehe;
    const double altmassstab = global.massstab;
    const uint8_t altdruckenlaeuft = objektfarben.druckenlaeuft;
    const int32_t altblatt = global.aktuellesblatt;

    // Must be read before the job turns the printer, as bestaetigen compares against it.
    d.druckausrichtung = querformat(*drucker) ? 1 : 0;
    d.druckjoblaeuft = 1;
    objektfarben.druckenlaeuft = 1;
    meldewege().werkzeugstart->cursormodusbeenden();

    // Constructed while the globals still hold the working area, which the job copies.
    Druckjob job(*drucker, erstes, letztes);
    bool fehler = false;
    QString meldung = druckfehlgeschlagen;
    try {
        job.ausfuehren();
    } catch (const Druckfehler &f) {
        fehler = true;
        meldung = f.meldung;
    } catch (...) {
        fehler = true;
    }
    // maler is set here only if the document was opened and not finished; after success, a refusal
    // or a failed start it is null.
    if (job.maler) {
        // The document is still open after a failure: abort it. Qt's PDF
        // output cannot abort; its unfinished file is removed instead, so
        // that no partial print looks like a finished one.
        const bool abgebrochen = drucker->abort();
        if (job.maler->isActive())
            job.maler->end();
        job.maler.reset();
        if (!abgebrochen && drucker->outputFormat() == QPrinter::PdfFormat && !drucker->outputFileName().isEmpty())
            QFile::remove(drucker->outputFileName());
    }
    // Comes before the sheet is switched back, because blattaktivieren places the sheet on the
    // working area.
    global.zeichnungsbreite = altbreite;
    global.zeichnungshoehe = althoehe;
    if (global.aktuellesblatt != altblatt && altblatt >= 1 && altblatt <= global.blattanzahl) {
        // A failure here is caught too, so that the flags and the wait cursor below are still
        // reset.
        try {
            blattaktivieren(altblatt);
        } catch (...) {
            fehler = true;
        }
    }
    d.ausgabeursprungx = d.ausgabeursprungy = 0;
    global.massstab = altmassstab;
    meldewege().fortschritt->wartecursor(false);
    d.druckjoblaeuft = 0;
    objektfarben.druckenlaeuft = altdruckenlaeuft;
    bildaufbau.druckhochaufloesend = 0;
    // Shown last, when the flags are down and the wait cursor is gone, so the message appears over
    // a restored program state.
    if (fehler)
        meldungzeigen(meldung, Meldungsart::Fehler, KnopfOk);
}
