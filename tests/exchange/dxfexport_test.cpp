// What the DXF export draws, judged by ezdxf (recover + audit, no error):
// hatched and filled figures, colours, invisible figures, polylines, curves
// exported from their definition points, texts of several lines, an angle
// dimension at the origin, the refusal of a plan with nothing to export, and
// a round trip through our own DXF import.
#include "mbatest.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <optional>

#include "exchange/cadimport.h"
#include "exchange/exportbruecke.h"
#include "exchange/mbaschreiben.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/exportschalter.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektfarben.h"
#include "platform/meldung.h"

namespace dxfexport_test {

using namespace mbatest;

// The entities and extents ezdxf reads from DXF files, in their order (one
// run of ezdxf for them all); its recover and audit find nothing to fix.
std::vector<QJsonObject> dxflesen(const QStringList &dateien)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 QStringList{QStringLiteral(ZERAVIN_TESTDATEN "/exchange/dxfinhalt.py")} + dateien);
    if (!python.waitForFinished(120000) || python.exitCode() != 0) {
        ADD_FAILURE() << "ezdxf (python3-ezdxf) kann die Dateien nicht lesen: "
                      << python.readAllStandardError().toStdString();
        return std::vector<QJsonObject>(size_t(dateien.size()));
    }
    std::vector<QJsonObject> r;
    for (const QByteArray &zeile : python.readAllStandardOutput().split('\n'))
        if (!zeile.trimmed().isEmpty())
            r.push_back(QJsonDocument::fromJson(zeile).object());
    EXPECT_EQ(r.size(), size_t(dateien.size()));
    r.resize(size_t(dateien.size()));
    // Neither errors nor repairs: what ezdxf had to fix another reader may refuse.
    for (qsizetype k = 0; k < dateien.size(); ++k) {
        const QJsonObject &d = r[size_t(k)];
        const std::string meldungen = QJsonDocument(d[QStringLiteral("meldungen")].toArray()).toJson().toStdString();
        EXPECT_EQ(d[QStringLiteral("fehler")].toInt(), 0) << dateien[k].toStdString() << meldungen;
        EXPECT_EQ(d[QStringLiteral("korrekturen")].toInt(), 0) << dateien[k].toStdString() << meldungen;
    }
    return r;
}
QJsonObject dxflesen(const QString &datei)
{
    return dxflesen(QStringList{datei}).front();
}

std::vector<QJsonObject> entitaeten(const QJsonObject &dxf, const QString &art = QString())
{
    std::vector<QJsonObject> r;
    for (const QJsonValue &v : dxf[QStringLiteral("entitaeten")].toArray())
        if (art.isEmpty() || v.toObject()[QStringLiteral("art")].toString() == art)
            r.push_back(v.toObject());
    return r;
}

// DXF's true colour of a stored colour (red in the low byte).
int echtfarbe(uint32_t farbe)
{
    return int(((farbe & 0xFF) << 16) | (farbe & 0xFF00) | ((farbe >> 16) & 0xFF));
}

int32_t textanlegen(Punkt p, const QStringList &zeilen, float winkel = 0, uint8_t ausrichtung = 0)
{
    for (qsizetype k = 0; k < zeilen.size(); ++k) {
        global.textzeilen[int32_t(k + 1)] = zeilen[k];
        global.textformate[int32_t(k + 1)] = QString(zeilen[k].size(), QLatin1Char('0'));
    }
    return Zeichnungsbau::gestempelt(texterzeugen(QStringLiteral("Arial"), uint8_t(zeilen.size()), p.x, p.y, 60,
                                                  3.5f, winkel, ausrichtung, global.farbe, 0, 0, 0, 0, 0));
}

class Dxfexport : public Mbatest
{
protected:
    QTemporaryDir ordner;
    void SetUp() override
    {
        Mbatest::SetUp();
        global.blattx = 0;
        global.blatty = 0;
        global.blattbreite = 420;
        global.blatthoehe = 297;
        global.massstab = 100;
        global.farbe = 0x000000;
        global.linienstil = 1;
        // "Stiftbreiten & Farben" off: the view shows the pens' colours.
        global.stiftfarbenanzeigen = 0;
        for (int k = 1; k <= 24; ++k)
            global.stiftbreiten[k] = 0.1 * k;
    }
    QString ziel(const QString &name = QStringLiteral("plan.dxf")) const { return ordner.filePath(name); }
    QJsonObject exportieren()
    {
        EXPECT_TRUE(dxfexportausfuehren(ziel(), Mbaumfang::zeichnung));
        return dxflesen(ziel());
    }
};

int32_t flaeche(int16_t stil, const QString &schraffur, uint8_t rand)
{
    global.linienstil = stil;
    const int32_t p = Zeichnungsbau::polygon({{20, 20}, {100, 20}, {100, 60}, {20, 60}}, 0x00FF00);
    schraffurnamesetzen(p, schraffur);
    randsetzen(p, rand);
    zweitfarbesetzen(p, 0xFF0000);
    global.linienstil = 1;
    return p;
}
int32_t scheibe(float start, float ende, const QString &schraffur, uint8_t rand)
{
    const int32_t p = Zeichnungsbau::bogen({200, 100}, 20, 20, start, ende, 0, 0x00FF00);
    linienstilsetzen(p, -1);
    schraffurnamesetzen(p, schraffur);
    randsetzen(p, rand);
    zweitfarbesetzen(p, 0xFF0000);
    return p;
}

