// Scaling the selection about the drawing origin and rescaling it between
// layer scales: per kind, negative factors on arcs and group boxes, ellipses
// turned into splines, texts re-wrapped under unequal factors, dimension
// values and sizes, all-or-nothing on failures, and one undo / one redo with
// the caller's snapshot.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <cmath>
#include <stdexcept>

#include "auswahlzeichnung.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/bearbeitung/skalieren.h"
#include "kernel/speicher/undo.h"
#include "platform/schriftmass.h"
#include "kernel/bearbeitung/fliesstext.h"
#include "platform/zustandsanmeldung.h"

namespace {

// Checks auswahlskalieren and massstabumrechnen on real entries: a test builds records in the
// global store, marks them with alleauswaehlen, runs the edit and reads the records back. Tables
// empty the store before each row, so entry numbers start afresh. The undo and failure tests
// compare whole drawings instead, as string lists from zeichnung taken before and after. The font
// measure is shared global state too; a fixed one is registered so that line breaks don't depend
// on installed fonts. Umrechnen builds on this fixture and adds a fixed point and a layer scale.
class Skalieren : public Auswahlzeichnung
{
protected:
    // Registered by pointer in SetUp, so it must outlive the registration; as a member it lives
    // until after TearDown.
    Schriftmassfest mass;

    void SetUp() override
    {
        Auswahlzeichnung::SetUp();
        global.undotiefe = 50;
        schriftmasssetzen(&mass);
    }
    // Takes back the global hooks before the fixture's members are destroyed. A measure left
    // registered would dangle, and a failure hook left set would throw in later tests.
    void TearDown() override
    {
        schriftmasssetzen(nullptr);
        speicherfehlertest = nullptr;
        programmzustandzuruecksetzen();
        Auswahlzeichnung::TearDown();
    }

    // The reference points into the store and ends with the record. After an edit that turns the
    // arc into a spline, go through the entry number instead, as the arc's slot is released.
    static tbogendaten &bogen(double mx, double my, double rx, double ry, float s, float e, float r)
    {
        tbogendaten &b = eintrag<tbogendaten>(2);
        b.mittex = mx, b.mittey = my, b.radiusx = rx, b.radiusy = ry;
        b.startwinkel = s, b.endwinkel = e, b.drehwinkel = r;
        return b;
    }
    static Tfliestextdaten &text(double x, double y, float breite, float hoehe, float winkel, const QStringList &zeilen)
    {
        Tfliestextdaten &t = eintrag<Tfliestextdaten>(17);
        // The preset width is the negated width, so the expected values below show separately
        // whether the preset was scaled along.
        t.x = x, t.y = y, t.breite = breite, t.breitevorgabe = -breite, t.hoehe = hoehe, t.drehwinkel = winkel;
        t.schriftart = QStringLiteral("Arial");
        for (int i = 0; i < zeilen.size(); ++i) {
            // Text lines count from 1, unlike the polygon coordinates, which count from 0.
            t.zeilen[i + 1] = zeilen[i];
            // One format character for each text character; the two strings must keep the same
            // length.
            t.formate[i + 1] = QString(zeilen[i].size(), u'0');
        }
        t.zeilenanzahl = uint8_t(zeilen.size());
        return t;
    }
    // The underscore keeps the name apart from the member mass, the font measure.
    static tmessdaten &mass_(uint8_t typ, double tx, double ty)
    {
        tmessdaten &m = eintrag<tmessdaten>(7);
        m.masstyp = typ;
        // Eight different values, so a coordinate that is swapped or left out shows up.
        m.x1 = 1, m.y1 = 2, m.x2 = 3, m.y2 = 4, m.x3 = 5, m.y3 = 6, m.x4 = 7, m.y4 = 8;
        m.textx = tx, m.texty = ty;
        m.masszahl = QStringLiteral("12,5");
        // All sizes start at 1, so after an edit they read directly as the factor applied to them.
        m.texthoehe = m.toleranzhoehe = m.hilfslinienlaenge = 1;
        m.masslinienueberstand = m.hilfslinienueberstand = m.begrenzungsgroesse = 1;
        return m;
    }
    static Tpolygondaten &polygon(std::initializer_list<double> punkte)
    {
        // The values are x, y pairs in one flat list: six numbers give three points.
        Tpolygondaten &p = eintrag<Tpolygondaten>(3);
        const auto n = uint16_t(punkte.size() / 2);
        // The coordinate arrays have to exist before the loop writes to them by index.
        polygonpunktfelderanlegen(p, n);
        p.punktzahl = n;
        auto it = punkte.begin();
        for (size_t k = 0; k < n; ++k) {
            p.xwerte[k] = *it++;
            p.ywerte[k] = *it++;
        }
        return p;
    }

