// The drawing-information table: constant names and meanings, the entered
// values, and the values the text painter computes for rows 28, 29, 30, 34
// and 49..57.
#include "files/projektdaten.h"

#include <QDate>
#include <QFileInfo>

#include "files/plandatei.h"
#include "geometrie/winkel.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/global.h"
#include "kernel/bemassung/laengeformat.h"
#include "kernel/speicher/meldewege.h"
#include "platform/runden.h"
#include "platform/zahlen.h"


namespace {


bool planteilgueltig(int planteil)
{
    return planteil >= 1 && planteil <= planteilmaximum;
}

QString planteilname(int planteil)
{
    return planteilgueltig(planteil) ? global.planteilnamen[planteil] : QString();
}

QString foliename(int planteil, int folie)
{
    if (!planteilgueltig(planteil) || folie < 1 || folie > folienmaximum)
        return QString();
    return global.folienamen[folienindex(planteil, folie)];
}

// Scale denominator of a layer; 0 (or no layer) stands for the drawing's scale.
double planteilmassstabwert(int planteil)
{
    const double m = planteilgueltig(planteil) ? global.planteilmassstab[planteil] : 0.0;
    return m == 0.0 ? global.massstab : m;
}

QString massstabtext(double massstab)
{
    return QStringLiteral("M 1:") + zahlzutext(massstab);
}

// A coordinate in the user's unit as the coordinate rows write it.
QString koordinatentext(double wert)
{
    int d = massvorgaben.massnachkommastellen;
    if (d > 3)
        d = 2; // the architectural notation counts as two decimals
    massstatus.nachkommastellen = static_cast<uint8_t>(d);
    if (global.einheit < 5 || global.einheit > 8 || massstatus.dezimalenglisch == 1) {
        QString text = QString::number(wert, 'f', d);
        // A value that rounds to zero carries no sign.
        if (text.startsWith(QLatin1Char('-'))) {
            bool null = true;
            for (qsizetype i = 1; i < text.size(); ++i)
                if (text[i] != QLatin1Char('0') && text[i] != QLatin1Char('.'))
                    null = false;
            if (null)
                text.remove(0, 1);
        }
        return text;
    }
    return laengeformatieren(runden(wert * 10000.0));
}

// The text's anchor in user coordinates: turned back by the axis angle about
// the user origin, scaled by the active layer and the unit, y pointing up.
void benutzerkoordinaten(double x, double y, double &ux, double &uy)
{
    const double ox = global.nullpunktx, oy = global.nullpunkty;
    if (global.achsenwinkel != 0.0f) {
        const float a = -global.achsenwinkel;
        const double c = kosinusberechnen(a), s = sinusberechnen(a);
        const double dx = x - ox, dy = y - oy;
        x = ox + dx * c + dy * s;
        y = oy + dy * c - dx * s;
    }
    const double faktor = planteilmassstabwert(global.aktiverplanteil) * global.einheitenfaktor;
    ux = (x - ox) * faktor;
    uy = -(y - oy) * faktor;
}

} // namespace

QString heutigesdatum()
{
    return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
}

QString projektdatenwert(int zeile, uint8_t textplanteil, uint8_t textfolie, double textpositionx,
                         double textpositiony)
{
    switch (zeile) {
    case 28:
        return QFileInfo(plandatei.speicherdateiname).fileName();
    case 29:
        return planteilname(global.aktiverplanteil);
    case 30:
        return massstabtext(planteilmassstabwert(global.aktiverplanteil));
    case 34:
        return heutigesdatum();
    case 49:
    case 50:
    case 51: {
        double ux = 0.0, uy = 0.0;
        benutzerkoordinaten(textpositionx, textpositiony, ux, uy);
        const QString x = QStringLiteral("x ") + koordinatentext(ux);
        const QString y = QStringLiteral("y ") + koordinatentext(uy);
        if (zeile == 49)
            return x;
        if (zeile == 50)
            return y;
        // Two lines, with the line break the stored remark values carry.
        return x + QStringLiteral("\r\n") + y;
    }
    case 52: {
        const int32_t blatt = global.aktuellesblatt;
        const QString name = blatt >= 1 && blatt <= blattmaximum ? global.blattnamen[blatt] : QString();
        return name.isEmpty() ? QStringLiteral("Blatt ") + QString::number(blatt) : name;
    }
    case 53:
        return massstabtext(global.massstab);
    case 54:
        return foliename(global.aktiverplanteil, global.aktivefolie);
    case 55:
        return planteilname(textplanteil);
    case 56:
        return foliename(textplanteil, textfolie);
    case 57:
        return massstabtext(planteilmassstabwert(textplanteil));
    default:
        return projektdatentabelle.zelle(zeile, 1);
    }
}

namespace {

// The text painter (a lower layer) asks for the rows through the registry.
class Projektdatenwerte final : public Textvariablen
{
public:
    QString textvariablenwert(int zeile, uint8_t planteil, uint8_t folie, double x, double y) override
    {
        return projektdatenwert(zeile, planteil, folie, x, y);
    }
};
Projektdatenwerte projektdatenwerte;

} // namespace

void projektdatenwerteeinrichten()
{
    meldewege().textvariablen = &projektdatenwerte;
}
