/*
 * Supplies the fixed texts of the drawing information and the access to its one global table.
 * init() copies the names and meanings out of a constant array into columns 0 and 2, while the
 * values in column 1 change at run time through wertsetzen() and clear(). Readers go through
 * zelle(), which, like wertsetzen(), checks its indices first.
 */
#include "kernel/speicher/projektdatentabelle.h"

#include "platform/zustandsanmeldung.h"

TProjektdatentabelle projektdatentabelle;
// Must stay below the table: objects of one source file are constructed in the order of their
// definition, so the table exists before it is passed on here.
static const Zustandsanmeldung projektdatentabelleanmeldung(projektdatentabelle);

namespace {

// The version of the macro language that row 32 shows.
const char *const makrosprachversion = "17.0";

// The position in the array is the row number, so an entry inserted in the middle shifts every
// later row, including the fixed row 32 and the limit of the stored rows. An entry too many does
// not compile; one too few leaves null pointers at the end.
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

} // namespace

void TProjektdatentabelle::init()
{
    for (int i = 0; i < projektdatenzeilen; ++i) {
        zellen[i][0] = QString::fromUtf8(zeilen[i].name);
        zellen[i][2] = QString::fromUtf8(zeilen[i].bedeutung);
    }
    // Row 32 lies below projektdatengespeichert, so a later clear() empties it again and init()
    // has to run once more to restore it.
    zellen[32][1] = QString::fromLatin1(makrosprachversion);
}

void TProjektdatentabelle::clear()
{
    // Stops after row 46: a value set in row 50, for example, survives.
    for (int i = 0; i < projektdatengespeichert; ++i)
        zellen[i][1].clear();
}

QString TProjektdatentabelle::zelle(int zeile, int spalte) const
{
    // The array's operator[] checks nothing itself. Row 57 is the last one accepted; a caller
    // cannot tell a refused index from an empty value by isEmpty().
    if (zeile < 0 || zeile >= projektdatenzeilen || spalte < 0 || spalte > 2)
        return QString();
    return zellen[zeile][spalte];
}

void TProjektdatentabelle::wertsetzen(int zeile, const QString &wert)
{
    if (zeile < 0 || zeile >= projektdatenzeilen)
        return;
    // The length is not limited here; projektdatenhoechstlaenge concerns the plan file.
    zellen[zeile][1] = wert;
}
