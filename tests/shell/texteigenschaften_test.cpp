// The dialog "Texteigenschaften" on the real main window: the touched options
// go to every selected text in one undo step (comments get the line spacing
// only), cancel changes nothing, "&Übertragen" followed by cancel takes back
// everything it applied, the line spacing never exceeds its byte, and style
// bits are written in the style characters' encoding.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <string>
#include <vector>

#include "gemeinsam/zeichnungsbau.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/bearbeitung/fliesstext.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektdaten.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/formlauf.h"
#include "platform/runden.h"
#include "platform/zahlen.h"
#include "shell/dateien/neuezeichnung.h"
#include "shell/fenster/fenster.h"
#include "shell/objektinfo/texteigenschaften.h"
#include "startumgebung.h"

namespace texteigenschaften_test {

// What the dialog may change in a text or comment.
struct Textwerte
{
    int typ;
    std::string schriftart;
    float hoehe;
    int zeilenabstand;
    int ausrichtung;
    std::vector<std::string> formate;
    float breite;
    bool operator==(const Textwerte &) const = default;
};

std::ostream &operator<<(std::ostream &aus, const Textwerte &w)
{
    aus << w.typ << " " << w.schriftart << " h" << w.hoehe << " z" << w.zeilenabstand << " a" << w.ausrichtung
        << " b" << w.breite << " [";
    for (const std::string &f : w.formate)
        aus << f << "|";
    return aus << "]";
}

class Texteigenschaften : public Gemeinsamesfenster
{
protected:
    int32_t t1 = 0, t2 = 0, t3 = 0, kommentar = 0;

    void SetUp() override
    {
        Gemeinsamesfenster::SetUp();
        fenster->show();
        QApplication::setActiveWindow(fenster.get());
        zeichnungbauen();
    }
    // A new drawing with the fixture's texts.
    void zeichnungbauen()
    {
        neuezeichnunganlegen();
        global.zoomfaktor = 1.0;
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
        speicher.ursprungx = 0;
        speicher.ursprungy = 0;
        undoschrittanlegen();
        global.textausrichtung = 2;
        // Two texts and a comment selected, a third text not.
        t1 = text(17, {{"Wand", "0A00"}, {"Tür", "h20"}});
        t2 = text(17, {{"Fenster offen", "0000000000000"}});
        kommentar = text(18, {{"Notiz", "00000"}});
        t3 = text(17, {{"Rest", "0000"}});
        waehlen({t1, t2, kommentar});
    }

    // A text record with the given lines and style strings.
    static int32_t text(uint8_t typ, const std::vector<std::pair<const char *, const char *>> &zeilen)
    {
        auto &t = Zeichnungsbau::eintrag<Tfliestextdaten>(typ);
        t.x = 100;
        t.y = 100;
        t.schriftart = QStringLiteral("Ohne Schrift");
        t.hoehe = 3.5f;
        t.breite = 40;
        t.breitevorgabe = 40;
        t.ausrichtung = 1;
        t.zeilenabstand = 0;
        t.zeilenanzahl = uint8_t(zeilen.size());
        for (std::size_t k = 0; k < zeilen.size(); ++k) {
            t.zeilen[int(k + 1)] = QString::fromUtf8(zeilen[k].first);
            t.formate[int(k + 1)] = QString::fromUtf8(zeilen[k].second);
        }
        return Zeichnungsbau::letztes();
    }
    // The live texts and comments in drawing order (the undo snapshot moves
    // entries, so positions do not last): t1, t2, comment, t3.
    static std::vector<Textwerte> texte()
    {
        std::vector<Textwerte> w;
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
            const uint8_t typ = speicher.objekttyp[i];
            if (!eintraglebt(i) || (typ != 17 && typ != 18))
                continue;
            const auto *t = recordlesen<Tfliestextdaten>(i);
            Textwerte werte{typ, t->schriftart.toStdString(), t->hoehe, t->zeilenabstand, t->ausrichtung, {},
                            t->breite};
            for (int k = 1; k <= t->zeilenanzahl; ++k)
                werte.formate.push_back(t->formate[k].toStdString());
            w.push_back(werte);
        }
        return w;
    }
    // The menu command with the dialog answered by 'bedienen', which clicks
    // the buttons it wants; the dialog's result is what they left.
    void dialog(const std::function<void(TTextEigenschaften &)> &bedienen)
    {
        Formskript skript({[&](QDialog &form) {
            auto &d = dynamic_cast<TTextEigenschaften &>(form);
            form.setResult(QDialog::Rejected);
            form.show();
            bedienen(d);
            form.hide();
            return form.result();
        }});
        QAction *befehl = fenster->befehl(QStringLiteral("Texteigenschaften1"));
        ASSERT_NE(befehl, nullptr);
        befehl->setEnabled(true);
        befehl->trigger();
        EXPECT_EQ(skript.formen(), QStringList{QStringLiteral("texteigenschaften")});
    }
    // The first listed font, which no text of the fixture has.
    static QString schriftwaehlen(TTextEigenschaften &d)
    {
        EXPECT_GT(d.Fontlist->count(), 0);
        d.Fontlist->setCurrentIndex(0);
        return d.Fontlist->currentText();
    }
};

