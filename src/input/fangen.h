// The snap engine: turns the pointer position on the canvas into the point a
// tool works with (the nearest characteristic point of the drawing within
// the capture radius, else the pointer itself), then applies the direction
// constraints (angle grid, length grid, masonry module).
#pragma once

#include <QPoint>
#include <cstdint>
#include <functional>
#include <vector>

// fangabstand of a search that found nothing.
constexpr double fangnichtgefunden = 10000000.0;

// The last line edge that won the edge snap, window pixels: its end points
// and the foot of the perpendicular from the pointer.
struct TKantenfang
{
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    double lotx = 0.0, loty = 0.0;
    bool operator==(const TKantenfang &) const = default;
};

// State of the snap engine kept between calls.
struct TFangzustand
{
    // Best distance of the running search; fangnichtgefunden when nothing was
    // found, 0 when no search ran. Window pixels, drawing units while the
    // intersection searches run.
    double fangabstand = 0.0;
    double fangweite = 0.0; // fangradius in drawing units
    // Screen pointer at the entry and as the abort test read it last.
    int32_t fangmausstartx = 0, fangmausstarty = 0;
    int32_t fangmausx = 0, fangmausy = 0;
    // Capture box of the candidate pass: the pointer +- fangweite, drawing units.
    double fangxmin = 0.0, fangymin = 0.0, fangxmax = 0.0, fangymax = 0.0;
    TKantenfang kantenfang;
    uint8_t kantenfanggetroffen = 0; // the angle grid started from the kept edge's foot
    uint8_t fanggefunden = 0;        // the last search found a point
    // Item index of the wall panel's "Mauer-Nennmaß": 0 "Außen", 1 "Innen",
    // 2 "Anbau", 3 "ohne"; the panel writes it.
    uint8_t richtmas = 3;
    bool operator==(const TFangzustand &) const = default;
};

extern TFangzustand fang;

// x, y: the pointer in window pixels; snapx, snapy: the snapped position in
// window pixels (fractional).
void fangpunktsuchen(int32_t x, int32_t y, double &snapx, double &snapy);
// The pointer (x, y) snapped into (px, py) as above, unless the point is
// being typed (px, py then stay as they are).
void zeigerfangen(int32_t x, int32_t y, double &px, double &py);

// A piece (drawing units) against the capture box: false when both ends lie
// beyond the same side of it.
bool fangbereichliniepruefen(double x1, double y1, double x2, double y2);
// Whether the point q (drawing units) lies in the ring of an arc with centre
// c and radii rx, ry, widened by fangweite; arcs smaller than 2 pixels never.
bool fangbereichbogenpruefen(double cx, double cy, double rx, double ry, double qx, double qy);

// The entries the last candidate pass admitted, in drawing order (their
// candidate byte was set to 1 by it).
const std::vector<int32_t> &fangkandidaten();

// Where the engine reads the time (monotonic milliseconds) and the screen
// pointer for the abort test of long searches: laufzeitms() and the system
// pointer, unless an instance of this class is alive, which puts its own
// sources in place for its lifetime.
class Fangquellen
{
public:
    Fangquellen(std::function<int64_t()> uhr, std::function<QPoint()> zeiger);
    ~Fangquellen();
    Fangquellen(const Fangquellen &) = delete;
    Fangquellen &operator=(const Fangquellen &) = delete;

private:
    friend int64_t fangzeit();
    friend QPoint fangzeiger();
    std::function<int64_t()> uhr_;
    std::function<QPoint()> zeiger_;
    Fangquellen *aeusseres_ = nullptr;
};

int64_t fangzeit();
QPoint fangzeiger();
