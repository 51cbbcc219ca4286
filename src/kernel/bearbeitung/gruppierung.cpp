#include "kernel/bearbeitung/gruppierung.h"

#include <algorithm>
#include <new>
#include <type_traits>
#include <vector>

#include "kernel/auswahl/auswahl.h"
#include "kernel/speicher/entfernen.h"
#include "kernel/speicher/raumindex.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/notsicherung.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"

namespace {

constexpr uint8_t typgruppenanfang = 8;
constexpr uint8_t typgruppenende = 9;
constexpr uint8_t typlinie = 1;
constexpr uint8_t typwandlinie = 11;
constexpr uint8_t typwandkante = 12;

bool lebendausgewaehlt(int32_t i) { return speicher.objektmarkiert[i] == 1 && eintraglebt(i); }

// Whether any live entry of the drawing order is selected.
bool etwaslebendausgewaehlt()
{
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
        if (lebendausgewaehlt(i))
            return true;
    return false;
}

// Positions 1..bis of the selected live entries, ascending. Dead entries an
// undone step left selected are not moved: stamping them would bring them back.
std::vector<int32_t> auswahlsammeln(int32_t bis)
{
    std::vector<int32_t> positionen;
    for (int32_t i = 1; i <= bis; ++i)
        if (lebendausgewaehlt(i))
            positionen.push_back(i);
    return positionen;
}

// Stable partition of the positions 1..ende: the entries at the given
// positions (ascending) go to the end (nachvorne) or to the start, each group
// in its order. Every array that moves with its entry is carried along. The
// buffers are taken before anything moves, so a failed allocation changes
// nothing. Returns the first position of the moved block.
int32_t umordnen(const std::vector<int32_t> &positionen, int32_t ende, bool nachvorne)
{
    const std::size_t k = positionen.size();
    std::vector<int32_t> puffer32(k);
    std::vector<uint8_t> puffer8(k);
    const int32_t erste = positionen.front();
    const int32_t letzte = positionen.back();

    mitgleichlauffeldern(true, [&](auto &feld) {
        using T = std::remove_reference_t<decltype(feld[0])>;
        static_assert(sizeof(T) == 4 || sizeof(T) == 1);
        T *puffer;
        if constexpr (sizeof(T) == 4)
            puffer = reinterpret_cast<T *>(puffer32.data());
        else
            puffer = reinterpret_cast<T *>(puffer8.data());
        T *d = feld.data();
        if (nachvorne) {
            // Forward: the others close up towards the start.
            int32_t ziel = erste;
            std::size_t j = 0;
            for (int32_t i = erste; i <= ende; ++i) {
                if (j < k && positionen[j] == i)
                    puffer[j++] = d[i];
                else
                    d[ziel++] = d[i];
            }
            std::copy(puffer, puffer + k, d + ziel);
        } else {
            // Backward: the others close up towards the end.
            int32_t ziel = letzte;
            std::size_t j = k;
            for (int32_t i = letzte; i >= 1; --i) {
                if (j > 0 && positionen[j - 1] == i)
                    puffer[--j] = d[i];
                else
                    d[ziel--] = d[i];
            }
            std::copy(puffer, puffer + k, d + 1);
        }
    });
    return nachvorne ? ende - int32_t(k) + 1 : 1;
}

// The bytes of the moved entries: selected, unlocked, part of the current step.
void verschobenestempeln(int32_t von, int32_t bis)
{
    TObjektspeicher &s = speicher;
    for (int32_t i = von; i <= bis; ++i) {
        s.objektmarkiert[i] = 1;
        s.objektfixiert[i] = 0;
        s.objektschritt[i] = s.undoschritt;
        s.objektaltschritt[i] = 0;
    }
}

// Brings the selection to the end; returns the number of entries moved.
int32_t nachvorne()
{
    TObjektspeicher &s = speicher;
    const int32_t grenze = s.gruppierungaktiv == 1 ? s.objektanzahl - 1 : s.objektanzahl;
    const std::vector<int32_t> positionen = auswahlsammeln(grenze);
    if (positionen.empty())
        return 0;
    const int32_t von = umordnen(positionen, s.objektanzahl, true);
    verschobenestempeln(von, s.objektanzahl);
    for (int32_t i = von; i <= s.objektanzahl; ++i) {
        s.objektgezeichnet[i] = 1;
        s.objektfangkandidat[i] = 1;
    }
    return int32_t(positionen.size());
}

void schrittstempeln(int32_t position)
{
    speicher.objektschritt[position] = speicher.undoschritt;
    speicher.objektaltschritt[position] = 0;
}

} // namespace

