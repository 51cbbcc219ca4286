/*
 * Moves macro sources between disk and editor, compiles them into macro files and serves the
 * editor with help topics and colouring. Text has plain LF line ends in memory and CR LF in
 * Windows-1252 on disk. Compiling runs from the source text through the token list to the file's
 * bytes, and the batch run repeats this for each source it can read. Reading and writing report
 * failure as false with a German reason. The colouring works on single lines and carries no state
 * from one to the next.
 */
#include "macro/makroquelltext.h"

#include <QFile>
#include <QFileInfo>
#include <QTextCharFormat>

#include "macro/makrolauf.h"
#include "macro/makrouebersetzer.h"
#include "macro/makrowerte.h"
#include "platform/codepage.h"
#include "platform/dateiersetzen.h"

QString quelltextsicherungsname(const QString &datei)
{
    // Cuts four characters whatever they are, so the name needs a dot and a three-letter
    // extension. The lower bound of 0 matters for shorter names: QString::left returns the whole
    // string for a negative length, while here "ab" becomes just ".PSB".
    return datei.left(std::max<qsizetype>(0, datei.size() - 4)) + QStringLiteral(".PSB");
}

QString makrodateiname(const QString &datei)
{
    return datei.left(std::max<qsizetype>(0, datei.size() - 4)) + QStringLiteral(".MAK");
}

bool quelltextlesen(const QString &datei, QString &text, QString &fehler)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        fehler = QStringLiteral("Die Datei ") + datei + QStringLiteral(" konnte nicht gelesen werden.");
        return false;
    }
    text = cp1252zutext(f.readAll());
    // The pairs must go first. Replacing single CRs first would turn each CR LF into two line ends
    // and double the lines.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return true;
}

namespace {

bool schreiben(const QString &datei, const QByteArray &daten, QString &fehler)
{
    if (dateiersetzen(datei, daten))
        return true;
    fehler = QStringLiteral("Die Datei ") + datei + QStringLiteral(" konnte nicht geschrieben werden.");
    return false;
}

QByteArray zeilenbytes(const QString &text)
{
    QString t = text;
    // Pairs already present are reduced to LF first, or the next step would turn CR LF into CR CR
    // LF.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return textzucp1252(t);
}

} // namespace

bool quelltextschreiben(const QString &datei, const QString &text, QString &fehler)
{
    if (QFileInfo::exists(datei)) {
        const QString sicherung = quelltextsicherungsname(datei);
        // QFile::copy does not overwrite, so the older backup has to go first. If it cannot be
        // removed, the copy fails too and the save ends before the source is touched.
        QFile::remove(sicherung);
        // The previous version is copied, not moved: should the new one fail
        // to be written, the source itself is still there.
        if (!QFile::copy(datei, sicherung)) {
            fehler = QStringLiteral("Die Sicherung ") + sicherung + QStringLiteral(" konnte nicht angelegt werden.");
            return false;
        }
    }
    return schreiben(datei, zeilenbytes(text), fehler);
}

bool makrodateischreiben(const QString &datei, const QString &quelltext, QString &fehler)
{
    // Compiled apart: the program of a macro that waits for a click stays.
    int32_t laenge = 0;
    // Only the writing decides the result; the compile step hands back no reason of its own.
    return schreiben(datei, makrodateibilden(quelltextzerlegen(quelltext, laenge)), fehler);
}

// Reasons for failure are dropped here, so a failed source shows only in the count. The callback
// comes before the existence check and also names missing files: of a blank, a missing and a good
// entry, two are announced and 1 is returned.
int stapeluebersetzen(const QStringList &dateien, const std::function<void(const QString &)> &gerade)
{
    int geschrieben = 0;
    for (const QString &datei : dateien) {
        if (datei.trimmed().isEmpty())
            continue;
        if (gerade)
            gerade(QFileInfo(datei).fileName());
        QString text, fehler;
        if (!QFileInfo::exists(datei) || !quelltextlesen(datei, text, fehler))
            continue;
        if (makrodateischreiben(makrodateiname(datei), text, fehler))
            ++geschrieben;
    }
    return geschrieben;
}

