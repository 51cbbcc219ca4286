/*
 * Numbers the command words of the macro language and runs them by number. The table is built
 * once, on first use: the word list gives each word its number, then the families' entries put
 * their handlers into the slots of those numbers. A source word goes through befehlsuchen to a
 * number, and ausfuehren turns the number into handler and word for imrahmenausfuehren. That
 * function supplies the scale, contains exceptions and records the number in makrolauf, from where
 * letzterbefehlwort reads it back.
 */
#include "macro/makrobefehle.h"

#include <QHash>
#include <exception>
#include <vector>

#include "kernel/bemassung/masse.h"
#include "kernel/speicher/global.h"
#include "macro/makrofehler.h"
#include "macro/makrointerpreter.h"
#include "macro/makrolauf.h"
#include "macro/makrowerte.h"

namespace {

// A word's position is its command number: "!" is 0, "%" is 1, "{" is 2, "ABS" is 4. Inserting or
// moving a word renumbers those after it, and befehlsliste() hands out the same order.
const char *const wortliste[] = {
    "!", "%", "{", "}", "ABS", "ACOS", "ADD", "ALERT", "AND", "ANGLE", "ARC", "ARCN", "AREA", "ASIN", "ATN",
    "BEGINDIALOG", "BEGINFRAME", "BEGINGROUP", "BEGINPAINT", "BEGINPANEL", "BOX", "BUTTON", "CALL", "CHECKAREA",
    "CHECKBOX", "CHECKLINE", "CIRCLE", "CLEAR", "CLOSEPATH", "CMYCOLOR", "COMBOBOX", "COS", "CREATELAYER",
    "CREATEMASK", "CREATESUBLAYER", "CREATESYMLIST", "CURVETO", "DEC", "DEF", "DEFAULTEDIT", "DISTANCE", "DIV",
    "DUP", "EDIT", "ELLIPSE", "ELSE", "ENDDIALOG", "ENDFRAME", "ENDGROUP", "ENDIF", "ENDLIVEDIALOG", "ENDPAINT",
    "ENDPANEL", "EQ", "EQV", "EVEN", "EXCH", "EXIT", "FBOX", "FCIRCLE", "FCURVETO", "FELLIPSE", "FILECLOSE",
    "FILEOPEN", "FILEREAD", "FILEWRITE", "FINDPEN", "FORMAT", "FSECTION", "FSPLINE", "GE", "GETARC", "GETCELL",
    "GETCURSOR", "GETCURSORBOX", "GETCURSORMOVE", "GETCURSORPLUS", "GETDATE", "GETFKEY", "GETLAYERVISIBLE",
    "GETLINE", "GETLISTINFO", "GETPINFO", "GETSUBLAYERVISIBLE", "GETSYMBOL", "GETSYMINFO", "GETTIME", "GETVALUE",
    "GRIDCLEAR", "GRIDDIM", "GT", "HELPBUTTON", "HIDEHINT", "HLSCOLOR", "IDIV", "IF", "IMAGE", "IMAGEBUTTON",
    "IMAGELISTBOX", "INC", "INCLUDE", "INFO", "INFOBOX", "INPUT", "INT", "ISCHANGED", "ISFOCUSED", "ISTEXT",
    "LABEL", "LE", "LEFTSTR", "LENGTH", "LINETO", "LISTBOX", "LIVEBUTTON", "LOADSYM", "LOG", "LOG10", "LOG2", "LT",
    "MAX", "MEASURE", "MEASURELINE", "MIDSTR", "MIN", "MOD", "MOVESYMBOL", "MOVETO", "MUL", "MULTIDUP", "NE", "NEG",
    "NEWPAGE", "NEWUNDO", "NOT", "ODD", "OR", "PAINTBOX", "PBCLEAR", "PICTURE", "PIE", "POINT", "POLYLINE", "POP",
    "POS", "POWER", "QUESTION", "RADIOBUTTON", "RADIOGROUP", "RAREA", "RBOX", "RCURVETO", "RETURN", "RFBOX",
    "RFCURVETO", "RFSECTION", "RFSPLINE", "RGBCOLOR", "RIGHTSTR", "RING", "RINGPART", "RLINETO", "RMOVETO", "RND",
    "ROTATE", "ROUND", "RPOINT", "RPOLYLINE", "RRINGPART", "RSECTION", "RSPLINE", "RUNFILE", "SCALEFONT",
    "SECTION", "SETALIAS", "SETBORDER", "SETBORDERCOLOR", "SETCELL", "SETCOLWIDTH", "SETDASH", "SETDEFAULT",
    "SETDIALOGCOLOR", "SETELEMENTCOLOR", "SETELEMENTENABLED", "SETELEMENTFONT", "SETELEMENTVISIBLE", "SETFONT",
    "SETFORMAT", "SETGRAY", "SETHINT", "SETLAYERUNIT", "SETLAYERVISIBLE", "SETMASK", "SETMASPOS", "SETMASPROFILE",
    "SETMULTICOLOR", "SETPAGE", "SETPAGESIZE", "SETPATTERN", "SETPEN", "SETPOINT", "SETSPINEDIT",
    "SETSUBLAYERVISIBLE", "SETSYMINFO", "SETSYMMASK", "SETTEXTSTYLE", "SETTRANS", "SETVALUE", "SETZEROPOINT",
    "SHOW", "SHOWBLOCK", "SHOWHINT", "SHOWLIVEDIALOG", "SIN", "SPINEDIT", "SPLINE", "SQR", "STRADD", "STRADDASC",
    "STRADDV", "STRINGGRID", "SUB", "TAN", "TEXTROTATE", "TEXTWIDTH", "TIMER", "XOR",
    // Command words the visible list does not show.
    "UNDO", "VARNIKEDIT"};

// "%" starts a comment and never reaches the executor as a token of a
// source; in a compiled file it does nothing.
void kommentarbefehl(Befehlsrahmen &) {}

// The family for words that no family function supplies.
const Befehlseintrag sonstige[] = {{"%", &kommentarbefehl}};

// Three views of one numbering: woerter[n] and handler[n] belong together, and index leads from
// the word back to n.
struct Befehlstabelle
{
    QStringList woerter;
    QHash<QString, int16_t> index;
    std::vector<Befehlshandler> handler;

