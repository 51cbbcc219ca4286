// The stored views in the plan file: "Q" (compact block of 4,328 bytes for
// drawings whose layers and sub-layers all stay within 1..64) followed by "5"
// (the line-styles switch the compact block has no room for), or "4" (the
// whole 63,288-byte record).
#include <QByteArray>
#include <bit>
#include <cstddef>
#include <cstring>

#include "files/plandatei.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "layers/ansichten.h"

static_assert(std::endian::native == std::endian::little,
              "the full view block is copied byte for byte into the record");

namespace {

constexpr uint32_t kompaktgroesse = 4328;
constexpr uint32_t vollgroesse = sizeof(tansichtdaten);
constexpr int kompaktebenen = 64;

// Offsets of the compact block.
constexpr int kompaktplanteilsichtbar = 27;
constexpr int kompaktfoliesichtbar = 91;
constexpr int kompaktplanteilmodus = 4187;
constexpr int kompaktplanteilanzeige = 4188;
constexpr int kompaktplanteilfolie = 4252;
constexpr int kompaktaktivefolie = 4316;
// Bytes 0..26 (scroll position, zoom, eleven switches) are the same in both forms.
constexpr int kopfbytes = 27;

QByteArray kompaktblock(const tansichtdaten &a)
{
    QByteArray b(kompaktgroesse, '\0');
    auto *z = reinterpret_cast<uint8_t *>(b.data());
    std::memcpy(z, &a, kopfbytes);
    for (int l = 1; l <= kompaktebenen; ++l) {
        z[kompaktplanteilsichtbar + l - 1] = a.planteilsichtbar[l - 1];
        for (int s = 1; s <= kompaktebenen; ++s)
            z[kompaktfoliesichtbar + (l - 1) * kompaktebenen + s - 1] = a.foliesichtbar[l - 1][s - 1];
        z[kompaktplanteilanzeige + l - 1] = a.planteilanzeige[l - 1];
        z[kompaktplanteilfolie + l - 1] = a.planteilfolie[l - 1];
    }
    z[kompaktplanteilmodus] = a.planteilmodus;
    z[kompaktaktivefolie] = a.aktivefolie;
    z[kompaktaktivefolie + 1] = a.aktiverplanteil;
    z[kompaktaktivefolie + 2] = a.blatt;
    z[kompaktaktivefolie + 3] = a.heftrandlinks;
    z[kompaktaktivefolie + 4] = a.markerpunktesichtbar;
    return b;
}

// Copies a compact block into a slot; the entries of layers 65..250 stay.
void kompaktuebernehmen(const QByteArray &b, tansichtdaten &a)
{
    const auto *z = reinterpret_cast<const uint8_t *>(b.constData());
    std::memcpy(&a, z, kopfbytes);
    for (int l = 1; l <= kompaktebenen; ++l) {
        a.planteilsichtbar[l - 1] = z[kompaktplanteilsichtbar + l - 1];
        for (int s = 1; s <= kompaktebenen; ++s)
            a.foliesichtbar[l - 1][s - 1] = z[kompaktfoliesichtbar + (l - 1) * kompaktebenen + s - 1];
        a.planteilanzeige[l - 1] = z[kompaktplanteilanzeige + l - 1];
        a.planteilfolie[l - 1] = z[kompaktplanteilfolie + l - 1];
    }
    a.planteilmodus = z[kompaktplanteilmodus];
    a.aktivefolie = z[kompaktaktivefolie];
    a.aktiverplanteil = z[kompaktaktivefolie + 1];
    a.blatt = z[kompaktaktivefolie + 2];
    a.heftrandlinks = z[kompaktaktivefolie + 3];
    a.markerpunktesichtbar = z[kompaktaktivefolie + 4];
    a.linienstilanzeige = 1;
}

} // namespace

void plaansichtenschreiben()
{
    auto &s = plaspeichern.strom;
    for (int n = 1; n <= ansichtenmaximum; ++n) {
        const tansichtdaten &a = ansichtstabelle.ansichten[n];
        const QString &name = ansichtstabelle.ansichtsnamen[n];
        if (name.isEmpty() && a.zoomfaktor == 0.0)
            continue;
        if (plaspeichern.ansichtenvoll == 0) {
            s.u8('Q');
            s.kurztext(name);
            s.u32(kompaktgroesse);
            s.bytes(kompaktblock(a));
            s.endmarke();
            s.u8('5');
            s.u8(a.linienstilanzeige);
            s.endmarke();
        } else {
            s.u8('4');
            s.kurztext(name);
            s.u32(vollgroesse);
            s.bytes(reinterpret_cast<const char *>(&a), vollgroesse);
            s.endmarke();
        }
    }
}

void plaansichtlesen()
{
    auto &strom = plaladen.strom;
    // Name, size and block are read first: a record that is cut short or
    // carries a size of neither form changes no slot.
    const QString name = strom.kurztext();
    const uint32_t groesse = strom.u32();
    if (groesse != kompaktgroesse && groesse != vollgroesse) {
        plaladen.plalesefehler = 1;
        strom.positionsetzen(plaladen.resyncposition);
        return;
    }
    const QByteArray block = strom.bytes(groesse);
    // The zoom factor (0 for an empty slot) is a size like any other.
    double zoomfaktor = 0.0;
    std::memcpy(&zoomfaktor, block.constData() + offsetof(tansichtdaten, zoomfaktor), sizeof zoomfaktor);
    if (zoomfaktor < 0.0)
        throw Lesefehler("Zoomfaktor");
    dateigroessepruefen(zoomfaktor);
    // So is the scroll position a point of the drawing: recalling the view
    // moves it with the sheets.
    int32_t ursprungx = 0, ursprungy = 0;
    std::memcpy(&ursprungx, block.constData() + offsetof(tansichtdaten, ursprungx), sizeof ursprungx);
    std::memcpy(&ursprungy, block.constData() + offsetof(tansichtdaten, ursprungy), sizeof ursprungy);
    dateipunktpruefen(ursprungx, ursprungy);

    if (plaladen.ansichtnummer < ansichtenmaximum)
        ++plaladen.ansichtnummer;
    const int n = plaladen.ansichtnummer;
    tansichtdaten &a = ansichtstabelle.ansichten[n];
    if (!name.isEmpty())
        ansichtstabelle.ansichtsnamen[n] = name;
    meldewege().ebenenlisten->ansichtsreiterfuellen();

    if (groesse == kompaktgroesse)
        kompaktuebernehmen(block, a);
    else
        std::memcpy(&a, block.constData(), vollgroesse);

    if (a.zoomfaktor == 0.0) {
        ansichtstabelle.ansichtsnamen[n].clear();
        meldewege().ebenenlisten->ansichtsreiterfuellen();
    }
    // The sheet record after the views sets it again; a number outside the
    // sheet table would become an index out of bounds.
    global.aktuellesblatt = a.blatt >= 1 && a.blatt <= blattmaximum ? a.blatt : 1;
    meldewege().ebenenlisten->ansichtenmanageraktualisieren();
    plaendmarkepruefen();
}

void plaansichtstillesen()
{
    const uint8_t wert = plaladen.strom.u8();
    const int n = plaladen.ansichtnummer >= 0 && plaladen.ansichtnummer <= ansichtenmaximum ? plaladen.ansichtnummer : 0;
    ansichtstabelle.ansichten[n].linienstilanzeige = wert;
}
