// The angle dimension with arc: the counter-clockwise angle from the first
// leg to the second, its value text, and the leg strokes crossing the arc.
#include <gtest/gtest.h>

#include <QPoint>
#include <QPointF>
#include <QString>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "malerleinwand.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/global.h"
#include "platform/leinwandaufzeichnung.h"
#include "platform/zahlen.h"
#include "render/winkelbogenmasse.h"

namespace {

// Fixture for the arc dimension: SetUp fixes the style, malen paints onto a recording canvas, and
// hatstrecke and werttext read strokes and value text back from the record, so expectations are
// exact pixels and strings rather than an image.
class Winkelbogenmass : public Malerleinwand
{
protected:
    // Divides style lengths into pixels: an overshoot of 2.5 becomes 2.5 / 0.5 = 5 pixels.
    static constexpr double zoom = 0.5;

    void SetUp() override
    {
        // The base set-up runs first so that the style values below have the last word.
        Malerleinwand::SetUp();
        TMassstatus &s = massstatus;
        s.begrenzungsart = 3;
        s.textlage = 0;
        s.schriftart = QStringLiteral("Arial");
        s.texthoehe = 3.5f;
        s.toleranzhoehe = 2.5f;
        s.nachkommastellen = 0;
        s.hilfslinienstift = 2;
        s.begrenzungsstift = 2;
        s.linienstil = 1;
        s.begrenzungsgroesse = 2.0f;
        s.masslinienueberstand = 1.5f;
        s.hilfslinienueberstand = 2.5f; // O2 = 5 px
        s.hilfslinienlaenge = 2.5f;     // E = 5 px
    }

    // Owns the canvas of each malen call until the test ends. Holding pointers keeps a returned
    // reference valid when the vector grows.
    std::vector<std::unique_ptr<Leinwandaufzeichnung>> leinwaende;

