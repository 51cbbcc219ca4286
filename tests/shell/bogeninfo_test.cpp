// The arc and Bézier information dialogs on the real main window: an object
// picked with the information tool (120) opens its dialog, which shows the
// stored geometry in the user's unit and scale with the derived measures; OK
// writes the dialog's values back as exactly one undo step, "A&bbrechen"
// writes nothing, and the delete button removes the object.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "gemeinsam/zeichnungsbau.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/formlauf.h"
#include "platform/hilfe.h"
#include "platform/meldung.h"
#include "platform/steuerelemente/fspinedit.h"
#include "platform/zahlen.h"
#include "shell/objektinfo/bezierinfo.h"
#include "shell/objektinfo/bogeninfo.h"
#include "shell/stile/texturendialog.h"
#include "shell/werkzeugfenster.h"
#include "styles/schraffurmuster.h"
#include "styles/linienstile.h"

namespace bogeninfo_test {

// Geometry of one stored arc, taken as a value so that the state before and after a dialog can be
// compared. The defaulted comparison is exact, with no tolerance, so an arc that was merely
// rounded on its way through the text fields counts as changed.
struct Bogen
{
    double mx, my, rx, ry;
    float start, ende, dreh;
    bool operator==(const Bogen &) const = default;
};

// Reads the arc of entry e. The store hands the values back through reference parameters, so the
// order of the arguments has to match the order of the fields.
Bogen bogen(int32_t e)
{
    Bogen b{};
    bogenlesen(e, b.mx, b.my, b.rx, b.ry, b.start, b.ende, b.dreh);
    return b;
}

// Fixture for both dialogs. It fixes unit, scale, pen and tool, and its helpers drive the path
// from a click on the drawing area to the modal dialog and back.
class Bogeninfo : public Werkzeugfenster
{
protected:
    // The base class comes first, because the settings below overwrite the state it leaves and the
    // tool is chosen on its window. The tests count undo steps relative to the one created here,
    // not from a fixed number.
    void SetUp() override
    {
        Werkzeugfenster::SetUp();
        speicher.ursprungx = speicher.ursprungy = 0; // drawing units = window pixels
        // The tests expect style 1 and pen 2 both on newly built figures and, after an OK, in the
        // current settings.
        global.linienstil = 1;
        global.stift = 2;
        global.farbe = 0x0000FF;
        // With factor 0.001 and scale 100 a drawing unit is 0.001 * 100 = 0.1 m, so a radius of 40
        // units shows as 4.
        einheit(3, 0.001, "m");
        global.massstab = 100;
        global.nullpunktx = global.nullpunkty = 0;
        undoschrittanlegen();
        werkzeug(120);
    }
    // Sets the three unit globals together: the factor drives the conversion and the name is what
    // the dialog's labels show, so changing one alone would give figures that don't fit their
    // label.
    static void einheit(uint8_t code, double faktor, const char *name)
    {
        global.einheit = code;
        global.einheitenfaktor = faktor;
        global.einheitenname = QString::fromLatin1(name);
    }
    // Picks the point with the information tool and lets 'handeln' act on
    // the dialog (shown); gives the names of the forms shown.
    template <class D> QStringList oeffnen(QPoint p, const std::function<void(D &)> &handeln)
    {
        // The script's function stands in for the modal loop and runs while the click is still
        // being handled. Presetting Rejected means that a handler which presses no button counts
        // as a cancel.
        Formskript skript({[&](QDialog &form) {
            form.setResult(QDialog::Rejected);
            form.show();
            // A form of another type is reported as a failure and the handler is skipped, but the
            // form is still hidden and answered, so the test goes on. D may be a common base
            // class, as the tests that cover both dialogs use it.
            auto *d = dynamic_cast<D *>(&form);
            EXPECT_NE(d, nullptr);
            if (d)
                handeln(*d);
            form.hide();
            return form.result();
        }});
        // The window is active again after the last dialog, and what that
        // dialog left pending (the mouse events it drops) has ended.
        QApplication::setActiveWindow(fenster.get());
        QTest::qWait(1);
        shell.fensteraktiv = 1;
        QTest::mouseClick(fenster->ansicht().Zeichenflaeche, Qt::LeftButton, {}, p);
        // The pick may wait for the double-click time first.
        for (int i = 0; i < 200 && skript.formen().isEmpty(); ++i)
            QTest::qWait(10);
        // After 200 waits of 10 ms, about two seconds, the wait gives up. The list is then empty,
        // which shows in the tests that compare the form names.
        return skript.formen();
    }
    // Shorthand for the arc dialog. The dialog type has to be named somewhere, since it can't be
    // deduced from a lambda passed as a std::function.
    QStringList bogenoeffnen(QPoint p, const std::function<void(TBogeninformation &)> &handeln)
    {
        return oeffnen<TBogeninformation>(p, handeln);
    }
    // Gives "-" for a measure the dialog has hidden. isHidden() looks at the label's own state, so
    // the answer doesn't depend on whether its parents are on screen.
    static QString text(const QLabel *wert) { return wert->isHidden() ? QStringLiteral("-") : wert->text(); }
};

// The rows cover which measures are shown as well as their values. The filled quarter circle of
// radius 2 m has area 4π/4 = 3,142 and perimeter 3,142 + 2 + 2 = 7,142, because the two radii
// belong to its outline. An open arc has neither, and an open elliptical arc doesn't show a
// length.
TEST_F(Bogeninfo, ZeigtMittelpunktRadienWinkelUndMasseInMeterUndZentimeter)
{
    // Drawing millimetres at 1:100: 10 units are 1 m or 100 cm.
    const struct
    {
        const char *name;
        uint8_t einheit;
        double faktor;
        const char *einheitname;
        double rx, ry;
        float start, ende;
        bool gefuellt;
        // Expected texts with decimal comma; "-" means that the label is hidden.
        const char *xr, *yr, *w1, *w2, *flaeche, *umfang, *bogenlaenge;
    } faelle[] = {
        {"Kreis in m", 3, 0.001, "m", 10, 10, 0, 360, false, "1", "1", "0", "360", "3,142 m²", "6,283 m", "-"},
        {"Kreis in cm", 2, 0.1, "cm", 10, 10, 0, 360, false, "100", "100", "0", "360", "31415,927 cm²",
         "628,319 cm", "-"},
        {"Ellipse", 3, 0.001, "m", 20, 10, 0, 360, false, "2", "1", "0", "360", "6,283 m²", "9,688 m", "-"},
        {"gefüllter Viertelkreis", 3, 0.001, "m", 20, 20, 0, 90, true, "2", "2", "0", "90", "3,142 m²", "7,142 m",
         "3,142 m"},
        {"offener Viertelkreis", 3, 0.001, "m", 20, 20, 0, 90, false, "2", "2", "0", "90", "-", "-", "3,142 m"},
        {"offener Ellipsenbogen", 3, 0.001, "m", 20, 10, 0, 90, false, "2", "1", "0", "90", "-", "-", "-"},
    };
    // The figures of earlier rows stay in the drawing. Steps of 100 with radii of at most 20 keep
    // them apart, so a pick can't hit a neighbour.
    int x = 40;
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        einheit(fall.einheit, fall.faktor, fall.einheitname);
        x += 100;
        const int32_t e = Zeichnungsbau::bogen({double(x), 300}, fall.rx, fall.ry, fall.start, fall.ende);
        // A negative line style marks a figure as filled; its absolute value is the style itself.
        // For the filled quarter the pick below lies 16 units right of the centre and 2 above it,
        // which is inside the sector from 0 to 90 degrees.
        if (fall.gefuellt)
            linienstilsetzen(e, -1);
        // A filled figure is picked inside, an outline on the line.
        const QPoint p = fall.gefuellt ? QPoint(x + int(fall.rx) - 4, 298) : QPoint(x + int(fall.rx), 300);
        QString titel, xm, ym, xr, yr, w1, w2, flaeche, umfang, bogenlaenge, einheitlabel;
        // The texts are copied out while the dialog is open and compared after it has closed.
        const QStringList formen = bogenoeffnen(p, [&](TBogeninformation &d) {
            titel = d.windowTitle();
            xm = d.xm->Text();
            ym = d.ym->Text();
            xr = d.xr->Text();
            yr = d.yr->Text();
            w1 = d.w1->Text();
            w2 = d.w2->Text();
            flaeche = text(d.flaechewert);
            umfang = text(d.umfangwert);
            bogenlaenge = text(d.bogenlaengewert);
            einheitlabel = d.einheitenlabels.front()->text();
            d.BitBtn2->click();
        });
        EXPECT_EQ(formen.join(QLatin1Char(',')).toStdString(), "bogeninfo");
        EXPECT_EQ(titel.toStdString(), std::string("Bogeninformation"));
        // The centre in user coordinates: y grows upward.
        const double skala = fall.faktor * 100;
        // The scale is drawing units to user units: 0.1 in the metre rows, 10 in the centimetre
        // row. The first circle at x = 140, y = 300 thus shows 14 and -30, the second at x = 240
        // shows 2400 and -3000.
        EXPECT_EQ(xm.toStdString(), zahlzutext(x * skala).toStdString());
        EXPECT_EQ(ym.toStdString(), zahlzutext(-300 * skala).toStdString());
        EXPECT_EQ(xr.toStdString(), std::string(fall.xr));
        EXPECT_EQ(yr.toStdString(), std::string(fall.yr));
        EXPECT_EQ(w1.toStdString(), std::string(fall.w1));
        EXPECT_EQ(w2.toStdString(), std::string(fall.w2));
        EXPECT_EQ(flaeche.toStdString(), std::string(fall.flaeche));
        EXPECT_EQ(umfang.toStdString(), std::string(fall.umfang));
        EXPECT_EQ(bogenlaenge.toStdString(), std::string(fall.bogenlaenge));
        EXPECT_EQ(einheitlabel.toStdString(), std::string(fall.einheitname));
    }
}

