// Commands of the main window driven as a user does: Ctrl+G asking for the
// group's name in the group dialog (or grouping at once without it), the
// dissolving of groups with their sub-groups from the menu and the context
// menu, centring on the middle point, the extended print settings of
// "&Optionen", the news of this version and the right-click shortcuts of the
// snap, clipboard and multiple-polyline buttons.
#include <QAction>
#include <QApplication>
#include <QTextBrowser>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "files/formhilfen.h"
#include "files/werkzeugeinstellungen.h"
#include "gemeinsam/zeichnungsbau.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "kernel/speicher/zeichenhilfen.h"
#include "layers/maseingabe.h"
#include "platform/formlauf.h"
#include "platform/hilfe.h"
#include "shell/fenster/fenster.h"
#include "shell/fenster/kontextmenue.h"
#include "startumgebung.h"

namespace weiterebefehle_test {

// The kinds of the live drawing in order, and the names of its groups.
std::string arten()
{
    std::string a;
    for (const std::string &zeile : Zeichnungsbau::zeichnung())
        a += zeile.substr(0, zeile.find(' ')) + ",";
    return a;
}

std::string linie(double x1, double y1, double x2, double y2)
{
    char text[200];
    std::snprintf(text, sizeof text, "1 %.6f %.6f 0.000000 %.6f %.6f 0.000000", x1, y1, x2, y2);
    return text;
}

QStringList gruppennamen()
{
    QStringList namen;
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
        if (eintraglebt(i) && speicher.objekttyp[i] == 8) {
            QString name;
            gruppennamelesen(i, name);
            namen << name;
        }
    return namen;
}

class Weiterebefehle : public Gemeinsamesfenster
{
protected:
    QList<int> themen;
    int32_t a = 0, b = 0;

    void SetUp() override
    {
        Gemeinsamesfenster::SetUp();
        leerezeichnungzeigen();
        speicher.ursprungx = speicher.ursprungy = 0;
        fenster->dienste.hilfethemazeigen = [this](int thema) { themen << thema; };
        undoschrittanlegen();
        a = Zeichnungsbau::linie({10, 10}, {100, 10});
        b = Zeichnungsbau::linie({50, 40}, {200, 40});
    }

    // Selects the group that starts at the entry, as a pick of its first
    // member (a line) would.
    static void gruppewaehlen(int32_t start)
    {
        auswahlaufheben();
        speicher.objektmarkiert[start + 1] = 1;
        int32_t anfang = 0;
        gruppeauswaehlen(start + 1, 1, 1, anfang);
        speicher.auswahlvorhanden = 1;
        auswahlauswerten();
    }

    void strgg() { QTest::keyClick(fenster.get(), Qt::Key_G, Qt::ControlModifier); }

    void hilfemodus()
    {
        fenster->ToolButton50->click();
        ASSERT_TRUE(hilfemoduspruefen());
    }

    QToolButton *knopf(const char *name) const
    {
        return fenster->findChild<QToolButton *>(QString::fromLatin1(name));
    }
};

// The answer of the group dialog: the name box starts empty, the name is
// typed and OK pressed.
Formskript::Antwort namegeben(const QString &name)
{
    return [name](QDialog &dialog) {
        dialog.show();
        auto *feld = dialog.findChild<QLineEdit *>(QStringLiteral("Edit1"));
        EXPECT_TRUE(feld->text().isEmpty());
        QTest::keyClicks(feld, name);
        QTest::keyClick(feld, Qt::Key_Return);
        dialog.hide();
        return dialog.result();
    };
}

TEST_F(Weiterebefehle, StrgGFragtNachDemNamenUndGruppiertUnterIhm)
{
    werkzeugeinstellungen.gruppenmitnamen = 1;
    waehlen({a, b});
    const int8_t schritt = speicher.undoschritt;
    Formskript formen{namegeben(QStringLiteral("Treppe"))};
    strgg();
    ASSERT_EQ(formen.formen(), QStringList{QStringLiteral("gruppendialog")});
    auto *dialog = fenster->bedarfsformular();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Gruppieren von Objekten"));
    EXPECT_EQ(arten(), "8,1,1,9,");
    EXPECT_EQ(gruppennamen(), QStringList{QStringLiteral("Treppe")});
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    EXPECT_EQ(speicher.auswahlvorhanden, 0);
    EXPECT_EQ(texteingabe.masseingabetext, QStringLiteral("Treppe"));
    EXPECT_EQ(texteingabe.gruppendialogzu, 0);
    EXPECT_EQ(global.funktion, 100);
    fenster->ToolButton21Click();
    EXPECT_EQ(arten(), "1,1,");
}

TEST_F(Weiterebefehle, AbgebrochenerGruppendialogAendertNichts)
{
    werkzeugeinstellungen.gruppenmitnamen = 1;
    waehlen({a, b});
    const std::vector<std::string> vorher = Zeichnungsbau::zeichnung();
    const int8_t schritt = speicher.undoschritt;
    for (const char *knopfname : {"BitBtn2", ""}) {
        SCOPED_TRACE(knopfname);
        // Cancel, then Esc.
        Formskript formen{[&](QDialog &dialog) {
            dialog.show();
            QTest::keyClicks(dialog.findChild<QLineEdit *>(QStringLiteral("Edit1")), QStringLiteral("Treppe"));
            if (*knopfname)
                dialog.findChild<QPushButton *>(QString::fromLatin1(knopfname))->click();
            else
                QTest::keyClick(&dialog, Qt::Key_Escape);
            dialog.hide();
            return dialog.result();
        }};
        strgg();
        EXPECT_EQ(formen.formen().size(), 1);
        EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);
        EXPECT_EQ(speicher.undoschritt, schritt);
        EXPECT_TRUE(texteingabe.masseingabetext.isEmpty());
        EXPECT_EQ(global.mausstopp, 1);
    }
}

