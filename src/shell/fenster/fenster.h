// The main window: drawing canvas, menus, tool bars and status line. It is
// created first of all forms; its creation runs the eleven guarded start-up
// stages, its first showing restores the stored placement, its first
// activation evaluates the command line, a 100 ms timer keeps the commands in
// step with the drawing, and its close applies the save-on-exit setting and
// writes the settings and the placements.
#pragma once

#include <QAction>
#include <QHash>
#include <QImage>
#include <QMainWindow>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "shell/ansicht/zeichnungsansicht.h"
#include "shell/fenster/steuerelementstand.h"
#include "shell/fenster/formen.h"
#include "shell/fenster/raum.h"
#include "shell/fenster/raumfenster.h"
#include "shell/fenster/raumruf.h"
#include "shell/fenster/shellzustand.h"

class Fensteroberflaeche;
class Anwendungsfilter;
class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QTimer;
class QToolButton;


class TFenster : public QMainWindow
{
    Q_OBJECT
public:
    explicit TFenster(QWidget *parent = nullptr);
    ~TFenster() override;

    // The drawing view: surface, rulers, scroll bars, view tabs and their layout.
    TZeichnungsansicht &ansicht() const { return *ansicht_; }

    // --- Controls ---
    QLabel *statusanzeige = nullptr;        // status text
    QProgressBar *Fortschrittsanzeige = nullptr;  // gauge of long operations
    QProgressBar *Fortschrittsanzeige2 = nullptr; // gauge of the picture build-up
    QLabel *Objektanzahl = nullptr;         // object counter beside the gauge
    QLabel *Panel_undoanzeige = nullptr;
    QLabel *Panel_redoanzeige = nullptr;
    QLineEdit *dummy = nullptr;             // hidden focus field of the status line
    QToolButton *ToolButton50 = nullptr;    // "Kontextsensitive Hilfe"
    QComboBox *ComboBox9 = nullptr;         // "Aktueller Zeichenstift"
    QTimer *Timer6 = nullptr, *Timer7 = nullptr, *Timer8 = nullptr;

    // The services the file commands provide (filled by them; tests use fakes).
    Fensterdienste dienste;
    // Starts the program anew with the given arguments (the restart).
    std::function<bool(const QString &, const QStringList &)> programmstarten;
    // The command-line arguments after the program name (the application's by default).
    QStringList befehlszeile;

    // --- Undo and redo (schrittbefehle.cpp) ---
    // "Schritt zurück" / "Schritt vor" and the items "&Undo" / "&Redo" (whose
    // help topics the menu table shows): one undo step with a full redraw.
    void ToolButton21Click();
    void ToolButton22Click();
    void Undo1Click();
    void Redo1Click();

    // --- Commands and their state ---
    // A component by its name: a menu item (QAction) or a control; null when
    // it does not exist.
    QAction *befehl(const QString &name) const;
    // Enables, shows or checks a component of either kind; unknown names are ignored.
    void komponenteaktivieren(const QString &name, bool an);
    void komponentesichtbar(const QString &name, bool an);
    void komponentemarkieren(const QString &name, bool an);
    bool komponenteaktiv(const QString &name) const;
    // The component of that name: the menu item, else the menu, else the
    // control; null when none exists.
    QObject *komponentesuchen(const QString &name) const;
    // The first object of class T and that name inside the window, as
    // findChild finds it, through the index of the components.
    template <class T> T *komponente(const QString &name) const
    {
        return raumseite_->template komponente<T>(name);
    }

    void Timer6Timer();
    void bereichsfunktionen_aktiv();
    void bereichsfunktionen_inaktiv();
    void einzelelementfunktionen_aktiv();
    void einzelelementfunktionen_inaktiv();
    void fixstatus();
    void menuaus();
    void menuein();
    void shortcutsaus();
    void shortcutsein();

    // --- Activation and command line ---
    void FormActivate();
    void FormDeactivate();
    void ApplicationActivate();
    void AppDeactivate();
    void Timer8Timer();
    // Position of the first argument equal to the text (program name at 0), -1 when none.
    int IsInCommandLine(const QString &text) const;
    int aktivierungszahl() const { return aktivierungszahl_; }

    // --- Start state ---
    // Brings the window back to the start its creation gives it, under the
    // settings and program state of now: whatever was put into the window
    // since (forms made on demand, start-up forms) is freed, the window is
    // hidden, its own state (activations, key state, back buffer, timers)
    // starts anew, its services and notification paths are put in place
    // again and the start values and the eleven start-up stages run again.
    // Its next showing is a first showing again. Nothing happens when the
    // window did not record its controls (startzustandmerken).
    void startzustandherstellen();
    // Whether a window made now records its controls as built, which
    // startzustandherstellen() needs. The program's start does not: it never
    // returns to its start, and the record of every control would delay its
    // window.
    static bool startzustandmerken;
    bool startzustandgemerkt() const { return startzustandgemerkt_; }
    // Lets go of the program: its timers and the application hook stop, the
    // notification paths fall back to their do-nothing defaults and it is no
    // longer the main window (Fenster). The destructor runs it;
    // startzustandherstellen() takes the program back.
    void abmelden();

    // --- Shutdown and restart ---
    // The close query: false keeps the window open.
    bool FormCloseQuery();
    void FormClose();
    // The settings save at program exit (only after the first full redraw).
    void Aufraeumen();
    // SIGTERM or SIGHUP arrived: a close that cannot wait. A modified drawing
    // goes to the emergency save without a question, the settings are
    // written as at a close, and the message loop ends with 128 + signal.
    // A file being read or written is finished first.
    void signalbeenden(int signal);
    void Beenden1Click();
    void Reset1Click();

