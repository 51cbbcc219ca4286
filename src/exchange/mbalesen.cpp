/*
 * Reads an MBA drawing and turns its records into objects of the global drawing, with one reader
 * class that runs twice over the same bytes. The first run only converts lines and checks limits,
 * so a damaged file is refused before the drawing has changed; the second takes the same path
 * through header, records and project data and calls the creators. Colour, pen, line style, hatch
 * angle, layer and sub-layer are running state: a record sets them and the figures after it use
 * them. The creators take much of their input from global tables and buffers, which therefore have
 * to be filled just before each call. Around the second run the caller's settings are remembered
 * and put back, and if a creator fails the new objects are removed again.
 */
#include "exchange/mbalesen.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <vector>

#include "exchange/mbaformat.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/bearbeitung/duplizieren.h"
#include "kernel/bearbeitung/gruppierung.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/entfernen.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/projektdatentabelle.h"
#include "kernel/speicher/systemtexte.h"
#include "kernel/speicher/undo.h"
#include "kernel/speicher/blaetter.h"
#include "layers/ebenennamen.h"
#include "platform/leihgabe.h"
#include "platform/meldung.h"
#include "platform/ordner.h"
#include "platform/runden.h"

namespace {

constexpr int ebenen = planteilmaximum;
constexpr int folien = 250;

// A limit of the drawing model that the file breaks.
struct Grenzfehler : Mbafehler
{
    // Deriving from Mbafehler lets the check treat a broken limit like a line that does not
    // convert: same result, same message with the code field.
    Grenzfehler() : Mbafehler("Grenze") {}
};

// The answers of the interrupted-loading question.
enum Abbruchantwort { allesfolgendeverwerfen = 1, weiterladen = 2, allesverwerfen = 3 };

// The current dimension settings, which "M" records change and the read
// puts back at its end; the header's dimension switches stay as the file
// set them.
struct Massgemerkt
{
    // The initialisers take the snapshot at construction, so the object has to exist before the
    // read changes massvorgaben for the first time.
    TMassvorgaben vorgaben = massvorgaben;
    QString masszahltext = bemassung.masszahltext;

    void zurueck() const
    {
        // Starts from the remembered settings and takes over the nine switches that kopfanwenden
        // sets from the header. A further header switch has to be added in both places, or the end
        // of the read undoes it.
        TMassvorgaben v = vorgaben;
        const TMassvorgaben &jetzt = massvorgaben;
        v.massplusminuszeichen = jetzt.massplusminuszeichen;
        v.masstoleranznichthoch = jetzt.masstoleranznichthoch;
        v.masstildezeichen = jetzt.masstildezeichen;
        v.masseinheitanzeigen = jetzt.masseinheitanzeigen;
        v.massdezimalenglisch = jetzt.massdezimalenglisch;
        v.massradiuszeichen = jetzt.massradiuszeichen;
        v.massdurchmesserzeichen = jetzt.massdurchmesserzeichen;
        v.massdurchmessersymbol = jetzt.massdurchmessersymbol;
        v.massgradzeichen = jetzt.massgradzeichen;
        massvorgaben = v;
        bemassung.masszahltext = masszahltext;
    }
};

// One read of a file. With erzeugen unset it only converts every line and
// checks the limits; with it set it also changes the drawing.
class Mbalauf
{
public:
    // The mode is fixed at construction. Both runs have to see the same importaktiv, because the
    // limits checked for the inserting mode differ from the normal ones.
    Mbalauf(const QByteArray &daten, bool erzeugen, const QString &name, const QString &ordner)
        : z_(daten), erzeugen_(erzeugen), name_(name), ordner_(ordner), einfuegen_(global.importaktiv == 1)
    {
    }

    // False when the first line is not "MB".
    bool lesen()
    {
        if (z_.amende() || z_.zeile() != QLatin1String("MB"))
            return false;
        // The header is read and checked as a whole before any of it is applied, so kopfanwenden
        // can rely on its limits.
        kopflesen();
        if (erzeugen_)
            kopfanwenden();
        datenlesen();
        return true;
    }

    QString codefeld() const { return codefeld_; }
    int32_t offenegruppen() const { return gruppen_; }
    bool verworfen() const { return allesverworfen_; }
    // The active layer and sub-layer the header chose.
    uint8_t kopfplanteil() const { return kopfplanteil_; }
    uint8_t kopffolie() const { return kopffolie_; }

private:
    Mbazeilen z_;
    bool erzeugen_;
    QString name_, ordner_;
    bool einfuegen_;
    QString codefeld_;

    Mbakopf kopf_;

    // The records.
    int32_t gruppen_ = 0;
    // The hatch angle in whole degrees, set by a "C" record with a negative value and given to the
    // figures that follow.
    int32_t hatchdrehung_ = 0;
    // The layer and sub-layer for the next object. They are kept here and not in global, so that
    // the checking run can follow the records without touching the drawing.
    uint8_t planteil_ = 1;
    uint8_t folie_ = 1;
    // The number of the newly taken layer in the inserting mode, 0 in the normal mode.
    uint8_t planteilversatz_ = 0;
    double versatzx_ = 0, versatzy_ = 0;
    uint8_t kopfplanteil_ = 1, kopffolie_ = 1;
    // Either flag stops the reading once no group is open; allesverworfen_ is also reported to the
    // caller.
    bool restverworfen_ = false, allesverworfen_ = false;
    int64_t letzterprozent_ = 0;

