// Placeholder until the unit lands; removed with it.
#include "files/plandatei.h"

TPlanspeichern plaspeichern;

bool pladateischreiben() { return {}; }
QByteArray pladateierzeugen() { return {}; }
void plannotsicherungschreiben(const QString &dateiname) {}
