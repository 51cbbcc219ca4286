// Dimension style profiles: the states of the dimension style dialog's
// controls kept under a name in a small text file (".zeb", one value per
// line). The files live in the user's data folder, are written through a
// temporary file that replaces the old one only when complete, and are read
// whole before anything is taken, so a damaged file changes nothing.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

// One profile: the control states in the order of the file's lines.
struct Tmassprofil
{
    // RadioButton1..13 (terminators 1-4, placement 5-8, formats 9-13).
    std::array<bool, 14> knopf{};
    // CheckBox1..23 by number (15 is not part of a profile).
    std::array<bool, 24> box{};
    float edit1 = 1.5f;             // dimension-line overshoot
    float fspinedit2 = 10.0f;       // distance of multiple dimension lines
    float edit2 = 2.5f;             // extension-line length, -1: to the point
    float edit3 = 2.5f;             // extension-line overshoot
    float edit4 = 1.414f;           // terminator size
    float edit5 = 20.0f;            // angle-symbol size
    float mastexthoehe = 3.5f;      // figure text height
    float toleranztexthoehe = 2.5f; // tolerance text height
    QString edit7, edit8;           // upper, lower tolerance
    uint32_t shape1 = 0;            // colour of the information mode; not taken on reading
    uint32_t shape2 = 16711871;     // colour of edited figures
    int32_t combobox1 = 3;          // terminator pen (item index, -1 none)
    QString schrift = QStringLiteral("Arial"); // font line as written
    int32_t combobox4 = 3;          // extension-line pen
    int32_t combobox7 = 3;          // dimension-line pen
    QString edit9, edit10;          // texts before and after the figure
    int32_t radiogroup2 = 0;        // height-mark symbol, -1 none
    float fspinedit4 = 4.0f;        // height-mark symbol size
    float fspinedit3 = 0.0f;        // height-mark reference value, unit of measure
    int32_t combobox6 = 0;          // line-style item index, -1 none

    // How many lines the file had (43, 47, 49, 50, 56 or 57): the groups
    // after line 43 beyond this count were not in the file.
    int zeilen = 57;
};

bool operator==(const Tmassprofil &a, const Tmassprofil &b);

// The pen combos hold "Haarlinie" and the pens 1..24.
constexpr int32_t massprofilstiftanzahl = 25;

// The folder of the profiles (the user's data folder).
QString massprofilordner();
// Profile names found there (files ending in ".zeb" in any case), without the
// extension, sorted without regard to case.
QStringList massprofilnamen();
// An empty text when the name may name a profile, else the German reason:
// path parts ("/", "\", ".."), control characters and leading dots are refused.
QString massprofilnamepruefen(const QString &name);
// The file of the named profile: an existing one found without regard to
// the case of name and extension, else the path a save creates (name +
// ".zeb"). Empty when the name is refused.
QString massprofilpfad(const QString &name);

// The profile file a caller names (the main window's profile box, a macro):
// ".ZEB" is appended unless the upper-cased name contains it, and the
// folders are searched in the order given, names compared without regard to
// case. Empty when no folder holds the file or the name would leave its folder.
QString massprofilsuchen(const QString &name, const QStringList &ordner);

// Writes the profile (Windows-1252, CR LF, numbers with the program's decimal
// separator) and replaces the file only when the whole of it was written.
// Returns an empty text, or the German message of the failure.
QString massprofilschreiben(const QString &pfad, const Tmassprofil &profil);
// Reads the whole file into 'profil'. Numbers are read with "." or ",". On a
// file that is missing, damaged, cut short inside a group, longer than a
// current profile or with a pen out of range, 'profil' is left unchanged and
// the German message is returned; else an empty text.
QString massprofillesen(const QString &pfad, Tmassprofil &profil);
