// The drawing surface's context menu on the real main window: its items,
// their enabling, visibility and captions by what is selected and picked,
// a real right click, and the symbol dragged onto the surface: scaled to
// the layer, held at its anchor point, dropped at the pointer.
#include <QAction>
#include <QFile>
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "files/symboldatei.h"
#include "files/zeichenhilfeneinstellungen.h"
#include "gemeinsam/zeichnungsbau.h"
#include "input/eingabezustand.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektdaten.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "shell/dateien/neuezeichnung.h"
#include "shell/fenster/fenster.h"
#include "shell/fenster/kontextmenue.h"
#include "shell/fenster/menues.h"
#include "shell/fenster/shellzustand.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "startumgebung.h"
#include "shell/werkzeuge/flaecheneingabe.h"

namespace kontextmenue_test {

// Checks the context menu and the dragging of symbols by writing the program's shared state
// directly and then running the real window code on it. The fixture starts each test with an empty
// drawing and looks up the menu by object name; a second fixture derived from it first writes a
// small symbol file and then clears the drawing again. Tests set the global, speicher, eingabe and
// shell records, call one entry point or send an event, and read back actions, flags or stored
// objects. The state has to be complete before that call.
class Kontextmenue : public Gemeinsamesfenster
{
protected:
    // Belongs to the main window, not to the fixture; SetUp() looks it up anew for each test.
    QMenu *menue = nullptr;

