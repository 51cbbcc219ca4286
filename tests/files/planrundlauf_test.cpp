// Whole-file round trips of the plan file: write -> read -> write gives the
// same bytes, the store after a load equals the drawing that was saved, the
// insert mode appends on new layers in one undo step, and the export modes
// leave out the drawing-wide records.
#include <gtest/gtest.h>

#include <QFile>
#include <functional>

#include "kernel/speicher/kommentarautoren.h"
#include "files/plandatei.h"
#include "files/planzeichnung.h"
#include "files/projektdaten.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "layers/ansichten.h"

namespace {

// Position of the first difference, for a readable failure.
qsizetype ersteabweichung(const QByteArray &a, const QByteArray &b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i)
        if (a[i] != b[i])
            return i;
    return a.size() == b.size() ? -1 : n;
}

// The bytes around a position, for the failure message.
std::string umgebung(const QByteArray &a, qsizetype stelle)
{
    return a.mid(std::max<qsizetype>(0, stelle - 24), 48).toHex(' ').toStdString();
}

} // namespace

class Planrundlauf : public Planzeichnung
{
};

TEST_F(Planrundlauf, GanzeZeichnungGibtNachLadenDieselbenBytes)
{
    planzeichnung::allesanlegen();
    const QStringList vorher = planzeichnung::lebendebeschreibung();
    ASSERT_GT(vorher.size(), 50);
    const QByteArray erste = speichernnach(QStringLiteral("ganz.zez"));
    ASSERT_GT(erste.size(), 1000);

    neuladen(pfad(QStringLiteral("ganz.zez")));
    EXPECT_EQ(plandatei.ladenverworfen, 0);
    EXPECT_EQ(plaladen.fehlerpositionen.size(), 0);
    const QByteArray zweite = pladateierzeugen();
    const qsizetype stelle = ersteabweichung(erste, zweite);
    EXPECT_EQ(stelle, -1) << "Größen " << erste.size() << " / " << zweite.size() << "\n"
                          << umgebung(erste, stelle) << "\n" << umgebung(zweite, stelle);

    // The store holds the same entries, field by field.
    const QStringList nachher = planzeichnung::lebendebeschreibung();
    EXPECT_EQ(nachher.size(), vorher.size());
    for (int i = 0; i < std::min(vorher.size(), nachher.size()); ++i)
        EXPECT_EQ(nachher[i].toStdString(), vorher[i].toStdString()) << "Eintrag " << i + 1;

    // Drawing-wide state.
    EXPECT_EQ(global.planteilnamen[2], QStringLiteral("Wände"));
    EXPECT_EQ(global.planteilnamen[250], QStringLiteral("Ebene 250"));
    EXPECT_EQ(global.folienamen[folienindex(2, 70)], QStringLiteral("Unterebene über 64"));
    EXPECT_EQ(global.blattanzahl, 3);
    EXPECT_EQ(global.blattnamen[3], QStringLiteral("Detail"));
    EXPECT_TRUE(global.blatttabelle[2] == (tblattdaten{100, 200, 420, 297}));
    // Stored views fill the slots from 1 on, in order.
    EXPECT_EQ(ansichtstabelle.ansichtsnamen[3], QStringLiteral("Ansicht 7"));
    EXPECT_DOUBLE_EQ(ansichtstabelle.ansichten[3].zoomfaktor, 3.5);
    EXPECT_EQ(global.planteilgeschuetzt[4], 1);
    EXPECT_EQ(global.foliegeschuetzt[folienindex(2, 2)], 1);
    EXPECT_EQ(global.planteileinheit[5], 3);
    EXPECT_EQ(global.farbpalette[45], uint32_t(45 * 0x050301));
    EXPECT_EQ(global.linienmusternamen[21], QStringLiteral("Gestrichelt fein"));
    EXPECT_DOUBLE_EQ(global.stiftbreiten[7], 1.0);
    EXPECT_DOUBLE_EQ(global.stiftbreiten[105], 1.05);
    EXPECT_DOUBLE_EQ(global.nullpunktx, 123.25);
    EXPECT_DOUBLE_EQ(global.rasterursprungy, -3.0);
    EXPECT_DOUBLE_EQ(global.zusatzwerte2[4], -1.25);
    EXPECT_EQ(projektdatentabelle.zelle(0, 1), QStringLiteral("Bauherr Müller"));
    EXPECT_EQ(projektdatentabelle.zelle(46, 1), QStringLiteral("letzte Zeile"));
    EXPECT_EQ(kommentarautoren.zellen[20][1], QStringLiteral("ZZ"));
    EXPECT_EQ(global.texturanzahl, 2);
    EXPECT_EQ(global.bildtexturnamen.size(), 2);
    EXPECT_TRUE(global.bildschraffurnamen.contains(QString::fromLatin1(planzeichnung::schraffureigen)));
    EXPECT_EQ(speicher.undoschritt, 1);
}

