// The hatch editor "Schraffuren" on the real main window: a new pattern made
// through "Neue Schraffur" and edited on a tab is written, reads back equal
// and goes to the selected figures in one undo step; copying, deleting,
// cancelling, names that must not leave the pattern folder, a failed write,
// scale dependence, the preview of one family and the borrowed pattern of an
// information dialog.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "gemeinsam/zeichnungsbau.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/formlauf.h"
#include "platform/meldung.h"
#include "platform/steuerelemente/fspinedit.h"
#include "shell/dateien/neuezeichnung.h"
#include "shell/fenster/fenster.h"
#include "shell/stile/schraffurdialog.h"
#include "startumgebung.h"
#include "styles/schraffurmuster.h"

namespace schraffurdialog_test {

// The code stands after "()" both in a pattern's file name and in the hatch name a figure stores.
// It has eight digits, the length the editor demands when the code is changed.
const QString code = QStringLiteral("12345678");

// Each test starts with two pattern files in a folder of its own. oeffnen() runs the editor
// through its menu command, while datei(), inhalt() and musterdateien() look at the folder and
// schraffuren() at the drawing. The tests can so compare what the form did on disk and to the
// figures.
class Schraffurdialog : public Gemeinsamesfenster
{
protected:
    // Removed with its files when the fixture is destroyed, so no pattern reaches the next test.
    QTemporaryDir muster;

    void SetUp() override
    {
        Gemeinsamesfenster::SetUp();
        // A fatal failure here leaves SetUp and keeps the test body from running without a folder.
        ASSERT_TRUE(muster.isValid());
        // The current pattern and the editor's state are globals that outlive a test. Fresh values
        // keep a pattern left over from an earlier test, or its mark as new, out of this one.
        schraffurmuster = TSchraffurmuster{};
        schraffurdialogzustand = TSchraffurdialogzustand{};
        // Code and folder must be set before the first musteranlegen(), because the files are
        // expected in this folder and under this code.
        global.schraffurkennzahl = code;
        global.schraffurstandardpfad = muster.path() + QLatin1Char('/');
        leerezeichnungzeigen();
        speicher.ursprungx = 0;
        speicher.ursprungy = 0;
        undoschrittanlegen();
        // Two patterns in the library: Beton (family 1 active) and Ziegel.
        musteranlegen(QStringLiteral("Beton"), 0, 4.0);
        // Direction and spacing differ from Beton's (90 and 2.5 against 0 and 4.0), so a test can
        // tell by the values which of the two is loaded.
        musteranlegen(QStringLiteral("Ziegel"), 90, 2.5);
        // As at start-up, once the folder is known.
        ASSERT_NE(schraffurdialog(), nullptr);
        // Runs after both patterns are written, so that the fill finds them.
        schraffurlistefuellen(*schraffurdialog());
    }

