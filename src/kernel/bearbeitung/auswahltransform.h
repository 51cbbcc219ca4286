// The common execute of a transform of the selection by the transform tools
// and the symbol catalogue.
#pragma once

#include <functional>

// The common execute of a transform that is not the identity (the caller has
// erased any preview): one undo snapshot of the selection (with the marked
// objects where they move along), optionally a copy, the kernel transform,
// the selection evaluated again and the area of the old and new box redrawn
// (all of it for the mirror tool). A kernel failure takes the step back and
// says so.
void transformausfuehren(bool kopie, bool griffe, const std::function<void()> &transform);
