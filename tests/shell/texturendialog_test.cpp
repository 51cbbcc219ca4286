// The texture chooser "Texturen" on the real main window: OK gives the
// chosen library picture with its factor to the selected filled figures in
// one undo step (a picture new to the drawing is appended, a known one
// reused), an information dialog only gets number and factor back, and
// "Abbrechen" or OK with nothing chosen change nothing.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFocusEvent>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "files/pfadeinstellungen.h"
#include "gemeinsam/zeichnungsbau.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/formlauf.h"
#include "shell/dateien/neuezeichnung.h"
#include "shell/fenster/fenster.h"
#include "shell/stile/flaechenfuellung.h"
#include "shell/stile/texturendialog.h"
#include "startumgebung.h"

namespace texturendialog_test {

// A figure's texture as the tests compare it. The default operator== lets EXPECT_EQ check number
// and factor together.
struct Textur
{
    // Counts from 1 in the order of global.bildtexturnamen, so number n is list entry n - 1; 0
    // means the figure has no texture.
    uint16_t nummer;
    uint8_t parameter;
    bool operator==(const Textur &) const = default;
};

// Fixture with an own library of two pictures and one selected polygon. The helpers drive the
// chooser through its real widgets and read the result back from the stored polygon, not from the
// dialog.
class Texturendialog : public Gemeinsamesfenster
{
protected:
    QTemporaryDir bibliothek;
    // Index at creation only. Once a step has been applied, go through lebendespolygon() instead.
    int32_t polygon = 0;

