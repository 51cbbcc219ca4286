#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

#include "building/architektur.h"
#include "exchange/importanpassen.h"
#include "exchange/pdfimport.h"
#include "files/einstellungsdatei.h"
#include "files/info.h"
#include "files/pfadeinstellungen.h"
#include "files/registrierung.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/systemtexte.h"
#include "layers/dateneingabe.h"
#include "measure/vermassungsprofil.h"
#include "platform/inidatei.h"
#include "platform/meldung.h"
#include "platform/ordner.h"
#include "platform/zustandsanmeldung.h"
#include "raster/bitmapstatus.h"
#include "shell/ebenen/ebenenmanager.h"
#include "shell/fenster/fenster.h"
#include "shell/fenster/formen.h"
#include "shell/makro/makroeditor.h"
#include "shell/objektinfo/verlaufinfo.h"
#include "shell/startumgebung.h"

namespace {

class Programmstart : public Eigenesfenster
{
};

TEST_F(Programmstart, HauptfensterIstDieErsteFormDerTabelle)
{
    const auto &tabelle = startformen();
    ASSERT_EQ(tabelle.size(), 35u);
    EXPECT_STREQ(tabelle.front().klasse, "TFenster");
    EXPECT_STREQ(tabelle.front().name, "Fenster");
    EXPECT_STREQ(tabelle.back().name, "Varnikdaten");
}

// Every form of the table is made at start-up, once, under its form name,
// except "Texteigenschaften", which is made anew for each showing, and
// "Formatliste", which the program does not have.
TEST_F(Programmstart, DieFormenDerTabelleEntstehenBeimStart)
{
    QWidget *hauptform = formenerzeugen();
    ASSERT_NE(hauptform, nullptr);
    QStringList ohneform;
    for (const Formeintrag &eintrag : startformen()) {
        SCOPED_TRACE(eintrag.name);
        const QString name = QString::fromLatin1(eintrag.name);
        if (!eintrag.erzeugen) {
            ohneform << name;
            EXPECT_EQ(formsuchen(name), nullptr);
            continue;
        }
        QWidget *form = formsuchen(name);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->objectName(), name);
        EXPECT_FALSE(form->isVisible());
    }
    EXPECT_EQ(ohneform, (QStringList{QStringLiteral("TextEigenschaften"), QStringLiteral("Formatliste")}));
    // The forms their own units reach by variable or accessor are those.
    EXPECT_EQ(formsuchen(QStringLiteral("Makroeditor")), &makroeditor(hauptform));
    EXPECT_EQ(formsuchen(QStringLiteral("Dateneingabe")), Dateneingabe);
    EXPECT_EQ(formsuchen(QStringLiteral("Bitmapstatus")), Bitmapstatus);
    EXPECT_EQ(formsuchen(QStringLiteral("Verlaufinformation")), &verlaufinformation());
    EXPECT_TRUE(dynamic_cast<Timportformat *>(formsuchen(QStringLiteral("importformat"))));
    EXPECT_TRUE(dynamic_cast<Tpdfimport *>(formsuchen(QStringLiteral("pdfimport"))));
    EXPECT_TRUE(dynamic_cast<QDialog *>(formsuchen(QStringLiteral("DWG2007Dialog"))));
    delete hauptform;
    EXPECT_EQ(Dateneingabe, nullptr);
    EXPECT_EQ(Bitmapstatus, nullptr);
}

