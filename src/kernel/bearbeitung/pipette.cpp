/*
 * Carries the properties of one drawing entry over to others through a single remembered set.
 * eigenschaftenkopieren reads an entry into pipette, and its dimension style into massstilpuffer;
 * eigenschafteneinfuegen writes the set through the setters and leaves pipette unchanged, so one
 * copy serves several targets. Values that only some kinds supply are marked as taken by a flag or
 * a non-empty font name, which the second step tests. A copy has to come first, otherwise the
 * initial zeros are written.
 */
#include "kernel/bearbeitung/pipette.h"

#include "kernel/speicher/attributzugriff.h"
#include "kernel/bemassung/bemassung.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektfarben.h"
#include "kernel/speicher/objektspeicher.h"
#include "platform/zustandsanmeldung.h"

TPipette pipette;
static const Zustandsanmeldung pipetteanmeldung(pipette);

void eigenschaftenkopieren(int32_t position)
{
    TPipette &p = pipette;
    const uint8_t typ = speicher.objekttyp[position];
    // Empty names stand for "not taken": without this reset, copying a line after a text would
    // leave the text's font in place, and the next transfer would apply it.
    p.schraffurname.clear();
    p.schriftart.clear();
    massstilpuffer.schriftart.clear();
    // A kind without a texture leaves the texture getter's outputs alone:
    // it transfers "no texture" rather than the values of an earlier copy.
    p.texturnummer = 0;
    p.texturdrehung = 0;
    p.texturparameter = 0;
    p.schraffurwinkel = 0;

    // The colour getter delivers the two-colour flag, and the second colour
    // of the kinds that have one; the others give no second colour.
    objektfarben.ausgabezweitfarbe = 0;
    objektfarbelesen(position, p.farbe);
    p.zweifarbig = objektfarben.ausgabezweifarbig;
    p.zweitfarbe = objektfarben.ausgabezweitfarbe;
    p.stift = stiftlesen(position);
    p.linienstil = linienstillesen(position);
    texturwertelesen(position, p.texturnummer, p.texturdrehung, p.texturparameter);
    schraffurnamelesen(position, p.schraffurname);
    schraffurwinkellesen(position, p.schraffurwinkel);
    p.rand = randlesen(position);
    p.randfarbe = zweitfarbelesen(position);
    p.transparenz = transparenzlesen(position);

    p.pfeilegenommen = typ == 1 && recordansehen<tliniendaten>(position) != nullptr ? 1 : 0;
    if (p.pfeilegenommen == 1) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        // Called for the marks it leaves in global.pfeilanfang and global.pfeilende, which
        // therefore have to be read right after it; the end points are not used.
        linienpunktelesen(position, x1, y1, x2, y2);
        p.pfeilanfang = global.pfeilanfang;
        p.pfeilende = global.pfeilende;
    }
    p.verlaufgenommen = 0;
    if (typ == 6 || typ == 17 || typ == 18) {
        verlauffarbenlesen(position, p.verlauffarbe1, p.verlauffarbe2);
        p.verlaufgenommen = 1;
    }
    textattributelesen(position, p.schriftart, p.hoehe, p.breite, p.drehwinkel, p.ausrichtung, p.textoption,
                       p.schattenrichtung, p.schattenabstand, p.zeilenabstand);
    massstilkopieren(position);
}

void eigenschafteneinfuegen(int32_t position)
{
    const TPipette &p = pipette;
    const uint8_t typ = speicher.objekttyp[position];
    pipettenfarbesetzen(position, p.farbe);
    stiftsetzen(position, p.stift);
    texturwertesetzen(position, p.texturnummer, p.texturdrehung, p.texturparameter);
    schraffurnamesetzen(position, p.schraffurname);
    schraffurwinkelsetzen(position, p.schraffurwinkel);
    linienstilsetzen(position, p.linienstil);
    // Both ends must be lines: the flag vouches for the source, typ for the target.
    if (typ == 1 && p.pfeilegenommen == 1)
        pfeilesetzen(position, p.pfeilanfang, p.pfeilende);
    zweifarbigsetzen(position, p.zweifarbig, p.zweitfarbe);
    randsetzen(position, p.rand);
    zweitfarbesetzen(position, p.randfarbe);
    transparenzsetzen(position, p.transparenz);
    if (p.verlaufgenommen == 1)
        verlauffarbensetzen(position, p.verlauffarbe1, p.verlauffarbe2);
    if (!p.schriftart.isEmpty())
        textattributesetzen(position, p.schriftart, p.hoehe, p.breite, p.drehwinkel, p.ausrichtung, p.textoption,
                            p.schattenrichtung, p.schattenabstand, p.zeilenabstand);
    // Emptied at the start of each copy, this font name is the sign that there is a dimension
    // style to apply.
    if (!massstilpuffer.schriftart.isEmpty())
        massstileinfuegen(position);
}
