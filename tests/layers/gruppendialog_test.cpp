// The text box and the group dialog on their own: OK hands the text on,
// cancel and Esc leave it empty, the names the program keeps for its own
// groups disable OK (exactly spelled only), and the help topics.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "gemeinsam/zustandstest.h"
#include "kernel/speicher/global.h"
#include "layers/gruppendialog.h"
#include "layers/maseingabe.h"
#include "platform/hilfe.h"

namespace gruppendialog_test {

// Drives the text box and the group dialog with simulated keys and clicks and reads the outcome
// from shared state: the typed text and the closing mark in texteingabe, and mausstopp in global.
// A button press or key ends the dialog, whose result tells acceptance from rejection. Help calls
// are caught by a recorder that has to exist before the help button is clicked.
class Texteingabedialoge : public Zustandstest
{
};

TEST_F(Texteingabedialoge, OkGibtDenTextWeiterAbbrechenUndEscLeeren)
{
    Tmaseingabe box;
    box.show();
    QTest::keyClicks(box.Edit1, QStringLiteral("Achse A"));
    // Return in the edit field has to act like OK.
    QTest::keyClick(box.Edit1, Qt::Key_Return);
    EXPECT_EQ(box.result(), QDialog::Accepted);
    EXPECT_EQ(texteingabe.masseingabetext, QStringLiteral("Achse A"));
    EXPECT_EQ(global.mausstopp, 1);
    for (bool esc : {false, true}) {
        SCOPED_TRACE(esc);
        // An old text is put in first, so finding it empty proves that the rejection cleared it.
        texteingabe.masseingabetext = QStringLiteral("alt");
        box.show();
        if (esc)
            QTest::keyClick(&box, Qt::Key_Escape);
        else
            box.BitBtn2->click();
        EXPECT_EQ(box.result(), QDialog::Rejected);
        EXPECT_TRUE(texteingabe.masseingabetext.isEmpty());
    }
    Hilfeaufzeichnung hilfe;
    box.BitBtn3->click();
    EXPECT_EQ(hilfe.nummern(), std::vector<int>{9958});
}

TEST_F(Texteingabedialoge, ReservierteNamenSperrenOk)
{
    // The comparison is exact: other case, a leading space or an added number makes a reserved
    // word acceptable, and an empty field keeps OK enabled too.
    const struct
    {
        const char *name;
        bool ok;
    } faelle[] = {
        {"Wand", false},  {"Mauerlinien", false}, {"Mauer", false},  {"Raum", false},   {"Fenster", false},
        {"Tür", false},   {"Mauerdurchbruch", false}, {"wand", true}, {"Wand 1", true}, {" Raum", true},
        {"TÜR", true},    {"", true},             {"Treppe", true},
    };
    TGruppendialog dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Gruppieren von Objekten"));
    EXPECT_TRUE(dialog.Label1->text().startsWith(QStringLiteral("In das  untenstehende Eingabefeld")));
    EXPECT_EQ(dialog.BitBtn3->text(), QStringLiteral("Hilfe"));
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Goes through an allowed name first, so every case starts with OK enabled and really
        // changes the text.
        dialog.Edit1->setText(QStringLiteral("x"));
        dialog.Edit1->setText(QString::fromUtf8(fall.name));
        EXPECT_EQ(dialog.BitBtn1->isEnabled(), fall.ok);
    }
    Hilfeaufzeichnung hilfe;
    dialog.BitBtn3->click();
    // One click asks for two topics, in this order.
    EXPECT_EQ(hilfe.nummern(), (std::vector<int>{9958, 10211}));
}

TEST_F(Texteingabedialoge, GruppendialogMeldetSeinSchliessen)
{
    TGruppendialog dialog;
    dialog.show();
    dialog.BitBtn2->click();
    EXPECT_EQ(texteingabe.gruppendialogzu, 1);
    EXPECT_EQ(global.mausstopp, 1);
}

} // namespace gruppendialog_test
