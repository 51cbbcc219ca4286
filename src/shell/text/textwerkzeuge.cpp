/*
 * Runs the clicks and mouse moves of the flow-text tools, which share one set of entry points and
 * are told apart by global.funktion. A click stores its snapped point in punkt1x and punkt1y; the
 * editor form is then preset, shown and read back into fliesstext, global.textzeilen and
 * texteditorzustand, from where the entry is created with its undo data. The flags ersterpunkt and
 * zweiterpunkt say which click is awaited, and a rubber-band point of -1, -1 means that no
 * crosshair stands. The same form also edits existing texts and comments, so title, hidden
 * controls and colours changed for one run are put back afterwards.
 */
#include "shell/text/textwerkzeuge.h"

#include <QCoreApplication>
#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <exception>

#include "files/einstellungsdatei.h"
#include "kernel/speicher/kommentarautoren.h"
#include "files/pfadeinstellungen.h"
#include "files/werkzeugeinstellungen.h"
#include "geometrie/winkel.h"
#include "input/fangen.h"
#include "input/gummiband.h"
#include "input/werkzeugfamilien.h"
#include "kernel/bearbeitung/fliesstext.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/auswahl/objektsuche.h"
#include "kernel/konstruktion/geometrie.h"
#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/objekterzeugung.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/undo.h"
#include "tools/pfeilfunktionen.h"
#include "layers/dateneingabe.h"
#include "platform/leinwand.h"
#include "platform/meldung.h"
#include "platform/zahlen.h"
#include "platform/steuerelemente/fspinedit.h"
#include "shell/fenster/raumfenster.h"
#include "shell/text/hinweistext.h"
#include "shell/fenster/infoanmeldung.h"
#include "shell/text/texteditor.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "shell/ansicht/zeichnungsansicht.h"
#include "render/textmaler.h"
#include "tools/routinenablauf.h"
#include "tools/texteditorzustand.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QFontDatabase>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

