// The drawing options: their defaults in section "Projektoptionen" with the
// start-up's fallbacks, and the dialog "Zeichnungsoptionen" / "Blattoptionen"
// driven as a user does: format recognition, units, proportions, scale,
// Abbrechen restoring the values, and OK storing them and rescaling the drawing.
#include <gtest/gtest.h>

#include "einstellungstest.h"

#include <QFocusEvent>
#include <QPrinter>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <optional>

#include "files/formhilfen.h"
#include "files/projektoptionen.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/speicher/entfernen.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "kernel/konstruktion/abrunden.h"
#include "files/werkzeugeinstellungen.h"
#include "gemeinsam/meldeprotokoll.h"
#include "input/werkzeugoptionen.h"
#include "platform/drucker.h"
#include "platform/formlauf.h"
#include "platform/zustandsanmeldung.h"

namespace projektoptionentest {

// A printer whose printable area is given (none: no printer).
class Testdrucker : public Druckerzugang
{
public:
    std::optional<Druckermasse> m;
    std::optional<Druckermasse> masse() override { return m; }
    // Does nothing, so the printable area stays exactly as the test gave it, whichever orientation
    // the dialog asks for.
    void querformatsetzen(bool) override {}
    // Adds a margin of 5 on each side: a printable area of 299 x 212 belongs to a page of 309 x
    // 222.
    void druckbereich(int32_t breite, int32_t hoehe) { m = Druckermasse{breite + 10, hoehe + 10, breite, hoehe, 5, 5}; }
};

// Gives each test a dialog environment without a real printer or main window: the printer is a
// test object, and messages to the rest of the program end in a recorder whose counts and texts
// the tests read. The starting point is a portrait A4 sheet in millimetres at 1:100, and many
// expected values are derived from it.
class Projektoptionen : public Einstellungstest
{
protected:
    Testdrucker drucker;
    Meldeprotokoll fenster; // the main window and the printer

