/*
 * Decides what happens to an automatic save that is newer than its plan, both when the plan is
 * opened and before a new automatic save is written. Opening reads the automatic save over the
 * plan already in memory, asks the user, and either keeps it or moves the file aside and reads the
 * plan again. The set dateizustand.autosavegeklaert links the two paths: it holds the full paths
 * this run may write over, so a name must enter it only once it is answered for, out of date or
 * written by this run. A recovery that was read only in part also leaves the plan's name in
 * teilwiederhergestellt, which a later save checks before replacing the plan.
 */
#include "shell/dateien/wiederherstellung.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>

#include "files/plandatei.h"
#include "kernel/speicher/ansichtstabelle.h"
#include "kernel/speicher/entfernen.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/projektdatentabelle.h"
#include "platform/meldung.h"
#include "shell/dateien/dateizustand.h"
#include "shell/dateien/neuezeichnung.h"
#include "shell/dateien/speichern.h"

namespace {

// Entries of autosavegeklaert and teilwiederhergestellt are compared as strings, so each name goes
// through here first. A relative name is completed from the current directory; symbolic links are
// not resolved.
QString vollername(const QString &datei)
{
    return QFileInfo(datei).absoluteFilePath();
}

// Gives for example "01.05.2024 um 14:03:22 Uhr"; the quoted parts of the pattern are literal
// text.
QString zeitpunkt(const QFileInfo &datei)
{
    return QLocale(QLocale::German).toString(datei.lastModified(), QStringLiteral("dd.MM.yyyy 'um' HH:mm:ss 'Uhr'"));
}

// The German locale groups thousands with a dot: 12345 becomes "12.345".
QString anzahl(int32_t n)
{
    return QLocale(QLocale::German).toString(n);
}

int32_t lebendeobjekte()
{
    int32_t n = 0;
    // The slots run from 1 to objektanzahl inclusive, and those eintraglebt rejects are not
    // counted: 5 slots with 2 rejected give 3.
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
        n += eintraglebt(i) ? 1 : 0;
    return n;
}

// Empties the drawing before the next read, as the open does before its read.
void vorneuemlesen()
{
    ansichtenloeschen();
    blaetterzuruecksetzen();
    zeichnungleeren();
    projektdatentabelle.clear();
}

// Moves an automatic save to the name beiseitenamebilden() gives; that name,
// or empty when it could not be moved.
QString beiseitelegen(const QString &datei)
{
    // The name contains the file's modification time, so it has to be built while the file still
    // has its old name. QFile::rename does not replace an existing target, so a name taken in the
    // meantime makes the move fail instead of destroying a file.
    const QString ziel = beiseitenamebilden(datei);
    if (ziel.isEmpty() || !QFile::rename(datei, ziel))
        return QString();
    return ziel;
}

} // namespace

QString beiseitenamebilden(const QString &datei)
{
    const QFileInfo info(datei);
    // completeBaseName drops only the last extension, so dots inside a plan's name survive:
    // "haus.neu_autosave.ZEZ" keeps "haus.neu_autosave" as its stem.
    const QString stamm = info.path() + QLatin1Char('/') + info.completeBaseName() + QLatin1Char('_') +
                          info.lastModified().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    const QString endung = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    // The first try has no number, the following ones end in "_2" up to "_100".
    for (int n = 1; n <= 100; ++n) {
        const QString name = stamm + (n > 1 ? QLatin1Char('_') + QString::number(n) : QString()) + endung;
        const QFileInfo frei(name);
        // exists() follows a link and is false when the link's target is gone, so isSymLink is
        // needed to see that such a name is taken.
        if (!frei.exists() && !frei.isSymLink())
            return name;
    }
    return QString();
}

QString neuereautosave(const QString &plan)
{
    const QString planname = vollername(plan);
    const QString autodatei = vollername(autosavenamebilden(speichernamebilden(planname)));
    if (autodatei == planname || dateizustand.autosavegeklaert.contains(autodatei))
        return QString();
    const QFileInfo autoinfo(autodatei);
    const QFileInfo planinfo(planname);
    // A plan that does not exist counts as older than its automatic save. Equal times count as not
    // newer: plan and automatic save both at 14:00:00 give no offer.
    if (!autoinfo.isFile() || (planinfo.exists() && autoinfo.lastModified() <= planinfo.lastModified()))
        return QString();
    return autodatei;
}

