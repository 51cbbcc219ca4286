// "&Bemaßung..." of the options menu on the real main window: the dialog
// changes a style and applies it to the selected dimensions in one undo step
// that the window's undo takes back; without a selection OK makes the
// settings current and writes them to the settings file.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QDialog>
#include <QRadioButton>
#include <QTest>
#include <vector>

#include "files/einstellungsdatei.h"
#include "files/werkzeugeinstellungen.h"
#include "gemeinsam/zeichnungsbau.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "measure/vermassung.h"
#include "measure/vermassungsprofil.h"
#include "shell/stile/bemassungsbefehle.h"
#include "platform/formlauf.h"
#include "platform/inidatei.h"
#include "platform/meldung.h"
#include "shell/fenster/fenster.h"
#include "shell/werkzeugfenster.h"

namespace bemassungsbefehle_test {

class Bemassungsbefehle : public Werkzeugfenster, public Zeichnungsbau
{
protected:
    Meldungsskript meldungen;

    void SetUp() override
    {
        Werkzeugfenster::SetUp();
        speicher = TObjektspeicher{};
        systemkerninitialisieren();
        speicher.undoschritt = 1;
        speicher.ursprungx = speicher.ursprungy = 0.0;
        global.zoomfaktor = 1.0;
        global.einheitenfaktor = 1.0;
        global.massstab = 1.0;
        global.einheitenname = QStringLiteral("mm");
    }
    static int32_t strecke(double y)
    {
        bemassungerzeugen(2, 0, 0, y, 100, y, 0, y, 100, y, 0, 0);
        return gestempelt(speicher.objektanzahl);
    }
    static std::vector<uint8_t> begrenzungen()
    {
        std::vector<uint8_t> r;
        for (int32_t p = 1; p <= speicher.objektanzahl; ++p)
            if (speicher.objekttyp[p] == 7 && speicher.objektschritt[p] > 0 &&
                speicher.objektschritt[p] <= speicher.undoschritt)
                r.push_back(recordlesen<tmessdaten>(p)->begrenzungsart);
        return r;
    }
    // Opens the dialog from the menu; the answer clicks the terminator and OK.
    void bemassungsdialog(int begrenzungsknopf)
    {
        QAction *befehl = fenster->befehl(QStringLiteral("Vermaung2"));
        ASSERT_NE(befehl, nullptr);
        Formskript skript{[begrenzungsknopf](QDialog &d) {
            auto &dialog = dynamic_cast<TVermassung &>(d);
            dialog.show();
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Bemaßungseinstellungen"));
            dialog.PageControl1->setCurrentIndex(1);
            QTest::mouseClick(dialog.RadioButton[size_t(begrenzungsknopf)], Qt::LeftButton, {}, QPoint(5, 5));
            QTest::mouseClick(dialog.Button1, Qt::LeftButton);
            return dialog.result();
        }};
        befehl->trigger();
        EXPECT_EQ(skript.formen(), QStringList{QStringLiteral("vermassung")});
    }
};

TEST_F(Bemassungsbefehle, StilAufAuswahlInEinemUndoSchritt)
{
    const int32_t a = strecke(0);
    const int32_t b = strecke(30);
    strecke(60);
    speicher.objektmarkiert[a] = speicher.objektmarkiert[b] = 1;
    speicher.auswahlvorhanden = 1;
    const int schritt = speicher.undoschritt;

    bemassungsdialog(3); // circle
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    EXPECT_EQ(begrenzungen(), (std::vector<uint8_t>{2, 2, 0}));
    EXPECT_EQ(massvorgaben.masslinienende, 0) << "new dimensions keep their terminator";

    fenster->ToolButton21Click();
    EXPECT_EQ(speicher.undoschritt, schritt);
    EXPECT_EQ(begrenzungen(), (std::vector<uint8_t>{0, 0, 0}));
}

TEST_F(Bemassungsbefehle, OhneAuswahlWerdenEinstellungenGespeichert)
{
    strecke(0);
    const int schritt = speicher.undoschritt;
    bemassungsdialog(2); // oblique stroke
    EXPECT_EQ(massvorgaben.masslinienende, 1);
    EXPECT_EQ(speicher.undoschritt, schritt);
    EXPECT_EQ(begrenzungen(), (std::vector<uint8_t>{0}));
    tvermassungsdaten gelesen;
    ASSERT_TRUE(vermassungladen(gelesen));
    massvorgaben = TMassvorgaben{};
    vermassungsdatenuebernehmen(gelesen);
    EXPECT_EQ(massvorgaben.masslinienende, 1);
}

// The profile box of the measuring panel: it lists the profile folder's
// profiles beside "Maße addieren", and a profile chosen in it is applied at
// once: to the selected dimensions only, in one undo step, or without a
// selection as the current settings, which also reach the settings file.
class Profilbox : public Bemassungsbefehle
{
protected:
    void SetUp() override
    {
        Bemassungsbefehle::SetUp();
        profileloeschen();
        // Circle terminators, two decimals, value above the line.
        Tmassprofil p;
        p.knopf[3] = p.knopf[5] = p.knopf[11] = true;
        ASSERT_EQ(massprofilschreiben(massprofilordner() + QStringLiteral("/Kreise.zeb"), p), QString());
        for (const char *name : {"andere.ZEB", "notiz.txt"}) {
            QFile f(massprofilordner() + QLatin1Char('/') + QString::fromLatin1(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        massprofileeinlesen(); // as at the first showing
        box = fenster->findChild<QComboBox *>(QStringLiteral("ComboBox21"));
        ASSERT_NE(box, nullptr);
    }
    void TearDown() override
    {
        profileloeschen();
        Bemassungsbefehle::TearDown();
    }
    static void profileloeschen()
    {
        QDir d(massprofilordner());
        for (const QString &name : d.entryList(QDir::Files))
            d.remove(name);
    }
    // Chooses the profile with the keyboard, as a user does: the box stands
    // on the item before it, and the arrow key moves on to it.
    void waehlen(const QString &name)
    {
        const int ziel = box->findText(name);
        ASSERT_GE(ziel, 0) << name.toStdString();
        {
            const QSignalBlocker sperre(box);
            box->setCurrentIndex(ziel - 1);
        }
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down);
        ASSERT_EQ(box->currentIndex(), ziel);
    }
    // Of the live dimensions.
    std::vector<uint8_t> nachkommastellen()
    {
        std::vector<uint8_t> r;
        for (int32_t p = 1; p <= speicher.objektanzahl; ++p)
            if (speicher.objekttyp[p] == 7 && speicher.objektschritt[p] > 0 &&
                speicher.objektschritt[p] <= speicher.undoschritt)
                r.push_back(recordlesen<tmessdaten>(p)->nachkommastellen);
        return r;
    }
    QComboBox *box = nullptr;
};

TEST_F(Profilbox, ListeNebenMasseAddieren)
{
    EXPECT_EQ(box->count(), 2);
    EXPECT_EQ(box->itemText(0), QStringLiteral("andere"));
    EXPECT_EQ(box->itemText(1), QStringLiteral("Kreise"));
    EXPECT_EQ(box->currentIndex(), -1);
    const auto *knopf = fenster->findChild<QToolButton *>(QStringLiteral("ToolButton198"));
    ASSERT_NE(knopf, nullptr);
    EXPECT_EQ(box->parentWidget(), knopf->parentWidget());
    EXPECT_GE(box->x(), knopf->x() + knopf->width() + 8);
    // The running total lies right of the box.
    const auto *summe = fenster->findChild<QLabel *>(QStringLiteral("maslabel"));
    ASSERT_NE(summe, nullptr);
    EXPECT_GT(summe->mapTo(fenster.get(), QPoint()).x(), box->mapTo(fenster.get(), QPoint(box->width(), 0)).x());
}

// In the Tab order the box follows the bar's buttons and comes before the
// panel's option fields (the area result of "Flächen messen").
TEST_F(Profilbox, TabfolgeNachDenKnoepfenVorDenFeldern)
{
    const QWidget *knopf = fenster->findChild<QToolButton *>(QStringLiteral("ToolButton198"));
    const QWidget *feld = fenster->findChild<QWidget *>(QStringLiteral("Flaechenanzeige"));
    ASSERT_NE(knopf, nullptr);
    ASSERT_NE(feld, nullptr);
    std::vector<const QWidget *> folge;
    const QWidget *w = knopf;
    do {
        if (w == box || w == feld)
            folge.push_back(w);
        w = w->nextInFocusChain();
    } while (w != knopf && folge.size() < 2);
    EXPECT_EQ(folge, (std::vector<const QWidget *>{box, feld}));
}

TEST_F(Profilbox, MitAuswahlNurDieAusgewaehltenMasse)
{
    const int32_t a = strecke(0);
    const int32_t b = strecke(30);
    strecke(60);
    speicher.objektmarkiert[a] = speicher.objektmarkiert[b] = 1;
    speicher.auswahlvorhanden = 1;
    const int schritt = speicher.undoschritt;
    const TMassvorgaben vorher = massvorgaben;

    waehlen(QStringLiteral("Kreise"));
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    EXPECT_EQ(begrenzungen(), (std::vector<uint8_t>{2, 2, 0}));
    EXPECT_EQ(nachkommastellen(), (std::vector<uint8_t>{2, 2, vorher.massnachkommastellen}));
    EXPECT_EQ(massvorgaben.masslinienende, vorher.masslinienende);
    EXPECT_EQ(massvorgaben.massnachkommastellen, vorher.massnachkommastellen);
    EXPECT_FALSE(IniDatei(inipfadermitteln()).sektionvorhanden(QStringLiteral("Vermassung")))
        << "the settings file is not written";
    fenster->ToolButton21Click();
    EXPECT_EQ(begrenzungen(), (std::vector<uint8_t>{0, 0, 0}));
}

TEST_F(Profilbox, OhneAuswahlDieAktuellenEinstellungen)
{
    strecke(0);
    const int schritt = speicher.undoschritt;
    waehlen(QStringLiteral("Kreise"));
    EXPECT_EQ(speicher.undoschritt, schritt);
    EXPECT_EQ(begrenzungen(), (std::vector<uint8_t>{0}));
    EXPECT_EQ(massvorgaben.masslinienende, 2);
    EXPECT_EQ(massvorgaben.massnachkommastellen, 2);
    tvermassungsdaten gelesen;
    ASSERT_TRUE(vermassungladen(gelesen));
    massvorgaben = TMassvorgaben{};
    vermassungsdatenuebernehmen(gelesen);
    EXPECT_EQ(massvorgaben.masslinienende, 2);
    EXPECT_EQ(massvorgaben.massnachkommastellen, 2);
}

// A profile whose file was deleted meanwhile, or that cannot be read,
// changes nothing.
TEST_F(Profilbox, FehlendeOderKaputteDateiAendertNichts)
{
    ASSERT_TRUE(QFile::remove(massprofilordner() + QStringLiteral("/Kreise.zeb")));
    const TMassvorgaben vorher = massvorgaben;
    waehlen(QStringLiteral("Kreise"));
    EXPECT_EQ(box->currentText(), QStringLiteral("Kreise"));
    EXPECT_EQ(massvorgaben.masslinienende, vorher.masslinienende);
    // "andere" is empty: loading it fails with a message, nothing is applied.
    waehlen(QStringLiteral("andere"));
    EXPECT_EQ(meldungen.texte().size(), 1);
    EXPECT_EQ(massvorgaben.masslinienende, vorher.masslinienende);
    EXPECT_EQ(massvorgaben.massnachkommastellen, vorher.massnachkommastellen);
}

// Saving a profile under a new name in the dialog puts it into the box,
// chosen; choosing one there chooses it in the box too.
TEST_F(Profilbox, DialogHaeltDieBoxImGleichschritt)
{
    QAction *befehl = fenster->befehl(QStringLiteral("Vermaung2"));
    ASSERT_NE(befehl, nullptr);
    Formskript skript{[](QDialog &d) {
        auto &dialog = dynamic_cast<TVermassung &>(d);
        dialog.show();
        dialog.ComboBox2->setEditText(QStringLiteral("Neu"));
        QTest::mouseClick(dialog.Speicherbutton, Qt::LeftButton);
        return int(QDialog::Rejected);
    }};
    befehl->trigger();
    EXPECT_EQ(box->count(), 3);
    EXPECT_EQ(box->currentText(), QStringLiteral("Neu"));
    EXPECT_TRUE(QFileInfo::exists(massprofilordner() + QStringLiteral("/Neu.zeb")));

    Formskript wahl{[](QDialog &d) {
        auto &dialog = dynamic_cast<TVermassung &>(d);
        dialog.show();
        const int k = dialog.ComboBox2->findText(QStringLiteral("Kreise"));
        dialog.ComboBox2->setCurrentIndex(k);
        dialog.ComboBox2Click();
        return int(QDialog::Rejected);
    }};
    befehl->trigger();
    EXPECT_EQ(box->currentText(), QStringLiteral("Kreise"));
}

// The applying routine as a macro command uses it: with its switch the
// profile becomes the current settings even while dimensions are selected,
// and it still reaches the selected dimensions.
TEST_F(Profilbox, AlsVorgabeAuchMitAuswahl)
{
    const int32_t a = strecke(0);
    strecke(30);
    speicher.objektmarkiert[a] = 1;
    speicher.auswahlvorhanden = 1;
    ASSERT_TRUE(fenster->formularbereitstellen(QStringLiteral("vermassung")));
    auto *dialog = dynamic_cast<TVermassung *>(fenster->bedarfsformular());
    ASSERT_NE(dialog, nullptr);
    const QString pfad = massprofilsuchen(QStringLiteral("kreise"), {massprofilordner()});
    ASSERT_FALSE(pfad.isEmpty());
    EXPECT_TRUE(dialog->profilanwenden(pfad, {.links = -3000, .alsvorgabe = true}));
    EXPECT_EQ(vermassungszustand.profilanwenden, 0);
    EXPECT_EQ(begrenzungen(), (std::vector<uint8_t>{2, 0}));
    EXPECT_EQ(massvorgaben.masslinienende, 2);
    EXPECT_EQ(massvorgaben.massnachkommastellen, 2);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->profilanwenden(massprofilordner() + QStringLiteral("/fehlt.zeb")));
}

} // namespace bemassungsbefehle_test
