// The settings file: its path and the "-i" switch, the pen groups without a
// file, round trips, both decimal separators, damaged values, system colours,
// the button section and a failed save.
#include <gtest/gtest.h>

#include "einstellungstest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "building/architektur.h"
#include "files/einstellungsdatei.h"
#include "kernel/speicher/global.h"
#include "platform/inidatei.h"
#include "platform/meldung.h"
#include "platform/ordner.h"
#include "platform/systemfarben.h"
#include "platform/zahlen.h"
#include "render/bogenmaler.h"

namespace {

// Checks the pen groups and the button section of the settings file, from memory to raw bytes and
// back. The tests change the shared objects global, einstellungsdatei, architektur and bogenmaler,
// or write a file by hand, then load and compare. Saving is split: stiftbreitenspeichern writes
// the widths and colours, stiftespeichern the remaining pen groups and the button states. Loading
// is split differently, with stifteladen for the pen groups and buttonzustaendeladen for the
// buttons. Before a load the state is usually moved away from the expected result, so that a load
// that does nothing cannot pass.
class Einstellungsdatei : public Einstellungstest
{
protected:
    // Every setting of the pen groups changed away from its default.
    static void allesaendern()
    {
        // Each pen gets values of its own, so that swapped pens show: pen 1 has width 0.06 and
        // colour 1007, pen 24 has 1.21 and 24007.
        for (int i = 1; i <= 24; ++i) {
            global.stiftbreiten[i] = 0.05 * i + 0.01;
            global.stiftfarben[i] = 1000u * static_cast<uint32_t>(i) + 7u;
        }
        // Pen 0 gets only a colour here; its width is left alone, and the tests deal with it
        // separately.
        global.stiftfarben[0] = 123456;
        global.normstifte = 0;
        global.stift = 7;
        auto &s = einstellungsdatei.stifteinstellungen;
        auto &a = architektur;
        a.wandstift = 11;
        a.tuerstift = 12;
        a.fensterstift = 13;
        s.freihandstift = 14;
        s.freihandglaetten = 1;
        a.nischenstift = 15;
        a.daemmungstift = 16;
        a.daemmungfaktor = 1.75;
        a.nischenstil = 21;
        a.wandstil = 22;
        a.bruestungsstift = 17;
        a.tuerbogenstift = 18;
        s.hinweisstil = 23;
        s.hinweisstift = 19;
        s.hinweispfeil = 2;
        a.tuerstil = 24;
        a.fensterstil = 25;
        a.mauerhintergrundfarbe = 255;
        a.mauerhintergrund = 1;
        s.mbaimportdialog = 0;
        // Negative on purpose: the sign of the marker size has to survive the file as well.
        s.markergroesse = -2;
        s.hilfsmarkergroesse = 2;
        s.ansichtfest = 1;
        // This and the next three values lie outside the two settings structures, so the tests
        // compare them one by one.
        bogenmaler.mittelpunktmarkierung = 3;
        global.randanzeigen = 1;
        global.markerbildindex = 40;
        global.hilfsmarkerbildindex = 41;
    }
};

// Compares field by field, so that a failure names the setting. EXPECT lets the remaining fields
// be checked after a mismatch.
void stiftegleich(const TStifteinstellungen &a, const TStifteinstellungen &b)
{
    EXPECT_EQ(a.freihandstift, b.freihandstift);
    EXPECT_EQ(a.freihandglaetten, b.freihandglaetten);
    EXPECT_EQ(a.hinweisstil, b.hinweisstil);
    EXPECT_EQ(a.hinweisstift, b.hinweisstift);
    EXPECT_EQ(a.hinweispfeil, b.hinweispfeil);
    EXPECT_EQ(a.mbaimportdialog, b.mbaimportdialog);
    EXPECT_EQ(a.markergroesse, b.markergroesse);
    EXPECT_EQ(a.hilfsmarkergroesse, b.hilfsmarkergroesse);
    EXPECT_EQ(a.ansichtfest, b.ansichtfest);
}

// The pens, styles, background and insulation factor of the building
// elements, which the same sections keep.
void architekturgleich(const TArchitektur &a, const TArchitektur &b)
{
    EXPECT_EQ(a.wandstift, b.wandstift);
    EXPECT_EQ(a.tuerstift, b.tuerstift);
    EXPECT_EQ(a.fensterstift, b.fensterstift);
    EXPECT_EQ(a.nischenstift, b.nischenstift);
    EXPECT_EQ(a.daemmungstift, b.daemmungstift);
    // The factor passes through decimal text, so it is compared with the tolerance for doubles.
    EXPECT_DOUBLE_EQ(a.daemmungfaktor, b.daemmungfaktor);
    EXPECT_EQ(a.nischenstil, b.nischenstil);
    EXPECT_EQ(a.wandstil, b.wandstil);
    EXPECT_EQ(a.bruestungsstift, b.bruestungsstift);
    EXPECT_EQ(a.tuerbogenstift, b.tuerbogenstift);
    EXPECT_EQ(a.tuerstil, b.tuerstil);
    EXPECT_EQ(a.fensterstil, b.fensterstil);
    EXPECT_EQ(a.mauerhintergrundfarbe, b.mauerhintergrundfarbe);
    EXPECT_EQ(a.mauerhintergrund, b.mauerhintergrund);
}

// The index is the pen number, 0 to 8. Pens 9 to 24 share one default, width 1.0 and colour
// 8421504, which the test below adds itself.
const double breitenvorgabe[] = {0.0, 0.18, 0.25, 0.35, 0.5, 0.7, 1.0, 1.4, 2.0};
const uint32_t farbvorgabe[] = {8421504, 33023, 0, 65535, 255, 16711680, 16711935, 16776960, 65280};

TEST_F(Einstellungsdatei, OhneDateiGeltenAlleVorgaben)
{
    // Everything is moved away first, so the defaults must be set by the loads and cannot be left
    // over from the start.
    allesaendern();
    // allesaendern does not touch the width of pen 0, so it is spoilt here.
    global.stiftbreiten[0] = 9.0;
    einstellungsdatei.sichtbarbuttons.fill(0);
    ASSERT_TRUE(stifteladen());
    ASSERT_TRUE(buttonzustaendeladen());

    for (int stift = 0; stift <= 24; ++stift) {
        SCOPED_TRACE(stift);
        // Pen 2 must get 0.25 from the table, pen 9 lies beyond it and must get 1.0.
        EXPECT_DOUBLE_EQ(global.stiftbreiten[stift], stift <= 8 ? breitenvorgabe[stift] : 1.0);
        EXPECT_EQ(global.stiftfarben[stift], stift <= 8 ? farbvorgabe[stift] : 8421504u);
    }
    EXPECT_EQ(global.normstifte, 1);
    stiftegleich(einstellungsdatei.stifteinstellungen, TStifteinstellungen{});
    architekturgleich(architektur, TArchitektur{});
    EXPECT_EQ(global.stift, 3);
    EXPECT_EQ(bogenmaler.mittelpunktmarkierung, 0);
    EXPECT_EQ(global.randanzeigen, 0);
    EXPECT_EQ(global.markerbildindex, 31);
    EXPECT_EQ(global.hilfsmarkerbildindex, 13);
    for (uint8_t unten : einstellungsdatei.sichtbarbuttons)
        EXPECT_EQ(unten, 1);
    // A missing file is not a conversion error.
    EXPECT_FALSE(einstellungsdatei.ladefehler);
    // Loading creates no file.
    EXPECT_FALSE(QFile::exists(inipfadermitteln()));
}

TEST_F(Einstellungsdatei, SpeichernUndLadenBehaltenJedenWert)
{
    // The whole round trip runs once per decimal separator, because widths and factor are written
    // as text.
    for (QChar t : {QLatin1Char(','), QLatin1Char('.')}) {
        SCOPED_TRACE(QString(t).toStdString());
        // The file of the previous pass would otherwise supply values that this pass failed to
        // write.
        QFile::remove(inipfadermitteln());
        zuruecksetzen();
        dezimaltrennersetzen(t);
        allesaendern();
        einstellungsdatei.sichtbarbuttons = {0, 1, 0, 0, 1, 1, 0, 1, 0, 1, 0, 0, 1, 0, 1};
        const auto breitenvorher = global.stiftbreiten;
        const auto farbenvorher = global.stiftfarben;
        // A copy of the whole model, since the reset below overwrites the original.
        const TEinstellungsdatei modellvorher = einstellungsdatei;
        const TArchitektur architekturvorher = architektur;
        // Both saves are needed: this one writes only the section Stiftbreiten, the next one the
        // other pen groups and the buttons.
        ASSERT_TRUE(stiftbreitenspeichern());
        ASSERT_TRUE(stiftespeichern());

        zuruecksetzen();
        ASSERT_TRUE(stifteladen());
        ASSERT_TRUE(buttonzustaendeladen());
        for (int stift = 1; stift <= 24; ++stift) {
            EXPECT_DOUBLE_EQ(global.stiftbreiten[stift], breitenvorher[stift]) << stift;
            EXPECT_EQ(global.stiftfarben[stift], farbenvorher[stift]) << stift;
        }
        // The width of pen 0 was never changed and comes back as 0.0, while its colour below is
        // the changed one.
        EXPECT_EQ(global.stiftbreiten[0], 0.0);
        EXPECT_EQ(global.stiftfarben[0], 123456u);
        EXPECT_EQ(global.normstifte, 0);
        EXPECT_EQ(global.stift, 7);
        stiftegleich(einstellungsdatei.stifteinstellungen, modellvorher.stifteinstellungen);
        architekturgleich(architektur, architekturvorher);
        EXPECT_EQ(einstellungsdatei.sichtbarbuttons, modellvorher.sichtbarbuttons);
        EXPECT_EQ(bogenmaler.mittelpunktmarkierung, 3);
        EXPECT_EQ(global.randanzeigen, 1);
        EXPECT_EQ(global.markerbildindex, 40);
        EXPECT_EQ(global.hilfsmarkerbildindex, 41);
        EXPECT_FALSE(einstellungsdatei.ladefehler);
    }
    // Keys with umlauts are written in Windows-1252.
    const QByteArray inhalt = dateilesen();
    // The bytes are compared raw. A hex escape ends at the first character that is no hex digit,
    // so the letters t, s and r after the umlauts are not swallowed.
    EXPECT_TRUE(inhalt.contains("Freihandgl\xe4tten=1"));
    EXPECT_TRUE(inhalt.contains("Br\xfcstungsstift=17"));
    EXPECT_TRUE(inhalt.contains("T\xfcrbogenstift=18"));
}

TEST_F(Einstellungsdatei, KommaUndPunktLesenGleich)
{
    // Crosses both separators of the program with both spellings in the file; the four cases must
    // give the same number.
    const struct
    {
        QChar trenner;
        const char *text;
    } faelle[] = {
        {QLatin1Char(','), "0,35"},
        {QLatin1Char(','), "0.35"},
        {QLatin1Char('.'), "0,35"},
        {QLatin1Char('.'), "0.35"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.text);
        dezimaltrennersetzen(f.trenner);
        // The defaults of pens 2 and 20 are 0.25 and 1.0, so 0.35 can only come from the file.
        dateischreiben(QByteArray("[Stiftbreiten]\r\nStiftBreite2=") + f.text + "\r\nStiftBreite20=" + f.text +
                       "\r\n[Daemmung]\r\nFaktor=" + f.text + "\r\n");
        ASSERT_TRUE(stifteladen());
        EXPECT_DOUBLE_EQ(global.stiftbreiten[2], 0.35);
        EXPECT_DOUBLE_EQ(global.stiftbreiten[20], 0.35);
        EXPECT_DOUBLE_EQ(architektur.daemmungfaktor, 0.35);
        EXPECT_FALSE(einstellungsdatei.ladefehler);
    }
}

// One bad value gives its own default; everything else of the file is read.
TEST_F(Einstellungsdatei, SchadhafterWertNurFuerSeinenSchluessel)
{
    // Good and bad values stand side by side in the same sections, so that a reader giving up at
    // the first bad one would lose StiftBreite4, StiftFarbe13 or Tuerstift.
    dateischreiben("[Stiftbreiten]\r\n"
                   "Normbreite=0\r\n"
                   "StiftBreite3=x\r\n"
                   "StiftBreite4=0,6\r\n"
                   "StiftFarbe2=0xFF\r\n"
                   "StiftFarbe3=gelb\r\n"
                   "StiftFarbe11=123\r\n"
                   "StiftFarbe12=rot\r\n"
                   "StiftFarbe13=456\r\n"
                   "StiftBreite14=\r\n"
                   "[Stifte]\r\n"
                   "Wandstift=zwei\r\n"
                   "Tuerstift=9\r\n"
                   "[Marker]\r\n"
                   "Groesse=7\r\n");
    ASSERT_TRUE(stifteladen());
    EXPECT_EQ(global.normstifte, 0);
    EXPECT_DOUBLE_EQ(global.stiftbreiten[3], 0.35);
    EXPECT_DOUBLE_EQ(global.stiftbreiten[4], 0.6);
    // Colours may be written in hexadecimal: 0xFF reads as 255.
    EXPECT_EQ(global.stiftfarben[2], 255u);
    // "gelb" is no number, so pen 3 keeps its default 65535. This key does not appear among the
    // reported ones below.
    EXPECT_EQ(global.stiftfarben[3], 65535u);
    EXPECT_EQ(global.stiftfarben[11], 123u);
    EXPECT_EQ(global.stiftfarben[12], 8421504u);
    EXPECT_EQ(global.stiftfarben[13], 456u);
    // An empty text number reads as 0, as the decimal reader does.
    EXPECT_EQ(global.stiftbreiten[14], 0.0);
    EXPECT_EQ(architektur.wandstift, 3);
    EXPECT_EQ(architektur.tuerstift, 9);
    // 7 is a number, but it is not taken over: the size is 2 afterwards, and no error is reported
    // for it.
    EXPECT_EQ(einstellungsdatei.stifteinstellungen.markergroesse, 2);
    // The strict keys report a conversion error for the start-up.
    EXPECT_TRUE(einstellungsdatei.ladefehler);
    // Only two of the bad keys are listed, section and key joined by a slash. StiftFarbe3,
    // Wandstift and Groesse are replaced silently.
    EXPECT_EQ(einstellungsdatei.fehlerschluessel,
              QStringList({QStringLiteral("Stiftbreiten/StiftBreite3"), QStringLiteral("Stiftbreiten/StiftFarbe12")}));
}

TEST_F(Einstellungsdatei, StiftbreitenHaeltStifteNullBisVierundzwanzig)
{
    // The array is longer than the pens that are stored; entries 25 and 200 must not reach the
    // file.
    global.stiftbreiten[25] = 3.0;
    global.stiftbreiten[200] = 4.0;
    global.stiftfarben[5] = 0x80000005u; // a system colour
    // The comparison at the end would say little if the system colour were 0.
    ASSERT_NE(systemfarbe(5), 0u);
    ASSERT_TRUE(stiftbreitenspeichern());

    // Normbreite and then width and colour in turn for pens 0 to 24, 51 keys in all. Comparing the
    // lists also checks the order and that no key for pen 25 follows.
    QStringList erwartet{QStringLiteral("Normbreite")};
    for (int stift = 0; stift <= 24; ++stift)
        erwartet << QStringLiteral("StiftBreite%1").arg(stift) << QStringLiteral("StiftFarbe%1").arg(stift);
    const IniDatei ini(inipfadermitteln());
    EXPECT_EQ(ini.sektionen(), QStringList{QStringLiteral("Stiftbreiten")});
    EXPECT_EQ(ini.schluessel(QStringLiteral("Stiftbreiten")), erwartet);
    // The file gets the resolved colour, not the number with the high bit that stands for it in
    // memory.
    EXPECT_EQ(ini.textlesen(QStringLiteral("Stiftbreiten"), QStringLiteral("StiftFarbe5"), QString()),
              QString::number(systemfarbe(5)));
}

TEST_F(Einstellungsdatei, ButtonSektion)
{
    // Starts with every button up, so the ones below must come from the load. The section exists
    // but has no keys, which counts like a missing file.
    einstellungsdatei.sichtbarbuttons.fill(0);
    dateischreiben("[SichtbarButtons]\r\n");
    ASSERT_TRUE(buttonzustaendeladen());
    for (uint8_t unten : einstellungsdatei.sichtbarbuttons)
        EXPECT_EQ(unten, 1);

    // Button14 is the last button. Button15 lies past the end and must change nothing.
    dateischreiben("[SichtbarButtons]\r\nButton3=0\r\nButton14=0\r\nButton15=0\r\n");
    ASSERT_TRUE(buttonzustaendeladen());
    for (int i = 0; i < sichtbarbuttonanzahl; ++i)
        EXPECT_EQ(einstellungsdatei.sichtbarbuttons[static_cast<std::size_t>(i)], i == 3 || i == 14 ? 0 : 1) << i;

    // Any section and count: the snap buttons use the same routine.
    std::array<uint8_t, 3> fangen{};
    // The file has no such section, so the three zeros must turn into ones; the number of keys
    // read follows from the array passed in.
    ASSERT_TRUE(buttonzustaendeladen(QStringLiteral("FangenButtons"), fangen));
    EXPECT_EQ(fangen, (std::array<uint8_t, 3>{1, 1, 1}));
}

TEST_F(Einstellungsdatei, SchalterIMitOrdner)
{
    QTemporaryDir anderer;
    ASSERT_TRUE(anderer.isValid());
    // The comma operator guarantees the order: the folder is cleared first, then the default path
    // is asked for.
    const QString vorgabe = (konfigurationsordnersetzen(QString()), inipfadermitteln());
    const QString dateiname = QFileInfo(vorgabe).fileName();
    EXPECT_TRUE(dateiname.startsWith(QStringLiteral("zeravin")) && dateiname.endsWith(QStringLiteral(".ini")));

    // Covers the switch in front, after a plan name and in capitals, then twice with a folder that
    // does not exist named first. A switch without a folder, or no switch, leaves the default
    // path.
    const struct
    {
        QStringList parameter;
        bool verschoben;
    } faelle[] = {
        {{QStringLiteral("-i"), anderer.path()}, true},
        {{QStringLiteral("plan.zez"), QStringLiteral("-I"), anderer.path()}, true},
        {{QStringLiteral("-i"), QStringLiteral("/nirgends"), QStringLiteral("-i"), anderer.path()}, true},
        {{QStringLiteral("-i")}, false},
        {{QStringLiteral("plan.zez")}, false},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.parameter.join(QLatin1Char(' ')).toStdString());
        // The folder stays set between calls, so without this the last two cases would still see
        // the folder of the earlier ones.
        konfigurationsordnersetzen(QString());
        befehlszeileauswerten(f.parameter);
        // Only the folder changes, the file name stays the same.
        const QString erwartet = f.verschoben ? QDir(anderer.path()).absolutePath() + QLatin1Char('/') + dateiname
                                              : vorgabe;
        EXPECT_EQ(inipfadermitteln(), erwartet);
    }

