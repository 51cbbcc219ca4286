/*
 * Runs the two note tools in three stages, told apart by the flags ersterpunkt, zweiterpunkt and
 * dritterpunkt in global. The move entry of a stage updates its preview, and the click entry
 * erases that preview before it switches the flags. The third click opens the modal text editor
 * and, after OK, creates the entries from the points in global and the text in fliesstext. The
 * points are window coordinates, so sizes in millimetres are divided by the zoom factor before
 * they are combined with them.
 */
#include "shell/text/hinweistext.h"

#include <QComboBox>
#include <QSpinBox>
#include <algorithm>
#include <cmath>

#include "files/einstellungsdatei.h"
#include "files/werkzeugeinstellungen.h"
#include "geometrie/winkel.h"
#include "input/fangen.h"
#include "input/gummiband.h"
#include "input/werkzeugfamilien.h"
#include "kernel/bearbeitung/fliesstext.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/leihgabe.h"
#include "platform/leinwand.h"
#include "platform/steuerelemente/fspinedit.h"
#include "render/textmaler.h"
#include "shell/fenster/raumfenster.h"
#include "shell/fenster/koordinatenanzeige.h"
#include "shell/text/texteditor.h"
#include "shell/text/textwerkzeuge.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "shell/ansicht/zeichnungsansicht.h"
#include "tools/texteditorzustand.h"

