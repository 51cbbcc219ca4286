#include "shell/fenster/fenster.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProcess>
#include <QProgressBar>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>
#include <exception>

#include "files/einstellungsablauf.h"
#include "files/einstellungsdatei.h"
#include "files/pfadeinstellungen.h"
#include "files/plandatei.h"
#include "files/projektdaten.h"
#include "files/projektoptionen.h"
#include "files/registrierung.h"
#include "files/speicherung.h"
#include "files/zeichenhilfeneinstellungen.h"
#include "kernel/speicher/blaetter.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/stiftliste.h"
#include "kernel/speicher/systemtexte.h"
#include "platform/anwendungsfilter.h"
#include "platform/inidatei.h"
#include "platform/leinwandbild.h"
#include "platform/meldung.h"
#include "platform/beendensignale.h"
#include "platform/ordner.h"
#include "platform/zustandsanmeldung.h"
#include "platform/zwischenablage.h"
#include "shell/fenster/kontextmenue.h"
#include "render/druckformat.h"
#include "render/freihandmaler.h"
#include "shell/fenster/fensteroberflaeche.h"
#include "shell/ansicht/lineale.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "shell/fenster/menues.h"
#include "shell/fenster/raum.h"
#include "shell/fenster/statuszeile.h"
#include "shell/fenster/shellzustand.h"
#include "platform/uhr.h"
#include "styles/farbpalette.h"
#include "styles/linienstile.h"
#include "shell/ansicht/flaechenzustand.h"

TFenster *Fenster = nullptr;
TShellzustand shell;
static Zustandsanmeldung shellanmeldung(shell);

std::function<void(int)> TFenster::startstufenbeobachter;
bool TFenster::startzustandmerken = true;

namespace {

// One guarded stage of the start-up: an exception ends the stage with its
// message box and the next stage runs.
template <typename F>
void startstufe(const QString &meldung, F &&stufe)
{
    try {
        stufe();
    } catch (const std::exception &) {
        meldungzeigen(meldung, Meldungsart::Fehler);
    }
}

} // namespace

TFenster::TFenster(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Fenster"));
    Fenster = this;
    raumseiteanlegen();
    FormCreate();
}

TFenster::~TFenster()
{
    abmelden();
    delete oberflaeche_;
    delete bedarfsformular_.data();
}

