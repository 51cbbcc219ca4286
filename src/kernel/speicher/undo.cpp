#include "kernel/speicher/undo.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/befehlsrahmen.h"
#include "kernel/speicher/entfernen.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/notsicherung.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/wartecursor.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leihgabe.h"

std::function<void(const char *stelle)> undofehlertest;

namespace {

// Counted for taking a command back: steps opened, shifts of the history
// window by 10 steps, and resets of the history. They only grow.
int64_t geoeffneteschritte = 0;
int64_t schrittverschiebungen = 0;
int64_t historienzuruecksetzungen = 0;

// Tool number of dragging the selection: repeated drags share one snapshot.
constexpr int32_t ziehwerkzeug = 119;

void fehlerprobe(const char *stelle)
{
    if (undofehlertest)
        undofehlertest(stelle);
}

int8_t alsschritt(int wert) { return static_cast<int8_t>(wert); }

// Runs a step of the history under the guard that ends in the emergency save.
// With 'zuruecknehmbar', memory running out inside a user's command goes on
// to the command's frame, which takes the command back.
template <class F> void geschuetzt(const char *stelle, F &&arbeit, bool zuruecknehmbar = false)
{
    notsicherunggeschuetzt(
        [&] {
            fehlerprobe(stelle);
            arbeit();
        },
        zuruecknehmbar);
}

// Collects the runs of consecutive stored positions 1..bis for which weg(i) holds.
template <class P> std::vector<Eintragslauf> laeufesammeln(int32_t bis, P &&weg)
{
    std::vector<Eintragslauf> laeufe;
    for (int32_t i = 1; i <= bis; ++i) {
        if (!weg(i))
            continue;
        if (!laeufe.empty() && laeufe.back().anfang + laeufe.back().laenge == i)
            ++laeufe.back().laenge;
        else
            laeufe.push_back({i, 1});
    }
    return laeufe;
}

void stempeltauschen(int32_t i)
{
    TObjektspeicher &s = speicher;
    const int8_t schritt = s.objektschritt[i];
    s.objektschritt[i] = s.objektaltschritt[i];
    s.objektaltschritt[i] = schritt;
}

// Swaps the two stamps of every stored entry marked with the step.
void schrittmarketauschen(int schritt)
{
    TObjektspeicher &s = speicher;
    const int8_t marke = alsschritt(-schritt);
    for (int32_t i = 1; i <= s.eintraggesamt; ++i)
        if (s.objektschritt[i] == marke || s.objektaltschritt[i] == marke)
            stempeltauschen(i);
}

// Kinds of a wall's side lines and outline lines.
constexpr uint8_t typwandlinie = 11;
constexpr uint8_t typwandkante = 12;

// Marks as changed the layers whose wall lines the step made, edited or
// deleted (global.wandaenderung): their joints are worked out again from
// the walls that are there after the step is undone or redone.
void wandebenenvormerken(int schritt)
{
    const TObjektspeicher &s = speicher;
    const int8_t neu = alsschritt(schritt), marke = alsschritt(-schritt);
    for (int32_t i = 1; i <= s.eintraggesamt; ++i) {
        if (s.objekttyp[i] != typwandlinie && s.objekttyp[i] != typwandkante)
            continue;
        if (s.objektschritt[i] != neu && s.objektschritt[i] != marke && s.objektaltschritt[i] != marke)
            continue;
        const uint8_t planteil = planteillesen(i);
        if (planteil >= 1 && planteil <= planteilmaximum)
            global.wandaenderung[planteil] = 1;
    }
}

// One stamp moved by the shift of the history window by 10 steps.
int8_t stempelverschieben(int8_t stempel)
{
    if (stempel > 0)
        return alsschritt(std::max(stempel - 10, 1));
    if (stempel < 0)
        return alsschritt(stempel + 10 >= 0 ? -1 : stempel + 10);
    return 0;
}

// --- Copy-on-write snapshot ------------------------------------------------

template <class R> int32_t recordkopieren(int32_t quelleslot)
{
    constexpr Recordart art = Recordtabelle<R>::art;
    auto &liste = speicher.*Recordtabelle<R>::liste;
    const int32_t ziel = freienplatzsuchen(art);
    if (ziel == 0)
        return 0;
    const R *quelle =
        quelleslot >= 1 && quelleslot <= recordkapazitaet(art) ? liste[quelleslot].get() : nullptr;
    // An entry whose record is missing gets an empty one rather than none,
    // so that no reader meets an empty slot.
    speicheraenderungmelden();
    liste[ziel] = quelle ? std::make_unique<R>(*quelle) : std::make_unique<R>();
    return ziel;
}

} // namespace

