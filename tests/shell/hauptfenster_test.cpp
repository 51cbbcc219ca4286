// The main window as the program creates it: the guarded start-up stages,
// the menu table, context help, the command-state refresh, the commands of a
// selection, closing and restarting, the command line and forms on demand.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "files/einstellungsablauf.h"
#include "files/einstellungsdatei.h"
#include "files/pfadeinstellungen.h"
#include "files/plandatei.h"
#include "files/registrierung.h"
#include "files/zeichenhilfeneinstellungen.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objekterzeugung.h"
#include "gemeinsam/dateigrenze.h"
#include "layers/dateneingabe.h"
#include "platform/formlauf.h"
#include "platform/meldung.h"
#include "platform/webadresse.h"
#include "platform/zwischenablage.h"
#include "shell/dateien/dateizustand.h"
#include "shell/austausch/dateikonverter.h"
#include "shell/fenster/fenster.h"
#include "shell/fenster/formen.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "shell/fenster/shellzustand.h"
#include "shell/startumgebung.h"
#include "files/info.h"

namespace {

class Hauptfenster : public Eigenesfenster
{
protected:
    std::unique_ptr<TFenster> fenster;
    QStringList gespeichert; // one entry per save the window asked for
    bool speichernerfolg = true;

    // The window as the program creates it, with a fake save command.
    void erzeugen()
    {
        fenster.reset(static_cast<TFenster *>(formenerzeugen()));
        ASSERT_NE(fenster, nullptr);
        fenster->befehlszeile.clear(); // not the test program's own arguments
        fenster->dienste.zeichnungspeichern = [this] {
            gespeichert << QStringLiteral("gespeichert");
            return speichernerfolg;
        };
        // The restart records its arguments instead of starting a program.
        gestartet.clear();
        fenster->programmstarten = [this](const QString &, const QStringList &argumente) {
            gestartet << argumente;
            return true;
        };
    }
    QStringList gestartet;
    void TearDown() override
    {
        fenster.reset();
        // A restart asked the message loop to end; the program's own loop
        // takes that request, so it is taken here too, lest the loop of a
        // later test end as soon as it starts.
        if (!gestartet.isEmpty()) {
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            QCoreApplication::exec();
        }
        TFenster::startstufenbeobachter = nullptr;
        QGuiApplication::clipboard()->clear();
        Startumgebung::TearDown();
    }
    QAction *eintrag(const char *name) const { return fenster->befehl(QString::fromLatin1(name)); }
    bool aktiv(const char *name) const { return fenster->komponenteaktiv(QString::fromLatin1(name)); }
};

// --- Start-up stages -------------------------------------------------------

TEST_F(Hauptfenster, StartstufenLaufenDerReiheNach)
{
    std::vector<int> stufen;
    TFenster::startstufenbeobachter = [&stufen](int n) { stufen.push_back(n); };
    Meldungsskript skript;
    erzeugen();
    EXPECT_EQ(stufen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_TRUE(skript.meldungen().empty());
    // Stage 6 registered the formats in their order, stage 8 named the temporary files.
    EXPECT_LT(shell.clipformatobjekte, shell.clipformatzeichnung);
    EXPECT_LT(shell.clipformatzeichnung, shell.clipformatfremd);
    EXPECT_TRUE(shell.clipdatei.endsWith(QStringLiteral("/zeclip.tmp")));
    EXPECT_EQ(global.undotiefe, 50);
    EXPECT_EQ(global.letztefunktion, 301u);
    EXPECT_EQ(shell.fensteraktiv, 1);
}

TEST_F(Hauptfenster, WerfendeStufeMeldetIhrenStartfehlerUndDieNaechsteLaeuft)
{
    for (int fehlerstufe : {1, 6, 8, 11}) {
        SCOPED_TRACE(fehlerstufe);
        Startumgebung::TearDown();
        Startumgebung::SetUp();
        std::vector<int> stufen;
        TFenster::startstufenbeobachter = [&stufen, fehlerstufe](int n) {
            stufen.push_back(n);
            if (n == fehlerstufe)
                throw std::runtime_error("Testfehler");
        };
        Meldungsskript skript;
        erzeugen();
        EXPECT_EQ(skript.texte(), QStringList{QStringLiteral("Startfehler %1").arg(fehlerstufe)});
        EXPECT_EQ(skript.meldungen().front().art, Meldungsart::Fehler);
        EXPECT_EQ(stufen.size(), 11u);
        // The failed stage left its work undone, the others did theirs.
        EXPECT_EQ(shell.clipformatobjekte == 0, fehlerstufe == 6);
        EXPECT_EQ(shell.tempverzeichnis.isEmpty(), fehlerstufe == 8);
        EXPECT_EQ(global.gummibandx == -1.0, true); // start values run before the stages
        fenster.reset();
    }
}

TEST_F(Hauptfenster, UngueltigeSchraffurkennzahlMeldetStartfehler3UndStufe4Laeuft)
{
    eintragen(registrierungspfad(), QStringLiteral("Zeravin\\Schraffur"), QStringLiteral("Kennzahl"),
              QStringLiteral("abc"));
    Meldungsskript skript;
    erzeugen();
    EXPECT_EQ(skript.texte(), QStringList{QStringLiteral("Startfehler 3")});
    EXPECT_EQ(global.schraffurkennzahl, QStringLiteral("abc"));
    EXPECT_FALSE(shell.symbolpfad.isEmpty());
    EXPECT_TRUE(pfadeinstellungen.texturpfad.endsWith(QStringLiteral("/Texturen/")));
}

TEST_F(Hauptfenster, ErsterStartDesTagesWirdEinmalErkannt)
{
    eintragen(registrierungspfad(), QStringLiteral("ZeravinXI)\\Update"), QStringLiteral("Jahr"), QStringLiteral("2000"));
    erzeugen();
    EXPECT_EQ(shell.ersterstartheute, 1);
    fenster.reset();
    erzeugen();
    EXPECT_EQ(shell.ersterstartheute, 0);
}

TEST_F(Hauptfenster, StartLaedtZeichnungsUndSpeicheroptionen)
{
    // Without a stored section the drawing options give 390 x 270 mm; the save
    // options are read as stored ("bei Programmende": 2 never saves).
    eintragen(inipfadermitteln(), QStringLiteral("Speichern"), QStringLiteral("bei Programmende"), QStringLiteral("2"));
    erzeugen();
    EXPECT_EQ(global.blattbreite, 390);
    EXPECT_EQ(global.blatthoehe, 270);
    EXPECT_EQ(global.beendenspeichern, 2);
}

TEST_F(Hauptfenster, ZustandsinitialisierungFuelltStiftlistePaletteUndBlatt)
{
    // An A4 landscape sheet stored with the drawing options.
    eintragen(inipfadermitteln(), QStringLiteral("Projektoptionen"), QStringLiteral("varBlattformatBreite:"),
              QStringLiteral("297"));
    eintragen(inipfadermitteln(), QStringLiteral("Projektoptionen"), QStringLiteral("varBlattformatHöhe:"),
              QStringLiteral("210"));
    erzeugen();
    ASSERT_EQ(fenster->ComboBox9->count(), 25);
    EXPECT_EQ(fenster->ComboBox9->itemText(0), QStringLiteral("Haarlinie"));
    EXPECT_TRUE(fenster->ComboBox9->itemText(24).startsWith(QStringLiteral("Stift 24   ")));
    EXPECT_TRUE(fenster->ComboBox9->itemText(24).endsWith(QStringLiteral(" mm")));
    EXPECT_EQ(fenster->ComboBox9->currentIndex(), global.stift);
    // Entries 1 to 45, as the palette, the plan file and the palette files number them.
    EXPECT_EQ(global.farbpalette[1], 0x000000u);  // black
    EXPECT_EQ(global.farbpalette[9], 0x0000FFu);  // red
    EXPECT_EQ(global.farbpalette[34], 0xFF0000u); // blue
    EXPECT_EQ(global.farbpalette[45], 0x8000FFu); // (255, 0, 128)
    // One sheet centred in the working area, origin 20 units inside its lower-left corner.
    EXPECT_EQ(global.blattnamen[1], QStringLiteral("Blatt 1"));
    ASSERT_EQ(global.blattbreite, 297);
    EXPECT_EQ(global.blattx, 4852); // round(4851.5), halves to even
    EXPECT_EQ(global.nullpunktx, global.blattx + 20);
    EXPECT_EQ(global.nullpunkty, global.blatty + global.blatthoehe - 20);
    QAction *blatt1 = eintrag("Blatt1");
    ASSERT_NE(blatt1, nullptr);
    EXPECT_EQ(blatt1->text(), QStringLiteral("Blatt 1"));
    EXPECT_TRUE(blatt1->isChecked());
    ASSERT_NE(eintrag("Blatt64"), nullptr);
    // The view menu shows the display switches.
    EXPECT_EQ(eintrag("Flchen1")->isChecked(), global.flaechensichtbar == 1);
    EXPECT_TRUE(eintrag("Linien1")->isChecked());
    EXPECT_EQ(eintrag("Projektdaten1")->isChecked(), global.textvariablenersetzen == 0);
    // Nothing is selected: the selection commands are off.
    EXPECT_FALSE(aktiv("Ausschneiden1"));
    EXPECT_FALSE(aktiv("Gruppieren1"));
}

// --- Menu bar ---------------------------------------------------------------

TEST_F(Hauptfenster, MenueleisteZeigtDieGebautenBefehleMitBeschriftungUndKurzbefehl)
{
    erzeugen();
    const struct
    {
        const char *name, *beschriftung, *kurzbefehl;
        bool sichtbar;
    } faelle[] = {
        {"Beenden1", "&Beenden", "Alt+F4", true},
        {"Hilfethemen1", "&Hilfethemen...", "", true},
        {"Tastenbelegung1", "&Tastenbelegung...", "", true},
        {"Kontexthilfe1", "Kontexthilfe", "F1", true},
        {"Reset1", "Reset", "Alt+Backspace", true},   // in the hidden menu "Test"
        {"Undo1", "&Undo", "Ctrl+Z", true},
        {"Redo1", "&Redo", "Ctrl+Y", true},
        {"Lschen1", "&Löschen", "Del", true},
        {"Ausschneiden1", "&Ausschneiden", "Ctrl+X", true},
        {"Eigenschaftenersetzen1", "Eigenschaften ersetzen...", "", true},
        {"Info1", "&Info...", "", true},
        {"Neu1", "&Neue Zeichnung ", "Ctrl+N", true},
        {"ffnen1", "Zeichnung &öffnen...", "Ctrl+O", true},
        {"PlanSchlieen1", "Zeichnung sch&ließen", "", false}, // present, never shown
        {"Sichern1", "Zeichnung &speichern", "Ctrl+S", true},
        {"Sichernunter1", "Zeichnung speichern &unter...", "", true},
        {"Projektoptionen1", "&Zeichnungsoptionen...", "", true},
        {"Projektdatenbearbeiten1", "Zeichnungsin&formationen...", "Ctrl+I", true},
        {"Datei11", "Datei1", "", true},
        {"Speichern1", "&Speichern...", "", true},
        {"GesamtesBlatt1", "&Gesamtes Blatt", "Home", true},
        {"Vergrern1", "Vergr&ößern", "Ctrl++", true},
        {"Verkleinern1", "Ver&kleinern", "Ctrl+-", true},
        {"AllesZeigen1", "Aktuelle &Ebene zeigen", "Ctrl+Alt+A", true},
        {"Alleszeigen2", "&Alles zeigen", "Ctrl+Home", true},
        {"GesamteZeichnung2", "Gesamte Zeichnung", "", true},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        QAction *a = eintrag(f.name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), QString::fromUtf8(f.beschriftung));
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(f.kurzbefehl)));
        // Rows not shown stay out of their menu.
        EXPECT_EQ(qobject_cast<QMenu *>(a->parent())->actions().contains(a), f.sichtbar);
    }
    QStringList oben;
    for (QAction *a : fenster->menuBar()->actions())
        if (a->isVisible())
            oben << a->text();
    EXPECT_EQ(oben, (QStringList{QStringLiteral("&Datei"), QStringLiteral("&Bearbeiten"), QStringLiteral("A&nsicht"),
                                 QStringLiteral("&Ebenen"), QStringLiteral("&Unterebenen"), QStringLiteral("Blätter"),
                                 QStringLiteral("&Symbole"), QStringLiteral("Auswahl"), QStringLiteral("B&itmaps"),
                                 QStringLiteral("&Optionen"), QStringLiteral("&Makros"), QStringLiteral("&Hilfe")}));
    EXPECT_FALSE(fenster->menuBar()->actions().contains(
        fenster->menuBar()->findChild<QMenu *>(QStringLiteral("Test1"))->menuAction()));
}

