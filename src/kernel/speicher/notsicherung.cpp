/*
 * Takes the drawing to safety when its data can no longer be relied on or the program has to stop
 * at once. The structure check walks the group brackets and, on a defect, reports it and calls the
 * emergency save, which writes the copy and closes the main window. Both save routines share the
 * flag notsicherungerfolgt, so whichever runs first blocks the other. The flag datenfehlergemeldet
 * links check and save so that one defect brings one message.
 */
#include "kernel/speicher/notsicherung.h"

#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/meldung.h"

QString notsicherungsdateiname()
{
    const QString plan = meldewege().plandatei->plandateinamelesen();
    // Without a slash lastIndexOf gives -1, so left(0) yields an empty folder part;
    // "C:/plan/a.zez" has its last slash at 7 and keeps the 8 characters "C:/plan/".
    const qsizetype trenner = plan.lastIndexOf(QLatin1Char('/'));
    return plan.left(trenner + 1) + QStringLiteral("Notsicherung.zez");
}

void notsicherungspeichern()
{
    speicher.undoschritt = static_cast<int8_t>(speicher.undoschritt - 1);
    if (speicher.notsicherungerfolgt)
        return;
    // Set before the message and the write, so that a call arriving during either returns at the
    // test above.
    speicher.notsicherungerfolgt = 1;
    speicher.abbruch = 1;

    const QString dateiname = notsicherungsdateiname();
    if (!speicher.datenfehlergemeldet)
        meldungzeigen(QStringLiteral("Schwerwiegender Systemfehler! Der Plan wird unter ") + dateiname
                          + QStringLiteral(" gespeichert und das Programm beendet!"),
                      Meldungsart::Warnung, KnopfOk);
    meldewege().plandatei->notsicherungschreiben(dateiname);

    // Cleared before the close call, so that code reading the flag while closing finds no unsaved
    // change.
    speicher.geaendert = 0;
    speicher.abbruch = 1;
    meldewege().fenster->hauptfensterschliessen();
}

void notsicherungohnefrage()
{
    if (speicher.notsicherungerfolgt)
        return;
    speicher.notsicherungerfolgt = 1;
    speicher.abbruch = 1;
    meldewege().plandatei->notsicherungschreiben(notsicherungsdateiname());
    speicher.geaendert = 0;
}

namespace {

enum class Pruefergebnis { inordnung, defekt, gescheitert };

// Walks every stored entry of the drawing order, live or dead: the group
// brackets must never close more than they opened and must all be closed at
// the end.
Pruefergebnis gruppenstrukturpruefen()
{
    const int32_t anzahl = speicher.objektanzahl;
    // Positions the per-entry arrays do not hold cannot be walked.
    if (anzahl < 0 || anzahl > speicher.objekttyp.obergrenze())
        return Pruefergebnis::gescheitert;
    const uint8_t *typ = speicher.objekttyp.data();
    int64_t tiefe = 0;
    for (int32_t position = 1; position <= anzahl; ++position) {
        if (typ[position] == 8) {
            ++tiefe;
        } else if (typ[position] == 9) {
            // Tested at each closing bracket, because equal totals are not enough: the types 8, 9,
            // 9, 8 give the depths 1, 0, -1 and count as defective.
            if (--tiefe < 0)
                return Pruefergebnis::defekt;
        }
    }
    return tiefe == 0 ? Pruefergebnis::inordnung : Pruefergebnis::defekt;
}

} // namespace

void datenstrukturpruefen()
{
    speicher.datenpruefungaktiv = 1;
    const QString dateiname = notsicherungsdateiname();
    bool gemeldet = false;
    QString hinweis;
    if (!speicher.beschaeftigt && !speicher.dateioperation && speicher.objektanzahl != 0) {
        Pruefergebnis ergebnis;
        // An exception during the walk counts as a failed check, so the emergency save still
        // follows.
        try {
            ergebnis = gruppenstrukturpruefen();
        } catch (...) {
            ergebnis = Pruefergebnis::gescheitert;
        }
        if (ergebnis == Pruefergebnis::gescheitert) {
            if (!speicher.datenfehlergemeldet)
                meldungzeigen(QStringLiteral("Schwerer Fehler in der Datenstruktur! Der Plan wird unter ") + dateiname
                                  + QStringLiteral(" gespeichert und das Programm beendet"),
                              Meldungsart::Warnung, KnopfOk);
            hinweis = QStringLiteral("Störung: schwerer Fehler in der Datenstruktur");
            // Must be set before the save, which otherwise shows its own warning as well.
            speicher.datenfehlergemeldet = 1;
            gemeldet = true;
            notsicherungspeichern();
        } else if (ergebnis == Pruefergebnis::defekt) {
            if (!speicher.datenfehlergemeldet)
                meldungzeigen(QStringLiteral("Die Gruppenstruktur der Zeichnung ist defekt! Die Zeichnung wird unter ")
                                  + dateiname + QStringLiteral(" gespeichert und das Programm beendet"),
                              Meldungsart::Warnung, KnopfOk);
            hinweis = QStringLiteral("Störung: Gruppenstruktur defekt");
            speicher.datenfehlergemeldet = 1;
            gemeldet = true;
            notsicherungspeichern();
            // notsicherungspeichern returns early when a save was already made; the window is
            // closed here in that case too.
            meldewege().fenster->hauptfensterschliessen();
        }
    }
    // The corner panel: red with the hint of the defect, else without hint.
    if (!gemeldet)
        speicher.datenfehlergemeldet = 0;
    if (speicher.datenfehlergemeldet)
        meldewege().zeichnung->eckpanelsetzen(true, hinweis);
    else
        meldewege().zeichnung->eckpanelsetzen(false, QString());
    speicher.datenpruefungaktiv = 0;
}