    // --- Values of the file ---------------------------------------------------

    double koordinate() { return z_.real(); }
    // A point of the file as the creators take it: the sheet offset added,
    // in window pixels of a zero scroll origin.
    double px(double x) const { return (x + versatzx_) / global.zoomfaktor; }
    double py(double y) const { return (y + versatzy_) / global.zoomfaktor; }
    // A length gets no sheet offset, only the zoom: with an offset of 50 and a zoom factor of 2,
    // the coordinate 100 becomes 75 but the length 100 becomes 50.
    double laenge(double l) const { return l / global.zoomfaktor; }

    uint8_t nummer()
    {
        // Checked in both runs, so a number outside 1 to ebenen already stops the first one and
        // does not reach a layer table as an index.
        const uint8_t n = z_.erstesbyte();
        if (n < 1 || n > ebenen)
            throw Grenzfehler();
        return n;
    }

    // --- Header ----------------------------------------------------------------

    void kopflesen()
    {
        // The inserting mode passes wider bounds, because the file's layers do not occupy layers
        // of the drawing there; their count is held against folien below instead.
        kopf_ = mbakopflesen(z_, einfuegen_ ? 256 : ebenen, einfuegen_ ? 255 : folien);
        // The upper bound goes with the cast to int32_t in kopfanwenden: 100000000 is well under
        // the 2147483647 that type can hold.
        if (kopf_.blattbreite < 0 || kopf_.blatthoehe < 0 || kopf_.blattbreite > 100000000 ||
            kopf_.blatthoehe > 100000000)
            throw Grenzfehler();
        // The file's layers become sub-layers of one layer in the inserting mode.
        if (einfuegen_ && kopf_.ebenen.size() > folien)
            throw Grenzfehler();
        if (!einfuegen_ && (kopf_.aktivefolie < 1 || kopf_.aktivefolie > folien))
            throw Grenzfehler();
        // kopfanwenden calls freiesplanteil again and uses the result as an index without a test
        // of its own, so the case of no free layer has to end here.
        if (einfuegen_ && freiesplanteil() == 0)
            throw Grenzfehler();
    }


