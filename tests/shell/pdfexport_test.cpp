// "Speichern als PDF" on the real main window: sheets and stored views
// written into one file and read back with poppler (page count, page sizes,
// page 1 as a picture), the file name rule, a target that cannot be written,
// and a failure in the middle of an export, after which the display, the
// sheet and the dialog are as before and the previous file is whole.
#include <QAction>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <poppler-qt6.h>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "files/formhilfen.h"
#include "gemeinsam/vergleichsbild.h"
#include "gemeinsam/zeichnungsbau.h"
#include "kernel/speicher/ansichtstabelle.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektdaten.h"
#include "kernel/speicher/objektspeicher.h"
#include "layers/ansichten.h"
#include "platform/dateiwahl.h"
#include "platform/formlauf.h"
#include "platform/meldung.h"
#include "platform/pdfschreiber.h"
#include "shell/druck/pdfexport.h"
#include "shell/druck/zeichnungdrucken.h"
#include "startumgebung.h"

namespace pdfexport_test {

constexpr double mmjepunkt = 25.4 / 72.0;

// A writer that fails with an exception at its n-th picture.
class Stoerschreiber : public Pdfschreiber
{
public:
    explicit Stoerschreiber(int fehlerbild) : fehlerbild_(fehlerbild) {}
    bool bildzeichnen(int32_t x, int32_t y, int32_t breite, int32_t hoehe, const QImage &bild) override
    {
        if (++bilder_ == fehlerbild_)
            throw std::runtime_error("Testfehler");
        return Pdfschreiber::bildzeichnen(x, y, breite, hoehe, bild);
    }

private:
    int fehlerbild_;
    int bilder_ = 0;
};

class PdfExport : public Gemeinsamesfenster
{
protected:
    Tpdfexport *dialog = nullptr;

    void SetUp() override
    {
        Gemeinsamesfenster::SetUp();
        millimeterzeichnung();
        ASSERT_NE(pdfexport, nullptr) << "the dialog is made at start-up";
        dialog = pdfexport;
        // Two sheets: an A5 lying, centred on the working area (the current
        // one), and a smaller upright one elsewhere.
        global.blattanzahl = 2;
        global.blatttabelle[1] = {4895, 4926, 210, 148};
        global.blattnamen[1] = QStringLiteral("Grundriss");
        global.blatttabelle[2] = {6000, 3000, 100, 140};
        global.blattnamen[2] = QStringLiteral("Detail");
        global.aktuellesblatt = 1;
        global.blattx = 4895;
        global.blatty = 4926;
        global.blattbreite = 210;
        global.blatthoehe = 148;
        global.layoutansicht = 1;
        global.blattrandanzeigen = 1;
        global.zoomfaktor = 0.5;
        speicher.ursprungx = 4800;
        speicher.ursprungy = 4900;
        // On sheet 1: a cross and a circle; on sheet 2: one diagonal.
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
        global.planteilfolie[1] = 1;
        global.stift = 5;
        Zeichnungsbau::linie({4895 + 30, 4926 + 30}, {4895 + 180, 4926 + 118});
        Zeichnungsbau::linie({4895 + 30, 4926 + 118}, {4895 + 180, 4926 + 30});
        Zeichnungsbau::kreis({4895 + 105, 4926 + 74}, 30);
        Zeichnungsbau::linie({6000 + 10, 3000 + 10}, {6000 + 90, 3000 + 130});
        dialog->FormShow();
        dialog->RadioGroup1->itemindexsetzen(0); // Entwurf keeps the pages small
        dialog->setResult(-1);                    // neither accepted nor rejected yet
    }

    // The export as the OK button runs it, with the save dialog answered.
    void exportieren(const QString &name)
    {
        Dateiwahlskript wahl({{name}});
        dialog->Button1Click();
    }

    static std::unique_ptr<Poppler::Document> lesen(const QString &datei)
    {
        auto d = Poppler::Document::load(datei);
        EXPECT_TRUE(d) << datei.toStdString();
        return d;
    }
    static QSizeF seitenmm(Poppler::Document &d, int seite)
    {
        const QSizeF p = d.page(seite)->pageSizeF();
        return {p.width() * mmjepunkt, p.height() * mmjepunkt};
    }