// Filled figures: what stands in the DXF for each.
struct Fuellfall
{
    const char *name;
    std::function<void()> bauen;
    int hatches;            // solid HATCH entities
    QStringList kanten;     // the edge types of the (first) hatch's boundary
    bool hatchlinien;       // LINEs of a hatch pattern
    int kreise, polylinien; // borders
    std::vector<double> ausmass = {}; // the DXF's extents, where checked
};

TEST_F(Dxfexport, GefuellteUndSchraffierteFiguren)
{
    const QString linien = QStringLiteral("Linien 45");
    const std::vector<Fuellfall> faelle = {
        {"schraffierte Fläche mit Rand", [linien] { flaeche(-1, linien, 1); }, 0, {}, true, 0, 1},
        {"schraffierte Fläche ohne Rand", [linien] { flaeche(-1, linien, 0); }, 0, {}, true, 0, 0},
        {"volle Fläche", [&] { flaeche(-1, QString(), 0); }, 1, {}, false, 0, 0},
        {"volle Fläche mit Rand", [&] { flaeche(-1, QString(), 1); }, 1, {}, false, 0, 1},
        {"voller Kreis", [&] { scheibe(0, 0, QString(), 0); }, 1, {"ArcEdge"}, false, 0, 0, {180, 177, 220, 217}},
        {"voller Kreis mit Rand", [&] { scheibe(0, 0, QString(), 1); }, 1, {"ArcEdge"}, false, 1, 0},
        // The sector from 0 to 90 degrees: counter-clockwise, up from the centre (y up in DXF).
        {"voller Sektor", [&] { scheibe(0, 90, QString(), 1); }, 1, {"LineEdge", "ArcEdge", "LineEdge"}, false, 0, 1,
         {200, 197, 220, 217}},
        {"schraffierter Kreis mit Rand", [linien] { scheibe(0, 0, linien, 1); }, 0, {}, true, 1, 0},
        {"volle Ellipse", [&] {
             const int32_t p = Zeichnungsbau::bogen({200, 100}, 30, 10, 0, 0, 0, 0x00FF00);
             linienstilsetzen(p, -1);
         }, 1, {}, false, 0, 0},
        {"voller Spline", [&] {
             global.linienstil = -1;
             Zeichnungsbau::spline({{20, 100}, {60, 140}, {100, 100}, {60, 80}}, 1, 0x00FF00);
             global.linienstil = 1;
         }, 1, {}, false, 0, 0},
    };
    for (const Fuellfall &f : faelle) {
        SCOPED_TRACE(f.name);
        systemkerninitialisieren();
        speicher.undoschritt = 1;
        f.bauen();
        const QJsonObject dxf = exportieren();
        const std::vector<QJsonObject> hatches = entitaeten(dxf, QStringLiteral("HATCH"));
        ASSERT_EQ(int(hatches.size()), f.hatches);
        for (const QJsonObject &h : hatches) {
            EXPECT_TRUE(h[QStringLiteral("voll")].toBool());
            EXPECT_EQ(h[QStringLiteral("echtfarbe")].toInt(), echtfarbe(0x00FF00));
        }
        if (!f.kanten.isEmpty()) {
            QStringList kanten;
            for (const QJsonValue &k : hatches[0][QStringLiteral("kanten")].toArray())
                kanten << k.toString();
            EXPECT_EQ(kanten, f.kanten);
        }
        const size_t linien = entitaeten(dxf, QStringLiteral("LINE")).size();
        EXPECT_EQ(linien > 2, f.hatchlinien) << linien;
        const std::vector<QJsonObject> kreise = entitaeten(dxf, QStringLiteral("CIRCLE"));
        const std::vector<QJsonObject> polylinien = entitaeten(dxf, QStringLiteral("LWPOLYLINE"));
        EXPECT_EQ(int(kreise.size()), f.kreise);
        EXPECT_EQ(int(polylinien.size()), f.polylinien);
        // A border is closed and in the border colour.
        for (const auto *menge : {&kreise, &polylinien})
            for (const QJsonObject &r : *menge)
                EXPECT_EQ(r[QStringLiteral("echtfarbe")].toInt(), echtfarbe(0xFF0000));
        for (const QJsonObject &r : polylinien)
            EXPECT_TRUE(r[QStringLiteral("geschlossen")].toBool());
        const QJsonArray ausmass = dxf[QStringLiteral("ausmass")].toArray();
        for (size_t k = 0; k < f.ausmass.size(); ++k)
            EXPECT_NEAR(ausmass[qsizetype(k)].toDouble(), f.ausmass[k], 0.05) << k;
    }
}