    void kopfanwenden()
    {
        // The old size is kept so that the printer format is matched only when the sheet has
        // really changed.
        const int32_t breitevorher = global.blattbreite, hoehevorher = global.blatthoehe;
        if (!einfuegen_) {
            global.blattbreite = static_cast<int32_t>(kopf_.blattbreite);
            global.blatthoehe = static_cast<int32_t>(kopf_.blatthoehe);
            blattmittigsetzen();
        } else {
            // Inserting only lets the sheet grow: a sheet 800 wide stays 800 for a file of 500 and
            // becomes 900 for one of 900.
            global.blattbreite = std::max(global.blattbreite, static_cast<int32_t>(kopf_.blattbreite));
            global.blatthoehe = std::max(global.blatthoehe, static_cast<int32_t>(kopf_.blatthoehe));
        }
        // The table keeps its own copy of position and size for each sheet. The current one is
        // brought into step after the new size is settled, and only if its number is a valid
        // index.
        if (global.aktuellesblatt >= 1 && global.aktuellesblatt <= blattmaximum) {
            tblattdaten &b = global.blatttabelle[global.aktuellesblatt];
            b = {global.blattx, global.blatty, global.blattbreite, global.blatthoehe};
        }
        if (global.blattbreite != breitevorher || global.blatthoehe != hoehevorher)
            meldewege().drucker->druckformatabgleichen();

        if (!einfuegen_) {
            ebenennamenloeschen();
            global.planteilmodus = static_cast<uint8_t>(kopf_.sichtmodus & 0xFF);
            if (kopf_.sichtmodus >= 0 && kopf_.sichtmodus <= 2)
                meldewege().ebenenmodus->planteilmodusknopfsetzen(global.planteilmodus);
            for (qsizetype k = 0; k < kopf_.ebenen.size(); ++k) {
                // The header's lists count from 0, the drawing's tables from 1, so entry 0
                // describes layer 1. folienindex turns layer and sub-layer into one index for the
                // shared sub-layer tables.
                const int n = int(k) + 1;
                const Mbaebene &e = kopf_.ebenen[k];
                global.planteilnamen[n] = e.name;
                global.planteilsichtbar[n] = e.sichtbar ? 1 : 0;
                global.planteilmassstab[n] = e.massstab;
                global.planteilanzeige[n] = e.anzeige;
                // A header value of 0 becomes sub-layer 1 and one above 250 becomes 250, so the
                // table holds a usable number without refusing the file.
                global.planteilfolie[n] = std::clamp<uint8_t>(e.folie, 1, folien);
                for (qsizetype m = 0; m < e.folien.size(); ++m) {
                    const int i = folienindex(n, int(m) + 1);
                    global.folienamen[i] = e.folien[m].name;
                    global.foliesichtbar[i] = e.folien[m].sichtbar ? 1 : 0;
                }
            }
            planteilversatz_ = 0;
            global.aktiverplanteil = 1;
            global.aktivefolie = kopf_.aktivefolie;
        } else {
            // The new layer is named after the file; each layer of the file
            // becomes its sub-layer of the same number and name.
            const int n = freiesplanteil();
            planteilversatz_ = static_cast<uint8_t>(n);
            global.planteilnamen[n] = name_.isEmpty() ? ebenenvorgabename(n) : name_;
            global.planteilsichtbar[n] = 1;
            global.planteilfolie[n] = 1;
            global.planteilanzeige[n] = 1;
            // The whole layer is reset first, since the file's layers overwrite only as many
            // sub-layers as it has; with 3 layers in the file, the entries 4 to 250 would
            // otherwise keep their old names and visibility.
            for (int m = 1; m <= folien; ++m) {
                global.folienamen[folienindex(n, m)].clear();
                global.foliesichtbar[folienindex(n, m)] = 1;
            }
            for (qsizetype k = 0; k < kopf_.ebenen.size(); ++k) {
                const int i = folienindex(n, int(k) + 1);
                global.folienamen[i] = kopf_.ebenen[k].name;
                global.foliesichtbar[i] = kopf_.ebenen[k].sichtbar ? 1 : 0;
            }
            // Applies when the file's first layer has no name and also when the header lists no
            // layer at all.
            if (global.folienamen[folienindex(n, 1)].isEmpty())
                global.folienamen[folienindex(n, 1)] = unterebenenvorgabename(1);
            global.aktiverplanteil = static_cast<uint8_t>(n);
            global.aktivefolie = 1;
        }
        // The lists are told after the tables are filled and the active numbers are set, because
        // both calls pass these numbers on.
        meldewege().ebenenlisten->planteilaktivierenklick(global.aktiverplanteil);
        meldewege().ebenenlisten->folieaktivierenklick(global.aktivefolie);

        global.einheit = kopf_.einheit;
        global.einheitenfaktor = kopf_.einheitenfaktor == 0.0001 ? 0.001 : kopf_.einheitenfaktor;
        static const char *const namen[] = {"mm", "cm", "m", "km", "in", "ft", "yd", "mls"};
        // Codes 1 to 8 pick a name, so code 3 gives "m"; for another code the drawing keeps the
        // unit name it had.
        if (kopf_.einheit >= 1 && kopf_.einheit <= 8)
            global.einheitenname = QString::fromLatin1(namen[kopf_.einheit - 1]);
        TMassvorgaben &v = massvorgaben;
        v.massplusminuszeichen = kopf_.schalter[0];
        v.masstoleranznichthoch = kopf_.schalter[1];
        v.masstildezeichen = kopf_.schalter[2];
        global.massstab = kopf_.massstab == 0 ? 100 : kopf_.massstab;
        // A layer whose own scale equals the drawing's is stored as 0. With a drawing scale of
        // 100, a layer at 100 gets 0 and one at 50 keeps its 50. The loop has to follow the line
        // that settles global.massstab.
        if (!einfuegen_)
            for (int n = 1; n <= ebenen; ++n)
                if (global.planteilmassstab[n] == global.massstab)
                    global.planteilmassstab[n] = 0;
        v.masseinheitanzeigen = kopf_.schalter[3];
        v.massdezimalenglisch = kopf_.schalter[4];
        v.massradiuszeichen = kopf_.schalter[5];
        v.massdurchmesserzeichen = kopf_.schalter[6];
        v.massdurchmessersymbol = kopf_.schalter[7];
        v.massgradzeichen = kopf_.schalter[8];

        // The objects: the sheet's corner is the file's origin.
        versatzx_ = global.blattx;
        versatzy_ = global.blatty;
        // Remembered because ebenesetzen moves the active numbers with the records;
        // mbazeichnunglesen puts these two back at the end.
        kopfplanteil_ = global.aktiverplanteil;
        kopffolie_ = global.aktivefolie;
        // Objects before the first "H" record lie on the first layer (the
        // import layer in the inserting mode).
        planteil_ = einfuegen_ ? planteilversatz_ : 1;
        folie_ = einfuegen_ ? 1 : kopf_.aktivefolie;
    }

    // --- Records ----------------------------------------------------------------

    void fortschritt()
    {
        if (!erzeugen_ || z_.anzahl() == 0)
            return;
        // Progress is measured in lines, and the display and the Esc key are served only when the
        // whole percentage changes: in a file of 1000 lines that is about every tenth line. It
        // also keeps the question from being asked for each record.
        const int64_t prozent = runden(double(z_.position()) / double(z_.anzahl()) * 100.0);
        if (prozent == letzterprozent_ || restverworfen_ || allesverworfen_)
            return;
        letzterprozent_ = prozent;
        Fortschrittsanzeige &f = *meldewege().fortschritt;
        f.fortschrittsetzen(static_cast<int32_t>(prozent));
        f.objektzaehlersetzen(QString::number(speicher.objektanzahl) + systemtexte.objektetext);
        f.nachrichtenverarbeiten();
        if (!f.escgedrueckt())
            return;
        switch (meldewege().fragen->ladenabbruchfragen()) {
        case allesfolgendeverwerfen: restverworfen_ = true; break;
        case allesverwerfen: allesverworfen_ = true; break;
        default: break;
        }
    }

