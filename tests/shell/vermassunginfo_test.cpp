// The information on a dimension on the real main window: the dimension style
// dialog opens in its information mode with a caption naming the kind of
// dimension and the dimension's own values; OK writes the picked dimension
// back in one undo step and leaves the settings of new dimensions alone;
// cancelling in any way leaves the dimension and those settings as they were;
// a height mark's reference value, symbol size and "+BG" are written; the
// delete button removes the dimension undoably.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <functional>

#include "gemeinsam/zeichnungsbau.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/auswahl/objektsuche.h"
#include "kernel/bemassung/masse.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "measure/vermassung.h"
#include "platform/formlauf.h"
#include "platform/meldung.h"
#include "platform/steuerelemente/fspinedit.h"
#include "platform/zahlen.h"
#include "shell/fenster/fenster.h"
#include "shell/objektinfo/objektinfo.h"
#include "shell/objektinfo/vermassunginfo.h"
#include "shell/werkzeugfenster.h"

namespace vermassunginfo_test {

class Vermassunginfo : public Werkzeugfenster, public Zeichnungsbau
{
protected:
    Meldungsskript meldungen;
    using Werkzeugfenster::klicken;

    void SetUp() override
    {
        Werkzeugfenster::SetUp();
        dezimaltrennersetzen(QLatin1Char(','));
        millimeterzeichnung();
        // Current settings that differ from what a dimension below keeps.
        massvorgaben.bemassungtoleranzhoehe = 2.5f;
        massvorgaben.masslinienende = 0;
    }
    // A distance dimension of the given type along y; its record is changed
    // afterwards by the test where needed.
    static int32_t mass(uint8_t typ, double y)
    {
        bemassungerzeugen(2, 0x123456, 100, y, 300, y, 100, y, 300, y, 0, 0);
        const int32_t p = gestempelt(speicher.objektanzahl);
        recordlesen<tmessdaten>(p)->masstyp = typ;
        recordlesen<tmessdaten>(p)->toleranzhoehe = 1.8f; // not the current 2.5
        recordlesen<tmessdaten>(p)->begrenzungsart = 2;
        return p;
    }
    // A window point of the area where the pick finds the entry.
    static QPoint treffpunkt(int32_t p, const QRect &bereich)
    {
        for (int y = bereich.top(); y <= bereich.bottom(); ++y)
            for (int x = bereich.left(); x <= bereich.right(); ++x) {
                int32_t gefunden = 0;
                objektsuchen(x, y, gefunden);
                if (gefunden == p)
                    return {x, y};
            }
        ADD_FAILURE() << "entry " << p << " cannot be picked";
        return {};
    }
    static tmessdaten record(int32_t p) { return *recordlesen<tmessdaten>(p); }
    // Opens the information on the entry as the information pick does (the
    // entry picked and selected); the answer acts on the shown dialog.
    void oeffnen(int32_t p, std::function<void(TVermassung &)> antwort)
    {
        speicher.objektmarkiert[p] = 1;
        speicher.auswahlvorhanden = 1;
        global.gewaehltesobjekt = p;
        bool beantwortet = false;
        Formskript skript{[&](QDialog &d) {
            auto &dialog = dynamic_cast<TVermassung &>(d);
            dialog.show();
            EXPECT_EQ(global.infodialogaktiv, 1);
            antwort(dialog);
            beantwortet = true;
            return dialog.result();
        }};
        vermassunginfozeigen();
        EXPECT_TRUE(beantwortet);
        EXPECT_EQ(global.infodialogaktiv, 0);
        EXPECT_EQ(speicher.objektmarkiert[p], 0) << "nothing stays selected";
    }
    static void zeigen(QWidget *w)
    {
        for (QWidget *p = w; p; p = p->parentWidget())
            if (auto *seiten = qobject_cast<QStackedWidget *>(p->parentWidget()))
                seiten->setCurrentWidget(p);
    }
    static void klicken(QWidget *w)
    {
        zeigen(w);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, w->height() / 2));
    }
    static void eintippen(TFSpinEdit *feld, const QString &text)
    {
        zeigen(feld);
        QFocusEvent rein(QEvent::FocusIn);
        QApplication::sendEvent(feld, &rein);
        feld->setText(text);
        Q_EMIT feld->OnExit();
    }
};

