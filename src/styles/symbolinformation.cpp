/*
 * Reads and writes the INI files of symbols and input masks in the folder global.symbolinfopfad.
 * symbolinfodateipfad and maskendateipfad turn names into paths and give an empty one for a name
 * they refuse, which their callers must test. Symbolinfoformular keeps the dialog's state above
 * these functions: anzeigen fills it, the handlers change it in memory, and uebernehmen writes the
 * symbol's file. Mask editing is a separate stretch that maskeanpassen begins and maskespeichern
 * ends.
 */
#include "styles/symbolinformation.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "kernel/speicher/global.h"
#include "platform/inidatei.h"
#include "platform/ordner.h"

namespace {

const QString maskensektion = QStringLiteral("Eingabemaske");
const QString maskenvorsilbe = QStringLiteral("MASK_");
const QString iniendung = QStringLiteral(".ini");

QString beschriftungsschluessel(int n)
{
    return QStringLiteral("l%1").arg(n);
}
QString wertschluessel(int n)
{
    return QStringLiteral("e%1").arg(n);
}
// The older key of the values 1 to 5 ("N", "B", "M", "G", "P"); none beyond.
QString altschluessel(int n)
{
    static const char *const schluessel[] = {"N", "B", "M", "G", "P"};
    return n >= 1 && n <= 5 ? QString::fromLatin1(schluessel[n - 1]) : QString();
}

// The folder, made when it is missing; empty when it is not set or cannot be made.
QString ordnerbereitstellen()
{
    const QString &ordner = global.symbolinfopfad;
    // mkpath also succeeds when the folder already exists, so this can be called before every
    // write.
    if (ordner.isEmpty() || !QDir().mkpath(ordner))
        return QString();
    return ordner;
}

// An existing file of the name in the folder whatever its case, else the new path.
QString dateiimordner(const QString &ordner, const QString &name)
{
    // Without the search, a file system that tells case apart could get a second file beside one
    // written in other letters.
    const QString gefunden = dateiimordnersuchen(ordner, name);
    return gefunden.isEmpty() ? QDir(ordner).filePath(name) : gefunden;
}

} // namespace

Symbolinfotexte symbolinfostandardbeschriftungen()
{
    Symbolinfotexte texte;
    const char *const standard[] = {"Bezeichnung", "Beschreibung", "Material", "Gewicht", "Preis"};
    // Captions 6 to 10 stay empty, and wertsichtbar therefore hides those rows.
    for (int n = 1; n <= 5; ++n)
        texte[n] = QString::fromLatin1(standard[n - 1]);
    return texte;
}

QString symbolinfoname(const QString &symboldatei)
{
    QString pfad = symboldatei;
    pfad.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Without a separator lastIndexOf gives -1, so the cut starts at 0 and keeps the whole name.
    // "sym\bolt.zes" gives "bolt.zes"; a path ending in a separator gives an empty name.
    return pfad.mid(pfad.lastIndexOf(QLatin1Char('/')) + 1);
}

QString symbolinfodateipfad(const QString &symboldatei)
{
    const QString name = symbolinfoname(symboldatei);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || global.symbolinfopfad.isEmpty())
        return QString();
    // The symbol's own extension stays in the name, so "bolt.zes" and "bolt.det" have separate
    // files, "bolt.zes.ini" and "bolt.det.ini".
    return dateiimordner(global.symbolinfopfad, name + iniendung);
}

Symbolinfotexte symbolinfowertelesen(const QString &name, QString &maske)
{
    Symbolinfotexte werte;
    // Cleared first, so that the early returns do not hand back the caller's old text.
    maske.clear();
    // symbolinfodateipfad would drop the folder part and find the file of another name:
    // "a/bolt.zes" would lead to "bolt.zes.ini".
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return werte;
    const QString pfad = symbolinfodateipfad(name);
    if (pfad.isEmpty() || !QFileInfo(pfad).isFile())
        return werte;
    const IniDatei datei(pfad);
    for (int n = 1; n <= symbolinfofeldanzahl; ++n) {
        // The older key only supplies the default: "N" is used for value 1 when "e1" is missing.
        // Values 6 to 10 have no older key and default to empty.
        const QString alt = n <= 5 ? datei.textlesen(name, altschluessel(n), QString()) : QString();
        werte[n] = datei.textlesen(name, wertschluessel(n), alt);
    }
    maske = datei.textlesen(name, QStringLiteral("Mask"), QString());
    return werte;
}

