// The polygon and spline information dialog end to end on the real main
// window: the information pick (tool 120) opens it with the figure's points
// and measures, OK writes the edited points, fill, border and transparency
// back in one undo step, Cancel writes nothing, an unfilled polygon explodes
// into lines, a wanted area scales the figure, and the delete button deletes.
#include <QToolButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "files/formhilfen.h"
#include "gemeinsam/zeichnungsbau.h"
#include "input/eingabezustand.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/bemassung/masse.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/formlauf.h"
#include "platform/mauszeiger.h"
#include "platform/meldung.h"
#include "platform/standarddialoge.h"
#include "platform/steuerelemente/fspinedit.h"
#include "shell/objektinfo/polygoninfo.h"
#include "shell/stile/texturendialog.h"
#include "styles/schraffurmuster.h"
#include "shell/werkzeugfenster.h"

namespace polygoninfo_test {

class Polygoninfo : public Werkzeugfenster
{
protected:
    void SetUp() override
    {
        Werkzeugfenster::SetUp();
        speicher.ursprungx = speicher.ursprungy = 0; // drawing units = window pixels
        // Millimetres at 1:1, the user origin at the drawing origin: the
        // dialog's texts are the drawing's numbers with y upward.
        global.einheit = 1;
        global.einheitenfaktor = 1.0;
        global.einheitenname = QStringLiteral("mm");
        global.massstab = 1.0;
        global.aktmassstab = 1.0;
        global.nullpunktx = global.nullpunkty = 0;
        global.linienstil = 1;
        global.stift = 2;
        global.farbe = 0x0000FF;
        undoschrittanlegen(); // objects built by a test live from step 1 on
    }
    void TearDown() override
    {
        mauszeigersetzen(fenster->ansicht().Zeichenflaeche->mapToGlobal(QPoint(-40, -40)));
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
    // Picks at p and answers the dialog with the handler: the dialog shown,
    // the handler acts as the user; its result is the dialog's.
    QStringList oeffnen(QPoint p, const std::function<void(TPolygoninformation &)> &handeln)
    {
        Formskript skript({[&](QDialog &form) {
            auto &d = dynamic_cast<TPolygoninformation &>(form);
            form.setResult(QDialog::Rejected);
            form.show();
            handeln(d);
            form.hide();
            return form.result();
        }});
        infoklick(p);
        return skript.formen();
    }
    static std::vector<Punkt> punkte(int32_t position)
    {
        uint16_t n = 0;
        polygonpunktelesen(position, n);
        std::vector<Punkt> p;
        for (int32_t k = 1; k <= n; ++k)
            p.push_back({speicher.punktex[k], speicher.punktey[k]});
        return p;
    }
    static void zelle(TPolygoninformation &d, int zeile, int spalte, const QString &text)
    {
        d.xytabelle->item(zeile, spalte)->setText(text);
    }
    // The mode chosen as by the user (the list's activation runs its handler).
    static void modus(TPolygoninformation &d, Polygonmodus m)
    {
        d.ComboBox1->setCurrentIndex(int(m));
        d.ComboBox1->activated(int(m));
    }
    static int32_t einziges(uint8_t typ)
    {
        int32_t gefunden = 0;
        for (const int32_t p : lebende())
            if (speicher.objekttyp[p] == typ) {
                EXPECT_EQ(gefunden, 0) << "more than one of kind " << int(typ);
                gefunden = p;
            }
        return gefunden;
    }
    // An open rectangle 200 x 100: length 500 mm, closed 600 mm, area 20000 mm².
    const std::vector<Punkt> rechteck{{100, 100}, {300, 100}, {300, 200}, {100, 200}};
};

TEST_F(Polygoninfo, ZeigtPunkteUndMasseUndSchreibtInEinemSchrittZurueck)
{
    const int32_t p = Zeichnungsbau::polygon(rechteck);
    neuzeichnen();
    const int8_t schritt = speicher.undoschritt;
    QStringList zeilen;
    QString titel, laenge, umfang, flaeche;
    bool flaechesichtbar = true, zerlegensichtbar = false;
    const QStringList formen = oeffnen({200, 100}, [&](TPolygoninformation &d) {
        titel = d.windowTitle();
        for (int z = 0; z < d.xytabelle->rowCount(); ++z)
            zeilen << d.xytabelle->item(z, 0)->text() + ":" + d.xytabelle->item(z, 1)->text() + ";" +
                          d.xytabelle->item(z, 2)->text();
        flaechesichtbar = !d.Label1->isHidden();
        laenge = d.Label5->text() + d.Label6->text();
        zerlegensichtbar = !d.CheckBox1->isHidden();
        EXPECT_EQ(d.ComboBox1->currentIndex(), int(Polygonmodus::ungefuellt));
        EXPECT_TRUE(d.ComboBox2->isVisibleTo(&d));
        // A point moved and the figure filled.
        zelle(d, 2, 1, QStringLiteral("400"));
        modus(d, Polygonmodus::einfarbig);
        flaeche = d.Label1->text() + d.Label2->text();
        umfang = d.Label5->text() + d.Label6->text();
        EXPECT_FALSE(d.ComboBox2->isVisibleTo(&d));
        EXPECT_TRUE(d.CheckBox1->isHidden());
        d.BitBtn1->click();
    });
    EXPECT_EQ(formen, QStringList{QStringLiteral("polygoninfo")});
    EXPECT_EQ(titel, QStringLiteral("Polygoninformation"));
    EXPECT_EQ(zeilen, QStringList({"1:100;-100", "2:300;-100", "3:300;-200", "4:100;-200"}));
    EXPECT_FALSE(flaechesichtbar);
    EXPECT_EQ(laenge, QStringLiteral("Länge:500 mm"));
    EXPECT_TRUE(zerlegensichtbar);
    // The measures are those of the figure as it was read.
    EXPECT_EQ(flaeche, QStringLiteral("Fläche:20000 mm²"));
    EXPECT_EQ(umfang, QStringLiteral("Umfang:600 mm"));

    // One step; the figure closed with its first point, filled, style kept.
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    const int32_t neu = einziges(3);
    ASSERT_GT(neu, 0);
    EXPECT_EQ(punkte(neu), (std::vector<Punkt>{{100, 100}, {300, 100}, {400, 200}, {100, 200}, {100, 100}}));
    const Tpolygondaten *r = recordlesen<Tpolygondaten>(neu);
    EXPECT_EQ(r->linienstil, -1);
    EXPECT_EQ(r->farbe, 0x0000FFu);
    EXPECT_EQ(r->transparenz, 0);
    EXPECT_EQ(r->stift, 2);
    // The current attributes are the user's again; nothing stays selected.
    EXPECT_EQ(global.linienstil, 1);
    EXPECT_EQ(global.stift, 2);
    EXPECT_EQ(speicher.auswahlvorhanden, 0);
    EXPECT_EQ(global.infodialogaktiv, 0);

    fenster->ToolButton21Click();
    EXPECT_EQ(punkte(einziges(3)), rechteck);
    EXPECT_EQ(recordlesen<Tpolygondaten>(einziges(3))->linienstil, 1);
    (void)p;
}

TEST_F(Polygoninfo, AbbrechenSchreibtNichts)
{
    Zeichnungsbau::polygon(rechteck);
    neuzeichnen();
    const auto vorher = Zeichnungsbau::zeichnung();
    const int8_t schritt = speicher.undoschritt;
    oeffnen({300, 150}, [](TPolygoninformation &d) {
        zelle(d, 0, 1, QStringLiteral("0"));
        modus(d, Polygonmodus::transparent);
        d.SpinEdit1->setValue(50);
        d.BitBtn2->click();
    });
    EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);
    EXPECT_EQ(speicher.undoschritt, schritt);
    EXPECT_EQ(speicher.auswahlvorhanden, 0);
    EXPECT_EQ(global.infodialogaktiv, 0);
    EXPECT_EQ(global.mausstopp, 1);
}

TEST_F(Polygoninfo, PunktOhneZahlWirdGemeldetUndNichtsGeschrieben)
{
    Zeichnungsbau::polygon(rechteck);
    neuzeichnen();
    const auto vorher = Zeichnungsbau::zeichnung();
    const int8_t schritt = speicher.undoschritt;
    Meldungsskript meldungen;
    bool offen = false;
    oeffnen({200, 100}, [&](TPolygoninformation &d) {
        zelle(d, 0, 1, QStringLiteral("0"));
        zelle(d, 2, 2, QStringLiteral("abc"));
        d.BitBtn1->click();
        offen = d.isVisible();
        d.BitBtn2->click();
    });
    EXPECT_TRUE(offen);
    ASSERT_EQ(meldungen.meldungen().size(), 1u);
    EXPECT_EQ(meldungen.meldungen()[0].text.toStdString(), "'abc' ist kein gültiger Gleitkommawert");
    EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);
    EXPECT_EQ(speicher.undoschritt, schritt);
}

