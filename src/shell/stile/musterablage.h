// A hatch or texture dragged from its side panel and dropped onto a figure
// of the drawing. The figure under the drop point alone is selected and its
// undo snapshot taken, then it gets the pattern (or the texture) and becomes
// a filled figure with its own line style; afterwards nothing is selected
// and the figure's box is redrawn. A drop beside every figure, or onto a
// line, text, dimension, picture, group or auxiliary figure, changes nothing
// in the drawing.
#pragma once

#include <QPoint>
#include <QString>


// MIME types of the two lists' drags.
inline const char *const schraffurziehtyp = "application/x-zeravin-schraffur";
inline const char *const texturziehtyp = "application/x-zeravin-textur";

// The hatch list entry of that display name dropped at a surface pixel.
void schraffurablegen(QPoint punkt, const QString &anzeigename);
// The texture list entry of that picture path dropped at a surface pixel: the
// entry becomes the chosen texture and goes to the figure with the panel's
// factor and rotation.
void texturablegen(QPoint punkt, const QString &pfad);

// The surface takes the two lists' drags.
void musterablageanmelden();
