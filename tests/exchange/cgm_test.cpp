// The binary CGM reader: files built byte by byte after the binary encoding
// of the standard (element headers, the number formats and their
// precisions), read into the entity model and through the import.
#include <QtEndian>
#include <cmath>
#include <cstring>

#include "exchange/cadhilfen.h"
#include "exchange/cadimport.h"
#include "exchange/cgmlesen.h"
#include "kernel/speicher/importschalter.h"

namespace cgmtest {

// Parameter encodings.
QByteArray ganz(const std::vector<int64_t> &werte, int bits = 16)
{
    // The cast to uint64_t keeps the two's complement pattern, so one loop writes signed and
    // unsigned numbers, high byte first: -2 at 16 bits gives FF FE. Higher bits are dropped, so
    // 70000 at 16 bits becomes 4464, which the precision test below relies on. The width must be a
    // multiple of 8.
    QByteArray r;
    for (int64_t v : werte)
        for (int b = bits - 8; b >= 0; b -= 8)
            r += char((uint64_t(v) >> b) & 255);
    return r;
}
QByteArray i16(const std::vector<int64_t> &werte) { return ganz(werte, 16); }
QByteArray fest32(double v)
{
    // The whole part is rounded down, not towards zero, because the fraction is unsigned and is
    // added to it: -1.5 is written as -2 and 32768, that is -2 + 0.5.
    const double ganzteil = std::floor(v);
    return ganz({int64_t(ganzteil), int64_t(std::llround((v - ganzteil) * 65536.0))}, 16);
}
QByteArray fest64(double v)
{
    // As in fest32, but with 32 bits for each half, so 70000 fits the whole part here: 2.25 gives
    // 2 and 0x40000000.
    const double ganzteil = std::floor(v);
    return ganz({int64_t(ganzteil), int64_t(std::llround((v - ganzteil) * 4294967296.0))}, 32);
}
QByteArray gleit32(float v)
{
    // memcpy takes over the bit pattern of the float, not its value, and ganz then writes it high
    // byte first whatever the byte order of the machine.
    uint32_t u;
    std::memcpy(&u, &v, 4);
    return ganz({int64_t(u)}, 32);
}
QByteArray gleit64(double v)
{
    // The pattern goes through int64_t and back to uint64_t in ganz without losing a bit, so NaN,
    // infinity and negative values survive too.
    uint64_t u;
    std::memcpy(&u, &v, 8);
    return ganz({int64_t(u)}, 64);
}
// Short string form: one count byte, then the characters. A count of 255 introduces the long form,
// so this holds for at most 254 bytes; the long strings further down are put together by hand.
QByteArray zeichen(const QByteArray &t) { return char(t.size()) + t; }

// A metafile: BEGIN METAFILE, picture and body open; fertig() closes them.
struct Cgm
{
    // The bytes written so far. Tests also read it directly, to append raw bytes or to cut pieces
    // out of it.
    QByteArray c;
    // Opens the metafile but no picture, so that descriptor elements such as precisions can be
    // added before koerper() or a hand-written BEGIN PICTURE.
    Cgm()
    {
        element(0, 1, zeichen("test"));
        element(1, 1, i16({1})); // version 1
    }
    // Appends one element and returns the object, so calls can be chained. The caller must encode
    // the parameter in the precisions in force at that place; nothing is checked here, which lets
    // tests write invalid values as well.
    Cgm &element(int klasse, int id, const QByteArray &parameter)
    {
        const qsizetype n = parameter.size();
        // Header word: 4 bits class, 7 bits id, 5 bits length. A polyline (4, 1) with 8 bytes
        // gives 0x4028. Length 31 announces the long form, so 0x403F starts a long polyline.
        const int kopf = klasse << 12 | id << 5 | int(std::min<qsizetype>(n, 31));
        c += char(kopf >> 8);
        c += char(kopf & 255);
        if (n < 31) {
            c += parameter;
            // Elements start on even offsets. The pad byte is not counted in the length, so a
            // one-byte colour index has length 1 but takes two bytes.
            if (n & 1)
                c += '\0';
            return *this;
        }
        // Long form in partitions of at most 32766 bytes.
        qsizetype pos = 0;
        do {
            // The limit is even, so only the last partition can have an odd length and a single
            // pad byte after the loop is enough.
            const qsizetype teil = std::min<qsizetype>(n - pos, 32766);
            // Bit 15 of the length word says that another partition follows; the lower 15 bits are
            // the length of this one.
            const int wort = int(teil) | (pos + teil < n ? 0x8000 : 0);
            c += char(wort >> 8);
            c += char(wort & 255);
            c += parameter.mid(pos, teil);
            pos += teil;
        } while (pos < n);
        if (n & 1)
            c += '\0';
        return *this;
    }
    // Opens picture and body in one go. Tests that need picture descriptor elements, such as
    // scaling mode or line width mode, write the elements (0, 3) and (0, 4) themselves and put
    // theirs in between.
    Cgm &koerper()
    {
        element(0, 3, zeichen("p"));
        element(0, 4, {});
        return *this;
    }
    // Appends the closing elements to c itself, so it is to be called once, after the last
    // element.
    QByteArray fertig()
    {
        element(0, 5, {});
        element(0, 2, {});
        return c;
    }
};

// Passes the reader's message on when the caller asks for it, whatever the result, so a failing
// assertion can print it.
bool lesen(const QByteArray &d, CadZeichnung &z, QString *meldung = nullptr)
{
    QString fehler;
    const bool ok = cgmlesen(d, z, fehler);
    if (meldung)
        *meldung = fehler;
    return ok;
}

// Every number of the model is finite.
bool endlich(const CadZeichnung &z)
{
    // isfinite rejects both NaN and the infinities. Besides the points, the loop below covers the
    // axis, radius, angles, height and line width, since a bad scale factor could reach any of
    // these.
    auto pt = [](const CadPunkt &p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); };
    for (const CadEintrag &e : z.modell) {
        for (const CadPunkt &p : e.punkte)
            if (!pt(p))
                return false;
        const CadZusatz &zu = e.z();
        if (!pt(zu.achse) || !std::isfinite(zu.radius) || !std::isfinite(zu.verhaeltnis) ||
            !std::isfinite(zu.winkel1) || !std::isfinite(zu.winkel2) || !std::isfinite(zu.drehwinkel) ||
            !std::isfinite(zu.hoehe) || !std::isfinite(e.staerke))
            return false;
    }
    return true;
}

// Returns the entries in model order, as pointers into z.modell: they hold only while z lives and
// its model is not changed.
std::vector<const CadEintrag *> arten(const CadZeichnung &z, CadArt art)
{
    std::vector<const CadEintrag *> r;
    for (const CadEintrag &e : z.modell)
        if (e.art == art)
            r.push_back(&e);
    return r;
}