// Transparency byte <-> percentage, and the modes the opener chooses.
TEST_F(Polygoninfo, ModusUndTransparenzAusDemObjekt)
{
    const struct
    {
        int16_t stil;
        uint8_t transparenz;
        const char *schraffur;
        uint16_t textur;
        Polygonmodus modus;
        int prozent;        // shown
        int neuprozent;     // typed
        uint8_t gespeichert; // stored by OK
    } faelle[] = {
        {1, 0, "", 0, Polygonmodus::ungefuellt, 0, 0, 0},
        {-1, 0, "", 0, Polygonmodus::einfarbig, 0, 0, 0},
        {-1, 0, "Beton", 0, Polygonmodus::schraffur, 0, 0, 0},
        {-1, 128, "", 0, Polygonmodus::transparent, 50, 50, 128},
        {-1, 1, "", 0, Polygonmodus::transparent, 100, 10, 230},
        {-1, 230, "", 0, Polygonmodus::transparent, 10, 30, 180},
        {-1, 26, "", 0, Polygonmodus::transparent, 90, 0, 0},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(int(fall.transparenz));
        speicher = TObjektspeicher{};
        undoschrittanlegen();
        global.linienstil = fall.stil;
        const int32_t p = Zeichnungsbau::polygon(rechteck);
        Tpolygondaten *r = recordlesen<Tpolygondaten>(p);
        r->transparenz = fall.transparenz;
        r->schraffurname = QString::fromLatin1(fall.schraffur);
        global.linienstil = 1;
        neuzeichnen();
        int gezeigt = -1;
        Polygonmodus m{};
        oeffnen({200, 100}, [&](TPolygoninformation &d) {
            m = d.modus();
            gezeigt = d.SpinEdit1->value();
            d.SpinEdit1->setValue(fall.neuprozent);
            d.BitBtn1->click();
        });
        EXPECT_EQ(m, fall.modus);
        if (fall.modus == Polygonmodus::transparent)
            EXPECT_EQ(gezeigt, fall.prozent);
        EXPECT_EQ(recordlesen<Tpolygondaten>(einziges(3))->transparenz, fall.gespeichert);
        // The hatch stays when none was chosen in the editor.
        EXPECT_EQ(recordlesen<Tpolygondaten>(einziges(3))->schraffurname, QString::fromLatin1(fall.schraffur));
    }
}