int32_t recordkopieren(Recordart art, int32_t quelleslot)
{
    switch (art) {
    case Recordart::linie: return recordkopieren<tliniendaten>(quelleslot);
    case Recordart::bogen: return recordkopieren<tbogendaten>(quelleslot);
    case Recordart::bezier: return recordkopieren<Tbezierdaten>(quelleslot);
    case Recordart::polygon: return recordkopieren<Tpolygondaten>(quelleslot);
    case Recordart::mess: return recordkopieren<tmessdaten>(quelleslot);
    case Recordart::gruppe: return recordkopieren<tgruppendaten>(quelleslot);
    case Recordart::bild: return recordkopieren<tbilddaten>(quelleslot);
    case Recordart::text: return recordkopieren<Tfliestextdaten>(quelleslot);
    case Recordart::metafile: return recordkopieren<tmetafiledaten>(quelleslot);
    case Recordart::keine: break;
    }
    return 0;
}

namespace {

// Position of an entry after the copies were inserted behind each run.
int32_t neueposition(const std::vector<Eintragslauf> &laeufe, int32_t position)
{
    int32_t davor = 0; // copies inserted in front of the run or stretch
    for (const Eintragslauf &lauf : laeufe) {
        if (position < lauf.anfang)
            break;
        if (position < lauf.anfang + lauf.laenge)
            return position + davor;
        davor += lauf.laenge;
    }
    return position + davor;
}

void kopieanlegen()
{
    TObjektspeicher &s = speicher;
    if (global.funktion == ziehwerkzeug && s.undokopiefunktion == ziehwerkzeug
        && !meldewege().fortschritt->strgtastegehalten())
        return;

    if (s.objektanzahl > 0) {
        undoschrittanlegen();
        const int8_t schritt = s.undoschritt;
        const int32_t ende = s.objektanzahl;
        const int32_t gesamt = s.eintraggesamt;
        s.geaendert = 1;

        // Runs of selected entries; an entry that is not alive (an undone
        // step left it selected) is neither copied nor stamped, which would
        // bring it back.
        const std::vector<Eintragslauf> laeufe = laeufesammeln(ende, [&s](int32_t i) {
            return s.objektmarkiert[i] == 1 && eintraglebt(i);
        });
        int32_t anzahl = 0;
        for (const Eintragslauf &lauf : laeufe)
            anzahl += lauf.laenge;

        if (anzahl > 0) {
            // Room for all copies at once; a failed growth has already run the
            // emergency save, and nothing is changed.
            while (gesamt + anzahl >= s.eintragkapazitaet) {
                const int32_t vorher = s.eintragkapazitaet;
                eintraegevergroessern();
                if (s.eintragkapazitaet == vorher)
                    return;
            }

            // The copies' records first, so that a failure leaves the order
            // untouched.
            std::vector<int32_t> neueslots;
            neueslots.reserve(std::size_t(anzahl));
            auto kopienfreigeben = [&] {
                std::size_t k = 0;
                for (const Eintragslauf &lauf : laeufe)
                    for (int32_t p = lauf.anfang; p < lauf.anfang + lauf.laenge && k < neueslots.size();
                         ++p, ++k)
                        recordfreigeben(recordartvontyp(s.objekttyp[p]), neueslots[k]);
            };
            try {
                for (const Eintragslauf &lauf : laeufe) {
                    for (int32_t p = lauf.anfang; p < lauf.anfang + lauf.laenge; ++p) {
                        const Recordart art = recordartvontyp(s.objekttyp[p]);
                        int32_t slot = 0;
                        if (art != Recordart::keine) {
                            slot = recordkopieren(art, s.objektindex[p]);
                            if (slot == 0) {
                                kopienfreigeben();
                                return;
                            }
                        }
                        neueslots.push_back(slot);
                    }
                }
            } catch (...) {
                kopienfreigeben();
                throw;
            }

            // New order in one pass from the back: each run moves up by the
            // copies in front of it, its copies follow it, and the stretch
            // behind it moves up by those copies plus its own.
            const std::size_t laufanzahl = laeufe.size();
            std::vector<int32_t> davor(laufanzahl);
            for (std::size_t j = 0, summe = 0; j < laufanzahl; ++j) {
                davor[j] = int32_t(summe);
                summe += std::size_t(laeufe[j].laenge);
            }
            mitgleichlauffeldern(true, [&](auto &feld) {
                using T = std::remove_reference_t<decltype(feld[0])>;
                T *d = feld.data();
                for (std::size_t j = laufanzahl; j-- > 0;) {
                    const int32_t a = laeufe[j].anfang;
                    const int32_t n = laeufe[j].laenge;
                    const int32_t von = a + n;
                    const int32_t bis = j + 1 < laufanzahl ? laeufe[j + 1].anfang : gesamt + 1;
                    if (bis > von)
                        std::memmove(d + von + davor[j] + n, d + von, std::size_t(bis - von) * sizeof(T));
                    std::memcpy(d + a + davor[j] + n, d + a, std::size_t(n) * sizeof(T));
                    if (davor[j] > 0)
                        std::memmove(d + a + davor[j], d + a, std::size_t(n) * sizeof(T));
                }
            });

            // Stamps: the original is edited in the new step, the copy keeps
            // the old state and is dead from this step on; undo swaps both.
            std::size_t k = 0;
            for (std::size_t j = 0; j < laufanzahl; ++j) {
                const int32_t n = laeufe[j].laenge;
                for (int32_t p = laeufe[j].anfang; p < laeufe[j].anfang + n; ++p, ++k) {
                    const int32_t original = p + davor[j];
                    const int32_t kopie = original + n;
                    const int8_t alterstempel = s.objektschritt[original];
                    s.objektschritt[original] = schritt;
                    s.objektaltschritt[original] = alsschritt(-schritt);
                    s.objektschritt[kopie] = alsschritt(-schritt);
                    s.objektaltschritt[kopie] = alterstempel;
                    s.objektindex[kopie] = neueslots[k];
                    s.objektmarkiert[kopie] = 0;
                    s.objektmerker[kopie] = 0;
                    s.objektmarke[kopie] = 0;
                }
            }
            s.eintraggesamt = gesamt + anzahl;
            s.objektanzahl = ende + anzahl;

            // Picked entries move with their entries.
            if (global.gewaehltesobjekt > 0)
                global.gewaehltesobjekt = neueposition(laeufe, global.gewaehltesobjekt);
            if (global.zweitesobjekt > 0)
                global.zweitesobjekt = neueposition(laeufe, global.zweitesobjekt);
        }
    }
    s.undokopiefunktion = global.funktion;
}

} // namespace