// A plan larger than the writer's chunk (1 MB) and the reader's window
// (256 KB): written to disk chunk by chunk it holds the bytes assembled in
// memory; read back whole; and with the end mark of the record that
// straddles the second window boundary broken, the loader loses that record
// and the one whose end mark it resynchronises on, and reads everything
// after it.
TEST_F(Planrundlauf, GrosserPlanUeberMehrereLesefenster)
{
    constexpr int anzahl = 40000;
    for (int i = 0; i < anzahl; ++i)
        plastempeln(linieerzeugen(0x123456, 0, i, 1.5, i + 0.5, 2.5, 0));
    const QByteArray erste = speichernnach(QStringLiteral("gross.zez"));
    ASSERT_GT(erste.size(), 1024 * 1024 + 256 * 1024);

    plandatei.speicherdateiname = pfad(QStringLiteral("direkt.zez"));
    ASSERT_TRUE(pladateischreiben());
    QFile direkt(plandatei.speicherdateiname);
    ASSERT_TRUE(direkt.open(QIODevice::ReadOnly));
    EXPECT_EQ(ersteabweichung(direkt.readAll(), erste), -1);
    // The writer keeps no device after the save.
    plaspeichern.strom.u8('x');
    EXPECT_EQ(plaspeichern.strom.daten(), QByteArray("x"));

    neuladen(pfad(QStringLiteral("gross.zez")));
    EXPECT_TRUE(plaladen.fehlerpositionen.isEmpty());
    EXPECT_EQ(planzeichnung::lebendeanzahl(), anzahl);
    EXPECT_EQ(ersteabweichung(erste, pladateierzeugen()), -1);

    // The line record ("L", four numbers, end mark) across 512 KB.
    QByteArray kaputt = erste;
    qsizetype tag = 2 * 256 * 1024;
    while (tag > 0 && !(kaputt[tag] == 'L' && kaputt.mid(tag + 33, 3) == "{|}"))
        --tag;
    ASSERT_GT(tag + 36, 2 * 256 * 1024);
    kaputt[tag + 33] = 'x';
    ASSERT_TRUE(planzeichnung::dateischreiben(pfad(QStringLiteral("kaputt.zez")), kaputt));
    neuladen(pfad(QStringLiteral("kaputt.zez")));
    ASSERT_EQ(plaladen.fehlerpositionen.size(), 1);
    EXPECT_EQ(plaladen.fehlerpositionen[0], tag + 1);
    ASSERT_EQ(planzeichnung::lebendeanzahl(), anzahl - 2);
    int luecken = 0;
    double vorher = -1, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    for (int32_t p = 1; p <= speicher.objektanzahl; ++p) {
        linienpunktelesen(p, x1, y1, x2, y2);
        if (x1 != vorher + 1) {
            EXPECT_EQ(x1, vorher + 3) << "Eintrag " << p;
            ++luecken;
        }
        vorher = x1;
    }
    EXPECT_EQ(luecken, 1);
    EXPECT_EQ(vorher, anzahl - 1);
}

// Per-kind round trips: each builder alone, saved, loaded into a fresh state,
// compared field by field (kinds, stamps, lock, layers, attributes).
struct Artfall
{
    const char *name;
    std::function<void()> anlegen;
};

class Planrundlaufart : public Planzeichnung, public ::testing::WithParamInterface<Artfall>
{
};

TEST_P(Planrundlaufart, SpeicherGleichNachLaden)
{
    planzeichnung::planteileanlegen(8);
    planzeichnung::texturenundschraffurenanlegen();
    GetParam().anlegen();
    planzeichnung::schraffurnamenbereinigen();
    const QStringList vorher = planzeichnung::lebendebeschreibung();
    ASSERT_FALSE(vorher.isEmpty());
    const QByteArray erste = speichernnach(QStringLiteral("art.zez"));

    neuladen(pfad(QStringLiteral("art.zez")));
    EXPECT_EQ(plandatei.ladenverworfen, 0);
    EXPECT_TRUE(plaladen.fehlerpositionen.isEmpty());
    const QStringList nachher = planzeichnung::lebendebeschreibung();
    ASSERT_EQ(nachher.size(), vorher.size());
    for (int i = 0; i < vorher.size(); ++i)
        EXPECT_EQ(nachher[i].toStdString(), vorher[i].toStdString()) << "Eintrag " << i + 1;
    const QByteArray zweite = pladateierzeugen();
    const qsizetype stelle = ersteabweichung(erste, zweite);
    EXPECT_EQ(stelle, -1) << umgebung(erste, stelle) << "\n" << umgebung(zweite, stelle);
}

