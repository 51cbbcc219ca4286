// Saving a plan: the file is assembled (signature, the four head groups with
// the preview picture, the state records, the records of every written
// entry, the end record and the printer name) and written to the target
// chunk by chunk as it grows, through QSaveFile, so a failed save leaves the
// previous file whole.
#include <QImage>
#include <QSaveFile>
#include <algorithm>
#include <exception>
#include <limits>
#include <optional>
#include <utility>

#include "files/plandatei.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/leihgabe.h"
#include "platform/leinwandbild.h"
#include "platform/meldung.h"
#include "platform/runden.h"
#include "render/bildaufbau.h"
#include "kernel/auswahl/darstellbarkeit.h"
#include "styles/freihandoptionen.h"
#include "platform/zustandsanmeldung.h"
#include "platform/dateiersetzen.h"

TPlanspeichern plaspeichern;
static const Zustandsanmeldung plaspeichernanmeldung(plaspeichern);
std::function<void(int32_t position)> plaeintragschreibtest;

namespace {

constexpr uint8_t stiftbreitenanzahl = 24;

// A length of the dimension style as the head's whole-number field.
int32_t ganzzahl(double wert)
{
    if (!(wert == wert))
        return 0;
    if (wert >= 2147483647.0)
        return std::numeric_limits<int32_t>::max();
    if (wert <= -2147483648.0)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(runden(wert));
}

void u32an(QByteArray &ziel, uint32_t wert)
{
    for (int i = 0; i < 4; ++i)
        ziel.append(static_cast<char>((wert >> (8 * i)) & 0xFF));
}

void u16an(QByteArray &ziel, uint16_t wert)
{
    ziel.append(static_cast<char>(wert & 0xFF));
    ziel.append(static_cast<char>(wert >> 8));
}

// A Windows bitmap file of 24 bits per pixel: file head, info head, the rows
// from bottom to top in blue-green-red order, each padded to 4 bytes.
QByteArray bmpkodieren(const QImage &quelle)
{
    const QImage bild = quelle.convertToFormat(QImage::Format_RGB32);
    const int breite = bild.width(), hoehe = bild.height();
    const int zeilenbytes = (breite * 3 + 3) & ~3;
    const uint32_t bildbytes = static_cast<uint32_t>(zeilenbytes) * static_cast<uint32_t>(hoehe);
    QByteArray datei;
    datei.reserve(54 + static_cast<qsizetype>(bildbytes));
    datei.append("BM", 2);
    u32an(datei, 54 + bildbytes);
    u32an(datei, 0);  // two reserved words
    u32an(datei, 54); // offset of the pixels
    u32an(datei, 40); // BITMAPINFOHEADER
    u32an(datei, static_cast<uint32_t>(breite));
    u32an(datei, static_cast<uint32_t>(hoehe)); // positive: bottom-up
    u16an(datei, 1);
    u16an(datei, 24);
    u32an(datei, 0); // no compression
    u32an(datei, bildbytes);
    u32an(datei, 0); // resolution not given
    u32an(datei, 0);
    u32an(datei, 0); // no palette
    u32an(datei, 0);
    // The rows go straight into the bytes after the head (padding zeroed).
    datei.resize(54 + static_cast<qsizetype>(bildbytes));
    char *ziel = datei.data() + 54;
    for (int y = hoehe - 1; y >= 0; --y) {
        const auto *zeile = reinterpret_cast<const QRgb *>(bild.constScanLine(y));
        char *p = ziel;
        for (int x = 0; x < breite; ++x) {
            *p++ = static_cast<char>(qBlue(zeile[x]));
            *p++ = static_cast<char>(qGreen(zeile[x]));
            *p++ = static_cast<char>(qRed(zeile[x]));
        }
        for (int r = breite * 3; r < zeilenbytes; ++r)
            *p++ = '\0';
        ziel += zeilenbytes;
    }
    return datei;
}

// Puts back the layer display that the preview of an export changed.
struct Anzeigezurueck
{
    Leihgabe<uint8_t> modus{global.planteilmodus};
    int planteil = global.aktiverplanteil;
    // The active layer's display, when a layer is active.
    std::optional<Leihgabe<uint8_t>> anzeige;
    Anzeigezurueck()
    {
        if (planteil >= 1 && planteil <= planteilmaximum)
            anzeige.emplace(global.planteilanzeige[planteil]);
    }
};

// The preview: the drawing rendered onto a white 168 x 168 picture with the
// sheet's corner at the top-left pixel, the larger sheet side filling the
// picture; in the export modes with only what is exported visible.
QImage vorschauzeichnen()
{
    QImage bild(planvorschaugroesse, planvorschaugroesse, QImage::Format_RGB32);
    bild.fill(Qt::white);
    const double zoom =
        static_cast<double>(std::max(global.blatthoehe, global.blattbreite)) / planvorschaugroesse;
    if (zoom <= 0.0) // no sheet: nothing can be placed on the picture
        return bild;
    Anzeigezurueck zurueck;
    if (darstellbarkeit.exportnurebene || darstellbarkeit.exportnurfolie)
        global.planteilmodus = 0;
    if (darstellbarkeit.exportnurfolie && zurueck.planteil >= 1 && zurueck.planteil <= planteilmaximum)
        global.planteilanzeige[zurueck.planteil] = 0;
    Leinwandbild leinwand(&bild);
    bildaufbauen(leinwand, Zeichenziel::bildpuffer, 1, speicher.objektanzahl, global.blattx, global.blatty,
                 planvorschaugroesse, planvorschaugroesse, 0, 0, planvorschaugroesse, planvorschaugroesse, zoom,
                 global.massstab);
    return bild;
}

void kopfgruppe1schreiben()
{
    Planschreiber &s = plaspeichern.strom;
    s.u8(global.layoutansicht);
    s.u16(static_cast<uint16_t>(global.blattbreite & 0xFFFF));
    s.u16(static_cast<uint16_t>(global.blatthoehe & 0xFFFF));
    s.u8(stiftbreitenanzahl);
    for (int stift = 1; stift <= stiftbreitenanzahl; ++stift)
        s.f64(global.stiftbreiten[stift]);
}

void kopfgruppe2schreiben()
{
    Planschreiber &s = plaspeichern.strom;
    s.u8(ueberstandartpruefen() ? 1 : 0);
    s.i32(ganzzahl(auslenkungsfaktorlesen()));
    s.i32(ganzzahl(auslenkungenlesen()));
    s.f64(ueberstandlesen());
    s.u8(freihandoptionen.freihandbeschleunigt);
}

bool planteilbenannt(int planteil)
{
    return !global.planteilnamen[planteil].isEmpty();
}

bool foliebenannt(int planteil, int folie)
{
    // Read-only, so that the walk over every sub-layer leaves no trace for the reset.
    return !std::as_const(global.folienamen)[folienindex(planteil, folie)].isEmpty();
}

// One layer entry with its named sub-layers; 'nurfolie' (1..250) restricts
// the sub-layers to that one and writes it as the layer's active sub-layer.
void planteileintragschreiben(int planteil, int nurfolie)
{
    Planschreiber &s = plaspeichern.strom;
    s.kurztext(global.planteilnamen[planteil]);
    s.u8(global.planteilsichtbar[planteil]);
    s.f64(global.planteilmassstab[planteil]);
    s.u8(global.planteilanzeige[planteil]);
    s.u8(nurfolie > 0 ? static_cast<uint8_t>(nurfolie) : global.planteilfolie[planteil]);
    for (int folie = 1; folie <= folienmaximum; ++folie) {
        if (nurfolie > 0 && folie != nurfolie)
            continue;
        if (!foliebenannt(planteil, folie))
            continue;
        s.kurztext(global.folienamen[folienindex(planteil, folie)]);
        s.u8(global.foliesichtbar[folienindex(planteil, folie)]);
        if (planteil > 64 || folie > 64)
            plaspeichern.ansichtenvoll = 1;
    }
    s.u8(0);
    if (planteil > 64)
        plaspeichern.ansichtenvoll = 1;
}

void kopfgruppe3schreiben()
{
    Planschreiber &s = plaspeichern.strom;
    s.u8(global.planteilmodus);
    const int aktiv = global.aktiverplanteil;
    const bool aktivbenannt = aktiv >= 1 && aktiv <= planteilmaximum && planteilbenannt(aktiv);
    if (darstellbarkeit.exportnurfolie) {
        // A layer or sub-layer without name would end the list early: the
        // reader would take the following bytes for the next entry.
        const int folie = global.aktivefolie;
        if (aktivbenannt) {
            s.kurztext(global.planteilnamen[aktiv]);
            s.u8(global.planteilsichtbar[aktiv]);
            s.f64(global.planteilmassstab[aktiv]);
            s.u8(global.planteilanzeige[aktiv]);
            s.u8(static_cast<uint8_t>(folie));
            if (folie >= 1 && folie <= folienmaximum && foliebenannt(aktiv, folie)) {
                s.kurztext(global.folienamen[folienindex(aktiv, folie)]);
                s.u8(global.foliesichtbar[folienindex(aktiv, folie)]);
            }
            s.u8(0);
        }
    } else if (darstellbarkeit.exportnurebene) {
        if (aktivbenannt)
            planteileintragschreiben(aktiv, 0);
    } else {
        plaspeichern.ansichtenvoll = 0;
        for (int planteil = 1; planteil <= planteilmaximum; ++planteil)
            if (planteilbenannt(planteil))
                planteileintragschreiben(planteil, 0);
    }
    // The export writes only what it exports, so its views are never written
    // and their form does not matter.
    if (darstellbarkeit.exportnurfolie || darstellbarkeit.exportnurebene)
        plaspeichern.ansichtenvoll = 0;
    s.u8(0);
    s.u8(global.aktiverplanteil);
    s.u8(global.aktivefolie);
}

void kopfgruppe4schreiben()
{
    Planschreiber &s = plaspeichern.strom;
    s.u8(global.einheit);
    s.f64(global.einheitenfaktor);
    s.u8(massvorgaben.massplusminuszeichen);
    s.u8(massvorgaben.masstoleranznichthoch);
    s.u8(massvorgaben.masstildezeichen);
    s.f64(global.massstab);
    s.u16(0); // the scale field is 10 bytes wide
    s.u8(massvorgaben.masseinheitanzeigen);
    s.u8(massvorgaben.massdezimalenglisch);
    s.u8(massvorgaben.massradiuszeichen);
    s.u8(massvorgaben.massdurchmesserzeichen);
    s.u8(massvorgaben.massdurchmessersymbol);
    s.u8(massvorgaben.massgradzeichen);
    s.u8(static_cast<uint8_t>(massvorgaben.begrenzungsstift));
    s.i32(ganzzahl(massvorgaben.masslinienueberstand));
    s.i32(ganzzahl(massvorgaben.hilfslinienlaenge));
    s.i32(ganzzahl(massvorgaben.hilfslinienueberstand));
    s.i32(ganzzahl(massvorgaben.begrenzungsgroesse));
    s.f64(massvorgaben.winkelsymbolgroesse);
    s.u8(static_cast<uint8_t>(massvorgaben.masslinienstift));
    s.i32(ganzzahl(massvorgaben.bemassungtexthoehe));
    s.kurztext(massvorgaben.massschriftart);
}

bool exportmodus()
{
    return darstellbarkeit.exportnurebene != 0 || darstellbarkeit.exportnurfolie != 0;
}

bool a11ziel()
{
    return plandatei.speicherdateiname.endsWith(QStringLiteral(".A11"), Qt::CaseInsensitive);
}

// The state section; the export modes leave out the drawing-wide records
// (dimension settings, views, sheets, drawing information, protection,
// palette, origin and grid).
void zustandschreiben()
{
    const bool export_ = exportmodus();
    if (!export_) {
        plamasseinstellungenschreiben();
        meldewege().fortschritt->statustextsetzen(QStringLiteral("  Zeichnung speichern... "));
        meldewege().fortschritt->fortschrittzeigen(QString());
        meldewege().fortschritt->fortschrittsetzen(0);
        meldewege().fortschritt->nachrichtenverarbeiten();
        plaansichtenschreiben();
        plablaetterschreiben();
        plaprojektdatenschreiben();
        plaschutzschreiben();
        plapaletteschreiben();
    }
    platexturenschreiben();
    plaschraffurdateienschreiben();
    if (!export_)
        planullpunktschreiben();
    plalinienmusterschreiben();
    plazusatzschreiben();
    if (a11ziel())
        plamakrovariablenschreiben();
    plaeinheitenschreiben();
    plakommentarautorenschreiben();
}

bool eintragschreiben(int32_t position)
{
    if (!(eintraglebt(position) || (speicher.notsicherungerfolgt && speicher.undoschritt == 0)))
        return false;
    const uint8_t typ = objekttyplesen(position);
    if (typ != 9) {
        if (darstellbarkeit.exportnurebene && planteillesen(position) != global.aktiverplanteil)
            return false;
        if (darstellbarkeit.exportnurfolie
            && (planteillesen(position) != global.aktiverplanteil || folielesen(position) != global.aktivefolie))
            return false;
    }
    return true;
}

void objektschreiben(int32_t position)
{
    if (plaeintragschreibtest)
        plaeintragschreibtest(position);
    plaattributeschreiben(position);
    switch (objekttyplesen(position)) {
    case 1: plalinieschreiben(position); break;
    case 12:
    case 11: plawandlinieschreiben(position); break;
    case 2: plabogenschreiben(position); break;
    case 3: plapolygonschreiben(position); break;
    case 5: plasplineschreiben(position); break;
    case 4: plabezierschreiben(position); break;
    case 7: plamassschreiben(position); break;
    case 17:
    case 18: platextschreiben(position); break;
    case 8: plagruppenanfangschreiben(position); break;
    case 9: plagruppenendeschreiben(position); break;
    case 6: plaverlaufschreiben(position); break;
    case 38: plametafileschreiben(position); break;
    case 16:
    case 39: plabildschreiben(position); break;
    default: plaspeichern.strom.endmarke(); break;
    }
}

void objekteschreiben()
{
    const int32_t anzahl = speicher.objektanzahl;
    for (int32_t i = 1; i <= anzahl; ++i) {
        try {
            if (!eintragschreiben(i))
                continue;
            const int32_t prozent = static_cast<int32_t>(runden(static_cast<double>(i) / anzahl * 100.0));
            if (prozent != plaspeichern.letzterprozent) {
                plaspeichern.letzterprozent = prozent;
                meldewege().fortschritt->fortschrittsetzen(prozent);
                meldewege().fortschritt->nachrichtenverarbeiten();
            }
            objektschreiben(i);
        } catch (...) {
            ++plaspeichern.fehlschlaege;
        }
    }
}

// Runs one part of the head under a guard: a failure leaves what was
// written and the save goes on.
template <class F> void geschuetzt(F &&teil)
{
    try {
        teil();
    } catch (...) {
    }
}

// Assembles the file, in memory or, with 'ausgabe', sent to it chunk by
// chunk; false when the assembly stopped on a failure outside the guards
// (reported here), and the stream is then incomplete.
bool planerzeugen(QIODevice *ausgabe = nullptr)
{
    plaspeichern = TPlanspeichern{};
    Planschreiber &s = plaspeichern.strom;
    s.ausgabesetzen(ausgabe);
    // Most entries take a few dozen bytes; reserving for them up front
    // spares the stream its repeated growth on large drawings.
    s.reservieren(200000 + int64_t(speicher.objektanzahl) * 48);
    speicher.dateioperation = 1;
    bool vollstaendig = true;

    try {
        QByteArray vorschau;
        if (!speicher.notsicherungerfolgt)
            geschuetzt([&] { vorschau = bmpkodieren(vorschauzeichnen()); });

        // Signature: a short string of at most 8 characters in 9 bytes.
        s.u8(6);
        s.bytes("ZEI.01", 6);
        s.u8(0);
        s.u8(0);
        s.u16(plaschreibunterversion);

        geschuetzt(kopfgruppe1schreiben);
        if (!speicher.notsicherungerfolgt && !vorschau.isEmpty()) {
            geschuetzt([&] {
                s.i32(static_cast<int32_t>(vorschau.size()));
                s.bytes(vorschau);
            });
        }
        s.endmarke();

        geschuetzt(kopfgruppe2schreiben);
        s.endmarke();
        geschuetzt(kopfgruppe3schreiben);
        s.endmarke();
        geschuetzt(kopfgruppe4schreiben);
        s.u8(massvorgaben.masszahlwaagerecht);
        s.endmarke();

        zustandschreiben();
        objekteschreiben();

        s.u8('Z');
        geschuetzt([&] {
            const QString drucker = meldewege().drucker->druckername();
            if (!drucker.isEmpty())
                s.kurztext(drucker);
        });
    } catch (...) {
        vollstaendig = false;
        meldungzeigen(QStringLiteral("Fehler beim Speichern aufgetreten!"), Meldungsart::Fehler, KnopfOk);
        meldewege().fortschritt->statustextsetzen(QString());
        meldewege().fortschritt->fortschrittverbergen();
        speicher.dateioperation = 0;
    }

    if (plaspeichern.fehlschlaege > 0) {
        const QString zeilen = QStringLiteral("\r\n\r\n");
        meldungzeigen(QStringLiteral("Speichern unvollständig: ") + QString::number(plaspeichern.fehlschlaege)
                          + QStringLiteral(" Objekte konnten nicht gespeichert werden!") + zeilen
                          + QStringLiteral("Eventuell ist der Datenträger voll oder es liegt ein anderes Problem vor.")
                          + zeilen
                          + QStringLiteral("Versuchen Sie die Zeichnung auf einem anderen Speichermedium zu sichern."),
                      Meldungsart::Warnung, KnopfOk);
    }
    if (!global.markensichtbar)
        auswahlauswerten();
    meldewege().fortschritt->statustextsetzen(QString());
    meldewege().fortschritt->fortschrittsetzen(0);
    meldewege().fortschritt->fortschrittverbergen();
    return vollstaendig;
}

} // namespace

