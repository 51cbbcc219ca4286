// The engineering bar's built-in macros on the real main window: each of its
// nine macro buttons asks what its macro asks, waits for the clicks on the
// surface and leaves its mark as one named group in the store; while a macro
// runs or waits the buttons do nothing; a missing or damaged macro gives a
// German message; a file of the macro's name in the working folder is never
// run; and every shipped source compiles into a program whose words are all
// commands, numbers, texts, labels or variables it defines.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <map>
#include <set>

#include "input/makrowarten.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "layers/dateneingabe.h"
#include "macro/makrobefehle.h"
#include "macro/makrointerpreter.h"
#include "macro/makrolauf.h"
#include "macro/makrouebersetzer.h"
#include "platform/codepage.h"
#include "platform/formlauf.h"
#include "platform/meldung.h"
#include "platform/ordner.h"
#include "shell/bauen/ingenieurmakros.h"
#include "shell/werkzeugfenster.h"

namespace ingenieurmakros_test {
namespace {

struct Makrofall
{
    const char *knopf;
    const char *hinweis;
    const char *makro;
    std::vector<const char *> antworten; // INPUT answers, in order
    std::vector<QPoint> klicks;          // clicks on the surface, in order
    const char *gruppe;                  // name of the group the mark forms
    int linien, boegen, polygone, texte;
    std::vector<const char *> textinhalte;
};

const std::vector<Makrofall> &makrofaelle()
{
    static const std::vector<Makrofall> faelle = {
        {"SpeedButton97", "Positionsbezeichnung 1", "Positionssymbole\\positionssymbol-1.mak", {"12"},
         {{200, 300}, {320, 220}}, "Position 12", 1, 2, 0, 1, {"12"}},
        {"SpeedButton98", "Positionsbezeichnung 2", "Positionssymbole\\positionssymbol-2.mak", {"3a"},
         {{200, 300}, {320, 220}}, "Position 3a", 5, 1, 0, 1, {"3a"}},
        {"SpeedButton99", "Positionsbezeichnung 3", "Positionssymbole\\positionssymbol-3.mak", {"7"},
         {{400, 300}, {320, 220}}, "Position 7", 2, 1, 0, 1, {"Pos. 7"}},
        {"SpeedButton100", "Positionsbezeichnung 4", "Positionssymbole\\positionssymbol-4.mak", {"8"},
         {{200, 300}, {320, 220}}, "Position 8", 1, 2, 0, 1, {"Pos. 8"}},
        {"SpeedButton101", "Schnittbezeichnung", "Werkzeuge\\Schnittpfeile.mak", {"A"},
         {{100, 300}, {500, 300}, {300, 200}}, "Schnitt A", 4, 0, 2, 2, {"A", "A"}},
        {"SpeedButton102", "Höhenkote", "Werkzeuge\\Hoehenkote.mak", {"2,5"}, {{300, 300}},
         "Höhenkote +2.50", 4, 0, 0, 1, {"+2.50"}},
        {"SpeedButton103", "Bauteilbezeichnung", "Werkzeuge\\Bauteilbezeichnung.mak", {"Stahlbetondecke d=20 cm"},
         {{200, 300}, {320, 220}}, "Bauteilbezeichnung", 2, 1, 0, 1, {"Stahlbetondecke d=20 cm"}},
        // 100 mm long, 10 mm thick: the four edges and a zigzag of 20 strokes.
        {"SpeedButton104", "Dämmung", "Werkzeuge\\Daemmung.mak", {"10"}, {{200, 300}, {300, 300}, {250, 250}},
         "Dämmung", 24, 0, 0, 0, {}},
        // Three numbered and two lettered axes: a line, a circle and a text each.
        {"SpeedButton105", "Achssystem", "Werkzeuge\\Achssystem.mak", {"3", "50", "2", "40"}, {{200, 400}},
         "Achssystem", 5, 5, 0, 5, {"1", "2", "3", "A", "B"}},
    };
    return faelle;
}

// The INPUT box answered with the text.
Formskript::Antwort eingeben(const char *text)
{
    return [text](QDialog &form) {
        if (auto *box = dynamic_cast<TDateneingabe *>(&form))
            box->Antwort->setText(QString::fromUtf8(text));
        return int(QDialog::Accepted);
    };
}

class Ingenieurmakros : public Werkzeugfenster
{
protected:
    void SetUp() override
    {
        Werkzeugfenster::SetUp();
        leerezeichnung();
        QTest::mouseClick(knopf("SpeedButton96"), Qt::LeftButton);
    }
    void TearDown() override
    {
        makroabbrechen();
        Werkzeugfenster::TearDown();
    }
    // A new drawing at zoom 1 from the origin, in millimetres at scale 1: a
    // pixel is a millimetre, as the macros measure.
    void leerezeichnung()
    {
        neuezeichnunganlegen();
        zeichenhilfeneinstellungen.winkelraster = 0;
        global.zoomfaktor = 1.0;
        speicher.ursprungx = 0;
        speicher.ursprungy = 0;
        global.einheit = 1;
        global.einheitenfaktor = 1.0;
        global.einheitenname = QStringLiteral("mm");
        global.massstab = 1.0;
        global.planteilmassstab[1] = 0;
        neuzeichnen();
    }
    QToolButton *knopf(const char *name) const
    {
        return fenster->findChild<QToolButton *>(QString::fromLatin1(name));
    }
    static bool wartetaufklick() { return makrowarten.makrowartet == 1 && global.funktion == 39; }
    // A click the waiting macro takes: it waits for it, and the click's
    // resume (out of a timer) has run when this returns.
    void antworten(QPoint p, Qt::MouseButton taste = Qt::LeftButton)
    {
        WARTE_BIS(wartetaufklick(), 5000);
        const int32_t stelle = makrolauf.programmzaehler;
        klicken(p, taste);
        WARTE_BIS(!makroaktiv() || makrolauf.programmzaehler != stelle, 5000);
    }
    // The live entries of a kind.
    static int anzahl(int art)
    {
        int n = 0;
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            n += eintraglebt(i) && speicher.objekttyp[i] == art;
        return n;
    }
    static QStringList gruppennamen()
    {
        QStringList namen;
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            if (eintraglebt(i) && speicher.objekttyp[i] == 8) {
                double x1, y1, x2, y2;
                gruppendatenlesen(i, x1, y1, x2, y2);
                namen << global.gruppenname;
            }
        return namen;
    }
    static QStringList textinhalte()
    {
        QStringList texte;
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            if (eintraglebt(i) && speicher.objekttyp[i] == 17) {
                double x, y;
                uint8_t zeilen = 0;
                textzeilenlesen(i, x, y, zeilen);
                texte << (zeilen > 0 ? global.textzeilen[1] : QString());
            }
        return texte;
    }
};

} // namespace

TEST_F(Ingenieurmakros, JederKnopfSetztSeineMarkeAlsGruppe)
{
    for (const Makrofall &fall : makrofaelle()) {
        SCOPED_TRACE(fall.makro);
        leerezeichnung();
        QToolButton *k = knopf(fall.knopf);
        ASSERT_NE(k, nullptr);
        EXPECT_FALSE(k->isHidden());
        EXPECT_EQ(k->toolTip(), QString::fromUtf8(fall.hinweis));
        Meldungsskript meldungen;
        Formskript formen;
        for (const char *antwort : fall.antworten)
            formen.antworten({eingeben(antwort)});
        QTest::mouseClick(k, Qt::LeftButton);
        EXPECT_EQ(formen.formen().size(), fall.antworten.size());
        for (const QPoint &p : fall.klicks) {
            // A tool macro runs without the run panel.
            EXPECT_FALSE(fenster->findChild<QWidget *>(QStringLiteral("Makropanel"))->isVisible());
            antworten(p);
        }
        WARTE_BIS(!makroaktiv(), 5000);
        EXPECT_TRUE(meldungen.texte().isEmpty()) << meldungen.texte().join('\n').toStdString();
        QStringList gruppen = gruppennamen();
        gruppen.replaceInStrings(QStringLiteral(","), QStringLiteral("."));
        EXPECT_EQ(gruppen, QStringList{QString::fromUtf8(fall.gruppe)});
        EXPECT_EQ(anzahl(1), fall.linien);

        EXPECT_EQ(anzahl(2), fall.boegen);
        EXPECT_EQ(anzahl(3), fall.polygone);
        EXPECT_EQ(anzahl(17), fall.texte);
        QStringList erwartet;
        for (const char *t : fall.textinhalte)
            erwartet << QString::fromUtf8(t);
        QStringList gelesen = textinhalte();
        gelesen.replaceInStrings(QStringLiteral(","), QStringLiteral("."));
        gelesen.sort();
        erwartet.sort();
        EXPECT_EQ(gelesen, erwartet);
        EXPECT_EQ(global.makrolaeuft, 0);
        EXPECT_NE(global.funktion, 39);
    }
}

TEST_F(Ingenieurmakros, PositionsmarkeSitztAnDenGeklicktenPunkten)
{
    Meldungsskript meldungen;
    Formskript formen({eingeben("5")});
    QTest::mouseClick(knopf("SpeedButton97"), Qt::LeftButton);
    antworten({200, 300});
    antworten({320, 300});
    WARTE_BIS(!makroaktiv(), 5000);
    // The leader from the clicked point to the circle of radius 4 mm around
    // the second point; the circle there.
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
        if (!eintraglebt(i))
            continue;
        if (speicher.objekttyp[i] == 1) {
            double x1, y1, x2, y2;
            linienpunktelesen(i, x1, y1, x2, y2);
            EXPECT_NEAR(x1, 200, 1e-6);
            EXPECT_NEAR(y1, 300, 1e-6);
            EXPECT_NEAR(x2, 316, 1e-6);
            EXPECT_NEAR(y2, 300, 1e-6);
        } else if (speicher.objekttyp[i] == 2) {
            double mx, my, rx, ry;
            float w1, w2, w3;
            bogenlesen(i, mx, my, rx, ry, w1, w2, w3);
            if (rx > 1) {
                EXPECT_NEAR(mx, 320, 1e-6);
                EXPECT_NEAR(my, 300, 1e-6);
                EXPECT_NEAR(rx, 4, 1e-6);
            }
        }
    }
    EXPECT_EQ(formen.formen(), QStringList{QStringLiteral("Dateneingabe")});
}

