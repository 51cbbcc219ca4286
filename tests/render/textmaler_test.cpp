// The text painter through the recording canvas: alignment, line spacing,
// rotation, style runs, tiny texts, backgrounds, relief, gradient clip, the
// drawing-information variables (values, placeholders, remarks, "$Koor",
// the 255-line cap), and the renderer's text branch: comments, the
// visibility pre-test and damaged records. A golden image of a few texts.
#include <gtest/gtest.h>

#include "gemeinsam/vergleichsbild.h"

#include <QImage>
#include <cmath>
#include <limits>

#include "gemeinsam/zustandstest.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/projektdatentabelle.h"
#include "platform/leinwandaufzeichnung.h"
#include "platform/leinwandbild.h"
#include "platform/schriftmass.h"
#include "render/bildaufbau.h"
#include "render/textmaler.h"
#include "render/verlaufmaler.h"

namespace textmaler_test {

using Z = Zeichenziel;

// Text height 10 px: nominal font height 13.8, font 14 px; with the fixed
// measure every character is 7 px wide (8 bold), lines 15.18 px apart.
constexpr float hoehe = 10.0f;
constexpr double zeilenabstand = 1.1 * 13.8;

class Texttest : public Zustandstest
{
protected:
    Schriftmassfest mass;

    void SetUp() override
    {
        Zustandstest::SetUp();
        schriftmasssetzen(&mass);
        projektdatentabelle.init();
    }
    void TearDown() override
    {
        schriftmasssetzen(nullptr);
        Zustandstest::TearDown();
    }

    // Lines and their style strings ("0" for each character when none is given).
    static void zeilen(std::initializer_list<QString> texte, std::initializer_list<QString> stile = {})
    {
        int i = 0;
        for (const QString &t : texte) {
            ++i;
            global.textzeilen[i] = t;
            global.textformate[i] = QString(t.size(), QLatin1Char('0'));
        }
        i = 0;
        for (const QString &s : stile)
            global.textformate[++i] = s;
    }

    struct Aufruf
    {
        uint8_t anzahl = 1;
        double x = 100, y = 100;
        double breite = 100;
        uint8_t ausrichtung = 0;
        float hoehe = textmaler_test::hoehe;
        float winkel = 0;
        uint32_t farbe = 0x0000FF;
        uint32_t zweitfarbe = 0xFF0000;
        uint8_t verlauf = 0;
        Z ziel = Z::bildpuffer;
    };
    static void malen(Leinwand &l, const Aufruf &a)
    {
        DrawTextObject(l, a.anzahl, a.x, a.y, a.x, a.y, a.x + a.breite, a.y, a.x + a.breite, a.y + 40, a.x,
                       a.y + 40, a.breite, a.ausrichtung, QStringLiteral("Arial"), a.hoehe, a.winkel, a.farbe,
                       a.zweitfarbe, a.verlauf, a.ziel);
    }
    // Positions and texts of the text outputs.
    static std::vector<std::pair<QPoint, QString>> ausgaben(const Leinwandaufzeichnung &l)
    {
        std::vector<std::pair<QPoint, QString>> v;
        for (const Leinwandaufruf *a : l.alle(Aufrufart::textausgeben))
            v.emplace_back(a->punkte.at(0), a->text);
        return v;
    }
    static QStringList texte(const Leinwandaufzeichnung &l)
    {
        QStringList t;
        for (const auto &[p, text] : ausgaben(l))
            t << text;
        return t;
    }
};

using P = std::pair<QPoint, QString>;

// --- Geometry -----------------------------------------------------------------

TEST_F(Texttest, AusrichtungSchiebtDieZeileUmDenFreienPlatz)
{
    // "abcd" measures 28 px at font 14, i.e. 27.6 px at the nominal 13.8:
    // 72.4 px free in a box of 100.
    struct Fall
    {
        uint8_t ausrichtung;
        int x;
    } faelle[] = {{0, 100}, {1, 136}, {2, 172}, {7, 100}};
    for (const auto &f : faelle) {
        zeilen({"abcd"});
        Leinwandaufzeichnung l;
        Aufruf a;
        a.ausrichtung = f.ausrichtung;
        malen(l, a);
        EXPECT_EQ(ausgaben(l), (std::vector<P>{{QPoint(f.x, 100), "abcd"}})) << int(f.ausrichtung);
    }
}

TEST_F(Texttest, RechtsbuendigVolleZeileBeginntAmAnker)
{
    zeilen({"abcd", "ab"});
    Leinwandaufzeichnung l;
    Aufruf a;
    a.anzahl = 2;
    a.ausrichtung = 2;
    a.breite = 4 * 7 / 14.0 * 13.8; // exactly the measured width of line 1
    malen(l, a);
    const auto v = ausgaben(l);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].first, QPoint(100, 100));
    EXPECT_EQ(v[1].first.x(), 114); // two characters shorter: 13.8 px further
}

