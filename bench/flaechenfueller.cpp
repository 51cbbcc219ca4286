// The picture build-up of 10,000 hatched polygons into a 1920 x 1080 back
// buffer: small rectangles and six-cornered figures spread over a 1000 x 600
// mm sheet, hatched in turn with one family (45 degrees), two families
// crosswise and a family of two lines, some with a background and a border.
// The patterns come from .ZSC files in a temporary hatch folder.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <array>
#include <cmath>
#include <numbers>

#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leinwandbild.h"
#include "render/bildaufbau.h"
#include "render/flaechenfueller.h"
#include "bildaufbauzeichnung.h"

namespace {

constexpr int bildbreite = bildaufbaubreite;
constexpr int bildhoehe = bildaufbauhoehe;
constexpr int figurenanzahl = 10000;

// A pattern file: families (direction, spacing of line 1, spacing of line 2 or 0).
QByteArray musterdatei(std::initializer_list<std::array<double, 3>> familien)
{
    QByteArray richtungen;
    QByteArray rest;
    auto f = familien.begin();
    for (int i = 0; i < 6; ++i, f = f == familien.end() ? f : f + 1) {
        const bool aktiv = f != familien.end();
        richtungen += QByteArray::number(aktiv ? int((*f)[0]) : 0) + ';';
        const bool zweite = aktiv && (*f)[2] > 0;
        rest += aktiv ? (zweite ? "1;1;0;0;0;\r\n" : "1;0;0;0;0;\r\n") : "0;0;0;0;0;\r\n";
        rest += QByteArray::number(aktiv ? (*f)[1] : 5.0, 'f', 2) + ';' +
                QByteArray::number(zweite ? (*f)[2] : 5.0, 'f', 2) + ";5.00;5.00;5.00;\r\n";
        rest += "0;0;0;0;0;\r\n1;1;0;0;0;\r\n";
    }
    return "0\r\n" + richtungen + "\r\n" + rest;
}

QTemporaryDir &musterordner()
{
    static QTemporaryDir ordner;
    return ordner;
}

void zeichnungaufbauen()
{
    static bool aufgebaut = false;
    if (aufgebaut)
        return;
    aufgebaut = true;
    bildaufbauzustandanlegen();
    global.schraffurensichtbar = 1;

    global.schraffurkennzahl = QStringLiteral("12345678");
    global.schraffurstandardpfad = musterordner().path() + QLatin1Char('/');
    const QByteArray dateien[] = {
        musterdatei({{45, 2.0, 0}}),
        musterdatei({{0, 2.5, 0}, {90, 2.5, 0}}),
        musterdatei({{135, 1.0, 3.0}}),
    };
    const QString namen[] = {QStringLiteral("Diagonal"), QStringLiteral("Kreuz"), QStringLiteral("Doppelt")};
    for (int i = 0; i < 3; ++i) {
        QFile datei(global.schraffurstandardpfad + namen[i] + QStringLiteral("()12345678.ZSC"));
        datei.open(QIODevice::WriteOnly);
        datei.write(dateien[i]);
    }

    uint32_t z = 4711;
    for (int i = 0; i < figurenanzahl; ++i) {
        auto &p = bildaufbaueintrag<Tpolygondaten>(3);
        const double mx = bildaufbauzufall(z) % 1000, my = bildaufbauzufall(z) % 600;
        const double r = 3 + bildaufbauzufall(z) % 12;
        const int ecken = i % 2 ? 4 : 6;
        polygonpunktfelderanlegen(p, static_cast<uint16_t>(ecken + 1));
        for (int e = 0; e <= ecken; ++e) {
            const double a = 2 * std::numbers::pi * (e % ecken) / ecken + (i % 2 ? std::numbers::pi / 4 : 0.0);
            p.xwerte[e] = mx + r * std::cos(a);
            p.ywerte[e] = my + r * std::sin(a);
        }
        p.punktzahl = static_cast<uint16_t>(ecken + 1);
        p.linienstil = -1;
        p.stift = static_cast<uint8_t>(1 + i % 3);
        p.farbe = bildaufbauzufall(z) & 0xFFFFFF;
        p.schraffurname = namen[i % 3] + QStringLiteral("()12345678");
        p.schraffurwinkel = i % 5 == 0 ? 15.0f : 0.0f;
        p.mitrand = i % 4 == 0;
        p.mithintergrund = i % 7 == 0;
        p.hintergrundfarbe = 0xE0E0E0;
        p.planteil = p.folie = 1;
    }
}

void BM_SchraffiertePolygone(benchmark::State &state)
{
    zeichnungaufbauen();
    QImage bild(bildbreite, bildhoehe, QImage::Format_RGB32);
    Leinwandbild leinwand(&bild);
    for (auto _ : state) {
        bild.fill(Qt::white);
        flaechenfueller.schraffurneuladen = 1;
        // About 0.56 mm per pixel: the whole sheet in view.
        bildaufbauen(leinwand, Zeichenziel::rueckpuffer, 1, speicher.objektanzahl, 0, 0, bildbreite, bildhoehe, 0,
                     0, bildbreite, bildhoehe, 0.56, global.massstab);
        benchmark::DoNotOptimize(bild.constBits());
    }
    state.SetItemsProcessed(state.iterations() * speicher.objektanzahl);
}
BENCHMARK(BM_SchraffiertePolygone)->Unit(benchmark::kMillisecond);

} // namespace