TEST_F(Programmstart, NeueZeichnungMitLeeremObjektspeicherUndTitel)
{
    QWidget *hauptform = formenerzeugen();
    ASSERT_NE(hauptform, nullptr);
    EXPECT_EQ(hauptform, Fenster);
    EXPECT_EQ(formsuchen("Fenster"), hauptform);

    hauptform->show();
    EXPECT_EQ(hauptform->windowTitle(), QStringLiteral("Zeravin 14.0 - <Neue Zeichnung>"));
    EXPECT_EQ(hauptform->windowTitle(), systemtexte.fenstertitelneu);

    EXPECT_EQ(speicher.objektanzahl, 0);
    EXPECT_EQ(speicher.eintraggesamt, 0);
    EXPECT_EQ(speicher.undoschritt, 0);
    EXPECT_EQ(speicher.geaendert, 0);
    EXPECT_EQ(speicher.eintragkapazitaet, 65535);
    // The first showing fits the whole sheet into the surface.
    const QWidget *zeichenflaeche = hauptform->findChild<QWidget *>(QStringLiteral("Zeichenflaeche"));
    ASSERT_NE(zeichenflaeche, nullptr);
    ASSERT_GT(global.zoomfaktor, 0.0);
    EXPECT_GE((global.blattx - speicher.ursprungx) / global.zoomfaktor, 0.0);
    EXPECT_LE((global.blattx + global.blattbreite - speicher.ursprungx) / global.zoomfaktor, zeichenflaeche->width());
    EXPECT_GE((global.blatty - speicher.ursprungy) / global.zoomfaktor, 0.0);
    EXPECT_LE((global.blatty + global.blatthoehe - speicher.ursprungy) / global.zoomfaktor, zeichenflaeche->height());
    EXPECT_EQ(global.aktivefolie, 1);
    delete hauptform;
    EXPECT_EQ(Fenster, nullptr);
}

