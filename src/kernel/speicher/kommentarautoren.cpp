// The comment-author table; the plan file (planinfo) reads and writes it.
#include "kernel/speicher/kommentarautoren.h"

#include "platform/zustandsanmeldung.h"

TKommentarautoren kommentarautoren;
static const Zustandsanmeldung kommentarautorenanmeldung(kommentarautoren);