TEST_F(Ingenieurmakros, AbbruchUndUngueltigeEingabenZeichnenNichts)
{
    struct Fall
    {
        const char *knopf;
        std::vector<const char *> antworten;
        bool rechtsklick;    // a right click at the first wait
        const char *meldung; // the warning the macro shows, or none
    };
    const Fall faelle[] = {
        {"SpeedButton97", {""}, false, nullptr},
        {"SpeedButton101", {"B"}, true, nullptr},
        {"SpeedButton102", {"zwei"}, false, "Bitte geben Sie die Höhe als Zahl ein, z. B. 2,50."},
        {"SpeedButton104", {"-3"}, false, "Bitte geben Sie die Dicke der Dämmung als Zahl größer als 0 ein."},
        {"SpeedButton105", {"3", "0", "2", "40"}, false,
         "Bitte geben Sie Anzahl und Abstand der Achsen als Zahlen größer als 0 ein."},
        {"SpeedButton105", {"3", "50", "", "40"}, false, nullptr},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.knopf);
        Meldungsskript meldungen;
        Formskript formen;
        for (const char *antwort : fall.antworten)
            formen.antworten({eingeben(antwort)});
        QTest::mouseClick(knopf(fall.knopf), Qt::LeftButton);
        if (fall.rechtsklick)
            antworten({300, 300}, Qt::RightButton);
        WARTE_BIS(!makroaktiv(), 5000);
        EXPECT_EQ(speicher.objektanzahl, 0);
        if (fall.meldung)
            EXPECT_EQ(meldungen.texte(), QStringList{QString::fromUtf8(fall.meldung)});
        else
            EXPECT_TRUE(meldungen.texte().isEmpty());
    }
}

