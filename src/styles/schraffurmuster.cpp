/*
 * Keeps hatch patterns as .ZSC text files and converts between these files and TMBSchraffur. A
 * name is first turned into a path: loading searches several folders, while saving and deleting
 * build one path in the standard folder. Loaded bytes then go through schraffurlesen, which
 * expects the line layout that schraffurspeichern writes. The text "()" in a name separates the
 * display name from an installation's code and decides which folder is searched. Folders and code
 * are read from global at each call, so a change there takes effect at once. The library functions
 * near the end copy and rename files without parsing them.
 */
#include "styles/schraffurmuster.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <cmath>
#include <span>

#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/inicontrol.h"
#include "platform/inidatei.h"
#include "platform/ordner.h"
#include "platform/zahlen.h"
#include "platform/zustandsanmeldung.h"
#include "platform/dateiersetzen.h"

TSchraffurmuster schraffurmuster;
// Objects of one source file are initialised in the order of their definition, so this
// registration has to stay below schraffurmuster.
static const Zustandsanmeldung schraffurmusteranmeldung(schraffurmuster);

QString gewaehlteschraffur()
{
    return schraffurmuster.geteilteschraffur ? schraffurmuster.geteilteschraffur->bezeichnung : QString();
}

QStringList schraffurlistennamen()
{
    QStringList namen;
    if (global.schraffurstandardpfad.isEmpty())
        return namen;
    const QDir ordner(global.schraffurstandardpfad);
    for (const QString &datei : ordner.entryList(QDir::Files, QDir::Name)) {
        // More than four characters are required, so a file called just ".ZSC" is left out.
        if (datei.size() <= 4 || !datei.endsWith(QLatin1String(".ZSC"), Qt::CaseInsensitive))
            continue;
        // Files that differ only in their code share one entry: "Holz()12345678.ZSC" and
        // "Holz()87654321.ZSC" both give "Holz". A file name starting with "()" gives an empty
        // name and is dropped. The duplicate test respects case, so "Holz" and "HOLZ" stay two
        // entries.
        const qsizetype klammer = datei.indexOf(QLatin1String("()"));
        const QString name = klammer >= 0 ? datei.left(klammer) : datei.chopped(4);
        if (!name.isEmpty() && !namen.contains(name))
            namen << name;
    }
    // Sorted again because entryList ordered the full file names, not the shortened ones.
    namen.sort(Qt::CaseInsensitive);
    return namen;
}