TEST_F(Bogeninfo, OkSchreibtDieWerteInEinemSchrittZurueckAbbrechenNichts)
{
    // An ellipse of 4 m by 2 m. Its rightmost point (240, 300) is on the outline and serves for
    // all three picks, which works because the third one comes before the geometry changes.
    const int32_t e = Zeichnungsbau::bogen({200, 300}, 40, 20, 0, 360);
    const Bogen vorher = bogen(e);
    const auto zeichnung = Zeichnungsbau::zeichnung();
    const int8_t schritt = speicher.undoschritt;

    // Cancel after typing: nothing written, no step, the ellipse deselected.
    bogenoeffnen({240, 300}, [](TBogeninformation &d) {
        d.xr->setText(QStringLiteral("9"));
        d.BitBtn2->click();
    });
    EXPECT_EQ(Zeichnungsbau::zeichnung(), zeichnung);
    EXPECT_EQ(speicher.undoschritt, schritt);
    // Closing the dialog has to clear the selection and the marker for an active information
    // dialog, even when nothing was written.
    EXPECT_EQ(speicher.objektmarkiert[e], 0);
    EXPECT_EQ(global.infodialogaktiv, 0);

    // OK without a change: one step, the same geometry.
    bogenoeffnen({240, 300}, [](TBogeninformation &d) { d.BitBtn1->click(); });
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    // Exact comparison: the trip through the text fields must not shift centre, radii or angles.
    EXPECT_EQ(bogen(e), vorher);
    EXPECT_EQ(linienstillesen(e), 1);
    EXPECT_EQ(stiftlesen(e), 2);

    // XR of the 4 m x 2 m ellipse to 6 with "Proportionen erhalten": YR 3,
    // and the stored radii follow; then new angles, centre and pen.
    QString yr, yrgedreht;
    bogenoeffnen({240, 300}, [&](TBogeninformation &d) {
        EXPECT_TRUE(d.CheckBox2->isChecked());
        // The spin button of XR (4 -> 5) takes YR along by the ratio 2.
        d.xr->UpClick();
        yrgedreht = d.yr->Text();
        // Setting the text in code doesn't move the focus, so the exit handler that adjusts YR is
        // called by hand. With the ratio still 2, XR 6 gives YR 3.
        d.xr->setText(QStringLiteral("6"));
        d.xrExit();
        yr = d.yr->Text();
        // YM is left alone, so the centre should move in x only.
        d.xm->setText(QStringLiteral("25"));
        d.w1->setText(QStringLiteral("30"));
        d.w2->setText(QStringLiteral("120"));
        d.dw->setText(QStringLiteral("10"));
        d.StiftBox->setCurrentIndex(4);
        d.BitBtn1->click();
    });
    EXPECT_EQ(yrgedreht.toStdString(), std::string("2,5"));
    EXPECT_EQ(yr.toStdString(), std::string("3"));
    EXPECT_EQ(speicher.undoschritt, schritt + 2);
    const Bogen danach = bogen(e);
    // User values divided by 0.1 m per unit: centre 25 gives 250, the radii 6 and 3 give 60 and
    // 30. The untouched y stays at 300.
    EXPECT_DOUBLE_EQ(danach.mx, 250);
    EXPECT_DOUBLE_EQ(danach.my, 300);
    EXPECT_DOUBLE_EQ(danach.rx, 60);
    EXPECT_DOUBLE_EQ(danach.ry, 30);
    EXPECT_FLOAT_EQ(danach.start, 30);
    EXPECT_FLOAT_EQ(danach.ende, 120);
    EXPECT_FLOAT_EQ(danach.dreh, 10);
    EXPECT_EQ(stiftlesen(e), 4);
    // The current attributes are the user's again.
    EXPECT_EQ(global.stift, 2);
    EXPECT_EQ(global.funktion, 120);
    // Two undos for the two OKs; the cancelled dialog added no step, so this has to lead back to
    // the drawing as first built.
    undoausfuehren();
    undoausfuehren();
    EXPECT_EQ(Zeichnungsbau::zeichnung(), zeichnung);
}