QString teilauswahlwarnung()
{
    return QStringLiteral("Ihre Auswahl enthält Gruppen, die nur teilweise markiert sind.\n\r"
                          "Bei Ausführung der Funktion werden die markierten Objekte aus der Gruppe gelöst.\n\r"
                          "Wollen Sie die Funktion trotzdem ausführen?");
}

bool teilauswahlpruefen()
{
    TObjektspeicher &s = speicher;
    int32_t tiefe = 0;
    bool ungewaehlt = false;
    for (int32_t i = 1; i <= s.objektanzahl; ++i) {
        if (tiefe == 0)
            ungewaehlt = false;
        if (!eintraglebt(i))
            continue;
        const uint8_t typ = s.objekttyp[i];
        if (typ == typgruppenanfang) {
            if (tiefe == 0 && s.objektmarkiert[i] != 1)
                ungewaehlt = true;
            ++tiefe;
        } else if (typ == typgruppenende) {
            // A stray end closes the top level instead of driving the depth
            // below it.
            tiefe = std::max(tiefe - 1, 0);
        } else if (s.objektmarkiert[i] == 1 && ungewaehlt) {
            return true;
        }
    }
    return false;
}

void auswahlnachvornebringen() { nachvorne(); }

void auswahlnachhintenbringen()
{
    TObjektspeicher &s = speicher;
    const std::vector<int32_t> positionen = auswahlsammeln(s.objektanzahl);
    if (positionen.empty())
        return;
    umordnen(positionen, s.objektanzahl, false);
    verschobenestempeln(1, int32_t(positionen.size()));
}

int32_t gruppenanfangerzeugen()
{
    tgruppendaten *gruppe = neuereintrag<tgruppendaten>(typgruppenanfang, false, false);
    if (!gruppe)
        return 0;
    gruppe->xmin = global.auswahlxmin;
    gruppe->ymin = global.auswahlymin;
    gruppe->xmax = global.auswahlxmax;
    gruppe->ymax = global.auswahlymax;
    gruppe->folie = global.aktivefolie;
    gruppe->planteil = global.aktiverplanteil;
    gruppe->name = global.neuergruppenname;
    speicher.geaendert = 1;
    return speicher.objektanzahl;
}

int32_t gruppenendeerzeugen()
{
    if (!eintrageinfuegen(typgruppenende, 0, false))
        return 0;
    return speicher.objektanzahl;
}

void auswahlgruppieren()
{
    TObjektspeicher &s = speicher;
    if (!etwaslebendausgewaehlt())
        return;

    // Room for both brackets before the first one is made, so that a group
    // start never stays without its end.
    while (s.eintraggesamt + 2 >= s.eintragkapazitaet) {
        const int32_t vorher = s.eintragkapazitaet;
        eintraegevergroessern();
        if (s.eintragkapazitaet == vorher)
            return;
    }

    s.gruppierungaktiv = 1;
    const int32_t anfang = gruppenanfangerzeugen();
    if (anfang == 0) {
        s.gruppierungaktiv = 0;
        return;
    }
    s.objektmarkiert[anfang] = global.gruppeohneauswahl == 1 ? 0 : 1;
    global.gruppeohneauswahl = 0;
    schrittstempeln(anfang);

    int32_t verschoben = 0;
    try {
        verschoben = nachvorne();
        const int32_t ende = gruppenendeerzeugen();
        if (ende == 0)
            throw std::bad_alloc();
        s.objektmarkiert[ende] = 1;
        s.gruppierungaktiv = 0;
        schrittstempeln(ende);
    } catch (...) {
        // The selection stays at the end as brought to the front; the lone
        // group start goes again.
        s.gruppierungaktiv = 0;
        objektentfernen(s.objektanzahl - verschoben);
        throw;
    }
}