TEST_F(Polygoninfo, TexturmodusNurMitTexturenDerZeichnung)
{
    Zeichnungsbau::polygon(rechteck);
    neuzeichnen();
    for (const bool mittextur : {false, true}) {
        SCOPED_TRACE(mittextur);
        global.bildtexturnamen = mittextur ? QStringList{QStringLiteral("Ziegel.bmp")} : QStringList{};
        texturauswahl = TTexturauswahl{};
        bool freigegeben = !mittextur;
        oeffnen({200, 100}, [&](TPolygoninformation &d) {
            modus(d, Polygonmodus::textur);
            freigegeben = d.BitBtn1->isEnabled();
            EXPECT_EQ(d.auswahlbutton->text(), QStringLiteral("Textur..."));
            // 135 degrees turn to 180 (the half to the even quarter).
            d.Spinedit3->setText(QStringLiteral("135"));
            d.BitBtn1->click();
        });
        EXPECT_EQ(freigegeben, mittextur);
        uint16_t nummer = 0;
        int16_t drehung = 0;
        uint8_t parameter = 0;
        texturwertelesen(einziges(3), nummer, drehung, parameter);
        if (mittextur) {
            EXPECT_EQ(nummer, 1);
            EXPECT_EQ(drehung, 180);
            EXPECT_EQ(parameter, 100);
            EXPECT_LT(recordlesen<Tpolygondaten>(einziges(3))->linienstil, 0);
        } else {
            EXPECT_EQ(nummer, 0); // OK was disabled: the click wrote nothing
        }
    }
}

