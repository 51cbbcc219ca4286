// A uniform grid over axis-parallel boxes for the searches that ask which of
// many pieces may touch a small rectangle (the wall engine's joint, crossing
// and overlap passes): each box is kept in the cells it covers, a query
// gathers the boxes of the cells its rectangle covers. Boxes that cover many
// cells, or whose bounds are no finite numbers, are kept apart and returned
// by every query, so that an answer never misses a box that touches the
// rectangle; the caller's own tests decide. Ids are dense: 0 .. anzahl - 1.
#pragma once

#include <cstdint>
#include <vector>

#include "geometrie/punkt.h"

class Boxgitter
{
public:
    // The grid spans the boxes given (cells sized by their mean extent);
    // boxes added later outside that span fall into the border cells.
    explicit Boxgitter(const std::vector<Rechteck> &boxen);

    // Adds a box; returns its id (the next one).
    int32_t hinzufuegen(const Rechteck &box);
    int32_t anzahl() const { return int32_t(boxen_.size()); }
    const Rechteck &box(int32_t id) const { return boxen_[std::size_t(id)]; }

    // The ids of every box that may touch the rectangle, ascending, each once.
    void suchen(const Rechteck &rechteck, std::vector<int32_t> &ids) const;

private:
    void eintragen(int32_t id);
    bool zellbereich(const Rechteck &r, int32_t &x0, int32_t &y0, int32_t &x1, int32_t &y1) const;

    std::vector<Rechteck> boxen_;
    double x0_ = 0, y0_ = 0, kehrzelle_ = 1;
    int32_t spalten_ = 1, zeilen_ = 1;
    std::vector<std::vector<int32_t>> zellen_;
    std::vector<int32_t> immer_; // in no cell: answered by every query
    mutable std::vector<uint32_t> gesehen_;
    mutable uint32_t anfrage_ = 0;
};
