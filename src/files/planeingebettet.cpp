// Plan records of embedded files: hatch pattern files ("="), texture pictures
// ("x" JPEG, "X" PNG), symbol-information files ("t") and their input masks
// ("v"). On reading, hatch, symbol-information and mask files are written
// into their folders when missing there; an existing file is never
// overwritten, and names from the file never leave their folder.
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "files/plandatei.h"
#include "kernel/speicher/bildobjekte.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "platform/inidatei.h"
#include "platform/ordner.h"

namespace {

// Largest embedded files the reader takes.
constexpr uint32_t schraffurdateigrenze = 31999;
constexpr uint32_t symbolinfodateigrenze = 16001;

QString schraffurendung()
{
    return QStringLiteral(".ZSC");
}

// The three folders, set to their defaults first when still empty.
const QString &ordnerpfad(QString &pfad)
{
    if (pfad.isEmpty())
        dateiordnerstartwerte();
    return pfad;
}

// The hatch name carries this installation's code ("()" + code).
bool hatkennzahl(const QString &name)
{
    return !global.schraffurkennzahl.isEmpty() && name.contains(global.schraffurkennzahl);
}

// Reads a whole file; false when it cannot be read.
bool dateilesen(const QString &dateiname, QByteArray &inhalt)
{
    QFile datei(dateiname);
    if (!datei.open(QIODevice::ReadOnly))
        return false;
    inhalt = datei.readAll();
    return datei.error() == QFileDevice::NoError;
}

// Writes a new file 'name' into the folder unless one of that name exists
// (compared case-insensitively). True when the file was written.
bool neuedateischreiben(const QString &ordner, const QString &name, const QByteArray &inhalt)
{
    if (ordner.isEmpty() || !dateiimordnersuchen(ordner, name).isEmpty())
        return false;
    QDir().mkpath(ordner);
    const QString pfad = QDir(ordner).filePath(name);
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    const bool ok = datei.write(inhalt) == inhalt.size();
    datei.close();
    if (!ok || datei.error() != QFileDevice::NoError) {
        datei.remove();
        return false;
    }
    return true;
}

// Name and size of an embedded file record, then its bytes (at most 'grenze'
// are taken; a larger content is passed over). The size is checked against
// the data first.
bool eingebettetelesen(uint32_t grenze, QString &name, QByteArray &inhalt)
{
    Planleser &l = plaladen.strom;
    name = l.kurztext();
    const uint32_t groesse = l.u32();
    l.verfuegbarpruefen(groesse);
    if (groesse > grenze) {
        l.ueberspringen(groesse);
        return false;
    }
    inhalt = l.bytes(groesse);
    return true;
}

void eingebettetschreiben(uint8_t tag, const QString &name, const QByteArray &inhalt)
{
    Planschreiber &s = plaspeichern.strom;
    s.u8(tag);
    s.kurztext(name);
    s.u32(static_cast<uint32_t>(inhalt.size()));
    s.bytes(inhalt);
    s.endmarke();
}

// The texture as a picture file in memory: drawn onto a white bitmap of its
// size, encoded as JPEG or as PNG with zlib level 9. A picture that cannot be
// drawn is stored as one white pixel, so that the record stays readable and
// the texture numbers of later pictures keep their place.
QByteArray texturkodieren(const QImage &bild, bool jpeg)
{
    const bool leer = bild.isNull() || bild.width() <= 0 || bild.height() <= 0;
    QImage bitmap(leer ? 1 : bild.width(), leer ? 1 : bild.height(), QImage::Format_RGB888);
    bitmap.fill(Qt::white);
    if (!leer) {
        QPainter maler(&bitmap);
        maler.drawImage(0, 0, bild);
    }
    if (!jpeg)
        return pngkodieren(bitmap, 9);
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    // 90: the quality JPEG pictures of the texture list are saved with.
    bitmap.save(&puffer, "JPG", 90);
    return daten;
}

bool jpegname(const QString &name)
{
    const qsizetype punkt = name.lastIndexOf(QLatin1Char('.'));
    if (punkt < 0)
        return false;
    const QString endung = name.mid(punkt);
    if (endung.contains(QLatin1Char('/')) || endung.contains(QLatin1Char('\\')))
        return false;
    return endung.toUpper() == QLatin1String(".JPG");
}

// Group names and mask names are remembered apart, so that a symbol named
// like a mask embedded before still gets its information file.
QString symbolschluessel(const QString &name)
{
    return QStringLiteral("t:") + name.toLower();
}
QString maskenschluessel(const QString &name)
{
    return QStringLiteral("v:") + name.toLower();
}
// Groups found to have nothing to embed; asked once per save, since a
// drawing may hold many groups of the same name.
QString ohneschluessel(const QString &name)
{
    return QStringLiteral("-:") + name.toLower();
}

} // namespace

