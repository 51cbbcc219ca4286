// The main window's components (menu items and controls) by name, and the
// window itself as host: what the drawing view asks of the window that holds
// it, and the first part of what the shell's rooms ask of it (Raumfenster).
// Without a window every call does nothing and every lookup finds nothing.
#pragma once

#include <QMainWindow>
#include <QString>
#include <type_traits>

class QAction;
class QObject;

class Fensterkomponenten
{
public:
    virtual ~Fensterkomponenten() = default;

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
    // The main window as parent of dialogs and host of tool bars, menu bar and
    // status line; null without a window.
    virtual QMainWindow *hauptfenster() const { return nullptr; }

protected:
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
};

template <class T> T *Fensterkomponenten::komponente(const QString &name) const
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
