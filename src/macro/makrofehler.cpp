/*
 * Turns an error number and a word into German text and reports it to the user and to the run.
 * psfehler is the entry for failing commands: it picks the full or the short wording, stores the
 * result in the shared makrolauf and shows the box. Details beyond the word, such as operands,
 * text file name and subroutine names, are read from makrolauf too, so a caller fills them before
 * it reports. Reporting does not unwind the caller, which has to return by itself.
 */
#include "macro/makrofehler.h"

#include "input/makrowarten.h"
#include "macro/makrolauf.h"
#include "platform/meldung.h"

namespace {

const QString anfuehrung = QStringLiteral("\"");

// The word is dropped for most numbers: 5 with "ADD" gives only "... Fehlercode: 5", while 13
// gives "... Fehlercode: 13 bei ADD".
QString kurzform(uint8_t nummer, const QString &text)
{
    const QString anfang = QStringLiteral("Es ist ein Fehler aufgetreten. Fehlercode: ");
    if (nummer == 13)
        return anfang + QStringLiteral("13 bei ") + text;
    QString meldung = anfang + QString::number(nummer);
    // Errors 27 to 30 concern the open text file, so its name from the run is appended here
    // instead of the word passed in.
    if (nummer >= 27 && nummer <= 30)
        meldung += QStringLiteral("  ") + makrolauf.textdateiname;
    else if (nummer > 100)
        meldung += QStringLiteral("  ") + text;
    return meldung;
}

} // namespace

// A number without a case leaves the switch and gets one of the two general endings, so an unknown
// number still yields a message.
QString makrofehlertext(uint8_t nummer, const QString &t)
{
    const TMakrolauf &l = makrolauf;
    switch (nummer) {
    case 1: return QStringLiteral("Zuwenig Parameter für ") + t;
    case 2: return QStringLiteral("Unterprogramm ") + anfuehrung + t + anfuehrung + QStringLiteral(" nicht gefunden");
    case 3: return QStringLiteral("RETURN ohne CALL");
    case 4: return QStringLiteral("ENDGROUP ohne GROUP");
    case 5: return QStringLiteral("Ungültiger Parameter bei ") + t;
    case 6: return QStringLiteral("Es fehlt folgende Datei: ") + t;
    case 7: return t + QStringLiteral(" innerhalb von Dialogdefintionen nicht erlaubt");
    case 8: return t + QStringLiteral(" außerhalb von Dialogdefintionen nicht erlaubt");
    case 9: return QStringLiteral("Divison durch 0 bei ") + t;
    case 10: return t + QStringLiteral(" nur innerhalb von Schleifen erlaubt");
    case 11: return QStringLiteral("Schleifende ohne Schleifenanfang");
    case 12: return t + QStringLiteral(" ohne IF");
    case 13: return QStringLiteral("Schwerer Fehler bei ") + t;
    case 14: return QStringLiteral("Datenmaske ") + t + QStringLiteral(" nicht vorhanden");
    case 15:
        return QStringLiteral("Die Stückliste ") + anfuehrung + t + anfuehrung +
               QStringLiteral(" kann nicht erzeugt werden");
    case 16: return QStringLiteral("Es wurde noch keine Stückliste erzeugt.");
    case 17:
        return QStringLiteral("Der Eintrag ") + anfuehrung + t + anfuehrung +
               QStringLiteral(" ist in der aktuellen Stückliste nicht vorhanden");
    case 18: return QStringLiteral("Zugriffsfehler auf die Stückliste bei ") + t + QStringLiteral(".");
    case 19: return QStringLiteral("Die gewählte Stückliste enthält keine Einträge");
    case 20: return QStringLiteral("Das Symbol ") + t + QStringLiteral(" konnte nicht gefunden werden.");
    case 21: return QStringLiteral("Unerlaubter rekursiver Aufruf von ") + t + QStringLiteral(".");
    case 22: return QStringLiteral("Die aufgerufene Datei ") + t + QStringLiteral(" konnte nicht gestartet werden.");
    case 23: return QStringLiteral("Das eingebundene Makro ") + t + QStringLiteral(" konnte nicht gefunden werden.");
    case 24: return QStringLiteral("Die Datei ") + t + QStringLiteral(" ist kein Makro");
    case 25:
        return QStringLiteral("Die maximale Anzahl von Ebenen ist bereits erreicht, eine neue Ebene kann nicht "
                              "angelegt werden.");
    case 26:
        return QStringLiteral("Die maximale Anzahl von Unterebenen ist bereits erreicht, eine neue Unterebene kann "
                              "nicht angelegt werden.");
    case 27: return QStringLiteral("Es ist bereits eine Datei zum Speichern geöffnet.");
    case 28: return QStringLiteral("Es ist bereits eine Datei zum Laden geöffnet.");
    case 29: return QStringLiteral("Es ist keine Datei zum Laden geöffnet.");
    case 30: return QStringLiteral("Es ist keine Datei zum Speichern geöffnet.");
    case 31: return QStringLiteral("Das Bemaßungsprofil ") + t + QStringLiteral(" konnte nicht gefunden werden.");
    case 32: return QStringLiteral("Endframe ohne Beginframe.");
    case 33: return QStringLiteral("Endpanel ohne Beginpanel.");
    case 34: return QStringLiteral("Verschachtelte Frames oder Panels sind nicht möglich.");
    case 35: return t + QStringLiteral(" zwischen SHOWLIVEDIALOG und ENDDIALOG nicht erlaubt.");
    case 36: return QStringLiteral("Alias ") + t + QStringLiteral(" ist nicht definiert.");
    case 37: return QStringLiteral("Die Zahl ") + t + QStringLiteral(" ist als Variablenname nicht zulässig.");
    case 38:
        return QStringLiteral("Die Zahl ") + t +
               QStringLiteral(" ist als Aliasname nicht zulässig. Eventuell wurde ein Alias doppelt verwendet.");
    case makrofehlernummer::stapelvoll:
        // The limit is put in before the word is appended, so a "%1" inside the word stays as it
        // is.
        return QStringLiteral("Der Stapel ist voll (%1 Werte) bei ").arg(stapelmaximum) + t;
    case makrofehlernummer::verschachtelung: return QStringLiteral("Zu tief verschachtelte Schleifen bei ") + t;
    case makrofehlernummer::variablenvoll:
        return QStringLiteral("Es sind bereits %1 Variablen angelegt, ").arg(variablenmaximum) + t +
               QStringLiteral(" kann keine weitere anlegen.");
    case makrofehlernummer::blaettervoll:
        return QStringLiteral("Die maximale Anzahl von Blättern ist bereits erreicht, ein neues Blatt kann nicht "
                              "angelegt werden.");
    case makrofehlernummer::elementevoll:
        return QStringLiteral("Der Makrodialog hat bereits so viele Elemente dieser Art, wie er aufnehmen kann: ") + t;
    case 97:
        // The operands come from the run, not from the parameters: a command that reports 97
        // stores both first, or clears the unused one as "{" does, else values of an earlier error
        // would show.
        return QStringLiteral("Unbekannter Fehler führte zum Abbruch bei ") + t + QStringLiteral("  ") +
               l.fehleroperand1 + QStringLiteral("   ") + l.fehleroperand2 + QStringLiteral("  ");
    case 98: return QStringLiteral("Unbekannter Fehler führte zum Abbruch bei ") + t;
    case 99: return QStringLiteral("Unbekannter Fehler bei ") + t;
    default: break;
    }
    // Above 100 the word follows the number; 0, 44 to 96 and 100 end with the bare number below.
    if (nummer > 100)
        return kurzform(nummer, t);
    return QStringLiteral("Es ist ein Fehler aufgetreten. Fehlercode: ") + QString::number(nummer);
}

