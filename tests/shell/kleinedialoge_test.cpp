// The small option and information dialogs on the real main window, through
// their menu items: snap options steering the snap buttons, the selection
// scope steering its buttons, the screen display writing its switches and
// settings section (Cancel nothing), the drawing statistics of a plan, the
// parts list of a drawing with symbol masks counted, written as HTML and as
// text and read back, and the kernel debugger.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "files/einstellungsdatei.h"
#include "files/plandatei.h"
#include "files/werkzeugeinstellungen.h"
#include "gemeinsam/grundriss.h"
#include "gemeinsam/zeichnungsbau.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "kernel/speicher/zeichenhilfen.h"
#include "layers/zeichenhilfendialoge.h"
#include "platform/codepage.h"
#include "platform/dateiwahl.h"
#include "platform/formlauf.h"
#include "platform/inidatei.h"
#include "platform/meldung.h"
#include "platform/steuerelemente/fspinedit.h"
#include "render/bogenmaler.h"
#include "shell/ebenen/darstellung.h"
#include "shell/ebenen/stueckliste.h"
#include "shell/ebenen/sysdebugger.h"
#include "shell/fenster/fenster.h"
#include "shell/fenster/formen.h"
#include "startumgebung.h"

namespace kleinedialoge_test {

// Each test triggers a menu action on the main window while a script object holds the prepared
// answers for the dialogs that open. The answer works the controls and ends the form, and the test
// then checks global settings, tool buttons, files or the list contents. A script has to be alive
// when ausloesen runs, which is why several are confined to their own block. State is shared
// through globals, so tests set the starting values they depend on before opening a dialog.
class Kleinedialoge : public Gemeinsamesfenster, public Zeichnungsbau
{
protected:
    // Collects the messages a test provokes, so that their number, kind and text can be compared
    // afterwards.
    Meldungsskript meldungen;

