// The linear, diameter and radius dimension painter through the recording
// canvas: dimension line, overshoots, extension lines, terminators, the value
// text with its prefixes, units, tolerances, position and rotation, colours,
// and degenerate dimensions.
#include <gtest/gtest.h>

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "malerleinwand.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/bemassung/laengeformat.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektfarben.h"
#include "platform/leinwandaufzeichnung.h"
#include "platform/zahlen.h"
#include "render/bildaufbau.h"
#include "render/massmaler.h"

namespace massmaler_test {

using Strecke = std::pair<QPoint, QPoint>;

// A terminator drawn as an open arrow: its tip and the middle of its back.
struct Pfeil
{
    QPoint spitze;
    QPointF ruecken;
};

// Calls streckenbemassungzeichnen directly, without records or layers, and checks the recorded
// canvas calls. SetUp puts fixed values into the shared massstatus and the unit globals, a case
// changes single fields, malen paints onto a fresh canvas, and strecken, pfeile and texte turn the
// recording into segments, arrows and texts to compare. massstatus and bemassung keep their values
// between paintings within a test, so a loop has to set the fields its cases vary in every round.
class Massmaler : public Malerleinwand
{
protected:
    static constexpr double zoom = 0.5; // millimetres per pixel

    void SetUp() override
    {
        Malerleinwand::SetUp();
        global.einheit = 1;
        global.einheitenfaktor = 1.0;
        global.einheitenname = QStringLiteral("mm");
        TMassstatus &s = massstatus;
        s.begrenzungsart = 3; // no terminators unless a case asks for them
        s.textlage = 0;
        s.schriftart = QStringLiteral("Arial");
        // Line sizes are millimetres divided by zoom, as 2.0 / 0.5 = 4 px for S. Text heights do
        // not follow that rule and come out larger: 10 px here instead of 7.
        s.texthoehe = 3.5f;     // 10 px
        s.toleranzhoehe = 2.5f; // 7 px
        s.nachkommastellen = 0;
        s.masslinienstift = 1;
        s.hilfslinienstift = 2;
        s.begrenzungsstift = 2;
        s.linienstil = 1;
        s.begrenzungsgroesse = 2.0f;     // S = 4 px
        s.masslinienueberstand = 1.5f;   // O1 = 3 px
        s.hilfslinienueberstand = 2.5f;  // O2 = 5 px
        s.hilfslinienlaenge = -1.0f;     // down to the measured points
    }

    // Each painting on a canvas of its own, kept for the test's lifetime.
    std::vector<std::unique_ptr<Leinwandaufzeichnung>> leinwaende;

    // p1 and p2 are the ends of the dimension line in pixels, p3 and p4 the measured points.
    // ebenenmassstab scales the value: 100 px are 50 mm at 1 and 5000 mm at 100.
    const Leinwandaufzeichnung &malen(uint8_t typ, QPointF p1, QPointF p2, QPointF p3, QPointF p4,
                                      double ebenenmassstab = 1.0, uint32_t farbe = rot)
    {
        // The vector holds pointers, so references handed out earlier stay valid when it grows and
        // a test can look at several paintings.
        Leinwandaufzeichnung &l = *leinwaende.emplace_back(std::make_unique<Leinwandaufzeichnung>());
        streckenbemassungzeichnen(l, typ, p1.x(), p1.y(), p2.x(), p2.y(), p3.x(), p3.y(), p4.x(), p4.y(), 1, farbe,
                                  ebenenmassstab, zoom);
        return l;
    }
    // A horizontal dimension from (100, 200) to (300, 200) of the points 100
    // pixels below.
    const Leinwandaufzeichnung &waagerecht(uint8_t typ = 2)
    {
        return malen(typ, {100, 200}, {300, 200}, {100, 300}, {300, 300});
    }