TEST_F(Hauptfenster, KontexthilfeZeigtDasThemaStattDenBefehlAuszufuehren)
{
    erzeugen();
    QList<int> themen;
    fenster->dienste.hilfethemazeigen = [&themen](int thema) { themen << thema; };
    fenster->show();
    fenster->ToolButton50->click();
    ASSERT_TRUE(hilfemoduspruefen());
    eintrag("Beenden1")->trigger();
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(themen, QList<int>{10114});
    EXPECT_FALSE(fenster->ToolButton50->isChecked());
    // Out of help mode the command runs.
    eintrag("Hilfethemen1")->trigger();
    EXPECT_EQ(themen, (QList<int>{10114, 1}));
}

// --- Command state ------------------------------------------------------------

class Befehlszustandtest : public Hauptfenster
{
protected:
    void SetUp() override
    {
        Hauptfenster::SetUp();
        erzeugen();
        speicher.undoschritt = 1;
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
        global.planteilfolie[1] = 1;
        global.planteilnamen[1] = QStringLiteral("Grundriß");
        global.folienamen[folienindex(1, 1)] = QStringLiteral("Folie 1");
        global.liniensichtbar = global.hilfsliniensichtbar = global.markerpunktesichtbar = 1;
    }
    void linie(int16_t stil, uint8_t planteil = 1)
    {
        global.linienstil = stil;
        global.aktiverplanteil = planteil;
        erstellschrittsetzen(linieerzeugen(0, 0, 0.0, 0.0, 100.0, 100.0, 0), speicher.undoschritt);
        global.aktiverplanteil = 1;
    }
};

