// The flow-text tools on the real main window: a click of tool 500 (or the
// two clicks of 502 and 503) opens the editor, the text typed and formatted
// there becomes a text record with its lines and style characters in one
// undo step; cancel creates nothing and opens no undo step.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <functional>
#include <vector>

#include "files/einstellungsdatei.h"
#include "kernel/speicher/kommentarautoren.h"
#include "files/werkzeugeinstellungen.h"
#include "kernel/bearbeitung/fliesstext.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "layers/dateneingabe.h"
#include "platform/formlauf.h"
#include "platform/steuerelemente/fspinedit.h"
#include "platform/zahlen.h"
#include "shell/objektinfo/objektinfo.h"
#include "shell/text/texteditor.h"
#include "shell/text/textwerkzeuge.h"
#include "tools/texteditorzustand.h"
#include "werkzeugfenster.h"
#include "shell/editorbedienung.h"
#include "shell/werkzeuge/flaecheneingabe.h"

namespace textwerkzeuge_test {

class Textwerkzeuge : public Werkzeugfenster
{
protected:
    void SetUp() override
    {
        Werkzeugfenster::SetUp();
        werkzeugeinstellungen.deffontname = QStringLiteral("Arial");
        werkzeugeinstellungen.deftextheigth = QStringLiteral("3,5");
        werkzeugeinstellungen.zeilenbreite = QStringLiteral("150");
        werkzeugeinstellungen.absatzformat = QStringLiteral("4");
        texteditorzustand.letztertextwinkel = 0.0f;
        speicher.ursprungx = 0;
        speicher.ursprungy = 0;
        undozuruecksetzen();
    }

