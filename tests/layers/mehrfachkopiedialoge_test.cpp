// The parameter dialogs of the multiple copies: what OK leaves in the
// results (conversion from the typed unit at the layer's scale, the sign of
// y, the circular angle brought into 0 … 360 or derived from the full
// circle, counts outside the range), cancel leaving no count, the remembered
// input of a dialog made anew, and a text that is no number refused.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "gemeinsam/zustandstest.h"
#include "kernel/speicher/global.h"
#include "layers/mehrfachkopiedialoge.h"
#include "platform/meldung.h"
#include "platform/steuerelemente/fspinedit.h"

namespace {

class Mehrfachkopiedialoge : public Zustandstest
{
protected:
    Meldungsskript meldungen;

    void SetUp() override
    {
        Zustandstest::SetUp();
        global.aktiverplanteil = 1;
        global.massstab = 1.0;
        global.einheitenfaktor = 1.0;
        global.einheitenname = QStringLiteral("mm");
    }
    // The dialog shown, the fields typed, OK pressed; true when it closed.
    template <class D> static bool bestaetigen(D &d, std::initializer_list<std::pair<TFSpinEdit *, QString>> felder)
    {
        d.setResult(QDialog::Rejected);
        d.show();
        for (const auto &[feld, text] : felder)
            feld->setText(text);
        d.BitBtn1->click();
        const bool zu = d.result() == QDialog::Accepted;
        d.hide();
        return zu;
    }
};

TEST_F(Mehrfachkopiedialoge, LinearRechnetInZeichnungseinheitenUm)
{
    // 1:100 in metres: 10 typed are 10 ÷ 100 ÷ 0.001 = 100 mm.
    global.planteilmassstab[1] = 100.0;
    global.einheitenfaktor = 0.001;
    global.einheitenname = QStringLiteral("m");
    TLineardialog d;
    ASSERT_TRUE(bestaetigen(d, {{d.Edit1, QStringLiteral("3")}, {d.Edit2, QStringLiteral("10")},
                                {d.Edit3, QStringLiteral("2,5")}}));
    EXPECT_EQ(d.Label4->text(), QStringLiteral("m"));
    EXPECT_EQ(mehrfachkopiewerte.linearanzahl, 3);
    EXPECT_NEAR(mehrfachkopiewerte.linearabstandx, 100.0, 1e-9);
    // A positive y moves up: negative in storage.
    EXPECT_NEAR(mehrfachkopiewerte.linearabstandy, -25.0, 1e-9);

    // A dialog made anew shows the input; cancel leaves no count.
    TLineardialog neu;
    neu.show();
    EXPECT_EQ(neu.Edit1->Value(), 3.0f);
    EXPECT_EQ(neu.Edit2->Value(), 10.0f);
    EXPECT_EQ(neu.Edit3->Value(), 2.5f);
    neu.BitBtn2->click();
    EXPECT_EQ(mehrfachkopiewerte.linearanzahl, 0);
}

TEST_F(Mehrfachkopiedialoge, MatrixUndAbbruch)
{
    Tmatrixdialog d;
    ASSERT_TRUE(bestaetigen(d, {{d.Edit1, QStringLiteral("2")}, {d.Edit2, QStringLiteral("150")},
                                {d.Edit3, QStringLiteral("10")}, {d.Edit4, QStringLiteral("20")}}));
    EXPECT_EQ(mehrfachkopiewerte.matrixanzahlx, 2);
    EXPECT_EQ(mehrfachkopiewerte.matrixanzahly, 99) << "held to the box's range";
    EXPECT_EQ(mehrfachkopiewerte.matrixabstandx, 10.0);
    EXPECT_EQ(mehrfachkopiewerte.matrixabstandy, -20.0);
    d.show();
    d.BitBtn2->click();
    EXPECT_EQ(mehrfachkopiewerte.matrixanzahlx, 0);
    EXPECT_EQ(mehrfachkopiewerte.matrixanzahly, 0);
}

TEST_F(Mehrfachkopiedialoge, KreisWinkelUndAnzahl)
{
    struct Fall
    {
        const char *anzahl;
        const char *winkel;
        bool vollkreis;
        int32_t kopien;
        float kopiewinkel;
    };
    const Fall faelle[] = {
        {"3", "45", false, 3, 45.0f},
        {"3", "-90", false, 3, 270.0f},
        {"2", "400", false, 2, 40.0f},
        {"3", "10", true, 3, 90.0f}, // four objects evenly on the circle
        {"1500", "30", false, 0, 90.0f}, // no copies; the angle stays as it was
        {"0", "30", false, 0, 90.0f},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(std::string(fall.anzahl) + " " + fall.winkel);
        Tzirkulardialog d;
        d.show();
        d.CheckBox1->setChecked(fall.vollkreis);
        EXPECT_EQ(d.Edit2->isEnabled(), !fall.vollkreis);
        ASSERT_TRUE(bestaetigen(d, {{d.Edit1, QString::fromLatin1(fall.anzahl)},
                                    {d.Edit2, QString::fromLatin1(fall.winkel)}}));
        EXPECT_EQ(mehrfachkopiewerte.kreiskopieanzahl, fall.kopien);
        EXPECT_EQ(mehrfachkopiewerte.kreiskopiewinkel, fall.kopiewinkel);
        if (fall.vollkreis)
            EXPECT_EQ(d.Edit2->Value(), 90.0f) << "the box shows the derived angle";
    }
    // The centre choice is remembered.
    Tzirkulardialog d;
    d.show();
    d.setItemIndex(2);
    ASSERT_TRUE(bestaetigen(d, {{d.Edit1, QStringLiteral("1")}}));
    Tzirkulardialog neu;
    neu.show();
    EXPECT_EQ(neu.ItemIndex(), 2);
    EXPECT_EQ(mehrfachkopiewerte.kreiskopiezentrum, 2);
}

TEST_F(Mehrfachkopiedialoge, KeineZahlWirdAbgewiesen)
{
    TLineardialog linear;
    EXPECT_FALSE(bestaetigen(linear, {{linear.Edit1, QStringLiteral("2")}, {linear.Edit2, QStringLiteral("zehn")}}));
    Tzirkulardialog kreis;
    EXPECT_FALSE(bestaetigen(kreis, {{kreis.Edit1, QStringLiteral("3")}, {kreis.Edit2, QStringLiteral("1/0")}}));
    ASSERT_EQ(meldungen.meldungen().size(), 2u);
    EXPECT_TRUE(meldungen.texte().first().contains(QStringLiteral("zehn")));
    EXPECT_TRUE(meldungen.texte().last().contains(QStringLiteral("keine gültige Zahl")));
    EXPECT_EQ(mehrfachkopiewerte.linearanzahl, 0);
    EXPECT_EQ(mehrfachkopiewerte.kreiskopieanzahl, 0);
}

} // namespace
