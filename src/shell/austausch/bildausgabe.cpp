/*
 * Turns the drawing into picture and exchange files. For raster output the target name is asked
 * for first; then the view is rendered into bildausgabe.bild under a temporarily changed zoom and
 * origin, encoded by the name's extension and handed to a common file writer. A picked bitmap
 * object joins that path at the encoder and the SVG sheet at the writer, while DXF, WMF, MBA and
 * plan files go to their own writers. Choices and last names are shared through the global
 * bildausgabe, and a busy flag covers both dialog and writing.
 */
#include "shell/austausch/bildausgabe.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

#include "exchange/exportbruecke.h"
#include "exchange/mbaschreiben.h"
#include "input/eingabezustand.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/konstruktion/kurvenpunkte.h"
#include "kernel/speicher/bildobjekte.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/dateiwahl.h"
#include "platform/gifschreiber.h"
#include "platform/leihgabe.h"
#include "platform/leinwandbild.h"
#include "platform/leinwandmaler.h"
#include "platform/meldung.h"
#include "platform/runden.h"
#include "platform/zustandsanmeldung.h"
#include "platform/dateiersetzen.h"
#include "render/bildaufbau.h"
#include "shell/fenster/raumfenster.h"
#include "exchange/bereichsvg.h"

TBildausgabe bildausgabe;
// Must stay below bildausgabe: globals of one source file are constructed in the order of their
// definition, so the object exists when it is registered.
static Zustandsanmeldung bildausgabeanmeldung(bildausgabe);

