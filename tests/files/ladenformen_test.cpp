// The two forms of the plan load: the interrupt question and the list of
// missing hatch patterns.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "files/ladenabbruch.h"
#include "files/plandatei.h"
#include "files/schraffurfehler.h"

namespace {

// Runs the question modally once for each button and checks both ways its answer travels: the
// result of exec and the two flags in the global plandatei. Weiterladen returns 2 and leaves both
// flags at 0.
TEST(Ladenformen, LadenabbruchKnoepfeGebenIhreAntwort)
{
    struct Fall
    {
        const char *knopf;
        const char *beschriftung;
        int ergebnis;
        uint8_t rest, alles;
    };
    const Fall faelle[] = {
        {"Button1", "Alles Folgende verwerfen", 1, 1, 0},
        {"Button2", "Weiterladen", 2, 0, 0},
        {"Button3", "Alles verwerfen", 3, 0, 1},
    };
    for (const Fall &fall : faelle) {
        // The form writes its answer into this global, so a flag set by one case must not reach
        // the next: restverwerfen = 1 from Button1 would fail the Button2 case.
        plandatei = TPlandatei{};
        TLadenabbruch form;
        EXPECT_EQ(form.objectName(), QStringLiteral("ladenabbruch"));
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Zeichnung öffnen abbrechen?"));
        auto *knopf = form.findChild<QPushButton *>(QString::fromLatin1(fall.knopf));
        ASSERT_NE(knopf, nullptr);
        EXPECT_EQ(knopf->text(), QString::fromUtf8(fall.beschriftung));
        // exec blocks in its own event loop, so the click is queued beforehand and fires once that
        // loop runs. Without it the test would wait forever.
        QTimer::singleShot(0, knopf, &QPushButton::click);
        EXPECT_EQ(form.exec(), fall.ergebnis);
        EXPECT_EQ(plandatei.restverwerfen, fall.rest);
        EXPECT_EQ(plandatei.allesverwerfen, fall.alles);
    }
    // Button3 left allesverwerfen at 1; tests that run later in this process must not inherit it.
    plandatei = TPlandatei{};
}

TEST(Ladenformen, LadenabbruchTexteUndHilfeknopf)
{
    TLadenabbruch form;
    EXPECT_EQ(form.findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("Das Laden wurde unterbrochen."));
    EXPECT_EQ(form.findChild<QLabel *>(QStringLiteral("Label2"))->text(), QStringLiteral("Wie wollen Sie fortfahren?"));
    auto *hilfe = form.findChild<QPushButton *>(QStringLiteral("Button4"));
    ASSERT_NE(hilfe, nullptr);
    EXPECT_EQ(hilfe->text(), QStringLiteral("&Hilfe"));
    int thema = 0;
    // The form only emits the help topic. The connection is direct within one thread, so thema is
    // set by the time click() returns.
    QObject::connect(&form, &TLadenabbruch::hilfeangefordert, [&](int t) { thema = t; });
    hilfe->click();
    EXPECT_EQ(thema, 25600);
}

TEST(Ladenformen, SchraffurfehlerZeigtBeschriftungNamenUndHinweise)
{
    Tschraffurfehler form;
    EXPECT_EQ(form.objectName(), QStringLiteral("schraffurfehler"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Fehlende Schraffuren"));
    form.fuellen(QStringLiteral("Zur fehlerfreien Darstellung dieser Zeichnung fehlen 2 Schraffurdefinitionen:"),
                 {QStringLiteral("Kies"), QStringLiteral("Sand")});
    // Filling again must replace the list: two names went in first, and only one entry may remain.
    form.fuellen(QStringLiteral("neu"), {QStringLiteral("Kies")});
    EXPECT_EQ(form.findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("neu"));
    auto *liste = form.findChild<QListWidget *>(QStringLiteral("ListBox1"));
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->count(), 1);
    EXPECT_EQ(liste->item(0)->text(), QStringLiteral("Kies"));

    // Stops the test here if lines are missing, since the checks below index into the list.
    ASSERT_EQ(form.hinweiszeilen.size(), 9);
    EXPECT_EQ(form.hinweiszeilen[5]->text(),
              QStringLiteral("Schraffuren mit den entsprechenden Namen im Dialog \"Schraffuren.\""));
    EXPECT_EQ(form.hinweiszeilen[7]->text(),
              QStringLiteral("Sie können auch im Dialog \"Eigenschaften ersetzen\" die fehlenden"));
    EXPECT_EQ(form.hinweiszeilen[2]->text(),
              QStringLiteral("in das Startverzeichnis dieses Programms und starten Sie dann das "));

    auto *ok = form.findChild<QPushButton *>(QStringLiteral("Button1"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("&OK"));
    // Queued before exec for the same reason as in the first test: the modal loop has to be
    // running for the click to end it.
    QTimer::singleShot(0, ok, &QPushButton::click);
    EXPECT_EQ(form.exec(), QDialog::Accepted);
}

} // namespace