void TFenster::steuerelementeanlegen()
{
    ansicht_ = new TZeichnungsansicht(*raumseite_);
    // The smallest size the window can be dragged to.
    setMinimumSize(640, 453);

    auto *leiste = new QMenuBar(this);
    leiste->setObjectName(QStringLiteral("MainMenu1"));
    setMenuBar(leiste);
    menueleisteaufbauen(*this, *leiste);
    loeschenkurzbefehl_ = tabellenkurzbefehl(QStringLiteral("Lschen1"));

    // The file tool bar: its buttons appear as their commands are built.
    auto *dateileiste = new QToolBar(QStringLiteral("Datei"), this);
    dateileiste->setObjectName(QStringLiteral("ToolBar1"));
    dateileiste->setMovable(false);
    addToolBar(dateileiste);
    const struct
    {
        const char *name;
        const char *hinweis;
        bool sichtbar;
        int tag; // help topic; 0: none
    } knoepfe[] = {
        {"ToolButton138", "Ausschneiden", false, 10203},
        {"ToolButton139", "Kopieren", false, 10204},
        {"ToolButton140", "Einfügen", false, 10205},
        {"ToolButton21", "Schritt zurück", true, 10201},
        {"ToolButton22", "Schritt vor", true, 10202},
        {"ToolButton50", "Kontextsensitive Hilfe", true, 0},
    };
    for (const auto &k : knoepfe) {
        auto *knopf = new QToolButton(dateileiste);
        knopf->setObjectName(QString::fromLatin1(k.name));
        knopf->setToolTip(QString::fromUtf8(k.hinweis));
        knopf->setText(QString::fromUtf8(k.hinweis));
        if (k.tag)
            knopfkontextanschliessen(*knopf, k.tag);
        dateileiste->addWidget(knopf)->setVisible(k.sichtbar);
    }
    connect(dateileiste->findChild<QToolButton *>(QStringLiteral("ToolButton21")), &QToolButton::clicked, this,
            [this] { ToolButton21Click(); });
    connect(dateileiste->findChild<QToolButton *>(QStringLiteral("ToolButton22")), &QToolButton::clicked, this,
            [this] { ToolButton22Click(); });
    ToolButton50 = dateileiste->findChild<QToolButton *>(QStringLiteral("ToolButton50"));
    ToolButton50->setCheckable(true);
    ToolButton50->setText(QStringLiteral("?"));
    connect(ToolButton50, &QToolButton::toggled, this, [this](bool an) {
        setCursor(an ? Qt::WhatsThisCursor : Qt::ArrowCursor);
    });

    // The pen list of the line panel, filled at start-up; the panel itself
    // comes with the drawing tools.
    ComboBox9 = new QComboBox(this);
    ComboBox9->setObjectName(QStringLiteral("ComboBox9"));
    ComboBox9->setToolTip(QStringLiteral("Aktueller Zeichenstift"));
    ComboBox9->hide();

    // Tool palette: group column, option panels, tool buttons.
    raumschritteausfuehren(Raumphase::anlegen, 100, 200);

    // The status line: status text, the two gauges, the object counter and
    // the undo and redo counters.
    auto *status = new QStatusBar(this);
    setStatusBar(status);
    statusanzeige = new QLabel(status);
    statusanzeige->setObjectName(QStringLiteral("statusanzeige"));
    Fortschrittsanzeige = new QProgressBar(status);
    Fortschrittsanzeige->setObjectName(QStringLiteral("Fortschrittsanzeige"));
    Fortschrittsanzeige->setRange(0, 100);
    Fortschrittsanzeige->setMaximumWidth(200);
    Fortschrittsanzeige->hide();
    // The build-up gauge sits inside the status text, at its right end.
    Fortschrittsanzeige2 = new QProgressBar(statusanzeige);
    Fortschrittsanzeige2->setObjectName(QStringLiteral("Fortschrittsanzeige2"));
    Fortschrittsanzeige2->setRange(0, 100);
    Fortschrittsanzeige2->hide();
    Objektanzahl = new QLabel(status);
    Objektanzahl->setObjectName(QStringLiteral("Objektanzahl"));
    Objektanzahl->hide();
    Panel_undoanzeige = new QLabel(QStringLiteral("0"), status);
    Panel_undoanzeige->setObjectName(QStringLiteral("Panel_undoanzeige"));
    Panel_undoanzeige->setToolTip(QStringLiteral("Schritt zurück"));
    Panel_redoanzeige = new QLabel(QStringLiteral("0"), status);
    Panel_redoanzeige->setObjectName(QStringLiteral("Panel_redoanzeige"));
    Panel_redoanzeige->setToolTip(QStringLiteral("Schritt vor"));
    dummy = new QLineEdit(status);
    dummy->setObjectName(QStringLiteral("dummy"));
    dummy->setFixedSize(1, 1);
    dummy->move(-100, 0);
    status->addWidget(statusanzeige, 1);
    status->addWidget(Fortschrittsanzeige);
    status->addWidget(Objektanzahl);
    raumschritteausfuehren(Raumphase::anlegen, 200, 300);
    status->addPermanentWidget(Panel_undoanzeige);
    status->addPermanentWidget(Panel_redoanzeige);

    // The 64 entries of the sheet menu; entry 33 starts a second column.
    QMenu *blaetter = menuBar()->findChild<QMenu *>(QStringLiteral("AktuellesBlatt1"));
    for (int n = 1; n <= 64; ++n) {
        if (n == 33)
            blaetter->addSeparator();
        QAction *eintrag = blaetter->addAction(QString());
        eintrag->setObjectName(QStringLiteral("Blatt%1").arg(n));
        eintrag->setCheckable(true);
        eintrag->setVisible(false);
    }

    zeitgeberanlegen();
    ansicht().neuzeichnenanlegen();
    statuszeileanschliessen();
    // View bars, the layer bar (first: the sheet panel sits in it), the
    // sheets, the selection buttons.
    raumschritteausfuehren(Raumphase::anlegen, 300, 400);
    // The option panels get a row of their own below the other bars, so
    // that the open tool's options and the transform panels are never
    // folded away behind the bars' extension arrows.
    if (auto *optionen = komponente<QToolBar>(QStringLiteral("Werkzeugpanelleiste"))) {
        removeToolBar(optionen);
        addToolBarBreak();
        addToolBar(optionen);
        optionen->show();
    }
    raumschritteausfuehren(Raumphase::anlegen, 400, 500);
    kontextmenueanlegen(*this, ansicht());
    // Dropped drawings and pictures are imported first (before the symbol
    // drop sees them), then the clipboard buttons, the tool bar commands and
    // the symbol catalogue.
    raumschritteausfuehren(Raumphase::anlegen, 500, 600);
}

