/*
 * Brings CAD files, pictures, PDF pages, scans and dropped data into the drawing. CAD and plot
 * files either become separate objects through cadimportdatei, which selects, scales and moves
 * what it read, or one metafile picture. Pictures and metafiles pass through bildplatzieren or
 * metafileplatzieren, which open an undo step, create one object and hand it to bildabschliessen.
 * Menu commands ask for a file first; drops onto the canvas skip that question and join the same
 * import functions. The CAD paths raise speicher.beschaeftigt while they read and lower it before
 * they report a failed read.
 */
#include "shell/austausch/importbefehle.h"

#include <QBuffer>
#include <QMimeData>
#include <QRegularExpression>
#include <QUrl>
#include <optional>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <cmath>
#include <memory>

#include "exchange/cadbild.h"
#include "exchange/cadimport.h"
#include "exchange/importanpassen.h"
#include "exchange/pdfimport.h"
#include "files/einstellungsdatei.h"
#include "files/pfadeinstellungen.h"
#include "files/planoeffnendialog.h"
#include "files/plandatei.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/auswahl/auswahlnachart.h"
#include "kernel/bearbeitung/skalieren.h"
#include "kernel/bearbeitung/verschieben.h"
#include "kernel/speicher/bildobjekte.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektkopien.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/bildaufloesung.h"
#include "platform/bildvorschau.h"
#include "platform/dateiwahl.h"
#include "platform/formlauf.h"
#include "platform/meldung.h"
#include "platform/runden.h"
#include "platform/scanner.h"
#include "render/metafilespieler.h"
#include "input/eingabezustand.h"
#include "platform/steuerelemente/ablagefilter.h"
#include "shell/ansicht/zeichnungsansicht.h"
#include "shell/fenster/formen.h"
#include "shell/fenster/raumfenster.h"
#include "files/symboldatei.h"
#include "shell/fenster/kontextmenue.h"
#include "shell/ansicht/zeichenflaeche.h"

