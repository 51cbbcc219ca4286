#include "shell/bearbeiten/mehrfachkopien.h"

#include <QDialog>
#include <QString>
#include <exception>

#include "geometrie/winkel.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/bearbeitung/drehen.h"
#include "kernel/bearbeitung/duplizieren.h"
#include "kernel/bearbeitung/mehrfachkopie.h"
#include "kernel/bearbeitung/verschieben.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "layers/mehrfachkopiedialoge.h"
#include "platform/formlauf.h"
#include "platform/leihgabe.h"
#include "platform/meldung.h"
#include "platform/runden.h"
#include "shell/fenster/raumfenster.h"

namespace {

constexpr uint16_t radialwerkzeug = 604;
constexpr uint16_t rotationswerkzeug = 605;

void neuzeichnen()
{
    global.teilbild = 0;
    meldewege().zeichnung->figurzeichnen();
}

// The dialog of the name, made anew for the command; null when it cannot be made.
template <class D> D *dialog(const char *name)
{
    if (!raumfenster().formbereitstellen(QString::fromLatin1(name)))
        return nullptr;
    return dynamic_cast<D *>(raumfenster().bedarfsform());
}

// The circular copies, radial (each copy moved, keeping its orientation) or
// rotated (each copy turned about the centre). Copy i lies i × angle from
// the sources, as each copy is made from the one before.
void kreiskopieren(bool radial)
{
    auto *d = dialog<Tzirkulardialog>("zirkulardialog");
    if (!d)
        return;
    global.funktion = radial ? radialwerkzeug : rotationswerkzeug;
    d->setWindowTitle(radial ? QStringLiteral("Mehrfachkopie radial") : QStringLiteral("Mehrfachkopie Rotation"));
    const int ergebnis = formausfuehren(*d);
    const TMehrfachkopiewerte &w = mehrfachkopiewerte;
    // No copies (cancelled, a count of 0) and an angle that is not positive
    // change nothing: no empty undo step either.
    if (ergebnis != QDialog::Accepted || w.kreiskopieanzahl <= 0 || !(w.kreiskopiewinkel > 0.0f) ||
        !auswahlduplizierbar()) {
        global.funktion = 100;
        return;
    }
    const int32_t anzahl = w.kreiskopieanzahl;
    Fortschrittsanzeige &fortschritt = *meldewege().fortschritt;
    meldewege().fortschritt->wartecursor(true);
    speicher.abbruch = 0;
    fortschritt.fortschrittzeigen(radial ? QStringLiteral("  Mehrfachkopie radial")
                                         : QStringLiteral("  Mehrfachkopie Rotation"));
    fortschritt.fortschrittsetzen(0);
    if (radial)
        undoschrittanlegen();
    auswahlauswerten();
    double cx = 0.0, cy = 0.0;
    switch (w.kreiskopiezentrum) {
    case 1: // the last clicked point, in drawing units
        cx = (global.cursorx - speicher.ursprungx / global.zoomfaktor) * global.zoomfaktor + speicher.ursprungx;
        cy = (global.cursory - speicher.ursprungy / global.zoomfaktor) * global.zoomfaktor + speicher.ursprungy;
        break;
    case 2:
        cx = global.nullpunktx;
        cy = global.nullpunkty;
        break;
    default:
        cx = (global.auswahlxmin + global.auswahlxmax) / 2.0;
        cy = (global.auswahlymin + global.auswahlymax) / 2.0;
        break;
    }
    if (!radial)
        undoschrittanlegen();
    auswahlmerken();
    const float b = w.kreiskopiewinkel + global.achsenwinkel;
    const double cosb = kosinusberechnen(b), sinb = sinusberechnen(b);
    int32_t prozent = 0;
    try {
        for (int32_t i = 1; i <= anzahl; ++i) {
            const int32_t neu = int32_t(runden(double(i) / anzahl * 100.0));
            if (neu != prozent) {
                prozent = neu;
                fortschritt.fortschrittsetzen(prozent);
                fortschritt.nachrichtenverarbeiten();
            }
            auswahlduplizieren();
            if (radial) {
                // The centre of the copy's box turned about the centre; the copy moved there.
                auswahlauswerten();
                const double mx = (global.auswahlxmin + global.auswahlxmax) / 2.0;
                const double my = (global.auswahlymin + global.auswahlymax) / 2.0;
                const double x = cx + (mx - cx) * cosb + (my - cy) * sinb;
                const double y = cy + (my - cy) * cosb - (mx - cx) * sinb;
                auswahlverschieben(x - mx, y - my);
            } else {
                auswahldrehen(false, cx, cy, b);
            }
            auswahlauswerten();
            if (speicher.abbruch != 0)
                break;
        }
    } catch (const std::exception &) {
        // The copies made so far stay (one undo step takes them back); the
        // sources are selected again below.
        meldungzeigen(QStringLiteral("Die Mehrfachkopie wurde nach einem Fehler abgebrochen. Die bis dahin "
                                     "erzeugten Kopien lassen sich mit \"Undo\" zurücknehmen."),
                      Meldungsart::Fehler);
    }
    meldewege().fortschritt->wartecursor(false);
    fortschritt.fortschrittverbergen();
    auswahlwiederherstellen();
    auswahlauswerten();
    if (global.markensichtbar == 1)
        speicher.auswahlvorhanden = 0;
    neuzeichnen();
    {
        const Leihgabe auswahlaktiv(global.auswahlaktiv, uint8_t(1)); // the arrow tool keeps the sources selected
        meldewege().werkzeugstart->pfeilaktiv();
    }
    global.ersterpunkt = 1;
    global.zweiterpunkt = 0;
    global.funktion = 100;
}

// Duplication onto other layers or sub-layers: each target gets one copy of
// the sources (selected again before each copy), all copies in one undo step
// opened before the first; the active layer and sub-layer and the selection
// come back at the end.
class Ebenenduplikation
{
public:
    Ebenenduplikation() : planteil_(global.aktiverplanteil), folie_(global.aktivefolie)
    {
        auswahlmerken();
        global.zielfolieaktiv = 1;
    }
    ~Ebenenduplikation()
    {
        global.zielfolieaktiv = 0;
        global.aktiverplanteil = planteil_;
        global.aktivefolie = folie_;
        auswahlwiederherstellen();
        meldewege().ebenenlisten->ebenenlistefuellen();
        meldewege().ebenenlisten->unterebenenlistefuellen();
    }
    Ebenenduplikation(const Ebenenduplikation &) = delete;
    Ebenenduplikation &operator=(const Ebenenduplikation &) = delete;

