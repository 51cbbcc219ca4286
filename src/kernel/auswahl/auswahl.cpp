/*
 * Keeps the selection as one byte per drawing entry plus the summary flag
 * speicher.auswahlvorhanden, and changes them entry by entry, by whole group or by group name.
 * Group routines follow the live brackets, kind 8 for a start and kind 9 for an end, and call
 * datenstrukturpruefen when the brackets do not balance. Deselecting first has auswahlauswerten
 * measure the old selection, then clears the bytes, then redraws the freed area. Redraws and menu
 * updates leave through meldewege(), and flags in global hold them back during imports and group
 * measuring. Locking and remembering use parallel byte arrays that share the entry positions,
 * counted from 1.
 */
#include "kernel/auswahl/auswahl.h"

#include <QStringView>
#include <algorithm>
#include <cstring>

#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/notsicherung.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/auswahl/waehlbarkeit.h"
#include "platform/runden.h"
#include "platform/zustandsanmeldung.h"

TAuswahlzustand auswahlzustand;
// Static objects of one source file are built in the order of their definitions, so the
// registration has to stand below the object it is given.
static const Zustandsanmeldung auswahlzustandanmeldung(auswahlzustand);
TGriffpunkte griffpunkte;
static const Zustandsanmeldung griffpunkteanmeldung(griffpunkte);

Pixelrechteck auswahlpixelbereich()
{
    // Dividing by zoomfaktor turns drawing units into pixels: with zoomfaktor 0.5 a box from 100
    // to 150 becomes 200 to 300, and 190 to 310 with the margin. The box must have been measured
    // before, and zoomfaktor must not be 0.
    const double z = global.zoomfaktor;
    return {pixelrunden(global.auswahlxmin / z) - 10, pixelrunden(global.auswahlymin / z) - 10,
            pixelrunden(global.auswahlxmax / z) + 10, pixelrunden(global.auswahlymax / z) + 10};
}