namespace {

const QString speichermeldung = QStringLiteral(
    "Der Speicher reicht nicht zum Durchführen dieser Funktion. Bitte versuchen Sie es mit einer kleineren "
    "Bitmapgröße.");

// Zoom and origin are put back however the rendering ends.
struct Ansichtssicherung
{
    Leihgabe<double> zoom{global.zoomfaktor};
    Leihgabe<int32_t> x{speicher.ursprungx}, y{speicher.ursprungy};
};

QByteArray qtkodieren(const QImage &bild, const char *format, int qualitaet = -1)
{
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    QImageWriter schreiber(&puffer, format);
    // A negative quality leaves the writer's own default in force.
    if (qualitaet >= 0)
        schreiber.setQuality(qualitaet);
    if (!schreiber.write(bild))
        return {};
    return puffer.data();
}

// The 16 colours of the classic VGA palette for 4-bit bitmaps.
QList<QRgb> sechzehnfarben()
{
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

QImage bmpbild(const QImage &bild, uint8_t farbenindex)
{
    switch (farbenindex) {
    case 1: {
        const std::vector<QRgb> palette = gifpalette(bild);
        return bild.convertToFormat(QImage::Format_Indexed8, QList<QRgb>(palette.begin(), palette.end()),
                                    Qt::ThresholdDither);
    }
    // The image has one byte per pixel here; Qt's BMP writer packs an indexed picture with at most
    // 16 colours into 4 bits per pixel.
    case 2: return bild.convertToFormat(QImage::Format_Indexed8, sechzehnfarben(), Qt::ThresholdDither);
    case 3: {
        // Two entries, black first, white second.
        const QRgb schwarz = qRgb(0, 0, 0), weiss = qRgb(255, 255, 255);
        QImage mono = bild.convertToFormat(QImage::Format_Mono, QList<QRgb>{schwarz, weiss}, Qt::ThresholdDither);
        // If the table came out white first, bits and table are turned round together, so the
        // picture looks the same: a white pixel goes from index 0 to 1, and entry 1 is now white.
        if (mono.colorCount() == 2 && mono.color(0) == weiss && mono.color(1) == schwarz) {
            mono.invertPixels();
            mono.setColorTable({schwarz, weiss});
        }
        return mono;
    }
    default: return bild.convertToFormat(QImage::Format_RGB888);
    }
}

// Cuts the file name at its first dot and keeps the folder: "bilder/plan.v2.bmp" gives
// "bilder/plan". QFileInfo reports the path "." for a bare name, so that case returns the base
// alone unless "./" was really written.
QString ohneerstenpunkt(const QString &name)
{
    const QFileInfo info(name);
    const QString basis = info.fileName().section(QLatin1Char('.'), 0, 0);
    return info.path() == QLatin1String(".") && !name.startsWith(QLatin1String("./"))
               ? basis
               : info.path() + QLatin1Char('/') + basis;
}

// The save dialog of the picture output with the filter; the name chosen,
// empty when the user cancelled.
QString bilddateiwaehlen(const QString &filter)
{
    Dateiwahl wahl;
    wahl.titel = QStringLiteral("Als Bild oder fürs Web speichern");
    wahl.filter = filter;
    // The proposal carries no extension because the extension decides the format: an accepted
    // "plan.bmp" from last time would overrule a newly chosen PNG.
    wahl.dateiname = bildausgabe.bilddateiname.isEmpty() ? QString() : ohneerstenpunkt(bildausgabe.bilddateiname);
    wahl.speichern = true;
    const Dateiwahlergebnis ergebnis = dateiwaehlen(raumfenster().hauptfenster(), wahl);
    return ergebnis.gewaehlt ? ergebnis.dateiname : QString();
}

} // namespace

// The flag is a plain 1 or 0, not a count. Two of these objects must not overlap, or the end of
// the inner one clears the flag while the outer one still works.
Bildbeschaeftigt::Bildbeschaeftigt() { speicher.beschaeftigt = 1; }

Bildbeschaeftigt::~Bildbeschaeftigt() { speicher.beschaeftigt = 0; }

void ansichtsbilderzeugen()
{
    QImage &bild = bildausgabe.bild;
    if (bild.isNull())
        return;
    // Filled before the object count is checked, so an empty drawing gives a white picture and not
    // the undefined pixels of a new QImage.
    bild.fill(Qt::white);
    if (speicher.objektanzahl <= 0)
        return;
    // Rendered as a finished drawing, never as a tool's preview.
    const Leihgabe vorschaumodus(kurvenmaler.vorschaumodus, uint8_t(0));
    Leinwandbild leinwand(&bild);
    // The clip region is set only within the 16-bit device range.
    const bool klein = bild.width() <= 32766 && bild.height() <= 32766;
    // Both sides are judged together: a picture of 40000 x 1000 pixels passes 32766 for width and
    // height alike, not 32766 x 1000.
    bildaufbauen(leinwand, Zeichenziel::multibild, 1, speicher.objektanzahl, speicher.ursprungx, speicher.ursprungy,
                 bild.width(), bild.height(), 0, 0, klein ? bild.width() : 32766, klein ? bild.height() : 32766,
                 global.zoomfaktor, global.massstab);
}

void bildmassstabsetzen(int32_t w, int32_t h, int32_t flaechebreite, int32_t flaechehoehe)
{
    if (bildausgabe.blattspeichern == 1 && w > 0) {
        // The zoom factor is drawing units per pixel, so a sheet 8400 units wide on 2100 pixels
        // gives 4. The height takes no part; a picture of other proportions shows more or less
        // below the sheet's width.
        global.zoomfaktor = double(global.blattbreite) / w;
        speicher.ursprungx = global.blattx;
        speicher.ursprungy = global.blatty;
    } else if (w > 0 && h > 0) {
        const double z = global.zoomfaktor;
        // The larger factor shows more of the drawing, so the whole visible part fits. A surface
        // of 1000 x 500 at zoom 2 on a picture of 500 x 500 needs 2 for the height and 4 for the
        // width; 4 is taken. The origin stays.
        global.zoomfaktor = std::max(double(flaechehoehe) * z / h, double(flaechebreite) * z / w);
    }
}

bool exportbildrendern(int32_t flaechebreite, int32_t flaechehoehe)
{
    int32_t w = bildausgabe.bildexportbreite, h = bildausgabe.bildexporthoehe;
    // One missing side discards the other as well; a size is never completed from the proportions.
    const bool wieansicht = w == 0 || h == 0;
    const int32_t bildbreite = wieansicht ? flaechebreite : w, bildhoehe = wieansicht ? flaechehoehe : h;
    // The old picture is released before the new one is allocated, so the two need not fit into
    // memory together, and a refusal leaves a null picture behind.
    bildausgabe.bild = QImage();
    // The product is formed in 64 bits, since 60000 x 60000 would overflow 32. The limit is
    // 268435456 pixels: 20000 x 20000 is refused, 16384 x 16384 just passes.
    if (bildbreite <= 0 || bildhoehe <= 0 || int64_t(bildbreite) * bildhoehe > bildpixelmaximum)
        return false;
    bildausgabe.bild = QImage(bildbreite, bildhoehe, QImage::Format_RGB32);
    if (bildausgabe.bild.isNull())
        return false;
    // Must be created before the scale rule changes zoom and origin; its destructor restores them
    // on return and also when an exception leaves the function.
    const Ansichtssicherung sicherung;
    if (!wieansicht)
        bildmassstabsetzen(w, h, flaechebreite, flaechehoehe);
    else if (bildausgabe.blattspeichern == 1)
        bildmassstabsetzen(bildbreite, bildhoehe, flaechebreite, flaechehoehe);
    ansichtsbilderzeugen();
    return true;
}

QString bildformatendung(const QString &dateiname)
{
    // Only the part after the last dot counts, in either case: "plan.v2.jpeg" gives JPG, "plan.v2"
    // gives nothing.
    const QString endung = QFileInfo(dateiname).suffix().toUpper();
    if (endung == QLatin1String("JPEG"))
        return QStringLiteral("JPG");
    if (endung == QLatin1String("TIFF"))
        return QStringLiteral("TIF");
    for (const char *bekannt : {"BMP", "GIF", "JPG", "PNG", "TIF"})
        if (endung == QLatin1String(bekannt))
            return endung;
    return {};
}

QString bildformatstandardendung(uint8_t format)
{
    static const char *const endungen[] = {"BMP", "GIF", "JPG", "PNG"};
    return QString::fromLatin1(endungen[format < 4 ? format : 0]);
}

QByteArray bildkodieren(const QImage &bild, const QString &endung, uint8_t farbenindex, uint8_t qualitaetsindex,
                        bool transparent)
{
    if (bild.isNull())
        return {};
    if (endung == QLatin1String("BMP"))
        return qtkodieren(bmpbild(bild, farbenindex), "bmp");
    // The colour and quality indices have no effect on a GIF.
    if (endung == QLatin1String("GIF"))
        return gifkodieren(bild);
    if (endung == QLatin1String("JPG")) {
        static const int qualitaeten[] = {100, 90, 80, 60, 30};
        const QImage quelle = farbenindex == 0 ? bild.convertToFormat(QImage::Format_RGB32)
                                               : bild.convertToFormat(QImage::Format_Grayscale8);
        // Index 0 gives quality 100, index 2 gives 80, and 4 or more gives 30; the clamp keeps the
        // table access in range.
        return qtkodieren(quelle, "jpeg", qualitaeten[std::min<int>(qualitaetsindex, 4)]);
    }
    if (endung == QLatin1String("PNG")) {
        static const int stufen[] = {1, 5, 9};
        QImage quelle = bild.convertToFormat(QImage::Format_RGB32);
        // The way through Grayscale8 removes the colour; going back to RGB32 gives the steps below
        // the same 32-bit layout for grey and coloured pictures.
        if (farbenindex != 0)
            quelle = quelle.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32);
        if (transparent) {
            // Pure white becomes fully transparent, everything else opaque.
            quelle = quelle.convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < quelle.height(); ++y) {
                // Reading a line as QRgb relies on the 32 bits per pixel of ARGB32. The test below
                // ignores the alpha byte, so 255, 255, 255 turns transparent while a near white of
                // 254, 254, 254 stays opaque.
                auto *zeile = reinterpret_cast<QRgb *>(quelle.scanLine(y));
                for (int x = 0; x < quelle.width(); ++x)
                    zeile[x] = (zeile[x] & 0xFFFFFFu) == 0xFFFFFFu ? 0x00FFFFFFu : (zeile[x] | 0xFF000000u);
            }
        }
        return pngkodieren(quelle, stufen[std::min<int>(qualitaetsindex, 2)]);
    }
    if (endung == QLatin1String("TIF"))
        return qtkodieren(bild.convertToFormat(QImage::Format_RGB32), "tiff");
    return {};
}