TEST_F(Texttest, ZeilenabstandInProzent)
{
    struct Fall
    {
        uint8_t abstand;
        int y2, y3;
    } faelle[] = {{100, 115, 130}, {200, 130, 161}, {50, 108, 115}};
    for (const auto &f : faelle) {
        zeilen({"a", "b", "c"});
        textmaler.textzeilenabstand = f.abstand;
        Leinwandaufzeichnung l;
        Aufruf a;
        a.anzahl = 3;
        malen(l, a);
        EXPECT_EQ(ausgaben(l), (std::vector<P>{{QPoint(100, 100), "a"}, {QPoint(100, f.y2), "b"},
                                               {QPoint(100, f.y3), "c"}}))
            << int(f.abstand);
    }
}

TEST_F(Texttest, DrehungNeigtSchriftUndFuehrtLaeufeUndZeilen)
{
    // A bold run "a" (8 px) and a plain run "b" on line 1, "c" on line 2.
    struct Fall
    {
        float winkel;
        int32_t neigung;
        QPoint b, c;
    } faelle[] = {
        {0, 0, {108, 100}, {100, 115}},
        {90, 900, {100, 92}, {115, 100}},
        {30, 300, {107, 96}, {108, 113}},
    };
    for (const auto &f : faelle) {
        zeilen({"ab", "c"}, {"10", "0"});
        Leinwandaufzeichnung l;
        Aufruf a;
        a.anzahl = 2;
        a.winkel = f.winkel;
        malen(l, a);
        EXPECT_EQ(ausgaben(l), (std::vector<P>{{QPoint(100, 100), "a"}, {f.b, "b"}, {f.c, "c"}})) << f.winkel;
        for (const Leinwandaufruf *t : l.alle(Aufrufart::textausgeben))
            EXPECT_EQ(t->schrift.neigung, f.neigung) << f.winkel;
        // The painter leaves the canvas its own font.
        EXPECT_EQ(l.schrift(), Leinwandschrift());
        EXPECT_EQ(l.pinsel().stil, Pinselstil::voll);
    }
}

TEST_F(Texttest, StilbitsFormenDieSchriftJeLauf)
{
    // Runs: plain, bold+italic, underline+strike-out; a carriage return is
    // neither drawn nor measured; superscript and subscript in 3/4 size,
    // 0.2 fh above and 0.5 fh below.
    // "3" bold and italic, "C" (67 - 55 = 12) underline and strike-out,
    // "W" (32) superscript, "w" (64) subscript.
    zeilen({"ab\rcde", "x", "y"}, {"0033CC", "W", "w"});
    Leinwandaufzeichnung l;
    Aufruf a;
    a.anzahl = 3;
    malen(l, a);
    const auto aufrufe = l.alle(Aufrufart::textausgeben);
    ASSERT_EQ(aufrufe.size(), 5u);
    EXPECT_EQ(aufrufe[0]->text, "ab");
    EXPECT_EQ(aufrufe[1]->text, "c");
    EXPECT_EQ(aufrufe[1]->schrift.gewicht, 700);
    EXPECT_TRUE(aufrufe[1]->schrift.kursiv);
    EXPECT_EQ(aufrufe[1]->punkte[0], QPoint(114, 100));
    EXPECT_EQ(aufrufe[2]->text, "de");
    EXPECT_TRUE(aufrufe[2]->schrift.unterstrichen);
    EXPECT_TRUE(aufrufe[2]->schrift.durchgestrichen);
    EXPECT_EQ(aufrufe[2]->punkte[0], QPoint(122, 100));
    EXPECT_EQ(aufrufe[3]->schrift.hoehe, -10); // round(0.75 * 14) = 10 (half to even)
    EXPECT_EQ(aufrufe[3]->punkte[0], QPoint(100, 115 - 3));
    EXPECT_EQ(aufrufe[4]->schrift.hoehe, -10);
    EXPECT_EQ(aufrufe[4]->punkte[0], QPoint(100, 130 + 7));
    EXPECT_EQ(aufrufe[0]->schrift.hoehe, -14);
    EXPECT_EQ(aufrufe[0]->schrift.name, "Arial");
}

