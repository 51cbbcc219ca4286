#include "shell/dateien/speichern.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "files/einstellungsablauf.h"
#include "files/einstellungsdatei.h"
#include "files/plandatei.h"
#include "files/speicherung.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/projektdatentabelle.h"
#include "platform/dateiwahl.h"
#include "platform/leihgabe.h"
#include "platform/meldung.h"
#include "platform/uhr.h"
#include "platform/dateiersetzen.h"
#include "shell/dateien/dateizustand.h"
#include "shell/dateien/oeffnen.h"
#include "shell/dateien/wiederherstellung.h"

namespace {

const QString zezendung = QStringLiteral(".ZEZ");

// The name without its extension (only the file part's last dot counts).
QString ohneendung(const QString &dateiname)
{
    const QString suffix = QFileInfo(dateiname).suffix();
    return suffix.isEmpty() ? dateiname : dateiname.left(dateiname.size() - suffix.size() - 1);
}

// The program's own drawing: written without backup copy and caption.
QString eigenezeichnung()
{
    return ohneendung(QCoreApplication::applicationFilePath()) + zezendung;
}

} // namespace

void temporaeredateienloeschen(const QString &programmdatei)
{
    const QString basis =
        ohneendung(programmdatei.isEmpty() ? QCoreApplication::applicationFilePath() : programmdatei);
    QFile::remove(basis + QStringLiteral(".bkp"));
    for (int n = 1;; ++n) {
        const QString bild = basis + QLatin1Char('_') + QString::number(n) + QStringLiteral(".png");
        if (!QFile::exists(bild))
            break;
        QFile::remove(bild);
    }
}

namespace {

// The backup copy: the existing file's bytes go to the .BAK through a save
// file, so the old file stays where it is until the new one is complete and
// an older .BAK is replaced only by a whole copy. The copy takes the
// permissions of the drawing's own file (of the copied file while the
// drawing has none on disk): a private plan keeps private copies.
void sicherungskopieanlegen(const QString &datei, const QString &kopie, const QString &plan)
{
    QFile quelle(datei);
    if (!quelle.open(QIODevice::ReadOnly))
        return;
    const QByteArray daten = quelle.readAll();
    QSaveFile ziel(kopie);
    if (!(ziel.open(QIODevice::WriteOnly) && rechteuebernehmen(ziel, QFile::exists(plan) ? plan : datei) &&
          ziel.write(daten) == daten.size() && dateiabschliessen(ziel)))
        ziel.cancelWriting();
}

} // namespace

QString speichernamebilden(const QString &dateiname)
{
    if (dateiname.endsWith(zezendung, Qt::CaseInsensitive))
        return dateiname;
    return ohneendung(dateiname) + zezendung;
}

QString autosavenamebilden(const QString &dateiname)
{
    QString name = ohneendung(dateiname) + QStringLiteral("_autosave") + zezendung;
    if (global.autosaveverzeichnis && !global.autosavepfad.isEmpty())
        name = QDir(global.autosavepfad).filePath(QFileInfo(name).fileName());
    return name;
}

bool zeichnungspeichern()
{
    auto &d = dateizustand;
    speicher.beschaeftigt = 1;
    meldewege().fortschritt->wartecursor(true);
    const QString vorher = plandatei.speicherdateiname;
    const QString vorhertitel = d.fenstertitel;
    const QString vorheroeffnen = d.oeffnendateiname;

    const QString name = speichernamebilden(plandatei.speicherdateiname);
    const bool eigene = name == eigenezeichnung();
    const bool sondermodus = darstellbarkeit.exportnurebene || darstellbarkeit.exportnurfolie || darstellbarkeit.zwischenablagekopie;
    if (!eigene) {
        d.oeffnendateiname = name;
        if (!sondermodus)
            fenstertitelsetzen(name);
    }
    QString ziel = name;
    if (d.autosavelaeuft) {
        ziel = autosavenamebilden(name);
        d.autosavedatei = ziel;
    }
    // An older run's automatic save that nobody has answered for goes aside
    // first: neither the new one nor its backup copy may take its place.
    const bool frei = !d.autosavelaeuft || autosavevorschreiben(ziel, name);
    if (frei && global.sicherheitskopie && !eigene && QFile::exists(ziel)) {
        const QString kopie = ohneendung(ziel) + QStringLiteral(".BAK");
        if (kopie.contains(QStringLiteral("_autosave")))
            d.autosavesicherung = kopie;
        sicherungskopieanlegen(ziel, kopie, name);
    }
    plandatei.speicherdateiname = ziel;
    // A save that left out entries counts as failed: the drawing must stay
    // marked modified, or closing would lose what the file lacks. The
    // automatic-save file is a copy of the plan and takes its permissions.
    const bool geschrieben =
        frei && pladateischreiben(d.autosavelaeuft ? name : QString()) && plaspeichern.fehlschlaege == 0;
    plandatei.speicherdateiname = name;
    if (d.autosavelaeuft && geschrieben) {
        ++d.autosavezaehler;
        autosavegeschrieben(ziel);
    }

    if (!geschrieben) {
        // The writer reported the failure; the drawing keeps its name and
        // stays modified, so nothing that would discard it goes on.
        plandatei.speicherdateiname = vorher;
        d.fenstertitel = vorhertitel;
        d.oeffnendateiname = vorheroeffnen;
        d.speicherabgebrochen = 1;
    } else if (!sondermodus) {
        // The file now holds the whole drawing (an automatic save wrote another one).
        if (!d.autosavelaeuft) {
            plandatei.teilgelesen.clear();
            plandatei.teilgelesengrund = Teillesegrund::vorzeitigesende;
            d.teilwiederhergestellt.clear();
        }
        ringspeicher(name);
        d.oeffnenfilterindex = d.speicherfilterindex;
        d.sichern1 = 1;
        speicher.geaendert = 0;
    }
    speicher.beschaeftigt = 0;
    meldewege().fortschritt->wartecursor(false);
    return geschrieben;
}