TEST_F(Texteigenschaften, SchriftHoeheUndZeilenabstandGehenInEinemSchrittAnDieAuswahl)
{
    const std::vector<Textwerte> vorher = texte();
    const std::vector<std::string> zeichnungvorher = Zeichnungsbau::zeichnung();
    const int8_t schritt = speicher.undoschritt;
    QString schrift;
    dialog([&](TTextEigenschaften &d) {
        // A new showing starts neutral.
        EXPECT_TRUE(d.Fontlist->currentText().isEmpty());
        EXPECT_TRUE(d.Texthoehe->currentText().isEmpty());
        EXPECT_EQ(d.Texthoehe->count(), 8);
        EXPECT_EQ(d.SpinEdit1->value(), 100);
        EXPECT_EQ(d.CheckBox2->checkState(), Qt::PartiallyChecked);
        schrift = schriftwaehlen(d);
        d.Texthoehe->setEditText(QStringLiteral("5"));
        d.SpinEdit1->setValue(150);
        d.OKButton->click();
    });
    EXPECT_EQ(speicher.undoschritt, int8_t(schritt + 1));

    // Frame width: the widest line measured at round(13.8 × height), in tenths.
    fliesstext.textschriftname = schrift;
    fliesstext.textschrifthoehe = 69;
    auto rahmen = [](std::initializer_list<std::pair<const char *, const char *>> zeilen) {
        int32_t breitest = 0;
        for (const auto &[z, f] : zeilen)
            breitest = std::max(breitest, textbreitemessen(QString::fromUtf8(z), QString::fromUtf8(f)));
        return float(runden(breitest / 10.0));
    };
    std::vector<Textwerte> soll = vorher;
    for (int n : {0, 1}) {
        soll[n].schriftart = schrift.toStdString();
        soll[n].hoehe = 5.0f;
        soll[n].zeilenabstand = 150;
    }
    soll[0].breite = rahmen({{"Wand", "0A00"}, {"Tür", "h20"}});
    soll[1].breite = rahmen({{"Fenster offen", "0000000000000"}});
    EXPECT_GT(soll[1].breite, soll[0].breite);
    soll[2].zeilenabstand = 150; // the comment: line spacing only
    EXPECT_EQ(texte(), soll);
    // No alignment button was pressed: the current alignment becomes left;
    // the selection is gone.
    EXPECT_EQ(global.textausrichtung, 0);
    EXPECT_EQ(speicher.auswahlvorhanden, 0);

    fenster->ToolButton21Click();
    EXPECT_EQ(texte(), vorher);
    EXPECT_EQ(Zeichnungsbau::zeichnung(), zeichnungvorher);
}

