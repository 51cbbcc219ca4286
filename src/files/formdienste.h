// What the dialogs of the drawing files ask of the main window and of the
// platform's common dialogs. The files layer sits below the shell, so these
// go through two small interfaces: the main window installs its own
// instances, tests install fakes; by default the window services do nothing
// and the common dialogs are Qt's own.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

class QWidget;

// Services of the main window.
class Formdienste
{
public:
    virtual ~Formdienste() = default;
    // Shows a help topic.
    virtual void hilfezeigen(int /*thema*/) {}
    // Stores the current sheet (blattx .. blatthoehe) in the sheet table.
    virtual void blattspeichern() {}
    // Refreshes the visible tool panels that show lengths (distance, second
    // distance, chamfer, fillet, architecture).
    virtual void werkzeugpanelsauffrischen() {}
    // The layer manager's scale label while it is visible ("M 1:100").
    virtual void ebenenmanagermassstabsetzen(const QString & /*text*/) {}
    // Shows the whole sheet.
    virtual void vollbild() {}
    // Ends and restarts the program (the main window's restart command).
    virtual void neustarten() {}
    // Enables the main window again (the scan command disabled it).
    virtual void hauptfensterfreigeben() {}
    // Opens a web address with the desktop's browser.
    virtual void adresseoeffnen(const QString & /*adresse*/) {}
};

// The common dialogs: printer setup, folder choice, colour choice, print.
class Standarddialoge
{
public:
    virtual ~Standarddialoge() = default;
    // The printer setup of the current printer; true when confirmed.
    virtual bool druckereinrichten(QWidget *eltern);
    // A folder of the file system; empty when cancelled.
    virtual QString ordnerwaehlen(QWidget *eltern, const QString &titel, const QString &start);
    // A colour (0x00BBGGRR); none when cancelled.
    virtual std::optional<uint32_t> farbewaehlen(QWidget *eltern, uint32_t farbe);
    // The print dialog of the current printer; true when confirmed.
    virtual bool drucken(QWidget *eltern);
};

Formdienste &formdienste();
Standarddialoge &standarddialoge();
// Installs an instance (null: the default again). The caller keeps ownership.
void formdienstesetzen(Formdienste *dienste);
void standarddialogesetzen(Standarddialoge *dialoge);