TEST_F(Dxfexport, FarbenWieGespeichertNichtWieAngezeigt)
{
    // The default view: pens in their display colours, and the inactive
    // layers greyed; neither reaches the file.
    objektfarben.grauplanteile = 1;
    global.aktiverplanteil = 2;
    const std::vector<std::pair<const char *, uint32_t>> faelle = {
        {"LINE", 0x0000FF}, {"CIRCLE", 0x00C000}, {"LWPOLYLINE", 0xFF0000}, {"MTEXT", 0x00FFFF}};
    Zeichnungsbau::linie({10, 10}, {50, 10}, 0x0000FF);
    Zeichnungsbau::kreis({100, 100}, 10, 0x00C000);
    Zeichnungsbau::polygon({{10, 50}, {40, 60}, {70, 50}}, 0xFF0000);
    global.farbe = 0x00FFFF;
    textanlegen({10, 200}, {QStringLiteral("eins"), QStringLiteral("zwei")});
    global.aktiverplanteil = 1;
    const QJsonObject dxf = exportieren();
    for (const auto &[art, farbe] : faelle) {
        SCOPED_TRACE(art);
        const std::vector<QJsonObject> e = entitaeten(dxf, QString::fromLatin1(art));
        ASSERT_EQ(e.size(), 1u);
        EXPECT_EQ(e[0][QStringLiteral("echtfarbe")].toInt(), echtfarbe(farbe));
        EXPECT_NE(e[0][QStringLiteral("farbe")].toInt(), 7);
    }
}

TEST_F(Dxfexport, FigurenDesLinienstilsNullBleibenAus)
{
    // The screen draws no line, arc or polygon of style 0; a curve of style 0
    // it draws solid.
    Zeichnungsbau::linie({10, 10}, {50, 10});
    for (const int32_t p : {Zeichnungsbau::linie({10, 20}, {50, 20}), Zeichnungsbau::kreis({100, 100}, 10),
                            Zeichnungsbau::bogen({150, 100}, 10, 10, 0, 90),
                            Zeichnungsbau::bogen({200, 100}, 20, 10, 0, 0),
                            Zeichnungsbau::polygon({{10, 50}, {40, 60}, {70, 50}}),
                            Zeichnungsbau::spline({{20, 100}, {60, 140}, {100, 100}, {60, 80}}, 1)}) {
        linienstilsetzen(p, 0);
        ASSERT_EQ(linienstillesen(p), 0);
    }
    const QJsonObject dxf = exportieren();
    QStringList arten;
    for (const QJsonObject &e : entitaeten(dxf))
        arten << e[QStringLiteral("art")].toString();
    EXPECT_EQ(arten, (QStringList{"LINE", "LWPOLYLINE"}));
}

TEST_F(Dxfexport, OffenerLinienzugAlsEineLwpolyline)
{
    Zeichnungsbau::polygon({{10, 10}, {50, 10}, {50, 40}, {90, 40}});
    const QJsonObject dxf = exportieren();
    const std::vector<QJsonObject> alle = entitaeten(dxf);
    ASSERT_EQ(alle.size(), 1u);
    EXPECT_EQ(alle[0][QStringLiteral("art")].toString(), QStringLiteral("LWPOLYLINE"));
    EXPECT_EQ(alle[0][QStringLiteral("punkte")].toInt(), 4);
    EXPECT_FALSE(alle[0][QStringLiteral("geschlossen")].toBool());
}

TEST_F(Dxfexport, KurvenAusDefinitionspunktenWieGezeichnet)
{
    // Exported from their definition points, curves are the curves the
    // program draws, filled where they are filled: the same extents as the
    // curves the export computes.
    struct Fall
    {
        const char *name;
        int16_t stil;
        std::function<void()> bauen;
        const char *art;
    };
    const std::vector<Fall> faelle = {
        {"Bézierkurve", 1, [] { Zeichnungsbau::bezier({120, 200}, {130, 170}, {160, 230}, {170, 200}); }, "SPLINE"},
        {"volle Bézierkurve", -1, [] { Zeichnungsbau::bezier({120, 200}, {130, 170}, {160, 230}, {170, 200}); },
         "HATCH"},
        {"voller Spline", -1,
         [] { Zeichnungsbau::spline({{220, 240}, {260, 280}, {300, 240}, {260, 220}}, 1); }, "HATCH"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        systemkerninitialisieren();
        speicher.undoschritt = 1;
        global.linienstil = f.stil;
        f.bauen();
        global.linienstil = 1;
        exportschalter.kurvenexportmodus = 2;
        const QJsonObject berechnet = exportieren();
        exportschalter.kurvenexportmodus = 0;
        const QJsonObject definiert = exportieren();
        const std::vector<QJsonObject> e = entitaeten(definiert);
        ASSERT_EQ(e.size(), 1u);
        EXPECT_EQ(e[0][QStringLiteral("art")].toString(), QLatin1String(f.art));
        const QJsonArray a = berechnet[QStringLiteral("ausmass")].toArray(),
                         b = definiert[QStringLiteral("ausmass")].toArray();
        ASSERT_EQ(a.size(), 4);
        ASSERT_EQ(b.size(), 4);
        // ezdxf measures a spline by an approximation of its own.
        for (qsizetype k = 0; k < 4; ++k)
            EXPECT_NEAR(a[k].toDouble(), b[k].toDouble(), 0.05) << k;
    }
}

TEST_F(Dxfexport, TextMitVierZeilen)
{
    const QStringList zeilen = {QStringLiteral("Erdgeschoss"), QStringLiteral("Wohnen"), QStringLiteral("24,5 m²"),
                                QStringLiteral("Parkett")};
    // Turned and aligned as the text tools place them.
    const std::vector<std::pair<float, uint8_t>> faelle = {{0, 0}, {90, 0}, {30, 1}, {0, 2}, {180, 4}};
    for (const auto &[winkel, ausrichtung] : faelle) {
        SCOPED_TRACE(winkel);
        SCOPED_TRACE(int(ausrichtung));
        systemkerninitialisieren();
        speicher.undoschritt = 1;
        Zeichnungsbau::linie({10, 10}, {300, 250});
        textanlegen({150, 150}, zeilen, winkel, ausrichtung);
        const QJsonObject dxf = exportieren();
        const std::vector<QJsonObject> texte = entitaeten(dxf, QStringLiteral("MTEXT"));
        ASSERT_EQ(texte.size(), 1u);
        QStringList gelesen;
        for (const QJsonValue &z : texte[0][QStringLiteral("zeilen")].toArray())
            gelesen << z.toString();
        EXPECT_EQ(gelesen, zeilen);
        // Our own import gives a text of each line.
        systemkerninitialisieren();
        speicher.undoschritt = 1;
        const Cadergebnis e = cadimportieren(ziel());
        ASSERT_TRUE(e.gelesen) << e.fehler.toStdString();
        QStringList importiert;
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
            if (speicher.objekttyp[i] != 17)
                continue;
            double x = 0, y = 0;
            uint8_t n = 0;
            textzeilenlesen(i, x, y, n);
            for (int k = 1; k <= n; ++k)
                importiert << global.textzeilen[k];
        }
        EXPECT_EQ(importiert, zeilen);
    }
}

