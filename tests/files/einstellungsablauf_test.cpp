// The settings at start-up and exit as a whole: the exit save writes every
// group in its order only after the first full redraw, and what it writes is
// what the next start-up reads; the visibility buttons drive the display
// switches.
#include <gtest/gtest.h>

#include "einstellungstest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "building/architektur.h"
#include "files/einstellungsablauf.h"
#include "files/einstellungsdatei.h"
#include "files/pfadeinstellungen.h"
#include "files/werkzeugeinstellungen.h"
#include "files/zeichenhilfeneinstellungen.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/global.h"
#include "platform/inidatei.h"
#include "platform/meldung.h"
#include "platform/ordner.h"
#include "platform/zahlen.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "styles/freihandoptionen.h"

namespace {

// Runs the start-up loads and the exit save against one settings file and checks the state on both
// sides of it. Most tests begin with starten, set einstellungsdatei.einstellungenbereit where a
// save is to take place, and then call einstellungenbeendenspeichern. Values travel from global,
// architektur, zeichenhilfeneinstellungen and pfadeinstellungen into the file and, after a reset,
// back through the loads. The visibility test takes the opposite way: it writes button keys by
// hand and looks at the display switches they set.
class Einstellungsablauf : public Einstellungstest
{
protected:
    // The start-up's loads in their order.
    static void starten()
    {
        EXPECT_TRUE(werkzeugvorgabenladen());
        EXPECT_TRUE(fensterbuttonsladen());
        auto &z = zeichenhilfeneinstellungen;
        // The four grey flags live in two objects and are filled through the arguments, so their
        // order here decides which flag gets which value.
        EXPECT_TRUE(grauwerteladen(z.inaktivunterebenengrau, global.inaktivgrau, z.inaktivunterebenengraudrucken,
                                   z.inaktivgraudrucken));
    }
};

// einstellungenbereit is left unset, so the exit save returns false and touches nothing. The loads
// before it must not create the file either.
TEST_F(Einstellungsablauf, OhneErstenBildaufbauWirdNichtsGeschrieben)
{
    starten();
    EXPECT_FALSE(einstellungenbeendenspeichern());
    EXPECT_FALSE(QFile::exists(inipfadermitteln()));
}

TEST_F(Einstellungsablauf, ErstesBeendenSchreibtJedeGruppe)
{
    starten();
    // Takes the place of the first full redraw; without it the save below would return false.
    einstellungsdatei.einstellungenbereit = 1;
    // Has to exist before the save, since it collects the messages that a successful save must not
    // produce.
    Meldungsskript skript;
    ASSERT_TRUE(einstellungenbeendenspeichern());
    EXPECT_TRUE(skript.meldungen().empty());

    const IniDatei ini(inipfadermitteln());
    const QStringList sektionen = ini.sektionen();
    for (const char *s : {"FangenButtons", "Texteinstellungen", "Vermassung", "Symbolkatalog", "Gruppen", "Drucken",
                          "Zoom", "Schutz", "Projektoptionen", "Hilfslinien", "Werkzeugeinstellungen",
                          "SichtbarButtons", "Stifte", "Daemmung", "Kreise", "Rand", "Importdialog", "Marker",
                          "Hilfsmarker", "Ansicht", "Dateien", "Zeichenhilfen", "Updates", "Standardpfade",
                          "Graueinstellungen", "Undoschritte", "Architektur"})
        EXPECT_TRUE(sektionen.contains(QString::fromUtf8(s))) << s;
    // The pen widths are written by the pen dialog only.
    EXPECT_FALSE(sektionen.contains(QStringLiteral("Stiftbreiten")));
    // With no file, the default architecture and the visibility buttons down.
    EXPECT_EQ(ini.textlesen("Architektur", "Wand", ""), QStringLiteral("36,5"));
    // The umlaut is part of the key, hence a QStringLiteral instead of a plain char literal.
    EXPECT_EQ(ini.textlesen("Architektur", QStringLiteral("Tür"), ""), QStringLiteral("101"));
    EXPECT_EQ(ini.textlesen("Undoschritte", "Anzahl", ""), QStringLiteral("50"));
    for (int i = 0; i < sichtbarbuttonanzahl; ++i)
        EXPECT_EQ(ini.textlesen("SichtbarButtons", QStringLiteral("Button%1").arg(i), ""), QStringLiteral("1")) << i;
}

TEST_F(Einstellungsablauf, BeendenUndStartenBehaltenDieWerte)
{
    starten();
    // A real file in the test folder, whose name goes into the list of recent files further down.
    QFile zuletzt(ordner.path() + QStringLiteral("/Plan.ZEI"));
    ASSERT_TRUE(zuletzt.open(QIODevice::WriteOnly));
    zuletzt.close();

    // Values of every group, away from their defaults.
    zeichenhilfeneinstellungen.fangenbuttonsunten = {1, 0, 1, 0, 0, 1, 0, 0, 1};
    global.flaechensichtbar = 0;
    global.textesichtbar = 1;
    global.stiftfarbenanzeigen = 0;
    global.linealsichtbar = 0; // rulers: stored as the first button's state
    architektur.wandstift = 7;
    architektur.daemmungfaktor = 1.25;
    global.dateiliste[1] = zuletzt.fileName();
    // Umlaut, blank and brackets must come through the file unchanged, as must the closing slash.
    global.letzterordner = QStringLiteral("/plaene/Büro (alt)/");
    pfadeinstellungen.bibliotheksordner[2] = QStringLiteral("/bibliothek/Tür)");
    global.inaktivgrau = 1;
    zeichenhilfeneinstellungen.inaktivgraudrucken = 1;
    global.undotiefe = 10;
    architektur.wandstaerke = 240.0;
    architektur.tuerbreite = 885.0;
    architektur.fensterbreite = 1510.0;
    architektur.wandschraffiert = false;
    pfadeinstellungen.druckskalierung = 2.0;
    // Taken before the save, so that the comparison at the end is with the state that was to be
    // written.
    const thilfslinien hilfslinien = hilfslinienerfassen();
    const tzeichenhilfen zeichenhilfen = zeichenhilfenerfassen();
    const auto fangen = zeichenhilfeneinstellungen.fangenbuttonsunten;

    einstellungsdatei.einstellungenbereit = 1;
    ASSERT_TRUE(einstellungenbeendenspeichern());
    // The save itself puts the print scale back to 1.0 in memory, so the 2.0 set above does not
    // outlast it.
    EXPECT_EQ(pfadeinstellungen.druckskalierung, 1.0);
    // The file holds a tenth of the value in memory, with a decimal comma: 240.0 becomes "24" and
    // 885.0 becomes "88,5".
    EXPECT_EQ(gespeichert("Architektur", "Wand"), QStringLiteral("24"));
    EXPECT_EQ(gespeichert("Architektur", QStringLiteral("Tür")), QStringLiteral("88,5"));
    EXPECT_EQ(gespeichert("Undoschritte", "Anzahl"), QStringLiteral("10"));

    // Without this reset the old values would still be in memory, and the checks below would pass
    // even if nothing had been read.
    zuruecksetzen();
    starten();
    EXPECT_EQ(zeichenhilfeneinstellungen.fangenbuttonsunten, fangen);
    EXPECT_EQ(global.flaechensichtbar, 0);
    EXPECT_EQ(global.textesichtbar, 1);
    EXPECT_EQ(global.stiftfarbenanzeigen, 0);
    EXPECT_EQ(global.liniensichtbar, 1);
    // Button 0 carries the ruler switch, so it comes back as 0; button 1 was not changed and stays
    // down.
    EXPECT_EQ(einstellungsdatei.sichtbarbuttons[0], 0);
    EXPECT_EQ(einstellungsdatei.sichtbarbuttons[1], 1);
    EXPECT_EQ(global.linealsichtbar, 0);
    EXPECT_EQ(global.rastersichtbar, 1);
    EXPECT_EQ(architektur.wandstift, 7);
    EXPECT_EQ(architektur.daemmungfaktor, 1.25);
    // The name was put at index 1 and comes back at index 0: the round trip keeps the entry, not
    // its position.
    EXPECT_EQ(global.dateiliste[0], zuletzt.fileName());
    EXPECT_EQ(global.letzterordner, QStringLiteral("/plaene/Büro (alt)/"));
    EXPECT_EQ(pfadeinstellungen.bibliotheksordner[2], QStringLiteral("/bibliothek/Tür)"));
    EXPECT_EQ(global.inaktivgrau, 1);
    EXPECT_EQ(zeichenhilfeneinstellungen.inaktivgraudrucken, 1);
    // Not set above, so it must stay 0 beside its two neighbours that are 1; a mix-up among the
    // four grey flags would show here.
    EXPECT_EQ(zeichenhilfeneinstellungen.inaktivunterebenengrau, 0);
    EXPECT_EQ(architektur.wandstaerke, 240.0);
    EXPECT_EQ(architektur.tuerbreite, 885.0);
    EXPECT_EQ(architektur.fensterbreite, 1510.0);
    EXPECT_FALSE(architektur.wandschraffiert);
    EXPECT_EQ(hilfslinienerfassen(), hilfslinien);
    EXPECT_EQ(zeichenhilfenerfassen(), zeichenhilfen);
}

TEST_F(Einstellungsablauf, SichtbarkeitsknoepfeSteuernDieSchalter)
{
    struct Fall
    {
        int knopf;
        // A pointer to member lets one table name the switch that belongs to each button.
        uint8_t TGlobal::*schalter;
    };
    // Buttons 0, 1, 11 and 12 are left out: the round trip above looks at 0 and 1, the end of this
    // test at 11 and 12.
    const Fall faelle[] = {
        {2, &TGlobal::hilfsliniensichtbar}, {3, &TGlobal::flaechensichtbar},     {4, &TGlobal::schraffurensichtbar},
        {5, &TGlobal::textesichtbar},       {6, &TGlobal::bemassungensichtbar},  {7, &TGlobal::bitmapssichtbar},
        {8, &TGlobal::stiftfarbenanzeigen}, {9, &TGlobal::verlaeufesichtbar},    {10, &TGlobal::texturensichtbar},
        {13, &TGlobal::markerpunktesichtbar}, {14, &TGlobal::linienstilanzeige},
    };
    for (const Fall &f : faelle) {
        // Each pass starts without a file, so that just one button is 0 and the missing keys count
        // as 1.
        zuruecksetzen();
        QFile::remove(inipfadermitteln());
        eintragen("SichtbarButtons", QStringLiteral("Button%1").arg(f.knopf), "0");
        // Lines have no button in the table; the load must switch them on again by itself.
        global.liniensichtbar = 0;
        ASSERT_TRUE(fensterbuttonsladen());
        EXPECT_EQ(global.*f.schalter, 0) << f.knopf;
        EXPECT_EQ(global.liniensichtbar, 1) << f.knopf;
        // Every other switch is on.
        int an = 0;
        for (const Fall &g : faelle)
            an += global.*g.schalter;
        // With 11 entries the sum must be 10: only the switch of the tested button is off.
        EXPECT_EQ(an, static_cast<int>(std::size(faelle)) - 1) << f.knopf;
    }
    // Symbols and edited dimensions keep only their button state.
    zuruecksetzen();
    // Removes the Button14=0 left by the last pass.
    QFile::remove(inipfadermitteln());
    eintragen("SichtbarButtons", "Button11", "0");
    eintragen("SichtbarButtons", "Button12", "0");
    global.symbolesichtbar = 1;
    global.editiertebemassunganzeigen = 1;
    ASSERT_TRUE(fensterbuttonsladen());
    EXPECT_EQ(global.symbolesichtbar, 1);
    EXPECT_EQ(global.editiertebemassunganzeigen, 1);
    EXPECT_EQ(einstellungsdatei.sichtbarbuttons[11], 0);
}

TEST_F(Einstellungsablauf, EinFehlschlagenderSpeicherortWirdEinmalGemeldet)
{
    starten();
    // A folder where the settings file should be: no group can be written.
    ASSERT_TRUE(QDir().mkpath(inipfadermitteln()));
    einstellungsdatei.einstellungenbereit = 1;
    Meldungsskript skript;
    // True even though nothing could be written: the result says that the save was carried out,
    // not that it succeeded. It is false only in the first test, where the save is held back.
    EXPECT_TRUE(einstellungenbeendenspeichern());
    // Many groups fail one after the other, yet the user sees a single message.
    ASSERT_EQ(skript.meldungen().size(), 1u);
    EXPECT_TRUE(skript.meldungen()[0].text.startsWith("Die Einstellungen konnten nicht gespeichert werden: "));
}

} // namespace