// --- Steps -------------------------------------------------------------------

void undozuruecksetzen()
{
    TObjektspeicher &s = speicher;
    if (s.eintragkapazitaet > 0) {
        std::memset(s.objektschritt.schreiben().data(), 0, std::size_t(s.eintragkapazitaet + 1));
        std::memset(s.objektaltschritt.data(), 0, std::size_t(s.eintragkapazitaet + 1));
    }
    s.undoschritt = 0;
    s.undomaximum = 0;
    ++historienzuruecksetzungen;
    meldewege().undo->undoschalten(false);
    meldewege().undo->redoschalten(false);
}

void undoschrittanlegen()
{
    TObjektspeicher &s = speicher;
    ++geoeffneteschritte;
    s.undoschritt = alsschritt(s.undoschritt + 1);
    if (s.undoschritt <= s.undomaximum)
        redoendeentfernen();
    s.undomaximum = s.undoschritt;

    // The depth setting takes 100, 50 or 10; any other value is held to
    // 10..100, so that the stamps stay within a signed byte and the floor
    // step stays below the highest step.
    const int tiefe = std::clamp(int(global.undotiefe), 10, 100);
    if (s.undoschritt > tiefe + 10) {
        for (int32_t i = 1; i <= s.eintraggesamt; ++i) {
            s.objektschritt[i] = stempelverschieben(s.objektschritt[i]);
            s.objektaltschritt[i] = stempelverschieben(s.objektaltschritt[i]);
        }
        s.undoschritt = alsschritt(s.undoschritt - 10);
        s.undomaximum = alsschritt(s.undomaximum - 10);
        ++schrittverschiebungen;
    }

    eintraegebereinigen();
    meldewege().undo->undoschalten(true);
    meldewege().undo->redoschalten(false);
}