    // Every straight segment drawn by lines and polylines.
    static std::vector<Strecke> strecken(const Leinwandaufzeichnung &l)
    {
        // Counting from 1 makes a polyline with fewer than two points add nothing. Arrow outlines
        // come through here as well, so the number of segments tells about the lines alone just
        // while begrenzungsart is 3.
        std::vector<Strecke> s;
        for (const auto &a : l.aufrufe()) {
            if (a.art == Aufrufart::liniezu)
                s.emplace_back(a.punkte.front(), a.punkte.back());
            if (a.art == Aufrufart::linienzug)
                for (size_t i = 1; i < a.punkte.size(); ++i)
                    s.emplace_back(a.punkte[i - 1], a.punkte[i]);
        }
        return s;
    }
    static bool hat(const std::vector<Strecke> &s, QPoint a, QPoint b)
    {
        for (const auto &[p, q] : s)
            if ((p == a && q == b) || (p == b && q == a))
                return true;
        return false;
    }
    static std::vector<Pfeil> pfeile(const Leinwandaufzeichnung &l)
    {
        // An open arrow is a closed polyline of four points: back corner, tip, other back corner,
        // first corner again. A dimension line drawn as a polyline of two points drops out.
        // Dividing as QPointF keeps half pixels.
        std::vector<Pfeil> p;
        for (const auto *a : l.alle(Aufrufart::linienzug))
            if (a->punkte.size() == 4 && a->punkte[0] == a->punkte[3])
                p.push_back({a->punkte[1], QPointF(a->punkte[0] + a->punkte[2]) / 2});
        return p;
    }
    static std::vector<const Leinwandaufruf *> texte(const Leinwandaufzeichnung &l)
    {
        return l.alle(Aufrufart::textausgeben);
    }
    static QStringList textinhalte(const Leinwandaufzeichnung &l)
    {
        QStringList t;
        for (const auto *a : texte(l))
            t << a->text;
        return t;
    }
    // Size of a text in the font it was drawn with.
    static QSize groesse(const Leinwandaufruf &a)
    {
        // Measuring on a canvas with the same font keeps the expectations independent of the fonts
        // installed.
        Leinwandaufzeichnung m;
        m.schriftsetzen(a.schrift);
        return m.textgroesse(a.text);
    }
};

TEST_F(Massmaler, LinienUndHilfslinien)
{
    struct Fall
    {
        const char *name;
        uint8_t typ;
        QPointF p1, p2, p3, p4;
        float ueberstand, laenge;
        uint8_t ausblenden;
        // The segments in mit must be found and those in ohne must not; anzahl catches extra ones
        // that neither list names.
        std::vector<Strecke> mit, ohne;
        int anzahl; // all segments, -1: not checked
    };
    const QPoint a(100, 200), b(300, 200);
    // Overshoots reach O1 = 3 px past the ends, to 97 and 303. Extension lines begin O2 = 5 px on
    // the far side of the dimension line, at 195 for measured points below it and at 205 for
    // points above. A length of 2.5 mm ends them 5 px beyond the line, a negative one at the
    // measured point. The five segments are the line, two overshoots and two extension lines; a
    // negative overshoot leaves three. A measured point on the line gives no direction, and the
    // extension lines then run upwards from 205.
    const Fall faelle[] = {
        {"Hilfslinien bis zu den Messpunkten", 2, a, b, {100, 300}, {300, 300}, 1.5f, -1.0f, 0,
         {{a, b}, {{97, 200}, a}, {{303, 200}, b}, {{100, 195}, {100, 300}}, {{300, 195}, {300, 300}}}, {}, 5},
        {"Hilfslinien fester Länge", 0, a, b, {100, 300}, {300, 300}, 1.5f, 2.5f, 0,
         {{a, b}, {{100, 195}, {100, 205}}, {{300, 195}, {300, 205}}}, {{{100, 195}, {100, 300}}}, 5},
        {"Hilfslinien nach oben", 4, a, b, {100, 100}, {300, 100}, 1.5f, 2.5f, 0,
         {{{100, 205}, {100, 195}}, {{300, 205}, {300, 195}}}, {}, 5},
        {"ohne Überstand", 2, a, b, {100, 300}, {300, 300}, -1.0f, -1.0f, 0, {{a, b}},
         {{{97, 200}, a}, {{303, 200}, b}}, 3},
        {"Messpunkt auf dem Linienende", 2, a, b, a, b, 1.5f, 2.5f, 0,
         {{{100, 205}, {100, 195}}, {{300, 205}, {300, 195}}}, {}, 5},
        {"Messpunkt auf dem Linienende, Länge bis zum Punkt", 2, a, b, a, b, 1.5f, -1.0f, 0,
         {{{100, 205}, a}, {{300, 205}, b}}, {}, 5},
        {"Durchmesser", 5, a, b, {100, 300}, {300, 300}, 1.5f, -1.0f, 0, {{a, b}, {{97, 200}, a}}, {}, 5},
        {"Radius: nur die Linie vom Mittelpunkt", 6, a, b, {100, 300}, {300, 300}, 1.5f, -1.0f, 0, {{a, b}},
         {{{303, 200}, b}}, 1},
        {"ausgeblendet", 2, a, b, {100, 300}, {300, 300}, 1.5f, -1.0f, 1, {}, {{a, b}}, 0},
        {"Radius ausgeblendet", 6, a, b, {100, 300}, {300, 300}, 1.5f, -1.0f, 1, {}, {{a, b}}, 0},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        massstatus.masslinienueberstand = f.ueberstand;
        massstatus.hilfslinienlaenge = f.laenge;
        massstatus.masslinieausblenden = f.ausblenden;
        const auto &l = malen(f.typ, f.p1, f.p2, f.p3, f.p4);
        const auto s = strecken(l);
        for (const auto &[p, q] : f.mit)
            EXPECT_TRUE(hat(s, p, q)) << p.x() << "," << p.y() << " - " << q.x() << "," << q.y();
        for (const auto &[p, q] : f.ohne)
            EXPECT_FALSE(hat(s, p, q)) << p.x() << "," << p.y() << " - " << q.x() << "," << q.y();
        if (f.anzahl >= 0)
            EXPECT_EQ(int(s.size()), f.anzahl);
        // The value is drawn also when the lines are hidden.
        EXPECT_EQ(texte(l).size(), 1u);
    }
}

TEST_F(Massmaler, Stifte)
{
    // Dimension line in the dimension pen, extension lines in theirs, both in
    // the colour; pen widths fall back to 1 when they are not shown.
    for (const uint8_t anzeigen : {1, 0}) {
        SCOPED_TRACE(int(anzeigen));
        global.stiftfarbenanzeigen = anzeigen;
        const auto &l = waagerecht();
        for (const auto *a : l.alle(Aufrufart::liniezu)) {
            // The dimension is horizontal, so a vertical segment must be an extension line;
            // overshoots count with the dimension line.
            const bool hilfslinie = a->punkte.front().x() == a->punkte.back().x();
            // Pen numbers are not widths: masslinienstift 1 paints 2 wide, hilfslinienstift 2
            // paints 1 wide.
            EXPECT_EQ(a->stift.breite, anzeigen ? (hilfslinie ? 1 : 2) : 1);
            EXPECT_EQ(a->stift.farbe, rot);
        }
    }
}

TEST_F(Massmaler, Begrenzungen)
{
    struct Fall
    {
        const char *name;
        uint8_t typ;
        QPointF p2;
        float ueberstand;
        uint8_t platzmangel, ausblenden;
        // Per arrow: its tip and whether its back lies towards growing x.
        std::vector<std::pair<QPoint, bool>> erwartet;
        std::optional<Strecke> fuehrung;
    };
    const QPoint a(100, 200);
    // Normally the tips sit on the extension lines with the backs between them. A negative
    // overshoot turns the arrows round, and so does a text that has to go outside; with both they
    // point as at first. Outside arrows stand on overshoots of 2 · S = 8 px, hence the guide from
    // 92 to 100 when the line runs from 100 to 110. A radius has one arrow, at the arc point, and
    // keeps it when the line is hidden, whereas the linear dimension loses its two.
    const Fall faelle[] = {
        {"innen, auf die Hilfslinien zeigend", 2, QPointF(300, 200), 1.5f, 0, 0,
         {{a, true}, {{300, 200}, false}}, std::nullopt},
        {"ohne Überstand umgedreht", 2, QPointF(300, 200), -1.0f, 0, 0, {{a, false}, {{300, 200}, true}},
         std::nullopt},
        {"Text außen: Pfeile außen auf 2·S langen Überständen", 2, QPointF(110, 200), 1.5f, 1, 0,
         {{a, false}, {{110, 200}, true}}, Strecke{{92, 200}, a}},
        {"Text außen ohne Überstand: beide Drehungen heben sich auf", 2, QPointF(110, 200), -1.0f, 1, 0,
         {{a, true}, {{110, 200}, false}}, std::nullopt},
        {"ausgeblendet", 2, QPointF(300, 200), 1.5f, 0, 1, {}, std::nullopt},
        {"Radius innen: Rücken zum Mittelpunkt", 6, QPointF(300, 200), 1.5f, 0, 0, {{{300, 200}, false}},
         std::nullopt},
        {"Radius außen: Führung über den Bogenpunkt", 6, QPointF(110, 200), 1.5f, 1, 0, {{{110, 200}, true}},
         Strecke{{118, 200}, {110, 200}}},
        {"Radius ausgeblendet: Pfeil bleibt", 6, QPointF(300, 200), 1.5f, 0, 1, {{{300, 200}, false}},
         std::nullopt},
    };
    // 0 gives the open arrows that pfeile recognises.
    massstatus.begrenzungsart = 0;
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        massstatus.masslinienueberstand = f.ueberstand;
        massstatus.platzmangelrechts = f.platzmangel;
        massstatus.masslinieausblenden = f.ausblenden;
        const auto &l = malen(f.typ, a, f.p2, {100, 300}, {f.p2.x(), 300});
        const auto p = pfeile(l);
        ASSERT_EQ(p.size(), f.erwartet.size());
        for (size_t i = 0; i < p.size(); ++i) {
            EXPECT_EQ(p[i].spitze, f.erwartet[i].first);
            EXPECT_EQ(p[i].ruecken.x() > p[i].spitze.x(), f.erwartet[i].second) << i;
            EXPECT_NEAR(std::hypot(p[i].ruecken.x() - p[i].spitze.x(), p[i].ruecken.y() - p[i].spitze.y()), 4, 1);
        }
        if (f.fuehrung)
            EXPECT_TRUE(hat(strecken(l), f.fuehrung->first, f.fuehrung->second));
        if (f.typ == 6 && f.platzmangel == 1)
            EXPECT_FALSE(hat(strecken(l), a, f.p2.toPoint())) << "no line from the centre";
    }
}

