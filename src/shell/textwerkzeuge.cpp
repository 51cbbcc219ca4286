/*
 * Turns canvas clicks into flow text: the handlers snap the pointer, move an XOR crosshair with it
 * and, once position and angle are known, run the modal editor and create the object. Tool 500
 * needs one click, 502 and 503 need two; global.ersterpunkt and global.zweiterpunkt tell which
 * step is current. Results pass through shared state: texteditoraufrufen fills fliesstext and
 * texteditorzustand, which fliesstexterzeugen then reads. textfunktionenanmelden has to run first,
 * because it supplies the window and the table entries.
 */
#include "shell/textwerkzeuge.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <exception>

#include "files/werkzeugeinstellungen.h"
#include "input/fangen.h"
#include "input/werkzeugfamilien.h"
#include "kernel/bearbeitung/fliesstext.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "platform/meldung.h"
#include "platform/zahlen.h"
#include "platform/steuerelemente/fspinedit.h"
#include "shell/fenster.h"
#include "shell/texteditor.h"
#include "tools/texteditorzustand.h"

#include <QComboBox>
#include <QSpinBox>
#include <QToolButton>

namespace {

// Null until textfunktionenanmelden has run; fliesstextplatzieren does nothing before that.
TFenster *textfenster = nullptr;

// Both coordinates at -1 mean that no crosshair stands; one coordinate of 0 or more is enough to
// count as shown, so a cross on the canvas edge is still erased.
bool rubberbandgezeigt()
{
    return global.gummibandx >= 0.0 || global.gummibandy >= 0.0;
}

// Draws the crosshair once more at the rubber-band point (XOR: erases it).
void textfadenkreuzloeschen()
{
    if (rubberbandgezeigt())
        meldewege().zeichnung->fadenkreuzzeichnen(int32_t(std::lround(global.gummibandx)),
                                                  int32_t(std::lround(global.gummibandy)));
}

// Erases the step-2 preview of 502 and 503 (the crosshair at the second point).
void textvorschau2loeschen()
{
    textfadenkreuzloeschen();
}

// The old cross must be erased before this call, because its position is overwritten here. The
// point is stored unrounded; textfadenkreuzloeschen rounds it the same way and so hits the same
// pixels.
void bandkreuz(double x, double y)
{
    meldewege().zeichnung->fadenkreuzzeichnen(int32_t(std::lround(x)), int32_t(std::lround(y)));
    global.gummibandx = x;
    global.gummibandy = y;
}

// The direction of 502 (and of 503, turned 90 degrees further), 0..360.
float richtungswinkel()
{
    float a = 0.0f;
    richtungswinkelberechnen(global.punkt1x, global.punkt1y, global.punkt2x, global.punkt2y, a);
    if (global.funktion == 503)
        a += 90.0f;
    // For 503 a direction of 300 gives 390 and wraps to 30; exactly 360 stays 360.
    if (a > 360.0f)
        a -= 360.0f;
    return a;
}

// The flow text in hand at the first point, one undo step. A failure is
// reported: the typed text must not vanish without a word.
void fliesstexterzeugen(TFenster &fenster, TfTextEditor &editor, float winkel)
{
    const auto &e = werkzeugeinstellungen;
    const auto &z = texteditorzustand;
    int32_t eintrag = 0;
    try {
        undoschrittanlegen();
        // The width in hand is in tenths, so 800 is passed as 80.0.
        eintrag = texterzeugen(fliesstext.textschriftname, fliesstext.textzeilenanzahl, global.punkt1x,
                               global.punkt1y, float(fliesstext.textbreite) / 10.0f, editor.TextHoehe(), winkel,
                               z.absatzformat, e.farbe1, e.farbe2, z.textverlauf, z.dreideffekt, z.dreidtiefe,
                               z.zeilenabstand);
    } catch (const std::exception &) {
        // An exception and a returned 0 end in the same error message below.
        eintrag = 0;
    }
    if (eintrag == 0) {
        meldungzeigen(QStringLiteral("Der Text konnte nicht angelegt werden. Der Text steht noch im Texteditor."),
                      Meldungsart::Fehler);
        return;
    }
    // The new text is addressed by the object count, so these calls must follow the creation
    // directly; after a failure the count would name an older entry, hence the return above.
    erstellschrittsetzen(speicher.objektanzahl, speicher.undoschritt);
    tauschschrittsetzen(speicher.objektanzahl, 0);
    fenster.Figurzeichnen();
}

// Editor call and creation of 500, 502 and 503.
void fliesstextplatzieren(float vorschlag)
{
    TfTextEditor *editor = texteditor();
    if (!textfenster || !editor)
        return;
    float winkel = 0.0f;
    if (!texteditoraufrufen(*textfenster, *editor, vorschlag, winkel))
        return;
    // Only 500 remembers the angle as its next proposal; 502 and 503 derive theirs from the two
    // points.
    if (global.funktion == 500)
        texteditorzustand.letztertextwinkel = winkel;
    fliesstexterzeugen(*textfenster, *editor, winkel);
}

// Surrounding blanks are ignored; an empty text or one such as "1.5" gives vorgabe.
int ganzzahl(const QString &text, int vorgabe)
{
    bool ok = false;
    const int wert = text.trimmed().toInt(&ok);
    return ok ? wert : vorgabe;
}

} // namespace