namespace {

// Highest position both per-entry byte arrays really hold.
template <class A, class B> int32_t bytegrenze(const A &a, const B &b, int32_t gewuenscht)
{
    // The minimum is taken in long long so that a bound wider than int32_t is not cut before the
    // comparison; the result is at most gewuenscht and therefore fits.
    return static_cast<int32_t>(std::min<long long>({gewuenscht, a.obergrenze(), b.obergrenze()}));
}

// Selected and marker byte of every position of the per-entry arrays to 0.
void auswahlbytesleeren()
{
    // Clears up to eintragkapazitaet and not just to objektanzahl, so positions behind the drawing
    // order keep no old selection.
    const int32_t bis = bytegrenze(speicher.objektmarkiert, speicher.objektmarke, speicher.eintragkapazitaet);
    if (bis < 1)
        return;
    // Position 0 is left out: the address starts at 1 and the length is bis, so bis = 3 clears
    // positions 1, 2 and 3.
    std::memset(speicher.objektmarkiert.schreiben().data() + 1, 0, static_cast<std::size_t>(bis));
    std::memset(speicher.objektmarke.data() + 1, 0, static_cast<std::size_t>(bis));
}

// The arrow tool's transient state, as both deselect routines reset it.
void pfeilzustandruecksetzen()
{
    global.markensichtbar = 0;
    global.rahmensichtbar = 0;
    global.griffpunktanzahl = 0;
    global.rahmenvorschau = 0;
    global.drehrahmenvorschau = 0;
    global.spiegelrahmenvorschau = 0;
    speicher.undokopiefunktion = -1;
}

void bereichsfunktionenabschalten()
{
    // While one of these states holds, the menus stay as they are. gruppenrahmenberechnen, for
    // example, deselects and selects only to measure a box, which must not show in the menus.
    if (speicher.beschaeftigt == 0 && global.importaktiv == 0 && global.importgruppenende == 0 &&
        global.gruppenrahmenaktiv == 0) {
        meldewege().auswahl->bereichsfunktioneninaktiv();
        objektfarben.bitmapbefehleaktiv = 0;
        meldewege().auswahl->bitmapfunktioneninaktiv();
    }
}

// The partial redraw area around the old selection box, widened by the
// marking box and the stretch frame while marked objects move with the frame.
void neuzeichenbereichsetzen()
{
    const double z = global.zoomfaktor;
    Pixelrechteck &r = global.neuzeichenbereich;
    r = auswahlpixelbereich();
    if (!(objektfarben.aufgezogenerrahmen == 1 && global.teilmarkiertverschieben == 1))
        return;
    // The test uses the unrounded value, so a side is stored only when it really moves outwards:
    // with seite 50 and m / z = 55.4, 45.4 is below 50 and the side becomes 45. A marking box
    // still at its reset values (minimum 1e9, maximum -1e9) passes neither test and leaves the
    // area alone.
    auto minimum = [z](double m, int32_t &seite) {
        if (m / z - 10 < seite)
            seite = pixelrunden(m / z) - 10;
    };
    auto maximum = [z](double m, int32_t &seite) {
        if (m / z + 10 > seite)
            seite = pixelrunden(m / z) + 10;
    };
    minimum(global.markierungxmin, r.links);
    minimum(global.markierungymin, r.oben);
    maximum(global.markierungxmax, r.rechts);
    maximum(global.markierungymax, r.unten);
    minimum(speicher.streckrahmenxmin, r.links);
    minimum(speicher.streckrahmenymin, r.oben);
    maximum(speicher.streckrahmenxmax, r.rechts);
    maximum(speicher.streckrahmenymax, r.unten);
}

// Tools during which deselecting never redraws the main window.
bool werkzeugohneneuzeichnen(uint16_t funktion)
{
    return funktion == 1 || funktion == 3 || funktion == 8 || funktion == 36 ||
           (funktion >= 700 && funktion <= 750);
}

// The end of the group whose start is at the position: the first live group
// end at which the live brackets after the start balance. 0 when the drawing
// order ends first (a damaged group).
int32_t gruppenendesuchen(int32_t anfang)
{
    // The start itself counts as 1. For the kinds 8 1 8 1 9 9 and anfang 1 the counter goes to 2
    // at position 3, to 1 at position 5 and to 0 at position 6, which is returned.
    int32_t zaehler = 1;
    for (int32_t j = anfang + 1; j <= speicher.objektanzahl; ++j) {
        const uint8_t typ = speicher.objekttyp[j];
        if ((typ == 8 || typ == 9) && eintraglebt(j)) {
            zaehler += typ == 8 ? 1 : -1;
            if (zaehler == 0)
                return j;
        }
    }
    return 0;
}

// The comparison is case-sensitive and ignores blanks at both ends only; an empty list matches no
// group.
bool namepasst(int32_t anfang, const QStringList &namen)
{
    QString gruppe;
    gruppennamelesen(anfang, gruppe);
    for (const QString &name : namen)
        if (QStringView(gruppe).trimmed() == QStringView(name).trimmed())
            return true;
    return false;
}

} // namespace

bool symbolgruppenamepruefen(const QString &name)
{
    return name.contains(QLatin1String(".SYM"), Qt::CaseInsensitive) ||
           name.contains(QLatin1String(".SY2"), Qt::CaseInsensitive) ||
           name.contains(QLatin1String(".ZES"), Qt::CaseInsensitive) ||
           name.contains(QLatin1String(".DET"), Qt::CaseInsensitive);
}

