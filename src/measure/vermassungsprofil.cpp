/*
 * Turns a dimension profile into a text file and back, and finds the files that hold such
 * profiles. Writing and reading both walk the list that zeilenvon builds, whose entries point into
 * a working copy of the profile, so a position in that list corresponds to a line of the file.
 * Reading checks the size, the line count and then each value, and hands the copy over only after
 * the last line has passed. The name functions check a typed name and turn it into a path.
 */
#include "measure/vermassungsprofil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/codepage.h"
#include "platform/ordner.h"
#include "platform/zahlen.h"
#include "platform/dateiersetzen.h"

// The line count takes part too: a profile read from a 43-line file differs from a 57-line one
// even when all values agree. Numbers are compared exactly, with no tolerance.
bool operator==(const Tmassprofil &a, const Tmassprofil &b)
{
    return a.knopf == b.knopf && a.box == b.box && a.edit1 == b.edit1 && a.fspinedit2 == b.fspinedit2 &&
           a.edit2 == b.edit2 && a.edit3 == b.edit3 && a.edit4 == b.edit4 && a.edit5 == b.edit5 &&
           a.mastexthoehe == b.mastexthoehe && a.toleranztexthoehe == b.toleranztexthoehe && a.edit7 == b.edit7 &&
           a.edit8 == b.edit8 && a.shape1 == b.shape1 && a.shape2 == b.shape2 && a.combobox1 == b.combobox1 &&
           a.schrift == b.schrift && a.combobox4 == b.combobox4 && a.combobox7 == b.combobox7 &&
           a.edit9 == b.edit9 && a.edit10 == b.edit10 && a.radiogroup2 == b.radiogroup2 &&
           a.fspinedit4 == b.fspinedit4 && a.fspinedit3 == b.fspinedit3 && a.combobox6 == b.combobox6 &&
           a.zeilen == b.zeilen;
}

namespace {

const QString endung = QStringLiteral(".zeb");

// One line of the file: how it is written and read. Every line of a profile
// is described once here, so writer and reader cannot drift apart.
enum class Art { Wahr, Zahl, Ganz, Text };
// Each entry sets the one pointer that fits its art; Ganz has two forms, ganz for a signed index
// and farbe for an unsigned colour. The pointers lead into the profile given to zeilenvon and are
// valid only while it lives.
struct Zeile
{
    Art art;
    bool *wahr = nullptr;
    float *zahl = nullptr;
    int32_t *ganz = nullptr;
    uint32_t *farbe = nullptr;
    QString *text = nullptr;
    int32_t minimum = INT32_MIN, maximum = INT32_MAX; // range of whole numbers
};

std::vector<Zeile> zeilenvon(Tmassprofil &p)
{
    std::vector<Zeile> z;
    auto wahr = [&](bool &b) { z.push_back({Art::Wahr, &b}); };
    auto zahl = [&](float &f) { z.push_back({Art::Zahl, nullptr, &f}); };
    auto text = [&](QString &t) { z.push_back({Art::Text, nullptr, nullptr, nullptr, nullptr, &t}); };
    auto farbe = [&](uint32_t &f) { z.push_back({Art::Ganz, nullptr, nullptr, nullptr, &f}); };
    // The lower limit of -1 admits a combo or radio group with nothing chosen.
    auto index = [&](int32_t &i, int32_t maximum) {
        z.push_back({Art::Ganz, nullptr, nullptr, &i, nullptr, nullptr, -1, maximum});
    };
    const int32_t stift = massprofilstiftanzahl - 1;
    for (int k = 1; k <= 13; ++k) // lines 1-13
        wahr(p.knopf[k]);
    for (int k = 1; k <= 12; ++k) // lines 14-25
        wahr(p.box[k]);
    for (float *f : {&p.edit1, &p.fspinedit2, &p.edit2, &p.edit3, &p.edit4, &p.edit5, &p.mastexthoehe,
                     &p.toleranztexthoehe}) // lines 26-33
        zahl(*f);
    text(p.edit7); // 34
    text(p.edit8);
    farbe(p.shape1);
    farbe(p.shape2);
    index(p.combobox1, stift);
    text(p.schrift); // 39
    index(p.combobox4, stift);
    index(p.combobox7, stift);
    wahr(p.box[13]);
    wahr(p.box[14]); // 43
    wahr(p.box[16]);
    wahr(p.box[17]);
    text(p.edit9);
    text(p.edit10); // 47
    wahr(p.box[18]);
    index(p.radiogroup2, 1); // 49
    wahr(p.box[19]);         // 50
    zahl(p.fspinedit4);
    zahl(p.fspinedit3);
    for (int k = 20; k <= 23; ++k) // 53-56
        wahr(p.box[k]);
    index(p.combobox6, 1000); // 57
    return z;
}

// Line counts of the versions that a reader accepts: a current file and the
// older ones that end after a group.
bool zeilenzahlbekannt(int n)
{
    // A count above 57 may be added only once zeilenvon describes that many lines, since the
    // reader indexes the description by line without a further test.
    return n == 43 || n == 47 || n == 49 || n == 50 || n == 56 || n == 57;
}

QString beschaedigt(const QString &pfad, int zeile)
{
    return QStringLiteral("Das Bemaßungsprofil \"%1\" ist beschädigt oder stammt aus einer anderen "
                          "Programmversion (Zeile %2). Die Einstellungen bleiben unverändert.")
        .arg(QFileInfo(pfad).completeBaseName())
        .arg(zeile);
}

} // namespace