TEST_F(Ingenieurmakros, WaehrendEinMakroLaeuftOderWartetTunDieKnoepfeNichts)
{
    Meldungsskript meldungen;
    // While the first macro asks (it runs), its own button and another do nothing.
    bool gefragt = false;
    Formskript formen({[&](QDialog &form) {
        gefragt = true;
        EXPECT_EQ(global.makrolaeuft, 1);
        knopf("SpeedButton102")->click();
        knopf("SpeedButton97")->click();
        return eingeben("4")(form);
    }});
    QTest::mouseClick(knopf("SpeedButton97"), Qt::LeftButton);
    EXPECT_TRUE(gefragt);
    EXPECT_EQ(formen.formen().size(), 1);
    // While it waits for its click, neither.
    WARTE_BIS(wartetaufklick(), 5000);
    const QString datei = makrolauf.makrodatei;
    for (const char *name : {"SpeedButton102", "SpeedButton105", "SpeedButton97"})
        QTest::mouseClick(knopf(name), Qt::LeftButton);
    EXPECT_EQ(formen.formen().size(), 1);
    EXPECT_TRUE(meldungen.texte().isEmpty());
    EXPECT_TRUE(wartetaufklick());
    EXPECT_EQ(makrolauf.makrodatei, datei);
    // It carries on as before.
    antworten({200, 300});
    antworten({320, 220});
    WARTE_BIS(!makroaktiv(), 5000);
    EXPECT_EQ(gruppennamen(), QStringList{QStringLiteral("Position 4")});
}