    // Everything an export must leave as it found it.
    struct Anzeige
    {
        int32_t blatt, blattx, blatty, ursprungx, ursprungy;
        double zoom;
        std::vector<std::string> zeichnung;
        bool operator==(const Anzeige &) const = default;
    };
    static Anzeige anzeige()
    {
        return {global.aktuellesblatt, global.blattx, global.blatty, speicher.ursprungx, speicher.ursprungy,
                global.zoomfaktor, Zeichnungsbau::zeichnung()};
    }
    void bedienbar()
    {
        EXPECT_TRUE(dialog->Button1->isEnabled());
        EXPECT_TRUE(dialog->Button2->isEnabled());
        EXPECT_TRUE(dialog->RadioGroup1->isEnabled());
        EXPECT_TRUE(dialog->Label1->isHidden());
        EXPECT_EQ(dialog->ProgressBar1->value(), 0);
    }
};

TEST(PdfExportRechnung, AufloesungUndBaender)
{
    struct Fall { int32_t b, h; int32_t dpi[4]; };
    const Fall faelle[] = {
        {210, 297, {100, 300, 600, 1200}}, {297, 420, {100, 150, 600, 1200}}, {420, 594, {100, 150, 400, 1000}},
        {594, 841, {100, 150, 300, 800}},  {841, 1189, {100, 150, 300, 400}}, {100, 148, {150, 300, 600, 1200}},
    };
    for (const Fall &f : faelle)
        for (int q = 0; q < 4; ++q)
            EXPECT_EQ(pdfaufloesung(q, f.b, f.h), f.dpi[q]) << f.b << " x " << f.h << ", quality " << q;

    // A4 at Normal: one band; at Optimum four bands of 91 mm.
    EXPECT_EQ(pdfbandhoehe(2480, 3508), 3508);
    EXPECT_EQ(pdfbandhoehe(9921, 14031), 4296);
    EXPECT_EQ(druckbandmillimeterzeilen(4296, 25.4 / 1200), 4299);
    // A0 at Optimum: 3216 rows made 3213 (204 mm).
    EXPECT_EQ(pdfbandhoehe(13244, 18724), 3216);
    EXPECT_EQ(druckbandmillimeterzeilen(3216, 25.4 / 400), 3213);
    // A band thinner than half a millimetre still spans one, never zero rows.
    EXPECT_EQ(druckbandmillimeterzeilen(1, 25.4 / 1200), 47);
    EXPECT_EQ(pdfbandhoehe(827, 583, 827 * 3 * 100 / 8), 96);
    EXPECT_EQ(druckbandmillimeterzeilen(96, 0.254), 94); // 24 mm
    EXPECT_EQ(pdfbandhoehe(827, 583, 1), 1);
}

TEST(PdfExportRechnung, Dateinamensregel)
{
    const std::pair<const char *, const char *> faelle[] = {
        {"/tmp/plan", "/tmp/plan.pdf"},
        {"/tmp/plan.pdf", "/tmp/plan.pdf"},
        {"/tmp/plan.PDF", "/tmp/plan.PDF"},
        {"/tmp/plan.Pdf", "/tmp/plan.Pdf"},
        {"/tmp/plan.txt", "/tmp/plan.txt.pdf"},
        {"/tmp/plan.", "/tmp/plan.pdf"},
        {"/tmp/ordner.neu/plan", "/tmp/ordner.neu/plan.pdf"},
        {"C:\\daten.x\\plan", "C:\\daten.x\\plan.pdf"},
    };
    for (const auto &[gewaehlt, soll] : faelle)
        EXPECT_EQ(pdfdateiname(QString::fromUtf8(gewaehlt)), QString::fromUtf8(soll)) << gewaehlt;
}

TEST_F(PdfExport, ListenZeigenBlaetterUndBenannteAnsichten)
{
    ansichtstabelle.ansichtsnamen[3] = QStringLiteral("Ohne Blatt");
    ansichtstabelle.ansichten[3].blatt = 0;
    ansichtstabelle.ansichtsnamen[5] = QStringLiteral("Detail");
    ansichtstabelle.ansichten[5].blatt = 2;
    dialog->FormShow();
    ASSERT_EQ(dialog->CheckListBox1->count(), 2);
    EXPECT_EQ(dialog->CheckListBox1->item(0)->text(), QStringLiteral("Grundriss     210 * 148 mm"));
    EXPECT_EQ(dialog->CheckListBox1->item(1)->text(), QStringLiteral("Detail     100 * 140 mm"));
    ASSERT_EQ(dialog->CheckListBox2->count(), 2);
    EXPECT_EQ(dialog->CheckListBox2->item(0)->text(), QStringLiteral("Ohne Blatt     Blatt 1     210 * 148 mm"));
    EXPECT_EQ(dialog->CheckListBox2->item(1)->text(), QStringLiteral("Detail     Blatt 2     100 * 140 mm"));
    EXPECT_EQ(dialog->ListBox1->item(0)->text(), QStringLiteral("3"));
    EXPECT_EQ(dialog->ListBox1->item(1)->text(), QStringLiteral("5"));

    // "Alle" ticks every line of its list and switches to it; twice changes nothing.
    dialog->Button3Click();
    dialog->Button3Click();
    EXPECT_TRUE(dialog->RadioButton2->isChecked());
    EXPECT_TRUE(dialog->CheckListBox2->isEnabled());
    EXPECT_FALSE(dialog->CheckListBox1->isEnabled());
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(dialog->CheckListBox2->item(i)->checkState(), Qt::Checked);
    dialog->FormShow();
    EXPECT_EQ(dialog->CheckListBox2->item(0)->checkState(), Qt::Unchecked) << "a showing drops the ticks";
    EXPECT_TRUE(dialog->RadioButton2->isChecked()) << "the choice survives";
}

TEST_F(PdfExport, BlaetterWerdenSeitenInIhrerGroesse)
{
    const Anzeige vorher = anzeige();
    dialog->Button5Click();
    const QString datei = ordner.filePath(QStringLiteral("plan"));
    Meldungsskript meldungen;
    exportieren(datei);
    EXPECT_TRUE(meldungen.texte().isEmpty()) << meldungen.texte().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->dateiname, datei + QStringLiteral(".pdf"));

