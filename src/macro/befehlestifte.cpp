// Pens, colours and styles: the attributes a macro gives the objects it
// creates and its texts. Pen, line style and the two colours are the
// program's current attributes (the window shows them); the others belong to
// the macro's run. A value that does not convert is error 5, after which the
// command goes on with the fallback named.
#include <algorithm>
#include <cmath>

#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/stiftliste.h"
#include "macro/makrobefehle.h"
#include "macro/makrostapel.h"
#include "macro/makrowerte.h"
#include "macro/makrozeichnung.h"
#include "platform/hls.h"
#include "platform/runden.h"

namespace {

// An integer operand; error 5 and the fallback when it is none.
int32_t ganzzahloder(Befehlsrahmen &r, const QString &text, int32_t ersatz)
{
    int32_t wert = 0;
    if (makroganzzahlversuchen(text, wert))
        return wert;
    // Control comes back here after the error, so the caller always gets a number and still has to
    // check its range itself.
    psfehler(5, r.wort);
    return ersatz;
}

// The same for fractional numbers: makrozahl reports a bad text by an exception, which is caught
// here so that the command can carry on with ersatz.
double zahloder(Befehlsrahmen &r, const QString &text, double ersatz)
{
    try {
        return makrozahl(text);
    } catch (const std::exception &) {
        psfehler(5, r.wort);
        return ersatz;
    }
}

// Three integers r g b (the top two and the one below them), each cut to
// its low byte, as one colour; false (error 5) when one is no integer.
bool dreibytes(Befehlsrahmen &r, int32_t &a, int32_t &b, int32_t &c)
{
    // The chain stops at the first operand that fails, so the outputs after it keep the caller's
    // values; callers use a, b and c only when the result is true.
    const bool gut = makroganzzahlversuchen(operand(2), a) && makroganzzahlversuchen(operand(1), b) &&
                     makroganzzahlversuchen(operand(), c);
    // Removed before the outcome is looked at, so the stack is equally deep after success and
    // failure.
    operandenentfernen(3);
    if (!gut) {
        psfehler(5, r.wort);
        return false;
    }
    // 300 becomes 44 and -1 becomes 255; farbe relies on this range.
    a &= 0xFF, b &= 0xFF, c &= 0xFF;
    return true;
}

// Red lies in the lowest byte: farbe(255, 128, 0) is 255 + 128 * 256 = 33023. Each part must be
// within 0..255, because a larger one would spill into the next colour's byte.
uint32_t farbe(int32_t rot, int32_t gruen, int32_t blau)
{
    return uint32_t(rot) | (uint32_t(gruen) << 8) | (uint32_t(blau) << 16);
}

// The current colour and the second colour, shown by the colour panels.
void farbensetzen(uint32_t wert)
{
    global.farbe = wert;
    global.zweitfarbe = wert;
    meldewege().stillisten->farbfelderzeigen();
}

// 255 - 2.55 percent, rounded, as its low byte.
uint8_t prozentbyte(int32_t prozent)
{
    // The subtraction is done in hundredths on whole numbers, so only the division is inexact. 0
    // gives 255, 25 gives 19125 / 100 = 191.25 and so 191, 100 gives 0.
    return uint8_t(runden((25500.0 - 255.0 * double(prozent)) / 100.0) & 0xFF);
}

void SETPEN(Befehlsrahmen &r)
{
    if (!operandenpruefen(1, r.wort))
        return;
    const int32_t n = ganzzahloder(r, operandnehmen(), 1);
    // Pens run from 0 to 24; any other number leaves the current pen and the list alone, without
    // an error. A text that is no integer has already become pen 1.
    if (n >= 0 && n < 25) {
        global.stift = int8_t(n);
        meldewege().stillisten->stiftlisteauswaehlen();
    }
}

// The line style numbers have gaps: 32..50, 56..60 and 66..70 are refused, as is everything below
// 1 or above 124.
bool linienstilgueltig(int32_t n)
{
    return (n >= 1 && n <= 31) || (n >= 51 && n <= 55) || (n >= 61 && n <= 65) || (n >= 71 && n <= 124);
}

void SETDASH(Befehlsrahmen &r)
{
    if (!operandenpruefen(1, r.wort))
        return;
    const int32_t n = ganzzahloder(r, operandnehmen(), 1);
    // The run's own style is set before the check, the program's only after it: 40 reaches
    // makrolinienstil but leaves global.linienstil and the list as they were.
    makrozeichnung.makrolinienstil = int16_t(n);
    if (linienstilgueltig(n)) {
        global.linienstil = int16_t(n);
        meldewege().stillisten->linienstillisteauswaehlen();
    }
}

void FINDPEN(Befehlsrahmen &r)
{
    if (!operandenpruefen(1, r.wort))
        return;
    try {
        // The result overwrites the operand, so the stack keeps its depth. If the conversion
        // throws, the assignment does not happen and the handler puts "0" there instead, so the
        // macro finds a result either way.
        operand() = makroganztext(stiftnummersuchen(makrozahl(operand())));
    } catch (const std::exception &) {
        operand() = QStringLiteral("0");
        psfehler(5, r.wort);
    }
}

void SETTRANS(Befehlsrahmen &r)
{
    if (!operandenpruefen(1, r.wort))
        return;
    int32_t prozent = 0;
    // ganzzahloder does not fit here, since the fallback is the stored byte and not a percentage:
    // a bad operand stores 0, the same byte as 100 percent, while 0 percent stores 255.
    if (!makroganzzahlversuchen(operandnehmen(), prozent)) {
        psfehler(5, r.wort);
        makrozeichnung.makrotransparenz = 0;
        return;
    }
    // Beyond 0..100 the byte would wrap round; the percentage is held there.
    makrozeichnung.makrotransparenz = prozentbyte(std::clamp(prozent, 0, 100));
}

void SETPATTERN(Befehlsrahmen &r)
{
    if (!operandenpruefen(1, r.wort))
        return;
    const QString name = operandnehmen();
    // A single blank or "0" clears the pattern name; any other text is stored as it is, without a
    // check that such a pattern exists.
    makrozeichnung.makroschraffur = name == QLatin1String(" ") || name == QLatin1String("0") ? QString() : name;
}

void SETBORDER(Befehlsrahmen &r)
{
    // Compared as text, so there is no conversion and no error 5: only exactly "0" turns the
    // border off, and "00" or an empty text turns it on.
    if (operandenpruefen(1, r.wort))
        makrozeichnung.makrorand = operandnehmen() == QLatin1String("0") ? 0 : 1;
}

void SETBORDERCOLOR(Befehlsrahmen &r)
{
    int32_t a = 0, b = 0, c = 0;
    // The operand check has to come first, because dreibytes reaches down to operand(2). If either
    // fails, the border colour stays as it was.
    if (operandenpruefen(3, r.wort) && dreibytes(r, a, b, c))
        makrozeichnung.makrorandfarbe = farbe(a, b, c);
}

void SETDIALOGCOLOR(Befehlsrahmen &r)
{
    int32_t a = 0, b = 0, c = 0;
    if (operandenpruefen(3, r.wort) && dreibytes(r, a, b, c))
        makrozeichnung.makrodialogfarbe = farbe(a, b, c);
}

void RGBCOLOR(Befehlsrahmen &r)
{
    int32_t a = 0, b = 0, c = 0;
    if (operandenpruefen(3, r.wort) && dreibytes(r, a, b, c))
        farbensetzen(farbe(a, b, c));
}

void CMYCOLOR(Befehlsrahmen &r)
{
    int32_t a = 0, b = 0, c = 0;
    // Each part is turned into its complement: 0 0 0 gives white and 255 255 255 black. The cut to
    // a byte in dreibytes keeps the differences within 0..255, as farbe needs.
    if (operandenpruefen(3, r.wort) && dreibytes(r, a, b, c))
        farbensetzen(farbe(255 - a, 255 - b, 255 - c));
}

// Reads its operands itself instead of through dreibytes, because a hue goes up to 359 and would
// not survive the cut to a byte. Hue lies deepest, then lightness, with saturation on top.
void HLSCOLOR(Befehlsrahmen &r)
{
    if (!operandenpruefen(3, r.wort))
        return;
    int32_t h = 0, l = 0, s = 0;
    const bool gut = makroganzzahlversuchen(operand(2), h) && makroganzzahlversuchen(operand(1), l) &&
                     makroganzzahlversuchen(operand(), s);
    operandenentfernen(3);
    if (!gut) {
        psfehler(5, r.wort);
        return;
    }
    // Turns a percentage into 0..255: 40 gives 102 and 100 gives 255. From 101 to 255 the result
    // is held at 255; larger numbers lose their high bits first, so 300 counts as 44 and gives
    // 112.
    const auto skalieren = [](int32_t prozent) {
        return uint8_t(std::clamp<int64_t>(runden(double(prozent & 0xFF) * 2.55), 0, 255));
    };
    // The remainder of a negative number is negative in C++, so 360 is added and the remainder
    // taken again: -30 becomes 330, 400 becomes 40.
    const int32_t ton = ((int32_t(int16_t(h)) % 360) + 360) % 360;
    uint8_t rot = 0, gruen = 0, blau = 0;
    rgbberechnen(uint16_t(ton), skalieren(l), skalieren(s), rot, gruen, blau);
    farbensetzen(farbe(rot, gruen, blau));
}

void SETGRAY(Befehlsrahmen &r)
{
    if (!operandenpruefen(1, r.wort))
        return;
    int32_t prozent = 0;
    if (!makroganzzahlversuchen(operandnehmen(), prozent)) {
        psfehler(5, r.wort);
        return;
    }
    // The percentage is the share of black: 0 gives white, 25 a grey of 191, 100 black. After a
    // bad operand this is not reached and both colours stay.
    const uint8_t g = prozentbyte(prozent);
    farbensetzen(farbe(g, g, g));
}

void SETMULTICOLOR(Befehlsrahmen &r)
{
    if (!operandenpruefen(1, r.wort))
        return;
    int32_t flag = 0;
    // A flag that is no integer counts as 0 here, without error 5.
    if (!makroganzzahlversuchen(operandnehmen(), flag))
        flag = 0;
    makrozeichnung.makromehrfarbig = flag != 0 ? 1 : 0;
    // With flag 0 no colour is taken from the stack, so a macro puts r g b below the flag only
    // when the flag is not 0.
    if (flag == 0)
        return;
    int32_t a = 0, b = 0, c = 0;
    // The flag is already stored by now; if the colour cannot be read, multicolour stays on with
    // the earlier second colour.
    if (operandenpruefen(3, r.wort) && dreibytes(r, a, b, c))
        makrozeichnung.makrozweitfarbe = farbe(a, b, c);
}

void SETFONT(Befehlsrahmen &r)
{
    if (operandenpruefen(1, r.wort))
        makrozeichnung.makrotextschrift = operandnehmen();
}

void TEXTROTATE(Befehlsrahmen &r)
{
    if (!operandenpruefen(1, r.wort))
        return;
    const double winkel = zahloder(r, operandnehmen(), 0.0);
    // An angle outside the range is not reduced but dropped: 400 gives 0, while 360 and -360 are
    // kept.
    makrozeichnung.makrotextwinkel = winkel < -360.0 || winkel > 360.0 ? 0.0f : float(winkel);
}

void SCALEFONT(Befehlsrahmen &r)
{
    if (!operandenpruefen(1, r.wort))
        return;
    const double groesse = zahloder(r, operandnehmen(), 3.5);
    // Sizes outside 0.01..1000 get the same 3.5 as a text that is no number, but without error 5.
    makrozeichnung.makrotextgroesse = groesse < 0.01 || groesse > 1000.0 ? 3.5f : float(groesse);
}

// Ties the word used in a macro to its function; a new command of this file has to be entered
// here, since stiftbefehle hands out nothing else.
const Befehlseintrag befehle[] = {
    {"SETPEN", &SETPEN},         {"SETDASH", &SETDASH},       {"FINDPEN", &FINDPEN},
    {"SETTRANS", &SETTRANS},     {"SETPATTERN", &SETPATTERN}, {"SETBORDER", &SETBORDER},
    {"SETBORDERCOLOR", &SETBORDERCOLOR}, {"SETDIALOGCOLOR", &SETDIALOGCOLOR}, {"RGBCOLOR", &RGBCOLOR},
    {"CMYCOLOR", &CMYCOLOR},     {"HLSCOLOR", &HLSCOLOR},     {"SETGRAY", &SETGRAY},
    {"SETMULTICOLOR", &SETMULTICOLOR}, {"SETFONT", &SETFONT}, {"TEXTROTATE", &TEXTROTATE},
    {"SCALEFONT", &SCALEFONT},
};

} // namespace

// The span only refers to the table, which lives as long as the program, so it may be kept and
// needs no release.
std::span<const Befehlseintrag> stiftbefehle()
{
    return befehle;
}
