// What the macro language asks of the main window, driven through the
// registry on the real main window (so a slot left at its do-nothing default
// fails), and the macros that reach the window's forms and keys.
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "files/pfadeinstellungen.h"
#include "files/symboldatei.h"
#include "gemeinsam/zeichnungsbau.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "macro/makrodialog.h"
#include "macro/makrointerpreter.h"
#include "macro/makrolauf.h"
#include "measure/vermassungsprofil.h"
#include "platform/formlauf.h"
#include "platform/meldung.h"
#include "platform/ordner.h"
#include "shell/dateien/neuezeichnung.h"
#include "shell/startumgebung.h"
#include "shell/werkzeuge/flaecheneingabe.h"

namespace makrodienste_test {

using Z = Zeichnungsbau;

// A new drawing is made for each test after the base fixture has built the window. The services
// are reached through the pointer the window registered itself, so a test calls what a running
// macro would call.
class Makrodienste_ : public Gemeinsamesfenster
{
protected:
    // Reads the registry at each call and dereferences it unchecked: a window must have registered
    // its services before.
    Makrodienste &dienste() { return *meldewege().makro; }
    void SetUp() override
    {
        Gemeinsamesfenster::SetUp();
        neuezeichnunganlegen();
    }
};

TEST_F(Makrodienste_, LaufpanelHinweisUndFortsetzung)
{
    auto *panel = fenster->findChild<QWidget *>(QStringLiteral("Makropanel"));
    auto *hinweis = fenster->findChild<QLabel *>(QStringLiteral("Hintpanel"));
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(hinweis, nullptr);
    fenster->show();
    dienste().makrolaufanzeigen(false);
    EXPECT_TRUE(panel->isVisible());
    dienste().hinweiszeigen(QStringLiteral("Punkt wählen"));
    EXPECT_TRUE(hinweis->isVisible());
    EXPECT_EQ(hinweis->text(), QStringLiteral("Punkt wählen"));
    dienste().makrolaufbeenden();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(hinweis->isVisible());
    // A built-in tool macro runs without the panel.
    dienste().makrolaufanzeigen(true);
    EXPECT_FALSE(panel->isVisible());
    dienste().makrolaufbeenden();

    auto *timer = fenster->findChild<QTimer *>(QStringLiteral("Makrotimer"));
    ASSERT_NE(timer, nullptr);
    // Resuming goes through the window's timer, 100 ms after the call, not directly. The timer is
    // stopped below so that it cannot fire once the test has moved on.
    dienste().fortsetzen();
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 100);
    timer->stop();
}

TEST_F(Makrodienste_, SchrittTastenUndMarker)
{
    // The line needs an undo step opened before it, so that there is a step for schrittzurueck to
    // take back. The entry counts as alive before that call and as dead after it.
    undoschrittanlegen();
    Z::gestempelt(Z::linie({0, 0}, {10, 10}));
    ASSERT_TRUE(eintraglebt(speicher.objektanzahl));
    dienste().schrittzurueck();
    EXPECT_FALSE(eintraglebt(speicher.objektanzahl));
    dienste().schutzstatussetzen();

    tastedruecken(Qt::Key_F5, {});
    // Reading the function key also clears it: F5 gives 5 once, and the second read gives 0.
    EXPECT_EQ(funktionstasteabfragen(), 5);
    EXPECT_EQ(funktionstasteabfragen(), 0);
}

TEST_F(Makrodienste_, FrageUndBild)
{
    // The two handlers answer the forms in the order they open: the first belongs to INPUT, the
    // second to bildzeigen. The script therefore has to live until both calls are done.
    Formskript skript{[](QDialog &form) {
                          EXPECT_EQ(form.windowTitle(), QStringLiteral("Dateneingabe"));
                          auto *frage = form.findChild<QLabel *>(QStringLiteral("Frage"));
                          EXPECT_TRUE(frage && frage->text() == QStringLiteral("Wie breit?"));
                          if (auto *antwort = form.findChild<QLineEdit *>(QStringLiteral("Antwort")))
                              antwort->setText(QStringLiteral("1,20"));
                          return int(QDialog::Accepted);
                      },
                      [](QDialog &form) {
                          EXPECT_EQ(form.windowTitle(), QStringLiteral("Ansicht"));
                          auto *bild = form.findChild<QLabel *>(QStringLiteral("Image1"));
                          EXPECT_TRUE(bild && bild->size() == QSize(30, 20));
                          return int(QDialog::Accepted);
                      }};
    ASSERT_TRUE(makroausfuehren(QStringLiteral("(Wie breit?) INPUT")));
    // The answer lies on the stack as the text that was typed, comma included; it is not turned
    // into a number.
    EXPECT_EQ(makrolauf.stapel, (std::vector<QString>{QStringLiteral("1,20")}));
    QImage bild(30, 20, QImage::Format_RGB32);
    bild.fill(Qt::red);
    const QString pfad = ordner.filePath(QStringLiteral("bild.png"));
    ASSERT_TRUE(bild.save(pfad));
    dienste().bildzeigen(QStringLiteral("Ansicht"), pfad);
    // The script lists forms by a name that need not be the title: the second one is titled
    // "Ansicht" and listed as "Duvuvadode".
    EXPECT_EQ(skript.formen(), (QStringList{"Dateneingabe", "Duvuvadode"}));
}

