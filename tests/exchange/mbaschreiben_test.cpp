// The export pass of the MBA writer over whole drawings: the sheet offset
// taken at writing time with the drawing left where it is, the header's
// layer list and its numbers in the records, the filters (deleted, hidden,
// guide lines, scope), the state records, the record steps of each kind,
// the texts with their variables, the golden file of the plan with every
// kind, and the faults mended: no store moved while the window repaints,
// no dependence on the tool that happens to run, no silent unwritable
// target.
#include "mbatest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "exchange/mbaschreiben.h"
#include "files/projektdaten.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/entfernen.h"
#include "kernel/speicher/exportschalter.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/projektdatentabelle.h"
#include "platform/codepage.h"
#include "platform/meldung.h"
#include "render/textmaler.h"
#include "styles/linienstile.h"

namespace mbaschreiben_test {

using namespace mbatest;

class Mbaschreiben : public Mbatest
{
protected:
    static QStringList datei(Mbaumfang umfang = Mbaumfang::zeichnung, bool fuerdxf = true)
    {
        return dateizeilen(mbazeichnungerzeugen(umfang, fuerdxf));
    }
    static std::vector<Record> objekte(Mbaumfang umfang = Mbaumfang::zeichnung, bool fuerdxf = true)
    {
        return records(datei(umfang, fuerdxf));
    }
    // The records of one letter, without state records.
    static std::vector<Record> von(const QString &art, Mbaumfang umfang = Mbaumfang::zeichnung)
    {
        return nur(objekte(umfang), art);
    }
    static QStringList arten(const std::vector<Record> &r)
    {
        QStringList a;
        for (const Record &x : r)
            if (x.art != QLatin1String("Z"))
                a << x.art;
        return a;
    }
    // The layer list of the header: name, then its sub-layer names.
    static QStringList ebenenliste(const QStringList &z)
    {
        QStringList liste;
        qsizetype i = z.indexOf(QStringLiteral("Planteile")) + 2;
        while (i < z.size() && !z[i].isEmpty()) {
            liste << z[i];
            i += 5;
            while (i < z.size() && !z[i].isEmpty()) {
                liste << QStringLiteral("  ") + z[i];
                i += 2;
            }
            ++i;
        }
        return liste;
    }
};

TEST_F(Mbaschreiben, LeereZeichnung)
{
    const QStringList z = datei();
    ASSERT_GE(z.size(), 30);
    EXPECT_EQ(z[0], QStringLiteral("MB"));
    EXPECT_EQ(z[1], QStringLiteral("V 2.00"));
    EXPECT_EQ(z[2], QStringLiteral("Blattformat"));
    EXPECT_EQ(z[3], QStringLiteral("420"));
    EXPECT_EQ(z[5], QStringLiteral("Stifte"));
    EXPECT_EQ(z[6], QStringLiteral("24"));
    const qsizetype daten = z.indexOf(QStringLiteral("***Daten***"));
    ASSERT_GT(daten, 0);
    EXPECT_EQ(z[daten + 1], QStringLiteral("Z"));
}

TEST_F(Mbaschreiben, BlattversatzOhneDieZeichnungZuVerschieben)
{
    global.blattx = 100;
    global.blatty = 50;
    const int32_t l = Zeichnungsbau::linie({110, 60}, {150, 60});
    auswahlsetzen(l, 1);
    speicher.auswahlvorhanden = 1;
    speicher.geaendert = 0;
    global.farbe = 0x123456;
    const std::vector<Record> r = von(QStringLiteral("L"));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].werte, (QStringList{"10", "10", "50", "10"}));
    EXPECT_EQ(Zeichnungsbau::strecke(l), (Strecke{{110, 60}, {150, 60}}));
    EXPECT_EQ(speicher.objektmarkiert[l], 1);
    EXPECT_EQ(speicher.auswahlvorhanden, 1);
    EXPECT_EQ(speicher.geaendert, 0);
    EXPECT_EQ(global.farbe, 0x123456u);
    EXPECT_EQ(exportschalter.konverterexport, 0);
    EXPECT_EQ(speicher.dateioperation, 0);
}