// The transparency rows pin down the coding: 50 % is stored as 128 and 100 % as 1. Zero is what
// solid fill and 0 % store, so full transparency can't use it.
TEST_F(Bogeninfo, FuellmodusSchreibtVorzeichenSchraffurTexturUndTransparenz)
{
    const struct
    {
        const char *name;
        int16_t stilvorher;
        Infofuellmodus modus;
        int prozent;
        // The sign carries the fill state: filling turns style 1 into -1, and going back to
        // unfilled turns -1 into 1.
        int16_t stil;
        uint8_t transparenz;
    } faelle[] = {
        {"einfarbig", 1, Infofuellmodus::einfarbig, 0, -1, 0},
        {"transparent 50 %", 1, Infofuellmodus::transparent, 50, -1, 128},
        {"transparent 100 %", 1, Infofuellmodus::transparent, 100, -1, 1},
        {"transparent 0 %", 1, Infofuellmodus::transparent, 0, -1, 0},
        {"ungefüllt", -1, Infofuellmodus::ungefuellt, 0, 1, 0},
    };
    int x = 0;
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        x += 130;
        const int32_t e = Zeichnungsbau::kreis({double(x), 300}, 30);
        linienstilsetzen(e, fall.stilvorher);
        // The figure gets a hatch name and a texture first, so the checks below show that
        // switching to a mode without them really clears both.
        schraffurnamesetzen(e, QStringLiteral("Kies"));
        texturwertesetzen(e, 3, 90, 50);
        const int8_t schritt = speicher.undoschritt;
        // A filled circle is picked 4 units inside its edge, an unfilled one on the line itself.
        bogenoeffnen({fall.stilvorher < 0 ? x + 26 : x + 30, 300}, [&](TBogeninformation &d) {
            // The enumerators double as list positions, so their order has to match the entries of
            // the list. The change handler is called by hand after the index is set in code.
            d.ComboBox1->setCurrentIndex(int(fall.modus));
            d.ComboBox1Change();
            d.transparenzfeld->setText(QString::number(fall.prozent));
            d.BitBtn1->click();
        });
        EXPECT_EQ(speicher.undoschritt, schritt + 1);
        EXPECT_EQ(linienstillesen(e), fall.stil);
        EXPECT_EQ(transparenzlesen(e), fall.transparenz);
        QString schraffur;
        schraffurnamelesen(e, schraffur);
        EXPECT_TRUE(schraffur.isEmpty());
        // Starts at 9 so that the 0 expected below, meaning no texture, must come from the read.
        uint16_t nummer = 9;
        int16_t drehung = 0;
        uint8_t parameter = 0;
        texturwertelesen(e, nummer, drehung, parameter);
        EXPECT_EQ(nummer, 0);
    }
}

