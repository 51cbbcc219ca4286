// The main window's components by name: what komponentesuchen() and
// komponente<T>() answer through the window's index is what a search of the
// whole window finds, for every name the window holds, and stays so while
// controls come, go, move and change their names.
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <set>

#include "shell/fenster/fenster.h"
#include "shell/startumgebung.h"

namespace komponentenverzeichnis_test {

// The answer of a search by name through the whole window: the menu item,
// else the menu, else the control.
QObject *gesucht(const TFenster &f, const QString &name)
{
    if (QObject *k = f.findChild<QAction *>(name))
        return k;
    if (QObject *k = f.findChild<QMenu *>(name))
        return k;
    return f.findChild<QWidget *>(name);
}

class Komponentenverzeichnis : public Gemeinsamesfenster
{
protected:
    // Every name given to a menu item or a control in the window.
    QStringList namen() const
    {
        std::set<QString> alle;
        for (const QObject *k : fenster->findChildren<QObject *>())
            if (!k->objectName().isEmpty() && (k->isWidgetType() || qobject_cast<const QAction *>(k)))
                alle.insert(k->objectName());
        return QStringList(alle.begin(), alle.end());
    }
    // komponentesuchen and the lookups by class agree with the searches.
    void vergleichen(const QString &name) const
    {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(fenster->komponentesuchen(name), gesucht(*fenster, name));
        EXPECT_EQ(fenster->komponente<QWidget>(name), fenster->findChild<QWidget *>(name));
        EXPECT_EQ(fenster->komponente<QAction>(name), fenster->findChild<QAction *>(name));
        EXPECT_EQ(fenster->komponente<QToolButton>(name), fenster->findChild<QToolButton *>(name));
        EXPECT_EQ(fenster->komponente<QComboBox>(name), fenster->findChild<QComboBox *>(name));
        EXPECT_EQ(fenster->komponente<QMenu>(name), fenster->findChild<QMenu *>(name));
    }
};

// The whole window as the start leaves it, the dialogs of the start in it:
// names that several objects carry (a dialog's "Button1" and another's, a
// menu and its item) included.
TEST_F(Komponentenverzeichnis, JederNameFindetWasDieSucheFindet)
{
    fenster->show();
    const QStringList alle = namen();
    ASSERT_GT(alle.size(), 1000);
    for (const QString &name : alle)
        vergleichen(name);
    for (const char *fehlt : {"GibtEsNicht", "Toolbutton999"})
        vergleichen(QString::fromLatin1(fehlt));
}

// After the index was made: menu items and controls that come deep inside
// the window, controls the index holds that are renamed, deleted or taken
// out of the window, and more new ones than the index takes before it is
// made anew. (Only what the test adds changes: the window is shared.)
TEST_F(Komponentenverzeichnis, AenderungenNachDemAufbauFindetDieSucheAuch)
{
    QMenu *datei = fenster->menuBar()->findChild<QMenu *>(QStringLiteral("Datei1"));
    QWidget *tief = fenster->komponente<QWidget>(QStringLiteral("Panel3"));
    ASSERT_NE(datei, nullptr);
    ASSERT_NE(tief, nullptr);
    const auto anlegen = [tief](const QString &name) {
        auto *k = new QToolButton(tief);
        k->setObjectName(name);
        return k;
    };
    QToolButton *umbenannt = anlegen(QStringLiteral("Probeknopf1"));
    QToolButton *geloescht = anlegen(QStringLiteral("Probeknopf2"));
    QToolButton *draussen = anlegen(QStringLiteral("Probeknopf3"));
    // A new child of the window itself: the index is made anew at the next
    // search and then holds the three.
    new QWidget(fenster.get());
    for (const char *name : {"Probeknopf1", "Probeknopf2", "Probeknopf3"})
        vergleichen(QString::fromLatin1(name));

    umbenannt->setObjectName(QStringLiteral("Probeknopf1neu"));
    delete geloescht;
    const std::unique_ptr<QWidget> fremd = std::make_unique<QWidget>();
    draussen->setParent(fremd.get());
    const std::unique_ptr<QAction> eintrag(datei->addAction(QStringLiteral("Neu da")));
    eintrag->setObjectName(QStringLiteral("Probeeintrag1"));
    anlegen(QStringLiteral("Probeknopf4"));
    // A menu item of the name of a control: the item answers the search.
    const std::unique_ptr<QAction> gleichnamig(datei->addAction(QStringLiteral("Gleichnamig")));
    gleichnamig->setObjectName(QStringLiteral("Probeknopf5"));
    QToolButton *knopf5 = anlegen(QStringLiteral("Probeknopf5"));
    QStringList viele;
    for (int i = 0; i < 40; ++i)
        viele << anlegen(QStringLiteral("Probeknopf%1").arg(100 + i))->objectName();

    for (const char *name : {"Probeknopf1", "Probeknopf1neu", "Probeknopf2", "Probeknopf3", "Probeeintrag1",
                             "Probeknopf4", "Probeknopf5"})
        vergleichen(QString::fromLatin1(name));
    EXPECT_EQ(fenster->komponentesuchen(QStringLiteral("Probeknopf1neu")), umbenannt);
    EXPECT_EQ(fenster->komponentesuchen(QStringLiteral("Probeknopf3")), nullptr);
    EXPECT_EQ(fenster->komponentesuchen(QStringLiteral("Probeknopf5")), gleichnamig.get());
    EXPECT_EQ(fenster->komponente<QToolButton>(QStringLiteral("Probeknopf5")), knopf5);
    for (const QString &name : viele)
        vergleichen(name);

    // Menu items that join the window itself, the index being made: one
    // under the name of an item deep in a menu comes first in a search,
    // a second of that name after the first.
    QAction *tiefereintrag = datei->actions().value(0);
    ASSERT_NE(tiefereintrag, nullptr);
    ASSERT_FALSE(tiefereintrag->objectName().isEmpty());
    ASSERT_NE(tiefereintrag->parent(), fenster.get());
    vergleichen(tiefereintrag->objectName());
    const auto eintraganlegen = [this](const QString &name) {
        auto eintrag = std::make_unique<QAction>(fenster.get());
        eintrag->setObjectName(name);
        return eintrag;
    };
    const std::unique_ptr<QAction> oben1 = eintraganlegen(tiefereintrag->objectName());
    vergleichen(tiefereintrag->objectName());
    EXPECT_EQ(fenster->komponentesuchen(tiefereintrag->objectName()), oben1.get());
    const std::unique_ptr<QAction> oben2 = eintraganlegen(tiefereintrag->objectName());
    const std::unique_ptr<QAction> neben = eintraganlegen(QStringLiteral("Probeeintrag2"));
    for (const char *name : {"Probeeintrag2"})
        vergleichen(QString::fromLatin1(name));
    vergleichen(tiefereintrag->objectName());
    EXPECT_EQ(fenster->komponente<QAction>(tiefereintrag->objectName()), oben1.get());
    // All the window held before still answers as the search does.
    for (const QString &name : namen())
        vergleichen(name);
}

} // namespace komponentenverzeichnis_test