// While the pass runs, the window repaints; the drawing it sees is the one
// the user drew, never one moved to the sheet's corner, and no user input
// is taken meanwhile.
struct Auffrischen : Fortschrittsanzeige
{
    int32_t linie = 0;
    int aufgefrischt = 0, nachrichten = 0;
    bool verschoben = false;
    void anzeigeauffrischen() override
    {
        ++aufgefrischt;
        verschoben |= !(Zeichnungsbau::strecke(linie) == Strecke{{110, 60}, {150, 60}});
    }
    void nachrichtenverarbeiten() override { ++nachrichten; }
};

TEST_F(Mbaschreiben, WaehrendDesExportsBleibtDieZeichnungAmOrt)
{
    global.blattx = 100;
    global.blatty = 50;
    Auffrischen anzeige;
    anzeige.linie = Zeichnungsbau::linie({110, 60}, {150, 60});
    for (int k = 0; k < 20; ++k)
        Zeichnungsbau::linie({110, 70.0 + k}, {150, 70.0 + k});
    meldewege().fortschritt = &anzeige;
    mbazeichnungerzeugen(Mbaumfang::zeichnung);
    meldewegezuruecksetzen();
    EXPECT_GT(anzeige.aufgefrischt, 0);
    EXPECT_EQ(anzeige.nachrichten, 0);
    EXPECT_FALSE(anzeige.verschoben);
}

TEST_F(Mbaschreiben, HilfslinienNurMitIhrerOption)
{
    global.linienstil = 55;
    const int32_t l = Zeichnungsbau::linie({10, 10}, {50, 10});
    pfeilesetzen(l, 1, 1);
    exportschalter.hilfslinienexport = 0;
    // Nothing at all, not even state records or line ends.
    EXPECT_TRUE(arten(objekte()).isEmpty());
    exportschalter.hilfslinienexport = 1;
    const std::vector<Record> r = objekte();
    EXPECT_EQ(arten(r).mid(0, 6), (QStringList{"C", "E", "H", "P", "S", "L"}));
    ASSERT_EQ(nur(r, QStringLiteral("S")).size(), 2u); // the line's, then the line ends'
    EXPECT_EQ(nur(r, QStringLiteral("S"))[0].werte, QStringList{"9"});
    // A style of 70 counts as a guide line; 71 is a user style written as
    // its configured DXF style.
    zeichnungleeren();
    global.linienstil = 70;
    Zeichnungsbau::linie({10, 10}, {50, 10});
    exportschalter.hilfslinienexport = 0;
    EXPECT_TRUE(arten(objekte()).isEmpty());
    zeichnungleeren();
    global.linienstil = 71;
    linienstile.dxflinientyp[1] = 4;
    Zeichnungsbau::linie({10, 10}, {50, 10});
    EXPECT_EQ(nur(objekte(), QStringLiteral("S"))[0].werte, QStringList{"4"});
}

TEST_F(Mbaschreiben, KonstruktionslinieAufDasBlattGekappt)
{
    global.blattx = 100;
    global.blatty = 100;
    global.blattbreite = 200;
    global.blatthoehe = 100;
    global.linienstil = 62;
    Zeichnungsbau::linie({150, 120}, {160, 130});
    const std::vector<Record> l = von(QStringLiteral("L"));
    ASSERT_EQ(l.size(), 1u);
    // The line y = x - 30 of the sheet from its top edge to its bottom edge.
    EXPECT_EQ(l[0].werte, (QStringList{"30", "0", "130", "100"}));
}