    uint8_t planteil() const { return planteil_; }
    uint8_t folie() const { return folie_; }

    void kopieren(uint8_t planteil, uint8_t folie)
    {
        if (!schrittoffen_) {
            undoschrittanlegen();
            schrittoffen_ = true;
        } else {
            auswahlwiederherstellen();
        }
        global.aktiverplanteil = planteil;
        global.zielfolie = folie;
        auswahlduplizieren();
    }

private:
    uint8_t planteil_, folie_;
    bool schrittoffen_ = false;
};

bool planteilvorhanden(int planteil)
{
    return !global.planteilnamen[planteil].isEmpty();
}

QString &foliename(int planteil, int folie)
{
    return global.folienamen[folienindex(planteil, folie)];
}

enum class Ebenenumfang { aktive, sichtbare, alle };

void aufunterebenenduplizieren(Ebenenumfang umfang)
{
    if (!auswahlduplizierbar())
        return;
    Ebenenduplikation lauf;
    for (int l = 1; l <= planteilmaximum; ++l) {
        if (!planteilvorhanden(l))
            continue;
        const bool imumfang =
            umfang == Ebenenumfang::alle ||
            (umfang == Ebenenumfang::aktive && l == lauf.planteil()) ||
            (umfang == Ebenenumfang::sichtbare &&
             (l == lauf.planteil() || global.allessichtbar == 1 || global.planteilmodus == 1 ||
              (global.planteilmodus == 2 && global.planteilsichtbar[l] == 1)));
        if (!imumfang)
            continue;
        for (int u = 1; u <= folienmaximum; ++u)
            if (!foliename(l, u).isEmpty() && !(l == lauf.planteil() && u == lauf.folie()))
                lauf.kopieren(uint8_t(l), uint8_t(u));
    }
}

} // namespace

void Linear1Click()
{
    auto *d = dialog<TLineardialog>("lineardialog");
    if (!d)
        return;
    const int ergebnis = formausfuehren(*d);
    const TMehrfachkopiewerte &w = mehrfachkopiewerte;
    if (ergebnis != QDialog::Accepted || w.linearanzahl <= 0 || !auswahlduplizierbar())
        return;
    double dx = w.linearabstandx, dy = w.linearabstandy;
    // The offset is typed in the user coordinate system, turned by its angle.
    const float a = global.achsenwinkel;
    if (a != 0.0f) {
        const double ca = kosinusberechnen(a), sa = sinusberechnen(a);
        const double x = dx * ca + dy * sa;
        const double y = -dx * sa + dy * ca;
        dx = x;
        dy = y;
    }
    undoschrittanlegen();
    linearkopieren(w.linearanzahl, dx, dy);
    neuzeichnen();
}

void Matrix1Click()
{
    auto *d = dialog<Tmatrixdialog>("matrixdialog");
    if (!d)
        return;
    const int ergebnis = formausfuehren(*d);
    const TMehrfachkopiewerte &w = mehrfachkopiewerte;
    if (ergebnis != QDialog::Accepted || (w.matrixanzahlx <= 0 && w.matrixanzahly <= 0) || !auswahlduplizierbar())
        return;
    undoschrittanlegen();
    // The store turns the grid by the user coordinate system's angle.
    matrixkopieren(w.matrixanzahlx, w.matrixanzahly, w.matrixabstandx, w.matrixabstandy);
    neuzeichnen();
}

void Radial1Click() { kreiskopieren(true); }
void Rotieren2Click() { kreiskopieren(false); }

void DuplizierenaufalleEbenen1Click()
{
    if (!auswahlduplizierbar())
        return;
    Ebenenduplikation lauf;
    const QString name = foliename(lauf.planteil(), lauf.folie());
    for (int l = 1; l <= planteilmaximum; ++l) {
        if (!planteilvorhanden(l) || l == lauf.planteil())
            continue;
        // The sub-layer of the same name, made in the first free slot when missing.
        int ziel = 0;
        for (int u = 1; u <= folienmaximum && ziel == 0; ++u)
            if (foliename(l, u) == name)
                ziel = u;
        for (int u = 1; u <= folienmaximum && ziel == 0; ++u)
            if (foliename(l, u).isEmpty()) {
                foliename(l, u) = name;
                ziel = u;
            }
        if (ziel != 0)
            lauf.kopieren(uint8_t(l), uint8_t(ziel));
    }
}

void deraktivenEbene1Click() { aufunterebenenduplizieren(Ebenenumfang::aktive); }
void allersichtbarenEbenen1Click() { aufunterebenenduplizieren(Ebenenumfang::sichtbare); }
void allerEbenen1Click() { aufunterebenenduplizieren(Ebenenumfang::alle); }