    // 17 significant digits tell any two different doubles apart, so comparing these strings
    // amounts to an exact comparison.
    static QString zahl(double v) { return QString::number(v, 'g', 17); }
    // The visible drawing, entry by entry, with every value scaling touches.
    static QStringList zeichnung()
    {
        QStringList ergebnis;
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
            // Entries not alive in the current undo step are left out, which makes the lists
            // before an edit and after its undo comparable.
            if (!eintraglebt(i))
                continue;
            const uint8_t typ = speicher.objekttyp[i];
            // The type number leads the line; the undo test relies on it to see that the arc has
            // become a type 5 entry.
            QStringList w{QString::number(typ)};
            switch (recordartvontyp(typ)) {
            case Recordart::linie: {
                const auto &l = *recordlesen<tliniendaten>(i);
                for (double v : {l.x1, l.y1, l.z1, l.x2, l.y2, l.z2})
                    w << zahl(v);
                break;
            }
            case Recordart::bogen: {
                const auto &b = *recordlesen<tbogendaten>(i);
                for (double v : {b.mittex, b.mittey, b.radiusx, b.radiusy, double(b.startwinkel),
                                 double(b.endwinkel), double(b.drehwinkel)})
                    w << zahl(v);
                break;
            }
            case Recordart::polygon: {
                const auto &p = *recordlesen<Tpolygondaten>(i);
                for (int k = 0; k < p.punktzahl; ++k)
                    w << zahl(p.xwerte[size_t(k)]) << zahl(p.ywerte[size_t(k)]);
                break;
            }
            case Recordart::text: {
                const auto &t = *recordlesen<Tfliestextdaten>(i);
                for (double v : {t.x, t.y, double(t.breite), double(t.breitevorgabe), double(t.hoehe),
                                 double(t.drehwinkel)})
                    w << zahl(v);
                // Stops at the line count, because slots behind it may still hold old text that is
                // not part of the drawing.
                for (int k = 1; k <= t.zeilenanzahl; ++k)
                    w << t.zeilen[k] << t.formate[k];
                break;
            }
            case Recordart::mess: {
                const auto &m = *recordlesen<tmessdaten>(i);
                // Only the first and the last of the four points are recorded; the values of the
                // middle ones are not compared.
                for (double v : {m.x1, m.y1, m.x4, m.y4, m.textx, m.texty, double(m.texthoehe)})
                    w << zahl(v);
                w << m.masszahl;
                break;
            }
            case Recordart::gruppe: {
                const auto &g = *recordlesen<tgruppendaten>(i);
                for (double v : {g.xmin, g.ymin, g.xmax, g.ymax})
                    w << zahl(v);
                break;
            }
            case Recordart::bild: {
                const auto &b = *recordlesen<tbilddaten>(i);
                for (double v : {b.x1, b.y1, b.x2, b.y2, b.x3, b.y3})
                    w << zahl(v);
                break;
            }
            // Kinds without a case still add a line with their type number, so a lost or extra
            // entry is noticed.
            default:
                break;
            }
            ergebnis << w.join(QLatin1Char(' '));
        }
        return ergebnis;
    }
    // Counts the occupied polygon slots, whether or not an entry uses them. That reveals a spline
    // record left behind by a failed edit, which zeichnung can't show.
    static int32_t polygonrecords()
    {
        int32_t n = 0;
        for (int32_t s = 1; s <= speicher.polygonkapazitaet; ++s)
            n += speicher.polygonliste[s] ? 1 : 0;
        return n;
    }
    // A drawing of every kind that the scaling treats specially.
    static void gemischtezeichnung()
    {
        // The order matters: the undo test expects the arc as the second entry, at list index 1.
        linie(1, 1, 2, 3, 4);
        bogen(10, 20, 10, 5, 0, 90, 30);                  // becomes a spline under (2, 1)
        text(10, 20, 100, 10, 0, {"aaaa bbbb ", "cccc"}); // re-wrapped under (2, 1)
        mass_(0, 10, 20);
        gruppenanfang(QStringLiteral("g"));
        // Gives the group box an extent, so that scaling changes it too: 5 becomes 10 under (2,
        // 1).
        recordlesen<tgruppendaten>(letztes())->xmax = 5;
        linie();
        gruppenende();
        polygon({0, 0, 4, 0, 4, 4});
        tbilddaten &b = eintrag<tbilddaten>(16);
        b.x1 = 1, b.y1 = 1, b.x2 = 2, b.y2 = 1, b.x3 = 1, b.y3 = 2;
    }
};

// --- Scaling about the drawing origin ---

TEST_F(Skalieren, LinienUndIhreHoehen)
{
    const struct
    {
        // The line runs from (1, 2) to (3, 4) at height 5. Under (-1, 3) it becomes (-1, 6) to
        // (-3, 12); the height stays 5, as there is no single factor for it.
        double sx, sy;
        double x1, y1, x2, y2, z;
    } faelle[] = {
        {2, 2, 2, 4, 6, 8, 10}, // equal factors scale the heights too
        {2, 1, 2, 2, 6, 4, 5},
        {-1, 3, -1, 6, -3, 12, 5},
    };
    for (const auto &f : faelle) {
        speicher = TObjektspeicher{};
        systemkerninitialisieren();
        const int32_t p = linie(1, 1, 2, 3, 4);
        recordlesen<tliniendaten>(p)->z1 = recordlesen<tliniendaten>(p)->z2 = 5;
        alleauswaehlen();
        auswahlskalieren(f.sx, f.sy);
        const auto &l = *recordlesen<tliniendaten>(p);
        EXPECT_EQ(l.x1, f.x1);
        EXPECT_EQ(l.y1, f.y1);
        EXPECT_EQ(l.x2, f.x2);
        EXPECT_EQ(l.y2, f.y2);
        EXPECT_EQ(l.z1, f.z);
        EXPECT_EQ(l.z2, f.z);
    }
}

