// Messages, questions, text files, the drawing information, the error box
// and the waits for a cursor input with their resume, headless: the click
// of tool 39 is stood in for by its answer in the wait state.
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include "files/pfadeinstellungen.h"
#include "files/symboldatei.h"
#include "gemeinsam/dateigrenze.h"
#include "input/makrowarten.h"
#include "kernel/speicher/entfernen.h"
#include "kernel/speicher/projektdatentabelle.h"
#include "kernel/speicher/undo.h"
#include "layers/dateneingabe.h"
#include "macro/makrotest.h"
#include "macro/makrozeichnung.h"
#include "platform/dateiwahl.h"
#include "platform/formlauf.h"

namespace abfragen_test {

using Z = Zeichnungsbau;

class Abfragen : public Makrotest
{
protected:
    // The click of tool 39 at a point (drawing units): the tool's answer,
    // then the resume the window's timer would run.
    void klicken(Punkt p, uint8_t taste = 1, int32_t objekt = 0)
    {
        ASSERT_EQ(makrowarten.makrowartet, 1);
        ASSERT_EQ(global.funktion, 39);
        global.punkt1x = (p.x - speicher.ursprungx) / global.zoomfaktor;
        global.punkt1y = (p.y - speicher.ursprungy) / global.zoomfaktor;
        makrowarten.makromaustaste = taste;
        makrowarten.makroobjekt = objekt;
        makrofortsetzen();
    }
};

TEST_F(Abfragen, GetcursorWartetUndSchreibtDenPunkt)
{
    global.funktion = 1;
    global.einheitenfaktor = 0.1; // cm
    lauf(QStringLiteral("1 GETCURSOR 2 cursorx cursory mousebutton"));
    EXPECT_EQ(stapel(), QStringList{QStringLiteral("1")});
    EXPECT_EQ(protokoll.anzahl("fortsetzen"), 0);
    EXPECT_EQ(protokoll.anzahl("startparameter"), 1);
    EXPECT_EQ(global.makrolaeuft, 0);
    // While it waits the drawing is not replaced.
    EXPECT_FALSE(zeichnungswechselerlaubt());
    EXPECT_FALSE(makroausfuehren(QStringLiteral("1")));
    // A click 10 mm right of and 5 mm above the origin.
    klicken({10, -5});
    EXPECT_EQ(stapel(), (QStringList{"1", "2", "1", "0,5", "1"}));
    EXPECT_EQ(global.funktion, 1);
    EXPECT_EQ(makrowarten.makrowartet, 0);
    // The run ended: the panel mode is left.
    EXPECT_EQ(protokoll.anzahl("makrolaufbeenden"), 1);
    EXPECT_TRUE(zeichnungswechselerlaubt());
}

TEST_F(Abfragen, RechtsklickUndGedrehteAchsen)
{
    global.achsenwinkel = 90;
    lauf(QStringLiteral("GETCURSOR cursorx cursory mousebutton"));
    // A point 10 above the origin on the sheet lies on the turned x axis.
    klicken({0, -10}, 2);
    QStringList s = stapel();
    ASSERT_EQ(s.size(), 3);
    EXPECT_NEAR(s[0].replace(',', '.').toDouble(), 10, 1e-9);
    EXPECT_NEAR(s[1].replace(',', '.').toDouble(), 0, 1e-9);
    EXPECT_EQ(s[2], QStringLiteral("2"));
}

TEST_F(Abfragen, GetlineLiestDieGepickteLinie)
{
    global.stiftbreiten[2] = 0.35;
    global.stift = 2;
    global.farbe = 0x030201;
    const int32_t linie = Z::gestempelt(Z::linie({0, 0}, {10, -20}));
    lauf(QStringLiteral("GETLINE linex1 liney1 linex2 liney2 linewidth linered lineblue"));
    klicken({5, -10}, 1, linie);
    EXPECT_EQ(stapel(), (QStringList{QString::number(linie), "0", "0", "10", "20", "0,35", "1", "3"}));
    // Empty space: 0 is pushed, the ends read 0, the other values stay.
    lauf(QStringLiteral("/linewidth 7 DEF GETLINE linex2 linewidth"));
    klicken({50, 50}, 1, 0);
    EXPECT_EQ(stapel(), (QStringList{"0", "0", "7"}));
}

TEST_F(Abfragen, GetarcUndGetsymbol)
{
    const int32_t bogen = Z::gestempelt(Z::bogen({10, -10}, 5, 5, 0, 90));
    lauf(QStringLiteral("GETARC arcxm arcym arcrx arcw2"));
    klicken({15, -10}, 1, bogen);
    EXPECT_EQ(stapel(), (QStringList{QString::number(bogen), "10", "10", "5", "90"}));

    Z::gruppenanfang(QStringLiteral("Stuhl.ZES"));
    const int32_t gruppe = Z::letztes();
    Z::gestempelt(Z::linie({0, 0}, {1, 1}));
    Z::gruppenende();
    lauf(QStringLiteral("GETSYMBOL"));
    klicken({0, 0}, 1, gruppe);
    EXPECT_EQ(stapel(), QStringList{QStringLiteral("Stuhl")});
    lauf(QStringLiteral("GETSYMBOL"));
    klicken({0, 0}, 1, 0);
    EXPECT_EQ(stapel(), QStringList{QStringLiteral("nosymbol")});
}

TEST_F(Abfragen, GetcursormoveUndPlus)
{
    global.zoomfaktor = 0.5;
    lauf(QStringLiteral("3 4 MOVETO 1 2 3 4 GETCURSORMOVE"));
    EXPECT_EQ(makrowarten.makrofadenkreuzrahmen, 1);
    EXPECT_EQ(makrowarten.makrorahmen, (std::array<double, 4>{1, 2, 3, 4}));
    EXPECT_TRUE(stapel().isEmpty());
    makroabbrechen();
    lauf(QStringLiteral("GETCURSORPLUS"));
    EXPECT_EQ(makrowarten.makrofadenkreuzplus, 1);
    EXPECT_EQ(global.cursorx, 6.0);
    EXPECT_EQ(global.cursory, -8.0);
    // The stop button ends the wait at once and gives the tool back.
    makroabbrechen();
    EXPECT_EQ(makrowarten.makrowartet, 0);
    EXPECT_EQ(protokoll.anzahl("makrolaufbeenden"), 2);
}

TEST_F(Abfragen, MovesymbolOhneSymbolWartetNicht)
{
    lauf(QStringLiteral("(fehlt.zes) 0 0 0 MOVESYMBOL"));
    EXPECT_EQ(letztemeldung(), QStringLiteral("Das Symbol fehlt.zes konnte nicht gefunden werden."));
    // The stopped run must not wait for a click that would resume it.
    EXPECT_EQ(makrowarten.makrowartet, 0);
    EXPECT_EQ(makrowarten.makrosymbolverschieben, 0);
    EXPECT_NE(global.funktion, 39);
}

TEST_F(Abfragen, MovesymbolMitGruppennamenHaengtDieGruppeAn)
{
    // What selecting a group needs: its layer and sub-layer selectable.
    global.planteilfolie[1] = 1;
    global.auswahlaktivefolie = 1;
    global.liniensichtbar = 1;
    Z::gruppenanfang(QStringLiteral("Tisch"));
    Z::gestempelt(Z::linie({0, 0}, {10, 10}));
    Z::gruppenende();
    lauf(QStringLiteral("(Tisch) 0 9 0 MOVESYMBOL"));
    EXPECT_EQ(makrowarten.makrowartet, 1);
    EXPECT_EQ(makrowarten.makrosymbolverschieben, 1);
    EXPECT_EQ(makrowarten.makrosymbolanker, 0); // 9 is no anchor: the centre
    EXPECT_EQ(makrowarten.makrosymbolentfernen, 0);
    EXPECT_EQ(speicher.auswahlvorhanden, 1);
}

TEST_F(Abfragen, SymbolWirdGeladenUndAmPunktPlatziert)
{
    QTemporaryDir ordner;
    makroverzeichnis.makropfad = ordner.path() + QLatin1Char('/');
    // The symbol file: a line from (0, 0) to (10, 0) at scale 1, written by
    // the symbol writer and then taken out of the drawing again.
    auswahlsetzen(Z::gestempelt(Z::linie({0, 0}, {10, 0})), 1);
    QFile datei(ordner.filePath(QStringLiteral("Bank.ZES")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(symboldatenerzeugen());
    datei.close();
    auswahlentfernen();
    ASSERT_EQ(speicher.objektanzahl, 0);
    lauf(QStringLiteral("20 -30 MOVETO (bank) 0 LOADSYM"));
    EXPECT_TRUE(texte().isEmpty());
    ASSERT_EQ(lebende().size(), 1u);
    const int32_t linie = lebende().front();
    EXPECT_EQ(Z::strecke(linie), (Strecke{{20, 30}, {30, 30}}));
    EXPECT_EQ(speicher.objektmarkiert[linie], 0);
    EXPECT_EQ(symboldatei.symbolunplatziert, 0);
    lauf(QStringLiteral("(Stuhl) 0 LOADSYM"));
    EXPECT_EQ(letztemeldung(), QStringLiteral("Das Symbol Stuhl.ZES konnte nicht gefunden werden."));
}

TEST_F(Abfragen, MeldungenFragenUndEingaben)
{
    meldungen->antworten({KnopfOk, KnopfNein});
    // The question box "Dateneingabe" asks and gives what was typed.
    QString frage;
    Formskript formen{[&frage](QDialog &form) {
        if (auto *box = dynamic_cast<TDateneingabe *>(&form)) {
            frage = box->Frage->text();
            box->Antwort->setText(QStringLiteral("42"));
        }
        return int(QDialog::Accepted);
    }};
    lauf(QStringLiteral("(Achtung) ALERT (Wirklich?) QUESTION (Zahl?) INPUT (Hinweis) SHOWHINT HIDEHINT"));
    EXPECT_EQ(stapel(), (QStringList{"Nein", "42"}));
    EXPECT_EQ(texte(), (QStringList{"Achtung", "Wirklich?"}));
    EXPECT_EQ(formen.formen(), QStringList{QStringLiteral("Dateneingabe")});
    EXPECT_EQ(frage, QStringLiteral("Zahl?"));
    EXPECT_EQ(protokoll.texte("hinweiszeigen"), QStringList{QStringLiteral("Hinweis")});
    EXPECT_EQ(protokoll.anzahl("hinweisverbergen"), 1);

    // The key pressed since the last question, which forgets it.
    funktionstastemerken(5);
    EXPECT_EQ(lauf(QStringLiteral("GETFKEY fkey")).join('|'), QStringLiteral("5"));
    EXPECT_EQ(lauf(QStringLiteral("GETFKEY fkey")).join('|'), QStringLiteral("0"));
    funktionstastemerken(1); // F1 is not asked for
    EXPECT_EQ(lauf(QStringLiteral("GETFKEY fkey")).join('|'), QStringLiteral("0"));
}

TEST_F(Abfragen, ZeichnungsinformationLesenUndSchreiben)
{
    projektdatentabelle.init();
    lauf(QStringLiteral("-5 abc GETPINFO 5 0 GETPINFO 5 1 GETPINFO 49 0 GETPINFO 60 0 GETPINFO"));
    EXPECT_EQ(projektdatentabelle.zelle(5, 1), QStringLiteral("abc"));
    EXPECT_EQ(stapel(), (QStringList{"abc", "$BauhZusatz1", "1", ""}));
    lauf(QStringLiteral("-57 x GETPINFO"));
    EXPECT_TRUE(texte().isEmpty());
    lauf(QStringLiteral("-58 x GETPINFO"));
    EXPECT_EQ(letztemeldung(), QStringLiteral("Ungültiger Parameter bei GETPINFO"));
}

TEST_F(Abfragen, TextdateiRundlaufMitUmlauten)
{
    QTemporaryDir ordner;
    makroverzeichnis.makropfad = ordner.path() + QLatin1Char('/');
    lauf(QStringLiteral("(daten.txt) () 1 FILEOPEN POP (Größe: 5 m²) FILEWRITE (zweite Zeile) FILEWRITE 1 FILECLOSE "
                        "(daten.txt) () 0 FILEOPEN POP FILEREAD FILEREAD FILEREAD 0 FILECLOSE"));
    EXPECT_TRUE(texte().isEmpty()) << texte().join('\n').toStdString();
    EXPECT_EQ(stapel(), (QStringList{"Größe: 5 m²", "zweite Zeile", "EOF"}));
    QFile datei(ordner.filePath(QStringLiteral("daten.txt")));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), QByteArray("Gr\xF6\xDF" "e: 5 m\xB2\r\nzweite Zeile\r\n"));
}

// A text file that cannot be written whole (a full disk, here a file size
// limit, which binds root too) keeps the old file, and the macro is told.
TEST_F(Abfragen, TextdateiDieNichtGanzGeschriebenWirdBleibtAlt)
{
    QTemporaryDir ordner;
    makroverzeichnis.makropfad = ordner.path() + QLatin1Char('/');
    QFile alt(ordner.filePath(QStringLiteral("daten.txt")));
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("alt\r\n");
    alt.close();
    {
        const Dateigrenze grenze(64);
        lauf(QStringLiteral("(daten.txt) () 1 FILEOPEN POP (") + QString(200, QLatin1Char('x')) +
             QStringLiteral(") FILEWRITE 1 FILECLOSE"));
    }
    EXPECT_EQ(letztemeldung(), QStringLiteral("Datei: ") + ordner.filePath(QStringLiteral("daten.txt")) +
                                   QStringLiteral(" konnte nicht geschrieben werden"));
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    EXPECT_EQ(alt.readAll(), QByteArray("alt\r\n"));
}

TEST_F(Abfragen, TextdateiFehler)
{
    QTemporaryDir ordner;
    makroverzeichnis.makropfad = ordner.path() + QLatin1Char('/');
    lauf(QStringLiteral("(fehlt.txt) () 0 FILEOPEN FILEREAD"));
    EXPECT_EQ(stapel(), QStringList{QStringLiteral("Error")});
    EXPECT_EQ(texte(),
              (QStringList{QStringLiteral("Datei ") + makroverzeichnis.makropfad + QStringLiteral("fehlt.txt nicht gefunden"),
                           QStringLiteral("Es ist keine Datei zum Laden geöffnet.")}));
    lauf(QStringLiteral("(a.txt) () 1 FILEOPEN (b.txt) ( ) 1 FILEOPEN"));
    EXPECT_EQ(letztemeldung(), QStringLiteral("Es ist bereits eine Datei zum Speichern geöffnet."));
    lauf(QStringLiteral("1 FILECLOSE"));
    EXPECT_EQ(letztemeldung(), QStringLiteral("Es ist keine Datei zum Speichern geöffnet."));
    // A cancelled file dialog pushes nothing.
    Dateiwahlskript wahl;
    EXPECT_TRUE(lauf(QStringLiteral("(x.txt) (Laden) 0 FILEOPEN")).isEmpty());
}

TEST_F(Abfragen, FehlerboxNenntDieZeile)
{
    const struct
    {
        const char *quelle;
        const char *meldung;
        int zeile;
    } faelle[] = {
        {"1 2 ADD\n\nADD\nADD", "Zuwenig Parameter für ADD", 3},
        {"7\n0 DIV", "Divison durch 0 bei DIV", 2},
        {"(Dach) CALL", "Unterprogramm \"Dach\" nicht gefunden", 1},
        // A word that is no command and no variable is a text: arithmetic
        // on it stops with its operands named.
        {"1\n\nabc ADD", "Unbekannter Fehler führte zum Abbruch bei ADD  1   abc  ", 3},
    };
    for (const auto &f : faelle) {
        meldungen.reset();
        meldungen = std::make_unique<Meldungsskript>();
        lauf(QString::fromUtf8(f.quelle));
        ASSERT_EQ(meldungen->meldungen().size(), 1u) << f.quelle;
        const Gezeigtemeldung &m = meldungen->meldungen().front();
        EXPECT_EQ(m.text, QString::fromUtf8(f.meldung));
        EXPECT_EQ(m.art, Meldungsart::Fehler);
        EXPECT_EQ(m.knoepfe, Knoepfe(KnopfOk));
        EXPECT_EQ(m.titel, QStringLiteral("Makrofehler in Zeile %1").arg(f.zeile));
        EXPECT_EQ(makrolauf.fehlerzeile, f.zeile);
        EXPECT_EQ(makrolauf.programm[size_t(makrolauf.fehlertoken)].zeile, f.zeile);
    }
}

} // namespace abfragen_test