TEST_F(Mbaschreiben, EbenenlisteUndIhreNummern)
{
    auto &g = global;
    g.planteilnamen[1] = QString::fromUtf8("Grundriß/Ü");
    g.planteilnamen[2] = QStringLiteral("leer");
    g.planteilnamen[3] = QStringLiteral("Dach");
    g.folienamen[folienindex(3, 1)] = QStringLiteral("Ziegel");
    g.folienamen[folienindex(3, 2)] = QStringLiteral("ungenutzt");
    g.folienamen[folienindex(3, 3)] = QString::fromUtf8("Gauben");
    g.aktiverplanteil = 1;
    Zeichnungsbau::linie({0, 0}, {1, 0});
    g.aktiverplanteil = 3;
    g.aktivefolie = 3;
    Zeichnungsbau::linie({0, 0}, {2, 0});
    // A deleted entry counts for nothing.
    g.aktiverplanteil = 2;
    const int32_t tot = Zeichnungsbau::linie({0, 0}, {3, 0});
    erstellschrittsetzen(tot, 5);

    const QStringList z = datei();
    EXPECT_EQ(ebenenliste(z), (QStringList{"Grundriss-Ue", "  Unterebene 1", "Dach", "  Gauben"}));
    const std::vector<Record> r = records(z);
    // Gauben is the first listed sub-layer of Dach, as Hauptteil is of the
    // first layer: no "E" again; Dach is the second listed layer.
    EXPECT_EQ(arten(r), (QStringList{"C", "E", "H", "P", "S", "L", "H", "L"}));
    EXPECT_EQ(r[1].werte, QStringList{"1"});
    EXPECT_EQ(r[6].werte, QStringList{"2"});
    EXPECT_EQ(nur(r, QStringLiteral("L")).size(), 2u);

    // The scoped exports keep the names and list the active layer alone.
    g.aktiverplanteil = 1;
    g.aktivefolie = 1;
    EXPECT_EQ(ebenenliste(datei(Mbaumfang::ebene)), (QStringList{QString::fromUtf8("Grundriß/Ü"), "  Unterebene 1"}));
    const std::vector<Record> folie = objekte(Mbaumfang::unterebene);
    EXPECT_TRUE(nur(folie, QStringLiteral("E")).empty());
    EXPECT_TRUE(nur(folie, QStringLiteral("H")).empty());
    EXPECT_EQ(nur(folie, QStringLiteral("L")).size(), 1u);
}

TEST_F(Mbaschreiben, GenutzteEbeneOhneNamenWirdGelistet)
{
    global.planteilnamen[1] = QStringLiteral("Eins");
    global.planteilnamen[2].clear();
    global.planteilnamen[3] = QStringLiteral("Drei");
    global.aktiverplanteil = 1;
    Zeichnungsbau::linie({0, 0}, {1, 0});
    global.aktiverplanteil = 3;
    Zeichnungsbau::linie({0, 0}, {2, 0});
    // Layer 2 is empty and left out; layer 3's objects name the second
    // listed layer, which is there. Used sub-layers without a name are
    // listed under their default names.
    const QStringList z = datei();
    EXPECT_EQ(ebenenliste(z), (QStringList{"Eins", "  Unterebene 1", "Drei", "  Unterebene 1"}));
    const std::vector<Record> h = nur(records(z), QStringLiteral("H"));
    ASSERT_EQ(h.size(), 2u);
    EXPECT_EQ(h[1].werte, QStringList{"2"});
}

TEST_F(Mbaschreiben, AusgeblendeteObjekteNurMitOption)
{
    global.planteilnamen[2] = QStringLiteral("versteckt");
    global.planteilsichtbar[2] = 0;
    global.planteilmodus = 2; // the chosen layers are visible
    global.planteilsichtbar[1] = 1;
    global.aktiverplanteil = 2;
    Zeichnungsbau::linie({0, 0}, {1, 0});
    global.aktiverplanteil = 1;
    exportschalter.ausgeblendetexport = 0;
    QStringList z = datei();
    EXPECT_TRUE(ebenenliste(z).contains(QStringLiteral("versteckt")));
    EXPECT_TRUE(nur(records(z), QStringLiteral("L")).empty());
    exportschalter.ausgeblendetexport = 1;
    EXPECT_EQ(von(QStringLiteral("L")).size(), 1u);
}

TEST_F(Mbaschreiben, KommentareUndBilderOhneObjektrecord)
{
    global.textzeilen[1] = QStringLiteral("Notiz");
    global.textformate[1] = QStringLiteral("00000");
    Zeichnungsbau::gestempelt(kommentarerzeugen(QStringLiteral("Arial"), 1, 10, 10, 20, 3, 0, 0, 0, 0, 0, 0, 0, 0));
    QImage bild(4, 4, QImage::Format_RGB32);
    bild.fill(Qt::red);
    Zeichnungsbau::gestempelt(bitmaperzeugen(bild, 0, 0, 10, 0, 0, 10, 0));
    const QStringList a = arten(objekte());
    EXPECT_FALSE(a.contains(QStringLiteral("D")));
    EXPECT_FALSE(a.contains(QStringLiteral("L")));
    EXPECT_FALSE(a.contains(QStringLiteral("I")));
}

