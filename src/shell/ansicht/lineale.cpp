/*
 * Creates the two ruler boxes and repaints them as a pair from the current view. A size change of
 * either box, or a call of linealzeichnen, leads to linealeaufbauen, which computes one set of
 * tick spacings, stores it in global, paints both grounds and then the ticks and labels. The
 * rulers find the drawing surface through screen coordinates, so surface and boxes must already
 * stand in their places when a repaint runs.
 */
#include "shell/ansicht/lineale.h"

#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leinwand.h"
#include "shell/ansicht/bildflaeche.h"
#include "shell/ansicht/linealteilung.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "shell/ansicht/zeichnungsansicht.h"

namespace {

constexpr uint32_t linealgrund = 0xFFFFEE; // RGB (238, 255, 255)

} // namespace

void linealeanlegen(TZeichnungsansicht &ansicht, QWidget &eltern)
{
    ansicht.Linealoben = new TBildflaeche(QStringLiteral("Linealoben"), &eltern);
    ansicht.Lineallinks = new TBildflaeche(QStringLiteral("Lineallinks"), &eltern);
    for (TBildflaeche *lineal : {ansicht.Linealoben, ansicht.Lineallinks}) {
        lineal->hide();
        lineal->groessegeaendert = linealeaufbauen;
    }
    ansicht.Linealoben->resize(100, 25);
    ansicht.Lineallinks->resize(25, 100);
}

void linealeaufbauen()
{
    // The boxes' size handlers can call this at any time, so each pointer used below is tested
    // first.
    if (!Zeichnungsansicht || !Zeichnungsansicht->Linealoben || !Zeichnungsansicht->Lineallinks ||
        !Zeichnungsansicht->Zeichenflaeche || speicher.beschaeftigt)
        return;
    TZeichnungsansicht &ansicht = *Zeichnungsansicht;
    try {
        const bool dezimal = massvorgaben.massdezimalenglisch == 1;
        double z = global.zoomfaktor;
        const Linealteilung teilung =
            linealteilungberechnen(z, global.massstab, global.einheit, global.einheitenfaktor, dezimal, 4.0);
        if (teilung.gueltig()) {
            global.linealteilungklein = teilung.klein;
            global.linealteilungmittel = teilung.mittel;
            global.linealteilunggross = teilung.gross;
        } else {
            // The divisions by z below would otherwise run with a zoom that may be 0.
            // linealtickszeichnen returns at once for such spacings, and global keeps those of the
            // last valid view.
            z = 1.0; // an invalid view paints the background only
        }
        // Where the surface's pixel 0 lies on each ruler.
        const QPoint flaeche = ansicht.Zeichenflaeche->mapToGlobal(QPoint(0, 0));

        TBildflaeche &oben = *ansicht.Linealoben;
        Leinwand &lo = oben.leinwand();
        linealgrundzeichnen(lo, -24, oben.width(), oben.height(), linealgrund);
        Linealbild bo;
        bo.laenge = oben.width();
        bo.dicke = oben.height();
        // Offset of the surface from the ruler's start, less the view's origin in pixels: with the
        // surface 27 pixels in, ursprungx 100 and z 2, drawing zero lies at 27 - 50 = -23.
        bo.nullposition = (flaeche.x() - oben.mapToGlobal(QPoint(0, 0)).x()) - speicher.ursprungx / z;
        bo.nullpunkt = global.nullpunktx / z;
        bo.einheitenname = global.einheitenname;
        oben.update();

        TBildflaeche &links = *ansicht.Lineallinks;
        Leinwand &ll = links.leinwand();
        linealgrundzeichnen(ll, 0, links.width(), links.height(), linealgrund);
        Linealbild bl;
        bl.links = true;
        bl.laenge = links.height();
        bl.dicke = links.width();
        bl.nullposition = (flaeche.y() - links.mapToGlobal(QPoint(0, 0)).y()) - speicher.ursprungy / z;
        bl.nullpunkt = global.nullpunkty / z;
        bl.beschriftung = Linealbeschriftung::hauptlinks;
        links.update();

        // Ticks come after the grounds, whose fill would cover them and which leave the black pen
        // they are drawn with.
        linealtickszeichnen(lo, bo, teilung, global.einheit, dezimal);
        linealtickszeichnen(ll, bl, teilung, global.einheit, dezimal);
    } catch (const std::exception &) {
        // The rulers stay as far as they were painted.
    }
}

void TZeichnungsansicht::linealzeichnen()
{
    linealeaufbauen();
}