    // The entry a creator made: on the current layer and sub-layer,
    // stamped with the current undo step.
    void stempeln(int32_t position)
    {
        // A position of 0 or below means that the creator made no entry, so there is nothing to
        // stamp.
        if (position <= 0)
            return;
        erstellschrittsetzen(position, speicher.undoschritt);
        tauschschrittsetzen(position, 0);
    }

    void ebenesetzen()
    {
        // The creators take the layer from global, so this has to run before each of them, after
        // the last "E" or "H" record has changed the members.
        global.aktiverplanteil = planteil_;
        global.aktivefolie = folie_;
    }

    // Fill name, border and second colour of "b", "f", "a", "k".
    struct Fuellung
    {
        QString schraffur;
        uint8_t transparenz = 0;
        bool rand = false;
        uint32_t zweitfarbe = 0;
    };
    // Takes three lines: name, border, second colour. "Alpha128" is a transparency of 128 without
    // a hatch, any other name is a hatch. Only the low byte counts, so "Alpha300" gives 44. An
    // unreadable number after "Alpha" means 0 and is caught here, so it does not make the file
    // count as damaged.
    Fuellung fuellunglesen()
    {
        Fuellung f;
        const QString name = z_.zeile();
        f.rand = z_.schalter();
        f.zweitfarbe = static_cast<uint32_t>(z_.ersteganzzahl());
        if (name.startsWith(QLatin1String("Alpha"))) {
            int64_t wert = 0;
            try {
                wert = ganzzahllesen(name.mid(5));
                f.transparenz = static_cast<uint8_t>(wert & 0xFF);
            } catch (const Mbafehler &) {
                f.transparenz = 0;
            }
        } else {
            f.schraffur = name;
        }
        return f;
    }

    void figurattribute(int32_t position, const Fuellung *f)
    {
        if (position <= 0)
            return;
        // An outline comes with a null f and still gets each attribute written, as zero or empty
        // text; the hatch angle is set for both kinds.
        randsetzen(position, f && f->rand ? 1 : 0);
        zweitfarbesetzen(position, f ? f->zweitfarbe : 0);
        schraffurnamesetzen(position, f ? f->schraffur : QString());
        schraffurwinkelsetzen(position, static_cast<float>(hatchdrehung_));
        texturwertesetzen(position, 0, 0, 0);
        transparenzsetzen(position, f ? f->transparenz : 0);
    }

    // A point list into the shared point buffer.
    void punktelesen()
    {
        const int64_t n = z_.ersteganzzahl();
        // The count is tested before the loop, as the points go straight into the shared buffer at
        // 1 to n.
        if (n < 0 || n > punktpuffermaximum)
            throw Grenzfehler();
        for (int64_t k = 1; k <= n; ++k) {
            const double x = koordinate(), y = koordinate();
            if (erzeugen_) {
                speicher.punktex[int32_t(k)] = px(x);
                speicher.punktey[int32_t(k)] = py(y);
            }
        }
        // polygonerzeugen and splineerzeugen get no points as arguments; they depend on this count
        // and the buffer, so nothing may refill either between here and the creator.
        if (erzeugen_)
            speicher.punktanzahl = static_cast<int32_t>(n);
    }

    // Ends a figure record whose coordinates are read: reads the fill of a
    // filled one, then (in the creating pass) runs the creator on the
    // record's layer, with the line style -1 for a filled figure, and gives
    // the new object its attributes.
    template <class F> void figurerzeugen(bool gefuellt, F &&erzeuger)
    {
        // The fill is read before the test of erzeugen_, so that both runs consume the same lines
        // and the check also sees a damaged fill.
        const Fuellung f = gefuellt ? fuellunglesen() : Fuellung{};
        if (!erzeugen_)
            return;
        ebenesetzen();
        int32_t p = 0;
        {
            // The inner block limits the loan of the line style to the creator, so that the next
            // outline is drawn with the style of the last "S" record again.
            const Leihgabe stil(global.linienstil, gefuellt ? int16_t(-1) : global.linienstil);
            p = erzeuger();
        }
        figurattribute(p, gefuellt ? &f : nullptr);
        stempeln(p);
    }

    void linienrecord(const QString &art)
    {
        double w[4];
        // Read one after another into an array, because C++ leaves open the order in which the
        // arguments of a call are evaluated; reading inside the call could swap coordinates.
        for (double &v : w)
            v = koordinate();
        if (!erzeugen_)
            return;
        ebenesetzen();
        int32_t p = 0;
        if (art == QLatin1String("O"))
            p = wandlinieerzeugen(global.farbe, px(w[0]), py(w[1]), px(w[2]), py(w[3]));
        else if (art == QLatin1String("W"))
            p = wandkanteerzeugen(global.farbe, px(w[0]), py(w[1]), px(w[2]), py(w[3]));
        else
            p = linieerzeugen(global.farbe, 0, px(w[0]), py(w[1]), px(w[2]), py(w[3]), 0);
        stempeln(p);
    }

