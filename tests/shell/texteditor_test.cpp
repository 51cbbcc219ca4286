// The flow-text editor on the real main window: typed and formatted text comes
// back as lines and style strings, a text handed in comes back unchanged,
// cancel and the close box leave the result cancelled, the text-object
// settings are shown and written, files load without touching the clipboard,
// and the menu shortcuts are back after the editor returns.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>
#include <functional>

#include "files/werkzeugeinstellungen.h"
#include "gemeinsam/deskriptorensperre.h"
#include "kernel/bearbeitung/fliesstext.h"
#include "kernel/speicher/projektdatentabelle.h"
#include "platform/dateiwahl.h"
#include "platform/formlauf.h"
#include "platform/meldung.h"
#include "shell/startumgebung.h"
#include "shell/text/texteditor.h"
#include "tools/texteditorzustand.h"

namespace texteditor_test {

struct Text
{
    QStringList zeilen;
    QStringList stile;
};

class Texteditor : public Gemeinsamesfenster
{
protected:
    TfTextEditor *editor = nullptr;

    void SetUp() override
    {
        Gemeinsamesfenster::SetUp();
        editor = texteditor();
        ASSERT_NE(editor, nullptr);
        projektdatentabelle.init();
        editor->TextName = QStringLiteral("Arial");
        editor->setTextHoehe(3.5f);
        editor->setTextFormat(0.0f);
        editor->clear();
    }

    void vorgeben(const Text &text)
    {
        editor->clear();
        for (int i = 0; i < text.zeilen.size(); ++i)
            editor->SetLine(i, text.zeilen[i]);
        for (int i = 0; i < text.stile.size(); ++i)
            editor->SetStyle(i, text.stile[i]);
    }

    Text ergebnis() const
    {
        Text t;
        for (int i = 0; i < editor->LineCount(); ++i)
            t.zeilen << editor->Line(i);
        for (int i = 0; i < editor->StyleCount(); ++i)
            t.stile << editor->Style(i);
        return t;
    }

    // Shows the editor, lets 'bedienen' act on it as the user, and gives
    // the form's result.
    int zeigen(const std::function<void(TfTextEditor &)> &bedienen)
    {
        Formskript skript{[&](QDialog &form) {
            form.setResult(QDialog::Rejected);
            form.show();
            bedienen(*editor);
            const int r = form.result();
            form.hide();
            return r;
        }};
        return texteditorausfuehren(*editor);
    }

