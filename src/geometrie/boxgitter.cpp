/*
 * Sorts boxes into a uniform grid so that a search looks only at cells near its rectangle. The
 * constructor fixes origin, cell size and grid dimensions first, then files the boxes one by one.
 * Filing and searching share one mapping from coordinates to cells, so a box and a rectangle that
 * touch also meet in a cell. A search writes the shared visit stamps although it is const, so two
 * searches on one object must not run at once.
 */
#include "geometrie/boxgitter.h"

#include <algorithm>
#include <cmath>

namespace {

// A box that would go into more cells than this is kept apart.
constexpr int64_t zellenjebox = 64;
// At most this many cells per axis.
constexpr int32_t hoechstzellen = 4096;

bool endlich(const Rechteck &r)
{
    return std::isfinite(r.xmin) && std::isfinite(r.ymin) && std::isfinite(r.xmax) && std::isfinite(r.ymax) &&
           r.xmin <= r.xmax && r.ymin <= r.ymax;
}

} // namespace

Boxgitter::Boxgitter(const std::vector<Rechteck> &boxen)
{
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0, ausdehnung = 0;
    int64_t gezaehlt = 0;
    for (const Rechteck &b : boxen) {
        if (!endlich(b))
            continue;
        if (gezaehlt == 0) {
            xmin = b.xmin, ymin = b.ymin, xmax = b.xmax, ymax = b.ymax;
        } else {
            xmin = std::min(xmin, b.xmin), ymin = std::min(ymin, b.ymin);
            xmax = std::max(xmax, b.xmax), ymax = std::max(ymax, b.ymax);
        }
        ausdehnung += std::max(b.xmax - b.xmin, b.ymax - b.ymin);
        ++gezaehlt;
    }
    // Boxes spanning 0..10 and 90..100 in x, none taller than wide, give a mean extent of 10 and,
    // with a height up to 100, 11 columns.
    double zelle = gezaehlt > 0 ? ausdehnung / double(gezaehlt) : 1.0;
    const double breite = xmax - xmin, hoehe = ymax - ymin;
    // Cells no smaller than the span shared out over the cell limit.
    zelle = std::max({zelle, breite / hoechstzellen, hoehe / hoechstzellen, 1e-9});
    if (!std::isfinite(zelle))
        zelle = 1.0;
    x0_ = xmin;
    y0_ = ymin;
    kehrzelle_ = 1.0 / zelle;
    spalten_ = std::clamp(int32_t(breite * kehrzelle_) + 1, 1, hoechstzellen);
    zeilen_ = std::clamp(int32_t(hoehe * kehrzelle_) + 1, 1, hoechstzellen);
    zellen_.resize(std::size_t(spalten_) * std::size_t(zeilen_));
    boxen_.reserve(boxen.size());
    for (const Rechteck &b : boxen)
        hinzufuegen(b);
}

bool Boxgitter::zellbereich(const Rechteck &r, int32_t &x0, int32_t &y0, int32_t &x1, int32_t &y1) const
{
    if (!endlich(r))
        return false;
    // Values beyond the grid land in its border cells, for boxes and queries alike. The limits are
    // compared as doubles, so a huge quotient is never cast to an integer.
    auto zelle = [this](double wert, double anfang, int32_t anzahl) {
        const double z = std::floor((wert - anfang) * kehrzelle_);
        if (!(z >= 0))
            return int32_t(0);
        return z >= double(anzahl - 1) ? anzahl - 1 : int32_t(z);
    };
    x0 = zelle(r.xmin, x0_, spalten_);
    x1 = zelle(r.xmax, x0_, spalten_);
    y0 = zelle(r.ymin, y0_, zeilen_);
    y1 = zelle(r.ymax, y0_, zeilen_);
    return true;
}

int32_t Boxgitter::hinzufuegen(const Rechteck &box)
{
    const int32_t id = int32_t(boxen_.size());
    boxen_.push_back(box);
    gesehen_.push_back(0);
    eintragen(id);
    return id;
}

void Boxgitter::eintragen(int32_t id)
{
    int32_t x0, y0, x1, y1;
    // A box over 8 by 8 cells is still entered; one over 9 by 8 goes to the list that every search
    // reads.
    if (!zellbereich(boxen_[std::size_t(id)], x0, y0, x1, y1) ||
        int64_t(x1 - x0 + 1) * int64_t(y1 - y0 + 1) > zellenjebox) {
        immer_.push_back(id);
        return;
    }
    for (int32_t y = y0; y <= y1; ++y)
        for (int32_t x = x0; x <= x1; ++x)
            zellen_[std::size_t(y) * std::size_t(spalten_) + std::size_t(x)].push_back(id);
}

void Boxgitter::suchen(const Rechteck &rechteck, std::vector<int32_t> &ids) const
{
    ids.clear();
    // Raising the stamp invalidates all earlier marks without clearing them. Zero means never
    // seen, so on wrap-around the marks are reset and counting restarts at 1.
    if (++anfrage_ == 0) {
        std::fill(gesehen_.begin(), gesehen_.end(), 0);
        anfrage_ = 1;
    }
    auto nehmen = [&](int32_t id) {
        if (gesehen_[std::size_t(id)] == anfrage_)
            return;
        gesehen_[std::size_t(id)] = anfrage_;
        ids.push_back(id);
    };
    for (int32_t id : immer_)
        nehmen(id);
    int32_t x0, y0, x1, y1;
    if (!zellbereich(rechteck, x0, y0, x1, y1)) {
        // A rectangle that is no number: every box is a candidate.
        for (int32_t id = 0; id < anzahl(); ++id)
            nehmen(id);
    } else {
        // A rectangle over most of the grid is cheaper walked whole.
        if (int64_t(x1 - x0 + 1) * int64_t(y1 - y0 + 1) > int64_t(anzahl()) + 64) {
            // With 100 boxes this path starts at 165 cells. It tests the boxes directly, so it can
            // return fewer candidates than the cell walk.
            for (int32_t id = 0; id < anzahl(); ++id)
                if (boxen_[std::size_t(id)].beruehrt(rechteck) || !endlich(boxen_[std::size_t(id)]))
                    nehmen(id);
        } else {
            for (int32_t y = y0; y <= y1; ++y)
                for (int32_t x = x0; x <= x1; ++x)
                    for (int32_t id : zellen_[std::size_t(y) * std::size_t(spalten_) + std::size_t(x)])
                        nehmen(id);
        }
    }
    // Ids arrive in list and cell order, so the promised ascending order is made here.
    std::sort(ids.begin(), ids.end());
}