TEST_F(Mbaschreiben, BoegenNormiert)
{
    struct Fall
    {
        double rx, ry;
        float start, ende, dreh;
        QStringList b; // the "B" record, empty: none
    };
    const Fall faelle[] = {
        {10, 10, -90, 0, 0, {"50", "50", "10", "10", "270", "360", "0"}},
        {5, 5, 10, 50, 30, {"50", "50", "5", "5", "40", "80", "0"}},
        {10, 10, 0, 360, 30, {"50", "50", "10", "10", "0", "360", "0"}},
        {10, 5, 0, 360, 0, {}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.start);
        zeichnungleeren();
        global.linienstil = 1;
        const int32_t b = Zeichnungsbau::bogen({50, 50}, f.rx, f.ry, 0, 1);
        bogenwinkelsetzen(b, f.start, f.ende, f.dreh);
        const std::vector<Record> r = objekte();
        const std::vector<Record> bs = nur(r, QStringLiteral("B"));
        if (f.b.isEmpty()) {
            EXPECT_TRUE(bs.empty());
            EXPECT_EQ(nur(r, QStringLiteral("F")).size(), 1u);
        } else {
            ASSERT_EQ(bs.size(), 1u);
            EXPECT_EQ(bs[0].werte, f.b);
        }
    }
}

TEST_F(Mbaschreiben, LinienzugMitLinienenden)
{
    global.linienstil = 2;
    const int32_t p = Zeichnungsbau::polygon({{0, 0}, {100, 0}, {100, 50}, {200, 50}});
    pfeilesetzen(p, 1, 1);
    // An MBA file of its own: the first segment, its start arrow, the style
    // again for the next segments, then the end arrow after the last.
    const std::vector<Record> r = objekte(Mbaumfang::zeichnung, false);
    const QStringList a = arten(r);
    EXPECT_EQ(a, (QStringList{"C", "E", "H", "P", "S", "L", "S", "L", "L", "S", "L", "L", "S", "L", "L"}));
    EXPECT_EQ(r[9].werte, QStringList{"2"});
    EXPECT_EQ(nur(r, QStringLiteral("L"))[0].werte, (QStringList{"0", "0", "100", "0"}));
    EXPECT_EQ(nur(r, QStringLiteral("L"))[4].werte, (QStringList{"100", "50", "200", "50"}));
    // For the DXF converter the polyline is one polygon of its own style,
    // followed by the two arrows' strokes.
    const std::vector<Record> d = objekte();
    EXPECT_EQ(arten(d), (QStringList{"C", "E", "H", "P", "S", "F", "S", "L", "L", "L", "L"}));
    EXPECT_EQ(d[4].werte, QStringList{"2"});
    EXPECT_EQ(d[5].werte, (QStringList{"4", "0", "0", "100", "0", "100", "50", "200", "50"}));
}

TEST_F(Mbaschreiben, GefuellteFlaechenUndSchraffuren)
{
    global.linienstil = -1;
    const int32_t p = Zeichnungsbau::polygon({{0, 0}, {40, 0}, {40, 40}, {0, 40}});
    schraffurnamesetzen(p, QStringLiteral("Linien 45"));
    // With the hatches: "C" and hatch lines, no "F".
    std::vector<Record> r = objekte();
    EXPECT_TRUE(nur(r, QStringLiteral("F")).empty());
    EXPECT_GT(nur(r, QStringLiteral("L")).size(), 3u);
    for (const Record &l : nur(r, QStringLiteral("L")))
        for (int k = 0; k < 4; ++k)
            EXPECT_TRUE(l.zahl(k) >= -1e-6 && l.zahl(k) <= 40 + 1e-6) << l.werte.join(' ').toStdString();
    // Without them the area as "F".
    exportschalter.schraffurexport = 0;
    r = objekte();
    ASSERT_EQ(nur(r, QStringLiteral("F")).size(), 1u);
    EXPECT_TRUE(nur(r, QStringLiteral("L")).empty());
    // For a DWG converter the area carries the style -1.
    exportschalter.dwgexportziel = 1;
    global.linienstil = -5;
    zeichnungleeren();
    Zeichnungsbau::polygon({{0, 0}, {40, 0}, {40, 40}, {0, 40}});
    r = objekte();
    const QStringList a = arten(r);
    const qsizetype f = a.indexOf(QStringLiteral("F"));
    ASSERT_GT(f, 0);
    EXPECT_EQ(r[size_t(f - 1)].art, QStringLiteral("S"));
    EXPECT_EQ(r[size_t(f - 1)].werte, QStringList{"-1"});
}