TEST_F(Bogeninfo, SchraffurUndTexturKommenAusIhrenDialogen)
{
    // The button opens the hatch editor or the texture chooser; what they
    // hand back is written with the fill mode.
    TMBSchraffur *muster = schraffurobjektholen();
    ASSERT_NE(muster, nullptr);
    // There must be textures at all, or the dialog disables OK in texture mode, as a later test
    // shows.
    global.texturanzahl = 3;
    Zeichnungsbau::kreis({200, 300}, 30);
    Zeichnungsbau::kreis({500, 300}, 30);
    QStringList formen;
    bogenoeffnen({230, 300}, [&](TBogeninformation &d) {
        d.ComboBox1->setCurrentIndex(int(Infofuellmodus::schraffur));
        d.ComboBox1Change();
        EXPECT_EQ(d.auswahlbutton->text().toStdString(), "Schraffur...");
        // A second script, active while the outer one is still running, answers the form opened
        // from within the dialog. It lives only inside this handler.
        Formskript editor({[&](QDialog &) {
            schraffurbezeichnungsetzen(*muster, QStringLiteral("Kies()12345678"));
            return int(QDialog::Accepted);
        }});
        // The click returns after the inner form has been answered, so its name can be collected
        // on the next line.
        d.auswahlbutton->click();
        formen << editor.formen();
        d.schraffurdrehungfeld->setText(QStringLiteral("30"));
        d.BitBtn1->click();
    });
    bogenoeffnen({530, 300}, [&](TBogeninformation &d) {
        d.ComboBox1->setCurrentIndex(int(Infofuellmodus::textur));
        d.ComboBox1Change();
        EXPECT_EQ(d.auswahlbutton->text().toStdString(), "Textur...");
        // The dialog and the chooser exchange their values through the shared texturauswahl: the
        // current texture goes in, the chosen one comes out if the chooser is accepted.
        Formskript waehler({[&](QDialog &) {
            // The chooser is asked for the figure's texture, 1 with factor 100.
            EXPECT_EQ(texturauswahl.texturnummer, 1);
            EXPECT_EQ(texturauswahl.texturparameter, 100);
            texturauswahl.texturnummer = 2;
            texturauswahl.texturparameter = 80;
            return int(QDialog::Accepted);
        }});
        d.auswahlbutton->click();
        formen << waehler.formen();
        d.texturdrehungfeld->setText(QStringLiteral("100"));
        // The handler is run by hand on the typed 100. An angle between quarter turns must not
        // block OK, because it is rounded on writing.
        d.texturdrehungChange();
        EXPECT_TRUE(d.BitBtn1->isEnabled());
        d.BitBtn1->click();
    });
    EXPECT_EQ(formen.join(QLatin1Char(',')).toStdString(), "schraffur_dlg,Texturendialog");
    // The undo snapshots moved the entries: the live ones in drawing order.
    const std::vector<int32_t> leben = lebende();
    // Stops the test here if an entry is missing, since the next line reads both by position.
    ASSERT_EQ(leben.size(), 2u);
    const int32_t schraffiert = leben[0], texturiert = leben[1];
    QString name;
    float winkel = 0;
    schraffurnamelesen(schraffiert, name);
    schraffurwinkellesen(schraffiert, winkel);
    EXPECT_EQ(name.toStdString(), "Kies()12345678");
    EXPECT_FLOAT_EQ(winkel, 30);
    EXPECT_LT(linienstillesen(schraffiert), 0);
    uint16_t nummer = 0;
    int16_t drehung = 0;
    uint8_t parameter = 0;
    texturwertelesen(texturiert, nummer, drehung, parameter);
    EXPECT_EQ(nummer, 2);
    EXPECT_EQ(drehung, 90); // typed 100: the nearest quarter turn
    EXPECT_EQ(parameter, 80);
    EXPECT_LT(linienstillesen(texturiert), 0);
}