TEST_F(Texttest, WinzigeTexteWerdenLinienInTextfarbe)
{
    // Height 4: 1.38 x 4 = 5.52 <= 6, so font 20 (10 px a character) and each
    // run a line of width / 20 x 5.52.
    zeilen({"abc", "de"}, {"001", "00"});
    Leinwandaufzeichnung l;
    Aufruf a;
    a.anzahl = 2;
    a.hoehe = 4;
    malen(l, a);
    EXPECT_EQ(l.anzahl(Aufrufart::textausgeben), 0);
    const auto linien = l.alle(Aufrufart::liniezu);
    ASSERT_EQ(linien.size(), 3u);
    // "ab" 20 px -> 5.52; "c" bold 11 px -> 3.036; "de" on the next line.
    EXPECT_EQ(linien[0]->position, QPoint(100, 100));
    EXPECT_EQ(linien[0]->punkte.back(), QPoint(106, 100));
    EXPECT_EQ(linien[1]->punkte.back(), QPoint(109, 100));
    EXPECT_EQ(linien[2]->position, QPoint(100, 106)); // 1.1 x 5.52 = 6.07
    for (const Leinwandaufruf *li : linien) {
        EXPECT_EQ(li->stift.farbe, 0x0000FFu);
        EXPECT_EQ(li->stift.breite, 1);
    }
}

TEST_F(Texttest, HintergrundUndZweiterDurchgangOhneHintergrund)
{
    zeilen({"ab"}, {"G0"}); // G = 71 - 55 = 16: filled background
    Leinwandaufzeichnung l;
    malen(l, Aufruf{});
    const auto aufrufe = l.alle(Aufrufart::textausgeben);
    ASSERT_EQ(aufrufe.size(), 4u);
    EXPECT_EQ(aufrufe[0]->text, "a");
    EXPECT_EQ(aufrufe[0]->hintergrundmodus, Hintergrundmodus::deckend);
    EXPECT_EQ(aufrufe[0]->hintergrundfarbe, 0xFF0000u);
    EXPECT_EQ(aufrufe[1]->hintergrundmodus, Hintergrundmodus::transparent);
    // The second sweep draws the whole text again without background.
    EXPECT_EQ(aufrufe[2]->text, "a");
    EXPECT_EQ(aufrufe[2]->hintergrundmodus, Hintergrundmodus::transparent);
    EXPECT_EQ(aufrufe[2]->punkte[0], aufrufe[0]->punkte[0]);
}

TEST_F(Texttest, ReliefRampeVonZweitfarbeZurFarbe)
{
    // Depth 1 % of a 10 px text rounds to 0 passes: at least 2. Direction 1
    // (to the right): passes at +2 and +1 px, colours second colour and one
    // step short of the colour.
    zeilen({"a"});
    textmaler.text3deffekt = 1;
    textmaler.text3dtiefe = 1;
    Leinwandaufzeichnung l;
    Aufruf a;
    a.farbe = 0x000000;
    a.zweitfarbe = 0xC8C8C8;
    malen(l, a);
    const auto aufrufe = l.alle(Aufrufart::textausgeben);
    ASSERT_EQ(aufrufe.size(), 2u);
    EXPECT_EQ(aufrufe[0]->punkte[0], QPoint(102, 100));
    EXPECT_EQ(aufrufe[0]->textfarbe, 0xC8C8C8u);
    EXPECT_EQ(aufrufe[1]->punkte[0], QPoint(101, 100));
    EXPECT_EQ(aufrufe[1]->textfarbe, 0x646464u);

    // Direction 4 (up-left), 50 % of 10 px: 5 passes from (-5, -5) back to (-1, -1).
    textmaler.text3deffekt = 4;
    textmaler.text3dtiefe = 50;
    l.leeren();
    malen(l, a);
    const auto vier = l.alle(Aufrufart::textausgeben);
    ASSERT_EQ(vier.size(), 5u);
    EXPECT_EQ(vier.front()->punkte[0], QPoint(95, 95));
    EXPECT_EQ(vier.back()->punkte[0], QPoint(99, 99));
}