    static TMBSchraffur musteranlegen(const QString &name, int32_t richtung, double abstand)
    {
        TMBSchraffur m;
        schraffurruecksetzen(m, name);
        // Families and lines count from 1, the tabs of the editor from 0: muster[1] is the tab
        // with index 0.
        m.muster[1].richtung = richtung;
        m.muster[1].linien[1].aktiv = 1;
        m.muster[1].linien[1].abstand = abstand;
        // EXPECT and not ASSERT, since a fatal assertion returns without a value and won't compile
        // in a function that returns one.
        EXPECT_TRUE(schraffurspeichern(m));
        return m;
    }
    QString datei(const QString &name) const
    {
        // "Beton" gives "Beton()12345678.ZSC". The constant is used and not
        // global.schraffurkennzahl, so the path still means the old file after a test has changed
        // the code.
        return QDir(muster.path()).filePath(name + QStringLiteral("()") + code + QStringLiteral(".ZSC"));
    }
    static QByteArray inhalt(const QString &pfad)
    {
        // A file that can't be opened reads as empty, the same as an empty file. A test that needs
        // the file to be there has to check that separately.
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList musterdateien() const
    {
        return QDir(muster.path()).entryList(QDir::Files, QDir::Name);
    }
    // The hatch names of the live figures in drawing order (an undo snapshot
    // moves entries).
    static QStringList schraffuren()
    {
        QStringList namen;
        // Entries count from 1, and dead ones are skipped. A live figure without a hatch adds an
        // empty string, so the list also shows which figures have none.
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            if (eintraglebt(i)) {
                QString name;
                schraffurnamelesen(i, name);
                namen << name;
            }
        return namen;
    }
    // The editor through its menu command; 'bedienen' acts on the shown form
    // (further answers serve the forms it opens itself).
    QStringList oeffnen(const std::function<void(Tschraffur_dlg &)> &bedienen,
                        std::initializer_list<Formskript::Antwort> weitere = {})
    {
        // The script must stand before the command is triggered, because the form is answered
        // while the command runs. The result is set to Rejected first, so an Accepted at the end
        // can only come from what 'bedienen' did. The cast to a reference throws if another form
        // appears first.
        Formskript skript({[&](QDialog &form) {
            form.setResult(QDialog::Rejected);
            form.show();
            bedienen(dynamic_cast<Tschraffur_dlg &>(form));
            form.hide();
            return form.result();
        }});
        // These answers are used while 'bedienen' is still running: a click in it opens the next
        // form, and the click returns once that form is answered.
        skript.antworten(weitere);
        ausloesen("Schraffur1");
        return skript.formen();
    }
    // "Neue Schraffur" answered with a typed name and OK.
    static Formskript::Antwort namenennen(const QString &name)
    {
        // The name is captured by value, because the answer is called after namenennen() has
        // returned.
        return [name](QDialog &form) {
            auto &d = dynamic_cast<Tschraffur_name &>(form);
            form.setResult(QDialog::Rejected);
            form.show();
            d.schraffurname_neu->setText(name);
            // This Button1 belongs to the name form. The editor has a Button1 too, which copies
            // the current pattern.
            d.Button1->click();
            form.hide();
            return form.result();
        };
    }
};

TEST_F(Schraffurdialog, NeueSchraffurWirdGeschriebenGelesenUndDenSchraffiertenFigurenZugewiesen)
{
    // One figure with a hatch and one without, so that the grey check box has to treat them
    // differently.
    const int32_t mit = Zeichnungsbau::polygon({{10, 10}, {100, 10}, {50, 80}, {10, 10}});
    const int32_t ohne = Zeichnungsbau::polygon({{200, 10}, {300, 10}, {250, 80}, {200, 10}});
    schraffurnamesetzen(mit, QStringLiteral("Ziegel()") + code);
    waehlen({mit, ohne});
    // Read after the figures are drawn and hatched, so the later difference counts what the editor
    // added.
    const int8_t schritt = speicher.undoschritt;

    TMBSchraffur gezeigt;
    const QStringList formen = oeffnen(
        [&](Tschraffur_dlg &d) {
            EXPECT_EQ(d.bezeichnung_combo->count(), 2);
            // "Mit Schraffur" is offered grey while figures are selected.
            EXPECT_FALSE(d.CheckBox2->isHidden());
            EXPECT_EQ(d.CheckBox2->checkState(), Qt::PartiallyChecked);
            // Opens the name form, which the second answer fills with "Kies/grob". When the click
            // returns, the pattern is already listed, its slash turned into a hyphen.
            d.speichern_button->click();
            EXPECT_EQ(d.bezeichnung_combo->currentText(), QStringLiteral("Kies-grob"));
            // The tab of family 3: line 2 on, a spacing beyond the range, a direction.
            d.TabControl1->setCurrentIndex(2);
            d.Linie[2]->setChecked(true);
            // Comes back from the file as 1000, the upper end of the range.
            d.abstand[2]->setText(QStringLiteral("2000"));
            d.richtung_combo->setEditText(QStringLiteral("105"));
            // Leaving the tab before OK shows that the values of family 3 are kept when its tab is
            // no longer in front.
            d.TabControl1->setCurrentIndex(0);
            d.ok_button->click();
            // Copied while the form is open, to be compared with the file after it has closed.
            gezeigt = *schraffurobjektholen();
        },
        {namenennen(QStringLiteral("Kies/grob"))});
    EXPECT_EQ(formen, (QStringList{QStringLiteral("schraffur_dlg"), QStringLiteral("schraffur_name")}));

    // The file holds the reset values with the edited family.
    ASSERT_TRUE(QFile::exists(datei(QStringLiteral("Kies-grob"))));
    TMBSchraffur gelesen;
    ASSERT_TRUE(schraffurladen(gelesen, QStringLiteral("Kies-grob()") + code));
    EXPECT_EQ(gelesen.muster, gezeigt.muster);
    // Family 6 was not touched and still has its reset direction, so the edit went to family 3
    // alone.
    EXPECT_EQ(gelesen.muster[6].richtung, 60);
    EXPECT_EQ(gelesen.muster[3].richtung, 105);
    EXPECT_EQ(gelesen.muster[3].linien[2].aktiv, 1);
    EXPECT_EQ(gelesen.muster[3].linien[2].abstand, 1000.0);

    // Grey "Mit Schraffur": only the figure that had a hatch takes the new one.
    EXPECT_EQ(schraffuren(), (QStringList{QStringLiteral("Kies-grob()") + code, QString()}));
    // Drawing came before 'schritt' was read, so the one step more is the assignment. The undo
    // below therefore takes back the hatch and leaves both figures alive.
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    // Confirmed with OK, the pattern no longer counts as new.
    EXPECT_EQ(schraffurdialogzustand.neueschraffur, 0);
    // The main window's hatch list takes the new pattern.
    auto *liste = fenster->findChild<QListWidget *>(QStringLiteral("schraffurlistbox"));
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->count(), 3);
    undoausfuehren();
    EXPECT_EQ(schraffuren(), (QStringList{QStringLiteral("Ziegel()") + code, QString()}));
}

TEST_F(Schraffurdialog, MitSchraffurEntscheidetFuerJedeGewaehlteFigur)
{
    // Checked gives the hatch also to the figure that had none; unchecked takes it also from the
    // one that had Ziegel.
    const struct
    {
        Qt::CheckState zustand;
        QStringList soll;
    } faelle[] = {
        {Qt::Checked, {QStringLiteral("Beton()") + code, QStringLiteral("Beton()") + code}},
        {Qt::Unchecked, {QString(), QString()}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(int(fall.zustand));
        // A new drawing for each case, or schraffuren() would also list the figures of the case
        // before.
        neuezeichnunganlegen();
        undoschrittanlegen();
        const int32_t a = Zeichnungsbau::polygon({{10, 10}, {100, 10}, {50, 80}, {10, 10}});
        const int32_t b = Zeichnungsbau::polygon({{200, 10}, {300, 10}, {250, 80}, {200, 10}});
        schraffurnamesetzen(a, QStringLiteral("Ziegel()") + code);
        waehlen({a, b});
        oeffnen([&](Tschraffur_dlg &d) {
            d.bezeichnung_combo->setCurrentIndex(d.bezeichnung_combo->findText(QStringLiteral("Beton")));
            // QComboBox emits activated() for a user's choice but not for setCurrentIndex(), so
            // the handler is called by hand.
            d.bezeichnung_comboClick();
            // Sets the state directly; a click would step from the grey state to whichever comes
            // next.
            d.CheckBox2->setCheckState(fall.zustand);
            d.ok_button->click();
        });
        EXPECT_EQ(schraffuren(), fall.soll);
    }
}

TEST_F(Schraffurdialog, NeuAusAktuellerKopiertUndLoeschenEntferntDieDatei)
{
    oeffnen(
        [&](Tschraffur_dlg &d) {
            d.bezeichnung_combo->setCurrentIndex(d.bezeichnung_combo->findText(QStringLiteral("Ziegel")));
            d.bezeichnung_comboClick();
            // Copies the pattern chosen just before under the name the script types.
            d.Button1->click();
            d.ok_button->click();
        },
        {namenennen(QStringLiteral("Ziegel 2"))});
    TMBSchraffur original, kopie;
    ASSERT_TRUE(schraffurladen(original, QStringLiteral("Ziegel()") + code));
    ASSERT_TRUE(schraffurladen(kopie, QStringLiteral("Ziegel 2()") + code));
    EXPECT_EQ(kopie.muster, original.muster);
    // Equality alone would also hold for two patterns that are wrong in the same way. 90 is the
    // direction SetUp gave Ziegel.
    EXPECT_EQ(kopie.muster[1].richtung, 90);

    // Deleting asks; No keeps the file, Yes removes it and shows the first pattern.
    Meldungsskript meldungen({KnopfNein, KnopfJa});
    // The answers are used in order: the first click on delete gets No, the second Yes.
    oeffnen([&](Tschraffur_dlg &d) {
        d.bezeichnung_combo->setCurrentIndex(d.bezeichnung_combo->findText(QStringLiteral("Ziegel 2")));
        d.bezeichnung_comboClick();
        d.loeschen_button->click();
        EXPECT_TRUE(QFile::exists(datei(QStringLiteral("Ziegel 2"))));
        d.loeschen_button->click();
        EXPECT_EQ(d.bezeichnung_combo->count(), 2);
        EXPECT_EQ(d.bezeichnung_combo->currentText(), QStringLiteral("Beton"));
        // Beton's spacing from SetUp: the shared pattern itself was loaded again, not just the
        // name in the box.
        EXPECT_EQ(schraffurobjektholen()->muster[1].linien[1].abstand, 4.0);
        d.abbrechen_button->click();
    });
    // One question for each of the two clicks. "Abbrechen" adds none, because no new pattern is
    // waiting.
    EXPECT_EQ(meldungen.texte(),
              QStringList(2, QStringLiteral("Soll die aktuelle Schraffur wirklich gelöscht werden?")));
    EXPECT_FALSE(QFile::exists(datei(QStringLiteral("Ziegel 2"))));
    EXPECT_TRUE(QFile::exists(datei(QStringLiteral("Ziegel"))));
}

TEST_F(Schraffurdialog, StandardSchraffurenBleiben)
{
    // Written after SetUp filled the lists, so the test also needs the editor to list it on
    // opening.
    musteranlegen(QStringLiteral("Windows-Standard 1"), 45, 3.0);
    // Needs no answers, since the refusal is a notice and not a question.
    Meldungsskript meldungen;
    oeffnen([&](Tschraffur_dlg &d) {
        d.bezeichnung_combo->setCurrentIndex(d.bezeichnung_combo->findText(QStringLiteral("Windows-Standard 1")));
        d.loeschen_button->click();
        d.abbrechen_button->click();
    });
    EXPECT_EQ(meldungen.texte(), QStringList{QStringLiteral("Standard-Schraffuren können nicht gelöscht werden")});
    EXPECT_TRUE(QFile::exists(datei(QStringLiteral("Windows-Standard 1"))));
}

TEST_F(Schraffurdialog, AbbrechenSchreibtNichtsUndNimmtEineNeueSchraffurZurueck)
{
    const int32_t a = Zeichnungsbau::polygon({{10, 10}, {100, 10}, {50, 80}, {10, 10}});
    schraffurnamesetzen(a, QStringLiteral("Ziegel()") + code);
    waehlen({a});
    // The bytes are kept, so even a file rewritten with one changed value would be noticed.
    const QByteArray beton = inhalt(datei(QStringLiteral("Beton")));
    const int8_t schritt = speicher.undoschritt;
    oeffnen([&](Tschraffur_dlg &d) {
        d.bezeichnung_combo->setCurrentIndex(d.bezeichnung_combo->findText(QStringLiteral("Beton")));
        d.bezeichnung_comboClick();
        d.Linie[3]->setChecked(true);
        d.abstand[1]->setText(QStringLiteral("7"));
        d.abbrechen_button->click();
    });
    EXPECT_EQ(inhalt(datei(QStringLiteral("Beton"))), beton);
    EXPECT_EQ(speicher.undoschritt, schritt);
    EXPECT_EQ(schraffuren(), QStringList{QStringLiteral("Ziegel()") + code});

    // A pattern made and not confirmed: "Abbrechen" asks and deletes it.
    Meldungsskript meldungen({KnopfJa});
    oeffnen([&](Tschraffur_dlg &d) {
        // The file is written as soon as the name is confirmed, before any OK in the editor. That
        // is why "Abbrechen" has something to delete and asks first.
        d.speichern_button->click();
        EXPECT_TRUE(QFile::exists(datei(QStringLiteral("Kies"))));
        d.abbrechen_button->click();
    },
            {namenennen(QStringLiteral("Kies"))});
    EXPECT_EQ(meldungen.texte(), QStringList{QStringLiteral("Soll die aktuelle Schraffur wirklich gelöscht werden?")});
    EXPECT_FALSE(QFile::exists(datei(QStringLiteral("Kies"))));
    EXPECT_EQ(schraffurdialogzustand.neueschraffur, 0);
}

TEST_F(Schraffurdialog, NamenWerdenDateinamenNurImSchraffurordner)
{
    // Dots become underscores and slashes of both kinds hyphens: "../../fremd" gives
    // "__-__-fremd", so no path is left in it. A colon is refused, and so is "()", which stands
    // between name and code in the file name. A name already taken is refused as well.
    const struct
    {
        const char *getippt;
        const char *datei;   // the file written in the pattern folder, or null
        const char *meldung; // the message shown, or null
    } faelle[] = {
        {"../../fremd", "__-__-fremd", nullptr},
        {"a\\b.c", "a-b_c", nullptr},
        {"c:x", nullptr, "\"c:x\" ist als Name einer Schraffur nicht zulässig."},
        {"x()y", nullptr, "\"x()y\" ist als Name einer Schraffur nicht zulässig."},
        {"Beton", nullptr, "Eine Schraffur mit dem Namen \"Beton\" gibt es bereits."},
    };
    const QByteArray beton = inhalt(datei(QStringLiteral("Beton")));
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.getippt);
        // Read anew for each case, because files written by earlier cases stay in the folder.
        const QStringList vorher = musterdateien();
        Meldungsskript meldungen;
        oeffnen(
            [&](Tschraffur_dlg &d) {
                d.speichern_button->click();
                // OK is clicked after a refused name too, and must not add a file then.
                d.ok_button->click();
            },
            {namenennen(QString::fromUtf8(fall.getippt))});
        QStringList soll = vorher;
        if (fall.datei) {
            soll << QString::fromUtf8(fall.datei) + QStringLiteral("()") + code + QStringLiteral(".ZSC");
            // Both lists go through the same sort, so the comparison doesn't depend on the order
            // QDir uses.
            soll.sort();
        }
        QStringList ist = musterdateien();
        ist.sort();
        EXPECT_EQ(ist, soll);
        // Compares the whole list: an accepted name must show no message, a refused one exactly
        // its own.
        EXPECT_EQ(meldungen.texte(), fall.meldung ? QStringList{QString::fromUtf8(fall.meldung)} : QStringList());
    }
    // Nothing outside the folder, and the existing pattern is untouched.
    EXPECT_FALSE(QFile::exists(QDir(muster.path()).filePath(QStringLiteral("../../fremd()") + code + ".ZSC")));
    EXPECT_EQ(inhalt(datei(QStringLiteral("Beton"))), beton);
}

