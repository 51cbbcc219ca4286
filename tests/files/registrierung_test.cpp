// The registry file: the installation's hatch number and the window
// placements, kept in their own INI file beside the settings.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "files/einstellungsdatei.h"
#include "files/registrierung.h"
#include "kernel/speicher/global.h"
#include "platform/inidatei.h"
#include "platform/meldung.h"
#include "platform/ordner.h"

namespace {

// Runs each test in a temporary configuration folder with fresh global state. Test data go into
// the registry file through eintragen, the functions under test read and write the same file, and
// lesen looks at the result on disk. Nothing is carried from one test to the next except what a
// test itself stores.
class Registrierung : public ::testing::Test
{
protected:
    QTemporaryDir ordner;

    void SetUp() override
    {
        // Checked first, because without a valid temporary folder the tests would write somewhere
        // else.
        ASSERT_TRUE(ordner.isValid());
        konfigurationsordnersetzen(ordner.path());
        global = TGlobal();
        einstellungsdatei = TEinstellungsdatei();
    }
    void TearDown() override
    {
        // The folder is deleted with the fixture, after TearDown, so the program must stop
        // pointing at it here.
        konfigurationsordnersetzen(QString());
        global = TGlobal();
        einstellungsdatei = TEinstellungsdatei();
    }
    static QString lesen(const QString &sektion, const QString &schluessel)
    {
        // Opens the file anew on each call, so it sees what was really stored. The marker text
        // tells a missing key from one with an empty value.
        return IniDatei(registrierungspfad()).textlesen(sektion, schluessel, QStringLiteral("<fehlt>"));
    }
    static void eintragen(const QString &sektion, const QString &schluessel, const QString &wert)
    {
        IniDatei ini(registrierungspfad());
        ini.textschreiben(sektion, schluessel, wert);
        // Changes reach the file only through speichern(). A failure here leaves this helper but
        // does not end the calling test.
        ASSERT_TRUE(ini.speichern());
    }
};

const QString schraffur = QStringLiteral("Zeravin\\Schraffur");
const QString fenster = QStringLiteral("Zeravin\\Fenster");

TEST_F(Registrierung, LiegtNebenDenEinstellungenUndTrenntDieSektionenNachSchluessel)
{
    EXPECT_EQ(registrierungspfad(), ordner.path() + QStringLiteral("/zeravin_registry.ini"));
    EXPECT_NE(registrierungspfad(), inipfadermitteln());
    EXPECT_EQ(registrierungssektion(QStringLiteral("projektmanager")), QStringLiteral("Zeravin\\projektmanager"));
}

TEST_F(Registrierung, ErsterStartErzeugtDieSchraffurkennzahlUndBehaeltSie)
{
    schraffurkennzahlermitteln();
    const QString kennzahl = global.schraffurkennzahl;
    bool ok = false;
    const qint64 wert = kennzahl.toLongLong(&ok);
    ASSERT_TRUE(ok) << kennzahl.toStdString();
    EXPECT_EQ(kennzahl.size(), 8);
    EXPECT_GE(wert, 10000000);
    // The largest possible number is 10000000 + 88888887 = 98888887, so a drawn number has eight
    // digits in every case.
    EXPECT_LT(wert, 10000000 + 88888888);
    EXPECT_EQ(lesen(schraffur, "Kennzahl"), kennzahl);

    // Every later start reads the same number.
    for (int i = 0; i < 3; ++i) {
        // Clearing the global state imitates a new start: the number can then come only from the
        // file.
        global = TGlobal();
        schraffurkennzahlermitteln();
        EXPECT_EQ(global.schraffurkennzahl, kennzahl);
    }
}

TEST_F(Registrierung, GespeicherteKennzahlen)
{
    struct Fall
    {
        const char *gespeichert;
        bool neu; // a new number is drawn and stored
    };
    // The upper limit lies between 99999999, which is kept, and 100000000. Small and negative
    // numbers stay, but 999999 is replaced. The last value does not fit into 32 bits and must
    // count as too large, not as unreadable.
    const Fall faelle[] = {
        {"123", false},       {"99999999", false}, {"-5", false},
        {"999999", true},     {"100000000", true}, {"123456789012", true},
    };
    for (const Fall &f : faelle) {
        eintragen(schraffur, "Kennzahl", f.gespeichert);
        // Forgets the number of the row before, so the result belongs to this entry.
        global = TGlobal();
        schraffurkennzahlermitteln();
        if (f.neu) {
            EXPECT_NE(global.schraffurkennzahl, QString::fromLatin1(f.gespeichert)) << f.gespeichert;
            EXPECT_EQ(global.schraffurkennzahl.size(), 8) << f.gespeichert;
            EXPECT_EQ(lesen(schraffur, "Kennzahl"), global.schraffurkennzahl) << f.gespeichert;
        } else {
            EXPECT_EQ(global.schraffurkennzahl, QString::fromLatin1(f.gespeichert)) << f.gespeichert;
            EXPECT_EQ(lesen(schraffur, "Kennzahl"), QString::fromLatin1(f.gespeichert)) << f.gespeichert;
        }
    }
}

TEST_F(Registrierung, KennzahlOhneGanzzahlWirdBehaltenUndMeldetDenFehler)
{
    eintragen(schraffur, "Kennzahl", "12ab");
    EXPECT_THROW(schraffurkennzahlermitteln(), Registrierungsfehler);
    // The text is taken over before the number check fails, and the file keeps it: an unreadable
    // entry is not replaced by a new number.
    EXPECT_EQ(global.schraffurkennzahl, QStringLiteral("12ab"));
    EXPECT_EQ(lesen(schraffur, "Kennzahl"), QStringLiteral("12ab"));
}

TEST_F(Registrierung, NichtSchreibbareRegistrierungLaesstDieStufeScheitern)
{
    // A folder where the file should be: nothing can be written.
    ASSERT_TRUE(QDir().mkpath(registrierungspfad()));
    Meldungsskript skript;
    EXPECT_THROW(schraffurkennzahlermitteln(), Registrierungsfehler);
    // The number is drawn and set before it is written, so it is there even though the call
    // throws.
    EXPECT_EQ(global.schraffurkennzahl.size(), 8);
}

TEST_F(Registrierung, HauptfensterOhnePlatzierungDecktDenBildschirmUeberDerTaskleiste)
{
    const TFensterplatzierung p = hauptfensterplatzierunglesen(1920, 1080, 40);
    // The height is the screen less the taskbar, 1080 - 40 = 1040. The two flags at the end are
    // visible and maximised.
    EXPECT_EQ(p, (TFensterplatzierung{0, 0, 1920, 1040, false, false}));
}

TEST_F(Registrierung, HauptfensterPlatzierungWirdAufDenBildschirmBegrenzt)
{
    struct Fall
    {
        const char *links, *oben, *breite, *hoehe, *maximal;
        TFensterplatzierung erwartet;
    };
    // Each value is limited on its own: negative positions become 0, sizes are cut to 1920 x 1040.
    // In the last row the missing height becomes the full 1040 although the top edge is at 20.
    const Fall faelle[] = {
        {"10", "20", "800", "600", "0", {10, 20, 800, 600, false, false}},
        {"-50", "-1", "5000", "5000", "1", {0, 0, 1920, 1040, false, true}},
        // A value that is no whole number counts as missing.
        {"x", "20", "800,5", "", "0", {0, 20, 1920, 1040, false, false}},
    };
    for (const Fall &f : faelle) {
        // All five entries are written for each row, so nothing is left over from the one before.
        eintragen(fenster, "Left", f.links);
        eintragen(fenster, "Top", f.oben);
        eintragen(fenster, "Width", f.breite);
        eintragen(fenster, "Height", f.hoehe);
        eintragen(fenster, "Maximal", f.maximal);
        EXPECT_EQ(hauptfensterplatzierunglesen(1920, 1080, 40), f.erwartet) << f.links;
    }
}

TEST_F(Registrierung, PlatzierungenRundlauf)
{
    // The three placements differ in every number, so a value stored under the wrong window would
    // be noticed.
    const TFensterplatzierung ebenen{100, 120, 300, 400, true, false};
    const TFensterplatzierung projekt{5, 6, 250, 350, false, false};
    const TFensterplatzierung haupt{30, 40, 1000, 700, false, true};
    // The managers are passed as pointers because either can be absent; the main window is always
    // written.
    ASSERT_TRUE(fensterplatzierungenschreiben(&ebenen, &projekt, haupt));

    EXPECT_EQ(hauptfensterplatzierunglesen(1920, 1080, 40), haupt);
    // The fallback passed in is empty, so the expected values can come only from the file.
    EXPECT_EQ(managerplatzierunglesen(QStringLiteral("Ebenenmanager"), {}), ebenen);
    EXPECT_EQ(managerplatzierunglesen(QStringLiteral("projektmanager"), {}), projekt);
    // Stored as texts and booleans under the program key.
    EXPECT_EQ(lesen(fenster, "Width"), QStringLiteral("1000"));
    EXPECT_EQ(lesen(fenster, "Maximal"), QStringLiteral("1"));
    EXPECT_EQ(lesen(QStringLiteral("Zeravin\\Ebenenmanager"), "Visible"), QStringLiteral("1"));
    // The main window stores no visibility and the managers store no maximised state; each flag
    // exists only where it is used.
    EXPECT_EQ(lesen(fenster, "Visible"), QStringLiteral("<fehlt>"));
    EXPECT_EQ(lesen(QStringLiteral("Zeravin\\projektmanager"), "Maximal"), QStringLiteral("<fehlt>"));
    // The settings file itself is not touched.
    EXPECT_FALSE(QFile::exists(inipfadermitteln()));
}

TEST_F(Registrierung, FehlendeManagerWerdenNichtGeschriebenUndBehaltenIhreWerte)
{
    const TFensterplatzierung ebenen{1, 2, 3, 4, true, false};
    ASSERT_TRUE(fensterplatzierungenschreiben(&ebenen, nullptr, {}));
    // The null pointers of this second write must leave the entries from the first one alone,
    // neither deleting them nor setting them to 0.
    ASSERT_TRUE(fensterplatzierungenschreiben(nullptr, nullptr, {7, 8, 9, 10, false, false}));
    EXPECT_EQ(managerplatzierunglesen(QStringLiteral("Ebenenmanager"), {}), ebenen);
    const TFensterplatzierung vorgabe{11, 12, 13, 14, true, false};
    // This manager was never written, so the caller's fallback comes back unchanged, including its
    // visible flag.
    EXPECT_EQ(managerplatzierunglesen(QStringLiteral("projektmanager"), vorgabe), vorgabe);
}

} // namespace
