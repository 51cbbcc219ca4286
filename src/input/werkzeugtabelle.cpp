#include "input/werkzeugtabelle.h"

#include <array>
#include <initializer_list>
#include <vector>

#include "kernel/speicher/global.h"

// Families not built yet keep empty rows in werkzeugfamilien.h; the tables
// still route to them, so each family's object takes over when its unit
// registers it. What each row stands for, by family (n = step):
//   zeichen   Zeichenfamilie (tools/zeichenfunktionen.h)
//   flaechen  Flaechenfamilie (tools/flaechenfunktionen.h)
//   pfeil     pfeilpunkt<n>setzen, pfeilschritt<n>bewegen, pfeilwerkzeugbeenden, pfeilvorschauloeschen
//   werkzeug  werkzeugpunkt<n>setzen, werkzeugschritt<n>bewegen, werkzeugbeenden, werkzeugvorschauloeschen
//   konstr    konstrpunkt<n>setzen, konstrschritt<n>bewegen, konstrwerkzeugbeenden, konstrvorschauloeschen
//   mess      Messfamilie (tools/messwerkzeuge.h)
//   verlauf   verlaufpunkt<n>setzen, verlaufschritt<n>bewegen, verlaufwerkzeugbeenden, verlaufvorschauloeschen
//   text      textpunkt<n>setzen, textschritt<n>bewegen, textwerkzeugbeenden, textvorschauloeschen
//   bitmap    bitmapwerkzeugstarten (1), bitmapwerkzeugausfuehren (2), einpasspunktsetzen (3),
//             bitmapeinpassen (4), bitmapschritt<n>bewegen, bitmapwerkzeugbeenden
//   wand      Wandfamilie (building/wandwerkzeuge.h): the insulation 706 also has a third step

