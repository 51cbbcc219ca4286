/*
 * Scans one page through SANE and hands it back as a QImage. scannen opens a session, takes the
 * first local device, reads its resolution, starts the scan and gathers the raw bytes until the
 * device reports the end; only then is the picture built. The handle is closed before the
 * session's destructor runs, since sane_exit ends everything obtained from SANE. A null picture at
 * the end is the common sign of failure after opening, whichever step caused it.
 */
#include "platform/scanner.h"

#include <sane/sane.h>
#include <sane/saneopts.h>
#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// SANE is initialised for one call and left again, so no device stays open.
class Sitzung
{
public:
    Sitzung() { ok_ = sane_init(nullptr, nullptr) == SANE_STATUS_GOOD; }
    ~Sitzung()
    {
        // sane_exit may only follow a sane_init that succeeded.
        if (ok_)
            sane_exit();
    }
    bool ok() const { return ok_; }

private:
    bool ok_ = false;
};

const SANE_Device *erstesgeraet()
{
    const SANE_Device **liste = nullptr;
    if (sane_get_devices(&liste, SANE_TRUE) != SANE_STATUS_GOOD || !liste || !liste[0])
        return nullptr;
    // The entry belongs to SANE and stays valid only until the next sane_get_devices or sane_exit,
    // so the Sitzung must outlive its use.
    return liste[0];
}

// The value of the device's resolution option in dots per inch: the
// horizontal one where the device has its own, else the common one; 0 when
// it has neither or gives no number.
double aufloesunglesen(SANE_Handle h)
{
    // Option 0 holds the number of options, itself included; the real ones therefore run from 1 to
    // n - 1.
    const SANE_Option_Descriptor *anzahl = sane_get_option_descriptor(h, 0);
    SANE_Int n = 0;
    if (!anzahl || anzahl->type != SANE_TYPE_INT ||
        sane_control_option(h, 0, SANE_ACTION_GET_VALUE, &n, nullptr) != SANE_STATUS_GOOD)
        return 0;
    double gemeinsam = 0, waagrecht = 0;
    for (SANE_Int i = 1; i < std::min<SANE_Int>(n, 1000); ++i) {
        const SANE_Option_Descriptor *o = sane_get_option_descriptor(h, i);
        // The value is fetched into a single SANE_Word, so an option of another size must not get
        // through: SANE would write past the variable.
        if (!o || !o->name || o->unit != SANE_UNIT_DPI || o->size != SANE_Int(sizeof(SANE_Word)) ||
            !SANE_OPTION_IS_ACTIVE(o->cap) || (o->type != SANE_TYPE_INT && o->type != SANE_TYPE_FIXED))
            continue;
        const bool x = std::strcmp(o->name, SANE_NAME_SCAN_X_RESOLUTION) == 0;
        if (!x && std::strcmp(o->name, SANE_NAME_SCAN_RESOLUTION) != 0)
            continue;
        SANE_Word wert = 0;
        if (sane_control_option(h, i, SANE_ACTION_GET_VALUE, &wert, nullptr) != SANE_STATUS_GOOD)
            continue;
        // SANE_Fixed carries 16 fractional bits: 19660800 / 65536 gives 300 dpi.
        const double dpi = o->type == SANE_TYPE_FIXED ? SANE_UNFIX(wert) : double(wert);
        (x ? waagrecht : gemeinsam) = dpi > 0 ? dpi : 0;
    }
    return waagrecht > 0 ? waagrecht : gemeinsam;
}

} // namespace

QImage scannen(QString &fehler, double &dpi)
{
    dpi = 0;
    Sitzung s;
    const SANE_Device *geraet = s.ok() ? erstesgeraet() : nullptr;
    if (!geraet) {
        fehler = QStringLiteral("Twaintreiber ist nicht installiert.");
        return {};
    }
    SANE_Handle h = nullptr;
    if (sane_open(geraet->name, &h) != SANE_STATUS_GOOD) {
        fehler = QStringLiteral("Der Scanner kann nicht geöffnet werden.");
        return {};
    }
    QImage bild;
    const double geraetedpi = aufloesunglesen(h);
    if (sane_start(h) == SANE_STATUS_GOOD) {
        SANE_Parameters p{};
        if (sane_get_parameters(h, &p) == SANE_STATUS_GOOD && p.pixels_per_line > 0 && p.bytes_per_line > 0 &&
            p.depth == 8 && (p.format == SANE_FRAME_GRAY || p.format == SANE_FRAME_RGB)) {
            std::vector<unsigned char> daten;
            unsigned char puffer[32768];
            SANE_Int n = 0;
            SANE_Status st = SANE_STATUS_GOOD;
            while ((st = sane_read(h, puffer, sizeof puffer, &n)) == SANE_STATUS_GOOD) {
                daten.insert(daten.end(), puffer, puffer + n);
                // Past 2 GiB the loop ends with st still SANE_STATUS_GOOD, so the test for
                // SANE_STATUS_EOF below drops the partial page.
                if (daten.size() > (size_t(1) << 31))
                    break;
            }
            // The height comes from the bytes received. A broken last line is cut off: 10000 bytes
            // at 2550 per line give 3 lines.
            const int zeilen = int(daten.size() / size_t(p.bytes_per_line));
            if (st == SANE_STATUS_EOF && zeilen > 0) {
                bild = QImage(p.pixels_per_line, zeilen, QImage::Format_RGB32);
                for (int y = 0; y < zeilen; ++y) {
                    // Lines are bytes_per_line apart, which may exceed the pixel data when the
                    // device pads them.
                    const unsigned char *z = daten.data() + size_t(y) * size_t(p.bytes_per_line);
                    QRgb *ziel = reinterpret_cast<QRgb *>(bild.scanLine(y));
                    for (int x = 0; x < p.pixels_per_line; ++x)
                        ziel[x] = p.format == SANE_FRAME_RGB ? qRgb(z[3 * x], z[3 * x + 1], z[3 * x + 2])
                                                             : qRgb(z[x], z[x], z[x]);
                }
            }
        }
        // SANE wants sane_cancel after a completed scan too, not only to break one off.
        sane_cancel(h);
    }
    sane_close(h);
    if (bild.isNull())
        fehler = QStringLiteral("Der Scanner hat kein Bild geliefert.");
    else
        dpi = geraetedpi;
    return bild;
}
