// The comment-author table; the plan file (planinfo) reads and writes it.
#include "files/kommentarautoren.h"

TKommentarautoren kommentarautoren;