TEST_F(Schraffurdialog, EinFehlgeschlagenesSchreibenWirdGemeldet)
{
    // The folder path names a file: nothing can be written there.
    QFile sperre(QDir(muster.path()).filePath(QStringLiteral("datei")));
    // Opening and closing creates the empty file that then stands where the folder should be.
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.close();
    // Changed after SetUp has written its patterns; the SetUp of the next test sets the path
    // again.
    global.schraffurstandardpfad = sperre.fileName() + QLatin1Char('/');
    Meldungsskript meldungen;
    oeffnen(
        [&](Tschraffur_dlg &d) {
            d.speichern_button->click();
            // findText() gives -1 for no match. A pattern that was not written may neither be
            // listed nor count as new, or "Abbrechen" would ask about deleting it and add a second
            // message.
            EXPECT_EQ(d.bezeichnung_combo->findText(QStringLiteral("Kies")), -1);
            EXPECT_EQ(schraffurdialogzustand.neueschraffur, 0);
            d.abbrechen_button->click();
        },
        {namenennen(QStringLiteral("Kies"))});
    EXPECT_EQ(meldungen.texte(), QStringList{QStringLiteral("Die Schraffur \"Kies\" konnte nicht gespeichert werden.")});
}

TEST_F(Schraffurdialog, MassstabsabhaengigeAbstaendeUndVorschauEinerFamilie)
{
    oeffnen([&](Tschraffur_dlg &d) {
        d.bezeichnung_combo->setCurrentIndex(d.bezeichnung_combo->findText(QStringLiteral("Beton")));
        d.bezeichnung_comboClick();
        // A reference to the pattern the editor is working on: changes through it count at once,
        // but the controls need schraffurmusterzeigen() to follow.
        TMBSchraffur &m = *schraffurobjektholen();
        // Family 3 adds vertical lines to family 1's horizontal ones.
        m.muster[3].richtung = 90;
        m.muster[3].linien[1].aktiv = 1;
        d.schraffurmusterzeigen(1, true);

        d.Kombination->setChecked(false);
        // copy() takes the pixels along, so drawing the next preview can't change the image kept
        // for comparison.
        const QImage eine = d.vorschaubild().copy();
        d.Kombination->setChecked(true);
        const QImage beide = d.vorschaubild().copy();
        EXPECT_NE(eine, beide);
        // With its one active line off, family 3 adds nothing, so the combined preview must equal
        // that of family 1 alone. The box stays checked, so its handler is called directly to
        // redraw.
        m.muster[3].linien[1].aktiv = 0;
        d.KombinationClick();
        EXPECT_EQ(d.vorschaubild(), eine);
        // The renderer's zoom is given back.
        EXPECT_EQ(global.zoomfaktor, 1.0);

        d.CheckBox1->click();
        EXPECT_EQ(d.Vorschau->title(), QStringLiteral(" Vorschau (1:100) "));
        EXPECT_EQ(m.masstab, 1);
        for (int f = 1; f <= schraffurfamilienanzahl; ++f)
            EXPECT_EQ(m.muster[f].linien[2].abstand, 500.0) << f;
        EXPECT_EQ(d.abstand[1]->Text(), QStringLiteral("400"));
        d.CheckBox1->click();
        EXPECT_EQ(d.Vorschau->title(), QStringLiteral(" Vorschau (1:1) "));
        EXPECT_EQ(m.masstab, 0);
        // Back from 500 to 5. The comparison allows the small rounding that scaling there and back
        // can leave.
        EXPECT_DOUBLE_EQ(m.muster[2].linien[2].abstand, 5.0);
        d.abbrechen_button->click();
    });
}

