// Loads a plan file through the program's own loader and prints what it
// made of it: signature, sub-version and head values, one line per entry of
// the drawing order, and the load errors. For tests and reviewers; not part
// of the product.
//
//   plandump <file>
#include <QApplication>
#include <QString>
#include <QTextStream>
#include <cstdio>

#include "files/plandatei.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/bildobjekte.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/meldung.h"

namespace {

// Numbers print as numbers, bytes included.
template <class T> long long n(T wert)
{
    // The cast widens bytes, enums and flags alike, so a bool comes out as 0 or 1 and a byte as
    // its value rather than as a character.
    return static_cast<long long>(wert);
}

// Twelve significant digits hide rounding noise in the last places of a double: 0.1 + 0.2 prints
// as 0.3. QString::number ignores the system locale, so the decimal sign is a point everywhere.
QString zahl(double wert)
{
    return QString::number(wert, 'g', 12);
}

// Takes the values as x, y, x, y and so on: {1, 2, 3, 4} gives "(1, 2) (3, 4)". The list needs an
// even length, because a leftover x without its y is dropped silently.
QString punkte(std::initializer_list<double> werte)
{
    QStringList teile;
    double x = 0.0;
    bool zweiter = false;
    for (double w : werte) {
        if (zweiter)
            teile << QStringLiteral("(%1, %2)").arg(zahl(x), zahl(w));
        else
            x = w;
        zweiter = !zweiter;
    }
    return teile.join(QLatin1Char(' '));
}

// A kind without a name here still prints with its number, for example "Art 10", so an unexpected
// entry stays visible in the output.
QString artname(uint8_t typ)
{
    switch (typ) {
    case 1: return QStringLiteral("Linie");
    case 2: return QStringLiteral("Bogen");
    case 3: return QStringLiteral("Polygon");
    case 4: return QStringLiteral("Bezier");
    case 5: return QStringLiteral("Spline");
    case 6: return QStringLiteral("Verlauf");
    case 7: return QStringLiteral("Bemassung");
    case 8: return QStringLiteral("Gruppenanfang");
    case 9: return QStringLiteral("Gruppenende");
    case 11: return QStringLiteral("Wandseite");
    case 12: return QStringLiteral("Wandkante");
    case 16: return QStringLiteral("Bitmap");
    case 17: return QStringLiteral("Text");
    case 18: return QStringLiteral("Kommentar");
    case 38: return QStringLiteral("Metafile");
    case 39: return QStringLiteral("Fuellbitmap");
    default: return QStringLiteral("Art %1").arg(typ);
    }
}

// The main fields of one entry, by its kind.
QString hauptfelder(int32_t i)
{
    // The kind decides which reader is called. Some readers fill only the local variables, while
    // for other kinds part of the result is taken from the shared global or speicher after the
    // call, so those values must be used before the next entry is read.
    const uint8_t typ = objekttyplesen(i);
    switch (typ) {
    case 1:
    case 11:
    case 12: {
        double x1, y1, z1, x2, y2, z2;
        linienpunkte3dlesen(i, x1, y1, z1, x2, y2, z2);
        QString t = punkte({x1, y1, x2, y2});
        // Heights appear only if at least one end is off zero, which keeps the lines of flat
        // drawings short.
        if (z1 != 0.0 || z2 != 0.0)
            t += QStringLiteral(" z %1 %2").arg(zahl(z1), zahl(z2));
        return t + QStringLiteral(" pfeile %1 %2").arg(global.pfeilanfang).arg(global.pfeilende);
    }
    case 2: {
        double mx, my, rx, ry;
        float s, e, d;
        bogenlesen(i, mx, my, rx, ry, s, e, d);
        return QStringLiteral("mitte %1 radien %2 %3 winkel %4 %5 dreh %6")
            .arg(punkte({mx, my}), zahl(rx), zahl(ry), zahl(s), zahl(e), zahl(d));
    }
    case 4: {
        double x1, y1, x2, y2, x3, y3, x4, y4;
        bezierpunktelesen(i, x1, y1, x2, y2, x3, y3, x4, y4);
        return punkte({x1, y1, x2, y2, x3, y3, x4, y4});
    }
    case 3:
    case 5:
    case 6: {
        uint16_t anzahl = 0;
        polygonpunkteholen(i, anzahl);
        QString t = QStringLiteral("%1 Punkte").arg(anzahl);
        // The point buffer counts from 1, so the last point sits at index anzahl. An entry without
        // points prints only "0 Punkte" and leaves the buffer unread.
        if (anzahl > 0)
            t += QStringLiteral(" erster %1 letzter %2")
                     .arg(punkte({speicher.punktex[1], speicher.punktey[1]}),
                          punkte({speicher.punktex[anzahl], speicher.punktey[anzahl]}));
        if (typ == 5) {
            uint8_t art = 0;
            splineartlesen(i, art);
            t += QStringLiteral(" splineart %1").arg(art);
        }
        return t;
    }
    case 7: {
        double x1, y1, x2, y2, x3, y3, x4, y4;
        uint8_t masstyp = 0;
        bemassungberechnen(i, 0, 0, x1, y1, x2, y2, x3, y3, x4, y4, masstyp);
        return QStringLiteral("masstyp %1 %2").arg(masstyp).arg(punkte({x1, y1, x2, y2, x3, y3, x4, y4}));
    }
    case 8: {
        double x1, y1, x2, y2;
        gruppendatenlesen(i, x1, y1, x2, y2);
        // Both strings go in through one arg call. With chained calls, a group name containing
        // "%2" would have its own text replaced by the frame.
        return QStringLiteral("\"%1\" rahmen %2").arg(global.gruppenname, punkte({x1, y1, x2, y2}));
    }
    case 16:
    case 38:
    case 39: {
        double x1, y1, x2, y2, x3, y3;
        bildeckenlesen(i, x1, y1, x2, y2, x3, y3);
        return QStringLiteral("ecken %1").arg(punkte({x1, y1, x2, y2, x3, y3}));
    }
    case 17:
    case 18: {
        double x, y;
        uint8_t zeilen = 0;
        speichertextlesen(i, x, y, zeilen);
        QString t = QStringLiteral("%1 %2 Zeilen").arg(punkte({x, y})).arg(zeilen);
        // Only the first text line is shown, at index 1; the count before it tells whether there
        // are more.
        if (zeilen > 0)
            t += QStringLiteral(" \"%1\"").arg(global.speicherzeilen[1]);
        return t;
    }
    default:
        // Group ends and unnamed kinds have no fields of their own here, so their line stops after
        // the common values.
        return {};
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt picks its platform plugin while QApplication is constructed, so this must come first.
    // Offscreen lets the tool run without a display; a value already set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication anwendung(argc, argv);
    QTextStream aus(stdout);
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: plandump <Datei>\n");
        return 2;
    }
    const QString datei = QString::fromLocal8Bit(argv[1]);

    // A fresh drawing as a new program run has it; messages are recorded, not shown.
    plandatei = TPlandatei{};
    plaladen = TPlanladen{};
    plaspeichern = TPlanspeichern{};
    speicher = TObjektspeicher{};
    global = TGlobal{};
    // This follows the resets because assigning fresh objects afterwards would wipe whatever it
    // had set in them. The zoom comes after both for the same reason.
    systemkerninitialisieren();
    global.zoomfaktor = 1.0;
    Meldungsskript skript;

    // The outcome is read from the globals below, not from a return value. The message recorder
    // has to exist before this call to catch what the loader reports.
    pladateilesen(datei);

    aus << "Datei: " << datei << "\n";
    aus << "Signatur: \"" << plaladen.plasignatur << "\" Unterversion: " << n(plaladen.plaunterversion)
        << (plaladen.altrahmen ? " (alter Rahmen)" : "") << "\n";
    aus << "Layoutansicht: " << n(global.layoutansicht) << " Blatt: " << n(global.blattbreite) << " x "
        << n(global.blatthoehe) << "\n";
    aus << "Stiftbreiten:";
    for (int p = 1; p <= 24; ++p)
        aus << " " << zahl(global.stiftbreiten[p]);
    aus << "\n";
    aus << "Einheit: " << n(global.einheit) << " Faktor: " << zahl(global.einheitenfaktor)
        << " Massstab: " << zahl(global.massstab) << " Ebenenmodus: " << n(global.planteilmodus)
        << " aktive Ebene: " << n(global.aktiverplanteil) << " aktive Unterebene: " << n(global.aktivefolie) << "\n";
    // Layers without a name are skipped but not renumbered, so the printed number is the real
    // index. The inner loop counts only sublayers that have a name.
    for (int p = 1; p <= planteilmaximum; ++p) {
        if (global.planteilnamen[p].isEmpty())
            continue;
        int folien = 0;
        for (int f = 1; f <= folienmaximum; ++f)
            folien += global.folienamen[folienindex(p, f)].isEmpty() ? 0 : 1;
        aus << "Ebene " << n(p) << " \"" << global.planteilnamen[p] << "\" sichtbar " << n(global.planteilsichtbar[p])
            << " Massstab " << zahl(global.planteilmassstab[p]) << " Unterebenen " << n(folien) << "\n";
    }

    aus << "Eintraege: " << n(speicher.objektanzahl) << " Undoschritt: " << n(speicher.undoschritt) << "\n";
    // Entries count from 1 to objektanzahl inclusive, and the printed number is the index the
    // readers take.
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i) {
        const uint8_t typ = objekttyplesen(i);
        uint32_t farbe = 0;
        objektfarbelesen(i, farbe);
        aus << n(i) << " " << artname(typ) << " erstellt " << n(erstellschrittlesen(i)) << " gespeichert "
            << n(tauschschrittlesen(i)) << " fixiert " << n(fixierunglesen(i)) << " Ebene " << n(planteillesen(i))
            << " Unterebene " << n(folielesen(i)) << " Farbe " << farbe << " Stift " << n(stiftlesen(i)) << " Stil "
            << n(linienstillesen(i)) << " " << hauptfelder(i) << "\n";
    }

    aus << "Ladefehler an:";
    for (int64_t p : plaladen.fehlerpositionen)
        aus << " " << n(p);
    aus << "\n";
    aus << "ladenverworfen: " << n(plandatei.ladenverworfen) << " allesverwerfen: " << n(plandatei.allesverwerfen)
        << " unlesbar: " << n(plandatei.dateiunlesbar) << "\n";
    // Carriage returns inside a message become "|", so a message broken by them stays on one
    // output line. The replacement works on a copy and leaves the recorded text alone.
    for (const Gezeigtemeldung &m : skript.meldungen())
        aus << "Meldung: " << QString(m.text).replace(QLatin1Char('\r'), QLatin1Char('|')) << "\n";
    aus.flush();
    // Only an unreadable file gives 1. Load errors or a discarded load still end with 0, so a
    // caller has to look for them in the printed lines; 2 is kept for a wrong call.
    return plandatei.dateiunlesbar ? 1 : 0;
}