bool kopiespeichern(const QString &dateiname)
{
    const Leihgabe eigenername(plandatei.speicherdateiname, dateiname);
    const Leihgabe geaendert(speicher.geaendert);
    const Leihgabe titel(dateizustand.fenstertitel);
    const Leihgabe oeffnenname(dateizustand.oeffnendateiname);
    const Leihgabe sichern(dateizustand.sichern1);
    const Leihgabe oeffnenfilter(dateizustand.oeffnenfilterindex);
    return zeichnungspeichern();
}

namespace {

// The save would replace the file the drawing was read from only in part
// (it ended early, or damaged records were passed over): the user decides
// first, and Nein saves under another name.
bool teilgelesenedateiersetzen()
{
    const QString &teil = plandatei.teilgelesen;
    if (teil.isEmpty() || dateizustand.autosavelaeuft ||
        QFileInfo(speichernamebilden(plandatei.speicherdateiname)).absoluteFilePath() != teil)
        return true;
    QString grund;
    switch (plandatei.teilgelesengrund) {
    case Teillesegrund::vorzeitigesende: grund = QStringLiteral("die Datei vorzeitig endet"); break;
    case Teillesegrund::beschaedigt: grund = QStringLiteral("die Datei beschädigt ist"); break;
    case Teillesegrund::speichermangel: grund = QStringLiteral("der Arbeitsspeicher nicht reichte"); break;
    }
    return meldungzeigen(QStringLiteral("Die Zeichnung wurde nur teilweise geladen, weil %1.\r"
                                        "Soll die Datei trotzdem ersetzt werden?")
                             .arg(grund),
                         Meldungsart::Frage, KnopfJa | KnopfNein) == KnopfJa;
}

} // namespace

bool sichern(QWidget *eltern)
{
    if (speicher.dateioperation)
        return false;
    if (!wiederhergestellteersetzen() || !teilgelesenedateiersetzen())
        return sichernunter(eltern);
    return zeichnungspeichern();
}

bool sichernunter(QWidget *eltern)
{
    if (speicher.dateioperation)
        return false;
    auto &d = dateizustand;
    Dateiwahl wahl;
    wahl.titel = d.autosavelaeuft ? QStringLiteral("Automatisches Speichern...") : QStringLiteral("Zeichnung speichern");
    wahl.filter = QStringLiteral("Zeichnung (*.ZEZ)|*.zez");
    wahl.filterindex = d.speicherfilterindex;
    wahl.speichern = true;
    const QString bisher = plandatei.speicherdateiname;
    if (!bisher.isEmpty()) {
        wahl.dateiname = ohneendung(bisher) + QStringLiteral(".zez");
        wahl.ordner = QFileInfo(bisher).absolutePath();
    } else {
        wahl.ordner = global.letzterordner;
    }
    speicher.beschaeftigt = 1;
    const Dateiwahlergebnis ergebnis = dateiwaehlen(eltern, wahl);
    bool gespeichert = false;
    if (ergebnis.gewaehlt) {
        d.autosavelaeuft = 0;
        const QString kurz = QFileInfo(ergebnis.dateiname).fileName();
        if (projektdatentabelle.zelle(11, 1).isEmpty())
            projektdatentabelle.wertsetzen(11, kurz);
        else
            projektdatentabelle.wertsetzen(28, kurz);
        d.speicherfilterindex = ergebnis.filterindex;
        plandatei.speicherdateiname = ergebnis.dateiname;
        gespeichert = zeichnungspeichern();
        // A name the drawing could not be written under is not its name.
        if (!gespeichert)
            plandatei.speicherdateiname = bisher;
    } else {
        d.speicherabgebrochen = 1;
    }
    speicher.beschaeftigt = 0;
    global.teilbild = 0;
    meldewege().zeichnung->figurzeichnen();
    return gespeichert;
}

bool speichernknopf(QWidget *eltern)
{
    return dateizustand.sichern1 ? sichern(eltern) : sichernunter(eltern);
}

void autosave(QWidget *eltern)
{
    auto &d = dateizustand;
    if (!global.autospeichern || laufzeitms() <= global.letztespeicherung + global.autospeicherintervall ||
        !speicher.geaendert || !global.ersterpunkt || d.ziehenaktiv)
        return;
    // An automatic save leaves the drawing marked modified.
    const Leihgabe geaendert(speicher.geaendert);
    speicher.beschaeftigt = 1;
    d.autosavelaeuft = 1;
    if (d.sichern1) {
        dateifenster().fensteraktivieren(false);
        sichern(eltern);
        dateifenster().fensteraktivieren(true);
    } else {
        dateifenster().werkzeugabbrechen();
        sichernunter(eltern);
    }
    speicher.beschaeftigt = 0;
    d.autosavelaeuft = 0;
    global.letztespeicherung = laufzeitms();
}

void speicheroptionenneuladen()
{
    // The section is read by the save options' own loader; a value that does
    // not convert keeps the values in use.
    tspeicheroptionendaten daten;
    try {
        if (!speicheroptionenladen(daten)) {
            einstellungsdateifehlt();
            return;
        }
    } catch (const std::exception &) {
        return;
    }
    global.autospeichern = daten.autospeichern;
    global.autospeicherintervall = daten.intervall;
    autospeicheruhrneustarten();
}