namespace {

// A sample text stands on the surface: erasing copies the back buffer over it.
bool beispielgezeigt = false;

// Only -1 in both coordinates means that nothing is drawn; a point at 0 on either axis still
// counts as shown.
bool rubberbandgezeigt()
{
    return global.gummibandx >= 0.0 || global.gummibandy >= 0.0;
}

// Draws the crosshair once more at the rubber-band point (XOR: erases it).
void textfadenkreuzloeschen()
{
    // The check matters as much as the drawing: with XOR, a call while no crosshair stands would
    // put one on the surface. The stored point is not reset here, so callers set it to -1 or to a
    // new point before the next erase.
    if (rubberbandgezeigt())
        meldewege().zeichnung->fadenkreuzzeichnen(int32_t(std::lround(global.gummibandx)),
                                                  int32_t(std::lround(global.gummibandy)));
}

// The step-2 preview of 502 and 503: the direction line from the first point.
void richtungsband(Band &band, Punkt p)
{
    band.strecke({global.punkt1x, global.punkt1y}, p);
}

// The direction from the first point to p for 502 (and for 503, turned 90
// degrees further), 0..360.
float richtungswinkel(Punkt p)
{
    // For 503 a direction of 300 becomes 390 and wraps to 30. One subtraction is enough for sums
    // up to 720, and exactly 360 is left as 360.
    float a = 0.0f;
    richtungswinkelberechnen(global.punkt1x, global.punkt1y, p.x, p.y, a);
    if (global.funktion == 503)
        a += 90.0f;
    if (a > 360.0f)
        a -= 360.0f;
    return a;
}

// The step-2 preview with the sample text turned by the direction, written at
// the first point.
void richtungundbeispiel(Band &band, Punkt p)
{
    // The callback runs while the turned sample font is selected, so it only has to place the
    // text. The anchor stays at the first point; moving the mouse changes nothing but the angle.
    beispieltextzeigen(richtungswinkel(p), [](Leinwand &leinwand) {
        leinwand.textausgeben(int32_t(std::lround(global.punkt1x)), int32_t(std::lround(global.punkt1y)),
                              beispieltext);
    });
    richtungsband(band, p);
}

// Erases the step-2 preview: the crosshair and direction line by drawing them
// again, the sample text by the back buffer.
void textvorschau2loeschen()
{
    // The XOR drawing has to be repeated first. The back-buffer copy replaces the whole surface,
    // and a line repeated after it would appear again instead of vanishing.
    bandwiederholen(richtungsband);
    beispieltextloeschen();
}

// Draws the crosshair and remembers its point unrounded. textfadenkreuzloeschen rounds the same
// way, so the second XOR drawing meets the same pixels.
void bandkreuz(double x, double y)
{
    meldewege().zeichnung->fadenkreuzzeichnen(int32_t(std::lround(x)), int32_t(std::lround(y)));
    global.gummibandx = x;
    global.gummibandy = y;
}

// The flow text in hand at the first point, one undo step. A failure is
// reported: the typed text must not vanish without a word.
void fliesstexterzeugen(TfTextEditor &editor, float winkel)
{
    // The text itself is not passed in: lines, line count, font name and width must already have
    // been taken over from the editor, which editortextlesen does.
    const auto &e = werkzeugeinstellungen;
    const auto &z = texteditorzustand;
    int32_t eintrag = 0;
    try {
        undoschrittanlegen();
        // fliesstext.textbreite counts tenths, so 1255 is handed over as 125.5.
        eintrag = texterzeugen(fliesstext.textschriftname, fliesstext.textzeilenanzahl, global.punkt1x,
                               global.punkt1y, float(fliesstext.textbreite) / 10.0f, editor.TextHoehe(), winkel,
                               z.absatzformat, e.farbe1, e.farbe2, z.textverlauf, z.dreideffekt, z.dreidtiefe,
                               z.zeilenabstand);
    } catch (const std::exception &) {
        eintrag = 0;
    }
    // An exception and a returned 0 end in the same message. Returning here keeps the step marks
    // below from landing on an entry that belongs to something else.
    if (eintrag == 0) {
        meldungzeigen(QStringLiteral("Der Text konnte nicht angelegt werden. Der Text steht noch im Texteditor."),
                      Meldungsart::Fehler);
        return;
    }
    // The marks go to the entry numbered objektanzahl, which relies on the new text being the last
    // entry in the store.
    erstellschrittsetzen(speicher.objektanzahl, speicher.undoschritt);
    tauschschrittsetzen(speicher.objektanzahl, 0);
    raumfenster().ansicht().Figurzeichnen();
}

// Editor call and creation of 500, 502 and 503.
void fliesstextplatzieren(float vorschlag)
{
    // vorschlag only presets the angle field of the form. The text is created with the angle read
    // back after the dialog, which the user may have changed.
    TfTextEditor *editor = texteditor();
    if (!raumfenster().hauptfenster() || !editor)
        return;
    float winkel = 0.0f;
    if (!texteditoraufrufen(*editor, vorschlag, winkel))
        return;
    // Only 500 offers the last angle again at its next click. 502 and 503 derive theirs from two
    // points, so they must not overwrite that suggestion.
    if (global.funktion == 500)
        texteditorzustand.letztertextwinkel = winkel;
    fliesstexterzeugen(*editor, winkel);
}

// "Text wiederholen": the editor's last text again at the click, without
// showing the editor; with "Einfügepunkt unten" the click is the text's bottom.
void textwiederholen()
{
    // Set ahead of the checks, so the preview pauses even when the editor has no text to repeat.
    global.mausstopp = 1;
    TfTextEditor *editor = texteditor();
    float winkel = 0.0f;
    if (!raumfenster().hauptfenster() || !editor || !editortextlesen(*editor, winkel))
        return;
    texteditorzustand.letztertextwinkel = winkel;
    auto *oben = raumfenster().komponente<QRadioButton>(QStringLiteral("RadioButton9"));
    // Without the radio button, or with a zoom factor of 0 that could not be divided by, the click
    // stays the insertion point.
    if (oben && !oben->isChecked() && global.zoomfaktor > 0.0) {
        const double n = fliesstext.textzeilenanzahl;
        // The text height from top to bottom: one line plus 1.1 line heights for each further
        // line. Height 5, spacing 100, three lines and zoom 1 give 1.38 * 5 * 1 * 3.2 = 22.08; at
        // angle 0 punkt1y drops by that amount and punkt1x stays.
        const double d = 1.38 * double(editor->TextHoehe()) * (texteditorzustand.zeilenabstand / 100.0) *
                         (1.0 + 1.1 * (n - 1.0)) / global.zoomfaktor;
        global.punkt1x -= sinusberechnen(winkel) * d;
        global.punkt1y -= kosinusberechnen(winkel) * d;
    }
    fliesstexterzeugen(*editor, winkel);
}

// "Text mit Farbe hinterlegen": a background under the picked text (in the
// second text colour) or under a dimension's value text, as an undoable
// change of that entry. Nothing under the cursor: nothing happens.
void texthinterlegen(int32_t x, int32_t y)
{
    // The search uses the raw click and reports through eintrag. Dimension texts are tried only
    // when no text was hit, so a text wins where both lie under the cursor.
    int32_t eintrag = 0;
    textsuchen(x, y, 0, eintrag);
    const bool text = eintrag > 0;
    if (!text)
        masstextsuchen(x, y, 0, eintrag);
    if (eintrag <= 0)
        return;
    global.gewaehltesobjekt = eintrag;
    // undokopieanlegen takes no entry number, so the entry is selected just while it runs. The
    // copy must come before the background is set, or undo would bring back the changed state.
    auswahlsetzen(eintrag, 1);
    undokopieanlegen();
    auswahlsetzen(eintrag, 0);
    if (text) {
        texthintergrundsetzen(eintrag, true, werkzeugeinstellungen.farbe2);
    } else if (tmessdaten *mass = recordlesen<tmessdaten>(eintrag); mass && mass->textstil < 16) {
        // Adding 16 switches the background on while keeping the style below it: 3 becomes 19. The
        // test for less than 16 stops a second pick from adding it again.
        mass->textstil = uint8_t(mass->textstil + 16);
    }
    if (raumfenster().hauptfenster())
        raumfenster().ansicht().objektzeichnen(eintrag);
}

// Colours given to a new comment author by his row of the author table.
uint32_t autorenfarbe(int zeile)
{
    // Rows 1 to 9 have a colour of their own; a row outside that range gets 255, 128, 128. Red
    // goes into the lowest byte, so row 1 gives 0x4010E0.
    static constexpr uint8_t farben[9][3] = {{224, 16, 64},  {64, 224, 16},  {16, 64, 224},
                                              {192, 80, 16},  {16, 192, 80},  {80, 16, 192},
                                              {164, 164, 32}, {32, 164, 164}, {164, 32, 192}};
    const uint8_t *f = zeile >= 1 && zeile <= 9 ? farben[zeile - 1] : nullptr;
    const uint32_t r = f ? f[0] : 255, g = f ? f[1] : 128, b = f ? f[2] : 128;
    return r | (g << 8) | (b << 16);
}

// Looks the user up in the author table (a later matching row wins); a new
// user gets the first free row, is asked for his initials and gets the row's
// colour. With every row taken the comment goes without initials, in the
// current text colour.
struct Autor
{
    QString kuerzel;
    // Row in the author table, counted from 1. 0 means that the user has no row, and the comment
    // is then created with 0 as its author.
    uint8_t zeile = 0;
};
// Besides the returned row and initials, this sets werkzeugeinstellungen.farbe1 to the author's
// colour. The caller has to save and restore that setting.
Autor kommentarautorfinden()
{
    Autor autor;
    const QString benutzer = benutzernamelesen();
    auto &tabelle = kommentarautoren.zellen;
    for (int r = 1; r <= kommentarautorenanzahl; ++r)
        if (tabelle[size_t(r)][0] == benutzer) {
            autor.kuerzel = tabelle[size_t(r)][1];
            // The table keeps the colour as decimal text; text that is not a number reads as 0.
            werkzeugeinstellungen.farbe1 = uint32_t(tabelle[size_t(r)][2].toLongLong());
            autor.zeile = uint8_t(r);
        }
    if (autor.zeile != 0)
        return autor;
    // Free rows are looked for only after the whole table has been searched for the user. Taking a
    // gap during the first pass could give a user with a later row a second one.
    for (int r = 1; r <= kommentarautorenanzahl; ++r) {
        auto &zeile = tabelle[size_t(r)];
        if (!zeile[0].isEmpty())
            continue;
        // The name is entered before the question, so an empty answer still occupies the row and
        // the user is not asked again at the next comment.
        zeile[0] = benutzer;
        autor.kuerzel = dateneingabefragen(QStringLiteral("Kürzel für Kommentare"),
                                           QStringLiteral("Bitte geben sie ihr Kürzel für Kommentare ein"));
        autor.zeile = uint8_t(r);
        werkzeugeinstellungen.farbe1 = autorenfarbe(r);
        zeile[1] = autor.kuerzel;
        zeile[2] = QString::number(werkzeugeinstellungen.farbe1);
        break;
    }
    return autor;
}

// Shows or hides the editor's controls a comment does without (the text-only
// panel, the choice of normal text or placeholders, the background button).
void nurtextknoepfezeigen(TfTextEditor &editor, bool zeigen)
{
    // The casts give the list one common element type; the members have different widget classes,
    // and without them the loop could not deduce it.
    for (QWidget *w : {static_cast<QWidget *>(editor.Panel2), static_cast<QWidget *>(editor.RadioButton1),
                       static_cast<QWidget *>(editor.RadioButton2), static_cast<QWidget *>(editor.spbhintergrund)})
        w->setVisible(zeigen);
}

// "Kommentar einfügen": the editor opens with the author's stamp (initials,
// date and time); OK places a comment in the author's colour on a light
// yellow background and switches the comment display on.
void kommentarplatzieren()
{
    TfTextEditor *editor = texteditor();
    if (!editor)
        return;
    // kommentarautorfinden replaces the text colour with the author's. The user's colour is kept
    // here and put back at the end, after a failure as well.
    const uint32_t textfarbe = werkzeugeinstellungen.farbe1;
    editor->setWindowTitle(QStringLiteral("Kommentar einfügen"));
    nurtextknoepfezeigen(*editor, false);
    // The display is switched on before the editor opens and stays on even if the user then gives
    // up the comment.
    if (global.kommentaresichtbar == 0) {
        global.kommentaresichtbar = 1;
        raumfenster().komponentemarkieren(QStringLiteral("Kommentare1"), true);
        raumfenster().ansicht().Figurzeichnen();
    }
    try {
        const Autor autor = kommentarautorfinden();
        // Presetting clears the editor, so the stamp lines can be set only after it.
        texteditorvorbelegen(*editor, texteditorzustand.letztertextwinkel);
        const QDateTime jetzt = QDateTime::currentDateTime();
        editor->SetLine(0, autor.kuerzel + QLatin1Char(' ') + jetzt.toString(QStringLiteral("dd.MM.yyyy")) +
                               QStringLiteral("  ") + jetzt.toString(QStringLiteral("HH:mm:ss")));
        // One style character belongs to each text character. Space, date, gap and time take 21
        // characters, so 36 zeros also cover initials of up to 15.
        editor->SetStyle(0, QString(36, QLatin1Char('0')));
        // An empty second line leaves room for the comment below the stamp.
        editor->SetLine(1, QString());
        editor->SetStyle(1, QString());
        editor->EbenenBox->hide();
        texteditorausfuehren(*editor);
        editor->EbenenBox->show();
        global.mausstopp = 1;
        float winkel = 0.0f;
        if (editortextlesen(*editor, winkel)) {
            texteditorzustand.letztertextwinkel = winkel;
            undoschrittanlegen();
            // Text in the lines is not taken as consent here, because the stamp was put there by
            // the code itself. The abort flag must be 0 too.
            if (texteditorzustand.texteditorabbruch == 0) {
                const int32_t eintrag =
                    kommentarerzeugen(fliesstext.textschriftname, fliesstext.textzeilenanzahl, global.punkt1x,
                                      global.punkt1y, float(fliesstext.textbreite) / 10.0f, editor->TextHoehe(),
                                      winkel, texteditorzustand.absatzformat, werkzeugeinstellungen.farbe1, 0, 0, 0,
                                      autor.zeile, 100);
                if (eintrag > 0) {
                    // Same byte order as in autorenfarbe: red FF and green FF with blue E0 give
                    // the light yellow.
                    texthintergrundsetzen(eintrag, true, 0xE0FFFFu);
                    erstellschrittsetzen(eintrag, speicher.undoschritt);
                    tauschschrittsetzen(eintrag, 0);
                } else {
                    meldungzeigen(QStringLiteral("Der Kommentar konnte nicht angelegt werden. Der Text steht noch "
                                                 "im Texteditor."),
                                  Meldungsart::Fehler);
                }
            }
            raumfenster().ansicht().Figurzeichnen();
        }
    } catch (const std::exception &) {
        meldungzeigen(QStringLiteral("Der Kommentar konnte nicht angelegt werden. Der Text steht noch im Texteditor."),
                      Meldungsart::Fehler);
    }
    // Repeated for the case that an exception left the block between hiding and showing the box.
    // The form is shared, so the next edit would otherwise open without it.
    editor->EbenenBox->show();
    editor->setWindowTitle(QStringLiteral("Texteditor"));
    nurtextknoepfezeigen(*editor, true);
    werkzeugeinstellungen.farbe1 = textfarbe;
}

// Reads a whole number from a settings text, ignoring blanks around it: " 120 " gives 120. Empty
// text, letters or a fraction such as "12,5" give vorgabe.
int ganzzahl(const QString &text, int vorgabe)
{
    bool ok = false;
    const int wert = text.trimmed().toInt(&ok);
    return ok ? wert : vorgabe;
}

} // namespace

