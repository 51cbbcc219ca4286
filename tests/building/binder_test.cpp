// The timber girder: the numbers of the girder file in both decimal
// separators, the reader (line layout, flags, counts, short and damaged
// files that keep the last values whole), the form's fields, and the
// generator: a golden type-1 girder with its points, dimensions and
// quantities in three undo steps, the outline of the other types, and
// values that cannot be drawn.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cmath>
#include <vector>

#include "building/binderdaten.h"
#include "building/binderform.h"
#include "building/bindergeometrie.h"
#include "building/binderzeichnung.h"
#include "gemeinsam/zeichnungsbau.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "measure/masstexte.h"
#include "platform/dateiwahl.h"
#include "platform/meldung.h"
#include "platform/zahlen.h"

namespace binder_test {
namespace {

// The values a test girder file carries.
struct Binderdatei
{
    QString L = QStringLiteral("20"), AL = QStringLiteral("20"), AR = QStringLiteral("20");
    QString zeile13 = QStringLiteral("1,0,120,120,0,0,14,0,x,x,6,25");
    QString zeile39 = QStringLiteral("0,x");
    QString zeile40 = QStringLiteral("a,b,c,4,x");
    int bloecke = 0, linien = 0;
    QString kragarme = QStringLiteral("0,0,x");
    QString kragende = QStringLiteral("FALSE,0,0,FALSE,x,x,x,FALSE");

