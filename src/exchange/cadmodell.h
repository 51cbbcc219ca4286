// The entity model of foreign CAD drawings (in place of the CAD import kit's
// image classes and entities): the DXF, HPGL/PCL, SVG and CGM readers fill
// one CadZeichnung, and the import walks it. A drawing holds its layers, line
// types, text styles, blocks and layouts; the walk descends into inserts with
// their composed matrices and resolves ByLayer and ByBlock colours, line
// types and line weights on the way, as the kit's converter would.
#pragma once

#include <QHash>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <vector>

struct CadPunkt
{
    double x = 0.0, y = 0.0, z = 0.0;
};

// The points of an entry, used like a std::vector<CadPunkt>: up to two are
// held in the entry itself (so that the many lines of a large drawing need
// no allocation of their own), more on the heap.
class CadPunkte
{
public:
    using value_type = CadPunkt;
    using size_type = size_t;
    using difference_type = std::ptrdiff_t;
    using reference = CadPunkt &;
    using const_reference = const CadPunkt &;
    using pointer = CadPunkt *;
    using const_pointer = const CadPunkt *;
    using iterator = CadPunkt *;
    using const_iterator = const CadPunkt *;

    CadPunkte() noexcept {}
    CadPunkte(std::initializer_list<CadPunkt> l) { assign(l.begin(), l.end()); }
    explicit CadPunkte(const std::vector<CadPunkt> &v) { assign(v.begin(), v.end()); }
    CadPunkte(const CadPunkte &a) { assign(a.begin(), a.end()); }
    CadPunkte(CadPunkte &&a) noexcept { nehmen(a); }
    ~CadPunkte() { freigeben(); }
    CadPunkte &operator=(const CadPunkte &a)
    {
        if (this != &a)
            assign(a.begin(), a.end());
        return *this;
    }
    CadPunkte &operator=(CadPunkte &&a) noexcept
    {
        if (this != &a) {
            freigeben();
            nehmen(a);
        }
        return *this;
    }
    CadPunkte &operator=(std::initializer_list<CadPunkt> l)
    {
        assign(l.begin(), l.end());
        return *this;
    }
    CadPunkte &operator=(const std::vector<CadPunkt> &v)
    {
        assign(v.begin(), v.end());
        return *this;
    }
    operator std::vector<CadPunkt>() const { return std::vector<CadPunkt>(begin(), end()); }

    template <typename It>
    void assign(It von, It bis)
    {
        const auto n = std::distance(von, bis);
        clear();
        reserve(size_t(n));
        for (; von != bis; ++von)
            daten()[anzahl_++] = *von;
    }
    void assign(size_t n, const CadPunkt &p)
    {
        clear();
        resize(n, p);
    }
    void assign(std::initializer_list<CadPunkt> l) { assign(l.begin(), l.end()); }

    size_t size() const noexcept { return anzahl_; }
    bool empty() const noexcept { return anzahl_ == 0; }
    size_t capacity() const noexcept { return kapazitaet_; }
    CadPunkt *data() noexcept { return daten(); }
    const CadPunkt *data() const noexcept { return daten(); }
    iterator begin() noexcept { return daten(); }
    iterator end() noexcept { return daten() + anzahl_; }
    const_iterator begin() const noexcept { return daten(); }
    const_iterator end() const noexcept { return daten() + anzahl_; }
    const_iterator cbegin() const noexcept { return begin(); }
    const_iterator cend() const noexcept { return end(); }
    CadPunkt &operator[](size_t i) noexcept { return daten()[i]; }
    const CadPunkt &operator[](size_t i) const noexcept { return daten()[i]; }
    CadPunkt &front() noexcept { return daten()[0]; }
    const CadPunkt &front() const noexcept { return daten()[0]; }
    CadPunkt &back() noexcept { return daten()[anzahl_ - 1]; }
    const CadPunkt &back() const noexcept { return daten()[anzahl_ - 1]; }