// Selects the sample font turned by winkel, lets schreiben put the text on the surface and
// restores the former font. Without a canvas nothing is drawn and the flag stays as it was, so no
// needless erase follows.
void beispieltextzeigen(float winkel, const std::function<void(Leinwand &)> &schreiben)
{
    Leinwand *leinwand = meldewege().zeichnung->flaechenleinwand();
    if (!leinwand)
        return;
    // The angle goes in as tenths of a degree, 45.5 as 455. This call has to run before
    // schriftausdaten builds the font from textmaler.schriftdaten.
    schriftdatenfuellen(12, 0, QStringLiteral("Verdana"), 0, 0, 0, 0, int32_t(std::lround(winkel * 10.0f)));
    const Leinwandschrift alt = leinwand->schrift();
    leinwand->schriftsetzen(schriftausdaten(textmaler.schriftdaten));
    schreiben(*leinwand);
    leinwand->schriftsetzen(alt);
    beispielgezeigt = true;
}

// Does nothing unless a sample stands, so it may be called repeatedly. The copy covers the whole
// drawing surface, not just the sample's area.
void beispieltextloeschen()
{
    if (!beispielgezeigt)
        return;
    beispielgezeigt = false;
    if (raumfenster().hauptfenster()) {
        TZeichnungsansicht &ansicht = raumfenster().ansicht();
        ansicht.Zeichenflaeche->pufferkopieren(ansicht.hintergrundbild, ansicht.Zeichenflaeche->rect());
    }
}

