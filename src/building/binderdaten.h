// The girder values of a glued-laminated timber girder and the girder data
// file (".d15", comma-separated text of a structural design program) they
// are read from. The file is read whole into a fresh set of values, which
// replaces the current one only when every line the reader needs was read,
// so a short or damaged file leaves the last import as it was.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// The values of the last import, in the units of the file: metres (span,
// cantilevers, radius), centimetres (heights, widths, supports, bearing
// length), degrees; flags 0/1.
struct tbinderdaten
{
    double stuetzweite = 0;    // span L, m
    double kragarmlinks = 0;   // cantilever left, m
    double kragarmrechts = 0;  // cantilever right, m
    double binderabstand = 0;  // girder spacing e (shown only)
    double binderbreite = 0;   // width b, cm
    double hoeheha = 0;        // height at the support axis, cm
    double hoehehap = 0;       // height at the apex / mid-span, cm
    double alphao = 0;         // inclination of the top edge, degrees
    double alphau = 0;         // inclination of the bottom edge, degrees
    double radius = 0;         // radius R of the curved part, m
    double laengewa = 0;       // horizontal bearing length of the bottom edge, cm
    double lamellendicke = 0;  // lamella thickness t (shown only)
    double hoehekrlinks = 0;   // height at the left cantilever end, cm
    double hoehekrrechts = 0;  // height at the right cantilever end, cm
    double auflagerlinks = 0;  // length of the left support, cm
    double auflagerrechts = 0; // length of the right support, cm
    int32_t binderart = 0;     // type 1..6
    uint8_t kragarmhoehevorgeben = 0; // the cantilever end heights are given
    uint8_t kragarmwaagerecht = 0;    // cantilevers cut horizontally from the support edge
    uint8_t firstkeillose = 0;        // ridge wedge placed loosely (shown only)
    uint8_t firstausrunden = 0;       // substitute system rounded at the ridge (shown only)
    QString kragarmtext;              // the raw text of the kragarmwaagerecht field
};

extern tbinderdaten binderdaten;

// A number of the girder file: a text with "." or "," has the first
// separator of the kind the system does not use changed to the system's
// one, then the strict conversion applies. Throws Konvertierungsfehler.
double binderzahllesen(const QString &text);

// Where reading stopped: the line (1-based) whose number did not convert.
struct Binderlesefehler
{
    int32_t zeile = 0;
    QString text;
};

// Reads the lines of a girder file into daten. False, with the line that
// failed, when a number or a count does not convert (also the empty lines
// past the end of a short file); daten is then left half filled, so the
// caller reads into a copy.
bool binderdatenparsen(const QStringList &zeilen, tbinderdaten &daten, Binderlesefehler &fehler);

// The lines of a file's bytes (Windows-1252, CR LF or LF).
QStringList binderzeilen(const QByteArray &inhalt);

// The German message for a file that did not read.
QString binderlesefehlertext(const QString &datei, const Binderlesefehler &fehler);
