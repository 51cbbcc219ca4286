// Text files: one file read and one written at a time, line by line, in
// Windows-1252 with CR LF line ends. A written file takes the place of the
// old one when it is closed (by FILECLOSE or at the end of the run); until
// then the old file stays whole.
#include <QFileInfo>
#include <QSaveFile>
#include <memory>

#include "files/pfadeinstellungen.h"
#include "macro/makrobefehle.h"
#include "macro/makrolauf.h"
#include "macro/makrostapel.h"
#include "macro/makrowerte.h"
#include "platform/codepage.h"
#include "platform/dateiersetzen.h"
#include "platform/dateiwahl.h"
#include "platform/meldung.h"
#include "platform/ordner.h"
#include "platform/zustandsanmeldung.h"

namespace {

struct TMakrotextdateien
{
    std::unique_ptr<QFile> lesedatei;
    std::unique_ptr<QSaveFile> schreibdatei;

    // Drops both files without finishing them: the written text is discarded and the old file
    // stays. To keep the text, the file must go through schreibdateischliessen instead.
    void zuruecksetzen()
    {
        lesedatei.reset();
        if (schreibdatei)
            schreibdatei->cancelWriting();
        schreibdatei.reset();
    }
};
TMakrotextdateien textdateien;
// Declared after the object it refers to, so it is built after it and destroyed before it.
const Zustandsanmeldung textdateienanmeldung(textdateien);

// A file name as FILEOPEN takes it: "\" read as "/"; a name without a
// folder, or with the folder "..\", lies in the macro folder (the user's
// data folder while no macro folder is set).
QString dateinameergaenzen(const QString &datei)
{
    QString name = datei;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const qsizetype schnitt = name.lastIndexOf(QLatin1Char('/'));
    // "a.txt" has no folder and "..\a.txt" has the folder "../": both get the base in front.
    // "C:\x\a.txt" only becomes "C:/x/a.txt", and "sub\a.txt" stays relative, since its folder is
    // neither of the two.
    const QString ordner = schnitt < 0 ? QString() : name.left(schnitt + 1);
    if (ordner.isEmpty() || ordner == QLatin1String("../")) {
        // The macro path is joined without a separator and so has to end in one; the data folder
        // gets its slash here.
        const QString basis =
            makroverzeichnis.makropfad.isEmpty() ? datenordner() + QLatin1Char('/') : makroverzeichnis.makropfad;
        return basis + name;
    }
    return name;
}

void fehlerbox(const QString &text)
{
    meldungzeigen(text, Meldungsart::Fehler, KnopfOk);
}

bool lesendoeffnen(const QString &name)
{
    auto datei = std::make_unique<QFile>(name);
    if (!datei->open(QIODevice::ReadOnly))
        return false;
    // Stored only once it is open, so a non-null pointer means a file that can be read.
    textdateien.lesedatei = std::move(datei);
    return true;
}

bool schreibendoeffnen(const QString &name)
{
    // QSaveFile collects the text in a temporary file and puts it in place of the target on
    // commit, which is why the old file survives until the close.
    auto datei = std::make_unique<QSaveFile>(name);
    if (!datei->open(QIODevice::WriteOnly))
        return false;
    textdateien.schreibdatei = std::move(datei);
    return true;
}

void FILEOPEN(Befehlsrahmen &r)
{
    if (!operandenpruefen(3, r.wort))
        return;
    // From the top: mode, title, file name. Mode 0 reads, any other number writes.
    const int32_t modus = makroganzzahl(operand());
    const QString titel = operand(1);
    const QString datei = operand(2);
    operandenentfernen(3);
    const bool lesen = modus == 0;
    // An empty title or a single space means no dialog.
    if (titel.isEmpty() || titel == QLatin1String(" ")) {
        const QString name = dateinameergaenzen(datei);
        // Set before the checks, so the name is there even when opening fails.
        makrolauf.textdateiname = name;
        if (lesen) {
            // A file that is already open is a macro error and puts nothing on the stack, while a
            // file that cannot be opened answers with the text "Error".
            if (textdateien.lesedatei) {
                psfehler(28, r.wort);
                return;
            }
            if (!QFileInfo(name).isFile()) {
                ablegen(QStringLiteral("Error"), r.wort);
                fehlerbox(QStringLiteral("Datei ") + name + QStringLiteral(" nicht gefunden"));
                return;
            }
            ablegen(lesendoeffnen(name) ? name : QStringLiteral("Error"), r.wort);
        } else {
            if (textdateien.schreibdatei) {
                psfehler(27, r.wort);
                return;
            }
            ablegen(schreibendoeffnen(name) ? name : QStringLiteral("Error"), r.wort);
        }
        return;
    }
    // With a title: the file dialog.
    const QString endung = QFileInfo(datei).suffix().isEmpty() ? QString()
                                                                 : QLatin1Char('.') + QFileInfo(datei).suffix();
    Dateiwahl wahl;
    wahl.titel = titel;
    wahl.dateiname = datei;
    wahl.speichern = !lesen;
    // The default name sets the filter: "a.txt" gives ".txt-Dateien|*.txt", while "*.*" has the
    // suffix "*" and so shows all files, as does a name without a suffix.
    wahl.filter = endung == QLatin1String(".*") || endung.isEmpty()
                      ? QStringLiteral("Alle Dateien|*.*")
                      : endung + QStringLiteral("-Dateien|*") + endung;
    const Dateiwahlergebnis ergebnis = dateiwaehlen(nullptr, wahl);
    if (!ergebnis.gewaehlt)
        return;
    // The dialog's name is taken as it comes, without dateinameergaenzen.
    const QString name = ergebnis.dateiname;
    makrolauf.textdateiname = name;
    bool geoeffnet = false;
    if (lesen) {
        if (!QFileInfo(name).isFile())
            return;
        if (textdateien.lesedatei) {
            psfehler(28, r.wort);
            return;
        }
        geoeffnet = lesendoeffnen(name);
    } else {
        if (textdateien.schreibdatei) {
            psfehler(27, r.wort);
            return;
        }
        geoeffnet = schreibendoeffnen(name);
    }
    if (geoeffnet) {
        ablegen(name, r.wort);
    } else {
        ablegen(QStringLiteral("Error"), r.wort);
        fehlerbox(QStringLiteral("Datei: ") + name + QStringLiteral(" konnte nicht geöffnet werden"));
    }
}

void FILEREAD(Befehlsrahmen &r)
{
    QFile *datei = textdateien.lesedatei.get();
    if (!datei) {
        psfehler(29, r.wort);
        return;
    }
    if (datei->atEnd()) {
        // The end of the file is reported as the text "EOF" on the stack, not as an error.
        ablegen(QStringLiteral("EOF"), r.wort);
        return;
    }
    // readLine stops at LF only, so a CR inside the result still has to be looked for.
    QByteArray zeile = datei->readLine();
    if (zeile.isEmpty() && datei->error() != QFileDevice::NoError) {
        ablegen(QStringLiteral("EOF"), r.wort);
        return;
    }
    // A line ends at CR LF, LF or CR.
    qsizetype ende = zeile.indexOf('\r');
    if (ende >= 0) {
        // Bytes after a lone CR belong to the next line, so the file goes back to them: for "a",
        // CR, "b", LF the position is 4 and 4 - 1 - 1 = 2 bytes are returned, which puts it at
        // "b".
        if (ende + 1 < zeile.size() && zeile[ende + 1] != '\n') {
            datei->seek(datei->pos() - (zeile.size() - ende - 1));
        } else if (ende + 1 == zeile.size() && !datei->atEnd()) {
            // A CR as the last byte read may be half of a CR LF. The next byte is only looked at,
            // and consumed only if it is the LF; otherwise the next line would lose its first
            // character.
            char naechstes = 0;
            if (datei->peek(&naechstes, 1) == 1 && naechstes == '\n')
                datei->read(1);
        }
        // Cuts off the CR and whatever followed it.
        zeile.truncate(ende);
    } else if (zeile.endsWith('\n')) {
        zeile.chop(1);
    }
    ablegen(cp1252zutext(zeile), r.wort);
}

void FILEWRITE(Befehlsrahmen &r)
{
    if (!operandenpruefen(1, r.wort))
        return;
    QSaveFile *datei = textdateien.schreibdatei.get();
    if (!datei) {
        psfehler(30, r.wort);
        return;
    }
    const QString text = operandnehmen();
    datei->write(textzucp1252(text) + "\r\n");
}

// Ends the written file: it replaces the old one only when all of it was
// written; otherwise the old file stays and the macro is told.
void schreibdateischliessen()
{
    // The message needs the file name, so the object is released only after this, whether the
    // commit worked or not.
    if (textdateien.schreibdatei && !dateiabschliessen(*textdateien.schreibdatei))
        fehlerbox(QStringLiteral("Datei: ") + textdateien.schreibdatei->fileName() +
                  QStringLiteral(" konnte nicht geschrieben werden"));
    textdateien.schreibdatei.reset();
}

void FILECLOSE(Befehlsrahmen &r)
{
    if (!operandenpruefen(1, r.wort))
        return;
    // The same mode as in FILEOPEN: 0 is the file being read, any other number the one being
    // written.
    const int32_t modus = makroganzzahl(operand());
    operandenentfernen(1);
    if (modus == 0) {
        if (!textdateien.lesedatei) {
            psfehler(29, r.wort);
            return;
        }
        textdateien.lesedatei.reset();
    } else {
        if (!textdateien.schreibdatei) {
            psfehler(30, r.wort);
            return;
        }
        schreibdateischliessen();
    }
}

const Befehlseintrag befehle[] = {
    {"FILEOPEN", &FILEOPEN},
    {"FILEREAD", &FILEREAD},
    {"FILEWRITE", &FILEWRITE},
    {"FILECLOSE", &FILECLOSE},
};

} // namespace

std::span<const Befehlseintrag> dateibefehle()
{
    return befehle;
}

// Closes what the macro left open. A written file is committed here, in contrast to zuruecksetzen,
// which discards it.
void textdateienschliessen()
{
    textdateien.lesedatei.reset();
    schreibdateischliessen();
}