namespace {

Punkt p1() { return {global.punkt1x, global.punkt1y}; }
Punkt p2() { return {global.punkt2x, global.punkt2y}; }

// The coordinate lines the last step-3 move built (tool 507).
QString koordinatenzeile1, koordinatenzeile2;

void nurkreuz(Band &, Punkt) {}

void leitlinie(Band &band, Punkt p)
{
    band.strecke(p1(), p);
}

void leitlinieundregal(Band &band, Punkt p)
{
    // Only the x of the cursor point counts: the shelf keeps the height of the knee and stays
    // horizontal wherever the cursor is.
    band.zug({p1(), p2(), {p.x, global.punkt2y}});
}

void fadenkreuzloeschen()
{
    bandwiederholen(nurkreuz);
}

void vorschau2loeschen()
{
    bandwiederholen(leitlinie);
}

void vorschau3loeschen()
{
    bandwiederholen(leitlinieundregal);
    beispieltextloeschen();
}

// The sample text of the step-3 preview: its right end at the shelf's outer
// end when the shelf runs to the right, else starting there.
void beispielzeichnen(Punkt p3)
{
    beispieltextzeigen(0.0f, [p3](Leinwand &leinwand) {
        QStringList zeilen;
        if (global.funktion == 507)
            zeilen << koordinatenzeile1 << koordinatenzeile2;
        else
            zeilen << beispieltext;
        int32_t w = 0;
        for (const QString &z : zeilen)
            w = std::max(w, leinwand.textgroesse(z).width());
        // Example: with the knee at 100, the cursor at 300 and a widest line of 80 pixels, the
        // text starts at 220; with the cursor at 50 it starts at 50. hinweiserzeugen places the
        // real text by the same rule.
        const double x = p3.x > global.punkt2x ? p3.x - w : p3.x;
        const int32_t xr = int32_t(std::lround(x));
        leinwand.textausgeben(xr, int32_t(std::lround(global.punkt2y - 15.0)), zeilen[0]);
        if (zeilen.size() > 1)
            leinwand.textausgeben(xr, int32_t(std::lround(global.punkt2y + 2.0)), zeilen[1]);
    });
}

void regalundbeispiel(Band &band, Punkt p)
{
    // The band takes one drawing function, so the sample text is drawn from here as well;
    // vorschau3loeschen removes the two separately.
    beispielzeichnen(p);
    leitlinieundregal(band, p);
}

// Shows the editor for the note and reads its text into the text in hand;
// false when it was cancelled or holds no text.
bool editorlesen(TfTextEditor &e)
{
    texteditorvorbelegen(e, 0.0f);
    if (global.funktion == 507) {
        QString null;
        // The editor wants one style character per text character, here all of style 0. The slots
        // in global count from 1, the editor's lines from 0.
        stilzeichenbilden(0, null);
        const QString zeilen[2] = {koordinatenzeile1, koordinatenzeile2};
        for (int i = 0; i < 2; ++i) {
            global.textzeilen[i + 1] = zeilen[i];
            global.textformate[i + 1] = null.repeated(zeilen[i].size());
            e.SetLine(i, global.textzeilen[i + 1]);
            e.SetStyle(i, global.textformate[i + 1]);
        }
        fliesstext.textzeilenanzahl = 2;
    }
    const bool ebenensichtbar = e.EbenenBox->isVisible();
    e.EbenenBox->hide();
    // Preset to cancelled: the OK button sets it to 0, so closing the window in another way makes
    // no note. The menu lock set next is lifted by texteditorausfuehren.
    texteditorzustand.texteditorabbruch = 1;
    raumfenster().menuesperren(true);
    texteditorausfuehren(e);
    e.EbenenBox->setVisible(ebenensichtbar);
    global.mausstopp = 1;
    if (texteditorzustand.texteditorabbruch == 1 || !editorhattext(e))
        return false;

    editorschriftuebernehmen(e);
    werkzeugeinstellungen.zeilenbreite = QString::number(e.SpinEdit3->value());
    werkzeugeinstellungen.zeilenabstand = QString::number(e.SpinEdit1->value());
    // A note's frame is always as wide as its widest line.
    fliesstext.textbreite = breitestetextzeile(editorzeilenuebernehmen(e));
    werkzeugeinstellungen.absatzformat = QString::number(texteditorzustand.absatzformat);
    return true;
}

// Stamps a new entry into the current undo step.
void stempeln(int32_t eintrag)
{
    // Reads the number of the current undo step, so undoschrittanlegen has to run before the first
    // entry is stamped.
    erstellschrittsetzen(eintrag, speicher.undoschritt);
    tauschschrittsetzen(eintrag, 0);
}

// The text, the leader and the shelf from the text in hand, in one undo step.
void hinweiserzeugen(float texthoehe)
{
    const double zoom = global.zoomfaktor;
    const double x3 = global.fangpunktx;
    const double breitemm = fliesstext.textbreite / 10.0;
    // Example: knee at 100, shelf end at 200, a text width of 400 (40 mm) and zoom 0.5 give 80
    // window units, so the text starts at 120.
    const double x = x3 > global.punkt2x ? x3 - breitemm / zoom : x3;
    const int n = fliesstext.textzeilenanzahl;
    const double zeilenhoehe = texthoehe * 1.38;
    // The text starts 1.1 line heights above the shelf. Tool 504 lifts it by its further lines
    // too, so that the last one stands on the shelf; with 507 the second line falls below it.
    // Height 5, three lines, 100 % spacing and zoom 1 give 7.59 + 13.8 = 21.39.
    double y = global.punkt2y - 1.1 * zeilenhoehe / zoom;
    if (global.funktion == 504)
        y -= (n - 1) * zeilenhoehe * texteditorzustand.zeilenabstand / 100.0 / zoom;

    const uint32_t farbe = werkzeugeinstellungen.farbe1;
    undoschrittanlegen();
    const int32_t text =
        texterzeugen(fliesstext.textschriftname, uint8_t(n), x, y, float(breitemm), texthoehe, 0.0f, 4, farbe,
                     werkzeugeinstellungen.farbe2, texteditorzustand.textverlauf, texteditorzustand.dreideffekt,
                     texteditorzustand.dreidtiefe, texteditorzustand.zeilenabstand);
    // Without a text neither leader nor shelf is made.
    if (text == 0)
        return;
    stempeln(text);

    const TStifteinstellungen &s = einstellungsdatei.stifteinstellungen;
    int32_t leiter = 0, regal = 0;
    {
        // The block bounds the lifetime of these two objects, so the note's pen and line style are
        // lent for the leader and the shelf and not for the drawing below.
        const Leihgabe stift(global.stift, int8_t(s.hinweisstift));
        const Leihgabe stil(global.linienstil, s.hinweisstil);
        // Runs from the tip to the knee, because pfeilesetzen puts the arrowhead at the start of
        // the line.
        leiter = linieerzeugen(farbe, 0, global.punkt1x, global.punkt1y, global.punkt2x, global.punkt2y, 0);
        if (leiter != 0) {
            pfeilesetzen(leiter, s.hinweispfeil, 0);
            stempeln(leiter);
        }
        regal = linieerzeugen(farbe, 0, global.punkt2x, global.punkt2y, x3, global.punkt2y, 0);
        if (regal != 0)
            stempeln(regal);
    }

    for (int32_t eintrag : {text, leiter, regal})
        if (eintrag != 0)
            raumfenster().ansicht().objektzeichnen(eintrag);
}

} // namespace

bool hinweiswerkzeug()
{
    return global.funktion == 504 || global.funktion == 507;
}