    auto d = lesen(datei + QStringLiteral(".pdf"));
    ASSERT_TRUE(d);
    ASSERT_EQ(d->numPages(), 2);
    const QSizeF s1 = seitenmm(*d, 0), s2 = seitenmm(*d, 1);
    EXPECT_NEAR(s1.width(), 210, 0.5);
    EXPECT_NEAR(s1.height(), 148, 0.5);
    EXPECT_NEAR(s2.width(), 100, 0.5);
    EXPECT_NEAR(s2.height(), 140, 0.5);

    // The sheet that was current is current again, the drawing back in place.
    EXPECT_EQ(anzeige(), vorher);

    // Page 1 at its own 100 dpi: cross, circle, the frames of the sheet border.
    const QImage seite = d->page(0)->renderToImage(100, 100).convertToFormat(QImage::Format_RGB32);
    vergleichsbildpruefen(seite, QStringLiteral("pdfexport_blatt1.png"), 48, 10);
    // Page 2 carries the diagonal of sheet 2: dark near its middle.
    const QImage seite2 = d->page(1)->renderToImage(100, 100).convertToFormat(QImage::Format_Grayscale8);
    const int mx = static_cast<int>(50 / 25.4 * 100), my = static_cast<int>(70 / 25.4 * 100);
    int dunkel = 0;
    for (int y = my - 3; y <= my + 3; ++y)
        for (int x = mx - 3; x <= mx + 3; ++x)
            dunkel += qGray(seite2.pixel(x, y)) < 128;
    EXPECT_GT(dunkel, 0);
}

