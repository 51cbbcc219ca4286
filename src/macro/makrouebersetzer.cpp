/*
 * Turns macro source into a token list and carries such lists to and from compiled files. Source
 * text is split into lines, each line is cut into pieces, and every piece that is not a comment
 * becomes a token whose marks are derived from its text. A compiled file skips the cutting: each
 * of its lines goes straight to the same token builder. Loading, and compiling for a run, replace
 * the program shared in makrolauf, and included lines are appended to it; compiling file to file
 * works on a list of its own.
 */
#include "macro/makrouebersetzer.h"

#include <QFile>
#include <utility>

#include "kernel/speicher/meldewege.h"
#include "macro/makrobefehle.h"
#include "macro/makrowerte.h"
#include "platform/codepage.h"
#include "platform/dateiersetzen.h"
#include "platform/runden.h"

QString textpraefix()
{
    return QStringLiteral("$@\u00A7");
}

namespace {

// A string literal from the "(" at 'anfang': the characters up to the
// matching ")" (inner parentheses kept), or up to the line end when it is
// not closed. 'ende' receives the index after the closing ")".
QString literallesen(const QString &s, qsizetype anfang, qsizetype &ende)
{
    // For "(a(b)c) X" with anfang 0 the depth falls to 0 at index 6, so the literal is "a(b)c" and
    // ende is 7.
    QString literal;
    int tiefe = 1;
    qsizetype i = anfang + 1;
    for (; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == QLatin1Char('('))
            ++tiefe;
        else if (c == QLatin1Char(')'))
            --tiefe;
        if (tiefe == 0)
            break;
        literal += c;
    }
    ende = i < s.size() ? i + 1 : s.size();
    return literal;
}

} // namespace

std::vector<Makrozeilenstueck> zeilezerlegen(const QString &zeile)
{
    std::vector<Makrozeilenstueck> stuecke;
    QString s = zeile;
    // One blank replaces one tab, so the positions in the pieces still fit the original line.
    s.replace(QLatin1Char('\t'), QLatin1Char(' '));
    if (s.isEmpty())
        return stuecke;
    const qsizetype prozent = s.indexOf(QLatin1Char('%'));
    const qsizetype blank = s.indexOf(QLatin1Char(' '));
    const qsizetype klammer = s.indexOf(QLatin1Char('('));
    // All three characters must occur for the first test. "ab%c (x)" gives just a comment from
    // index 2 and no token for "ab"; "ab%c d" has no parenthesis and gives the words "ab%c" and
    // "d".
    if ((prozent >= 0 && blank >= 0 && klammer >= 0 && prozent < blank && prozent < klammer) ||
        s == QLatin1String("%")) {
        stuecke.push_back({Makrotokenart::kommentar, int32_t(prozent), int32_t(s.size() - prozent), QString()});
        return stuecke;
    }
    qsizetype i = 0; // start of the rest of the line
    while (i < s.size()) {
        if (s[i] == QLatin1Char(' ')) {
            ++i;
            continue;
        }
        // A literal where a blank follows somewhere in the rest of the line;
        // the line's last piece, with no blank after it, is a word even when
        // it is bracketed: "(Hallo)" at the very end pushes the word itself.
        if (s[i] == QLatin1Char('(') && s.indexOf(QLatin1Char(' '), i) >= 0) {
            // The blank may also lie inside the parentheses: "(a b)" at the line end is a literal,
            // and an unclosed "(a b" takes the rest of the line.
            qsizetype ende = 0;
            const QString literal = literallesen(s, i, ende);
            stuecke.push_back({Makrotokenart::text, int32_t(i), int32_t(ende - i), textpraefix() + literal});
            i = ende;
            continue;
        }
        // Reached only at the start of a piece, so the "%" in a word such as "50%" stays part of
        // it.
        if (s[i] == QLatin1Char('%')) {
            stuecke.push_back({Makrotokenart::kommentar, int32_t(i), int32_t(s.size() - i), QString()});
            break;
        }
        qsizetype ende = s.indexOf(QLatin1Char(' '), i);
        if (ende < 0)
            ende = s.size();
        stuecke.push_back({Makrotokenart::wort, int32_t(i), int32_t(ende - i), s.mid(i, ende - i)});
        i = ende;
    }
    return stuecke;
}

