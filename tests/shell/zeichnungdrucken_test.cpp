// The print job into a PDF-format printer, read back with poppler: tiling of
// a sheet larger than the paper (an area exactly k pages wide takes k
// columns), the fitted print on one page, the page-count question, raster
// printing in bands without losses at the seams, the printed ground plan as
// a picture, and the state after a failure.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <memory>
#include <poppler-qt6.h>
#include <stdexcept>
#include <string>
#include <vector>

#include "files/speicherung.h"
#include "gemeinsam/grundriss.h"
#include "gemeinsam/vergleichsbild.h"
#include "gemeinsam/zeichnungsbau.h"
#include "kernel/speicher/ansichtstabelle.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/objektdaten.h"
#include "platform/drucker.h"
#include "platform/meldung.h"
#include "render/bildaufbau.h"
#include "render/druckauftrag.h"
#include "shell/druck/zeichnungdrucken.h"
#include "shell/fenster/fenster.h"
#include "shell/startumgebung.h"

namespace zeichnungdrucken_test {

std::unique_ptr<QPrinter> pdfdrucker(const QString &datei, int dpi)
{
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setOutputFileName(datei);
    p->setResolution(dpi);
    p->setPageSize(QPageSize(QPageSize::A4));
    p->setPageOrientation(QPageLayout::Portrait);
    p->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    return p;
}

// Page sizes in whole millimetres.
std::vector<QSize> seitengroessen(const QString &datei)
{
    std::vector<QSize> s;
    const std::unique_ptr<Poppler::Document> dok = Poppler::Document::load(datei);
    if (!dok)
        return s;
    for (int i = 0; i < dok->numPages(); ++i) {
        const QSizeF pt = dok->page(i)->pageSizeF();
        s.push_back(QSize(qRound(pt.width() / 72.0 * 25.4), qRound(pt.height() / 72.0 * 25.4)));
    }
    return s;
}

QImage seitenbild(const QString &datei, int seite, int dpi)
{
    const std::unique_ptr<Poppler::Document> dok = Poppler::Document::load(datei);
    if (!dok || seite >= dok->numPages())
        return {};
    return dok->page(seite)->renderToImage(dpi, dpi).convertToFormat(QImage::Format_RGB32);
}

bool dunkel(QRgb p)
{
    return qGray(p) < 128;
}

class Zeichnungdrucken : public Gemeinsamesfenster
{
protected:
    QTemporaryDir ablage;

    void SetUp() override
    {
        Gemeinsamesfenster::SetUp();
        leerezeichnungzeigen();
        millimeterzeichnung();
        speicherwerte.druckmethode = 0;
    }
    void TearDown() override
    {
        druckfehlertest = nullptr;
        Gemeinsamesfenster::TearDown();
    }
    QString datei(const char *name) const { return ablage.filePath(QString::fromLatin1(name)); }