TEST_F(Massmaler, Masszahlen)
{
    struct Fall
    {
        const char *name;
        // The defaults describe the base case: 100 px · 0.5 are 50 mm, times 100 is 5000 mm, times
        // 0.001 is 5,00 m. A case overwrites just what it varies.
        uint8_t typ = 2;
        QPointF p3{100, 300}, p4{200, 300}; // 100 px = 50 mm on the sheet
        uint8_t einheit = 3;
        double faktor = 0.001;
        const char *einheitname = "m";
        double ebenenmassstab = 100;
        uint8_t stellen = 2, keinenullen = 0;
        QString vorgegeben;
        uint8_t tilde = 0, r = 0, dd = 0, durchmesser = 0, m = 0, anzeigen = 0;
        QString vor, nach;
        QString wert;
        QString zweiter; // the text after the value; empty: none drawn
    };
    std::vector<Fall> faelle;
    // The reference points into the vector and may dangle after the next push_back, so each one is
    // used up in its own block before neu runs again.
    auto neu = [&](const char *name) -> Fall & {
        faelle.push_back({});
        faelle.back().name = name;
        return faelle.back();
    };
    neu("Meter, zwei Stellen").wert = "5,00";
    {
        auto &f = neu("25 mm bei 1:100 in Metern");
        f.p4 = {150, 300};
        f.wert = "2,50";
    }
    {
        auto &f = neu("keine Nullen");
        f.p4 = {150, 300};
        f.keinenullen = 1;
        f.wert = "2,5";
    }
    {
        // 2.5 m without decimals lies exactly between 2 and 3; the even neighbour wins, where
        // std::round would give 3.
        auto &f = neu("keine Nullen, null Stellen: die Hälfte zum geraden Nachbarn");
        f.p4 = {150, 300};
        f.keinenullen = 1;
        f.stellen = 0;
        f.wert = "2";
    }
    {
        // 6 stands for centimetres with one decimal, so 5 m become 500,0. The unit behind it is
        // still the name from the settings and reads m.
        auto &f = neu("Zentimeterformat, Einheitenname bleibt");
        f.stellen = 6;
        f.anzeigen = 1;
        f.wert = "500,0";
        f.zweiter = " m ";
    }
    {
        // The measured points lie about 206 px apart (200 across, 50 down), which would be 103 mm;
        // the value follows the 200 px line instead, 100 mm.
        auto &f = neu("schiefe Messpunkte: Länge der Maßlinie");
        f.einheit = 1, f.faktor = 1, f.einheitname = "mm", f.ebenenmassstab = 1, f.stellen = 0;
        f.p3 = {100, 250}, f.p4 = {300, 300};
        f.wert = "100";
    }
    {
        // The measured points are parallel to the line but 100 px apart against its 200. Here they
        // decide, giving 50 mm.
        auto &f = neu("Messpunkte näher als die Linie lang");
        f.einheit = 1, f.faktor = 1, f.einheitname = "mm", f.ebenenmassstab = 1, f.stellen = 1;
        f.p3 = {150, 300}, f.p4 = {250, 300};
        f.wert = "50,0";
    }
    {
        // The signs stand in a fixed order between the leading text and the number: M, Ø, D,
        // tilde. The R switched on here is left out, as it goes with the radius; the next case
        // shows the reverse, with D and Ø left out.
        auto &f = neu("Durchmesser mit allen Zeichen");
        f.typ = 5, f.tilde = 1, f.r = 1, f.dd = 1, f.durchmesser = 1, f.m = 1;
        f.vor = "ca.";
        f.wert = QStringLiteral("ca. MØD~5,00");
    }
    {
        auto &f = neu("Radius");
        f.typ = 6, f.r = 1, f.dd = 1, f.durchmesser = 1;
        f.wert = "R5,00";
    }
    {
        auto &f = neu("vorgegebener Wert gerundet");
        f.vorgegeben = "12,3456";
        f.wert = "12,35";
    }
    {
        // With format 4 the given text is passed on as it is, and the unit is dropped although it
        // is switched on. The text behind remains, set off by a blank.
        auto &f = neu("vorgegebener Architektenwert unverändert, ohne Einheit");
        f.stellen = 4, f.anzeigen = 1;
        f.vorgegeben = "1,01";
        f.nach = "x";
        f.wert = "1,01";
        f.zweiter = " x";
    }
    {
        auto &f = neu("Einheit und Text dahinter");
        f.anzeigen = 1;
        f.nach = "lichte Weite";
        f.wert = "5,00";
        f.zweiter = " m lichte Weite";
    }
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        global.einheit = f.einheit;
        global.einheitenfaktor = f.faktor;
        global.einheitenname = QString::fromUtf8(f.einheitname);
        TMassstatus &s = massstatus;
        s.nachkommastellen = f.stellen;
        s.keinenullen = f.keinenullen;
        s.zeichentilde = f.tilde, s.zeichenr = f.r, s.zeichend = f.dd, s.zeichendurchmesser = f.durchmesser;
        s.zeichenm = f.m, s.einheitanzeigen = f.anzeigen;
        s.vortext = f.vor, s.nachtext = f.nach;
        bemassung.masszahltext = f.vorgegeben;
        const auto &l = malen(f.typ, {100, 200}, {300, 200}, f.p3, f.p4, f.ebenenmassstab);
        const QStringList t = textinhalte(l);
        ASSERT_FALSE(t.isEmpty());
        EXPECT_EQ(t[0], f.wert);
        if (f.zweiter.isEmpty())
            EXPECT_EQ(t.size(), 1) << t.join("|").toStdString();
        else
            EXPECT_EQ(t.value(1), f.zweiter);
        // The centimetre formats switch the unit for this dimension only.
        EXPECT_EQ(global.einheit, f.einheit);
        EXPECT_EQ(global.einheitenfaktor, f.faktor);
    }
}