Makrotoken tokenbilden(const QString &text, int32_t zeile)
{
    Makrotoken t;
    t.text = text;
    t.zeile = zeile;
    // A literal is never looked up, so "(pop) " cannot turn into a command. Words are looked up in
    // upper case, which makes keywords independent of case.
    t.befehl = text.startsWith(textpraefix()) ? int16_t(-1) : befehlsuchen(makrogross(text));
    const qsizetype raute = text.indexOf(QLatin1Char('#'));
    // The first "#" must also be the last character: "#" and "ab#" set the mark, "a#b#" does not.
    // The test for raute >= 0 keeps an empty text, where both sides would be -1, from counting as
    // an end.
    t.ende = raute >= 0 && raute == text.size() - 1;
    const qsizetype auf = text.indexOf(QLatin1Char('['));
    // The "]" has to follow the first "[": "a[1]" sets the mark, "]a[" does not.
    t.feld = auf >= 0 && text.indexOf(QLatin1Char(']'), auf + 1) > auf;
    t.klein = makroklein(text);
    return t;
}

int Quelltextfortschritt::zeile(qsizetype i)
{
    // With 301 lines nothing is shown up to i = 100; i = 101 gives 101 / 300, shown as 34. The
    // test for more than one line avoids a division by zero.
    const int prozent =
        zeilenanzahl_ > 1 ? int(runden(double(i) / double(zeilenanzahl_ - 1) * 100.0)) : 100;
    if (prozent == gezeigt_ || i - gezeigtbei_ <= 100)
        return -1;
    gezeigt_ = prozent;
    gezeigtbei_ = i;
    return prozent;
}

QString quelltextfortschrittstext(int prozent, bool pruefen)
{
    return (pruefen ? QStringLiteral(" Prüfe Quelltext: ") : QStringLiteral(" Compiliere Quelltext: ")) +
           QString::number(prozent) + QLatin1Char('%');
}

std::vector<Makrotoken> quelltextzerlegen(const QString &quelltext, int32_t &laenge)
{
    std::vector<Makrotoken> programm;
    laenge = 0;
    QString text = quelltext;
    // CR LF has to go first; otherwise each pair would become two line ends and shift the line
    // numbers of the tokens.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    Quelltextfortschritt fortschritt(zeilen.size());
    for (qsizetype z = 0; z < zeilen.size(); ++z) {
        if (const int prozent = fortschritt.zeile(z); prozent >= 0) {
            meldewege().makro->quelltextfortschritt(quelltextfortschrittstext(prozent, false));
            meldewege().fortschritt->pause(1);
        }
        for (const Makrozeilenstueck &stueck : zeilezerlegen(zeilen[z]))
            if (stueck.art != Makrotokenart::kommentar) {
                programm.push_back(tokenbilden(stueck.token, int32_t(z + 1)));
                ++laenge;
            }
    }
    // Runs for every source, however short, so meldewege().makro must be set even when no progress
    // was shown.
    meldewege().makro->quelltextfortschritt(QString());
    programm.push_back(tokenbilden(QStringLiteral("#"), 0));
    programm.push_back(tokenbilden(QStringLiteral("#"), 0));
    return programm;
}

void quelltextuebersetzen(const QString &quelltext)
{
    // Built apart and taken over at the end: the status line's progress lets
    // window messages run meanwhile.
    int32_t laenge = 0;
    std::vector<Makrotoken> programm = quelltextzerlegen(quelltext, laenge);
    makrolauf.programm = std::move(programm);
    makrolauf.programmlaenge = laenge;
}

