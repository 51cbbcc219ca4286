/*
 * Writes one attribute at a time into the selected entries. Each public function hands
 * auswahldurchlaufen a test on the kind and a lambda that changes one entry; the walk handles
 * selection, liveness, the undo snapshot and the spatial index, so the lambdas deal only with the
 * record. The new value comes from global, from attributzuweisung or from the argument, and has to
 * be set before the call. Functions that end in schlussschritte also prepare a partial redraw from
 * the selection box in global, which is used as it stands and not worked out again.
 */
#include "kernel/bearbeitung/attributzuweisung.h"

#include <cstdlib>
#include <utility>

#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/raumindex.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/recordweiche.h"
#include "kernel/speicher/meldewege.h"
#include "kernel/speicher/undo.h"
#include "platform/runden.h"
#include "platform/zustandsanmeldung.h"

TAttributzuweisung attributzuweisung;
// Has to stay below the object it registers: within one source file, objects that need
// initialising at run time are built in the order of their definitions.
static const Zustandsanmeldung attributzuweisunganmeldung(attributzuweisung);

namespace {

bool istlinie(uint8_t typ) { return typ == 1 || typ == 11 || typ == 12; }
bool istfigur(uint8_t typ) { return typ == 3 || typ == 5 || typ == 2 || typ == 4; }

// The sign of the line style carries the fill: -3 is a filled figure, 3 an unfilled one, and 0
// does not count as filled here.
bool gefuellt(int32_t position) { return linienstillesen(position) < 0; }

// The common frame: when the drawing order is not empty and a live selected
// entry of a treated kind exists, the snapshot (when asked for), then every
// live selected entry up to the end of the order goes to aendern. Dead
// entries an undone step left selected are never touched: they are the
// history's copies.
template <class Behandelt, class Aendern>
void auswahldurchlaufen(bool sicherung, Behandelt &&behandelt, Aendern &&aendern)
{
    if (speicher.objektanzahl <= 0)
        return;
    bool betroffen = false;
    for (int32_t i = 1; i <= speicher.objektanzahl && !betroffen; ++i)
        betroffen = speicher.objektmarkiert[i] == 1 && eintraglebt(i) && behandelt(speicher.objekttyp[i]);
    if (!betroffen)
        return;
    // Has to precede the first change, or the snapshot would already hold new values.
    if (sicherung)
        undokopieanlegen();
    // Read after the snapshot and then fixed, so the walk covers the order as the snapshot left
    // it.
    const int32_t ende = speicher.objektanzahl;
    for (int32_t i = 1; i <= ende; ++i)
        if (speicher.objektmarkiert[i] == 1 && eintraglebt(i) && behandelt(speicher.objekttyp[i])) {
            // Reported for every treated entry, even if aendern then returns without changing it.
            raumindexeintraggeaendert(i);
            aendern(i);
        }
}

// Closing steps: removes a rubber-band crosshair still on screen and limits
// the next redraw to the selection box, widened by 10 pixels.
void schlussschritte()
{
    // Negative coordinates stand for no crosshair on screen. Setting both to -1 afterwards keeps a
    // second call from drawing it again.
    if (global.gummibandx >= 0 || global.gummibandy >= 0) {
        meldewege().zeichnung->fadenkreuzzeichnen(pixelrunden(global.gummibandx), pixelrunden(global.gummibandy));
        global.gummibandx = -1.0;
        global.gummibandy = -1.0;
    }
    const double zoom = global.zoomfaktor;
    // Dividing by the zoom turns drawing units into pixels: with auswahlxmin 500, auswahlxmax 1000
    // and zoomfaktor 5 the box runs from 100 - 10 = 90 to 200 + 10 = 210. The zoom must not be 0.
    global.neuzeichenbereich.links = pixelrunden(global.auswahlxmin / zoom) - 10;
    global.neuzeichenbereich.oben = pixelrunden(global.auswahlymin / zoom) - 10;
    global.neuzeichenbereich.rechts = pixelrunden(global.auswahlxmax / zoom) + 10;
    global.neuzeichenbereich.unten = pixelrunden(global.auswahlymax / zoom) + 10;
    global.teilbild = 1;
}

// The callers negate this: while infodialogaktiv is set they take no snapshot, so undo then relies
// on one taken before the call.
bool ohneeigenesicherung() { return global.infodialogaktiv != 0; }

} // namespace