TEST_F(Texteigenschaften, AbbruchAendertNichtsUndNimmtKeinenSchritt)
{
    const std::vector<Textwerte> vorher = texte();
    const int8_t schritt = speicher.undoschritt;
    dialog([&](TTextEigenschaften &d) {
        schriftwaehlen(d);
        d.SpinEdit1->setValue(150);
        d.CheckBox2->click();
        d.BitBtn2->click();
    });
    EXPECT_EQ(speicher.undoschritt, schritt);
    EXPECT_EQ(texte(), vorher);
}

// "&Übertragen" of a font and a line spacing, twice, and then cancel or OK:
// cancel takes back every step the showing opened; OK shares the snapshot.
TEST_F(Texteigenschaften, UebertragenUndDannAbbrechenOderOK)
{
    struct Fall
    {
        const char *knopf;
        int schritte;
    };
    for (const Fall &fall : {Fall{"BitBtn2", 0}, Fall{"OKButton", 1}}) {
        SCOPED_TRACE(fall.knopf);
        zeichnungbauen();
        const std::vector<Textwerte> vorher = texte();
        const std::vector<std::string> zeichnungvorher = Zeichnungsbau::zeichnung();
        const int8_t schritt = speicher.undoschritt;
        QString schrift;
        dialog([&](TTextEigenschaften &d) {
            schrift = schriftwaehlen(d);
            d.SpinEdit1->setValue(150);
            d.Button1->click();
            // Applied at once; the texts stay selected and the dialog open.
            EXPECT_EQ(texte()[0].schriftart, schrift.toStdString());
            EXPECT_EQ(texte()[2].zeilenabstand, 150);
            EXPECT_EQ(speicher.auswahlvorhanden, 1);
            EXPECT_TRUE(d.isVisible());
            d.SpinEdit1->setValue(200);
            d.Button1->click();
            EXPECT_EQ(texte()[1].zeilenabstand, 200);
            d.Texthoehe->setEditText(QStringLiteral("7"));
            d.findChild<QPushButton *>(QString::fromLatin1(fall.knopf))->click();
        });
        EXPECT_EQ(speicher.undoschritt, int8_t(schritt + fall.schritte));
        if (fall.schritte == 0) {
            EXPECT_EQ(texte(), vorher);
        } else {
            EXPECT_EQ(texte()[0].hoehe, 7.0f);
            EXPECT_EQ(texte()[2].zeilenabstand, 200);
            fenster->ToolButton21Click();
            EXPECT_EQ(texte(), vorher);
        }
        EXPECT_EQ(Zeichnungsbau::zeichnung(), zeichnungvorher);
    }
}

TEST_F(Texteigenschaften, ZeilenabstandBleibtImByte)
{
    dialog([&](TTextEigenschaften &d) {
        EXPECT_EQ(d.SpinEdit1->maximum(), zeilenabstandmaximum);
        d.SpinEdit1->setValue(300);
        EXPECT_EQ(d.SpinEdit1->value(), 255);
        d.OKButton->click();
    });
    const std::vector<Textwerte> w = texte();
    EXPECT_EQ(w[0].zeilenabstand, 255);
    EXPECT_EQ(w[2].zeilenabstand, 255);
    EXPECT_EQ(w[3].zeilenabstand, 0); // not selected
}

// The height field: left (losing the focus, as a click on OK does), it is
// clamped to 0.5..25; confirmed with Enter while it still has the focus, the
// value is only clamped to 0.5..100 when applied.
TEST_F(Texteigenschaften, HoeheWirdBeimVerlassenUndBeimAnwendenBegrenzt)
{
    enum Ende { verlassen, eingabetaste, ok };
    struct Fall
    {
        const char *eingabe;
        Ende ende;
        float hoehe;
    };
    const Fall faelle[] = {
        {"30", verlassen, 25.0f},  {"30", eingabetaste, 30.0f}, {"150", eingabetaste, 100.0f},
        {"0,2", verlassen, 0.5f},  {"7.5", ok, 7.5f},           {"abc", ok, 0.5f},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.eingabe);
        zeichnungbauen();
        dialog([&](TTextEigenschaften &d) {
            QApplication::setActiveWindow(&d);
            d.Texthoehe->setFocus();
            d.Texthoehe->setEditText(QString::fromUtf8(fall.eingabe));
            if (fall.ende == eingabetaste) {
                QTest::keyClick(d.Texthoehe->lineEdit(), Qt::Key_Return);
                EXPECT_EQ(d.result(), QDialog::Accepted);
                return;
            }
            if (fall.ende == verlassen) {
                QFocusEvent aus(QEvent::FocusOut, Qt::MouseFocusReason);
                QApplication::sendEvent(d.Texthoehe->lineEdit(), &aus);
                EXPECT_EQ(d.Texthoehe->currentText(), zahlzutext(fall.hoehe));
            }
            d.OKButton->click();
        });
        EXPECT_EQ(texte()[0].hoehe, fall.hoehe);
        EXPECT_EQ(texte()[3].hoehe, 3.5f);
    }
}

