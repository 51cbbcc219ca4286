/*
 * Moves content between the object store and the system clipboard, and cuts or copies objects
 * along a frame. A copy builds its data in the configured format and signals failure only through
 * zwischenablagefehler, which the cut and copy handlers clear beforehand and read afterwards. A
 * paste tests the clipboard's formats in a fixed order, turns the first match into objects and
 * ends with a check of the data structure. Selection bounds, frame and sheet corner are in drawing
 * units, while the last click is in screen pixels. Multiplying pixels by global.zoomfaktor gives
 * drawing units, and dividing goes the other way.
 */
#include "shell/bearbeiten/zwischenablagebefehle.h"

#include <QAbstractButton>
#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <limits>

#include "files/plandatei.h"
#include "files/symboldatei.h"
#include "exchange/bereichsvg.h"
#include "files/zeichenhilfeneinstellungen.h"
#include "input/eingabezustand.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "kernel/bearbeitung/duplizieren.h"
#include "kernel/bearbeitung/rahmenschnitt.h"
#include "kernel/bearbeitung/skalieren.h"
#include "kernel/bearbeitung/verschieben.h"
#include "kernel/speicher/entfernen.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/notsicherung.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektkopien.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/leihgabe.h"
#include "platform/leinwandbild.h"
#include "platform/leinwandmaler.h"
#include "platform/meldung.h"
#include "platform/metafileschreiber.h"
#include "platform/runden.h"
#include "platform/zwischenablage.h"
#include "platform/dateiersetzen.h"
#include "render/bildaufbau.h"
#include "shell/fenster/menues.h"
#include "shell/fenster/raumfenster.h"
#include "shell/fenster/shellzustand.h"

uint8_t zwischenablagefehler = 0;

