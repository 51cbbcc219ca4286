// The flow of a run: counted loops, conditionals, subroutines, includes and
// the limits that stop a run instead of writing past a table.
#include <QFile>
#include <QTemporaryDir>

#include "files/pfadeinstellungen.h"
#include "input/makrowarten.h"
#include "macro/makrotest.h"

namespace ablauf_test {

struct Fall
{
    const char *quelle;
    const char *stapel;
    const char *meldung;
};

class Ablauf : public Makrotest, public ::testing::WithParamInterface<Fall>
{
};

TEST_P(Ablauf, LaesstDenStapelOderDenFehler)
{
    const Fall &f = GetParam();
    const QStringList s = lauf(QString::fromUtf8(f.quelle));
    EXPECT_EQ(s.join(QLatin1Char('|')), QString::fromUtf8(f.stapel)) << f.quelle;
    EXPECT_EQ(letztemeldung(), QString::fromUtf8(f.meldung)) << f.quelle;
}

const Fall faelle[] = {
    // A loop runs its body once for 0 and 1.
    {"0 { x }", "x", ""},
    {"1 { x }", "x", ""},
    {"3 { x }", "x|x|x", ""},
    {"/n 0 DEF 3 { 2 { n INC /n EXCH DEF } } n", "6", ""},
    {"}", "", "Schleifende ohne Schleifenanfang"},
    {"2.5 { x }", "2.5", "Unbekannter Fehler führte zum Abbruch bei {  2.5     "},
    // A negative count would run some four billion passes.
    {"-1 { x }", "-1", "Ungültiger Parameter bei {"},
    // After an error in the body the loop does not jump back.
    {"3 { ADD }", "", "Zuwenig Parameter für ADD"},
    // EXIT ends the innermost loop.
    {"5 { a 0 EXIT } 5 { b 1 EXIT }", "a|a|a|a|a|b", ""},
    {"3 { 3 { i 1 EXIT } o }", "i|o|i|o|i|o", ""},
    {"1 EXIT", "1", "EXIT nur innerhalb von Schleifen erlaubt"},
    // IF, ELSE, ENDIF: only "0" is false.
    {"0 IF a ELSE b ENDIF c", "b|c", ""},
    {"-1 IF a ELSE b ENDIF c", "a|c", ""},
    {"() IF a ENDIF", "a", ""},
    {"0 IF a ENDIF c", "c", ""},
    {"0 IF 1 IF a ELSE b ENDIF ELSE c ENDIF", "c", ""},
    {"1 IF 0 IF a ELSE b ENDIF ELSE c ENDIF", "b", ""},
    // CALL and RETURN; labels end the main program; names ignore case.
    {"1 (Teil) CALL 3 # teil# 2 RETURN", "1|2|3", ""},
    {"(A) CALL subroutine # a# subroutine (b) CALL subroutine RETURN b# subroutine RETURN",
     "A|b|A|no", ""},
    {"(fehlt) CALL", "", "Unterprogramm \"fehlt\" nicht gefunden"},
    {"RETURN", "", "RETURN ohne CALL"},
    {"(l) CALL # l# ADD RETURN", "", "Zuwenig Parameter für ADD in l#"},
    // Endless recursion is stopped at the depth of the return table.
    {"(r) CALL # r# (r) CALL", "", "Unerlaubter rekursiver Aufruf von r. in r#"},
    // Loops nested deeper than their table.
    {"(t) CALL # t# 1 { (t) CALL }", "", "Unerlaubter rekursiver Aufruf von t. in t#"},
};

INSTANTIATE_TEST_SUITE_P(Makro, Ablauf, ::testing::ValuesIn(faelle));

TEST_F(Makrotest, ZuTiefeSchleifenSindEinFehler)
{
    QString quelle;
    for (int i = 0; i < 2001; ++i)
        quelle += QStringLiteral("1 { ");
    lauf(quelle);
    EXPECT_EQ(letztemeldung(), QStringLiteral("Zu tief verschachtelte Schleifen bei {"));
    EXPECT_EQ(makrolauf.schleifentiefe(), 2000);
}

TEST_F(Makrotest, VollerStapelIstEinFehler)
{
    lauf(QStringLiteral("200000 { x }"));
    EXPECT_EQ(makrolauf.stapelhoehe(), stapelmaximum);
    EXPECT_EQ(letztemeldung(), QStringLiteral("Der Stapel ist voll (131072 Werte) bei x"));
    lauf(QStringLiteral("x 200000 { DUP }"));
    EXPECT_EQ(letztemeldung(), QStringLiteral("Der Stapel ist voll (131072 Werte) bei DUP"));
}

TEST_F(Makrotest, SchrittgrenzeUndAbbruchBeendenEinenEndlosenLauf)
{
    makrolauf.schrittgrenze = 100000;
    lauf(QStringLiteral("2000000000 { 1 POP }"));
    EXPECT_EQ(makrolauf.makrofehler, 1);
    EXPECT_LE(makrolauf.schritte, 100000);
    EXPECT_TRUE(texte().isEmpty());
    makrolauf.schrittgrenze = 0;

    // Esc, seen between tokens, stops the run as well.
    protokoll.escab = 0;
    lauf(QStringLiteral("2000000000 { 1 POP }"));
    EXPECT_EQ(makrolauf.makrofehler, 1);
    EXPECT_GE(protokoll.anzahl("nachrichtenverarbeiten"), 1);
    EXPECT_EQ(global.makrolaeuft, 0);
}

// A run borrows two flags for its length: "a macro runs" and the uncoloured
// selection hold while it runs and go back when it ends, also when the window
// gives up with an exception as the run starts, so that the next run is not
// refused as if one were still running.
TEST_F(Makrotest, DerLaufGibtSeineSchalterAufJedemWegZurueck)
{
    global.markierungsfarbe = 1;
    int laeuft = -1, farbe = -1;
    protokoll.beiaufruf = [&](const Aufruf &a) {
        if (a.name == "makrolaufanzeigen" && laeuft < 0) {
            laeuft = global.makrolaeuft;
            farbe = global.markierungsfarbe;
        }
    };
    EXPECT_EQ(lauf(QStringLiteral("1 2 ADD")).join('|'), QStringLiteral("3"));
    EXPECT_EQ(laeuft, 1);
    EXPECT_EQ(farbe, 3);
    EXPECT_EQ(global.makrolaeuft, 0);
    EXPECT_EQ(global.markierungsfarbe, 1);

    protokoll.beiaufruf = [](const Aufruf &a) {
        if (a.name == "makrolaufanzeigen")
            throw std::runtime_error("abgebrochen");
    };
    EXPECT_THROW(makroausfuehren(QStringLiteral("1 2 ADD")), std::runtime_error);
    protokoll.beiaufruf = nullptr;
    EXPECT_EQ(global.makrolaeuft, 0);
    EXPECT_EQ(global.markierungsfarbe, 1);
    EXPECT_EQ(lauf(QStringLiteral("4 5 ADD")).join('|'), QStringLiteral("9"));
    EXPECT_TRUE(texte().isEmpty());
}

TEST_F(Makrotest, IncludeHaengtUnterprogrammeAn)
{
    QTemporaryDir ordner;
    makroverzeichnis.makropfad = ordner.path() + QLatin1Char('/');
    QFile datei(ordner.filePath(QStringLiteral("Teile.MAK")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("quadrat#\r\nDUP\r\nMUL\r\nRETURN\r\n");
    datei.close();
    QFile text(ordner.filePath(QStringLiteral("kein.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.close();

    EXPECT_EQ(lauf(QStringLiteral("(teile.mak) INCLUDE 7 (Quadrat) CALL")).join('|'), QStringLiteral("49"));
    EXPECT_TRUE(texte().isEmpty());
    lauf(QStringLiteral("(fehlt.mak) INCLUDE"));
    const QString &basis = makroverzeichnis.makropfad;
    EXPECT_EQ(letztemeldung(), QStringLiteral("Das eingebundene Makro ") + basis +
                                   QStringLiteral("fehlt.mak konnte nicht gefunden werden."));
    lauf(QStringLiteral("(kein.txt) INCLUDE"));
    EXPECT_EQ(letztemeldung(), QStringLiteral("Die Datei ") + basis + QStringLiteral("kein.txt ist kein Makro"));
    // A name that would leave the macro folder is not found.
    lauf(QStringLiteral("(../Teile.MAK) INCLUDE"));
    EXPECT_EQ(letztemeldung(), QStringLiteral("Das eingebundene Makro ") + makroverzeichnis.makropfad +
                                   QStringLiteral("../Teile.MAK konnte nicht gefunden werden."));
}

TEST_F(Makrotest, RunfileStartetMitArgumentlisteUndMeldetFehlendes)
{
    lauf(QStringLiteral("(/bin/true) (a; echo b) 1 RUNFILE"));
    EXPECT_TRUE(texte().isEmpty());
    lauf(QStringLiteral("(/gibt/es/nicht) ( ) 0 RUNFILE"));
    EXPECT_EQ(letztemeldung(),
              QStringLiteral("Die aufgerufene Datei /gibt/es/nicht konnte nicht gestartet werden."));

    // A relative name is found in the macro folder, never in the current
    // folder the program happens to run in.
    QTemporaryDir aktuell, makroordner;
    for (const QString &ordner : {aktuell.path(), makroordner.path()}) {
        QFile skript(ordner + QStringLiteral("/werkzeug.sh"));
        ASSERT_TRUE(skript.open(QIODevice::WriteOnly));
        skript.write("#!/bin/sh\ntouch \"$1\"\n");
        skript.close();
        skript.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    const QString vorher = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(aktuell.path()));
    const QString marke = aktuell.filePath(QStringLiteral("gestartet"));
    makroverzeichnis.makropfad.clear();
    lauf(QStringLiteral("(werkzeug.sh) (%1) 1 RUNFILE").arg(marke));
    EXPECT_FALSE(QFile::exists(marke));
    EXPECT_EQ(letztemeldung(), QStringLiteral("Die aufgerufene Datei werkzeug.sh konnte nicht gestartet werden."));
    makroverzeichnis.makropfad = makroordner.path() + QLatin1Char('/');
    const qsizetype gezeigt = texte().size();
    lauf(QStringLiteral("(werkzeug.sh) (%1) 1 RUNFILE").arg(marke));
    EXPECT_TRUE(QFile::exists(marke));
    EXPECT_EQ(texte().size(), gezeigt);
    QDir::setCurrent(vorher);
    makroverzeichnis.makropfad.clear();
}

TEST_F(Makrotest, BilanzpruefungImDebugmodus)
{
    makrolauf.debugmodus = 1;
    lauf(QStringLiteral("1 IF a /x"));
    EXPECT_EQ(texte(), (QStringList{QStringLiteral("Fehler: unterschiedliche Anzahl IF und ENDIF"),
                                    QStringLiteral("Fehler: unterschiedliche Anzahl /var und DEF")}));
    // The first token still runs.
    EXPECT_EQ(stapel(), QStringList{QStringLiteral("1")});
    EXPECT_EQ(makrolauf.bilanz[0], 1);
    EXPECT_EQ(makrolauf.bilanz[2], 1);
    makrolauf.debugmodus = 0;
}

TEST_F(Makrotest, DerEditorGehtBeiseiteSolangeSeinQuelltextLaeuft)
{
    const std::vector<std::string_view> nur = {"editorbeiseite", "editorzurueck"};
    using Zeilen = std::vector<std::string>;
    // A run of the editor's source: aside before the compile, back at its end.
    lauf(QStringLiteral("1 POP"));
    EXPECT_EQ(protokoll.zeilen(nur), (Zeilen{"editorbeiseite", "editorzurueck"}));
    EXPECT_TRUE(protokoll.enthaelt("pause 1"));

    // Waiting for a click it stays aside; the end of the run brings it back.
    protokoll.aufrufe.clear();
    lauf(QStringLiteral("GETCURSOR 1 POP"));
    ASSERT_EQ(makrowarten.makrowartet, 1);
    EXPECT_EQ(protokoll.zeilen(nur), Zeilen{"editorbeiseite"});
    makroabbrechen();
    EXPECT_EQ(protokoll.zeilen(nur), (Zeilen{"editorbeiseite", "editorzurueck"}));

    // The debug mode shows the run in the editor; a compiled macro file runs
    // without it.
    protokoll.aufrufe.clear();
    makrolauf.debugmodus = 1;
    lauf(QStringLiteral("1 POP"));
    makrolauf.debugmodus = 0;
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("m.mak"));
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("1\r\nPOP\r\n#\r\n#\r\n");
    datei.close();
    ASSERT_TRUE(makrodateiausfuehren(pfad));
    EXPECT_TRUE(protokoll.zeilen(nur).empty());
    EXPECT_TRUE(texte().isEmpty());
}

} // namespace ablauf_test