TEST_F(Mbaschreiben, SplinesUndBezierkurven)
{
    const std::vector<Punkt> punkte = {{0, 0}, {10, 10}, {20, 0}, {30, 10}, {40, 0}};
    Zeichnungsbau::spline(punkte, 1);
    exportschalter.kurvenexportmodus = 0;
    std::vector<Record> a = von(QStringLiteral("A"));
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].werte[0], QStringLiteral("5"));
    exportschalter.kurvenexportmodus = 2;
    const std::vector<Record> f = von(QStringLiteral("F"));
    ASSERT_EQ(f.size(), 1u);
    EXPECT_GT(f[0].werte[0].toInt(), 5);

    // A Bézier curve by its definition points: start, end, control 1, control 2.
    zeichnungleeren();
    Zeichnungsbau::bezier({0, 0}, {10, 20}, {30, 20}, {40, 0});
    exportschalter.kurvenexportmodus = 0;
    const std::vector<Record> k = von(QStringLiteral("K"));
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].werte, (QStringList{"0", "0", "40", "0", "10", "20", "30", "20"}));
}

TEST_F(Mbaschreiben, SchraffurdrehungVorSchraffiertenSplines)
{
    exportschalter.kurvenexportmodus = 0;
    global.linienstil = -1;
    global.farbe = 0x00FF00;
    for (int k = 0; k < 2; ++k) {
        const int32_t s = Zeichnungsbau::spline({{0, 0}, {10, 10}, {20, 0}, {10, -10}}, 1);
        schraffurnamesetzen(s, QStringLiteral("Linien 45"));
        schraffurwinkelsetzen(s, 45);
    }
    const std::vector<Record> r = objekte();
    const QStringList a = arten(r);
    // "C" -45, "C" with the colour, then "a"; the second spline repeats no rotation.
    const qsizetype erstes = a.indexOf(QStringLiteral("a"));
    ASSERT_GE(erstes, 2);
    EXPECT_EQ(r[size_t(erstes - 2)].werte, QStringList{"-45"});
    EXPECT_EQ(r[size_t(erstes - 1)].werte, QStringList{QString::number(0x00FF00)});
    EXPECT_EQ(a.count(QStringLiteral("a")), 2);
    int drehungen = 0;
    for (const Record &c : nur(r, QStringLiteral("C")))
        drehungen += c.werte[0].toInt() < 0;
    EXPECT_EQ(drehungen, 1);
    const Record spline = nur(r, QStringLiteral("a"))[0];
    EXPECT_EQ(spline.werte[spline.werte.size() - 3], QStringLiteral("Linien 45"));
}

TEST_F(Mbaschreiben, BemassungImMassstabIhrerEbene)
{
    global.massstab = 100;
    global.planteilmassstab[1] = 50;
    massvorgaben.massnachkommastellen = 2;
    bemassungerzeugen(0, 0, 0, 0, 100, 0, 0, 10, 100, 10, 0, 0);
    Zeichnungsbau::gestempelt(speicher.objektanzahl);
    const std::vector<Record> d = von(QStringLiteral("D"));
    ASSERT_FALSE(d.empty());
    EXPECT_EQ(d[0].werte[8], QStringLiteral("5000.00"));
    EXPECT_EQ(global.massstab, 100);
}

