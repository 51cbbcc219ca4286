// A golden image of the texts the text tools make on the real main window: a
// flow text with a bold word and a background, a comment with its author's
// stamp on light yellow, a note with leader line and shelf, and a text whose
// "$" variable shows the drawing information's value.
#include <gtest/gtest.h>

#include <QDialog>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <functional>

#include "files/einstellungsdatei.h"
#include "kernel/speicher/kommentarautoren.h"
#include "kernel/speicher/projektdatentabelle.h"
#include "files/werkzeugeinstellungen.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/formlauf.h"
#include "shell/text/texteditor.h"
#include "shell/werkzeugfenster.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "tools/texteditorzustand.h"
#include "gemeinsam/vergleichsbild.h"
#include "shell/editorbedienung.h"

namespace textbild_test {

using Bedienung = Editorbedienung;

class Textbild : public Werkzeugfenster
{
protected:
    void SetUp() override
    {
        Werkzeugfenster::SetUp();
        werkzeugeinstellungen.deffontname = QStringLiteral("Arial");
        werkzeugeinstellungen.deftextheigth = QStringLiteral("14");
        werkzeugeinstellungen.zeilenabstand = QStringLiteral("100");
        werkzeugeinstellungen.absatzformat = QStringLiteral("4");
        werkzeugeinstellungen.farbe1 = 0x000000;
        werkzeugeinstellungen.farbe2 = 0x80FFFF;
        texteditorzustand.letztertextwinkel = 0.0f;
        texteditorzustand.zeilenabstand = 100;
        stifte = einstellungsdatei.stifteinstellungen;
        einstellungsdatei.stifteinstellungen.hinweisstift = 2;
        einstellungsdatei.stifteinstellungen.hinweisstil = 1;
        einstellungsdatei.stifteinstellungen.hinweispfeil = 4;
        speicher.ursprungx = speicher.ursprungy = 0;
        kommentarautoren = {};
        kommentarautoren.zellen[1] = {benutzernamelesen(), QStringLiteral("KL"), QString::number(0x4010E0)};
        global.textvariablenersetzen = 1;
        projektdatentabelle.wertsetzen(9, QStringLiteral("Haus Müller"));
        undozuruecksetzen();
    }
    void TearDown() override
    {
        einstellungsdatei.stifteinstellungen = stifte;
        projektdatentabelle.wertsetzen(9, QString());
        Werkzeugfenster::TearDown();
    }

    // Clicks the points with tool f; the editor is worked by 'bedienen'.
    void setzen(uint16_t f, std::initializer_list<QPoint> punkte, const Bedienung &bedienen)
    {
        werkzeug(f);
        global.mausstopp = 0;
        Formskript skript{editorbedienen(bedienen)};
        for (QPoint p : punkte)
            klicken(p);
    }

    TStifteinstellungen stifte;
};

// Types the lines (after what the editor holds) and presses OK.
Bedienung tippen(const QStringList &zeilen, int fett = 0)
{
    return [zeilen, fett](TfTextEditor &e) {
        e.RichEdit1->setFocus();
        for (int i = 0; i < zeilen.size(); ++i) {
            if (i > 0)
                QTest::keyClick(e.RichEdit1, Qt::Key_Return);
            QTest::keyClicks(e.RichEdit1, zeilen[i]);
        }
        if (fett > 0) {
            QTextCursor c(e.RichEdit1->document());
            c.setPosition(0);
            c.setPosition(fett, QTextCursor::KeepAnchor);
            e.RichEdit1->setTextCursor(c);
            e.spbBold->click();
        }
        e.BitBtn1->click();
    };
}

TEST_F(Textbild, VergleichsbildDerTextwerkzeuge)
{
    setzen(500, {{40, 40}}, tippen({QStringLiteral("Grundriss EG"), QStringLiteral("Wohnen 24 qm")}, 9));
    werkzeug(505);
    klicken({50, 48});
    // The comment's stamp holds the date and time: a fixed one for the image.
    setzen(508, {{40, 160}}, [](TfTextEditor &e) {
        QTextCursor c(e.RichEdit1->document()->firstBlock());
        c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        c.insertText(QStringLiteral("KL 01.02.2026  10:30:00"));
        e.RichEdit1->setTextCursor(c);
        c.movePosition(QTextCursor::End);
        e.RichEdit1->setTextCursor(c);
        e.RichEdit1->setFocus();
        QTest::keyClicks(e.RichEdit1, QStringLiteral("Tuer pruefen"));
        e.BitBtn1->click();
    });
    setzen(504, {{300, 60}, {360, 140}, {460, 140}}, tippen({QStringLiteral("Estrich 5 cm")}));
    setzen(500, {{40, 260}}, tippen({QStringLiteral("$ProjName")}));
    ASSERT_EQ(speicher.objektanzahl > 0, true);

    global.mausstopp = 0;
    fenster->ansicht().Figurzeichnen();
    vergleichsbildpruefen(fenster->ansicht().Zeichenflaeche->bildschirmbild.copy(QRect(0, 0, 520, 320)),
                          QStringLiteral("textwerkzeuge_vorlage.png"));
}

} // namespace textbild_test
