// The save options: section "Speichern" with its defaults and strict
// integers, the print values loaded beside it, and the dialog "Speichern"
// driven as a user does (minutes, folder, OK and Abbrechen).
#include <gtest/gtest.h>

#include "einstellungstest.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "files/formhilfen.h"
#include "files/speicherung.h"
#include "kernel/speicher/exportschalter.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/speicher/global.h"
#include "platform/standarddialoge.h"
#include "platform/zahlen.h"
#include "render/bildaufbau.h"

namespace speicherungtest {

// The tests here take an options record along one path: ini text is read into
// tspeicheroptionendaten by speicheroptionenladen, copied into the program by
// speicheroptionenuebernehmen, and written back by speicheroptionenspeichern or by OK in the
// dialog. Loading also fills the program-wide speicherwerte, bildaufbau and darstellbarkeit, so
// the fixture puts speicherwerte back to its defaults before and after a test; otherwise one
// test's print values would show up in the next.
class Speicheroptionen : public Einstellungstest
{
protected:
    void SetUp() override
    {
        Einstellungstest::SetUp();
        speicherwerte = TSpeicherwerte();
    }
    void TearDown() override
    {
        speicherwerte = TSpeicherwerte();
        Einstellungstest::TearDown();
    }
};

TEST_F(Speicheroptionen, OhneSektionGeltenDieVorgaben)
{
    // An entry in an unrelated section makes sure the ini file exists, so the defaults come from
    // the lack of "Speichern" and not from the lack of a file.
    eintragen(QStringLiteral("Andere"), QStringLiteral("x"), QStringLiteral("1"));
    tspeicheroptionendaten d;
    ASSERT_TRUE(speicheroptionenladen(d));
    // Fields not named below must come out of the load as the record's own initial values, because
    // the comparison covers the whole record.
    tspeicheroptionendaten erwartet;
    erwartet.autospeichern = 1;
    // The interval is held in milliseconds: 600000 is 10 minutes.
    erwartet.intervall = 600000;
    erwartet.sicherheitskopie = 1;
    erwartet.beendenspeichern = 1;
    erwartet.dxfsplinemodus = 1;
    erwartet.dxfschraffur = 1;
    erwartet.dxfhilfslinien = 1;
    erwartet.dxfunsichtbar = 1;
    EXPECT_EQ(d, erwartet);
    // The same load call sets these print values outside the record, so their defaults are checked
    // here as well.
    EXPECT_EQ(speicherwerte.segmentgroesse, 1);
    EXPECT_EQ(bildaufbau.texturgrenze, 1);
    EXPECT_EQ(speicherwerte.planexport, 0);
}

TEST_F(Speicheroptionen, RundlaufUndUebernahme)
{
    // Most values differ from what a load without the section gives, for example 180000 against
    // 600000 and 2 against 1, so a key that is not written or not read shows up as a difference.
    tspeicheroptionendaten d;
    d.autospeichern = 0;
    d.intervall = 180000;
    d.sicherheitskopie = 0;
    d.autosaveloeschen = 1;
    d.beendenspeichern = 2;
    d.dxfsplinemodus = 2;
    d.dxfunsichtbar = 1;
    d.autosaveverzeichnis = 1;
    // The blank and the umlauts check that the path passes through the ini text unchanged.
    d.autosavepfad = QStringLiteral("/tmp/Sicherungen äöü");
    d.bogen360 = 1;
    ASSERT_TRUE(speicheroptionenspeichern(d));
    // The key "Alle" holds the interval in milliseconds, not in minutes: 3 minutes are stored as
    // 180000.
    EXPECT_EQ(gespeichert(QStringLiteral("Speichern"), QStringLiteral("Alle")), QStringLiteral("180000"));
    tspeicheroptionendaten gelesen;
    ASSERT_TRUE(speicheroptionenladen(gelesen));
    EXPECT_EQ(gelesen, d);

    // Taking over is a step of its own after loading; it spreads the record over global and
    // exportschalter, where dxfsplinemodus arrives as kurvenexportmodus.
    speicheroptionenuebernehmen(gelesen);
    EXPECT_EQ(global.autospeicherintervall, 180000);
    EXPECT_EQ(global.beendenspeichern, 2);
    EXPECT_EQ(global.autosaveloeschen, 1);
    EXPECT_EQ(global.autosavepfad, d.autosavepfad);
    EXPECT_EQ(exportschalter.kurvenexportmodus, 2);
}

TEST_F(Speicheroptionen, KeineGanzzahlBrichtDasLadenAbUndSetztNichts)
{
    for (const char *schluessel : {"Alle", "bei Programmende", "DXFSplinemodus"}) {
        SCOPED_TRACE(schluessel);
        // Each round starts from a new ini file, so exactly one key is bad and the bad key of the
        // round before cannot cause the exception.
        QFile::remove(inipfadermitteln());
        // These two entries are valid and would set keinehilfslinien and planexport to 1. Both
        // must still be 0 after the exception, so the load may not apply other sections before the
        // strict integers have been converted.
        eintragen(QStringLiteral("Drucken"), QStringLiteral("Keine Hilfslinien"), QStringLiteral("1"));
        eintragen(QStringLiteral("PLA-Export"), QStringLiteral("aktiv"), QStringLiteral("1"));
        eintragen(QStringLiteral("Speichern"), QString::fromUtf8(schluessel), QStringLiteral("1,5"));
        tspeicheroptionendaten d;
        // 7 is neither a default nor in the file, so a write to the record before the exception
        // would be seen.
        d.intervall = 7;
        EXPECT_THROW(speicheroptionenladen(d), Konvertierungsfehler);
        EXPECT_EQ(d.intervall, 7);
        EXPECT_EQ(speicherwerte.planexport, 0);
        EXPECT_EQ(darstellbarkeit.keinehilfslinien, 0);
    }
}

TEST_F(Speicheroptionen, DruckwerteUndPlanexport)
{
    // A stored 5 does not come through: segmentgroesse is 1 afterwards, the value it also has with
    // no entry at all.
    eintragen(QStringLiteral("Drucken"), QStringLiteral("Segmente"), QStringLiteral("5"));
    eintragen(QStringLiteral("Drucken"), QStringLiteral("Funktion"), QStringLiteral("2"));
    eintragen(QStringLiteral("Drucken"), QStringLiteral("Texturgrenze"), QStringLiteral("0"));
    eintragen(QStringLiteral("Drucken"), QStringLiteral("PDFoptimieren"), QStringLiteral("1"));
    eintragen(QStringLiteral("PLA-Export"), QStringLiteral("aktiv"), QStringLiteral("1"));
    // Set to 1 beforehand to show that the load puts stretch0 to 0 although the file has no entry
    // for it.
    speicherwerte.stretch0 = 1;
    tspeicheroptionendaten d;
    ASSERT_TRUE(speicheroptionenladen(d));
    EXPECT_EQ(speicherwerte.segmentgroesse, 1);
    EXPECT_EQ(speicherwerte.druckmethode, 2);
    EXPECT_EQ(bildaufbau.texturgrenze, 0);
    EXPECT_EQ(speicherwerte.pdfoptimieren, 1);
    EXPECT_EQ(speicherwerte.planexport, 1);
    EXPECT_EQ(speicherwerte.stretch0, 0);
}

TEST_F(Speicheroptionen, KeineHilfslinienKommenUnterIhremSchluesselZurueck)
{
    darstellbarkeit.keinehilfslinien = 1;
    ASSERT_TRUE(druckeinstellungenspeichern());
    // Cleared in memory after saving, so the 1 seen at the end can come only from the file. The
    // writer is druckeinstellungenspeichern and the reader speicheroptionenladen; the two must
    // agree on section and key.
    darstellbarkeit.keinehilfslinien = 0;
    tspeicheroptionendaten d;
    ASSERT_TRUE(speicheroptionenladen(d));
    EXPECT_EQ(darstellbarkeit.keinehilfslinien, 1);
}

// --- The dialog ---


class Speicherdialog : public Speicheroptionen
{
protected:
    void SetUp() override
    {
        // The dialog takes what it shows from global, so the values have to be set before a
        // TSpeicherung is created; a test that needs others overwrites them first.
        Speicheroptionen::SetUp();
        global.autospeichern = 1;
        global.autospeicherintervall = 600000;
        global.beendenspeichern = 1;
        global.letzterordner = QStringLiteral("/home/nutzer/Zeichnungen");
    }
    // A click on the box itself (a wide check box takes clicks only on its box and text).
    static void ankreuzen(QAbstractButton *knopf)
    {
        // Six pixels from the left edge at half height hits the box whatever the width of the
        // control.
        QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(6, knopf->height() / 2));
    }
    static void minuteneingeben(TSpeicherung &d, const QString &text)
    {
        // The field already shows the current minutes and typed keys are added to its text, so it
        // is emptied first.
        d.edit1->clear();
        QTest::keyClicks(d.edit1, text);
    }
};