bool neuereautosaveanbieten(const QString &plan)
{
    auto &d = dateizustand;
    // The answers of an earlier offer belong to the drawing opened then; left standing, they would
    // be applied to this plan.
    d.autosaveuebernommen = 0;
    d.teilwiederhergestellt.clear();
    const QString autodatei = neuereautosave(plan);
    if (autodatei.isEmpty()) {
        // An automatic save older than the plan holds nothing the plan
        // lacks: this run's automatic saves may write over it.
        const QString aelter = vollername(autosavenamebilden(speichernamebilden(plan)));
        if (QFileInfo(aelter).isFile() && aelter != vollername(plan))
            d.autosavegeklaert.insert(aelter);
        return true;
    }
    // Asked about now, whatever the answer.
    d.autosavegeklaert.insert(autodatei);
    const QFileInfo planinfo(plan);
    const QFileInfo autoinfo(autodatei);
    // The plan is still in memory here. Counting after vorneuemlesen would no longer give the
    // plan's objects.
    const int32_t planobjekte = lebendeobjekte();

    // The automatic save read in place of the plan; what the reader says of
    // it goes into the offer instead of boxes of its own, which would read
    // as if the plan were damaged.
    vorneuemlesen();
    QStringList befunde;
    {
        // The texts are copied out before the block ends the collector, and the offer below is
        // shown only after that.
        const Meldungsskript sammeln;
        pladateilesen(autodatei);
        befunde = sammeln.texte();
    }
    // The reader's flags are turned into lesbar and teilweise before they are cleared below.
    // Clearing first would make a damaged automatic save look complete.
    const bool lesbar = !plandatei.ladenverworfen && !plandatei.dateiunlesbar;
    const bool teilweise = lesbar && (!plandatei.teilgelesen.isEmpty() || !plaladen.fehlerpositionen.isEmpty() ||
                                      plandatei.restverwerfen);
    const int32_t autoobjekte = lesbar ? lebendeobjekte() : 0;
    plandatei.teilgelesen.clear();
    plandatei.ladenverworfen = 0;
    // Line breaks inside a finding become spaces, so that each finding takes one line when they
    // are joined with "\r".
    for (QString &befund : befunde)
        befund = meldungszeilen(befund).replace(QLatin1Char('\n'), QLatin1Char(' '));

    const QString beiseite = beiseitenamebilden(autodatei);
    const QString beiseitekurz = QFileInfo(beiseite).fileName();
    bool uebernehmen = false;
    if (!lesbar) {
        meldungzeigen(QStringLiteral("Zu diesem Plan gibt es eine neuere automatische Sicherung\r%1\r(gespeichert am %2), "
                                     "sie kann aber nicht gelesen werden:\r%3\r\r"
                                     "Der Plan wird geöffnet, wie er zuletzt gespeichert wurde. Die automatische "
                                     "Sicherung wird als „%4“ aufbewahrt.")
                          .arg(autodatei, zeitpunkt(autoinfo), befunde.join(QLatin1Char('\r')), beiseitekurz),
                      Meldungsart::Fehler);
    } else {
        QString text =
            QStringLiteral("Zu diesem Plan gibt es eine automatische Sicherung, die neuer ist als der Plan selbst. "
                           "Vielleicht wurde das Programm nicht ordnungsgemäß beendet.\r\r"
                           "Plan: %1\rgespeichert am %2, %3 Objekte\r\r"
                           "Automatische Sicherung: %4\rgespeichert am %5, %6 Objekte lesbar\r")
                .arg(vollername(plan), zeitpunkt(planinfo), anzahl(planobjekte), autodatei, zeitpunkt(autoinfo),
                     anzahl(autoobjekte));
        if (teilweise)
            text += QStringLiteral("\rDie automatische Sicherung ist beschädigt; nur ein Teil konnte gelesen werden.\r");
        if (!befunde.isEmpty())
            text += QStringLiteral("\rBeim Lesen der automatischen Sicherung:\r") + befunde.join(QLatin1Char('\r')) +
                    QLatin1Char('\r');
        text += QStringLiteral("\rSoll die automatische Sicherung geöffnet werden?\r"
                               "Ja: Sie wird geöffnet; der Plan bleibt unverändert, bis Sie speichern.\r"
                               "Nein: Der Plan wird geöffnet; die automatische Sicherung wird als „%1“ aufbewahrt.")
                    .arg(beiseitekurz);
        // Only Ja takes the automatic save over; another result is treated as Nein.
        uebernehmen = meldungzeigen(text, Meldungsart::Frage, KnopfJa | KnopfNein) == KnopfJa;
    }
    if (uebernehmen) {
        // The drawing in memory already is the automatic save, so nothing is read again.
        d.autosaveuebernommen = 1;
        // Stored in the form a save would write, with its extension, because
        // wiederhergestellteersetzen compares it with the save name built the same way.
        if (teilweise)
            d.teilwiederhergestellt = vollername(speichernamebilden(plan));
        return true;
    }

    // Reached after Nein and after an unreadable automatic save. In both cases memory no longer
    // holds the plan, so it is read again below even when the move fails.
    if (beiseitelegen(autodatei).isEmpty()) {
        // Left where it is and not answered for: no automatic save of this
        // run writes over it.
        d.autosavegeklaert.remove(autodatei);
        meldungzeigen(QStringLiteral("Die automatische Sicherung „%1“ konnte nicht umbenannt werden. Sie bleibt "
                                     "unverändert, und diese Zeichnung wird nicht automatisch gespeichert.")
                          .arg(autodatei),
                      Meldungsart::Fehler);
    }
    // The plan again; what its reader says was shown at its first read.
    vorneuemlesen();
    {
        const Meldungsskript stumm;
        pladateilesen(plan);
    }
    return !plandatei.ladenverworfen;
}

