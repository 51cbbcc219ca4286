// Settings of the editing tools, of the default dimension style and of new
// texts, kept in the user's settings file: section "Werkzeugeinstellungen"
// (fillet, chamfer, tool highlighting), section "Vermassung" (the dimension
// style handed over as a record) and the main window's program values (snap
// buttons, "Texteinstellungen", plaster, symbol catalogue, groups, print, zoom,
// protection and the drawing-option keys written at exit).
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <span>

// The tool record exchanged with the start-up and the exit.
struct twerkzeugdaten
{
    double abrundungsradius = 5.0; // fillet radius, mm
    double fasenlaenge = 5.0;      // chamfer length, mm
    uint8_t blinkmodus = 0;        // 1: blinking, 0: shown in the highlight colour
    uint32_t farbe = 65280;        // highlight colour
    uint8_t nuraktive = 0;         // read and not used; always written as 0
};

// The dimension record of section "Vermassung", fields in their fixed order;
// the defaults are the section's built-in values.
struct tvermassungsdaten
{
    uint8_t nachkommastellen = 4;          // 1: 0..3 decimals, 4 architectural
    uint8_t textmanuell = 0;               // 2: figure placed by hand
    float masslinienueberstand = 1.5f;     // 3
    uint8_t masslinienstift = 3;           // 4
    uint8_t hilfslinienstift = 3;          // 5
    uint8_t masslinienstil = 1;            // 6
    float hilfslinienlaenge = 2.5f;        // 7
    float hilfslinienueberstand = 2.5f;    // 8
    float begrenzungsgroesse = 1.414f;     // 9
    uint8_t begrenzungsstift = 3;          // 10
    double symbollaenge = 20.0;            // 11
    float texthoehe = 3.5f;                // 12
    float toleranzhoehe = 2.5f;            // 13
    QString schriftart = QStringLiteral("Arial"); // 14
    uint32_t editfarbe = 16711871;         // 15
    uint8_t editdrucken = 0;               // 16
    uint8_t texthoeheabhaengig = 0;        // 17
    double masslinienabstand = 10.0;       // 18
    uint8_t textlage = 0;                  // 19: 0 above, 1 on, 2 below the line
    uint8_t flags = 0;                     // 20: bit set, see vermassungsflag*
    uint8_t tol = 0;                       // 21: bit set, see vermassungstol*
    QString toleranzoben;                  // 22
    QString toleranzunten;                 // 23
    double masslinienabstand2 = 10.0;      // 24: second copy of the spacing
    uint8_t begrenzungsart = 0;            // 25: 0 arrow, 1 stroke, 2 circle, 3 none
    double kotengroesse = 4.0;             // 26: height-mark symbol size
};

// Bits of tvermassungsdaten::flags.
enum : uint8_t {
    vermassungsflageinheit = 1 << 0,        // "Maßeinheit anzeigen"
    vermassungsflagdezimalenglisch = 1 << 1, // "Dezimaldarstellung englischer Einheiten"
    vermassungsflagr = 1 << 2,              // "Zeichen "R" bei Radienbemaßung"
    vermassungsflagd = 1 << 3,              // "Zeichen "D" bei Durchmesserbemaßung"
    vermassungsflagdurchmesser = 1 << 4,    // "Zeichen "Ø" bei Durchmesserbemaßung"
    vermassungsflaggrad = 1 << 5,           // "Gradzeichen bei Winkelbemaßung"
    vermassungsflagm = 1 << 6,              // "Zeichen "M" vor der Maßzahl"
    vermassungsflaggefuellt = 1 << 7,       // "gefüllt zeichnen"
};
// Bits of tvermassungsdaten::tol.
enum : uint8_t {
    vermassungstolplusminus = 1 << 0,       // "Zeichen ± vor einzeiligen Toleranzen"
    vermassungstolnichthoch = 1 << 1,       // "einzeilige Toleranzangaben nicht hochstellen"
    vermassungstoltilde = 1 << 2,           // "Zeichen ~ vor der Maßzahl"
};