bool texteditoraufrufen(TFenster &fenster, TfTextEditor &editor, float vorschlag, float &winkel)
{
    auto &e = werkzeugeinstellungen;
    // 1. Preset.
    editor.TextSizeFaktor = 2.76;
    editor.textwinkel->setValue(vorschlag);
    editor.TextName = e.deffontname;
    double hoehe = 0.0;
    try {
        hoehe = dezimaltextlesen(e.deftextheigth);
    } catch (const std::exception &) {
        // An unreadable height setting becomes 0 instead of stopping the tool.
        hoehe = 0.0;
    }
    editor.setTextHoehe(float(std::round(hoehe * 100.0) / 100.0));
    editor.SpinEdit3->setValue(ganzzahl(e.zeilenbreite, editor.SpinEdit3->value()));
    editor.SpinEdit1->setValue(ganzzahl(e.zeilenabstand, editor.SpinEdit1->value()));
    texteditorzustand.absatzformat = uint8_t(ganzzahl(e.absatzformat, texteditorzustand.absatzformat));
    editor.clear();
    // 3. Show without the sub-layer box; the canvas shows no preview until
    // the main window's timer lets it.
    editor.EbenenBox->hide();
    texteditorausfuehren(fenster, editor);
    editor.EbenenBox->show();
    global.mausstopp = 1;
    // 4. Read back.
    bool mittext = false;
    // One non-empty line is enough. Without any, the return below leaves the settings, the text in
    // hand and winkel as they were.
    for (int i = 0; i < editor.LineCount(); ++i)
        mittext = mittext || !editor.Line(i).isEmpty();
    if (!mittext)
        return false;
    fliesstext.textschriftname = editor.TextName;
    // A height of 5 gives 1.38 * 5 * 10 = 69.
    fliesstext.textschrifthoehe = uint16_t(std::lround(1.38 * double(editor.TextHoehe()) * 10.0));
    fliesstext.textschriftwinkel = 0;
    texteditorzustand.absatzformat = uint8_t(std::lround(editor.TextFormat()));
    // Written with the decimal separator in use, since the next call reads this setting back
    // through dezimaltextlesen.
    e.deftextheigth = QString::number(double(editor.TextHoehe()), 'g', 7).replace(QLatin1Char('.'), dezimaltrenner());
    e.deffontname = fliesstext.textschriftname;
    e.zeilenbreite = QString::number(editor.SpinEdit3->value());
    e.zeilenabstand = QString::number(editor.SpinEdit1->value());
    const int anzahl = std::min(editor.LineCount(), fliesstextzeilenmaximum);
    fliesstext.textzeilenanzahl = uint8_t(anzahl);
    // The lines in hand count from 1, the editor's from 0; slots past anzahl are emptied so that
    // no line of an earlier text remains.
    for (int i = 1; i < textzeilenmaximum; ++i) {
        global.textzeilen[i] = i <= anzahl ? editor.Line(i - 1) : QString();
        global.textformate[i] = i <= editor.StyleCount() && i <= anzahl ? editor.Style(i - 1) : QString();
    }
    // Without word wrap the widest line sets the frame width and the format becomes 4, replacing
    // the one just read from the editor. With wrap the typed width counts: 80 becomes 800 tenths.
    if (!editor.spbWordWrap->isChecked()) {
        int32_t breite = 0;
        for (int i = 1; i <= anzahl; ++i)
            breite = std::max(breite, textbreitemessen(global.textzeilen[i], global.textformate[i]));
        fliesstext.textbreite = breite;
        texteditorzustand.absatzformat = 4;
    } else {
        fliesstext.textbreite = editor.SpinEdit3->value() * 10;
    }
    e.absatzformat = QString::number(texteditorzustand.absatzformat);
    winkel = editor.textwinkel->Value();
    return true;
}