    // The editor as the user: types "Raum 1", makes "Raum" bold and ends
    // with OK (or cancel); gives the angle field the editor showed.
    static Formskript::Antwort raumtippen(bool ok, float *gezeigterwinkel = nullptr)
    {
        return editorbedienen([ok, gezeigterwinkel](TfTextEditor &e) {
            if (gezeigterwinkel)
                *gezeigterwinkel = e.textwinkel->Value();
            e.RichEdit1->setFocus();
            QTest::keyClicks(e.RichEdit1, QStringLiteral("Raum 1"));
            QTextCursor c(e.RichEdit1->document());
            c.setPosition(0);
            c.setPosition(4, QTextCursor::KeepAnchor);
            e.RichEdit1->setTextCursor(c);
            e.spbBold->click();
            (ok ? e.BitBtn1 : e.BitBtn2)->click();
        });
    }
};

// OK: one kind-17 record at the click with the typed line and its style
// characters, without word wrap (format 4, width of the line); one undo
// step takes it away again.
TEST_F(Textwerkzeuge, FliesstextAusDemEditorMitEinemUndoschritt)
{
    werkzeug(500);
    const int32_t vorher = speicher.objektanzahl;
    const int8_t schrittvorher = speicher.undoschritt;
    Formskript skript{raumtippen(true)};
    klicken({120, 80});
    ASSERT_EQ(skript.formen(), QStringList({"fTextEditor"}));
    ASSERT_EQ(speicher.objektanzahl, vorher + 1);
    const int32_t eintrag = speicher.objektanzahl;
    EXPECT_EQ(objekttyplesen(eintrag), 17);
    double x = 0.0, y = 0.0;
    uint8_t zeilen = 0;
    textzeilenlesen(eintrag, x, y, zeilen);
    EXPECT_EQ(zeilen, 1);
    EXPECT_EQ(global.textzeilen[1], QStringLiteral("Raum 1"));
    EXPECT_EQ(global.textformate[1], QStringLiteral("111100"));
    EXPECT_DOUBLE_EQ(x, 120.0);
    EXPECT_DOUBLE_EQ(y, 80.0);
    QString schrift;
    float hoehe = 0, breite = 0, winkel = -1;
    uint8_t format = 0, option = 0, richtung = 0, abstand = 0, zeilenabstand = 0;
    textattributelesen(eintrag, schrift, hoehe, breite, winkel, format, option, richtung, abstand, zeilenabstand);
    EXPECT_EQ(schrift, QStringLiteral("Arial"));
    EXPECT_FLOAT_EQ(hoehe, 3.5f);
    EXPECT_FLOAT_EQ(winkel, 0.0f);
    EXPECT_EQ(format, 4);
    EXPECT_GT(breite, 0.0f);
    EXPECT_EQ(speicher.undoschritt, int8_t(schrittvorher + 1));
    // The tool stays in step 1 for the next text.
    EXPECT_EQ(global.ersterpunkt, 1);

    undoausfuehren();
    EXPECT_FALSE(eintraglebt(eintrag));
}

// Cancel: the editor's text is dropped, nothing is created and no undo step
// is opened.
TEST_F(Textwerkzeuge, AbbrechenErzeugtNichts)
{
    werkzeug(500);
    const int32_t vorher = speicher.objektanzahl;
    const int8_t schrittvorher = speicher.undoschritt;
    Formskript skript{raumtippen(false)};
    klicken({120, 80});
    EXPECT_EQ(skript.formen(), QStringList({"fTextEditor"}));
    EXPECT_EQ(speicher.objektanzahl, vorher);
    EXPECT_EQ(speicher.undoschritt, schrittvorher);
}

// 502 and 503 take the direction of the second click as the proposed angle
// (503 turned by 90 degrees); the text stands at the first click.
TEST_F(Textwerkzeuge, AusgerichteteTexteNehmenDieRichtungDesZweitenKlicks)
{
    struct Fall
    {
        uint16_t werkzeug;
        QPoint zweiter;
        float winkel;
    };
    for (const Fall &f : {Fall{502, {300, 200}, 0.0f}, Fall{503, {300, 200}, 90.0f}, Fall{502, {200, 100}, 90.0f}}) {
        SCOPED_TRACE(f.werkzeug);
        werkzeug(f.werkzeug);
        float gezeigt = -1.0f;
        Formskript skript{raumtippen(true, &gezeigt)};
        klicken({200, 200});
        EXPECT_EQ(global.zweiterpunkt, 1);
        EXPECT_TRUE(skript.formen().isEmpty());
        klicken(f.zweiter);
        ASSERT_EQ(skript.formen(), QStringList({"fTextEditor"}));
        EXPECT_FLOAT_EQ(gezeigt, f.winkel);
        QString schrift;
        float hoehe = 0, breite = 0, winkel = -1;
        uint8_t format = 0, option = 0, richtung = 0, abstand = 0, zeilenabstand = 0;
        textattributelesen(speicher.objektanzahl, schrift, hoehe, breite, winkel, format, option, richtung, abstand,
                           zeilenabstand);
        EXPECT_FLOAT_EQ(winkel, f.winkel);
        double x = 0.0, y = 0.0;
        uint8_t zeilen = 0;
        textzeilenlesen(speicher.objektanzahl, x, y, zeilen);
        EXPECT_DOUBLE_EQ(x, 200.0);
        EXPECT_DOUBLE_EQ(y, 200.0);
        EXPECT_EQ(global.ersterpunkt, 1);
        EXPECT_EQ(global.zweiterpunkt, 0);
    }
}

// The direction line of step 2 follows the pointer and leaves nothing behind
// when the tool is finished with a right click.
TEST_F(Textwerkzeuge, RichtungslinieOhneRest)
{
    werkzeug(502);
    klicken({200, 200});
    global.mausstopp = 0;
    neuzeichnen();
    const QImage leer = fenster->ansicht().Zeichenflaeche->bildschirmbild.copy();
    bewegen({300, 260});
    bewegen({320, 150});
    EXPECT_NE(fenster->ansicht().Zeichenflaeche->bildschirmbild, leer);
    flaecheneingabe().ZeichenflaecheMouseDown(Qt::RightButton, {{}, Qt::RightButton}, 320, 150);
    flaecheneingabe().ZeichenflaecheMouseUp(Qt::RightButton, {{}, {}}, 320, 150);
    EXPECT_EQ(global.ersterpunkt, 1);
    EXPECT_EQ(global.zweiterpunkt, 0);
    ohnerest();
}

// Step 2 shows "Beispieltext" at the first point, turned with the direction
// (502 along it, 503 a quarter turn further), and takes it away again.
TEST_F(Textwerkzeuge, BeispieltextFolgtDerRichtung)
{
    struct Fall
    {
        int funktion;
        QRect bereich; // where the sample text stands, off the direction line
    };
    for (const Fall &f : {Fall{502, QRect(204, 203, 60, 10)}, Fall{503, QRect(203, 130, 10, 60)}}) {
        SCOPED_TRACE(f.funktion);
        werkzeug(f.funktion);
        klicken({200, 200});
        global.mausstopp = 0;
        neuzeichnen();
        const QImage leer = fenster->ansicht().Zeichenflaeche->bildschirmbild.copy();
        bewegen({320, 200});
        const QImage vorschau = fenster->ansicht().Zeichenflaeche->bildschirmbild;
        EXPECT_NE(vorschau.copy(f.bereich), leer.copy(f.bereich));
        bewegen({320, 260});
        flaecheneingabe().ZeichenflaecheMouseDown(Qt::RightButton, {{}, Qt::RightButton}, 320, 260);
        flaecheneingabe().ZeichenflaecheMouseUp(Qt::RightButton, {{}, {}}, 320, 260);
        EXPECT_EQ(fenster->ansicht().Zeichenflaeche->bildschirmbild.copy(f.bereich), leer.copy(f.bereich));
    }
}

// The text tool bar: the height box offers the eight standard heights; what
// the user sets in the font and height boxes reaches the editor, what the
// editor ends with shows in the boxes; a height that is no number is not taken.
TEST_F(Textwerkzeuge, SchriftUndHoeheDerTextleiste)
{
    auto *schriften = fenster->findChild<QComboBox *>(QStringLiteral("FontlistCL"));
    auto *hoehen = fenster->findChild<QComboBox *>(QStringLiteral("TexthoeheCL"));
    ASSERT_TRUE(schriften && hoehen);
    ASSERT_EQ(hoehen->count(), 8);
    EXPECT_EQ(hoehen->itemText(0), zahlzutext(1.8));
    EXPECT_EQ(hoehen->itemText(7), QStringLiteral("20"));
    ASSERT_GT(schriften->count(), 0);

    const QString schrift = schriften->itemText(0);
    schriften->setCurrentIndex(0);
    hoehen->setCurrentIndex(4); // 7 mm
    hoehen->setEditText(QStringLiteral("abc"));
    werkzeug(500);
    QString gezeigteschrift;
    float gezeigtehoehe = 0.0f;
    Formskript skript{[&](QDialog &form) {
        auto &e = static_cast<TfTextEditor &>(form);
        gezeigteschrift = e.TextName;
        gezeigtehoehe = e.TextHoehe();
        form.show();
        e.RichEdit1->setFocus();
        QTest::keyClicks(e.RichEdit1, QStringLiteral("WC"));
        e.setTextHoehe(10.0f);
        e.BitBtn1->click();
        form.hide();
        return form.result();
    }};
    klicken({120, 80});
    EXPECT_EQ(gezeigteschrift, schrift);
    EXPECT_FLOAT_EQ(gezeigtehoehe, 7.0f);
    EXPECT_EQ(hoehen->currentText(), QStringLiteral("10"));
    EXPECT_EQ(schriften->currentText(), schrift);
}

// With word wrap the frame is the editor's line width; a height typed with a
// decimal point reaches the editor rounded to hundredths.
TEST_F(Textwerkzeuge, UmbruchbreiteUndGerundeteHoehe)
{
    werkzeugeinstellungen.deftextheigth = QStringLiteral("3.456");
    werkzeugeinstellungen.zeilenbreite = QStringLiteral("200");
    werkzeugeinstellungen.absatzformat = QStringLiteral("0");
    texteditorzustand.absatzformat = 0;
    werkzeug(500);
    float hoehe = 0.0f;
    Formskript skript{[&hoehe](QDialog &form) {
        auto &e = static_cast<TfTextEditor &>(form);
        hoehe = e.TextHoehe();
        form.show();
        if (!e.spbWordWrap->isChecked())
            e.spbWordWrap->click();
        e.RichEdit1->setFocus();
        QTest::keyClicks(e.RichEdit1, QStringLiteral("Flur"));
        e.BitBtn1->click();
        const int r = form.result();
        form.hide();
        return r;
    }};
    klicken({50, 50});
    EXPECT_FLOAT_EQ(hoehe, 3.46f);
    ASSERT_EQ(objekttyplesen(speicher.objektanzahl), 17);
    QString schrift;
    float h = 0, breite = 0, winkel = -1;
    uint8_t format = 9, option = 0, richtung = 0, abstand = 0, zeilenabstand = 0;
    textattributelesen(speicher.objektanzahl, schrift, h, breite, winkel, format, option, richtung, abstand,
                       zeilenabstand);
    EXPECT_FLOAT_EQ(breite, 200.0f);
    EXPECT_NE(format, 4);
    EXPECT_EQ(werkzeugeinstellungen.zeilenbreite, QStringLiteral("200"));
}

// "Text wiederholen" places the editor's last text again without showing it;
// with "Einfügepunkt unten" the click is the bottom of the text. Before any
// text was typed it does nothing.
TEST_F(Textwerkzeuge, TextWiederholen)
{
    TfTextEditor *editor = texteditor();
    editor->clear();
    werkzeug(506);
    const int32_t leer = speicher.objektanzahl;
    {
        Formskript skript;
        klicken({100, 100});
        EXPECT_TRUE(skript.formen().isEmpty());
    }
    EXPECT_EQ(speicher.objektanzahl, leer);

    editor->setTextHoehe(2.0f);
    for (int i = 0; i < 3; ++i) {
        editor->SetLine(i, QStringLiteral("Zeile"));
        editor->SetStyle(i, QStringLiteral("10000"));
    }
    editor->textwinkel->setValue(0.0f);
    texteditorzustand.zeilenabstand = 100;
    auto *oben = fenster->findChild<QRadioButton *>(QStringLiteral("RadioButton9"));
    auto *unten = fenster->findChild<QRadioButton *>(QStringLiteral("RadioButton10"));
    ASSERT_TRUE(oben && unten);
    struct Fall
    {
        QRadioButton *knopf;
        double hoch; // pixels the anchor lies above the click
    };
    for (const Fall &f : {Fall{oben, 0.0}, Fall{unten, 1.38 * 2.0 * 3.2}}) {
        f.knopf->setChecked(true);
        Formskript skript;
        klicken({200, 300});
        EXPECT_TRUE(skript.formen().isEmpty());
        const int32_t eintrag = speicher.objektanzahl;
        ASSERT_EQ(objekttyplesen(eintrag), 17);
        double x = 0.0, y = 0.0;
        uint8_t zeilen = 0;
        textzeilenlesen(eintrag, x, y, zeilen);
        EXPECT_EQ(zeilen, 3);
        EXPECT_EQ(global.textformate[2], QStringLiteral("10000"));
        EXPECT_NEAR(x, 200.0, 1e-9);
        EXPECT_NEAR(y, 300.0 - f.hoch, 1e-4);
    }
    oben->setChecked(true);
}

// "Text mit Farbe hinterlegen": the picked text gets the background bit in
// every style character and the second text colour, in one undo step; a
// click beside any text changes nothing.
TEST_F(Textwerkzeuge, TextHinterlegen)
{
    global.textzeilen[1] = QStringLiteral("Raum");
    global.textformate[1] = QStringLiteral("1000");
    undoschrittanlegen();
    const int32_t eintrag =
        texterzeugen(QStringLiteral("Arial"), 1, 100, 100, 60.0f, 10.0f, 0.0f, 4, 0, 0, 0, 0, 10, 100);
    ASSERT_GT(eintrag, 0);
    erstellschrittsetzen(eintrag, speicher.undoschritt);
    tauschschrittsetzen(eintrag, 0);
    werkzeugeinstellungen.farbe2 = 0x00E0FF;
    werkzeug(505);
    const int8_t schritt = speicher.undoschritt;
    klicken({600, 500});
    EXPECT_EQ(speicher.undoschritt, schritt);
    klicken({104, 104});
    EXPECT_EQ(speicher.undoschritt, int8_t(schritt + 1));
    double x = 0, y = 0;
    uint8_t zeilen = 0;
    textzeilenlesen(eintrag, x, y, zeilen);
    QString erwartet, zeichen;
    for (uint8_t wert : {17, 16, 16, 16}) {
        stilzeichenbilden(wert, zeichen);
        erwartet += zeichen;
    }
    EXPECT_EQ(global.textformate[1], erwartet);
    uint32_t f1 = 0, f2 = 0;
    verlauffarbenlesen(eintrag, f1, f2);
    EXPECT_EQ(f2, 0x00E0FFu);
}

// --- Editing an existing text ---------------------------------------------------

struct Textstand
{
    double x = 0, y = 0;
    QStringList zeilen, stile;
    QString schrift;
    float hoehe = 0, breite = 0, winkel = 0;
    uint8_t format = 0, folie = 0;
    uint32_t farbe = 0;
};

Textstand textlesen(int32_t eintrag)
{
    Textstand t;
    uint8_t n = 0;
    textzeilenlesen(eintrag, t.x, t.y, n);
    for (int i = 1; i <= n; ++i) {
        t.zeilen << global.textzeilen[i];
        t.stile << global.textformate[i];
    }
    uint8_t option = 0, richtung = 0, abstand = 0, zeilenabstand = 0;
    textattributelesen(eintrag, t.schrift, t.hoehe, t.breite, t.winkel, t.format, option, richtung, abstand,
                       zeilenabstand);
    uint32_t zweite = 0;
    verlauffarbenlesen(eintrag, t.farbe, zweite);
    t.folie = folielesen(eintrag);
    return t;
}

class Textbearbeitung : public Textwerkzeuge
{
protected:
    int32_t eintrag = 0;