    void SetUp() override
    {
        Gemeinsamesfenster::SetUp();
        ASSERT_TRUE(bibliothek.isValid());
        // The selection is global and one test writes it, so it starts fresh here.
        texturauswahl = TTexturauswahl{};
        leerezeichnungzeigen();
        undoschrittanlegen();
        // Two pictures of the library, in name order.
        bildanlegen(QStringLiteral("a.png"), QSize(64, 64), Qt::red);
        // Becomes row 1 of the list. Its size differs from that of a.png, so a test can tell by
        // size which picture was loaded.
        bildanlegen(QStringLiteral("b.png"), QSize(40, 20), Qt::blue);
        pfadeinstellungen.texturpfad = bibliothek.path();
        global.linienstil = -1;
        // The first point is repeated at the end to close the outline.
        polygon = Zeichnungsbau::polygon({{10, 10}, {100, 10}, {50, 80}, {10, 10}});
        waehlen({polygon});
    }
    // A failed ASSERT leaves only this helper; SetUp would run on, with the failure recorded.
    void bildanlegen(const QString &name, QSize groesse, Qt::GlobalColor farbe)
    {
        QImage bild(groesse, QImage::Format_RGB32);
        // A new QImage has undefined pixels until it is filled.
        bild.fill(farbe);
        ASSERT_TRUE(bild.save(QDir(bibliothek.path()).filePath(name)));
    }
    // The live polygon (an undo snapshot moves entries).
    static int32_t lebendespolygon()
    {
        // Entries count from 1, which leaves 0 free as the answer for no live polygon.
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            if (eintraglebt(i) && speicher.objekttyp[i] == 3)
                return i;
        return 0;
    }
    static Textur textur()
    {
        // Zeroed first: without a live polygon the result is {0, 0}, which equals no texture and
        // fails every comparison with a real number. The rotation is read because the call
        // delivers it, then dropped.
        Textur t{};
        int16_t drehung = 0;
        if (const int32_t i = lebendespolygon())
            texturwertelesen(i, t.nummer, drehung, t.parameter);
        return t;
    }
    // The chooser as 'oeffnen' shows it, with 'bedienen' acting on it.
    static QStringList zeigen(const std::function<void()> &oeffnen,
                              const std::function<void(TTexturendialog &)> &bedienen)
    {
        Formskript skript({[&](QDialog &form) {
            // Set before the user's actions, so a run that clicks no closing button counts as
            // cancelled.
            form.setResult(QDialog::Rejected);
            form.show();
            // The cast to a reference throws if another form opens, so a wrong dialog cannot pass
            // unnoticed.
            bedienen(dynamic_cast<TTexturendialog &>(form));
            form.hide();
            return form.result();
        }});
        // Must run while the script is alive, since the script answers the dialog opened here. The
        // names of the opened forms go back to the caller.
        oeffnen();
        return skript.formen();
    }
    static void anklicken(TTexturendialog &d, int zeile)
    {
        // item() gives null for a row outside the list; the ASSERT then leaves only this helper.
        QListWidgetItem *eintrag = d.texturListBox->item(zeile);
        ASSERT_NE(eintrag, nullptr);
        // visualItemRect is in viewport coordinates, so the click goes to the viewport and not to
        // the list widget itself.
        QTest::mouseClick(d.texturListBox->viewport(), Qt::LeftButton, {},
                          d.texturListBox->visualItemRect(eintrag).center());
    }
    // Picks entry 'zeile' (or none) with a factor (0: empty) through the menu command, then the button.
    QStringList waehlenundok(int zeile, int faktor, bool einfarbige, const char *knopf = "Button1")
    {
        return zeigen([this] { ausloesen("Texturen1"); },
                      [&](TTexturendialog &d) {
                          if (zeile >= 0)
                              anklicken(d, zeile);
                          // Set after the pick, so the factor in the field at the button click is
                          // the one passed in.
                          d.faktorsetzen(faktor);
                          d.CheckBox1->setChecked(einfarbige);
                          d.findChild<QPushButton *>(QString::fromLatin1(knopf))->click();
                      });
    }
};

TEST_F(Texturendialog, OkGibtDerGewaehltenFlaecheDieTexturMitFaktorInEinemSchritt)
{
    const int8_t schritt = speicher.undoschritt;
    EXPECT_EQ(waehlenundok(1, 150, true), QStringList{QStringLiteral("Texturendialog")});
    EXPECT_EQ(global.bildtexturnamen, QStringList{QStringLiteral("b.png")});
    EXPECT_EQ(global.texturanzahl, 1);
    ASSERT_EQ(global.texturbilder.size(), 1);
    EXPECT_EQ(global.texturbilder[0].size(), QSize(40, 20));
    // Row 1 of the library becomes number 1 because it is the drawing's first picture, not because
    // of its row. The parentheses keep the macro from splitting the braces at the comma.
    EXPECT_EQ(textur(), (Textur{1, 150}));
    EXPECT_EQ(speicher.undoschritt, schritt + 1);

    // A picture the drawing has is reused; a new one is appended after it.
    waehlen({lebendespolygon()});
    waehlenundok(1, 80, true);
    EXPECT_EQ(global.texturanzahl, 1);
    EXPECT_EQ(textur(), (Textur{1, 80}));
    // Row 0 gets number 2: numbers follow the order in which pictures enter the drawing, not the
    // library's name order.
    waehlenundok(0, 100, true);
    EXPECT_EQ(global.bildtexturnamen, (QStringList{QStringLiteral("b.png"), QStringLiteral("a.png")}));
    EXPECT_EQ(textur(), (Textur{2, 100}));

    // Takes back the last OK only: from {2, 100} to {1, 80}, with the two earlier assignments left
    // in place.
    undoausfuehren();
    EXPECT_EQ(textur(), (Textur{1, 80}));
}

TEST_F(Texturendialog, NichtsGeschiehtOhneWahlBeimAbbrechenUndOhneEinfarbigeFlaechen)
{
    const struct
    {
        const char *fall;
        int zeile;
        int faktor;
        bool einfarbige;
        const char *knopf;
        int bildtexturen; // pictures the drawing holds afterwards
    } faelle[] = {
        {"nichts gewählt, Faktor leer", -1, 0, true, "Button1", 0},
        {"Abbrechen", 0, 120, true, "Button2", 0},
        // The picture joins the drawing, but the figure without a texture stays without.
        {"einfarbige Flächen nicht texturieren", 0, 120, false, "Button1", 1},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.fall);
        // Names, images and count describe the same list and are emptied together, so each case
        // counts its pictures from 0.
        global.bildtexturnamen.clear();
        global.texturbilder.clear();
        global.texturanzahl = 0;
        const int8_t schritt = speicher.undoschritt;
        const Textur vorher = textur();
        // The third case depends on this: only a figure without a texture shows that the cleared
        // box spares it.
        ASSERT_EQ(vorher.nummer, 0);
        waehlenundok(fall.zeile, fall.faktor, fall.einfarbige, fall.knopf);
        EXPECT_EQ(textur(), vorher);
        EXPECT_EQ(global.bildtexturnamen.size(), fall.bildtexturen);
        // The step is checked only where nothing was confirmed or chosen; the third case adds a
        // picture and leaves the step open.
        if (std::string(fall.knopf) == "Button2" || fall.zeile < 0)
            EXPECT_EQ(speicher.undoschritt, schritt);
    }
}