TEST_F(Befehlszustandtest, AktualisierungGibtDenArtenDerZeichnungIhreEintraege)
{
    const std::vector<const char *> linien = {"Linien2", "Linien3", "Linien4", "Linien5", "DoppeltenLinien1"};
    const std::vector<const char *> hilfslinien = {"Hilfslinien3", "Hilfslinien4", "Hilfslinien1", "Hilfslinien5"};
    const auto alle = [this](const std::vector<const char *> &namen, bool an) {
        for (const char *name : namen)
            EXPECT_EQ(aktiv(name), an) << name;
    };
    fenster->Timer6Timer();
    alle(linien, false);
    alle(hilfslinien, false);
    EXPECT_EQ(shell.oberflaecheaktuell, 1);

    linie(55); // an auxiliary line
    fenster->Timer6Timer();
    alle(hilfslinien, true);
    alle(linien, false);

    linie(1);
    fenster->Timer6Timer();
    alle(linien, true);
    EXPECT_FALSE(aktiv("Polygone1"));
}

TEST_F(Befehlszustandtest, LinieAufVerborgenerEbeneZaehltNicht)
{
    global.planteilnamen[2] = QStringLiteral("Verborgen");
    global.planteilfolie[2] = 1;
    global.planteilmodus = 0; // only the active layer is shown
    linie(1, 2);
    fenster->Timer6Timer();
    EXPECT_FALSE(aktiv("Linien2"));
}