// Loads the settings for new texts into the form and empties its text. A stored number that cannot
// be read leaves the present value of its control or state in place.
void texteditorvorbelegen(TfTextEditor &editor, float vorschlag)
{
    auto &e = werkzeugeinstellungen;
    editor.TextSizeFaktor = 2.76;
    editor.textwinkel->setValue(vorschlag);
    editor.TextName = e.deffontname;
    double hoehe = 0.0;
    try {
        // The stored height is text that may not parse. Such a height becomes 0 instead of keeping
        // the tool from opening the editor.
        hoehe = dezimaltextlesen(e.deftextheigth);
    } catch (const std::exception &) {
        hoehe = 0.0;
    }
    // Rounded to two decimals: 3.456 becomes 3.46.
    editor.setTextHoehe(float(std::round(hoehe * 100.0) / 100.0));
    editor.SpinEdit3->setValue(ganzzahl(e.zeilenbreite, editor.SpinEdit3->value()));
    editor.SpinEdit1->setValue(ganzzahl(e.zeilenabstand, editor.SpinEdit1->value()));
    texteditorzustand.absatzformat = uint8_t(ganzzahl(e.absatzformat, texteditorzustand.absatzformat));
    editor.clear();
}

// The dialog's own result is not looked at: the call succeeds when any line of the editor holds
// text afterwards. On false, winkel keeps its old value.
bool texteditoraufrufen(TfTextEditor &editor, float vorschlag, float &winkel)
{
    texteditorvorbelegen(editor, vorschlag);
    // Show without the sub-layer box; the canvas shows no preview until
    // the main window's timer lets it.
    editor.EbenenBox->hide();
    texteditorausfuehren(editor);
    editor.EbenenBox->show();
    global.mausstopp = 1;
    return editortextlesen(editor, winkel);
}