    // --- Utilities ---
    void pause(int millisekunden);
    void wartecursor(bool an);
    void setdummyfocus();

    // --- Status line, keyboard state and display switches (cursor) ---
    // A key was released in the window: the key state is reset; a modifier
    // flag stays only while exactly its modifier is still held.
    void FormKeyUp(Qt::KeyboardModifiers zustand);
    // The pointer moves over the status line: it shows its notice (unless
    // the gauge runs) and the command-state refresh runs again.
    void StatuszeileMouseMove();
    // The picture build-up gauge keeps its place at the status line's right end.
    void statusanzeigeResize();
    // Connects the status line's mouse and resize handlers and the hidden
    // focus field (its key releases) to their handlers.
    void statuszeileanschliessen();
    // The hidden focus field never keeps what is typed into it.
    void dummyChange();
    // The focus field is left for another control: while the coordinate entry
    // panel is shown, its last usable x field takes the focus.
    void dummyExit();
    // The pointer leaves the window: the canvas's cursor mode ends.
    void MainWindowMouseLeave();

    // The on-demand form of formularbereitstellen (null when none).
    QWidget *bedarfsformular() const { return bedarfsformular_; }
    // Makes the dialog form of the given name (compared in lower case) just
    // before a command shows it; at most one such form exists at a time, the
    // previous one is freed. Long-lived modeless forms ("uebersicht") are
    // kept apart and never freed here; the names of forms that live for the
    // whole run ("info", "linien_form", "ftexteditor") make none again but
    // find that form (formsuchen), leaving the current on-demand form as it
    // is. True when a form of the name exists afterwards.
    bool formularbereitstellen(const QString &name);
    // Makes the on-demand form and shows it modally; a form that is not in
    // the program yet shows nothing. Gives the dialog's result (Rejected
    // when none).
    int bedarfsformzeigen(const char *name);

    // A watcher of the start-up stages: called with the stage's number before
    // the stage runs, inside its guard (for diagnosis and tests).
    static std::function<void(int)> startstufenbeobachter;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void leaveEvent(QEvent *event) override;
    // A new child of the window may carry the name of a component found
    // before and come first in a search: the next search takes it into the
    // index of the components, or makes the index anew.
    void childEvent(QChildEvent *event) override;

private:
    // The window's components by name, from one walk over the whole window
    // in the order a search by name meets them: per name the first menu
    // item, the first menu and the first control (arten: which of them the
    // walk found). The start looks up about five hundred names and the
    // command-state refresh about forty ten times a second; a search of its
    // own for each would walk the whole window.
    struct Komponenteneintrag
    {
        QPointer<QObject> eintrag, menue, element;
        uint8_t arten = 0;
    };
    mutable QHash<QString, Komponenteneintrag> komponenten_;
    // The index is made anew at the next search.
    mutable bool komponentenveraltet_ = true;
    // Children that joined the window since the index was made.
    mutable std::vector<QPointer<QObject>> komponentenneu_;
    void komponentenverzeichnen() const;
    // Takes the children that joined into the index when each of them is
    // the window's last children and holds no children of its own; false
    // otherwise (the index is then made anew).
    bool komponentennachziehen() const;
    // The first menu item (aktion) or control of that name as the index
    // holds it, while it still is that (gehalten); null otherwise.
    QObject *komponenteimverzeichnis(const QString &name, bool aktion, bool &gehalten) const;
    // A search found a component of that name the index did not hold: the
    // index takes the first menu item (aktion) or control of that name,
    // 'erstes' when the caller already knows it.
    void komponentenachtragen(const QString &name, bool aktion, QObject *erstes) const;

    friend class Fensteroberflaeche;
    friend class Fensterraumseite;

    void FormCreate();
    // What the window puts in place (file commands, tool families, the
    // rotate panel's cancel, notification paths, freehand painters, timers)
    // and the start values with the start-up stages: the part of the
    // creation that startzustandherstellen() runs again.
    void anmelden();
    void starten();
    void steuerelementeanlegen();
    void startstufen();
    void FormShow();
    void ersteanzeige();
    void befehlszeileausfuehren();
    void zeitgeberanlegen();
    // The timers that run from the start run, the others stand; or all stand.
    void zeitgeberstarten();
    void zeitgeberanhalten();


    TZeichnungsansicht *ansicht_ = nullptr;
    std::unique_ptr<Raumfenster> raumseite_;
    // The rooms' view of the window (raumfenster()), installed from its
    // making and from each anmelden to its abmelden.
    void raumseiteanlegen();
    Fensteroberflaeche *oberflaeche_ = nullptr;
    QPointer<Anwendungsfilter> anwendungsfilter_;
    int aktivierungszahl_ = 0;
    bool zeitgeberaufgezeichnet_ = false;
    bool timer1an_ = false, timer2an_ = false;
    QPointer<QWidget> bedarfsformular_;
    // The controls the creation made directly in the window, and the state
    // of all its controls then.
    QList<QPointer<QWidget>> steuerelemente_;
    Steuerelementstand steuerelementstand_;
    bool startzustandgemerkt_ = false;
    QString loeschenkurzbefehl_;
    QString tastaturkurzbefehl_, gesamtesblattkurzbefehl_;
};

// The main window instance (the form variable `Fenster`); null until it is created.
extern TFenster *Fenster;

// Brings the main window's state and the object store to their start state
// (five guarded stages "Initialisierungsfehler 1" to "5").
void fensterzustandinitialisieren();
