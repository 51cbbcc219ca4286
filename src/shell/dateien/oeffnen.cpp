/*
 * Reads drawings from disk and keeps the list of recent files. The open command, the recent items
 * and direct loading end in zeichnunglesen, which picks a reader by the file extension, checks the
 * file, copies the current drawing into memory, empties it and reads; a failed read plays the copy
 * back. zeichnungladen and zeichnungoeffnendialog do not ask about unsaved changes:
 * zeichnungoeffnen and zuletztoeffnen put speicherfrage in front of them. Insert mode skips both
 * the copy and the emptying.
 */
#include "shell/dateien/oeffnen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "exchange/dvglesen.h"
#include "exchange/vvglesen.h"
#include "files/planoeffnendialog.h"
#include "files/plandatei.h"
#include "files/projektdaten.h"
#include "kernel/speicher/ansichtstabelle.h"
#include "kernel/speicher/entfernen.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/notsicherung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/projektdatentabelle.h"
#include "layers/ebenennamen.h"
#include "macro/makrointerpreter.h"
#include "platform/dateiersetzen.h"
#include "platform/meldung.h"
#include "platform/ordner.h"
#include "shell/dateien/dateizustand.h"
#include "shell/dateien/neuezeichnung.h"
#include "shell/dateien/speichern.h"
#include "shell/dateien/wiederherstellung.h"

namespace {

const QString defekttext = QStringLiteral("Die gewählte Datei ist defekt und kann nicht verwendet werden.");
const QString ungueltigtext = QStringLiteral("Datei enthält keine gültige Zeichnung oder ist defekt!");

QString endungvon(const QString &dateiname)
{
    // Takes the text after the last dot: haus.alt.zez gives .ZEZ, a name without a dot gives an
    // empty string.
    const QString suffix = QFileInfo(dateiname).suffix();
    return suffix.isEmpty() ? QString() : QStringLiteral(".") + suffix.toUpper();
}

// Why a file cannot be opened, before anything is changed: empty when its
// head carries one of the plan signatures.
QString planpruefen(const QString &dateiname)
{
    QFile datei(dateiname);
    if (!QFileInfo(dateiname).isFile() || !datei.open(QIODevice::ReadOnly))
        return defekttext;
    // One length byte and up to eight characters of signature; a file shorter than that is
    // refused. With a first byte of 5, the bytes 1 to 5 are looked up as the signature.
    const QByteArray kopf = datei.read(9);
    if (kopf.size() < 9)
        return ungueltigtext;
    // Without the cast a byte above 127 could turn negative and pass the test below.
    const int laenge = static_cast<uint8_t>(kopf[0]);
    if (laenge > 8)
        return ungueltigtext;
    return signaturbekannt(QString::fromLatin1(kopf.mid(1, laenge))) ? QString() : ungueltigtext;
}

// The drawing as it was before a read, to put it back when the reader gives up.
struct Zeichnungssicherung
{
    QByteArray daten;
    QString dateiname, oeffnendateiname, fenstertitel, teilgelesen, teilwiederhergestellt;
    uint8_t geaendert = 0, sichern1 = 0;
    Teillesegrund teilgelesengrund = Teillesegrund::vorzeitigesende;