// Object names of the nine snap buttons, in the order of "Button0".."Button8"
// of section "FangenButtons".
inline constexpr std::array<const char *, 9> fangenbuttonnamen = {
    "ToolButton24", "ToolButton25", "ToolButton26", "ToolButton44", "ToolButton45",
    "ToolButton46", "ToolButton47", "ToolButton194", "ToolButton195"};

// Settings of this group that have no other home in the program; the main
// window's controls are views on them.
struct TWerkzeugeinstellungen
{
    // "Werkzeugeinstellungen"
    uint8_t werkzeugblinken = 0; // objects picked by tools blink (1) or take werkzeugfarbe (0)


    // "Texteinstellungen": defaults of new texts, held as typed.
    QString deffontname = QStringLiteral("Arial");
    QString deftextheigth = QStringLiteral("3,5");
    QString zeilenbreite = QStringLiteral("150");
    QString zeilenabstand = QStringLiteral("100");
    QString absatzformat = QStringLiteral("4");
    uint8_t editorzoom = 5;
    uint32_t farbe1 = 0;
    uint32_t farbe2 = 0;

    // "Vermassung" values of the main window.
    double fensterhoehe = 1000.0; // opening height last entered, mm

    uint8_t symbolkatalogzeigen = 0;  // the symbol catalogue panel is shown
    uint8_t gruppenmitnamen = 1;      // "Gruppen mit Namen" (CheckBox18)
    int32_t mausradfaktor = 3;        // item of "Zoomen über Mausrad"
    uint8_t schutznichtzeichnen = 0;  // "Schutz" / "nicht zeichnen"

    // "Projektoptionen" keys written with the program values at exit.
    uint8_t flaecheninhintergrund = 0;       // area tools: "In Vorder- oder Hintergrund legen"
    uint8_t verlaeufeinhintergrund = 0;      // gradient tools: the same button
    int32_t vieleckdefinition = 0;           // polygon tool "Definition über"
    int32_t gefuelltesvieleckdefinition = 0; // filled polygon tool "Definition über"

    // Keys whose value did not convert and took its default, gathered by the
    // loads of this group until the caller clears the list (the start-up
    // reports them once, "Startfehler 9"; they are also marked in
    // einstellungsdatei).
    QStringList ladefehler;
};

extern TWerkzeugeinstellungen werkzeugeinstellungen;

// Each routine opens the settings file (inipfadermitteln()); with no path it
// returns false and changes nothing. Loads return true otherwise; a value that
// does not convert takes its key's default, is noted in
// werkzeugeinstellungen.ladefehler and einstellungsdatei, and the rest of the
// section is still read. Saves return false when the file could not be
// written (reported once per run by einstellungenspeichern).

// "Werkzeugeinstellungen" into the record; "Übernehmen" goes straight to
// abrunden.eigenschaftenuebernehmen.
bool werkzeugwerteladen(twerkzeugdaten &daten);
bool werkzeugwertespeichern(const twerkzeugdaten &daten);
// Fields 1 to 4 into the fillet radius, chamfer length, blink mode and tool
// colour; and the record filled back from them (field 5 false).
void werkzeugdatenuebernehmen(const twerkzeugdaten &daten);
twerkzeugdaten werkzeugdatenfuellen();

// "Vermassung" into the record; "AuchbeimMessen", "messtexthoehe", the texts
// before and after the figure and their flags go straight to massvorgaben,
// "Fensterhoehe" and "Putz" to werkzeugeinstellungen.
bool vermassungladen(tvermassungsdaten &daten);
bool vermassungspeichern(const tvermassungsdaten &daten);
// The record into massvorgaben (the second spacing first, then the first, so
// the first decides), and the record filled from massvorgaben.
void vermassungsdatenuebernehmen(const tvermassungsdaten &daten);
tvermassungsdaten vermassungsdatenfuellen();

// The button section (Down states, key "Button" + i from 0, default false)
// and the main window's program values. Called with "FangenButtons" and
// zeichenhilfeneinstellungen.fangenbuttonsunten.
bool programmwerteladen(const QString &sektion, std::span<uint8_t> buttonsunten);
bool programmwertespeichern(const QString &sektion, std::span<const uint8_t> buttonsunten);