void TFenster::FormCreate()
{
    steuerelementeanlegen();
    raumschritteausfuehren(Raumphase::anlegen, 600, 700);
    // The controls as built, for the return to the start state.
    if (startzustandmerken) {
        for (QObject *kind : children())
            if (auto *steuerelement = qobject_cast<QWidget *>(kind))
                steuerelemente_.append(steuerelement);
        steuerelementstand_.aufzeichnen(*this);
        startzustandgemerkt_ = true;
    }
    oberflaeche_ = new Fensteroberflaeche(this);
    anmelden();
    starten();
}

void TFenster::startzustandherstellen()
{
    // Without the record of its controls the window cannot tell its own
    // controls from what came since.
    if (!startzustandgemerkt_)
        return;
    // Every widget put into the window since its creation goes: the forms
    // made on demand, the start-up forms after it and whatever else.
    QList<QPointer<QWidget>> fremde;
    for (QObject *kind : children())
        if (auto *w = qobject_cast<QWidget *>(kind); w && !steuerelemente_.contains(w))
            fremde.append(w);
    for (const QPointer<QWidget> &w : fremde)
        delete w.data();
    hide();
    unsetCursor();
    steuerelementstand_.wiederherstellen();
    aktivierungszahl_ = 0;
    zeitgeberaufgezeichnet_ = false;
    timer1an_ = timer2an_ = false;
    shell.tastenumschalter = {};
    ansicht().rueckpufferleeren();
    // The surface takes whatever size the window's layout gives it.
    ansicht().Zeichenflaeche->setMinimumSize(0, 0);
    ansicht().Zeichenflaeche->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    anmelden();
    starten();
}

void TFenster::anmelden()
{
    Fenster = this;
    raumfensteranmelden(*raumseite_);
    Zeichnungsansicht = ansicht_;
    befehlszeile = QCoreApplication::arguments().mid(1);
    programmstarten = [](const QString &programm, const QStringList &argumente) {
        return QProcess::startDetached(programm, argumente);
    };
    raumschritteausfuehren(Raumphase::anmelden, 0, 1000);

    meldewege().fortschritt = oberflaeche_;
    meldewege().undo = oberflaeche_;
    meldewege().auswahl = oberflaeche_;
    meldewege().fenster = oberflaeche_;
    meldewege().zeichnung = ansicht_;
    meldewege().fragen = oberflaeche_;
    // Freehand line styles drawn by tools before the first render.
    freihandmalereinrichten();
    // Texts show the computed rows of the drawing information.
    projektdatenwerteeinrichten();
    zeitgeberstarten();
}

void TFenster::starten()
{
    // Start values before the first stage, without a guard of their own.
    hauptfensterstartwerte();
    // The integrity check of the tool start counts its period from here.
    global.letztedatenpruefung = laufzeitms();
    startstufen();
    setWindowTitle(systemtexte.fenstertitelneu);
}

void TFenster::abmelden()
{
    raumschritteausfuehren(Raumphase::abmelden, 0, 1000);
    zeitgeberanhalten();
    delete anwendungsfilter_.data();
    meldewegezuruecksetzen();
    if (Fenster == this)
        Fenster = nullptr;
    raumfensterabmelden(*raumseite_);
    if (Zeichnungsansicht == ansicht_)
        Zeichnungsansicht = nullptr;
}