bool dateiordnerstartwerte()
{
    const bool neu = global.schraffurstandardpfad.isEmpty() &&
                     !QFileInfo::exists(datenordner() + QStringLiteral("/Schraffuren/Standard"));
    const QString daten = datenordner();
    struct
    {
        QString *pfad;
        const char *unterordner;
    } const ordner[] = {
        {&global.schraffurstandardpfad, "/Schraffuren/Standard/"},
        {&global.schraffurzeichnungspfad, "/Schraffuren/Zeichnung/"},
        {&global.symbolinfopfad, "/Symbolinformationen/"},
    };
    for (const auto &o : ordner) {
        if (o.pfad->isEmpty())
            *o.pfad = daten + QLatin1String(o.unterordner);
        QDir().mkpath(*o.pfad);
    }
    return neu;
}

// ---------------------------------------------------------------- reading

void plaschraffurdateilesen()
{
    plarecordbeginn();
    Planleser &l = plaladen.strom;
    QString name = l.kurztext();
    bool sicher = false;
    QString ordner;
    if (!name.isEmpty()) {
        schraffurbezeichnungbereinigen(name);
        if (!name.contains(QLatin1String("()")))
            name += QStringLiteral("()") + global.schraffurkennzahl;
        // A name that would leave the hatch folders is neither listed nor written.
        sicher = dateinamesicher(name);
        if (sicher) {
            schraffurnameeintragen(name);
            ordner = hatkennzahl(name) ? ordnerpfad(global.schraffurstandardpfad)
                                       : ordnerpfad(global.schraffurzeichnungspfad);
        }
    }
    const uint32_t groesse = l.u32();
    if (groesse >= 1 && groesse <= schraffurdateigrenze) {
        l.verfuegbarpruefen(groesse);
        const QByteArray inhalt = l.bytes(groesse);
        if (sicher && neuedateischreiben(ordner, name + schraffurendung(), inhalt))
            plaladen.schraffurdateigeschrieben = 1;
    }
    // A size of 32,000 or more leaves its content unread: the end mark check
    // fails and the load resynchronises.
    plaendmarkepruefen();
}

void platexturlesen(uint8_t tag)
{
    plarecordbeginn();
    Planleser &l = plaladen.strom;
    QString name = l.kurztext();
    const uint32_t groesse = l.u32();
    l.verfuegbarpruefen(groesse);
    const QByteArray inhalt = l.bytes(groesse);
    const bool jpeg = tag == 'x';
    QImage bild;
    if (!bild.loadFromData(inhalt, jpeg ? "JPG" : "PNG") || bild.isNull()) {
        // A picture that does not decode is a damaged record.
        plaladen.plalesefehler = 1;
        l.positionsetzen(plaladen.resyncposition);
        return;
    }
    if (!jpeg)
        name = name.left(std::max<qsizetype>(0, name.size() - 4)) + QStringLiteral(".PNG");
    if (!plaendmarkepruefen())
        return;
    if (global.texturanzahl == UINT16_MAX)
        return; // the texture count is a 16-bit number: no more pictures
    global.bildtexturnamen.append(name);
    global.texturbilder.append(bild);
    ++global.texturanzahl;
}