// The same page in three bands of 256 rows at 100 dpi: the picture is the one
// of the page in one piece, nothing lost or doubled at the seams through
// cross and circle, and only the printed rows of each band are in the file.
TEST_F(PdfExport, BaenderErgebenDieselbeSeite)
{
    dialog->CheckListBox1->item(0)->setCheckState(Qt::Checked);
    dialog->bandgrenze = 827 * 3 * 32; // 8 x 32 = 256 rows
    const QString datei = ordner.filePath(QStringLiteral("baender.pdf"));
    Meldungsskript meldungen;
    exportieren(datei);
    EXPECT_TRUE(meldungen.texte().isEmpty()) << meldungen.texte().join(QLatin1Char('|')).toStdString();
    auto d = lesen(datei);
    ASSERT_TRUE(d);
    ASSERT_EQ(d->numPages(), 1);
    EXPECT_NEAR(seitenmm(*d, 0).height(), 148, 0.5);
    const QImage seite = d->page(0)->renderToImage(100, 100).convertToFormat(QImage::Format_RGB32);
    vergleichsbildpruefen(seite, QStringLiteral("pdfexport_blatt1.png"), 48, 10);
    // The pictures of the bands: the cross runs from row 117 to row 466, so
    // the first band gives its rows 117..255, the second 256..466, and the
    // third, paper alone, gives none.
    QFile pdf(datei);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QString inhalt = QString::fromLatin1(pdf.readAll());
    QStringList hoehen;
    for (const auto &treffer : QRegularExpression(QStringLiteral("/Subtype\\s*/Image[^>]*/Height\\s+(\\d+)"))
                                   .globalMatch(inhalt))
        hoehen << treffer.captured(1);
    EXPECT_EQ(hoehen, (QStringList{QStringLiteral("139"), QStringLiteral("211")}));
}

// The heights of the pictures in a PDF file, in the order they were placed.
std::vector<int> bildhoehen(const QString &datei)
{
    QFile pdf(datei);
    EXPECT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QString inhalt = QString::fromLatin1(pdf.readAll());
    std::vector<int> hoehen;
    for (const auto &treffer :
         QRegularExpression(QStringLiteral("/Subtype /Image [^\\n]*?/Height (\\d+)")).globalMatch(inhalt))
        hoehen.push_back(treffer.captured(1).toInt());
    return hoehen;
}

// A page in fifteen bands of 40 rows is the raster of the whole page, pixel
// for pixel, judged by poppler's QPainter backend at the page's resolution:
// lines that end on the half pixel just above a seam (where rounding from a
// band's own origin could go the other way), a filled area, cross and
// circle across the seams, and a line on beyond the page's bottom, which the
// last band's picture holds only down to the page's last row. Bands of
// paper alone are left out.
TEST_F(PdfExport, BaenderSindDasRasterDerGanzenSeite)
{
    global.blattrandanzeigen = 0; // no vector lines over the raster
    global.flaechensichtbar = 1;
    const double bx = global.blattx, by = global.blatty;
    for (int m = 3; m <= 13; ++m) {
        // At 100 dpi a pixel is 0.254 mm: y = 0.127 (80 m - 1) is row 40 m - 0.5.
        Zeichnungsbau::linie({bx + 12.0 * m, by + 0.127 * (80 * m - 1)},
                             {bx + 12.0 * m + 9.3, by + 0.127 * (80 * m + 25)});
    }
    // A filled area of five points (the last closes it) on the sheet.
    const auto flaecheanlegen = [bx, by](const std::array<double, 5> &x, const std::array<double, 5> &y,
                                          uint32_t farbe) -> Tpolygondaten & {
        auto &flaeche = Zeichnungsbau::eintrag<Tpolygondaten>(3);
        polygonpunktfelderanlegen(flaeche, 5);
        for (int i = 0; i < 5; ++i) {
            flaeche.xwerte[i] = bx + x[i];
            flaeche.ywerte[i] = by + y[i];
        }
        flaeche.punktzahl = 5;
        flaeche.linienstil = -1;
        flaeche.farbe = farbe;
        return flaeche;
    };
    flaecheanlegen({150, 190, 185, 140, 150}, {20, 35, 120, 90, 20}, 0x30A050);
    // A hatched area over four seams: its lines at 30 degrees, 1.5 mm apart,
    // run on from band to band.
    const QString kennzahl = QStringLiteral("12345678");
    global.schraffurkennzahl = kennzahl;
    global.schraffurstandardpfad = ordner.path() + QLatin1Char('/');
    global.schraffurzeichnungspfad = global.schraffurstandardpfad;
    global.schraffurensichtbar = 1;
    {
        QByteArray muster = "0\r\n30;-1;90;135;30;60;\r\n";
        for (int f = 1; f <= 6; ++f) {
            muster += f == 1 ? "1;0;0;0;0;\r\n1,50;5,00;5,00;5,00;5,00;\r\n"
                             : "0;0;0;0;0;\r\n5,00;5,00;5,00;5,00;5,00;\r\n";
            muster += "0;0;0;0;0;\r\n0;0;0;0;0;\r\n";
        }
        QFile datei(global.schraffurstandardpfad + QStringLiteral("Schraeg()") + kennzahl + QStringLiteral(".ZSC"));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(muster);
    }
    flaecheanlegen({20, 110, 110, 20, 20}, {30, 30, 80, 80, 30}, 0x2040C0).schraffurname =
        QStringLiteral("Schraeg()") + kennzahl;
    Zeichnungsbau::linie({bx + 200, by + 100}, {bx + 200, by + 400});

    dialog->CheckListBox1->item(0)->setCheckState(Qt::Checked);
    dialog->bandgrenze = 827 * 3 * 5; // 8 x 5 = 40 rows
    const QString datei = ordner.filePath(QStringLiteral("vieleBaender.pdf"));
    Meldungsskript meldungen;
    exportieren(datei);
    EXPECT_TRUE(meldungen.texte().isEmpty()) << meldungen.texte().join(QLatin1Char('|')).toStdString();

    const std::vector<int> hoehen = bildhoehen(datei);
    ASSERT_FALSE(hoehen.empty());
    EXPECT_LT(hoehen.size(), 15u) << "the bands of paper alone add no picture";
    EXPECT_EQ(hoehen.back(), 583 - 14 * 40) << "the last band ends with the page";

    // The whole page as one raster, from the same origin.
    QImage ganz(827, 583, QImage::Format_RGB888);
    bandaufbauen(ganz, int32_t(bx), int32_t(by), 1.0 / (100 / 25.4), 100);
    ganz = ganz.convertToFormat(QImage::Format_RGB32);
    auto d = lesen(datei);
    ASSERT_TRUE(d);
    d->setRenderBackend(Poppler::Document::QPainterBackend);
    const QImage seite = d->page(0)->renderToImage(100, 100).convertToFormat(QImage::Format_RGB32);
    ASSERT_GE(seite.width(), 826);
    ASSERT_GE(seite.height(), 582);
    int anders = 0, gemalt = 0;
    for (int y = 0; y < std::min(seite.height(), 583); ++y)
        for (int x = 0; x < std::min(seite.width(), 827); ++x) {
            anders += seite.pixel(x, y) != ganz.pixel(x, y);
            gemalt += ganz.pixel(x, y) != qRgb(255, 255, 255);
        }
    EXPECT_EQ(anders, 0);
    EXPECT_GT(gemalt, 3000) << "the drawing is on the page";
}

