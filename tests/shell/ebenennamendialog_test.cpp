// The two small start-up forms: the prompt "Ebenen zusammenfassen" starts
// empty at each showing and takes only a name a new layer can have (bad
// names as a table), and the project data form's date button.
#include <QDate>
#include <QDialog>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include "kernel/speicher/global.h"
#include "platform/meldung.h"
#include "shell/ebenen/ebenennamendialog.h"
#include "shell/startumgebung.h"

namespace ebenennamendialog_test {

// One row of the name table. The label in fall goes only into the failure messages, because the
// generated test names use the row's index: labels such as "zu lang" hold spaces, which GoogleTest
// does not allow in a test name.
struct Namenfall
{
    const char *fall;
    QString name;
    bool angenommen;
};

class Ebenennamenprompt : public Gemeinsamesfenster, public ::testing::WithParamInterface<Namenfall>
{
protected:
    Meldungsskript meldungen;
};

TEST_P(Ebenennamenprompt, NimmtNurBrauchbareNamen)
{
    const Namenfall &f = GetParam();
    // Two names are taken before the dialog runs. "OG" is what the last two rows collide with; "og
    // " differs from it in case and a trailing space and must still count as taken.
    global.planteilnamen[1] = QStringLiteral("EG");
    global.planteilnamen[2] = QStringLiteral("OG");
    ASSERT_NE(planteil_name, nullptr);
    Tplanteil_name &d = *planteil_name;
    EXPECT_EQ(d.windowTitle(), "Ebenen zusammenfassen");
    // Put in before show(), so that the empty field afterwards proves that showing cleared it.
    d.name_neu->setText(QStringLiteral("alt"));
    d.show();
    // Each showing starts empty.
    EXPECT_TRUE(d.name_neu->text().isEmpty());
    d.name_neu->setText(f.name);
    // Preset, so that Accepted can come only from the click. "Dach" then ends Accepted, hidden and
    // without a message; "OG" stays Rejected and visible, with a message.
    d.setResult(QDialog::Rejected);
    d.Button1->click();
    EXPECT_EQ(d.result() == QDialog::Accepted, f.angenommen) << f.fall;
    EXPECT_EQ(d.isVisible(), !f.angenommen) << f.fall;
    EXPECT_EQ(meldungen.meldungen().empty(), f.angenommen) << f.fall;
    // A refused name leaves the form open, and the form is reached through a global pointer, so it
    // is hidden here.
    d.hide();
}

INSTANTIATE_TEST_SUITE_P(Faelle, Ebenennamenprompt,
                         ::testing::Values(Namenfall{"neu", QStringLiteral("Dach"), true},
                                           Namenfall{"leer", QString(), false},
                                           Namenfall{"Leerzeichen", QStringLiteral("  "), false},
                                           Namenfall{"zu lang", QString(256, QLatin1Char('n')), false},
                                           Namenfall{"vorhanden", QStringLiteral("OG"), false},
                                           Namenfall{"vorhanden anders geschrieben", QStringLiteral("og "), false}),
                         [](const ::testing::TestParamInfo<Namenfall> &info) { return std::to_string(info.index); });

class Projektdatenform : public Gemeinsamesfenster
{
};

TEST_F(Projektdatenform, DatumsknopfUeberschreibtDasDatum)
{
    ASSERT_NE(Varnikdaten, nullptr);
    EXPECT_EQ(Varnikdaten->windowTitle(), "Projektdaten");
    // Text that is no date, so that the comparison below holds only if the button replaced it.
    Varnikdaten->Edit4->setText(QStringLiteral("irgendwann"));
    Varnikdaten->SpeedButton3->click();
    EXPECT_EQ(Varnikdaten->Edit4->text(), QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    Varnikdaten->show();
    Varnikdaten->SpeedButton1->click();
    EXPECT_FALSE(Varnikdaten->isVisible());
}

} // namespace ebenennamendialog_test
