// Small plan files put together byte by byte from the file layout (not by our
// writer): each is loaded through the real loader, its store checked entry by
// entry against the values written, drawn onto an image and spot-checked,
// then saved by our writer and loaded again with the same store contents.
#include <gtest/gtest.h>

#include <QImage>
#include <bit>
#include <cmath>
#include <functional>
#include <vector>

#include "files/plandatei.h"
#include "files/planzeichnung.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leinwandbild.h"
#include "render/bildaufbau.h"

namespace planbytes_test {
namespace {

// Bytes of a file, little-endian numbers, short texts with their length byte.
class Bytefolge
{
public:
    Bytefolge &u8(uint8_t v) { return ganz(v, 1); }
    Bytefolge &i8(int8_t v) { return ganz(static_cast<uint8_t>(v), 1); }
    Bytefolge &u16(uint16_t v) { return ganz(v, 2); }
    Bytefolge &i32(int32_t v) { return ganz(static_cast<uint32_t>(v), 4); }
    Bytefolge &u32(uint32_t v) { return ganz(v, 4); }
    Bytefolge &f32(float v) { return ganz(std::bit_cast<uint32_t>(v), 4); }
    Bytefolge &f64(double v) { return ganz(std::bit_cast<uint64_t>(v), 8); }
    Bytefolge &text(const QByteArray &t)
    {
        u8(static_cast<uint8_t>(t.size()));
        daten.append(t);
        return *this;
    }
    Bytefolge &fuellbytes(int n) { return daten.append(QByteArray(n, '\xEE')), *this; }
    Bytefolge &endmarke() { return u8(123).u8(124).u8(125); }
    // Signature: length byte, the characters, filler up to 9 bytes.
    Bytefolge &signatur(const QByteArray &s)
    {
        text(s);
        return fuellbytes(8 - int(s.size()));
    }
    const QByteArray &bytes() const { return daten; }

private:
    Bytefolge &ganz(uint64_t v, int n)
    {
        for (int i = 0; i < n; ++i)
            daten.append(static_cast<char>((v >> (8 * i)) & 0xFF));
        return *this;
    }
    QByteArray daten;
};

struct Ebenenkopf
{
    QByteArray name;
    std::vector<QByteArray> folien;
};

constexpr uint16_t blattbreite = 420;
constexpr uint16_t blatthoehe = 297;
double stiftbreite(int stift) { return 0.05 * stift; }

// Signature, sub-version and the four head groups. Only what these files use:
// "ZEI.01"/"MT1.00" (framed, with preview block) or "tE1.02" (unframed, no
// preview), sub-version 1 and above (1 and 2 with the older blocks and the
// line-style names).
void kopfschreiben(Bytefolge &b, const QByteArray &signatur, uint16_t unterversion,
                   const std::vector<Ebenenkopf> &ebenen)
{
    const bool gerahmt = signatur == "ZEI.01" || signatur == "MT1.00";
    b.signatur(signatur);
    b.u16(unterversion);                 // sub-version ("tE1.02" and later)
    // Head group 1: sheet and pens.
    b.u8(0);                             // layout view off
    b.u16(blattbreite);                  // sheet width, mm
    b.u16(blatthoehe);                   // sheet height, mm
    b.u8(24);                            // number of pen widths
    for (int stift = 1; stift <= 24; ++stift)
        b.f64(stiftbreite(stift));       // width of pen 1..24, mm
    if (gerahmt)
        b.endmarke();                    // no preview: the end mark at once
    const bool alt = unterversion <= 2;
    // Head group 2: freehand lines.
    if (alt)
        b.fuellbytes(12 * 4 + 1);        // older layout: 12 x i32, u8
    b.u8(1);                             // overhang relative to the length
    b.i32(3);                            // deflection factor
    b.i32(6);                            // deflections per line
    b.f64(8.0);                          // overhang divisor
    b.u8(0);                             // accelerated display off
    if (alt)
        for (int muster = 1; muster <= 31; ++muster) {
            b.f64(2.0).f64(2.0);         // complex pattern: two values
            for (int e = 0; e < 6; ++e)
                b.f64(0.0);              // element lengths (0: kept)
        }
    if (gerahmt)
        b.endmarke();
    // Head group L: names of the user line styles 1..20.
    if (alt) {
        b.text("Eigen");                 // style 1
        for (int stil = 2; stil <= 20; ++stil)
            b.text("");                  // styles 2..20 without name
        if (gerahmt)
            b.endmarke();
    }
    // Head group 3: layers.
    b.u8(1);                             // visibility mode: all layers
    for (const Ebenenkopf &e : ebenen) {
        b.text(e.name);                  // layer name
        b.u8(1);                         // layer visible
        b.f64(0.0);                      // layer scale: the drawing's
        b.u8(1);                         // display mode: all sub-layers
        b.u8(1);                         // active sub-layer of the layer
        for (const QByteArray &f : e.folien) {
            b.text(f);                   // sub-layer name
            b.u8(1);                     // sub-layer visible
        }
        b.u8(0);                         // end of the sub-layer list
    }
    b.u8(0);                             // end of the layer list
    b.u8(1);                             // active layer
    b.u8(1);                             // active sub-layer
    if (gerahmt)
        b.endmarke();
    // Head group 4: unit, scale, dimension style.
    if (alt)
        b.fuellbytes(18 * 4);            // older layout: 18 x i32
    b.u8(1);                             // unit: mm
    b.f64(1.0);                          // unit factor to mm
    b.u8(0).u8(0).u8(0);                 // switches: ±, tolerances, ~
    b.f64(50.0).fuellbytes(2);           // scale 1:50 in 10 bytes
    for (int i = 0; i < 6; ++i)
        b.u8(0);                         // switches: unit, English, R, D, Ø, °
    b.u8(2);                             // pen of the terminators
    b.i32(2);                            // overhang of dimension lines
    b.i32(-1);                           // extension lines reach the point
    b.i32(2);                            // overhang of extension lines
    b.i32(3);                            // terminator size
    b.f64(4.0);                          // size of the angle symbol
    b.u8(1);                             // pen of dimension lines
    b.i32(3);                            // dimension text height
    b.text("Arial");                     // dimension font
    if (unterversion >= 8)
        b.u8(1);                         // horizontal value where possible
    if (gerahmt)
        b.endmarke();
}

// Object records; 'gerahmt' closes each with the end mark.
void linie(Bytefolge &b, bool gerahmt, double x1, double y1, double x2, double y2)
{
    b.u8('L').f64(x1).f64(y1).f64(x2).f64(y2);
    if (gerahmt)
        b.endmarke();
}

// An arc; the transparency byte only above sub-version 3.
void bogen(Bytefolge &b, bool gerahmt, bool mittransparenz, double mx, double my, double r, float start,
           float ende)
{
    b.u8('B').f64(mx).f64(my);           // centre
    b.f64(r).f64(r);                     // radius x, radius y
    b.f32(start).f32(ende).f32(0.0f);    // start, end angle, rotation
    if (mittransparenz)
        b.u8(0);                         // transparency
    if (gerahmt)
        b.endmarke();
}

// The attribute records (no end marks).
void farbe(Bytefolge &b, uint32_t c) { b.u8('C').u32(c); }
void planteil(Bytefolge &b, uint8_t p) { b.u8('H').u8(p); }
void folie(Bytefolge &b, uint8_t f) { b.u8('E').u8(f); }
void stift(Bytefolge &b, uint8_t s) { b.u8('P').u8(s); }
void linienstil(Bytefolge &b, int8_t s) { b.u8('S').i8(s); }

// --- What the store must hold ------------------------------------------------

struct Attribute
{
    uint32_t farbe;
    int planteil, folie, stift, linienstil;
};

void attributepruefen(const auto &r, const Attribute &a)
{
    EXPECT_EQ(r.farbe, a.farbe);
    EXPECT_EQ(r.planteil, a.planteil);
    EXPECT_EQ(r.folie, a.folie);
    if constexpr (requires { r.stift; }) {
        EXPECT_EQ(std::abs(int(r.stift)), a.stift);
        EXPECT_EQ(r.linienstil, a.linienstil);
    }
}

void liniepruefen(int32_t i, double x1, double y1, double x2, double y2, const Attribute &a)
{
    SCOPED_TRACE(i);
    ASSERT_EQ(speicher.objekttyp[i], 1);
    const tliniendaten &r = *recordlesen<tliniendaten>(i);
    EXPECT_DOUBLE_EQ(r.x1, x1);
    EXPECT_DOUBLE_EQ(r.y1, y1);
    EXPECT_DOUBLE_EQ(r.x2, x2);
    EXPECT_DOUBLE_EQ(r.y2, y2);
    EXPECT_EQ(r.z1, 0.0);
    EXPECT_EQ(r.z2, 0.0);
    EXPECT_EQ(r.pfeilanfang, 0);
    EXPECT_EQ(r.pfeilende, 0);
    attributepruefen(r, a);
}

void bogenpruefen(int32_t i, double mx, double my, double radius, float start, float ende, const Attribute &a)
{
    SCOPED_TRACE(i);
    ASSERT_EQ(speicher.objekttyp[i], 2);
    const tbogendaten &r = *recordlesen<tbogendaten>(i);
    EXPECT_DOUBLE_EQ(r.mittex, mx);
    EXPECT_DOUBLE_EQ(r.mittey, my);
    EXPECT_DOUBLE_EQ(r.radiusx, radius);
    EXPECT_DOUBLE_EQ(r.radiusy, radius);
    EXPECT_FLOAT_EQ(r.startwinkel, start);
    EXPECT_FLOAT_EQ(r.endwinkel, ende);
    EXPECT_FLOAT_EQ(r.drehwinkel, 0.0f);
    EXPECT_TRUE(r.schraffurname.isEmpty());
    attributepruefen(r, a);
}

// --- Drawing onto an image ----------------------------------------------------

constexpr int bildbreite = 400;
constexpr int bildhoehe = 300;
constexpr double mmjepixel = 0.25; // 100 x 75 mm on the image

// The whole store drawn with the image's top left corner at (ox, oy) mm.
QImage zeichnen(int32_t ox, int32_t oy)
{
    global.liniensichtbar = 1;
    global.flaechensichtbar = 1;
    global.textesichtbar = 1;
    global.schraffurensichtbar = 1;
    QImage bild(bildbreite, bildhoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    Leinwandbild leinwand(&bild);
    bildaufbauen(leinwand, Zeichenziel::bildpuffer, 1, speicher.objektanzahl, ox, oy, bildbreite, bildhoehe, 0, 0,
                 bildbreite, bildhoehe, mmjepixel, global.massstab);
    return bild;
}

// Something drawn within a pixel of the point (x, y) mm.
bool gezeichnet(const QImage &bild, double x, double y, int32_t ox = 0, int32_t oy = 0)
{
    const int px = int(std::lround((x - ox) / mmjepixel));
    const int py = int(std::lround((y - oy) / mmjepixel));
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (bild.valid(px + dx, py + dy) && (bild.pixel(px + dx, py + dy) & 0xFFFFFF) != 0xFFFFFF)
                return true;
    return false;
}

class Planbytes : public Planzeichnung
{
protected:
    // Loads the bytes, checks them with 'pruefen', saves with our writer,
    // loads that again and checks the same, store entry for entry.
    void ladenspeichernladen(const QByteArray &bytes, const std::function<void()> &pruefen)
    {
        ASSERT_TRUE(planzeichnung::dateischreiben(pfad(QStringLiteral("hand.zez")), bytes));
        neuladen(pfad(QStringLiteral("hand.zez")));
        ASSERT_EQ(plandatei.ladenverworfen, 0);
        {
            SCOPED_TRACE("von Hand gebaut");
            pruefen();
        }
        const QStringList vorher = planzeichnung::lebendebeschreibung();
        speichernnach(QStringLiteral("wieder.zez"));
        neuladen(pfad(QStringLiteral("wieder.zez")));
        ASSERT_EQ(plandatei.ladenverworfen, 0);
        EXPECT_EQ(planzeichnung::lebendebeschreibung(), vorher);
        SCOPED_TRACE("gespeichert und neu geladen");
        pruefen();
    }
};

TEST_F(Planbytes, KleinsteZeichnungMitEinerLinie)
{
    Bytefolge b;
    kopfschreiben(b, "ZEI.01", 11, {{"Grundriss", {"W\xE4" "nde"}}});
    farbe(b, 0x0000FF);                  // red (red in the low byte)
    stift(b, 3);
    linienstil(b, 1);
    linie(b, true, 10.0, 20.0, 90.0, 20.0);
    b.u8('Z');                           // end of the records, no printer name

    ladenspeichernladen(b.bytes(), [] {
        EXPECT_EQ(global.blattbreite, blattbreite);
        EXPECT_EQ(global.blatthoehe, blatthoehe);
        EXPECT_DOUBLE_EQ(global.stiftbreiten[3], stiftbreite(3));
        EXPECT_DOUBLE_EQ(global.massstab, 50.0);
        EXPECT_EQ(global.planteilnamen[1], QStringLiteral("Grundriss"));
        EXPECT_EQ(global.folienamen[folienindex(1, 1)], QStringLiteral("Wände"));
        ASSERT_EQ(planzeichnung::lebendeanzahl(), 1);
        liniepruefen(1, 10.0, 20.0, 90.0, 20.0, {0x0000FF, 1, 1, 3, 1});
        const QImage bild = zeichnen(0, 0);
        EXPECT_TRUE(gezeichnet(bild, 10.5, 20.0));
        EXPECT_TRUE(gezeichnet(bild, 50.0, 20.0));
        EXPECT_TRUE(gezeichnet(bild, 89.5, 20.0));
        EXPECT_FALSE(gezeichnet(bild, 50.0, 30.0));
        EXPECT_FALSE(gezeichnet(bild, 95.0, 20.0));
    });
}

TEST_F(Planbytes, MehrereArtenAufZweiEbenenMitGruppe)
{
    Bytefolge b;
    kopfschreiben(b, "ZEI.01", 11,
                  {{"Ebene A", {"Eins"}}, {"Ebene B", {"Eins", "Zwei"}}});
    // Layer 1, sub-layer 1 (the active ones): a black line with pen 1.
    farbe(b, 0x000000);
    stift(b, 1);
    linienstil(b, 1);
    linie(b, true, 5.0, 5.0, 45.0, 5.0);
    // Layer 2, sub-layer 2: a red circle and a green arc with pen 2.
    planteil(b, 2);
    folie(b, 2);
    farbe(b, 0x0000FF);
    stift(b, 2);
    bogen(b, true, true, 60.0, 12.0, 8.0, 0.0f, 360.0f);
    farbe(b, 0x008000);
    bogen(b, true, true, 82.0, 12.0, 8.0, 30.0f, 210.0f);
    // Still layer 2: a blue open polygon of three points.
    farbe(b, 0xFF0000);
    b.u8('F').u16(3);                    // polygon, 3 points
    b.f64(10.0).f64(40.0);               // point 1
    b.f64(40.0).f64(40.0);               // point 2
    b.f64(25.0).f64(65.0);               // point 3
    b.u8(0);                             // transparency
    b.endmarke();
    // Back to layer 1: a text of one line.
    planteil(b, 1);
    folie(b, 1);
    farbe(b, 0x000000);
    b.u8('d').u32(0x00FFFF);             // text style: second colour
    b.u8(0).u8(0).u8(0).u8(100);         // gradient, 3D direction, depth, spacing
    b.endmarke();
    b.u8('D').f64(60.0).f64(55.0);       // text at the anchor
    b.f32(6.0f).f32(30.0f).f32(0.0f);    // height, line width, angle
    b.u8(0);                             // alignment
    b.u8(1);                             // one line
    b.text("Arial");                     // font
    b.text("Wand").text("0000");         // the line and its format string
    b.endmarke();
    // A group of two lines on layer 1, its box as written.
    b.u8('G').f64(5.0).f64(25.0).f64(45.0).f64(32.0);
    b.text("Rahmen");                    // group name
    b.endmarke();
    linie(b, true, 5.0, 25.0, 45.0, 25.0);
    linie(b, true, 5.0, 32.0, 45.0, 32.0);
    b.u8('Y').endmarke();                // group end
    b.u8('Z');

    ladenspeichernladen(b.bytes(), [] {
        EXPECT_EQ(global.planteilnamen[2], QStringLiteral("Ebene B"));
        EXPECT_EQ(global.folienamen[folienindex(2, 2)], QStringLiteral("Zwei"));
        ASSERT_EQ(speicher.objektanzahl, 9);
        liniepruefen(1, 5.0, 5.0, 45.0, 5.0, {0x000000, 1, 1, 1, 1});
        bogenpruefen(2, 60.0, 12.0, 8.0, 0.0f, 360.0f, {0x0000FF, 2, 2, 2, 1});
        bogenpruefen(3, 82.0, 12.0, 8.0, 30.0f, 210.0f, {0x008000, 2, 2, 2, 1});
        {
            ASSERT_EQ(speicher.objekttyp[4], 3);
            const Tpolygondaten &r = *recordlesen<Tpolygondaten>(4);
            ASSERT_EQ(r.punktzahl, 3);
            const double x[] = {10.0, 40.0, 25.0}, y[] = {40.0, 40.0, 65.0};
            for (int k = 0; k < 3; ++k) {
                EXPECT_DOUBLE_EQ(r.xwerte[k], x[k]) << k;
                EXPECT_DOUBLE_EQ(r.ywerte[k], y[k]) << k;
            }
            EXPECT_TRUE(r.schraffurname.isEmpty());
            attributepruefen(r, {0xFF0000, 2, 2, 2, 1});
        }
        {
            ASSERT_EQ(speicher.objekttyp[5], 17);
            const Tfliestextdaten &r = *recordlesen<Tfliestextdaten>(5);
            EXPECT_DOUBLE_EQ(r.x, 60.0);
            EXPECT_DOUBLE_EQ(r.y, 55.0);
            EXPECT_FLOAT_EQ(r.hoehe, 6.0f);
            EXPECT_FLOAT_EQ(r.breite, 30.0f);
            EXPECT_FLOAT_EQ(r.drehwinkel, 0.0f);
            EXPECT_EQ(r.schriftart, QStringLiteral("Arial"));
            ASSERT_EQ(r.zeilenanzahl, 1);
            EXPECT_EQ(r.zeilen[1], QStringLiteral("Wand"));
            EXPECT_EQ(r.zweitfarbe, 0x00FFFFu);
            EXPECT_EQ(r.zeilenabstand, 100);
            attributepruefen(r, {0x000000, 1, 1, 0, 0});
        }
        {
            ASSERT_EQ(speicher.objekttyp[6], 8);
            const tgruppendaten &r = *recordlesen<tgruppendaten>(6);
            EXPECT_EQ(r.name, QStringLiteral("Rahmen"));
            EXPECT_DOUBLE_EQ(r.xmin, 5.0);
            EXPECT_DOUBLE_EQ(r.ymin, 25.0);
            EXPECT_DOUBLE_EQ(r.xmax, 45.0);
            EXPECT_DOUBLE_EQ(r.ymax, 32.0);
            EXPECT_EQ(r.planteil, 1);
            EXPECT_EQ(r.folie, 1);
        }
        liniepruefen(7, 5.0, 25.0, 45.0, 25.0, {0x000000, 1, 1, 2, 1});
        liniepruefen(8, 5.0, 32.0, 45.0, 32.0, {0x000000, 1, 1, 2, 1});
        EXPECT_EQ(speicher.objekttyp[9], 9);

        const QImage bild = zeichnen(0, 0);
        EXPECT_TRUE(gezeichnet(bild, 25.0, 5.0));        // line
        EXPECT_TRUE(gezeichnet(bild, 68.0, 12.0));       // circle, right
        EXPECT_TRUE(gezeichnet(bild, 60.0, 4.0));        // circle, top
        EXPECT_FALSE(gezeichnet(bild, 60.0, 12.0));      // circle centre
        EXPECT_TRUE(gezeichnet(bild, 25.0, 40.0));       // polygon edge
        EXPECT_TRUE(gezeichnet(bild, 32.5, 52.5));       // polygon, second edge
        EXPECT_FALSE(gezeichnet(bild, 17.5, 52.5));      // an open polygon: no closing edge
        EXPECT_FALSE(gezeichnet(bild, 25.0, 47.0));      // inside the open polygon
        EXPECT_TRUE(gezeichnet(bild, 25.0, 25.0));       // group member
        EXPECT_TRUE(gezeichnet(bild, 25.0, 32.0));       // group member
        EXPECT_FALSE(gezeichnet(bild, 25.0, 28.5));      // between them
        // The picture build-up paints no texts yet: the text is checked in
        // the store only.
    });
}

// An unframed file of an older signature and sub-version: no end marks, an
// arc without transparency byte, a line style of the older numbering; the
// loader moves everything by the sheet position.
TEST_F(Planbytes, AeltereSignaturWirdUmDieBlattlageVerschoben)
{
    Bytefolge b;
    kopfschreiben(b, "tE1.02", 3, {{"Alt", {"Eins"}}});
    farbe(b, 0x000000);
    stift(b, 1);
    linienstil(b, 1);
    linie(b, false, 10.0, 10.0, 60.0, 10.0);
    linienstil(b, 15);                   // older numbering: style 74 today
    linie(b, false, 10.0, 30.0, 60.0, 30.0);
    linienstil(b, 1);
    bogen(b, false, false, 30.0, 50.0, 10.0, 0.0f, 360.0f);
    b.u8('Z');

    ladenspeichernladen(b.bytes(), [] {
        const int32_t dx = global.blattx, dy = global.blatty;
        EXPECT_EQ(dx, std::lround(global.zeichnungsbreite / 2.0 - blattbreite / 2.0));
        EXPECT_EQ(dy, int32_t(std::nearbyint(global.zeichnungshoehe / 2.0 - blatthoehe / 2.0)));
        ASSERT_EQ(speicher.objektanzahl, 3);
        liniepruefen(1, 10.0 + dx, 10.0 + dy, 60.0 + dx, 10.0 + dy, {0, 1, 1, 1, 1});
        liniepruefen(2, 10.0 + dx, 30.0 + dy, 60.0 + dx, 30.0 + dy, {0, 1, 1, 1, 74});
        bogenpruefen(3, 30.0 + dx, 50.0 + dy, 10.0, 0.0f, 360.0f, {0, 1, 1, 1, 1});
        EXPECT_EQ(recordlesen<tbogendaten>(3)->transparenz, 0);

        const QImage bild = zeichnen(dx, dy);
        EXPECT_TRUE(gezeichnet(bild, 35.0 + dx, 10.0 + dy, dx, dy));
        EXPECT_TRUE(gezeichnet(bild, 40.0 + dx, 50.0 + dy, dx, dy));
        EXPECT_FALSE(gezeichnet(bild, 30.0 + dx, 50.0 + dy, dx, dy));
        EXPECT_FALSE(gezeichnet(bild, 35.0 + dx, 20.0 + dy, dx, dy));
        // Nothing where the objects lay before the move.
        EXPECT_FALSE(gezeichnet(zeichnen(0, 0), 35.0, 10.0));
    });
}

// A framed file of the older signature whose stored sub-version 2 is read as
// sub-version 1 with the old framed layout: older head blocks, line-style
// names, transparency bytes present, line styles above 90 kept, a text
// alignment 0 read as 4; nothing moves.
TEST_F(Planbytes, AltesGerahmtesFormatMitUnterversionZwei)
{
    Bytefolge b;
    kopfschreiben(b, "MT1.00", 2, {{"Alt", {"Eins"}}});
    farbe(b, 0x000000);
    stift(b, 2);
    linienstil(b, 95);
    linie(b, true, 10.0, 10.0, 60.0, 10.0);
    linienstil(b, 1);
    bogen(b, true, true, 30.0, 40.0, 10.0, 0.0f, 360.0f);
    b.u8('D').f64(70.0).f64(60.0);       // text at the anchor
    b.f32(5.0f).f32(20.0f).f32(0.0f);    // height, line width, angle
    b.u8(0);                             // alignment
    b.u8(1);                             // one line
    b.text("Arial");                     // font
    b.text("Alt").text("000");           // the line and its format string
    b.endmarke();
    b.u8('Z');

    ladenspeichernladen(b.bytes(), [] {
        ASSERT_EQ(speicher.objektanzahl, 3);
        liniepruefen(1, 10.0, 10.0, 60.0, 10.0, {0, 1, 1, 2, 95});
        bogenpruefen(2, 30.0, 40.0, 10.0, 0.0f, 360.0f, {0, 1, 1, 2, 1});
        ASSERT_EQ(speicher.objekttyp[3], 17);
        EXPECT_EQ(recordlesen<Tfliestextdaten>(3)->ausrichtung, 4);
        EXPECT_EQ(recordlesen<Tfliestextdaten>(3)->zeilen[1], QStringLiteral("Alt"));
        EXPECT_DOUBLE_EQ(global.massstab, 50.0);
        EXPECT_EQ(global.planteilnamen[1], QStringLiteral("Alt"));

        const QImage bild = zeichnen(0, 0);
        EXPECT_TRUE(gezeichnet(bild, 40.0, 40.0));       // circle, right
        EXPECT_FALSE(gezeichnet(bild, 30.0, 40.0));      // circle centre
    });
}

} // namespace

} // namespace planbytes_test
