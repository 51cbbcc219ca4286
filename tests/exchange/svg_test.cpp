// The SVG reader: symbols placed by <use> (stored once, at each place, with
// the style they inherit; references that never end), text anchors and
// tspan lines, pictures, and hostile files. SVG text written here from the
// W3C description of the format.
#include <QBuffer>
#include <cmath>

#include "exchange/cadhilfen.h"
#include "exchange/cadimport.h"
#include "exchange/svglesen.h"

namespace svgtest {

// What the walk hands on: each entity with its composed transform.
struct Gesehen
{
    CadArt art;
    std::vector<CadPunkt> punkte; // transformed
    uint32_t farbe;
    const CadEintrag *eintrag;
};
std::vector<Gesehen> begehen(const CadZeichnung &z)
{
    std::vector<Gesehen> r;
    cadbegehen(z, 0, -1, [&](const CadBesuch &b) {
        Gesehen g{b.eintrag->art, {}, b.farbe, b.eintrag};
        for (const CadPunkt &p : b.eintrag->punkte)
            g.punkte.push_back(b.matrix.anwenden(p));
        r.push_back(g);
        return true;
    });
    return r;
}

bool liesdatei(const QByteArray &svg, CadZeichnung &z, QString &fehler) { return svglesen(svg, z, fehler); }

// The texts the walk hands on, of a file that is read.
std::vector<Gesehen> textevon(const QByteArray &svg, CadZeichnung &z)
{
    QString fehler;
    EXPECT_TRUE(liesdatei(svg, z, fehler)) << fehler.toStdString();
    std::vector<Gesehen> texte = begehen(z);
    std::erase_if(texte, [](const Gesehen &g) { return g.art != CadArt::Text; });
    return texte;
}

QByteArray kopf(const char *inhalt)
{
    return QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                      "width=\"200mm\" height=\"100mm\" viewBox=\"0 0 200 100\">") +
           inhalt + "</svg>";
}

// A line of the store from (x1, y1) to (x2, y2), either way round.
bool linievorhanden(double x1, double y1, double x2, double y2)
{
    for (int32_t p : Importtest::eintraege(1)) {
        const tliniendaten *l = recordansehen<tliniendaten>(p);
        auto nah = [](double a, double b) { return std::fabs(a - b) < 1e-6; };
        if ((nah(l->x1, x1) && nah(l->y1, y1) && nah(l->x2, x2) && nah(l->y2, y2)) ||
            (nah(l->x1, x2) && nah(l->y1, y2) && nah(l->x2, x1) && nah(l->y2, y1)))
            return true;
    }
    return false;
}

TEST_F(Importtest, SvgUsePlacesOneStoredSymbolAtEachPlace)
{
    // The cross symbol, fitted from its 10 x 10 viewBox into the size of each
    // reference; its picture is not imported, its lines are.
    const QByteArray svg = kopf(
        "<defs><symbol id=\"kreuz\" viewBox=\"0 0 10 10\">"
        "<line x1=\"0\" y1=\"0\" x2=\"10\" y2=\"10\" stroke=\"black\"/>"
        "<image href=\"foto.png\" width=\"10\" height=\"10\"/>"
        "<line x1=\"0\" y1=\"10\" x2=\"10\" y2=\"0\" stroke=\"black\"/></symbol>"
        "<g id=\"pfosten\"><line x1=\"0\" y1=\"0\" x2=\"4\" y2=\"0\"/></g></defs>"
        "<use xlink:href=\"#kreuz\" x=\"20\" y=\"30\" width=\"20\" height=\"20\"/>"
        "<use href=\"#kreuz\" x=\"100\" y=\"50\" width=\"10\" height=\"10\"/>"
        // A group by reference, turned; its line has no stroke and takes the reference's.
        "<use href=\"#pfosten\" transform=\"translate(150,10) rotate(90)\" stroke=\"#ff0000\"/>");

    CadZeichnung z;
    QString fehler;
    ASSERT_TRUE(liesdatei(svg, z, fehler)) << fehler.toStdString();
    int kreuzbloecke = 0, einfuegungen = 0;
    for (const CadBlock &b : z.bloecke)
        if (b.name == QLatin1String("kreuz")) {
            ++kreuzbloecke;
            EXPECT_EQ(b.eintraege.size(), 2u);
        }
    for (const CadEintrag &e : z.modell)
        einfuegungen += e.art == CadArt::Einfuegung ? 1 : 0;
    EXPECT_EQ(kreuzbloecke, 1); // stored once
    EXPECT_EQ(einfuegungen, 3);
    uint32_t pfostenfarbe = 1;
    for (const Gesehen &g : begehen(z))
        if (g.art == CadArt::Linie && std::fabs(g.punkte[0].x - 150) < 1e-9)
            pfostenfarbe = g.farbe;
    EXPECT_EQ(pfostenfarbe, 0x0000FFu);

    const Cadergebnis e = cadimportieren(bytesschreiben(QStringLiteral("symbole.svg"), svg));
    ASSERT_TRUE(e.gelesen) << e.fehler.toStdString();
    EXPECT_EQ(eintraege(1).size(), 5u);
    EXPECT_TRUE(linievorhanden(20, 30, 40, 50));
    EXPECT_TRUE(linievorhanden(20, 50, 40, 30));
    EXPECT_TRUE(linievorhanden(100, 50, 110, 60));
    EXPECT_TRUE(linievorhanden(100, 60, 110, 50));
    EXPECT_TRUE(linievorhanden(150, 10, 150, 14));
}