QString massprofilordner()
{
    return datenordner();
}

QStringList massprofilnamen()
{
    QStringList namen;
    const QFileInfoList dateien = QDir(massprofilordner()).entryInfoList(QDir::Files | QDir::Readable);
    // The length test keeps a bare ".zeb" from yielding an empty name; "Wand.ZEB" is listed as
    // "Wand".
    for (const QFileInfo &datei : dateien)
        if (datei.fileName().endsWith(endung, Qt::CaseInsensitive) && datei.fileName().size() > endung.size())
            namen << datei.fileName().chopped(endung.size());
    std::sort(namen.begin(), namen.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return namen;
}

QString massprofilnamepruefen(const QString &name)
{
    const QString t = name.trimmed();
    if (t.isEmpty())
        return QStringLiteral("Bitte geben Sie einen Profilnamen ein.");
    bool steuerzeichen = false;
    for (QChar c : t)
        steuerzeichen = steuerzeichen || c.unicode() < 32;
    if (t.contains(QLatin1Char('/')) || t.contains(QLatin1Char('\\')) || t.contains(QLatin1Char(':')) ||
        t.startsWith(QLatin1Char('.')) || steuerzeichen)
        return QStringLiteral("Der Profilname \"%1\" ist ungültig: Er darf weder Pfadangaben (\"/\", \"\\\", "
                              "\":\") noch Steuerzeichen enthalten und nicht mit einem Punkt beginnen.")
            .arg(name);
    return {};
}

QString massprofilpfad(const QString &name)
{
    if (!massprofilnamepruefen(name).isEmpty())
        return {};
    const QString datei = name.trimmed() + endung;
    // An existing "Wand.ZEB" is preferred when "wand" is saved, so no second file arises that
    // differs only in case.
    const QString gefunden = dateiimordnersuchen(massprofilordner(), datei);
    return gefunden.isEmpty() ? massprofilordner() + QLatin1Char('/') + datei : gefunden;
}

QString massprofilsuchen(const QString &name, const QStringList &ordner)
{
    QString datei = name.trimmed();
    if (datei.isEmpty())
        return {};
    // The extension may stand anywhere in the name: "wand" becomes "wand.ZEB", while "wand.zeb" is
    // searched as it is.
    if (!datei.toUpper().contains(QLatin1String(".ZEB")))
        datei += QStringLiteral(".ZEB");
    for (const QString &o : ordner) {
        if (o.isEmpty())
            continue;
        const QString gefunden = dateiimordnersuchen(o, datei);
        // A directory that bears the name does not count, and the search goes on. The first hit
        // wins, so the order of the list sets the priority.
        if (!gefunden.isEmpty() && QFileInfo(gefunden).isFile())
            return gefunden;
    }
    return {};
}

QString massprofilschreiben(const QString &pfad, const Tmassprofil &profil)
{
    // zeilenvon needs a changeable profile for its pointers, hence the copy. All 57 lines are
    // written whatever profil.zeilen says, so a profile read from an older file is saved in the
    // current length.
    Tmassprofil p = profil;
    QByteArray inhalt;
    for (const Zeile &z : zeilenvon(p)) {
        QString t;
        switch (z.art) {
        case Art::Wahr: t = *z.wahr ? QStringLiteral("-1") : QStringLiteral("0"); break;
        case Art::Zahl: t = zahlzutext(double(*z.zahl)); break;
        case Art::Ganz: t = z.ganz ? QString::number(*z.ganz) : QString::number(*z.farbe); break;
        case Art::Text: t = *z.text; break;
        }
        inhalt += textzucp1252(t) + "\r\n";
    }
    QSaveFile datei(pfad);
    // The order matters: if opening or writing fails, dateiabschliessen is not reached, and
    // QSaveFile drops its temporary file without touching the old profile.
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size() || !dateiabschliessen(datei))
        return QStringLiteral("Das Bemaßungsprofil \"%1\" konnte nicht gespeichert werden (%2). Eine "
                              "vorhandene Datei dieses Namens bleibt unverändert.")
            .arg(QFileInfo(pfad).completeBaseName(), datei.errorString());
    return {};
}

