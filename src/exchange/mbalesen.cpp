// Until the MBA reader is part of the program, an MBA drawing is refused
// with a message and the converter lists it among the files not converted.
#include "exchange/mbalesen.h"

bool ReadMbaDrawing(const QString &)
{
    return false;
}