void redoendeentfernen()
{
    TObjektspeicher &s = speicher;
    // Busy for the purge; a purge inside a long operation leaves that
    // operation busy.
    const Leihgabe beschaeftigt(speicher.beschaeftigt, uint8_t(1));
    const int u = s.undoschritt;

    if (s.objektanzahl == 1 && s.eintraggesamt == 1 && s.undomaximum == 1) {
        // The only entry was made in the one step that is now discarded.
        laeufeentfernen({{1, 1}}, true);
    } else {
        const std::vector<Eintragslauf> laeufe = laeufesammeln(s.eintraggesamt, [&s, u](int32_t i) {
            if (s.objektaltschritt[i] <= -u)
                s.objektaltschritt[i] = 0; // marked with a discarded step
            return s.objektaltschritt[i] >= u; // would only come back by a discarded redo
        });
        laeufeentfernen(laeufe, true);
    }
    s.objektanzahl = std::min(s.objektanzahl, s.eintraggesamt);
}

void eintraegebereinigen()
{
    TObjektspeicher &s = speicher;
    const int m = s.undomaximum;
    if (s.eintraggesamt <= 1 || m < 1)
        return;
    const Leihgabe beschaeftigt(speicher.beschaeftigt, uint8_t(1));
    const std::vector<Eintragslauf> laeufe = laeufesammeln(s.eintraggesamt, [&s, m](int32_t i) {
        const int stempel = s.objektschritt[i];
        return stempel == -1 || stempel >= m;
    });
    laeufeentfernen(laeufe, true);
    s.objektanzahl = std::min(s.objektanzahl, s.eintraggesamt);
}

void undoausfuehren()
{
    geschuetzt("undoausfuehren", [] {
        TObjektspeicher &s = speicher;
        if (s.undoschritt > 0) {
            wandebenenvormerken(s.undoschritt);
            s.undoschritt = alsschritt(s.undoschritt - 1);
            schrittmarketauschen(s.undoschritt + 1);
        }
        if (s.undoschritt == 0 || (s.undoschritt == 1 && s.undomaximum > 1))
            meldewege().undo->undoschalten(false);
        meldewege().undo->redoschalten(true);
    });
}

void redoausfuehren()
{
    geschuetzt("redoausfuehren", [] {
        TObjektspeicher &s = speicher;
        if (s.undoschritt < s.undomaximum) {
            s.undoschritt = alsschritt(s.undoschritt + 1);
            wandebenenvormerken(s.undoschritt);
            schrittmarketauschen(s.undoschritt);
            meldewege().undo->undoschalten(true);
        }
        if (s.undoschritt == s.undomaximum)
            meldewege().undo->redoschalten(false);
    });
}