TEST_F(Programmstart, SchliessenDesHauptfenstersBeendetDieNachrichtenschleife)
{
    QWidget *hauptform = formenerzeugen();
    hauptform->show();
    QTimer::singleShot(0, hauptform, [hauptform] { hauptform->close(); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(hauptform->isVisible());
    delete hauptform;
}

TEST_F(Programmstart, StartLiestDieEinstellungenUndErzeugtDieSchraffurkennzahl)
{
    eintragen(inipfadermitteln(), "Architektur", "Wand", "24");
    eintragen(inipfadermitteln(), "SichtbarButtons", "Button5", "0");
    Meldungsskript skript;
    QWidget *hauptform = formenerzeugen();
    EXPECT_TRUE(skript.meldungen().empty());
    EXPECT_EQ(architektur.wandstaerke, 240.0);
    EXPECT_EQ(global.textesichtbar, 0);
    EXPECT_EQ(global.flaechensichtbar, 1);
    EXPECT_EQ(global.schraffurkennzahl.size(), 8);
    EXPECT_EQ(IniDatei(registrierungspfad()).textlesen("Zeravin\\Schraffur", "Kennzahl", ""),
              global.schraffurkennzahl);
    delete hauptform;
}

TEST_F(Programmstart, UnlesbarerWertMeldetStartfehler9UndLaedtDenRest)
{
    eintragen(inipfadermitteln(), "Stiftbreiten", "StiftFarbe12", "grau");
    eintragen(inipfadermitteln(), "Architektur", "Fenster", "151");
    Meldungsskript skript;
    QWidget *hauptform = formenerzeugen();
    EXPECT_EQ(skript.texte(), QStringList{"Startfehler 9"});
    EXPECT_EQ(architektur.fensterbreite, 1510.0);
    EXPECT_EQ(global.stiftfarben[12], 8421504u);
    delete hauptform;
}

TEST_F(Programmstart, BeendenNachDemErstenBildaufbauSchreibtEinstellungenUndPlatzierung)
{
    QWidget *hauptform = formenerzeugen();
    hauptform->show();
    QApplication::processEvents();
    QTimer::singleShot(0, hauptform, [hauptform] {
        hauptform->repaint(); // the first full redraw
        hauptform->close();
    });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(einstellungsdatei.einstellungenbereit, 1);
    const IniDatei ini(inipfadermitteln());
    EXPECT_TRUE(ini.sektionvorhanden("Architektur"));
    EXPECT_TRUE(ini.sektionvorhanden("SichtbarButtons"));
    EXPECT_TRUE(IniDatei(registrierungspfad()).schluesselvorhanden("Zeravin\\Fenster", "Width"));
    delete hauptform;
}

TEST_F(Programmstart, BeendenVorDemErstenBildaufbauSchreibtKeineEinstellungen)
{
    QWidget *hauptform = formenerzeugen();
    hauptform->close();
    EXPECT_EQ(einstellungsdatei.einstellungenbereit, 0);
    EXPECT_FALSE(QFile::exists(inipfadermitteln()));
    // The window placement is written all the same.
    EXPECT_TRUE(IniDatei(registrierungspfad()).schluesselvorhanden("Zeravin\\Fenster", "Left"));
    delete hauptform;
}

TEST_F(Programmstart, ErsteAnzeigeStelltDieGespeichertePlatzierungHer)
{
    const QString fenster = QStringLiteral("Zeravin\\Fenster");
    eintragen(registrierungspfad(), fenster, "Left", "12");
    eintragen(registrierungspfad(), fenster, "Top", "34");
    eintragen(registrierungspfad(), fenster, "Width", "720");
    eintragen(registrierungspfad(), fenster, "Height", "520");
    QWidget *hauptform = formenerzeugen();
    hauptform->show();
    EXPECT_EQ(hauptform->geometry(), QRect(12, 34, 720, 520));
    EXPECT_FALSE(hauptform->isMaximized());
    // The new drawing's sheet was fitted to the canvas of that size: fitting
    // it again changes nothing.
    const double zoom = global.zoomfaktor;
    const int32_t ux = speicher.ursprungx, uy = speicher.ursprungy;
    static_cast<TFenster *>(hauptform)->ansicht().blatteinpassen();
    EXPECT_DOUBLE_EQ(global.zoomfaktor, zoom);
    EXPECT_EQ(speicher.ursprungx, ux);
    EXPECT_EQ(speicher.ursprungy, uy);
    delete hauptform;
}

// The first showing lists the dimension profiles of the user's profile
// folder in the measuring panel's box, without their extension.
TEST_F(Programmstart, ErsteAnzeigeListetDieBemassungsprofile)
{
    QDir ordner(massprofilordner());
    for (const char *name : {"Werkplan.zeb", "entwurf.ZEB", "liesmich.txt"}) {
        QFile f(ordner.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QWidget *hauptform = formenerzeugen();
    hauptform->show();
    const auto *box = hauptform->findChild<QComboBox *>(QStringLiteral("ComboBox21"));
    ASSERT_NE(box, nullptr);
    QStringList namen;
    for (int i = 0; i < box->count(); ++i)
        namen << box->itemText(i);
    EXPECT_EQ(namen, (QStringList{QStringLiteral("entwurf"), QStringLiteral("Werkplan")}));
    EXPECT_EQ(box->currentIndex(), -1);
    delete hauptform;
    for (const QString &name : ordner.entryList(QDir::Files))
        ordner.remove(name);
}

// --- The program's start: the main window first, the other forms after its
// first picture ------------------------------------------------------------

// The forms of the table the main form holds now, by name, in the order they
// were made; "Fenster" (the main form itself) left out.
QStringList gemachteformen(const QWidget &hauptform)
{
    QStringList namen;
    for (const QObject *k : hauptform.children())
        for (std::size_t i = 1; i < startformen().size(); ++i)
            if (startformen()[i].erzeugen && k->isWidgetType() && k->objectName() == QLatin1String(startformen()[i].name))
                namen << k->objectName();
    return namen;
}

// The forms the table makes at the start, in table order.
QStringList tabellenformen()
{
    QStringList namen;
    for (std::size_t i = 1; i < startformen().size(); ++i)
        if (startformen()[i].erzeugen)
            namen << QString::fromLatin1(startformen()[i].name);
    return namen;
}

// Lets the messages run until the forms of the table are there (a bounded
// number of rounds; no clock).
void bisallegemacht(const QWidget &hauptform)
{
    for (int runde = 0; runde < 200 && gemachteformen(hauptform).size() < tabellenformen().size(); ++runde)
        QApplication::processEvents();
}

TEST_F(Programmstart, DieUebrigenFormenFolgenDemErstenBild)
{
    QWidget *hauptform = hauptformerzeugen();
    ASSERT_NE(hauptform, nullptr);
    EXPECT_EQ(hauptform, Fenster);
    EXPECT_TRUE(gemachteformen(*hauptform).isEmpty());
    EXPECT_EQ(info, nullptr);
    EXPECT_EQ(Dateneingabe, nullptr);
    // Not shown, nothing painted: nothing follows.
    for (int runde = 0; runde < 20; ++runde)
        QApplication::processEvents();
    EXPECT_TRUE(gemachteformen(*hauptform).isEmpty());

    hauptform->show();
    EXPECT_EQ(hauptform->windowTitle(), systemtexte.fenstertitelneu);
    bisallegemacht(*hauptform);
    // Each once, whatever the first showing and activation asked for before.
    QStringList gemacht = gemachteformen(*hauptform);
    std::sort(gemacht.begin(), gemacht.end());
    QStringList erwartet = tabellenformen();
    std::sort(erwartet.begin(), erwartet.end());
    EXPECT_EQ(gemacht, erwartet);
    for (const QString &name : tabellenformen()) {
        SCOPED_TRACE(name.toStdString());
        QWidget *form = formsuchen(name);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->parent(), hauptform);
        EXPECT_FALSE(form->isVisible());
    }
    EXPECT_EQ(formsuchen(QStringLiteral("info")), info);
    EXPECT_EQ(formsuchen(QStringLiteral("Dateneingabe")), Dateneingabe);
    EXPECT_EQ(formsuchen(QStringLiteral("Makroeditor")), &makroeditor(hauptform));
    // The start keeps no record of the window's controls to return to.
    EXPECT_EQ(formenzuruecksetzen(), nullptr);
    EXPECT_EQ(Fenster, hauptform);
    delete hauptform;
    EXPECT_EQ(Fenster, nullptr);
    EXPECT_EQ(formsuchen(QStringLiteral("Projektdaten")), nullptr);
}

// A form asked for before the first picture is made at once, once; the
// layer manager and the about box reached through their own variables too.
TEST_F(Programmstart, FrueherGefragteFormEntstehtSofortUndNurEinmal)
{
    QWidget *hauptform = hauptformerzeugen();
    QWidget *daten = formsuchen(QStringLiteral("Projektdaten"));
    ASSERT_NE(daten, nullptr);
    EXPECT_EQ(daten->parent(), hauptform);
    EXPECT_EQ(gemachteformen(*hauptform), QStringList{QStringLiteral("Projektdaten")});
    EXPECT_EQ(formsuchen(QStringLiteral("Projektdaten")), daten);
    TEbenenmanager *manager = ebenenmanager();
    ASSERT_NE(manager, nullptr);
    hauptform->show();
    bisallegemacht(*hauptform);
    EXPECT_EQ(formsuchen(QStringLiteral("Projektdaten")), daten);
    EXPECT_EQ(formsuchen(QStringLiteral("Ebenenmanager")), manager);
    EXPECT_EQ(ebenenmanager(), manager);
    EXPECT_EQ(gemachteformen(*hauptform).size(), tabellenformen().size());
    delete hauptform;
}

// While a file is read or a long operation runs, its messages paint the
// window, and the forms wait for its end: they find what the operation
// leaves, and the picture after it comes first.
TEST_F(Programmstart, FormenWartenAufDasEndeEinesLadens)
{
    // Forms that neither the first showing nor the first activation ask for.
    const QStringList ungefragt = {QStringLiteral("Stueckliste"), QStringLiteral("Duvuvadode"),
                                   QStringLiteral("Varnikdaten")};
    const auto keineungefragte = [&ungefragt](const QWidget &hauptform) {
        for (const QString &name : gemachteformen(hauptform))
            if (ungefragt.contains(name))
                return false;
        return true;
    };
    QWidget *hauptform = hauptformerzeugen();
    speicher.dateioperation = 1;
    hauptform->show();
    for (int runde = 0; runde < 20; ++runde) {
        hauptform->update();
        QApplication::processEvents();
    }
    EXPECT_TRUE(keineungefragte(*hauptform));
    speicher.dateioperation = 0;
    speicher.beschaeftigt = 1;
    hauptform->update();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(keineungefragte(*hauptform));
    EXPECT_LT(gemachteformen(*hauptform).size(), tabellenformen().size());
    speicher.beschaeftigt = 0;
    hauptform->update();
    bisallegemacht(*hauptform);
    EXPECT_EQ(gemachteformen(*hauptform).size(), tabellenformen().size());
    delete hauptform;
}

} // namespace