    // Vertex (200, 200), the arc through P4.
    const Leinwandaufzeichnung &malen(QPointF p2, QPointF p3, QPointF p4 = {250, 200},
                                      QPointF p1 = {200, 200})
    {
        Leinwandaufzeichnung &l = *leinwaende.emplace_back(std::make_unique<Leinwandaufzeichnung>());
        // The vertex is malen's last parameter because it has a default, but the painter takes it
        // first.
        winkelbogenbemassungzeichnen(l, 14, p1.x(), p1.y(), p2.x(), p2.y(), p3.x(), p3.y(), p4.x(), p4.y(), 1, rot,
                                     100, zoom);
        return l;
    }
    // Looks for a stroke with exactly these end points, in either direction; a longer line that
    // merely covers a to b does not count.
    static bool hatstrecke(const Leinwandaufzeichnung &l, QPoint a, QPoint b)
    {
        for (const auto &c : l.aufrufe()) {
            if (c.punkte.size() < 2 || (c.art != Aufrufart::liniezu && c.art != Aufrufart::linienzug))
                continue;
            // Compares neighbouring points, so a segment inside a polyline is found too.
            for (size_t i = 1; i < c.punkte.size(); ++i)
                if ((c.punkte[i - 1] == a && c.punkte[i] == b) || (c.punkte[i - 1] == b && c.punkte[i] == a))
                    return true;
        }
        return false;
    }
    // Gives the first text drawn, or a null string when there was none, which then fails the
    // comparison with an expected value.
    static QString werttext(const Leinwandaufzeichnung &l)
    {
        const auto *t = l.alle(Aufrufart::textausgeben).empty() ? nullptr : l.alle(Aufrufart::textausgeben)[0];
        return t ? t->text : QString();
    }
};

TEST_F(Winkelbogenmass, WinkelUndSchenkel)
{
    struct Fall
    {
        const char *name;
        QPointF p2, p3, p4;
        QString wert;
        // Expected strokes, outer end first.
        std::vector<std::pair<QPoint, QPoint>> schenkel;
        float laenge = 2.5f;
    };
    // Pixel y grows downwards, so (200, 190) lies north of the vertex and east to north is 90. The
    // arc radius is 50: the east leg runs from 200 + 50 + 5 = 255 to 250 - 5 = 245. With length -1
    // the inner end moves outwards by 2 pixels, to 252.
    const Fall faelle[] = {
        {"Viertel gegen den Uhrzeigersinn", {210, 200}, {200, 190}, {250, 200}, "90 ",
         {{{255, 200}, {245, 200}}, {{200, 145}, {200, 155}}}},
        {"Schenkel vertauscht: der Rest des Kreises", {200, 190}, {210, 200}, {250, 200}, "270 ",
         {{{200, 145}, {200, 155}}, {{255, 200}, {245, 200}}}},
        {"gleiche Richtung: null", {210, 200}, {220, 200}, {250, 200}, "0 ", {{{255, 200}, {245, 200}}}},
        {"Länge -1: Striche außerhalb des Bogens", {210, 200}, {200, 190}, {250, 200}, "90 ",
         {{{255, 200}, {252, 200}}, {{200, 145}, {200, 148}}}, -1.0f},
        {"Bogenpunkt auf dem Scheitel: waagerechte Striche", {210, 200}, {200, 190}, {200, 200}, "90 ",
         {{{195, 200}, {205, 200}}}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        // Set for every row, so the -1 of one case does not carry over into the next.
        massstatus.hilfslinienlaenge = f.laenge;
        const auto &l = malen(f.p2, f.p3, f.p4);
        EXPECT_EQ(werttext(l), f.wert);
        for (const auto &[a, b] : f.schenkel)
            EXPECT_TRUE(hatstrecke(l, a, b)) << a.x() << "," << a.y() << " - " << b.x() << "," << b.y();
        // Legs in the dimension's pen and colour.
        EXPECT_EQ(l.letzter(Aufrufart::liniezu) ? l.letzter(Aufrufart::liniezu)->stift.farbe : rot, rot);
    }
}

TEST_F(Winkelbogenmass, Werttexte)
{
    struct Fall
    {
        const char *name;
        uint8_t stellen, keinenullen, tilde, grad;
        QString vor, nach, vorgegeben;
        QChar trenner;
        QString wert;
    };
    // With no text behind it the value keeps a trailing space. A given text replaces only the
    // number: "12.5" keeps its point under a comma separator, yet still gets tilde, degree sign
    // and following text.
    const Fall faelle[] = {
        {"Gradzeichen ohne Text dahinter: Leerzeichen am Ende", 0, 0, 0, 1, "", "", "", ',',
         QStringLiteral("90º ")},
        {"Tilde und Text davor", 0, 0, 1, 0, "ca.", "", "", ',', QStringLiteral("ca. ~90 ")},
        {"zwei Stellen mit Komma", 2, 0, 0, 0, "", "", "", ',', QStringLiteral("90,00 ")},
        {"zwei Stellen mit Punkt", 2, 0, 0, 0, "", "", "", '.', QStringLiteral("90.00 ")},
        {"Architektenformat: zwei Stellen", 4, 0, 0, 0, "", "", "", ',', QStringLiteral("90,00 ")},
        {"keine Nullen", 3, 1, 0, 1, "", "Neigung", "", ',', QStringLiteral("90º Neigung")},
        {"vorgegeben behält sein Trennzeichen", 2, 0, 1, 1, "", "x", "12.5", ',', QStringLiteral("~12.5º x")},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        TMassstatus &s = massstatus;
        // The style outlives a loop pass, so each row writes all the fields it varies.
        s.nachkommastellen = f.stellen, s.keinenullen = f.keinenullen, s.zeichentilde = f.tilde;
        s.gradzeichen = f.grad, s.vortext = f.vor, s.nachtext = f.nach;
        s.zeichenm = 1;           // never used for angles
        s.einheitanzeigen = 1;    // no unit either
        global.einheitenname = "m";
        bemassung.masszahltext = f.vorgegeben;
        dezimaltrennersetzen(f.trenner);
        const auto &l = malen({210, 200}, {200, 190});
        EXPECT_EQ(werttext(l), f.wert);
        EXPECT_EQ(l.anzahl(Aufrufart::textausgeben), 1) << "no second text";
    }
}

TEST_F(Winkelbogenmass, EntartetOhneAbsturz)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    massstatus.begrenzungsart = 0;
    // All four points coincide, leaving neither leg a direction; the value is still written, as 0.
    const auto &gleich = malen({200, 200}, {200, 200}, {200, 200});
    EXPECT_EQ(werttext(gleich), "0 ");
    // These two calls only have to return; squaring 1e300 already overflows a double to infinity.
    malen({nan, 0}, {0, nan}, {nan, nan}, {nan, nan});
    malen({1e300, 0}, {0, -1e300}, {1e300, 1e300});
    Leinwandaufzeichnung z;
    // Called directly because malen always passes the fixture's zoom. At zoom 0 nothing at all may
    // be recorded, not even a pen change that the canvas would log.
    winkelbogenbemassungzeichnen(z, 14, 200, 200, 210, 200, 200, 190, 250, 200, 1, rot, 100, 0);
    EXPECT_TRUE(z.aufrufe().empty());
}

} // namespace