TEST(Cgmlesen, TextsTakeOrientationHeightAndAlignment)
{
    struct Fall
    {
        const char *name;
        std::vector<int64_t> orientierung; // up x, up y, base x, base y
        // Codes as they stand in the file. In the cases below horizontal 1, 2, 3 stand for left,
        // centre, right, and vertical 1 to 5 for top, cap, half, base, bottom.
        int ausrh, ausrv;                             // TEXT ALIGNMENT (0: not given)
        double winkel;
        // Expected codes of the model: h is 0 left, 1 centre, 2 right; v is 0 baseline, 1 bottom,
        // 2 middle, 3 top.
        uint8_t h, v;
    };
    // The expected angle is the direction of the base vector, brought into 0 to 360 degrees: (1,
    // -1) gives 315. For (866, 500) it is about 30.0007 degrees, which is why the angle is
    // compared with a tolerance of 1e-3.
    const std::vector<Fall> faelle = {
        {"waagerecht", {0, 1, 1, 0}, 0, 0, 0.0, 0, 0},
        {"30 grad", {-500, 866, 866, 500}, 0, 0, 30.0, 0, 0},
        {"senkrecht mittig", {-1, 0, 0, 1}, 2, 3, 90.0, 1, 2},
        {"kopfueber rechts oben", {0, -1, -1, 0}, 3, 1, 180.0, 2, 3},
        {"-45 grad links unten", {1, 1, 1, -1}, 1, 5, 315.0, 0, 1},
        // Mirrored: read upright along the up vector, running from the other end.
        {"gespiegelt", {0, 1, -1, 0}, 1, 4, 0.0, 2, 0},
        // Sheared: the base line holds.
        {"geschert", {1, 1, 1, 0}, 0, 2, 0.0, 0, 3},
        // Degenerate vectors: horizontal.
        {"nullvektor", {0, 0, 1, 0}, 0, 0, 0.0, 0, 0},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        Cgm c;
        c.koerper();
        c.element(5, 15, i16({7}));                // CHARACTER HEIGHT
        c.element(5, 16, i16(f.orientierung));     // CHARACTER ORIENTATION
        // Two 16-bit codes followed by the two continuous fractions. The fractions are written
        // even where they play no part, because the element has a fixed layout; reals are 32-bit
        // fixed point by default.
        if (f.ausrh || f.ausrv)
            c.element(5, 18, i16({f.ausrh, f.ausrv}) + fest32(0) + fest32(0));
        // Position, final flag, string. A flag of 1 means the text is complete and no APPEND TEXT
        // follows.
        c.element(4, 4, i16({100, 200, 1}) + zeichen("Grundriss"));
        CadZeichnung z;
        ASSERT_TRUE(lesen(c.fertig(), z));
        const auto t = arten(z, CadArt::Text);
        ASSERT_EQ(t.size(), 1u);
        const CadEintrag &e = *t[0];
        EXPECT_EQ(e.z().text, QStringLiteral("Grundriss"));
        EXPECT_NEAR(e.z().drehwinkel, f.winkel, 1e-3);
        EXPECT_DOUBLE_EQ(e.z().hoehe, 7.0);
        EXPECT_EQ(e.z().ausrichtungh, f.h);
        EXPECT_EQ(e.z().ausrichtungv, f.v);
        ASSERT_FALSE(e.punkte.empty());
        EXPECT_DOUBLE_EQ(e.punkte[0].x, 100.0);
        EXPECT_DOUBLE_EQ(e.punkte[0].y, 200.0);
        // A text aligned other than left on the baseline carries a second point, the alignment
        // point; here both points are the position from the file.
        if (f.h || f.v) {
            ASSERT_EQ(e.punkte.size(), 2u);
            EXPECT_DOUBLE_EQ(e.punkte[1].x, 100.0);
            EXPECT_DOUBLE_EQ(e.punkte[1].y, 200.0);
        }
    }

    // Continuous alignment by its fractions; the text path decides "normal".
    Cgm c;
    c.koerper();
    // Codes 4 and 6 select the continuous alignment. Fraction 1.0 across is the right end and 0.5
    // up is the middle, so both expected codes are 2.
    c.element(5, 18, i16({4, 6}) + fest32(1.0) + fest32(0.5));
    c.element(4, 4, i16({0, 0, 1}) + zeichen("a"));
    // Attributes stay in force until they are set again, so the second text needs the alignment
    // put back to normal before the path can decide it.
    c.element(5, 18, i16({0, 0}) + fest32(0) + fest32(0));
    c.element(5, 17, i16({1})); // path left: normal is right-aligned
    c.element(4, 4, i16({0, 0, 1}) + zeichen("b"));
    CadZeichnung z;
    ASSERT_TRUE(lesen(c.fertig(), z));
    const auto t = arten(z, CadArt::Text);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0]->z().ausrichtungh, 2);
    EXPECT_EQ(t[0]->z().ausrichtungv, 2);
    EXPECT_EQ(t[1]->z().ausrichtungh, 2);
    EXPECT_EQ(t[1]->z().ausrichtungv, 0);
}

TEST(Cgmlesen, RestrictedAndAppendedTexts)
{
    Cgm c;
    c.koerper();
    // This height of 10 is the one the restricted texts are measured against: the box of 4 lowers
    // it to 4, the box of 20 leaves 10.
    c.element(5, 15, i16({10}));
    // RESTRICTED TEXT: a box 4 high lowers the height; one 20 high leaves it.
    c.element(4, 5, i16({50, 4, 0, 0, 1}) + zeichen("klein"));
    // The parameters are box width, box height, position x and y, final flag, string.
    c.element(4, 5, i16({50, 20, 0, 100, 1}) + zeichen("gross"));
    // TEXT not final, then APPEND TEXT parts; attributes may come between.
    c.element(4, 4, i16({0, 200, 0}) + zeichen("Grund"));
    // Text colour index 2, one byte at the default colour index precision. It must not close the
    // text that is still open.
    c.element(5, 14, QByteArray("\x02", 1));
    c.element(4, 6, i16({0}) + zeichen("ri"));
    c.element(4, 6, i16({1}) + zeichen("ss"));
    // An appended text without a text before it is dropped.
    c.element(4, 6, i16({1}) + zeichen("verloren"));
    // A text left open ends at the next primitive.
    c.element(4, 4, i16({0, 300, 0}) + zeichen("offen"));
    // This polyline ends the open text "offen", which therefore has to be stored first.
    c.element(4, 1, i16({0, 0, 10, 0}));
    CadZeichnung z;
    ASSERT_TRUE(lesen(c.fertig(), z));
    const auto t = arten(z, CadArt::Text);
    // Four entries: the two restricted texts, the joined one and the open one. "verloren" makes
    // none, and the appended parts add no entries of their own.
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0]->z().text, QStringLiteral("klein"));
    EXPECT_DOUBLE_EQ(t[0]->z().hoehe, 4.0);
    EXPECT_DOUBLE_EQ(t[1]->z().hoehe, 10.0);
    EXPECT_EQ(t[2]->z().text, QStringLiteral("Grundriss"));
    // The joined text stands at the position of its first part; APPEND TEXT brings no position.
    EXPECT_DOUBLE_EQ(t[2]->punkte[0].y, 200.0);
    EXPECT_EQ(t[3]->z().text, QStringLiteral("offen"));
    // The open text keeps its place before the polyline that ended it.
    EXPECT_EQ(z.modell.back().art, CadArt::Polylinie);
}

