// Symbols, data masks and parts lists: loading a symbol file at the current
// point or hanging it at the cursor (MOVESYMBOL), the input masks and the
// information of a symbol, and the parts list a macro builds and reads. The
// files and dialogs that own these live above the macro language; the
// commands reach them through the registry.
#include <algorithm>
#include <cmath>

#include "files/pfadeinstellungen.h"
#include "files/symboldatei.h"
#include "input/makrowarten.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/bearbeitung/drehen.h"
#include "kernel/bearbeitung/skalieren.h"
#include "kernel/bearbeitung/verschieben.h"
#include "kernel/bemassung/masse.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "macro/makrobefehle.h"
#include "macro/makroobjekte.h"
#include "macro/makrostapel.h"
#include "macro/makrowerte.h"
#include "macro/makrozeichnung.h"
#include "platform/leihgabe.h"
#include "platform/ordner.h"
#include "platform/runden.h"
#include "render/bildaufbau.h"
#include "styles/stuecklistenzaehlung.h"
#include "styles/symbolinformation.h"

namespace {

// --- Loading a symbol ------------------------------------------------------

// A symbol file below the macro folder (the shipped files while none is
// set), then below the shipped symbol folder.
QString symbolsuchen(const QString &name)
{
    const QString &makropfad = makroverzeichnis.makropfad;
    QString pfad = dateiunterordnersuchen(makropfad.isEmpty() ? programmdatenordner() : makropfad, name);
    if (pfad.isEmpty())
        pfad = dateiunterordnersuchen(programmdatenordner() + QStringLiteral("/Symbole"), name);
    return pfad;
}

// The mode and the angle and size it takes (drawing units): modes 2, 3 and
// 5 turn, 1, 3, 4 and 5 size.
struct Symbolform
{
    int32_t modus = 0;
    double winkel = 0.0;
    double breite = 0.0, hoehe = 0.0;
};

bool formlesen(Befehlsrahmen &r, Symbolform &f)
{
    if (f.modus == 2 || f.modus == 3 || f.modus == 5) {
        if (!operandenpruefen(1, r.wort))
            return false;
        const QString text = operandnehmen();
        f.winkel = global.achsenwinkel;
        try {
            f.winkel += makrozahl(text);
        } catch (const std::exception &) {
        }
    }
    if (f.modus == 1 || f.modus == 3 || f.modus == 4 || f.modus == 5) {
        if (!operandenpruefen(2, r.wort))
            return false;
        const QString hoehe = operandnehmen();
        const QString breite = operandnehmen();
        try {
            f.breite = makrolaengelesen(breite);
            f.hoehe = makrolaengelesen(hoehe);
        } catch (const std::exception &) {
            f.breite = f.hoehe = 0.0;
        }
    }
    return true;
}

// The selection fitted to the size (proportionally for modes 1 and 3) and
// turned by the angle.
void formanwenden(const Symbolform &f)
{
    const TGlobal &g = global;
    if (f.breite != 0.0 && f.hoehe != 0.0) {
        const double bw = g.auswahlxmax - g.auswahlxmin;
        const double bh = g.auswahlymax - g.auswahlymin;
        if (bw > 0.0 && bh > 0.0) {
            double sx = f.breite / bw;
            double sy = f.hoehe / bh;
            if (f.modus == 1 || f.modus == 3)
                sx = sy = std::min(sx, sy);
            auswahlskalieren(sx, sy);
            auswahlauswerten();
        }
    }
    if (f.winkel != 0.0) {
        auswahldrehen(false, 0.0, 0.0, f.winkel);
        auswahlauswerten();
    }
}

// Reads the symbol file into the drawing as the selection, fitted to the
// layer's scale and to the form. False when nothing was read.
bool symboleinfuegen(const QString &pfad, const Symbolform &f)
{
    auswahlaufheben();
    bool gelesen = false;
    {
        const Leihgabe beschaeftigt(speicher.beschaeftigt, uint8_t(1));
        symboldatei.oeffnendateiname = pfad;
        gelesen = symboldateilesen();
    }
    if (!gelesen)
        return false;
    const double dateimassstab = symboldatei.symbolmassstab;
    symboldatei.symbolunplatziert = 0;
    // The reader opened an undo step of its own: what the run creates later
    // joins it.
    makrolauf.makroundoangelegt = 1;
    auswahlauswerten();
    const double ebenenmassstab = massstabvonplanteil(global.aktiverplanteil);
    if (dateimassstab > 0.0 && ebenenmassstab > 0.0 && dateimassstab != ebenenmassstab) {
        auswahlskalieren(dateimassstab / ebenenmassstab, dateimassstab / ebenenmassstab);
        auswahlauswerten();
    }
    formanwenden(f);
    return true;
}

void LOADSYM(Befehlsrahmen &r)
{
    if (!operandenpruefen(2, r.wort))
        return;
    const QString modustext = operandnehmen();
    QString name = operandnehmen();
    if (!name.toUpper().contains(QLatin1String(".ZES")))
        name += QStringLiteral(".ZES");
    const QString pfad = symbolsuchen(name);
    if (pfad.isEmpty()) {
        psfehler(20, name);
        return;
    }
    Symbolform form;
    if (!makroganzzahlversuchen(modustext, form.modus)) {
        psfehler(99, r.wort);
        form.modus = 0;
    }
    if (!formlesen(r, form) || !symboleinfuegen(pfad, form))
        return;
    const TMakrozeichnung &z = makrozeichnung;
    if (z.makropunktx != 0.0 && z.makropunkty != 0.0)
        auswahlverschieben(z.makropunktx, z.makropunkty);
    else
        auswahlverschieben(global.blattx, global.blatty);
    auswahlauswerten();
    global.neuzeichenbereich = auswahlpixelbereich();
    auswahlaufheben();
    if (bildaufbau.objektzeichnenaus == 0)
        meldewege().zeichnung->figurzeichnen();
}

void MOVESYMBOL(Befehlsrahmen &r)
{
    if (!operandenpruefen(4, r.wort))
        return;
    TMakrowarten &w = makrowarten;
    const QString entfernen = operandnehmen();
    const QString anker = operandnehmen();
    const QString modustext = operandnehmen();
    const QString name = operandnehmen();
    if (anker == QLatin1String("5")) {
        w.makrosymbolbezugx = makrozeichnung.makropunktx;
        w.makrosymbolbezugy = makrozeichnung.makropunkty;
    }
    w.makrosymbolentfernen = entfernen == QLatin1String("0") ? 0 : 1;
    Symbolform form;
    if (!makroganzzahlversuchen(modustext, form.modus)) {
        psfehler(99, r.wort);
        return;
    }
    if (!formlesen(r, form))
        return;
    int32_t ankerwert = 0;
    if (!makroganzzahlversuchen(anker, ankerwert) || ankerwert < 0 || ankerwert > 5)
        ankerwert = 0;
    w.makrosymbolanker = uint16_t(ankerwert);
    if (!name.toUpper().contains(QLatin1String(".ZES"))) {
        gruppennameauswaehlen(name);
        auswahlauswerten();
        formanwenden(form);
    } else {
        const QString pfad = symbolsuchen(name);
        // No symbol: the error stops the run, so the macro must not wait
        // for a click that would resume it.
        if (pfad.isEmpty()) {
            psfehler(20, name);
            return;
        }
        if (!symboleinfuegen(pfad, form))
            return;
    }
    global.neuzeichenbereich = auswahlpixelbereich();
    w.makrosymbolverschieben = 1;
    w.makrofadenkreuzplus = w.makrofadenkreuzbox = w.makrofadenkreuzrahmen = 0;
    makrowartebeginnen(false);
}

// --- Input masks and symbol information -----------------------------------

// These work on the symbol-information dialog's state as its showing and its
// OK do, without the dialog.

// The dialog's state, filled for a symbol file.
bool symbolinfofuellen(Symbolinfoformular &formular, const QString &symboldatei, QString &fehler)
{
    global.symbolinfodatei = symboldatei;
    return formular.anzeigen(fehler);
}

// Writes the input mask with the captions (at most ten); false with a
// German reason when it could not be written.
bool maskeanlegen(const QString &name, const QStringList &beschriftungen, QString &fehler)
{
    Symbolinfoformular formular;
    if (!formular.anzeigen(fehler))
        return false;
    formular.maskeanpassen();
    for (int n = 1; n <= symbolinfofeldanzahl; ++n)
        formular.editoren[n] = n <= beschriftungen.size() ? beschriftungen[n - 1] : QString();
    formular.maskenname = name;
    return formular.maskespeichern(fehler);
}

// Whether an input mask of that name exists (letter case ignored).
bool maskevorhanden(const QString &name)
{
    for (const QString &maske : maskennamen())
        if (maske.toUpper() == name.toUpper())
            return true;
    return false;
}

// Gives the symbol's information file the mask; its values stay.
bool symbolmaskesetzen(const QString &symboldatei, const QString &maske, QString &fehler)
{
    Symbolinfoformular formular;
    if (!symbolinfofuellen(formular, symboldatei, fehler))
        return false;
    int index = -1;
    for (int i = 0; i < formular.masken.size(); ++i)
        if (formular.masken[i].toUpper() == maske.toUpper())
            index = i;
    if (index < 0)
        return false;
    formular.maskewaehlen(index);
    const Leihgabe nurmaske(global.nurmaskeschreiben, uint8_t(1));
    return formular.uebernehmen(fehler);
}

// Sets the field of the symbol whose caption is the key (letter case
// ignored) and writes the information file.
bool symbolinfosetzen(const QString &symboldatei, const QString &schluessel, const QString &wert, QString &fehler)
{
    Symbolinfoformular formular;
    if (!symbolinfofuellen(formular, symboldatei, fehler))
        return false;
    for (int n = 1; n <= symbolinfofeldanzahl; ++n)
        if (formular.beschriftungen[n].toUpper() == schluessel.toUpper())
            formular.werte[n] = wert;
    return formular.uebernehmen(fehler);
}

// The value of the field whose caption is the key (the last of equal
// captions), "-" when no caption is the key.
QString symbolinfolesen(const QString &symboldatei, const QString &schluessel)
{
    Symbolinfoformular formular;
    QString fehler;
    QString ergebnis = QStringLiteral("-");
    if (!symbolinfofuellen(formular, symboldatei, fehler))
        return ergebnis;
    for (int n = 1; n <= symbolinfofeldanzahl; ++n)
        if (formular.beschriftungen[n].compare(schluessel, Qt::CaseInsensitive) == 0)
            ergebnis = formular.werte[n];
    return ergebnis;
}

void CREATEMASK(Befehlsrahmen &r)
{
    if (!operandenpruefen(2, r.wort))
        return;
    const int32_t n = makroganzzahl(operand());
    if (n < 0 || n > makrolauf.stapelhoehe() - 2) {
        psfehler(1, r.wort);
        return;
    }
    const QString name = operand(1);
    operandenentfernen(2);
    QStringList beschriftungen;
    for (int32_t i = 1; i <= n; ++i) {
        const QString text = operandnehmen();
        if (i <= 10)
            beschriftungen << text;
    }
    QString fehler;
    if (!maskeanlegen(name, beschriftungen, fehler))
        psfehler(99, r.wort);
}

void SETSYMMASK(Befehlsrahmen &r)
{
    if (!operandenpruefen(2, r.wort))
        return;
    const QString maske = operandnehmen();
    const QString symbol = operandnehmen();
    if (!maskevorhanden(maske)) {
        psfehler(14, maske);
        return;
    }
    QString fehler;
    if (!symbolmaskesetzen(symbol, maske, fehler))
        psfehler(99, r.wort);
}

void SETSYMINFO(Befehlsrahmen &r)
{
    if (!operandenpruefen(3, r.wort))
        return;
    const QString wert = operandnehmen();
    const QString schluessel = operandnehmen();
    const QString symbol = operandnehmen();
    QString fehler;
    if (!symbolinfosetzen(symbol, schluessel, wert, fehler))
        psfehler(99, r.wort);
}

void GETSYMINFO(Befehlsrahmen &r)
{
    if (!operandenpruefen(2, r.wort))
        return;
    const QString schluessel = operandnehmen();
    const QString symbol = operandnehmen();
    ablegen(symbolinfolesen(symbol, schluessel), r.wort);
}

// --- Parts lists -------------------------------------------------------------

void SETMASK(Befehlsrahmen &r)
{
    if (!operandenpruefen(1, r.wort))
        return;
    std::vector<QStringList> tabelle;
    operand() = stuecklisteerstellen(operand(), tabelle) ? QStringLiteral("1")
                                                                              : QStringLiteral("0");
}

void CREATESYMLIST(Befehlsrahmen &r)
{
    if (!operandenpruefen(1, r.wort))
        return;
    TMakrolauf &l = makrolauf;
    const QString maske = operandnehmen();
    std::vector<QStringList> tabelle;
    if (!stuecklisteerstellen(maske, tabelle) || tabelle.empty()) {
        l.makrostueckliste = 0;
        l.stueckliste.clear();
        psfehler(15, maske);
        return;
    }
    l.makrostueckliste = 1;
    l.stueckliste = std::move(tabelle);
    ablegen(makroganztext(int64_t(l.stueckliste.size()) - 1), r.wort);
}

void GETLISTINFO(Befehlsrahmen &r)
{
    if (!operandenpruefen(2, r.wort))
        return;
    const TMakrolauf &l = makrolauf;
    if (l.makrostueckliste == 0 || l.stueckliste.empty()) {
        psfehler(16, QString());
        return;
    }
    const QString zeilentext = operandnehmen();
    const QString spaltentext = operandnehmen();
    const QStringList &kopf = l.stueckliste.front();
    int spalte = -1;
    if (spaltentext.toUpper() == QLatin1String("SYMBOLNAME"))
        spalte = 1;
    else
        for (int i = 0; i < 12 && i < kopf.size(); ++i)
            if (kopf[i].compare(spaltentext, Qt::CaseInsensitive) == 0)
                spalte = i;
    if (spalte < 0) {
        psfehler(17, spaltentext);
        return;
    }
    if (l.stueckliste.size() < 2) {
        psfehler(19, QString());
        return;
    }
    int32_t zeile = 0;
    // The grid of the list holds one empty row below the entries.
    if (!makroganzzahlversuchen(zeilentext, zeile) || zeile < 0 || size_t(zeile) > l.stueckliste.size() ||
        spalte >= 12) {
        psfehler(18, r.wort);
        return;
    }
    const QStringList leer;
    const QStringList &reihe = size_t(zeile) < l.stueckliste.size() ? l.stueckliste[size_t(zeile)] : leer;
    ablegen(spalte < reihe.size() ? reihe[spalte] : QString(), r.wort);
}

const Befehlseintrag befehle[] = {
    {"LOADSYM", &LOADSYM},       {"MOVESYMBOL", &MOVESYMBOL},     {"CREATEMASK", &CREATEMASK},
    {"SETSYMMASK", &SETSYMMASK}, {"SETSYMINFO", &SETSYMINFO},     {"GETSYMINFO", &GETSYMINFO},
    {"SETMASK", &SETMASK},       {"CREATESYMLIST", &CREATESYMLIST}, {"GETLISTINFO", &GETLISTINFO},
};

} // namespace

std::span<const Befehlseintrag> symbolbefehle()
{
    return befehle;
}
