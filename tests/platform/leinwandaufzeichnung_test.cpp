// The recording canvas keeps every call with its arguments and the state in
// force, and passes calls on to a target canvas when it has one.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/leinwandaufzeichnung.h"
#include "platform/leinwandbild.h"
#include "platform/schriftmass.h"

namespace {

// Checks what a recording canvas stores and what it hands on. State is set before drawing, since a
// record holds the state at the moment of its call; the records are then read back by kind, by
// count or in order. One test puts an image canvas behind it and proves through pixels that
// drawing, modes and clip arrive there, another runs with a bare size and no pixels at all.
TEST(Leinwandaufzeichnung, AufrufeInReihenfolgeMitZustand)
{
    Leinwandaufzeichnung l;
    l.stiftfarbesetzen(0x0000FF);
    l.stiftbreitesetzen(3);
    l.bewegezu(1, 2);
    l.liniezu(5, 6);
    l.pinselfarbesetzen(0x00FF00);
    l.stiftmodussetzen(Stiftmodus::xoder);
    l.rechteck(0, 0, 10, 8);
    const QPoint zug[] = {{1, 1}, {4, 1}, {4, 4}};
    l.linienzug(zug);
    l.bogen(0, 0, 20, 20, 20, 10, 0, 10);

    EXPECT_EQ(l.folge(), QStringList({"bewegezu", "liniezu", "rechteck", "linienzug", "bogen"}));
    const Leinwandaufruf *linie = l.letzter(Aufrufart::liniezu);
    ASSERT_NE(linie, nullptr);
    // A line record includes its start, taken from the pen position: bewegezu(1, 2) then
    // liniezu(5, 6) gives both points, and position is the place before the line.
    EXPECT_EQ(linie->punkte, (std::vector<QPoint>{{1, 2}, {5, 6}}));
    EXPECT_EQ(linie->position, QPoint(1, 2));
    EXPECT_EQ(linie->stift.farbe, 0x0000FFu);
    EXPECT_EQ(linie->stift.breite, 3);
    EXPECT_EQ(linie->stift.modus, Stiftmodus::kopieren);
    const Leinwandaufruf *r = l.letzter(Aufrufart::rechteck);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->rechteck, (Pixelrechteck{0, 0, 10, 8}));
    EXPECT_EQ(r->pinsel.farbe, 0x00FF00u);
    EXPECT_EQ(r->pinsel.stil, Pinselstil::voll);
    EXPECT_EQ(r->stift.modus, Stiftmodus::xoder);
    EXPECT_EQ(l.punkte(Aufrufart::linienzug), (std::vector<QPoint>{{1, 1}, {4, 1}, {4, 4}}));
    EXPECT_EQ(l.letzter(Aufrufart::bogen)->punkte.size(), 4u);
    EXPECT_EQ(l.anzahl(Aufrufart::ellipse), 0);
    EXPECT_EQ(l.letzter(Aufrufart::ellipse), nullptr);
    EXPECT_EQ(l.position(), QPoint(5, 6));
    l.leeren();
    EXPECT_TRUE(l.aufrufe().empty());
}

TEST(Leinwandaufzeichnung, ZustandsaenderungenNurAufWunsch)
{
    Leinwandaufzeichnung l;
    l.stiftfarbesetzen(1);
    EXPECT_TRUE(l.aufrufe().empty());
    l.zustandaufzeichnen(true);
    l.stiftfarbesetzen(2);
    l.pinselstilsetzen(Pinselstil::leer);
    // The call made before zustandaufzeichnen(true) is not added afterwards, so three setter calls
    // give two records.
    ASSERT_EQ(l.aufrufe().size(), 2u);
    EXPECT_EQ(l.aufrufe()[0].art, Aufrufart::stiftfarbe);
    EXPECT_EQ(l.aufrufe()[0].stift.farbe, 2u);
    EXPECT_EQ(l.aufrufe()[1].art, Aufrufart::pinselstil);
    EXPECT_TRUE(l.folge().isEmpty()); // state changes are no drawing calls
}

