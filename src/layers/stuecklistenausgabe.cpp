/*
 * Turns a parts table into HTML or semicolon-separated text and saves it in a single-byte
 * encoding. stuecklisteschreiben drives the whole: it builds the text in the chosen format,
 * refuses a protected target, encodes and saves, and reports the outcome in a
 * Stuecklistenergebnis. Both formats take their columns from ausgabespalten and their cells from
 * zelle, so they leave out the same columns. They differ in how they treat special characters,
 * which is why characters outside the code page survive in one format and not in the other.
 */
#include "layers/stuecklistenausgabe.h"

#include <QFileInfo>
#include <QSaveFile>

#include "platform/codepage.h"
#include "platform/dateiersetzen.h"

namespace {

const QString zeilenende = QStringLiteral("\r\n");

// The columns written: those whose header is not empty.
std::vector<int> ausgabespalten(const Stuecklistentabelle &tabelle)
{
    std::vector<int> spalten;
    if (tabelle.empty())
        return spalten;
    const QStringList &kopf = tabelle.front();
    // The header row alone decides, and cells past the twelfth are ignored. Headers "Nr", "",
    // "Name" give the columns 0 and 2, so the second cell of each row is dropped even if it holds
    // text.
    for (int s = 0; s < kopf.size() && s < 12; ++s)
        if (!kopf[s].isEmpty())
            spalten.push_back(s);
    return spalten;
}

// A row shorter than the header yields empty cells, which keeps its remaining columns aligned.
QString zelle(const QStringList &zeile, int spalte)
{
    return spalte < zeile.size() ? zeile[spalte] : QString();
}

QString htmlmaskieren(const QString &text)
{
    QString aus;
    aus.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        // continue here goes on with the for loop, so the replaced characters skip the code page
        // test below.
        case '&': aus += QStringLiteral("&amp;"); continue;
        case '<': aus += QStringLiteral("&lt;"); continue;
        case '>': aus += QStringLiteral("&gt;"); continue;
        case '"': aus += QStringLiteral("&quot;"); continue;
        default: break;
        }
        bool gefunden = false;
        zeichenzucp1252(c, &gefunden);
        if (gefunden) {
            aus += c;
            continue;
        }
        // Outside the code page: the character's number, a surrogate pair as one.
        char32_t code = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            // The pair D83D DE00 becomes the single reference 128512; the extra step over the
            // second half keeps it from being written again.
            code = QChar::surrogateToUcs4(c, text[i + 1]);
            ++i;
        }
        aus += QStringLiteral("&#%1;").arg(uint(code));
    }
    return aus;
}

QString csvfeld(const QString &text)
{
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\r')) &&
        !text.contains(QLatin1Char('\n')))
        return text;
    // Inner quotes are doubled before the outer ones are added, or the outer ones would be doubled
    // too: a"b;c becomes "a""b;c".
    QString innen = text;
    innen.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + innen + QLatin1Char('"');
}

// The characters of the text that the code page cannot hold, each once.
QString fremdzeichen(const QString &text)
{
    QString fremd;
    for (qsizetype i = 0; i < text.size(); ++i) {
        bool gefunden = false;
        zeichenzucp1252(text[i], &gefunden);
        if (gefunden)
            continue;
        // A surrogate pair is collected as one string, so that the test for duplicates compares
        // whole characters and not halves.
        QString zeichen(text[i]);
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            zeichen += text[++i];
        if (!fremd.contains(zeichen))
            fremd += zeichen;
    }
    return fremd;
}

} // namespace

QString stuecklistendateiname(const QString &name, Stuecklistenformat format)
{
    const QString endung = format == Stuecklistenformat::html ? QStringLiteral(".htm") : QStringLiteral(".csv");
    const QFileInfo info(name);
    const QString datei = info.fileName();
    const qsizetype punkt = datei.lastIndexOf(QLatin1Char('.'));
    // Only the file name is searched, so a dot in a folder name does not count as the start of an
    // extension.
    if (punkt < 0)
        return name + endung;
    if (datei.mid(punkt).compare(endung, Qt::CaseInsensitive) == 0)
        return name;
    // Cuts from the last dot on and keeps the path: for "a.b/liste.txt" the file name has 9
    // characters with the dot at 5, so 4 are removed and "a.b/liste" gets the new extension.
    return name.left(name.size() - (datei.size() - punkt)) + endung;
}

