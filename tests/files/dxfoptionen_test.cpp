// The dialog "Im- und Export" driven as a user does: showing it puts every
// switch into its control (the MBA group never shows), OK takes them back
// and stores only the clipboard form, cancel keeps every one of them.
#include <gtest/gtest.h>

#include "einstellungstest.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "files/dxfoptionen.h"
#include "files/formhilfen.h"
#include "kernel/speicher/exportschalter.h"
#include "kernel/speicher/importschalter.h"
#include "platform/hilfe.h"

namespace dxfoptionentest {

class Dxfoptionen : public Einstellungstest
{
protected:
    void SetUp() override
    {
        Einstellungstest::SetUp();
        exportschalter = TExportschalter();
        importschalter = TImportschalter();
    }
    void TearDown() override
    {
        exportschalter = TExportschalter();
        importschalter = TImportschalter();
        Einstellungstest::TearDown();
    }
    static void ankreuzen(QAbstractButton *knopf)
    {
        QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(6, knopf->height() / 2));
    }
};

TEST_F(Dxfoptionen, ZeigtDieSchalterUndOkUebernimmtSie)
{
    importschalter.punkteimport = 1;
    exportschalter.schraffurexport = 0;
    exportschalter.kurvenexportmodus = 2;
    zeichenhilfeneinstellungen.clipboardexport = 1;
    Tdxfoptionen d;
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Im- und Export"));
    EXPECT_FALSE(d.GroupBox2->isVisible());
    EXPECT_TRUE(d.CheckBox5->isChecked());
    EXPECT_FALSE(d.CheckBox1->isChecked());
    EXPECT_FALSE(d.CheckBox8->isChecked());
    EXPECT_TRUE(d.CheckBox7->isChecked());
    EXPECT_EQ(d.RadioGroup2->itemindex(), 2);
    EXPECT_EQ(d.RadioGroup1->itemindex(), 1);

    ankreuzen(d.CheckBox1);
    ankreuzen(d.CheckBox8);
    ankreuzen(d.CheckBox10);
    ankreuzen(d.RadioGroup1->knopf(2));
    ankreuzen(d.RadioGroup2->knopf(0));
    EXPECT_EQ(importschalter.cliprahmenignorieren, 0); // only at OK
    d.Button1->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(importschalter.cliprahmenignorieren, 1);
    EXPECT_EQ(exportschalter.schraffurexport, 1);
    EXPECT_EQ(exportschalter.bogen360, 1);
    EXPECT_EQ(exportschalter.kurvenexportmodus, 0);
    EXPECT_EQ(zeichenhilfeneinstellungen.clipboardexport, 2);
    // Only the clipboard form goes to the settings file; the export
    // switches wait for the save options.
    EXPECT_EQ(gespeichert(QStringLiteral("Clipboard"), QStringLiteral("Clipboardexport")), QStringLiteral("2"));
    EXPECT_EQ(gespeichert(QStringLiteral("Speichern"), QStringLiteral("DXFSchraffur")), QStringLiteral("<fehlt>"));
}

TEST_F(Dxfoptionen, AbbrechenNimmtAuchDenAchsentauschZurueck)
{
    Tdxfoptionen d;
    d.show();
    ankreuzen(d.CheckBox4);
    EXPECT_EQ(importschalter.yzachsentausch, 0); // only at OK
    EXPECT_TRUE(d.CheckBox2->isChecked());
    d.Button2->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    // Cancel leaves the swap and the filter as they were.
    EXPECT_EQ(importschalter.yzachsentausch, 0);
    EXPECT_EQ(importschalter.zkoordinatenungefiltert, 0);
    EXPECT_EQ(zeichenhilfeneinstellungen.clipboardexport, 0);
    EXPECT_EQ(gespeichert(QStringLiteral("Clipboard"), QStringLiteral("Clipboardexport")), QStringLiteral("<fehlt>"));
    // Shown again, the boxes show the switches, not the cancelled clicks.
    d.hide();
    d.show();
    EXPECT_FALSE(d.CheckBox4->isChecked());
    EXPECT_FALSE(d.CheckBox2->isChecked());
    // Confirmed, the swap is on; shown again with it on, "Z-Koordinaten
    // nicht filtern" is ticked too.
    ankreuzen(d.CheckBox4);
    d.Button1->click();
    EXPECT_EQ(importschalter.yzachsentausch, 1);
    EXPECT_EQ(importschalter.zkoordinatenungefiltert, 1);
    importschalter.zkoordinatenungefiltert = 0;
    d.show();
    EXPECT_TRUE(d.CheckBox4->isChecked());
    EXPECT_TRUE(d.CheckBox2->isChecked());
    Hilfeaufzeichnung hilfe;
    d.Button4->click();
    EXPECT_EQ(hilfe.nummern(), std::vector<int>{547});
}

} // namespace dxfoptionentest