void auswahlaufheben()
{
    bool neuzeichnen = false;
    if (speicher.auswahlvorhanden == 1) {
        // Has to run while the selected bytes are still set, because the redraw area is taken from
        // the box it measures.
        auswahlauswerten();
        if (global.gruppenrahmenaktiv == 0) {
            neuzeichenbereichsetzen();
            global.teilbild = 1;
            neuzeichnen = true;
        }
    }
    if (global.markensichtbar == 1) {
        // The marks are erased before pfeilzustandruecksetzen sets griffpunktanzahl, the number of
        // marks shown, to 0.
        meldewege().zeichnung->punktmarkenloeschen();
        global.rahmensichtbar = 0;
        global.markensichtbar = 0;
    }
    global.gewaehltesobjekt = 0;
    global.zweitesobjekt = 0;
    auswahlbytesleeren();
    speicher.auswahlvorhanden = 0;
    global.markierungvorhanden = 0;
    // Drawing comes after the bytes are cleared, so the old entries appear deselected. The area
    // was fixed above, as the selection can no longer be measured here.
    if (neuzeichnen && global.wandverschneidungaktiv == 0 && global.importaktiv == 0 &&
        global.gruppenrahmenaktiv == 0 && global.markierungsfarbe < 3 && !werkzeugohneneuzeichnen(global.funktion))
        meldewege().zeichnung->figurzeichnen();
    bereichsfunktionenabschalten();
    pfeilzustandruecksetzen();
    global.rahmenohneauswahl = 0;
    global.primaerfarbeanzeigen = 0;
    global.sekundaerfarbeanzeigen = 0;
}

void auswahlleeren()
{
    if (global.markensichtbar == 1) {
        meldewege().zeichnung->punktmarkenloeschen();
        global.rahmensichtbar = 0;
        global.markensichtbar = 0;
    }
    global.gewaehltesobjekt = 0;
    if (global.funktion != 101)
        global.zweitesobjekt = 0;
    auswahlbytesleeren();
    speicher.auswahlvorhanden = 0;
    global.markierungvorhanden = 0;
    bereichsfunktionenabschalten();
    pfeilzustandruecksetzen();
}

void allesauswaehlen()
{
    int32_t von = 1;
    if (global.importaktiv != 0) {
        // An import keeps the selection made before it and adds the entries behind importanfang:
        // with importanfang 40 the loop starts at 41. Without an import the old selection is
        // dropped first, except while a file loads.
        von = std::max(global.importanfang, 0) + 1;
    } else {
        if (speicher.objektanzahl <= 0)
            return;
        if (global.dateiladen == 0) {
            auswahlaufheben();
            meldewege().zeichnung->rahmenloeschen();
        }
    }
    for (int32_t i = von; i <= speicher.objektanzahl; ++i) {
        if (eintraglebt(i)) {
            speicher.objektmarkiert[i] = 1;
            speicher.auswahlvorhanden = 1;
        }
    }
}

void auswahlumkehren()
{
    if (speicher.objektanzahl <= 0)
        return;
    meldewege().zeichnung->rahmenloeschen();
    int32_t tiefe = 0;
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
        const bool lebt = eintraglebt(i);
        const uint8_t typ = speicher.objekttyp[i];
        if (lebt && typ == 8)
            --tiefe;
        else if (lebt && typ == 9)
            ++tiefe;
        if (!waehlbarkeitpruefen(i, tiefe))
            continue;
        speicher.auswahlvorhanden = 1;
        if (typ == 9)
            continue;
        if (typ != 8) {
            // Toggling by XOR relies on the byte being 0 or 1.
            speicher.objektmarkiert[i] ^= 1;
            continue;
        }
        // A selectable group toggles as a whole; dead undo copies inside it
        // stay unselected.
        const int32_t ende = gruppenendesuchen(i);
        const int32_t bis = ende > 0 ? ende : speicher.objektanzahl;
        for (int32_t j = i; j <= bis; ++j)
            if (eintraglebt(j))
                speicher.objektmarkiert[j] ^= 1;
        // Without a matching end everything to the end of the drawing order has been toggled, so
        // nothing is left to walk and the integrity check takes over.
        if (ende == 0) {
            datenstrukturpruefen();
            return;
        }
        // Goes on behind the group end; otherwise the members would be toggled a second time.
        i = ende;
    }
}