// With a plan saved at 14:00, an unanswered automatic save from 13:50 may be overwritten, while
// one from 14:05 is moved aside first. A missing plan is treated like an older one.
bool autosavevorschreiben(const QString &ziel, const QString &plan)
{
    auto &d = dateizustand;
    const QString datei = vollername(ziel);
    const QFileInfo info(datei);
    if (d.autosavegeklaert.contains(datei) || !info.exists())
        return true;
    const QFileInfo planinfo(plan);
    if (info.isFile() && planinfo.exists() && info.lastModified() <= planinfo.lastModified())
        return true;
    // Something other than a file under this name, such as a folder, is not moved; it takes the
    // failure path and blocks the write.
    const QString beiseite = info.isFile() ? beiseitelegen(datei) : QString();
    if (beiseite.isEmpty()) {
        meldungzeigen(QStringLiteral("Die Zeichnung wurde nicht automatisch gespeichert: Die automatische Sicherung "
                                     "„%1“ aus einer anderen Sitzung ist neuer als der Plan und konnte nicht "
                                     "umbenannt werden.")
                          .arg(datei),
                      Meldungsart::Fehler);
        return false;
    }
    // The name is free now. Later automatic saves of this run pass at the first check and do not
    // move or report anything again.
    d.autosavegeklaert.insert(datei);
    meldungzeigen(QStringLiteral("Eine automatische Sicherung dieses Plans aus einer anderen Sitzung war neuer als der "
                                 "Plan. Sie wurde nicht überschrieben, sondern als\r%1\raufbewahrt.")
                      .arg(beiseite),
                  Meldungsart::Information);
    return true;
}

void autosavegeschrieben(const QString &ziel)
{
    // Without this entry the next automatic save would find this run's own file newer than the
    // plan and move it aside as if another session had left it.
    dateizustand.autosavegeklaert.insert(vollername(ziel));
}

bool wiederhergestellteersetzen()
{
    const QString &datei = dateizustand.teilwiederhergestellt;
    // No question when nothing was recovered in part, when an automatic save is running, or when
    // the drawing now saves under another name and so leaves the plan alone. Answering Ja does not
    // clear the mark here.
    if (datei.isEmpty() || dateizustand.autosavelaeuft ||
        vollername(speichernamebilden(plandatei.speicherdateiname)) != datei)
        return true;
    return meldungzeigen(QStringLiteral("Die Zeichnung stammt aus einer beschädigten automatischen Sicherung, von "
                                        "der nur ein Teil gelesen werden konnte.\r"
                                        "Soll der Plan „%1“ trotzdem durch sie ersetzt werden?")
                             .arg(datei),
                         Meldungsart::Frage, KnopfJa | KnopfNein) == KnopfJa;
}
