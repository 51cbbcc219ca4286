// Plan records of the text tables: "p" the drawing information, "[" the macro
// variables of ".A11" plans, "2" the comment authors.
#include <QFileInfo>
#include <array>

#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/speicher/kommentarautoren.h"
#include "files/plandatei.h"
#include "files/projektdaten.h"
#include "files/makrovariablen.h"

namespace {

// The "[" record carries no row numbers, only 60 texts in order (108 - 49 + 1). Index i in the
// reader stands for row 49 + i, so index 8 is row 57; moving either bound shifts the values of
// existing files.
constexpr int makroerstezeile = 49;
constexpr int makroletztezeile = 108;
constexpr int makrozeilen = makroletztezeile - makroerstezeile + 1;

// The value an empty macro variable of a row takes on reading.
QString makrovorgabe(int zeile)
{
    switch (zeile) {
    case 57:
    case 58:
        return QStringLiteral("3");
    case 65:
    case 81:
    case 82:
        return QStringLiteral("1");
    case 100:
        return QStringLiteral("210");
    case 101:
        return QStringLiteral("297");
    case 103:
        return QStringLiteral("10");
    default:
        break;
    }
    if ((zeile >= 55 && zeile <= 56) || (zeile >= 59 && zeile <= 63) || zeile == 69 ||
        (zeile >= 73 && zeile <= 80) || zeile == 83 || zeile == 84 || (zeile >= 95 && zeile <= 99) ||
        zeile == 102 || zeile == 104 || zeile == 105)
        return QStringLiteral("0");
    // Rows without a default, such as 49 to 54 or 64, stay empty.
    return QString();
}

// Either export flag is enough to keep the "p" record out of the file.
bool exportmodus()
{
    return darstellbarkeit.exportnurebene != 0 || darstellbarkeit.exportnurfolie != 0;
}

} // namespace

void plaprojektdatenlesen()
{
    plarecordbeginn();
    // Files before "ZEI.01" sub-version 2 carry rows 0..34 only.
    const int anzahl = plazei01() && plaladen.plaunterversion > 1 ? projektdatengespeichert : 35;
    // The texts are collected here first, so a read that throws or a failed end mark check leaves
    // the table untouched.
    std::array<QString, projektdatengespeichert> werte;
    for (int i = 0; i < anzahl; ++i)
        werte[i] = plaladen.strom.langtext();
    if (!plaendmarkepruefen())
        return;
    // Inserting a plan keeps the drawing's own information.
    if (plandatei.einfuegemodus != 0)
        return;
    for (int i = 0; i < anzahl; ++i)
        projektdatentabelle.wertsetzen(i, werte[i]);
}

void plamakrovariablenlesen()
{
    plarecordbeginn();
    std::array<QString, makrozeilen> werte;
    for (int i = 0; i < makrozeilen; ++i) {
        werte[i] = plaladen.strom.kurztext();
        // Defaults depend on the row, not the index: an empty text at index 51 is row 100 and
        // becomes "210".
        if (werte[i].isEmpty())
            werte[i] = makrovorgabe(makroerstezeile + i);
    }
    if (!plaendmarkeimmerpruefen())
        return;
    for (int i = 0; i < makrozeilen; ++i)
        makrovariablen.werte[makroerstezeile + i] = werte[i];
}

void plakommentarautorenlesen()
{
    plarecordbeginn();
    // A text that fails to read throws before the assignment below, so the existing authors
    // survive. A wrong end mark is noticed only after it, and the new authors then stay.
    TKommentarautoren gelesen;
    for (int zeile = 1; zeile <= kommentarautorenanzahl; ++zeile)
        for (int spalte = 0; spalte < 3; ++spalte)
            gelesen.zellen[zeile][spalte] = plaladen.strom.kurztext();
    kommentarautoren = gelesen;
    // A wrong end mark marks the load as damaged; reading goes on after the
    // three bytes.
    if (!plaladen.strom.endmarkelesen())
        plaladen.plalesefehler = 1;
}

void plaprojektdatenschreiben()
{
    if (exportmodus())
        return;
    Planschreiber &s = plaspeichern.strom;
    s.u8('p');
    // No count is written; the reader derives the number of rows from signature and sub-version,
    // so both sides must agree on it.
    for (int i = 0; i < projektdatengespeichert; ++i)
        s.langtext(projektdatentabelle.zelle(i, 1), projektdatenhoechstlaenge);
    s.endmarke();
}

void plamakrovariablenschreiben()
{
    // The suffix comes without its dot and is compared in upper case, so "plan.a11" also gets the
    // record.
    if (QFileInfo(plandatei.speicherdateiname).suffix().toUpper() != QLatin1String("A11"))
        return;
    Planschreiber &s = plaspeichern.strom;
    s.u8('[');
    // Empty values are written empty and take their default only on reading.
    for (int zeile = makroerstezeile; zeile <= makroletztezeile; ++zeile)
        s.kurztext(makrovariablen.werte[zeile]);
    s.endmarke();
}

void plakommentarautorenschreiben()
{
    Planschreiber &s = plaspeichern.strom;
    s.u8('2');
    // Row by row with three columns each, starting at row 1: the reader relies on this order.
    for (int zeile = 1; zeile <= kommentarautorenanzahl; ++zeile)
        for (int spalte = 0; spalte < 3; ++spalte)
            s.kurztext(kommentarautoren.zellen[zeile][spalte]);
    s.endmarke();
}