namespace {

// Labels and patterns alternate, and a pair's position, counted from 1, is the filter index: 1
// CAD, 2 plot, 3 SVG, 4 CGM, 5 all. DXFDWG1Click passes 1 and SVG1Click passes 3, so a pair
// inserted before SVG would shift what that command preselects.
const QString cadfilter = QStringLiteral(
    "CAD-Dateien (*.DXF,*.DWG)|*.dxf;*.dwg|"
    "Plotdateien|*.plt;*.hgl;*.rtl;*.hg;*.plo;*.hp;*.hp1;*.hp2;*.hpg;*.hpgl;*.hpgl2;*.gl2;*.prn;*.spl|"
    "SVG-Dateien (*.svg)|*.svg|CGM-Dateien (*.cgm)|*.cgm|"
    "Alle CAD- und Plotdateien|*.dxf;*.dwg;*.plt;*.hgl;*.rtl;*.hg;*.plo;*.hp;*.hp1;*.hp2;*.hpg;*.hpgl;*.hpgl2;"
    "*.gl2;*.prn;*.spl;*.svg;*.cgm");

// The sheet question of a drawing with several sheets.
class TDWG2007Dialog : public QDialog
{
public:
    explicit TDWG2007Dialog(QWidget *besitzer) : QDialog(besitzer)
    {
        setObjectName(QStringLiteral("DWG2007Dialog"));
        setWindowTitle(QStringLiteral("DWG/DXF-Importieren"));
        auto *g = new QGridLayout(this);
        g->addWidget(new QLabel(QStringLiteral("Die gewählte Datei enthält mehrere Blätter."), this), 0, 0, 1, 2);
        g->addWidget(new QLabel(QStringLiteral("Bitte wählen Sie das Blatt, das importiert werden soll:"), this), 1, 0,
                     1, 2);
        cbLayouts = new QComboBox(this);
        cbLayouts->setObjectName(QStringLiteral("cbLayouts"));
        g->addWidget(cbLayouts, 2, 0);
        auto *ok = new QPushButton(QStringLiteral("Ok"), this);
        ok->setObjectName(QStringLiteral("Button2"));
        ok->setDefault(true);
        g->addWidget(ok, 2, 1);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    }
    // The sheets of this file, the first one chosen.
    void blaetterzeigen(const QStringList &namen)
    {
        // The start-up dialog serves one file after another, so the sheets of the previous file
        // have to go first. Without names the index is -1, not 0.
        cbLayouts->clear();
        cbLayouts->addItems(namen);
        cbLayouts->setCurrentIndex(namen.isEmpty() ? -1 : 0);
    }
    QComboBox *cbLayouts;
};

// The start-up form of that name, else one of the caller's own made by
// 'machen' (where no start-up made the forms).
template <class F, class Machen> F &startform(const char *name, std::unique_ptr<F> &eigene, Machen machen)
{
    // The cast gives null both when no form has this name and when it is of another type. A form
    // found here stays with its owner and 'eigene' remains empty; otherwise 'eigene' owns the new
    // form and must outlive the returned reference.
    if (auto *form = dynamic_cast<F *>(formsuchen(QString::fromLatin1(name))))
        return *form;
    eigene.reset(machen());
    return *eigene;
}

void ebenenlistenfuellen()
{
    meldewege().ebenenlisten->ebenenlistefuellen();
    meldewege().ebenenlisten->unterebenenlistefuellen();
}

// The CAD import as drawing objects, with the adjustment dialog.
void cadimportausfuehren(int filterindex)
{
    if (speicher.dateioperation)
        return;
    Dateiwahl wahl;
    wahl.titel = QStringLiteral("DXF/DWG importieren");
    wahl.filter = cadfilter;
    wahl.filterindex = filterindex;
    wahl.ordner = pfadeinstellungen.grafikordner;
    const Dateiwahlergebnis e = dateiwaehlen(raumfenster().hauptfenster(), wahl);
    if (!e.gewaehlt || e.dateiname.isEmpty()) {
        ebenenlistenfuellen();
        speicher.beschaeftigt = 0;
        return;
    }
    // Remembered before the import starts, so the next file choice opens in this folder even if
    // reading fails. The picture commands use the same entry.
    pfadeinstellungen.grafikordner = QFileInfo(e.dateiname).absolutePath();
    cadimportdatei(e.dateiname);
}

} // namespace

QWidget *dwg2007dialoganlegen()
{
    return new TDWG2007Dialog(raumfenster().hauptfenster());
}

int cadblattfragen(const QStringList &namen)
{
    std::unique_ptr<TDWG2007Dialog> eigene;
    TDWG2007Dialog &frage = startform<TDWG2007Dialog>(
        "DWG2007Dialog", eigene, [] { return new TDWG2007Dialog(raumfenster().hauptfenster()); });
    frage.blaetterzeigen(namen);
    // The dialog's result is not looked at: closing the window without Ok still returns the entry
    // shown, at first sheet 0. An empty list of names gives -1.
    formausfuehren(frage);
    return frage.cbLayouts->currentIndex();
}

