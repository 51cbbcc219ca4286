// The line-style dialog "Linienstile" on the real main window: opened from
// "Optionen", the symbol boxes and segment fields editing the patterns, the
// pictures following every change in the dialog and in the main window's
// style lists, renaming through the borrowed name dialog, cancelling,
// loading and saving .ZLM files, the offered styles reaching the style
// lists and "Linien2.dat", and the patterns and offer found again after a
// restart of the settings.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/dateiwahl.h"
#include "platform/formlauf.h"
#include "platform/meldung.h"
#include "platform/ordner.h"
#include "platform/steuerelemente/fspinedit.h"
#include "render/linienstilbilder.h"
#include "shell/stile/linienstildialog.h"
#include "shell/stile/schraffurdialog.h"
#include "shell/startumgebung.h"
#include "shell/werkzeuge/werkzeugknoepfe.h"
#include "styles/linienstile.h"

namespace linienstildialog_test {

QImage bild(const QIcon &icon)
{
    return icon.pixmap(QSize(linienbildbreite, linienbildhoehe)).toImage().convertToFormat(QImage::Format_RGB32);
}

QByteArray dateiinhalt(const QString &pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

class Linienstildialog : public Gemeinsamesfenster
{
protected:
    void SetUp() override
    {
        benutzerdateienentfernen();
        Gemeinsamesfenster::SetUp();
        leerezeichnungzeigen();
    }
    void TearDown() override
    {
        Gemeinsamesfenster::TearDown();
        benutzerdateienentfernen();
    }
    // The style files the program writes go to the user's data folder,
    // which the tests of this program share.
    static void benutzerdateienentfernen()
    {
        for (const char *name : {"standard.zlm", "Linien2.dat"})
            QFile::remove(datenordner() + "/" + name);
    }
    static QString benutzerdatei(const char *name) { return datenordner() + "/" + name; }
    // The program started anew on the same settings folder: fresh state, a
    // new main window with its forms, shown and active.
    void neustarten()
    {
        fenster.reset();
        programmzustandzuruecksetzen();
        konfigurationsordnersetzen(ordner.path());
        LoadSystemTexts();
        fenster.reset(static_cast<TFenster *>(formenerzeugen()));
        fenster->befehlszeile.clear();
        leerezeichnungzeigen();
    }

    Tlinien_form *oeffnen()
    {
        ausloesen("EigeneLinienstile1");
        Tlinien_form *form = linienform();
        EXPECT_NE(form, nullptr);
        if (form) {
            EXPECT_TRUE(form->isVisible());
            QApplication::setActiveWindow(form);
        }
        return form;
    }
    QComboBox *liste(const char *name) const
    {
        auto *l = fenster->findChild<QComboBox *>(QString::fromLatin1(name));
        EXPECT_NE(l, nullptr) << name;
        return l;
    }
    static void klicken(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    // Types the text into the field and leaves it for the OK button.
    static void eintippen(Tlinien_form &form, TFSpinEdit *feld, const QString &text)
    {
        feld->setFocus();
        feld->setText(text);
        form.ok_button->setFocus();
    }
    // Section s, column c of the complex page.
    static QCheckBox *kasten(Tlinien_form &form, int s, int c) { return form.symbolkasten[s][c]; }
};

// "Lini&enstile..." shows the dialog without waiting for it, with the names
// of both pattern kinds and every style of the shipped offer checked;
// "&Freihandlinien..." shows its dialog modally.
TEST_F(Linienstildialog, MenueZeigtDieDialoge)
{
    Formskript skript;
    Tlinien_form *form = oeffnen();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(skript.formen().isEmpty());
    EXPECT_FALSE(form->isModal());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Linienstile"));
    ASSERT_EQ(form->namen->count(), linienmusteranzahl);
    EXPECT_EQ(form->namen->itemText(0), QStringLiteral("Komplexes Muster 1"));
    ASSERT_EQ(form->ComboBox1->count(), linienmusteranzahl);
    EXPECT_EQ(form->ComboBox1->itemText(19), QStringLiteral("Einfaches Muster 20"));
    ASSERT_EQ(form->CheckListBox1->count(), linienstillistenlaenge);
    for (int p = 0; p < linienstillistenlaenge; ++p)
        EXPECT_EQ(form->CheckListBox1->item(p)->checkState(), Qt::Checked) << p;
    // Each entry shows its style's picture (freehand strokes differ from
    // drawing to drawing); the DXF list the nine line types.
    for (int p : {0, 11, 31, 79, 86})
        EXPECT_EQ(bild(form->CheckListBox1->item(p)->icon()), linienstilbildzeichnen(listenpositionzulinienstil(p)))
            << p;
    ASSERT_EQ(form->ComboBox2->count(), 9);
    EXPECT_EQ(bild(form->ComboBox2->itemIcon(1)), linienstilbildzeichnen(2));
    form->Button2->click();
    EXPECT_FALSE(form->isVisible());

    ausloesen("Linienstilbearbeiten1");
    EXPECT_EQ(skript.formen(), QStringList{QStringLiteral("freihand_form")});
}

// The symbol boxes change the section byte; the boxes that mean nothing
// with the others are cleared and disabled; the preview, the pattern's
// picture in the check list and in the main window's style lists follow.
TEST_F(Linienstildialog, SymbolkaestenBearbeitenDasKomplexeMuster)
{
    Tlinien_form *form = oeffnen();
    ASSERT_NE(form, nullptr);
    form->PageControl1->setCurrentIndex(1);
    form->namen->setCurrentIndex(1); // complex pattern 2, style 13
    ASSERT_EQ(form->komplexesmuster(), 2);
    const QImage leer = form->vorschaubild().copy();
    uint8_t &abschnitt1 = global.strichmuster[2][1];
    uint8_t &abschnitt2 = global.strichmuster[2][2];

    klicken(kasten(*form, 1, SpalteKurzeLinie));
    EXPECT_EQ(abschnitt1, 3);
    EXPECT_FALSE(kasten(*form, 1, SpaltePunkt)->isEnabled());
    klicken(kasten(*form, 1, SpalteKurzeLinie));
    EXPECT_EQ(abschnitt1, 0);
    EXPECT_TRUE(kasten(*form, 1, SpaltePunkt)->isEnabled());

    klicken(kasten(*form, 1, SpalteKurzeLinie));
    klicken(kasten(*form, 1, SpalteQuadrat));
    EXPECT_EQ(abschnitt1, 32);
    EXPECT_TRUE(kasten(*form, 1, SpalteQuadrat)->isChecked());
    EXPECT_FALSE(kasten(*form, 1, SpalteKurzeLinie)->isChecked());
    EXPECT_FALSE(kasten(*form, 1, SpalteKurzeLinie)->isEnabled());
    EXPECT_TRUE(kasten(*form, 1, SpalteFuellung)->isEnabled());

    klicken(kasten(*form, 2, SpalteKreis));
    klicken(kasten(*form, 2, SpalteFuellung));
    EXPECT_EQ(abschnitt2, 129);
    EXPECT_TRUE(kasten(*form, 2, SpalteFuellung)->isChecked());
    klicken(kasten(*form, 2, SpalteKreis));
    EXPECT_EQ(abschnitt2, 0);
    EXPECT_FALSE(kasten(*form, 2, SpalteFuellung)->isChecked());
    EXPECT_FALSE(kasten(*form, 2, SpalteFuellung)->isEnabled());

    // Section 1 holds a square now: the pattern's pictures show it.
    const QImage erwartet = linienstilbildzeichnen(13);
    EXPECT_EQ(bild(form->CheckListBox1->item(12)->icon()), erwartet);
    for (const char *name : {"ComboBox6", "ComboBox11", "ComboBox13"})
        EXPECT_EQ(bild(liste(name)->itemIcon(12)), erwartet) << name;
    form->LinienVorschau->repaint();
    EXPECT_NE(form->vorschaubild(), leer);

    // Another pattern shows its own symbols.
    form->namen->setCurrentIndex(0);
    EXPECT_FALSE(kasten(*form, 1, SpalteQuadrat)->isChecked());
    form->namen->setCurrentIndex(1);
    EXPECT_TRUE(kasten(*form, 1, SpalteQuadrat)->isChecked());
    form->ok_button->click();
}

// Segment lengths are evaluated when a field is left (expressions, the
// range 0..100) and stored rounded; "A&bbrechen" restores the lengths and
// names but keeps the section-length choice and the DXF type.
TEST_F(Linienstildialog, EinfachesMusterUndAbbrechen)
{
    Tlinien_form *form = oeffnen();
    ASSERT_NE(form, nullptr);
    form->PageControl1->setCurrentIndex(0);
    form->ComboBox1->setCurrentIndex(2); // simple pattern 3, slot 14
    const auto vorher = linienstile.strichlaengen[14];

    eintippen(*form, form->abstand[1], QStringLiteral("2+3"));
    eintippen(*form, form->abstand[2], QStringLiteral("250"));
    eintippen(*form, form->abstand[3], QStringLiteral("1,234"));
    EXPECT_EQ(form->abstand[1]->Value(), 5.0f);
    EXPECT_EQ(form->abstand[2]->Value(), 100.0f);
    EXPECT_EQ(linienstile.strichlaengen[14][1], 5.0);
    EXPECT_EQ(linienstile.strichlaengen[14][2], 100.0);
    EXPECT_DOUBLE_EQ(linienstile.strichlaengen[14][3], 1.2); // the field keeps one decimal
    EXPECT_EQ(linienstile.strichsummen[14][2], 12.0);
    form->ComboBox2->setCurrentIndex(4);
    Q_EMIT form->ComboBox2->activated(4);
    EXPECT_EQ(linienstile.dxflinientyp[3], 5);
    EXPECT_EQ(bild(liste("ComboBox6")->itemIcon(linienstilzulistenposition(73))), linienstilbildzeichnen(73));

    form->PageControl1->setCurrentIndex(1);
    form->namen->setCurrentIndex(4);
    form->RadioButton2->click();
    EXPECT_EQ(linienstile.abschnittfest[5], 1);
    klicken(kasten(*form, 3, SpaltePunkt));
    EXPECT_EQ(global.strichmuster[5][3], 1);

    form->Button2->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(linienstile.strichlaengen[14], vorher);
    EXPECT_EQ(global.strichmuster[5][3], 0);
    EXPECT_EQ(linienstile.abschnittfest[5], 1);
    EXPECT_EQ(linienstile.dxflinientyp[3], 5);
    // The pictures show the restored patterns again.
    EXPECT_EQ(bild(liste("ComboBox6")->itemIcon(linienstilzulistenposition(73))), linienstilbildzeichnen(73));

    // Closing the window acts as "A&bbrechen".
    form = oeffnen();
    form->PageControl1->setCurrentIndex(1);
    klicken(kasten(*form, 1, SpalteKreis));
    EXPECT_EQ(global.strichmuster[1][1], 128);
    form->close();
    EXPECT_EQ(global.strichmuster[1][1], 0);
}

// "Umbenennen..." borrows the hatch name dialog with its own caption and
// prompt; the cleaned name replaces the entry; the name dialog is given back.
TEST_F(Linienstildialog, UmbenennenUeberDenNamensdialog)
{
    Tlinien_form *form = oeffnen();
    ASSERT_NE(form, nullptr);
    Tschraffur_name *namedialog = schraffurnamedialog();
    ASSERT_NE(namedialog, nullptr);
    const QString titel = namedialog->windowTitle();
    const QString aufforderung = namedialog->findChild<QLabel *>()->text();
    QString gezeigt, gefragt, vorgabe;
    const auto umbenennen = [&](const QString &neu) {
        return [&, neu](QDialog &d) {
            gezeigt = d.windowTitle();
            gefragt = d.findChild<QLabel *>()->text();
            vorgabe = namedialog->schraffurname_neu->text();
            namedialog->schraffurname_neu->setText(neu);
            namedialog->Button1->click();
            return d.result();
        };
    };

    form->ComboBox1->setCurrentIndex(2);
    {
        Formskript skript{umbenennen(QStringLiteral("1.5 mm"))};
        form->rename_btn->click();
        EXPECT_EQ(skript.formen(), QStringList{QStringLiteral("schraffur_name")});
    }
    EXPECT_EQ(gezeigt, QStringLiteral("Linienstil-Namen ändern"));
    EXPECT_EQ(gefragt, QStringLiteral("Name für Linienstil:"));
    EXPECT_EQ(vorgabe, QStringLiteral("Einfaches Muster 3"));
    EXPECT_EQ(global.linienmusternamen[23], QStringLiteral("1_5 mm"));
    EXPECT_EQ(form->ComboBox1->itemText(2), QStringLiteral("1_5 mm"));
    EXPECT_EQ(form->ComboBox1->currentIndex(), 2);

    form->PageControl1->setCurrentIndex(1);
    form->namen->setCurrentIndex(6);
    {
        Formskript skript{umbenennen(QStringLiteral("Mauer/Kante"))};
        form->rename_btn2->click();
    }
    EXPECT_EQ(global.linienmusternamen[7], QStringLiteral("Mauer-Kante"));
    EXPECT_EQ(form->namen->itemText(6), QStringLiteral("Mauer-Kante"));
    {
        Formskript skript{Formskript::ergebnis(QDialog::Rejected)};
        form->rename_btn2->click();
    }
    EXPECT_EQ(global.linienmusternamen[7], QStringLiteral("Mauer-Kante"));
    EXPECT_EQ(namedialog->windowTitle(), titel);
    EXPECT_EQ(namedialog->findChild<QLabel *>()->text(), aufforderung);
    EXPECT_TRUE(namedialog->fokussieren);
    form->ok_button->click();
}

// OK applies the check list: the four style lists hold the offered styles
// and map their positions through them, solid becomes the current style,
// and "Linien2.dat" is written; the full lists keep every style.
TEST_F(Linienstildialog, AngeboteneStileErreichenDieStillisten)
{
    Tlinien_form *form = oeffnen();
    ASSERT_NE(form, nullptr);
    global.linienstil = 5;
    form->gruppenknopf[1]->click(); // "Alle aus"
    form->gruppenknopf[2]->click(); // "Standard an"
    EXPECT_EQ(form->gruppenknopf[1]->text(), QStringLiteral("Alle aus"));
    EXPECT_EQ(form->gruppenknopf[2]->text(), QStringLiteral("Standard an"));
    form->ok_button->click();
    EXPECT_FALSE(form->isVisible());
    for (const char *name : {"ComboBox6", "ComboBox11", "ComboBox20"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(liste(name)->count(), 11);
        EXPECT_EQ(liste(name)->currentIndex(), 0);
        EXPECT_EQ(bild(liste(name)->itemIcon(10)), linienstilbildzeichnen(11));
    }
    EXPECT_EQ(liste("ComboBox13")->count(), linienstilwahlanzahl);
    EXPECT_EQ(global.linienstil, 1);
    const QStringList zeilen = QString::fromLatin1(dateiinhalt(benutzerdatei("Linien2.dat"))).split("\r\n");
    ASSERT_EQ(zeilen.size(), 2 + linienstillistenlaenge + 1);
    EXPECT_EQ(zeilen[0], QStringLiteral("ZELA"));
    EXPECT_EQ(zeilen[1], QString::number(linienstillistenlaenge));
    EXPECT_EQ(zeilen[2 + 10], QStringLiteral("1"));
    EXPECT_EQ(zeilen[2 + 11], QStringLiteral("0"));

    // Only the simple patterns and one freehand style: a position of the
    // line panel's list stands for the style at that place of the offer.
    form = oeffnen();
    form->gruppenknopf[1]->click();
    form->gruppenknopf[6]->click(); // "Einfache an"
    form->CheckListBox1->item(80)->setCheckState(Qt::Checked);
    form->ok_button->click();
    QComboBox *stil = liste("ComboBox6");
    ASSERT_EQ(stil->count(), 21);
    struct Fall
    {
        int position;
        int16_t stil;
    };
    for (const Fall &f : {Fall{0, 71}, Fall{19, 90}, Fall{20, 41}}) {
        stil->setCurrentIndex(f.position);
        Q_EMIT stil->activated(f.position);
        EXPECT_EQ(global.linienstil, f.stil) << f.position;
        if (linienstilart(f.stil) != Linienstilart::Freihand)
            EXPECT_EQ(bild(stil->itemIcon(f.position)), linienstilbildzeichnen(f.stil)) << f.position;
    }
}

// A damaged "Linien2.dat" at the first activation: a German message naming
// the file, every style offered, the file left as it was.
TEST_F(Linienstildialog, BeschaedigtesAngebotBeimStart)
{
    const QByteArray kaputt = "ZELA\r\nviele\r\n1\r\n";
    {
        QFile datei(benutzerdatei("Linien2.dat"));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(kaputt);
    }
    Meldungsskript meldungen;
    neustarten();
    ASSERT_EQ(meldungen.meldungen().size(), 1u);
    EXPECT_TRUE(meldungen.meldungen()[0].text.contains(benutzerdatei("Linien2.dat")));
    EXPECT_TRUE(meldungen.meldungen()[0].text.contains(QStringLiteral("beschädigt")));
    EXPECT_EQ(liste("ComboBox6")->count(), linienstilwahlanzahl);
    Tlinien_form *form = linienform();
    ASSERT_NE(form, nullptr);
    for (int p : {0, 40, 86})
        EXPECT_EQ(form->CheckListBox1->item(p)->checkState(), Qt::Checked) << p;
    EXPECT_EQ(dateiinhalt(benutzerdatei("Linien2.dat")), kaputt);
}

// "S&peichern..." writes a .ZLM (the extension added), "&Laden..." asks
// first when the drawing holds objects and reads it back; a damaged file is
// named in a German message and changes nothing, neither tables nor file.
TEST_F(Linienstildialog, MusterdateiSpeichernUndLaden)
{
    QTemporaryDir ablage;
    Tlinien_form *form = oeffnen();
    ASSERT_NE(form, nullptr);
    global.linienmusternamen[4] = QStringLiteral("Gespeichert");
    global.strichmuster[4][1] = 64;
    {
        Dateiwahlskript dateien({{ablage.path() + "/eigene"}});
        form->Button4->click();
        ASSERT_EQ(dateien.anfragen().size(), 1u);
        EXPECT_EQ(dateien.anfragen()[0].titel, QStringLiteral("Linienmuster speichern"));
        EXPECT_EQ(dateien.anfragen()[0].filter, QStringLiteral("Linienmuster (*.zlm)|*.zlm"));
        EXPECT_TRUE(dateien.anfragen()[0].speichern);
    }
    const QString datei = ablage.path() + "/eigene.zlm";
    ASSERT_TRUE(QFile::exists(datei));
    EXPECT_EQ(linienstile.linienmusterdatei, datei);

    global.linienmusternamen[4] = QStringLiteral("Geändert");
    global.strichmuster[4][1] = 0;
    speicher.objektanzahl = 1; // the drawing holds an object: loading asks
    {
        Meldungsskript meldungen{KnopfJa};
        Dateiwahlskript dateien({{datei}});
        form->Button1->click();
        ASSERT_EQ(meldungen.meldungen().size(), 1u);
        EXPECT_EQ(meldungen.meldungen()[0].art, Meldungsart::Frage);
        ASSERT_EQ(dateien.anfragen().size(), 1u);
        EXPECT_EQ(dateien.anfragen()[0].titel, QStringLiteral("Linienmuster laden"));
        EXPECT_EQ(dateien.anfragen()[0].ordner, ablage.path());
    }
    EXPECT_EQ(global.linienmusternamen[4], QStringLiteral("Gespeichert"));
    EXPECT_EQ(global.strichmuster[4][1], 64);
    EXPECT_EQ(form->namen->itemText(3), QStringLiteral("Gespeichert"));
    EXPECT_EQ(bild(liste("ComboBox6")->itemIcon(14)), linienstilbildzeichnen(15));
    {
        Meldungsskript meldungen{KnopfNein};
        Dateiwahlskript dateien;
        form->Button1->click();
        EXPECT_TRUE(dateien.anfragen().empty());
    }

    // A file cut off inside the simple patterns.
    QByteArray inhalt = dateiinhalt(datei);
    inhalt.truncate(inhalt.indexOf("Einfaches Muster 5"));
    const QString kaputt = ablage.path() + "/kaputt.zlm";
    {
        QFile f(kaputt);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    const Linienmustersatz vorher = linienmustersatzholen();
    {
        Meldungsskript meldungen{KnopfJa};
        Dateiwahlskript dateien({{kaputt}});
        form->Button1->click();
        ASSERT_EQ(meldungen.meldungen().size(), 2u);
        EXPECT_TRUE(meldungen.meldungen()[1].text.contains(kaputt));
        EXPECT_TRUE(meldungen.meldungen()[1].text.contains(QStringLiteral("beschädigt")));
    }
    EXPECT_EQ(linienmustersatzholen(), vorher);
    EXPECT_EQ(dateiinhalt(kaputt), inhalt);
    speicher.objektanzahl = 0;
    form->ok_button->click();
}

// Edit a style in the dialog, keep it with "als &Standard" and OK, restart
// the settings: the pattern, its name and the offer are found again.
TEST_F(Linienstildialog, BearbeitetGespeichertNachNeustartWiedergefunden)
{
    Tlinien_form *form = oeffnen();
    ASSERT_NE(form, nullptr);
    form->PageControl1->setCurrentIndex(1);
    form->namen->setCurrentIndex(2); // complex pattern 3, style 14
    klicken(kasten(*form, 1, SpalteLangeLinie));
    klicken(kasten(*form, 2, SpalteRaute));
    klicken(kasten(*form, 2, SpalteFuellung));
    form->RadioButton2->click();
    {
        Formskript skript{[&](QDialog &d) {
            schraffurnamedialog()->schraffurname_neu->setText(QStringLiteral("Rautenkette"));
            schraffurnamedialog()->Button1->click();
            return d.result();
        }};
        form->rename_btn2->click();
    }
    form->PageControl1->setCurrentIndex(0);
    form->ComboBox1->setCurrentIndex(5); // simple pattern 6, style 76
    eintippen(*form, form->abstand[1], QStringLiteral("7,5"));
    form->gruppenknopf[1]->click(); // "Alle aus"
    form->gruppenknopf[4]->click(); // "Komplexe an"
    form->CheckListBox1->item(linienstilzulistenposition(76))->setCheckState(Qt::Checked);
    {
        Meldungsskript meldungen;
        form->AlsStandard_Btn->click();
        form->ok_button->click();
        EXPECT_TRUE(meldungen.meldungen().empty());
    }
    ASSERT_TRUE(QFile::exists(benutzerdatei("standard.zlm")));
    ASSERT_TRUE(QFile::exists(benutzerdatei("Linien2.dat")));
    const QImage gezeichnet = linienstilbildzeichnen(14);

    neustarten();

    EXPECT_EQ(global.strichmuster[3][1], 2);
    EXPECT_EQ(global.strichmuster[3][2], 65);
    EXPECT_EQ(linienstile.abschnittfest[3], 1);
    EXPECT_EQ(global.linienmusternamen[3], QStringLiteral("Rautenkette"));
    EXPECT_EQ(linienstile.strichlaengen[17][1], 7.5);
    QComboBox *stil = liste("ComboBox6");
    ASSERT_EQ(stil->count(), 21);
    EXPECT_EQ(bild(stil->itemIcon(2)), gezeichnet);
    stil->setCurrentIndex(20);
    Q_EMIT stil->activated(20);
    EXPECT_EQ(global.linienstil, 76);

    form = oeffnen();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->namen->itemText(2), QStringLiteral("Rautenkette"));
    EXPECT_EQ(form->CheckListBox1->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(form->CheckListBox1->item(13)->checkState(), Qt::Checked);
    form->PageControl1->setCurrentIndex(1);
    form->namen->setCurrentIndex(2);
    EXPECT_TRUE(kasten(*form, 1, SpalteLangeLinie)->isChecked());
    EXPECT_TRUE(kasten(*form, 2, SpalteRaute)->isChecked());
    EXPECT_TRUE(kasten(*form, 2, SpalteFuellung)->isChecked());
    EXPECT_TRUE(form->RadioButton2->isChecked());
    form->Button2->click();
}

// The kernel's notification that the patterns changed (a plan brought its
// own) redraws every style picture and refreshes an open dialog.
TEST_F(Linienstildialog, MeldungDerNeuenMusterZeichnetDieBilderNeu)
{
    Tlinien_form *form = oeffnen();
    ASSERT_NE(form, nullptr);
    for (int k = 1; k <= strichsegmentanzahl; ++k)
        global.strichmuster[1][k] = k % 2 ? 32 : 0;
    global.linienmusternamen[1] = QStringLiteral("Aus dem Plan");
    const QImage erwartet = linienstilbildzeichnen(12);
    ASSERT_NE(bild(form->CheckListBox1->item(11)->icon()), erwartet);

    meldewege().stillisten->linienstilvorschauenzeichnen();
    EXPECT_EQ(bild(form->CheckListBox1->item(11)->icon()), erwartet);
    for (const char *name : {"ComboBox6", "ComboBox11", "ComboBox13", "ComboBox20"})
        EXPECT_EQ(bild(liste(name)->itemIcon(11)), erwartet) << name;
    EXPECT_EQ(form->namen->itemText(0), QStringLiteral("Aus dem Plan"));
    // The dialog's backup is the drawing's patterns now.
    form->Button2->click();
    EXPECT_EQ(global.strichmuster[1][1], 32);
    EXPECT_EQ(global.linienmusternamen[1], QStringLiteral("Aus dem Plan"));
}

} // namespace linienstildialog_test
