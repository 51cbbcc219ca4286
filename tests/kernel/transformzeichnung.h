// Fixture of the transform tests (moving, turning, aligning, mirroring): the
// selection fixture with an undo history, builders for every kind of object
// and a readable picture of the visible drawing to compare before and after
// undo and redo.
#pragma once

#include <QImage>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "auswahlzeichnung.h"
#include "kernel/speicher/bildobjekte.h"
#include "kernel/bearbeitung/drehen.h"
#include "kernel/bearbeitung/verschieben.h"
#include "platform/zustandsanmeldung.h"

// Builds drawings entry by entry for the transform tests. SetUp() lets the selection fixture
// prepare the kernel state and then sets its own undo limits and tool number. A builder asks
// eintrag<>() for an entry of the wanted kind, fills it through the returned reference and hands
// back letztes() as its position, so a test can pass that position on, for example to
// auswaehlen(). allearten() chains the builders into one drawing and selects everything at the
// end. The builders are static and work on the shared kernel state, so they rely on SetUp() having
// run.
class Transformzeichnung : public Auswahlzeichnung
{
protected:
    void SetUp() override
    {
        // Runs first so that the base set-up cannot overwrite the values assigned below.
        Auswahlzeichnung::SetUp();
        global.undotiefe = 50;
        global.funktion = 5;
        speicher.undomaximum = 1;
    }

public:
    static int32_t auswaehlen(int32_t p)
    {
        // The mark of the entry and the drawing-wide selection flag are set together. Handing p
        // back lets the call wrap a builder.
        speicher.objektmarkiert[p] = 1;
        speicher.auswahlvorhanden = 1;
        return p;
    }
    static int32_t linie3d(uint8_t typ, int16_t stil, double x1, double y1, double z1, double x2, double y2,
                           double z2)
    {
        tliniendaten &l = eintrag<tliniendaten>(typ);
        l.linienstil = stil;
        l.x1 = x1, l.y1 = y1, l.z1 = z1, l.x2 = x2, l.y2 = y2, l.z2 = z2;
        return letztes();
    }
    static int32_t bogen(double mx, double my, double rx, double ry, float s, float e, float r,
                         int16_t stil = 1, float schraffur = 0)
    {
        tbogendaten &b = eintrag<tbogendaten>(2);
        b.mittex = mx, b.mittey = my, b.radiusx = rx, b.radiusy = ry;
        b.startwinkel = s, b.endwinkel = e, b.drehwinkel = r;
        b.linienstil = stil;
        b.schraffurwinkel = schraffur;
        return letztes();
    }
    static int32_t polygon(uint8_t typ, std::initializer_list<std::pair<double, double>> punkte,
                           int16_t stil = 1, float schraffur = 0)
    {
        Tpolygondaten &p = eintrag<Tpolygondaten>(typ);
        // The point arrays have to be created for the right count before the loop writes to them.
        // The count is narrowed to 16 bits, so a list must stay below 65536 points.
        polygonpunktfelderanlegen(p, uint16_t(punkte.size()));
        size_t k = 0;
        for (const auto &[x, y] : punkte) {
            p.xwerte[k] = x;
            p.ywerte[k] = y;
            ++k;
        }
        p.linienstil = stil;
        p.schraffurwinkel = schraffur;
        return letztes();
    }
    static int32_t bezier(std::initializer_list<double> w, float schraffur = 0)
    {
        Tbezierdaten &b = eintrag<Tbezierdaten>(4);
        // The list must hold eight numbers, since v[0] to v[7] are read without looking at its
        // size.
        const double *v = w.begin();
        b.x1 = v[0], b.y1 = v[1], b.x2 = v[2], b.y2 = v[3], b.x3 = v[4], b.y3 = v[5], b.x4 = v[6], b.y4 = v[7];
        b.schraffurwinkel = schraffur;
        return letztes();
    }
    // A dimension of the type with its four points and text position.
    static int32_t bemassung(uint8_t typ, std::initializer_list<double> w, double textx = 0, double texty = 0)
    {
        // The entry kind is fixed at 7; the parameter typ only chooses the kind of dimension in
        // masstyp.
        tmessdaten &m = eintrag<tmessdaten>(7);
        const double *v = w.begin();
        m.masstyp = typ;
        m.x1 = v[0], m.y1 = v[1], m.x2 = v[2], m.y2 = v[3], m.x3 = v[4], m.y3 = v[5], m.x4 = v[6], m.y4 = v[7];
        m.textx = textx, m.texty = texty;
        return letztes();
    }
    // A picture whose every pixel differs from the others.
    static QImage testbild(int breite, int hoehe)
    {
        QImage bild(breite, hoehe, QImage::Format_RGB888);
        // Red and green take the low bytes of x and y, blue the bits above them. Pixel (300, 2)
        // gets red 44, green 2 and blue 1 * 16 + 0 + 1 = 17, so the colours stay distinct for
        // sides up to 4096.
        for (int y = 0; y < hoehe; ++y)
            for (int x = 0; x < breite; ++x)
                bild.setPixel(x, y, qRgb(x & 255, y & 255, (x >> 8) * 16 + (y >> 8) + 1));
        return bild;
    }
    static int32_t bild(uint8_t typ, const QImage &b, std::initializer_list<double> w)
    {
        tbilddaten &r = eintrag<tbilddaten>(typ);
        // Six numbers are required: three corner points as x, y pairs.
        const double *v = w.begin();
        r.x1 = v[0], r.y1 = v[1], r.x2 = v[2], r.y2 = v[3], r.x3 = v[4], r.y3 = v[5];
        r.pngstrom = pngkodieren(b, pngerzeugungsstufe);
        return letztes();
    }
    static int32_t metafile(std::initializer_list<double> w)
    {
        tmetafiledaten &r = eintrag<tmetafiledaten>(38);
        const double *v = w.begin();
        r.x1 = v[0], r.y1 = v[1], r.x2 = v[2], r.y2 = v[3], r.x3 = v[4], r.y3 = v[5];
        return letztes();
    }
    // A one-line text of height 10 and width 40 at the angle.
    static int32_t text(uint8_t typ, double x, double y, float winkel)
    {
        Tfliestextdaten &t = eintrag<Tfliestextdaten>(typ);
        t.x = x, t.y = y;
        t.zeilenanzahl = 1;
        // Lines and formats are filled from index 1, not 0, to match zeilenanzahl = 1.
        t.zeilen[1] = QStringLiteral("Wand");
        t.formate[1] = QStringLiteral("0000");
        t.hoehe = 10;
        t.breite = 40;
        t.drehwinkel = winkel;
        return letztes();
    }
    static int32_t gruppe(double xmin, double ymin, double xmax, double ymax)
    {
        tgruppendaten &g = eintrag<tgruppendaten>(8);
        g.xmin = xmin, g.ymin = ymin, g.xmax = xmax, g.ymax = ymax;
        return letztes();
    }

    // A drawing of every kind (a group of two lines among them), all selected.
    static void allearten()
    {
        linie3d(1, 1, 0, 0, 0, 10, 5, 0);
        bogen(20, 20, 5, 3, 10, 80, 30, 1, 15);
        polygon(3, {{0, 0}, {10, 0}, {10, 10}});
        bezier({0, 0, 1, 2, 3, 4, 5, 6});
        bemassung(1, {0, 0, 10, 0, 10, 5, 0, 5}, 4, 7);
        // Four by two pixels on corners (0, 0), (4, 0) and (0, 2) make one drawing unit per pixel.
        bild(16, testbild(4, 2), {0, 0, 4, 0, 0, 2});
        text(17, 3, 4, 0);
        // Opens the group: the two lines that follow become its content, and gruppenende() has to
        // come after them.
        gruppe(0, 0, 10, 10);
        linie(1, 0, 0, 10, 0);
        linie(1, 0, 10, 10, 10);
        gruppenende();
        // Comes last so that the selection covers all entries built above.
        alleauswaehlen();
    }
};