TEST_F(Befehlszustandtest, WaehrendDateizugriffBleibtAllesStehen)
{
    fenster->Timer6Timer();
    linie(1);
    speicher.dateioperation = 1;
    fenster->Timer6Timer();
    EXPECT_FALSE(aktiv("Linien2"));
    EXPECT_EQ(shell.oberflaecheaktuell, 0);
}

TEST_F(Befehlszustandtest, UndozaehlerUndEbenenloeschen)
{
    const struct
    {
        int8_t schritt, maximum;
        const char *undo, *redo;
    } faelle[] = {{3, 1, "3", "-2"}, {3, 5, "2", "2"}, {0, 0, "0", "0"}};
    for (const auto &f : faelle) {
        speicher.undoschritt = f.schritt;
        speicher.undomaximum = f.maximum;
        fenster->Timer6Timer();
        EXPECT_EQ(fenster->Panel_undoanzeige->text(), QString::fromLatin1(f.undo));
        EXPECT_EQ(fenster->Panel_redoanzeige->text(), QString::fromLatin1(f.redo));
    }
    // One layer: no layer deletion; a second one, but the active one protected: none either.
    EXPECT_FALSE(aktiv("AktuellenPlanteillschen1"));
    global.planteilnamen[2] = QStringLiteral("Zweite");
    fenster->Timer6Timer();
    EXPECT_TRUE(aktiv("AktuellenPlanteillschen1"));
    global.planteilgeschuetzt[1] = 1;
    fenster->Timer6Timer();
    EXPECT_FALSE(aktiv("AktuellenPlanteillschen1"));
    EXPECT_FALSE(aktiv("AktuellenPlanteilverschieben1"));
    EXPECT_FALSE(aktiv("N52"));
}

TEST_F(Befehlszustandtest, EinfuegenFolgtDerZwischenablage)
{
    // The marker block of the own objects' format, as a copy leaves it.
    auto *marke = new QMimeData;
    marke->setData(zwischenablagemimetyp(shell.clipformatobjekte), QByteArray(1, '\0'));
    QGuiApplication::clipboard()->setMimeData(marke);
    fenster->Timer6Timer();
    EXPECT_TRUE(aktiv("Einfgen1"));
    QGuiApplication::clipboard()->clear();
    fenster->Timer6Timer();
    EXPECT_FALSE(aktiv("Einfgen1"));
}

TEST_F(Befehlszustandtest, AuswahlSchaltetIhreBefehle)
{
    const struct
    {
        int32_t elemente;
        int16_t gruppen;
        uint8_t teilverschieben, rahmen;
        bool gruppieren, aufloesen, ausschneiden;
    } faelle[] = {
        {2, 0, 0, 0, true, false, true},   // two objects: group them
        {1, 1, 0, 0, false, true, true},   // one group: ungroup it
        {1, 0, 1, 0, false, false, false}, // partly marked objects move: no edits
        {2, 0, 1, 1, true, false, true},   // ... unless the frame is shown
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.elemente * 1000 + f.gruppen * 100 + f.teilverschieben * 10 + f.rahmen);
        global.auswahlelementanzahl = f.elemente;
        global.auswahlgruppenanzahl = f.gruppen;
        global.teilmarkiertverschieben = f.teilverschieben;
        global.rahmensichtbar = f.rahmen;
        meldewege().auswahl->bereichsfunktionenaktiv();
        EXPECT_EQ(aktiv("Gruppieren1"), f.gruppieren);
        EXPECT_EQ(aktiv("Gruppeauflsen1"), f.aufloesen);
        EXPECT_EQ(aktiv("GruppeauflseninklUntergruppen1"), f.aufloesen);
        EXPECT_EQ(aktiv("Ausschneiden1"), f.ausschneiden);
        EXPECT_TRUE(aktiv("Auswahlaufheben1"));
        meldewege().auswahl->bereichsfunktioneninaktiv();
        EXPECT_FALSE(aktiv("GruppeauflseninklUntergruppen1"));
        EXPECT_FALSE(aktiv("Ausschneiden1"));
        EXPECT_FALSE(aktiv("Auswahlaufheben1"));
    }
}