void gruppeauswaehlen(int32_t position, int32_t tiefe, uint8_t wert, int32_t &anfang)
{
    if (position > 1) {
        // Both directions start with the same number of open levels and stop when it reaches 0.
        // For the kinds 8 1 8 1 9 9 and position 4, tiefe 1 takes positions 3 and 5 with anfang 3;
        // tiefe 2 takes 3, 2, 1 and 5, 6 with anfang 1.
        int32_t zaehler = tiefe;
        for (int32_t i = std::min(position - 1, speicher.objektanzahl); i >= 1 && zaehler != 0; --i) {
            if (!eintraglebt(i))
                continue;
            speicher.objektmarkiert[i] = wert;
            if (speicher.objekttyp[i] == 8) {
                if (--zaehler == 0)
                    anfang = i;
            } else if (speicher.objekttyp[i] == 9) {
                ++zaehler;
            }
        }
    }
    if (position >= 1 && position < speicher.objektanzahl) {
        int32_t zaehler = tiefe;
        int32_t i = position + 1;
        for (; i <= speicher.objektanzahl && zaehler != 0; ++i) {
            if (!eintraglebt(i))
                continue;
            speicher.objektmarkiert[i] = wert;
            if (speicher.objekttyp[i] == 8)
                ++zaehler;
            else if (speicher.objekttyp[i] == 9)
                --zaehler;
        }
        // The group around the entry was never closed.
        if (zaehler > 0)
            datenstrukturpruefen();
    }
}

// Only adds locks: entries locked earlier stay locked even when they are not selected now.
void auswahlfixieren()
{
    const int32_t bis = bytegrenze(speicher.objektmarkiert, speicher.objektfixiert, speicher.eintraggesamt);
    for (int32_t i = 1; i <= bis; ++i)
        if (speicher.objektmarkiert[i] == 1)
            speicher.objektfixiert[i] = 1;
}

void fixierungaufheben()
{
    // The helper compares two arrays; here one array stands for both.
    const int32_t bis = bytegrenze(speicher.objektfixiert, speicher.objektfixiert, speicher.eintraggesamt);
    if (bis >= 1)
        std::memset(speicher.objektfixiert.data() + 1, 0, static_cast<std::size_t>(bis));
}

void auswahlmerken()
{
    // Bytes and summary flag are stored together, since the flag cannot be told from the bytes
    // without a scan.
    const int32_t bis = bytegrenze(speicher.objektmarkiert, speicher.objektmerker, speicher.eintraggesamt);
    if (bis >= 1)
        std::memcpy(speicher.objektmerker.data() + 1, speicher.objektmarkiert.data() + 1,
                    static_cast<std::size_t>(bis));
    global.auswahlvorhandengemerkt = speicher.auswahlvorhanden;
}

// The bytes come back by position, so the result fits only while the entries still have the
// positions they had in auswahlmerken.
void auswahlwiederherstellen()
{
    const int32_t bis = bytegrenze(speicher.objektmarkiert, speicher.objektmerker, speicher.eintraggesamt);
    if (bis >= 1)
        std::memcpy(speicher.objektmarkiert.schreiben().data() + 1, speicher.objektmerker.data() + 1,
                    static_cast<std::size_t>(bis));
    speicher.auswahlvorhanden = global.auswahlvorhandengemerkt;
}

void gruppennameauswaehlen(const QString &name)
{
    gruppennameauswaehlen(QStringList{name});
}

void gruppennameauswaehlen(const QStringList &namen)
{
    if (speicher.objektanzahl <= 0)
        return;
    auswahlaufheben();
    meldewege().zeichnung->rahmenloeschen();
    // Tested after deselecting: an unconfirmed choice therefore still ends with an empty
    // selection.
    if (global.makrolaeuft == 0 && auswahlzustand.gruppenwahlbestaetigt == 0)
        return;
    // With gruppenwahleinzeln only the first matching group is taken: once a
    // hit has begun, no later group start passes.
    bool einergefunden = false;
    oberstegruppenwandern(
        [&](int32_t anfang) {
            return (auswahlzustand.gruppenwahleinzeln == 0 || !einergefunden) && namepasst(anfang, namen);
        },
        [&](int32_t i, bool treffer) {
            if (!treffer)
                return;
            // Set here and not in the name test, because a group with the right name can still
            // fail the selectability test in oberstegruppenwandern. It must not use up the single
            // choice.
            einergefunden = true;
            if (eintraglebt(i)) {
                speicher.objektmarkiert[i] = 1;
                speicher.auswahlvorhanden = 1;
            }
        });
}