TEST_F(Importtest, SvgUseThatNeverEndsIsDroppedOrRefused)
{
    const char *linie = "<line x1=\"0\" y1=\"0\" x2=\"10\" y2=\"0\" stroke=\"black\"/>";
    // A chain of 200,000 references, each to the next.
    QByteArray kette = "<defs>";
    for (int k = 0; k < 200000; ++k)
        kette += "<use id=\"u" + QByteArray::number(k) + "\" href=\"#u" + QByteArray::number(k + 1) + "\"/>";
    kette += "<g id=\"u200000\">" + QByteArray(linie) + "</g></defs><use href=\"#u0\"/>";
    // Ten levels of ten references each: 10^10 lines once expanded.
    QByteArray lawine = "<defs><g id=\"l0\">" + QByteArray(linie) + "</g>";
    for (int k = 1; k <= 10; ++k) {
        lawine += "<g id=\"l" + QByteArray::number(k) + "\">";
        for (int n = 0; n < 10; ++n)
            lawine += "<use href=\"#l" + QByteArray::number(k - 1) + "\"/>";
        lawine += "</g>";
    }
    lawine += "</defs><use href=\"#l10\"/>";
    // Six levels: 10^6 lines of 1.5 kB, far more than a file of that size
    // can describe without references.
    QByteArray kleinelawine = lawine;
    kleinelawine.replace("<use href=\"#l10\"/>", "<use href=\"#l6\"/>");
    struct Fall
    {
        const char *name;
        QByteArray inhalt;
        int linien; // -1: refused with a message
    };
    const std::vector<Fall> faelle = {
        {"selbst", QByteArray("<use id=\"u\" href=\"#u\"/>") + linie, 1},
        {"vorfahr", QByteArray("<g id=\"a\">") + linie + "<g><use href=\"#a\"/></g></g>", 1},
        {"wurzel", QByteArray("<use href=\"#wurzel\"/>") + linie, 1},
        {"gegenseitig", QByteArray("<use id=\"p\" href=\"#q\"/><use id=\"q\" href=\"#p\"/>") + linie, 1},
        {"ueber symbol", QByteArray("<symbol id=\"s\"><use href=\"#t\"/>") + linie + "</symbol>" +
                             "<symbol id=\"t\"><use href=\"#s\"/></symbol><use href=\"#s\"/>",
         1},
        {"fehlendes ziel", QByteArray("<use href=\"#gibtsnicht\"/><use href=\"andere.svg#x\"/>") + linie, 1},
        {"kette", kette, -1},
        {"lawine", lawine, -1},
        {"kleine lawine", kleinelawine, -1},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        QByteArray svg = kopf(f.inhalt.constData());
        svg.replace("<svg ", "<svg id=\"wurzel\" ");
        CadZeichnung z;
        QString fehler;
        const bool gelesen = liesdatei(svg, z, fehler);
        if (f.linien < 0) {
            EXPECT_FALSE(gelesen);
            EXPECT_FALSE(fehler.isEmpty());
            continue;
        }
        ASSERT_TRUE(gelesen) << fehler.toStdString();
        int linien = 0;
        for (const Gesehen &g : begehen(z))
            linien += g.art == CadArt::Linie ? 1 : 0;
        EXPECT_EQ(linien, f.linien);
    }
}