    static void auswaehlen(TfTextEditor &e, int von, int bis)
    {
        QTextCursor c(e.RichEdit1->document());
        c.setPosition(von);
        c.setPosition(bis, QTextCursor::KeepAnchor);
        e.RichEdit1->setTextCursor(c);
    }
};

// Typed text, part of it bold and raised, a new size: OK gives the lines and
// the style characters of every character.
TEST_F(Texteditor, GetippterUndFormatierterTextKommtZurueck)
{
    texteditorzustand.texteditorabbruch = 1;
    const int r = zeigen([](TfTextEditor &e) {
        e.RichEdit1->setFocus();
        QTest::keyClicks(e.RichEdit1, QStringLiteral("Hallo Welt"));
        QTest::keyClick(e.RichEdit1, Qt::Key_Return);
        QTest::keyClicks(e.RichEdit1, QStringLiteral("zwei"));
        auswaehlen(e, 0, 5);
        e.spbBold->click();
        // The buttons keep their state when the selection moves.
        auswaehlen(e, 6, 10);
        e.spbBold->click();
        e.Spbhoch->click();
        auswaehlen(e, 11, 13);
        e.Spbhoch->click();
        e.spbUnderline->click();
        e.spbhintergrund->click();
        e.cbFontSize->setEditText(QStringLiteral("5"));
        e.BitBtn1->click();
    });
    EXPECT_EQ(r, QDialog::Accepted);
    EXPECT_EQ(texteditorzustand.texteditorabbruch, 0);
    const Text t = ergebnis();
    EXPECT_EQ(t.zeilen, QStringList({"Hallo Welt", "zwei"}));
    // 1 bold, "W" = 32 raised, "K" = 4 + 16 underlined on a background.
    EXPECT_EQ(t.stile, QStringList({"11111" "0" "WWWW", "KK00"}));
    EXPECT_FLOAT_EQ(editor->TextHoehe(), 5.0f);
    EXPECT_EQ(werkzeugeinstellungen.deftextheigth, QStringLiteral("5"));
}

// A text record handed in comes back unchanged by OK, for every style bit,
// also over silver text, whose background is red.
TEST_F(Texteditor, TextsatzKommtUnveraendertZurueck)
{
    const Text text{{"Fett und normal", "", "hoch tief", "alles zusammen", "ÄÖÜ ß €"},
                    {"111100000000000", "", "WWWW0wwww", "123456789ABCDE", "FGHIJ?O"}};
    // "?" reads as 0, so it comes back as "0".
    Text erwartet = text;
    erwartet.stile[4] = QStringLiteral("FGHIJ0O");
    for (uint32_t farbe : {0x000000u, 0xC0C0C0u}) {
        SCOPED_TRACE(farbe);
        werkzeugeinstellungen.farbe1 = farbe;
        editor->TextFarbe = farbe;
        vorgeben(text);
        bool rot = false;
        zeigen([&](TfTextEditor &e) {
            for (QTextBlock b = e.RichEdit1->document()->begin(); b.isValid(); b = b.next())
                for (auto f = b.begin(); !f.atEnd(); ++f)
                    rot = rot || f.fragment().charFormat().background().color() == QColor(255, 0, 0);
            e.BitBtn1->click();
        });
        EXPECT_EQ(rot, farbe == 0xC0C0C0u);
        const Text t = ergebnis();
        EXPECT_EQ(t.zeilen, erwartet.zeilen);
        EXPECT_EQ(t.stile, erwartet.stile);
    }
}

// The style text runs over the whole text with two positions per line
// break: a short style string shifts the styles of the following line.
TEST_F(Texteditor, StiltextLaeuftUeberZeilenumbrueche)
{
    struct Fall
    {
        Text vorgabe;
        QStringList stile;
    };
    const Fall faelle[] = {
        {{{"abc", "de"}, {"1", "11"}}, {"100", "00"}},
        {{{"ab", "cd"}, {"11111", "2"}}, {"11", "10"}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.vorgabe.zeilen.join('|').toStdString());
        vorgeben(fall.vorgabe);
        zeigen([](TfTextEditor &e) { e.BitBtn1->click(); });
        EXPECT_EQ(ergebnis().stile, fall.stile);
    }
}

// A value of 96 (raised and lowered) ends raised.
TEST_F(Texteditor, HochUndTiefZugleichWirdHoch)
{
    QString zeichen;
    stilzeichenbilden(96, zeichen);
    vorgeben({{"x"}, {zeichen}});
    zeigen([](TfTextEditor &e) { e.BitBtn1->click(); });
    QString hoch;
    stilzeichenbilden(32, hoch);
    EXPECT_EQ(ergebnis().stile, QStringList({hoch}));
}

// Cancel and the window's close box both leave the editor cancelled, also
// after an earlier OK, and the lists keep the text handed in.
TEST_F(Texteditor, AbbrechenUndSchliessfeldBleibenAbgebrochen)
{
    const std::pair<const char *, std::function<void(TfTextEditor &)>> faelle[] = {
        {"Abbrechen", [](TfTextEditor &e) { e.BitBtn2->click(); }},
        {"Schliessfeld", [](TfTextEditor &e) { e.close(); }},
    };
    for (const auto &[name, schliessen] : faelle) {
        SCOPED_TRACE(name);
        texteditorzustand.texteditorabbruch = 0; // an earlier OK
        texteditorzustand.zeilenabstand = 120;
        vorgeben({{"alt"}, {"000"}});
        const int r = zeigen([&](TfTextEditor &e) {
            QTest::keyClicks(e.RichEdit1, QStringLiteral("neu"));
            e.SpinEdit1->setValue(200);
            schliessen(e);
        });
        EXPECT_EQ(r, QDialog::Rejected);
        EXPECT_EQ(texteditorzustand.texteditorabbruch, 1);
        EXPECT_EQ(ergebnis().zeilen, QStringList({"alt"}));
        EXPECT_EQ(texteditorzustand.zeilenabstand, 120);
        EXPECT_FALSE(editor->Connected);
    }
}

// Settings of the text object: shown at showing and written by OK; the line
// spacing field ends at 255, the byte the text object keeps.
TEST_F(Texteditor, EinstellungenWerdenGezeigtUndGeschrieben)
{
    struct Fall
    {
        uint8_t verlauf;
        const char *modell;
        const char *richtung;
    };
    const Fall faelle[] = {
        {102, "RadioButton17", "RadioButton14"},
        {51, "RadioButton16", "RadioButton13"},
        {0, "RadioButton15", "RadioButton12"},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(int(fall.verlauf));
        texteditorzustand.textverlauf = fall.verlauf;
        texteditorzustand.zeilenabstand = 250;
        texteditorzustand.dreideffekt = 0;
        vorgeben({{"x"}, {"0"}});
        bool modell = false, richtung = false;
        int maximum = 0;
        zeigen([&](TfTextEditor &e) {
            modell = e.findChild<QRadioButton *>(QString::fromLatin1(fall.modell))->isChecked();
            richtung = e.findChild<QRadioButton *>(QString::fromLatin1(fall.richtung))->isChecked();
            maximum = e.SpinEdit1->maximum();
            e.SpinEdit1->setValue(300);
            e.BitBtn1->click();
        });
        EXPECT_TRUE(modell);
        EXPECT_TRUE(richtung);
        EXPECT_EQ(maximum, 255);
        EXPECT_EQ(texteditorzustand.zeilenabstand, 255);
        EXPECT_EQ(texteditorzustand.textverlauf, fall.verlauf);
    }
    // A 3D effect switches the gradient off; OK writes its code.
    texteditorzustand.textverlauf = 0;
    zeigen([](TfTextEditor &e) {
        e.dreidknoepfe[3]->click();
        e.BitBtn1->click();
    });
    EXPECT_EQ(texteditorzustand.dreideffekt, 3);
    EXPECT_EQ(texteditorzustand.textverlauf, 0);
}

// A font this machine does not have (a drawing from another office) is still
// named in the font box and kept on OK; an installed one is simply selected.
TEST_F(Texteditor, FehlendeSchriftBleibtImSchriftfeld)
{
    const QString installiert = QFontDatabase::families().value(0);
    for (const QString &name : {QStringLiteral("Schrift Aus Dem Buero"), installiert}) {
        SCOPED_TRACE(name.toStdString());
        vorgeben({{"x"}, {"0"}});
        editor->TextName = name;
        QString gezeigt;
        int anzahl = 0;
        zeigen([&](TfTextEditor &e) {
            gezeigt = e.cbFontName->currentText();
            anzahl = int(e.cbFontName->count());
            e.BitBtn1->click();
        });
        EXPECT_EQ(gezeigt, name);
        EXPECT_EQ(anzahl, int(QFontDatabase::families().size()) + (name == installiert ? 0 : 1));
        EXPECT_EQ(editor->TextName, name);
    }
}

// A first line naming a stored variable is shown as its label, read-only;
// OK gives the variable name back. A computed variable stays plain text.
TEST_F(Texteditor, PlatzhalterZeigtBeschriftungUndGibtNamenZurueck)
{
    vorgeben({{"$ProjName"}, {"000000000"}});
    QString gezeigt;
    bool nurlesen = false, einfuegen = true;
    zeigen([&](TfTextEditor &e) {
        gezeigt = e.RichEdit1->document()->firstBlock().text();
        nurlesen = e.RichEdit1->isReadOnly();
        einfuegen = e.spbPaste->isEnabled();
        e.BitBtn1->click();
    });
    EXPECT_EQ(gezeigt, QStringLiteral("$Projekt Name$"));
    EXPECT_TRUE(nurlesen);
    EXPECT_FALSE(einfuegen);
    EXPECT_EQ(ergebnis().zeilen, QStringList({"$ProjName"}));
    EXPECT_EQ(ergebnis().stile, QStringList({"000000000"}));

    vorgeben({{"$LayerNr"}, {"00000000"}});
    zeigen([&](TfTextEditor &e) {
        gezeigt = e.RichEdit1->document()->firstBlock().text();
        nurlesen = e.RichEdit1->isReadOnly();
        e.BitBtn1->click();
    });
    EXPECT_EQ(gezeigt, QStringLiteral("$LayerNr"));
    EXPECT_FALSE(nurlesen);
}

// The size box: display scale from the height, a wrong text gives way to the
// last good one, sizes above 1000 mm are cut.
TEST_F(Texteditor, SchriftgroesseUndZoom)
{
    vorgeben({{"abc"}, {"000"}});
    int basis25 = 0, basis200 = 0, pixel200 = 0;
    QString nachabc, nach1500;
    float hoehe1500 = 0.0f;
    zeigen([&](TfTextEditor &e) {
        e.ComboBox2->setCurrentIndex(5); // 100 %
        e.cbFontSize->setEditText(QStringLiteral("2,5"));
        basis25 = e.FBasisgroesse;
        e.ComboBox2->setCurrentIndex(8); // 200 %
        basis200 = e.FBasisgroesse;
        QTextCursor c(e.RichEdit1->document());
        c.setPosition(1);
        pixel200 = c.charFormat().property(QTextFormat::FontPixelSize).toInt();
        e.cbFontSize->setEditText(QStringLiteral("abc"));
        nachabc = e.cbFontSize->currentText();
        e.cbFontSize->setEditText(QStringLiteral("1500"));
        nach1500 = e.cbFontSize->currentText();
        hoehe1500 = e.TextHoehe();
        e.BitBtn2->click();
    });
    EXPECT_EQ(editor->TextSizeFaktor, 4.0);
    EXPECT_EQ(basis25, 13); // 2.5 × 4 × 1.38 / 1.1 = 12.55
    EXPECT_EQ(basis200, 10);
    EXPECT_EQ(pixel200, 20);
    EXPECT_EQ(nachabc, QStringLiteral("2,5"));
    EXPECT_EQ(nach1500, QStringLiteral("1000"));
    EXPECT_FLOAT_EQ(hoehe1500, 1000.0f);
}

// The interface's own rules: lists grow on demand, out-of-range reads are
// empty, heights keep hundredths, the format reads 4 only without wrap.
TEST_F(Texteditor, SchnittstelleDerListen)
{
    editor->SetLine(3, QStringLiteral("d"));
    EXPECT_EQ(editor->LineCount(), 4);
    EXPECT_EQ(editor->Line(0), QString());
    EXPECT_EQ(editor->Line(9), QString());
    EXPECT_EQ(editor->Style(0), QString());
    editor->setTextHoehe(1.234f);
    EXPECT_FLOAT_EQ(editor->TextHoehe(), 1.23f);
    editor->setTextHoehe(1.236f);
    EXPECT_FLOAT_EQ(editor->TextHoehe(), 1.24f);
    editor->setTextFormat(4.0f);
    EXPECT_EQ(editor->FAusrichtung, 0);
    editor->spbWordWrap->setChecked(false);
    EXPECT_FLOAT_EQ(editor->TextFormat(), 4.0f);
    editor->setTextFormat(2.0f);
    editor->spbWordWrap->setChecked(true);
    EXPECT_FLOAT_EQ(editor->TextFormat(), 2.0f);
    // Strike-out is no style of TextStyle, but the next filling uses it.
    editor->setTextStyle(8.0f);
    vorgeben({{""}, {""}});
    editor->editorfuellen();
    EXPECT_TRUE(editor->spbstrikeout->isChecked());
}

// A file of 300 lines: the message names 255, the editor holds the first 255
// lines without tabs, and the user's clipboard stays as it was.
TEST_F(Texteditor, DateiLadenBegrenztZeilenOhneZwischenablage)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("text.txt"));
    QFile datei(name);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    for (int i = 1; i <= 300; ++i)
        datei.write(QByteArray("Zeile\t") + QByteArray::number(i) + "\r\n");
    datei.close();
    QApplication::clipboard()->setText(QStringLiteral("meins"));
    Meldungsskript meldungen;
    editor->LoadFromFile(name);
    ASSERT_EQ(meldungen.texte().size(), 1);
    EXPECT_EQ(meldungen.texte()[0], QStringLiteral("Achtung: Es werden nur bis zu 255 Zeilen unterstützt."));
    QTextDocument *dokument = editor->RichEdit1->document();
    EXPECT_EQ(dokument->blockCount(), 255);
    EXPECT_EQ(dokument->firstBlock().text(), QStringLiteral("Zeile1"));
    EXPECT_EQ(dokument->lastBlock().text(), QStringLiteral("Zeile255"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("meins"));
    EXPECT_FALSE(editor->Busy());

    // A missing file changes nothing.
    editor->LoadFromFile(dir.filePath(QStringLiteral("fehlt.txt")));
    EXPECT_EQ(dokument->blockCount(), 255);
}

