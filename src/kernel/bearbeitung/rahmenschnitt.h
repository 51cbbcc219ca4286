// Cutting the drawing along an axis-parallel frame: the frame copy makes new
// objects of the parts inside the frame; the frame cut splits the objects
// crossing it into their inside part and their outside parts and deletes
// them in the current undo step. Lines, polygons, splines, Bézier curves and
// arcs are clipped; pictures, metafiles, dimensions and texts are taken whole
// when they are selected; wall lines and group brackets are left alone.
//
// The frame is in drawing units, y downward (ymin is the top edge). Neither
// routine opens an undo step: the caller opens one first, re-evaluates the
// selection and redraws afterwards.
#pragma once

// New selected objects of the parts of the selectable entries inside the
// frame; every selectable entry walked is deselected and its marker cleared.
void rahmenkopieren(double xmin, double ymin, double xmax, double ymax);

// Every selectable entry with a part inside the frame is replaced by its
// pieces: those below, above, right and left of the frame (unselected), then
// the one inside it (selected); pieces stamped in the current step, the
// entry deleted in it. Entries without a part inside are left as they are.
void rahmenausschneiden(double xmin, double ymin, double xmax, double ymax);