// Takes over font name, height and alignment, but no lines. The height is scaled by 1.38 and
// stored in tenths, so a height of 5 becomes 69.
void editorschriftuebernehmen(const TfTextEditor &editor)
{
    fliesstext.textschriftname = editor.TextName;
    fliesstext.textschrifthoehe = uint16_t(std::lround(1.38 * double(editor.TextHoehe()) * 10.0));
    texteditorzustand.absatzformat = uint8_t(std::lround(editor.TextFormat()));
}

// A single character in any line is enough, and a blank counts. An editor with nothing but empty
// lines, or with no line, has no text.
bool editorhattext(const TfTextEditor &editor)
{
    for (int i = 0; i < editor.LineCount(); ++i)
        if (!editor.Line(i).isEmpty())
            return true;
    return false;
}

// Moves the editor's lines, counted from 0, into the global arrays, counted from 1. Lines beyond
// fliesstextzeilenmaximum are dropped, and that limit must fit the uint8_t count. With three
// lines, entries 1 to 3 are filled and the remaining ones emptied, so nothing of a longer earlier
// text survives. A line without a style gets an empty one.
int editorzeilenuebernehmen(const TfTextEditor &editor)
{
    const int anzahl = std::min(editor.LineCount(), fliesstextzeilenmaximum);
    fliesstext.textzeilenanzahl = uint8_t(anzahl);
    for (int i = 1; i < textzeilenmaximum; ++i) {
        global.textzeilen[i] = i <= anzahl ? editor.Line(i - 1) : QString();
        global.textformate[i] = i <= editor.StyleCount() && i <= anzahl ? editor.Style(i - 1) : QString();
    }
    return anzahl;
}

// Measures the global arrays, so editorzeilenuebernehmen has to run first. The measuring call gets
// no font either; both callers take over the editor's font beforehand. Without lines the width is
// 0.
int32_t breitestetextzeile(int anzahl)
{
    int32_t breite = 0;
    for (int i = 1; i <= anzahl; ++i)
        breite = std::max(breite, textbreitemessen(global.textzeilen[i], global.textformate[i]));
    return breite;
}

// Reads the form into the working state and also makes its values the settings for the next new
// text. With no text in the editor it returns false before changing anything.
bool editortextlesen(TfTextEditor &editor, float &winkel)
{
    auto &e = werkzeugeinstellungen;
    if (!editorhattext(editor))
        return false;
    editorschriftuebernehmen(editor);
    fliesstext.textschriftwinkel = 0;
    // Stored with the decimal separator in use, so 3.5 becomes "3,5" where that is a comma.
    e.deftextheigth = QString::number(double(editor.TextHoehe()), 'g', 7).replace(QLatin1Char('.'), dezimaltrenner());
    e.deffontname = fliesstext.textschriftname;
    e.zeilenbreite = QString::number(editor.SpinEdit3->value());
    e.zeilenabstand = QString::number(editor.SpinEdit1->value());
    const int anzahl = editorzeilenuebernehmen(editor);
    // Without word wrap the widest line sets the width and format 4 replaces the alignment. With
    // it, the width comes from the spin box and is brought to tenths: 120 becomes 1200.
    if (!editor.spbWordWrap->isChecked()) {
        fliesstext.textbreite = breitestetextzeile(anzahl);
        texteditorzustand.absatzformat = 4;
    } else {
        fliesstext.textbreite = editor.SpinEdit3->value() * 10;
    }
    // Has to follow the branch above, or the 4 for unwrapped text would not reach the settings.
    e.absatzformat = QString::number(texteditorzustand.absatzformat);
    winkel = editor.textwinkel->Value();
    // Font and height settings have just changed, so the tool bar is brought into line with them.
    textleistezeigen();
    return true;
}

// Follows the mouse before the first click. While tastatureingabe is 1, the point already in
// punkt1x and punkt1y is used instead of a snapped mouse position.
void textschritt1bewegen(int32_t x, int32_t y)
{
    if (global.tastatureingabe != 1)
        fangpunktsuchen(x, y, global.punkt1x, global.punkt1y);
    // Stops after the snapping, so the point is kept up to date while the preview pauses.
    if (global.mausstopp == 1)
        return;
    textfadenkreuzloeschen();
    Zeichnungsanzeige &anzeige = *meldewege().zeichnung;
    anzeige.cursorclip(true);
    if (anzeige.zeigerimcursorbereich()) {
        bandkreuz(global.punkt1x, global.punkt1y);
    } else {
        // Outside the area nothing is drawn, so the band point must go back to -1; otherwise the
        // next move would draw a crosshair there while trying to erase one.
        global.gummibandx = global.gummibandy = -1.0;
        anzeige.cursorclip(false);
    }
    meldewege().fortschritt->statusanzeigesetzen();
}

