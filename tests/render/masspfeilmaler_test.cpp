// The dimension-arrow painter through the recording canvas: the value text
// with its prefixes and formats, its place at the end of the leg, the leg
// for each text placement, the gap and the terminators at the tip, the
// tolerances and the second text.
#include <gtest/gtest.h>

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/global.h"
#include "malerleinwand.h"
#include "platform/leinwandaufzeichnung.h"
#include "platform/zahlen.h"
#include "render/massmaler.h"
#include "render/masspfeilmaler.h"

namespace masspfeilmaler_test {

using Strecke = std::pair<QPoint, QPoint>;

// Unit metres, 0.5 mm per pixel, pen 0 one pixel wide, a 1.4 mm font
// (4 pixels), terminators of 5 mm (10 pixels), the value measured.
class Masspfeil : public Malertest
{
protected:
    static constexpr double zoom = 0.5;

    void SetUp() override
    {
        Malertest::SetUp();
        global.einheit = 3;
        global.einheitenfaktor = 0.001;
        global.einheitenname = QStringLiteral("m");
        dezimaltrennersetzen(QLatin1Char('.'));
        massstatus.nachkommastellen = 2;
        massstatus.texthoehe = 1.4f;
        massstatus.toleranzhoehe = 1.4f;
        massstatus.schriftart = QStringLiteral("Arial");
        massstatus.begrenzungsgroesse = 5.0f;
        massstatus.linienstil = 1;
        massstatus.masslinienstift = 0;
        bemassung.masszahltext.clear();
    }

    // Paints a dimension arrow of the type with the four points at scale 50.
    void malen(Leinwandaufzeichnung &l, uint8_t typ, QPoint p1, QPoint p2, QPoint p3, QPoint p4,
               double massstab = 50)
    {
        masspfeilzeichnen(l, typ, p1.x(), p1.y(), p2.x(), p2.y(), p3.x(), p3.y(), p4.x(), p4.y(), 0, rot, massstab,
                          zoom);
    }

    static std::vector<const Leinwandaufruf *> texte(const Leinwandaufzeichnung &l)
    {
        return l.alle(Aufrufart::textausgeben);
    }

    static std::vector<Strecke> strecken(const Leinwandaufzeichnung &l)
    {
        // Lines of the line painter (polylines) and of the terminators.
        std::vector<Strecke> s;
        for (const Leinwandaufruf &a : l.aufrufe())
            if (a.art == Aufrufart::liniezu || a.art == Aufrufart::linienzug)
                for (size_t i = 1; i < a.punkte.size(); ++i)
                    s.emplace_back(a.punkte[i - 1], a.punkte[i]);
        return s;
    }