void cadimportdatei(const QString &dateiname)
{
    // Tested here as well as in cadimportausfuehren, because a file dropped onto the canvas comes
    // straight to this function.
    if (speicher.dateioperation)
        return;
    // The version check answers through cadimport.dwgimportabbruch, not through a return value.
    // Leaving at this point needs no tidying up, since the selection, the busy flag and the cursor
    // have not been touched yet.
    checkdwgversion(dateiname);
    if (cadimport.dwgimportabbruch)
        return;
    auswahlaufheben();
    speicher.beschaeftigt = 1;
    meldewege().fortschritt->wartecursor(true);
    cadimport.stapelkonvertierung = 0;
    const Cadergebnis ergebnis = cadimportieren(dateiname);
    // These resets stand before the test of 'gelesen', so a failed read passes through them too
    // and its message appears with the normal cursor.
    meldewege().fortschritt->wartecursor(false);
    speicher.beschaeftigt = 0;
    global.importaktiv = 0;
    // The import adds to the drawing only while it runs.
    plandatei.einfuegemodus = 0;
    if (!ergebnis.gelesen) {
        meldungzeigen(ergebnis.fehler, Meldungsart::Fehler);
        ebenenlistenfuellen();
        meldewege().zeichnung->figurzeichnen();
        return;
    }
    // The first layer of the import becomes the active one, even when the file brought no objects.
    global.aktiverplanteil = cadimport.importebene;
    if (ergebnis.objekte > 0) {
        // Scaling and moving below act on whatever is selected, so the selection is rebuilt from
        // the named layers starting at importebene. With importebene 4 and names on layers 4, 5
        // and 6, those three are selected and the unnamed rest is skipped.
        auswahlleeren();
        for (int n = cadimport.importebene; n <= planteilmaximum; ++n)
            if (!global.planteilnamen[n].isEmpty())
                planteilauswaehlen(uint8_t(n), false);
        auswahlauswerten();
        meldewege().zeichnung->punktmarkenloeschen();
        markergrenzenermitteln();
        speicher.auswahlvorhanden = 1;
        std::unique_ptr<Timportformat> eigene;
        Timportformat &anpassen = startform<Timportformat>(
            "importformat", eigene, [] { return new Timportformat(inipfadermitteln(), raumfenster().hauptfenster()); });
        // The first showing reads the stored settings, of which the filter
        // of the picture import dialog takes effect.
        if (importanpassen.ersteanzeige) {
            // The record is dropped at the end of the block; the call is made for its effect on
            // the shared state.
            timportformat format;
            importformatladen(format);
        }
        // Reset before the dialog, so the factor of an earlier import is not applied again when
        // the user closes the dialog without setting one.
        importanpassen.importfaktor = 1.0;
        formausfuehren(anpassen);
        // A factor of 0 would collapse the objects into one point and 1 would change nothing, so
        // both skip the scaling.
        const double faktor = importanpassen.importfaktor;
        if (faktor != 0.0 && faktor != 1.0)
            auswahlskalieren(faktor, faktor);
        // Scaling changed the bounds that the move reads, so they are worked out again first. With
        // the sheet at 0,0 and 297 high, and bounds xmin 50 and ymax 400, the shift is -50 and
        // -103: the smallest x lands on blattx, the largest y on blatty + blatthoehe.
        auswahlauswerten();
        auswahlverschieben(global.blattx - global.auswahlxmin,
                           global.blatty + global.blatthoehe - global.auswahlymax);
        auswahlauswerten();
        auswahlaufheben();
    }
    speicher.geaendert = 1;
    meldewege().zeichnung->vollbild();
    ebenenlistenfuellen();
    meldewege().zeichnung->figurzeichnen();
}

namespace {

// The common ending of an import that created an image.
void bildabschliessen(int32_t position)
{
    // The object is stamped with the current undo step as the one that created it, so callers must
    // run undoschrittanlegen before they create the object.
    erstellschrittsetzen(position, speicher.undoschritt);
    tauschschrittsetzen(position, 0);
    meldewege().zeichnung->objektzeichnen(position);
    meldewege().werkzeugstart->pfeilaktiv();
    auswahlsetzen(position, 1);
    speicher.auswahlvorhanden = 1;
    auswahlauswerten();
    meldewege().zeichnung->rahmenzeichnen();
    global.gewaehltesobjekt = position;
}

// pfadeinstellungen.importfilter remembers a position in this list, so inserting or moving a pair
// changes what a remembered number selects.
const QString grafikfilter = QStringLiteral(
    "BMP-Dateien (*.bmp)|*.bmp|GIF-Dateien (*.gif)|*.gif|JPEG-Dateien (*.jpg)|*.jpg;*.jpeg|"
    "PCX-Dateien (*.pcx)|*.pcx|PCD-Dateien (*.pcd)|*.pcd|PDF-Dateien (*.pdf)|*.pdf|PNG-Dateien (*.png)|*.png|"
    "PSD-Dateien (*.psd)|*.psd|TIFF-Dateien (*.tif)|*.tif;*.tiff|Metafiles (*.wmf)|*.wmf|"
    "Alle Grafikdateien|*.bmp;*.gif;*.jpg;*.jpeg;*.pcx;*.pcd;*.pdf;*.png;*.psd;*.tif;*.tiff;*.wmf");

} // namespace