TEST_F(Schraffurdialog, EinInformationsdialogLeihtDasMusterUndWeistNichtsZu)
{
    const int32_t a = Zeichnungsbau::polygon({{10, 10}, {100, 10}, {50, 80}, {10, 10}});
    schraffurnamesetzen(a, QStringLiteral("Beton()") + code);
    waehlen({a});
    const int8_t schritt = speicher.undoschritt;
    // What an information dialog does before it opens the editor.
    global.infodialogaktiv = 1;
    // The information dialog loads its pattern into the shared object before the editor opens. The
    // figure has Beton and the object Ziegel, so the test sees which of the two the editor shows.
    TMBSchraffur *geliehen = schraffurobjektholen();
    ASSERT_NE(geliehen, nullptr);
    ASSERT_TRUE(schraffurladen(*geliehen, QStringLiteral("Ziegel()") + code));
    bool ok = false;
    Formskript skript({[&](QDialog &form) {
        auto &d = dynamic_cast<Tschraffur_dlg &>(form);
        form.show();
        EXPECT_EQ(d.bezeichnung_combo->currentText(), QStringLiteral("Ziegel"));
        // Nothing is assigned to figures in this mode, so the choice "Mit Schraffur" is hidden
        // even though one is selected.
        EXPECT_TRUE(d.CheckBox2->isHidden());
        EXPECT_EQ(d.richtung_combo->currentText(), QStringLiteral("90"));
        d.ok_button->click();
        form.hide();
        return form.result();
    }});
    // Called directly and not through the menu, because the caller needs the result: true after
    // OK.
    ok = schraffurdialogzeigen();
    // The flag is global and would otherwise still hold when the next test opens the editor.
    global.infodialogaktiv = 0;
    EXPECT_TRUE(ok);
    // The caller fetches the choice here, with the code attached. The figure keeps Beton and no
    // undo step is made.
    EXPECT_EQ(gewaehlteschraffur(), QStringLiteral("Ziegel()") + code);
    EXPECT_EQ(schraffuren(), QStringList{QStringLiteral("Beton()") + code});
    EXPECT_EQ(speicher.undoschritt, schritt);
}