void stiftzuweisen()
{
    auswahldurchlaufen(
        !ohneeigenesicherung(), [](uint8_t typ) { return istlinie(typ) || istfigur(typ); },
        [](int32_t i) {
            // Lines and figures: the accessor keeps auxiliary lines and pens
            // from 128 on; an auxiliary arc keeps its pen too.
            if (speicher.objekttyp[i] == 2 && hilfsliniepruefen(i))
                return;
            stiftsetzen(i, global.stift);
        });
    schlussschritte();
}

void schraffurzuweisen()
{
    const QString muster = attributzuweisung.schraffurmuster;
    const int8_t schalter = attributzuweisung.mitschraffur;
    auswahldurchlaufen(!ohneeigenesicherung(), istfigur, [&](int32_t i) {
        // An empty name is how a hatch is removed. With 1 the pattern goes to each selected
        // figure, whether or not it had one before.
        if (schalter == 0) {
            schraffurnamesetzen(i, QString());
            return;
        }
        if (schalter != 1) {
            // Hidden or undecided: only figures that already carry a hatch.
            QString name;
            schraffurnamelesen(i, name);
            if (name.isEmpty())
                return;
        }
        schraffurnamesetzen(i, muster);
    });
    schlussschritte();
    meldewege().zeichnung->figurzeichnen();
}

void linienstilzuweisen()
{
    const int16_t stil = global.linienstil;
    // An information dialog writes the style it shows, auxiliary lines and
    // arcs included, whether the arrow tool's pick (tool 120) or the context
    // menu opened it.
    const bool infodialog = global.funktion == infodialogwerkzeug || global.infodialogaktiv == 1;
    auswahldurchlaufen(
        !ohneeigenesicherung(), [](uint8_t typ) { return istlinie(typ) || istfigur(typ); },
        [&](int32_t i) {
            const uint8_t typ = speicher.objekttyp[i];
            if ((istlinie(typ) || typ == 2) && hilfsliniepruefen(i) && !infodialog)
                return;
            if (istlinie(typ)) {
                // A line is never filled: a negative current style passes it by.
                if (stil < 0)
                    return;
                if (auto *linie = recordlesen<tliniendaten>(i))
                    linie->linienstil = stil;
                return;
            }
            // With a current style of 5, a figure of style -2 or 0 becomes -5 and one of style 3
            // becomes 5, so the fill survives the change of style. In an information dialog the
            // value is stored with its own sign, which can therefore fill a figure or empty it.
            // Outside the dialogs a negative current style also fills an unfilled figure, since it
            // is stored unchanged.
            mitfigur(i, [&](auto &r) {
                // A filled figure (or style 0) stays filled outside the information dialogs.
                if (r.linienstil < 1 && !infodialog)
                    r.linienstil = static_cast<int16_t>(-std::abs(stil));
                else
                    r.linienstil = stil;
            });
        });
    schlussschritte();
}

// Works on polygons only and leaves out the closing steps, so the redraw area stays as the caller
// had it.
void hintergrundzuweisen(uint8_t flag)
{
    auswahldurchlaufen(true, [](uint8_t typ) { return typ == 3; }, [&](int32_t i) {
        if (auto *polygon = recordlesen<Tpolygondaten>(i))
            polygon->mithintergrund = flag;
    });
}

void hintergrundfarbezuweisen(uint32_t farbe)
{
    auswahldurchlaufen(true, [](uint8_t typ) { return typ == 3; }, [&](int32_t i) {
        if (auto *polygon = recordlesen<Tpolygondaten>(i))
            polygon->hintergrundfarbe = farbe;
    });
}

