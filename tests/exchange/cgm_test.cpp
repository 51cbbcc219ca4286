// The binary CGM reader: files built byte by byte after the binary encoding
// of the standard (element headers, the number formats and their
// precisions), read into the entity model and through the import.
#include <QtEndian>
#include <cmath>
#include <cstring>

#include "exchange/cadhilfen.h"
#include "exchange/cadimport.h"
#include "exchange/cgmlesen.h"

namespace cgmtest {

// Parameter encodings.
QByteArray ganz(const std::vector<int64_t> &werte, int bits = 16)
{
    QByteArray r;
    for (int64_t v : werte)
        for (int b = bits - 8; b >= 0; b -= 8)
            r += char((uint64_t(v) >> b) & 255);
    return r;
}
QByteArray i16(const std::vector<int64_t> &werte) { return ganz(werte, 16); }
QByteArray fest32(double v)
{
    const double ganzteil = std::floor(v);
    return ganz({int64_t(ganzteil), int64_t(std::llround((v - ganzteil) * 65536.0))}, 16);
}
QByteArray fest64(double v)
{
    const double ganzteil = std::floor(v);
    return ganz({int64_t(ganzteil), int64_t(std::llround((v - ganzteil) * 4294967296.0))}, 32);
}
QByteArray gleit32(float v)
{
    uint32_t u;
    std::memcpy(&u, &v, 4);
    return ganz({int64_t(u)}, 32);
}
QByteArray gleit64(double v)
{
    uint64_t u;
    std::memcpy(&u, &v, 8);
    return ganz({int64_t(u)}, 64);
}
QByteArray zeichen(const QByteArray &t) { return char(t.size()) + t; }

// A metafile: BEGIN METAFILE, picture and body open; fertig() closes them.
struct Cgm
{
    QByteArray c;
    Cgm()
    {
        element(0, 1, zeichen("test"));
        element(1, 1, i16({1})); // version 1
    }
    Cgm &element(int klasse, int id, const QByteArray &parameter)
    {
        const qsizetype n = parameter.size();
        const int kopf = klasse << 12 | id << 5 | int(std::min<qsizetype>(n, 31));
        c += char(kopf >> 8);
        c += char(kopf & 255);
        if (n < 31) {
            c += parameter;
            if (n & 1)
                c += '\0';
            return *this;
        }
        // Long form in partitions of at most 32766 bytes.
        qsizetype pos = 0;
        do {
            const qsizetype teil = std::min<qsizetype>(n - pos, 32766);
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
    Cgm &koerper()
    {
        element(0, 3, zeichen("p"));
        element(0, 4, {});
        return *this;
    }
    QByteArray fertig()
    {
        element(0, 5, {});
        element(0, 2, {});
        return c;
    }
};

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

std::vector<const CadEintrag *> arten(const CadZeichnung &z, CadArt art)
{
    std::vector<const CadEintrag *> r;
    for (const CadEintrag &e : z.modell)
        if (e.art == art)
            r.push_back(&e);
    return r;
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
        c.element(2, 1, i16({1}) + fest32(999)); // metric
        QByteArray bogen;
        for (double v : {1e150, 0.0, 0.0, 1e150, -1e150, 0.0})
            bogen += gleit64(v);
        c.element(4, 13, bogen);
        c.element(4, 13, gleit64(0) + gleit64(0) + gleit64(1e-300) + gleit64(1) + gleit64(2e-300) + gleit64(0));
        c.element(4, 12, gleit64(0) + gleit64(0) + gleit64(1e306));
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
        c.element(4, 1, i16({0, 0, 1, 0}));
        CadZeichnung z;
        ASSERT_TRUE(lesen(c.fertig(), z));
        EXPECT_TRUE(endlich(z));
        const size_t erwartet = f.art == CadArt::Punkt ? 1u : 2u;
        EXPECT_EQ(z.modell.size(), erwartet);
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
    auto ganzbits = [](int bits) { return [bits](double v) { return ganz({int64_t(v)}, bits); }; };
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
        const bool sechzehn = std::string(f.name) == "vdc ganz 16" || std::string(f.name) == "vdc fest 32";
        EXPECT_DOUBLE_EQ(p[0].x, ganzzahlig ? -1.0 : -1.5);
        EXPECT_DOUBLE_EQ(p[0].y, ganzzahlig ? 2.0 : 2.25);
        EXPECT_DOUBLE_EQ(p[1].x, sechzehn ? 70000.0 - 65536.0 : 70000.0);
        EXPECT_DOUBLE_EQ(p[1].y, ganzzahlig ? -600.0 : -600.5);
    }

    // Index and colour precisions: line type and colours read at their width.
    Cgm c;
    c.element(1, 6, i16({8}));  // index precision
    c.element(1, 7, i16({16})); // colour precision
    c.element(1, 8, i16({24})); // colour index precision
    c.element(0, 3, zeichen("p"));
    c.element(2, 2, i16({1})); // direct colour
    c.element(0, 4, {});
    c.element(5, 2, ganz({2}, 8));
    c.element(5, 4, i16({0xFF00, 0x8000, 0x0100}));
    c.element(4, 1, i16({0, 0, 10, 0}));
    c.element(2, 2, i16({0}));
    c.element(5, 4, ganz({2}, 24));
    c.element(4, 1, i16({0, 0, 10, 0}));
    CadZeichnung z;
    ASSERT_TRUE(lesen(c.fertig(), z));
    ASSERT_EQ(z.modell.size(), 2u);
    EXPECT_EQ(z.modell[0].farbe, 0x0180FF);
    EXPECT_EQ(z.modell[1].farbe, 0x0000FF);
}

TEST(Cgmlesen, HostileFilesAreBoundedOrRefused)
{
    struct Fall
    {
        const char *name;
        QByteArray daten;
        bool gelesen;
    };
    auto mit = [](const std::function<void(Cgm &)> &f) {
        Cgm c;
        c.koerper();
        f(c);
        c.element(4, 1, i16({0, 0, 10, 0}));
        return c.fertig();
    };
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
    langtext += i16({0x7FFF});
    langtext += "kurz";
    // A string of two long parts.
    QByteArray zweiteilig = i16({0, 0, 1});
    zweiteilig += '\xff';
    zweiteilig += i16({0x8000 | 3}) + "abc" + i16({2}) + "de";
    // A long-form element whose partition runs past the end.
    QByteArray abgeschnitten = Cgm().koerper().c;
    abgeschnitten += QByteArray("\x40\x3f\x7f\xff", 4);
    abgeschnitten += QByteArray(100, '\0');
    // Many partitions of zero length, continued.
    QByteArray nullteile = Cgm().koerper().c;
    nullteile += QByteArray("\x40\x3f", 2);
    for (int k = 0; k < 5000; ++k)
        nullteile += QByteArray("\x80\x00", 2);
    nullteile += QByteArray("\x00\x08", 2) + i16({0, 0, 10, 0});
    nullteile += Cgm().fertig().mid(Cgm().c.size());
    // A polyline of 40000 points (several partitions).
    QByteArray viele;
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
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        CadZeichnung z;
        QString fehler;
        const bool ok = lesen(f.daten, z, &fehler);
        EXPECT_EQ(ok, f.gelesen) << fehler.toStdString();
        if (!ok)
            EXPECT_FALSE(fehler.isEmpty());
        EXPECT_TRUE(endlich(z));
        for (const CadEintrag &e : z.modell)
            EXPECT_LE(e.z().text.size(), 65536);
    }
}

} // namespace cgmtest
