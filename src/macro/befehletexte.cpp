// Texts at the macro's current point, the text style, the group that
// collects what a macro draws, the area of a polygon given by coordinates and
// the dimension settings a macro may change.
#include <algorithm>
#include <cmath>

#include "files/pfadeinstellungen.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/bearbeitung/gruppierung.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/bemassung/masse.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "macro/makrobefehle.h"
#include "macro/makroobjekte.h"
#include "macro/makrostapel.h"
#include "macro/makrowerte.h"
#include "macro/makrozeichnung.h"
#include "platform/leihgabe.h"
#include "platform/ordner.h"
#include "platform/runden.h"
#include "platform/schriftmass.h"

// Turns what the macro drew since BEGINGROUP into a group and ends the collecting. Without an open
// group it does nothing, so it may be called more than once; ENDGROUP makes its own check because
// it has to report that case.
void makrogruppeschliessen()
{
    TMakrozeichnung &z = makrozeichnung;
    if (z.makrogruppeoffen == 0)
        return;
    global.neuergruppenname = z.makrogruppenname;
    auswahlauswerten();
    {
        // The braces end the life of ohneauswahl right after the grouping, before the selection is
        // released.
        const Leihgabe ohneauswahl(global.gruppeohneauswahl, uint8_t(1));
        auswahlgruppieren();
    }
    auswahlaufheben();
    z.makrogruppeoffen = 0;
    z.makrogruppebegonnen = 0;
}