TEST_F(Importtest, ARotatedCgmTextArrivesAtItsAngle)
{
    Cgm c;
    c.koerper();
    c.element(4, 1, i16({0, 0, 1000, 1000}));
    c.element(5, 15, i16({5}));
    c.element(5, 16, i16({-500, 866, 866, 500}));
    c.element(4, 4, i16({100, 100, 1}) + zeichen("Schnitt A-A"));
    c.element(5, 16, i16({-1, 0, 0, 1}));
    // The height is still 5 here, but the box is only 3 high, hence the expected height of 3 for
    // the second text.
    c.element(4, 5, i16({100, 3, 500, 100, 1}) + zeichen("Achse"));
    const Cadergebnis e = cadimportieren(bytesschreiben(QStringLiteral("text.cgm"), c.fertig()));
    ASSERT_TRUE(e.gelesen) << e.fehler.toStdString();
    const std::vector<int32_t> texte = eintraege(17);
    ASSERT_EQ(texte.size(), 2u);
    // Angle in degrees and height for each text, in file order.
    const float erwartet[2][2] = {{30.0f, 5.0f}, {90.0f, 3.0f}};
    for (size_t k = 0; k < 2; ++k) {
        QString schrift;
        float hoehe = 0, breite = 0, winkel = 0;
        // Further output values the call needs; they are not checked here.
        uint8_t a1 = 0, a2 = 0, a3 = 0, a4 = 0, a5 = 0;
        textattributelesen(texte[k], schrift, hoehe, breite, winkel, a1, a2, a3, a4, a5);
        EXPECT_NEAR(winkel, erwartet[k][0], 1e-2);
        EXPECT_FLOAT_EQ(hoehe, erwartet[k][1]);
    }
}

TEST_F(Importtest, CgmMarkersArriveAsPointsOnlyWithTheSwitch)
{
    Cgm c;
    c.koerper();
    // The index is a single byte, the default colour index precision, unlike the 16-bit
    // coordinates.
    c.element(5, 8, QByteArray("\x02", 1)); // marker colour 2 (red)
    // One marker element with three positions has to give three separate point entries.
    c.element(4, 3, i16({10, 10, 20, 20, 30, 10}));
    c.element(4, 1, i16({0, 0, 100, 0}));
    const QByteArray datei = c.fertig();
    CadZeichnung z;
    ASSERT_TRUE(lesen(datei, z));
    const auto punkte = arten(z, CadArt::Punkt);
    ASSERT_EQ(punkte.size(), 3u);
    EXPECT_DOUBLE_EQ(punkte[2]->punkte[0].x, 30.0);
    // Red sits in the low byte of the model's colours, blue in the high one.
    EXPECT_EQ(punkte[0]->farbe, 0x0000FF);

    for (const uint8_t schalter : {uint8_t(0), uint8_t(1)}) {
        SCOPED_TRACE(int(schalter));
        // Both runs import the same file, so the state is cleared and set up again; otherwise the
        // records of the first run would be counted in the second.
        Zustandstest::zuruecksetzen();
        SetUp();
        importschalter.punkteimport = schalter;
        const Cadergebnis e = cadimportieren(bytesschreiben(QStringLiteral("marken.cgm"), datei));
        ASSERT_TRUE(e.gelesen) << e.fehler.toStdString();
        int marken = 0;
        for (int32_t p : eintraege(1)) {
            const tliniendaten *l = recordansehen<tliniendaten>(p);
            // A marker arrives as a line record whose two ends coincide. The real line from the
            // polyline, 100 long, fails this test and is not counted.
            if (l->x1 == l->x2 && l->y1 == l->y2) {
                ++marken;
                EXPECT_EQ(l->pfeilanfang, 2);
                EXPECT_EQ(l->pfeilende, 21);
            }
        }
        EXPECT_EQ(marken, schalter ? 3 : 0);
        // The switch is global and would otherwise carry over into tests that run later.
        importschalter.punkteimport = 0;
    }
}

TEST(Cgmlesen, PolygonSetPartsAndTheirVisibleEdges)
{
    // Each vertex is a triple x, y, flag, and the flag belongs to the edge that leaves the vertex:
    // 0 invisible, 1 visible, 2 and 3 the same but ending the part, with the edge running back to
    // its start.
    Cgm c;
    c.koerper();
    c.element(4, 8,
              i16({// A square, all edges visible, closed by flag 3.
                   0, 0, 1, 100, 0, 1, 100, 100, 1, 0, 100, 3,
                   // A hole, edges invisible (the outline of the fill): closed too.
                   40, 40, 0, 60, 40, 0, 60, 60, 2,
                   // A part with one invisible edge, (300,0)-(400,0): the rest open.
                   300, 0, 0, 400, 0, 1, 400, 100, 1, 300, 100, 3}));
    CadZeichnung z;
    ASSERT_TRUE(lesen(c.fertig(), z));
    const auto p = arten(z, CadArt::Polylinie);
    ASSERT_EQ(p.size(), 3u);
    // Bit 0 marks a closed polyline. The start point is not repeated at the end, so the square has
    // 4 points.
    EXPECT_EQ(p[0]->flags & 1, 1u);
    EXPECT_EQ(p[0]->punkte.size(), 4u);
    // All edges of the hole are invisible. It is kept whole all the same, as it bounds the filled
    // area.
    EXPECT_EQ(p[1]->flags & 1, 1u);
    EXPECT_EQ(p[1]->punkte.size(), 3u);
    // With the edge (300,0)-(400,0) left out, the chain has to begin behind the gap: (400,0),
    // (400,100), (300,100), (300,0). That is four points and three edges, with the closing edge
    // spelled out and the closed bit clear.
    EXPECT_EQ(p[2]->flags & 1, 0u);
    ASSERT_EQ(p[2]->punkte.size(), 4u);
    EXPECT_DOUBLE_EQ(p[2]->punkte.front().x, 400.0);
    EXPECT_DOUBLE_EQ(p[2]->punkte.front().y, 0.0);
    EXPECT_DOUBLE_EQ(p[2]->punkte.back().x, 300.0);
    EXPECT_DOUBLE_EQ(p[2]->punkte.back().y, 0.0);
}

// The model's ellipse through a point: (x·a)² / |a|⁴ + (x·n)² / (|a|² r)² = 1.
double ellipsenwert(const CadEintrag &e, double x, double y)
{
    // The axis is relative to the centre punkte[0]; its length is the major half axis and r times
    // that the minor one. For axis (100, 0), r = 0.5 and the point (0, 50): u = 0, v = 50, and
    // 2500 / (10000 · 0.25) = 1.
    const CadPunkt &a = e.z().achse;
    const double la = std::hypot(a.x, a.y), r = e.z().verhaeltnis;
    const double dx = x - e.punkte[0].x, dy = y - e.punkte[0].y;
    // u and v are the point's coordinates along the major axis and square to it. The division
    // needs an axis of non-zero length.
    const double u = (dx * a.x + dy * a.y) / la, v = (-dx * a.y + dy * a.x) / la;
    return u * u / (la * la) + v * v / (la * la * r * r);
}

