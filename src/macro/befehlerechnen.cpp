// Arithmetic, comparison, logic and string-building commands. They compute on
// the operand stack without touching the drawing; ROTATE alone turns the
// macro's coordinate system.
#include <algorithm>
#include <cmath>
#include <random>

#include "geometrie/winkel.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/global.h"
#include "macro/makrobefehle.h"
#include "macro/makrolauf.h"
#include "macro/makrostapel.h"
#include "macro/makrowerte.h"
#include "platform/codepage.h"
#include "platform/runden.h"
#include "platform/zahlen.h"

namespace {

// A computed value that is no finite number fails the command (error 13).
double endlich(double wert)
{
    // Catches infinities as well as NaN, so the calculations below can leave overflow and
    // undefined results to this one check.
    if (!std::isfinite(wert))
        throw Konvertierungsfehler(QStringLiteral("Ungültiges Rechenergebnis"));
    return wert;
}

// Truncation towards zero into a 64-bit integer; a value beyond its range fails.
int64_t ganzteil(double wert)
{
    endlich(wert);
    const double t = std::trunc(wert);
    // The bounds are 2^63 and -2^63, both exact as doubles; the lower one is still a valid result,
    // the upper one is not. The test must precede the cast, because converting a double outside
    // the range is undefined in C++.
    if (t >= 9223372036854775808.0 || t < -9223372036854775808.0)
        throw Konvertierungsfehler(QStringLiteral("Ganzzahlüberlauf"));
    return int64_t(t);
}

double bogenmass(double grad)
{
    return grad * M_PI / 180.0;
}

double gradmass(double bogen)
{
    return bogen * 180.0 / M_PI;
}

// Two numbers, one number.
template <class F> void zweizahlen(Befehlsrahmen &r, F rechnung)
{
    // The first operand pushed becomes a and the top becomes b, so 2 10 POWER computes 2 to the
    // power of 10, which is 1024. The result replaces both operands only after the calculation and
    // its check succeeded; an exception leaves before that.
    if (!operandenpruefen(2, r.wort))
        return;
    const double a = makrozahl(operand(1));
    const double b = makrozahl(operand());
    ergebnissetzen(2, Makrowert::zahl(endlich(rechnung(a, b))));
}

// One number, one number.
template <class F> void einezahl(Befehlsrahmen &r, F rechnung)
{
    if (!operandenpruefen(1, r.wort))
        return;
    // The result is written over the operand in place, so the stack height does not change.
    operand() = Makrowert::zahl(endlich(rechnung(makrozahl(operand()))));
}

// Two numbers compared, a truth value.
template <class F> void vergleich(Befehlsrahmen &r, F vergleichen)
{
    // The deeper operand is the left side of the comparison: 5 3 GT asks whether 5 > 3 and gives
    // true.
    if (!operandenpruefen(2, r.wort))
        return;
    const double a = makrozahl(operand(1));
    const double b = makrozahl(operand());
    ergebnissetzen(2, Makrowert::wahrheit(vergleichen(a, b)));
}

// Two 32-bit integers, bitwise.
template <class F> void bitweise(Befehlsrahmen &r, F verknuepfen)
{
    if (!operandenpruefen(2, r.wort))
        return;
    const int32_t a = makroganzzahl(operand(1));
    const int32_t b = makroganzzahl(operand());
    // The operation runs on unsigned values and the bit pattern is then taken back as a signed
    // number, so a result with the top bit set comes out negative.
    ergebnissetzen(2, Makrowert::ganz(int32_t(verknuepfen(uint32_t(a), uint32_t(b)))));
}

// The division commands by integer: error 9 for the divisor text "0".
bool teilerpruefen(Befehlsrahmen &r)
{
    if (!operandenpruefen(2, r.wort))
        return false;
    // This looks at the operand as text, before any number is read; other spellings of zero are
    // left to teilungslesen. The callers return on false and so leave the operands to the error
    // handling.
    if (operand().textistnull()) {
        psfehler(9, r.wort);
        return false;
    }
    return true;
}

// The dividend and divisor of IDIV and MOD; a divisor that reads as 0 in
// another form than "0" throws (error 13).
void teilungslesen(double &a, double &b)
{
    a = makrozahl(operand(1));
    b = makrozahl(operand());
    // Must come before the callers divide, since a / b would otherwise yield an infinity or NaN.
    if (b == 0.0)
        throw Konvertierungsfehler(QStringLiteral("Division durch 0"));
}

void IDIV(Befehlsrahmen &r)
{
    if (!teilerpruefen(r))
        return;
    double a = 0.0, b = 0.0;
    teilungslesen(a, b);
    // The quotient is cut towards zero, not rounded down: -7 by 2 gives -3.
    ergebnissetzen(2, Makrowert::ganz(ganzteil(a / b)));
}

void MOD(Befehlsrahmen &r)
{
    if (!teilerpruefen(r))
        return;
    double a = 0.0, b = 0.0;
    teilungslesen(a, b);
    // Because the quotient is truncated, the remainder takes the sign of the dividend: for -7 and
    // 2 it is -7 - 2 * -3 = -1.
    const double rest = a - b * double(ganzteil(a / b));
    // Operands need not be whole, but the result is: 7.5 and 2 leave 1.5, which is stored as 1.
    ergebnissetzen(2, Makrowert::ganz(ganzteil(rest)));
}

void POWER(Befehlsrahmen &r)
{
    // A negative base with a fractional exponent makes std::pow return NaN, which the check in
    // zweizahlen turns into a failure.
    zweizahlen(r, [](double a, double b) { return std::pow(a, b); });
}

void MAX(Befehlsrahmen &r)
{
    zweizahlen(r, [](double a, double b) { return a <= b ? b : a; });
}

void MIN(Befehlsrahmen &r)
{
    zweizahlen(r, [](double a, double b) { return a < b ? a : b; });
}

void ROUND(Befehlsrahmen &r)
{
    // Scales, rounds to a whole number and scales back: 3.14159 with n = 2 becomes 314.159, then
    // 314, then 3.14. A negative n rounds places before the decimal point: 1234 with n = -2 gives
    // 1200.
    zweizahlen(r, [](double a, double n) {
        const double faktor = endlich(std::pow(10.0, n));
        const double wert = endlich(a * faktor);
        // The rounded value passes through a 64-bit integer, so the limit lies just under 2^63,
        // about 9.22e18.
        if (std::fabs(wert) >= 9.2e18)
            throw Konvertierungsfehler(QStringLiteral("Ganzzahlüberlauf"));
        return double(runden(wert)) / faktor;
    });
}

void FORMAT(Befehlsrahmen &r)
{
    if (!operandenpruefen(2, r.wort))
        return;
    try {
        const double a = makrozahl(operand(1));
        const int64_t n = runden(makrozahl(operand()));
        // The number of decimals is rounded and then held within 0 to 18, so a request for -3 is
        // treated as 0 and one for 40 as 18.
        ergebnissetzen(2, zahlzutextfest(a, int(std::clamp<int64_t>(n, 0, 18)), 15));
    } catch (const std::exception &) {
        // Unlike the templates above, which let a conversion error pass to the caller, this
        // command reports it itself as error 99.
        psfehler(99, r.wort);
    }
}

void ABS(Befehlsrahmen &r)
{
    einezahl(r, [](double a) { return std::fabs(a); });
}

void INC(Befehlsrahmen &r)
{
    einezahl(r, [](double a) { return a + 1.0; });
}

void DEC(Befehlsrahmen &r)
{
    einezahl(r, [](double a) { return a - 1.0; });
}

void NEG(Befehlsrahmen &r)
{
    einezahl(r, [](double a) { return -a; });
}

void INT(Befehlsrahmen &r)
{
    if (!operandenpruefen(1, r.wort))
        return;
    // The fraction is dropped towards zero, so -2.7 becomes -2; values beyond 64 bits throw.
    operand() = Makrowert::ganz(ganzteil(makrozahl(operand())));
}

void SIN(Befehlsrahmen &r)
{
    einezahl(r, [](double a) { return std::sin(bogenmass(a)); });
}

void COS(Befehlsrahmen &r)
{
    if (!operandenpruefen(1, r.wort))
        return;
    // Exactly the texts "90" and "270" give a cosine of exactly 0.
    if (operand() == QLatin1String("90") || operand() == QLatin1String("270")) {
        // The computed cosine of 90 degrees would be about 6e-17, because pi / 2 has no exact
        // double. Other spellings of these angles take the computed path below.
        operand() = QStringLiteral("0");
        return;
    }
    einezahl(r, [](double a) { return std::cos(bogenmass(a)); });
}

void TAN(Befehlsrahmen &r)
{
    einezahl(r, [](double a) { return std::sin(bogenmass(a)) / std::cos(bogenmass(a)); });
}

void ASIN(Befehlsrahmen &r)
{
    einezahl(r, [](double a) {
        // Outside -1 to 1 the arc functions have no real result, so the argument is refused before
        // the call.
        if (a < -1.0 || a > 1.0)
            throw Konvertierungsfehler(QStringLiteral("Ungültiges Argument"));
        return gradmass(std::asin(a));
    });
}

void ACOS(Befehlsrahmen &r)
{
    einezahl(r, [](double a) {
        if (a < -1.0 || a > 1.0)
            throw Konvertierungsfehler(QStringLiteral("Ungültiges Argument"));
        return gradmass(std::acos(a));
    });
}

void ATN(Befehlsrahmen &r)
{
    einezahl(r, [](double a) { return gradmass(std::atan(a)); });
}

void SQR(Befehlsrahmen &r)
{
    einezahl(r, [](double a) {
        if (a < 0.0)
            throw Konvertierungsfehler(QStringLiteral("Ungültiges Argument"));
        return std::sqrt(a);
    });
}

// The logarithms fail for arguments that are not positive.
double positiv(double a)
{
    // Written as a negation so that NaN, for which each comparison is false, is refused too.
    if (!(a > 0.0))
        throw Konvertierungsfehler(QStringLiteral("Ungültiges Argument"));
    return a;
}

void LOG(Befehlsrahmen &r)
{
    einezahl(r, [](double a) { return std::log(positiv(a)); });
}

void LOG10(Befehlsrahmen &r)
{
    einezahl(r, [](double a) { return std::log10(positiv(a)); });
}

void LOG2(Befehlsrahmen &r)
{
    einezahl(r, [](double a) { return std::log2(positiv(a)); });
}

void RND(Befehlsrahmen &r)
{
    if (!operandenpruefen(1, r.wort))
        return;
    const int64_t m = runden(makrozahl(operand()));
    int64_t zahl = 0;
    // Gives a whole number from 0 to m - 1, so 6 yields 0 to 5. For m of 1 or less the result
    // stays 0, and the guard keeps m - 1 from going negative and turning into a huge unsigned
    // bound.
    if (m > 1)
        zahl = int64_t(std::uniform_int_distribution<uint64_t>(0, uint64_t(m - 1))(makrolauf.zufall));
    operand() = makroganztext(zahl);
}

void FAKULTAET(Befehlsrahmen &r)
{
    if (!operandenpruefen(1, r.wort))
        return;
    double produkt = 1.0;
    bool gut = true;
    try {
        const double n = makrozahl(operand());
        // 170! is about 7.3e306 and still fits a double, 171! does not. The fraction is cut off
        // later, so 170.9 still counts as 170.
        if (!std::isfinite(n) || n >= 171.0)
            gut = false;
        else
            for (int64_t k = 2; k <= int64_t(std::trunc(n)); ++k)
                produkt *= double(k);
    } catch (const std::exception &) {
        gut = false;
    }
    if (!gut) {
        // The operand is replaced before the error is reported, so the stack keeps its height and
        // holds -1 as the result.
        operand() = QStringLiteral("-1");
        psfehler(5, r.wort);
        return;
    }
    operand() = makrozahltext(produkt);
}

// ODD and EVEN: a failure gives the text "Error" and the run goes on.
void paritaet(bool ungerade)
{
    try {
        const double n = makrozahl(operand());
        if (!std::isfinite(n) || std::fabs(n) >= 9.2e18)
            throw Konvertierungsfehler(QStringLiteral("Überlauf"));
        // The number is rounded first, so 2.6 counts as 3 and is odd. Comparing the remainder with
        // 0 instead of 1 also covers negative numbers, as -3 % 2 is -1 in C++.
        const bool istungerade = (runden(n) % 2) != 0;
        // One comparison serves both commands: the answer is true when the parity found is the
        // parity asked for.
        operand() = booltextbilden(istungerade == ungerade);
    } catch (const std::exception &) {
        operand() = QStringLiteral("Error");
    }
}

void ODD(Befehlsrahmen &r)
{
    if (operandenpruefen(1, r.wort))
        paritaet(true);
}

void EVEN(Befehlsrahmen &r)
{
    if (operandenpruefen(1, r.wort))
        paritaet(false);
}

void EQ(Befehlsrahmen &r)
{
    if (operandenpruefen(2, r.wort))
        ergebnissetzen(2, Makrowert::wahrheit(operand(1) == operand()));
}

void NE(Befehlsrahmen &r)
{
    if (operandenpruefen(2, r.wort))
        ergebnissetzen(2, Makrowert::wahrheit(!(operand(1) == operand())));
}

void GE(Befehlsrahmen &r)
{
    vergleich(r, [](double a, double b) { return a >= b; });
}

void GT(Befehlsrahmen &r)
{
    vergleich(r, [](double a, double b) { return a > b; });
}

void LE(Befehlsrahmen &r)
{
    vergleich(r, [](double a, double b) { return a <= b; });
}

void LT(Befehlsrahmen &r)
{
    vergleich(r, [](double a, double b) { return a < b; });
}

void AND(Befehlsrahmen &r)
{
    bitweise(r, [](uint32_t a, uint32_t b) { return a & b; });
}

void OR(Befehlsrahmen &r)
{
    bitweise(r, [](uint32_t a, uint32_t b) { return a | b; });
}

void XOR(Befehlsrahmen &r)
{
    bitweise(r, [](uint32_t a, uint32_t b) { return a ^ b; });
}

void EQV(Befehlsrahmen &r)
{
    // Sets each bit in which both numbers agree: 12 and 10 differ in the bits worth 6, and the
    // complement of 6 is -7.
    bitweise(r, [](uint32_t a, uint32_t b) { return ~(a ^ b); });
}

void NOT(Befehlsrahmen &r)
{
    if (!operandenpruefen(1, r.wort))
        return;
    // The complement of n is -n - 1 as a signed number, so 5 gives -6.
    operand() = Makrowert::ganz(int32_t(~uint32_t(makroganzzahl(operand()))));
}

void STRADD(Befehlsrahmen &r)
{
    if (operandenpruefen(2, r.wort))
        ergebnissetzen(2, operand(1).text() + operand().text());
}

void STRADDASC(Befehlsrahmen &r)
{
    if (!operandenpruefen(2, r.wort))
        return;
    const int32_t code = makroganzzahl(operand());
    // Only the low byte of the code counts: 321 is 0x141, which leaves 0x41 and appends "A".
    ergebnissetzen(2, operand(1).text() + cp1252zuzeichen(static_cast<unsigned char>(code & 0xFF)));
}

void STRADDV(Befehlsrahmen &r)
{
    if (!operandenpruefen(2, r.wort))
        return;
    const TMakrolauf &l = makrolauf;
    // The two texts joined form a variable name. If no variable has that name, the joined text
    // itself is the result.
    QString name = operand(1).text() + operand().text();
    for (size_t i = 0; i < l.variablennamen.size(); ++i)
        if (l.variablennamen[i] == makroklein(name))
            name = l.variablenwerte[i].text();
    ergebnissetzen(2, name);
}

// The two points x1 y1 x2 y2 on top of the stack.
struct Zweipunkte
{
    double x1, y1, x2, y2;
};
Zweipunkte zweipunktelesen()
{
    // The first coordinate pushed lies deepest, hence x1 at operand(3) and y2 on top.
    return {makrozahl(operand(3)), makrozahl(operand(2)), makrozahl(operand(1)), makrozahl(operand())};
}

void DISTANCE(Befehlsrahmen &r)
{
    if (!operandenpruefen(4, r.wort))
        return;
    const auto [x1, y1, x2, y2] = zweipunktelesen();
    // For (1, 2) and (4, 6) the differences are 3 and 4, which gives 5. The check catches squares
    // that overflow.
    ergebnissetzen(4, makrozahltext(endlich(std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2)))));
}

