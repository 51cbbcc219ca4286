// The height-level painter through the recording canvas: the signed height
// measured or stored, with and without the reference value, the zero texts
// and the decimal separator, the triangle and the crosshair above and below
// the level line, and where the value text, its raised digit and the unit
// name stand.
#include <gtest/gtest.h>

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cmath>
#include <vector>

#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/global.h"
#include "malerleinwand.h"
#include "platform/leinwandaufzeichnung.h"
#include "platform/zahlen.h"
#include "render/kotenmaler.h"
#include "render/massmaler.h"
#include "render/masspfeilmaler.h"

namespace kotenmaler_test {

// Unit metres at scale 100, two decimals, 0.5 mm per pixel: 50 pixels are
// 25 mm on the sheet, 2.5 m. Level line pen 0 (1 px), symbol pen 2 (3 px).
class Hoehenkote : public Malertest
{
protected:
    static constexpr double zoom = 0.5;

    void SetUp() override
    {
        Malertest::SetUp();
        global.einheit = 3;
        global.einheitenfaktor = 0.001;
        global.einheitenname = QStringLiteral("m");
        global.stiftfarbenanzeigen = 1;
        bildaufbau.stiftpixelbreiten[2] = 3;
        dezimaltrennersetzen(QLatin1Char('.'));
        massstatus.nachkommastellen = 2;
        massstatus.texthoehe = 1.4f;
        massstatus.toleranzhoehe = 1.4f;
        massstatus.schriftart = QStringLiteral("Arial");
        massstatus.linienstil = 1;
        massstatus.masslinienstift = 0;
        massstatus.begrenzungsstift = 2;
        massstatus.kotengroesse = 4;
        bemassung.masszahltext.clear();
    }

    // P1 the reference at (100, 200), P2 the level at (100, y2); the level
    // line from (50, 150) to the symbol at x 150, above or below it.
    void malen(Leinwandaufzeichnung &l, uint8_t typ, double y2, bool oben = true, double z = zoom)
    {
        hoehenkotezeichnen(l, typ, 100, 200, 100, y2, 50, 150, 150, oben ? 130 : 170, 0, rot, 100, z);
    }

    static QStringList texte(const Leinwandaufzeichnung &l)
    {
        QStringList t;
        for (const Leinwandaufruf *a : l.alle(Aufrufart::textausgeben))
            t << a->text;
        return t;
    }

