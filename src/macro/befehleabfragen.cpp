// Messages, queries and cursor input: message boxes, the question box, the
// hint panel, the function keys, the drawing information, and the commands
// that pause the macro until the user clicks into the drawing. A pause is no
// blocking call: the command sets tool 39 and returns, the interpreter stops
// its loop, and the click of tool 39 resumes the run.
#include <array>
#include <cmath>

#include "files/pfadeinstellungen.h"
#include "input/makrowarten.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/projektdatentabelle.h"
#include "layers/dateneingabe.h"
#include "macro/makrobefehle.h"
#include "macro/makrodialog.h"
#include "macro/makrointerpreter.h"
#include "macro/makroobjekte.h"
#include "macro/makrostapel.h"
#include "macro/makrowerte.h"
#include "macro/makrozeichnung.h"
#include "platform/meldung.h"
#include "platform/ordner.h"
#include "platform/systemfarben.h"
#include "platform/zustandsanmeldung.h"

namespace {

// The function key pressed last on the main window, until GETFKEY asks.
struct TFunktionstaste
{
    int nummer = 0;
};
TFunktionstaste funktionstaste;
const Zustandsanmeldung funktionstasteanmeldung(funktionstaste);

} // namespace

void funktionstastemerken(int nummer)
{
    funktionstaste.nummer = nummer;
}

int funktionstasteabfragen()
{
    const int nummer = funktionstaste.nummer;
    funktionstaste.nummer = 0;
    return nummer;
}