// A sheet with nothing on it costs next to nothing: no picture at all, the
// page white but for its border and fold marks, the file a few hundred
// bytes (the page as one white raster was several kilobytes).
TEST_F(PdfExport, LeeresBlattIstWinzig)
{
    global.aktiverplanteil = 2; // the drawing's layer is not shown
    dialog->CheckListBox1->item(0)->setCheckState(Qt::Checked);
    const QString datei = ordner.filePath(QStringLiteral("leer.pdf"));
    Meldungsskript meldungen;
    exportieren(datei);
    EXPECT_TRUE(meldungen.texte().isEmpty()) << meldungen.texte().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(bildhoehen(datei).empty());
    EXPECT_LT(QFileInfo(datei).size(), 1500);
    auto d = lesen(datei);
    ASSERT_TRUE(d);
    EXPECT_NEAR(seitenmm(*d, 0).width(), 210, 0.5);
    const QImage seite = d->page(0)->renderToImage(100, 100).convertToFormat(QImage::Format_Grayscale8);
    EXPECT_LT(qGray(seite.pixel(seite.width() / 3, 0)), 128) << "the border";
    int dunkel = 0;
    for (int y = 150; y < 450; ++y)
        for (int x = 150; x < 650; ++x)
            dunkel += qGray(seite.pixel(x, y)) < 250;
    EXPECT_EQ(dunkel, 0);
}

