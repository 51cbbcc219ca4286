// The compiler: lines into tokens, literals, comments, end tokens, compiled
// macro files and the keyword table.
#include <QFile>
#include <QTemporaryDir>

#include "files/pfadeinstellungen.h"
#include "input/makrowarten.h"
#include "macro/makrobefehle.h"
#include "macro/makroquelltext.h"
#include "macro/makrotest.h"
#include "macro/makrouebersetzer.h"
#include "macro/makrozeichnung.h"
#include "kernel/speicher/geometriezugriff.h"

namespace uebersetzer_test {

QStringList tokens(const QString &zeile)
{
    QStringList t;
    for (const Makrozeilenstueck &s : zeilezerlegen(zeile))
        if (s.art != Makrotokenart::kommentar)
            t << s.token;
    return t;
}

TEST(Zerlegen, ZeilenGebenIhreTokens)
{
    const QString p = textpraefix();
    const struct
    {
        const char *zeile;
        QStringList tokens;
    } faelle[] = {
        {"10 20 ADD % sum", {"10", "20", "ADD"}},
        {"ab%c (x)", {}},
        {"% note", {}},
        {"%", {}},
        {"(a (b) c)ADD", {p + "a (b) c", "ADD"}},
        {"(open text", {p + "open text"}},
        {"() ", {p}},
        // The line's last piece, with no blank after it, is a word even
        // when bracketed.
        {"()", {"()"}},
        {"(Hallo)", {"(Hallo)"}},
        {"(Hallo) ", {p + "Hallo"}},
        {"(x y)(z)", {p + "x y", "(z)"}},
        {"a  b\tc", {"a", "b", "c"}},
        {"add", {"add"}},
        {"/name (Hans) DEF", {"/name", p + "Hans", "DEF"}},
        {"/name (Hans)", {"/name", "(Hans)"}},
        {"(x)(y) z", {p + "x", p + "y", "z"}},
        {"  ", {}},
        {"a%b c", {"a%b", "c"}},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(tokens(QString::fromUtf8(f.zeile)), f.tokens) << f.zeile;
}

TEST(Zerlegen, StueckeTragenIhreLageFuersFaerben)
{
    const std::vector<Makrozeilenstueck> s = zeilezerlegen(QStringLiteral("ADD (x y) % r"));
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].art, Makrotokenart::wort);
    EXPECT_EQ(s[0].anfang, 0);
    EXPECT_EQ(s[0].laenge, 3);
    EXPECT_EQ(s[1].art, Makrotokenart::text);
    EXPECT_EQ(s[1].anfang, 4);
    EXPECT_EQ(s[1].laenge, 5);
    EXPECT_EQ(s[2].art, Makrotokenart::kommentar);
    EXPECT_EQ(s[2].anfang, 10);
}

TEST_F(Makrotest, UebersetzungHaengtZweiEndtokensAnUndMerktZeilen)
{
    quelltextuebersetzen(QStringLiteral("1 2\r\n\r\nADD\nende#"));
    QStringList t;
    for (const Makrotoken &k : makrolauf.programm)
        t << k.text;
    EXPECT_EQ(t, (QStringList{"1", "2", "ADD", "ende#", "#", "#"}));
    EXPECT_EQ(makrolauf.programmlaenge, 4);
    EXPECT_EQ(makrolauf.programm[2].zeile, 3);
    EXPECT_EQ(makrolauf.programm[3].zeile, 4);
    EXPECT_TRUE(makrolauf.programm[3].ende);
    EXPECT_TRUE(makrolauf.programm[4].ende);
    EXPECT_GE(makrolauf.programm[2].befehl, 0);
}

TEST_F(Makrotest, EndtokensUndMarken)
{
    // "#" and a label end the run; "a#b" and "x##" do not.
    EXPECT_EQ(lauf(QStringLiteral("1 # 2")).join('|'), QStringLiteral("1"));
    EXPECT_EQ(lauf(QStringLiteral("1 marke# 2")).join('|'), QStringLiteral("1"));
    EXPECT_EQ(lauf(QStringLiteral("1 a#b x## 2")).join('|'), QStringLiteral("1|a#b|x##|2"));
}