bool metafileplatzieren(const QByteArray &metafile, QSizeF millimeter)
{
    // Fitted to the sheet with its proportions kept, by its size at 3
    // pixels per millimetre (a metafile at 96 dpi).
    const double w = millimeter.width() * 96.0 / 25.4 / 3.0, h = millimeter.height() * 96.0 / 25.4 / 3.0;
    // Example with a sheet 420 wide and high enough: a metafile 400 mm wide measures 400 * 96 /
    // 25.4 / 3, about 504, so f is 1.2 and the picture is placed about 333 wide at zoom 1. A sheet
    // side of 0 is left out of the fit.
    double f = 1.0, g = 1.0;
    if (global.blattbreite > 0 && w > global.blattbreite)
        f = w / global.blattbreite;
    if (global.blatthoehe > 0 && h > global.blatthoehe)
        g = h / global.blatthoehe;
    // The larger ratio shrinks both sides, which keeps the proportions. The 1.0 in the list stops
    // a small metafile from being enlarged.
    const double k = std::max({f, g, 1.0});
    // Corners are handed over divided by the zoom: blattx 100 at zoom 2 gives x1 = 50. A zoom of 0
    // or less counts as 1, so the divisions below stay defined.
    const double z = global.zoomfaktor > 0 ? global.zoomfaktor : 1.0;
    const double x1 = global.blattx / z, y1 = global.blatty / z;
    const double breite = millimeter.width() / k / z, hoehe = millimeter.height() / k / z;
    undoschrittanlegen();
    // Three corners define the picture: the origin, the end of its width and the end of its
    // height. Without a positive position no object exists, and bildabschliessen must not run.
    const int32_t pos = metafileerzeugen(0, metafile, x1, y1, x1 + breite, y1, x1, y1 + hoehe);
    if (pos <= 0)
        return false;
    bildabschliessen(pos);
    return true;
}

bool bildplatzieren(const QImage &bild, int dpi)
{
    if (bild.isNull())
        return false;
    const double w = bild.width(), h = bild.height();
    double breite = 0, hoehe = 0;
    // With a stated resolution the picture keeps its real size: 1000 pixels at 254 dpi become 100
    // mm. This branch does not fit it to the sheet, so it may reach beyond the edges.
    if (dpi > 0) {
        breite = w / dpi * 25.4;
        hoehe = h / dpi * 25.4;
    } else {
        // Without a resolution, 1500 x 900 pixels become 500 x 300. On a sheet of 400 x 300 the
        // ratios are 1.25 and 1, so both sides are divided by 1.25 and the picture is placed at
        // 400 x 240.
        breite = w / 3.0;
        hoehe = h / 3.0;
        double f = 1.0, g = 1.0;
        if (global.blattbreite > 0 && breite > global.blattbreite)
            f = breite / global.blattbreite;
        if (global.blatthoehe > 0 && hoehe > global.blatthoehe)
            g = hoehe / global.blatthoehe;
        const double k = std::max(f, g);
        if (k > 1.0) {
            breite /= k;
            hoehe /= k;
        }
    }
    const double z = global.zoomfaktor > 0 ? global.zoomfaktor : 1.0;
    // The picture creator only scales its corners (no scroll origin).
    const double x1 = global.blattx / z, y1 = global.blatty / z;
    undoschrittanlegen();
    // The bitmap object gets an opaque copy; the transparency travels separately as the mask built
    // below.
    QImage farbbild = bild.hasAlphaChannel() ? bild.convertToFormat(QImage::Format_RGB32) : bild;
    const int32_t pos = bitmaperzeugen(farbbild, x1, y1, x1 + breite / z, y1, x1, y1 + hoehe / z, 0);
    if (pos <= 0)
        return false;
    if (bild.hasAlphaChannel()) {
        // Palette, one-bit and 16-bit pictures come in other formats: the
        // alpha is read from a 32-bit copy.
        const QImage argb = bild.convertToFormat(QImage::Format_ARGB32);
        // One byte per pixel in the picture's own size, from 0 for transparent to 255 for opaque.
        QImage maske(bild.size(), QImage::Format_Grayscale8);
        // Each row is fetched by scanLine because Qt pads rows to four bytes: a mask 5 pixels wide
        // uses 8 bytes a row, so counting through the whole buffer by width would skew it.
        for (int y = 0; y < bild.height(); ++y) {
            const QRgb *quelle = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
            uchar *ziel = maske.scanLine(y);
            for (int x = 0; x < bild.width(); ++x)
                ziel[x] = uchar(qAlpha(quelle[x]));
        }
        // The mask has to be set before bildabschliessen, which draws the object at once.
        alphamaskesetzen(pos, maske);
    }
    bildabschliessen(pos);
    return true;
}