TEST_F(Weiterebefehle, OhneNamensschalterGruppiertStrgGSofortUnbenannt)
{
    werkzeugeinstellungen.gruppenmitnamen = 0;
    waehlen({a, b});
    Formskript formen;
    strgg();
    EXPECT_TRUE(formen.formen().isEmpty());
    EXPECT_EQ(arten(), "8,1,1,9,");
    EXPECT_EQ(gruppennamen(), QStringList{QStringLiteral("unbenannte Gruppe")});
}

TEST_F(Weiterebefehle, ReservierterNameSperrtOkAuchFuerDieEingabetaste)
{
    werkzeugeinstellungen.gruppenmitnamen = 1;
    waehlen({a, b});
    const int8_t schritt = speicher.undoschritt;
    Formskript formen{[](QDialog &dialog) {
        dialog.show();
        auto *feld = dialog.findChild<QLineEdit *>(QStringLiteral("Edit1"));
        auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("BitBtn1"));
        EXPECT_EQ(ok->text(), QStringLiteral("&OK"));
        QTest::keyClicks(feld, QStringLiteral("Wand"));
        EXPECT_FALSE(ok->isEnabled());
        QTest::keyClick(feld, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        QTest::keyClicks(feld, QStringLiteral("e"));
        EXPECT_TRUE(ok->isEnabled());
        QTest::keyClick(feld, Qt::Key_Return);
        dialog.hide();
        return dialog.result();
    }};
    strgg();
    EXPECT_EQ(gruppennamen(), QStringList{QStringLiteral("Wande")});
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
}

TEST_F(Weiterebefehle, GruppeAufloesenInklUntergruppenAusMenueUndKontextmenue)
{
    // An outer group holding a line and an inner group.
    undoschrittanlegen();
    Zeichnungsbau::gruppenanfang(QStringLiteral("aussen"));
    Zeichnungsbau::linie({300, 300}, {400, 300});
    Zeichnungsbau::gruppenanfang(QStringLiteral("innen"));
    Zeichnungsbau::linie({300, 350}, {400, 350});
    Zeichnungsbau::gruppenende();
    Zeichnungsbau::gruppenende();
    const std::vector<std::string> vorher = Zeichnungsbau::zeichnung();
    QMenu *kontext = fenster->findChild<QMenu *>(QStringLiteral("Kontextmenu"));
    ASSERT_NE(kontext, nullptr);
    QAction *imkontext = kontext->findChild<QAction *>(QStringLiteral("GruppeauflseninklUntergruppen1"));
    ASSERT_NE(imkontext, nullptr);
    const struct
    {
        const char *name;
        std::function<void()> ausloesen;
        std::string danach;
    } faelle[] = {
        {"Gruppe auflösen", [&] { ausloesen("Gruppeauflsen1"); }, "1,1,1,8,1,9,"},
        {"Menü inkl. Untergruppen", [&] { ausloesen("GruppeauflseninklUntergruppen1"); }, "1,1,1,1,"},
        {"Kontextmenü inkl. Untergruppen", [&] { imkontext->trigger(); }, "1,1,1,1,"},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        ASSERT_EQ(Zeichnungsbau::zeichnung(), vorher);
        int32_t start = 0;
        for (int32_t i = speicher.objektanzahl; i >= 1; --i)
            if (eintraglebt(i) && speicher.objekttyp[i] == 8) {
                QString name;
                gruppennamelesen(i, name);
                if (name == QStringLiteral("aussen"))
                    start = i;
            }
        ASSERT_GT(start, 0);
        gruppewaehlen(start);
        // Enabled with the one group selected, in the menu and the context menu.
        fenster->bereichsfunktionen_aktiv();
        EXPECT_TRUE(fenster->befehl(QStringLiteral("GruppeauflseninklUntergruppen1"))->isEnabled());
        global.gewaehltesobjekt = start;
        kontextmenuanpassen();
        EXPECT_TRUE(imkontext->isEnabled());
        const int8_t schritt = speicher.undoschritt;
        fall.ausloesen();
        EXPECT_EQ(arten(), fall.danach);
        EXPECT_EQ(speicher.undoschritt, schritt + 1);
        fenster->ToolButton21Click();
    }
    // In help mode the menu item shows its topic and dissolves nothing.
    hilfemodus();
    ausloesen("GruppeauflseninklUntergruppen1");
    EXPECT_EQ(themen, QList<int>{10218});
    EXPECT_FALSE(hilfemoduspruefen());
    EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);
}