TEST_F(Texttest, VerlaufZeichnetDurchDieGlyphenUndStelltDenClipWiederHer)
{
    zeilen({"ab"});
    Leinwandaufzeichnung l(QSize(400, 300));
    l.zustandaufzeichnen(true);
    l.clipregionsetzen(Leinwandregion::rechteck(10, 20, 300, 250));
    l.leeren();
    Aufruf a;
    a.verlauf = 101; // horizontal, "HLS 2"
    malen(l, a);
    EXPECT_EQ(verlaufmaler.verlaufhls, 1);
    EXPECT_EQ(verlaufmaler.verlaufgegenuhrzeigersinn, 1);
    QStringList folge;
    for (const auto &c : l.aufrufe())
        if (c.art == Aufrufart::pfadbeginnen || c.art == Aufrufart::pfadbeenden || c.art == Aufrufart::pfadalsclip ||
            c.art == Aufrufart::textausgeben || c.art == Aufrufart::clipregionsetzen)
            folge << aufrufname(c.art);
    EXPECT_EQ(folge, (QStringList{"pfadbeginnen", "textausgeben", "pfadbeenden", "pfadalsclip", "clipregionsetzen"}));
    EXPECT_GT(l.anzahl(Aufrufart::vieleck), 0);
    // The gradient runs along the baseline: points 1 and 2 of the box.
    EXPECT_EQ(speicher.punktex[2], 200.0);
    EXPECT_EQ(speicher.punktey[2], 100.0);
    EXPECT_EQ(l.clipbox(), (Pixelrechteck{10, 20, 300, 250}));
    EXPECT_FALSE(l.pfadoffen());

    a.verlauf = 52; // vertical, "HLS 1": points 1 and 4
    malen(l, a);
    EXPECT_EQ(verlaufmaler.verlaufhls, 1);
    EXPECT_EQ(verlaufmaler.verlaufgegenuhrzeigersinn, 0);
    EXPECT_EQ(speicher.punktex[2], 100.0);
    EXPECT_EQ(speicher.punktey[2], 140.0);
}

// The glyphs are filled by the linear gradient painter from red to blue over
// the 100 px baseline (40 px down the box when vertical). On the program's hue
// scale red lies at 120 and blue at 0: RGB passes purple, "HLS 1" runs the
// hue down through magenta, "HLS 2" the other way round through green. Band
// counts follow the painter's rule (the colour steps, capped by the length).
TEST_F(Texttest, VerlaufInRgbUndHls)
{
    struct Fall
    {
        uint8_t verlauf;
        size_t baender;
        QRgb mitte; // colour of the middle band
    };
    const Fall faelle[] = {
        {1, 100, qRgb(128, 0, 128)},   // RGB, 255 steps capped to 100 px
        {51, 100, qRgb(255, 0, 255)},  // HLS 1: hue 120 -> 0 through 60
        {101, 100, qRgb(0, 255, 0)},   // HLS 2: hue 120 -> 360 through 240
        {2, 40, qRgb(128, 0, 128)},    // vertical RGB over 40 px
    };
    // Each channel within 3 (HLS colours come back within a rounding step).
    const auto nahe = [](uint32_t farbe, QRgb soll) {
        const QRgb ist = farbeinqrgb(farbe);
        EXPECT_NEAR(qRed(ist), qRed(soll), 3);
        EXPECT_NEAR(qGreen(ist), qGreen(soll), 3);
        EXPECT_NEAR(qBlue(ist), qBlue(soll), 3);
    };
    zeilen({"ab"});
    for (const Fall &f : faelle) {
        SCOPED_TRACE(int(f.verlauf));
        Leinwandaufzeichnung l(QSize(400, 300));
        Aufruf a;
        a.farbe = 0x0000FF;
        a.zweitfarbe = 0xFF0000;
        a.verlauf = f.verlauf;
        malen(l, a);
        const auto baender = l.alle(Aufrufart::vieleck);
        ASSERT_EQ(baender.size(), f.baender);
        nahe(baender.front()->pinsel.farbe, qRgb(255, 0, 0));
        nahe(baender[baender.size() / 2]->pinsel.farbe, f.mitte);
        // Every band lies along the gradient's direction inside the box.
        for (const Leinwandaufruf *b : baender)
            for (const QPoint &p : b->punkte)
                EXPECT_TRUE(QRect(100, 100, 101, 41).contains(p)) << p.x() << "," << p.y();
    }
}

