// Image acquisition from a scanner (in place of the TWAIN component): the
// first local device that SANE finds scans one page with its own settings.
// Where SANE finds no device the caller reports the missing driver.
#pragma once

#include <QImage>
#include <QString>

// True when a local scanner device is there.
bool scannervorhanden();
// Scans one page; a null image and a German text in 'fehler' on failure.
QImage scannen(QString &fehler);