TEST_F(Schraffurdialog, DerPlanleserFuelltDieListenNachGeschriebenenSchraffuren)
{
    // A loaded drawing wrote a pattern file into the folder.
    musteranlegen(QStringLiteral("Kies"), 30, 3.0);
    // Goes through the registered interface, so the test also covers that the shell has hooked
    // itself in there.
    meldewege().stillisten->schraffurlistefuellen();
    Tschraffur_dlg *d = schraffurdialog();
    EXPECT_NE(d->bezeichnung_combo->findText(QStringLiteral("Kies")), -1);
    auto *liste = fenster->findChild<QListWidget *>(QStringLiteral("schraffurlistbox"));
    ASSERT_NE(liste, nullptr);
    // The two patterns from SetUp and the new one: the same call fills the editor's box and the
    // main window's list.
    EXPECT_EQ(liste->count(), 3);
}

TEST_F(Schraffurdialog, DoppelklickAufDieSchraffurlisteOeffnetDenEditor)
{
    auto *liste = fenster->findChild<QListWidget *>(QStringLiteral("schraffurlistbox"));
    ASSERT_NE(liste, nullptr);
    // Makes sure item(0) exists, whatever the list held before.
    liste->addItem(QStringLiteral("Beton"));
    Formskript skript;
    // Emitting the signal stands in for the mouse. The script has no answers and just records
    // which form came up.
    Q_EMIT liste->itemDoubleClicked(liste->item(0));
    EXPECT_EQ(skript.formen(), QStringList{QStringLiteral("schraffur_dlg")});
}