// Picked with the information tool (120), a distance dimension and a height
// mark open the dialog with their caption and values.
TEST_F(Vermassunginfo, InformationswerkzeugOeffnetDenDialog)
{
    struct Fall
    {
        const char *name;
        std::function<int32_t()> anlegen;
        QRect bereich; // where it is drawn
        const char *titel;
    };
    const std::vector<Fall> faelle{
        {"Strecke", [] { return mass(2, 50); }, QRect(190, 40, 20, 20), "Streckenbemaßung"},
        {"Kote",
         [] {
             bemassungerzeugen(12, 0, 650, 450, 650, 450, 650, 460, 690, 440, 0, 0);
             const int32_t p = gestempelt(speicher.objektanzahl);
             recordlesen<tmessdaten>(p)->kotengroesse = 5.0;
             return p;
         },
         QRect(630, 430, 70, 40), "Kotenbemaßung"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        const int32_t p = f.anlegen();
        recordlesen<tmessdaten>(p)->texthoehe = 7.0f;
        werkzeug(120);
        bool gezeigt = false;
        Formskript skript{[&](QDialog &d) {
            auto &dialog = dynamic_cast<TVermassung &>(d);
            dialog.show();
            gezeigt = true;
            EXPECT_EQ(global.gewaehltesobjekt, p);
            EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(f.titel));
            EXPECT_FLOAT_EQ(dialog.mastexthoehe->Value(), 7.0f);
            if (recordlesen<tmessdaten>(p)->masstyp == 12)
                EXPECT_FLOAT_EQ(dialog.FSpinEdit4->Value(), 5.0f);
            klicken(dialog.Button2);
            return dialog.result();
        }};
        klicken(treffpunkt(p, f.bereich));
        EXPECT_TRUE(gezeigt);
        EXPECT_EQ(global.infodialogaktiv, 0);
    }
}

// The caption names the type; the groups that belong to it are shown.
TEST_F(Vermassunginfo, TitelUndGruppenNachTyp)
{
    struct Fall
    {
        uint8_t typ;
        const char *titel;
        bool koten, winkel, ausblenden;
    };
    for (const Fall &f : {Fall{1, "Streckenbemaßung", false, false, true},
                          Fall{2, "Streckenbemaßung", false, false, true},
                          Fall{3, "Horizontale Abstandsbemaßung", false, false, false},
                          Fall{9, "Maßpfeil für Durchmesser", false, false, false},
                          Fall{10, "Winkelbemaßung", false, true, false},
                          Fall{11, "Bogenlängenbemaßung", false, false, false},
                          Fall{12, "Kotenbemaßung", true, false, false},
                          Fall{13, "Kotenbemaßung", true, false, false},
                          Fall{14, "Winkelbemaßung", false, true, false},
                          Fall{40, "Bemaßung", false, false, false}}) {
        SCOPED_TRACE(f.typ);
        const int32_t p = mass(f.typ, 50);
        recordlesen<tmessdaten>(p)->x4 = 12; // a type-10 dimension's symbol size
        oeffnen(p, [&](TVermassung &d) {
            EXPECT_EQ(d.windowTitle(), QString::fromUtf8(f.titel));
            if (f.typ == 10)
                EXPECT_FLOAT_EQ(d.edit5->Value(), 12.0f) << "Größe des Winkelsymbols";
            EXPECT_EQ(!d.Kotengroupbox->isHidden(), f.koten);
            EXPECT_EQ(!d.CheckBox[24]->isHidden(), f.koten) << "+BG";
            EXPECT_FALSE(!d.RadioGroup2->isHidden()) << "no choice of the symbol";
            EXPECT_EQ(!d.Winkel_groupBox->isHidden(), f.winkel);
            EXPECT_EQ(!d.CheckBox[25]->isHidden(), f.ausblenden);
            EXPECT_TRUE(!d.SpeedButton2->isHidden());
            EXPECT_FALSE(!d.Button5->isHidden()) << "no transfer in the information";
            EXPECT_TRUE(d.RadioButton[3]->isChecked()) << "the dimension's own terminator";
            EXPECT_FLOAT_EQ(d.toleranztexthoehe->Value(), 1.8f);
            klicken(d.Button2);
        });
    }
}