    void bogenrecord(bool gefuellt)
    {
        double w[7];
        for (double &v : w)
            v = koordinate();
        figurerzeugen(gefuellt, [&] {
            // The first pair is a point and gets the sheet offset, the second pair are lengths and
            // get only the zoom, and the last three values pass through unscaled.
            return bogenerzeugen(global.farbe, 0, px(w[0]), py(w[1]), laenge(w[2]), laenge(w[3]), float(w[4]),
                                 float(w[5]), float(w[6]), 0);
        });
    }

    void polygonrecord(bool spline, bool gefuellt)
    {
        punktelesen();
        figurerzeugen(gefuellt,
                      [&] { return spline ? splineerzeugen(global.farbe, 0) : polygonerzeugen(global.farbe, 0); });
    }

    void bezierrecord(bool gefuellt)
    {
        double w[8];
        for (double &v : w)
            v = koordinate();
        // The file's order: start, end, first control, second control.
        figurerzeugen(gefuellt, [&] {
            return beziererzeugen(global.farbe, 0, px(w[0]), py(w[1]), px(w[4]), py(w[5]), px(w[6]), py(w[7]),
                                  px(w[2]), py(w[3]), 0);
        });
    }

    void verlaufrecord()
    {
        // A "V" record creates nothing. Its count, three whole numbers and n points are still
        // converted, so that damage is noticed and the reader stands on the next record letter
        // afterwards.
        const int64_t n = z_.ersteganzzahl();
        if (n < 0 || n > punktpuffermaximum)
            throw Grenzfehler();
        z_.ersteganzzahl();
        z_.ersteganzzahl();
        z_.ersteganzzahl();
        for (int64_t k = 0; k < n; ++k) {
            koordinate();
            koordinate();
        }
    }

    void bildrecord()
    {
        double w[4];
        for (double &v : w)
            v = koordinate();
        const QString name = z_.zeile();
        // A picture without a name or without a folder to search is left out and the read goes on;
        // the same holds below for one that is not found or does not load.
        if (!erzeugen_ || name.isEmpty() || ordner_.isEmpty())
            return;
        // A picture is taken only from the folder of the MBA file, under the
        // name the record gives without its folder.
        QString datei = name;
        datei.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // "bilder\plan.png" becomes "plan.png". Without a slash lastIndexOf gives -1, so the cut
        // starts at 0 and the name stays whole.
        datei = datei.mid(datei.lastIndexOf(QLatin1Char('/')) + 1);
        const QString pfad = dateinamesicher(datei) ? dateiimordnersuchen(ordner_, datei) : QString();
        if (pfad.isEmpty())
            return;
        QImage bild;
        if (!bild.load(pfad, QFileInfo(pfad).suffix().toUpper() == QLatin1String("PNG") ? "PNG" : "BMP") ||
            bild.isNull())
            return;
        ebenesetzen();
        // The record gives two opposite corners; the creator gets three, built from them: the
        // first, the one at the second x, and the one at the second y.
        stempeln(bitmaperzeugen(bild, px(w[0]), py(w[1]), px(w[2]), py(w[1]), px(w[0]), py(w[3]), 0));
    }

    void gruppenrecord()
    {
        double w[4];
        for (double &v : w)
            v = koordinate();
        const QString name = z_.zeile();
        ++gruppen_;
        if (!erzeugen_)
            return;
        ebenesetzen();
        // The frame is handed over in drawing units, with the sheet offset but without the
        // division by the zoom that px does. gruppenanfangerzeugen has no parameters, so frame and
        // name have to be set first.
        global.auswahlxmin = w[0] + versatzx_;
        global.auswahlymin = w[1] + versatzy_;
        global.auswahlxmax = w[2] + versatzx_;
        global.auswahlymax = w[3] + versatzy_;
        global.neuergruppenname = name;
        stempeln(gruppenanfangerzeugen());
    }

    void gruppenende()
    {
        // A group end without an open group would break the drawing's brackets.
        if (gruppen_ == 0)
            return;
        --gruppen_;
        if (!erzeugen_)
            return;
        const int32_t p = gruppenendeerzeugen();
        stempeln(p);
        if (p > 0) {
            const Leihgabe beschaeftigt(speicher.beschaeftigt, uint8_t(1));
            gruppenrahmenberechnen(p);
        }
    }