bool maskennameerlaubt(const QString &name)
{
    // Beyond a safe file name, masks refuse what Windows forbids in names, so
    // the mask folder stays usable there too.
    if (name.trimmed().isEmpty() || name == QLatin1String(".") || !dateinamesicher(name))
        return false;
    return !std::any_of(name.begin(), name.end(), [](QChar c) { return QStringView(u"*?\"<>|").contains(c); });
}

QString maskendateipfad(const QString &name)
{
    // Checking here keeps refused names out of every path, for reading as well as for writing.
    if (!maskennameerlaubt(name) || global.symbolinfopfad.isEmpty())
        return QString();
    return dateiimordner(global.symbolinfopfad, maskenvorsilbe + name + iniendung);
}

QStringList maskennamen()
{
    QStringList namen;
    if (global.symbolinfopfad.isEmpty())
        return namen;
    // QDir matches the pattern without regard to case, so "mask_holz.INI" is listed too.
    const QStringList dateien =
        QDir(global.symbolinfopfad).entryList({maskenvorsilbe + QLatin1Char('*') + iniendung}, QDir::Files,
                                              QDir::Name | QDir::IgnoreCase);
    // Prefix and extension take 5 + 4 = 9 characters in any case: from the 13 of "MASK_Holz.ini",
    // the 4 from position 5 remain, "Holz".
    const qsizetype rand = maskenvorsilbe.size() + iniendung.size();
    for (const QString &datei : dateien) {
        // "MASK_.ini" names no mask.
        if (datei.size() <= rand)
            continue;
        namen.append(datei.mid(maskenvorsilbe.size(), datei.size() - rand));
    }
    // The folder's order includes the extension and can differ from that of the bare names:
    // "MASK_a-b.ini" comes before "MASK_a.ini" because "-" sorts before ".", but "a" belongs
    // before "a-b". maskespeichern relies on this order when it inserts a name.
    std::stable_sort(namen.begin(), namen.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return namen;
}

Symbolinfotexte maskelesen(const QString &name)
{
    Symbolinfotexte beschriftungen;
    const QString pfad = maskendateipfad(name);
    if (pfad.isEmpty() || !QFileInfo(pfad).isFile())
        return beschriftungen;
    const IniDatei datei(pfad);
    for (int n = 1; n <= symbolinfofeldanzahl; ++n)
        beschriftungen[n] = datei.textlesen(maskensektion, beschriftungsschluessel(n), QString());
    return beschriftungen;
}

bool maskeschreiben(const QString &name, const Symbolinfotexte &beschriftungen, QString &fehler)
{
    if (!maskennameerlaubt(name)) {
        fehler = QStringLiteral("Der Name \"%1\" ist als Name einer Eingabemaske nicht zulässig: "
                                "er darf weder leer sein noch die Zeichen / \\ : * ? \" < > | enthalten.")
                     .arg(name);
        return false;
    }
    // The folder is made before the path is formed. A missing folder, an empty path and a failed
    // save all end in the same message below.
    const QString pfad = ordnerbereitstellen().isEmpty() ? QString() : maskendateipfad(name);
    bool ok = !pfad.isEmpty();
    if (ok) {
        IniDatei datei(pfad);
        for (int n = 1; n <= symbolinfofeldanzahl; ++n)
            datei.textschreiben(maskensektion, beschriftungsschluessel(n), beschriftungen[n]);
        ok = datei.speichern();
    }
    if (!ok)
        fehler = QStringLiteral("Die Eingabemaske \"%1\" konnte nicht gespeichert werden.").arg(name);
    return ok;
}

// ---------------------------------------------------------------- the dialog's handlers

bool Symbolinfoformular::anzeigen(QString &fehler)
{
    // Reset before the folder is tested, so a failed showing leaves no mask list, selection or
    // editing mode from the time before.
    maskenbearbeitung = false;
    maskenname.clear();
    masken.clear();
    maske = -1;
    if (ordnerbereitstellen().isEmpty()) {
        fehler = QStringLiteral("Der Ordner der Symbolinformationen \"%1\" fehlt und kann nicht angelegt werden.")
                     .arg(global.symbolinfopfad);
        return false;
    }
    masken = maskennamen();

    const QString sektion = symbolinfoname(global.symbolinfodatei);
    const QString pfad = symbolinfodateipfad(global.symbolinfodatei);
    // No file of that name gives every key its default.
    const IniDatei datei(pfad.isEmpty() ? QString() : pfad);
    // Emptied as a whole because the loop fills only 1 to 5; entries 6 to 10 serve as empty
    // defaults for the values below.
    altwerte = Symbolinfotexte();
    for (int n = 1; n <= 5; ++n)
        altwerte[n] = datei.textlesen(sektion, altschluessel(n), QString());
    const Symbolinfotexte standard = symbolinfostandardbeschriftungen();
    for (int n = 1; n <= symbolinfofeldanzahl; ++n) {
        beschriftungen[n] = datei.textlesen(sektion, beschriftungsschluessel(n), standard[n]);
        werte[n] = datei.textlesen(sektion, wertschluessel(n), altwerte[n]);
        editoren[n].clear();
    }
    // Needs masken filled already. It only selects the entry and does not load the mask's
    // captions, which would replace those just read from the symbol's file. If the list holds no
    // such name, "Standard" included, nothing is selected.
    maskeauswaehlen(datei.textlesen(sektion, QStringLiteral("Mask"), QStringLiteral("Standard")));
    return true;
}

bool Symbolinfoformular::uebernehmen(QString &fehler)
{
    const QString sektion = symbolinfoname(global.symbolinfodatei);
    // The folder is provided again, as it may have gone since the dialog was shown.
    const QString pfad = ordnerbereitstellen().isEmpty() ? QString() : symbolinfodateipfad(global.symbolinfodatei);
    bool ok = !pfad.isEmpty();
    if (ok) {
        IniDatei datei(pfad);
        for (int n = 1; n <= symbolinfofeldanzahl; ++n)
            datei.textschreiben(sektion, beschriftungsschluessel(n), beschriftungen[n]);
        if (global.nurmaskeschreiben != 1)
            for (int n = 1; n <= symbolinfofeldanzahl; ++n)
                datei.textschreiben(sektion, wertschluessel(n), werte[n]);
        // With no mask selected the key is not written at all, rather than written empty.
        if (maske >= 0 && maske < masken.size())
            datei.textschreiben(sektion, QStringLiteral("Mask"), masken[maske]);
        ok = datei.speichern();
    }
    if (!ok)
        fehler = QStringLiteral("Die Symbolinformationen zu \"%1\" konnten nicht gespeichert werden.")
                     .arg(global.symbolinfodatei);
    return ok;
}

void Symbolinfoformular::maskeanpassen()
{
    // Editing works on a copy; the captions in force stay unchanged until maskespeichern takes the
    // copy over.
    editoren = beschriftungen;
    maskenbearbeitung = true;
    maskenname = maske >= 0 && maske < masken.size() ? masken[maske] : QString();
}

bool Symbolinfoformular::maskespeichern(QString &fehler)
{
    // A refused name is caught before mask editing ends, so the user can correct it.
    if (!maskennameerlaubt(maskenname))
        return maskeschreiben(maskenname, editoren, fehler);
    // Editing ends and the captions are taken over before the write, so after a failed write they
    // still apply in the dialog, while list and selection stay as they were.
    maskenbearbeitung = false;
    beschriftungen = editoren;
    if (!maskeschreiben(maskenname, beschriftungen, fehler))
        return false;
    const qsizetype vorhanden = masken.indexOf(maskenname);
    if (vorhanden >= 0) {
        maske = static_cast<int>(vorhanden);
        return true;
    }
    // Sorted like the list: the new name goes before the first greater one.
    const auto stelle = std::upper_bound(masken.begin(), masken.end(), maskenname, [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    // The position is worked out before the insertion, which may invalidate the iterator. With
    // "Beton" and "Stahl" in the list, "holz" goes to index 1. The search is right only while the
    // list is sorted by this same comparison.
    maske = static_cast<int>(stelle - masken.begin());
    masken.insert(maske, maskenname);
    return true;
}

void Symbolinfoformular::maskewaehlen(int index)
{
    // An index outside the list, such as -1 for no selection, becomes -1, and the captions then
    // stay as they are.
    maske = index >= 0 && index < masken.size() ? index : -1;
    if (maske >= 0)
        beschriftungen = maskelesen(masken[maske]);
}

void Symbolinfoformular::maskeauswaehlen(const QString &name)
{
    // indexOf gives -1 when the name is not found, which is also the mark for no selection.
    maske = static_cast<int>(masken.indexOf(name));
}

bool Symbolinfoformular::wertsichtbar(int zeile) const
{
    // During editing the row follows the caption being typed, so emptying an editor hides its
    // value field at once without deleting the value.
    return !(maskenbearbeitung ? editoren[zeile] : beschriftungen[zeile]).isEmpty();
}

bool Symbolinfoformular::webknopfsichtbar(int zeile) const
{
    // Only the beginning counts: "https" passes as well, but a value with a leading blank does
    // not.
    return werte[zeile].startsWith(QLatin1String("HTTP"), Qt::CaseInsensitive);
}
