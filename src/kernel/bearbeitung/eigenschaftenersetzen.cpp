/*
 * Rewrites a single property of the selected drawing entries in place, from pen and line style
 * through colour, hatch, texture and transparency to font height and font name. The public
 * functions hand a callback to auswahldurchlaufen; it filters by the kind code in objekttyp,
 * compares the stored value with the old one unless "alle" is set, and writes the new one. Pens
 * and line styles share strichwerteersetzen and its table strichregeln, while colours are decided
 * by the table farbregeln. A negative line style doubles as the mark of a filled figure, which is
 * why both the stroke rules and the fill replacements look at its sign.
 */
#include "kernel/bearbeitung/eigenschaftenersetzen.h"

#include "kernel/speicher/attributzugriff.h"
#include "kernel/speicher/raumindex.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/linienstilposition.h"
#include "kernel/speicher/objektspeicher.h"
#include "kernel/speicher/recordweiche.h"
#include "kernel/speicher/musterlisten.h"
#include "platform/runden.h"

namespace {

template <class F> void auswahldurchlaufen(F &&f)
{
    // Positions in the drawing order count from 1 and run up to and including objektanzahl.
    for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
        if (speicher.objektmarkiert[i] == 1 && eintraglebt(i)) {
            // The spatial index is told about the entry before f runs, so entries that f then
            // leaves unchanged are reported as well.
            raumindexeintraggeaendert(i);
            f(i);
        }
}

bool gefuellt(int32_t position) { return linienstillesen(position) < 0; }

// Which switch of the pen and line-style replacement treats a kind, and
// whether "alle" passes a negative value by (a filled figure stays filled).
enum class Strichschalter : uint8_t { linien, boegen, kurven, wandlinien };
struct Strichregel
{
    uint8_t typ;
    Strichschalter schalter;
    // Both flags matter only under "alle"; without it a negative value is never matched in the
    // first place.
    bool stiftnegativbleibt;
    bool stilnegativbleibt;
};
// Polygons (kind 3) have no row, so neither pen nor line style of a polygon is touched. Kinds 4
// and 5 hang on the same switch but differ in the pen: under "alle" a negative pen is overwritten
// in kind 4 and kept in kind 5.
constexpr Strichregel strichregeln[] = {
    {1, Strichschalter::linien, false, false},
    {12, Strichschalter::wandlinien, false, false},
    {4, Strichschalter::kurven, false, true},
    {5, Strichschalter::kurven, true, true},
    {2, Strichschalter::boegen, true, true},
};

const Strichregel *strichregel(uint8_t typ)
{
    for (const Strichregel &regel : strichregeln)
        if (regel.typ == typ)
            return &regel;
    // Null means that the kind takes no part in the replacement; the caller skips such entries.
    return nullptr;
}

struct Strichschalterwerte
{
    // The callers fill these fields by position from a braced list, so the order must stay linien,
    // boegen, kurven, wandlinien. Swapped bools would still compile and treat the wrong kinds.
    bool linien, boegen, kurven, wandlinien;
    bool an(Strichschalter s) const
    {
        switch (s) {
        case Strichschalter::linien: return linien;
        case Strichschalter::boegen: return boegen;
        case Strichschalter::kurven: return kurven;
        case Strichschalter::wandlinien: return wandlinien;
        }
        return false;
    }
};

// Walks the selection with the rules above; wert reads the value as a signed
// number, neu writes it. A negative value never equals the old one.
template <class Lesen, class Schreiben>
void strichwerteersetzen(int32_t alt, bool alle, const Strichschalterwerte &schalter, bool stift, Lesen &&lesen,
                         Schreiben &&schreiben)
{
    auswahldurchlaufen([&](int32_t i) {
        const uint8_t typ = speicher.objekttyp[i];
        const Strichregel *regel = strichregel(typ);
        if (!regel || !schalter.an(regel->schalter))
            return;
        // Auxiliary lines are kind 1 too, but their styles belong to the ranges that
        // hilfslinienstilersetzen keeps, so they are passed by here.
        if (typ == 1 && hilfsliniepruefen(i))
            return;
        // The record type differs by kind, hence the generic lambda; lesen and schreiben are
        // generic for the same reason. With "alle", a line style of -1 is kept in an arc (kind 2)
        // but overwritten in a line (kind 1), whose rule does not protect negative values.
        mitstrichfigur(i, [&](auto &r) {
            const int32_t wert = lesen(r);
            const bool negativbleibt = stift ? regel->stiftnegativbleibt : regel->stilnegativbleibt;
            const bool gleich = wert >= 0 && wert == alt;
            if (gleich || (alle && !(negativbleibt && wert < 0)))
                schreiben(r);
        });
    });
}

// One row of the colour replacement: the objects of a category and whether
// it names their second (border) colour.
struct Farbregel
{
    Farbkategorie kategorie;
    // A plain function pointer, so the lambdas in the table cannot capture anything; whatever they
    // test must come from the position, the kind or the global store.
    bool (*trifft)(int32_t position, uint8_t typ);
    bool zweitfarbe;
    bool nurgefuelltunteralle; // a fill colour: "alle" only on filled figures
};

bool istkurve(uint8_t typ) { return typ == 4 || typ == 5; }
// Says nothing about filling: open arcs and curves count as well, so users that need a filled
// figure must add that test.
bool istfigur(uint8_t typ) { return typ == 3 || typ == 5 || typ == 2 || typ == 4; }
bool hatschraffur(int32_t position)
{
    QString name;
    schraffurnamelesen(position, name);
    return !name.isEmpty();
}
// Hatched figures are excluded here, which keeps the fill categories apart from alleschraffuren.
bool massivgefuellt(int32_t position) { return gefuellt(position) && !hatschraffur(position); }

// Rows may overlap: a filled arc without a hatch meets gefuelltebogen, allefuellungen and
// alleraender. The row for alleschraffuren does not ask for filling itself, so a hatched figure
// with a line style of 0 or more is recoloured when its colour equals the old one, but not merely
// because of "alle".
const Farbregel farbregeln[] = {
    {Farbkategorie::linien, [](int32_t i, uint8_t t) { return t == 1 && !hilfsliniepruefen(i); }, false, false},
    {Farbkategorie::hilfslinien, [](int32_t i, uint8_t t) { return t == 1 && hilfsliniepruefen(i); }, false, false},
    {Farbkategorie::wandlinien, [](int32_t, uint8_t t) { return t == 12; }, false, false},
    {Farbkategorie::ungefuelltebogen, [](int32_t i, uint8_t t) { return t == 2 && !gefuellt(i); }, false, false},
    {Farbkategorie::ungefuelltekurven, [](int32_t i, uint8_t t) { return istkurve(t) && !gefuellt(i); }, false, false},
    {Farbkategorie::gefuelltepolygone, [](int32_t i, uint8_t t) { return t == 3 && massivgefuellt(i); }, false, false},
    {Farbkategorie::gefuelltebogen, [](int32_t i, uint8_t t) { return t == 2 && massivgefuellt(i); }, false, false},
    {Farbkategorie::gefuelltekurven, [](int32_t i, uint8_t t) { return istkurve(t) && massivgefuellt(i); }, false, false},
    {Farbkategorie::allefuellungen, [](int32_t i, uint8_t t) { return istfigur(t) && massivgefuellt(i); }, false, false},
    {Farbkategorie::alleschraffuren, [](int32_t i, uint8_t t) { return istfigur(t) && hatschraffur(i); }, false, true},
    {Farbkategorie::alleraender, [](int32_t, uint8_t t) { return istfigur(t); }, true, false},
    {Farbkategorie::texte, [](int32_t, uint8_t t) { return t == 17; }, false, false},
    {Farbkategorie::bemassungen, [](int32_t, uint8_t t) { return t == 7; }, false, false},
};

// Primary colour field of every kind the colour replacement treats.
uint32_t *farbfeld(int32_t position)
{
    switch (speicher.objekttyp[position]) {
    case 7:
        if (auto *r = recordlesen<tmessdaten>(position)) return &r->farbe;
        return nullptr;
    case 17:
        if (auto *r = recordlesen<Tfliestextdaten>(position)) return &r->farbe;
        return nullptr;
    default: {
        uint32_t *feld = nullptr;
        // Carries the address of the field out of the callback. It stays null if the callback is
        // not run, so users have to test the result.
        mitstrichfigur(position, [&](auto &r) { feld = &r.farbe; });
        return feld;
    }
    }
}

// Does a closed figure of the kind belong to the chosen categories of the
// hatch, texture and transparency replacement?
bool figurgewaehlt(uint8_t typ, bool polygone, bool kurven, bool boegen)
{
    return (typ == 3 && polygone) || (istkurve(typ) && kurven) || (typ == 2 && boegen);
}

} // namespace