namespace {

// The position is the topic number, so the table must not be sorted: "!" is 20000, "ABS" 20004. A
// word inserted in the middle shifts every topic after it; one added at the end shifts only the
// topic for unknown words.
const char *const hilfereihenfolge[] = {
    "!", "%", "{", "}", "ABS", "ACOS", "ADD", "ALERT", "AND", "ANGLE", "ARC", "ARCN", "AREA", "ASIN", "ATN",
    "BEGINDIALOG", "BEGINGROUP", "BOX", "BUTTON", "CALL", "CHECKBOX", "CIRCLE", "CLEAR", "CLOSEPATH", "CMYCOLOR",
    "COMBOBOX", "COS", "CREATELAYER", "CREATEMASK", "CREATESUBLAYER", "CREATESYMLIST", "CURVETO", "DEC", "DEF",
    "DEFAULTEDIT", "DISTANCE", "DIV", "DUP", "EDIT", "ELLIPSE", "ELSE", "ENDDIALOG", "ENDGROUP", "ENDIF", "EQ",
    "EQV", "EVEN", "EXCH", "EXIT", "FBOX", "FCIRCLE", "FELLIPSE", "FILECLOSE", "FILEOPEN", "FILEREAD", "FILEWRITE",
    "FINDPEN", "FORMAT", "FSPLINE", "GE", "GETARC", "GETCURSOR", "GETCURSORBOX", "GETCURSORMOVE", "GETCURSORPLUS",
    "GETDATE", "GETFKEY", "GETLAYERVISIBLE", "GETLINE", "GETLISTINFO", "GETPINFO", "GETSUBLAYERVISIBLE",
    "GETSYMBOL", "GETSYMINFO", "GETTIME", "GT", "HELPBUTTON", "HIDEHINT", "HLSCOLOR", "IDIV", "IF", "IMAGE",
    "IMAGEBUTTON", "IMAGELISTBOX", "INC", "INCLUDE", "INFO", "INPUT", "INT", "ISTEXT", "LABEL", "LE", "LEFTSTR",
    "LENGTH", "LINETO", "LISTBOX", "LOADSYM", "LOG", "LOG10", "LOG2", "LT", "MAX", "MEASURE", "MEASURELINE",
    "MIDSTR", "MIN", "MOD", "MOVETO", "MUL", "MULTIDUP", "NE", "NEG", "NEWUNDO", "NOT", "ODD", "OR", "PIE", "POP",
    "POS", "QUESTION", "RADIOBUTTON", "RADIOGROUP", "RBOX", "RETURN", "RFBOX", "RGBCOLOR", "RIGHTSTR", "RLINETO",
    "RMOVETO", "RND", "ROTATE", "ROUND", "RUNFILE", "SCALEFONT", "SETBORDER", "SETBORDERCOLOR", "SETDASH",
    "SETDEFAULT", "SETDIALOGCOLOR", "SETFONT", "SETFORMAT", "SETGRAY", "SETLAYERVISIBLE", "SETMASK",
    "SETMASPROFILE", "SETPATTERN", "SETPEN", "SETSPINEDIT", "SETSUBLAYERVISIBLE", "SETSYMINFO", "SETSYMMASK",
    "SETTEXTSTYLE", "SETTRANS", "SHOW", "SHOWBLOCK", "SHOWHINT", "SIN", "SPINEDIT", "SPLINE", "SQR", "STRADD",
    "SUB", "TAN", "TEXTROTATE", "TEXTWIDTH", "TIMER", "XOR", "FCURVETO", "POLYLINE", "RAREA", "RCURVETO",
    "RFCURVETO", "RFSPLINE", "RPOLYLINE", "RSPLINE", "POINT", "SETPOINT", "RPOINT", "SECTION", "FSECTION",
    "RSECTION", "RFSECTION", "RING", "RINGPART", "SHOWLIVEDIALOG", "ENDLIVEDIALOG", "SETVALUE", "GETVALUE",
    "POWER", "SETELEMENTCOLOR", "SETELEMENTFONT", "SETELEMENTVISIBLE", "SETELEMENTENABLED", "BEGINFRAME",
    "ENDFRAME", "BEGINPANEL", "ENDPANEL", "LIVEBUTTON", "PAINTBOX", "PBCLEAR", "BEGINPAINT", "ENDPAINT",
    "ISFOCUSED", "STRADDASC", "NEWPAGE", "SETPAGE", "INFOBOX", "SETALIAS", "SETHINT", "PICTURE", "STRADDV",
    "RRINGPART", "STRINGGRID", "SETCOLWIDTH", "SETCELL", "GETCELL", "GRIDCLEAR", "GRIDDIM", "ISCHANGED",
    "MOVESYMBOL", "CHECKAREA", "CHECKLINE", "SETPAGESIZE", "SETZEROPOINT", "SETLAYERUNIT", "SETMASPOS",
    "SETMULTICOLOR",
};

} // namespace

int befehlshilfethema(const QString &wort)
{
    // The table is in upper case, so the word is raised first and its spelling in the source does
    // not matter.
    const QString gross = makrogross(wort);
    const int anzahl = int(std::size(hilfereihenfolge));
    for (int i = 0; i < anzahl; ++i)
        if (gross == QLatin1String(hilfereihenfolge[i]))
            return 20000 + i;
    return 20000 + anzahl;
}

void Makrofaerbung::highlightBlock(const QString &zeile)
{
    // Setting no format is enough for a plain line, as the highlighter drops a line's old formats
    // when it formats it anew.
    if (!an_)
        return;
    QTextCharFormat fett;
    fett.setFontWeight(QFont::Bold);
    QTextCharFormat blau;
    blau.setForeground(QColor(0, 0, 255));
    QTextCharFormat silber;
    silber.setForeground(QColor(192, 192, 192));
    for (const Makrozeilenstueck &s : zeilezerlegen(zeile)) {
        switch (s.art) {
        case Makrotokenart::kommentar: setFormat(s.anfang, s.laenge, silber); break;
        case Makrotokenart::text:
            // The order counts, since setFormat replaces a format instead of adding to it: the
            // blue goes over the whole literal, then the parentheses become bold and lose the
            // blue. For "(abc)" at 3, columns 3 to 7 turn blue, then 3 and 7 bold.
            setFormat(s.anfang, s.laenge, blau);
            setFormat(s.anfang, 1, fett);
            // A literal still open at the end of the line has no closing parenthesis; its last
            // character then stays blue.
            if (s.laenge > 1 && s.anfang + s.laenge - 1 < zeile.size() && zeile[s.anfang + s.laenge - 1] == QLatin1Char(')'))
                setFormat(s.anfang + s.laenge - 1, 1, fett);
            break;
        case Makrotokenart::wort:
            // The word is looked up as the compiler does it, so just what it takes for a keyword
            // turns bold; values and variable names stay plain. The line number 0 plays no part
            // here.
            if (tokenbilden(s.token, 0).befehl >= 0)
                setFormat(s.anfang, s.laenge, fett);
            break;
        }
    }
}