namespace {

// A CAD or plot file as one picture: the sheet painted into a metafile,
// placed fitted to the sheet at its top-left corner.
void cadbildimportieren()
{
    Dateiwahl wahl;
    wahl.titel = QStringLiteral("DXF/DWG als Bild importieren");
    wahl.filter = cadfilter;
    wahl.ordner = pfadeinstellungen.grafikordner;
    const Dateiwahlergebnis e = dateiwaehlen(raumfenster().hauptfenster(), wahl);
    if (!e.gewaehlt || e.dateiname.isEmpty())
        return;
    pfadeinstellungen.grafikordner = QFileInfo(e.dateiname).absolutePath();
    checkdwgversion(e.dateiname);
    if (cadimport.dwgimportabbruch)
        return;
    auswahlaufheben();
    // Kinds without a reader are turned away before the busy flag and the wait cursor are set, so
    // this return has nothing to reset.
    const Cadformat format = cadformatfuer(e.dateiname);
    if (format == Cadformat::Keines) {
        meldungzeigen(QStringLiteral("Dateien der Art %1 können nicht als Bild importiert werden.")
                          .arg(QStringLiteral(".") + QFileInfo(e.dateiname).suffix()),
                      Meldungsart::Fehler);
        return;
    }
    speicher.beschaeftigt = 1;
    meldewege().fortschritt->wartecursor(true);
    QString fehler;
    std::optional<QByteArray> metafile;
    {
        // The model lives only while the picture is painted.
        auto zeichnung = std::make_unique<CadZeichnung>();
        if (cadzeichnungladen(e.dateiname, *zeichnung, fehler))
            metafile = cadalsmetafile(*zeichnung, 0, fehler);
    }
    meldewege().fortschritt->wartecursor(false);
    speicher.beschaeftigt = 0;
    // 'metafile' stays empty when loading or painting fails, so the one test of 'mm' covers both,
    // as well as a metafile without a readable size. It also means that both optionals hold a
    // value at the call below.
    const std::optional<QSizeF> mm = metafile ? metafilemillimeter(*metafile) : std::nullopt;
    if (!mm) {
        meldungzeigen(fehler, Meldungsart::Fehler);
        return;
    }
    metafileplatzieren(*metafile, *mm);
}

} // namespace

void DXFDWGalsBild1Click() { cadbildimportieren(); }

void DXFDWG1Click() { cadimportausfuehren(1); }

void SVG1Click() { cadimportausfuehren(3); }