TEST_F(Dxfexport, WinkelmassImUrsprungBleibtAnSeinemOrt)
{
    // The sheet lies away from the origin; the plan spans it.
    global.blattx = 1000;
    global.blatty = 1000;
    Zeichnungsbau::linie({-50, -50}, {50, 50});
    bemassungerzeugen(10, global.farbe, 0, 0, 10, 0, 0, -10, 10, 0, 0, 0);
    Zeichnungsbau::gestempelt(speicher.objektanzahl);
    ASSERT_EQ(speicher.objekttyp[speicher.objektanzahl], 7);
    const QJsonObject dxf = exportieren();
    const QJsonArray ausmass = dxf[QStringLiteral("ausmass")].toArray();
    ASSERT_EQ(ausmass.size(), 4);
    // The line alone: 100 × 100 mm; the dimension's legs and text within it.
    EXPECT_LE(ausmass[2].toDouble() - ausmass[0].toDouble(), 100.5);
    EXPECT_LE(ausmass[3].toDouble() - ausmass[1].toDouble(), 100.5);
    EXPECT_GT(entitaeten(dxf).size(), 3u);
}

TEST_F(Dxfexport, NichtsExportierbaresWirdAbgelehnt)
{
    global.textzeilen[1] = QStringLiteral("Notiz");
    global.textformate[1] = QStringLiteral("00000");
    Zeichnungsbau::gestempelt(kommentarerzeugen(QStringLiteral("Arial"), 1, 10, 10, 60, 3.5f, 0, 0, 0, 0, 0, 0, 0, 0));
    QFile alt(ziel());
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("alt");
    alt.close();
    Meldungsskript meldungen;
    EXPECT_FALSE(dxfexportausfuehren(ziel(), Mbaumfang::zeichnung));
    ASSERT_EQ(meldungen.texte().size(), 1);
    EXPECT_TRUE(meldungen.texte()[0].contains(QStringLiteral("nichts, was als DXF exportiert werden kann")));
    // The previous file is left as it was.
    QFile danach(ziel());
    ASSERT_TRUE(danach.open(QIODevice::ReadOnly));
    EXPECT_EQ(danach.readAll(), QByteArray("alt"));
}


// What our own import makes of the entities of an export. It takes a
// polyline apart into its segments and makes a text of each line of a
// multi-line text; it takes no hatch. Every other entity comes back as one
// object:
//
//   DXF entity               objects of our import
//   LINE                     a line
//   CIRCLE, ARC, ELLIPSE     an arc (of two radii for the ellipse)
//   LWPOLYLINE of n points   n - 1 segments, n when closed: a line for each
//                            straight one, an arc for each with a bulge
//   SPLINE                   a spline by its control points
//   TEXT                     a text
//   MTEXT of n lines         n texts (none of a blank line)
//   HATCH                    nothing
std::map<uint8_t, int> importerwartung(const QJsonObject &dxf)
{
    std::map<uint8_t, int> r;
    for (const QJsonObject &e : entitaeten(dxf)) {
        const QString art = e[QStringLiteral("art")].toString();
        if (art == QLatin1String("LINE")) {
            ++r[1];
        } else if (art == QLatin1String("CIRCLE") || art == QLatin1String("ARC") || art == QLatin1String("ELLIPSE")) {
            ++r[2];
        } else if (art == QLatin1String("LWPOLYLINE")) {
            const QJsonArray woelbungen = e[QStringLiteral("woelbungen")].toArray();
            const qsizetype segmente = woelbungen.size() - (e[QStringLiteral("geschlossen")].toBool() ? 0 : 1);
            for (qsizetype k = 0; k < segmente; ++k)
                ++r[woelbungen[k].toDouble() != 0 ? 2 : 1];
        } else if (art == QLatin1String("SPLINE")) {
            ++r[5];
        } else if (art == QLatin1String("TEXT")) {
            ++r[17];
        } else if (art == QLatin1String("MTEXT")) {
            for (const QJsonValue &z : e[QStringLiteral("zeilen")].toArray())
                r[17] += z.toString().trimmed().isEmpty() ? 0 : 1;
        }
    }
    return r;
}

