#include "platform/speicherverwaltung.h"

#include <malloc.h>

void speicherverwaltungeinrichten()
{
    // Blocks up to 1 GiB from the heap; the top of the heap is still given
    // back when it is free (the trim threshold stays as it is).
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
}
