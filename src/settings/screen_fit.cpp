/*
 * Computes window frames that stay inside a given area. Both functions settle the size first, then
 * the left and top edges, and derive the right and bottom edges from these.
 */
#include "settings/screen_fit.h"

#include <algorithm>

namespace zarvell {
namespace {

// The start of a span of this length moved, as little as it can, to lie within [low, high).
int Within(int start, int length, int low, int high)
{
    // A start of 1800 and a length of 400 within 0 to 1920 give 1520. The max keeps the upper
    // bound from falling below low, which clamp does not allow.
    return std::clamp(start, low, std::max(low, high - length));
}

}  // namespace

Rect CentredOn(int width, int height, const Rect& available)
{
    const int availableWidth = available.Right - available.Left;
    const int availableHeight = available.Bottom - available.Top;
    // The available area must not have a negative width or height, or clamp's bounds would cross.
    const int w = std::clamp(width, 0, availableWidth);
    const int h = std::clamp(height, 0, availableHeight);
    const int left = available.Left + (availableWidth - w) / 2;
    const int top = available.Top + (availableHeight - h) / 2;
    return {left, top, left + w, top + h};
}

Rect FitOnScreen(const Rect& frame, const Rect& available)
{
    const int w = std::min(frame.Right - frame.Left, available.Right - available.Left);
    const int h = std::min(frame.Bottom - frame.Top, available.Bottom - available.Top);
    const int left = Within(frame.Left, w, available.Left, available.Right);
    const int top = Within(frame.Top, h, available.Top, available.Bottom);
    return {left, top, left + w, top + h};
}

}  // namespace zarvell