// A text as the walk should hand it on: its text, its point (and alignment
// point) in the CAD frame, which has y upward (SVG y 20 is −20), its height
// and its alignment.
struct Texterwartung
{
    const char *text;
    double x, y, hoehe;
    int h, v;
};
void textepruefen(const std::vector<Gesehen> &texte, const std::vector<Texterwartung> &erwartet)
{
    ASSERT_EQ(texte.size(), erwartet.size());
    for (size_t k = 0; k < texte.size(); ++k) {
        const Texterwartung &w = erwartet[k];
        SCOPED_TRACE(w.text);
        const CadZusatz &zu = texte[k].eintrag->z();
        EXPECT_EQ(zu.text, QString::fromLatin1(w.text));
        EXPECT_NEAR(zu.hoehe, w.hoehe, 1e-9);
        EXPECT_EQ(zu.ausrichtungh, w.h);
        EXPECT_EQ(zu.ausrichtungv, w.v);
        ASSERT_EQ(texte[k].punkte.size(), w.h == 0 && w.v == 0 ? 1u : 2u);
        for (const CadPunkt &p : texte[k].punkte) {
            EXPECT_NEAR(p.x, w.x, 1e-9);
            EXPECT_NEAR(p.y, w.y, 1e-9);
        }
    }
}

TEST_F(Importtest, SvgTextAnchorsAndBaselinesGiveTheAlignmentPoint)
{
    CadZeichnung z;
    textepruefen(textevon(kopf("<text x=\"50\" y=\"20\" text-anchor=\"middle\" font-size=\"5\">Mitte</text>"
                               "<g style=\"text-anchor:end\"><text x=\"150\" y=\"20\">Ende</text>"
                               "<text x=\"150\" y=\"40\" text-anchor=\"start\">Anfang</text></g>"
                               "<text x=\"10\" y=\"60\" style=\"dominant-baseline: middle\">Halb</text>"
                               "<text x=\"10\" y=\"70\" dominant-baseline=\"hanging\" "
                               "style=\"text-anchor:middle\">Oben</text>"
                               "<text x=\"10\" y=\"80\">Links</text>"),
                          z),
                 {{"Mitte", 50, -20, 5, 1, 0},
                  {"Ende", 150, -20, 16, 2, 0},
                  {"Anfang", 150, -40, 16, 0, 0},
                  {"Halb", 10, -60, 16, 0, 2},
                  {"Oben", 10, -70, 16, 1, 3},
                  {"Links", 10, -80, 16, 0, 0}});
}

TEST_F(Importtest, SvgTspanLinesBecomeTextsOfTheirOwn)
{
    // Three lines as Inkscape and others write them: absolute, and x with dy
    // (1.25em of the line's own size 3); each keeps its size and anchor. A
    // superscript moved by less than half a line stays in its text. The
    // frame keeps the texts off the drawing's edge.
    const QByteArray svg = kopf(
        "<rect width=\"200\" height=\"100\" stroke=\"black\" fill=\"none\"/>"
        "<text x=\"10\" y=\"20\" font-size=\"4\" text-anchor=\"middle\">\n"
        "  <tspan x=\"10\" y=\"20\">Zeile 1</tspan>\n"
        "  <tspan x=\"10\" dy=\"1.25em\" font-size=\"3\">Zeile 2</tspan>\n"
        "  <tspan x=\"10\" dy=\"5\" style=\"text-anchor:start\">Zeile <tspan fill=\"red\">3</tspan></tspan>\n"
        "</text>"
        "<text x=\"100\" y=\"50\" font-size=\"4\">m<tspan dy=\"-1.5\" font-size=\"2\">2</tspan></text>");
    CadZeichnung z;
    textepruefen(textevon(svg, z), {{"Zeile 1", 10, -20, 4, 1, 0},
                                    {"Zeile 2", 10, -23.75, 3, 1, 0},
                                    {"Zeile 3", 10, -28.75, 4, 0, 0},
                                    {"m2", 100, -50, 4, 0, 0}});

    // Through the import: three texts and one, not one text of all lines.
    const Cadergebnis e = cadimportieren(bytesschreiben(QStringLiteral("beschriftung.svg"), svg));
    ASSERT_TRUE(e.gelesen) << e.fehler.toStdString();
    EXPECT_EQ(eintraege(17).size(), 4u);
}