    void push_back(const CadPunkt &p)
    {
        if (anzahl_ == kapazitaet_) {
            const CadPunkt kopie = p; // p may lie in this list
            reserve(size_t(kapazitaet_) * 2);
            daten()[anzahl_++] = kopie;
            return;
        }
        daten()[anzahl_++] = p;
    }
    template <typename... A>
    CadPunkt &emplace_back(A &&...a)
    {
        push_back(CadPunkt{std::forward<A>(a)...});
        return back();
    }
    void pop_back() noexcept { --anzahl_; }
    void clear() noexcept { anzahl_ = 0; }
    void resize(size_t n) { resize(n, CadPunkt{}); }
    void resize(size_t n, const CadPunkt &p)
    {
        const CadPunkt kopie = p;
        reserve(n);
        while (anzahl_ < n)
            daten()[anzahl_++] = kopie;
        anzahl_ = uint32_t(n);
    }
    void reserve(size_t n)
    {
        if (n <= kapazitaet_)
            return;
        if (n > UINT32_MAX)
            throw std::length_error("CadPunkte");
        CadPunkt *neu = new CadPunkt[n];
        std::copy(begin(), end(), neu);
        freigeben();
        ablage_.aussen = neu;
        kapazitaet_ = uint32_t(n);
    }

private:
    static constexpr uint32_t innen = 2;
    union Ablage
    {
        CadPunkt innen[2];
        CadPunkt *aussen;
        Ablage() noexcept : aussen(nullptr) {}
    } ablage_;
    uint32_t anzahl_ = 0, kapazitaet_ = innen;

    CadPunkt *daten() noexcept { return kapazitaet_ > innen ? ablage_.aussen : ablage_.innen; }
    const CadPunkt *daten() const noexcept { return kapazitaet_ > innen ? ablage_.aussen : ablage_.innen; }
    void freigeben() noexcept
    {
        if (kapazitaet_ > innen)
            delete[] ablage_.aussen;
        kapazitaet_ = innen;
    }
    void nehmen(CadPunkte &a) noexcept
    {
        if (a.kapazitaet_ > innen)
            ablage_.aussen = a.ablage_.aussen;
        else
            for (uint32_t k = 0; k < a.anzahl_; ++k)
                ablage_.innen[k] = a.ablage_.innen[k];
        anzahl_ = a.anzahl_;
        kapazitaet_ = a.kapazitaet_;
        a.anzahl_ = 0;
        a.kapazitaet_ = innen;
    }
};

// The transform of the walk: 4 rows of 3 values, the images of the x, y and
// z unit vectors, then the translation (a point P becomes
// P.x·r1 + P.y·r2 + P.z·r3 + r4).
struct CadMatrix
{
    double m[4][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}};

    CadPunkt anwenden(const CadPunkt &p) const;
    // This matrix applied after 'innen' (the inner transform first).
    CadMatrix nach(const CadMatrix &innen) const;
    // Scale along x: the length of the transformed x axis, negative when the
    // transform mirrors (in the drawing plane).
    double skalierung() const;
    // Direction of the transformed x axis in degrees.
    double drehung() const;
    // The transform of an insert: scale, rotation (degrees) about z, then
    // the move to the insertion point, after the block's base point went to
    // the origin.
    static CadMatrix einfuegung(const CadPunkt &basis, const CadPunkt &position, double sx, double sy, double sz,
                                double drehwinkel);
};

// The entity kinds the readers produce, numbered as the import dispatches
// on them. A DXF LWPOLYLINE arrives as a polyline, an MTEXT as one text per
// line; traces and hatches are read but not imported.
enum class CadArt : uint8_t {
    Punkt = 1,
    Linie = 2,
    Flaeche = 3,       // solid
    Spur = 4,          // trace: not imported
    Kreis = 5,
    Bogen = 6,
    Ellipse = 7,
    Polylinie = 8,
    Spline = 10,
    Leader = 12,
    Einfuegung = 13,
    Bemassung = 14,
    Text = 18,
    Attrib = 20,
    Flaeche3d = 21,
    Schraffur = 31,
};

// Colours: an RGB value (red in the low byte) or one of these.
constexpr int64_t cadfarbevonebene = -1;  // ByLayer
constexpr int64_t cadfarbevonblock = -2;  // ByBlock
// Line weights in millimetres, or one of these.
constexpr double cadstaerkevonebene = -1.0;
constexpr double cadstaerkevonblock = -2.0;
constexpr double cadstaerkevorgabe = -3.0;
// Line types: an index into CadZeichnung::linientypen, or one of these.
constexpr int32_t cadtypvonebene = -1;
constexpr int32_t cadtypvonblock = -2;

