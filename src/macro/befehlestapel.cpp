// The stack commands (with the indirect variable access "\VAR" EXCH), the
// date, the time and a millisecond counter, a new undo step, and the layers:
// creating or activating layers and sub-layers, their display modes and the
// active layer's unit.
#include <QDateTime>
#include <stdexcept>
#include <cmath>

#include "kernel/bemassung/masse.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/systemtexte.h"
#include "kernel/speicher/undo.h"
#include "macro/makrobefehle.h"
#include "macro/makroobjekte.h"
#include "macro/makrostapel.h"
#include "macro/makrowerte.h"
#include "platform/uhr.h"

namespace {

void CLEAR(Befehlsrahmen &)
{
    makrolauf.stapel.clear();
}

void DUP(Befehlsrahmen &r)
{
    if (operandenpruefen(1, r.wort))
        ablegen(operand(), r.wort);
}

void MULTIDUP(Befehlsrahmen &r)
{
    if (!operandenpruefen(1, r.wort))
        return;
    // The count is cut to a whole number and compared as a double, so a huge count is refused
    // before the cast to 32 bits.
    const double wert = std::trunc(makrozahl(operand()));
    operandenentfernen(1);
    // The count itself is already popped here, so the height covers only the operands that can be
    // copied.
    if (wert > double(makrolauf.stapelhoehe())) {
        psfehler(1, r.wort);
        return;
    }
    if (wert <= 0)
        return;
    const int32_t n = int32_t(wert);
    for (int32_t i = n - 1; i >= 0; --i)
        if (!ablegen(operand(n - 1), r.wort))
            return;
}

void POP(Befehlsrahmen &r)
{
    if (!obenentfernen())
        psfehler(1, r.wort);
}

void EXCH(Befehlsrahmen &r)
{
    // An ordinary exchange ends here. The lines below run only when obenvertauschen declines
    // although two operands are present.
    if (obenvertauschen() || !operandenpruefen(2, r.wort))
        return;
    // The name below the top is replaced by the variable's value; an unknown name stays as text.
    // The top operand is removed in both cases.
    if (const int32_t z = variablesuchen(makroklein(operand(1))); z >= 0)
        operand(1) = makrolauf.variablenwerte[size_t(z)];
    operandenentfernen(1);
}

void NEWUNDO(Befehlsrahmen &)
{
    undoschrittanlegen();
}

void GETDATE(Befehlsrahmen &r)
{
    ablegen(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")), r.wort);
}

void GETTIME(Befehlsrahmen &r)
{
    ablegen(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")), r.wort);
}

void TIMER(Befehlsrahmen &r)
{
    ablegen(makroganztext(std::abs(laufzeitms())), r.wort);
}

void ebenenlistenfuellen()
{
    meldewege().ebenenlisten->ebenenlistefuellen();
    meldewege().ebenenlisten->unterebenenlistefuellen();
}

void CREATELAYER(Befehlsrahmen &r)
{
    if (!operandenpruefen(2, r.wort))
        return;
    TGlobal &g = global;
    const QString name = operand(1);
    const double massstab = makrozahl(operand());
    operandenentfernen(2);
    int gefunden = 0;
    // An empty name skips the search, because empty entries mark free layers; such a call creates
    // a new layer.
    if (!name.isEmpty())
        for (int k = 1; k <= planteilmaximum; ++k)
            if (g.planteilnamen[k] == name)
                gefunden = k;
    // A known layer is only activated: it returns to the sub-layer remembered for it and keeps its
    // own scale, so the scale operand has no effect.
    if (gefunden != 0) {
        g.aktiverplanteil = uint8_t(gefunden);
        g.aktivefolie = g.planteilfolie[gefunden];
        blattvariablensetzen(massstabvonplanteil(gefunden), true);
        vordefiniertsetzen(makrozeile::massstab, makrozahltext(massstabvonplanteil(gefunden)));
        ebenenlistenfuellen();
        meldewege().makro->schutzstatussetzen();
        return;
    }
    int frei = 0;
    // The second loop condition stops at the first free layer.
    for (int k = 1; k <= planteilmaximum && frei == 0; ++k)
        if (g.planteilnamen[k].isEmpty())
            frei = k;
    if (frei == 0) {
        psfehler(25, r.wort);
        return;
    }
    // A name must be stored in any case, since an empty one would leave the layer marked as free.
    g.planteilnamen[frei] = name.isEmpty() ? systemtexte.ebenenpraefix + QString::number(frei) : name;
    g.aktiverplanteil = uint8_t(frei);
    // Names left under this number are cleared, so the new layer starts with its first sub-layer
    // alone.
    for (int s = 1; s <= folienmaximum; ++s)
        g.folienamen[folienindex(frei, s)].clear();
    g.folienamen[folienindex(frei, 1)] = systemtexte.unterebenenpraefix + QStringLiteral("1");
    g.aktivefolie = 1;
    g.planteilfolie[frei] = 1;
    // The scale is stored before massstabvonplanteil is asked for this layer in the next lines.
    g.planteilmassstab[frei] = massstab;
    blattvariablensetzen(massstabvonplanteil(frei), true);
    vordefiniertsetzen(makrozeile::massstab, makrozahltext(massstabvonplanteil(frei)));
    ebenenlistenfuellen();
}

void CREATESUBLAYER(Befehlsrahmen &r)
{
    if (!operandenpruefen(1, r.wort))
        return;
    TGlobal &g = global;
    const QString name = operandnehmen();
    const int ebene = g.aktiverplanteil;
    // The active layer number is used as an array index below, so a number outside the table
    // leaves by exception; the name operand is already popped by then.
    if (ebene < 1 || ebene > planteilmaximum)
        throw std::out_of_range("keine aktive Ebene");
    int gefunden = 0;
    if (!name.isEmpty())
        for (int s = 1; s <= folienmaximum; ++s)
            if (g.folienamen[folienindex(ebene, s)] == name)
                gefunden = s;
    if (gefunden == 0) {
        // Without a match the first unnamed sub-layer is taken; when all are named, error 26 is
        // reported and nothing changes.
        for (int s = 1; s <= folienmaximum && gefunden == 0; ++s)
            if (g.folienamen[folienindex(ebene, s)].isEmpty())
                gefunden = s;
        if (gefunden == 0) {
            psfehler(26, r.wort);
            return;
        }
        g.folienamen[folienindex(ebene, gefunden)] =
            name.isEmpty() ? systemtexte.unterebenenpraefix + QString::number(gefunden) : name;
    }
    g.aktivefolie = uint8_t(gefunden);
    // The choice is also remembered per layer, which is where CREATELAYER finds it when it
    // activates the layer again.
    g.planteilfolie[ebene] = uint8_t(gefunden);
    ebenenlistenfuellen();
}

void GETLAYERVISIBLE(Befehlsrahmen &r)
{
    ablegen(makroganztext(global.planteilmodus), r.wort);
}

void GETSUBLAYERVISIBLE(Befehlsrahmen &r)
{
    const int ebene = global.aktiverplanteil;
    // Without a valid active layer the mode reads as 0, so the macro still gets a result on the
    // stack.
    ablegen(makroganztext(ebene >= 1 && ebene <= planteilmaximum ? global.planteilanzeige[ebene] : 0), r.wort);
}

// The mode operand of the two SET...VISIBLE commands: 0, 1 or 2, -1 for any
// other value.
int modusnehmen()
{
    const double wert = std::trunc(makrozahl(operand()));
    operandenentfernen(1);
    // The comparison follows the truncation, so 1.9 counts as 1 and -0.5 as 0, while 3 gives -1.
    // The operand is consumed in each case.
    return wert == 0.0 || wert == 1.0 || wert == 2.0 ? int(wert) : -1;
}

void SETLAYERVISIBLE(Befehlsrahmen &r)
{
    if (!operandenpruefen(1, r.wort))
        return;
    const int modus = modusnehmen();
    // An unknown mode changes nothing and reports no error.
    if (modus < 0)
        return;
    global.planteilmodus = uint8_t(modus);
    meldewege().ebenenmodus->planteilmodusknopfsetzen(uint8_t(modus));
    meldewege().ebenenlisten->ebenenmanageraktualisieren();
}

void SETSUBLAYERVISIBLE(Befehlsrahmen &r)
{
    if (!operandenpruefen(1, r.wort))
        return;
    const int modus = modusnehmen();
    const int ebene = global.aktiverplanteil;
    if (modus < 0 || ebene < 1 || ebene > planteilmaximum)
        return;
    global.planteilanzeige[ebene] = uint8_t(modus);
    meldewege().ebenenmodus->foliemodusknopfsetzen(uint8_t(modus));
    meldewege().ebenenlisten->ebenenmanageraktualisieren();
}

void SETLAYERUNIT(Befehlsrahmen &r)
{
    if (!operandenpruefen(3, r.wort))
        return;
    const QString einheit = makroklein(operand(2));
    const QString stellen = operand(1);
    const QString anzeigen = operand();
    operandenentfernen(3);
    static const char *const einheiten[] = {"mm", "cm", "m", "km", "inch", "yard", "feet", "miles"};
    // The settings are packed into one byte: the unit number 1 to 8 in the low bits, 16, 32 or 64
    // for one to three decimals, and 128 for the display. The operands "m", "2" and "1" give 3 +
    // 32 + 128 = 163; the largest sum is 200. An unknown unit leaves the low part 0.
    int wert = 0;
    for (int i = 0; i < 8; ++i)
        if (einheit == QLatin1String(einheiten[i]))
            wert = i + 1;
    if (stellen == QLatin1String("1"))
        wert += 16;
    else if (stellen == QLatin1String("2"))
        wert += 32;
    else if (stellen == QLatin1String("3"))
        wert += 64;
    // Only the exact text "0" turns the display off; other texts, an empty one included, turn it
    // on.
    if (anzeigen != QLatin1String("0"))
        wert += 128;
    const int ebene = global.aktiverplanteil;
    if (ebene >= 1 && ebene <= planteilmaximum)
        global.planteileinheit[ebene] = uint8_t(wert);
}

const Befehlseintrag befehle[] = {
    {"CLEAR", &CLEAR},
    {"DUP", &DUP},
    {"MULTIDUP", &MULTIDUP},
    {"POP", &POP},
    {"EXCH", &EXCH},
    {"NEWUNDO", &NEWUNDO},
    {"GETDATE", &GETDATE},
    {"GETTIME", &GETTIME},
    {"TIMER", &TIMER},
    {"CREATELAYER", &CREATELAYER},
    {"CREATESUBLAYER", &CREATESUBLAYER},
    {"GETLAYERVISIBLE", &GETLAYERVISIBLE},
    {"SETLAYERVISIBLE", &SETLAYERVISIBLE},
    {"GETSUBLAYERVISIBLE", &GETSUBLAYERVISIBLE},
    {"SETSUBLAYERVISIBLE", &SETSUBLAYERVISIBLE},
    {"SETLAYERUNIT", &SETLAYERUNIT},
};

} // namespace

std::span<const Befehlseintrag> stapelbefehle()
{
    return befehle;
}