// The values the opener puts in: colour, text background and style, typed
// value, tolerances, sub-layer and the manual text position.
TEST_F(Vermassunginfo, ZeigtDieWerteDesMasses)
{
    const int32_t a = mass(2, 50);
    tmessdaten &m = *recordlesen<tmessdaten>(a);
    m.folie = 2;
    m.textstil = 1 | 16;
    m.hintergrundfarbe = 0x00FFFF;
    m.toleranzoben = QStringLiteral("+0,1");
    m.toleranzunten = QStringLiteral("-0,2");
    m.masszahl = QStringLiteral("250");
    m.textx = 150;
    m.texty = 40;
    const int32_t b = mass(2, 80);

    oeffnen(a, [](TVermassung &d) {
        EXPECT_EQ(d.farbe1, 0x123456u);
        EXPECT_EQ(d.farbe3, 0x00FFFFu);
        EXPECT_TRUE(d.CheckBox[20]->isChecked());
        EXPECT_FALSE(d.CheckBox[21]->isChecked());
        EXPECT_TRUE(d.CheckBox[23]->isChecked());
        EXPECT_EQ(d.Edit6->text(), QStringLiteral("250"));
        EXPECT_EQ(d.Edit7->text(), QStringLiteral("+0,1"));
        EXPECT_EQ(d.Edit8->text(), QStringLiteral("-0,2"));
        EXPECT_EQ(d.EbenenBox->currentIndex(), 1);
        EXPECT_EQ(d.EbenenBox->currentText(), QStringLiteral("Unterebene 2"));
        EXPECT_TRUE(d.RadioButton[8]->isChecked()) << "placed by hand";
        EXPECT_TRUE(d.HorVerschiebung_edit->isEnabled());
        EXPECT_FLOAT_EQ(d.HorVerschiebung_edit->Value(), 150.0f);
        EXPECT_FLOAT_EQ(d.VertVerschiebung_edit->Value(), -40.0f) << "user coordinates, y upwards";
        EXPECT_EQ(d.positionseinheiten[0]->text(), QStringLiteral("mm"));
        klicken(d.Button2);
    });
    oeffnen(b, [](TVermassung &d) {
        EXPECT_TRUE(d.Edit6->text().isEmpty()) << "the value was not typed";
        EXPECT_FALSE(d.RadioButton[8]->isChecked());
        EXPECT_FALSE(d.HorVerschiebung_edit->isEnabled());
        klicken(d.Button2);
    });
}

// OK: one undo step, the record takes the new text height and keeps its
// position by hand, the settings of new dimensions stay exactly as they were.
TEST_F(Vermassunginfo, OkSchreibtDasMassUndLaesstDieEinstellungen)
{
    mass(2, 20);
    const int32_t a = mass(2, 50);
    recordlesen<tmessdaten>(a)->textx = 150;
    recordlesen<tmessdaten>(a)->texty = 40;
    const tmessdaten vorher = record(a);
    const TMassvorgaben vorgaben = massvorgaben;
    const int schritt = speicher.undoschritt;

    oeffnen(a, [this](TVermassung &d) {
        eintippen(d.mastexthoehe, QStringLiteral("5"));
        klicken(d.Button1);
    });
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    const tmessdaten nachher = record(a);
    EXPECT_FLOAT_EQ(nachher.texthoehe, 5.0f);
    EXPECT_FLOAT_EQ(nachher.toleranzhoehe, 1.8f);
    EXPECT_EQ(nachher.begrenzungsart, 2);
    EXPECT_DOUBLE_EQ(nachher.textx, 150.0);
    EXPECT_DOUBLE_EQ(nachher.texty, 40.0);
    EXPECT_TRUE(massvorgaben == vorgaben) << "the current dimension style is unchanged";

    undoausfuehren();
    EXPECT_FLOAT_EQ(record(lebende().back()).texthoehe, vorher.texthoehe);
}