INSTANTIATE_TEST_SUITE_P(
    Arten, Planrundlaufart,
    ::testing::Values(Artfall{"Linien", planzeichnung::linienanlegen},
                      Artfall{"Wandlinien", planzeichnung::wandlinienanlegen},
                      Artfall{"Boegen", planzeichnung::boegenanlegen},
                      Artfall{"Polygone", planzeichnung::polygoneanlegen},
                      Artfall{"Splines", planzeichnung::splinesanlegen},
                      Artfall{"Bezier", planzeichnung::bezieranlegen},
                      Artfall{"Verlaeufe", planzeichnung::verlaeufeanlegen},
                      Artfall{"Masse", planzeichnung::masseanlegen},
                      Artfall{"Texte", planzeichnung::texteanlegen},
                      Artfall{"Kommentare", planzeichnung::kommentareanlegen},
                      Artfall{"Bilder", planzeichnung::bilderanlegen},
                      Artfall{"Metafile", planzeichnung::metafileanlegen},
                      Artfall{"Gruppen", planzeichnung::gruppenanlegen}),
    [](const ::testing::TestParamInfo<Artfall> &info) { return std::string(info.param.name); });

// Inserting the fixture into a drawing with three layers: the file's layers
// follow after them, views, sheets and drawing information stay, one undo
// removes exactly the inserted objects.
TEST_F(Planrundlauf, EinfuegenVerschiebtEbenenUndIstEinUndoschritt)
{
    planzeichnung::allesanlegen();
    speichernnach(QStringLiteral("einfuegen.zez"));
    std::vector<int> dateiplanteile = planzeichnung::planteilevonlebenden();
    const int eingefuegt = planzeichnung::lebendeanzahl();

    // The target drawing: three layers, two lines, its own views, sheets and info.
    planzeichnung::zuruecksetzen(ordner->path());
    planzeichnung::planteileanlegen(3);
    global.planteilnamen[2] = QStringLiteral("Ziel 2");
    global.aktiverplanteil = 2;
    planzeichnung::linienanlegen();
    global.aktiverplanteil = 1;
    ansichtstabelle.ansichtsnamen[3] = QStringLiteral("Eigene Ansicht");
    ansichtstabelle.ansichten[3].zoomfaktor = 2.0;
    global.blattanzahl = 2;
    global.blattnamen[2] = QStringLiteral("Eigenes Blatt");
    global.blatttabelle[2] = tblattdaten{1, 2, 3, 4};
    projektdatentabelle.wertsetzen(0, QStringLiteral("Eigener Bauherr"));
    const QStringList zielvorher = planzeichnung::lebendebeschreibung();
    const int zielanzahl = planzeichnung::lebendeanzahl();

    plandatei.einfuegemodus = 1;
    pladateilesen(pfad(QStringLiteral("einfuegen.zez")));
    plandatei.einfuegemodus = 0;
    EXPECT_EQ(plandatei.ladenverworfen, 0);

    EXPECT_EQ(planzeichnung::lebendeanzahl(), zielanzahl + eingefuegt);
    std::vector<int> alle = planzeichnung::planteilevonlebenden();
    std::vector<int> neue(alle.end() - std::min<std::ptrdiff_t>(alle.size(), dateiplanteile.size()), alle.end());
    ASSERT_EQ(neue.size(), dateiplanteile.size());
    for (size_t i = 0; i < neue.size(); ++i)
        EXPECT_EQ(neue[i], std::min(dateiplanteile[i] + 3, 250)) << "Objekt " << i;
    EXPECT_EQ(global.planteilnamen[2], QStringLiteral("Ziel 2"));
    EXPECT_EQ(global.planteilnamen[4], QStringLiteral("Ebene 1"));
    EXPECT_EQ(global.planteilnamen[5], QStringLiteral("Wände"));
    EXPECT_EQ(ansichtstabelle.ansichtsnamen[3], QStringLiteral("Eigene Ansicht"));
    EXPECT_TRUE(ansichtstabelle.ansichtsnamen[7].isEmpty());
    EXPECT_EQ(global.blattanzahl, 2);
    EXPECT_EQ(global.blattnamen[2], QStringLiteral("Eigenes Blatt"));
    EXPECT_EQ(projektdatentabelle.zelle(0, 1), QStringLiteral("Eigener Bauherr"));

    undoausfuehren();
    EXPECT_EQ(planzeichnung::lebendebeschreibung(), zielvorher);
}