TEST_F(Skalieren, PunkteDerUebrigenArten)
{
    // The helper returns the record and not its number, so the number is worked out beforehand.
    const int32_t poly = letztes() + 1;
    polygon({1, 1, 2, 3});
    tbilddaten &b = eintrag<tbilddaten>(39);
    b.x1 = 1, b.y1 = 2, b.x2 = 3, b.y2 = 4, b.x3 = 5, b.y3 = 6;
    tmetafiledaten &m = eintrag<tmetafiledaten>(38);
    m.x1 = 1, m.y1 = 2, m.x2 = 3, m.y2 = 4, m.x3 = 5, m.y3 = 6;
    Tbezierdaten &z = eintrag<Tbezierdaten>(4);
    z.x1 = 1, z.y1 = 1, z.x4 = 2, z.y4 = 2;
    gruppenende(); // no record: nothing happens
    alleauswaehlen();
    // Different factors, one of them negative, expose mixed-up axes: y 3 becomes -9, while x 5
    // becomes 10.
    auswahlskalieren(2, -3);
    const auto &p = *recordlesen<Tpolygondaten>(poly);
    EXPECT_EQ(p.xwerte[0], 2);
    EXPECT_EQ(p.ywerte[1], -9);
    EXPECT_EQ(b.x3, 10);
    EXPECT_EQ(b.y3, -18);
    EXPECT_EQ(m.x2, 6);
    EXPECT_EQ(m.y2, -12);
    EXPECT_EQ(z.x4, 4);
    EXPECT_EQ(z.y4, -6);
}

TEST_F(Skalieren, NurDerAuswahlwertEinsZaehlt)
{
    const int32_t p = linie(1, 1, 1, 2, 2);
    // Marked, but with 2 instead of 1; the line must stay as it is, where factor 5 would have
    // moved x2 from 2 to 10.
    speicher.objektmarkiert[p] = 2;
    auswahlskalieren(5, 5);
    EXPECT_EQ(recordlesen<tliniendaten>(p)->x2, 2);
}

TEST_F(Skalieren, Boegen)
{
    const struct
    {
        // A quarter turn is taken out by swapping the radii and shifting the angles: 10 x 5 turned
        // by 90 with 10..80 becomes 5 x 10 with 100..170. Shifted angles are brought back into the
        // circle, as in 300 + 90 = 390, which gives 30, but a full 0..360 stays whole. Mirroring
        // turns 10..80 into 360 - 80 = 280 and 360 - 10 = 350.
        const char *name;
        double sx, sy;
        double rx, ry;
        float s, e, r;
        // The rotation is not reduced: with both factors negative, 300 becomes 300 + 180 = 480.
        double mx2, my2, rx2, ry2;
        float s2, e2, r2;
    } faelle[] = {
        // A quarter-turned ellipse is normalised even under (1, 1).
        {"drehung90", 1, 1, 10, 5, 10, 80, 90, 3, 4, 5, 10, 100, 170, 0},
        {"voll270", 1, 1, 10, 5, 0, 360, 270, 3, 4, 5, 10, 0, 360, 0},
        {"minus270", 1, 1, 10, 5, 300, 350, -270, 3, 4, 5, 10, 30, 80, 0},
        {"minus90", 1, 1, 10, 5, 10, 80, -90, 3, 4, 5, 10, 280, 350, 0},
        // A turned circle folds its rotation into the angles.
        {"kreis", 2, 1, 10, 10, 10, 80, 30, 6, 4, 20, 10, 40, 110, 0},
        // Mirrored arcs: radii stay positive, start and end change places.
        {"spiegelx", -1, 1, 10, 5, 10, 80, 0, -3, 4, 10, 5, 280, 350, 180},
        {"spiegely", 1, -1, 10, 5, 10, 80, 0, 3, -4, 10, 5, 280, 350, 0},
        {"spiegelbeide", -1, -1, 10, 5, 10, 80, 30, -3, -4, 10, 5, 10, 80, 210},
        {"negativbeide", -2, -2, 10, 5, 10, 80, 300, -6, -8, 20, 10, 10, 80, 480},
        {"halbgedrehtspiegely", 2, -1, 10, 5, 10, 80, 180, 6, -4, 20, 5, 100, 170, 0},
        {"gleichgedreht", 2, 2, 10, 5, 10, 80, 30, 6, 8, 20, 10, 10, 80, 30},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        speicher = TObjektspeicher{};
        systemkerninitialisieren();
        bogen(3, 4, f.rx, f.ry, f.s, f.e, f.r);
        const int32_t p = letztes();
        alleauswaehlen();
        auswahlskalieren(f.sx, f.sy);
        // Has to hold before the record is read as an arc; a spline entry would refer to another
        // kind of record.
        ASSERT_EQ(speicher.objekttyp[p], 2);
        const auto &b = *recordlesen<tbogendaten>(p);
        EXPECT_EQ(b.mittex, f.mx2);
        EXPECT_EQ(b.mittey, f.my2);
        EXPECT_EQ(b.radiusx, f.rx2);
        EXPECT_EQ(b.radiusy, f.ry2);
        EXPECT_EQ(b.startwinkel, f.s2);
        EXPECT_EQ(b.endwinkel, f.e2);
        EXPECT_EQ(b.drehwinkel, f.r2);
    }
}