TEST_F(Mbaschreiben, UnabhaengigVomAktivenWerkzeug)
{
    const int32_t l = Zeichnungsbau::linie({0, 0}, {100, 60});
    pfeilesetzen(l, 1, 1);
    massvorgaben.massnachkommastellen = 2;
    bemassungerzeugen(0, 0, 0, 0, 100, 60, 0, 10, 100, 70, 0, 0);
    Zeichnungsbau::gestempelt(speicher.objektanzahl);
    const QByteArray ohne = mbazeichnungerzeugen(Mbaumfang::zeichnung);
    // The elliptic-arc tool runs with two radii: the file is the same.
    global.funktion = 6;
    global.radiusx = 10;
    global.radiusy = 3;
    EXPECT_EQ(mbazeichnungerzeugen(Mbaumfang::zeichnung), ohne);
}

class Mbatexte : public Mbaschreiben
{
protected:
    void SetUp() override
    {
        Mbaschreiben::SetUp();
        // The names of the text variables and the files layer's values of
        // the computed ones, as at start-up.
        projektdatentabelle.init();
        projektdatenwerteeinrichten();
    }
    static int32_t text(Punkt p, const QStringList &zeilen, float winkel = 0, const QStringList &formate = {})
    {
        for (qsizetype k = 0; k < zeilen.size(); ++k) {
            global.textzeilen[int32_t(k + 1)] = zeilen[k];
            global.textformate[int32_t(k + 1)] =
                k < formate.size() ? formate[k] : QString(zeilen[k].size(), QLatin1Char('0'));
        }
        return Zeichnungsbau::gestempelt(texterzeugen(QStringLiteral("Arial"), uint8_t(zeilen.size()), p.x, p.y, 50,
                                                      2, winkel, 0, 0, 0, 0, 0, 0, 0));
    }
    static QStringList zeilenvon(const Record &d)
    {
        QStringList z;
        for (int k = 0; k < d.werte[7].toInt(); ++k)
            z << d.werte[8 + 2 * k];
        return z;
    }
};

TEST_F(Mbatexte, LeereUndMehrzeiligeTexte)
{
    text({10, 10}, {QString()});
    EXPECT_TRUE(von(QStringLiteral("D")).empty());
    zeichnungleeren();
    text({10, 10}, {QString(), QStringLiteral("zweite")});
    ASSERT_EQ(von(QStringLiteral("D")).size(), 1u);
    EXPECT_EQ(zeilenvon(von(QStringLiteral("D"))[0]), (QStringList{"", "zweite"}));
}

TEST_F(Mbatexte, KoordinatenvariableAufDemBlatt)
{
    global.nullpunktx = 100;
    global.nullpunkty = 50;
    global.einheit = 3;
    global.einheitenfaktor = 0.001;
    massvorgaben.massnachkommastellen = 2;
    global.planteilmassstab[1] = 1;
    for (const Punkt blatt : {Punkt{0, 0}, Punkt{80, 40}}) {
        SCOPED_TRACE(blatt.x);
        global.blattx = int32_t(blatt.x);
        global.blatty = int32_t(blatt.y);
        zeichnungleeren();
        text({110, 60}, {QStringLiteral("$Koor")});
        const std::vector<Record> d = von(QStringLiteral("D"));
        ASSERT_EQ(d.size(), 1u);
        EXPECT_EQ(zeilenvon(d[0]), (QStringList{"x 0.01", "y -0.01"}));
    }
    // A name followed by a blank is no variable.
    zeichnungleeren();
    text({110, 60}, {QStringLiteral("$GeschossName ")});
    EXPECT_EQ(zeilenvon(von(QStringLiteral("D"))[0]), QStringList{QStringLiteral("$GeschossName ")});
}

TEST_F(Mbatexte, ZeilenFuerDieKonverterBereinigt)
{
    text({10, 10}, {QStringLiteral("G"), QStringLiteral("AB\r"), QStringLiteral("fett")},
         0, {QStringLiteral("0"), QStringLiteral("000"), QStringLiteral("9999")});
    const std::vector<Record> d = von(QStringLiteral("D"));
    ASSERT_EQ(d.size(), 1u);
    const QStringList &w = d[0].werte;
    EXPECT_EQ(w[8], QStringLiteral("G "));
    EXPECT_EQ(w[9], QStringLiteral("00"));
    EXPECT_EQ(w[10], QStringLiteral("AB"));
    EXPECT_EQ(w[11], QStringLiteral("00"));
    EXPECT_EQ(w[13], QStringLiteral("1111")); // bold and struck out: bold
}