    static Zeichnungssicherung nehmen()
    {
        Zeichnungssicherung s;
        s.daten = pladateierzeugen();
        s.dateiname = plandatei.speicherdateiname;
        s.oeffnendateiname = dateizustand.oeffnendateiname;
        s.fenstertitel = dateizustand.fenstertitel;
        s.teilgelesen = plandatei.teilgelesen;
        s.teilgelesengrund = plandatei.teilgelesengrund;
        s.teilwiederhergestellt = dateizustand.teilwiederhergestellt;
        s.geaendert = speicher.geaendert;
        s.sichern1 = dateizustand.sichern1;
        return s;
    }
    // Writes the copy to a temporary plan, because the reader works on files, and reads it in
    // again. The names and flags follow the reading, so that whatever it does to them is
    // overwritten. If the temporary file cannot be written, the drawing is left as it stands and
    // only names and flags return.
    void zurueckspielen() const
    {
        const QString zwischendatei = QDir(tempordner()).filePath(QStringLiteral("wiederherstellung.zez"));
        if (dateiersetzen(zwischendatei, daten)) {
            zeichnungleeren();
            pladateilesen(zwischendatei);
        }
        QFile::remove(zwischendatei);
        plandatei.ladenverworfen = 0;
        plandatei.speicherdateiname = dateiname;
        dateizustand.oeffnendateiname = oeffnendateiname;
        dateizustand.fenstertitel = fenstertitel;
        plandatei.teilgelesen = teilgelesen;
        plandatei.teilgelesengrund = teilgelesengrund;
        dateizustand.teilwiederhergestellt = teilwiederhergestellt;
        dateizustand.sichern1 = sichern1;
        speicher.geaendert = geaendert;
    }
};

// Reads a checked file into the drawing (or adds it in insert mode). True
// when the drawing now holds the file.
bool zeichnunglesen(const QString &dateiname)
{
    const bool einfuegen = plandatei.einfuegemodus != 0;
    const Zeichnungsleser leser = leserfuer(endungvon(dateiname));
    const bool fremd = leser == Zeichnungsleser::Dvg || leser == Zeichnungsleser::Vvg;
    // The foreign formats are only tested for existence here; plans and .BAK files must also show
    // a known signature.
    QString fehler = leser == Zeichnungsleser::Keiner ? ungueltigtext
                     : fremd ? (QFileInfo(dateiname).isFile() ? QString() : defekttext)
                             : planpruefen(dateiname);
    // Up to this point nothing has changed, so a refused file leaves the drawing, its names and
    // the caption untouched.
    if (!fehler.isEmpty()) {
        meldungzeigen(fehler, Meldungsart::Fehler);
        return false;
    }
    // Has to be taken before the first change below. An insertion gets an empty one, which is not
    // played back.
    const Zeichnungssicherung sicherung = einfuegen ? Zeichnungssicherung{} : Zeichnungssicherung::nehmen();
    dateizustand.autosaveuebernommen = 0;
    if (!einfuegen) {
        dateizustand.teilwiederhergestellt.clear();
        ansichtenloeschen();
        blaetterzuruecksetzen();
        dateizustand.oeffnendateiname = dateiname;
        // A drawing of another format is saved as a plan of its own, never
        // over the file it came from.
        plandatei.speicherdateiname =
            fremd ? QFileInfo(dateiname).path() + QLatin1Char('/') + QFileInfo(dateiname).completeBaseName() +
                        QStringLiteral(".ZEZ")
                  : dateiname;
        // The caption names the file that was opened, even for a foreign format: haus.dvg appears
        // here while the save name becomes haus.ZEZ.
        fenstertitelsetzen(dateiname);
    }
    meldewege().fortschritt->wartecursor(true);
    if (!einfuegen && !global.importaktiv)
        zeichnungleeren();
    speicher.beschaeftigt = 1;
    if (!einfuegen)
        projektdatentabelle.clear();
    bool gelesen = true;
    if (leser == Zeichnungsleser::Dvg)
        gelesen = dvgzeichnunglesen(dateiname);
    else if (leser == Zeichnungsleser::Vvg)
        gelesen = vvgzeichnunglesen(dateiname);
    else {
        pladateilesen(dateiname);
        // pladateilesen reports a refused file through this flag, which is reset at the end for
        // the next read.
        gelesen = !plandatei.ladenverworfen;
        // A newer automatic save of the plan, left by a run that did not
        // end normally, is offered in its place.
        if (gelesen && !einfuegen && leser == Zeichnungsleser::Plan)
            gelesen = neuereautosaveanbieten(dateiname);
    }
    if (!gelesen && !einfuegen)
        sicherung.zurueckspielen();
    else if (gelesen && !einfuegen) {
        // A .BAK goes through the same reader as a plan but leaves Sichern1 off, as do the foreign
        // formats, so the file bar's save button then leads to save-as.
        dateizustand.sichern1 = leser == Zeichnungsleser::Plan;
        // A just-opened plan is the floor of its history: undo never takes it away.
        meldewege().undo->undoschalten(false);
        meldewege().undo->redoschalten(false);
    }
    if (gelesen)
        ringspeicher(dateiname);
    meldewege().fortschritt->wartecursor(false);
    speicher.beschaeftigt = 0;
    plandatei.ladenverworfen = 0;
    return gelesen;
}

// The editing commands after an open (the sheet panel follows at the
// window's next command-state refresh).
void nachoeffnen()
{
    dateifenster().fixstatus();
}

void pruefen()
{
    datenstrukturpruefen();
}

} // namespace