TEST_F(Massmaler, MasszahlTrennzeichenUndEnglischeEinheiten)
{
    massstatus.nachkommastellen = 2;
    // The separator governs the output; a stored value written with a comma is still read and
    // comes out as 7.50.
    dezimaltrennersetzen(QLatin1Char('.'));
    EXPECT_EQ(textinhalte(waagerecht()).value(0), "100.00");
    bemassung.masszahltext = "7,5";
    EXPECT_EQ(textinhalte(waagerecht()).value(0), "7.50");
    bemassung.masszahltext.clear();

    // Inch are written as fractions unless decimal display is asked for.
    dezimaltrennersetzen(QLatin1Char(','));
    global.einheit = 5;
    global.einheitenfaktor = 0.03937;
    // 100 mm · 0.03937 are 3.937 inches, in ten-thousandths 39370. The expected fraction is
    // formatted under the unit and decimals set above, so those assignments have to come first.
    const int64_t v = std::llround(200 * 0.5 * 0.03937 * 10000);
    EXPECT_EQ(textinhalte(waagerecht()).value(0), laengeformatieren(v));
    massstatus.dezimalenglisch = 1;
    EXPECT_EQ(textinhalte(waagerecht()).value(0), "3,94");
}

TEST_F(Massmaler, TextlageUndDrehung)
{
    struct Fall
    {
        const char *name;
        QPointF p1, p2;
        uint8_t textlage;
        int32_t neigung;
        // Offset of the reference point from the line's middle along n(t), in
        // text heights (above the line positive).
        double hoch;
    };
    // neigung counts tenths of a degree. A text that would stand upside down gets half a turn
    // added, without being brought back below 360: 180 + 180 gives 3600, 270 + 180 gives 4500. 90
    // and 91 degrees stay, so the turn does not set in right past the vertical. The text hangs
    // down from its reference point, so 1.1 heights leave a tenth free above the line, 0.5 centres
    // the text on it and -0.1 puts its top a tenth below.
    const Fall faelle[] = {
        {"waagerecht über der Linie", {100, 200}, {300, 200}, 0, 0, 1.1},
        {"auf der Linie", {100, 200}, {300, 200}, 1, 0, 0.5},
        {"unter der Linie", {100, 200}, {300, 200}, 2, 0, -0.1},
        {"von rechts nach links: nicht kopfüber", {300, 200}, {100, 200}, 0, 3600, 1.1},
        {"senkrecht nach oben", {200, 300}, {200, 100}, 0, 900, 1.1},
        {"91 Grad behält die Richtung", {200, 300}, {200 + 200 * std::cos(91 * M_PI / 180), 300 - 200 * std::sin(91 * M_PI / 180)}, 0, 910, 1.1},
        {"senkrecht nach unten wird gedreht", {200, 100}, {200, 300}, 0, 4500, 1.1},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        massstatus.textlage = f.textlage;
        const auto &l = malen(2, f.p1, f.p2, f.p1, f.p2);
        const auto t = texte(l);
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0]->schrift.neigung, f.neigung);
        EXPECT_EQ(t[0]->schrift.hoehe, -10);
        // The text is centred on the middle and stands by textlage.
        const QSize g = groesse(*t[0]);
        const double w = f.neigung / 10.0;
        // Screen y grows downwards, so the sines are negated. (c, s) runs along the text, (nx, ny)
        // from its foot to its top.
        const double c = std::cos(w * M_PI / 180), s = -std::sin(w * M_PI / 180);
        const double nx = std::cos((w + 90) * M_PI / 180), ny = -std::sin((w + 90) * M_PI / 180);
        const QPointF mitte((std::round(f.p1.x()) + std::round(f.p2.x())) / 2, (f.p1.y() + std::round(f.p2.y())) / 2);
        // The reference point is the text's top left corner: half a width back from the middle,
        // then up by hoch text heights.
        const QPointF erwartet = mitte - g.width() / 2.0 * QPointF(c, s) + f.hoch * g.height() * QPointF(nx, ny);
        EXPECT_NEAR(t[0]->punkte[0].x(), erwartet.x(), 1.0);
        EXPECT_NEAR(t[0]->punkte[0].y(), erwartet.y(), 1.0);
    }
}