    void SetUp() override
    {
        // The base class has to run first, because the lookup of the menu below needs its window.
        Gemeinsamesfenster::SetUp();
        leerezeichnungzeigen();
        global.massstab = 100.0;
        speicher.ursprungx = 0;
        speicher.ursprungy = 0;
        undoschrittanlegen();
        menue = fenster->findChild<QMenu *>(QStringLiteral("Kontextmenu"));
        ASSERT_NE(menue, nullptr);
    }
    // Looks the action up by its object name, not by its caption. It uses EXPECT because ASSERT
    // macros only work in functions that return void.
    QAction *eintrag(const char *name) const
    {
        auto *a = menue->findChild<QAction *>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    bool aktiv(const char *name) const { return eintrag(name)->isEnabled(); }
    // This is the action's own flag and not whether it is on screen, so it can be tested while the
    // menu is closed.
    bool sichtbar(const char *name) const { return eintrag(name)->isVisible(); }
    QString text(const char *name) const { return eintrag(name)->text(); }
};

TEST_F(Kontextmenue, EintraegeInMenuefolge)
{
    // The order is compared too, so moving an entry in the menu breaks this test. actions() also
    // returns separators, which is why they need object names here.
    QStringList namen;
    for (QAction *a : menue->actions())
        namen << a->objectName();
    // Some object names lack the umlaut of their caption, such as "Lschen2" for "Löschen". Every
    // lookup in these tests depends on this exact spelling.
    EXPECT_EQ(namen, QStringList({"Ausschneiden4", "Kopieren4", "AlsBildKopieren1", "Einfgen2", "Bitmapexportieren1",
                                  "N31", "Drehen3", "SpiegelnmitKopie1", "SpiegelnohneKopie1", "Duplizieren2",
                                  "Lschen2", "N32", "Information1", "Zusatzinformationen1", "N33", "Gruppieren1",
                                  "Gruppeauflsen1", "GruppeauflseninklUntergruppen1", "N34", "Texteditieren1"}));
    EXPECT_FALSE(sichtbar("Einfgen2"));
    EXPECT_EQ(text("Lschen2"), QStringLiteral("Löschen"));
}

// The rooms register the entries' commands by name: every entry of both
// menus has one, and every registration names an entry.
TEST_F(Kontextmenue, JederEintragHatSeinenAngemeldetenBefehl)
{
    std::set<std::string> eintraege;
    for (const char *name : {"Kontextmenu", "Kontextmenu2"}) {
        auto *m = fenster->findChild<QMenu *>(QString::fromLatin1(name));
        ASSERT_NE(m, nullptr) << name;
        for (QAction *a : m->actions())
            if (!a->isSeparator())
                eintraege.insert(a->objectName().toStdString());
    }
    // The previous test finds 20 actions in the first menu alone; 17 is reached because separators
    // are skipped and a name found in both menus enters the set once.
    EXPECT_EQ(eintraege.size(), 17u);
    std::set<std::string> angemeldet;
    for (const auto &[name, befehl] : angemeldetemenuebefehle(Befehlsliste::kontextmenue)) {
        // A set swallows duplicates, so a double registration would still pass the comparison
        // below; the result of insert() is what reveals it.
        EXPECT_TRUE(angemeldet.insert(name).second) << name << " is registered twice";
        EXPECT_NE(befehl, nullptr) << name;
    }
    EXPECT_EQ(angemeldet, eintraege);
}

TEST_F(Kontextmenue, AnpassungNachAuswahlUndGewaehltemObjekt)
{
    const int32_t linie = Zeichnungsbau::linie({10, 10}, {100, 10});
    // The comma operator drops what eintrag() returns and keeps letztes(), the number of the
    // object just added.
    const int32_t textobjekt = (Zeichnungsbau::eintrag<Tfliestextdaten>(17), Zeichnungsbau::letztes());
    // Both groups are empty and differ only in their name: "Mauerlinien" must lead to the caption
    // "Wand auflösen", while "Tisch" keeps "Gruppe auflösen".
    const int32_t wand = Zeichnungsbau::gruppenanfang(QStringLiteral("Mauerlinien"));
    Zeichnungsbau::gruppenende();
    const int32_t gruppe = Zeichnungsbau::gruppenanfang(QStringLiteral("Tisch"));
    Zeichnungsbau::gruppenende();
    const int32_t bild = (Zeichnungsbau::eintrag<tbilddaten>(16), Zeichnungsbau::letztes());
    const int32_t metafile = (Zeichnungsbau::eintrag<tmetafiledaten>(38), Zeichnungsbau::letztes());

    // Each row pairs a picked object and a selection count with the expected menu. The text object
    // appears twice to show that the count matters as well: alone it can be edited and only its
    // position is mirrored, among several it is treated like the two lines.
    const struct
    {
        const char *name;
        int32_t gewaehlt;
        int32_t anzahl;
        // The drehen column also stands for the two mirror entries, and aufloesen for both ungroup
        // entries.
        bool information, gruppieren, aufloesen, drehen, textedit, bitmapexport;
        const char *aufloesentext;
        const char *spiegeltext;
    } faelle[] = {
        {"zwei Linien", linie, 2, false, true, true, true, false, false, "Gruppe auflösen", "Spiegeln mit Kopie"},
        {"ein Text", textobjekt, 1, false, false, false, true, true, false, "Gruppe auflösen",
         "Position spiegeln mit Kopie"},
        {"Text unter mehreren", textobjekt, 2, false, true, true, true, false, false, "Gruppe auflösen",
         "Spiegeln mit Kopie"},
        {"Wandgruppe", wand, 1, true, false, true, true, false, false, "Wand auflösen", "Spiegeln mit Kopie"},
        {"andere Gruppe", gruppe, 1, true, false, true, true, false, false, "Gruppe auflösen", "Spiegeln mit Kopie"},
        {"Bitmap", bild, 1, true, false, false, true, false, true, "Gruppe auflösen", "Spiegeln mit Kopie"},
        {"Metafile", metafile, 1, true, false, false, false, false, false, "Gruppe auflösen", "Spiegeln mit Kopie"},
        {"nichts gewählt", 0, 0, false, false, false, true, false, false, "Gruppe auflösen", "Spiegeln mit Kopie"},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        // What the previous case left shows whether every item is set anew.
        for (QAction *a : menue->actions())
            a->setEnabled(!a->isEnabled());
        // The toggling above would leave this entry in a state that depends on the previous case.
        // Starting from disabled, the rows with two objects pass only if the adjustment really
        // enables it.
        eintrag("Gruppieren1")->setEnabled(false);
        global.gewaehltesobjekt = fall.gewaehlt;
        global.auswahlelementanzahl = fall.anzahl;
        // Called directly, without opening the menu; the right click is covered by the next test.
        kontextmenuanpassen();
        EXPECT_EQ(aktiv("Information1"), fall.information);
        // With fewer than two objects the state of this entry is not pinned down, so false in
        // those rows is not checked.
        if (fall.anzahl >= 2)
            EXPECT_EQ(aktiv("Gruppieren1"), fall.gruppieren);
        EXPECT_EQ(aktiv("Gruppeauflsen1"), fall.aufloesen);
        EXPECT_EQ(aktiv("GruppeauflseninklUntergruppen1"), fall.aufloesen);
        // The expected captions are UTF-8 literals; fromLatin1() would turn the "ö" into two
        // characters.
        EXPECT_EQ(text("Gruppeauflsen1"), QString::fromUtf8(fall.aufloesentext));
        EXPECT_EQ(aktiv("Drehen3"), fall.drehen);
        EXPECT_EQ(aktiv("SpiegelnmitKopie1"), fall.drehen);
        // With nothing picked, the test leaves the state of this entry open.
        if (fall.gewaehlt > 0)
            EXPECT_EQ(aktiv("SpiegelnohneKopie1"), fall.drehen);
        EXPECT_EQ(sichtbar("Texteditieren1"), fall.textedit);
        // The separator in front of the text entry must come and go with it, or the menu would end
        // in a stray line.
        EXPECT_EQ(sichtbar("N34"), fall.textedit);
        EXPECT_EQ(sichtbar("Bitmapexportieren1"), fall.bitmapexport);
        EXPECT_FALSE(sichtbar("Zusatzinformationen1"));
        EXPECT_EQ(text("SpiegelnmitKopie1"), QString::fromUtf8(fall.spiegeltext));
    }
}

TEST_F(Kontextmenue, RechtsklickAufZweiGewaehlteLinienOeffnetDasAngepassteMenue)
{
    const int32_t a = Zeichnungsbau::linie({10, 50}, {300, 50});
    const int32_t b = Zeichnungsbau::linie({10, 80}, {300, 80});
    // The marks and the selection flag must be set before auswahlauswerten(), which works out the
    // selection from them.
    speicher.objektmarkiert[a] = speicher.objektmarkiert[b] = 1;
    speicher.auswahlvorhanden = 1;
    auswahlauswerten();
    // Function 100 at its first point is the selection tool waiting for a click.
    global.funktion = 100;
    global.ersterpunkt = 1;
    shell.fensteraktiv = 1;
    // The point (100, 50) lies on the first line, which runs at y = 50 from x = 10 to 300.
    flaecheneingabe().ZeichenflaecheMouseDown(Qt::RightButton, {{}, Qt::RightButton}, 100, 50);
    // The handler has already returned while the menu is still open, so showing it must not block
    // until a choice is made.
    EXPECT_TRUE(menue->isVisible());
    EXPECT_EQ(eingabe.kontextmenuoffen, 1);
    EXPECT_TRUE(aktiv("Gruppieren1"));
    EXPECT_TRUE(aktiv("Gruppeauflsen1"));
    EXPECT_FALSE(aktiv("Information1"));
    menue->hide();

    // "Als Bild kopieren": a picture whatever the setting, which stays.
    zeichenhilfeneinstellungen.clipboardexport = 0;
    eintrag("AlsBildKopieren1")->trigger();
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasImage());
    EXPECT_EQ(zeichenhilfeneinstellungen.clipboardexport, 0);
    EXPECT_EQ(eingabe.kontextmenuoffen, 0);
    // Set again by hand, since the previous command has already cleared it; otherwise the check
    // after "Löschen" would pass without that command doing anything.
    eingabe.kontextmenuoffen = 1;