    static QSize groesse(const Leinwandaufruf &text)
    {
        Leinwandaufzeichnung mess;
        mess.schriftsetzen(text.schrift);
        return mess.textgroesse(text.text);
    }
};

TEST_F(Hoehenkote, GemesseneHoehe)
{
    struct Fall
    {
        const char *name;
        double y2;
        uint8_t keinenullen;
        double bezug; // mm
        uint8_t kotenbezug;
        QChar trenner;
        uint8_t nachkomma;
        QString erwartet;
    };
    const QChar punkt('.'), komma(',');
    const Fall faelle[] = {
        {"darüber", 150, 0, 0, 0, punkt, 2, QStringLiteral("+2.50")},
        {"darunter", 250, 0, 0, 0, punkt, 2, QStringLiteral("-2.50")},
        {"gleich hoch", 200, 0, 0, 0, punkt, 2, QStringLiteral("\u00B10.00")},
        {"gleich hoch ohne Stellen: immer zwei", 200, 0, 0, 0, punkt, 0, QStringLiteral("\u00B10.00")},
        {"keine Nullen darüber, Komma", 150, 1, 0, 0, komma, 2, QStringLiteral("+2,5")},
        {"keine Nullen darunter, Komma", 250, 1, 0, 0, komma, 2, QStringLiteral("-2,5")},
        {"Festkomma bekommt das Komma", 150, 0, 0, 0, komma, 2, QStringLiteral("+2,50")},
        {"Bezug 100 m darüber", 150, 0, 100000, 0, punkt, 2, QStringLiteral("102.50")},
        {"Bezug 100 m darunter", 250, 0, 100000, 0, punkt, 2, QStringLiteral("97.50")},
        {"Bezug gilt trotz Kennung", 150, 0, 100000, 1, punkt, 2, QStringLiteral("102.50")},
        {"Zentimeter, zwei Stellen", 150, 0, 0, 0, punkt, 7, QStringLiteral("+250.00")},
        {"Zentimeter mit Bezug 1 m", 250, 0, 1000, 0, punkt, 7, QStringLiteral("-150.00")},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        SetUp();
        massstatus.keinenullen = f.keinenullen;
        massstatus.bezugsgroesse = f.bezug;
        massstatus.nachkommastellen = f.nachkomma;
        massmaler.kotenbezug = f.kotenbezug;
        dezimaltrennersetzen(f.trenner);
        Leinwandaufzeichnung l;
        malen(l, 12, f.y2);
        ASSERT_FALSE(texte(l).isEmpty());
        EXPECT_EQ(texte(l)[0], f.erwartet);
    }
}

TEST_F(Hoehenkote, GespeicherterWert)
{
    struct Fall
    {
        const char *name;
        QString wert; // as the loader hands it over, in the program's format (",")
        double y2;
        double bezug; // mm
        uint8_t kotenbezug;
        uint8_t nachkomma;
        QString erwartet;
    };
    // A value that keeps its own sign stays in fixed-point form with "."; the
    // zero texts and unsigned values take the program's separator.
    const Fall faelle[] = {
        {"negativ", QStringLiteral("-0,5"), 250, 0, 0, 2, QStringLiteral("-0.50")},
        {"negativ mit Bezug 3 m: Festkomma ohne Zeichen", QStringLiteral("-0,5"), 250, 3000, 0, 2, QStringLiteral("2.50")},
        {"Kennung: Bezug nicht addiert", QStringLiteral("-0,5"), 250, 3000, 1, 2, QStringLiteral("-0.50")},
        {"positiv bekommt +, behält den Punkt", QStringLiteral("1,5"), 150, 0, 0, 2, QStringLiteral("+1.50")},
        {"mit + und Null wird ±", QStringLiteral("+0,0"), 150, 0, 0, 2, QStringLiteral("\u00B10.00")},
        {"Null gleich hoch, 0 Stellen", QStringLiteral("0"), 200, 0, 0, 0, QStringLiteral("\u00B10")},
        {"Null gleich hoch, 1 Stelle", QStringLiteral("0"), 200, 0, 0, 1, QStringLiteral("\u00B10,0")},
        {"Null gleich hoch, 2 Stellen", QStringLiteral("0"), 200, 0, 0, 2, QStringLiteral("\u00B10,00")},
        {"Null gleich hoch, 3 Stellen", QStringLiteral("0"), 200, 0, 0, 3, QStringLiteral("\u00B10,000")},
        {"Null darüber", QStringLiteral("0"), 150, 0, 0, 2, QStringLiteral("+0,00")},
        {"Null darunter", QStringLiteral("0"), 250, 0, 0, 2, QStringLiteral("0,00")},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        SetUp();
        dezimaltrennersetzen(QLatin1Char(','));
        bemassung.masszahltext = f.wert;
        massstatus.bezugsgroesse = f.bezug;
        massstatus.nachkommastellen = f.nachkomma;
        massmaler.kotenbezug = f.kotenbezug;
        Leinwandaufzeichnung l;
        malen(l, 12, f.y2);
        ASSERT_FALSE(texte(l).isEmpty());
        EXPECT_EQ(texte(l)[0], f.erwartet);
    }
}

// The architectural format: the ready text with the raised digit as upper
// tolerance; a text that reads as 0 becomes ±0.00; a text that is no number
// leaves the height level out.
TEST_F(Hoehenkote, Architektenformat)
{
    massstatus.nachkommastellen = 4;
    massstatus.einheitanzeigen = 1;
    massstatus.toleranzoben = QStringLiteral("5");
    bemassung.masszahltext = QStringLiteral("+2,50");
    Leinwandaufzeichnung l;
    malen(l, 12, 150);
    EXPECT_EQ(texte(l), (QStringList{QStringLiteral("+2.50"), QStringLiteral("5")}))
        << "no unit name with the architectural format";
    const auto t = l.alle(Aufrufart::textausgeben);
    const QSize g = groesse(*t[0]);
    Leinwandaufzeichnung mess;
    mess.schriftsetzen(t[1]->schrift);
    const int tt = mess.texthoehe(QStringLiteral("5"));
    EXPECT_EQ(t[1]->punkte[0], QPoint(t[0]->punkte[0].x() + g.width(),
                                      int(std::nearbyint(t[0]->punkte[0].y() + 0.5 * g.height() - 0.9 * tt))));

    massstatus.toleranzoben.clear();
    bemassung.masszahltext = QStringLiteral("0,00");
    Leinwandaufzeichnung null;
    malen(null, 12, 200);
    EXPECT_EQ(texte(null), QStringList{QStringLiteral("\u00B10.00")});

    for (const QString &kaputt : {QStringLiteral("abc"), QStringLiteral("1,2,3")}) {
        SCOPED_TRACE(kaputt.toStdString());
        bemassung.masszahltext = kaputt;
        Leinwandaufzeichnung nichts;
        malen(nichts, 12, 150);
        EXPECT_TRUE(nichts.folge().isEmpty()) << nichts.folge().join(",").toStdString();
    }
}

// Symbol, level line and the place of the value text. The level line runs
// at y 150, the symbol stands at x 150.
TEST_F(Hoehenkote, Symbole)
{
    struct Fall
    {
        const char *name;
        uint8_t typ;
        uint8_t fadenkreuz;
        double groesse;
        bool oben;
        QStringList folge;          // drawing calls besides the level line and the texts
        std::vector<QPoint> punkte; // of those calls
        QPoint anker;               // left end of the text's base or top
        int breite;                 // pen width of the symbol's last call
    };
    const Fall faelle[] = {
        {"Dreieck offen oben", 12, 0, 4, true, {"bewegezu", "liniezu", "liniezu", "liniezu"},
         {{150, 150}, {150, 150}, {146, 143}, {146, 143}, {154, 143}, {154, 143}, {150, 150}}, {146, 143}, 3},
        {"Dreieck gefüllt oben", 13, 0, 4, true, {"vieleck"}, {{146, 143}, {154, 143}, {150, 150}}, {146, 143}, 3},
        {"Dreieck offen unten", 12, 0, 4, false, {"bewegezu", "liniezu", "liniezu", "liniezu"},
         {{150, 150}, {150, 150}, {154, 157}, {154, 157}, {146, 157}, {146, 157}, {150, 150}}, {146, 157}, 3},
        {"Dreieck Größe 0: Seite 4 mm", 13, 0, 0, true, {"vieleck"}, {{146, 143}, {154, 143}, {150, 150}},
         {146, 143}, 3},
        {"Fadenkreuz offen oben", 12, 1, 3, true, {"bewegezu", "liniezu", "bewegezu", "liniezu", "ellipse"},
         {{150, 147}, {150, 147}, {150, 153}, {147, 150}, {147, 150}, {153, 150}, {148, 148}, {152, 152}},
         {148, 147}, 1},
        {"Fadenkreuz gefüllt unten", 13, 1, 3, false,
         {"bewegezu", "liniezu", "bewegezu", "liniezu", "ellipse", "bogen", "bogen", "bogen", "bogen"},
         {{150, 147}, {150, 147}, {150, 153}, {147, 150}, {147, 150}, {153, 150}, {148, 148}, {152, 152},
          {149, 149}, {151, 151}, {151, 150}, {150, 149},
          {149, 149}, {151, 151}, {149, 150}, {150, 151},
          {148, 148}, {152, 152}, {152, 150}, {150, 148},
          {148, 148}, {152, 152}, {148, 150}, {150, 152}},
         {150, 150}, 1},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        massstatus.darstellungsart = f.fadenkreuz;
        massstatus.kotengroesse = f.groesse;
        Leinwandaufzeichnung l;
        malen(l, f.typ, 150, f.oben);
        // The level line only with the triangle.
        const auto linien = l.alle(Aufrufart::linienzug);
        if (f.fadenkreuz == 0) {
            ASSERT_EQ(linien.size(), 1u);
            EXPECT_EQ(linien[0]->punkte, (std::vector<QPoint>{{50, 150}, {150, 150}}));
        } else {
            EXPECT_TRUE(linien.empty());
        }
        QStringList folge;
        std::vector<QPoint> punkte;
        const Leinwandaufruf *letzter = nullptr;
        for (const Leinwandaufruf &a : l.aufrufe()) {
            if (!zeichenaufruf(a.art) || a.art == Aufrufart::linienzug || a.art == Aufrufart::textausgeben ||
                a.art == Aufrufart::textgroesse)
                continue;
            folge << aufrufname(a.art);
            punkte.insert(punkte.end(), a.punkte.begin(), a.punkte.end());
            if (a.art != Aufrufart::bogen)
                letzter = &a;
        }
        EXPECT_EQ(folge, f.folge);
        EXPECT_EQ(punkte, f.punkte);
        ASSERT_NE(letzter, nullptr);
        EXPECT_EQ(letzter->stift.breite, f.breite);
        EXPECT_EQ(letzter->stift.farbe, rot);

        const auto t = l.alle(Aufrufart::textausgeben);
        ASSERT_EQ(t.size(), 1u);
        const int th = groesse(*t[0]).height();
        const int y = f.oben ? int(std::nearbyint(f.anker.y() - 1.1 * th)) : int(std::nearbyint(f.anker.y() + 0.1 * th));
        EXPECT_EQ(t[0]->punkte[0], QPoint(f.anker.x(), y));
    }
}

TEST_F(Hoehenkote, WinzigesFadenkreuzFuelltMitEinemBogenpaar)
{
    massstatus.darstellungsart = 1;
    massstatus.kotengroesse = 3; // radius 1 mm: 0.1 pixel at 10 mm per pixel
    Leinwandaufzeichnung l;
    malen(l, 13, 150, true, 10.0);
    EXPECT_EQ(l.anzahl(Aufrufart::bogen), 2);
}

// A manual text position moves value, tolerance and second text; the symbol
// stays. At three pixels of font height or less the second text is left out.
TEST_F(Hoehenkote, HandpositionUndKleineSchrift)
{
    massstatus.einheitanzeigen = 1;
    massstatus.toleranzunten = QStringLiteral("-0.01");
    massstatus.textx = 300;
    massstatus.texty = 40;
    Leinwandaufzeichnung l;
    malen(l, 13, 150);
    EXPECT_EQ(texte(l), (QStringList{QStringLiteral("+2.50"), QStringLiteral("-0.01"), QStringLiteral(" m ")}));
    const auto t = l.alle(Aufrufart::textausgeben);
    EXPECT_EQ(t[0]->punkte[0], QPoint(300, 40));
    const int tw = groesse(*t[0]).width();
    EXPECT_EQ(t[1]->punkte[0].x(), 300 + tw);
    EXPECT_EQ(t[2]->punkte[0], QPoint(300 + tw + groesse(*t[1]).width(), 40));
    ASSERT_NE(l.letzter(Aufrufart::vieleck), nullptr);
    EXPECT_EQ(l.letzter(Aufrufart::vieleck)->punkte,
              (std::vector<QPoint>{{146, 143}, {154, 143}, {150, 150}}));

    massstatus.texthoehe = 0.5f;
    Leinwandaufzeichnung klein;
    malen(klein, 13, 150);
    EXPECT_EQ(texte(klein), (QStringList{QStringLiteral("+2.50"), QStringLiteral("-0.01")}));
}

TEST_F(Hoehenkote, EntarteteEingabenMalenOhneAbsturz)
{
    Leinwandaufzeichnung l;
    hoehenkotezeichnen(l, 12, 10, 10, 10, 10, 10, 10, 10, 10, 0, rot, 100, zoom);
    EXPECT_EQ(texte(l), QStringList{QStringLiteral("\u00B10.00")});
    Leinwandaufzeichnung nichts;
    hoehenkotezeichnen(nichts, 13, 10, 10, 10, 20, 10, 10, 10, 10, 0, rot, 100, 0);
    EXPECT_TRUE(nichts.folge().isEmpty());
}

} // namespace kotenmaler_test