    // One sheet of b x h mm, centred on the working area, as the current one.
    static void blatt(int32_t b, int32_t h, int32_t nummer = 1)
    {
        global.blattanzahl = std::max(global.blattanzahl, nummer);
        tblattdaten &t = global.blatttabelle[nummer];
        t = {5000 - b / 2 - (nummer - 1) * 1000, 5000 - h / 2, b, h};
        if (nummer == 1) {
            global.aktuellesblatt = 1;
            global.blattx = t.x;
            global.blatty = t.y;
            global.blattbreite = b;
            global.blatthoehe = h;
        }
    }
    // A line across the current sheet, so that the drawing is not empty.
    static void inhalt()
    {
        Zeichnungsbau::linie({double(global.blattx + 10), double(global.blatty + 10)},
                             {double(global.blattx + global.blattbreite - 10),
                              double(global.blatty + global.blatthoehe - 10)});
    }
};

TEST_F(Zeichnungdrucken, KachelnUndSeitenzahlJeBlattgroesse)
{
    struct Fall
    {
        const char *name;
        int32_t breite, hoehe;
        uint8_t angepasst;
        std::vector<QSize> seiten;
        const char *frage; // the page-count question, or none
        const char *zweite = nullptr;
        bool querstart = false;   // the printer lies when the job starts
        uint8_t ansichten = 0;    // ansichtenausgabe
    };
    const QSize hoch(210, 297), quer(297, 210);
    const Fall faelle[] = {
        // Exactly two A4 widths: two columns, not three.
        {"A3 quer, genau zwei Seiten breit", 420, 297, 0, {hoch, hoch},
         "Zeravin wird jetzt 2 Seiten drucken. Wollen Sie das wirklich?"},
        {"drei Seiten breit", 630, 297, 0, {hoch, hoch, hoch},
         "Zeravin wird jetzt 3 Seiten drucken. Wollen Sie das wirklich?"},
        // Two by two lying pages (upright would take three by two).
        {"A2 quer", 594, 420, 0, {quer, quer, quer, quer},
         "Zeravin wird jetzt 4 Seiten drucken. Wollen Sie das wirklich?"},
        // One page in the other orientation than the printer had.
        {"A4 quer passt", 297, 210, 0, {quer}, "Ausrichtung wurde geändert"},
        {"A2 angepasst", 594, 420, 1, {quer}, "Ausrichtung wurde geändert"},
        {"A4 hoch angepasst", 210, 297, 1, {hoch}, nullptr},
        // Views are printed without the orientation messages.
        {"A4 quer passt, Ansichtenausgabe", 297, 210, 0, {quer}, nullptr, nullptr, false, 1},
        // A square sheet turns the lying printer upright; it fits crosswise,
        // so the printer lies again.
        {"quadratisch, Drucker quer", 200, 200, 0, {quer}, "Ausrichtung wurde geändert",
         "Ausrichtung wieder hergestellt", true},
        {"A2 auf zwei mal zwei Seiten, Ansichtenausgabe", 594, 420, 0, {quer, quer, quer, quer},
         "Zeravin wird jetzt 4 Seiten drucken. Wollen Sie das wirklich?", nullptr, false, 1},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        millimeterzeichnung();
        blatt(f.breite, f.hoehe);
        inhalt();
        druckauftrag.angepasstdrucken = f.angepasst;
        ansichtstabelle.ansichtenausgabe = f.ansichten;
        const QString pdf = datei(f.name);
        // 127 dpi: 0.2 mm per pixel, an A4 page 1050 x 1485 pixels.
        auto drucker = pdfdrucker(pdf, 127);
        if (f.querstart)
            drucker->setPageOrientation(QPageLayout::Landscape);
        Meldungsskript skript;
        zeichnungdrucken(1, 1, drucker.get());
        EXPECT_EQ(seitengroessen(pdf), f.seiten);
        QStringList erwartet;
        if (f.frage)
            erwartet << QString::fromUtf8(f.frage);
        if (f.zweite)
            erwartet << QString::fromUtf8(f.zweite);
        EXPECT_EQ(skript.texte(), erwartet);
        EXPECT_EQ(global.zeichnungsbreite, 10000);
        EXPECT_EQ(druckauftrag.druckjoblaeuft, 0);
    }
}

TEST_F(Zeichnungdrucken, EckmarkenNurAnInnerenKachelkanten)
{
    // A2 lying on A4 at 0.2 mm per pixel: 2 x 2 lying pages, down each
    // column first. Marks are 10 mm = 50 pixels long at the page edges
    // that meet another page.
    blatt(594, 420);
    Zeichnungsbau::linie({double(global.blattx + 100), double(global.blatty + 100)},
                         {double(global.blattx + 110), double(global.blatty + 100)});
    global.blattrandanzeigen = 0;
    druckauftrag.kachelmarken = 1;
    const QString pdf = datei("kacheln.pdf");
    auto drucker = pdfdrucker(pdf, 127);
    Meldungsskript skript;
    zeichnungdrucken(1, 1, drucker.get());
    ASSERT_EQ(seitengroessen(pdf).size(), 4u);
    const auto marken = [&](int seite) {
        const QImage b = seitenbild(pdf, seite, 127);
        EXPECT_EQ(b.size(), QSize(1485, 1050));
        const int w = b.width(), h = b.height();
        // A one-pixel line on pixel row or column 1 or w - 1 (h - 1).
        const auto d = [&](int x, int y) {
            bool da = false;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) {
                    const int px = std::clamp(x + dx, 0, w - 1), py = std::clamp(y + dy, 0, h - 1);
                    da = da || qGray(b.pixel(px, py)) < 200;
                }
            return da ? '1' : '0';
        };
        // left, top, right, bottom edge (one point of each mark pair)
        return std::string{d(1, 25), d(25, 1), d(w - 1, 25), d(25, h - 1)};
    };
    EXPECT_EQ(marken(0), "0011"); // top left: right and bottom
    EXPECT_EQ(marken(1), "0110"); // bottom left: top and right
    EXPECT_EQ(marken(2), "1001"); // top right: left and bottom
    EXPECT_EQ(marken(3), "1100"); // bottom right: left and top
}