TEST_F(Massmaler, LueckeFuerDenTextAufDerLinie)
{
    massstatus.textlage = 1;
    // Drawn from right to left the text is turned upright again, so the wider side of the gap has
    // to stay on the right.
    for (const bool umgekehrt : {false, true}) {
        SCOPED_TRACE(umgekehrt);
        const QPoint a(100, 200), b(300, 200);
        const auto &l = umgekehrt ? malen(2, b, a, b, a) : malen(2, a, b, a, b);
        const auto t = texte(l);
        ASSERT_EQ(t.size(), 1u);
        const int tw = groesse(*t[0]).width();
        // The far side also leaves room for the text after the value, here
        // a single blank that is not drawn.
        Leinwandaufzeichnung m;
        m.schriftsetzen(t[0]->schrift);
        const int ta = m.textbreite(QStringLiteral(" "));
        ASSERT_GT(ta, 0);
        const auto s = strecken(l);
        EXPECT_FALSE(hat(s, a, b));
        // From each end to half a millimetre (1 px) beside the text.
        bool links = false, rechts = false;
        for (const auto &[p, q] : s) {
            links |= p == a && q.y() == 200 && std::abs(q.x() - (200 - tw / 2.0 - 1)) <= 1;
            rechts |= p == b && q.y() == 200 && std::abs(q.x() - (200 + tw / 2.0 + 1 + ta)) <= 1;
        }
        EXPECT_TRUE(links);
        EXPECT_TRUE(rechts);
    }
}

