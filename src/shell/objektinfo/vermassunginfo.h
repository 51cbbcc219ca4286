// The information on a dimension object (kind 7): the dimension style dialog
// opened in its information mode for the picked dimension, with a caption
// that names the kind of dimension.
#pragma once

#include <QString>
#include <cstdint>


// The dialog's caption for a dimension type; empty for a type outside the
// table (the form keeps its own caption "Bemaßung").
QString vermassungstitel(uint8_t typ);

// Opens the dimension style dialog on global.gewaehltesobjekt: its own
// settings are shown, OK writes them back in one undo step, cancel leaves the
// dimension and the current dimension settings as they were.
void vermassunginfozeigen();