TEST_F(Ingenieurmakros, FehlendesOderBeschaedigtesMakroMeldetSich)
{
    QTemporaryDir eigen;
    ASSERT_TRUE(eigen.isValid());
    ingenieurmakros.makroordner = eigen.path();
    QDir(eigen.path()).mkpath(QStringLiteral("Werkzeuge"));
    const auto schreiben = [&](const QByteArray &inhalt) {
        QFile datei(eigen.filePath(QStringLiteral("Werkzeuge/Achssystem.psq")));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(inhalt);
    };
    struct Fall
    {
        QByteArray inhalt; // empty: no file
        const char *anfang;
    };
    const Fall faelle[] = {
        {{}, "Das mitgelieferte Makro \"Achssystem\" fehlt im Programmordner"},
        {QByteArray("\x7f" "ELF\x02\x01\x01\x00\x00\x00 binär", 16),
         "Das mitgelieferte Makro \"Achssystem\" ist beschädigt"},
        {QByteArray("% nur ein Kommentar\r\n\r\n"), "Das mitgelieferte Makro \"Achssystem\" ist beschädigt"},
        // Cut off after a command's operands: the interpreter's message.
        {QByteArray("1 ADD"), "Es ist ein Fehler aufgetreten. Fehlercode: 1"},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.anfang);
        QFile::remove(eigen.filePath(QStringLiteral("Werkzeuge/Achssystem.psq")));
        if (!fall.inhalt.isEmpty())
            schreiben(fall.inhalt);
        Meldungsskript meldungen;
        Formskript formen;
        QTest::mouseClick(knopf("SpeedButton105"), Qt::LeftButton);
        WARTE_BIS(!makroaktiv(), 5000);
        ASSERT_EQ(meldungen.texte().size(), 1);
        EXPECT_TRUE(meldungen.texte().front().startsWith(QString::fromUtf8(fall.anfang)))
            << meldungen.texte().front().toStdString();
        EXPECT_EQ(speicher.objektanzahl, 0);
        EXPECT_TRUE(formen.formen().isEmpty());
        EXPECT_EQ(global.makrolaeuft, 0);
    }
    // The window goes on: the shipped macros run again.
    ingenieurmakros.makroordner.clear();
    Meldungsskript meldungen;
    Formskript formen({eingeben("")});
    QTest::mouseClick(knopf("SpeedButton102"), Qt::LeftButton);
    EXPECT_EQ(formen.formen(), QStringList{QStringLiteral("Dateneingabe")});
    EXPECT_TRUE(meldungen.texte().isEmpty());
}