TEST(Leinwandaufzeichnung, TextMitSchriftUndFarben)
{
    Schriftmassfest fest;
    schriftmasssetzen(&fest);
    Leinwandaufzeichnung l;
    Leinwandschrift s;
    s.name = QStringLiteral("Arial");
    s.hoehe = -10;
    s.neigung = 450;
    l.schriftsetzen(s);
    l.textfarbesetzen(0x123456);
    l.pinselstilsetzen(Pinselstil::leer);
    l.textausgeben(3, 4, QStringLiteral("Tür"));
    const Leinwandaufruf *t = l.letzter(Aufrufart::textausgeben);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->text, QStringLiteral("Tür"));
    EXPECT_EQ(t->schrift, s);
    EXPECT_EQ(t->textfarbe, 0x123456u);
    EXPECT_EQ(t->hintergrundmodus, Hintergrundmodus::transparent);
    EXPECT_EQ(l.textgroesse(QStringLiteral("Tür")), QSize(15, 12));
    // Text output moves the position on by the width of the text: 3 + 15 = 18, with y unchanged.
    EXPECT_EQ(l.position(), QPoint(18, 4));
    // The measure is set outside the canvas and points at the local fest, so it is withdrawn
    // before fest ends.
    schriftmasssetzen(nullptr);
}

TEST(Leinwandaufzeichnung, ReichtAnEinBildWeiter)
{
    QImage bild(20, 20, QImage::Format_RGB32);
    bild.fill(Qt::white);
    Leinwandbild ziel(&bild);
    Leinwandaufzeichnung l(&ziel);
    EXPECT_EQ(l.groesse(), QSize(20, 20));
    EXPECT_EQ(l.bild(), &bild);
    l.stiftmodussetzen(Stiftmodus::xoder);
    l.stiftfarbesetzen(0xFFFFFF);
    l.bewegezu(0, 5);
    l.liniezu(10, 5);
    // White xor white gives 0, and the second pass over the same line turns it back to white. The
    // end point (10, 5) is not drawn by liniezu and stays white throughout.
    EXPECT_EQ(l.pixellesen(4, 5), 0u);
    EXPECT_EQ(l.pixellesen(10, 5), 0xFFFFFFu);
    l.bewegezu(0, 5);
    l.liniezu(10, 5);
    EXPECT_EQ(l.pixellesen(4, 5), 0xFFFFFFu);
    // The clip reaches the target too.
    l.clipregionsetzen(Leinwandregion::rechteck(0, 0, 5, 20));
    l.stiftmodussetzen(Stiftmodus::kopieren);
    l.stiftfarbesetzen(0);
    l.bewegezu(0, 8);
    l.liniezu(20, 8);
    // The right edge of a clip rectangle is exclusive: the clip ends at 5, so x = 4 is drawn and x
    // = 5 stays white.
    EXPECT_EQ(qrgbinfarbe(bild.pixel(4, 8) & 0xFFFFFF), 0u);
    EXPECT_EQ(qrgbinfarbe(bild.pixel(5, 8) & 0xFFFFFF), 0xFFFFFFu);
    EXPECT_EQ(l.anzahl(Aufrufart::liniezu), 3);
    EXPECT_EQ(l.anzahl(Aufrufart::pixellesen), 3);
}

TEST(Leinwandaufzeichnung, OhneZielKeinePixel)
{
    Leinwandaufzeichnung l(QSize(50, 30));
    EXPECT_EQ(l.groesse(), QSize(50, 30));
    EXPECT_EQ(l.bild(), nullptr);
    // The set top byte lies outside the 24-bit colours, so this result cannot be mistaken for
    // white, 0xFFFFFF.
    EXPECT_EQ(l.pixellesen(1, 1), 0xFFFFFFFFu);
    EXPECT_EQ(l.clipbox(), (Pixelrechteck{0, 0, 50, 30}));
}

} // namespace
