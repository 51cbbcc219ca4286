// The figure primitive and the line ends of the MBA writer: which figures
// become an arc record and which a polygon of chords, how many points a
// polygon holds (the 21-point sector among them), the colour and radius
// lines of closed figures, the caches afterwards, and the strokes of every
// line-end type by its size class.
#include "mbatest.h"

#include "exchange/mbafiguren.h"
#include "kernel/speicher/exportschalter.h"

namespace mbafiguren_test {

using namespace mbatest;

class Mbafiguren : public Mbatest
{
protected:
    std::vector<Punkt> polygon;
    QStringList figur(double rx, double ry, double start, double ende, float dreh, bool sektor, bool geschlossen,
                      const QString &schraffur = {})
    {
        return zeilen([&] {
            polygon = bogenfigurschreiben(3, 1, 50, 50, rx, ry, start, ende, dreh, sektor, schraffur, 255,
                                          geschlossen);
        });
    }
};

TEST_F(Mbafiguren, KreisUndEllipseAlsBogenOderPolygon)
{
    struct Fall
    {
        const char *name;
        double rx, ry, start, ende;
        float dreh;
        bool dwg, geschlossen;
        const char *record; // "B" or "F"
        int punkte;
    };
    const Fall faelle[] = {
        {"Kreis", 10, 10, 0, 360, 0, false, false, "B", 37},
        {"beinahe Kreis", 10, 10.000009, 0, 360, 0, false, false, "B", 37},
        {"keine Kreis mehr", 10, 10.00002, 0, 360, 0, false, false, "F", 37},
        {"Ellipse", 10, 5, 0, 360, 0, false, false, "F", 37},
        {"Ellipse geschlossen", 10, 5, 0, 360, 0, false, true, "F", 38},
        {"Ellipse im DWG-Export", 10, 5, 0, 360, 0, true, false, "B", 37},
        {"gedrehte Ellipse im DWG-Export", 10, 5, 0, 360, 30, true, false, "F", 37},
        {"gedrehter Kreis", 10, 10, 0, 360, 30, false, false, "F", 37},
        {"gedrehter Kreis im DWG-Export", 10, 10, 0, 360, 30, true, false, "B", 37},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        exportschalter.dwgexportziel = f.dwg ? 1 : 0;
        const QStringList z = figur(f.rx, f.ry, f.start, f.ende, f.dreh, false, f.geschlossen);
        const std::vector<Record> r = records(z);
        ASSERT_FALSE(r.empty());
        EXPECT_EQ(int(polygon.size()), f.punkte);
        EXPECT_EQ(nur(r, QStringLiteral("B")).size() + nur(r, QStringLiteral("F")).size(), 1u);
        EXPECT_EQ(nur(r, QString::fromLatin1(f.record)).size(), 1u);
        if (QLatin1String(f.record) == QLatin1String("F"))
            EXPECT_EQ(nur(r, QStringLiteral("F"))[0].werte[0].toInt(), f.punkte);
        // Only a closed arc record states its colour.
        EXPECT_EQ(nur(r, QStringLiteral("C")).size(), f.geschlossen && *f.record == 'B' ? 1u : 0u);
    }
    // A circle's record: the seven values, 0 and 360 its angles.
    exportschalter.dwgexportziel = 0;
    const std::vector<Record> kreis = records(figur(10, 10, 0, 360, 0, false, true));
    ASSERT_EQ(kreis.size(), 4u);
    EXPECT_EQ(kreis[2].art, QStringLiteral("C"));
    EXPECT_EQ(kreis[3].werte, (QStringList{"50", "50", "10", "10", "0", "360", "0"}));
    // Afterwards every cache is at its start value.
    EXPECT_EQ(mbaschreiber.letztefarbe, -1);
    EXPECT_EQ(mbaschreiber.letzterstift, 127);
    EXPECT_EQ(mbaschreiber.letzterlinienstil, 127);
}

TEST_F(Mbafiguren, PunktzahlenDerSehnen)
{
    struct Fall
    {
        double start, ende;
        bool hoch, sektor, geschlossen;
        int punkte;
    };
    // Start, intermediates and end (and centre twice for a closed sector).
    for (const Fall &f : {Fall{0, 90, false, true, true, 21}, Fall{0, 45, false, false, false, 10},
                          Fall{0, 60, false, false, false, 11}, Fall{0, 360, true, false, false, 361},
                          Fall{0, 360, true, false, true, 362}, Fall{30, 30, false, false, false, 3}}) {
        SCOPED_TRACE(QStringLiteral("%1..%2").arg(f.start).arg(f.ende).toStdString());
        exportschalter.bogen360 = f.hoch ? 1 : 0;
        figur(10, 5, f.start, f.ende, 0, f.sektor, f.geschlossen);
        EXPECT_EQ(int(polygon.size()), f.punkte);
    }
    // The sector from 0 to 90 degrees: centre, 5-degree chords, centre.
    exportschalter.bogen360 = 0;
    figur(10, 5, 0, 90, 0, true, true);
    ASSERT_EQ(polygon.size(), 21u);
    EXPECT_EQ(polygon.front(), (Punkt{50, 50}));
    EXPECT_EQ(polygon.back(), (Punkt{50, 50}));
    EXPECT_NEAR(polygon[1].x, 60, 1e-9);
    EXPECT_NEAR(polygon[19].y, 45, 1e-9);
}

TEST_F(Mbafiguren, GeschlossenerKreissektorMitRadien)
{
    const std::vector<Record> r = records(figur(10, 10, 0, 90, 0, true, true));
    // "P", "S", "C", "B", then the radius to the start and from the end.
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(r[3].art, QStringLiteral("B"));
    EXPECT_EQ(r[4].werte, (QStringList{"50", "50", "60", "50"}));
    EXPECT_EQ(r[5].werte, (QStringList{"50", "40", "50", "50"}));
    EXPECT_EQ(polygon.size(), 21u);
}

TEST_F(Mbafiguren, SchraffierterKreisOhneEigenenRecord)
{
    // A circle with a hatch and not closed: neither "B" nor "F"; without
    // hatches exported nothing but its state records.
    exportschalter.schraffurexport = 0;
    std::vector<Record> r = records(figur(10, 10, 0, 360, 0, false, false, QStringLiteral("ANSI31")));
    EXPECT_TRUE(nur(r, QStringLiteral("B")).empty());
    EXPECT_TRUE(nur(r, QStringLiteral("F")).empty());
    EXPECT_EQ(r.size(), 2u);
    // An ellipse with a hatch writes its polygon.
    r = records(figur(10, 5, 0, 360, 0, false, false, QStringLiteral("ANSI31")));
    EXPECT_EQ(nur(r, QStringLiteral("F")).size(), 1u);
    EXPECT_EQ(nur(r, QStringLiteral("F"))[0].werte[0], QStringLiteral("38"));
}

// The strokes of a line end: "L" records after an "S" "1", in the frame of
// the segment (y grows downward on the sheet).
struct Linienende
{
    const char *name;
    uint8_t anfang, ende;
    std::vector<QStringList> striche; // the "L" records after the style
    bool punktamanfang = false;
};

TEST_F(Mbafiguren, LinienendenNachTypUndGroesse)
{
    const QStringList pfeilanfang1 = {"1", "-1", "0", "0"}, pfeilanfang2 = {"0", "0", "1", "1"};
    const QStringList pfeilende1 = {"99", "1", "100", "0"}, pfeilende2 = {"100", "0", "99", "-1"};
    const Linienende faelle[] = {
        {"Pfeile an beiden Enden", 1, 1, {pfeilanfang1, pfeilanfang2, pfeilende1, pfeilende2}},
        {"Klasse 128: s = 2", 129, 129, {{"2", "-2", "0", "0"}, {"0", "0", "2", "2"}, {"98", "2", "100", "0"},
                                          {"100", "0", "98", "-2"}}},
        {"Klasse 32: s = 0.5", 33, 33, {{"0.5", "-0.5", "0", "0"}, {"0", "0", "0.5", "0.5"},
                                         {"99.5", "0.5", "100", "0"}, {"100", "0", "99.5", "-0.5"}}},
        {"nur das Ende, Klasse 96", 0, 97, {{"98.5", "1.5", "100", "0"}, {"100", "0", "98.5", "-1.5"}}},
        {"verschiedene Klassen: das Ende schreibt nichts", 1, 33, {pfeilanfang1, pfeilanfang2}},
        {"Querstrich", 11, 0, {{"0", "-1", "0", "1"}}},
        {"Kreuz", 13, 0, {{"-1", "-1", "1", "1"}, {"1", "-1", "-1", "1"}}},
        {"Typ 19 wie 18", 0, 19, {{"96", "1", "100", "0"}, {"100", "0", "96", "-1"}, {"96", "-1", "96", "1"}}},
        {"Typ 20 schreibt nichts", 20, 52, {}},
    };
    for (const Linienende &f : faelle) {
        SCOPED_TRACE(f.name);
        mbaschreiber.objektstift = 3; // width 0.5
        const std::vector<Record> r = records(zeilen([&] {
            mbaschreiber.objektstift = 3;
            pfeileschreiben(f.anfang, f.ende, 0, 0, 100, 0);
        }));
        ASSERT_FALSE(r.empty());
        EXPECT_EQ(r[0].art, QStringLiteral("S"));
        EXPECT_EQ(r[0].werte, QStringList{"1"});
        std::vector<QStringList> striche;
        for (const Record &s : nur(r, QStringLiteral("L")))
            striche.push_back(s.werte);
        EXPECT_EQ(striche, f.striche);
    }
}

TEST_F(Mbafiguren, PunktAmAnfangUndPfeilAmEnde)
{
    // The dot: "S" "0", the pen, a "B" of radius s; then "S" "1" again for
    // the arrowhead, whose strokes keep the line's size.
    const std::vector<Record> r = records(zeilen([] {
        mbaschreiber.objektstift = 3;
        pfeileschreiben(16, 1, 0, 0, 100, 0);
    }));
    QStringList arten;
    for (const Record &x : r)
        arten << x.art;
    EXPECT_EQ(arten, (QStringList{"S", "P", "S", "B", "S", "L", "L"}));
    EXPECT_EQ(r[3].werte, (QStringList{"0", "0", "1", "1", "0", "360", "0"}));
    EXPECT_EQ(r[5].werte, (QStringList{"99", "1", "100", "0"}));
    // A start dot given with end byte 0 (a polyline's start): the end byte
    // becomes 224, writes nothing, but states the style again.
    const std::vector<Record> s = records(zeilen([] {
        mbaschreiber.objektstift = 3;
        pfeileschreiben(48, 0, 0, 0, 100, 0);
    }));
    EXPECT_EQ(s.back().art, QStringLiteral("S"));
    EXPECT_EQ(s.back().werte, QStringList{"1"});
}

TEST_F(Mbafiguren, GleichePunkteWieInXRichtung)
{
    const std::vector<Record> r = records(zeilen([] {
        mbaschreiber.objektstift = 3;
        pfeileschreiben(1, 0, 5, 5, 5, 5);
    }));
    const std::vector<Record> l = nur(r, QStringLiteral("L"));
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].werte, (QStringList{"6", "4", "5", "5"}));
}

} // namespace mbafiguren_test
