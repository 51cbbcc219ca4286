// The dialog "Zeichnungsinformationen" on the real main window, opened through
// its menu command: OK writes the fields into the drawing information and
// marks the drawing changed, texts naming a variable then show its value,
// "Abbrechen" and refused input change nothing, change entries get their
// date once, and the values go through the plan file.
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>

#include "files/plandatei.h"
#include "files/projektdaten.h"
#include "gemeinsam/zeichnungsbau.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/projektdatentabelle.h"
#include "kernel/speicher/undo.h"
#include "platform/formlauf.h"
#include "platform/hilfe.h"
#include "platform/leinwandaufzeichnung.h"
#include "platform/meldung.h"
#include "render/bildaufbau.h"
#include "shell/dateien/neuezeichnung.h"
#include "shell/fenster/fenster.h"
#include "shell/dateien/projektdatendialog.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "startumgebung.h"

namespace projektdatendialog_test {

using Ausfuellen = std::function<void(TProjektdaten &)>;

// An answer that shows the dialog, fills it as a user would and clicks a button.
Formskript::Antwort ausfuellen(Ausfuellen fuellen, const char *knopf = "Button1")
{
    return [fuellen, knopf](QDialog &form) {
        auto &d = dynamic_cast<TProjektdaten &>(form);
        d.setResult(QDialog::Rejected);
        d.show();
        fuellen(d);
        d.findChild<QPushButton *>(QString::fromLatin1(knopf))->click();
        d.hide();
        return d.result();
    };
}

class Projektdatendialog : public Gemeinsamesfenster
{
protected:
    void SetUp() override
    {
        Gemeinsamesfenster::SetUp();
        fenster->show();
        neuezeichnunganlegen();
        speicher.geaendert = 0;
    }
    // Runs the menu command with one scripted answer; gives the forms shown.
    QStringList oeffnen(Formskript::Antwort antwort)
    {
        Formskript formen{antwort};
        ausloesen("Projektdatenbearbeiten1");
        return formen.formen();
    }
    static std::vector<QString> werte()
    {
        std::vector<QString> w;
        for (int z = 0; z < projektdatenzeilen; ++z)
            w.push_back(projektdatentabelle.zelle(z, 1));
        return w;
    }
    // A text of one line at the window pixel (x, y).
    static int32_t text(const QString &zeile, double x, double y)
    {
        global.textzeilen[1] = zeile;
        global.textformate[1] = QStringLiteral("0");
        undoschrittanlegen();
        return Zeichnungsbau::gestempelt(
            texterzeugen(QStringLiteral("Arial"), 1, x, y, 0.0f, 20.0f, 0.0f, 0, 0, 0, 0, 0, 0, 100));
    }
    // The last text the renderer writes for the drawing on the window's back
    // buffer, in the window's view.
    static QString gezeichneterText()
    {
        Leinwandaufzeichnung aufzeichnung(QSize(800, 600));
        bildaufbauen(aufzeichnung, Zeichenziel::rueckpuffer, 1, speicher.objektanzahl, speicher.ursprungx,
                     speicher.ursprungy, 800, 600, 0, 0, 800, 600, global.zoomfaktor, global.massstab);
        const Leinwandaufruf *t = aufzeichnung.letzter(Aufrufart::textausgeben);
        return t ? t->text : QString();
    }
};

TEST_F(Projektdatendialog, OkSchreibtDieFelderUndMarkiertDieZeichnungGeaendert)
{
    // The main window's activation names the rows; a macro's write to row 32
    // does not survive it.
    projektdatentabelle.wertsetzen(32, QStringLiteral("x"));
    fenster->FormActivate();
    EXPECT_EQ(projektdatentabelle.zelle(9, 0), QStringLiteral("$ProjName"));
    EXPECT_EQ(projektdatentabelle.zelle(32, 1), QStringLiteral("17.0"));
    projektdatentabelle.wertsetzen(10, QStringLiteral("01.02.2026"));
    projektdatentabelle.wertsetzen(31, QStringLiteral("frei"));

    const QStringList formen = oeffnen(ausfuellen([](TProjektdaten &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Zeichnungsinformationen"));
        EXPECT_EQ(d.Label11->text(), QStringLiteral("01.02.2026")); // read-only creation date
        // Nothing entered yet: the drawer is open, only the first change shown.
        EXPECT_TRUE(d.Edit17->isEnabled());
        EXPECT_TRUE(d.GroupBox6->isHidden());
        d.Edit1->setText(QStringLiteral("Haus Müller"));
        d.Edit9->setText(QStringLiteral("Bauherr"));
        d.ComboBox2->setCurrentText(QStringLiteral("Herr"));
        d.Edit17->setText(QStringLiteral("Zeichnerin"));
        d.Edit24->setPlainText(QStringLiteral("erste Zeile\nzweite Zeile"));
    }));
    EXPECT_EQ(formen, QStringList{QStringLiteral("Projektdaten")});
    EXPECT_EQ(speicher.geaendert, 1);
    const struct
    {
        int zeile;
        QString wert;
    } faelle[] = {
        {9, QStringLiteral("Haus Müller")},
        {0, QStringLiteral("Bauherr")},
        {1, QStringLiteral("Frau")}, // the salutation box's text, though nothing was chosen
        {20, QStringLiteral("Herr")},
        {19, QStringLiteral("Zeichnerin")},
        {27, QStringLiteral("erste Zeile\r\nzweite Zeile")},
        {10, QStringLiteral("01.02.2026")},
        {31, QStringLiteral("$FreiText")}, // rows 28..34 hold their own names
        {28, QStringLiteral("$DateiName")},
        {34, QStringLiteral("$LetzteAenderungDatum")},
        {35, QString()}, // no change entry without a name
        {37, QString()},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(projektdatentabelle.zelle(f.zeile, 1), f.wert) << f.zeile;

    // Shown again, the drawer's name is locked: disabled, bold on silver.
    // "Hilfe" shows the dialog's topic and leaves the dialog open.
    Hilfeaufzeichnung hilfe;
    oeffnen(ausfuellen(
        [](TProjektdaten &d) {
            d.Button3->click();
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(d.Edit1->text(), QStringLiteral("Haus Müller"));
            EXPECT_EQ(d.Edit24->toPlainText(), QStringLiteral("erste Zeile\nzweite Zeile"));
            EXPECT_FALSE(d.Edit17->isEnabled());
            EXPECT_TRUE(d.Edit17->font().bold());
            EXPECT_EQ(d.Edit17->palette().color(QPalette::Disabled, QPalette::Base), QColor(192, 192, 192));
        },
        "Button2"));
    EXPECT_EQ(hilfe.nummern(), std::vector<int>{524});
}

TEST_F(Projektdatendialog, AbbrechenUndAbgewieseneEingabeAendernNichts)
{
    projektdatentabelle.wertsetzen(9, QStringLiteral("alt"));
    projektdatentabelle.wertsetzen(8, QStringLiteral("Bemerkung"));
    const struct
    {
        const char *fall;
        Ausfuellen fuellen;
        const char *knopf;
        const char *meldung; // part of the message, or null for none
    } faelle[] = {
        {"Abbrechen", [](TProjektdaten &d) { d.Edit1->setText(QStringLiteral("neu")); }, "Button2", nullptr},
        {"Zeichen außerhalb der Codepage",
         [](TProjektdaten &d) {
             d.Edit1->setText(QStringLiteral("neu"));
             d.Edit10->setText(QString::fromUtf8("Stra\xc3\x9f" "e \xe2\x84\x96 5")); // "№"
         },
         "Button1", "Auftraggeber Straße"},
        {"Ersatzpaar in der Anrede",
         [](TProjektdaten &d) { d.ComboBox3->setCurrentText(QString::fromUtf8("\xf0\x9f\x98\x80")); }, "Button1",
         "Erste Änderung Anrede"},
        {"zu lange Bemerkung",
         [](TProjektdaten &d) { d.Edit16->setPlainText(QString(projektdatenhoechstlaenge + 1, QLatin1Char('a'))); },
         "Button1", "zu lang"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        speicher.geaendert = 0;
        Meldungsskript meldungen;
        const std::vector<QString> vorher = werte();
        oeffnen(ausfuellen(f.fuellen, f.knopf));
        std::vector<QString> nachher = werte();
        // Showing the dialog always writes today's date into row 34.
        EXPECT_EQ(nachher[34], heutigesdatum());
        nachher[34] = vorher[34];
        EXPECT_EQ(nachher, vorher);
        EXPECT_EQ(speicher.geaendert, 0);
        if (!f.meldung) {
            EXPECT_TRUE(meldungen.meldungen().empty());
            continue;
        }
        ASSERT_EQ(meldungen.meldungen().size(), 1u);
        EXPECT_TRUE(meldungen.meldungen()[0].text.contains(QString::fromUtf8(f.meldung)))
            << meldungen.meldungen()[0].text.toStdString();
        EXPECT_EQ(meldungen.meldungen()[0].art, Meldungsart::Warnung);
    }
}

TEST_F(Projektdatendialog, AenderungseintragBekommtSeinDatumEinmal)
{
    oeffnen(ausfuellen([](TProjektdaten &d) {
        d.Edit25->setText(QStringLiteral("Meier"));
        d.ComboBox3->setCurrentText(QStringLiteral("Herr"));
    }));
    EXPECT_EQ(projektdatentabelle.zelle(35, 1), QStringLiteral("Meier"));
    EXPECT_EQ(projektdatentabelle.zelle(36, 1), QStringLiteral("Herr"));
    EXPECT_EQ(projektdatentabelle.zelle(37, 1), heutigesdatum());
    // A later date stands in for another day: the second OK keeps name and
    // date of the dated entry, takes the salutation and opens the next entry.
    projektdatentabelle.wertsetzen(37, QStringLiteral("01.01.2020"));
    oeffnen(ausfuellen([](TProjektdaten &d) {
        EXPECT_FALSE(d.Edit25->isEnabled());
        EXPECT_EQ(d.Label39->text(), QStringLiteral("01.01.2020"));
        EXPECT_FALSE(d.GroupBox6->isHidden());
        EXPECT_TRUE(d.GroupBox7->isHidden());
        d.Edit25->setText(QStringLiteral("Schulze"));
        d.ComboBox3->setCurrentText(QStringLiteral("Firma"));
        d.Edit26->setText(QStringLiteral("Schmidt"));
    }));
    EXPECT_EQ(projektdatentabelle.zelle(35, 1), QStringLiteral("Meier"));
    EXPECT_EQ(projektdatentabelle.zelle(36, 1), QStringLiteral("Firma"));
    EXPECT_EQ(projektdatentabelle.zelle(37, 1), QStringLiteral("01.01.2020"));
    EXPECT_EQ(projektdatentabelle.zelle(38, 1), QStringLiteral("Schmidt"));
    EXPECT_EQ(projektdatentabelle.zelle(40, 1), heutigesdatum());
    oeffnen(ausfuellen(
        [](TProjektdaten &d) {
            EXPECT_FALSE(d.GroupBox7->isHidden());
            EXPECT_TRUE(d.GroupBox8->isHidden());
            EXPECT_TRUE(d.Edit27->isEnabled());
        },
        "Button2"));
}

TEST_F(Projektdatendialog, TextMitVariablenNamenZeigtDenNeuenWert)
{
    global.textvariablenersetzen = 1;
    text(QStringLiteral("$ProjName"), 100, 100);
    fenster->ansicht().Figurzeichnen();
    const QImage vorher = fenster->ansicht().Zeichenflaeche->bildschirmbild.copy();
    EXPECT_EQ(gezeichneterText(), QString()); // an empty value draws nothing

    oeffnen(ausfuellen([](TProjektdaten &d) { d.Edit1->setText(QStringLiteral("Haus Müller")); }));
    EXPECT_EQ(gezeichneterText(), QStringLiteral("Haus Müller"));
    // The window was redrawn with the value.
    EXPECT_NE(fenster->ansicht().Zeichenflaeche->bildschirmbild, vorher);

    // While texts show placeholders, OK does not redraw the window.
    global.textvariablenersetzen = 0;
    fenster->ansicht().Figurzeichnen();
    const QImage platzhalter = fenster->ansicht().Zeichenflaeche->bildschirmbild.copy();
    oeffnen(ausfuellen([](TProjektdaten &d) { d.Edit1->setText(QStringLiteral("Haus Weber")); }));
    EXPECT_EQ(projektdatentabelle.zelle(9, 1), QStringLiteral("Haus Weber"));
    EXPECT_EQ(fenster->ansicht().Zeichenflaeche->bildschirmbild, platzhalter);

}

TEST_F(Projektdatendialog, WerteGehenDurchDieZeichnungsdatei)
{
    oeffnen(ausfuellen([](TProjektdaten &d) {
        d.Edit1->setText(QStringLiteral("Haus Müller"));
        d.Edit8->setPlainText(QStringLiteral("Zeile 1\nZeile 2"));
        d.Edit25->setText(QStringLiteral("Meier"));
    }));
    projektdatentabelle.wertsetzen(47, QStringLiteral("3"));
    const std::vector<QString> gespeichert = werte();
    plandatei.speicherdateiname = QDir(ordner.path()).filePath(QStringLiteral("Info.ZEZ"));
    ASSERT_TRUE(pladateischreiben());

    projektdatentabelle.clear();
    projektdatentabelle.wertsetzen(47, QStringLiteral("5"));
    pladateilesen(plandatei.speicherdateiname);
    ASSERT_EQ(plandatei.ladenverworfen, 0);
    const std::vector<QString> gelesen = werte();
    // Row 32 is stored too, but any activation of the main window (the load
    // shows its progress) puts the version text back; the refill of the
    // layer lists puts in the file name, the active layer's name and scale
    // (rows 28 to 30) and the active layer's number (row 47).
    for (int z = 0; z < projektdatengespeichert; ++z)
        if (z != 32 && (z < 28 || z > 30))
            EXPECT_EQ(gelesen[z], gespeichert[z]) << z;
    EXPECT_EQ(gelesen[18], QStringLiteral("Zeile 1\r\nZeile 2"));
    EXPECT_EQ(gelesen[35], QStringLiteral("Meier"));
    EXPECT_EQ(gelesen[47], QString::number(global.aktiverplanteil)) << "rows from 47 on are not in the file";
}

} // namespace projektdatendialog_test