void gruppeaufloesen()
{
    TObjektspeicher &s = speicher;
    if (!etwaslebendausgewaehlt())
        return;

    const bool alle = global.untergruppenaufloesen == 1;

    // First pass, changing nothing: which entries go, which outlines become
    // lines. Brackets are paired along the live drawing order, so an end goes
    // exactly when its start goes.
    struct Offen
    {
        int32_t anfang;
        bool weg;
        bool ausgewaehlt;
    };
    std::vector<Offen> offen;
    std::vector<int32_t> weg;    // ascending
    std::vector<int32_t> kanten; // ascending
    int32_t tiefe = 0;           // open selected groups
    bool defekt = false;
    bool angehalten = false;
    int32_t haltgrenze = 0;

    for (int32_t i = 1; i <= s.objektanzahl; ++i) {
        if (!eintraglebt(i))
            continue;
        const uint8_t typ = s.objekttyp[i];
        const bool gewaehlt = s.objektmarkiert[i] == 1;
        if (typ == typgruppenanfang) {
            if (!gewaehlt) {
                offen.push_back({i, false, false});
                continue;
            }
            gruppennamelesen(i, global.gruppenname);
            if (global.gruppenname.contains(QStringLiteral("Lasteinzugsfläche"))) {
                // This group stays, and with it every group around it: only
                // what lies before the outermost of them is changed.
                angehalten = true;
                haltgrenze = offen.empty() ? i : offen.front().anfang;
                break;
            }
            const bool entfernen = tiefe == 0 || alle;
            if (entfernen)
                weg.push_back(i);
            offen.push_back({i, entfernen, true});
            ++tiefe;
        } else if (typ == typgruppenende) {
            if (offen.empty()) {
                defekt = true; // a stray end stays where it is
                continue;
            }
            const Offen gruppe = offen.back();
            offen.pop_back();
            if (gruppe.weg)
                weg.push_back(i);
            if (gruppe.ausgewaehlt)
                --tiefe;
        } else if (gewaehlt && (tiefe == 1 || alle)) {
            if (typ == typwandkante)
                kanten.push_back(i);
            else if (typ == typwandlinie)
                weg.push_back(i);
        }
    }

    if (angehalten) {
        weg.erase(std::lower_bound(weg.begin(), weg.end(), haltgrenze), weg.end());
        kanten.erase(std::lower_bound(kanten.begin(), kanten.end(), haltgrenze), kanten.end());
    } else if (!offen.empty()) {
        // Groups left open at the end of the drawing order keep their start.
        defekt = true;
        for (const Offen &gruppe : offen)
            if (gruppe.weg)
                weg.erase(std::lower_bound(weg.begin(), weg.end(), gruppe.anfang));
    }

    // Second pass: the changes, then the removal in one pass.
    for (const int32_t i : kanten) {
        raumindexeintraggeaendert(i);
        s.objekttyp[i] = typlinie;
    }
    std::vector<Eintragslauf> laeufe;
    for (const int32_t i : weg) {
        if (!laeufe.empty() && laeufe.back().anfang + laeufe.back().laenge == i)
            ++laeufe.back().laenge;
        else
            laeufe.push_back({i, 1});
    }
    laeufeentfernen(laeufe, true);
    if (!weg.empty() || !kanten.empty())
        s.geaendert = 1;

    if (defekt)
        datenstrukturpruefen();
    if (angehalten)
        return;
    auswahlaufheben();
    meldewege().zeichnung->rahmenloeschen();
}
