// The large state instances return in place to exactly the state of a freshly
// built instance, whatever kind of member was changed, and keep the memory of
// their big tables and lists.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "kernel/auswahl/auswahl.h"
#include "kernel/konstruktion/schnittfinder.h"
#include "kernel/speicher/ansichtstabelle.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/zustandsanmeldung.h"

namespace zustandsruecksetzung {
namespace {

struct Aenderung
{
    const char *name;
    std::function<void(TGlobal &)> aendern;
};

// One change per kind of member and per part of TGlobal; the comparison must
// see each change, and the reset must undo it.
const std::vector<Aenderung> &globalaenderungen()
{
    static const std::vector<Aenderung> faelle = {
        {"Zahl der Zeichnung", [](TGlobal &g) { g.massstab = 50.0; }},
        {"Zahl der Arbeit", [](TGlobal &g) { g.funktion = 101; }},
        {"Vorgabe ungleich null", [](TGlobal &g) { g.undotiefe = 10; }},
        {"Vorgabe eines Felds", [](TGlobal &g) { g.zusatzfaktoren[5] = 0.0; }},
        {"Feld von Texten", [](TGlobal &g) { g.planteilnamen[250] = QStringLiteral("Ebene"); }},
        {"Feld von Feldern", [](TGlobal &g) { g.strichmuster[20][12] = 3; }},
        {"Stiftkombination", [](TGlobal &g) { g.stiftmakros[24].name[200] = 'x'; }},
        {"Unterebenennamen", [](TGlobal &g) { g.folienamen[folientabellengroesse] = QStringLiteral("U"); }},
        {"Unterebenen sichtbar", [](TGlobal &g) { g.foliesichtbar[folienindex(1, 1)] = 1; }},
        {"Unterebenen geschuetzt", [](TGlobal &g) { g.foliegeschuetzt.data()[folienindex(9, 9)] = 1; }},
        {"Textpuffer", [](TGlobal &g) { g.bearbeitungsformate[256] = QStringLiteral("f"); }},
        {"Kurvenpunkte", [](TGlobal &g) { g.kurvenpunktey[2048] = 1.0; }},
        {"Schraffurliste", [](TGlobal &g) { g.bildschraffurnamen.append(QStringLiteral("S")); }},
        {"Texturbilder", [](TGlobal &g) { g.texturbilder.append(QImage(2, 2, QImage::Format_RGB32)); }},
        {"Dateiliste", [](TGlobal &g) { g.dateiliste[0] = QStringLiteral("a.zez"); }},
    };
    return faelle;
}

TEST(Zustandsruecksetzung, GlobalKehrtZuJedemFrischenWertZurueck)
{
    const auto frisch = std::make_unique<TGlobal>();
    const auto g = std::make_unique<TGlobal>();
    for (const Aenderung &fall : globalaenderungen()) {
        SCOPED_TRACE(fall.name);
        fall.aendern(*g);
        EXPECT_FALSE(*g == *frisch);
        g->zuruecksetzen();
        EXPECT_TRUE(*g == *frisch);
    }
}

// Everything changed at once, then the program's full reset: every large
// instance equals a fresh one, and the big tables and lists keep their memory.
TEST(Zustandsruecksetzung, ProgrammzustandGleichtFrischenInstanzen)
{
    programmzustandzuruecksetzen();
    for (const Aenderung &fall : globalaenderungen())
        fall.aendern(global);
    hauptfensterstartwerte();
    systemkerninitialisieren();
    const int32_t slot = freienplatzsuchen(Recordart::linie);
    ASSERT_TRUE(eintrageinfuegen(1, slot, false));
    recordanlegen<tliniendaten>(slot).x2 = 3.0;
    speicher.punktex[32768] = 1.0;
    speicher.punktanzahl = 1;
    ansichtstabelle.ansichten[60].zoomfaktor = 2.0;
    ansichtstabelle.ansichtsnamen[60] = QStringLiteral("Ansicht");
    geometriezugriff.punktey2[1] = 1.0;
    geometriezugriff.polygonfarbe = 7;
    griffpunkte.y[32768] = 1.0;
    schnittfinder.bogenpunktex2[bogenpunktemaximum] = 1.0;

    const QString *namen = &std::as_const(global.folienamen)[0];
    const uint8_t *typen = speicher.objekttyp.data();
    const tansichtdaten *ansichten = &std::as_const(ansichtstabelle.ansichten)[0];

    programmzustandzuruecksetzen();

    EXPECT_TRUE(global == *std::make_unique<TGlobal>());
    EXPECT_TRUE(speicher == *std::make_unique<TObjektspeicher>());
    EXPECT_TRUE(ansichtstabelle == *std::make_unique<TAnsichtstabelle>());
    EXPECT_TRUE(geometriezugriff == *std::make_unique<TGeometriezugriff>());
    EXPECT_TRUE(griffpunkte == *std::make_unique<TGriffpunkte>());
    EXPECT_TRUE(schnittfinder == *std::make_unique<TSchnittfinder>());

    EXPECT_EQ(&std::as_const(global.folienamen)[0], namen);
    EXPECT_EQ(speicher.objekttyp.data(), typen);
    EXPECT_EQ(&std::as_const(ansichtstabelle.ansichten)[0], ansichten);
}

} // namespace
} // namespace zustandsruecksetzung
