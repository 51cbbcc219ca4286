#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include "kernel/global.h"
#include "kernel/objektspeicher.h"
#include "kernel/systemtexte.h"
#include "shell/fenster.h"
#include "shell/formen.h"

namespace {

class Programmstart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        speicher = TObjektspeicher{};
        global = TGlobal{};
        LoadSystemTexts();
    }
};

TEST_F(Programmstart, HauptfensterIstDieErsteFormDerTabelle)
{
    const auto &tabelle = startformen();
    ASSERT_EQ(tabelle.size(), 35u);
    EXPECT_STREQ(tabelle.front().klasse, "TFenster");
    EXPECT_STREQ(tabelle.front().name, "Fenster");
    EXPECT_STREQ(tabelle.back().name, "Varnikdaten");
}

TEST_F(Programmstart, NeueZeichnungMitLeeremObjektspeicherUndTitel)
{
    QWidget *hauptform = formenerzeugen();
    ASSERT_NE(hauptform, nullptr);
    EXPECT_EQ(hauptform, Fenster);
    EXPECT_EQ(formsuchen("Fenster"), hauptform);

    hauptform->show();
    EXPECT_EQ(hauptform->windowTitle(), QStringLiteral("Zeravin 14.0 - <Neue Zeichnung>"));
    EXPECT_EQ(hauptform->windowTitle(), systemtexte.fenstertitelneu);

    EXPECT_EQ(speicher.objektanzahl, 0);
    EXPECT_EQ(speicher.eintraggesamt, 0);
    EXPECT_EQ(speicher.undoschritt, 0);
    EXPECT_EQ(speicher.geaendert, 0);
    EXPECT_EQ(speicher.eintragkapazitaet, 65535);
    EXPECT_DOUBLE_EQ(global.zoomfaktor, 1.0);
    EXPECT_EQ(global.aktivefolie, 1);
    delete hauptform;
    EXPECT_EQ(Fenster, nullptr);
}

TEST_F(Programmstart, SchliessenDesHauptfenstersBeendetDieNachrichtenschleife)
{
    QWidget *hauptform = formenerzeugen();
    hauptform->show();
    QTimer::singleShot(0, hauptform, [hauptform] { hauptform->close(); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(hauptform->isVisible());
    delete hauptform;
}

} // namespace