// Layer export: no view, sheet, palette or protection record; loading puts
// the objects on the layer active at that moment.
TEST_F(Planrundlauf, EbenenexportOhneZustandUndAufAktiveEbene)
{
    planzeichnung::allesanlegen();
    global.aktiverplanteil = 4; // the dimensions
    global.aktivefolie = 1;
    darstellbarkeit.exportnurebene = 1;
    const QByteArray export_ = speichernnach(QStringLiteral("ebene.zez"));
    darstellbarkeit.exportnurebene = 0;
    darstellbarkeit.exportnurfolie = 1;
    const QByteArray unterebene = speichernnach(QStringLiteral("unterebene.zez"));
    darstellbarkeit.exportnurfolie = 0;
    const QByteArray voll = speichernnach(QStringLiteral("voll.zez"));
    EXPECT_LT(export_.size(), voll.size());
    EXPECT_LE(unterebene.size(), export_.size());
    // View and sheet names of the full save are absent from the export.
    for (const QByteArray &daten : {export_, unterebene}) {
        EXPECT_FALSE(daten.contains("Ansicht 7"));
        EXPECT_FALSE(daten.contains("Grundriss A3"));
        EXPECT_FALSE(daten.contains("Einfamilienhaus"));
    }
    EXPECT_TRUE(voll.contains("Ansicht 7"));
    EXPECT_TRUE(voll.contains("Grundriss A3"));

    planzeichnung::zuruecksetzen(ordner->path());
    planzeichnung::planteileanlegen(9);
    global.aktiverplanteil = 9;
    global.planteilfolie[9] = 1;
    pladateilesen(pfad(QStringLiteral("ebene.zez")));
    EXPECT_EQ(plandatei.ladenverworfen, 0);
    const std::vector<int> planteile = planzeichnung::planteilevonlebenden();
    EXPECT_EQ(planteile.size(), 14u); // the fourteen dimensions of layer 4
    for (int p : planteile)
        EXPECT_EQ(p, global.aktiverplanteil);
    EXPECT_EQ(global.blattanzahl, 1);
    EXPECT_TRUE(ansichtstabelle.ansichtsnamen[7].isEmpty());
    EXPECT_EQ(global.planteilgeschuetzt[4], 0);
}

TEST_F(Planrundlauf, MassrecordsLassenDieVorgabenDesKopfsNachDemLaden)
{
    // The dimensions carry other style values than the defaults after the
    // file's head (those it holds, the reset values of the others); each
    // record sets them while it is read, and the load puts every one of them
    // back at its end.
    TMassvorgaben &m = massvorgaben;
    const auto stilsetzen = [&m](int grund, const QString &schrift) {
        m.masslinienende = uint8_t(grund % 4);
        m.masstextlage = uint8_t(grund % 3);
        m.massnachkommastellen = uint8_t(grund % 5);
        m.begrenzungsstift = int8_t(grund);
        m.masslinienueberstand = float(grund + 1);
        m.hilfslinienlaenge = float(grund + 2);
        m.hilfslinienueberstand = float(grund + 3);
        m.begrenzungsgroesse = float(grund + 4);
        m.bemassungtexthoehe = float(grund + 5);
        m.massschriftart = schrift;
    };
    stilsetzen(7, QStringLiteral("Courier"));
    planzeichnung::masseanlegen();
    stilsetzen(2, QStringLiteral("Arial"));
    speichernnach(QStringLiteral("masse.zez"));
    neuladen(pfad(QStringLiteral("masse.zez")));
    ASSERT_EQ(plandatei.ladenverworfen, 0);
    ASSERT_EQ(plaladen.fehlerpositionen.size(), 0);

    const struct
    {
        const char *name;
        double ist;
        double soll;
    } faelle[] = {
        {"masslinienende", double(m.masslinienende), double(TMassvorgaben{}.masslinienende)},
        {"masstextlage", double(m.masstextlage), double(TMassvorgaben{}.masstextlage)},
        {"massnachkommastellen", double(m.massnachkommastellen), double(TMassvorgaben{}.massnachkommastellen)},
        {"begrenzungsstift", double(m.begrenzungsstift), 2},
        {"masslinienueberstand", m.masslinienueberstand, 3},
        {"hilfslinienlaenge", m.hilfslinienlaenge, 4},
        {"hilfslinienueberstand", m.hilfslinienueberstand, 5},
        {"begrenzungsgroesse", m.begrenzungsgroesse, 6},
        {"bemassungtexthoehe", m.bemassungtexthoehe, 7},
    };
    for (const auto &f : faelle)
        EXPECT_DOUBLE_EQ(f.ist, f.soll) << f.name;
    EXPECT_EQ(m.massschriftart, QStringLiteral("Arial"));
}
