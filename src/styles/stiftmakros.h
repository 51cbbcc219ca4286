// The pen combinations of the quick-access window: 24 slots of current
// attributes (global.stiftmakros) and the window's place, kept in the
// pen-combination file "standard.zsm" (5400 bytes, little-endian: the
// signature "SM14" in an 8-byte field; per slot its record length 220 and
// the record as tstiftmakrodaten lays it out; the window's left, top,
// client width and client height).
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

#include "kernel/speicher/global.h"
#include "platform/feld.h"

constexpr int stiftmakroanzahl = 24;
constexpr int stiftmakronamemaximum = 200;
constexpr int stiftmakrodateigroesse = 8 + stiftmakroanzahl * (4 + int(sizeof(tstiftmakrodaten))) + 4 * 4;
static_assert(stiftmakrodateigroesse == 5400);

using Stiftmakros = Feld<tstiftmakrodaten, stiftmakroanzahl>;

// Place and client size of the quick-access window as the file keeps them.
struct Schnellzugriffslage
{
    int32_t links = 0, oben = 0, breite = 0, hoehe = 0;
    bool operator==(const Schnellzugriffslage &) const = default;
};

struct TStiftmakrozustand
{
    Schnellzugriffslage lage;
    // The slots in memory are the file's (read in this run, or the file was
    // missing, or a slot was stored since): only then may the main window's
    // close write them, so that a run that never read the file does not
    // replace it with free slots, nor a damaged file with nothing.
    uint8_t uebernommen = 0;
};
extern TStiftmakrozustand stiftmakrozustand;

// The slot's name (its length byte held to the 200 characters the field has).
QString stiftmakroname(const tstiftmakrodaten &slot);
// Sets the name, cut to 200 characters; the rest of the field is cleared.
void stiftmakronamesetzen(tstiftmakrodaten &slot, const QString &name);

// The file's bytes.
QByteArray stiftmakrodateibilden(const Stiftmakros &slots, const Schnellzugriffslage &lage);

enum class Stiftmakrolesung {
    gelesen,
    fremd,       // the signature is not "SM14": every slot is free
    beschaedigt, // a record length is not 220 or the file ends early: the slots read before are kept
};
// Reads the file's bytes: every slot is first made free and the top of the
// place set to 0 (so that the window keeps its own place), then the slots
// and the place are taken as far as the file is sound.
Stiftmakrolesung stiftmakrodateilesen(const QByteArray &daten, Stiftmakros &slots, Schnellzugriffslage &lage);

// Reads the file into global.stiftmakros and stiftmakrozustand.lage. A
// missing file leaves every slot free; a foreign or damaged one, or one that
// cannot be read, is reported in a German message naming it (false then).
bool stiftmakrosladen(const QString &pfad);
// Writes global.stiftmakros and the place through a temporary file renamed
// over the old one, so that a failed write keeps all 24 stored slots; a
// failure is reported in a German message (false then).
bool stiftmakrosspeichern(const QString &pfad);