TEST_F(Texttest, SchriftdatenWieEinLogischerFont)
{
    schriftdatenfuellen(14, 0, QString(40, QLatin1Char('x')), 1, 0, 1, 1, 450);
    const Tschriftdaten &d = textmaler.schriftdaten;
    EXPECT_EQ(d.hoehe, -14);
    EXPECT_EQ(d.neigung, 450);
    EXPECT_EQ(d.ausrichtung, 450);
    EXPECT_EQ(d.gewicht, 700);
    EXPECT_EQ(d.kursiv, 1);
    EXPECT_EQ(d.unterstrichen, 0);
    EXPECT_EQ(d.durchgestrichen, 1);
    EXPECT_EQ(d.clipgenauigkeit, 2);
    EXPECT_EQ(d.qualitaet, 2);
    EXPECT_EQ(d.abstandundfamilie, 2);
    EXPECT_EQ(d.name.size(), 31);
    schriftdatenfuellen(14, 0, "Arial", 2, 2, 2, 2, 0); // only 1 switches an attribute on
    EXPECT_EQ(textmaler.schriftdaten.gewicht, 400);
    EXPECT_EQ(textmaler.schriftdaten.kursiv, 0);
}

TEST_F(Texttest, ZeilenbreiteInLaeufenGemessen)
{
    zeilen({"ab\rc", "", "abc"}, {"0010", "", "1"});
    Leinwandaufzeichnung l;
    // Measured at 280 px: 140 a character, 141 bold; the sum / 20, rounded.
    EXPECT_EQ(textbreiteermitteln(l, 1, "Arial", 14, 0), 21);
    EXPECT_EQ(textbreiteermitteln(l, 2, "Arial", 14, 0), 0);
    // Styles beyond the style string count as plain.
    EXPECT_EQ(textbreiteermitteln(l, 3, "Arial", 14, 0), 21);
    EXPECT_EQ(l.schrift(), Leinwandschrift());
}

// --- Variables ------------------------------------------------------------------

TEST_F(Texttest, ErsteZeileMitVariablennamenWirdErsetzt)
{
    projektdatentabelle.wertsetzen(9, QStringLiteral("Haus Weber"));
    projektdatentabelle.wertsetzen(0, QStringLiteral("$ProjName")); // replaced again by row 9
    struct Fall
    {
        const char *name;
        QString zeile1;
        QString zeile2;
        Z ziel;
        uint8_t werteanzeigen;
        QStringList erwartet;
    } faelle[] = {
        {"Wert", "$ProjName", "zwei", Z::bildpuffer, 0, {"Haus Weber", "zwei"}},
        {"Kette", "$BauhName", "zwei", Z::drucker, 0, {"Haus Weber", "zwei"}},
        {"Gross/klein", "$projname", "zwei", Z::bildpuffer, 1, {"$projname", "zwei"}},
        {"Unbekannt", "$Unbekannt", "zwei", Z::bildpuffer, 1, {"$Unbekannt", "zwei"}},
        {"Am Zeilenende", "Projekt: $ProjName", "zwei", Z::bildpuffer, 1, {"Projekt: $ProjName", "zwei"}},
        {"Zweite Zeile", "eins", "$ProjName", Z::bildpuffer, 1, {"eins", "$ProjName"}},
        {"Platzhalter", "$ProjName", "zwei", Z::rueckpuffer, 0, {"$Projekt Name$", "zwei"}},
        {"Platzhalter nur bis 46", "$LayerNr", "zwei", Z::rueckpuffer, 0, {"$LayerNr", "zwei"}},
        {"Werte auf dem Schirm", "$ProjName", "zwei", Z::rueckpuffer, 1, {"Haus Weber", "zwei"}},
    };
    for (const auto &f : faelle) {
        zeilen({f.zeile1, f.zeile2});
        global.textvariablenersetzen = f.werteanzeigen;
        Leinwandaufzeichnung l;
        Aufruf a;
        a.anzahl = 2;
        a.ziel = f.ziel;
        malen(l, a);
        EXPECT_EQ(texte(l), f.erwartet) << f.name;
    }
}

