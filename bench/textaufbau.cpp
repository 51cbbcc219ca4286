// The picture build-up of 10,000 texts into a 1920 x 1080 back buffer: one-
// and two-line labels in Arial and Times New Roman, some bold runs, some
// rotated, some centred or right-aligned, and every twentieth a
// drawing-information variable, spread over a 1000 x 600 mm sheet. Once with
// the whole sheet in view, once zoomed into a corner where the visibility
// pre-test rejects nearly every text.
#include <benchmark/benchmark.h>

#include "bildaufbauzeichnung.h"

#include <QGuiApplication>
#include <QImage>
#include <algorithm>

#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/projektdatentabelle.h"
#include "platform/leinwandbild.h"
#include "render/bildaufbau.h"

namespace {

uint32_t zufall(uint32_t &z) { return bildaufbauzufall(z); }

void zeichnungaufbauen()
{
    static bool aufgebaut = false;
    if (aufgebaut)
        return;
    aufgebaut = true;
    bildaufbauzustandanlegen();
    projektdatentabelle.init();
    projektdatentabelle.wertsetzen(9, QStringLiteral("Wohnhaus Am Hang"));
    global.textesichtbar = 1;
    global.textvariablenersetzen = 1;
    const QString woerter[] = {"Wohnen", "Küche", "Bad", "Schlafen 14,2 m²", "Flur", "Abstellraum",
                               "Treppe 17/28", "Terrasse", "Ansicht Süd", "Schnitt A-A"};
    uint32_t z = 4711;
    for (int i = 0; i < 10000; ++i) {
        const int32_t slot = freienplatzsuchen(Recordtabelle<Tfliestextdaten>::art);
        eintrageinfuegen(17, slot, false);
        erstellschrittsetzen(speicher.objektanzahl, 1);
        Tfliestextdaten &t = recordanlegen<Tfliestextdaten>(slot);
        t.x = zufall(z) % 980;
        t.y = zufall(z) % 590;
        t.hoehe = 2.5f + float(zufall(z) % 4) * 0.5f;
        t.schriftart = i % 3 ? QStringLiteral("Arial") : QStringLiteral("Times New Roman");
        t.zeilenanzahl = i % 4 == 0 ? 2 : 1;
        for (int k = 1; k <= t.zeilenanzahl; ++k) {
            t.zeilen[k] = i % 20 == 0 && k == 1 ? QStringLiteral("$ProjName") : woerter[zufall(z) % 10];
            t.formate[k] = QString(t.zeilen[k].size(), QLatin1Char('0'));
            if (i % 5 == 0) // the first word bold
                t.formate[k].replace(0, std::min<qsizetype>(4, t.formate[k].size()), QStringLiteral("1111"));
        }
        t.breite = 40;
        t.ausrichtung = uint8_t(i % 3);
        t.drehwinkel = i % 7 == 0 ? 90.0f : (i % 11 == 0 ? 30.0f : 0.0f);
        t.farbe = zufall(z) & 0x7F7F7F;
        t.zeilenabstand = 100;
        t.planteil = t.folie = 1;
    }
}

void aufbauen(benchmark::State &state, double massstab, int32_t ursprungx, int32_t ursprungy)
{
    zeichnungaufbauen();
    bildaufbaumessen(state, massstab, ursprungx, ursprungy);
}

// The whole sheet in view: about 0.56 mm per pixel, texts 6 to 12 pixels high.
void BM_TextaufbauAllesSichtbar(benchmark::State &state)
{
    aufbauen(state, 0.56, 0, 0);
}
BENCHMARK(BM_TextaufbauAllesSichtbar)->Unit(benchmark::kMillisecond);

// 0.05 mm per pixel onto the lower right corner: few texts in view, the rest
// rejected by the pre-test.
void BM_TextaufbauGezoomt(benchmark::State &state)
{
    aufbauen(state, 0.05, 950, 560);
}
BENCHMARK(BM_TextaufbauGezoomt)->Unit(benchmark::kMillisecond);

} // namespace

// Fonts need the application object.
int main(int argc, char **argv)
{
    QGuiApplication anwendung(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