// A file that exists but cannot be opened (no descriptor is left, which
// binds the superuser too) is named in a German message; the editor keeps
// its text.
TEST_F(Texteditor, UnlesbareDateiWirdGemeldet)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("gesperrt.txt"));
    QFile datei(name);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("neu\r\n");
    datei.close();
    editor->RichEdit1->setPlainText(QStringLiteral("alt"));
    Meldungsskript meldungen;
    {
        Deskriptorensperre sperre;
        ASSERT_TRUE(sperre.wirksam());
        editor->LoadFromFile(name);
    }
    ASSERT_EQ(meldungen.texte().size(), 1);
    EXPECT_EQ(meldungen.texte()[0], QStringLiteral("Die Datei ") + name + QStringLiteral(" kann nicht gelesen werden."));
    EXPECT_EQ(editor->RichEdit1->toPlainText(), QStringLiteral("alt"));
    EXPECT_FALSE(editor->Busy());
}

// Typing beyond the line limit cuts the text back to MaxLines lines.
TEST_F(Texteditor, MehrZeilenAlsErlaubtWerdenAbgeschnitten)
{
    editor->MaxLines = 3;
    zeigen([](TfTextEditor &e) {
        for (int i = 0; i < 5; ++i) {
            QTest::keyClicks(e.RichEdit1, QStringLiteral("z"));
            QTest::keyClick(e.RichEdit1, Qt::Key_Return);
        }
        e.BitBtn1->click();
    });
    editor->MaxLines = 255;
    const Text t = ergebnis();
    ASSERT_EQ(t.zeilen.size(), 3);
    EXPECT_EQ(t.zeilen[0], QStringLiteral("z"));
    EXPECT_EQ(t.zeilen[1], QStringLiteral("z"));
}