// "Ändern" of the hatch code: only eight digits are taken; the pattern files
// take the new code, a file that already has the new name is kept (and so
// is the one that would have replaced it), and the program restarts.
TEST_F(Schraffurdialog, NeuerSchraffurcodeBenenntDateienUmOhneEineZuLoeschen)
{
    // Ziegel exists under the new code already, with other content.
    const QString neu = QStringLiteral("87654321");
    const QString ziegelneu = QDir(muster.path()).filePath(QStringLiteral("Ziegel()") + neu + QStringLiteral(".ZSC"));
    {
        // The block ends the life of the QFile, which writes out and closes the file before the
        // editor tries to rename anything.
        QFile f(ziegelneu);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("eigene Datei");
    }
    const QByteArray ziegelalt = inhalt(datei(QStringLiteral("Ziegel")));
    QStringList gestartet;
    // Takes the place of the real program start: nothing is launched, and the arguments are kept
    // for the check at the end.
    fenster->programmstarten = [&](const QString &, const QStringList &argumente) {
        gestartet << argumente;
        return true;
    };
    Meldungsskript meldungen;
    oeffnen([&](Tschraffur_dlg &d) {
        EXPECT_EQ(d.Edit1->text(), code);
        EXPECT_TRUE(d.Edit1->isReadOnly());
        // The same button first unlocks the field and then, with its new caption, confirms the
        // code.
        d.Button2->click();
        EXPECT_FALSE(d.Edit1->isReadOnly());
        EXPECT_EQ(d.Button2->text(), QStringLiteral("OK (Erfordert Neustart)"));
        // Seven digits leave the button disabled, so its click does nothing. Seven digits and a
        // letter have the right length; the click goes through and is refused with a message. The
        // two wrong inputs thus give one message together.
        for (const char *falsch : {"1234567", "1234567a"}) {
            d.Edit1->setText(QString::fromLatin1(falsch));
            EXPECT_EQ(d.Button2->isEnabled(), QString::fromLatin1(falsch).size() == 8) << falsch;
            d.Button2->click();
            EXPECT_EQ(global.schraffurkennzahl, code) << falsch;
        }
        d.Edit1->setText(neu);
        // Beton is renamed. For Ziegel the new name is taken, so both of its files stay and a
        // message names the one left under the old code.
        d.Button2->click();
        d.abbrechen_button->click();
    });
    // The restart told the message loop to end; a loop run to its end here
    // takes that request back, so later tests of the process get a loop
    // that runs (as a restarted program would).
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    EXPECT_EQ(global.schraffurkennzahl, neu);
    QStringList dateien = musterdateien();
    dateien.sort();
    EXPECT_EQ(dateien, (QStringList{QStringLiteral("Beton()") + neu + QStringLiteral(".ZSC"),
                                    QStringLiteral("Ziegel()") + code + QStringLiteral(".ZSC"),
                                    QStringLiteral("Ziegel()") + neu + QStringLiteral(".ZSC")}));
    EXPECT_EQ(inhalt(ziegelneu), QByteArray("eigene Datei"));
    EXPECT_EQ(inhalt(datei(QStringLiteral("Ziegel"))), ziegelalt);
    // Fatal, because the next lines index into the list.
    ASSERT_EQ(meldungen.texte().size(), 2);
    EXPECT_EQ(meldungen.texte()[0], QStringLiteral("Der Schraffurcode muss aus 8 Ziffern bestehen."));
    EXPECT_TRUE(meldungen.texte()[1].contains(QStringLiteral("Ziegel()") + code + QStringLiteral(".ZSC")));
    // One start in all, with this single argument; the refused inputs caused none.
    EXPECT_EQ(gestartet, QStringList{QStringLiteral("RESET")});
}

} // namespace schraffurdialog_test
