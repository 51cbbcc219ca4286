// The automatic save as a user meets it on the real main window: drawing
// with one tool for a while saves at the interval, a run killed with SIGKILL
// leaves an automatic save that opening the plan offers back, and an
// automatic save that is damaged, unreadable or not answered for never takes
// the plan's place or is written over unasked.
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "files/formhilfen.h"
#include "files/plandatei.h"
#include "gemeinsam/kindprozess.h"
#include "gemeinsam/warten.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/dateiwahl.h"
#include "platform/meldung.h"
#include "platform/mauszeiger.h"
#include "platform/ordner.h"
#include "platform/uhr.h"
#include "shell/dateien/dateizustand.h"
#include "shell/dateien/neuezeichnung.h"
#include "shell/dateien/speichern.h"
#include "shell/dateien/wiederherstellung.h"
#include "shell/fenster/fenster.h"
#include "shell/fenster/formen.h"
#include "shell/fenster/shellzustand.h"
#include "shell/startumgebung.h"
#include "shell/ansicht/zeichenflaeche.h"

namespace autosave_test {

constexpr int32_t intervall = 5000;

// The live lines as "x1 y1 x2 y2", in drawing order.
QStringList linien()
{
    QStringList ergebnis;
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
        if (eintraglebt(i) && speicher.objekttyp[i] == 1) {
            const tliniendaten *l = recordlesen<tliniendaten>(i);
            ergebnis << QStringLiteral("%1 %2 %3 %4").arg(l->x1).arg(l->y1).arg(l->x2).arg(l->y2);
        }
    return ergebnis;
}

QByteArray inhalt(const QString &datei)
{
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void schreiben(const QString &datei, const QByteArray &daten)
{
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(daten), daten.size());
}

// Sets a file's modification time this many seconds from now.
void zeitsetzen(const QString &datei, int sekunden)
{
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(sekunden), QFileDevice::FileModificationTime));
}

// A plan of n horizontal lines (at y = basis, basis + 10, ...) as the plan
// writer writes it; the window keeps a new, empty drawing.
void planschreiben(const QString &datei, int n, int basis = 10)
{
    neuezeichnunganlegen();
    for (int i = 0; i < n; ++i) {
        undoschrittanlegen();
        plastempeln(linieerzeugen(0x0000FF, 0, 10, basis + 10 * i, 110, basis + 10 * i, 0));
    }
    plandatei.speicherdateiname = datei;
    ASSERT_TRUE(pladateischreiben());
    neuezeichnunganlegen();
}

// How a user gives the window points and tools: the pointer moves to the
// point, then the button is pressed and let go.
struct Bedienung
{
    TFenster &fenster;

    void klicken(QPoint p)
    {
        TZeichenflaeche *flaeche = fenster.ansicht().Zeichenflaeche;
        mauszeigersetzen(flaeche->mapToGlobal(p));
        QTest::mouseMove(flaeche, p);
        QTest::mouseClick(flaeche, Qt::LeftButton, {}, p);
    }
    // The line tool by its buttons: the group button, the tool, its first variant.
    void linienwerkzeug()
    {
        QTest::mouseClick(fenster.findChild<QToolButton *>(QStringLiteral("Toolbutton161")), Qt::LeftButton);
        QTest::mouseClick(fenster.findChild<QToolButton *>(QStringLiteral("ToolButton119")), Qt::LeftButton);
        QTest::mouseClick(fenster.findChild<Radiogruppe *>(QStringLiteral("RadioGroup12"))->knopf(0), Qt::LeftButton);
        global.mausstopp = 0;
    }
    void taste(Qt::Key k)
    {
        QWidget *ziel = QApplication::focusWidget();
        QTest::keyClick(ziel && ziel->window() == &fenster ? ziel : &fenster, k);
    }
    // The window shown at its size, the drawing aids off, layer 1 active.
    bool bereitmachen()
    {
        fenster.show();
        QApplication::setActiveWindow(&fenster);
        if (!QTest::qWaitForWindowExposed(&fenster))
            return false;
        fenster.befehlszeile.clear(); // not the test program's own arguments
        global.layoutansicht = 0;
        global.rastersichtbar = 0;
        global.linealsichtbar = 0;
        zeichenhilfeneinstellungen.nullpunktsichtbar = 0;
        zeichenhilfeneinstellungen.referenzpunktanzeigen = 0;
        zeichenhilfeneinstellungen.fangaktiv = 0;
        zeichenhilfeneinstellungen.winkelraster = 0;
        shell.fensteraktiv = 1;
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
        return true;
    }
};