    void SetUp() override
    {
        Gemeinsamesfenster::SetUp();
        leerezeichnungzeigen();
        millimeterzeichnung();
    }
    // EXPECT_NE records a missing button but does not stop the function, hence the null guard in
    // the return. The recorded failure matters for callers that expect false, since a misspelt
    // name would otherwise pass as a disabled button.
    bool knopfaktiv(const char *name) const
    {
        auto *k = fenster->findChild<QToolButton *>(QString::fromLatin1(name));
        EXPECT_NE(k, nullptr) << name;
        return k && k->isEnabled();
    }
    bool knopfunten(const char *name) const
    {
        auto *k = fenster->findChild<QToolButton *>(QString::fromLatin1(name));
        EXPECT_NE(k, nullptr) << name;
        return k && k->isChecked();
    }
    // An answer that acts on the shown form and then clicks a button.
    static Formskript::Antwort bedienen(std::function<void(QDialog &)> handeln, const char *knopf)
    {
        // The lambda keeps only the pointer of the button name, so the name must outlive the
        // script; the callers pass string literals.
        return [handeln, knopf](QDialog &form) {
            // Preset to Rejected, so a button that sets no result of its own counts as a cancel
            // and no result of an earlier run is returned.
            form.setResult(QDialog::Rejected);
            form.show();
            handeln(form);
            // The named button must exist on the form, as the pointer is used at once.
            form.findChild<QPushButton *>(QString::fromLatin1(knopf))->click();
            form.hide();
            return form.result();
        };
    }
};

TEST_F(Kleinedialoge, SnapOptionsSteerTheSnapButtons)
{
    // Snapping off: every snap button is disabled.
    {
        Formskript skript{bedienen([](QDialog &d) { static_cast<TFangendialog &>(d).RadioButton1->click(); },
                                   "Button1")};
        ausloesen("Fangen2");
        EXPECT_EQ(skript.formen(), QStringList{QStringLiteral("fangendialog")});
    }
    EXPECT_EQ(zeichenhilfeneinstellungen.fangaktiv, 0);
    for (const char *k : fangenbuttonnamen)
        EXPECT_FALSE(knopfaktiv(k)) << k;

    // On again with a scope ticked: they work again. Cancel keeps the switches.
    {
        // The two answers are used in order, one for each ausloesen below. Both select the "on"
        // button, but the first leaves through Button2, so fangaktiv stays 0, and only the second,
        // through Button1, makes it 1.
        Formskript skript{bedienen([](QDialog &d) { static_cast<TFangendialog &>(d).RadioButton2->click(); },
                                   "Button2"),
                          bedienen([](QDialog &d) { static_cast<TFangendialog &>(d).RadioButton2->click(); },
                                   "Button1")};
        ausloesen("Fangen2");
        EXPECT_EQ(zeichenhilfeneinstellungen.fangaktiv, 0);
        ausloesen("Fangen2");
    }
    EXPECT_EQ(zeichenhilfeneinstellungen.fangaktiv, 1);
    for (const char *k : fangenbuttonnamen)
        EXPECT_TRUE(knopfaktiv(k)) << k;
}

TEST_F(Kleinedialoge, SelectionScopeDialogPressesTheScopeButtons)
{
    // The starting values are 1, 0, 0, so the dialog has to clear the first switch and set the
    // third, while the second must come through untouched as 0.
    global.auswahlaktivefolie = 1;
    global.auswahlsichtbarefolien = 0;
    global.auswahlsichtbareplanteile = 0;
    Formskript skript{bedienen(
        [](QDialog &d) {
            auto &a = static_cast<TAuswahldialog &>(d);
            a.CheckBox1->setChecked(false);
            a.CheckBox3->setChecked(true);
        },
        "Button1")};
    ausloesen("Auswahl2");
    EXPECT_EQ(skript.formen(), QStringList{QStringLiteral("Auswahldialog")});
    fenster->Timer6Timer(); // the command-state refresh shows the switches
    // The buttons should now read 0, 0, 1, in the order of the three switches set at the start.
    EXPECT_FALSE(knopfunten("SpeedButton82"));
    EXPECT_FALSE(knopfunten("SpeedButton83"));
    EXPECT_TRUE(knopfunten("SpeedButton84"));
    EXPECT_EQ(global.auswahlsichtbareplanteile, 1);
}

TEST_F(Kleinedialoge, GridDialogSwitchesTheAngleGridButtonAndOrthogonalOff)
{
    // Starts switched on, so that the 0 checked below can only come from accepting the angle grid.
    zeichenhilfeneinstellungen.orthogonal = 1;
    Formskript skript{bedienen(
        [](QDialog &d) {
            auto &r = static_cast<TRasterdialog &>(d);
            r.CheckBox3->setChecked(true);
            // Typed with a decimal comma; "2,5" has to arrive as 2.5 in rasterabstandx.
            r.Edit2->setText(QStringLiteral("2,5"));
        },
        "Button1")};
    ausloesen("Raster2");
    EXPECT_EQ(zeichenhilfeneinstellungen.winkelraster, 1);
    EXPECT_EQ(zeichenhilfeneinstellungen.orthogonal, 0);
    EXPECT_DOUBLE_EQ(zeichenhilfeneinstellungen.rasterabstandx, 2.5);
    EXPECT_TRUE(knopfunten("ToolButton185"));
}

TEST_F(Kleinedialoge, DisplayOkWritesSwitchesAndSettingsCancelNothing)
{
    const QString ini = inipfadermitteln();
    ASSERT_FALSE(ini.isEmpty());
    // Cancel first: nothing changes, nothing is written.
    {
        // Index 2 differs from the stored 0, so a Cancel that wrote its value anyway would show up
        // in the check below.
        Formskript skript{bedienen(
            [](QDialog &d) { static_cast<TDarstellung &>(d).RadioGroup1->setItemIndex(2); }, "Button2")};
        ausloesen("Darstellung1");
        EXPECT_EQ(skript.formen(), QStringList{QStringLiteral("darstellung")});
    }
    EXPECT_EQ(zeichenhilfeneinstellungen.fadenkreuzfarbe, 0);
    // The fallback "-" comes back only if the key is absent, which tells "never written" apart
    // from a written "0" or an empty value.
    EXPECT_EQ(IniDatei(ini).textlesen(QStringLiteral("Darstellung"), QStringLiteral("Fadenkreuz"), QStringLiteral("-")),
              QStringLiteral("-"));

    // The defaults shown, then changed.
    QStringList gezeigt;
    Formskript skript{bedienen(
        [&gezeigt](QDialog &d) {
            auto &a = static_cast<TDarstellung &>(d);
            // Recorded before the controls are changed, because the same lambda alters them right
            // afterwards.
            gezeigt << QString::number(a.RadioGroup1->itemIndex()) << QString::number(a.RadioGroup3->itemIndex())
                    << QString::number(a.RadioGroup4->itemIndex()) << QString::number(a.RadioGroup5->itemIndex())
                    << QString::number(a.RadioGroup6->itemIndex())
                    << QString::number(a.RadioButton2->isChecked()) << QString::number(a.farbe());
            a.RadioGroup1->setItemIndex(2);
            a.RadioGroup4->setItemIndex(0);
            a.RadioGroup5->setItemIndex(1);
            a.RadioGroup6->setItemIndex(3);
            a.CheckBox1->setChecked(true);
            a.RadioButton1->click();
            // Checked while the form is still open: choosing RadioButton1 has to disable the
            // colour field at once, not only after OK.
            EXPECT_FALSE(a.Shape1->isEnabled());
        },
        "Button1")};
    ausloesen("Darstellung1");
    // In recording order: groups 1, 3, 4, 5 and 6 show 0, 2, 3, 0 and 0, RadioButton2 is checked
    // (1), and the colour is 65280, which is hex 00FF00, pure green.
    EXPECT_EQ(gezeigt.join(QLatin1Char(' ')), QStringLiteral("0 2 3 0 0 1 65280"));
    // The crosshair gets 2 and the centre mark 3, so a mix-up between these two groups would be
    // noticed.
    EXPECT_EQ(zeichenhilfeneinstellungen.fadenkreuzfarbe, 2);
    EXPECT_EQ(global.markierungsfarbe, 0);
    EXPECT_EQ(global.randanzeigen, 1);
    EXPECT_EQ(bogenmaler.mittelpunktmarkierung, 3);
    EXPECT_EQ(zeichenhilfeneinstellungen.bildaufbauoptimiert, 1);
    EXPECT_EQ(werkzeugeinstellungen.werkzeugblinken, 1);
    // Built only after OK, so it reads what the dialog has put into the file rather than an
    // earlier state.
    const IniDatei datei(ini);
    EXPECT_EQ(datei.textlesen(QStringLiteral("Darstellung"), QStringLiteral("Fadenkreuz"), QString()),
              QStringLiteral("2"));
    EXPECT_EQ(datei.textlesen(QStringLiteral("Darstellung"), QStringLiteral("Markierung"), QString()),
              QStringLiteral("0"));
}

TEST_F(Kleinedialoge, StatisticsOfTheGroundPlan)
{
    grundrissbauen();
    QStringList linien, gesamt;
    // Written by hand instead of through bedienen, because it only reads cells and clicks no
    // button. The texts are copied into the outer lists while the form is open, so the checks
    // afterwards don't need the table.
    Formskript skript{[&](QDialog &d) {
        d.show();
        auto *t = d.findChild<QTableWidget *>(QStringLiteral("anzeige"));
        // Row 7 holds the lines and row 14 the total. Column 0 is the label and the other three
        // are counts; for this plan they read 29, 0, 29 for lines and 33, 0, 33 overall, so four
        // objects are not lines.
        for (int s = 0; s < 4; ++s) {
            linien << t->item(7, s)->text();
            gesamt << t->item(14, s)->text();
        }
        d.hide();
        return int(QDialog::Accepted);
    }};
    ausloesen("Zeichnungsstatistik1");
    EXPECT_EQ(skript.formen(), QStringList{QStringLiteral("zeichnungsstatistik")});
    EXPECT_EQ(linien, (QStringList{QStringLiteral("Linien"), QStringLiteral("29"), QStringLiteral("0"),
                                   QStringLiteral("29")}));
    EXPECT_EQ(gesamt, (QStringList{QStringLiteral("Gesamt"), QStringLiteral("33"), QStringLiteral("0"),
                                   QStringLiteral("33")}));
}

// --- The parts list ----------------------------------------------------------------

class Stueckliste : public Kleinedialoge
{
protected:
    // The directory and everything written into it are removed when the fixture is destroyed.
    QTemporaryDir wurzel;
    QString info;