    // The words must be entered before the handlers, because the handler slots are sized by the
    // word count and found through the index.
    Befehlstabelle()
    {
        for (const char *wort : wortliste) {
            // The size is read before the word is appended, so it is the position the word is
            // about to take: 0 for the first.
            index.insert(QString::fromLatin1(wort), int16_t(woerter.size()));
            woerter << QString::fromLatin1(wort);
        }
        // A word that no family names keeps a null handler, which the executor takes as a command
        // without effect.
        handler.assign(size_t(woerter.size()), nullptr);
        // The order matters only if two families name the same word: the later one then overwrites
        // the earlier.
        for (std::span<const Befehlseintrag> familie :
             {schnellbefehle(), rechenbefehle(), blattbefehle(), ablaufbefehle(), linienbefehle(), bogenbefehle(),
              flaechenbefehle(), dateibefehle(), textbefehle(), stiftbefehle(), stapelbefehle(), abfragebefehle(),
              symbolbefehle(), zeichenkettenbefehle(), malbefehle(), dialogbefehle(), elementbefehle(),
              std::span<const Befehlseintrag>(sonstige)})
            for (const Befehlseintrag &e : familie) {
                const auto treffer = index.constFind(QString::fromLatin1(e.wort));
                if (treffer != index.cend())
                    handler[size_t(treffer.value())] = e.handler;
            }
    }
};

// Building on the first call keeps the table independent of the order in which the units' static
// objects are initialised.
const Befehlstabelle &tabelle()
{
    static const Befehlstabelle t;
    return t;
}

int16_t nummer(const char *wort)
{
    return befehlsuchen(QString::fromLatin1(wort));
}

} // namespace

const QStringList &befehlsliste()
{
    return tabelle().woerter;
}

// The comparison is exact, so "ABS" gives 4 and "abs" gives -1; the caller has to upper-case the
// word first.
int16_t befehlsuchen(const QString &gross)
{
    const Befehlstabelle &t = tabelle();
    const auto treffer = t.index.constFind(gross);
    return treffer == t.index.cend() ? int16_t(-1) : treffer.value();
}

Befehlshandler befehlshandler(int16_t befehl)
{
    const Befehlstabelle &t = tabelle();
    if (befehl < 0 || size_t(befehl) >= t.handler.size())
        return nullptr;
    return t.handler[size_t(befehl)];
}

double befehlsmassstab()
{
    return massstabvonplanteil(global.aktiverplanteil);
}

// The frame holds a reference to wort, so the string must outlive the call. A handler that itself
// carries out commands has their numbers replaced by its own once it returns.
void imrahmenausfuehren(int16_t befehl, Befehlshandler handler, const QString &wort)
{
    Befehlsrahmen rahmen{wort, befehlsmassstab()};
    if (handler) {
        try {
            handler(rahmen);
        } catch (...) {
            // No exception leaves this function, so a failing handler costs the macro an error
            // report and the command is still recorded below.
            psfehler(13, wort);
        }
    }
    // Set after the handler, which therefore still sees the previous command here. A null handler
    // is recorded as well.
    makrolauf.letzterbefehl = befehl;
}

// A number outside the table returns at once and leaves letzterbefehl as it was.
void ausfuehren(int16_t befehl)
{
    const Befehlstabelle &t = tabelle();
    if (befehl < 0 || size_t(befehl) >= t.handler.size())
        return;
    // The table's word is the token upper-cased: the token was found in the
    // table by it.
    imrahmenausfuehren(befehl, t.handler[size_t(befehl)], t.woerter[befehl]);
}

// The empty string is static because a reference is returned; it answers for a recorded number
// that lies outside the table.
const QString &letzterbefehlwort()
{
    static const QString keiner;
    const Befehlstabelle &t = tabelle();
    const int16_t b = makrolauf.letzterbefehl;
    return b >= 0 && b < t.woerter.size() ? t.woerter[b] : keiner;
}

namespace {

// The numbers of the words that give a macro its structure, looked up once.
struct Steuerwortnummern
{
    int16_t schleifenanfang = nummer("{");
    int16_t schleifenende = nummer("}");
    int16_t def = nummer("DEF");
    int16_t wenn = nummer("IF");
    int16_t sonst = nummer("ELSE");
    int16_t endewenn = nummer("ENDIF");
};

// The lookups wait for the first call, which in turn builds the command table if nothing has done
// so yet.
const Steuerwortnummern &steuerwortnummern()
{
    static const Steuerwortnummern n;
    return n;
}

} // namespace

namespace befehlsnummer {
int16_t schleifenanfang() { return steuerwortnummern().schleifenanfang; }
int16_t schleifenende() { return steuerwortnummern().schleifenende; }
int16_t def() { return steuerwortnummern().def; }
int16_t wenn() { return steuerwortnummern().wenn; }
int16_t sonst() { return steuerwortnummern().sonst; }
int16_t endewenn() { return steuerwortnummern().endewenn; }
} // namespace befehlsnummer