TEST_F(Befehlszustandtest, FortschrittUndStatuszeile)
{
    Fortschrittsanzeige &f = *meldewege().fortschritt;
    fenster->show();
    f.fortschrittzeigen(QStringLiteral("Lade Zeichnung"));
    EXPECT_TRUE(fenster->Fortschrittsanzeige->isVisible());
    EXPECT_EQ(fenster->statusanzeige->text(), QStringLiteral("Lade Zeichnung"));
    f.fortschrittsetzen(140);
    EXPECT_EQ(fenster->Fortschrittsanzeige->value(), 100);
    f.fortschrittverbergen();
    EXPECT_FALSE(fenster->Fortschrittsanzeige->isVisible());
    f.objektzaehlersetzen(QStringLiteral("12 Objekte"));
    EXPECT_EQ(fenster->Objektanzahl->text(), QStringLiteral("12 Objekte"));
    EXPECT_FALSE(f.escgedrueckt());
    QTest::keyPress(fenster->ansicht().Zeichenflaeche, Qt::Key_Escape);
    EXPECT_TRUE(f.escgedrueckt());
    QTest::keyRelease(fenster->ansicht().Zeichenflaeche, Qt::Key_Escape);
    EXPECT_FALSE(f.escgedrueckt());
    meldewege().undo->undoschalten(true);
    EXPECT_TRUE(aktiv("Undo1"));
    meldewege().ebenenmodus->planteilmodusknopfsetzen(1);
}

// --- Closing and restart ------------------------------------------------------

TEST_F(Hauptfenster, SchliessenFolgtDerEinstellungSpeichernBeimBeenden)
{
    const struct
    {
        uint8_t geaendert, beendenspeichern;
        std::initializer_list<Knopf> antworten;
        bool erfolg;
        int fragen, speicherungen;
        bool geschlossen;
    } faelle[] = {
        {0, 1, {}, true, 0, 0, true},                  // unchanged: no question
        {1, 2, {}, true, 0, 0, true},                  // never save
        {1, 0, {}, true, 0, 1, true},                  // save without a question
        {1, 0, {}, false, 0, 1, false},                // ... which failed: stays open
        {1, 1, {KnopfJa}, true, 1, 1, true},           // ask, yes
        {1, 1, {KnopfJa}, false, 1, 1, false},         // ask, yes, save-as cancelled
        {1, 1, {KnopfNein}, true, 1, 0, true},         // ask, no
        {1, 1, {KnopfAbbrechen}, true, 1, 0, false},   // ask, cancel
    };
    int fall = 0;
    for (const auto &f : faelle) {
        SCOPED_TRACE(fall++);
        erzeugen();
        fenster->show();
        gespeichert.clear();
        speichernerfolg = f.erfolg;
        speicher.geaendert = f.geaendert;
        global.beendenspeichern = f.beendenspeichern;
        Meldungsskript skript(f.antworten);
        fenster->close();
        EXPECT_EQ(static_cast<int>(skript.meldungen().size()), f.fragen);
        if (f.fragen)
            EXPECT_EQ(skript.texte().front(), QStringLiteral("Wollen Sie die aktuelle Zeichnung jetzt speichern?"));
        EXPECT_EQ(gespeichert.size(), f.speicherungen);
        EXPECT_EQ(fenster->isVisible(), !f.geschlossen);
        fenster.reset();
    }
}

TEST_F(Hauptfenster, EinstellungenInEinVollesVerzeichnisMeldenSichVorDemSchliessen)
{
    const QString fehlschlag = QStringLiteral("Die Einstellungen konnten nicht gespeichert werden: ");
    for (const bool frueher : {false, true}) {
        SCOPED_TRACE(frueher ? "früher schon gemeldet" : "zum ersten Mal");
        einstellungsdatei.speicherfehlergemeldet = false; // a new run of the program
        erzeugen();
        fenster->show();
        fenster->ansicht().Figurzeichnen();
        ASSERT_EQ(einstellungsdatei.einstellungenbereit, 1);
        fenster->Aufraeumen();
        const QString ini = inipfadermitteln();
        QFile datei(ini);
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        const QByteArray vorher = datei.readAll();
        datei.close();
        ASSERT_FALSE(vorher.isEmpty());
        // A value that changes the file at the exit.
        global.undotiefe = global.undotiefe == 10 ? 100 : 10;

        Meldungsskript skript;
        const Dateigrenze voll(64); // the folder is full: no file grows beyond 64 bytes
        if (frueher) {
            // A dialog's "als Standard" failed earlier in the run, and was reported.
            EXPECT_FALSE(undoschrittespeichern(global.undotiefe));
            ASSERT_EQ(skript.texte().size(), 1);
        }
        const int gemeldet = static_cast<int>(skript.texte().size());
        fenster->close();
        ASSERT_EQ(skript.texte().size(), gemeldet + 1);
        EXPECT_EQ(skript.texte().back(), fehlschlag + ini);
        EXPECT_FALSE(fenster->isVisible());
        // The previous file is whole.
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        EXPECT_EQ(datei.readAll(), vorher);
        datei.close();
        fenster.reset();
    }
}