void TFenster::startstufen()
{
    const std::function<void()> stufen[] = {
        // 1: the second step of the start values.
        [] {
            einstellungsdatei.einstellungenbereit = 0;
            shell.ersteanzeige = 0;
            global.aktuellesblatt = 1;
            global.blattanzahl = 1;
            global.pfeilanfang = 0;
            global.pfeilende = 0;
        },
        // 2: display of alpha masks, the help file.
        [] {
            global.transparenzanzeigen = 1;
            shell.hilfedatei = QCoreApplication::applicationDirPath() + QStringLiteral("/zeravin140.chm");
        },
        // 3: the program folder, the folders written to, the hatch number.
        [this] {
            global.programmpfad = QCoreApplication::applicationDirPath();
            const bool neueordner = dateiordnerstartwerte();
            shell.dwgkonverterpfad = programmdatenordner() + QStringLiteral("/dwgexport/mba2dwg");
            schraffurkennzahlermitteln();
            if (neueordner)
                raumschritteausfuehren(Raumphase::ersteinrichtung, 0, 1000);
        },
        // 4: the folders and standard files of the shipped data.
        [] {
            const QString daten = programmdatenordner();
            pfadeinstellungen.texturpfad = daten + QStringLiteral("/Texturen/");
            pfadeinstellungen.symbolkatalogpfad = daten + QStringLiteral("/Symbole/Architektur/Bad/");
            shell.symbolpfad = daten + QStringLiteral("/Symbole/");
            shell.stiftmakrodatei = datenordner() + QStringLiteral("/standard.zsm");
            shell.vermassungsstandarddatei = daten + QStringLiteral("/standard.zeb");
        },
        // 5: the application's message hook; it turns the wheel into
        // zooming or scrolling and passes it on.
        [this] {
            delete anwendungsfilter_.data();
            anwendungsfilter_ = new Anwendungsfilter(this);
            anwendungsfilter_->rad = [this](QWheelEvent &rad) {
                if (rad.angleDelta().y() != 0)
                    ansicht().mausradbewegt(rad.angleDelta().y() > 0);
                return false;
            };
            shell.tastenumschalter = {};
        },
        // 6: double buffering, the clipboard formats, no on-demand form.
        [this] {
            flaeche.schnellerrefresh = 1;
            shell.clipformatobjekte = zwischenablageformatregistrieren(QStringLiteral("ZEC-Format"));
            shell.clipformatzeichnung = zwischenablageformatregistrieren(QStringLiteral("ZEZ-Format"));
            shell.clipformatfremd = zwischenablageformatregistrieren(QStringLiteral("VVG-Format"));
            delete bedarfsformular_.data();
        },
        // 7: view, undo depth, remembered tools, autosave clock.
        [this] {
            speicher.punktanzahl = 0;
            global.zoomfaktor = 1.0;
            global.undotiefe = 50;
            global.letztefunktion = 301;
            global.letztespeicherung = laufzeitms();
            speicher.dateioperation = 0;
            raumschritteausfuehren(Raumphase::startwerte, 700, 800);
        },
        // 8: fill mode, temporary files, start size, activation hooks.
        [this] {
            global.fuellart = 1;
            const QString temp = tempordner();
            shell.tempverzeichnis = temp;
            shell.clipdatei = temp + QStringLiteral("/zeclip.tmp");
            shell.clipfremddatei = temp + QStringLiteral("/MTclip.TMP");
            shell.clipzeichnungsdatei = temp + QStringLiteral("/temp.zez");
            shell.temppngdatei = temp + QStringLiteral("/temp.png");
            shell.tempbmpdatei = temp + QStringLiteral("/temp.bmp");
            shell.fensteraktiv = 1;
            if (const QScreen *bildschirm = QGuiApplication::primaryScreen()) {
                const QRect frei = bildschirm->availableGeometry();
                setGeometry(0, 0, frei.width(), frei.height() - 5);
            }
            global.aktiverplanteil = 0;
            if (anwendungsfilter_) {
                anwendungsfilter_->aktiviert = [this] { ApplicationActivate(); };
                anwendungsfilter_->deaktiviert = [this] { AppDeactivate(); };
            }
            // The end of the session closes the main window without waiting.
            beendensignaleabfangen([](int signal) {
                if (Fenster)
                    Fenster->signalbeenden(signal);
                else
                    QCoreApplication::exit(128 + signal);
            });
        },
        // 9: tool, drawing-aid and architecture defaults.
        [this] {
            const bool gelesen = werkzeugvorgabenladen();
            raumschritteausfuehren(Raumphase::startwerte, 900, 1000);
            if (!gelesen)
                throw std::runtime_error("Einstellungen unvollständig gelesen");
        },
        // 10: the main window's state.
        [] { fensterzustandinitialisieren(); },
        // 11: transient flags of the tools and the selection.
        [] {
            global.teilbild = 0;
            global.importaktiv = 0;
            global.auswahlxmin = global.auswahlymin = global.auswahlxmax = global.auswahlymax = 0.0;
            global.neuzeichenbereich = Pixelrechteck{};
            global.gummibandx = -1.0;
            global.gummibandy = -1.0;
        },
    };
    int nummer = 0;
    for (const auto &stufe : stufen) {
        ++nummer;
        if (nummer == 10)
            shell.fensteraktiv = 1;
        startstufe(QStringLiteral("Startfehler %1").arg(nummer), [&] {
            if (startstufenbeobachter)
                startstufenbeobachter(nummer);
            stufe();
        });
    }

    // Whether this is the first start today, by the date of the last start.
    shell.ersterstartheute = 0;
    try {
        IniDatei registrierung(registrierungspfad());
        const QString sektion = QStringLiteral("ZeravinXI)\\Update");
        bool ok[3] = {};
        const int jahr = registrierung.textlesen(sektion, QStringLiteral("Jahr"), QStringLiteral("0")).toInt(&ok[0]);
        const int monat = registrierung.textlesen(sektion, QStringLiteral("Monat"), QStringLiteral("0")).toInt(&ok[1]);
        const int tag = registrierung.textlesen(sektion, QStringLiteral("Tag"), QStringLiteral("0")).toInt(&ok[2]);
        const QDate heute = QDate::currentDate();
        if (ok[0] && ok[1] && ok[2] && (tag != heute.day() || monat != heute.month() || jahr != heute.year())) {
            shell.ersterstartheute = 1;
            registrierung.textschreiben(sektion, QStringLiteral("Jahr"), QString::number(heute.year()));
            registrierung.textschreiben(sektion, QStringLiteral("Monat"), QString::number(heute.month()));
            registrierung.textschreiben(sektion, QStringLiteral("Tag"), QString::number(heute.day()));
            registrierung.speichern();
        }
    } catch (const std::exception &) {
        shell.ersterstartheute = 0;
    }
}

