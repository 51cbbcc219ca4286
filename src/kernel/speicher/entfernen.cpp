#include "kernel/speicher/entfernen.h"
#include "kernel/speicher/raumindex.h"

#include <algorithm>
#include <cstring>

#include "kernel/speicher/global.h"
#include "platform/leihgabe.h"

namespace {

void recordvoneintragfreigeben(int32_t position)
{
    const TObjektspeicher &s = speicher;
    recordfreigeben(recordartvontyp(s.objekttyp[position]), s.objektindex[position]);
}

template <class T> void nullsetzen(Feldliste<T> &feld, int32_t von, int32_t bis)
{
    if (bis < von)
        return;
    std::memset(feld.data() + von, 0, std::size_t(bis - von + 1) * sizeof(T));
}

// Deselects every stored position and drops the selection: what the final
// deselection of the removal has to leave behind (selected and marker bytes
// 0, no current object, no snapshot to share).
void allesabwaehlen()
{
    TObjektspeicher &s = speicher;
    if (s.eintragkapazitaet > 0) {
        nullsetzen(s.objektmarkiert.schreiben(), 0, s.eintragkapazitaet);
        nullsetzen(s.objektmarke, 0, s.eintragkapazitaet);
    }
    s.auswahlvorhanden = 0;
    s.undokopiefunktion = -1;
    global.gewaehltesobjekt = 0;
}

} // namespace

void laeufeentfernen(const std::vector<Eintragslauf> &laeufe, bool allefelder)
{
    TObjektspeicher &s = speicher;
    if (laeufe.empty())
        return;
    const int32_t altgesamt = s.eintraggesamt;

    int32_t entfernt = 0;
    int32_t entferntimplan = 0;
    for (const Eintragslauf &lauf : laeufe) {
        for (int32_t p = lauf.anfang; p < lauf.anfang + lauf.laenge; ++p)
            recordvoneintragfreigeben(p);
        entfernt += lauf.laenge;
        entferntimplan += std::clamp(s.objektanzahl - lauf.anfang + 1, 0, lauf.laenge);
    }

    // Close up: every stretch between two runs moves down once by the number
    // of positions removed before it.
    mitgleichlauffeldern(allefelder, [&](auto &feld) {
        using T = std::remove_reference_t<decltype(feld[0])>;
        T *daten = feld.data();
        int32_t ziel = laeufe.front().anfang;
        for (std::size_t k = 0; k < laeufe.size(); ++k) {
            const int32_t von = laeufe[k].anfang + laeufe[k].laenge;
            const int32_t bis = k + 1 < laeufe.size() ? laeufe[k + 1].anfang : altgesamt + 1;
            if (bis > von) {
                std::memmove(daten + ziel, daten + von, std::size_t(bis - von) * sizeof(T));
                ziel += bis - von;
            }
        }
    });

    s.eintraggesamt = altgesamt - entfernt;
    s.objektanzahl -= entferntimplan;
    // The positions left behind the new end read 0, so that an entry appended
    // there starts unselected, unlocked and unstamped.
    const int32_t erstefrei = s.eintraggesamt + 1;
    mitgleichlauffeldern(allefelder, [&](auto &feld) { nullsetzen(feld, erstefrei, altgesamt); });
    nullsetzen(s.objektmarkiert.schreiben(), erstefrei, altgesamt);
    nullsetzen(s.objektmarke, erstefrei, altgesamt);
}

void objektfreigeben(int32_t eintrag)
{
    if (eintrag < 1 || eintrag > speicher.eintraggesamt)
        return;
    raumindexeintraggeaendert(eintrag);
    recordvoneintragfreigeben(eintrag);
}

void auswahlentfernen()
{
    TObjektspeicher &s = speicher;
    global.symbolgeladen = 0;
    {
        // Busy while the entries go; a purge inside a long operation gives
        // that operation its busy state back.
        const Leihgabe beschaeftigt(s.beschaeftigt, uint8_t(1));
        if (s.auswahlvorhanden == 1 && s.objektanzahl > 0) {
            std::vector<Eintragslauf> laeufe;
            for (int32_t i = 1; i <= s.objektanzahl; ++i) {
                if (s.objektmarkiert[i] != 1)
                    continue;
                if (!laeufe.empty() && laeufe.back().anfang + laeufe.back().laenge == i)
                    ++laeufe.back().laenge;
                else
                    laeufe.push_back({i, 1});
            }
            laeufeentfernen(laeufe, false);
        }

        s.auswahlvorhanden = 0;
        global.auswahlxmin = 1000000;
        global.auswahlymin = 1000000;
        global.auswahlxmax = -1000000;
        global.auswahlymax = -1000000;
    }

    allesabwaehlen();
}

void objektentfernen(int32_t eintrag)
{
    if (speicher.objektanzahl < 1 || eintrag < 1 || eintrag > speicher.objektanzahl)
        return;
    laeufeentfernen({{eintrag, 1}}, false);
}

void zeichnungleeren()
{
    TObjektspeicher &s = speicher;
    for (int32_t i = 1; i <= s.eintraggesamt; ++i)
        recordvoneintragfreigeben(i);
    // Records no entry refers to any more go as well, so that nothing stays
    // allocated whatever state the order was in.
    for (int art = 0; art < recordartanzahl; ++art) {
        const int32_t kapazitaet = recordkapazitaet(Recordart(art));
        for (int32_t slot = 1; slot <= kapazitaet; ++slot)
            recordfreigeben(Recordart(art), slot);
    }
    if (s.eintraggesamt > 0) {
        mitgleichlauffeldern(true, [&](auto &feld) { nullsetzen(feld, 1, s.eintraggesamt); });
    }
    s.objektanzahl = 0;
    s.eintraggesamt = 0;
    s.auswahlvorhanden = 0;
    raumindexverwerfen();
}