    // "Löschen" of the menu: the context-menu flag goes, the two lines too.
    eintrag("Lschen2")->trigger();
    EXPECT_EQ(eingabe.kontextmenuoffen, 0);
    EXPECT_FALSE(eintraglebt(a));
    EXPECT_FALSE(eintraglebt(b));
}

// A symbol file of one line from (0, 0) to (100, 50), stored at the scale 1:50.
class Symbolablage : public Kontextmenue
{
protected:
    // Removed with its contents when the fixture is destroyed, so each test writes and reads its
    // own file.
    QTemporaryDir ordner;
    QString datei;

    void SetUp() override
    {
        Kontextmenue::SetUp();
        ASSERT_TRUE(ordner.isValid());
        datei = ordner.filePath(QStringLiteral("linie.zes"));
        // Must be set before the symbol data is produced below, because this is the scale the
        // symbol is stored with.
        global.planteilmassstab[1] = 50.0;
        const int32_t l = Zeichnungsbau::linie({0, 0}, {100, 50});
        speicher.objektmarkiert[l] = 1;
        speicher.auswahlvorhanden = 1;
        // The bytes of the clipboard copy: the symbol without a group around it.
        std::unique_ptr<QMimeData> symbol(symbolmimedatenerzeugen());
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(symbol->data(QString::fromLatin1(symbolmimetyp)));
        // Closing flushes the buffered bytes, so the tests that open the file by its path read it
        // whole.
        f.close();
        // Discards the line that served as the source, leaving only what a test drops. Scale, zoom
        // and origin are set afterwards so that they hold whatever the new drawing brings; with
        // zoom 1 and origin 0, window pixels equal stored coordinates.
        neuezeichnunganlegen();
        global.zoomfaktor = 1.0;
        global.aktiverplanteil = 1;
        global.massstab = 100.0;
        speicher.ursprungx = speicher.ursprungy = 0;
        undoschrittanlegen();
    }
    // Keeps the entries that begin with "1 ". The space matters: without it an entry beginning
    // with "16" would match too.
    static std::vector<std::string> linien()
    {
        std::vector<std::string> l;
        for (const std::string &z : Zeichnungsbau::zeichnung())
            if (z.rfind("1 ", 0) == 0)
                l.push_back(z);
        return l;
    }
};

TEST_F(Symbolablage, SymbolHaengtAmAnkerpunktUndWirdAmZeigerAbgelegt)
{
    // Traced for "unten rechts": the 100 by 50 line shrinks to 50 by 25, so its anchor is (50,
    // 25). Dropping that at (300, 200) puts the start at (250, 175) and the end at the pointer.
    const struct
    {
        const char *name;
        double ebenenmassstab;
        // In these rows 2 is the top left corner, 5 the bottom right and 1 the middle.
        uint8_t anker;
        float winkel;
        double punkt1x, punkt1y; // the anchor in window pixels
        std::string abgelegt;    // the line after the drop at (300, 200)
    } faelle[] = {
        // 1:50 on a layer of 1:100: half the size.
        {"oben links", 100.0, 2, 0.0f, 0, 0, "1 300.000000 200.000000 0.000000 350.000000 225.000000 0.000000"},
        {"unten rechts", 100.0, 5, 0.0f, 50, 25, "1 250.000000 175.000000 0.000000 300.000000 200.000000 0.000000"},
        // A layer of scale 0: the drawing's scale 1:100 decides.
        {"Ebene ohne Maßstab", 0.0, 1, 0.0f, 25, 12.5,
         "1 275.000000 187.500000 0.000000 325.000000 212.500000 0.000000"},
        {"gleicher Maßstab", 50.0, 2, 0.0f, 0, 0, "1 300.000000 200.000000 0.000000 400.000000 250.000000 0.000000"},
    };
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        global.planteilmassstab[1] = fall.ebenenmassstab;
        eingabe.ziehsymbol = datei;
        eingabe.ziehankerpunkt = fall.anker;
        eingabe.ziehwinkel = fall.winkel;
        // The drawing is not cleared between cases, so each one counts from here and looks only at
        // the last entry.
        const int32_t ende = speicher.objektanzahl;
        // Inserts the symbol at its anchor and leaves the program in the middle of a drag:
        // function 119, second point, mouse flagged as dragged.
        ziehsymboleinsetzen();
        EXPECT_EQ(global.funktion, 119);
        EXPECT_EQ(global.zweiterpunkt, 1);
        EXPECT_EQ(eingabe.mausgezogen, 1);
        EXPECT_DOUBLE_EQ(global.punkt1x, fall.punkt1x);
        EXPECT_DOUBLE_EQ(global.punkt1y, fall.punkt1y);
        ziehsymbolablegen(300, 200);
        EXPECT_EQ(global.funktion, 100);
        // Insertion and drop together add a single object: the drop moves the inserted line and
        // neither copies it nor wraps it in a group.
        ASSERT_EQ(speicher.objektanzahl, ende + 1);
        EXPECT_EQ(Zeichnungsbau::zeichnung().back(), fall.abgelegt);
    }
}

