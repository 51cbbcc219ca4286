// The file-dialog seam: the real dialog offscreen (preview column, filters,
// the choice handed back) and the scripted answers tests use.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/dateiwahl.h"

namespace dateiwahl_test {

// Finds the dialog from outside, since dateiwaehlen does not return while it is open. The result
// is null when no visible QFileDialog is among the top-level widgets.
QFileDialog *offenerdialog()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<QFileDialog *>(w); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

// Drives the real dialog from a timer while dateiwaehlen blocks, then checks both what was seen
// inside it and what came back.
TEST(Dateiwahl, EchterDialogZeigtVorschauUndGibtSieZurueck)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString datei = QDir(ordner.path()).filePath(QStringLiteral("Plan.ZEZ"));
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    QWidget besitzer;
    auto *vorschau = new QLabel(QStringLiteral("Vorschau"), &besitzer);
    Dateiwahl wahl;
    wahl.titel = QStringLiteral("Zeichnung öffnen");
    wahl.filter = QStringLiteral("Text|*.txt|Zeichnung (*.ZEZ)|*.zez");
    // Counts from 1, so 2 means the "Zeichnung" pair of the filter text.
    wahl.filterindex = 2;
    wahl.ordner = ordner.path();
    wahl.vorschau = vorschau;
    bool imdialog = false;
    QStringList filter;
    // Has to be queued before dateiwaehlen is called: it fires in the event loop that runs while
    // the dialog is open.
    QTimer::singleShot(0, [&] {
        QFileDialog *dialog = offenerdialog();
        if (!dialog)
            return;
        // Recorded here because it holds only while the dialog is open; afterwards the preview is
        // back with its owner.
        imdialog = dialog->isAncestorOf(vorschau) && vorschau->isVisible();
        filter = dialog->nameFilters();
        dialog->selectFile(datei);
        // QFileDialog declares accept as protected. Through the base class it is public, and the
        // virtual call still reaches QFileDialog's version.
        static_cast<QDialog *>(dialog)->accept();
    });
    // Should the dialog not be found, it is closed rather than left open.
    QTimer notausgang;
    QObject::connect(&notausgang, &QTimer::timeout, [] {
        if (QFileDialog *dialog = offenerdialog())
            dialog->reject();
    });
    notausgang.start(5000);
    const Dateiwahlergebnis ergebnis = dateiwaehlen(nullptr, wahl);
    EXPECT_TRUE(ergebnis.gewaehlt);
    // Canonical paths make the comparison hold even if the temporary folder is reached through a
    // symbolic link.
    EXPECT_EQ(QFileInfo(ergebnis.dateiname).canonicalFilePath(), QFileInfo(datei).canonicalFilePath());
    EXPECT_EQ(ergebnis.filterindex, 2);
    EXPECT_TRUE(imdialog);
    // Each pattern gains its upper-case form, *.zez becoming *.zez *.ZEZ, so Plan.ZEZ matches
    // where case counts.
    EXPECT_EQ(filter, (QStringList{"Text (*.txt *.TXT)", "Zeichnung (*.ZEZ) (*.zez *.ZEZ)"}));
    EXPECT_EQ(vorschau->parentWidget(), &besitzer);
}

TEST(Dateiwahl, SkriptAntwortetMeldetAuswahlUndBrichtAmEndeAb)
{
    // While this object lives, its answers replace the dialog in order: first a name with filter
    // 3, then an empty name, which cancels.
    Dateiwahlskript skript{{QStringLiteral("/a.ZEZ"), 3}, {QString()}};
    QStringList gemeldet;
    Dateiwahl wahl;
    wahl.filterindex = 1;
    wahl.auswahlgeaendert = [&](const QString &name) { gemeldet << name; };
    const Dateiwahlergebnis erste = dateiwaehlen(nullptr, wahl);
    EXPECT_TRUE(erste.gewaehlt);
    EXPECT_EQ(erste.dateiname, QStringLiteral("/a.ZEZ"));
    EXPECT_EQ(erste.filterindex, 3);
    EXPECT_EQ(gemeldet, QStringList{"/a.ZEZ"});
    EXPECT_FALSE(dateiwaehlen(nullptr, wahl).gewaehlt);
    EXPECT_FALSE(dateiwaehlen(nullptr, wahl).gewaehlt) << "an empty queue cancels";
    // Requests are counted even when they are cancelled or find the queue empty.
    EXPECT_EQ(skript.anfragen().size(), 3u);
    // The two cancelled calls reported no selection.
    EXPECT_EQ(gemeldet.size(), 1);
}

} // namespace dateiwahl_test
