// Picture and metafile records of the plan file: placed pictures with their
// PNG stream and optional alpha mask ("I", "Ö", "Ü"), legacy raw pixel
// pictures ("i", "ö", read only) and metafiles ("J", "j"). Streams travel in
// memory only; no file is written beside the plan or into a shared folder.
#include <QBuffer>
#include <QFileInfo>
#include <QtEndian>
#include <cstring>

#include "files/plandatei.h"
#include "kernel/speicher/bildobjekte.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektkopien.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/ordner.h"
#include "platform/runden.h"

namespace {

// Widest legacy raw pictures: rows of 33,033 ("i") and 32,769 bytes ("ö").
constexpr int rohbildbreitei = 11011;
constexpr int rohbildbreiteoe = 10923;
// Largest alpha mask bitmap taken from a file.
constexpr int64_t maskehoechstgroesse = int64_t(256) * 1024 * 1024;

// u32 size, then that many bytes, checked against the data first.
QByteArray stromlesen()
{
    Planleser &s = plaladen.strom;
    const uint32_t groesse = s.u32();
    s.verfuegbarpruefen(groesse);
    return s.bytes(groesse);
}

void bildmerken(int32_t position)
{
    if (position <= 0)
        return;
    plastempeln(position);
    plaladen.letztesbild = position;
}

// A picture file named by an older plan: a plain name in the plan's folder.
QImage altbildladen(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name.contains(QLatin1String("..")))
        return QImage();
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 32)
            return QImage();
    const QString ordner = QFileInfo(plaladen.dateiname).absolutePath();
    const QString pfad = dateiimordnersuchen(ordner, name);
    if (pfad.isEmpty() || !QFileInfo(pfad).isFile())
        return QImage();
    return QImage(pfad, "PNG");
}

} // namespace

Plaecken plaeckenlesen(Planleser &s, bool voll)
{
    Plaecken e;
    e.x1 = s.f64();
    e.y1 = s.f64();
    e.x2 = s.f64();
    if (voll) {
        e.y2 = s.f64();
        e.x3 = s.f64();
    } else {
        e.y2 = e.y1;
        e.x3 = e.x1;
    }
    e.y3 = s.f64();
    dateipunktpruefen(e.x1, e.y1);
    dateipunktpruefen(e.x2, e.y2);
    dateipunktpruefen(e.x3, e.y3);
    return e;
}

void plaeckenschreiben(Planschreiber &s, const Plaecken &e, uint8_t kurztag, uint8_t volltag, double ursprungx,
                       double ursprungy)
{
    const bool kurz = pixelrunden(e.y1) == pixelrunden(e.y2) && pixelrunden(e.x1) == pixelrunden(e.x3);
    s.u8(kurz ? kurztag : volltag);
    s.f64(e.x1 - ursprungx);
    s.f64(e.y1 - ursprungy);
    s.f64(e.x2 - ursprungx);
    if (!kurz) {
        s.f64(e.y2 - ursprungy);
        s.f64(e.x3 - ursprungx);
    }
    s.f64(e.y3 - ursprungy);
}

void plabildlesen(uint8_t tag)
{
    Planleser &s = plaladen.strom;
    const bool voll = tag != 'I';
    const Plaecken e = plaeckenlesen(plaladen.strom, voll);
    const double zoom = global.zoomfaktor;

    if (!voll && !plagerahmt()) {
        // Older files name a picture file beside the plan instead.
        const QString name = s.kurztext();
        QImage bild = altbildladen(name);
        if (bild.isNull())
            return;
        erzeugung.fuellbitmap = 0;
        bildmerken(bitmaperzeugen(std::move(bild), e.x1 / zoom, e.y1 / zoom, e.x2 / zoom, e.y2 / zoom,
                                  e.x3 / zoom, e.y3 / zoom, 0));
        return;
    }

    QByteArray strom = stromlesen();
    uint8_t transparent = 0;
    if (plaladen.plaunterversion > 2)
        transparent = s.u8();
    erzeugung.fuellbitmap = 0;
    if (!plaendmarkepruefen())
        return;
    uint8_t fuellbild = 0;
    if (plaladen.plaunterversion > 5) {
        fuellbild = s.u8();
        if (!plaendmarkepruefen())
            return;
    }
    erzeugung.fuellbitmap = fuellbild;
    const int32_t position = bitmapstromerzeugen(std::move(strom), e.x1 / zoom, e.y1 / zoom, e.x2 / zoom,
                                                 e.y2 / zoom, e.x3 / zoom, e.y3 / zoom, transparent);
    erzeugung.fuellbitmap = 0;
    bildmerken(position);
}

void plaalphamaskelesen()
{
    Planleser &s = plaladen.strom;
    s.u32(); // the stored size; the bitmap's own header gives its length
    // Bitmap file header: "BM", u32 file size, ...; at least the two headers.
    s.verfuegbarpruefen(14);
    const int64_t anfang = s.position();
    const QByteArray kopf = s.bytes(6);
    s.positionsetzen(anfang);
    if (kopf.at(0) != 'B' || kopf.at(1) != 'M')
        throw Lesefehler("Maske ist keine Bitmap");
    uint32_t laenge = 0;
    std::memcpy(&laenge, kopf.constData() + 2, 4);
    laenge = qFromLittleEndian(laenge);
    if (laenge < 14 + 12 || int64_t(laenge) > maskehoechstgroesse)
        throw Lesefehler("Maskengröße unmöglich");
    s.verfuegbarpruefen(laenge);
    const QByteArray bmp = s.bytes(laenge);
    if (!plaendmarkeimmerpruefen())
        return;

    const int32_t bild = plaladen.letztesbild;
    if (bild <= 0 || bild > speicher.objektanzahl)
        return;
    const uint8_t typ = speicher.objekttyp[bild];
    if (typ != 16 && typ != 39)
        return;
    QImage maske;
    maske.loadFromData(bmp, "BMP");
    if (!maske.isNull())
        alphamaskesetzen(bild, std::move(maske));
}

