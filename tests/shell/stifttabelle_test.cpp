// The pen table "Stiftbreiten" as a user works it from "Optionen > Stifte...":
// OK stores the widths and colours, writes the settings, rebuilds the pen
// lists and redraws the drawing with the new widths; a text that is no number
// is refused with a German message and changes nothing; cancel changes
// nothing; "Normstifte" gives pens 1..8 the standard widths.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include "files/einstellungsdatei.h"
#include "gemeinsam/zeichnungsbau.h"
#include "kernel/speicher/undo.h"
#include "platform/formlauf.h"
#include "platform/inidatei.h"
#include "platform/meldung.h"
#include "platform/standarddialoge.h"
#include "platform/steuerelemente/fspinedit.h"
#include "platform/zahlen.h"
#include "shell/stile/stiftauswahl.h"
#include "shell/werkzeugfenster.h"

namespace stifttabelle_test {

class Stifttabelle : public Werkzeugfenster
{
protected:
    void SetUp() override
    {
        Werkzeugfenster::SetUp();
        speicher.ursprungx = speicher.ursprungy = 0;
        undoschrittanlegen();
    }
    // "Optionen > Stifte..." with the answer given to the pen table.
    void oeffnen(std::function<int(TStifte &)> bedienen)
    {
        Formskript formen{[&bedienen](QDialog &d) {
            auto &tabelle = dynamic_cast<TStifte &>(d);
            tabelle.show(); // its showing fills the rows
            const int ergebnis = bedienen(tabelle);
            tabelle.hide();
            return ergebnis;
        }};
        QAction *befehl = fenster->befehl(QStringLiteral("Zeichenstifte1"));
        ASSERT_NE(befehl, nullptr);
        befehl->trigger();
        EXPECT_EQ(formen.formen(), QStringList{QStringLiteral("stifte")});
    }
    static int ok(TStifte &t)
    {
        t.BitBtn2->click();
        return t.result();
    }
    static QString einstellung(const QString &schluessel)
    {
        return IniDatei(inipfadermitteln()).textlesen(QStringLiteral("Stiftbreiten"), schluessel, QStringLiteral("fehlt"));
    }
    // Rows of the back buffer's column x that are not white.
    int dicke(int x) const
    {
        const QImage b = fenster->ansicht().hintergrundbild;
        int n = 0;
        for (int y = 0; y < 600; ++y)
            n += b.pixel(x, y) != qRgb(255, 255, 255);
        return n;
    }
};

// Pen 3 made 2.5 mm wide: the table, the settings, every pen list and the
// redraw take it; the line of pen 3 is drawn 25 pixels wide at 10 pixels
// per millimetre.
TEST_F(Stifttabelle, BreiteVonStift3WirdGezeichnet)
{
    global.zoomfaktor = 0.1;
    global.stiftfarbenanzeigen = 1; // "Stiftbrei&ten && Farben": pens by their widths
    global.stift = 3;
    Zeichnungsbau::linie({10, 20}, {70, 20}, 0);
    neuzeichnen();
    const int vorher = dicke(400);
    EXPECT_GE(vorher, 3);
    EXPECT_LE(vorher, 5);
    oeffnen([](TStifte &t) {
        EXPECT_EQ(t.windowTitle(), QStringLiteral("Stiftbreiten"));
        EXPECT_EQ(t.Edit[3]->Text(), zahlzutext(0.35));
        t.Edit[3]->setText(QStringLiteral("2,5"));
        return ok(t);
    });
    EXPECT_DOUBLE_EQ(global.stiftbreiten[3], 2.5);
    EXPECT_GE(dicke(400), 23);
    EXPECT_LE(dicke(400), 27);
    EXPECT_EQ(einstellung(QStringLiteral("StiftBreite3")), zahlzutext(2.5));
    const QString eintrag = QStringLiteral("Stift 3   ") + zahlzutext(2.5) + QStringLiteral(" mm");
    for (const char *name : {"ComboBox9", "ComboBox3", "ComboBox4", "ComboBox10", "ComboBox12"})
        EXPECT_EQ(fenster->findChild<QComboBox *>(QString::fromLatin1(name))->itemText(3), eintrag) << name;
    EXPECT_EQ(fenster->ComboBox9->currentIndex(), 3) << "the current pen stays chosen";
    EXPECT_EQ(fenster->ComboBox9->itemText(0), QStringLiteral("Haarlinie"));
}

// A width that is no number: a German message naming it, the table stays
// open and nothing changes (table, lists, settings); leaving the box gives
// it its last value back.
TEST_F(Stifttabelle, KeineZahlAendertNichts)
{
    const double breite = global.stiftbreiten[5];
    const QString eintrag = fenster->ComboBox9->itemText(5);
    Meldungsskript meldungen;
    oeffnen([](TStifte &t) {
        t.Edit[5]->setText(QStringLiteral("breit"));
        t.BitBtn2->click();
        EXPECT_TRUE(t.isVisible()) << "the table stays open";
        t.Edit[6]->setText(QStringLiteral("x1"));
        t.Edit1Exit(6);
        EXPECT_EQ(t.Edit[6]->Text(), zahlzutext(1.0));
        // An expression is evaluated, a width beyond 10 mm held to it.
        t.Edit[7]->setText(QStringLiteral("3*0,5"));
        t.Edit1Exit(7);
        EXPECT_FLOAT_EQ(t.Edit[7]->Value(), 1.5f);
        t.Edit[9]->setText(QStringLiteral("12"));
        t.Edit1Exit(9);
        EXPECT_FLOAT_EQ(t.Edit[9]->Value(), 10.0f);
        t.BitBtn3->click();
        return t.result();
    });
    ASSERT_EQ(meldungen.texte().size(), 2);
    EXPECT_TRUE(meldungen.texte()[0].contains(QStringLiteral("\"breit\" ist keine gültige Zahl")));
    EXPECT_TRUE(meldungen.texte()[1].contains(QStringLiteral("\"x1\" ist keine gültige Stiftbreite")));
    EXPECT_EQ(meldungen.meldungen()[0].art, Meldungsart::Fehler);
    EXPECT_EQ(global.stiftbreiten[5], breite);
    EXPECT_EQ(fenster->ComboBox9->itemText(5), eintrag);
    EXPECT_FALSE(QFile::exists(inipfadermitteln()) && einstellung(QStringLiteral("StiftBreite5")) != QStringLiteral("fehlt"));
}

// "Normstifte": ticking gives pens 1..8 the DIN widths and locks them,
// unticking leaves the values; a colour from a swatch; cancel after all
// this changes nothing, and the Delete key works in the main window again.
TEST_F(Stifttabelle, NormstifteUndAbbrechen)
{
    for (int i = 1; i <= 8; ++i)
        global.stiftbreiten[i] = 3.0;
    global.normstifte = 0;
    const uint32_t farbe = global.stiftfarben[4];
    QAction *loeschen = fenster->befehl(QStringLiteral("Lschen1"));
    ASSERT_NE(loeschen, nullptr);
    const QKeySequence entf = loeschen->shortcut();
    ASSERT_FALSE(entf.isEmpty());
    Standarddialogskript farben;
    farben.farben({0x123456});
    oeffnen([loeschen](TStifte &t) {
        EXPECT_TRUE(loeschen->shortcut().isEmpty()) << "the Delete key edits the boxes";
        EXPECT_FALSE(t.CheckBox1->isChecked());
        EXPECT_TRUE(t.Edit[1]->isEnabled());
        t.CheckBox1->click();
        const double norm[] = {0.18, 0.25, 0.35, 0.5, 0.7, 1.0, 1.4, 2.0};
        for (int i = 1; i <= 8; ++i) {
            EXPECT_EQ(t.Edit[i]->Text(), zahlzutext(norm[i - 1])) << i;
            EXPECT_FALSE(t.Edit[i]->isEnabled()) << i;
        }
        EXPECT_TRUE(t.Edit[9]->isEnabled());
        t.CheckBox1->click();
        EXPECT_EQ(t.Edit[8]->Text(), zahlzutext(2.0));
        EXPECT_TRUE(t.Edit[8]->isEnabled());
        QTest::mouseClick(t.Shape[4], Qt::LeftButton);
        t.BitBtn3->click();
        return t.result();
    });
    EXPECT_EQ(farben.farbfragen(), std::vector<uint32_t>{farbe});
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(global.stiftbreiten[i], 3.0) << i;
    EXPECT_EQ(global.normstifte, 0);
    EXPECT_EQ(global.stiftfarben[4], farbe);
    EXPECT_EQ(loeschen->shortcut(), entf);
}

// With OK the standard widths and a swatch's colour reach the table and the
// settings; pen 0 stays the hairline.
TEST_F(Stifttabelle, NormstifteUndFarbeMitOk)
{
    for (int i = 1; i <= 8; ++i)
        global.stiftbreiten[i] = 3.0;
    global.normstifte = 0;
    Standarddialogskript farben;
    farben.farben({0x123456});
    oeffnen([](TStifte &t) {
        t.CheckBox1->click();
        QTest::mouseClick(t.Shape[4], Qt::LeftButton);
        t.Edit[20]->setText(QStringLiteral("0"));
        return ok(t);
    });
    EXPECT_EQ(global.normstifte, 1);
    EXPECT_DOUBLE_EQ(global.stiftbreiten[1], 0.18);
    EXPECT_DOUBLE_EQ(global.stiftbreiten[8], 2.0);
    EXPECT_DOUBLE_EQ(global.stiftbreiten[20], 0.0) << "a width of 0 is taken";
    EXPECT_EQ(global.stiftbreiten[0], 0.0);
    EXPECT_EQ(global.stiftfarben[4], 0x123456u);
    EXPECT_TRUE(IniDatei(inipfadermitteln()).schalterlesen(QStringLiteral("Stiftbreiten"), QStringLiteral("Normbreite"), false));
    EXPECT_EQ(einstellung(QStringLiteral("StiftBreite1")), zahlzutext(0.18));
    EXPECT_EQ(einstellung(QStringLiteral("StiftFarbe4")), QString::number(0x123456));
    EXPECT_EQ(einstellung(QStringLiteral("StiftBreite25")), QStringLiteral("fehlt")) << "pens 0..24 only";
}

// A key in a pen box opens the pen table only while the right mouse button
// is held over it; otherwise it steps the pen.
TEST_F(Stifttabelle, TasteMitRechterMaustasteOeffnetDieStifttabelle)
{
    for (const char *name : {"ComboBox9", "ComboBox10", "ComboBox4", "ComboBox29"}) {
        SCOPED_TRACE(name);
        auto *box = fenster->findChild<QComboBox *>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr);
        box->show();
        box->setFocus();
        Formskript formen{Formskript::ergebnis(QDialog::Rejected)};
        box->setCurrentIndex(2);
        QTest::keyClick(box, Qt::Key_Down);
        EXPECT_TRUE(formen.formen().isEmpty());
        EXPECT_EQ(box->currentIndex(), 3);
        QTest::mousePress(box, Qt::RightButton);
        QTest::keyClick(box, Qt::Key_Down);
        QTest::mouseRelease(box, Qt::RightButton);
        EXPECT_EQ(formen.formen(), QStringList{QStringLiteral("stifte")});
        EXPECT_EQ(box->currentIndex(), 3) << "the key went to the pen table";
    }
}

} // namespace stifttabelle_test