    void SetUp() override
    {
        Kleinedialoge::SetUp();
        ASSERT_TRUE(wurzel.isValid());
        // The trailing slash is needed because ablegen appends the file name directly.
        info = wurzel.path() + QStringLiteral("/Symbolinformationen/");
        ASSERT_TRUE(QDir().mkpath(info));
        global.symbolinfopfad = info;
        // The mask names its columns through the keys l1 and l5. A symbol that refers to it
        // supplies the matching values under e1 and P.
        ablegen(QStringLiteral("MASK_Moebel.ini"), QStringLiteral("Eingabemaske"),
                {{"l1", QStringLiteral("Bezeichnung")}, {"l5", QStringLiteral("Preis")}});
        // The values contain a semicolon, quotes, angle brackets and a euro sign, which the HTML
        // and text exports must each escape or encode in their own way.
        ablegen(QStringLiteral("Tisch.ZES.ini"), QStringLiteral("Tisch.ZES"),
                {{"e1", QStringLiteral("Tisch; rund")}, {"P", QStringLiteral("<120 \"€\">")},
                 {"Mask", QStringLiteral("Moebel")}});
        // Refers to a mask for which no file is laid down here. The cupboard is therefore counted
        // as a symbol but is absent from the list for the mask "Moebel".
        ablegen(QStringLiteral("Schrank.DET.ini"), QStringLiteral("Schrank.DET"),
                {{"e1", QStringLiteral("Schrank")}, {"Mask", QStringLiteral("Andere")}});
        // Three tables (one inside the wall group), a cupboard, a wall with a sub-group.
        symbol(QStringLiteral("Tisch.ZES"));
        symbol(QStringLiteral("Schrank.DET"));
        gruppenanfang(QStringLiteral("Wand"));
        linie({0, 0}, {10, 0});
        symbol(QStringLiteral("Tisch.ZES"));
        gruppenende();
        symbol(QStringLiteral("Tisch.ZES"));
        // The file name carries characters that need escaping in HTML, and the directory in front
        // of it must not appear in the list's title.
        plandatei.speicherdateiname = QStringLiteral("/plaene/Haus <A&B>.PLA");
    }
    void ablegen(const QString &datei, const QString &sektion,
                 std::initializer_list<std::pair<const char *, QString>> werte)
    {
        IniDatei ini(info + datei);
        for (const auto &[schluessel, wert] : werte)
            ini.textschreiben(sektion, QString::fromLatin1(schluessel), wert);
        // A failed ASSERT here leaves only this helper, not SetUp; the test is still marked as
        // failed.
        ASSERT_TRUE(ini.speichern());
    }
    static void symbol(const QString &name)
    {
        // A symbol is built as a group bearing the symbol's file name, with one line as its
        // content.
        gruppenanfang(name);
        linie({0, 0}, {1, 1});
        gruppenende();
    }
    TStueckliste *liste() const
    {
        // Gives null if the form found under that name has another type, so tests check the
        // pointer or must have opened the window first.
        return dynamic_cast<TStueckliste *>(formsuchen(QStringLiteral("Stueckliste")));
    }
    // The entry rows as "count name [field ...]" of the shown columns.
    QStringList zeilen() const
    {
        QStringList z;
        const Stuecklistentabelle t = liste()->tabelle();
        // Row 0 holds the headers, so entries start at 1. Columns are skipped by their empty
        // header and not by an empty cell, which keeps an empty value in its place between the
        // separators.
        for (std::size_t r = 1; r < t.size(); ++r) {
            QStringList zellen;
            for (int s = 0; s < stuecklistenspaltenanzahl; ++s)
                if (!t[0][s].isEmpty())
                    zellen << t[r][s];
            z << zellen.join(QLatin1Char('|'));
        }
        return z;
    }
    QByteArray lesen(const QString &pfad) const
    {
        // Opened without text mode, so the bytes arrive unaltered and the line ends \r\n can be
        // compared. If opening fails, the failure is recorded and an empty array is returned.
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << pfad.toStdString();
        return f.readAll();
    }
};

TEST_F(Stueckliste, CountsSymbolsGroupsAndMaskFields)
{
    ausloesen("Stckliste1");
    TStueckliste *l = liste();
    ASSERT_NE(l, nullptr);
    ASSERT_TRUE(l->isVisible());
    // Index 0 counts symbols, 1 lists groups, and 2 is the one mask that has a file.
    ASSERT_EQ(l->ComboBox1->count(), 3);
    EXPECT_EQ(l->ComboBox1->itemText(2), QStringLiteral("Moebel"));
    EXPECT_EQ(zeilen(), (QStringList{QStringLiteral("3|Tisch.ZES"), QStringLiteral("1|Schrank.DET")}));
    // The grid shows the header, the entries and one empty row.
    EXPECT_EQ(l->StringGrid1->rowCount(), 4);

    l->ComboBox1->setCurrentIndex(1);
    // The handler is called directly, so the list is rebuilt for the new choice before it is read.
    l->ComboBox1Change();
    EXPECT_EQ(l->tabelle()[0][1], QStringLiteral("Gruppenname"));
    // Groups are counted by level: two tables stand on their own, and the third appears below its
    // wall as "=> Tisch.ZES". Together they make the 3 of the symbol list.
    EXPECT_EQ(zeilen(), (QStringList{QStringLiteral("2|Tisch.ZES"), QStringLiteral("1|Schrank.DET"),
                                     QStringLiteral("1|Wand"), QStringLiteral("1|=> Tisch.ZES")}));

    l->ComboBox1->setCurrentIndex(2);
    l->ComboBox1Change();
    // Count and file name plus the two mask fields, Bezeichnung and Preis.
    EXPECT_EQ(l->stuecklistenspalten(), 4);
    EXPECT_EQ(zeilen(), (QStringList{QStringLiteral("3|Tisch.ZES|Tisch; rund|<120 \"€\">")}));

    // Closing keeps the choice; Ctrl+2 switches an open window to that list.
    l->close();
    EXPECT_EQ(stuecklistenzustand.stuecklistenwahl, 2);
    ausloesen("Stckliste11");
    EXPECT_EQ(l->ComboBox1->currentIndex(), 1);
    EXPECT_EQ(stuecklistenzustand.stuecklistenwahl, 1);
    l->close();
}

TEST_F(Stueckliste, WrittenAsHtmlAndTextAndReadBack)
{
    // Set before the window opens, which has to take over the remembered choice.
    stuecklistenzustand.stuecklistenwahl = 2;
    ausloesen("Stckliste1");
    TStueckliste *l = liste();
    ASSERT_EQ(l->ComboBox1->currentIndex(), 2);
    const QString ordner = wurzel.path();
    {
        // The number is the chosen file type, 1 for HTML and 2 for text. The type also decides the
        // extension: "liste.html" is written as liste.htm, and "liste" becomes liste.csv.
        Dateiwahlskript dateien{{ordner + QStringLiteral("/liste.html"), 1}, {ordner + QStringLiteral("/liste"), 2}};
        l->Speichern1Click();
        l->Speichern1Click();
        ASSERT_EQ(dateien.anfragen().size(), 2u);
        EXPECT_EQ(dateien.anfragen()[0].titel, QStringLiteral("Stückliste Speichern"));
    }
    EXPECT_TRUE(meldungen.meldungen().empty());
    // Decoded as code page 1252, where the euro sign is a single byte that Latin-1 does not assign
    // to it.
    const QString html = cp1252zutext(lesen(ordner + QStringLiteral("/liste.htm")));
    EXPECT_TRUE(html.contains(QStringLiteral("<title>Stückliste Haus &lt;A&amp;B&gt;.PLA</title>")));
    EXPECT_TRUE(html.contains(QStringLiteral("    <td>Preis&nbsp;</td>")));
    EXPECT_TRUE(html.contains(QStringLiteral("    <td>&lt;120 &quot;€&quot;&gt;&nbsp;</td>")));
    // A field with a semicolon or quotes is enclosed in quotes and its inner quotes are doubled,
    // so <120 "€"> becomes "<120 ""€"">". Plain fields such as Tisch.ZES stay bare.
    EXPECT_EQ(cp1252zutext(lesen(ordner + QStringLiteral("/liste.csv"))),
              QStringLiteral("Anzahl;Dateiname;Bezeichnung;Preis\r\n"
                             "3;Tisch.ZES;\"Tisch; rund\";\"<120 \"\"€\"\">\"\r\n"));
    l->close();
}

TEST_F(Stueckliste, ReadOnlyTargetIsReportedAndTheOldFileStaysWhole)
{
    ausloesen("Stckliste1");
    TStueckliste *l = liste();
    const QString datei = wurzel.path() + QStringLiteral("/alt.csv");
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alte Liste\r\n");
    }
    ASSERT_TRUE(QFile::setPermissions(datei, QFileDevice::ReadOwner));
    {
        Dateiwahlskript dateien{{datei, 2}};
        l->Speichern1Click();
    }
    // Made writable again before the first ASSERT, which could leave the test early, so the
    // temporary directory can be cleared away on every path.
    QFile::setPermissions(datei, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_EQ(meldungen.meldungen().size(), 1u);
    EXPECT_EQ(meldungen.meldungen()[0].art, Meldungsart::Fehler);
    EXPECT_TRUE(meldungen.texte()[0].contains(QStringLiteral("konnte nicht"))) << meldungen.texte()[0].toStdString();
    EXPECT_EQ(lesen(datei), QByteArray("alte Liste\r\n"));
    // Cancelling the file dialog writes nothing and says nothing.
    {
        // A script without answers stands for a cancelled file dialog.
        Dateiwahlskript dateien;
        l->Speichern1Click();
    }
    // Still the one message from the read-only attempt.
    EXPECT_EQ(meldungen.meldungen().size(), 1u);
    l->close();
}

TEST_F(Stueckliste, OnlyVisibleCountsLeaveHiddenLayersOut)
{
    // A table on layer 2, which is not shown while only the active layer is.
    global.planteilnamen[2] = QStringLiteral("OG");
    // The returned number is an object number, not a list position; objektindex translates it into
    // the index within gruppenliste or linienliste. Both the group and its line are moved to layer
    // 2.
    const int32_t anfang = gruppenanfang(QStringLiteral("Tisch.ZES"));
    speicher.gruppenliste[speicher.objektindex[anfang]]->planteil = 2;
    const int32_t l1 = linie({0, 0}, {1, 1});
    speicher.linienliste[speicher.objektindex[l1]]->planteil = 2;
    gruppenende();
    global.planteilmodus = 0;
    ausloesen("Stckliste1");
    TStueckliste *l = liste();
    // Three tables from SetUp plus the one on layer 2 make 4. Ticking the box recounts at once and
    // drops the hidden one, leaving 3.
    EXPECT_EQ(zeilen().first(), QStringLiteral("4|Tisch.ZES"));
    l->CheckBox2->click();
    EXPECT_EQ(zeilen().first(), QStringLiteral("3|Tisch.ZES"));
    l->close();
}

// --- The kernel debugger -------------------------------------------------------------

TEST_F(Kleinedialoge, DebuggerListsEntriesAndRefusesScaleZero)
{
    for (int i = 0; i < 10; ++i)
        linie({0, double(i)}, {5, double(i)});
    gruppenanfang(QStringLiteral("G"));
    linie({0, 20}, {5, 20});
    gruppenende();
    ausloesen("Debugger1");
    auto *d = dynamic_cast<Tsysdebugger *>(formsuchen(QStringLiteral("sysdebugger")));
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->isVisible());
    d->CheckBox1->setChecked(true);
    // In Qt, setChecked does not emit clicked, so the click handler is called by hand;
    // FormActivate then refills the list.
    d->CheckBox1Click();
    d->FormActivate();
    EXPECT_EQ(d->Objektliste->count(), 13);
    EXPECT_TRUE(d->Objektliste->item(0)->text().startsWith(QStringLiteral("1    1    1    0     ")))
        << d->Objektliste->item(0)->text().toStdString();
    EXPECT_EQ(d->Label3->text(), QStringLiteral("0"));
    d->CheckBox5->setChecked(true);
    d->FormActivate();
    EXPECT_EQ(d->Objektliste->count(), 2);