void textschritt1bewegen(int32_t x, int32_t y)
{
    // With keyboard input active, mouse movement must not overwrite the first point.
    if (global.tastatureingabe != 1)
        fangpunktsuchen(x, y, global.punkt1x, global.punkt1y);
    if (global.mausstopp == 1)
        return;
    // Erase, then draw: the second XOR pass at the old position removes the cross before a new
    // position is stored.
    textfadenkreuzloeschen();
    Zeichnungsanzeige &anzeige = *meldewege().zeichnung;
    anzeige.cursorclip(true);
    if (anzeige.zeigerimcursorbereich()) {
        bandkreuz(global.punkt1x, global.punkt1y);
    } else {
        // Pointer outside the area: the old cross is already gone, and -1 keeps the next move from
        // drawing one at a stale position.
        global.gummibandx = global.gummibandy = -1.0;
        anzeige.cursorclip(false);
    }
    meldewege().listen->statusanzeigesetzen();
}

void textpunkt1setzen(int32_t x, int32_t y)
{
    // Must come before the reset to -1, which discards the position needed for erasing.
    textfadenkreuzloeschen();
    fangpunktsuchen(x, y, global.punkt1x, global.punkt1y);
    global.gummibandx = global.gummibandy = -1.0;
    switch (global.funktion) {
    case 500:
        fliesstextplatzieren(texteditorzustand.letztertextwinkel);
        break;
    case 502:
    case 503:
        global.ersterpunkt = 0;
        global.zweiterpunkt = 1;
        break;
    default:
        break;
    }
}

void textschritt2bewegen(int32_t x, int32_t y)
{
    if (global.funktion != 502 && global.funktion != 503)
        return;
    fangpunktsuchen(x, y, global.punkt2x, global.punkt2y);
    // The second point is already updated here, but the standing cross and its stored position
    // stay untouched and still match.
    if (global.mausstopp == 1)
        return;
    textvorschau2loeschen();
    meldewege().listen->statusanzeigesetzen();
    bandkreuz(global.punkt2x, global.punkt2y);
}

void textpunkt2setzen(int32_t x, int32_t y)
{
    if (global.funktion != 502 && global.funktion != 503)
        return;
    textvorschau2loeschen();
    // The tool is back at its first step before the modal editor opens, so a cancelled editor
    // needs no further reset.
    global.ersterpunkt = 1;
    global.zweiterpunkt = 0;
    fangpunktsuchen(x, y, global.punkt2x, global.punkt2y);
    global.gummibandx = global.gummibandy = -1.0;
    fliesstextplatzieren(richtungswinkel());
}

void textwerkzeugbeenden()
{
    if (global.zweiterpunkt == 1)
        textvorschau2loeschen();
    global.ersterpunkt = 1;
    global.zweiterpunkt = 0;
    global.gummibandx = global.gummibandy = -1.0;
}

void textvorschauloeschen()
{
    // The handlers here keep exactly one of the two flags at 1, so the cross is erased once; a
    // second XOR pass would draw it again.
    if (global.ersterpunkt == 1)
        textfadenkreuzloeschen();
    if (global.zweiterpunkt == 1)
        textvorschau2loeschen();
    global.gummibandx = global.gummibandy = -1.0;
}

void textfunktionenanmelden(TFenster &fenster)
{
    textfenster = &fenster;
    TFamilienroutinen &r = familienroutinen(Werkzeugfamilie::text);
    // The table index is the step number: slot 1 takes the first click, slot 2 the second, and
    // slot 0 stays empty.
    r.punktsetzen = {nullptr, textpunkt1setzen, textpunkt2setzen, nullptr, nullptr, nullptr};
    r.schrittbewegen = {nullptr, textschritt1bewegen, textschritt2bewegen, nullptr, nullptr, nullptr};
    r.werkzeugbeenden = textwerkzeugbeenden;
    r.vorschauloeschen = textvorschauloeschen;
}
