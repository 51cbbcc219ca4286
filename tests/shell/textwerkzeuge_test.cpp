// The flow-text tools on the real main window: a click of tool 500 (or the
// two clicks of 502 and 503) opens the editor, the text typed and formatted
// there becomes a text record with its lines and style characters in one
// undo step; cancel creates nothing and opens no undo step.
#include <QDialog>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <functional>

#include "files/werkzeugeinstellungen.h"
#include "kernel/bearbeitung/fliesstext.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/formlauf.h"
#include "platform/steuerelemente/fspinedit.h"
#include "shell/texteditor.h"
#include "tools/texteditorzustand.h"
#include "werkzeugfenster.h"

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
        return [ok, gezeigterwinkel](QDialog &form) {
            auto &e = static_cast<TfTextEditor &>(form);
            form.setResult(QDialog::Rejected);
            form.show();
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
            const int r = form.result();
            form.hide();
            return r;
        };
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

} // namespace textwerkzeuge_test