// The text tools take the menu shortcuts away before showing the editor;
// they are back after it returns, whichever way it closed.
TEST_F(Texteditor, KurzbefehleNachDemEditorWiederDa)
{
    QAction *loeschen = fenster->befehl(QStringLiteral("Lschen1"));
    ASSERT_NE(loeschen, nullptr);
    const QKeySequence vorher = loeschen->shortcut();
    ASSERT_FALSE(vorher.isEmpty());
    for (const char *knopf : {"BitBtn1", "BitBtn2"}) {
        SCOPED_TRACE(knopf);
        fenster->menuaus();
        ASSERT_TRUE(loeschen->shortcut().isEmpty());
        zeigen([&](TfTextEditor &e) { e.findChild<QPushButton *>(QString::fromLatin1(knopf))->click(); });
        EXPECT_EQ(loeschen->shortcut(), vorher);
    }
}

// A special-character button replaces the selection, or inserts at the caret.
TEST_F(Texteditor, SonderzeichenErsetztDieAuswahl)
{
    zeigen([](TfTextEditor &e) {
        QTest::keyClicks(e.RichEdit1, QStringLiteral("Rohr 50"));
        auswaehlen(e, 0, 4);
        e.findChild<QPushButton *>(QStringLiteral("Button11"))->click();
        e.RichEdit1->moveCursor(QTextCursor::End);
        e.findChild<QPushButton *>(QStringLiteral("Button18"))->click();
        e.BitBtn1->click();
    });
    EXPECT_EQ(ergebnis().zeilen, QStringList({QStringLiteral("Ø 50€")}));
}

