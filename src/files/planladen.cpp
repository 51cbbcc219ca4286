// Loading a plan file: the file is read through a window that follows the
// stream (it is never held whole), signature and sub-version decide the
// layout, the head groups set sheet, pens, freehand options, layers, unit,
// scale and dimension style, then one tagged record after another goes to
// its reader. Damaged records and head groups are skipped up to the next end
// mark; unclosed groups are repaired at the end.
#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <exception>
#include <new>
#include <utility>

#include "files/plandatei.h"
#include "kernel/speicher/stiftliste.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/entfernen.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/stiftliste.h"
#include "kernel/bearbeitung/gruppierung.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/musterlisten.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/raumindex.h"
#include "kernel/speicher/undo.h"
#include "kernel/speicher/zeichenhilfen.h"
#include "kernel/bearbeitung/verschieben.h"
#include "kernel/speicher/blaetter.h"
#include "layers/ebenennamen.h"
#include "platform/meldung.h"
#include "platform/ordner.h"
#include "platform/runden.h"
#include "platform/zahlen.h"
#include "styles/freihandoptionen.h"
#include "styles/linienstile.h"
#include "platform/zustandsanmeldung.h"

TPlandatei plandatei;
static const Zustandsanmeldung plandateianmeldung(plandatei);
TPlanladen plaladen;
static const Zustandsanmeldung plaladenanmeldung(plaladen);

namespace {

// Tags above 127 (Windows-1252 letters).
constexpr uint8_t tagparagraph = 0xA7; // "§"
constexpr uint8_t taggrossae = 0xC4;   // "Ä"
constexpr uint8_t taggrossoe = 0xD6;   // "Ö"
constexpr uint8_t taggrossue = 0xDC;   // "Ü"
constexpr uint8_t tagkleinae = 0xE4;   // "ä"
constexpr uint8_t tagkleinoe = 0xF6;   // "ö"
constexpr uint8_t tagkleinue = 0xFC;   // "ü"

// The four older signatures: no end marks, objects placed relative to the sheet.
bool altesignatur(const QString &signatur)
{
    return signatur == QLatin1String(signaturtepona) || signatur == QLatin1String(signaturtepona2)
        || signatur == QLatin1String(signaturte101) || signatur == QLatin1String(signaturte102);
}

// Scans forward for the next end mark (a 123 124 125 in a row); a byte that
// does not continue the mark is consumed with the attempt. Clears
// plalesefehler when the mark is found; false at the end of the data.
bool endmarkesuchen()
{
    Planleser &strom = plaladen.strom;
    while (!strom.amende()) {
        if (strom.u8() != endmarke1)
            continue;
        if (strom.amende())
            return false;
        if (strom.u8() != endmarke2)
            continue;
        if (strom.amende())
            return false;
        if (strom.u8() == endmarke3) {
            plaladen.plalesefehler = 0;
            return true;
        }
    }
    return false;
}

// Passes over a record up to and including its end mark (insert mode drops
// the drawing's own views, sheets, drawing information and origin).
void recorduebergehen()
{
    if (!endmarkesuchen())
        plaladen.datenende = 1;
}

// A head group (2, L, 3, 4): on a failure inside it or a missing end mark in
// a framed file the stream returns to the group's start and scans for the
// next end mark; what was read stays in force.
template <class F> void kopfgruppelesen(F lesen)
{
    if (plaladen.datenende)
        return;
    const int64_t anfang = plaladen.strom.position();
    bool heil = true;
    try {
        lesen();
        if (plagerahmt() && !plaladen.strom.endmarkelesen())
            heil = false;
    } catch (const std::exception &) {
        heil = false;
    }
    if (heil)
        return;
    plaladen.plalesefehler = 1;
    plaladen.strom.positionsetzen(anfang);
    if (!endmarkesuchen())
        plaladen.datenende = 1;
    plaladen.plalesefehler = 0;
}

QString einheitennamefuer(uint8_t einheit, const QString &bisher)
{
    switch (einheit) {
    case 1: return QStringLiteral("mm");
    case 2: return QStringLiteral("cm");
    case 3: return QStringLiteral("m");
    case 4: return QStringLiteral("km");
    case 5: return QStringLiteral("in");
    case 6: return QStringLiteral("ft");
    case 7: return QStringLiteral("yd");
    case 8: return QStringLiteral("mls");
    default: return bisher;
    }
}

// A pen number read from the file goes into a signed pen field and indexes
// the pen tables: numbers beyond them make the group damaged.
int8_t stiftpruefen(uint8_t stift)
{
    if (stift > 127)
        throw Lesefehler("Stiftnummer");
    return static_cast<int8_t>(stift);
}

// The dimension settings the load puts back after the records: those the
// head group 4 carries or that the records change while the head has none.
struct Massstil
{
    uint8_t masslinienende = 0;
    uint8_t masstextlage = 0;
    uint8_t massnachkommastellen = 0;
    int8_t begrenzungsstift = 0;
    float masslinienueberstand = 0, hilfslinienlaenge = 0, hilfslinienueberstand = 0;
    float begrenzungsgroesse = 0;
    float bemassungtexthoehe = 0;
    QString massschriftart;