// Automatic save on, every five seconds, counted from now.
void autosaveein()
{
    global.autospeichern = 1;
    global.autospeicherintervall = intervall;
    global.sicherheitskopie = 1;
    global.letztespeicherung = laufzeitms();
}

class Autosave : public Gemeinsamesfenster
{
protected:
    QTemporaryDir plaene;
    std::unique_ptr<Bedienung> hand;

    void SetUp() override
    {
        Gemeinsamesfenster::SetUp();
        ASSERT_TRUE(plaene.isValid());
        hand = std::make_unique<Bedienung>(Bedienung{*fenster});
        ASSERT_TRUE(hand->bereitmachen());
        neuezeichnunganlegen();
    }
    void TearDown() override
    {
        global.autospeichern = 0;
        Gemeinsamesfenster::TearDown();
    }
    QString pfad(const QString &name) const { return QDir(plaene.path()).filePath(name); }
    // A line of the tool: its two clicks, a second of work after each.
    void linieziehen(Uhrskript &uhr, int i)
    {
        hand->klicken(QPoint(100, 40 + 20 * i));
        uhr.vorstellen(1000);
        hand->klicken(QPoint(400, 40 + 20 * i));
        uhr.vorstellen(1000);
    }
};

// --- Saved at the interval while one tool stays -------------------------------------

TEST_F(Autosave, EinWerkzeugWirdImIntervallGesichert)
{
    Uhrskript uhr(int64_t{1} << 33);
    const QString plan = pfad(QStringLiteral("plan.ZEZ"));
    const QString autodatei = pfad(QStringLiteral("plan_autosave.ZEZ"));
    plandatei.speicherdateiname = plan;
    ASSERT_TRUE(zeichnungspeichern());
    const QByteArray leererplan = inhalt(plan);
    autosaveein();
    hand->linienwerkzeug();

    // Lines 1 to 3 end at 1, 3 and 5 seconds: none after the interval. The
    // interval passes while line 4 waits for its second point; the save
    // follows the click that finishes it, and the next one five seconds on.
    const int erwartet[] = {0, 0, 0, 1, 1, 1, 2, 2};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i + 1);
        const int vorher = i > 0 ? erwartet[i - 1] : 0;
        hand->klicken(QPoint(100, 40 + 20 * i));
        if (i == 3)
            EXPECT_GT(laufzeitms(), global.letztespeicherung + intervall) << "due while the line is half-way";
        uhr.vorstellen(1000);
        EXPECT_EQ(global.ersterpunkt, 0);
        EXPECT_EQ(dateizustand.autosavezaehler, vorher);
        hand->klicken(QPoint(400, 40 + 20 * i));
        uhr.vorstellen(1000);
        EXPECT_EQ(dateizustand.autosavezaehler, erwartet[i]);
        EXPECT_EQ(global.funktion, 1) << "the line tool stays";
    }
    EXPECT_TRUE(QFile::exists(autodatei));
    EXPECT_EQ(speicher.geaendert, 1) << "an automatic save leaves the drawing modified";
    EXPECT_EQ(plandatei.speicherdateiname, plan);
    EXPECT_EQ(inhalt(plan), leererplan) << "the plan itself is not written";

    // The automatic save holds the seven lines drawn before its last save.
    const QStringList gezeichnet = linien();
    ASSERT_EQ(gezeichnet.size(), 8);
    neuezeichnunganlegen();
    pladateilesen(autodatei);
    EXPECT_EQ(linien(), gezeichnet.mid(0, 7));
}