    static std::vector<int32_t> lebendetexte()
    {
        std::vector<int32_t> t;
        for (int32_t i : lebende())
            if (objekttyplesen(i) == 17)
                t.push_back(i);
        return t;
    }

    void SetUp() override
    {
        Textwerkzeuge::SetUp();
        global.textzeilen[1] = QStringLiteral("Raum 1");
        global.textformate[1] = QStringLiteral("111100");
        global.textzeilen[2] = QStringLiteral("Küche");
        global.textformate[2] = QStringLiteral("00000");
        undoschrittanlegen();
        eintrag = texterzeugen(QStringLiteral("Arial"), 2, 100, 100, 50.0f, 3.5f, 30.0f, 0, 0x112233, 0, 0, 0, 10,
                               100);
        ASSERT_GT(eintrag, 0);
        erstellschrittsetzen(eintrag, speicher.undoschritt);
        tauschschrittsetzen(eintrag, 0);
        foliesetzen(eintrag, 2);
        werkzeugeinstellungen.farbe1 = 0x0000FF;
    }

    // The editor as the user: act, then OK (or cancel when !ok).
    static Formskript::Antwort bedienen(const std::function<void(TfTextEditor &)> &tun, bool ok = true)
    {
        return editorbedienen([tun, ok](TfTextEditor &e) {
            tun(e);
            (ok ? e.BitBtn1 : e.BitBtn2)->click();
        });
    }
};

// OK without changes keeps anchor, lines, styles and attributes; it is one
// undo step, and the settings for new texts are those from before the edit;
// the arrow tool is current afterwards.
TEST_F(Textbearbeitung, OkOhneAenderungBehaeltDenText)
{
    const Textstand vorher = textlesen(eintrag);
    const int8_t schritt = speicher.undoschritt;
    QString gezeigt;
    int zeilenbreite = 0;
    Formskript skript{bedienen([&](TfTextEditor &e) {
        gezeigt = e.RichEdit1->toPlainText();
        zeilenbreite = e.SpinEdit3->value();
    })};
    textobjektbearbeiten(eintrag);
    ASSERT_EQ(skript.formen(), QStringList({"fTextEditor"}));
    EXPECT_EQ(gezeigt, QStringLiteral("Raum 1\nKüche"));
    EXPECT_EQ(zeilenbreite, 50); // a wrapped text opens with its own frame width
    const Textstand nachher = textlesen(eintrag);
    EXPECT_DOUBLE_EQ(nachher.x, vorher.x);
    EXPECT_DOUBLE_EQ(nachher.y, vorher.y);
    EXPECT_EQ(nachher.zeilen, vorher.zeilen);
    EXPECT_EQ(nachher.stile, vorher.stile);
    EXPECT_FLOAT_EQ(nachher.winkel, 30.0f);
    EXPECT_EQ(nachher.farbe, 0x112233u);
    EXPECT_EQ(nachher.folie, 2);
    EXPECT_EQ(speicher.undoschritt, int8_t(schritt + 1));
    EXPECT_EQ(werkzeugeinstellungen.farbe1, 0x0000FFu);
    EXPECT_EQ(global.funktion, 100);
    EXPECT_EQ(auswahllesen(eintrag), 0);
    // Undo brings back the snapshot: one live text again, as it was.
    undoausfuehren();
    EXPECT_EQ(lebendetexte().size(), 1u);
    EXPECT_EQ(textlesen(lebendetexte().front()).zeilen, vorher.zeilen);
}

// A changed text is written into the same entry; undo brings the old one back.
TEST_F(Textbearbeitung, GeaenderterTextUndUndo)
{
    const int32_t anzahl = speicher.objektanzahl;
    Formskript skript{bedienen([](TfTextEditor &e) {
        e.RichEdit1->setFocus();
        e.RichEdit1->selectAll();
        QTest::keyClicks(e.RichEdit1, QStringLiteral("Flur"));
    })};
    textobjektbearbeiten(eintrag);
    // The edited entry itself carries the new text (the snapshot keeps the old).
    ASSERT_EQ(lebendetexte(), std::vector<int32_t>({eintrag}));
    EXPECT_EQ(textlesen(eintrag).zeilen, QStringList({"Flur"}));
    EXPECT_GE(speicher.objektanzahl, anzahl);
    undoausfuehren();
    ASSERT_EQ(lebendetexte().size(), 1u);
    EXPECT_EQ(textlesen(lebendetexte().front()).zeilen, QStringList({"Raum 1", "Küche"}));
}

// Cancel changes nothing and opens no undo step; an emptied text deletes
// the entry undoably.
TEST_F(Textbearbeitung, AbbrechenUndGeleerterText)
{
    const int8_t schritt = speicher.undoschritt;
    {
        Formskript skript{bedienen([](TfTextEditor &e) {
            e.RichEdit1->selectAll();
            QTest::keyClicks(e.RichEdit1, QStringLiteral("weg"));
        }, false)};
        textobjektbearbeiten(eintrag);
    }
    EXPECT_EQ(speicher.undoschritt, schritt);
    EXPECT_EQ(textlesen(eintrag).zeilen, QStringList({"Raum 1", "Küche"}));

    Formskript skript{bedienen([](TfTextEditor &e) {
        e.RichEdit1->selectAll();
        QTest::keyClick(e.RichEdit1, Qt::Key_Delete);
    })};
    textobjektbearbeiten(eintrag);
    EXPECT_TRUE(lebendetexte().empty());
    undoausfuehren();
    ASSERT_EQ(lebendetexte().size(), 1u);
    EXPECT_EQ(textlesen(lebendetexte().front()).zeilen, QStringList({"Raum 1", "Küche"}));
}

// A sub-layer box left without a choice keeps the object's sub-layer
// instead of moving it to sub-layer 0; a choice moves it there.
TEST_F(Textbearbeitung, UnterebeneOhneWahlBleibt)
{
    Formskript skript{bedienen([](TfTextEditor &e) { e.EbenenBox->setCurrentIndex(-1); })};
    textobjektbearbeiten(eintrag);
    EXPECT_EQ(textlesen(eintrag).folie, 2);
    EXPECT_EQ(global.aktivefolie, 2);
}

// "Text editieren" of the context menu and the information pick of a text
// both open the picked text in the editor.
TEST_F(Textbearbeitung, KontextmenueUndInformationOeffnenDenEditor)
{
    global.gewaehltesobjekt = eintrag;
    QAction *befehl = fenster->findChild<QAction *>(QStringLiteral("Texteditieren1"));
    ASSERT_NE(befehl, nullptr);
    EXPECT_NE(befehl->text(), QString());
    {
        Formskript skript{Formskript::ergebnis(QDialog::Rejected)};
        befehl->setEnabled(true);
        befehl->trigger();
        EXPECT_EQ(skript.formen(), QStringList({"fTextEditor"}));
    }
    Formskript skript{Formskript::ergebnis(QDialog::Rejected)};
    objektinfooeffnen(Objektinfo::text);
    EXPECT_EQ(skript.formen(), QStringList({"fTextEditor"}));
}

// A comment opens under its own caption without the text-only controls and
// is written back as a comment; the editor is as before afterwards.
TEST_F(Textbearbeitung, KommentarMitEigenerUeberschrift)
{
    undoschrittanlegen();
    const int32_t kommentar = kommentarerzeugen(QStringLiteral("Arial"), 2, 300, 300, 40.0f, 3.5f, 0.0f, 4,
                                                0x2040E0, 0, 0, 0, 3, 100);
    ASSERT_GT(kommentar, 0);
    erstellschrittsetzen(kommentar, speicher.undoschritt);
    tauschschrittsetzen(kommentar, 0);
    TfTextEditor *editor = texteditor();
    const QString titel = editor->windowTitle();
    QString gezeigt;
    bool panelsichtbar = true;
    Formskript skript{bedienen([&](TfTextEditor &e) {
        gezeigt = e.windowTitle();
        panelsichtbar = e.Panel2->isVisible();
    })};
    global.gewaehltesobjekt = kommentar;
    objektinfooeffnen(Objektinfo::kommentar);
    EXPECT_EQ(gezeigt, QStringLiteral("Kommentar bearbeiten"));
    EXPECT_FALSE(panelsichtbar);
    EXPECT_EQ(editor->windowTitle(), titel);
    EXPECT_EQ(objekttyplesen(kommentar), 18);
    EXPECT_EQ(textlesen(kommentar).zeilen, QStringList({"Raum 1", "Küche"}));
    EXPECT_EQ(textlesen(kommentar).farbe, 0x2040E0u);
}

// --- Comments (tool 508) ------------------------------------------------------

class Kommentare : public Textwerkzeuge
{
protected:
    void SetUp() override
    {
        Textwerkzeuge::SetUp();
        global.kommentaresichtbar = 0;
        werkzeugeinstellungen.farbe1 = 0x000001;
    }