TEST_F(Texttest, WertTraegtDenStilDesErstenZeichens)
{
    projektdatentabelle.wertsetzen(9, QStringLiteral("Haus Weber"));
    zeilen({"$ProjName"}, {"1"});
    Leinwandaufzeichnung l;
    malen(l, Aufruf{});
    const auto aufrufe = l.alle(Aufrufart::textausgeben);
    ASSERT_EQ(aufrufe.size(), 1u);
    EXPECT_EQ(aufrufe[0]->text, "Haus Weber");
    EXPECT_EQ(aufrufe[0]->schrift.gewicht, 700);
    EXPECT_EQ(global.textformate[1], QString(10, QLatin1Char('1')));
}

TEST_F(Texttest, BemerkungWirdZuZeilen)
{
    struct Fall
    {
        QString wert;
        QStringList erwartet;
    } faelle[] = {
        {"", {}},
        {"eins\r\nzwei\r\ndrei", {"eins", "zwei", "drei"}},
        {"eins\r\n\r\ndrei\r\n", {"eins", "", "drei"}},
        // The fixed measure: 6 px a character at 11 px, 297 px hold 49.
        {QString(30, 'a') + " " + QString(30, 'b'), {QString(30, 'a') + " ", QString(30, 'b')}},
        {QString(60, 'c'), {QString(49, 'c'), QString(11, 'c')}},
    };
    for (const auto &f : faelle) {
        EXPECT_EQ(bemerkungszeilen(f.wert), f.erwartet) << f.wert.toStdString();
        projektdatentabelle.wertsetzen(18, f.wert);
        zeilen({"$ProjBem", "alt"});
        Leinwandaufzeichnung l;
        Aufruf a;
        a.anzahl = 2;
        malen(l, a);
        QStringList gezeichnet = f.erwartet;
        gezeichnet.removeAll(QString());
        EXPECT_EQ(texte(l), gezeichnet) << f.wert.toStdString();
    }
    // Three lines keep the text's line spacing.
    projektdatentabelle.wertsetzen(27, "a\nb\nc");
    zeilen({"$ArchBem"});
    Leinwandaufzeichnung l;
    malen(l, Aufruf{});
    EXPECT_EQ(ausgaben(l), (std::vector<P>{{QPoint(100, 100), "a"}, {QPoint(100, 115), "b"},
                                           {QPoint(100, 130), "c"}}));
}

TEST_F(Texttest, BemerkungMitMehrAls255ZeilenWirdGekappt)
{
    // The line count is a byte and the line buffers hold 256: 300 remark
    // lines once wrapped the count to 44 and wrote beyond the buffers.
    QStringList lang;
    for (int i = 1; i <= 300; ++i)
        lang << QString::number(i);
    projektdatentabelle.wertsetzen(8, lang.join("\r\n"));
    EXPECT_EQ(bemerkungszeilen(lang.join("\r\n")).size(), 255);
    zeilen({"$BauhBem"});
    Leinwandaufzeichnung l;
    malen(l, Aufruf{});
    const QStringList t = texte(l);
    ASSERT_EQ(t.size(), 255);
    EXPECT_EQ(t.back(), "255");
}

// Stands in for the files layer behind the registry's text variables.
class Testquelle final : public Textvariablen
{
public:
    QString textvariablenwert(int zeile, uint8_t planteil, uint8_t folie, double x, double y) override
    {
        if (zeile == 51)
            return QStringLiteral("x %1\r\ny %2").arg(x).arg(y);
        return QStringLiteral("Zeile %1 auf %2/%3").arg(zeile).arg(planteil).arg(folie);
    }
};

TEST_F(Texttest, BerechneteZeilenKommenAusDerQuelleDerDateischicht)
{
    Testquelle quelle;
    Textvariablen *const vorher = meldewege().textvariablen;
    meldewege().textvariablen = &quelle;
    bildaufbau.textplanteil = 3;
    bildaufbau.textfolie = 4;
    bildaufbau.textpositionx = 12.5;
    bildaufbau.textpositiony = 40;

    zeilen({"$OLayername"});
    Leinwandaufzeichnung l;
    malen(l, Aufruf{});
    EXPECT_EQ(texte(l), QStringList{"Zeile 55 auf 3/4"});

    // "$Koor": two lines, "x" above "y", line 2 in line 1's style.
    zeilen({"$Koor", "weg", "weg"}, {"1", "0", "0"});
    l.leeren();
    Aufruf a;
    a.anzahl = 3;
    malen(l, a);
    EXPECT_EQ(ausgaben(l), (std::vector<P>{{QPoint(100, 100), "x 12.5"}, {QPoint(100, 115), "y 40"}}));
    EXPECT_EQ(l.alle(Aufrufart::textausgeben)[1]->schrift.gewicht, 700);
    meldewege().textvariablen = vorher;
}