// Style bits in the style characters: "0".."9", then code value + 55. Only
// the touched bits change; an empty style string is skipped.
TEST_F(Texteigenschaften, StilbitsWerdenKodiertGeschrieben)
{
    struct Fall
    {
        const char *name;
        std::vector<const char *> klicks;
        std::vector<std::string> formate; // of t1, line 1 and line 2
    };
    // t1: "0A00" (plain, 10 = italic + struck out) and "h20" (49 = bold +
    // background + superscript, italic, plain).
    const Fall faelle[] = {
        {"nichts", {}, {"0A00", "h20"}},
        {"fett", {"CheckBox2"}, {"1B11", "h31"}},
        {"fett aus", {"CheckBox2", "CheckBox2"}, {"0A00", "g20"}},
        {"hoch nach tief", {"CheckBox6", "CheckBox5"}, {"WaWW", "hYW"}},
        {"tief nach hoch", {"CheckBox5", "CheckBox6"}, {"w\u0081ww", "\u0088yw"}},
        {"kursiv unterstrichen durchgestrichen hintergrund",
         {"CheckBox3", "CheckBox4", "CheckBox1", "CheckBox7"},
         {"UUUU", "vUU"}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        zeichnungbauen();
        {
            auto *t = recordlesen<Tfliestextdaten>(t1);
            t->zeilenanzahl = 3;
            t->zeilen[3] = QStringLiteral("ohne Stile");
            t->formate[3].clear();
        }
        const std::vector<Textwerte> vorher = texte();
        const int8_t schritt = speicher.undoschritt;
        dialog([&](TTextEigenschaften &d) {
            for (const char *k : fall.klicks)
                d.findChild<QCheckBox *>(QString::fromLatin1(k))->click();
            d.OKButton->click();
        });
        // Every confirmation is one step, even with nothing touched.
        EXPECT_EQ(speicher.undoschritt, int8_t(schritt + 1));
        std::vector<Textwerte> soll = vorher;
        soll[0].formate = {fall.formate[0], fall.formate[1], ""};
        EXPECT_EQ(texte()[0], soll[0]);
    }
}

TEST_F(Texteigenschaften, HochUndTiefgestelltSchliessenSichAus)
{
    dialog([&](TTextEigenschaften &d) {
        d.CheckBox6->click();
        EXPECT_EQ(d.CheckBox6->checkState(), Qt::Checked);
        d.CheckBox5->click();
        EXPECT_EQ(d.CheckBox5->checkState(), Qt::Checked);
        EXPECT_EQ(d.CheckBox6->checkState(), Qt::Unchecked);
        // A box once clicked alternates between checked and unchecked.
        d.CheckBox6->click();
        EXPECT_EQ(d.CheckBox6->checkState(), Qt::Checked);
        EXPECT_EQ(d.CheckBox5->checkState(), Qt::Unchecked);
        d.CheckBox6->click();
        EXPECT_EQ(d.CheckBox6->checkState(), Qt::Unchecked);
        EXPECT_EQ(d.CheckBox5->checkState(), Qt::Unchecked);
        d.BitBtn2->click();
    });
}

} // namespace texteigenschaften_test