TEST_F(Bogeninfo, SchraffurOhneMusterdateiBleibtBeiOkErhalten)
{
    // The figure's pattern file is missing, so the editor keeps another
    // pattern; an OK without choosing one must not hand that one over.
    TMBSchraffur *muster = schraffurobjektholen();
    ASSERT_NE(muster, nullptr);
    schraffurbezeichnungsetzen(*muster, QStringLiteral("Kies()12345678"));
    const int32_t e = Zeichnungsbau::kreis({200, 300}, 30);
    linienstilsetzen(e, -1);
    // The name differs from that of the pattern in the editor, so the two can be told apart after
    // the OK.
    schraffurnamesetzen(e, QStringLiteral("Fehlt()87654321"));
    Infofuellmodus modus{};
    // The figure is filled, so it can be picked at its centre.
    bogenoeffnen({200, 300}, [&](TBogeninformation &d) {
        modus = d.modus();
        d.BitBtn1->click();
    });
    EXPECT_EQ(modus, Infofuellmodus::schraffur);
    const std::vector<int32_t> leben = lebende();
    ASSERT_EQ(leben.size(), 1u);
    QString name;
    // The entry is looked up again through the live list, because the undo step taken by OK can
    // move entries.
    schraffurnamelesen(leben[0], name);
    EXPECT_EQ(name.toStdString(), "Fehlt()87654321");
}

TEST_F(Bogeninfo, GefuellterBogenZeigtSeinenModusUndTexturOhneTexturenSperrtOk)
{
    const int32_t e = Zeichnungsbau::kreis({200, 300}, 30, 0x00FF00);
    linienstilsetzen(e, -1);
    // Stored 128 has to come back as 50 in the percent field, the reverse of the coding used when
    // writing.
    transparenzsetzen(e, 128);
    randsetzen(e, 1);
    zweitfarbesetzen(e, 0x0000FF);
    global.texturanzahl = 0;
    Infofuellmodus modus{};
    QString prozent;
    // The flags start at the opposite of the expected values, so the checks fail if the handler
    // never ran.
    bool randgezeigt = false, okvorher = false, oktextur = true, randversteckt = false;
    uint32_t farbe = 0, rand = 0, linienfarbe = 0, fuellfarbe = 0;
    bogenoeffnen({200, 300}, [&](TBogeninformation &d) {
        modus = d.modus();
        prozent = d.transparenzfeld->Text();
        // Both are required: the border box is ticked and its colour field is shown.
        randgezeigt = d.RandInfo->isChecked() && !d.Shape2->isHidden();
        farbe = d.farbe;
        rand = d.zweitfarbe;
        okvorher = d.BitBtn1->isEnabled();
        // Unfilled, the border colour is the line colour; filled again, the
        // colours go back.
        d.ComboBox1->setCurrentIndex(int(Infofuellmodus::ungefuellt));
        // The figure has a fill colour and a border colour. Without a fill only the outline is
        // left, so the dialog moves the border colour 0x0000FF into farbe and hides the border
        // controls.
        d.ComboBox1Change();
        linienfarbe = d.farbe;
        randversteckt = d.RandInfo->isHidden() && d.Shape2->isHidden();
        d.ComboBox1->setCurrentIndex(int(Infofuellmodus::einfarbig));
        d.ComboBox1Change();
        // Going back to a fill must restore 0x00FF00; keeping the line colour would lose the
        // figure's fill.
        fuellfarbe = d.farbe;
        d.ComboBox1->setCurrentIndex(int(Infofuellmodus::textur));
        d.ComboBox1Change();
        // With no texture available there is nothing to write in this mode, so OK is disabled.
        oktextur = d.BitBtn1->isEnabled();
        d.BitBtn2->click();
    });
    EXPECT_EQ(modus, Infofuellmodus::transparent);
    EXPECT_EQ(prozent.toStdString(), std::string("50"));
    EXPECT_TRUE(randgezeigt);
    EXPECT_EQ(farbe, 0x00FF00u);
    EXPECT_EQ(rand, 0x0000FFu);
    EXPECT_TRUE(okvorher);
    EXPECT_EQ(linienfarbe, 0x0000FFu);
    EXPECT_TRUE(randversteckt);
    EXPECT_EQ(fuellfarbe, 0x00FF00u);
    EXPECT_FALSE(oktextur);
}

