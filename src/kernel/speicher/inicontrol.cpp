/*
 * Converts between semicolon-separated list texts and number arrays, and compares a version text
 * stored in an INI file. The readers share one path: grenze turns the caller's count into a safe
 * element limit, listelesen cuts the text into items, and a lambda converts and stores each one.
 * They differ in how they treat items that do not convert: ganzzahlenlesen absorbs the failure,
 * while the others let the exception out and keep the elements already written. The writers use
 * the same limit and end each item with the ";" that the readers require.
 */
#include "kernel/speicher/inicontrol.h"

#include "kernel/konstruktion/geometrie.h"
#include "platform/inidatei.h"
#include "platform/zahlen.h"

#include <algorithm>

namespace {

// The number of elements a routine may touch: what the caller asks for, cut at
// the end of its array.
template <typename T>
std::size_t grenze(std::span<T> werte, int anzahl)
{
    // The sign is tested before the cast, because -1 as size_t would be huge and select the whole
    // array. With 3 elements, anzahl 5 gives 3 and anzahl -1 gives 0.
    return anzahl <= 0 ? 0 : std::min(werte.size(), static_cast<std::size_t>(anzahl));
}

// Hands item after item to 'umwandeln' (element number, item text) while at
// least two characters remain and a ";" is left, up to 'elemente' items.
template <typename Umwandeln>
void listelesen(const QString &liste, std::size_t elemente, Umwandeln &&umwandeln)
{
    qsizetype anfang = 0;
    // The two-character minimum means a lone ";" at the end yields no item: "5;;" delivers "5" and
    // stops, so the empty second item is never reported.
    for (std::size_t element = 0; element < elemente && liste.size() - anfang >= 2; ++element) {
        const qsizetype ende = liste.indexOf(QLatin1Char(';'), anfang);
        if (ende < 0)
            break;
        umwandeln(element, liste.mid(anfang, ende - anfang));
        // Steps past the separator. In "0.18;0.25;" the first ";" is at 4, so the next item starts
        // at 5 and ends at 9.
        anfang = ende + 1;
    }
}

} // namespace

bool kommazahlenlesen(const QString &liste, std::span<double> werte, int anzahl)
{
    // Elements without an item keep what the caller put there, so defaults set beforehand survive
    // a short list.
    listelesen(liste, grenze(werte, anzahl),
               [&](std::size_t i, const QString &eintrag) { werte[i] = dezimaltextlesen(eintrag); });
    return true;
}

bool kommazahlenschreiben(QString &liste, std::span<const double> werte, int anzahl)
{
    liste.clear();
    const std::size_t n = grenze(werte, anzahl);
    // Two decimals are all that is kept: 0.254 is read back as 0.25.
    for (std::size_t i = 0; i < n; ++i)
        liste += zahlzutextfest(werte[i], 2, 7) + QLatin1Char(';');
    return true;
}

bool ganzzahlenlesen(const QString &liste, std::span<int32_t> werte, int anzahl)
{
    const std::size_t n = grenze(werte, anzahl);
    // Clearing first is what gives missing, empty and unreadable items their 0; old values do not
    // survive here, unlike in the other readers.
    std::fill_n(werte.begin(), n, 0);
    listelesen(liste, n, [&](std::size_t i, const QString &eintrag) {
        if (eintrag.isEmpty())
            return;
        try {
            // A failed conversion throws before the assignment. With anzahl 4, "3;ab;;7;" gives 3,
            // 0, 0, 7.
            werte[i] = textzuganzzahl(eintrag);
        } catch (const Konvertierungsfehler &) {
            // The element stays 0; the next item is read.
        }
    });
    return true;
}

bool ganzzahlenschreiben(QString &liste, std::span<const int32_t> werte, int anzahl)
{
    liste.clear();
    const std::size_t n = grenze(werte, anzahl);
    for (std::size_t i = 0; i < n; ++i)
        liste += QString::number(werte[i]) + QLatin1Char(';');
    return true;
}

bool schalterlesen(const QString &liste, std::span<uint8_t> werte, int anzahl)
{
    listelesen(liste, grenze(werte, anzahl),
               [&](std::size_t i, const QString &eintrag) { werte[i] = textzuganzzahl(eintrag) == 1 ? 1 : 0; });
    return true;
}

bool bytewertelesen(const QString &liste, std::span<uint8_t> werte, int anzahl)
{
    listelesen(liste, grenze(werte, anzahl), [&](std::size_t i, const QString &eintrag) {
        // Values outside a byte wrap instead of failing: 300 is stored as 44, -1 as 255.
        werte[i] = static_cast<uint8_t>(textzuganzzahl(eintrag) & 0xFF);
    });
    return true;
}

bool farblistelesen(const QString &liste, std::span<uint32_t> werte, int anzahl)
{
    listelesen(liste, grenze(werte, anzahl), [&](std::size_t i, const QString &eintrag) {
        // The cast keeps the low 32 bits, so a negative item is accepted: -1 becomes 0xFFFFFFFF.
        werte[i] = static_cast<uint32_t>(textzuganzzahl(eintrag));
    });
    return true;
}

bool iniversionpruefen(const QString &dateiname, const QString &sektion, const QString &schluessel,
                       const QString &version)
{
    const IniDatei ini(dateiname);
    return ini.textlesen(sektion, schluessel, QStringLiteral("keine Version")) == version;
}