    void textrecord(bool einzeilig)
    {
        const double x = koordinate(), y = koordinate();
        const double hoehe = z_.real(), breite = z_.real(), winkel = z_.real();
        QString schrift;
        uint8_t ausrichtung = 4, anzahl = 1;
        std::vector<QString> zeilen, formate;
        if (einzeilig) {
            // These six switches are converted but not used; they have to be read because the text
            // stands behind them.
            for (int k = 0; k < 6; ++k)
                z_.schalter();
            zeilen.push_back(z_.zeile());
            // A single-line text has no format line in the file, so one is made with a "0" for
            // each character: "Wand" gets "0000".
            formate.emplace_back(zeilen.back().size(), QLatin1Char('0'));
            schrift = z_.zeile();
        } else {
            schrift = z_.zeile();
            ausrichtung = z_.byte();
            if (ausrichtung == 0)
                ausrichtung = 4;
            anzahl = z_.byte();
            for (int k = 1; k <= anzahl; ++k) {
                QString text = z_.zeile();
                QString format = z_.zeile();
                // An empty line in place of the format, behind a text that is neither empty nor
                // the last, is taken as a line break belonging to the text: the "\r" goes back
                // onto the text and the next line is the format.
                if (format.isEmpty() && k < anzahl && !text.isEmpty()) {
                    text += QLatin1Char('\r');
                    format = z_.zeile();
                }
                zeilen.push_back(text);
                formate.push_back(format);
            }
        }
        // A "D" record may give a count of 0; it then creates no object.
        if (!erzeugen_ || zeilen.empty())
            return;
        // texterzeugen is told only the number of lines and finds the lines themselves in these
        // global tables, which count from 1.
        for (size_t k = 0; k < zeilen.size(); ++k) {
            global.textzeilen[int32_t(k + 1)] = zeilen[k];
            global.textformate[int32_t(k + 1)] = formate[k];
        }
        ebenesetzen();
        stempeln(texterzeugen(schrift, static_cast<uint8_t>(zeilen.size()), px(x), py(y), float(breite),
                              float(hoehe), float(winkel), ausrichtung, global.farbe, 0, 0, 0, 0, 0));
    }

    void massrecord()
    {
        double p[8];
        for (double &v : p)
            v = koordinate();
        const uint8_t typ = z_.byte();
        const double tx = koordinate(), ty = koordinate();
        const QString wert = z_.zeile();
        const uint8_t begrenzung = z_.byte();
        const uint8_t zweite = z_.byte();
        const QString schrift = z_.zeile();
        const double hoehe = z_.real();
        const uint8_t nachkomma = z_.byte();
        const double groesse = z_.real();
        const uint8_t weitere = z_.byte();
        const double ueberstand = z_.real(), hilfsueberstand = z_.real(), hilfslaenge = z_.real();
        if (!erzeugen_)
            return;
        TMassvorgaben &v = massvorgaben;
        // The file's text is used only for version "V 2.00". Otherwise it is emptied, so that the
        // text of an earlier dimension does not carry over to this one.
        bemassung.masszahltext = kopf_.version == QLatin1String("V 2.00") ? wert : QString();
        v.masslinienende = begrenzung;
        v.massbegrenzunggefuellt = zweite;
        v.massschriftart = schrift;
        v.bemassungtexthoehe = float(hoehe);
        v.bemassungtoleranzhoehe = float(hoehe);
        v.massnachkommastellen = nachkomma;
        v.begrenzungsgroesse = float(groesse);
        v.masstextlage = weitere;
        v.masslinienueberstand = float(ueberstand);
        v.hilfslinienueberstand = float(hilfsueberstand);
        v.hilfslinienlaenge = float(hilfslaenge);
        ebenesetzen();
        // The record's order: P1, P2, then the two measured points.
        const bool automatisch = tx == 0 && ty == 0;
        // For type 10 the last pair holds lengths, not a point, so the sheet offset must not be
        // added.
        const double x4 = typ == 10 ? laenge(p[6]) : px(p[6]);
        const double y4 = typ == 10 ? laenge(p[7]) : py(p[7]);
        bemassungerzeugen(typ, global.farbe, px(p[0]), py(p[1]), px(p[2]), py(p[3]), px(p[4]), py(p[5]), x4, y4,
                          automatisch ? 0 : px(tx), automatisch ? 0 : py(ty));
        // The creator's result is not taken here; success is read from the last entry. The
        // comparison with startanzahl keeps the stamp away from entries that were in the drawing
        // before the read.
        if (speicher.objektanzahl > startanzahl && speicher.objekttyp[speicher.objektanzahl] == 7)
            stempeln(speicher.objektanzahl);
    }

public:
    // Set by the caller between construction and lesen, to the number of entries before the read.
    int32_t startanzahl = 0;

private:
    void datenlesen()
    {
        codefeld_.clear();
        while (true) {
            fortschritt();
            // After a discard the loop goes on while a group is open, until the file's own group
            // ends have closed it; records met on the way are still created. Leaving here also
            // skips the project data.
            if ((restverworfen_ || allesverworfen_) && gruppen_ == 0)
                return;
            // A file that ends before its end record is damaged; the code
            // field names the last record read.
            if (z_.amende())
                throw Mbafehler("Dateiende vor Z");
            const QString art = z_.zeile();
            // Noted before the record is read, so that a value failing inside an "M" record is
            // reported with the code field "M". While the header is read the field is empty.
            codefeld_ = art;
            if (art == QLatin1String("Z"))
                break;
            recordlesen(art);
        }
        projektdatenlesen();
    }