TEST(Cgmlesen, EllipsesAndEllipticalArcs)
{
    Cgm c;
    c.koerper();
    // Quarter from the major towards the minor axis.
    c.element(4, 18, i16({0, 0, 100, 0, 0, 50, 1, 0, 0, 1}));
    // The same rays with the second diameter turned over: three quarters.
    c.element(4, 18, i16({0, 0, 100, 0, 0, -50, 1, 0, 0, 1}));
    // Conjugate diameters that are not square to each other, the second longer.
    c.element(4, 17, i16({10, 10, 110, 10, 60, 210}));
    // Closed by its chord and as a pie.
    c.element(4, 19, i16({0, 0, 100, 0, 0, 50, 1, 0, 0, 1, 1}));
    // The last parameter chooses the closure: 1 above is the chord, 0 here the pie.
    c.element(4, 19, i16({0, 0, 100, 0, 0, 50, 1, 0, 0, 1, 0}));
    // Degenerate: parallel diameters, a zero ray.
    c.element(4, 17, i16({0, 0, 100, 0, 200, 0}));
    // The start ray (0, 0) has no direction, so no start angle can be derived from it.
    c.element(4, 18, i16({0, 0, 100, 0, 0, 50, 0, 0, 0, 1}));
    CadZeichnung z;
    ASSERT_TRUE(lesen(c.fertig(), z));
    ASSERT_TRUE(endlich(z));
    const auto el = arten(z, CadArt::Ellipse);
    // Two open arcs, one whole ellipse and two closed arcs. The two degenerate elements are left
    // out without failing the file.
    ASSERT_EQ(el.size(), 5u);
    // Sweep between the two parameters, brought above 0 and up to 2π. Equal angles count as the
    // whole ellipse, not as an empty arc.
    auto bogen = [](const CadEintrag *e) {
        double b = e->z().winkel2 - e->z().winkel1;
        return b <= 0 ? b + 2 * M_PI : b;
    };
    EXPECT_NEAR(el[0]->z().achse.x, 100.0, 1e-9);
    EXPECT_NEAR(el[0]->z().verhaeltnis, 0.5, 1e-12);
    EXPECT_NEAR(el[0]->z().winkel1, 0.0, 1e-12);
    EXPECT_NEAR(bogen(el[0]), M_PI / 2, 1e-12);
    // The order of the diameters sets the direction: with (0, -50) as the second one the arc
    // leaves (100, 0) downwards and reaches the ray (0, 1) after three quarters.
    EXPECT_NEAR(bogen(el[1]), 3 * M_PI / 2, 1e-12);
    // The arc of el[1] passes (0, -50): its middle parameter lies there.
    {
        const CadEintrag &e = *el[1];
        // Half the sweep beyond the start. For parameters from 90 to 360 degrees this is 225
        // degrees, the point (-70.7, -35.4).
        const double mitte = e.z().winkel1 + bogen(&e) / 2;
        const CadPunkt &a = e.z().achse;
        // Point at a parameter t, relative to the centre: axis · cos t plus the axis turned by 90
        // degrees, times the ratio, · sin t.
        const double x = a.x * std::cos(mitte) - a.y * e.z().verhaeltnis * std::sin(mitte);
        const double y = a.y * std::cos(mitte) + a.x * e.z().verhaeltnis * std::sin(mitte);
        EXPECT_NEAR(x, -100 / std::sqrt(2.0), 1e-6);
        EXPECT_NEAR(y, -50 / std::sqrt(2.0), 1e-6);
    }
    // The sheared one: a true major axis, ratio below 1, through both diameter ends.
    EXPECT_LT(el[2]->z().verhaeltnis, 1.0);
    // The half diameters are (100, 0) and (50, 200), so neither is an axis of the ellipse.
    // Checking that their ends, and the opposite end (-90, 10), lie on the curve avoids fixing the
    // axis itself.
    EXPECT_NEAR(ellipsenwert(*el[2], 110, 10), 1.0, 1e-9);
    EXPECT_NEAR(ellipsenwert(*el[2], 60, 210), 1.0, 1e-9);
    EXPECT_NEAR(ellipsenwert(*el[2], -90, 10), 1.0, 1e-9);
    EXPECT_NEAR(bogen(el[2]), 2 * M_PI, 1e-12);
    // Chord and pie.
    const auto p = arten(z, CadArt::Polylinie);
    // The curved part is an ellipse entry and the straight closure a polyline of its own: two
    // points for the chord from (100, 0) to (0, 50), three for the pie, with the centre in the
    // middle.
    ASSERT_EQ(p.size(), 2u);
    ASSERT_EQ(p[0]->punkte.size(), 2u);
    EXPECT_NEAR(p[0]->punkte[0].x, 100, 1e-9);
    EXPECT_NEAR(p[0]->punkte[1].y, 50, 1e-9);
    ASSERT_EQ(p[1]->punkte.size(), 3u);
    EXPECT_NEAR(p[1]->punkte[1].x, 0, 1e-9);
}

TEST_F(Importtest, ACgmEllipticalArcBecomesAnArcObject)
{
    Cgm c;
    c.koerper();
    c.element(4, 18, i16({0, 0, 100, 0, 0, 50, 1, 0, 0, 1}));
    const Cadergebnis e = cadimportieren(bytesschreiben(QStringLiteral("bogen.cgm"), c.fertig()));
    ASSERT_TRUE(e.gelesen) << e.fehler.toStdString();
    const std::vector<int32_t> boegen = eintraege(2);
    ASSERT_EQ(boegen.size(), 1u);
    const tbogendaten *b = recordansehen<tbogendaten>(boegen[0]);
    EXPECT_NEAR(b->radiusx, 100, 1e-9);
    EXPECT_NEAR(b->radiusy, 50, 1e-9);
    // The record holds degrees. Adding 360 before fmod keeps the difference positive when the arc
    // runs across zero, so the check does not depend on where the arc starts.
    EXPECT_NEAR(std::fmod(double(b->endwinkel) - b->startwinkel + 360.0, 360.0), 90.0, 1e-3);
}

