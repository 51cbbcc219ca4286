// Arithmetic expressions of the number fields, evaluated by muparser.
#include "platform/ausdruck.h"
#include "platform/zahlen.h"

#include <muParser.h>

#include <cmath>
#include <string>

namespace {

// Only what the grammar of ausdruck.h needs reaches muparser: its further syntax
// (argument lists with ",", the conditional "?:", comparisons, strings) has
// no meaning in a number field and is refused before parsing.
bool erlaubteszeichen(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || c == '.' || c == '+' ||
           c == '-' || c == '*' || c == '/' || c == '^' || c == '(' || c == ')' || c == ' ' ||
           c == '\t';
}

// A parser that knows only the program's functions and operators.
class Rechner : public mu::Parser
{
public:
    Rechner()
    {
        ClearFun();
        ClearConst();
        ClearPostfixOprt();
        // Lambdas, not the standard functions themselves: those may not be
        // taken by address.
        DefineFun("abs", +[](double x) { return std::fabs(x); });
        DefineFun("atan", +[](double x) { return std::atan(x); });
        DefineFun("cos", +[](double x) { return std::cos(x); });
        DefineFun("exp", +[](double x) { return std::exp(x); });
        DefineFun("ln", +[](double x) { return std::log(x); });
        // Halves go to the even neighbour, as the program rounds everywhere.
        DefineFun("round", +[](double x) { return std::nearbyint(x); });
        DefineFun("sin", +[](double x) { return std::sin(x); });
        DefineFun("sqrt", +[](double x) { return std::sqrt(x); });
        DefineFun("sqr", +[](double x) { return x * x; });
        DefineFun("trunc", +[](double x) { return std::trunc(x); });
        // "7 mod 3": an operator, since "," never reaches the parser.
        DefineOprt("mod", +[](double a, double b) { return std::fmod(a, b); }, mu::prMUL_DIV,
                   mu::oaLEFT, true);
    }
};

} // namespace

bool ausdruckberechnen(const QString &text, double &wert)
{
    const QString klein = text.toLower();
    std::string ausdruck;
    ausdruck.reserve(static_cast<size_t>(klein.size()));
    for (const QChar c : klein) {
        if (c.unicode() > 0x7f || !erlaubteszeichen(static_cast<char>(c.unicode())))
            return false;
        ausdruck.push_back(static_cast<char>(c.unicode()));
    }
    try {
        Rechner rechner;
        rechner.SetExpr(ausdruck);
        const double ergebnis = rechner.Eval();
        if (!std::isfinite(ergebnis))
            return false;
        wert = ergebnis;
        return true;
    } catch (const mu::Parser::exception_type &) {
        return false;
    } catch (const std::exception &) {
        return false;
    }
}

void eingabeberechnen(QString &text)
{
    double wert = 0.0;
    text = ausdruckberechnen(text, wert) ? zahlzutext(wert) : QStringLiteral("0");
}