int16_t linienstilauslistenposition(uint8_t position) { return listenpositionzulinienstil(position); }

void stiftersetzen(uint8_t alt, uint8_t neu, bool alle, bool linien, bool boegen, bool kurven, bool wandlinien)
{
    // Pens are compared as signed bytes: an old value of 255 becomes -1 and, like anything above
    // 127, matches no pen unless "alle" is set.
    strichwerteersetzen(
        static_cast<int8_t>(alt), alle, {linien, boegen, kurven, wandlinien}, true,
        [](auto &r) { return int32_t(static_cast<int8_t>(r.stift)); }, [&](auto &r) { r.stift = neu; });
}

void linienstilersetzen(uint8_t alt, uint8_t neu, bool alle, bool linien, bool boegen, bool kurven,
                        bool wandlinien)
{
    // Both arguments are list positions, whereas the records store styles, so old and new are
    // translated before the walk.
    const int16_t neuerstil = linienstilauslistenposition(neu);
    strichwerteersetzen(
        linienstilauslistenposition(alt), alle, {linien, boegen, kurven, wandlinien}, false,
        [](auto &r) { return int32_t(r.linienstil); }, [&](auto &r) { r.linienstil = neuerstil; });
}

void hilfslinienstilersetzen(uint8_t alt, uint8_t neu, bool alle)
{
    // Patterns beyond 9 would leave the auxiliary range.
    if (neu > 9)
        return;
    auswahldurchlaufen([&](int32_t i) {
        const uint8_t typ = speicher.objekttyp[i];
        if ((typ != 1 && typ != 2) || !hilfsliniepruefen(i))
            return;
        mitstrichfigur(i, [&](auto &r) {
            const int16_t stil = r.linienstil;
            // Old pattern 3 matches styles 53 and 63, and with new pattern 7 they become 57 and
            // 67, each staying in its own range. The limit on alt is needed because 50 + 12 would
            // be 62, a pattern of the other range.
            const bool gleich = alt <= 9 && (stil == 50 + alt || stil == 60 + alt);
            if (gleich || alle)
                r.linienstil = static_cast<int16_t>((stil < 60 ? 50 : 60) + neu);
        });
    });
}

