// How the process takes its memory from the system.
#pragma once

// Called once at the start, before the first large allocation. Large blocks
// (a file read whole, the store's arrays of a big drawing, a model read from
// a foreign file) are taken from the heap instead of a mapping of their own
// each: the pages a freed block leaves are then taken by the next large
// block, where a mapping would give them back and the next block would
// fault fresh pages in one by one (a quarter of the time of a big import).
void speicherverwaltungeinrichten();
