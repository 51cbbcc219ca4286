/*
 * Proves that the global systemtexte is empty until LoadSystemTexts fills it, and that each field
 * then holds the exact German wording stored under its string table id. One table of id, field and
 * wording drives both checks: it is walked once before loading and once after. The remaining tests
 * compare the window titles and the sentences that loeschfrage and druckfrage put together. All
 * tests share the one global, so the fixture clears it around each of them, and a test that needs
 * texts must load them itself.
 */
#include <gtest/gtest.h>

#include "kernel/speicher/systemtexte.h"
#include "platform/stringtabelle.h"

namespace systemtexte_test {
namespace {

class SystemtexteTest : public ::testing::Test
{
protected:
    // Without this reset, texts loaded by an earlier test would still be there, and
    // LeerBisZumLaden would depend on the test order.
    void SetUp() override { systemtexte = TSystemtexte{}; }
    void TearDown() override { systemtexte = TSystemtexte{}; }
};

struct Textfall
{
    // Key for stringtabelletext, and the label that names the row when a check fails.
    int id;
    // Pointer to member, so one loop can reach a different field per row through
    // systemtexte.*fall.text.
    QString TSystemtexte::*text;
    const char *erwartet; // UTF-8, blanks included
};

// Blanks at either end are part of the expected value, because the pieces are joined without a
// separator. Rows are looked up one by one, so their order and the gaps between ids do not matter.
// A text without a row here is not covered by the two loops.
const Textfall textfaelle[] = {
    {60000, &TSystemtexte::speichernfrage, "Wollen Sie die aktuelle Zeichnung jetzt speichern?"},
    {60001, &TSystemtexte::unterebeneverschiebenfrage,
     "Sollen die markierten Objekte auf die neu gewählte Unterebene verschoben werden?"},
    {60003, &TSystemtexte::druckfrageanfang, "Zeravin wird jetzt "},
    {60004, &TSystemtexte::druckfrageende, " Seiten drucken. Wollen Sie das wirklich?"},
    {60007, &TSystemtexte::loeschfrageanfang, "Wollen Sie "},
    {60008, &TSystemtexte::loeschfrageunterebene, "die aktuelle Unterebene"},
    {60009, &TSystemtexte::loeschfrageebene, "die aktuelle Ebene"},
    {60010, &TSystemtexte::loeschfrageende, " wirklich löschen?"},
    {60011, &TSystemtexte::schraffurloeschenfrage, "Soll die aktuelle Schraffur wirklich gelöscht werden?"},
    {60090, &TSystemtexte::konverteraktiv, "Konverter aktiv, bitte warten."},
    {60100, &TSystemtexte::parallelelinien,
     "Die gewählte Funktion kann bei parallel verlaufenden Linien nicht angewendet werden."},
    {60103, &TSystemtexte::dateidefekt, "Die gewählte Datei ist defekt und kann nicht verwendet werden."},
    {60104, &TSystemtexte::austauschdateifehlerhaft,
     "Die gewählte Austauschdatei ist fehlerhaft und kann nicht verwendet werden."},
    {60105, &TSystemtexte::pfadfehlerhaft, "Eine angegebene Datei existiert nicht oder ein Pfad ist fehlerhaft."},
    {60106, &TSystemtexte::programmwirdbeendet, "Das Programm wird beendet!"},
    {64003, &TSystemtexte::bitmapspeicherfehlt,
     "Der Speicher reicht nicht zum Durchführen dieser Funktion. Bitte versuchen Sie es mit einer kleineren "
     "Bitmapgröße."},
    {64004, &TSystemtexte::keinefarbpalette, "Die gewählte Datei ist keine gültige Farbpalette."},
    {60031, &TSystemtexte::unterebeneselektieren, "Unterebene selektieren"},
    {60042, &TSystemtexte::ebenenpraefix, "Ebene "},
    {60043, &TSystemtexte::unterebenenpraefix, "Unterebene "},
    {60044, &TSystemtexte::stiftpraefix, "Stift"},
    {60045, &TSystemtexte::haarlinie, "Haarlinie"},
    {60048, &TSystemtexte::laengetext, "Länge: "},
    {60049, &TSystemtexte::winkeltext, "Winkel: "},
    {60050, &TSystemtexte::breitetext, "Breite: "},
    {60051, &TSystemtexte::hoehetext, "Höhe: "},
    {60052, &TSystemtexte::abstandtext, "Abstand: "},
    {60054, &TSystemtexte::radiustext, "Radius: "},
    {60055, &TSystemtexte::anfangswinkeltext, "Anfangswinkel: "},
    {60056, &TSystemtexte::endwinkeltext, "Endwinkel: "},
    {60057, &TSystemtexte::objektetext, " Objekte"},
    {60062, &TSystemtexte::mehrfachkopierotationtitel, "Mehrfachkopie Rotation"},
    {60063, &TSystemtexte::mehrfachkopieradialtitel, "Mehrfachkopie radial"},
    {60073, &TSystemtexte::mehrfachkopielinear, "  Mehrfachkopie Linear"},
    {60074, &TSystemtexte::mehrfachkopiematrix, "  Mehrfachkopie Matrix"},
    {60075, &TSystemtexte::mehrfachkopieradial, "  Mehrfachkopie radial"},
    {60076, &TSystemtexte::mehrfachkopierotation, "  Mehrfachkopie Rotation"},
    {60077, &TSystemtexte::zeichnungoeffnen, "  Zeichnung öffnen... "},
    {60078, &TSystemtexte::zeichnungspeichern, "  Zeichnung speichern... "},
    {60082, &TSystemtexte::importieren, "  Importieren..."},
    {60083, &TSystemtexte::exportieren, "  Exportieren..."},
    {60084, &TSystemtexte::bitmapumwandeln, " Bitmap umwandeln"},
    {60085, &TSystemtexte::bildoptimieren, "Bild optimieren"},
    {60087, &TSystemtexte::vektorenerzeugen, "Vektoren erzeugen"},
};

} // namespace

TEST_F(SystemtexteTest, LeerBisZumLaden)
{
    for (const Textfall &fall : textfaelle)
        EXPECT_TRUE((systemtexte.*fall.text).isEmpty()) << fall.id;
    // The title has no row in the table, so the loop does not reach it.
    EXPECT_TRUE(systemtexte.fenstertitel.isEmpty());
}

TEST_F(SystemtexteTest, JederTextNachId)
{
    LoadSystemTexts();
    for (const Textfall &fall : textfaelle) {
        SCOPED_TRACE(fall.id);
        const QString erwartet = QString::fromUtf8(fall.erwartet);
        // Table and field are compared separately: if only the field check fails, the entry is
        // right but the field was filled wrongly.
        EXPECT_EQ(stringtabelletext(fall.id), erwartet);
        EXPECT_EQ(systemtexte.*fall.text, erwartet);
    }
}

TEST_F(SystemtexteTest, Fenstertitel)
{
    LoadSystemTexts();
    EXPECT_EQ(systemtexte.fenstertitel, QStringLiteral("Zeravin 14.0"));
    EXPECT_EQ(systemtexte.fenstertitelneu, QStringLiteral("Zeravin 14.0 - <Neue Zeichnung>"));
}

TEST_F(SystemtexteTest, ZusammengesetzteFragen)
{
    LoadSystemTexts();
    // True asks about the sublayer, false about the layer. The sentence equals texts 60007, 60008
    // and 60010 in a row, with exactly one blank at each joint.
    EXPECT_EQ(loeschfrage(true), QString::fromUtf8("Wollen Sie die aktuelle Unterebene wirklich löschen?"));
    EXPECT_EQ(loeschfrage(false), QString::fromUtf8("Wollen Sie die aktuelle Ebene wirklich löschen?"));
    // The number stands between the closing blank of text 60003 and the opening blank of text
    // 60004.
    EXPECT_EQ(druckfrage(12), QStringLiteral("Zeravin wird jetzt 12 Seiten drucken. Wollen Sie das wirklich?"));
    // A new layer left without a name: the prefix followed directly by the number.
    EXPECT_EQ(systemtexte.ebenenpraefix + QString::number(7), QStringLiteral("Ebene 7"));
}

} // namespace systemtexte_test