    // Size of a recorded text in the font it was drawn with.
    static QSize groesse(const Leinwandaufruf &text)
    {
        Leinwandaufzeichnung mess;
        mess.schriftsetzen(text.schrift);
        return mess.textgroesse(text.text);
    }
};

TEST_F(Masspfeil, Werttext)
{
    struct Fall
    {
        const char *name;
        uint8_t typ;
        int p2x;               // P1 at (0, 0), P2 at (p2x, 0): 40 mm on the sheet for 80
        uint8_t nachkomma;
        uint8_t keinenullen;
        QChar trenner;
        QString gegeben;       // handed-over value text
        QString erwartet;
    };
    const Fall faelle[] = {
        {"zwei Stellen", 7, 80, 2, 0, QLatin1Char('.'), {}, QStringLiteral("2.00")},
        {"keine Nullen", 7, 80, 2, 1, QLatin1Char(','), {}, QStringLiteral("2")},
        {"keine Nullen mit Komma", 7, 100, 2, 1, QLatin1Char(','), {}, QStringLiteral("2,5")},
        {"Festkomma bleibt beim Punkt", 7, 100, 2, 0, QLatin1Char(','), {}, QStringLiteral("2.50")},
        {"ohne Stellen, Hälfte zur geraden", 7, 100, 0, 1, QLatin1Char('.'), {}, QStringLiteral("2")},
        {"drei Stellen", 7, 101, 3, 0, QLatin1Char('.'), {}, QStringLiteral("2.525")},
        {"Zentimeter mit zwei Stellen", 7, 80, 7, 0, QLatin1Char('.'), {}, QStringLiteral("200.00")},
        {"übergebener Text unverändert", 7, 80, 2, 0, QLatin1Char('.'), QStringLiteral("3,75"),
         QStringLiteral("3,75")},
        {"architektonisch ohne übergebenen Text: leer", 7, 80, 4, 0, QLatin1Char('.'), {}, QString()},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        SetUp();
        massstatus.nachkommastellen = f.nachkomma;
        massstatus.keinenullen = f.keinenullen;
        dezimaltrennersetzen(f.trenner);
        bemassung.masszahltext = f.gegeben;
        Leinwandaufzeichnung l;
        malen(l, f.typ, {0, 0}, {f.p2x, 0}, {200, 100}, {300, 100});
        ASSERT_FALSE(texte(l).empty());
        EXPECT_EQ(texte(l)[0]->text, f.erwartet);
    }
}

TEST_F(Masspfeil, ZentimeterformatStelltEinheitUmUndBehaeltDenNamen)
{
    massstatus.nachkommastellen = 6; // centimetres, one decimal
    massstatus.einheitanzeigen = 1;
    massstatus.nachtext = QStringLiteral("lang");
    Leinwandaufzeichnung l;
    malen(l, 7, {0, 0}, {80, 0}, {200, 100}, {300, 100});
    ASSERT_EQ(texte(l).size(), 2u);
    EXPECT_EQ(texte(l)[0]->text, QStringLiteral("200.0"));
    EXPECT_EQ(texte(l)[1]->text, QStringLiteral(" m lang"));
    EXPECT_EQ(global.einheit, 2);
    EXPECT_DOUBLE_EQ(global.einheitenfaktor, 0.1);
    EXPECT_EQ(massstatus.nachkommastellen, 1);
}

TEST_F(Masspfeil, VorzeichenNachTyp)
{
    massstatus.zeichentilde = 1;
    massstatus.zeichenr = 1;
    massstatus.zeichend = 1;
    massstatus.zeichendurchmesser = 1;
    massstatus.zeichenm = 1;
    massstatus.vortext = QStringLiteral("ca");
    const std::pair<uint8_t, QString> faelle[] = {
        {7, QStringLiteral("ca M~2.00")},
        {8, QStringLiteral("ca MR~2.00")},
        {9, QStringLiteral("ca M\u00D8D~2.00")},
    };
    for (const auto &[typ, erwartet] : faelle) {
        SCOPED_TRACE(typ);
        Leinwandaufzeichnung l;
        malen(l, typ, {0, 0}, {80, 0}, {200, 100}, {300, 100});
        ASSERT_FALSE(texte(l).empty());
        EXPECT_EQ(texte(l)[0]->text, erwartet);
    }
    // A handed-over text gets the prefixes too; the architectural format
    // never shows the unit name.
    massstatus.nachkommastellen = 4;
    massstatus.einheitanzeigen = 1;
    bemassung.masszahltext = QStringLiteral("2,12");
    Leinwandaufzeichnung l;
    malen(l, 8, {0, 0}, {80, 0}, {200, 100}, {300, 100});
    ASSERT_EQ(texte(l).size(), 1u);
    EXPECT_EQ(texte(l)[0]->text, QStringLiteral("ca MR~2,12"));
}

// Text place and leg: P3 the knee at (200, 100), P4 right or left of it.
TEST_F(Masspfeil, TextUndSchenkel)
{
    struct Fall
    {
        const char *name;
        uint8_t textlage;
        int p4x;
        bool textendetbeip4;   // else it begins there
        double hoehenanteil;   // the text's top lies this many text heights above P4
        int schenkel;          // 0 none, 1 knee to P4, 2 knee to the text
    };
    const Fall faelle[] = {
        {"über dem Schenkel, rechts", 0, 400, true, 1.1, 1},
        {"über dem Schenkel, links", 0, 20, false, 1.1, 1},
        {"auf dem Schenkel, rechts", 1, 400, true, 0.5, 2},
        {"auf dem Schenkel, links", 1, 20, false, 0.5, 2},
        {"unter dem Schenkel: mittig, Schenkel durch", 2, 400, true, 0.5, 1},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        massstatus.textlage = f.textlage;
        Leinwandaufzeichnung l;
        malen(l, 8, {0, 0}, {100, 0}, {200, 100}, {f.p4x, 100});
        ASSERT_EQ(texte(l).size(), 1u);
        const Leinwandaufruf &t = *texte(l)[0];
        const QSize g = groesse(t);
        ASSERT_GT(g.width(), 0);
        const int x = f.textendetbeip4 ? f.p4x - g.width() : f.p4x;
        EXPECT_EQ(t.punkte[0], QPoint(x, int(std::nearbyint(100 - f.hoehenanteil * g.height()))));
        const auto s = strecken(l);
        // The slanted line from P2 to the knee comes first.
        ASSERT_GE(s.size(), 1u);
        EXPECT_EQ(s[0], Strecke(QPoint(100, 0), QPoint(200, 100)));
        if (f.schenkel == 1) {
            ASSERT_GE(s.size(), 2u);
            EXPECT_EQ(s[1], Strecke(QPoint(200, 100), QPoint(f.p4x, 100)));
        } else if (f.schenkel == 2) {
            ASSERT_GE(s.size(), 2u);
            // From the left the leg reaches the end of the second text, here a
            // single blank.
            Leinwandaufzeichnung mess;
            mess.schriftsetzen(t.schrift);
            const int ende = f.textendetbeip4 ? x : f.p4x + g.width() + mess.textbreite(QStringLiteral(" "));
            EXPECT_EQ(s[1], Strecke(QPoint(200, 100), QPoint(ende, 100)));
        }
    }
}

TEST_F(Masspfeil, KeinSchenkelWennDerTextBreiterIst)
{
    massstatus.textlage = 1;
    bemassung.masszahltext = QStringLiteral("ein sehr langer Wert");
    Leinwandaufzeichnung l;
    malen(l, 8, {0, 0}, {100, 0}, {200, 100}, {210, 100});
    EXPECT_EQ(l.anzahl(Aufrufart::linienzug), 1) << "only the slanted line";
    // With an empty value text and P4 right of the knee there is no leg either.
    massstatus.nachkommastellen = 4;
    bemassung.masszahltext.clear();
    Leinwandaufzeichnung leer;
    malen(leer, 8, {0, 0}, {100, 0}, {200, 100}, {300, 100});
    EXPECT_EQ(leer.anzahl(Aufrufart::linienzug), 1);
}

// The start point of a length arrow is the middle of P1 and P2, halves to
// the even pixel; the gap moves the tip towards the knee.
TEST_F(Masspfeil, StartpunktUndAbstand)
{
    struct Fall
    {
        const char *name;
        uint8_t typ;
        double abstand; // mm
        QPoint p1, p2, p3;
        QPoint spitze;
    };
    const Fall faelle[] = {
        {"Länge: Mitte, Hälfte zur geraden", 7, 0, {0, 0}, {101, 0}, {50, 100}, {50, 0}},
        {"Radius: P2", 8, 0, {0, 0}, {101, 0}, {101, 100}, {101, 0}},
        {"Abstand 2 mm: vier Pixel zum Knick", 9, 2, {0, 0}, {100, 0}, {100, 100}, {100, 4}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        masspfeilmaler.masspfeilabstand = f.abstand;
        Leinwandaufzeichnung l;
        malen(l, f.typ, f.p1, f.p2, f.p3, f.p3 + QPoint(100, 0));
        const auto s = strecken(l);
        ASSERT_FALSE(s.empty());
        EXPECT_EQ(s[0], Strecke(f.spitze, f.p3));
    }
}

// Terminators at the tip (100, 100), the leader running right to the knee
// at (200, 100), size 10 pixels.
TEST_F(Masspfeil, Begrenzungen)
{
    struct Fall
    {
        const char *name;
        uint8_t art;
        uint8_t gefuellt;
        QStringList folge;          // the calls after the two leader lines
        std::vector<QPoint> punkte; // of those calls
        Pinselstil pinsel;          // left solid in the colour, clear after a hollow circle
    };
    const Fall faelle[] = {
        {"offener Pfeil: zwei Striche, Flügel halb zur geraden", 0, 0, {"bewegezu", "liniezu", "liniezu"},
         {{110, 98}, {110, 98}, {100, 100}, {100, 100}, {110, 102}}, Pinselstil::voll},
        {"gefüllter Pfeil", 0, 1, {"vieleck"}, {{110, 98}, {100, 100}, {110, 102}}, Pinselstil::voll},
        {"Schrägstrich", 1, 0, {"bewegezu", "liniezu"}, {{96, 104}, {96, 104}, {104, 96}}, Pinselstil::voll},
        {"Kreis hohl", 2, 0, {"ellipse"}, {{95, 95}, {105, 105}}, Pinselstil::leer},
        {"Kreis gefüllt", 2, 1, {"ellipse"}, {{95, 95}, {105, 105}}, Pinselstil::voll},
        {"ohne", 3, 1, {}, {}, Pinselstil::leer},
        {"unbekannt", 200, 0, {}, {}, Pinselstil::leer},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        massstatus.begrenzungsart = f.art;
        massstatus.begrenzunggefuellt = f.gefuellt;
        Leinwandaufzeichnung l;
        malen(l, 8, {0, 0}, {100, 100}, {200, 100}, {300, 100});
        // The calls after the two leader lines (text measuring left out).
        QStringList folge;
        std::vector<QPoint> punkte;
        int linien = 0;
        for (const Leinwandaufruf &a : l.aufrufe()) {
            if (linien >= 2 && zeichenaufruf(a.art)) {
                folge << aufrufname(a.art);
                punkte.insert(punkte.end(), a.punkte.begin(), a.punkte.end());
            }
            if (a.art == Aufrufart::linienzug)
                ++linien;
        }
        EXPECT_EQ(folge, f.folge) << l.folge().join(",").toStdString();
        EXPECT_EQ(punkte, f.punkte);
        if (!f.folge.isEmpty()) {
            const Leinwandaufruf &letzter = l.aufrufe().back();
            EXPECT_EQ(letzter.stift.farbe, rot);
            EXPECT_EQ(letzter.pinsel.stil, f.pinsel);
        }
    }
}

TEST_F(Masspfeil, GleicherPunktFuerStartUndKnickLegtDenPfeilNachRechts)
{
    massstatus.begrenzunggefuellt = 1;
    Leinwandaufzeichnung l;
    malen(l, 8, {0, 0}, {100, 100}, {100, 100}, {300, 100});
    const Leinwandaufruf *pfeil = l.letzter(Aufrufart::vieleck);
    ASSERT_NE(pfeil, nullptr);
    EXPECT_EQ(pfeil->punkte, (std::vector<QPoint>{{110, 98}, {100, 100}, {110, 102}}));
}

// Tolerances stand behind the value text; the second text only at more than
// three pixels of font height, yet its width still shortens a leg from the right.
TEST_F(Masspfeil, ToleranzenUndZweittext)
{
    struct Fall
    {
        const char *name;
        QString oben, unten;
        uint8_t einzeilig, plusminus, textlage;
        QStringList texte;
        std::vector<double> oberkanten; // tolerance tops: P4.y - factor × th
    };
    const Fall faelle[] = {
        {"zweizeilig über dem Schenkel", "+0.1", "-0.2", 0, 0, 0, {"2.00", "+0.1", "-0.2"}, {}},
        {"einzeilig mit ± auf dem Schenkel", "0.1", "", 1, 1, 1, {"2.00", "\u00B10.1"}, {0.7}},
        {"einzeilig über dem Schenkel", "0.1", "", 1, 0, 0, {"2.00", "0.1"}, {1.1}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        massstatus.toleranzoben = f.oben;
        massstatus.toleranzunten = f.unten;
        massstatus.toleranznichthochstellen = f.einzeilig;
        massstatus.zeichenplusminus = f.plusminus;
        massstatus.textlage = f.textlage;
        Leinwandaufzeichnung l;
        malen(l, 7, {0, 0}, {80, 0}, {200, 100}, {20, 100});
        QStringList gemalt;
        for (const Leinwandaufruf *t : texte(l))
            gemalt << t->text;
        EXPECT_EQ(gemalt, f.texte);
        const Leinwandaufruf &wert = *texte(l)[0];
        const QSize g = groesse(wert);
        // The tolerances begin where the value text ends.
        for (size_t i = 1; i < texte(l).size(); ++i)
            EXPECT_EQ(texte(l)[i]->punkte[0].x(), 20 + g.width());
        if (!f.oberkanten.empty())
            EXPECT_EQ(texte(l)[1]->punkte[0].y(), int(std::nearbyint(100 - f.oberkanten[0] * g.height())));
    }

    // Second text: drawn at 4 px font height and more, measured always.
    massstatus.toleranzoben.clear();
    massstatus.toleranzunten.clear();
    massstatus.textlage = 1;
    massstatus.nachtext = QStringLiteral("Achse");
    for (const float hoehe : {1.4f, 0.5f}) {
        SCOPED_TRACE(hoehe);
        massstatus.texthoehe = hoehe;
        Leinwandaufzeichnung l;
        malen(l, 7, {0, 0}, {80, 0}, {400, 100}, {20, 100});
        const bool gross = massschrifthoehe(hoehe, zoom) > 3;
        ASSERT_EQ(texte(l).size(), gross ? 2u : 1u);
        const Leinwandaufruf &wert = *texte(l)[0];
        EXPECT_EQ(wert.textfarbe, rot);
        Leinwandaufzeichnung mess;
        mess.schriftsetzen(wert.schrift);
        const int ende = 20 + mess.textbreite(wert.text) + mess.textbreite(QStringLiteral(" Achse"));
        const auto linien = l.alle(Aufrufart::linienzug);
        ASSERT_EQ(linien.size(), 2u) << "slanted line and leg";
        EXPECT_EQ(linien[1]->punkte, (std::vector<QPoint>{{400, 100}, {ende, 100}}));
    }
}

// The text colour: the edit colour for a shown typed value on the screen; on
// the printer only when edited values are to be printed in it.
TEST_F(Masspfeil, Editierfarbe)
{
    struct Fall
    {
        const char *name;
        uint8_t editiert;
        uint32_t editfarbe;
        uint8_t drucken;
        Zeichenziel ziel;
        uint32_t erwartet;
    };
    const Fall faelle[] = {
        {"Bildschirm", 1, blau, 0, Zeichenziel::rueckpuffer, blau},
        {"nicht editiert", 0, blau, 0, Zeichenziel::rueckpuffer, rot},
        {"weiße Editierfarbe nie", 1, 0xFFFFFF, 1, Zeichenziel::rueckpuffer, rot},
        {"Drucker ohne drucken", 1, blau, 0, Zeichenziel::drucker, rot},
        {"Drucker mit drucken", 1, blau, 1, Zeichenziel::drucker, blau},
        {"Exportbild ohne drucken", 1, blau, 0, Zeichenziel::multibild, rot},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        bemassung.masszahltext = QStringLiteral("1.5");
        bemassung.masszahleditiert = f.editiert;
        massvorgaben.editfarbe = f.editfarbe;
        massvorgaben.editdrucken = f.drucken;
        bildaufbau.zeichenziel = f.ziel;
        massstatus.nachtext = QStringLiteral("x");
        Leinwandaufzeichnung l;
        malen(l, 7, {0, 0}, {80, 0}, {200, 100}, {300, 100});
        ASSERT_EQ(texte(l).size(), 2u);
        EXPECT_EQ(texte(l)[0]->textfarbe, f.erwartet);
        EXPECT_EQ(texte(l)[1]->textfarbe, rot) << "the second text keeps the object colour";
    }
}

TEST_F(Masspfeil, EntarteteEingabenMalenOhneAbsturz)
{
    // All points equal; then a zoom of 0 paints nothing at all.
    Leinwandaufzeichnung l;
    malen(l, 7, {50, 50}, {50, 50}, {50, 50}, {50, 50});
    ASSERT_EQ(texte(l).size(), 1u);
    EXPECT_EQ(texte(l)[0]->text, QStringLiteral("0.00"));
    Leinwandaufzeichnung nichts;
    masspfeilzeichnen(nichts, 7, 0, 0, 10, 0, 20, 20, 30, 20, 0, rot, 50, 0);
    EXPECT_TRUE(nichts.folge().isEmpty());
}

} // namespace masspfeilmaler_test