    // The settings really move: saved there, read back from there.
    befehlszeileauswerten({QStringLiteral("-i"), anderer.path()});
    global.stiftbreiten[1] = 0.9;
    ASSERT_TRUE(stiftbreitenspeichern());
    EXPECT_TRUE(QFile::exists(anderer.filePath(dateiname)));
    // The registration file follows the switch into the same folder.
    EXPECT_EQ(QFileInfo(registrierungspfad()).absolutePath(), QDir(anderer.path()).absolutePath());
    // Cleared in memory, so that the 0.9 below must have been read from the moved file.
    global.stiftbreiten[1] = 0.0;
    ASSERT_TRUE(stifteladen());
    EXPECT_DOUBLE_EQ(global.stiftbreiten[1], 0.9);
}

TEST_F(Einstellungsdatei, MisslungenesSpeichernMeldetEinmal)
{
    // A folder in the place of the file: the rename over it fails.
    ASSERT_TRUE(QDir().mkpath(inipfadermitteln()));
    Meldungsskript skript;
    // Both saves return false, but only the first failure brings a message; the second stays
    // silent.
    EXPECT_FALSE(stiftbreitenspeichern());
    EXPECT_FALSE(stiftespeichern());
    ASSERT_EQ(skript.texte().size(), 1);
    EXPECT_EQ(skript.texte().front(),
              QStringLiteral("Die Einstellungen konnten nicht gespeichert werden: ") + inipfadermitteln());
}

TEST_F(Einstellungsdatei, Dateigroesse)
{
    // A missing file and an empty name both give -1, which keeps them apart from an empty file of
    // size 0.
    EXPECT_EQ(dateigroesseermitteln(ordner.filePath(QStringLiteral("fehlt.dat"))), -1);
    EXPECT_EQ(dateigroesseermitteln(QString()), -1);
    QFile datei(ordner.filePath(QStringLiteral("fuenf.dat")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("12345");
    // Closing writes out the buffer; before that the size on disk could still be short of the five
    // bytes.
    datei.close();
    EXPECT_EQ(dateigroesseermitteln(datei.fileName()), 5);
}

} // namespace