TEST_F(Speicherdialog, ZeigtDieProgrammwerte)
{
    global.beendenspeichern = 2;
    global.autospeichern = 0;
    global.sicherheitskopie = 1;
    global.autosaveloeschen = 1;
    global.autospeicherintervall = 300000;
    TSpeicherung d;
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Speichern"));
    EXPECT_EQ(d.RadioGroup1->itemindex(), 2);
    EXPECT_FALSE(d.CheckBox1->isChecked());
    EXPECT_FALSE(d.edit1->isEnabled());
    // 300000 ms / 60000 = 5 minutes. The field is filled even while automatic saving is off and it
    // cannot be edited.
    EXPECT_EQ(d.edit1->text(), QStringLiteral("5"));
    EXPECT_TRUE(d.CheckBox2->isChecked());
    EXPECT_TRUE(d.CheckBox3->isChecked());
    // Without an own folder the field shows the last folder, disabled.
    EXPECT_EQ(d.Edit2->text(), global.letzterordner);
    EXPECT_FALSE(d.Edit2->isEnabled());
    EXPECT_FALSE(d.SpeedButton1->isEnabled());
    ankreuzen(d.CheckBox1);
    EXPECT_TRUE(d.edit1->isEnabled());
}

TEST_F(Speicherdialog, MinutenWerdenBegrenztUndGerundetGespeichert)
{
    struct Fall
    {
        int32_t vorher;
        const char *eingabe; // null: leave the field as shown
        int32_t gespeichert;
    };
    // The result is a whole number of minutes from 1 to 60, stored in milliseconds: 75 is cut to
    // 60, giving 3600000, and 7,4 is rounded to 7, giving 420000. Text that has no value counts
    // like 0 and ends at 60000.
    const Fall faelle[] = {
        {90000, nullptr, 120000}, // 1.5 minutes are shown whole
        {600000, "0", 60000},
        {600000, "75", 3600000},
        {600000, "7,4", 420000},
        {600000, "abc", 60000},
        {600000, "3*5", 900000},     // an expression
        {600000, "2,5*2", 300000},   // with the decimal comma
        {600000, "1/0", 60000},      // no value: 0, held at the minimum
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.eingabe ? f.eingabe : "-");
        global.autospeicherintervall = f.vorher;
        global.letztespeicherung = 0;
        TSpeicherung d;
        d.show();
        if (f.eingabe)
            minuteneingeben(d, QString::fromUtf8(f.eingabe));
        QTest::mouseClick(d.Button1, Qt::LeftButton);
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(global.autospeicherintervall, f.gespeichert);
        // Program and ini file must hold the same corrected value, not the text typed.
        EXPECT_EQ(gespeichert(QStringLiteral("Speichern"), QStringLiteral("Alle")), QString::number(f.gespeichert));
        EXPECT_EQ(global.mausstopp, 1);
    }
}

