#include "shell/bilder/bitmapbefehle.h"

#include <QLabel>
#include <QProgressBar>

#include "kernel/speicher/global.h"
#include "kernel/speicher/systemtexte.h"
#include "raster/alphamaske.h"
#include "raster/bildfilter.h"
#include "raster/farbaenderung.h"
#include "raster/vektorisierung.h"
#include "shell/fenster/fenster.h"
#include "shell/fenster/menues.h"

namespace {

void graustufen(TFenster &) { graustufenumwandeln(); }
void stufen(TFenster &) { farbanzahlreduzieren(); }
void invertieren(TFenster &) { farbeninvertieren(); }
void aushoehlen(TFenster &) { flaechenaushoehlen(); }
void filtern(TFenster &) { einzelpixelentfernen(); }

// The commands of these rows of the menu bar (shell/fenster/menues.cpp).
const Menuebefehle menuebefehle = {
    {"N1011", [](TFenster &) { rgbanteileaendern(0, 0, -25.5f); }},
    {"N120", [](TFenster &) { rgbanteileaendern(0, 0, -2.55f); }},
    {"N121", [](TFenster &) { rgbanteileaendern(0, 0, 2.55f); }},
    {"N1012", [](TFenster &) { rgbanteileaendern(0, 0, 25.5f); }},
    {"N1051", [](TFenster &) { rgbanteileaendern(0, -25.5f, 0); }},
    {"N118", [](TFenster &) { rgbanteileaendern(0, -2.55f, 0); }},
    {"N119", [](TFenster &) { rgbanteileaendern(0, 2.55f, 0); }},
    {"N1010", [](TFenster &) { rgbanteileaendern(0, 25.5f, 0); }},
    {"N108", [](TFenster &) { rgbanteileaendern(-25.5f, 0, 0); }},
    {"N116", [](TFenster &) { rgbanteileaendern(-2.55f, 0, 0); }},
    {"N117", [](TFenster &) { rgbanteileaendern(2.55f, 0, 0); }},
    {"N109", [](TFenster &) { rgbanteileaendern(25.5f, 0, 0); }},
    {"N106", [](TFenster &) { hlswerteaendern(0, 0, -25.5f); }},
    {"N114", [](TFenster &) { hlswerteaendern(0, 0, -2.55f); }},
    {"N115", [](TFenster &) { hlswerteaendern(0, 0, 2.55f); }},
    {"N107", [](TFenster &) { hlswerteaendern(0, 0, 25.5f); }},
    {"N1015", [](TFenster &) { kontrastaendern(-25.5f); }},
    {"N124", [](TFenster &) { kontrastaendern(-2.55f); }},
    {"N125", [](TFenster &) { kontrastaendern(2.55f); }},
    {"N1016", [](TFenster &) { kontrastaendern(25.5f); }},
    {"N103", [](TFenster &) { hlswerteaendern(0, -25.5f, 0); }},
    {"N110", [](TFenster &) { hlswerteaendern(0, -2.55f, 0); }},
    {"N111", [](TFenster &) { hlswerteaendern(0, 2.55f, 0); }},
    {"N102", [](TFenster &) { hlswerteaendern(0, 25.5f, 0); }},
    {"N104", [](TFenster &) { hlswerteaendern(-36.0f, 0, 0); }},
    {"N112", [](TFenster &) { hlswerteaendern(-3.6f, 0, 0); }},
    {"N113", [](TFenster &) { hlswerteaendern(3.6f, 0, 0); }},
    {"N105", [](TFenster &) { hlswerteaendern(36.0f, 0, 0); }},
    {"UmwandelninGraustufen1", &graustufen},
    {"Stufenreduzieren1", &stufen},
    {"Invertieren1", &invertieren},
    {"Aushhlen1", &aushoehlen},
    {"Filtern1", &filtern},
    {"Vektorisieren1", &Vektorisieren1Click},
    {"N801", [](TFenster &) { aufloesungreduzieren(80); }},
    {"N751", [](TFenster &) { aufloesungreduzieren(75); }},
    {"N671", [](TFenster &) { aufloesungreduzieren(67); }},
    {"N501", [](TFenster &) { aufloesungreduzieren(50); }},
    {"N331", [](TFenster &) { aufloesungreduzieren(33); }},
    {"N251", [](TFenster &) { aufloesungreduzieren(25); }},
    {"N101", [](TFenster &) { aufloesungreduzieren(20); }},
    {"Schmal1", [](TFenster &) { randweichzeichnen(25); }},
    {"Mittel1", [](TFenster &) { randweichzeichnen(128); }},
    {"Breit1", [](TFenster &) { randweichzeichnen(255); }},
    {"N1013", [](TFenster &) { alphatransparenzaendern(25.5f); }},
    {"N122", [](TFenster &) { alphatransparenzaendern(2.55f); }},
    {"N123", [](TFenster &) { alphatransparenzaendern(-2.55f); }},
    {"N1014", [](TFenster &) { alphatransparenzaendern(-25.5f); }},
    {"Transparenzmaskelschen1", [](TFenster &) { alphatransparenzaendern(255.0f); }},
};

} // namespace

const std::vector<const char *> &bitmapbefehlsnamen()
{
    static const std::vector<const char *> namen = {
        "UmwandelninGraustufen1", "Stufenreduzieren1", "Invertieren1", "Aushhlen1", "Filtern1",
        "Vektorisieren1",         "auflsungndern1",    "Al1",          "WeicherRand1", "Farben1"};
    return namen;
}

void bitmapfunktionen_aktiv(TFenster &fenster)
{
    for (const char *name : bitmapbefehlsnamen())
        fenster.komponenteaktivieren(QString::fromLatin1(name), true);
}

void bitmapfunktionen_inaktiv(TFenster &fenster)
{
    for (const char *name : bitmapbefehlsnamen())
        if (QLatin1String(name) != QLatin1String("Farben1"))
            fenster.komponenteaktivieren(QString::fromLatin1(name), false);
}

void Vektorisieren1Click(TFenster &fenster)
{
    fenster.statusanzeige->setText(systemtexte.bitmapumwandeln);
    fenster.Fortschrittsanzeige->setValue(0);
    fenster.Fortschrittsanzeige->show();
    fenster.Objektanzahl->setText(systemtexte.bildoptimieren);
    fenster.Objektanzahl->show();
    bildvektorisieren();
    fenster.Fortschrittsanzeige->hide();
    fenster.Objektanzahl->hide();
    fenster.statusanzeige->clear();
}