void farbezuweisen()
{
    const uint32_t farbe = global.farbe;
    const bool farbpanel = global.funktion == farbpanelwerkzeug;
    auswahldurchlaufen(
        !ohneeigenesicherung(),
        [](uint8_t typ) { return istlinie(typ) || istfigur(typ) || typ == 7 || typ == 17 || typ == 18; },
        [&](int32_t i) {
            const uint8_t typ = speicher.objekttyp[i];
            if (istlinie(typ)) {
                // Every line takes it, auxiliary lines included.
                if (auto *linie = recordlesen<tliniendaten>(i))
                    linie->farbe = farbe;
            } else if (farbpanel && istfigur(typ) && gefuellt(i)) {
                // In a filled figure the second colour is the border colour, so the colour panel
                // changes the border here and leaves the fill to sekundaerfarbezuweisen.
                zweitfarbesetzen(i, farbe);
            } else {
                objektfarbesetzen(i, farbe);
            }
        });
    schlussschritte();
}

// Complements farbezuweisen. Under the colour panel tool, filled figures get the colour as their
// fill through objektfarbesetzen, and unfilled figures are left alone. Under other tools the
// figures take it as second colour, filled or not, while lines of kind 11 and 12 take it as their
// main colour; plain lines of kind 1 are not treated at all.
void sekundaerfarbezuweisen(uint32_t farbe)
{
    if (global.funktion == farbpanelwerkzeug) {
        auswahldurchlaufen(
            !ohneeigenesicherung(), [](uint8_t typ) { return typ == 39 || istfigur(typ); },
            [&](int32_t i) {
                if (speicher.objekttyp[i] == 39)
                    pipettenfarbesetzen(i, farbe); // every pixel but pure white
                else if (gefuellt(i))
                    objektfarbesetzen(i, farbe);
            });
    } else {
        auswahldurchlaufen(
            !ohneeigenesicherung(), [](uint8_t typ) { return typ == 11 || typ == 12 || istfigur(typ); },
            [&](int32_t i) {
                if (istfigur(speicher.objekttyp[i])) {
                    zweitfarbesetzen(i, farbe);
                } else if (auto *linie = recordlesen<tliniendaten>(i)) {
                    linie->farbe = farbe;
                }
            });
    }
    schlussschritte();
}

void zweitfarbezuweisen(uint32_t farbe)
{
    // No snapshot is taken even outside the dialogs, so a caller that needs an undo step has to
    // create it first.
    auswahldurchlaufen(
        false, [](uint8_t typ) { return typ == 1 || typ == 12 || istfigur(typ); },
        [&](int32_t i) {
            // Starts at 0 so that an entry whose record cannot be read counts as single-coloured
            // and is left alone. Only entries already flagged with 1 change; the function never
            // turns a single-coloured entry into a two-coloured one.
            uint8_t zweifarbig = 0;
            if (istfigur(speicher.objekttyp[i]))
                mitfigur(i, [&](auto &r) { zweifarbig = r.zweifarbig; });
            else if (auto *linie = recordlesen<tliniendaten>(i))
                zweifarbig = linie->zweifarbig;
            if (zweifarbig == 1)
                zweifarbigsetzen(i, 1, farbe);
        });
    schlussschritte();
}

void farbentauschen()
{
    auswahldurchlaufen(
        !ohneeigenesicherung(), [](uint8_t typ) { return typ == 1 || typ == 6 || istfigur(typ); },
        [](int32_t i) {
            const uint8_t typ = speicher.objekttyp[i];
            if (typ == 6) {
                // The gradient's start and end colour, as the gradient accessors keep them.
                uint32_t anfang = 0, ende = 0;
                verlauffarbenlesen(i, anfang, ende);
                verlauffarbensetzen(i, ende, anfang);
                return;
            }
            if (typ == 1) {
                if (auto *linie = recordlesen<tliniendaten>(i); linie && linie->zweifarbig == 1)
                    std::swap(linie->farbe, linie->zweitfarbe);
                return;
            }
            // The second colour is in use under different conditions: in a filled figure when it
            // has a border, in an unfilled one when it is flagged two-coloured. Without that the
            // swap is skipped, because it would bring a colour to the front that the figure does
            // not show.
            const bool tauschen = gefuellt(i) ? randlesen(i) == 1 : [&] {
                uint8_t zweifarbig = 0;
                mitfigur(i, [&](auto &r) { zweifarbig = r.zweifarbig; });
                return zweifarbig == 1;
            }();
            if (tauschen)
                mitfigur(i, [](auto &r) { std::swap(r.farbe, r.zweitfarbe); });
        });
    schlussschritte();
}