namespace {

// A pattern file holds 26 short lines; anything far larger is no pattern.
constexpr qint64 schraffurdateihoechstgroesse = 64 * 1024;

const QString endung = QStringLiteral(".ZSC");

QString kennzahlanhang()
{
    return QStringLiteral("()") + global.schraffurkennzahl;
}

bool eigenekennzahl(const QString &name)
{
    // Without the first test an empty code would count as contained in every name. The code is
    // accepted at any place in the name, not just behind "()".
    return !global.schraffurkennzahl.isEmpty() && name.contains(global.schraffurkennzahl);
}

// The display name: the full name less "()" and the code.
QString anzeigename(const QString &name)
{
    const qsizetype klammer = name.indexOf(QLatin1String("()"));
    return klammer < 0 ? name : name.left(klammer);
}

// The items of a value list: split at ";", the final ";" may be missing.
QStringList listenwerte(const QString &zeile)
{
    // Only one empty item is removed at the end: "0;45;" gives two items, "1;;" gives "1" and an
    // empty one. An empty line gives an empty list.
    QStringList werte = zeile.split(QLatin1Char(';'));
    if (!werte.isEmpty() && werte.last().isEmpty())
        werte.removeLast();
    return werte;
}

// Item i as an integer: missing, empty or no number reads as 0.
int32_t ganzzahl(const QStringList &werte, int i)
{
    int32_t wert = 0;
    // The reset to 0 holds whatever a failed conversion left in wert.
    if (i < werte.size() && !textzuganzzahlversuchen(werte[i].trimmed(), wert))
        wert = 0;
    return wert;
}

// Item i as a decimal with "." or ","; empty reads as 0, missing keeps the
// value. False for a value that is no finite number.
bool kommazahl(const QStringList &werte, int i, double &wert)
{
    if (i >= werte.size())
        return true;
    const QString text = werte[i].trimmed();
    if (text.isEmpty()) {
        wert = 0.0;
        return true;
    }
    // Parsed into a local first, so wert stays unchanged when the text is refused.
    double gelesen = 0.0;
    if (!zahllesen(text, gelesen) || !std::isfinite(gelesen))
        return false;
    wert = gelesen;
    return true;
}

uint8_t niedrigesbyte(int32_t wert)
{
    // Keeps the low eight bits instead of clamping: 257 becomes 1 and -1 becomes 255.
    return static_cast<uint8_t>(static_cast<uint32_t>(wert) & 0xFFu);
}

// One byte field of the five lines from a value list.
void bytewertelesen(Schraffurfamilie &familie, uint8_t Schraffurlinie::*feld, const QStringList &werte)
{
    // Pattern lines count from 1, list items from 0. A short list sets the remaining lines to 0,
    // unlike the spacings, which keep their values when items are missing.
    for (int l = 1; l <= schraffurlinienanzahl; ++l)
        familie.linien[l].*feld = niedrigesbyte(ganzzahl(werte, l - 1));
}

void familienwertelesen(Schraffurfamilie &familie, const QStringList &aktiv, const QStringList &art,
                        const QStringList &stifte)
{
    bytewertelesen(familie, &Schraffurlinie::aktiv, aktiv);
    bytewertelesen(familie, &Schraffurlinie::art, art);
    bytewertelesen(familie, &Schraffurlinie::stiftdicke, stifte);
}

bool abstaendelesen(Schraffurfamilie &familie, const QStringList &werte)
{
    for (int l = 1; l <= schraffurlinienanzahl; ++l)
        if (!kommazahl(werte, l - 1, familie.linien[l].abstand))
            return false;
    return true;
}

// The file of a name on saving and deleting; empty for a refused name.
QString schraffurspeicherpfad(const QString &name)
{
    if (!schraffurnameerlaubt(name))
        return QString();
    // A name that already holds "()" keeps its code, even a foreign one, and still goes to the
    // standard folder. The folder is joined by plain concatenation, so
    // global.schraffurstandardpfad has to end in a separator.
    const QString datei = name.contains(QLatin1String("()")) ? name + endung : name + kennzahlanhang() + endung;
    return global.schraffurstandardpfad + datei;
}

QString ganzzahlliste(std::span<const int32_t> werte)
{
    QString liste;
    ganzzahlenschreiben(liste, werte, static_cast<int>(werte.size()));
    return liste;
}

} // namespace

// The directions count from 0 in the table and from 1 in the pattern. The sixth family starts at
// 30 here but at 60 in schraffurruecksetzen, which also sets other pens, so a fresh pattern and a
// reset one do not compare equal.
TMBSchraffur::TMBSchraffur()
{
    const int32_t richtungen[schraffurfamilienanzahl] = {0, 45, 90, 135, 30, 30};
    for (int f = 1; f <= schraffurfamilienanzahl; ++f)
        muster[f].richtung = richtungen[f - 1];
}

TMBSchraffur schraffurerzeugen()
{
    return TMBSchraffur();
}

void schraffurruecksetzen(TMBSchraffur &muster, const QString &name)
{
    // Saved first because the assignment below replaces the whole object, inipfad included.
    const QString inipfad = muster.inipfad;
    muster = TMBSchraffur();
    muster.bezeichnung = name;
    muster.inipfad = inipfad;
    const int32_t richtungen[schraffurfamilienanzahl] = {0, 45, 90, 135, 30, 60};
    // One pen per family, given to all five of its lines; the other line fields keep the defaults
    // of the fresh object.
    const uint8_t stifte[schraffurfamilienanzahl] = {0, 1, 2, 3, 3, 3};
    for (int f = 1; f <= schraffurfamilienanzahl; ++f) {
        muster.muster[f].richtung = richtungen[f - 1];
        for (int l = 1; l <= schraffurlinienanzahl; ++l)
            muster.muster[f].linien[l].stiftdicke = stifte[f - 1];
    }
}

void schraffurbezeichnungsetzen(TMBSchraffur &muster, const QString &name)
{
    muster.bezeichnung = name;
}

void schraffurinipfadsetzen(TMBSchraffur &muster, const QString &pfad)
{
    muster.inipfad = pfad;
}