namespace {

// Every box and form below opens in front of a live dialog (Livedialogunten).

// ALERT and INFO: the text in a box of the kind with an OK button.
void meldungsbefehl(Befehlsrahmen &r, Meldungsart art)
{
    if (!operandenpruefen(1, r.wort))
        return;
    const QString text = operandnehmen();
    const Livedialogunten unten;
    meldungzeigen(text, art, KnopfOk);
}

void ALERT(Befehlsrahmen &r)
{
    meldungsbefehl(r, Meldungsart::Warnung);
}

void INFO(Befehlsrahmen &r)
{
    meldungsbefehl(r, Meldungsart::Information);
}

void QUESTION(Befehlsrahmen &r)
{
    if (!operandenpruefen(1, r.wort))
        return;
    Knopf antwort = KnopfNein;
    {
        const Livedialogunten unten;
        antwort = meldungzeigen(operand(), Meldungsart::Frage, KnopfJa | KnopfNein);
    }
    operand() = antwort == KnopfJa ? QStringLiteral("Ja") : QStringLiteral("Nein");
}

void INFOBOX(Befehlsrahmen &r)
{
    if (!operandenpruefen(2, r.wort))
        return;
    const QString datei = operandnehmen();
    const QString titel = operandnehmen();
    // The picture lies in the macro folder; a name leaving it shows nothing.
    const QString &makropfad = makroverzeichnis.makropfad;
    const QString pfad = dateiimordnersuchen(makropfad.isEmpty() ? datenordner() : makropfad, datei);
    if (!pfad.isEmpty()) {
        const Livedialogunten unten;
        meldewege().makro->bildzeigen(titel, pfad);
    }
}

void INPUT(Befehlsrahmen &r)
{
    if (!operandenpruefen(1, r.wort))
        return;
    QString antwort;
    {
        const Livedialogunten unten;
        antwort = dateneingabefragen(QStringLiteral("Dateneingabe"), operand());
    }
    operand() = antwort;
}

void SHOWHINT(Befehlsrahmen &r)
{
    if (!operandenpruefen(1, r.wort))
        return;
    meldewege().makro->hinweiszeigen(operand());
    meldewege().fortschritt->pause(1);
    operandenentfernen(1);
}

void HIDEHINT(Befehlsrahmen &)
{
    meldewege().makro->hinweisverbergen();
}

void GETFKEY(Befehlsrahmen &)
{
    const int taste = funktionstasteabfragen();
    vordefiniertsetzen(makrolauf.fkeyzeile, makroganztext(taste >= 2 && taste <= 12 ? taste : 0));
}

enum class Fadenkreuz { einfach, plus, box, rahmen };

void abfragebeginnen(Fadenkreuz art, uint8_t TMakrowarten::*suche)
{
    TMakrowarten &w = makrowarten;
    meldewege().werkzeugstart->clr();
    w.makrofadenkreuzplus = art == Fadenkreuz::plus;
    w.makrofadenkreuzbox = art == Fadenkreuz::box;
    w.makrofadenkreuzrahmen = art == Fadenkreuz::rahmen;
    w.makrosymbolverschieben = 0;
    makrowartebeginnen(true);
    if (suche)
        w.*suche = 1;
}

void GETCURSOR(Befehlsrahmen &)
{
    abfragebeginnen(Fadenkreuz::einfach, nullptr);
}

void GETCURSORPLUS(Befehlsrahmen &)
{
    // The rubber line runs from the path's last point.
    global.cursorx = makrozeichnung.makropunktx / global.zoomfaktor;
    global.cursory = makrozeichnung.makropunkty / global.zoomfaktor;
    abfragebeginnen(Fadenkreuz::plus, nullptr);
}

void GETCURSORBOX(Befehlsrahmen &)
{
    abfragebeginnen(Fadenkreuz::box, nullptr);
}

void GETCURSORMOVE(Befehlsrahmen &r)
{
    if (!operandenpruefen(4, r.wort))
        return;
    const double k = makrofaktor();
    std::array<double, 4> rahmen{};
    for (int i = 0; i < 4; ++i)
        rahmen[size_t(i)] = makrozahl(operand(3 - i)) / k;
    operandenentfernen(4);
    makrowarten.makrorahmen = rahmen;
    abfragebeginnen(Fadenkreuz::rahmen, nullptr);
}

void GETLINE(Befehlsrahmen &)
{
    abfragebeginnen(Fadenkreuz::einfach, &TMakrowarten::makroliniesuchen);
}

void GETARC(Befehlsrahmen &)
{
    abfragebeginnen(Fadenkreuz::einfach, &TMakrowarten::makrobogensuchen);
}

void GETSYMBOL(Befehlsrahmen &)
{
    abfragebeginnen(Fadenkreuz::einfach, &TMakrowarten::makrosymbolsuchen);
}

// The value of the drawing information and of a few current settings that
// GETPINFO reads.
QString infowert(int32_t n, const QString &wert, Befehlsrahmen &r, bool &gut)
{
    const TGlobal &g = global;
    const TProjektdatentabelle &t = projektdatentabelle;
    if (n == 32)
        return t.zelle(36, 1); // the salutation of the first change
    if (n >= 0 && n < 48) {
        int32_t spalte = 0;
        if (!makroganzzahlversuchen(wert, spalte)) {
            psfehler(5, r.wort);
            gut = false;
            return {};
        }
        return t.zelle(n, spalte > 0 ? 0 : 1);
    }
    const uint32_t farbe = farbeinrgb(g.farbe);
    switch (n) {
    case 48: return makroverzeichnis.makropfad;
    case 49: return makroganztext(g.stift);
    case 50: return makroganztext(g.linienstil);
    case 51: return makroganztext(farbe & 0xFF);
    case 52: return makroganztext((farbe >> 8) & 0xFF);
    case 53: return makroganztext((farbe >> 16) & 0xFF);
    case 54: return makroganztext(g.aktiverplanteil);
    case 55: return makroganztext(g.aktivefolie);
    default: return {};
    }
}

void GETPINFO(Befehlsrahmen &r)
{
    if (!operandenpruefen(2, r.wort))
        return;
    const QString wert = operandnehmen();
    int32_t n = 0;
    if (!makroganzzahlversuchen(operandnehmen(), n) || n < -(projektdatenzeilen - 1)) {
        psfehler(5, r.wort);
        return;
    }
    if (n < 0) {
        projektdatentabelle.wertsetzen(-n, wert);
        return;
    }
    bool gut = true;
    const QString ergebnis = infowert(n, wert, r, gut);
    if (gut)
        ablegen(ergebnis, r.wort);
}

const Befehlseintrag befehle[] = {
    {"ALERT", &ALERT},           {"INFO", &INFO},                 {"QUESTION", &QUESTION},
    {"INFOBOX", &INFOBOX},       {"INPUT", &INPUT},               {"SHOWHINT", &SHOWHINT},
    {"HIDEHINT", &HIDEHINT},     {"GETFKEY", &GETFKEY},           {"GETCURSOR", &GETCURSOR},
    {"GETCURSORPLUS", &GETCURSORPLUS}, {"GETCURSORBOX", &GETCURSORBOX}, {"GETCURSORMOVE", &GETCURSORMOVE},
    {"GETLINE", &GETLINE},       {"GETARC", &GETARC},             {"GETSYMBOL", &GETSYMBOL},
    {"GETPINFO", &GETPINFO},
};

} // namespace

void makrowartebeginnen(bool werkzeugstart)
{
    TMakrowarten &w = makrowarten;
    w.makrowerkzeug = global.funktion;
    w.makroliniesuchen = w.makrobogensuchen = w.makrosymbolsuchen = 0;
    w.makromaustaste = 0;
    w.makroobjekt = 0;
    global.funktion = 39;
    if (werkzeugstart)
        meldewege().werkzeugstart->startparameter();
    w.makrowartet = 1;
}

std::span<const Befehlseintrag> abfragebefehle()
{
    return befehle;
}