TEST_F(Speicherdialog, OkSchreibtSchalterUndDxfWerte)
{
    global.sicherheitskopie = 0; // the check box turns it on
    // These values are set in the program and not touched in the dialog, yet OK has to write them.
    // Without an entry the spline mode and the hatching load as 1, so the 0 read back below proves
    // that they were stored.
    exportschalter.kurvenexportmodus = 0;
    exportschalter.schraffurexport = 0;
    exportschalter.bogen360 = 1;
    TSpeicherung d;
    d.show();
    d.RadioGroup1->knopf(0)->click();
    ankreuzen(d.CheckBox2);
    ankreuzen(d.CheckBox3);
    QTest::mouseClick(d.Button1, Qt::LeftButton);
    EXPECT_EQ(global.beendenspeichern, 0);
    EXPECT_EQ(global.sicherheitskopie, 1);
    EXPECT_EQ(global.autosaveloeschen, 1);
    tspeicheroptionendaten gelesen;
    ASSERT_TRUE(speicheroptionenladen(gelesen));
    EXPECT_EQ(gelesen.beendenspeichern, 0);
    EXPECT_EQ(gelesen.sicherheitskopie, 1);
    EXPECT_EQ(gelesen.dxfsplinemodus, 0);
    EXPECT_EQ(gelesen.dxfschraffur, 0);
    EXPECT_EQ(gelesen.bogen360, 1);
}

