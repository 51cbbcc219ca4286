// The drawing-information table: constant names and meanings, the entered
// values, and the values the text painter computes for rows 28, 29, 30, 34
// and 49..57.
#include "files/projektdaten.h"

#include <QDate>
#include <QFileInfo>

#include "files/plandatei.h"
#include "kernel/bemassung.h"
#include "kernel/global.h"
#include "measure/laengeformat.h"
#include "platform/runden.h"
#include "platform/zahlen.h"
#include "render/bildaufbau.h"

TProjektdaten projektdaten;

namespace {

// The version of the macro language that row 32 shows.
const char *const makrosprachversion = "17.0";

struct Zeilenbeschreibung
{
    const char *name;
    const char *bedeutung;
};

// Names (column 0) and meanings (column 2) of rows 0..57, UTF-8.
const Zeilenbeschreibung zeilen[projektdatenzeilen] = {
    {"$BauhName", "Auftraggeber Name"},
    {"$BauhAnrede", "Auftraggeber Anrede"},
    {"$BauhAdresse1", "Auftraggeber Straße"},
    {"$BauhAdresse2", "Auftraggeber Ort"},
    {"$BauhAdresse3", "Auftraggeber Land"},
    {"$BauhZusatz1", "Auftraggeber Zusatz 1"},
    {"$BauhZusatz2", "Auftraggeber Zusatz 2"},
    {"$BauhZusatz3", "Auftraggeber Zusatz 3"},
    {"$BauhBem", "Auftraggeber Bemerkung"},
    {"$ProjName", "Projekt Name"},
    {"$ProjDatum", "Projekt Datum"},
    {"$ProjDateiName", "Projekt Dateiname"},
    {"$ProjAdresse1", "Projekt Straße"},
    {"$ProjAdresse2", "Projekt Ort"},
    {"$ProjAdresse3", "Projekt Land"},
    {"$ProjZusatz1", "Projekt Zusatz 1"},
    {"$ProjZusatz2", "Projekt Zusatz 2"},
    {"$ProjZusatz3", "Projekt Zusatz 3"},
    {"$ProjBem", "Projekt Bemerkung"},
    {"$ArchName", "Zeichner Name"},
    {"$ArchAnrede", "Zeichner Anrede"},
    {"$ArchAdresse1", "Zeichner Straße"},
    {"$ArchAdresse2", "Zeichner Ort"},
    {"$ArchAdresse3", "Zeichner Land"},
    {"$ArchZusatz1", "Zeichner Zusatz 1"},
    {"$ArchZusatz2", "Zeichner Zusatz 2"},
    {"$ArchZusatz3", "Zeichner Zusatz 3"},
    {"$ArchBem", "Zeichner Bemerkung"},
    {"$DateiName", "Dateiname"},
    {"$GeschossName", "Name der aktiven Ebene"},
    {"$MaszStab", "Maßstab der aktiven Ebene"},
    {"$FreiText", "Freitext"},
    {"$PSVersion", "PS+ Version"},
    {"$LetzteAenderungBenutzer", "Letzte Änderung Name"},
    {"$LetzteAenderungDatum", "Letzte Änderung Datum"},
    {"$ErsteAenderungName", "Erste Anderung Name"},
    {"$ErsteAenderungAnrede", "Erste Änderung Anrede"},
    {"$ErsteAenderungDatum", "Erste Änderung Datum"},
    {"$ZweiteAenderungName", "Zweite Änderung Name"},
    {"$ZweiteAenderungAnrede", "Zweite Änderung Anrede"},
    {"$ZweiteAenderungDatum", "Zweite Änderung Datum"},
    {"$DritteAenderungName", "Dritte Änderung Name"},
    {"$DritteAenderungAnrede", "Dritte Änderung Anrede"},
    {"$DritteAenderungDatum", "Dritte Änderung Datum"},
    {"$VierteAenderungName", "Vierte Änderung Name"},
    {"$VierteAenderungAnrede", "Vierte Änderung Anrede"},
    {"$VierteAenderungDatum", "Vierte Änderung Datum"},
    {"$LayerNr", "Ebenen Nr."},
    {"$SubLayerNr", "Unterebenen Nr."},
    {"$XKoor", "X-Koordinate"},
    {"$YKoor", "Y-Koordinate"},
    {"$Koor", "Koordinaten"},
    {"$Blattname", "Blattname"},
    {"$ZeiMaszstab", "Zeichnungsmaßstab"},
    {"$Sublayername", "Name der aktiven Unterebene"},
    {"$OLayername", "Name der Ebene"},
    {"$OSublayername", "Name der Unterebene"},
    {"$OLayerMaszStab", "Maßstab der Ebene"},
};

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

void TProjektdaten::init()
{
    for (int i = 0; i < projektdatenzeilen; ++i) {
        zellen[i][0] = QString::fromUtf8(zeilen[i].name);
        zellen[i][2] = QString::fromUtf8(zeilen[i].bedeutung);
    }
    zellen[32][1] = QString::fromLatin1(makrosprachversion);
}

void TProjektdaten::clear()
{
    for (int i = 0; i < projektdatengespeichert; ++i)
        zellen[i][1].clear();
}

QString TProjektdaten::zelle(int zeile, int spalte) const
{
    if (zeile < 0 || zeile >= projektdatenzeilen || spalte < 0 || spalte > 2)
        return QString();
    return zellen[zeile][spalte];
}

void TProjektdaten::wertsetzen(int zeile, const QString &wert)
{
    if (zeile < 0 || zeile >= projektdatenzeilen)
        return;
    zellen[zeile][1] = wert;
}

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
        return projektdaten.zelle(zeile, 1);
    }
}