TEST_F(Massmaler, TextAussenHinterDemLinienende)
{
    // The switch allows the text to go outside, which happens when there is no room between the
    // ends. Arrows take up part of that room, so they are turned on as well.
    massstatus.platzmangelrechts = 1;
    massstatus.begrenzungsart = 0;
    // D = 20 px with arrows of S = 4: inside only while tw < 8.
    const auto &l = malen(2, {100, 200}, {120, 200}, {100, 300}, {120, 300});
    const auto t = texte(l);
    ASSERT_EQ(t.size(), 1u);
    // textlage 0: B = M + (D / 2 + 1.5·w1)·dir(0) = 110 + 10 + 3.
    EXPECT_EQ(t[0]->punkte[0].x(), 123);

    // Without the switch the text stays centred however long it is.
    massstatus.platzmangelrechts = 0;
    const auto &innen = malen(2, {100, 200}, {120, 200}, {100, 300}, {120, 300});
    const auto ti = texte(innen);
    EXPECT_LT(ti.at(0)->punkte[0].x(), 110);
}

TEST_F(Massmaler, ManuelleTextpositionZeichnetVorlinien)
{
    // A position other than 0, 0 is taken as it stands, without centring. textlage 1 would
    // otherwise open a gap, but with the text placed by hand the line stays whole.
    massstatus.textx = 50;
    massstatus.texty = 60;
    massstatus.textlage = 1;
    const auto &l = waagerecht();
    const auto t = texte(l);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0]->punkte[0], QPoint(50, 60));
    // The plain polyline first, then the full line again: no gap.
    ASSERT_GE(l.anzahl(Aufrufart::linienzug), 1);
    EXPECT_EQ(l.alle(Aufrufart::linienzug)[0]->punkte, (std::vector<QPoint>{{100, 200}, {300, 200}}));
    const auto s = strecken(l);
    int volle = 0;
    for (const auto &[p, q] : s)
        volle += (p == QPoint(100, 200) && q == QPoint(300, 200)) ? 1 : 0;
    EXPECT_EQ(volle, 2);
}