bool bilddateischreiben(const QString &dateiname, const QByteArray &daten)
{
    QSaveFile datei(dateiname);
    // The checks run from left to right and stop at the first failure. Empty data counts as one,
    // so a picture that could not be encoded never replaces an existing file with an empty one.
    const bool gut = !daten.isEmpty() && datei.open(QIODevice::WriteOnly) && datei.write(daten) == daten.size() &&
                     dateiabschliessen(datei);
    if (!gut) {
        datei.cancelWriting();
        meldungzeigen(QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden. Bitte prüfen Sie, ob "
                                     "der Datenträger beschreibbar ist und genug freien Platz hat.")
                          .arg(QDir::toNativeSeparators(dateiname)),
                      Meldungsart::Warnung, KnopfOk);
    }
    return gut;
}

void rasterbildspeichern()
{
    const Bildbeschaeftigt beschaeftigt;
    static const char *const filter[] = {"Windows-Bitmaps (*.bmp)|*.BMP", "GIF (*.gif)|*.gif", "JPEG (*.jpg)|*.jpg",
                                         "PNG (*.png)|*.PNG"};
    // An index beyond the four filters falls back to BMP, as in bildformatstandardendung, so
    // filter and added extension agree.
    const uint8_t format = bildausgabe.bildexportformat < 4 ? bildausgabe.bildexportformat : 0;
    QString name = bilddateiwaehlen(QString::fromLatin1(filter[format]));
    if (name.isEmpty())
        return;
    // The typed extension wins over the chosen filter: "plan.tif" is written as TIFF although no
    // filter offers it, while "plan" with format 3 becomes "plan.png".
    QString endung = bildformatendung(name);
    if (endung.isEmpty()) {
        // A name without a picture extension gets the chosen format's one.
        endung = bildformatstandardendung(format);
        name += QLatin1Char('.') + endung.toLower();
    }
    // Kept before rendering, so the next dialog proposes this name even if the save fails.
    bildausgabe.bilddateiname = name;

    meldewege().fortschritt->wartecursor(true);
    const QSize flaeche = meldewege().zeichnung->flaechengroesse();
    const int32_t breite = flaeche.width(), hoehe = flaeche.height();
    bool gerendert = false;
    try {
        gerendert = exportbildrendern(breite, hoehe);
    } catch (const std::bad_alloc &) {
        // Running out of memory while drawing is treated like a refused size: the picture is
        // dropped and the memory message shown.
        gerendert = false;
    }
    if (!gerendert) {
        bildausgabe.bild = QImage();
        meldewege().fortschritt->wartecursor(false);
        meldungzeigen(speichermeldung, Meldungsart::Warnung, KnopfOk);
        return;
    }
    const QByteArray daten = bildkodieren(bildausgabe.bild, endung, bildausgabe.farbenindex,
                                          bildausgabe.qualitaetsindex, bildausgabe.transparent == 1);
    // The wait cursor goes before any message can open, here and on the failure path above.
    meldewege().fortschritt->wartecursor(false);
    if (daten.isEmpty()) {
        meldungzeigen(speichermeldung, Meldungsart::Warnung, KnopfOk);
        return;
    }
    bilddateischreiben(name, daten);
}

