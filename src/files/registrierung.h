// Values the program keeps per user beside the settings file: the hatch
// identification number of this installation and the placements of the main
// window and of the layer and view managers. They live in their own INI file
// (registrierungspfad()), written at once like the settings; each section of
// the program key "Zeravin" is a section "Zeravin\<section>" of that file.
#pragma once

#include <QString>
#include <cstdint>
#include <stdexcept>

// A registry value could not be read back or written.
class Registrierungsfehler : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Section of the registry file that holds a section of the program key.
QString registrierungssektion(const QString &sektion);

// The installation's hatch number: "Schraffur" / "Kennzahl" with the default
// "999999". Nothing stored yet ("999999") or a number above 99999999: a new
// eight-digit number from 10000000 up to below 98888888 is drawn, kept in
// global.schraffurkennzahl and stored. Otherwise the stored text is taken
// unchanged. A stored text that is no whole number is kept in
// global.schraffurkennzahl and throws; so does a failed write.
void schraffurkennzahlermitteln();
// Stores a new hatch number ("Schraffur" / "Kennzahl"); false when the write
// failed.
bool schraffurkennzahlschreiben(const QString &kennzahl);

// Placement of a window in screen pixels.
struct TFensterplatzierung
{
    int32_t links = 0;
    int32_t oben = 0;
    int32_t breite = 0;
    int32_t hoehe = 0;
    bool sichtbar = false; // the managers only
    bool maximal = false;  // the main window only
    bool operator==(const TFensterplatzierung &) const = default;
};

// The main window's stored placement (section "Fenster"): without values it
// covers the screen width and the screen height less the task bar at 0, 0,
// not maximised. Too large sizes shrink to the screen, negative positions
// become 0; a value that is no whole number counts as missing.
TFensterplatzierung hauptfensterplatzierunglesen(int32_t bildschirmbreite, int32_t bildschirmhoehe,
                                                 int32_t taskleistenhoehe);
// A manager's stored placement ("Ebenenmanager", "projektmanager"); the
// values of 'vorgabe' where none is stored.
TFensterplatzierung managerplatzierunglesen(const QString &sektion, const TFensterplatzierung &vorgabe);

// The placements written when the main window closes: "Ebenenmanager" and
// "projektmanager" with Left, Top, Width, Height and Visible (a null manager,
// whose window does not exist, is not written), "Fenster" with Left, Top,
// Width, Height and Maximal. False when the file could not be written.
bool fensterplatzierungenschreiben(const TFensterplatzierung *ebenenmanager,
                                   const TFensterplatzierung *projektmanager,
                                   const TFensterplatzierung &hauptfenster);
