// Subroutines, includes, external programs and conditionals: the commands that
// change the flow of a running macro. The interpreter advances the program
// counter after every command, so a command that sets it to token i makes the
// run go on with token i + 1.
#include <QFile>
#include <QFileInfo>

#include "files/pfadeinstellungen.h"
#include "kernel/speicher/meldewege.h"
#include "macro/makrobefehle.h"
#include "macro/makrolauf.h"
#include "macro/makrostapel.h"
#include "macro/makrouebersetzer.h"
#include "macro/makrowerte.h"
#include "platform/ordner.h"
#include "platform/programmstart.h"
#include "platform/zahlen.h"

namespace {

// The program may not grow beyond this many tokens through INCLUDE.
constexpr size_t programmgrenze = 20000000;

void unterprogrammzeigen()
{
    const TMakrolauf &l = makrolauf;
    vordefiniertsetzen(makrozeile::subroutine,
                       l.unterprogrammnamen.empty() ? QStringLiteral("no") : l.unterprogrammnamen.back());
}

void CALL(Befehlsrahmen &r)
{
    TMakrolauf &l = makrolauf;
    if (!operandenpruefen(1, r.wort))
        return;
    const QString name = operandnehmen();
    if (l.ruecksprungtiefe() >= ruecksprungmaximum || int32_t(l.unterprogrammnamen.size()) >= unterprogrammnamenmaximum) {
        psfehler(21, name);
        return;
    }
    const QString marke = makroklein(name) + QLatin1Char('#');
    int32_t ziel = -1;
    const auto treffer = l.markenpositionen.constFind(marke);
    if (treffer != l.markenpositionen.cend()) {
        ziel = treffer.value();
    } else {
        for (size_t i = 0; i < l.programm.size(); ++i)
            if (l.programm[i].klein == marke) {
                ziel = int32_t(i);
                break;
            }
        if (ziel < 0) {
            psfehler(2, name);
            return;
        }
        l.markenpositionen.insert(marke, ziel);
        l.Subprocs << marke;
    }
    // The name joins the active subroutines once the label is found, so
    // that the message of a missing one does not name it as the place.
    l.unterprogrammnamen.push_back(name);
    unterprogrammzeigen();
    l.ruecksprungstapel.push_back(l.programmzaehler);
    l.programmzaehler = ziel;
}

void RETURN(Befehlsrahmen &)
{
    TMakrolauf &l = makrolauf;
    if (l.ruecksprungstapel.empty()) {
        psfehler(3, QString());
        return;
    }
    if (!l.unterprogrammnamen.empty())
        l.unterprogrammnamen.pop_back();
    unterprogrammzeigen();
    l.programmzaehler = l.ruecksprungstapel.back();
    l.ruecksprungstapel.pop_back();
}

// The folder macro files are named relative to: the macro folder, or the
// user's data folder while none is set (never the working folder).
QString makroordner()
{
    const QString &pfad = makroverzeichnis.makropfad;
    return pfad.isEmpty() ? datenordner() + QLatin1Char('/') : pfad;
}

void INCLUDE(Befehlsrahmen &r)
{
    TMakrolauf &l = makrolauf;
    if (!operandenpruefen(1, r.wort))
        return;
    const QString name = operandnehmen();
    const QString pfad = makroverzeichnis.makropfad + name;
    QString datei;
    if (QFileInfo(name).isAbsolute())
        datei = QFileInfo::exists(name) ? name : QString();
    else
        datei = dateiimordnersuchen(makroordner(), name);
    if (datei.isEmpty() || !QFileInfo(datei).isFile()) {
        psfehler(23, pfad);
        return;
    }
    if (QFileInfo(datei).suffix().toUpper() != QLatin1String("MAK")) {
        psfehler(24, pfad);
        return;
    }
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        psfehler(23, pfad);
        return;
    }
    const QStringList zeilen = makrodateizeilen(f.readAll());
    if (l.programm.size() + size_t(zeilen.size()) > programmgrenze)
        throw Konvertierungsfehler(QStringLiteral("Das Programm wird zu groß."));
    tokenanhaengen(zeilen);
}

