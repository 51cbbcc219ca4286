// The picture information on the real main window: raster, area-fill and
// metafile pictures open with their caption, options, corners, size and
// angles; the keep-proportions rules move the corners the way the fields say;
// OK stores corners, transparency and sub-layer in one undo step, cancel
// stores nothing; the preview blends a masked picture over white; the area
// estimate counts the filled pixels; the delete button removes the picture.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "gemeinsam/zeichnungsbau.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/bildobjekte.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektkopien.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/formlauf.h"
#include "platform/meldung.h"
#include "platform/steuerelemente/fspinedit.h"
#include "platform/zahlen.h"
#include "shell/objektinfo/bildinfo.h"
#include "shell/objektinfo/objektinfo.h"
#include "shell/werkzeugfenster.h"

namespace bildinfo_test {

struct Ecken
{
    double x1, y1, x2, y2, x3, y3;
    bool operator==(const Ecken &) const = default;
};

std::ostream &operator<<(std::ostream &o, const Ecken &e)
{
    return o << "(" << e.x1 << "," << e.y1 << ") (" << e.x2 << "," << e.y2 << ") (" << e.x3 << "," << e.y3 << ")";
}

// A placeable metafile of 200 x 100 logical units that draws nothing.
QByteArray metafile()
{
    QByteArray wmf;
    auto u16 = [&wmf](uint16_t w) { wmf.append(char(w & 0xFF)).append(char(w >> 8)); };
    auto u32 = [&](uint32_t w) {
        u16(uint16_t(w & 0xFFFF));
        u16(uint16_t(w >> 16));
    };
    u32(0x9AC6CDD7u);
    u16(0);
    u16(0), u16(0), u16(200), u16(100);
    u16(1440);
    u32(0);
    uint16_t pruef = 0;
    for (int i = 0; i < 20; i += 2)
        pruef ^= uint16_t(uint8_t(wmf[i]) | (uint8_t(wmf[i + 1]) << 8));
    u16(pruef);
    u16(1), u16(9), u16(0x0300);
    u32(9 + 3);
    u16(0);
    u32(3);
    u16(0);
    u32(3), u16(0);
    return wmf;
}

QImage einfarbig(int b, int h, QRgb farbe)
{
    QImage bild(b, h, QImage::Format_RGB32);
    bild.fill(farbe);
    return bild;
}

class Bildinfo : public Werkzeugfenster, public Zeichnungsbau
{
protected:
    Meldungsskript meldungen;
    using Werkzeugfenster::klicken;

    void SetUp() override
    {
        Werkzeugfenster::SetUp();
        dezimaltrennersetzen(QLatin1Char(','));
        neuezeichnung();
    }
    // An empty drawing in undo step 1.
    static void neuezeichnung()
    {
        millimeterzeichnung();
        global.aktivefolie = 1;
    }
    // The one live entry of the drawing.
    static int32_t lebendes()
    {
        const std::vector<int32_t> p = lebende();
        EXPECT_EQ(p.size(), 1u);
        return p.empty() ? 0 : p.front();
    }
    static int32_t bitmap(const QImage &bild, const Ecken &e, uint8_t transparent = 0, bool fuellung = false)
    {
        erzeugung.fuellbitmap = fuellung ? 1 : 0;
        bitmaperzeugen(bild, e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, transparent);
        return gestempelt(speicher.objektanzahl);
    }
    static int32_t metafileobjekt(const Ecken &e)
    {
        metafileerzeugen(0, metafile(), e.x1, e.y1, e.x2, e.y2, e.x3, e.y3);
        return gestempelt(speicher.objektanzahl);
    }
    static Ecken ecken(int32_t p)
    {
        Ecken e{};
        bildeckenlesen(p, e.x1, e.y1, e.x2, e.y2, e.x3, e.y3);
        return e;
    }
    // Opens the information on the picked and selected entry; the answer acts
    // on the shown dialog.
    void oeffnen(int32_t p, std::function<void(TBitmapinformation &)> antwort)
    {
        speicher.objektmarkiert[p] = 1;
        speicher.auswahlvorhanden = 1;
        global.gewaehltesobjekt = p;
        bool beantwortet = false;
        Formskript skript{[&](QDialog &d) {
            auto &dialog = dynamic_cast<TBitmapinformation &>(d);
            dialog.show();
            EXPECT_EQ(global.infodialogaktiv, 1);
            antwort(dialog);
            beantwortet = true;
            return dialog.result();
        }};
        if (speicher.objekttyp[p] == 38)
            metafileinfozeigen();
        else
            bitmapinfozeigen();
        EXPECT_TRUE(beantwortet);
        EXPECT_EQ(global.infodialogaktiv, 0);
        EXPECT_EQ(speicher.auswahlvorhanden, 0) << "nothing stays selected";
    }
    static void tippen(TFSpinEdit *feld, const QString &text)
    {
        QFocusEvent rein(QEvent::FocusIn);
        QApplication::sendEvent(feld, &rein);
        feld->setText(text);
        Q_EMIT feld->OnExit();
    }
    static void klicken(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, w->height() / 2)); }
};