TEST_F(Bogeninfo, StilDesGespeichertenBogensBleibtBeiOkErhalten)
{
    // Styles the information dialogs read shifted (70..99) and the styles of
    // both list ranges come back unchanged when nothing was touched.
    int x = 0;
    // The value -75 combines both conversions: the sign for the fill and the shifted range have to
    // survive together.
    for (const int16_t stil : {int16_t(1), int16_t(12), int16_t(41), int16_t(75), int16_t(95), int16_t(-75)}) {
        SCOPED_TRACE(stil);
        x += 110;
        const int32_t e = Zeichnungsbau::kreis({double(x), 300}, 30);
        linienstilsetzen(e, stil);
        bogenoeffnen({x + 30, 300}, [](TBogeninformation &d) { d.BitBtn1->click(); });
        EXPECT_EQ(linienstillesen(e), stil);
    }
}

TEST_F(Bogeninfo, KontextmenueOeffnetDenBogendialogAuchFuerHilfsboegen)
{
    // "Information..." shows every arc in the plain dialog; an auxiliary
    // style the list has no place for comes back unchanged.
    const int32_t e = Zeichnungsbau::kreis({200, 300}, 30);
    // Picked with the information tool, this same style 52 opens the auxiliary variant of the
    // dialog instead, with another title.
    linienstilsetzen(e, 52);
    // The menu command has no click position, so the figure it works on is set here directly.
    global.gewaehltesobjekt = e;
    QString titel;
    Formskript skript({[&](QDialog &form) {
        titel = form.windowTitle();
        form.show();
        // The form is handled through its base type here, so the OK button is looked up by object
        // name.
        form.findChild<QPushButton *>(QStringLiteral("BitBtn1"))->click();
        form.hide();
        return form.result();
    }});
    ausloesen("Information1");
    EXPECT_EQ(skript.formen().join(QLatin1Char(',')).toStdString(), "bogeninfo");
    EXPECT_EQ(titel.toStdString(), "Bogeninformation");
    const std::vector<int32_t> leben = lebende();
    ASSERT_EQ(leben.size(), 1u);
    EXPECT_EQ(linienstillesen(leben[0]), 52);
}

TEST_F(Bogeninfo, UnberuehrtePunkteBleibenBeiOkExakt)
{
    // The fields show rounded user coordinates; points whose texts were not
    // touched are written back as they were stored.
    const struct
    {
        const char *name;
        // Building is deferred to a function so that a figure is created in its own row, when the
        // drawing is ready for it.
        std::function<int32_t()> bauen;
        QPoint punkt;
    } faelle[] = {
        {"Bogen", [] { return Zeichnungsbau::kreis({200.123456789, 300.987654321}, 30); }, {230, 301}},
        {"Bézierkurve",
         [] {
             return Zeichnungsbau::bezier({400.111111111, 100.222222222}, {450.333333333, 50.444444444},
                                          {500.555555555, 150.666666666}, {550.777777777, 100.888888888});
         },
         {400, 100}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const int32_t e = fall.bauen();
        // The coordinates have more digits than the fields show. Writing back the parsed texts
        // would change them, and the exact comparison below would notice.
        const std::vector<double> vorher = Zeichnungsbau::koordinaten(e);
        oeffnen<TFuellinformation>(fall.punkt, [](TFuellinformation &d) { d.BitBtn1->click(); });
        const std::vector<int32_t> leben = lebende();
        ASSERT_FALSE(leben.empty());
        // The live entries are in drawing order, so the last one is the figure built in this row.
        EXPECT_EQ(Zeichnungsbau::koordinaten(leben.back()), vorher);
    }
}

// After the message the angles go to 0 and 360, a full circle, and not back to the 0 and 90 the
// arc was opened with.
TEST_F(Bogeninfo, GleicheWinkelWerdenAbgelehntUndZurueckgesetzt)
{
    Zeichnungsbau::bogen({200, 300}, 30, 30, 0, 90);
    Meldungsskript meldungen;
    QString w1, w2, bogenlaenge;
    bogenoeffnen({230, 300}, [&](TBogeninformation &d) {
        d.w2->setText(QStringLiteral("0"));
        // Called by hand, as setting the text doesn't trigger the exit handler. The end angle now
        // equals the start angle 0, which would leave an arc without extent.
        d.winkelExit(d.w2);
        w1 = d.w1->Text();
        w2 = d.w2->Text();
        bogenlaenge = text(d.bogenlaengewert);
        d.BitBtn2->click();
    });
    ASSERT_EQ(meldungen.meldungen().size(), 1u);
    EXPECT_EQ(meldungen.meldungen()[0].text.toStdString(),
              "Die Werte für die Winkel sind identisch!\rDie Werte werden zurückgesetzt");
    EXPECT_EQ(w1.toStdString(), std::string("0"));
    EXPECT_EQ(w2.toStdString(), std::string("360"));
    EXPECT_EQ(bogenlaenge.toStdString(), std::string("-")); // a full circle now
}

TEST_F(Bogeninfo, RadiusOhneZahlWirdGemeldetUndNichtsGeschrieben)
{
    const int32_t e = Zeichnungsbau::kreis({200, 300}, 30);
    const Bogen vorher = bogen(e);
    const int8_t schritt = speicher.undoschritt;
    Meldungsskript meldungen;
    bool offen = false;
    bogenoeffnen({230, 300}, [&](TBogeninformation &d) {
        // Without the fixed proportions YR stands alone, so the bad text isn't tied to XR.
        d.CheckBox2->setChecked(false);
        d.yr->setText(QStringLiteral("abc"));
        d.BitBtn1->click();
        // OK with an unreadable number must leave the dialog open for correction. It is read
        // before the cancel, which closes the dialog.
        offen = d.isVisible();
        d.BitBtn2->click();
    });
    EXPECT_TRUE(offen);
    ASSERT_EQ(meldungen.meldungen().size(), 1u);
    EXPECT_EQ(meldungen.meldungen()[0].text.toStdString(), "'abc' ist kein gültiger Gleitkommawert");
    EXPECT_EQ(bogen(e), vorher);
    EXPECT_EQ(speicher.undoschritt, schritt);
}

// The auxiliary styles form two groups with a list of their own: 52 is at position 1 of one, 61 at
// position 0 of the other. Choosing the next entry must stay within the group, giving 53 and 62.
TEST_F(Bogeninfo, HilfsbogenZeigtSeineVarianteUndBehaeltSeineArt)
{
    const struct
    {
        int16_t stil;
        int position;
        int16_t neu; // after choosing the next type
    } faelle[] = {{52, 1, 53}, {61, 0, 62}};
    int x = 0;
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.stil);
        x += 200;
        const int32_t e = Zeichnungsbau::kreis({double(x), 300}, 30);
        linienstilsetzen(e, fall.stil);
        QString titel, xr;
        int position = -1;
        bool moduslisteversteckt = false, stiftversteckt = false;
        bogenoeffnen({x + 30, 300}, [&](TBogeninformation &d) {
            titel = d.windowTitle();
            xr = d.xr->Text();
            position = d.LinienStilBox->currentIndex();
            moduslisteversteckt = d.ComboBox1->isHidden();
            stiftversteckt = d.StiftBox->isHidden();
            d.LinienStilBox->setCurrentIndex(position + 1);
            d.BitBtn1->click();
        });
        EXPECT_EQ(titel.toStdString(), std::string("Hilfsbogeninformation"));
        // This variant shows three fixed decimals: 30 units are 3 m, written "3,000", where the
        // plain dialog would write "3".
        EXPECT_EQ(xr.toStdString(), std::string("3,000"));
        EXPECT_EQ(position, fall.position);
        EXPECT_TRUE(moduslisteversteckt);
        EXPECT_TRUE(stiftversteckt);
        EXPECT_EQ(linienstillesen(e), fall.neu);
        // The marker for the auxiliary variant must be reset on closing, or it would still be set
        // for the next dialog.
        EXPECT_EQ(global.hilfsobjektinfo, 0);
    }
}

