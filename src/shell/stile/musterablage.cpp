#include "shell/stile/musterablage.h"

#include <functional>

#include "input/werkzeugoptionen.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/auswahl/objektsuche.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/musterlisten.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "shell/ansicht/zeichnungsansicht.h"
#include "shell/fenster/raumfenster.h"
#include "shell/ansicht/zeichenflaechenablage.h"
#include "tools/flaechenfunktionen.h"

namespace {

bool istfigur(uint8_t typ)
{
    return typ == 2 || typ == 3 || typ == 4 || typ == 5;
}

void ablageende(int16_t linienstil, uint16_t funktion)
{
    global.ablagezielsuche = 0;
    global.linienstil = linienstil;
    global.funktion = funktion;
}

// The common frame of both drops; zuweisen gives the figure its pattern.
void ablegen(QPoint punkt, const std::function<void(int32_t)> &zuweisen)
{
    const int16_t linienstil = global.linienstil;
    const uint16_t funktion = global.funktion;
    global.ablagezielsuche = 1;
    // Only the figure under the point is selected: the pick toggles, so a
    // figure selected before would leave the selection and its change the
    // undo snapshot.
    if (speicher.auswahlvorhanden != 0)
        auswahlaufheben();
    auswahlleeren();
    int32_t ziel = 0;
    objektsuchen(punkt.x(), punkt.y(), ziel);
    if (ziel >= 1 && ziel <= speicher.objektanzahl) {
        if (istfigur(speicher.objekttyp[ziel]) && speicher.objektmarkiert[ziel] == 1 && !hilfsliniepruefen(ziel)) {
            global.gewaehltesobjekt = ziel;
            undokopieanlegen();
            // The snapshot may move entries (a discarded redo step goes):
            // the target is the one live selected entry.
            ziel = 0;
            for (int32_t i = 1; i <= speicher.objektanzahl && ziel == 0; ++i)
                if (speicher.objektmarkiert[i] == 1 && eintraglebt(i))
                    ziel = i;
            if (ziel == 0)
                return ablageende(linienstil, funktion);
            zuweisen(ziel);
            // Filled, keeping its own style for the border.
            const int16_t stil = linienstillesen(ziel);
            if (stil >= 0)
                linienstilsetzen(ziel, stil == 0 ? int16_t(-1) : int16_t(-stil));
        }
        auswahlauswerten();
        global.neuzeichenbereich = auswahlpixelbereich();
        auswahlleeren();
        global.teilbild = 1;
        raumfenster().ansicht().Figurzeichnen();
    }
    ablageende(linienstil, funktion);
}

} // namespace

void schraffurablegen(QPoint punkt, const QString &anzeigename)
{
    if (anzeigename.isEmpty())
        return;
    const QString vollname = anzeigename + QStringLiteral("()") + global.schraffurkennzahl;
    ablegen(punkt, [&](int32_t ziel) { schraffurnamesetzen(ziel, vollname); });
}

void texturablegen(QPoint punkt, const QString &pfad)
{
    const qsizetype position = musterlisten.texturbibliothek.indexOf(pfad);
    if (position < 0)
        return;
    werkzeugoptionen.texturwahl = int32_t(position);
    ablegen(punkt, [](int32_t ziel) { flaechentexturzuweisen(ziel); });
}

void musterablageanmelden()
{
    ablageanmelden(QString::fromLatin1(schraffurziehtyp), [](const QByteArray &daten, QPoint punkt) {
        schraffurablegen(punkt, QString::fromUtf8(daten));
    });
    ablageanmelden(QString::fromLatin1(texturziehtyp), [](const QByteArray &daten, QPoint punkt) {
        texturablegen(punkt, QString::fromUtf8(daten));
    });
}
