// The DXF reader of the CAD import: ASCII and binary DXF of the common
// versions into the entity model. Binary files are first turned into the
// ASCII group stream, which is read in place, group by group, into the
// layers, line types, text styles, viewport twist, blocks, entities and
// sheets. No count the file states sizes anything; a file that ends before
// its end is refused.
#pragma once

#include <QByteArray>
#include <QString>

#include "exchange/cadmodell.h"

// Reads DXF bytes into 'zeichnung'. False with a German text in 'fehler'
// when the bytes are no DXF drawing, are damaged or cut off; 'zeichnung' is
// then empty.
bool dxflesen(const QByteArray &daten, CadZeichnung &zeichnung, QString &fehler);

// A binary DXF file as its ASCII group stream; false when the bytes are cut
// off or damaged. Bytes that are no binary DXF come back unchanged.
bool dxfbinaeralsascii(const QByteArray &daten, QByteArray &ascii);