// --- The renderer's text branch --------------------------------------------------

class Textaufbautest : public Texttest
{
protected:
    static constexpr double massstab = 0.5; // mm per pixel

    void SetUp() override
    {
        Texttest::SetUp();
        systemkerninitialisieren();
        speicher.undoschritt = 1;
        global.massstab = 100;
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
        for (int p = 1; p <= planteilmaximum; ++p)
            global.planteilfolie[p] = 1;
        global.textesichtbar = 1;
        global.kommentaresichtbar = 1;
    }

    // A text at (x, y) mm, 5 mm high (10 px), 50 mm wide.
    static int32_t text(double x, double y, std::initializer_list<QString> texte, bool kommentar = false)
    {
        zeilen(texte);
        const uint8_t n = uint8_t(texte.size());
        const int32_t p = kommentar ? kommentarerzeugen("Arial", n, 0, 0, 50, 5, 0, 0, 0xFF, 0, 0, 0, 0, 100)
                                    : texterzeugen("Arial", n, 0, 0, 50, 5, 0, 0, 0xFF, 0, 0, 0, 0, 100);
        EXPECT_GT(p, 0);
        erstellschrittsetzen(p, 1);
        Tfliestextdaten *t = recordlesen<Tfliestextdaten>(p);
        t->x = x;
        t->y = y;
        t->planteil = 1;
        t->folie = 1;
        return p;
    }
    static void rendern(Leinwand &l, Z ziel, int32_t p)
    {
        bildaufbauen(l, ziel, p, p, 0, 0, 400, 300, 0, 0, 400, 300, massstab, global.massstab);
    }
};

TEST_F(Textaufbautest, TextGehtInPixelnZumMaler)
{
    const int32_t p = text(20, 30, {"ab", "c"});
    Leinwandaufzeichnung l(QSize(400, 300));
    rendern(l, Z::bildpuffer, p);
    EXPECT_EQ(ausgaben(l), (std::vector<P>{{QPoint(40, 60), "ab"}, {QPoint(40, 75), "c"}}));
    EXPECT_EQ(l.alle(Aufrufart::textausgeben)[0]->textfarbe, 0xFFu);
    EXPECT_EQ(bildaufbau.textpositionx, 20.0);
    // The box corners in pixels are points 1..4 of the point buffer.
    EXPECT_NEAR(speicher.punktex[2], 140.0, 1e-9);
    EXPECT_NEAR(speicher.punktey[2], 60.0, 1e-9);
}

TEST_F(Textaufbautest, KommentareNurImRueckpuffer)
{
    const int32_t k = text(20, 30, {"Notiz"}, true);
    struct Fall
    {
        Z ziel;
        uint8_t sichtbar;
        int ausgaben;
    } faelle[] = {{Z::rueckpuffer, 1, 1}, {Z::rueckpuffer, 0, 0}, {Z::drucker, 1, 0}, {Z::bildpuffer, 1, 0}};
    for (const auto &f : faelle) {
        global.kommentaresichtbar = f.sichtbar;
        Leinwandaufzeichnung l(QSize(400, 300));
        rendern(l, f.ziel, k);
        EXPECT_EQ(l.anzahl(Aufrufart::textausgeben), f.ausgaben) << int(f.ziel) << int(f.sichtbar);
    }
}

TEST_F(Textaufbautest, VortestLaesstTexteAusserhalbWeg)
{
    struct Fall
    {
        const char *name;
        double x, y;
        Z ziel;
        bool gezeichnet;
    } faelle[] = {
        {"innen", 20, 30, Z::bildpuffer, true},
        {"rechts draussen", 250, 30, Z::bildpuffer, false},
        {"oberhalb", 20, -30, Z::bildpuffer, false},
        {"ragt hinein", -40, 30, Z::bildpuffer, true},
        // The printer gets every text.
        {"draussen, Drucker", 250, 30, Z::drucker, true},
    };
    for (const auto &f : faelle) {
        const int32_t p = text(f.x, f.y, {"abc"});
        Leinwandaufzeichnung l(QSize(400, 300));
        rendern(l, f.ziel, p);
        EXPECT_EQ(l.anzahl(Aufrufart::textausgeben) > 0, f.gezeichnet) << f.name;
    }
    // In macro paint mode the test is left out.
    bildaufbau.objektzeichnenaus = 1;
    const int32_t p = text(250, 30, {"abc"});
    Leinwandaufzeichnung l(QSize(400, 300));
    rendern(l, Z::bildpuffer, p);
    EXPECT_EQ(l.anzahl(Aufrufart::textausgeben), 1);
}