bool schraffurnameerlaubt(const QString &name)
{
    // Trimming serves the test alone: a name of blanks is refused, while blanks around a valid
    // name stay part of the file name.
    return !name.trimmed().isEmpty() && dateinamesicher(name);
}

QString schraffurladepfad(const QString &name)
{
    if (!schraffurnameerlaubt(name))
        return QString();
    // A folder not set yet holds nothing.
    const auto suchen = [](const QString &ordner, const QString &datei) {
        return ordner.isEmpty() ? QString() : dateiimordnersuchen(ordner, datei);
    };
    // Picks one of three searches. With the code 12345678, "Holz()12345678" and plain "Holz" both
    // lead to "Holz()12345678.ZSC" in the standard folder, while "Holz()87654321" is looked for in
    // the drawing folder. A name holding the own code is not foreign, whatever else it contains.
    const bool fremd = !eigenekennzahl(name) && name.contains(QLatin1String("()"));
    QString gefunden;
    if (eigenekennzahl(name))
        gefunden = suchen(global.schraffurstandardpfad, name + endung);
    else if (fremd)
        gefunden = suchen(global.schraffurzeichnungspfad, name + endung);
    else
        gefunden = suchen(global.schraffurstandardpfad, name + kennzahlanhang() + endung);
    // A foreign name gets no fallback, so its missing file is reported as not found instead of
    // being replaced by a shipped pattern of the same display name.
    if (gefunden.isEmpty() && !fremd)
        gefunden = dateiimordnersuchen(programmdatenordner() + QStringLiteral("/Schraffuren"),
                                       anzeigename(name) + endung);
    return gefunden;
}

bool schraffurladen(TMBSchraffur &muster, const QString &name)
{
    const QString pfad = schraffurladepfad(name);
    if (pfad.isEmpty())
        return false;
    const QFileInfo info(pfad);
    if (!info.isFile() || info.size() <= 0 || info.size() > schraffurdateihoechstgroesse)
        return false;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return false;
    // The limit is applied again because the file may have grown since its size was taken.
    const QByteArray inhalt = datei.read(schraffurdateihoechstgroesse);
    datei.close();
    return schraffurlesen(muster, inhalt, name);
}