void plamaskendateilesen()
{
    plarecordbeginn();
    QString name;
    QByteArray inhalt;
    if (eingebettetelesen(symbolinfodateigrenze, name, inhalt) && dateinamesicher(name))
        neuedateischreiben(ordnerpfad(global.symbolinfopfad), QStringLiteral("MASK_") + name + QStringLiteral(".ini"),
                           inhalt);
    // The end mark is left to the load loop.
}

void plasymbolinfolesen()
{
    plarecordbeginn();
    QString name;
    QByteArray inhalt;
    if (eingebettetelesen(symbolinfodateigrenze, name, inhalt) && dateinamesicher(name))
        neuedateischreiben(ordnerpfad(global.symbolinfopfad), name + QStringLiteral(".ini"), inhalt);
    // The end mark is left to the load loop.
}

// ---------------------------------------------------------------- writing

void platexturenschreiben()
{
    const qsizetype anzahl = std::min<qsizetype>(
        {static_cast<qsizetype>(global.texturanzahl), global.bildtexturnamen.size(), global.texturbilder.size()});
    for (qsizetype i = 0; i < anzahl; ++i) {
        const QString &name = global.bildtexturnamen[i];
        const bool jpeg = jpegname(name);
        eingebettetschreiben(jpeg ? 'x' : 'X', name, texturkodieren(global.texturbilder[i], jpeg));
    }
}

void plaschraffurdateienschreiben()
{
    const QString &standard = ordnerpfad(global.schraffurstandardpfad);
    const QString &zeichnung = ordnerpfad(global.schraffurzeichnungspfad);
    for (const QString &name : global.bildschraffurnamen) {
        QString ordner = standard;
        QString datei = name + schraffurendung();
        if (!hatkennzahl(name)) {
            if (name.contains(QLatin1String("()")))
                ordner = zeichnung;
            else
                datei = name + QStringLiteral("()") + global.schraffurkennzahl + schraffurendung();
        }
        QByteArray inhalt;
        const QString pfad = dateinamesicher(name) ? dateiimordnersuchen(ordner, datei) : QString();
        if (pfad.isEmpty() || !dateilesen(pfad, inhalt))
            inhalt.clear(); // not found: size 0, no embedded copy
        eingebettetschreiben('=', name, inhalt);
    }
}

void plasymbolinfoschreiben(int32_t position)
{
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    global.gruppenname.clear();
    gruppendatenlesen(position, xmin, ymin, xmax, ymax);
    const QString gruppe = global.gruppenname;
    if (gruppe.isEmpty() || !dateinamesicher(gruppe))
        return;
    QSet<QString> &behandelt = plaspeichern.eingebettetenamen;
    if (behandelt.contains(symbolschluessel(gruppe)) || behandelt.contains(ohneschluessel(gruppe)))
        return;
    const QString &ordner = ordnerpfad(global.symbolinfopfad);
    const QString infodatei = dateiimordnersuchen(ordner, gruppe + QStringLiteral(".ini"));
    const QString maske = infodatei.isEmpty() ? QString()
                                              : IniDatei(infodatei).textlesen(gruppe, QStringLiteral("Mask"),
                                                                              QStringLiteral("Standard"));
    if (maske.isEmpty()) {
        behandelt.insert(ohneschluessel(gruppe));
        return;
    }
    if (!behandelt.contains(maskenschluessel(maske))) {
        behandelt.insert(maskenschluessel(maske));
        const QString maskendatei =
            dateinamesicher(maske) ? dateiimordnersuchen(ordner, QStringLiteral("MASK_") + maske + QStringLiteral(".ini"))
                                   : QString();
        QByteArray inhalt;
        if (!maskendatei.isEmpty() && dateilesen(maskendatei, inhalt))
            eingebettetschreiben('v', maske, inhalt);
    }
    behandelt.insert(symbolschluessel(gruppe));
    QByteArray inhalt;
    if (dateilesen(infodatei, inhalt))
        eingebettetschreiben('t', gruppe, inhalt);
}