void Bitmap2Click()
{
    erzeugung.fuellbitmap = 0;
    // The number of the running tool is set aside for the time of the import and put back
    // afterwards, whether or not a file was chosen.
    const uint16_t funktion = global.funktion;
    global.funktion = 100;
    speicher.beschaeftigt = 1;
    Dateiwahl wahl;
    wahl.titel = QStringLiteral("Grafik importieren");
    wahl.filter = grafikfilter;
    wahl.filterindex = pfadeinstellungen.importfilter;
    wahl.ordner = pfadeinstellungen.grafikordner;
    // The choice holds a pointer to this preview and a callback that captures it by reference, so
    // it must live until dateiwaehlen has returned.
    Bildvorschau vorschau;
    wahl.vorschau = &vorschau;
    wahl.auswahlgeaendert = [&vorschau](const QString &datei) { grafikvorschauladen(vorschau, datei); };
    const Dateiwahlergebnis e = dateiwaehlen(raumfenster().hauptfenster(), wahl);
    if (e.gewaehlt && !e.dateiname.isEmpty()) {
        // The dialog keeps the filter chosen last.
        pfadeinstellungen.importfilter = e.filterindex;
        pfadeinstellungen.grafikordner = QFileInfo(e.dateiname).absolutePath();
        grafikdateiimportieren(e.dateiname);
    }
    global.funktion = funktion;
    speicher.beschaeftigt = 0;
    // The busy flag held back the command state while the placed picture was
    // selected: the Bitmaps and area commands follow the selection now.
    if (speicher.auswahlvorhanden)
        auswahlauswerten();
}

void grafikvorschauladen(Bildvorschau &vorschau, const QString &datei)
{
    const QFileInfo info(datei);
    QImage bild;
    // A folder or a missing file leaves 'bild' null, and the end of the function then empties the
    // preview instead of keeping the last picture.
    if (info.isFile()) {
        const QString endung = info.suffix().toUpper();
        if (endung == QLatin1String("PDF")) {
            QBuffer pdfvorschaustrom;
            pdfvorschaustrom.open(QIODevice::ReadWrite);
            if (ladevorschau(datei, pdfvorschaustrom)) {
                // Writing the preview left the buffer's position behind the data. Loading starts
                // at the current position, so without the rewind it would find nothing.
                pdfvorschaustrom.seek(0);
                bild.load(&pdfvorschaustrom, "BMP");
            }
        } else if (endung == QLatin1String("WMF")) {
            const std::optional<QByteArray> metafile = katalogmetafilelesen(datei);
            double verhaeltnis = 1.0;
            if (metafile && metafilekopflesen(*metafile))
                bild = metafilebild(*metafile, verhaeltnis);
        } else {
            QImageReader leser(datei);
            // The limit is in megabytes: 12000 x 10000 pixels at 32 bits need about 458 and are
            // still read. It is a static setting of Qt and therefore holds for the other image
            // readers of the process too.
            leser.setAllocationLimit(1024);
            bild = leser.read();
        }
    }
    if (bild.isNull())
        vorschau.leeren();
    else
        vorschau.bildsetzen(bild);
}

