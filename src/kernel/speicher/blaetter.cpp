/*
 * Keeps the active sheet twice, as the working values blattx to blatthoehe and as its row in
 * global.blatttabelle: setblatt copies values to row, getblatt row to values. Activation loads the
 * row, compares it with the centred corner and shifts the whole drawing by the difference, so the
 * stored corners of all sheets change with it. Adding and removing edit count, names and rows
 * first and then finish through setblatt or blattaktivieren, which bring the working values back
 * in step. Changed working values must go through setblatt before another activation, or getblatt
 * overwrites them.
 */
#include "kernel/speicher/blaetter.h"

#include <algorithm>

#include "kernel/bearbeitung/verschieben.h"
#include "kernel/speicher/ansichtstabelle.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/runden.h"

namespace {

// Count for loops over menu entries: a negative count gives 0, and sheets past the menu's end are
// left out.
int32_t blattzahl()
{
    return std::clamp<int32_t>(global.blattanzahl, 0, blattmenuemaximum);
}

// A drawing read from a file may hold more sheets than the menu has entries.
bool blattgueltig(int32_t blatt)
{
    return blatt >= 1 && blatt <= std::clamp<int32_t>(global.blattanzahl, 0, blattmaximum);
}

// Moves everything tied to the drawing's position by (-dx, -dy): every live
// object, the user origin, the grid origin, the named views' scroll
// positions and the sheet table. Every object moves, also the guide lines
// the selection moves keep in place and the objects outside a running
// import, so that nothing stays behind on the working area; the selection
// stays as it is.
void zeichnungverschieben(int32_t dx, int32_t dy)
{
    const double x = -static_cast<double>(dx), y = -static_cast<double>(dy);
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
        if (eintraglebt(i))
            eintragverschieben(i, x, y, false);
    // x and y are already negated and get added; the integer fields below subtract dx and dy,
    // which is the same shift.
    speicher.streckrahmenxmin += x;
    speicher.streckrahmenxmax += x;
    speicher.streckrahmenymin += y;
    speicher.streckrahmenymax += y;

    global.nullpunktx -= dx;
    global.nullpunkty -= dy;
    global.rasterursprungx -= dx;
    global.rasterursprungy -= dy;
    for (int n = 1; n <= ansichtenmaximum; ++n) {
        // An empty name marks an unused view slot.
        if (ansichtstabelle.ansichtsnamen[n].isEmpty())
            continue;
        tansichtdaten &a = ansichtstabelle.ansichten[n];
        a.ursprungx = static_cast<int32_t>(runden(static_cast<double>(a.ursprungx) - dx));
        a.ursprungy = static_cast<int32_t>(runden(static_cast<double>(a.ursprungy) - dy));
    }
    const int32_t anzahl = std::min<int32_t>(global.blattanzahl, blattmaximum);
    for (int32_t d = 1; d <= anzahl; ++d) {
        tblattdaten &b = global.blatttabelle[d];
        b.x = static_cast<int32_t>(runden(static_cast<double>(b.x) - dx));
        b.y = static_cast<int32_t>(runden(static_cast<double>(b.y) - dy));
    }
    // The active row has just moved, so the working copy is taken from it again; aktuellesblatt
    // must already name a valid row here.
    global.blattx = global.blatttabelle[global.aktuellesblatt].x;
    global.blatty = global.blatttabelle[global.aktuellesblatt].y;
}

} // namespace

QString blattmenuetext(const QString &name, int32_t breite, int32_t hoehe)
{
    return name + QStringLiteral("     ") + QString::number(breite) + QStringLiteral(" * ") + QString::number(hoehe);
}

int32_t blattmittex(int32_t breite)
{
    // A sheet wider than the working area gets a negative corner: width 1400 on an area of 1000
    // gives 500 - 700 = -200.
    return static_cast<int32_t>(runden(global.zeichnungsbreite / 2.0 - breite / 2.0));
}

int32_t blattmittey(int32_t hoehe)
{
    return static_cast<int32_t>(runden(global.zeichnungshoehe / 2.0 - hoehe / 2.0));
}

void blattmittigsetzen()
{
    global.blattx = blattmittex(global.blattbreite);
    global.blatty = blattmittey(global.blatthoehe);
    global.nullpunktx = global.blattx + 20;
    // y grows downwards, so the lower edge is blatty + blatthoehe: with blatty 100 and height 300
    // the origin lies at 380.
    global.nullpunkty = global.blatty + global.blatthoehe - 20;
    global.rasterursprungx = global.nullpunktx;
    global.rasterursprungy = global.nullpunkty;
}

void setblatt()
{
    // With no active sheet (0) the values go to row 1.
    const int32_t blatt = std::max<int32_t>(global.aktuellesblatt, 1);
    if (blatt > blattmaximum)
        return;
    global.blatttabelle[blatt] = {global.blattx, global.blatty, global.blattbreite, global.blatthoehe};
    auto &ui = meldewege();
    if (blatt <= blattmenuemaximum)
        ui.blattmenue->blattmenueeintragsetzen(
            blatt, blattmenuetext(global.blattnamen[blatt], global.blattbreite, global.blatthoehe),
            global.blattanzahl > 1);
}