TEST_F(Massmaler, Toleranzen)
{
    struct Fall
    {
        const char *name;
        QString oben, unten;
        uint8_t plusminus, einzeilig;
        QStringList texte;
        bool obenerhoben; // the upper one stands higher than the value's top
    };
    // A lone upper tolerance is raised unless toleranznichthochstellen keeps it level with the
    // value; two are stacked, the upper one first. zeichenplusminus puts the ± in front of the
    // given text.
    const Fall faelle[] = {
        {"zwei Toleranzen", "+0,2", "-0,1", 0, 0, {"100", "+0,2", "-0,1"}, true},
        {"einzeilig mit ±", "0,1", "", 1, 1, {"100", QStringLiteral("±0,1")}, false},
        {"einzelne hochgestellt", "0,1", "", 0, 0, {"100", "0,1"}, true},
        {"nur unten", "", "-0,3", 0, 0, {"100", "-0,3"}, false},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        massstatus.toleranzoben = f.oben;
        massstatus.toleranzunten = f.unten;
        massstatus.zeichenplusminus = f.plusminus;
        massstatus.toleranznichthochstellen = f.einzeilig;
        const auto &l = waagerecht();
        EXPECT_EQ(textinhalte(l), f.texte);
        const auto t = texte(l);
        ASSERT_EQ(t.size(), size_t(f.texte.size()));
        // Tolerances begin where the value ends, two of them at the same x, in the 7 px font of
        // toleranzhoehe.
        const int wertende = t[0]->punkte[0].x() + groesse(*t[0]).width();
        for (size_t i = 1; i < t.size(); ++i) {
            EXPECT_NEAR(t[i]->punkte[0].x(), wertende, 1);
            EXPECT_EQ(t[i]->schrift.hoehe, -7);
        }
        if (!f.oben.isEmpty())
            EXPECT_EQ(t[1]->punkte[0].y() < t[0]->punkte[0].y(), f.obenerhoben);
        if (t.size() == 3)
            EXPECT_LT(t[1]->punkte[0].y(), t[2]->punkte[0].y());
    }
}

TEST_F(Massmaler, KleineSchriftOhneWertAberMitToleranz)
{
    // At 3 px the value and its unit are left out. The tolerance has its own height of 7 px and is
    // drawn nevertheless.
    massstatus.texthoehe = 1.0f; // 3 px
    massstatus.toleranzoben = "+1";
    massstatus.einheitanzeigen = 1;
    massstatus.nachkommastellen = 2;
    EXPECT_EQ(textinhalte(waagerecht()), QStringList{"+1"});
}

TEST_F(Massmaler, Farben)
{
    struct Fall
    {
        const char *name;
        Zeichenziel ziel;
        uint8_t editiert, drucken, ausgegraut, hervorgehoben, festwert;
        uint32_t editfarbe;
        uint8_t typ;
        uint32_t wertfarbe, toleranzfarbe;
    };
    // The edit colour marks an edited value. In the screen buffer it needs no further switch,
    // while printer and export need editdrucken. White as edit colour and highlighting both leave
    // the normal colour. Greyed out, or with darstellungsart 1 on type 2, the value keeps the
    // normal colour while the tolerance still takes the edit colour; on type 5 darstellungsart has
    // no such effect.
    const Fall faelle[] = {
        {"gemessen", Zeichenziel::rueckpuffer, 0, 0, 0, 0, 0, blau, 2, rot, rot},
        {"editiert am Bildschirm", Zeichenziel::rueckpuffer, 1, 0, 0, 0, 0, blau, 2, blau, blau},
        {"editiert auf dem Drucker", Zeichenziel::drucker, 1, 0, 0, 0, 0, blau, 2, rot, rot},
        {"editiert auf dem Drucker, drucken an", Zeichenziel::drucker, 1, 1, 0, 0, 0, blau, 2, blau, blau},
        {"editiert im Export", Zeichenziel::multibild, 1, 0, 0, 0, 0, blau, 2, rot, rot},
        {"editiert, weiße Farbe nie", Zeichenziel::rueckpuffer, 1, 1, 0, 0, 0, 0xFFFFFF, 2, rot, rot},
        {"editiert, hervorgehoben", Zeichenziel::rueckpuffer, 1, 1, 0, 1, 0, blau, 2, rot, rot},
        {"editiert, ausgegraut: nur der Wert", Zeichenziel::rueckpuffer, 1, 1, 1, 0, 0, blau, 2, rot, blau},
        {"Öffnungshöhe", Zeichenziel::rueckpuffer, 1, 1, 0, 0, 1, blau, 2, rot, blau},
        {"Festwert nur bei Typ 2", Zeichenziel::rueckpuffer, 1, 1, 0, 0, 1, blau, 5, blau, blau},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        bildaufbau.zeichenziel = f.ziel;
        bemassung.masszahleditiert = f.editiert;
        bemassung.masszahltext = "12";
        massvorgaben.editdrucken = f.drucken;
        massvorgaben.editfarbe = f.editfarbe;
        objektfarben.ausgegraut = f.ausgegraut;
        objektfarben.hervorgehoben = f.hervorgehoben;
        massstatus.darstellungsart = f.festwert;
        // Tolerance and trailing text are both set so that three texts come out in a known order:
        // value, tolerance, text behind.
        massstatus.toleranzoben = "+1";
        massstatus.nachtext = "n";
        const auto &l = waagerecht(f.typ);
        const auto t = texte(l);
        ASSERT_EQ(t.size(), 3u);
        EXPECT_EQ(t[0]->textfarbe, f.wertfarbe);
        EXPECT_EQ(t[1]->textfarbe, f.toleranzfarbe);
        EXPECT_EQ(t[2]->textfarbe, rot) << "the text behind always in the colour";
        // Lines keep the colour whatever the value shows.
        EXPECT_EQ(l.letzter(Aufrufart::liniezu)->stift.farbe, rot);
    }
}