void textausrichtungzuweisen()
{
    const uint8_t ausrichtung = global.textausrichtung;
    // Texts (17) and comments (18) share one record type, so a single access serves both; an entry
    // without a readable record is skipped.
    auswahldurchlaufen(true, [](uint8_t typ) { return typ == 17 || typ == 18; }, [&](int32_t i) {
        if (auto *text = recordlesen<Tfliestextdaten>(i))
            text->ausrichtung = ausrichtung;
    });
}

void zeilenabstandzuweisen(uint8_t prozent)
{
    auswahldurchlaufen(true, [](uint8_t typ) { return typ == 17 || typ == 18; }, [&](int32_t i) {
        if (auto *text = recordlesen<Tfliestextdaten>(i))
            text->zeilenabstand = prozent;
    });
}

void foliezuweisen()
{
    const uint8_t folie = global.aktivefolie;
    // The widest kind test here: any kind that maps to a record type takes part, so kinds without
    // a record are left out before foliesetzen is reached.
    auswahldurchlaufen(
        !ohneeigenesicherung(), [](uint8_t typ) { return recordartvontyp(typ) != Recordart::keine; },
        [&](int32_t i) { foliesetzen(i, folie); });
}

void transparenzzuweisen(uint8_t wert)
{
    auswahldurchlaufen(
        true, [](uint8_t typ) { return typ == 6 || istfigur(typ); },
        [&](int32_t i) { transparenzsetzen(i, wert); });
    schlussschritte();
}

void verlauffarbenzuweisen(int32_t farbe1, int32_t farbe2)
{
    // Both dialog flags have to be 0 here, whereas ohneeigenesicherung looks at infodialogaktiv
    // alone.
    const bool sicherung = global.infodialogmodus == 0 && global.infodialogaktiv == 0;
    auswahldurchlaufen(sicherung, [](uint8_t typ) { return typ == 6 || typ == 17; }, [&](int32_t i) {
        uint32_t alt1 = 0, alt2 = 0;
        // The setter takes both colours together, so the old pair is read first to fill in a
        // colour that is to stay. With farbe1 = -1 and farbe2 = 255 the first colour remains alt1
        // and the second becomes 255. Because the sign means "keep", black (0) can still be
        // assigned.
        verlauffarbenlesen(i, alt1, alt2);
        verlauffarbensetzen(i, farbe1 < 0 ? alt1 : static_cast<uint32_t>(farbe1),
                            farbe2 < 0 ? alt2 : static_cast<uint32_t>(farbe2));
    });
}

void texturzuweisen(uint16_t nummer, uint8_t skalierung, uint8_t auchohnetextur)
{
    const bool sicherung = global.infodialogmodus == 0 && global.infodialogaktiv == 0;
    auswahldurchlaufen(sicherung, istfigur, [&](int32_t i) {
        uint16_t altenummer = 0;
        int16_t drehung = 0;
        uint8_t parameter = 0;
        // The rotation is read only to be handed back unchanged with the new number and scale.
        // Number 0 means no texture, and such figures are passed by unless auchohnetextur is
        // exactly 1.
        texturwertelesen(i, altenummer, drehung, parameter);
        if (altenummer == 0 && auchohnetextur != 1)
            return;
        // The accessor stores the number only below 32768, the scale only above 0.
        texturwertesetzen(i, nummer, drehung, skalierung);
    });
}