TEST_F(Makrodienste_, SymbolUndProfilWerdenGelesen)
{
    // A shipped symbol, found below the program's data folder and read by
    // the symbol reader itself.
    ASSERT_TRUE(QFile::exists(programmdatenordner() + QStringLiteral("/Symbole/Architektur/Bad/Waschbecken.ZES")));
    const int32_t vorher = speicher.objektanzahl;
    Meldungsskript meldungen;
    ASSERT_TRUE(makroausfuehren(QStringLiteral("100 -100 MOVETO (Waschbecken) 0 LOADSYM")));
    EXPECT_TRUE(meldungen.texte().isEmpty()) << meldungen.texte().join(QLatin1Char('|')).toStdString();
    // The symbol must bring in at least three objects, so a reader that stops after the first
    // entries fails here. The test below adds that no symbol is left waiting to be placed.
    EXPECT_GT(speicher.objektanzahl, vorher + 2);
    EXPECT_EQ(symboldatei.symbolunplatziert, 0);

    Tmassprofil p;
    p.mastexthoehe = 7.0f;
    const QString profil = ordner.filePath(QStringLiteral("Gross.zeb"));
    // An empty string is the result of a successful write. The profile is then read back from the
    // file, so writer and reader are tested against each other.
    ASSERT_EQ(massprofilschreiben(profil, p), QString());
    // With nothing selected, the profile's text height of 7 has to arrive in massvorgaben, the
    // settings for dimensions. A file that does not exist gives false.
    auswahlaufheben();
    EXPECT_TRUE(dienste().massprofilanwenden(profil));
    EXPECT_FLOAT_EQ(massvorgaben.bemassungtexthoehe, 7.0f);
    EXPECT_FALSE(dienste().massprofilanwenden(ordner.filePath(QStringLiteral("fehlt.zeb"))));
}

} // namespace makrodienste_test

namespace makrodienste_test {

// While a live dialog is shown, every box and form a macro opens lies in
// front of it: the dialog is no longer on top meanwhile, stays shown, and is
// on top again afterwards.
TEST_F(Makrodienste_, BoxenOeffnenVorDemLivedialog)
{
    fenster->show();
    QImage bild(8, 8, QImage::Format_RGB32);
    bild.fill(Qt::blue);
    ASSERT_TRUE(bild.save(ordner.filePath(QStringLiteral("bild.png"))));
    // INFOBOX names its picture as plain "bild.png", so the macro folder has to point to the place
    // where the picture was just saved.
    makroverzeichnis.makropfad = ordner.path() + QLatin1Char('/');
    // Whether the live dialog is shown, and on top for the widget and for
    // the window system, at each box.
    QStringList zustaende;
    // Writes one line per box, such as "INPUT: 1 0 0": dialog shown, not on top for the widget,
    // not on top for the window system. A missing dialog is written down too, so it shows up in
    // the comparison and does not crash.
    const auto merken = [&](const QString &wann) {
        QDialog *live = makrodialog.makrodialog.data();
        if (!live) {
            zustaende << wann + QStringLiteral(": kein Dialog");
            return;
        }
        const bool oben = live->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        // Asked separately from the widget's flag, because the native window keeps its own flags.
        // It may not exist yet, which counts as not on top.
        const bool obenfenster = live->windowHandle() && live->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
        zustaende << QStringLiteral("%1: %2 %3 %4").arg(wann).arg(int(live->isVisible())).arg(int(oben)).arg(int(obenfenster));
    };
    // The answers go to ALERT, INFO and QUESTION in this order. The hook runs while a box is
    // shown, when the last recorded message is that box.
    Meldungsskript meldungen({KnopfOk, KnopfOk, KnopfJa});
    meldungen.beimzeigen = [&] { merken(meldungen.meldungen().back().text); };
    Formskript formen({[&](QDialog &) {
                           merken(QStringLiteral("INPUT"));
                           return int(QDialog::Accepted);
                       },
                       [&](QDialog &) {
                           merken(QStringLiteral("INFOBOX"));
                           // After the box, while the loop lets the messages
                           // run: on top again; then the user closes it.
                           QTimer::singleShot(0, [&] {
                               merken(QStringLiteral("danach"));
                               if (makrodialog.makrodialog)
                                   makrodialog.makrodialog->hide();
                           });
                           return int(QDialog::Accepted);
                       }});
    // The two POP take the results of QUESTION and INPUT off the stack. ENDLIVEDIALOG keeps the
    // macro in its loop until the dialog is hidden, which the zero timer started from INFOBOX
    // does.
    ASSERT_TRUE(makroausfuehren(QStringLiteral(
        "(Live) 200 100 BEGINDIALOG (OK) 10 10 BUTTON SHOWLIVEDIALOG "
        "(Achtung) ALERT (Hinweis) INFO (Weiter?) QUESTION POP (Wie breit?) INPUT POP (Bild) (bild.png) INFOBOX "
        "ENDLIVEDIALOG")));
    EXPECT_EQ(zustaende, (QStringList{"Achtung: 1 0 0", "Hinweis: 1 0 0", "Weiter?: 1 0 0", "INPUT: 1 0 0",
                                      "INFOBOX: 1 0 0", "danach: 1 1 1"}));
    EXPECT_EQ(meldungen.texte().size(), 3);
    EXPECT_EQ(formen.formen(), (QStringList{"Dateneingabe", "Duvuvadode"}));
    EXPECT_EQ(makrodialog.livedialogaktiv, 0);
}

} // namespace makrodienste_test
