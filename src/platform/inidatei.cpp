// INI files in place of the platform's profile functions: the whole file is
// held in memory line by line, so lines the reader does not understand
// (comments, broken lines, text before the first section) are written back as
// they were.
#include "platform/inidatei.h"

#include "platform/codepage.h"
#include "platform/zahlen.h"
#include "platform/dateiersetzen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <algorithm>
#include <vector>

namespace {

// One line of a section: a key entry, or a line kept only to be written back.
struct Zeile
{
    bool eintrag = false;
    QString name;    // key, trimmed (entries only)
    QString vorteil; // text before the first '=' as in the file; the whole line for kept lines
    QString wert;    // raw value (entries only)
};

struct Sektion
{
    QString name;
    QString kopfzeile;
    std::vector<Zeile> zeilen;
    QHash<QString, int> index; // folded key -> first line holding it

    void indexaufbauen()
    {
        index.clear();
        // The first occurrence of a key wins: walk backwards so the earliest line stays.
        for (int i = static_cast<int>(zeilen.size()) - 1; i >= 0; --i)
            if (zeilen[i].eintrag)
                index.insert(zeilen[i].name.toCaseFolded(), i);
    }

    const Zeile *finden(const QString &gefaltet) const
    {
        const auto it = index.constFind(gefaltet);
        return it == index.constEnd() ? nullptr : &zeilen[*it];
    }
};

QString falten(const QString &name)
{
    return name.trimmed().toCaseFolded();
}

bool leerzeile(const Zeile &z)
{
    return !z.eintrag && z.vorteil.trimmed().isEmpty();
}

// Names and values that would change the structure of the file when written.
bool schluesselzulaessig(const QString &schluessel)
{
    const QString s = schluessel.trimmed();
    return !s.isEmpty() && !s.contains(QLatin1Char('=')) && !s.contains(QLatin1Char('\r'))
        && !s.contains(QLatin1Char('\n')) && !s.startsWith(QLatin1Char(';'))
        && !s.startsWith(QLatin1Char('['));
}

bool sektionzulaessig(const QString &sektion)
{
    return !sektion.contains(QLatin1Char(']')) && !sektion.contains(QLatin1Char('\r'))
        && !sektion.contains(QLatin1Char('\n'));
}

} // namespace

struct IniDatei::Daten
{
    QString dateiname;
    // Set when the file exists but could not be read: a save would destroy it.
    bool lesefehler = false;
    std::vector<QString> vorspann;             // lines before the first section
    std::vector<std::unique_ptr<Sektion>> sektionen; // in file order, repeated names included
    QHash<QString, int> index;                 // folded name -> first section of that name

    void indexaufbauen()
    {
        index.clear();
        for (int i = static_cast<int>(sektionen.size()) - 1; i >= 0; --i)
            index.insert(sektionen[i]->name.toCaseFolded(), i);
    }

    Sektion *finden(const QString &sektion) const
    {
        const auto it = index.constFind(falten(sektion));
        return it == index.constEnd() ? nullptr : sektionen[*it].get();
    }

    const Zeile *eintrag(const QString &sektion, const QString &schluessel) const
    {
        const Sektion *s = finden(sektion);
        return s ? s->finden(falten(schluessel)) : nullptr;
    }

    void lesen(const QString &text)
    {
        Sektion *aktuell = nullptr;
        const QStringList zeilen = text.split(QLatin1Char('\n'));
        // A final line end does not start another line.
        const qsizetype anzahl = zeilen.size() - (text.endsWith(QLatin1Char('\n')) ? 1 : 0);
        for (qsizetype n = 0; n < anzahl; ++n) {
            QString zeile = zeilen[n];
            if (zeile.endsWith(QLatin1Char('\r')))
                zeile.chop(1);
            const QString getrimmt = zeile.trimmed();
            const qsizetype zu = getrimmt.indexOf(QLatin1Char(']'));
            if (getrimmt.startsWith(QLatin1Char('[')) && zu > 0) {
                auto s = std::make_unique<Sektion>();
                s->name = getrimmt.mid(1, zu - 1).trimmed();
                s->kopfzeile = zeile;
                aktuell = s.get();
                sektionen.push_back(std::move(s));
                continue;
            }
            if (!aktuell) {
                vorspann.push_back(zeile);
                continue;
            }
            Zeile z;
            const qsizetype gleich = zeile.indexOf(QLatin1Char('='));
            if (gleich >= 0 && !getrimmt.startsWith(QLatin1Char(';'))) {
                z.name = zeile.left(gleich).trimmed();
                if (!z.name.isEmpty()) {
                    z.eintrag = true;
                    z.vorteil = zeile.left(gleich);
                    z.wert = zeile.mid(gleich + 1);
                }
            }
            if (!z.eintrag) {
                z.name.clear();
                z.vorteil = zeile;
            }
            aktuell->zeilen.push_back(std::move(z));
        }
        for (auto &s : sektionen)
            s->indexaufbauen();
        indexaufbauen();
    }

    Sektion &sektionholen(const QString &name)
    {
        if (Sektion *s = finden(name))
            return *s;
        // A blank line between the previous section and the new one.
        if (!sektionen.empty()) {
            auto &vorige = sektionen.back()->zeilen;
            if (vorige.empty() || !leerzeile(vorige.back()))
                vorige.push_back(Zeile{});
        } else if (!vorspann.empty() && !vorspann.back().trimmed().isEmpty()) {
            vorspann.push_back(QString());
        }
        auto s = std::make_unique<Sektion>();
        s->name = name.trimmed();
        s->kopfzeile = QLatin1Char('[') + s->name + QLatin1Char(']');
        sektionen.push_back(std::move(s));
        index.insert(falten(name), static_cast<int>(sektionen.size()) - 1);
        return *sektionen.back();
    }
};