// The crosshair is erased while its stored point is still valid, and the point is reset before any
// tool runs, since several of them open the editor modally from here.
void textpunkt1setzen(int32_t x, int32_t y)
{
    textfadenkreuzloeschen();
    fangpunktsuchen(x, y, global.punkt1x, global.punkt1y);
    global.gummibandx = global.gummibandy = -1.0;
    switch (global.funktion) {
    case 500:
        fliesstextplatzieren(texteditorzustand.letztertextwinkel);
        break;
    case 505:
        texthinterlegen(x, y);
        break;
    case 506:
        textwiederholen();
        break;
    case 508:
        if (raumfenster().hauptfenster())
            kommentarplatzieren();
        break;
    case 502:
    case 503:
        // 502 and 503 only keep the first point here; the editor opens after the second click has
        // given the direction.
        global.ersterpunkt = 0;
        global.zweiterpunkt = 1;
        break;
    default:
        break;
    }
}

// Follows the mouse between the two clicks of 502 and 503. Each move hands bandverfolgen both the
// drawing and the erasing routine, because the sample text needs another way of erasing than the
// line.
void textschritt2bewegen(int32_t x, int32_t y)
{
    if (global.funktion != 502 && global.funktion != 503)
        return;
    fangpunktsuchen(x, y, global.punkt2x, global.punkt2y);
    if (global.mausstopp == 1)
        return;
    bandverfolgen(richtungundbeispiel, textvorschau2loeschen, {global.punkt2x, global.punkt2y});
}

void textpunkt2setzen(int32_t x, int32_t y)
{
    if (global.funktion != 502 && global.funktion != 503)
        return;
    // Must come before the band point is reset, as the repeated drawing needs the old position.
    textvorschau2loeschen();
    // The tool waits for a first click again before the editor opens, so a cancelled dialog also
    // leaves it ready for the next text.
    global.ersterpunkt = 1;
    global.zweiterpunkt = 0;
    fangpunktsuchen(x, y, global.punkt2x, global.punkt2y);
    global.gummibandx = global.gummibandy = -1.0;
    fliesstextplatzieren(richtungswinkel({global.punkt2x, global.punkt2y}));
}

// Returns the tool to waiting for its first click, whatever step it was in.
void textwerkzeugbeenden()
{
    if (global.zweiterpunkt == 1)
        textvorschau2loeschen();
    global.ersterpunkt = 1;
    global.zweiterpunkt = 0;
    global.gummibandx = global.gummibandy = -1.0;
}

// Takes only the preview away. The step flags stay, so a tool between its two clicks goes on with
// its second one.
void textvorschauloeschen()
{
    if (global.ersterpunkt == 1)
        textfadenkreuzloeschen();
    if (global.zweiterpunkt == 1)
        textvorschau2loeschen();
    global.gummibandx = global.gummibandy = -1.0;
}

void textleistefuellen()
{
    auto *schriften = raumfenster().komponente<QComboBox>(QStringLiteral("FontlistCL"));
    auto *hoehen = raumfenster().komponente<QComboBox>(QStringLiteral("TexthoeheCL"));
    if (!schriften || !hoehen)
        return;
    // Clearing and filling the boxes would otherwise send change signals, as if the user had
    // picked a font or height.
    const QSignalBlocker sperre1(schriften), sperre2(hoehen);
    QStringList namen = QFontDatabase::families();
    namen.sort(Qt::CaseInsensitive);
    schriften->clear();
    schriften->addItems(namen);
    hoehen->clear();
    const auto &tabelle = pfadeinstellungen.texthoehentabelle;
    // The table counts from 1 up to and including its upper bound and holds ten-thousandths: 35000
    // is listed as 3.5.
    for (int i = 1; i <= int(tabelle.obergrenze()); ++i)
        hoehen->addItem(zahlzutext(double(tabelle[i]) / 10000.0));
    // Clearing the boxes lost their selection, so the current font and height are shown again. The
    // inner blockers restore the blocked state they found, so both boxes stay silent until the
    // end.
    textleistezeigen();
}

void textleistezeigen()
{
    const auto &e = werkzeugeinstellungen;
    if (auto *schriften = raumfenster().komponente<QComboBox>(QStringLiteral("FontlistCL"))) {
        const QSignalBlocker sperre(schriften);
        // A font that is not in the list gives index -1 and so no selection. The edit text is set
        // afterwards, because changing the index changes it as well.
        schriften->setCurrentIndex(schriften->findText(e.deffontname, Qt::MatchFixedString));
        schriften->setEditText(e.deffontname);
    }
    if (auto *hoehen = raumfenster().komponente<QComboBox>(QStringLiteral("TexthoeheCL"))) {
        const QSignalBlocker sperre(hoehen);
        hoehen->setCurrentIndex(hoehen->findText(e.deftextheigth));
        hoehen->setEditText(e.deftextheigth);
    }
}

// Makes font and height the settings for new texts, the height rounded to two decimals, and shows
// both in the tool bar. Existing texts are not touched.
void textschriftuebernehmen(const QString &schrift, double hoehe)
{
    werkzeugeinstellungen.deffontname = schrift;
    werkzeugeinstellungen.deftextheigth = zahlzutext(std::round(hoehe * 100.0) / 100.0);
    textleistezeigen();
}