TEST(Cgmlesen, PolybezierCurvesAreFlattened)
{
    // The first parameter is the continuity indicator: 1 means four points for each curve, 2 means
    // four for the first and three for each further one, which starts at the last end point.
    Cgm c;
    c.koerper();
    // Continuous: two curves sharing their joint.
    c.element(4, 26, i16({2, 0, 0, 0, 100, 100, 100, 100, 0, 100, -100, 200, -100, 200, 0}));
    // Discontinuous: two curves apart, then one that joins the second.
    c.element(4, 26, i16({1, 0, 500, 0, 600, 100, 600, 100, 500, /**/ 300, 500, 300, 600, 400, 600, 400, 500,
                          /**/ 400, 500, 400, 400, 500, 400, 500, 500}));
    // An unknown continuity indicator: nothing.
    c.element(4, 26, i16({3, 0, 0, 0, 1, 1, 1, 1, 0}));
    CadZeichnung z;
    ASSERT_TRUE(lesen(c.fertig(), z));
    const auto p = arten(z, CadArt::Polylinie);
    // The continuous pair gives one polyline. Of the three discontinuous curves the first stands
    // alone, and the third begins at (400, 500), where the second ends, so these two are merged.
    ASSERT_EQ(p.size(), 3u);
    // Each curve becomes 16 segments and a joint is stored once: 2 · 16 + 1 = 33 points, with the
    // joint at index 16.
    ASSERT_EQ(p[0]->punkte.size(), 33u);
    EXPECT_DOUBLE_EQ(p[0]->punkte[16].x, 100.0);
    EXPECT_DOUBLE_EQ(p[0]->punkte[16].y, 0.0);
    EXPECT_DOUBLE_EQ(p[0]->punkte[8].x, 50.0); // the middle of the first curve
    // At t = 1/2 the weights are 1, 3, 3, 1 over 8, so y = (0 + 300 + 300 + 0) / 8 = 75.
    EXPECT_DOUBLE_EQ(p[0]->punkte[8].y, 75.0);
    EXPECT_DOUBLE_EQ(p[0]->punkte[24].y, -75.0);
    EXPECT_DOUBLE_EQ(p[0]->punkte.back().x, 200.0);
    EXPECT_EQ(p[1]->punkte.size(), 17u);
    EXPECT_EQ(p[2]->punkte.size(), 33u);
    EXPECT_DOUBLE_EQ(p[2]->punkte.back().x, 500.0);
}

TEST(Cgmlesen, LineWidthInEachModeAndLineTypes)
{
    struct Fall
    {
        const char *name;
        int modus; // -1: not given (scaled)
        // Already encoded, because the form depends on the mode: a 16-bit VDC number for the
        // absolute mode, a real for the others.
        QByteArray breite;
        double staerke;
    };
    // A scale of 1 stands for 0.25 mm here: 2.0 gives 0.5 and 3.0 gives 0.75. Absolute is 3 · 0.5
    // = 1.5, the fraction 0.5 · 4 · 0.5 = 1.0, and millimetres are not multiplied by the metric
    // factor. A negative width falls back to that of the layer, and 30000 is limited to 100.
    const std::vector<Fall> faelle = {
        {"skaliert vorgabe", -1, fest32(2.0), 0.5},
        {"absolut", 0, i16({3}), 1.5}, // VDC under the metric factor 0.5
        {"skaliert", 1, fest32(3.0), 0.75},
        {"bruchteil", 2, fest32(0.5), 1.0}, // of the extent 4 wide, times 0.5
        {"millimeter", 3, fest32(0.35), 0.35},
        {"negativ", 3, fest32(-1.0), cadstaerkevonebene},
        {"riesig", 3, fest32(30000.0), 100.0},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        Cgm c;
        // Opened by hand instead of with koerper(), since scaling mode, width mode and extent
        // belong between BEGIN PICTURE and its body.
        c.element(0, 3, zeichen("p"));
        c.element(2, 1, i16({1}) + gleit32(0.5f)); // metric, 0.5 mm per VDC unit
        if (f.modus >= 0)
            c.element(2, 3, i16({f.modus}));
        c.element(2, 6, i16({0, 0, 4, 2}));
        c.element(0, 4, {});
        c.element(5, 3, f.breite);
        c.element(4, 1, i16({0, 0, 10, 0}));
        CadZeichnung z;
        ASSERT_TRUE(lesen(c.fertig(), z));
        ASSERT_EQ(z.modell.size(), 1u);
        EXPECT_NEAR(z.modell[0].staerke, f.staerke, 1e-4);
    }

    // LINE TYPE: the standard's types as named, patterned line types.
    Cgm c;
    c.koerper();
    // The four patterned types, then solid, an unknown private type and the first one again, each
    // followed by a line that shows what was in force.
    for (int typ : {2, 3, 4, 5, 1, -7, 2})
        c.element(5, 2, i16({typ})).element(4, 1, i16({0, 0, 10, 0}));
    c.element(4, 7, i16({0, 0, 10, 0, 10, 10})); // polygons keep no line type
    CadZeichnung z;
    ASSERT_TRUE(lesen(c.fertig(), z));
    ASSERT_EQ(z.modell.size(), 8u);
    const char *namen[] = {"gestrichelt", "punktiert", "strichpunktiert", "trennlinie"};
    const CadStiftstil stile[] = {CadStiftstil::Strich, CadStiftstil::Punkt, CadStiftstil::Strichpunkt,
                                  CadStiftstil::Strichpunkt};
    for (int k = 0; k < 4; ++k) {
        const int32_t t = z.modell[size_t(k)].linientyp;
        ASSERT_GE(t, 0);
        EXPECT_EQ(z.linientypen[size_t(t)].name, QString::fromLatin1(namen[k]));
        EXPECT_EQ(cadstiftstil(z.linientypen[size_t(t)].name, z.linientypen[size_t(t)].muster), stile[k]);
    }
    // Solid (1) and the unknown type -7 get no line type entry of their own and take that of the
    // layer.
    EXPECT_EQ(z.modell[4].linientyp, cadtypvonebene);
    EXPECT_EQ(z.modell[5].linientyp, cadtypvonebene);
    EXPECT_EQ(z.modell[6].linientyp, z.modell[0].linientyp); // one entry per type
    EXPECT_EQ(z.modell[7].linientyp, cadtypvonebene);

    // An elliptical arc is a line: it takes the type and width too, a whole
    // ellipse (a filled area) does not.
    Cgm b;
    b.koerper();
    // Both attributes stay set for the two elements that follow, so the difference between them
    // comes from the kind of element alone.
    b.element(5, 2, i16({2})).element(5, 3, fest32(2.0));
    b.element(4, 18, i16({0, 0, 10, 0, 0, 5, 1, 0, 0, 1}));
    b.element(4, 17, i16({0, 0, 10, 0, 0, 5}));
    CadZeichnung e;
    ASSERT_TRUE(lesen(b.fertig(), e));
    ASSERT_EQ(e.modell.size(), 2u);
    EXPECT_EQ(e.modell[0].art, CadArt::Ellipse);
    ASSERT_GE(e.modell[0].linientyp, 0);
    EXPECT_EQ(e.linientypen[size_t(e.modell[0].linientyp)].name, QStringLiteral("gestrichelt"));
    EXPECT_GT(e.modell[0].staerke, 0.0);
    EXPECT_EQ(e.modell[1].linientyp, cadtypvonebene);
}