void ANGLE(Befehlsrahmen &r)
{
    if (!operandenpruefen(4, r.wort))
        return;
    const auto [x1, y1, x2, y2] = zweipunktelesen();
    float winkel = 0.0f;
    // Both y values change sign, because macro y runs opposite to the y direction of the drawing;
    // ROTATE flips cursory in the same way.
    linienwinkelberechnen(x1, -y1, x2, -y2, winkel);
    ergebnissetzen(4, makrozahltext(winkel));
}

void ROTATE(Befehlsrahmen &r)
{
    if (!operandenpruefen(1, r.wort))
        return;
    try {
        // The text test and the number are both taken before the pop. An operand of "0" resets the
        // rotation, while other values are added to the current angle.
        const bool null = operand().textistnull();
        const double a = makrozahl(operand());
        operandenentfernen(1);
        TGlobal &g = global;
        const float vorher = g.achsenwinkel;
        if (null) {
            g.achsenwinkel = 0.0f;
        } else {
            g.achsenwinkel = float(double(g.achsenwinkel) + a);
            // Keeps the summed angle within -360 to 360: 350 plus 20 is stored as 10, while
            // exactly 360 stays.
            while (g.achsenwinkel > 360.0f)
                g.achsenwinkel -= 360.0f;
            while (g.achsenwinkel < -360.0f)
                g.achsenwinkel += 360.0f;
        }
        // cursorx and cursory follow into the turned system.
        const double k = g.einheitenfaktor * r.massstab;
        const int32_t zx = variablesuchen(QStringLiteral("cursorx"));
        const int32_t zy = variablesuchen(QStringLiteral("cursory"));
        // The fixed rows are used below only if the names are found there. Otherwise the new angle
        // stands and the cursor variables are left as they are.
        if (zx != makrozeile::cursorx || zy != makrozeile::cursory)
            return;
        // Undoes the unit factor, the origin and the flipped y direction, so the turning happens
        // in drawing coordinates; the two assignments at the end reverse this.
        double x = makrozahl(makrolauf.variablenwerte[makrozeile::cursorx]) / k + g.nullpunktx;
        double y = -makrozahl(makrolauf.variablenwerte[makrozeile::cursory]) / k + g.nullpunkty;
        const auto drehen = [&](float winkel) {
            const double c = kosinusberechnen(winkel);
            const double s = sinusberechnen(winkel);
            // Both offsets are taken before x and y are overwritten, since the new y still needs
            // the old x.
            const double dx = x - g.nullpunktx;
            const double dy = y - g.nullpunkty;
            x = g.nullpunktx + dx * c + dy * s;
            y = g.nullpunkty + dy * c - dx * s;
        };
        // First the old rotation is taken out, then the new one is applied. Going from 0 to 90
        // with k = 1, a cursor at (1, 0) reads (0, -1) afterwards: the same place, seen from the
        // turned axes.
        drehen(vorher);
        drehen(-g.achsenwinkel);
        vordefiniertsetzen(makrozeile::cursorx, makrozahltext(endlich((x - g.nullpunktx) * k)));
        vordefiniertsetzen(makrozeile::cursory, makrozahltext(endlich(-(y - g.nullpunkty) * k)));
    } catch (const std::exception &) {
        psfehler(99, r.wort);
    }
}