void textfunktionenanmelden()
{
    // The note tools (504, 507) share the family's row and have entries of
    // their own, with a third click.
    static Routinenablauf familie(
        3, {{{[](int32_t x, int32_t y) { hinweiswerkzeug() ? hinweispunkt1setzen(x, y) : textpunkt1setzen(x, y); },
              [](int32_t x, int32_t y) { hinweiswerkzeug() ? hinweispunkt2setzen(x, y) : textpunkt2setzen(x, y); },
              hinweispunkt3setzen}},
            {{[](int32_t x, int32_t y) {
                  hinweiswerkzeug() ? hinweisschritt1bewegen(x, y) : textschritt1bewegen(x, y);
              },
              [](int32_t x, int32_t y) {
                  hinweiswerkzeug() ? hinweisschritt2bewegen(x, y) : textschritt2bewegen(x, y);
              },
              hinweisschritt3bewegen}},
            [] { hinweiswerkzeug() ? hinweiswerkzeugbeenden() : textwerkzeugbeenden(); },
            [] { hinweiswerkzeug() ? hinweisvorschauloeschen() : textvorschauloeschen(); }});
    // The family is registered by address, so it has to be static and outlive this function. Its
    // routines ask hinweiswerkzeug() at each call, which lets one registration serve both groups
    // when the tool changes.
    familieanmelden(Werkzeugfamilie::text, &familie);
}

namespace {

// The settings for new texts that an edit loads from the object and the
// editor's OK overwrites; put back when the edit ends.
struct Neuetexteinstellungen
{
    uint32_t farbe1, farbe2;
    // merken fills the fields by position. Swapping two of these uint8_t members would still
    // compile but exchange their values, and a new member needs a line in zurueck too.
    uint8_t dreidtiefe, dreideffekt, textverlauf, zeilenabstand;

    static Neuetexteinstellungen merken()
    {
        const auto &z = texteditorzustand;
        return {werkzeugeinstellungen.farbe1, werkzeugeinstellungen.farbe2, z.dreidtiefe, z.dreideffekt,
                z.textverlauf, z.zeilenabstand};
    }
    void zurueck() const
    {
        auto &z = texteditorzustand;
        werkzeugeinstellungen.farbe1 = farbe1;
        werkzeugeinstellungen.farbe2 = farbe2;
        z.dreidtiefe = dreidtiefe;
        z.dreideffekt = dreideffekt;
        z.textverlauf = textverlauf;
        z.zeilenabstand = zeilenabstand;
    }
};

// Writes the edited form back to an existing entry, with x and y as the anchor read before the
// dialog. Exceptions pass through to fliesstextbearbeiten, which reports them. Unlike
// editortextlesen, it leaves the stored font, height, width and spacing for new texts alone.
void bearbeitungschreiben(TfTextEditor &editor, int32_t eintrag, double x, double y)
{
    auto &z = texteditorzustand;
    // The user emptied the text: the entry goes, undoably.
    if (editor.LineCount() == 1 && editor.Line(0).isEmpty()) {
        // auswahlloeschen is given no entry, so this text is selected first and the selection
        // emptied afterwards.
        auswahlsetzen(eintrag, 1);
        speicher.auswahlvorhanden = 1;
        auswahlloeschen();
        auswahlleeren();
        return;
    }
    // As in texthinterlegen, the undo copy is made from the selected entry and has to precede
    // every change to it.
    auswahlsetzen(eintrag, 1);
    undokopieanlegen();
    global.mausstopp = 1;
    editorschriftuebernehmen(editor);
    const float winkel = editor.textwinkel->Value();
    // An editor that gives no line at all leaves the loaded lines.
    if (editor.LineCount() > 0)
        editorzeilenuebernehmen(editor);
    if (!editor.spbWordWrap->isChecked()) {
        // Uses the stored count rather than the editor's, since the loaded lines may have been
        // kept just above.
        fliesstext.textbreite = breitestetextzeile(fliesstext.textzeilenanzahl);
    } else {
        fliesstext.textbreite = editor.SpinEdit3->value() * 10;
    }
    // The old anchor in window units: the text keeps its place.
    textaendern(eintrag, fliesstext.textschriftname, x / global.zoomfaktor, y / global.zoomfaktor,
                fliesstext.textzeilenanzahl, float(fliesstext.textbreite) / 10.0f, editor.TextHoehe(), winkel,
                z.absatzformat, werkzeugeinstellungen.farbe1, werkzeugeinstellungen.farbe2, z.textverlauf,
                z.dreideffekt, z.dreidtiefe, z.zeilenabstand);
    // A sub-layer box without a choice keeps the object's sub-layer.
    const int folienindex = editor.EbenenBox->currentIndex();
    // Box index 0 stands for sub-layer 1. The chosen sub-layer also becomes the active one.
    global.aktivefolie = folienindex >= 0 ? uint8_t(folienindex + 1) : z.objektfolie;
    foliesetzen(eintrag, global.aktivefolie);
    auswahlsetzen(eintrag, 0);
    raumfenster().ansicht().Figurzeichnen();
}

} // namespace