namespace {

// The style character of the macro's text style: "0".."9", then "A" for 10 and on.
QChar aktivstilchar()
{
    // One character holds the whole style number: 9 gives "9", 10 gives "A", 17 gives "H".
    // SETTEXTSTYLE keeps the number below 128, so the highest code is 65 + 117 = 182, which fits
    // one character.
    const uint8_t stil = makrozeichnung.makrotextstil;
    return stil < 10 ? QChar(char16_t('0' + stil)) : QChar(char16_t('A' + stil - 10));
}

// An estimate from the number of characters, without measuring the font as TEXTWIDTH does: 10
// characters at size 3.5 give 22.75, rounded to 23.
float textbreitenwert(const QString &zeile)
{
    return float(runden(double(zeile.size()) * double(makrozeichnung.makrotextgroesse) * 0.65));
}

// A text of the lines 1..n of the shared text buffer at the current point.
void textanlegen(int n, float breite, uint32_t zweitfarbe)
{
    // The caller must have filled textzeilen[1] to textzeilen[n]; the buffer counts from 1.
    TMakrozeichnung &z = makrozeichnung;
    // The format line needs one style character for each character of the text, so it is built to
    // the same length; the whole text gets one style.
    for (int i = 1; i <= n; ++i)
        global.textformate[i] = QString(global.textzeilen[i].size(), aktivstilchar());
    // Set anew for each text, because TEXTWIDTH leaves 0 here.
    z.makrotextart = 4;
    makroundoanlegen();
    const Punkt p = fensterpixel({z.makropunktx, z.makropunkty});
    // The text angle is relative to the axes, so the axis angle is added, as in TEXTWIDTH.
    const int32_t position = texterzeugen(z.makrotextschrift, uint8_t(n), p.x, p.y, breite, z.makrotextgroesse,
                                          z.makrotextwinkel + global.achsenwinkel, z.makrotextart, global.farbe,
                                          zweitfarbe, 0, 0, 0, 0);
    makroobjektfertig(position);
}

void SHOW(Befehlsrahmen &r)
{
    if (!operandenpruefen(1, r.wort))
        return;
    global.textzeilen[1] = operandnehmen();
    const TMakrozeichnung &z = makrozeichnung;
    // Bit 16 of the style passes the border colour on as the text's second colour; SHOWBLOCK
    // passes 0 whatever the style.
    textanlegen(1, textbreitenwert(global.textzeilen[1]), (z.makrotextstil & 16) != 0 ? z.makrorandfarbe : 0);
}

void SHOWBLOCK(Befehlsrahmen &r)
{
    if (!operandenpruefen(1, r.wort))
        return;
    const int32_t n = makroganzzahl(operand());
    // The bound keeps the index into the shared line buffer within 1..textzeilenmaximum. A count
    // of 0 is allowed and leads to a text without lines.
    if (n < 0 || n > textzeilenmaximum) {
        psfehler(5, r.wort);
        return;
    }
    operandenentfernen(1);
    // The count itself is gone by now, so the height covers just what can serve as lines.
    if (makrolauf.stapelhoehe() < n) {
        psfehler(1, r.wort);
        return;
    }
    float breite = 0.0f;
    // The last line lies on top of the stack, so the buffer is filled from n down to 1. The text
    // becomes as wide as its widest line: lines of 4 and 10 characters at size 3.5 give 9 and 23,
    // so 23.
    for (int i = n; i >= 1; --i) {
        global.textzeilen[i] = operandnehmen();
        breite = std::max(breite, textbreitenwert(global.textzeilen[i]));
    }
    textanlegen(n, breite, 0);
}

void SETTEXTSTYLE(Befehlsrahmen &r)
{
    if (!operandenpruefen(1, r.wort))
        return;
    // Fractions are cut off, so 3.9 sets style 3; 128 or more is ignored without an error. For a
    // text that is no number makrozahl throws, which leaves the command before the operand is
    // removed.
    const double wert = std::trunc(makrozahl(operand()));
    operandenentfernen(1);
    if (wert >= 0.0 && wert < 128.0)
        makrozeichnung.makrotextstil = uint8_t(wert);
}

void TEXTWIDTH(Befehlsrahmen &r)
{
    if (!operandenpruefen(1, r.wort))
        return;
    const QString text = operandnehmen();
    TMakrozeichnung &z = makrozeichnung;
    global.textzeilen[1] = text;
    global.textformate[1] = QString(text.size(), QLatin1Char('0'));
    z.makrotextart = 0;
    Leinwandschrift schrift;
    schrift.name = z.makrotextschrift;
    schrift.hoehe = int32_t(runden(double(z.makrotextgroesse) * 157.0));
    // Rounded to whole degrees before the factor 10, so the slant is a multiple of ten: 12.4
    // degrees give 120.
    schrift.neigung = int32_t(runden(double(z.makrotextwinkel + global.achsenwinkel))) * 10;
    // The style is a set of bits: 1 bold, 2 italic, 4 underlined. Style 5 is therefore bold and
    // underlined.
    schrift.gewicht = (z.makrotextstil & 1) ? 700 : 400;
    schrift.kursiv = (z.makrotextstil & 2) != 0;
    schrift.unterstrichen = (z.makrotextstil & 4) != 0;
    const int32_t breite = schriftmass().textbreite(schrift, text);
    ablegen(makrozahltext(double(breite) * global.einheitenfaktor * r.massstab / 100.0), r.wort);
}

void BEGINGROUP(Befehlsrahmen &r)
{
    if (!operandenpruefen(1, r.wort))
        return;
    // Only notes the name and the flags; the grouping itself happens in makrogruppeschliessen.
    makrozeichnung.makrogruppenname = operandnehmen();
    makrozeichnung.makrogruppeoffen = 1;
    makrozeichnung.makrogruppebegonnen = 1;
}

void ENDGROUP(Befehlsrahmen &)
{
    if (makrozeichnung.makrogruppeoffen == 0) {
        psfehler(4, QString());
        return;
    }
    makrogruppeschliessen();
}

void MEASURE(Befehlsrahmen &r)
{
    int32_t n = 0;
    // The count is taken first, then that many points are read, and the area is formed over them.
    // When either step fails, no result is put on the stack.
    if (!makropunktanzahlnehmen(r.wort, n))
        return;
    if (!makropunktlistelesen(r.wort, n, false, false))
        return;
    ablegen(makrozahltext(flaecheberechnen(0, n)), r.wort);
}

void SETMASPOS(Befehlsrahmen &r)
{
    if (!operandenpruefen(1, r.wort))
        return;
    const double wert = std::trunc(makrozahl(operand()));
    operandenentfernen(1);
    // Only these three positions are taken over: 2.9 is cut to 2, while 3 changes nothing and
    // raises no error.
    if (wert == 0.0 || wert == 1.0 || wert == 2.0)
        massvorgaben.masstextlage = uint8_t(wert);
}

void SETMASPROFILE(Befehlsrahmen &r)
{
    if (!operandenpruefen(1, r.wort))
        return;
    QString name = operandnehmen();
    // The ending is looked for anywhere in the name and in any letter case: "din" becomes
    // "din.ZEB", "din.zeb" stays.
    if (!name.toUpper().contains(QLatin1String(".ZEB")))
        name += QStringLiteral(".ZEB");
    // The macro folder, then the folder the program keeps its profiles in,
    // then the files it ships.
    QString pfad;
    // Without a macro folder this step is skipped, so no search starts from an empty path. Each
    // later folder is tried only while nothing was found, so the macro folder's profile wins over
    // one of the same name elsewhere.
    if (!makroverzeichnis.makropfad.isEmpty())
        pfad = dateiunterordnersuchen(makroverzeichnis.makropfad, name);
    if (pfad.isEmpty())
        pfad = dateiunterordnersuchen(datenordner(), name);
    if (pfad.isEmpty())
        pfad = dateiunterordnersuchen(programmdatenordner(), name);
    if (pfad.isEmpty()) {
        psfehler(31, name);
        return;
    }
    // Error 103 means the file was found but could not be applied, in contrast to 31 for a name
    // found in none of the folders.
    if (!meldewege().makro->massprofilanwenden(pfad))
        psfehler(103, name);
}

const Befehlseintrag befehle[] = {
    {"SHOW", &SHOW},           {"SHOWBLOCK", &SHOWBLOCK}, {"SETTEXTSTYLE", &SETTEXTSTYLE},
    {"TEXTWIDTH", &TEXTWIDTH}, {"BEGINGROUP", &BEGINGROUP}, {"ENDGROUP", &ENDGROUP},
    {"MEASURE", &MEASURE},     {"SETMASPOS", &SETMASPOS}, {"SETMASPROFILE", &SETMASPROFILE},
};

} // namespace

// Hands out a view of the static table, valid for the whole run of the program; a command missing
// from the table is not offered here.
std::span<const Befehlseintrag> textbefehle()
{
    return befehle;
}