void TFenster::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    ansicht().FormResize();
}

void TFenster::MainWindowMouseLeave()
{
    ansicht().cursorclip(false);
}

void TFenster::leaveEvent(QEvent *event)
{
    QMainWindow::leaveEvent(event);
    MainWindowMouseLeave();
}

void TFenster::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Restoring a minimised window is no new showing.
    if (!event->spontaneous())
        FormShow();
}

void TFenster::FormShow()
{
    // Every showing: the comments are hidden.
    global.kommentaresichtbar = 0;
    komponentemarkieren(QStringLiteral("Kommentare1"), false);
    if (!shell.ersteanzeige)
        ersteanzeige();
    raise();
    activateWindow();
}

void TFenster::ersteanzeige()
{
    shell.ersteanzeige = 1;
    global.allessichtbar = 0;
    // A new, empty drawing starts with the caption for a drawing without a name.
    setWindowTitle(systemtexte.fenstertitelneu);
    tastaturkurzbefehl_ = tabellenkurzbefehl(QStringLiteral("Tastatur1"));
    gesamtesblattkurzbefehl_ = tabellenkurzbefehl(QStringLiteral("GesamtesBlatt1"));
    // The stored placement, fitted to the primary screen above the task bar.
    // It comes before the new drawing, whose sheet is fitted to the canvas
    // of the window's final size.
    if (const QScreen *bildschirm = QGuiApplication::primaryScreen()) {
        const QRect ganz = bildschirm->geometry();
        const int taskleiste = ganz.height() - bildschirm->availableGeometry().height();
        const TFensterplatzierung p = hauptfensterplatzierunglesen(ganz.width(), ganz.height(), taskleiste);
        setGeometry(p.links, p.oben, p.breite, p.hoehe);
        setWindowState(p.maximal ? Qt::WindowMaximized : Qt::WindowNoState);
    }
    // The dimension profiles of the profile folder for the measuring panel's box.
    raumschritteausfuehren(Raumphase::ersteanzeige, 100, 200);
    if (dienste.neuezeichnung)
        dienste.neuezeichnung();
    raumschritteausfuehren(Raumphase::ersteanzeige, 200, 300);
}

namespace {

// The rooms' parts of the window state, when there is a window.
void initialisierungsschritte(TFenster *fenster, int von, int bis)
{
    if (fenster)
        raumschritteausfuehren(Raumphase::initialisierung, von, bis);
}

} // namespace