QByteArray pladateierzeugen()
{
    const bool vollstaendig = planerzeugen();
    speicher.dateioperation = 0;
    QByteArray daten = vollstaendig ? plaspeichern.strom.daten() : QByteArray();
    plaspeichern.strom.leeren();
    return daten;
}

bool pladateischreiben(const QString &rechtevon)
{
    const QString name = plandatei.speicherdateiname;
    // The file is written while it is assembled; a file that cannot be
    // opened gets the assembly in memory and the same report as before.
    QSaveFile datei(name);
    const bool offen = datei.open(QIODevice::WriteOnly) && rechteuebernehmen(datei, rechtevon);
    const bool vollstaendig = planerzeugen(offen ? &datei : nullptr);
    speicher.dateioperation = 1;
    bool geschrieben = false;
    // After a failure of the assembly the stream lacks the rest of the
    // drawing: the previous file is left as it is.
    if (!vollstaendig) {
        datei.cancelWriting();
    } else {
        geschrieben = offen && plaspeichern.strom.ausgeben() && dateiabschliessen(datei);
        if (!geschrieben) {
            datei.cancelWriting();
            meldungzeigen(QStringLiteral("Das Erstellen der Datei ") + name + QStringLiteral(" ist fehlgeschlagen!"),
                          Meldungsart::Warnung, KnopfOk);
        }
    }
    plaspeichern.strom.leeren();
    speicher.dateioperation = 0;
    return geschrieben;
}

void plannotsicherungschreiben(const QString &dateiname)
{
    // The emergency copy is as private as the drawing's own file.
    const QString plan = plandatei.speicherdateiname;
    plandatei.speicherdateiname = dateiname;
    pladateischreiben(plan);
}