    QStringList zeilen() const
    {
        QStringList z;
        auto fuellen = [&z](int n) {
            for (int i = 0; i < n; ++i)
                z << QStringLiteral("Kopf");
        };
        fuellen(5);
        z << L << AL;
        fuellen(2);
        z << AR;
        fuellen(2);
        z << zeile13;
        fuellen(25);
        z << zeile39 << zeile40 << QString::number(bloecke);
        fuellen(11 * bloecke);
        z << QString::number(linien);
        fuellen(linien);
        fuellen(105);
        z << kragarme;
        fuellen(3);
        z << kragende;
        fuellen(4);
        return z;
    }
};

class Binder : public Zeichnungstest
{
protected:
    QChar trenner;
    void SetUp() override
    {
        Zeichnungstest::SetUp();
        trenner = dezimaltrenner();
        dezimaltrennersetzen(QLatin1Char(','));
        global.massstab = 1.0;
        global.planteilmassstab[1] = 0.0;
        global.einheit = 3;
        global.einheitenfaktor = 0.001;
        global.einheitenname = QStringLiteral("m");
        global.nullpunktx = 30000;
        global.nullpunkty = 30000;
        global.blattx = 100;
        global.blatty = 200;
        global.linienstil = 4;
        global.stift = 2;
    }
    void TearDown() override
    {
        dezimaltrennersetzen(trenner);
        Zeichnungstest::TearDown();
    }
    static std::vector<int32_t> lebende(uint8_t typ)
    {
        std::vector<int32_t> p;
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            if (speicher.objekttyp[i] == typ && eintraglebt(i))
                p.push_back(i);
        return p;
    }
    static void lesen(const Binderdatei &d)
    {
        Binderlesefehler fehler;
        tbinderdaten neu;
        ASSERT_TRUE(binderdatenparsen(d.zeilen(), neu, fehler)) << fehler.zeile;
        binderdaten = neu;
    }
};

} // namespace

TEST_F(Binder, ZahlenInBeidenDezimaltrennern)
{
    for (QChar t : {QLatin1Char(','), QLatin1Char('.')}) {
        dezimaltrennersetzen(t);
        EXPECT_DOUBLE_EQ(binderzahllesen(QStringLiteral("12,5")), 12.5);
        EXPECT_DOUBLE_EQ(binderzahllesen(QStringLiteral("12.5")), 12.5);
        EXPECT_DOUBLE_EQ(binderzahllesen(QStringLiteral("12")), 12.0);
        EXPECT_THROW(binderzahllesen(QString()), Konvertierungsfehler);
    }
    dezimaltrennersetzen(QLatin1Char(','));
    EXPECT_THROW(binderzahllesen(QStringLiteral("1.234,5")), Konvertierungsfehler);
}

TEST_F(Binder, DateiaufbauUndSchalter)
{
    Binderdatei d;
    d.L = QStringLiteral("18.5");
    d.zeile13 = QStringLiteral("4,12,80,160,10,5,14,30,x,y,6,25");
    d.zeile39 = QStringLiteral("1,2");
    d.bloecke = 2;
    d.linien = 0;
    d.kragarme = QStringLiteral("1.5,2,x");
    d.kragende = QStringLiteral("false,40,50,#TRUE#,a,b,c,");
    const QStringList zeilen = d.zeilen();
    // c = 2 and d = 0 put the cantilevers at line 41 + 22 + 1 + 105 + 1.
    ASSERT_EQ(zeilen[169], d.kragarme);
    tbinderdaten b;
    Binderlesefehler fehler;
    ASSERT_TRUE(binderdatenparsen(zeilen, b, fehler));
    EXPECT_DOUBLE_EQ(b.stuetzweite, 18.5);
    EXPECT_EQ(b.binderart, 4);
    EXPECT_DOUBLE_EQ(b.radius, 12);
    EXPECT_DOUBLE_EQ(b.hoeheha, 80);
    EXPECT_DOUBLE_EQ(b.hoehehap, 160);
    EXPECT_DOUBLE_EQ(b.alphao, 10);
    EXPECT_DOUBLE_EQ(b.alphau, 5);
    EXPECT_DOUBLE_EQ(b.binderbreite, 14);
    EXPECT_DOUBLE_EQ(b.laengewa, 30);
    // Everything after the tenth comma is the spacing, commas and all.
    EXPECT_DOUBLE_EQ(b.binderabstand, 6.25);
    EXPECT_EQ(b.firstausrunden, 1);
    EXPECT_DOUBLE_EQ(b.lamellendicke, 4);
    EXPECT_DOUBLE_EQ(b.kragarmlinks, 1.5);
    EXPECT_DOUBLE_EQ(b.kragarmrechts, 2);
    EXPECT_EQ(b.kragarmwaagerecht, 0);
    EXPECT_EQ(b.kragarmtext, QStringLiteral("false"));
    EXPECT_DOUBLE_EQ(b.hoehekrlinks, 40);
    EXPECT_DOUBLE_EQ(b.hoehekrrechts, 50);
    EXPECT_EQ(b.firstkeillose, 1);
    EXPECT_EQ(b.kragarmhoehevorgeben, 1); // the empty rest counts as on
}

// Only the exact texts "#FALSE#" and "FALSE" (any case) switch off.
TEST_F(Binder, SchaltertexteUndGanzzahlen)
{
    const struct
    {
        const char *text;
        uint8_t an;
    } faelle[] = {{"false", 0}, {"FALSE", 0}, {"#FALSE#", 0}, {"#TRUE#", 1}, {"0", 1}, {"", 1}, {"falsch", 1}};
    for (const auto &f : faelle) {
        Binderdatei d;
        d.kragende = QStringLiteral("FALSE,0,0,FALSE,x,x,x,") + QString::fromUtf8(f.text);
        tbinderdaten b;
        Binderlesefehler fehler;
        ASSERT_TRUE(binderdatenparsen(d.zeilen(), b, fehler));
        EXPECT_EQ(b.kragarmhoehevorgeben, f.an) << f.text;
    }
    // Line 39: "1," on, "2," off, "1" without a comma is an empty field.
    for (const auto &[zeile, ok, an] :
         {std::tuple{"1,", true, 1}, std::tuple{"2,", true, 0}, std::tuple{"1", false, 0}}) {
        Binderdatei d;
        d.zeile39 = QString::fromUtf8(zeile);
        tbinderdaten b;
        Binderlesefehler fehler;
        EXPECT_EQ(binderdatenparsen(d.zeilen(), b, fehler), ok) << zeile;
        if (ok)
            EXPECT_EQ(b.firstausrunden, an) << zeile;
        else
            EXPECT_EQ(fehler.zeile, 39);
    }
}

// A short file, a file cut in the middle and one with a bad number keep the
// last import whole; the message names the line. Counts that would skip
// billions of lines end at once.
TEST_F(Binder, KurzeOderDefekteDateiBehaeltDieAltenWerte)
{
    QTemporaryDir ordner;
    Binderdatei gut;
    gut.L = QStringLiteral("12");
    auto schreiben = [&ordner](const QString &name, const QStringList &zeilen) {
        QFile datei(ordner.filePath(name));
        EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(zeilen.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
        return datei.fileName();
    };
    TBSimport form;
    Meldungsskript meldungen;
    {
        Dateiwahlskript wahl({{schreiben(QStringLiteral("gut.d15"), gut.zeilen())}});
        ASSERT_EQ(binderdatenlesen(form), Binderimport::gelesen);
    }
    const tbinderdaten vorher = binderdaten;
    EXPECT_DOUBLE_EQ(vorher.stuetzweite, 12);
    EXPECT_EQ(form.Edit[1]->text(), QStringLiteral("12"));

    Binderdatei schlecht;
    schlecht.L = QStringLiteral("30");
    schlecht.kragarme = QStringLiteral("x,0,y");
    Binderdatei riesig;
    riesig.L = QStringLiteral("31");
    const QStringList voll = riesig.zeilen();
    QStringList ueberlang = voll.mid(0, 41);
    ueberlang << QStringLiteral("2147483647");
    const struct
    {
        const char *name;
        QStringList zeilen;
        int zeile;
    } faelle[] = {
        {"kurz.d15", gut.zeilen().mid(0, 20), 39},
        {"abgeschnitten.d15", gut.zeilen().mid(0, 12), 13},
        {"kaputt.d15", schlecht.zeilen(), 148},
        {"leer.d15", {}, 6},
        {"ueberlang.d15", ueberlang, 0},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        Dateiwahlskript wahl({{schreiben(QString::fromUtf8(f.name), f.zeilen)}});
        const std::size_t n = meldungen.meldungen().size();
        EXPECT_EQ(binderdatenlesen(form), Binderimport::fehler);
        ASSERT_EQ(meldungen.meldungen().size(), n + 1);
        if (f.zeile > 0)
            EXPECT_TRUE(meldungen.texte().back().contains(QStringLiteral("Zeile %1").arg(f.zeile)))
                << meldungen.texte().back().toStdString();
        EXPECT_DOUBLE_EQ(binderdaten.stuetzweite, 12);
        EXPECT_EQ(binderdaten.binderart, vorher.binderart);
        EXPECT_EQ(form.Edit[1]->text(), QStringLiteral("12"));
    }
    // Cancel keeps everything and reads nothing.
    Dateiwahlskript abbrechen;
    EXPECT_EQ(binderdatenlesen(form), Binderimport::abgebrochen);
}

// The form shows each value, the type's button and the raw cut text; a type
// outside 1..6 keeps the button as it was.
TEST_F(Binder, FormZeigtDieWerte)
{
    TBSimport form;
    Binderdatei d;
    d.zeile13 = QStringLiteral("3,0,100,150,0,0,12,0,x,x,6,25");
    d.kragende = QStringLiteral("#FALSE#,0,0,FALSE,x,x,x,FALSE");
    lesen(d);
    form.datenzeigen();
    EXPECT_TRUE(form.RadioButton[3]->isChecked());
    EXPECT_EQ(form.Edit[6]->text(), QStringLiteral("100"));
    EXPECT_EQ(form.Edit[4]->text(), QStringLiteral("6,25"));
    EXPECT_EQ(form.Label5->text(), QStringLiteral("#FALSE#"));
    d.zeile13 = QStringLiteral("7,0,100,150,0,0,12,0,x,x,6,25");
    lesen(d);
    form.datenzeigen();
    EXPECT_TRUE(form.RadioButton[3]->isChecked());
}

// The girder of the example: L = 20 m, ha = 120 cm, supports 20 cm, no
// cantilevers, b = 14 cm.
TEST_F(Binder, GoldenerParallelbinder)
{
    lesen(Binderdatei{});
    // Dimensions and texts take the dimension tools' colour, not the line colour.
    global.farbe = 0x0000FF;
    global.massfarbe = 0x00AA00;
    const int8_t schritt = speicher.undoschritt;
    ASSERT_TRUE(binderzeichnen());
    EXPECT_EQ(speicher.undoschritt, schritt + 3);

    const std::vector<int32_t> polygone = lebende(3);
    ASSERT_EQ(polygone.size(), 3u);
    const Tpolygondaten *umriss = recordansehen<Tpolygondaten>(polygone[0]);
    EXPECT_EQ(umriss->punktzahl, 5); // four points, closed as a filled figure
    EXPECT_EQ(umriss->farbe, 250u | (204u << 8) | (113u << 16));
    EXPECT_EQ(umriss->linienstil, -1);
    EXPECT_EQ(umriss->mitrand, 1);
    for (int k = 1; k <= 2; ++k) {
        const Tpolygondaten *a = recordansehen<Tpolygondaten>(polygone[std::size_t(k)]);
        EXPECT_EQ(a->farbe, 182u | (192u << 8) | (192u << 16));
        // 1 m deep, 0.2 m wide at the scale 1: in drawing units.
        const auto xs = std::vector<double>(a->xwerte.begin(), a->xwerte.begin() + a->punktzahl);
        const auto ys = std::vector<double>(a->ywerte.begin(), a->ywerte.begin() + a->punktzahl);
        EXPECT_DOUBLE_EQ(*std::max_element(ys.begin(), ys.end()) - *std::min_element(ys.begin(), ys.end()), 1000);
        EXPECT_DOUBLE_EQ(*std::max_element(xs.begin(), xs.end()) - *std::min_element(xs.begin(), xs.end()), 200);
    }
    EXPECT_TRUE(lebende(2).empty());
    // Row 1, row 2 (support, clear span, support), the two heights.
    std::vector<double> werte;
    for (int32_t m : lebende(7)) {
        double w = 0;
        ASSERT_TRUE(masswertlesen(m, w));
        werte.push_back(w);
    }
    EXPECT_EQ(werte, (std::vector<double>{20.2, 0.2, 19.8, 0.2, 1.2, 1.2}));
    for (int32_t m : lebende(7))
        EXPECT_EQ(recordansehen<tmessdaten>(m)->farbe, 0x00AA00u);
    const std::vector<int32_t> texte = lebende(17);
    ASSERT_EQ(texte.size(), 2u);
    for (int32_t t : texte)
        EXPECT_EQ(recordansehen<Tfliestextdaten>(t)->farbe, 0x00AA00u);
    EXPECT_EQ(recordansehen<Tfliestextdaten>(texte[0])->zeilen[1], QStringLiteral("O: 24,24 m²"));
    EXPECT_EQ(recordansehen<Tfliestextdaten>(texte[1])->zeilen[1], QStringLiteral("V: 3,394 m³"));
    EXPECT_DOUBLE_EQ(binderergebnis.binderflaeche, 24.24);
    EXPECT_DOUBLE_EQ(binderergebnis.bindervolumen, 3.394);
    // Selected, in the sheet's corner, the attributes back.
    EXPECT_EQ(speicher.auswahlvorhanden, 1);
    EXPECT_DOUBLE_EQ(global.auswahlxmin, 110);
    EXPECT_DOUBLE_EQ(global.auswahlymin, 210);
    EXPECT_EQ(global.linienstil, 4);
    EXPECT_EQ(global.stift, 2);

    // Three undo steps take it away: texts and dimensions, then the right
    // support, then the outline with the left support.
    const std::size_t vor = lebende(3).size() + lebende(7).size() + lebende(17).size();
    EXPECT_EQ(vor, 11u);
    undoausfuehren();
    EXPECT_TRUE(lebende(7).empty());
    EXPECT_TRUE(lebende(17).empty());
    EXPECT_EQ(lebende(3).size(), 3u);
    undoausfuehren();
    EXPECT_EQ(lebende(3).size(), 2u);
    undoausfuehren();
    EXPECT_TRUE(lebende(3).empty());
}

// The outline of each type: its points and its arcs.
TEST_F(Binder, UmrisseDerTypen)
{
    struct Fall
    {
        const char *name;
        Binderwerte w;
        std::size_t punkte; // without the arc points for the curved types
        std::size_t boegen;
    };
    Binderwerte basis;
    basis.L = 20000, basis.AL = 240, basis.AR = 240, basis.ha = 1200, basis.hap = 1800, basis.R = 30000;
    basis.alphao = 10, basis.alphau = 5, basis.lwa = 300;
    auto typ = [&](int t, bool v = false, bool w = false) {
        Binderwerte x = basis;
        x.typ = t, x.V = v, x.W = w;
        x.KL = x.KR = v ? 1500 : 0;
        x.hkl = x.hkr = 600;
        return x;
    };
    const Fall faelle[] = {
        {"1 V0", typ(1), 4, 0},        {"1 V1", typ(1, true, true), 8, 0}, {"1 V2", typ(1, true, false), 6, 0},
        {"3 V0", typ(3), 5, 0},        {"3 V1", typ(3, true, true), 9, 0}, {"5 V2", typ(5, true, false), 6, 0},
        {"4 V0", typ(4), 11, 1},       {"6 V0", typ(6), 10, 1},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        const Binderumriss u = binderumrissberechnen(f.w);
        EXPECT_EQ(u.boegen.size(), f.boegen);
        if (f.boegen == 0)
            EXPECT_EQ(u.punkte.size(), f.punkte);
        else
            EXPECT_GT(u.punkte.size(), f.punkte);
        for (const Punkt &p : u.punkte)
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    }
    // Type 1 without end heights: the rectangle from xL to xR, 120 mm
    // outside the support axis for a 240 mm support.
    const Binderumriss r = binderumrissberechnen(typ(1));
    EXPECT_EQ(r.punkte, (std::vector<Punkt>{{-10120, 0}, {-10120, 1200}, {10120, 1200}, {10120, 0}}));
    // Type 3 with a flat top keeps its apex point.
    Binderwerte flach = typ(3);
    flach.hap = flach.ha;
    const Binderumriss s = binderumrissberechnen(flach);
    EXPECT_EQ(s.punkte[2], (Punkt{0, 1200}));
    EXPECT_DOUBLE_EQ(s.yTL, 1200);
    // Type 6 with supports 200 and 300 starts its belly 150 inside both axes.
    Binderwerte fisch = typ(6);
    fisch.AL = 200, fisch.AR = 300;
    const Binderumriss b = binderumrissberechnen(fisch);
    EXPECT_DOUBLE_EQ(b.PA.x, -10000 + 150);
    EXPECT_DOUBLE_EQ(b.PB.x, 10000 - 150);
    EXPECT_TRUE(binderumrissberechnen(typ(0)).punkte.empty());
}

// Values that cannot be drawn: the German message, nothing created, the
// attributes as they were.
TEST_F(Binder, UngueltigeBinderdaten)
{
    const struct
    {
        const char *name;
        QString zeile13;
        QString L;
    } faelle[] = {
        {"kein Typ", QStringLiteral("0,0,120,120,0,0,14,0,x,x,6"), QStringLiteral("20")},
        {"keine Stützweite", QStringLiteral("1,0,120,120,0,0,14,0,x,x,6"), QStringLiteral("0")},
        {"gekrümmt ohne Neigung", QStringLiteral("4,30,120,180,0,0,14,30,x,x,6"), QStringLiteral("20")},
        {"Fischbauch ohne Radius", QStringLiteral("6,0,120,120,0,5,14,30,x,x,6"), QStringLiteral("20")},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        Binderdatei d;
        d.zeile13 = f.zeile13;
        d.L = f.L;
        lesen(d);
        Meldungsskript meldungen;
        const int32_t anzahl = speicher.objektanzahl;
        const int8_t schritt = speicher.undoschritt;
        EXPECT_FALSE(binderzeichnen());
        ASSERT_EQ(meldungen.texte().size(), 1);
        EXPECT_EQ(meldungen.texte().front(), QStringLiteral("Keine gültigen Binderdaten vorhanden."));
        EXPECT_EQ(speicher.objektanzahl, anzahl);
        EXPECT_EQ(speicher.undoschritt, schritt);
        EXPECT_EQ(global.linienstil, 4);
        EXPECT_EQ(global.stift, 2);
    }
}

// A girder file in either decimal separator reads the same.
TEST_F(Binder, DateiInBeidenDezimaltrennern)
{
    for (const char *l : {"20,5", "20.5"}) {
        for (QChar t : {QLatin1Char(','), QLatin1Char('.')}) {
            dezimaltrennersetzen(t);
            Binderdatei d;
            d.L = QString::fromUtf8(l);
            d.zeile13 = QStringLiteral("1,0,120.5,120,0,0,14,0,x,x,6,25");
            tbinderdaten b;
            Binderlesefehler fehler;
            ASSERT_TRUE(binderdatenparsen(d.zeilen(), b, fehler)) << l;
            EXPECT_DOUBLE_EQ(b.stuetzweite, 20.5);
            EXPECT_DOUBLE_EQ(b.hoeheha, 120.5);
        }
    }
}

} // namespace binder_test