// Saving under a name ending in ".txt" writes the plain lines in the
// program's code page, without formats.
TEST_F(Texteditor, SpeichernAlsTextOhneFormate)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("text.txt"));
    Dateiwahlskript dateien{{name}};
    vorgeben({{"Fett", "Äpfel"}, {"1111", "00000"}});
    zeigen([](TfTextEditor &e) {
        e.spbSave->click();
        e.BitBtn2->click();
    });
    QFile datei(name);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), QByteArray("Fett\r\n\xC4pfel\r\n"));
}

// Enter in a number field of the form goes on to the text.
TEST_F(Texteditor, EnterInZahlfeldernFuehrtZumText)
{
    for (const char *feld : {"SpinEdit1", "SpinEdit3"}) {
        SCOPED_TRACE(feld);
        bool imtext = false;
        zeigen([&](TfTextEditor &e) {
            // Made the active window whatever a test before left active.
            QApplication::setActiveWindow(&e);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
            QWidget *w = e.findChild<QWidget *>(QString::fromLatin1(feld));
            w->setFocus();
            QTest::keyClick(w, Qt::Key_Return);
            imtext = QApplication::focusWidget() == e.RichEdit1 || e.RichEdit1->hasFocus();
            e.BitBtn2->click();
        });
        EXPECT_TRUE(imtext);
    }
}