TEST_F(Bogeninfo, LoeschknopfEntferntDasObjektInEinemSchritt)
{
    const struct
    {
        const char *name;
        std::function<int32_t()> bauen;
        QPoint punkt;
    } faelle[] = {
        {"Bogen", [] { return Zeichnungsbau::kreis({200, 300}, 30); }, {230, 300}},
        {"Bézierkurve", [] { return Zeichnungsbau::bezier({400, 100}, {450, 50}, {500, 150}, {550, 100}); },
         {400, 100}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const int32_t e = fall.bauen();
        // Taken after building and before deleting, so it is the state that a single undo has to
        // bring back.
        const auto zeichnung = Zeichnungsbau::zeichnung();
        const int8_t schritt = speicher.undoschritt;
        oeffnen<TFuellinformation>(fall.punkt, [](TFuellinformation &d) {
            EXPECT_EQ(d.SpeedButton1->toolTip().toStdString(), "Löschen");
            // The button ends the dialog on its own; no OK follows, and the deletion counts as one
            // step.
            d.SpeedButton1->click();
        });
        EXPECT_FALSE(eintraglebt(e));
        EXPECT_EQ(speicher.undoschritt, schritt + 1);
        undoausfuehren();
        EXPECT_EQ(Zeichnungsbau::zeichnung(), zeichnung);
    }
}

TEST_F(Bogeninfo, HilfeZeigtDasThemaDesDialogs)
{
    const struct
    {
        const char *name;
        std::function<void()> bauen;
        QPoint punkt;
        int thema;
    } faelle[] = {
        {"Bogen", [] { Zeichnungsbau::kreis({200, 300}, 30); }, {230, 300}, 504},
        {"Hilfsbogen", [] { linienstilsetzen(Zeichnungsbau::kreis({400, 300}, 30), 51); }, {430, 300}, 544},
        {"Bézierkurve", [] { Zeichnungsbau::bezier({400, 100}, {450, 50}, {500, 150}, {550, 100}); }, {400, 100},
         501},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        fall.bauen();
        // A new recorder for each row, so the list checked below holds just this dialog's request.
        Hilfeaufzeichnung hilfe;
        oeffnen<TFuellinformation>(fall.punkt, [](TFuellinformation &d) {
            // Help leaves the dialog open, so a cancel is still needed to end it.
            d.BitBtn3->click();
            d.BitBtn2->click();
        });
        EXPECT_EQ(hilfe.nummern(), std::vector<int>{fall.thema});
    }
}

// --------------------------------------------------------------- Bézier curves

TEST_F(Bogeninfo, BezierZeigtPunkteUndSchreibtGeaendertenStuetzpunkt)
{
    const int32_t e = Zeichnungsbau::bezier({100, 100}, {150, 50}, {250, 150}, {300, 100});
    const std::vector<double> vorher = Zeichnungsbau::koordinaten(e);
    const auto zeichnung = Zeichnungsbau::zeichnung();
    const int8_t schritt = speicher.undoschritt;
    QString titel;
    QStringList punkte;
    int stile = 0;
    const QStringList formen = oeffnen<TBezierinformation>({100, 100}, [&](TBezierinformation &d) {
        titel = d.windowTitle();
        // The curve reuses the arc dialog's field names: xm/ym is the start point, xr/yr the first
        // control point, w1/w2 the second and dw/y2 the end point.
        for (const TFSpinEdit *f : {d.xm, d.ym, d.xr, d.yr, d.w1, d.w2, d.dw, d.y2})
            punkte << f->Text();
        stile = d.LinienStilBox->count();
        d.BitBtn1->click();
    });
    EXPECT_EQ(formen.join(QLatin1Char(',')).toStdString(), "bezierinfo");
    EXPECT_EQ(titel.toStdString(), std::string("Bezierinformation"));
    // 1:100 in metres: a drawing unit is 0.1 m; y grows upward.
    EXPECT_EQ(punkte.join(QLatin1Char(' ')).toStdString(), "10 -10 15 -5 25 -15 30 -10");
    // The list for curves is two entries shorter than the full list of line styles.
    EXPECT_EQ(stile, linienstillistenlaenge - 2);
    // OK without a change: the points in their order, one step.
    EXPECT_EQ(Zeichnungsbau::koordinaten(e), vorher);
    EXPECT_EQ(speicher.undoschritt, schritt + 1);

    // The first control point moved; X2 typed as 500 stays 500.
    oeffnen<TBezierinformation>({100, 100}, [&](TBezierinformation &d) {
        // At 0.1 m per unit, 12,5 becomes x = 125 and -2 becomes y = 20, since y is negated.
        d.xr->setText(QStringLiteral("12,5"));
        d.yr->setText(QStringLiteral("-2"));
        // This field holds an angle in the arc dialog but the end point's x here, so 500 must not
        // be reduced to one turn; it is stored as 500 / 0.1 = 5000.
        d.dw->setText(QStringLiteral("500"));
        d.BitBtn1->click();
    });
    double x[4], y[4];
    // Indices 0 and 3 are the end points, 1 and 2 the control points. The points not typed into
    // must keep their values.
    bezierpunktelesen(e, x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]);
    EXPECT_DOUBLE_EQ(x[1], 125);
    EXPECT_DOUBLE_EQ(y[1], 20);
    EXPECT_DOUBLE_EQ(x[3], 5000);
    EXPECT_DOUBLE_EQ(x[0], 100);
    EXPECT_DOUBLE_EQ(x[2], 250);
    EXPECT_EQ(speicher.undoschritt, schritt + 2);
    undoausfuehren();
    undoausfuehren();
    EXPECT_EQ(Zeichnungsbau::zeichnung(), zeichnung);
}