TEST_F(Importtest, SvgHostileNumbersAndEntitiesAreBounded)
{
    // Arc radii so small against the chord that no number is left (the arc
    // gave points that are no numbers), numbers beyond range, and
    // transforms whose product is beyond every number: the model holds
    // numbers only, and the import of it does not fail.
    QByteArray weit;
    for (int k = 0; k < 40; ++k)
        weit += "<g transform=\"scale(1e11)\">";
    weit += "<line x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\"/><circle cx=\"1\" cy=\"1\" r=\"1\"/>";
    for (int k = 0; k < 40; ++k)
        weit += "</g>";
    const QByteArray zahlen = kopf(("<path d=\"M0 0 A1e-300 1e-300 0 1 1 1e11 1e11\" stroke=\"black\"/>"
                                    "<circle cx=\"5\" cy=\"5\" r=\"NaN\"/><rect width=\"1e400\" height=\"5\"/>"
                                    "<line x1=\"0\" y1=\"0\" x2=\"3\" y2=\"0\"/>" +
                                    weit)
                                       .constData());
    CadZeichnung z;
    QString fehler;
    ASSERT_TRUE(liesdatei(zahlen, z, fehler)) << fehler.toStdString();
    auto endlich = [](const std::vector<CadEintrag> &liste) {
        for (const CadEintrag &e : liste) {
            for (const CadPunkt &p : e.punkte)
                if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
                    return false;
            for (const auto &zeile : e.z().einfuegematrix.m)
                for (double v : zeile)
                    if (!std::isfinite(v))
                        return false;
        }
        return true;
    };
    EXPECT_TRUE(endlich(z.modell));
    for (const CadBlock &b : z.bloecke)
        EXPECT_TRUE(endlich(b.eintraege)) << b.name.toStdString();
    // The arc falls back to its chord.
    ASSERT_FALSE(z.modell.empty());
    EXPECT_EQ(z.modell[0].art, CadArt::Polylinie);
    EXPECT_NEAR(z.modell[0].punkte.back().x, 1e11, 1);
    EXPECT_NEAR(z.modell[0].punkte.back().y, -1e11, 1);
    const Cadergebnis importiert = cadimportieren(bytesschreiben(QStringLiteral("zahlen.svg"), zahlen));
    EXPECT_TRUE(importiert.gelesen) << importiert.fehler.toStdString();

    // Entities that the XML reader bounds one by one but not in sum: many
    // references to a large one, in the document and in its document type.
    QByteArray viele = "<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY a \"" + QByteArray(1000, 'a') + "\">]>";
    viele += "<svg xmlns=\"http://www.w3.org/2000/svg\"><text x=\"0\" y=\"10\">";
    for (int k = 0; k < 20000; ++k)
        viele += "&a;";
    viele += "</text><line x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\"/></svg>";
    QByteArray dtd = "<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY % p \"<!ENTITY x '" + QByteArray(900, 'x') + "'>\">";
    for (int k = 0; k < 20000; ++k)
        dtd += "%p;";
    dtd += "]><svg xmlns=\"http://www.w3.org/2000/svg\"><line x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\"/></svg>";
    // A few small ones, as some programs write their styles, are read.
    const QByteArray wenige =
        "<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY ns_svg \"http://www.w3.org/2000/svg\">"
        "<!ENTITY st \"stroke:#00ff00\">]><svg xmlns=\"&ns_svg;\"><line style=\"&st;\" x1=\"0\" y1=\"0\" x2=\"1\" "
        "y2=\"1\"/></svg>";
    for (const QByteArray *datei : {&viele, &dtd}) {
        CadZeichnung zv;
        EXPECT_FALSE(liesdatei(*datei, zv, fehler));
        EXPECT_TRUE(fehler.contains(QStringLiteral("Entitäten"))) << fehler.toStdString();
    }
    CadZeichnung zw;
    ASSERT_TRUE(liesdatei(wenige, zw, fehler)) << fehler.toStdString();
    ASSERT_EQ(zw.modell.size(), 1u);
    EXPECT_EQ(zw.modell[0].farbe, 0x00FF00);
}

TEST_F(Importtest, SvgOfPicturesOnlySaysSo)
{
    // Pictures are not imported; a file of nothing else is refused with a
    // message that says why.
    const Cadergebnis e = cadimportieren(bytesschreiben(
        QStringLiteral("foto.svg"), kopf("<image href=\"foto.png\" width=\"10\" height=\"10\"/>"
                                         "<defs><symbol id=\"s\"><image href=\"b.png\"/></symbol></defs>"
                                         "<use href=\"#s\"/>")));
    EXPECT_FALSE(e.gelesen);
    EXPECT_TRUE(e.fehler.contains(QStringLiteral("Bilder"))) << e.fehler.toStdString();
    EXPECT_EQ(speicher.objektanzahl, 0);
    EXPECT_TRUE(global.planteilnamen[1].isEmpty());
}

} // namespace svgtest
