// Replaces one value of a property by another in the selected objects: pens,
// line styles, auxiliary line patterns, colours, hatches, textures,
// transparency, font sizes and fonts. The switches say which objects are
// treated; "alle" replaces every value instead of only the old one (a filled
// figure keeps what marks it filled). Only live entries of the drawing order
// are touched. The caller takes the undo snapshot and redraws.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

// The colour categories of the dialog "Eigenschaften ersetzen" (without
// "keinem Objekt" and "allen Objekten", which the dialog turns into none or all).
enum class Farbkategorie : uint8_t {
    linien,            // "Linien"
    hilfslinien,       // "Hilfslinien"
    ungefuelltebogen,  // "ungefüllten Bögen"
    ungefuelltekurven, // "ungefüllten Kurven"
    gefuelltepolygone, // "gefüllten Polygonen"
    gefuelltebogen,    // "gefüllten Bögen"
    gefuelltekurven,   // "gefüllten Kurven"
    allefuellungen,    // "allen Füllungen"
    alleschraffuren,   // "allen Schraffuren"
    alleraender,       // "allen Rändern"
    texte,             // "Texten"
    bemassungen,       // "Bemaßungen"
    wandlinien,        // "Wandlinien"
};
constexpr int farbkategorieanzahl = 13;
using Farbkategorien = std::array<bool, farbkategorieanzahl>;
inline bool &kategorie(Farbkategorien &k, Farbkategorie f) { return k[static_cast<int>(f)]; }

// The dialog's name of "no hatch".
inline const QString ohneschraffur = QStringLiteral("ohne Schraffur (massiv gefüllt)");

// The line style of a position in the dialog's line-style list.
int16_t linienstilauslistenposition(uint8_t position);

// Pens of lines (not auxiliary lines), wall lines (12), arcs and curves
// (Bézier curves and splines); polygons are not treated.
void stiftersetzen(uint8_t alt, uint8_t neu, bool alle, bool linien, bool boegen, bool kurven, bool wandlinien);
// Line styles, given as list positions, with the rules of the pens.
void linienstilersetzen(uint8_t alt, uint8_t neu, bool alle, bool linien, bool boegen, bool kurven,
                        bool wandlinien);
// Auxiliary patterns 0..9 of auxiliary lines and arcs; an auxiliary line
// stays in 50..59, a construction line in 60..69.
void hilfslinienstilersetzen(uint8_t alt, uint8_t neu, bool alle);
// Colours in the categories switched on.
void farbeersetzen(uint32_t alt, uint32_t neu, const Farbkategorien &kategorien, bool alle);
// Hatch names of filled figures; a hatch of the missing-hatch form is
// replaced in every entry of the drawing.
void schraffurersetzen(const QString &alt, const QString &neu, bool polygone, bool kurven, bool boegen, bool alle);
// Texture number old + 1 of filled figures by the drawing's texture for the
// library entry at a position (added to the drawing when missing).
void texturersetzen(uint16_t alt, int32_t bibliotheksposition, bool polygone, bool kurven, bool boegen, bool alle);
// Transparency of filled figures.
void transparenzersetzen(uint8_t alt, uint8_t neu, bool polygone, bool kurven, bool boegen, bool alle);
// Text heights (compared to three decimals, the width scaled along) and the
// value-text heights of dimensions.
void schrifthoeheersetzen(double alt, double neu, bool texte, bool bemassungen, bool alle);
// Font names of texts and dimensions.
void schriftartersetzen(const QString &alt, const QString &neu, bool texte, bool bemassungen, bool alle);