// "Schraffur..." and "Textur..." open the hatch editor and the texture
// chooser; what they hand back after OK is what the figure stores.
TEST_F(Polygoninfo, SchraffurUndTexturAusDenAuswahldialogen)
{
    global.bildtexturnamen = {QStringLiteral("Ziegel.bmp"), QStringLiteral("Kies.bmp")};
    const struct
    {
        Polygonmodus modus;
        const char *form;
    } faelle[] = {{Polygonmodus::schraffur, "schraffur_dlg"}, {Polygonmodus::textur, "Texturendialog"}};
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.form);
        speicher = TObjektspeicher{};
        undoschrittanlegen();
        Zeichnungsbau::polygon(rechteck);
        neuzeichnen();
        QStringList innen;
        oeffnen({200, 100}, [&](TPolygoninformation &d) {
            modus(d, fall.modus);
            Formskript auswahl({[&](QDialog &) {
                if (TMBSchraffur *muster = schraffurobjektholen())
                    muster->bezeichnung = QStringLiteral("Kies()12345678");
                texturauswahl.texturnummer = 2;
                texturauswahl.texturparameter = 50;
                return int(QDialog::Accepted);
            }});
            d.auswahlbutton->click();
            innen = auswahl.formen();
            d.SpinEdit2->setValue(30);
            d.BitBtn1->click();
        });
        EXPECT_EQ(innen, QStringList{QString::fromLatin1(fall.form)});
        const Tpolygondaten *r = recordlesen<Tpolygondaten>(einziges(3));
        EXPECT_LT(r->linienstil, 0);
        if (fall.modus == Polygonmodus::schraffur) {
            EXPECT_EQ(r->schraffurname, QStringLiteral("Kies()12345678"));
            EXPECT_EQ(r->schraffurwinkel, 30.0f);
            EXPECT_EQ(r->texturnummer, 0);
        } else {
            EXPECT_TRUE(r->schraffurname.isEmpty());
            EXPECT_EQ(r->texturnummer, 2);
            EXPECT_EQ(r->texturparameter, 50);
        }
    }
}

TEST_F(Polygoninfo, SplineOhneLinienstilUndFlaechenskalierung)
{
    const int32_t s = Zeichnungsbau::spline(rechteck, 1);
    neuzeichnen();
    QString titel;
    bool durchpunkte = false, stilsichtbar = true, skalierensichtbar = true, zerlegensichtbar = true;
    oeffnen({300, 100}, [&](TPolygoninformation &d) { // a point the spline passes
        titel = d.windowTitle();
        durchpunkte = d.RadioButton2->isChecked();
        stilsichtbar = d.LinienStilBox->isVisibleTo(&d);
        skalierensichtbar = d.RadioGroup1->isVisibleTo(&d);
        zerlegensichtbar = d.CheckBox1->isVisibleTo(&d);
        d.RadioButton1->setChecked(true);
        d.BitBtn1->click();
    });
    EXPECT_EQ(titel, QStringLiteral("Splineinformation"));
    EXPECT_TRUE(durchpunkte);
    EXPECT_FALSE(stilsichtbar);
    EXPECT_FALSE(skalierensichtbar);
    EXPECT_FALSE(zerlegensichtbar);
    uint8_t art = 9;
    splineartlesen(einziges(5), art);
    EXPECT_EQ(art, 0);
    // A spline is not closed by OK.
    EXPECT_EQ(punkte(einziges(5)).size(), rechteck.size());
    (void)s;
}

// Exploding a closed square: four lines in its place, the start mark on the
// first and the end mark on the last; undo gives the square back.
TEST_F(Polygoninfo, ZerlegenInEinzelneLinien)
{
    std::vector<Punkt> quadrat = {{100, 100}, {300, 100}, {300, 300}, {100, 300}, {100, 100}};
    Zeichnungsbau::polygon(quadrat);
    neuzeichnen();
    const auto vorher = Zeichnungsbau::zeichnung();
    const int8_t schritt = speicher.undoschritt;
    oeffnen({200, 100}, [](TPolygoninformation &d) {
        d.ComboBox2->setCurrentIndex(3);
        d.ComboBox3->setCurrentIndex(5);
        d.TrackBar1->setValue(1);
        d.CheckBox1->setChecked(true);
        d.BitBtn1->click();
    });
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    EXPECT_EQ(einziges(3), 0);
    std::vector<int32_t> linien;
    for (const int32_t p : lebende())
        if (speicher.objekttyp[p] == 1)
            linien.push_back(p);
    ASSERT_EQ(linien.size(), 4u);
    const auto codes = [](int32_t p) {
        const tliniendaten *l = recordlesen<tliniendaten>(p);
        return std::make_pair(int(l->pfeilanfang), int(l->pfeilende));
    };
    EXPECT_EQ(codes(linien.front()), std::make_pair(0x63, 0));
    EXPECT_EQ(codes(linien[1]), std::make_pair(0, 0));
    EXPECT_EQ(codes(linien.back()), std::make_pair(0, 0x65));
    EXPECT_EQ(Zeichnungsbau::strecke(linien[2]), (Strecke{{300, 300}, {100, 300}}));

    fenster->ToolButton21Click();
    EXPECT_EQ(Zeichnungsbau::zeichnung(), vorher);
}