const Befehlseintrag befehle[] = {
    {"IDIV", &IDIV},     {"MOD", &MOD},       {"POWER", &POWER},   {"MAX", &MAX},     {"MIN", &MIN},
    {"ROUND", &ROUND},   {"FORMAT", &FORMAT}, {"ABS", &ABS},       {"INC", &INC},     {"DEC", &DEC},
    {"NEG", &NEG},       {"INT", &INT},       {"SIN", &SIN},       {"COS", &COS},     {"TAN", &TAN},
    {"ASIN", &ASIN},     {"ACOS", &ACOS},     {"ATN", &ATN},       {"SQR", &SQR},     {"LOG", &LOG},
    {"LOG10", &LOG10},   {"LOG2", &LOG2},     {"RND", &RND},       {"!", &FAKULTAET}, {"ODD", &ODD},
    {"EVEN", &EVEN},     {"EQ", &EQ},         {"NE", &NE},         {"GE", &GE},       {"GT", &GT},
    {"LE", &LE},         {"LT", &LT},         {"AND", &AND},       {"OR", &OR},       {"XOR", &XOR},
    {"EQV", &EQV},       {"NOT", &NOT},       {"STRADD", &STRADD}, {"STRADDASC", &STRADDASC},
    {"STRADDV", &STRADDV}, {"DISTANCE", &DISTANCE}, {"ANGLE", &ANGLE}, {"ROTATE", &ROTATE},
};

} // namespace

std::span<const Befehlseintrag> rechenbefehle()
{
    return befehle;
}
