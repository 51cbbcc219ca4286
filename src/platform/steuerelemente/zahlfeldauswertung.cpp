/*
 * Turns what was typed into a number field into a value within limits, working on a copy of the
 * text and writing the result back to the widget. The evaluating routines share the steps in the
 * unnamed namespace: the expression comes first, with the point as separator, then the program's
 * separator and the empty text, then the number is parsed and clamped. The two checking functions
 * at the end leave the text untouched and only report whether it can be read.
 */
#include "platform/steuerelemente/zahlfeldauswertung.h"
#include "platform/steuerelemente/fspinedit.h"

#include "platform/ausdruck.h"
#include "platform/meldung.h"
#include "platform/zahlen.h"

#include <QMetaProperty>
#include <QWidget>

namespace {

// The text of a field is its user property: QLineEdit's text, an editable
// combo box's current text, the spin edit's Text.
QString feldtext(const QWidget *feld)
{
    return feld->metaObject()->userProperty().read(feld).toString();
}

void feldtextsetzen(QWidget *feld, const QString &text)
{
    feld->metaObject()->userProperty().write(feld, text);
}

// The expression step: a text other than "", "0" and "-" is read with "." as
// the decimal point and replaced by its value ("0" when it has none).
void ausdruckauswerten(QString &text)
{
    // Empty text and "0" need no calculation; a lone "-" stays as it is and later fails the number
    // parsing.
    if (text.isEmpty() || text == QLatin1String("0") || text == QLatin1String("-"))
        return;
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    if (text.startsWith(QLatin1Char('.')))
        text.prepend(QLatin1Char('0'));
    eingabeberechnen(text);
}

// The separator step and the empty text, which every routine applies.
void zahltextangleichen(QString &text)
{
    dezimaltrennerangleichen(text);
    if (text.isEmpty())
        text = QStringLiteral("0");
}

double begrenzt(double wert, double minimum, double maximum)
{
    if (wert < minimum)
        return minimum;
    if (wert > maximum)
        return maximum;
    return wert;
}

} // namespace

void dezimaltrennerangleichen(QString &text)
{
    const QChar trenner = dezimaltrenner();
    // With a separator that is neither point nor comma, fremd equals trenner and the text stays
    // unchanged.
    const QChar fremd = trenner == QLatin1Char('.') ? QLatin1Char(',')
                      : trenner == QLatin1Char(',') ? QLatin1Char('.')
                                                    : trenner;
    // Only the first foreign separator is exchanged: with the point set, "1,234,5" becomes
    // "1.234,5", which the strict parser then refuses.
    const qsizetype stelle = text.indexOf(fremd);
    if (fremd != trenner && stelle >= 0)
        text[stelle] = trenner;
}

void eingabefeldauswerten(QWidget *feld, double minimum, double maximum)
{
    QString text = feldtext(feld);
    ausdruckauswerten(text);
    zahltextangleichen(text);
    double wert = 0.0;
    if (!textzuzahlversuchen(text, wert)) {
        feldtextsetzen(feld, QStringLiteral("0"));
        feld->setFocus();
        return;
    }
    // A value in range keeps its typed form, so "2,50" is not shortened to "2,5"; only a clamped
    // value is formatted anew.
    if (minimum <= wert && wert <= maximum)
        feldtextsetzen(feld, text);
    else
        feldtextsetzen(feld, zahlzutext(begrenzt(wert, minimum, maximum)));
}

void spinfeldauswerten(TFSpinEdit *feld, double minimum, double maximum)
{
    const QString vorher = feld->Text();
    QString text = vorher;
    ausdruckauswerten(text);
    zahltextangleichen(text);
    double wert = 0.0;
    if (!textzuzahlversuchen(text, wert)) {
        feld->setFocus();
        feld->setValue(0.0);
        return;
    }
    if (minimum == 0.0 && maximum == 0.0) {
        // An empty field differs here too, because its text has become "0".
        if (text != vorher)
            feld->setText(text);
        return;
    }
    feld->setValue(begrenzt(wert, minimum, maximum));
}

void zahlfeldbegrenzen(QWidget *feld, double minimum, double maximum)
{
    QString text = feldtext(feld);
    zahltextangleichen(text);
    double wert = 0.0;
    if (!textzuzahlversuchen(text, wert)) {
        // The 0 is still clamped below, so unreadable text in a field with range 1..5 ends up as
        // "1".
        wert = 0.0;
        feld->setFocus();
    }
    feldtextsetzen(feld, zahlzutext(begrenzt(wert, minimum, maximum)));
}

bool feldzahlpruefen(const QWidget *feld)
{
    QString text = feldtext(feld).trimmed();
    if (text.isEmpty())
        return true;
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    if (text.startsWith(QLatin1Char('.')))
        text.prepend(QLatin1Char('0'));
    double wert = 0.0;
    return ausdruckberechnen(text, wert);
}

bool zahlfelderpruefen(std::initializer_list<QWidget *> felder)
{
    for (QWidget *feld : felder) {
        // Null pointers and hidden fields are passed over, so a form can list fields that are not
        // in use at the moment.
        if (!feld || feld->isHidden() || feldzahlpruefen(feld))
            continue;
        meldungzeigen(QStringLiteral("\"%1\" ist keine gültige Zahl. Bitte geben Sie eine Zahl ein.")
                          .arg(feldtext(feld)),
                      Meldungsart::Fehler);
        feld->setFocus();
        return false;
    }
    return true;
}
