/*
 * Wraps Qt's event delivery in a command frame.
 */
#include "shell/fenster/anwendung.h"

#include "kernel/speicher/befehlsrahmen.h"

TAnwendung::TAnwendung(int &argc, char **argv) : QApplication(argc, argv) {}

bool TAnwendung::notify(QObject *ziel, QEvent *ereignis)
{
    // Stays false if an exception cuts the delivery short.
    bool ergebnis = false;
    befehlimrahmen([&] { ergebnis = QApplication::notify(ziel, ereignis); });
    return ergebnis;
}
