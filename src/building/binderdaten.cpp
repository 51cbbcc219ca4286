/*
 * Turns the bytes of a girder file into a tbinderdaten. binderzeilen decodes and splits them, then
 * binderdatenparsen walks the lines by position through Zeilen, cuts comma fields off with feld
 * and converts them. A number that does not convert throws, which ends the walk and yields the
 * line number that binderlesefehlertext puts into its message.
 */
#include "building/binderdaten.h"

#include <QFileInfo>
#include <algorithm>

#include "platform/codepage.h"
#include "platform/zahlen.h"
#include "platform/zustandsanmeldung.h"

tbinderdaten binderdaten;
static const Zustandsanmeldung binderdatenanmeldung(binderdaten);

// Finds the separator in use by writing 9.9 as text and looking at the result. Where that gives
// "9,9", "12.5" becomes "12,5" before conversion. Only the first foreign separator is changed, so
// "1.234.5" becomes "1,234.5".
double binderzahllesen(const QString &text)
{
    QString t = text;
    if (t.contains(QLatin1Char('.')) || t.contains(QLatin1Char(','))) {
        const QString probe = zahlzutext(9.9);
        if (probe.contains(QLatin1Char('.'))) {
            if (const qsizetype i = t.indexOf(QLatin1Char(',')); i >= 0)
                t[i] = QLatin1Char('.');
        } else if (probe.contains(QLatin1Char(','))) {
            if (const qsizetype i = t.indexOf(QLatin1Char('.')); i >= 0)
                t[i] = QLatin1Char(',');
        }
    }
    return textzuzahl(t);
}

namespace {

// The lines as the reader takes them: past the end every line is empty.
class Zeilen
{
public:
    // Keeps a reference, so the list must outlive this object.
    explicit Zeilen(const QStringList &zeilen) : zeilen_(zeilen) {}
    // The next line; its number is nummer().
    QString lesen()
    {
        // Counts on past the end too, so an error in a short file names the first needed line that
        // is not there.
        ++nummer_;
        return nummer_ <= zeilen_.size() ? zeilen_[nummer_ - 1] : QString();
    }
    // Passes n lines (none for n ≤ 0) without walking them one by one.
    void ueberspringen(int64_t n)
    {
        if (n > 0)
            nummer_ = std::min<int64_t>(nummer_ + n, int64_t(1) << 40);
    }
    int64_t nummer() const { return nummer_; }

private:
    const QStringList &zeilen_;
    int64_t nummer_ = 0;
};

// The text up to the next comma, taken off the rest with its comma; without
// a comma the field is empty and the rest stays.
QString feld(QString &rest)
{
    // "a,b" gives "a" and leaves "b"; the last field of a line has no comma after it and is
    // therefore taken from the rest directly.
    const qsizetype komma = rest.indexOf(QLatin1Char(','));
    if (komma < 0)
        return QString();
    QString f = rest.left(komma);
    rest.remove(0, komma + 1);
    return f;
}

// Only the two spellings of false give 0, in upper or lower case; other text, even empty, gives 1.
uint8_t schalter(const QString &text)
{
    const QString gross = text.toUpper();
    return gross == QLatin1String("#FALSE#") || gross == QLatin1String("FALSE") ? 0 : 1;
}

} // namespace

bool binderdatenparsen(const QStringList &zeilen, tbinderdaten &d, Binderlesefehler &fehler)
{
    Zeilen z(zeilen);
    QString text;
    // Both lambdas note the text before converting it, so the handler below still has it after a
    // throw.
    auto zahl = [&](const QString &t) {
        text = t;
        return binderzahllesen(t);
    };
    auto ganzzahl = [&](const QString &t) {
        text = t;
        return textzuganzzahl(t);
    };
    try {
        z.ueberspringen(5);
        d.stuetzweite = zahl(z.lesen());
        d.auflagerlinks = zahl(z.lesen());
        z.ueberspringen(2);
        d.auflagerrechts = zahl(z.lesen());
        z.ueberspringen(2);
        QString rest = z.lesen();
        d.binderart = ganzzahl(feld(rest));
        d.radius = zahl(feld(rest));
        d.hoeheha = zahl(feld(rest));
        d.hoehehap = zahl(feld(rest));
        d.alphao = zahl(feld(rest));
        d.alphau = zahl(feld(rest));
        d.binderbreite = zahl(feld(rest));
        d.laengewa = zahl(feld(rest));
        feld(rest);
        feld(rest);
        d.binderabstand = zahl(rest);
        z.ueberspringen(25);
        rest = z.lesen();
        d.firstausrunden = ganzzahl(feld(rest)) == 1 ? 1 : 0;
        rest = z.lesen();
        feld(rest);
        feld(rest);
        feld(rest);
        d.lamellendicke = zahl(feld(rest));
        const int32_t bloecke = ganzzahl(z.lesen());
        z.ueberspringen(int64_t(11) * bloecke);
        const int32_t linien = ganzzahl(z.lesen());
        z.ueberspringen(linien);
        z.ueberspringen(105);
        rest = z.lesen();
        d.kragarmlinks = zahl(feld(rest));
        d.kragarmrechts = zahl(feld(rest));
        z.ueberspringen(3);
        rest = z.lesen();
        d.kragarmtext = feld(rest);
        d.kragarmwaagerecht = schalter(d.kragarmtext);
        d.hoehekrlinks = zahl(feld(rest));
        d.hoehekrrechts = zahl(feld(rest));
        d.firstkeillose = schalter(feld(rest));
        feld(rest);
        feld(rest);
        feld(rest);
        d.kragarmhoehevorgeben = schalter(rest);
        z.ueberspringen(4);
    } catch (const Konvertierungsfehler &) {
        // Huge counts can push the line number beyond 32 bits, so it is capped before narrowing.
        fehler.zeile = int32_t(std::min<int64_t>(z.nummer(), 1 << 30));
        fehler.text = text;
        return false;
    }
    return true;
}

QStringList binderzeilen(const QByteArray &inhalt)
{
    // "a\r\nb\r\n" gives the two lines "a" and "b"; empty content gives no line at all.
    QString text = cp1252zutext(inhalt);
    text.remove(QLatin1Char('\r'));
    QStringList zeilen = text.split(QLatin1Char('\n'));
    // A last line break ends the last line; it starts no line of its own.
    if (!zeilen.isEmpty() && zeilen.back().isEmpty())
        zeilen.removeLast();
    return zeilen;
}

QString binderlesefehlertext(const QString &datei, const Binderlesefehler &fehler)
{
    return QStringLiteral("Die Binderdatei \"%1\" ist unvollständig oder beschädigt: Zeile %2 enthält keine "
                          "gültige Zahl. Die bisherigen Binderdaten bleiben erhalten.")
        .arg(QFileInfo(datei).fileName())
        .arg(fehler.zeile);
}