TEST_F(PdfExport, AnsichtenWerdenSeitenIhrerBlaetter)
{
    // View 2 on sheet 2 with the border off, view 4 on sheet 1.
    global.blattrandanzeigen = 0;
    ansichtablegen(2);
    ansichtstabelle.ansichten[2].blatt = 2;
    ansichtstabelle.ansichtsnamen[2] = QStringLiteral("Detail");
    global.blattrandanzeigen = 1;
    ansichtablegen(4);
    ansichtstabelle.ansichtsnamen[4] = QStringLiteral("Übersicht");
    global.zoomfaktor = 0.25; // the display of before differs from both views
    speicher.ursprungx = 4700;
    const Anzeige vorher = anzeige();

    dialog->FormShow();
    dialog->Button3Click();
    const QString datei = ordner.filePath(QStringLiteral("ansichten.PDF"));
    Meldungsskript meldungen;
    exportieren(datei);
    EXPECT_TRUE(meldungen.texte().isEmpty()) << meldungen.texte().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);

    auto d = lesen(datei);
    ASSERT_TRUE(d);
    ASSERT_EQ(d->numPages(), 2);
    EXPECT_NEAR(seitenmm(*d, 0).width(), 100, 0.5);
    EXPECT_NEAR(seitenmm(*d, 0).height(), 140, 0.5);
    EXPECT_NEAR(seitenmm(*d, 1).width(), 210, 0.5);
    // The border only on the page of the view that has it: the outer frame
    // runs along the page edge.
    const auto randdunkel = [&](int seite) {
        const QImage b = d->page(seite)->renderToImage(100, 100).convertToFormat(QImage::Format_Grayscale8);
        return qGray(b.pixel(b.width() / 3, 0)) < 128;
    };
    EXPECT_FALSE(randdunkel(0));
    EXPECT_TRUE(randdunkel(1));

    EXPECT_EQ(anzeige(), vorher) << "slot 0 brings back the display of before";
    EXPECT_EQ(ansichtstabelle.ansichtsnamen[0], QStringLiteral("Originalansicht"));
    EXPECT_EQ(ansichtstabelle.ansichtenausgabe, 0);
}