QString stuecklistehtml(const Stuecklistentabelle &tabelle, const QString &zeichnungsname)
{
    QStringList z;
    z << QStringLiteral("<html>") << QStringLiteral("<head>")
      << QStringLiteral("<title>Stückliste ") + htmlmaskieren(zeichnungsname) + QStringLiteral("</title>")
      << QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">")
      << QStringLiteral("</head>") << QStringLiteral("<body bgcolor=\"#FFFFFF\" text=\"#000000\">")
      << QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"5\">");
    const std::vector<int> spalten = ausgabespalten(tabelle);
    for (const QStringList &zeile : tabelle) {
        z << QStringLiteral("  <tr>");
        // The space entity is added after the masking, which would otherwise escape its ampersand.
        // It also gives empty cells some content.
        for (int s : spalten)
            z << QStringLiteral("    <td>") + htmlmaskieren(zelle(zeile, s)) + QStringLiteral("&nbsp;</td>");
        z << QStringLiteral("  </tr>");
    }
    z << QStringLiteral("</table>") << QStringLiteral("</body>") << QStringLiteral("</html>");
    return z.join(zeilenende) + zeilenende;
}

// The header row passes through the same loop as the entries. An empty table gives an empty text.
QString stuecklistecsv(const Stuecklistentabelle &tabelle)
{
    const std::vector<int> spalten = ausgabespalten(tabelle);
    QString text;
    for (const QStringList &zeile : tabelle) {
        QStringList felder;
        for (int s : spalten)
            felder << csvfeld(zelle(zeile, s));
        text += felder.join(QLatin1Char(';')) + zeilenende;
    }
    return text;
}

Stuecklistenergebnis stuecklisteschreiben(const QString &datei, Stuecklistenformat format,
                                          const Stuecklistentabelle &tabelle, const QString &zeichnungsname)
{
    Stuecklistenergebnis ergebnis;
    const QString text =
        format == Stuecklistenformat::html ? stuecklistehtml(tabelle, zeichnungsname) : stuecklistecsv(tabelle);
    const QString fehlertext = QStringLiteral("Die Stückliste konnte nicht in die Datei \"%1\" geschrieben werden");
    // A file whose owner may not write counts as write-protected even where
    // the system would let this user replace it.
    const QFileInfo ziel(datei);
    if (ziel.exists() &&
        (ziel.isDir() || !ziel.isWritable() || !(ziel.permissions() & QFileDevice::WriteOwner))) {
        ergebnis.fehler = fehlertext.arg(datei) + QStringLiteral(": die Datei ist schreibgeschützt.");
        return ergebnis;
    }
    // QSaveFile writes to a temporary file and replaces the target only when committed. The early
    // return below destroys it uncommitted, which leaves an old file as it was.
    QSaveFile ausgabe(datei);
    const QByteArray bytes = textzucp1252(text);
    // The order matters: the tests stop at the first failure, so a failed opening or a short write
    // never reaches the step that completes the file.
    if (!ausgabe.open(QIODevice::WriteOnly) || ausgabe.write(bytes) != bytes.size() || !dateiabschliessen(ausgabe)) {
        ergebnis.fehler = fehlertext.arg(datei) + QLatin1Char('.');
        return ergebnis;
    }
    ergebnis.geschrieben = true;
    // Examines the finished text, not the table. In HTML the masking has already turned such
    // characters into references, so the note arises for CSV.
    const QString fremd = fremdzeichen(text);
    if (!fremd.isEmpty())
        ergebnis.hinweis = QStringLiteral("Die Zeichen \"%1\" kann die Stückliste nicht darstellen; "
                                          "sie wurden als \"?\" geschrieben.")
                               .arg(fremd);
    return ergebnis;
}