// How many entities of a kind: exactly n, or at least n.
struct Anzahl
{
    int n = 0;
    bool mindestens = false;
};
constexpr Anzahl ab(int n)
{
    return {n, true};
}

// One object of a kind the export writes, alone in a plan. Where the DXF
// holds more than one entity for it, or one the import takes apart, the
// object cannot come back as one: a polyline, an ellipse (a polygon of its
// outline) and a computed curve come back as their segments, line ends as
// their strokes and dots, a hatch as its lines, a multi-line text as a text
// per line, a dimension as its lines, arcs and texts, a symbol as its
// members without the group, a wall line as a plain line, a Bézier curve as
// a spline; a plain fill does not come back.
struct Rundreisefall
{
    const char *name;
    std::function<void()> bauen;
    std::map<QString, Anzahl> dxf; // the entities the export writes for it
    // The objects our import makes of them, by kind (1 line, 2 arc, 5 spline,
    // 17 text); unset where their number follows the entities' (hatch lines,
    // the points of a computed curve, the parts of a dimension).
    std::optional<std::map<uint8_t, int>> zurueck;
    // The DXF's extents come back whole; not where only a fill stands.
    bool ausmassbleibt = true;
    // An export option of its own, set for its export (the object is left
    // out of the plan of every kind).
    std::function<void()> schalter = {};
};

int32_t massanlegen(uint8_t typ, Punkt a, Punkt b, Punkt c, Punkt d, Punkt text = {})
{
    TMassvorgaben &v = massvorgaben;
    v.massnachkommastellen = 2;
    v.bemassungtexthoehe = 2.5f;
    v.bemassungtoleranzhoehe = 2.0f;
    v.masslinienende = 0;
    v.masskotendarstellung = typ == 13 ? 1 : 0;
    const int32_t vorher = speicher.objektanzahl;
    bemassungerzeugen(typ, global.farbe, a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y, text.x, text.y);
    EXPECT_EQ(speicher.objektanzahl, vorher + 1) << int(typ);
    return speicher.objektanzahl > vorher ? Zeichnungsbau::gestempelt(speicher.objektanzahl) : 0;
}

// An object built in line style s.
void stil(int16_t s, const std::function<int32_t()> &bauen)
{
    global.linienstil = s;
    bauen();
    global.linienstil = 1;
}