void auswahlloeschen()
{
    TObjektspeicher &s = speicher;
    undoschrittanlegen();
    const int8_t schritt = s.undoschritt;
    const int8_t geloescht = alsschritt(-schritt);

    // Only entries alive now are deleted; a dead entry still selected after
    // an undo keeps its stamps, as deleting it again would corrupt its history.
    bool abgewaehlt = false;
    for (int32_t i = 1; i <= s.eintraggesamt; ++i) {
        if (s.objektmarkiert[i] != 1)
            continue;
        if (eintraglebt(i)) {
            s.objektaltschritt[i] = s.objektschritt[i];
            s.objektschritt[i] = geloescht;
        }
        s.objektmarkiert[i] = 0;
        abgewaehlt = true;
    }
    if (abgewaehlt)
        s.undokopiefunktion = -1;

    // Groups left empty: a group start whose next alive entry is a group end
    // goes with that end. One pass, so of nested groups only the innermost
    // pair becomes empty here.
    int32_t offenergruppenanfang = 0;
    for (int32_t i = 1; i <= s.objektanzahl; ++i) {
        if (!eintraglebt(i))
            continue;
        const uint8_t typ = s.objekttyp[i];
        if (typ == 9 && offenergruppenanfang > 0) {
            for (const int32_t klammer : {offenergruppenanfang, i}) {
                s.objektaltschritt[klammer] = s.objektschritt[klammer];
                s.objektschritt[klammer] = geloescht;
            }
            offenergruppenanfang = 0;
        } else {
            offenergruppenanfang = typ == 8 ? i : 0;
        }
    }
    s.geaendert = 1;
}

void undokopieanlegen()
{
    const Wartecursor wartecursor;
    geschuetzt("undokopieanlegen", [] { kopieanlegen(); }, true);
}

// --- Taking a command back ---------------------------------------------------

Befehlsanfang befehlsanfangmerken()
{
    const TObjektspeicher &s = speicher;
    return {s.undoschritt,          s.objektanzahl,        s.eintraggesamt,           s.geaendert,
            geoeffneteschritte,     schrittverschiebungen, historienzuruecksetzungen};
}

bool befehlzuruecknehmen(const Befehlsanfang &anfang)
{
    TObjektspeicher &s = speicher;
    // A history emptied by the command (a new drawing, a file read) no
    // longer holds the drawing before it.
    if (historienzuruecksetzungen != anfang.zuruecksetzungen)
        return false;
    if (geoeffneteschritte == anfang.geoeffnet) {
        // No step opened: nothing was made or changed, or something the
        // history cannot tell apart from what was there before.
        return s.objektanzahl == anfang.objektanzahl && s.eintraggesamt == anfang.eintraggesamt &&
               s.undoschritt == anfang.undoschritt;
    }
    // The step before the command, as the shifts of the window moved it; a
    // step folded into the floor step is no longer there to go back to.
    const int64_t verschoben = schrittverschiebungen - anfang.verschoben;
    const int64_t ziel = int64_t(anfang.undoschritt) - 10 * verschoben;
    if ((verschoben > 0 && ziel < 1) || ziel < 0 || ziel > s.undoschritt)
        return false;
    const Leihgabe beschaeftigt(speicher.beschaeftigt, uint8_t(1));
    while (s.undoschritt > ziel) {
        s.undoschritt = alsschritt(s.undoschritt - 1);
        schrittmarketauschen(s.undoschritt + 1);
    }
    // The command's steps are discarded as a new step discards a redo tail,
    // with everything they made; none of them can be redone.
    s.undoschritt = alsschritt(ziel + 1);
    if (s.undoschritt <= s.undomaximum)
        redoendeentfernen();
    s.undomaximum = s.undoschritt;
    eintraegebereinigen();
    s.undoschritt = alsschritt(ziel);
    s.undomaximum = alsschritt(ziel);
    s.geaendert = anfang.geaendert;
    meldewege().undo->undoschalten(ziel > 1);
    meldewege().undo->redoschalten(false);
    return true;
}
