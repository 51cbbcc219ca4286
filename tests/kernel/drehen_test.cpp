// Turning the selection: the points, angles and special rules of each kind,
// the reduction of the angle, hatch angles, pixel-exact quarter turns of
// axis-parallel pictures, group boxes, shown handles, one undo step per turn,
// and a failure part-way that undo repairs.
#include <QRgb>
#include <functional>
#include <limits>
#include <stdexcept>

#include "transformzeichnung.h"
#include "kernel/auswahl/auswahl.h"
#include "kernel/speicher/undo.h"

namespace drehen_test {
namespace {

// Used for the handle positions alone; the drawing's points are compared to 1e-6 and its angles to
// 1e-4, since the angle table starts from float values.
constexpr double toleranz = 1e-9;

class DrehenTest : public Transformzeichnung
{
protected:
    // The size check comes first so that soll[k] stays in range. When it fails, ASSERT_EQ leaves
    // this helper but not the calling test, which runs on with the failure recorded.
    static void naheerwarten(const std::vector<double> &ist, const std::vector<double> &soll)
    {
        ASSERT_EQ(ist.size(), soll.size());
        for (size_t k = 0; k < ist.size(); ++k)
            EXPECT_NEAR(ist[k], soll[k], 1e-6) << "value " << k;
    }
};

// Turns by 90 degrees about (10, 20): (x, y) -> (10 + (y - 20), 20 - (x - 10)).
struct Artfall
{
    const char *name;
    // Held as a function so that the entry is made after the SetUp of its own pass; it returns the
    // number of the new entry.
    std::function<int32_t()> anlegen;
    // Expected result in the order koordinaten gives for the kind, so values that a turn leaves
    // alone, such as z or the radii, are listed too.
    std::vector<double> nachher;
};

const std::vector<Artfall> &artfaelle()
{
    using T = Transformzeichnung;
    // By the formula above (20, 20) goes to (10 + 0, 20 - 10) = (10, 10); the arc's 300 + 90 = 390
    // is stored as 30, while its radii and its angles 10 and 80 stay. Some dimensions differ: type
    // 10 keeps its fourth pair (2.5, 0) unturned, and for type 8 a plain turn would send (26, 31)
    // to (21, 4), yet (26, 10) is expected, on the y of the turned third point. The text place
    // (15, 25) of type 1 falls back to (0, 0), whereas type 12 turns its (20, 20) to (10, 10).
    static const std::vector<Artfall> faelle = {
        {"3D-Linie behält z", [] { return T::linie3d(1, 55, 10, 20, 7, 20, 20, 9); }, {10, 20, 7, 10, 10, 9}},
        {"Wandseite", [] { return T::linie3d(11, 1, 0, 0, 0, 10, 20, 0); }, {-10, 30, 0, 10, 20, 0}},
        {"Polygon", [] { return T::polygon(3, {{10, 20}, {20, 20}, {20, 30}}); }, {10, 20, 10, 10, 20, 10, 0}},
        {"Bézierkurve", [] { return T::bezier({10, 20, 20, 20, 20, 30, 10, 30}); },
         {10, 20, 10, 10, 20, 10, 20, 20, 0}},
        {"Metafile", [] { return T::metafile({10, 20, 20, 20, 10, 30}); }, {10, 20, 10, 10, 20, 20}},
        {"Bogen: Mitte und Drehwinkel", [] { return T::bogen(20, 20, 5, 3, 10, 80, 300); },
         {10, 10, 5, 3, 10, 80, 30, 0}},
        {"Text: Anker und Winkel", [] { return T::text(17, 20, 20, 0); }, {10, 10, 90}},
        {"Kommentar", [] { return T::text(18, 20, 20, 300); }, {10, 10, 30}},
        {"Längenmaß: vier Punkte, gesetzter Text wird automatisch",
         [] { return T::bemassung(1, {10, 20, 20, 20, 20, 30, 10, 30}, 15, 25); },
         {10, 20, 10, 10, 20, 10, 20, 20, 0, 0}},
        {"Höhenkote Typ 12 behält den Text gedreht",
         [] { return T::bemassung(12, {10, 20, 20, 20, 20, 30, 10, 30}, 20, 20); },
         {10, 20, 10, 10, 20, 10, 20, 20, 10, 10}},
        {"Winkelmaß Typ 10 behält den vierten Wert",
         [] { return T::bemassung(10, {10, 20, 20, 20, 20, 30, 2.5, 0}); },
         {10, 20, 10, 10, 20, 10, 2.5, 0, 0, 0}},
        {"Maßpfeil Typ 8: vierter Punkt neben dem dritten",
         [] { return T::bemassung(8, {10, 20, 20, 20, 20, 30, 26, 31}); },
         {10, 20, 10, 10, 20, 10, 26, 10, 0, 0}},
        {"Schräges Bild: nur die Ecken", [] { return T::bild(16, T::testbild(2, 2), {10, 20, 20, 21, 10, 30}); },
         {10, 20, 11, 10, 20, 20}},
        {"Gruppenanfang allein: nichts", [] { return T::gruppe(1, 2, 3, 4); }, {1, 2, 3, 4}},
    };
    return faelle;
}

TEST_F(DrehenTest, JedeArtDrehtIhrePunkteUndWinkel)
{
    for (const Artfall &f : artfaelle()) {
        SCOPED_TRACE(f.name);
        // The framework has already run SetUp and will run TearDown after the last pass, so
        // resetting in this order keeps the two paired and gives each case its own drawing.
        TearDown();
        SetUp();
        const int32_t p = auswaehlen(f.anlegen());
        // The first argument switches the turning of hatch angles; it is off here because
        // winkelfaelle covers both settings.
        auswahldrehen(false, 10, 20, 90);
        naheerwarten(koordinaten(p), f.nachher);
    }
}

TEST_F(DrehenTest, NichtGewaehlteUndUnendlicheWinkelBleiben)
{
    allearten();
    const int32_t frei = linie3d(1, 1, 1, 2, 0, 3, 4, 0);
    speicher.objektmarkiert[frei] = 0;
    const int32_t zwei = linie3d(1, 1, 1, 2, 0, 3, 4, 0);
    speicher.objektmarkiert[zwei] = 2; // only a selected byte of exactly 1 counts
    const std::vector<std::string> vorher = zeichnung();
    // Infinity and NaN cannot be reduced to a turn, so the call must leave every entry as it was,
    // hatch angles included; that is why the flag is on.
    auswahldrehen(true, 0, 0, std::numeric_limits<double>::infinity());
    auswahldrehen(true, 0, 0, std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(zeichnung(), vorher);
    // A finite angle now, so what holds these two lines in place is their selection byte, 0 or 2,
    // and no longer the angle.
    auswahldrehen(true, 0, 0, 33);
    EXPECT_EQ(koordinaten(frei), (std::vector<double>{1, 2, 0, 3, 4, 0}));
    EXPECT_EQ(koordinaten(zwei), (std::vector<double>{1, 2, 0, 3, 4, 0}));
}

struct Winkelfall
{
    double winkel;
    bool schraffuren;
    // Start values. The text angle also serves as the arc's own rotation, so both kinds are held
    // to the same expected result.
    float textwinkel, schraffurwinkel;
    double textsoll, schraffursoll;
    double punktx, punkty; // where (20, 0) goes about the origin
};

// Text and hatch angles are corrected differently. With 30 degrees both go from 350 to 380 and are
// stored as 20. With -30 a text at 10 becomes -20 and stays negative, while a hatch at 10 is
// lifted to 340. A text turned by -360 from 0 even keeps -360, where the hatch returns to 0. The
// points show the direction of the turn: (20, 0) by 30 degrees goes to (20 cos 30, -20 sin 30) =
// (17.32, -10).
const Winkelfall winkelfaelle[] = {
    {450, true, 0, 0, 90, 90, 0, -20},      // 450 is 90
    {-450, true, 0, 0, -90, 270, 0, 20},    // -450 is -90
    {720, true, 10, 10, 10, 10, 20, 0},     // 720 is 360: a full turn, each angle corrected
    {30, true, 350, 350, 20, 20, 17.320508075688775, -10},
    {-30, true, 10, 10, -20, 340, 17.320508075688775, 10},
    {30, false, 350, 350, 20, 350, 17.320508075688775, -10},
    {-360, true, 0, 0, -360, 0, 20, 0},
};

TEST_F(DrehenTest, WinkelWerdenReduziertUndSchraffurenWahlweiseGedreht)
{
    for (const Winkelfall &f : winkelfaelle) {
        SCOPED_TRACE(f.winkel);
        TearDown();
        SetUp();
        // Four kinds share one pass, each with its points at (20, 0), so that a single table row
        // checks the reduced angle in every place that stores one.
        const int32_t t = auswaehlen(text(17, 20, 0, f.textwinkel));
        const int32_t b = auswaehlen(bogen(20, 0, 1, 1, 0, 90, f.textwinkel, 1, f.schraffurwinkel));
        const int32_t p = auswaehlen(polygon(3, {{20, 0}}, 0, f.schraffurwinkel));
        const int32_t z = auswaehlen(bezier({20, 0, 20, 0, 20, 0, 20, 0}, f.schraffurwinkel));
        auswahldrehen(f.schraffuren, 0, 0, f.winkel);
        // The records are read after the turn, so the checks see what was stored and not the
        // values passed to the creators.
        const Tfliestextdaten &text = *recordlesen<Tfliestextdaten>(t);
        EXPECT_NEAR(text.drehwinkel, f.textsoll, 1e-4);
        EXPECT_NEAR(text.x, f.punktx, 1e-6);
        EXPECT_NEAR(text.y, f.punkty, 1e-6);
        EXPECT_NEAR(recordlesen<tbogendaten>(b)->drehwinkel, f.textsoll, 1e-4);
        EXPECT_NEAR(recordlesen<tbogendaten>(b)->schraffurwinkel, f.schraffursoll, 1e-4);
        EXPECT_NEAR(recordlesen<Tpolygondaten>(p)->schraffurwinkel, f.schraffursoll, 1e-4);
        EXPECT_NEAR(recordlesen<Tbezierdaten>(z)->schraffurwinkel, f.schraffursoll, 1e-4);
    }
}

// An axis-parallel picture of 200 x 100 pixels, corners (0, 0), (200, 0), (0, 100).
struct Bildfall
{
    double winkel;
    // Size expected after the turn; a quarter turn swaps 200 x 100 to 100 x 200, a half turn keeps
    // it.
    int breite, hoehe;
    // Old pixel (x, y) of a W x H picture goes to new (column, row).
    int (*spalte)(int x, int y, int w, int h);
    int (*zeile)(int x, int y, int w, int h);
    // Corners in the order top left, top right, bottom left. They are those of the box around the
    // turned picture, because the pixels themselves have been rearranged.
    std::vector<double> ecken;
};

// For 90 degrees pixel (199, 0) goes to column 0, row 200 - 1 - 199 = 0. The corners (0, 0), (200,
// 0), (0, 100) turn to (0, 0), (0, -200), (100, 0), whose box runs from (0, -200) to (100, 0). The
// 270 row repeats the values of -90, as both are the same turn.
const Bildfall bildfaelle[] = {
    {90, 100, 200, [](int, int y, int, int) { return y; }, [](int x, int, int w, int) { return w - 1 - x; },
     {0, -200, 100, -200, 0, 0}},
    {-90, 100, 200, [](int, int y, int, int h) { return h - 1 - y; }, [](int x, int, int, int) { return x; },
     {-100, 0, 0, 0, -100, 200}},
    {270, 100, 200, [](int, int y, int, int h) { return h - 1 - y; }, [](int x, int, int, int) { return x; },
     {-100, 0, 0, 0, -100, 200}},
    {180, 200, 100, [](int x, int, int w, int) { return w - 1 - x; },
     [](int, int y, int, int h) { return h - 1 - y; }, {-200, -100, 0, -100, -200, 0}},
    {-180, 200, 100, [](int x, int, int w, int) { return w - 1 - x; },
     [](int, int y, int, int h) { return h - 1 - y; }, {-200, -100, 0, -100, -200, 0}},
};

TEST_F(DrehenTest, AchsenparallelesBildWirdVierteldrehungPixelgenauGedreht)
{
    const QImage alt = testbild(200, 100);
    for (const Bildfall &f : bildfaelle) {
        SCOPED_TRACE(f.winkel);
        TearDown();
        SetUp();
        // One drawing unit per pixel, and unequal sides so that a missing swap of width and height
        // shows.
        const int32_t p = auswaehlen(bild(16, alt, {0, 0, 200, 0, 0, 100}));
        auswahldrehen(false, 0, 0, f.winkel);
        QImage neu;
        double x1, y1, x2, y2, x3, y3;
        uint8_t transparent;
        ASSERT_TRUE(bitmaplesen(p, x1, y1, x2, y2, x3, y3, neu, transparent));
        // Both sizes must be right before the loop, or the mapped positions could lie outside the
        // new picture.
        ASSERT_EQ(neu.width(), f.breite);
        ASSERT_EQ(neu.height(), f.hoehe);
        // Differences are counted so that a wrong mapping gives one failure message instead of up
        // to 20000.
        int abweichungen = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                if (neu.pixel(f.spalte(x, y, 200, 100), f.zeile(x, y, 200, 100)) != alt.pixel(x, y))
                    ++abweichungen;
        EXPECT_EQ(abweichungen, 0);
        naheerwarten(koordinaten(p), f.ecken);
    }
}

TEST_F(DrehenTest, ObereRechteEckeWirdObereLinkeBeiNeunzigGrad)
{
    QImage alt(200, 100, QImage::Format_RGB888);
    alt.fill(Qt::white);
    // The one red pixel marks the direction: a turn the other way would carry it to (99, 199), the
    // opposite corner.
    alt.setPixel(199, 0, qRgb(255, 0, 0));
    const int32_t p = auswaehlen(bild(16, alt, {0, 0, 200, 0, 0, 100}));
    // Turned about its own centre the picture keeps that centre: 100 ± 50 gives x from 50 to 150,
    // 50 ± 100 gives y from -50 to 150.
    auswahldrehen(false, 100, 50, 90);
    QImage neu;
    uint8_t transparent;
    ASSERT_TRUE(bitmapbildlesen(p, neu, transparent));
    EXPECT_EQ(neu.size(), QSize(100, 200));
    EXPECT_EQ(neu.pixel(0, 0), qRgb(255, 0, 0));
    // The box of the turned corners, axis-parallel again.
    naheerwarten(koordinaten(p), {50, -50, 150, -50, 50, 150});
}

TEST_F(DrehenTest, BildBehaeltPixelBeiNullOderMinusZweihundertsiebzigGrad)
{
    const QImage alt = testbild(20, 10);
    // -270 is the same turn as 90 but is not handled as a pixel turn: the stream stays and the
    // corners carry the rotation.
    for (const double winkel : {0.0, 360.0, -270.0}) {
        SCOPED_TRACE(winkel);
        TearDown();
        SetUp();
        const int32_t p = auswaehlen(bild(39, alt, {0, 0, 20, 0, 0, 10}));
        // A copy taken before the turn. The stored bytes are compared, not decoded pixels, so a
        // picture encoded anew with other bytes would fail too.
        const QByteArray strom = recordlesen<tbilddaten>(p)->pngstrom;
        auswahldrehen(false, 0, 0, winkel);
        EXPECT_EQ(recordlesen<tbilddaten>(p)->pngstrom, strom);
        if (winkel == -270.0)
            naheerwarten(koordinaten(p), {0, 0, 0, -20, 10, 0}); // the corners turned, not boxed
        else
            naheerwarten(koordinaten(p), {0, 0, 20, 0, 0, 10});
    }
}

TEST_F(DrehenTest, MaskeDrehtSichMitUndDefektesBildBekommtGedrehteEcken)
{
    QImage maske(4, 2, QImage::Format_RGB32);
    maske.fill(Qt::black);
    // One white pixel in the top right corner; by the rule for 90 degrees it must arrive at column
    // 0, row 4 - 1 - 3 = 0.
    maske.setPixel(3, 0, qRgb(255, 255, 255));
    const int32_t mit = auswaehlen(bild(16, testbild(4, 2), {0, 0, 4, 0, 0, 2}));
    alphamaskesetzen(mit, maske);
    bitmaptransparentsetzen(mit, 0);
    const int32_t defekt = auswaehlen(bild(16, testbild(4, 2), {0, 0, 4, 0, 0, 2}));
    // A stream that cannot be decoded. It is turned in the same call as the good picture and must
    // not stop that one.
    recordlesen<tbilddaten>(defekt)->pngstrom = QByteArray("kein Bild");

    auswahldrehen(false, 0, 0, 90);

    QImage gedreht;
    ASSERT_TRUE(alphamaskelesen(mit, gedreht));
    EXPECT_EQ(gedreht.size(), QSize(2, 4));
    EXPECT_EQ(gedreht.pixel(0, 0), qRgb(255, 255, 255)) << "the mask fits the turned picture";
    EXPECT_EQ(recordlesen<tbilddaten>(mit)->transparent, 0);
    EXPECT_EQ(recordlesen<tbilddaten>(defekt)->pngstrom, QByteArray("kein Bild"));
    // With no pixels to rearrange, the corners are turned as points: (4, 0) goes to (0, -4) and
    // (0, 2) to (2, 0). The box would have begun at (0, -4).
    naheerwarten(koordinaten(defekt), {0, 0, 0, -4, 2, 0});
}

TEST_F(DrehenTest, GruppenboxWirdAmGruppenendeNeuBerechnet)
{
    // The outer box is to come from the members and not from turning the old one, which would
    // reach x = 10. The lines end at (0, -10) and (4, 0), hence (0, -10) to (4, 0). The inner
    // group starts with an empty box and must count towards the outer one.
    const int32_t g = auswaehlen(gruppe(0, 0, 10, 10));
    auswaehlen(linie(1, 0, 0, 10, 0));
    auswaehlen(gruppe(0, 0, 0, 0));
    auswaehlen(linie(1, 0, 0, 0, 4));
    auswaehlen(gruppenende());
    auswaehlen(gruppenende());
    auswahldrehen(false, 0, 0, 90);
    naheerwarten(koordinaten(g), {0, -10, 4, 0});
    naheerwarten(koordinaten(g + 2), {0, 0, 4, 0});
}

TEST_F(DrehenTest, SichtbareGriffeDrehenSichAusserInDenKopierwerkzeugen)
{
    for (const uint16_t funktion : {5, 604, 605}) {
        SCOPED_TRACE(funktion);
        TearDown();
        SetUp();
        // 604 and 605 are the copy tools, in which the handles stay put; 5 stands for a tool
        // outside them.
        global.funktion = funktion;
        global.zoomfaktor = 2;
        global.markensichtbar = 1;
        global.griffpunktanzahl = 1;
        griffpunkte.x[1] = 15;
        griffpunkte.y[1] = 10;
        griffpunkte.x[2] = 99; // beyond the count
        // Handles lie in drawing units divided by the zoom, so 20 / 2 = 10 is the centre and (15,
        // 10) turns to (10, 10 - 5) = (10, 5).
        auswahldrehen(false, 20, 20, 90); // centre (10, 10) in handle units
        const bool gedreht = funktion == 5;
        EXPECT_NEAR(griffpunkte.x[1], gedreht ? 10 : 15, toleranz);
        EXPECT_NEAR(griffpunkte.y[1], gedreht ? 5 : 10, toleranz);
        EXPECT_EQ(griffpunkte.x[2], 99);
    }
    global.markensichtbar = 0;
    global.griffpunktanzahl = 1;
    griffpunkte.x[1] = 15;
    auswahldrehen(false, 0, 0, 90);
    EXPECT_EQ(griffpunkte.x[1], 15);
}

TEST_F(DrehenTest, EinUndoNimmtDieDrehungZurueckEinRedoBringtSieWieder)
{
    allearten();
    const std::vector<std::string> vorher = zeichnung();
    undokopieanlegen();
    auswahldrehen(true, 3, 4, 90);
    const std::vector<std::string> nachher = zeichnung();
    // Without a visible change the undo and redo checks below would prove nothing.
    ASSERT_NE(nachher, vorher);
    undoausfuehren();
    EXPECT_EQ(zeichnung(), vorher);
    redoausfuehren();
    EXPECT_EQ(zeichnung(), nachher);
}

TEST_F(DrehenTest, AbbruchMittendrinLaesstKeinHalbesObjektUndUndoRepariert)
{
    allearten();
    const std::vector<std::string> vorher = zeichnung();
    undokopieanlegen();
    int gesehen = 0;
    // The hook throws on its sixth call, when five entries are done and the sixth must not have
    // been altered yet.
    drehen.fehlertest = [&gesehen](int32_t) {
        if (++gesehen == 6)
            throw std::runtime_error("Speicher voll");
    };
    EXPECT_THROW(auswahldrehen(true, 3, 4, 90), std::runtime_error);
    // Cleared because the lambda refers to the local counter, which ends with this test.
    drehen.fehlertest = nullptr;
    // The first five entries are turned whole, the rest untouched.
    const std::vector<std::string> mitten = zeichnung();
    ASSERT_EQ(mitten.size(), vorher.size());
    // Index 5 is the sixth entry, the one being worked on when the hook threw; it must be as
    // untouched as those after it.
    for (size_t k = 5; k < vorher.size(); ++k)
        EXPECT_EQ(mitten[k], vorher[k]) << k;
    undoausfuehren();
    EXPECT_EQ(zeichnung(), vorher);
}

} // namespace

} // namespace drehen_test