void farbeersetzen(uint32_t alt, uint32_t neu, const Farbkategorien &kategorien, bool alle)
{
    auswahldurchlaufen([&](int32_t i) {
        const uint8_t typ = speicher.objekttyp[i];
        // The rows only raise these flags and the writing waits until after the loop, so each row
        // judges the old colours; a write in between could change what a later row compares.
        bool farbe = false, zweitfarbe = false;
        for (const Farbregel &regel : farbregeln) {
            if (!kategorien[static_cast<int>(regel.kategorie)] || !regel.trifft(i, typ))
                continue;
            // A missing colour field compares as 0; the write further down tests the pointer
            // again.
            const uint32_t wert = regel.zweitfarbe ? zweitfarbelesen(i) : (farbfeld(i) ? *farbfeld(i) : 0);
            const bool unteralle = alle && (!regel.nurgefuelltunteralle || gefuellt(i));
            if (wert == alt || unteralle)
                (regel.zweitfarbe ? zweitfarbe : farbe) = true;
        }
        if (farbe)
            if (uint32_t *feld = farbfeld(i))
                *feld = neu;
        if (zweitfarbe)
            zweitfarbesetzen(i, neu);
    });
}

void schraffurersetzen(const QString &alt, const QString &neu, bool polygone, bool kurven, bool boegen, bool alle)
{
    // The dialog's label for "no hatch" is turned into an empty name, the form in which
    // hatschraffur recognises a figure without one.
    const QString altername = alt == ohneschraffur ? QString() : alt;
    QString neuername = neu == ohneschraffur ? QString() : neu;
    // A name that already carries an installation code keeps it.
    if (!neuername.isEmpty() && !neuername.contains(QStringLiteral("()")))
        neuername += QStringLiteral("()") + global.schraffurkennzahl;
    // Stored names can carry a code behind the brackets, so an old name "X" has to find "X()5" as
    // well as plain "X".
    const QString mitkennung = altername + QStringLiteral("()");

    auto passt = [&](int32_t i) {
        QString name;
        schraffurnamelesen(i, name);
        // The empty old name (no hatch) matches only figures without one.
        return alle || name == altername || (!altername.isEmpty() && name.contains(mitkennung));
    };

    // When this call returns true, the walk covers the whole drawing: selection, kind switches and
    // the filled test do not apply, and with "alle" each live figure of kinds 2 to 5 gets the new
    // name. An empty old name skips the call and stays with the selection.
    const bool fehlend = !altername.isEmpty() && fehlendeschraffurentfernen(altername);
    if (fehlend) {
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            if (eintraglebt(i) && istfigur(speicher.objekttyp[i]) && passt(i))
                schraffurnamesetzen(i, neuername);
        return;
    }
    auswahldurchlaufen([&](int32_t i) {
        if (figurgewaehlt(speicher.objekttyp[i], polygone, kurven, boegen) && gefuellt(i) && passt(i))
            schraffurnamesetzen(i, neuername);
    });
}