QStringList makrodateizeilen(const QByteArray &daten)
{
    QString text = cp1252zutext(daten);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList zeilen = text.split(QLatin1Char('\n'));
    // The line end after the last token leaves one empty piece, which would otherwise become an
    // empty token. Empty lines further up are kept as tokens.
    if (!zeilen.isEmpty() && zeilen.back().isEmpty())
        zeilen.removeLast();
    return zeilen;
}

void tokenanhaengen(const QStringList &zeilen)
{
    TMakrolauf &l = makrolauf;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        l.programm.push_back(tokenbilden(zeilen[i], int32_t(i + 1)));
        ++l.programmlaenge;
    }
}

namespace {

// Tab, line feed and carriage return are the only control bytes of a source
// or a compiled macro.
bool quelltextbytes(const QByteArray &daten)
{
    for (const char c : daten) {
        // Where char is signed, bytes from 0x80 on would be negative and fail the test below,
        // among them the 0xA7 of the literal prefix.
        const auto b = static_cast<unsigned char>(c);
        if ((b < 0x20 && b != '\t' && b != '\n' && b != '\r') || b == 0x7F)
            return false;
    }
    return true;
}

} // namespace

Makroladung makrodateiladen(const QString &pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return Makroladung::fehlt;
    const QByteArray daten = datei.readAll();
    // Cleared only once the file is open: a missing file leaves the previous program in place, a
    // damaged one leaves it empty.
    makrolauf.programm.clear();
    makrolauf.programmlaenge = 0;
    // A compiled macro is lines of text; other control bytes mean the file
    // is damaged or none, and nothing of it runs.
    if (datei.error() != QFileDevice::NoError || !quelltextbytes(daten))
        return Makroladung::keinmakro;
    tokenanhaengen(makrodateizeilen(daten));
    return Makroladung::geladen;
}

QByteArray makrodateibilden(const std::vector<Makrotoken> &programm)
{
    QByteArray daten;
    for (const Makrotoken &t : programm) {
        // Only the text is stored; the marks are derived again on loading, and the line number
        // becomes the token's line in the compiled file.
        daten += textzucp1252(t.text);
        daten += "\r\n";
    }
    return daten;
}

QByteArray makrodateibilden()
{
    return makrodateibilden(makrolauf.programm);
}

namespace {

constexpr qint64 quellgroessemaximum = 1 << 20;

} // namespace

bool quelldateiuebersetzen(const QString &quelle, const QString &ziel, QString &fehler)
{
    QFile datei(quelle);
    if (!datei.open(QIODevice::ReadOnly)) {
        fehler = QStringLiteral("Der Quelltext kann nicht gelesen werden.");
        return false;
    }
    if (datei.size() > quellgroessemaximum) {
        fehler = QStringLiteral("Der Quelltext ist zu groß.");
        return false;
    }
    const QByteArray daten = datei.read(quellgroessemaximum + 1);
    if (datei.error() != QFileDevice::NoError) {
        fehler = QStringLiteral("Der Quelltext kann nicht gelesen werden.");
        return false;
    }
    if (!quelltextbytes(daten)) {
        fehler = QStringLiteral("Der Quelltext enthält Steuerzeichen und ist kein Makro.");
        return false;
    }
    // The program of a macro that waits stays as it is.
    int32_t laenge = 0;
    const QByteArray uebersetzt = makrodateibilden(quelltextzerlegen(cp1252zutext(daten), laenge));
    // The count decides, not the bytes: a source of comments alone still yields the two "#" lines.
    // The target is not touched before this point, so a refused source leaves an existing compiled
    // file as it was.
    if (laenge == 0) {
        fehler = QStringLiteral("Der Quelltext enthält keinen Befehl.");
        return false;
    }
    if (!dateiersetzen(ziel, uebersetzt)) {
        fehler = QStringLiteral("Das übersetzte Makro kann nicht geschrieben werden.");
        return false;
    }
    return true;
}