// One attempt of RUNFILE: true when the file was started.
bool starten(const QString &datei, const QString &parameter, bool warten)
{
    if (!warten)
        return dateistarten(datei, parameter) == Startergebnis::gestartet;
    const Startergebnis e = dateistartenundwarten(
        datei, parameter, [] { meldewege().fortschritt->nachrichtenverarbeiten(); },
        [] {
            if (meldewege().fortschritt->escgedrueckt() || makrolauf.abbruch) {
                makrolauf.makrofehler = 1;
                return true;
            }
            return false;
        });
    return e == Startergebnis::gestartet || e == Startergebnis::abgebrochen;
}

void RUNFILE(Befehlsrahmen &r)
{
    if (!operandenpruefen(3, r.wort))
        return;
    const bool warten = operand() != QLatin1String("0");
    const QString parameter = operand(1);
    const QString datei = operand(2);
    operandenentfernen(3);
    // A relative name never resolves against the current folder (whatever
    // folder the program was started in): only in the macro folder.
    if (QFileInfo(datei).isAbsolute() && starten(datei, parameter, warten))
        return;
    const QString imordner = makroordner() + datei;
    if (!QFileInfo(imordner).isAbsolute() || !starten(imordner, parameter, warten))
        psfehler(22, makroverzeichnis.makropfad + datei);
}

void EXIT(Befehlsrahmen &r)
{
    TMakrolauf &l = makrolauf;
    if (l.schleifenstapel.empty()) {
        psfehler(10, r.wort);
        return;
    }
    if (!operandenpruefen(1, r.wort))
        return;
    if (operand() != QLatin1String("0")) {
        Makroschleife &s = l.schleifenstapel.back();
        s.zaehler = s.anzahl;
        int tiefe = 0;
        for (size_t i = size_t(l.programmzaehler) + 1; i < l.programm.size(); ++i) {
            const int16_t b = l.programm[i].befehl;
            if (b == befehlsnummer::schleifenanfang()) {
                ++tiefe;
            } else if (b == befehlsnummer::schleifenende()) {
                if (tiefe > 0) {
                    --tiefe;
                } else {
                    l.programmzaehler = int32_t(i) - 1;
                    break;
                }
            }
        }
    }
    operandenentfernen(1);
}

// Skips to the matching ELSE or ENDIF (with the ELSE rule) or to the
// matching ENDIF; no match leaves the counter where it is.
void ueberspringen(bool mitsonst)
{
    TMakrolauf &l = makrolauf;
    int ebene = 1;
    for (size_t i = size_t(l.programmzaehler) + 1; i < l.programm.size(); ++i) {
        const int16_t b = l.programm[i].befehl;
        if (b == befehlsnummer::endewenn())
            --ebene;
        if (mitsonst && ebene == 1 && b == befehlsnummer::sonst())
            --ebene;
        if (b == befehlsnummer::wenn())
            ++ebene;
        if (ebene == 0) {
            l.programmzaehler = int32_t(i);
            return;
        }
    }
}

void IF(Befehlsrahmen &r)
{
    if (!operandenpruefen(1, r.wort))
        return;
    if (operand() == QLatin1String("0"))
        ueberspringen(true);
    operandenentfernen(1);
}

void ELSE(Befehlsrahmen &)
{
    ueberspringen(false);
}

void ENDIF(Befehlsrahmen &) {}

const Befehlseintrag befehle[] = {
    {"CALL", &CALL}, {"RETURN", &RETURN}, {"INCLUDE", &INCLUDE}, {"RUNFILE", &RUNFILE},
    {"EXIT", &EXIT}, {"IF", &IF},         {"ELSE", &ELSE},       {"ENDIF", &ENDIF},
};

} // namespace

std::span<const Befehlseintrag> ablaufbefehle()
{
    return befehle;
}