TEST_F(Weiterebefehle, UmDenMittelpunktZentriert)
{
    // Two lines: both centred on the selection box's middle (105, 25).
    waehlen({a, b});
    const int8_t schritt = speicher.undoschritt;
    ausloesen("UmMittelpunktzentriert1");
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    EXPECT_EQ(Zeichnungsbau::zeichnung(), (std::vector<std::string>{linie(60, 25, 150, 25), linie(30, 25, 180, 25)}));

    // One selected group stays where it is: its own box is the selection
    // box. The group is made as the user makes one, so it has its box.
    fenster->ToolButton21Click();
    undoschrittanlegen();
    const int32_t c = Zeichnungsbau::linie({300, 300}, {400, 300});
    const int32_t d = Zeichnungsbau::linie({320, 380}, {350, 380});
    waehlen({c, d});
    werkzeugeinstellungen.gruppenmitnamen = 0;
    strgg();
    const std::vector<std::string> vorher = Zeichnungsbau::zeichnung();
    int32_t start = 0;
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
        if (eintraglebt(i) && speicher.objekttyp[i] == 8)
            start = i;
    ASSERT_GT(start, 0);
    gruppewaehlen(start);
    ausloesen("UmMittelpunktzentriert1");
    EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);
}

TEST_F(Weiterebefehle, DruckeinstellungenUndNeuesInDieserVersion)
{
    {
        Formskript formen{Formskript::ergebnis(QDialog::Rejected)};
        ausloesen("Drucken2");
        EXPECT_EQ(formen.formen(), QStringList{QStringLiteral("druckeinstellungen")});
        EXPECT_EQ(fenster->befehl(QStringLiteral("Drucken2"))->text(), QStringLiteral("&Drucken..."));
    }
    ausloesen("NeuesindieserVersion1");
    EXPECT_EQ(themen, QList<int>{8});
    // In help mode: the print settings' topic; the news show their topic too.
    themen.clear();
    Formskript formen;
    hilfemodus();
    ausloesen("Drucken2");
    EXPECT_TRUE(formen.formen().isEmpty());
    EXPECT_FALSE(hilfemoduspruefen());
    hilfemodus();
    ausloesen("NeuesindieserVersion1");
    EXPECT_EQ(themen, (QList<int>{545, 8}));
}

TEST_F(Weiterebefehle, RechtsklickAufFangClipboardUndMehrfachpolygonzugKnoepfe)
{
    // A right click on "Fangen auf Kanten" opens the snap options and leaves
    // the button; a left click toggles it.
    QToolButton *kanten = knopf("ToolButton47");
    ASSERT_NE(kanten, nullptr);
    kanten->setEnabled(true);
    const bool unten = kanten->isChecked();
    {
        Formskript formen{Formskript::ergebnis(QDialog::Rejected)};
        QTest::mouseClick(kanten, Qt::RightButton);
        EXPECT_EQ(formen.formen(), QStringList{QStringLiteral("fangendialog")});
        EXPECT_EQ(kanten->isChecked(), unten);
        QTest::mouseClick(kanten, Qt::LeftButton);
        EXPECT_EQ(kanten->isChecked(), !unten);
        EXPECT_EQ(formen.formen().size(), 1);
    }
    // Every clipboard button: the import and export options.
    for (const char *name : {"ToolButton138", "ToolButton139", "ToolButton140"}) {
        SCOPED_TRACE(name);
        QToolButton *k = knopf(name);
        ASSERT_NE(k, nullptr);
        k->setEnabled(true);
        Formskript formen{Formskript::ergebnis(QDialog::Rejected)};
        QTest::mouseClick(k, Qt::RightButton);
        EXPECT_EQ(formen.formen(), QStringList{QStringLiteral("dxfoptionen")});
    }
    // "Mehrfachpolygonzug": "offen" and "geschlossen" in turn.
    auto *gruppe = fenster->findChild<Radiogruppe *>(QStringLiteral("RadioGroup10"));
    QToolButton *polygonzug = knopf("ToolButton49");
    ASSERT_NE(gruppe, nullptr);
    ASSERT_NE(polygonzug, nullptr);
    gruppe->itemindexsetzen(0);
    QTest::mouseClick(polygonzug, Qt::RightButton);
    EXPECT_EQ(gruppe->itemindex(), 1);
    QTest::mouseClick(polygonzug, Qt::RightButton);
    EXPECT_EQ(gruppe->itemindex(), 0);
}

// The help window goes with the main window, so the program does not run on
// with it alone.
TEST_F(Weiterebefehle, HilfefensterGehtMitDemHauptfenster)
{
    fenster->show();
    hilfethemazeigen(530);
    ASSERT_NE(hilfefenster(), nullptr);
    EXPECT_TRUE(hilfefenster()->isVisible());
    speicher.geaendert = 0;
    fenster->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!hilfefenster() || !hilfefenster()->isVisible());
}

} // namespace weiterebefehle_test
