// The system texts: prompts, messages, labels and progress captions that the
// commands show, copied once at start-up from the string table into
// program-wide strings, plus the two window titles.
#pragma once

#include <QString>

// One string per text; the number is the text's id in the string table.
// Everything is empty until LoadSystemTexts() runs.
struct TSystemtexte
{
    // Prompts and messages
    QString speichernfrage;              // 60000 "Wollen Sie die aktuelle Zeichnung jetzt speichern?"
    QString unterebeneverschiebenfrage;  // 60001 selected objects onto the newly chosen sub-layer?
    QString druckfrageanfang;            // 60003 "Zeravin wird jetzt "
    QString druckfrageende;              // 60004 " Seiten drucken. Wollen Sie das wirklich?"
    QString loeschfrageanfang;           // 60007 "Wollen Sie "
    QString loeschfrageunterebene;       // 60008 "die aktuelle Unterebene"
    QString loeschfrageebene;            // 60009 "die aktuelle Ebene"
    QString loeschfrageende;             // 60010 " wirklich löschen?"
    QString schraffurloeschenfrage;      // 60011 delete the current hatch?
    QString konverteraktiv;              // 60090 the DXF export converts its drawing
    QString parallelelinien;             // 60100 trimming, filleting, chamfering parallel lines
    QString dateidefekt;                 // 60103 drawing file failed to load
    QString austauschdateifehlerhaft;    // 60104 faulty MBA exchange file
    QString pfadfehlerhaft;              // 60105 command line: file or path wrong (first line)
    QString programmwirdbeendet;         // 60106 command line error, second line
    QString bitmapspeicherfehlt;         // 64003 memory runs out saving a raster image
    QString keinefarbpalette;            // 64004 file is no palette

    // Labels, name prefixes and progress captions
    QString unterebeneselektieren;       // 60031 "Unterebene selektieren"
    QString ebenenpraefix;               // 60042 "Ebene "
    QString unterebenenpraefix;          // 60043 "Unterebene "
    QString stiftpraefix;                // 60044 "Stift"
    QString haarlinie;                   // 60045 "Haarlinie"
    QString laengetext;                  // 60048 "Länge: "
    QString winkeltext;                  // 60049 "Winkel: "
    QString breitetext;                  // 60050 "Breite: "
    QString hoehetext;                   // 60051 "Höhe: "
    QString abstandtext;                 // 60052 "Abstand: "
    QString radiustext;                  // 60054 "Radius: "
    QString anfangswinkeltext;           // 60055 "Anfangswinkel: "
    QString endwinkeltext;               // 60056 "Endwinkel: "
    QString objektetext;                 // 60057 " Objekte"
    QString mehrfachkopierotationtitel;  // 60062 "Mehrfachkopie Rotation"
    QString mehrfachkopieradialtitel;    // 60063 "Mehrfachkopie radial"
    QString mehrfachkopielinear;         // 60073 "  Mehrfachkopie Linear"
    QString mehrfachkopiematrix;         // 60074 "  Mehrfachkopie Matrix"
    QString mehrfachkopieradial;         // 60075 "  Mehrfachkopie radial"
    QString mehrfachkopierotation;       // 60076 "  Mehrfachkopie Rotation"
    QString zeichnungoeffnen;            // 60077 "  Zeichnung öffnen... "
    QString zeichnungspeichern;          // 60078 "  Zeichnung speichern... "
    QString importieren;                 // 60082 "  Importieren..."
    QString exportieren;                 // 60083 "  Exportieren..."
    QString bitmapumwandeln;             // 60084 " Bitmap umwandeln"
    QString bildoptimieren;              // 60085 "Bild optimieren"
    QString vektorenerzeugen;            // 60087 "Vektoren erzeugen"

    // Window titles (not from the string table)
    QString fenstertitel;                // "Zeravin 14.0": drawing with a file name
    QString fenstertitelneu;             // "Zeravin 14.0 - <Neue Zeichnung>"
};
extern TSystemtexte systemtexte;

// Fills every text from the string table (a missing id gives an empty text) and
// sets the window titles. Called once by the program entry before any form exists.
void LoadSystemTexts();

// The confirmation before deleting the current sub-layer or layer:
// 60007 + (60008 or 60009) + 60010.
QString loeschfrage(bool unterebene);
// The confirmation before printing several pages: 60003 + number + 60004.
QString druckfrage(int64_t seiten);