    // Each field beside its dimension default, handed to feld(kept, default).
    template <typename Stil, typename Vorgaben, typename Feld>
    static void felder(Stil &s, Vorgaben &v, Feld &&feld)
    {
        feld(s.masslinienende, v.masslinienende);
        feld(s.masstextlage, v.masstextlage);
        feld(s.massnachkommastellen, v.massnachkommastellen);
        feld(s.begrenzungsstift, v.begrenzungsstift);
        feld(s.masslinienueberstand, v.masslinienueberstand);
        feld(s.hilfslinienlaenge, v.hilfslinienlaenge);
        feld(s.hilfslinienueberstand, v.hilfslinienueberstand);
        feld(s.begrenzungsgroesse, v.begrenzungsgroesse);
        feld(s.bemassungtexthoehe, v.bemassungtexthoehe);
        feld(s.massschriftart, v.massschriftart);
    }
    static Massstil merken()
    {
        Massstil s;
        felder(s, std::as_const(massvorgaben), [](auto &kopie, const auto &wert) { kopie = wert; });
        return s;
    }
    void zurueck() const
    {
        felder(*this, massvorgaben, [](const auto &kopie, auto &wert) { wert = kopie; });
    }
};

// Values saved at the start of a load and put back at its end.
struct Gesichert
{
    // Kept without change during the load.
    uint8_t masskeinenullen = 0;
    uint8_t masskotendarstellung = 0;
    double bezugsgroesse = 0.0;
    // Set for the load.
    uint8_t masstextstil = 0;
    int8_t masslinienstil = 0;
    uint8_t hintergrundvorgabe = 0;
    uint32_t hintergrundfarbevorgabe = 0;
    uint32_t masshintergrundfarbe = 0;
    uint8_t hintergrunderzwingen = 0;
    // The current attributes.
    uint32_t farbe = 0;
    int16_t linienstil = 0;
    int8_t stift = 0;
    double zoomfaktor = 0.0;
};

// ------------------------------------------------------------ head groups

// Head group 1: layout view, sheet, pen widths, preview.
void kopfgruppe1lesen()
{
    Planleser &strom = plaladen.strom;
    const bool einfuegen = plandatei.einfuegemodus != 0;

    if (plaladen.plasignatur != QLatin1String(signaturtepona)) {
        const uint8_t layout = strom.u8();
        if (!einfuegen && layout != global.layoutansicht) {
            meldewege().ansichtsknoepfe->layoutansichtumschalten();
            global.layoutansicht = layout;
        }
    }

    const uint16_t breite = strom.u16();
    const uint16_t hoehe = strom.u16();
    if (!einfuegen) {
        const bool anders = breite != global.blattbreite || hoehe != global.blatthoehe;
        global.blattbreite = breite;
        global.blatthoehe = hoehe;
        if (anders)
            meldewege().drucker->druckformatabgleichen();
        blattmittigsetzen();
    }
    speicher.ursprungx = 0;
    speicher.ursprungy = 0;

    const uint8_t anzahl = strom.u8();
    strom.verfuegbarpruefen(int64_t(anzahl) * 8);
    for (int i = 1; i <= anzahl; ++i) {
        double breitemm = strom.f64();
        if (i > 24)
            continue;
        if (einfuegen) {
            plaladen.plastiftzuordnung[i] = stiftnummersuchen(breitemm);
            continue;
        }
        // Also NaN: only widths from 0 to 10 mm are taken.
        if (!(breitemm >= 0.0 && breitemm <= 10.0)) {
            breitemm = 1.0;
            plaladen.stiftbreitenproblem = 1;
        }
        global.stiftbreiten[i] = breitemm;
        meldewege().stillisten->stiftlisteeintragsetzen(i, stiftlisteneintrag(i));
    }
    if (!einfuegen) {
        global.normstifte = 0;
        meldewege().stillisten->stiftlisteauswaehlen();
    }

    if (plaladen.plasignatur == QLatin1String(signaturtepona) || plagerahmt()) {
        if (!strom.endmarkelesen()) {
            strom.positionsetzen(strom.position() - 3);
            const int32_t groesse = strom.i32();
            if (groesse < 0)
                throw Lesefehler("Vorschaugröße");
            strom.ueberspringen(groesse);
            strom.ueberspringen(3);
        }
    }
}

// Head group 2: freehand options (and the older blocks of sub-versions 1 and 2).
void kopfgruppe2lesen()
{
    Planleser &strom = plaladen.strom;
    const uint16_t unterversion = plaladen.plaunterversion;
    if (unterversion <= 2)
        strom.ueberspringen(49);
    const uint8_t relativ = strom.u8();
    const int32_t faktor = strom.i32();
    const int32_t auslenkungen = strom.i32();
    const double ueberstand = strom.f64();
    const uint8_t beschleunigt = strom.u8();
    freihandoptionen.relativ = relativ == 1 ? 1 : 0;
    freihandoptionen.auslenkungsfaktor = faktor;
    freihandoptionen.auslenkungen = auslenkungen;
    freihandoptionen.ueberstandrelativ = ueberstand;
    freihandoptionen.ueberstandabsolut = ueberstand;
    freihandoptionen.freihandbeschleunigt = beschleunigt;
    if (unterversion <= 2) {
        for (int muster = 1; muster <= 31; ++muster) {
            strom.ueberspringen(16);
            linienstile.strichsummen[muster][1] = 1.0;
            linienstile.strichsummen[muster][2] = 1.0;
            for (int element = 1; element <= 6; ++element) {
                const double laenge = strom.f64();
                if (laenge >= 0.001 && laenge <= 99.0)
                    linienstile.strichlaengen[muster][element] = laenge;
            }
        }
    }
}

// Head group L: names of the user line styles (sub-versions 1 and 2).
void kopfgruppellesen()
{
    if (plaladen.plaunterversion < 1)
        return;
    for (int k = 1; k <= 20; ++k)
        global.linienmusternamen[k] = plaladen.strom.kurztext();
    meldewege().stillisten->linienstilvorschauenzeichnen();
}

// Head group 3: layers and sub-layers.
void kopfgruppe3lesen()
{
    Planleser &strom = plaladen.strom;
    const bool einfuegen = plandatei.einfuegemodus != 0;
    const int versatz = einfuegen ? plandatei.planteilversatz : 0;

    const uint8_t modus = strom.u8();
    if (!einfuegen) {
        global.planteilmodus = modus;
        meldewege().ebenenmodus->planteilmodusknopfsetzen(modus);
    }

    for (int n = 1;; ++n) {
        const uint8_t laenge = strom.u8();
        if (laenge == 0)
            break;
        if (n > planteilmaximum)
            throw Lesefehler("Ebenenanzahl");
        strom.positionsetzen(strom.position() - 1);
        const QString name = strom.kurztext();
        const int ziel = std::min(n + versatz, planteilmaximum);
        global.planteilnamen[ziel] = name;
        global.planteilsichtbar[ziel] = strom.u8();
        double massstab = strom.f64();
        if (!(massstab >= 1.0e-6 && massstab <= 1.0e12))
            massstab = 0.0;
        global.planteilmassstab[ziel] = massstab;
        global.planteilanzeige[ziel] = strom.u8();
        // The layer's active sub-layer indexes the sub-layer tables.
        const uint8_t aktiv = strom.u8();
        global.planteilfolie[ziel] = aktiv >= 1 && aktiv <= folienmaximum ? aktiv : 1;
        for (int s = 1;; ++s) {
            const uint8_t folienlaenge = strom.u8();
            if (folienlaenge == 0)
                break;
            if (s > folienmaximum)
                throw Lesefehler("Unterebenenanzahl");
            strom.positionsetzen(strom.position() - 1);
            QString folienname = strom.kurztext();
            if (folienname == QLatin1String("LE-Bewehrungspunkte"))
                folienname = QStringLiteral("LE-Lager");
            global.folienamen[folienindex(ziel, s)] = folienname;
            global.foliesichtbar[folienindex(ziel, s)] = strom.u8();
        }
    }

    int planteil = strom.u8();
    if (einfuegen)
        planteil = std::min(planteil + versatz, planteilmaximum);
    int folie = strom.u8();
    if (planteil < 1 || planteil > planteilmaximum || global.planteilnamen[planteil].isEmpty())
        planteil = 1;
    if (folie < 1 || folie > folienmaximum || global.folienamen[folienindex(planteil, folie)].isEmpty())
        folie = 1;
    meldewege().ebenenlisten->planteilaktivierenklick(static_cast<uint8_t>(planteil));
    global.aktiverplanteil = static_cast<uint8_t>(planteil);
    meldewege().ebenenlisten->folieaktivierenklick(static_cast<uint8_t>(folie));
    global.aktivefolie = static_cast<uint8_t>(folie);
}

// Head group 4: unit, scale, dimension style.
void kopfgruppe4lesen()
{
    Planleser &strom = plaladen.strom;
    const bool einfuegen = plandatei.einfuegemodus != 0;
    if (plaladen.plaunterversion <= 2)
        strom.ueberspringen(72);

    global.einheit = strom.u8();
    global.einheitenfaktor = strom.f64();
    global.einheitenname = einheitennamefuer(global.einheit, global.einheitenname);

    massvorgaben.massplusminuszeichen = strom.u8();
    massvorgaben.masstoleranznichthoch = strom.u8();
    massvorgaben.masstildezeichen = strom.u8();

    double massstab = strom.f64();
    strom.ueberspringen(2);
    if (!(massstab >= 0.0001 && massstab <= 1.0e11))
        massstab = 100.0;
    if (einfuegen) {
        if (massstab != global.massstab)
            for (int l = plandatei.planteilversatz + 1; l <= planteilmaximum; ++l)
                if (global.planteilmassstab[l] == 0.0)
                    global.planteilmassstab[l] = massstab;
    } else {
        global.massstab = massstab;
    }

    massvorgaben.masseinheitanzeigen = strom.u8();
    massvorgaben.massdezimalenglisch = strom.u8();
    massvorgaben.massradiuszeichen = strom.u8();
    massvorgaben.massdurchmesserzeichen = strom.u8();
    massvorgaben.massdurchmessersymbol = strom.u8();
    massvorgaben.massgradzeichen = strom.u8();

    const QString &signatur = plaladen.plasignatur;
    if (signatur != QLatin1String(signaturtepona) && signatur != QLatin1String(signaturtepona2)) {
        massvorgaben.begrenzungsstift = stiftpruefen(strom.u8());
        massvorgaben.masslinienueberstand = static_cast<float>(strom.i32());
        massvorgaben.hilfslinienlaenge = static_cast<float>(strom.i32());
        massvorgaben.hilfslinienueberstand = static_cast<float>(strom.i32());
        massvorgaben.begrenzungsgroesse = static_cast<float>(strom.i32());
        massvorgaben.winkelsymbolgroesse = strom.f64();
        massvorgaben.masslinienstift = stiftpruefen(strom.u8());
        massvorgaben.bemassungtexthoehe = static_cast<float>(strom.i32());
        massvorgaben.massschriftart = strom.kurztext();
    }
    if (plaladen.plaunterversion >= 8)
        massvorgaben.masszahlwaagerecht = strom.u8();
}

// ------------------------------------------------------------ the record loop

// The arrows of the line or polygon a record just created.
void pfeilenachrecord(int32_t vorher, uint8_t art, uint8_t anfang, uint8_t ende)
{
    if (plaladen.plalesefehler || speicher.objektanzahl <= vorher)
        return;
    const int32_t position = speicher.objektanzahl;
    if (objekttyplesen(position) == art)
        pfeilesetzen(position, anfang, ende);
}

// The share of the file read at a position, in whole percent; it never
// falls as the position grows.
int32_t gelesenprozent(int64_t position, int64_t groesse)
{
    return groesse > 0 ? static_cast<int32_t>(runden(double(position) / double(groesse) * 100.0)) : 100;
}

// The percentage shown last and the positions [von, bis) that give it at
// the file size 'groesse': a record ending there changes nothing, and the
// percentage is not worked out again for it.
struct Ladefortschritt
{
    int32_t letzterprozent = -1;
    int64_t groesse = -1;
    int64_t von = 0, bis = 0;
};

// The first position from 'von' on whose percentage is above 'prozent'
// (groesse + 1 when there is none).
int64_t ersteposition(int32_t prozent, int64_t groesse, int64_t von)
{
    int64_t bis = groesse + 1;
    while (von < bis) {
        const int64_t mitte = von + (bis - von) / 2;
        if (gelesenprozent(mitte, groesse) > prozent)
            bis = mitte;
        else
            von = mitte + 1;
    }
    return von;
}

void fortschrittpruefen(Ladefortschritt &fortschritt)
{
    const int64_t groesse = plaladen.strom.groesse();
    const int64_t position = plaladen.strom.position();
    if (groesse == fortschritt.groesse && position >= fortschritt.von && position < fortschritt.bis)
        return;
    const int32_t prozent = gelesenprozent(position, groesse);
    if (prozent == fortschritt.letzterprozent || plandatei.restverwerfen || plandatei.allesverwerfen)
        return;
    fortschritt.letzterprozent = prozent;
    fortschritt.groesse = groesse;
    fortschritt.von = ersteposition(prozent - 1, groesse, 0);
    fortschritt.bis = ersteposition(prozent, groesse, fortschritt.von);
    meldewege().fortschritt->fortschrittsetzen(prozent);
    meldewege().fortschritt->objektzaehlersetzen(QString::number(speicher.objektanzahl) + QStringLiteral(" Objekte"));
    meldewege().fortschritt->nachrichtenverarbeiten();
    plandatei.restverwerfen = 0;
    plandatei.allesverwerfen = 0;
    if (!meldewege().fortschritt->escgedrueckt())
        return;
    switch (meldewege().fragen->ladenabbruchfragen()) {
    case 1: plandatei.restverwerfen = 1; break;
    case 3: plandatei.allesverwerfen = 1; break;
    default: break;
    }
}

// Reads records until "Z", the end of the data or an interruption. Returns
// the last tag read.
uint8_t recordschleife()
{
    Planleser &strom = plaladen.strom;
    Ladefortschritt fortschritt;
    uint8_t tag = 0;
    for (;;) {
        fortschrittpruefen(fortschritt);
        if (strom.amende()) {
            plaladen.datenende = 1;
            break;
        }
        tag = strom.u8();
        const int64_t nachtag = strom.position();
        plaladen.resyncposition = nachtag;
        plaladen.tagunbekannt = 0;
        try {
            plarecordlesen(tag);
        } catch (const std::bad_alloc &) {
            // No damage of the file: nothing more can be read, what was
            // read before this record stays. An entry the record's creator
            // made before its record failed goes.
            plaladen.speichermangel = 1;
            plaladen.plalesefehler = 0;
            try {
                while (speicher.objektanzahl > plaladen.letzteanzahl)
                    objektentfernen(speicher.objektanzahl);
            } catch (...) {
            }
            break;
        } catch (const std::exception &) {
            plaladen.plalesefehler = 1;
            strom.positionsetzen(plaladen.resyncposition + 1);
        }
        // Every record consumes at least its tag, whatever its reader did.
        if (strom.position() < nachtag)
            strom.positionsetzen(nachtag);

        if (plaladen.plalesefehler) {
            plaladen.fehlerpositionen.append(nachtag);
        } else if (speicher.objektanzahl > plaladen.anfangsanzahl) {
            const int32_t letzte = speicher.objektanzahl;
            plastempeln(letzte);
            if (speicher.objektanzahl != plaladen.letzteanzahl)
                fixierungsetzen(letzte, plaladen.plasperrflag);
        }
        plaladen.letzteanzahl = speicher.objektanzahl;

        // A record of a known tag that failed is damage, unless the data end
        // inside it (a file cut short, reported as such); a tag no reader
        // takes may be a record of another version and is passed over.
        const bool beschaedigt = plaladen.plalesefehler && !plaladen.tagunbekannt;
        if (plaladen.plalesefehler && !endmarkesuchen())
            plaladen.datenende = 1;
        else if (beschaedigt)
            ++plaladen.beschaedigtestellen;
        if (strom.amende())
            plaladen.datenende = 1;

        if (plaladen.plalesefehler && plandatei.ladenimfehlerfallabbrechen)
            break;
        if (plaladen.datenende)
            break;
        if (tag == 'Z' && !plaladen.plalesefehler)
            break;
        if ((plandatei.restverwerfen || plandatei.allesverwerfen) && plaladen.offenegruppen <= 0)
            break;
    }
    return tag;
}

// Appends the group ends that unclosed groups lack.
void gruppenreparieren()
{
    const int32_t bilanz = plaladen.plagruppenbilanz;
    if (bilanz == 0 || plandatei.restverwerfen || plandatei.allesverwerfen)
        return;
    // Groups that the lack of memory left open are no defect of the file:
    // they are closed without a word.
    const bool melden = !plaladen.speichermangel;
    if (melden)
        meldungzeigen(QStringLiteral("Es sind defekte Gruppen enthalten!") + QStringLiteral("\r") +
                          QStringLiteral("Anzahl: ") + QString::number(bilanz),
                      Meldungsart::Fehler);
    if (bilanz <= 0)
        return;
    if (melden)
        meldungzeigen(QStringLiteral("Es wird versucht, die Zeichnung zu reparieren!"), Meldungsart::Fehler);
    for (int32_t i = 0; i < bilanz; ++i) {
        const int32_t ende = gruppenendeerzeugen();
        if (ende == 0)
            break;
        plastempeln(ende);
        gruppenrahmenberechnen(ende);
    }
    plandatei.ladenverworfen = 0;
    plandatei.allesverwerfen = 0;
}

// Hatch names no entry uses are dropped from the drawing's list; the others
// are looked up as pattern files, and the missing ones are listed.
void schraffurenpruefen()
{
    QSet<QString> benutzt;
    QString name;
    for (int32_t i = 1; i <= speicher.eintraggesamt; ++i) {
        name.clear();
        schraffurnamelesen(i, name);
        if (!name.isEmpty())
            benutzt.insert(name);
    }
    QStringList &liste = global.bildschraffurnamen;
    liste.erase(std::remove_if(liste.begin(), liste.end(),
                               [&](const QString &n) { return n.isEmpty() || !benutzt.contains(n); }),
                liste.end());

    const QString &kennzahl = global.schraffurkennzahl;
    const auto vorhanden = [](const QString &ordner, const QString &datei) {
        return !dateiimordnersuchen(ordner, datei).isEmpty();
    };
    QStringList fehlende;
    for (QString &eintrag : liste) {
        const bool eigenekennzahl = !kennzahl.isEmpty() && eintrag.contains(kennzahl);
        const bool fremd = eintrag.contains(QLatin1String("()"));
        bool gefunden;
        if (eigenekennzahl)
            gefunden = vorhanden(global.schraffurstandardpfad, eintrag + QStringLiteral(".ZSC"));
        else if (fremd)
            gefunden = vorhanden(global.schraffurzeichnungspfad, eintrag + QStringLiteral(".ZSC"));
        else
            gefunden = vorhanden(global.schraffurstandardpfad,
                                 eintrag + QStringLiteral("()") + kennzahl + QStringLiteral(".ZSC"));
        if (gefunden)
            continue;
        // The pattern of another installation: the same name under this one's code.
        const QString stamm = eintrag.size() >= 10 ? eintrag.left(eintrag.size() - 10) : QString();
        if (fremd && !eigenekennzahl && !stamm.isEmpty()) {
            const QString lokal = stamm + QStringLiteral("()") + kennzahl;
            if (vorhanden(global.schraffurstandardpfad, lokal + QStringLiteral(".ZSC"))) {
                eintrag = lokal;
                continue;
            }
        }
        fehlende.append(fremd && eintrag.size() >= 10 ? eintrag.left(eintrag.size() - 10) : eintrag);
    }
    musterlisten.fehlendeschraffuren = fehlende;
    if (!fehlende.isEmpty())
        meldewege().fragen->schraffurfehlerzeigen(QStringLiteral("Zur fehlerfreien Darstellung dieser Zeichnung fehlen ")
                                                + QString::number(fehlende.size())
                                                + QStringLiteral(" Schraffurdefinitionen:"),
                                            fehlende);
}

// The end of every load (also of a failed or abandoned one, whose records
// may have changed the drawing): work over the whole loaded drawing that
// must follow its records, such as rebuilding indexes over the entries,
// belongs here.
void nachdemladen()
{
}

} // namespace