// The gradient preview runs from the text colour to the second colour along
// the chosen direction.
TEST_F(Texteditor, VerlaufsvorschauFolgtDerRichtung)
{
    werkzeugeinstellungen.farbe1 = 0x000000;
    werkzeugeinstellungen.farbe2 = 0xFFFFFF;
    for (uint8_t verlauf : {uint8_t(1), uint8_t(2)}) {
        SCOPED_TRACE(int(verlauf));
        texteditorzustand.textverlauf = verlauf;
        texteditorzustand.dreideffekt = 0;
        QImage bild;
        bool sichtbar = false;
        zeigen([&](TfTextEditor &e) {
            e.verlaufpaintbox->resize(100, 100);
            sichtbar = e.Verlaufspanel->isVisible();
            bild = e.verlaufpaintbox->grab().toImage();
            e.BitBtn2->click();
        });
        ASSERT_FALSE(bild.isNull());
        EXPECT_TRUE(sichtbar);
        const QPoint anfang(2, 2);
        const QPoint ende = verlauf == 1 ? QPoint(bild.width() - 3, 2) : QPoint(2, bild.height() - 3);
        const QPoint quer = verlauf == 1 ? QPoint(2, bild.height() - 3) : QPoint(bild.width() - 3, 2);
        EXPECT_LT(qGray(bild.pixel(anfang)), 40);
        EXPECT_GT(qGray(bild.pixel(ende)), 215);
        EXPECT_EQ(bild.pixel(quer), bild.pixel(anfang)); // no change across the direction
    }
}

// Saved as ".rtf" and opened again, a text keeps every style; opening does
// not touch the user's clipboard.
TEST_F(Texteditor, RtfBehaeltDieFormate)
{
    QTemporaryDir dir;
    for (const char *endung : {"rtf", "RTF"}) {
        SCOPED_TRACE(endung);
        const QString name = dir.filePath(QStringLiteral("text.") + QString::fromLatin1(endung));
        const Text text{{"Fett hoch", "grund tief", "alles"}, {"11110WWWW", "GGGGG0wwww", "12348"}};
        vorgeben(text);
        {
            Dateiwahlskript dateien{{name}};
            zeigen([](TfTextEditor &e) {
                e.spbSave->click();
                e.BitBtn2->click();
            });
        }
        QApplication::clipboard()->setText(QStringLiteral("meins"));
        vorgeben({{"x"}, {"0"}});
        {
            Dateiwahlskript dateien{{name}};
            zeigen([](TfTextEditor &e) {
                e.spbOpen->click();
                e.BitBtn1->click();
            });
        }
        const Text t = ergebnis();
        EXPECT_EQ(t.zeilen, text.zeilen);
        EXPECT_EQ(t.stile, text.stile);
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("meins"));
    }
}

