// The engineering bar on the real main window: "Ingenieur-Funktionen"
// shows it, "Import von Brettschichtholzbindern" reads a girder file chosen
// in the open dialog and draws the girder selected in the sheet's corner with
// the arrow tool taken; a cancelled dialog draws the last girder again, a
// damaged file draws nothing and keeps the values.
#include <QFile>
#include <QTest>
#include <QToolButton>

#include "building/binderdaten.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/dateiwahl.h"
#include "platform/meldung.h"
#include "shell/startumgebung.h"

namespace binderimport_test {
namespace {

class Binderimport : public Gemeinsamesfenster
{
protected:
    QString binderdatei(const QString &name, const QString &stuetzweite, bool kaputt = false)
    {
        QStringList z;
        for (int i = 0; i < 5; ++i)
            z << QStringLiteral("Kopf");
        z << stuetzweite << QStringLiteral("20") << QStringLiteral("x") << QStringLiteral("x") << QStringLiteral("20")
          << QStringLiteral("x") << QStringLiteral("x") << QStringLiteral("1,0,120,120,0,0,14,0,x,x,6,25");
        for (int i = 0; i < 25; ++i)
            z << QStringLiteral("x");
        z << QStringLiteral("0,x") << QStringLiteral("a,b,c,4,x") << QStringLiteral("0") << QStringLiteral("0");
        for (int i = 0; i < 105; ++i)
            z << QStringLiteral("x");
        z << (kaputt ? QStringLiteral("x,y") : QStringLiteral("0,0,x"));
        for (int i = 0; i < 3; ++i)
            z << QStringLiteral("x");
        z << QStringLiteral("FALSE,0,0,FALSE,x,x,x,FALSE");
        for (int i = 0; i < 4; ++i)
            z << QStringLiteral("x");
        QFile datei(ordner.filePath(name));
        EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(z.join(QStringLiteral("\r\n")).toLatin1());
        return datei.fileName();
    }
    static int polygone()
    {
        int n = 0;
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            n += speicher.objekttyp[i] == 3 && eintraglebt(i);
        return n;
    }
    QToolButton *knopf(const char *name) { return fenster->findChild<QToolButton *>(QString::fromLatin1(name)); }
};

} // namespace

TEST_F(Binderimport, IngenieurleisteImportiertUndZeichnet)
{
    leerezeichnungzeigen();
    global.massstab = 1.0;
    QToolButton *ing = knopf("SpeedButton96");
    ASSERT_NE(ing, nullptr);
    QTest::mouseClick(ing, Qt::LeftButton);
    auto *leiste = fenster->findChild<QWidget *>(QStringLiteral("Ing1panel"));
    ASSERT_NE(leiste, nullptr);
    EXPECT_FALSE(leiste->isHidden());
    EXPECT_EQ(global.funktion, 0);
    QToolButton *import = knopf("SpeedButton115");
    ASSERT_NE(import, nullptr);
    EXPECT_EQ(import->toolTip(), QStringLiteral("Import von Brettschichtholzbindern"));

    Meldungsskript meldungen;
    {
        Dateiwahlskript wahl({{binderdatei(QStringLiteral("binder.d15"), QStringLiteral("20"))}});
        QTest::mouseClick(import, Qt::LeftButton);
    }
    EXPECT_EQ(polygone(), 3);
    EXPECT_EQ(global.funktion, 100);
    EXPECT_EQ(speicher.auswahlvorhanden, 1);
    // Within a unit: the labels are measured in the window's font.
    EXPECT_NEAR(global.auswahlxmin, global.blattx + 10, 1.5);

    // Cancel: the last girder again.
    {
        Dateiwahlskript abbrechen;
        QTest::mouseClick(import, Qt::LeftButton);
    }
    EXPECT_EQ(polygone(), 6);
    // A damaged file: a message, nothing drawn, the values kept.
    {
        Dateiwahlskript wahl({{binderdatei(QStringLiteral("kaputt.d15"), QStringLiteral("30"), true)}});
        QTest::mouseClick(import, Qt::LeftButton);
    }
    EXPECT_EQ(polygone(), 6);
    EXPECT_DOUBLE_EQ(binderdaten.stuetzweite, 20);
    ASSERT_EQ(meldungen.texte().size(), 1);
    EXPECT_TRUE(meldungen.texte().front().contains(QStringLiteral("kaputt.d15")));
}

} // namespace binderimport_test
