/*
 * Turns the pen-combination slots and the window's place into one fixed-size byte image and back,
 * and moves that image between the disk and the globals. Loading goes from stiftmakrosladen
 * through stiftmakrodateilesen, which walks the bytes with Leser; saving goes from
 * stiftmakrosspeichern through stiftmakrodateibilden. Builder and reader must keep the same order
 * and lengths. Loading and saving also keep stiftmakrozustand.uebernommen, which tells whether the
 * slots in memory may replace the file.
 */
#include "styles/stiftmakros.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/codepage.h"
#include "platform/dateiersetzen.h"
#include "platform/meldung.h"
#include "platform/zustandsanmeldung.h"

TStiftmakrozustand stiftmakrozustand;
static const Zustandsanmeldung stiftmakrozustandanmeldung(stiftmakrozustand);

namespace {

constexpr char signatur[] = "SM14";
constexpr int signaturlaenge = 4;
// One length byte, the four letters and three zero bytes: 1 + 4 + 3 = 8.
constexpr int signaturfeld = 8;
constexpr int32_t recordlaenge = int32_t(sizeof(tstiftmakrodaten));

// Reads the file's bytes in order; each read says whether the bytes were there.
// The bytes are held as a view: an empty QByteArray points at a shared byte
// of size 1, and a copy from there (which the size test rules out) is what
// the compiler would otherwise have to assume.
class Leser
{
public:
    explicit Leser(const QByteArray &daten) : daten_(daten.constData(), size_t(daten.size())) {}
    bool ganzzahl(int32_t &wert)
    {
        // stelle_ moves only after a successful check and so never passes the end; the unsigned
        // subtraction cannot wrap.
        if (daten_.size() - stelle_ < 4)
            return false;
        uint32_t u = 0;
        // Takes the highest byte first, so the result does not depend on the machine's byte order:
        // DC 00 00 00 gives 220.
        for (int k = 3; k >= 0; --k)
            u = (u << 8) | static_cast<uint8_t>(daten_[stelle_ + size_t(k)]);
        std::memcpy(&wert, &u, sizeof wert);
        stelle_ += 4;
        return true;
    }
    bool bytes(void *ziel, int anzahl)
    {
        // A negative count must be refused before the cast, which would turn it into a huge size.
        // On failure neither the target nor the position changes.
        if (anzahl < 0 || daten_.size() - stelle_ < size_t(anzahl))
            return false;
        daten_.copy(static_cast<char *>(ziel), size_t(anzahl), stelle_);
        stelle_ += size_t(anzahl);
        return true;
    }

private:
    std::string_view daten_;
    size_t stelle_ = 0;
};

void ganzzahlschreiben(QByteArray &daten, int32_t wert)
{
    uint32_t u = 0;
    std::memcpy(&u, &wert, sizeof u);
    for (int k = 0; k < 4; ++k)
        daten.append(static_cast<char>((u >> (8 * k)) & 0xFF));
}

QString dateiname(const QString &pfad) { return QFileInfo(pfad).fileName(); }

} // namespace

QString stiftmakroname(const tstiftmakrodaten &slot)
{
    // Byte 0 holds the length and the text starts at byte 1; a length byte of 255 is read as 200.
    const int laenge = std::min<int>(slot.name[0], stiftmakronamemaximum);
    return cp1252zutext(QByteArray(reinterpret_cast<const char *>(slot.name + 1), laenge));
}

void stiftmakronamesetzen(tstiftmakrodaten &slot, const QString &name)
{
    // The first cut counts characters, the second the converted bytes, because the field's limit
    // is one of bytes.
    const QByteArray bytes = textzucp1252(name.left(stiftmakronamemaximum));
    const int laenge = int(std::min<qsizetype>(bytes.size(), stiftmakronamemaximum));
    // The whole record goes into the file, so the rest of a longer old name must not stay behind
    // the new one.
    std::memset(slot.name, 0, sizeof slot.name);
    slot.name[0] = uint8_t(laenge);
    std::memcpy(slot.name + 1, bytes.constData(), size_t(laenge));
}

QByteArray stiftmakrodateibilden(const Stiftmakros &slots, const Schnellzugriffslage &lage)
{
    QByteArray daten;
    daten.reserve(stiftmakrodateigroesse);
    daten.append(char(signaturlaenge));
    daten.append(signatur, signaturlaenge);
    daten.append(signaturfeld - 1 - signaturlaenge, '\0');
    for (int i = 1; i <= stiftmakroanzahl; ++i) {
        ganzzahlschreiben(daten, recordlaenge);
        // The record is written as it lies in memory. Reordering its members changes the file
        // format unnoticed; the static_assert on the file size catches only a changed length.
        daten.append(reinterpret_cast<const char *>(&slots[i]), recordlaenge);
    }
    for (int32_t wert : {lage.links, lage.oben, lage.breite, lage.hoehe})
        ganzzahlschreiben(daten, wert);
    return daten;
}