TEST_F(Makrotest, KompiliertesMakroLaeuftAusDerDatei)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("test.mak"));
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("3\r\n4\r\nADD\r\n/r\r\n\xE4\r\nDEF\r\n#\r\n#\r\n");
    datei.close();
    ASSERT_TRUE(makrodateiausfuehren(pfad));
    // The run of a file ends with an empty program, stack and variables;
    // the macro folder is restored.
    EXPECT_TRUE(makrolauf.programm.empty());
    EXPECT_TRUE(makrolauf.stapel.empty());
    EXPECT_TRUE(makroverzeichnis.makropfad.isEmpty());
    EXPECT_TRUE(texte().isEmpty());

    // A short form of the errors, and error 99 ignored.
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("x\r\nROTATE\r\nADD\r\n#\r\n#\r\n");
    datei.close();
    ASSERT_TRUE(makrodateiausfuehren(pfad));
    EXPECT_EQ(texte(), QStringList{QStringLiteral("Es ist ein Fehler aufgetreten. Fehlercode: 1")});

    // A missing file.
    ASSERT_TRUE(makrodateiausfuehren(ordner.filePath(QStringLiteral("fehlt.mak"))));
    EXPECT_EQ(letztemeldung(), QStringLiteral("Es fehlt folgende Datei: ") + ordner.filePath(QStringLiteral("fehlt.mak")));

    // A damaged file (bytes no macro has, among lines that would draw) runs
    // nothing and says so.
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(QByteArray("0\r\n0\r\nMOVETO\r\n5\r\n5\r\nLINETO\r\n\x01\x9c\x00\x1b\r\n#\r\n#\r\n", 40));
    datei.close();
    ASSERT_TRUE(makrodateiausfuehren(pfad));
    EXPECT_EQ(texte().back(), QStringLiteral("Es ist ein Fehler aufgetreten. Fehlercode: 24"));
    EXPECT_TRUE(lebende().empty());
}

TEST_F(Makrotest, OffeneGruppeWirdAmEndeDesLaufsGeschlossen)
{
    lauf(QStringLiteral("(Fenster) BEGINGROUP a SHOW b SHOW"));
    const std::vector<int32_t> l = lebende();
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(speicher.objekttyp[l.front()], 8);
    EXPECT_EQ(recordansehen<tgruppendaten>(l.front())->name, QStringLiteral("Fenster"));
    for (int32_t p : l)
        EXPECT_EQ(speicher.objektmarkiert[p], 0) << p;
    EXPECT_EQ(makrozeichnung.makrogruppeoffen, 0);
}

TEST(Quelltextfortschritt, ZeigtSichHoechstensAlleHundertZeilenBeiNeuemWert)
{
    using Anzeige = std::vector<std::pair<qsizetype, int>>;
    const struct
    {
        qsizetype zeilen;
        Anzeige gezeigt; // line and percentage, as far as the test looks
    } faelle[] = {
        {1, {}},
        {101, {}},   // the last line is 100 lines after the first
        {102, {{101, 100}}},
        {350, {{101, 29}, {202, 58}, {303, 87}}},
        // Far more lines: 0 % shows once, 1 % where it is reached, 2 % next.
        {100000, {{101, 0}, {500, 1}, {1500, 2}}},
    };
    for (const auto &f : faelle) {
        Quelltextfortschritt fortschritt(f.zeilen);
        Anzeige gezeigt;
        // Every line of the short ones; the long one as far as the table goes.
        for (qsizetype i = 0; i < f.zeilen && (f.zeilen < 1000 || gezeigt.size() < f.gezeigt.size()); ++i)
            if (const int p = fortschritt.zeile(i); p >= 0)
                gezeigt.push_back({i, p});
        EXPECT_EQ(gezeigt, f.gezeigt) << f.zeilen;
    }
    EXPECT_EQ(quelltextfortschrittstext(29, false), QStringLiteral(" Compiliere Quelltext: 29%"));
    EXPECT_EQ(quelltextfortschrittstext(100, true), QStringLiteral(" Pr\u00FCfe Quelltext: 100%"));
}

