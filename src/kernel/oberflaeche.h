// What the kernel and the other logic units ask of the main window and the
// other forms. Logic never reaches into widgets: it calls this interface, which
// does nothing by default; the shell installs the real one at start-up and tests
// install fakes.
#pragma once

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
    // Wait cursor on / off.
    virtual void wartecursor(bool /*an*/) {}
};

// The installed interface; a do-nothing instance when none is installed.
Oberflaeche &oberflaeche();
// Installs an interface (nullptr restores the do-nothing one). The caller keeps ownership.
void oberflaecheinstallieren(Oberflaeche *neu);