TEST_F(Autosave, OhneAenderungOderWaehrendEinesZugsOderMakrosKeinAutosave)
{
    Uhrskript uhr(100000);
    const struct
    {
        const char *fall;
        void (*setzen)(bool an);
        bool linieziehen; // a finished line (else the first click and Esc)
    } faelle[] = {
        {"unverändert", [](bool) {}, false},
        {"Symbol wird gezogen", [](bool an) { dateizustand.ziehenaktiv = an; }, true},
        {"Makro läuft", [](bool an) { global.makrolaeuft = an; }, true},
        {"Automatisch speichern aus", [](bool an) { global.autospeichern = !an; }, true},
    };
    int n = 0;
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        const QString plan = pfad(QStringLiteral("fall%1.ZEZ").arg(++n));
        const QString autodatei = pfad(QStringLiteral("fall%1_autosave.ZEZ").arg(n));
        neuezeichnunganlegen();
        plandatei.speicherdateiname = plan;
        ASSERT_TRUE(zeichnungspeichern());
        autosaveein();
        hand->linienwerkzeug();
        uhr.vorstellen(intervall + 1);
        f.setzen(true);
        if (f.linieziehen) {
            linieziehen(uhr, 1);
        } else {
            hand->klicken(QPoint(100, 100));
            hand->taste(Qt::Key_Escape);
        }
        EXPECT_FALSE(QFile::exists(autodatei));
        f.setzen(false);
        // Without the hindrance the next finished line saves.
        ASSERT_EQ(global.funktion, 1);
        linieziehen(uhr, 2);
        EXPECT_TRUE(QFile::exists(autodatei));
    }
}

// --- After a crash ----------------------------------------------------------------

// The killed run: it opens the plan, draws with the line tool until two
// automatic saves are written, names its temporary folder and the lines of
// its last automatic save, draws one line more and waits for SIGKILL.
TEST(AutosaveKind, ZeichnetBisZumSigkill)
{
    const QStringList auftrag = kindauftrag().split(QLatin1Char('|'));
    if (auftrag.size() != 2)
        GTEST_SKIP() << "läuft nur als Kindprozess";
    qputenv("TMPDIR", QFile::encodeName(auftrag[1]));
    gemeinsamesfensterfreigeben();
    programmzustandzuruecksetzen();
    LoadSystemTexts();
    std::unique_ptr<TFenster> fenster(static_cast<TFenster *>(formenerzeugen()));
    ASSERT_NE(fenster, nullptr);
    Bedienung hand{*fenster};
    ASSERT_TRUE(hand.bereitmachen());
    ASSERT_TRUE(fenster->dienste.zeichnungladen(auftrag[0]));
    Uhrskript uhr(1000000);
    autosaveein();
    hand.linienwerkzeug();
    QStringList gesichert;
    for (int i = 0; dateizustand.autosavezaehler < 2; ++i) {
        ASSERT_LT(i, 20);
        hand.klicken(QPoint(100, 40 + 20 * i));
        uhr.vorstellen(1000);
        hand.klicken(QPoint(400, 40 + 20 * i));
        uhr.vorstellen(1000);
        gesichert = linien();
    }
    hand.klicken(QPoint(100, 500));
    hand.klicken(QPoint(400, 500));
    kindmelden(QStringLiteral("ORDNER ") + tempordner());
    kindmelden(QStringLiteral("LINIEN ") + gesichert.join(QLatin1Char(';')));
    kindwarten();
}