Stiftmakrolesung stiftmakrodateilesen(const QByteArray &daten, Stiftmakros &slots, Schnellzugriffslage &lage)
{
    // Freed before the first check, so that each early return leaves unread slots free. Only
    // belegt is reset; the other members keep their old content.
    for (int i = 1; i <= stiftmakroanzahl; ++i)
        slots[i].belegt = 0;
    lage.oben = 0;
    Leser leser(daten);
    uint8_t kopf[signaturfeld] = {};
    if (!leser.bytes(kopf, signaturfeld) || kopf[0] != signaturlaenge ||
        std::memcmp(kopf + 1, signatur, signaturlaenge) != 0)
        return Stiftmakrolesung::fremd;
    for (int i = 1; i <= stiftmakroanzahl; ++i) {
        int32_t laenge = 0;
        // Read into a local record first, so a half-read one never reaches the slots: a file
        // ending inside record 7 keeps slots 1 to 6 and leaves 7 to 24 free.
        tstiftmakrodaten slot{};
        if (!leser.ganzzahl(laenge) || laenge != recordlaenge || !leser.bytes(&slot, recordlaenge))
            return Stiftmakrolesung::beschaedigt;
        // A damaged length byte may claim more than the field holds.
        slot.name[0] = std::min<uint8_t>(slot.name[0], stiftmakronamemaximum);
        slots[i] = slot;
    }
    // The place is taken whole or not at all; if one of its four numbers is missing, the slots
    // stay but the top remains 0.
    Schnellzugriffslage gelesen;
    if (!leser.ganzzahl(gelesen.links) || !leser.ganzzahl(gelesen.oben) || !leser.ganzzahl(gelesen.breite) ||
        !leser.ganzzahl(gelesen.hoehe))
        return Stiftmakrolesung::beschaedigt;
    lage = gelesen;
    return Stiftmakrolesung::gelesen;
}

bool stiftmakrosladen(const QString &pfad)
{
    auto &z = stiftmakrozustand;
    // Repeated here because the returns for a missing or unopenable file come before
    // stiftmakrodateilesen.
    for (int i = 1; i <= stiftmakroanzahl; ++i)
        global.stiftmakros[i].belegt = 0;
    z.lage.oben = 0;
    if (!QFileInfo::exists(pfad)) {
        z.uebernommen = 1;
        return true;
    }
    // Cleared before the file is opened, so every failing return below leaves it 0, even if an
    // earlier load had set it.
    z.uebernommen = 0;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        meldungzeigen(QStringLiteral("Die Stiftkombinationen in \"%1\" konnten nicht gelesen werden.")
                          .arg(dateiname(pfad)),
                      Meldungsart::Fehler);
        return false;
    }
    // What lies behind the file's 5400 bytes belongs to no slot.
    const QByteArray daten = datei.read(stiftmakrodateigroesse);
    switch (stiftmakrodateilesen(daten, global.stiftmakros, z.lage)) {
    case Stiftmakrolesung::gelesen:
        z.uebernommen = 1;
        return true;
    case Stiftmakrolesung::fremd:
        meldungzeigen(QStringLiteral("Die Datei \"%1\" enthält keine Stiftkombinationen; sie wurde nicht gelesen.")
                          .arg(dateiname(pfad)),
                      Meldungsart::Fehler);
        return false;
    case Stiftmakrolesung::beschaedigt:
        break;
    }
    meldungzeigen(QStringLiteral("Die Datei \"%1\" mit den Stiftkombinationen ist beschädigt; nur die "
                                 "vollständigen Kombinationen wurden gelesen.")
                      .arg(dateiname(pfad)),
                  Meldungsart::Fehler);
    return false;
}

bool stiftmakrosspeichern(const QString &pfad)
{
    if (dateiersetzen(pfad, stiftmakrodateibilden(global.stiftmakros, stiftmakrozustand.lage))) {
        // After a successful replacement file and memory agree; a failed one leaves the mark as it
        // was.
        stiftmakrozustand.uebernommen = 1;
        return true;
    }
    meldungzeigen(QStringLiteral("Die Stiftkombinationen konnten nicht in \"%1\" gespeichert werden; die "
                                 "bisherige Datei bleibt erhalten.")
                      .arg(pfad),
                  Meldungsart::Fehler);
    return false;
}