TEST_F(Importtest, CgmLineTypeAndWidthReachTheLines)
{
    Cgm c;
    c.element(0, 3, zeichen("p"));
    // The width mode has to be set before the widths are read; under the scaled default 0.5 would
    // be a factor, not millimetres.
    c.element(2, 3, i16({3})); // millimetres
    c.element(0, 4, {});
    c.element(5, 2, i16({2}));
    c.element(5, 3, fest32(0.5));
    c.element(4, 1, i16({0, 0, 100, 0}));
    c.element(5, 2, i16({4}));
    c.element(5, 3, fest32(1.2));
    c.element(4, 1, i16({0, 10, 100, 10}));
    const Cadergebnis e = cadimportieren(bytesschreiben(QStringLiteral("linien.cgm"), c.fertig()));
    ASSERT_TRUE(e.gelesen) << e.fehler.toStdString();
    const std::vector<int32_t> linien = eintraege(1);
    ASSERT_EQ(linien.size(), 2u);
    const tliniendaten *a = recordansehen<tliniendaten>(linien[0]), *b = recordansehen<tliniendaten>(linien[1]);
    EXPECT_EQ(a->linienstil, 2); // "gestrichelt"
    EXPECT_EQ(a->stift, 5);      // the pen of 0.5 mm
    EXPECT_EQ(b->linienstil, 6); // "strichpunktiert"
    // Pens count in tenths of a millimetre here. In fixed point 1.2 is stored as 1 + 13107/65536,
    // slightly less than 1.2, so the pen has to be found by rounding and not by cutting off.
    EXPECT_EQ(b->stift, 12);
}

TEST(Cgmlesen, ThreePointArcsOnOneLineGiveALineOrNothing)
{
    // Far-off points in 64-bit reals: their squares and products overflowed
    // to a NaN centre, and the metric factor times a huge radius to an
    // infinite one; such elements are skipped.
    {
        Cgm c;
        c.element(1, 3, i16({1})); // real VDC
        c.koerper();
        c.element(3, 2, i16({0, 12, 52}));       // floating point, 64 bits
        c.element(2, 1, i16({1}) + gleit32(999)); // metric
        QByteArray bogen;
        // The points are finite, but their squares are near 1e300, and a further multiplication by
        // a coordinate passes the limit of a double, about 1.8e308.
        for (double v : {1e150, 0.0, 0.0, 1e150, -1e150, 0.0})
            bogen += gleit64(v);
        c.element(4, 13, bogen);
        c.element(4, 13, gleit64(0) + gleit64(0) + gleit64(1e-300) + gleit64(1) + gleit64(2e-300) + gleit64(0));
        // The radius 1e306 is still finite; times the metric factor 999 it is not.
        c.element(4, 12, gleit64(0) + gleit64(0) + gleit64(1e306));
        // An ordinary line at the end, so the reader also has to get past the extreme elements.
        c.element(4, 1, gleit64(0) + gleit64(0) + gleit64(1) + gleit64(0));
        CadZeichnung z;
        ASSERT_TRUE(lesen(c.fertig(), z));
        EXPECT_TRUE(endlich(z));
    }
    struct Fall
    {
        const char *name;
        std::vector<int64_t> punkte;
        CadArt art; // Linie, Bogen, or Punkt for nothing
    };
    // Points on one line give a line if the middle one lies between the ends or on the start, and
    // nothing if it lies outside or the ends coincide. "fast gerade" rises 1 over a half chord of
    // 32000, a radius of about 5.12e8, and must still be an arc.
    const std::vector<Fall> faelle = {
        {"gerade", {0, 0, 50, 0, 100, 0}, CadArt::Linie},
        {"gerade schraeg", {0, 0, 30, 40, 60, 80}, CadArt::Linie},
        {"mitte aussen", {0, 0, 150, 0, 100, 0}, CadArt::Punkt},
        {"alle gleich", {7, 7, 7, 7, 7, 7}, CadArt::Punkt},
        {"anfang gleich ende", {0, 0, 50, 50, 0, 0}, CadArt::Punkt},
        {"mitte gleich anfang", {0, 0, 0, 0, 100, 0}, CadArt::Linie},
        {"fast gerade", {-32000, 0, 0, 1, 32000, 0}, CadArt::Bogen},
        {"halbkreis", {-100, 0, 0, 100, 100, 0}, CadArt::Bogen},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        Cgm c;
        c.koerper();
        c.element(4, 13, i16(f.punkte));
        // This line is expected in each case, so one entry means the arc was skipped and two mean
        // it gave something.
        c.element(4, 1, i16({0, 0, 1, 0}));
        CadZeichnung z;
        ASSERT_TRUE(lesen(c.fertig(), z));
        EXPECT_TRUE(endlich(z));
        const size_t erwartet = f.art == CadArt::Punkt ? 1u : 2u;
        EXPECT_EQ(z.modell.size(), erwartet);
        // The size is checked once more because EXPECT_EQ does not stop the test, and modell[0]
        // would otherwise be the wrong entry or missing.
        if (erwartet == 2 && z.modell.size() == 2)
            EXPECT_EQ(z.modell[0].art, f.art);
    }
}