// Word wrap, line width and alignment: the wrapped text is as wide as the
// line width at the display scale, the alignment button sets the format
// the text tools read, and without wrap the format reads 4.
TEST_F(Texteditor, UmbruchBreiteUndAusrichtung)
{
    texteditorzustand.absatzformat = 0;
    vorgeben({{"abc"}, {"000"}});
    int breite = 0;
    bool ausrichtungsichtbar = false;
    Qt::Alignment ausrichtung;
    zeigen([&](TfTextEditor &e) {
        e.ComboBox2->setCurrentIndex(3); // 50 %
        e.SpinEdit3->setValue(200);
        breite = e.RichEdit1->width();
        ausrichtungsichtbar = e.spbAlignMiddle->isVisible();
        e.spbAlignMiddle->click();
        ausrichtung = e.RichEdit1->document()->firstBlock().blockFormat().alignment();
        e.BitBtn1->click();
    });
    EXPECT_EQ(editor->TextSizeFaktor, 4.0);
    EXPECT_EQ(breite, 400);
    EXPECT_TRUE(ausrichtungsichtbar);
    EXPECT_TRUE(ausrichtung & Qt::AlignHCenter);
    EXPECT_FLOAT_EQ(editor->TextFormat(), 1.0f);

    texteditorzustand.absatzformat = 4;
    zeigen([&](TfTextEditor &e) {
        ausrichtungsichtbar = e.spbAlignMiddle->isVisible();
        e.BitBtn1->click();
    });
    EXPECT_FALSE(ausrichtungsichtbar);
    EXPECT_FLOAT_EQ(editor->TextFormat(), 4.0f);
}

// Closing the editor enables the main window's tool-group buttons again.
TEST_F(Texteditor, WerkzeuggruppenNachDemSchliessenFrei)
{
    QToolButton *gruppe = nullptr;
    for (QToolButton *k : fenster->findChildren<QToolButton *>())
        if (k->toolTip() == QStringLiteral("Zoomfunktionen"))
            gruppe = k;
    ASSERT_NE(gruppe, nullptr);
    gruppe->setEnabled(false);
    zeigen([](TfTextEditor &e) { e.close(); });
    EXPECT_TRUE(gruppe->isEnabled());
}

// The colour panel gives the whole text the chosen colour and makes it the
// text colour of new texts; the swap button exchanges the two colours only.
TEST_F(Texteditor, FarbfelderSetzenTextfarbeUndTauschen)
{
    werkzeugeinstellungen.farbe1 = 0x000000;
    werkzeugeinstellungen.farbe2 = 0x00FF00;
    vorgeben({{"ab", "c"}, {"00", "0"}});
    QColor zeichen;
    zeigen([&](TfTextEditor &e) {
        {
            Formskript farbwahl{[](QDialog &d) {
                static_cast<QColorDialog &>(d).setCurrentColor(QColor(0, 0, 255));
                return int(QDialog::Accepted);
            }};
            e.primaerfarbe->click();
        }
        QTextCursor c(e.RichEdit1->document()->lastBlock());
        c.movePosition(QTextCursor::NextCharacter);
        zeichen = c.charFormat().foreground().color();
        e.SpeedButton3->click();
        e.BitBtn1->click();
    });
    EXPECT_EQ(zeichen, QColor(0, 0, 255));
    EXPECT_EQ(editor->TextFarbe, 0xFF0000u); // blue: red in the low byte
    EXPECT_EQ(werkzeugeinstellungen.farbe1, 0x00FF00u);
    EXPECT_EQ(werkzeugeinstellungen.farbe2, 0xFF0000u);
}

} // namespace texteditor_test