void fensterzustandinitialisieren()
{
    TFenster *fenster = Fenster;
    startstufe(QStringLiteral("Initialisierungsfehler 1"), [fenster] {
        fensterbuttonsladen();
        initialisierungsschritte(fenster, 100, 200);
        // Rulers switched on in the settings are shown from the start.
        if (fenster && global.linealsichtbar == 1) {
            fenster->komponentesichtbar(QStringLiteral("linealobenpanel"), true);
            fenster->komponentesichtbar(QStringLiteral("lineallinkspanel"), true);
        }
    });
    systemkerninitialisieren();
    startstufe(QStringLiteral("Initialisierungsfehler 3"), [] { linienmusterinitialisieren(); });
    // The drawing options (sheet, unit, scale) and the save options of the
    // settings file; each under a guard of its own.
    bool projektoptionen = false;
    try {
        projektoptionen = projektoptionenstarten();
        if (!projektoptionen)
            einstellungsdateifehlt();
    } catch (const std::exception &) {
    }
    if (!projektoptionen) {
        // Drawing defaults missing from the settings fall back to 1:100, A4 landscape, metres.
        zeichnungsvorgabenpruefen();
        druckformatabgleichen();
    }
    try {
        tspeicheroptionendaten speicheroptionen;
        if (speicheroptionenladen(speicheroptionen))
            speicheroptionenuebernehmen(speicheroptionen);
        else
            einstellungsdateifehlt();
    } catch (const std::exception &) {
    }
    startstufe(QStringLiteral("Initialisierungsfehler 4"), [fenster] {
        global.zeichnungsbreite = 10000;
        global.zeichnungshoehe = 10000;
        auto &z = zeichenhilfeneinstellungen;
        grauwerteladen(z.inaktivunterebenengrau, global.inaktivgrau, z.inaktivunterebenengraudrucken,
                       z.inaktivgraudrucken);
        // The sheet lies in the middle of the working area, the origin and
        // the grid origin 20 units in from its lower left corner.
        blattmittigsetzen();
        global.blattnamen[1] = QStringLiteral("Blatt 1");
        global.blatttabelle[1] = {global.blattx, global.blatty, global.blattbreite, global.blatthoehe};
        // A single sheet has no entry in the menu.
        meldewege().blattmenue->blattmenueeintragsetzen(1, global.blattnamen[1], false);
        meldewege().blattmenue->blattmenuemarkieren(1, true);
        if (fenster) {
            const bool layout = global.layoutansicht == 1;
            fenster->komponentemarkieren(QStringLiteral("Layoutansicht1"), layout);
            fenster->komponentemarkieren(QStringLiteral("Normalansicht1"), !layout);
            fenster->komponenteaktivieren(QStringLiteral("GesamtesBlatt1"), layout);
            fenster->komponenteaktivieren(QStringLiteral("Bltter1"), layout);
        }
        global.zoomfaktor = 1.0;
        global.aktivefolie = 1;
        meldewege().auswahl->bereichsfunktioneninaktiv();
        meldewege().auswahl->bitmapfunktioneninaktiv();
    });
    startstufe(QStringLiteral("Initialisierungsfehler 5"), [fenster] {
        // The pen list: "Haarlinie", then the 24 pens with their widths.
        Stillisten &listen = *meldewege().stillisten;
        for (int n = 0; n < stiftlisteneintraege; ++n)
            listen.stiftlisteeintragsetzen(n, stiftlisteneintrag(n));
        listen.stiftlisteauswaehlen();
        initialisierungsschritte(fenster, 500, 520);
        farbpalettestartwerte();
        listen.palettezeichnen();
        listen.farbfelderzeigen();
        // Recent files: the menu shows them in their stored order. The list
        // is read from a copy, since each call reorders it.
        const auto gespeichert = global.dateiliste;
        for (int i = 5; i >= 0; --i)
            if (!gespeichert[i].isEmpty() && fenster && fenster->dienste.ringspeicher)
                fenster->dienste.ringspeicher(gespeichert[i]);
        if (!fenster)
            return;
        initialisierungsschritte(fenster, 520, 600);
        fenster->komponentemarkieren(QStringLiteral("Blattrand1"), global.blattrandanzeigen != 0);
        fenster->komponentemarkieren(QStringLiteral("Heftrand"), global.heftrand != 0);
        meldewege().ansichtsknoepfe->ansichtsschalteranzeigen();
        // The program starts with the arrow tool.
        meldewege().werkzeugstart->pfeilaktiv();
    });
}
