// The per-kind entries of the selection menus on the real main window follow
// every way the drawing changes at the next command-state refresh: drawing,
// selecting and deselecting, undo and redo, deleting, copying and pasting,
// grouping and ungrouping, a new drawing and opening a plan. A refresh
// after nothing but a redraw and pointer moves does not walk the drawing.
#include <QAction>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <map>
#include <string>

#include "files/plandatei.h"
#include "files/werkzeugeinstellungen.h"
#include "gemeinsam/zeichnungsbau.h"
#include "kernel/auswahl/artenbestand.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/dateiwahl.h"
#include "platform/formlauf.h"
#include "platform/meldung.h"
#include "shell/dateien/dateizustand.h"
#include "shell/dateien/neuezeichnung.h"
#include "shell/fenster/fenster.h"
#include "startumgebung.h"
#include "shell/werkzeuge/flaecheneingabe.h"

namespace befehlszustand_test {

class Befehlszustandfolge : public Gemeinsamesfenster, public Zeichnungsbau
{
protected:
    void SetUp() override
    {
        Gemeinsamesfenster::SetUp();
        leerezeichnungzeigen();
        speicher.ursprungx = speicher.ursprungy = 0;
        global.planteilfolie[1] = 1;
        global.liniensichtbar = global.hilfsliniensichtbar = global.symbolesichtbar = 1;
        global.textesichtbar = 0; // a text counts only while it is selected
    }
    // The first entry of each kind family the refresh switches.
    std::string zustand() const
    {
        std::string text;
        for (const char *name : {"Linien2", "Beschriftungen2", "Symbole2"})
            text += fenster->komponenteaktiv(QString::fromLatin1(name)) ? '1' : '0';
        return text;
    }
    // The live group start selected with its whole group, as a pick does it.
    static void gruppewaehlen()
    {
        auswahlaufheben();
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            if (eintraglebt(i) && speicher.objekttyp[i] == 8) {
                int32_t anfang = i;
                speicher.objektmarkiert[i] = 1;
                gruppeauswaehlen(i, 1, 1, anfang);
                break;
            }
        speicher.auswahlvorhanden = 1;
        auswahlauswerten();
    }
    static int32_t letztelinie()
    {
        for (int32_t i = speicher.objektanzahl; i >= 1; --i)
            if (eintraglebt(i) && speicher.objekttyp[i] == 1)
                return i;
        return 0;
    }
};

// The group dialog's answer: the name typed and OK pressed.
Formskript::Antwort namegeben(const QString &name)
{
    return [name](QDialog &dialog) {
        dialog.show();
        auto *feld = dialog.findChild<QLineEdit *>(QStringLiteral("Edit1"));
        QTest::keyClicks(feld, name);
        QTest::keyClick(feld, Qt::Key_Return);
        dialog.hide();
        return dialog.result();
    };
}

TEST_F(Befehlszustandfolge, DieArtenbefehleFolgenJederAenderungBeimNaechstenTakt)
{
    const QString plan = QDir(ordner.path()).filePath(QStringLiteral("Linie.ZEZ"));
    int32_t text = 0;
    const struct
    {
        const char *name;
        std::function<void()> tun;
        const char *soll; // Linien, Texte, Symbole
    } schritte[] = {
        {"leer", [] {}, "000"},
        {"Text angelegt, verborgen",
         [&] {
             eintrag<Tfliestextdaten>(17);
             text = letztes();
         },
         "000"},
        {"Linie gezeichnet",
         [] {
             undoschrittanlegen();
             linie({10, 10}, {100, 10});
         },
         "100"},
        {"Text ausgewaehlt", [&] { waehlen({text}); }, "110"},
        {"Auswahl aufgehoben", [this] { ausloesen("Auswahlaufheben1"); }, "100"},
        {"Undo", [this] { ausloesen("Undo1"); }, "000"},
        {"Redo", [this] { ausloesen("Redo1"); }, "100"},
        {"Linie geloescht",
         [this] {
             waehlen({letztelinie()});
             ausloesen("Kopieren1");
             ausloesen("Lschen1");
         },
         "000"},
        {"eingefuegt",
         [this] {
             global.cursorx = 200;
             global.cursory = 200;
             ausloesen("Einfgen1");
         },
         "100"},
        {"als Symbol gruppiert",
         [this] {
             werkzeugeinstellungen.gruppenmitnamen = 1;
             waehlen({letztelinie()});
             Formskript formen{namegeben(QStringLiteral("TISCH.SYM"))};
             ausloesen("Gruppieren1");
         },
         "101"},
        {"Gruppe aufgeloest",
         [this] {
             gruppewaehlen();
             ausloesen("Gruppeauflsen1");
         },
         "100"},
        {"gespeichert und neue Zeichnung",
         [this, &plan] {
             plandatei.speicherdateiname = plan;
             ASSERT_TRUE(pladateischreiben());
             speicher.geaendert = 0;
             ausloesen("Neu1");
         },
         "000"},
        {"Plan geoeffnet",
         [this, &plan] {
             Meldungsskript meldungen;
             Dateiwahlskript dialog{{plan}};
             ausloesen("ffnen1");
         },
         "100"},
    };
    for (const auto &schritt : schritte) {
        SCOPED_TRACE(schritt.name);
        schritt.tun();
        fenster->Timer6Timer();
        EXPECT_EQ(zustand(), schritt.soll);
        // What the window shows is what a walk over the drawing gives.
        EXPECT_EQ(artenbestand(), artenbestandzaehlen());
    }
}

TEST_F(Befehlszustandfolge, NachNeuzeichnenUndMausbewegungLaeuftDerTaktNichtUeberDieZeichnung)
{
    undoschrittanlegen();
    for (int i = 0; i < 20; ++i)
        linie({10.0 * i, 10}, {10.0 * i + 5, 300});
    eintrag<Tfliestextdaten>(17);
    waehlen({letztes()});
    fenster->Timer6Timer();
    const int64_t laeufe = artenbestandsstand.zaehlungen;
    fenster->ansicht().Figurzeichnen();
    for (int x = 0; x < 300; x += 7)
        flaecheneingabe().ZeichenflaecheMouseMove({{}, {}}, x, 100);
    fenster->Timer6Timer();
    fenster->Timer6Timer();
    EXPECT_EQ(artenbestandsstand.zaehlungen, laeufe);
    EXPECT_EQ(zustand(), "110");
}

} // namespace befehlszustand_test