// A wanted area four times the shown one doubles the polygon about the user
// origin in a second undo step; "Die Gruppe" outside a group scales nothing.
TEST_F(Polygoninfo, FlaecheSkalieren)
{
    global.nullpunktx = 100;
    global.nullpunkty = 100;
    const struct
    {
        int umfang;
        int schritte;
        std::vector<Punkt> soll;
    } faelle[] = {
        {0, 2, {{100, 100}, {500, 100}, {500, 300}, {100, 300}, {100, 100}}},
        {3, 1, {{100, 100}, {300, 100}, {300, 200}, {100, 200}, {100, 100}}},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.umfang);
        speicher = TObjektspeicher{};
        undoschrittanlegen();
        global.linienstil = -1;
        Zeichnungsbau::polygon(rechteck);
        global.linienstil = 1;
        neuzeichnen();
        const int8_t schritt = speicher.undoschritt;
        bool vorherfrei = true;
        oeffnen({200, 100}, [&](TPolygoninformation &d) {
            vorherfrei = d.RadioGroup1->isEnabled();
            d.FSpinEdit1->setText(QStringLiteral("80000"));
            d.RadioGroup1->itemindexsetzen(fall.umfang);
            d.BitBtn1->click();
        });
        EXPECT_FALSE(vorherfrei);
        EXPECT_EQ(speicher.undoschritt, schritt + fall.schritte);
        EXPECT_EQ(punkte(einziges(3)), fall.soll);
    }
}

TEST_F(Polygoninfo, LoeschknopfLoeschtInEinemSchritt)
{
    Zeichnungsbau::polygon(rechteck);
    neuzeichnen();
    const int8_t schritt = speicher.undoschritt;
    oeffnen({200, 100}, [](TPolygoninformation &d) { d.SpeedButton2->click(); });
    EXPECT_EQ(einziges(3), 0);
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    fenster->ToolButton21Click();
    EXPECT_GT(einziges(3), 0);
}

// Border and colours: switching an unfilled polygon with a border to a fill
// swaps the colour fields, so the outline keeps its colour.
TEST_F(Polygoninfo, RandUndFarben)
{
    const int32_t p = Zeichnungsbau::polygon(rechteck);
    zweitfarbesetzen(p, 0x00FF00);
    randsetzen(p, 1);
    neuzeichnen();
    Standarddialogskript waehler;
    global.linienstil = 150; // a current style beyond a byte
    oeffnen({200, 100}, [&](TPolygoninformation &d) {
        EXPECT_TRUE(d.RandInfo->isHidden()); // unfilled: no border choice
        d.RandInfo->setChecked(true);
        modus(d, Polygonmodus::einfarbig);
        EXPECT_EQ(d.farbevon(d.Shape1), 0x00FF00u);
        EXPECT_EQ(d.farbevon(d.Shape2), 0x0000FFu);
        EXPECT_TRUE(d.Shape2->isVisibleTo(&d));
        waehler.farben({0xAA0000});
        d.Shape1->click();
        d.BitBtn1->click();
    });
    const Tpolygondaten *r = recordlesen<Tpolygondaten>(einziges(3));
    EXPECT_EQ(r->farbe, 0xAA0000u);
    EXPECT_EQ(r->zweitfarbe, 0x0000FFu);
    EXPECT_EQ(r->mitrand, 1);
    EXPECT_EQ(r->linienstil, -1);
    // The current attributes are the user's again.
    EXPECT_EQ(global.farbe, 0x0000FFu);
    EXPECT_EQ(global.linienstil, 150);
}

} // namespace polygoninfo_test