TEST_F(Hauptfenster, NeustartStartetMitResetUndHaeltBeiFehlgeschlagenerSicherung)
{
    for (const bool erfolg : {false, true}) {
        SCOPED_TRACE(erfolg);
        erzeugen();
        fenster->show();
        QApplication::setActiveWindow(fenster.get());
        // The first showing starts a new, unchanged drawing.
        speicher.geaendert = 1;
        speichernerfolg = erfolg;
        // "Test" is never shown; its entries work through their shortcuts.
        QTest::keyClick(fenster.get(), Qt::Key_Backspace, Qt::AltModifier);
        EXPECT_EQ(gespeichert.size(), 1);
        EXPECT_EQ(gestartet, erfolg ? QStringList{QStringLiteral("RESET")} : QStringList{});
        gespeichert.clear();
        fenster.reset();
    }
}

// The about box's restore and reset reach the window through the registry:
// the restart runs without writing the old session's settings over the
// restored file.
TEST_F(Hauptfenster, DateidialogeErreichenDasFensterUeberSeineDienste)
{
    erzeugen();
    fenster->show();
    fenster->ansicht().Figurzeichnen();
    ASSERT_EQ(einstellungsdatei.einstellungenbereit, 1);
    QFile::remove(inipfadermitteln());
    // As the about box does after restoring the configuration.
    einstellungsdatei.einstellungenbereit = 0;
    meldewege().fenster->neustarten();
    EXPECT_EQ(gestartet, QStringList{QStringLiteral("RESET")});
    EXPECT_FALSE(QFile::exists(inipfadermitteln())) << "die Einstellungen wurden beim Neustart geschrieben";

    gestartet.clear();
    fenster.reset();
    // Without a window the services do nothing again (no call reaches the
    // window destroyed).
    meldewege().fenster->neustarten();
    EXPECT_TRUE(gestartet.isEmpty());
}

TEST_F(Hauptfenster, NeustartTutNichtsWaehrendDateizugriff)
{
    erzeugen();
    speicher.dateioperation = 1;
    fenster->Reset1Click();
    EXPECT_TRUE(gestartet.isEmpty());
}

// --- Command line ---------------------------------------------------------------

TEST_F(Hauptfenster, BefehlszeileBeimErstenAktivieren)
{
    const QString da = ordner.filePath(QStringLiteral("plan.zez"));
    const QString ini = ordner.filePath(QStringLiteral("werte.ini"));
    const QString vorlage = ordner.filePath(QStringLiteral("vorlage.ZEZ"));
    for (const QString &datei : {da, ini, vorlage}) {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString neu = ordner.filePath(QStringLiteral("neu.zez"));
    const QString fehlt = ordner.filePath(QStringLiteral("fehlt.zez"));
    const struct
    {
        QStringList argumente;
        QStringList geladen;
        QString fehlt; // the name the message gives; empty: no message
    } faelle[] = {
        {{}, {}, {}},
        {{QStringLiteral("RESET")}, {QStringLiteral("zuletzt.zez")}, {}},
        {{QStringLiteral("reset")}, {}, QStringLiteral("reset")}, // taken as a file name
        {{da}, {da}, {}},
        {{ini}, {}, {}},                    // an existing file of another kind is ignored
        {{fehlt}, {}, fehlt},
        {{QStringLiteral("-I"), ordner.path()}, {}, {}},
        {{QStringLiteral("-s"), QStringLiteral("1"), QStringLiteral("2")}, {}, {}},
        {{QStringLiteral("-A"), da, vorlage}, {da}, {}},
        {{QStringLiteral("-a"), neu, vorlage}, {vorlage}, {}},
        {{QStringLiteral("-a"), neu, fehlt}, {}, fehlt},
        {{QStringLiteral("-a"), ordner.filePath(QStringLiteral("kein/neu.zez")), vorlage}, {},
         ordner.filePath(QStringLiteral("kein/neu.zez"))},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.argumente.join(' ').toStdString());
        erzeugen();
        global.dateiliste[0] = QStringLiteral("zuletzt.zez");
        QStringList geladen;
        uint8_t sperre = 0;
        fenster->dienste.zeichnungladen = [&](const QString &datei) {
            geladen << datei;
            sperre = dateizustand.ringspeichergesperrt;
            return true;
        };
        fenster->befehlszeile = f.argumente;
        Meldungsskript skript;
        fenster->FormActivate();
        fenster->FormActivate(); // later activations read nothing
        EXPECT_EQ(geladen, f.geladen);
        if (f.fehlt.isEmpty())
            EXPECT_TRUE(skript.texte().isEmpty());
        else
            EXPECT_EQ(skript.texte(),
                      QStringList{QStringLiteral("Eine angegebene Datei existiert nicht oder ein Pfad ist fehlerhaft.\r") +
                                  f.fehlt});
        if (f.argumente.value(1) == neu && f.fehlt.isEmpty()) {
            // The template opens under the new name and stays out of the recent files.
            EXPECT_EQ(sperre, 1);
            EXPECT_EQ(dateizustand.ringspeichergesperrt, 0);
            EXPECT_EQ(plandatei.speicherdateiname, neu);
            EXPECT_TRUE(fenster->windowTitle().endsWith(QStringLiteral(" - ") + neu));
        }
        EXPECT_EQ(fenster->aktivierungszahl(), 2);
        fenster.reset();
    }
    EXPECT_EQ(shell.iniordner, ordner.path());
}