    static void autor(int zeile, const QString &name, const QString &kuerzel, uint32_t farbe)
    {
        kommentarautoren.zellen[size_t(zeile)] = {name, kuerzel, QString::number(farbe)};
    }

    // The initials prompt as the user: types the initials and confirms.
    static Formskript::Antwort kuerzeltippen(const QString &kuerzel, QString *titel, QString *frage)
    {
        return [=](QDialog &form) {
            auto &box = static_cast<TDateneingabe &>(form);
            *titel = box.windowTitle();
            *frage = box.Frage->text();
            box.show();
            QTest::keyClicks(box.Antwort, kuerzel);
            box.Button1->click();
            box.hide();
            return box.result();
        };
    }

    // The editor as the user: reads the stamp line it was opened with, adds a
    // line and ends with OK (or cancel).
    static Formskript::Antwort kommentieren(bool ok, QString *stempel, QString *titel = nullptr)
    {
        return editorbedienen([=](TfTextEditor &e) {
            *stempel = e.RichEdit1->document()->firstBlock().text();
            if (titel)
                *titel = e.windowTitle() + (e.Panel2->isVisible() ? QStringLiteral("+Panel2") : QString());
            QTextCursor c(e.RichEdit1->document());
            c.movePosition(QTextCursor::End);
            e.RichEdit1->setTextCursor(c);
            e.RichEdit1->setFocus();
            QTest::keyClicks(e.RichEdit1, QStringLiteral("Tuer breiter"));
            (ok ? e.BitBtn1 : e.BitBtn2)->click();
        });
    }
};

// A new user on a drawing with two known authors goes into row 3 with its
// colour, is asked for his initials once; the comment carries the stamp line,
// the author's row, a light yellow background, and switches comments on.
TEST_F(Kommentare, NeuerAutorBekommtZeileFarbeUndStempel)
{
    autor(1, QStringLiteral("meier"), QStringLiteral("ME"), 0x4010E0);
    autor(2, QStringLiteral("huber"), QStringLiteral("HU"), 0x10E040);
    werkzeug(508);
    QString titel, frage, stempel, editortitel;
    const int8_t schritt = speicher.undoschritt;
    {
        Formskript skript{kuerzeltippen(QStringLiteral("KL"), &titel, &frage),
                          kommentieren(true, &stempel, &editortitel)};
        klicken({150, 90});
        ASSERT_EQ(skript.formen(), QStringList({"Dateneingabe", "fTextEditor"}));
    }
    EXPECT_EQ(titel, QStringLiteral("Kürzel für Kommentare"));
    EXPECT_EQ(frage, QStringLiteral("Bitte geben sie ihr Kürzel für Kommentare ein"));
    EXPECT_EQ(editortitel, QStringLiteral("Kommentar einfügen"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^KL \d\d\.\d\d\.\d{4}  \d\d:\d\d:\d\d$)")).match(stempel).hasMatch())
        << stempel.toStdString();
    const auto &zeile = kommentarautoren.zellen[3];
    EXPECT_EQ(zeile[0], benutzernamelesen());
    EXPECT_EQ(zeile[1], QStringLiteral("KL"));
    const uint32_t blau = 16u | (64u << 8) | (224u << 16);
    EXPECT_EQ(zeile[2], QString::number(blau));

    const int32_t eintrag = speicher.objektanzahl;
    ASSERT_EQ(objekttyplesen(eintrag), 18);
    EXPECT_EQ(speicher.undoschritt, int8_t(schritt + 1));
    const Textstand t = textlesen(eintrag);
    ASSERT_EQ(t.zeilen.size(), 2);
    EXPECT_EQ(t.zeilen[0], stempel);
    EXPECT_EQ(t.zeilen[1], QStringLiteral("Tuer breiter"));
    EXPECT_EQ(t.farbe, blau);
    for (const QString &stil : t.stile)
        for (QChar c : stil)
            EXPECT_TRUE(stilzeichenlesen(QString(c)) & 16) << stil.toStdString();
    uint32_t f1 = 0, f2 = 0;
    verlauffarbenlesen(eintrag, f1, f2);
    EXPECT_EQ(f2, 0xE0FFFFu);
    QString schrift;
    float hoehe = 0, breite = 0, winkel = 0;
    uint8_t format = 0, option = 0, richtung = 0, tiefe = 0, zeilenabstand = 0;
    textattributelesen(eintrag, schrift, hoehe, breite, winkel, format, option, richtung, tiefe, zeilenabstand);
    EXPECT_EQ(tiefe, 3);
    EXPECT_EQ(zeilenabstand, 100);
    EXPECT_EQ(global.kommentaresichtbar, 1);
    EXPECT_TRUE(fenster->findChild<QAction *>(QStringLiteral("Kommentare1"))->isChecked());
    // The text colour of new texts and the editor are as before.
    EXPECT_EQ(werkzeugeinstellungen.farbe1, 0x000001u);
    EXPECT_EQ(texteditor()->windowTitle(), QStringLiteral("Texteditor"));

    // The same user's second comment asks no initials.
    Formskript zweites{kommentieren(true, &stempel)};
    klicken({300, 200});
    EXPECT_EQ(zweites.formen(), QStringList({"fTextEditor"}));
    EXPECT_TRUE(stempel.startsWith(QStringLiteral("KL ")));
    EXPECT_EQ(textlesen(speicher.objektanzahl).farbe, blau);
}

// Cancel creates nothing (the undo step is opened, as the tool does) and puts
// the editor and the text colour back.
TEST_F(Kommentare, AbbrechenErzeugtKeinenKommentar)
{
    autor(1, benutzernamelesen(), QStringLiteral("ICH"), 0x123456);
    werkzeug(508);
    const int32_t vorher = speicher.objektanzahl;
    QString stempel;
    Formskript skript{kommentieren(false, &stempel)};
    klicken({150, 90});
    EXPECT_EQ(skript.formen(), QStringList({"fTextEditor"}));
    EXPECT_TRUE(stempel.startsWith(QStringLiteral("ICH ")));
    EXPECT_EQ(speicher.objektanzahl, vorher);
    EXPECT_EQ(werkzeugeinstellungen.farbe1, 0x000001u);
    TfTextEditor *e = texteditor();
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Texteditor"));
    EXPECT_FALSE(e->Panel2->isHidden());
    EXPECT_FALSE(e->spbhintergrund->isHidden());
}

// With all twenty rows taken by others nobody is asked: empty initials, the
// current text colour, author row 0.
TEST_F(Kommentare, VolleAutorentabelleFragtNicht)
{
    for (int r = 1; r <= kommentarautorenanzahl; ++r)
        autor(r, QStringLiteral("autor%1").arg(r), QStringLiteral("A%1").arg(r), 0x111111);
    werkzeug(508);
    QString stempel;
    Formskript skript{kommentieren(true, &stempel)};
    klicken({150, 90});
    EXPECT_EQ(skript.formen(), QStringList({"fTextEditor"}));
    EXPECT_TRUE(stempel.startsWith(QLatin1Char(' ')));
    const int32_t eintrag = speicher.objektanzahl;
    ASSERT_EQ(objekttyplesen(eintrag), 18);
    EXPECT_EQ(textlesen(eintrag).farbe, 0x000001u);
}

} // namespace textwerkzeuge_test