// What only some kinds carry, kept apart so that the many lines of a large
// drawing stay small.
struct CadZusatz
{
    std::vector<double> woelbungen;     // per vertex of a polyline
    std::vector<CadPunkt> passpunkte;   // fit points of a spline
    CadPunkt achse;                     // ellipse: end of the major axis, relative to the centre
    double radius = 0.0;
    double verhaeltnis = 1.0;           // ellipse: minor / major axis
    double winkel1 = 0.0, winkel2 = 0.0; // arc: degrees; ellipse: parameters in radians
    double drehwinkel = 0.0;            // text, insert: degrees
    double hoehe = 0.0;                 // text height
    // Text: where it lies against its point, as DXF groups 72 and 73 say:
    // across 0 left, 1 centre, 2 right, 3 aligned, 4 middle, 5 fitted;
    // up 0 baseline, 1 bottom, 2 middle, 3 top. punkte[0] is the insertion
    // point; with any other placement than left on the baseline, punkte[1]
    // is the alignment point (the end of the baseline for aligned and fitted
    // texts), equal to punkte[0] where a format gives one point only.
    uint8_t ausrichtungh = 0, ausrichtungv = 0;
    CadPunkt skalierung{1.0, 1.0, 1.0}; // insert
    QString text;
    // Insert: a general transform instead of scale, rotation and position
    // (SVG groups).
    bool mitmatrix = false;
    CadMatrix einfuegematrix;
};

// An entry is kept small (96 bytes): a drawing of a million lines holds a
// million of them.
struct CadEintrag
{
    CadArt art = CadArt::Linie;
    uint16_t flags = 0;                 // polyline: bit 0 closed
    int32_t ebene = 0;                  // index into CadZeichnung::ebenen
    int32_t linientyp = cadtypvonebene;
    int32_t block = -1;                 // insert: index into CadZeichnung::bloecke
    int32_t stil = -1;                  // text: index into CadZeichnung::textstile
    int32_t farbe = cadfarbevonebene;   // RGB (24 bits) or ByLayer, ByBlock
    double staerke = cadstaerkevonebene;
    // Points: line ends, solid corners, vertices, control points, centre
    // (circle, arc, ellipse), insertion point (text, insert).
    CadPunkte punkte;

    CadEintrag() = default;
    CadEintrag(const CadEintrag &a) : CadEintrag() { *this = a; }
    CadEintrag &operator=(const CadEintrag &a)
    {
        art = a.art;
        flags = a.flags;
        ebene = a.ebene;
        linientyp = a.linientyp;
        block = a.block;
        stil = a.stil;
        farbe = a.farbe;
        staerke = a.staerke;
        punkte = a.punkte;
        zusatz_.reset(a.zusatz_ ? new CadZusatz(*a.zusatz_) : nullptr);
        return *this;
    }
    CadEintrag(CadEintrag &&) noexcept = default;
    CadEintrag &operator=(CadEintrag &&) noexcept = default;

    // The further data (created at the first write).
    CadZusatz &z()
    {
        if (!zusatz_)
            zusatz_ = std::make_unique<CadZusatz>();
        return *zusatz_;
    }
    const CadZusatz &z() const
    {
        static const CadZusatz leer;
        return zusatz_ ? *zusatz_ : leer;
    }

private:
    std::unique_ptr<CadZusatz> zusatz_;
};
static_assert(sizeof(CadEintrag) <= 96);

struct CadEbene
{
    QString name;
    int64_t farbe = 0;          // RGB
    int32_t linientyp = -3;     // index, or below 0 for none (continuous)
    double staerke = cadstaerkevorgabe;
    bool aus = false;
};

struct CadLinientyp
{
    QString name;
    std::vector<double> muster; // dash lengths: > 0 stroke, < 0 gap, 0 dot
};

struct CadTextstil
{
    QString name;
    QString schrift;            // font name
};

struct CadBlock
{
    QString name;
    CadPunkt basis;
    std::vector<CadEintrag> eintraege;
};

// A sheet of the drawing: the model space (block -1, the entities of
// CadZeichnung::modell) or a paper space whose entities a block holds.
struct CadLayout
{
    QString name;
    int32_t block = -1;
    std::vector<CadEintrag> eintraege; // paper-space entities outside any block
};

// The pen styles the import's line-style table knows.
enum class CadStiftstil : uint8_t { Durchgezogen, Strich, Punkt, Strichpunkt, Anderer };

struct CadZeichnung
{
    std::vector<CadEbene> ebenen;       // index 0 is layer "0"
    std::vector<CadLinientyp> linientypen;
    std::vector<CadTextstil> textstile;
    std::vector<CadBlock> bloecke;
    std::vector<CadEintrag> modell;     // model-space entities
    std::vector<CadLayout> layouts;     // at least one: the model
    int32_t aktuelleslayout = 0;
    double ansichtsdrehung = 0.0;       // twist of the viewport "*ACTIVE", degrees