void getblatt()
{
    const int32_t blatt = global.aktuellesblatt;
    // An active number outside the table leaves the working values as they were.
    if (blatt >= 1 && blatt <= blattmaximum) {
        const tblattdaten &b = global.blatttabelle[blatt];
        global.blattx = b.x;
        global.blatty = b.y;
        global.blattbreite = b.breite;
        global.blatthoehe = b.hoehe;
    }
}

void blattaktivieren(int32_t blatt, int32_t &dx, int32_t &dy)
{
    dx = dy = 0;
    if (!blattgueltig(blatt))
        return;
    // Set before the shift, because zeichnungverschieben reloads blattx and blatty from the row of
    // the active sheet.
    global.aktuellesblatt = blatt;
    for (int32_t d = 1; d <= blattzahl(); ++d)
        meldewege().blattmenue->blattmenuemarkieren(d, d == blatt);
    getblatt();

    const int32_t x0 = blattmittex(global.blattbreite);
    const int32_t y0 = blattmittey(global.blatthoehe);
    if (global.blattx == x0 && global.blatty == y0)
        return;
    // Example: the centred corner is 400 and the sheet lies at 1500, so dx is 1100 and everything
    // moves by -1100, which puts the sheet at 400.
    dx = global.blattx - x0;
    dy = global.blatty - y0;
    zeichnungverschieben(dx, dy);
}

void blattaktivieren(int32_t blatt)
{
    int32_t dx = 0, dy = 0;
    blattaktivieren(blatt, dx, dy);
}

bool blattinansicht(int32_t blatt)
{
    for (int n = 1; n <= ansichtenmaximum; ++n)
        if (!ansichtstabelle.ansichtsnamen[n].isEmpty() &&
            std::as_const(ansichtstabelle.ansichten)[n].blatt == blatt)
            return true;
    return false;
}

void blatthinzufuegen(const QString &name)
{
    auto &ui = meldewege();
    if (global.blattanzahl < blattmenuemaximum) {
        const int32_t neu = std::max<int32_t>(global.blattanzahl, 0) + 1;
        global.blattanzahl = neu;
        global.blattnamen[neu] = name.isEmpty() ? QStringLiteral("Blatt %1").arg(neu) : name;
        // The first sheet had no menu entry while it was alone; setblatt below writes the entry of
        // the new sheet only, so entry 1 is brought in here.
        if (neu == 2)
            ui.blattmenue->blattmenueeintragsetzen(
                1, blattmenuetext(global.blattnamen[1], global.blatttabelle[1].breite, global.blatttabelle[1].hoehe),
                true);
        global.aktuellesblatt = neu;
    }
    for (int32_t d = 1; d <= blattzahl(); ++d)
        ui.blattmenue->blattmenuemarkieren(d, d == global.aktuellesblatt);
    setblatt();
    ui.blattmenue->blattbefehleaktivieren();
    speicher.geaendert = 1;
}

bool blattentfernen()
{
    const int32_t c = global.aktuellesblatt;
    if (global.blattanzahl <= 1 || !blattgueltig(c))
        return false;
    auto &ui = meldewege();

    // Views on the sheet show sheet 1, views on later sheets keep theirs.
    for (int n = 0; n <= ansichtenmaximum; ++n) {
        // Slot 0 is renumbered too, though the shift and blattinansicht start at 1. With sheet 2
        // removed, a view on 3 now names 2, the same sheet at its new place.
        const uint8_t blatt = std::as_const(ansichtstabelle.ansichten)[n].blatt;
        if (blatt == c)
            ansichtstabelle.ansichten[n].blatt = 1;
        else if (blatt > c)
            ansichtstabelle.ansichten[n].blatt = static_cast<uint8_t>(blatt - 1);
    }

    const int32_t alt = std::min<int32_t>(global.blattanzahl, blattmaximum);
    for (int32_t i = c; i < alt; ++i) {
        global.blattnamen[i] = global.blattnamen[i + 1];
        global.blatttabelle[i] = global.blatttabelle[i + 1];
    }
    global.blattnamen[alt].clear();
    global.blatttabelle[alt] = {};
    global.blattanzahl = alt - 1;
    speicher.geaendert = 1;

    const int32_t anzahl = global.blattanzahl;
    // Runs to the old last place, so the entry that fell vacant is emptied. Removing sheet 2 of 4
    // rewrites entries 2 and 3 and blanks 4.
    for (int32_t i = c; i <= std::min<int32_t>(alt, blattmenuemaximum); ++i) {
        const bool da = i <= anzahl;
        const tblattdaten &b = global.blatttabelle[i];
        ui.blattmenue->blattmenueeintragsetzen(
            i, da ? blattmenuetext(global.blattnamen[i], b.breite, b.hoehe) : QString(), da && anzahl > 1);
    }
    if (c > anzahl)
        global.aktuellesblatt = anzahl;
    // A single sheet has no entry in the menu (the sheet panel, which the
    // activation below sets, takes the sheet commands away as well).
    if (anzahl == 1)
        ui.blattmenue->blattmenueeintragsetzen(
            1, blattmenuetext(global.blattnamen[1], global.blatttabelle[1].breite, global.blatttabelle[1].hoehe),
            false);
    // The working values still describe the removed sheet; this loads the row now active. Calling
    // setblatt before it would overwrite that row with the removed sheet's size and place.
    blattaktivieren(global.aktuellesblatt);
    return true;
}
