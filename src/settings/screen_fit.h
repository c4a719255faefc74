#pragma once

#include "settings/window_placement.h"

// Where a window goes on the screen it opens on: never larger than the screen's free area
// (the screen less its panels and docks), never off it.
namespace zarvell {

// The outer frame of a window of this size centred in available, shrunk first to fit it.
[[nodiscard]] Rect CentredOn(int width, int height, const Rect& available);

// The frame moved, and shrunk where it is larger, until it lies within available; a frame
// already within it comes back unchanged.
[[nodiscard]] Rect FitOnScreen(const Rect& frame, const Rect& available);

}  // namespace zarvell