TEST_F(Symbolablage, EinGedrehtesSymbolDrehtSichUmSeinenAnker)
{
    // Equal to the stored scale, so the symbol keeps its size and only the rotation shows.
    global.planteilmassstab[1] = 50.0;
    eingabe.ziehsymbol = datei;
    eingabe.ziehankerpunkt = 2;
    eingabe.ziehwinkel = 90.0f;
    ziehsymboleinsetzen();
    // Read before any drop: the dragged symbol is already a stored object at this point.
    const Strecke s = Zeichnungsbau::strecke(speicher.objektanzahl);
    // Turned by 90 degrees about (0, 0): the far end leaves the x axis.
    EXPECT_NEAR(s.a.x, 0.0, 1e-9);
    EXPECT_NEAR(s.a.y, 0.0, 1e-9);
    EXPECT_NEAR(std::hypot(s.b.x, s.b.y), std::hypot(100.0, 50.0), 1e-9);
    // Leaves the turning direction open: a quarter turn of (100, 50) gives x = -50 or x = 50, and
    // both are far from 100.
    EXPECT_GT(std::fabs(s.b.x - 100.0), 1.0);
}

TEST_F(Symbolablage, FallenlassenEinerDateiAufDieFlaeche)
{
    global.planteilmassstab[1] = 50.0;
    eingabe.ziehankerpunkt = 2;
    eingabe.ziehwinkel = 0.0f;
    // The events hold only a pointer to this object, so it has to outlive both of them.
    QMimeData daten;
    daten.setUrls({QUrl::fromLocalFile(datei)});
    QDragEnterEvent eintritt(QPoint(120, 80), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(fenster->ansicht().Zeichenflaeche, &eintritt);
    // Qt creates drag and drop events as ignored, so acceptance shows that the surface handled
    // this one.
    EXPECT_TRUE(eintritt.isAccepted());
    QDropEvent ablage(QPointF(120, 80), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(fenster->ansicht().Zeichenflaeche, &ablage);
    EXPECT_TRUE(ablage.isAccepted());
    // One line after both events: entering and dropping must not each leave a copy.
    ASSERT_EQ(linien().size(), 1u);
    // At equal scales the line keeps its size: its start lands on the pointer (120, 80) and its
    // end at 120 + 100 and 80 + 50.
    EXPECT_EQ(linien().front(), "1 120.000000 80.000000 0.000000 220.000000 130.000000 0.000000");
    EXPECT_TRUE(eingabe.ziehsymbol.isEmpty());
}

} // namespace kontextmenue_test