TEST_F(Skalieren, GedrehteEllipseWirdSpline)
{
    tbogendaten &b = bogen(10, 20, 10, 5, 0, 90, 30);
    // The values differ from field to field, so the checks at the end notice an attribute that is
    // lost or copied into the wrong place.
    b.farbe = 0x123456, b.linienstil = 3, b.stift = 4, b.transparenz = 5, b.texturnummer = 6;
    b.schraffurname = QStringLiteral("Beton"), b.mitrand = 1, b.zweitfarbe = 0x654321;
    const int32_t p = letztes();
    // Noted before the edit, because afterwards the entry's index refers to the polygon list.
    const int32_t bogenslot = speicher.objektindex[p];
    alleauswaehlen();
    auswahlskalieren(2, 1);

    // Unequal factors on an ellipse turned by 30 degrees give a shape whose axes no longer fit the
    // old rotation, so the entry changes its type but keeps its number.
    ASSERT_EQ(speicher.objekttyp[p], 5);
    EXPECT_FALSE(speicher.bogenliste[bogenslot]);
    EXPECT_EQ(speicher.punktanzahl, 255);
    const auto &s = *recordlesen<Tpolygondaten>(p);
    // The arrays are larger than the curve: 256 places, of which the first punktzahl hold points.
    // Loops must stop at punktzahl.
    EXPECT_GE(s.punktzahl, 10);
    EXPECT_LE(s.punktzahl, 12);
    EXPECT_EQ(s.xwerte.size(), 256u);
    // Every point lies on the ellipse once the scaling is taken back.
    const double c = std::cos(30 * M_PI / 180), sn = std::sin(30 * M_PI / 180);
    for (int k = 0; k < s.punktzahl; ++k) {
        // Takes back the factor 2 in x and then the centre (10, 20); y had factor 1.
        const double dx = s.xwerte[size_t(k)] / 2 - 10, dy = s.ywerte[size_t(k)] - 20;
        const double u = dx * c - dy * sn, v = dx * sn + dy * c; // turned back
        EXPECT_NEAR(u * u / 100 + v * v / 25, 1.0, 1e-9) << k;
    }
    // First point at the start angle 0, last at the end angle 90.
    EXPECT_NEAR(s.xwerte[0], (10 + 10 * c) * 2, 1e-9);
    // With y pointing down, the start lies at (10 + 8.66, 20 - 5) = (18.66, 15), and x is doubled
    // to 37.32. The end lies at (7.5, 15.67), with x doubled to 15.
    EXPECT_NEAR(s.ywerte[0], 20 - 10 * sn, 1e-9);
    EXPECT_NEAR(s.xwerte[size_t(s.punktzahl - 1)], (10 - 5 * sn) * 2, 1e-9);
    EXPECT_NEAR(s.ywerte[size_t(s.punktzahl - 1)], 20 - 5 * c, 1e-9);
    EXPECT_EQ(s.farbe, 0x123456u);
    EXPECT_EQ(s.folie, 1);
    EXPECT_EQ(s.planteil, 1);
    EXPECT_EQ(s.linienstil, 3);
    EXPECT_EQ(s.stift, 4);
    EXPECT_EQ(s.transparenz, 5);
    EXPECT_EQ(s.texturnummer, 6);
    EXPECT_EQ(s.schraffurname, QStringLiteral("Beton"));
    EXPECT_EQ(s.mitrand, 1);
    EXPECT_EQ(s.zweitfarbe, 0x654321u);
}