TEST_F(Speicherdialog, AbweichendesVerzeichnisUebernimmtDenLetztenOrdner)
{
    TSpeicherung d;
    d.show();
    ankreuzen(d.CheckBox5);
    // Ticking the box copies the last folder into global at once, before OK; the ini file gets it
    // only with the click on Button1.
    EXPECT_EQ(global.autosavepfad, global.letzterordner);
    EXPECT_EQ(d.Edit2->text(), global.letzterordner);
    EXPECT_TRUE(d.SpeedButton1->isEnabled());
    QTest::mouseClick(d.Button1, Qt::LeftButton);
    EXPECT_EQ(gespeichert(QStringLiteral("Speichern"), QStringLiteral("Autosavepfad")), global.letzterordner);
    EXPECT_EQ(gespeichert(QStringLiteral("Speichern"), QStringLiteral("Autosaveverzeichnis")), QStringLiteral("1"));
}

TEST_F(Speicherdialog, DurchsuchenUndAbbrechen)
{
    // Takes the place of the system's folder dialog and records each question; with no answer
    // queued the question counts as cancelled.
    Standarddialogskript wahl;
    global.autosaveverzeichnis = 1;
    global.autosavepfad = QStringLiteral("/alt");
    TSpeicherung d;
    d.show();
    // A cancelled folder dialog changes nothing.
    QTest::mouseClick(d.SpeedButton1, Qt::LeftButton);
    ASSERT_EQ(wahl.ordnerfragen().size(), 1u);
    // The title is compared exactly, including its two blanks before "Speichern".
    EXPECT_EQ(wahl.ordnerfragen()[0].titel, QStringLiteral("Verzeichnis für automatisches  Speichern"));
    EXPECT_EQ(wahl.ordnerfragen()[0].start, QStringLiteral("/alt"));
    EXPECT_EQ(global.autosavepfad, QStringLiteral("/alt"));
    // A 50-character folder shows 3 + "..." + 31 characters and the full path as hint.
    const QString antwort = QStringLiteral("/daten/") + QString(42, QLatin1Char('x')) + QStringLiteral("z");
    // 7 characters of "/daten/", 42 times x and one z make 50.
    ASSERT_EQ(antwort.size(), 50);
    wahl.ordner({antwort});
    QTest::mouseClick(d.SpeedButton1, Qt::LeftButton);
    EXPECT_EQ(global.autosavepfad, antwort);
    EXPECT_EQ(d.Edit2->text(), QStringLiteral("/da...") + QString(30, QLatin1Char('x')) + QStringLiteral("z"));
    EXPECT_EQ(d.Edit2->text().size(), 37);
    EXPECT_EQ(d.Edit2->toolTip(), antwort);
    // Abbrechen stores nothing, but the chosen folder stays the program's.
    QTest::mouseClick(d.Button2, Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Rejected);
    // No ini file exists, so neither choosing a folder nor Abbrechen has written anything.
    EXPECT_FALSE(QFile::exists(inipfadermitteln()));
    EXPECT_EQ(global.autosavepfad, antwort);
    EXPECT_EQ(global.mausstopp, 1);
    // A short folder shows no hint.
    d.Edit2->setText(QStringLiteral("/kurz"));
    EXPECT_TRUE(d.Edit2->toolTip().isEmpty());
}

} // namespace speicherungtest
