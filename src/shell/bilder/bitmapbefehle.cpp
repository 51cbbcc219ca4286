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

namespace {

using A = Menueart;

void graustufen(TFenster &) { graustufenumwandeln(); }
void stufen(TFenster &) { farbanzahlreduzieren(); }
void invertieren(TFenster &) { farbeninvertieren(); }
void aushoehlen(TFenster &) { flaechenaushoehlen(); }
void filtern(TFenster &) { einzelpixelentfernen(); }

} // namespace

const std::vector<Menuezeile> &bitmapzeilen()
{
    static const std::vector<Menuezeile> zeilen = {
        {"Bitmap1", "UmwandelninGraustufen1", "Umwandeln in &Graustufen", "", A::Befehl, 1, &graustufen},
        {"Bitmap1", "Stufenreduzieren1", "Farbanzahl &reduzieren", "", A::Befehl, 10802, &stufen},
        {"Bitmap1", "Invertieren1", "Farben &invertieren", "", A::Befehl, 10803, &invertieren},
        {"Bitmap1", "N27", "", "", A::Trenner},
        {"Bitmap1", "Al1", "Alphatransparenz bearbeiten", "", A::Untermenue},
        {"Al1", "N1013", "-10%", "", A::Befehl, keinhilfethema, [](TFenster &) { alphatransparenzaendern(25.5f); }},
        {"Al1", "N122", "-1%", "", A::Befehl, keinhilfethema, [](TFenster &) { alphatransparenzaendern(2.55f); }},
        {"Al1", "N123", "+1%", "", A::Befehl, keinhilfethema, [](TFenster &) { alphatransparenzaendern(-2.55f); }},
        {"Al1", "N1014", "+10%", "", A::Befehl, keinhilfethema, [](TFenster &) { alphatransparenzaendern(-25.5f); }},
        {"Al1", "N65", "", "", A::Trenner},
        {"Al1", "Transparenzmaskelschen1", "Transparenzmaske löschen", "", A::Befehl, keinhilfethema,
         [](TFenster &) { alphatransparenzaendern(255.0f); }},
        {"Bitmap1", "WeicherRand1", "Weicher Rand", "", A::Untermenue},
        {"WeicherRand1", "Schmal1", "Schmal", "", A::Befehl, keinhilfethema, [](TFenster &) { randweichzeichnen(25); }},
        {"WeicherRand1", "Mittel1", "Mittel", "", A::Befehl, keinhilfethema, [](TFenster &) { randweichzeichnen(128); }},
        {"WeicherRand1", "Breit1", "Breit", "", A::Befehl, keinhilfethema, [](TFenster &) { randweichzeichnen(255); }},
        {"Bitmap1", "N28", "", "", A::Trenner},
        {"Bitmap1", "Aushhlen1", "&Flächen in Umrisse umwandeln", "", A::Befehl, 10805, &aushoehlen},
        {"Bitmap1", "Filtern1", "Einzelpixel &entfernen", "", A::Befehl, 10806, &filtern},
        {"Bitmap1", "N29", "", "", A::Trenner},
        {"Bitmap1", "auflsungndern1", "Auflösung reduzieren", "", A::Untermenue},
        {"auflsungndern1", "N801", "80% (4/5)", "", A::Befehl, keinhilfethema, [](TFenster &) { aufloesungreduzieren(80); }},
        {"auflsungndern1", "N751", "75% (3/4)", "", A::Befehl, keinhilfethema, [](TFenster &) { aufloesungreduzieren(75); }},
        {"auflsungndern1", "N671", "67% (2/3)", "", A::Befehl, keinhilfethema, [](TFenster &) { aufloesungreduzieren(67); }},
        {"auflsungndern1", "N501", "50% (1/2)", "", A::Befehl, keinhilfethema, [](TFenster &) { aufloesungreduzieren(50); }},
        {"auflsungndern1", "N331", "33% (1/3)", "", A::Befehl, keinhilfethema, [](TFenster &) { aufloesungreduzieren(33); }},
        {"auflsungndern1", "N251", "25% (1/4)", "", A::Befehl, keinhilfethema, [](TFenster &) { aufloesungreduzieren(25); }},
        {"auflsungndern1", "N101", "20% (1/5)", "", A::Befehl, keinhilfethema, [](TFenster &) { aufloesungreduzieren(20); }},
        {"Bitmap1", "Vektorisieren1", "In &Vektoren umwandeln", "", A::Befehl, 10808, &Vektorisieren1Click},

        {"Bearbeiten1", "Farben1", "Farben bearbeiten", "", A::Untermenue},
        {"Farben1", "Farbton1", "Farbton", "", A::Untermenue},
        {"Farbton1", "N104", "-10%", "", A::Befehl, keinhilfethema, [](TFenster &) { hlswerteaendern(-36.0f, 0, 0); }},
        {"Farbton1", "N112", "-1%", "", A::Befehl, keinhilfethema, [](TFenster &) { hlswerteaendern(-3.6f, 0, 0); }},
        {"Farbton1", "N113", "+1%", "", A::Befehl, keinhilfethema, [](TFenster &) { hlswerteaendern(3.6f, 0, 0); }},
        {"Farbton1", "N105", "+10%", "", A::Befehl, keinhilfethema, [](TFenster &) { hlswerteaendern(36.0f, 0, 0); }},
        {"Farben1", "Helligkeit1", "Helligkeit", "", A::Untermenue},
        {"Helligkeit1", "N103", "-10%", "", A::Befehl, keinhilfethema, [](TFenster &) { hlswerteaendern(0, -25.5f, 0); }},
        {"Helligkeit1", "N110", "-1%", "", A::Befehl, keinhilfethema, [](TFenster &) { hlswerteaendern(0, -2.55f, 0); }},
        {"Helligkeit1", "N111", "+1%", "", A::Befehl, keinhilfethema, [](TFenster &) { hlswerteaendern(0, 2.55f, 0); }},
        {"Helligkeit1", "N102", "+10%", "", A::Befehl, keinhilfethema, [](TFenster &) { hlswerteaendern(0, 25.5f, 0); }},
        {"Farben1", "Kontrast1", "Kontrast", "", A::Untermenue},
        {"Kontrast1", "N1015", "-10%", "", A::Befehl, keinhilfethema, [](TFenster &) { kontrastaendern(-25.5f); }},
        {"Kontrast1", "N124", "-1%", "", A::Befehl, keinhilfethema, [](TFenster &) { kontrastaendern(-2.55f); }},
        {"Kontrast1", "N125", "+1%", "", A::Befehl, keinhilfethema, [](TFenster &) { kontrastaendern(2.55f); }},
        {"Kontrast1", "N1016", "+10%", "", A::Befehl, keinhilfethema, [](TFenster &) { kontrastaendern(25.5f); }},
        {"Farben1", "Reinheit1", "Reinheit", "", A::Untermenue},
        {"Reinheit1", "N106", "-10%", "", A::Befehl, keinhilfethema, [](TFenster &) { hlswerteaendern(0, 0, -25.5f); }},
        {"Reinheit1", "N114", "-1%", "", A::Befehl, keinhilfethema, [](TFenster &) { hlswerteaendern(0, 0, -2.55f); }},
        {"Reinheit1", "N115", "+1%", "", A::Befehl, keinhilfethema, [](TFenster &) { hlswerteaendern(0, 0, 2.55f); }},
        {"Reinheit1", "N107", "+10%", "", A::Befehl, keinhilfethema, [](TFenster &) { hlswerteaendern(0, 0, 25.5f); }},
        {"Farben1", "N44", "", "", A::Trenner},
        {"Farben1", "N45", "Rotanteil", "", A::Untermenue},
        {"N45", "N108", "-10%", "", A::Befehl, keinhilfethema, [](TFenster &) { rgbanteileaendern(-25.5f, 0, 0); }},
        {"N45", "N116", "-1%", "", A::Befehl, keinhilfethema, [](TFenster &) { rgbanteileaendern(-2.55f, 0, 0); }},
        {"N45", "N117", "+1%", "", A::Befehl, keinhilfethema, [](TFenster &) { rgbanteileaendern(2.55f, 0, 0); }},
        {"N45", "N109", "+10%", "", A::Befehl, keinhilfethema, [](TFenster &) { rgbanteileaendern(25.5f, 0, 0); }},
        {"Farben1", "Grnanteil1", "Grünanteil", "", A::Untermenue},
        {"Grnanteil1", "N1051", "-10%", "", A::Befehl, keinhilfethema, [](TFenster &) { rgbanteileaendern(0, -25.5f, 0); }},
        {"Grnanteil1", "N118", "-1%", "", A::Befehl, keinhilfethema, [](TFenster &) { rgbanteileaendern(0, -2.55f, 0); }},
        {"Grnanteil1", "N119", "+1%", "", A::Befehl, keinhilfethema, [](TFenster &) { rgbanteileaendern(0, 2.55f, 0); }},
        {"Grnanteil1", "N1010", "+10%", "", A::Befehl, keinhilfethema, [](TFenster &) { rgbanteileaendern(0, 25.5f, 0); }},
        {"Farben1", "Blauanteil1", "Blauanteil", "", A::Untermenue},
        {"Blauanteil1", "N1011", "-10%", "", A::Befehl, keinhilfethema, [](TFenster &) { rgbanteileaendern(0, 0, -25.5f); }},
        {"Blauanteil1", "N120", "-1%", "", A::Befehl, keinhilfethema, [](TFenster &) { rgbanteileaendern(0, 0, -2.55f); }},
        {"Blauanteil1", "N121", "+1%", "", A::Befehl, keinhilfethema, [](TFenster &) { rgbanteileaendern(0, 0, 2.55f); }},
        {"Blauanteil1", "N1012", "+10%", "", A::Befehl, keinhilfethema, [](TFenster &) { rgbanteileaendern(0, 0, 25.5f); }},
    };
    return zeilen;
}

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