void grafikdateiimportieren(const QString &dateiname)
{
    const QString e_dateiname = dateiname;
    {
        // Each branch below switches the wait cursor off itself before it opens a message or a
        // dialog; a new branch has to do the same.
        meldewege().fortschritt->wartecursor(true);
        auswahlaufheben();
        // Dot and upper case give one spelling to compare: both "plan.jpeg" and "plan.JPEG" yield
        // ".JPEG".
        const QString endung = QStringLiteral(".") + QFileInfo(e_dateiname).suffix().toUpper();
        static const QStringList bilder = {QStringLiteral(".BMP"), QStringLiteral(".GIF"), QStringLiteral(".JPG"),
                                           QStringLiteral(".JPEG"), QStringLiteral(".PNG"), QStringLiteral(".TIF"),
                                           QStringLiteral(".TIFF"), QStringLiteral(".PCX"), QStringLiteral(".PSD"),
                                           QStringLiteral(".PCD")};
        if (endung == QLatin1String(".WMF")) {
            meldewege().fortschritt->wartecursor(false);
            const std::optional<QByteArray> metafile = katalogmetafilelesen(e_dateiname);
            const std::optional<QSizeF> mm = metafile ? metafilemillimeter(*metafile) : std::nullopt;
            if (!mm)
                meldungzeigen(QStringLiteral("Die Metadatei %1 kann nicht gelesen werden.")
                                  .arg(QFileInfo(e_dateiname).fileName()),
                              Meldungsart::Fehler);
            else
                metafileplatzieren(*metafile, *mm);
        } else if (endung == QLatin1String(".PDF")) {
            std::unique_ptr<Tpdfimport> eigene;
            Tpdfimport &dialog = startform<Tpdfimport>(
                "pdfimport", eigene,
                [] { return new Tpdfimport(QString(), inipfadermitteln(), raumfenster().hauptfenster()); });
            // The start-up dialog is used again for each PDF file, so the file must be set before
            // FormShow runs.
            dialog.pdfdateisetzen(e_dateiname);
            meldewege().fortschritt->wartecursor(false);
            // The order matters: a false result of FormShow skips the dialog, and the picture is
            // looked at only after the user accepted. The dialog's resolution goes along as dpi,
            // so a page 827 pixels wide at 100 dpi is placed about 210 mm wide.
            if (dialog.FormShow() && formausfuehren(dialog) == QDialog::Accepted && !dialog.bild().isNull())
                bildplatzieren(dialog.bild(), dialog.pdfaufloesung);
        } else if (bilder.contains(endung)) {
            // An extension from the list does not promise a reader: a format for which Qt has no
            // plugin gives a null image and ends in the message.
            QImageReader leser(e_dateiname);
            leser.setAllocationLimit(1024);
            const QImage bild = leser.read();
            meldewege().fortschritt->wartecursor(false);
            if (bild.isNull())
                meldungzeigen(QStringLiteral("Die Grafikdatei %1 kann nicht gelesen werden.")
                                  .arg(QFileInfo(e_dateiname).fileName()),
                              Meldungsart::Fehler);
            else
                bildplatzieren(bild, dpiauspixelprometer(bilddateipixelprometer(e_dateiname)));
        } else {
            meldewege().fortschritt->wartecursor(false);
            meldungzeigen(QStringLiteral("Dateien der Art %1 können nicht als Grafik importiert werden.").arg(endung),
                          Meldungsart::Fehler);
        }
    }
}

void Scannen1Click()
{
    // The window takes no input while the scanner works.
    QMainWindow *fenster = raumfenster().hauptfenster();
    if (fenster)
        fenster->setEnabled(false);
    QString fehler;
    double dpi = 0;
    // The window is enabled again directly after the scan, before the result is tested, so the
    // returns below cannot leave it locked.
    const QImage bild = scannen(fehler, dpi);
    if (fenster)
        fenster->setEnabled(true);
    if (bild.isNull()) {
        meldungzeigen(fehler, Meldungsart::Fehler);
        return;
    }
    // A page of 32768 pixels or more a side is not placed.
    if (bild.width() >= 32768 || bild.height() >= 32768)
        return;
    auswahlaufheben();
    bildplatzieren(bild, dpiausdpi(dpi));
}

bool importdatei(const QString &dateiname)
{
    if (cadformatfuer(dateiname) != Cadformat::Keines)
        return true;
    // This list decides about drops only and is shorter than the one in grafikdateiimportieren:
    // WMF, PCX, PSD and PCD are not in it. A new picture kind has to be entered in both, here in
    // lower case without the dot.
    static const QStringList bilder = {QStringLiteral("bmp"), QStringLiteral("gif"), QStringLiteral("jpg"),
                                       QStringLiteral("jpeg"), QStringLiteral("png"), QStringLiteral("tif"),
                                       QStringLiteral("tiff"), QStringLiteral("pdf")};
    return bilder.contains(QFileInfo(dateiname).suffix().toLower());
}