TEST(Cgmlesen, EveryAllowedPrecisionIsDecoded)
{
    struct Fall
    {
        const char *name;
        std::vector<std::pair<int, QByteArray>> vorspann; // (class << 8 | id, parameter)
        std::function<QByteArray(double)> zahl;
    };
    // The cast to int64_t cuts towards zero, so -1.5 is written as -1 and -600.5 as -600; the
    // expected values below follow from this.
    auto ganzbits = [](int bits) { return [bits](double v) { return ganz({int64_t(v)}, bits); }; };
    // The elements of a case are written in the given order, and each takes effect for those after
    // it. An integer precision of 8 is therefore itself still written in 16 bits, and the VDC
    // precision after it in 8.
    const std::vector<Fall> faelle = {
        {"vdc ganz 16", {}, ganzbits(16)},
        {"vdc ganz 24", {{3 << 8 | 1, i16({24})}}, ganzbits(24)},
        {"vdc ganz 32", {{3 << 8 | 1, i16({32})}}, ganzbits(32)},
        // The precision's own parameter in the integer precision of the file.
        {"ganz 8, vdc 32", {{1 << 8 | 4, i16({8})}, {3 << 8 | 1, ganz({32}, 8)}}, ganzbits(32)},
        {"ganz 32, vdc 24", {{1 << 8 | 4, i16({32})}, {3 << 8 | 1, ganz({24}, 32)}}, ganzbits(24)},
        {"vdc fest 32", {{1 << 8 | 3, i16({1})}}, fest32},
        {"vdc fest 64", {{1 << 8 | 3, i16({1})}, {3 << 8 | 2, i16({1, 32, 32})}}, fest64},
        {"vdc gleit 32", {{1 << 8 | 3, i16({1})}, {3 << 8 | 2, i16({0, 9, 23})}},
         [](double v) { return gleit32(float(v)); }},
        {"vdc gleit 64", {{1 << 8 | 3, i16({1})}, {3 << 8 | 2, i16({0, 12, 52})}}, gleit64},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        Cgm c;
        for (const auto &[element, parameter] : f.vorspann)
            c.element(element >> 8, element & 255, parameter);
        c.koerper();
        QByteArray punkte;
        // Negative values test the sign extension and 70000 needs more than 16 bits, so a number
        // read at too small a width shows up.
        for (double v : {-1.5, 2.25, 70000.0, -600.5})
            punkte += f.zahl(v);
        c.element(4, 1, punkte);
        CadZeichnung z;
        QString fehler;
        ASSERT_TRUE(lesen(c.fertig(), z, &fehler)) << fehler.toStdString();
        ASSERT_EQ(z.modell.size(), 1u);
        const auto &p = z.modell[0].punkte;
        ASSERT_EQ(p.size(), 2u);
        const bool ganzzahlig = std::string(f.name).find("ganz") != std::string::npos;
        // With a 16-bit whole part, integer or fixed point, 70000 wraps to 70000 - 65536 = 4464
        // while being written, and the reader has to return just that.
        const bool sechzehn = std::string(f.name) == "vdc ganz 16" || std::string(f.name) == "vdc fest 32";
        EXPECT_DOUBLE_EQ(p[0].x, ganzzahlig ? -1.0 : -1.5);
        EXPECT_DOUBLE_EQ(p[0].y, ganzzahlig ? 2.0 : 2.25);
        EXPECT_DOUBLE_EQ(p[1].x, sechzehn ? 70000.0 - 65536.0 : 70000.0);
        EXPECT_DOUBLE_EQ(p[1].y, ganzzahlig ? -600.0 : -600.5);
    }

    // Index and colour precisions: line type and colours read at their width.
    Cgm c;
    // Three different widths, so that reading one kind of number with the precision of another
    // would shift the bytes and give wrong values.
    c.element(1, 6, i16({8}));  // index precision
    c.element(1, 7, i16({16})); // colour precision
    c.element(1, 8, i16({24})); // colour index precision
    c.element(0, 3, zeichen("p"));
    c.element(2, 2, i16({1})); // direct colour
    c.element(0, 4, {});
    c.element(5, 2, ganz({2}, 8));
    // Direct colour with 16 bits per component. The high bytes FF, 80 and 01 are kept for red,
    // green and blue, which gives 0x0180FF with red lowest.
    c.element(5, 4, i16({0xFF00, 0x8000, 0x0100}));
    c.element(4, 1, i16({0, 0, 10, 0}));
    // Back to indexed colours inside the body: the next colour element is again a single index,
    // now 24 bits wide.
    c.element(2, 2, i16({0}));
    c.element(5, 4, ganz({2}, 24));
    c.element(4, 1, i16({0, 0, 10, 0}));
    CadZeichnung z;
    ASSERT_TRUE(lesen(c.fertig(), z));
    ASSERT_EQ(z.modell.size(), 2u);
    ASSERT_GE(z.modell[0].linientyp, 0);
    EXPECT_EQ(z.modell[0].farbe, 0x0180FF);
    EXPECT_EQ(z.modell[1].farbe, 0x0000FF);
}

TEST_F(Importtest, AMetricCgmArrivesAtItsSize)
{
    // SCALING MODE metric, 0.1 mm per VDC unit: its factor is floating point
    // even where the reals of the file are fixed point (the default).
    for (const bool gleitend : {false, true}) {
        SCOPED_TRACE(gleitend);
        Zustandstest::zuruecksetzen();
        SetUp();
        Cgm c;
        if (gleitend)
            c.element(1, 5, i16({0, 12, 52}));
        c.element(0, 3, zeichen("p"));
        // With 64-bit floating reals declared the factor is written in that form, otherwise as a
        // 32-bit float even though reals are fixed point by default.
        c.element(2, 1, i16({1}) + (gleitend ? gleit64(0.1) : gleit32(0.1f)));
        c.element(0, 4, {});
        c.element(4, 1, i16({0, 0, 1000, 0, 1000, 500}));
        const Cadergebnis e = cadimportieren(bytesschreiben(QStringLiteral("metrisch.cgm"), c.fertig()));
        ASSERT_TRUE(e.gelesen) << e.fehler.toStdString();
        double xmax = 0, ymin = 0;
        for (int32_t p : eintraege(1)) {
            const tliniendaten *l = recordansehen<tliniendaten>(p);
            xmax = std::max({xmax, l->x1, l->x2});
            // The import turns y over: 500 units of 0.1 mm arrive at -50, so the smallest y is the
            // one to look at.
            ymin = std::min({ymin, l->y1, l->y2});
        }
        EXPECT_NEAR(xmax, 100.0, 1e-4);
        EXPECT_NEAR(ymin, -50.0, 1e-4);
    }
}

TEST(Cgmlesen, TheDefaultsReplacementSetsPrecisionsAndAttributes)
{
    // METAFILE DEFAULTS REPLACEMENT: its elements in the file's encoding,
    // each read with the precisions set before it.
    Cgm innen;
    // Drops the BEGIN METAFILE and version written by the constructor; this object serves just to
    // encode the inner elements.
    innen.c.clear();
    innen.element(3, 1, i16({32}));                   // VDC integer precision
    // The height is a VDC number and so already needs the 32 bits set by the element before it.
    // Read with 16 bits it would come out as 0.
    innen.element(5, 15, ganz({7}, 32));              // character height, 32-bit VDC
    innen.element(2, 3, i16({3}));                    // line widths in millimetres
    innen.element(5, 18, i16({2, 3}) + fest32(0) + fest32(0));
    innen.element(4, 1, ganz({0, 0, 5, 5}, 32));      // a primitive is passed over
    // The first four bytes are the complete precision element, a two-byte header and a two-byte
    // parameter, so the nested list is well formed.
    innen.element(1, 12, innen.c.left(4));            // so is a replacement inside
    // A long-form header followed by half of its length word. The inner list has to end there
    // without failing the file.
    QByteArray liste = innen.c + QByteArray("\x50\x3f\x7f", 3); // cut-off tail
    Cgm c;
    // The list is 55 bytes long, so it goes out in the long form and with a pad byte.
    c.element(1, 12, liste);
    c.koerper();
    c.element(5, 3, fest32(0.75));
    // 70000 and 100000 do not fit in 16 bits, so they come back intact only if the precision from
    // the defaults still holds in the body.
    c.element(4, 1, ganz({-70000, 0, 70000, 100000}, 32));
    // Only the position uses the VDC precision; the final flag stays a 16-bit number.
    c.element(4, 4, ganz({1, 2}, 32) + i16({1}) + zeichen("Mitte"));
    CadZeichnung z;
    QString fehler;
    ASSERT_TRUE(lesen(c.fertig(), z, &fehler)) << fehler.toStdString();
    ASSERT_EQ(z.modell.size(), 2u);
    ASSERT_EQ(z.modell[0].punkte.size(), 2u);
    EXPECT_DOUBLE_EQ(z.modell[0].punkte[0].x, -70000.0);
    EXPECT_DOUBLE_EQ(z.modell[0].punkte[1].y, 100000.0);
    // Read as a scale factor, 0.75 would give another width; the value itself shows that the
    // millimetre mode was taken over.
    EXPECT_DOUBLE_EQ(z.modell[0].staerke, 0.75);
    EXPECT_DOUBLE_EQ(z.modell[1].z().hoehe, 7.0);
    EXPECT_EQ(z.modell[1].z().ausrichtungh, 1);
    EXPECT_EQ(z.modell[1].z().ausrichtungv, 2);
}