TEST_F(Bogeninfo, BezierFuellmodusUndAbbrechen)
{
    const int32_t e = Zeichnungsbau::bezier({100, 100}, {150, 50}, {250, 150}, {300, 100});
    const auto zeichnung = Zeichnungsbau::zeichnung();
    const int8_t schritt = speicher.undoschritt;
    oeffnen<TBezierinformation>({100, 100}, [](TBezierinformation &d) {
        d.xm->setText(QStringLiteral("99"));
        d.BitBtn2->click();
    });
    EXPECT_EQ(Zeichnungsbau::zeichnung(), zeichnung);
    EXPECT_EQ(speicher.undoschritt, schritt);

    oeffnen<TBezierinformation>({100, 100}, [](TBezierinformation &d) {
        d.ComboBox1->setCurrentIndex(int(Infofuellmodus::transparent));
        d.ComboBox1Change();
        d.transparenzfeld->setText(QStringLiteral("50"));
        d.RandInfo->setChecked(true);
        // setChecked() doesn't emit clicked, so the click handler is called by hand.
        d.RandInfoClick();
        d.BitBtn1->click();
    });
    EXPECT_LT(linienstillesen(e), 0);
    EXPECT_EQ(transparenzlesen(e), 128);
    EXPECT_EQ(randlesen(e), 1);
    // Fill, transparency and border are written together as one step.
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
}

} // namespace bogeninfo_test