    void recordlesen(const QString &art)
    {
        if (art.size() != 1)
            return; // no record: the next line is the next letter
        switch (art[0].toLatin1()) {
        case 'C': {
            const int64_t wert = z_.ersteganzzahl();
            // Zero and above is a colour, below zero a hatch angle: -45 sets 45 degrees and -360
            // sets 0. The clamp keeps the result within int32_t.
            if (wert >= 0) {
                if (erzeugen_)
                    global.farbe = static_cast<uint32_t>(wert);
            } else {
                hatchdrehung_ = wert == -360 ? 0 : static_cast<int32_t>(std::clamp<int64_t>(-wert, 0, 1 << 30));
            }
            break;
        }
        case 'E': {
            const uint8_t n = nummer();
            // When inserting, the file's sub-layers are dropped: the number is still read and
            // checked but changes nothing.
            if (!einfuegen_)
                folie_ = n;
            break;
        }
        case 'H': {
            const uint8_t n = nummer();
            // The file's layer number picks a sub-layer of the new layer when inserting, so "H"
            // with 3 leads to sub-layer 3 there and to layer 3 in the normal mode.
            if (einfuegen_)
                folie_ = n;
            else
                planteil_ = n;
            break;
        }
        case 'P': {
            const uint8_t n = z_.erstesbyte();
            if (erzeugen_)
                global.stift = static_cast<int8_t>(n);
            break;
        }
        case 'S': {
            const int64_t n = z_.ersteganzzahl();
            if (erzeugen_)
                global.linienstil = static_cast<int16_t>(n & 0xFFFF);
            break;
        }
        case 'L': case 'R': case 'O': case 'W': linienrecord(art); break;
        case 'B': bogenrecord(false); break;
        case 'b': bogenrecord(true); break;
        case 'F': polygonrecord(false, false); break;
        case 'f': polygonrecord(false, true); break;
        case 'A': polygonrecord(true, false); break;
        case 'a': polygonrecord(true, true); break;
        case 'K': bezierrecord(false); break;
        case 'k': bezierrecord(true); break;
        case 'V': verlaufrecord(); break;
        case 'I': bildrecord(); break;
        case 'G': gruppenrecord(); break;
        case 'Y': gruppenende(); break;
        // "X" closes a group like "Y" but carries one more line, which has to be consumed first.
        case 'X': z_.zeile(); gruppenende(); break;
        case 'T': textrecord(true); break;
        case 'D': textrecord(false); break;
        case 'M': massrecord(); break;
        default: break;
        }
    }

    QString mehrzeilig()
    {
        // The first line says how many follow; a count of 0 gives an empty text.
        const int anzahl = z_.erstesbyte();
        QStringList teile;
        for (int k = 0; k < anzahl; ++k)
            teile << z_.zeile();
        return teile.join(QLatin1String("\r\n"));
    }

    // The project data behind the end record. Blank lines there are no
    // data, and a block that ends early is left out: the drawing read before
    // it is whole.
    void projektdatenlesen()
    {
        bool nurleer = true;
        for (qsizetype k = z_.position(); k < z_.anzahl() && nurleer; ++k)
            nurleer = z_.zeilean(k).trimmed().isEmpty();
        if (nurleer)
            return;
        // The values are collected first and set only when the rows 0 to 27 are complete, so a
        // block that breaks off at row 20 changes nothing in the table. Rows 8, 18 and 27 hold
        // several lines each, and the order of the calls is the order in the file.
        std::vector<std::pair<int, QString>> werte;
        try {
            const auto einzeln = [&](int von, int bis) {
                for (int r = von; r <= bis; ++r)
                    werte.emplace_back(r, z_.zeile());
            };
            einzeln(0, 7);
            werte.emplace_back(8, mehrzeilig());
            einzeln(9, 9);
            einzeln(10, 17);
            werte.emplace_back(18, mehrzeilig());
            einzeln(19, 26);
            werte.emplace_back(27, mehrzeilig());
        } catch (const Mbafehler &) {
            return;
        }
        if (erzeugen_)
            for (const auto &[zeile, wert] : werte)
                projektdatentabelle.wertsetzen(zeile, wert);
    }
};

} // namespace

QString mbafehlermeldung(const QString &codefeld)
{
    return systemtexte.austauschdateifehlerhaft + QStringLiteral(" CodeFeld: ") + codefeld;
}