std::vector<Rundreisefall> rundreisefaelle()
{
    const QString linien = QStringLiteral("Linien 45");
    std::vector<Rundreisefall> f = {
        {"Linie", [] { Zeichnungsbau::linie({10, 10}, {110, 10}); }, {{"LINE", {1}}}, {{{1, 1}}}},
        // The line ends as strokes (type 1: two, type 2: three).
        {"Linie mit Linienenden", [] { pfeilesetzen(Zeichnungsbau::linie({10, 20}, {110, 20}), 1, 2); },
         {{"LINE", {1 + 5}}}, {{{1, 6}}}},
        {"Hilfslinie", [] { stil(55, [] { return Zeichnungsbau::linie({10, 30}, {200, 30}); }); },
         {{"LINE", {1}}}, {{{1, 1}}}},
        // Cut to the sheet.
        {"Konstruktionslinie", [] { stil(62, [] { return Zeichnungsbau::linie({100, 120}, {150, 170}); }); },
         {{"LINE", {1}}}, {{{1, 1}}}},
        // Wall lines come back as plain lines.
        {"Wandlinie außen", [] { objekttypsetzen(Zeichnungsbau::linie({10, 40}, {110, 45}), 11); },
         {{"LINE", {1}}}, {{{1, 1}}}},
        {"Wandlinie innen", [] { objekttypsetzen(Zeichnungsbau::linie({10, 50}, {110, 55}), 12); },
         {{"LINE", {1}}}, {{{1, 1}}}},
        {"Kreis", [] { Zeichnungsbau::kreis({150, 50}, 20); }, {{"CIRCLE", {1}}}, {{{2, 1}}}},
        {"Bogen", [] { Zeichnungsbau::bogen({220, 50}, 20, 20, 10, 80); }, {{"ARC", {1}}}, {{{2, 1}}}},
        // An ellipse and its arc as polygons of their outlines.
        {"Ellipse", [] { Zeichnungsbau::bogen({300, 100}, 20, 10, 0, 0, 30); }, {{"LWPOLYLINE", {1}}}, {}},
        {"Ellipsenbogen", [] { Zeichnungsbau::bogen({300, 150}, 20, 10, 0, 120, 30); }, {{"LWPOLYLINE", {1}}}, {}},
        {"Offener Linienzug", [] { Zeichnungsbau::polygon({{10, 100}, {50, 100}, {50, 140}, {90, 140}}); },
         {{"LWPOLYLINE", {1}}}, {{{1, 3}}}},
        {"Geschlossener Linienzug",
         [] { Zeichnungsbau::polygon({{110, 100}, {150, 100}, {150, 140}, {110, 140}, {110, 100}}); },
         {{"LWPOLYLINE", {1}}}, {{{1, 4}}}},
        // A dot at the start (a circle), a stroke pair at the end.
        {"Linienzug mit Linienenden",
         [] { pfeilesetzen(Zeichnungsbau::polygon({{20, 150}, {60, 150}, {60, 180}, {100, 180}}), 16, 1); },
         {{"LWPOLYLINE", {1}}, {"CIRCLE", {1}}, {"LINE", {2}}}, {{{1, 3 + 2}, {2, 1}}}},
        {"Volle Fläche", [] { flaeche(-1, QString(), 0); }, {{"HATCH", {1}}}, {{}}, false},
        {"Volle Fläche mit Rand", [] { flaeche(-1, QString(), 1); }, {{"HATCH", {1}}, {"LWPOLYLINE", {1}}},
         {{{1, 4}}}},
        {"Schraffierte Fläche mit Rand", [linien] { flaeche(-1, linien, 1); }, {{"LINE", ab(3)}, {"LWPOLYLINE", {1}}},
         {}},
        {"Schraffierte Fläche ohne Rand", [linien] { flaeche(-1, linien, 0); }, {{"LINE", ab(3)}}, {}},
        {"Voller Kreis", [] { scheibe(0, 0, QString(), 0); }, {{"HATCH", {1}}}, {{}}, false},
        {"Voller Kreis mit Rand", [] { scheibe(0, 0, QString(), 1); }, {{"HATCH", {1}}, {"CIRCLE", {1}}},
         {{{2, 1}}}},
        // The border: two radii and the arc as a bulge.
        {"Voller Sektor mit Rand", [] { scheibe(0, 90, QString(), 1); }, {{"HATCH", {1}}, {"LWPOLYLINE", {1}}},
         {{{1, 2}, {2, 1}}}},
        {"Schraffierter Kreis mit Rand", [linien] { scheibe(0, 0, linien, 1); }, {{"LINE", ab(3)}, {"CIRCLE", {1}}},
         {}},
        {"Volle Ellipse",
         [] { stil(-1, [] { return Zeichnungsbau::bogen({200, 200}, 30, 10, 0, 0, 0, 0x00FF00); }); },
         {{"HATCH", {1}}}, {{}}, false},
        // Curves as the polylines of their computed points.
        {"Spline", [] { Zeichnungsbau::spline({{20, 200}, {40, 220}, {60, 200}, {80, 220}, {100, 200}}, 1); },
         {{"LWPOLYLINE", {1}}}, {}},
        {"Spline durch Steuerpunkte",
         [] { Zeichnungsbau::spline({{20, 250}, {40, 270}, {60, 250}, {80, 270}, {100, 250}}, 0); },
         {{"LWPOLYLINE", {1}}}, {}},
        {"Bézierkurve", [] { Zeichnungsbau::bezier({120, 200}, {130, 170}, {160, 230}, {170, 200}); },
         {{"LWPOLYLINE", {1}}}, {}},
        // With the definition points exported: a spline of the Bézier curve's four points.
        {"Bézierkurve als Definition", [] { Zeichnungsbau::bezier({120, 240}, {130, 210}, {160, 270}, {170, 240}); },
         {{"SPLINE", {1}}}, {{{5, 1}}}, true, [] { exportschalter.kurvenexportmodus = 0; }},
        {"Voller Spline",
         [] {
             stil(-1, [] { return Zeichnungsbau::spline({{220, 240}, {260, 280}, {300, 240}, {260, 220}}, 1); });
         },
         {{"HATCH", {1}}}, {{}}, false},
        {"Text", [] { textanlegen({10, 250}, {QStringLiteral("Einzeln")}); }, {{"TEXT", {1}}}, {{{17, 1}}}},
        {"Text mit vier Zeilen",
         [] {
             textanlegen({200, 150}, {QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("drei"),
                                      QStringLiteral("vier")});
         },
         {{"MTEXT", {1}}}, {{{17, 4}}}},
        // A symbol: its members, without the group.
        {"Symbol",
         [] {
             global.neuergruppenname = QStringLiteral("Tisch.ZES");
             Zeichnungsbau::gruppenanfang(QStringLiteral("Tisch.ZES"));
             Zeichnungsbau::kreis({350, 200}, 10);
             Zeichnungsbau::linie({340, 200}, {360, 200});
             Zeichnungsbau::gruppenende();
         },
         {{"CIRCLE", {1}}, {"LINE", {1}}}, {{{1, 1}, {2, 1}}}},
    };
    // Every dimension type as its lines, arcs and texts.
    struct Mass
    {
        const char *name;
        uint8_t typ;
        Punkt a, b, c, d, text;
        std::map<QString, Anzahl> dxf;
    };
    const std::vector<Mass> masse = {
        {"Streckenmaß", 1, {250, 150}, {300, 150}, {250, 160}, {300, 160}, {}, {{"LINE", ab(3)}, {"TEXT", {1}}}},
        {"Streckenmaß schräg", 2, {260, 150}, {310, 170}, {260, 160}, {310, 180}, {},
         {{"LINE", ab(3)}, {"TEXT", {1}}}},
        {"Horizontalmaß", 3, {270, 150}, {320, 150}, {270, 160}, {320, 160}, {}, {{"LINE", ab(3)}, {"TEXT", {1}}}},
        {"Vertikalmaß", 4, {280, 150}, {280, 200}, {290, 150}, {290, 200}, {}, {{"LINE", ab(3)}, {"TEXT", {1}}}},
        {"Durchmessermaß", 5, {350, 140}, {370, 140}, {350, 140}, {370, 140}, {}, {{"LINE", ab(1)}, {"TEXT", {1}}}},
        {"Radiusmaß", 6, {200, 100}, {214, 86}, {200, 100}, {214, 86}, {}, {{"LINE", ab(1)}, {"TEXT", {1}}}},
        {"Maßpfeil 7", 7, {380, 170}, {390, 170}, {400, 160}, {410, 160}, {}, {{"LINE", ab(1)}, {"TEXT", {1}}}},
        {"Maßpfeil 8", 8, {380, 180}, {390, 180}, {400, 170}, {410, 170}, {}, {{"LINE", ab(1)}, {"TEXT", {1}}}},
        {"Maßpfeil 9", 9, {380, 190}, {390, 190}, {400, 180}, {410, 180}, {}, {{"LINE", ab(1)}, {"TEXT", {1}}}},
        {"Winkelmaß mit Zeichen", 10, {300, 50}, {310, 50}, {300, 40}, {10, 0}, {300, 50},
         {{"LINE", ab(1)}, {"ARC", {1}}, {"TEXT", {1}}}},
        {"Bogenlängenmaß", 11, {270, 100}, {275, 100}, {250, 80}, {250, 75}, {},
         {{"LINE", ab(1)}, {"ARC", {1}}, {"TEXT", {1}}}},
        {"Höhenkote", 12, {380, 250}, {380, 230}, {360, 230}, {370, 220}, {}, {{"LINE", ab(1)}, {"TEXT", {1}}}},
        {"Höhenkote mit Zeichen", 13, {380, 250}, {380, 270}, {390, 270}, {400, 280}, {},
         {{"LINE", ab(1)}, {"CIRCLE", {1}}, {"TEXT", {1}}}},
        {"Winkelmaß mit Bogen", 14, {300, 250}, {330, 250}, {300, 220}, {315, 235}, {},
         {{"LINE", ab(1)}, {"ARC", {1}}, {"TEXT", {1}}}},
    };
    for (const Mass &m : masse)
        f.push_back({m.name, [m] { massanlegen(m.typ, m.a, m.b, m.c, m.d, m.text); }, m.dxf, {}});
    return f;
}