TEST_F(Mbatexte, TextankerFuerDenDxfKonverter)
{
    struct Fall
    {
        float winkel;
        bool dwg;
        double dx, dy;
        const char *geschrieben;
    };
    for (const Fall &f : {Fall{0, false, 0, 0, "0"}, Fall{90, false, 2, -2, "90"}, Fall{180, false, 0, -4, "180"},
                          Fall{-90, false, -2, -2, "270"}, Fall{90, true, 0, 0, "90"}}) {
        SCOPED_TRACE(f.winkel);
        exportschalter.dwgexportziel = f.dwg ? 1 : 0;
        zeichnungleeren();
        text({10, 10}, {QStringLiteral("x")}, f.winkel);
        const std::vector<Record> d = von(QStringLiteral("D"));
        ASSERT_EQ(d.size(), 1u);
        EXPECT_NEAR(d[0].zahl(0), 10 + f.dx, 1e-6);
        EXPECT_NEAR(d[0].zahl(1), 10 + f.dy, 1e-6);
        EXPECT_EQ(d[0].werte[4], QString::fromLatin1(f.geschrieben));
    }
}

TEST_F(Mbaschreiben, UnbeschreibbaresZielWirdGemeldet)
{
    Zeichnungsbau::linie({0, 0}, {10, 0});
    speicher.geaendert = 1;
    QTemporaryDir ordner;
    Meldungsskript meldungen;
    // A folder of that name is in the way.
    const QString ziel = ordner.filePath(QStringLiteral("ziel.mba"));
    ASSERT_TRUE(QDir().mkpath(ziel));
    EXPECT_FALSE(mbazeichnungschreiben(ziel, Mbaumfang::zeichnung));
    ASSERT_EQ(meldungen.texte().size(), 1);
    EXPECT_TRUE(meldungen.texte()[0].contains(QStringLiteral("kann nicht geschrieben werden")));
    EXPECT_EQ(speicher.geaendert, 1);
    EXPECT_EQ(speicher.objektanzahl, 1);
    // A good target gets the whole file.
    const QString gut = ordner.filePath(QStringLiteral("gut.mba"));
    EXPECT_TRUE(mbazeichnungschreiben(gut, Mbaumfang::zeichnung));
    QFile datei(gut);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_TRUE(datei.readAll().contains("\r\nZ\r\n"));
}

TEST_F(Mbaschreiben, AlleArtenGoldeneDatei)
{
    alleartenbauen();
    // Curves by their definition points, so that every record kind shows.
    exportschalter.kurvenexportmodus = 0;
    const QByteArray ist = mbazeichnungerzeugen(Mbaumfang::zeichnung);
    const QString pfad = QStringLiteral(ZERAVIN_TESTDATEN "/exchange/allearten.mba");
    if (qEnvironmentVariable("ZERAVIN_GOLDEN_SCHREIBEN") == QLatin1String("1") || !QFile::exists(pfad)) {
        QDir().mkpath(QFileInfo(pfad).absolutePath());
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(ist);
        FAIL() << "Goldene Datei geschrieben: " << pfad.toStdString();
    }
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray golden = datei.readAll();
    if (ist != golden) {
        const QStringList a = dateizeilen(ist), b = dateizeilen(golden);
        for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
            if (a.value(i) != b.value(i)) {
                ADD_FAILURE() << "Zeile " << i + 1 << ": " << a.value(i).toStdString() << " statt "
                              << b.value(i).toStdString();
                break;
            }
    }
    // Every record kind the writer produces is there.
    const QStringList alle = arten(records(dateizeilen(ist)));
    for (const char *art : {"C", "E", "H", "P", "S", "L", "B", "F", "A", "K", "D"})
        EXPECT_TRUE(alle.contains(QString::fromLatin1(art))) << art;
}

} // namespace mbaschreiben_test