const Ecken rechteck{10, 20, 50, 20, 10, 40}; // 40 wide, 20 high, upright

// A picture picked with the information tool (120) and a metafile reached by
// the context menu's "Information..." open the dialog on their entry.
TEST_F(Bildinfo, WerkzeugUndKontextmenueOeffnenDenDialog)
{
    struct Fall
    {
        const char *name;
        bool metafile;
        std::function<void(int32_t)> oeffnen;
        const char *titel;
    };
    const std::vector<Fall> faelle{
        {"Werkzeug", false,
         [this](int32_t) {
             werkzeug(120);
             klicken(QPoint(30, 30));
         },
         "Bitmapinformation"},
        {"Kontextmenü", true,
         [this](int32_t p) {
             global.gewaehltesobjekt = p;
             Information1Click();
         },
         "Metafileinformation"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        neuezeichnung();
        const int32_t p = f.metafile ? metafileobjekt(rechteck) : bitmap(einfarbig(4, 2, qRgb(0, 0, 0)), rechteck);
        bool gezeigt = false;
        Formskript skript{[&](QDialog &d) {
            auto &dialog = dynamic_cast<TBitmapinformation &>(d);
            dialog.show();
            gezeigt = true;
            EXPECT_EQ(dialog.eintrag, p);
            EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(f.titel));
            EXPECT_FLOAT_EQ(dialog.breite->Value(), 40.0f);
            klicken(dialog.BitBtn2);
            return dialog.result();
        }};
        f.oeffnen(p);
        EXPECT_TRUE(gezeigt);
        EXPECT_EQ(global.infodialogaktiv, 0);
        EXPECT_EQ(global.mausstopp, 1);
    }
}