TEST_F(Hauptfenster, FehlendeDateiDerBefehlszeileLaesstDasProgrammMitNeuerZeichnungLaufen)
{
    erzeugen();
    const QString fehlt = ordner.filePath(QStringLiteral("fehlt.zez"));
    fenster->befehlszeile = {fehlt};
    Meldungsskript skript;
    fenster->show(); // the first showing starts the new drawing
    fenster->FormActivate();
    ASSERT_EQ(skript.texte().size(), 1);
    EXPECT_TRUE(skript.texte().front().endsWith(QStringLiteral("\r") + fehlt));
    EXPECT_FALSE(skript.texte().front().contains(QStringLiteral("beendet")));
    EXPECT_EQ(skript.meldungen().front().art, Meldungsart::Fehler);
    // The program goes on: the message loop was not told to end.
    QEventLoop schleife;
    QTimer::singleShot(0, &schleife, [&schleife] { schleife.exit(0); });
    EXPECT_EQ(schleife.exec(), 0);
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(dateizustand.fenstertitel, systemtexte.fenstertitelneu);
    EXPECT_TRUE(plandatei.speicherdateiname.isEmpty());
}

TEST_F(Hauptfenster, SchalterMinusSOhneZahlenSchreibtDieEinstellungenSofort)
{
    erzeugen();
    fenster->show();
    einstellungsdatei.einstellungenbereit = 1; // as after the first full redraw
    fenster->befehlszeile = {QStringLiteral("-s")};
    EXPECT_EQ(fenster->IsInCommandLine(QStringLiteral("-s")), 1);
    EXPECT_EQ(fenster->IsInCommandLine(QStringLiteral("-S")), -1);
    fenster->close();
    EXPECT_FALSE(fenster->isVisible());
    EXPECT_TRUE(QFile::exists(inipfadermitteln()));
}

// --- Forms on demand ---------------------------------------------------------------

TEST_F(Hauptfenster, BedarfsformularErsetztDasVorigeUndLaesstDauerhafteStehen)
{
    erzeugen();
    ASSERT_TRUE(fenster->formularbereitstellen(QStringLiteral("Ladenabbruch")));
    QPointer<QWidget> erstes = fenster->bedarfsformular();
    ASSERT_TRUE(fenster->formularbereitstellen(QStringLiteral("ladenabbruch")));
    EXPECT_TRUE(erstes.isNull()); // the previous one was freed
    QPointer<QWidget> zweites = fenster->bedarfsformular();
    EXPECT_EQ(zweites->objectName(), QStringLiteral("ladenabbruch"));
    // A long-lived modeless form never takes the slot: the current form stays.
    fenster->formularbereitstellen(QStringLiteral("uebersicht"));
    EXPECT_FALSE(zweites.isNull());
    // Names without a form free the current one and make none.
    for (const char *name : {"sysdebugger", "parallelinfos"}) {
        EXPECT_FALSE(fenster->formularbereitstellen(QString::fromLatin1(name)));
        EXPECT_TRUE(zweites.isNull());
    }
}

// The names of forms that live for the whole run find that form and make no
// second one; the current on-demand form stays. The drawing options, the
// save options and the file converter are made on demand by their names,
// and their commands show the form made so.
TEST_F(Hauptfenster, BedarfsnamenFindenStartformenUndMachenDieDialoge)
{
    erzeugen();
    ASSERT_TRUE(fenster->formularbereitstellen(QStringLiteral("ladenabbruch")));
    QPointer<QWidget> aktuell = fenster->bedarfsformular();
    for (const auto &[name, startname] : {std::pair{"linien_form", "linien_form"}, std::pair{"Info", "info"},
                                          std::pair{"ftexteditor", "fTextEditor"}}) {
        SCOPED_TRACE(name);
        QPointer<QWidget> start = formsuchen(QString::fromLatin1(startname));
        ASSERT_FALSE(start.isNull());
        const int vorher = int(fenster->findChildren<QWidget *>(QString::fromLatin1(startname)).size());
        EXPECT_TRUE(fenster->formularbereitstellen(QString::fromLatin1(name)));
        EXPECT_EQ(formsuchen(QString::fromLatin1(startname)), start.data());
        EXPECT_EQ(int(fenster->findChildren<QWidget *>(QString::fromLatin1(startname)).size()), vorher);
        EXPECT_EQ(fenster->bedarfsformular(), aktuell.data());
    }
    ASSERT_FALSE(aktuell.isNull());
    EXPECT_EQ(formsuchen(QStringLiteral("info")), info);

    const struct
    {
        const char *befehl, *name;
    } faelle[] = {{"Projektoptionen1", "projektoptionen"}, {"Speichern1", "speicherung"},
                  {"Zeichnungenkonvertieren1", "dateikonverter"}};
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.name);
        Formskript formen{Formskript::ergebnis(QDialog::Rejected)};
        eintrag(fall.befehl)->trigger();
        EXPECT_EQ(formen.formen(), QStringList{QString::fromLatin1(fall.name)});
        ASSERT_NE(fenster->bedarfsformular(), nullptr);
        EXPECT_EQ(fenster->bedarfsformular()->objectName(), QString::fromLatin1(fall.name));
    }
    EXPECT_TRUE(dynamic_cast<TDateikonverter *>(fenster->bedarfsformular()));
    // No dialog chooses a sub-layer by name: the name makes nothing.
    EXPECT_FALSE(fenster->formularbereitstellen(QStringLiteral("ebenendialog")));
}

