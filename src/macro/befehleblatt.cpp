// The sheet and undo commands: one undo step back, a new sheet at an offset
// from the current one, the current sheet's size, and activating a sheet.

#include "kernel/auswahl/auswahl.h"
#include "kernel/bearbeitung/verschieben.h"
#include "kernel/speicher/ansichtstabelle.h"
#include "kernel/speicher/blaetter.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "macro/makrobefehle.h"
#include "macro/makrofehler.h"
#include "macro/makroobjekte.h"
#include "macro/makrostapel.h"
#include "macro/makrowerte.h"
#include "platform/zahlen.h"

namespace {

void UNDO(Befehlsrahmen &)
{
    meldewege().makro->schrittzurueck();
}

void NEWPAGE(Befehlsrahmen &r)
{
    if (!operandenpruefen(3, r.wort))
        return;
    try {
        // Operands count from the top of the stack: y was pushed last, x before it and the name
        // first.
        const QString name = operand(2);
        const double x = makrozahl(operand(1));
        const double y = makrozahl(operand());
        operandenentfernen(3);
        TGlobal &g = global;
        // With every sheet in use nothing is added and nothing moves.
        if (g.blattanzahl >= blattmenuemaximum) {
            psfehler(makrofehlernummer::blaettervoll, r.wort);
            return;
        }
        blatthinzufuegen(name);
        // One macro unit is 1/k drawing units, hence the division: with k = 0.5 an x of 10 gives
        // dx = 20.
        const double k = g.einheitenfaktor * r.massstab;
        const int32_t dx = makroganzgerundet(x / k);
        const int32_t dy = makroganzgerundet(y / k);
        // The current sheet keeps its place and the older content moves by -dx, -dy instead, which
        // puts the sheet at the wanted offset from it. An offset that rounds to 0 both ways skips
        // the block.
        if (dx != 0 || dy != 0) {
            auswahlmerken();
            allesauswaehlen();
            auswahlverschieben(-dx, -dy);
            auswahlwiederherstellen();
            // Views without a name are skipped; the named ones follow the shifted content.
            for (int n = 1; n <= ansichtenmaximum; ++n)
                if (!ansichtstabelle.ansichtsnamen[n].isEmpty()) {
                    ansichtstabelle.ansichten[n].ursprungx -= dx;
                    ansichtstabelle.ansichten[n].ursprungy -= dy;
                }
            // The current sheet is the fixed point of the shift; the second bound keeps the index
            // inside the table.
            for (int32_t b = 1; b <= g.blattanzahl && b <= blattmaximum; ++b)
                if (b != g.aktuellesblatt) {
                    g.blatttabelle[b].x -= dx;
                    g.blatttabelle[b].y -= dy;
                }
        }
        meldewege().blattmenue->blattbefehleaktivieren();
        meldewege().zeichnung->figurzeichnen();
    } catch (const std::exception &) {
        psfehler(99, r.wort);
    }
}

void SETPAGESIZE(Befehlsrahmen &r)
{
    if (!operandenpruefen(3, r.wort))
        return;
    // Failures end the command silently; what was set stays.
    TGlobal &g = global;
    int32_t breite = 0, hoehe = 0;
    if (!makroganzzahlversuchen(operand(2), breite))
        return;
    // Stored before the height is read, so an unreadable height leaves the new width beside the
    // old height and setblatt is not reached.
    g.blattbreite = breite;
    if (!makroganzzahlversuchen(operand(1), hoehe))
        return;
    g.blatthoehe = hoehe;
    // Compared as text: exactly "0" centres the sheet, while "0.0" or another value keeps its
    // position.
    if (operand() == QLatin1String("0")) {
        g.blattx = blattmittex(g.blattbreite);
        g.blatty = blattmittey(g.blatthoehe);
    }
    setblatt();
    blattvariablensetzen(r.massstab, true);
}

void SETPAGE(Befehlsrahmen &r)
{
    if (!operandenpruefen(1, r.wort))
        return;
    const QString blatt = operandnehmen();
    int32_t k = 0;
    // Text that is no whole number counts as 0, and 0 starts the search by name.
    if (!makroganzzahlversuchen(blatt, k))
        k = 0;
    const TGlobal &g = global;
    // The loop has no break, so of several sheets with the same name the last one wins.
    if (k == 0)
        for (int32_t b = 1; b <= g.blattanzahl && b <= blattmaximum; ++b)
            if (g.blattnamen[b] == blatt)
                k = b;
    // A name that was not found still has k = 0 here and ends the command without an error, as a
    // number past the last sheet does.
    if (k < 1 || k > g.blattanzahl || k > blattmenuemaximum)
        return;
    blattaktivieren(k);
    global.teilbild = 0;
    meldewege().zeichnung->figurzeichnen();
    meldewege().zeichnung->vollbild();
}

const Befehlseintrag befehle[] = {
    {"UNDO", &UNDO},
    {"NEWPAGE", &NEWPAGE},
    {"SETPAGESIZE", &SETPAGESIZE},
    {"SETPAGE", &SETPAGE},
};

} // namespace

std::span<const Befehlseintrag> blattbefehle()
{
    return befehle;
}