// Each kind of picture: caption, transparency option, resolution, estimate.
TEST_F(Bildinfo, ArtenZeigenTitelUndOptionen)
{
    struct Fall
    {
        const char *name;
        std::function<int32_t()> anlegen;
        const char *titel;
        const char *option; // nullptr: hidden
        const char *aufloesung;
        bool schaetzung;
    };
    const std::vector<Fall> faelle{
        {"Bitmap", [] { return bitmap(einfarbig(4, 2, qRgb(0, 0, 0)), rechteck); }, "Bitmapinformation",
         "Hintergrundfarbe transparent darstellen", "Auflösung: 4*2 Pixel", false},
        {"Bitmap mit Maske",
         [] {
             const int32_t p = bitmap(einfarbig(4, 2, qRgb(0, 0, 0)), rechteck);
             alphamaskesetzen(p, einfarbig(4, 2, qRgb(128, 128, 128)));
             return p;
         },
         "Bitmapinformation", "Alpha-Transparenz verwenden", "Auflösung: 4*2 Pixel", false},
        {"Flächenfüllung", [] { return bitmap(einfarbig(4, 2, qRgb(0, 0, 0)), rechteck, 0, true); },
         "Flächenfüllungsinformation", nullptr, "Auflösung: 4*2 Pixel", true},
        {"Metafile", [] { return metafileobjekt(rechteck); }, "Metafileinformation", nullptr, "", false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        const int32_t p = f.anlegen();
        oeffnen(p, [&](TBitmapinformation &d) {
            EXPECT_EQ(d.windowTitle(), QString::fromUtf8(f.titel));
            EXPECT_EQ(d.CheckBox2->isVisibleTo(&d), f.option != nullptr);
            if (f.option)
                EXPECT_EQ(d.CheckBox2->text(), QString::fromUtf8(f.option));
            EXPECT_EQ(d.Label9->text(), QString::fromUtf8(f.aufloesung));
            EXPECT_EQ(d.Label22->isVisibleTo(&d), f.schaetzung);
            EXPECT_DOUBLE_EQ(bildinfozustand.seitenverhaeltnis, 2.0);
            EXPECT_EQ(d.einheiten[7]->text(), QStringLiteral("mm"));
            klicken(d.BitBtn2);
        });
    }
}

// Corners in user coordinates (y upwards), width, height and the edge
// angles; perpendicular edges keep the proportions and lock P2, P3 and W2.
TEST_F(Bildinfo, OeffnenZeigtEckenMasseUndWinkel)
{
    struct Fall
    {
        Ecken e;
        float w1, w2;
        bool rechtwinklig;
    };
    for (const Fall &f : {Fall{rechteck, 0.0f, 270.0f, true}, Fall{{10, 20, 10, -20, 30, 20}, 90.0f, 0.0f, true},
                          Fall{{10, 20, 50, 20, 30, 40}, 0.0f, 315.0f, false}}) {
        SCOPED_TRACE(::testing::PrintToString(f.e));
        const int32_t p = bitmap(einfarbig(4, 2, qRgb(0, 0, 0)), f.e);
        oeffnen(p, [&](TBitmapinformation &d) {
            EXPECT_FLOAT_EQ(d.x1->Value(), float(f.e.x1));
            EXPECT_FLOAT_EQ(d.y1->Value(), float(-f.e.y1));
            EXPECT_FLOAT_EQ(d.x3->Value(), float(f.e.x3));
            EXPECT_FLOAT_EQ(d.y3->Value(), float(-f.e.y3));
            EXPECT_FLOAT_EQ(d.breite->Value(), float(std::hypot(f.e.x2 - f.e.x1, f.e.y2 - f.e.y1)));
            EXPECT_FLOAT_EQ(d.winkel1->Value(), f.w1);
            EXPECT_FLOAT_EQ(d.winkel2->Value(), f.w2);
            EXPECT_EQ(d.CheckBox1->isChecked(), f.rechtwinklig);
            EXPECT_EQ(d.x2->isEnabled(), !f.rechtwinklig);
            EXPECT_EQ(d.winkel2->isEnabled(), !f.rechtwinklig);
            EXPECT_TRUE(d.x1->isEnabled());
            klicken(d.BitBtn2);
        });
        EXPECT_EQ(ecken(p), f.e) << "cancel stores nothing";
    }
}

// Editing with kept proportions, then OK: one undo step stores what the
// fields show, with the chosen sub-layer; undo takes it back.
TEST_F(Bildinfo, BearbeitenUndOkSpeichertInEinemSchritt)
{
    struct Fall
    {
        const char *name;
        std::function<void(TBitmapinformation &)> bearbeiten;
        Ecken erwartet;
    };
    const std::vector<Fall> faelle{
        // Width 80: the height follows the picture's 2:1 and P3 with it.
        {"Breite", [](TBitmapinformation &d) { tippen(d.breite, QStringLiteral("80")); }, {10, 20, 90, 20, 10, 60}},
        // Height 30: the width follows.
        {"Höhe", [](TBitmapinformation &d) { tippen(d.hoehe, QStringLiteral("30")); }, {10, 20, 70, 20, 10, 50}},
        // W1 = 90: P2 straight up, W2 = 0 and P3 to the right.
        {"Winkel", [](TBitmapinformation &d) { tippen(d.winkel1, QStringLiteral("90")); }, {10, 20, 10, -20, 30, 20}},
        // The width's spin button: the height follows by half a step.
        {"Pfeil", [](TBitmapinformation &d) { d.breite->UpClick(); }, {10, 20, 50.5, 20, 10, 40.25}},
        // P1 moved: width, height and angles follow, the other corners stay.
        {"Ecke", [](TBitmapinformation &d) { tippen(d.x1, QStringLiteral("0")); }, {0, 20, 50, 20, 10, 40}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        neuezeichnung();
        const int32_t p = bitmap(einfarbig(4, 2, qRgb(0, 0, 0)), rechteck);
        const int schritt = speicher.undoschritt;
        oeffnen(p, [&](TBitmapinformation &d) {
            f.bearbeiten(d);
            d.CheckBox2->setChecked(true);
            d.EbenenBox->setCurrentIndex(1);
            klicken(d.BitBtn1);
            EXPECT_EQ(d.result(), QDialog::Accepted);
        });
        EXPECT_EQ(speicher.undoschritt, schritt + 1);
        const Ecken e = ecken(p);
        for (auto [ist, soll] : {std::pair{e.x1, f.erwartet.x1}, std::pair{e.y1, f.erwartet.y1},
                                 std::pair{e.x2, f.erwartet.x2}, std::pair{e.y2, f.erwartet.y2},
                                 std::pair{e.x3, f.erwartet.x3}, std::pair{e.y3, f.erwartet.y3}})
            EXPECT_NEAR(ist, soll, 1e-3) << e;
        QImage bild;
        uint8_t transparent = 0;
        Ecken dummy{};
        bitmaplesen(p, dummy.x1, dummy.y1, dummy.x2, dummy.y2, dummy.x3, dummy.y3, bild, transparent);
        EXPECT_EQ(transparent, 1);
        EXPECT_EQ(folielesen(p), 2);
        EXPECT_EQ(global.aktivefolie, 2) << "the chosen sub-layer stays current";
        undoausfuehren();
        EXPECT_EQ(ecken(lebendes()), rechteck);
        EXPECT_EQ(folielesen(lebendes()), 1);
    }
}

// "Originalproportionen erhalten" on a stretched picture makes it
// rectangular again with the picture's own height.
TEST_F(Bildinfo, ProportionenStellenDieHoeheWiederHer)
{
    const int32_t p = bitmap(einfarbig(4, 2, qRgb(0, 0, 0)), {10, 20, 50, 20, 30, 80});
    oeffnen(p, [&](TBitmapinformation &d) {
        ASSERT_FALSE(d.CheckBox1->isChecked());
        klicken(d.CheckBox1);
        EXPECT_FALSE(d.x3->isEnabled());
        EXPECT_FLOAT_EQ(d.hoehe->Value(), 20.0f);
        EXPECT_FLOAT_EQ(d.winkel2->Value(), 270.0f);
        klicken(d.BitBtn1);
    });
    EXPECT_EQ(ecken(p), rechteck);
}

// A masked picture whose transparency is on previews blended over white;
// switching the option off shows the plain picture; nothing is stored.
TEST_F(Bildinfo, VorschauMitAlphamaske)
{
    const int32_t p = bitmap(einfarbig(2, 2, qRgb(0, 0, 0)), rechteck);
    alphamaskesetzen(p, einfarbig(2, 2, qRgb(128, 128, 128)));
    oeffnen(p, [&](TBitmapinformation &d) {
        EXPECT_TRUE(d.CheckBox2->isChecked());
        const QRgb gemischt = d.Image1->pixmap().toImage().pixel(0, 0);
        EXPECT_NEAR(qRed(gemischt), 127, 1) << "half black over white";
        EXPECT_EQ(d.Image1->size(), QSize(2, 2));
        klicken(d.CheckBox2);
        EXPECT_EQ(d.Image1->pixmap().toImage().pixel(0, 0), qRgb(0, 0, 0));
        EXPECT_EQ(bildinfozustand.bildinfovorschau, 0);
        klicken(d.BitBtn2);
    });
    QImage bild;
    uint8_t transparent = 0;
    Ecken e{};
    bitmaplesen(p, e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, bild, transparent);
    EXPECT_EQ(transparent, 1) << "the option changes only on OK";
}

// The estimate of an area fill: the share of filled pixels of the
// parallelogram; a black lower-left pixel makes white the filled colour.
TEST_F(Bildinfo, FlaecheWirdGeschaetzt)
{
    struct Fall
    {
        QRgb grund, muster;
        const char *text;
    };
    for (const Fall &f : {Fall{qRgb(255, 255, 255), qRgb(0, 0, 255), "Fläche (geschätzt): ca. 400 mm²"},
                          Fall{qRgb(0, 0, 0), qRgb(255, 255, 255), "Fläche (geschätzt): ca. 400 mm²"},
                          Fall{qRgb(0, 0, 0), qRgb(10, 10, 10), "Fläche (geschätzt): ca. 0 mm²"}}) {
        QImage bild = einfarbig(4, 4, f.grund);
        for (int i = 0; i < 4; ++i)
            bild.setPixel(i, 0, f.muster); // top row: a quarter
        const int32_t p = bitmap(bild, {0, 0, 40, 0, 0, 40}, 0, true);
        oeffnen(p, [&](TBitmapinformation &d) {
            EXPECT_TRUE(d.Label22->isVisibleTo(&d));
            EXPECT_EQ(d.Label22->text(), QString::fromUtf8(f.text));
            klicken(d.BitBtn2);
        });
    }
}

// A metafile's corners are stored as a metafile's.
TEST_F(Bildinfo, MetafileSpeichertSeineEcken)
{
    const int32_t p = metafileobjekt(rechteck);
    const int schritt = speicher.undoschritt;
    oeffnen(p, [&](TBitmapinformation &d) {
        tippen(d.breite, QStringLiteral("60"));
        klicken(d.BitBtn1);
    });
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    EXPECT_EQ(ecken(p), (Ecken{10, 20, 70, 20, 10, 50}));
}

// A text that is no number in a corner field: OK stores nothing, takes no
// undo step and keeps the dialog open with a message.
TEST_F(Bildinfo, UngueltigeEckeWirdNichtGespeichert)
{
    const int32_t p = bitmap(einfarbig(4, 2, qRgb(0, 0, 0)), rechteck);
    const int schritt = speicher.undoschritt;
    oeffnen(p, [&](TBitmapinformation &d) {
        d.feldtextschreiben(d.y2, QStringLiteral("abc"));
        klicken(d.BitBtn1);
        EXPECT_TRUE(d.isVisible());
        klicken(d.BitBtn2);
    });
    EXPECT_EQ(meldungen.meldungen().size(), 1u);
    EXPECT_EQ(speicher.undoschritt, schritt);
    EXPECT_EQ(ecken(p), rechteck);
}

// The delete button deletes the picture in a new undo step.
TEST_F(Bildinfo, LoeschenEntferntDasBild)
{
    const int32_t p = bitmap(einfarbig(4, 2, qRgb(0, 0, 0)), rechteck);
    const int schritt = speicher.undoschritt;
    oeffnen(p, [](TBitmapinformation &d) { klicken(d.SpeedButton2); });
    EXPECT_EQ(speicher.undoschritt, schritt + 1);
    EXPECT_FALSE(eintraglebt(p));
    undoausfuehren();
    EXPECT_TRUE(eintraglebt(p));
}

} // namespace bildinfo_test