bool signaturbekannt(const QString &signatur)
{
    for (const char *bekannt : {signaturtepona, signaturtepona2, signaturte101, signaturte102, signaturmt100,
                                signaturzei01})
        if (signatur == QLatin1String(bekannt))
            return true;
    return false;
}


// ------------------------------------------------------------ dispatch

void plarecordlesen(uint8_t tag)
{
    Planleser &strom = plaladen.strom;
    const bool einfuegen = plandatei.einfuegemodus != 0;
    const bool a11 =
        plaladen.signaturentschieden ? plaladen.a11 != 0 : plaladen.dateiendung == QLatin1String(".A11");
    const int32_t vorher = speicher.objektanzahl;

    switch (tag) {
    case '{': strom.ueberspringen(2); break;
    case 'Z': break;

    // Drawing state; insert mode keeps the drawing's own views, sheets,
    // drawing information and origin and passes over these records.
    case 'Q':
    case '4':
        if (einfuegen)
            recorduebergehen();
        else
            plaansichtlesen();
        break;
    case '5':
        if (einfuegen)
            recorduebergehen();
        else
            plaansichtstillesen();
        break;
    case 'u':
        if (einfuegen)
            recorduebergehen();
        else
            plablaetterlesen();
        break;
    case 'p':
        if (einfuegen)
            recorduebergehen();
        else
            plaprojektdatenlesen();
        break;
    case 'n':
        if (einfuegen)
            recorduebergehen();
        else
            planullpunktlesen();
        break;
    case '&': plamasseinstellungenlesen(); break;
    case 'U': plaschutzlesen(false); break;
    case 'r': plaschutzlesen(true); break;
    case 'c': plapalettelesen(); break;
    case 'x':
    case 'X': platexturlesen(tag); break;
    case '=': plaschraffurdateilesen(); break;
    case 'g': plastrichmusterlesen(); break;
    case 'h': plakomplexmusterlesen(); break;
    case '0': plazusatzwertelesen(); break;
    case '>': plastiftbreitenlesen(); break;
    case tagparagraph: plazusatzfaktorenlesen(); break;
    case ']': plazusatzmasselesen(); break;
    case '[': plamakrovariablenlesen(); break;
    case '1': plaeinheitenlesen(); break;
    case '2': plakommentarautorenlesen(); break;
    case '+': plaschriftfeldlesen(); break;
    case '<': plazugeklapptlesen(); break;

    // Running attribute state.
    case 'N': plasperrelesen(); break;
    case 'C': plafarbelesen(); break;
    case '-': plazweitfarbelesen(); break;
    case 'H': plaplanteillesen(); break;
    case 'E': plafolielesen(); break;
    case 'P': plastiftlesen(); break;
    case 'S': plalinienstillesen(false); break;
    case 's': plalinienstillesen(true); break;
    case 'q': plalinienpfeilelesen(); break;
    case '9': plapolygonpfeilelesen(); break;
    case 'w': plaschraffurwinkellesen(); break;
    case 'y': platexturwinkellesen(); break;
    case '%': plahintergrundlesen(); break;
    case 'm': plaaltbytelesen(); break;

    // Lines, arcs, groups.
    case 'L':
        plalinielesen();
        // A new line has no arrows: only arrows to set need the entry.
        if (plaladen.linienpfeilanfang != 0 || plaladen.linienpfeilende != 0)
            pfeilenachrecord(vorher, 1, plaladen.linienpfeilanfang, plaladen.linienpfeilende);
        break;
    case '3':
        plalinie3dlesen();
        pfeilenachrecord(vorher, 1, plaladen.linienpfeilanfang, plaladen.linienpfeilende);
        break;
    case 'R': plaeinzellinielesen(); break;
    case 'W': plawandkantelesen(); break;
    case 'O': plawandlinielesen(); break;
    case 'B': plabogenlesen(); break;
    case 'b': plabogendatenlesen(); break;
    case 'G':
        if (a11) {
            plaladen.plalesefehler = 1;
            plaladen.tagunbekannt = 1;
            break;
        }
        ++plaladen.offenegruppen;
        plagruppenanfanglesen();
        break;
    case 'Y':
        if (a11) {
            plaladen.plalesefehler = 1;
            plaladen.tagunbekannt = 1;
            break;
        }
        if (plaladen.offenegruppen > 0) {
            --plaladen.offenegruppen;
            plagruppenendelesen();
        }
        break;

    // Polygons, splines, Bézier curves, gradients.
    case 'F':
        plapolygonlesen();
        pfeilenachrecord(vorher, 3, plaladen.polygonpfeilanfang, plaladen.polygonpfeilende);
        break;
    case 'f':
        plapolygondatenlesen();
        pfeilenachrecord(vorher, 3, plaladen.polygonpfeilanfang, plaladen.polygonpfeilende);
        break;
    case 'A': plasplinelesen(); break;
    case 'a': plasplinedatenlesen(); break;
    case 'K': plabezierlesen(); break;
    case 'k': plabezierdatenlesen(); break;
    case 'V': plaverlauflesen(); break;

    // Dimensions.
    case 'M': plamasslesen(); break;
    case 'e': plamassdatenlesen(); break;
    case '#': plamasshintergrundlesen(); break;
    case '6': plakotendatenlesen(); break;
    case '7': plamasslinienstillesen(); break;
    case '8': plakotenbezuglesen(); break;
    case taggrossae: plaplatzmangellesen(); break;
    case tagkleinue: plamasszusatzlesen(); break;
    case tagkleinae: plamasszeichenlesen(); break;
    case 'l': plamassstiftelesen(); break;

    // Texts and comments.
    case 'd': platextattributelesen(); break;
    case 'D': plafliestextlesen(); break;
    case 'o': plakommentarlesen(); break;
    case 'T': platextlesen(); break;

    // Embedded files of the next group.
    case 'v': plamaskendateilesen(); break;
    case 't': plasymbolinfolesen(); break;

    // Pictures and metafiles.
    case 'J':
    case 'j': plametafilelesen(tag); break;
    case 'I':
    case taggrossoe: plabildlesen(tag); break;
    case taggrossue: plaalphamaskelesen(); break;
    case 'i':
    case tagkleinoe: plarohbildlesen(tag); break;

    default:
        plaladen.plalesefehler = 1;
        plaladen.tagunbekannt = 1;
        break;
    }
}