// Loads the entry named by global.bearbeitetertext into the editor, shows it and writes it back
// unless the user cancelled. Loading overwrites the colours and effects meant for new texts, so
// they are saved first and restored at the very end, even if the entry was not valid.
void fliesstextbearbeiten()
{
    const Neuetexteinstellungen gemerkt = Neuetexteinstellungen::merken();
    TfTextEditor *editor = texteditor();
    const int32_t eintrag = global.bearbeitetertext;
    const bool text = eintrag > 0 && eintrag <= speicher.objektanzahl &&
                      (objekttyplesen(eintrag) == 17 || objekttyplesen(eintrag) == 18);
    if (text && editor) {
        auto &z = texteditorzustand;
        // Emptied before the entry's lines are read, so no line or style of an earlier text is
        // left behind a shorter one.
        for (int i = 1; i < textzeilenmaximum; ++i) {
            global.textzeilen[i].clear();
            global.textformate[i].clear();
        }
        QString schrift;
        float hoehe = 0.0f, breite = 0.0f, winkel = 0.0f;
        textattributelesen(eintrag, schrift, hoehe, breite, winkel, z.absatzformat, z.textverlauf, z.dreideffekt,
                           z.dreidtiefe, z.zeilenabstand);
        double x = 0.0, y = 0.0;
        uint8_t anzahl = 0;
        textzeilenlesen(eintrag, x, y, anzahl);
        fliesstext.textzeilenanzahl = anzahl;
        verlauffarbenlesen(eintrag, werkzeugeinstellungen.farbe1, werkzeugeinstellungen.farbe2);
        fliesstext.textschriftwinkel = uint16_t(std::lround(winkel * 10.0f));
        // While the form is open the state is that of tool 500 awaiting its first click. After the
        // dialog it changes to 100 with both point flags set, whether or not the user cancelled.
        global.funktion = 500;
        global.ersterpunkt = 1;
        global.zweiterpunkt = 0;
        textfadenkreuzloeschen();
        global.gummibandx = global.gummibandy = -1.0;

        editor->TextSizeFaktor = 2.76;
        editor->TextName = schrift;
        editor->setTextHoehe(hoehe);
        editor->setTextFormat(float(z.absatzformat));
        editor->TextFarbe = werkzeugeinstellungen.farbe1;
        editor->textwinkel->setValue(winkel);
        editor->clear();
        for (int i = 1; i <= anzahl; ++i) {
            editor->SetLine(i - 1, global.textzeilen[i]);
            editor->SetStyle(i - 1, global.textformate[i]);
        }
        // For formats below 4 the entry's width is its wrap width and is shown rounded, 125.5 as
        // 126. For format 4 it is merely the widest line, so the stored setting is offered
        // instead.
        editor->SpinEdit3->setValue(z.absatzformat < 4 ? int(std::lround(breite))
                                                       : ganzzahl(werkzeugeinstellungen.zeilenbreite,
                                                                  editor->SpinEdit3->value()));
        editor->EbenenBox->show();
        texteditorausfuehren(*editor);
        global.mausstopp = 1;
        global.funktion = 100;
        global.ersterpunkt = 1;
        global.zweiterpunkt = 1;
        if (z.texteditorabbruch != 1) {
            // Caught here so that the redraw, the cursor reset and the restoring of the settings
            // below still take place.
            try {
                bearbeitungschreiben(*editor, eintrag, x, y);
            } catch (const std::exception &) {
                meldungzeigen(QStringLiteral("Der Text konnte nicht geändert werden."), Meldungsart::Fehler);
            }
        }
        raumfenster().ansicht().Figurzeichnen();
    }
    meldewege().fortschritt->wartecursor(false);
    gemerkt.zurueck();
}

// The entry's sub-layer is noted before the editor opens, because bearbeitungschreiben falls back
// on it when the box has no choice. With 0 or less nothing is opened.
void textobjektbearbeiten(int32_t eintrag)
{
    global.bearbeitetertext = eintrag;
    if (eintrag > 0)
        texteditorzustand.objektfolie = folielesen(eintrag);
    fliesstextbearbeiten();
}

// A comment takes the same editing path as a text; only the title and the visible controls differ.
// Both are put back because the form is shared with the text tools.
void kommentarbearbeiten(int32_t eintrag)
{
    TfTextEditor *editor = texteditor();
    if (!editor)
        return;
    const QString titel = editor->windowTitle();
    editor->setWindowTitle(QStringLiteral("Kommentar bearbeiten"));
    nurtextknoepfezeigen(*editor, false);
    textobjektbearbeiten(eintrag);
    editor->setWindowTitle(titel);
    nurtextknoepfezeigen(*editor, true);
}

namespace {

// The information pick of a text or comment opens it in the editor.
void textinfozeigen()
{
    textobjektbearbeiten(global.gewaehltesobjekt);
}

void kommentarinfozeigen()
{
    kommentarbearbeiten(global.gewaehltesobjekt);
}

// These two objects exist for what their constructors do at program start; nothing else here
// refers to them, yet without them the handlers above would go unused.
const Infoanmeldung textanmeldung(Objektinfo::text, &textinfozeigen);
const Infoanmeldung kommentaranmeldung(Objektinfo::kommentar, &kommentarinfozeigen);

} // namespace