TEST_F(Skalieren, TexteUnterGleichenUndUngleichenFaktoren)
{
    // Font height round(1.38 × 10) = 14 px: 7 px per character. At width 100
    // "aaaa bbbb cccc" (99.96 → 100) breaks before "cccc".
    const struct
    {
        // Only the unequal factors wrap anew: at width 200 all 14 characters fit, so two lines
        // become one. Height and preset width then stay at 10 and -100, while equal factors double
        // both and leave the lines alone.
        const char *name;
        double sx, sy;
        double x, y;
        float breite, vorgabe, hoehe;
        QStringList zeilen;
        QString zeile2; // slot 2 after the edit
    } faelle[] = {
        {"ungleich", 2, 1, 20, 20, 200, -100, 10, {"aaaa bbbb cccc"}, "cccc"},
        {"gleich", 2, 2, 20, 40, 200, -200, 20, {"aaaa bbbb ", "cccc"}, "cccc"},
        {"eins", 1, 1, 10, 20, 100, -100, 10, {"aaaa bbbb ", "cccc"}, "cccc"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        speicher = TObjektspeicher{};
        systemkerninitialisieren();
        // The trailing blank belongs to the first line; without it the joined text would read
        // "bbbbcccc" after the new wrap.
        Tfliestextdaten &t = text(10, 20, 100, 10, 0, {"aaaa bbbb ", "cccc"});
        alleauswaehlen();
        auswahlskalieren(f.sx, f.sy);
        EXPECT_EQ(t.x, f.x);
        EXPECT_EQ(t.y, f.y);
        EXPECT_FLOAT_EQ(t.breite, f.breite);
        EXPECT_FLOAT_EQ(t.breitevorgabe, f.vorgabe);
        EXPECT_FLOAT_EQ(t.hoehe, f.hoehe);
        EXPECT_FLOAT_EQ(t.drehwinkel, 0);
        QStringList zeilen;
        for (int k = 1; k <= t.zeilenanzahl; ++k)
            zeilen << t.zeilen[k];
        EXPECT_EQ(zeilen, f.zeilen);
        EXPECT_EQ(t.zeilen[2], f.zeile2); // slots beyond the new count keep their contents
        // After a re-wrap the format string has to have grown with the line, here from 10 to 14
        // characters.
        EXPECT_EQ(t.formate[1], QString(t.zeilen[1].size(), u'0'));
        // The edit also leaves the text's position and width in the global text state, even under
        // factors of 1.
        EXPECT_EQ(global.fliesstextx, int32_t(f.x));
        EXPECT_EQ(fliesstext.textbreite, int32_t(f.breite));
    }
}

TEST_F(Skalieren, TextwinkelUndBreiteAusDerSkaliertenGrundlinie)
{
    // Width 100 at 30 degrees; doubling y alone stretches the baseline to about 132.3 and steepens
    // it to about 49.1 degrees. The font height is left at 10, since the factors differ.
    Tfliestextdaten &gedreht = text(0, 0, 100, 10, 30, {"x"});
    Tfliestextdaten &leer = text(0, 0, 0, 10, 30, {"y"});
    alleauswaehlen();
    auswahlskalieren(1, 2);
    // Baseline (86.60, -50) becomes (86.60, -100).
    EXPECT_NEAR(gedreht.breite, std::hypot(100 * std::cos(M_PI / 6), 100.0), 1e-3);
    EXPECT_NEAR(gedreht.drehwinkel, std::atan2(100, 100 * std::cos(M_PI / 6)) * 180 / M_PI, 1e-3);
    EXPECT_FLOAT_EQ(gedreht.hoehe, 10);
    EXPECT_FLOAT_EQ(leer.breite, 1.0f); // a baseline of length 0 gives 1
}

TEST_F(Skalieren, Bemassungen)
{
    const struct
    {
        const char *name;
        uint8_t typ;
        double sx, sy;
        bool textautomatisch;
        // Both settings must be on before the sizes follow; the rows with just one of them keep
        // every size at 1.
        uint8_t anpassung, abhaengig;
        bool punkte;        // the four points scaled
        // Scaled only under equal factors: 12,5 becomes 25 under (2, 2) but stays under (2, 3),
        // where no single factor fits. Angle symbols keep their number even under equal factors.
        QString masszahl;   // afterwards
        // The sizes fall into two groups because some types scale only the text heights: an arrow
        // under (2, 2) ends with 2 here and 1 in the other group.
        float zweigroessen; // texthoehe and toleranzhoehe afterwards
        float viergroessen; // the other four sizes afterwards
    } faelle[] = {
        {"linear", 0, 2, 2, false, 0, 0, true, "25", 1, 1},
        {"linearungleich", 0, 2, 3, false, 1, 1, true, "12,5", 3, 3},
        {"linearautomatisch", 0, 2, 2, true, 1, 1, true, "25", 2, 2},
        {"nuranpassung", 0, 2, 2, false, 1, 0, true, "25", 1, 1},
        {"nurabhaengig", 0, 2, 2, false, 0, 1, true, "25", 1, 1},
        {"pfeil", 7, 2, 2, false, 1, 1, true, "25", 2, 1},
        {"winkelsymbol", 10, 2, 2, false, 1, 1, false, "12,5", 2, 1},
        {"bogenlaenge", 11, 3, 3, false, 1, 1, true, "37,5", 3, 3},
        {"hoehenkote", 12, 2, 2, false, 1, 1, true, "25", 2, 1},
        {"winkelbogen", 14, 2, 2, false, 1, 1, true, "25", 2, 2},
        {"unbekannt", 15, 2, 2, false, 1, 1, false, "12,5", 1, 1},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        speicher = TObjektspeicher{};
        systemkerninitialisieren();
        global.massstabsanpassung = f.anpassung;
        global.texthoehenmassstabsabhaengig = f.abhaengig;
        // A text position of (0, 0) represents automatic placement in these tables.
        tmessdaten &m = mass_(f.typ, f.textautomatisch ? 0 : 10, f.textautomatisch ? 0 : 20);
        alleauswaehlen();
        auswahlskalieren(f.sx, f.sy);
        EXPECT_EQ(m.x1, f.punkte ? f.sx : 1);
        EXPECT_EQ(m.y4, f.punkte ? 8 * f.sy : 8);
        // Scaling about the origin maps (0, 0) to itself, so this can't tell whether automatic
        // texts are treated specially. The Umrechnen table can, because its fixed point lies
        // elsewhere.
        if (f.textautomatisch) {
            EXPECT_EQ(m.textx, 0);
            EXPECT_EQ(m.texty, 0);
        } else {
            // Type 15 is the unknown one and keeps its text position; type 10 moves its text
            // although its points stay.
            const bool text = f.typ < 15;
            EXPECT_EQ(m.textx, text ? 10 * f.sx : 10);
            EXPECT_EQ(m.texty, text ? 20 * f.sy : 20);
        }
        EXPECT_EQ(m.masszahl, f.masszahl);
        EXPECT_FLOAT_EQ(m.texthoehe, f.zweigroessen);
        EXPECT_FLOAT_EQ(m.toleranzhoehe, f.zweigroessen);
        EXPECT_FLOAT_EQ(m.hilfslinienlaenge, f.viergroessen);
        EXPECT_FLOAT_EQ(m.begrenzungsgroesse, f.viergroessen);
    }
}

TEST_F(Skalieren, MasszahlOhneZahlBleibt)
{
    tmessdaten &m = mass_(0, 0, 0);
    // The text does not begin with a number, so there is nothing to multiply; the points are
    // scaled all the same.
    m.masszahl = QStringLiteral("ca. 3");
    alleauswaehlen();
    auswahlskalieren(2, 2);
    EXPECT_EQ(m.masszahl, QStringLiteral("ca. 3"));
    EXPECT_EQ(m.x2, 6);
}

TEST_F(Skalieren, GruppenrahmenBleibtGeordnet)
{
    const struct
    {
        // A negative factor reverses the order of the edges: under -1 the x range 1..3 turns into
        // -1..-3 and has to be stored as -3..-1, so that xmin stays the smaller one.
        double sx, sy;
        double xmin, ymin, xmax, ymax;
    } faelle[] = {
        {-1, 1, -3, 2, -1, 4},
        {1, -1, 1, -4, 3, -2},
        {-2, -3, -6, -12, -2, -6},
        {2, 2, 2, 4, 6, 8},
    };
    for (const auto &f : faelle) {
        speicher = TObjektspeicher{};
        systemkerninitialisieren();
        tgruppendaten &g = eintrag<tgruppendaten>(8);
        g.xmin = 1, g.ymin = 2, g.xmax = 3, g.ymax = 4;
        linie();
        gruppenende();
        alleauswaehlen();
        auswahlskalieren(f.sx, f.sy);
        EXPECT_EQ(g.xmin, f.xmin);
        EXPECT_EQ(g.ymin, f.ymin);
        EXPECT_EQ(g.xmax, f.xmax);
        EXPECT_EQ(g.ymax, f.ymax);
    }
}

TEST_F(Skalieren, EinUndoStelltHerEinRedoWiederholt)
{
    gemischtezeichnung();
    alleauswaehlen();
    const QStringList vorher = zeichnung();
    // The snapshot is the caller's task and must come before the edit, otherwise undo would have
    // no earlier state to return to.
    undokopieanlegen();
    auswahlskalieren(2, 1);
    const QStringList nachher = zeichnung();
    // Without a real change the comparisons after undo and redo would hold trivially.
    ASSERT_NE(nachher, vorher);
    ASSERT_TRUE(nachher[1].startsWith(QStringLiteral("5 "))); // the arc became a spline
    undoausfuehren();
    EXPECT_EQ(zeichnung(), vorher);
    redoausfuehren();
    EXPECT_EQ(zeichnung(), nachher);
}

// Measures like the fixed measure but fails: stands for a failure in the
// middle of the re-wrap.
struct Versagendesmass : Schriftmassfest
{
    using Schriftmass::textgroesse;
    // Throws as soon as a text size is asked for. The using-declaration above keeps the other
    // overloads visible, which this override would otherwise hide.
    QSize textgroesse(const Leinwandschrift &, const QString &) override { throw std::runtime_error("Schrift"); }
};

TEST_F(Skalieren, FehlerMittendrinLaesstNichtsSkaliert)
{
    // Arc, dimension and line come before the text whose re-wrap fails.
    linie(1, 1, 2, 3, 4);
    // Becomes a spline under (2, 1) before the text is reached, so a new record already exists
    // when the failure strikes.
    bogen(10, 20, 10, 5, 0, 90, 30);
    mass_(0, 10, 20);
    text(10, 20, 100, 10, 0, {"aaaa bbbb ", "cccc"});
    linie(1, 5, 6, 7, 8);
    alleauswaehlen();
    const QStringList vorher = zeichnung();
    const int32_t polygone = polygonrecords();
    Versagendesmass versagend;
    schriftmasssetzen(&versagend);
    // The factors have to be unequal, because equal ones don't wrap the text again and would never
    // call the failing measure.
    EXPECT_THROW(auswahlskalieren(2, 1), std::runtime_error);
    EXPECT_EQ(zeichnung(), vorher);
    EXPECT_EQ(polygonrecords(), polygone); // the spline made before the failure is gone
    EXPECT_EQ(speicher.objekttyp[2], 2);

    // With the caller's snapshot the step still undoes to the same drawing.
    schriftmasssetzen(&mass);
    undokopieanlegen();
    auswahlskalieren(2, 1);
    undoausfuehren();
    EXPECT_EQ(zeichnung(), vorher);
}

TEST_F(Skalieren, KeinPlatzFuerDenSplineLaesstNichtsSkaliert)
{
    linie(1, 1, 2, 3, 4);
    bogen(10, 20, 10, 5, 0, 90, 30);
    alleauswaehlen();
    const QStringList vorher = zeichnung();
    // Occupies every polygon slot, so the spline can't be stored unless the list grows. These
    // records have no entries and don't show up in zeichnung.
    for (int32_t s = 1; s <= speicher.polygonkapazitaet; ++s)
        recordanlegen<Tpolygondaten>(s);
    // Fails only at the place where the polygon list grows, other allocations pass. TearDown
    // removes the hook.
    speicherfehlertest = [](const char *stelle) {
        if (QByteArray(stelle) == "polygonlistevergroessern")
            throw std::bad_alloc();
    };
    // Unlike the failing font measure, this failure does not reach the caller as an exception; the
    // call simply returns.
    auswahlskalieren(2, 1);
    // The failed growth ran the emergency save, which lowers the step; the
    // entries of step 1 are as they were.
    EXPECT_EQ(speicher.notsicherungerfolgt, 1);
    // zeichnung lists what is alive in the current step, so the step has to be set back before the
    // comparison.
    speicher.undoschritt = 1;
    EXPECT_EQ(zeichnung(), vorher);
    EXPECT_EQ(speicher.objekttyp[2], 2);
}

// --- Rescaling between layer scales ---

class Umrechnen : public Skalieren
{
protected:
    void SetUp() override
    {
        Skalieren::SetUp();
        // (100, 50) is the fixed point of the conversion: a point there stays put, and others move
        // by the factor times their distance from it.
        global.blattx = 100;
        global.blatty = 50;
        // With a target of 50 this gives the factor 100 / 50 = 2 used in most of the tests below.
        global.planteilmassstab[1] = 100;
    }
};

TEST_F(Umrechnen, FaktorAusEbenenmassstabUndZiel)
{
    const struct
    {
        const char *name;
        uint8_t planteil;
        // The factor is the layer's scale divided by the target. A layer scale of 0 falls back to
        // the drawing's scale: 100 / 200 = 0.5 moves x2 from 110 to 100 + 10 * 0.5 = 105 and
        // halves the height 5 to 2.5.
        double ebenenmassstab, massstab, ziel;
        double x2, y2, z; // line (100, 50) → (110, 70), z 5
    } faelle[] = {
        {"verdoppeln", 1, 100, 0, 50, 120, 90, 10},
        {"gleich", 1, 100, 0, 100, 110, 70, 5},
        {"zeichnungsmassstab", 2, 0, 100, 200, 105, 60, 2.5},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        speicher = TObjektspeicher{};
        systemkerninitialisieren();
        global.planteilmassstab[f.planteil] = f.ebenenmassstab;
        global.massstab = f.massstab;
        const int32_t p = linie(1, 100, 50, 110, 70);
        tliniendaten &l = *recordlesen<tliniendaten>(p);
        l.planteil = f.planteil;
        l.z1 = l.z2 = 5;
        alleauswaehlen();
        massstabumrechnen(f.ziel);
        EXPECT_EQ(l.x1, 100);
        EXPECT_EQ(l.y1, 50);
        EXPECT_EQ(l.x2, f.x2);
        EXPECT_EQ(l.y2, f.y2);
        EXPECT_EQ(l.z1, f.z);
    }
}

TEST_F(Umrechnen, JedesObjektNachSeinerEbene)
{
    // Layer 2 gets the factor 200 / 50 = 4 and layer 1 gets 2, so two identical lines end at 140
    // and 120.
    global.planteilmassstab[2] = 200;
    const int32_t a = linie(1, 100, 50, 110, 50);
    const int32_t b = linie(1, 100, 50, 110, 50);
    recordlesen<tliniendaten>(b)->planteil = 2;
    // Turned by 30 degrees, yet it stays an arc, because the conversion uses one factor for both
    // axes.
    tbogendaten &k = bogen(110, 60, 10, 5, 10, 80, 30);
    alleauswaehlen();
    massstabumrechnen(50);
    EXPECT_EQ(recordlesen<tliniendaten>(a)->x2, 120);
    EXPECT_EQ(recordlesen<tliniendaten>(b)->x2, 140);
    // An ellipse keeps its angles; centre and radii change.
    EXPECT_EQ(k.mittex, 120);
    EXPECT_EQ(k.mittey, 70);
    EXPECT_EQ(k.radiusx, 20);
    EXPECT_EQ(k.radiusy, 10);
    EXPECT_EQ(k.startwinkel, 10);
    EXPECT_EQ(k.endwinkel, 80);
    EXPECT_EQ(k.drehwinkel, 30);
}

TEST_F(Umrechnen, TexteOhneNeuenUmbruch)
{
    Tfliestextdaten &t = text(110, 60, 100, 10, 0, {"aaaa bbbb ", "cccc"});
    // Width 0 at 30 degrees: with no baseline to take a direction from, the text ends with width 1
    // and angle 0.
    Tfliestextdaten &eins = text(110, 60, 0, 10, 30, {"x"});
    eins.planteil = 2;
    // Equal to the target, which gives this text the factor 1 while the other one is doubled.
    global.planteilmassstab[2] = 50;
    alleauswaehlen();
    massstabumrechnen(50);
    EXPECT_EQ(t.x, 120);
    EXPECT_EQ(t.y, 70);
    EXPECT_FLOAT_EQ(t.hoehe, 20);
    EXPECT_FLOAT_EQ(t.breite, 200);
    EXPECT_FLOAT_EQ(t.breitevorgabe, -200);
    // Width and height grow together, so the line break before "cccc" stays where it was.
    EXPECT_EQ(t.zeilenanzahl, 2);
    EXPECT_EQ(t.zeilen[2], QStringLiteral("cccc"));
    // Factor 1: place and size stay, the angle comes from the baseline.
    EXPECT_EQ(eins.x, 110);
    EXPECT_FLOAT_EQ(eins.hoehe, 10);
    EXPECT_FLOAT_EQ(eins.breite, 1);
    EXPECT_FLOAT_EQ(eins.drehwinkel, 0);
}

TEST_F(Umrechnen, Bemassungen)
{
    // Factor 2 about (100, 50); points (1, 2) … (7, 8).
    const struct
    {
        const char *name;
        uint8_t typ;
        double textx, texty;
        // False for the types whose points the conversion leaves alone. Arrows, arc lengths and
        // angle arcs (7, 11, 14) stay unchanged altogether, although auswahlskalieren does scale
        // them.
        bool punkte;
        // The automatic position stays (0, 0); converted like a point it would land at (-100,
        // -50). A text right on the fixed point keeps its place by arithmetic.
        double textx2, texty2;
        QString masszahl;
        // Elevation marks (12) keep all sizes at 1 here, whereas auswahlskalieren doubles their
        // text heights.
        float zweigroessen, viergroessen;
    } faelle[] = {
        {"linear", 0, 110, 60, true, 120, 70, "25", 2, 2},
        {"linearautomatisch", 0, 0, 0, true, 0, 0, "25", 2, 2},
        {"amursprung", 0, 100, 50, true, 100, 50, "25", 2, 2},
        {"hoehenkote", 12, 110, 60, true, 120, 70, "25", 1, 1},
        {"winkelsymbol", 10, 110, 60, false, 120, 70, "12,5", 2, 1},
        {"pfeil", 7, 110, 60, false, 110, 60, "12,5", 1, 1},
        {"bogenlaenge", 11, 110, 60, false, 110, 60, "12,5", 1, 1},
        {"winkelbogen", 14, 110, 60, false, 110, 60, "12,5", 1, 1},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        speicher = TObjektspeicher{};
        systemkerninitialisieren();
        // Both are switched on for all rows, so sizes that stay at 1 are due to the type and not
        // to the settings.
        global.massstabsanpassung = global.texthoehenmassstabsabhaengig = 1;
        tmessdaten &m = mass_(f.typ, f.textx, f.texty);
        alleauswaehlen();
        massstabumrechnen(50);
        // For x1 = 1 this gives 100 - 198 = -98, and y4 = 8 below gives 50 - 84 = -34.
        EXPECT_EQ(m.x1, f.punkte ? 100 + (1 - 100) * 2 : 1);
        EXPECT_EQ(m.y4, f.punkte ? 50 + (8 - 50) * 2 : 8);
        EXPECT_EQ(m.textx, f.textx2);
        EXPECT_EQ(m.texty, f.texty2);
        EXPECT_EQ(m.masszahl, f.masszahl);
        EXPECT_FLOAT_EQ(m.texthoehe, f.zweigroessen);
        EXPECT_FLOAT_EQ(m.hilfslinienueberstand, f.viergroessen);
    }
}

TEST_F(Umrechnen, EinUndoStelltHerEinRedoWiederholt)
{
    gemischtezeichnung();
    alleauswaehlen();
    const QStringList vorher = zeichnung();
    undokopieanlegen();
    // The same drawing and sequence as for auswahlskalieren, but with the uniform factor 2 the arc
    // remains an arc and the text keeps its lines.
    massstabumrechnen(50);
    const QStringList nachher = zeichnung();
    ASSERT_NE(nachher, vorher);
    undoausfuehren();
    EXPECT_EQ(zeichnung(), vorher);
    redoausfuehren();
    EXPECT_EQ(zeichnung(), nachher);
}

} // namespace