TEST_F(Texturendialog, DasLeereFaktorfeldWirdBeimBetretenZu100)
{
    zeigen([this] { ausloesen("Texturen1"); },
           [&](TTexturendialog &d) {
               // The factor 0 stands for the empty field, both here and in faktorsetzen(0) below.
               ASSERT_TRUE(d.faktorleer());
               anklicken(d, 1);
               d.CheckBox1->setChecked(true);
               // Tabbing into the empty field offers 100; a factor typed before stays.
               QFocusEvent hinein(QEvent::FocusIn, Qt::TabFocusReason);
               // sendEvent delivers at once, so the value can be read on the next line and the
               // same event sent again.
               QApplication::sendEvent(d.SpinEdit2, &hinein);
               EXPECT_EQ(d.SpinEdit2->value(), 100);
               d.faktorsetzen(40);
               QApplication::sendEvent(d.SpinEdit2, &hinein);
               EXPECT_EQ(d.SpinEdit2->value(), 40);
               d.faktorsetzen(0);
               // Emptied and entered once more, so that OK passes on the offered 100 and not the
               // 40 typed before.
               QApplication::sendEvent(d.SpinEdit2, &hinein);
               d.Button1->click();
           });
    EXPECT_EQ(textur(), (Textur{1, 100}));
}

TEST_F(Texturendialog, EinInformationsdialogBekommtNurNummerUndFaktor)
{
    global.bildtexturnamen = {QStringLiteral("a.png")};
    global.texturbilder = {QImage(8, 8, QImage::Format_RGB32)};
    global.texturanzahl = 1;
    // Number 1 is a.png. The chooser takes its starting values from texturauswahl and leaves its
    // answer there.
    texturauswahl.texturnummer = 1;
    texturauswahl.texturparameter = 70;
    const int8_t schritt = speicher.undoschritt;
    const Textur vorher = textur();
    bool ok = false;
    // Called directly instead of through the menu command, as the caller wants the answer and not
    // a change to the selection.
    zeigen([&] { ok = texturendialogzeigen(); },
           [&](TTexturendialog &d) {
               // The figure's texture and factor are shown; the box is not offered.
               EXPECT_EQ(d.SpinEdit2->value(), 70);
               EXPECT_EQ(d.Panel1->text(), QStringLiteral(" a.png"));
               EXPECT_TRUE(d.CheckBox1->isHidden());
               anklicken(d, 1);
               d.faktorsetzen(50);
               d.Button1->click();
           });
    EXPECT_TRUE(ok);
    // b.png is new to the drawing and is appended behind a.png, hence 2.
    EXPECT_EQ(texturauswahl.texturnummer, 2);
    EXPECT_EQ(texturauswahl.texturparameter, 50);
    EXPECT_EQ(global.bildtexturnamen, (QStringList{QStringLiteral("a.png"), QStringLiteral("b.png")}));
    // The polygon is still selected from SetUp, so its unchanged texture shows that OK did not
    // touch the selection.
    EXPECT_EQ(textur(), vorher);
    EXPECT_EQ(speicher.undoschritt, schritt);
}

TEST_F(Texturendialog, BibliothekenMerkenDenOrdnerPerRechtsklick)
{
    QTemporaryDir andere;
    ASSERT_TRUE(andere.isValid());
    zeigen([this] { ausloesen("Texturen1"); },
           [&](TTexturendialog &d) {
               EXPECT_EQ(d.texturListBox->count(), 2);
               QTest::mousePress(d.SpeedButton37, Qt::RightButton);
               // Released again: a button left held would reach the next test's clicks.
               QTest::mouseRelease(d.SpeedButton37, Qt::RightButton);
               EXPECT_EQ(pfadeinstellungen.texturordner[2], bibliothek.path());
               // A library without a folder does nothing.
               d.SpeedButton38->click();
               EXPECT_EQ(pfadeinstellungen.texturpfad, bibliothek.path());
               // Points the path at an empty folder, so the following left click has something to
               // restore; the two listed pictures can only come from the remembered folder.
               pfadeinstellungen.texturpfad = andere.path();
               d.SpeedButton37->click();
               EXPECT_EQ(pfadeinstellungen.texturpfad, bibliothek.path());
               EXPECT_EQ(d.texturListBox->count(), 2);
               d.Button2->click();
           });
}

// Needs no window: the label is computed from the path alone.
TEST(Texturbeschriftung, KurzeNamenGanzLangeGekuerzt)
{
    // Folder and extension are dropped. Up to 13 characters stay; longer names keep the first 6
    // and last 5 around "..", again 13. "Ziegelmauerwe" has exactly 13 and stays, "Ziegelmauerwer"
    // has 14 and becomes "Ziegel..erwer".
    const struct
    {
        const char *pfad;
        const char *text;
    } faelle[] = {
        {"/t/Ziegelmauerwerk_rot.bmp", "Ziegel..k_rot"},
        {"/t/Ziegelmauerwe.png", "Ziegelmauerwe"},
        {"/t/Ziegelmauerwer.jpg", "Ziegel..erwer"},
        {"a.png", "a"},
    };
    for (const auto &fall : faelle)
        EXPECT_EQ(texturbeschriftung(QString::fromUtf8(fall.pfad)), QString::fromUtf8(fall.text)) << fall.pfad;
}

} // namespace texturendialog_test
