/*
 * Copies the string-table texts into one program-wide object and joins stored fragments into the
 * delete and print confirmations. A table pairs each id with a member of that object, and a single
 * loop walks it at load time, while the window titles are set in code. The confirmations read only
 * what the load has stored, so it has to run before them.
 */
#include "kernel/speicher/systemtexte.h"

#include "platform/stringtabelle.h"
#include "platform/zustandsanmeldung.h"

TSystemtexte systemtexte;
// Stands below the object it refers to: within one source file, globals are constructed in the
// order they are defined.
static const Zustandsanmeldung systemtexteanmeldung(systemtexte);

namespace {

struct Textzuordnung
{
    int id;
    // A pointer to member names the field without an object; the loader applies it to systemtexte.
    QString TSystemtexte::*text;
};

// Row order is free, since each row fills its own field. A new text needs a field and a row here,
// or it stays empty.
const Textzuordnung zuordnungen[] = {
    {60000, &TSystemtexte::speichernfrage},
    {60001, &TSystemtexte::unterebeneverschiebenfrage},
    {60003, &TSystemtexte::druckfrageanfang},
    {60004, &TSystemtexte::druckfrageende},
    {60007, &TSystemtexte::loeschfrageanfang},
    {60008, &TSystemtexte::loeschfrageunterebene},
    {60009, &TSystemtexte::loeschfrageebene},
    {60010, &TSystemtexte::loeschfrageende},
    {60011, &TSystemtexte::schraffurloeschenfrage},
    {60090, &TSystemtexte::konverteraktiv},
    {60100, &TSystemtexte::parallelelinien},
    {60103, &TSystemtexte::dateidefekt},
    {60104, &TSystemtexte::austauschdateifehlerhaft},
    {60105, &TSystemtexte::pfadfehlerhaft},
    {60106, &TSystemtexte::programmwirdbeendet},
    {64003, &TSystemtexte::bitmapspeicherfehlt},
    {64004, &TSystemtexte::keinefarbpalette},
    {60031, &TSystemtexte::unterebeneselektieren},
    {60042, &TSystemtexte::ebenenpraefix},
    {60043, &TSystemtexte::unterebenenpraefix},
    {60044, &TSystemtexte::stiftpraefix},
    {60045, &TSystemtexte::haarlinie},
    {60048, &TSystemtexte::laengetext},
    {60049, &TSystemtexte::winkeltext},
    {60050, &TSystemtexte::breitetext},
    {60051, &TSystemtexte::hoehetext},
    {60052, &TSystemtexte::abstandtext},
    {60054, &TSystemtexte::radiustext},
    {60055, &TSystemtexte::anfangswinkeltext},
    {60056, &TSystemtexte::endwinkeltext},
    {60057, &TSystemtexte::objektetext},
    {60062, &TSystemtexte::mehrfachkopierotationtitel},
    {60063, &TSystemtexte::mehrfachkopieradialtitel},
    {60073, &TSystemtexte::mehrfachkopielinear},
    {60074, &TSystemtexte::mehrfachkopiematrix},
    {60075, &TSystemtexte::mehrfachkopieradial},
    {60076, &TSystemtexte::mehrfachkopierotation},
    {60077, &TSystemtexte::zeichnungoeffnen},
    {60078, &TSystemtexte::zeichnungspeichern},
    {60082, &TSystemtexte::importieren},
    {60083, &TSystemtexte::exportieren},
    {60084, &TSystemtexte::bitmapumwandeln},
    {60085, &TSystemtexte::bildoptimieren},
    {60087, &TSystemtexte::vektorenerzeugen},
};

} // namespace

void LoadSystemTexts()
{
    for (const Textzuordnung &z : zuordnungen)
        systemtexte.*z.text = stringtabelletext(z.id);
    systemtexte.fenstertitel = QStringLiteral("Zeravin 14.0");
    // Extends the title set just above, so that assignment must come first.
    systemtexte.fenstertitelneu = systemtexte.fenstertitel + QStringLiteral(" - <Neue Zeichnung>");
}

QString loeschfrage(bool unterebene)
{
    // The blanks between the parts belong to the fragments: true gives "Wollen Sie " + "die
    // aktuelle Unterebene" + " wirklich löschen?".
    return systemtexte.loeschfrageanfang +
           (unterebene ? systemtexte.loeschfrageunterebene : systemtexte.loeschfrageebene) +
           systemtexte.loeschfrageende;
}

QString druckfrage(int64_t seiten)
{
    // QString::number ignores the locale, so 1200 pages appear as "1200" without a group
    // separator.
    return systemtexte.druckfrageanfang + QString::number(seiten) + systemtexte.druckfrageende;
}

