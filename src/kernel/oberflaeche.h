// What the kernel and the other logic units ask of the main window and the
// other forms. Logic never reaches into widgets: it calls this interface, which
// does nothing by default; the shell installs the real one at start-up and tests
// install fakes.
#pragma once

#include <QString>
#include <cstdint>

class Oberflaeche
{
public:
    virtual ~Oberflaeche() = default;

    // Closes the main window without questions (after an emergency save).
    virtual void hauptfensterschliessen() {}
    // Rebuilds the main window's views tab bar from the stored view names.
    virtual void ansichtsreiterfuellen() {}
    // Refreshes the view manager's rows while it is visible.
    virtual void ansichtenmanageraktualisieren() {}
    // Lets pending window messages run during a long operation.
    virtual void nachrichtenverarbeiten() {}
    // Waits the given milliseconds by the tick count while pending window
    // messages run (0: returns at once).
    virtual void pause(int32_t /*millisekunden*/) {}
    // Wait cursor on / off.
    virtual void wartecursor(bool /*an*/) {}
    // Enables or disables the undo controls ("Schritt zurück", "&Undo") and
    // the redo controls ("Schritt vor", "&Redo").
    virtual void undoschalten(bool /*an*/) {}
    virtual void redoschalten(bool /*an*/) {}
    // Whether the Ctrl key is held (a drag with Ctrl takes an undo step of its own).
    virtual bool strgtastegehalten() { return false; }
    // Makes a hatch name a valid file name, in place (the main window's
    // hatch-name cleaner); by default the name stays as it is.
    virtual void clrschraffurbezeichnung(QString & /*name*/) {}
    // The main window's list of hatch names: whether it holds a name, and
    // adding a name to it. By default the list is empty and stays so.
    virtual bool schraffurlisteenthaelt(const QString & /*name*/) { return false; }
    virtual void schraffurlistehinzufuegen(const QString & /*name*/) {}
    // A cell of the drawing-information table of the form Projektdaten:
    // row 0..57, column 0 the variable's name, 1 its value, 2 its meaning.
    // By default every cell is empty.
    virtual QString projektdatenzelle(int /*zeile*/, int /*spalte*/) { return {}; }
    // Draws one entry through the renderer onto the canvas, after a tool has
    // created or changed it.
    virtual void objektzeichnen(int32_t /*position*/) {}
    // The full redraw of the drawing surface (only the area neuzeichenbereich
    // while global.teilbild is 1).
    virtual void figurzeichnen() {}
    // Activates the arrow tool (tool 100, step flags reset).
    virtual void pfeilaktiv() {}
};

// The installed interface; a do-nothing instance when none is installed.
Oberflaeche &oberflaeche();
// Installs an interface (nullptr restores the do-nothing one). The caller keeps ownership.
void oberflaecheinstallieren(Oberflaeche *neu);