TEST_F(Autosave, NachSigkillBietetDerPlanDieNeuereSicherungAn)
{
    const QString plan = pfad(QStringLiteral("Grundriss.ZEZ"));
    const QString autodatei = pfad(QStringLiteral("Grundriss_autosave.ZEZ"));
    planschreiben(plan, 4);
    zeitsetzen(plan, -600);
    const QByteArray gespeichert = inhalt(plan);

    Kindprozess kind("AutosaveKind.ZeichnetBisZumSigkill", plan + QLatin1Char('|') + QDir::tempPath());
    const QString kindordner = kind.zeile(QStringLiteral("ORDNER"));
    const QStringList kindlinien = kind.zeile(QStringLiteral("LINIEN")).split(QLatin1Char(';'));
    ASSERT_FALSE(kindordner.isEmpty());
    ASSERT_TRUE(kind.toeten()) << "ended by SIGKILL";
    ASSERT_GT(kindlinien.size(), 4);
    EXPECT_EQ(inhalt(plan), gespeichert) << "the killed run never saved the plan";
    ASSERT_TRUE(QFile::exists(autodatei));
    EXPECT_TRUE(QFileInfo(kindordner).isDir()) << "the killed run left its temporary folder";

    // The next start removes the folder of the run that is gone.
    fenster.reset(static_cast<TFenster *>(formenerzeugen()));
    ASSERT_NE(fenster, nullptr);
    ASSERT_EQ(Fenster, fenster.get());
    hand = std::make_unique<Bedienung>(Bedienung{*fenster});
    ASSERT_TRUE(hand->bereitmachen());
    // Once the window shows its first picture after the first activation.
    QTRY_VERIFY(!QFileInfo::exists(kindordner));
    EXPECT_TRUE(QFileInfo(tempordner()).isDir()) << "the own one stays";

    // Opening the plan offers the automatic save; Ja brings back its lines.
    Meldungsskript meldungen{KnopfJa};
    ASSERT_TRUE(fenster->dienste.zeichnungladen(plan));
    ASSERT_EQ(meldungen.meldungen().size(), 1u);
    const Gezeigtemeldung &frage = meldungen.meldungen().front();
    EXPECT_EQ(frage.art, Meldungsart::Frage);
    EXPECT_EQ(frage.knoepfe, KnopfJa | KnopfNein);
    EXPECT_TRUE(frage.text.contains(QStringLiteral("neuer ist als der Plan"))) << frage.text.toStdString();
    EXPECT_TRUE(frage.text.contains(QStringLiteral("gespeichert am"))) << frage.text.toStdString();
    EXPECT_TRUE(frage.text.contains(QStringLiteral("4 Objekte\r"))) << frage.text.toStdString();
    EXPECT_TRUE(frage.text.contains(QStringLiteral("%1 Objekte lesbar").arg(kindlinien.size())))
        << frage.text.toStdString();
    EXPECT_FALSE(frage.text.contains(QStringLiteral("beschädigt")));
    EXPECT_EQ(linien(), kindlinien);
    EXPECT_EQ(speicher.geaendert, 1) << "the drawing differs from its plan";
    EXPECT_EQ(plandatei.speicherdateiname, plan);
    EXPECT_EQ(dateizustand.sichern1, 1);
    EXPECT_EQ(inhalt(plan), gespeichert) << "the plan is replaced only by a save";

    // The user's save writes it into the plan, without a further question.
    const size_t vorher = meldungen.meldungen().size();
    ASSERT_TRUE(sichern(fenster.get()));
    EXPECT_EQ(meldungen.meldungen().size(), vorher);
    neuezeichnunganlegen();
    pladateilesen(plan);
    EXPECT_EQ(linien(), kindlinien);
}

// --- Automatic saves that are damaged, unreadable or older ---------------------------