TEST_F(Ingenieurmakros, EineDateiImArbeitsordnerWirdNieAusgefuehrt)
{
    QTemporaryDir arbeitsordner;
    ASSERT_TRUE(arbeitsordner.isValid());
    QDir(arbeitsordner.path()).mkpath(QStringLiteral("Werkzeuge"));
    {
        // A compiled macro that would draw a line without asking.
        QFile datei(arbeitsordner.filePath(QStringLiteral("Werkzeuge/Hoehenkote.mak")));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write("0\r\n0\r\nMOVETO\r\n10\r\n10\r\nLINETO\r\n#\r\n#\r\n");
    }
    const QString vorher = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(arbeitsordner.path()));
    Meldungsskript meldungen;
    Formskript formen({eingeben("")});
    QTest::mouseClick(knopf("SpeedButton102"), Qt::LeftButton);
    QDir::setCurrent(vorher);
    WARTE_BIS(!makroaktiv(), 5000);
    // The shipped macro asked for the height; nothing was drawn.
    EXPECT_EQ(formen.formen(), QStringList{QStringLiteral("Dateneingabe")});
    EXPECT_EQ(speicher.objektanzahl, 0);
    EXPECT_TRUE(meldungen.texte().isEmpty());
}

// Every shipped macro compiles into a program whose IF and ENDIF, "{" and
// "}", "/name" and DEF balance, and whose every other word is a command, a
// number, a label, a variable it defines or a predefined one, so a mistyped
// command cannot hide in a branch the tests do not take.
TEST_F(Ingenieurmakros, DieMitgeliefertenMakrosUebersetzenFehlerfrei)
{
    const std::set<QString> vordefiniert = {
        "workb", "workh", "pi", "e", "cursorx", "cursory", "mousebutton", "paperleft", "paperright", "papertop",
        "paperbottom", QStringLiteral("maßstab"), "einheit", "umrfaktor", "plred", "plgreen", "plblue"};
    for (const Makrofall &fall : makrofaelle()) {
        SCOPED_TRACE(fall.makro);
        Meldungsskript meldungen;
        const QString datei = eingebautesmakrobereitstellen(QString::fromLatin1(fall.makro));
        ASSERT_FALSE(datei.isEmpty());
        EXPECT_TRUE(meldungen.texte().isEmpty());
        // Compiled into this run's private folder, not into the working folder.
        EXPECT_TRUE(datei.startsWith(tempordner() + QLatin1Char('/')));
        QFile mak(datei);
        ASSERT_TRUE(mak.open(QIODevice::ReadOnly));
        const QStringList tokens = makrodateizeilen(mak.readAll());
        ASSERT_GE(tokens.size(), 3);
        EXPECT_EQ(tokens.mid(tokens.size() - 2), (QStringList{"#", "#"}));
        std::set<QString> definiert;
        std::map<QString, int> zaehler;
        for (const QString &t : tokens)
            if (t.size() > 1 && t.startsWith(QLatin1Char('/')))
                definiert.insert(t.mid(1).toLower());
        for (const QString &t : tokens) {
            const QString gross = t.toUpper();
            ++zaehler[gross];
            if (t.startsWith(textpraefix()) || befehlsuchen(gross) >= 0 || t == QLatin1String("#") ||
                (t.endsWith(QLatin1Char('#')) && t.count(QLatin1Char('#')) == 1))
                continue;
            if (t.startsWith(QLatin1Char('/')))
                continue;
            bool zahl = false;
            QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&zahl);
            if (zahl)
                continue;
            EXPECT_TRUE(definiert.count(t.toLower()) || vordefiniert.count(t.toLower()))
                << "unbekanntes Wort: " << t.toStdString();
        }
        EXPECT_EQ(zaehler["IF"], zaehler["ENDIF"]);
        EXPECT_EQ(zaehler["{"], zaehler["}"]);
        int variablen = 0;
        for (const QString &t : tokens)
            variablen += t.size() > 1 && t.startsWith(QLatin1Char('/'));
        EXPECT_EQ(variablen, zaehler["DEF"]);
        // Each CALL names a label of the program.
        for (qsizetype i = 1; i < tokens.size(); ++i)
            if (tokens[i].toUpper() == QLatin1String("CALL"))
                EXPECT_TRUE(tokens.contains(tokens[i - 1].mid(textpraefix().size()) + QLatin1Char('#')))
                    << tokens[i - 1].toStdString();
    }
}

} // namespace ingenieurmakros_test
