// What the picture build-up benchmarks share: a fresh drawing state with every
// layer on its sub-layer 1, the scale 1:100, pens 1..24 of 0.1 to 2.4 mm shown
// with their widths, entries appended in undo step 1, a fixed pseudo-random
// sequence, so that every run draws the same drawing, the builders of texts,
// hatched polygons and pictures spread over a 1000 x 600 mm sheet, and the
// measured loop: the whole drawing rendered into a white 1920 x 1080 back
// buffer.
#pragma once

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>

#include "platform/leinwandbild.h"

#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/projektdatentabelle.h"
#include "render/bildaufbau.h"
#include "render/flaechenfueller.h"

constexpr int bildaufbaubreite = 1920;
constexpr int bildaufbauhoehe = 1080;

template <class R> R &bildaufbaueintrag(uint8_t typ)
{
    const int32_t slot = freienplatzsuchen(Recordtabelle<R>::art);
    eintrageinfuegen(typ, slot, false);
    erstellschrittsetzen(speicher.objektanzahl, 1);
    return recordanlegen<R>(slot);
}

inline uint32_t bildaufbauzufall(uint32_t &z)
{
    z = z * 1664525u + 1013904223u;
    return z >> 8;
}

inline void bildaufbauzustandanlegen()
{
    speicher = TObjektspeicher{};
    global = TGlobal{};
    darstellbarkeit = TDarstellbarkeit{};
    bildaufbau = TBildaufbau{};
    systemkerninitialisieren();
    speicher.undoschritt = 1;
    global.zoomfaktor = 1;
    global.massstab = 100;
    global.aktiverplanteil = 1;
    global.aktivefolie = 1;
    for (int p = 1; p <= planteilmaximum; ++p)
        global.planteilfolie[p] = 1;
    global.liniensichtbar = global.flaechensichtbar = 1;
    global.stiftfarbenanzeigen = 1;
    for (int s = 1; s <= 24; ++s)
        global.stiftbreiten[s] = 0.1 * s;
}

// Renders the store at a scale (millimetres per pixel) and an origin (drawing
// units of the top-left pixel), once per iteration, as the main window's full
// redraw does: hatch patterns are read again each time. A first render before
// the measured ones decodes the pictures into their records' caches.
inline void bildaufbaumessen(benchmark::State &state, double massstab, int32_t ursprungx, int32_t ursprungy)
{
    QImage bild(bildaufbaubreite, bildaufbauhoehe, QImage::Format_RGB32);
    Leinwandbild leinwand(&bild);
    speicher.ursprungx = ursprungx;
    speicher.ursprungy = ursprungy;
    const auto aufbauen = [&] {
        bild.fill(Qt::white);
        flaechenfueller.schraffurneuladen = 1;
        bildaufbauen(leinwand, Zeichenziel::rueckpuffer, 1, speicher.objektanzahl, ursprungx, ursprungy,
                     bildaufbaubreite, bildaufbauhoehe, 0, 0, bildaufbaubreite, bildaufbauhoehe, massstab,
                     global.massstab);
    };
    aufbauen();
    for (auto _ : state) {
        aufbauen();
        benchmark::DoNotOptimize(bild.constBits());
    }
    state.SetItemsProcessed(state.iterations() * speicher.objektanzahl);
}

// Texts: one- and two-line labels in Arial and Times New Roman, some bold
// runs, some rotated, some centred or right-aligned, and every twentieth the
// drawing-information variable "$ProjName" (shown with its value).
inline void bildaufbautexteanlegen(int anzahl, uint32_t z)
{
    projektdatentabelle.init();
    projektdatentabelle.wertsetzen(9, QStringLiteral("Wohnhaus Am Hang"));
    global.textesichtbar = 1;
    global.textvariablenersetzen = 1;
    const QString woerter[] = {"Wohnen", "Küche", "Bad", "Schlafen 14,2 m²", "Flur", "Abstellraum",
                               "Treppe 17/28", "Terrasse", "Ansicht Süd", "Schnitt A-A"};
    for (int i = 0; i < anzahl; ++i) {
        Tfliestextdaten &t = bildaufbaueintrag<Tfliestextdaten>(17);
        t.x = bildaufbauzufall(z) % 980;
        t.y = bildaufbauzufall(z) % 590;
        t.hoehe = 2.5f + float(bildaufbauzufall(z) % 4) * 0.5f;
        t.schriftart = i % 3 ? QStringLiteral("Arial") : QStringLiteral("Times New Roman");
        t.zeilenanzahl = i % 4 == 0 ? 2 : 1;
        for (int k = 1; k <= t.zeilenanzahl; ++k) {
            t.zeilen[k] = i % 20 == 0 && k == 1 ? QStringLiteral("$ProjName") : woerter[bildaufbauzufall(z) % 10];
            t.formate[k] = QString(t.zeilen[k].size(), QLatin1Char('0'));
            if (i % 5 == 0) // the first word bold
                t.formate[k].replace(0, std::min<qsizetype>(4, t.formate[k].size()), QStringLiteral("1111"));
        }
        t.breite = 40;
        t.ausrichtung = uint8_t(i % 3);
        t.drehwinkel = i % 7 == 0 ? 90.0f : (i % 11 == 0 ? 30.0f : 0.0f);
        t.farbe = bildaufbauzufall(z) & 0x7F7F7F;
        t.zeilenabstand = 100;
        t.planteil = t.folie = 1;
    }
}

// A pattern file: families (direction, spacing of line 1, spacing of line 2 or 0).
inline QByteArray bildaufbaumusterdatei(std::initializer_list<std::array<double, 3>> familien)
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

// Hatched polygons: small rectangles and six-cornered figures hatched in turn
// with one family (45 degrees), two families crosswise and a family of two
// lines, some turned, some with a background and a border. The patterns are
// .ZSC files in a temporary hatch folder.
inline void bildaufbaupolygoneanlegen(int anzahl, uint32_t z)
{
    static QTemporaryDir musterordner;
    global.schraffurensichtbar = 1;
    global.schraffurkennzahl = QStringLiteral("12345678");
    global.schraffurstandardpfad = musterordner.path() + QLatin1Char('/');
    const QByteArray dateien[] = {
        bildaufbaumusterdatei({{45, 2.0, 0}}),
        bildaufbaumusterdatei({{0, 2.5, 0}, {90, 2.5, 0}}),
        bildaufbaumusterdatei({{135, 1.0, 3.0}}),
    };
    const QString namen[] = {QStringLiteral("Diagonal"), QStringLiteral("Kreuz"), QStringLiteral("Doppelt")};
    for (int i = 0; i < 3; ++i) {
        QFile datei(global.schraffurstandardpfad + namen[i] + QStringLiteral("()12345678.ZSC"));
        datei.open(QIODevice::WriteOnly);
        datei.write(dateien[i]);
    }
    for (int i = 0; i < anzahl; ++i) {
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

// A picture of 800 x 600 pixels: colour ramps under a fine stripe.
inline QImage bildaufbaumusterbild()
{
    QImage b(800, 600, QImage::Format_RGB888);
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            b.setPixel(x, y, qRgb((x * 255) / 800, (y * 255) / 600, ((x + y) / 8) % 2 ? 40 : 220));
    return b;
}

// The entry of a benchmark program whose drawing has texts: fonts need the
// application object.
inline int bildaufbaumitschriften(int argc, char **argv)
{
    QGuiApplication anwendung(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