// ------------------------------------------------------------ the load

void pladateilesen(const QString &dateiname)
{
    const bool einfuegen = plandatei.einfuegemodus != 0;

    // 1. Preparation.
    plaladen = TPlanladen{};
    plaladen.dateiname = dateiname;
    const QString endung = QFileInfo(dateiname).suffix().toUpper();
    plaladen.dateiendung = endung.isEmpty() ? QString() : QStringLiteral(".") + endung;
    plaladen.anfangsanzahl = speicher.objektanzahl;
    plaladen.letzteanzahl = speicher.objektanzahl;
    if (!einfuegen) {
        plandatei.teilgelesen.clear();
        plandatei.teilgelesengrund = Teillesegrund::vorzeitigesende;
    }

    Gesichert gesichert;
    gesichert.masskeinenullen = massvorgaben.masskeinenullen;
    gesichert.masskotendarstellung = massvorgaben.masskotendarstellung;
    gesichert.bezugsgroesse = massvorgaben.bezugsgroesse;
    gesichert.masstextstil = massvorgaben.masstextstil;
    gesichert.masslinienstil = massvorgaben.masslinienstil;
    gesichert.hintergrundvorgabe = erzeugung.hintergrundvorgabe;
    gesichert.hintergrundfarbevorgabe = erzeugung.hintergrundfarbevorgabe;
    gesichert.masshintergrundfarbe = massvorgaben.masshintergrundfarbe;
    gesichert.hintergrunderzwingen = erzeugung.hintergrunderzwingen;
    plaladen.kotengroessezurueck = massvorgaben.kotengroesse;
    massvorgaben.masstextstil = 0;
    massvorgaben.masslinienstil = 0;
    erzeugung.hintergrundvorgabe = 0;
    erzeugung.hintergrundfarbevorgabe = 0;
    massvorgaben.masshintergrundfarbe = 0xFFFFFF;
    massvorgaben.kotengroesse = 4.0;
    for (int l = 1; l <= planteilmaximum; ++l)
        global.planteileinheit[l] = 0;

    // 2. Lists of the drawing, or the layer offset of an insertion.
    if (!einfuegen) {
        global.bildtexturnamen.clear();
        global.texturbilder.clear();
        global.bildschraffurnamen.clear();
        global.texturanzahl = 0;
        plandatei.planteilversatz = 0;
    } else {
        int versatz = 0;
        while (versatz < planteilmaximum && !global.planteilnamen[versatz + 1].isEmpty())
            ++versatz;
        plandatei.planteilversatz = static_cast<uint8_t>(versatz);
    }

    // 3. Busy flags and the current attributes.
    plandatei.planladen = 1;
    plandatei.ladenverworfen = 0;
    plandatei.dateiunlesbar = 0;
    speicher.dateioperation = 1;
    global.dateiladen = 1;
    gesichert.farbe = global.farbe;
    gesichert.linienstil = global.linienstil;
    gesichert.stift = global.stift;
    gesichert.zoomfaktor = global.zoomfaktor;

    bool kopf4gelesen = false;
    Massstil massstilnachkopf;
    bool schleifegelaufen = false;
    uint8_t aktiverplanteil = 0, aktivefolie = 0;

    // 4. The file, read through the stream's window.
    const bool gelesen = plaladen.strom.dateioeffnen(dateiname);
    if (!gelesen) {
        meldungzeigen(QStringLiteral("Die gewählte Datei ist defekt und kann nicht verwendet werden."),
                      Meldungsart::Fehler);
        plandatei.ladenverworfen = 1;
        plandatei.dateiunlesbar = 1;
    } else {
        // Memory for the entries the file can hold, taken at once: a line
        // takes about 40 bytes of the file, other objects more.
        platzvorhalten(int32_t(std::min<int64_t>(plaladen.strom.groesse() / 40, 1 << 26)));
        meldewege().fortschritt->statustextsetzen(QStringLiteral("  Zeichnung öffnen... "));
        meldewege().fortschritt->fortschrittzeigen(QString());
        meldewege().fortschritt->fortschrittsetzen(0);
        meldewege().fortschritt->objektzaehlersetzen(QStringLiteral("0 Objekte"));
        meldewege().fortschritt->nachrichtenverarbeiten();

        // 5. Signature: length byte and characters; the filler is not looked at.
        Planleser &strom = plaladen.strom;
        bool bekannt = false;
        if (strom.groesse() >= 9) {
            const QByteArray kopf = strom.bytes(9);
            const int laenge = static_cast<uint8_t>(kopf[0]);
            if (laenge <= 8) {
                plaladen.plasignatur = QString::fromLatin1(kopf.mid(1, laenge));
                bekannt = signaturbekannt(plaladen.plasignatur);
            }
            if (bekannt) {
                plaladen.gerahmt = plagerahmt();
                plaladen.zei01 = plazei01();
                plaladen.a11 = plaladen.dateiendung == QLatin1String(".A11");
                plaladen.signaturentschieden = 1;
            }
        }
        if (!bekannt) {
            meldungzeigen(QStringLiteral("Datei enthält keine gültige Zeichnung oder ist defekt!"), Meldungsart::Fehler);
            plandatei.ladenverworfen = 1;
            plandatei.allesverwerfen = 1;
            plandatei.dateiunlesbar = 1;
        } else {
            global.zoomfaktor = 1.0;
            erzeugung.hintergrunderzwingen = 1;
            // 6. Sub-version.
            const QString &signatur = plaladen.plasignatur;
            try {
                if (signatur == QLatin1String(signaturte102) || plagerahmt()) {
                    plaladen.plaunterversion = strom.u16();
                    if (signatur == QLatin1String(signaturmt100) && plaladen.plaunterversion == 2) {
                        plaladen.plaunterversion = 1;
                        plaladen.altrahmen = 1;
                    }
                }
                // 7. Head group 1: a file that ends or breaks in it has nothing after it.
                kopfgruppe1lesen();
            } catch (const std::exception &) {
                plaladen.datenende = 1;
            }
            // 8. to 11. The other head groups.
            if (plaladen.plaunterversion >= 1)
                kopfgruppelesen(kopfgruppe2lesen);
            if (plaladen.plaunterversion <= 2)
                kopfgruppelesen(kopfgruppellesen);
            if (!einfuegen && !plaladen.datenende)
                ebenennamenloeschen();
            kopfgruppelesen(kopfgruppe3lesen);
            if (!plaladen.datenende) {
                kopfgruppelesen(kopfgruppe4lesen);
                massstilnachkopf = Massstil::merken();
                kopf4gelesen = true;
            }

            // 12. The records.
            aktiverplanteil = global.aktiverplanteil;
            aktivefolie = global.aktivefolie;
            schleifegelaufen = true;
            if (einfuegen)
                global.aktiverplanteil = static_cast<uint8_t>(std::min(plandatei.planteilversatz + 1, planteilmaximum));
            else {
                speicher.undoschritt = 0;
                speicher.undomaximum = 0;
            }
            undoschrittanlegen();
            plandatei.restverwerfen = 0;
            plandatei.allesverwerfen = 0;
            speicher.ursprungx = 0;
            speicher.ursprungy = 0;
            uint8_t letztertag = 0;
            if (!plaladen.datenende)
                letztertag = recordschleife();

            // 13. After the loop: the printer, the pen widths, the groups.
            if (letztertag == 'Z' && !plaladen.plalesefehler && !strom.amende() && !einfuegen) {
                try {
                    const QString drucker = strom.kurztext();
                    meldewege().drucker->druckerwaehlen(drucker);
                } catch (const std::exception &) {
                }
            }
            // The data stopped before the end tag: what is loaded is only the
            // front of the drawing, and a save over the file would lose the rest.
            if (letztertag != 'Z' && plaladen.datenende && !plandatei.restverwerfen && !plandatei.allesverwerfen) {
                meldungzeigen(QStringLiteral("Die Datei endet vorzeitig!\rEs wurden nur %1 Objekte gelesen.")
                                  .arg(QLocale(QLocale::German).toString(speicher.objektanzahl - plaladen.anfangsanzahl)),
                              Meldungsart::Fehler);
                if (!einfuegen)
                    plandatei.teilgelesen = QFileInfo(dateiname).absoluteFilePath();
            }
            // Damaged records in the middle: the objects there are missing,
            // and a save over the file would drop them for good. A file holds
            // no count of its objects, and one damage may take several
            // records with it: the message names the damaged places.
            if (plaladen.beschaedigtestellen > 0 && !plandatei.restverwerfen && !plandatei.allesverwerfen) {
                const int32_t stellen = plaladen.beschaedigtestellen;
                const QString wo = stellen == 1 ? QStringLiteral("einer Stelle")
                                                : QLocale(QLocale::German).toString(stellen) + QStringLiteral(" Stellen");
                meldungzeigen(QStringLiteral("Die Datei ist beschädigt!\rAn %1 konnten Objekte nicht gelesen werden, "
                                             "sie fehlen in der Zeichnung.\rEs wurden %2 Objekte gelesen.")
                                  .arg(wo, QLocale(QLocale::German).toString(speicher.objektanzahl - plaladen.anfangsanzahl)),
                              Meldungsart::Fehler);
                if (!einfuegen && plandatei.teilgelesen.isEmpty()) {
                    plandatei.teilgelesen = QFileInfo(dateiname).absoluteFilePath();
                    plandatei.teilgelesengrund = Teillesegrund::beschaedigt;
                }
            }
            // Memory ran out: the file is whole, the drawing is its front part.
            if (plaladen.speichermangel) {
                meldungzeigen(QStringLiteral("Der Arbeitsspeicher reicht nicht aus, um die ganze Datei zu lesen!\r"
                                             "Es wurden nur %1 Objekte gelesen.")
                                  .arg(QLocale(QLocale::German).toString(speicher.objektanzahl - plaladen.anfangsanzahl)),
                              Meldungsart::Fehler);
                if (!einfuegen) {
                    plandatei.teilgelesen = QFileInfo(dateiname).absoluteFilePath();
                    plandatei.teilgelesengrund = Teillesegrund::speichermangel;
                }
            }
            if (plaladen.stiftbreitenproblem && !einfuegen)
                meldungzeigen(QStringLiteral("Es gab Probleme beim Laden der Stiftbreiten.\rBitte Überprüfen Sie diese "
                                             "unter Optionen/Stiftbreiten."),
                              Meldungsart::Fehler);
            gruppenreparieren();
        }
    }
    plaladen.strom.datensetzen(QByteArray());
    plaladen.signaturentschieden = 0;

    // 14. Values the records changed.
    global.farbe = gesichert.farbe;
    global.linienstil = gesichert.linienstil;
    global.stift = gesichert.stift;
    global.zoomfaktor = gesichert.zoomfaktor;
    erzeugung.hintergrunderzwingen = gesichert.hintergrunderzwingen;
    if (schleifegelaufen) {
        global.aktiverplanteil = aktiverplanteil;
        global.aktivefolie = aktivefolie;
    }
    massvorgaben.kotengroesse = plaladen.kotengroessezurueck;
    if (kopf4gelesen)
        massstilnachkopf.zurueck();
    massvorgaben.masslinienstil = gesichert.masslinienstil;
    erzeugung.hintergrundvorgabe = gesichert.hintergrundvorgabe;
    erzeugung.hintergrundfarbevorgabe = gesichert.hintergrundfarbevorgabe;
    massvorgaben.masshintergrundfarbe = gesichert.masshintergrundfarbe;

    // 15. Old files place their objects relative to the sheet: every object
    // moves, construction lines too, whatever "verschiebbare Hilfslinien" says.
    if (schleifegelaufen && altesignatur(plaladen.plasignatur)) {
        allesauswaehlen();
        uint8_t &verschiebbar = zeichenhilfeneinstellungen.hilfslinienverschiebbar;
        const uint8_t eingestellt = std::exchange(verschiebbar, uint8_t{1});
        auswahlverschieben(global.blattx, global.blatty);
        verschiebbar = eingestellt;
    }

    // 16. Nothing stays selected.
    for (int32_t i = 1; i <= speicher.eintragkapazitaet; ++i)
        auswahlsetzen(i, 0);

    // 17. Finish.
    if (global.aktuellesblatt == 0)
        global.aktuellesblatt = 1;
    speicher.auswahlvorhanden = 0;
    meldewege().fortschritt->statustextsetzen(QString());
    meldewege().fortschritt->fortschrittsetzen(0);
    meldewege().fortschritt->fortschrittverbergen();
    meldewege().fortschritt->objektzaehlerverbergen();
    if (plandatei.allesverwerfen)
        plandatei.ladenverworfen = 1;
    plandatei.planladen = 0;
    meldewege().fortschritt->nachrichtenverarbeiten();
    speicher.dateioperation = 0;
    global.dateiladen = 0;
    meldewege().ebenenlisten->ebenenlistefuellen();
    if (plaladen.schraffurdateigeschrieben)
        meldewege().stillisten->schraffurlistefuellen();

    // 18. Hatch check.
    schraffurenpruefen();

    // 19. The values kept through the load.
    massvorgaben.masskeinenullen = gesichert.masskeinenullen;
    massvorgaben.masskotendarstellung = gesichert.masskotendarstellung;
    massvorgaben.bezugsgroesse = gesichert.bezugsgroesse;
    massvorgaben.masstextstil = gesichert.masstextstil;

    // 20. The spatial index over the loaded drawing.
    raumindexneuaufbauen();

    // A file that could not be taken over is no longer the drawing's save
    // target: a later save must not replace it with what is in memory.
    if (plandatei.ladenverworfen && !plandatei.speicherdateiname.isEmpty() &&
        QFileInfo(plandatei.speicherdateiname).absoluteFilePath() == QFileInfo(dateiname).absoluteFilePath())
        plandatei.speicherdateiname.clear();

    // 20. After the load.
    nachdemladen();
}