TEST_F(Textaufbautest, BeschaedigterDatensatzZeichnetNichts)
{
    struct Fall
    {
        const char *name;
        void (*verderben)(Tfliestextdaten &);
    } faelle[] = {
        {"leerer Schriftname", [](Tfliestextdaten &t) { t.schriftart.clear(); }},
        {"255 leere Zeilen", [](Tfliestextdaten &t) {
             t.zeilenanzahl = 255;
             for (int i = 1; i <= 255; ++i)
                 t.zeilen[i].clear();
         }},
        {"Hoehe NaN", [](Tfliestextdaten &t) { t.hoehe = std::numeric_limits<float>::quiet_NaN(); }},
        {"riesige Hoehe", [](Tfliestextdaten &t) { t.hoehe = 1e30f; }},
        {"negative Hoehe", [](Tfliestextdaten &t) { t.hoehe = -5; }},
        {"Winkel unendlich", [](Tfliestextdaten &t) { t.drehwinkel = std::numeric_limits<float>::infinity(); }},
        {"Lage NaN", [](Tfliestextdaten &t) { t.x = std::numeric_limits<double>::quiet_NaN(); }},
    };
    for (const auto &f : faelle) {
        const int32_t p = text(20, 30, {"abc", "de"});
        f.verderben(*recordlesen<Tfliestextdaten>(p));
        Leinwandaufzeichnung l(QSize(400, 300));
        rendern(l, Z::bildpuffer, p);
        int zeichnungen = 0;
        for (const auto &a : l.aufrufe())
            zeichnungen += zeichenaufruf(a.art) && a.art != Aufrufart::textgroesse ? 1 : 0;
        EXPECT_EQ(zeichnungen, 0) << f.name;
    }
    // A damaged text with many lines still stops at the byte's 255 lines:
    // stale lines in the buffers beyond them are never read.
    const int32_t p = text(20, 30, {"a"});
    recordlesen<Tfliestextdaten>(p)->zeilenanzahl = 255;
    global.textzeilen[256] = QStringLiteral("nie");
    Leinwandaufzeichnung l(QSize(400, 300));
    rendern(l, Z::bildpuffer, p);
    EXPECT_EQ(texte(l), QStringList{"a"});
}

// --- Golden image --------------------------------------------------------------

TEST_F(Textaufbautest, VergleichsbildEinigerTexte)
{
    schriftmasssetzen(nullptr); // the installed Liberation fonts
    auto setzen = [](int32_t p, float winkel, uint8_t ausrichtung, uint32_t farbe) {
        Tfliestextdaten *t = recordlesen<Tfliestextdaten>(p);
        t->drehwinkel = winkel;
        t->ausrichtung = ausrichtung;
        t->farbe = farbe;
    };
    const int32_t a = text(10, 10, {"Grundriss EG", "Maßstab 1:100"});
    setzen(a, 0, 0, 0x000000);
    recordlesen<Tfliestextdaten>(a)->formate[1] = QString(12, QLatin1Char('1')); // bold
    const int32_t b = text(10, 60, {"rechts", "bündig"});
    setzen(b, 0, 2, 0x0000C0);
    const int32_t c = text(130, 120, {"gedreht 30°"});
    setzen(c, 30, 0, 0x008000);
    const int32_t d = text(170, 120, {"senkrecht"});
    setzen(d, 90, 0, 0x800000);
    recordlesen<Tfliestextdaten>(d)->schriftart = "Times New Roman";

    QImage bild(400, 300, QImage::Format_RGB32);
    bild.fill(Qt::white);
    Leinwandbild leinwand(&bild);
    bildaufbauen(leinwand, Z::bildpuffer, 1, speicher.objektanzahl, 0, 0, 400, 300, 0, 0, 400, 300, massstab,
                 global.massstab);
    vergleichsbildpruefen(bild, QStringLiteral("textmaler_vorlage.png"));
}

} // namespace textmaler_test