// The commands show the forms made at start-up, the same one at every use;
// a question asked in the box of the run keeps nothing of the one before.
TEST_F(Hauptfenster, BefehleZeigenDieFormenDesStarts)
{
    erzeugen();
    fenster->show();
    eintrag("Editor1")->trigger();
    QWidget *editor = formsuchen(QStringLiteral("Makroeditor"));
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    editor->hide();

    QList<QDialog *> gezeigt;
    QStringList texte;
    QList<int> grenzen;
    const auto merken = [&](QDialog &d) {
        gezeigt << &d;
        if (auto *antwort = d.findChild<QLineEdit *>(QStringLiteral("Antwort"))) {
            texte << antwort->text();
            grenzen << antwort->maxLength();
        }
        return int(QDialog::Rejected);
    };
    Formskript formen{merken, merken};
    EXPECT_EQ(dateneingabefragen(QStringLiteral("Erste"), QStringLiteral("?"), QStringLiteral("abc"), 3),
              QStringLiteral("abc"));
    eintrag("NeuesSchriftfeld1")->trigger();
    ASSERT_EQ(gezeigt.size(), 2);
    EXPECT_EQ(gezeigt[0], formsuchen(QStringLiteral("Dateneingabe")));
    EXPECT_EQ(gezeigt[1], gezeigt[0]);
    EXPECT_EQ(gezeigt[1]->windowTitle(), QStringLiteral("Neues Schriftfeld erstellen"));
    EXPECT_EQ(texte, (QStringList{QStringLiteral("abc"), QString()}));
    EXPECT_EQ(grenzen, (QList<int>{3, 32767}));
}

TEST_F(Hauptfenster, FehlendeSchraffurenZeigenIhreStartform)
{
    erzeugen();
    QWidget *form = formsuchen(QStringLiteral("schraffurfehler"));
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->isVisible());
    meldewege().fragen->schraffurfehlerzeigen(QStringLiteral("Es fehlen:"),
                                              {QStringLiteral("Beton"), QStringLiteral("Kies")});
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->findChild<QListWidget *>()->count(), 2);
}

TEST_F(Hauptfenster, PauseNullKehrtSofortZurueck)
{
    erzeugen();
    bool gelaufen = false;
    QTimer::singleShot(0, [&gelaufen] { gelaufen = true; });
    fenster->pause(0);
    EXPECT_FALSE(gelaufen);
    fenster->pause(5);
    EXPECT_TRUE(gelaufen);
}

} // namespace

namespace {

// There is no update server for the program: the first start of a day asks
// nothing and shows nothing, even with the search at start-up stored as on;
// the about box's update search, reached through "Hilfe" > "&Info...", says
// so plainly, opens no web address, and its start-up switch is off and
// cannot be ticked, so OK keeps what the settings hold.
TEST_F(Hauptfenster, UpdatesucheSagtDassEsKeinenUpdateServerGibt)
{
    eintragen(registrierungspfad(), QStringLiteral("ZeravinXI)\\Update"), QStringLiteral("Jahr"), QStringLiteral("2000"));
    erzeugen();
    ASSERT_EQ(shell.ersterstartheute, 1);
    ASSERT_EQ(zeichenhilfeneinstellungen.updatesautomatisch, 1);
    Meldungsskript skript({KnopfOk});
    Webadressenaufzeichnung adressen;
    fenster->show();
    EXPECT_TRUE(skript.meldungen().empty());

    bool schalteraus = false;
    Formskript formen{[&schalteraus](QDialog &d) {
        d.show();
        auto *schalter = d.findChild<QCheckBox *>(QStringLiteral("CheckBox1"));
        schalteraus = schalter && !schalter->isEnabled() && !schalter->isChecked();
        auto *suche = d.findChild<QLabel *>(QStringLiteral("Updatelabel"));
        if (suche)
            QTest::mouseClick(suche, Qt::LeftButton);
        QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
        return d.result();
    }};
    eintrag("Info1")->trigger();
    EXPECT_EQ(formen.formen(), QStringList{QStringLiteral("info")});
    EXPECT_TRUE(schalteraus);
    ASSERT_EQ(skript.meldungen().size(), 1u);
    EXPECT_EQ(skript.meldungen()[0].art, Meldungsart::Information);
    EXPECT_TRUE(skript.meldungen()[0].text.startsWith(QStringLiteral("Für Zeravin gibt es keinen Update-Server.")))
        << skript.meldungen()[0].text.toStdString();
    EXPECT_TRUE(adressen.adressen().isEmpty());
    EXPECT_EQ(zeichenhilfeneinstellungen.updatesautomatisch, 1);
}

} // namespace