TEST_F(Massmaler, DeckenderHintergrundUndBlinkphase)
{
    massstatus.textstil = 16 | 1;
    massmaler.hintergrundfarbe = 0x00FFFF;
    // A pointer, since l moves on to later paintings; the canvases themselves live on in
    // leinwaende.
    const auto *l = &waagerecht();
    const auto *t = l->letzter(Aufrufart::textausgeben);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->hintergrundmodus, Hintergrundmodus::deckend);
    EXPECT_EQ(t->hintergrundfarbe, 0x00FFFFu);
    EXPECT_EQ(t->schrift.gewicht, 700);
    // Afterwards the brush is solid in the colour again.
    EXPECT_EQ(l->pinsel().farbe, rot);
    EXPECT_EQ(l->pinsel().stil, Pinselstil::voll);

    massstatus.textstil = 0;
    l = &waagerecht();
    EXPECT_EQ(l->letzter(Aufrufart::textausgeben)->hintergrundmodus, Hintergrundmodus::transparent);

    // The off phase of blinking paints everything white.
    bildaufbau.blinkphase = 1;
    l = &waagerecht();
    EXPECT_EQ(l->letzter(Aufrufart::textausgeben)->textfarbe, 0xFFFFFFu);
    EXPECT_EQ(l->letzter(Aufrufart::liniezu)->stift.farbe, 0xFFFFFFu);
}

TEST_F(Massmaler, EntartetOhneAbsturz)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double gross = 1e300;
    struct Fall
    {
        const char *name;
        QPointF p1, p2, p3, p4;
        uint8_t typ;
    };
    // No particular picture is expected, just that the calls return and the unit is put back. A
    // line of no length has no direction, and 1e300 or NaN does not fit an int, a conversion C++
    // leaves undefined, so the painter has to deal with such values before they become pixels.
    const Fall faelle[] = {
        {"alle Punkte gleich", {100, 100}, {100, 100}, {100, 100}, {100, 100}, 2},
        {"Radius null", {100, 100}, {100, 100}, {100, 100}, {100, 100}, 6},
        {"riesig", {-gross, 0}, {gross, 0}, {-gross, gross}, {gross, gross}, 5},
        {"keine Zahl", {nan, nan}, {100, 100}, {nan, 0}, {0, nan}, 2},
    };
    massstatus.begrenzungsart = 0;
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        const auto &l = malen(f.typ, f.p1, f.p2, f.p3, f.p4);
        EXPECT_EQ(global.einheit, 1);
    }
    // A stored value that is no number ends the painting quietly, with the
    // unit put back.
    bemassung.masszahltext = "kaputt";
    // Rounding to two decimals forces the stored text to be read as a number; format 4 would pass
    // it on as it is.
    massstatus.nachkommastellen = 2;
    const auto &l = waagerecht();
    EXPECT_EQ(l.anzahl(Aufrufart::textausgeben), 0);
    EXPECT_EQ(global.einheit, 1);
    EXPECT_EQ(global.einheitenfaktor, 1.0);
    // Types beyond 6 and a zero scale draw nothing.
    bemassung.masszahltext.clear();
    EXPECT_TRUE(malen(7, {100, 200}, {300, 200}, {100, 300}, {300, 300}).aufrufe().empty());
    Leinwandaufzeichnung z;
    // Called directly because malen passes the fixed zoom. The scale is in millimetres per pixel
    // and so acts as a divisor, which is why 0 must end the painting before anything is drawn.
    streckenbemassungzeichnen(z, 2, 100, 200, 300, 200, 100, 300, 300, 300, 1, rot, 1, 0);
    EXPECT_TRUE(z.aufrufe().empty());
}

} // namespace massmaler_test