void psfehler(uint8_t nummer, const QString &text)
{
    TMakrolauf &l = makrolauf;
    const bool kompiliert = !l.makrodatei.isEmpty();
    // Leaves before anything is recorded or flagged, so the run goes on.
    if (kompiliert && nummer == 99)
        return;
    QString meldung;
    if (!kompiliert || nummer == 6) {
        meldung = makrofehlertext(nummer, text);
        // Only the innermost open subroutine is named, as in "RETURN ohne CALL in teil#"; outside
        // any subroutine nothing is added.
        if (!l.unterprogrammnamen.empty() && !l.unterprogrammnamen.back().isEmpty())
            meldung += QStringLiteral(" in ") + l.unterprogrammnamen.back() + QStringLiteral("#");
    } else {
        meldung = kurzform(nummer, text);
    }
    l.fehlernummer = nummer;
    l.fehlermeldung = meldung;
    // The main loop advances the counter only after a token is done, so here it still points at
    // the failing one unless the command moved it.
    l.fehlertoken = l.programmzaehler;
    l.fehlerzeile = l.programmzaehler >= 0 && size_t(l.programmzaehler) < l.programm.size()
                        ? l.programm[size_t(l.programmzaehler)].zeile
                        : 0;
    const QString titel = l.fehlerzeile > 0 ? QStringLiteral("Makrofehler in Zeile %1").arg(l.fehlerzeile)
                                            : QStringLiteral("Makrofehler");
    meldungzeigen(meldung, Meldungsart::Fehler, KnopfOk, titel);
    // The main loop tests for exactly 1 after a command, and "}" starts another pass only while
    // this is 0. The next fresh start clears it.
    l.makrofehler = 1;
    // The main loop resets this flag just before a token, and after an error no further token
    // comes.
    makrowarten.makrosymbolverschieben = 0;
}