class Rundreise : public Dxfexport
{
protected:
    void neuerplan()
    {
        TearDown();
        SetUp();
    }

public:
    // One plan's way there and back: the DXF it is exported to, what our
    // import made of that file, and the DXF that was exported again (none
    // when the import made nothing).
    struct Weg
    {
        QString hin, zurueck;
        std::map<uint8_t, int> importiert;
    };

protected:
    // The plan that bauen makes, exported to hin, imported into an empty
    // drawing (what it made counted), and exported again to zurueck from a
    // sheet that puts it where it was.
    Weg hinundzurueck(const std::function<void()> &bauen, const std::function<void()> &schalter, const QString &name)
    {
        Weg w{ziel(name + QStringLiteral("-hin.dxf")), ziel(name + QStringLiteral("-zurueck.dxf")), {}};
        neuerplan();
        bauen();
        if (schalter)
            schalter();
        EXPECT_TRUE(dxfexportausfuehren(w.hin, Mbaumfang::zeichnung));
        const double breite = global.blattbreite, hoehe = global.blatthoehe;
        neuerplan();
        Meldungsskript meldungen;
        const Cadergebnis e = cadimportieren(w.hin);
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            if (eintraglebt(i))
                ++w.importiert[speicher.objekttyp[i]];
        if (!e.gelesen) {
            EXPECT_TRUE(w.importiert.empty()) << e.fehler.toStdString();
            w.zurueck.clear();
            return w;
        }
        // The import puts a point (x, y) of the DXF at (x, -y).
        global.blattx = 0;
        global.blatty = -hoehe;
        global.blattbreite = breite;
        global.blatthoehe = hoehe;
        EXPECT_TRUE(dxfexportausfuehren(w.zurueck, Mbaumfang::zeichnung));
        return w;
    }
};