namespace {

using F = Werkzeugfamilie;

struct Bereich
{
    uint16_t von, bis;
    Bereich(uint16_t nummer) : von(nummer), bis(nummer) {}
    Bereich(uint16_t a, uint16_t b) : von(a), bis(b) {}
};

struct Zeile
{
    F familie;
    std::vector<Bereich> nummern;
};
using Tabelle = std::vector<Zeile>;

F suchen(const Tabelle &tabelle, uint16_t funktion)
{
    for (const Zeile &zeile : tabelle)
        for (const Bereich &b : zeile.nummern)
            if (funktion >= b.von && funktion <= b.bis)
                return zeile.familie;
    return F::keine;
}

// The numbers of the line and area families recur in most tables.
const std::vector<Bereich> zeichenmitte = {{1, 8}, {10, 12}, 14, 15, 25, 26, 28, 29, 36};
const std::vector<Bereich> flaechenalle = {9, {16, 24}, {30, 35}, 37, 38, {48, 52}};

// A table that differs from another in the rows of some families (an
// empty row drops the family).
Tabelle abweichend(const Tabelle &basis, const Tabelle &ersatz)
{
    Tabelle t = basis;
    for (Zeile &zeile : t)
        for (const Zeile &e : ersatz)
            if (zeile.familie == e.familie)
                zeile.nummern = e.nummern;
    return t;
}

std::vector<Bereich> verbinden(std::initializer_list<std::vector<Bereich>> teile)
{
    std::vector<Bereich> alle;
    for (const auto &teil : teile)
        alle.insert(alle.end(), teil.begin(), teil.end());
    return alle;
}

// Clicks of step 1; the moves of step 1 take the same tools.
const Tabelle &schritt1()
{
    static const Tabelle t = {
        {F::zeichen, verbinden({zeichenmitte, {39, {42, 47}, {53, 55}, 135, {800, 802}, 810, {813, 817}}})},
        {F::flaechen, verbinden({flaechenalle, {56}})},
        {F::pfeil, {100, 107, 108, 120, {130, 134}, {139, 142}, {600, 602}, 604, 605}},
        {F::werkzeug, {{101, 106}, {121, 129}, 137, 144}},
        {F::konstr, {{200, 213}, {803, 809}, 811, 812}},
        {F::mess, {{300, 319}}},
        {F::verlauf, {{400, 407}}},
        {F::bitmap, {{450, 457}}},
        {F::text, {500, {502, 508}}},
        {F::wand, {{700, 706}}},
    };
    return t;
}

const std::vector<Bereich> &zeichenschritt2()
{
    static const std::vector<Bereich> n =
        verbinden({zeichenmitte, {{42, 47}, 53, 135, {800, 802}, 810, {813, 816}}});
    return n;
}

const Tabelle &klick2()
{
    static const Tabelle t = {
        {F::zeichen, zeichenschritt2()},
        {F::flaechen, flaechenalle},
        {F::pfeil, {107, {110, 112}, {114, 119}, 139, 140, 142, {600, 602}, 606}},
        {F::werkzeug, {{101, 106}, {126, 129}, 137, 144}},
        {F::konstr, {{200, 213}, {803, 809}, 811, 812}},
        {F::mess, {{300, 319}}},
        {F::verlauf, {{400, 407}}},
        {F::bitmap, {{450, 457}}},
        {F::text, {{502, 504}, 507}},
        {F::wand, {{700, 706}}},
    };
    return t;
}

// Moves of step 2 differ: the pointer's frame (100) moves, the rotation
// panel (600) does not, and 207 has only its first move.
const Tabelle &bewegung2()
{
    static const Tabelle t = abweichend(
        klick2(), {{F::pfeil, {100, 107, {110, 112}, {114, 119}, 139, 140, 142, 601, 602, 606}},
                   {F::konstr, {{200, 206}, {208, 213}, {803, 809}, 811, 812}}});
    return t;
}

const std::vector<Bereich> zeichenschritt3 = {5, 6, {10, 12}, 14, 15, 29, {44, 46}, 814};
const std::vector<Bereich> flaechenschritt3 = {{19, 24}, 30, 31, 33, 34, 38, {48, 50}};

const Tabelle &klick3()
{
    static const Tabelle t = {
        {F::zeichen, zeichenschritt3},
        {F::flaechen, flaechenschritt3},
        {F::konstr, {212, 805, 807, 809}},
        {F::mess, {{300, 303}, {306, 319}}},
        {F::verlauf, {{400, 403}, 405, 407}},
        {F::text, {504, 507}},
        {F::bitmap, {450}},
        {F::wand, {706}},
    };
    return t;
}

// Moves of step 3 miss 300, 313 and 316 and take every gradient.
const Tabelle &bewegung3()
{
    static const Tabelle t = abweichend(
        klick3(), {{F::mess, {{301, 303}, {306, 312}, 314, 315, {317, 319}}}, {F::verlauf, {{400, 407}}}});
    return t;
}

const Tabelle &klick4()
{
    static const Tabelle t = {
        {F::zeichen, {5, 6, {10, 12}}},
        {F::flaechen, {{19, 22}, 24, 34}},
        {F::konstr, {212, 809}},
        {F::mess, {311, 312}},
        {F::verlauf, {401, 405}},
        {F::bitmap, {450}},
    };
    return t;
}

const Tabelle &bewegung4()
{
    static const Tabelle t = abweichend(klick4(), {{F::verlauf, {{400, 407}}}});
    return t;
}

const Tabelle &schritt5()
{
    static const Tabelle t = {{F::mess, {{300, 319}}}};
    return t;
}

// The right click's finish: the first clicks' families, with the pointer's
// drag states and without the one-click tools that have nothing to finish.
const Tabelle &beenden()
{
    static const Tabelle t = abweichend(
        schritt1(),
        {{F::zeichen, verbinden({zeichenmitte, {39, {42, 47}, 53, 55, 135, {800, 802}, 810, {813, 816}}})},
         {F::pfeil, {100, 107, 108, {110, 112}, {114, 119}, {130, 134}, {139, 142}, 601, 602, {604, 606}}}});
    return t;
}

// The cancel leaves out the one-click tools, 205, every dimension tool but
// 316, and the walls: their constructions are only reset.
const Tabelle &abbruch()
{
    static const Tabelle t = abweichend(
        beenden(), {{F::zeichen, zeichenschritt2()},
                    {F::flaechen, flaechenalle},
                    {F::pfeil, {100, 107, 108, {110, 112}, {114, 120}, 130, 131, {139, 142}, {600, 602}, {604, 606}}},
                    {F::konstr, {{200, 204}, {206, 213}, {803, 809}, 811, 812}},
                    {F::mess, {316}},
                    {F::wand, {}}});
    return t;
}

const Tabelle &loeschen()
{
    static const Tabelle t = abweichend(
        beenden(), {{F::zeichen, verbinden({zeichenmitte, {{42, 47}, {53, 55}, 135, {800, 802}, 810, {813, 817}}})},
                    {F::pfeil, {100, 107, {110, 112}, {114, 119}, 132, {139, 142}, {600, 602}, {604, 606}}},
                    {F::bitmap, {}}});
    return t;
}

// The family of a tool in step schritt (1 to 5) by the tables of the steps.
Werkzeugfamilie schrittfamilie(const std::array<const Tabelle &(*)(), 5> &tabellen, uint16_t funktion, int schritt)
{
    if (schritt < 1 || schritt > 5)
        return F::keine;
    return suchen(tabellen[size_t(schritt - 1)](), funktion);
}

} // namespace

Werkzeugfamilie klickfamilie(uint16_t funktion, int schritt)
{
    return schrittfamilie({schritt1, klick2, klick3, klick4, schritt5}, funktion, schritt);
}

Werkzeugfamilie bewegungsfamilie(uint16_t funktion, int schritt)
{
    return schrittfamilie({schritt1, bewegung2, bewegung3, bewegung4, schritt5}, funktion, schritt);
}

Werkzeugfamilie beendenfamilie(uint16_t funktion)
{
    return suchen(beenden(), funktion);
}

Werkzeugfamilie abbruchfamilie(uint16_t funktion)
{
    return suchen(abbruch(), funktion);
}

Werkzeugfamilie loeschfamilie(uint16_t funktion)
{
    return suchen(loeschen(), funktion);
}

int erwarteterschritt()
{
    const uint8_t flaggen[] = {global.ersterpunkt, global.zweiterpunkt, global.dritterpunkt, global.vierterpunkt,
                               global.fuenfterpunkt};
    for (int i = 0; i < 5; ++i)
        if (flaggen[i] == 1)
            return i + 1;
    return 0;
}
