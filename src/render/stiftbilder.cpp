/*
 * Renders small list pictures by running the line painter on an in-memory image. Each drawing
 * function starts with a white image, then opens an inner block where a Listenbildzustand swaps
 * the shared drawing settings and a Leinwandbild paints into the image. Leaving the block destroys
 * the canvas first and then restores the settings, even if painting throws.
 */
#include "render/stiftbilder.h"

#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/speicher/global.h"
#include "platform/leinwandbild.h"
#include "render/linienmaler.h"
#include "styles/linienstile.h"

// The initialiser list copies the settings before the body overwrites them. The pen width table is
// copied too, because it is changed later, while the object lives.
Listenbildzustand::Listenbildzustand()
    : zoom_(global.zoomfaktor), bildmassstab_(bildaufbau.bildmassstab),
      ausgabemassstab_(darstellbarkeit.ausgabemassstab), stiftfarbenanzeigen_(global.stiftfarbenanzeigen),
      stiftpixelbreiten_(bildaufbau.stiftpixelbreiten)
{
    global.zoomfaktor = linienvorschauzoom;
    bildaufbau.bildmassstab = linienvorschauzoom;
    darstellbarkeit.ausgabemassstab = 0.0;
    global.stiftfarbenanzeigen = 0;
}

Listenbildzustand::~Listenbildzustand()
{
    global.zoomfaktor = zoom_;
    bildaufbau.bildmassstab = bildmassstab_;
    darstellbarkeit.ausgabemassstab = ausgabemassstab_;
    global.stiftfarbenanzeigen = stiftfarbenanzeigen_;
    bildaufbau.stiftpixelbreiten = stiftpixelbreiten_;
}

void Listenbildzustand::stiftbreitenzeigen()
{
    global.stiftfarbenanzeigen = 1;
    stiftpixelbreitenfuellen(stiftbildmassstab);
}

namespace {

QImage weissesbild(int breite, int hoehe)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so the fill must come before any drawing.
    bild.fill(Qt::white);
    return bild;
}

} // namespace

QImage stiftbildzeichnen(int stift)
{
    QImage bild = weissesbild(stiftbildbreite, stiftbildhoehe);
    {
        Listenbildzustand zustand;
        zustand.stiftbreitenzeigen();
        Leinwandbild leinwand(&bild);
        const double mitte = stiftbildhoehe / 2;
        // The record's byte: pens from 128 on are no negative numbers here.
        const auto nummer = static_cast<int16_t>(static_cast<uint8_t>(stift));
        // The round ends of a wide pen stay inside the picture.
        const double rand = stiftbildhoehe / 2 + 1;
        // With height 12, mitte is 6 and rand 7: the line runs from x = 7 to 33.
        linieausgeben(leinwand, nummer, rand, mitte, stiftbildbreite - rand, mitte, 1, 0);
    }
    return bild;
}

QImage linienendenbildzeichnen(uint8_t symbol, bool ende)
{
    QImage bild = weissesbild(endenbildbreite, endenbildhoehe);
    {
        const Listenbildzustand zustand;
        // The symbols grow with the pen: a two-pixel pen gives them the size
        // of a 0.4 mm pen on the canvas; the line itself stays one pixel wide.
        bildaufbau.stiftpixelbreiten[0] = 2;
        Leinwandbild leinwand(&bild);
        // Integer division: 13 / 2 puts the line on whole row 6.
        const double mitte = endenbildhoehe / 2;
        const double links = 6.0, rechts = endenbildbreite - 7.0;
        linieausgeben(leinwand, 0, links, mitte, rechts, mitte, 1, 0);
        // Only the low five bits select the symbol; the opposite end gets 0, none.
        const auto art = static_cast<uint8_t>(symbol & 0x1f);
        linienendenzeichnen(leinwand, 0, links, mitte, rechts, mitte, ende ? 0 : art, ende ? art : 0, 0);
    }
    return bild;
}

QImage hilfslinienbildzeichnen(int typ, uint32_t farbe)
{
    QImage bild = weissesbild(hilfslinienbildbreite, hilfslinienbildhoehe);
    // Other types return the blank picture before any shared setting is touched.
    if (typ < 1 || typ > 5)
        return bild;
    {
        const Listenbildzustand zustand;
        Leinwandbild leinwand(&bild);
        // Type 3, for example, is drawn with style 53.
        linieausgeben(leinwand, 0, 5.0, 7.0, 70.0, 7.0, static_cast<int16_t>(50 + typ), farbe);
    }
    return bild;
}
