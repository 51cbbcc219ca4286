// The clean start of every main-window test: a settings folder of its own,
// fresh program state and the system texts, as the program has them before
// it creates its forms.
#pragma once

#include <QAction>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWindow>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

#include "files/zeichenhilfeneinstellungen.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/systemtexte.h"
#include "platform/inidatei.h"
#include "platform/mauszeiger.h"
#include "platform/ordner.h"
#include "platform/zustandsanmeldung.h"
#include "shell/fenster/fenster.h"
#include "shell/fenster/formen.h"
#include "shell/dateien/neuezeichnung.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/auswahl/auswahl.h"

class Startumgebung : public ::testing::Test
{
protected:
    QTemporaryDir ordner;

    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        programmzustandzuruecksetzen();
        konfigurationsordnersetzen(ordner.path());
        // SANE looks for its backends in a folder of this process that is
        // empty at every test's start: no scanner of the host takes part; a
        // test that scans writes its backend's files there.
        QDir sane(saneordner());
        for (const QString &datei : sane.entryList(QDir::Files))
            sane.remove(datei);
        qputenv("SANE_CONFIG_DIR", QFile::encodeName(sane.path()));
        // The state reset ends the cursor mode without a redraw; the system
        // pointer a former test hid for it is shown again here.
        while (mauszeigerzaehler() < 0)
            mauszeigeranzeigen(true);
        // The system pointer outlives a test; tools that read it (the side a
        // bisector or tangent takes) start from the same place in every test.
        mauszeigersetzen(QPoint(0, 0));
        LoadSystemTexts();
    }
    // SANE's configuration folder. SANE takes the folder it finds first for
    // the whole process, so it is one folder for every test of it.
    static QString saneordner()
    {
        static const QTemporaryDir ordner;
        return ordner.path();
    }
    void TearDown() override
    {
        konfigurationsordnersetzen(QString());
        programmzustandzuruecksetzen();
    }
    // Normal view without the aids drawn over the picture (grid, rulers,
    // origin symbol, reference cross): a redraw shows only the drawing on
    // white, for tests of what lies beneath.
    static void ohnezeichenhilfen()
    {
        global.layoutansicht = 0;
        global.rastersichtbar = 0;
        global.linealsichtbar = 0;
        zeichenhilfeneinstellungen.nullpunktsichtbar = 0;
        zeichenhilfeneinstellungen.referenzpunktanzeigen = 0;
    }
    static void eintragen(const QString &datei, const QString &sektion, const QString &schluessel,
                          const QString &wert)
    {
        IniDatei ini(datei);
        ini.textschreiben(sektion, schluessel, wert);
        ASSERT_TRUE(ini.speichern());
    }
};

// A drag of the data entering the control at the point, moving there and
// dropped; true when the drop was taken (false when the enter was refused).
inline bool ablageausfuehren(QWidget *ziel, const QMimeData &daten, QPoint punkt)
{
    QDragEnterEvent eintritt(punkt, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &eintritt);
    if (!eintritt.isAccepted())
        return false;
    QDragMoveEvent bewegung(punkt, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &bewegung);
    QDropEvent ablage(QPointF(punkt), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &ablage);
    return ablage.isAccepted();
}

// The main window that the tests of this program share, and its release
// (after the last test, and before a test that builds a window of its own).
inline std::unique_ptr<TFenster> &gemeinsamesfenster()
{
    static std::unique_ptr<TFenster> fenster;
    return fenster;
}
inline void gemeinsamesfensterfreigeben()
{
    gemeinsamesfenster().reset();
}
// The shared window goes after the last test, while the application lives.
class Fensterfreigabe : public ::testing::Environment
{
    void TearDown() override { gemeinsamesfensterfreigeben(); }
};
inline ::testing::Environment *const fensterfreigabe = ::testing::AddGlobalTestEnvironment(new Fensterfreigabe);

// For tests of what only a window of their own shows (its creation and
// start-up stages, the first showing and placement, closing, the command
// line): the shared window is gone while they run, and they build and free
// their own with formenerzeugen().
class Eigenesfenster : public Startumgebung
{
protected:
    void SetUp() override
    {
        gemeinsamesfensterfreigeben();
        Startumgebung::SetUp();
    }
};

// The main window as the program creates it, on that clean start: one
// window shared by the tests of the program, made at the first test and
// brought back to the start its creation gives before every test
// (formenzuruecksetzen). After a test it is hidden and lets go of the
// program (TFenster::abmelden), so that tests without a window never meet
// it. A test that needs a new window in the middle replaces it with
// fenster.reset(formenerzeugen()); the next test then shares that one.
class Gemeinsamesfenster : public Startumgebung
{
protected:
    std::unique_ptr<TFenster> &fenster = gemeinsamesfenster();

    void SetUp() override
    {
        Startumgebung::SetUp();
        if (fenster)
            formenzuruecksetzen();
        else
            fenster.reset(static_cast<TFenster *>(formenerzeugen()));
        ASSERT_NE(fenster, nullptr);
        ASSERT_EQ(Fenster, fenster.get());
        fenster->befehlszeile.clear(); // not the test program's own arguments
    }
    void TearDown() override
    {
        if (fenster) {
            fenster->hide();
            fenster->abmelden();
            // The platform window goes too: the hidden window stays the
            // application's focus window otherwise, and its next showing
            // would not make it the active window again.
            if (QWindow *plattform = fenster->windowHandle())
                plattform->destroy();
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        Startumgebung::TearDown();
    }
    // An empty drawing in undo step 1 measured in millimetres at scale 1,
    // user coordinates equal to drawing units (y upwards), sub-layers 1 and
    // 2 of layer 1 named.
    static void millimeterzeichnung()
    {
        speicher = TObjektspeicher{};
        systemkerninitialisieren();
        speicher.undoschritt = 1;
        speicher.ursprungx = speicher.ursprungy = 0.0;
        global.nullpunktx = global.nullpunkty = 0.0; // user coordinates = drawing units, y upwards
        global.achsenwinkel = 0.0f;
        global.zoomfaktor = 1.0;
        global.einheit = 1;
        global.einheitenfaktor = 1.0;
        global.massstab = 1.0;
        global.einheitenname = QStringLiteral("mm");
        global.folienamen[folienindex(1, 1)] = QStringLiteral("Unterebene 1");
        global.folienamen[folienindex(1, 2)] = QStringLiteral("Unterebene 2");
    }
    // Selects exactly these entries and evaluates the selection, as a pick
    // would.
    static void waehlen(std::initializer_list<int32_t> eintraege)
    {
        auswahlaufheben();
        for (int32_t e : eintraege)
            speicher.objektmarkiert[e] = 1;
        speicher.auswahlvorhanden = 1;
        auswahlauswerten();
    }
    // The window shown and active with a new empty drawing at zoom 1, layer
    // and sub-layer 1 active.
    void leerezeichnungzeigen()
    {
        fenster->show();
        QApplication::setActiveWindow(fenster.get());
        neuezeichnunganlegen();
        global.zoomfaktor = 1.0;
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
    }
    // Runs a menu command by its name, as if it were enabled.
    void ausloesen(const char *name)
    {
        QAction *befehl = fenster->befehl(QString::fromLatin1(name));
        ASSERT_NE(befehl, nullptr) << name;
        befehl->setEnabled(true);
        befehl->trigger();
    }
};