Mbabericht mbazeichnunglesen(const QByteArray &daten, const QString &name, const QString &ordner)
{
    Mbabericht bericht;
    // The check: every line converts and every limit holds.
    {
        Mbalauf pruefung(daten, false, name, ordner);
        try {
            // A file that does not begin with "MB" is reported only through the result, without a
            // message, unlike a damaged one.
            if (!pruefung.lesen()) {
                bericht.ergebnis = Mbaergebnis::keinmba;
                return bericht;
            }
        } catch (const Mbafehler &) {
            bericht.ergebnis = Mbaergebnis::fehlerhaft;
            bericht.codefeld = pruefung.codefeld();
            meldungzeigen(mbafehlermeldung(bericht.codefeld), Meldungsart::Fehler, KnopfOk);
            return bericht;
        }
    }

    // The read that creates.
    const Leihgabe dateiladen(global.dateiladen, uint8_t(1));
    const Zeichenattributewahren attribute;
    const Massgemerkt mass;
    // px and py leave the scroll position out, so the origin is held at zero while the creators
    // run.
    const Leihgabe ursprungx(speicher.ursprungx, 0), ursprungy(speicher.ursprungy, 0);
    // Changed only after mass has taken its snapshot, which is how zurueck can bring the former
    // values back.
    massvorgaben.masslinienstil = 1;
    massvorgaben.masskeinenullen = 0;
    massvorgaben.masstextmanuell = 0;
    const uint8_t aktiverplanteil = global.aktiverplanteil, aktivefolie = global.aktivefolie;

    Fortschrittsanzeige &f = *meldewege().fortschritt;
    f.statustextsetzen(QStringLiteral("  Importieren..."));
    f.fortschrittzeigen(QStringLiteral("  Importieren..."));
    f.fortschrittsetzen(0);
    f.objektzaehlersetzen(QStringLiteral("0") + systemtexte.objektetext);

    const bool einfuegen = global.importaktiv == 1;
    if (einfuegen)
        global.importanfang = speicher.objektanzahl;
    // A drawing that is not empty keeps its undo history even in the normal mode.
    if (!einfuegen && speicher.eintraggesamt == 0) {
        speicher.undoschritt = 0;
        speicher.undomaximum = 0;
    }
    // Entries above this number come from this read; the stamping of dimensions, the removal after
    // a failure and the object count of the report all rest on it.
    const int32_t start = speicher.objektanzahl;
    Mbalauf lauf(daten, true, name, ordner);
    lauf.startanzahl = start;
    bool gelesen = true;
    try {
        // The undo step has to exist before the first object, because stempeln writes the current
        // step into each new entry.
        undoschrittanlegen();
        lauf.lesen();
    } catch (const std::exception &) {
        gelesen = false;
    }
    // Groups the file leaves open are closed, so that the drawing's brackets
    // stay balanced; the notice tells of the defect.
    bericht.offenegruppen = lauf.offenegruppen();
    // Runs after a failure too, and before the removal, so that the new entries hold complete
    // groups when they are taken out. The stamps are the same as those stempeln gives.
    for (int32_t k = 0; k < lauf.offenegruppen(); ++k) {
        const int32_t p = gruppenendeerzeugen();
        if (p > 0) {
            erstellschrittsetzen(p, speicher.undoschritt);
            tauschschrittsetzen(p, 0);
            gruppenrahmenberechnen(p);
        }
    }
    if (!gelesen) {
        // Only a creator can fail here (the check read every line): what was
        // created goes again and the drawing is as before.
        std::vector<Eintragslauf> neu;
        // With 120 entries before and 150 now, the run starts at 121 and is 30 long. If nothing
        // was created the list stays empty.
        if (speicher.objektanzahl > start)
            neu.push_back({start + 1, speicher.objektanzahl - start});
        laeufeentfernen(neu, true);
        bericht.ergebnis = Mbaergebnis::fehlerhaft;
        bericht.codefeld = lauf.codefeld();
    } else if (lauf.verworfen()) {
        // This branch removes nothing: the objects read so far are still in the drawing and the
        // caller learns of the discard from the result.
        bericht.ergebnis = Mbaergebnis::verworfen;
    }
    bericht.objekte = speicher.objektanzahl - start;

    // The records have moved the active numbers, so without this step the layer of the last object
    // would stay active. After a failure the numbers from before the read return instead.
    if (gelesen) {
        // The active layer and sub-layer the header chose, not activated again.
        global.aktiverplanteil = lauf.kopfplanteil();
        global.aktivefolie = lauf.kopffolie();
    } else {
        global.aktiverplanteil = aktiverplanteil;
        global.aktivefolie = aktivefolie;
    }
    mass.zurueck();
    f.statustextsetzen(QString());
    f.fortschrittsetzen(0);
    f.fortschrittverbergen();
    // The counter stays visible only to tell how many groups were left open; otherwise it is
    // hidden with the rest of the progress display.
    if (bericht.offenegruppen != 0)
        f.objektzaehlersetzen(QStringLiteral("Datei defekt!!!  ") + QString::number(bericht.offenegruppen));
    else
        f.objektzaehlerverbergen();
    if (bericht.ergebnis == Mbaergebnis::fehlerhaft)
        meldungzeigen(mbafehlermeldung(bericht.codefeld), Meldungsart::Fehler, KnopfOk);
    return bericht;
}

Mbabericht ReadMbaDrawing(const QString &dateiname)
{
    QFile datei(dateiname);
    // The size is tested before readAll, so that an oversized file is not loaded into memory. No
    // record has been read yet, hence the empty code field.
    if (!datei.open(QIODevice::ReadOnly) || datei.size() > mbadateimaximum) {
        meldungzeigen(mbafehlermeldung(QString()), Meldungsart::Fehler, KnopfOk);
        return {Mbaergebnis::fehlerhaft, QString(), 0, 0};
    }
    const QByteArray daten = datei.readAll();
    const QFileInfo info(dateiname);
    // completeBaseName drops only the last suffix: "haus.alt.mba" gives "haus.alt", which names
    // the new layer when inserting. The folder is where pictures are looked for.
    return mbazeichnunglesen(daten, info.completeBaseName(), info.absolutePath());
}