QString massprofillesen(const QString &pfad, Tmassprofil &profil)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return QStringLiteral("Das Bemaßungsprofil \"%1\" konnte nicht gelesen werden.")
            .arg(QFileInfo(pfad).completeBaseName());
    // A profile is a few hundred bytes; anything far larger is no profile.
    const QByteArray inhalt = datei.read(64 * 1024);
    if (!datei.atEnd())
        return beschaedigt(pfad, 0);
    QStringList zeilen = cp1252zutext(inhalt).split(QLatin1Char('\n'));
    for (QString &z : zeilen)
        if (z.endsWith(QLatin1Char('\r')))
            z.chop(1);
    // The line break after the last line leaves one empty element.
    if (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();
    // The message names the first missing line, such as 46 for a file of 45 lines, or 58, the
    // first surplus one, for a file of 60.
    if (!zeilenzahlbekannt(int(zeilen.size())))
        return beschaedigt(pfad, std::min<int>(int(zeilen.size()) + 1, 58));

    // Starting from the caller's profile rather than from defaults lets the values that an older
    // file lacks stay as they are.
    Tmassprofil neu = profil;
    const std::vector<Zeile> beschreibung = zeilenvon(neu);
    for (int i = 0; i < zeilen.size(); ++i) {
        const Zeile &z = beschreibung[size_t(i)];
        const QString &t = zeilen[i];
        double wert = 0;
        switch (z.art) {
        // The negated comparison also refuses NaN, which must not reach the conversion to int64_t.
        // "-1" gives true, "0" false, and "0.5" is refused because it differs from its whole part.
        case Art::Wahr:
            // A whole number; the range is tested before it is converted.
            if (!zahllesen(t, wert) || !(std::abs(wert) < 0x1p63) || wert != double(int64_t(wert)))
                return beschaedigt(pfad, i + 1);
            *z.wahr = wert != 0;
            break;
        case Art::Zahl:
            // NaN would pass the comparison with 1e7, so isfinite has to refuse it.
            if (!zahllesen(t, wert) || !std::isfinite(wert) || std::abs(wert) > 1e7)
                return beschaedigt(pfad, i + 1);
            *z.zahl = float(wert);
            break;
        case Art::Ganz: {
            bool ok = false;
            const qlonglong g = t.trimmed().toLongLong(&ok);
            if (!ok)
                return beschaedigt(pfad, i + 1);
            if (z.ganz) {
                if (g < z.minimum || g > z.maximum)
                    return beschaedigt(pfad, i + 1);
                *z.ganz = int32_t(g);
            } else {
                // Colours may stand in the file as signed or unsigned 32-bit numbers: -1 and
                // 4294967295 give the same value.
                if (g < INT32_MIN || g > qlonglong(UINT32_MAX))
                    return beschaedigt(pfad, i + 1);
                *z.farbe = uint32_t(g);
            }
            break;
        }
        case Art::Text: *z.text = t; break;
        }
    }
    neu.zeilen = int(zeilen.size());
    profil = neu;
    return {};
}
