// Drawing-wide settings in the plan file: edited dimension colour, binding
// margin and height-mark size ("&"), user origin and grid ("n"), the palette
// ("c"), the twenty simple and twenty complex user line styles ("g", "h"),
// widths of pens 101..199 (">") and the values the drawing only carries
// ("0", "§", "]").
#include <QString>
#include <exception>

#include "files/plandatei.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "styles/linienstile.h"

namespace {

constexpr int palettengroesse = 45;
constexpr int zusatzstiftanfang = 101;
constexpr int zusatzstiftanzahl = 99;
// The "0" record is 184 bytes: the two 16-bit words are followed by four
// filler bytes that put the last two doubles on an 8-byte boundary, as the
// record has always been stored.
constexpr int zusatzfuellbytes = 4;

// The end mark of records whose reader goes on after the three bytes on a wrong mark.
void endmarkeweiterlesen()
{
    if (!plaladen.strom.endmarkelesen())
        plaladen.plalesefehler = 1;
}

// Writes a record whose payload may fail: the end mark follows all the same.
template <typename F>
void geschuetztschreiben(uint8_t tag, F nutzdaten)
{
    plaspeichern.strom.u8(tag);
    try {
        nutzdaten(plaspeichern.strom);
    } catch (const std::exception &) {
    }
    plaspeichern.strom.endmarke();
}

} // namespace

// ---------------------------------------------------------------- "&"

void plamasseinstellungenlesen()
{
    auto &strom = plaladen.strom;
    massvorgaben.editfarbe = strom.u32();
    global.heftrand = strom.u8();
    meldewege().blattmenue->heftrandmenuesetzen(global.heftrand != 0);
    massvorgaben.kotengroesse = strom.f64();
    plaladen.kotengroessezurueck = massvorgaben.kotengroesse;
    endmarkeweiterlesen();
}

void plamasseinstellungenschreiben()
{
    auto &s = plaspeichern.strom;
    s.u8('&');
    s.u32(massvorgaben.editfarbe);
    s.u8(global.heftrand);
    s.f64(massvorgaben.kotengroesse);
    s.endmarke();
}

// ---------------------------------------------------------------- "n"

void planullpunktlesen()
{
    auto &strom = plaladen.strom;
    const double nullpunktx = strom.f64();
    const double nullpunkty = strom.f64();
    const double rasterursprungx = strom.f64();
    const double rasterursprungy = strom.f64();
    dateipunktpruefen(nullpunktx, nullpunkty);
    dateipunktpruefen(rasterursprungx, rasterursprungy);
    global.nullpunktx = nullpunktx;
    global.nullpunkty = nullpunkty;
    global.rasterursprungx = rasterursprungx;
    global.rasterursprungy = rasterursprungy;
    global.rasterwinkel = strom.f32();
    global.achsenwinkel = strom.f32();
    plaendmarkepruefen();
}

void planullpunktschreiben()
{
    auto &s = plaspeichern.strom;
    s.u8('n');
    s.f64(global.nullpunktx);
    s.f64(global.nullpunkty);
    s.f64(global.rasterursprungx);
    s.f64(global.rasterursprungy);
    s.f32(global.rasterwinkel);
    s.f32(global.achsenwinkel);
    s.endmarke();
}

// ---------------------------------------------------------------- "c"

void plapalettelesen()
{
    auto &strom = plaladen.strom;
    const uint8_t anzahl = strom.u8();
    strom.verfuegbarpruefen(4 * static_cast<int64_t>(anzahl));
    // More colours than the palette holds: all are read and dropped.
    const bool uebernehmen = anzahl <= palettengroesse;
    for (int n = 1; n <= anzahl; ++n) {
        const uint32_t farbe = strom.u32();
        if (uebernehmen)
            global.farbpalette[n] = farbe;
    }
    if (plaendmarkepruefen())
        meldewege().stillisten->palettezeichnen();
}

void plapaletteschreiben()
{
    auto &s = plaspeichern.strom;
    s.u8('c');
    s.u8(palettengroesse);
    for (int n = 1; n <= palettengroesse; ++n)
        s.u32(global.farbpalette[n]);
    s.endmarke();
}

// ---------------------------------------------------------------- "g" and "h"

void plastrichmusterlesen()
{
    auto &strom = plaladen.strom;
    for (int k = 1; k <= linienmusteranzahl; ++k) {
        const QString name = strom.kurztext();
        if (!name.isEmpty())
            global.linienmusternamen[k] = name;
        linienstile.abschnittfest[k] = strom.u8();
        linienstile.abschnittlaenge[k] = strom.f32();
        for (int i = 1; i <= strichsegmentanzahl; ++i)
            global.strichmuster[k][i] = strom.u8();
    }
    if (plaendmarkepruefen())
        meldewege().stillisten->linienstilvorschauenzeichnen();
}

