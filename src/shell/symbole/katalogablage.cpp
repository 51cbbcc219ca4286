#include "shell/symbole/katalogablage.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <algorithm>
#include <cmath>
#include <exception>

#include "exchange/dvglesen.h"
#include "files/symboldatei.h"
#include "input/fangen.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/bearbeitung/duplizieren.h"
#include "kernel/bearbeitung/skalieren.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/notsicherung.h"
#include "kernel/speicher/objektkopien.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/meldung.h"
#include "render/metafilespieler.h"
#include "platform/steuerelemente/ablagefilter.h"
#include "shell/ansicht/zeichnungsansicht.h"
#include "shell/fenster/raumfenster.h"
#include "shell/symbole/symbolkatalog.h"
#include "shell/ansicht/zeichenflaeche.h"

namespace {

// The symbol file of the entry goes into the drawing as the new selection,
// at the active layer's scale when "Anpassen" is checked. False when the
// reader refused it (it said why; the drawing is unchanged).
bool symboleinlesen(const QString &pfad)
{
    symboldatei.oeffnendateiname = pfad;
    speicher.beschaeftigt = 1;
    const bool gelesen = symboldateilesen();
    speicher.beschaeftigt = 0;
    if (!gelesen)
        return false;
    speicher.auswahlvorhanden = 1;
    auswahlauswerten();
    if (symbolkatalog.symbolanpassen == 1)
        symbolmassstabanpassen();
    return true;
}

// The metafile of the entry as a new object of its own size at the current
// sheet's top-left corner, selected alone, in a new undo step. False (with
// a message naming the file) when it cannot be read or gives no size.
bool metafileeinsetzen(const QString &pfad)
{
    const std::optional<QByteArray> metafile = katalogmetafilelesen(pfad);
    const std::optional<QSizeF> groesse = metafile ? metafilemillimeter(*metafile) : std::nullopt;
    if (!groesse) {
        meldungzeigen(QStringLiteral("Die Metadatei ") + pfad +
                          QStringLiteral(" ist beschädigt oder gibt ihre Größe nicht an und wird nicht eingefügt."),
                      Meldungsart::Fehler);
        return false;
    }
    // What was selected before stays where it is.
    if (speicher.auswahlvorhanden != 0 || global.rahmensichtbar != 0) {
        auswahlaufheben();
        meldewege().zeichnung->rahmenloeschen();
    }
    undoschrittanlegen();
    const double z = global.zoomfaktor;
    const double x = global.blattx, y = global.blatty;
    const double w = groesse->width(), h = groesse->height();
    const int32_t position = metafileerzeugen(0, *metafile, x / z, y / z, (x + w) / z, y / z, x / z, (y + h) / z);
    if (position <= 0)
        return false;
    neueneintragstempeln(position, 1);
    speicher.auswahlvorhanden = 1;
    meldewege().werkzeugstart->pfeilaktiv();
    auswahlauswerten();
    return true;
}

} // namespace

void katalogablageanschliessen()
{
    TZeichnungsansicht *ansicht = raumfenster().ansichtzeiger();
    TZeichenflaeche *flaeche = ansicht ? ansicht->Zeichenflaeche : nullptr;
    if (flaeche)
        ablagefilteranlegen(*flaeche, &katalogablageannehmbar,
                            [](const QMimeData *daten, QPoint p) { katalogablegen(daten, p.x(), p.y()); });
}

QMimeData *katalogmimedatenerzeugen(const QString &pfad)
{
    auto *daten = new QMimeData;
    daten->setData(QString::fromLatin1(katalogmimetyp), pfad.toUtf8());
    return daten;
}

QString katalogpfadlesen(const QMimeData *daten)
{
    const QString typ = QString::fromLatin1(katalogmimetyp);
    if (!daten || !daten->hasFormat(typ))
        return {};
    return QString::fromUtf8(daten->data(typ));
}

bool katalogablageannehmbar(const QMimeData *daten)
{
    return !katalogpfadlesen(daten).isEmpty();
}

bool katalogablegen(const QMimeData *daten, int x, int y)
{
    const QString pfad = katalogpfadlesen(daten);
    if (pfad.isEmpty())
        return false;
    symbolkatalog.aktsymbol = pfad;
    try {
        if (katalogeintrageinsetzen(pfad, true)) {
            // The snapped drop point in drawing units.
            fangpunktsuchen(x, y, global.punkt1x, global.punkt1y);
            const double z = global.zoomfaktor;
            symbolhinsetzen(einfuegepunkt(), global.punkt1x * z + speicher.ursprungx,
                            global.punkt1y * z + speicher.ursprungy);
        }
    } catch (const std::exception &) {
        // The drop ends where it failed; the check below looks at the store.
        speicher.beschaeftigt = 0;
    }
    datenstrukturpruefen();
    return true;
}

bool katalogeintrageinsetzen(const QString &pfad, bool metafile)
{
    switch (katalogart(pfad)) {
    case Katalogart::symbol: return symboleinlesen(pfad);
    case Katalogart::metafile:
        if (metafile)
            return metafileeinsetzen(pfad);
        break;
    case Katalogart::altsymbol: {
        // A symbol of the older vector program: read as the new selection
        // at the origin, with the scale its header names.
        speicher.beschaeftigt = 1;
        const bool gelesen = sy2symbollesen(pfad);
        speicher.beschaeftigt = 0;
        if (!gelesen)
            return false;
        symboldatei.symbolmassstab = dvglesen.symbolmassstab > 0 ? dvglesen.symbolmassstab : symboldatei.symbolmassstab;
        speicher.auswahlvorhanden = 1;
        auswahlauswerten();
        if (symbolkatalog.symbolanpassen == 1)
            symbolmassstabanpassen();
        return true;
    }
    default: break;
    }
    meldungzeigen(QStringLiteral("Die Datei ") + pfad +
                      QStringLiteral(" ist keine Symboldatei und wird nicht eingefügt."),
                  Meldungsart::Warnung);
    return false;
}

Katalogart katalogart(const QString &pfad)
{
    const QString endung = QFileInfo(pfad).suffix().toUpper();
    if (endung == QLatin1String("ZES") || endung == QLatin1String("DET") || endung == QLatin1String("SY1") ||
        endung == QLatin1String("SY2"))
        return Katalogart::symbol;
    if (endung == QLatin1String("WMF"))
        return Katalogart::metafile;
    if (endung == QLatin1String("SYM"))
        return Katalogart::altsymbol;
    return Katalogart::fremd;
}

int einfuegepunkt()
{
    static const char *const knoepfe[] = {"SpeedButton52", "SpeedButton53", "SpeedButton54", "SpeedButton55",
                                          "SpeedButton56"};
    for (int i = 1; i < 5; ++i)
        if (const auto *k = raumfenster().komponente<QAbstractButton>(QString::fromLatin1(knoepfe[i]));
            k && k->isChecked())
            return i + 1;
    return 1;
}