// How close the extents of a file and of its way back agree: ezdxf can only
// estimate the boxes of texts, and our import puts a text's top 1.05 text
// heights above its baseline where the export puts it 1 height above (a
// quarter of a millimetre covers the 3.5 mm texts here, a four-line text's
// line spacing included); it measures a spline by an approximation of its
// own, where the way back has the spline's computed points.
double genauigkeit(const QJsonObject &dxf, bool mittexten)
{
    double g = 0.001;
    for (const QJsonObject &e : entitaeten(dxf)) {
        const QString art = e[QStringLiteral("art")].toString();
        if (mittexten && (art == QLatin1String("TEXT") || art == QLatin1String("MTEXT")))
            g = std::max(g, 0.25);
        else if (art == QLatin1String("SPLINE"))
            g = std::max(g, 0.05);
    }
    return g;
}

void ausmassvergleichen(const QJsonObject &a, const char *wasa, const QJsonObject &b, const char *wasb,
                        double genau)
{
    const QJsonArray x = a[QLatin1String(wasa)].toArray(), y = b[QLatin1String(wasb)].toArray();
    ASSERT_EQ(x.size(), 4) << wasa;
    ASSERT_EQ(y.size(), 4) << wasb;
    for (qsizetype k = 0; k < 4; ++k)
        EXPECT_NEAR(x[k].toDouble(), y[k].toDouble(), genau) << wasa << " " << wasb << " " << k;
}

void artenvergleichen(const QJsonObject &dxf, const std::map<QString, Anzahl> &erwartet)
{
    std::map<QString, int> gezaehlt;
    for (const QJsonObject &e : entitaeten(dxf))
        ++gezaehlt[e[QStringLiteral("art")].toString()];
    for (const auto &[art, anzahl] : gezaehlt)
        EXPECT_TRUE(erwartet.count(art)) << art.toStdString() << " " << anzahl;
    for (const auto &[art, a] : erwartet) {
        if (a.mindestens)
            EXPECT_GE(gezaehlt[art], a.n) << art.toStdString();
        else
            EXPECT_EQ(gezaehlt[art], a.n) << art.toStdString();
    }
}

// The way back of a plan: what the import made is what the import's rules
// give for the entities of the file; it lies where those entities lay, and
// where the fills lie within the rest, the whole file's extents come back.
void wegpruefen(const Rundreise::Weg &w, const QJsonObject &hin, const QJsonObject &zurueck, bool ausmassbleibt)
{
    EXPECT_EQ(w.importiert, importerwartung(hin));
    if (!ausmassbleibt) {
        EXPECT_TRUE(hin[QStringLiteral("importausmass")].toArray().isEmpty());
        return;
    }
    ASSERT_FALSE(w.importiert.empty());
    if (!hin[QStringLiteral("importausmass")].toArray().isEmpty())
        ausmassvergleichen(zurueck, "geometrieausmass", hin, "importausmass", genauigkeit(hin, false));
    ausmassvergleichen(zurueck, "ausmass", hin, "ausmass", genauigkeit(hin, true));
}

TEST_F(Rundreise, JedeArtAlleinUndAlleZusammen)
{
    const std::vector<Rundreisefall> faelle = rundreisefaelle();
    std::vector<Weg> wege;
    for (size_t k = 0; k < faelle.size(); ++k) {
        SCOPED_TRACE(faelle[k].name);
        wege.push_back(hinundzurueck(faelle[k].bauen, faelle[k].schalter, QString::number(k)));
    }
    // The plan of every kind: the objects together (those of an option of
    // their own left out).
    wege.push_back(hinundzurueck(
        [&] {
            for (const Rundreisefall &f : faelle)
                if (!f.schalter)
                    f.bauen();
        },
        {}, QStringLiteral("alle")));

    // ezdxf reads every file in one run.
    QStringList dateien;
    for (const Weg &w : wege)
        dateien << w.hin << (w.zurueck.isEmpty() ? w.hin : w.zurueck);
    const std::vector<QJsonObject> gelesen = dxflesen(dateien);
    ASSERT_EQ(gelesen.size(), 2 * wege.size());

    std::map<QString, Anzahl> allearten;
    std::map<uint8_t, int> alleimportiert;
    for (size_t k = 0; k < faelle.size(); ++k) {
        const Rundreisefall &f = faelle[k];
        SCOPED_TRACE(f.name);
        const QJsonObject &hin = gelesen[2 * k], &zurueck = gelesen[2 * k + 1];
        artenvergleichen(hin, f.dxf);
        wegpruefen(wege[k], hin, zurueck, f.ausmassbleibt);
        if (f.zurueck)
            EXPECT_EQ(wege[k].importiert, *f.zurueck);
        if (!f.schalter) {
            for (const auto &[art, a] : f.dxf) {
                allearten[art].n += a.n;
                allearten[art].mindestens |= a.mindestens;
            }
            for (const auto &[art, n] : wege[k].importiert)
                alleimportiert[art] += n;
        }
    }

    SCOPED_TRACE("alle Arten zusammen");
    const QJsonObject &hin = gelesen[gelesen.size() - 2], &zurueck = gelesen.back();
    artenvergleichen(hin, allearten);
    wegpruefen(wege.back(), hin, zurueck, true);
    EXPECT_EQ(wege.back().importiert, alleimportiert);
}

} // namespace dxfexport_test
