// The file menu and the file tool bar of the real main window, as a user
// drives them: open a plan, save it under another name, reopen it from the
// recent files, and close with changes where "Abbrechen" keeps everything.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>

#include "files/einstellungsdatei.h"
#include "files/plandatei.h"
#include "gemeinsam/zeichnungsbau.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/undo.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/systemtexte.h"
#include "platform/dateiwahl.h"
#include "platform/formlauf.h"
#include "platform/meldung.h"
#include "shell/dateien/dateizustand.h"
#include "shell/dateien/neuezeichnung.h"
#include "shell/fenster/fenster.h"
#include "shell/fenster/formen.h"
#include "startumgebung.h"

namespace dateimenue_test {

const QString speicherfrage = QStringLiteral("Wollen Sie die aktuelle Zeichnung jetzt speichern?");

class Dateimenue : public Gemeinsamesfenster
{
protected:
    void SetUp() override
    {
        Gemeinsamesfenster::SetUp();
        fenster->show();
    }
    QString pfad(const QString &name) const { return QDir(ordner.path()).filePath(name); }
    void ausloesen(const char *name)
    {
        QAction *a = fenster->befehl(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
        fenster->Timer6Timer();
    }

    static std::vector<std::string> linien() { return Zeichnungsbau::zeichnung(); }
    static void linie(double y)
    {
        // The creator takes window pixels: at 1 unit per pixel from the
        // origin (0, 0) they are the drawing units, whatever the window shows.
        const double zoom = global.zoomfaktor;
        const int32_t ux = speicher.ursprungx, uy = speicher.ursprungy;
        global.zoomfaktor = 1.0;
        speicher.ursprungx = speicher.ursprungy = 0;
        undoschrittanlegen();
        plastempeln(linieerzeugen(0x0000FF, 0, 10, y, 110, y, 0));
        global.zoomfaktor = zoom;
        speicher.ursprungx = ux;
        speicher.ursprungy = uy;
    }
    // A plan of many horizontal lines in one undo step, written by the plan
    // writer; the window then shows a new, empty drawing again.
    QString linienplan(const QString &name, int anzahl)
    {
        global.zoomfaktor = 1.0;
        speicher.ursprungx = speicher.ursprungy = 0;
        undoschrittanlegen();
        for (int i = 0; i < anzahl; ++i)
            plastempeln(linieerzeugen(0x0000FF, 0, 10, i, 110, i, 0));
        plandatei.speicherdateiname = pfad(name);
        EXPECT_TRUE(pladateischreiben());
        neuezeichnunganlegen();
        return pfad(name);
    }
    // A plan of two lines written by the plan writer; the window then shows a
    // new, empty drawing again.
    QString planschreiben(const QString &name)
    {
        linie(5);
        linie(25);
        plandatei.speicherdateiname = pfad(name);
        EXPECT_TRUE(pladateischreiben());
        neuezeichnunganlegen();
        return pfad(name);
    }
};

TEST_F(Dateimenue, OeffnenSpeichernunterWiederoeffnenUndSchliessenMitAbbrechen)
{
    const QString plan = planschreiben(QStringLiteral("Haus.ZEZ"));
    ASSERT_TRUE(linien().empty());
    EXPECT_FALSE(fenster->komponenteaktiv(QStringLiteral("Sichern1")));

    // "Zeichnung öffnen...": no question for an unchanged drawing.
    {
        Meldungsskript meldungen;
        Dateiwahlskript dialog{{plan}};
        ausloesen("ffnen1");
        EXPECT_TRUE(meldungen.texte().isEmpty());
        EXPECT_EQ(dialog.anfragen().size(), 1u);
    }
    const auto gelesen = linien();
    ASSERT_EQ(gelesen.size(), 2u);
    EXPECT_EQ(Zeichnungsbau::strecke(1), (Strecke{{10, 5}, {110, 5}}));
    EXPECT_EQ(Zeichnungsbau::strecke(2), (Strecke{{10, 25}, {110, 25}}));
    EXPECT_TRUE(fenster->windowTitle().endsWith(QStringLiteral(" - ") + plan));
    EXPECT_EQ(global.dateiliste[0], plan);
    EXPECT_TRUE(fenster->befehl(QStringLiteral("Datei11"))->isVisible());
    EXPECT_EQ(fenster->befehl(QStringLiteral("Datei11"))->text(), plan);
    EXPECT_TRUE(fenster->komponenteaktiv(QStringLiteral("Sichern1")));

    // "Zeichnung speichern unter...": the copy gets the own extension.
    const QString kopie = pfad(QStringLiteral("Kopie"));
    {
        Dateiwahlskript dialog{{kopie}};
        ausloesen("Sichernunter1");
    }
    const QString kopiedatei = kopie + QStringLiteral(".ZEZ");
    ASSERT_TRUE(QFile::exists(kopiedatei));
    EXPECT_EQ(global.dateiliste[0], kopiedatei);
    EXPECT_EQ(global.dateiliste[1], plan);
    EXPECT_TRUE(fenster->windowTitle().endsWith(kopiedatei));
    EXPECT_EQ(speicher.geaendert, 0);

    // A new drawing, then the copy again from the recent files: the same lines.
    ausloesen("Neu1");
    EXPECT_TRUE(linien().empty());
    ausloesen("Datei11");
    EXPECT_EQ(linien(), gelesen);

    // Changed, then closed with "Abbrechen": asked once, nothing lost.
    linie(40);
    speicher.geaendert = 1;
    global.beendenspeichern = 1;
    const auto geaendert = linien();
    {
        Meldungsskript meldungen{KnopfAbbrechen};
        fenster->close();
        EXPECT_EQ(meldungen.texte(), QStringList{speicherfrage});
    }
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(linien(), geaendert);
    EXPECT_EQ(speicher.geaendert, 1);

    // The file bar's "Neue Zeichnung" asks too; "Abbrechen" keeps the drawing.
    {
        Meldungsskript meldungen{KnopfAbbrechen};
        auto *knopf = fenster->findChild<QToolButton *>(QStringLiteral("ToolButton1"));
        ASSERT_NE(knopf, nullptr);
        QTest::mouseClick(knopf, Qt::LeftButton);
        EXPECT_EQ(meldungen.texte(), QStringList{speicherfrage});
    }
    EXPECT_EQ(linien(), geaendert);
}

TEST_F(Dateimenue, EineDateiOhneLeserAendertNichts)
{
    const QString plan = planschreiben(QStringLiteral("Haus.ZEZ"));
    {
        Dateiwahlskript dialog{{plan}};
        ausloesen("ffnen1");
    }
    const auto vorher = linien();
    const QString fremd = pfad(QStringLiteral("Plan.DXF"));
    QFile datei(fremd);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("0\nSECTION\n");
    datei.close();
    {
        Meldungsskript meldungen{KnopfOk};
        Dateiwahlskript dialog{{fremd}};
        ausloesen("ffnen1");
        EXPECT_EQ(meldungen.texte(), QStringList{QStringLiteral("Datei enthält keine gültige Zeichnung oder ist defekt!")});
    }
    EXPECT_EQ(linien(), vorher);
    EXPECT_EQ(global.dateiliste[0], plan);
    EXPECT_TRUE(fenster->windowTitle().endsWith(plan));
}

TEST_F(Dateimenue, OptionendialogeLaufenModalUeberDasSkript)
{
    // "Speichern..." with "Abbrechen" changes nothing; with OK the interval is kept.
    global.autospeicherintervall = 300000;
    {
        Formskript formen{Formskript::klicken(QStringLiteral("Button2"))};
        ausloesen("Speichern1");
        EXPECT_EQ(formen.formen().size(), 1);
    }
    EXPECT_EQ(global.autospeicherintervall, 300000);
    // "Zeichnungsoptionen..." confirmed marks the drawing changed; closed, it does not.
    speicher.geaendert = 0;
    {
        Formskript formen{Formskript::ergebnis(QDialog::Rejected)};
        ausloesen("Projektoptionen1");
    }
    EXPECT_EQ(speicher.geaendert, 0);
    {
        Formskript formen{Formskript::klicken(QStringLiteral("Button1"))};
        ausloesen("Projektoptionen1");
    }
    EXPECT_EQ(speicher.geaendert, 1);
}

TEST_F(Dateimenue, LadenabbruchFragtDasFensterUndGehtOhneAntwortWeiter)
{
    const struct
    {
        Formskript::Antwort antwort;
        int ergebnis;
    } faelle[] = {
        {Formskript::klicken(QStringLiteral("Button1")), 1}, // "Alles Folgende verwerfen"
        {Formskript::klicken(QStringLiteral("Button2")), 2}, // "Weiterladen"
        {Formskript::klicken(QStringLiteral("Button3")), 3}, // "Alles verwerfen"
        {Formskript::ergebnis(QDialog::Rejected), 2},        // closed without an answer
    };
    for (const auto &f : faelle) {
        Formskript formen{f.antwort};
        EXPECT_EQ(meldewege().fragen->ladenabbruchfragen(), f.ergebnis);
        EXPECT_EQ(formen.formen(), QStringList{QStringLiteral("ladenabbruch")});
    }
}

TEST_F(Dateimenue, EscFragtBeimLadenEinmalUndEinVerlorenesLoslassenNie)
{
    // 300 lines: their records span many percent steps of the load.
    const QString plan = linienplan(QStringLiteral("Esc.ZEZ"), 300);
    QApplication::setActiveWindow(fenster.get());
    // Esc held down while the plan loads: one question; "Weiterladen" reads to the end.
    {
        QTest::keyPress(fenster.get(), Qt::Key_Escape);
        Formskript formen{Formskript::klicken(QStringLiteral("Button2"))};
        Dateiwahlskript dialog{{plan}};
        ausloesen("ffnen1");
        EXPECT_EQ(formen.formen(), QStringList{QStringLiteral("ladenabbruch")});
        EXPECT_EQ(linien().size(), 300u);
    }
    // Esc pressed in a dialog whose release is lost as it closes: the next load asks nothing.
    ausloesen("Neu1");
    {
        QDialog anderes(fenster.get());
        anderes.show();
        QApplication::setActiveWindow(&anderes);
        QTest::keyPress(&anderes, Qt::Key_Escape);
        anderes.hide();
        QApplication::setActiveWindow(fenster.get());
    }
    Formskript formen;
    Dateiwahlskript dialog{{plan}};
    ausloesen("ffnen1");
    EXPECT_TRUE(formen.formen().isEmpty());
    EXPECT_EQ(linien().size(), 300u);
}

TEST_F(Dateimenue, BefehlszeileMitDefekterDateiMeldetUndLaesstDieZeichnungLeer)
{
    const QString defekt = pfad(QStringLiteral("Defekt.ZEZ"));
    QFile datei(defekt);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("kein Plan");
    datei.close();
    // A window of its own, whose first activation reads the command line.
    fenster.reset();
    fenster.reset(static_cast<TFenster *>(formenerzeugen()));
    fenster->befehlszeile = {defekt};
    Meldungsskript meldungen;
    fenster->FormActivate();
    ASSERT_EQ(meldungen.texte().size(), 1);
    EXPECT_TRUE(linien().empty());
    EXPECT_TRUE(global.dateiliste[0].isEmpty());
    EXPECT_FALSE(fenster->windowTitle().contains(defekt));
}

TEST_F(Dateimenue, NachDemFensterErreichenDieDateibefehleKeinFensterMehr)
{
    ASSERT_NE(dateizustand.fenster, nullptr);
    fenster.reset();
    EXPECT_EQ(dateizustand.fenster, nullptr);
    // The do-nothing side answers instead.
    dateifenster().blatteinpassen();
    dateifenster().fensteraktivieren(false);
}

TEST_F(Dateimenue, ZuletztGeoeffneteBleibenBeimStartInIhrerReihenfolge)
{
    // Three plans that exist, stored newest first.
    QStringList plaene;
    for (const char *name : {"Neu.ZEZ", "Mitte.ZEZ", "Alt.ZEZ"})
        plaene << planschreiben(QString::fromLatin1(name));
    fenster.reset();
    for (int i = 0; i < plaene.size(); ++i)
        eintragen(inipfadermitteln(), QStringLiteral("Dateien"), QStringLiteral("Datei%1").arg(i), plaene[i]);
    fenster.reset(static_cast<TFenster *>(formenerzeugen()));
    fenster->befehlszeile.clear();
    for (int i = 0; i < plaene.size(); ++i)
        EXPECT_EQ(global.dateiliste[i], plaene[i]) << i;
    fenster->Timer6Timer();
    EXPECT_EQ(fenster->befehl(QStringLiteral("Datei11"))->text(), plaene[0]);
}

TEST_F(Dateimenue, WaehrendEinDateizugriffLaeuftTunDieDateibefehleNichts)
{
    linie(5);
    speicher.geaendert = 0;
    speicher.dateioperation = 1;
    Meldungsskript meldungen;
    for (const char *befehl : {"Neu1", "PlanSchlieen1", "Projektoptionen1"})
        ausloesen(befehl);
    speicher.dateioperation = 0;
    EXPECT_EQ(linien().size(), 1u);
    EXPECT_TRUE(meldungen.texte().isEmpty());
}

TEST_F(Dateimenue, VorlageMitNeuemNamenZeigtDenNeuenNamen)
{
    const QString vorlage = planschreiben(QStringLiteral("Vorlage.ZEZ"));
    const QString neu = pfad(QStringLiteral("Projekt.ZEZ"));
    fenster.reset();
    fenster.reset(static_cast<TFenster *>(formenerzeugen()));
    fenster->befehlszeile = {QStringLiteral("-a"), neu, vorlage};
    fenster->FormActivate();
    fenster->Timer6Timer();
    EXPECT_EQ(linien().size(), 2u);
    EXPECT_TRUE(fenster->windowTitle().endsWith(QStringLiteral(" - ") + neu)) << fenster->windowTitle().toStdString();
    EXPECT_EQ(plandatei.speicherdateiname, neu);
    EXPECT_TRUE(global.dateiliste[0].isEmpty()); // the template stays out of the recent files
}

TEST_F(Dateimenue, BefehlszeileOeffnetDiePlandatei)
{
    const QString plan = planschreiben(QStringLiteral("Haus.ZEZ"));
    fenster.reset();
    fenster.reset(static_cast<TFenster *>(formenerzeugen()));
    fenster->befehlszeile = {plan};
    fenster->show();
    fenster->FormActivate();
    fenster->Timer6Timer();
    EXPECT_EQ(linien().size(), 2u);
    EXPECT_EQ(global.dateiliste[0], plan);
    EXPECT_TRUE(fenster->komponenteaktiv(QStringLiteral("Sichern1")));
    EXPECT_TRUE(fenster->befehl(QStringLiteral("Datei11"))->isVisible());
}

// The plan the command line opens names itself in the caption as soon as it
// is open, before any refresh of the commands.
TEST_F(Dateimenue, BefehlszeilenplanStehtSofortImTitel)
{
    const QString plan = planschreiben(QStringLiteral("Haus.ZEZ"));
    const struct
    {
        const char *fall;
        QStringList argumente;
    } faelle[] = {
        {"Datei", {plan}},
        {"Neustart", {QStringLiteral("RESET")}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.fall);
        fenster.reset();
        fenster.reset(static_cast<TFenster *>(formenerzeugen()));
        global.dateiliste[0] = plan;
        fenster->befehlszeile = f.argumente;
        fenster->show();
        EXPECT_EQ(fenster->windowTitle(), systemtexte.fenstertitelneu);
        fenster->FormActivate();
        EXPECT_EQ(linien().size(), 2u);
        EXPECT_EQ(fenster->windowTitle(), systemtexte.fenstertitel + QStringLiteral(" - ") + plan);
    }
}

TEST_F(Dateimenue, EinGeoeffneterPlanIstKeinUndoSchritt)
{
    const QString plan = planschreiben(QStringLiteral("Haus.ZEZ"));
    const struct
    {
        const char *weg;
        std::function<void()> oeffnen;
    } wege[] = {
        {"Befehlszeile",
         [this, &plan] {
             fenster.reset();
             fenster.reset(static_cast<TFenster *>(formenerzeugen()));
             fenster->befehlszeile = {plan};
             fenster->show();
             fenster->FormActivate();
         }},
        {"Zeichnung öffnen",
         [this, &plan] {
             Dateiwahlskript dialog{{plan}};
             ausloesen("ffnen1");
         }},
        {"Zuletzt geöffnet", [this] { ausloesen("Datei11"); }},
    };
    for (const auto &w : wege) {
        SCOPED_TRACE(w.weg);
        // The drawing before had a step of its own to undo.
        neuezeichnunganlegen();
        linie(60);
        speicher.geaendert = 0;
        w.oeffnen();
        fenster->Timer6Timer();
        ASSERT_EQ(linien().size(), 2u);
        EXPECT_FALSE(fenster->komponenteaktiv(QStringLiteral("Undo1")));
        EXPECT_FALSE(fenster->komponenteaktiv(QStringLiteral("ToolButton21")));
        QTest::keyClick(fenster.get(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(linien().size(), 2u);
        EXPECT_TRUE(fenster->windowTitle().endsWith(QStringLiteral(" - ") + plan));
    }
}

TEST_F(Dateimenue, AbgeschnittenerPlanSagtEsUndFragtVorDemErsetzen)
{
    // A plan of 2500 lines, cut off in the middle of its line records (36
    // bytes each; the head with the preview picture comes first).
    const QString plan = linienplan(QStringLiteral("Gross.ZEZ"), 2500);
    QFile datei(plan);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray haelfte = datei.readAll().chopped(1250 * 36 + 10);
    datei.close();

    const QString frage = QStringLiteral("Die Zeichnung wurde nur teilweise geladen, weil die Datei vorzeitig endet.\r"
                                         "Soll die Datei trotzdem ersetzt werden?");
    const struct
    {
        Knopf antwort;
        bool ersetzt;
    } faelle[] = {{KnopfJa, true}, {KnopfNein, false}};
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.ersetzt ? "Ja" : "Nein");
        neuezeichnunganlegen();
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(haelfte);
        datei.close();
        QStringList meldungen;
        {
            Meldungsskript skript;
            Dateiwahlskript dialog{{plan}};
            ausloesen("ffnen1");
            meldungen = skript.texte();
        }
        const int gelesen = static_cast<int>(linien().size());
        ASSERT_GT(gelesen, 1000);
        ASSERT_LT(gelesen, 2500);
        const QString anzahl =
            QString::number(gelesen / 1000) + QLatin1Char('.') + QStringLiteral("%1").arg(gelesen % 1000, 3, 10, QLatin1Char('0'));
        EXPECT_EQ(meldungen, QStringList{QStringLiteral("Die Datei endet vorzeitig!\rEs wurden nur ") + anzahl +
                                         QStringLiteral(" Objekte gelesen.")});
        EXPECT_TRUE(fenster->windowTitle().endsWith(QStringLiteral(" - ") + plan));

        // Ctrl+S asks before the part replaces the whole; Nein offers another name.
        const QString kopie = pfad(QStringLiteral("Teil.ZEZ"));
        Meldungsskript skript{f.antwort};
        Dateiwahlskript dialog{{kopie}};
        QTest::keyClick(fenster.get(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(skript.texte(), QStringList{frage});
        EXPECT_EQ(dialog.anfragen().size(), f.ersetzt ? 0u : 1u);
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        EXPECT_EQ(datei.readAll() == haelfte, !f.ersetzt);
        datei.close();
        EXPECT_EQ(QFile::exists(kopie), !f.ersetzt);
        // The first save settles it: the next one asks nothing.
        QTest::keyClick(fenster.get(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(skript.texte().size(), 1);
    }
}

TEST_F(Dateimenue, PlanMitBeschaedigtenRecordsSagtEsUndFragtVorDemErsetzen)
{
    // A plan of 2500 lines with 64 bytes overwritten in the middle of its
    // line records (36 bytes each, the last ones of the file), beginning 10
    // bytes into one of them.
    const QString plan = linienplan(QStringLiteral("Kaputt.ZEZ"), 2500);
    QFile datei(plan);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    QByteArray kaputt = datei.readAll();
    datei.close();
    const qsizetype stelle = kaputt.lastIndexOf("{|}") + 3 - 1250 * 36 + 10;
    ASSERT_EQ(kaputt[stelle - 10], 'L');
    kaputt.replace(stelle, 64, QByteArray(64, '\x55'));

    const QString frage = QStringLiteral("Die Zeichnung wurde nur teilweise geladen, weil die Datei beschädigt ist.\r"
                                         "Soll die Datei trotzdem ersetzt werden?");
    const struct
    {
        Knopf antwort;
        bool ersetzt;
    } faelle[] = {{KnopfJa, true}, {KnopfNein, false}};
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.ersetzt ? "Ja" : "Nein");
        neuezeichnunganlegen();
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(kaputt);
        datei.close();
        QStringList meldungen;
        {
            Meldungsskript skript;
            Dateiwahlskript dialog{{plan}};
            ausloesen("ffnen1");
            meldungen = skript.texte();
        }
        // The damage takes the record it begins in and the two it covers.
        const int gelesen = static_cast<int>(linien().size());
        EXPECT_EQ(gelesen, 2497);
        EXPECT_EQ(meldungen, QStringList{QStringLiteral("Die Datei ist beschädigt!\rAn einer Stelle konnten Objekte "
                                                        "nicht gelesen werden, sie fehlen in der Zeichnung.\r"
                                                        "Es wurden 2.497 Objekte gelesen.")});
        EXPECT_TRUE(fenster->windowTitle().endsWith(QStringLiteral(" - ") + plan));
        EXPECT_TRUE(fenster->komponenteaktiv(QStringLiteral("Sichern1")));

        // Ctrl+S asks before the part replaces the whole; Nein offers another name.
        const QString kopie = pfad(QStringLiteral("Rest.ZEZ"));
        QFile::remove(kopie);
        Meldungsskript skript{f.antwort};
        Dateiwahlskript dialog{{kopie}};
        QTest::keyClick(fenster.get(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(skript.texte(), QStringList{frage});
        EXPECT_EQ(dialog.anfragen().size(), f.ersetzt ? 0u : 1u);
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        EXPECT_EQ(datei.readAll() == kaputt, !f.ersetzt);
        datei.close();
        EXPECT_EQ(QFile::exists(kopie), !f.ersetzt);
        // The first save settles it: the next one asks nothing.
        QTest::keyClick(fenster.get(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(skript.texte().size(), 1);
    }
}

TEST_F(Dateimenue, StrgSFragtBeiNeuerZeichnungNachDemNamen)
{
    const struct
    {
        const char *weg;
        std::function<void()> speichern;
    } wege[] = {
        {"Strg+S",
         [this] {
             // Typed on the canvas: the key goes to the window's focus holder.
             QApplication::setActiveWindow(fenster.get());
             fenster->setdummyfocus();
             QWidget *fokus = QApplication::focusWidget();
             QTest::keyClick(fokus ? fokus : fenster.get(), Qt::Key_S, Qt::ControlModifier);
         }},
        {"Speichern", [this] { fenster->findChild<QToolButton *>(QStringLiteral("toolbutton3"))->click(); }},
    };
    for (const auto &w : wege) {
        SCOPED_TRACE(w.weg);
        neuezeichnunganlegen();
        linie(5);
        fenster->Timer6Timer();
        ASSERT_FALSE(fenster->komponenteaktiv(QStringLiteral("Sichern1")));
        const QString name = pfad(QString::fromUtf8(w.weg).remove(QLatin1Char('+')) + QStringLiteral(".ZEZ"));
        Dateiwahlskript dialog{{name}};
        w.speichern();
        ASSERT_EQ(dialog.anfragen().size(), 1u);
        EXPECT_TRUE(dialog.anfragen().front().speichern);
        EXPECT_TRUE(QFile::exists(name));
        EXPECT_EQ(plandatei.speicherdateiname, name);
    }
}

} // namespace dateimenue_test