    CadZeichnung();
    // Index of a layer by name (exact); created when missing.
    int32_t ebene(const QString &name);
    int32_t linientypsuchen(const QString &name) const; // -1 when missing (case-insensitive)
    int32_t textstil(const QString &name);               // created when missing
    size_t eintragsanzahl() const;

private:
    QHash<QString, int32_t> ebenenindex_;
};

// What the walk tells per entity: the entity, the composed transform, the
// resolved layer, colour (RGB), line type name, pen style and line weight
// (millimetres, the drawing's default 0.25 when none is given).
struct CadBesuch
{
    const CadEintrag *eintrag = nullptr;
    CadMatrix matrix;
    int32_t ebene = 0;
    uint32_t farbe = 0;
    QString linientypname;
    CadStiftstil stiftstil = CadStiftstil::Durchgezogen;
    double staerke = 0.25;
};

// The walk gives up on a drawing that nests its blocks deeper than this, and
// on one whose inserts would hand on more entities than the bound. The fuzz
// build takes a small bound: a few KiB of nested inserts may rightly build a
// million objects, seconds of work per input under the sanitizers, and such
// inputs would take most of a run's time.
constexpr int cadschachtelungsgrenze = 64;
#ifdef ZERAVIN_KLEINE_GRENZEN
constexpr int64_t cadbesuchsgrenze = 20'000;
#else
constexpr int64_t cadbesuchsgrenze = 20'000'000;
#endif

struct Cadfehler
{
    QString text;
};

// Walks the layout 'layout' (or, with block >= 0, that block alone), handing
// each entity to 'besuch'; inserts are descended into, a block that inserts
// itself (directly or further down) is skipped. Throws Cadfehler when the
// nesting or the entity count exceeds its bound. The callback returns false
// to stop the walk.
void cadbegehen(const CadZeichnung &zeichnung, int32_t layout, int32_t block,
                const std::function<bool(const CadBesuch &)> &besuch);

// Where a text lies in the frame of the walk (CAD units, y upward, after the
// transform), as the import's own text object takes it: a box whose top-left
// corner lies 1.05 heights above the baseline, as wide as the line and a
// margin of 0.69 heights, 1.1 × 1.38 heights high, the line placed in it.
struct CadTextlage
{
    CadPunkt anker;          // top-left corner of the box
    double winkel = 0.0;     // direction of the baseline, degrees counter-clockwise
    double hoehe = 0.0;      // text height
    double breite = 0.0;     // box width
    uint8_t ausrichtung = 0; // the line within the box: 0 left, 1 centred, 2 right
};
constexpr double cadtextoberlaenge = 1.05;  // anchor above the baseline, in text heights
constexpr double cadtextunterlaenge = 0.33; // lowest descender below the baseline
constexpr double cadtextrand = 0.69;        // margin added to the line's width
constexpr double cadtextboxhoehe = 1.1 * 1.38;
constexpr qsizetype cadtextzeichengrenze = 8000; // a line is cut to this many characters

// An angle in degrees brought into [0, 360); false when it is not finite.
bool cadgradnormieren(double &grad);

// The natural width of a text entity's line at height 1 (0 when unknown).
using Cadtextlaenge = std::function<double(const CadEintrag &)>;

// The placement of a text entity under 'matrix', its line 'laenge' heights
// long: left, centred or right on its point, on the baseline, the bottom,
// the middle or the top, or between its two points (aligned: the height
// follows the span; fitted: the box spans the points, the line centred). The
// box width is rounded to 1/k drawing units, k = 1, 10, 100, 1000 or 10000
// by the height (above 1000, 100, 1, 0.1). False for a text that cannot be
// placed (no point, a height that is not positive or beyond 1e15).
bool cadtextlage(const CadEintrag &e, const CadMatrix &matrix, double laenge, CadTextlage &lage);

// The length of a text's line in heights as an estimate (0.8 per character),
// where no font measures it.
double cadtextlaengeschaetzen(const CadEintrag &e);

// The drawing extents of a layout (CAD units, y upward): false when it is
// empty. Arcs and elliptical arcs count with what they sweep, texts with
// their boxes (their lines measured by 'textlaenge', else estimated).
bool cadgrenzen(const CadZeichnung &zeichnung, int32_t layout, double &links, double &unten, double &rechts,
                double &oben, const Cadtextlaenge &textlaenge = {});

// The colour of an AutoCAD colour index as RGB (red in the low byte); 7
// (white on a black screen) is black on the white sheet.
uint32_t cadindexfarbe(int index);

// The pen style of a dash pattern.
CadStiftstil cadstiftstil(const QString &name, const std::vector<double> &muster);
