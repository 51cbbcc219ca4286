#include "shell/ebenen/ebenendialoge.h"

#include "shell/fenster.h"

bool neueebeneanlegen(TFenster &) { return false; }
bool ebeneneigenschaftenbearbeiten(TFenster &) { return false; }
bool neueunterebeneanlegen(TFenster &) { return false; }
bool unterebeneneigenschaftenbearbeiten(TFenster &) { return false; }
void ebenenmanagerlesedaten() {}
void ebenenmanagerumschalten(TFenster &) {}
