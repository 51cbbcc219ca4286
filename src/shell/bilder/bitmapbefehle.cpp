/*
 * Binds the picture rows of the menu bar to the raster routines. A constant table pairs a menu
 * item's component name with a function that takes no arguments, and the lambdas in it fix the
 * step their routine is called with. The adjusting steps come in a fine and a coarse size, ten
 * times apart and with both signs: 2.55 and 25.5 for colour, contrast and transparency, 3.6 and 36
 * for the first argument of hlswerteaendern. Tracing has a handler of its own, because it drives
 * the progress display as well.
 */
#include "shell/bilder/bitmapbefehle.h"

#include "kernel/speicher/global.h"
#include "kernel/speicher/systemtexte.h"
#include "raster/alphamaske.h"
#include "raster/bildfilter.h"
#include "raster/farbaenderung.h"
#include "raster/vektorisierung.h"
#include "kernel/speicher/meldewege.h"
#include "shell/fenster/menues.h"

namespace {

// These wrappers share one plain signature, so their addresses fit the table; a value the raster
// routine might return is dropped here.
void graustufen() { graustufenumwandeln(); }
void stufen() { farbanzahlreduzieren(); }
void invertieren() { farbeninvertieren(); }
void aushoehlen() { flaechenaushoehlen(); }
void filtern() { einzelpixelentfernen(); }

// The commands of these rows of the menu bar (shell/fenster/menues.cpp).
const Menuebefehle menuebefehle = {
    {"N1011", [] { rgbanteileaendern(0, 0, -25.5f); }},
    {"N120", [] { rgbanteileaendern(0, 0, -2.55f); }},
    {"N121", [] { rgbanteileaendern(0, 0, 2.55f); }},
    {"N1012", [] { rgbanteileaendern(0, 0, 25.5f); }},
    {"N1051", [] { rgbanteileaendern(0, -25.5f, 0); }},
    {"N118", [] { rgbanteileaendern(0, -2.55f, 0); }},
    {"N119", [] { rgbanteileaendern(0, 2.55f, 0); }},
    {"N1010", [] { rgbanteileaendern(0, 25.5f, 0); }},
    {"N108", [] { rgbanteileaendern(-25.5f, 0, 0); }},
    {"N116", [] { rgbanteileaendern(-2.55f, 0, 0); }},
    {"N117", [] { rgbanteileaendern(2.55f, 0, 0); }},
    {"N109", [] { rgbanteileaendern(25.5f, 0, 0); }},
    {"N106", [] { hlswerteaendern(0, 0, -25.5f); }},
    {"N114", [] { hlswerteaendern(0, 0, -2.55f); }},
    {"N115", [] { hlswerteaendern(0, 0, 2.55f); }},
    {"N107", [] { hlswerteaendern(0, 0, 25.5f); }},
    {"N1015", [] { kontrastaendern(-25.5f); }},
    {"N124", [] { kontrastaendern(-2.55f); }},
    {"N125", [] { kontrastaendern(2.55f); }},
    {"N1016", [] { kontrastaendern(25.5f); }},
    {"N103", [] { hlswerteaendern(0, -25.5f, 0); }},
    {"N110", [] { hlswerteaendern(0, -2.55f, 0); }},
    {"N111", [] { hlswerteaendern(0, 2.55f, 0); }},
    {"N102", [] { hlswerteaendern(0, 25.5f, 0); }},
    {"N104", [] { hlswerteaendern(-36.0f, 0, 0); }},
    {"N112", [] { hlswerteaendern(-3.6f, 0, 0); }},
    {"N113", [] { hlswerteaendern(3.6f, 0, 0); }},
    {"N105", [] { hlswerteaendern(36.0f, 0, 0); }},
    {"UmwandelninGraustufen1", &graustufen},
    {"Stufenreduzieren1", &stufen},
    {"Invertieren1", &invertieren},
    {"Aushhlen1", &aushoehlen},
    {"Filtern1", &filtern},
    {"Vektorisieren1", &Vektorisieren1Click},
    {"N801", [] { aufloesungreduzieren(80); }},
    {"N751", [] { aufloesungreduzieren(75); }},
    {"N671", [] { aufloesungreduzieren(67); }},
    {"N501", [] { aufloesungreduzieren(50); }},
    {"N331", [] { aufloesungreduzieren(33); }},
    {"N251", [] { aufloesungreduzieren(25); }},
    {"N101", [] { aufloesungreduzieren(20); }},
    {"Schmal1", [] { randweichzeichnen(25); }},
    {"Mittel1", [] { randweichzeichnen(128); }},
    {"Breit1", [] { randweichzeichnen(255); }},
    {"N1013", [] { alphatransparenzaendern(25.5f); }},
    {"N122", [] { alphatransparenzaendern(2.55f); }},
    {"N123", [] { alphatransparenzaendern(-2.55f); }},
    {"N1014", [] { alphatransparenzaendern(-25.5f); }},
    {"Transparenzmaskelschen1", [] { alphatransparenzaendern(255.0f); }},
};

} // namespace

// Runs the tracing between two groups of calls to the progress service: the first shows the
// progress and the counter text, the second takes both away and empties the status line. The calls
// follow one another, so the display stays until bildvektorisieren returns.
void Vektorisieren1Click()
{
    // The fortschritt slot has to be installed before this command runs; the reference is taken
    // once and used for both groups.
    Fortschrittsanzeige &fortschritt = *meldewege().fortschritt;
    fortschritt.fortschrittzeigen(systemtexte.bitmapumwandeln);
    fortschritt.objektzaehlersetzen(systemtexte.bildoptimieren);
    bildvektorisieren();
    // Reached whatever the tracing achieved, as its outcome is not asked for here.
    fortschritt.fortschrittverbergen();
    fortschritt.objektzaehlerverbergen();
    fortschritt.statustextsetzen(QString());
}