void koordinatenzeilenbilden(double x, double y, QString &zeile1, QString &zeile2)
{
    // From window units to drawing units, as the zero point and the axes are given in those.
    double x0 = speicher.ursprungx + x * global.zoomfaktor;
    double y0 = speicher.ursprungy + y * global.zoomfaktor;
    const double ox = global.nullpunktx, oy = global.nullpunkty;
    // Turns the point back by the axis angle around the zero point. With axes turned by a quarter,
    // a point 10 to the right of the zero point reads X 0 and Y -10 before scaling; the sign of Y
    // is changed below because window y runs downwards.
    if (global.achsenwinkel != 0.0f) {
        const float b = -global.achsenwinkel;
        const double dx = x0 - ox, dy = y0 - oy;
        const double c = kosinusberechnen(b), s = sinusberechnen(b);
        x0 = ox + dx * c + dy * s;
        y0 = oy + dy * c - dx * s;
    }
    const double faktor = anzeigemassstab() * global.einheitenfaktor;
    const auto zahl = [](double wert) {
        // Removes rounding residue and the negative zero that the sign change of Y can give.
        if (std::abs(wert) < 0.00001)
            wert = 0.0;
        return anzeigelaenge(wert).left(20);
    };
    const uint8_t format = massvorgaben.massnachkommastellen;
    // A setting of 4 gives two decimals here, other values count as they are. The status keeps
    // this value after the call.
    massstatus.nachkommastellen = format == 4 ? 2 : format;
    const QString einheit = QLatin1Char(' ') + global.einheitenname;
    zeile1 = QStringLiteral("X: ") + zahl((x0 - ox) * faktor) + einheit;
    zeile2 = QStringLiteral("Y: ") + zahl(-(y0 - oy) * faktor) + einheit;
}

void hinweisschritt1bewegen(int32_t x, int32_t y)
{
    if (hinweiswerkzeug())
        fadenkreuzverfolgen(x, y, fadenkreuzloeschen);
}

void hinweispunkt1setzen(int32_t x, int32_t y)
{
    if (!hinweiswerkzeug())
        return;
    fadenkreuzloeschen();
    fangpunktsuchen(x, y, global.punkt1x, global.punkt1y);
    global.gummibandx = global.gummibandy = -1.0;
    // The knee starts on the tip, so a second click without a move in between still finds a valid
    // point.
    global.punkt2x = global.punkt1x;
    global.punkt2y = global.punkt1y;
    global.ersterpunkt = 0;
    global.zweiterpunkt = 1;
}

void hinweisschritt2bewegen(int32_t x, int32_t y)
{
    if (!hinweiswerkzeug())
        return;
    fangpunktsuchen(x, y, global.punkt2x, global.punkt2y);
    bandverfolgen(leitlinie, vorschau2loeschen, p2());
}

void hinweispunkt2setzen(int32_t, int32_t)
{
    if (!hinweiswerkzeug())
        return;
    // The knee is the point the last move snapped; the click does not snap again.
    vorschau2loeschen();
    global.gummibandx = global.gummibandy = -1.0;
    global.ersterpunkt = 0;
    global.zweiterpunkt = 0;
    global.dritterpunkt = 1;
}

void hinweisschritt3bewegen(int32_t x, int32_t y)
{
    if (!hinweiswerkzeug())
        return;
    fangpunktsuchen(x, y, global.fangpunktx, global.fangpunkty);
    if (global.funktion == 507)
        koordinatenzeilenbilden(global.punkt1x, global.punkt1y, koordinatenzeile1, koordinatenzeile2);
    bandverfolgen(regalundbeispiel, vorschau3loeschen, {global.fangpunktx, global.fangpunkty});
}

void hinweispunkt3setzen(int32_t x, int32_t y)
{
    if (!hinweiswerkzeug())
        return;
    vorschau3loeschen();
    // The tool is back at its first stage before the editor opens, so cancelling or a failure
    // leaves it ready for the next note.
    global.zweiterpunkt = 0;
    global.ersterpunkt = 1;
    global.dritterpunkt = 0;
    fangpunktsuchen(x, y, global.fangpunktx, global.fangpunkty);
    global.gummibandx = global.gummibandy = -1.0;
    TfTextEditor *editor = texteditor();
    if (!editor || !raumfenster().hauptfenster())
        return;
    // The lines are still empty when no move came between the second and the third click.
    if (global.funktion == 507 && koordinatenzeile1.isEmpty())
        koordinatenzeilenbilden(global.punkt1x, global.punkt1y, koordinatenzeile1, koordinatenzeile2);
    // Whatever fails in the editor call or the creation ends the click silently.
    try {
        if (editorlesen(*editor))
            hinweiserzeugen(editor->TextHoehe());
    } catch (...) {
    }
    koordinatenzeile1.clear();
    koordinatenzeile2.clear();
}

void hinweiswerkzeugbeenden()
{
    if (global.zweiterpunkt == 1)
        vorschau2loeschen();
    else if (global.dritterpunkt == 1)
        vorschau3loeschen();
    global.gummibandx = global.gummibandy = -1.0;
    global.ersterpunkt = 1;
    global.zweiterpunkt = 0;
    global.dritterpunkt = 0;
}

void hinweisvorschauloeschen()
{
    // Unlike hinweiswerkzeugbeenden this leaves the stage flags alone, so the next move carries on
    // with the same stage.
    if (global.ersterpunkt == 1)
        fadenkreuzloeschen();
    else if (global.zweiterpunkt == 1)
        vorschau2loeschen();
    else if (global.dritterpunkt == 1)
        vorschau3loeschen();
    global.gummibandx = global.gummibandy = -1.0;
}