// Texture numbers are one more than list indices. In a drawing with 4 textures, alt 2 looks for
// number 3 and alt 4 for number 0.
void texturersetzen(uint16_t alt, int32_t bibliotheksposition, bool polygone, bool kurven, bool boegen, bool alle)
{
    // The position past the drawing's textures stands for figures without
    // one (number 0); it is taken before a library texture is appended.
    const int32_t gesucht = alt == global.bildtexturnamen.size() ? 0 : int32_t(alt) + 1;
    const int32_t index = zeichnungstexturanmelden(bibliotheksposition);
    // Without a drawing texture there is nothing to refer to.
    if (index < 0 || index + 1 >= 32768)
        return;
    auswahldurchlaufen([&](int32_t i) {
        if (!figurgewaehlt(speicher.objekttyp[i], polygone, kurven, boegen) || !gefuellt(i))
            return;
        uint16_t nummer = 0;
        int16_t drehung = 0;
        uint8_t parameter = 0;
        // The rotation is read along with the number so that it can be handed back unchanged when
        // the texture is replaced.
        texturwertelesen(i, nummer, drehung, parameter);
        if (alle || int32_t(nummer) == gesucht)
            texturwertesetzen(i, index + 1, drehung, 0); // 0: the scale stays
    });
}

void transparenzersetzen(uint8_t alt, uint8_t neu, bool polygone, bool kurven, bool boegen, bool alle)
{
    auswahldurchlaufen([&](int32_t i) {
        // The filled test comes before the comparison, so even "alle" leaves unfilled figures
        // alone.
        if (figurgewaehlt(speicher.objekttyp[i], polygone, kurven, boegen) && gefuellt(i)
            && (alle || transparenzlesen(i) == alt))
            transparenzsetzen(i, neu);
    });
}

void schrifthoeheersetzen(double alt, double neu, bool texte, bool bemassungen, bool alle)
{
    auswahldurchlaufen([&](int32_t i) {
        const uint8_t typ = speicher.objekttyp[i];
        if (typ == 17 && texte) {
            auto *text = recordlesen<Tfliestextdaten>(i);
            if (!text)
                return;
            // Kept as a copy because the width is scaled by new height over old height: going from
            // 2.5 to 5 turns a width of 2 into 4.
            const double hoehe = text->hoehe;
            // The height is a float and rarely equals a decimal exactly: 0.35 is stored as about
            // 0.34999999, times 1000 rounds to 350, and 350 / 1000 equals 0.35 again. The old
            // value itself is not rounded, so it must come with at most three decimals to match.
            if (alle || double(runden(hoehe * 1000.0)) / 1000.0 == alt) {
                // A text of height 0 has no ratio to scale its width by.
                if (hoehe != 0.0)
                    text->breite = static_cast<float>(text->breite * (neu / hoehe));
                text->hoehe = static_cast<float>(neu);
            }
        } else if (typ == 7 && bemassungen) {
            auto *mass = recordlesen<tmessdaten>(i);
            // Compared in the field's own precision.
            if (mass && (alle || mass->texthoehe == static_cast<float>(alt)))
                mass->texthoehe = static_cast<float>(neu);
        }
    });
}

void schriftartersetzen(const QString &alt, const QString &neu, bool texte, bool bemassungen, bool alle)
{
    auswahldurchlaufen([&](int32_t i) {
        const uint8_t typ = speicher.objekttyp[i];
        if (typ == 17 && texte) {
            // Font names are compared with QString equality, so a difference in upper and lower
            // case already counts as another font.
            if (auto *text = recordlesen<Tfliestextdaten>(i); text && (alle || text->schriftart == alt))
                text->schriftart = neu;
        } else if (typ == 7 && bemassungen) {
            if (auto *mass = recordlesen<tmessdaten>(i); mass && (alle || mass->schriftart == alt))
                mass->schriftart = neu;
        }
    });
}
