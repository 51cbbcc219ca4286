// The gradient information dialog on the real main window: the information
// pick opens it with the gradient's colours, interpolation and transparency;
// OK writes colours, gradient byte, transparency and sub-layer back in one
// undo step; the main window's current colours and gradient switches are the
// same afterwards whatever the result; the delete button deletes.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QTest>
#include <functional>

#include "gemeinsam/zeichnungsbau.h"
#include "input/eingabezustand.h"
#include "input/werkzeugoptionen.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektkopien.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/formlauf.h"
#include "platform/mauszeiger.h"
#include "platform/standarddialoge.h"
#include "shell/objektinfo/verlaufinfo.h"
#include "shell/werkzeugfenster.h"

namespace verlaufinfo_test {

class Verlaufinfo : public Werkzeugfenster
{
protected:
    void SetUp() override
    {
        Werkzeugfenster::SetUp();
        speicher.ursprungx = speicher.ursprungy = 0;
        global.verlaeufesichtbar = 1;
        global.farbe = 0x112233;
        global.zweitfarbe = 0x445566;
        undoschrittanlegen();
        waehler = std::make_unique<Standarddialogskript>();
    }
    void TearDown() override
    {
        mauszeigersetzen(fenster->ansicht().Zeichenflaeche->mapToGlobal(QPoint(-40, -40)));
        waehler.reset();
        // The mouse event an opener drops belongs to this test: the event
        // loop goes round before the next test clicks.
        QTest::qWait(1);
        Werkzeugfenster::TearDown();
    }
    void bewegen(QPoint p) override
    {
        mauszeigersetzen(fenster->ansicht().Zeichenflaeche->mapToGlobal(p));
        QTest::mouseMove(fenster->ansicht().Zeichenflaeche, p);
    }
    // A square gradient of type t (byte g) from red to blue.
    static int32_t verlauf(uint8_t g, uint8_t transparenz = 0)
    {
        Zeichnungsbau::puffern({{100, 100}, {300, 100}, {300, 300}, {100, 300}, {200, 200}}); // corners, centre
        const int32_t p = Zeichnungsbau::gestempelt(verlaufpolygonerzeugen(3, 0x0000FF, 0xFF0000, 0, 0));
        recordlesen<Tpolygondaten>(p)->verlaufart = g;
        transparenzsetzen(p, transparenz);
        return p;
    }
    QStringList oeffnen(const std::function<void(TVerlaufinformation &)> &handeln)
    {
        Formskript skript({[&](QDialog &form) {
            auto &d = dynamic_cast<TVerlaufinformation &>(form);
            form.setResult(QDialog::Rejected);
            form.show();
            handeln(d);
            form.hide();
            return form.result();
        }});
        infoklick({200, 200});
        return skript.formen();
    }
    // The information pick at p (the arrow tool holds the press back for a
    // double click until its timer decides).
    void infoklick(QPoint p)
    {
        // As between two clicks of a user: the event loop has gone round (the
        // mouse event a former opener drops is gone), the main window is
        // active again and its timer has ended the pause a closed dialog begins.
        QTest::qWait(1);
        shell.fensteraktiv = 1;
        global.mausstopp = 0;
        werkzeug(120);
        bewegen(p);
        QTest::mousePress(fenster->ansicht().Zeichenflaeche, Qt::LeftButton, {}, p);
        QTRY_COMPARE_WITH_TIMEOUT(int(eingabe.doppelklickphase), 0, 2000);
        QTest::mouseRelease(fenster->ansicht().Zeichenflaeche, Qt::LeftButton, {}, p);
    }
    static int32_t einziger()
    {
        for (const int32_t p : lebende())
            if (speicher.objekttyp[p] == 6)
                return p;
        return 0;
    }
    std::unique_ptr<Standarddialogskript> waehler; // the colour dialog, answered by script
};

// The gradient byte through the dialog: shown flags and the byte OK stores.
TEST_F(Verlaufinfo, VerlaufbyteHinUndZurueck)
{
    const struct
    {
        uint8_t g;
        bool hls, gegen;
        std::function<void(TVerlaufinformation &)> handeln;
        uint8_t gespeichert;
    } faelle[] = {
        {153, true, true, [](TVerlaufinformation &) {}, 153},
        {53, true, false, [](TVerlaufinformation &d) { d.vRGB->click(); }, 3},
        // The direction is not kept without HLS.
        {3, false, false,
         [](TVerlaufinformation &d) {
             d.vHLS->click();
             d.CheckBox9->click();
             d.vRGB->click();
         },
         3},
        {3, false, false,
         [](TVerlaufinformation &d) {
             d.vHLS->click();
             d.CheckBox9->click();
         },
         153},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(int(fall.g));
        speicher = TObjektspeicher{};
        undoschrittanlegen();
        verlauf(fall.g);
        neuzeichnen();
        const int8_t schritt = speicher.undoschritt;
        bool hls = false, gegen = false, richtungsichtbar = false;
        QString titel;
        const QStringList formen = oeffnen([&](TVerlaufinformation &d) {
            titel = d.windowTitle();
            hls = d.vHLS->isChecked();
            gegen = d.CheckBox9->isChecked();
            richtungsichtbar = d.CheckBox9->isVisibleTo(&d);
            fall.handeln(d);
            d.BitBtn1->click();
        });
        EXPECT_EQ(formen, QStringList{QStringLiteral("Verlaufinformation")});
        EXPECT_EQ(titel, QStringLiteral("Verlaufinformation"));
        EXPECT_EQ(hls, fall.hls);
        EXPECT_EQ(richtungsichtbar, fall.hls);
        EXPECT_EQ(gegen, fall.gegen);
        EXPECT_EQ(speicher.undoschritt, schritt + 1);
        EXPECT_EQ(recordlesen<Tpolygondaten>(einziger())->verlaufart, fall.gespeichert);
        EXPECT_EQ(werkzeugoptionen.hlsverlauf, 0);
        EXPECT_EQ(werkzeugoptionen.gegenuhrzeigersinn, 0);
    }
}

// New colours and a transparency are stored; the main window's current
// colours are its own again afterwards, after OK and after Cancel.
TEST_F(Verlaufinfo, FarbenUndTransparenz)
{
    const struct
    {
        const char *knopf;
        int prozent;
        uint32_t farbe1, farbe2;
        uint8_t transparenz;
    } faelle[] = {
        {"BitBtn1", 100, 0x00AA00, 0x0000BB, 1},
        {"BitBtn1", 0, 0x00AA00, 0x0000BB, 0},
        {"BitBtn2", 40, 0x0000FF, 0xFF0000, 128},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.knopf);
        speicher = TObjektspeicher{};
        undoschrittanlegen();
        verlauf(3, 128);
        neuzeichnen();
        const int8_t schritt = speicher.undoschritt;
        int gezeigt = -1;
        uint32_t vorschau1 = 0, vorschau2 = 0;
        waehler->farben({0x00AA00, 0x0000BB});
        oeffnen([&](TVerlaufinformation &d) {
            gezeigt = d.SpinEdit2->value();
            d.Shape1->click();
            d.Shape2->click();
            // The preview paints the colours being edited.
            vorschau1 = global.farbe;
            vorschau2 = global.zweitfarbe;
            d.SpinEdit2->setValue(fall.prozent);
            d.findChild<QPushButton *>(QString::fromLatin1(fall.knopf))->click();
        });
        EXPECT_EQ(gezeigt, 50);
        EXPECT_EQ(vorschau1, 0x00AA00u);
        EXPECT_EQ(vorschau2, 0x0000BBu);
        const Tpolygondaten *r = recordlesen<Tpolygondaten>(einziger());
        EXPECT_EQ(r->farbe, fall.farbe1);
        EXPECT_EQ(r->verlaufendfarbe, fall.farbe2);
        EXPECT_EQ(r->transparenz, fall.transparenz);
        EXPECT_EQ(speicher.undoschritt, schritt + (fall.knopf[6] == '1' ? 1 : 0));
        EXPECT_EQ(global.farbe, 0x112233u);
        EXPECT_EQ(global.zweitfarbe, 0x445566u);
        EXPECT_EQ(global.infodialogaktiv, 0);
    }
}

TEST_F(Verlaufinfo, LoeschknopfLoeschtInEinemSchritt)
{
    verlauf(1);
    neuzeichnen();
    const int8_t schritt = speicher.undoschritt;
    oeffnen([](TVerlaufinformation &d) { d.SpeedButton2->click(); });
    EXPECT_EQ(einziger(), 0);
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    fenster->ToolButton21Click();
    EXPECT_GT(einziger(), 0);
}

// The context menu's "Information..." reaches the same dialog for the
// entry picked last.
TEST_F(Verlaufinfo, AuchUeberDasKontextmenue)
{
    global.gewaehltesobjekt = verlauf(53);
    neuzeichnen();
    bool hls = false;
    Formskript skript({[&](QDialog &form) {
        hls = dynamic_cast<TVerlaufinformation &>(form).vHLS->isChecked();
        return int(QDialog::Rejected);
    }});
    ausloesen("Information1");
    EXPECT_EQ(skript.formen(), QStringList{QStringLiteral("Verlaufinformation")});
    EXPECT_TRUE(hls);
    EXPECT_EQ(global.infodialogaktiv, 0);
}

} // namespace verlaufinfo_test