TEST(Cgmlesen, HostileFilesAreBoundedOrRefused)
{
    struct Fall
    {
        const char *name;
        QByteArray daten;
        // Whether the reader is expected to accept the file. Damaged content inside an element is
        // tolerated, a broken element structure or a precision that is not allowed is refused.
        bool gelesen;
    };
    // Puts the tested elements into an open body and adds a plain line after them. The line uses
    // 16-bit integers, so a case that changes the VDC type has to set it back.
    auto mit = [](const std::function<void(Cgm &)> &f) {
        Cgm c;
        c.koerper();
        f(c);
        c.element(4, 1, i16({0, 0, 10, 0}));
        return c.fertig();
    };
    // The same for an element that comes before the picture, where precisions and types are
    // declared.
    auto vorspann = [](int klasse, int id, const QByteArray &parameter) {
        Cgm c;
        c.element(klasse, id, parameter);
        c.koerper();
        c.element(4, 1, i16({0, 0, 10, 0}));
        return c.fertig();
    };
    // A string that claims a long part beyond its element.
    QByteArray langtext = i16({0, 0, 1});
    langtext += '\xff';
    // Claims 32767 bytes, though four follow.
    langtext += i16({0x7FFF});
    langtext += "kurz";
    // A string of two long parts.
    QByteArray zweiteilig = i16({0, 0, 1});
    zweiteilig += '\xff';
    // The word 0x8003 means three bytes with another part to follow; the next word, 2, is the last
    // part.
    zweiteilig += i16({0x8000 | 3}) + "abc" + i16({2}) + "de";
    // A long-form element whose partition runs past the end.
    QByteArray abgeschnitten = Cgm().koerper().c;
    // A long polyline header with a length of 32767, of which 100 bytes are there. The element
    // itself is cut off, so the file as a whole is refused.
    abgeschnitten += QByteArray("\x40\x3f\x7f\xff", 4);
    abgeschnitten += QByteArray(100, '\0');
    // Many partitions of zero length, continued.
    QByteArray nullteile = Cgm().koerper().c;
    // Each of the 5000 words 0x8000 announces an empty partition and a further one. Reading must
    // move on without data and end with the 8 bytes of the real line.
    nullteile += QByteArray("\x40\x3f", 2);
    for (int k = 0; k < 5000; ++k)
        nullteile += QByteArray("\x80\x00", 2);
    nullteile += QByteArray("\x00\x08", 2) + i16({0, 0, 10, 0});
    // Taking the length of a freshly opened metafile off a finished one leaves just the closing
    // elements, which suit the hand-built bytes.
    nullteile += Cgm().fertig().mid(Cgm().c.size());
    // A polyline of 40000 points (several partitions).
    QByteArray viele;
    // 40000 points of 4 bytes are 160000 bytes, five partitions of at most 32766.
    for (int k = 0; k < 40000; ++k)
        viele += i16({k % 1000, k / 1000});
    const std::vector<Fall> faelle = {
        {"text laenger als das element", mit([&](Cgm &c) { c.element(4, 4, langtext); }), true},
        {"text in zwei teilen", mit([&](Cgm &c) { c.element(4, 4, zweiteilig); }), true},
        {"partition ueber das ende", abgeschnitten, false},
        {"leere partitionen", nullteile, true},
        {"viele punkte", mit([&](Cgm &c) { c.element(4, 1, viele); }), true},
        {"ganzzahlgenauigkeit 20", vorspann(1, 4, i16({20})), false},
        {"vdc-genauigkeit 8", vorspann(3, 1, i16({8})), false},
        {"realgenauigkeit 10 10", vorspann(1, 5, i16({1, 10, 10})), false},
        {"vdc-typ 7", vorspann(1, 3, i16({7})), false},
        {"farbgenauigkeit 0", vorspann(1, 7, i16({0})), false},
        {"vdc-ausdehnung nan", mit([](Cgm &c) {
             c.element(1, 3, i16({1}));
             c.element(3, 2, i16({0, 9, 23}));
             // Widths as a fraction of the extent, so the NaN and infinity of the next element
             // would reach the line width if they were used.
             c.element(2, 3, i16({2}));
             c.element(2, 6, gleit32(NAN) + gleit32(0) + gleit32(INFINITY) + gleit32(1));
             c.element(5, 3, fest32(0.5));
             c.element(4, 1, gleit32(0) + gleit32(0) + gleit32(1e30f) + gleit32(-1e30f));
             // Back to integer coordinates, as the line added by mit() is written in 16 bits.
             c.element(1, 3, i16({0}));
         }),
         true},
        {"zeichenlage null", mit([](Cgm &c) {
             c.element(5, 16, i16({0, 0, 0, 0}));
             c.element(4, 4, i16({0, 0, 1}) + zeichen("x"));
         }),
         true},
        {"anhang ohne ende", mit([](Cgm &c) {
             c.element(4, 4, i16({0, 0, 0}) + zeichen("a"));
             // Together 300001 characters in one text that is never marked final, well above the
             // 65536 checked below.
             for (int k = 0; k < 3000; ++k)
                 c.element(4, 6, i16({0}) + zeichen(QByteArray(100, 'b')));
         }),
         true},
        {"polygonsatz unvollstaendig", mit([](Cgm &c) { c.element(4, 8, i16({0, 0, 1, 5, 5})); }), true},
        {"bezier unvollstaendig", mit([](Cgm &c) { c.element(4, 26, i16({2, 0, 0, 1, 1, 2})); }), true},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        CadZeichnung z;
        QString fehler;
        const bool ok = lesen(f.daten, z, &fehler);
        EXPECT_EQ(ok, f.gelesen) << fehler.toStdString();
        // A refusal has to come with a message.
        if (!ok)
            EXPECT_FALSE(fehler.isEmpty());
        // Checked for refused files as well: whatever the reader has stored up to the error must
        // be finite too.
        EXPECT_TRUE(endlich(z));
        for (const CadEintrag &e : z.modell)
            EXPECT_LE(e.z().text.size(), 65536);
    }

    // The long string's parts are joined (only the first was read before).
    CadZeichnung z;
    // Refers to the two-part text case by its position in the list, so a new case must not be put
    // in before it.
    ASSERT_TRUE(lesen(faelle[1].daten, z));
    const auto t = arten(z, CadArt::Text);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0]->z().text, QStringLiteral("abcde"));
}

} // namespace cgmtest