void plakomplexmusterlesen()
{
    auto &strom = plaladen.strom;
    for (int k = 1; k <= linienmusteranzahl; ++k) {
        const QString name = strom.kurztext();
        if (!name.isEmpty())
            global.linienmusternamen[linienmusteranzahl + k] = name;
        auto &summen = linienstile.strichsummen[11 + k];
        summen[1] = strom.f64();
        summen[2] = strom.f64();
        auto &laengen = linienstile.strichlaengen[11 + k];
        for (int i = 1; i <= strichsegmentanzahl; ++i)
            laengen[i] = strom.f64();
    }
    // The DXF line types came with sub-version 11.
    if (plaladen.plaunterversion > 10) {
        for (int k = 1; k <= linienmusteranzahl; ++k)
            linienstile.dxflinientyp[k] = strom.u8();
    }
    if (plaendmarkepruefen())
        meldewege().stillisten->linienstilvorschauenzeichnen();
}

void plalinienmusterschreiben()
{
    auto &s = plaspeichern.strom;
    s.u8('g');
    for (int k = 1; k <= linienmusteranzahl; ++k) {
        s.kurztext(global.linienmusternamen[k]);
        s.u8(linienstile.abschnittfest[k]);
        s.f32(linienstile.abschnittlaenge[k]);
        for (int i = 1; i <= strichsegmentanzahl; ++i)
            s.u8(global.strichmuster[k][i]);
    }
    s.endmarke();

    s.u8('h');
    for (int k = 1; k <= linienmusteranzahl; ++k) {
        s.kurztext(global.linienmusternamen[linienmusteranzahl + k]);
        s.f64(linienstile.strichsummen[11 + k][1]);
        s.f64(linienstile.strichsummen[11 + k][2]);
        for (int i = 1; i <= strichsegmentanzahl; ++i)
            s.f64(linienstile.strichlaengen[11 + k][i]);
    }
    for (int k = 1; k <= linienmusteranzahl; ++k)
        s.u8(linienstile.dxflinientyp[k]);
    s.endmarke();
}

// ---------------------------------------------------------------- "0", ">", "§", "]"

// Values are stored as they are read, so a damaged record keeps those read
// before the damage.
void plazusatzwertelesen()
{
    auto &strom = plaladen.strom;
    for (int i = 1; i <= 10; ++i)
        global.zusatzwerte1[i] = strom.f64();
    for (int i = 1; i <= 10; ++i)
        global.zusatzwerte2[i] = strom.f64();
    global.zusatzwort1 = strom.u16();
    global.zusatzwort2 = strom.u16();
    strom.ueberspringen(zusatzfuellbytes);
    global.zusatzwert1 = strom.f64();
    global.zusatzwert2 = strom.f64();
    plaendmarkeimmerpruefen();
}

void plastiftbreitenlesen()
{
    auto &strom = plaladen.strom;
    strom.u8(); // the count; the record always carries pens 101..199
    for (int i = 0; i < zusatzstiftanzahl; ++i)
        global.stiftbreiten[zusatzstiftanfang + i] = strom.f64();
    plaendmarkeimmerpruefen();
}

void plazusatzfaktorenlesen()
{
    auto &strom = plaladen.strom;
    for (int i = 1; i <= 5; ++i)
        global.zusatzfaktoren[i] = strom.f64();
    plaendmarkeimmerpruefen();
}

void plazusatzmasselesen()
{
    auto &strom = plaladen.strom;
    for (int i = 1; i <= 3; ++i)
        global.zusatzmasse[i] = strom.f64();
    plaendmarkeimmerpruefen();
}

void plazusatzschreiben()
{
    auto &s = plaspeichern.strom;
    s.u8('0');
    for (int i = 1; i <= 10; ++i)
        s.f64(global.zusatzwerte1[i]);
    for (int i = 1; i <= 10; ++i)
        s.f64(global.zusatzwerte2[i]);
    s.u16(global.zusatzwort1);
    s.u16(global.zusatzwort2);
    for (int i = 0; i < zusatzfuellbytes; ++i)
        s.u8(0);
    s.f64(global.zusatzwert1);
    s.f64(global.zusatzwert2);
    s.endmarke();

    geschuetztschreiben('>', [](Planschreiber &z) {
        z.u8(zusatzstiftanzahl);
        for (int i = 0; i < zusatzstiftanzahl; ++i)
            z.f64(global.stiftbreiten[zusatzstiftanfang + i]);
    });
    geschuetztschreiben(0xA7, [](Planschreiber &z) {
        for (int i = 1; i <= 5; ++i)
            z.f64(global.zusatzfaktoren[i]);
    });
    geschuetztschreiben(']', [](Planschreiber &z) {
        for (int i = 1; i <= 3; ++i)
            z.f64(global.zusatzmasse[i]);
    });
}