void Bitmapexportieren1Click()
{
    // Cleared ahead of the checks, so the early returns leave no menu marked as open.
    eingabe.kontextmenuoffen = 0;
    const int32_t eintrag = global.gewaehltesobjekt;
    // Object numbers run from 1 to objektanzahl; the range is tested first, so objekttyplesen is
    // not asked about 0 or a number past the end.
    if (eintrag <= 0 || eintrag > speicher.objektanzahl || objekttyplesen(eintrag) != 16)
        return;
    const Bildbeschaeftigt beschaeftigt;
    double x1, y1, x2, y2, x3, y3;
    QImage bild;
    uint8_t transparent = 0;
    if (!bitmaplesen(eintrag, x1, y1, x2, y2, x3, y3, bild, transparent) || bild.isNull()) {
        meldungzeigen(QStringLiteral("Das Bild kann nicht gelesen werden."), Meldungsart::Warnung, KnopfOk);
        return;
    }
    QString name = bilddateiwaehlen(QStringLiteral("JPEG (*.jpg)|*.jpg"));
    if (name.isEmpty())
        return;
    QString endung = bildformatendung(name);
    if (endung != QLatin1String("BMP") && endung != QLatin1String("JPG")) {
        // Only BMP and JPEG are written here; any other name gets ".jpg".
        endung = QStringLiteral("JPG");
        // The extension is appended, not exchanged: "foto.png" becomes "foto.png.jpg".
        name += QStringLiteral(".jpg");
    }
    bildausgabe.bilddateiname = name;
    // Indices 0 and 0 mean full colour, with quality 100 for JPEG and 24 bits per pixel for BMP. A
    // failed encoding arrives as empty data and is reported by the writer.
    bilddateischreiben(name, bildkodieren(bild, endung, 0, 0, false));
}