bool schraffurlesen(TMBSchraffur &muster, const QByteArray &inhalt, const QString &name)
{
    if (inhalt.isEmpty())
        return false;
    // Lines end in CR LF; a lone LF is read the same.
    QStringList zeilen = QString::fromLatin1(inhalt).split(QLatin1Char('\n'));
    for (QString &z : zeilen)
        if (z.endsWith(QLatin1Char('\r')))
            z.chop(1);
    // A file ending in a line break has an empty last piece that is no line.
    if (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();

    muster.bezeichnung = name;
    int32_t masstab = 0;
    // A first line that is no number leaves masstab as it was, and reading goes on.
    if (!zeilen.isEmpty() && textzuganzzahlversuchen(zeilen[0].trimmed(), masstab))
        muster.masstab = niedrigesbyte(masstab);
    if (zeilen.size() < 2)
        return false;
    const QStringList richtungen = listenwerte(zeilen[1]);
    for (int f = 1; f <= schraffurfamilienanzahl; ++f)
        muster.muster[f].richtung = ganzzahl(richtungen, f - 1);
    // Each family line in turn; a file cut short stops loading at its end.
    const auto zeile = [&](int i, QStringList &werte) {
        if (i >= zeilen.size())
            return false;
        werte = listenwerte(zeilen[i]);
        return true;
    };
    for (int f = 1; f <= schraffurfamilienanzahl; ++f) {
        // Indexes 0 and 1 hold scale and directions, then each family takes four lines. Family 1
        // starts at 2 and family 6 at 22, so the last line read has index 25, the 26th of the
        // file.
        const int erste = 2 + 4 * (f - 1);
        Schraffurfamilie &familie = muster.muster[f];
        QStringList aktiv, abstaende, art, stifte;
        if (!zeile(erste, aktiv))
            return false;
        bytewertelesen(familie, &Schraffurlinie::aktiv, aktiv);
        if (!zeile(erste + 1, abstaende) || !abstaendelesen(familie, abstaende))
            return false;
        // Each line read keeps its values, also when the next one is missing.
        if (!zeile(erste + 2, art))
            return false;
        bytewertelesen(familie, &Schraffurlinie::art, art);
        if (!zeile(erste + 3, stifte))
            return false;
        bytewertelesen(familie, &Schraffurlinie::stiftdicke, stifte);
    }
    return true;
}

QString schraffurdateibeschaedigt(const QString &name)
{
    const QString pfad = schraffurladepfad(name);
    if (pfad.isEmpty())
        return QString();
    // Loaded into a scratch pattern, as a failed load can leave some of the fields overwritten.
    TMBSchraffur probe;
    return schraffurladen(probe, name) ? QString() : QFileInfo(pfad).fileName();
}

bool schraffurspeichern(TMBSchraffur &muster)
{
    // Cleans the caller's own pattern, so the changed name stays in muster even when saving fails.
    // The code that schraffurspeicherpfad adds goes into the path only, not into bezeichnung.
    if (!muster.bezeichnung.contains(QLatin1String("()")))
        schraffurbezeichnungbereinigen(muster.bezeichnung);
    const QString pfad = schraffurspeicherpfad(muster.bezeichnung);
    if (pfad.isEmpty())
        return false;
    QString text = QString::number(muster.masstab) + QStringLiteral("\r\n");
    int32_t richtungen[schraffurfamilienanzahl];
    for (int f = 1; f <= schraffurfamilienanzahl; ++f)
        richtungen[f - 1] = muster.muster[f].richtung;
    text += ganzzahlliste(richtungen) + QStringLiteral("\r\n");
    for (int f = 1; f <= schraffurfamilienanzahl; ++f) {
        // Arrays from 0 for lines from 1; the byte fields are widened to int32_t because
        // ganzzahlliste takes that type.
        int32_t aktiv[schraffurlinienanzahl], art[schraffurlinienanzahl], stift[schraffurlinienanzahl];
        double abstand[schraffurlinienanzahl];
        for (int l = 1; l <= schraffurlinienanzahl; ++l) {
            const Schraffurlinie &linie = muster.muster[f].linien[l];
            aktiv[l - 1] = linie.aktiv;
            abstand[l - 1] = linie.abstand;
            art[l - 1] = linie.art;
            stift[l - 1] = linie.stiftdicke;
        }
        QString abstaende;
        kommazahlenschreiben(abstaende, abstand, schraffurlinienanzahl);
        // The order active, spacing, style, pen is the one schraffurlesen takes by position, so a
        // change here needs the same change there.
        text += ganzzahlliste(aktiv) + QStringLiteral("\r\n") + abstaende + QStringLiteral("\r\n") +
                ganzzahlliste(art) + QStringLiteral("\r\n") + ganzzahlliste(stift) + QStringLiteral("\r\n");
    }
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    const QByteArray inhalt = text.toLatin1();
    // A short write, for example on a full disk, is cancelled so that the partial text does not
    // replace the existing file.
    if (datei.write(inhalt) != inhalt.size()) {
        datei.cancelWriting();
        return false;
    }
    return dateiabschliessen(datei);
}

void schraffurloeschen(const TMBSchraffur &, const QString &name)
{
    // Follows the path rule of saving: a name without "()" means the file with this installation's
    // code. The drawing folder and the shipped patterns are not touched.
    const QString pfad = schraffurspeicherpfad(name);
    if (pfad.isEmpty())
        return;
    const QString datei = dateiimordnersuchen(global.schraffurstandardpfad, QFileInfo(pfad).fileName());
    if (!datei.isEmpty())
        QFile::remove(datei);
}

bool schraffurimportieren(TMBSchraffur &muster, const QString &name)
{
    if (muster.inipfad.isEmpty() || name.isEmpty() || !QFileInfo::exists(muster.inipfad))
        return false;
    try {
        const IniDatei ini(muster.inipfad);
        const QStringList namen = ini.schluessel(QStringLiteral("Schraffur-Namen"));
        // The fallback section, used unless the table lists the name. The comparison ignores case,
        // and on a match the caller's spelling is used for the section and for bezeichnung.
        QString gewaehlt = QStringLiteral("Windows-Standard 1");
        for (const QString &n : namen)
            if (n.compare(name, Qt::CaseInsensitive) == 0)
                gewaehlt = name;
        muster.bezeichnung = gewaehlt;
        muster.masstab = niedrigesbyte(ini.ganzzahllesen(gewaehlt, QStringLiteral("Masstab"), 0));
        const QStringList richtungen =
            listenwerte(ini.textlesen(gewaehlt, QStringLiteral("Richtung"), QStringLiteral("0;45;90;135;30;60")));
        for (int f = 1; f <= schraffurfamilienanzahl; ++f)
            muster.muster[f].richtung = ganzzahl(richtungen, f - 1);
        for (int f = 1; f <= schraffurfamilienanzahl; ++f) {
            const QString nr = QString::number(f);
            Schraffurfamilie &familie = muster.muster[f];
            // Builds the key from a word and the family number, such as "Abstand3", and splits its
            // value. The fallback text applies per key, so a section may lack some of them.
            const auto liste = [&](const char *wort, const char *vorgabe) {
                return listenwerte(ini.textlesen(gewaehlt, QLatin1String(wort) + nr, QLatin1String(vorgabe)));
            };
            // Spacings come first as the only values that can be refused. A failure here leaves
            // the name, the scale, the directions and the earlier families already changed.
            if (!abstaendelesen(familie, liste("Abstand", "1,50;5,00;5,00;5,00;5,00;")))
                return false;
            familienwertelesen(familie, liste("Aktiv", "0;0;0;0;0"), liste("Art", "0;0;0;0;0;"),
                               liste("Stiftdicke", "1;0;0;0;0;"));
        }
        return true;
    } catch (...) {
        // An exception from the table counts as a failed import; muster may be partly filled by
        // then.
        return false;
    }
}

namespace {

bool zscdatei(const QString &datei)
{
    return datei.size() > endung.size() && datei.endsWith(endung, Qt::CaseInsensitive);
}

// The .ZSC files of a folder, extension in any case, by name.
QStringList zscdateien(const QDir &ordner)
{
    QStringList dateien;
    for (const QString &datei : ordner.entryList(QDir::Files, QDir::Name))
        if (zscdatei(datei))
            dateien << datei;
    return dateien;
}

QString umbenennungstext(const QString &alt, const QString &neu)
{
    return alt + QStringLiteral(" -> ") + neu;
}

// Renames within the folder unless a file of the new name exists; false
// (and the reason noted) when the file keeps its name.
bool umbenennen(QDir &ordner, const QString &alt, const QString &neu, Schraffuraufraeumung &bericht)
{
    // A name that differs only in case is the same file on a folder that ignores case.
    const bool nurgrossklein = alt.compare(neu, Qt::CaseInsensitive) == 0;
    if (!nurgrossklein && QFileInfo::exists(ordner.filePath(neu))) {
        bericht.belegt << umbenennungstext(alt, neu);
        return false;
    }
    if (!ordner.rename(alt, neu)) {
        bericht.umbenennung << umbenennungstext(alt, neu);
        return false;
    }
    return true;
}

// The file name a pattern file gets: the cleaned name with ".ZSC", and in
// the standard folder this installation's code where it has none.
QString aufgeraeumtername(const QString &datei, bool standardordner)
{
    // Rewrites the extension in capitals, so "Holz.zsc" differs from its tidy name and is renamed
    // even when cleaning changes nothing else.
    QString name = datei.chopped(endung.size()) + endung;
    schraffurbezeichnungbereinigen(name);
    // Adds the code to a name without any: "Holz.ZSC" becomes "Holz()12345678.ZSC". A foreign code
    // is kept, and with no code set nothing is added.
    if (standardordner && !global.schraffurkennzahl.isEmpty() && !name.contains(global.schraffurkennzahl) &&
        !name.contains(QLatin1String("()")))
        name = name.chopped(endung.size()) + kennzahlanhang() + endung;
    return name;
}

void ordneraufraeumen(const QString &ordnerpfad, bool standardordner, Schraffuraufraeumung &bericht)
{
    if (ordnerpfad.isEmpty())
        return;
    QDir ordner(ordnerpfad);
    // The list is complete before the first rename, so a renamed file is not visited a second time
    // under its new name.
    for (const QString &datei : zscdateien(ordner)) {
        QString name = aufgeraeumtername(datei, standardordner);
        // After a failed rename the old name is restored, because the size test below must look at
        // the file that is really there.
        if (name != datei && !umbenennen(ordner, datei, name, bericht))
            name = datei;
        // Too small for the 26 lines of a pattern: kept, but it is no pattern.
        if (standardordner) {
            const QFileInfo info(ordner.filePath(name));
            if (!info.isFile() || info.size() < 10)
                bericht.zuklein << name;
        }
    }
}

} // namespace

QStringList mitgelieferteschraffureneinrichten()
{
    QStringList fehlgeschlagen;
    // The code becomes part of file names, so it has to be valid before anything is copied. This
    // early return looks the same to the caller as full success.
    if (global.schraffurstandardpfad.isEmpty() || !schraffurkennzahlgueltig(global.schraffurkennzahl))
        return fehlgeschlagen;
    const QDir mitgeliefert(programmdatenordner() + QStringLiteral("/Schraffuren"));
    const QDir standard(global.schraffurstandardpfad);
    for (const QString &datei : zscdateien(mitgeliefert)) {
        const QString name = datei.chopped(endung.size());
        const QString ziel = name + kennzahlanhang() + endung;
        // Only the exact target name counts as present. A file of the same display name under
        // another code does not stop the copy.
        if (!dateiimordnersuchen(standard.path(), ziel).isEmpty())
            continue;
        QByteArray inhalt;
        QFile quelle(mitgeliefert.filePath(datei));
        bool geschrieben = quelle.open(QIODevice::ReadOnly);
        if (geschrieben) {
            inhalt = quelle.read(schraffurdateihoechstgroesse);
            QDir().mkpath(standard.path());
            QSaveFile kopie(standard.filePath(ziel));
            // The chain reaches dateiabschliessen only after a complete write. A QSaveFile
            // destroyed without a commit discards its temporary file, so a failed copy leaves no
            // partial pattern.
            geschrieben = kopie.open(QIODevice::WriteOnly) && kopie.write(inhalt) == inhalt.size() && dateiabschliessen(kopie);
        }
        if (!geschrieben)
            fehlgeschlagen << name;
    }
    return fehlgeschlagen;
}

Schraffuraufraeumung schraffurbibliothekaufraeumen()
{
    Schraffuraufraeumung bericht;
    // With false, files of the drawing folder get no code added and skip the size test, so zuklein
    // lists files of the standard folder only. Both runs add to the same report.
    ordneraufraeumen(global.schraffurzeichnungspfad, false, bericht);
    ordneraufraeumen(global.schraffurstandardpfad, true, bericht);
    return bericht;
}

bool schraffurkennzahlgueltig(const QString &kennzahl)
{
    if (kennzahl.size() != 8)
        return false;
    // Compares with the range 0 to 9, since QChar::isDigit would also accept digits of other
    // scripts.
    for (const QChar c : kennzahl)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

QStringList schraffurdateienumbenennen(const QString &kennzahl)
{
    QStringList uebrig;
    if (global.schraffurstandardpfad.isEmpty() || !schraffurkennzahlgueltig(kennzahl))
        return uebrig;
    QDir ordner(global.schraffurstandardpfad);
    Schraffuraufraeumung bericht;
    for (const QString &datei : zscdateien(ordner)) {
        // The last "()" counts, so an earlier one stays in the name. With the new code 87654321,
        // "Holz()12345678.ZSC" becomes "Holz()87654321.ZSC"; files without "()" are passed over.
        const qsizetype klammer = datei.lastIndexOf(QLatin1String("()"));
        if (klammer < 0)
            continue;
        const QString neu = datei.left(klammer) + QStringLiteral("()") + kennzahl + endung;
        if (neu != datei)
            umbenennen(ordner, datei, neu, bericht);
    }
    // Blocked targets come first, then failed renames; the caller cannot tell the two apart.
    return bericht.belegt + bericht.umbenennung;
}

TMBSchraffur *schraffurobjektholen()
{
    if (!schraffurmuster.geteilteschraffur)
        return nullptr;
    schraffurmuster.schraffurausgeliehen = 1;
    // Points into the optional, so the pointer is valid only while geteilteschraffur keeps its
    // value; a reset or an emplace ends it.
    return &*schraffurmuster.geteilteschraffur;
}
