// "&Bemaßung..." of the options menu on the real main window: the dialog
// changes a style and applies it to the selected dimensions in one undo step
// that the window's undo takes back; without a selection OK makes the
// settings current and writes them to the settings file.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QRadioButton>
#include <QTest>

#include "files/werkzeugeinstellungen.h"
#include "gemeinsam/zeichnungsbau.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "measure/vermassung.h"
#include "platform/formlauf.h"
#include "platform/meldung.h"
#include "shell/fenster.h"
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

} // namespace bemassungsbefehle_test