IniDatei::IniDatei(const QString &dateiname)
    : d(std::make_unique<Daten>())
{
    d->dateiname = dateiname;
    QFile datei(dateiname);
    if (!datei.exists())
        return;
    if (!datei.open(QIODevice::ReadOnly)) {
        d->lesefehler = true;
        return;
    }
    d->lesen(cp1252zutext(datei.readAll()));
}

IniDatei::~IniDatei() = default;

const QString &IniDatei::dateiname() const
{
    return d->dateiname;
}

QString IniDatei::textlesen(const QString &sektion, const QString &schluessel, const QString &vorgabe) const
{
    const Zeile *z = d->eintrag(sektion, schluessel);
    return z ? z->wert : vorgabe;
}

int32_t IniDatei::ganzzahllesen(const QString &sektion, const QString &schluessel, int32_t vorgabe) const
{
    const Zeile *z = d->eintrag(sektion, schluessel);
    int32_t wert = 0;
    if (z && textzuganzzahlversuchen(z->wert.trimmed(), wert))
        return wert;
    return vorgabe;
}

bool IniDatei::schalterlesen(const QString &sektion, const QString &schluessel, bool vorgabe) const
{
    const Zeile *z = d->eintrag(sektion, schluessel);
    int32_t wert = 0;
    if (z && textzuganzzahlversuchen(z->wert.trimmed(), wert))
        return wert != 0;
    return vorgabe;
}

double IniDatei::zahllesen(const QString &sektion, const QString &schluessel, double vorgabe) const
{
    const Zeile *z = d->eintrag(sektion, schluessel);
    double wert = 0.0;
    if (z && ::zahllesen(z->wert, wert))
        return wert;
    return vorgabe;
}

void IniDatei::textschreiben(const QString &sektion, const QString &schluessel, const QString &wert)
{
    // A line break in a value, a '=' in a key or a ']' in a section name would
    // make the written file read back differently (or inject lines): keys and
    // sections like that are refused, line breaks in values become blanks.
    if (!schluesselzulaessig(schluessel) || !sektionzulaessig(sektion))
        return;
    QString sauber = wert;
    sauber.replace(QLatin1Char('\r'), QLatin1Char(' '));
    sauber.replace(QLatin1Char('\n'), QLatin1Char(' '));

    Sektion &s = d->sektionholen(sektion);
    const QString gefaltet = falten(schluessel);
    const auto it = s.index.constFind(gefaltet);
    if (it != s.index.constEnd()) {
        s.zeilen[*it].wert = sauber;
        return;
    }
    // New keys go after the last non-blank line, so the blank line before the
    // next section stays where it is. Only kept lines move; no entry index shifts.
    size_t stelle = s.zeilen.size();
    while (stelle > 0 && leerzeile(s.zeilen[stelle - 1]))
        --stelle;
    Zeile z;
    z.eintrag = true;
    z.name = schluessel.trimmed();
    z.vorteil = z.name;
    z.wert = sauber;
    s.zeilen.insert(s.zeilen.begin() + static_cast<std::ptrdiff_t>(stelle), std::move(z));
    s.index.insert(gefaltet, static_cast<int>(stelle));
}

void IniDatei::ganzzahlschreiben(const QString &sektion, const QString &schluessel, int32_t wert)
{
    textschreiben(sektion, schluessel, QString::number(wert));
}

void IniDatei::schalterschreiben(const QString &sektion, const QString &schluessel, bool wert)
{
    textschreiben(sektion, schluessel, wert ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniDatei::zahlschreiben(const QString &sektion, const QString &schluessel, double wert)
{
    textschreiben(sektion, schluessel, zahlzutext(wert));
}

bool IniDatei::sektionvorhanden(const QString &sektion) const
{
    return d->finden(sektion) != nullptr;
}

bool IniDatei::schluesselvorhanden(const QString &sektion, const QString &schluessel) const
{
    return d->eintrag(sektion, schluessel) != nullptr;
}

QStringList IniDatei::sektionen() const
{
    QStringList namen;
    for (int i = 0; i < static_cast<int>(d->sektionen.size()); ++i) {
        const QString &name = d->sektionen[i]->name;
        if (d->index.value(name.toCaseFolded(), -1) == i) // a repeated section is listed once
            namen.append(name);
    }
    return namen;
}

QStringList IniDatei::schluessel(const QString &sektion) const
{
    QStringList namen;
    const Sektion *s = d->finden(sektion);
    if (!s)
        return namen;
    for (int i = 0; i < static_cast<int>(s->zeilen.size()); ++i) {
        const Zeile &z = s->zeilen[i];
        if (z.eintrag && s->index.value(z.name.toCaseFolded(), -1) == i)
            namen.append(z.name);
    }
    return namen;
}

bool IniDatei::speichern()
{
    if (d->lesefehler || d->dateiname.isEmpty())
        return false;

    QString text;
    const QLatin1String zeilenende("\r\n");
    for (const QString &zeile : d->vorspann)
        text += zeile + zeilenende;
    for (const auto &s : d->sektionen) {
        text += s->kopfzeile + zeilenende;
        for (const Zeile &z : s->zeilen) {
            if (z.eintrag)
                text += z.vorteil + QLatin1Char('=') + z.wert + zeilenende;
            else
                text += z.vorteil + zeilenende;
        }
    }

    const QFileInfo info(d->dateiname);
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    QSaveFile datei(d->dateiname);
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = textzucp1252(text);
    if (datei.write(bytes) != bytes.size()) {
        datei.cancelWriting();
        return false;
    }
    return dateiabschliessen(datei);
}
