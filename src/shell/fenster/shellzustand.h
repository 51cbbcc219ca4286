// Program-wide state of the main window's shell: the activation flags, the
// command-state refresh, the start-up's folder and temporary file names, the
// registered clipboard formats and the context-help mode.
#pragma once

#include <QString>
#include <QtCore/qnamespace.h>
#include <cstdint>

class QAbstractButton;

struct TShellzustand
{
    uint8_t fensteraktiv = 0;         // the canvas acts on mouse events only then
    uint8_t oberflaecheaktuell = 0;   // the last command-state refresh ran to its end
    uint8_t ersterstartheute = 0;     // first start on this calendar day
    uint8_t ersteanzeige = 0;         // the first showing has run
    uint8_t shortcutsgesperrt = 0;    // a number field has the focus: Del edits it
    uint8_t feldeingabeaktiv = 0;
    int32_t hilfekontext = 0;         // help topic of the tool button clicked last
    Qt::KeyboardModifiers tastenumschalter; // modifiers of the last key press in the window

    // Folders and files the program expects (built at start-up).
    QString dwgkonverterpfad;
    QString symbolpfad;
    QString stiftmakrodatei;
    QString vermassungsstandarddatei;
    QString hilfedatei;

    // Temporary files, all in the private temporary folder.
    QString tempverzeichnis;
    QString clipdatei;           // "zeclip.tmp": objects in the own format
    QString clipfremddatei;      // "MTclip.TMP": objects of the older vector program
    QString clipzeichnungsdatei; // "temp.zez": a whole drawing
    QString temppngdatei;        // "temp.png"
    QString tempbmpdatei;        // "temp.bmp"

    // The registered clipboard formats.
    uint32_t clipformatobjekte = 0;   // "ZEC-Format"
    uint32_t clipformatzeichnung = 0; // "ZEZ-Format"
    uint32_t clipformatfremd = 0;     // "VVG-Format"

    QString iniordner; // the folder given with "-i"
};

extern TShellzustand shell;

// Context-help mode: true while "Kontextsensitive Hilfe" is down; ending it
// releases the button.
bool hilfemoduspruefen();
void hilfemodusbeenden();

// A tool button's help topic (its Tag): stored in shell.hilfekontext
// whenever the button is clicked, so that "Kontexthilfe" shows it.
void knopfkontextanschliessen(QAbstractButton &knopf, int tag);