TEST_F(Autosave, BeschaedigteOderUnlesbareSicherungErsetztDenPlanNieUngefragt)
{
    const QString plan = pfad(QStringLiteral("plan.ZEZ"));
    const QString autodatei = pfad(QStringLiteral("plan_autosave.ZEZ"));
    // Eight lines at y = 200 ...: a full automatic save, and its front part.
    planschreiben(autodatei, 8, 200);
    const QByteArray ganz = inhalt(autodatei);
    const QByteArray abgeschnitten = ganz.left(ganz.size() - 150);

    const struct
    {
        const char *fall;
        QByteArray daten;
        int alter;          // seconds from now of the automatic save's time
        Knopf antwort;
        const char *gezeigt; // the message says, empty: no message
        bool uebernommen;
        bool beiseite;       // kept under another name
    } faelle[] = {
        {"ganz, Nein", ganz, 60, KnopfNein, "Soll die automatische Sicherung geöffnet werden?", false, true},
        {"abgeschnitten, Ja", abgeschnitten, 60, KnopfJa, "Die Datei endet vorzeitig!", true, false},
        {"unlesbar", QByteArray("kein Plan, nur Text\n").repeated(20), 60, KnopfOk,
         "Datei enthält keine gültige Zeichnung oder ist defekt!", false, true},
        {"älter als der Plan", ganz, -60, KnopfOk, "", false, false},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        dateizustand.autosavegeklaert.clear();
        for (const QString &alt : QDir(plaene.path()).entryList(QDir::Files))
            QFile::remove(pfad(alt));
        planschreiben(plan, 4);
        const QByteArray planbytes = inhalt(plan);
        schreiben(autodatei, f.daten);
        zeitsetzen(autodatei, f.alter);
        const QString beiseitename = beiseitenamebilden(autodatei);

        Meldungsskript meldungen{f.antwort};
        ASSERT_TRUE(fenster->dienste.zeichnungladen(plan));
        const QStringList texte = meldungen.texte();
        if (*f.gezeigt) {
            ASSERT_EQ(texte.size(), 1) << texte.join(QStringLiteral("\n---\n")).toStdString();
            EXPECT_TRUE(texte[0].contains(QString::fromUtf8(f.gezeigt))) << texte[0].toStdString();
        } else {
            EXPECT_TRUE(texte.isEmpty());
        }
        EXPECT_EQ(inhalt(plan), planbytes);
        EXPECT_EQ(plandatei.speicherdateiname, plan);
        if (f.beiseite) {
            EXPECT_TRUE(texte[0].contains(QFileInfo(beiseitename).fileName())) << texte[0].toStdString();
            EXPECT_EQ(inhalt(beiseitename), f.daten);
            EXPECT_FALSE(QFile::exists(autodatei));
        } else {
            EXPECT_EQ(inhalt(autodatei), f.daten);
        }
        if (!f.uebernommen) {
            EXPECT_EQ(linien().size(), 4);
            EXPECT_EQ(speicher.geaendert, 0);
            continue;
        }

        // What could be read is the drawing; the offer counts it and says
        // that the automatic save is damaged.
        const int gelesen = int(linien().size());
        EXPECT_GT(gelesen, 0);
        EXPECT_LT(gelesen, 8);
        EXPECT_TRUE(texte[0].contains(QStringLiteral("%1 Objekte lesbar").arg(gelesen))) << texte[0].toStdString();
        EXPECT_TRUE(texte[0].contains(QStringLiteral("beschädigt")));
        EXPECT_EQ(speicher.geaendert, 1);

        // The first save over the plan asks; Nein goes to save-as, here cancelled.
        {
            Meldungsskript nein{KnopfNein};
            Dateiwahlskript abbrechen;
            EXPECT_FALSE(sichern(fenster.get()));
            ASSERT_EQ(nein.texte().size(), 1);
            EXPECT_TRUE(nein.texte()[0].contains(QStringLiteral("beschädigten automatischen Sicherung")));
            EXPECT_EQ(abbrechen.anfragen().size(), 1u);
            EXPECT_EQ(inhalt(plan), planbytes);
        }
        {
            Meldungsskript ja{KnopfJa};
            EXPECT_TRUE(sichern(fenster.get()));
            EXPECT_EQ(ja.texte().size(), 1);
        }
        const QStringList wiederhergestellt = linien();
        neuezeichnunganlegen();
        pladateilesen(plan);
        EXPECT_EQ(linien(), wiederhergestellt);
    }
}

TEST_F(Autosave, FremdeNeuereSicherungWirdBeimErstenAutosaveBeiseitegelegt)
{
    // The plan is open when another run's automatic save of it appears.
    Uhrskript uhr(100000);
    const QString plan = pfad(QStringLiteral("plan.ZEZ"));
    const QString autodatei = pfad(QStringLiteral("plan_autosave.ZEZ"));
    planschreiben(plan, 2);
    zeitsetzen(plan, -600);
    ASSERT_TRUE(fenster->dienste.zeichnungladen(plan));
    const QByteArray fremd = QByteArray("die Arbeit eines anderen Laufs");
    schreiben(autodatei, fremd);
    const QString beiseitename = beiseitenamebilden(autodatei);

    autosaveein();
    hand->linienwerkzeug();
    uhr.vorstellen(intervall + 1);
    Meldungsskript meldungen;
    linieziehen(uhr, 1);
    ASSERT_EQ(meldungen.texte().size(), 1);
    EXPECT_TRUE(meldungen.texte()[0].contains(QStringLiteral("nicht überschrieben"))) << meldungen.texte()[0].toStdString();
    EXPECT_TRUE(meldungen.texte()[0].contains(beiseitename));
    EXPECT_EQ(inhalt(beiseitename), fremd);
    EXPECT_FALSE(QFile::exists(pfad(QStringLiteral("plan_autosave.BAK")))) << "no backup copy takes its place";
    ASSERT_EQ(dateizustand.autosavezaehler, 1);

    // This run's own automatic save is written over as usual.
    uhr.vorstellen(intervall + 1);
    linieziehen(uhr, 2);
    EXPECT_EQ(dateizustand.autosavezaehler, 2);
    EXPECT_EQ(meldungen.texte().size(), 1);
    EXPECT_EQ(inhalt(beiseitename), fremd);
    neuezeichnunganlegen();
    pladateilesen(autodatei);
    EXPECT_EQ(linien().size(), 4);
}

} // namespace autosave_test
