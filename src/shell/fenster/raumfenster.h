// The main window as the shell's rooms see it: its components (menu items
// and controls) by name, the command state, the on-demand forms, help, the
// file services, the window as the host of dialogs, tool bars and menus, and
// the drawing view. The window installs its side when it is made; before
// that, and in tests without a window, every call does nothing and every
// lookup finds nothing. The drawing, the progress gauges, the tools and the
// selection are reached through the registry (meldewege()), not from here.
#pragma once

#include <QMainWindow>
#include <QString>
#include <type_traits>

class QAction;
class QObject;
class QWidget;
class TZeichnungsansicht;

class Raumfenster
{
public:
    virtual ~Raumfenster() = default;

    // --- Components and the command state ---
    // The menu item of that name; null when it does not exist.
    virtual QAction *befehl(const QString & /*name*/) const { return nullptr; }
    // Enables, shows or checks a component of either kind; unknown names are ignored.
    virtual void komponenteaktivieren(const QString & /*name*/, bool /*an*/) {}
    virtual void komponentesichtbar(const QString & /*name*/, bool /*an*/) {}
    virtual void komponentemarkieren(const QString & /*name*/, bool /*an*/) {}
    virtual bool komponenteaktiv(const QString & /*name*/) const { return false; }
    // The menu item, else the menu, else the control of that name; null when none.
    virtual QObject *komponentesuchen(const QString & /*name*/) const { return nullptr; }
    // The first object of class T and that name inside the window, as
    // findChild finds it, through the window's index of its components.
    template <class T> T *komponente(const QString &name) const;
    // The editing commands follow the active layer's protection again.
    virtual void befehlsstandauffrischen() {}
    // The main menu and the shortcuts are locked while a field takes typing.
    virtual void menuesperren(bool /*gesperrt*/) {}
    virtual void kurzbefehlesperren(bool /*gesperrt*/) {}
    // The keyboard focus goes to the window's hidden focus field.
    virtual void fokusabgeben() {}

    // --- Forms and help ---
    // Makes the on-demand form of that name just before a command shows it;
    // true when a form of the name exists afterwards.
    virtual bool formbereitstellen(const QString & /*name*/) { return false; }
    // The on-demand form made last (null when none).
    virtual QWidget *bedarfsform() const { return nullptr; }
    // Makes the on-demand form and shows it modally; Rejected (0) when there is none.
    virtual int formzeigen(const char * /*name*/) { return 0; }
    virtual void hilfethemazeigen(int /*thema*/) {}

    // --- File services (given by the file commands) ---
    // Saves the drawing; false when the save failed or was cancelled.
    virtual bool zeichnungspeichern() { return false; }
    // Opens a drawing by its file name; false on failure.
    virtual bool zeichnungladen(const QString & /*datei*/) { return false; }
    virtual void neuezeichnung() {}
    // Records a file name in the recent files.
    virtual void ringspeicher(const QString & /*datei*/) {}

    // --- The window itself ---
    // The main window as parent of dialogs and host of tool bars, menu bar and
    // status line; null without a window.
    virtual QMainWindow *hauptfenster() const { return nullptr; }
    // The drawing view. Only a command of a shown window asks for it.
    TZeichnungsansicht &ansicht() const;

protected:
    virtual TZeichnungsansicht *ansichtzeiger() const { return nullptr; }
    // The window's index of its components: the first object of a name (for
    // actions or widgets); gehalten is false when the name is not indexed.
    virtual QObject *verzeichnet(const QString & /*name*/, bool /*aktion*/, bool &gehalten) const
    {
        gehalten = false;
        return nullptr;
    }
    // A name found by search goes into the index (erstes: the object when
    // the index may hand it out for any class).
    virtual void nachtragen(const QString & /*name*/, bool /*aktion*/, QObject * /*erstes*/) const {}

public:
    // Runs the command registered for the menu bar row of that name; nothing when none is.
    virtual void befehlausfuehren(const char * /*name*/) {}
};

// The window side installed last and still there (a do-nothing one when none is).
Raumfenster &raumfenster();
// A window side is installed while its window takes part in the program.
void raumfensteranmelden(Raumfenster &seite);
void raumfensterabmelden(Raumfenster &seite);

template <class T> T *Raumfenster::komponente(const QString &name) const
{
    QMainWindow *wurzel = hauptfenster();
    if (!wurzel)
        return nullptr;
    constexpr bool aktion = std::is_base_of_v<QAction, T>;
    if (name.isEmpty())
        return wurzel->findChild<T *>(name);
    if constexpr (aktion || std::is_base_of_v<QWidget, T>) {
        bool gehalten = false;
        QObject *gefunden = verzeichnet(name, aktion, gehalten);
        if (gehalten) {
            T *k = nullptr;
            if constexpr (QtPrivate::HasQ_OBJECT_Macro<T>::Value)
                k = qobject_cast<T *>(gefunden);
            else
                k = dynamic_cast<T *>(gefunden);
            return k ? k : wurzel->findChild<T *>(name);
        }
        // Not in the index: the search answers, and when it finds one the
        // index learns the first of that name.
        T *k = wurzel->findChild<T *>(name);
        if (k)
            nachtragen(name, aktion, std::is_same_v<T, QAction> || std::is_same_v<T, QWidget> ? k : nullptr);
        return k;
    }
    return wurzel->findChild<T *>(name);
}