TEST_F(Zeichnungdrucken, DruckmethodeUndTransparenz)
{
    struct Fall
    {
        const char *name;
        int32_t methode;
        bool transparent;
        Knopf antwort;
        uint8_t rastern;
        bool frage;
    };
    const Fall faelle[] = {
        {"automatisch ohne Transparenz", 0, false, KnopfJa, 0, false},
        {"automatisch mit Transparenz", 0, true, KnopfJa, 1, false},
        {"Treiber mit Transparenz, Nein", 1, true, KnopfNein, 0, true},
        {"Treiber mit Transparenz, Ja", 1, true, KnopfJa, 1, true},
        {"Treiber ohne Transparenz", 1, false, KnopfJa, 0, false},
        {"Zeravin", 2, false, KnopfJa, 1, false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        millimeterzeichnung();
        blatt(210, 297);
        global.transparenzanzeigen = 1;
        const int32_t polygon = Zeichnungsbau::polygon({{double(global.blattx + 20), double(global.blatty + 20)},
                                                        {double(global.blattx + 90), double(global.blatty + 20)},
                                                        {double(global.blattx + 90), double(global.blatty + 90)}});
        recordlesen<Tpolygondaten>(polygon)->transparenz = f.transparent ? 50 : 255;
        speicherwerte.druckmethode = f.methode;
        druckauftrag.druckrastern = 7;
        auto drucker = pdfdrucker(datei(f.name), 50);
        Meldungsskript skript({f.antwort});
        zeichnungdrucken(1, 1, drucker.get());
        EXPECT_EQ(druckauftrag.druckrastern, f.rastern);
        EXPECT_EQ(skript.texte().size(), f.frage ? 1 : 0);
        if (f.frage)
            EXPECT_TRUE(skript.texte().front().contains(QStringLiteral("\"Rastern in Zeravin\" verwendet")));
        EXPECT_EQ(seitengroessen(datei(f.name)).size(), 1u);
    }
}

TEST_F(Zeichnungdrucken, PdfDruckerUeber300DpiMitBreitenStiften)
{
    // Raster output to a PDF printer above 300 dpi draws every pen at least
    // 3 pixels wide; at 300 dpi not. The job stops at its first band.
    blatt(210, 297);
    inhalt();
    speicherwerte.druckmethode = 2;
    for (const int dpi : {600, 300}) {
        SCOPED_TRACE(dpi);
        int breit = -1;
        druckfehlertest = [&](const char *stelle) {
            if (std::string(stelle) == "band") {
                breit = bildaufbau.druckhochaufloesend;
                throw std::runtime_error("genug");
            }
        };
        auto drucker = pdfdrucker(datei("breit.pdf"), dpi);
        Meldungsskript skript;
        zeichnungdrucken(1, 1, drucker.get());
        EXPECT_EQ(breit, dpi > 300 ? 1 : 0);
        EXPECT_EQ(speicherwerte.pdfoptimieren, 1);
        EXPECT_EQ(bildaufbau.druckhochaufloesend, 0);
    }
}

TEST_F(Zeichnungdrucken, NurDieAuswahlOhneBlattrand)
{
    // The selected line alone, on an area of the selection's size placed
    // 1 mm in from the page corner, without frame and fold marks.
    blatt(594, 420);
    const double x = global.blattx, y = global.blatty;
    const int32_t gewaehlt = Zeichnungsbau::linie({x + 100, y + 100}, {x + 140, y + 100});
    Zeichnungsbau::linie({x + 110, y + 150}, {x + 130, y + 150});
    waehlen({gewaehlt});
    global.blattrandanzeigen = 1;
    darstellbarkeit.druckauswahl = 1;
    druckauftrag.druckbereichauswahl = 1;
    const QString pdf = datei("auswahl.pdf");
    auto drucker = pdfdrucker(pdf, 127);
    Meldungsskript skript;
    zeichnungdrucken(1, 1, drucker.get());
    ASSERT_EQ(seitengroessen(pdf), (std::vector<QSize>{QSize(210, 297)}));
    const QImage b = seitenbild(pdf, 0, 127);
    int gewaehltdunkel = 0, anderedunkel = 0, randdunkel = 0;
    for (int px = 0; px < 260; ++px) {
        for (int py = 3; py <= 7; ++py)
            gewaehltdunkel += dunkel(b.pixel(px, py)) ? 1 : 0;
        for (int py = 253; py <= 257; ++py)
            anderedunkel += dunkel(b.pixel(px, py)) ? 1 : 0;
    }
    for (int py = 0; py < b.height(); ++py)
        randdunkel += dunkel(b.pixel(1, py)) || dunkel(b.pixel(b.width() - 2, py)) ? 1 : 0;
    EXPECT_GE(gewaehltdunkel, 190); // 40 mm = 200 pixels from x = 5
    EXPECT_EQ(anderedunkel, 0);
    EXPECT_EQ(randdunkel, 0);
    EXPECT_EQ(global.zeichnungsbreite, 10000);
}

TEST_F(Zeichnungdrucken, DreiBlaetterMitDemLayoutDesErsten)
{
    // Every sheet is printed with the layout of the sheet current at the
    // start (A3 lying: two upright pages), even the small third one; one
    // question; afterwards the first sheet is current again where it was.
    blatt(420, 297, 1);
    blatt(420, 297, 2);
    blatt(210, 148, 3);
    inhalt();
    const int32_t blattx = global.blattx, blatty = global.blatty;
    const QString pdf = datei("drei.pdf");
    auto drucker = pdfdrucker(pdf, 127);
    Meldungsskript skript;
    zeichnungdrucken(1, 3, drucker.get());
    EXPECT_EQ(seitengroessen(pdf), std::vector<QSize>(6, QSize(210, 297)));
    EXPECT_EQ(skript.texte(),
              QStringList{QStringLiteral("Zeravin wird jetzt 2 Seiten drucken. Wollen Sie das wirklich?")});
    EXPECT_EQ(global.aktuellesblatt, 1);
    EXPECT_EQ(global.blattx, blattx);
    EXPECT_EQ(global.blatty, blatty);
}

TEST_F(Zeichnungdrucken, UnbeschreibbaresZielMeldetSich)
{
    // The printer document cannot begin (a PDF into a folder that does not
    // exist): a German message, nothing replaced stays replaced.
    blatt(210, 297);
    inhalt();
    auto drucker = pdfdrucker(datei("fehlt/ziel.pdf"), 50);
    Meldungsskript skript;
    zeichnungdrucken(1, 1, drucker.get());
    ASSERT_EQ(skript.texte().size(), 1);
    EXPECT_TRUE(skript.texte().front().startsWith(QStringLiteral("Der Drucker konnte den Ausdruck nicht beginnen.")));
    EXPECT_EQ(global.zeichnungsbreite, 10000);
    EXPECT_EQ(druckauftrag.druckjoblaeuft, 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Zeichnungdrucken, AbgelehnteFrageUndLeereZeichnungDruckenNichts)
{
    blatt(594, 420);
    {
        auto drucker = pdfdrucker(datei("leer.pdf"), 100);
        Meldungsskript skript;
        zeichnungdrucken(1, 1, drucker.get());
        EXPECT_TRUE(skript.texte().isEmpty());
        EXPECT_FALSE(QFile::exists(datei("leer.pdf")));
    }
    inhalt();
    const double massstab = global.massstab;
    auto drucker = pdfdrucker(datei("nein.pdf"), 100);
    Meldungsskript skript({KnopfNein});
    zeichnungdrucken(1, 1, drucker.get());
    EXPECT_EQ(skript.texte().size(), 1);
    EXPECT_FALSE(QFile::exists(datei("nein.pdf")));
    EXPECT_EQ(global.zeichnungsbreite, 10000);
    EXPECT_EQ(global.zeichnungshoehe, 10000);
    EXPECT_EQ(global.massstab, massstab);
    EXPECT_EQ(druckauftrag.ausgabeursprungx, 0.0);
}

TEST_F(Zeichnungdrucken, OhneDruckerEineMeldung)
{
    if (aktuellerdrucker())
        GTEST_SKIP() << "auf diesem Rechner ist ein Drucker eingerichtet";
    blatt(297, 210);
    inhalt();
    Meldungsskript skript;
    zeichnungdrucken(1, 1);
    ASSERT_EQ(skript.texte().size(), 1);
    EXPECT_TRUE(skript.texte().front().startsWith(QStringLiteral("Es ist kein Drucker installiert.")));
    EXPECT_EQ(global.zeichnungsbreite, 10000);
}

TEST_F(Zeichnungdrucken, BandhoehenGanzeMillimeterUndMindestensEiner)
{
    // 600 dpi, page 4960 px wide, segment setting 3: 64 rows, rounded to 3 mm = 71 rows.
    EXPECT_EQ(druckbandzeilen(4960, 3), 64);
    EXPECT_EQ(druckbandmillimeterzeilen(64, 25.4 / 600), 71);
    EXPECT_EQ(druckbandzeilen(4960, 0), 17200);
    // A page too wide for 8 rows gives 0 rows; the band still becomes 1 mm.
    EXPECT_EQ(druckbandzeilen(60000, 3), 0);
    EXPECT_EQ(druckbandmillimeterzeilen(0, 25.4 / 1200), 47);
    EXPECT_EQ(druckbandmillimeterzeilen(8, 25.4 / 600), 24);
    EXPECT_EQ(druckbandmillimeterzeilen(1, 10.0), 1);
}

TEST_F(Zeichnungdrucken, GerasterteSeiteOhneVerlustAnDenBandgrenzen)
{
    // Vertical lines every 20 mm and horizontal ones every 7 mm over an A4
    // sheet, printed in bands of 45 mm (segment setting 3 at 150 dpi).
    blatt(210, 297);
    for (int x = 20; x < 210; x += 20)
        Zeichnungsbau::linie({double(global.blattx + x), double(global.blatty + 5)},
                             {double(global.blattx + x), double(global.blatty + 292)});
    for (int y = 7; y < 297; y += 7)
        Zeichnungsbau::linie({double(global.blattx + 30), double(global.blatty + y)},
                             {double(global.blattx + 50), double(global.blatty + y)});
    global.blattrandanzeigen = 0;
    speicherwerte.segmentgroesse = 3;

    // 1240 px wide at 150 dpi: 264 rows, rounded to 45 mm = 266 rows; the
    // page of 1754 rows takes 7 bands, the last one 158 rows, and none
    // below the page.
    int baender = 0;
    druckfehlertest = [&](const char *stelle) { baender += std::string(stelle) == "band" ? 1 : 0; };
    QImage bilder[2];
    for (const int methode : {0, 2}) {
        speicherwerte.druckmethode = methode;
        const QString pdf = datei(methode == 2 ? "raster.pdf" : "vektor.pdf");
        auto drucker = pdfdrucker(pdf, 150);
        zeichnungdrucken(1, 1, drucker.get());
        ASSERT_EQ(seitengroessen(pdf).size(), 1u);
        bilder[methode / 2] = seitenbild(pdf, 0, 150);
        ASSERT_FALSE(bilder[methode / 2].isNull());
    }
    EXPECT_EQ(baender, 7);
    const QImage &raster = bilder[1];
    // Each vertical line runs through without a gap: along its column
    // (allowing a pixel either side) every row from 6 to 291 mm is dark.
    int luecken = 0;
    for (int x = 20; x < 210; x += 20) {
        const int px = qRound(x / 25.4 * 150);
        for (int py = qRound(6 / 25.4 * 150); py < qRound(291 / 25.4 * 150); ++py) {
            const bool da = dunkel(raster.pixel(px - 1, py)) || dunkel(raster.pixel(px, py)) ||
                            dunkel(raster.pixel(px + 1, py));
            luecken += da ? 0 : 1;
        }
    }
    EXPECT_EQ(luecken, 0);
    // As much ink as the vector print, within a few per cent.
    qint64 tinte[2] = {0, 0};
    for (int i = 0; i < 2; ++i)
        for (int y = 0; y < bilder[i].height(); ++y)
            for (int x = 0; x < bilder[i].width(); ++x)
                tinte[i] += dunkel(bilder[i].pixel(x, y)) ? 1 : 0;
    EXPECT_GT(tinte[0], 1000);
    EXPECT_NEAR(double(tinte[1]), double(tinte[0]), tinte[0] * 0.1);
    EXPECT_EQ(speicherwerte.segmentgroesse, 3);
}

TEST_F(Zeichnungdrucken, BreiterPlotterDruecktBaenderVonEinemMillimeter)
{
    // A plotter roll 1000 mm wide at 600 dpi (23622 pixels) with the
    // smallest segment setting: 8 rows are 0.34 mm, which would round to a
    // band of 0 mm. The band becomes 1 mm (24 rows): 20 bands cover the 472
    // rows, and the job ends.
    blatt(1000, 20);
    Zeichnungsbau::linie({double(global.blattx + 10), double(global.blatty + 10)},
                         {double(global.blattx + 990), double(global.blatty + 10)});
    speicherwerte.druckmethode = 2;
    speicherwerte.segmentgroesse = 3;
    int baender = 0;
    druckfehlertest = [&](const char *stelle) { baender += std::string(stelle) == "band" ? 1 : 0; };
    const QString pdf = datei("plotter.pdf");
    auto drucker = pdfdrucker(pdf, 600);
    drucker->setPageSize(QPageSize(QSizeF(20, 1000), QPageSize::Millimeter, QStringLiteral("Rolle")));
    Meldungsskript skript;
    zeichnungdrucken(1, 1, drucker.get());
    EXPECT_EQ(druckbandzeilen(23622, 3), 8);
    EXPECT_EQ(baender, 20);
    EXPECT_EQ(seitengroessen(pdf), (std::vector<QSize>{QSize(1000, 20)}));
}

TEST_F(Zeichnungdrucken, GrundrissSeiteEinsAlsBild)
{
    ASSERT_TRUE(fenster->dienste.zeichnungladen(grundrissdatei()));
    ASSERT_GT(speicher.objektanzahl, 30);
    global.blattrandanzeigen = 1;
    const QString pdf = datei("grundriss.pdf");
    auto drucker = pdfdrucker(pdf, 100);
    Meldungsskript skript;
    zeichnungdrucken(1, 1, drucker.get());
    ASSERT_FALSE(seitengroessen(pdf).empty());
    const QImage bild = seitenbild(pdf, 0, 60);
    ASSERT_FALSE(bild.isNull());
    vergleichsbildpruefen(bild, QStringLiteral("druck_grundriss.png"), 40, 10);
}

TEST_F(Zeichnungdrucken, FehlerStelltAllesWiederHerUndBrichtAb)
{
    blatt(420, 297, 1);
    blatt(420, 297, 2);
    inhalt();
    const int32_t blattx = global.blattx;
    const double massstab = global.massstab;
    for (const char *stelle : {"seite", "band"}) {
        SCOPED_TRACE(stelle);
        speicherwerte.druckmethode = std::string(stelle) == "band" ? 2 : 0;
        int aufrufe = 0;
        // The third page is the first of the second sheet.
        druckfehlertest = [&](const char *s) {
            if (std::string(s) == stelle && ++aufrufe == 3)
                throw std::runtime_error("Testfehler");
        };
        auto drucker = pdfdrucker(datei(stelle), 50);
        Meldungsskript skript;
        zeichnungdrucken(1, 2, drucker.get());
        EXPECT_GT(aufrufe, 1);
        ASSERT_EQ(skript.texte().size(), 2);
        EXPECT_EQ(skript.texte().back(),
                  QStringLiteral("Beim Drucken ist ein Fehler aufgetreten. Der Ausdruck wurde abgebrochen."));
        EXPECT_NE(drucker->printerState(), QPrinter::Active);
        EXPECT_FALSE(QFile::exists(datei(stelle))); // no partial PDF left
        EXPECT_EQ(global.zeichnungsbreite, 10000);
        EXPECT_EQ(global.zeichnungshoehe, 10000);
        EXPECT_EQ(global.massstab, massstab);
        EXPECT_EQ(druckauftrag.ausgabeursprungx, 0.0);
        EXPECT_EQ(druckauftrag.ausgabeursprungy, 0.0);
        EXPECT_EQ(druckauftrag.druckjoblaeuft, 0);
        EXPECT_EQ(objektfarben.druckenlaeuft, 0);
        EXPECT_EQ(bildaufbau.druckhochaufloesend, 0);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(global.aktuellesblatt, 1);
        EXPECT_EQ(global.blattx, blattx);
    }
}

} // namespace zeichnungdrucken_test
