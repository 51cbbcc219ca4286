// The view services of the main window that other units of the shell use:
// the carry-over of the running tool's pending points across a change of
// zoom or origin, the scaling of the point marks and the zoom limits.
#pragma once

#include <vector>

// Constructed before the zoom or origin changes (first half): holds the
// pending points, lengths and point-buffer entries in drawing units;
// zurueck() (second half) turns them into window pixels of the new view.
// While tool 310 runs its points, lengths and angles stay as they were.
class Ansichtsmitnahme
{
public:
    Ansichtsmitnahme();
    void zurueck() const;

private:
    bool unveraendert_ = false;
    double punkte_[8] = {};
    double radius_ = 0, radius2_ = 0, radiusx_ = 0, radiusy_ = 0;
    float startwinkel_ = 0, endwinkel_ = 0;
    std::vector<double> pufferx_, puffery_;
    std::vector<double> umrissx_, umrissy_; // the image tools' outline points
};

// Multiplies the point marks 1..griffpunktanzahl by the factor (whole-drawing
// pixels follow a zoom change).
void punktmarkenskalieren(float faktor);

// The zoom limits: inwards at most 3,200,000 pixels across the drawing area;
// outwards the drawing area still covers the canvas of the given size. A
// zoom of zero, below zero or not a number is brought inside the limit.
double innerezoomgrenze(double zoom);
double aeusserezoomgrenze(double zoom, int flaechenbreite, int flaechenhoehe);