namespace {

QString abgelegtedatei(const QMimeData *daten)
{
    // Only the first URL counts, so a drop of several files imports one. The emptiness test must
    // come before front(), which needs at least one entry.
    if (!daten || !daten->hasUrls() || daten->urls().isEmpty() || !daten->urls().front().isLocalFile())
        return {};
    const QString name = daten->urls().front().toLocalFile();
    return QFileInfo(name).isFile() && importdatei(name) ? name : QString();
}

// A symbol text: the file on the first line, the insertion point (1..5) as
// the first character of the second, the angle on the third without its
// last character.
struct Symboltext
{
    QString datei;
    // These defaults stay in force when the text has no usable angle; the insertion point falls
    // back to 1 on its own below.
    uint8_t ankerpunkt = 1;
    float winkel = 0.0f;
};
std::optional<Symboltext> symboltextlesen(const QMimeData *daten)
{
    // Data with URLs is left to abgelegtedatei, so a dropped file that also offers its name as
    // text is not taken for a symbol.
    if (!daten || daten->hasUrls() || !daten->hasText())
        return std::nullopt;
    // "\r\n" stands first in the pattern; otherwise a Windows line end would split twice and put
    // an empty line between the fields.
    const QStringList zeilen = daten->text().split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    if (zeilen.size() < 2)
        return std::nullopt;
    Symboltext t;
    t.datei = zeilen[0];
    while (t.datei.endsWith(QLatin1Char(' ')))
        t.datei.chop(1);
    // An existing file on the first line is what tells a symbol text from other dropped text of
    // two or more lines.
    if (t.datei.isEmpty() || !QFileInfo(t.datei).isFile())
        return std::nullopt;
    const QString anker = zeilen[1].left(1);
    // Text that is no number gives 0 and falls back to 1 like other values out of range: "3" stays
    // 3, while "7" and "x" become 1.
    const int a = anker.toInt();
    t.ankerpunkt = uint8_t(a >= 1 && a <= 5 ? a : 1);
    if (zeilen.size() >= 3 && !zeilen[2].isEmpty()) {
        // "45,5°" loses its last character, then the comma becomes the point that toFloat expects,
        // giving 45.5. The finite test is needed because toFloat also accepts "inf" and "nan".
        QString w = zeilen[2].left(zeilen[2].size() - 1);
        w.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const float v = w.toFloat(&ok);
        t.winkel = ok && std::isfinite(v) ? v : 0.0f;
    }
    return t;
}

} // namespace

void importablageanschliessen()
{
    TZeichnungsansicht *ansicht = raumfenster().ansichtzeiger();
    TZeichenflaeche *flaeche = ansicht ? ansicht->Zeichenflaeche : nullptr;
    if (!flaeche)
        return;
    // The first callback decides whether a drop is accepted, the second carries it out. Both ask
    // the same two helpers, so data that was accepted is either a symbol text or yields a file
    // name here.
    ablagefilteranlegen(
        *flaeche,
        [](const QMimeData *daten) { return !abgelegtedatei(daten).isEmpty() || symboltextlesen(daten).has_value(); },
        [](const QMimeData *daten, QPoint p) {
            if (const std::optional<Symboltext> t = symboltextlesen(daten)) {
                // clr runs before the drag fields are filled, and the fields must be complete
                // before ziehsymboleinsetzen, which gets no arguments and relies on the shared
                // state.
                meldewege().werkzeugstart->clr();
                eingabe.ziehsymbol = t->datei;
                eingabe.ziehankerpunkt = t->ankerpunkt;
                eingabe.ziehwinkel = t->winkel;
                ziehsymboleinsetzen();
                ziehsymbolablegen(p.x(), p.y());
                return;
            }
            const QString datei = abgelegtedatei(daten);
            if (cadformatfuer(datei) != Cadformat::Keines)
                cadimportdatei(datei);
            else
                grafikdateiimportieren(datei);
        });
}