void gruppennameabwaehlen(const QStringList &namen)
{
    // Every group with the name whose start is selectable loses its selection,
    // at any nesting level: one pass, the depth of the outermost such group
    // is kept until its end.
    int32_t tiefe = 0;
    // -1 means that no hit is open; otherwise it is the depth at the hit's start. A hit starting
    // at depth 1 raises tiefe to 2, and its end brings tiefe back to 1, which closes the hit. A
    // group of the same name inside it opens no hit of its own.
    int32_t treffertiefe = -1;
    bool defekt = false;
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
        const uint8_t typ = speicher.objekttyp[i];
        const bool lebt = (typ == 8 || typ == 9) && eintraglebt(i);
        if (lebt && typ == 8 && treffertiefe < 0 && namepasst(i, namen) && waehlbarkeitpruefen(i, tiefe))
            treffertiefe = tiefe;
        // Clearing comes before the depth is updated, so the closing bracket still belongs to the
        // hit and loses its selection too.
        if (treffertiefe >= 0)
            speicher.objektmarkiert[i] = 0;
        if (lebt && typ == 8) {
            ++tiefe;
        } else if (lebt && typ == 9) {
            if (--tiefe < 0) {
                defekt = true;
                tiefe = 0;
            }
            if (tiefe <= treffertiefe)
                treffertiefe = -1;
        }
    }
    if (defekt || tiefe != 0)
        datenstrukturpruefen();
}

void gruppennamebehalten(const QStringList &namen)
{
    meldewege().zeichnung->rahmenloeschen();
    oberstegruppenwandern([&namen](int32_t anfang) { return namepasst(anfang, namen); },
                          [](int32_t i, bool treffer) {
                              // Every entry outside a hit is cleared, dead ones included; the hits
                              // keep the bytes they had, so nothing becomes newly selected.
                              if (!treffer)
                                  speicher.objektmarkiert[i] = 0;
                          });
}

void symboleauswaehlen()
{
    auswahlaufheben();
    meldewege().zeichnung->rahmenloeschen();
    speicher.auswahlvorhanden = 0;
    // With symbols hidden the command only deselects.
    if (global.symbolesichtbar == 0)
        return;
    oberstegruppenwandern(
        [](int32_t anfang) {
            QString gruppe;
            gruppennamelesen(anfang, gruppe);
            return symbolgruppenamepruefen(gruppe);
        },
        [](int32_t i, bool treffer) {
            if (treffer && eintraglebt(i)) {
                speicher.objektmarkiert[i] = 1;
                speicher.auswahlvorhanden = 1;
            }
        });
}

void letzteselementauswaehlen()
{
    if (speicher.objektanzahl <= 0)
        return;
    auswahlaufheben();
    meldewege().zeichnung->rahmenloeschen();
    // The last element the user sees: dead undo copies at the end are passed over.
    int32_t letztes = speicher.objektanzahl;
    while (letztes >= 1 && !eintraglebt(letztes))
        --letztes;
    if (letztes < 1)
        return;
    speicher.objektmarkiert[letztes] = 1;
    speicher.auswahlvorhanden = 1;
    // A group end stands for its whole group: walking back one level from it selects the members
    // and the start, while the end itself was selected above.
    if (speicher.objekttyp[letztes] == 9) {
        int32_t anfang = 0;
        gruppeauswaehlen(letztes, 1, 1, anfang);
    }
}