namespace {

// The largest picture side the bitmap copy renders; beyond it the copy
// fails instead of asking for gigabytes.
constexpr int bildseitemaximum = 16384;

// Only the selection is rendered or written while a clipboard copy runs;
// the flag is back as it was however the copy ends.
struct Kopiermodus
{
    Leihgabe<uint8_t> kopie{darstellbarkeit.zwischenablagekopie, uint8_t(1)};
};

QClipboard *ablage()
{
    // QGuiApplication owns the clipboard, so the cast yields null when only a QCoreApplication or
    // no application object exists. Callers have to test the result.
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

bool dateischreiben(const QString &name, const QByteArray &daten)
{
    if (name.isEmpty())
        return false;
    // QSaveFile collects the data in a temporary file, so a failed open or a short write leaves
    // the previous contents of the target in place. The closing step is reached only after the
    // full size was written.
    QSaveFile datei(name);
    return datei.open(QIODevice::WriteOnly) && datei.write(daten) == daten.size() && dateiabschliessen(datei);
}

QByteArray dateilesen(const QString &name)
{
    QFile datei(name);
    // A missing name, a file that cannot be opened and an empty file all give the same empty
    // result, which symbolausdatei takes as nothing to paste.
    if (name.isEmpty() || !datei.open(QIODevice::ReadOnly))
        return {};
    return datei.readAll();
}

void vollbild()
{
    // The frame commands set teilbild together with a redraw rectangle. It is reset before drawing
    // so that their restriction does not carry over to this redraw.
    global.teilbild = 0;
    meldewege().zeichnung->figurzeichnen();
}

void rahmeninauswahl()
{
    // Turns the visible frame into an ordinary selection. Unlike in Kopieren1Click the change is
    // permanent, because the cut goes on to remove the selected objects.
    if (global.rahmensichtbar == 1) {
        objektgrenzenermitteln();
        speicher.auswahlvorhanden = 1;
        global.rahmensichtbar = 0;
    }
}

// The pasted picture (bitmap or metafile) is stamped with the current undo
// step, drawn and selected, and the arrow tool takes over.
void eingefuegteszeigen(int32_t position)
{
    // A position of zero or below means that no object was created, so there is nothing to stamp
    // or draw.
    if (position <= 0)
        return;
    neueneintragstempeln(position, 1);
    meldewege().zeichnung->objektzeichnen(position);
    auswahlauswerten();
    meldewege().zeichnung->rahmenzeichnen();
    meldewege().werkzeugstart->pfeilaktiv();
}

// A picture from the clipboard at the last click (or the sheet's corner),
// one picture pixel per screen pixel.
void bildeinfuegen(QImage bild)
{
    // The old selection goes first, so that the evaluation in eingefuegteszeigen does not count it
    // along with the new picture.
    if (speicher.auswahlvorhanden == 1) {
        auswahlaufheben();
        meldewege().zeichnung->rahmenloeschen();
    }
    bild = bild.convertToFormat(QImage::Format_RGB888);
    // A null picture stays null through the conversion. Leaving here, before undoschrittanlegen,
    // avoids an undo step without a change.
    if (bild.isNull())
        return;
    undoschrittanlegen();
    erzeugung.fuellbitmap = 0;
    meldewege().werkzeugstart->pfeilaktiv();
    // A coordinate of exactly 0 on either axis counts as no click. The sheet corner is in drawing
    // units and is divided to get pixels: blattx 400 at zoomfaktor 4 gives x = 100, and a picture
    // 200 pixels wide then spans 100 to 300.
    const bool geklickt = global.cursorx != 0.0 && global.cursory != 0.0;
    const double x = geklickt ? global.cursorx : global.blattx / global.zoomfaktor;
    const double y = geklickt ? global.cursory : global.blatty / global.zoomfaktor;
    const int32_t position =
        bitmaperzeugen(bild, x, y, x + bild.width(), y, x, y + bild.height(), 0);
    eingefuegteszeigen(position);
}

// A vector picture from the clipboard as a metafile object at the sheet's
// corner, in its own size in millimetres. A picture that does not convert
// creates nothing.
void vektorbildeinfuegen(const QByteArray &svg)
{
    // The conversion runs before anything is changed, so a faulty picture leaves the selection and
    // the undo steps as they were.
    const std::optional<Svgmetafile> metafile = svgalsmetafile(svg);
    if (!metafile) {
        meldungzeigen(QStringLiteral("Das Vektorbild in der Zwischenablage ist fehlerhaft und kann nicht eingefügt "
                                     "werden."),
                      Meldungsart::Warnung);
        return;
    }
    if (speicher.auswahlvorhanden == 1) {
        auswahlaufheben();
        meldewege().zeichnung->rahmenloeschen();
    }
    undoschrittanlegen();
    meldewege().werkzeugstart->pfeilaktiv();
    // Position and size are both divided by the zoom factor, which treats one drawing unit as one
    // millimetre. A picture 50 mm wide spans 100 pixels at zoomfaktor 0.5.
    const double z = global.zoomfaktor;
    const double x = global.blattx / z, y = global.blatty / z;
    const double w = metafile->breitemm / z, h = metafile->hoehemm / z;
    eingefuegteszeigen(metafileerzeugen(0, metafile->metafile, x, y, x + w, y, x, y + h));
}

// A picture of pixels on the clipboard. Some platforms also offer an SVG
// picture as an image (rasterised by Qt); without a pixel format beside it,
// it is pasted as the vector picture it is.
bool rasterbildvorhanden(const QMimeData *daten)
{
    if (!daten || !daten->hasImage())
        return false;
    const QString svg = zwischenablagemimetyp(zwischenablagemetafile);
    if (!daten->hasFormat(svg))
        return true;
    const QStringList typen = daten->formats();
    // One further image type is enough to count as pixels: SVG with image/png gives true, SVG with
    // only text/plain gives false.
    return std::any_of(typen.begin(), typen.end(), [&svg](const QString &typ) {
        return typ != svg && (typ.startsWith(QLatin1String("image/")) || typ == QLatin1String("application/x-qt-image"));
    });
}

// A whole plan from the temporary plan file, added to the drawing.
void planeinfuegen()
{
    if (speicher.auswahlvorhanden == 1 || global.rahmensichtbar == 1) {
        auswahlaufheben();
        meldewege().zeichnung->rahmenloeschen();
    }
    if (speicher.dateioperation != 0)
        return;
    // Entries above this count come from the plan. With 120 objects before and 150 after reading,
    // the loop below marks 121 to 150.
    const int32_t ende = speicher.objektanzahl;
    meldewege().werkzeugstart->cursormodusbeenden();
    speicher.auswahlvorhanden = 0;
    global.rahmensichtbar = 0;
    // Insert mode applies only when the drawing already holds objects. For an empty drawing the
    // flag stays 0 while the plan is read.
    plandatei.einfuegemodus = ende > 0 ? 1 : 0;
    try {
        pladateilesen(shell.clipzeichnungsdatei);
        datenstrukturpruefen();
        meldewege().werkzeugstart->pfeilaktiv();
        // Insert mode ends before the command states are refreshed. The second reset after the
        // catch covers the case where an exception skipped this one.
        plandatei.einfuegemodus = 0;
        raumfenster().befehlsstandauffrischen();
        speicher.geaendert = 1;
    } catch (const std::exception &) {
    }
    plandatei.einfuegemodus = 0;
    // Indices start at 1, and entries that are no longer alive are passed over. After an exception
    // the loop still runs and marks whatever was added up to then.
    for (int32_t i = ende + 1; i <= speicher.objektanzahl; ++i)
        if (eintraglebt(i))
            speicher.objektmarkiert[i] = 1;
    auswahlauswerten();
    meldewege().zeichnung->vollbild();
    speicher.beschaeftigt = 0;
    plandatei.ladenverworfen = 0;
    // As after opening a drawing: the first user line style and the
    // autosave counter start afresh.
    strichmusterruecksetzen();
}

// The symbol just read (selected, its box's top-left corner at the origin)
// goes to the active layer's scale and to the last click by the insertion
// point, or to the sheet's corner before any click.
void symbolplatzieren()
{
    // The steps build on each other: the selection is evaluated first, then scaled, and only then
    // placed, so that the placement works with the final size.
    auswahlauswerten();
    symbolmassstabanpassen();
    // symbolhinsetzen receives drawing units, hence the multiplication of the click position: 300
    // pixels at zoomfaktor 0.5 become 150. As in bildeinfuegen, a 0 on either axis means no click.
    if (global.cursorx == 0.0 || global.cursory == 0.0)
        symbolhinsetzen(2, global.blattx, global.blatty);
    else
        symbolhinsetzen(meldewege().symbolplatzierung->einfuegepunkt(), global.cursorx * global.zoomfaktor,
                        global.cursory * global.zoomfaktor);
}

void symbolvorbereiten()
{
    // symbolplatzieren works on the selection as a whole, so objects still selected from before
    // would be scaled and moved along with the new symbol.
    if (speicher.auswahlvorhanden == 1 || global.rahmensichtbar == 1) {
        auswahlaufheben();
        meldewege().zeichnung->rahmenloeschen();
    }
}

// The result tells only whether the file had contents. When symboldatenlesen rejects the bytes,
// nothing is placed but the result is still true, so Einfgen1Click does not report an empty
// clipboard.
bool symbolausdatei(const QString &datei)
{
    const QByteArray daten = dateilesen(datei);
    if (daten.isEmpty())
        return false;
    symbolvorbereiten();
    speicher.beschaeftigt = 1;
    const bool gelesen = symboldatenlesen(daten, QStringLiteral(".TMP"));
    speicher.beschaeftigt = 0;
    if (gelesen)
        symbolplatzieren();
    return true;
}

void knopfanschliessen(const char *name, void (*befehl)())
{
    auto *knopf = raumfenster().komponente<QToolButton>(QString::fromLatin1(name));
    if (!knopf)
        return;
    // The button is also the context object of the connection, so the handler goes away with it
    // and the captured pointer cannot outlive the button.
    QObject::connect(knopf, &QToolButton::clicked, knopf, [knopf, befehl] {
        // In help mode the button's topic; help mode stays on.
        if (hilfemoduspruefen()) {
            raumfenster().hilfethemazeigen(knopf->property("Tag").toInt());
            return;
        }
        befehl();
    });
    // A widget inside a QToolBar is shown and hidden through its QAction, so the action that
    // belongs to this button has to be found and made visible.
    if (auto *leiste = qobject_cast<QToolBar *>(knopf->parentWidget()))
        for (QAction *a : leiste->actions())
            if (leiste->widgetForAction(a) == knopf)
                a->setVisible(true);
}

// Shared body of the frame cut and the frame copy, which differ only in the operation passed in.
// Without a dragged frame the selection's box serves as the frame.
void rahmenschnitt(void (*schnitt)(double, double, double, double))
{
    undoschrittanlegen();
    const double z = global.zoomfaktor;
    double x1 = global.auswahlxmin, y1 = global.auswahlymin, x2 = global.auswahlxmax, y2 = global.auswahlymax;
    // The frame may have been dragged in any direction, so its corners are sorted: a drag from
    // (80, 60) to (20, 10) gives x 20 to 80 and y 10 to 60.
    if (global.rahmenaufgezogen == 1) {
        x1 = std::min(global.rahmenx1, global.rahmenx2);
        x2 = std::max(global.rahmenx1, global.rahmenx2);
        y1 = std::min(global.rahmeny1, global.rahmeny2);
        y2 = std::max(global.rahmeny1, global.rahmeny2);
    }
    // The union of frame and selection box is taken before the operation runs, because the
    // operation may change the objects and the old area has to be redrawn too.
    const double bx1 = std::min(x1, global.auswahlxmin), by1 = std::min(y1, global.auswahlymin);
    const double bx2 = std::max(x2, global.auswahlxmax), by2 = std::max(y2, global.auswahlymax);
    schnitt(x1, y1, x2, y2);
    // The area is converted to pixels and widened by 10 on every side: a left edge of 200 units at
    // zoomfaktor 2 becomes 100 and then 90.
    global.neuzeichenbereich = {pixelrunden(bx1 / z) - 10, pixelrunden(by1 / z) - 10, pixelrunden(bx2 / z) + 10,
                                pixelrunden(by2 / z) + 10};
    global.teilbild = 1;
    auswahlauswerten();
    // Ends the mode that VerschiebenteilmarkierterObjekte1Click switches on. State, menu tick and
    // frame flag are reset together, before the redraw, so that they agree.
    global.teilmarkiertverschieben = 0;
    raumfenster().komponentemarkieren(QStringLiteral("VerschiebenteilmarkierterObjekte1"), false);
    global.rahmenaufgezogen = 0;
    meldewege().zeichnung->figurzeichnen();
}

void ausschneiden2() { Ausschneiden2Click(); }

} // namespace

QImage auswahlbilderzeugen()
{
    auswahlauswerten();
    const double z = global.zoomfaktor;
    const double xmin = global.auswahlxmin, ymin = global.auswahlymin;
    // The extent in pixels plus 5 pixels on each side. A selection 300 units wide at zoomfaktor 2
    // gives 160.
    const double breite = (global.auswahlxmax - xmin) / z + 10.0;
    const double hoehe = (global.auswahlymax - ymin) / z + 10.0;
    // The finite check has to precede the conversion to int, which is undefined for infinity and
    // NaN, and a NaN would also pass the size comparison. zwischenablagekopieren turns the
    // exception into its failure code.
    if (!std::isfinite(breite) || !std::isfinite(hoehe) || breite > bildseitemaximum || hoehe > bildseitemaximum)
        throw std::runtime_error("Bild zu groß");
    const int w = std::max(1, int(runden(breite))), h = std::max(1, int(runden(hoehe)));
    // The view starts 5 pixels before the selection. The renderer takes a
    // whole-unit origin: render from the unit below and cut the picture out
    // at the exact origin.
    const double x0 = xmin - 5.0 * z, y0 = ymin - 5.0 * z;
    // The fraction lost by rounding down returns as extra pixels. With xmin 100.7 and zoomfaktor
    // 0.1, x0 is 100.2, ox is 100 and dx is 2, so the picture is rendered 2 columns wider and
    // those columns are cut off at the end.
    const int32_t ox = int32_t(std::floor(x0)), oy = int32_t(std::floor(y0));
    const int dx = int(runden((x0 - ox) / z)), dy = int(runden((y0 - oy) / z));
    QImage bild(w + dx, h + dy, QImage::Format_RGB32);
    // QImage is null when its memory cannot be allocated. Otherwise its pixels are uninitialised,
    // hence the white fill before rendering.
    if (bild.isNull())
        throw std::runtime_error("kein Speicher für das Bild");
    bild.fill(Qt::white);
    {
        // The inner block ends both the copy flag and the canvas on the picture before the result
        // is cut out of it.
        const Kopiermodus modus;
        Leinwandbild leinwand(&bild);
        bildaufbauen(leinwand, Zeichenziel::bildpuffer, 1, speicher.objektanzahl, ox, oy, bild.width(), bild.height(),
                     0, 0, bild.width(), bild.height(), z, global.massstab);
    }
    return bild.copy(dx, dy, w, h);
}

QByteArray auswahlsvgerzeugen()
{
    auswahlauswerten();
    // The selection with a margin of 2 mm on every side.
    const Kopiermodus modus;
    // The origin is rounded down to whole units while the size stays exact. A selection from 10.6
    // to 30.6 gives origin 8 and width 24, so the picture runs from 8 to 32 and the margins shift
    // by less than one unit.
    const QByteArray svg = bereichsvgerzeugen(
        int32_t(std::floor(global.auswahlxmin - 2.0)), int32_t(std::floor(global.auswahlymin - 2.0)),
        global.auswahlxmax - global.auswahlxmin + 4.0, global.auswahlymax - global.auswahlymin + 4.0, QString());
    if (svg.isEmpty())
        throw std::runtime_error("Auswahl ohne Ausdehnung");
    return svg;
}

void zwischenablagekopieren()
{
    QClipboard *zwischenablage = ablage();
    try {
        // The data is assembled completely before the clipboard is touched, so a failure leaves
        // the clipboard's contents alone. The clipboard takes ownership on release; without a
        // clipboard the pointer frees the data.
        auto daten = std::make_unique<QMimeData>();
        switch (zeichenhilfeneinstellungen.clipboardexport) {
        case 2: daten->setImageData(auswahlbilderzeugen()); break;
        case 1: daten->setData(zwischenablagemimetyp(zwischenablagemetafile), auswahlsvgerzeugen()); break;
        case 3: {
            speicher.beschaeftigt = 1;
            const QByteArray plan = pladateierzeugen();
            speicher.beschaeftigt = 0;
            // The plan itself travels in the file, and the clipboard gets only a one-byte marker.
            // Writing the file first keeps the marker from being offered when the write failed.
            if (!dateischreiben(shell.clipzeichnungsdatei, plan))
                throw std::runtime_error("temp.zez");
            daten->setData(zwischenablagemimetyp(shell.clipformatzeichnung), QByteArray(1, '\0'));
            break;
        }
        // Besides setting 0, this branch takes every value other than 1 to 3.
        default: {
            speicher.beschaeftigt = 1;
            std::unique_ptr<QMimeData> symbol(symbolmimedatenerzeugen());
            speicher.beschaeftigt = 0;
            const QString typ = QString::fromLatin1(symbolmimetyp);
            const QByteArray bytes = symbol->data(typ);
            daten->setData(typ, bytes);
            // This marker refers to the private file written next. That write may fail without
            // failing the copy, because the bytes themselves are on the clipboard and
            // Einfgen1Click tests their type before the marker.
            daten->setData(zwischenablagemimetyp(shell.clipformatobjekte), QByteArray(1, '\0'));
            // The program keeps its own copy beside the clipboard's.
            dateischreiben(shell.clipdatei, bytes);
            break;
        }
        }
        if (zwischenablage)
            zwischenablage->setMimeData(daten.release());
    } catch (const std::exception &) {
        // An exception while the plan or symbol is being built skips the reset after it, so the
        // busy flag is cleared here as well.
        speicher.beschaeftigt = 0;
        zwischenablagefehler = 1;
    }
}

void Ausschneiden1Click()
{
    rahmeninauswahl();
    zwischenablagefehler = 0;
    zwischenablagekopieren();
    if (zwischenablagefehler != 0) {
        meldungzeigen(QStringLiteral("Fehler beim Auschneiden:") + QString::number(zwischenablagefehler),
                      Meldungsart::Warnung);
    } else {
        // Objects are removed only after a successful copy, and the undo copy comes first so that
        // they can be brought back.
        undokopieanlegen();
        auswahlentfernen();
        zwischenablagefehler = 0;
    }
    vollbild();
}

void Kopieren1Click()
{
    const bool rahmen = global.rahmensichtbar == 1;
    const uint8_t vorhanden = speicher.auswahlvorhanden;
    // The selection flag is raised only for the duration of the copy and then put back, so copying
    // from a frame leaves frame and selection state as they were.
    if (rahmen) {
        objektgrenzenermitteln();
        speicher.auswahlvorhanden = 1;
    }
    zwischenablagefehler = 0;
    zwischenablagekopieren();
    if (rahmen)
        speicher.auswahlvorhanden = vorhanden;
    if (zwischenablagefehler != 0) {
        meldungzeigen(QStringLiteral("Fehler beim Kopieren:") + QString::number(zwischenablagefehler),
                      Meldungsart::Warnung);
        zwischenablagefehler = 0;
    }
}

void Einfgen1Click()
{
    meldewege().fortschritt->wartecursor(true);
    const QClipboard *zwischenablage = ablage();
    const QMimeData *daten = zwischenablage ? zwischenablage->mimeData() : nullptr;
    // False without clipboard data or when the format has no type name, so the chain below needs
    // no null checks of its own for these formats.
    const auto hat = [daten](uint32_t format) {
        const QString typ = zwischenablagemimetyp(format);
        return daten && !typ.isEmpty() && daten->hasFormat(typ);
    };
    const QString symboltyp = QString::fromLatin1(symbolmimetyp);
    bool erkannt = true;
    // The order decides when several formats are present: pixels, vector picture, plan, symbol
    // bytes, then the symbol files. A marker whose file no longer exists does not match, and the
    // search goes on with the next format.
    if (rasterbildvorhanden(daten)) {
        bildeinfuegen(qvariant_cast<QImage>(daten->imageData()));
    } else if (hat(zwischenablagemetafile)) {
        vektorbildeinfuegen(daten->data(zwischenablagemimetyp(zwischenablagemetafile)));
    } else if (hat(shell.clipformatzeichnung) && QFile::exists(shell.clipzeichnungsdatei)) {
        planeinfuegen();
    } else if (daten && daten->hasFormat(symboltyp)) {
        // The symbol bytes themselves, also from another running program.
        const QByteArray bytes = daten->data(symboltyp);
        symbolvorbereiten();
        speicher.beschaeftigt = 1;
        const bool gelesen = symboldatenlesen(bytes, QStringLiteral(".TMP"));
        speicher.beschaeftigt = 0;
        if (gelesen)
            symbolplatzieren();
    } else if (hat(shell.clipformatobjekte) && QFile::exists(shell.clipdatei)) {
        erkannt = symbolausdatei(shell.clipdatei);
    } else if (hat(shell.clipformatfremd) && QFile::exists(shell.clipfremddatei)) {
        erkannt = symbolausdatei(shell.clipfremddatei);
    } else {
        erkannt = false;
    }
    // The wait cursor is taken back before the message, so that the message does not appear under
    // it.
    meldewege().fortschritt->wartecursor(false);
    if (!erkannt)
        meldungzeigen(QStringLiteral("Die Zwischenablage enthält nichts, was eingefügt werden kann."),
                      Meldungsart::Warnung);
    datenstrukturpruefen();
}

void Ausschneiden4Click()
{
    eingabe.kontextmenuoffen = 0;
    Ausschneiden1Click();
    meldewege().werkzeugstart->pfeilaktiv();
}

void Kopieren4Click()
{
    eingabe.kontextmenuoffen = 0;
    Kopieren1Click();
    meldewege().werkzeugstart->pfeilaktiv();
}

void AlsBildKopieren1Click()
{
    eingabe.kontextmenuoffen = 0;
    // Holds the export setting at 2 until the function returns, so the nested
    // zwischenablagekopieren takes its bitmap branch.
    const Leihgabe alsbild(zeichenhilfeneinstellungen.clipboardexport, uint8_t(2));
    Kopieren1Click();
    meldewege().werkzeugstart->pfeilaktiv();
}

void Einfgen2Click()
{
    // Here the context-menu flag is cleared only after the paste, whereas the cut and copy twins
    // clear it first.
    Einfgen1Click();
    eingabe.kontextmenuoffen = 0;
}

void Ausschneiden2Click()
{
    rahmenschnitt(&rahmenausschneiden);
}

void Kopieren2Click()
{
    rahmenschnitt(&rahmenkopieren);
}

void VerschiebenteilmarkierterObjekte1Click()
{
    meldewege().werkzeugstart->clr();
    global.teilmarkiertverschieben = global.teilmarkiertverschieben == 1 ? 0 : 1;
    raumfenster().komponentemarkieren(QStringLiteral("VerschiebenteilmarkierterObjekte1"), global.teilmarkiertverschieben == 1);
    // The frame flag follows the mode. While it is on, rahmenschnitt uses the dragged frame; once
    // it is off, it falls back to the selection's box.
    global.rahmenaufgezogen = global.teilmarkiertverschieben;
    auswahlauswerten();
    const double z = global.zoomfaktor;
    const double x1 = std::min(global.rahmenx1, global.auswahlxmin), y1 = std::min(global.rahmeny1, global.auswahlymin);
    const double x2 = std::max(global.rahmenx2, global.auswahlxmax), y2 = std::max(global.rahmeny2, global.auswahlymax);
    // Frame and selection together bound the redraw, with the same 10 pixel margin as in
    // rahmenschnitt, so that the change of mode shows on both.
    global.neuzeichenbereich = {pixelrunden(x1 / z) - 10, pixelrunden(y1 / z) - 10, pixelrunden(x2 / z) + 10,
                                pixelrunden(y2 / z) + 10};
    global.teilbild = 1;
    meldewege().zeichnung->figurzeichnen();
    // Cutting out needs both a selection and an active frame, while the area functions below
    // depend on the selection alone.
    raumfenster().komponenteaktivieren(QStringLiteral("Rahmenheraustrennen1"),
                           speicher.auswahlvorhanden == 1 && global.rahmenaufgezogen == 1);
    if (speicher.auswahlvorhanden == 1)
        meldewege().auswahl->bereichsfunktionenaktiv();
    else
        meldewege().auswahl->bereichsfunktioneninaktiv();
}

void zwischenablageknoepfeanschliessen()
{
    // The tool bars have to exist by now, because knopfanschliessen silently skips a name it does
    // not find.
    knopfanschliessen("ToolButton138", &Ausschneiden1Click);
    knopfanschliessen("ToolButton139", &Kopieren1Click);
    knopfanschliessen("ToolButton140", &Einfgen1Click);
}

namespace {

// The commands of these rows of the menu bar (shell/fenster/menues.cpp).
const Menuebefehle menuebefehle = {
    {"Ausschneiden1", &Ausschneiden1Click},
    {"Kopieren1", &Kopieren1Click},
    {"Einfgen1", &Einfgen1Click},
    {"Ausschneiden2", &ausschneiden2},
    {"Kopieren2", &Kopieren2Click},
    {"VerschiebenteilmarkierterObjekte1", &VerschiebenteilmarkierterObjekte1Click},
};

} // namespace