Zeichnungsleser leserfuer(const QString &endung)
{
    const QString e = endung.toUpper();
    if (e == QLatin1String(".PLA") || e == QLatin1String(".ZEZ") || e == QLatin1String(".ZEI") ||
        e == QLatin1String(".A11"))
        return Zeichnungsleser::Plan;
    if (e == QLatin1String(".BAK"))
        return Zeichnungsleser::Sicherung;
    if (e == QLatin1String(".DVG"))
        return Zeichnungsleser::Dvg;
    if (e == QLatin1String(".VVG"))
        return Zeichnungsleser::Vvg;
    // .MBA has no reader in the program yet.
    return Zeichnungsleser::Keiner;
}

void ringspeicher(const QString &dateiname)
{
    if (dateizustand.ringspeichergesperrt)
        return;
    auto &liste = global.dateiliste;
    const QString klein = dateiname.toLower();
    int gefunden = -1;
    // The front entry is tested last, so that a duplicate further down is found and moved first; a
    // name found only at the front needs no change.
    for (int k : {1, 2, 3, 4, 5, 0})
        if (liste[k].toLower() == klein) {
            gefunden = k;
            break;
        }
    if (gefunden == 0)
        return;
    // Runs downwards so that no entry is overwritten before it has moved. With A B C D E F,
    // opening C copies B to place 2 and A to place 1, giving C A B D E F; a new G moves them all
    // and F drops out.
    for (int k = gefunden > 0 ? gefunden : 5; k >= 1; --k)
        liste[k] = liste[k - 1];
    liste[0] = dateiname;
}

// Loads without a save question, so the caller has to settle unsaved changes first. The structure
// check runs only after a successful read, the refresh of the editing commands after a failed one
// too.
bool zeichnungladen(const QString &dateiname)
{
    if (!zeichnungswechselerlaubt())
        return false;
    const QString name = QFileInfo(dateiname).absoluteFilePath();
    const bool gelesen = zeichnunglesen(name);
    if (gelesen) {
        global.teilbild = 0;
        dateifenster().blatteinpassen();
        // A drawing taken from an automatic save differs from its file.
        speicher.geaendert = dateizustand.autosaveuebernommen;
        pruefen();
    }
    nachoeffnen();
    return gelesen;
}

