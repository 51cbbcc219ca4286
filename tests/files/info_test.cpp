// The about box: the configuration backup, restore and reset with their
// answers and bad backups, the update search without a server, and the
// shared file dialogs reached through the file-dialog seam.
#include <gtest/gtest.h>

#include "einstellungstest.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "files/info.h"
#include "kernel/speicher/global.h"
#include "gemeinsam/meldeprotokoll.h"
#include "platform/dateiwahl.h"
#include "platform/meldung.h"
#include "platform/webadresse.h"
#include "platform/zustandsanmeldung.h"

namespace infotest {

// Adds to the settings frame a recorder of messages on the window way, so a test can count
// "neustarten" requests, and two file contents that differ in Zeichenstift, 3 in alt and 7 in neu.
// Reading the file back therefore shows which of the two is on disk.
class Infobox : public Einstellungstest
{
protected:
    Meldeprotokoll fenster;
    const QByteArray alt = QByteArray("[Stifte]\r\nZeichenstift=3\r\n[Ansicht]\r\nfest=1\r\n");
    const QByteArray neu = QByteArray("[Stifte]\r\nZeichenstift=7\r\n");

    // The base part must run first: it points the settings folder into the temporary folder and
    // resets einstellungsdatei. Run later, it would undo the flag set here, and the path made
    // below would belong to another folder.
    void SetUp() override
    {
        Einstellungstest::SetUp();
        fenster.anmelden({Meldeweg::fenster});
        // Starts at 1 so that a test can see a restore or reset bring it to 0 and a refused
        // restore leave it alone.
        einstellungsdatei.einstellungenbereit = 1;
        // QFile creates files but no folders, so the ini folder must exist before dateischreiben
        // or sicherungschreiben opens a file in it.
        QDir().mkpath(QFileInfo(inipfadermitteln()).path());
    }
    // Derived from the settings path at each call, so it is only meaningful after SetUp has
    // redirected the folder.
    static QString sicherung() { return konfigurationssicherungspfad(inipfadermitteln()); }
    // A failed ASSERT leaves only this helper, not the calling test, which then goes on with
    // whatever backup is there.
    static void sicherungschreiben(const QByteArray &inhalt)
    {
        QFile datei(sicherung());
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(inhalt);
    }
};

TEST_F(Infobox, SicherungLiegtNebenDerEinstellungsdatei)
{
    EXPECT_EQ(konfigurationssicherungspfad(QStringLiteral("/home/a/app_user.ini")),
              QStringLiteral("/home/a/app_user.DAT"));
}

TEST_F(Infobox, SichernAendernWiederherstellenGibtDieAlteDatei)
{
    dateischreiben(alt);
    Tinfo d;
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Info"));
    // No backup has been made yet, so there is nothing to restore.
    EXPECT_FALSE(d.Button4->isEnabled());
    {
        // The block ends this script's life before the next one with other answers is set up.
        Meldungsskript skript;
        QTest::mouseClick(d.Button3, Qt::LeftButton);
        EXPECT_EQ(skript.texte(), QStringList{QStringLiteral("Konfiguration erfolgreiche gesichert.")});
    }
    // The save itself unlocks the restore in the open box; it need not be opened again.
    EXPECT_TRUE(d.Button4->isEnabled());
    // Now file and backup differ, otherwise a restore that did nothing would pass unnoticed.
    dateischreiben(neu);

    // Abbrechen at the question changes nothing.
    {
        Meldungsskript skript({KnopfAbbrechen});
        QTest::mouseClick(d.Button4, Qt::LeftButton);
        // Just the question: after Abbrechen no second message follows.
        EXPECT_EQ(skript.meldungen().size(), 1u);
    }
    EXPECT_EQ(dateilesen(), neu);
    EXPECT_EQ(fenster.anzahl("neustarten"), 0);

    Meldungsskript skript({KnopfOk});
    QTest::mouseClick(d.Button4, Qt::LeftButton);
    EXPECT_EQ(skript.texte(), QStringList{QStringLiteral(
                                  "Nach der Wiederherstellung der Grundeinstellung wird das Programm neu gestartet.")});
    // The whole file is replaced, not merged: Zeichenstift is 3 again and the section [Ansicht],
    // which neu lacks, is back.
    EXPECT_EQ(dateilesen(), alt);
    EXPECT_EQ(einstellungsdatei.einstellungenbereit, 0);
    EXPECT_EQ(fenster.anzahl("neustarten"), 1);

    // Opening again with the backup present enables the restore at once.
    Tinfo zweite;
    zweite.show();
    EXPECT_TRUE(zweite.Button4->isEnabled());
}

// A restore is checked before it touches the settings: a missing, empty, binary or section-less
// backup leaves the file byte for byte as it was, keeps the flag at 1 and asks for no restart.
TEST_F(Infobox, FehlendeOderBeschaedigteSicherungAendertNichts)
{
    struct Fall
    {
        const char *name;
        // The optional tells a missing backup from an empty one, which get different messages.
        std::optional<QByteArray> sicherung; // none: no backup file
        const char *meldung;
    };
    // The binary case passes its length of 6 because it contains a zero byte; without the length
    // the text would end after "[A]" and lose the very bytes that make it binary.
    const Fall faelle[] = {
        {"fehlt", std::nullopt, "Es gibt keine Sicherung der Konfiguration."},
        {"leer", QByteArray(), "Die Sicherung der Konfiguration ist beschädigt und wurde nicht wiederhergestellt."},
        {"binaer", QByteArray("[A]\0\x01\x02", 6),
         "Die Sicherung der Konfiguration ist beschädigt und wurde nicht wiederhergestellt."},
        {"keine Einstellungen", QByteArray("\x89PNG\r\n"),
         "Die Sicherung der Konfiguration ist beschädigt und wurde nicht wiederhergestellt."},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        // Each case starts without the backup of the one before, so "fehlt" does not depend on its
        // place in the table.
        QFile::remove(sicherung());
        if (f.sicherung)
            sicherungschreiben(*f.sicherung);
        dateischreiben(neu);
        Tinfo d;
        d.show();
        d.Button4->setEnabled(true); // the backup vanished while the box was open
        Meldungsskript skript({KnopfOk});
        QTest::mouseClick(d.Button4, Qt::LeftButton);
        // First comes the question, answered with OK, then the refusal. The ASSERT also guards the
        // access to index 1 below.
        ASSERT_EQ(skript.meldungen().size(), 2u);
        EXPECT_EQ(skript.meldungen()[1].text, QString::fromUtf8(f.meldung));
        EXPECT_EQ(dateilesen(), neu);
        EXPECT_EQ(einstellungsdatei.einstellungenbereit, 1);
        EXPECT_EQ(fenster.anzahl("neustarten"), 0);
    }
}

// SetUp makes the folder but no settings file, so the save has no source. It must warn, leave no
// backup behind and keep the restore locked.
TEST_F(Infobox, SichernOhneEinstellungsdateiScheitert)
{
    Tinfo d;
    d.show();
    Meldungsskript skript;
    QTest::mouseClick(d.Button3, Qt::LeftButton);
    EXPECT_EQ(skript.texte(), QStringList{QStringLiteral("Sicherung der Konfiguration gescheitert.")});
    EXPECT_EQ(skript.meldungen()[0].art, Meldungsart::Warnung);
    EXPECT_FALSE(QFile::exists(sicherung()));
    EXPECT_FALSE(d.Button4->isEnabled());
}

// The reset deletes the settings file rather than writing defaults into it; a load without a file
// yields the defaults. As with the restore, Abbrechen leaves the file in place and only OK asks
// for a restart.
TEST_F(Infobox, GrundeinstellungEntferntDieEinstellungsdatei)
{
    dateischreiben(alt);
    Tinfo d;
    d.show();
    {
        Meldungsskript skript({KnopfAbbrechen});
        QTest::mouseClick(d.Button5, Qt::LeftButton);
    }
    EXPECT_TRUE(QFile::exists(inipfadermitteln()));
    EXPECT_EQ(fenster.anzahl("neustarten"), 0);
    Meldungsskript skript({KnopfOk});
    QTest::mouseClick(d.Button5, Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(inipfadermitteln()));
    EXPECT_EQ(einstellungsdatei.einstellungenbereit, 0);
    EXPECT_EQ(fenster.anzahl("neustarten"), 1);
}

TEST_F(Infobox, NenntDenZeichnungsimport)
{
    // DXF drawings are exported through dxflib, which the box credits.
    Tinfo d;
    // isVisible is true only once the box itself is shown, so the label cannot be checked before
    // this.
    d.show();
    EXPECT_TRUE(d.Kitlabel->isVisible());
    EXPECT_EQ(d.Kitlabel->text(), QStringLiteral("DXF-Export mit dxflib"));
}

// No update server exists: the start-up switch is off and cannot be ticked
// (OK keeps the stored setting), and the update search says so in German
// without opening a web address; pointing at it shows no address.
TEST_F(Infobox, UpdatesucheSagtDassEsKeinenServerGibt)
{
    // Stored as switched on, so the empty check box below cannot simply mirror the setting, and OK
    // would be caught if it wrote the box's state back as 0.
    zeichenhilfeneinstellungen.updatesautomatisch = 1;
    Tinfo d;
    d.show();
    EXPECT_FALSE(d.CheckBox1->isChecked());
    EXPECT_FALSE(d.CheckBox1->isEnabled());
    EXPECT_EQ(d.CheckBox1->toolTip(), QStringLiteral("Für Zeravin gibt es keinen Update-Server."));
    // A click on the disabled box must leave it unticked.
    QTest::mouseClick(d.CheckBox1, Qt::LeftButton);
    EXPECT_FALSE(d.CheckBox1->isChecked());

    Meldungsskript skript;
    Webadressenaufzeichnung adressen;
    // No real pointer moves in the test, so the enter event is sent by hand.
    QEvent hinein(QEvent::Enter);
    QApplication::sendEvent(d.Updatelabel, &hinein);
    // A single blank, not an empty text, is what the panel shows in place of an address.
    EXPECT_EQ(d.Panel1->text(), QStringLiteral(" "));
    QTest::mouseClick(d.Updatelabel, Qt::LeftButton);
    ASSERT_EQ(skript.meldungen().size(), 1u);
    EXPECT_EQ(skript.meldungen()[0].art, Meldungsart::Information);
    EXPECT_EQ(skript.meldungen()[0].text,
              QStringLiteral("Für Zeravin gibt es keinen Update-Server. Das Programm kann deshalb nicht nach neuen "
                             "Versionen suchen; installiert ist Version ") +
                  QStringLiteral(ZERAVIN_VERSION) + QLatin1Char('.'));
    EXPECT_TRUE(adressen.adressen().isEmpty());
    // The start page stays a link.
    QTest::mouseClick(d.Linklabel1, Qt::LeftButton);
    // The count covers the update click too: one address in total means the search opened none.
    EXPECT_EQ(adressen.adressen().size(), 1);

    QTest::mouseClick(d.Button1, Qt::LeftButton);
    // OK was pressed with the box unticked, yet the stored 1 survives.
    EXPECT_EQ(zeichenhilfeneinstellungen.updatesautomatisch, 1);
    EXPECT_EQ(global.mausstopp, 1);
}

// Needs no settings folder, hence a plain TEST without the fixture.
TEST(Dateidialoge, GehenDurchDieDateiwahl)
{
    // The answers are used up in order: a.zes for the open dialog, a name without extension for
    // the save dialog, and an empty name that stands for cancelling.
    Dateiwahlskript skript{{QStringLiteral("/tmp/a.zes")}, {QStringLiteral("/tmp/teil")}, {QString()}};
    // The dialog is found whatever the case of its name: "opendialog2" here and "OpenDialog2"
    // further down both reach one.
    EXPECT_EQ(gemeinsamendateidialogzeigen(nullptr, QStringLiteral("opendialog2"), QStringLiteral("/tmp")),
              QStringLiteral("/tmp/a.zes"));
    ASSERT_EQ(skript.anfragen().size(), 1u);
    EXPECT_EQ(skript.anfragen()[0].titel, QStringLiteral("Symbol laden"));
    EXPECT_TRUE(skript.anfragen()[0].filter.startsWith(QStringLiteral("Zeravin Symbole (*.ZES)|*.zes|")));
    EXPECT_EQ(skript.anfragen()[0].ordner, QStringLiteral("/tmp"));
    EXPECT_FALSE(skript.anfragen()[0].speichern);
    // A save dialog gives a name without extension its default one: the
    // symbol dialog the extension its symbols are saved under.
    EXPECT_EQ(gemeinsamendateidialogzeigen(nullptr, QStringLiteral("SaveDialog2")), QStringLiteral("/tmp/teil.zes"));
    EXPECT_TRUE(skript.anfragen()[1].speichern);
    // Cancelled, and a dialog that does not exist.
    EXPECT_TRUE(gemeinsamendateidialogzeigen(nullptr, QStringLiteral("OpenDialog2")).isEmpty());
    EXPECT_TRUE(gemeinsamendateidialogzeigen(nullptr, QStringLiteral("gibtsnicht")).isEmpty());
    // Four calls but three requests: the unknown name returns empty without opening a dialog, so
    // it uses up no answer.
    EXPECT_EQ(skript.anfragen().size(), 3u);
}

} // namespace infotest