    void SetUp() override
    {
        // The program reset comes before the values below, which it would otherwise wipe out.
        programmzustandzuruecksetzen();
        Einstellungstest::SetUp();
        fenster.druckerwahlgelingt = true;
        // The recorder has to be registered before a dialog opens, or the counts of the tests
        // would miss messages.
        fenster.anmelden({Meldeweg::fenster, Meldeweg::ebenenlisten, Meldeweg::stillisten, Meldeweg::eingabepanel,
                         Meldeweg::textleiste, Meldeweg::zeichnung, Meldeweg::drucker});
        global.einheit = 1;
        global.einheitenfaktor = 1.0;
        global.einheitenname = QStringLiteral("mm");
        global.massstab = 100;
        global.blattbreite = 210;
        global.blatthoehe = 297;
        global.blattrandanzeigen = 1;
    }
    void TearDown() override
    {
        // The recorder is a member of this fixture, so the message paths are reset before it is
        // destroyed.
        meldewegezuruecksetzen();
        Einstellungstest::TearDown();
        programmzustandzuruecksetzen();
    }
    static QRadioButton *knopf(QWidget &d, const char *name)
    {
        auto *k = d.findChild<QRadioButton *>(QLatin1String(name));
        // ASSERT_NE needs a function returning void, so a missing button is only reported here and
        // the caller still gets the null pointer.
        EXPECT_NE(k, nullptr) << name;
        return k;
    }
    static QRadioButton *gecheckt(TProjektoptionen &d)
    {
        // Each group of the dialog can have a checked button of its own, for the scale as well as
        // for the format. Only buttons sitting directly in GroupBox1 count here.
        for (QRadioButton *k : d.findChildren<QRadioButton *>())
            if (k->isChecked() && k->parentWidget()->objectName() == QLatin1String("GroupBox1"))
                return k;
        return nullptr;
    }
    static void betreten(QWidget *feld)
    {
        // The event is sent directly, because a real focus change would depend on the window being
        // active on the test machine.
        QFocusEvent ereignis(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(feld, &ereignis);
    }
    static void tippen(Zahlenfeld *feld, const QString &text)
    {
        // With everything selected, the first key replaces the old text. The keys arrive one at a
        // time, so the field's handlers also see the values in between: typing 420 passes through
        // 4 and 42.
        feld->selectAll();
        QTest::keyClicks(feld, text);
    }
};

TEST_F(Projektoptionen, OeffnenErkenntDasBlattformat)
{
    struct Fall
    {
        int32_t breite, hoehe;
        uint8_t blattrand;
        int32_t druckbreite, druckhoehe; // 0: no printer
        const char *knopf;
    };
    // The last two rows pin the tolerance of the printer match: a printable width of 299 is 2 more
    // than the sheet's 297 and still counts as the printer's page, while 300 is 3 more and the
    // sheet is taken as A4 landscape.
    const Fall faelle[] = {
        {210, 297, 1, 0, 0, "RadioButton5"},
        {1189, 841, 1, 0, 0, "RadioButton15"},
        {148, 210, 1, 0, 0, "RadioButton19"},
        {148, 210, 0, 0, 0, "RadioButton14"}, // A5 only while the sheet border is on
        {500, 400, 1, 0, 0, "RadioButton14"},
        {297, 210, 1, 299, 212, "RadioButton13"}, // the printer's page wins over A4
        {297, 210, 1, 300, 212, "RadioButton6"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.knopf);
        global.blattbreite = f.breite;
        global.blatthoehe = f.hoehe;
        global.blattrandanzeigen = f.blattrand;
        // Removes the printer of the row before, so a row with 0 really runs without one.
        drucker.m.reset();
        if (f.druckbreite)
            drucker.druckbereich(f.druckbreite, f.druckhoehe);
        TProjektoptionen d(drucker);
        d.show();
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Zeichnungsoptionen"));
        ASSERT_NE(gecheckt(d), nullptr);
        EXPECT_EQ(gecheckt(d)->objectName(), QLatin1String(f.knopf));
        const bool beliebig = std::string_view(f.knopf) == "RadioButton14";
        // The size fields can be edited only for the free format, RadioButton14.
        EXPECT_EQ(d.edit2->isEnabled(), beliebig);
        // Recognising the format must only select a button; writing a standard size back would
        // change the user's sheet.
        EXPECT_EQ(global.blattbreite, f.breite);
        EXPECT_EQ(global.blatthoehe, f.hoehe);
        // RadioButton3 stands for 1:100, the scale set in SetUp, so the field for a free scale
        // stays locked.
        EXPECT_EQ(knopf(d, "RadioButton3")->isChecked(), true);
        EXPECT_FALSE(d.edit1->isEnabled());
    }
}

TEST_F(Projektoptionen, EinheitenwechselZeigtDasBlattInDerNeuenEinheit)
{
    struct Fall
    {
        int item;
        uint8_t einheit;
        const char *name;
        const char *label;
    };
    // The position in the list is not the unit's number: item 4 is unit 5, item 5 is unit 7 and
    // item 6 is unit 6.
    const Fall faelle[] = {
        {1, 2, "cm", "cm"}, {4, 5, "in", "Inch"}, {5, 7, "yd", "Yard"}, {6, 6, "ft", "Feet"}, {7, 8, "mls", "Miles"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        // The click in the row before changed the global unit, and that dialog was never
        // cancelled, so the unit is put back here.
        global.einheit = 1;
        global.einheitenfaktor = 1.0;
        TProjektoptionen d(drucker);
        d.show();
        d.RadioGroup1->knopf(f.item)->click();
        EXPECT_EQ(global.einheit, f.einheit);
        EXPECT_EQ(global.einheitenname, QLatin1String(f.name));
        EXPECT_EQ(d.Label4->text(), QLatin1String(f.label));
        EXPECT_EQ(d.Label5->text(), QLatin1String(f.label));
    }
    // cm: the A4 portrait sheet reads 21 × 29,7, limits 5 .. 250 after the
    // switch, 5 .. 300 when the dialog opens in cm.
    TProjektoptionen d(drucker);
    d.show();
    d.RadioGroup1->knopf(1)->click();
    // 210 * 0.1 = 21 and 297 * 0.1 = 29.7, shown with a comma and without trailing zeros.
    EXPECT_EQ(d.edit2->text(), QStringLiteral("21"));
    EXPECT_EQ(d.edit3->text(), QStringLiteral("29,7"));
    EXPECT_EQ(global.einheitenfaktor, 0.1);
    EXPECT_EQ(d.edit2->MinValue, 5);
    EXPECT_EQ(d.edit2->MaxValue, 250);
    // Showing the same dialog again runs the opening a second time, now with cm as the current
    // unit, which leads to the other upper limit.
    d.hide();
    d.show();
    EXPECT_EQ(d.RadioGroup1->itemindex(), 1);
    EXPECT_EQ(d.edit3->MinValue, 5);
    EXPECT_EQ(d.edit3->MaxValue, 300);
}

TEST_F(Projektoptionen, AbbrechenStelltAllesWiederHer)
{
    // The Esc key and the button are two ways out and have to restore the same values.
    for (const bool esc : {false, true}) {
        SCOPED_TRACE(esc ? "Esc" : "Abbrechen");
        TProjektoptionen d(drucker);
        d.show();
        // Unit, sheet format and scale are all changed first, so that each of them has something
        // to restore.
        d.RadioGroup1->knopf(2)->click();
        knopf(d, "RadioButton12")->click();
        knopf(d, "RadioButton2")->click();
        // The choices reach the global state at once and not only on OK, which is why cancelling
        // has to put the old values back.
        EXPECT_EQ(global.massstab, 50);
        EXPECT_EQ(global.blattbreite, 841);
        if (esc)
            QTest::keyClick(&d, Qt::Key_Escape);
        else
            QTest::mouseClick(d.Button2, Qt::LeftButton);
        // Cancelling ends the dialog with 2, OK with 1.
        EXPECT_EQ(d.result(), 2);
        EXPECT_EQ(global.einheit, 1);
        EXPECT_EQ(global.einheitenfaktor, 1.0);
        EXPECT_EQ(global.einheitenname, QStringLiteral("mm"));
        EXPECT_EQ(global.massstab, 100);
        EXPECT_EQ(global.blattbreite, 210);
        EXPECT_EQ(global.blatthoehe, 297);
        EXPECT_EQ(global.mausstopp, 1);
        // A cancelled dialog leaves no trace outside: no redraw is requested and no settings file
        // is created.
        EXPECT_EQ(fenster.anzahl("vollbild"), 0);
        EXPECT_FALSE(QFile::exists(inipfadermitteln()));
    }
}

TEST_F(Projektoptionen, OkOhneAenderungSpeichertZentriertUndGleichtAb)
{
    TProjektoptionen d(drucker);
    d.show();
    QTest::mouseClick(d.Button1, Qt::LeftButton);
    EXPECT_EQ(d.result(), 1);
    // The sheet is centred in a drawing 10000 wide: (10000 - 210) / 2 = 4895. The height gives
    // (10000 - 297) / 2 = 4851.5.
    EXPECT_EQ(global.blattx, 4895);
    EXPECT_EQ(global.blatty, 4852); // 4851.5 rounds to even
    // The centred sheet is stored in the sheet table.
    EXPECT_EQ(global.blatttabelle[1], (tblattdaten{4895, 4852, 210, 297}));
    // Each message must go out exactly once, even though nothing was changed in the dialog.
    EXPECT_EQ(fenster.anzahl("druckformatabgleichen"), 1);
    EXPECT_EQ(fenster.anzahl("vollbild"), 1);
    EXPECT_EQ(fenster.anzahl("werkzeugpanelsauffrischen"), 1);
    EXPECT_EQ(global.massstab, 100.0); // the layer manager's label reads it
    const QString p = QStringLiteral("Projektoptionen");
    // Sheet sizes are stored in millimetres. The colon at the end belongs to the key, so the name
    // must be spelled exactly like this.
    EXPECT_EQ(gespeichert(p, QStringLiteral("varBlattformatBreite:")), QStringLiteral("210"));
    EXPECT_EQ(gespeichert(p, QStringLiteral("varBlattformatHöhe:")), QStringLiteral("297"));
    EXPECT_EQ(gespeichert(p, QStringLiteral("Einheitenname")), QStringLiteral("mm"));
    EXPECT_EQ(gespeichert(p, QStringLiteral("Einheit")), QStringLiteral("1"));
    EXPECT_EQ(gespeichert(p, QStringLiteral("Faktor")), QStringLiteral("1"));
    EXPECT_EQ(gespeichert(p, QStringLiteral("Maßstab")), QStringLiteral("100"));
}

// "Drucker einrichten..." shows the set-up dialog of the current printer;
// without a printer nothing is shown.
TEST_F(Projektoptionen, DruckereinrichtungZeigtDenDialogDesDruckers)
{
    TProjektoptionen d(drucker);
    d.show();
    // A PDF printer makes the test independent of the printers installed on the machine.
    auto pdf = std::make_unique<QPrinter>(QPrinter::HighResolution);
    pdf->setOutputFormat(QPrinter::PdfFormat);
    // Ownership of the printer passes on here, so the test must not use pdf afterwards.
    aktuellendruckersetzen(std::move(pdf));
    // Has to exist before the click, so that it meets the set-up dialog as that opens.
    Formskript skript;
    QTest::mouseClick(d.Button5, Qt::LeftButton);
    EXPECT_EQ(skript.formen(), QStringList{QStringLiteral("Druckereinstellung")});
    aktuellendruckersetzen(nullptr);
    QTest::mouseClick(d.Button5, Qt::LeftButton);
    // The list still holds the one form of the first click, so the second click opened nothing.
    EXPECT_EQ(skript.formen().size(), 1);
    druckerneusuchen();
}

TEST_F(Projektoptionen, BlattmodusZeigtNurDenNamen)
{
    global.blattmodus = 1;
    // Keeps a copy of the table entry, because the dialog will change the sheet width to 420 and
    // the entry must not follow.
    const tblattdaten blatt = global.blatttabelle[1];
    TProjektoptionen d(drucker);
    // The caller enters the name before opening; neither show() nor OK may overwrite it.
    d.Edit4->setText(QStringLiteral("Blatt 2"));
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Blattoptionen"));
    // isHidden() asks for the state of the group itself and does not depend on whether its parents
    // are visible.
    EXPECT_TRUE(d.GroupBox2->isHidden());
    EXPECT_TRUE(d.RadioGroup1->isHidden());
    EXPECT_FALSE(d.GroupBox3->isHidden());
    knopf(d, "RadioButton8")->click();
    QTest::mouseClick(d.Button1, Qt::LeftButton);
    EXPECT_EQ(d.Edit4->text(), QStringLiteral("Blatt 2"));
    EXPECT_EQ(global.blattbreite, 420);
    // The caller stores the sheet in sheet mode.
    EXPECT_EQ(global.blatttabelle[1], blatt);
}

TEST_F(Projektoptionen, ProportionenBleibenBeimTippenErhalten)
{
    TProjektoptionen d(drucker);
    d.show();
    // The free format has to be chosen first, since the size fields are locked for the others.
    d.RadioButton14->click();
    QTest::mouseClick(d.SpeedButton31, Qt::LeftButton);
    ASSERT_TRUE(d.SpeedButton31->isChecked());
    // Entering the field fixes the ratio, here 210 to 297, before the first key. The short values
    // in between therefore cannot distort it.
    betreten(d.edit2);
    tippen(d.edit2, QStringLiteral("420"));
    // 420 * 297 / 210 = 594. The other field follows while typing; the global size is checked only
    // after Enter.
    EXPECT_EQ(d.edit3->text(), QStringLiteral("594"));
    QTest::keyClick(d.edit2, Qt::Key_Return);
    EXPECT_EQ(global.blattbreite, 420);
    EXPECT_EQ(global.blatthoehe, 594);
    // After Enter the ratio is gone: typing changes the width only.
    tippen(d.edit2, QStringLiteral("300"));
    EXPECT_EQ(d.edit3->text(), QStringLiteral("594"));
    QTest::keyClick(d.edit2, Qt::Key_Return);
    EXPECT_EQ(global.blattbreite, 300);
    EXPECT_EQ(global.blatthoehe, 594);
    // Without the button down the height stays; values are held within 50 .. 3000.
    QTest::mouseClick(d.SpeedButton31, Qt::LeftButton);
    betreten(d.edit3);
    tippen(d.edit3, QStringLiteral("4000"));
    QTest::keyClick(d.edit3, Qt::Key_Return);
    // The limit is applied on Enter, and both the field and the stored height get the corrected
    // value.
    EXPECT_EQ(d.edit3->text(), QStringLiteral("3000"));
    EXPECT_EQ(global.blatthoehe, 3000);
    EXPECT_EQ(global.blattbreite, 300);
}

TEST_F(Projektoptionen, BeliebigerMassstab)
{
    struct Fall
    {
        const char *eingabe;
        double massstab;
        const char *text; // after leaving the field
    };
    // A free scale ends as a whole number from 1 to 1000000: 1234,6 is rounded to 1235, 5000000 is
    // cut to the upper limit, and an empty field counts as 1.
    const Fall faelle[] = {
        {"0,5", 1, "1"}, {"250", 250, "250"}, {"1234,6", 1235, "1235"}, {"", 1, "1"}, {"5000000", 1000000, "1000000"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.eingabe);
        // The dialog of the row before has already written its scale, so each row starts from 100
        // again.
        global.massstab = 100;
        TProjektoptionen d(drucker);
        d.show();
        d.RadioButton4->click();
        EXPECT_TRUE(d.edit1->isEnabled());
        // Choosing the free scale only unlocks the field; the scale changes when the entry is
        // confirmed.
        EXPECT_EQ(global.massstab, 100);
        // Cleared separately, because for the empty text keyClicks sends no key and the old number
        // would stay.
        d.edit1->clear();
        QTest::keyClicks(d.edit1, QString::fromUtf8(f.eingabe));
        QTest::keyClick(d.edit1, Qt::Key_Return);
        EXPECT_EQ(global.massstab, f.massstab);
        EXPECT_EQ(d.edit1->text(), QLatin1String(f.text));
    }
}

TEST_F(Projektoptionen, MassstabwechselSkaliertEbenenOhneEigenenMassstab)
{
    // The object store has to be set up before lines can be created, and the undo step below
    // before they can be assigned to it.
    systemkerninitialisieren();
    global.zoomfaktor = 1.0;
    global.aktivefolie = 1;
    global.linienstil = 1;
    global.undotiefe = 50;
    global.nullpunktx = 100;
    global.nullpunkty = 50;
    // Part 2 gets a scale of its own and must therefore keep its geometry when the drawing's scale
    // changes.
    global.planteilmassstab[2] = 20;
    undoschrittanlegen();
    auto linie = [](uint8_t planteil, double x1, double y1, double x2, double y2) {
        // The call that creates the line takes no part, so the part is chosen through the global
        // state.
        global.aktiverplanteil = planteil;
        const int32_t p = linieerzeugen(0, 0, x1, y1, x2, y2, 0);
        erstellschrittsetzen(p, speicher.undoschritt);
        tauschschrittsetzen(p, 0);
        return p;
    };
    // Both lines have the same coordinates; a difference after the change can come only from the
    // scale of their part.
    const int32_t frei = linie(1, 110, 60, 130, 90);
    const int32_t eigen = linie(2, 110, 60, 130, 90);
    // The helper has left part 2 active, so part 1 is chosen again before the dialog opens.
    global.aktiverplanteil = 1;
    abrunden.abrundungsradius = 4;

    TProjektoptionen d(drucker);
    d.show();
    knopf(d, "RadioButton2")->click();
    QTest::mouseClick(d.Button1, Qt::LeftButton);

    double x1, y1, x2, y2;
    linienpunktelesen(frei, x1, y1, x2, y2);
    // From 1:100 to 1:50 everything doubles around the origin (100, 50): 100 + (110 - 100) * 2 =
    // 120 and 50 + (60 - 50) * 2 = 70. The end point moves the same way to (160, 130).
    EXPECT_DOUBLE_EQ(x1, 120);
    EXPECT_DOUBLE_EQ(y1, 70);
    EXPECT_DOUBLE_EQ(x2, 160);
    EXPECT_DOUBLE_EQ(y2, 130);
    linienpunktelesen(eigen, x1, y1, x2, y2);
    EXPECT_DOUBLE_EQ(x1, 110);
    EXPECT_DOUBLE_EQ(x2, 130);
    // The fillet radius is a length in the drawing as well and doubles from 4 to 8.
    EXPECT_EQ(abrunden.abrundungsradius, 8);
    // After the rescaling neither the adjustment flag nor a mark on the line may remain.
    EXPECT_EQ(global.massstabsanpassung, 0);
    EXPECT_EQ(speicher.objektmarkiert[frei], 0);
    EXPECT_EQ(gespeichert(QStringLiteral("Projektoptionen"), QStringLiteral("Maßstab")), QStringLiteral("50"));
    zeichnungleeren();
}

// --- Settings ---

TEST_F(Projektoptionen, LadenOhneDateiGibtDieVorgaben)
{
    tprojektoptionendaten d;
    ASSERT_TRUE(projektoptionenladen(d));
    // In order: sheet width and height, unit number, unit name, unit factor and scale. The
    // defaults are in metres, not in the millimetres of SetUp.
    EXPECT_EQ(d, (tprojektoptionendaten{390, 270, 3, QStringLiteral("m"), 0.001, 100}));
    EXPECT_TRUE(fenster.texte("druckerwaehlen").isEmpty());
}

TEST_F(Projektoptionen, LadenKorrigiertEinheitUndFaktor)
{
    const QString p = QStringLiteral("Projektoptionen");
    // Number, name and factor do not describe a known unit here; loading replaces all three
    // together, so they always fit each other.
    eintragen(p, QStringLiteral("Einheit"), QStringLiteral("9"));
    eintragen(p, QStringLiteral("Einheitenname"), QStringLiteral("xx"));
    eintragen(p, QStringLiteral("Faktor"), QStringLiteral("0.0001"));
    // The scale may be stored with a comma and is read as 12.5.
    eintragen(p, QStringLiteral("Maßstab"), QStringLiteral("12,5"));
    // This entry and the next do not belong to the returned structure; loading puts them straight
    // into the tool options and tool settings.
    eintragen(p, QStringLiteral("Blatt fix"), QStringLiteral("1"));
    eintragen(p, QStringLiteral("Gefülltes Vieleck Definition"), QStringLiteral("2"));
    // The single closing bracket is part of the key. The printer's name is passed on as a message,
    // which the recorder catches.
    eintragen(QStringLiteral("Druckereinstellungen"), QStringLiteral("Aktiver Drucker)"), QStringLiteral("Büro"));
    tprojektoptionendaten d;
    ASSERT_TRUE(projektoptionenladen(d));
    EXPECT_EQ(d.einheit, 3);
    EXPECT_EQ(d.einheitenname, QStringLiteral("m"));
    EXPECT_EQ(d.einheitenfaktor, 0.001);
    EXPECT_EQ(d.massstab, 12.5);
    EXPECT_EQ(werkzeugoptionen.blattfix, 1);
    EXPECT_EQ(werkzeugeinstellungen.gefuelltesvieleckdefinition, 2);
    EXPECT_EQ(fenster.texte("druckerwaehlen"), QStringList{QStringLiteral("Büro")});
}

TEST_F(Projektoptionen, StartMitUnlesbaremAbschnittNimmtDieRueckfallwerte)
{
    struct Fall
    {
        const char *breite;
        int32_t blattbreite, blatthoehe;
        double massstab;
        uint8_t einheit;
    };
    // In the first row only the height is missing, so it takes the default 270. A width that is no
    // whole number discards the section and gives 297 x 210. A width of 0 is replaced on its own
    // by 297, while the height stays at 270.
    const Fall faelle[] = {
        {"420", 420, 270, 100, 3},
        {"12,5", 297, 210, 100, 3}, // the whole section is ignored
        {"0", 297, 270, 100, 3},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.breite);
        global = TGlobal();
        // Set to 1 beforehand, so the check at the end shows that the start clears it.
        global.blattvomdrucker = 1;
        eintragen(QStringLiteral("Projektoptionen"), QStringLiteral("varBlattformatBreite:"), QLatin1String(f.breite));
        eintragen(QStringLiteral("Projektoptionen"), QStringLiteral("Maßstab"), QStringLiteral("100"));
        ASSERT_TRUE(projektoptionenstarten());
        EXPECT_EQ(global.blattbreite, f.blattbreite);
        EXPECT_EQ(global.blatthoehe, f.blatthoehe);
        EXPECT_EQ(global.massstab, f.massstab);
        EXPECT_EQ(global.einheit, f.einheit);
        EXPECT_EQ(global.einheitenfaktor, 0.001);
        EXPECT_EQ(global.blattvomdrucker, 0);
    }
}

TEST_F(Projektoptionen, RundlaufDerSechsWerte)
{
    // Each value differs from the default, so an entry that was not stored or not read would show.
    // The long factor also checks that no digits are lost in the text form, since the comparison
    // is exact.
    const tprojektoptionendaten d{594, 420, 6, QStringLiteral("ft"), 0.0032786, 75};
    ASSERT_TRUE(projektoptionenspeichern(d));
    tprojektoptionendaten gelesen;
    ASSERT_TRUE(projektoptionenladen(gelesen));
    EXPECT_EQ(gelesen, d);
}

} // namespace projektoptionentest