// Shared by the open command and the import; an empty title or filter keeps the dialog's own.
// False means cancelled or not read.
bool zeichnungoeffnendialog(QWidget *eltern, const QString &titel, const QString &filter)
{
    auto &d = dateizustand;
    global.planteilzugeklappt.fuellen(0);
    speicher.beschaeftigt = 1;
    TOpenPLADialog dialog;
    dialog.InitialDir = global.letzterordner;
    // A caller's own filter starts at its first entry, and the remembered index, which belongs to
    // the standard list, is left alone.
    dialog.FilterIndex = filter.isEmpty() ? d.oeffnenfilterindex : 1;
    if (!titel.isEmpty())
        dialog.Title = titel;
    if (!filter.isEmpty())
        dialog.Filter = filter;
    bool gelesen = false;
    if (dialog.Execute(eltern)) {
        if (filter.isEmpty())
            d.oeffnenfilterindex = dialog.FilterIndex;
        gelesen = zeichnunglesen(QFileInfo(dialog.FileName).absoluteFilePath());
        if (gelesen) {
            global.teilbild = 0;
            dateifenster().blatteinpassen();
            global.mausstopp = 1;
            // Filters 1 and 2 carry over to the save dialog; a higher one falls back to 1, so 4
            // gives 1.
            d.speicherfilterindex = dialog.FilterIndex < 3 ? dialog.FilterIndex : 1;
            // Modified from the start when the content came from an automatic save, otherwise
            // unmodified.
            speicher.geaendert = d.autosaveuebernommen;
        }
    }
    speicher.beschaeftigt = 0;
    strichmusterruecksetzen();
    return gelesen;
}

void zeichnungoeffnen(QWidget *eltern)
{
    if (!zeichnungswechselerlaubt())
        return;
    if (!speicher.dateioperation) {
        const Speicherantwort antwort = speicherfrage(eltern);
        // The tool is cancelled on each answer, after the question and before the drawing can
        // change.
        dateifenster().werkzeugabbrechen();
        if (antwort != Speicherantwort::Abbrechen) {
            if (antwort == Speicherantwort::Nein) {
                speicher.auswahlvorhanden = 0;
                global.rahmensichtbar = 0;
            }
            zeichnungoeffnendialog(eltern);
            autosavedateienloeschen();
            // A cancelled dialog leaves no file name: the folder stays.
            if (!dateizustand.oeffnendateiname.isEmpty())
                global.letzterordner = QFileInfo(dateizustand.oeffnendateiname).absolutePath() + QLatin1Char('/');
        }
        pruefen();
        meldewege().werkzeugstart->pfeilaktiv();
        meldewege().undo->undoschalten(false);
        nachoeffnen();
    }
    global.planteilzugeklappt.fuellen(0);
}

void zuletztoeffnen(int eintrag, QWidget *eltern)
{
    if (!zeichnungswechselerlaubt())
        return;
    // The list has six entries, so a number outside 0 to 5 must not reach the access below.
    if (speicher.dateioperation || eintrag < 0 || eintrag > 5)
        return;
    const Speicherantwort antwort = speicherfrage(eltern);
    if (antwort != Speicherantwort::Abbrechen) {
        const QString name = global.dateiliste[eintrag];
        if (!name.isEmpty())
            zeichnungladen(name);
        autosavedateienloeschen();
    }
    meldewege().werkzeugstart->pfeilaktiv();
    meldewege().undo->undoschalten(false);
}

// Closes by emptying the drawing and then building a new one through neuezeichnunganlegen, so that
// the program goes on with an empty sheet rather than with none.
void zeichnungschliessen(QWidget *eltern)
{
    if (!zeichnungswechselerlaubt())
        return;
    if (speicher.dateioperation)
        return;
    auto &d = dateizustand;
    if (speicherfrage(eltern) != Speicherantwort::Abbrechen) {
        meldewege().zeichnung->punktmarkenloeschen();
        global.rahmensichtbar = 0;
        autosavedateienloeschen();
        meldewege().werkzeugstart->clr();
        zeichnungleeren();
        systemkerninitialisieren();
        dateifenster().blatteinpassen();
        global.aktiverplanteil = 0;
        ebenennamenloeschen();
        strichmusterruecksetzen();
        meldewege().zeichnung->figurzeichnen();
    }
    d.speicherabgebrochen = 0;
    const Speicherantwort antwort = speicherfrage(eltern);
    if (antwort == Speicherantwort::Nein)
        projektdatentabelle.wertsetzen(10, heutigesdatum());
    if (antwort != Speicherantwort::Abbrechen)
        neuezeichnunganlegen();
    // Reloaded whatever the answer was, as in neuezeichnung.
    speicheroptionenneuladen();
}