void plarohbildlesen(uint8_t tag)
{
    Planleser &s = plaladen.strom;
    const Plaecken e = plaeckenlesen(plaladen.strom, tag != 'i');
    const int breite = s.u16();
    const int hoehe = s.u16();
    if (breite > (tag == 'i' ? rohbildbreitei : rohbildbreiteoe))
        throw Lesefehler("Bildzeile zu lang");
    const int64_t anzahl = int64_t(breite) * 3 * hoehe;
    s.verfuegbarpruefen(anzahl);
    const QByteArray pixel = s.bytes(anzahl);
    if (!plaendmarkeimmerpruefen())
        return;
    if (breite == 0 || hoehe == 0)
        return;

    // The bytes are the start of a bottom-up 24-bit pixel memory whose rows
    // are padded to four bytes: memory row r is picture row hoehe - 1 - r.
    const int64_t zeilenlaenge = (int64_t(breite) * 3 + 3) / 4 * 4;
    QImage bild(breite, hoehe, QImage::Format_RGB888);
    if (bild.isNull())
        return;
    bild.fill(Qt::black);
    const auto *quelle = reinterpret_cast<const uint8_t *>(pixel.constData());
    for (int r = 0; r < hoehe; ++r) {
        const int64_t anfang = r * zeilenlaenge;
        if (anfang >= anzahl)
            break;
        const int64_t bytes = std::min<int64_t>(int64_t(breite) * 3, anzahl - anfang);
        uint8_t *ziel = bild.scanLine(hoehe - 1 - r);
        for (int64_t i = 0; i + 2 < bytes; i += 3) {
            ziel[i] = quelle[anfang + i + 2];     // red
            ziel[i + 1] = quelle[anfang + i + 1]; // green
            ziel[i + 2] = quelle[anfang + i];     // blue
        }
        // A pixel cut off by the end of the data keeps the bytes it has.
        const int64_t ganz = bytes / 3 * 3;
        if (ganz < bytes) {
            uint8_t b[3]{0, 0, 0};
            for (int64_t i = ganz; i < bytes; ++i)
                b[i - ganz] = quelle[anfang + i];
            ziel[ganz] = b[2];
            ziel[ganz + 1] = b[1];
            ziel[ganz + 2] = b[0];
        }
    }
    const double zoom = global.zoomfaktor;
    erzeugung.fuellbitmap = 0;
    bildmerken(bitmaperzeugen(std::move(bild), e.x1 / zoom, e.y1 / zoom, e.x2 / zoom, e.y2 / zoom, e.x3 / zoom,
                              e.y3 / zoom, 0));
}

void plametafilelesen(uint8_t tag)
{
    const Plaecken e = plaeckenlesen(plaladen.strom, tag != 'J');
    QByteArray metafile = stromlesen();
    if (!plaendmarkepruefen())
        return;
    if (metafile.isEmpty()) {
        // An empty metafile does not load.
        plaladen.plalesefehler = 1;
        plaladen.strom.positionsetzen(plaladen.resyncposition);
        return;
    }
    // The load has opened one undo step for everything it creates, so that
    // undoing an insertion removes all of it at once.
    const double zoom = global.zoomfaktor;
    plastempeln(metafileerzeugen(0, std::move(metafile), e.x1 / zoom, e.y1 / zoom, e.x2 / zoom, e.y2 / zoom,
                                 e.x3 / zoom, e.y3 / zoom));
}

void plabildschreiben(int32_t position)
{
    if (position <= 0 || position > speicher.objektanzahl)
        return;
    const uint8_t typ = speicher.objekttyp[position];
    if (typ != 16 && typ != 39)
        return;
    const tbilddaten *bild = recordansehen<tbilddaten>(position);
    if (!bild)
        return;
    Plaecken e;
    uint8_t transparent = 0;
    bitmapattributelesen(position, e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, transparent);

    Planschreiber &s = plaspeichern.strom;
    plaeckenschreiben(s, e, 'I', 0xD6); // "Ö"
    s.u32(uint32_t(bild->pngstrom.size()));
    s.bytes(bild->pngstrom);
    s.u8(transparent);
    s.endmarke();
    s.u8(typ == 39 ? 1 : 0);

    if (alphamaskepruefen(position)) {
        QImage maske;
        if (alphamaskelesen(position, maske)) {
            QByteArray bmp;
            QBuffer puffer(&bmp);
            puffer.open(QIODevice::WriteOnly);
            if (maske.save(&puffer, "BMP")) {
                s.endmarke();
                s.u8(0xDC); // "Ü"
                s.u32(uint32_t(bmp.size()));
                s.bytes(bmp);
            }
        }
    }
    s.endmarke();
}

void plametafileschreiben(int32_t position)
{
    if (position <= 0 || position > speicher.objektanzahl || speicher.objekttyp[position] != 38)
        return;
    const tmetafiledaten *metafile = recordansehen<tmetafiledaten>(position);
    if (!metafile)
        return;
    const Plaecken e{metafile->x1, metafile->y1, metafile->x2, metafile->y2, metafile->x3, metafile->y3};
    ++plaspeichern.metafilezaehler;
    Planschreiber &s = plaspeichern.strom;
    plaeckenschreiben(s, e, 'J', 'j');
    s.u32(uint32_t(metafile->metafilestrom.size()));
    s.bytes(metafile->metafilestrom);
    s.endmarke();
}