TEST_F(Makrotest, LangerQuelltextZeigtBeimUebersetzenSeinenFortschritt)
{
    QStringList zeilen;
    for (int i = 0; i < 350; ++i)
        zeilen << QStringLiteral("1 POP");
    lauf(zeilen.join(QLatin1Char('\n')));
    EXPECT_TRUE(texte().isEmpty());
    // Each display lets the messages run a millisecond; the end empties it.
    const std::vector<std::string> erwartet = {
        "quelltextfortschritt  Compiliere Quelltext: 29%", "pause 1",
        "quelltextfortschritt  Compiliere Quelltext: 58%", "pause 1",
        "quelltextfortschritt  Compiliere Quelltext: 87%", "pause 1",
        "quelltextfortschritt ",
    };
    std::vector<std::string> gesehen;
    bool angefangen = false;
    for (const std::string &z : protokoll.zeilen({"quelltextfortschritt", "pause"}))
        if ((angefangen = angefangen || z.rfind("quelltextfortschritt", 0) == 0))
            gesehen.push_back(z);
    EXPECT_EQ(gesehen, erwartet);
    // A short source only empties the status line.
    protokoll.aufrufe.clear();
    lauf(QStringLiteral("1 POP"));
    EXPECT_EQ(protokoll.texte("quelltextfortschritt"), QStringList{QString()});
}

TEST_F(Makrotest, SpeichernUndStapelLassenDasProgrammDesWartendenMakros)
{
    // While a macro waits for a click, saving a source as a compiled macro
    // and compiling a batch (both let messages run while they show their
    // progress) keep the program it resumes in.
    lauf(QStringLiteral("GETCURSOR 7 8"));
    ASSERT_EQ(makrowarten.makrowartet, 1);
    QStringList vorher;
    for (const Makrotoken &t : makrolauf.programm)
        vorher << t.text;
    QTemporaryDir ordner;
    QString fehler;
    const QString quelle = ordner.filePath(QStringLiteral("b.psq"));
    QFile datei(quelle);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("5 6 MUL");
    datei.close();
    ASSERT_TRUE(makrodateischreiben(ordner.filePath(QStringLiteral("a.mak")), QStringLiteral("1 2 ADD"), fehler));
    ASSERT_TRUE(quelldateiuebersetzen(quelle, ordner.filePath(QStringLiteral("b.mak")), fehler));
    EXPECT_EQ(stapeluebersetzen({quelle}, {}), 1);
    QStringList nachher;
    for (const Makrotoken &t : makrolauf.programm)
        nachher << t.text;
    EXPECT_EQ(nachher, vorher);
    QFile a(ordner.filePath(QStringLiteral("a.mak")));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), QByteArray("1\r\n2\r\nADD\r\n#\r\n#\r\n"));
    QFile b(ordner.filePath(QStringLiteral("b.MAK")));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_EQ(b.readAll(), QByteArray("5\r\n6\r\nMUL\r\n#\r\n#\r\n"));
    makroabbrechen();
}

TEST(Befehlsliste, JedesBefehlswortHatEinenHandler)
{
    const QStringList &liste = befehlsliste();
    EXPECT_EQ(liste.size(), 229);
    EXPECT_EQ(liste.front(), QStringLiteral("!"));
    EXPECT_EQ(liste[226], QStringLiteral("XOR"));
    EXPECT_EQ(liste[227], QStringLiteral("UNDO"));
    EXPECT_EQ(liste[228], QStringLiteral("VARNIKEDIT"));
    for (int i = 0; i < liste.size(); ++i)
        EXPECT_NE(befehlshandler(int16_t(i)), nullptr) << liste[i].toStdString();
    EXPECT_EQ(befehlsuchen(QStringLiteral("ADDX")), -1);
    EXPECT_EQ(befehlsuchen(QStringLiteral("add")), -1); // the table holds upper case
}

} // namespace uebersetzer_test
