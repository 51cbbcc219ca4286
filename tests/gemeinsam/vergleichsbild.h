// Golden images: a picture a test made is compared with the reference stored
// in tests/daten. Without a reference, or with ZERAVIN_GOLDEN_SCHREIBEN=1, the
// picture is stored as the new reference and the test fails once, so that a
// person looks at it before it counts.
#pragma once

#include <QImage>
#include <QString>

// Compares with tests/daten/<name>: at most 'anteilpromille' per mille of the
// pixels may differ by more than 'kanaltoleranz' in a channel (0 and 0: equal
// pixel for pixel). A failing picture is saved as <temp>/<name> with "_ist"
// before the extension and named in the failure.
void vergleichsbildpruefen(const QImage &bild, const QString &name, int kanaltoleranz = 16,
                           int anteilpromille = 5);

// Compares two pictures of one size pixel for pixel; a failure names up to
// five of the pixels that differ. Returns how many differ.
int64_t pixelgleichpruefen(const QImage &soll, const QImage &ist);