// The export dialog's filters and the extension each one gives a name
// typed without one.
const char *const exportfilter = "Autocad (*.DXF)|*.DXF|Windows-Metafile (*.WMF)|*.WMF|MBA-Dateien (*.mba)|*.MBA|"
                                 "Zeichnung (*.zez)|*.ZEZ|Vektorgrafik (*.svg)|*.SVG";
// The order must match the filters in exportfilter, because the dialog's filter number, counted
// from 1, picks the entry.
const QLatin1String exportendungen[] = {QLatin1String("DXF"), QLatin1String("WMF"), QLatin1String("MBA"),
                                        QLatin1String("ZEZ"), QLatin1String("SVG")};

QByteArray blattsvgerzeugen()
{
    // Set for the length of the rendering and put back on return, even after an exception.
    const Leihgabe exportlaeuft(darstellbarkeit.metafileexportlaeuft, uint8_t(1));
    return bereichsvgerzeugen(global.blattx, global.blatty, global.blattbreite, global.blatthoehe,
                              QStringLiteral("Zeichnung"));
}

void exportschreiben(int filterindex, const QString &titel)
{
    const Bildbeschaeftigt beschaeftigt;
    Dateiwahl wahl;
    wahl.titel = titel.isEmpty() ? QStringLiteral("Zeichnung exportieren") : titel;
    wahl.filter = QString::fromLatin1(exportfilter);
    wahl.filterindex = std::clamp(filterindex, 1, int(std::size(exportendungen)));
    wahl.dateiname = bildausgabe.exportdateiname.isEmpty() ? QString()
                                                           : ohneerstenpunkt(bildausgabe.exportdateiname);
    wahl.speichern = true;
    const Dateiwahlergebnis ergebnis = dateiwaehlen(raumfenster().hauptfenster(), wahl);
    if (!ergebnis.gewaehlt || ergebnis.dateiname.isEmpty())
        return;
    QString name = ergebnis.dateiname;
    QString endung = QFileInfo(name).suffix().toUpper();
    // Must come before the check for known extensions, which would turn "plan.dwg" into
    // "plan.dwg.dxf" or the like.
    if (endung == QLatin1String("DWG")) {
        // No library here writes DWG: the user is told to take DXF.
        dwgexportablehnen();
        return;
    }
    if (std::find(std::begin(exportendungen), std::end(exportendungen), endung) == std::end(exportendungen)) {
        // Filter 5 and the name "plan" lead to entry 4 and so to "plan.svg"; a filter number out
        // of range is pulled to the nearest valid one.
        const int index = std::clamp(ergebnis.filterindex, 1, int(std::size(exportendungen)));
        endung = QString::fromLatin1(exportendungen[index - 1]);
        name += QLatin1Char('.') + endung.toLower();
    }
    // Stored after the DWG refusal, so a refused name is not proposed next time.
    bildausgabe.exportdateiname = name;
    // The scope is handed to the DXF and MBA writers; the WMF and SVG branches do not receive it.
    const Mbaumfang umfang = mbaumfangermitteln();
    if (endung == QLatin1String("DXF")) {
        meldewege().fortschritt->wartecursor(true);
        dxfexportausfuehren(name, umfang);
        meldewege().fortschritt->wartecursor(false);
        return;
    }
    if (endung == QLatin1String("MBA")) {
        meldewege().fortschritt->wartecursor(true);
        mbazeichnungschreiben(name, umfang, false);
        meldewege().fortschritt->wartecursor(false);
        return;
    }
    if (endung == QLatin1String("WMF")) {
        meldewege().fortschritt->wartecursor(true);
        wmfexportstarten(name);
        meldewege().fortschritt->wartecursor(false);
        return;
    }
    // From here the extension can only be SVG or ZEZ, so the plain else below is the plan file.
    meldewege().fortschritt->wartecursor(true);
    if (endung == QLatin1String("SVG")) {
        const QByteArray svg = blattsvgerzeugen();
        // Taken back before the writing, because bilddateischreiben may open a message.
        meldewege().fortschritt->wartecursor(false);
        bilddateischreiben(name, svg);
    } else {
        // An exported copy is not the drawing's own file: closing still asks
        // to save unsaved work. (The plan writer reports a failure itself.)
        meldewege().plandatei->kopiespeichern(name);
        meldewege().fortschritt->wartecursor(false);
    }
}