    global.massstab = 50.0;
    // Zero, a negative number and text that is no number are each refused with one message, and
    // the scale keeps its 50. That makes the three messages counted after the loop.
    for (const char *falsch : {"0", "-2", "abc"}) {
        d->Edit1->setText(QString::fromLatin1(falsch));
        d->Button1->click();
        EXPECT_EQ(global.massstab, 50.0) << falsch;
    }
    EXPECT_EQ(meldungen.meldungen().size(), 3u);
    d->Edit1->setText(QStringLiteral("100"));
    d->Button1->click();
    EXPECT_EQ(global.massstab, 100.0);

    // A layer with its own scale, so that the button's reset to 0 is visible.
    global.planteilmassstab[3] = 20.0;
    d->Button3->click();
    EXPECT_EQ(global.planteilmassstab[3], 0.0);
    d->close();
    // Closing has to stop the refresh timer, or it would keep running behind a closed window.
    EXPECT_FALSE(d->debuggertimer->isActive());
}

TEST_F(Kleinedialoge, DebuggerMovesTheDrawingOntoTheSheetInOneUndoStep)
{
    // The sheet's lower edge lies at 200 + 297 = 497. The drawing spans x from 1000 and y up to
    // 1050, so the button has to shift it by -900 in x and -553 in y.
    global.blattx = 100;
    global.blatty = 200;
    global.blattbreite = 420;
    global.blatthoehe = 297;
    linie({1000, 1000}, {1100, 1050});
    linie({1020, 980}, {1040, 990});
    const std::vector<std::string> vorher = zeichnung();
    // Cleared after drawing, so the 1 checked below comes from the move itself.
    speicher.geaendert = 0;
    ausloesen("Debugger1");
    auto *d = dynamic_cast<Tsysdebugger *>(formsuchen(QStringLiteral("sysdebugger")));
    ASSERT_NE(d, nullptr);
    d->Button4->click();
    // Left edge on the sheet's left edge, lower edge (largest y) on its lower edge.
    EXPECT_DOUBLE_EQ(global.auswahlxmin, 100.0);
    EXPECT_DOUBLE_EQ(global.auswahlymax, 497.0);
    EXPECT_EQ(speicher.geaendert, 1);
    EXPECT_NE(zeichnung(), vorher);
    // A single undo must bring back both lines, which shows that the move was recorded as one
    // step.
    undoausfuehren();
    EXPECT_EQ(zeichnung(), vorher);
    d->close();
}

} // namespace kleinedialoge_test