// Cancelling by button or Escape after changing the terminator, the text
// background colour and the text height leaves the dimension, the undo history
// and the current dimension style exactly as they were.
TEST_F(Vermassunginfo, AbbrechenLaesstMassUndEinstellungen)
{
    const std::vector<std::pair<const char *, std::function<void(TVermassung &)>>> wege{
        {"Abbrechen", [this](TVermassung &d) { klicken(d.Button2); }},
        {"Escape", [](TVermassung &d) { QTest::keyClick(&d, Qt::Key_Escape); }},
    };
    for (const auto &[name, schliessen] : wege) {
        SCOPED_TRACE(name);
        const int32_t a = mass(2, 50);
        const tmessdaten vorher = record(a);
        const TMassvorgaben vorgaben = massvorgaben;
        const int schritt = speicher.undoschritt;
        oeffnen(a, [&](TVermassung &d) {
            klicken(d.RadioButton[4]); // no terminator
            klicken(d.CheckBox[14]);
            Formskript farbe{[](QDialog &f) {
                dynamic_cast<QColorDialog &>(f).setCurrentColor(QColor(10, 20, 30));
                return int(QDialog::Accepted);
            }};
            zeigen(d.Shape3);
            QTest::mousePress(d.Shape3, Qt::LeftButton);
            eintippen(d.mastexthoehe, QStringLiteral("7"));
            schliessen(d);
            EXPECT_EQ(d.result(), QDialog::Rejected);
        });
        EXPECT_EQ(speicher.undoschritt, schritt);
        const tmessdaten nachher = record(a);
        EXPECT_EQ(nachher.begrenzungsart, vorher.begrenzungsart);
        EXPECT_EQ(nachher.hintergrundfarbe, vorher.hintergrundfarbe);
        EXPECT_FLOAT_EQ(nachher.texthoehe, vorher.texthoehe);
        EXPECT_TRUE(massvorgaben == vorgaben) << "the current dimension style is unchanged";
    }
}

// A height mark: reference value (in the current unit), symbol size and
// "+BG" are shown and written back.
TEST_F(Vermassunginfo, KoteSchreibtBezugsgroesseSymbolgroesseUndBG)
{
    global.einheit = 2;
    global.einheitenfaktor = 0.1;
    global.einheitenname = QStringLiteral("cm");
    struct Fall
    {
        uint8_t kotenbezug;
        bool bg;
    };
    for (const Fall &f : {Fall{0, true}, Fall{1, false}}) {
        SCOPED_TRACE(f.kotenbezug);
        const int32_t k = mass(12, 50);
        tmessdaten &m = *recordlesen<tmessdaten>(k);
        m.bezugsgroesse = 1000; // 100 cm
        m.kotengroesse = 3.5;
        m.kotenbezug = f.kotenbezug;
        const int schritt = speicher.undoschritt;
        oeffnen(k, [&](TVermassung &d) {
            EXPECT_FLOAT_EQ(d.FSpinEdit3->Value(), 100.0f);
            EXPECT_EQ(d.Label46->text(), QStringLiteral("cm"));
            EXPECT_FLOAT_EQ(d.FSpinEdit4->Value(), 3.5f);
            EXPECT_EQ(d.CheckBox[24]->isChecked(), f.bg);
            eintippen(d.FSpinEdit3, QStringLiteral("12,5"));
            eintippen(d.FSpinEdit4, QStringLiteral("6"));
            klicken(d.CheckBox[24]);
            klicken(d.Button1);
        });
        EXPECT_EQ(speicher.undoschritt, schritt + 1);
        const tmessdaten nachher = record(k);
        EXPECT_DOUBLE_EQ(nachher.bezugsgroesse, 125.0);
        EXPECT_DOUBLE_EQ(nachher.kotengroesse, 6.0);
        EXPECT_EQ(nachher.kotenbezug, f.bg ? 1 : 0) << "+BG unchecked: the reference value is not added";
    }
}

// The delete button closes the dialog and deletes the dimension in a new undo
// step; the current style stays.
TEST_F(Vermassunginfo, LoeschenEntferntDasMass)
{
    const int32_t a = mass(2, 50);
    const TMassvorgaben vorgaben = massvorgaben;
    const int schritt = speicher.undoschritt;
    oeffnen(a, [this](TVermassung &d) { klicken(d.SpeedButton2); });
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    EXPECT_FALSE(eintraglebt(a));
    EXPECT_TRUE(massvorgaben == vorgaben);
    undoausfuehren();
    EXPECT_TRUE(eintraglebt(a));
}

} // namespace vermassunginfo_test
