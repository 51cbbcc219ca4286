// Aligning the selection to its box (modes 1..6, groups as a whole) and
// mirroring it at an axis: points of every kind, arcs, texts, dimensions,
// pictures with their pixels, group boxes, point marks, one undo step each.
#include <functional>
#include <limits>
#include <stdexcept>

#include "transformzeichnung.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/bearbeitung/auswahlausrichten.h"
#include "kernel/auswahl/auswahlauswertung.h"
#include "kernel/speicher/geometriezugriff.h"
#include "kernel/speicher/undo.h"

namespace auswahlausrichten_test {
namespace {

class AuswahlausrichtenTest : public Transformzeichnung
{
protected:
    // Compares with a tolerance for results that come from angle calculations. The size check
    // leaves the function on a mismatch, so the loop cannot read past the shorter list.
    static void naheerwarten(const std::vector<double> &ist, const std::vector<double> &soll)
    {
        ASSERT_EQ(ist.size(), soll.size());
        for (size_t k = 0; k < ist.size(); ++k)
            EXPECT_NEAR(ist[k], soll[k], 1e-6) << "value " << k;
    }

    // A single line A (box 20..30 x 10) and a group of two lines (box 0..10 x
    // 0..40), all selected; the selection box is 0..30 x 0..40.
    int32_t a = 0, g = 0, g1 = 0, g2 = 0;
    // Entries must be added in drawing order, the group start before its lines and the end after
    // them, and evaluated last, because the box in global is computed from the finished selection.
    // A failed ASSERT leaves only this helper, not the calling test.
    void ausrichtzeichnung()
    {
        a = auswaehlen(linie3d(1, 1, 20, 10, 0, 30, 10, 0));
        // The box given to the group start is the union of its two lines: 0..10 x 0..5 and 2..6 x
        // 30..40 give 0..10 x 0..40.
        g = auswaehlen(gruppe(0, 0, 10, 40));
        g1 = auswaehlen(linie3d(1, 1, 0, 0, 0, 10, 5, 0));
        g2 = auswaehlen(linie3d(1, 1, 2, 30, 0, 6, 40, 0));
        auswaehlen(gruppenende());
        auswahlauswerten();
        ASSERT_EQ(global.auswahlxmin, 0);
        ASSERT_EQ(global.auswahlymin, 0);
        ASSERT_EQ(global.auswahlxmax, 30);
        ASSERT_EQ(global.auswahlymax, 40);
    }
};

struct Ausrichtfall
{
    uint8_t modus;
    std::vector<double> linie; // line A afterwards
    // One shift for the whole group: the box of the start entry and both lines must move by the
    // same amount.
    double gruppedx, gruppedy;
};

// The targets follow from the selection box 0..30 x 0..40. Mode 3 moves the group's right edge
// from 10 to 30, a shift of 20, while A already touches 30. Mode 5 uses the centre 15: A moves
// from 25 by -10, the group from 5 by +10. Modes outside 1 to 6 must change nothing.
const Ausrichtfall ausrichtfaelle[] = {
    {1, {0, 10, 0, 10, 10, 0}, 0, 0},    // left
    {2, {20, 0, 0, 30, 0, 0}, 0, 0},     // top
    {3, {20, 10, 0, 30, 10, 0}, 20, 0},  // right
    {4, {20, 40, 0, 30, 40, 0}, 0, 0},   // bottom
    {5, {10, 10, 0, 20, 10, 0}, 10, 0},  // centred horizontally
    {6, {20, 20, 0, 30, 20, 0}, 0, 0},   // centred vertically
    {0, {20, 10, 0, 30, 10, 0}, 0, 0},   // no mode
    {7, {20, 10, 0, 30, 10, 0}, 0, 0},
};

TEST_F(AuswahlausrichtenTest, ObjekteUndGruppenRueckenAlsGanzesAnDieKante)
{
    for (const Ausrichtfall &f : ausrichtfaelle) {
        SCOPED_TRACE(int(f.modus));
        // The framework has already run SetUp() and will run TearDown() after the last row, so
        // tearing down first keeps the calls in pairs.
        TearDown();
        SetUp();
        ausrichtzeichnung();
        const std::vector<int32_t> auswahl = ausgewaehlt();

        auswahlausrichten(f.modus);

        EXPECT_EQ(koordinaten(a), f.linie);
        const double dx = f.gruppedx, dy = f.gruppedy;
        EXPECT_EQ(koordinaten(g), (std::vector<double>{dx, dy, 10 + dx, 40 + dy}));
        EXPECT_EQ(koordinaten(g1), (std::vector<double>{dx, dy, 0, 10 + dx, 5 + dy, 0}));
        // The second line keeps its offset of 2 and 30 within the group; aligned on its own it
        // would lose it.
        EXPECT_EQ(koordinaten(g2), (std::vector<double>{2 + dx, 30 + dy, 0, 6 + dx, 40 + dy, 0}));
        EXPECT_EQ(ausgewaehlt(), auswahl) << "the selection stays";
    }
}

TEST_F(AuswahlausrichtenTest, ZentrierenUmDenMittelpunktLegtAlleMittenAufEinander)
{
    ausrichtzeichnung();
    const int32_t t = auswaehlen(text(17, 100, 100, 0));
    // The added text widens the selection, so the box has to be computed again before the centre
    // is taken from it.
    auswahlauswerten();
    // Taken before aligning: centring moves the objects onto this point, and the box shrinks
    // around it without shifting it.
    const double mx = (global.auswahlxmin + global.auswahlxmax) / 2;
    const double my = (global.auswahlymin + global.auswahlymax) / 2;
    auswahlausrichten(5);
    auswahlausrichten(6);
    for (const int32_t p : {a, g, t}) {
        double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
        // The group's box is read from its start entry. A single object has no stored box, so it
        // is selected alone and evaluated, which overwrites the selection and the box in global.
        if (p == g) {
            gruppendatenlesen(p, xmin, ymin, xmax, ymax);
        } else {
            auswahlleeren();
            auswaehlen(p);
            auswahlauswerten();
            xmin = global.auswahlxmin, ymin = global.auswahlymin;
            xmax = global.auswahlxmax, ymax = global.auswahlymax;
        }
        EXPECT_NEAR((xmin + xmax) / 2, mx, 1e-6) << p;
        EXPECT_NEAR((ymin + ymax) / 2, my, 1e-6) << p;
    }
}

TEST_F(AuswahlausrichtenTest, AusrichtenIstEinUndoschritt)
{
    ausrichtzeichnung();
    const std::vector<std::string> vorher = zeichnung();
    // The undo copy must be made before the change, as it holds the state to return to.
    undokopieanlegen();
    auswahlausrichten(3);
    const std::vector<std::string> nachher = zeichnung();
    // Without a real change the comparisons after undo and redo would pass without proving
    // anything.
    ASSERT_NE(nachher, vorher);
    undoausfuehren();
    EXPECT_EQ(zeichnung(), vorher);
    redoausfuehren();
    EXPECT_EQ(zeichnung(), nachher);
}

struct Punktfall
{
    double x1, y1, x2, y2, px, py, sx, sy;
};

// The axis is a line without ends: in the last row (-5, 5) lies outside the two given points but
// still on y = x + 10. On the same axis (0, 0) goes to (0 - 10, 0 + 10) = (-10, 10).
const Punktfall punktfaelle[] = {
    {50, 0, 50, 10, 20, 30, 80, 30},   // vertical axis
    {0, 50, 10, 50, 20, 30, 20, 70},   // horizontal axis
    {0, 0, 10, 10, 20, 30, 30, 20},    // diagonal
    {0, 10, 10, 20, 0, 0, -10, 10},    // diagonal off the origin
    {0, 10, 10, 20, -5, 5, -5, 5},     // a point on the axis stays
};

TEST_F(AuswahlausrichtenTest, PunktspiegelnAnDerAchse)
{
    for (const Punktfall &f : punktfaelle) {
        // The function overwrites its first two arguments, so it works on copies of the table
        // values.
        double x = f.px, y = f.py;
        punktspiegeln(x, y, f.x1, f.y1, f.x2, f.y2);
        EXPECT_NEAR(x, f.sx, 1e-9);
        EXPECT_NEAR(y, f.sy, 1e-9);
    }
}

TEST_F(AuswahlausrichtenTest, SpiegelnBewegtDiePunkteJederArt)
{
    // Axis x = 50.
    const int32_t l = auswaehlen(linie3d(12, 1, 10, 0, 3, 20, 5, 4));
    const int32_t b = auswaehlen(bezier({0, 0, 10, 1, 20, 2, 30, 3}));
    const int32_t p = auswaehlen(polygon(5, {{40, 1}, {60, 2}}));
    const int32_t m = auswaehlen(metafile({0, 0, 10, 0, 0, 10}));
    // At this axis x becomes 100 - x, for example 10 becomes 90, while y and the heights of the
    // line stay. The order of the points is kept for all four kinds.
    auswahlspiegeln(50, 0, 50, 100);
    EXPECT_EQ(koordinaten(l), (std::vector<double>{90, 0, 3, 80, 5, 4}));
    EXPECT_EQ(koordinaten(b), (std::vector<double>{100, 0, 90, 1, 80, 2, 70, 3, 0}));
    EXPECT_EQ(koordinaten(p), (std::vector<double>{60, 1, 40, 2, 0}));
    EXPECT_EQ(koordinaten(m), (std::vector<double>{100, 0, 90, 0, 100, 10}));
}

struct Bogenfall
{
    const char *name;
    double x1, y1, x2, y2; // axis
    // Order in the table: rotation, start angle, end angle. The call of bogen() takes the rotation
    // last.
    float r, s, e;
    std::vector<double> nachher; // centre x, y, radii, start, end, rotation, hatch
};

// Mirroring reverses the sense of rotation, so start and end swap: new start = 360 - old end, and
// 10..20 becomes 340..350. For 300..420 this gives -60..60, raised by 360 to 300..420 again. The
// rotation becomes twice the axis angle minus the old one: 2 * 90 - 30 = 150, and 0 - 200 becomes
// 160.
const Bogenfall bogenfaelle[] = {
    {"waagerecht: 0..90 wird 270..360", 0, 50, 100, 50, 0, 0, 90, {20, 70, 5, 3, 270, 360, 0, 0}},
    {"senkrecht", 50, 0, 50, 100, 0, 0, 90, {80, 30, 5, 3, 270, 360, 180, 0}},
    {"senkrecht, gedreht", 50, 0, 50, 100, 30, 0, 90, {80, 30, 5, 3, 270, 360, 150, 0}},
    {"über 360 hinaus", 0, 50, 100, 50, 0, 300, 420, {20, 70, 5, 3, 300, 420, 0, 0}},
    {"Drehung wird positiv", 0, 50, 100, 50, 200, 10, 20, {20, 70, 5, 3, 340, 350, 160, 0}},
    {"schräg 45 Grad", 0, 0, 10, -10, 0, 0, 90, {-30, -20, 5, 3, 270, 360, 90, 0}},
};

TEST_F(AuswahlausrichtenTest, BogenWinkelFolgenDerSpiegelung)
{
    for (const Bogenfall &f : bogenfaelle) {
        SCOPED_TRACE(f.name);
        TearDown();
        SetUp();
        const int32_t p = auswaehlen(bogen(20, 30, 5, 3, f.s, f.e, f.r));
        auswahlspiegeln(f.x1, f.y1, f.x2, f.y2);
        naheerwarten(koordinaten(p), f.nachher);
    }
}

struct Textfall
{
    const char *name;
    float winkel;
    double x1, y1, x2, y2; // axis
    int ecke;              // the corner whose mirror image becomes the anchor
    double neuerwinkel;
};

// Rows with corner 4 take the mirrored angle, twice the axis angle minus the old one: 2 * 45 - 0 =
// 90, and 0 - 30 becomes 330. Rows with corner 2 keep the old angle because the mirrored one would
// turn the text round, 0 into 180 at the vertical axis; the anchor moves to another corner
// instead.
const Textfall textfaelle[] = {
    {"waagerecht an senkrechter Achse bleibt lesbar", 0, 50, 0, 50, 100, 2, 0},
    {"waagerecht an waagerechter Achse", 0, 0, 50, 100, 50, 4, 0},
    {"fast waagerecht", 180.5f, 50, 0, 50, 100, 2, 180.5},
    {"senkrecht an senkrechter Achse", 90, 50, 0, 50, 100, 4, 90},
    {"senkrecht an waagerechter Achse", 270, 0, 50, 100, 50, 2, 270},
    {"schräg an waagerechter Achse", 30, 0, 50, 100, 50, 4, 330},
    {"waagerecht an schräger Achse", 0, 0, 0, 10, -10, 4, 90},
};

TEST_F(AuswahlausrichtenTest, TexteBleibenLesbar)
{
    for (const Textfall &f : textfaelle) {
        SCOPED_TRACE(f.name);
        TearDown();
        SetUp();
        const int32_t p = auswaehlen(text(17, 20, 30, f.winkel));
        // Five elements so that the indices match the corner numbers 1 to 4; index 0 is not used.
        double x[5], y[5];
        // The outline has to be read before mirroring, because the expected anchor is the image of
        // an old corner.
        textumrisslesen(p, x[1], y[1], x[2], y[2], x[3], y[3], x[4], y[4]);
        double ax = x[f.ecke], ay = y[f.ecke];
        punktspiegeln(ax, ay, f.x1, f.y1, f.x2, f.y2);
        auswahlspiegeln(f.x1, f.y1, f.x2, f.y2);
        naheerwarten(koordinaten(p), {ax, ay, f.neuerwinkel});
    }
}

struct Massfall
{
    const char *name;
    uint8_t typ;
    // The position (0, 0) stands for automatic text and must not be mirrored: as a point it would
    // become (0, 100) and turn into a fixed position. A set text at (4, 7) does move, to (4, 93).
    double textx, texty;
    // Four points followed by the text position. Type 11 lists points 3 and 4 first, type 14 swaps
    // points 2 and 3, and type 10 keeps its last value at 5 where the others get 95.
    std::vector<double> nachher;
};

// Points (0, 0), (10, 0), (10, 5), (0, 5) mirrored at y = 50.
const Massfall massfaelle[] = {
    {"Längenmaß mit gesetztem Text", 1, 4, 7, {0, 100, 10, 100, 10, 95, 0, 95, 4, 93}},
    {"automatischer Text bleibt automatisch", 1, 0, 0, {0, 100, 10, 100, 10, 95, 0, 95, 0, 0}},
    {"Winkelmaß Typ 11 tauscht die Paare", 11, 0, 0, {10, 95, 0, 95, 0, 100, 10, 100, 0, 0}},
    {"Typ 14 tauscht Punkt 2 und 3", 14, 0, 0, {0, 100, 10, 95, 10, 100, 0, 95, 0, 0}},
    {"Typ 10 behält den vierten Wert", 10, 0, 0, {0, 100, 10, 100, 10, 95, 0, 5, 0, 0}},
};

TEST_F(AuswahlausrichtenTest, MasseWerdenGespiegelt)
{
    for (const Massfall &f : massfaelle) {
        SCOPED_TRACE(f.name);
        TearDown();
        SetUp();
        const int32_t p = auswaehlen(bemassung(f.typ, {0, 0, 10, 0, 10, 5, 0, 5}, f.textx, f.texty));
        auswahlspiegeln(0, 50, 100, 50);
        EXPECT_EQ(koordinaten(p), f.nachher);
    }
}

struct Bildfall
{
    const char *name;
    double x1, y1, x2, y2;
    bool waagerechtgeklappt, senkrechtgeklappt;
    std::vector<double> ecken;
};

// At an axis-parallel axis the pixels are flipped and the corners put back in their usual order:
// plain mirroring at x = 50 would give {90, 20, 70, 20, 90, 30}. At the diagonal each corner just
// swaps x and y, (10, 20) to (20, 10), and the pixels stay.
const Bildfall bildfaelle[] = {
    {"senkrechte Achse klappt links-rechts", 50, 0, 50, 100, true, false, {70, 20, 90, 20, 70, 30}},
    {"waagerechte Achse klappt oben-unten", 0, 50, 100, 50, false, true, {10, 70, 30, 70, 10, 80}},
    {"schräge Achse: nur die Ecken", 0, 0, 10, 10, false, false, {20, 10, 20, 30, 30, 10}},
};

TEST_F(AuswahlausrichtenTest, AchsenparalleleBilderWerdenPixelgenauUmgeklappt)
{
    const QImage alt = testbild(20, 10);
    QImage altmaske(20, 10, QImage::Format_RGB32);
    altmaske.fill(Qt::black);
    // One white pixel in a corner shows the direction of a flip: it moves to (19, 0) left-right
    // and to (0, 9) top-bottom.
    altmaske.setPixel(0, 0, qRgb(255, 255, 255));
    for (const Bildfall &f : bildfaelle) {
        SCOPED_TRACE(f.name);
        TearDown();
        SetUp();
        const int32_t p = auswaehlen(bild(16, alt, {10, 20, 30, 20, 10, 30}));
        alphamaskesetzen(p, altmaske);
        // Kept from before the mirroring, to compare the stored bytes and not just the decoded
        // picture.
        const QByteArray strom = recordlesen<tbilddaten>(p)->pngstrom;
        auswahlspiegeln(f.x1, f.y1, f.x2, f.y2);
        naheerwarten(koordinaten(p), f.ecken);
        QImage neu, maske;
        uint8_t transparent;
        ASSERT_TRUE(bitmapbildlesen(p, neu, transparent));
        ASSERT_TRUE(alphamaskelesen(p, maske));
        const QImage soll = alt.mirrored(f.waagerechtgeklappt, f.senkrechtgeklappt);
        EXPECT_EQ(neu.convertToFormat(QImage::Format_RGB888), soll);
        EXPECT_EQ(maske.convertToFormat(QImage::Format_RGB32),
                  altmaske.mirrored(f.waagerechtgeklappt, f.senkrechtgeklappt));
        // A slanted axis changes only the corners, so the stored stream must stay byte for byte
        // the same and not be encoded anew.
        if (!f.waagerechtgeklappt && !f.senkrechtgeklappt) {
            EXPECT_EQ(recordlesen<tbilddaten>(p)->pngstrom, strom);
        }
    }
}

TEST_F(AuswahlausrichtenTest, GruppenboxUndPunktmarkenFolgen)
{
    const int32_t g = auswaehlen(gruppe(0, 0, 10, 5));
    auswaehlen(linie3d(1, 1, 0, 0, 0, 10, 5, 0));
    auswaehlen(gruppenende());
    global.markensichtbar = 1;
    // Point marks are held in pixels, that is coordinate divided by zoom. Mark 10 stands for x =
    // 20, mirrored to 80, which is pixel 40.
    global.zoomfaktor = 2;
    global.griffpunktanzahl = 1;
    griffpunkte.x[1] = 10;
    griffpunkte.y[1] = 10;
    auswahlspiegeln(50, 0, 50, 100);
    // The edges 0 and 10 become 100 and 90, so they have to be exchanged for the smaller one to
    // stay first.
    EXPECT_EQ(koordinaten(g), (std::vector<double>{90, 0, 100, 5}));
    EXPECT_EQ(griffpunkte.x[1], 40);
    EXPECT_EQ(griffpunkte.y[1], 10);
}

TEST_F(AuswahlausrichtenTest, OhneAchseBleibtAlles)
{
    allearten();
    const std::vector<std::string> vorher = zeichnung();
    // Two equal points give no direction, so there is no axis to mirror at.
    auswahlspiegeln(5, 5, 5, 5);
    // A coordinate that is not a number must be caught as well, or it would spread into every
    // mirrored point.
    auswahlspiegeln(0, 0, std::numeric_limits<double>::quiet_NaN(), 1);
    EXPECT_EQ(zeichnung(), vorher);
}

TEST_F(AuswahlausrichtenTest, SpiegelnIstEinUndoschritt)
{
    allearten();
    const std::vector<std::string> vorher = zeichnung();
    undokopieanlegen();
    auswahlspiegeln(50, 0, 50, 100);
    const std::vector<std::string> nachher = zeichnung();
    // Undo and redo prove something only if the mirroring has changed the drawing.
    ASSERT_NE(nachher, vorher);
    undoausfuehren();
    EXPECT_EQ(zeichnung(), vorher);
    redoausfuehren();
    EXPECT_EQ(zeichnung(), nachher);
}

TEST_F(AuswahlausrichtenTest, AbbruchMittendrinRepariertUndo)
{
    allearten();
    const std::vector<std::string> vorher = zeichnung();
    const std::vector<int32_t> auswahl = ausgewaehlt();
    undokopieanlegen();
    int gesehen = 0;
    // The hook throws on its fourth call, so some of the work is already done when the operation
    // breaks off. The counter is captured by reference so that it can be reset for a second
    // failure.
    drehen.fehlertest = [&gesehen](int32_t) {
        if (++gesehen == 4)
            throw std::runtime_error("Speicher voll");
    };
    EXPECT_THROW(auswahlspiegeln(50, 0, 50, 100), std::runtime_error);
    gesehen = 0;
    // The first failure leaves a partly mirrored drawing, so the box must be computed anew before
    // aligning to it.
    auswahlauswerten();
    EXPECT_THROW(auswahlausrichten(3), std::runtime_error);
    // Removed before the undo, and also because the lambda refers to a local variable that ends
    // with this test.
    drehen.fehlertest = nullptr;
    // One undo step has to take back both broken-off operations, since only one undo copy was made
    // before them.
    undoausfuehren();
    EXPECT_EQ(zeichnung(), vorher);
}

} // namespace

} // namespace auswahlausrichten_test
