// The MBA reader: a file read into an empty drawing (the header's sheet,
// layers, unit and scale; each record an object of the kind it names, on
// the sheet the file's origin lies on), the plan with every kind written and
// read back, the inserting mode, and the damaged files: every one refused
// with the message and its code field, the user's drawing, layers and
// modified state kept, nothing ever read past the file's end.
#include "mbatest.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "exchange/mbalesen.h"
#include "exchange/mbaschreiben.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/entfernen.h"
#include "kernel/speicher/exportschalter.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/projektdatentabelle.h"
#include "platform/codepage.h"
#include "platform/meldung.h"

namespace mbalesen_test {

using namespace mbatest;

// A file: the header with the layers given (each with one sub-layer
// "Teil"), the records, "Z".
QByteArray mbadatei(const QStringList &records, const QStringList &ebenen = {QStringLiteral("Grundriss")},
                    const QStringList &bemassung = {"1", "1", "0", "0", "0", "100", "0", "0", "0", "0", "0", "0"},
                    bool mitende = true)
{
    QStringList z = {"MB", "V 2.00", "Blattformat", "420", "297", "Stifte", "2", "0.25", "0.5", "Planteile", "1"};
    for (const QString &e : ebenen)
        z << e << "-1" << "100" << "1" << "1" << "Teil" << "-1" << "";
    z << "" << "1" << "1" << "Bemassung" << bemassung << "***Daten***" << records;
    if (mitende)
        z << "Z";
    return textzucp1252(z.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

class Mbalesen : public Mbatest
{
protected:
    Meldungsskript meldungen;
    Mbabericht lesen(const QByteArray &daten, const QString &ordner = {})
    {
        return mbazeichnunglesen(daten, QStringLiteral("Import"), ordner);
    }
    // Sheet corner after a normal read: centred in the 10 m working area.
    static Punkt blatt() { return {double(global.blattx), double(global.blatty)}; }
};

TEST_F(Mbalesen, KopfUndLinieAufDemBlatt)
{
    const Mbabericht b = lesen(mbadatei({"C", "255", "H", "1", "E", "1", "P", "3", "S", "1", "L", "10", "20", "30", "40"}));
    EXPECT_EQ(b.ergebnis, Mbaergebnis::gelesen);
    EXPECT_TRUE(meldungen.texte().isEmpty());
    EXPECT_EQ(global.blattbreite, 420);
    EXPECT_EQ(global.blatthoehe, 297);
    EXPECT_EQ(global.blattx, 5000 - 210);
    EXPECT_EQ(global.blatty, int32_t(5000 - 148.5 + 0.5) - 0); // Round(4851.5) = 4852 (halves to even)
    EXPECT_EQ(global.nullpunktx, global.blattx + 20);
    EXPECT_EQ(global.nullpunkty, global.blatty + 297 - 20);
    EXPECT_EQ(global.planteilnamen[1], QStringLiteral("Grundriss"));
    EXPECT_EQ(global.folienamen[folienindex(1, 1)], QStringLiteral("Teil"));
    EXPECT_TRUE(global.planteilnamen[2].isEmpty());
    // A layer scale equal to the drawing's reads as 0.
    EXPECT_EQ(global.planteilmassstab[1], 0);
    EXPECT_EQ(global.aktiverplanteil, 1);
    EXPECT_EQ(global.aktivefolie, 1);
    ASSERT_EQ(speicher.objektanzahl, 1);
    EXPECT_EQ(Zeichnungsbau::strecke(1), (Strecke{blatt() + Punkt{10, 20}, blatt() + Punkt{30, 40}}));
    EXPECT_EQ(planteillesen(1), 1);
    EXPECT_EQ(stiftlesen(1), 3);
    EXPECT_TRUE(eintraglebt(1));
}

TEST_F(Mbalesen, KopfwerteMitIhrenErsetzungen)
{
    lesen(mbadatei({}, {QStringLiteral("A")}, {"3", "0.0001", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(global.einheit, 3);
    EXPECT_EQ(global.einheitenfaktor, 0.001);
    EXPECT_EQ(global.einheitenname, QStringLiteral("m"));
    EXPECT_EQ(global.massstab, 100);
}

TEST_F(Mbalesen, RecordsUndIhreAttribute)
{
    const QByteArray datei = mbadatei({
        "S", "1",
        "T", "10", "10", "3.5", "44", "0", "0", "0", "0", "0", "0", "0", "Hallo", "Arial", // one-line text
        "C", "-45", "C", "0",                                                           // hatch 45, black
        "S", "2",
        "f", "3", "0", "0", "10", "0", "10", "10", "Alpha50", "-1", "255",               // filled polygon
        "f", "3", "0", "0", "10", "0", "10", "10", "ANSI31", "0", "0",                   // a second one
        "C", "-360",
        "B", "50", "50", "5", "5", "0", "360", "0",
        "D", "0", "0", "2", "60", "0", "Arial", "0", "2", "a", "0", "b", "0",             // alignment 0 -> 4
        "Q", "unbekannt", "K", "0", "0", "30", "0", "10", "10", "20", "10",               // an unknown line is skipped
    });
    global.farbe = 0x123456;
    global.stift = 4;
    global.linienstil = 7;
    ASSERT_EQ(lesen(datei).ergebnis, Mbaergebnis::gelesen);
    ASSERT_EQ(speicher.objektanzahl, 6);
    // The records' colour, pen and style were the file's only.
    EXPECT_EQ(global.farbe, 0x123456u);
    EXPECT_EQ(global.stift, 4);
    EXPECT_EQ(global.linienstil, 7);
    // The text's fourth line is its width; a one-line text has alignment 4.
    QString schrift;
    float hoehe = 0, breite = 0, winkel = 0;
    uint8_t ausrichtung = 0, a = 0, b = 0, c = 0, d = 0;
    textattributelesen(1, schrift, hoehe, breite, winkel, ausrichtung, a, b, c, d);
    EXPECT_EQ(breite, 44);
    EXPECT_EQ(hoehe, 3.5f);
    EXPECT_EQ(ausrichtung, 4);
    // Alpha50: a plain fill of transparency 50, no hatch; the rotation 45.
    QString name;
    schraffurnamelesen(2, name);
    EXPECT_TRUE(name.isEmpty());
    EXPECT_EQ(transparenzlesen(2), 50);
    EXPECT_EQ(randlesen(2), 1);
    EXPECT_EQ(zweitfarbelesen(2), 255u);
    float drehung = 0;
    schraffurwinkellesen(2, drehung);
    EXPECT_EQ(drehung, 45);
    EXPECT_LT(linienstillesen(2), 0);
    schraffurnamelesen(3, name);
    EXPECT_EQ(name, QStringLiteral("ANSI31"));
    // -360 sets the rotation to 0 and leaves the colour black.
    schraffurwinkellesen(4, drehung);
    EXPECT_EQ(drehung, 0);
    uint32_t farbe = 1;
    objektfarbelesen(4, farbe);
    EXPECT_EQ(farbe, 0u);
    // A filled record leaves the style of the last "S" record current.
    EXPECT_EQ(linienstillesen(4), 2);
    textattributelesen(5, schrift, hoehe, breite, winkel, ausrichtung, a, b, c, d);
    EXPECT_EQ(ausrichtung, 4);
    EXPECT_EQ(speicher.objekttyp[6], 4);
}

TEST_F(Mbalesen, UnterebeneOhneSichtbarkeitszeile)
{
    QByteArray datei = mbadatei({});
    // "Teil", "-1" becomes "Teil", "Zweiter": the visibility line is missing.
    datei.replace("Teil\r\n-1\r\n\r\n", "Teil\r\nZweiter\r\n0\r\n\r\n");
    lesen(datei);
    EXPECT_EQ(global.folienamen[folienindex(1, 1)], QStringLiteral("Teil"));
    EXPECT_EQ(global.foliesichtbar[folienindex(1, 1)], 1);
    EXPECT_EQ(global.folienamen[folienindex(1, 2)], QStringLiteral("Zweiter"));
    EXPECT_EQ(global.foliesichtbar[folienindex(1, 2)], 0);
}

TEST_F(Mbalesen, VolleEbenenlisteMitSchlusszeile)
{
    QStringList ebenen;
    for (int n = 1; n <= 250; ++n)
        ebenen << QStringLiteral("E%1").arg(n);
    QByteArray datei = mbadatei({"H", "250", "L", "0", "0", "1", "1"}, ebenen);
    ASSERT_EQ(lesen(datei).ergebnis, Mbaergebnis::gelesen);
    EXPECT_EQ(global.planteilnamen[250], QStringLiteral("E250"));
    EXPECT_EQ(planteillesen(1), 250);
}

TEST_F(Mbalesen, ObjekteVorDemErstenHAufEbeneEins)
{
    lesen(mbadatei({"L", "0", "0", "1", "1"}));
    ASSERT_EQ(speicher.objektanzahl, 1);
    EXPECT_EQ(recordansehen<tliniendaten>(1)->planteil, 1);
}

TEST_F(Mbalesen, OffeneGruppenWerdenGeschlossenUndGemeldet)
{
    Meldeprotokoll protokoll;
    protokoll.anmelden({Meldeweg::fortschritt});
    const Mbabericht b = lesen(mbadatei({"G", "0", "0", "10", "10", "Tisch", "L", "0", "0", "10", "10", "Y", "Y",
                                         "G", "0", "0", "10", "10", "Stuhl", "L", "0", "0", "5", "5"}));
    EXPECT_EQ(b.ergebnis, Mbaergebnis::gelesen);
    EXPECT_EQ(b.offenegruppen, 1);
    EXPECT_TRUE(protokoll.texte("objektzaehlersetzen").contains(QStringLiteral("Datei defekt!!!  1")));
    // The extra "Y" made nothing; the open group got its end.
    ASSERT_EQ(speicher.objektanzahl, 6);
    EXPECT_EQ(speicher.objekttyp[3], 9);
    EXPECT_EQ(speicher.objekttyp[6], 9);
    // The next file starts with no group open.
    zeichnungleeren();
    EXPECT_EQ(lesen(mbadatei({"L", "0", "0", "1", "1"})).offenegruppen, 0);
}

TEST_F(Mbalesen, BildAusDemOrdnerDerDatei)
{
    QTemporaryDir ordner;
    QImage bild(8, 8, QImage::Format_RGB32);
    bild.fill(Qt::blue);
    ASSERT_TRUE(bild.save(ordner.filePath(QStringLiteral("foto.png")), "PNG"));
    // The record names another folder: the picture beside the file is taken.
    lesen(mbadatei({"I", "0", "0", "20", "10", "C:\\Bilder\\foto.png", "I", "0", "0", "20", "10", "/etc/passwd"}),
          ordner.path());
    ASSERT_EQ(speicher.objektanzahl, 1);
    EXPECT_EQ(speicher.objekttyp[1], 16);
}

TEST_F(Mbalesen, ProjektdatenHinterDemEnde)
{
    projektdatentabelle.init();
    QStringList block = {"Familie Muster", "Herr", "Weg 1", "", "", "", "", "", "2", "Zeile 1", "Zeile 2",
                         "Neubau"};
    for (int k = 0; k < 8; ++k)
        block << QString();
    block << "0";
    for (int k = 0; k < 8; ++k)
        block << QString();
    block << "1" << "Notiz";
    QByteArray datei = mbadatei({}) + textzucp1252(block.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    ASSERT_EQ(lesen(datei).ergebnis, Mbaergebnis::gelesen);
    EXPECT_EQ(projektdatentabelle.zelle(0, 1), QStringLiteral("Familie Muster"));
    EXPECT_EQ(projektdatentabelle.zelle(8, 1), QStringLiteral("Zeile 1\r\nZeile 2"));
    EXPECT_EQ(projektdatentabelle.zelle(9, 1), QStringLiteral("Neubau"));
    EXPECT_EQ(projektdatentabelle.zelle(27, 1), QStringLiteral("Notiz"));
}

TEST_F(Mbalesen, DefekteDateienAendernNichts)
{
    struct Fall
    {
        const char *name;
        QByteArray datei;
        const char *codefeld;
    };
    QByteArray abgeschnitten = mbadatei({"L", "0", "0", "1", "1", "L", "0", "0"}, {QStringLiteral("A")}, {"1", "1", "0", "0", "0", "100", "0", "0", "0", "0", "0", "0"}, false);
    const Fall faelle[] = {
        {"abgeschnitten im Record", abgeschnitten, "L"},
        {"Ende vor Z", mbadatei({"L", "0", "0", "1", "1"}, {"A"}, {"1", "1", "0", "0", "0", "100", "0", "0", "0", "0", "0", "0"}, false), "L"},
        {"riesige Punktzahl", mbadatei({"F", "99999", "0", "0"}), "F"},
        {"negative Punktzahl", mbadatei({"F", "-1"}), "F"},
        {"Ebene 0", mbadatei({"H", "0", "L", "0", "0", "1", "1"}), "H"},
        {"Ebene 251", mbadatei({"H", "251", "L", "0", "0", "1", "1"}), "H"},
        {"Unterebene 256 = 0", mbadatei({"E", "256"}), "E"},
        {"keine Zahl", mbadatei({"L", "0", "x", "1", "1"}), "L"},
        {"leere Zahlzeile", mbadatei({"B", "0", "0", "", "1", "0", "360", "0"}), "B"},
        {"Kopf kaputt", mbadatei({}, {"A"}, {"eins"}), ""},
        {"nur die Kennung", QByteArray("MB\r\n"), ""},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        // The user's drawing: a line on a layer of their own, modified.
        Zustandstest::zuruecksetzen();
        Mbatest::SetUp();
        global.planteilnamen[1] = QStringLiteral("Meine Ebene");
        global.blattbreite = 210;
        Zeichnungsbau::linie({1, 2}, {3, 4});
        speicher.geaendert = 1;
        const std::vector<std::string> vorher = Zeichnungsbau::zeichnung();
        Meldungsskript skript;
        const Mbabericht b = lesen(f.datei);
        EXPECT_EQ(b.ergebnis, Mbaergebnis::fehlerhaft);
        EXPECT_EQ(b.codefeld, QString::fromLatin1(f.codefeld));
        ASSERT_EQ(skript.texte().size(), 1);
        EXPECT_EQ(skript.texte()[0],
                  QStringLiteral("Die gewählte Austauschdatei ist fehlerhaft und kann nicht verwendet werden. CodeFeld: ") +
                      QString::fromLatin1(f.codefeld));
        EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);
        EXPECT_EQ(speicher.geaendert, 1);
        EXPECT_EQ(global.planteilnamen[1], QStringLiteral("Meine Ebene"));
        EXPECT_EQ(global.blattbreite, 210);
    }
    // A first line other than "MB": nothing read, nothing said.
    Meldungsskript skript;
    EXPECT_EQ(lesen(QByteArray("DXF\r\n")).ergebnis, Mbaergebnis::keinmba);
    EXPECT_TRUE(skript.texte().isEmpty());
}

TEST_F(Mbalesen, EinfuegemodusInEineNeueEbene)
{
    global.planteilnamen[1] = QStringLiteral("Bestand");
    global.planteilnamen[2] = QStringLiteral("Entwurf");
    Zeichnungsbau::linie({0, 0}, {1, 1});
    global.importaktiv = 1;
    const QByteArray datei = mbadatei({"L", "0", "0", "1", "1", "H", "2", "L", "0", "0", "2", "2"},
                                      {QStringLiteral("Wand"), QStringLiteral("Decke")});
    ASSERT_EQ(mbazeichnunglesen(datei, QStringLiteral("Nachbar"), {}).ergebnis, Mbaergebnis::gelesen);
    EXPECT_EQ(global.planteilnamen[1], QStringLiteral("Bestand"));
    EXPECT_EQ(global.planteilnamen[3], QStringLiteral("Nachbar"));
    EXPECT_EQ(global.folienamen[folienindex(3, 1)], QStringLiteral("Wand"));
    EXPECT_EQ(global.folienamen[folienindex(3, 2)], QStringLiteral("Decke"));
    ASSERT_EQ(speicher.objektanzahl, 3);
    EXPECT_EQ(planteillesen(2), 3);
    EXPECT_EQ(folielesen(2), 1);
    EXPECT_EQ(planteillesen(3), 3);
    EXPECT_EQ(folielesen(3), 2);
    EXPECT_EQ(global.aktiverplanteil, 3);
}

TEST_F(Mbalesen, AllesFolgendeVerwerfenErstNachDerGruppe)
{
    // Escape is down once the group is open.
    struct Escape : Fortschrittsanzeige, Rueckfragen
    {
        int antwort = 1;
        bool escgedrueckt() override { return speicher.objektanzahl >= 5; }
        int ladenabbruchfragen() override { return antwort; }
    } escape;
    QStringList records = {"G", "0", "0", "1", "1", "g"};
    for (int k = 0; k < 40; ++k)
        records << "L" << "0" << "0" << "1" << QString::number(k);
    records << "Y";
    for (int k = 0; k < 40; ++k)
        records << "L" << "0" << "0" << "2" << QString::number(k);
    meldewege().fortschritt = &escape;
    meldewege().fragen = &escape;
    Mbabericht b = lesen(mbadatei(records));
    EXPECT_EQ(b.ergebnis, Mbaergebnis::gelesen);
    // The group and its 40 lines are whole; nothing after it.
    EXPECT_EQ(speicher.objektanzahl, 42);
    EXPECT_EQ(speicher.objekttyp[42], 9);
    // "Alles verwerfen" keeps what was read and says so.
    zeichnungleeren();
    escape.antwort = 3;
    b = lesen(mbadatei(records));
    EXPECT_EQ(b.ergebnis, Mbaergebnis::verworfen);
    meldewegezuruecksetzen();
}

TEST_F(Mbalesen, AlleArtenHinUndZurueck)
{
    alleartenbauen();
    exportschalter.kurvenexportmodus = 0;
    projektdatentabelle.wertsetzen(27, QStringLiteral("Architekt"));
    // The plan as it was: the geometry of its lines, arcs, curves and texts
    // relative to its sheet.
    const Punkt alt{double(global.blattx), double(global.blatty)};
    struct Objekt
    {
        uint8_t typ;
        std::vector<double> werte;
    };
    const auto sammeln = [](Punkt ecke) {
        std::vector<Objekt> objekte;
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
            const uint8_t typ = speicher.objekttyp[i];
            if (!eintraglebt(i) || (typ != 2 && typ != 4 && typ != 5 && typ != 17))
                continue;
            std::vector<double> w = Zeichnungsbau::koordinaten(i);
            // An ellipse goes into the file as a polygon of chords.
            if (typ == 2 && w[2] != w[3])
                continue;
            if (typ == 17) {
                w.resize(2);
            } else if (typ == 2) {
                w.resize(4); // centre and radii; the angles are normalised on the way
            }
            for (size_t k = 0; k + 1 < w.size(); k += 2) {
                w[k] -= ecke.x;
                w[k + 1] -= ecke.y;
            }
            if (typ == 2) {
                w[2] += ecke.x;
                w[3] += ecke.y;
            }
            objekte.push_back({typ, w});
        }
        return objekte;
    };
    const std::vector<Objekt> vorher = sammeln(alt);
    const QByteArray datei = mbazeichnungerzeugen(Mbaumfang::zeichnung, false);

    Zustandstest::zuruecksetzen();
    Mbatest::SetUp();
    projektdatentabelle.init();
    ASSERT_EQ(lesen(datei).ergebnis, Mbaergebnis::gelesen);
    EXPECT_TRUE(meldungen.texte().isEmpty());
    EXPECT_EQ(global.planteilnamen[1], QStringLiteral("Grundriss"));
    EXPECT_EQ(global.planteilnamen[2], QStringLiteral("Vermassung"));
    EXPECT_EQ(global.planteilnamen[3], QStringLiteral("Schraffuren"));
    EXPECT_EQ(global.folienamen[folienindex(1, 2)], QStringLiteral("Beschriftung"));
    EXPECT_EQ(global.planteilmassstab[2], 50);
    EXPECT_EQ(global.massstab, 100);
    EXPECT_EQ(projektdatentabelle.zelle(0, 1), QStringLiteral("Familie Muster"));
    EXPECT_EQ(projektdatentabelle.zelle(8, 1), QStringLiteral("Erste Zeile\r\nZweite Zeile"));
    EXPECT_EQ(projektdatentabelle.zelle(27, 1), QStringLiteral("Architekt"));

    const std::vector<Objekt> nachher = sammeln({double(global.blattx), double(global.blatty)});
    for (const Objekt &o : vorher) {
        bool gefunden = false;
        for (const Objekt &n : nachher) {
            if (n.typ != o.typ || n.werte.size() != o.werte.size())
                continue;
            bool gleich = true;
            for (size_t k = 0; k < o.werte.size(); ++k)
                gleich &= std::fabs(n.werte[k] - o.werte[k]) <= 1e-6;
            gefunden |= gleich;
        }
        EXPECT_TRUE(gefunden) << "Art " << int(o.typ) << " bei " << o.werte[0] << ", " << o.werte[1];
    }
}

} // namespace mbalesen_test
