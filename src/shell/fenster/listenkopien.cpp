#include "shell/fenster/listenkopien.h"

#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "kernel/speicher/global.h"
#include "kernel/speicher/linienstilposition.h"
#include "render/linienstilbilder.h"
#include "shell/fenster/raumfenster.h"
#include "styles/linienstile.h"

namespace {

// A list of the main window into a dialog's list, items and pictures; only
// cleared when the main window has no such list.
void listekopieren(const QComboBox *quelle, QComboBox &ziel)
{
    ziel.clear();
    if (!quelle)
        return;
    ziel.setIconSize(quelle->iconSize());
    for (int i = 0; i < quelle->count(); ++i)
        ziel.addItem(quelle->itemIcon(i), quelle->itemText(i));
}

} // namespace

void stiftlistekopieren(QComboBox &ziel)
{
    listekopieren(raumfenster().komponente<QComboBox>(QStringLiteral("ComboBox9")), ziel);
}

void endenlistenkopieren(QComboBox &anfang, QComboBox &ende)
{
    listekopieren(raumfenster().komponente<QComboBox>(QStringLiteral("ComboBox27")), anfang);
    listekopieren(raumfenster().komponente<QComboBox>(QStringLiteral("ComboBox28")), ende);
}

void linienstillistekopieren(QComboBox &ziel, bool hilfslinien)
{
    ziel.clear();
    if (hilfslinien) {
        // The five auxiliary-line types, styles 51..55 (61..65 as infinite lines).
        for (int t = 0; t < 5; ++t) {
            const QImage bild = linienstilbildzeichnen(int16_t(51 + t));
            ziel.setIconSize(bild.size());
            ziel.addItem(QIcon(QPixmap::fromImage(bild)), QStringLiteral("Hilfslinientyp %1").arg(t + 1));
        }
        return;
    }
    // The main window's list holds the first styles with their pictures; the
    // dialog offers the whole list, so that every stored style has its place.
    const auto *quelle = raumfenster().komponente<QComboBox>(QStringLiteral("ComboBox6"));
    int p = 0;
    if (quelle) {
        ziel.setIconSize(quelle->iconSize());
        for (; p < quelle->count() && p < linienstillistenlaenge; ++p)
            ziel.addItem(quelle->itemIcon(p), quelle->itemText(p));
    }
    for (; p < linienstillistenlaenge; ++p) {
        const QImage bild = linienstilbildzeichnen(listenpositionzulinienstil(p));
        if (!quelle)
            ziel.setIconSize(bild.size());
        ziel.addItem(QIcon(QPixmap::fromImage(bild)), QString());
    }
}

void unterebenenlistekopieren(QComboBox &ziel)
{
    ziel.clear();
    const uint8_t planteil = global.aktiverplanteil < 1 ? 1 : global.aktiverplanteil;
    for (int folie = 1; folie <= folienmaximum; ++folie)
        ziel.addItem(global.folienamen[folienindex(planteil, folie)]);
    ziel.setEnabled(ziel.count() >= 2);
}
