// Image acquisition from a scanner (in place of the TWAIN component): the
// first local device that SANE finds scans one page with its own settings.
// Where SANE finds no device the caller reports the missing driver.
#pragma once

#include <QImage>
#include <QString>

// Scans one page; a null image and a German text in 'fehler' on failure
// ("Twaintreiber ist nicht installiert." where no device is found). 'dpi'
// receives the horizontal resolution the device states for the scan (its
// resolution option), 0 when it states none.
QImage scannen(QString &fehler, double &dpi);