TEST_F(PdfExport, AndereEndungSchreibtMitPdfUndMeldetNichtsFalsches)
{
    dialog->Button5Click();
    const QString datei = ordner.filePath(QStringLiteral("plan.txt"));
    Meldungsskript meldungen;
    exportieren(datei);
    EXPECT_FALSE(QFileInfo::exists(datei));
    auto d = lesen(datei + QStringLiteral(".pdf"));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->numPages(), 2);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(PdfExport, DasAktuelleBlattIstAngekreuzt)
{
    // Opened on sheet 2, that sheet alone is ticked.
    global.aktuellesblatt = 2;
    dialog->FormShow();
    ASSERT_EQ(dialog->CheckListBox1->count(), 2);
    EXPECT_EQ(dialog->CheckListBox1->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(dialog->CheckListBox1->item(1)->checkState(), Qt::Checked);
}

TEST_F(PdfExport, NichtsAngekreuztSchreibtNichtsUndBleibtOffen)
{
    for (int i = 0; i < dialog->CheckListBox1->count(); ++i)
        dialog->CheckListBox1->item(i)->setCheckState(Qt::Unchecked);
    const QString datei = ordner.filePath(QStringLiteral("leer.pdf"));
    Meldungsskript meldungen;
    Dateiwahlskript wahl({{datei}});
    dialog->Button1Click();
    // Said before the file name is asked for, which is then not asked twice.
    EXPECT_TRUE(wahl.anfragen().empty());
    EXPECT_FALSE(QFileInfo::exists(datei));
    ASSERT_EQ(meldungen.texte().size(), 1);
    EXPECT_EQ(meldungen.texte().front(), QStringLiteral("Bitte wählen Sie mindestens ein Blatt aus."));
    EXPECT_EQ(dialog->result(), -1);
    bedienbar();
}

// A target that cannot be replaced: German message, the old content whole,
// the dialog open and usable again.
TEST_F(PdfExport, NichtBeschreibbaresZielLaesstAltesStehen)
{
    dialog->Button5Click();
    // A folder where the file should go cannot be replaced by the file.
    const QString ziel = ordner.filePath(QStringLiteral("plan.pdf"));
    ASSERT_TRUE(QDir().mkdir(ziel));
    {
        QFile f(ziel + QStringLiteral("/inhalt.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("bisher");
    }
    {
        Meldungsskript meldungen;
        exportieren(ziel);
        ASSERT_EQ(meldungen.meldungen().size(), 1u);
        EXPECT_EQ(meldungen.meldungen().front().art, Meldungsart::Fehler);
        EXPECT_TRUE(meldungen.texte().front().contains(QStringLiteral("nicht"))) << meldungen.texte().front().toStdString();
        EXPECT_EQ(dialog->result(), -1);
        bedienbar();
        QFile f(ziel + QStringLiteral("/inhalt.txt"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("bisher"));
    }
    // An old file whose name is as long as a name may be: the new file,
    // written beside it under a longer name first, cannot take its place
    // (this binds the superuser too, unlike a write-protected folder).
    {
        const QString alt = ordner.filePath(QString(251, QLatin1Char('p')) + QStringLiteral(".pdf"));
        {
            QFile f(alt);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("bisher");
        }
        Meldungsskript meldungen;
        exportieren(alt);
        ASSERT_EQ(meldungen.texte().size(), 1);
        EXPECT_EQ(dialog->result(), -1);
        QFile f(alt);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("bisher"));
    }
}

// A failure in the middle of the second page, of sheets and of views: the
// display, the sheet and the drawing's place come back, nothing is written
// over the previous file, the user is told in German and the dialog stays.
TEST_F(PdfExport, FehlerMittenImExportStelltAllesWiederHer)
{
    ansichtablegen(2);
    ansichtstabelle.ansichtsnamen[2] = QStringLiteral("Eins");
    ansichtablegen(3);
    ansichtstabelle.ansichten[3].blatt = 2;
    ansichtstabelle.ansichten[3].zoomfaktor = 2.0;
    ansichtstabelle.ansichtsnamen[3] = QStringLiteral("Zwei");
    const QString datei = ordner.filePath(QStringLiteral("alt.pdf"));
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("bisher");
    }
    for (const bool ansichten : {false, true}) {
        SCOPED_TRACE(ansichten ? "Ansichten" : "Blätter");
        dialog->FormShow();
        if (ansichten)
            dialog->Button3Click();
        else
            dialog->Button5Click();
        dialog->WPPDFPrinter1 = std::make_unique<Stoerschreiber>(2);
        const Anzeige vorher = anzeige();
        Meldungsskript meldungen;
        exportieren(datei);
        ASSERT_EQ(meldungen.meldungen().size(), 1u);
        EXPECT_EQ(meldungen.meldungen().front().art, Meldungsart::Fehler);
        EXPECT_TRUE(meldungen.texte().front().startsWith(QStringLiteral("Die PDF-Datei konnte nicht erzeugt werden")));
        EXPECT_EQ(anzeige(), vorher);
        EXPECT_EQ(ansichtstabelle.ansichtenausgabe, 0);
        EXPECT_FALSE(dialog->WPPDFPrinter1->dokumentoffen());
        EXPECT_EQ(dialog->result(), -1);
        bedienbar();
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("bisher"));
    }
}

// As a user does it: the menu item, "Alle", OK, a name without extension.
TEST_F(PdfExport, MenuebefehlExportiertUeberDieKnoepfe)
{
    QAction *befehl = fenster->findChild<QAction *>(QStringLiteral("AlsPDFspeichern1"));
    ASSERT_NE(befehl, nullptr);
    EXPECT_EQ(befehl->text(), QStringLiteral("Als &PDF speichern..."));
    const QString datei = ordner.filePath(QStringLiteral("menue"));
    Dateiwahlskript wahl({{datei}});
    Formskript formen({[](QDialog &form) {
        auto &export_ = dynamic_cast<Tpdfexport &>(form);
        export_.Button5->click();
        export_.RadioGroup1->knopf(0)->click();
        export_.Button1->click();
        return export_.result();
    }});
    befehl->trigger();
    ASSERT_EQ(formen.formen().size(), 1);
    EXPECT_EQ(formen.formen().front(), QStringLiteral("pdfexport"));
    ASSERT_EQ(wahl.anfragen().size(), 1u);
    EXPECT_EQ(wahl.anfragen().front().titel, QStringLiteral("PDF speichern"));
    EXPECT_EQ(wahl.anfragen().front().filter, QStringLiteral("PDF-Dateien (*.pdf)|*.pdf"));
    auto d = lesen(datei + QStringLiteral(".pdf"));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->numPages(), 2);
}

} // namespace pdfexport_test
